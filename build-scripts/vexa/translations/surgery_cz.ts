<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="en">
<context>
    <name>AlignersPdfGenerator</name>
    <message>
        <source>Aligners report</source>
        <translation>Zpráva alignerů</translation>
    </message>
</context>
<context>
    <name>ArchiveFile</name>
    <message>
        <source>the archive key is not valid</source>
        <translation>klíč archivu není platný</translation>
    </message>
    <message>
        <source>the file is too short to be an archive</source>
        <translation>soubor je příliš krátký na to, aby byl archivem</translation>
    </message>
    <message>
        <source>the file is not an archive of this program</source>
        <translation>soubor není archivem tohoto programu</translation>
    </message>
    <message>
        <source>the archive is cut short</source>
        <translation>archiv je zkrácený</translation>
    </message>
    <message>
        <source>the archive is damaged</source>
        <translation>archiv je poškozený</translation>
    </message>
    <message>
        <source>the entry is too large</source>
        <translation>položka je příliš velká</translation>
    </message>
    <message>
        <source>an entry could not be copied</source>
        <translation>položku nelze zkopírovat</translation>
    </message>
</context>
<context>
    <name>AttachmentDialogCommands</name>
    <message>
        <source>Attachments</source>
        <translation>Attachmenty</translation>
    </message>
    <message>
        <source>No attachment library is loaded.</source>
        <translation>Není načtena žádná knihovna attachmentů.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>Modifying attachment may influence existing aligners treatment</source>
        <translation>Změna attachmentu může ovlivnit stávající léčbu alignery</translation>
    </message>
    <message>
        <source>Don&apos;t show this warning again</source>
        <translation>Toto upozornění již nezobrazovat</translation>
    </message>
</context>
<context>
    <name>Axis</name>
    <message>
        <source>Sagittal</source>
        <translation>Sagitální</translation>
    </message>
    <message>
        <source>Axial</source>
        <translation>Axiální</translation>
    </message>
    <message>
        <source>Coronal</source>
        <translation>Koronální</translation>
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
        <translation>Střed tureckého sedla, hypofyzární jámy kosti klínové</translation>
    </message>
    <message>
        <source>Nasion</source>
        <translation>Nasion</translation>
    </message>
    <message>
        <source>Most anterior point of the frontonasal suture</source>
        <translation>Nejpřednější bod frontonazálního švu</translation>
    </message>
    <message>
        <source>Subspinale</source>
        <translation>Subspinale</translation>
    </message>
    <message>
        <source>Deepest point of the anterior contour of the maxilla, between the anterior nasal spine and the alveolar crest</source>
        <translation>Nejhlubší bod přední kontury horní čelisti mezi spina nasalis anterior a alveolárním hřebenem</translation>
    </message>
    <message>
        <source>Supramentale</source>
        <translation>Supramentale</translation>
    </message>
    <message>
        <source>Deepest point of the anterior contour of the mandibular symphysis, between the alveolar crest and pogonion</source>
        <translation>Nejhlubší bod přední kontury symfýzy dolní čelisti mezi alveolárním hřebenem a pogonionem</translation>
    </message>
    <message>
        <source>Pogonion</source>
        <translation>Pogonion</translation>
    </message>
    <message>
        <source>Most anterior point of the bony chin</source>
        <translation>Nejpřednější bod kostěné brady</translation>
    </message>
    <message>
        <source>Menton</source>
        <translation>Menton</translation>
    </message>
    <message>
        <source>Lowest point of the mandibular symphysis</source>
        <translation>Nejnižší bod symfýzy dolní čelisti</translation>
    </message>
    <message>
        <source>Gonion</source>
        <translation>Gonion</translation>
    </message>
    <message>
        <source>Most posterior and inferior point on the angle of the mandible, where the ramus and the lower border meet</source>
        <translation>Nejzadnější a nejnižší bod úhlu dolní čelisti, kde se setkává ramus s dolním okrajem</translation>
    </message>
    <message>
        <source>Gnathion</source>
        <translation>Gnathion</translation>
    </message>
    <message>
        <source>Midway between pogonion and menton on the contour of the chin</source>
        <translation>V polovině mezi pogonionem a mentonem na kontuře brady</translation>
    </message>
    <message>
        <source>Upper incisor tip</source>
        <translation>Hrot horního řezáku</translation>
    </message>
    <message>
        <source>Incisal edge of the most prominent upper central incisor</source>
        <translation>Incizální hrana nejvíce vystupujícího horního středního řezáku</translation>
    </message>
    <message>
        <source>Upper incisor apex</source>
        <translation>Apex horního řezáku</translation>
    </message>
    <message>
        <source>Root apex of the same upper central incisor</source>
        <translation>Hrot kořene téhož horního středního řezáku</translation>
    </message>
    <message>
        <source>Lower incisor tip</source>
        <translation>Hrot dolního řezáku</translation>
    </message>
    <message>
        <source>Incisal edge of the most prominent lower central incisor</source>
        <translation>Incizální hrana nejvíce vystupujícího dolního středního řezáku</translation>
    </message>
    <message>
        <source>Lower incisor apex</source>
        <translation>Apex dolního řezáku</translation>
    </message>
    <message>
        <source>Root apex of the same lower central incisor</source>
        <translation>Hrot kořene téhož dolního středního řezáku</translation>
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
        <translation>Mandibulární rovina</translation>
    </message>
    <message>
        <source>Upper incisor axis</source>
        <translation>Osa horního řezáku</translation>
    </message>
    <message>
        <source>Lower incisor axis</source>
        <translation>Osa dolního řezáku</translation>
    </message>
    <message>
        <source>Skeletal</source>
        <translation>Skeletální</translation>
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
        <translation>SN k mandibulární rovině</translation>
    </message>
    <message>
        <source>Dental</source>
        <translation>Dentální</translation>
    </message>
    <message>
        <source>Upper incisor to NA (angle)</source>
        <translation>Horní řezák k NA (úhel)</translation>
    </message>
    <message>
        <source>Upper incisor to NA (distance)</source>
        <translation>Horní řezák k NA (vzdálenost)</translation>
    </message>
    <message>
        <source>Lower incisor to NB (angle)</source>
        <translation>Dolní řezák k NB (úhel)</translation>
    </message>
    <message>
        <source>Lower incisor to NB (distance)</source>
        <translation>Dolní řezák k NB (vzdálenost)</translation>
    </message>
    <message>
        <source>Interincisal angle</source>
        <translation>Interincizální úhel</translation>
    </message>
    <message>
        <source>deg</source>
        <translation>st.</translation>
    </message>
</context>
<context>
    <name>CephalometryTabWidget</name>
    <message>
        <source>LP</source>
        <translation>Č.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Znak</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Jednotka</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Hodnota</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normální</translation>
    </message>
    <message>
        <source>Standart deviation</source>
        <translation>Směrodatná odchylka</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Rozdíl</translation>
    </message>
</context>
<context>
    <name>ContourTabWidget</name>
    <message>
        <source>Teeth segmentation failed!</source>
        <translation>Segmentace zubů selhala!</translation>
    </message>
    <message>
        <source>Please check contours on: </source>
        <translation>Zkontrolujte obrysy na: </translation>
    </message>
    <message>
        <source>The segmentation found no tooth.</source>
        <translation>Segmentace nenašla žádný zub.</translation>
    </message>
    <message>
        <source>the contour crosses itself near the mesial side</source>
        <translation>kontura se protíná sama se sebou u meziální strany</translation>
    </message>
    <message>
        <source>the contour crosses itself near the distal side</source>
        <translation>kontura se protíná sama se sebou u distální strany</translation>
    </message>
    <message>
        <source>the contour crosses itself near the buccal side</source>
        <translation>kontura se protíná sama se sebou u bukální strany</translation>
    </message>
    <message>
        <source>the contour crosses itself near the lingual side</source>
        <translation>kontura se protíná sama se sebou u linguální strany</translation>
    </message>
    <message>
        <source>the contour cannot be cut into the surface near the mesial side</source>
        <translation>konturu nelze vyříznout do povrchu u meziální strany</translation>
    </message>
    <message>
        <source>the contour cannot be cut into the surface near the distal side</source>
        <translation>konturu nelze vyříznout do povrchu u distální strany</translation>
    </message>
    <message>
        <source>the contour cannot be cut into the surface near the buccal side</source>
        <translation>konturu nelze vyříznout do povrchu u bukální strany</translation>
    </message>
    <message>
        <source>the contour cannot be cut into the surface near the lingual side</source>
        <translation>konturu nelze vyříznout do povrchu u linguální strany</translation>
    </message>
    <message>
        <source>the contour runs onto tooth %1</source>
        <translation>kontura zasahuje na zub %1</translation>
    </message>
    <message>
        <source>the contour does not part a crown from the jaw</source>
        <translation>kontura neodděluje korunku od čelisti</translation>
    </message>
    <message>
        <source>Teeth segmentation</source>
        <translation>Segmentace zubů</translation>
    </message>
    <message>
        <source>Every tooth is cut out, but the sides of these teeth toward their neighbours could not be rebuilt: %1. Look at them in the views before the set-up.</source>
        <translation>Všechny zuby jsou vyříznuty, ale boky těchto zubů směrem k sousedům se nepodařilo obnovit: %1. Prohlédněte si je v pohledech před nastavením.</translation>
    </message>
    <message>
        <source>the crown as cut falls into pieces</source>
        <translation>vyříznutá korunka se rozpadá na části</translation>
    </message>
    <message>
        <source>the crown as cut has a hole in it</source>
        <translation>vyříznutá korunka má otvor</translation>
    </message>
    <message>
        <source>the crown as cut strays from the points clicked round it</source>
        <translation>vyříznutá korunka se odchyluje od bodů kliknutých kolem ní</translation>
    </message>
    <message>
        <source>These crowns are cut out, but not whole; look at them in the views before the set-up:</source>
        <translation>Tyto korunky jsou vyříznuté, ale nejsou celé; prohlédněte si je v pohledech před nastavením:</translation>
    </message>
    <message>
        <source>the contour crosses itself</source>
        <translation>kontura se protíná sama se sebou</translation>
    </message>
    <message>
        <source>the contour cannot be cut into the surface</source>
        <translation>konturu nelze vyříznout do povrchu</translation>
    </message>
    <message>
        <source>the crown as cut leaves %1% of the surface inside the points clicked round it on the jaw</source>
        <translation>vyříznutá korunka ponechává na čelisti %1 % povrchu uvnitř bodů kliknutých kolem ní</translation>
    </message>
    <message>
        <source>a hole in the scan %1 mm across beside the contour stops the cut</source>
        <translation>otvor ve skenu o velikosti %1 mm vedle kontury zastavuje řez</translation>
    </message>
    <message>
        <source>no contour was made from the points picked round it: %1</source>
        <translation>z bodů vybraných kolem něj nevznikl žádný obrys: %1</translation>
    </message>
    <message>
        <source>a hole in the scan %1 mm across by the points picked stops the line; pick the points round the hole</source>
        <translation>díra ve skenu o průměru %1 mm u vybraných bodů přerušuje čáru; vyberte body kolem díry</translation>
    </message>
    <message>
        <source>no way along the jaw from point %1 to point %2; pick a point between them</source>
        <translation>žádná cesta po čelisti od bodu %1 k bodu %2; vyberte bod mezi nimi</translation>
    </message>
    <message>
        <source>the points picked do not lie round the tooth on the jaw; pick at least 4 points round its foot</source>
        <translation>vybrané body neleží na čelisti kolem zubu; vyberte alespoň 4 body kolem jeho paty</translation>
    </message>
    <message>
        <source>the contour was not created from them</source>
        <translation>obrys z nich nebyl vytvořen</translation>
    </message>
    <message>
        <source>the line found was lost smoothing it; pick more points</source>
        <translation>nalezená čára se ztratila při vyhlazování; vyberte více bodů</translation>
    </message>
    <message>
        <source>The contour of tooth %1 could not be made: %2.</source>
        <translation>Obrys zubu %1 nelze vytvořit: %2.</translation>
    </message>
    <message>
        <source>Crowns clicked: %1, crowns cut: %2.</source>
        <translation>Vybrané korunky: %1, vyříznuté korunky: %2.</translation>
    </message>
</context>
<context>
    <name>CustomPictureWidget</name>
    <message>
        <source>Apply</source>
        <translation>Použít</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>DesktopProgram</name>
    <message>
        <source>Usage: %1 %2</source>
        <translation>Použití: %1 %2</translation>
    </message>
    <message>
        <source>show this text and end</source>
        <translation>zobrazí tento text a skončí</translation>
    </message>
    <message>
        <source>show the version and end</source>
        <translation>zobrazí verzi a skončí</translation>
    </message>
    <message>
        <source>The orthodontic planning program.</source>
        <translation>Program pro ortodontické plánování.</translation>
    </message>
</context>
<context>
    <name>DiagnosticData</name>
    <message>
        <source>Diagnostic</source>
        <translation>Diagnostika</translation>
    </message>
    <message>
        <source>POSITIVE</source>
        <translation>POZITIVNÍ</translation>
    </message>
    <message>
        <source>NEGATIVE</source>
        <translation>NEGATIVNÍ</translation>
    </message>
    <message>
        <source>TEMPORARY NEGATIVE</source>
        <translation>DOČASNĚ NEGATIVNÍ</translation>
    </message>
    <message>
        <source>NEGATIVE BY DEVICE</source>
        <translation>NEGATIVNÍ KVŮLI APARÁTU</translation>
    </message>
</context>
<context>
    <name>DicomLoader</name>
    <message>
        <source>it could not be opened</source>
        <translation>nelze jej otevřít</translation>
    </message>
    <message>
        <source>it holds no pixel data</source>
        <translation>neobsahuje obrazová data</translation>
    </message>
    <message>
        <source>it is damaged at byte %1, in or after element %2</source>
        <translation>je poškozený na bajtu %1, v prvku %2 nebo za ním</translation>
    </message>
    <message>
        <source>its element %1 has the unknown value representation &quot;%2&quot;</source>
        <translation>jeho prvek %1 má neznámou reprezentaci hodnoty &quot;%2&quot;</translation>
    </message>
    <message>
        <source>its UID element %1 has an odd length (%2 bytes) and no pad byte after it</source>
        <translation>jeho prvek UID %1 má lichou délku (%2 bajtů) a za ním chybí výplňový bajt</translation>
    </message>
    <message>
        <source>its sequences are nested more than %1 deep</source>
        <translation>jeho sekvence jsou vnořeny hlouběji než %1 úrovní</translation>
    </message>
    <message>
        <source>a sequence of defined length ends with a delimiter</source>
        <translation>sekvence určené délky končí oddělovačem</translation>
    </message>
    <message>
        <source>an item runs past the end of its sequence</source>
        <translation>položka přesahuje konec své sekvence</translation>
    </message>
    <message>
        <source>big endian data (transfer syntax %1) is not read</source>
        <translation>data big endian (přenosová syntaxe %1) se nečtou</translation>
    </message>
    <message>
        <source>deflated data (transfer syntax %1) is not read</source>
        <translation>data komprimovaná metodou deflate (přenosová syntaxe %1) se nečtou</translation>
    </message>
    <message>
        <source>pixel data</source>
        <translation>obrazová data</translation>
    </message>
    <message>
        <source>element %1</source>
        <translation>prvek %1</translation>
    </message>
    <message>
        <source>it ends early: its %1 gives %2 bytes, the file holds %3 more</source>
        <translation>končí předčasně: pro %1 je uvedeno %2 bajtů, soubor obsahuje už jen %3</translation>
    </message>
    <message>
        <source>the pixel data&apos;s compression (transfer syntax %1, %2) is not read</source>
        <translation>komprese obrazových dat (přenosová syntaxe %1, %2) se nečte</translation>
    </message>
    <message>
        <source>compressed colour pixels (%1 samples per pixel) are not read</source>
        <translation>komprimované barevné pixely (%1 vzorků na pixel) se nečtou</translation>
    </message>
    <message>
        <source>the photometric interpretation %1 is not read</source>
        <translation>fotometrická interpretace %1 se nečte</translation>
    </message>
    <message>
        <source>the planar configuration %1 is not read</source>
        <translation>planární konfigurace %1 se nečte</translation>
    </message>
    <message>
        <source>lossless JPEG pixel data that is not encapsulated is not read</source>
        <translation>obrazová data bezeztrátového JPEG, která nejsou zapouzdřena, se nečtou</translation>
    </message>
    <message>
        <source>lossless JPEG pixels of %1 bits are not read</source>
        <translation>pixely bezeztrátového JPEG s %1 bity se nečtou</translation>
    </message>
    <message>
        <source>%1 samples per pixel are not read</source>
        <translation>%1 vzorků na pixel se nečte</translation>
    </message>
    <message>
        <source>%1 bits stored in %2 with %3 samples per pixel are not read</source>
        <translation>%1 uložených bitů v %2 při %3 vzorcích na pixel se nečte</translation>
    </message>
    <message>
        <source>native pixel data of undefined length is not read</source>
        <translation>nativní obrazová data neurčené délky se nečtou</translation>
    </message>
    <message>
        <source>the pixel data holds %1 bytes, %2 are needed for %3 frame(s) of %4 x %5</source>
        <translation>obrazová data obsahují %1 bajtů, pro %3 snímků %4 x %5 je potřeba %2</translation>
    </message>
    <message>
        <source>the compressed pixel data holds no image</source>
        <translation>komprimovaná obrazová data neobsahují žádný obraz</translation>
    </message>
    <message>
        <source>the header gives %1 frame(s), the compressed pixel data holds %2</source>
        <translation>hlavička uvádí %1 snímků, komprimovaná obrazová data obsahují %2</translation>
    </message>
    <message>
        <source>frame %1 of %2 is no lossless JPEG image of %3 x %4</source>
        <translation>snímek %1 z %2 není bezeztrátový obraz JPEG %3 x %4</translation>
    </message>
    <message>
        <source>it gives no pixel spacing or no image orientation</source>
        <translation>neuvádí rozteč pixelů nebo orientaci obrazu</translation>
    </message>
    <message>
        <source>no DICOM image that can be read</source>
        <translation>žádný obraz DICOM, který lze přečíst</translation>
    </message>
    <message>
        <source>no file of its series could be read</source>
        <translation>nepodařilo se přečíst žádný soubor jeho série</translation>
    </message>
    <message>
        <source>its pixels could not be read</source>
        <translation>jeho pixely nelze přečíst</translation>
    </message>
    <message>
        <source>no slice of its series lies in one stack</source>
        <translation>žádný řez jeho série neleží v jednom svazku</translation>
    </message>
    <message>
        <source>its position lies more than %1 mm from the origin of the patient&apos;s coordinates</source>
        <translation>jeho poloha leží dále než %1 mm od počátku souřadnic pacienta</translation>
    </message>
    <message>
        <source>its image size of %1 x %2 is that of no other slice of its series (%3)</source>
        <translation>jeho velikost obrazu %1 x %2 nemá žádný jiný řez jeho série (%3)</translation>
    </message>
    <message>
        <source>there is not enough memory for the %1 MB its pixels need</source>
        <translation>není dost paměti na %1 MB, které potřebují jeho pixely</translation>
    </message>
    <message>
        <source>it is a DICOMDIR, a directory of other files: choose one of the images it lists</source>
        <translation>je to DICOMDIR, adresář jiných souborů: vyberte jeden z obrázků, které uvádí</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>není to soubor</translation>
    </message>
    <message>
        <source>its row and column directions are not at right angles</source>
        <translation>směry jeho řádků a sloupců nesvírají pravý úhel</translation>
    </message>
    <message>
        <source>its image orientation is not two directions of unit length</source>
        <translation>jeho orientace obrazu není tvořena dvěma směry jednotkové délky</translation>
    </message>
    <message>
        <source>its slice thickness of %1 mm is more than the %2 mm of any scanner</source>
        <translation>jeho tloušťka řezu %1 mm je větší než %2 mm kteréhokoli skeneru</translation>
    </message>
    <message>
        <source>its pixel spacing of %1 mm is more than the %2 mm of any scanner</source>
        <translation>jeho rozteč pixelů %1 mm je větší než %2 mm kteréhokoli skeneru</translation>
    </message>
</context>
<context>
    <name>DoctorInterviewData</name>
    <message>
        <source>Doctor interview</source>
        <translation>Lékařský pohovor</translation>
    </message>
</context>
<context>
    <name>GLWidget</name>
    <message>
        <source>Errir</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Cant add more vectors or points to this calculation</source>
        <translation>K tomuto výpočtu nelze přidat další vektory ani body</translation>
    </message>
</context>
<context>
    <name>GavartVectors</name>
    <message>
        <source>[Sum]</source>
        <translation>[Součet]</translation>
    </message>
    <message>
        <source>[Substraction]</source>
        <translation>[Rozdíl]</translation>
    </message>
    <message>
        <source>[Couple replacement]</source>
        <translation>[Náhrada silovou dvojicí]</translation>
    </message>
    <message>
        <source>[Unknown]</source>
        <translation>[Neznámé]</translation>
    </message>
    <message>
        <source>Vector 2</source>
        <translation>Vektor 2</translation>
    </message>
    <message>
        <source>Vector 1</source>
        <translation>Vektor 1</translation>
    </message>
    <message>
        <source>Moment</source>
        <translation>Moment</translation>
    </message>
    <message>
        <source>Center of resistance</source>
        <translation>Střed odporu</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Rozdíl</translation>
    </message>
    <message>
        <source>First point</source>
        <translation>První bod</translation>
    </message>
    <message>
        <source>Minuend</source>
        <translation>Menšenec</translation>
    </message>
    <message>
        <source>Resultant</source>
        <translation>Výslednice</translation>
    </message>
    <message>
        <source>Resultant force</source>
        <translation>Výsledná síla</translation>
    </message>
    <message>
        <source>Second point</source>
        <translation>Druhý bod</translation>
    </message>
    <message>
        <source>Subtrahend</source>
        <translation>Menšitel</translation>
    </message>
</context>
<context>
    <name>Geometry</name>
    <message>
        <source>Calculating setup distances</source>
        <translation>Výpočet vzdáleností setupu</translation>
    </message>
    <message>
        <source>Checking collisions between teeth</source>
        <translation>Kontrola kolizí mezi zuby</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Attachment</translation>
    </message>
    <message>
        <source>filling holes...</source>
        <translation>vyplňování děr...</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Vodítko</translation>
    </message>
    <message>
        <source>Tooth: </source>
        <translation>Zub: </translation>
    </message>
    <message>
        <source>(Phantom)</source>
        <translation>(Fantom)</translation>
    </message>
    <message>
        <source>Point to point</source>
        <translation>Bod k bodu</translation>
    </message>
    <message>
        <source>offset</source>
        <translation>posun</translation>
    </message>
    <message>
        <source>Do you really want remove </source>
        <translation>Opravdu chcete odstranit </translation>
    </message>
    <message>
        <source>Removing object</source>
        <translation>Odstranění objektu</translation>
    </message>
    <message>
        <source>implant</source>
        <translation>implantát</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Žádný</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotace</translation>
    </message>
    <message>
        <source>Suspicious points</source>
        <translation>Podezřelé body</translation>
    </message>
    <message>
        <source>Checking collisions
between teeth</source>
        <translation>Kontrola kolizí
mezi zuby</translation>
    </message>
    <message>
        <source>Creating boolean object...</source>
        <translation>Vytváření booleovského objektu...</translation>
    </message>
    <message>
        <source>Splitting object...</source>
        <translation>Rozdělování objektu...</translation>
    </message>
    <message>
        <source>Setup from arch</source>
        <translation>Setup z oblouku</translation>
    </message>
    <message>
        <source>Setup from brackets</source>
        <translation>Setup ze zámků</translation>
    </message>
    <message>
        <source>Upper cliped teeth</source>
        <translation>Oříznuté horní zuby</translation>
    </message>
    <message>
        <source>Lower cliped teeth</source>
        <translation>Oříznuté dolní zuby</translation>
    </message>
    <message>
        <source>Segment Area</source>
        <translation>Plocha segmentu</translation>
    </message>
    <message>
        <source>Segment</source>
        <translation>Segment</translation>
    </message>
    <message>
        <source>AP Movement</source>
        <translation>Předozadní pohyb</translation>
    </message>
    <message>
        <source>Extrusion</source>
        <translation>Extruze</translation>
    </message>
    <message>
        <source>Intrusion</source>
        <translation>Intruze</translation>
    </message>
    <message>
        <source>Root Movement</source>
        <translation>Pohyb kořene</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Horní čelist</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Dolní čelist</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>Cutting objects...</source>
        <translation>Řezání objektů...</translation>
    </message>
    <message>
        <source>Distance between point %1 and %2 is
    %3 mm on first compared study
    %4 mm on second compared study

Please check if points are picked correctly</source>
        <translation>Vzdálenost mezi body %1 a %2 je
    %3 mm v první porovnávané studii
    %4 mm ve druhé porovnávané studii

Zkontrolujte, zda jsou body vybrány správně</translation>
    </message>
    <message>
        <source>Distance between point %1 and %2 is
    %3 mm on Zelk model
    %4 mm on volume data (DICOM files)

Please check if points are picked correctly</source>
        <translation>Vzdálenost mezi body %1 a %2 je
    %3 mm na modelu Zelk
    %4 mm v objemových datech (soubory DICOM)

Zkontrolujte, zda jsou body vybrány správně</translation>
    </message>
    <message>
        <source>Aligner position - </source>
        <translation>Poloha aligneru - </translation>
    </message>
    <message>
        <source>Upper Aligner position - </source>
        <translation>Poloha horního aligneru - </translation>
    </message>
    <message>
        <source>Lower Aligner position - </source>
        <translation>Poloha dolního aligneru - </translation>
    </message>
    <message>
        <source>Aligner final position</source>
        <translation>Konečná poloha aligneru</translation>
    </message>
    <message>
        <source>Upper Aligner final position</source>
        <translation>Konečná poloha horního aligneru</translation>
    </message>
    <message>
        <source>Lower Aligner final position</source>
        <translation>Konečná poloha dolního aligneru</translation>
    </message>
    <message>
        <source>Adding cones...</source>
        <translation>Přidávání kuželů...</translation>
    </message>
    <message>
        <source>Conturing...</source>
        <translation>Vytváření kontur...</translation>
    </message>
    <message>
        <source>Removing small objects...</source>
        <translation>Odstraňování malých objektů...</translation>
    </message>
    <message>
        <source>Teeth segmentation...</source>
        <translation>Segmentace zubů...</translation>
    </message>
    <message>
        <source>Creating tooth contour...</source>
        <translation>Vytváření kontury zubu...</translation>
    </message>
    <message>
        <source>Initial upper position</source>
        <translation>Počáteční poloha horní čelisti</translation>
    </message>
    <message>
        <source>Initial lower position</source>
        <translation>Počáteční poloha dolní čelisti</translation>
    </message>
    <message>
        <source>not measured</source>
        <translation>neměřeno</translation>
    </message>
    <message>
        <source>The bracket of tooth %1 could not be seated on its crown. Take its points again on the crown, or choose another bracket.</source>
        <translation>Zámek zubu %1 se nepodařilo usadit na jeho korunku. Zadejte jeho body znovu na korunce nebo zvolte jiný zámek.</translation>
    </message>
    <message>
        <source>The MotionBar of tooth %1 was not placed: the cut across its crown runs only %2 mm from the edge, short of the %3 mm asked. Take the tooth&apos;s points again on the crown&apos;s gingival edge, or lower its Distance to edge.</source>
        <translation>MotionBar zubu %1 nebyl umístěn: řez jeho korunkou sahá jen %2 mm od okraje, méně než požadovaných %3 mm. Zadejte body zubu znovu na gingiválním okraji korunky, nebo snižte Vzdálenost od okraje.</translation>
    </message>
    <message>
        <source>The bracket of tooth %1 was not seated: the cut across its crown runs only %2 mm from the edge, short of the %3 mm its bracket asks. Turn the model to the crown&apos;s side (%4) and click its labial and lingual points on the crown&apos;s gingival edge, where it meets the gum, or lower its Distance to edge.</source>
        <translation>Zámek zubu %1 nebyl usazen: řez jeho korunkou sahá jen %2 mm od okraje, méně než %3 mm, které zámek vyžaduje. Otočte model ke straně korunky (%4) a klikněte jeho labiální a linguální bod na gingiválním okraji korunky, kde se stýká s dásní, nebo snižte Vzdálenost od okraje.</translation>
    </message>
    <message>
        <source>from the biting side, %1</source>
        <translation>ze strany žvýkací plochy, %1</translation>
    </message>
    <message>
        <source>its first contact point with a neighbouring tooth</source>
        <translation>jeho první kontaktní bod se sousedním zubem</translation>
    </message>
    <message>
        <source>its second contact point with a neighbouring tooth</source>
        <translation>jeho druhý kontaktní bod se sousedním zubem</translation>
    </message>
    <message>
        <source>from the crown&apos;s side, %1</source>
        <translation>ze strany korunky, %1</translation>
    </message>
    <message>
        <source>its labial point on the crown&apos;s gingival edge</source>
        <translation>jeho labiální bod na gingiválním okraji korunky</translation>
    </message>
    <message>
        <source>the middle of its incisal edge</source>
        <translation>střed jeho incizní hrany</translation>
    </message>
    <message>
        <source>its first cusp</source>
        <translation>jeho první hrbolek</translation>
    </message>
    <message>
        <source>its second cusp</source>
        <translation>jeho druhý hrbolek</translation>
    </message>
    <message>
        <source>its lingual point on the crown&apos;s gingival edge</source>
        <translation>jeho linguální bod na gingiválním okraji korunky</translation>
    </message>
    <message>
        <source>The click of tooth %1 met no surface of the model, and nothing was taken. Take %2, on the crown of %1 itself.</source>
        <translation>Kliknutí pro zub %1 nezasáhlo žádný povrch modelu a nic nebylo převzato. Zadejte %2, přímo na korunce zubu %1.</translation>
    </message>
    <message>
        <source>The click did not reach the crown of tooth %1, and nothing was taken. Take %2, on the crown of %1 itself.</source>
        <translation>Kliknutí nezasáhlo korunku zubu %1 a nic nebylo převzato. Zadejte %2, přímo na korunce zubu %1.</translation>
    </message>
    <message>
        <source>The click did not reach the crown of tooth %1: it landed on a neighbour or the gum, and its width was not taken. Take %2, on the crown of %1 itself.</source>
        <translation>Kliknutí nezasáhlo korunku zubu %1: dopadlo na sousední zub nebo dáseň a jeho šířka nebyla převzata. Zadejte %2, přímo na korunce zubu %1.</translation>
    </message>
</context>
<context>
    <name>GeometryGroup</name>
    <message>
        <source>Duplicate</source>
        <translation>Duplikát</translation>
    </message>
</context>
<context>
    <name>GeometryJobCheckImplantsSafetyZones</name>
    <message>
        <source>tooth: </source>
        <translation>zub: </translation>
    </message>
</context>
<context>
    <name>GeometryJobMerger</name>
    <message>
        <source>No geometry loaded</source>
        <translation>Není načtena žádná geometrie</translation>
    </message>
    <message>
        <source>No named matrices</source>
        <translation>Žádné pojmenované matice</translation>
    </message>
    <message>
        <source>No teeth</source>
        <translation>Žádné zuby</translation>
    </message>
    <message>
        <source>Merging</source>
        <translation>Slučování</translation>
    </message>
    <message>
        <source>Merging failed: %1 could not be joined in %2</source>
        <translation>Sloučení selhalo: %1 nelze připojit v %2</translation>
    </message>
    <message>
        <source> upper - merged</source>
        <translation> horní - sloučeno</translation>
    </message>
    <message>
        <source> lower - merged DONE</source>
        <translation> dolní - sloučeno HOTOVO</translation>
    </message>
</context>
<context>
    <name>GeometryObject</name>
    <message>
        <source>Duplicate</source>
        <translation>Duplikát</translation>
    </message>
</context>
<context>
    <name>GeometryObjectImporter</name>
    <message>
        <source>the text STL file cannot be read (%1)</source>
        <translation>textový soubor STL nelze přečíst (%1)</translation>
    </message>
    <message>
        <source>not an STL file: no text STL (it does not start with &quot;solid&quot;) nor a binary one (%1)</source>
        <translation>není to soubor STL: ani textový STL (nezačíná slovem &quot;solid&quot;), ani binární (%1)</translation>
    </message>
    <message>
        <source>the STL file holds no facet</source>
        <translation>soubor STL neobsahuje žádnou stěnu</translation>
    </message>
    <message>
        <source>no importer reads files of this suffix</source>
        <translation>žádný importér nečte soubory s touto příponou</translation>
    </message>
    <message>
        <source>the file could not be opened</source>
        <translation>soubor se nepodařilo otevřít</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>soubor je prázdný</translation>
    </message>
    <message>
        <source>not a PLY file (it does not start with &quot;ply&quot;)</source>
        <translation>není to soubor PLY (nezačíná slovem &quot;ply&quot;)</translation>
    </message>
    <message>
        <source>not a VRML 2.0 file (it does not start with &quot;#VRML V2.0&quot;)</source>
        <translation>není to soubor VRML 2.0 (nezačíná textem &quot;#VRML V2.0&quot;)</translation>
    </message>
    <message>
        <source>not an OBJ file (it is not text)</source>
        <translation>není to soubor OBJ (není to text)</translation>
    </message>
    <message>
        <source>not an STL file: no text STL (%1) nor a binary one (%2)</source>
        <translation>není to soubor STL: ani textový STL (%1), ani binární (%2)</translation>
    </message>
</context>
<context>
    <name>ImageWidget</name>
    <message>
        <source>Off</source>
        <translation>Vyp.</translation>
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
        <translation>Nastavit vedoucí abutment</translation>
    </message>
    <message>
        <source>Align abutment</source>
        <translation>Zarovnat abutment</translation>
    </message>
    <message>
        <source>Export guiding</source>
        <translation>Exportovat vedení</translation>
    </message>
    <message>
        <source>Lock implant</source>
        <translation>Zamknout implantát</translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation>Odstranit implantát</translation>
    </message>
</context>
<context>
    <name>ImplantPropertiesToolbar</name>
    <message>
        <source>Brand</source>
        <translation>Značka</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Průměr</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Délka</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Úhel</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotace</translation>
    </message>
    <message>
        <source>Gingival length</source>
        <translation>Gingivální délka</translation>
    </message>
    <message>
        <source>Crown length</source>
        <translation>Délka korunky</translation>
    </message>
    <message>
        <source>Guiding type</source>
        <translation>Typ vedení</translation>
    </message>
    <message>
        <source>Guiding length</source>
        <translation>Délka vedení</translation>
    </message>
    <message>
        <source>Cylinder distance</source>
        <translation>Vzdálenost válce</translation>
    </message>
    <message>
        <source>Inner diameter</source>
        <translation>Vnitřní průměr</translation>
    </message>
    <message>
        <source>Height above implant</source>
        <translation>Výška nad implantátem</translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation>Odstranit implantát</translation>
    </message>
    <message>
        <source>Are you sure you want to remove selected implant?</source>
        <translation>Opravdu chcete odstranit vybraný implantát?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>Can not align selected abutment: top segment angle would be too wide</source>
        <translation>Vybraný abutment nelze zarovnat: úhel horního segmentu by byl příliš velký</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>Chyba exportu</translation>
    </message>
    <message>
        <source>Error during file export</source>
        <translation>Chyba při exportu souboru</translation>
    </message>
    <message>
        <source>Checking safety zones</source>
        <translation>Kontrola bezpečnostních zón</translation>
    </message>
    <message>
        <source>Please check distance between</source>
        <translation>Zkontrolujte vzdálenost mezi</translation>
    </message>
    <message>
        <source>and</source>
        <translation>a</translation>
    </message>
    <message>
        <source>File upload</source>
        <translation>Nahrání souboru</translation>
    </message>
    <message>
        <source>Nothing was exported: the scene has no model and no implant with a guiding sleeve.</source>
        <translation>Nic nebylo exportováno: scéna nemá žádný model ani implantát s vodicím pouzdrem.</translation>
    </message>
    <message>
        <source>Objects exported. Do not turn off computer before next message will appear.
Please check you mailbox in next 1 hour</source>
        <translation>Objekty exportovány. Nevypínejte počítač, dokud se neobjeví další zpráva.
Zkontrolujte svou poštovní schránku během příští hodiny</translation>
    </message>
</context>
<context>
    <name>ImplantsLibraryActionsGenerator</name>
    <message>
        <source>Create new implant</source>
        <translation>Vytvořit nový implantát</translation>
    </message>
    <message>
        <source>Edit implant</source>
        <translation>Upravit implantát</translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation>Odstranit implantát</translation>
    </message>
    <message>
        <source>Import library</source>
        <translation>Importovat knihovnu</translation>
    </message>
    <message>
        <source>Export library</source>
        <translation>Exportovat knihovnu</translation>
    </message>
</context>
<context>
    <name>ImplantsTabActionsGenerator</name>
    <message>
        <source>Add implant</source>
        <translation>Přidat implantát</translation>
    </message>
    <message>
        <source>Open implants library</source>
        <translation>Otevřít knihovnu implantátů</translation>
    </message>
    <message>
        <source>Lock implants</source>
        <translation>Zamknout implantáty</translation>
    </message>
    <message>
        <source>Change name</source>
        <translation>Změnit název</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Změnit barvu</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Nahradit</translation>
    </message>
    <message>
        <source>Replace by name</source>
        <translation>Nahradit podle názvu</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Export visible insert to STL</source>
        <translation>Exportovat viditelnou vložku do STL</translation>
    </message>
    <message>
        <source>Import selected implant to library</source>
        <translation>Importovat vybraný implantát do knihovny</translation>
    </message>
    <message>
        <source>Upload sleeve</source>
        <translation>Nahrát pouzdro</translation>
    </message>
    <message>
        <source>Upload insert</source>
        <translation>Nahrát vložku</translation>
    </message>
    <message>
        <source>Set as maxillary</source>
        <translation>Nastavit jako horní</translation>
    </message>
    <message>
        <source>Set as mandibular</source>
        <translation>Nastavit jako dolní</translation>
    </message>
    <message>
        <source>Set leading</source>
        <translation>Nastavit jako vedoucí</translation>
    </message>
    <message>
        <source>Make parallel to leading</source>
        <translation>Nastavit rovnoběžně s vedoucím</translation>
    </message>
    <message>
        <source>Set leading (Abutment)</source>
        <translation>Nastavit jako vedoucí (abutment)</translation>
    </message>
    <message>
        <source>Make parallel to leading (Abutment)</source>
        <translation>Nastavit rovnoběžně s vedoucím (abutment)</translation>
    </message>
    <message>
        <source>Import scan bodies</source>
        <translation>Importovat skenovací těla</translation>
    </message>
    <message>
        <source>Add scan body</source>
        <translation>Přidat skenovací tělo</translation>
    </message>
    <message>
        <source>Remove scan body</source>
        <translation>Odstranit skenovací tělo</translation>
    </message>
</context>
<context>
    <name>ImportScanBodiesDialog</name>
    <message>
        <source>Import error</source>
        <translation>Chyba importu</translation>
    </message>
    <message>
        <source>Import finished succesfully</source>
        <translation>Import úspěšně dokončen</translation>
    </message>
</context>
<context>
    <name>LayerContainer</name>
    <message>
        <source>Creating 3D object</source>
        <translation>Vytváření 3D objektu</translation>
    </message>
    <message>
        <source>Updating textures</source>
        <translation>Aktualizace textur</translation>
    </message>
</context>
<context>
    <name>LayerContainerDICOMLoader</name>
    <message>
        <source>frame %1 of %2</source>
        <translation>snímek %1 souboru %2</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> a %1 dalších</translation>
    </message>
    <message>
        <source>their orientation differs from that of the file&apos;s other frames</source>
        <translation>jejich orientace se liší od orientace ostatních snímků souboru</translation>
    </message>
    <message>
        <source>their orientation differs from the chosen slice&apos;s</source>
        <translation>jejich orientace se liší od orientace zvoleného řezu</translation>
    </message>
    <message>
        <source>their pixel spacing differs from the %1 x %2 mm of the file&apos;s other frames</source>
        <translation>jejich rozestup pixelů se liší od %1 x %2 mm ostatních snímků souboru</translation>
    </message>
    <message>
        <source>their pixel spacing differs from the chosen slice&apos;s %1 x %2 mm</source>
        <translation>jejich rozestup pixelů se liší od %1 x %2 mm zvoleného řezu</translation>
    </message>
    <message>
        <source>%1 of %2 slices of the series were left out: %3 (%4)</source>
        <translation>%1 z %2 řezů série bylo vynecháno: %3 (%4)</translation>
    </message>
    <message>
        <source>%1 gives a rescale slope of 0; taken as 1</source>
        <translation>%1 udává sklon přeškálování 0; bráno jako 1</translation>
    </message>
    <message>
        <source>%1 give a rescale slope of 0; taken as 1</source>
        <translation>%1 udávají sklon přeškálování 0; bráno jako 1</translation>
    </message>
    <message>
        <source>%1 file(s) of the series could not be read and were left out: %2</source>
        <translation>%1 souborů série nelze přečíst a byly vynechány: %2</translation>
    </message>
    <message>
        <source>%1 is a localizer (scout) and was left out; the series of its study beside it was loaded</source>
        <translation>%1 je lokalizační snímek (scout) a byl vynechán; byla načtena série jeho vyšetření vedle něj</translation>
    </message>
    <message>
        <source>the frames</source>
        <translation>snímků</translation>
    </message>
    <message>
        <source>their instance numbers or names</source>
        <translation>jejich čísel instance nebo názvů</translation>
    </message>
    <message>
        <source>%1 of %2 slices give no position; each was placed by its %3 between its neighbours (%4)</source>
        <translation>%1 z %2 řezů neudává polohu; každý byl umístěn podle svého %3 mezi sousedy (%4)</translation>
    </message>
    <message>
        <source>frame number</source>
        <translation>čísla snímku</translation>
    </message>
    <message>
        <source>instance number</source>
        <translation>čísla instance</translation>
    </message>
    <message>
        <source>they give no position, and their frame numbers place them between no two frames that do</source>
        <translation>neudávají polohu a jejich čísla snímků je neumisťují mezi dva snímky, které ji udávají</translation>
    </message>
    <message>
        <source>they lie off the series&apos; spacing of %1 mm</source>
        <translation>leží mimo rozestup série %1 mm</translation>
    </message>
    <message>
        <source>they lie more than %1 mm from the rest of the series</source>
        <translation>leží dále než %1 mm od zbytku série</translation>
    </message>
    <message>
        <source>all %1 slices of the series give one position: they are stacked in the order of %2, as far apart as their slice thickness says</source>
        <translation>všech %1 řezů série udává jednu polohu: jsou seřazeny v pořadí %2, vzdálené o tloušťku řezu</translation>
    </message>
    <message>
        <source>the order of the slices is not given by the file; they are stacked in the order of its frames, the first at the top</source>
        <translation>soubor neudává pořadí řezů; jsou seřazeny v pořadí jeho snímků, první nahoře</translation>
    </message>
    <message>
        <source>the order of the slices is not given by the files; they are stacked by instance number, the first at the top</source>
        <translation>soubory neudávají pořadí řezů; jsou seřazeny podle čísla instance, první nahoře</translation>
    </message>
    <message>
        <source>the order of the slices is not given by the files; they are stacked by file name, the first at the top</source>
        <translation>soubory neudávají pořadí řezů; jsou seřazeny podle názvu souboru, první nahoře</translation>
    </message>
    <message>
        <source>%1 slice(s) missing between %2 and %3 (%4 mm apart, the series&apos; spacing is %5 mm) were made from those two, so that distances in the volume stay true</source>
        <translation>%1 chybějících řezů mezi %2 a %3 (vzdálenými %4 mm, rozestup série je %5 mm) bylo vytvořeno z těchto dvou, aby vzdálenosti v objemu zůstaly správné</translation>
    </message>
    <message>
        <source>they give no position, and their instance numbers place them between no two slices that do</source>
        <translation>neudávají polohu a jejich čísla instance je neumisťují mezi dva řezy, které ji udávají</translation>
    </message>
    <message>
        <source>the chosen slice gives no frame of reference, and not all slices of the series give the same: %1 give another than %2</source>
        <translation>zvolený řez neudává vztažnou soustavu a ne všechny řezy série udávají tutéž: %1 udávají jinou než %2</translation>
    </message>
    <message>
        <source>the chosen slice gives no acquisition number, and not all slices of the series give the same: %1 give another than %2</source>
        <translation>zvolený řez neudává číslo akvizice a ne všechny řezy série udávají totéž: %1 udávají jiné než %2</translation>
    </message>
    <message>
        <source>they lie in another frame of reference than the chosen slice&apos;s</source>
        <translation>leží v jiné vztažné soustavě než zvolený řez</translation>
    </message>
    <message>
        <source>their image size differs from the chosen slice&apos;s %1 x %2</source>
        <translation>jejich velikost obrazu se liší od %1 x %2 zvoleného řezu</translation>
    </message>
    <message>
        <source>their position lies more than %1 mm from the origin of the patient&apos;s coordinates</source>
        <translation>jejich poloha leží dále než %1 mm od počátku souřadnic pacienta</translation>
    </message>
    <message>
        <source>they are of another acquisition than the chosen slice&apos;s (number %1) over the same part of the patient</source>
        <translation>patří k jiné akvizici než zvolený řez (číslo %1) nad stejnou částí pacienta</translation>
    </message>
    <message>
        <source>each lies where a slice of the chosen slice&apos;s acquisition lies</source>
        <translation>každý leží tam, kde řez akvizice zvoleného řezu</translation>
    </message>
    <message>
        <source>each lies where a frame of a lower number lies</source>
        <translation>každý leží tam, kde snímek s nižším číslem</translation>
    </message>
    <message>
        <source>each lies where a slice of a lower instance number lies</source>
        <translation>každý leží tam, kde řez s nižším číslem instance</translation>
    </message>
    <message>
        <source>each lies where another slice lies that comes before it in the files&apos; order</source>
        <translation>každý leží tam, kde jiný řez, který jej předchází v pořadí souborů</translation>
    </message>
    <message>
        <source>it lies off its series&apos; spacing of %1 mm, so it is in no volume of the series</source>
        <translation>leží mimo rozestup %1 mm své série, takže nepatří do žádného objemu série</translation>
    </message>
    <message>
        <source>%1 of the folder&apos;s entries are not files and were left out: %2</source>
        <translation>%1 položek složky nejsou soubory a byly vynechány: %2</translation>
    </message>
    <message>
        <source>a volume along the patient&apos;s axes that holds its tilted or turned slices would need %1 million voxels, too many for its %2 million pixels</source>
        <translation>objem podél os pacienta, který by pojal jeho nakloněné nebo otočené řezy, by potřeboval %1 milionů voxelů, příliš mnoho pro jeho %2 milionů pixelů</translation>
    </message>
    <message>
        <source>the slices were taken with the gantry tilted by %1 degrees; the series was resampled onto the patient&apos;s axes, every voxel where its file says</source>
        <translation>řezy byly pořízeny s gantry nakloněným o %1 stupňů; série byla převzorkována na osy pacienta, každý voxel tam, kde udává jeho soubor</translation>
    </message>
    <message>
        <source>the slices are turned %1 degrees from the patient&apos;s axes; the series was resampled onto them, every voxel where its file says</source>
        <translation>řezy jsou otočeny o %1 stupňů vůči osám pacienta; série byla převzorkována na ně, každý voxel tam, kde udává jeho soubor</translation>
    </message>
    <message>
        <source>they lie off the line the other slices follow</source>
        <translation>leží mimo linii, kterou sledují ostatní řezy</translation>
    </message>
    <message>
        <source>its slices lie %1 mm apart, more than the %2 mm of any scanner</source>
        <translation>jeho řezy leží %1 mm od sebe, více než %2 mm kteréhokoli skeneru</translation>
    </message>
    <message>
        <source>its slices lie along a line %1 degrees off their normal, past the steepest gantry tilt of %2 degrees</source>
        <translation>jeho řezy leží na přímce %1 stupňů od své normály, za nejstrmějším náklonem gantry %2 stupňů</translation>
    </message>
    <message>
        <source>its pixels reach further from the origin of the patient&apos;s coordinates than any scanner</source>
        <translation>jeho pixely sahají dál od počátku souřadnic pacienta než kterýkoli skener</translation>
    </message>
</context>
<context>
    <name>LibraryArchive</name>
    <message>
        <source>The library %1 cannot be created: the folder %2 cannot be made.</source>
        <translation>Knihovnu %1 nelze vytvořit: složku %2 nelze vytvořit.</translation>
    </message>
    <message>
        <source>The library %1 cannot be created: %2.</source>
        <translation>Knihovnu %1 nelze vytvořit: %2.</translation>
    </message>
    <message>
        <source>The library %1 cannot be opened: %2.</source>
        <translation>Knihovnu %1 nelze otevřít: %2.</translation>
    </message>
    <message>
        <source>The library %1 is not open.</source>
        <translation>Knihovna %1 není otevřena.</translation>
    </message>
    <message>
        <source>the catalogue cannot be stored</source>
        <translation>katalog nelze uložit</translation>
    </message>
    <message>
        <source>The library %1 cannot be written: %2.</source>
        <translation>Knihovnu %1 nelze zapsat: %2.</translation>
    </message>
</context>
<context>
    <name>MainActionsGenerator</name>
    <message>
        <source>Import DICOM files</source>
        <translation>Importovat soubory DICOM</translation>
    </message>
    <message>
        <source>Import XRay file</source>
        <translation>Importovat RTG soubor</translation>
    </message>
    <message>
        <source>Save study</source>
        <translation>Uložit studii</translation>
    </message>
    <message>
        <source>Save study as</source>
        <translation>Uložit studii jako</translation>
    </message>
    <message>
        <source>Import maxilla 3D model file</source>
        <translation>Importovat soubor 3D modelu horní čelisti</translation>
    </message>
    <message>
        <source>Import mandible 3D model file</source>
        <translation>Importovat soubor 3D modelu dolní čelisti</translation>
    </message>
    <message>
        <source>Import 3D model file</source>
        <translation>Importovat soubor 3D modelu</translation>
    </message>
    <message>
        <source>Create ISO file</source>
        <translation>Vytvořit soubor ISO</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportovat</translation>
    </message>
    <message>
        <source>Upload as Zelk model file</source>
        <translation>Nahrát jako soubor modelu Zelk</translation>
    </message>
    <message>
        <source>Open study</source>
        <translation>Otevřít studii</translation>
    </message>
    <message>
        <source>Open study for comparison</source>
        <translation>Otevřít studii k porovnání</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Znovu</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Vymazat historii</translation>
    </message>
    <message>
        <source>Show volume</source>
        <translation>Zobrazit objem</translation>
    </message>
    <message>
        <source>Show outline</source>
        <translation>Zobrazit obrys</translation>
    </message>
    <message>
        <source>Show planes</source>
        <translation>Zobrazit roviny</translation>
    </message>
    <message>
        <source>Show MPI</source>
        <translation>Zobrazit MPI</translation>
    </message>
    <message>
        <source>Show good volume quality</source>
        <translation>Zobrazit objem v dobré kvalitě</translation>
    </message>
    <message>
        <source>Show 3D objects</source>
        <translation>Zobrazit 3D objekty</translation>
    </message>
    <message>
        <source>Show occlusion</source>
        <translation>Zobrazit okluzi</translation>
    </message>
    <message>
        <source>Update occlusion</source>
        <translation>Aktualizovat okluzi</translation>
    </message>
    <message>
        <source>Show occlusion contact</source>
        <translation>Zobrazit okluzní kontakty</translation>
    </message>
    <message>
        <source>Show collisions</source>
        <translation>Zobrazit kolize</translation>
    </message>
    <message>
        <source>DICOM view</source>
        <translation>Pohled DICOM</translation>
    </message>
    <message>
        <source>Panoramic view</source>
        <translation>Panoramatický pohled</translation>
    </message>
    <message>
        <source>Superimposition view</source>
        <translation>Pohled superpozice</translation>
    </message>
    <message>
        <source>One view</source>
        <translation>Jeden pohled</translation>
    </message>
    <message>
        <source>Four views</source>
        <translation>Čtyři pohledy</translation>
    </message>
    <message>
        <source>Two views</source>
        <translation>Dva pohledy</translation>
    </message>
    <message>
        <source>Occlusion view</source>
        <translation>Pohled okluze</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Otáčet</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Posouvat</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zvětšit</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Jeden</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Vše</translation>
    </message>
    <message>
        <source>Rotate object</source>
        <translation>Otáčet objekt</translation>
    </message>
    <message>
        <source>Pan object</source>
        <translation>Posouvat objekt</translation>
    </message>
    <message>
        <source>Scale object</source>
        <translation>Měnit velikost objektu</translation>
    </message>
    <message>
        <source>Pan pivot</source>
        <translation>Posouvat střed otáčení</translation>
    </message>
    <message>
        <source>Pick point</source>
        <translation>Vybrat bod</translation>
    </message>
    <message>
        <source>Front view</source>
        <translation>Pohled zepředu</translation>
    </message>
    <message>
        <source>Back view</source>
        <translation>Pohled zezadu</translation>
    </message>
    <message>
        <source>Left view</source>
        <translation>Pohled zleva</translation>
    </message>
    <message>
        <source>Right view</source>
        <translation>Pohled zprava</translation>
    </message>
    <message>
        <source>Top view</source>
        <translation>Pohled shora</translation>
    </message>
    <message>
        <source>Bottom view</source>
        <translation>Pohled zdola</translation>
    </message>
    <message>
        <source>Reset view</source>
        <translation>Obnovit pohled</translation>
    </message>
    <message>
        <source>Show / Hide all tabs</source>
        <translation>Zobrazit / skrýt všechny karty</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Odeslat zpětnou vazbu</translation>
    </message>
    <message>
        <source>Swap DICOMs right with left</source>
        <translation>Prohodit DICOM vpravo a vlevo</translation>
    </message>
    <message>
        <source>Swap DICOMs head with foot</source>
        <translation>Prohodit DICOM hlavu a nohy</translation>
    </message>
    <message>
        <source>Swap DICOMs anterior with posterior</source>
        <translation>Prohodit DICOM vpředu a vzadu</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Tmavý</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Světlý</translation>
    </message>
    <message>
        <source>Beige</source>
        <translation>Béžový</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Šedý</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Měsíční</translation>
    </message>
    <message>
        <source>Open model file</source>
        <translation>Otevřít soubor modelu</translation>
    </message>
    <message>
        <source>Open articulator file</source>
        <translation>Otevřít soubor artikulátoru</translation>
    </message>
    <message>
        <source>Open next model</source>
        <translation>Otevřít další model</translation>
    </message>
    <message>
        <source>Manage models</source>
        <translation>Spravovat modely</translation>
    </message>
    <message>
        <source>Save model file</source>
        <translation>Uložit soubor modelu</translation>
    </message>
    <message>
        <source>Save model file as</source>
        <translation>Uložit soubor modelu jako</translation>
    </message>
    <message>
        <source>Open model file for comparison</source>
        <translation>Otevřít soubor modelu k porovnání</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Zobrazit mřížku</translation>
    </message>
    <message>
        <source>Hide bases</source>
        <translation>Skrýt sokly</translation>
    </message>
    <message>
        <source>Perspective view</source>
        <translation>Perspektivní pohled</translation>
    </message>
    <message>
        <source>Stereo view</source>
        <translation>Stereo pohled</translation>
    </message>
    <message>
        <source>Show Maxilla</source>
        <translation>Zobrazit horní čelist</translation>
    </message>
    <message>
        <source>Show Mandible</source>
        <translation>Zobrazit dolní čelist</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>Horizontální rovina</translation>
    </message>
    <message>
        <source>Sagittal plane</source>
        <translation>Sagitální rovina</translation>
    </message>
    <message>
        <source>Frontal plane</source>
        <translation>Frontální rovina</translation>
    </message>
    <message>
        <source>Move current plane anteriorly (+1)</source>
        <translation>Posunout aktuální rovinu dopředu (+1)</translation>
    </message>
    <message>
        <source>Move current plane anteriorly (+0.1)</source>
        <translation>Posunout aktuální rovinu dopředu (+0,1)</translation>
    </message>
    <message>
        <source>Move current plane posteriorly (+1)</source>
        <translation>Posunout aktuální rovinu dozadu (+1)</translation>
    </message>
    <message>
        <source>Move current plane posteriorly (+0.1)</source>
        <translation>Posunout aktuální rovinu dozadu (+0,1)</translation>
    </message>
    <message>
        <source>Section by current plane</source>
        <translation>Řez aktuální rovinou</translation>
    </message>
    <message>
        <source>Inverse section</source>
        <translation>Obrátit řez</translation>
    </message>
    <message>
        <source>Reset section</source>
        <translation>Obnovit řez</translation>
    </message>
    <message>
        <source>Point to point measurement</source>
        <translation>Měření bod–bod</translation>
    </message>
    <message>
        <source>Point to plane measurement</source>
        <translation>Měření bod–rovina</translation>
    </message>
    <message>
        <source>Angle measurement</source>
        <translation>Měření úhlu</translation>
    </message>
    <message>
        <source>Segment measurement</source>
        <translation>Měření úseku</translation>
    </message>
    <message>
        <source>Reference point measurement</source>
        <translation>Měření referenčního bodu</translation>
    </message>
    <message>
        <source>Plane to plane measurement</source>
        <translation>Měření rovina–rovina</translation>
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
        <translation>Promítnout na rovinu</translation>
    </message>
    <message>
        <source>Print measurements</source>
        <translation>Tisknout měření</translation>
    </message>
    <message>
        <source>Print view</source>
        <translation>Tisknout pohled</translation>
    </message>
    <message>
        <source>Print view (white background)</source>
        <translation>Tisknout pohled (bílé pozadí)</translation>
    </message>
    <message>
        <source>Print model front view 1:1</source>
        <translation>Tisknout pohled na model zepředu 1:1</translation>
    </message>
    <message>
        <source>Print model left view 1:1</source>
        <translation>Tisknout pohled na model zleva 1:1</translation>
    </message>
    <message>
        <source>Print model right view 1:1</source>
        <translation>Tisknout pohled na model zprava 1:1</translation>
    </message>
    <message>
        <source>Print model top view 1:1</source>
        <translation>Tisknout pohled na model shora 1:1</translation>
    </message>
    <message>
        <source>Print model bottom view 1:1</source>
        <translation>Tisknout pohled na model zdola 1:1</translation>
    </message>
    <message>
        <source>Print occlusion</source>
        <translation>Tisknout okluzi</translation>
    </message>
    <message>
        <source>Print report</source>
        <translation>Tisknout zprávu</translation>
    </message>
    <message>
        <source>Print surgical guide report</source>
        <translation>Tisknout zprávu chirurgické šablony</translation>
    </message>
    <message>
        <source>Print drill guide report</source>
        <translation>Tisknout zprávu vrtací šablony</translation>
    </message>
    <message>
        <source>Import cephalometry</source>
        <translation>Importovat kefalometrii</translation>
    </message>
    <message>
        <source>Export cephalometry</source>
        <translation>Exportovat kefalometrii</translation>
    </message>
    <message>
        <source>Delete cephalometry</source>
        <translation>Smazat kefalometrii</translation>
    </message>
    <message>
        <source>Close application</source>
        <translation>Zavřít aplikaci</translation>
    </message>
    <message>
        <source>Close study</source>
        <translation>Zavřít studii</translation>
    </message>
    <message>
        <source>Superimpose models</source>
        <translation>Superponovat modely</translation>
    </message>
    <message>
        <source>Cancel superimposition</source>
        <translation>Zrušit superpozici</translation>
    </message>
    <message>
        <source>Take picture</source>
        <translation>Pořídit snímek</translation>
    </message>
    <message>
        <source>Application settings</source>
        <translation>Nastavení aplikace</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Klávesové zkratky</translation>
    </message>
    <message>
        <source>Change language</source>
        <translation>Změnit jazyk</translation>
    </message>
    <message>
        <source>Model information</source>
        <translation>Informace o modelu</translation>
    </message>
    <message>
        <source>Lock study</source>
        <translation>Zamknout studii</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O aplikaci</translation>
    </message>
    <message>
        <source>Version history</source>
        <translation>Historie verzí</translation>
    </message>
    <message>
        <source>Show default tabs</source>
        <translation>Zobrazit výchozí karty</translation>
    </message>
    <message>
        <source>Reset software GUI</source>
        <translation>Obnovit rozhraní programu</translation>
    </message>
    <message>
        <source>Generate PDF with six views</source>
        <translation>Vytvořit PDF se šesti pohledy</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Exit</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>Close model file</source>
        <translation>Zavřít soubor modelu</translation>
    </message>
    <message>
        <source>Open model file</source>
        <translation>Otevřít soubor modelu</translation>
    </message>
    <message>
        <source>Open next model</source>
        <translation>Otevřít další model</translation>
    </message>
    <message>
        <source>Manage models</source>
        <translation>Spravovat modely</translation>
    </message>
    <message>
        <source>Upload model</source>
        <translation>Nahrát model</translation>
    </message>
    <message>
        <source>Superimpose models</source>
        <translation>Superponovat modely</translation>
    </message>
    <message>
        <source>Cancel superimposition</source>
        <translation>Zrušit superpozici</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportovat</translation>
    </message>
    <message>
        <source>Revert soft tissue object types</source>
        <translation>Obnovit typy objektů měkkých tkání</translation>
    </message>
    <message>
        <source>Export visible objects seperately</source>
        <translation>Exportovat viditelné objekty samostatně</translation>
    </message>
    <message>
        <source>Open study</source>
        <translation>Otevřít studii</translation>
    </message>
    <message>
        <source>Open study for comparison</source>
        <translation>Otevřít studii k porovnání</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Znovu</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Vymazat historii</translation>
    </message>
    <message>
        <source>Show volume</source>
        <translation>Zobrazit objem</translation>
    </message>
    <message>
        <source>Show outline</source>
        <translation>Zobrazit obrys</translation>
    </message>
    <message>
        <source>Show planes</source>
        <translation>Zobrazit roviny</translation>
    </message>
    <message>
        <source>Show MPI</source>
        <translation>Zobrazit MPI</translation>
    </message>
    <message>
        <source>Show good volume quality</source>
        <translation>Zobrazit objem v dobré kvalitě</translation>
    </message>
    <message>
        <source>Show 3D objects</source>
        <translation>Zobrazit 3D objekty</translation>
    </message>
    <message>
        <source>Show occlusion</source>
        <translation>Zobrazit okluzi</translation>
    </message>
    <message>
        <source>Show original colors adjustments</source>
        <translation>Zobrazit úpravy původních barev</translation>
    </message>
    <message>
        <source>Update occlusion</source>
        <translation>Aktualizovat okluzi</translation>
    </message>
    <message>
        <source>Show occlusion contact</source>
        <translation>Zobrazit okluzní kontakty</translation>
    </message>
    <message>
        <source>Show collisions</source>
        <translation>Zobrazit kolize</translation>
    </message>
    <message>
        <source>Detect collisions</source>
        <translation>Zjistit kolize</translation>
    </message>
    <message>
        <source>DICOM view</source>
        <translation>Pohled DICOM</translation>
    </message>
    <message>
        <source>Panoramic view</source>
        <translation>Panoramatický pohled</translation>
    </message>
    <message>
        <source>Implant view</source>
        <translation>Pohled implantátu</translation>
    </message>
    <message>
        <source>Six views</source>
        <translation>Šest pohledů</translation>
    </message>
    <message>
        <source>Custom views</source>
        <translation>Vlastní pohledy</translation>
    </message>
    <message>
        <source>Superimposition view</source>
        <translation>Pohled superpozice</translation>
    </message>
    <message>
        <source>One view</source>
        <translation>Jeden pohled</translation>
    </message>
    <message>
        <source>Four views</source>
        <translation>Čtyři pohledy</translation>
    </message>
    <message>
        <source>Two views</source>
        <translation>Dva pohledy</translation>
    </message>
    <message>
        <source>Occlusion view</source>
        <translation>Pohled okluze</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Otáčet</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Posouvat</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zvětšit</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Jeden</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Vše</translation>
    </message>
    <message>
        <source>Rotate object</source>
        <translation>Otáčet objekt</translation>
    </message>
    <message>
        <source>Pan object</source>
        <translation>Posouvat objekt</translation>
    </message>
    <message>
        <source>Scale object</source>
        <translation>Měnit velikost objektu</translation>
    </message>
    <message>
        <source>Pan pivot</source>
        <translation>Posouvat střed otáčení</translation>
    </message>
    <message>
        <source>Pick point</source>
        <translation>Vybrat bod</translation>
    </message>
    <message>
        <source>Front view</source>
        <translation>Pohled zepředu</translation>
    </message>
    <message>
        <source>Back view</source>
        <translation>Pohled zezadu</translation>
    </message>
    <message>
        <source>Left view</source>
        <translation>Pohled zleva</translation>
    </message>
    <message>
        <source>Right view</source>
        <translation>Pohled zprava</translation>
    </message>
    <message>
        <source>Top view</source>
        <translation>Pohled shora</translation>
    </message>
    <message>
        <source>Bottom view</source>
        <translation>Pohled zdola</translation>
    </message>
    <message>
        <source>Reset view</source>
        <translation>Obnovit pohled</translation>
    </message>
    <message>
        <source>Show orginal colors</source>
        <translation>Zobrazit původní barvy</translation>
    </message>
    <message>
        <source>Hide not orginal</source>
        <translation>Skrýt nepůvodní</translation>
    </message>
    <message>
        <source>Show/Hide all tabs</source>
        <translation>Zobrazit/skrýt všechny karty</translation>
    </message>
    <message>
        <source>&amp;Account</source>
        <translation>&amp;Účet</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Odeslat zpětnou vazbu</translation>
    </message>
    <message>
        <source>Swap DICOMs right with left</source>
        <translation>Prohodit DICOM vpravo a vlevo</translation>
    </message>
    <message>
        <source>Swap DICOMs head with foot</source>
        <translation>Prohodit DICOM hlavu a nohy</translation>
    </message>
    <message>
        <source>Swap DICOMs anterior with posterior</source>
        <translation>Prohodit DICOM vpředu a vzadu</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Tmavý</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Světlý</translation>
    </message>
    <message>
        <source>Beige</source>
        <translation>Béžový</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Šedý</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Měsíční</translation>
    </message>
    <message>
        <source>Open articulator file</source>
        <translation>Otevřít soubor artikulátoru</translation>
    </message>
    <message>
        <source>Open model file for comparison</source>
        <translation>Otevřít soubor modelu k porovnání</translation>
    </message>
    <message>
        <source>Load attachement</source>
        <translation>Načíst attachment</translation>
    </message>
    <message>
        <source>Load cube</source>
        <translation>Načíst krychli</translation>
    </message>
    <message>
        <source>Load ball</source>
        <translation>Načíst kouli</translation>
    </message>
    <message>
        <source>Load oval</source>
        <translation>Načíst ovál</translation>
    </message>
    <message>
        <source>Load trapezoid</source>
        <translation>Načíst lichoběžník</translation>
    </message>
    <message>
        <source>Merge upper objects</source>
        <translation>Sloučit horní objekty</translation>
    </message>
    <message>
        <source>Merge upper objects from view</source>
        <translation>Sloučit horní objekty z pohledu</translation>
    </message>
    <message>
        <source>Merge lower objects from view</source>
        <translation>Sloučit dolní objekty z pohledu</translation>
    </message>
    <message>
        <source>Merge lower objects</source>
        <translation>Sloučit dolní objekty</translation>
    </message>
    <message>
        <source>Replace object</source>
        <translation>Nahradit objekt</translation>
    </message>
    <message>
        <source>Save model file</source>
        <translation>Uložit soubor modelu</translation>
    </message>
    <message>
        <source>Save model file as</source>
        <translation>Uložit soubor modelu jako</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Zobrazit mřížku</translation>
    </message>
    <message>
        <source>Hide bases</source>
        <translation>Skrýt sokly</translation>
    </message>
    <message>
        <source>Show RTG</source>
        <translation>Zobrazit RTG</translation>
    </message>
    <message>
        <source>Hide left side</source>
        <translation>Skrýt levou stranu</translation>
    </message>
    <message>
        <source>Hide right side</source>
        <translation>Skrýt pravou stranu</translation>
    </message>
    <message>
        <source>Perspective view</source>
        <translation>Perspektivní pohled</translation>
    </message>
    <message>
        <source>Stereo view</source>
        <translation>Stereo pohled</translation>
    </message>
    <message>
        <source>Show Maxilla</source>
        <translation>Zobrazit horní čelist</translation>
    </message>
    <message>
        <source>Show both jaws</source>
        <translation>Zobrazit obě čelisti</translation>
    </message>
    <message>
        <source>Show Mandible</source>
        <translation>Zobrazit dolní čelist</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>Horizontální rovina</translation>
    </message>
    <message>
        <source>Sagittal plane</source>
        <translation>Sagitální rovina</translation>
    </message>
    <message>
        <source>Frontal plane</source>
        <translation>Frontální rovina</translation>
    </message>
    <message>
        <source>Move current plane anteriorly (+1)</source>
        <translation>Posunout aktuální rovinu dopředu (+1)</translation>
    </message>
    <message>
        <source>Move current plane anteriorly (+0.1)</source>
        <translation>Posunout aktuální rovinu dopředu (+0,1)</translation>
    </message>
    <message>
        <source>Move current plane posteriorly (+1)</source>
        <translation>Posunout aktuální rovinu dozadu (+1)</translation>
    </message>
    <message>
        <source>Move current plane posteriorly (+0.1)</source>
        <translation>Posunout aktuální rovinu dozadu (+0,1)</translation>
    </message>
    <message>
        <source>Section by current plane</source>
        <translation>Řez aktuální rovinou</translation>
    </message>
    <message>
        <source>Inverse section</source>
        <translation>Obrátit řez</translation>
    </message>
    <message>
        <source>Reset section</source>
        <translation>Obnovit řez</translation>
    </message>
    <message>
        <source>Point to point measurement</source>
        <translation>Měření bod–bod</translation>
    </message>
    <message>
        <source>Point to plane measurement</source>
        <translation>Měření bod–rovina</translation>
    </message>
    <message>
        <source>Angle measurement</source>
        <translation>Měření úhlu</translation>
    </message>
    <message>
        <source>Segment measurement</source>
        <translation>Měření úseku</translation>
    </message>
    <message>
        <source>Reference point measurement</source>
        <translation>Měření referenčního bodu</translation>
    </message>
    <message>
        <source>Plane to plane measurement</source>
        <translation>Měření rovina–rovina</translation>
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
        <translation>Promítnout na rovinu</translation>
    </message>
    <message>
        <source>Print measurements</source>
        <translation>Tisknout měření</translation>
    </message>
    <message>
        <source>Setup superimposition</source>
        <translation>Superpozice setupu</translation>
    </message>
    <message>
        <source>Take picture</source>
        <translation>Pořídit snímek</translation>
    </message>
    <message>
        <source>Application settings</source>
        <translation>Nastavení aplikace</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Klávesové zkratky</translation>
    </message>
    <message>
        <source>Change language</source>
        <translation>Změnit jazyk</translation>
    </message>
    <message>
        <source>Print view</source>
        <translation>Tisknout pohled</translation>
    </message>
    <message>
        <source>Print view (white background)</source>
        <translation>Tisknout pohled (bílé pozadí)</translation>
    </message>
    <message>
        <source>Print model front view 1:1</source>
        <translation>Tisknout pohled na model zepředu 1:1</translation>
    </message>
    <message>
        <source>Print model left view 1:1</source>
        <translation>Tisknout pohled na model zleva 1:1</translation>
    </message>
    <message>
        <source>Print model right view 1:1</source>
        <translation>Tisknout pohled na model zprava 1:1</translation>
    </message>
    <message>
        <source>Print model top view 1:1</source>
        <translation>Tisknout pohled na model shora 1:1</translation>
    </message>
    <message>
        <source>Print model bottom view 1:1</source>
        <translation>Tisknout pohled na model zdola 1:1</translation>
    </message>
    <message>
        <source>Print occlusion</source>
        <translation>Tisknout okluzi</translation>
    </message>
    <message>
        <source>Print drill guide report</source>
        <translation>Tisknout zprávu vrtací šablony</translation>
    </message>
    <message>
        <source>Print surgical guide report</source>
        <translation>Tisknout zprávu chirurgické šablony</translation>
    </message>
    <message>
        <source>Teeth segmentation batch</source>
        <translation>Dávková segmentace zubů</translation>
    </message>
    <message>
        <source>Model information</source>
        <translation>Informace o modelu</translation>
    </message>
    <message>
        <source>Lock study</source>
        <translation>Zamknout studii</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O aplikaci</translation>
    </message>
    <message>
        <source>Version history</source>
        <translation>Historie verzí</translation>
    </message>
    <message>
        <source>Show default tabs</source>
        <translation>Zobrazit výchozí karty</translation>
    </message>
    <message>
        <source>Reset software GUI</source>
        <translation>Obnovit rozhraní programu</translation>
    </message>
    <message>
        <source>Import cefalometry</source>
        <translation>Importovat kefalometrii</translation>
    </message>
    <message>
        <source>Export cefalometry</source>
        <translation>Exportovat kefalometrii</translation>
    </message>
    <message>
        <source>Export attachements</source>
        <translation>Exportovat attachmenty</translation>
    </message>
    <message>
        <source>Delete cefalometry</source>
        <translation>Smazat kefalometrii</translation>
    </message>
    <message>
        <source>Generate PDF with six views</source>
        <translation>Vytvořit PDF se šesti pohledy</translation>
    </message>
    <message>
        <source>Open management dialog</source>
        <translation>Otevřít okno správy</translation>
    </message>
    <message>
        <source>Personal information</source>
        <translation>Osobní údaje</translation>
    </message>
    <message>
        <source>New file</source>
        <translation>Nový soubor</translation>
    </message>
    <message>
        <source>Instructions for use</source>
        <translation>Návod k použití</translation>
    </message>
    <message>
        <source>Generate XML</source>
        <translation>Vytvořit XML</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Zobrazit vše</translation>
    </message>
    <message>
        <source>Semi automatic setup</source>
        <translation>Poloautomatický setup</translation>
    </message>
    <message>
        <source>Show brackets on wires</source>
        <translation>Zobrazit zámky na obloucích</translation>
    </message>
    <message>
        <source>Hide gingivae</source>
        <translation>Skrýt dásně</translation>
    </message>
    <message>
        <source>not a picture in a format the program reads</source>
        <translation>nejde o obrázek ve formátu, který program čte</translation>
    </message>
    <message>
        <source>the picture could not be read (%1)</source>
        <translation>obrázek nelze přečíst (%1)</translation>
    </message>
    <message>
        <source>Import cephalometry</source>
        <translation>Importovat kefalometrii</translation>
    </message>
    <message>
        <source>Export cephalometry</source>
        <translation>Exportovat kefalometrii</translation>
    </message>
    <message>
        <source>Delete cephalometry</source>
        <translation>Smazat kefalometrii</translation>
    </message>
    <message>
        <source>Show MIP</source>
        <translation>Zobrazit MIP</translation>
    </message>
    <message>
        <source>Swap DICOMs top with bottom</source>
        <translation>Prohodit DICOM nahoře a dole</translation>
    </message>
    <message>
        <source>Swap DICOMs front with back</source>
        <translation>Prohodit DICOM vpředu a vzadu</translation>
    </message>
    <message>
        <source>Load attachment</source>
        <translation>Načíst attachment</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Účet</translation>
    </message>
    <message>
        <source>Load sphere</source>
        <translation>Načíst kouli</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Soubor</translation>
    </message>
    <message>
        <source>Print model 1:1</source>
        <translation>Tisknout model 1:1</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Úp&amp;ravy</translation>
    </message>
    <message>
        <source>&amp;Movement</source>
        <translation>&amp;Pohyb</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Zobrazit</translation>
    </message>
    <message>
        <source>Current view</source>
        <translation>Aktuální pohled</translation>
    </message>
    <message>
        <source>Planes</source>
        <translation>Roviny</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Řez</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Měření</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Nástroje</translation>
    </message>
    <message>
        <source>&amp;Skin</source>
        <translation>Vz&amp;hled</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Okno</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>Panely nástrojů</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Nápo&amp;věda</translation>
    </message>
    <message>
        <source>&amp;Manage models</source>
        <translation>&amp;Spravovat modely</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Pohledy</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modely</translation>
    </message>
    <message>
        <source>Segment 15-16</source>
        <translation>Segment 15-16</translation>
    </message>
    <message>
        <source>Segment 13-14</source>
        <translation>Segment 13-14</translation>
    </message>
    <message>
        <source>Segment 11-12</source>
        <translation>Segment 11-12</translation>
    </message>
    <message>
        <source>Segment 21-22</source>
        <translation>Segment 21-22</translation>
    </message>
    <message>
        <source>Segment 23-24</source>
        <translation>Segment 23-24</translation>
    </message>
    <message>
        <source>Segment 25-26</source>
        <translation>Segment 25-26</translation>
    </message>
    <message>
        <source>Segment 35-36</source>
        <translation>Segment 35-36</translation>
    </message>
    <message>
        <source>Segment 33-34</source>
        <translation>Segment 33-34</translation>
    </message>
    <message>
        <source>Segment 31-32</source>
        <translation>Segment 31-32</translation>
    </message>
    <message>
        <source>Segment 41-42</source>
        <translation>Segment 41-42</translation>
    </message>
    <message>
        <source>Segment 43-44</source>
        <translation>Segment 43-44</translation>
    </message>
    <message>
        <source>Segment 45-46</source>
        <translation>Segment 45-46</translation>
    </message>
    <message>
        <source>Segment 13-14-15</source>
        <translation>Segment 13-14-15</translation>
    </message>
    <message>
        <source>Segment 23-24-25</source>
        <translation>Segment 23-24-25</translation>
    </message>
    <message>
        <source>Segment 33-34-35</source>
        <translation>Segment 33-34-35</translation>
    </message>
    <message>
        <source>Segment 43-44-45</source>
        <translation>Segment 43-44-45</translation>
    </message>
    <message>
        <source>Segment S14-15</source>
        <translation>Segment S14-15</translation>
    </message>
    <message>
        <source>Segment S12-13</source>
        <translation>Segment S12-13</translation>
    </message>
    <message>
        <source>Segment S21-11</source>
        <translation>Segment S21-11</translation>
    </message>
    <message>
        <source>Segment S22-23</source>
        <translation>Segment S22-23</translation>
    </message>
    <message>
        <source>Segment S24-25</source>
        <translation>Segment S24-25</translation>
    </message>
    <message>
        <source>Segment S34-35</source>
        <translation>Segment S34-35</translation>
    </message>
    <message>
        <source>Segment S32-33</source>
        <translation>Segment S32-33</translation>
    </message>
    <message>
        <source>Segment S41-31</source>
        <translation>Segment S41-31</translation>
    </message>
    <message>
        <source>Segment S42-43</source>
        <translation>Segment S42-43</translation>
    </message>
    <message>
        <source>Segment S44-45</source>
        <translation>Segment S44-45</translation>
    </message>
    <message>
        <source>Measurement 16 TO 26</source>
        <translation>Měření 16 AŽ 26</translation>
    </message>
    <message>
        <source>Measurement 14 TO 24</source>
        <translation>Měření 14 AŽ 24</translation>
    </message>
    <message>
        <source>Measurement 36 TO 46</source>
        <translation>Měření 36 AŽ 46</translation>
    </message>
    <message>
        <source>Measurement 34 TO 44</source>
        <translation>Měření 34 AŽ 44</translation>
    </message>
    <message>
        <source>Measurement Lu</source>
        <translation>Měření Lu</translation>
    </message>
    <message>
        <source>Bolton entire index: %1 %, expected: %2 %, deviation: %3 %</source>
        <translation>Celkový Boltonův index: %1 %, očekávaný: %2 %, odchylka: %3 %</translation>
    </message>
    <message>
        <source>Bolton partial index: %1 %, expected: %2 %, deviation: %3 %</source>
        <translation>Částečný Boltonův index: %1 %, očekávaný: %2 %, odchylka: %3 %</translation>
    </message>
    <message>
        <source>Lundstrom maxilla S1: %1 mm, S2: %2 mm, S3: %3 mm, S4: %4 mm, S5: %5 mm, S6: %6 mm, discrepancy: %7 mm</source>
        <translation>Lundström horní čelist S1: %1 mm, S2: %2 mm, S3: %3 mm, S4: %4 mm, S5: %5 mm, S6: %6 mm, nepoměr: %7 mm</translation>
    </message>
    <message>
        <source>Lundstrom mandible S1: %1 mm, S2: %2 mm, S3: %3 mm, S4: %4 mm, S5: %5 mm, S6: %6 mm, discrepancy: %7 mm</source>
        <translation>Lundström dolní čelist S1: %1 mm, S2: %2 mm, S3: %3 mm, S4: %4 mm, S5: %5 mm, S6: %6 mm, nepoměr: %7 mm</translation>
    </message>
    <message>
        <source>Tonn: %1 %, expected: %2 %</source>
        <translation>Tonn: %1 %, očekávaný: %2 %</translation>
    </message>
    <message>
        <source>Tonn Maxilla measured %1 mm, expected: %2 mm, deviation: %3 mm</source>
        <translation>Tonn horní čelist naměřeno %1 mm, očekáváno: %2 mm, odchylka: %3 mm</translation>
    </message>
    <message>
        <source>Tonn Mandible measured %1 mm, expected: %2 mm, deviation: %3 mm</source>
        <translation>Tonn dolní čelist naměřeno %1 mm, očekáváno: %2 mm, odchylka: %3 mm</translation>
    </message>
    <message>
        <source>Korkhaus maxilla expected: %1 mm, mandible expected: %2 mm</source>
        <translation>Korkhaus horní čelist očekáváno: %1 mm, dolní čelist očekáváno: %2 mm</translation>
    </message>
    <message>
        <source>Korkhaus maxilla deviation: %1 mm, mandible deviation: %2 mm</source>
        <translation>Korkhaus odchylka horní čelisti: %1 mm, odchylka dolní čelisti: %2 mm</translation>
    </message>
    <message>
        <source>Popovich maxilla expected: %1 mm, left side measured: %2 mm, left side deviation: %3 mm, right side measured: %4 mm, right side deviation: %5 mm</source>
        <translation>Popovich horní čelist očekáváno: %1 mm, levá strana naměřeno: %2 mm, odchylka levé strany: %3 mm, pravá strana naměřeno: %4 mm, odchylka pravé strany: %5 mm</translation>
    </message>
    <message>
        <source>Popovich mandible expected: %1 mm, left side measured: %2 mm, left side deviation: %3 mm, right side measured: %4 mm, right side deviation: %5 mm</source>
        <translation>Popovich dolní čelist očekáváno: %1 mm, levá strana naměřeno: %2 mm, odchylka levé strany: %3 mm, pravá strana naměřeno: %4 mm, odchylka pravé strany: %5 mm</translation>
    </message>
    <message>
        <source>Pont upper incisors sum: %1 mm, anterior width expected: %2 mm, posterior width expected: %3 mm</source>
        <translation>Pont součet horních řezáků: %1 mm, očekávaná přední šířka: %2 mm, očekávaná zadní šířka: %3 mm</translation>
    </message>
    <message>
        <source>Pont maxilla anterior width deviation: %1 mm, posterior width deviation: %2 mm</source>
        <translation>Pont odchylka přední šířky horní čelisti: %1 mm, odchylka zadní šířky: %2 mm</translation>
    </message>
    <message>
        <source>Pont mandible anterior width deviation: %1 mm, posterior width deviation: %2 mm</source>
        <translation>Pont odchylka přední šířky dolní čelisti: %1 mm, odchylka zadní šířky: %2 mm</translation>
    </message>
    <message>
        <source>Anterio ratio: %1 %</source>
        <translation>Přední poměr: %1 %</translation>
    </message>
    <message>
        <source>PARIndex upper right segment:</source>
        <translation>Index PAR horní pravý segment:</translation>
    </message>
    <message>
        <source>PARIndex upper anterior segment:</source>
        <translation>Index PAR horní přední segment:</translation>
    </message>
    <message>
        <source>PARIndex upper left segment:</source>
        <translation>Index PAR horní levý segment:</translation>
    </message>
    <message>
        <source>PARIndex lower right segment:</source>
        <translation>Index PAR dolní pravý segment:</translation>
    </message>
    <message>
        <source>PARIndex lower anterior segment:</source>
        <translation>Index PAR dolní přední segment:</translation>
    </message>
    <message>
        <source>PARIndex lower left segment:</source>
        <translation>Index PAR dolní levý segment:</translation>
    </message>
    <message>
        <source>PARIndex right buccal occlusion:</source>
        <translation>Index PAR pravá bukální okluze:</translation>
    </message>
    <message>
        <source>PARIndex overjet:</source>
        <translation>Index PAR overjet:</translation>
    </message>
    <message>
        <source>PARIndex overbite:</source>
        <translation>Index PAR overbite:</translation>
    </message>
    <message>
        <source>PARIndex centerline:</source>
        <translation>Index PAR střední čára:</translation>
    </message>
    <message>
        <source>PARIndex left buccal occlusion:</source>
        <translation>Index PAR levá bukální okluze:</translation>
    </message>
    <message>
        <source>PARIndex sum:</source>
        <translation>Index PAR součet:</translation>
    </message>
    <message>
        <source>Model files (%1)</source>
        <translation>Soubory modelů (%1)</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>SSN:</source>
        <translation>Rodné číslo:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Jméno:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresa:</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Město:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Země:</translation>
    </message>
    <message>
        <source>Clinic ID:</source>
        <translation>ID kliniky:</translation>
    </message>
    <message>
        <source>Operator:</source>
        <translation>Operátor:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Komentář:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Scan date:</source>
        <translation>Datum skenu:</translation>
    </message>
    <message>
        <source>Vertical (y) changes relative to the Frankfort Horizontal Plane</source>
        <translation>Vertikální (y) změny vůči frankfurtské horizontále</translation>
    </message>
    <message>
        <source>(positive values towards coronal)</source>
        <translation>(kladné hodnoty směrem koronálně)</translation>
    </message>
    <message>
        <source>Sagittal (z) changes relative to the Frontal Plane</source>
        <translation>Sagitální (z) změny vůči frontální rovině</translation>
    </message>
    <message>
        <source>(positive values towards anterior)</source>
        <translation>(kladné hodnoty směrem dopředu)</translation>
    </message>
    <message>
        <source>Transverse (x) changes relative to the Mid-Sagittal Plane</source>
        <translation>Transverzální (x) změny vůči střední sagitální rovině</translation>
    </message>
    <message>
        <source>(positive values towards left)</source>
        <translation>(kladné hodnoty doleva)</translation>
    </message>
    <message>
        <source>Vertical (y) distances relative to the Frankfort Horizontal Plane</source>
        <translation>Vertikální (y) vzdálenosti vůči frankfurtské horizontále</translation>
    </message>
    <message>
        <source>Sagittal (z) distances relative to the Frontal Plane</source>
        <translation>Sagitální (z) vzdálenosti vůči frontální rovině</translation>
    </message>
    <message>
        <source>Transverse (x) distances relative to the Mid-Sagittal Plane</source>
        <translation>Transverzální (x) vzdálenosti vůči střední sagitální rovině</translation>
    </message>
    <message>
        <source>Objects 3D</source>
        <translation>3D objekty</translation>
    </message>
    <message>
        <source>Vectors</source>
        <translation>Vektory</translation>
    </message>
    <message>
        <source>Auto setup</source>
        <translation>Automatický setup</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>Pohovor</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Vodítko</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>soubor neexistuje</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>je to složka, ne soubor</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>není to soubor</translation>
    </message>
    <message>
        <source>no permission to read the file</source>
        <translation>chybí oprávnění ke čtení souboru</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>soubor je prázdný</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>složka neexistuje</translation>
    </message>
    <message>
        <source>a file stands where the folder should be</source>
        <translation>na místě složky je soubor</translation>
    </message>
    <message>
        <source>the folder takes no new files (no permission or a read-only disk)</source>
        <translation>složka nepřijímá nové soubory (chybí oprávnění nebo disk jen pro čtení)</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>soubor je jen pro čtení</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>soubor nelze zapsat</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation>soubor nelze přečíst</translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation>Karty</translation>
    </message>
    <message>
        <source>The image folders are not set.</source>
        <translation>Složky obrázků nejsou nastaveny.</translation>
    </message>
    <message>
        <source>Creating the ISO file was cancelled.</source>
        <translation>Vytváření souboru ISO bylo zrušeno.</translation>
    </message>
    <message>
        <source>The program that writes ISO files (xorriso or genisoimage) is not installed.</source>
        <translation>Program zapisující soubory ISO (xorriso nebo genisoimage) není nainstalován.</translation>
    </message>
    <message>
        <source>The program that writes ISO files could not be started.</source>
        <translation>Program zapisující soubory ISO nelze spustit.</translation>
    </message>
    <message>
        <source>The program that writes ISO files did not finish in time.</source>
        <translation>Program zapisující soubory ISO neskončil včas.</translation>
    </message>
    <message>
        <source>The program that writes ISO files failed (exit code %1).</source>
        <translation>Program zapisující soubory ISO selhal (návratový kód %1).</translation>
    </message>
    <message>
        <source>The ISO file could not be written.</source>
        <translation>Soubor ISO nelze zapsat.</translation>
    </message>
    <message>
        <source>Bolton entire index: not measured</source>
        <translation>Celkový Boltonův index: neměřeno</translation>
    </message>
    <message>
        <source>Bolton partial index: not measured</source>
        <translation>Částečný Boltonův index: neměřeno</translation>
    </message>
    <message>
        <source>Tonn: not measured</source>
        <translation>Tonn: neměřeno</translation>
    </message>
    <message>
        <source>Aligners</source>
        <translation>Alignery</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analýza</translation>
    </message>
    <message>
        <source>Arches</source>
        <translation>Oblouky</translation>
    </message>
    <message>
        <source>Articulator</source>
        <translation>Artikulátor</translation>
    </message>
    <message>
        <source>Begin position</source>
        <translation>Počáteční poloha</translation>
    </message>
    <message>
        <source>Cefalometry</source>
        <translation>Kefalometrie</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Kefalometrie</translation>
    </message>
    <message>
        <source>Clinical card</source>
        <translation>Klinická karta</translation>
    </message>
    <message>
        <source>IPA</source>
        <translation>IPA</translation>
    </message>
    <message>
        <source>Implants</source>
        <translation>Implantáty</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Měření</translation>
    </message>
    <message>
        <source>MotionBar</source>
        <translation>MotionBar</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Poznámky</translation>
    </message>
    <message>
        <source>Object 3D</source>
        <translation>3D objekt</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Obrázky</translation>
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
        <translation>Chirurgie</translation>
    </message>
    <message>
        <source>Wafer</source>
        <translation>Chirurgická dlaha</translation>
    </message>
    <message>
        <source>S%1: %2 mm</source>
        <translation>S%1: %2 mm</translation>
    </message>
    <message>
        <source>S%1: not measured</source>
        <translation>S%1: neměřeno</translation>
    </message>
    <message>
        <source>Lundstrom maxilla: not measured</source>
        <translation>Lundström horní čelist: neměřeno</translation>
    </message>
    <message>
        <source>Lundstrom maxilla %1, discrepancy: not measured</source>
        <translation>Lundström horní čelist %1, nepoměr: neměřeno</translation>
    </message>
    <message>
        <source>Lundstrom mandible: not measured</source>
        <translation>Lundström dolní čelist: neměřeno</translation>
    </message>
    <message>
        <source>Lundstrom mandible %1, discrepancy: not measured</source>
        <translation>Lundström dolní čelist %1, nepoměr: neměřeno</translation>
    </message>
    <message>
        <source>Korkhaus: not measured</source>
        <translation>Korkhaus: neměřeno</translation>
    </message>
    <message>
        <source>Korkhaus maxilla deviation: %1 mm, mandible deviation: not measured</source>
        <translation>Korkhaus odchylka horní čelisti: %1 mm, odchylka dolní čelisti: neměřeno</translation>
    </message>
    <message>
        <source>Korkhaus maxilla deviation: not measured, mandible deviation: %1 mm</source>
        <translation>Korkhaus odchylka horní čelisti: neměřeno, odchylka dolní čelisti: %1 mm</translation>
    </message>
    <message>
        <source>Korkhaus maxilla and mandible deviation: not measured</source>
        <translation>Korkhaus odchylka horní a dolní čelisti: neměřeno</translation>
    </message>
    <message>
        <source>Popovich: not measured</source>
        <translation>Popovich: neměřeno</translation>
    </message>
    <message>
        <source>Popovich maxilla expected: %1 mm, left side measured: %2 mm, left side deviation: %3 mm, right side not measured</source>
        <translation>Popovich horní čelist očekáváno: %1 mm, levá strana naměřeno: %2 mm, odchylka levé strany: %3 mm, pravá strana neměřeno</translation>
    </message>
    <message>
        <source>Popovich maxilla expected: %1 mm, left side not measured, right side measured: %2 mm, right side deviation: %3 mm</source>
        <translation>Popovich horní čelist očekáváno: %1 mm, levá strana neměřeno, pravá strana naměřeno: %2 mm, odchylka pravé strany: %3 mm</translation>
    </message>
    <message>
        <source>Popovich maxilla expected: %1 mm, left and right sides not measured</source>
        <translation>Popovich horní čelist očekáváno: %1 mm, levá a pravá strana neměřeno</translation>
    </message>
    <message>
        <source>Popovich mandible expected: %1 mm, left side measured: %2 mm, left side deviation: %3 mm, right side not measured</source>
        <translation>Popovich dolní čelist očekáváno: %1 mm, levá strana naměřeno: %2 mm, odchylka levé strany: %3 mm, pravá strana neměřeno</translation>
    </message>
    <message>
        <source>Popovich mandible expected: %1 mm, left side not measured, right side measured: %2 mm, right side deviation: %3 mm</source>
        <translation>Popovich dolní čelist očekáváno: %1 mm, levá strana neměřeno, pravá strana naměřeno: %2 mm, odchylka pravé strany: %3 mm</translation>
    </message>
    <message>
        <source>Popovich mandible expected: %1 mm, left and right sides not measured</source>
        <translation>Popovich dolní čelist očekáváno: %1 mm, levá a pravá strana neměřeno</translation>
    </message>
    <message>
        <source>Pont: not measured</source>
        <translation>Pont: neměřeno</translation>
    </message>
    <message>
        <source>Pont maxilla anterior width deviation: %1 mm, posterior width not measured</source>
        <translation>Pont odchylka přední šířky horní čelisti: %1 mm, zadní šířka neměřeno</translation>
    </message>
    <message>
        <source>Pont maxilla anterior width not measured, posterior width deviation: %1 mm</source>
        <translation>Pont přední šířka horní čelisti neměřeno, odchylka zadní šířky: %1 mm</translation>
    </message>
    <message>
        <source>Pont maxilla widths: not measured</source>
        <translation>Pont šířky horní čelisti: neměřeno</translation>
    </message>
    <message>
        <source>Pont mandible anterior width deviation: %1 mm, posterior width not measured</source>
        <translation>Pont odchylka přední šířky dolní čelisti: %1 mm, zadní šířka neměřeno</translation>
    </message>
    <message>
        <source>Pont mandible anterior width not measured, posterior width deviation: %1 mm</source>
        <translation>Pont přední šířka dolní čelisti neměřeno, odchylka zadní šířky: %1 mm</translation>
    </message>
    <message>
        <source>Pont mandible widths: not measured</source>
        <translation>Pont šířky dolní čelisti: neměřeno</translation>
    </message>
    <message>
        <source>Anterio ratio: not measured</source>
        <translation>Přední poměr: neměřeno</translation>
    </message>
    <message>
        <source>PARIndex: not measured</source>
        <translation>Index PAR: neměřeno</translation>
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
        <translation>soubor je příliš krátký</translation>
    </message>
    <message>
        <source>file shorter than its facet count</source>
        <translation>soubor je kratší, než vyžaduje počet jeho stěn</translation>
    </message>
    <message>
        <source>text outside a solid</source>
        <translation>text mimo blok &quot;solid&quot;</translation>
    </message>
    <message>
        <source>facet expected</source>
        <translation>očekáváno &quot;facet&quot;</translation>
    </message>
    <message>
        <source>bad facet normal</source>
        <translation>chybná normála stěny</translation>
    </message>
    <message>
        <source>outer loop expected</source>
        <translation>očekáváno &quot;outer loop&quot;</translation>
    </message>
    <message>
        <source>bad vertex</source>
        <translation>chybný vrchol</translation>
    </message>
    <message>
        <source>facet end expected</source>
        <translation>očekáván konec stěny</translation>
    </message>
    <message>
        <source>no solid</source>
        <translation>žádný blok &quot;solid&quot;</translation>
    </message>
</context>
<context>
    <name>Moveable</name>
    <message>
        <source>degrees</source>
        <translation>stupňů</translation>
    </message>
    <message>
        <source>Rotation around long-axis: </source>
        <translation>Rotace kolem dlouhé osy: </translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Posun</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotace</translation>
    </message>
</context>
<context>
    <name>NamedMatricesManager</name>
    <message>
        <source>Initial position</source>
        <translation>Počáteční poloha</translation>
    </message>
    <message>
        <source>Manual setup</source>
        <translation>Ruční setup</translation>
    </message>
</context>
<context>
    <name>NotesTabWidget</name>
    <message>
        <source>Change color</source>
        <translation>Změnit barvu</translation>
    </message>
    <message>
        <source>Change note</source>
        <translation>Změnit poznámku</translation>
    </message>
    <message>
        <source>Add note</source>
        <translation>Přidat poznámku</translation>
    </message>
    <message>
        <source>Add note region</source>
        <translation>Přidat oblast poznámky</translation>
    </message>
    <message>
        <source>Clear note region</source>
        <translation>Vymazat oblast poznámky</translation>
    </message>
    <message>
        <source>Remove note</source>
        <translation>Odstranit poznámku</translation>
    </message>
    <message>
        <source>Add attachement</source>
        <translation>Přidat přílohu</translation>
    </message>
    <message>
        <source>Remove attachement</source>
        <translation>Odstranit přílohu</translation>
    </message>
    <message>
        <source>Print selected note</source>
        <translation>Tisknout vybranou poznámku</translation>
    </message>
    <message>
        <source>Print all notes</source>
        <translation>Tisknout všechny poznámky</translation>
    </message>
    <message>
        <source>Save selected note</source>
        <translation>Uložit vybranou poznámku</translation>
    </message>
    <message>
        <source>Save all notes</source>
        <translation>Uložit všechny poznámky</translation>
    </message>
</context>
<context>
    <name>Objects3DTabActionsGenerator</name>
    <message>
        <source>Change object name</source>
        <translation>Změnit název objektu</translation>
    </message>
    <message>
        <source>Change object color</source>
        <translation>Změnit barvu objektu</translation>
    </message>
    <message>
        <source>Remove object</source>
        <translation>Odstranit objekt</translation>
    </message>
    <message>
        <source>Duplicate object</source>
        <translation>Duplikovat objekt</translation>
    </message>
    <message>
        <source>Reverse object</source>
        <translation>Obrátit objekt</translation>
    </message>
    <message>
        <source>Change group name</source>
        <translation>Změnit název skupiny</translation>
    </message>
    <message>
        <source>Change group color</source>
        <translation>Změnit barvu skupiny</translation>
    </message>
    <message>
        <source>Remove group (ungroup objects)</source>
        <translation>Odstranit skupinu (zrušit seskupení)</translation>
    </message>
    <message>
        <source>Duplicate group</source>
        <translation>Duplikovat skupinu</translation>
    </message>
    <message>
        <source>Reverse group</source>
        <translation>Obrátit skupinu</translation>
    </message>
    <message>
        <source>Export object</source>
        <translation>Exportovat objekt</translation>
    </message>
    <message>
        <source>Upload object</source>
        <translation>Nahrát objekt</translation>
    </message>
    <message>
        <source>Upload object with scan bodies</source>
        <translation>Nahrát objekt se skenovacími těly</translation>
    </message>
    <message>
        <source>Add inserts to object</source>
        <translation>Přidat vložky k objektu</translation>
    </message>
    <message>
        <source>Add abutments to object</source>
        <translation>Přidat abutmenty k objektu</translation>
    </message>
    <message>
        <source>Cut holes by implants</source>
        <translation>Vyříznout otvory implantáty</translation>
    </message>
    <message>
        <source>Cut holes by inserts</source>
        <translation>Vyříznout otvory vložkami</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Zobrazit vše</translation>
    </message>
    <message>
        <source>Hide all</source>
        <translation>Skrýt vše</translation>
    </message>
    <message>
        <source>Create nerve</source>
        <translation>Vytvořit nerv</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Vlastnosti</translation>
    </message>
</context>
<context>
    <name>OpenResultFile</name>
    <message>
        <source>The file was written to:
%1
It could not be opened here.</source>
        <translation>Soubor byl zapsán do:
%1
Zde jej nelze otevřít.</translation>
    </message>
    <message>
        <source>The file was written to:
%1
No program on this computer opens files of this type (%2).</source>
        <translation>Soubor byl zapsán do:
%1
Žádný program v tomto počítači neotevírá soubory tohoto typu (%2).</translation>
    </message>
    <message>
        <source>The file was written to:
%1
in the folder:
%2</source>
        <translation>Soubor byl zapsán do:
%1
ve složce:
%2</translation>
    </message>
</context>
<context>
    <name>PictureInfoDialog</name>
    <message>
        <source>Left_Profile</source>
        <translation>Profil_vlevo</translation>
    </message>
    <message>
        <source>Left_Semi_Profile</source>
        <translation>Poloprofil_vlevo</translation>
    </message>
    <message>
        <source>Anfas</source>
        <translation>En_face</translation>
    </message>
    <message>
        <source>Smile</source>
        <translation>Úsměv</translation>
    </message>
    <message>
        <source>Right_Semi_Profile</source>
        <translation>Poloprofil_vpravo</translation>
    </message>
    <message>
        <source>Right_Profile</source>
        <translation>Profil_vpravo</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Kefalometrie</translation>
    </message>
    <message>
        <source>Pantomogram</source>
        <translation>Ortopantomogram</translation>
    </message>
    <message>
        <source>PA</source>
        <translation>PA</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Horní čelist</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Dolní čelist</translation>
    </message>
    <message>
        <source>Occlusion</source>
        <translation>Okluze</translation>
    </message>
    <message>
        <source>Right_In_Mounth</source>
        <translation>Intraorální_vpravo</translation>
    </message>
    <message>
        <source>Left_In_Mounth</source>
        <translation>Intraorální_vlevo</translation>
    </message>
</context>
<context>
    <name>PicturesItemDelegate</name>
    <message>
        <source> [no date]</source>
        <translation> [bez data]</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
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
        <translation>Nastavit_v_nastavení</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Čára</translation>
    </message>
    <message>
        <source>version</source>
        <translation>verze</translation>
    </message>
    <message>
        <source>Put off brackets</source>
        <translation>Sejmout zámky</translation>
    </message>
    <message>
        <source>Save brackets position to XML</source>
        <translation>Uložit polohu zámků do XML</translation>
    </message>
    <message>
        <source>Load brackets position from XML</source>
        <translation>Načíst polohu zámků z XML</translation>
    </message>
    <message>
        <source>0. Undefined</source>
        <translation>0. Nedefinováno</translation>
    </message>
    <message>
        <source>1. Contact</source>
        <translation>1. Kontakt</translation>
    </message>
    <message>
        <source>2. Appointed - consultation</source>
        <translation>2. Objednán - konzultace</translation>
    </message>
    <message>
        <source>3. Dental treatment</source>
        <translation>3. Stomatologické ošetření</translation>
    </message>
    <message>
        <source>4. Appointment diagnosis</source>
        <translation>4. Objednán - diagnostika</translation>
    </message>
    <message>
        <source>5. Rejected</source>
        <translation>5. Odmítnut</translation>
    </message>
    <message>
        <source>6. Qualified</source>
        <translation>6. Indikován</translation>
    </message>
    <message>
        <source>7. Appointment - plan</source>
        <translation>7. Objednán - plán</translation>
    </message>
    <message>
        <source>8. Resignation</source>
        <translation>8. Odstoupení</translation>
    </message>
    <message>
        <source>9. Signing a contract</source>
        <translation>9. Podpis smlouvy</translation>
    </message>
    <message>
        <source>10. First payment</source>
        <translation>10. První platba</translation>
    </message>
    <message>
        <source>11. Int the course of treatment</source>
        <translation>11. V průběhu léčby</translation>
    </message>
    <message>
        <source>12. Retention</source>
        <translation>12. Retence</translation>
    </message>
    <message>
        <source>13. Archival</source>
        <translation>13. Archivní</translation>
    </message>
    <message>
        <source>14. Test</source>
        <translation>14. Test</translation>
    </message>
    <message>
        <source>Safety zone is set bellow secure value (%1 mm). We do not recommend to use it. Are you still want to continue?</source>
        <translation>Bezpečnostní zóna je nastavena pod bezpečnou hodnotou (%1 mm). Nedoporučujeme ji používat. Chcete přesto pokračovat?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>Don&apos;t show again.</source>
        <translation>Již nezobrazovat.</translation>
    </message>
    <message>
        <source>Tooth:</source>
        <translation>Zub:</translation>
    </message>
    <message>
        <source>Finding the best occlusion...</source>
        <translation>Hledání nejlepší okluze...</translation>
    </message>
    <message>
        <source>Creating brackets set...</source>
        <translation>Vytváření sady zámků...</translation>
    </message>
    <message>
        <source>Generating XML...</source>
        <translation>Vytváření XML...</translation>
    </message>
    <message>
        <source>Generating medical card...</source>
        <translation>Vytváření zdravotní karty...</translation>
    </message>
    <message>
        <source>Exporting model...</source>
        <translation>Export modelu...</translation>
    </message>
    <message>
        <source>Occlusion measurement</source>
        <translation>Měření okluze</translation>
    </message>
    <message>
        <source>Right mouse click to pick right condyle point</source>
        <translation>Kliknutím pravým tlačítkem vyberte bod pravého kondylu</translation>
    </message>
    <message>
        <source>Right mouse click to pick left condyle point</source>
        <translation>Kliknutím pravým tlačítkem vyberte bod levého kondylu</translation>
    </message>
    <message>
        <source>Right mouse click to pick contour point</source>
        <translation>Kliknutím pravým tlačítkem vyberte bod obrysu</translation>
    </message>
    <message>
        <source>Right mouse click on contour point to add new point</source>
        <translation>Kliknutím pravým tlačítkem na bod obrysu přidáte nový bod</translation>
    </message>
    <message>
        <source>Right mouse click on contour point to remove this point</source>
        <translation>Kliknutím pravým tlačítkem na bod obrysu jej odstraníte</translation>
    </message>
    <message>
        <source>Right mouse click to pick global coordinate system point</source>
        <translation>Kliknutím pravým tlačítkem vyberte bod globálního souřadnicového systému</translation>
    </message>
    <message>
        <source>Right mouse click to pick plane point</source>
        <translation>Kliknutím pravým tlačítkem vyberte bod roviny</translation>
    </message>
    <message>
        <source>Right mouse click to pick point for surgery</source>
        <translation>Kliknutím pravým tlačítkem vyberte bod pro chirurgii</translation>
    </message>
    <message>
        <source>Right mouse click to pick drill guide points</source>
        <translation>Kliknutím pravým tlačítkem vyberte body vrtací šablony</translation>
    </message>
    <message>
        <source>Right mouse click to pick guide point</source>
        <translation>Kliknutím pravým tlačítkem vyberte bod vodítka</translation>
    </message>
    <message>
        <source>Right mouse click to pick macro measurement point</source>
        <translation>Kliknutím pravým tlačítkem vyberte bod makroměření</translation>
    </message>
    <message>
        <source>Right mouse click to add note region</source>
        <translation>Kliknutím pravým tlačítkem přidáte oblast poznámky</translation>
    </message>
    <message>
        <source>Right mouse click to pick measurement point</source>
        <translation>Kliknutím pravým tlačítkem vyberte bod měření</translation>
    </message>
    <message>
        <source>Right mouse click to pick object to split</source>
        <translation>Kliknutím pravým tlačítkem vyberte objekt k rozdělení</translation>
    </message>
    <message>
        <source>Right mouse click to pick symetry point</source>
        <translation>Kliknutím pravým tlačítkem vyberte bod symetrie</translation>
    </message>
    <message>
        <source>You can&apos;t pick more than one point on the same side of the &apos;y&apos; axis at the same time</source>
        <translation>Nelze současně vybrat více než jeden bod na stejné straně osy &apos;y&apos;</translation>
    </message>
    <message>
        <source>Anterio</source>
        <translation>Přední poměr</translation>
    </message>
    <message>
        <source>incomplete</source>
        <translation>neúplné</translation>
    </message>
    <message>
        <source>Bolton</source>
        <translation>Bolton</translation>
    </message>
    <message>
        <source>Cracow analyse</source>
        <translation>Krakovská analýza</translation>
    </message>
    <message>
        <source>Korkhaus</source>
        <translation>Korkhaus</translation>
    </message>
    <message>
        <source>Modell</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>PAR Index</source>
        <translation>Index PAR</translation>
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
        <translation>Symetrie</translation>
    </message>
    <message>
        <source>Teeth heights</source>
        <translation>Výšky zubů</translation>
    </message>
    <message>
        <source>Tonn</source>
        <translation>Tonn</translation>
    </message>
    <message>
        <source>Comparison study</source>
        <translation>Srovnávací studie</translation>
    </message>
    <message>
        <source>Superimposition</source>
        <translation>Superpozice</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Modrá</translation>
    </message>
    <message>
        <source>Coral</source>
        <translation>Korálová</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Azurová</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Šedý</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zelená</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Limetková</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Purpurová</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Kaštanová</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Námořnická modrá</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Olivová</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Oranžová</translation>
    </message>
    <message>
        <source>Orchid</source>
        <translation>Orchidejová</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Růžová</translation>
    </message>
    <message>
        <source>Plum</source>
        <translation>Švestková</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Fialová</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Červená</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Stříbrná</translation>
    </message>
    <message>
        <source>Tomato</source>
        <translation>Rajčatová</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Tyrkysová</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Fialková</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Žlutá</translation>
    </message>
    <message>
        <source>Software initialization. Please wait...</source>
        <translation>Inicializace programu. Čekejte prosím...</translation>
    </message>
    <message>
        <source>Application is already running!</source>
        <translation>Aplikace již běží!</translation>
    </message>
    <message>
        <source>Last opened %1</source>
        <translation>Naposledy otevřeno %1</translation>
    </message>
    <message>
        <source>Selected: %1</source>
        <translation>Vybráno: %1</translation>
    </message>
    <message>
        <source>You have picked %1 point(s)</source>
        <translation>Vybrané body: %1</translation>
    </message>
    <message>
        <source>Right mouse click on the model to pick point for superimposition</source>
        <translation>Kliknutím pravým tlačítkem na model vyberte bod pro superpozici</translation>
    </message>
    <message>
        <source>Right mouse click to pick cephalometry point %1 [ %2 ]</source>
        <translation>Kliknutím pravým tlačítkem vyberte kefalometrický bod %1 [ %2 ]</translation>
    </message>
    <message>
        <source>Collision detected</source>
        <translation>Zjištěna kolize</translation>
    </message>
    <message>
        <source>Rotation %4: %1, %5: %2, %6: %3</source>
        <translation>Rotace %4: %1, %5: %2, %6: %3</translation>
    </message>
    <message>
        <source>Panning %4: %1, %5: %2, %6: %3</source>
        <translation>Posun %4: %1, %5: %2, %6: %3</translation>
    </message>
    <message>
        <source>Select point for cut</source>
        <translation>Vyberte bod řezu</translation>
    </message>
    <message>
        <source>Input calculation name:</source>
        <translation>Zadejte název výpočtu:</translation>
    </message>
    <message>
        <source>Calculation type:</source>
        <translation>Typ výpočtu:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Vytvořit</translation>
    </message>
    <message>
        <source>Creating motion set...</source>
        <translation>Vytváření sady pohybů...</translation>
    </message>
    <message>
        <source>Calculating setup steps...</source>
        <translation>Výpočet fází setupu...</translation>
    </message>
    <message>
        <source>Analysing model...</source>
        <translation>Analýza modelu...</translation>
    </message>
    <message>
        <source>Calculating occlusion...</source>
        <translation>Výpočet okluze...</translation>
    </message>
    <message>
        <source>Calculating collisions...</source>
        <translation>Výpočet kolizí...</translation>
    </message>
    <message>
        <source>Right Condyle</source>
        <translation>Pravý kondyl</translation>
    </message>
    <message>
        <source>Left Condyle</source>
        <translation>Levý kondyl</translation>
    </message>
    <message>
        <source>Incisal Point</source>
        <translation>Incizální bod</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Úhel</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Vzadu</translation>
    </message>
    <message>
        <source>Couple replacement</source>
        <translation>Náhrada dvojicí sil</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Vpředu</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>Horizontální rovina</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientace</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Overbite</translation>
    </message>
    <message>
        <source>Pick first arch center on incisors</source>
        <translation>Vyberte první střed oblouku na řezácích</translation>
    </message>
    <message>
        <source>Pick second arch center on incisors</source>
        <translation>Vyberte druhý střed oblouku na řezácích</translation>
    </message>
    <message>
        <source>Plane to plane</source>
        <translation>Rovina k rovině</translation>
    </message>
    <message>
        <source>Point to plane</source>
        <translation>Bod k rovině</translation>
    </message>
    <message>
        <source>Reference point</source>
        <translation>Referenční bod</translation>
    </message>
    <message>
        <source>Sagittal plane</source>
        <translation>Sagitální rovina</translation>
    </message>
    <message>
        <source>Substraction</source>
        <translation>Rozdíl</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Součet</translation>
    </message>
    <message>
        <source>Virtual articulator protrusion: %1</source>
        <translation>Protruze virtuálního artikulátoru: %1</translation>
    </message>
    <message>
        <source>Virtual articulator rotation around condyles: %1</source>
        <translation>Rotace virtuálního artikulátoru kolem kondylů: %1</translation>
    </message>
    <message>
        <source>Virtual articulator rotation around left condyle: %1</source>
        <translation>Rotace virtuálního artikulátoru kolem levého kondylu: %1</translation>
    </message>
    <message>
        <source>Virtual articulator rotation around right condyle: %1</source>
        <translation>Rotace virtuálního artikulátoru kolem pravého kondylu: %1</translation>
    </message>
    <message>
        <source>Pick first side arch point</source>
        <translation>Vyberte první boční bod oblouku</translation>
    </message>
    <message>
        <source>Pick second side arch point</source>
        <translation>Vyberte druhý boční bod oblouku</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Send model to server!</source>
        <translation>Odešlete model na server!</translation>
    </message>
    <message>
        <source>Unaccept upper brakcets</source>
        <translation>Zrušit přijetí horních zámků</translation>
    </message>
    <message>
        <source>Accept upper brakcets</source>
        <translation>Přijmout horní zámky</translation>
    </message>
    <message>
        <source>Unaccept lower brakcets</source>
        <translation>Zrušit přijetí dolních zámků</translation>
    </message>
    <message>
        <source>Accept lower brakcets</source>
        <translation>Přijmout dolní zámky</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Generating implant failed!</source>
        <translation>Vytvoření implantátu selhalo!</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>Dodavatel</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Objects 3D</source>
        <translation>3D objekty</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtry</translation>
    </message>
    <message>
        <source>Articulator</source>
        <translation>Artikulátor</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientace</translation>
    </message>
    <message>
        <source>Wafer</source>
        <translation>Chirurgická dlaha</translation>
    </message>
    <message>
        <source>Drill guide</source>
        <translation>Vrtací šablona</translation>
    </message>
    <message>
        <source>Surgery</source>
        <translation>Chirurgie</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Měření</translation>
    </message>
    <message>
        <source>Implants</source>
        <translation>Implantáty</translation>
    </message>
    <message>
        <source>Wax-up</source>
        <translation>Wax-up</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Obrázky</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Kefalometrie</translation>
    </message>
    <message>
        <source>Missing tooth or tooth does not have all the measurements cause the algorithm will NOT work</source>
        <translation>Chybí zub nebo zub nemá všechna měření, proto algoritmus NEBUDE fungovat</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Mezilehlá</translation>
    </message>
    <message>
        <source>Temporary layout</source>
        <translation>Dočasné uspořádání</translation>
    </message>
    <message>
        <source> weeks</source>
        <translation> týdnů</translation>
    </message>
    <message>
        <source>Close application</source>
        <translation>Zavřít aplikaci</translation>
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
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Uložit vše</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otevřít</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ano</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Ano, &amp;vše</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ne</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;e, žádné</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opakovat</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorovat</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Zahodit</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použít</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Vrátit</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Obnovit výchozí</translation>
    </message>
</context>
<context>
    <name>Study</name>
    <message>
        <source>Tooth</source>
        <translation>Zub</translation>
    </message>
    <message>
        <source>cut short or damaged at chunk 0x%1</source>
        <translation>zkrácený nebo poškozený v bloku 0x%1</translation>
    </message>
    <message>
        <source>not a study file, nor a laboratory model file that could be read</source>
        <translation>není to soubor studie ani soubor laboratorního modelu, který lze přečíst</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation>soubor nelze přečíst</translation>
    </message>
    <message>
        <source>not a study file</source>
        <translation>není to soubor studie</translation>
    </message>
    <message>
        <source>written by a newer version of the program</source>
        <translation>zapsaný novější verzí programu</translation>
    </message>
    <message>
        <source>a bracket&apos;s slot point is not a position on a model</source>
        <translation>bod drážky zámku není polohou na modelu</translation>
    </message>
    <message>
        <source>Generated</source>
        <translation>Vygenerované</translation>
    </message>
    <message>
        <source>Generated cephalometry picture</source>
        <translation>Vygenerovaný cefalometrický snímek</translation>
    </message>
</context>
<context>
    <name>SuperimpositionViewWidget</name>
    <message>
        <source>Show volume left section</source>
        <translation>Zobrazit levý řez objemu</translation>
    </message>
    <message>
        <source>Show volume front section</source>
        <translation>Zobrazit přední řez objemu</translation>
    </message>
    <message>
        <source>Show volume right section</source>
        <translation>Zobrazit pravý řez objemu</translation>
    </message>
    <message>
        <source>Superimpose</source>
        <translation>Superponovat</translation>
    </message>
    <message>
        <source>Clear points</source>
        <translation>Vymazat body</translation>
    </message>
    <message>
        <source>Clear last point on upper view</source>
        <translation>Vymazat poslední bod v horním pohledu</translation>
    </message>
    <message>
        <source>Clear last point on lower view</source>
        <translation>Vymazat poslední bod v dolním pohledu</translation>
    </message>
    <message>
        <source>Superimpose each part separately</source>
        <translation>Superponovat každou část zvlášť</translation>
    </message>
    <message>
        <source>Common transformation</source>
        <translation>Společná transformace</translation>
    </message>
</context>
<context>
    <name>ToolBarGenerator</name>
    <message>
        <source>Implant properties</source>
        <translation>Vlastnosti implantátu</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standardní</translation>
    </message>
    <message>
        <source>StandardToolbar</source>
        <translation>StandardToolbar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>EditToolbar</source>
        <translation>EditToolbar</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Pohledy</translation>
    </message>
    <message>
        <source>ViewToolbar</source>
        <translation>ViewToolbar</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>Operace</translation>
    </message>
    <message>
        <source>OperationsToolbar</source>
        <translation>OperationsToolbar</translation>
    </message>
    <message>
        <source>View operations</source>
        <translation>Operace pohledu</translation>
    </message>
    <message>
        <source>ViewOperationsToolbar</source>
        <translation>ViewOperationsToolbar</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Viditelnost</translation>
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
        <translation>Lékařský pohovor</translation>
    </message>
    <message>
        <source>Roth metal brackets</source>
        <translation>Kovové zámky Roth</translation>
    </message>
    <message>
        <source>Roth self-ligating brackets</source>
        <translation>Samoligující zámky Roth</translation>
    </message>
    <message>
        <source>Roth aesthetic brackets</source>
        <translation>Estetické zámky Roth</translation>
    </message>
</context>
<context>
    <name>Vexa::MainWindow</name>
    <message>
        <source>version</source>
        <translation>verze</translation>
    </message>
    <message>
        <source>Colors adjustments</source>
        <translation>Úpravy barev</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gama</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Jas</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not available in this version</source>
        <translation>„%1“ není v této verzi k dispozici</translation>
    </message>
    <message>
        <source>Superimpose models</source>
        <translation>Superponovat modely</translation>
    </message>
    <message>
        <source>Cancel the current superimposition before superimposing models again.</source>
        <translation>Před novou superpozicí modelů zrušte aktuální superpozici.</translation>
    </message>
    <message>
        <source>Loading error</source>
        <translation>Chyba načítání</translation>
    </message>
    <message>
        <source>Error during memory allocation</source>
        <translation>Chyba při přidělování paměti</translation>
    </message>
    <message>
        <source>study.iso</source>
        <translation>studie.iso</translation>
    </message>
    <message>
        <source>Pick CD container directory</source>
        <translation>Vyberte složku kontejneru CD</translation>
    </message>
    <message>
        <source>ISO files (*.iso)</source>
        <translation>Soubory ISO (*.iso)</translation>
    </message>
    <message>
        <source>Saving study</source>
        <translation>Ukládání studie</translation>
    </message>
    <message>
        <source>Saving error</source>
        <translation>Chyba ukládání</translation>
    </message>
    <message>
        <source>Error during saving study file</source>
        <translation>Chyba při ukládání souboru studie</translation>
    </message>
    <message>
        <source>Memory error</source>
        <translation>Chyba paměti</translation>
    </message>
    <message>
        <source>Creating ISO file</source>
        <translation>Vytváření souboru ISO</translation>
    </message>
    <message>
        <source>ISO file error</source>
        <translation>Chyba souboru ISO</translation>
    </message>
    <message>
        <source>Final position</source>
        <translation>Konečná poloha</translation>
    </message>
    <message>
        <source>Begin position</source>
        <translation>Počáteční poloha</translation>
    </message>
    <message>
        <source>Loading model file</source>
        <translation>Načítání souboru modelu</translation>
    </message>
    <message>
        <source> : </source>
        <translation> : </translation>
    </message>
    <message>
        <source>Producer</source>
        <translation>Výrobce</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Čára</translation>
    </message>
    <message>
        <source>Implant</source>
        <translation>Implantát</translation>
    </message>
    <message>
        <source>Implant diameter</source>
        <translation>Průměr implantátu</translation>
    </message>
    <message>
        <source>Implant height</source>
        <translation>Výška implantátu</translation>
    </message>
    <message>
        <source>Tool diameter</source>
        <translation>Průměr nástroje</translation>
    </message>
    <message>
        <source>Height to stopper</source>
        <translation>Výška k dorazu</translation>
    </message>
    <message>
        <source>Drill guide report</source>
        <translation>Zpráva vrtací šablony</translation>
    </message>
    <message>
        <source>This document is derived from a patient case created in the %1 software and based on information entered by a user of said software. The user of the %1 software is solely responsible for the patient case, and the correctness, completeness and adequacy of all information entered. This document does not constitute advice by the %1 and/or by its affiliates and partners in any specific or general case and does not replace the diagnosis of an appropriately qualified dental specialist. %1 and its affiliates &amp; partners therefore explicitly exclude any liability for direct, consequential, incidental, indirect, punitive or other damages, resulting from or in connection with this document, or any errors or incompleteness in the information entered into the %1 software.</source>
        <translation>Tento dokument pochází z případu pacienta vytvořeného v programu %1 a vychází z informací zadaných uživatelem tohoto programu. Uživatel programu %1 nese výhradní odpovědnost za případ pacienta a za správnost, úplnost a přiměřenost všech zadaných informací. Tento dokument nepředstavuje radu společnosti %1 ani jejích přidružených společností a partnerů v žádném konkrétním ani obecném případě a nenahrazuje diagnózu řádně kvalifikovaného zubního specialisty. %1 a její přidružené společnosti a partneři proto výslovně vylučují jakoukoli odpovědnost za přímé, následné, náhodné, nepřímé, represivní či jiné škody vyplývající z tohoto dokumentu nebo s ním související, ani za jakékoli chyby či neúplnost informací zadaných do programu %1.</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>Jméno klienta</translation>
    </message>
    <message>
        <source>Creation date</source>
        <translation>Datum vytvoření</translation>
    </message>
    <message>
        <source>Client reference</source>
        <translation>Reference klienta</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Strana</translation>
    </message>
    <message>
        <source>creators of</source>
        <translation>tvůrci</translation>
    </message>
    <message>
        <source>DRILLING PROTOCOL</source>
        <translation>PROTOKOL VRTÁNÍ</translation>
    </message>
    <message>
        <source>General overview of case</source>
        <translation>Celkový přehled případu</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportovat</translation>
    </message>
    <message>
        <source>STL (*.stl)</source>
        <translation>STL (*.stl)</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>Chyba exportu</translation>
    </message>
    <message>
        <source>Error during exporting model</source>
        <translation>Chyba při exportu modelu</translation>
    </message>
    <message>
        <source>Save XML as</source>
        <translation>Uložit XML jako</translation>
    </message>
    <message>
        <source>XML files (*.xml)</source>
        <translation>Soubory XML (*.xml)</translation>
    </message>
    <message>
        <source>Error during saving XML file</source>
        <translation>Chyba při ukládání souboru XML</translation>
    </message>
    <message>
        <source>Error during exporting objects</source>
        <translation>Chyba při exportu objektů</translation>
    </message>
    <message>
        <source>Export picture</source>
        <translation>Exportovat obrázek</translation>
    </message>
    <message>
        <source>Cephalometry file (*.xml)</source>
        <translation>Soubor kefalometrie (*.xml)</translation>
    </message>
    <message>
        <source>Error during exporting cephalometry</source>
        <translation>Chyba při exportu kefalometrie</translation>
    </message>
    <message>
        <source>Remove?</source>
        <translation>Odstranit?</translation>
    </message>
    <message>
        <source>Do you want remove this cephalometry? This action can not be undone!</source>
        <translation>Chcete odstranit tuto kefalometrii? Tuto akci nelze vrátit!</translation>
    </message>
    <message>
        <source>Remove error</source>
        <translation>Chyba odstranění</translation>
    </message>
    <message>
        <source>Error during removing cephalometry</source>
        <translation>Chyba při odstraňování kefalometrie</translation>
    </message>
    <message>
        <source>the folder does not let the file go (no permission)</source>
        <translation>složka nedovoluje soubor odebrat (chybí oprávnění)</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>soubor neexistuje</translation>
    </message>
    <message>
        <source>Export attachements</source>
        <translation>Exportovat attachmenty</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Import DICOM files</source>
        <translation>Importovat soubory DICOM</translation>
    </message>
    <message>
        <source>Import XRay file</source>
        <translation>Importovat RTG soubor</translation>
    </message>
    <message>
        <source>DICOM Files (*)</source>
        <translation>Soubory DICOM (*)</translation>
    </message>
    <message>
        <source>it holds no DICOM data set</source>
        <translation>neobsahuje žádnou datovou sadu DICOM</translation>
    </message>
    <message>
        <source>Selected file is not valid DICOM file</source>
        <translation>Vybraný soubor není platný soubor DICOM</translation>
    </message>
    <message>
        <source>Patient: %1 %2
</source>
        <translation>Pacient: %1 %2
</translation>
    </message>
    <message>
        <source>Do you want to import all files from directory ?</source>
        <translation>Chcete importovat všechny soubory ze složky?</translation>
    </message>
    <message>
        <source>Found %1 DICOM files</source>
        <translation>Nalezeno souborů DICOM: %1</translation>
    </message>
    <message>
        <source>Loading DICOMs</source>
        <translation>Načítání DICOM</translation>
    </message>
    <message>
        <source>Error during loading DICOM file(s)</source>
        <translation>Chyba při načítání souborů DICOM</translation>
    </message>
    <message>
        <source>Loading warning</source>
        <translation>Upozornění při načítání</translation>
    </message>
    <message>
        <source>Image files (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</source>
        <translation>Soubory obrázků (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</translation>
    </message>
    <message>
        <source>Can not open selected image file</source>
        <translation>Vybraný soubor obrázku nelze otevřít</translation>
    </message>
    <message>
        <source>Pick cefalometry file</source>
        <translation>Vyberte soubor kefalometrie</translation>
    </message>
    <message>
        <source>Cefalometry files (*.xml)</source>
        <translation>Soubory kefalometrie (*.xml)</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Kefalometrie</translation>
    </message>
    <message>
        <source>Cephalometry with that name already exist. Do you want to continue?</source>
        <translation>Kefalometrie s tímto názvem již existuje. Chcete pokračovat?</translation>
    </message>
    <message>
        <source>Import error</source>
        <translation>Chyba importu</translation>
    </message>
    <message>
        <source>Error during importing cephalometry</source>
        <translation>Chyba při importu kefalometrie</translation>
    </message>
    <message>
        <source>Mail to the laboratory</source>
        <translation>E-mail do laboratoře</translation>
    </message>
    <message>
        <source>The mail to the laboratory was not sent: the mail account is not set up.</source>
        <translation>E-mail do laboratoře nebyl odeslán: poštovní účet není nastaven.</translation>
    </message>
    <message>
        <source>The mail to the laboratory was not sent: %1</source>
        <translation>E-mail do laboratoře nebyl odeslán: %1</translation>
    </message>
    <message>
        <source>Mesio-distal teeth widths:</source>
        <translation>Meziodistální šířky zubů:</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Zub %1</translation>
    </message>
    <message>
        <source>Mesio-distal teeth heights:</source>
        <translation>Meziodistální výšky zubů:</translation>
    </message>
    <message>
        <source>Model measurements</source>
        <translation>Měření modelu</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Obrázky</translation>
    </message>
    <message>
        <source>Objects 3D</source>
        <translation>3D objekty</translation>
    </message>
    <message>
        <source>Vectors</source>
        <translation>Vektory</translation>
    </message>
    <message>
        <source>Auto setup</source>
        <translation>Automatický setup</translation>
    </message>
    <message>
        <source>Articulator</source>
        <translation>Artikulátor</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analýza</translation>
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
        <translation>Segmentace zubů</translation>
    </message>
    <message>
        <source>Aligners</source>
        <translation>Alignery</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Poznámky</translation>
    </message>
    <message>
        <source>Arches</source>
        <translation>Oblouky</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Měření</translation>
    </message>
    <message>
        <source>Clinical card</source>
        <translation>Klinická karta</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>Pohovor</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Vodítko</translation>
    </message>
    <message>
        <source>Surgery</source>
        <translation>Chirurgie</translation>
    </message>
    <message>
        <source>Wafer</source>
        <translation>Chirurgická dlaha</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Soubor</translation>
    </message>
    <message>
        <source>Print model 1:1</source>
        <translation>Tisknout model 1:1</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Úp&amp;ravy</translation>
    </message>
    <message>
        <source>M&amp;ovement</source>
        <translation>&amp;Pohyb</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Zobrazit</translation>
    </message>
    <message>
        <source>Current view</source>
        <translation>Aktuální pohled</translation>
    </message>
    <message>
        <source>&amp;Planes</source>
        <translation>Rov&amp;iny</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Řez</translation>
    </message>
    <message>
        <source>Mea&amp;surements</source>
        <translation>Mě&amp;ření</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Nástroje</translation>
    </message>
    <message>
        <source>&amp;Skin</source>
        <translation>Vz&amp;hled</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Okno</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>Panely nástrojů</translation>
    </message>
    <message>
        <source>&amp;Manage models</source>
        <translation>Spr&amp;avovat modely</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Nápo&amp;věda</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Pohledy</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modely</translation>
    </message>
    <message>
        <source>Object 3D</source>
        <translation>3D objekt</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Měření</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Setup</translation>
    </message>
    <message>
        <source>Cefalometry</source>
        <translation>Kefalometrie</translation>
    </message>
    <message>
        <source>RUS</source>
        <translation>RUS</translation>
    </message>
    <message>
        <source>Implants</source>
        <translation>Implantáty</translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation>Karty</translation>
    </message>
    <message>
        <source>Open model file</source>
        <translation>Otevřít soubor modelu</translation>
    </message>
    <message>
        <source>Model files (*.stl; *.ply)</source>
        <translation>Soubory modelů (*.stl; *.ply)</translation>
    </message>
    <message>
        <source>Object replace</source>
        <translation>Nahrazení objektu</translation>
    </message>
    <message>
        <source>Select object</source>
        <translation>Vyberte objekt</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Import failed</source>
        <translation>Import selhal</translation>
    </message>
    <message>
        <source>Model files (*.stl)</source>
        <translation>Soubory modelů (*.stl)</translation>
    </message>
    <message>
        <source>No objects found</source>
        <translation>Nebyly nalezeny žádné objekty</translation>
    </message>
    <message>
        <source>Attachment import</source>
        <translation>Import attachmentu</translation>
    </message>
    <message>
        <source>Select parent tooth</source>
        <translation>Vyberte nadřazený zub</translation>
    </message>
    <message>
        <source>Merging upper teeth</source>
        <translation>Slučování horních zubů</translation>
    </message>
    <message>
        <source>Merging lower teeth</source>
        <translation>Slučování dolních zubů</translation>
    </message>
    <message>
        <source>Model files (*.qvr)</source>
        <translation>Soubory modelů (*.qvr)</translation>
    </message>
    <message>
        <source>Error during loading model file</source>
        <translation>Chyba při načítání souboru modelu</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Chyba!</translation>
    </message>
    <message>
        <source>You can not add more models to this case</source>
        <translation>Do tohoto případu nelze přidat další modely</translation>
    </message>
    <message>
        <source>Load model file</source>
        <translation>Načíst soubor modelu</translation>
    </message>
    <message>
        <source>Model files (*.vexa;*.qvr)</source>
        <translation>Soubory modelů (*.vexa;*.qvr)</translation>
    </message>
    <message>
        <source>Loading study file</source>
        <translation>Načítání souboru studie</translation>
    </message>
    <message>
        <source>Error during loading study file</source>
        <translation>Chyba při načítání souboru studie</translation>
    </message>
    <message>
        <source>Open articulator file</source>
        <translation>Otevřít soubor artikulátoru</translation>
    </message>
    <message>
        <source>Articulator files (*.txt)</source>
        <translation>Soubory artikulátoru (*.txt)</translation>
    </message>
    <message>
        <source>Loading articulator file</source>
        <translation>Načítání souboru artikulátoru</translation>
    </message>
    <message>
        <source>Error during loading articulator file</source>
        <translation>Chyba při načítání souboru artikulátoru</translation>
    </message>
    <message>
        <source>Import STL file</source>
        <translation>Importovat soubor STL</translation>
    </message>
    <message>
        <source>Import maxilla STL file</source>
        <translation>Importovat soubor STL horní čelisti</translation>
    </message>
    <message>
        <source>Import mandible STL file</source>
        <translation>Importovat soubor STL dolní čelisti</translation>
    </message>
    <message>
        <source>Error during importing STL file</source>
        <translation>Chyba při importu souboru STL</translation>
    </message>
    <message>
        <source>The model has an upper jaw already. Replace it?</source>
        <translation>Model již má horní čelist. Nahradit ji?</translation>
    </message>
    <message>
        <source>The model has a lower jaw already. Replace it?</source>
        <translation>Model již má dolní čelist. Nahradit ji?</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importovat</translation>
    </message>
    <message>
        <source>no model is open to take it</source>
        <translation>není otevřen žádný model, který by jej přijal</translation>
    </message>
    <message>
        <source>Importing STL file</source>
        <translation>Import souboru STL</translation>
    </message>
    <message>
        <source>the file holds no object with faces</source>
        <translation>soubor neobsahuje žádný objekt s plochami</translation>
    </message>
    <message>
        <source>Accepting model</source>
        <translation>Přijetí modelu</translation>
    </message>
    <message>
        <source>Accepting this model will result in placing order for alingers.
For mode information contact Halvec&apos;s office.
Are you sure you want to place order?</source>
        <translation>Přijetí tohoto modelu znamená objednávku alignerů.
Pro více informací kontaktujte kancelář Halvec.
Opravdu chcete objednávku odeslat?</translation>
    </message>
    <message>
        <source>The model has no laboratory number.</source>
        <translation>Model nemá laboratorní číslo.</translation>
    </message>
    <message>
        <source>Saving model file</source>
        <translation>Ukládání souboru modelu</translation>
    </message>
    <message>
        <source>Error during saving model file(s)</source>
        <translation>Chyba při ukládání souborů modelu</translation>
    </message>
    <message>
        <source>Uploading study file</source>
        <translation>Nahrávání souboru studie</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Nahrát</translation>
    </message>
    <message>
        <source>Order placed successfully.</source>
        <translation>Objednávka byla úspěšně odeslána.</translation>
    </message>
    <message>
        <source>Model 1:1</source>
        <translation>Model 1:1</translation>
    </message>
    <message>
        <source>Model occlusion</source>
        <translation>Okluze modelu</translation>
    </message>
    <message>
        <source>view</source>
        <translation>pohled</translation>
    </message>
    <message>
        <source>Instructions for use</source>
        <translation>Návod k použití</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Soubor nenalezen: %1</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Otázka</translation>
    </message>
    <message>
        <source>PATIENT</source>
        <translation>PACIENT</translation>
    </message>
    <message>
        <source>CASE</source>
        <translation>PŘÍPAD</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Save PDF as</source>
        <translation>Uložit PDF jako</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Soubory PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The PDF file %1 cannot be written.</source>
        <translation>Soubor PDF %1 nelze zapsat.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>The picture folder %1 cannot be made; the PDF is written without its pictures.</source>
        <translation>Složku obrázků %1 nelze vytvořit; PDF bude zapsáno bez obrázků.</translation>
    </message>
    <message>
        <source>Model files (*.vexa *.qvs *.qvr)</source>
        <translation>Soubory modelů (*.vexa *.qvs *.qvr)</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation>soubor nelze přečíst</translation>
    </message>
    <message>
        <source>Load study file</source>
        <translation>Načíst soubor studie</translation>
    </message>
    <message>
        <source>Study files (*.qvs)</source>
        <translation>Soubory studií (*.qvs)</translation>
    </message>
    <message>
        <source>Calculating stripping</source>
        <translation>Výpočet strippingu</translation>
    </message>
    <message>
        <source>Cutting objects...</source>
        <translation>Řezání objektů...</translation>
    </message>
    <message>
        <source>Modified model file</source>
        <translation>Změněný soubor modelu</translation>
    </message>
    <message>
        <source>Do you want to save model file ?</source>
        <translation>Chcete uložit soubor modelu?</translation>
    </message>
    <message>
        <source>New model</source>
        <translation>Nový model</translation>
    </message>
    <message>
        <source>Study saving</source>
        <translation>Ukládání studie</translation>
    </message>
    <message>
        <source>This file will be saved on your local machine. It will not change on Halvec&apos;s server.</source>
        <translation>Tento soubor bude uložen ve vašem počítači. Na serveru Halvec se nezmění.</translation>
    </message>
    <message>
        <source>Save model file as</source>
        <translation>Uložit soubor modelu jako</translation>
    </message>
    <message>
        <source>Model file (*.vexa)</source>
        <translation>Soubor modelu (*.vexa)</translation>
    </message>
    <message>
        <source>Error during saving model file</source>
        <translation>Chyba při ukládání souboru modelu</translation>
    </message>
    <message>
        <source>Surgical guide report</source>
        <translation>Zpráva chirurgické šablony</translation>
    </message>
    <message>
        <source> - </source>
        <translation> - </translation>
    </message>
    <message>
        <source>Patient name: </source>
        <translation>Jméno pacienta: </translation>
    </message>
    <message>
        <source>Journal number: </source>
        <translation>Číslo karty: </translation>
    </message>
    <message>
        <source>%1: automatic segmentation is not possible.
Try manually define teeth contours.</source>
        <translation>%1: automatická segmentace není možná.
Zkuste obrysy zubů určit ručně.</translation>
    </message>
    <message>
        <source>%1: teeth segmentation is finished!</source>
        <translation>%1: segmentace zubů je dokončena!</translation>
    </message>
    <message>
        <source>Preparing semi-pro models...</source>
        <translation>Příprava modelů semi-pro...</translation>
    </message>
    <message>
        <source>Teeth segmentation batch</source>
        <translation>Dávková segmentace zubů</translation>
    </message>
    <message>
        <source>No result was made of these model files:
%1</source>
        <translation>Z těchto souborů modelů nevznikl žádný výsledek:
%1</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>Model upload was successful.</source>
        <translation>Model byl úspěšně nahrán.</translation>
    </message>
    <message>
        <source>Uploding study file</source>
        <translation>Nahrávání souboru studie</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>ID klienta</translation>
    </message>
    <message>
        <source>Enter CLIENT ID to which you want to upload this model: </source>
        <translation>Zadejte ID KLIENTA, ke kterému chcete tento model nahrát: </translation>
    </message>
    <message>
        <source>Upload this model to the account of client %1?</source>
        <translation>Nahrát tento model na účet klienta %1?</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtry</translation>
    </message>
    <message>
        <source>The help pages are not installed. They are expected at:
%1</source>
        <translation>Stránky nápovědy nejsou nainstalovány. Očekávají se zde:
%1</translation>
    </message>
    <message>
        <source>(positive values towards anterior)</source>
        <translation>(kladné hodnoty směrem dopředu)</translation>
    </message>
    <message>
        <source>(positive values towards coronal)</source>
        <translation>(kladné hodnoty směrem koronálně)</translation>
    </message>
    <message>
        <source>(positive values towards left)</source>
        <translation>(kladné hodnoty doleva)</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresa:</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Město:</translation>
    </message>
    <message>
        <source>Clinic ID:</source>
        <translation>ID kliniky:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Komentář:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Země:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Jméno:</translation>
    </message>
    <message>
        <source>Operator:</source>
        <translation>Operátor:</translation>
    </message>
    <message>
        <source>SSN:</source>
        <translation>Rodné číslo:</translation>
    </message>
    <message>
        <source>Sagittal (z) changes relative to the Frontal Plane</source>
        <translation>Sagitální (z) změny vůči frontální rovině</translation>
    </message>
    <message>
        <source>Sagittal (z) distances relative to the Frontal Plane</source>
        <translation>Sagitální (z) vzdálenosti vůči frontální rovině</translation>
    </message>
    <message>
        <source>Scan date:</source>
        <translation>Datum skenu:</translation>
    </message>
    <message>
        <source>Transverse (x) changes relative to the Mid-Sagittal Plane</source>
        <translation>Transverzální (x) změny vůči střední sagitální rovině</translation>
    </message>
    <message>
        <source>Transverse (x) distances relative to the Mid-Sagittal Plane</source>
        <translation>Transverzální (x) vzdálenosti vůči střední sagitální rovině</translation>
    </message>
    <message>
        <source>Vertical (y) changes relative to the Frankfort Horizontal Plane</source>
        <translation>Vertikální (y) změny vůči frankfurtské horizontále</translation>
    </message>
    <message>
        <source>Vertical (y) distances relative to the Frankfort Horizontal Plane</source>
        <translation>Vertikální (y) vzdálenosti vůči frankfurtské horizontále</translation>
    </message>
    <message>
        <source>The series was loaded with these remarks:</source>
        <translation>Série byla načtena s těmito poznámkami:</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AboutDialog</name>
    <message>
        <source>About</source>
        <translation>O aplikaci</translation>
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
        <translation>Objednáno</translation>
    </message>
    <message>
        <source>Realized</source>
        <translation>Realizováno</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>Archivováno</translation>
    </message>
    <message>
        <source>User Account</source>
        <translation>Uživatelský účet</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Přihlašovací jméno</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>Server unavailable</source>
        <translation>Server není dostupný</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Přihlásit se</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Zapamatovat si mě</translation>
    </message>
    <message>
        <source>Server available</source>
        <translation>Server je dostupný</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Server is unavailable</source>
        <translation>Server není dostupný</translation>
    </message>
    <message>
        <source>Log in failed!</source>
        <translation>Přihlášení selhalo!</translation>
    </message>
    <message>
        <source>Log in successful!</source>
        <translation>Přihlášení proběhlo úspěšně!</translation>
    </message>
    <message>
        <source>You are now logged in.</source>
        <translation>Nyní jste přihlášeni.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>3D Models</source>
        <translation>3D modely</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zobrazit</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Vše</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Stáhnout</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Odhlásit se</translation>
    </message>
    <message>
        <source>Order ID</source>
        <translation>ID objednávky</translation>
    </message>
    <message>
        <source>Patient&apos;s name</source>
        <translation>Jméno pacienta</translation>
    </message>
    <message>
        <source>Patient&apos;s number</source>
        <translation>Číslo pacienta</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Created at</source>
        <translation>Vytvořeno</translation>
    </message>
    <message>
        <source>The list of orders could not be loaded: %1</source>
        <translation>Seznam objednávek nelze načíst: %1</translation>
    </message>
    <message>
        <source>Selection error</source>
        <translation>Chyba výběru</translation>
    </message>
    <message>
        <source>Please select model to download</source>
        <translation>Vyberte model ke stažení</translation>
    </message>
    <message>
        <source>Save model as</source>
        <translation>Uložit model jako</translation>
    </message>
    <message>
        <source>Vexa Files</source>
        <translation>Soubory Vexa</translation>
    </message>
    <message>
        <source>Downloading model</source>
        <translation>Stahování modelu</translation>
    </message>
    <message>
        <source>Downlaod error</source>
        <translation>Chyba stahování</translation>
    </message>
    <message>
        <source>Model was not downloaded properly.</source>
        <translation>Model nebyl správně stažen.</translation>
    </message>
    <message>
        <source>Waiting for examination</source>
        <translation>Čeká na kontrolu</translation>
    </message>
    <message>
        <source>Under examination</source>
        <translation>Probíhá kontrola</translation>
    </message>
    <message>
        <source>Awaiting your verification</source>
        <translation>Čeká na vaše ověření</translation>
    </message>
    <message>
        <source>Aligners</source>
        <translation>Alignery</translation>
    </message>
    <message>
        <source>Model status</source>
        <translation>Stav modelu</translation>
    </message>
    <message>
        <source>Last modified</source>
        <translation>Poslední změna</translation>
    </message>
    <message>
        <source>Ready only model</source>
        <translation>Model jen pro čtení</translation>
    </message>
    <message>
        <source>This model will be downloaded in read only mode.</source>
        <translation>Tento model bude stažen v režimu jen pro čtení.</translation>
    </message>
    <message>
        <source>No temporary file can be made in %1: %2</source>
        <translation>V %1 nelze vytvořit dočasný soubor: %2</translation>
    </message>
    <message>
        <source>Please select model to accept</source>
        <translation>Vyberte model k přijetí</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>You can not accept alrady accepted orders. You need to upload this model again to start new order process or contact Halvec in order to regulate this order</source>
        <translation>Již přijaté objednávky nelze přijmout. Nahrajte tento model znovu a zahajte novou objednávku nebo kontaktujte Halvec ohledně této objednávky</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Objednávka</translation>
    </message>
    <message>
        <source>Accepting this model will result in starting order for aligners in Halvec. 
Are you sure you want to accept?</source>
        <translation>Přijetím tohoto modelu zahájíte objednávku alignerů u Halvec. 
Opravdu chcete přijmout?</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AdjustmentPictureWidget</name>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Jas</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gama</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AlignersPdfGenerator</name>
    <message>
        <source>TOOTH</source>
        <translation>ZUB</translation>
    </message>
    <message>
        <source>MAX DEVIATION</source>
        <translation>MAX. ODCHYLKA</translation>
    </message>
    <message>
        <source>ROTATION</source>
        <translation>ROTACE</translation>
    </message>
    <message>
        <source>INTR / EXTR</source>
        <translation>INTR. / EXTR.</translation>
    </message>
    <message>
        <source>No geometry sent to thread</source>
        <translation>Vláknu nebyla předána žádná geometrie</translation>
    </message>
    <message>
        <source>No aligner stages</source>
        <translation>Žádné fáze alignerů</translation>
    </message>
    <message>
        <source>The aligner report cannot be written to %1.</source>
        <translation>Zprávu alignerů nelze zapsat do %1.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AlignersTabWidget</name>
    <message>
        <source>Upper jaw</source>
        <translation>Horní čelist</translation>
    </message>
    <message>
        <source>Lower jaw</source>
        <translation>Dolní čelist</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Obě</translation>
    </message>
    <message>
        <source>Accepting aligners</source>
        <translation>Přijetí alignerů</translation>
    </message>
    <message>
        <source>Print treamtment progress</source>
        <translation>Tisknout průběh léčby</translation>
    </message>
    <message>
        <source>Stripping</source>
        <translation>Stripping</translation>
    </message>
    <message>
        <source>Final position</source>
        <translation>Konečná poloha</translation>
    </message>
    <message>
        <source>Initial position</source>
        <translation>Počáteční poloha</translation>
    </message>
    <message>
        <source>Calculate stripping</source>
        <translation>Vypočítat stripping</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Přijmout</translation>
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
        <translation>Nové uspořádání</translation>
    </message>
    <message>
        <source>Remove empty</source>
        <translation>Odstranit prázdné</translation>
    </message>
    <message>
        <source>Print PDF</source>
        <translation>Tisknout PDF</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Fáze</translation>
    </message>
    <message>
        <source>Upper</source>
        <translation>Horní</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Dolní</translation>
    </message>
    <message>
        <source>_diagram.pdf</source>
        <translation>_diagram.pdf</translation>
    </message>
    <message>
        <source>Save PDF file as</source>
        <translation>Uložit soubor PDF jako</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>Soubor PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Name and date</source>
        <translation>Jméno a datum</translation>
    </message>
    <message>
        <source>Case name:</source>
        <translation>Název případu:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Calculating aligners distances</source>
        <translation>Výpočet vzdáleností alignerů</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AlignersToothDistancesObject</name>
    <message>
        <source>No geometry loaded</source>
        <translation>Není načtena žádná geometrie</translation>
    </message>
    <message>
        <source>No aligners</source>
        <translation>Žádné alignery</translation>
    </message>
    <message>
        <source>No teeth</source>
        <translation>Žádné zuby</translation>
    </message>
    <message>
        <source>Calculating step</source>
        <translation>Výpočet fáze</translation>
    </message>
    <message>
        <source>Calculating </source>
        <translation>Výpočet </translation>
    </message>
    <message>
        <source> upper step </source>
        <translation> horní fáze </translation>
    </message>
    <message>
        <source> lower step </source>
        <translation> dolní fáze </translation>
    </message>
    <message>
        <source>Depth measurement failed</source>
        <translation>Měření hloubky selhalo</translation>
    </message>
    <message>
        <source>No setup</source>
        <translation>Žádný setup</translation>
    </message>
    <message>
        <source>Calculating stripping for </source>
        <translation>Výpočet strippingu pro </translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AnalisysTabWidget</name>
    <message>
        <source>Create juxtaposition</source>
        <translation>Vytvořit porovnání</translation>
    </message>
    <message>
        <source>To start analysing please select tooth on a analysis tab.</source>
        <translation>Pro zahájení analýzy vyberte zub na kartě analýzy.</translation>
    </message>
    <message>
        <source> [mm]</source>
        <translation> [mm]</translation>
    </message>
    <message>
        <source>P-C</source>
        <translation>P-Š</translation>
    </message>
    <message>
        <source>I</source>
        <translation>Ř</translation>
    </message>
    <message>
        <source>C-P</source>
        <translation>Š-P</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Celkem</translation>
    </message>
    <message>
        <source>Anterio ratio [%]</source>
        <translation>Přední poměr [%]</translation>
    </message>
    <message>
        <source>Maxilla space</source>
        <translation>Prostor horní čelisti</translation>
    </message>
    <message>
        <source>Teeth width</source>
        <translation>Šířka zubů</translation>
    </message>
    <message>
        <source>Maxilla leeway</source>
        <translation>Leeway horní čelisti</translation>
    </message>
    <message>
        <source>Mandible space</source>
        <translation>Prostor dolní čelisti</translation>
    </message>
    <message>
        <source>Mandible leeway</source>
        <translation>Leeway dolní čelisti</translation>
    </message>
    <message>
        <source>Build up (+) / Stripping (-)</source>
        <translation>Dostavba (+) / stripping (-)</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>Naměřeno</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Očekáváno</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Odchylka</translation>
    </message>
    <message>
        <source>Upper incisors sum</source>
        <translation>Součet horních řezáků</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Horní čelist</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Dolní čelist</translation>
    </message>
    <message>
        <source>Anterior width</source>
        <translation>Přední šířka</translation>
    </message>
    <message>
        <source>Posterior width</source>
        <translation>Zadní šířka</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Pravá strana</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Levá strana</translation>
    </message>
    <message>
        <source>Lower incisors sum</source>
        <translation>Součet dolních řezáků</translation>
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
        <translation>Částečný index</translation>
    </message>
    <message>
        <source>Exp. index</source>
        <translation>Oček. index</translation>
    </message>
    <message>
        <source>Exp. mandible</source>
        <translation>Oček. dolní čelist</translation>
    </message>
    <message>
        <source>Exp. maxilla</source>
        <translation>Oček. horní čelist</translation>
    </message>
    <message>
        <source>Entire index</source>
        <translation>Celkový index</translation>
    </message>
    <message>
        <source>Partial analysis:</source>
        <translation>Částečná analýza:</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too small&lt;/b&gt; relative to the width of the teeth on the lower jaw of</source>
        <translation>Součet &lt;b&gt;horní čelisti je příliš malý&lt;/b&gt; vzhledem k šířce zubů dolní čelisti o</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too big&lt;/b&gt; relative to the width of the teeth on the lower jaw of</source>
        <translation>Součet &lt;b&gt;horní čelisti je příliš velký&lt;/b&gt; vzhledem k šířce zubů dolní čelisti o</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too small&lt;/b&gt; relative to the width of the teeth on the upper jaw of</source>
        <translation>Součet &lt;b&gt;dolní čelisti je příliš malý&lt;/b&gt; vzhledem k šířce zubů horní čelisti o</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too big&lt;/b&gt; relative to the width of the teeth on the upper jaw of</source>
        <translation>Součet &lt;b&gt;dolní čelisti je příliš velký&lt;/b&gt; vzhledem k šířce zubů horní čelisti o</translation>
    </message>
    <message>
        <source>Entire analysis:</source>
        <translation>Celková analýza:</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too small&lt;/b&gt; relative to the total width of the teeth on the lower jaw of</source>
        <translation>Součet &lt;b&gt;horní čelisti je příliš malý&lt;/b&gt; vzhledem k celkové šířce zubů dolní čelisti o</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too big&lt;/b&gt; relative to the total width of the teeth on the lower jaw of</source>
        <translation>Součet &lt;b&gt;horní čelisti je příliš velký&lt;/b&gt; vzhledem k celkové šířce zubů dolní čelisti o</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too small&lt;/b&gt; relative to the total width of the teeth on the upper jaw of</source>
        <translation>Součet &lt;b&gt;dolní čelisti je příliš malý&lt;/b&gt; vzhledem k celkové šířce zubů horní čelisti o</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too big&lt;/b&gt; relative to the total width of the teeth on the upper jaw of</source>
        <translation>Součet &lt;b&gt;dolní čelisti je příliš velký&lt;/b&gt; vzhledem k celkové šířce zubů horní čelisti o</translation>
    </message>
    <message>
        <source>Segment S1 (15-16)</source>
        <translation>Segment S1 (15-16)</translation>
    </message>
    <message>
        <source>Segment S2 (13-14)</source>
        <translation>Segment S2 (13-14)</translation>
    </message>
    <message>
        <source>Segment S3 (11-12)</source>
        <translation>Segment S3 (11-12)</translation>
    </message>
    <message>
        <source>Segment S4 (21-22)</source>
        <translation>Segment S4 (21-22)</translation>
    </message>
    <message>
        <source>Segment S5 (23-24)</source>
        <translation>Segment S5 (23-24)</translation>
    </message>
    <message>
        <source>Segment S6 (25-26)</source>
        <translation>Segment S6 (25-26)</translation>
    </message>
    <message>
        <source>Segment S6 (35-36)</source>
        <translation>Segment S6 (35-36)</translation>
    </message>
    <message>
        <source>Segment S5 (33-34)</source>
        <translation>Segment S5 (33-34)</translation>
    </message>
    <message>
        <source>Segment S4 (31-32)</source>
        <translation>Segment S4 (31-32)</translation>
    </message>
    <message>
        <source>Segment S3 (41-42)</source>
        <translation>Segment S3 (41-42)</translation>
    </message>
    <message>
        <source>Segment S2 (43-44)</source>
        <translation>Segment S2 (43-44)</translation>
    </message>
    <message>
        <source>Segment S1 (45-46)</source>
        <translation>Segment S1 (45-46)</translation>
    </message>
    <message>
        <source>Segment 13-14-15</source>
        <translation>Segment 13-14-15</translation>
    </message>
    <message>
        <source>Segment 23-24-25</source>
        <translation>Segment 23-24-25</translation>
    </message>
    <message>
        <source>Segment 33-34-35</source>
        <translation>Segment 33-34-35</translation>
    </message>
    <message>
        <source>Segment 43-44-45</source>
        <translation>Segment 43-44-45</translation>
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
        <translation>Lu (dolní čelist)</translation>
    </message>
    <message>
        <source>Lu (maxilla)</source>
        <translation>Lu (horní čelist)</translation>
    </message>
    <message>
        <source>TPW</source>
        <translation>TPW</translation>
    </message>
    <message>
        <source>16-26 Central Fissure</source>
        <translation>16-26 centrální fisura</translation>
    </message>
    <message>
        <source>16 - 26 Mesio Palatal Cusp</source>
        <translation>16 - 26 meziopalatinální hrbolek</translation>
    </message>
    <message>
        <source>Angle One Six - Two Three</source>
        <translation>Úhel 16 - 23</translation>
    </message>
    <message>
        <source>Angle Two Six - One Three</source>
        <translation>Úhel 26 - 13</translation>
    </message>
    <message>
        <source>36-46 DB Cusp</source>
        <translation>36-46 distobukální hrbolek</translation>
    </message>
    <message>
        <source>36 - 46 Buccal Crista</source>
        <translation>36 - 46 bukální hřeben</translation>
    </message>
    <message>
        <source>Segment 15-16</source>
        <translation>Segment 15-16</translation>
    </message>
    <message>
        <source>Segment 14-15</source>
        <translation>Segment 14-15</translation>
    </message>
    <message>
        <source>Segment 13-14</source>
        <translation>Segment 13-14</translation>
    </message>
    <message>
        <source>Segment 12-13</source>
        <translation>Segment 12-13</translation>
    </message>
    <message>
        <source>Segment 11-12</source>
        <translation>Segment 11-12</translation>
    </message>
    <message>
        <source>Segment 21-11</source>
        <translation>Segment 21-11</translation>
    </message>
    <message>
        <source>Segment 21-22</source>
        <translation>Segment 21-22</translation>
    </message>
    <message>
        <source>Segment 22-23</source>
        <translation>Segment 22-23</translation>
    </message>
    <message>
        <source>Segment 23-24</source>
        <translation>Segment 23-24</translation>
    </message>
    <message>
        <source>Segment 24-25</source>
        <translation>Segment 24-25</translation>
    </message>
    <message>
        <source>Segment 25-26</source>
        <translation>Segment 25-26</translation>
    </message>
    <message>
        <source>Segment 35-36</source>
        <translation>Segment 35-36</translation>
    </message>
    <message>
        <source>Segment 34-35</source>
        <translation>Segment 34-35</translation>
    </message>
    <message>
        <source>Segment 33-34</source>
        <translation>Segment 33-34</translation>
    </message>
    <message>
        <source>Segment 32-33</source>
        <translation>Segment 32-33</translation>
    </message>
    <message>
        <source>Segment 31-32</source>
        <translation>Segment 31-32</translation>
    </message>
    <message>
        <source>Segment 41-31</source>
        <translation>Segment 41-31</translation>
    </message>
    <message>
        <source>Segment 41-42</source>
        <translation>Segment 41-42</translation>
    </message>
    <message>
        <source>Segment 42-43</source>
        <translation>Segment 42-43</translation>
    </message>
    <message>
        <source>Segment 43-44</source>
        <translation>Segment 43-44</translation>
    </message>
    <message>
        <source>Segment 44-45</source>
        <translation>Segment 44-45</translation>
    </message>
    <message>
        <source>Segment 45-46</source>
        <translation>Segment 45-46</translation>
    </message>
    <message>
        <source>current measurement</source>
        <translation>aktuální měření</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Zub %1</translation>
    </message>
    <message>
        <source>the file cannot be written</source>
        <translation>soubor nelze zapsat</translation>
    </message>
    <message>
        <source>Save analyse PDF as</source>
        <translation>Uložit PDF analýzy jako</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Soubory PDF (*.pdf)</translation>
    </message>
    <message>
        <source>the file cannot be replaced</source>
        <translation>soubor nelze nahradit</translation>
    </message>
    <message>
        <source>Saving error</source>
        <translation>Chyba ukládání</translation>
    </message>
    <message>
        <source>The report %1 was not written: %2.</source>
        <translation>Zpráva %1 nebyla zapsána: %2.</translation>
    </message>
    <message>
        <source>Maxilla discrepancy</source>
        <translation>Nepoměr horní čelisti</translation>
    </message>
    <message>
        <source>Mandible discrepancy</source>
        <translation>Nepoměr dolní čelisti</translation>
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
        <translation>Součet</translation>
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
        <translation>Nepoměr oblouku</translation>
    </message>
    <message>
        <source>[deg]</source>
        <translation>[st.]</translation>
    </message>
    <message>
        <source>Transpalatinal width</source>
        <translation>Transpalatinální šířka</translation>
    </message>
    <message>
        <source>Transverse Discrepancy</source>
        <translation>Transverzální nepoměr</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Rozdíl</translation>
    </message>
    <message>
        <source>One Six rotation against Two Three</source>
        <translation>Rotace 16 vůči 23</translation>
    </message>
    <message>
        <source>Two Six rotation against One Three</source>
        <translation>Rotace 26 vůči 13</translation>
    </message>
    <message>
        <source>Segment (15-16)</source>
        <translation>Segment (15-16)</translation>
    </message>
    <message>
        <source>Segment (14-15)</source>
        <translation>Segment (14-15)</translation>
    </message>
    <message>
        <source>Segment (13-14)</source>
        <translation>Segment (13-14)</translation>
    </message>
    <message>
        <source>Segment (12-13)</source>
        <translation>Segment (12-13)</translation>
    </message>
    <message>
        <source>Segment (11-12)</source>
        <translation>Segment (11-12)</translation>
    </message>
    <message>
        <source>Segment (21-11)</source>
        <translation>Segment (21-11)</translation>
    </message>
    <message>
        <source>Segment (21-22)</source>
        <translation>Segment (21-22)</translation>
    </message>
    <message>
        <source>Segment (22-23)</source>
        <translation>Segment (22-23)</translation>
    </message>
    <message>
        <source>Segment (23-24)</source>
        <translation>Segment (23-24)</translation>
    </message>
    <message>
        <source>Segment (24-25)</source>
        <translation>Segment (24-25)</translation>
    </message>
    <message>
        <source>Segment (25-26)</source>
        <translation>Segment (25-26)</translation>
    </message>
    <message>
        <source>Segment (43-44)</source>
        <translation>Segment (43-44)</translation>
    </message>
    <message>
        <source>Segment (44-45)</source>
        <translation>Segment (44-45)</translation>
    </message>
    <message>
        <source>Segment (45-46)</source>
        <translation>Segment (45-46)</translation>
    </message>
    <message>
        <source>Segment (32-33)</source>
        <translation>Segment (32-33)</translation>
    </message>
    <message>
        <source>Segment (31-32)</source>
        <translation>Segment (31-32)</translation>
    </message>
    <message>
        <source>Segment (41-31)</source>
        <translation>Segment (41-31)</translation>
    </message>
    <message>
        <source>Segment (41-42)</source>
        <translation>Segment (41-42)</translation>
    </message>
    <message>
        <source>Segment (42-43)</source>
        <translation>Segment (42-43)</translation>
    </message>
    <message>
        <source>Segment (35-36)</source>
        <translation>Segment (35-36)</translation>
    </message>
    <message>
        <source>Segment (34-35)</source>
        <translation>Segment (34-35)</translation>
    </message>
    <message>
        <source>Segment (33-34)</source>
        <translation>Segment (33-34)</translation>
    </message>
    <message>
        <source>Upper right segment</source>
        <translation>Horní pravý segment</translation>
    </message>
    <message>
        <source>Upper anterior segment</source>
        <translation>Horní přední segment</translation>
    </message>
    <message>
        <source>Upper left segment</source>
        <translation>Horní levý segment</translation>
    </message>
    <message>
        <source>Lower right segment</source>
        <translation>Dolní pravý segment</translation>
    </message>
    <message>
        <source>Lower anterior segment</source>
        <translation>Dolní přední segment</translation>
    </message>
    <message>
        <source>Lower left segment</source>
        <translation>Dolní levý segment</translation>
    </message>
    <message>
        <source>Right buccal occlusion</source>
        <translation>Pravá bukální okluze</translation>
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
        <translation>Střední čára</translation>
    </message>
    <message>
        <source>Left buccal occlusion</source>
        <translation>Levá bukální okluze</translation>
    </message>
    <message>
        <source>angle</source>
        <translation>úhel</translation>
    </message>
    <message>
        <source> [°]</source>
        <translation> [°]</translation>
    </message>
    <message>
        <source>New axis</source>
        <translation>Nová osa</translation>
    </message>
    <message>
        <source>Axis from grid</source>
        <translation>Osa z mřížky</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Zobrazit vše</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Volná</translation>
    </message>
    <message>
        <source>From analysis</source>
        <translation>Z analýzy</translation>
    </message>
    <message>
        <source>Measured index [%]</source>
        <translation>Naměřený index [%]</translation>
    </message>
    <message>
        <source>Expected index [%]</source>
        <translation>Očekávaný index [%]</translation>
    </message>
    <message>
        <source>Excess (+)</source>
        <translation>Přebytek (+)</translation>
    </message>
    <message>
        <source>Lack (-)</source>
        <translation>Nedostatek (-)</translation>
    </message>
    <message>
        <source>BOLTON</source>
        <translation>BOLTON</translation>
    </message>
    <message>
        <source>Partial exp. index</source>
        <translation>Oček. dílčí index</translation>
    </message>
    <message>
        <source>Partial deviation</source>
        <translation>Dílčí odchylka</translation>
    </message>
    <message>
        <source>Maxilla index</source>
        <translation>Index horní čelisti</translation>
    </message>
    <message>
        <source>Maxilla exp. index</source>
        <translation>Oček. index horní čelisti</translation>
    </message>
    <message>
        <source>Maxilla deviation</source>
        <translation>Odchylka horní čelisti</translation>
    </message>
    <message>
        <source>Mandible index</source>
        <translation>Index dolní čelisti</translation>
    </message>
    <message>
        <source>Mandible exp. index</source>
        <translation>Oček. index dolní čelisti</translation>
    </message>
    <message>
        <source>Mandible deviation</source>
        <translation>Odchylka dolní čelisti</translation>
    </message>
    <message>
        <source>Entire exp. index</source>
        <translation>Oček. celkový index</translation>
    </message>
    <message>
        <source>Entire deviation</source>
        <translation>Celková odchylka</translation>
    </message>
    <message>
        <source>TONN</source>
        <translation>TONN</translation>
    </message>
    <message>
        <source>Measured index</source>
        <translation>Naměřený index</translation>
    </message>
    <message>
        <source>Expected index</source>
        <translation>Očekávaný index</translation>
    </message>
    <message>
        <source>Upper measured</source>
        <translation>Horní naměřeno</translation>
    </message>
    <message>
        <source>Upper expected</source>
        <translation>Horní očekáváno</translation>
    </message>
    <message>
        <source>Upper deviation</source>
        <translation>Horní odchylka</translation>
    </message>
    <message>
        <source>Lower measured</source>
        <translation>Dolní naměřeno</translation>
    </message>
    <message>
        <source>Lower expected</source>
        <translation>Dolní očekáváno</translation>
    </message>
    <message>
        <source>Lower deviation</source>
        <translation>Dolní odchylka</translation>
    </message>
    <message>
        <source>Anterio ratio</source>
        <translation>Přední poměr</translation>
    </message>
    <message>
        <source>Maxilla space PC</source>
        <translation>Místo v horní čelisti P-C</translation>
    </message>
    <message>
        <source>Maxilla space I</source>
        <translation>Místo v horní čelisti I</translation>
    </message>
    <message>
        <source>Maxilla space CP</source>
        <translation>Místo v horní čelisti C-P</translation>
    </message>
    <message>
        <source>Maxilla space Total</source>
        <translation>Místo v horní čelisti celkem</translation>
    </message>
    <message>
        <source>Maxilla teeth width PC</source>
        <translation>Šířka zubů horní čelisti P-C</translation>
    </message>
    <message>
        <source>Maxilla teeth width I</source>
        <translation>Šířka zubů horní čelisti I</translation>
    </message>
    <message>
        <source>Maxilla teeth width CP</source>
        <translation>Šířka zubů horní čelisti C-P</translation>
    </message>
    <message>
        <source>Maxilla teeth width Total</source>
        <translation>Šířka zubů horní čelisti celkem</translation>
    </message>
    <message>
        <source>Maxilla leeway PC</source>
        <translation>Leeway horní čelisti P-C</translation>
    </message>
    <message>
        <source>Maxilla leeway I</source>
        <translation>Leeway horní čelisti I</translation>
    </message>
    <message>
        <source>Maxilla leeway CP</source>
        <translation>Leeway horní čelisti C-P</translation>
    </message>
    <message>
        <source>Maxilla leeway Total</source>
        <translation>Leeway horní čelisti celkem</translation>
    </message>
    <message>
        <source>Build up / Striping</source>
        <translation>Dostavba / stripping</translation>
    </message>
    <message>
        <source>Mandible space PC</source>
        <translation>Místo v dolní čelisti P-C</translation>
    </message>
    <message>
        <source>Mandible space I</source>
        <translation>Místo v dolní čelisti I</translation>
    </message>
    <message>
        <source>Mandible space CP</source>
        <translation>Místo v dolní čelisti C-P</translation>
    </message>
    <message>
        <source>Mandible space Total</source>
        <translation>Místo v dolní čelisti celkem</translation>
    </message>
    <message>
        <source>Mandible teeth width PC</source>
        <translation>Šířka zubů dolní čelisti P-C</translation>
    </message>
    <message>
        <source>Mandible teeth width I</source>
        <translation>Šířka zubů dolní čelisti I</translation>
    </message>
    <message>
        <source>Mandible teeth width CP</source>
        <translation>Šířka zubů dolní čelisti C-P</translation>
    </message>
    <message>
        <source>Mandible teeth width Total</source>
        <translation>Šířka zubů dolní čelisti celkem</translation>
    </message>
    <message>
        <source>Mandible leeway PC</source>
        <translation>Leeway dolní čelisti P-C</translation>
    </message>
    <message>
        <source>Mandible leeway I</source>
        <translation>Leeway dolní čelisti I</translation>
    </message>
    <message>
        <source>Mandible leeway CP</source>
        <translation>Leeway dolní čelisti C-P</translation>
    </message>
    <message>
        <source>Mandible leeway Total</source>
        <translation>Leeway dolní čelisti celkem</translation>
    </message>
    <message>
        <source>ANTERIO</source>
        <translation>PŘEDNÍ</translation>
    </message>
    <message>
        <source>LUNDSTROM</source>
        <translation>LUNDSTRÖM</translation>
    </message>
    <message>
        <source>Maxilla S1</source>
        <translation>Horní čelist S1</translation>
    </message>
    <message>
        <source>Maxilla S2</source>
        <translation>Horní čelist S2</translation>
    </message>
    <message>
        <source>Maxilla S3</source>
        <translation>Horní čelist S3</translation>
    </message>
    <message>
        <source>Maxilla SUM 123</source>
        <translation>Horní čelist SOUČET 123</translation>
    </message>
    <message>
        <source>Maxilla S4</source>
        <translation>Horní čelist S4</translation>
    </message>
    <message>
        <source>Maxilla S5</source>
        <translation>Horní čelist S5</translation>
    </message>
    <message>
        <source>Maxilla S6</source>
        <translation>Horní čelist S6</translation>
    </message>
    <message>
        <source>Maxilla SUM 456</source>
        <translation>Horní čelist SOUČET 456</translation>
    </message>
    <message>
        <source>Mandible S1</source>
        <translation>Dolní čelist S1</translation>
    </message>
    <message>
        <source>Mandible S2</source>
        <translation>Dolní čelist S2</translation>
    </message>
    <message>
        <source>Mandible S3</source>
        <translation>Dolní čelist S3</translation>
    </message>
    <message>
        <source>Mandible SUM 123</source>
        <translation>Dolní čelist SOUČET 123</translation>
    </message>
    <message>
        <source>Mandible S4</source>
        <translation>Dolní čelist S4</translation>
    </message>
    <message>
        <source>Mandible S5</source>
        <translation>Dolní čelist S5</translation>
    </message>
    <message>
        <source>Mandible S6</source>
        <translation>Dolní čelist S6</translation>
    </message>
    <message>
        <source>Mandible SUM 456</source>
        <translation>Dolní čelist SOUČET 456</translation>
    </message>
    <message>
        <source>PONT</source>
        <translation>PONT</translation>
    </message>
    <message>
        <source>Maxilla ant. measured</source>
        <translation>Horní čelist vpředu naměřeno</translation>
    </message>
    <message>
        <source>Maxilla ant. expected</source>
        <translation>Horní čelist vpředu očekáváno</translation>
    </message>
    <message>
        <source>Maxilla ant. deviation</source>
        <translation>Horní čelist vpředu odchylka</translation>
    </message>
    <message>
        <source>Maxilla post. measured</source>
        <translation>Horní čelist vzadu naměřeno</translation>
    </message>
    <message>
        <source>Maxilla post. expected</source>
        <translation>Horní čelist vzadu očekáváno</translation>
    </message>
    <message>
        <source>Maxilla post. deviation</source>
        <translation>Horní čelist vzadu odchylka</translation>
    </message>
    <message>
        <source>Mandible ant. measured</source>
        <translation>Dolní čelist vpředu naměřeno</translation>
    </message>
    <message>
        <source>Mandible ant. expected</source>
        <translation>Dolní čelist vpředu očekáváno</translation>
    </message>
    <message>
        <source>Mandible ant. deviation</source>
        <translation>Dolní čelist vpředu odchylka</translation>
    </message>
    <message>
        <source>Mandible post. measured</source>
        <translation>Dolní čelist vzadu naměřeno</translation>
    </message>
    <message>
        <source>Mandible post. expected</source>
        <translation>Dolní čelist vzadu očekáváno</translation>
    </message>
    <message>
        <source>Mandible post. deviation</source>
        <translation>Dolní čelist vzadu odchylka</translation>
    </message>
    <message>
        <source>POPOVICH</source>
        <translation>POPOVICH</translation>
    </message>
    <message>
        <source>Lover incisors sum</source>
        <translation>Součet dolních řezáků</translation>
    </message>
    <message>
        <source>Maxilla right measured</source>
        <translation>Horní čelist vpravo naměřeno</translation>
    </message>
    <message>
        <source>Maxilla right expected</source>
        <translation>Horní čelist vpravo očekáváno</translation>
    </message>
    <message>
        <source>Maxilla right deviation</source>
        <translation>Horní čelist vpravo odchylka</translation>
    </message>
    <message>
        <source>Maxilla left measured</source>
        <translation>Horní čelist vlevo naměřeno</translation>
    </message>
    <message>
        <source>Maxilla left expected</source>
        <translation>Horní čelist vlevo očekáváno</translation>
    </message>
    <message>
        <source>Maxilla left deviation</source>
        <translation>Horní čelist vlevo odchylka</translation>
    </message>
    <message>
        <source>Mandible right measured</source>
        <translation>Dolní čelist vpravo naměřeno</translation>
    </message>
    <message>
        <source>Mandible right expected</source>
        <translation>Dolní čelist vpravo očekáváno</translation>
    </message>
    <message>
        <source>Mandible right deviation</source>
        <translation>Dolní čelist vpravo odchylka</translation>
    </message>
    <message>
        <source>Mandible left measured</source>
        <translation>Dolní čelist vlevo naměřeno</translation>
    </message>
    <message>
        <source>Mandible left expected</source>
        <translation>Dolní čelist vlevo očekáváno</translation>
    </message>
    <message>
        <source>Mandible left deviation</source>
        <translation>Dolní čelist vlevo odchylka</translation>
    </message>
    <message>
        <source>KORKHAUS</source>
        <translation>KORKHAUS</translation>
    </message>
    <message>
        <source>Maxilla measured</source>
        <translation>Horní čelist naměřeno</translation>
    </message>
    <message>
        <source>Maxilla expected</source>
        <translation>Horní čelist očekáváno</translation>
    </message>
    <message>
        <source>Mandible measured</source>
        <translation>Dolní čelist naměřeno</translation>
    </message>
    <message>
        <source>Mandible expected</source>
        <translation>Dolní čelist očekáváno</translation>
    </message>
    <message>
        <source>PAR INDEX</source>
        <translation>INDEX PAR</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AnalyseSemiProDialog</name>
    <message>
        <source>Analyse result</source>
        <translation>Výsledek analýzy</translation>
    </message>
    <message>
        <source>Semi automatic segmentation</source>
        <translation>Poloautomatická segmentace</translation>
    </message>
    <message>
        <source>Manual segmentation</source>
        <translation>Ruční segmentace</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Automatic segmentation is not possible for this model.
Try manually define teeth contours.</source>
        <translation>Automatická segmentace není pro tento model možná.
Zkuste obrysy zubů určit ručně.</translation>
    </message>
    <message>
        <source>Choose the mode of segmentation.</source>
        <translation>Vyberte režim segmentace.</translation>
    </message>
    <message>
        <source>Teeth are cliped.
 Go to &apos;Teeth segmentation&apos; to add cones.</source>
        <translation>Zuby jsou vyříznuty.
 Přejděte na „Segmentace zubů“ a přidejte kužely.</translation>
    </message>
    <message>
        <source>Teeth semgentation is finished!</source>
        <translation>Segmentace zubů je dokončena!</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ApplicationSettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Obecné</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Barvy</translation>
    </message>
    <message>
        <source>Paths</source>
        <translation>Cesty</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Mřížka</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Obrázky</translation>
    </message>
    <message>
        <source>Movement thresholds</source>
        <translation>Prahy pohybu</translation>
    </message>
    <message>
        <source> Ok </source>
        <translation> OK </translation>
    </message>
    <message>
        <source> Cancel </source>
        <translation> Zrušit </translation>
    </message>
    <message>
        <source> Reset to defaults </source>
        <translation> Obnovit výchozí </translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Desetinný oddělovač</translation>
    </message>
    <message>
        <source>From operating system</source>
        <translation>Z operačního systému</translation>
    </message>
    <message>
        <source>Dot</source>
        <translation>Tečka</translation>
    </message>
    <message>
        <source>Maximum size of added pictures (in pixels)</source>
        <translation>Maximální velikost přidaných obrázků (v pixelech)</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Šířka</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Výška</translation>
    </message>
    <message>
        <source>Do not crop pictures</source>
        <translation>Neořezávat obrázky</translation>
    </message>
    <message>
        <source>Do not apply to RTG</source>
        <translation>Nepoužívat na RTG</translation>
    </message>
    <message>
        <source>Tooth description format:</source>
        <translation>Formát popisu zubů:</translation>
    </message>
    <message>
        <source>Eyes distance in stereo mode (in mm)</source>
        <translation>Vzdálenost očí ve stereo režimu (v mm)</translation>
    </message>
    <message>
        <source>Maximum red color value in stereo mode</source>
        <translation>Maximální hodnota červené ve stereo režimu</translation>
    </message>
    <message>
        <source>Maximum cyan color value in stereo mode</source>
        <translation>Maximální hodnota azurové ve stereo režimu</translation>
    </message>
    <message>
        <source>Initial sagittal views rotation (in agles)</source>
        <translation>Počáteční natočení sagitálních pohledů (ve stupních)</translation>
    </message>
    <message>
        <source>Offset step in after positioning mode</source>
        <translation>Krok posunu v režimu po polohování</translation>
    </message>
    <message>
        <source>Allow only one copy of application running</source>
        <translation>Povolit spuštění jen jedné kopie aplikace</translation>
    </message>
    <message>
        <source>Show ruler</source>
        <translation>Zobrazit pravítko</translation>
    </message>
    <message>
        <source>Show co-ordinate system</source>
        <translation>Zobrazit souřadnicový systém</translation>
    </message>
    <message>
        <source>Export measurements and analysis to XML file</source>
        <translation>Exportovat měření a analýzy do souboru XML</translation>
    </message>
    <message>
        <source>Force export occlusion statistics to XML file</source>
        <translation>Vynutit export statistik okluze do souboru XML</translation>
    </message>
    <message>
        <source>Display planes at the end of the measurements</source>
        <translation>Zobrazit roviny na konci měření</translation>
    </message>
    <message>
        <source>Create Par-index segments from teeth measurements</source>
        <translation>Vytvářet segmenty indexu PAR z měření zubů</translation>
    </message>
    <message>
        <source>Show shinning models</source>
        <translation>Zobrazit lesklé modely</translation>
    </message>
    <message>
        <source>Show tips</source>
        <translation>Zobrazit tipy</translation>
    </message>
    <message>
        <source>Set custom widget at startup</source>
        <translation>Nastavit vlastní widget při spuštění</translation>
    </message>
    <message>
        <source>Enable mod custom widget</source>
        <translation>Povolit režim vlastního widgetu</translation>
    </message>
    <message>
        <source>Enable mod tabs</source>
        <translation>Povolit režim karet</translation>
    </message>
    <message>
        <source>Show information about new version at startup</source>
        <translation>Zobrazit informace o nové verzi při spuštění</translation>
    </message>
    <message>
        <source>The height of the incisors</source>
        <translation>Výška řezáků</translation>
    </message>
    <message>
        <source>Rotation single step (in degrees)</source>
        <translation>Jednotlivý krok rotace (ve stupních)</translation>
    </message>
    <message>
        <source>Translation single step (in mm)</source>
        <translation>Jednotlivý krok posunu (v mm)</translation>
    </message>
    <message>
        <source>Soft tissue movement multiplier</source>
        <translation>Násobitel pohybu měkkých tkání</translation>
    </message>
    <message>
        <source>Measurement plane size</source>
        <translation>Velikost roviny měření</translation>
    </message>
    <message>
        <source>Measurement plane transparency</source>
        <translation>Průhlednost roviny měření</translation>
    </message>
    <message>
        <source>Measurement dot size</source>
        <translation>Velikost bodu měření</translation>
    </message>
    <message>
        <source>Gizmos handle radius</source>
        <translation>Poloměr úchytů manipulátoru</translation>
    </message>
    <message>
        <source>Custom gizmos design enabled?</source>
        <translation>Povolit vlastní vzhled manipulátoru?</translation>
    </message>
    <message>
        <source>Gizmos line length</source>
        <translation>Délka čáry manipulátoru</translation>
    </message>
    <message>
        <source>Gizmos line width</source>
        <translation>Tloušťka čáry manipulátoru</translation>
    </message>
    <message>
        <source>Gizmos arrowhead length</source>
        <translation>Délka hrotu šipky manipulátoru</translation>
    </message>
    <message>
        <source>Gizmos arrowhead width</source>
        <translation>Šířka hrotu šipky manipulátoru</translation>
    </message>
    <message>
        <source>Force unit description:</source>
        <translation>Popis jednotky síly:</translation>
    </message>
    <message>
        <source>Always open models from following path</source>
        <translation>Vždy otevírat modely z následující cesty</translation>
    </message>
    <message>
        <source>  Select  </source>
        <translation>  Vybrat  </translation>
    </message>
    <message>
        <source>Use update address location</source>
        <translation>Použít adresu aktualizací</translation>
    </message>
    <message>
        <source>Warning</source>
        <extracomment>Ostrzezenie</extracomment>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>To apply settings please restart application</source>
        <translation>Pro použití nastavení restartujte aplikaci</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Barva pozadí</translation>
    </message>
    <message>
        <source>Grid color</source>
        <translation>Barva mřížky</translation>
    </message>
    <message>
        <source>Maxilla arch</source>
        <translation>Horní zubní oblouk</translation>
    </message>
    <message>
        <source>Maxilla arch measurements</source>
        <translation>Měření horního zubního oblouku</translation>
    </message>
    <message>
        <source>Mandible arch</source>
        <translation>Dolní zubní oblouk</translation>
    </message>
    <message>
        <source>Mandible arch measurements</source>
        <translation>Měření dolního zubního oblouku</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Měření</translation>
    </message>
    <message>
        <source>Active measurement</source>
        <translation>Aktivní měření</translation>
    </message>
    <message>
        <source>Symetry axis</source>
        <translation>Osa symetrie</translation>
    </message>
    <message>
        <source>Maxilla symetry left</source>
        <translation>Symetrie horní čelisti vlevo</translation>
    </message>
    <message>
        <source>Maxilla symetry right</source>
        <translation>Symetrie horní čelisti vpravo</translation>
    </message>
    <message>
        <source>Mandible symetry left</source>
        <translation>Symetrie dolní čelisti vlevo</translation>
    </message>
    <message>
        <source>Mandible symetry right</source>
        <translation>Symetrie dolní čelisti vpravo</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>Horizontální rovina</translation>
    </message>
    <message>
        <source>Active horizontal plane</source>
        <translation>Aktivní horizontální rovina</translation>
    </message>
    <message>
        <source>Sagittal plane</source>
        <translation>Sagitální rovina</translation>
    </message>
    <message>
        <source>Active sagittal plane</source>
        <translation>Aktivní sagitální rovina</translation>
    </message>
    <message>
        <source>Frontal plane</source>
        <translation>Frontální rovina</translation>
    </message>
    <message>
        <source>Active frontal plane</source>
        <translation>Aktivní frontální rovina</translation>
    </message>
    <message>
        <source>Tooth contour points</source>
        <translation>Body obrysu zubu</translation>
    </message>
    <message>
        <source>Not finished tooth contours</source>
        <translation>Nedokončené obrysy zubů</translation>
    </message>
    <message>
        <source>Tooth contours</source>
        <translation>Obrysy zubů</translation>
    </message>
    <message>
        <source>Tooth axis</source>
        <translation>Osa zubu</translation>
    </message>
    <message>
        <source>Maxilla arch 3D</source>
        <translation>Horní zubní oblouk 3D</translation>
    </message>
    <message>
        <source>Mandible arch 3D</source>
        <translation>Dolní zubní oblouk 3D</translation>
    </message>
    <message>
        <source>Arch 3D points 1</source>
        <translation>Body 3D oblouku 1</translation>
    </message>
    <message>
        <source>Arch 3D points 2</source>
        <translation>Body 3D oblouku 2</translation>
    </message>
    <message>
        <source>Yellow Brackets Arch</source>
        <translation>Žlutý oblouk zámků</translation>
    </message>
    <message>
        <source>Blue Brackets Arch</source>
        <translation>Modrý oblouk zámků</translation>
    </message>
    <message>
        <source>Red Brackets Arch</source>
        <translation>Červený oblouk zámků</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Attachment</translation>
    </message>
    <message>
        <source>Point of pressure</source>
        <translation>Bod tlaku</translation>
    </message>
    <message>
        <source>Other elements</source>
        <translation>Další prvky</translation>
    </message>
    <message>
        <source>Basic model</source>
        <extracomment>Basic model</extracomment>
        <translation>Základní model</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Zuby</translation>
    </message>
    <message>
        <source>Gingiva</source>
        <translation>Dáseň</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Barva</translation>
    </message>
    <message>
        <source>Pick</source>
        <translation>Vybrat</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Tloušťka</translation>
    </message>
    <message>
        <source>Plane size</source>
        <translation>Velikost roviny</translation>
    </message>
    <message>
        <source>XY-plane grid</source>
        <translation>Mřížka roviny XY</translation>
    </message>
    <message>
        <source>YZ-plane grid</source>
        <translation>Mřížka roviny YZ</translation>
    </message>
    <message>
        <source>ZX-plane grid</source>
        <translation>Mřížka roviny ZX</translation>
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
        <translation>Poloha</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotace</translation>
    </message>
    <message>
        <source>Show grid at startup</source>
        <translation>Zobrazit mřížku při spuštění</translation>
    </message>
    <message>
        <source>First additional picture tag</source>
        <translation>První doplňkový štítek obrázku</translation>
    </message>
    <message>
        <source>Second additional picture tag</source>
        <translation>Druhý doplňkový štítek obrázku</translation>
    </message>
    <message>
        <source>Third additional picture tag</source>
        <translation>Třetí doplňkový štítek obrázku</translation>
    </message>
    <message>
        <source>Fourth additional picture tag</source>
        <translation>Čtvrtý doplňkový štítek obrázku</translation>
    </message>
    <message>
        <source>Fifth additional picture tag</source>
        <translation>Pátý doplňkový štítek obrázku</translation>
    </message>
    <message>
        <source>Use this tag</source>
        <translation>Použít tento štítek</translation>
    </message>
    <message>
        <source>Pick icon</source>
        <translation>Vybrat ikonu</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Kritické</translation>
    </message>
    <message>
        <source>Movement</source>
        <translation>Pohyb</translation>
    </message>
    <message>
        <source>Root Movement</source>
        <translation>Pohyb kořene</translation>
    </message>
    <message>
        <source>A-P Movement</source>
        <translation>Předozadní pohyb</translation>
    </message>
    <message>
        <source>Incisors and canines</source>
        <translation>Řezáky a špičáky</translation>
    </message>
    <message>
        <source>Intrusion warning</source>
        <translation>Upozornění na intruzi</translation>
    </message>
    <message>
        <source>Intrusion critical</source>
        <translation>Kritická intruze</translation>
    </message>
    <message>
        <source>Extrusion warning</source>
        <translation>Upozornění na extruzi</translation>
    </message>
    <message>
        <source>Extrusion critical</source>
        <translation>Kritická extruze</translation>
    </message>
    <message>
        <source>Premolars and molars (Extrusion/Intrusion)</source>
        <translation>Premoláry a moláry (extruze/intruze)</translation>
    </message>
    <message>
        <source>Upper central incisors and lower incisors</source>
        <translation>Horní střední řezáky a dolní řezáky</translation>
    </message>
    <message>
        <source>Canines and premolars</source>
        <translation>Špičáky a premoláry</translation>
    </message>
    <message>
        <source>Upper lateral incisors</source>
        <translation>Horní postranní řezáky</translation>
    </message>
    <message>
        <source>Molars</source>
        <translation>Moláry</translation>
    </message>
    <message>
        <source>Select icon to tag</source>
        <translation>Vyberte ikonu štítku</translation>
    </message>
    <message>
        <source>Image files (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</source>
        <translation>Soubory obrázků (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>File load error. Format is not recognizable.</source>
        <translation>Chyba načítání souboru. Formát nebyl rozpoznán.</translation>
    </message>
    <message>
        <source>The icon could not be written to %1.</source>
        <translation>Ikonu nelze zapsat do %1.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ArchesTabWidget</name>
    <message>
        <source>Show brackets</source>
        <translation>Zobrazit zámky</translation>
    </message>
    <message>
        <source>Show brackets on wire</source>
        <translation>Zobrazit zámky na oblouku</translation>
    </message>
    <message>
        <source>Show arches in global scope</source>
        <translation>Zobrazit oblouky v globálním rozsahu</translation>
    </message>
    <message>
        <source>Position maxilla arch</source>
        <translation>Umístit horní oblouk</translation>
    </message>
    <message>
        <source>Position mandible arch</source>
        <translation>Umístit dolní oblouk</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Horní čelist</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Dolní čelist</translation>
    </message>
    <message>
        <source>Arch type</source>
        <translation>Typ oblouku</translation>
    </message>
    <message>
        <source>Lock manual changes</source>
        <translation>Zamknout ruční změny</translation>
    </message>
    <message>
        <source>Clipping</source>
        <translation>Ořez</translation>
    </message>
    <message>
        <source>begin</source>
        <translation>začátek</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Začátek</translation>
    </message>
    <message>
        <source>end</source>
        <translation>konec</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Měřítko</translation>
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
        <translation>Poloha</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotace</translation>
    </message>
    <message>
        <source>y</source>
        <translation>y</translation>
    </message>
    <message>
        <source>Arch length</source>
        <translation>Délka oblouku</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Délka</translation>
    </message>
    <message>
        <source>From measurements</source>
        <translation>Z měření</translation>
    </message>
    <message>
        <source>Width 3-3</source>
        <translation>Šířka 3-3</translation>
    </message>
    <message>
        <source>Width 6-6</source>
        <translation>Šířka 6-6</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Bolton measurements</source>
        <translation>Boltonova měření</translation>
    </message>
    <message>
        <source>Show Bolton measurement</source>
        <translation>Zobrazit Boltonovo měření</translation>
    </message>
    <message>
        <source>Middle point offset</source>
        <translation>Posun středového bodu</translation>
    </message>
    <message>
        <source>Display numbers</source>
        <translation>Zobrazit čísla</translation>
    </message>
    <message>
        <source>Display measurements</source>
        <translation>Zobrazit měření</translation>
    </message>
    <message>
        <source>Display nothing</source>
        <translation>Nezobrazovat nic</translation>
    </message>
    <message>
        <source>(UNDEFINED)</source>
        <translation>(NEDEFINOVÁNO)</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ArticulatorAnimationWidget</name>
    <message>
        <source>Ping - pong</source>
        <translation>Tam a zpět</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Smyčka</translation>
    </message>
    <message>
        <source>Calculate oclusion</source>
        <translation>Vypočítat okluzi</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Přehrát</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zastavit</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Virtual articulator animation</source>
        <translation>Animace virtuálního artikulátoru</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Minimum value</source>
        <translation>Minimální hodnota</translation>
    </message>
    <message>
        <source>Maximum value</source>
        <translation>Maximální hodnota</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Protrusion</source>
        <translation>Protruze</translation>
    </message>
    <message>
        <source>Rotation around condyles</source>
        <translation>Rotace kolem kondylů</translation>
    </message>
    <message>
        <source>Rotation around right condyle</source>
        <translation>Rotace kolem pravého kondylu</translation>
    </message>
    <message>
        <source>Rotation around left condyle</source>
        <translation>Rotace kolem levého kondylu</translation>
    </message>
    <message>
        <source>Articulator examine</source>
        <translation>Vyšetření artikulátorem</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>stupňů</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AssignToothDialog</name>
    <message>
        <source>Apply</source>
        <translation>Použít</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AttachmentSelectionDialog</name>
    <message>
        <source>Editing attachment</source>
        <translation>Úprava attachmentu</translation>
    </message>
    <message>
        <source>Attachment selection</source>
        <translation>Výběr attachmentu</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klasický</translation>
    </message>
    <message>
        <source>Recessed</source>
        <translation>Zapuštěný</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Jiný</translation>
    </message>
    <message>
        <source>Pick type</source>
        <translation>Vybrat typ</translation>
    </message>
    <message>
        <source>Pick shape</source>
        <translation>Vybrat tvar</translation>
    </message>
    <message>
        <source>Pick size</source>
        <translation>Vybrat velikost</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Poloha</translation>
    </message>
    <message>
        <source>Buccal</source>
        <translation>Bukální</translation>
    </message>
    <message>
        <source>Lingual</source>
        <translation>Linguální</translation>
    </message>
    <message>
        <source>Allow free movement</source>
        <translation>Povolit volný pohyb</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AutoSetupTabWidget</name>
    <message>
        <source>Create Walla Ridge</source>
        <translation>Vytvořit hřeben WALA</translation>
    </message>
    <message>
        <source>AutoSetup</source>
        <translation>Automatický setup</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Upozornění!</translation>
    </message>
    <message>
        <source>The automatic set-up needs both jaws.</source>
        <translation>Automatický setup potřebuje obě čelisti.</translation>
    </message>
    <message>
        <source>Creating brackets set...</source>
        <translation>Vytváření sady zámků...</translation>
    </message>
    <message>
        <source>The lower teeth give no ridge to place them on.</source>
        <translation>Dolní zuby neposkytují hřeben, na který je lze umístit.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::BaseViewWidget</name>
    <message>
        <source>Warning!</source>
        <translation>Upozornění!</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::BracketMesurementsFloatingWindow</name>
    <message>
        <source>Bracket measurement</source>
        <translation>Měření zámku</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::BracketPositionHelper</name>
    <message>
        <source>Bracket position</source>
        <translation>Poloha zámku</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Nahoru</translation>
    </message>
    <message>
        <source>Rotate CW</source>
        <translation>Otočit po směru hodinových ručiček</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vlevo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Vpravo</translation>
    </message>
    <message>
        <source>Rotate CCW</source>
        <translation>Otočit proti směru hodinových ručiček</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Dolů</translation>
    </message>
    <message>
        <source>Move step [mm]</source>
        <translation>Krok pohybu [mm]</translation>
    </message>
    <message>
        <source>Rotate step [angles]</source>
        <translation>Krok rotace [stupně]</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::BracketsTabWidget</name>
    <message>
        <source>Point alignment mode</source>
        <translation>Režim zarovnání bodů</translation>
    </message>
    <message>
        <source>Select library</source>
        <translation>Vybrat knihovnu</translation>
    </message>
    <message>
        <source>Turn off alignment mode</source>
        <translation>Vypnout režim zarovnání</translation>
    </message>
    <message>
        <source>Save brackets XML as</source>
        <translation>Uložit XML zámků jako</translation>
    </message>
    <message>
        <source>XML files (*.xml)</source>
        <translation>Soubory XML (*.xml)</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>Chyba exportu</translation>
    </message>
    <message>
        <source>Error during file export</source>
        <translation>Chyba při exportu souboru</translation>
    </message>
    <message>
        <source>Bracket used in this case:</source>
        <translation>Zámek použitý v tomto případě:</translation>
    </message>
    <message>
        <source>not seated</source>
        <translation>neusazen</translation>
    </message>
    <message>
        <source>Select brackets to:</source>
        <translation>Vybrat zámky pro:</translation>
    </message>
    <message>
        <source>From XML</source>
        <translation>Z XML</translation>
    </message>
    <message>
        <source>From lib</source>
        <translation>Z knihovny</translation>
    </message>
    <message>
        <source>Keep present</source>
        <translation>Ponechat stávající</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použít</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Load brackets XML</source>
        <translation>Načíst XML zámků</translation>
    </message>
    <message>
        <source>Import error</source>
        <translation>Chyba importu</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation>Soubor %1 nelze přečíst: %2</translation>
    </message>
    <message>
        <source>Unaccept</source>
        <translation>Zrušit přijetí</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Přijmout</translation>
    </message>
    <message>
        <source>Off refine</source>
        <translation>Zpřesnění vypnuto</translation>
    </message>
    <message>
        <source>On refine</source>
        <translation>Zpřesnění zapnuto</translation>
    </message>
    <message>
        <source>current bracket</source>
        <translation>aktuální zámek</translation>
    </message>
    <message>
        <source>Brackets settings</source>
        <translation>Nastavení zámků</translation>
    </message>
    <message>
        <source>Apply brackets for all teeth</source>
        <translation>Použít zámky pro všechny zuby</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>Obecná nastavení</translation>
    </message>
    <message>
        <source>Distance to edge</source>
        <translation>Vzdálenost od okraje</translation>
    </message>
    <message>
        <source>Use bracket</source>
        <translation>Použít zámek</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Bracket:</source>
        <translation>Zámek:</translation>
    </message>
    <message>
        <source>Torque:</source>
        <translation>Torque:</translation>
    </message>
    <message>
        <source>Ang. correction:</source>
        <translation>Korekce angulace:</translation>
    </message>
    <message>
        <source>Catalog no:</source>
        <translation>Katalogové č.:</translation>
    </message>
    <message>
        <source>Distance to previous: </source>
        <translation>Vzdálenost k předchozímu: </translation>
    </message>
    <message>
        <source>Slot play: </source>
        <translation>Vůle ve slotu: </translation>
    </message>
    <message>
        <source>Reset bracket</source>
        <translation>Obnovit zámek</translation>
    </message>
    <message>
        <source>Selected set to apply: </source>
        <translation>Vybraná sada k použití: </translation>
    </message>
    <message>
        <source>Apply selected set</source>
        <translation>Použít vybranou sadu</translation>
    </message>
    <message>
        <source>Show brackets on wire</source>
        <translation>Zobrazit zámky na oblouku</translation>
    </message>
    <message>
        <source>Show stripping for all teeth</source>
        <translation>Zobrazit stripping všech zubů</translation>
    </message>
    <message>
        <source>Check collisions between teeth</source>
        <translation>Kontrolovat kolize mezi zuby</translation>
    </message>
    <message>
        <source>Arrangement of teeth on wire</source>
        <translation>Uspořádání zubů na oblouku</translation>
    </message>
    <message>
        <source>Copy position from another model</source>
        <translation>Kopírovat polohu z jiného modelu</translation>
    </message>
    <message>
        <source>Auto rotate model</source>
        <translation>Automaticky otočit model</translation>
    </message>
    <message>
        <source>Blue Axis</source>
        <translation>Modrá osa</translation>
    </message>
    <message>
        <source>Yellow Axis</source>
        <translation>Žlutá osa</translation>
    </message>
    <message>
        <source>Red Axis</source>
        <translation>Červená osa</translation>
    </message>
    <message>
        <source>Generate XML</source>
        <translation>Vytvořit XML</translation>
    </message>
    <message>
        <source>Used bracket list</source>
        <translation>Seznam použitých zámků</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Upozornění!</translation>
    </message>
    <message>
        <source>Tooth brackets libraries are not installed. IPA will not work from this reason.</source>
        <translation>Knihovny zámků nejsou nainstalovány. Z tohoto důvodu IPA nebude fungovat.</translation>
    </message>
    <message>
        <source>Teeth do not have a measurements. IPA will not work from this reason.</source>
        <translation>Zuby nemají měření. Z tohoto důvodu IPA nebude fungovat.</translation>
    </message>
    <message>
        <source>Checking collisions between teeth</source>
        <translation>Kontrola kolizí mezi zuby</translation>
    </message>
    <message>
        <source>Can not put brackets on wires because this wires has no permision</source>
        <translation>Zámky nelze umístit na oblouky, protože tyto oblouky nemají oprávnění</translation>
    </message>
    <message>
        <source>Can not put brackets on upper wire because this wire has no permision</source>
        <translation>Zámky nelze umístit na horní oblouk, protože tento oblouk nemá oprávnění</translation>
    </message>
    <message>
        <source>Can not put brackets on lower wire because this wire has no permision</source>
        <translation>Zámky nelze umístit na dolní oblouk, protože tento oblouk nemá oprávnění</translation>
    </message>
    <message>
        <source>Can not put brackets on wire</source>
        <translation>Zámky nelze umístit na oblouk</translation>
    </message>
    <message>
        <source>Copy from:</source>
        <translation>Kopírovat z:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovat</translation>
    </message>
    <message>
        <source>Maxilla 1-5 brackets:</source>
        <translation>Zámky horní čelisti 1-5:</translation>
    </message>
    <message>
        <source>Maxilla 6-7 brackets:</source>
        <translation>Zámky horní čelisti 6-7:</translation>
    </message>
    <message>
        <source>Mandible 1-5 brackets:</source>
        <translation>Zámky dolní čelisti 1-5:</translation>
    </message>
    <message>
        <source>Mandible 6-7 brackets:</source>
        <translation>Zámky dolní čelisti 6-7:</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::CephalometryLiveTable</name>
    <message>
        <source>Cephalometry results</source>
        <translation>Výsledky kefalometrie</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Znak</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Jednotka</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Hodnota</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Očekáváno</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Odchylka</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Rozdíl</translation>
    </message>
    <message>
        <source>Diagnosis</source>
        <translation>Diagnóza</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::CephalometryTabWidget</name>
    <message>
        <source>Cephalometry</source>
        <translation>Kefalometrie</translation>
    </message>
    <message>
        <source>Can not finish. All points is not clicked</source>
        <translation>Nelze dokončit. Nebyly kliknuty všechny body</translation>
    </message>
    <message>
        <source>Cephalometry picture is undefined</source>
        <translation>Kefalometrický snímek není určen</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Výsledky</translation>
    </message>
    <message>
        <source>Do you want to add results picture?</source>
        <translation>Chcete přidat obrázek výsledků?</translation>
    </message>
    <message>
        <source>Enter picture name:</source>
        <translation>Zadejte název obrázku:</translation>
    </message>
    <message>
        <source>Patient&apos;s name</source>
        <translation>Jméno pacienta</translation>
    </message>
    <message>
        <source>Please enter patient&apos;s full name</source>
        <translation>Zadejte celé jméno pacienta</translation>
    </message>
    <message>
        <source>Model file</source>
        <translation>Soubor modelu</translation>
    </message>
    <message>
        <source>Save result</source>
        <translation>Uložit výsledek</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>Soubor CSV (*.csv)</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>Soubor PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Can not write the result file %1</source>
        <translation>Soubor výsledků %1 nelze zapsat</translation>
    </message>
    <message>
        <source>Open result file</source>
        <translation>Otevřít soubor výsledků</translation>
    </message>
    <message>
        <source>Do you want to open the result file?</source>
        <translation>Chcete otevřít soubor výsledků?</translation>
    </message>
    <message>
        <source>Cephalometry surgery report</source>
        <translation>Chirurgická zpráva kefalometrie</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotace</translation>
    </message>
    <message>
        <source>angles</source>
        <translation>stupně</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Posun</translation>
    </message>
    <message>
        <source>Start from the beginning</source>
        <translation>Začít od začátku</translation>
    </message>
    <message>
        <source>Reset adjustments</source>
        <translation>Obnovit úpravy</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Next point</source>
        <translation>Další bod</translation>
    </message>
    <message>
        <source>Prev point</source>
        <translation>Předchozí bod</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tisknout</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Porovnat</translation>
    </message>
    <message>
        <source>Show help picture</source>
        <translation>Zobrazit pomocný obrázek</translation>
    </message>
    <message>
        <source>Show cephalometry point name</source>
        <translation>Zobrazit název kefalometrického bodu</translation>
    </message>
    <message>
        <source>Move along line</source>
        <translation>Posunout podél čáry</translation>
    </message>
    <message>
        <source>Adjustments:</source>
        <translation>Úpravy:</translation>
    </message>
    <message>
        <source>Gamma:</source>
        <translation>Gama:</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Jas:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Kontrast:</translation>
    </message>
    <message>
        <source>Point size:</source>
        <comment>the same label in Polish</comment>
        <translation>Velikost bodu:</translation>
    </message>
    <message>
        <source>Label text size:</source>
        <comment>the same label in Polish</comment>
        <translation>Velikost textu popisků:</translation>
    </message>
    <message>
        <source>Compare to:</source>
        <translation>Porovnat s:</translation>
    </message>
    <message>
        <source>Compare with:</source>
        <translation>Porovnat s:</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Základ</translation>
    </message>
    <message>
        <source>Cephalometry wizard</source>
        <translation>Průvodce kefalometrií</translation>
    </message>
    <message>
        <source>Compare cephalometries</source>
        <translation>Porovnat kefalometrie</translation>
    </message>
    <message>
        <source>Surgery</source>
        <translation>Chirurgie</translation>
    </message>
    <message>
        <source>Add new cephalometry</source>
        <translation>Přidat novou kefalometrii</translation>
    </message>
    <message>
        <source>Edit cephalometry</source>
        <translation>Upravit kefalometrii</translation>
    </message>
    <message>
        <source>Draw soft tissue</source>
        <translation>Kreslit měkké tkáně</translation>
    </message>
    <message>
        <source>Erase soft tissue</source>
        <translation>Vymazat měkké tkáně</translation>
    </message>
    <message>
        <source>Show points</source>
        <translation>Zobrazit body</translation>
    </message>
    <message>
        <source>Show lines</source>
        <translation>Zobrazit čáry</translation>
    </message>
    <message>
        <source>Show soft tisue</source>
        <translation>Zobrazit měkké tkáně</translation>
    </message>
    <message>
        <source>Compare values</source>
        <translation>Porovnat hodnoty</translation>
    </message>
    <message>
        <source>Add help line</source>
        <translation>Přidat pomocnou čáru</translation>
    </message>
    <message>
        <source>Print report</source>
        <translation>Tisknout zprávu</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Přejmenovat</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <source>Change line name</source>
        <translation>Změnit název čáry</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nový název:</translation>
    </message>
    <message>
        <source>Creating cephalometry</source>
        <translation>Vytváření kefalometrie</translation>
    </message>
    <message>
        <source>Can not do cephalometry without set cephalometry image.</source>
        <translation>Bez nastaveného kefalometrického snímku nelze kefalometrii provést.</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrace</translation>
    </message>
    <message>
        <source>Do you want to calibrate picture? Without calibration linear results of the analysis will be not available</source>
        <translation>Chcete obrázek zkalibrovat? Bez kalibrace nebudou lineární výsledky analýzy k dispozici</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Přepsat</translation>
    </message>
    <message>
        <source>Do you want overwrite present cephalometry that was done on this picture?</source>
        <translation>Chcete přepsat stávající kefalometrii provedenou na tomto obrázku?</translation>
    </message>
    <message>
        <source>File error</source>
        <translation>Chyba souboru</translation>
    </message>
    <message>
        <source>Can not load cephalometry file</source>
        <translation>Soubor kefalometrie nelze načíst</translation>
    </message>
    <message>
        <source>Can not load cephalometry due to invalid XML file</source>
        <translation>Kefalometrii nelze načíst kvůli neplatnému souboru XML</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>Vybrat obrázek</translation>
    </message>
    <message>
        <source> [no date]</source>
        <translation> [bez data]</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použít</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::CephalometryWizard</name>
    <message>
        <source>Name:</source>
        <translation>Jméno:</translation>
    </message>
    <message>
        <source>Show all points</source>
        <translation>Zobrazit všechny body</translation>
    </message>
    <message>
        <source>Add help picture</source>
        <translation>Přidat pomocný obrázek</translation>
    </message>
    <message>
        <source>List of points:</source>
        <translation>Seznam bodů:</translation>
    </message>
    <message>
        <source>Prev point</source>
        <translation>Předchozí bod</translation>
    </message>
    <message>
        <source>Next point</source>
        <translation>Další bod</translation>
    </message>
    <message>
        <source>Image files (*.jpg)</source>
        <translation>Soubory obrázků (*.jpg)</translation>
    </message>
    <message>
        <source>Can not read the picture %1</source>
        <translation>Obrázek %1 nelze přečíst</translation>
    </message>
    <message>
        <source>Save cephalometry XML as</source>
        <translation>Uložit XML kefalometrie jako</translation>
    </message>
    <message>
        <source>XML files (*.xml)</source>
        <translation>Soubory XML (*.xml)</translation>
    </message>
    <message>
        <source>Saving cephalometry error</source>
        <translation>Chyba ukládání kefalometrie</translation>
    </message>
    <message>
        <source>Can not save cephalometry file %1: %2</source>
        <translation>Soubor kefalometrie %1 nelze uložit: %2</translation>
    </message>
    <message>
        <source>Function name</source>
        <translation>Název funkce</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Standart value</source>
        <translation>Standardní hodnota</translation>
    </message>
    <message>
        <source>Standart deviation</source>
        <translation>Směrodatná odchylka</translation>
    </message>
    <message>
        <source>Right angle direction</source>
        <translation>Směr pravého úhlu</translation>
    </message>
    <message>
        <source>Add function</source>
        <translation>Přidat funkci</translation>
    </message>
    <message>
        <source>Save function</source>
        <translation>Uložit funkci</translation>
    </message>
    <message>
        <source>Remove selected function</source>
        <translation>Odstranit vybranou funkci</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Posunout nahoru</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Posunout dolů</translation>
    </message>
    <message>
        <source>Choose point</source>
        <translation>Vybrat bod</translation>
    </message>
    <message>
        <source>Choose line</source>
        <translation>Vybrat čáru</translation>
    </message>
    <message>
        <source>Choose function</source>
        <translation>Vybrat funkci</translation>
    </message>
    <message>
        <source>Adding function error</source>
        <translation>Chyba přidání funkce</translation>
    </message>
    <message>
        <source>Function name is empty</source>
        <translation>Název funkce je prázdný</translation>
    </message>
    <message>
        <source>Function symbol is empty</source>
        <translation>Symbol funkce je prázdný</translation>
    </message>
    <message>
        <source>Function name is already exists</source>
        <translation>Název funkce již existuje</translation>
    </message>
    <message>
        <source>Function symbol is already exists</source>
        <translation>Symbol funkce již existuje</translation>
    </message>
    <message>
        <source>Function deviation is wrong definied. Must be a number different from 0</source>
        <translation>Odchylka funkce je špatně definována. Musí to být číslo různé od 0</translation>
    </message>
    <message>
        <source>Function type is not choose</source>
        <translation>Není vybrán typ funkce</translation>
    </message>
    <message>
        <source>Function arguments can not be the same</source>
        <translation>Argumenty funkce nesmí být stejné</translation>
    </message>
    <message>
        <source>Function arguments is not choose</source>
        <translation>Nejsou vybrány argumenty funkce</translation>
    </message>
    <message>
        <source>Saving function error</source>
        <translation>Chyba uložení funkce</translation>
    </message>
    <message>
        <source>Function can not sum itself</source>
        <translation>Funkce nemůže sčítat sama sebe</translation>
    </message>
    <message>
        <source>Save function as new</source>
        <translation>Uložit funkci jako novou</translation>
    </message>
    <message>
        <source>Removing function error</source>
        <translation>Chyba odstranění funkce</translation>
    </message>
    <message>
        <source>Function is use in sum of functions!</source>
        <translation>Funkce je použita v součtu funkcí!</translation>
    </message>
    <message>
        <source>Line name:</source>
        <translation>Název čáry:</translation>
    </message>
    <message>
        <source>Symbol:</source>
        <translation>Symbol:</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Barva</translation>
    </message>
    <message>
        <source>Perpendicular to first point</source>
        <translation>Kolmo k prvnímu bodu</translation>
    </message>
    <message>
        <source>Do not end line on first point</source>
        <translation>Neukončovat čáru v prvním bodě</translation>
    </message>
    <message>
        <source>Perpendicular to second point</source>
        <translation>Kolmo k druhému bodu</translation>
    </message>
    <message>
        <source>Do not end line on second point</source>
        <translation>Neukončovat čáru v druhém bodě</translation>
    </message>
    <message>
        <source>Parallel to X</source>
        <translation>Rovnoběžně s X</translation>
    </message>
    <message>
        <source>Parallel to Y</source>
        <translation>Rovnoběžně s Y</translation>
    </message>
    <message>
        <source>Hide this line</source>
        <translation>Skrýt tuto čáru</translation>
    </message>
    <message>
        <source>Add line</source>
        <translation>Přidat čáru</translation>
    </message>
    <message>
        <source>Save line</source>
        <translation>Uložit čáru</translation>
    </message>
    <message>
        <source>Remove selected line</source>
        <translation>Odstranit vybranou čáru</translation>
    </message>
    <message>
        <source>Choose first point</source>
        <translation>Vyberte první bod</translation>
    </message>
    <message>
        <source>Choose second point</source>
        <translation>Vyberte druhý bod</translation>
    </message>
    <message>
        <source>Adding line error</source>
        <translation>Chyba přidání čáry</translation>
    </message>
    <message>
        <source>Please select line points</source>
        <translation>Vyberte body čáry</translation>
    </message>
    <message>
        <source>Selected line points must be different</source>
        <translation>Vybrané body čáry musí být různé</translation>
    </message>
    <message>
        <source>Line name is empty</source>
        <translation>Název čáry je prázdný</translation>
    </message>
    <message>
        <source>Line symbol is empty</source>
        <translation>Symbol čáry je prázdný</translation>
    </message>
    <message>
        <source>Save line as new</source>
        <translation>Uložit čáru jako novou</translation>
    </message>
    <message>
        <source>Line symbol already exists</source>
        <translation>Symbol čáry již existuje</translation>
    </message>
    <message>
        <source>Line contains this points already exists : </source>
        <translation>Čára s těmito body již existuje : </translation>
    </message>
    <message>
        <source>Line name already exists</source>
        <translation>Název čáry již existuje</translation>
    </message>
    <message>
        <source>Removing line error</source>
        <translation>Chyba odstranění čáry</translation>
    </message>
    <message>
        <source>Line is use in function!</source>
        <translation>Čára je použita ve funkci!</translation>
    </message>
    <message>
        <source>Point name</source>
        <translation>Název bodu</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Project point on line</source>
        <translation>Promítnout bod na čáru</translation>
    </message>
    <message>
        <source>Mid point</source>
        <translation>Středový bod</translation>
    </message>
    <message>
        <source>Cross line</source>
        <translation>Průsečík čar</translation>
    </message>
    <message>
        <source>Rotate point</source>
        <translation>Otočit bod</translation>
    </message>
    <message>
        <source>Hide this point</source>
        <translation>Skrýt tento bod</translation>
    </message>
    <message>
        <source>Add point</source>
        <translation>Přidat bod</translation>
    </message>
    <message>
        <source>Save point</source>
        <translation>Uložit bod</translation>
    </message>
    <message>
        <source>Remove selected point</source>
        <translation>Odstranit vybraný bod</translation>
    </message>
    <message>
        <source>Chose point to throw</source>
        <translation>Vyberte bod k promítnutí</translation>
    </message>
    <message>
        <source>Chose line to throw</source>
        <translation>Vyberte čáru pro promítnutí</translation>
    </message>
    <message>
        <source>Chose point to rotate</source>
        <translation>Vyberte bod k otočení</translation>
    </message>
    <message>
        <source>Chose center point</source>
        <translation>Vyberte středový bod</translation>
    </message>
    <message>
        <source>Adding point error</source>
        <translation>Chyba přidání bodu</translation>
    </message>
    <message>
        <source>Point name is empty</source>
        <translation>Název bodu je prázdný</translation>
    </message>
    <message>
        <source>Point symbol is empty</source>
        <translation>Symbol bodu je prázdný</translation>
    </message>
    <message>
        <source>Point name already exists</source>
        <translation>Název bodu již existuje</translation>
    </message>
    <message>
        <source>Point symbol already exists</source>
        <translation>Symbol bodu již existuje</translation>
    </message>
    <message>
        <source>Choose rotate center point</source>
        <translation>Vyberte střed otáčení</translation>
    </message>
    <message>
        <source>Choose point to rotate</source>
        <translation>Vyberte bod k otočení</translation>
    </message>
    <message>
        <source>Choose line to throw</source>
        <translation>Vyberte čáru pro promítnutí</translation>
    </message>
    <message>
        <source>Choose point to throw</source>
        <translation>Vyberte bod k promítnutí</translation>
    </message>
    <message>
        <source>Choose first point to midpoint</source>
        <translation>Vyberte první bod pro středový bod</translation>
    </message>
    <message>
        <source>Choose second point to midpoint</source>
        <translation>Vyberte druhý bod pro středový bod</translation>
    </message>
    <message>
        <source>Choose first cross line</source>
        <translation>Vyberte první průsečnou čáru</translation>
    </message>
    <message>
        <source>Choose second cross line</source>
        <translation>Vyberte druhou průsečnou čáru</translation>
    </message>
    <message>
        <source>Lines can not be the same</source>
        <translation>Čáry nesmí být stejné</translation>
    </message>
    <message>
        <source>Save point as new</source>
        <translation>Uložit bod jako nový</translation>
    </message>
    <message>
        <source>Removing point error</source>
        <translation>Chyba odstranění bodu</translation>
    </message>
    <message>
        <source>Point is use in function!</source>
        <translation>Bod je použit ve funkci!</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Žádný</translation>
    </message>
    <message>
        <source>Angle with 2 lines</source>
        <translation>Úhel ze 2 přímek</translation>
    </message>
    <message>
        <source>Angle with 3 points</source>
        <translation>Úhel ze 3 bodů</translation>
    </message>
    <message>
        <source>Choose first arg</source>
        <translation>Vyberte první argument</translation>
    </message>
    <message>
        <source>Choose fourth arg</source>
        <translation>Vyberte čtvrtý argument</translation>
    </message>
    <message>
        <source>Choose second arg</source>
        <translation>Vyberte druhý argument</translation>
    </message>
    <message>
        <source>Choose third arg</source>
        <translation>Vyberte třetí argument</translation>
    </message>
    <message>
        <source>Choose type function</source>
        <translation>Vyberte typ funkce</translation>
    </message>
    <message>
        <source>Default left</source>
        <translation>Výchozí vlevo</translation>
    </message>
    <message>
        <source>Default right</source>
        <translation>Výchozí vpravo</translation>
    </message>
    <message>
        <source>Default rus</source>
        <translation>Výchozí RUS</translation>
    </message>
    <message>
        <source>Difference in the length of the sections</source>
        <translation>Rozdíl délek úseček</translation>
    </message>
    <message>
        <source>Distance line-line</source>
        <translation>Vzdálenost přímka-přímka</translation>
    </message>
    <message>
        <source>Distance point-line</source>
        <translation>Vzdálenost bod-přímka</translation>
    </message>
    <message>
        <source>Distance point-point</source>
        <translation>Vzdálenost bod-bod</translation>
    </message>
    <message>
        <source>Distance point-point on plane</source>
        <translation>Vzdálenost bod-bod v rovině</translation>
    </message>
    <message>
        <source>Edit analyse name</source>
        <translation>Upravit název analýzy</translation>
    </message>
    <message>
        <source>Edit functions</source>
        <translation>Upravit funkce</translation>
    </message>
    <message>
        <source>Edit help pictures</source>
        <translation>Upravit pomocné obrázky</translation>
    </message>
    <message>
        <source>Edit lines</source>
        <translation>Upravit přímky</translation>
    </message>
    <message>
        <source>Edit points</source>
        <translation>Upravit body</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Záhlaví</translation>
    </message>
    <message>
        <source>Proportion</source>
        <translation>Poměr</translation>
    </message>
    <message>
        <source>SWIP</source>
        <translation>SWIP</translation>
    </message>
    <message>
        <source>Signed angle with 3 points</source>
        <translation>Úhel se znaménkem ze 3 bodů</translation>
    </message>
    <message>
        <source>Signed distance point to line</source>
        <translation>Vzdálenost se znaménkem bod-přímka</translation>
    </message>
    <message>
        <source>Signed distance point-point on plane with ref point</source>
        <translation>Vzdálenost se znaménkem bod-bod v rovině s referenčním bodem</translation>
    </message>
    <message>
        <source>Sum of functions</source>
        <translation>Součet funkcí</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ChooseModelForSuperimpositionDialog</name>
    <message>
        <source>Compare</source>
        <translation>Porovnat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Choose models to superimposition</source>
        <translation>Vyberte modely k superpozici</translation>
    </message>
    <message>
        <source>First model</source>
        <translation>První model</translation>
    </message>
    <message>
        <source>Second model</source>
        <translation>Druhý model</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ClientAccountDialog</name>
    <message>
        <source>Client Account Data</source>
        <translation>Údaje účtu klienta</translation>
    </message>
    <message>
        <source>Surgeon</source>
        <translation>Chirurg</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Země</translation>
    </message>
    <message>
        <source>Select Jaw Type</source>
        <translation>Vyberte typ čelisti</translation>
    </message>
    <message>
        <source>Upper jaw</source>
        <translation>Horní čelist</translation>
    </message>
    <message>
        <source>Lower jaw</source>
        <translation>Dolní čelist</translation>
    </message>
    <message>
        <source>Verification of Dicom Information</source>
        <translation>Ověření informací DICOM</translation>
    </message>
    <message>
        <source>Patient Name</source>
        <translation>Příjmení pacienta</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Křestní jméno</translation>
    </message>
    <message>
        <source>Creation date</source>
        <translation>Datum vytvoření</translation>
    </message>
    <message>
        <source>Name - Displayed in the Shell of Shared People</source>
        <translation>Jméno - zobrazené v prostředí sdílených osob</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ContourTabWidget</name>
    <message>
        <source>To start defining contours please select tooth on a contour tab.</source>
        <translation>Pro zahájení určování obrysů vyberte zub na kartě obrysů.</translation>
    </message>
    <message>
        <source>To change tooth axis please select tooth on a contour tab.
Then clip teeth.</source>
        <translation>Pro změnu osy zubu vyberte zub na kartě obrysů.
Poté vyřízněte zuby.</translation>
    </message>
    <message>
        <source>To change tooth axis please select tooth on a contour tab.
Then add the cones.</source>
        <translation>Pro změnu osy zubu vyberte zub na kartě obrysů.
Poté přidejte kužely.</translation>
    </message>
    <message>
        <source>Attachment import</source>
        <translation>Import attachmentu</translation>
    </message>
    <message>
        <source>Select parent tooth</source>
        <translation>Vyberte nadřazený zub</translation>
    </message>
    <message>
        <source>Aligners</source>
        <translation>Alignery</translation>
    </message>
    <message>
        <source>Open model file</source>
        <translation>Otevřít soubor modelu</translation>
    </message>
    <message>
        <source>Model files (*.stl)</source>
        <translation>Soubory modelů (*.stl)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>No objects found</source>
        <translation>Nebyly nalezeny žádné objekty</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>All contours are accepted!</source>
        <translation>Všechny obrysy jsou přijaty!</translation>
    </message>
    <message>
        <source>Contour already created</source>
        <translation>Obrys je již vytvořen</translation>
    </message>
    <message>
        <source>Pick at least 4 points</source>
        <translation>Vyberte alespoň 4 body</translation>
    </message>
    <message>
        <source>All contours are ready!</source>
        <translation>Všechny obrysy jsou připraveny!</translation>
    </message>
    <message>
        <source>Create at least 1 contour</source>
        <translation>Vytvořte alespoň 1 obrys</translation>
    </message>
    <message>
        <source>Defining other contours will not be possible when you accept existing contours!</source>
        <translation>Po přijetí stávajících obrysů již nebude možné určovat další obrysy!</translation>
    </message>
    <message>
        <source>Finding contours is not possible for this model.
Try using the manual mode.
</source>
        <translation>Hledání obrysů u tohoto modelu není možné.
Zkuste ruční režim.
</translation>
    </message>
    <message>
        <source>Finding contours is ready!</source>
        <translation>Hledání obrysů je dokončeno!</translation>
    </message>
    <message>
        <source>Teeth segmentation is ready!</source>
        <translation>Segmentace zubů je připravena!</translation>
    </message>
    <message>
        <source>Arch 3D</source>
        <translation>3D oblouk</translation>
    </message>
    <message>
        <source>Check collisions after move</source>
        <translation>Kontrolovat kolize po pohybu</translation>
    </message>
    <message>
        <source>Recalculate collisions</source>
        <translation>Přepočítat kolize</translation>
    </message>
    <message>
        <source>Move points on plane</source>
        <translation>Posouvat body po rovině</translation>
    </message>
    <message>
        <source>Biomehanic</source>
        <translation>Biomechanika</translation>
    </message>
    <message>
        <source>Align view to plane</source>
        <translation>Zarovnat pohled s rovinou</translation>
    </message>
    <message>
        <source>Soft tissue</source>
        <translation>Měkké tkáně</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Úprava</translation>
    </message>
    <message>
        <source>[FRONT] Front-back range</source>
        <translation>[PŘEDNÍ] Předozadní rozsah</translation>
    </message>
    <message>
        <source>[SIDE] Mesial-distal range</source>
        <translation>[BOČNÍ] Meziodistální rozsah</translation>
    </message>
    <message>
        <source>[DEPTH] range</source>
        <translation>[HLOUBKA] Rozsah</translation>
    </message>
    <message>
        <source>Selected : </source>
        <translation>Vybráno : </translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Mezilehlá</translation>
    </message>
    <message>
        <source>Change layout name</source>
        <translation>Změnit název uspořádání</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nový název:</translation>
    </message>
    <message>
        <source>Copy layout</source>
        <translation>Kopírovat uspořádání</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Setup</translation>
    </message>
    <message>
        <source>Teeth Segmentation</source>
        <translation>Segmentace zubů</translation>
    </message>
    <message>
        <source>Selected : NONE</source>
        <translation>Vybráno : NIC</translation>
    </message>
    <message>
        <source>Step 0: Choose segmentation method</source>
        <translation>Krok 0: Vyberte metodu segmentace</translation>
    </message>
    <message>
        <source>Step 1: Select points on upper teeth</source>
        <translation>Krok 1: Vyberte body na horních zubech</translation>
    </message>
    <message>
        <source>Step 2: Select points on lower teeth</source>
        <translation>Krok 2: Vyberte body na dolních zubech</translation>
    </message>
    <message>
        <source>Step 3: Check contours on upper teeth</source>
        <translation>Krok 3: Zkontrolujte obrysy horních zubů</translation>
    </message>
    <message>
        <source>Step 4: Check contours on lower teeth</source>
        <translation>Krok 4: Zkontrolujte obrysy dolních zubů</translation>
    </message>
    <message>
        <source>Step 5: Check cones on upper teeth</source>
        <translation>Krok 5: Zkontrolujte kužely horních zubů</translation>
    </message>
    <message>
        <source>Step 6: Check cones on lower teeth</source>
        <translation>Krok 6: Zkontrolujte kužely dolních zubů</translation>
    </message>
    <message>
        <source>Step 7: Finalize</source>
        <translation>Krok 7: Dokončení</translation>
    </message>
    <message>
        <source> - Select points on upper teeth</source>
        <translation> - Vyberte body na horních zubech</translation>
    </message>
    <message>
        <source> - Select points on lower teeth</source>
        <translation> - Vyberte body na dolních zubech</translation>
    </message>
    <message>
        <source> - Check contours on upper teeth</source>
        <translation> - Zkontrolujte obrysy horních zubů</translation>
    </message>
    <message>
        <source> - Check contours on lower teeth</source>
        <translation> - Zkontrolujte obrysy dolních zubů</translation>
    </message>
    <message>
        <source> - Check cones on upper teeth</source>
        <translation> - Zkontrolujte kužely horních zubů</translation>
    </message>
    <message>
        <source> - Check cones on lower teeth</source>
        <translation> - Zkontrolujte kužely dolních zubů</translation>
    </message>
    <message>
        <source> - Finalize</source>
        <translation> - Dokončení</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Dokončit</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Předchozí</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Smile simulation</source>
        <translation>Simulace úsměvu</translation>
    </message>
    <message>
        <source>Picture rotation</source>
        <translation>Otočení obrázku</translation>
    </message>
    <message>
        <source>Picture transparency</source>
        <translation>Průhlednost obrázku</translation>
    </message>
    <message>
        <source>Tilt</source>
        <translation>Náklon</translation>
    </message>
    <message>
        <source>Defining teeth contours</source>
        <translation>Určování obrysů zubů</translation>
    </message>
    <message>
        <source>Clip teeth</source>
        <translation>Vyříznout zuby</translation>
    </message>
    <message>
        <source>Add cones</source>
        <translation>Přidat kužely</translation>
    </message>
    <message>
        <source>Teeth segmentation</source>
        <translation>Segmentace zubů</translation>
    </message>
    <message>
        <source>Change teeth contours</source>
        <translation>Změnit obrysy zubů</translation>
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
        <translation>Sousední body k posunutí</translation>
    </message>
    <message>
        <source>Cone size</source>
        <translation>Velikost kužele</translation>
    </message>
    <message>
        <source>Cone rotation</source>
        <translation>Otočení kužele</translation>
    </message>
    <message>
        <source>Select tooth:</source>
        <translation>Vyberte zub:</translation>
    </message>
    <message>
        <source>current tooth </source>
        <translation>aktuální zub </translation>
    </message>
    <message>
        <source>Create contour</source>
        <translation>Vytvořit obrys</translation>
    </message>
    <message>
        <source>Remove contour</source>
        <translation>Odstranit obrys</translation>
    </message>
    <message>
        <source>Accept all contours</source>
        <translation>Přijmout všechny obrysy</translation>
    </message>
    <message>
        <source>Aligner</source>
        <translation>Aligner</translation>
    </message>
    <message>
        <source>Layout 1</source>
        <translation>Uspořádání 1</translation>
    </message>
    <message>
        <source>Layout 2</source>
        <translation>Uspořádání 2</translation>
    </message>
    <message>
        <source>Create layout from brackets on wire</source>
        <translation>Vytvořit uspořádání ze zámků na oblouku</translation>
    </message>
    <message>
        <source>Add intermediate position</source>
        <translation>Přidat mezilehlou polohu</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Zub</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Zuby</translation>
    </message>
    <message>
        <source>Min deviation</source>
        <translation>Min. odchylka</translation>
    </message>
    <message>
        <source>Max deviation</source>
        <translation>Max. odchylka</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotace</translation>
    </message>
    <message>
        <source>Calculate teeth distances</source>
        <translation>Vypočítat vzdálenosti zubů</translation>
    </message>
    <message>
        <source>Max move per step</source>
        <translation>Max. pohyb na fázi</translation>
    </message>
    <message>
        <source>Max rotation per step</source>
        <translation>Max. rotace na fázi</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Obě</translation>
    </message>
    <message>
        <source>Only upper jaw</source>
        <translation>Jen horní čelist</translation>
    </message>
    <message>
        <source>Only lower jaw</source>
        <translation>Jen dolní čelist</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Vytvořit</translation>
    </message>
    <message>
        <source>Upload setup</source>
        <translation>Nahrát setup</translation>
    </message>
    <message>
        <source>Upload model to server</source>
        <translation>Nahrát model na server</translation>
    </message>
    <message>
        <source>Create layout from 3D arch</source>
        <translation>Vytvořit uspořádání z 3D oblouku</translation>
    </message>
    <message>
        <source>Create layout from arch</source>
        <translation>Vytvořit uspořádání z oblouku</translation>
    </message>
    <message>
        <source>Calculate tooth position from</source>
        <translation>Vypočítat polohu zubu z</translation>
    </message>
    <message>
        <source>measurements</source>
        <translation>měření</translation>
    </message>
    <message>
        <source>long axis</source>
        <translation>dlouhé osy</translation>
    </message>
    <message>
        <source>Add attachment</source>
        <translation>Přidat attachment</translation>
    </message>
    <message>
        <source>Screw movement</source>
        <translation>Šroubový pohyb</translation>
    </message>
    <message>
        <source>Show plane of rotatnion</source>
        <translation>Zobrazit rovinu rotace</translation>
    </message>
    <message>
        <source>Show 3D arch</source>
        <translation>Zobrazit 3D oblouk</translation>
    </message>
    <message>
        <source>Show 3D arch in global scope</source>
        <translation>Zobrazit 3D oblouk v globálním rozsahu</translation>
    </message>
    <message>
        <source>Simulate soft tissue movement</source>
        <translation>Simulovat pohyb měkkých tkání</translation>
    </message>
    <message>
        <source>Show stripping for all teeth</source>
        <translation>Zobrazit stripping všech zubů</translation>
    </message>
    <message>
        <source>Superimpose model</source>
        <translation>Superponovat model</translation>
    </message>
    <message>
        <source>Initial position</source>
        <translation>Počáteční poloha</translation>
    </message>
    <message>
        <source>Final position</source>
        <translation>Konečná poloha</translation>
    </message>
    <message>
        <source>Edit picture</source>
        <translation>Upravit obrázek</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Posunout nahoru</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Posunout dolů</translation>
    </message>
    <message>
        <source>Move left</source>
        <translation>Posunout vlevo</translation>
    </message>
    <message>
        <source>Move right</source>
        <translation>Posunout vpravo</translation>
    </message>
    <message>
        <source>Move forward</source>
        <translation>Posunout dopředu</translation>
    </message>
    <message>
        <source>Move backward</source>
        <translation>Posunout dozadu</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Přiblížit</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Oddálit</translation>
    </message>
    <message>
        <source>Tilt picture</source>
        <translation>Naklonit obrázek</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Zub %1</translation>
    </message>
    <message>
        <source>Hide gingivae</source>
        <translation>Skrýt dásně</translation>
    </message>
    <message>
        <source>Show brackets</source>
        <translation>Zobrazit zámky</translation>
    </message>
    <message>
        <source>Show arches</source>
        <translation>Zobrazit oblouky</translation>
    </message>
    <message>
        <source>Show brackets on wires</source>
        <translation>Zobrazit zámky na obloucích</translation>
    </message>
    <message>
        <source>Show only selected tooth</source>
        <translation>Zobrazit jen vybraný zub</translation>
    </message>
    <message>
        <source>Show occlusal plane</source>
        <translation>Zobrazit okluzní rovinu</translation>
    </message>
    <message>
        <source>Show tooth contours</source>
        <translation>Zobrazit obrysy zubů</translation>
    </message>
    <message>
        <source>Automatically update occlusion</source>
        <translation>Automaticky aktualizovat okluzi</translation>
    </message>
    <message>
        <source>Set center of resistance</source>
        <translation>Nastavit střed odporu</translation>
    </message>
    <message>
        <source>Move COR vector</source>
        <translation>Posunout vektor středu odporu</translation>
    </message>
    <message>
        <source>Detect collisions</source>
        <translation>Zjistit kolize</translation>
    </message>
    <message>
        <source>Cut teeth</source>
        <translation>Rozříznout zuby</translation>
    </message>
    <message>
        <source>Disable attachments</source>
        <translation>Vypnout attachmenty</translation>
    </message>
    <message>
        <source>Disable points of pressure</source>
        <translation>Vypnout body tlaku</translation>
    </message>
    <message>
        <source>Disable other elements</source>
        <translation>Vypnout další prvky</translation>
    </message>
    <message>
        <source>Restrict movement to bone</source>
        <translation>Omezit pohyb na kost</translation>
    </message>
    <message>
        <source>Rename layout</source>
        <translation>Přejmenovat uspořádání</translation>
    </message>
    <message>
        <source>Remove layout</source>
        <translation>Odstranit uspořádání</translation>
    </message>
    <message>
        <source>Upper jaw</source>
        <translation>Horní čelist</translation>
    </message>
    <message>
        <source>step</source>
        <translation>fáze</translation>
    </message>
    <message>
        <source>Lower jaw</source>
        <translation>Dolní čelist</translation>
    </message>
    <message>
        <source>Setup superimposition</source>
        <translation>Superpozice setupu</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrace</translation>
    </message>
    <message>
        <source>Please calibrate picture first.</source>
        <translation>Nejprve zkalibrujte obrázek.</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Pokyny</translation>
    </message>
    <message>
        <source>Right click to place point. Left mouse click over point and drag to move it.</source>
        <translation>Kliknutím pravým tlačítkem umístíte bod. Kliknutím levým tlačítkem na bod a tažením jej posunete.</translation>
    </message>
    <message>
        <source>Zoom in and out using mouse wheel</source>
        <translation>Přibližujte a oddalujte kolečkem myši</translation>
    </message>
    <message>
        <source>Reset points</source>
        <translation>Obnovit body</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Only upper jaw : </source>
        <translation>Jen horní čelist : </translation>
    </message>
    <message>
        <source> steps</source>
        <translation> fází</translation>
    </message>
    <message>
        <source>Only lower jaw : </source>
        <translation>Jen dolní čelist : </translation>
    </message>
    <message>
        <source>Both : </source>
        <translation>Obě : </translation>
    </message>
    <message>
        <source>None</source>
        <translation>Žádný</translation>
    </message>
    <message>
        <source>No contours</source>
        <translation>Žádné obrysy</translation>
    </message>
    <message>
        <source>Please define at least one contour</source>
        <translation>Určete alespoň jeden obrys</translation>
    </message>
    <message>
        <source>Contour creation failed</source>
        <translation>Vytvoření obrysu selhalo</translation>
    </message>
    <message>
        <source>Calculating setup distances</source>
        <translation>Výpočet vzdáleností setupu</translation>
    </message>
    <message>
        <source>Teeth segmentation failed!</source>
        <translation>Segmentace zubů selhala!</translation>
    </message>
    <message>
        <source>Second maxilla</source>
        <translation>Druhá horní čelist</translation>
    </message>
    <message>
        <source>Second mandible</source>
        <translation>Druhá dolní čelist</translation>
    </message>
    <message>
        <source>No layout was made: the 3D arch has a place for none of the teeth. It is drawn through the teeth&apos;s measured widths and needs at least three measured teeth on each side of the midline.</source>
        <translation>Nebylo vytvořeno žádné uspořádání: 3D oblouk nemá místo pro žádný ze zubů. Vede se přes naměřené šířky zubů a potřebuje alespoň tři naměřené zuby na každé straně střední čáry.</translation>
    </message>
    <message>
        <source>Cancel segmentation</source>
        <translation>Zrušit segmentaci</translation>
    </message>
    <message>
        <source>Cancel the segmentation? The contours of all teeth will be discarded.</source>
        <translation>Zrušit segmentaci? Obrysy všech zubů budou zahozeny.</translation>
    </message>
    <message>
        <source>These teeth have no measured brackets; their aligner positions are measured on their own surface:
%1</source>
        <translation>Tyto zuby nemají změřené zámky; jejich polohy na alignerech se měří na jejich vlastním povrchu:
%1</translation>
    </message>
    <message>
        <source>No contour could be traced from the points of: %1
Pick at least 4 points round the foot of each of these teeth (the upper ones in the previous step), or remove its contour.</source>
        <translation>Z bodů těchto zubů se nepodařilo vytvořit obrys: %1
Vyberte alespoň 4 body kolem krčku každého z těchto zubů (horních v předchozím kroku) nebo odstraňte jeho obrys.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::CracowTabWidget</name>
    <message>
        <source>Upper palate</source>
        <translation>Horní patro</translation>
    </message>
    <message>
        <source>Upper 3-3</source>
        <translation>Horní 3-3</translation>
    </message>
    <message>
        <source>Upper 6-6</source>
        <translation>Horní 6-6</translation>
    </message>
    <message>
        <source>Lower palate</source>
        <translation>Dolní patro</translation>
    </message>
    <message>
        <source>Lower 3-3</source>
        <translation>Dolní 3-3</translation>
    </message>
    <message>
        <source>Lower 6-6</source>
        <translation>Dolní 6-6</translation>
    </message>
    <message>
        <source>Upper reference</source>
        <translation>Horní reference</translation>
    </message>
    <message>
        <source>Lower reference</source>
        <translation>Dolní reference</translation>
    </message>
    <message>
        <source>Arch length upper</source>
        <translation>Délka horního oblouku</translation>
    </message>
    <message>
        <source>Arch length lower</source>
        <translation>Délka dolního oblouku</translation>
    </message>
    <message>
        <source>Width upper 6+6</source>
        <translation>Horní šířka 6+6</translation>
    </message>
    <message>
        <source>Width upper 3+3</source>
        <translation>Horní šířka 3+3</translation>
    </message>
    <message>
        <source>Upper length</source>
        <translation>Horní délka</translation>
    </message>
    <message>
        <source>Width lower 6+6</source>
        <translation>Dolní šířka 6+6</translation>
    </message>
    <message>
        <source>Width lower 3+3</source>
        <translation>Dolní šířka 3+3</translation>
    </message>
    <message>
        <source>Lower length</source>
        <translation>Dolní délka</translation>
    </message>
    <message>
        <source>S1:BEFORE</source>
        <translation>S1:PŘED</translation>
    </message>
    <message>
        <source>S2:AFTER</source>
        <translation>S2:PO</translation>
    </message>
    <message>
        <source>DIFF</source>
        <translation>ROZD.</translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation>Statistika</translation>
    </message>
    <message>
        <source>Phantom teeth</source>
        <translation>Fantomové zuby</translation>
    </message>
    <message>
        <source>Set as value before setup</source>
        <translation>Nastavit jako hodnotu před setupem</translation>
    </message>
    <message>
        <source>Add phantom tooth</source>
        <translation>Přidat fantomový zub</translation>
    </message>
    <message>
        <source>Choose phantom tooth</source>
        <translation>Vybrat fantomový zub</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Zub %1</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::CustomViewPaneMenu</name>
    <message>
        <source>Top</source>
        <translation>Nahoře</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Dole</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vlevo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Vpravo</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Vpředu</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Vzadu</translation>
    </message>
    <message>
        <source>Set picture</source>
        <translation>Nastavit obrázek</translation>
    </message>
    <message>
        <source>Set note</source>
        <translation>Nastavit poznámku</translation>
    </message>
    <message>
        <source>Set newest note</source>
        <translation>Nastavit nejnovější poznámku</translation>
    </message>
    <message>
        <source>Set oldest note</source>
        <translation>Nastavit nejstarší poznámku</translation>
    </message>
    <message>
        <source>Set model</source>
        <translation>Nastavit model</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>Vybrat obrázek</translation>
    </message>
    <message>
        <source>Pick note</source>
        <translation>Vybrat poznámku</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::CutPreviewWindow</name>
    <message>
        <source>Cut preview</source>
        <translation>Náhled řezu</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::CutTeethFloatingWindow</name>
    <message>
        <source>Cut teeth</source>
        <translation>Rozříznout zuby</translation>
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
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::DBPatientStatusWidget</name>
    <message>
        <source>Patient status</source>
        <translation>Stav pacienta</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::DICOMWidget</name>
    <message>
        <source>Create panoramic view</source>
        <translation>Vytvořit panoramatický pohled</translation>
    </message>
    <message>
        <source>Remove point</source>
        <translation>Odstranit bod</translation>
    </message>
    <message>
        <source>Add point before</source>
        <translation>Přidat bod před</translation>
    </message>
    <message>
        <source>Add point after</source>
        <translation>Přidat bod za</translation>
    </message>
    <message>
        <source>Remove all points</source>
        <translation>Odstranit všechny body</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Vyp.</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Horní čelist</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Dolní čelist</translation>
    </message>
    <message>
        <source>Set panoramic curve</source>
        <translation>Nastavit panoramatickou křivku</translation>
    </message>
    <message>
        <source>[mm]</source>
        <translation>[mm]</translation>
    </message>
    <message>
        <source>Th:</source>
        <translation>Tl.:</translation>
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
        <translation>Hodnota</translation>
    </message>
    <message>
        <source>Hu</source>
        <translation>HU</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>Doostřit</translation>
    </message>
    <message>
        <source>Panoramic curve</source>
        <translation>Panoramatická křivka</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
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
        <translation>Přidat implantát</translation>
    </message>
    <message>
        <source>Add mandible implant</source>
        <translation>Přidat implantát dolní čelisti</translation>
    </message>
    <message>
        <source>Add maxilla implant</source>
        <translation>Přidat implantát horní čelisti</translation>
    </message>
    <message>
        <source>Finish nerve points</source>
        <translation>Dokončit body nervu</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::DiagnosticWizard</name>
    <message>
        <source>Crossbite</source>
        <translation>Zkřížený skus</translation>
    </message>
    <message>
        <source>Overhang</source>
        <translation>Předkus</translation>
    </message>
    <message>
        <source>Asymetry</source>
        <translation>Asymetrie</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Overbite</translation>
    </message>
    <message>
        <source>Openbite</source>
        <translation>Otevřený skus</translation>
    </message>
    <message>
        <source>Crossbite front/back</source>
        <translation>Zkřížený skus přední/zadní</translation>
    </message>
    <message>
        <source>Openbite front</source>
        <translation>Otevřený skus přední</translation>
    </message>
    <message>
        <source>Present milk teeth</source>
        <translation>Přítomné dočasné zuby</translation>
    </message>
    <message>
        <source>Ectopic eruption</source>
        <translation>Ektopické prořezávání</translation>
    </message>
    <message>
        <source>Additional teeth</source>
        <translation>Nadpočetné zuby</translation>
    </message>
    <message>
        <source>Delayed teeth eruption</source>
        <translation>Opožděné prořezávání zubů</translation>
    </message>
    <message>
        <source>Ankylosis milk molars</source>
        <translation>Ankylóza dočasných molárů</translation>
    </message>
    <message>
        <source>Diastema</source>
        <translation>Diastema</translation>
    </message>
    <message>
        <source>Transposition</source>
        <translation>Transpozice</translation>
    </message>
    <message>
        <source>Primary eruption disorder</source>
        <translation>Primární porucha erupce</translation>
    </message>
    <message>
        <source>Traumatic teeth displacement</source>
        <translation>Traumatické posunutí zubů</translation>
    </message>
    <message>
        <source>Diagnosis made by:</source>
        <translation>Diagnózu stanovil:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>Diagnostika</translation>
    </message>
    <message>
        <source>If patient end growth</source>
        <translation>Pokud pacient ukončil růst</translation>
    </message>
    <message>
        <source>Front-back</source>
        <translation>Předozadně</translation>
    </message>
    <message>
        <source>Class I</source>
        <translation>Třída I</translation>
    </message>
    <message>
        <source>Class II, gr. 1</source>
        <translation>Třída II, odd. 1</translation>
    </message>
    <message>
        <source>Class II, gr. 2</source>
        <translation>Třída II, odd. 2</translation>
    </message>
    <message>
        <source>Class III</source>
        <translation>Třída III</translation>
    </message>
    <message>
        <source>skeletal</source>
        <translation>skeletální</translation>
    </message>
    <message>
        <source>dental</source>
        <translation>dentální</translation>
    </message>
    <message>
        <source>Tranverse</source>
        <translation>Transverzálně</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertikálně</translation>
    </message>
    <message>
        <source>skeletal asymetry</source>
        <translation>skeletální asymetrie</translation>
    </message>
    <message>
        <source>dental asymetry</source>
        <translation>dentální asymetrie</translation>
    </message>
    <message>
        <source>Lack of permanent teeth</source>
        <translation>Chybějící stálé zuby</translation>
    </message>
    <message>
        <source>Different</source>
        <translation>Jiné</translation>
    </message>
    <message>
        <source>Crowding</source>
        <translation>Stěsnání</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>ANO</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NE</translation>
    </message>
    <message>
        <source>Only brackets</source>
        <translation>Pouze zámky</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>Doplňkové</translation>
    </message>
    <message>
        <source>Board Bollard</source>
        <translation>Board Bollard</translation>
    </message>
    <message>
        <source>Obserwation</source>
        <translation>Pozorování</translation>
    </message>
    <message>
        <source>Camouflage</source>
        <translation>Kamufláž</translation>
    </message>
    <message>
        <source>Surgery</source>
        <translation>Chirurgie</translation>
    </message>
    <message>
        <source>Bite problems</source>
        <translation>Problémy skusu</translation>
    </message>
    <message>
        <source>Patient</source>
        <translation>Pacient</translation>
    </message>
    <message>
        <source>mature</source>
        <translation>dospělý</translation>
    </message>
    <message>
        <source>kid</source>
        <translation>dítě</translation>
    </message>
    <message>
        <source>Defect</source>
        <translation>Vada</translation>
    </message>
    <message>
        <source>skeletal defect</source>
        <translation>skeletální vada</translation>
    </message>
    <message>
        <source>dental defect</source>
        <translation>dentální vada</translation>
    </message>
    <message>
        <source>Additional disease</source>
        <translation>Přidružené onemocnění</translation>
    </message>
    <message>
        <source>Orthodontic treatment</source>
        <translation>Ortodontická léčba</translation>
    </message>
    <message>
        <source>Additional devices</source>
        <translation>Doplňkové aparáty</translation>
    </message>
    <message>
        <source>Treatment orto/perio/protet/implant</source>
        <translation>Léčba orto/perio/protetika/implantáty</translation>
    </message>
    <message>
        <source>Necessary surgical treatment</source>
        <translation>Nutná chirurgická léčba</translation>
    </message>
    <message>
        <source>Orthodontic treatment (camouflage)</source>
        <translation>Ortodontická léčba (kamufláž)</translation>
    </message>
    <message>
        <source>Patient end growth</source>
        <translation>Růst pacienta ukončen</translation>
    </message>
    <message>
        <source>Add diseases (ex. perio, ssz, no many teeth, different) that require specialized treatment</source>
        <translation>Přidejte onemocnění (např. perio, TMK, mnoho chybějících zubů, jiné), která vyžadují specializovanou léčbu</translation>
    </message>
    <message>
        <source>Add devices</source>
        <translation>Přidat aparáty</translation>
    </message>
    <message>
        <source>Defect type</source>
        <translation>Typ vady</translation>
    </message>
    <message>
        <source>Growth affect effects of treatment</source>
        <translation>Růst ovlivňuje účinky léčby</translation>
    </message>
    <message>
        <source>Necessary surgery</source>
        <translation>Nutná operace</translation>
    </message>
    <message>
        <source>Orthodontic TreatmentAddDevices (camouflage)</source>
        <translation>Ortodontická léčba, doplňkové aparáty (kamufláž)</translation>
    </message>
    <message>
        <source>Orthopedic treatments / functional necessary</source>
        <translation>Nutná ortopedická / funkční léčba</translation>
    </message>
    <message>
        <source>Growth makes it difficult to treatment</source>
        <translation>Růst ztěžuje léčbu</translation>
    </message>
    <message>
        <source>Initial / limited treatment recommended</source>
        <translation>Doporučena počáteční / omezená léčba</translation>
    </message>
    <message>
        <source>Observation then orthodontic treatment</source>
        <translation>Pozorování, potom ortodontická léčba</translation>
    </message>
    <message>
        <source>Observation then orthodontic treatment (possibly camouflage)</source>
        <translation>Pozorování, potom ortodontická léčba (případně kamufláž)</translation>
    </message>
    <message>
        <source>Narrow jaw</source>
        <translation>Úzká čelist</translation>
    </message>
    <message>
        <source>Defects class 3</source>
        <translation>Vady třídy 3</translation>
    </message>
    <message>
        <source>Defects class 2</source>
        <translation>Vady třídy 2</translation>
    </message>
    <message>
        <source>Overbite/short face, Openbite/long face</source>
        <translation>Hluboký skus/krátký obličej, otevřený skus/dlouhý obličej</translation>
    </message>
    <message>
        <source>Necessary orthopedic effect</source>
        <translation>Nutný ortopedický účinek</translation>
    </message>
    <message>
        <source>Patient age</source>
        <translation>Věk pacienta</translation>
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
        <translation>Věk: &lt;11</translation>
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
        <translation>Věk: 11-15</translation>
    </message>
    <message>
        <source>Hyrax</source>
        <translation>Hyrax</translation>
    </message>
    <message>
        <source>Palatal implants</source>
        <translation>Patrové implantáty</translation>
    </message>
    <message>
        <source>Age: &gt; 15</source>
        <translation>Věk: &gt; 15</translation>
    </message>
    <message>
        <source>SARPE</source>
        <translation>SARPE</translation>
    </message>
    <message>
        <source>Age is not essential</source>
        <translation>Věk není podstatný</translation>
    </message>
    <message>
        <source>Patient during puberty</source>
        <translation>Pacient v pubertě</translation>
    </message>
    <message>
        <source>Puberty was</source>
        <translation>Puberta proběhla</translation>
    </message>
    <message>
        <source>Camuflage posible?</source>
        <translation>Kamufláž možná?</translation>
    </message>
    <message>
        <source>No orthopedic effect</source>
        <translation>Bez ortopedického účinku</translation>
    </message>
    <message>
        <source>Correction of anterior crossbite</source>
        <translation>Korekce předního zkříženého skusu</translation>
    </message>
    <message>
        <source>Defect concerns:</source>
        <translation>Vada se týká:</translation>
    </message>
    <message>
        <source>Mx</source>
        <translation>HČ</translation>
    </message>
    <message>
        <source>Mn</source>
        <translation>DČ</translation>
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
        <translation>Věk &lt; 10</translation>
    </message>
    <message>
        <source>Face mask</source>
        <translation>Obličejová maska</translation>
    </message>
    <message>
        <source>Age &gt; 10</source>
        <translation>Věk &gt; 10</translation>
    </message>
    <message>
        <source>Does anyone in the family had a similar defect?</source>
        <translation>Měl někdo v rodině podobnou vadu?</translation>
    </message>
    <message>
        <source>Had</source>
        <translation>Měl</translation>
    </message>
    <message>
        <source>Patient before or on begining puberty?</source>
        <translation>Pacient před pubertou nebo na jejím začátku?</translation>
    </message>
    <message>
        <source>DIAGNOSIS</source>
        <translation>DIAGNÓZA</translation>
    </message>
    <message>
        <source>TREAT</source>
        <translation>LÉČIT</translation>
    </message>
    <message>
        <source>NO Treat</source>
        <translation>NELÉČIT</translation>
    </message>
    <message>
        <source>NO Treat device</source>
        <translation>NELÉČIT, aparát</translation>
    </message>
    <message>
        <source>NO Treat temporary</source>
        <translation>NELÉČIT, dočasně</translation>
    </message>
    <message>
        <source>DIAGNOSIS - camuflage treatment</source>
        <translation>DIAGNÓZA - kamuflážní léčba</translation>
    </message>
    <message>
        <source>DIAGNOSIS - surgery</source>
        <translation>DIAGNÓZA - operace</translation>
    </message>
    <message>
        <source>DIAGNOSIS - wait for puberty</source>
        <translation>DIAGNÓZA - počkat na pubertu</translation>
    </message>
    <message>
        <source>DIAGNOSIS - Adjust the position of the incisors and wait for puberty</source>
        <translation>DIAGNÓZA - upravit postavení řezáků a počkat na pubertu</translation>
    </message>
    <message>
        <source>DIAGNOSIS - cure to correct anterior crossbite</source>
        <translation>DIAGNÓZA - léčba ke korekci předního zkříženého skusu</translation>
    </message>
    <message>
        <source>Treat</source>
        <translation>Léčit</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Problémy</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Věk</translation>
    </message>
    <message>
        <source>Mature</source>
        <translation>Dospělý</translation>
    </message>
    <message>
        <source>No treat</source>
        <translation>Neléčit</translation>
    </message>
    <message>
        <source>Kid</source>
        <translation>Dítě</translation>
    </message>
    <message>
        <source>End growth</source>
        <translation>Růst ukončen</translation>
    </message>
    <message>
        <source>Add diseases</source>
        <translation>Přidat onemocnění</translation>
    </message>
    <message>
        <source>Treatment effectivnes</source>
        <translation>Účinnost léčby</translation>
    </message>
    <message>
        <source>Ortophedic treatment</source>
        <translation>Ortopedická léčba</translation>
    </message>
    <message>
        <source>Growth problem</source>
        <translation>Problém růstu</translation>
    </message>
    <message>
        <source>Pre treatment</source>
        <translation>Předléčba</translation>
    </message>
    <message>
        <source>Observation treatment</source>
        <translation>Pozorování</translation>
    </message>
    <message>
        <source>Age &lt; 11</source>
        <translation>Věk &lt; 11</translation>
    </message>
    <message>
        <source>Age 11-15</source>
        <translation>Věk 11-15</translation>
    </message>
    <message>
        <source>Age &gt; 15</source>
        <translation>Věk &gt; 15</translation>
    </message>
    <message>
        <source>Class 2</source>
        <translation>Třída 2</translation>
    </message>
    <message>
        <source>During puberty</source>
        <translation>V pubertě</translation>
    </message>
    <message>
        <source>Was prubery</source>
        <translation>Puberta proběhla</translation>
    </message>
    <message>
        <source>Camuflage</source>
        <translation>Kamufláž</translation>
    </message>
    <message>
        <source>Class 3</source>
        <translation>Třída 3</translation>
    </message>
    <message>
        <source>Mx or Mn</source>
        <translation>HČ nebo DČ</translation>
    </message>
    <message>
        <source>Is defect in family</source>
        <translation>Vada v rodině?</translation>
    </message>
    <message>
        <source>Defect in family</source>
        <translation>Vada v rodině</translation>
    </message>
    <message>
        <source>No defect in family</source>
        <translation>Žádná vada v rodině</translation>
    </message>
    <message>
        <source>Shortface / longface</source>
        <translation>Krátký obličej / dlouhý obličej</translation>
    </message>
    <message>
        <source>Treat </source>
        <translation>Léčit </translation>
    </message>
    <message>
        <source>Puberty</source>
        <translation>Puberta</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::DoctorInterviewWizard</name>
    <message>
        <source>1. Speech</source>
        <translation>1. Řeč</translation>
    </message>
    <message>
        <source>Speech correct</source>
        <translation>Řeč správná</translation>
    </message>
    <message>
        <source>Spech i	ncorrect</source>
        <translation>Řeč nesprávná</translation>
    </message>
    <message>
        <source>2. Face proportion</source>
        <translation>2. Proporce obličeje</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Správné</translation>
    </message>
    <message>
        <source>Incorrect</source>
        <translation>Nesprávné</translation>
    </message>
    <message>
        <source>3. Gingival smile</source>
        <translation>3. Gingivální úsměv</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>ANO</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NE</translation>
    </message>
    <message>
        <source>4. During smile are lip excessively covers the upper incisors?</source>
        <translation>4. Zakrývá ret při úsměvu nadměrně horní řezáky?</translation>
    </message>
    <message>
        <source>5. Black corridors</source>
        <translation>5. Černé koridory</translation>
    </message>
    <message>
        <source>6. Mandible motion range</source>
        <translation>6. Rozsah pohybu dolní čelisti</translation>
    </message>
    <message>
        <source>In norm</source>
        <translation>V normě</translation>
    </message>
    <message>
        <source>Limited</source>
        <translation>Omezený</translation>
    </message>
    <message>
        <source>7. Proportions of teeth</source>
        <translation>7. Proporce zubů</translation>
    </message>
    <message>
        <source>8. Gingiva construction</source>
        <translation>8. Stavba dásní</translation>
    </message>
    <message>
        <source>Gingiva correct</source>
        <translation>Dáseň správná</translation>
    </message>
    <message>
        <source>Gingiva incorrect</source>
        <translation>Dáseň nesprávná</translation>
    </message>
    <message>
        <source>9. Oral hygiene</source>
        <translation>9. Ústní hygiena</translation>
    </message>
    <message>
        <source>1 - bad</source>
        <translation>1 - špatná</translation>
    </message>
    <message>
        <source>5 - good</source>
        <translation>5 - dobrá</translation>
    </message>
    <message>
        <source>10. Is required professional hygienisation?</source>
        <translation>10. Je nutná profesionální hygiena?</translation>
    </message>
    <message>
        <source>11. Necessary medical treatment</source>
        <translation>11. Nutná léčba</translation>
    </message>
    <message>
        <source>Gingivitis</source>
        <translation>Gingivitida</translation>
    </message>
    <message>
        <source>Periodontitis</source>
        <translation>Parodontitida</translation>
    </message>
    <message>
        <source>13. Other notes?</source>
        <translation>13. Další poznámky?</translation>
    </message>
    <message>
        <source>Clinical study</source>
        <translation>Klinické vyšetření</translation>
    </message>
    <message>
        <source>4. During smile</source>
        <translation>4. Při úsměvu</translation>
    </message>
    <message>
        <source>10. Professional hygienisation</source>
        <translation>10. Profesionální hygiena</translation>
    </message>
    <message>
        <source>12. Inflammations</source>
        <translation>12. Záněty</translation>
    </message>
    <message>
        <source>13. Other notes</source>
        <translation>13. Další poznámky</translation>
    </message>
    <message>
        <source>14. RTG</source>
        <translation>14. RTG</translation>
    </message>
    <message>
        <source>12. Inflammation</source>
        <translation>12. Zánět</translation>
    </message>
    <message>
        <source>Pantomogram</source>
        <translation>Ortopantomogram</translation>
    </message>
    <message>
        <source>Cephalogram</source>
        <translation>Kefalogram</translation>
    </message>
    <message>
        <source>Teeth RTG</source>
        <translation>RTG zubů</translation>
    </message>
    <message>
        <source>Temporomandibular joints</source>
        <translation>Temporomandibulární klouby</translation>
    </message>
    <message>
        <source>In close</source>
        <translation>V zavření</translation>
    </message>
    <message>
        <source>In open</source>
        <translation>V otevření</translation>
    </message>
    <message>
        <source>Volumetric tomography</source>
        <translation>Objemová tomografie</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Horní čelist</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Dolní čelist</translation>
    </message>
    <message>
        <source>Different</source>
        <translation>Jiné</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::DrillGuideDialog</name>
    <message>
        <source>Drill Guide</source>
        <translation>Vrtací šablona</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>I have created panoramic curve</source>
        <translation>Vytvořil jsem panoramatickou křivku</translation>
    </message>
    <message>
        <source>Patient name</source>
        <translation>Jméno pacienta</translation>
    </message>
    <message>
        <source>Patient info</source>
        <translation>Informace o pacientovi</translation>
    </message>
    <message>
        <source>Maxilla implants</source>
        <translation>Implantáty horní čelisti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tisknout</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::DrillGuideTabWidget</name>
    <message>
        <source>Pick drill guide region points</source>
        <translation>Vyberte body oblasti vrtací šablony</translation>
    </message>
    <message>
        <source>Create drill guide</source>
        <translation>Vytvořit vrtací šablonu</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Výška</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Posun</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Tloušťka</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Inverse direction</source>
        <translation>Obrátit směr</translation>
    </message>
    <message>
        <source>Add sleeves</source>
        <translation>Přidat pouzdra</translation>
    </message>
    <message>
        <source>Fill the entire drill guide region</source>
        <translation>Vyplnit celou oblast vrtací šablony</translation>
    </message>
    <message>
        <source>Tool diameter</source>
        <translation>Průměr nástroje</translation>
    </message>
    <message>
        <source>Height to stopper</source>
        <translation>Výška k dorazu</translation>
    </message>
    <message>
        <source>Show implants</source>
        <translation>Zobrazit implantáty</translation>
    </message>
    <message>
        <source>Show abutments</source>
        <translation>Zobrazit abutmenty</translation>
    </message>
    <message>
        <source>Show inserts</source>
        <translation>Zobrazit vložky</translation>
    </message>
    <message>
        <source>Show sleeves</source>
        <translation>Zobrazit pouzdra</translation>
    </message>
    <message>
        <source>We have noticed that:</source>
        <translation>Zjistili jsme, že:</translation>
    </message>
    <message>
        <source>Nerves are not created</source>
        <translation>Nervy nejsou vytvořeny</translation>
    </message>
    <message>
        <source>Nerves are hidden</source>
        <translation>Nervy jsou skryty</translation>
    </message>
    <message>
        <source>Implants are hidden</source>
        <translation>Implantáty jsou skryty</translation>
    </message>
    <message>
        <source>Do you still want to create drill guide ?</source>
        <translation>Chcete přesto vytvořit vrtací šablonu?</translation>
    </message>
    <message>
        <source>Checking safety zones</source>
        <translation>Kontrola bezpečnostních zón</translation>
    </message>
    <message>
        <source>Please check distance between</source>
        <translation>Zkontrolujte vzdálenost mezi</translation>
    </message>
    <message>
        <source>and</source>
        <translation>a</translation>
    </message>
    <message>
        <source>There was a problem during creation of some parts of drill guide</source>
        <translation>Při vytváření některých částí vrtací šablony nastal problém</translation>
    </message>
    <message>
        <source>Error during creation of drill guide</source>
        <translation>Chyba při vytváření vrtací šablony</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::DynamicInterviewWidget</name>
    <message>
        <source>Interview - READONLY</source>
        <translation>Pohovor - JEN PRO ČTENÍ</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>Pohovor</translation>
    </message>
    <message>
        <source>Interview date:</source>
        <translation>Datum pohovoru:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ExportCephalometryDialog</name>
    <message>
        <source>Export cephalometry</source>
        <translation>Exportovat kefalometrii</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportovat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::FTPManagementDialog</name>
    <message>
        <source>FTP Management</source>
        <translation>Správa FTP</translation>
    </message>
    <message>
        <source>FTP Tools</source>
        <translation>Nástroje FTP</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>ID klienta</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Čárový kód</translation>
    </message>
    <message>
        <source>Refresh main directory</source>
        <translation>Obnovit hlavní složku</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Změněno</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>BLOCKED for client</source>
        <translation>ZABLOKOVÁNO pro klienta</translation>
    </message>
    <message>
        <source>Sent to client for checking</source>
        <translation>Odesláno klientovi ke kontrole</translation>
    </message>
    <message>
        <source>Sent by client</source>
        <translation>Odesláno klientem</translation>
    </message>
    <message>
        <source>Accepted by client</source>
        <translation>Přijato klientem</translation>
    </message>
    <message>
        <source>Downloading model</source>
        <translation>Stahování modelu</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>Create directory</source>
        <translation>Vytvořit složku</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Stáhnout</translation>
    </message>
    <message>
        <source>Block model file</source>
        <translation>Zablokovat soubor modelu</translation>
    </message>
    <message>
        <source>Block and download model file</source>
        <translation>Zablokovat a stáhnout soubor modelu</translation>
    </message>
    <message>
        <source>Unblock selected model file</source>
        <translation>Odblokovat vybraný soubor modelu</translation>
    </message>
    <message>
        <source>Delete this file</source>
        <translation>Smazat tento soubor</translation>
    </message>
    <message>
        <source>Directory creation</source>
        <translation>Vytvoření složky</translation>
    </message>
    <message>
        <source>Directory name: </source>
        <translation>Název složky: </translation>
    </message>
    <message>
        <source>Save file as</source>
        <translation>Uložit soubor jako</translation>
    </message>
    <message>
        <source>Delete file</source>
        <translation>Smazat soubor</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot; from the server?</source>
        <translation>Smazat „%1“ ze serveru?</translation>
    </message>
    <message>
        <source>Open model</source>
        <translation>Otevřít model</translation>
    </message>
    <message>
        <source>Do you want to open downloaded model?</source>
        <translation>Chcete otevřít stažený model?</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::FilterTabWidget</name>
    <message>
        <source>Minimum value</source>
        <translation>Minimální hodnota</translation>
    </message>
    <message>
        <source>Maximum value</source>
        <translation>Maximální hodnota</translation>
    </message>
    <message>
        <source>Predefined</source>
        <translation>Předdefinované</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Jas</translation>
    </message>
    <message>
        <source>Threshold values</source>
        <translation>Prahové hodnoty</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Úpravy</translation>
    </message>
    <message>
        <source>Create 3D object</source>
        <translation>Vytvořit 3D objekt</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Nízká</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normální</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Vysoká</translation>
    </message>
    <message>
        <source>Very high</source>
        <translation>Velmi vysoká</translation>
    </message>
    <message>
        <source>Very high (3D printer only)</source>
        <translation>Velmi vysoká (jen 3D tiskárna)</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Vytvořit</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Vlastní</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Vše</translation>
    </message>
    <message>
        <source>Soft tissue</source>
        <translation>Měkké tkáně</translation>
    </message>
    <message>
        <source>Bones</source>
        <translation>Kosti</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Zuby</translation>
    </message>
    <message>
        <source>Create mask</source>
        <translation>Vytvořit masku</translation>
    </message>
    <message>
        <source>Create empty mask</source>
        <translation>Vytvořit prázdnou masku</translation>
    </message>
    <message>
        <source>Add mask point</source>
        <translation>Přidat bod masky</translation>
    </message>
    <message>
        <source>Remove mask point</source>
        <translation>Odstranit bod masky</translation>
    </message>
    <message>
        <source>Change mask name</source>
        <translation>Změnit název masky</translation>
    </message>
    <message>
        <source>Change mask color</source>
        <translation>Změnit barvu masky</translation>
    </message>
    <message>
        <source>Remove mask</source>
        <translation>Odstranit masku</translation>
    </message>
    <message>
        <source>Creating 3D object error</source>
        <translation>Chyba vytvoření 3D objektu</translation>
    </message>
    <message>
        <source>Not enough memory. Do you want to clear undo history and try again ?</source>
        <translation>Nedostatek paměti. Chcete vymazat historii zpět a zkusit to znovu?</translation>
    </message>
    <message>
        <source>Not enough memory. Try to use lower quality settings.</source>
        <translation>Nedostatek paměti. Zkuste nastavení nižší kvality.</translation>
    </message>
    <message>
        <source>Creating the 3D object failed.</source>
        <translation>Vytvoření 3D objektu selhalo.</translation>
    </message>
    <message>
        <source>Volume range </source>
        <translation>Rozsah objemu </translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nový název:</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::FindBestOcclustionWidget</name>
    <message>
        <source>Calculate</source>
        <translation>Vypočítat</translation>
    </message>
    <message>
        <source>Find best occlusion tool</source>
        <translation>Nástroj nejlepší okluze</translation>
    </message>
    <message>
        <source>Find best occlusion for object</source>
        <translation>Najít nejlepší okluzi pro objekt</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotace</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Posun</translation>
    </message>
    <message>
        <source>Use rotation for calculations</source>
        <translation>Použít rotaci ve výpočtech</translation>
    </message>
    <message>
        <source>Use translation for calculations</source>
        <translation>Použít posun ve výpočtech</translation>
    </message>
    <message>
        <source>X-axis rotation</source>
        <translation>Rotace kolem osy X</translation>
    </message>
    <message>
        <source>X-axis translation</source>
        <translation>Posun v ose X</translation>
    </message>
    <message>
        <source>Y-axis rotation</source>
        <translation>Rotace kolem osy Y</translation>
    </message>
    <message>
        <source>Y-axis translation</source>
        <translation>Posun v ose Y</translation>
    </message>
    <message>
        <source>Z-axis rotation</source>
        <translation>Rotace kolem osy Z</translation>
    </message>
    <message>
        <source>Z-axis translation</source>
        <translation>Posun v ose Z</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Kroky</translation>
    </message>
    <message>
        <source>Step size (degrees)</source>
        <translation>Velikost kroku (stupně)</translation>
    </message>
    <message>
        <source>Step size (mm)</source>
        <translation>Velikost kroku (mm)</translation>
    </message>
    <message>
        <source>Required calculation steps: %1 </source>
        <translation>Potřebné kroky výpočtu: %1 </translation>
    </message>
</context>
<context>
    <name>Zelk::Components::GLWidget</name>
    <message>
        <source>Set model</source>
        <translation>Nastavit model</translation>
    </message>
    <message>
        <source>Set note</source>
        <translation>Nastavit poznámku</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>Vybrat obrázek</translation>
    </message>
    <message>
        <source>Pick note</source>
        <translation>Vybrat poznámku</translation>
    </message>
    <message>
        <source>Set minimum tooth distance</source>
        <translation>Nastavit minimální vzdálenost zubu</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Vzdálenost:</translation>
    </message>
    <message>
        <source>Set tooth distal stripping (-)</source>
        <translation>Nastavit distální stripping zubu (-)</translation>
    </message>
    <message>
        <source>Set tooth mesial stripping (-)</source>
        <translation>Nastavit meziální stripping zubu (-)</translation>
    </message>
    <message>
        <source>Stripping:</source>
        <translation>Stripping:</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Přijmout</translation>
    </message>
    <message>
        <source>CTRL - translate</source>
        <translation>CTRL - posun</translation>
    </message>
    <message>
        <source>SHIFT - rotation</source>
        <translation>SHIFT - rotace</translation>
    </message>
    <message>
        <source>CTRL + SHIFT - rotation around long axis</source>
        <translation>CTRL + SHIFT - rotace kolem dlouhé osy</translation>
    </message>
    <message>
        <source>ALT + M.WHEEL - slow movement</source>
        <translation>ALT + KOLEČKO - pomalý pohyb</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Vzadu</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Dole</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Vpředu</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vlevo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Vpravo</translation>
    </message>
    <message>
        <source>Set minimal tooth distance</source>
        <translation>Nastavit minimální vzdálenost zubu</translation>
    </message>
    <message>
        <source>Set newest note</source>
        <translation>Nastavit nejnovější poznámku</translation>
    </message>
    <message>
        <source>Set oldest note</source>
        <translation>Nastavit nejstarší poznámku</translation>
    </message>
    <message>
        <source>Set picture</source>
        <translation>Nastavit obrázek</translation>
    </message>
    <message>
        <source>Set tooth distal stripping</source>
        <translation>Nastavit distální stripping zubu</translation>
    </message>
    <message>
        <source>Set tooth mesial stripping</source>
        <translation>Nastavit meziální stripping zubu</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Nahoře</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::GridTabWidget</name>
    <message>
        <source>XY-plane grid</source>
        <translation>Mřížka roviny XY</translation>
    </message>
    <message>
        <source>YZ-plane grid</source>
        <translation>Mřížka roviny YZ</translation>
    </message>
    <message>
        <source>ZX-plane grid</source>
        <translation>Mřížka roviny ZX</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Poloha</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotace</translation>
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
        <translation>Křestní jméno</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Příjmení</translation>
    </message>
    <message>
        <source>PESEL</source>
        <translation>Rodné číslo</translation>
    </message>
    <message>
        <source>ID Card type</source>
        <translation>Typ dokladu</translation>
    </message>
    <message>
        <source>ID Card number</source>
        <translation>Číslo dokladu</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Ukončit</translation>
    </message>
    <message>
        <source>Quit without saving</source>
        <translation>Ukončit bez uložení</translation>
    </message>
    <message>
        <source>Edit guardian</source>
        <translation>Upravit zákonného zástupce</translation>
    </message>
    <message>
        <source>Add new guardian</source>
        <translation>Přidat nového zákonného zástupce</translation>
    </message>
    <message>
        <source>Confirm quiting</source>
        <translation>Potvrdit ukončení</translation>
    </message>
    <message>
        <source>Are you sure you want to quit without saving?</source>
        <translation>Opravdu chcete ukončit bez uložení?</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::GuardianFormDialog</name>
    <message>
        <source>First name: </source>
        <translation>Křestní jméno: </translation>
    </message>
    <message>
        <source>Last name: </source>
        <translation>Příjmení: </translation>
    </message>
    <message>
        <source>PESEL: </source>
        <translation>Rodné číslo: </translation>
    </message>
    <message>
        <source>Identity card</source>
        <translation>Občanský průkaz</translation>
    </message>
    <message>
        <source>Driver licence</source>
        <translation>Řidičský průkaz</translation>
    </message>
    <message>
        <source>Passport</source>
        <translation>Cestovní pas</translation>
    </message>
    <message>
        <source>Different</source>
        <comment>Inny rodzaj dokumentu</comment>
        <translation>Jiné</translation>
    </message>
    <message>
        <source>ID Card type: </source>
        <translation>Typ dokladu: </translation>
    </message>
    <message>
        <source>What type?: </source>
        <translation>Jaký typ?: </translation>
    </message>
    <message>
        <source>ID Card number: </source>
        <translation>Číslo dokladu: </translation>
    </message>
    <message>
        <source>Phone number: </source>
        <translation>Telefonní číslo: </translation>
    </message>
    <message>
        <source>E-mail: </source>
        <translation>E-mail: </translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Ukončit</translation>
    </message>
    <message>
        <source>Fill form</source>
        <translation>Vyplnit formulář</translation>
    </message>
    <message>
        <source>Please fill required fields</source>
        <translation>Vyplňte povinná pole</translation>
    </message>
    <message>
        <source>Email error</source>
        <translation>Chyba e-mailu</translation>
    </message>
    <message>
        <source>Email is incorrect. Please check and enter again</source>
        <translation>E-mail je nesprávný. Zkontrolujte jej a zadejte znovu</translation>
    </message>
    <message>
        <source>Field left empty</source>
        <translation>Pole zůstalo prázdné</translation>
    </message>
    <message>
        <source>Do you want add guradian without email?</source>
        <translation>Chcete přidat zákonného zástupce bez e-mailu?</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::GuideTabWidget</name>
    <message>
        <source>1. Import DICOM files</source>
        <translation>1. Import souborů DICOM</translation>
    </message>
    <message>
        <source>2. Bone filters</source>
        <translation>2. Kostní filtry</translation>
    </message>
    <message>
        <source>3. Global coordinate system</source>
        <translation>3. Globální souřadnicový systém</translation>
    </message>
    <message>
        <source>4. Zelk model</source>
        <translation>4. Model Zelk</translation>
    </message>
    <message>
        <source>5. Superimposition</source>
        <translation>5. Superpozice</translation>
    </message>
    <message>
        <source>6. Create 3D objects</source>
        <translation>6. Vytvoření 3D objektů</translation>
    </message>
    <message>
        <source>7. Surgery</source>
        <translation>7. Chirurgie</translation>
    </message>
    <message>
        <source>8. Movements</source>
        <translation>8. Pohyby</translation>
    </message>
    <message>
        <source>9. Wafer</source>
        <translation>9. Chirurgická dlaha</translation>
    </message>
    <message>
        <source>Import DICOM files</source>
        <translation>Importovat soubory DICOM</translation>
    </message>
    <message>
        <source>Open Zelk model</source>
        <translation>Otevřít model Zelk</translation>
    </message>
    <message>
        <source>Remove bases</source>
        <translation>Odstranit sokly</translation>
    </message>
    <message>
        <source>Remove invisible (cut) objects</source>
        <translation>Odstranit neviditelné (vyříznuté) objekty</translation>
    </message>
    <message>
        <source>Show Maxilla</source>
        <translation>Zobrazit horní čelist</translation>
    </message>
    <message>
        <source>Show Mandible</source>
        <translation>Zobrazit dolní čelist</translation>
    </message>
    <message>
        <source>Split object</source>
        <translation>Rozdělit objekt</translation>
    </message>
    <message>
        <source>Oclussion</source>
        <translation>Okluze</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::HowAddNewModelDialog</name>
    <message>
        <source>Add only 3D model</source>
        <translation>Přidat jen 3D model</translation>
    </message>
    <message>
        <source>Merge it another model</source>
        <translation>Sloučit s jiným modelem</translation>
    </message>
    <message>
        <source>How to add a new model?</source>
        <translation>Jak přidat nový model?</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImageChoiceWindow</name>
    <message>
        <source>Choose picture</source>
        <translation>Vybrat obrázek</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImageWidget</name>
    <message>
        <source>Change thickness</source>
        <translation>Změnit tloušťku</translation>
    </message>
    <message>
        <source>Thickness:</source>
        <translation>Tloušťka:</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Zap.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Vyp.</translation>
    </message>
    <message>
        <source>Show density value</source>
        <translation>Zobrazit hodnotu hustoty</translation>
    </message>
    <message>
        <source>Set sharpen factor</source>
        <translation>Nastavit faktor doostření</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImplantReplaceDialog</name>
    <message>
        <source>Replace implant</source>
        <translation>Nahradit implantát</translation>
    </message>
    <message>
        <source>Repalce with</source>
        <translation>Nahradit čím</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImplantsCreatorDialog</name>
    <message>
        <source>Implant creator</source>
        <translation>Tvůrce implantátů</translation>
    </message>
    <message>
        <source>Producer</source>
        <translation>Výrobce</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Čára</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Pick</source>
        <translation>Vybrat</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Barva</translation>
    </message>
    <message>
        <source>Implant</source>
        <translation>Implantát</translation>
    </message>
    <message>
        <source>Abutment</source>
        <translation>Abutment</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Vložka</translation>
    </message>
    <message>
        <source>Show all layers</source>
        <translation>Zobrazit všechny vrstvy</translation>
    </message>
    <message>
        <source>Implant layer</source>
        <translation>Vrstva implantátu</translation>
    </message>
    <message>
        <source>Number of segments</source>
        <translation>Počet segmentů</translation>
    </message>
    <message>
        <source>Bone level offset</source>
        <translation>Posun úrovně kosti</translation>
    </message>
    <message>
        <source>Layer offset</source>
        <translation>Posun vrstvy</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>Please enter the name of the producer.
</source>
        <translation>Zadejte název výrobce.
</translation>
    </message>
    <message>
        <source>Please enter the name of the line.
</source>
        <translation>Zadejte název řady.
</translation>
    </message>
    <message>
        <source>Please enter the name of the implant.
</source>
        <translation>Zadejte název implantátu.
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Implant &apos;%1 - %2 - %3&apos; is already in the Implants Library!
Please change the name of the implant.</source>
        <translation>Implantát „%1 - %2 - %3“ již je v knihovně implantátů!
Změňte název implantátu.</translation>
    </message>
    <message>
        <source>Implant must have at least one segment.
</source>
        <translation>Implantát musí mít alespoň jeden segment.
</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImplantsCreatorRenderAreaWidget</name>
    <message>
        <source>Diameter</source>
        <translation>Průměr</translation>
    </message>
    <message>
        <source>[mm]</source>
        <translation>[mm]</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Výška</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Úhel</translation>
    </message>
    <message>
        <source>[deg]</source>
        <translation>[st.]</translation>
    </message>
    <message>
        <source>Implant draw</source>
        <translation>Výkres implantátu</translation>
    </message>
    <message>
        <source>Total height</source>
        <translation>Celková výška</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImplantsLibraryDialog</name>
    <message>
        <source>Implants library</source>
        <translation>Knihovna implantátů</translation>
    </message>
    <message>
        <source>Producer</source>
        <translation>Výrobce</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Čára</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Délka</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Nahoře</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Dole</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Barva</translation>
    </message>
    <message>
        <source>Implant</source>
        <translation>Implantát</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Vložka</translation>
    </message>
    <message>
        <source>Abutment</source>
        <translation>Abutment</translation>
    </message>
    <message>
        <source>Create new implant</source>
        <translation>Vytvořit nový implantát</translation>
    </message>
    <message>
        <source>Edit implant</source>
        <translation>Upravit implantát</translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation>Odstranit implantát</translation>
    </message>
    <message>
        <source>Import library</source>
        <translation>Importovat knihovnu</translation>
    </message>
    <message>
        <source>Export library</source>
        <translation>Exportovat knihovnu</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Use implant</source>
        <translation>Použít implantát</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>Wax-up</source>
        <translation>Wax-up</translation>
    </message>
    <message>
        <source>Add wax-up</source>
        <translation>Přidat wax-up</translation>
    </message>
    <message>
        <source>The implants library could not be saved.</source>
        <translation>Knihovnu implantátů nelze uložit.</translation>
    </message>
    <message>
        <source>Are you sure to remove selected implant ?</source>
        <translation>Opravdu odstranit vybraný implantát?</translation>
    </message>
    <message>
        <source>Export implants library</source>
        <translation>Exportovat knihovnu implantátů</translation>
    </message>
    <message>
        <source>Export only selected implants [Yes] or export all implants [No] ?</source>
        <translation>Exportovat jen vybrané implantáty [Ano] nebo všechny implantáty [Ne]?</translation>
    </message>
    <message>
        <source>Implants library (*.il)</source>
        <translation>Knihovna implantátů (*.il)</translation>
    </message>
    <message>
        <source>The implants library could not be written to %1.</source>
        <translation>Knihovnu implantátů nelze zapsat do %1.</translation>
    </message>
    <message>
        <source>Import finished succesfully</source>
        <translation>Import úspěšně dokončen</translation>
    </message>
    <message>
        <source>Imported %1 implants. Skiped %2 implants. Overwritten %3 implants.</source>
        <translation>Importováno implantátů: %1. Přeskočeno: %2. Přepsáno: %3.</translation>
    </message>
    <message>
        <source>Implants library (*.il);;Implants library (*.xml)</source>
        <translation>Knihovna implantátů (*.il);;Knihovna implantátů (*.xml)</translation>
    </message>
    <message>
        <source>Import error</source>
        <translation>Chyba importu</translation>
    </message>
    <message>
        <source>Error during importing library</source>
        <translation>Chyba při importu knihovny</translation>
    </message>
    <message>
        <source>Implant import</source>
        <translation>Import implantátů</translation>
    </message>
    <message>
        <source>Found %1 implants ready to import</source>
        <translation>Nalezeno implantátů připravených k importu: %1</translation>
    </message>
    <message>
        <source>Imported %1 implants. Skiped %2 implants. Overwritten %3 implants.
%4 of %5 files could not be imported: %6</source>
        <translation>Importováno implantátů: %1. Přeskočeno: %2. Přepsáno: %3.
%4 z %5 souborů nelze importovat: %6</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImplantsTabWidget</name>
    <message>
        <source>Locked</source>
        <translation>Zamčeno</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Odemčeno</translation>
    </message>
    <message>
        <source>THIS DATA IS PROVIDED &quot;AS IS&quot; AND WITHOUT ANY WARRANTIES AS TO PERFORMANCE, ACCURACY OR MERCHANTABILITY. STATEMENTS WHICH THE SELLER&apos;S SALESPERSONS MAY HAVE MADE ABOUT THE DATA DO NOT CONSTITUTE WARRANTIES AND SHALL NOT BE RELIED ON BY THE USER IN DECIDING WHETHER TO USE THE DATA.

THIS DATA IS PROVIDED WITHOUT ANY EXPRESSED OR IMPLIED WARRANTIES WHATSOEVER. BECAUSE OF THE DIVERSITY OF CONDITIONS AND HARDWARE UNDER WHICH THE DATA MAY BE USED, NO WARRANTY OF FITNESS FOR A PARTICULAR PURPOSE IS OFFERED. THE USER IS ADVISED TO TEST THE DATA THOROUGHLY BEFORE RELYING ON IT. THE USER ACCEPTS THE DATA &quot;WITH ALL ITS FAULTS&quot;. THE USER MUST ASSUME THE ENTIRE RISK OF USING THE PROGRAM</source>
        <translation>TATO DATA JSOU POSKYTOVÁNA „TAK, JAK JSOU“ A BEZ JAKÝCHKOLI ZÁRUK VÝKONU, PŘESNOSTI ČI OBCHODOVATELNOSTI. PROHLÁŠENÍ, KTERÁ MOHLI PRODEJCI O DATECH UČINIT, NEPŘEDSTAVUJÍ ZÁRUKY A UŽIVATEL SE NA NĚ NESMÍ SPOLÉHAT PŘI ROZHODOVÁNÍ O POUŽITÍ DAT.

TATO DATA JSOU POSKYTOVÁNA BEZ JAKÝCHKOLI VÝSLOVNÝCH ČI PŘEDPOKLÁDANÝCH ZÁRUK. VZHLEDEM K RŮZNORODOSTI PODMÍNEK A HARDWARU, S NIMIŽ MOHOU BÝT DATA POUŽÍVÁNA, SE NEPOSKYTUJE ŽÁDNÁ ZÁRUKA VHODNOSTI PRO URČITÝ ÚČEL. UŽIVATELI SE DOPORUČUJE DATA PŘED POUŽITÍM DŮKLADNĚ OTESTOVAT. UŽIVATEL PŘIJÍMÁ DATA „SE VŠEMI JEJICH VADAMI“. UŽIVATEL NESE VEŠKERÉ RIZIKO POUŽÍVÁNÍ PROGRAMU</translation>
    </message>
    <message>
        <source>Show implants</source>
        <translation>Zobrazit implantáty</translation>
    </message>
    <message>
        <source>Show abutments</source>
        <translation>Zobrazit abutmenty</translation>
    </message>
    <message>
        <source>Show inserts</source>
        <translation>Zobrazit vložky</translation>
    </message>
    <message>
        <source>Show sleeves</source>
        <translation>Zobrazit pouzdra</translation>
    </message>
    <message>
        <source>Show implants safety zones</source>
        <translation>Zobrazit bezpečnostní zóny implantátů</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Zub</translation>
    </message>
    <message>
        <source>Leading</source>
        <translation>Vedoucí</translation>
    </message>
    <message>
        <source>Change name</source>
        <translation>Změnit název</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nový název:</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>Can not align selected abutment: top segment angle would be too wide</source>
        <translation>Vybraný abutment nelze zarovnat: úhel horního segmentu by byl příliš velký</translation>
    </message>
    <message>
        <source>Implants lock</source>
        <translation>Zámek implantátů</translation>
    </message>
    <message>
        <source>Implants are already locked!</source>
        <translation>Implantáty jsou již zamčeny!</translation>
    </message>
    <message>
        <source>Abutment</source>
        <translation>Abutment</translation>
    </message>
    <message>
        <source>Gingival</source>
        <translation>Gingivální</translation>
    </message>
    <message>
        <source>Crown</source>
        <translation>Korunka</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Úhel</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotace</translation>
    </message>
    <message>
        <source>Scan body</source>
        <translation>Skenovací tělo</translation>
    </message>
    <message>
        <source>Show scan bodies</source>
        <translation>Zobrazit skenovací těla</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Generating implant failed!</source>
        <translation>Vytvoření implantátu selhalo!</translation>
    </message>
    <message>
        <source>Import implant to library</source>
        <translation>Importovat implantát do knihovny</translation>
    </message>
    <message>
        <source>Implant with that name already exists. Overwrite ?</source>
        <translation>Implantát s tímto názvem již existuje. Přepsat?</translation>
    </message>
    <message>
        <source>STLX files (*.stlx)</source>
        <translation>Soubory STLX (*.stlx)</translation>
    </message>
    <message>
        <source>Save insert as</source>
        <translation>Uložit vložku jako</translation>
    </message>
    <message>
        <source>insert.stlx</source>
        <translation>insert.stlx</translation>
    </message>
    <message>
        <source>Save sleeve as</source>
        <translation>Uložit pouzdro jako</translation>
    </message>
    <message>
        <source>sleeve.stlx</source>
        <translation>sleeve.stlx</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>Chyba exportu</translation>
    </message>
    <message>
        <source>Can&apos;t export implant</source>
        <translation>Implantát nelze exportovat</translation>
    </message>
    <message>
        <source>There is no %1 in implant</source>
        <translation>V implantátu není %1</translation>
    </message>
    <message>
        <source>insert</source>
        <translation>vložka</translation>
    </message>
    <message>
        <source>sleeve</source>
        <translation>pouzdro</translation>
    </message>
    <message>
        <source>Error during file export</source>
        <translation>Chyba při exportu souboru</translation>
    </message>
    <message>
        <source>File upload</source>
        <translation>Nahrání souboru</translation>
    </message>
    <message>
        <source>Object exported. Do not turn off computer before next message will appear.
Please check you mailbox in next 1 hour</source>
        <translation>Objekt exportován. Nevypínejte počítač, dokud se neobjeví další zpráva.
Zkontrolujte svou schránku během následující hodiny</translation>
    </message>
    <message>
        <source>Scan bodies import</source>
        <translation>Import skenovacích těl</translation>
    </message>
    <message>
        <source>Found %1 scan bodies ready to import</source>
        <translation>Nalezeno skenovacích těl připravených k importu: %1</translation>
    </message>
    <message>
        <source>Error during importing scan bodies</source>
        <translation>Chyba při importu skenovacích těl</translation>
    </message>
    <message>
        <source>Imported %1 scan bodies.
Skipped %2 scan bodies.
Overwritten %3 scan bodies.</source>
        <translation>Importováno skenovacích těl: %1.
Přeskočeno: %2.
Přepsáno: %3.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImportImplantsLibraryDialog</name>
    <message>
        <source>Import implants library options</source>
        <translation>Možnosti importu knihovny implantátů</translation>
    </message>
    <message>
        <source>Overwrite library (delete current library and import new library)</source>
        <translation>Přepsat knihovnu (smazat aktuální knihovnu a importovat novou)</translation>
    </message>
    <message>
        <source>Append library (overwrite existing implants)</source>
        <translation>Doplnit knihovnu (přepsat stávající implantáty)</translation>
    </message>
    <message>
        <source>Append library (skip existing implants)</source>
        <translation>Doplnit knihovnu (přeskočit stávající implantáty)</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImportScanBodiesDialog</name>
    <message>
        <source>Import scan bodies library options</source>
        <translation>Možnosti importu knihovny skenovacích těl</translation>
    </message>
    <message>
        <source>Overwrite library (delete current library and import new library)</source>
        <translation>Přepsat knihovnu (smazat aktuální knihovnu a importovat novou)</translation>
    </message>
    <message>
        <source>Append library (overwrite existing scan bodies)</source>
        <translation>Doplnit knihovnu (přepsat stávající skenovací těla)</translation>
    </message>
    <message>
        <source>Append library (skip existing scan bodies)</source>
        <translation>Doplnit knihovnu (přeskočit stávající skenovací těla)</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::InterviewTabWidget</name>
    <message>
        <source>Create interview</source>
        <translation>Vytvořit pohovor</translation>
    </message>
    <message>
        <source>Edit interview</source>
        <translation>Upravit pohovor</translation>
    </message>
    <message>
        <source>Delete interview</source>
        <translation>Smazat pohovor</translation>
    </message>
    <message>
        <source>Doctor interview</source>
        <translation>Lékařský pohovor</translation>
    </message>
    <message>
        <source>Edit clinical study</source>
        <translation>Upravit klinické vyšetření</translation>
    </message>
    <message>
        <source>Print clinical study</source>
        <translation>Tisknout klinické vyšetření</translation>
    </message>
    <message>
        <source>Treatment schedule</source>
        <translation>Léčebný plán</translation>
    </message>
    <message>
        <source>Edit treatment schedule</source>
        <translation>Upravit léčebný plán</translation>
    </message>
    <message>
        <source>Print treatment schedule</source>
        <translation>Tisknout léčebný plán</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>Diagnostika</translation>
    </message>
    <message>
        <source>Edit diagnostic</source>
        <translation>Upravit diagnostiku</translation>
    </message>
    <message>
        <source>Start selected interview</source>
        <translation>Zahájit vybraný pohovor</translation>
    </message>
    <message>
        <source>Interviews</source>
        <translation>Pohovory</translation>
    </message>
    <message>
        <source>Clinical study</source>
        <translation>Klinické vyšetření</translation>
    </message>
    <message>
        <source>Qualification</source>
        <translation>Kvalifikace</translation>
    </message>
    <message>
        <source>Treatment schedules</source>
        <translation>Léčebné plány</translation>
    </message>
    <message>
        <source>New interview</source>
        <translation>Nový pohovor</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>Pohovor</translation>
    </message>
    <message>
        <source>A taken interview is kept with the study and cannot be deleted</source>
        <translation>Provedený pohovor zůstává se studií a nelze jej smazat</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::InterviewWizard</name>
    <message>
        <source>Interview name:</source>
        <translation>Název pohovoru:</translation>
    </message>
    <message>
        <source>Question:</source>
        <translation>Otázka:</translation>
    </message>
    <message>
        <source>Template answear</source>
        <translation>Vzorová odpověď</translation>
    </message>
    <message>
        <source>Add question</source>
        <translation>Přidat otázku</translation>
    </message>
    <message>
        <source>Save question</source>
        <translation>Uložit otázku</translation>
    </message>
    <message>
        <source>Remove question</source>
        <translation>Odstranit otázku</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Posunout nahoru</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Posunout dolů</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Vytvořit</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Save question as new</source>
        <translation>Uložit otázku jako novou</translation>
    </message>
    <message>
        <source>Adding question error</source>
        <translation>Chyba přidání otázky</translation>
    </message>
    <message>
        <source>Question is empty</source>
        <translation>Otázka je prázdná</translation>
    </message>
    <message>
        <source>Saving question error</source>
        <translation>Chyba uložení otázky</translation>
    </message>
    <message>
        <source>Creating error</source>
        <translation>Chyba vytvoření</translation>
    </message>
    <message>
        <source>Name is empty</source>
        <translation>Název je prázdný</translation>
    </message>
    <message>
        <source>Interview exists</source>
        <translation>Pohovor existuje</translation>
    </message>
    <message>
        <source>An interview named &quot;%1&quot; exists already. Replace it?</source>
        <translation>Pohovor s názvem „%1“ již existuje. Nahradit jej?</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>Pohovor</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::LanguageDialog</name>
    <message>
        <source>Change language</source>
        <translation>Změnit jazyk</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použít</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::LockStudyDialog</name>
    <message>
        <source>Lock study information</source>
        <translation>Zamknout informace studie</translation>
    </message>
    <message>
        <source>Locked by password</source>
        <translation>Zamčeno heslem</translation>
    </message>
    <message>
        <source>Current session lock</source>
        <translation>Zámek aktuální relace</translation>
    </message>
    <message>
        <source>Implants movements</source>
        <translation>Pohyby implantátů</translation>
    </message>
    <message>
        <source>Object movements</source>
        <translation>Pohyby objektů</translation>
    </message>
    <message>
        <source>Object grouping</source>
        <translation>Seskupení objektů</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Odemknout</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Zamknout</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::LoginDialog</name>
    <message>
        <source>Login</source>
        <translation>Přihlašovací jméno</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Uživatel</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Zapamatovat si mě</translation>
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
        <translation>Měření makroprogramu</translation>
    </message>
    <message>
        <source>Macro measurement name</source>
        <translation>Název makroměření</translation>
    </message>
    <message>
        <source>Macro measurement</source>
        <translation>Makroměření</translation>
    </message>
    <message>
        <source>Measurement type</source>
        <translation>Typ měření</translation>
    </message>
    <message>
        <source>Point to point measurement</source>
        <translation>Měření bod–bod</translation>
    </message>
    <message>
        <source>Angle measurement</source>
        <translation>Měření úhlu</translation>
    </message>
    <message>
        <source>Overjet measurement</source>
        <translation>Měření overjetu</translation>
    </message>
    <message>
        <source>Overbite measurement</source>
        <translation>Měření overbitu</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::MeasurementsTabWidget</name>
    <message>
        <source>Change name</source>
        <translation>Změnit název</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nový název:</translation>
    </message>
    <message>
        <source>XML (*.xml)</source>
        <translation>XML (*.xml)</translation>
    </message>
    <message>
        <source>Macro program</source>
        <translation>Makroprogram</translation>
    </message>
    <message>
        <source>Add new macro</source>
        <translation>Přidat nové makro</translation>
    </message>
    <message>
        <source>Macro name:</source>
        <translation>Název makra:</translation>
    </message>
    <message>
        <source>Import macro</source>
        <translation>Importovat makro</translation>
    </message>
    <message>
        <source>No macro programs could be read from the file %1.</source>
        <translation>Ze souboru %1 nelze přečíst žádné makroprogramy.</translation>
    </message>
    <message>
        <source>Export macro</source>
        <translation>Exportovat makro</translation>
    </message>
    <message>
        <source>The macro program could not be written to the file %1.</source>
        <translation>Makroprogram nelze zapsat do souboru %1.</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>Horizontální rovina</translation>
    </message>
    <message>
        <source>Sagittal plane</source>
        <translation>Sagitální rovina</translation>
    </message>
    <message>
        <source>Frontal plane</source>
        <translation>Frontální rovina</translation>
    </message>
    <message>
        <source>Section by current plane</source>
        <translation>Řez aktuální rovinou</translation>
    </message>
    <message>
        <source>Inverse section</source>
        <translation>Obrátit řez</translation>
    </message>
    <message>
        <source>Reset section</source>
        <translation>Obnovit řez</translation>
    </message>
    <message>
        <source>Add grid planes</source>
        <translation>Přidat roviny mřížky</translation>
    </message>
    <message>
        <source>Show brackets</source>
        <translation>Zobrazit zámky</translation>
    </message>
    <message>
        <source>Point to point measurement</source>
        <translation>Měření bod–bod</translation>
    </message>
    <message>
        <source>Segment measurement</source>
        <translation>Měření úseku</translation>
    </message>
    <message>
        <source>Point to plane measurement</source>
        <translation>Měření bod–rovina</translation>
    </message>
    <message>
        <source>Angle measurement</source>
        <translation>Měření úhlu</translation>
    </message>
    <message>
        <source>Plane to plane measurement</source>
        <translation>Měření rovina–rovina</translation>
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
        <translation>Měření okluze</translation>
    </message>
    <message>
        <source>Reference point measurement</source>
        <translation>Měření referenčního bodu</translation>
    </message>
    <message>
        <source>Segment area measurement</source>
        <translation>Měření plochy segmentu</translation>
    </message>
    <message>
        <source>Add guide</source>
        <translation>Přidat vodítko</translation>
    </message>
    <message>
        <source>Remove plane</source>
        <translation>Odstranit rovinu</translation>
    </message>
    <message>
        <source>Remove all visible planes</source>
        <translation>Odstranit všechny viditelné roviny</translation>
    </message>
    <message>
        <source>Set view on plane</source>
        <translation>Nastavit pohled na rovinu</translation>
    </message>
    <message>
        <source>Remove measurement</source>
        <translation>Odstranit měření</translation>
    </message>
    <message>
        <source>Enable adding new points</source>
        <translation>Povolit přidávání nových bodů</translation>
    </message>
    <message>
        <source>Disable adding new points</source>
        <translation>Zakázat přidávání nových bodů</translation>
    </message>
    <message>
        <source>Show section</source>
        <translation>Zobrazit řez</translation>
    </message>
    <message>
        <source>Remove all visible measurements</source>
        <translation>Odstranit všechna viditelná měření</translation>
    </message>
    <message>
        <source>Change the projection of the selected measurement to a plane</source>
        <translation>Změnit promítnutí vybraného měření na rovinu</translation>
    </message>
    <message>
        <source>Project all measurements onto the plane</source>
        <translation>Promítnout všechna měření na rovinu</translation>
    </message>
    <message>
        <source>Do not display any measurements on plane</source>
        <translation>Nezobrazovat žádná měření na rovině</translation>
    </message>
    <message>
        <source>Change guide name</source>
        <translation>Změnit název vodítka</translation>
    </message>
    <message>
        <source>Remove guide</source>
        <translation>Odstranit vodítko</translation>
    </message>
    <message>
        <source>Remove all visible guides</source>
        <translation>Odstranit všechna viditelná vodítka</translation>
    </message>
    <message>
        <source>Add macro</source>
        <translation>Přidat makro</translation>
    </message>
    <message>
        <source>Add macro measurement</source>
        <translation>Přidat makroměření</translation>
    </message>
    <message>
        <source>Remove macro</source>
        <translation>Odstranit makro</translation>
    </message>
    <message>
        <source>Do macro measurement</source>
        <translation>Provést makroměření</translation>
    </message>
    <message>
        <source>Change name and type</source>
        <translation>Změnit název a typ</translation>
    </message>
    <message>
        <source>Update macro measurement position</source>
        <translation>Aktualizovat polohu makroměření</translation>
    </message>
    <message>
        <source>Clear macro measurement points</source>
        <translation>Vymazat body makroměření</translation>
    </message>
    <message>
        <source>Remove macro measurement</source>
        <translation>Odstranit makroměření</translation>
    </message>
    <message>
        <source>Measurements and planes</source>
        <translation>Měření a roviny</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Makro</translation>
    </message>
    <message>
        <source>Guides</source>
        <translation>Vodítka</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::MenageModelWidget</name>
    <message>
        <source>Rename</source>
        <translation>Přejmenovat</translation>
    </message>
    <message>
        <source>Remove selected</source>
        <translation>Odstranit vybrané</translation>
    </message>
    <message>
        <source>Manage models</source>
        <translation>Spravovat modely</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Upozornění!</translation>
    </message>
    <message>
        <source>This operation will delete all notes and photos. Do you want to continue?</source>
        <translation>Tato operace smaže všechny poznámky a fotografie. Chcete pokračovat?</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::MessageWidget</name>
    <message>
        <source>Messages</source>
        <translation>Zprávy</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Předchozí</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ModelInfoDialog</name>
    <message>
        <source>Checksum not found</source>
        <translation>Kontrolní součet nenalezen</translation>
    </message>
    <message>
        <source>Checksum details</source>
        <translation>Podrobnosti kontrolního součtu</translation>
    </message>
    <message>
        <source>Model information</source>
        <translation>Informace o modelu</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Modification counter</source>
        <translation>Počítadlo změn</translation>
    </message>
    <message>
        <source>Digital signature</source>
        <translation>Digitální podpis</translation>
    </message>
    <message>
        <source>Model is original</source>
        <translation>Model je původní</translation>
    </message>
    <message>
        <source>Model was modified</source>
        <translation>Model byl změněn</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::MotionTabWidget</name>
    <message>
        <source>Select library</source>
        <translation>Vybrat knihovnu</translation>
    </message>
    <message>
        <source>current MotionBar</source>
        <translation>aktuální MotionBar</translation>
    </message>
    <message>
        <source>Apply selected set</source>
        <translation>Použít vybranou sadu</translation>
    </message>
    <message>
        <source>Apply MotionBar</source>
        <translation>Použít MotionBar</translation>
    </message>
    <message>
        <source>Distance to edge</source>
        <translation>Vzdálenost od okraje</translation>
    </message>
    <message>
        <source>Use MotionBar</source>
        <translation>Používat MotionBar</translation>
    </message>
    <message>
        <source>MotionBar settings</source>
        <translation>Nastavení MotionBar</translation>
    </message>
    <message>
        <source>Set: </source>
        <translation>Sada: </translation>
    </message>
    <message>
        <source>Type: </source>
        <translation>Typ: </translation>
    </message>
    <message>
        <source>Ang. correction:</source>
        <translation>Korekce angulace:</translation>
    </message>
    <message>
        <source>Blue Axis</source>
        <translation>Modrá osa</translation>
    </message>
    <message>
        <source>Yellow Axis</source>
        <translation>Žlutá osa</translation>
    </message>
    <message>
        <source>Red Axis</source>
        <translation>Červená osa</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>Obecná nastavení</translation>
    </message>
    <message>
        <source>Reset MotionBar</source>
        <translation>Obnovit MotionBar</translation>
    </message>
    <message>
        <source>Auto rotate model</source>
        <translation>Automaticky otočit model</translation>
    </message>
    <message>
        <source>Catalog no:</source>
        <translation>Katalogové č.:</translation>
    </message>
    <message>
        <source>Unaccept</source>
        <translation>Zrušit přijetí</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Přijmout</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Upozornění!</translation>
    </message>
    <message>
        <source>Motions libraries are not installed. Motion will not work from this reason.</source>
        <translation>Knihovny pohybů nejsou nainstalovány. Z tohoto důvodu Motion nebude fungovat.</translation>
    </message>
    <message>
        <source>Teeth do not have a measurements. Motion will not work from this reason.</source>
        <translation>Zuby nemají měření. Z tohoto důvodu Motion nebude fungovat.</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Aktuální</translation>
    </message>
    <message>
        <source>All teeth</source>
        <translation>Všechny zuby</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použít</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Výchozí</translation>
    </message>
    <message>
        <source>MotionBar position: </source>
        <translation>Poloha MotionBar: </translation>
    </message>
    <message>
        <source>One jaw</source>
        <translation>Jedna čelist</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Stávající</translation>
    </message>
    <message>
        <source>Replace MotionBar on:</source>
        <translation>Nahradit MotionBar na:</translation>
    </message>
    <message>
        <source>Select MotionBar set to:</source>
        <translation>Vybrat sadu MotionBar pro:</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::NoteInfoDialog</name>
    <message>
        <source>Note information</source>
        <translation>Informace o poznámce</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Záhlaví</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Poznámka</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::NotesTabWidget</name>
    <message>
        <source>General</source>
        <translation>Obecné</translation>
    </message>
    <message>
        <source>User notes</source>
        <translation>Poznámky uživatele</translation>
    </message>
    <message>
        <source>Consultation notes</source>
        <translation>Poznámky z konzultace</translation>
    </message>
    <message>
        <source>Doctor note</source>
        <translation>Poznámka lékaře</translation>
    </message>
    <message>
        <source>Notes from model directory</source>
        <translation>Poznámky ze složky modelu</translation>
    </message>
    <message>
        <source>Show notes only from active model</source>
        <translation>Zobrazit poznámky jen aktivního modelu</translation>
    </message>
    <message>
        <source>Attachements</source>
        <translation>Přílohy</translation>
    </message>
    <message>
        <source>[The file is longer than 4 MiB; only its beginning is shown.]</source>
        <translation>[Soubor je větší než 4 MiB; zobrazen je jen jeho začátek.]</translation>
    </message>
    <message>
        <source>Add note</source>
        <translation>Přidat poznámku</translation>
    </message>
    <message>
        <source>The model holds 255 notes of this kind already; no note was added.</source>
        <translation>Model již obsahuje 255 poznámek tohoto druhu; poznámka nebyla přidána.</translation>
    </message>
    <message>
        <source>Selected note</source>
        <translation>Vybraná poznámka</translation>
    </message>
    <message>
        <source>All notes</source>
        <translation>Všechny poznámky</translation>
    </message>
    <message>
        <source>Save notes as TXT</source>
        <translation>Uložit poznámky jako TXT</translation>
    </message>
    <message>
        <source>TXT files (*.txt)</source>
        <translation>Soubory TXT (*.txt)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Unable to open selected file to write</source>
        <translation>Vybraný soubor nelze otevřít pro zápis</translation>
    </message>
    <message>
        <source>Attachement PDF</source>
        <translation>Příloha PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Soubory PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Attachement</source>
        <translation>Příloha</translation>
    </message>
    <message>
        <source>Only PDF attachements are opened; &quot;%1&quot; is not one.</source>
        <translation>Otevírají se jen přílohy PDF; „%1“ mezi ně nepatří.</translation>
    </message>
    <message>
        <source>The attachement &quot;%1&quot; could not be written to &quot;%2&quot;: %3</source>
        <translation>Přílohu „%1“ nelze zapsat do „%2“: %3</translation>
    </message>
    <message>
        <source>Remove attachement</source>
        <translation>Odstranit přílohu</translation>
    </message>
    <message>
        <source>Do you want remove this attachement? Operation can not be undone!</source>
        <translation>Chcete odstranit tuto přílohu? Operaci nelze vrátit!</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::Object3DPositionHelper</name>
    <message>
        <source>Object position</source>
        <translation>Poloha objektu</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Jednotky</translation>
    </message>
    <message>
        <source>(degrees)</source>
        <translation>(stupně)</translation>
    </message>
    <message>
        <source>(mm)</source>
        <translation>(mm)</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Otáčet</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Posunout</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ObjectPropertiesDialog</name>
    <message>
        <source>Invert</source>
        <translation>Obrátit</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Object propeties</source>
        <translation>Vlastnosti objektu</translation>
    </message>
    <message>
        <source>Object name:</source>
        <translation>Název objektu:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Barva:</translation>
    </message>
    <message>
        <source>Surface:</source>
        <translation>Povrch:</translation>
    </message>
    <message>
        <source>mm^2</source>
        <translation>mm^2</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Objem:</translation>
    </message>
    <message>
        <source>mm^3</source>
        <translation>mm^3</translation>
    </message>
    <message>
        <source>Number of faces:</source>
        <translation>Počet ploch:</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::Objects3DTabWidget</name>
    <message>
        <source>Objects movements lock</source>
        <translation>Zámek pohybů objektů</translation>
    </message>
    <message>
        <source>Objects grouping lock</source>
        <translation>Zámek seskupení objektů</translation>
    </message>
    <message>
        <source>Assign object as tooth</source>
        <translation>Přiřadit objekt jako zub</translation>
    </message>
    <message>
        <source>Create group from selected objects</source>
        <translation>Vytvořit skupinu z vybraných objektů</translation>
    </message>
    <message>
        <source>Add phantom tooth</source>
        <translation>Přidat fantomový zub</translation>
    </message>
    <message>
        <source>Unattach attachments</source>
        <translation>Odpojit attachmenty</translation>
    </message>
    <message>
        <source>Smooth faces above plane</source>
        <translation>Vyhladit plochy nad rovinou</translation>
    </message>
    <message>
        <source>Move object up to first contact</source>
        <translation>Posunout objekt nahoru k prvnímu kontaktu</translation>
    </message>
    <message>
        <source>Remove small objects</source>
        <translation>Odstranit malé objekty</translation>
    </message>
    <message>
        <source>Optimization</source>
        <translation>Optimalizace</translation>
    </message>
    <message>
        <source>Set nerve diameter</source>
        <translation>Nastavit průměr nervu</translation>
    </message>
    <message>
        <source>Set nerve points</source>
        <translation>Nastavit body nervu</translation>
    </message>
    <message>
        <source>Finish nerve points</source>
        <translation>Dokončit body nervu</translation>
    </message>
    <message>
        <source>Remove all hidden objects</source>
        <translation>Odstranit všechny skryté objekty</translation>
    </message>
    <message>
        <source>Show maxilla with teeth only</source>
        <translation>Zobrazit horní čelist jen se zuby</translation>
    </message>
    <message>
        <source>Show mandible with teeth only</source>
        <translation>Zobrazit dolní čelist jen se zuby</translation>
    </message>
    <message>
        <source>Create group from all visible objects</source>
        <translation>Vytvořit skupinu ze všech viditelných objektů</translation>
    </message>
    <message>
        <source>Create group from visible objects</source>
        <translation>Vytvořit skupinu z viditelných objektů</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Průhlednost</translation>
    </message>
    <message>
        <source>Roots adjustemnts</source>
        <translation>Úpravy kořenů</translation>
    </message>
    <message>
        <source>Use pivot point transformations</source>
        <translation>Použít transformace vůči středu otáčení</translation>
    </message>
    <message>
        <source>Object rotation</source>
        <translation>Rotace objektu</translation>
    </message>
    <message>
        <source>Object panning</source>
        <translation>Posun objektu</translation>
    </message>
    <message>
        <source>Reset transformation</source>
        <translation>Obnovit transformaci</translation>
    </message>
    <message>
        <source>Cut error</source>
        <translation>Chyba řezu</translation>
    </message>
    <message>
        <source>Add error</source>
        <translation>Chyba přidání</translation>
    </message>
    <message>
        <source>Error during geometry cut</source>
        <translation>Chyba při řezu geometrie</translation>
    </message>
    <message>
        <source>Error during geometry add</source>
        <translation>Chyba při přidávání geometrie</translation>
    </message>
    <message>
        <source>Change object name</source>
        <translation>Změnit název objektu</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nový název:</translation>
    </message>
    <message>
        <source>Change group name</source>
        <translation>Změnit název skupiny</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Název skupiny</translation>
    </message>
    <message>
        <source>Enter new group name : </source>
        <translation>Zadejte nový název skupiny : </translation>
    </message>
    <message>
        <source>%1 is already in the scene.</source>
        <translation>%1 již je ve scéně.</translation>
    </message>
    <message>
        <source>Export object</source>
        <translation>Exportovat objekt</translation>
    </message>
    <message>
        <source>Exporting STL file...</source>
        <translation>Export souboru STL...</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>Chyba exportu</translation>
    </message>
    <message>
        <source>Error during file export</source>
        <translation>Chyba při exportu souboru</translation>
    </message>
    <message>
        <source>Confirm upload</source>
        <translation>Potvrdit nahrání</translation>
    </message>
    <message>
        <source>Please confirm that you would like to upload &quot;%1&quot;</source>
        <translation>Potvrďte, že chcete nahrát „%1“</translation>
    </message>
    <message>
        <source>Exporting STL file to upload...</source>
        <translation>Export souboru STL k nahrání...</translation>
    </message>
    <message>
        <source>File upload</source>
        <translation>Nahrání souboru</translation>
    </message>
    <message>
        <source>Object exported. Do not turn off computer before next message will appear.
Please check you mailbox in next 1 hour</source>
        <translation>Objekt exportován. Nevypínejte počítač, dokud se neobjeví další zpráva.
Zkontrolujte svou schránku během následující hodiny</translation>
    </message>
    <message>
        <source>Face treshold:</source>
        <translation>Práh ploch:</translation>
    </message>
    <message>
        <source>Change nerve diameter</source>
        <translation>Změnit průměr nervu</translation>
    </message>
    <message>
        <source>Diameter:</source>
        <translation>Průměr:</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Nahradit</translation>
    </message>
    <message>
        <source>Selected tooth exist. Do you want replace present tooth?</source>
        <translation>Vybraný zub existuje. Chcete nahradit stávající zub?</translation>
    </message>
    <message>
        <source>Tooth: </source>
        <translation>Zub: </translation>
    </message>
    <message>
        <source>(Phantom)</source>
        <translation>(Fantom)</translation>
    </message>
    <message>
        <source>The phantom of tooth %1 could not be made.</source>
        <translation>Fantom zubu %1 nelze vytvořit.</translation>
    </message>
    <message>
        <source>Nerve</source>
        <translation>Nerv</translation>
    </message>
    <message>
        <source>Object movements lock</source>
        <translation>Zámek pohybů objektu</translation>
    </message>
    <message>
        <source>Object grouping lock</source>
        <translation>Zámek seskupení objektu</translation>
    </message>
    <message>
        <source>Object movements are already locked!</source>
        <translation>Pohyby objektů jsou již zamčeny!</translation>
    </message>
    <message>
        <source>Object grouping are already locked!</source>
        <translation>Seskupení objektů je již zamčeno!</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::OptimizeDialog</name>
    <message>
        <source>Optimization</source>
        <translation>Optimalizace</translation>
    </message>
    <message>
        <source>Face treshold:</source>
        <translation>Práh ploch:</translation>
    </message>
    <message>
        <source>Min angle:</source>
        <translation>Min. úhel:</translation>
    </message>
    <message>
        <source>Min triangle edge:</source>
        <translation>Min. hrana trojúhelníku:</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::OrientationTabWidget</name>
    <message>
        <source>Pick orientation points</source>
        <translation>Vyberte orientační body</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hotovo</translation>
    </message>
    <message>
        <source>Frankfort plane:</source>
        <translation>Frankfurtská rovina:</translation>
    </message>
    <message>
        <source>Two Porion points</source>
        <translation>Dva body Porion</translation>
    </message>
    <message>
        <source>Two Orbitale points</source>
        <translation>Dva body Orbitale</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Vpředu</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vlevo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Vpravo</translation>
    </message>
    <message>
        <source>Natural head positioning</source>
        <translation>Přirozená poloha hlavy</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PARIndexBuccalOcclusionWidget</name>
    <message>
        <source>PAR Index buccal occlusion</source>
        <translation>Index PAR bukální okluze</translation>
    </message>
    <message>
        <source>Antero - posterior</source>
        <translation>Předozadně</translation>
    </message>
    <message>
        <source>Good interdigitation Class I,II and III</source>
        <translation>Dobrá interdigitace třídy I, II a III</translation>
    </message>
    <message>
        <source>Less than half unit discrepancy</source>
        <translation>Nepoměr menší než polovina jednotky</translation>
    </message>
    <message>
        <source>Half a unit discrepancy (cusp to cusp)</source>
        <translation>Nepoměr poloviny jednotky (hrbolek na hrbolek)</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertikálně</translation>
    </message>
    <message>
        <source>No discrepancy in intercuspation</source>
        <translation>Žádný nepoměr v interkuspidaci</translation>
    </message>
    <message>
        <source>Lateral open bite on at least two teeth greater than 2mm</source>
        <translation>Laterální otevřený skus na alespoň dvou zubech větší než 2 mm</translation>
    </message>
    <message>
        <source>Transverse</source>
        <translation>Transverzálně</translation>
    </message>
    <message>
        <source>No cross-bite</source>
        <translation>Bez zkříženého skusu</translation>
    </message>
    <message>
        <source>Cross-bite tendency</source>
        <translation>Tendence ke zkříženému skusu</translation>
    </message>
    <message>
        <source>Single tooth in cross-bite</source>
        <translation>Jeden zub ve zkříženém skusu</translation>
    </message>
    <message>
        <source>More than one tooth in cross-bite</source>
        <translation>Více než jeden zub ve zkříženém skusu</translation>
    </message>
    <message>
        <source>More than one tooth in scissor bite</source>
        <translation>Více než jeden zub v nůžkovém skusu</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použít</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PARIndexCenterlineWidget</name>
    <message>
        <source>PAR Index centerline</source>
        <translation>Index PAR střední čára</translation>
    </message>
    <message>
        <source>Centerline</source>
        <translation>Střední čára</translation>
    </message>
    <message>
        <source>Coincident and up to one-quarter lower incisor width</source>
        <translation>Shodná a do čtvrtiny šířky dolního řezáku</translation>
    </message>
    <message>
        <source>One-quarter to one-half lower incisor width</source>
        <translation>Od čtvrtiny do poloviny šířky dolního řezáku</translation>
    </message>
    <message>
        <source>Greater than one-half lower incisor width</source>
        <translation>Více než polovina šířky dolního řezáku</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použít</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PARIndexOverbiteWidget</name>
    <message>
        <source>PAR Index overbite</source>
        <translation>Index PAR overbite</translation>
    </message>
    <message>
        <source>Open bite</source>
        <translation>Otevřený skus</translation>
    </message>
    <message>
        <source>No open bite</source>
        <translation>Bez otevřeného skusu</translation>
    </message>
    <message>
        <source>From measurement</source>
        <translation>Z měření</translation>
    </message>
    <message>
        <source>Make overbite</source>
        <translation>Provést overbite</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Overbite</translation>
    </message>
    <message>
        <source>Less than or equal to one third coverage of the lower incisor</source>
        <translation>Překrytí dolního řezáku nejvýše jednou třetinou</translation>
    </message>
    <message>
        <source>Greater than one-third, but less than two-thirds coverage of the lower incisor</source>
        <translation>Překrytí dolního řezáku více než třetinou, ale méně než dvěma třetinami</translation>
    </message>
    <message>
        <source>Greater then two-thirds coverage of the lower incisor</source>
        <translation>Překrytí dolního řezáku více než dvěma třetinami</translation>
    </message>
    <message>
        <source>Greater than or equal of full tooth coverage</source>
        <translation>Překrytí nejméně celého zubu</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použít</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zobrazit</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PARIndexOverjetWidget</name>
    <message>
        <source>PAR Index overjet</source>
        <translation>Index PAR overjet</translation>
    </message>
    <message>
        <source>Overjet</source>
        <translation>Overjet</translation>
    </message>
    <message>
        <source>From measurement</source>
        <translation>Z měření</translation>
    </message>
    <message>
        <source>Make overjet</source>
        <translation>Provést overjet</translation>
    </message>
    <message>
        <source>Anterior cross bites</source>
        <translation>Přední zkřížené skusy</translation>
    </message>
    <message>
        <source>No discrepancy</source>
        <translation>Žádný nepoměr</translation>
    </message>
    <message>
        <source>One or more teeth edge to edge</source>
        <translation>Jeden nebo více zubů v hraně</translation>
    </message>
    <message>
        <source>One single tooth in cross-bite</source>
        <translation>Jeden zub ve zkříženém skusu</translation>
    </message>
    <message>
        <source>Two teeth in cross-bite</source>
        <translation>Dva zuby ve zkříženém skusu</translation>
    </message>
    <message>
        <source>More than two teeth in cross-bite</source>
        <translation>Více než dva zuby ve zkříženém skusu</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použít</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zobrazit</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PARIndexSegmentSumWidget</name>
    <message>
        <source>PAR Index segment</source>
        <translation>Index PAR segment</translation>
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
        <translation>Polohování implantátů horní čelisti</translation>
    </message>
    <message>
        <source>Mandible implant positioning</source>
        <translation>Polohování implantátů dolní čelisti</translation>
    </message>
    <message>
        <source>Change size</source>
        <translation>Změnit velikost</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Velikost:</translation>
    </message>
    <message>
        <source>Th:</source>
        <translation>Tl.:</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Hodnota</translation>
    </message>
    <message>
        <source>Hu</source>
        <translation>HU</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Vyp.</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>Doostřit</translation>
    </message>
    <message>
        <source>Add implant</source>
        <translation>Přidat implantát</translation>
    </message>
    <message>
        <source>Add mandible implant</source>
        <translation>Přidat implantát dolní čelisti</translation>
    </message>
    <message>
        <source>Add maxilla implant</source>
        <translation>Přidat implantát horní čelisti</translation>
    </message>
    <message>
        <source>Add point after</source>
        <translation>Přidat bod za</translation>
    </message>
    <message>
        <source>Add point before</source>
        <translation>Přidat bod před</translation>
    </message>
    <message>
        <source>Finish nerve points</source>
        <translation>Dokončit body nervu</translation>
    </message>
    <message>
        <source>Remove point</source>
        <translation>Odstranit bod</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PanoramicWidget</name>
    <message>
        <source>Change thickness</source>
        <translation>Změnit tloušťku</translation>
    </message>
    <message>
        <source>Thickness:</source>
        <translation>Tloušťka:</translation>
    </message>
    <message>
        <source>Change distanse between slices</source>
        <translation>Změnit vzdálenost mezi řezy</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Vzdálenost:</translation>
    </message>
    <message>
        <source>Th:</source>
        <translation>Tl.:</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Sl:</source>
        <translation>Vzd.:</translation>
    </message>
    <message>
        <source>MPR</source>
        <translation>MPR</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Hodnota</translation>
    </message>
    <message>
        <source>Hu</source>
        <translation>HU</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Vyp.</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>Doostřit</translation>
    </message>
    <message>
        <source>[mm]</source>
        <translation>[mm]</translation>
    </message>
    <message>
        <source>Add implant</source>
        <translation>Přidat implantát</translation>
    </message>
    <message>
        <source>Add mandible implant</source>
        <translation>Přidat implantát dolní čelisti</translation>
    </message>
    <message>
        <source>Add maxilla implant</source>
        <translation>Přidat implantát horní čelisti</translation>
    </message>
    <message>
        <source>Add point after</source>
        <translation>Přidat bod za</translation>
    </message>
    <message>
        <source>Add point before</source>
        <translation>Přidat bod před</translation>
    </message>
    <message>
        <source>Finish nerve points</source>
        <translation>Dokončit body nervu</translation>
    </message>
    <message>
        <source>Remove point</source>
        <translation>Odstranit bod</translation>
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
        <translation>Heslo</translation>
    </message>
    <message>
        <source>Repeat password</source>
        <translation>Zopakujte heslo</translation>
    </message>
    <message>
        <source>Password is too short (at least 5 characters)!</source>
        <translation>Heslo je příliš krátké (alespoň 5 znaků)!</translation>
    </message>
    <message>
        <source>Passwords do not match!</source>
        <translation>Hesla se neshodují!</translation>
    </message>
    <message>
        <source>Password is incorrect!</source>
        <translation>Heslo je nesprávné!</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PersonalInformationDialog</name>
    <message>
        <source>Personal information</source>
        <translation>Osobní údaje</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Obecné</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Jméno:</translation>
    </message>
    <message>
        <source>Surname:</source>
        <translation>Příjmení:</translation>
    </message>
    <message>
        <source>PESEL:</source>
        <translation>Rodné číslo:</translation>
    </message>
    <message>
        <source>Born</source>
        <translation>Narozen(a)</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Place:</source>
        <translation>Místo:</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Phone:</source>
        <translation>Telefon:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Poznámka</translation>
    </message>
    <message>
        <source>Questionnaire</source>
        <translation>Dotazník</translation>
    </message>
    <message>
        <source>Questionnaire no filled yet</source>
        <translation>Dotazník zatím nevyplněn</translation>
    </message>
    <message>
        <source>Fill data from pool</source>
        <translation>Vyplnit z uložených údajů</translation>
    </message>
    <message>
        <source>Adress</source>
        <translation>Adresa</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Ulice</translation>
    </message>
    <message>
        <source>House</source>
        <translation>Číslo domu</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Město</translation>
    </message>
    <message>
        <source>Post code</source>
        <translation>PSČ</translation>
    </message>
    <message>
        <source>Treatment</source>
        <translation>Léčba</translation>
    </message>
    <message>
        <source>Treatment completed</source>
        <translation>Léčba dokončena</translation>
    </message>
    <message>
        <source>Treatment start</source>
        <translation>Zahájení léčby</translation>
    </message>
    <message>
        <source>Treatment end</source>
        <translation>Ukončení léčby</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Fotografie</translation>
    </message>
    <message>
        <source>Pick photo from model pictures</source>
        <translation>Vybrat fotografii z obrázků modelu</translation>
    </message>
    <message>
        <source>Pick photo from disc</source>
        <translation>Vybrat fotografii z disku</translation>
    </message>
    <message>
        <source>Document archive</source>
        <translation>Archiv dokumentů</translation>
    </message>
    <message>
        <source>Add scan</source>
        <translation>Přidat sken</translation>
    </message>
    <message>
        <source>Open patient model</source>
        <translation>Otevřít model pacienta</translation>
    </message>
    <message>
        <source>Guardians</source>
        <translation>Zákonní zástupci</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Ukončit</translation>
    </message>
    <message>
        <source>Nowy pacjent</source>
        <translation>Nový pacient</translation>
    </message>
    <message>
        <source>Patient:</source>
        <translation>Pacient:</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>nenastaveno</translation>
    </message>
    <message>
        <source>Quit without saving</source>
        <translation>Ukončit bez uložení</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>Vybrat obrázek</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použít</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Select picture</source>
        <translation>Vybrat obrázek</translation>
    </message>
    <message>
        <source>Image files (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</source>
        <translation>Soubory obrázků (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</translation>
    </message>
    <message>
        <source>Add picture to the model</source>
        <translation>Přidat obrázek k modelu</translation>
    </message>
    <message>
        <source>File load error. Format is not recognizable.</source>
        <translation>Chyba načítání souboru. Formát nebyl rozpoznán.</translation>
    </message>
    <message>
        <source>Please fill at least name and surname fields!</source>
        <translation>Vyplňte alespoň pole jméno a příjmení!</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Upozornění!</translation>
    </message>
    <message>
        <source>Do you really want to add this patient without telephone number?</source>
        <translation>Opravdu chcete přidat tohoto pacienta bez telefonního čísla?</translation>
    </message>
    <message>
        <source>Confirm quiting</source>
        <translation>Potvrdit ukončení</translation>
    </message>
    <message>
        <source>Are you sure you want to quit without saving?</source>
        <translation>Opravdu chcete ukončit bez uložení?</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PhantomToothDialog</name>
    <message>
        <source>Use phantom</source>
        <translation>Použít fantom</translation>
    </message>
    <message>
        <source>Use cuboid</source>
        <translation>Použít kvádr</translation>
    </message>
    <message>
        <source>Use mirrored</source>
        <translation>Použít zrcadlení</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Přijmout</translation>
    </message>
    <message>
        <source>Choose phantom teeth</source>
        <translation>Vybrat fantomové zuby</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Zub %1</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PictureInfoDialog</name>
    <message>
        <source>Picture information</source>
        <translation>Informace o obrázku</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Předpona</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Append name</source>
        <translation>Připojit název</translation>
    </message>
    <message>
        <source>Allow add predefined name to file name</source>
        <translation>Povolit přidání předdefinovaného názvu k názvu souboru</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibrovat</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Oříznout</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Otáčet</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Úprava</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Dokončit</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Cancel all</source>
        <translation>Zrušit vše</translation>
    </message>
    <message>
        <source>Crop picture</source>
        <translation>Oříznout obrázek</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použít</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PictureTabWidget</name>
    <message>
        <source>Filter</source>
        <translation>Filtr</translation>
    </message>
    <message>
        <source>Take picture</source>
        <translation>Pořídit snímek</translation>
    </message>
    <message>
        <source>Add picture</source>
        <translation>Přidat obrázek</translation>
    </message>
    <message>
        <source>Export picture</source>
        <translation>Exportovat obrázek</translation>
    </message>
    <message>
        <source>Export all pictures</source>
        <translation>Exportovat všechny obrázky</translation>
    </message>
    <message>
        <source>Calibrate picture</source>
        <translation>Kalibrovat obrázek</translation>
    </message>
    <message>
        <source>Crop picture</source>
        <translation>Oříznout obrázek</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Otáčet</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Úpravy</translation>
    </message>
    <message>
        <source>Set as smile design</source>
        <translation>Nastavit jako návrh úsměvu</translation>
    </message>
    <message>
        <source>Set as personal</source>
        <translation>Nastavit jako osobní</translation>
    </message>
    <message>
        <source>Print picture</source>
        <translation>Tisknout obrázek</translation>
    </message>
    <message>
        <source>Show external pictures</source>
        <translation>Zobrazit externí obrázky</translation>
    </message>
    <message>
        <source>Show pictures from model directory</source>
        <translation>Zobrazit obrázky ze složky modelu</translation>
    </message>
    <message>
        <source>Show pictures only from active model</source>
        <translation>Zobrazit obrázky jen aktivního modelu</translation>
    </message>
    <message>
        <source>Generate cephalometry picture</source>
        <translation>Vytvořit kefalometrický obrázek</translation>
    </message>
    <message>
        <source>Set as cephalogram</source>
        <translation>Nastavit jako kefalogram</translation>
    </message>
    <message>
        <source>Change picture name and description</source>
        <translation>Změnit název a popis obrázku</translation>
    </message>
    <message>
        <source>Remove picture</source>
        <translation>Odstranit obrázek</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Otočit vlevo</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Otočit vpravo</translation>
    </message>
    <message>
        <source>Mirror horizontaly</source>
        <translation>Zrcadlit vodorovně</translation>
    </message>
    <message>
        <source>Mirror verticaly</source>
        <translation>Zrcadlit svisle</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Posunout nahoru</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Posunout dolů</translation>
    </message>
    <message>
        <source>Show as floating window</source>
        <translation>Zobrazit jako plovoucí okno</translation>
    </message>
    <message>
        <source>Compare with model</source>
        <translation>Porovnat s modelem</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Pozadí</translation>
    </message>
    <message>
        <source>Foreground</source>
        <translation>Popředí</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vlevo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Vpravo</translation>
    </message>
    <message>
        <source>Reset picture planes</source>
        <translation>Obnovit roviny obrázků</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; cannot be a file name: it must not be empty or hold &quot;/&quot;, &quot;\&quot;, &quot;..&quot; or control characters.</source>
        <translation>Název „%1“ nemůže být názvem souboru: nesmí být prázdný ani obsahovat „/“, „\“, „..“ či řídicí znaky.</translation>
    </message>
    <message>
        <source>Picture name</source>
        <translation>Název obrázku</translation>
    </message>
    <message>
        <source>Picture already exists</source>
        <translation>Obrázek již existuje</translation>
    </message>
    <message>
        <source>Please change name of the picture</source>
        <translation>Změňte název obrázku</translation>
    </message>
    <message>
        <source>The picture file %1 could not be renamed.</source>
        <translation>Soubor obrázku %1 nelze přejmenovat.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Otázka</translation>
    </message>
    <message>
        <source>Do you want delete picture &quot;%1&quot;?</source>
        <translation>Chcete smazat obrázek „%1“?</translation>
    </message>
    <message>
        <source>The picture file %1 could not be removed.</source>
        <translation>Soubor obrázku %1 nelze odstranit.</translation>
    </message>
    <message>
        <source>Selected picture</source>
        <translation>Vybraný obrázek</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použít</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Apply to new</source>
        <translation>Použít na nové</translation>
    </message>
    <message>
        <source>The picture of the view could not be saved to %1.</source>
        <translation>Obrázek pohledu nelze uložit do %1.</translation>
    </message>
    <message>
        <source>No temporary file can be made in %1.</source>
        <translation>V %1 nelze vytvořit dočasný soubor.</translation>
    </message>
    <message>
        <source>Add picture to the model</source>
        <translation>Přidat obrázek k modelu</translation>
    </message>
    <message>
        <source>File load error</source>
        <translation>Chyba načítání souboru</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)</source>
        <translation>Soubory obrázků (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)</translation>
    </message>
    <message>
        <source>File load error. Format is not recognizable.</source>
        <translation>Chyba načítání souboru. Formát nebyl rozpoznán.</translation>
    </message>
    <message>
        <source>Image files (*.%1)</source>
        <translation>Soubory obrázků (*.%1)</translation>
    </message>
    <message>
        <source>File save error: %1</source>
        <translation>Chyba ukládání souboru: %1</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PictureWidget</name>
    <message>
        <source>Head</source>
        <translation>Hlava</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>Nohy</translation>
    </message>
    <message>
        <source>Posterior</source>
        <translation>Zadní</translation>
    </message>
    <message>
        <source>Anterior</source>
        <translation>Přední</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PlaneToPlaneMeasurementWidget</name>
    <message>
        <source>Plane to plane measurement</source>
        <translation>Měření rovina–rovina</translation>
    </message>
    <message>
        <source>First plane</source>
        <translation>První rovina</translation>
    </message>
    <message>
        <source>Second plane</source>
        <translation>Druhá rovina</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ProjectOnPlaneWidget</name>
    <message>
        <source>Project on plane</source>
        <translation>Promítnout na rovinu</translation>
    </message>
    <message>
        <source>Project measurements on plane</source>
        <translation>Promítnout měření na rovinu</translation>
    </message>
    <message>
        <source>Project maxilla teeth measurements on plane</source>
        <translation>Promítnout měření zubů horní čelisti na rovinu</translation>
    </message>
    <message>
        <source>Project mandible teeth measurements on plane</source>
        <translation>Promítnout měření zubů dolní čelisti na rovinu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>none</source>
        <translation>žádné</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::RotatePictureWidget</name>
    <message>
        <source>Rotate</source>
        <translation>Otáčet</translation>
    </message>
    <message>
        <source>Crop automaticly</source>
        <translation>Oříznout automaticky</translation>
    </message>
    <message>
        <source>Mirror verticaly</source>
        <translation>Zrcadlit svisle</translation>
    </message>
    <message>
        <source>Mirror horizontaly</source>
        <translation>Zrcadlit vodorovně</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Otočit vpravo</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Otočit vlevo</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::RusianCardWizard</name>
    <message>
        <source>Pick photo from model pictures</source>
        <translation>Vybrat fotografii z obrázků modelu</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>Vybrat obrázek</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použít</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::RusianPluginTabWidget</name>
    <message>
        <source>Apply</source>
        <translation>Použít</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>No cephalometry has been made</source>
        <translation>Nebyla provedena žádná kefalometrie</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::STLImportDialog</name>
    <message>
        <source>Center 3D geometry</source>
        <translation>Vycentrovat 3D geometrii</translation>
    </message>
    <message>
        <source>Invert 3D geometry</source>
        <translation>Obrátit 3D geometrii</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>STL Import options</source>
        <translation>Možnosti importu STL</translation>
    </message>
    <message>
        <source>Select file import options</source>
        <translation>Vyberte možnosti importu souboru</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Měřítko:</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::SavePrintToFileDialog</name>
    <message>
        <source>File format</source>
        <translation>Formát souboru</translation>
    </message>
    <message>
        <source>Save to CSV</source>
        <translation>Uložit do CSV</translation>
    </message>
    <message>
        <source>Save to PDF</source>
        <translation>Uložit do PDF</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ScanBodiesLibraryDialog</name>
    <message>
        <source>Scan bodies library</source>
        <translation>Knihovna skenovacích těl</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>Use Scan body</source>
        <translation>Použít skenovací tělo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Scan bodies import</source>
        <translation>Import skenovacích těl</translation>
    </message>
    <message>
        <source>Found %1 scan bodies ready to import</source>
        <translation>Nalezeno skenovacích těl připravených k importu: %1</translation>
    </message>
    <message>
        <source>Error during importing library</source>
        <translation>Chyba při importu knihovny</translation>
    </message>
    <message>
        <source>Imported %1 scan bodies.
Skiped %2 scan bodies.
Overwritten %3 scan bodies.</source>
        <translation>Importováno skenovacích těl: %1.
Přeskočeno: %2.
Přepsáno: %3.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ScrollTextWidget</name>
    <message>
        <source>Edit note</source>
        <translation>Upravit poznámku</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::SelectionTabWidget</name>
    <message>
        <source>Selection</source>
        <translation>Výběr</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zastavit</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vymazat</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Obrátit</translation>
    </message>
    <message>
        <source>Brush size:</source>
        <translation>Velikost štětce:</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::SemiAutomaticSetupDialog</name>
    <message>
        <source>Semi automatic setup settings</source>
        <translation>Nastavení poloautomatického setupu</translation>
    </message>
    <message>
        <source>Current contour length: </source>
        <translation>Aktuální délka obrysu: </translation>
    </message>
    <message>
        <source>Current width 3-3: </source>
        <translation>Aktuální šířka 3-3: </translation>
    </message>
    <message>
        <source>Current width 6-6: </source>
        <translation>Aktuální šířka 6-6: </translation>
    </message>
    <message>
        <source>Current height: </source>
        <translation>Aktuální výška: </translation>
    </message>
    <message>
        <source>Current length: </source>
        <translation>Aktuální délka: </translation>
    </message>
    <message>
        <source>Upper arch</source>
        <translation>Horní oblouk</translation>
    </message>
    <message>
        <source>Lower arch</source>
        <translation>Dolní oblouk</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Select brackets library</source>
        <translation>Vybrat knihovnu zámků</translation>
    </message>
    <message>
        <source>Brackets</source>
        <translation>Zámky</translation>
    </message>
    <message>
        <source>Please select bracket set for upper arch</source>
        <translation>Vyberte sadu zámků pro horní oblouk</translation>
    </message>
    <message>
        <source>Please select bracket set for lower arch</source>
        <translation>Vyberte sadu zámků pro dolní oblouk</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::SendFeedbackDialog</name>
    <message>
        <source>Send feedback</source>
        <translation>Odeslat zpětnou vazbu</translation>
    </message>
    <message>
        <source> User info </source>
        <translation> Údaje uživatele </translation>
    </message>
    <message>
        <source> Feedback info </source>
        <translation> Údaje zpětné vazby </translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Jméno:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>Telephone:</source>
        <translation>Telefon:</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>Předmět:</translation>
    </message>
    <message>
        <source>Send this feedback also to my email</source>
        <translation>Odeslat tuto zpětnou vazbu také na můj e-mail</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Odeslat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Email error</source>
        <translation>Chyba e-mailu</translation>
    </message>
    <message>
        <source>Email is incorrect. Please check and enter again</source>
        <translation>E-mail je nesprávný. Zkontrolujte jej a zadejte znovu</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>The mail account is not set up.</source>
        <translation>Poštovní účet není nastaven.</translation>
    </message>
    <message>
        <source>Message sent!

</source>
        <translation>Zpráva odeslána!

</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ShortcutsDialog</name>
    <message>
        <source>Remove</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <source>Assign</source>
        <translation>Přiřadit</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>Obnovit výchozí</translation>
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
        <translation>Shift</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Define shortcuts</source>
        <translation>Definovat zkratky</translation>
    </message>
    <message>
        <source>Assign new shortcut</source>
        <translation>Přiřadit novou zkratku</translation>
    </message>
    <message>
        <source>Shortcut for selected operation:</source>
        <translation>Zkratka pro vybranou operaci:</translation>
    </message>
    <message>
        <source>New shortcut is already assigned to:</source>
        <translation>Nová zkratka je již přiřazena k:</translation>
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
        <translation>Rozříznout 3D objekt rovinami</translation>
    </message>
    <message>
        <source>Cut (inside)</source>
        <translation>Řez (uvnitř)</translation>
    </message>
    <message>
        <source>Cut (outside)</source>
        <translation>Řez (vně)</translation>
    </message>
    <message>
        <source>Cut (upper part)</source>
        <translation>Řez (horní část)</translation>
    </message>
    <message>
        <source>Cut (lower part)</source>
        <translation>Řez (dolní část)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>No point of the cutting polygon is picked yet. Pick its points with right clicks in a 3D view.</source>
        <translation>Zatím není vybrán žádný bod řezného mnohoúhelníku. Vyberte jeho body pravým tlačítkem v 3D pohledu.</translation>
    </message>
    <message>
        <source>The edge from the last point back to the first crosses another edge of the polygon. Cancel and pick the points again.</source>
        <translation>Hrana z posledního bodu do prvního kříží jinou hranu mnohoúhelníku. Zrušte a vyberte body znovu.</translation>
    </message>
    <message>
        <source>Check if plane &apos;back&apos; and &apos;front&apos; positions are outside object structure</source>
        <translation>Zkontrolujte, zda polohy rovin „zadní“ a „přední“ leží mimo strukturu objektu</translation>
    </message>
    <message>
        <source>Cutting 3D object error</source>
        <translation>Chyba řezu 3D objektu</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::SurgicalGuideDialog</name>
    <message>
        <source>Surgical Guide</source>
        <translation>Chirurgická šablona</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>Patient name</source>
        <translation>Jméno pacienta</translation>
    </message>
    <message>
        <source>Journal number</source>
        <translation>Číslo karty</translation>
    </message>
    <message>
        <source>Virtual surgery plan type</source>
        <translation>Typ plánu virtuální operace</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Horní čelist</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Dolní čelist</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Obě</translation>
    </message>
    <message>
        <source>Lower jaw objects</source>
        <translation>Objekty dolní čelisti</translation>
    </message>
    <message>
        <source>Before treatment objects</source>
        <translation>Objekty před léčbou</translation>
    </message>
    <message>
        <source>After treatment objects</source>
        <translation>Objekty po léčbě</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tisknout</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::TabVisibility</name>
    <message>
        <source>Move tab up</source>
        <translation>Posunout kartu nahoru</translation>
    </message>
    <message>
        <source>Move tab down</source>
        <translation>Posunout kartu dolů</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::TakePictureDialog</name>
    <message>
        <source>Take picture</source>
        <translation>Pořídit snímek</translation>
    </message>
    <message>
        <source>Picture location</source>
        <translation>Umístění obrázků</translation>
    </message>
    <message>
        <source>Inside model file</source>
        <translation>Uvnitř souboru modelu</translation>
    </message>
    <message>
        <source>In global picture directory</source>
        <translation>V globální složce obrázků</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Velikost</translation>
    </message>
    <message>
        <source>Keep proportion</source>
        <translation>Zachovat poměr stran</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Pixely</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Palce</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Šířka</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Výška</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kvalita</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Nízká</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Vysoká</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::TeethSegmentationBatchDialog</name>
    <message>
        <source>Add files</source>
        <translation>Přidat soubory</translation>
    </message>
    <message>
        <source>Remove unselected files</source>
        <translation>Odstranit nevybrané soubory</translation>
    </message>
    <message>
        <source>Select none</source>
        <translation>Zrušit výběr</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Teeth segmentation batch mode</source>
        <translation>Režim dávkové segmentace zubů</translation>
    </message>
    <message>
        <source>Added files</source>
        <translation>Přidané soubory</translation>
    </message>
    <message>
        <source>Adding files to batch mode</source>
        <translation>Přidávání souborů do dávkového režimu</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Vybrat vše</translation>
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
        <translation>Nízká kvalita</translation>
    </message>
    <message>
        <source>Standard quality</source>
        <translation>Standardní kvalita</translation>
    </message>
    <message>
        <source>High quality (requires more VRAM on graphics card)</source>
        <translation>Vysoká kvalita (vyžaduje více VRAM grafické karty)</translation>
    </message>
    <message>
        <source>Volume texture quality</source>
        <translation>Kvalita textury objemu</translation>
    </message>
    <message>
        <source>Select quality of volume visualization</source>
        <translation>Vyberte kvalitu zobrazení objemu</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::TipDialog</name>
    <message>
        <source>Tips</source>
        <translation>Tipy</translation>
    </message>
    <message>
        <source>Show tips</source>
        <translation>Zobrazit tipy</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ToothChart</name>
    <message>
        <source>Tooth %1</source>
        <translation>Zub %1</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ToothColorPicker</name>
    <message>
        <source>Tooth color</source>
        <translation>Barva zubu</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Paleta</translation>
    </message>
    <message>
        <source>Apply to all teeth</source>
        <translation>Použít na všechny zuby</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Custom color</source>
        <translation>Vlastní barva</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::TreatmentScheduleWizard</name>
    <message>
        <source>Treatment schedule</source>
        <translation>Léčebný plán</translation>
    </message>
    <message>
        <source>1. Main problem</source>
        <translation>1. Hlavní problém</translation>
    </message>
    <message>
        <source>2. Do this person need pre-treatment orthodontic?</source>
        <translation>2. Potřebuje tato osoba předortodontickou léčbu?</translation>
    </message>
    <message>
        <source>3. Diagnosis</source>
        <translation>3. Diagnóza</translation>
    </message>
    <message>
        <source>4. Treatment schedule</source>
        <translation>4. Léčebný plán</translation>
    </message>
    <message>
        <source>5. Other info</source>
        <translation>5. Další informace</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Název aparátu</translation>
    </message>
    <message>
        <source>Device time</source>
        <translation>Doba aparátu</translation>
    </message>
    <message>
        <source>Add device</source>
        <translation>Přidat aparát</translation>
    </message>
    <message>
        <source>Save device</source>
        <translation>Uložit aparát</translation>
    </message>
    <message>
        <source>Remove selected device</source>
        <translation>Odstranit vybraný aparát</translation>
    </message>
    <message>
        <source>Please fill device&apos;s name</source>
        <translation>Zadejte název aparátu</translation>
    </message>
    <message>
        <source>Add device info</source>
        <translation>Přidat informace o aparátu</translation>
    </message>
    <message>
        <source>Wire name</source>
        <translation>Název oblouku</translation>
    </message>
    <message>
        <source>Wire time</source>
        <translation>Doba oblouku</translation>
    </message>
    <message>
        <source>Add Wire</source>
        <translation>Přidat oblouk</translation>
    </message>
    <message>
        <source>Save Wire</source>
        <translation>Uložit oblouk</translation>
    </message>
    <message>
        <source>Remove selected Wire</source>
        <translation>Odstranit vybraný oblouk</translation>
    </message>
    <message>
        <source>Please fill wire&apos;s name</source>
        <translation>Zadejte název oblouku</translation>
    </message>
    <message>
        <source>Add wire info</source>
        <translation>Přidat informace o oblouku</translation>
    </message>
    <message>
        <source>Treatment name</source>
        <translation>Název léčby</translation>
    </message>
    <message>
        <source>Treatment time</source>
        <translation>Doba léčby</translation>
    </message>
    <message>
        <source>Add Treatment</source>
        <translation>Přidat léčbu</translation>
    </message>
    <message>
        <source>Save Treatment</source>
        <translation>Uložit léčbu</translation>
    </message>
    <message>
        <source>Remove selected Treatment</source>
        <translation>Odstranit vybranou léčbu</translation>
    </message>
    <message>
        <source>Please fill treatment&apos;s name</source>
        <translation>Zadejte název léčby</translation>
    </message>
    <message>
        <source>Add treatment info</source>
        <translation>Přidat informace o léčbě</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>ANO</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NE</translation>
    </message>
    <message>
        <source>Treatment goal</source>
        <translation>Cíl léčby</translation>
    </message>
    <message>
        <source>Treatment main description</source>
        <translation>Hlavní popis léčby</translation>
    </message>
    <message>
        <source>Used brackets</source>
        <translation>Použité zámky</translation>
    </message>
    <message>
        <source>Used medical devices</source>
        <translation>Použité zdravotnické prostředky</translation>
    </message>
    <message>
        <source>Wires</source>
        <translation>Oblouky</translation>
    </message>
    <message>
        <source>Visits frequency</source>
        <translation>Frekvence návštěv</translation>
    </message>
    <message>
        <source>Additional treatments</source>
        <translation>Doplňkové léčby</translation>
    </message>
    <message>
        <source>Treatment recomendations</source>
        <translation>Doporučení k léčbě</translation>
    </message>
    <message>
        <source>Retention recomendations</source>
        <translation>Doporučení k retenci</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Defined sequences</source>
        <translation>Definované sekvence</translation>
    </message>
    <message>
        <source>Add sequence for crowding &lt; 4 mm</source>
        <translation>Přidat sekvenci pro stěsnání &lt; 4 mm</translation>
    </message>
    <message>
        <source>Add sequence for crowding &gt; 4 mm</source>
        <translation>Přidat sekvenci pro stěsnání &gt; 4 mm</translation>
    </message>
    <message>
        <source>Please enter correct number of weeks</source>
        <translation>Zadejte správný počet týdnů</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::VectorsTabWidget</name>
    <message>
        <source>Vectors</source>
        <translation>Vektory</translation>
    </message>
    <message>
        <source>Show vector lines</source>
        <translation>Zobrazit čáry vektorů</translation>
    </message>
    <message>
        <source>Add new calculation</source>
        <translation>Přidat nový výpočet</translation>
    </message>
    <message>
        <source>Add new vector</source>
        <translation>Přidat nový vektor</translation>
    </message>
    <message>
        <source>Calculations</source>
        <translation>Výpočty</translation>
    </message>
    <message>
        <source>Input vectors</source>
        <translation>Vstupní vektory</translation>
    </message>
    <message>
        <source>Change vector magnitude</source>
        <translation>Změnit velikost vektoru</translation>
    </message>
    <message>
        <source>Align view to plane</source>
        <translation>Zarovnat pohled s rovinou</translation>
    </message>
    <message>
        <source>Change calculation name</source>
        <translation>Změnit název výpočtu</translation>
    </message>
    <message>
        <source>Remove calculation</source>
        <translation>Odstranit výpočet</translation>
    </message>
    <message>
        <source>Make calculation copy</source>
        <translation>Vytvořit kopii výpočtu</translation>
    </message>
    <message>
        <source>Show vector coordinates</source>
        <translation>Zobrazit souřadnice vektoru</translation>
    </message>
    <message>
        <source>Current selected calculation: </source>
        <translation>Aktuálně vybraný výpočet: </translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Vstupy</translation>
    </message>
    <message>
        <source>Add new vector by double click on model</source>
        <translation>Přidat nový vektor dvojklikem na model</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Výsledky</translation>
    </message>
    <message>
        <source>Cut by plane</source>
        <translation>Řez rovinou</translation>
    </message>
    <message>
        <source>Clear cut</source>
        <translation>Vymazat řez</translation>
    </message>
    <message>
        <source>Distance to plane from second POA</source>
        <translation>Vzdálenost k rovině od druhého bodu působení</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Create new calculation first!</source>
        <translation>Nejprve vytvořte nový výpočet!</translation>
    </message>
    <message>
        <source>Calculation #</source>
        <translation>Výpočet č.</translation>
    </message>
    <message>
        <source>Position </source>
        <translation>Poloha </translation>
    </message>
    <message>
        <source>Rotation </source>
        <translation>Rotace </translation>
    </message>
    <message>
        <source>Force:</source>
        <translation>Síla:</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Vytvořit</translation>
    </message>
    <message>
        <source>Errir</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Cant add more vectors to this calculation</source>
        <translation>K tomuto výpočtu nelze přidat další vektory</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Výpočet</translation>
    </message>
    <message>
        <source>Input calculation name:</source>
        <translation>Zadejte název výpočtu:</translation>
    </message>
    <message>
        <source>Remove?</source>
        <translation>Odstranit?</translation>
    </message>
    <message>
        <source>Do you want remove this calculation? This action can not be undone!</source>
        <translation>Chcete odstranit tento výpočet? Tuto akci nelze vrátit!</translation>
    </message>
    <message>
        <source>Vector force</source>
        <translation>Síla vektoru</translation>
    </message>
    <message>
        <source>Input new vector force in</source>
        <translation>Zadejte novou sílu vektoru v</translation>
    </message>
    <message>
        <source>Start point</source>
        <translation>Počáteční bod</translation>
    </message>
    <message>
        <source>Vector coordinates</source>
        <translation>Souřadnice vektoru</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::VersionHistoryDialog</name>
    <message>
        <source>Vexaplan version 3.0</source>
        <translation>Vexaplan verze 3.0</translation>
    </message>
    <message>
        <source>MacOS support</source>
        <translation>Podpora macOS</translation>
    </message>
    <message>
        <source>Undo/Redo support in all functions</source>
        <translation>Zpět/Znovu ve všech funkcích</translation>
    </message>
    <message>
        <source>Teeth segmentation support</source>
        <translation>Podpora segmentace zubů</translation>
    </message>
    <message>
        <source>Different skins</source>
        <translation>Různé vzhledy</translation>
    </message>
    <message>
        <source>Multiple planes support</source>
        <translation>Podpora více rovin</translation>
    </message>
    <message>
        <source>Vexaplan version 2.8</source>
        <translation>Vexaplan verze 2.8</translation>
    </message>
    <message>
        <source>Adding and calibrating images to the model</source>
        <translation>Přidávání a kalibrace obrázků v modelu</translation>
    </message>
    <message>
        <source>Superimposition of condyle points using XRay picture</source>
        <translation>Superpozice kondylových bodů pomocí RTG snímku</translation>
    </message>
    <message>
        <source>1:1 model printouts</source>
        <translation>Tisky modelů 1:1</translation>
    </message>
    <message>
        <source>Changes in STL export</source>
        <translation>Změny exportu STL</translation>
    </message>
    <message>
        <source>Vexaplan version 2.6</source>
        <translation>Vexaplan verze 2.6</translation>
    </message>
    <message>
        <source>Teeth with brackets placement on arches</source>
        <translation>Umístění zubů se zámky na oblouky</translation>
    </message>
    <message>
        <source>Virtual articulator</source>
        <translation>Virtuální artikulátor</translation>
    </message>
    <message>
        <source>Export to STL</source>
        <translation>Export do STL</translation>
    </message>
    <message>
        <source>Calculation of the best occlusion translation</source>
        <translation>Výpočet posunu nejlepší okluze</translation>
    </message>
    <message>
        <source>Vexaplan version 2.4</source>
        <translation>Vexaplan verze 2.4</translation>
    </message>
    <message>
        <source>3 types of grid in all dimensions</source>
        <translation>3 typy mřížky ve všech rozměrech</translation>
    </message>
    <message>
        <source>Additional text help (guide) to overjet</source>
        <translation>Doplňková textová nápověda (vodítko) k overjetu</translation>
    </message>
    <message>
        <source>Symetry calculated along grid</source>
        <translation>Symetrie počítaná podél mřížky</translation>
    </message>
    <message>
        <source>New tab with pictures</source>
        <translation>Nová karta s obrázky</translation>
    </message>
    <message>
        <source>Vexaplan version 2.0</source>
        <translation>Vexaplan verze 2.0</translation>
    </message>
    <message>
        <source>PAR-index analysis</source>
        <translation>Analýza indexu PAR</translation>
    </message>
    <message>
        <source>3D occlusion</source>
        <translation>3D okluze</translation>
    </message>
    <message>
        <source>&apos;Shadow tooth&apos; with initial position for setup tooth movement</source>
        <translation>„Stínový zub“ s počáteční polohou pro pohyb zubů v setupu</translation>
    </message>
    <message>
        <source>Lock arch position possibility</source>
        <translation>Možnost zamknout polohu oblouku</translation>
    </message>
    <message>
        <source>Vexaplan version 1.6</source>
        <translation>Vexaplan verze 1.6</translation>
    </message>
    <message>
        <source>Guides tool</source>
        <translation>Nástroj vodítek</translation>
    </message>
    <message>
        <source>New language versions and automatical handling of them</source>
        <translation>Nové jazykové verze a jejich automatické zpracování</translation>
    </message>
    <message>
        <source>Showing and handling 3D arch</source>
        <translation>Zobrazení a zpracování 3D oblouku</translation>
    </message>
    <message>
        <source>Vexaplan version 1.4</source>
        <translation>Vexaplan verze 1.4</translation>
    </message>
    <message>
        <source>Arch length measurements</source>
        <translation>Měření délky oblouku</translation>
    </message>
    <message>
        <source>Ruler (visibility is configurable)</source>
        <translation>Pravítko (viditelnost nastavitelná)</translation>
    </message>
    <message>
        <source>Configuration of decimal separator</source>
        <translation>Nastavení desetinného oddělovače</translation>
    </message>
    <message>
        <source>Vexaplan version 1.2</source>
        <translation>Vexaplan verze 1.2</translation>
    </message>
    <message>
        <source>Improved teeth transparency</source>
        <translation>Zlepšená průhlednost zubů</translation>
    </message>
    <message>
        <source>Right panel possible to hide</source>
        <translation>Pravý panel lze skrýt</translation>
    </message>
    <message>
        <source>Memory of last read model path</source>
        <translation>Pamatování poslední cesty čtení modelů</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version history</source>
        <translation>Historie verzí</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ViewPictureWidget</name>
    <message>
        <source>View picture</source>
        <translation>Zobrazit obrázek</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibrovat</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Úpravy</translation>
    </message>
    <message>
        <source>Length [mm]</source>
        <translation>Délka [mm]</translation>
    </message>
    <message>
        <source>Set picture as cephalometry</source>
        <translation>Nastavit obrázek jako kefalometrii</translation>
    </message>
    <message>
        <source>Nose direction</source>
        <translation>Směr nosu</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Vpravo</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vlevo</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Mirror vertically</source>
        <translation>Zrcadlit svisle</translation>
    </message>
    <message>
        <source>Mirror horizontally</source>
        <translation>Zrcadlit vodorovně</translation>
    </message>
    <message>
        <source>Right mouse click to pick first calibration point</source>
        <translation>Kliknutím pravým tlačítkem vyberte první kalibrační bod</translation>
    </message>
    <message>
        <source>Right mouse click to pick second calibration point</source>
        <translation>Kliknutím pravým tlačítkem vyberte druhý kalibrační bod</translation>
    </message>
    <message>
        <source>Set the distance of the points in Length [mm] and press Calibrate</source>
        <translation>Zadejte vzdálenost bodů do pole Délka [mm] a stiskněte Kalibrovat</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrace</translation>
    </message>
    <message>
        <source>The calibrated picture would be larger than a picture may be stored. Pick two points further apart or give a shorter length.</source>
        <translation>Zkalibrovaný obrázek by byl větší, než lze uložit. Vyberte dva vzdálenější body nebo zadejte menší délku.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::VirtualArticulatorTabWidget</name>
    <message>
        <source>Pick condyle points</source>
        <translation>Vyberte body kondylů</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hotovo</translation>
    </message>
    <message>
        <source>Rotation around condyles</source>
        <translation>Rotace kolem kondylů</translation>
    </message>
    <message>
        <source>Rotation around right condyle</source>
        <translation>Rotace kolem pravého kondylu</translation>
    </message>
    <message>
        <source>Rotation around left condyle</source>
        <translation>Rotace kolem levého kondylu</translation>
    </message>
    <message>
        <source>Protrusion</source>
        <translation>Protruze</translation>
    </message>
    <message>
        <source>Articulator examine</source>
        <translation>Vyšetření artikulátorem</translation>
    </message>
    <message>
        <source>Right condyle eminence angle</source>
        <translation>Úhel kloubního hrbolu pravého kondylu</translation>
    </message>
    <message>
        <source>Left condyle eminence angle</source>
        <translation>Úhel kloubního hrbolu levého kondylu</translation>
    </message>
    <message>
        <source>XRay picture</source>
        <translation>RTG snímek</translation>
    </message>
    <message>
        <source>Front XRay picture</source>
        <translation>Přední RTG snímek</translation>
    </message>
    <message>
        <source>Show animation</source>
        <translation>Zobrazit animaci</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>stupňů</translation>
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
        <translation>Rotace</translation>
    </message>
    <message>
        <source>y</source>
        <translation>y</translation>
    </message>
    <message>
        <source>none</source>
        <translation>žádné</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ruční</translation>
    </message>
    <message>
        <source>Duzirurud</source>
        <translation>Duzirurud</translation>
    </message>
    <message>
        <source>Opening</source>
        <translation>Otevírání</translation>
    </message>
    <message>
        <source>Laterotrusion</source>
        <translation>Laterotruze</translation>
    </message>
    <message>
        <source>Posselt Front</source>
        <translation>Posselt přední</translation>
    </message>
    <message>
        <source>MVC</source>
        <translation>MVC</translation>
    </message>
    <message>
        <source>Chewing Right</source>
        <translation>Žvýkání vpravo</translation>
    </message>
    <message>
        <source>Chewing Left</source>
        <translation>Žvýkání vlevo</translation>
    </message>
    <message>
        <source>Chewing</source>
        <translation>Žvýkání</translation>
    </message>
    <message>
        <source>Unknown examine</source>
        <translation>Neznámé vyšetření</translation>
    </message>
    <message>
        <source>The device has no vertex left of the middle: the left condyle point is put at the middle.</source>
        <translation>Zařízení nemá žádný vrchol vlevo od středu: bod levého kondylu je umístěn do středu.</translation>
    </message>
    <message>
        <source>The device has no vertex right of the middle: the right condyle point is put at the middle.</source>
        <translation>Zařízení nemá žádný vrchol vpravo od středu: bod pravého kondylu je umístěn do středu.</translation>
    </message>
    <message>
        <source>The device has no vertex off the middle: both condyle points are put at the middle.</source>
        <translation>Zařízení nemá žádný vrchol mimo střed: oba body kondylů jsou umístěny do středu.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::WaferTabWidget</name>
    <message>
        <source>Height</source>
        <translation>Výška</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Horní čelist</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Dolní čelist</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zobrazit</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Vytvořit</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Creating wafer...</source>
        <translation>Vytváření chirurgické dlahy...</translation>
    </message>
    <message>
        <source>Wafer</source>
        <translation>Chirurgická dlaha</translation>
    </message>
    <message>
        <source>Show the wafer first.</source>
        <translation>Nejprve zobrazte chirurgickou dlahu.</translation>
    </message>
    <message>
        <source>No tooth but the third molars carries a placed and accepted bracket.</source>
        <translation>Žádný zub kromě třetích molárů nenese umístěný a přijatý zámek.</translation>
    </message>
    <message>
        <source>Creating wafer error</source>
        <translation>Chyba vytvoření chirurgické dlahy</translation>
    </message>
    <message>
        <source>Error during wafer creation</source>
        <translation>Chyba při vytváření chirurgické dlahy</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::WhereAddResources</name>
    <message>
        <source>Where to add?</source>
        <translation>Kam přidat?</translation>
    </message>
    <message>
        <source>Main model</source>
        <translation>Hlavní model</translation>
    </message>
    <message>
        <source>Active model</source>
        <translation>Aktivní model</translation>
    </message>
    <message>
        <source>Where do you want to add resources?</source>
        <translation>Kam chcete přidat zdroje?</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::WizardFrame</name>
    <message>
        <source>Accept</source>
        <translation>Přijmout</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::YesNoDialog</name>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
</context>
<context>
    <name>Zelk::FTP::Downloader</name>
    <message>
        <source>Change dir error</source>
        <translation>Chyba změny složky</translation>
    </message>
    <message>
        <source>Change dir error (timeout)</source>
        <translation>Chyba změny složky (vypršel čas)</translation>
    </message>
    <message>
        <source>Can not open file for writing</source>
        <translation>Soubor nelze otevřít pro zápis</translation>
    </message>
    <message>
        <source>Get file error</source>
        <translation>Chyba získání souboru</translation>
    </message>
    <message>
        <source>Get file error (timeout)</source>
        <translation>Chyba získání souboru (vypršel čas)</translation>
    </message>
    <message>
        <source>Delete file error</source>
        <translation>Chyba smazání souboru</translation>
    </message>
    <message>
        <source>File delete error (timeout)</source>
        <translation>Chyba smazání souboru (vypršel čas)</translation>
    </message>
    <message>
        <source>Rename file error</source>
        <translation>Chyba přejmenování souboru</translation>
    </message>
</context>
<context>
    <name>Zelk::FTP::FtpClient</name>
    <message>
        <source>Operation aborted</source>
        <translation>Operace přerušena</translation>
    </message>
    <message>
        <source>No server host given</source>
        <translation>Nebyl zadán hostitel serveru</translation>
    </message>
    <message>
        <source>The server sent no greeting</source>
        <translation>Server neposlal žádný pozdrav</translation>
    </message>
    <message>
        <source>Unexpected server greeting: %1</source>
        <translation>Neočekávaný pozdrav serveru: %1</translation>
    </message>
    <message>
        <source>Invalid directory name</source>
        <translation>Neplatný název složky</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>Neplatný název souboru</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Nedostatek paměti</translation>
    </message>
    <message>
        <source>The target of the download is not open for writing</source>
        <translation>Cíl stahování není otevřen pro zápis</translation>
    </message>
    <message>
        <source>No source for the upload</source>
        <translation>Žádný zdroj k nahrání</translation>
    </message>
    <message>
        <source>The source of the upload is not readable</source>
        <translation>Zdroj nahrávání nelze číst</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Nepřipojeno</translation>
    </message>
    <message>
        <source>Could not start the FTP session</source>
        <translation>Nelze zahájit relaci FTP</translation>
    </message>
    <message>
        <source>Could not write the downloaded data: %1</source>
        <translation>Stažená data nelze zapsat: %1</translation>
    </message>
    <message>
        <source>The certificate of the server %1 is not trusted by this system (%2)</source>
        <translation>Certifikát serveru %1 není v tomto systému důvěryhodný (%2)</translation>
    </message>
    <message>
        <source>The server did not take the whole upload</source>
        <translation>Server nepřijal celé nahrávání</translation>
    </message>
</context>
<context>
    <name>Zelk::FTP::FtpHandler</name>
    <message>
        <source>connecting to the order server</source>
        <translation>připojování k serveru objednávek</translation>
    </message>
    <message>
        <source>logging in to the order server</source>
        <translation>přihlašování k serveru objednávek</translation>
    </message>
    <message>
        <source>closing the connection</source>
        <translation>zavírání spojení</translation>
    </message>
    <message>
        <source>The order server did not complete the request (%1).</source>
        <translation>Server objednávek nedokončil požadavek (%1).</translation>
    </message>
    <message>
        <source>The order server did not complete the request (%1): %2</source>
        <translation>Server objednávek nedokončil požadavek (%1): %2</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Nelze zapsat %1: %2</translation>
    </message>
    <message>
        <source>Could not read the file to upload: %1</source>
        <translation>Soubor k nahrání nelze přečíst: %1</translation>
    </message>
    <message>
        <source>The client id and the bar code must be numbers.</source>
        <translation>ID klienta a čárový kód musí být čísla.</translation>
    </message>
    <message>
        <source>entering %1</source>
        <translation>vstup do %1</translation>
    </message>
    <message>
        <source>listing %1</source>
        <translation>výpis %1</translation>
    </message>
    <message>
        <source>creating %1</source>
        <translation>vytváření %1</translation>
    </message>
    <message>
        <source>downloading %1</source>
        <translation>stahování %1</translation>
    </message>
    <message>
        <source>deleting %1</source>
        <translation>mazání %1</translation>
    </message>
    <message>
        <source>entering the client directory</source>
        <translation>vstup do složky klienta</translation>
    </message>
    <message>
        <source>listing the client directory</source>
        <translation>výpis složky klienta</translation>
    </message>
    <message>
        <source>reading order %1</source>
        <translation>čtení objednávky %1</translation>
    </message>
    <message>
        <source>reading the record of order %1</source>
        <translation>čtení záznamu objednávky %1</translation>
    </message>
    <message>
        <source>returning to the client directory</source>
        <translation>návrat do složky klienta</translation>
    </message>
    <message>
        <source>entering the order directory</source>
        <translation>vstup do složky objednávky</translation>
    </message>
    <message>
        <source>listing the order directory</source>
        <translation>výpis složky objednávky</translation>
    </message>
    <message>
        <source>renaming %1</source>
        <translation>přejmenování %1</translation>
    </message>
    <message>
        <source>Local or remote file path are empty.</source>
        <translation>Cesta k místnímu nebo vzdálenému souboru je prázdná.</translation>
    </message>
    <message>
        <source>Local file do not exists.</source>
        <translation>Místní soubor neexistuje.</translation>
    </message>
    <message>
        <source>Could not remove existing file in temporary directory.</source>
        <translation>Stávající soubor v dočasné složce nelze odstranit.</translation>
    </message>
    <message>
        <source>Could not copy file to temporary directory.</source>
        <translation>Soubor nelze zkopírovat do dočasné složky.</translation>
    </message>
    <message>
        <source>uploading %1</source>
        <translation>nahrávání %1</translation>
    </message>
    <message>
        <source>Could not remove file in temporary directory.</source>
        <translation>Soubor v dočasné složce nelze odstranit.</translation>
    </message>
    <message>
        <source>Model is being examined. Contact Halvec&apos;s office for more information.</source>
        <translation>Model je kontrolován. Pro více informací kontaktujte kancelář Halvec.</translation>
    </message>
    <message>
        <source>Order for alingers is pending. Contact Halvec&apos;s office for more information.</source>
        <translation>Objednávka alignerů čeká. Pro více informací kontaktujte kancelář Halvec.</translation>
    </message>
    <message>
        <source>Unrecognized error. Please contact Halvec&apos;s office for more information.</source>
        <translation>Nerozpoznaná chyba. Pro více informací kontaktujte kancelář Halvec.</translation>
    </message>
    <message>
        <source>reading the order record</source>
        <translation>čtení záznamu objednávky</translation>
    </message>
    <message>
        <source>Please enter patient&apos;s full name</source>
        <translation>Zadejte celé jméno pacienta</translation>
    </message>
    <message>
        <source>The patient&apos;s full name is required.</source>
        <translation>Je vyžadováno celé jméno pacienta.</translation>
    </message>
    <message>
        <source>uploading the order record</source>
        <translation>nahrávání záznamu objednávky</translation>
    </message>
    <message>
        <source>There is a order pending. Do you want to start new process for this model?</source>
        <translation>Existuje čekající objednávka. Chcete pro tento model zahájit nový proces?</translation>
    </message>
    <message>
        <source>Order already placed. Contact Halvec&apos;s office for more information</source>
        <translation>Objednávka již byla odeslána. Pro více informací kontaktujte kancelář Halvec</translation>
    </message>
</context>
<context>
    <name>Zelk::FTP::TransferThread</name>
    <message>
        <source>Server connection error</source>
        <translation>Chyba připojení k serveru</translation>
    </message>
    <message>
        <source>Server connection error (timeout)</source>
        <translation>Chyba připojení k serveru (vypršel čas)</translation>
    </message>
    <message>
        <source>Server login error (wrong user or password)</source>
        <translation>Chyba přihlášení k serveru (chybný uživatel nebo heslo)</translation>
    </message>
    <message>
        <source>Server login error: %1</source>
        <translation>Chyba přihlášení k serveru: %1</translation>
    </message>
    <message>
        <source>Server login error (timeout)</source>
        <translation>Chyba přihlášení k serveru (vypršel čas)</translation>
    </message>
</context>
<context>
    <name>Zelk::FTP::Uploader</name>
    <message>
        <source>Create dir error (timeout)</source>
        <translation>Chyba vytvoření složky (vypršel čas)</translation>
    </message>
    <message>
        <source>Change dir error</source>
        <translation>Chyba změny složky</translation>
    </message>
    <message>
        <source>Change dir error (timeout)</source>
        <translation>Chyba změny složky (vypršel čas)</translation>
    </message>
    <message>
        <source>Put file error</source>
        <translation>Chyba odeslání souboru</translation>
    </message>
    <message>
        <source>Put file error (timeout)</source>
        <translation>Chyba odeslání souboru (vypršel čas)</translation>
    </message>
    <message>
        <source>File delete error (timeout)</source>
        <translation>Chyba smazání souboru (vypršel čas)</translation>
    </message>
    <message>
        <source>File rename error</source>
        <translation>Chyba přejmenování souboru</translation>
    </message>
    <message>
        <source>File rename error (timeout)</source>
        <translation>Chyba přejmenování souboru (vypršel čas)</translation>
    </message>
</context>
<context>
    <name>Zelk::Implants::ImplantInserter</name>
    <message>
        <source>Implant placing</source>
        <translation>Umístění implantátu</translation>
    </message>
    <message>
        <source>You already have an implant on tooth %1. Are you sure you want to replace it?</source>
        <translation>Na zubu %1 již máte implantát. Opravdu jej chcete nahradit?</translation>
    </message>
</context>
<context>
    <name>Zelk::Utils::APIUtils</name>
    <message>
        <source>Another model is being downloaded.</source>
        <translation>Stahuje se jiný model.</translation>
    </message>
    <message>
        <source>The order service cannot be reached: %1</source>
        <translation>Služba objednávek není dostupná: %1</translation>
    </message>
    <message>
        <source>The order service refused the log-in (HTTP %1).</source>
        <translation>Služba objednávek odmítla přihlášení (HTTP %1).</translation>
    </message>
    <message>
        <source>the answer is not a list</source>
        <translation>odpověď není seznam</translation>
    </message>
    <message>
        <source>HTTP %1</source>
        <translation>HTTP %1</translation>
    </message>
    <message>
        <source>The model could not be downloaded: %1</source>
        <translation>Model nelze stáhnout: %1</translation>
    </message>
</context>
<context>
    <name>Zelk::Utils::EmailIUtils</name>
    <message>
        <source>Couldn&apos;t open the file

</source>
        <translation>Soubor nelze otevřít

</translation>
    </message>
    <message>
        <source>The server closed the connection</source>
        <translation>Server ukončil spojení</translation>
    </message>
    <message>
        <source>Unexpected reply from SMTP server:

</source>
        <translation>Neočekávaná odpověď serveru SMTP:

</translation>
    </message>
    <message>
        <source>The connection to the mail server is not encrypted</source>
        <translation>Spojení s poštovním serverem není šifrované</translation>
    </message>
    <message>
        <source>Failed to send message</source>
        <translation>Odeslání zprávy selhalo</translation>
    </message>
    <message>
        <source>The mail server did not answer in time</source>
        <translation>Poštovní server neodpověděl včas</translation>
    </message>
</context>
<context>
    <name>Zelk::Utils::HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Vzadu</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vpřed</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Obsah</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Najít</translation>
    </message>
    <message>
        <source>Help - %1</source>
        <translation>Nápověda - %1</translation>
    </message>
</context>
</TS>
