<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK" sourcelanguage="en">
<context>
    <name>AlignersPdfGenerator</name>
    <message>
        <source>Aligners report</source>
        <translation>Správa alignerov</translation>
    </message>
</context>
<context>
    <name>ArchiveFile</name>
    <message>
        <source>the archive key is not valid</source>
        <translation>kľúč archívu nie je platný</translation>
    </message>
    <message>
        <source>the file is too short to be an archive</source>
        <translation>súbor je príliš krátky na to, aby bol archívom</translation>
    </message>
    <message>
        <source>the file is not an archive of this program</source>
        <translation>súbor nie je archívom tohto programu</translation>
    </message>
    <message>
        <source>the archive is cut short</source>
        <translation>archív je skrátený</translation>
    </message>
    <message>
        <source>the archive is damaged</source>
        <translation>archív je poškodený</translation>
    </message>
    <message>
        <source>the entry is too large</source>
        <translation>položka je príliš veľká</translation>
    </message>
    <message>
        <source>an entry could not be copied</source>
        <translation>položku nemožno skopírovať</translation>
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
        <translation>Nie je načítaná žiadna knižnica attachmentov.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornenie</translation>
    </message>
    <message>
        <source>Modifying attachment may influence existing aligners treatment</source>
        <translation>Zmena attachmentu môže ovplyvniť existujúcu liečbu alignermi</translation>
    </message>
    <message>
        <source>Don&apos;t show this warning again</source>
        <translation>Toto upozornenie už nezobrazovať</translation>
    </message>
</context>
<context>
    <name>Axis</name>
    <message>
        <source>Sagittal</source>
        <translation>Sagitálna</translation>
    </message>
    <message>
        <source>Axial</source>
        <translation>Axiálna</translation>
    </message>
    <message>
        <source>Coronal</source>
        <translation>Koronálna</translation>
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
        <translation>Stred tureckého sedla, hypofyzárnej jamky klinovej kosti</translation>
    </message>
    <message>
        <source>Nasion</source>
        <translation>Nasion</translation>
    </message>
    <message>
        <source>Most anterior point of the frontonasal suture</source>
        <translation>Najprednejší bod frontonazálneho švu</translation>
    </message>
    <message>
        <source>Subspinale</source>
        <translation>Subspinale</translation>
    </message>
    <message>
        <source>Deepest point of the anterior contour of the maxilla, between the anterior nasal spine and the alveolar crest</source>
        <translation>Najhlbší bod prednej kontúry hornej čeľuste medzi spina nasalis anterior a alveolárnym hrebeňom</translation>
    </message>
    <message>
        <source>Supramentale</source>
        <translation>Supramentale</translation>
    </message>
    <message>
        <source>Deepest point of the anterior contour of the mandibular symphysis, between the alveolar crest and pogonion</source>
        <translation>Najhlbší bod prednej kontúry symfýzy dolnej čeľuste medzi alveolárnym hrebeňom a pogoniom</translation>
    </message>
    <message>
        <source>Pogonion</source>
        <translation>Pogonion</translation>
    </message>
    <message>
        <source>Most anterior point of the bony chin</source>
        <translation>Najprednejší bod kostenej brady</translation>
    </message>
    <message>
        <source>Menton</source>
        <translation>Menton</translation>
    </message>
    <message>
        <source>Lowest point of the mandibular symphysis</source>
        <translation>Najnižší bod symfýzy dolnej čeľuste</translation>
    </message>
    <message>
        <source>Gonion</source>
        <translation>Gonion</translation>
    </message>
    <message>
        <source>Most posterior and inferior point on the angle of the mandible, where the ramus and the lower border meet</source>
        <translation>Najzadnejší a najnižší bod uhla dolnej čeľuste, kde sa stretáva ramus s dolným okrajom</translation>
    </message>
    <message>
        <source>Gnathion</source>
        <translation>Gnathion</translation>
    </message>
    <message>
        <source>Midway between pogonion and menton on the contour of the chin</source>
        <translation>V polovici medzi pogoniom a mentonom na kontúre brady</translation>
    </message>
    <message>
        <source>Upper incisor tip</source>
        <translation>Hrot horného rezáka</translation>
    </message>
    <message>
        <source>Incisal edge of the most prominent upper central incisor</source>
        <translation>Incizálna hrana najviac vystupujúceho horného stredného rezáka</translation>
    </message>
    <message>
        <source>Upper incisor apex</source>
        <translation>Apex horného rezáka</translation>
    </message>
    <message>
        <source>Root apex of the same upper central incisor</source>
        <translation>Hrot koreňa toho istého horného stredného rezáka</translation>
    </message>
    <message>
        <source>Lower incisor tip</source>
        <translation>Hrot dolného rezáka</translation>
    </message>
    <message>
        <source>Incisal edge of the most prominent lower central incisor</source>
        <translation>Incizálna hrana najviac vystupujúceho dolného stredného rezáka</translation>
    </message>
    <message>
        <source>Lower incisor apex</source>
        <translation>Apex dolného rezáka</translation>
    </message>
    <message>
        <source>Root apex of the same lower central incisor</source>
        <translation>Hrot koreňa toho istého dolného stredného rezáka</translation>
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
        <translation>Mandibulárna rovina</translation>
    </message>
    <message>
        <source>Upper incisor axis</source>
        <translation>Os horného rezáka</translation>
    </message>
    <message>
        <source>Lower incisor axis</source>
        <translation>Os dolného rezáka</translation>
    </message>
    <message>
        <source>Skeletal</source>
        <translation>Skeletálne</translation>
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
        <translation>SN k mandibulárnej rovine</translation>
    </message>
    <message>
        <source>Dental</source>
        <translation>Dentálne</translation>
    </message>
    <message>
        <source>Upper incisor to NA (angle)</source>
        <translation>Horný rezák k NA (uhol)</translation>
    </message>
    <message>
        <source>Upper incisor to NA (distance)</source>
        <translation>Horný rezák k NA (vzdialenosť)</translation>
    </message>
    <message>
        <source>Lower incisor to NB (angle)</source>
        <translation>Dolný rezák k NB (uhol)</translation>
    </message>
    <message>
        <source>Lower incisor to NB (distance)</source>
        <translation>Dolný rezák k NB (vzdialenosť)</translation>
    </message>
    <message>
        <source>Interincisal angle</source>
        <translation>Interincizálny uhol</translation>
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
        <translation>Názov</translation>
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
        <translation>Normálna</translation>
    </message>
    <message>
        <source>Standart deviation</source>
        <translation>Smerodajná odchýlka</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Rozdiel</translation>
    </message>
</context>
<context>
    <name>ContourTabWidget</name>
    <message>
        <source>Teeth segmentation failed!</source>
        <translation>Segmentácia zubov zlyhala!</translation>
    </message>
    <message>
        <source>Please check contours on: </source>
        <translation>Skontrolujte obrysy na: </translation>
    </message>
    <message>
        <source>The segmentation found no tooth.</source>
        <translation>Segmentácia nenašla žiadny zub.</translation>
    </message>
    <message>
        <source>the contour crosses itself near the mesial side</source>
        <translation>kontúra sa pretína sama so sebou pri meziálnej strane</translation>
    </message>
    <message>
        <source>the contour crosses itself near the distal side</source>
        <translation>kontúra sa pretína sama so sebou pri distálnej strane</translation>
    </message>
    <message>
        <source>the contour crosses itself near the buccal side</source>
        <translation>kontúra sa pretína sama so sebou pri bukálnej strane</translation>
    </message>
    <message>
        <source>the contour crosses itself near the lingual side</source>
        <translation>kontúra sa pretína sama so sebou pri lingválnej strane</translation>
    </message>
    <message>
        <source>the contour cannot be cut into the surface near the mesial side</source>
        <translation>kontúru nemožno vyrezať do povrchu pri meziálnej strane</translation>
    </message>
    <message>
        <source>the contour cannot be cut into the surface near the distal side</source>
        <translation>kontúru nemožno vyrezať do povrchu pri distálnej strane</translation>
    </message>
    <message>
        <source>the contour cannot be cut into the surface near the buccal side</source>
        <translation>kontúru nemožno vyrezať do povrchu pri bukálnej strane</translation>
    </message>
    <message>
        <source>the contour cannot be cut into the surface near the lingual side</source>
        <translation>kontúru nemožno vyrezať do povrchu pri lingválnej strane</translation>
    </message>
    <message>
        <source>the contour runs onto tooth %1</source>
        <translation>kontúra zasahuje na zub %1</translation>
    </message>
    <message>
        <source>the contour does not part a crown from the jaw</source>
        <translation>kontúra neoddeľuje korunku od čeľuste</translation>
    </message>
    <message>
        <source>Teeth segmentation</source>
        <translation>Segmentácia zubov</translation>
    </message>
    <message>
        <source>Every tooth is cut out, but the sides of these teeth toward their neighbours could not be rebuilt: %1. Look at them in the views before the set-up.</source>
        <translation>Všetky zuby sú vyrezané, ale boky týchto zubov smerom k susedom sa nepodarilo obnoviť: %1. Pozrite si ich v pohľadoch pred nastavením.</translation>
    </message>
    <message>
        <source>the crown as cut falls into pieces</source>
        <translation>vyrezaná korunka sa rozpadá na časti</translation>
    </message>
    <message>
        <source>the crown as cut has a hole in it</source>
        <translation>vyrezaná korunka má otvor</translation>
    </message>
    <message>
        <source>the crown as cut strays from the points clicked round it</source>
        <translation>vyrezaná korunka sa odchyľuje od bodov kliknutých okolo nej</translation>
    </message>
    <message>
        <source>These crowns are cut out, but not whole; look at them in the views before the set-up:</source>
        <translation>Tieto korunky sú vyrezané, ale nie sú celé; pozrite si ich v pohľadoch pred nastavením:</translation>
    </message>
    <message>
        <source>the contour crosses itself</source>
        <translation>kontúra sa pretína sama so sebou</translation>
    </message>
    <message>
        <source>the contour cannot be cut into the surface</source>
        <translation>kontúru nemožno vyrezať do povrchu</translation>
    </message>
    <message>
        <source>the crown as cut leaves %1% of the surface inside the points clicked round it on the jaw</source>
        <translation>vyrezaná korunka ponecháva na čeľusti %1 % povrchu vnútri bodov kliknutých okolo nej</translation>
    </message>
    <message>
        <source>a hole in the scan %1 mm across beside the contour stops the cut</source>
        <translation>otvor v skene veľký %1 mm vedľa kontúry zastavuje rez</translation>
    </message>
    <message>
        <source>no contour was made from the points picked round it: %1</source>
        <translation>z bodov vybraných okolo neho nevznikol žiadny obrys: %1</translation>
    </message>
    <message>
        <source>a hole in the scan %1 mm across by the points picked stops the line; pick the points round the hole</source>
        <translation>diera v skene s priemerom %1 mm pri vybraných bodoch prerušuje čiaru; vyberte body okolo diery</translation>
    </message>
    <message>
        <source>no way along the jaw from point %1 to point %2; pick a point between them</source>
        <translation>žiadna cesta po čeľusti od bodu %1 k bodu %2; vyberte bod medzi nimi</translation>
    </message>
    <message>
        <source>the points picked do not lie round the tooth on the jaw; pick at least 4 points round its foot</source>
        <translation>vybrané body neležia na čeľusti okolo zuba; vyberte aspoň 4 body okolo jeho päty</translation>
    </message>
    <message>
        <source>the contour was not created from them</source>
        <translation>obrys z nich nebol vytvorený</translation>
    </message>
    <message>
        <source>the line found was lost smoothing it; pick more points</source>
        <translation>nájdená čiara sa stratila pri vyhladzovaní; vyberte viac bodov</translation>
    </message>
    <message>
        <source>The contour of tooth %1 could not be made: %2.</source>
        <translation>Obrys zuba %1 nebolo možné vytvoriť: %2.</translation>
    </message>
    <message>
        <source>Crowns clicked: %1, crowns cut: %2.</source>
        <translation>Vybrané korunky: %1, vyrezané korunky: %2.</translation>
    </message>
</context>
<context>
    <name>CustomPictureWidget</name>
    <message>
        <source>Apply</source>
        <translation>Použiť</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>DesktopProgram</name>
    <message>
        <source>Usage: %1 %2</source>
        <translation>Použitie: %1 %2</translation>
    </message>
    <message>
        <source>show this text and end</source>
        <translation>zobrazí tento text a skončí</translation>
    </message>
    <message>
        <source>show the version and end</source>
        <translation>zobrazí verziu a skončí</translation>
    </message>
    <message>
        <source>The orthodontic planning program.</source>
        <translation>Program na ortodontické plánovanie.</translation>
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
        <translation>POZITÍVNY</translation>
    </message>
    <message>
        <source>NEGATIVE</source>
        <translation>NEGATÍVNY</translation>
    </message>
    <message>
        <source>TEMPORARY NEGATIVE</source>
        <translation>DOČASNE NEGATÍVNY</translation>
    </message>
    <message>
        <source>NEGATIVE BY DEVICE</source>
        <translation>NEGATÍVNY PRE APARÁT</translation>
    </message>
</context>
<context>
    <name>DicomLoader</name>
    <message>
        <source>it could not be opened</source>
        <translation>nemožno ho otvoriť</translation>
    </message>
    <message>
        <source>it holds no pixel data</source>
        <translation>neobsahuje obrazové dáta</translation>
    </message>
    <message>
        <source>it is damaged at byte %1, in or after element %2</source>
        <translation>je poškodený na bajte %1, v prvku %2 alebo za ním</translation>
    </message>
    <message>
        <source>its element %1 has the unknown value representation &quot;%2&quot;</source>
        <translation>jeho prvok %1 má neznámu reprezentáciu hodnoty &quot;%2&quot;</translation>
    </message>
    <message>
        <source>its UID element %1 has an odd length (%2 bytes) and no pad byte after it</source>
        <translation>jeho prvok UID %1 má nepárnu dĺžku (%2 bajtov) a za ním chýba výplňový bajt</translation>
    </message>
    <message>
        <source>its sequences are nested more than %1 deep</source>
        <translation>jeho sekvencie sú vnorené hlbšie ako %1 úrovní</translation>
    </message>
    <message>
        <source>a sequence of defined length ends with a delimiter</source>
        <translation>sekvencia určenej dĺžky končí oddeľovačom</translation>
    </message>
    <message>
        <source>an item runs past the end of its sequence</source>
        <translation>položka presahuje koniec svojej sekvencie</translation>
    </message>
    <message>
        <source>big endian data (transfer syntax %1) is not read</source>
        <translation>dáta big endian (prenosová syntax %1) sa nečítajú</translation>
    </message>
    <message>
        <source>deflated data (transfer syntax %1) is not read</source>
        <translation>dáta komprimované metódou deflate (prenosová syntax %1) sa nečítajú</translation>
    </message>
    <message>
        <source>pixel data</source>
        <translation>obrazové dáta</translation>
    </message>
    <message>
        <source>element %1</source>
        <translation>prvok %1</translation>
    </message>
    <message>
        <source>it ends early: its %1 gives %2 bytes, the file holds %3 more</source>
        <translation>končí predčasne: pre %1 je uvedených %2 bajtov, súbor obsahuje už len %3</translation>
    </message>
    <message>
        <source>the pixel data&apos;s compression (transfer syntax %1, %2) is not read</source>
        <translation>kompresia obrazových dát (prenosová syntax %1, %2) sa nečíta</translation>
    </message>
    <message>
        <source>compressed colour pixels (%1 samples per pixel) are not read</source>
        <translation>komprimované farebné pixely (%1 vzoriek na pixel) sa nečítajú</translation>
    </message>
    <message>
        <source>the photometric interpretation %1 is not read</source>
        <translation>fotometrická interpretácia %1 sa nečíta</translation>
    </message>
    <message>
        <source>the planar configuration %1 is not read</source>
        <translation>planárna konfigurácia %1 sa nečíta</translation>
    </message>
    <message>
        <source>lossless JPEG pixel data that is not encapsulated is not read</source>
        <translation>obrazové dáta bezstratového JPEG, ktoré nie sú zapuzdrené, sa nečítajú</translation>
    </message>
    <message>
        <source>lossless JPEG pixels of %1 bits are not read</source>
        <translation>pixely bezstratového JPEG s %1 bitmi sa nečítajú</translation>
    </message>
    <message>
        <source>%1 samples per pixel are not read</source>
        <translation>%1 vzoriek na pixel sa nečíta</translation>
    </message>
    <message>
        <source>%1 bits stored in %2 with %3 samples per pixel are not read</source>
        <translation>%1 uložených bitov v %2 pri %3 vzorkách na pixel sa nečíta</translation>
    </message>
    <message>
        <source>native pixel data of undefined length is not read</source>
        <translation>natívne obrazové dáta neurčenej dĺžky sa nečítajú</translation>
    </message>
    <message>
        <source>the pixel data holds %1 bytes, %2 are needed for %3 frame(s) of %4 x %5</source>
        <translation>obrazové dáta obsahujú %1 bajtov, pre %3 snímok %4 x %5 je potrebných %2</translation>
    </message>
    <message>
        <source>the compressed pixel data holds no image</source>
        <translation>komprimované obrazové dáta neobsahujú žiadny obraz</translation>
    </message>
    <message>
        <source>the header gives %1 frame(s), the compressed pixel data holds %2</source>
        <translation>hlavička uvádza %1 snímok, komprimované obrazové dáta obsahujú %2</translation>
    </message>
    <message>
        <source>frame %1 of %2 is no lossless JPEG image of %3 x %4</source>
        <translation>snímka %1 z %2 nie je bezstratový obraz JPEG %3 x %4</translation>
    </message>
    <message>
        <source>it gives no pixel spacing or no image orientation</source>
        <translation>neuvádza rozostup pixelov alebo orientáciu obrazu</translation>
    </message>
    <message>
        <source>no DICOM image that can be read</source>
        <translation>žiadny obraz DICOM, ktorý možno prečítať</translation>
    </message>
    <message>
        <source>no file of its series could be read</source>
        <translation>nepodarilo sa prečítať žiadny súbor jeho série</translation>
    </message>
    <message>
        <source>its pixels could not be read</source>
        <translation>jeho pixely nemožno prečítať</translation>
    </message>
    <message>
        <source>no slice of its series lies in one stack</source>
        <translation>žiadny rez jeho série neleží v jednom stohu</translation>
    </message>
    <message>
        <source>its position lies more than %1 mm from the origin of the patient&apos;s coordinates</source>
        <translation>jeho poloha leží ďalej ako %1 mm od začiatku súradníc pacienta</translation>
    </message>
    <message>
        <source>its image size of %1 x %2 is that of no other slice of its series (%3)</source>
        <translation>jeho veľkosť obrazu %1 x %2 nemá žiadny iný rez jeho série (%3)</translation>
    </message>
    <message>
        <source>there is not enough memory for the %1 MB its pixels need</source>
        <translation>nie je dosť pamäte na %1 MB, ktoré potrebujú jeho pixely</translation>
    </message>
    <message>
        <source>it is a DICOMDIR, a directory of other files: choose one of the images it lists</source>
        <translation>je to DICOMDIR, adresár iných súborov: vyberte jeden z obrázkov, ktoré uvádza</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>nie je to súbor</translation>
    </message>
    <message>
        <source>its row and column directions are not at right angles</source>
        <translation>smery jeho riadkov a stĺpcov nezvierajú pravý uhol</translation>
    </message>
    <message>
        <source>its image orientation is not two directions of unit length</source>
        <translation>jeho orientácia obrazu nie je tvorená dvoma smermi jednotkovej dĺžky</translation>
    </message>
    <message>
        <source>its slice thickness of %1 mm is more than the %2 mm of any scanner</source>
        <translation>jeho hrúbka rezu %1 mm je väčšia ako %2 mm ktoréhokoľvek skenera</translation>
    </message>
    <message>
        <source>its pixel spacing of %1 mm is more than the %2 mm of any scanner</source>
        <translation>jeho rozstup pixelov %1 mm je väčší ako %2 mm ktoréhokoľvek skenera</translation>
    </message>
</context>
<context>
    <name>DoctorInterviewData</name>
    <message>
        <source>Doctor interview</source>
        <translation>Lekársky pohovor</translation>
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
        <translation>K tomuto výpočtu nemožno pridať ďalšie vektory ani body</translation>
    </message>
</context>
<context>
    <name>GavartVectors</name>
    <message>
        <source>[Sum]</source>
        <translation>[Súčet]</translation>
    </message>
    <message>
        <source>[Substraction]</source>
        <translation>[Rozdiel]</translation>
    </message>
    <message>
        <source>[Couple replacement]</source>
        <translation>[Náhrada silovou dvojicou]</translation>
    </message>
    <message>
        <source>[Unknown]</source>
        <translation>[Neznáme]</translation>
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
        <translation>Stred odporu</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Rozdiel</translation>
    </message>
    <message>
        <source>First point</source>
        <translation>Prvý bod</translation>
    </message>
    <message>
        <source>Minuend</source>
        <translation>Menšenec</translation>
    </message>
    <message>
        <source>Resultant</source>
        <translation>Výslednica</translation>
    </message>
    <message>
        <source>Resultant force</source>
        <translation>Výsledná sila</translation>
    </message>
    <message>
        <source>Second point</source>
        <translation>Druhý bod</translation>
    </message>
    <message>
        <source>Subtrahend</source>
        <translation>Menšiteľ</translation>
    </message>
</context>
<context>
    <name>Geometry</name>
    <message>
        <source>Calculating setup distances</source>
        <translation>Výpočet vzdialeností setupu</translation>
    </message>
    <message>
        <source>Checking collisions between teeth</source>
        <translation>Kontrola kolízií medzi zubami</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Attachment</translation>
    </message>
    <message>
        <source>filling holes...</source>
        <translation>vypĺňanie dier...</translation>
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
        <translation>(Fantóm)</translation>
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
        <translation>Naozaj chcete odstrániť </translation>
    </message>
    <message>
        <source>Removing object</source>
        <translation>Odstránenie objektu</translation>
    </message>
    <message>
        <source>implant</source>
        <translation>implantát</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Žiadny</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotácia</translation>
    </message>
    <message>
        <source>Suspicious points</source>
        <translation>Podozrivé body</translation>
    </message>
    <message>
        <source>Checking collisions
between teeth</source>
        <translation>Kontrola kolízií
medzi zubami</translation>
    </message>
    <message>
        <source>Creating boolean object...</source>
        <translation>Vytváranie booleovského objektu...</translation>
    </message>
    <message>
        <source>Splitting object...</source>
        <translation>Rozdeľovanie objektu...</translation>
    </message>
    <message>
        <source>Setup from arch</source>
        <translation>Setup z oblúka</translation>
    </message>
    <message>
        <source>Setup from brackets</source>
        <translation>Setup zo zámkov</translation>
    </message>
    <message>
        <source>Upper cliped teeth</source>
        <translation>Orezané horné zuby</translation>
    </message>
    <message>
        <source>Lower cliped teeth</source>
        <translation>Orezané dolné zuby</translation>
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
        <translation>Predozadný pohyb</translation>
    </message>
    <message>
        <source>Extrusion</source>
        <translation>Extrúzia</translation>
    </message>
    <message>
        <source>Intrusion</source>
        <translation>Intrúzia</translation>
    </message>
    <message>
        <source>Root Movement</source>
        <translation>Pohyb koreňa</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Horná čeľusť</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Dolná čeľusť</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>Cutting objects...</source>
        <translation>Rezanie objektov...</translation>
    </message>
    <message>
        <source>Distance between point %1 and %2 is
    %3 mm on first compared study
    %4 mm on second compared study

Please check if points are picked correctly</source>
        <translation>Vzdialenosť medzi bodmi %1 a %2 je
    %3 mm v prvej porovnávanej štúdii
    %4 mm v druhej porovnávanej štúdii

Skontrolujte, či sú body vybrané správne</translation>
    </message>
    <message>
        <source>Distance between point %1 and %2 is
    %3 mm on Zelk model
    %4 mm on volume data (DICOM files)

Please check if points are picked correctly</source>
        <translation>Vzdialenosť medzi bodmi %1 a %2 je
    %3 mm na modeli Zelk
    %4 mm v objemových dátach (súbory DICOM)

Skontrolujte, či sú body vybrané správne</translation>
    </message>
    <message>
        <source>Aligner position - </source>
        <translation>Poloha alignera - </translation>
    </message>
    <message>
        <source>Upper Aligner position - </source>
        <translation>Poloha horného alignera - </translation>
    </message>
    <message>
        <source>Lower Aligner position - </source>
        <translation>Poloha dolného alignera - </translation>
    </message>
    <message>
        <source>Aligner final position</source>
        <translation>Konečná poloha alignera</translation>
    </message>
    <message>
        <source>Upper Aligner final position</source>
        <translation>Konečná poloha horného alignera</translation>
    </message>
    <message>
        <source>Lower Aligner final position</source>
        <translation>Konečná poloha dolného alignera</translation>
    </message>
    <message>
        <source>Adding cones...</source>
        <translation>Pridávanie kužeľov...</translation>
    </message>
    <message>
        <source>Conturing...</source>
        <translation>Vytváranie kontúr...</translation>
    </message>
    <message>
        <source>Removing small objects...</source>
        <translation>Odstraňovanie malých objektov...</translation>
    </message>
    <message>
        <source>Teeth segmentation...</source>
        <translation>Segmentácia zubov...</translation>
    </message>
    <message>
        <source>Creating tooth contour...</source>
        <translation>Vytváranie kontúry zuba...</translation>
    </message>
    <message>
        <source>Initial upper position</source>
        <translation>Počiatočná poloha hornej čeľuste</translation>
    </message>
    <message>
        <source>Initial lower position</source>
        <translation>Počiatočná poloha dolnej čeľuste</translation>
    </message>
    <message>
        <source>not measured</source>
        <translation>nezmerané</translation>
    </message>
    <message>
        <source>The bracket of tooth %1 could not be seated on its crown. Take its points again on the crown, or choose another bracket.</source>
        <translation>Zámok zuba %1 sa nepodarilo osadiť na jeho korunku. Zadajte jeho body znova na korunke alebo zvoľte iný zámok.</translation>
    </message>
    <message>
        <source>The MotionBar of tooth %1 was not placed: the cut across its crown runs only %2 mm from the edge, short of the %3 mm asked. Take the tooth&apos;s points again on the crown&apos;s gingival edge, or lower its Distance to edge.</source>
        <translation>MotionBar zuba %1 nebol umiestnený: rez jeho korunkou siaha len %2 mm od okraja, menej ako požadovaných %3 mm. Zadajte body zuba znova na gingiválnom okraji korunky alebo znížte Vzdialenosť od okraja.</translation>
    </message>
    <message>
        <source>The bracket of tooth %1 was not seated: the cut across its crown runs only %2 mm from the edge, short of the %3 mm its bracket asks. Turn the model to the crown&apos;s side (%4) and click its labial and lingual points on the crown&apos;s gingival edge, where it meets the gum, or lower its Distance to edge.</source>
        <translation>Zámok zuba %1 nebol osadený: rez jeho korunkou siaha len %2 mm od okraja, menej ako %3 mm, ktoré zámok vyžaduje. Otočte model k strane korunky (%4) a kliknite jeho labiálny a linguálny bod na gingiválnom okraji korunky, kde sa stretáva s ďasnom, alebo znížte Vzdialenosť od okraja.</translation>
    </message>
    <message>
        <source>from the biting side, %1</source>
        <translation>zo strany žuvacej plochy, %1</translation>
    </message>
    <message>
        <source>its first contact point with a neighbouring tooth</source>
        <translation>jeho prvý kontaktný bod so susedným zubom</translation>
    </message>
    <message>
        <source>its second contact point with a neighbouring tooth</source>
        <translation>jeho druhý kontaktný bod so susedným zubom</translation>
    </message>
    <message>
        <source>from the crown&apos;s side, %1</source>
        <translation>zo strany korunky, %1</translation>
    </message>
    <message>
        <source>its labial point on the crown&apos;s gingival edge</source>
        <translation>jeho labiálny bod na gingiválnom okraji korunky</translation>
    </message>
    <message>
        <source>the middle of its incisal edge</source>
        <translation>stred jeho incíznej hrany</translation>
    </message>
    <message>
        <source>its first cusp</source>
        <translation>jeho prvý hrbolček</translation>
    </message>
    <message>
        <source>its second cusp</source>
        <translation>jeho druhý hrbolček</translation>
    </message>
    <message>
        <source>its lingual point on the crown&apos;s gingival edge</source>
        <translation>jeho linguálny bod na gingiválnom okraji korunky</translation>
    </message>
    <message>
        <source>The click of tooth %1 met no surface of the model, and nothing was taken. Take %2, on the crown of %1 itself.</source>
        <translation>Kliknutie pre zub %1 nezasiahlo žiadny povrch modelu a nič nebolo prevzaté. Zadajte %2, priamo na korunke zuba %1.</translation>
    </message>
    <message>
        <source>The click did not reach the crown of tooth %1, and nothing was taken. Take %2, on the crown of %1 itself.</source>
        <translation>Kliknutie nezasiahlo korunku zuba %1 a nič nebolo prevzaté. Zadajte %2, priamo na korunke zuba %1.</translation>
    </message>
    <message>
        <source>The click did not reach the crown of tooth %1: it landed on a neighbour or the gum, and its width was not taken. Take %2, on the crown of %1 itself.</source>
        <translation>Kliknutie nezasiahlo korunku zuba %1: dopadlo na susedný zub alebo ďasno a jeho šírka nebola prevzatá. Zadajte %2, priamo na korunke zuba %1.</translation>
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
        <translation>Nie je načítaná žiadna geometria</translation>
    </message>
    <message>
        <source>No named matrices</source>
        <translation>Žiadne pomenované matice</translation>
    </message>
    <message>
        <source>No teeth</source>
        <translation>Žiadne zuby</translation>
    </message>
    <message>
        <source>Merging</source>
        <translation>Zlučovanie</translation>
    </message>
    <message>
        <source>Merging failed: %1 could not be joined in %2</source>
        <translation>Zlúčenie zlyhalo: %1 nemožno pripojiť v %2</translation>
    </message>
    <message>
        <source> upper - merged</source>
        <translation> horné - zlúčené</translation>
    </message>
    <message>
        <source> lower - merged DONE</source>
        <translation> dolné - zlúčené HOTOVO</translation>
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
        <translation>textový súbor STL sa nedá prečítať (%1)</translation>
    </message>
    <message>
        <source>not an STL file: no text STL (it does not start with &quot;solid&quot;) nor a binary one (%1)</source>
        <translation>nie je to súbor STL: ani textový STL (nezačína sa slovom &quot;solid&quot;), ani binárny (%1)</translation>
    </message>
    <message>
        <source>the STL file holds no facet</source>
        <translation>súbor STL neobsahuje žiadnu stenu</translation>
    </message>
    <message>
        <source>no importer reads files of this suffix</source>
        <translation>žiadny importér nečíta súbory s touto príponou</translation>
    </message>
    <message>
        <source>the file could not be opened</source>
        <translation>súbor sa nepodarilo otvoriť</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>súbor je prázdny</translation>
    </message>
    <message>
        <source>not a PLY file (it does not start with &quot;ply&quot;)</source>
        <translation>nie je to súbor PLY (nezačína sa slovom &quot;ply&quot;)</translation>
    </message>
    <message>
        <source>not a VRML 2.0 file (it does not start with &quot;#VRML V2.0&quot;)</source>
        <translation>nie je to súbor VRML 2.0 (nezačína sa textom &quot;#VRML V2.0&quot;)</translation>
    </message>
    <message>
        <source>not an OBJ file (it is not text)</source>
        <translation>nie je to súbor OBJ (nie je to text)</translation>
    </message>
    <message>
        <source>not an STL file: no text STL (%1) nor a binary one (%2)</source>
        <translation>nie je to súbor STL: ani textový STL (%1), ani binárny (%2)</translation>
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
        <translation>Nastaviť vedúci abutment</translation>
    </message>
    <message>
        <source>Align abutment</source>
        <translation>Zarovnať abutment</translation>
    </message>
    <message>
        <source>Export guiding</source>
        <translation>Exportovať vedenie</translation>
    </message>
    <message>
        <source>Lock implant</source>
        <translation>Zamknúť implantát</translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation>Odstrániť implantát</translation>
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
        <translation>Priemer</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Dĺžka</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Uhol</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotácia</translation>
    </message>
    <message>
        <source>Gingival length</source>
        <translation>Gingiválna dĺžka</translation>
    </message>
    <message>
        <source>Crown length</source>
        <translation>Dĺžka korunky</translation>
    </message>
    <message>
        <source>Guiding type</source>
        <translation>Typ vedenia</translation>
    </message>
    <message>
        <source>Guiding length</source>
        <translation>Dĺžka vedenia</translation>
    </message>
    <message>
        <source>Cylinder distance</source>
        <translation>Vzdialenosť valca</translation>
    </message>
    <message>
        <source>Inner diameter</source>
        <translation>Vnútorný priemer</translation>
    </message>
    <message>
        <source>Height above implant</source>
        <translation>Výška nad implantátom</translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation>Odstrániť implantát</translation>
    </message>
    <message>
        <source>Are you sure you want to remove selected implant?</source>
        <translation>Naozaj chcete odstrániť vybraný implantát?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornenie</translation>
    </message>
    <message>
        <source>Can not align selected abutment: top segment angle would be too wide</source>
        <translation>Vybraný abutment nemožno zarovnať: uhol horného segmentu by bol príliš veľký</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>Chyba exportu</translation>
    </message>
    <message>
        <source>Error during file export</source>
        <translation>Chyba pri exporte súboru</translation>
    </message>
    <message>
        <source>Checking safety zones</source>
        <translation>Kontrola bezpečnostných zón</translation>
    </message>
    <message>
        <source>Please check distance between</source>
        <translation>Skontrolujte vzdialenosť medzi</translation>
    </message>
    <message>
        <source>and</source>
        <translation>a</translation>
    </message>
    <message>
        <source>File upload</source>
        <translation>Nahrávanie súboru</translation>
    </message>
    <message>
        <source>Nothing was exported: the scene has no model and no implant with a guiding sleeve.</source>
        <translation>Nič nebolo exportované: scéna nemá žiadny model ani implantát s vodiacim puzdrom.</translation>
    </message>
    <message>
        <source>Objects exported. Do not turn off computer before next message will appear.
Please check you mailbox in next 1 hour</source>
        <translation>Objekty exportované. Nevypínajte počítač, kým sa neobjaví ďalšia správa.
Skontrolujte svoju poštovú schránku počas nasledujúcej hodiny</translation>
    </message>
</context>
<context>
    <name>ImplantsLibraryActionsGenerator</name>
    <message>
        <source>Create new implant</source>
        <translation>Vytvoriť nový implantát</translation>
    </message>
    <message>
        <source>Edit implant</source>
        <translation>Upraviť implantát</translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation>Odstrániť implantát</translation>
    </message>
    <message>
        <source>Import library</source>
        <translation>Importovať knižnicu</translation>
    </message>
    <message>
        <source>Export library</source>
        <translation>Exportovať knižnicu</translation>
    </message>
</context>
<context>
    <name>ImplantsTabActionsGenerator</name>
    <message>
        <source>Add implant</source>
        <translation>Pridať implantát</translation>
    </message>
    <message>
        <source>Open implants library</source>
        <translation>Otvoriť knižnicu implantátov</translation>
    </message>
    <message>
        <source>Lock implants</source>
        <translation>Zamknúť implantáty</translation>
    </message>
    <message>
        <source>Change name</source>
        <translation>Zmeniť názov</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Zmeniť farbu</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Nahradiť</translation>
    </message>
    <message>
        <source>Replace by name</source>
        <translation>Nahradiť podľa názvu</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Upraviť</translation>
    </message>
    <message>
        <source>Export visible insert to STL</source>
        <translation>Exportovať viditeľnú vložku do STL</translation>
    </message>
    <message>
        <source>Import selected implant to library</source>
        <translation>Importovať vybraný implantát do knižnice</translation>
    </message>
    <message>
        <source>Upload sleeve</source>
        <translation>Nahrať puzdro</translation>
    </message>
    <message>
        <source>Upload insert</source>
        <translation>Nahrať vložku</translation>
    </message>
    <message>
        <source>Set as maxillary</source>
        <translation>Nastaviť ako horný</translation>
    </message>
    <message>
        <source>Set as mandibular</source>
        <translation>Nastaviť ako dolný</translation>
    </message>
    <message>
        <source>Set leading</source>
        <translation>Nastaviť ako vedúci</translation>
    </message>
    <message>
        <source>Make parallel to leading</source>
        <translation>Nastaviť rovnobežne s vedúcim</translation>
    </message>
    <message>
        <source>Set leading (Abutment)</source>
        <translation>Nastaviť ako vedúci (abutment)</translation>
    </message>
    <message>
        <source>Make parallel to leading (Abutment)</source>
        <translation>Nastaviť rovnobežne s vedúcim (abutment)</translation>
    </message>
    <message>
        <source>Import scan bodies</source>
        <translation>Importovať skenovacie telá</translation>
    </message>
    <message>
        <source>Add scan body</source>
        <translation>Pridať skenovacie telo</translation>
    </message>
    <message>
        <source>Remove scan body</source>
        <translation>Odstrániť skenovacie telo</translation>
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
        <translation>Import bol úspešne dokončený</translation>
    </message>
</context>
<context>
    <name>LayerContainer</name>
    <message>
        <source>Creating 3D object</source>
        <translation>Vytváranie 3D objektu</translation>
    </message>
    <message>
        <source>Updating textures</source>
        <translation>Aktualizácia textúr</translation>
    </message>
</context>
<context>
    <name>LayerContainerDICOMLoader</name>
    <message>
        <source>frame %1 of %2</source>
        <translation>snímka %1 súboru %2</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> a %1 ďalších</translation>
    </message>
    <message>
        <source>their orientation differs from that of the file&apos;s other frames</source>
        <translation>ich orientácia sa líši od orientácie ostatných snímok súboru</translation>
    </message>
    <message>
        <source>their orientation differs from the chosen slice&apos;s</source>
        <translation>ich orientácia sa líši od orientácie zvoleného rezu</translation>
    </message>
    <message>
        <source>their pixel spacing differs from the %1 x %2 mm of the file&apos;s other frames</source>
        <translation>ich rozstup pixelov sa líši od %1 x %2 mm ostatných snímok súboru</translation>
    </message>
    <message>
        <source>their pixel spacing differs from the chosen slice&apos;s %1 x %2 mm</source>
        <translation>ich rozstup pixelov sa líši od %1 x %2 mm zvoleného rezu</translation>
    </message>
    <message>
        <source>%1 of %2 slices of the series were left out: %3 (%4)</source>
        <translation>%1 z %2 rezov série bolo vynechaných: %3 (%4)</translation>
    </message>
    <message>
        <source>%1 gives a rescale slope of 0; taken as 1</source>
        <translation>%1 udáva sklon preškálovania 0; berie sa ako 1</translation>
    </message>
    <message>
        <source>%1 give a rescale slope of 0; taken as 1</source>
        <translation>%1 udávajú sklon preškálovania 0; berie sa ako 1</translation>
    </message>
    <message>
        <source>%1 file(s) of the series could not be read and were left out: %2</source>
        <translation>%1 súborov série sa nedalo prečítať a boli vynechané: %2</translation>
    </message>
    <message>
        <source>%1 is a localizer (scout) and was left out; the series of its study beside it was loaded</source>
        <translation>%1 je lokalizačná snímka (scout) a bola vynechaná; načítala sa séria jej vyšetrenia vedľa nej</translation>
    </message>
    <message>
        <source>the frames</source>
        <translation>snímok</translation>
    </message>
    <message>
        <source>their instance numbers or names</source>
        <translation>ich čísel inštancie alebo názvov</translation>
    </message>
    <message>
        <source>%1 of %2 slices give no position; each was placed by its %3 between its neighbours (%4)</source>
        <translation>%1 z %2 rezov neudáva polohu; každý bol umiestnený podľa svojho %3 medzi susedov (%4)</translation>
    </message>
    <message>
        <source>frame number</source>
        <translation>čísla snímky</translation>
    </message>
    <message>
        <source>instance number</source>
        <translation>čísla inštancie</translation>
    </message>
    <message>
        <source>they give no position, and their frame numbers place them between no two frames that do</source>
        <translation>neudávajú polohu a ich čísla snímok ich neumiestňujú medzi dve snímky, ktoré ju udávajú</translation>
    </message>
    <message>
        <source>they lie off the series&apos; spacing of %1 mm</source>
        <translation>ležia mimo rozstupu série %1 mm</translation>
    </message>
    <message>
        <source>they lie more than %1 mm from the rest of the series</source>
        <translation>ležia ďalej ako %1 mm od zvyšku série</translation>
    </message>
    <message>
        <source>all %1 slices of the series give one position: they are stacked in the order of %2, as far apart as their slice thickness says</source>
        <translation>všetkých %1 rezov série udáva jednu polohu: sú zoradené v poradí %2, vzdialené o hrúbku rezu</translation>
    </message>
    <message>
        <source>the order of the slices is not given by the file; they are stacked in the order of its frames, the first at the top</source>
        <translation>súbor neudáva poradie rezov; sú zoradené v poradí jeho snímok, prvý hore</translation>
    </message>
    <message>
        <source>the order of the slices is not given by the files; they are stacked by instance number, the first at the top</source>
        <translation>súbory neudávajú poradie rezov; sú zoradené podľa čísla inštancie, prvý hore</translation>
    </message>
    <message>
        <source>the order of the slices is not given by the files; they are stacked by file name, the first at the top</source>
        <translation>súbory neudávajú poradie rezov; sú zoradené podľa názvu súboru, prvý hore</translation>
    </message>
    <message>
        <source>%1 slice(s) missing between %2 and %3 (%4 mm apart, the series&apos; spacing is %5 mm) were made from those two, so that distances in the volume stay true</source>
        <translation>%1 chýbajúcich rezov medzi %2 a %3 (vzdialenými %4 mm, rozstup série je %5 mm) bolo vytvorených z týchto dvoch, aby vzdialenosti v objeme zostali správne</translation>
    </message>
    <message>
        <source>they give no position, and their instance numbers place them between no two slices that do</source>
        <translation>neudávajú polohu a ich čísla inštancie ich neumiestňujú medzi dva rezy, ktoré ju udávajú</translation>
    </message>
    <message>
        <source>the chosen slice gives no frame of reference, and not all slices of the series give the same: %1 give another than %2</source>
        <translation>zvolený rez neudáva vzťažnú sústavu a nie všetky rezy série udávajú tú istú: %1 udávajú inú ako %2</translation>
    </message>
    <message>
        <source>the chosen slice gives no acquisition number, and not all slices of the series give the same: %1 give another than %2</source>
        <translation>zvolený rez neudáva číslo akvizície a nie všetky rezy série udávajú to isté: %1 udávajú iné ako %2</translation>
    </message>
    <message>
        <source>they lie in another frame of reference than the chosen slice&apos;s</source>
        <translation>ležia v inej vzťažnej sústave ako zvolený rez</translation>
    </message>
    <message>
        <source>their image size differs from the chosen slice&apos;s %1 x %2</source>
        <translation>ich veľkosť obrazu sa líši od %1 x %2 zvoleného rezu</translation>
    </message>
    <message>
        <source>their position lies more than %1 mm from the origin of the patient&apos;s coordinates</source>
        <translation>ich poloha leží ďalej ako %1 mm od začiatku súradníc pacienta</translation>
    </message>
    <message>
        <source>they are of another acquisition than the chosen slice&apos;s (number %1) over the same part of the patient</source>
        <translation>patria k inej akvizícii ako zvolený rez (číslo %1) nad tou istou časťou pacienta</translation>
    </message>
    <message>
        <source>each lies where a slice of the chosen slice&apos;s acquisition lies</source>
        <translation>každý leží tam, kde rez akvizície zvoleného rezu</translation>
    </message>
    <message>
        <source>each lies where a frame of a lower number lies</source>
        <translation>každá leží tam, kde snímka s nižším číslom</translation>
    </message>
    <message>
        <source>each lies where a slice of a lower instance number lies</source>
        <translation>každý leží tam, kde rez s nižším číslom inštancie</translation>
    </message>
    <message>
        <source>each lies where another slice lies that comes before it in the files&apos; order</source>
        <translation>každý leží tam, kde iný rez, ktorý ho predchádza v poradí súborov</translation>
    </message>
    <message>
        <source>it lies off its series&apos; spacing of %1 mm, so it is in no volume of the series</source>
        <translation>leží mimo rozostupu %1 mm svojej série, takže nepatrí do žiadneho objemu série</translation>
    </message>
    <message>
        <source>%1 of the folder&apos;s entries are not files and were left out: %2</source>
        <translation>%1 položiek priečinka nie sú súbory a boli vynechané: %2</translation>
    </message>
    <message>
        <source>a volume along the patient&apos;s axes that holds its tilted or turned slices would need %1 million voxels, too many for its %2 million pixels</source>
        <translation>objem pozdĺž osí pacienta, ktorý by obsiahol jeho naklonené alebo otočené rezy, by potreboval %1 miliónov voxelov, príliš veľa pre jeho %2 miliónov pixelov</translation>
    </message>
    <message>
        <source>the slices were taken with the gantry tilted by %1 degrees; the series was resampled onto the patient&apos;s axes, every voxel where its file says</source>
        <translation>rezy boli nasnímané s gantry nakloneným o %1 stupňov; séria bola prevzorkovaná na osi pacienta, každý voxel tam, kde udáva jeho súbor</translation>
    </message>
    <message>
        <source>the slices are turned %1 degrees from the patient&apos;s axes; the series was resampled onto them, every voxel where its file says</source>
        <translation>rezy sú otočené o %1 stupňov voči osiam pacienta; séria bola prevzorkovaná na ne, každý voxel tam, kde udáva jeho súbor</translation>
    </message>
    <message>
        <source>they lie off the line the other slices follow</source>
        <translation>ležia mimo línie, ktorú sledujú ostatné rezy</translation>
    </message>
    <message>
        <source>its slices lie %1 mm apart, more than the %2 mm of any scanner</source>
        <translation>jeho rezy ležia %1 mm od seba, viac ako %2 mm ktoréhokoľvek skenera</translation>
    </message>
    <message>
        <source>its slices lie along a line %1 degrees off their normal, past the steepest gantry tilt of %2 degrees</source>
        <translation>jeho rezy ležia na priamke %1 stupňov od svojej normály, za najstrmším náklonom gantry %2 stupňov</translation>
    </message>
    <message>
        <source>its pixels reach further from the origin of the patient&apos;s coordinates than any scanner</source>
        <translation>jeho pixely siahajú ďalej od počiatku súradníc pacienta než ktorýkoľvek skener</translation>
    </message>
</context>
<context>
    <name>LibraryArchive</name>
    <message>
        <source>The library %1 cannot be created: the folder %2 cannot be made.</source>
        <translation>Knižnicu %1 nemožno vytvoriť: priečinok %2 nemožno vytvoriť.</translation>
    </message>
    <message>
        <source>The library %1 cannot be created: %2.</source>
        <translation>Knižnicu %1 nemožno vytvoriť: %2.</translation>
    </message>
    <message>
        <source>The library %1 cannot be opened: %2.</source>
        <translation>Knižnicu %1 nemožno otvoriť: %2.</translation>
    </message>
    <message>
        <source>The library %1 is not open.</source>
        <translation>Knižnica %1 nie je otvorená.</translation>
    </message>
    <message>
        <source>the catalogue cannot be stored</source>
        <translation>katalóg nemožno uložiť</translation>
    </message>
    <message>
        <source>The library %1 cannot be written: %2.</source>
        <translation>Knižnicu %1 nemožno zapísať: %2.</translation>
    </message>
</context>
<context>
    <name>MainActionsGenerator</name>
    <message>
        <source>Import DICOM files</source>
        <translation>Importovať súbory DICOM</translation>
    </message>
    <message>
        <source>Import XRay file</source>
        <translation>Importovať RTG súbor</translation>
    </message>
    <message>
        <source>Save study</source>
        <translation>Uložiť štúdiu</translation>
    </message>
    <message>
        <source>Save study as</source>
        <translation>Uložiť štúdiu ako</translation>
    </message>
    <message>
        <source>Import maxilla 3D model file</source>
        <translation>Importovať súbor 3D modelu hornej čeľuste</translation>
    </message>
    <message>
        <source>Import mandible 3D model file</source>
        <translation>Importovať súbor 3D modelu dolnej čeľuste</translation>
    </message>
    <message>
        <source>Import 3D model file</source>
        <translation>Importovať súbor 3D modelu</translation>
    </message>
    <message>
        <source>Create ISO file</source>
        <translation>Vytvoriť súbor ISO</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportovať</translation>
    </message>
    <message>
        <source>Upload as Zelk model file</source>
        <translation>Nahrať ako súbor modelu Zelk</translation>
    </message>
    <message>
        <source>Open study</source>
        <translation>Otvoriť štúdiu</translation>
    </message>
    <message>
        <source>Open study for comparison</source>
        <translation>Otvoriť štúdiu na porovnanie</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Späť</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Znova</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Vymazať históriu</translation>
    </message>
    <message>
        <source>Show volume</source>
        <translation>Zobraziť objem</translation>
    </message>
    <message>
        <source>Show outline</source>
        <translation>Zobraziť obrys</translation>
    </message>
    <message>
        <source>Show planes</source>
        <translation>Zobraziť roviny</translation>
    </message>
    <message>
        <source>Show MPI</source>
        <translation>Zobraziť MPI</translation>
    </message>
    <message>
        <source>Show good volume quality</source>
        <translation>Zobraziť objem v dobrej kvalite</translation>
    </message>
    <message>
        <source>Show 3D objects</source>
        <translation>Zobraziť 3D objekty</translation>
    </message>
    <message>
        <source>Show occlusion</source>
        <translation>Zobraziť oklúziu</translation>
    </message>
    <message>
        <source>Update occlusion</source>
        <translation>Aktualizovať oklúziu</translation>
    </message>
    <message>
        <source>Show occlusion contact</source>
        <translation>Zobraziť oklúzne kontakty</translation>
    </message>
    <message>
        <source>Show collisions</source>
        <translation>Zobraziť kolízie</translation>
    </message>
    <message>
        <source>DICOM view</source>
        <translation>Pohľad DICOM</translation>
    </message>
    <message>
        <source>Panoramic view</source>
        <translation>Panoramatický pohľad</translation>
    </message>
    <message>
        <source>Superimposition view</source>
        <translation>Pohľad superpozície</translation>
    </message>
    <message>
        <source>One view</source>
        <translation>Jeden pohľad</translation>
    </message>
    <message>
        <source>Four views</source>
        <translation>Štyri pohľady</translation>
    </message>
    <message>
        <source>Two views</source>
        <translation>Dva pohľady</translation>
    </message>
    <message>
        <source>Occlusion view</source>
        <translation>Pohľad oklúzie</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Otáčať</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Posúvať</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zväčšiť</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Jeden</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Všetky</translation>
    </message>
    <message>
        <source>Rotate object</source>
        <translation>Otáčať objekt</translation>
    </message>
    <message>
        <source>Pan object</source>
        <translation>Posúvať objekt</translation>
    </message>
    <message>
        <source>Scale object</source>
        <translation>Meniť veľkosť objektu</translation>
    </message>
    <message>
        <source>Pan pivot</source>
        <translation>Posúvať stred otáčania</translation>
    </message>
    <message>
        <source>Pick point</source>
        <translation>Vybrať bod</translation>
    </message>
    <message>
        <source>Front view</source>
        <translation>Pohľad spredu</translation>
    </message>
    <message>
        <source>Back view</source>
        <translation>Pohľad zozadu</translation>
    </message>
    <message>
        <source>Left view</source>
        <translation>Pohľad zľava</translation>
    </message>
    <message>
        <source>Right view</source>
        <translation>Pohľad sprava</translation>
    </message>
    <message>
        <source>Top view</source>
        <translation>Pohľad zhora</translation>
    </message>
    <message>
        <source>Bottom view</source>
        <translation>Pohľad zdola</translation>
    </message>
    <message>
        <source>Reset view</source>
        <translation>Obnoviť pohľad</translation>
    </message>
    <message>
        <source>Show / Hide all tabs</source>
        <translation>Zobraziť / skryť všetky karty</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomocník</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Odoslať spätnú väzbu</translation>
    </message>
    <message>
        <source>Swap DICOMs right with left</source>
        <translation>Vymeniť DICOM vpravo a vľavo</translation>
    </message>
    <message>
        <source>Swap DICOMs head with foot</source>
        <translation>Vymeniť DICOM hlavu a nohy</translation>
    </message>
    <message>
        <source>Swap DICOMs anterior with posterior</source>
        <translation>Vymeniť DICOM vpredu a vzadu</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Tmavý</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Svetlý</translation>
    </message>
    <message>
        <source>Beige</source>
        <translation>Béžový</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Sivý</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Mesačný</translation>
    </message>
    <message>
        <source>Open model file</source>
        <translation>Otvoriť súbor modelu</translation>
    </message>
    <message>
        <source>Open articulator file</source>
        <translation>Otvoriť súbor artikulátora</translation>
    </message>
    <message>
        <source>Open next model</source>
        <translation>Otvoriť ďalší model</translation>
    </message>
    <message>
        <source>Manage models</source>
        <translation>Spravovať modely</translation>
    </message>
    <message>
        <source>Save model file</source>
        <translation>Uložiť súbor modelu</translation>
    </message>
    <message>
        <source>Save model file as</source>
        <translation>Uložiť súbor modelu ako</translation>
    </message>
    <message>
        <source>Open model file for comparison</source>
        <translation>Otvoriť súbor modelu na porovnanie</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Zobraziť mriežku</translation>
    </message>
    <message>
        <source>Hide bases</source>
        <translation>Skryť sokle</translation>
    </message>
    <message>
        <source>Perspective view</source>
        <translation>Perspektívny pohľad</translation>
    </message>
    <message>
        <source>Stereo view</source>
        <translation>Stereo pohľad</translation>
    </message>
    <message>
        <source>Show Maxilla</source>
        <translation>Zobraziť hornú čeľusť</translation>
    </message>
    <message>
        <source>Show Mandible</source>
        <translation>Zobraziť dolnú čeľusť</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>Horizontálna rovina</translation>
    </message>
    <message>
        <source>Sagittal plane</source>
        <translation>Sagitálna rovina</translation>
    </message>
    <message>
        <source>Frontal plane</source>
        <translation>Frontálna rovina</translation>
    </message>
    <message>
        <source>Move current plane anteriorly (+1)</source>
        <translation>Posunúť aktuálnu rovinu dopredu (+1)</translation>
    </message>
    <message>
        <source>Move current plane anteriorly (+0.1)</source>
        <translation>Posunúť aktuálnu rovinu dopredu (+0,1)</translation>
    </message>
    <message>
        <source>Move current plane posteriorly (+1)</source>
        <translation>Posunúť aktuálnu rovinu dozadu (+1)</translation>
    </message>
    <message>
        <source>Move current plane posteriorly (+0.1)</source>
        <translation>Posunúť aktuálnu rovinu dozadu (+0,1)</translation>
    </message>
    <message>
        <source>Section by current plane</source>
        <translation>Rez aktuálnou rovinou</translation>
    </message>
    <message>
        <source>Inverse section</source>
        <translation>Obrátiť rez</translation>
    </message>
    <message>
        <source>Reset section</source>
        <translation>Obnoviť rez</translation>
    </message>
    <message>
        <source>Point to point measurement</source>
        <translation>Meranie bod–bod</translation>
    </message>
    <message>
        <source>Point to plane measurement</source>
        <translation>Meranie bod–rovina</translation>
    </message>
    <message>
        <source>Angle measurement</source>
        <translation>Meranie uhla</translation>
    </message>
    <message>
        <source>Segment measurement</source>
        <translation>Meranie úseku</translation>
    </message>
    <message>
        <source>Reference point measurement</source>
        <translation>Meranie referenčného bodu</translation>
    </message>
    <message>
        <source>Plane to plane measurement</source>
        <translation>Meranie rovina–rovina</translation>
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
        <translation>Premietnuť na rovinu</translation>
    </message>
    <message>
        <source>Print measurements</source>
        <translation>Tlačiť merania</translation>
    </message>
    <message>
        <source>Print view</source>
        <translation>Tlačiť pohľad</translation>
    </message>
    <message>
        <source>Print view (white background)</source>
        <translation>Tlačiť pohľad (biele pozadie)</translation>
    </message>
    <message>
        <source>Print model front view 1:1</source>
        <translation>Tlačiť pohľad na model spredu 1:1</translation>
    </message>
    <message>
        <source>Print model left view 1:1</source>
        <translation>Tlačiť pohľad na model zľava 1:1</translation>
    </message>
    <message>
        <source>Print model right view 1:1</source>
        <translation>Tlačiť pohľad na model sprava 1:1</translation>
    </message>
    <message>
        <source>Print model top view 1:1</source>
        <translation>Tlačiť pohľad na model zhora 1:1</translation>
    </message>
    <message>
        <source>Print model bottom view 1:1</source>
        <translation>Tlačiť pohľad na model zdola 1:1</translation>
    </message>
    <message>
        <source>Print occlusion</source>
        <translation>Tlačiť oklúziu</translation>
    </message>
    <message>
        <source>Print report</source>
        <translation>Tlačiť správu</translation>
    </message>
    <message>
        <source>Print surgical guide report</source>
        <translation>Tlačiť správu chirurgickej šablóny</translation>
    </message>
    <message>
        <source>Print drill guide report</source>
        <translation>Tlačiť správu vŕtacej šablóny</translation>
    </message>
    <message>
        <source>Import cephalometry</source>
        <translation>Importovať kefalometriu</translation>
    </message>
    <message>
        <source>Export cephalometry</source>
        <translation>Exportovať kefalometriu</translation>
    </message>
    <message>
        <source>Delete cephalometry</source>
        <translation>Odstrániť kefalometriu</translation>
    </message>
    <message>
        <source>Close application</source>
        <translation>Zavrieť aplikáciu</translation>
    </message>
    <message>
        <source>Close study</source>
        <translation>Zavrieť štúdiu</translation>
    </message>
    <message>
        <source>Superimpose models</source>
        <translation>Superponovať modely</translation>
    </message>
    <message>
        <source>Cancel superimposition</source>
        <translation>Zrušiť superpozíciu</translation>
    </message>
    <message>
        <source>Take picture</source>
        <translation>Urobiť snímku</translation>
    </message>
    <message>
        <source>Application settings</source>
        <translation>Nastavenia aplikácie</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Klávesové skratky</translation>
    </message>
    <message>
        <source>Change language</source>
        <translation>Zmeniť jazyk</translation>
    </message>
    <message>
        <source>Model information</source>
        <translation>Informácie o modeli</translation>
    </message>
    <message>
        <source>Lock study</source>
        <translation>Zamknúť štúdiu</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O aplikácii</translation>
    </message>
    <message>
        <source>Version history</source>
        <translation>História verzií</translation>
    </message>
    <message>
        <source>Show default tabs</source>
        <translation>Zobraziť predvolené karty</translation>
    </message>
    <message>
        <source>Reset software GUI</source>
        <translation>Obnoviť rozhranie programu</translation>
    </message>
    <message>
        <source>Generate PDF with six views</source>
        <translation>Vytvoriť PDF so šiestimi pohľadmi</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Exit</source>
        <translation>Koniec</translation>
    </message>
    <message>
        <source>Close model file</source>
        <translation>Zavrieť súbor modelu</translation>
    </message>
    <message>
        <source>Open model file</source>
        <translation>Otvoriť súbor modelu</translation>
    </message>
    <message>
        <source>Open next model</source>
        <translation>Otvoriť ďalší model</translation>
    </message>
    <message>
        <source>Manage models</source>
        <translation>Spravovať modely</translation>
    </message>
    <message>
        <source>Upload model</source>
        <translation>Nahrať model</translation>
    </message>
    <message>
        <source>Superimpose models</source>
        <translation>Superponovať modely</translation>
    </message>
    <message>
        <source>Cancel superimposition</source>
        <translation>Zrušiť superpozíciu</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportovať</translation>
    </message>
    <message>
        <source>Revert soft tissue object types</source>
        <translation>Obnoviť typy objektov mäkkých tkanív</translation>
    </message>
    <message>
        <source>Export visible objects seperately</source>
        <translation>Exportovať viditeľné objekty samostatne</translation>
    </message>
    <message>
        <source>Open study</source>
        <translation>Otvoriť štúdiu</translation>
    </message>
    <message>
        <source>Open study for comparison</source>
        <translation>Otvoriť štúdiu na porovnanie</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Späť</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Znova</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Vymazať históriu</translation>
    </message>
    <message>
        <source>Show volume</source>
        <translation>Zobraziť objem</translation>
    </message>
    <message>
        <source>Show outline</source>
        <translation>Zobraziť obrys</translation>
    </message>
    <message>
        <source>Show planes</source>
        <translation>Zobraziť roviny</translation>
    </message>
    <message>
        <source>Show MPI</source>
        <translation>Zobraziť MPI</translation>
    </message>
    <message>
        <source>Show good volume quality</source>
        <translation>Zobraziť objem v dobrej kvalite</translation>
    </message>
    <message>
        <source>Show 3D objects</source>
        <translation>Zobraziť 3D objekty</translation>
    </message>
    <message>
        <source>Show occlusion</source>
        <translation>Zobraziť oklúziu</translation>
    </message>
    <message>
        <source>Show original colors adjustments</source>
        <translation>Zobraziť úpravy pôvodných farieb</translation>
    </message>
    <message>
        <source>Update occlusion</source>
        <translation>Aktualizovať oklúziu</translation>
    </message>
    <message>
        <source>Show occlusion contact</source>
        <translation>Zobraziť oklúzne kontakty</translation>
    </message>
    <message>
        <source>Show collisions</source>
        <translation>Zobraziť kolízie</translation>
    </message>
    <message>
        <source>Detect collisions</source>
        <translation>Zistiť kolízie</translation>
    </message>
    <message>
        <source>DICOM view</source>
        <translation>Pohľad DICOM</translation>
    </message>
    <message>
        <source>Panoramic view</source>
        <translation>Panoramatický pohľad</translation>
    </message>
    <message>
        <source>Implant view</source>
        <translation>Pohľad implantátu</translation>
    </message>
    <message>
        <source>Six views</source>
        <translation>Šesť pohľadov</translation>
    </message>
    <message>
        <source>Custom views</source>
        <translation>Vlastné pohľady</translation>
    </message>
    <message>
        <source>Superimposition view</source>
        <translation>Pohľad superpozície</translation>
    </message>
    <message>
        <source>One view</source>
        <translation>Jeden pohľad</translation>
    </message>
    <message>
        <source>Four views</source>
        <translation>Štyri pohľady</translation>
    </message>
    <message>
        <source>Two views</source>
        <translation>Dva pohľady</translation>
    </message>
    <message>
        <source>Occlusion view</source>
        <translation>Pohľad oklúzie</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Otáčať</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Posúvať</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zväčšiť</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Jeden</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Všetky</translation>
    </message>
    <message>
        <source>Rotate object</source>
        <translation>Otáčať objekt</translation>
    </message>
    <message>
        <source>Pan object</source>
        <translation>Posúvať objekt</translation>
    </message>
    <message>
        <source>Scale object</source>
        <translation>Meniť veľkosť objektu</translation>
    </message>
    <message>
        <source>Pan pivot</source>
        <translation>Posúvať stred otáčania</translation>
    </message>
    <message>
        <source>Pick point</source>
        <translation>Vybrať bod</translation>
    </message>
    <message>
        <source>Front view</source>
        <translation>Pohľad spredu</translation>
    </message>
    <message>
        <source>Back view</source>
        <translation>Pohľad zozadu</translation>
    </message>
    <message>
        <source>Left view</source>
        <translation>Pohľad zľava</translation>
    </message>
    <message>
        <source>Right view</source>
        <translation>Pohľad sprava</translation>
    </message>
    <message>
        <source>Top view</source>
        <translation>Pohľad zhora</translation>
    </message>
    <message>
        <source>Bottom view</source>
        <translation>Pohľad zdola</translation>
    </message>
    <message>
        <source>Reset view</source>
        <translation>Obnoviť pohľad</translation>
    </message>
    <message>
        <source>Show orginal colors</source>
        <translation>Zobraziť pôvodné farby</translation>
    </message>
    <message>
        <source>Hide not orginal</source>
        <translation>Skryť nepôvodné</translation>
    </message>
    <message>
        <source>Show/Hide all tabs</source>
        <translation>Zobraziť/skryť všetky karty</translation>
    </message>
    <message>
        <source>&amp;Account</source>
        <translation>Ú&amp;čet</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomocník</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Odoslať spätnú väzbu</translation>
    </message>
    <message>
        <source>Swap DICOMs right with left</source>
        <translation>Vymeniť DICOM vpravo a vľavo</translation>
    </message>
    <message>
        <source>Swap DICOMs head with foot</source>
        <translation>Vymeniť DICOM hlavu a nohy</translation>
    </message>
    <message>
        <source>Swap DICOMs anterior with posterior</source>
        <translation>Vymeniť DICOM vpredu a vzadu</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Tmavý</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Svetlý</translation>
    </message>
    <message>
        <source>Beige</source>
        <translation>Béžový</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Sivý</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Mesačný</translation>
    </message>
    <message>
        <source>Open articulator file</source>
        <translation>Otvoriť súbor artikulátora</translation>
    </message>
    <message>
        <source>Open model file for comparison</source>
        <translation>Otvoriť súbor modelu na porovnanie</translation>
    </message>
    <message>
        <source>Load attachement</source>
        <translation>Načítať attachment</translation>
    </message>
    <message>
        <source>Load cube</source>
        <translation>Načítať kocku</translation>
    </message>
    <message>
        <source>Load ball</source>
        <translation>Načítať guľu</translation>
    </message>
    <message>
        <source>Load oval</source>
        <translation>Načítať ovál</translation>
    </message>
    <message>
        <source>Load trapezoid</source>
        <translation>Načítať lichobežník</translation>
    </message>
    <message>
        <source>Merge upper objects</source>
        <translation>Zlúčiť horné objekty</translation>
    </message>
    <message>
        <source>Merge upper objects from view</source>
        <translation>Zlúčiť horné objekty z pohľadu</translation>
    </message>
    <message>
        <source>Merge lower objects from view</source>
        <translation>Zlúčiť dolné objekty z pohľadu</translation>
    </message>
    <message>
        <source>Merge lower objects</source>
        <translation>Zlúčiť dolné objekty</translation>
    </message>
    <message>
        <source>Replace object</source>
        <translation>Nahradiť objekt</translation>
    </message>
    <message>
        <source>Save model file</source>
        <translation>Uložiť súbor modelu</translation>
    </message>
    <message>
        <source>Save model file as</source>
        <translation>Uložiť súbor modelu ako</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Zobraziť mriežku</translation>
    </message>
    <message>
        <source>Hide bases</source>
        <translation>Skryť sokle</translation>
    </message>
    <message>
        <source>Show RTG</source>
        <translation>Zobraziť RTG</translation>
    </message>
    <message>
        <source>Hide left side</source>
        <translation>Skryť ľavú stranu</translation>
    </message>
    <message>
        <source>Hide right side</source>
        <translation>Skryť pravú stranu</translation>
    </message>
    <message>
        <source>Perspective view</source>
        <translation>Perspektívny pohľad</translation>
    </message>
    <message>
        <source>Stereo view</source>
        <translation>Stereo pohľad</translation>
    </message>
    <message>
        <source>Show Maxilla</source>
        <translation>Zobraziť hornú čeľusť</translation>
    </message>
    <message>
        <source>Show both jaws</source>
        <translation>Zobraziť obe čeľuste</translation>
    </message>
    <message>
        <source>Show Mandible</source>
        <translation>Zobraziť dolnú čeľusť</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>Horizontálna rovina</translation>
    </message>
    <message>
        <source>Sagittal plane</source>
        <translation>Sagitálna rovina</translation>
    </message>
    <message>
        <source>Frontal plane</source>
        <translation>Frontálna rovina</translation>
    </message>
    <message>
        <source>Move current plane anteriorly (+1)</source>
        <translation>Posunúť aktuálnu rovinu dopredu (+1)</translation>
    </message>
    <message>
        <source>Move current plane anteriorly (+0.1)</source>
        <translation>Posunúť aktuálnu rovinu dopredu (+0,1)</translation>
    </message>
    <message>
        <source>Move current plane posteriorly (+1)</source>
        <translation>Posunúť aktuálnu rovinu dozadu (+1)</translation>
    </message>
    <message>
        <source>Move current plane posteriorly (+0.1)</source>
        <translation>Posunúť aktuálnu rovinu dozadu (+0,1)</translation>
    </message>
    <message>
        <source>Section by current plane</source>
        <translation>Rez aktuálnou rovinou</translation>
    </message>
    <message>
        <source>Inverse section</source>
        <translation>Obrátiť rez</translation>
    </message>
    <message>
        <source>Reset section</source>
        <translation>Obnoviť rez</translation>
    </message>
    <message>
        <source>Point to point measurement</source>
        <translation>Meranie bod–bod</translation>
    </message>
    <message>
        <source>Point to plane measurement</source>
        <translation>Meranie bod–rovina</translation>
    </message>
    <message>
        <source>Angle measurement</source>
        <translation>Meranie uhla</translation>
    </message>
    <message>
        <source>Segment measurement</source>
        <translation>Meranie úseku</translation>
    </message>
    <message>
        <source>Reference point measurement</source>
        <translation>Meranie referenčného bodu</translation>
    </message>
    <message>
        <source>Plane to plane measurement</source>
        <translation>Meranie rovina–rovina</translation>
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
        <translation>Premietnuť na rovinu</translation>
    </message>
    <message>
        <source>Print measurements</source>
        <translation>Tlačiť merania</translation>
    </message>
    <message>
        <source>Setup superimposition</source>
        <translation>Superpozícia setupu</translation>
    </message>
    <message>
        <source>Take picture</source>
        <translation>Urobiť snímku</translation>
    </message>
    <message>
        <source>Application settings</source>
        <translation>Nastavenia aplikácie</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Klávesové skratky</translation>
    </message>
    <message>
        <source>Change language</source>
        <translation>Zmeniť jazyk</translation>
    </message>
    <message>
        <source>Print view</source>
        <translation>Tlačiť pohľad</translation>
    </message>
    <message>
        <source>Print view (white background)</source>
        <translation>Tlačiť pohľad (biele pozadie)</translation>
    </message>
    <message>
        <source>Print model front view 1:1</source>
        <translation>Tlačiť pohľad na model spredu 1:1</translation>
    </message>
    <message>
        <source>Print model left view 1:1</source>
        <translation>Tlačiť pohľad na model zľava 1:1</translation>
    </message>
    <message>
        <source>Print model right view 1:1</source>
        <translation>Tlačiť pohľad na model sprava 1:1</translation>
    </message>
    <message>
        <source>Print model top view 1:1</source>
        <translation>Tlačiť pohľad na model zhora 1:1</translation>
    </message>
    <message>
        <source>Print model bottom view 1:1</source>
        <translation>Tlačiť pohľad na model zdola 1:1</translation>
    </message>
    <message>
        <source>Print occlusion</source>
        <translation>Tlačiť oklúziu</translation>
    </message>
    <message>
        <source>Print drill guide report</source>
        <translation>Tlačiť správu vŕtacej šablóny</translation>
    </message>
    <message>
        <source>Print surgical guide report</source>
        <translation>Tlačiť správu chirurgickej šablóny</translation>
    </message>
    <message>
        <source>Teeth segmentation batch</source>
        <translation>Dávková segmentácia zubov</translation>
    </message>
    <message>
        <source>Model information</source>
        <translation>Informácie o modeli</translation>
    </message>
    <message>
        <source>Lock study</source>
        <translation>Zamknúť štúdiu</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O aplikácii</translation>
    </message>
    <message>
        <source>Version history</source>
        <translation>História verzií</translation>
    </message>
    <message>
        <source>Show default tabs</source>
        <translation>Zobraziť predvolené karty</translation>
    </message>
    <message>
        <source>Reset software GUI</source>
        <translation>Obnoviť rozhranie programu</translation>
    </message>
    <message>
        <source>Import cefalometry</source>
        <translation>Importovať kefalometriu</translation>
    </message>
    <message>
        <source>Export cefalometry</source>
        <translation>Exportovať kefalometriu</translation>
    </message>
    <message>
        <source>Export attachements</source>
        <translation>Exportovať attachmenty</translation>
    </message>
    <message>
        <source>Delete cefalometry</source>
        <translation>Odstrániť kefalometriu</translation>
    </message>
    <message>
        <source>Generate PDF with six views</source>
        <translation>Vytvoriť PDF so šiestimi pohľadmi</translation>
    </message>
    <message>
        <source>Open management dialog</source>
        <translation>Otvoriť okno správy</translation>
    </message>
    <message>
        <source>Personal information</source>
        <translation>Osobné údaje</translation>
    </message>
    <message>
        <source>New file</source>
        <translation>Nový súbor</translation>
    </message>
    <message>
        <source>Instructions for use</source>
        <translation>Návod na použitie</translation>
    </message>
    <message>
        <source>Generate XML</source>
        <translation>Vytvoriť XML</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Zobraziť všetko</translation>
    </message>
    <message>
        <source>Semi automatic setup</source>
        <translation>Poloautomatický setup</translation>
    </message>
    <message>
        <source>Show brackets on wires</source>
        <translation>Zobraziť zámky na oblúkoch</translation>
    </message>
    <message>
        <source>Hide gingivae</source>
        <translation>Skryť ďasná</translation>
    </message>
    <message>
        <source>not a picture in a format the program reads</source>
        <translation>nejde o obrázok vo formáte, ktorý program číta</translation>
    </message>
    <message>
        <source>the picture could not be read (%1)</source>
        <translation>obrázok nemožno prečítať (%1)</translation>
    </message>
    <message>
        <source>Import cephalometry</source>
        <translation>Importovať kefalometriu</translation>
    </message>
    <message>
        <source>Export cephalometry</source>
        <translation>Exportovať kefalometriu</translation>
    </message>
    <message>
        <source>Delete cephalometry</source>
        <translation>Odstrániť kefalometriu</translation>
    </message>
    <message>
        <source>Show MIP</source>
        <translation>Zobraziť MIP</translation>
    </message>
    <message>
        <source>Swap DICOMs top with bottom</source>
        <translation>Vymeniť DICOM hore a dole</translation>
    </message>
    <message>
        <source>Swap DICOMs front with back</source>
        <translation>Vymeniť DICOM vpredu a vzadu</translation>
    </message>
    <message>
        <source>Load attachment</source>
        <translation>Načítať attachment</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Účet</translation>
    </message>
    <message>
        <source>Load sphere</source>
        <translation>Načítať guľu</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Súbor</translation>
    </message>
    <message>
        <source>Print model 1:1</source>
        <translation>Tlačiť model 1:1</translation>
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
        <translation>&amp;Zobraziť</translation>
    </message>
    <message>
        <source>Current view</source>
        <translation>Aktuálny pohľad</translation>
    </message>
    <message>
        <source>Planes</source>
        <translation>Roviny</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Rez</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Merania</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Nástroje</translation>
    </message>
    <message>
        <source>&amp;Skin</source>
        <translation>Vz&amp;hľad</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Okno</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>Panely nástrojov</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;cník</translation>
    </message>
    <message>
        <source>&amp;Manage models</source>
        <translation>&amp;Spravovať modely</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Upraviť</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Pohľady</translation>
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
        <translation>Meranie 16 AŽ 26</translation>
    </message>
    <message>
        <source>Measurement 14 TO 24</source>
        <translation>Meranie 14 AŽ 24</translation>
    </message>
    <message>
        <source>Measurement 36 TO 46</source>
        <translation>Meranie 36 AŽ 46</translation>
    </message>
    <message>
        <source>Measurement 34 TO 44</source>
        <translation>Meranie 34 AŽ 44</translation>
    </message>
    <message>
        <source>Measurement Lu</source>
        <translation>Meranie Lu</translation>
    </message>
    <message>
        <source>Bolton entire index: %1 %, expected: %2 %, deviation: %3 %</source>
        <translation>Celkový Boltonov index: %1 %, očakávaný: %2 %, odchýlka: %3 %</translation>
    </message>
    <message>
        <source>Bolton partial index: %1 %, expected: %2 %, deviation: %3 %</source>
        <translation>Čiastočný Boltonov index: %1 %, očakávaný: %2 %, odchýlka: %3 %</translation>
    </message>
    <message>
        <source>Lundstrom maxilla S1: %1 mm, S2: %2 mm, S3: %3 mm, S4: %4 mm, S5: %5 mm, S6: %6 mm, discrepancy: %7 mm</source>
        <translation>Lundström horná čeľusť S1: %1 mm, S2: %2 mm, S3: %3 mm, S4: %4 mm, S5: %5 mm, S6: %6 mm, nepomer: %7 mm</translation>
    </message>
    <message>
        <source>Lundstrom mandible S1: %1 mm, S2: %2 mm, S3: %3 mm, S4: %4 mm, S5: %5 mm, S6: %6 mm, discrepancy: %7 mm</source>
        <translation>Lundström dolná čeľusť S1: %1 mm, S2: %2 mm, S3: %3 mm, S4: %4 mm, S5: %5 mm, S6: %6 mm, nepomer: %7 mm</translation>
    </message>
    <message>
        <source>Tonn: %1 %, expected: %2 %</source>
        <translation>Tonn: %1 %, očakávaný: %2 %</translation>
    </message>
    <message>
        <source>Tonn Maxilla measured %1 mm, expected: %2 mm, deviation: %3 mm</source>
        <translation>Tonn horná čeľusť namerané %1 mm, očakávané: %2 mm, odchýlka: %3 mm</translation>
    </message>
    <message>
        <source>Tonn Mandible measured %1 mm, expected: %2 mm, deviation: %3 mm</source>
        <translation>Tonn dolná čeľusť namerané %1 mm, očakávané: %2 mm, odchýlka: %3 mm</translation>
    </message>
    <message>
        <source>Korkhaus maxilla expected: %1 mm, mandible expected: %2 mm</source>
        <translation>Korkhaus horná čeľusť očakávané: %1 mm, dolná čeľusť očakávané: %2 mm</translation>
    </message>
    <message>
        <source>Korkhaus maxilla deviation: %1 mm, mandible deviation: %2 mm</source>
        <translation>Korkhaus odchýlka hornej čeľuste: %1 mm, odchýlka dolnej čeľuste: %2 mm</translation>
    </message>
    <message>
        <source>Popovich maxilla expected: %1 mm, left side measured: %2 mm, left side deviation: %3 mm, right side measured: %4 mm, right side deviation: %5 mm</source>
        <translation>Popovich horná čeľusť očakávané: %1 mm, ľavá strana namerané: %2 mm, odchýlka ľavej strany: %3 mm, pravá strana namerané: %4 mm, odchýlka pravej strany: %5 mm</translation>
    </message>
    <message>
        <source>Popovich mandible expected: %1 mm, left side measured: %2 mm, left side deviation: %3 mm, right side measured: %4 mm, right side deviation: %5 mm</source>
        <translation>Popovich dolná čeľusť očakávané: %1 mm, ľavá strana namerané: %2 mm, odchýlka ľavej strany: %3 mm, pravá strana namerané: %4 mm, odchýlka pravej strany: %5 mm</translation>
    </message>
    <message>
        <source>Pont upper incisors sum: %1 mm, anterior width expected: %2 mm, posterior width expected: %3 mm</source>
        <translation>Pont súčet horných rezákov: %1 mm, očakávaná predná šírka: %2 mm, očakávaná zadná šírka: %3 mm</translation>
    </message>
    <message>
        <source>Pont maxilla anterior width deviation: %1 mm, posterior width deviation: %2 mm</source>
        <translation>Pont odchýlka prednej šírky hornej čeľuste: %1 mm, odchýlka zadnej šírky: %2 mm</translation>
    </message>
    <message>
        <source>Pont mandible anterior width deviation: %1 mm, posterior width deviation: %2 mm</source>
        <translation>Pont odchýlka prednej šírky dolnej čeľuste: %1 mm, odchýlka zadnej šírky: %2 mm</translation>
    </message>
    <message>
        <source>Anterio ratio: %1 %</source>
        <translation>Predný pomer: %1 %</translation>
    </message>
    <message>
        <source>PARIndex upper right segment:</source>
        <translation>Index PAR horný pravý segment:</translation>
    </message>
    <message>
        <source>PARIndex upper anterior segment:</source>
        <translation>Index PAR horný predný segment:</translation>
    </message>
    <message>
        <source>PARIndex upper left segment:</source>
        <translation>Index PAR horný ľavý segment:</translation>
    </message>
    <message>
        <source>PARIndex lower right segment:</source>
        <translation>Index PAR dolný pravý segment:</translation>
    </message>
    <message>
        <source>PARIndex lower anterior segment:</source>
        <translation>Index PAR dolný predný segment:</translation>
    </message>
    <message>
        <source>PARIndex lower left segment:</source>
        <translation>Index PAR dolný ľavý segment:</translation>
    </message>
    <message>
        <source>PARIndex right buccal occlusion:</source>
        <translation>Index PAR pravá bukálna oklúzia:</translation>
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
        <translation>Index PAR stredná čiara:</translation>
    </message>
    <message>
        <source>PARIndex left buccal occlusion:</source>
        <translation>Index PAR ľavá bukálna oklúzia:</translation>
    </message>
    <message>
        <source>PARIndex sum:</source>
        <translation>Index PAR súčet:</translation>
    </message>
    <message>
        <source>Model files (%1)</source>
        <translation>Súbory modelov (%1)</translation>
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
        <translation>Meno:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresa:</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Mesto:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Krajina:</translation>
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
        <translation>Komentár:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Dátum:</translation>
    </message>
    <message>
        <source>Scan date:</source>
        <translation>Dátum skenu:</translation>
    </message>
    <message>
        <source>Vertical (y) changes relative to the Frankfort Horizontal Plane</source>
        <translation>Vertikálne (y) zmeny voči frankfurtskej horizontále</translation>
    </message>
    <message>
        <source>(positive values towards coronal)</source>
        <translation>(kladné hodnoty smerom koronálne)</translation>
    </message>
    <message>
        <source>Sagittal (z) changes relative to the Frontal Plane</source>
        <translation>Sagitálne (z) zmeny voči frontálnej rovine</translation>
    </message>
    <message>
        <source>(positive values towards anterior)</source>
        <translation>(kladné hodnoty smerom dopredu)</translation>
    </message>
    <message>
        <source>Transverse (x) changes relative to the Mid-Sagittal Plane</source>
        <translation>Transverzálne (x) zmeny voči strednej sagitálnej rovine</translation>
    </message>
    <message>
        <source>(positive values towards left)</source>
        <translation>(kladné hodnoty doľava)</translation>
    </message>
    <message>
        <source>Vertical (y) distances relative to the Frankfort Horizontal Plane</source>
        <translation>Vertikálne (y) vzdialenosti voči frankfurtskej horizontále</translation>
    </message>
    <message>
        <source>Sagittal (z) distances relative to the Frontal Plane</source>
        <translation>Sagitálne (z) vzdialenosti voči frontálnej rovine</translation>
    </message>
    <message>
        <source>Transverse (x) distances relative to the Mid-Sagittal Plane</source>
        <translation>Transverzálne (x) vzdialenosti voči strednej sagitálnej rovine</translation>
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
        <translation>súbor neexistuje</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>je to priečinok, nie súbor</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>nie je to súbor</translation>
    </message>
    <message>
        <source>no permission to read the file</source>
        <translation>chýba oprávnenie na čítanie súboru</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>súbor je prázdny</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>priečinok neexistuje</translation>
    </message>
    <message>
        <source>a file stands where the folder should be</source>
        <translation>na mieste priečinka je súbor</translation>
    </message>
    <message>
        <source>the folder takes no new files (no permission or a read-only disk)</source>
        <translation>priečinok neprijíma nové súbory (chýba oprávnenie alebo disk len na čítanie)</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>súbor je len na čítanie</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>súbor nemožno zapísať</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation>súbor nemožno prečítať</translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation>Karty</translation>
    </message>
    <message>
        <source>The image folders are not set.</source>
        <translation>Priečinky obrázkov nie sú nastavené.</translation>
    </message>
    <message>
        <source>Creating the ISO file was cancelled.</source>
        <translation>Vytváranie súboru ISO bolo zrušené.</translation>
    </message>
    <message>
        <source>The program that writes ISO files (xorriso or genisoimage) is not installed.</source>
        <translation>Program zapisujúci súbory ISO (xorriso alebo genisoimage) nie je nainštalovaný.</translation>
    </message>
    <message>
        <source>The program that writes ISO files could not be started.</source>
        <translation>Program zapisujúci súbory ISO nemožno spustiť.</translation>
    </message>
    <message>
        <source>The program that writes ISO files did not finish in time.</source>
        <translation>Program zapisujúci súbory ISO neskončil včas.</translation>
    </message>
    <message>
        <source>The program that writes ISO files failed (exit code %1).</source>
        <translation>Program zapisujúci súbory ISO zlyhal (návratový kód %1).</translation>
    </message>
    <message>
        <source>The ISO file could not be written.</source>
        <translation>Súbor ISO nemožno zapísať.</translation>
    </message>
    <message>
        <source>Bolton entire index: not measured</source>
        <translation>Celkový Boltonov index: nezmerané</translation>
    </message>
    <message>
        <source>Bolton partial index: not measured</source>
        <translation>Čiastočný Boltonov index: nezmerané</translation>
    </message>
    <message>
        <source>Tonn: not measured</source>
        <translation>Tonn: nezmerané</translation>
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
        <translation>Oblúky</translation>
    </message>
    <message>
        <source>Articulator</source>
        <translation>Artikulátor</translation>
    </message>
    <message>
        <source>Begin position</source>
        <translation>Počiatočná poloha</translation>
    </message>
    <message>
        <source>Cefalometry</source>
        <translation>Kefalometria</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Kefalometria</translation>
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
        <translation>Meranie</translation>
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
        <translation>Chirurgia</translation>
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
        <translation>S%1: nezmerané</translation>
    </message>
    <message>
        <source>Lundstrom maxilla: not measured</source>
        <translation>Lundström horná čeľusť: nezmerané</translation>
    </message>
    <message>
        <source>Lundstrom maxilla %1, discrepancy: not measured</source>
        <translation>Lundström horná čeľusť %1, nepomer: nezmerané</translation>
    </message>
    <message>
        <source>Lundstrom mandible: not measured</source>
        <translation>Lundström dolná čeľusť: nezmerané</translation>
    </message>
    <message>
        <source>Lundstrom mandible %1, discrepancy: not measured</source>
        <translation>Lundström dolná čeľusť %1, nepomer: nezmerané</translation>
    </message>
    <message>
        <source>Korkhaus: not measured</source>
        <translation>Korkhaus: nezmerané</translation>
    </message>
    <message>
        <source>Korkhaus maxilla deviation: %1 mm, mandible deviation: not measured</source>
        <translation>Korkhaus odchýlka hornej čeľuste: %1 mm, odchýlka dolnej čeľuste: nezmerané</translation>
    </message>
    <message>
        <source>Korkhaus maxilla deviation: not measured, mandible deviation: %1 mm</source>
        <translation>Korkhaus odchýlka hornej čeľuste: nezmerané, odchýlka dolnej čeľuste: %1 mm</translation>
    </message>
    <message>
        <source>Korkhaus maxilla and mandible deviation: not measured</source>
        <translation>Korkhaus odchýlka hornej a dolnej čeľuste: nezmerané</translation>
    </message>
    <message>
        <source>Popovich: not measured</source>
        <translation>Popovich: nezmerané</translation>
    </message>
    <message>
        <source>Popovich maxilla expected: %1 mm, left side measured: %2 mm, left side deviation: %3 mm, right side not measured</source>
        <translation>Popovich horná čeľusť očakávané: %1 mm, ľavá strana namerané: %2 mm, odchýlka ľavej strany: %3 mm, pravá strana nezmerané</translation>
    </message>
    <message>
        <source>Popovich maxilla expected: %1 mm, left side not measured, right side measured: %2 mm, right side deviation: %3 mm</source>
        <translation>Popovich horná čeľusť očakávané: %1 mm, ľavá strana nezmerané, pravá strana namerané: %2 mm, odchýlka pravej strany: %3 mm</translation>
    </message>
    <message>
        <source>Popovich maxilla expected: %1 mm, left and right sides not measured</source>
        <translation>Popovich horná čeľusť očakávané: %1 mm, ľavá a pravá strana nezmerané</translation>
    </message>
    <message>
        <source>Popovich mandible expected: %1 mm, left side measured: %2 mm, left side deviation: %3 mm, right side not measured</source>
        <translation>Popovich dolná čeľusť očakávané: %1 mm, ľavá strana namerané: %2 mm, odchýlka ľavej strany: %3 mm, pravá strana nezmerané</translation>
    </message>
    <message>
        <source>Popovich mandible expected: %1 mm, left side not measured, right side measured: %2 mm, right side deviation: %3 mm</source>
        <translation>Popovich dolná čeľusť očakávané: %1 mm, ľavá strana nezmerané, pravá strana namerané: %2 mm, odchýlka pravej strany: %3 mm</translation>
    </message>
    <message>
        <source>Popovich mandible expected: %1 mm, left and right sides not measured</source>
        <translation>Popovich dolná čeľusť očakávané: %1 mm, ľavá a pravá strana nezmerané</translation>
    </message>
    <message>
        <source>Pont: not measured</source>
        <translation>Pont: nezmerané</translation>
    </message>
    <message>
        <source>Pont maxilla anterior width deviation: %1 mm, posterior width not measured</source>
        <translation>Pont odchýlka prednej šírky hornej čeľuste: %1 mm, zadná šírka nezmerané</translation>
    </message>
    <message>
        <source>Pont maxilla anterior width not measured, posterior width deviation: %1 mm</source>
        <translation>Pont predná šírka hornej čeľuste nezmerané, odchýlka zadnej šírky: %1 mm</translation>
    </message>
    <message>
        <source>Pont maxilla widths: not measured</source>
        <translation>Pont šírky hornej čeľuste: nezmerané</translation>
    </message>
    <message>
        <source>Pont mandible anterior width deviation: %1 mm, posterior width not measured</source>
        <translation>Pont odchýlka prednej šírky dolnej čeľuste: %1 mm, zadná šírka nezmerané</translation>
    </message>
    <message>
        <source>Pont mandible anterior width not measured, posterior width deviation: %1 mm</source>
        <translation>Pont predná šírka dolnej čeľuste nezmerané, odchýlka zadnej šírky: %1 mm</translation>
    </message>
    <message>
        <source>Pont mandible widths: not measured</source>
        <translation>Pont šírky dolnej čeľuste: nezmerané</translation>
    </message>
    <message>
        <source>Anterio ratio: not measured</source>
        <translation>Predný pomer: nezmerané</translation>
    </message>
    <message>
        <source>PARIndex: not measured</source>
        <translation>Index PAR: nezmerané</translation>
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
        <translation>súbor je príliš krátky</translation>
    </message>
    <message>
        <source>file shorter than its facet count</source>
        <translation>súbor je kratší, než vyžaduje počet jeho stien</translation>
    </message>
    <message>
        <source>text outside a solid</source>
        <translation>text mimo bloku &quot;solid&quot;</translation>
    </message>
    <message>
        <source>facet expected</source>
        <translation>očakávalo sa &quot;facet&quot;</translation>
    </message>
    <message>
        <source>bad facet normal</source>
        <translation>chybná normála steny</translation>
    </message>
    <message>
        <source>outer loop expected</source>
        <translation>očakávalo sa &quot;outer loop&quot;</translation>
    </message>
    <message>
        <source>bad vertex</source>
        <translation>chybný vrchol</translation>
    </message>
    <message>
        <source>facet end expected</source>
        <translation>očakával sa koniec steny</translation>
    </message>
    <message>
        <source>no solid</source>
        <translation>žiadny blok &quot;solid&quot;</translation>
    </message>
</context>
<context>
    <name>Moveable</name>
    <message>
        <source>degrees</source>
        <translation>stupňov</translation>
    </message>
    <message>
        <source>Rotation around long-axis: </source>
        <translation>Rotácia okolo dlhej osi: </translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Posun</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotácia</translation>
    </message>
</context>
<context>
    <name>NamedMatricesManager</name>
    <message>
        <source>Initial position</source>
        <translation>Počiatočná poloha</translation>
    </message>
    <message>
        <source>Manual setup</source>
        <translation>Ručný setup</translation>
    </message>
</context>
<context>
    <name>NotesTabWidget</name>
    <message>
        <source>Change color</source>
        <translation>Zmeniť farbu</translation>
    </message>
    <message>
        <source>Change note</source>
        <translation>Zmeniť poznámku</translation>
    </message>
    <message>
        <source>Add note</source>
        <translation>Pridať poznámku</translation>
    </message>
    <message>
        <source>Add note region</source>
        <translation>Pridať oblasť poznámky</translation>
    </message>
    <message>
        <source>Clear note region</source>
        <translation>Vymazať oblasť poznámky</translation>
    </message>
    <message>
        <source>Remove note</source>
        <translation>Odstrániť poznámku</translation>
    </message>
    <message>
        <source>Add attachement</source>
        <translation>Pridať prílohu</translation>
    </message>
    <message>
        <source>Remove attachement</source>
        <translation>Odstrániť prílohu</translation>
    </message>
    <message>
        <source>Print selected note</source>
        <translation>Tlačiť vybranú poznámku</translation>
    </message>
    <message>
        <source>Print all notes</source>
        <translation>Tlačiť všetky poznámky</translation>
    </message>
    <message>
        <source>Save selected note</source>
        <translation>Uložiť vybranú poznámku</translation>
    </message>
    <message>
        <source>Save all notes</source>
        <translation>Uložiť všetky poznámky</translation>
    </message>
</context>
<context>
    <name>Objects3DTabActionsGenerator</name>
    <message>
        <source>Change object name</source>
        <translation>Zmeniť názov objektu</translation>
    </message>
    <message>
        <source>Change object color</source>
        <translation>Zmeniť farbu objektu</translation>
    </message>
    <message>
        <source>Remove object</source>
        <translation>Odstrániť objekt</translation>
    </message>
    <message>
        <source>Duplicate object</source>
        <translation>Duplikovať objekt</translation>
    </message>
    <message>
        <source>Reverse object</source>
        <translation>Obrátiť objekt</translation>
    </message>
    <message>
        <source>Change group name</source>
        <translation>Zmeniť názov skupiny</translation>
    </message>
    <message>
        <source>Change group color</source>
        <translation>Zmeniť farbu skupiny</translation>
    </message>
    <message>
        <source>Remove group (ungroup objects)</source>
        <translation>Odstrániť skupinu (zrušiť zoskupenie)</translation>
    </message>
    <message>
        <source>Duplicate group</source>
        <translation>Duplikovať skupinu</translation>
    </message>
    <message>
        <source>Reverse group</source>
        <translation>Obrátiť skupinu</translation>
    </message>
    <message>
        <source>Export object</source>
        <translation>Exportovať objekt</translation>
    </message>
    <message>
        <source>Upload object</source>
        <translation>Nahrať objekt</translation>
    </message>
    <message>
        <source>Upload object with scan bodies</source>
        <translation>Nahrať objekt so skenovacími telami</translation>
    </message>
    <message>
        <source>Add inserts to object</source>
        <translation>Pridať vložky k objektu</translation>
    </message>
    <message>
        <source>Add abutments to object</source>
        <translation>Pridať abutmenty k objektu</translation>
    </message>
    <message>
        <source>Cut holes by implants</source>
        <translation>Vyrezať otvory implantátmi</translation>
    </message>
    <message>
        <source>Cut holes by inserts</source>
        <translation>Vyrezať otvory vložkami</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Zobraziť všetko</translation>
    </message>
    <message>
        <source>Hide all</source>
        <translation>Skryť všetko</translation>
    </message>
    <message>
        <source>Create nerve</source>
        <translation>Vytvoriť nerv</translation>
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
        <translation>Súbor bol zapísaný do:
%1
Tu ho nemožno otvoriť.</translation>
    </message>
    <message>
        <source>The file was written to:
%1
No program on this computer opens files of this type (%2).</source>
        <translation>Súbor bol zapísaný do:
%1
Žiadny program v tomto počítači neotvára súbory tohto typu (%2).</translation>
    </message>
    <message>
        <source>The file was written to:
%1
in the folder:
%2</source>
        <translation>Súbor bol zapísaný do:
%1
v priečinku:
%2</translation>
    </message>
</context>
<context>
    <name>PictureInfoDialog</name>
    <message>
        <source>Left_Profile</source>
        <translation>Profil_vľavo</translation>
    </message>
    <message>
        <source>Left_Semi_Profile</source>
        <translation>Poloprofil_vľavo</translation>
    </message>
    <message>
        <source>Anfas</source>
        <translation>En_face</translation>
    </message>
    <message>
        <source>Smile</source>
        <translation>Úsmev</translation>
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
        <translation>Kefalometria</translation>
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
        <translation>Horná čeľusť</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Dolná čeľusť</translation>
    </message>
    <message>
        <source>Occlusion</source>
        <translation>Oklúzia</translation>
    </message>
    <message>
        <source>Right_In_Mounth</source>
        <translation>Intraorálne_vpravo</translation>
    </message>
    <message>
        <source>Left_In_Mounth</source>
        <translation>Intraorálne_vľavo</translation>
    </message>
</context>
<context>
    <name>PicturesItemDelegate</name>
    <message>
        <source> [no date]</source>
        <translation> [bez dátumu]</translation>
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
        <translation>Nastaviť_v_nastaveniach</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Čiara</translation>
    </message>
    <message>
        <source>version</source>
        <translation>verzia</translation>
    </message>
    <message>
        <source>Put off brackets</source>
        <translation>Zložiť zámky</translation>
    </message>
    <message>
        <source>Save brackets position to XML</source>
        <translation>Uložiť polohu zámkov do XML</translation>
    </message>
    <message>
        <source>Load brackets position from XML</source>
        <translation>Načítať polohu zámkov z XML</translation>
    </message>
    <message>
        <source>0. Undefined</source>
        <translation>0. Nedefinované</translation>
    </message>
    <message>
        <source>1. Contact</source>
        <translation>1. Kontakt</translation>
    </message>
    <message>
        <source>2. Appointed - consultation</source>
        <translation>2. Objednaný - konzultácia</translation>
    </message>
    <message>
        <source>3. Dental treatment</source>
        <translation>3. Stomatologické ošetrenie</translation>
    </message>
    <message>
        <source>4. Appointment diagnosis</source>
        <translation>4. Objednaný - diagnostika</translation>
    </message>
    <message>
        <source>5. Rejected</source>
        <translation>5. Odmietnutý</translation>
    </message>
    <message>
        <source>6. Qualified</source>
        <translation>6. Indikovaný</translation>
    </message>
    <message>
        <source>7. Appointment - plan</source>
        <translation>7. Objednaný - plán</translation>
    </message>
    <message>
        <source>8. Resignation</source>
        <translation>8. Odstúpenie</translation>
    </message>
    <message>
        <source>9. Signing a contract</source>
        <translation>9. Podpis zmluvy</translation>
    </message>
    <message>
        <source>10. First payment</source>
        <translation>10. Prvá platba</translation>
    </message>
    <message>
        <source>11. Int the course of treatment</source>
        <translation>11. V priebehu liečby</translation>
    </message>
    <message>
        <source>12. Retention</source>
        <translation>12. Retencia</translation>
    </message>
    <message>
        <source>13. Archival</source>
        <translation>13. Archívny</translation>
    </message>
    <message>
        <source>14. Test</source>
        <translation>14. Test</translation>
    </message>
    <message>
        <source>Safety zone is set bellow secure value (%1 mm). We do not recommend to use it. Are you still want to continue?</source>
        <translation>Bezpečnostná zóna je nastavená pod bezpečnou hodnotou (%1 mm). Neodporúčame ju používať. Chcete napriek tomu pokračovať?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornenie</translation>
    </message>
    <message>
        <source>Don&apos;t show again.</source>
        <translation>Už nezobrazovať.</translation>
    </message>
    <message>
        <source>Tooth:</source>
        <translation>Zub:</translation>
    </message>
    <message>
        <source>Finding the best occlusion...</source>
        <translation>Hľadanie najlepšej oklúzie...</translation>
    </message>
    <message>
        <source>Creating brackets set...</source>
        <translation>Vytváranie sady zámkov...</translation>
    </message>
    <message>
        <source>Generating XML...</source>
        <translation>Vytváranie XML...</translation>
    </message>
    <message>
        <source>Generating medical card...</source>
        <translation>Vytváranie zdravotnej karty...</translation>
    </message>
    <message>
        <source>Exporting model...</source>
        <translation>Export modelu...</translation>
    </message>
    <message>
        <source>Occlusion measurement</source>
        <translation>Meranie oklúzie</translation>
    </message>
    <message>
        <source>Right mouse click to pick right condyle point</source>
        <translation>Kliknutím pravým tlačidlom vyberte bod pravého kondylu</translation>
    </message>
    <message>
        <source>Right mouse click to pick left condyle point</source>
        <translation>Kliknutím pravým tlačidlom vyberte bod ľavého kondylu</translation>
    </message>
    <message>
        <source>Right mouse click to pick contour point</source>
        <translation>Kliknutím pravým tlačidlom vyberte bod obrysu</translation>
    </message>
    <message>
        <source>Right mouse click on contour point to add new point</source>
        <translation>Kliknutím pravým tlačidlom na bod obrysu pridáte nový bod</translation>
    </message>
    <message>
        <source>Right mouse click on contour point to remove this point</source>
        <translation>Kliknutím pravým tlačidlom na bod obrysu ho odstránite</translation>
    </message>
    <message>
        <source>Right mouse click to pick global coordinate system point</source>
        <translation>Kliknutím pravým tlačidlom vyberte bod globálneho súradnicového systému</translation>
    </message>
    <message>
        <source>Right mouse click to pick plane point</source>
        <translation>Kliknutím pravým tlačidlom vyberte bod roviny</translation>
    </message>
    <message>
        <source>Right mouse click to pick point for surgery</source>
        <translation>Kliknutím pravým tlačidlom vyberte bod pre chirurgiu</translation>
    </message>
    <message>
        <source>Right mouse click to pick drill guide points</source>
        <translation>Kliknutím pravým tlačidlom vyberte body vŕtacej šablóny</translation>
    </message>
    <message>
        <source>Right mouse click to pick guide point</source>
        <translation>Kliknutím pravým tlačidlom vyberte bod vodítka</translation>
    </message>
    <message>
        <source>Right mouse click to pick macro measurement point</source>
        <translation>Kliknutím pravým tlačidlom vyberte bod makromerania</translation>
    </message>
    <message>
        <source>Right mouse click to add note region</source>
        <translation>Kliknutím pravým tlačidlom pridáte oblasť poznámky</translation>
    </message>
    <message>
        <source>Right mouse click to pick measurement point</source>
        <translation>Kliknutím pravým tlačidlom vyberte bod merania</translation>
    </message>
    <message>
        <source>Right mouse click to pick object to split</source>
        <translation>Kliknutím pravým tlačidlom vyberte objekt na rozdelenie</translation>
    </message>
    <message>
        <source>Right mouse click to pick symetry point</source>
        <translation>Kliknutím pravým tlačidlom vyberte bod symetrie</translation>
    </message>
    <message>
        <source>You can&apos;t pick more than one point on the same side of the &apos;y&apos; axis at the same time</source>
        <translation>Nemožno naraz vybrať viac ako jeden bod na tej istej strane osi &apos;y&apos;</translation>
    </message>
    <message>
        <source>Anterio</source>
        <translation>Predný pomer</translation>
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
        <translation>Symetria</translation>
    </message>
    <message>
        <source>Teeth heights</source>
        <translation>Výšky zubov</translation>
    </message>
    <message>
        <source>Tonn</source>
        <translation>Tonn</translation>
    </message>
    <message>
        <source>Comparison study</source>
        <translation>Porovnávacia štúdia</translation>
    </message>
    <message>
        <source>Superimposition</source>
        <translation>Superpozícia</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Modrá</translation>
    </message>
    <message>
        <source>Coral</source>
        <translation>Koralová</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Azúrová</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Sivý</translation>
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
        <translation>Gaštanová</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Námornícka modrá</translation>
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
        <translation>Orchideová</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Ružová</translation>
    </message>
    <message>
        <source>Plum</source>
        <translation>Slivková</translation>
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
        <translation>Strieborná</translation>
    </message>
    <message>
        <source>Tomato</source>
        <translation>Paradajková</translation>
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
        <translation>Žltá</translation>
    </message>
    <message>
        <source>Software initialization. Please wait...</source>
        <translation>Inicializácia programu. Čakajte, prosím...</translation>
    </message>
    <message>
        <source>Application is already running!</source>
        <translation>Aplikácia už beží!</translation>
    </message>
    <message>
        <source>Last opened %1</source>
        <translation>Naposledy otvorené %1</translation>
    </message>
    <message>
        <source>Selected: %1</source>
        <translation>Vybrané: %1</translation>
    </message>
    <message>
        <source>You have picked %1 point(s)</source>
        <translation>Vybrané body: %1</translation>
    </message>
    <message>
        <source>Right mouse click on the model to pick point for superimposition</source>
        <translation>Kliknutím pravým tlačidlom na model vyberte bod pre superpozíciu</translation>
    </message>
    <message>
        <source>Right mouse click to pick cephalometry point %1 [ %2 ]</source>
        <translation>Kliknutím pravým tlačidlom vyberte kefalometrický bod %1 [ %2 ]</translation>
    </message>
    <message>
        <source>Collision detected</source>
        <translation>Zistená kolízia</translation>
    </message>
    <message>
        <source>Rotation %4: %1, %5: %2, %6: %3</source>
        <translation>Rotácia %4: %1, %5: %2, %6: %3</translation>
    </message>
    <message>
        <source>Panning %4: %1, %5: %2, %6: %3</source>
        <translation>Posun %4: %1, %5: %2, %6: %3</translation>
    </message>
    <message>
        <source>Select point for cut</source>
        <translation>Vyberte bod rezu</translation>
    </message>
    <message>
        <source>Input calculation name:</source>
        <translation>Zadajte názov výpočtu:</translation>
    </message>
    <message>
        <source>Calculation type:</source>
        <translation>Typ výpočtu:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Vytvoriť</translation>
    </message>
    <message>
        <source>Creating motion set...</source>
        <translation>Vytváranie sady pohybov...</translation>
    </message>
    <message>
        <source>Calculating setup steps...</source>
        <translation>Výpočet fáz setupu...</translation>
    </message>
    <message>
        <source>Analysing model...</source>
        <translation>Analýza modelu...</translation>
    </message>
    <message>
        <source>Calculating occlusion...</source>
        <translation>Výpočet oklúzie...</translation>
    </message>
    <message>
        <source>Calculating collisions...</source>
        <translation>Výpočet kolízií...</translation>
    </message>
    <message>
        <source>Right Condyle</source>
        <translation>Pravý kondyl</translation>
    </message>
    <message>
        <source>Left Condyle</source>
        <translation>Ľavý kondyl</translation>
    </message>
    <message>
        <source>Incisal Point</source>
        <translation>Incizálny bod</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Uhol</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Vzadu</translation>
    </message>
    <message>
        <source>Couple replacement</source>
        <translation>Náhrada dvojicou síl</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Vpredu</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>Horizontálna rovina</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientácia</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Overbite</translation>
    </message>
    <message>
        <source>Pick first arch center on incisors</source>
        <translation>Vyberte prvý stred oblúka na rezákoch</translation>
    </message>
    <message>
        <source>Pick second arch center on incisors</source>
        <translation>Vyberte druhý stred oblúka na rezákoch</translation>
    </message>
    <message>
        <source>Plane to plane</source>
        <translation>Rovina k rovine</translation>
    </message>
    <message>
        <source>Point to plane</source>
        <translation>Bod k rovine</translation>
    </message>
    <message>
        <source>Reference point</source>
        <translation>Referenčný bod</translation>
    </message>
    <message>
        <source>Sagittal plane</source>
        <translation>Sagitálna rovina</translation>
    </message>
    <message>
        <source>Substraction</source>
        <translation>Rozdiel</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Súčet</translation>
    </message>
    <message>
        <source>Virtual articulator protrusion: %1</source>
        <translation>Protrúzia virtuálneho artikulátora: %1</translation>
    </message>
    <message>
        <source>Virtual articulator rotation around condyles: %1</source>
        <translation>Rotácia virtuálneho artikulátora okolo kondylov: %1</translation>
    </message>
    <message>
        <source>Virtual articulator rotation around left condyle: %1</source>
        <translation>Rotácia virtuálneho artikulátora okolo ľavého kondylu: %1</translation>
    </message>
    <message>
        <source>Virtual articulator rotation around right condyle: %1</source>
        <translation>Rotácia virtuálneho artikulátora okolo pravého kondylu: %1</translation>
    </message>
    <message>
        <source>Pick first side arch point</source>
        <translation>Vyberte prvý bočný bod oblúka</translation>
    </message>
    <message>
        <source>Pick second side arch point</source>
        <translation>Vyberte druhý bočný bod oblúka</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Send model to server!</source>
        <translation>Odošlite model na server!</translation>
    </message>
    <message>
        <source>Unaccept upper brakcets</source>
        <translation>Zrušiť prijatie horných zámkov</translation>
    </message>
    <message>
        <source>Accept upper brakcets</source>
        <translation>Prijať horné zámky</translation>
    </message>
    <message>
        <source>Unaccept lower brakcets</source>
        <translation>Zrušiť prijatie dolných zámkov</translation>
    </message>
    <message>
        <source>Accept lower brakcets</source>
        <translation>Prijať dolné zámky</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Generating implant failed!</source>
        <translation>Vytvorenie implantátu zlyhalo!</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>Dodávateľ</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Názov</translation>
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
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Articulator</source>
        <translation>Artikulátor</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientácia</translation>
    </message>
    <message>
        <source>Wafer</source>
        <translation>Chirurgická dlaha</translation>
    </message>
    <message>
        <source>Drill guide</source>
        <translation>Vŕtacia šablóna</translation>
    </message>
    <message>
        <source>Surgery</source>
        <translation>Chirurgia</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Merania</translation>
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
        <translation>Kefalometria</translation>
    </message>
    <message>
        <source>Missing tooth or tooth does not have all the measurements cause the algorithm will NOT work</source>
        <translation>Chýba zub alebo zub nemá všetky merania, preto algoritmus NEBUDE fungovať</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Medziľahlá</translation>
    </message>
    <message>
        <source>Temporary layout</source>
        <translation>Dočasné usporiadanie</translation>
    </message>
    <message>
        <source> weeks</source>
        <translation> týždňov</translation>
    </message>
    <message>
        <source>Close application</source>
        <translation>Zavrieť aplikáciu</translation>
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
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Uložiť všetko</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otvoriť</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Áno</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Áno pre &amp;všetky</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nie</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;ie pre všetky</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Prerušiť</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Skúsiť znova</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorovať</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavrieť</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Zahodiť</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomocník</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použiť</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Obnoviť</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Obnoviť predvolené</translation>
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
        <translation>skrátený alebo poškodený v bloku 0x%1</translation>
    </message>
    <message>
        <source>not a study file, nor a laboratory model file that could be read</source>
        <translation>nie je to súbor štúdie ani súbor laboratórneho modelu, ktorý možno prečítať</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation>súbor nemožno prečítať</translation>
    </message>
    <message>
        <source>not a study file</source>
        <translation>nie je to súbor štúdie</translation>
    </message>
    <message>
        <source>written by a newer version of the program</source>
        <translation>zapísaný novšou verziou programu</translation>
    </message>
    <message>
        <source>a bracket&apos;s slot point is not a position on a model</source>
        <translation>bod drážky zámku nie je polohou na modeli</translation>
    </message>
    <message>
        <source>Generated</source>
        <translation>Vygenerované</translation>
    </message>
    <message>
        <source>Generated cephalometry picture</source>
        <translation>Vygenerovaný cefalometrický snímok</translation>
    </message>
</context>
<context>
    <name>SuperimpositionViewWidget</name>
    <message>
        <source>Show volume left section</source>
        <translation>Zobraziť ľavý rez objemu</translation>
    </message>
    <message>
        <source>Show volume front section</source>
        <translation>Zobraziť predný rez objemu</translation>
    </message>
    <message>
        <source>Show volume right section</source>
        <translation>Zobraziť pravý rez objemu</translation>
    </message>
    <message>
        <source>Superimpose</source>
        <translation>Superponovať</translation>
    </message>
    <message>
        <source>Clear points</source>
        <translation>Vymazať body</translation>
    </message>
    <message>
        <source>Clear last point on upper view</source>
        <translation>Vymazať posledný bod v hornom pohľade</translation>
    </message>
    <message>
        <source>Clear last point on lower view</source>
        <translation>Vymazať posledný bod v dolnom pohľade</translation>
    </message>
    <message>
        <source>Superimpose each part separately</source>
        <translation>Superponovať každú časť zvlášť</translation>
    </message>
    <message>
        <source>Common transformation</source>
        <translation>Spoločná transformácia</translation>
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
        <translation>Štandardný</translation>
    </message>
    <message>
        <source>StandardToolbar</source>
        <translation>StandardToolbar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Upraviť</translation>
    </message>
    <message>
        <source>EditToolbar</source>
        <translation>EditToolbar</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Pohľady</translation>
    </message>
    <message>
        <source>ViewToolbar</source>
        <translation>ViewToolbar</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>Operácie</translation>
    </message>
    <message>
        <source>OperationsToolbar</source>
        <translation>OperationsToolbar</translation>
    </message>
    <message>
        <source>View operations</source>
        <translation>Operácie pohľadu</translation>
    </message>
    <message>
        <source>ViewOperationsToolbar</source>
        <translation>ViewOperationsToolbar</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Viditeľnosť</translation>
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
        <translation>Lekársky pohovor</translation>
    </message>
    <message>
        <source>Roth metal brackets</source>
        <translation>Kovové zámky Roth</translation>
    </message>
    <message>
        <source>Roth self-ligating brackets</source>
        <translation>Samoligujúce zámky Roth</translation>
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
        <translation>verzia</translation>
    </message>
    <message>
        <source>Colors adjustments</source>
        <translation>Úpravy farieb</translation>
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
        <translation>„%1“ nie je v tejto verzii k dispozícii</translation>
    </message>
    <message>
        <source>Superimpose models</source>
        <translation>Superponovať modely</translation>
    </message>
    <message>
        <source>Cancel the current superimposition before superimposing models again.</source>
        <translation>Pred novou superpozíciou modelov zrušte aktuálnu superpozíciu.</translation>
    </message>
    <message>
        <source>Loading error</source>
        <translation>Chyba načítania</translation>
    </message>
    <message>
        <source>Error during memory allocation</source>
        <translation>Chyba pri prideľovaní pamäte</translation>
    </message>
    <message>
        <source>study.iso</source>
        <translation>studia.iso</translation>
    </message>
    <message>
        <source>Pick CD container directory</source>
        <translation>Vyberte priečinok kontajnera CD</translation>
    </message>
    <message>
        <source>ISO files (*.iso)</source>
        <translation>Súbory ISO (*.iso)</translation>
    </message>
    <message>
        <source>Saving study</source>
        <translation>Ukladanie štúdie</translation>
    </message>
    <message>
        <source>Saving error</source>
        <translation>Chyba ukladania</translation>
    </message>
    <message>
        <source>Error during saving study file</source>
        <translation>Chyba pri ukladaní súboru štúdie</translation>
    </message>
    <message>
        <source>Memory error</source>
        <translation>Chyba pamäte</translation>
    </message>
    <message>
        <source>Creating ISO file</source>
        <translation>Vytváranie súboru ISO</translation>
    </message>
    <message>
        <source>ISO file error</source>
        <translation>Chyba súboru ISO</translation>
    </message>
    <message>
        <source>Final position</source>
        <translation>Konečná poloha</translation>
    </message>
    <message>
        <source>Begin position</source>
        <translation>Počiatočná poloha</translation>
    </message>
    <message>
        <source>Loading model file</source>
        <translation>Načítavanie súboru modelu</translation>
    </message>
    <message>
        <source> : </source>
        <translation> : </translation>
    </message>
    <message>
        <source>Producer</source>
        <translation>Výrobca</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Čiara</translation>
    </message>
    <message>
        <source>Implant</source>
        <translation>Implantát</translation>
    </message>
    <message>
        <source>Implant diameter</source>
        <translation>Priemer implantátu</translation>
    </message>
    <message>
        <source>Implant height</source>
        <translation>Výška implantátu</translation>
    </message>
    <message>
        <source>Tool diameter</source>
        <translation>Priemer nástroja</translation>
    </message>
    <message>
        <source>Height to stopper</source>
        <translation>Výška po doraz</translation>
    </message>
    <message>
        <source>Drill guide report</source>
        <translation>Správa vŕtacej šablóny</translation>
    </message>
    <message>
        <source>This document is derived from a patient case created in the %1 software and based on information entered by a user of said software. The user of the %1 software is solely responsible for the patient case, and the correctness, completeness and adequacy of all information entered. This document does not constitute advice by the %1 and/or by its affiliates and partners in any specific or general case and does not replace the diagnosis of an appropriately qualified dental specialist. %1 and its affiliates &amp; partners therefore explicitly exclude any liability for direct, consequential, incidental, indirect, punitive or other damages, resulting from or in connection with this document, or any errors or incompleteness in the information entered into the %1 software.</source>
        <translation>Tento dokument pochádza z prípadu pacienta vytvoreného v programe %1 a vychádza z informácií zadaných používateľom tohto programu. Používateľ programu %1 nesie výhradnú zodpovednosť za prípad pacienta a za správnosť, úplnosť a primeranosť všetkých zadaných informácií. Tento dokument nepredstavuje radu spoločnosti %1 ani jej pridružených spoločností a partnerov v žiadnom konkrétnom ani všeobecnom prípade a nenahrádza diagnózu riadne kvalifikovaného zubného špecialistu. %1 a jej pridružené spoločnosti a partneri preto výslovne vylučujú akúkoľvek zodpovednosť za priame, následné, náhodné, nepriame, represívne či iné škody vyplývajúce z tohto dokumentu alebo s ním súvisiace, ako aj za akékoľvek chyby či neúplnosť informácií zadaných do programu %1.</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>Meno klienta</translation>
    </message>
    <message>
        <source>Creation date</source>
        <translation>Dátum vytvorenia</translation>
    </message>
    <message>
        <source>Client reference</source>
        <translation>Referencia klienta</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Strana</translation>
    </message>
    <message>
        <source>creators of</source>
        <translation>tvorcovia</translation>
    </message>
    <message>
        <source>DRILLING PROTOCOL</source>
        <translation>PROTOKOL VŔTANIA</translation>
    </message>
    <message>
        <source>General overview of case</source>
        <translation>Celkový prehľad prípadu</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportovať</translation>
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
        <translation>Chyba pri exporte modelu</translation>
    </message>
    <message>
        <source>Save XML as</source>
        <translation>Uložiť XML ako</translation>
    </message>
    <message>
        <source>XML files (*.xml)</source>
        <translation>Súbory XML (*.xml)</translation>
    </message>
    <message>
        <source>Error during saving XML file</source>
        <translation>Chyba pri ukladaní súboru XML</translation>
    </message>
    <message>
        <source>Error during exporting objects</source>
        <translation>Chyba pri exporte objektov</translation>
    </message>
    <message>
        <source>Export picture</source>
        <translation>Exportovať obrázok</translation>
    </message>
    <message>
        <source>Cephalometry file (*.xml)</source>
        <translation>Súbor kefalometrie (*.xml)</translation>
    </message>
    <message>
        <source>Error during exporting cephalometry</source>
        <translation>Chyba pri exporte kefalometrie</translation>
    </message>
    <message>
        <source>Remove?</source>
        <translation>Odstrániť?</translation>
    </message>
    <message>
        <source>Do you want remove this cephalometry? This action can not be undone!</source>
        <translation>Chcete odstrániť túto kefalometriu? Túto akciu nemožno vrátiť!</translation>
    </message>
    <message>
        <source>Remove error</source>
        <translation>Chyba odstránenia</translation>
    </message>
    <message>
        <source>Error during removing cephalometry</source>
        <translation>Chyba pri odstraňovaní kefalometrie</translation>
    </message>
    <message>
        <source>the folder does not let the file go (no permission)</source>
        <translation>priečinok nedovoľuje súbor odobrať (chýba oprávnenie)</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>súbor neexistuje</translation>
    </message>
    <message>
        <source>Export attachements</source>
        <translation>Exportovať attachmenty</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomocník</translation>
    </message>
    <message>
        <source>Import DICOM files</source>
        <translation>Importovať súbory DICOM</translation>
    </message>
    <message>
        <source>Import XRay file</source>
        <translation>Importovať RTG súbor</translation>
    </message>
    <message>
        <source>DICOM Files (*)</source>
        <translation>Súbory DICOM (*)</translation>
    </message>
    <message>
        <source>it holds no DICOM data set</source>
        <translation>neobsahuje žiadnu dátovú sadu DICOM</translation>
    </message>
    <message>
        <source>Selected file is not valid DICOM file</source>
        <translation>Vybraný súbor nie je platný súbor DICOM</translation>
    </message>
    <message>
        <source>Patient: %1 %2
</source>
        <translation>Pacient: %1 %2
</translation>
    </message>
    <message>
        <source>Do you want to import all files from directory ?</source>
        <translation>Chcete importovať všetky súbory z priečinka?</translation>
    </message>
    <message>
        <source>Found %1 DICOM files</source>
        <translation>Nájdené súbory DICOM: %1</translation>
    </message>
    <message>
        <source>Loading DICOMs</source>
        <translation>Načítavanie DICOM</translation>
    </message>
    <message>
        <source>Error during loading DICOM file(s)</source>
        <translation>Chyba pri načítavaní súborov DICOM</translation>
    </message>
    <message>
        <source>Loading warning</source>
        <translation>Upozornenie pri načítavaní</translation>
    </message>
    <message>
        <source>Image files (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</source>
        <translation>Súbory obrázkov (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</translation>
    </message>
    <message>
        <source>Can not open selected image file</source>
        <translation>Vybraný súbor obrázka nemožno otvoriť</translation>
    </message>
    <message>
        <source>Pick cefalometry file</source>
        <translation>Vyberte súbor kefalometrie</translation>
    </message>
    <message>
        <source>Cefalometry files (*.xml)</source>
        <translation>Súbory kefalometrie (*.xml)</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Kefalometria</translation>
    </message>
    <message>
        <source>Cephalometry with that name already exist. Do you want to continue?</source>
        <translation>Kefalometria s týmto názvom už existuje. Chcete pokračovať?</translation>
    </message>
    <message>
        <source>Import error</source>
        <translation>Chyba importu</translation>
    </message>
    <message>
        <source>Error during importing cephalometry</source>
        <translation>Chyba pri importe kefalometrie</translation>
    </message>
    <message>
        <source>Mail to the laboratory</source>
        <translation>E-mail do laboratória</translation>
    </message>
    <message>
        <source>The mail to the laboratory was not sent: the mail account is not set up.</source>
        <translation>E-mail do laboratória nebol odoslaný: poštový účet nie je nastavený.</translation>
    </message>
    <message>
        <source>The mail to the laboratory was not sent: %1</source>
        <translation>E-mail do laboratória nebol odoslaný: %1</translation>
    </message>
    <message>
        <source>Mesio-distal teeth widths:</source>
        <translation>Meziodistálne šírky zubov:</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Zub %1</translation>
    </message>
    <message>
        <source>Mesio-distal teeth heights:</source>
        <translation>Meziodistálne výšky zubov:</translation>
    </message>
    <message>
        <source>Model measurements</source>
        <translation>Merania modelu</translation>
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
        <translation>Segmentácia zubov</translation>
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
        <translation>Oblúky</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Merania</translation>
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
        <translation>Chirurgia</translation>
    </message>
    <message>
        <source>Wafer</source>
        <translation>Chirurgická dlaha</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Súbor</translation>
    </message>
    <message>
        <source>Print model 1:1</source>
        <translation>Tlačiť model 1:1</translation>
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
        <translation>&amp;Zobraziť</translation>
    </message>
    <message>
        <source>Current view</source>
        <translation>Aktuálny pohľad</translation>
    </message>
    <message>
        <source>&amp;Planes</source>
        <translation>Ro&amp;viny</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Rez</translation>
    </message>
    <message>
        <source>Mea&amp;surements</source>
        <translation>&amp;Merania</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Nástroje</translation>
    </message>
    <message>
        <source>&amp;Skin</source>
        <translation>Vz&amp;hľad</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Okno</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>Panely nástrojov</translation>
    </message>
    <message>
        <source>&amp;Manage models</source>
        <translation>Spr&amp;avovať modely</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;cník</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Upraviť</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Pohľady</translation>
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
        <translation>Meranie</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Setup</translation>
    </message>
    <message>
        <source>Cefalometry</source>
        <translation>Kefalometria</translation>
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
        <translation>Otvoriť súbor modelu</translation>
    </message>
    <message>
        <source>Model files (*.stl; *.ply)</source>
        <translation>Súbory modelov (*.stl; *.ply)</translation>
    </message>
    <message>
        <source>Object replace</source>
        <translation>Nahradenie objektu</translation>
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
        <translation>Import zlyhal</translation>
    </message>
    <message>
        <source>Model files (*.stl)</source>
        <translation>Súbory modelov (*.stl)</translation>
    </message>
    <message>
        <source>No objects found</source>
        <translation>Nenašli sa žiadne objekty</translation>
    </message>
    <message>
        <source>Attachment import</source>
        <translation>Import attachmentu</translation>
    </message>
    <message>
        <source>Select parent tooth</source>
        <translation>Vyberte nadradený zub</translation>
    </message>
    <message>
        <source>Merging upper teeth</source>
        <translation>Zlučovanie horných zubov</translation>
    </message>
    <message>
        <source>Merging lower teeth</source>
        <translation>Zlučovanie dolných zubov</translation>
    </message>
    <message>
        <source>Model files (*.qvr)</source>
        <translation>Súbory modelov (*.qvr)</translation>
    </message>
    <message>
        <source>Error during loading model file</source>
        <translation>Chyba pri načítavaní súboru modelu</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Chyba!</translation>
    </message>
    <message>
        <source>You can not add more models to this case</source>
        <translation>Do tohto prípadu nemožno pridať ďalšie modely</translation>
    </message>
    <message>
        <source>Load model file</source>
        <translation>Načítať súbor modelu</translation>
    </message>
    <message>
        <source>Model files (*.vexa;*.qvr)</source>
        <translation>Súbory modelov (*.vexa;*.qvr)</translation>
    </message>
    <message>
        <source>Loading study file</source>
        <translation>Načítavanie súboru štúdie</translation>
    </message>
    <message>
        <source>Error during loading study file</source>
        <translation>Chyba pri načítavaní súboru štúdie</translation>
    </message>
    <message>
        <source>Open articulator file</source>
        <translation>Otvoriť súbor artikulátora</translation>
    </message>
    <message>
        <source>Articulator files (*.txt)</source>
        <translation>Súbory artikulátora (*.txt)</translation>
    </message>
    <message>
        <source>Loading articulator file</source>
        <translation>Načítavanie súboru artikulátora</translation>
    </message>
    <message>
        <source>Error during loading articulator file</source>
        <translation>Chyba pri načítavaní súboru artikulátora</translation>
    </message>
    <message>
        <source>Import STL file</source>
        <translation>Importovať súbor STL</translation>
    </message>
    <message>
        <source>Import maxilla STL file</source>
        <translation>Importovať súbor STL hornej čeľuste</translation>
    </message>
    <message>
        <source>Import mandible STL file</source>
        <translation>Importovať súbor STL dolnej čeľuste</translation>
    </message>
    <message>
        <source>Error during importing STL file</source>
        <translation>Chyba pri importe súboru STL</translation>
    </message>
    <message>
        <source>The model has an upper jaw already. Replace it?</source>
        <translation>Model už má hornú čeľusť. Nahradiť ju?</translation>
    </message>
    <message>
        <source>The model has a lower jaw already. Replace it?</source>
        <translation>Model už má dolnú čeľusť. Nahradiť ju?</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importovať</translation>
    </message>
    <message>
        <source>no model is open to take it</source>
        <translation>nie je otvorený žiadny model, ktorý by ho prijal</translation>
    </message>
    <message>
        <source>Importing STL file</source>
        <translation>Import súboru STL</translation>
    </message>
    <message>
        <source>the file holds no object with faces</source>
        <translation>súbor neobsahuje žiadny objekt s plochami</translation>
    </message>
    <message>
        <source>Accepting model</source>
        <translation>Prijatie modelu</translation>
    </message>
    <message>
        <source>Accepting this model will result in placing order for alingers.
For mode information contact Halvec&apos;s office.
Are you sure you want to place order?</source>
        <translation>Prijatie tohto modelu znamená objednávku alignerov.
Pre viac informácií kontaktujte kanceláriu Halvec.
Naozaj chcete objednávku odoslať?</translation>
    </message>
    <message>
        <source>The model has no laboratory number.</source>
        <translation>Model nemá laboratórne číslo.</translation>
    </message>
    <message>
        <source>Saving model file</source>
        <translation>Ukladanie súboru modelu</translation>
    </message>
    <message>
        <source>Error during saving model file(s)</source>
        <translation>Chyba pri ukladaní súborov modelu</translation>
    </message>
    <message>
        <source>Uploading study file</source>
        <translation>Nahrávanie súboru štúdie</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Nahrať</translation>
    </message>
    <message>
        <source>Order placed successfully.</source>
        <translation>Objednávka bola úspešne odoslaná.</translation>
    </message>
    <message>
        <source>Model 1:1</source>
        <translation>Model 1:1</translation>
    </message>
    <message>
        <source>Model occlusion</source>
        <translation>Oklúzia modelu</translation>
    </message>
    <message>
        <source>view</source>
        <translation>pohľad</translation>
    </message>
    <message>
        <source>Instructions for use</source>
        <translation>Návod na použitie</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Súbor sa nenašiel: %1</translation>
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
        <translation>PRÍPAD</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Save PDF as</source>
        <translation>Uložiť PDF ako</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Súbory PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The PDF file %1 cannot be written.</source>
        <translation>Súbor PDF %1 nemožno zapísať.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornenie</translation>
    </message>
    <message>
        <source>The picture folder %1 cannot be made; the PDF is written without its pictures.</source>
        <translation>Priečinok obrázkov %1 nemožno vytvoriť; PDF sa zapíše bez obrázkov.</translation>
    </message>
    <message>
        <source>Model files (*.vexa *.qvs *.qvr)</source>
        <translation>Súbory modelov (*.vexa *.qvs *.qvr)</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation>súbor nemožno prečítať</translation>
    </message>
    <message>
        <source>Load study file</source>
        <translation>Načítať súbor štúdie</translation>
    </message>
    <message>
        <source>Study files (*.qvs)</source>
        <translation>Súbory štúdií (*.qvs)</translation>
    </message>
    <message>
        <source>Calculating stripping</source>
        <translation>Výpočet strippingu</translation>
    </message>
    <message>
        <source>Cutting objects...</source>
        <translation>Rezanie objektov...</translation>
    </message>
    <message>
        <source>Modified model file</source>
        <translation>Zmenený súbor modelu</translation>
    </message>
    <message>
        <source>Do you want to save model file ?</source>
        <translation>Chcete uložiť súbor modelu?</translation>
    </message>
    <message>
        <source>New model</source>
        <translation>Nový model</translation>
    </message>
    <message>
        <source>Study saving</source>
        <translation>Ukladanie štúdie</translation>
    </message>
    <message>
        <source>This file will be saved on your local machine. It will not change on Halvec&apos;s server.</source>
        <translation>Tento súbor sa uloží vo vašom počítači. Na serveri Halvec sa nezmení.</translation>
    </message>
    <message>
        <source>Save model file as</source>
        <translation>Uložiť súbor modelu ako</translation>
    </message>
    <message>
        <source>Model file (*.vexa)</source>
        <translation>Súbor modelu (*.vexa)</translation>
    </message>
    <message>
        <source>Error during saving model file</source>
        <translation>Chyba pri ukladaní súboru modelu</translation>
    </message>
    <message>
        <source>Surgical guide report</source>
        <translation>Správa chirurgickej šablóny</translation>
    </message>
    <message>
        <source> - </source>
        <translation> - </translation>
    </message>
    <message>
        <source>Patient name: </source>
        <translation>Meno pacienta: </translation>
    </message>
    <message>
        <source>Journal number: </source>
        <translation>Číslo karty: </translation>
    </message>
    <message>
        <source>%1: automatic segmentation is not possible.
Try manually define teeth contours.</source>
        <translation>%1: automatická segmentácia nie je možná.
Skúste obrysy zubov určiť ručne.</translation>
    </message>
    <message>
        <source>%1: teeth segmentation is finished!</source>
        <translation>%1: segmentácia zubov je dokončená!</translation>
    </message>
    <message>
        <source>Preparing semi-pro models...</source>
        <translation>Príprava modelov semi-pro...</translation>
    </message>
    <message>
        <source>Teeth segmentation batch</source>
        <translation>Dávková segmentácia zubov</translation>
    </message>
    <message>
        <source>No result was made of these model files:
%1</source>
        <translation>Z týchto súborov modelov nevznikol žiadny výsledok:
%1</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informácia</translation>
    </message>
    <message>
        <source>Model upload was successful.</source>
        <translation>Model bol úspešne nahraný.</translation>
    </message>
    <message>
        <source>Uploding study file</source>
        <translation>Nahrávanie súboru štúdie</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>ID klienta</translation>
    </message>
    <message>
        <source>Enter CLIENT ID to which you want to upload this model: </source>
        <translation>Zadajte ID KLIENTA, ku ktorému chcete tento model nahrať: </translation>
    </message>
    <message>
        <source>Upload this model to the account of client %1?</source>
        <translation>Nahrať tento model na účet klienta %1?</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>The help pages are not installed. They are expected at:
%1</source>
        <translation>Stránky pomocníka nie sú nainštalované. Očakávajú sa tu:
%1</translation>
    </message>
    <message>
        <source>(positive values towards anterior)</source>
        <translation>(kladné hodnoty smerom dopredu)</translation>
    </message>
    <message>
        <source>(positive values towards coronal)</source>
        <translation>(kladné hodnoty smerom koronálne)</translation>
    </message>
    <message>
        <source>(positive values towards left)</source>
        <translation>(kladné hodnoty doľava)</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresa:</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Mesto:</translation>
    </message>
    <message>
        <source>Clinic ID:</source>
        <translation>ID kliniky:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Komentár:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Krajina:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Dátum:</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Meno:</translation>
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
        <translation>Sagitálne (z) zmeny voči frontálnej rovine</translation>
    </message>
    <message>
        <source>Sagittal (z) distances relative to the Frontal Plane</source>
        <translation>Sagitálne (z) vzdialenosti voči frontálnej rovine</translation>
    </message>
    <message>
        <source>Scan date:</source>
        <translation>Dátum skenu:</translation>
    </message>
    <message>
        <source>Transverse (x) changes relative to the Mid-Sagittal Plane</source>
        <translation>Transverzálne (x) zmeny voči strednej sagitálnej rovine</translation>
    </message>
    <message>
        <source>Transverse (x) distances relative to the Mid-Sagittal Plane</source>
        <translation>Transverzálne (x) vzdialenosti voči strednej sagitálnej rovine</translation>
    </message>
    <message>
        <source>Vertical (y) changes relative to the Frankfort Horizontal Plane</source>
        <translation>Vertikálne (y) zmeny voči frankfurtskej horizontále</translation>
    </message>
    <message>
        <source>Vertical (y) distances relative to the Frankfort Horizontal Plane</source>
        <translation>Vertikálne (y) vzdialenosti voči frankfurtskej horizontále</translation>
    </message>
    <message>
        <source>The series was loaded with these remarks:</source>
        <translation>Séria bola načítaná s týmito poznámkami:</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AboutDialog</name>
    <message>
        <source>About</source>
        <translation>O aplikácii</translation>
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
        <translation>Objednané</translation>
    </message>
    <message>
        <source>Realized</source>
        <translation>Realizované</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>Archivované</translation>
    </message>
    <message>
        <source>User Account</source>
        <translation>Používateľský účet</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Prihlasovacie meno</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>Server unavailable</source>
        <translation>Server nie je dostupný</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Prihlásiť sa</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Zapamätať si ma</translation>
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
        <translation>Server nie je dostupný</translation>
    </message>
    <message>
        <source>Log in failed!</source>
        <translation>Prihlásenie zlyhalo!</translation>
    </message>
    <message>
        <source>Log in successful!</source>
        <translation>Prihlásenie bolo úspešné!</translation>
    </message>
    <message>
        <source>You are now logged in.</source>
        <translation>Teraz ste prihlásený.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavrieť</translation>
    </message>
    <message>
        <source>3D Models</source>
        <translation>3D modely</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zobraziť</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Všetky</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Stiahnuť</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Obnoviť</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Odhlásiť sa</translation>
    </message>
    <message>
        <source>Order ID</source>
        <translation>ID objednávky</translation>
    </message>
    <message>
        <source>Patient&apos;s name</source>
        <translation>Meno pacienta</translation>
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
        <translation>Vytvorené</translation>
    </message>
    <message>
        <source>The list of orders could not be loaded: %1</source>
        <translation>Zoznam objednávok nemožno načítať: %1</translation>
    </message>
    <message>
        <source>Selection error</source>
        <translation>Chyba výberu</translation>
    </message>
    <message>
        <source>Please select model to download</source>
        <translation>Vyberte model na stiahnutie</translation>
    </message>
    <message>
        <source>Save model as</source>
        <translation>Uložiť model ako</translation>
    </message>
    <message>
        <source>Vexa Files</source>
        <translation>Súbory Vexa</translation>
    </message>
    <message>
        <source>Downloading model</source>
        <translation>Sťahovanie modelu</translation>
    </message>
    <message>
        <source>Downlaod error</source>
        <translation>Chyba sťahovania</translation>
    </message>
    <message>
        <source>Model was not downloaded properly.</source>
        <translation>Model nebol správne stiahnutý.</translation>
    </message>
    <message>
        <source>Waiting for examination</source>
        <translation>Čaká na kontrolu</translation>
    </message>
    <message>
        <source>Under examination</source>
        <translation>Prebieha kontrola</translation>
    </message>
    <message>
        <source>Awaiting your verification</source>
        <translation>Čaká na vaše overenie</translation>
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
        <translation>Posledná zmena</translation>
    </message>
    <message>
        <source>Ready only model</source>
        <translation>Model len na čítanie</translation>
    </message>
    <message>
        <source>This model will be downloaded in read only mode.</source>
        <translation>Tento model sa stiahne v režime len na čítanie.</translation>
    </message>
    <message>
        <source>No temporary file can be made in %1: %2</source>
        <translation>V %1 nemožno vytvoriť dočasný súbor: %2</translation>
    </message>
    <message>
        <source>Please select model to accept</source>
        <translation>Vyberte model na prijatie</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>You can not accept alrady accepted orders. You need to upload this model again to start new order process or contact Halvec in order to regulate this order</source>
        <translation>Už prijaté objednávky nemožno prijať. Nahrajte tento model znova a začnite novú objednávku alebo kontaktujte Halvec ohľadom tejto objednávky</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Objednávka</translation>
    </message>
    <message>
        <source>Accepting this model will result in starting order for aligners in Halvec. 
Are you sure you want to accept?</source>
        <translation>Prijatím tohto modelu začnete objednávku alignerov v Halvec. 
Naozaj chcete prijať?</translation>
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
        <translation>MAX. ODCHÝLKA</translation>
    </message>
    <message>
        <source>ROTATION</source>
        <translation>ROTÁCIA</translation>
    </message>
    <message>
        <source>INTR / EXTR</source>
        <translation>INTR. / EXTR.</translation>
    </message>
    <message>
        <source>No geometry sent to thread</source>
        <translation>Vláknu nebola odovzdaná žiadna geometria</translation>
    </message>
    <message>
        <source>No aligner stages</source>
        <translation>Žiadne fázy alignerov</translation>
    </message>
    <message>
        <source>The aligner report cannot be written to %1.</source>
        <translation>Správu alignerov nemožno zapísať do %1.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AlignersTabWidget</name>
    <message>
        <source>Upper jaw</source>
        <translation>Horná čeľusť</translation>
    </message>
    <message>
        <source>Lower jaw</source>
        <translation>Dolná čeľusť</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Obe</translation>
    </message>
    <message>
        <source>Accepting aligners</source>
        <translation>Prijatie alignerov</translation>
    </message>
    <message>
        <source>Print treamtment progress</source>
        <translation>Tlačiť priebeh liečby</translation>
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
        <translation>Počiatočná poloha</translation>
    </message>
    <message>
        <source>Calculate stripping</source>
        <translation>Vypočítať stripping</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Prijať</translation>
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
        <translation>Nové usporiadanie</translation>
    </message>
    <message>
        <source>Remove empty</source>
        <translation>Odstrániť prázdne</translation>
    </message>
    <message>
        <source>Print PDF</source>
        <translation>Tlačiť PDF</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Fáza</translation>
    </message>
    <message>
        <source>Upper</source>
        <translation>Horná</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Dolná</translation>
    </message>
    <message>
        <source>_diagram.pdf</source>
        <translation>_diagram.pdf</translation>
    </message>
    <message>
        <source>Save PDF file as</source>
        <translation>Uložiť súbor PDF ako</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>Súbor PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Name and date</source>
        <translation>Meno a dátum</translation>
    </message>
    <message>
        <source>Case name:</source>
        <translation>Názov prípadu:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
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
        <translation>Výpočet vzdialeností alignerov</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AlignersToothDistancesObject</name>
    <message>
        <source>No geometry loaded</source>
        <translation>Nie je načítaná žiadna geometria</translation>
    </message>
    <message>
        <source>No aligners</source>
        <translation>Žiadne alignery</translation>
    </message>
    <message>
        <source>No teeth</source>
        <translation>Žiadne zuby</translation>
    </message>
    <message>
        <source>Calculating step</source>
        <translation>Výpočet fázy</translation>
    </message>
    <message>
        <source>Calculating </source>
        <translation>Výpočet </translation>
    </message>
    <message>
        <source> upper step </source>
        <translation> horná fáza </translation>
    </message>
    <message>
        <source> lower step </source>
        <translation> dolná fáza </translation>
    </message>
    <message>
        <source>Depth measurement failed</source>
        <translation>Meranie hĺbky zlyhalo</translation>
    </message>
    <message>
        <source>No setup</source>
        <translation>Žiadny setup</translation>
    </message>
    <message>
        <source>Calculating stripping for </source>
        <translation>Výpočet strippingu pre </translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AnalisysTabWidget</name>
    <message>
        <source>Create juxtaposition</source>
        <translation>Vytvoriť porovnanie</translation>
    </message>
    <message>
        <source>To start analysing please select tooth on a analysis tab.</source>
        <translation>Na začatie analýzy vyberte zub na karte analýzy.</translation>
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
        <translation>R</translation>
    </message>
    <message>
        <source>C-P</source>
        <translation>Š-P</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Spolu</translation>
    </message>
    <message>
        <source>Anterio ratio [%]</source>
        <translation>Predný pomer [%]</translation>
    </message>
    <message>
        <source>Maxilla space</source>
        <translation>Priestor hornej čeľuste</translation>
    </message>
    <message>
        <source>Teeth width</source>
        <translation>Šírka zubov</translation>
    </message>
    <message>
        <source>Maxilla leeway</source>
        <translation>Leeway hornej čeľuste</translation>
    </message>
    <message>
        <source>Mandible space</source>
        <translation>Priestor dolnej čeľuste</translation>
    </message>
    <message>
        <source>Mandible leeway</source>
        <translation>Leeway dolnej čeľuste</translation>
    </message>
    <message>
        <source>Build up (+) / Stripping (-)</source>
        <translation>Dostavba (+) / stripping (-)</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>Namerané</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Očakávané</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Odchýlka</translation>
    </message>
    <message>
        <source>Upper incisors sum</source>
        <translation>Súčet horných rezákov</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Horná čeľusť</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Dolná čeľusť</translation>
    </message>
    <message>
        <source>Anterior width</source>
        <translation>Predná šírka</translation>
    </message>
    <message>
        <source>Posterior width</source>
        <translation>Zadná šírka</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Pravá strana</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Ľavá strana</translation>
    </message>
    <message>
        <source>Lower incisors sum</source>
        <translation>Súčet dolných rezákov</translation>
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
        <translation>Čiastočný index</translation>
    </message>
    <message>
        <source>Exp. index</source>
        <translation>Oček. index</translation>
    </message>
    <message>
        <source>Exp. mandible</source>
        <translation>Oček. dolná čeľusť</translation>
    </message>
    <message>
        <source>Exp. maxilla</source>
        <translation>Oček. horná čeľusť</translation>
    </message>
    <message>
        <source>Entire index</source>
        <translation>Celkový index</translation>
    </message>
    <message>
        <source>Partial analysis:</source>
        <translation>Čiastočná analýza:</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too small&lt;/b&gt; relative to the width of the teeth on the lower jaw of</source>
        <translation>Súčet &lt;b&gt;hornej čeľuste je príliš malý&lt;/b&gt; vzhľadom na šírku zubov dolnej čeľuste o</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too big&lt;/b&gt; relative to the width of the teeth on the lower jaw of</source>
        <translation>Súčet &lt;b&gt;hornej čeľuste je príliš veľký&lt;/b&gt; vzhľadom na šírku zubov dolnej čeľuste o</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too small&lt;/b&gt; relative to the width of the teeth on the upper jaw of</source>
        <translation>Súčet &lt;b&gt;dolnej čeľuste je príliš malý&lt;/b&gt; vzhľadom na šírku zubov hornej čeľuste o</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too big&lt;/b&gt; relative to the width of the teeth on the upper jaw of</source>
        <translation>Súčet &lt;b&gt;dolnej čeľuste je príliš veľký&lt;/b&gt; vzhľadom na šírku zubov hornej čeľuste o</translation>
    </message>
    <message>
        <source>Entire analysis:</source>
        <translation>Celková analýza:</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too small&lt;/b&gt; relative to the total width of the teeth on the lower jaw of</source>
        <translation>Súčet &lt;b&gt;hornej čeľuste je príliš malý&lt;/b&gt; vzhľadom na celkovú šírku zubov dolnej čeľuste o</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too big&lt;/b&gt; relative to the total width of the teeth on the lower jaw of</source>
        <translation>Súčet &lt;b&gt;hornej čeľuste je príliš veľký&lt;/b&gt; vzhľadom na celkovú šírku zubov dolnej čeľuste o</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too small&lt;/b&gt; relative to the total width of the teeth on the upper jaw of</source>
        <translation>Súčet &lt;b&gt;dolnej čeľuste je príliš malý&lt;/b&gt; vzhľadom na celkovú šírku zubov hornej čeľuste o</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too big&lt;/b&gt; relative to the total width of the teeth on the upper jaw of</source>
        <translation>Súčet &lt;b&gt;dolnej čeľuste je príliš veľký&lt;/b&gt; vzhľadom na celkovú šírku zubov hornej čeľuste o</translation>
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
        <translation>Lu (dolná čeľusť)</translation>
    </message>
    <message>
        <source>Lu (maxilla)</source>
        <translation>Lu (horná čeľusť)</translation>
    </message>
    <message>
        <source>TPW</source>
        <translation>TPW</translation>
    </message>
    <message>
        <source>16-26 Central Fissure</source>
        <translation>16-26 centrálna fisúra</translation>
    </message>
    <message>
        <source>16 - 26 Mesio Palatal Cusp</source>
        <translation>16 - 26 meziopalatinálny hrbolček</translation>
    </message>
    <message>
        <source>Angle One Six - Two Three</source>
        <translation>Uhol 16 - 23</translation>
    </message>
    <message>
        <source>Angle Two Six - One Three</source>
        <translation>Uhol 26 - 13</translation>
    </message>
    <message>
        <source>36-46 DB Cusp</source>
        <translation>36-46 distobukálny hrbolček</translation>
    </message>
    <message>
        <source>36 - 46 Buccal Crista</source>
        <translation>36 - 46 bukálny hrebeň</translation>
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
        <translation>aktuálne meranie</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Zub %1</translation>
    </message>
    <message>
        <source>the file cannot be written</source>
        <translation>súbor nemožno zapísať</translation>
    </message>
    <message>
        <source>Save analyse PDF as</source>
        <translation>Uložiť PDF analýzy ako</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Súbory PDF (*.pdf)</translation>
    </message>
    <message>
        <source>the file cannot be replaced</source>
        <translation>súbor nemožno nahradiť</translation>
    </message>
    <message>
        <source>Saving error</source>
        <translation>Chyba ukladania</translation>
    </message>
    <message>
        <source>The report %1 was not written: %2.</source>
        <translation>Správa %1 nebola zapísaná: %2.</translation>
    </message>
    <message>
        <source>Maxilla discrepancy</source>
        <translation>Nepomer hornej čeľuste</translation>
    </message>
    <message>
        <source>Mandible discrepancy</source>
        <translation>Nepomer dolnej čeľuste</translation>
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
        <translation>Súčet</translation>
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
        <translation>Nepomer oblúka</translation>
    </message>
    <message>
        <source>[deg]</source>
        <translation>[st.]</translation>
    </message>
    <message>
        <source>Transpalatinal width</source>
        <translation>Transpalatinálna šírka</translation>
    </message>
    <message>
        <source>Transverse Discrepancy</source>
        <translation>Transverzálny nepomer</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Rozdiel</translation>
    </message>
    <message>
        <source>One Six rotation against Two Three</source>
        <translation>Rotácia 16 voči 23</translation>
    </message>
    <message>
        <source>Two Six rotation against One Three</source>
        <translation>Rotácia 26 voči 13</translation>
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
        <translation>Horný pravý segment</translation>
    </message>
    <message>
        <source>Upper anterior segment</source>
        <translation>Horný predný segment</translation>
    </message>
    <message>
        <source>Upper left segment</source>
        <translation>Horný ľavý segment</translation>
    </message>
    <message>
        <source>Lower right segment</source>
        <translation>Dolný pravý segment</translation>
    </message>
    <message>
        <source>Lower anterior segment</source>
        <translation>Dolný predný segment</translation>
    </message>
    <message>
        <source>Lower left segment</source>
        <translation>Dolný ľavý segment</translation>
    </message>
    <message>
        <source>Right buccal occlusion</source>
        <translation>Pravá bukálna oklúzia</translation>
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
        <translation>Stredná čiara</translation>
    </message>
    <message>
        <source>Left buccal occlusion</source>
        <translation>Ľavá bukálna oklúzia</translation>
    </message>
    <message>
        <source>angle</source>
        <translation>uhol</translation>
    </message>
    <message>
        <source> [°]</source>
        <translation> [°]</translation>
    </message>
    <message>
        <source>New axis</source>
        <translation>Nová os</translation>
    </message>
    <message>
        <source>Axis from grid</source>
        <translation>Os z mriežky</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Zobraziť všetko</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Voľná</translation>
    </message>
    <message>
        <source>From analysis</source>
        <translation>Z analýzy</translation>
    </message>
    <message>
        <source>Measured index [%]</source>
        <translation>Nameraný index [%]</translation>
    </message>
    <message>
        <source>Expected index [%]</source>
        <translation>Očakávaný index [%]</translation>
    </message>
    <message>
        <source>Excess (+)</source>
        <translation>Nadbytok (+)</translation>
    </message>
    <message>
        <source>Lack (-)</source>
        <translation>Nedostatok (-)</translation>
    </message>
    <message>
        <source>BOLTON</source>
        <translation>BOLTON</translation>
    </message>
    <message>
        <source>Partial exp. index</source>
        <translation>Oček. čiastkový index</translation>
    </message>
    <message>
        <source>Partial deviation</source>
        <translation>Čiastková odchýlka</translation>
    </message>
    <message>
        <source>Maxilla index</source>
        <translation>Index hornej čeľuste</translation>
    </message>
    <message>
        <source>Maxilla exp. index</source>
        <translation>Oček. index hornej čeľuste</translation>
    </message>
    <message>
        <source>Maxilla deviation</source>
        <translation>Odchýlka hornej čeľuste</translation>
    </message>
    <message>
        <source>Mandible index</source>
        <translation>Index dolnej čeľuste</translation>
    </message>
    <message>
        <source>Mandible exp. index</source>
        <translation>Oček. index dolnej čeľuste</translation>
    </message>
    <message>
        <source>Mandible deviation</source>
        <translation>Odchýlka dolnej čeľuste</translation>
    </message>
    <message>
        <source>Entire exp. index</source>
        <translation>Oček. celkový index</translation>
    </message>
    <message>
        <source>Entire deviation</source>
        <translation>Celková odchýlka</translation>
    </message>
    <message>
        <source>TONN</source>
        <translation>TONN</translation>
    </message>
    <message>
        <source>Measured index</source>
        <translation>Nameraný index</translation>
    </message>
    <message>
        <source>Expected index</source>
        <translation>Očakávaný index</translation>
    </message>
    <message>
        <source>Upper measured</source>
        <translation>Horné namerané</translation>
    </message>
    <message>
        <source>Upper expected</source>
        <translation>Horné očakávané</translation>
    </message>
    <message>
        <source>Upper deviation</source>
        <translation>Horná odchýlka</translation>
    </message>
    <message>
        <source>Lower measured</source>
        <translation>Dolné namerané</translation>
    </message>
    <message>
        <source>Lower expected</source>
        <translation>Dolné očakávané</translation>
    </message>
    <message>
        <source>Lower deviation</source>
        <translation>Dolná odchýlka</translation>
    </message>
    <message>
        <source>Anterio ratio</source>
        <translation>Predný pomer</translation>
    </message>
    <message>
        <source>Maxilla space PC</source>
        <translation>Miesto v hornej čeľusti P-C</translation>
    </message>
    <message>
        <source>Maxilla space I</source>
        <translation>Miesto v hornej čeľusti I</translation>
    </message>
    <message>
        <source>Maxilla space CP</source>
        <translation>Miesto v hornej čeľusti C-P</translation>
    </message>
    <message>
        <source>Maxilla space Total</source>
        <translation>Miesto v hornej čeľusti spolu</translation>
    </message>
    <message>
        <source>Maxilla teeth width PC</source>
        <translation>Šírka zubov hornej čeľuste P-C</translation>
    </message>
    <message>
        <source>Maxilla teeth width I</source>
        <translation>Šírka zubov hornej čeľuste I</translation>
    </message>
    <message>
        <source>Maxilla teeth width CP</source>
        <translation>Šírka zubov hornej čeľuste C-P</translation>
    </message>
    <message>
        <source>Maxilla teeth width Total</source>
        <translation>Šírka zubov hornej čeľuste spolu</translation>
    </message>
    <message>
        <source>Maxilla leeway PC</source>
        <translation>Leeway hornej čeľuste P-C</translation>
    </message>
    <message>
        <source>Maxilla leeway I</source>
        <translation>Leeway hornej čeľuste I</translation>
    </message>
    <message>
        <source>Maxilla leeway CP</source>
        <translation>Leeway hornej čeľuste C-P</translation>
    </message>
    <message>
        <source>Maxilla leeway Total</source>
        <translation>Leeway hornej čeľuste spolu</translation>
    </message>
    <message>
        <source>Build up / Striping</source>
        <translation>Dostavba / stripping</translation>
    </message>
    <message>
        <source>Mandible space PC</source>
        <translation>Miesto v dolnej čeľusti P-C</translation>
    </message>
    <message>
        <source>Mandible space I</source>
        <translation>Miesto v dolnej čeľusti I</translation>
    </message>
    <message>
        <source>Mandible space CP</source>
        <translation>Miesto v dolnej čeľusti C-P</translation>
    </message>
    <message>
        <source>Mandible space Total</source>
        <translation>Miesto v dolnej čeľusti spolu</translation>
    </message>
    <message>
        <source>Mandible teeth width PC</source>
        <translation>Šírka zubov dolnej čeľuste P-C</translation>
    </message>
    <message>
        <source>Mandible teeth width I</source>
        <translation>Šírka zubov dolnej čeľuste I</translation>
    </message>
    <message>
        <source>Mandible teeth width CP</source>
        <translation>Šírka zubov dolnej čeľuste C-P</translation>
    </message>
    <message>
        <source>Mandible teeth width Total</source>
        <translation>Šírka zubov dolnej čeľuste spolu</translation>
    </message>
    <message>
        <source>Mandible leeway PC</source>
        <translation>Leeway dolnej čeľuste P-C</translation>
    </message>
    <message>
        <source>Mandible leeway I</source>
        <translation>Leeway dolnej čeľuste I</translation>
    </message>
    <message>
        <source>Mandible leeway CP</source>
        <translation>Leeway dolnej čeľuste C-P</translation>
    </message>
    <message>
        <source>Mandible leeway Total</source>
        <translation>Leeway dolnej čeľuste spolu</translation>
    </message>
    <message>
        <source>ANTERIO</source>
        <translation>PREDNÝ</translation>
    </message>
    <message>
        <source>LUNDSTROM</source>
        <translation>LUNDSTRÖM</translation>
    </message>
    <message>
        <source>Maxilla S1</source>
        <translation>Horná čeľusť S1</translation>
    </message>
    <message>
        <source>Maxilla S2</source>
        <translation>Horná čeľusť S2</translation>
    </message>
    <message>
        <source>Maxilla S3</source>
        <translation>Horná čeľusť S3</translation>
    </message>
    <message>
        <source>Maxilla SUM 123</source>
        <translation>Horná čeľusť SÚČET 123</translation>
    </message>
    <message>
        <source>Maxilla S4</source>
        <translation>Horná čeľusť S4</translation>
    </message>
    <message>
        <source>Maxilla S5</source>
        <translation>Horná čeľusť S5</translation>
    </message>
    <message>
        <source>Maxilla S6</source>
        <translation>Horná čeľusť S6</translation>
    </message>
    <message>
        <source>Maxilla SUM 456</source>
        <translation>Horná čeľusť SÚČET 456</translation>
    </message>
    <message>
        <source>Mandible S1</source>
        <translation>Dolná čeľusť S1</translation>
    </message>
    <message>
        <source>Mandible S2</source>
        <translation>Dolná čeľusť S2</translation>
    </message>
    <message>
        <source>Mandible S3</source>
        <translation>Dolná čeľusť S3</translation>
    </message>
    <message>
        <source>Mandible SUM 123</source>
        <translation>Dolná čeľusť SÚČET 123</translation>
    </message>
    <message>
        <source>Mandible S4</source>
        <translation>Dolná čeľusť S4</translation>
    </message>
    <message>
        <source>Mandible S5</source>
        <translation>Dolná čeľusť S5</translation>
    </message>
    <message>
        <source>Mandible S6</source>
        <translation>Dolná čeľusť S6</translation>
    </message>
    <message>
        <source>Mandible SUM 456</source>
        <translation>Dolná čeľusť SÚČET 456</translation>
    </message>
    <message>
        <source>PONT</source>
        <translation>PONT</translation>
    </message>
    <message>
        <source>Maxilla ant. measured</source>
        <translation>Horná čeľusť vpredu namerané</translation>
    </message>
    <message>
        <source>Maxilla ant. expected</source>
        <translation>Horná čeľusť vpredu očakávané</translation>
    </message>
    <message>
        <source>Maxilla ant. deviation</source>
        <translation>Horná čeľusť vpredu odchýlka</translation>
    </message>
    <message>
        <source>Maxilla post. measured</source>
        <translation>Horná čeľusť vzadu namerané</translation>
    </message>
    <message>
        <source>Maxilla post. expected</source>
        <translation>Horná čeľusť vzadu očakávané</translation>
    </message>
    <message>
        <source>Maxilla post. deviation</source>
        <translation>Horná čeľusť vzadu odchýlka</translation>
    </message>
    <message>
        <source>Mandible ant. measured</source>
        <translation>Dolná čeľusť vpredu namerané</translation>
    </message>
    <message>
        <source>Mandible ant. expected</source>
        <translation>Dolná čeľusť vpredu očakávané</translation>
    </message>
    <message>
        <source>Mandible ant. deviation</source>
        <translation>Dolná čeľusť vpredu odchýlka</translation>
    </message>
    <message>
        <source>Mandible post. measured</source>
        <translation>Dolná čeľusť vzadu namerané</translation>
    </message>
    <message>
        <source>Mandible post. expected</source>
        <translation>Dolná čeľusť vzadu očakávané</translation>
    </message>
    <message>
        <source>Mandible post. deviation</source>
        <translation>Dolná čeľusť vzadu odchýlka</translation>
    </message>
    <message>
        <source>POPOVICH</source>
        <translation>POPOVICH</translation>
    </message>
    <message>
        <source>Lover incisors sum</source>
        <translation>Súčet dolných rezákov</translation>
    </message>
    <message>
        <source>Maxilla right measured</source>
        <translation>Horná čeľusť vpravo namerané</translation>
    </message>
    <message>
        <source>Maxilla right expected</source>
        <translation>Horná čeľusť vpravo očakávané</translation>
    </message>
    <message>
        <source>Maxilla right deviation</source>
        <translation>Horná čeľusť vpravo odchýlka</translation>
    </message>
    <message>
        <source>Maxilla left measured</source>
        <translation>Horná čeľusť vľavo namerané</translation>
    </message>
    <message>
        <source>Maxilla left expected</source>
        <translation>Horná čeľusť vľavo očakávané</translation>
    </message>
    <message>
        <source>Maxilla left deviation</source>
        <translation>Horná čeľusť vľavo odchýlka</translation>
    </message>
    <message>
        <source>Mandible right measured</source>
        <translation>Dolná čeľusť vpravo namerané</translation>
    </message>
    <message>
        <source>Mandible right expected</source>
        <translation>Dolná čeľusť vpravo očakávané</translation>
    </message>
    <message>
        <source>Mandible right deviation</source>
        <translation>Dolná čeľusť vpravo odchýlka</translation>
    </message>
    <message>
        <source>Mandible left measured</source>
        <translation>Dolná čeľusť vľavo namerané</translation>
    </message>
    <message>
        <source>Mandible left expected</source>
        <translation>Dolná čeľusť vľavo očakávané</translation>
    </message>
    <message>
        <source>Mandible left deviation</source>
        <translation>Dolná čeľusť vľavo odchýlka</translation>
    </message>
    <message>
        <source>KORKHAUS</source>
        <translation>KORKHAUS</translation>
    </message>
    <message>
        <source>Maxilla measured</source>
        <translation>Horná čeľusť namerané</translation>
    </message>
    <message>
        <source>Maxilla expected</source>
        <translation>Horná čeľusť očakávané</translation>
    </message>
    <message>
        <source>Mandible measured</source>
        <translation>Dolná čeľusť namerané</translation>
    </message>
    <message>
        <source>Mandible expected</source>
        <translation>Dolná čeľusť očakávané</translation>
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
        <translation>Výsledok analýzy</translation>
    </message>
    <message>
        <source>Semi automatic segmentation</source>
        <translation>Poloautomatická segmentácia</translation>
    </message>
    <message>
        <source>Manual segmentation</source>
        <translation>Ručná segmentácia</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Automatic segmentation is not possible for this model.
Try manually define teeth contours.</source>
        <translation>Automatická segmentácia nie je pre tento model možná.
Skúste obrysy zubov určiť ručne.</translation>
    </message>
    <message>
        <source>Choose the mode of segmentation.</source>
        <translation>Vyberte režim segmentácie.</translation>
    </message>
    <message>
        <source>Teeth are cliped.
 Go to &apos;Teeth segmentation&apos; to add cones.</source>
        <translation>Zuby sú vyrezané.
 Prejdite na „Segmentácia zubov“ a pridajte kužele.</translation>
    </message>
    <message>
        <source>Teeth semgentation is finished!</source>
        <translation>Segmentácia zubov je dokončená!</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ApplicationSettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Nastavenia</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Všeobecné</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Farby</translation>
    </message>
    <message>
        <source>Paths</source>
        <translation>Cesty</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Mriežka</translation>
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
        <translation> Zrušiť </translation>
    </message>
    <message>
        <source> Reset to defaults </source>
        <translation> Obnoviť predvolené </translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Desatinný oddeľovač</translation>
    </message>
    <message>
        <source>From operating system</source>
        <translation>Z operačného systému</translation>
    </message>
    <message>
        <source>Dot</source>
        <translation>Bodka</translation>
    </message>
    <message>
        <source>Maximum size of added pictures (in pixels)</source>
        <translation>Maximálna veľkosť pridaných obrázkov (v pixeloch)</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Šírka</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Výška</translation>
    </message>
    <message>
        <source>Do not crop pictures</source>
        <translation>Neorezávať obrázky</translation>
    </message>
    <message>
        <source>Do not apply to RTG</source>
        <translation>Nepoužívať na RTG</translation>
    </message>
    <message>
        <source>Tooth description format:</source>
        <translation>Formát popisu zubov:</translation>
    </message>
    <message>
        <source>Eyes distance in stereo mode (in mm)</source>
        <translation>Vzdialenosť očí v stereo režime (v mm)</translation>
    </message>
    <message>
        <source>Maximum red color value in stereo mode</source>
        <translation>Maximálna hodnota červenej v stereo režime</translation>
    </message>
    <message>
        <source>Maximum cyan color value in stereo mode</source>
        <translation>Maximálna hodnota azúrovej v stereo režime</translation>
    </message>
    <message>
        <source>Initial sagittal views rotation (in agles)</source>
        <translation>Počiatočné natočenie sagitálnych pohľadov (v stupňoch)</translation>
    </message>
    <message>
        <source>Offset step in after positioning mode</source>
        <translation>Krok posunu v režime po polohovaní</translation>
    </message>
    <message>
        <source>Allow only one copy of application running</source>
        <translation>Povoliť spustenie len jednej kópie aplikácie</translation>
    </message>
    <message>
        <source>Show ruler</source>
        <translation>Zobraziť pravítko</translation>
    </message>
    <message>
        <source>Show co-ordinate system</source>
        <translation>Zobraziť súradnicový systém</translation>
    </message>
    <message>
        <source>Export measurements and analysis to XML file</source>
        <translation>Exportovať merania a analýzy do súboru XML</translation>
    </message>
    <message>
        <source>Force export occlusion statistics to XML file</source>
        <translation>Vynútiť export štatistík oklúzie do súboru XML</translation>
    </message>
    <message>
        <source>Display planes at the end of the measurements</source>
        <translation>Zobraziť roviny na konci meraní</translation>
    </message>
    <message>
        <source>Create Par-index segments from teeth measurements</source>
        <translation>Vytvárať segmenty indexu PAR z meraní zubov</translation>
    </message>
    <message>
        <source>Show shinning models</source>
        <translation>Zobraziť lesklé modely</translation>
    </message>
    <message>
        <source>Show tips</source>
        <translation>Zobraziť tipy</translation>
    </message>
    <message>
        <source>Set custom widget at startup</source>
        <translation>Nastaviť vlastný widget pri spustení</translation>
    </message>
    <message>
        <source>Enable mod custom widget</source>
        <translation>Povoliť režim vlastného widgetu</translation>
    </message>
    <message>
        <source>Enable mod tabs</source>
        <translation>Povoliť režim kariet</translation>
    </message>
    <message>
        <source>Show information about new version at startup</source>
        <translation>Zobraziť informácie o novej verzii pri spustení</translation>
    </message>
    <message>
        <source>The height of the incisors</source>
        <translation>Výška rezákov</translation>
    </message>
    <message>
        <source>Rotation single step (in degrees)</source>
        <translation>Jednotlivý krok rotácie (v stupňoch)</translation>
    </message>
    <message>
        <source>Translation single step (in mm)</source>
        <translation>Jednotlivý krok posunu (v mm)</translation>
    </message>
    <message>
        <source>Soft tissue movement multiplier</source>
        <translation>Násobiteľ pohybu mäkkých tkanív</translation>
    </message>
    <message>
        <source>Measurement plane size</source>
        <translation>Veľkosť roviny merania</translation>
    </message>
    <message>
        <source>Measurement plane transparency</source>
        <translation>Priehľadnosť roviny merania</translation>
    </message>
    <message>
        <source>Measurement dot size</source>
        <translation>Veľkosť bodu merania</translation>
    </message>
    <message>
        <source>Gizmos handle radius</source>
        <translation>Polomer úchytov manipulátora</translation>
    </message>
    <message>
        <source>Custom gizmos design enabled?</source>
        <translation>Povoliť vlastný vzhľad manipulátora?</translation>
    </message>
    <message>
        <source>Gizmos line length</source>
        <translation>Dĺžka čiary manipulátora</translation>
    </message>
    <message>
        <source>Gizmos line width</source>
        <translation>Hrúbka čiary manipulátora</translation>
    </message>
    <message>
        <source>Gizmos arrowhead length</source>
        <translation>Dĺžka hrotu šípky manipulátora</translation>
    </message>
    <message>
        <source>Gizmos arrowhead width</source>
        <translation>Šírka hrotu šípky manipulátora</translation>
    </message>
    <message>
        <source>Force unit description:</source>
        <translation>Popis jednotky sily:</translation>
    </message>
    <message>
        <source>Always open models from following path</source>
        <translation>Vždy otvárať modely z nasledujúcej cesty</translation>
    </message>
    <message>
        <source>  Select  </source>
        <translation>  Vybrať  </translation>
    </message>
    <message>
        <source>Use update address location</source>
        <translation>Použiť adresu aktualizácií</translation>
    </message>
    <message>
        <source>Warning</source>
        <extracomment>Ostrzezenie</extracomment>
        <translation>Upozornenie</translation>
    </message>
    <message>
        <source>To apply settings please restart application</source>
        <translation>Na použitie nastavení reštartujte aplikáciu</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Farba pozadia</translation>
    </message>
    <message>
        <source>Grid color</source>
        <translation>Farba mriežky</translation>
    </message>
    <message>
        <source>Maxilla arch</source>
        <translation>Horný zubný oblúk</translation>
    </message>
    <message>
        <source>Maxilla arch measurements</source>
        <translation>Merania horného zubného oblúka</translation>
    </message>
    <message>
        <source>Mandible arch</source>
        <translation>Dolný zubný oblúk</translation>
    </message>
    <message>
        <source>Mandible arch measurements</source>
        <translation>Merania dolného zubného oblúka</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Merania</translation>
    </message>
    <message>
        <source>Active measurement</source>
        <translation>Aktívne meranie</translation>
    </message>
    <message>
        <source>Symetry axis</source>
        <translation>Os symetrie</translation>
    </message>
    <message>
        <source>Maxilla symetry left</source>
        <translation>Symetria hornej čeľuste vľavo</translation>
    </message>
    <message>
        <source>Maxilla symetry right</source>
        <translation>Symetria hornej čeľuste vpravo</translation>
    </message>
    <message>
        <source>Mandible symetry left</source>
        <translation>Symetria dolnej čeľuste vľavo</translation>
    </message>
    <message>
        <source>Mandible symetry right</source>
        <translation>Symetria dolnej čeľuste vpravo</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>Horizontálna rovina</translation>
    </message>
    <message>
        <source>Active horizontal plane</source>
        <translation>Aktívna horizontálna rovina</translation>
    </message>
    <message>
        <source>Sagittal plane</source>
        <translation>Sagitálna rovina</translation>
    </message>
    <message>
        <source>Active sagittal plane</source>
        <translation>Aktívna sagitálna rovina</translation>
    </message>
    <message>
        <source>Frontal plane</source>
        <translation>Frontálna rovina</translation>
    </message>
    <message>
        <source>Active frontal plane</source>
        <translation>Aktívna frontálna rovina</translation>
    </message>
    <message>
        <source>Tooth contour points</source>
        <translation>Body obrysu zuba</translation>
    </message>
    <message>
        <source>Not finished tooth contours</source>
        <translation>Nedokončené obrysy zubov</translation>
    </message>
    <message>
        <source>Tooth contours</source>
        <translation>Obrysy zubov</translation>
    </message>
    <message>
        <source>Tooth axis</source>
        <translation>Os zuba</translation>
    </message>
    <message>
        <source>Maxilla arch 3D</source>
        <translation>Horný zubný oblúk 3D</translation>
    </message>
    <message>
        <source>Mandible arch 3D</source>
        <translation>Dolný zubný oblúk 3D</translation>
    </message>
    <message>
        <source>Arch 3D points 1</source>
        <translation>Body 3D oblúka 1</translation>
    </message>
    <message>
        <source>Arch 3D points 2</source>
        <translation>Body 3D oblúka 2</translation>
    </message>
    <message>
        <source>Yellow Brackets Arch</source>
        <translation>Žltý oblúk zámkov</translation>
    </message>
    <message>
        <source>Blue Brackets Arch</source>
        <translation>Modrý oblúk zámkov</translation>
    </message>
    <message>
        <source>Red Brackets Arch</source>
        <translation>Červený oblúk zámkov</translation>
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
        <translation>Ďalšie prvky</translation>
    </message>
    <message>
        <source>Basic model</source>
        <extracomment>Basic model</extracomment>
        <translation>Základný model</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Zuby</translation>
    </message>
    <message>
        <source>Gingiva</source>
        <translation>Ďasno</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farba</translation>
    </message>
    <message>
        <source>Pick</source>
        <translation>Vybrať</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Hrúbka</translation>
    </message>
    <message>
        <source>Plane size</source>
        <translation>Veľkosť roviny</translation>
    </message>
    <message>
        <source>XY-plane grid</source>
        <translation>Mriežka roviny XY</translation>
    </message>
    <message>
        <source>YZ-plane grid</source>
        <translation>Mriežka roviny YZ</translation>
    </message>
    <message>
        <source>ZX-plane grid</source>
        <translation>Mriežka roviny ZX</translation>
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
        <translation>Rotácia</translation>
    </message>
    <message>
        <source>Show grid at startup</source>
        <translation>Zobraziť mriežku pri spustení</translation>
    </message>
    <message>
        <source>First additional picture tag</source>
        <translation>Prvý doplnkový štítok obrázka</translation>
    </message>
    <message>
        <source>Second additional picture tag</source>
        <translation>Druhý doplnkový štítok obrázka</translation>
    </message>
    <message>
        <source>Third additional picture tag</source>
        <translation>Tretí doplnkový štítok obrázka</translation>
    </message>
    <message>
        <source>Fourth additional picture tag</source>
        <translation>Štvrtý doplnkový štítok obrázka</translation>
    </message>
    <message>
        <source>Fifth additional picture tag</source>
        <translation>Piaty doplnkový štítok obrázka</translation>
    </message>
    <message>
        <source>Use this tag</source>
        <translation>Použiť tento štítok</translation>
    </message>
    <message>
        <source>Pick icon</source>
        <translation>Vybrať ikonu</translation>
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
        <translation>Pohyb koreňa</translation>
    </message>
    <message>
        <source>A-P Movement</source>
        <translation>Predozadný pohyb</translation>
    </message>
    <message>
        <source>Incisors and canines</source>
        <translation>Rezáky a očné zuby</translation>
    </message>
    <message>
        <source>Intrusion warning</source>
        <translation>Upozornenie na intrúziu</translation>
    </message>
    <message>
        <source>Intrusion critical</source>
        <translation>Kritická intrúzia</translation>
    </message>
    <message>
        <source>Extrusion warning</source>
        <translation>Upozornenie na extrúziu</translation>
    </message>
    <message>
        <source>Extrusion critical</source>
        <translation>Kritická extrúzia</translation>
    </message>
    <message>
        <source>Premolars and molars (Extrusion/Intrusion)</source>
        <translation>Premoláry a moláry (extrúzia/intrúzia)</translation>
    </message>
    <message>
        <source>Upper central incisors and lower incisors</source>
        <translation>Horné stredné rezáky a dolné rezáky</translation>
    </message>
    <message>
        <source>Canines and premolars</source>
        <translation>Očné zuby a premoláry</translation>
    </message>
    <message>
        <source>Upper lateral incisors</source>
        <translation>Horné bočné rezáky</translation>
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
        <translation>Súbory obrázkov (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>File load error. Format is not recognizable.</source>
        <translation>Chyba načítania súboru. Formát nebol rozpoznaný.</translation>
    </message>
    <message>
        <source>The icon could not be written to %1.</source>
        <translation>Ikonu nemožno zapísať do %1.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ArchesTabWidget</name>
    <message>
        <source>Show brackets</source>
        <translation>Zobraziť zámky</translation>
    </message>
    <message>
        <source>Show brackets on wire</source>
        <translation>Zobraziť zámky na oblúku</translation>
    </message>
    <message>
        <source>Show arches in global scope</source>
        <translation>Zobraziť oblúky v globálnom rozsahu</translation>
    </message>
    <message>
        <source>Position maxilla arch</source>
        <translation>Umiestniť horný oblúk</translation>
    </message>
    <message>
        <source>Position mandible arch</source>
        <translation>Umiestniť dolný oblúk</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Horná čeľusť</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Dolná čeľusť</translation>
    </message>
    <message>
        <source>Arch type</source>
        <translation>Typ oblúka</translation>
    </message>
    <message>
        <source>Lock manual changes</source>
        <translation>Zamknúť ručné zmeny</translation>
    </message>
    <message>
        <source>Clipping</source>
        <translation>Orezanie</translation>
    </message>
    <message>
        <source>begin</source>
        <translation>začiatok</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Začiatok</translation>
    </message>
    <message>
        <source>end</source>
        <translation>koniec</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Koniec</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Mierka</translation>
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
        <translation>Rotácia</translation>
    </message>
    <message>
        <source>y</source>
        <translation>y</translation>
    </message>
    <message>
        <source>Arch length</source>
        <translation>Dĺžka oblúka</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Dĺžka</translation>
    </message>
    <message>
        <source>From measurements</source>
        <translation>Z meraní</translation>
    </message>
    <message>
        <source>Width 3-3</source>
        <translation>Šírka 3-3</translation>
    </message>
    <message>
        <source>Width 6-6</source>
        <translation>Šírka 6-6</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Bolton measurements</source>
        <translation>Boltonove merania</translation>
    </message>
    <message>
        <source>Show Bolton measurement</source>
        <translation>Zobraziť Boltonovo meranie</translation>
    </message>
    <message>
        <source>Middle point offset</source>
        <translation>Posun stredového bodu</translation>
    </message>
    <message>
        <source>Display numbers</source>
        <translation>Zobraziť čísla</translation>
    </message>
    <message>
        <source>Display measurements</source>
        <translation>Zobraziť merania</translation>
    </message>
    <message>
        <source>Display nothing</source>
        <translation>Nezobrazovať nič</translation>
    </message>
    <message>
        <source>(UNDEFINED)</source>
        <translation>(NEDEFINOVANÉ)</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ArticulatorAnimationWidget</name>
    <message>
        <source>Ping - pong</source>
        <translation>Tam a späť</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Slučka</translation>
    </message>
    <message>
        <source>Calculate oclusion</source>
        <translation>Vypočítať oklúziu</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Prehrať</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zastaviť</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Virtual articulator animation</source>
        <translation>Animácia virtuálneho artikulátora</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Minimum value</source>
        <translation>Minimálna hodnota</translation>
    </message>
    <message>
        <source>Maximum value</source>
        <translation>Maximálna hodnota</translation>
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
        <translation>Protrúzia</translation>
    </message>
    <message>
        <source>Rotation around condyles</source>
        <translation>Rotácia okolo kondylov</translation>
    </message>
    <message>
        <source>Rotation around right condyle</source>
        <translation>Rotácia okolo pravého kondylu</translation>
    </message>
    <message>
        <source>Rotation around left condyle</source>
        <translation>Rotácia okolo ľavého kondylu</translation>
    </message>
    <message>
        <source>Articulator examine</source>
        <translation>Vyšetrenie artikulátorom</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>stupňov</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AssignToothDialog</name>
    <message>
        <source>Apply</source>
        <translation>Použiť</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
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
        <translation>Výber attachmentu</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klasický</translation>
    </message>
    <message>
        <source>Recessed</source>
        <translation>Zapustený</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Iný</translation>
    </message>
    <message>
        <source>Pick type</source>
        <translation>Vybrať typ</translation>
    </message>
    <message>
        <source>Pick shape</source>
        <translation>Vybrať tvar</translation>
    </message>
    <message>
        <source>Pick size</source>
        <translation>Vybrať veľkosť</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Poloha</translation>
    </message>
    <message>
        <source>Buccal</source>
        <translation>Bukálny</translation>
    </message>
    <message>
        <source>Lingual</source>
        <translation>Linguálny</translation>
    </message>
    <message>
        <source>Allow free movement</source>
        <translation>Povoliť voľný pohyb</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Vymazať</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AutoSetupTabWidget</name>
    <message>
        <source>Create Walla Ridge</source>
        <translation>Vytvoriť hrebeň WALA</translation>
    </message>
    <message>
        <source>AutoSetup</source>
        <translation>Automatický setup</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Upozornenie!</translation>
    </message>
    <message>
        <source>The automatic set-up needs both jaws.</source>
        <translation>Automatický setup potrebuje obe čeľuste.</translation>
    </message>
    <message>
        <source>Creating brackets set...</source>
        <translation>Vytváranie sady zámkov...</translation>
    </message>
    <message>
        <source>The lower teeth give no ridge to place them on.</source>
        <translation>Dolné zuby neposkytujú hrebeň, na ktorý ich možno umiestniť.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::BaseViewWidget</name>
    <message>
        <source>Warning!</source>
        <translation>Upozornenie!</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::BracketMesurementsFloatingWindow</name>
    <message>
        <source>Bracket measurement</source>
        <translation>Meranie zámku</translation>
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
        <translation>Hore</translation>
    </message>
    <message>
        <source>Rotate CW</source>
        <translation>Otočiť v smere hodinových ručičiek</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vľavo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Vpravo</translation>
    </message>
    <message>
        <source>Rotate CCW</source>
        <translation>Otočiť proti smeru hodinových ručičiek</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Dole</translation>
    </message>
    <message>
        <source>Move step [mm]</source>
        <translation>Krok pohybu [mm]</translation>
    </message>
    <message>
        <source>Rotate step [angles]</source>
        <translation>Krok rotácie [stupne]</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::BracketsTabWidget</name>
    <message>
        <source>Point alignment mode</source>
        <translation>Režim zarovnania bodov</translation>
    </message>
    <message>
        <source>Select library</source>
        <translation>Vybrať knižnicu</translation>
    </message>
    <message>
        <source>Turn off alignment mode</source>
        <translation>Vypnúť režim zarovnania</translation>
    </message>
    <message>
        <source>Save brackets XML as</source>
        <translation>Uložiť XML zámkov ako</translation>
    </message>
    <message>
        <source>XML files (*.xml)</source>
        <translation>Súbory XML (*.xml)</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>Chyba exportu</translation>
    </message>
    <message>
        <source>Error during file export</source>
        <translation>Chyba pri exporte súboru</translation>
    </message>
    <message>
        <source>Bracket used in this case:</source>
        <translation>Zámok použitý v tomto prípade:</translation>
    </message>
    <message>
        <source>not seated</source>
        <translation>neosadený</translation>
    </message>
    <message>
        <source>Select brackets to:</source>
        <translation>Vybrať zámky pre:</translation>
    </message>
    <message>
        <source>From XML</source>
        <translation>Z XML</translation>
    </message>
    <message>
        <source>From lib</source>
        <translation>Z knižnice</translation>
    </message>
    <message>
        <source>Keep present</source>
        <translation>Ponechať existujúce</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použiť</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Load brackets XML</source>
        <translation>Načítať XML zámkov</translation>
    </message>
    <message>
        <source>Import error</source>
        <translation>Chyba importu</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation>Súbor %1 nemožno prečítať: %2</translation>
    </message>
    <message>
        <source>Unaccept</source>
        <translation>Zrušiť prijatie</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Prijať</translation>
    </message>
    <message>
        <source>Off refine</source>
        <translation>Spresnenie vypnuté</translation>
    </message>
    <message>
        <source>On refine</source>
        <translation>Spresnenie zapnuté</translation>
    </message>
    <message>
        <source>current bracket</source>
        <translation>aktuálny zámok</translation>
    </message>
    <message>
        <source>Brackets settings</source>
        <translation>Nastavenia zámkov</translation>
    </message>
    <message>
        <source>Apply brackets for all teeth</source>
        <translation>Použiť zámky pre všetky zuby</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>Všeobecné nastavenia</translation>
    </message>
    <message>
        <source>Distance to edge</source>
        <translation>Vzdialenosť od okraja</translation>
    </message>
    <message>
        <source>Use bracket</source>
        <translation>Použiť zámok</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Bracket:</source>
        <translation>Zámok:</translation>
    </message>
    <message>
        <source>Torque:</source>
        <translation>Torque:</translation>
    </message>
    <message>
        <source>Ang. correction:</source>
        <translation>Korekcia angulácie:</translation>
    </message>
    <message>
        <source>Catalog no:</source>
        <translation>Katalógové č.:</translation>
    </message>
    <message>
        <source>Distance to previous: </source>
        <translation>Vzdialenosť k predchádzajúcemu: </translation>
    </message>
    <message>
        <source>Slot play: </source>
        <translation>Vôľa v slote: </translation>
    </message>
    <message>
        <source>Reset bracket</source>
        <translation>Obnoviť zámok</translation>
    </message>
    <message>
        <source>Selected set to apply: </source>
        <translation>Vybraná sada na použitie: </translation>
    </message>
    <message>
        <source>Apply selected set</source>
        <translation>Použiť vybranú sadu</translation>
    </message>
    <message>
        <source>Show brackets on wire</source>
        <translation>Zobraziť zámky na oblúku</translation>
    </message>
    <message>
        <source>Show stripping for all teeth</source>
        <translation>Zobraziť stripping všetkých zubov</translation>
    </message>
    <message>
        <source>Check collisions between teeth</source>
        <translation>Kontrolovať kolízie medzi zubami</translation>
    </message>
    <message>
        <source>Arrangement of teeth on wire</source>
        <translation>Usporiadanie zubov na oblúku</translation>
    </message>
    <message>
        <source>Copy position from another model</source>
        <translation>Kopírovať polohu z iného modelu</translation>
    </message>
    <message>
        <source>Auto rotate model</source>
        <translation>Automaticky otočiť model</translation>
    </message>
    <message>
        <source>Blue Axis</source>
        <translation>Modrá os</translation>
    </message>
    <message>
        <source>Yellow Axis</source>
        <translation>Žltá os</translation>
    </message>
    <message>
        <source>Red Axis</source>
        <translation>Červená os</translation>
    </message>
    <message>
        <source>Generate XML</source>
        <translation>Vytvoriť XML</translation>
    </message>
    <message>
        <source>Used bracket list</source>
        <translation>Zoznam použitých zámkov</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Upozornenie!</translation>
    </message>
    <message>
        <source>Tooth brackets libraries are not installed. IPA will not work from this reason.</source>
        <translation>Knižnice zámkov nie sú nainštalované. Z tohto dôvodu IPA nebude fungovať.</translation>
    </message>
    <message>
        <source>Teeth do not have a measurements. IPA will not work from this reason.</source>
        <translation>Zuby nemajú merania. Z tohto dôvodu IPA nebude fungovať.</translation>
    </message>
    <message>
        <source>Checking collisions between teeth</source>
        <translation>Kontrola kolízií medzi zubami</translation>
    </message>
    <message>
        <source>Can not put brackets on wires because this wires has no permision</source>
        <translation>Zámky nemožno umiestniť na oblúky, pretože tieto oblúky nemajú oprávnenie</translation>
    </message>
    <message>
        <source>Can not put brackets on upper wire because this wire has no permision</source>
        <translation>Zámky nemožno umiestniť na horný oblúk, pretože tento oblúk nemá oprávnenie</translation>
    </message>
    <message>
        <source>Can not put brackets on lower wire because this wire has no permision</source>
        <translation>Zámky nemožno umiestniť na dolný oblúk, pretože tento oblúk nemá oprávnenie</translation>
    </message>
    <message>
        <source>Can not put brackets on wire</source>
        <translation>Zámky nemožno umiestniť na oblúk</translation>
    </message>
    <message>
        <source>Copy from:</source>
        <translation>Kopírovať z:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovať</translation>
    </message>
    <message>
        <source>Maxilla 1-5 brackets:</source>
        <translation>Zámky hornej čeľuste 1-5:</translation>
    </message>
    <message>
        <source>Maxilla 6-7 brackets:</source>
        <translation>Zámky hornej čeľuste 6-7:</translation>
    </message>
    <message>
        <source>Mandible 1-5 brackets:</source>
        <translation>Zámky dolnej čeľuste 1-5:</translation>
    </message>
    <message>
        <source>Mandible 6-7 brackets:</source>
        <translation>Zámky dolnej čeľuste 6-7:</translation>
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
        <translation>Názov</translation>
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
        <translation>Očakávané</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Odchýlka</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Rozdiel</translation>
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
        <translation>Kefalometria</translation>
    </message>
    <message>
        <source>Can not finish. All points is not clicked</source>
        <translation>Nemožno dokončiť. Nie všetky body boli kliknuté</translation>
    </message>
    <message>
        <source>Cephalometry picture is undefined</source>
        <translation>Kefalometrická snímka nie je určená</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Výsledky</translation>
    </message>
    <message>
        <source>Do you want to add results picture?</source>
        <translation>Chcete pridať obrázok výsledkov?</translation>
    </message>
    <message>
        <source>Enter picture name:</source>
        <translation>Zadajte názov obrázka:</translation>
    </message>
    <message>
        <source>Patient&apos;s name</source>
        <translation>Meno pacienta</translation>
    </message>
    <message>
        <source>Please enter patient&apos;s full name</source>
        <translation>Zadajte celé meno pacienta</translation>
    </message>
    <message>
        <source>Model file</source>
        <translation>Súbor modelu</translation>
    </message>
    <message>
        <source>Save result</source>
        <translation>Uložiť výsledok</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>Súbor CSV (*.csv)</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>Súbor PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Can not write the result file %1</source>
        <translation>Súbor výsledkov %1 nemožno zapísať</translation>
    </message>
    <message>
        <source>Open result file</source>
        <translation>Otvoriť súbor výsledkov</translation>
    </message>
    <message>
        <source>Do you want to open the result file?</source>
        <translation>Chcete otvoriť súbor výsledkov?</translation>
    </message>
    <message>
        <source>Cephalometry surgery report</source>
        <translation>Chirurgická správa kefalometrie</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotácia</translation>
    </message>
    <message>
        <source>angles</source>
        <translation>stupne</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Posun</translation>
    </message>
    <message>
        <source>Start from the beginning</source>
        <translation>Začať od začiatku</translation>
    </message>
    <message>
        <source>Reset adjustments</source>
        <translation>Obnoviť úpravy</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Štart</translation>
    </message>
    <message>
        <source>Next point</source>
        <translation>Ďalší bod</translation>
    </message>
    <message>
        <source>Prev point</source>
        <translation>Predchádzajúci bod</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tlačiť</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Porovnať</translation>
    </message>
    <message>
        <source>Show help picture</source>
        <translation>Zobraziť pomocný obrázok</translation>
    </message>
    <message>
        <source>Show cephalometry point name</source>
        <translation>Zobraziť názov kefalometrického bodu</translation>
    </message>
    <message>
        <source>Move along line</source>
        <translation>Posunúť pozdĺž čiary</translation>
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
        <translation>Veľkosť bodu:</translation>
    </message>
    <message>
        <source>Label text size:</source>
        <comment>the same label in Polish</comment>
        <translation>Veľkosť textu popisov:</translation>
    </message>
    <message>
        <source>Compare to:</source>
        <translation>Porovnať s:</translation>
    </message>
    <message>
        <source>Compare with:</source>
        <translation>Porovnať s:</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Základ</translation>
    </message>
    <message>
        <source>Cephalometry wizard</source>
        <translation>Sprievodca kefalometriou</translation>
    </message>
    <message>
        <source>Compare cephalometries</source>
        <translation>Porovnať kefalometrie</translation>
    </message>
    <message>
        <source>Surgery</source>
        <translation>Chirurgia</translation>
    </message>
    <message>
        <source>Add new cephalometry</source>
        <translation>Pridať novú kefalometriu</translation>
    </message>
    <message>
        <source>Edit cephalometry</source>
        <translation>Upraviť kefalometriu</translation>
    </message>
    <message>
        <source>Draw soft tissue</source>
        <translation>Kresliť mäkké tkanivá</translation>
    </message>
    <message>
        <source>Erase soft tissue</source>
        <translation>Vymazať mäkké tkanivá</translation>
    </message>
    <message>
        <source>Show points</source>
        <translation>Zobraziť body</translation>
    </message>
    <message>
        <source>Show lines</source>
        <translation>Zobraziť čiary</translation>
    </message>
    <message>
        <source>Show soft tisue</source>
        <translation>Zobraziť mäkké tkanivá</translation>
    </message>
    <message>
        <source>Compare values</source>
        <translation>Porovnať hodnoty</translation>
    </message>
    <message>
        <source>Add help line</source>
        <translation>Pridať pomocnú čiaru</translation>
    </message>
    <message>
        <source>Print report</source>
        <translation>Tlačiť správu</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Premenovať</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>Change line name</source>
        <translation>Zmeniť názov čiary</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nový názov:</translation>
    </message>
    <message>
        <source>Creating cephalometry</source>
        <translation>Vytváranie kefalometrie</translation>
    </message>
    <message>
        <source>Can not do cephalometry without set cephalometry image.</source>
        <translation>Bez nastavenej kefalometrickej snímky nemožno kefalometriu vykonať.</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrácia</translation>
    </message>
    <message>
        <source>Do you want to calibrate picture? Without calibration linear results of the analysis will be not available</source>
        <translation>Chcete obrázok kalibrovať? Bez kalibrácie nebudú lineárne výsledky analýzy k dispozícii</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Prepísať</translation>
    </message>
    <message>
        <source>Do you want overwrite present cephalometry that was done on this picture?</source>
        <translation>Chcete prepísať existujúcu kefalometriu vykonanú na tomto obrázku?</translation>
    </message>
    <message>
        <source>File error</source>
        <translation>Chyba súboru</translation>
    </message>
    <message>
        <source>Can not load cephalometry file</source>
        <translation>Súbor kefalometrie nemožno načítať</translation>
    </message>
    <message>
        <source>Can not load cephalometry due to invalid XML file</source>
        <translation>Kefalometriu nemožno načítať pre neplatný súbor XML</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>Vybrať obrázok</translation>
    </message>
    <message>
        <source> [no date]</source>
        <translation> [bez dátumu]</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použiť</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::CephalometryWizard</name>
    <message>
        <source>Name:</source>
        <translation>Meno:</translation>
    </message>
    <message>
        <source>Show all points</source>
        <translation>Zobraziť všetky body</translation>
    </message>
    <message>
        <source>Add help picture</source>
        <translation>Pridať pomocný obrázok</translation>
    </message>
    <message>
        <source>List of points:</source>
        <translation>Zoznam bodov:</translation>
    </message>
    <message>
        <source>Prev point</source>
        <translation>Predchádzajúci bod</translation>
    </message>
    <message>
        <source>Next point</source>
        <translation>Ďalší bod</translation>
    </message>
    <message>
        <source>Image files (*.jpg)</source>
        <translation>Súbory obrázkov (*.jpg)</translation>
    </message>
    <message>
        <source>Can not read the picture %1</source>
        <translation>Obrázok %1 nemožno prečítať</translation>
    </message>
    <message>
        <source>Save cephalometry XML as</source>
        <translation>Uložiť XML kefalometrie ako</translation>
    </message>
    <message>
        <source>XML files (*.xml)</source>
        <translation>Súbory XML (*.xml)</translation>
    </message>
    <message>
        <source>Saving cephalometry error</source>
        <translation>Chyba ukladania kefalometrie</translation>
    </message>
    <message>
        <source>Can not save cephalometry file %1: %2</source>
        <translation>Súbor kefalometrie %1 nemožno uložiť: %2</translation>
    </message>
    <message>
        <source>Function name</source>
        <translation>Názov funkcie</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Standart value</source>
        <translation>Štandardná hodnota</translation>
    </message>
    <message>
        <source>Standart deviation</source>
        <translation>Smerodajná odchýlka</translation>
    </message>
    <message>
        <source>Right angle direction</source>
        <translation>Smer pravého uhla</translation>
    </message>
    <message>
        <source>Add function</source>
        <translation>Pridať funkciu</translation>
    </message>
    <message>
        <source>Save function</source>
        <translation>Uložiť funkciu</translation>
    </message>
    <message>
        <source>Remove selected function</source>
        <translation>Odstrániť vybranú funkciu</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Posunúť nahor</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Posunúť nadol</translation>
    </message>
    <message>
        <source>Choose point</source>
        <translation>Vybrať bod</translation>
    </message>
    <message>
        <source>Choose line</source>
        <translation>Vybrať čiaru</translation>
    </message>
    <message>
        <source>Choose function</source>
        <translation>Vybrať funkciu</translation>
    </message>
    <message>
        <source>Adding function error</source>
        <translation>Chyba pridania funkcie</translation>
    </message>
    <message>
        <source>Function name is empty</source>
        <translation>Názov funkcie je prázdny</translation>
    </message>
    <message>
        <source>Function symbol is empty</source>
        <translation>Symbol funkcie je prázdny</translation>
    </message>
    <message>
        <source>Function name is already exists</source>
        <translation>Názov funkcie už existuje</translation>
    </message>
    <message>
        <source>Function symbol is already exists</source>
        <translation>Symbol funkcie už existuje</translation>
    </message>
    <message>
        <source>Function deviation is wrong definied. Must be a number different from 0</source>
        <translation>Odchýlka funkcie je zle definovaná. Musí to byť číslo rôzne od 0</translation>
    </message>
    <message>
        <source>Function type is not choose</source>
        <translation>Nie je vybraný typ funkcie</translation>
    </message>
    <message>
        <source>Function arguments can not be the same</source>
        <translation>Argumenty funkcie nesmú byť rovnaké</translation>
    </message>
    <message>
        <source>Function arguments is not choose</source>
        <translation>Nie sú vybrané argumenty funkcie</translation>
    </message>
    <message>
        <source>Saving function error</source>
        <translation>Chyba uloženia funkcie</translation>
    </message>
    <message>
        <source>Function can not sum itself</source>
        <translation>Funkcia nemôže sčítať sama seba</translation>
    </message>
    <message>
        <source>Save function as new</source>
        <translation>Uložiť funkciu ako novú</translation>
    </message>
    <message>
        <source>Removing function error</source>
        <translation>Chyba odstránenia funkcie</translation>
    </message>
    <message>
        <source>Function is use in sum of functions!</source>
        <translation>Funkcia je použitá v súčte funkcií!</translation>
    </message>
    <message>
        <source>Line name:</source>
        <translation>Názov čiary:</translation>
    </message>
    <message>
        <source>Symbol:</source>
        <translation>Symbol:</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farba</translation>
    </message>
    <message>
        <source>Perpendicular to first point</source>
        <translation>Kolmo na prvý bod</translation>
    </message>
    <message>
        <source>Do not end line on first point</source>
        <translation>Neukončovať čiaru v prvom bode</translation>
    </message>
    <message>
        <source>Perpendicular to second point</source>
        <translation>Kolmo na druhý bod</translation>
    </message>
    <message>
        <source>Do not end line on second point</source>
        <translation>Neukončovať čiaru v druhom bode</translation>
    </message>
    <message>
        <source>Parallel to X</source>
        <translation>Rovnobežne s X</translation>
    </message>
    <message>
        <source>Parallel to Y</source>
        <translation>Rovnobežne s Y</translation>
    </message>
    <message>
        <source>Hide this line</source>
        <translation>Skryť túto čiaru</translation>
    </message>
    <message>
        <source>Add line</source>
        <translation>Pridať čiaru</translation>
    </message>
    <message>
        <source>Save line</source>
        <translation>Uložiť čiaru</translation>
    </message>
    <message>
        <source>Remove selected line</source>
        <translation>Odstrániť vybranú čiaru</translation>
    </message>
    <message>
        <source>Choose first point</source>
        <translation>Vyberte prvý bod</translation>
    </message>
    <message>
        <source>Choose second point</source>
        <translation>Vyberte druhý bod</translation>
    </message>
    <message>
        <source>Adding line error</source>
        <translation>Chyba pridania čiary</translation>
    </message>
    <message>
        <source>Please select line points</source>
        <translation>Vyberte body čiary</translation>
    </message>
    <message>
        <source>Selected line points must be different</source>
        <translation>Vybrané body čiary musia byť rôzne</translation>
    </message>
    <message>
        <source>Line name is empty</source>
        <translation>Názov čiary je prázdny</translation>
    </message>
    <message>
        <source>Line symbol is empty</source>
        <translation>Symbol čiary je prázdny</translation>
    </message>
    <message>
        <source>Save line as new</source>
        <translation>Uložiť čiaru ako novú</translation>
    </message>
    <message>
        <source>Line symbol already exists</source>
        <translation>Symbol čiary už existuje</translation>
    </message>
    <message>
        <source>Line contains this points already exists : </source>
        <translation>Čiara s týmito bodmi už existuje : </translation>
    </message>
    <message>
        <source>Line name already exists</source>
        <translation>Názov čiary už existuje</translation>
    </message>
    <message>
        <source>Removing line error</source>
        <translation>Chyba odstránenia čiary</translation>
    </message>
    <message>
        <source>Line is use in function!</source>
        <translation>Čiara je použitá vo funkcii!</translation>
    </message>
    <message>
        <source>Point name</source>
        <translation>Názov bodu</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Project point on line</source>
        <translation>Premietnuť bod na čiaru</translation>
    </message>
    <message>
        <source>Mid point</source>
        <translation>Stredový bod</translation>
    </message>
    <message>
        <source>Cross line</source>
        <translation>Priesečník čiar</translation>
    </message>
    <message>
        <source>Rotate point</source>
        <translation>Otočiť bod</translation>
    </message>
    <message>
        <source>Hide this point</source>
        <translation>Skryť tento bod</translation>
    </message>
    <message>
        <source>Add point</source>
        <translation>Pridať bod</translation>
    </message>
    <message>
        <source>Save point</source>
        <translation>Uložiť bod</translation>
    </message>
    <message>
        <source>Remove selected point</source>
        <translation>Odstrániť vybraný bod</translation>
    </message>
    <message>
        <source>Chose point to throw</source>
        <translation>Vyberte bod na premietnutie</translation>
    </message>
    <message>
        <source>Chose line to throw</source>
        <translation>Vyberte čiaru na premietnutie</translation>
    </message>
    <message>
        <source>Chose point to rotate</source>
        <translation>Vyberte bod na otočenie</translation>
    </message>
    <message>
        <source>Chose center point</source>
        <translation>Vyberte stredový bod</translation>
    </message>
    <message>
        <source>Adding point error</source>
        <translation>Chyba pridania bodu</translation>
    </message>
    <message>
        <source>Point name is empty</source>
        <translation>Názov bodu je prázdny</translation>
    </message>
    <message>
        <source>Point symbol is empty</source>
        <translation>Symbol bodu je prázdny</translation>
    </message>
    <message>
        <source>Point name already exists</source>
        <translation>Názov bodu už existuje</translation>
    </message>
    <message>
        <source>Point symbol already exists</source>
        <translation>Symbol bodu už existuje</translation>
    </message>
    <message>
        <source>Choose rotate center point</source>
        <translation>Vyberte stred otáčania</translation>
    </message>
    <message>
        <source>Choose point to rotate</source>
        <translation>Vyberte bod na otočenie</translation>
    </message>
    <message>
        <source>Choose line to throw</source>
        <translation>Vyberte čiaru na premietnutie</translation>
    </message>
    <message>
        <source>Choose point to throw</source>
        <translation>Vyberte bod na premietnutie</translation>
    </message>
    <message>
        <source>Choose first point to midpoint</source>
        <translation>Vyberte prvý bod pre stredový bod</translation>
    </message>
    <message>
        <source>Choose second point to midpoint</source>
        <translation>Vyberte druhý bod pre stredový bod</translation>
    </message>
    <message>
        <source>Choose first cross line</source>
        <translation>Vyberte prvú priesečnú čiaru</translation>
    </message>
    <message>
        <source>Choose second cross line</source>
        <translation>Vyberte druhú priesečnú čiaru</translation>
    </message>
    <message>
        <source>Lines can not be the same</source>
        <translation>Čiary nesmú byť rovnaké</translation>
    </message>
    <message>
        <source>Save point as new</source>
        <translation>Uložiť bod ako nový</translation>
    </message>
    <message>
        <source>Removing point error</source>
        <translation>Chyba odstránenia bodu</translation>
    </message>
    <message>
        <source>Point is use in function!</source>
        <translation>Bod je použitý vo funkcii!</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Žiadny</translation>
    </message>
    <message>
        <source>Angle with 2 lines</source>
        <translation>Uhol z 2 priamok</translation>
    </message>
    <message>
        <source>Angle with 3 points</source>
        <translation>Uhol z 3 bodov</translation>
    </message>
    <message>
        <source>Choose first arg</source>
        <translation>Vyberte prvý argument</translation>
    </message>
    <message>
        <source>Choose fourth arg</source>
        <translation>Vyberte štvrtý argument</translation>
    </message>
    <message>
        <source>Choose second arg</source>
        <translation>Vyberte druhý argument</translation>
    </message>
    <message>
        <source>Choose third arg</source>
        <translation>Vyberte tretí argument</translation>
    </message>
    <message>
        <source>Choose type function</source>
        <translation>Vyberte typ funkcie</translation>
    </message>
    <message>
        <source>Default left</source>
        <translation>Predvolené vľavo</translation>
    </message>
    <message>
        <source>Default right</source>
        <translation>Predvolené vpravo</translation>
    </message>
    <message>
        <source>Default rus</source>
        <translation>Predvolené RUS</translation>
    </message>
    <message>
        <source>Difference in the length of the sections</source>
        <translation>Rozdiel dĺžok úsečiek</translation>
    </message>
    <message>
        <source>Distance line-line</source>
        <translation>Vzdialenosť priamka-priamka</translation>
    </message>
    <message>
        <source>Distance point-line</source>
        <translation>Vzdialenosť bod-priamka</translation>
    </message>
    <message>
        <source>Distance point-point</source>
        <translation>Vzdialenosť bod-bod</translation>
    </message>
    <message>
        <source>Distance point-point on plane</source>
        <translation>Vzdialenosť bod-bod v rovine</translation>
    </message>
    <message>
        <source>Edit analyse name</source>
        <translation>Upraviť názov analýzy</translation>
    </message>
    <message>
        <source>Edit functions</source>
        <translation>Upraviť funkcie</translation>
    </message>
    <message>
        <source>Edit help pictures</source>
        <translation>Upraviť pomocné obrázky</translation>
    </message>
    <message>
        <source>Edit lines</source>
        <translation>Upraviť priamky</translation>
    </message>
    <message>
        <source>Edit points</source>
        <translation>Upraviť body</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Hlavička</translation>
    </message>
    <message>
        <source>Proportion</source>
        <translation>Pomer</translation>
    </message>
    <message>
        <source>SWIP</source>
        <translation>SWIP</translation>
    </message>
    <message>
        <source>Signed angle with 3 points</source>
        <translation>Uhol so znamienkom z 3 bodov</translation>
    </message>
    <message>
        <source>Signed distance point to line</source>
        <translation>Vzdialenosť so znamienkom bod-priamka</translation>
    </message>
    <message>
        <source>Signed distance point-point on plane with ref point</source>
        <translation>Vzdialenosť so znamienkom bod-bod v rovine s referenčným bodom</translation>
    </message>
    <message>
        <source>Sum of functions</source>
        <translation>Súčet funkcií</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ChooseModelForSuperimpositionDialog</name>
    <message>
        <source>Compare</source>
        <translation>Porovnať</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Choose models to superimposition</source>
        <translation>Vyberte modely na superpozíciu</translation>
    </message>
    <message>
        <source>First model</source>
        <translation>Prvý model</translation>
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
        <translation>Krajina</translation>
    </message>
    <message>
        <source>Select Jaw Type</source>
        <translation>Vyberte typ čeľuste</translation>
    </message>
    <message>
        <source>Upper jaw</source>
        <translation>Horná čeľusť</translation>
    </message>
    <message>
        <source>Lower jaw</source>
        <translation>Dolná čeľusť</translation>
    </message>
    <message>
        <source>Verification of Dicom Information</source>
        <translation>Overenie informácií DICOM</translation>
    </message>
    <message>
        <source>Patient Name</source>
        <translation>Priezvisko pacienta</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Krstné meno</translation>
    </message>
    <message>
        <source>Creation date</source>
        <translation>Dátum vytvorenia</translation>
    </message>
    <message>
        <source>Name - Displayed in the Shell of Shared People</source>
        <translation>Meno - zobrazené v prostredí zdieľaných osôb</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ContourTabWidget</name>
    <message>
        <source>To start defining contours please select tooth on a contour tab.</source>
        <translation>Na začatie určovania obrysov vyberte zub na karte obrysov.</translation>
    </message>
    <message>
        <source>To change tooth axis please select tooth on a contour tab.
Then clip teeth.</source>
        <translation>Na zmenu osi zuba vyberte zub na karte obrysov.
Potom vyrežte zuby.</translation>
    </message>
    <message>
        <source>To change tooth axis please select tooth on a contour tab.
Then add the cones.</source>
        <translation>Na zmenu osi zuba vyberte zub na karte obrysov.
Potom pridajte kužele.</translation>
    </message>
    <message>
        <source>Attachment import</source>
        <translation>Import attachmentu</translation>
    </message>
    <message>
        <source>Select parent tooth</source>
        <translation>Vyberte nadradený zub</translation>
    </message>
    <message>
        <source>Aligners</source>
        <translation>Alignery</translation>
    </message>
    <message>
        <source>Open model file</source>
        <translation>Otvoriť súbor modelu</translation>
    </message>
    <message>
        <source>Model files (*.stl)</source>
        <translation>Súbory modelov (*.stl)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>No objects found</source>
        <translation>Nenašli sa žiadne objekty</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornenie</translation>
    </message>
    <message>
        <source>All contours are accepted!</source>
        <translation>Všetky obrysy sú prijaté!</translation>
    </message>
    <message>
        <source>Contour already created</source>
        <translation>Obrys je už vytvorený</translation>
    </message>
    <message>
        <source>Pick at least 4 points</source>
        <translation>Vyberte aspoň 4 body</translation>
    </message>
    <message>
        <source>All contours are ready!</source>
        <translation>Všetky obrysy sú pripravené!</translation>
    </message>
    <message>
        <source>Create at least 1 contour</source>
        <translation>Vytvorte aspoň 1 obrys</translation>
    </message>
    <message>
        <source>Defining other contours will not be possible when you accept existing contours!</source>
        <translation>Po prijatí existujúcich obrysov už nebude možné určovať ďalšie obrysy!</translation>
    </message>
    <message>
        <source>Finding contours is not possible for this model.
Try using the manual mode.
</source>
        <translation>Hľadanie obrysov pre tento model nie je možné.
Skúste ručný režim.
</translation>
    </message>
    <message>
        <source>Finding contours is ready!</source>
        <translation>Hľadanie obrysov je dokončené!</translation>
    </message>
    <message>
        <source>Teeth segmentation is ready!</source>
        <translation>Segmentácia zubov je pripravená!</translation>
    </message>
    <message>
        <source>Arch 3D</source>
        <translation>3D oblúk</translation>
    </message>
    <message>
        <source>Check collisions after move</source>
        <translation>Kontrolovať kolízie po pohybe</translation>
    </message>
    <message>
        <source>Recalculate collisions</source>
        <translation>Prepočítať kolízie</translation>
    </message>
    <message>
        <source>Move points on plane</source>
        <translation>Posúvať body po rovine</translation>
    </message>
    <message>
        <source>Biomehanic</source>
        <translation>Biomechanika</translation>
    </message>
    <message>
        <source>Align view to plane</source>
        <translation>Zarovnať pohľad s rovinou</translation>
    </message>
    <message>
        <source>Soft tissue</source>
        <translation>Mäkké tkanivá</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Úprava</translation>
    </message>
    <message>
        <source>[FRONT] Front-back range</source>
        <translation>[PREDNÝ] Predozadný rozsah</translation>
    </message>
    <message>
        <source>[SIDE] Mesial-distal range</source>
        <translation>[BOČNÝ] Meziodistálny rozsah</translation>
    </message>
    <message>
        <source>[DEPTH] range</source>
        <translation>[HĹBKA] Rozsah</translation>
    </message>
    <message>
        <source>Selected : </source>
        <translation>Vybrané : </translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Obnoviť</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Medziľahlá</translation>
    </message>
    <message>
        <source>Change layout name</source>
        <translation>Zmeniť názov usporiadania</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nový názov:</translation>
    </message>
    <message>
        <source>Copy layout</source>
        <translation>Kopírovať usporiadanie</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Setup</translation>
    </message>
    <message>
        <source>Teeth Segmentation</source>
        <translation>Segmentácia zubov</translation>
    </message>
    <message>
        <source>Selected : NONE</source>
        <translation>Vybrané : NIČ</translation>
    </message>
    <message>
        <source>Step 0: Choose segmentation method</source>
        <translation>Krok 0: Vyberte metódu segmentácie</translation>
    </message>
    <message>
        <source>Step 1: Select points on upper teeth</source>
        <translation>Krok 1: Vyberte body na horných zuboch</translation>
    </message>
    <message>
        <source>Step 2: Select points on lower teeth</source>
        <translation>Krok 2: Vyberte body na dolných zuboch</translation>
    </message>
    <message>
        <source>Step 3: Check contours on upper teeth</source>
        <translation>Krok 3: Skontrolujte obrysy horných zubov</translation>
    </message>
    <message>
        <source>Step 4: Check contours on lower teeth</source>
        <translation>Krok 4: Skontrolujte obrysy dolných zubov</translation>
    </message>
    <message>
        <source>Step 5: Check cones on upper teeth</source>
        <translation>Krok 5: Skontrolujte kužele horných zubov</translation>
    </message>
    <message>
        <source>Step 6: Check cones on lower teeth</source>
        <translation>Krok 6: Skontrolujte kužele dolných zubov</translation>
    </message>
    <message>
        <source>Step 7: Finalize</source>
        <translation>Krok 7: Dokončenie</translation>
    </message>
    <message>
        <source> - Select points on upper teeth</source>
        <translation> - Vyberte body na horných zuboch</translation>
    </message>
    <message>
        <source> - Select points on lower teeth</source>
        <translation> - Vyberte body na dolných zuboch</translation>
    </message>
    <message>
        <source> - Check contours on upper teeth</source>
        <translation> - Skontrolujte obrysy horných zubov</translation>
    </message>
    <message>
        <source> - Check contours on lower teeth</source>
        <translation> - Skontrolujte obrysy dolných zubov</translation>
    </message>
    <message>
        <source> - Check cones on upper teeth</source>
        <translation> - Skontrolujte kužele horných zubov</translation>
    </message>
    <message>
        <source> - Check cones on lower teeth</source>
        <translation> - Skontrolujte kužele dolných zubov</translation>
    </message>
    <message>
        <source> - Finalize</source>
        <translation> - Dokončenie</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Dokončiť</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Ďalej</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Späť</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Upraviť</translation>
    </message>
    <message>
        <source>Smile simulation</source>
        <translation>Simulácia úsmevu</translation>
    </message>
    <message>
        <source>Picture rotation</source>
        <translation>Otočenie obrázka</translation>
    </message>
    <message>
        <source>Picture transparency</source>
        <translation>Priehľadnosť obrázka</translation>
    </message>
    <message>
        <source>Tilt</source>
        <translation>Naklonenie</translation>
    </message>
    <message>
        <source>Defining teeth contours</source>
        <translation>Určovanie obrysov zubov</translation>
    </message>
    <message>
        <source>Clip teeth</source>
        <translation>Vyrezať zuby</translation>
    </message>
    <message>
        <source>Add cones</source>
        <translation>Pridať kužele</translation>
    </message>
    <message>
        <source>Teeth segmentation</source>
        <translation>Segmentácia zubov</translation>
    </message>
    <message>
        <source>Change teeth contours</source>
        <translation>Zmeniť obrysy zubov</translation>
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
        <translation>Susedné body na posunutie</translation>
    </message>
    <message>
        <source>Cone size</source>
        <translation>Veľkosť kužeľa</translation>
    </message>
    <message>
        <source>Cone rotation</source>
        <translation>Otočenie kužeľa</translation>
    </message>
    <message>
        <source>Select tooth:</source>
        <translation>Vyberte zub:</translation>
    </message>
    <message>
        <source>current tooth </source>
        <translation>aktuálny zub </translation>
    </message>
    <message>
        <source>Create contour</source>
        <translation>Vytvoriť obrys</translation>
    </message>
    <message>
        <source>Remove contour</source>
        <translation>Odstrániť obrys</translation>
    </message>
    <message>
        <source>Accept all contours</source>
        <translation>Prijať všetky obrysy</translation>
    </message>
    <message>
        <source>Aligner</source>
        <translation>Aligner</translation>
    </message>
    <message>
        <source>Layout 1</source>
        <translation>Usporiadanie 1</translation>
    </message>
    <message>
        <source>Layout 2</source>
        <translation>Usporiadanie 2</translation>
    </message>
    <message>
        <source>Create layout from brackets on wire</source>
        <translation>Vytvoriť usporiadanie zo zámkov na oblúku</translation>
    </message>
    <message>
        <source>Add intermediate position</source>
        <translation>Pridať medziľahlú polohu</translation>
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
        <translation>Min. odchýlka</translation>
    </message>
    <message>
        <source>Max deviation</source>
        <translation>Max. odchýlka</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotácia</translation>
    </message>
    <message>
        <source>Calculate teeth distances</source>
        <translation>Vypočítať vzdialenosti zubov</translation>
    </message>
    <message>
        <source>Max move per step</source>
        <translation>Max. pohyb na fázu</translation>
    </message>
    <message>
        <source>Max rotation per step</source>
        <translation>Max. rotácia na fázu</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Obe</translation>
    </message>
    <message>
        <source>Only upper jaw</source>
        <translation>Len horná čeľusť</translation>
    </message>
    <message>
        <source>Only lower jaw</source>
        <translation>Len dolná čeľusť</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Vytvoriť</translation>
    </message>
    <message>
        <source>Upload setup</source>
        <translation>Nahrať setup</translation>
    </message>
    <message>
        <source>Upload model to server</source>
        <translation>Nahrať model na server</translation>
    </message>
    <message>
        <source>Create layout from 3D arch</source>
        <translation>Vytvoriť usporiadanie z 3D oblúka</translation>
    </message>
    <message>
        <source>Create layout from arch</source>
        <translation>Vytvoriť usporiadanie z oblúka</translation>
    </message>
    <message>
        <source>Calculate tooth position from</source>
        <translation>Vypočítať polohu zuba z</translation>
    </message>
    <message>
        <source>measurements</source>
        <translation>meraní</translation>
    </message>
    <message>
        <source>long axis</source>
        <translation>dlhej osi</translation>
    </message>
    <message>
        <source>Add attachment</source>
        <translation>Pridať attachment</translation>
    </message>
    <message>
        <source>Screw movement</source>
        <translation>Skrutkový pohyb</translation>
    </message>
    <message>
        <source>Show plane of rotatnion</source>
        <translation>Zobraziť rovinu rotácie</translation>
    </message>
    <message>
        <source>Show 3D arch</source>
        <translation>Zobraziť 3D oblúk</translation>
    </message>
    <message>
        <source>Show 3D arch in global scope</source>
        <translation>Zobraziť 3D oblúk v globálnom rozsahu</translation>
    </message>
    <message>
        <source>Simulate soft tissue movement</source>
        <translation>Simulovať pohyb mäkkých tkanív</translation>
    </message>
    <message>
        <source>Show stripping for all teeth</source>
        <translation>Zobraziť stripping všetkých zubov</translation>
    </message>
    <message>
        <source>Superimpose model</source>
        <translation>Superponovať model</translation>
    </message>
    <message>
        <source>Initial position</source>
        <translation>Počiatočná poloha</translation>
    </message>
    <message>
        <source>Final position</source>
        <translation>Konečná poloha</translation>
    </message>
    <message>
        <source>Edit picture</source>
        <translation>Upraviť obrázok</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Posunúť nahor</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Posunúť nadol</translation>
    </message>
    <message>
        <source>Move left</source>
        <translation>Posunúť vľavo</translation>
    </message>
    <message>
        <source>Move right</source>
        <translation>Posunúť vpravo</translation>
    </message>
    <message>
        <source>Move forward</source>
        <translation>Posunúť dopredu</translation>
    </message>
    <message>
        <source>Move backward</source>
        <translation>Posunúť dozadu</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Priblížiť</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Oddialiť</translation>
    </message>
    <message>
        <source>Tilt picture</source>
        <translation>Nakloniť obrázok</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Zub %1</translation>
    </message>
    <message>
        <source>Hide gingivae</source>
        <translation>Skryť ďasná</translation>
    </message>
    <message>
        <source>Show brackets</source>
        <translation>Zobraziť zámky</translation>
    </message>
    <message>
        <source>Show arches</source>
        <translation>Zobraziť oblúky</translation>
    </message>
    <message>
        <source>Show brackets on wires</source>
        <translation>Zobraziť zámky na oblúkoch</translation>
    </message>
    <message>
        <source>Show only selected tooth</source>
        <translation>Zobraziť len vybraný zub</translation>
    </message>
    <message>
        <source>Show occlusal plane</source>
        <translation>Zobraziť oklúznu rovinu</translation>
    </message>
    <message>
        <source>Show tooth contours</source>
        <translation>Zobraziť obrysy zubov</translation>
    </message>
    <message>
        <source>Automatically update occlusion</source>
        <translation>Automaticky aktualizovať oklúziu</translation>
    </message>
    <message>
        <source>Set center of resistance</source>
        <translation>Nastaviť stred odporu</translation>
    </message>
    <message>
        <source>Move COR vector</source>
        <translation>Posunúť vektor stredu odporu</translation>
    </message>
    <message>
        <source>Detect collisions</source>
        <translation>Zistiť kolízie</translation>
    </message>
    <message>
        <source>Cut teeth</source>
        <translation>Rozrezať zuby</translation>
    </message>
    <message>
        <source>Disable attachments</source>
        <translation>Vypnúť attachmenty</translation>
    </message>
    <message>
        <source>Disable points of pressure</source>
        <translation>Vypnúť body tlaku</translation>
    </message>
    <message>
        <source>Disable other elements</source>
        <translation>Vypnúť ďalšie prvky</translation>
    </message>
    <message>
        <source>Restrict movement to bone</source>
        <translation>Obmedziť pohyb na kosť</translation>
    </message>
    <message>
        <source>Rename layout</source>
        <translation>Premenovať usporiadanie</translation>
    </message>
    <message>
        <source>Remove layout</source>
        <translation>Odstrániť usporiadanie</translation>
    </message>
    <message>
        <source>Upper jaw</source>
        <translation>Horná čeľusť</translation>
    </message>
    <message>
        <source>step</source>
        <translation>fáza</translation>
    </message>
    <message>
        <source>Lower jaw</source>
        <translation>Dolná čeľusť</translation>
    </message>
    <message>
        <source>Setup superimposition</source>
        <translation>Superpozícia setupu</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrácia</translation>
    </message>
    <message>
        <source>Please calibrate picture first.</source>
        <translation>Najprv kalibrujte obrázok.</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Pokyny</translation>
    </message>
    <message>
        <source>Right click to place point. Left mouse click over point and drag to move it.</source>
        <translation>Kliknutím pravým tlačidlom umiestnite bod. Kliknutím ľavým tlačidlom na bod a ťahaním ho posuniete.</translation>
    </message>
    <message>
        <source>Zoom in and out using mouse wheel</source>
        <translation>Približujte a odďaľujte kolieskom myši</translation>
    </message>
    <message>
        <source>Reset points</source>
        <translation>Obnoviť body</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Only upper jaw : </source>
        <translation>Len horná čeľusť : </translation>
    </message>
    <message>
        <source> steps</source>
        <translation> fáz</translation>
    </message>
    <message>
        <source>Only lower jaw : </source>
        <translation>Len dolná čeľusť : </translation>
    </message>
    <message>
        <source>Both : </source>
        <translation>Obe : </translation>
    </message>
    <message>
        <source>None</source>
        <translation>Žiadny</translation>
    </message>
    <message>
        <source>No contours</source>
        <translation>Žiadne obrysy</translation>
    </message>
    <message>
        <source>Please define at least one contour</source>
        <translation>Určte aspoň jeden obrys</translation>
    </message>
    <message>
        <source>Contour creation failed</source>
        <translation>Vytvorenie obrysu zlyhalo</translation>
    </message>
    <message>
        <source>Calculating setup distances</source>
        <translation>Výpočet vzdialeností setupu</translation>
    </message>
    <message>
        <source>Teeth segmentation failed!</source>
        <translation>Segmentácia zubov zlyhala!</translation>
    </message>
    <message>
        <source>Second maxilla</source>
        <translation>Druhá horná čeľusť</translation>
    </message>
    <message>
        <source>Second mandible</source>
        <translation>Druhá dolná čeľusť</translation>
    </message>
    <message>
        <source>No layout was made: the 3D arch has a place for none of the teeth. It is drawn through the teeth&apos;s measured widths and needs at least three measured teeth on each side of the midline.</source>
        <translation>Nebolo vytvorené žiadne usporiadanie: 3D oblúk nemá miesto pre žiadny zo zubov. Vedie sa cez namerané šírky zubov a potrebuje aspoň tri namerané zuby na každej strane strednej čiary.</translation>
    </message>
    <message>
        <source>Cancel segmentation</source>
        <translation>Zrušiť segmentáciu</translation>
    </message>
    <message>
        <source>Cancel the segmentation? The contours of all teeth will be discarded.</source>
        <translation>Zrušiť segmentáciu? Obrysy všetkých zubov budú zahodené.</translation>
    </message>
    <message>
        <source>These teeth have no measured brackets; their aligner positions are measured on their own surface:
%1</source>
        <translation>Tieto zuby nemajú zmerané zámky; ich polohy na alignéroch sa merajú na ich vlastnom povrchu:
%1</translation>
    </message>
    <message>
        <source>No contour could be traced from the points of: %1
Pick at least 4 points round the foot of each of these teeth (the upper ones in the previous step), or remove its contour.</source>
        <translation>Z bodov týchto zubov sa nepodarilo vytvoriť obrys: %1
Vyberte aspoň 4 body okolo krčka každého z týchto zubov (horných v predchádzajúcom kroku) alebo odstráňte jeho obrys.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::CracowTabWidget</name>
    <message>
        <source>Upper palate</source>
        <translation>Horné podnebie</translation>
    </message>
    <message>
        <source>Upper 3-3</source>
        <translation>Horné 3-3</translation>
    </message>
    <message>
        <source>Upper 6-6</source>
        <translation>Horné 6-6</translation>
    </message>
    <message>
        <source>Lower palate</source>
        <translation>Dolné podnebie</translation>
    </message>
    <message>
        <source>Lower 3-3</source>
        <translation>Dolné 3-3</translation>
    </message>
    <message>
        <source>Lower 6-6</source>
        <translation>Dolné 6-6</translation>
    </message>
    <message>
        <source>Upper reference</source>
        <translation>Horná referencia</translation>
    </message>
    <message>
        <source>Lower reference</source>
        <translation>Dolná referencia</translation>
    </message>
    <message>
        <source>Arch length upper</source>
        <translation>Dĺžka horného oblúka</translation>
    </message>
    <message>
        <source>Arch length lower</source>
        <translation>Dĺžka dolného oblúka</translation>
    </message>
    <message>
        <source>Width upper 6+6</source>
        <translation>Horná šírka 6+6</translation>
    </message>
    <message>
        <source>Width upper 3+3</source>
        <translation>Horná šírka 3+3</translation>
    </message>
    <message>
        <source>Upper length</source>
        <translation>Horná dĺžka</translation>
    </message>
    <message>
        <source>Width lower 6+6</source>
        <translation>Dolná šírka 6+6</translation>
    </message>
    <message>
        <source>Width lower 3+3</source>
        <translation>Dolná šírka 3+3</translation>
    </message>
    <message>
        <source>Lower length</source>
        <translation>Dolná dĺžka</translation>
    </message>
    <message>
        <source>S1:BEFORE</source>
        <translation>S1:PRED</translation>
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
        <translation>Štatistika</translation>
    </message>
    <message>
        <source>Phantom teeth</source>
        <translation>Fantómové zuby</translation>
    </message>
    <message>
        <source>Set as value before setup</source>
        <translation>Nastaviť ako hodnotu pred setupom</translation>
    </message>
    <message>
        <source>Add phantom tooth</source>
        <translation>Pridať fantómový zub</translation>
    </message>
    <message>
        <source>Choose phantom tooth</source>
        <translation>Vybrať fantómový zub</translation>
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
        <translation>Hore</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Dole</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vľavo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Vpravo</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Vpredu</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Vzadu</translation>
    </message>
    <message>
        <source>Set picture</source>
        <translation>Nastaviť obrázok</translation>
    </message>
    <message>
        <source>Set note</source>
        <translation>Nastaviť poznámku</translation>
    </message>
    <message>
        <source>Set newest note</source>
        <translation>Nastaviť najnovšiu poznámku</translation>
    </message>
    <message>
        <source>Set oldest note</source>
        <translation>Nastaviť najstaršiu poznámku</translation>
    </message>
    <message>
        <source>Set model</source>
        <translation>Nastaviť model</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>Vybrať obrázok</translation>
    </message>
    <message>
        <source>Pick note</source>
        <translation>Vybrať poznámku</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::CutPreviewWindow</name>
    <message>
        <source>Cut preview</source>
        <translation>Náhľad rezu</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::CutTeethFloatingWindow</name>
    <message>
        <source>Cut teeth</source>
        <translation>Rozrezať zuby</translation>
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
        <translation>Zrušiť</translation>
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
        <translation>Vytvoriť panoramatický pohľad</translation>
    </message>
    <message>
        <source>Remove point</source>
        <translation>Odstrániť bod</translation>
    </message>
    <message>
        <source>Add point before</source>
        <translation>Pridať bod pred</translation>
    </message>
    <message>
        <source>Add point after</source>
        <translation>Pridať bod za</translation>
    </message>
    <message>
        <source>Remove all points</source>
        <translation>Odstrániť všetky body</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Vyp.</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Horná čeľusť</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Dolná čeľusť</translation>
    </message>
    <message>
        <source>Set panoramic curve</source>
        <translation>Nastaviť panoramatickú krivku</translation>
    </message>
    <message>
        <source>[mm]</source>
        <translation>[mm]</translation>
    </message>
    <message>
        <source>Th:</source>
        <translation>Hr.:</translation>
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
        <translation>Zaostriť</translation>
    </message>
    <message>
        <source>Panoramic curve</source>
        <translation>Panoramatická krivka</translation>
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
        <translation>Pridať implantát</translation>
    </message>
    <message>
        <source>Add mandible implant</source>
        <translation>Pridať implantát dolnej čeľuste</translation>
    </message>
    <message>
        <source>Add maxilla implant</source>
        <translation>Pridať implantát hornej čeľuste</translation>
    </message>
    <message>
        <source>Finish nerve points</source>
        <translation>Dokončiť body nervu</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::DiagnosticWizard</name>
    <message>
        <source>Crossbite</source>
        <translation>Krížový zhryz</translation>
    </message>
    <message>
        <source>Overhang</source>
        <translation>Predhryz</translation>
    </message>
    <message>
        <source>Asymetry</source>
        <translation>Asymetria</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Overbite</translation>
    </message>
    <message>
        <source>Openbite</source>
        <translation>Otvorený zhryz</translation>
    </message>
    <message>
        <source>Crossbite front/back</source>
        <translation>Krížový zhryz predný/zadný</translation>
    </message>
    <message>
        <source>Openbite front</source>
        <translation>Otvorený zhryz predný</translation>
    </message>
    <message>
        <source>Present milk teeth</source>
        <translation>Prítomné dočasné zuby</translation>
    </message>
    <message>
        <source>Ectopic eruption</source>
        <translation>Ektopické prerezávanie</translation>
    </message>
    <message>
        <source>Additional teeth</source>
        <translation>Nadpočetné zuby</translation>
    </message>
    <message>
        <source>Delayed teeth eruption</source>
        <translation>Oneskorené prerezávanie zubov</translation>
    </message>
    <message>
        <source>Ankylosis milk molars</source>
        <translation>Ankylóza dočasných molárov</translation>
    </message>
    <message>
        <source>Diastema</source>
        <translation>Diastéma</translation>
    </message>
    <message>
        <source>Transposition</source>
        <translation>Transpozícia</translation>
    </message>
    <message>
        <source>Primary eruption disorder</source>
        <translation>Primárna porucha erupcie</translation>
    </message>
    <message>
        <source>Traumatic teeth displacement</source>
        <translation>Traumatické posunutie zubov</translation>
    </message>
    <message>
        <source>Diagnosis made by:</source>
        <translation>Diagnózu stanovil:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>Diagnostika</translation>
    </message>
    <message>
        <source>If patient end growth</source>
        <translation>Ak pacient ukončil rast</translation>
    </message>
    <message>
        <source>Front-back</source>
        <translation>Predozadne</translation>
    </message>
    <message>
        <source>Class I</source>
        <translation>Trieda I</translation>
    </message>
    <message>
        <source>Class II, gr. 1</source>
        <translation>Trieda II, odd. 1</translation>
    </message>
    <message>
        <source>Class II, gr. 2</source>
        <translation>Trieda II, odd. 2</translation>
    </message>
    <message>
        <source>Class III</source>
        <translation>Trieda III</translation>
    </message>
    <message>
        <source>skeletal</source>
        <translation>skeletálna</translation>
    </message>
    <message>
        <source>dental</source>
        <translation>dentálna</translation>
    </message>
    <message>
        <source>Tranverse</source>
        <translation>Transverzálne</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertikálne</translation>
    </message>
    <message>
        <source>skeletal asymetry</source>
        <translation>skeletálna asymetria</translation>
    </message>
    <message>
        <source>dental asymetry</source>
        <translation>dentálna asymetria</translation>
    </message>
    <message>
        <source>Lack of permanent teeth</source>
        <translation>Chýbajúce stále zuby</translation>
    </message>
    <message>
        <source>Different</source>
        <translation>Iné</translation>
    </message>
    <message>
        <source>Crowding</source>
        <translation>Stiesnenie</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>ÁNO</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NIE</translation>
    </message>
    <message>
        <source>Only brackets</source>
        <translation>Iba zámky</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>Doplnkové</translation>
    </message>
    <message>
        <source>Board Bollard</source>
        <translation>Board Bollard</translation>
    </message>
    <message>
        <source>Obserwation</source>
        <translation>Pozorovanie</translation>
    </message>
    <message>
        <source>Camouflage</source>
        <translation>Kamufláž</translation>
    </message>
    <message>
        <source>Surgery</source>
        <translation>Chirurgia</translation>
    </message>
    <message>
        <source>Bite problems</source>
        <translation>Problémy zhryzu</translation>
    </message>
    <message>
        <source>Patient</source>
        <translation>Pacient</translation>
    </message>
    <message>
        <source>mature</source>
        <translation>dospelý</translation>
    </message>
    <message>
        <source>kid</source>
        <translation>dieťa</translation>
    </message>
    <message>
        <source>Defect</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>skeletal defect</source>
        <translation>skeletálna chyba</translation>
    </message>
    <message>
        <source>dental defect</source>
        <translation>dentálna chyba</translation>
    </message>
    <message>
        <source>Additional disease</source>
        <translation>Pridružené ochorenie</translation>
    </message>
    <message>
        <source>Orthodontic treatment</source>
        <translation>Ortodontická liečba</translation>
    </message>
    <message>
        <source>Additional devices</source>
        <translation>Doplnkové aparáty</translation>
    </message>
    <message>
        <source>Treatment orto/perio/protet/implant</source>
        <translation>Liečba orto/perio/protetika/implantáty</translation>
    </message>
    <message>
        <source>Necessary surgical treatment</source>
        <translation>Nutná chirurgická liečba</translation>
    </message>
    <message>
        <source>Orthodontic treatment (camouflage)</source>
        <translation>Ortodontická liečba (kamufláž)</translation>
    </message>
    <message>
        <source>Patient end growth</source>
        <translation>Rast pacienta ukončený</translation>
    </message>
    <message>
        <source>Add diseases (ex. perio, ssz, no many teeth, different) that require specialized treatment</source>
        <translation>Pridajte ochorenia (napr. perio, TMK, veľa chýbajúcich zubov, iné), ktoré vyžadujú špecializovanú liečbu</translation>
    </message>
    <message>
        <source>Add devices</source>
        <translation>Pridať aparáty</translation>
    </message>
    <message>
        <source>Defect type</source>
        <translation>Typ chyby</translation>
    </message>
    <message>
        <source>Growth affect effects of treatment</source>
        <translation>Rast ovplyvňuje účinky liečby</translation>
    </message>
    <message>
        <source>Necessary surgery</source>
        <translation>Nutná operácia</translation>
    </message>
    <message>
        <source>Orthodontic TreatmentAddDevices (camouflage)</source>
        <translation>Ortodontická liečba, doplnkové aparáty (kamufláž)</translation>
    </message>
    <message>
        <source>Orthopedic treatments / functional necessary</source>
        <translation>Nutná ortopedická / funkčná liečba</translation>
    </message>
    <message>
        <source>Growth makes it difficult to treatment</source>
        <translation>Rast sťažuje liečbu</translation>
    </message>
    <message>
        <source>Initial / limited treatment recommended</source>
        <translation>Odporúčaná počiatočná / obmedzená liečba</translation>
    </message>
    <message>
        <source>Observation then orthodontic treatment</source>
        <translation>Pozorovanie, potom ortodontická liečba</translation>
    </message>
    <message>
        <source>Observation then orthodontic treatment (possibly camouflage)</source>
        <translation>Pozorovanie, potom ortodontická liečba (prípadne kamufláž)</translation>
    </message>
    <message>
        <source>Narrow jaw</source>
        <translation>Úzka čeľusť</translation>
    </message>
    <message>
        <source>Defects class 3</source>
        <translation>Chyby triedy 3</translation>
    </message>
    <message>
        <source>Defects class 2</source>
        <translation>Chyby triedy 2</translation>
    </message>
    <message>
        <source>Overbite/short face, Openbite/long face</source>
        <translation>Hlboký zhryz/krátka tvár, otvorený zhryz/dlhá tvár</translation>
    </message>
    <message>
        <source>Necessary orthopedic effect</source>
        <translation>Nutný ortopedický účinok</translation>
    </message>
    <message>
        <source>Patient age</source>
        <translation>Vek pacienta</translation>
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
        <translation>Vek: &lt;11</translation>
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
        <translation>Vek: 11-15</translation>
    </message>
    <message>
        <source>Hyrax</source>
        <translation>Hyrax</translation>
    </message>
    <message>
        <source>Palatal implants</source>
        <translation>Podnebné implantáty</translation>
    </message>
    <message>
        <source>Age: &gt; 15</source>
        <translation>Vek: &gt; 15</translation>
    </message>
    <message>
        <source>SARPE</source>
        <translation>SARPE</translation>
    </message>
    <message>
        <source>Age is not essential</source>
        <translation>Vek nie je podstatný</translation>
    </message>
    <message>
        <source>Patient during puberty</source>
        <translation>Pacient v puberte</translation>
    </message>
    <message>
        <source>Puberty was</source>
        <translation>Puberta prebehla</translation>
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
        <translation>Korekcia predného skríženého zhryzu</translation>
    </message>
    <message>
        <source>Defect concerns:</source>
        <translation>Chyba sa týka:</translation>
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
        <translation>Vek &lt; 10</translation>
    </message>
    <message>
        <source>Face mask</source>
        <translation>Tvárová maska</translation>
    </message>
    <message>
        <source>Age &gt; 10</source>
        <translation>Vek &gt; 10</translation>
    </message>
    <message>
        <source>Does anyone in the family had a similar defect?</source>
        <translation>Mal niekto v rodine podobnú chybu?</translation>
    </message>
    <message>
        <source>Had</source>
        <translation>Mal</translation>
    </message>
    <message>
        <source>Patient before or on begining puberty?</source>
        <translation>Pacient pred pubertou alebo na jej začiatku?</translation>
    </message>
    <message>
        <source>DIAGNOSIS</source>
        <translation>DIAGNÓZA</translation>
    </message>
    <message>
        <source>TREAT</source>
        <translation>LIEČIŤ</translation>
    </message>
    <message>
        <source>NO Treat</source>
        <translation>NELIEČIŤ</translation>
    </message>
    <message>
        <source>NO Treat device</source>
        <translation>NELIEČIŤ, aparát</translation>
    </message>
    <message>
        <source>NO Treat temporary</source>
        <translation>NELIEČIŤ, dočasne</translation>
    </message>
    <message>
        <source>DIAGNOSIS - camuflage treatment</source>
        <translation>DIAGNÓZA - kamuflážna liečba</translation>
    </message>
    <message>
        <source>DIAGNOSIS - surgery</source>
        <translation>DIAGNÓZA - operácia</translation>
    </message>
    <message>
        <source>DIAGNOSIS - wait for puberty</source>
        <translation>DIAGNÓZA - počkať na pubertu</translation>
    </message>
    <message>
        <source>DIAGNOSIS - Adjust the position of the incisors and wait for puberty</source>
        <translation>DIAGNÓZA - upraviť postavenie rezákov a počkať na pubertu</translation>
    </message>
    <message>
        <source>DIAGNOSIS - cure to correct anterior crossbite</source>
        <translation>DIAGNÓZA - liečba na korekciu predného skríženého zhryzu</translation>
    </message>
    <message>
        <source>Treat</source>
        <translation>Liečiť</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Problémy</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Vek</translation>
    </message>
    <message>
        <source>Mature</source>
        <translation>Dospelý</translation>
    </message>
    <message>
        <source>No treat</source>
        <translation>Neliečiť</translation>
    </message>
    <message>
        <source>Kid</source>
        <translation>Dieťa</translation>
    </message>
    <message>
        <source>End growth</source>
        <translation>Rast ukončený</translation>
    </message>
    <message>
        <source>Add diseases</source>
        <translation>Pridať ochorenia</translation>
    </message>
    <message>
        <source>Treatment effectivnes</source>
        <translation>Účinnosť liečby</translation>
    </message>
    <message>
        <source>Ortophedic treatment</source>
        <translation>Ortopedická liečba</translation>
    </message>
    <message>
        <source>Growth problem</source>
        <translation>Problém rastu</translation>
    </message>
    <message>
        <source>Pre treatment</source>
        <translation>Predliečba</translation>
    </message>
    <message>
        <source>Observation treatment</source>
        <translation>Pozorovanie</translation>
    </message>
    <message>
        <source>Age &lt; 11</source>
        <translation>Vek &lt; 11</translation>
    </message>
    <message>
        <source>Age 11-15</source>
        <translation>Vek 11-15</translation>
    </message>
    <message>
        <source>Age &gt; 15</source>
        <translation>Vek &gt; 15</translation>
    </message>
    <message>
        <source>Class 2</source>
        <translation>Trieda 2</translation>
    </message>
    <message>
        <source>During puberty</source>
        <translation>V puberte</translation>
    </message>
    <message>
        <source>Was prubery</source>
        <translation>Puberta prebehla</translation>
    </message>
    <message>
        <source>Camuflage</source>
        <translation>Kamufláž</translation>
    </message>
    <message>
        <source>Class 3</source>
        <translation>Trieda 3</translation>
    </message>
    <message>
        <source>Mx or Mn</source>
        <translation>HČ alebo DČ</translation>
    </message>
    <message>
        <source>Is defect in family</source>
        <translation>Chyba v rodine?</translation>
    </message>
    <message>
        <source>Defect in family</source>
        <translation>Chyba v rodine</translation>
    </message>
    <message>
        <source>No defect in family</source>
        <translation>Žiadna chyba v rodine</translation>
    </message>
    <message>
        <source>Shortface / longface</source>
        <translation>Krátka tvár / dlhá tvár</translation>
    </message>
    <message>
        <source>Treat </source>
        <translation>Liečiť </translation>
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
        <translation>1. Reč</translation>
    </message>
    <message>
        <source>Speech correct</source>
        <translation>Reč správna</translation>
    </message>
    <message>
        <source>Spech i	ncorrect</source>
        <translation>Reč nesprávna</translation>
    </message>
    <message>
        <source>2. Face proportion</source>
        <translation>2. Proporcie tváre</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Správne</translation>
    </message>
    <message>
        <source>Incorrect</source>
        <translation>Nesprávne</translation>
    </message>
    <message>
        <source>3. Gingival smile</source>
        <translation>3. Gingiválny úsmev</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>ÁNO</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NIE</translation>
    </message>
    <message>
        <source>4. During smile are lip excessively covers the upper incisors?</source>
        <translation>4. Zakrýva pera pri úsmeve nadmerne horné rezáky?</translation>
    </message>
    <message>
        <source>5. Black corridors</source>
        <translation>5. Čierne koridory</translation>
    </message>
    <message>
        <source>6. Mandible motion range</source>
        <translation>6. Rozsah pohybu dolnej čeľuste</translation>
    </message>
    <message>
        <source>In norm</source>
        <translation>V norme</translation>
    </message>
    <message>
        <source>Limited</source>
        <translation>Obmedzený</translation>
    </message>
    <message>
        <source>7. Proportions of teeth</source>
        <translation>7. Proporcie zubov</translation>
    </message>
    <message>
        <source>8. Gingiva construction</source>
        <translation>8. Stavba ďasien</translation>
    </message>
    <message>
        <source>Gingiva correct</source>
        <translation>Ďasno správne</translation>
    </message>
    <message>
        <source>Gingiva incorrect</source>
        <translation>Ďasno nesprávne</translation>
    </message>
    <message>
        <source>9. Oral hygiene</source>
        <translation>9. Ústna hygiena</translation>
    </message>
    <message>
        <source>1 - bad</source>
        <translation>1 - zlá</translation>
    </message>
    <message>
        <source>5 - good</source>
        <translation>5 - dobrá</translation>
    </message>
    <message>
        <source>10. Is required professional hygienisation?</source>
        <translation>10. Je potrebná profesionálna hygiena?</translation>
    </message>
    <message>
        <source>11. Necessary medical treatment</source>
        <translation>11. Potrebná liečba</translation>
    </message>
    <message>
        <source>Gingivitis</source>
        <translation>Gingivitída</translation>
    </message>
    <message>
        <source>Periodontitis</source>
        <translation>Parodontitída</translation>
    </message>
    <message>
        <source>13. Other notes?</source>
        <translation>13. Ďalšie poznámky?</translation>
    </message>
    <message>
        <source>Clinical study</source>
        <translation>Klinické vyšetrenie</translation>
    </message>
    <message>
        <source>4. During smile</source>
        <translation>4. Pri úsmeve</translation>
    </message>
    <message>
        <source>10. Professional hygienisation</source>
        <translation>10. Profesionálna hygiena</translation>
    </message>
    <message>
        <source>12. Inflammations</source>
        <translation>12. Zápaly</translation>
    </message>
    <message>
        <source>13. Other notes</source>
        <translation>13. Ďalšie poznámky</translation>
    </message>
    <message>
        <source>14. RTG</source>
        <translation>14. RTG</translation>
    </message>
    <message>
        <source>12. Inflammation</source>
        <translation>12. Zápal</translation>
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
        <translation>RTG zubov</translation>
    </message>
    <message>
        <source>Temporomandibular joints</source>
        <translation>Temporomandibulárne kĺby</translation>
    </message>
    <message>
        <source>In close</source>
        <translation>V zatvorení</translation>
    </message>
    <message>
        <source>In open</source>
        <translation>V otvorení</translation>
    </message>
    <message>
        <source>Volumetric tomography</source>
        <translation>Objemová tomografia</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Horná čeľusť</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Dolná čeľusť</translation>
    </message>
    <message>
        <source>Different</source>
        <translation>Iné</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::DrillGuideDialog</name>
    <message>
        <source>Drill Guide</source>
        <translation>Vŕtacia šablóna</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informácia</translation>
    </message>
    <message>
        <source>I have created panoramic curve</source>
        <translation>Vytvoril som panoramatickú krivku</translation>
    </message>
    <message>
        <source>Patient name</source>
        <translation>Meno pacienta</translation>
    </message>
    <message>
        <source>Patient info</source>
        <translation>Informácie o pacientovi</translation>
    </message>
    <message>
        <source>Maxilla implants</source>
        <translation>Implantáty hornej čeľuste</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tlačiť</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::DrillGuideTabWidget</name>
    <message>
        <source>Pick drill guide region points</source>
        <translation>Vyberte body oblasti vŕtacej šablóny</translation>
    </message>
    <message>
        <source>Create drill guide</source>
        <translation>Vytvoriť vŕtaciu šablónu</translation>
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
        <translation>Hrúbka</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Inverse direction</source>
        <translation>Obrátiť smer</translation>
    </message>
    <message>
        <source>Add sleeves</source>
        <translation>Pridať puzdrá</translation>
    </message>
    <message>
        <source>Fill the entire drill guide region</source>
        <translation>Vyplniť celú oblasť vŕtacej šablóny</translation>
    </message>
    <message>
        <source>Tool diameter</source>
        <translation>Priemer nástroja</translation>
    </message>
    <message>
        <source>Height to stopper</source>
        <translation>Výška po doraz</translation>
    </message>
    <message>
        <source>Show implants</source>
        <translation>Zobraziť implantáty</translation>
    </message>
    <message>
        <source>Show abutments</source>
        <translation>Zobraziť abutmenty</translation>
    </message>
    <message>
        <source>Show inserts</source>
        <translation>Zobraziť vložky</translation>
    </message>
    <message>
        <source>Show sleeves</source>
        <translation>Zobraziť puzdrá</translation>
    </message>
    <message>
        <source>We have noticed that:</source>
        <translation>Zistili sme, že:</translation>
    </message>
    <message>
        <source>Nerves are not created</source>
        <translation>Nervy nie sú vytvorené</translation>
    </message>
    <message>
        <source>Nerves are hidden</source>
        <translation>Nervy sú skryté</translation>
    </message>
    <message>
        <source>Implants are hidden</source>
        <translation>Implantáty sú skryté</translation>
    </message>
    <message>
        <source>Do you still want to create drill guide ?</source>
        <translation>Chcete napriek tomu vytvoriť vŕtaciu šablónu?</translation>
    </message>
    <message>
        <source>Checking safety zones</source>
        <translation>Kontrola bezpečnostných zón</translation>
    </message>
    <message>
        <source>Please check distance between</source>
        <translation>Skontrolujte vzdialenosť medzi</translation>
    </message>
    <message>
        <source>and</source>
        <translation>a</translation>
    </message>
    <message>
        <source>There was a problem during creation of some parts of drill guide</source>
        <translation>Pri vytváraní niektorých častí vŕtacej šablóny nastal problém</translation>
    </message>
    <message>
        <source>Error during creation of drill guide</source>
        <translation>Chyba pri vytváraní vŕtacej šablóny</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::DynamicInterviewWidget</name>
    <message>
        <source>Interview - READONLY</source>
        <translation>Pohovor - LEN NA ČÍTANIE</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>Pohovor</translation>
    </message>
    <message>
        <source>Interview date:</source>
        <translation>Dátum pohovoru:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ExportCephalometryDialog</name>
    <message>
        <source>Export cephalometry</source>
        <translation>Exportovať kefalometriu</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Vymazať</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportovať</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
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
        <translation>Čiarový kód</translation>
    </message>
    <message>
        <source>Refresh main directory</source>
        <translation>Obnoviť hlavný priečinok</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Názov</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Zmenené</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>BLOCKED for client</source>
        <translation>ZABLOKOVANÉ pre klienta</translation>
    </message>
    <message>
        <source>Sent to client for checking</source>
        <translation>Odoslané klientovi na kontrolu</translation>
    </message>
    <message>
        <source>Sent by client</source>
        <translation>Odoslané klientom</translation>
    </message>
    <message>
        <source>Accepted by client</source>
        <translation>Prijaté klientom</translation>
    </message>
    <message>
        <source>Downloading model</source>
        <translation>Sťahovanie modelu</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Obnoviť</translation>
    </message>
    <message>
        <source>Create directory</source>
        <translation>Vytvoriť priečinok</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Stiahnuť</translation>
    </message>
    <message>
        <source>Block model file</source>
        <translation>Zablokovať súbor modelu</translation>
    </message>
    <message>
        <source>Block and download model file</source>
        <translation>Zablokovať a stiahnuť súbor modelu</translation>
    </message>
    <message>
        <source>Unblock selected model file</source>
        <translation>Odblokovať vybraný súbor modelu</translation>
    </message>
    <message>
        <source>Delete this file</source>
        <translation>Vymazať tento súbor</translation>
    </message>
    <message>
        <source>Directory creation</source>
        <translation>Vytvorenie priečinka</translation>
    </message>
    <message>
        <source>Directory name: </source>
        <translation>Názov priečinka: </translation>
    </message>
    <message>
        <source>Save file as</source>
        <translation>Uložiť súbor ako</translation>
    </message>
    <message>
        <source>Delete file</source>
        <translation>Vymazať súbor</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot; from the server?</source>
        <translation>Vymazať „%1“ zo servera?</translation>
    </message>
    <message>
        <source>Open model</source>
        <translation>Otvoriť model</translation>
    </message>
    <message>
        <source>Do you want to open downloaded model?</source>
        <translation>Chcete otvoriť stiahnutý model?</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::FilterTabWidget</name>
    <message>
        <source>Minimum value</source>
        <translation>Minimálna hodnota</translation>
    </message>
    <message>
        <source>Maximum value</source>
        <translation>Maximálna hodnota</translation>
    </message>
    <message>
        <source>Predefined</source>
        <translation>Preddefinované</translation>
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
        <translation>Vytvoriť 3D objekt</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Nízka</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normálna</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Vysoká</translation>
    </message>
    <message>
        <source>Very high</source>
        <translation>Veľmi vysoká</translation>
    </message>
    <message>
        <source>Very high (3D printer only)</source>
        <translation>Veľmi vysoká (len 3D tlačiareň)</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Vytvoriť</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Vlastná</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Všetky</translation>
    </message>
    <message>
        <source>Soft tissue</source>
        <translation>Mäkké tkanivá</translation>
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
        <translation>Vytvoriť masku</translation>
    </message>
    <message>
        <source>Create empty mask</source>
        <translation>Vytvoriť prázdnu masku</translation>
    </message>
    <message>
        <source>Add mask point</source>
        <translation>Pridať bod masky</translation>
    </message>
    <message>
        <source>Remove mask point</source>
        <translation>Odstrániť bod masky</translation>
    </message>
    <message>
        <source>Change mask name</source>
        <translation>Zmeniť názov masky</translation>
    </message>
    <message>
        <source>Change mask color</source>
        <translation>Zmeniť farbu masky</translation>
    </message>
    <message>
        <source>Remove mask</source>
        <translation>Odstrániť masku</translation>
    </message>
    <message>
        <source>Creating 3D object error</source>
        <translation>Chyba vytvorenia 3D objektu</translation>
    </message>
    <message>
        <source>Not enough memory. Do you want to clear undo history and try again ?</source>
        <translation>Nedostatok pamäte. Chcete vymazať históriu späť a skúsiť to znova?</translation>
    </message>
    <message>
        <source>Not enough memory. Try to use lower quality settings.</source>
        <translation>Nedostatok pamäte. Skúste nastavenia nižšej kvality.</translation>
    </message>
    <message>
        <source>Creating the 3D object failed.</source>
        <translation>Vytvorenie 3D objektu zlyhalo.</translation>
    </message>
    <message>
        <source>Volume range </source>
        <translation>Rozsah objemu </translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nový názov:</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::FindBestOcclustionWidget</name>
    <message>
        <source>Calculate</source>
        <translation>Vypočítať</translation>
    </message>
    <message>
        <source>Find best occlusion tool</source>
        <translation>Nástroj najlepšej oklúzie</translation>
    </message>
    <message>
        <source>Find best occlusion for object</source>
        <translation>Nájsť najlepšiu oklúziu pre objekt</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotácia</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Posun</translation>
    </message>
    <message>
        <source>Use rotation for calculations</source>
        <translation>Použiť rotáciu vo výpočtoch</translation>
    </message>
    <message>
        <source>Use translation for calculations</source>
        <translation>Použiť posun vo výpočtoch</translation>
    </message>
    <message>
        <source>X-axis rotation</source>
        <translation>Rotácia okolo osi X</translation>
    </message>
    <message>
        <source>X-axis translation</source>
        <translation>Posun v osi X</translation>
    </message>
    <message>
        <source>Y-axis rotation</source>
        <translation>Rotácia okolo osi Y</translation>
    </message>
    <message>
        <source>Y-axis translation</source>
        <translation>Posun v osi Y</translation>
    </message>
    <message>
        <source>Z-axis rotation</source>
        <translation>Rotácia okolo osi Z</translation>
    </message>
    <message>
        <source>Z-axis translation</source>
        <translation>Posun v osi Z</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Kroky</translation>
    </message>
    <message>
        <source>Step size (degrees)</source>
        <translation>Veľkosť kroku (stupne)</translation>
    </message>
    <message>
        <source>Step size (mm)</source>
        <translation>Veľkosť kroku (mm)</translation>
    </message>
    <message>
        <source>Required calculation steps: %1 </source>
        <translation>Potrebné kroky výpočtu: %1 </translation>
    </message>
</context>
<context>
    <name>Zelk::Components::GLWidget</name>
    <message>
        <source>Set model</source>
        <translation>Nastaviť model</translation>
    </message>
    <message>
        <source>Set note</source>
        <translation>Nastaviť poznámku</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>Vybrať obrázok</translation>
    </message>
    <message>
        <source>Pick note</source>
        <translation>Vybrať poznámku</translation>
    </message>
    <message>
        <source>Set minimum tooth distance</source>
        <translation>Nastaviť minimálnu vzdialenosť zuba</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Vzdialenosť:</translation>
    </message>
    <message>
        <source>Set tooth distal stripping (-)</source>
        <translation>Nastaviť distálny stripping zuba (-)</translation>
    </message>
    <message>
        <source>Set tooth mesial stripping (-)</source>
        <translation>Nastaviť meziálny stripping zuba (-)</translation>
    </message>
    <message>
        <source>Stripping:</source>
        <translation>Stripping:</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Prijať</translation>
    </message>
    <message>
        <source>CTRL - translate</source>
        <translation>CTRL - posun</translation>
    </message>
    <message>
        <source>SHIFT - rotation</source>
        <translation>SHIFT - rotácia</translation>
    </message>
    <message>
        <source>CTRL + SHIFT - rotation around long axis</source>
        <translation>CTRL + SHIFT - rotácia okolo dlhej osi</translation>
    </message>
    <message>
        <source>ALT + M.WHEEL - slow movement</source>
        <translation>ALT + KOLIESKO - pomalý pohyb</translation>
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
        <translation>Vpredu</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vľavo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Vpravo</translation>
    </message>
    <message>
        <source>Set minimal tooth distance</source>
        <translation>Nastaviť minimálnu vzdialenosť zuba</translation>
    </message>
    <message>
        <source>Set newest note</source>
        <translation>Nastaviť najnovšiu poznámku</translation>
    </message>
    <message>
        <source>Set oldest note</source>
        <translation>Nastaviť najstaršiu poznámku</translation>
    </message>
    <message>
        <source>Set picture</source>
        <translation>Nastaviť obrázok</translation>
    </message>
    <message>
        <source>Set tooth distal stripping</source>
        <translation>Nastaviť distálny stripping zuba</translation>
    </message>
    <message>
        <source>Set tooth mesial stripping</source>
        <translation>Nastaviť meziálny stripping zuba</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Hore</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::GridTabWidget</name>
    <message>
        <source>XY-plane grid</source>
        <translation>Mriežka roviny XY</translation>
    </message>
    <message>
        <source>YZ-plane grid</source>
        <translation>Mriežka roviny YZ</translation>
    </message>
    <message>
        <source>ZX-plane grid</source>
        <translation>Mriežka roviny ZX</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Poloha</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotácia</translation>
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
        <translation>Krstné meno</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Priezvisko</translation>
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
        <translation>Telefón</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Pridať</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Upraviť</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Ukončiť</translation>
    </message>
    <message>
        <source>Quit without saving</source>
        <translation>Ukončiť bez uloženia</translation>
    </message>
    <message>
        <source>Edit guardian</source>
        <translation>Upraviť zákonného zástupcu</translation>
    </message>
    <message>
        <source>Add new guardian</source>
        <translation>Pridať nového zákonného zástupcu</translation>
    </message>
    <message>
        <source>Confirm quiting</source>
        <translation>Potvrdiť ukončenie</translation>
    </message>
    <message>
        <source>Are you sure you want to quit without saving?</source>
        <translation>Naozaj chcete ukončiť bez uloženia?</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::GuardianFormDialog</name>
    <message>
        <source>First name: </source>
        <translation>Krstné meno: </translation>
    </message>
    <message>
        <source>Last name: </source>
        <translation>Priezvisko: </translation>
    </message>
    <message>
        <source>PESEL: </source>
        <translation>Rodné číslo: </translation>
    </message>
    <message>
        <source>Identity card</source>
        <translation>Občiansky preukaz</translation>
    </message>
    <message>
        <source>Driver licence</source>
        <translation>Vodičský preukaz</translation>
    </message>
    <message>
        <source>Passport</source>
        <translation>Cestovný pas</translation>
    </message>
    <message>
        <source>Different</source>
        <comment>Inny rodzaj dokumentu</comment>
        <translation>Iné</translation>
    </message>
    <message>
        <source>ID Card type: </source>
        <translation>Typ dokladu: </translation>
    </message>
    <message>
        <source>What type?: </source>
        <translation>Aký typ?: </translation>
    </message>
    <message>
        <source>ID Card number: </source>
        <translation>Číslo dokladu: </translation>
    </message>
    <message>
        <source>Phone number: </source>
        <translation>Telefónne číslo: </translation>
    </message>
    <message>
        <source>E-mail: </source>
        <translation>E-mail: </translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Ukončiť</translation>
    </message>
    <message>
        <source>Fill form</source>
        <translation>Vyplniť formulár</translation>
    </message>
    <message>
        <source>Please fill required fields</source>
        <translation>Vyplňte povinné polia</translation>
    </message>
    <message>
        <source>Email error</source>
        <translation>Chyba e-mailu</translation>
    </message>
    <message>
        <source>Email is incorrect. Please check and enter again</source>
        <translation>E-mail je nesprávny. Skontrolujte ho a zadajte znova</translation>
    </message>
    <message>
        <source>Field left empty</source>
        <translation>Pole zostalo prázdne</translation>
    </message>
    <message>
        <source>Do you want add guradian without email?</source>
        <translation>Chcete pridať zákonného zástupcu bez e-mailu?</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::GuideTabWidget</name>
    <message>
        <source>1. Import DICOM files</source>
        <translation>1. Import súborov DICOM</translation>
    </message>
    <message>
        <source>2. Bone filters</source>
        <translation>2. Kostné filtre</translation>
    </message>
    <message>
        <source>3. Global coordinate system</source>
        <translation>3. Globálny súradnicový systém</translation>
    </message>
    <message>
        <source>4. Zelk model</source>
        <translation>4. Model Zelk</translation>
    </message>
    <message>
        <source>5. Superimposition</source>
        <translation>5. Superpozícia</translation>
    </message>
    <message>
        <source>6. Create 3D objects</source>
        <translation>6. Vytvorenie 3D objektov</translation>
    </message>
    <message>
        <source>7. Surgery</source>
        <translation>7. Chirurgia</translation>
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
        <translation>Importovať súbory DICOM</translation>
    </message>
    <message>
        <source>Open Zelk model</source>
        <translation>Otvoriť model Zelk</translation>
    </message>
    <message>
        <source>Remove bases</source>
        <translation>Odstrániť sokle</translation>
    </message>
    <message>
        <source>Remove invisible (cut) objects</source>
        <translation>Odstrániť neviditeľné (vyrezané) objekty</translation>
    </message>
    <message>
        <source>Show Maxilla</source>
        <translation>Zobraziť hornú čeľusť</translation>
    </message>
    <message>
        <source>Show Mandible</source>
        <translation>Zobraziť dolnú čeľusť</translation>
    </message>
    <message>
        <source>Split object</source>
        <translation>Rozdeliť objekt</translation>
    </message>
    <message>
        <source>Oclussion</source>
        <translation>Oklúzia</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::HowAddNewModelDialog</name>
    <message>
        <source>Add only 3D model</source>
        <translation>Pridať len 3D model</translation>
    </message>
    <message>
        <source>Merge it another model</source>
        <translation>Zlúčiť s iným modelom</translation>
    </message>
    <message>
        <source>How to add a new model?</source>
        <translation>Ako pridať nový model?</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImageChoiceWindow</name>
    <message>
        <source>Choose picture</source>
        <translation>Vybrať obrázok</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImageWidget</name>
    <message>
        <source>Change thickness</source>
        <translation>Zmeniť hrúbku</translation>
    </message>
    <message>
        <source>Thickness:</source>
        <translation>Hrúbka:</translation>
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
        <translation>Zobraziť hodnotu hustoty</translation>
    </message>
    <message>
        <source>Set sharpen factor</source>
        <translation>Nastaviť faktor zaostrenia</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImplantReplaceDialog</name>
    <message>
        <source>Replace implant</source>
        <translation>Nahradiť implantát</translation>
    </message>
    <message>
        <source>Repalce with</source>
        <translation>Nahradiť čím</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImplantsCreatorDialog</name>
    <message>
        <source>Implant creator</source>
        <translation>Tvorca implantátov</translation>
    </message>
    <message>
        <source>Producer</source>
        <translation>Výrobca</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Čiara</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Názov</translation>
    </message>
    <message>
        <source>Pick</source>
        <translation>Vybrať</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farba</translation>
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
        <translation>Zobraziť všetky vrstvy</translation>
    </message>
    <message>
        <source>Implant layer</source>
        <translation>Vrstva implantátu</translation>
    </message>
    <message>
        <source>Number of segments</source>
        <translation>Počet segmentov</translation>
    </message>
    <message>
        <source>Bone level offset</source>
        <translation>Posun úrovne kosti</translation>
    </message>
    <message>
        <source>Layer offset</source>
        <translation>Posun vrstvy</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornenie</translation>
    </message>
    <message>
        <source>Please enter the name of the producer.
</source>
        <translation>Zadajte názov výrobcu.
</translation>
    </message>
    <message>
        <source>Please enter the name of the line.
</source>
        <translation>Zadajte názov radu.
</translation>
    </message>
    <message>
        <source>Please enter the name of the implant.
</source>
        <translation>Zadajte názov implantátu.
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Implant &apos;%1 - %2 - %3&apos; is already in the Implants Library!
Please change the name of the implant.</source>
        <translation>Implantát „%1 - %2 - %3“ už je v knižnici implantátov!
Zmeňte názov implantátu.</translation>
    </message>
    <message>
        <source>Implant must have at least one segment.
</source>
        <translation>Implantát musí mať aspoň jeden segment.
</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImplantsCreatorRenderAreaWidget</name>
    <message>
        <source>Diameter</source>
        <translation>Priemer</translation>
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
        <translation>Uhol</translation>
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
        <translation>Knižnica implantátov</translation>
    </message>
    <message>
        <source>Producer</source>
        <translation>Výrobca</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Čiara</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Dĺžka</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Hore</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Dole</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farba</translation>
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
        <translation>Vytvoriť nový implantát</translation>
    </message>
    <message>
        <source>Edit implant</source>
        <translation>Upraviť implantát</translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation>Odstrániť implantát</translation>
    </message>
    <message>
        <source>Import library</source>
        <translation>Importovať knižnicu</translation>
    </message>
    <message>
        <source>Export library</source>
        <translation>Exportovať knižnicu</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Use implant</source>
        <translation>Použiť implantát</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Hľadať</translation>
    </message>
    <message>
        <source>Wax-up</source>
        <translation>Wax-up</translation>
    </message>
    <message>
        <source>Add wax-up</source>
        <translation>Pridať wax-up</translation>
    </message>
    <message>
        <source>The implants library could not be saved.</source>
        <translation>Knižnicu implantátov nemožno uložiť.</translation>
    </message>
    <message>
        <source>Are you sure to remove selected implant ?</source>
        <translation>Naozaj odstrániť vybraný implantát?</translation>
    </message>
    <message>
        <source>Export implants library</source>
        <translation>Exportovať knižnicu implantátov</translation>
    </message>
    <message>
        <source>Export only selected implants [Yes] or export all implants [No] ?</source>
        <translation>Exportovať len vybrané implantáty [Áno] alebo všetky implantáty [Nie]?</translation>
    </message>
    <message>
        <source>Implants library (*.il)</source>
        <translation>Knižnica implantátov (*.il)</translation>
    </message>
    <message>
        <source>The implants library could not be written to %1.</source>
        <translation>Knižnicu implantátov nemožno zapísať do %1.</translation>
    </message>
    <message>
        <source>Import finished succesfully</source>
        <translation>Import bol úspešne dokončený</translation>
    </message>
    <message>
        <source>Imported %1 implants. Skiped %2 implants. Overwritten %3 implants.</source>
        <translation>Importované implantáty: %1. Preskočené: %2. Prepísané: %3.</translation>
    </message>
    <message>
        <source>Implants library (*.il);;Implants library (*.xml)</source>
        <translation>Knižnica implantátov (*.il);;Knižnica implantátov (*.xml)</translation>
    </message>
    <message>
        <source>Import error</source>
        <translation>Chyba importu</translation>
    </message>
    <message>
        <source>Error during importing library</source>
        <translation>Chyba pri importe knižnice</translation>
    </message>
    <message>
        <source>Implant import</source>
        <translation>Import implantátov</translation>
    </message>
    <message>
        <source>Found %1 implants ready to import</source>
        <translation>Nájdené implantáty pripravené na import: %1</translation>
    </message>
    <message>
        <source>Imported %1 implants. Skiped %2 implants. Overwritten %3 implants.
%4 of %5 files could not be imported: %6</source>
        <translation>Importované implantáty: %1. Preskočené: %2. Prepísané: %3.
%4 z %5 súborov nemožno importovať: %6</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImplantsTabWidget</name>
    <message>
        <source>Locked</source>
        <translation>Zamknuté</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Odomknuté</translation>
    </message>
    <message>
        <source>THIS DATA IS PROVIDED &quot;AS IS&quot; AND WITHOUT ANY WARRANTIES AS TO PERFORMANCE, ACCURACY OR MERCHANTABILITY. STATEMENTS WHICH THE SELLER&apos;S SALESPERSONS MAY HAVE MADE ABOUT THE DATA DO NOT CONSTITUTE WARRANTIES AND SHALL NOT BE RELIED ON BY THE USER IN DECIDING WHETHER TO USE THE DATA.

THIS DATA IS PROVIDED WITHOUT ANY EXPRESSED OR IMPLIED WARRANTIES WHATSOEVER. BECAUSE OF THE DIVERSITY OF CONDITIONS AND HARDWARE UNDER WHICH THE DATA MAY BE USED, NO WARRANTY OF FITNESS FOR A PARTICULAR PURPOSE IS OFFERED. THE USER IS ADVISED TO TEST THE DATA THOROUGHLY BEFORE RELYING ON IT. THE USER ACCEPTS THE DATA &quot;WITH ALL ITS FAULTS&quot;. THE USER MUST ASSUME THE ENTIRE RISK OF USING THE PROGRAM</source>
        <translation>TIETO ÚDAJE SA POSKYTUJÚ „TAK, AKO SÚ“ A BEZ AKÝCHKOĽVEK ZÁRUK VÝKONU, PRESNOSTI ČI OBCHODOVATEĽNOSTI. VYHLÁSENIA, KTORÉ MOHLI PREDAJCOVIA O ÚDAJOCH UROBIŤ, NEPREDSTAVUJÚ ZÁRUKY A POUŽÍVATEĽ SA NA NE NESMIE SPOLIEHAŤ PRI ROZHODOVANÍ O POUŽITÍ ÚDAJOV.

TIETO ÚDAJE SA POSKYTUJÚ BEZ AKÝCHKOĽVEK VÝSLOVNÝCH ČI PREDPOKLADANÝCH ZÁRUK. VZHĽADOM NA RÔZNORODOSŤ PODMIENOK A HARDVÉRU, S KTORÝMI MÔŽU BYŤ ÚDAJE POUŽÍVANÉ, SA NEPOSKYTUJE ŽIADNA ZÁRUKA VHODNOSTI NA URČITÝ ÚČEL. POUŽÍVATEĽOVI SA ODPORÚČA ÚDAJE PRED POUŽITÍM DÔKLADNE OTESTOVAŤ. POUŽÍVATEĽ PRIJÍMA ÚDAJE „SO VŠETKÝMI ICH CHYBAMI“. POUŽÍVATEĽ NESIE VŠETKO RIZIKO POUŽÍVANIA PROGRAMU</translation>
    </message>
    <message>
        <source>Show implants</source>
        <translation>Zobraziť implantáty</translation>
    </message>
    <message>
        <source>Show abutments</source>
        <translation>Zobraziť abutmenty</translation>
    </message>
    <message>
        <source>Show inserts</source>
        <translation>Zobraziť vložky</translation>
    </message>
    <message>
        <source>Show sleeves</source>
        <translation>Zobraziť puzdrá</translation>
    </message>
    <message>
        <source>Show implants safety zones</source>
        <translation>Zobraziť bezpečnostné zóny implantátov</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Zub</translation>
    </message>
    <message>
        <source>Leading</source>
        <translation>Vedúci</translation>
    </message>
    <message>
        <source>Change name</source>
        <translation>Zmeniť názov</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nový názov:</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornenie</translation>
    </message>
    <message>
        <source>Can not align selected abutment: top segment angle would be too wide</source>
        <translation>Vybraný abutment nemožno zarovnať: uhol horného segmentu by bol príliš veľký</translation>
    </message>
    <message>
        <source>Implants lock</source>
        <translation>Zámok implantátov</translation>
    </message>
    <message>
        <source>Implants are already locked!</source>
        <translation>Implantáty sú už zamknuté!</translation>
    </message>
    <message>
        <source>Abutment</source>
        <translation>Abutment</translation>
    </message>
    <message>
        <source>Gingival</source>
        <translation>Gingiválny</translation>
    </message>
    <message>
        <source>Crown</source>
        <translation>Korunka</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Uhol</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotácia</translation>
    </message>
    <message>
        <source>Scan body</source>
        <translation>Skenovacie telo</translation>
    </message>
    <message>
        <source>Show scan bodies</source>
        <translation>Zobraziť skenovacie telá</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Generating implant failed!</source>
        <translation>Vytvorenie implantátu zlyhalo!</translation>
    </message>
    <message>
        <source>Import implant to library</source>
        <translation>Importovať implantát do knižnice</translation>
    </message>
    <message>
        <source>Implant with that name already exists. Overwrite ?</source>
        <translation>Implantát s týmto názvom už existuje. Prepísať?</translation>
    </message>
    <message>
        <source>STLX files (*.stlx)</source>
        <translation>Súbory STLX (*.stlx)</translation>
    </message>
    <message>
        <source>Save insert as</source>
        <translation>Uložiť vložku ako</translation>
    </message>
    <message>
        <source>insert.stlx</source>
        <translation>insert.stlx</translation>
    </message>
    <message>
        <source>Save sleeve as</source>
        <translation>Uložiť puzdro ako</translation>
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
        <translation>Implantát nemožno exportovať</translation>
    </message>
    <message>
        <source>There is no %1 in implant</source>
        <translation>V implantáte nie je %1</translation>
    </message>
    <message>
        <source>insert</source>
        <translation>vložka</translation>
    </message>
    <message>
        <source>sleeve</source>
        <translation>puzdro</translation>
    </message>
    <message>
        <source>Error during file export</source>
        <translation>Chyba pri exporte súboru</translation>
    </message>
    <message>
        <source>File upload</source>
        <translation>Nahrávanie súboru</translation>
    </message>
    <message>
        <source>Object exported. Do not turn off computer before next message will appear.
Please check you mailbox in next 1 hour</source>
        <translation>Objekt bol exportovaný. Nevypínajte počítač, kým sa nezobrazí ďalšia správa.
Skontrolujte svoju schránku počas nasledujúcej hodiny</translation>
    </message>
    <message>
        <source>Scan bodies import</source>
        <translation>Import skenovacích tiel</translation>
    </message>
    <message>
        <source>Found %1 scan bodies ready to import</source>
        <translation>Nájdené skenovacie telá pripravené na import: %1</translation>
    </message>
    <message>
        <source>Error during importing scan bodies</source>
        <translation>Chyba pri importe skenovacích tiel</translation>
    </message>
    <message>
        <source>Imported %1 scan bodies.
Skipped %2 scan bodies.
Overwritten %3 scan bodies.</source>
        <translation>Importované skenovacie telá: %1.
Preskočené: %2.
Prepísané: %3.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImportImplantsLibraryDialog</name>
    <message>
        <source>Import implants library options</source>
        <translation>Možnosti importu knižnice implantátov</translation>
    </message>
    <message>
        <source>Overwrite library (delete current library and import new library)</source>
        <translation>Prepísať knižnicu (vymazať aktuálnu knižnicu a importovať novú)</translation>
    </message>
    <message>
        <source>Append library (overwrite existing implants)</source>
        <translation>Doplniť knižnicu (prepísať existujúce implantáty)</translation>
    </message>
    <message>
        <source>Append library (skip existing implants)</source>
        <translation>Doplniť knižnicu (preskočiť existujúce implantáty)</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImportScanBodiesDialog</name>
    <message>
        <source>Import scan bodies library options</source>
        <translation>Možnosti importu knižnice skenovacích tiel</translation>
    </message>
    <message>
        <source>Overwrite library (delete current library and import new library)</source>
        <translation>Prepísať knižnicu (vymazať aktuálnu knižnicu a importovať novú)</translation>
    </message>
    <message>
        <source>Append library (overwrite existing scan bodies)</source>
        <translation>Doplniť knižnicu (prepísať existujúce skenovacie telá)</translation>
    </message>
    <message>
        <source>Append library (skip existing scan bodies)</source>
        <translation>Doplniť knižnicu (preskočiť existujúce skenovacie telá)</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::InterviewTabWidget</name>
    <message>
        <source>Create interview</source>
        <translation>Vytvoriť pohovor</translation>
    </message>
    <message>
        <source>Edit interview</source>
        <translation>Upraviť pohovor</translation>
    </message>
    <message>
        <source>Delete interview</source>
        <translation>Vymazať pohovor</translation>
    </message>
    <message>
        <source>Doctor interview</source>
        <translation>Lekársky pohovor</translation>
    </message>
    <message>
        <source>Edit clinical study</source>
        <translation>Upraviť klinické vyšetrenie</translation>
    </message>
    <message>
        <source>Print clinical study</source>
        <translation>Tlačiť klinické vyšetrenie</translation>
    </message>
    <message>
        <source>Treatment schedule</source>
        <translation>Liečebný plán</translation>
    </message>
    <message>
        <source>Edit treatment schedule</source>
        <translation>Upraviť liečebný plán</translation>
    </message>
    <message>
        <source>Print treatment schedule</source>
        <translation>Tlačiť liečebný plán</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>Diagnostika</translation>
    </message>
    <message>
        <source>Edit diagnostic</source>
        <translation>Upraviť diagnostiku</translation>
    </message>
    <message>
        <source>Start selected interview</source>
        <translation>Začať vybraný pohovor</translation>
    </message>
    <message>
        <source>Interviews</source>
        <translation>Pohovory</translation>
    </message>
    <message>
        <source>Clinical study</source>
        <translation>Klinické vyšetrenie</translation>
    </message>
    <message>
        <source>Qualification</source>
        <translation>Kvalifikácia</translation>
    </message>
    <message>
        <source>Treatment schedules</source>
        <translation>Liečebné plány</translation>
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
        <translation>Vykonaný pohovor zostáva so štúdiou a nemožno ho vymazať</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::InterviewWizard</name>
    <message>
        <source>Interview name:</source>
        <translation>Názov pohovoru:</translation>
    </message>
    <message>
        <source>Question:</source>
        <translation>Otázka:</translation>
    </message>
    <message>
        <source>Template answear</source>
        <translation>Vzorová odpoveď</translation>
    </message>
    <message>
        <source>Add question</source>
        <translation>Pridať otázku</translation>
    </message>
    <message>
        <source>Save question</source>
        <translation>Uložiť otázku</translation>
    </message>
    <message>
        <source>Remove question</source>
        <translation>Odstrániť otázku</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Posunúť nahor</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Posunúť nadol</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Vytvoriť</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Save question as new</source>
        <translation>Uložiť otázku ako novú</translation>
    </message>
    <message>
        <source>Adding question error</source>
        <translation>Chyba pridania otázky</translation>
    </message>
    <message>
        <source>Question is empty</source>
        <translation>Otázka je prázdna</translation>
    </message>
    <message>
        <source>Saving question error</source>
        <translation>Chyba uloženia otázky</translation>
    </message>
    <message>
        <source>Creating error</source>
        <translation>Chyba vytvorenia</translation>
    </message>
    <message>
        <source>Name is empty</source>
        <translation>Názov je prázdny</translation>
    </message>
    <message>
        <source>Interview exists</source>
        <translation>Pohovor existuje</translation>
    </message>
    <message>
        <source>An interview named &quot;%1&quot; exists already. Replace it?</source>
        <translation>Pohovor s názvom „%1“ už existuje. Nahradiť ho?</translation>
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
        <translation>Zmeniť jazyk</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použiť</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::LockStudyDialog</name>
    <message>
        <source>Lock study information</source>
        <translation>Zamknúť informácie štúdie</translation>
    </message>
    <message>
        <source>Locked by password</source>
        <translation>Zamknuté heslom</translation>
    </message>
    <message>
        <source>Current session lock</source>
        <translation>Zámok aktuálnej relácie</translation>
    </message>
    <message>
        <source>Implants movements</source>
        <translation>Pohyby implantátov</translation>
    </message>
    <message>
        <source>Object movements</source>
        <translation>Pohyby objektov</translation>
    </message>
    <message>
        <source>Object grouping</source>
        <translation>Zoskupenie objektov</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Odomknúť</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Zamknúť</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::LoginDialog</name>
    <message>
        <source>Login</source>
        <translation>Prihlasovacie meno</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Používateľ</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Zapamätať si ma</translation>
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
        <translation>Meranie makroprogramu</translation>
    </message>
    <message>
        <source>Macro measurement name</source>
        <translation>Názov makromerania</translation>
    </message>
    <message>
        <source>Macro measurement</source>
        <translation>Makromeranie</translation>
    </message>
    <message>
        <source>Measurement type</source>
        <translation>Typ merania</translation>
    </message>
    <message>
        <source>Point to point measurement</source>
        <translation>Meranie bod–bod</translation>
    </message>
    <message>
        <source>Angle measurement</source>
        <translation>Meranie uhla</translation>
    </message>
    <message>
        <source>Overjet measurement</source>
        <translation>Meranie overjetu</translation>
    </message>
    <message>
        <source>Overbite measurement</source>
        <translation>Meranie overbitu</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::MeasurementsTabWidget</name>
    <message>
        <source>Change name</source>
        <translation>Zmeniť názov</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nový názov:</translation>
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
        <translation>Pridať nové makro</translation>
    </message>
    <message>
        <source>Macro name:</source>
        <translation>Názov makra:</translation>
    </message>
    <message>
        <source>Import macro</source>
        <translation>Importovať makro</translation>
    </message>
    <message>
        <source>No macro programs could be read from the file %1.</source>
        <translation>Zo súboru %1 nemožno prečítať žiadne makroprogramy.</translation>
    </message>
    <message>
        <source>Export macro</source>
        <translation>Exportovať makro</translation>
    </message>
    <message>
        <source>The macro program could not be written to the file %1.</source>
        <translation>Makroprogram nemožno zapísať do súboru %1.</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>Horizontálna rovina</translation>
    </message>
    <message>
        <source>Sagittal plane</source>
        <translation>Sagitálna rovina</translation>
    </message>
    <message>
        <source>Frontal plane</source>
        <translation>Frontálna rovina</translation>
    </message>
    <message>
        <source>Section by current plane</source>
        <translation>Rez aktuálnou rovinou</translation>
    </message>
    <message>
        <source>Inverse section</source>
        <translation>Obrátiť rez</translation>
    </message>
    <message>
        <source>Reset section</source>
        <translation>Obnoviť rez</translation>
    </message>
    <message>
        <source>Add grid planes</source>
        <translation>Pridať roviny mriežky</translation>
    </message>
    <message>
        <source>Show brackets</source>
        <translation>Zobraziť zámky</translation>
    </message>
    <message>
        <source>Point to point measurement</source>
        <translation>Meranie bod–bod</translation>
    </message>
    <message>
        <source>Segment measurement</source>
        <translation>Meranie úseku</translation>
    </message>
    <message>
        <source>Point to plane measurement</source>
        <translation>Meranie bod–rovina</translation>
    </message>
    <message>
        <source>Angle measurement</source>
        <translation>Meranie uhla</translation>
    </message>
    <message>
        <source>Plane to plane measurement</source>
        <translation>Meranie rovina–rovina</translation>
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
        <translation>Meranie oklúzie</translation>
    </message>
    <message>
        <source>Reference point measurement</source>
        <translation>Meranie referenčného bodu</translation>
    </message>
    <message>
        <source>Segment area measurement</source>
        <translation>Meranie plochy segmentu</translation>
    </message>
    <message>
        <source>Add guide</source>
        <translation>Pridať vodítko</translation>
    </message>
    <message>
        <source>Remove plane</source>
        <translation>Odstrániť rovinu</translation>
    </message>
    <message>
        <source>Remove all visible planes</source>
        <translation>Odstrániť všetky viditeľné roviny</translation>
    </message>
    <message>
        <source>Set view on plane</source>
        <translation>Nastaviť pohľad na rovinu</translation>
    </message>
    <message>
        <source>Remove measurement</source>
        <translation>Odstrániť meranie</translation>
    </message>
    <message>
        <source>Enable adding new points</source>
        <translation>Povoliť pridávanie nových bodov</translation>
    </message>
    <message>
        <source>Disable adding new points</source>
        <translation>Zakázať pridávanie nových bodov</translation>
    </message>
    <message>
        <source>Show section</source>
        <translation>Zobraziť rez</translation>
    </message>
    <message>
        <source>Remove all visible measurements</source>
        <translation>Odstrániť všetky viditeľné merania</translation>
    </message>
    <message>
        <source>Change the projection of the selected measurement to a plane</source>
        <translation>Zmeniť premietnutie vybraného merania na rovinu</translation>
    </message>
    <message>
        <source>Project all measurements onto the plane</source>
        <translation>Premietnuť všetky merania na rovinu</translation>
    </message>
    <message>
        <source>Do not display any measurements on plane</source>
        <translation>Nezobrazovať žiadne merania na rovine</translation>
    </message>
    <message>
        <source>Change guide name</source>
        <translation>Zmeniť názov vodítka</translation>
    </message>
    <message>
        <source>Remove guide</source>
        <translation>Odstrániť vodítko</translation>
    </message>
    <message>
        <source>Remove all visible guides</source>
        <translation>Odstrániť všetky viditeľné vodítka</translation>
    </message>
    <message>
        <source>Add macro</source>
        <translation>Pridať makro</translation>
    </message>
    <message>
        <source>Add macro measurement</source>
        <translation>Pridať makromeranie</translation>
    </message>
    <message>
        <source>Remove macro</source>
        <translation>Odstrániť makro</translation>
    </message>
    <message>
        <source>Do macro measurement</source>
        <translation>Vykonať makromeranie</translation>
    </message>
    <message>
        <source>Change name and type</source>
        <translation>Zmeniť názov a typ</translation>
    </message>
    <message>
        <source>Update macro measurement position</source>
        <translation>Aktualizovať polohu makromerania</translation>
    </message>
    <message>
        <source>Clear macro measurement points</source>
        <translation>Vymazať body makromerania</translation>
    </message>
    <message>
        <source>Remove macro measurement</source>
        <translation>Odstrániť makromeranie</translation>
    </message>
    <message>
        <source>Measurements and planes</source>
        <translation>Merania a roviny</translation>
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
        <translation>Premenovať</translation>
    </message>
    <message>
        <source>Remove selected</source>
        <translation>Odstrániť vybrané</translation>
    </message>
    <message>
        <source>Manage models</source>
        <translation>Spravovať modely</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Názov</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Upozornenie!</translation>
    </message>
    <message>
        <source>This operation will delete all notes and photos. Do you want to continue?</source>
        <translation>Táto operácia vymaže všetky poznámky a fotografie. Chcete pokračovať?</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::MessageWidget</name>
    <message>
        <source>Messages</source>
        <translation>Správy</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Späť</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Ďalej</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavrieť</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ModelInfoDialog</name>
    <message>
        <source>Checksum not found</source>
        <translation>Kontrolný súčet sa nenašiel</translation>
    </message>
    <message>
        <source>Checksum details</source>
        <translation>Podrobnosti kontrolného súčtu</translation>
    </message>
    <message>
        <source>Model information</source>
        <translation>Informácie o modeli</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Modification counter</source>
        <translation>Počítadlo zmien</translation>
    </message>
    <message>
        <source>Digital signature</source>
        <translation>Digitálny podpis</translation>
    </message>
    <message>
        <source>Model is original</source>
        <translation>Model je pôvodný</translation>
    </message>
    <message>
        <source>Model was modified</source>
        <translation>Model bol zmenený</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::MotionTabWidget</name>
    <message>
        <source>Select library</source>
        <translation>Vybrať knižnicu</translation>
    </message>
    <message>
        <source>current MotionBar</source>
        <translation>aktuálny MotionBar</translation>
    </message>
    <message>
        <source>Apply selected set</source>
        <translation>Použiť vybranú sadu</translation>
    </message>
    <message>
        <source>Apply MotionBar</source>
        <translation>Použiť MotionBar</translation>
    </message>
    <message>
        <source>Distance to edge</source>
        <translation>Vzdialenosť od okraja</translation>
    </message>
    <message>
        <source>Use MotionBar</source>
        <translation>Používať MotionBar</translation>
    </message>
    <message>
        <source>MotionBar settings</source>
        <translation>Nastavenia MotionBar</translation>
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
        <translation>Korekcia angulácie:</translation>
    </message>
    <message>
        <source>Blue Axis</source>
        <translation>Modrá os</translation>
    </message>
    <message>
        <source>Yellow Axis</source>
        <translation>Žltá os</translation>
    </message>
    <message>
        <source>Red Axis</source>
        <translation>Červená os</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>Všeobecné nastavenia</translation>
    </message>
    <message>
        <source>Reset MotionBar</source>
        <translation>Obnoviť MotionBar</translation>
    </message>
    <message>
        <source>Auto rotate model</source>
        <translation>Automaticky otočiť model</translation>
    </message>
    <message>
        <source>Catalog no:</source>
        <translation>Katalógové č.:</translation>
    </message>
    <message>
        <source>Unaccept</source>
        <translation>Zrušiť prijatie</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Prijať</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Upozornenie!</translation>
    </message>
    <message>
        <source>Motions libraries are not installed. Motion will not work from this reason.</source>
        <translation>Knižnice pohybov nie sú nainštalované. Z tohto dôvodu Motion nebude fungovať.</translation>
    </message>
    <message>
        <source>Teeth do not have a measurements. Motion will not work from this reason.</source>
        <translation>Zuby nemajú merania. Z tohto dôvodu Motion nebude fungovať.</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Aktuálny</translation>
    </message>
    <message>
        <source>All teeth</source>
        <translation>Všetky zuby</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použiť</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predvolený</translation>
    </message>
    <message>
        <source>MotionBar position: </source>
        <translation>Poloha MotionBar: </translation>
    </message>
    <message>
        <source>One jaw</source>
        <translation>Jedna čeľusť</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Existujúci</translation>
    </message>
    <message>
        <source>Replace MotionBar on:</source>
        <translation>Nahradiť MotionBar na:</translation>
    </message>
    <message>
        <source>Select MotionBar set to:</source>
        <translation>Vybrať sadu MotionBar pre:</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::NoteInfoDialog</name>
    <message>
        <source>Note information</source>
        <translation>Informácie o poznámke</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dátum</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Hlavička</translation>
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
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::NotesTabWidget</name>
    <message>
        <source>General</source>
        <translation>Všeobecné</translation>
    </message>
    <message>
        <source>User notes</source>
        <translation>Poznámky používateľa</translation>
    </message>
    <message>
        <source>Consultation notes</source>
        <translation>Poznámky z konzultácie</translation>
    </message>
    <message>
        <source>Doctor note</source>
        <translation>Poznámka lekára</translation>
    </message>
    <message>
        <source>Notes from model directory</source>
        <translation>Poznámky z priečinka modelu</translation>
    </message>
    <message>
        <source>Show notes only from active model</source>
        <translation>Zobraziť poznámky len aktívneho modelu</translation>
    </message>
    <message>
        <source>Attachements</source>
        <translation>Prílohy</translation>
    </message>
    <message>
        <source>[The file is longer than 4 MiB; only its beginning is shown.]</source>
        <translation>[Súbor je väčší ako 4 MiB; zobrazuje sa len jeho začiatok.]</translation>
    </message>
    <message>
        <source>Add note</source>
        <translation>Pridať poznámku</translation>
    </message>
    <message>
        <source>The model holds 255 notes of this kind already; no note was added.</source>
        <translation>Model už obsahuje 255 poznámok tohto druhu; poznámka nebola pridaná.</translation>
    </message>
    <message>
        <source>Selected note</source>
        <translation>Vybraná poznámka</translation>
    </message>
    <message>
        <source>All notes</source>
        <translation>Všetky poznámky</translation>
    </message>
    <message>
        <source>Save notes as TXT</source>
        <translation>Uložiť poznámky ako TXT</translation>
    </message>
    <message>
        <source>TXT files (*.txt)</source>
        <translation>Súbory TXT (*.txt)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Unable to open selected file to write</source>
        <translation>Vybraný súbor nemožno otvoriť na zápis</translation>
    </message>
    <message>
        <source>Attachement PDF</source>
        <translation>Príloha PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Súbory PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Attachement</source>
        <translation>Príloha</translation>
    </message>
    <message>
        <source>Only PDF attachements are opened; &quot;%1&quot; is not one.</source>
        <translation>Otvárajú sa len prílohy PDF; „%1“ medzi ne nepatrí.</translation>
    </message>
    <message>
        <source>The attachement &quot;%1&quot; could not be written to &quot;%2&quot;: %3</source>
        <translation>Prílohu „%1“ nemožno zapísať do „%2“: %3</translation>
    </message>
    <message>
        <source>Remove attachement</source>
        <translation>Odstrániť prílohu</translation>
    </message>
    <message>
        <source>Do you want remove this attachement? Operation can not be undone!</source>
        <translation>Chcete odstrániť túto prílohu? Operáciu nemožno vrátiť!</translation>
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
        <translation>(stupne)</translation>
    </message>
    <message>
        <source>(mm)</source>
        <translation>(mm)</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Otáčať</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Posunúť</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ObjectPropertiesDialog</name>
    <message>
        <source>Invert</source>
        <translation>Obrátiť</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavrieť</translation>
    </message>
    <message>
        <source>Object propeties</source>
        <translation>Vlastnosti objektu</translation>
    </message>
    <message>
        <source>Object name:</source>
        <translation>Názov objektu:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Farba:</translation>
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
        <translation>Počet plôch:</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::Objects3DTabWidget</name>
    <message>
        <source>Objects movements lock</source>
        <translation>Zámok pohybov objektov</translation>
    </message>
    <message>
        <source>Objects grouping lock</source>
        <translation>Zámok zoskupenia objektov</translation>
    </message>
    <message>
        <source>Assign object as tooth</source>
        <translation>Priradiť objekt ako zub</translation>
    </message>
    <message>
        <source>Create group from selected objects</source>
        <translation>Vytvoriť skupinu z vybraných objektov</translation>
    </message>
    <message>
        <source>Add phantom tooth</source>
        <translation>Pridať fantómový zub</translation>
    </message>
    <message>
        <source>Unattach attachments</source>
        <translation>Odpojiť attachmenty</translation>
    </message>
    <message>
        <source>Smooth faces above plane</source>
        <translation>Vyhladiť plochy nad rovinou</translation>
    </message>
    <message>
        <source>Move object up to first contact</source>
        <translation>Posunúť objekt nahor k prvému kontaktu</translation>
    </message>
    <message>
        <source>Remove small objects</source>
        <translation>Odstrániť malé objekty</translation>
    </message>
    <message>
        <source>Optimization</source>
        <translation>Optimalizácia</translation>
    </message>
    <message>
        <source>Set nerve diameter</source>
        <translation>Nastaviť priemer nervu</translation>
    </message>
    <message>
        <source>Set nerve points</source>
        <translation>Nastaviť body nervu</translation>
    </message>
    <message>
        <source>Finish nerve points</source>
        <translation>Dokončiť body nervu</translation>
    </message>
    <message>
        <source>Remove all hidden objects</source>
        <translation>Odstrániť všetky skryté objekty</translation>
    </message>
    <message>
        <source>Show maxilla with teeth only</source>
        <translation>Zobraziť hornú čeľusť len so zubami</translation>
    </message>
    <message>
        <source>Show mandible with teeth only</source>
        <translation>Zobraziť dolnú čeľusť len so zubami</translation>
    </message>
    <message>
        <source>Create group from all visible objects</source>
        <translation>Vytvoriť skupinu zo všetkých viditeľných objektov</translation>
    </message>
    <message>
        <source>Create group from visible objects</source>
        <translation>Vytvoriť skupinu z viditeľných objektov</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Priehľadnosť</translation>
    </message>
    <message>
        <source>Roots adjustemnts</source>
        <translation>Úpravy koreňov</translation>
    </message>
    <message>
        <source>Use pivot point transformations</source>
        <translation>Použiť transformácie voči stredu otáčania</translation>
    </message>
    <message>
        <source>Object rotation</source>
        <translation>Rotácia objektu</translation>
    </message>
    <message>
        <source>Object panning</source>
        <translation>Posun objektu</translation>
    </message>
    <message>
        <source>Reset transformation</source>
        <translation>Obnoviť transformáciu</translation>
    </message>
    <message>
        <source>Cut error</source>
        <translation>Chyba rezu</translation>
    </message>
    <message>
        <source>Add error</source>
        <translation>Chyba pridania</translation>
    </message>
    <message>
        <source>Error during geometry cut</source>
        <translation>Chyba pri reze geometrie</translation>
    </message>
    <message>
        <source>Error during geometry add</source>
        <translation>Chyba pri pridávaní geometrie</translation>
    </message>
    <message>
        <source>Change object name</source>
        <translation>Zmeniť názov objektu</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nový názov:</translation>
    </message>
    <message>
        <source>Change group name</source>
        <translation>Zmeniť názov skupiny</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Názov skupiny</translation>
    </message>
    <message>
        <source>Enter new group name : </source>
        <translation>Zadajte nový názov skupiny : </translation>
    </message>
    <message>
        <source>%1 is already in the scene.</source>
        <translation>%1 už je v scéne.</translation>
    </message>
    <message>
        <source>Export object</source>
        <translation>Exportovať objekt</translation>
    </message>
    <message>
        <source>Exporting STL file...</source>
        <translation>Export súboru STL...</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>Chyba exportu</translation>
    </message>
    <message>
        <source>Error during file export</source>
        <translation>Chyba pri exporte súboru</translation>
    </message>
    <message>
        <source>Confirm upload</source>
        <translation>Potvrdiť nahranie</translation>
    </message>
    <message>
        <source>Please confirm that you would like to upload &quot;%1&quot;</source>
        <translation>Potvrďte, že chcete nahrať „%1“</translation>
    </message>
    <message>
        <source>Exporting STL file to upload...</source>
        <translation>Export súboru STL na nahranie...</translation>
    </message>
    <message>
        <source>File upload</source>
        <translation>Nahrávanie súboru</translation>
    </message>
    <message>
        <source>Object exported. Do not turn off computer before next message will appear.
Please check you mailbox in next 1 hour</source>
        <translation>Objekt bol exportovaný. Nevypínajte počítač, kým sa nezobrazí ďalšia správa.
Skontrolujte svoju schránku počas nasledujúcej hodiny</translation>
    </message>
    <message>
        <source>Face treshold:</source>
        <translation>Prah plôch:</translation>
    </message>
    <message>
        <source>Change nerve diameter</source>
        <translation>Zmeniť priemer nervu</translation>
    </message>
    <message>
        <source>Diameter:</source>
        <translation>Priemer:</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Nahradiť</translation>
    </message>
    <message>
        <source>Selected tooth exist. Do you want replace present tooth?</source>
        <translation>Vybraný zub existuje. Chcete nahradiť existujúci zub?</translation>
    </message>
    <message>
        <source>Tooth: </source>
        <translation>Zub: </translation>
    </message>
    <message>
        <source>(Phantom)</source>
        <translation>(Fantóm)</translation>
    </message>
    <message>
        <source>The phantom of tooth %1 could not be made.</source>
        <translation>Fantóm zuba %1 nemožno vytvoriť.</translation>
    </message>
    <message>
        <source>Nerve</source>
        <translation>Nerv</translation>
    </message>
    <message>
        <source>Object movements lock</source>
        <translation>Zámok pohybov objektu</translation>
    </message>
    <message>
        <source>Object grouping lock</source>
        <translation>Zámok zoskupenia objektu</translation>
    </message>
    <message>
        <source>Object movements are already locked!</source>
        <translation>Pohyby objektov sú už zamknuté!</translation>
    </message>
    <message>
        <source>Object grouping are already locked!</source>
        <translation>Zoskupenie objektov je už zamknuté!</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::OptimizeDialog</name>
    <message>
        <source>Optimization</source>
        <translation>Optimalizácia</translation>
    </message>
    <message>
        <source>Face treshold:</source>
        <translation>Prah plôch:</translation>
    </message>
    <message>
        <source>Min angle:</source>
        <translation>Min. uhol:</translation>
    </message>
    <message>
        <source>Min triangle edge:</source>
        <translation>Min. hrana trojuholníka:</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::OrientationTabWidget</name>
    <message>
        <source>Pick orientation points</source>
        <translation>Vyberte orientačné body</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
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
        <translation>Vpredu</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vľavo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Vpravo</translation>
    </message>
    <message>
        <source>Natural head positioning</source>
        <translation>Prirodzená poloha hlavy</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PARIndexBuccalOcclusionWidget</name>
    <message>
        <source>PAR Index buccal occlusion</source>
        <translation>Index PAR bukálna oklúzia</translation>
    </message>
    <message>
        <source>Antero - posterior</source>
        <translation>Predozadne</translation>
    </message>
    <message>
        <source>Good interdigitation Class I,II and III</source>
        <translation>Dobrá interdigitácia triedy I, II a III</translation>
    </message>
    <message>
        <source>Less than half unit discrepancy</source>
        <translation>Nepomer menší ako polovica jednotky</translation>
    </message>
    <message>
        <source>Half a unit discrepancy (cusp to cusp)</source>
        <translation>Nepomer polovice jednotky (hrbolček na hrbolček)</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertikálne</translation>
    </message>
    <message>
        <source>No discrepancy in intercuspation</source>
        <translation>Žiadny nepomer v interkuspidácii</translation>
    </message>
    <message>
        <source>Lateral open bite on at least two teeth greater than 2mm</source>
        <translation>Laterálny otvorený zhryz na aspoň dvoch zuboch väčší ako 2 mm</translation>
    </message>
    <message>
        <source>Transverse</source>
        <translation>Transverzálne</translation>
    </message>
    <message>
        <source>No cross-bite</source>
        <translation>Bez krížového zhryzu</translation>
    </message>
    <message>
        <source>Cross-bite tendency</source>
        <translation>Tendencia ku krížovému zhryzu</translation>
    </message>
    <message>
        <source>Single tooth in cross-bite</source>
        <translation>Jeden zub v krížovom zhryze</translation>
    </message>
    <message>
        <source>More than one tooth in cross-bite</source>
        <translation>Viac ako jeden zub v krížovom zhryze</translation>
    </message>
    <message>
        <source>More than one tooth in scissor bite</source>
        <translation>Viac ako jeden zub v nožnicovom zhryze</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použiť</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PARIndexCenterlineWidget</name>
    <message>
        <source>PAR Index centerline</source>
        <translation>Index PAR stredná čiara</translation>
    </message>
    <message>
        <source>Centerline</source>
        <translation>Stredná čiara</translation>
    </message>
    <message>
        <source>Coincident and up to one-quarter lower incisor width</source>
        <translation>Zhodná a do štvrtiny šírky dolného rezáka</translation>
    </message>
    <message>
        <source>One-quarter to one-half lower incisor width</source>
        <translation>Od štvrtiny do polovice šírky dolného rezáka</translation>
    </message>
    <message>
        <source>Greater than one-half lower incisor width</source>
        <translation>Viac ako polovica šírky dolného rezáka</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použiť</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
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
        <translation>Otvorený zhryz</translation>
    </message>
    <message>
        <source>No open bite</source>
        <translation>Bez otvoreného zhryzu</translation>
    </message>
    <message>
        <source>From measurement</source>
        <translation>Z merania</translation>
    </message>
    <message>
        <source>Make overbite</source>
        <translation>Vykonať overbite</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Overbite</translation>
    </message>
    <message>
        <source>Less than or equal to one third coverage of the lower incisor</source>
        <translation>Prekrytie dolného rezáka najviac tretinou</translation>
    </message>
    <message>
        <source>Greater than one-third, but less than two-thirds coverage of the lower incisor</source>
        <translation>Prekrytie dolného rezáka viac ako tretinou, ale menej ako dvoma tretinami</translation>
    </message>
    <message>
        <source>Greater then two-thirds coverage of the lower incisor</source>
        <translation>Prekrytie dolného rezáka viac ako dvoma tretinami</translation>
    </message>
    <message>
        <source>Greater than or equal of full tooth coverage</source>
        <translation>Prekrytie aspoň celého zuba</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použiť</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zobraziť</translation>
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
        <translation>Z merania</translation>
    </message>
    <message>
        <source>Make overjet</source>
        <translation>Vykonať overjet</translation>
    </message>
    <message>
        <source>Anterior cross bites</source>
        <translation>Predné krížové zhryzy</translation>
    </message>
    <message>
        <source>No discrepancy</source>
        <translation>Žiadny nepomer</translation>
    </message>
    <message>
        <source>One or more teeth edge to edge</source>
        <translation>Jeden alebo viac zubov v hrane</translation>
    </message>
    <message>
        <source>One single tooth in cross-bite</source>
        <translation>Jeden zub v krížovom zhryze</translation>
    </message>
    <message>
        <source>Two teeth in cross-bite</source>
        <translation>Dva zuby v krížovom zhryze</translation>
    </message>
    <message>
        <source>More than two teeth in cross-bite</source>
        <translation>Viac ako dva zuby v krížovom zhryze</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použiť</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zobraziť</translation>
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
        <translation>Polohovanie implantátov hornej čeľuste</translation>
    </message>
    <message>
        <source>Mandible implant positioning</source>
        <translation>Polohovanie implantátov dolnej čeľuste</translation>
    </message>
    <message>
        <source>Change size</source>
        <translation>Zmeniť veľkosť</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Veľkosť:</translation>
    </message>
    <message>
        <source>Th:</source>
        <translation>Hr.:</translation>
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
        <translation>Zaostriť</translation>
    </message>
    <message>
        <source>Add implant</source>
        <translation>Pridať implantát</translation>
    </message>
    <message>
        <source>Add mandible implant</source>
        <translation>Pridať implantát dolnej čeľuste</translation>
    </message>
    <message>
        <source>Add maxilla implant</source>
        <translation>Pridať implantát hornej čeľuste</translation>
    </message>
    <message>
        <source>Add point after</source>
        <translation>Pridať bod za</translation>
    </message>
    <message>
        <source>Add point before</source>
        <translation>Pridať bod pred</translation>
    </message>
    <message>
        <source>Finish nerve points</source>
        <translation>Dokončiť body nervu</translation>
    </message>
    <message>
        <source>Remove point</source>
        <translation>Odstrániť bod</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PanoramicWidget</name>
    <message>
        <source>Change thickness</source>
        <translation>Zmeniť hrúbku</translation>
    </message>
    <message>
        <source>Thickness:</source>
        <translation>Hrúbka:</translation>
    </message>
    <message>
        <source>Change distanse between slices</source>
        <translation>Zmeniť vzdialenosť medzi rezmi</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Vzdialenosť:</translation>
    </message>
    <message>
        <source>Th:</source>
        <translation>Hr.:</translation>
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
        <translation>Zaostriť</translation>
    </message>
    <message>
        <source>[mm]</source>
        <translation>[mm]</translation>
    </message>
    <message>
        <source>Add implant</source>
        <translation>Pridať implantát</translation>
    </message>
    <message>
        <source>Add mandible implant</source>
        <translation>Pridať implantát dolnej čeľuste</translation>
    </message>
    <message>
        <source>Add maxilla implant</source>
        <translation>Pridať implantát hornej čeľuste</translation>
    </message>
    <message>
        <source>Add point after</source>
        <translation>Pridať bod za</translation>
    </message>
    <message>
        <source>Add point before</source>
        <translation>Pridať bod pred</translation>
    </message>
    <message>
        <source>Finish nerve points</source>
        <translation>Dokončiť body nervu</translation>
    </message>
    <message>
        <source>Remove point</source>
        <translation>Odstrániť bod</translation>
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
        <translation>Heslo je príliš krátke (aspoň 5 znakov)!</translation>
    </message>
    <message>
        <source>Passwords do not match!</source>
        <translation>Heslá sa nezhodujú!</translation>
    </message>
    <message>
        <source>Password is incorrect!</source>
        <translation>Heslo je nesprávne!</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PersonalInformationDialog</name>
    <message>
        <source>Personal information</source>
        <translation>Osobné údaje</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Všeobecné</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Meno:</translation>
    </message>
    <message>
        <source>Surname:</source>
        <translation>Priezvisko:</translation>
    </message>
    <message>
        <source>PESEL:</source>
        <translation>Rodné číslo:</translation>
    </message>
    <message>
        <source>Born</source>
        <translation>Narodený(á)</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Dátum:</translation>
    </message>
    <message>
        <source>Place:</source>
        <translation>Miesto:</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Phone:</source>
        <translation>Telefón:</translation>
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
        <translation>Dotazník zatiaľ nevyplnený</translation>
    </message>
    <message>
        <source>Fill data from pool</source>
        <translation>Vyplniť z uložených údajov</translation>
    </message>
    <message>
        <source>Adress</source>
        <translation>Adresa</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Ulica</translation>
    </message>
    <message>
        <source>House</source>
        <translation>Číslo domu</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Mesto</translation>
    </message>
    <message>
        <source>Post code</source>
        <translation>PSČ</translation>
    </message>
    <message>
        <source>Treatment</source>
        <translation>Liečba</translation>
    </message>
    <message>
        <source>Treatment completed</source>
        <translation>Liečba dokončená</translation>
    </message>
    <message>
        <source>Treatment start</source>
        <translation>Začiatok liečby</translation>
    </message>
    <message>
        <source>Treatment end</source>
        <translation>Koniec liečby</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Fotografia</translation>
    </message>
    <message>
        <source>Pick photo from model pictures</source>
        <translation>Vybrať fotografiu z obrázkov modelu</translation>
    </message>
    <message>
        <source>Pick photo from disc</source>
        <translation>Vybrať fotografiu z disku</translation>
    </message>
    <message>
        <source>Document archive</source>
        <translation>Archív dokumentov</translation>
    </message>
    <message>
        <source>Add scan</source>
        <translation>Pridať sken</translation>
    </message>
    <message>
        <source>Open patient model</source>
        <translation>Otvoriť model pacienta</translation>
    </message>
    <message>
        <source>Guardians</source>
        <translation>Zákonní zástupcovia</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Ukončiť</translation>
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
        <translation>nenastavené</translation>
    </message>
    <message>
        <source>Quit without saving</source>
        <translation>Ukončiť bez uloženia</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>Vybrať obrázok</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použiť</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Select picture</source>
        <translation>Vybrať obrázok</translation>
    </message>
    <message>
        <source>Image files (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</source>
        <translation>Súbory obrázkov (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</translation>
    </message>
    <message>
        <source>Add picture to the model</source>
        <translation>Pridať obrázok k modelu</translation>
    </message>
    <message>
        <source>File load error. Format is not recognizable.</source>
        <translation>Chyba načítania súboru. Formát nebol rozpoznaný.</translation>
    </message>
    <message>
        <source>Please fill at least name and surname fields!</source>
        <translation>Vyplňte aspoň polia meno a priezvisko!</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Upozornenie!</translation>
    </message>
    <message>
        <source>Do you really want to add this patient without telephone number?</source>
        <translation>Naozaj chcete pridať tohto pacienta bez telefónneho čísla?</translation>
    </message>
    <message>
        <source>Confirm quiting</source>
        <translation>Potvrdiť ukončenie</translation>
    </message>
    <message>
        <source>Are you sure you want to quit without saving?</source>
        <translation>Naozaj chcete ukončiť bez uloženia?</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PhantomToothDialog</name>
    <message>
        <source>Use phantom</source>
        <translation>Použiť fantóm</translation>
    </message>
    <message>
        <source>Use cuboid</source>
        <translation>Použiť kváder</translation>
    </message>
    <message>
        <source>Use mirrored</source>
        <translation>Použiť zrkadlenie</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Prijať</translation>
    </message>
    <message>
        <source>Choose phantom teeth</source>
        <translation>Vybrať fantómové zuby</translation>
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
        <translation>Informácie o obrázku</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Predpona</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Názov</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dátum</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Append name</source>
        <translation>Pripojiť názov</translation>
    </message>
    <message>
        <source>Allow add predefined name to file name</source>
        <translation>Povoliť pridanie preddefinovaného názvu k názvu súboru</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibrovať</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Orezať</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Otáčať</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Úprava</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Dokončiť</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Ďalej</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Cancel all</source>
        <translation>Zrušiť všetko</translation>
    </message>
    <message>
        <source>Crop picture</source>
        <translation>Orezať obrázok</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použiť</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PictureTabWidget</name>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Take picture</source>
        <translation>Urobiť snímku</translation>
    </message>
    <message>
        <source>Add picture</source>
        <translation>Pridať obrázok</translation>
    </message>
    <message>
        <source>Export picture</source>
        <translation>Exportovať obrázok</translation>
    </message>
    <message>
        <source>Export all pictures</source>
        <translation>Exportovať všetky obrázky</translation>
    </message>
    <message>
        <source>Calibrate picture</source>
        <translation>Kalibrovať obrázok</translation>
    </message>
    <message>
        <source>Crop picture</source>
        <translation>Orezať obrázok</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Otáčať</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Úpravy</translation>
    </message>
    <message>
        <source>Set as smile design</source>
        <translation>Nastaviť ako návrh úsmevu</translation>
    </message>
    <message>
        <source>Set as personal</source>
        <translation>Nastaviť ako osobný</translation>
    </message>
    <message>
        <source>Print picture</source>
        <translation>Tlačiť obrázok</translation>
    </message>
    <message>
        <source>Show external pictures</source>
        <translation>Zobraziť externé obrázky</translation>
    </message>
    <message>
        <source>Show pictures from model directory</source>
        <translation>Zobraziť obrázky z priečinka modelu</translation>
    </message>
    <message>
        <source>Show pictures only from active model</source>
        <translation>Zobraziť obrázky len aktívneho modelu</translation>
    </message>
    <message>
        <source>Generate cephalometry picture</source>
        <translation>Vytvoriť kefalometrický obrázok</translation>
    </message>
    <message>
        <source>Set as cephalogram</source>
        <translation>Nastaviť ako kefalogram</translation>
    </message>
    <message>
        <source>Change picture name and description</source>
        <translation>Zmeniť názov a popis obrázka</translation>
    </message>
    <message>
        <source>Remove picture</source>
        <translation>Odstrániť obrázok</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Otočiť vľavo</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Otočiť vpravo</translation>
    </message>
    <message>
        <source>Mirror horizontaly</source>
        <translation>Zrkadliť vodorovne</translation>
    </message>
    <message>
        <source>Mirror verticaly</source>
        <translation>Zrkadliť zvisle</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Posunúť nahor</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Posunúť nadol</translation>
    </message>
    <message>
        <source>Show as floating window</source>
        <translation>Zobraziť ako plávajúce okno</translation>
    </message>
    <message>
        <source>Compare with model</source>
        <translation>Porovnať s modelom</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Pozadie</translation>
    </message>
    <message>
        <source>Foreground</source>
        <translation>Popredie</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vľavo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Vpravo</translation>
    </message>
    <message>
        <source>Reset picture planes</source>
        <translation>Obnoviť roviny obrázkov</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; cannot be a file name: it must not be empty or hold &quot;/&quot;, &quot;\&quot;, &quot;..&quot; or control characters.</source>
        <translation>Názov „%1“ nemôže byť názvom súboru: nesmie byť prázdny ani obsahovať „/“, „\“, „..“ či riadiace znaky.</translation>
    </message>
    <message>
        <source>Picture name</source>
        <translation>Názov obrázka</translation>
    </message>
    <message>
        <source>Picture already exists</source>
        <translation>Obrázok už existuje</translation>
    </message>
    <message>
        <source>Please change name of the picture</source>
        <translation>Zmeňte názov obrázka</translation>
    </message>
    <message>
        <source>The picture file %1 could not be renamed.</source>
        <translation>Súbor obrázka %1 nemožno premenovať.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Otázka</translation>
    </message>
    <message>
        <source>Do you want delete picture &quot;%1&quot;?</source>
        <translation>Chcete vymazať obrázok „%1“?</translation>
    </message>
    <message>
        <source>The picture file %1 could not be removed.</source>
        <translation>Súbor obrázka %1 nemožno odstrániť.</translation>
    </message>
    <message>
        <source>Selected picture</source>
        <translation>Vybraný obrázok</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použiť</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Apply to new</source>
        <translation>Použiť na nové</translation>
    </message>
    <message>
        <source>The picture of the view could not be saved to %1.</source>
        <translation>Obrázok pohľadu nemožno uložiť do %1.</translation>
    </message>
    <message>
        <source>No temporary file can be made in %1.</source>
        <translation>V %1 nemožno vytvoriť dočasný súbor.</translation>
    </message>
    <message>
        <source>Add picture to the model</source>
        <translation>Pridať obrázok k modelu</translation>
    </message>
    <message>
        <source>File load error</source>
        <translation>Chyba načítania súboru</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)</source>
        <translation>Súbory obrázkov (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)</translation>
    </message>
    <message>
        <source>File load error. Format is not recognizable.</source>
        <translation>Chyba načítania súboru. Formát nebol rozpoznaný.</translation>
    </message>
    <message>
        <source>Image files (*.%1)</source>
        <translation>Súbory obrázkov (*.%1)</translation>
    </message>
    <message>
        <source>File save error: %1</source>
        <translation>Chyba ukladania súboru: %1</translation>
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
        <translation>Zadný</translation>
    </message>
    <message>
        <source>Anterior</source>
        <translation>Predný</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PlaneToPlaneMeasurementWidget</name>
    <message>
        <source>Plane to plane measurement</source>
        <translation>Meranie rovina–rovina</translation>
    </message>
    <message>
        <source>First plane</source>
        <translation>Prvá rovina</translation>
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
        <translation>Premietnuť na rovinu</translation>
    </message>
    <message>
        <source>Project measurements on plane</source>
        <translation>Premietnuť merania na rovinu</translation>
    </message>
    <message>
        <source>Project maxilla teeth measurements on plane</source>
        <translation>Premietnuť merania zubov hornej čeľuste na rovinu</translation>
    </message>
    <message>
        <source>Project mandible teeth measurements on plane</source>
        <translation>Premietnuť merania zubov dolnej čeľuste na rovinu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>none</source>
        <translation>žiadne</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::RotatePictureWidget</name>
    <message>
        <source>Rotate</source>
        <translation>Otáčať</translation>
    </message>
    <message>
        <source>Crop automaticly</source>
        <translation>Orezať automaticky</translation>
    </message>
    <message>
        <source>Mirror verticaly</source>
        <translation>Zrkadliť zvisle</translation>
    </message>
    <message>
        <source>Mirror horizontaly</source>
        <translation>Zrkadliť vodorovne</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Otočiť vpravo</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Otočiť vľavo</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::RusianCardWizard</name>
    <message>
        <source>Pick photo from model pictures</source>
        <translation>Vybrať fotografiu z obrázkov modelu</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>Vybrať obrázok</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použiť</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::RusianPluginTabWidget</name>
    <message>
        <source>Apply</source>
        <translation>Použiť</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>No cephalometry has been made</source>
        <translation>Nebola vykonaná žiadna kefalometria</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::STLImportDialog</name>
    <message>
        <source>Center 3D geometry</source>
        <translation>Vycentrovať 3D geometriu</translation>
    </message>
    <message>
        <source>Invert 3D geometry</source>
        <translation>Obrátiť 3D geometriu</translation>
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
        <translation>Vyberte možnosti importu súboru</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Mierka:</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::SavePrintToFileDialog</name>
    <message>
        <source>File format</source>
        <translation>Formát súboru</translation>
    </message>
    <message>
        <source>Save to CSV</source>
        <translation>Uložiť do CSV</translation>
    </message>
    <message>
        <source>Save to PDF</source>
        <translation>Uložiť do PDF</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ScanBodiesLibraryDialog</name>
    <message>
        <source>Scan bodies library</source>
        <translation>Knižnica skenovacích tiel</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Hľadať</translation>
    </message>
    <message>
        <source>Use Scan body</source>
        <translation>Použiť skenovacie telo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Scan bodies import</source>
        <translation>Import skenovacích tiel</translation>
    </message>
    <message>
        <source>Found %1 scan bodies ready to import</source>
        <translation>Nájdené skenovacie telá pripravené na import: %1</translation>
    </message>
    <message>
        <source>Error during importing library</source>
        <translation>Chyba pri importe knižnice</translation>
    </message>
    <message>
        <source>Imported %1 scan bodies.
Skiped %2 scan bodies.
Overwritten %3 scan bodies.</source>
        <translation>Importované skenovacie telá: %1.
Preskočené: %2.
Prepísané: %3.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ScrollTextWidget</name>
    <message>
        <source>Edit note</source>
        <translation>Upraviť poznámku</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::SelectionTabWidget</name>
    <message>
        <source>Selection</source>
        <translation>Výber</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Štart</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zastaviť</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vymazať</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Obrátiť</translation>
    </message>
    <message>
        <source>Brush size:</source>
        <translation>Veľkosť štetca:</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::SemiAutomaticSetupDialog</name>
    <message>
        <source>Semi automatic setup settings</source>
        <translation>Nastavenia poloautomatického setupu</translation>
    </message>
    <message>
        <source>Current contour length: </source>
        <translation>Aktuálna dĺžka obrysu: </translation>
    </message>
    <message>
        <source>Current width 3-3: </source>
        <translation>Aktuálna šírka 3-3: </translation>
    </message>
    <message>
        <source>Current width 6-6: </source>
        <translation>Aktuálna šírka 6-6: </translation>
    </message>
    <message>
        <source>Current height: </source>
        <translation>Aktuálna výška: </translation>
    </message>
    <message>
        <source>Current length: </source>
        <translation>Aktuálna dĺžka: </translation>
    </message>
    <message>
        <source>Upper arch</source>
        <translation>Horný oblúk</translation>
    </message>
    <message>
        <source>Lower arch</source>
        <translation>Dolný oblúk</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Štart</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Select brackets library</source>
        <translation>Vybrať knižnicu zámkov</translation>
    </message>
    <message>
        <source>Brackets</source>
        <translation>Zámky</translation>
    </message>
    <message>
        <source>Please select bracket set for upper arch</source>
        <translation>Vyberte sadu zámkov pre horný oblúk</translation>
    </message>
    <message>
        <source>Please select bracket set for lower arch</source>
        <translation>Vyberte sadu zámkov pre dolný oblúk</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::SendFeedbackDialog</name>
    <message>
        <source>Send feedback</source>
        <translation>Odoslať spätnú väzbu</translation>
    </message>
    <message>
        <source> User info </source>
        <translation> Údaje používateľa </translation>
    </message>
    <message>
        <source> Feedback info </source>
        <translation> Údaje spätnej väzby </translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Meno:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>Telephone:</source>
        <translation>Telefón:</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>Predmet:</translation>
    </message>
    <message>
        <source>Send this feedback also to my email</source>
        <translation>Odoslať túto spätnú väzbu aj na môj e-mail</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Odoslať</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Email error</source>
        <translation>Chyba e-mailu</translation>
    </message>
    <message>
        <source>Email is incorrect. Please check and enter again</source>
        <translation>E-mail je nesprávny. Skontrolujte ho a zadajte znova</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>The mail account is not set up.</source>
        <translation>Poštový účet nie je nastavený.</translation>
    </message>
    <message>
        <source>Message sent!

</source>
        <translation>Správa bola odoslaná!

</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ShortcutsDialog</name>
    <message>
        <source>Remove</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>Assign</source>
        <translation>Priradiť</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>Obnoviť predvolené</translation>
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
        <translation>Definovať skratky</translation>
    </message>
    <message>
        <source>Assign new shortcut</source>
        <translation>Priradiť novú skratku</translation>
    </message>
    <message>
        <source>Shortcut for selected operation:</source>
        <translation>Skratka pre vybranú operáciu:</translation>
    </message>
    <message>
        <source>New shortcut is already assigned to:</source>
        <translation>Nová skratka je už priradená k:</translation>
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
        <translation>Rozrezať 3D objekt rovinami</translation>
    </message>
    <message>
        <source>Cut (inside)</source>
        <translation>Rez (vnútri)</translation>
    </message>
    <message>
        <source>Cut (outside)</source>
        <translation>Rez (zvonka)</translation>
    </message>
    <message>
        <source>Cut (upper part)</source>
        <translation>Rez (horná časť)</translation>
    </message>
    <message>
        <source>Cut (lower part)</source>
        <translation>Rez (dolná časť)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>No point of the cutting polygon is picked yet. Pick its points with right clicks in a 3D view.</source>
        <translation>Zatiaľ nie je vybraný žiadny bod rezného mnohouholníka. Vyberte jeho body pravým tlačidlom v 3D pohľade.</translation>
    </message>
    <message>
        <source>The edge from the last point back to the first crosses another edge of the polygon. Cancel and pick the points again.</source>
        <translation>Hrana z posledného bodu do prvého pretína inú hranu mnohouholníka. Zrušte a vyberte body znova.</translation>
    </message>
    <message>
        <source>Check if plane &apos;back&apos; and &apos;front&apos; positions are outside object structure</source>
        <translation>Skontrolujte, či polohy rovín „zadná“ a „predná“ ležia mimo štruktúry objektu</translation>
    </message>
    <message>
        <source>Cutting 3D object error</source>
        <translation>Chyba rezu 3D objektu</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::SurgicalGuideDialog</name>
    <message>
        <source>Surgical Guide</source>
        <translation>Chirurgická šablóna</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informácia</translation>
    </message>
    <message>
        <source>Patient name</source>
        <translation>Meno pacienta</translation>
    </message>
    <message>
        <source>Journal number</source>
        <translation>Číslo karty</translation>
    </message>
    <message>
        <source>Virtual surgery plan type</source>
        <translation>Typ plánu virtuálnej operácie</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Horná čeľusť</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Dolná čeľusť</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Obe</translation>
    </message>
    <message>
        <source>Lower jaw objects</source>
        <translation>Objekty dolnej čeľuste</translation>
    </message>
    <message>
        <source>Before treatment objects</source>
        <translation>Objekty pred liečbou</translation>
    </message>
    <message>
        <source>After treatment objects</source>
        <translation>Objekty po liečbe</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tlačiť</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::TabVisibility</name>
    <message>
        <source>Move tab up</source>
        <translation>Posunúť kartu nahor</translation>
    </message>
    <message>
        <source>Move tab down</source>
        <translation>Posunúť kartu nadol</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::TakePictureDialog</name>
    <message>
        <source>Take picture</source>
        <translation>Urobiť snímku</translation>
    </message>
    <message>
        <source>Picture location</source>
        <translation>Umiestnenie obrázkov</translation>
    </message>
    <message>
        <source>Inside model file</source>
        <translation>Vnútri súboru modelu</translation>
    </message>
    <message>
        <source>In global picture directory</source>
        <translation>V globálnom priečinku obrázkov</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Názov</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Veľkosť</translation>
    </message>
    <message>
        <source>Keep proportion</source>
        <translation>Zachovať pomer strán</translation>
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
        <translation>Šírka</translation>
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
        <translation>Nízka</translation>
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
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::TeethSegmentationBatchDialog</name>
    <message>
        <source>Add files</source>
        <translation>Pridať súbory</translation>
    </message>
    <message>
        <source>Remove unselected files</source>
        <translation>Odstrániť nevybrané súbory</translation>
    </message>
    <message>
        <source>Select none</source>
        <translation>Zrušiť výber</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Teeth segmentation batch mode</source>
        <translation>Režim dávkovej segmentácie zubov</translation>
    </message>
    <message>
        <source>Added files</source>
        <translation>Pridané súbory</translation>
    </message>
    <message>
        <source>Adding files to batch mode</source>
        <translation>Pridávanie súborov do dávkového režimu</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Vybrať všetko</translation>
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
        <translation>Nízka kvalita</translation>
    </message>
    <message>
        <source>Standard quality</source>
        <translation>Štandardná kvalita</translation>
    </message>
    <message>
        <source>High quality (requires more VRAM on graphics card)</source>
        <translation>Vysoká kvalita (vyžaduje viac VRAM grafickej karty)</translation>
    </message>
    <message>
        <source>Volume texture quality</source>
        <translation>Kvalita textúry objemu</translation>
    </message>
    <message>
        <source>Select quality of volume visualization</source>
        <translation>Vyberte kvalitu zobrazenia objemu</translation>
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
        <translation>Zobraziť tipy</translation>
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
        <translation>Farba zuba</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Paleta</translation>
    </message>
    <message>
        <source>Apply to all teeth</source>
        <translation>Použiť na všetky zuby</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Custom color</source>
        <translation>Vlastná farba</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::TreatmentScheduleWizard</name>
    <message>
        <source>Treatment schedule</source>
        <translation>Liečebný plán</translation>
    </message>
    <message>
        <source>1. Main problem</source>
        <translation>1. Hlavný problém</translation>
    </message>
    <message>
        <source>2. Do this person need pre-treatment orthodontic?</source>
        <translation>2. Potrebuje táto osoba predortodontickú liečbu?</translation>
    </message>
    <message>
        <source>3. Diagnosis</source>
        <translation>3. Diagnóza</translation>
    </message>
    <message>
        <source>4. Treatment schedule</source>
        <translation>4. Liečebný plán</translation>
    </message>
    <message>
        <source>5. Other info</source>
        <translation>5. Ďalšie informácie</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Názov aparátu</translation>
    </message>
    <message>
        <source>Device time</source>
        <translation>Čas aparátu</translation>
    </message>
    <message>
        <source>Add device</source>
        <translation>Pridať aparát</translation>
    </message>
    <message>
        <source>Save device</source>
        <translation>Uložiť aparát</translation>
    </message>
    <message>
        <source>Remove selected device</source>
        <translation>Odstrániť vybraný aparát</translation>
    </message>
    <message>
        <source>Please fill device&apos;s name</source>
        <translation>Zadajte názov aparátu</translation>
    </message>
    <message>
        <source>Add device info</source>
        <translation>Pridať informácie o aparáte</translation>
    </message>
    <message>
        <source>Wire name</source>
        <translation>Názov oblúka</translation>
    </message>
    <message>
        <source>Wire time</source>
        <translation>Čas oblúka</translation>
    </message>
    <message>
        <source>Add Wire</source>
        <translation>Pridať oblúk</translation>
    </message>
    <message>
        <source>Save Wire</source>
        <translation>Uložiť oblúk</translation>
    </message>
    <message>
        <source>Remove selected Wire</source>
        <translation>Odstrániť vybraný oblúk</translation>
    </message>
    <message>
        <source>Please fill wire&apos;s name</source>
        <translation>Zadajte názov oblúka</translation>
    </message>
    <message>
        <source>Add wire info</source>
        <translation>Pridať informácie o oblúku</translation>
    </message>
    <message>
        <source>Treatment name</source>
        <translation>Názov liečby</translation>
    </message>
    <message>
        <source>Treatment time</source>
        <translation>Čas liečby</translation>
    </message>
    <message>
        <source>Add Treatment</source>
        <translation>Pridať liečbu</translation>
    </message>
    <message>
        <source>Save Treatment</source>
        <translation>Uložiť liečbu</translation>
    </message>
    <message>
        <source>Remove selected Treatment</source>
        <translation>Odstrániť vybranú liečbu</translation>
    </message>
    <message>
        <source>Please fill treatment&apos;s name</source>
        <translation>Zadajte názov liečby</translation>
    </message>
    <message>
        <source>Add treatment info</source>
        <translation>Pridať informácie o liečbe</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>ÁNO</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NIE</translation>
    </message>
    <message>
        <source>Treatment goal</source>
        <translation>Cieľ liečby</translation>
    </message>
    <message>
        <source>Treatment main description</source>
        <translation>Hlavný popis liečby</translation>
    </message>
    <message>
        <source>Used brackets</source>
        <translation>Použité zámky</translation>
    </message>
    <message>
        <source>Used medical devices</source>
        <translation>Použité zdravotnícke pomôcky</translation>
    </message>
    <message>
        <source>Wires</source>
        <translation>Oblúky</translation>
    </message>
    <message>
        <source>Visits frequency</source>
        <translation>Frekvencia návštev</translation>
    </message>
    <message>
        <source>Additional treatments</source>
        <translation>Doplnkové liečby</translation>
    </message>
    <message>
        <source>Treatment recomendations</source>
        <translation>Odporúčania k liečbe</translation>
    </message>
    <message>
        <source>Retention recomendations</source>
        <translation>Odporúčania k retencii</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Defined sequences</source>
        <translation>Definované sekvencie</translation>
    </message>
    <message>
        <source>Add sequence for crowding &lt; 4 mm</source>
        <translation>Pridať sekvenciu pre stiesnenie &lt; 4 mm</translation>
    </message>
    <message>
        <source>Add sequence for crowding &gt; 4 mm</source>
        <translation>Pridať sekvenciu pre stiesnenie &gt; 4 mm</translation>
    </message>
    <message>
        <source>Please enter correct number of weeks</source>
        <translation>Zadajte správny počet týždňov</translation>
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
        <translation>Zobraziť čiary vektorov</translation>
    </message>
    <message>
        <source>Add new calculation</source>
        <translation>Pridať nový výpočet</translation>
    </message>
    <message>
        <source>Add new vector</source>
        <translation>Pridať nový vektor</translation>
    </message>
    <message>
        <source>Calculations</source>
        <translation>Výpočty</translation>
    </message>
    <message>
        <source>Input vectors</source>
        <translation>Vstupné vektory</translation>
    </message>
    <message>
        <source>Change vector magnitude</source>
        <translation>Zmeniť veľkosť vektora</translation>
    </message>
    <message>
        <source>Align view to plane</source>
        <translation>Zarovnať pohľad s rovinou</translation>
    </message>
    <message>
        <source>Change calculation name</source>
        <translation>Zmeniť názov výpočtu</translation>
    </message>
    <message>
        <source>Remove calculation</source>
        <translation>Odstrániť výpočet</translation>
    </message>
    <message>
        <source>Make calculation copy</source>
        <translation>Vytvoriť kópiu výpočtu</translation>
    </message>
    <message>
        <source>Show vector coordinates</source>
        <translation>Zobraziť súradnice vektora</translation>
    </message>
    <message>
        <source>Current selected calculation: </source>
        <translation>Aktuálne vybraný výpočet: </translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Vstupy</translation>
    </message>
    <message>
        <source>Add new vector by double click on model</source>
        <translation>Pridať nový vektor dvojklikom na model</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Výsledky</translation>
    </message>
    <message>
        <source>Cut by plane</source>
        <translation>Rez rovinou</translation>
    </message>
    <message>
        <source>Clear cut</source>
        <translation>Vymazať rez</translation>
    </message>
    <message>
        <source>Distance to plane from second POA</source>
        <translation>Vzdialenosť k rovine od druhého bodu pôsobenia</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Create new calculation first!</source>
        <translation>Najprv vytvorte nový výpočet!</translation>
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
        <translation>Rotácia </translation>
    </message>
    <message>
        <source>Force:</source>
        <translation>Sila:</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Vytvoriť</translation>
    </message>
    <message>
        <source>Errir</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Cant add more vectors to this calculation</source>
        <translation>K tomuto výpočtu nemožno pridať ďalšie vektory</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Výpočet</translation>
    </message>
    <message>
        <source>Input calculation name:</source>
        <translation>Zadajte názov výpočtu:</translation>
    </message>
    <message>
        <source>Remove?</source>
        <translation>Odstrániť?</translation>
    </message>
    <message>
        <source>Do you want remove this calculation? This action can not be undone!</source>
        <translation>Chcete odstrániť tento výpočet? Túto akciu nemožno vrátiť!</translation>
    </message>
    <message>
        <source>Vector force</source>
        <translation>Sila vektora</translation>
    </message>
    <message>
        <source>Input new vector force in</source>
        <translation>Zadajte novú silu vektora v</translation>
    </message>
    <message>
        <source>Start point</source>
        <translation>Počiatočný bod</translation>
    </message>
    <message>
        <source>Vector coordinates</source>
        <translation>Súradnice vektora</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::VersionHistoryDialog</name>
    <message>
        <source>Vexaplan version 3.0</source>
        <translation>Vexaplan verzia 3.0</translation>
    </message>
    <message>
        <source>MacOS support</source>
        <translation>Podpora macOS</translation>
    </message>
    <message>
        <source>Undo/Redo support in all functions</source>
        <translation>Späť/Znova vo všetkých funkciách</translation>
    </message>
    <message>
        <source>Teeth segmentation support</source>
        <translation>Podpora segmentácie zubov</translation>
    </message>
    <message>
        <source>Different skins</source>
        <translation>Rôzne vzhľady</translation>
    </message>
    <message>
        <source>Multiple planes support</source>
        <translation>Podpora viacerých rovín</translation>
    </message>
    <message>
        <source>Vexaplan version 2.8</source>
        <translation>Vexaplan verzia 2.8</translation>
    </message>
    <message>
        <source>Adding and calibrating images to the model</source>
        <translation>Pridávanie a kalibrácia obrázkov v modeli</translation>
    </message>
    <message>
        <source>Superimposition of condyle points using XRay picture</source>
        <translation>Superpozícia kondylových bodov pomocou RTG snímky</translation>
    </message>
    <message>
        <source>1:1 model printouts</source>
        <translation>Tlače modelov 1:1</translation>
    </message>
    <message>
        <source>Changes in STL export</source>
        <translation>Zmeny exportu STL</translation>
    </message>
    <message>
        <source>Vexaplan version 2.6</source>
        <translation>Vexaplan verzia 2.6</translation>
    </message>
    <message>
        <source>Teeth with brackets placement on arches</source>
        <translation>Umiestnenie zubov so zámkami na oblúky</translation>
    </message>
    <message>
        <source>Virtual articulator</source>
        <translation>Virtuálny artikulátor</translation>
    </message>
    <message>
        <source>Export to STL</source>
        <translation>Export do STL</translation>
    </message>
    <message>
        <source>Calculation of the best occlusion translation</source>
        <translation>Výpočet posunu najlepšej oklúzie</translation>
    </message>
    <message>
        <source>Vexaplan version 2.4</source>
        <translation>Vexaplan verzia 2.4</translation>
    </message>
    <message>
        <source>3 types of grid in all dimensions</source>
        <translation>3 typy mriežky vo všetkých rozmeroch</translation>
    </message>
    <message>
        <source>Additional text help (guide) to overjet</source>
        <translation>Doplnková textová pomoc (vodítko) k overjetu</translation>
    </message>
    <message>
        <source>Symetry calculated along grid</source>
        <translation>Symetria počítaná pozdĺž mriežky</translation>
    </message>
    <message>
        <source>New tab with pictures</source>
        <translation>Nová karta s obrázkami</translation>
    </message>
    <message>
        <source>Vexaplan version 2.0</source>
        <translation>Vexaplan verzia 2.0</translation>
    </message>
    <message>
        <source>PAR-index analysis</source>
        <translation>Analýza indexu PAR</translation>
    </message>
    <message>
        <source>3D occlusion</source>
        <translation>3D oklúzia</translation>
    </message>
    <message>
        <source>&apos;Shadow tooth&apos; with initial position for setup tooth movement</source>
        <translation>„Tieňový zub“ s počiatočnou polohou pre pohyb zubov v setupe</translation>
    </message>
    <message>
        <source>Lock arch position possibility</source>
        <translation>Možnosť zamknúť polohu oblúka</translation>
    </message>
    <message>
        <source>Vexaplan version 1.6</source>
        <translation>Vexaplan verzia 1.6</translation>
    </message>
    <message>
        <source>Guides tool</source>
        <translation>Nástroj vodítok</translation>
    </message>
    <message>
        <source>New language versions and automatical handling of them</source>
        <translation>Nové jazykové verzie a ich automatické spracovanie</translation>
    </message>
    <message>
        <source>Showing and handling 3D arch</source>
        <translation>Zobrazenie a spracovanie 3D oblúka</translation>
    </message>
    <message>
        <source>Vexaplan version 1.4</source>
        <translation>Vexaplan verzia 1.4</translation>
    </message>
    <message>
        <source>Arch length measurements</source>
        <translation>Merania dĺžky oblúka</translation>
    </message>
    <message>
        <source>Ruler (visibility is configurable)</source>
        <translation>Pravítko (viditeľnosť nastaviteľná)</translation>
    </message>
    <message>
        <source>Configuration of decimal separator</source>
        <translation>Nastavenie desatinného oddeľovača</translation>
    </message>
    <message>
        <source>Vexaplan version 1.2</source>
        <translation>Vexaplan verzia 1.2</translation>
    </message>
    <message>
        <source>Improved teeth transparency</source>
        <translation>Zlepšená priehľadnosť zubov</translation>
    </message>
    <message>
        <source>Right panel possible to hide</source>
        <translation>Pravý panel možno skryť</translation>
    </message>
    <message>
        <source>Memory of last read model path</source>
        <translation>Zapamätanie poslednej cesty čítania modelov</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version history</source>
        <translation>História verzií</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ViewPictureWidget</name>
    <message>
        <source>View picture</source>
        <translation>Zobraziť obrázok</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibrovať</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Úpravy</translation>
    </message>
    <message>
        <source>Length [mm]</source>
        <translation>Dĺžka [mm]</translation>
    </message>
    <message>
        <source>Set picture as cephalometry</source>
        <translation>Nastaviť obrázok ako kefalometriu</translation>
    </message>
    <message>
        <source>Nose direction</source>
        <translation>Smer nosa</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Vpravo</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vľavo</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Mirror vertically</source>
        <translation>Zrkadliť zvisle</translation>
    </message>
    <message>
        <source>Mirror horizontally</source>
        <translation>Zrkadliť vodorovne</translation>
    </message>
    <message>
        <source>Right mouse click to pick first calibration point</source>
        <translation>Kliknutím pravým tlačidlom vyberte prvý kalibračný bod</translation>
    </message>
    <message>
        <source>Right mouse click to pick second calibration point</source>
        <translation>Kliknutím pravým tlačidlom vyberte druhý kalibračný bod</translation>
    </message>
    <message>
        <source>Set the distance of the points in Length [mm] and press Calibrate</source>
        <translation>Zadajte vzdialenosť bodov do poľa Dĺžka [mm] a stlačte Kalibrovať</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrácia</translation>
    </message>
    <message>
        <source>The calibrated picture would be larger than a picture may be stored. Pick two points further apart or give a shorter length.</source>
        <translation>Kalibrovaný obrázok by bol väčší, ako možno uložiť. Vyberte dva vzdialenejšie body alebo zadajte menšiu dĺžku.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::VirtualArticulatorTabWidget</name>
    <message>
        <source>Pick condyle points</source>
        <translation>Vyberte body kondylov</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hotovo</translation>
    </message>
    <message>
        <source>Rotation around condyles</source>
        <translation>Rotácia okolo kondylov</translation>
    </message>
    <message>
        <source>Rotation around right condyle</source>
        <translation>Rotácia okolo pravého kondylu</translation>
    </message>
    <message>
        <source>Rotation around left condyle</source>
        <translation>Rotácia okolo ľavého kondylu</translation>
    </message>
    <message>
        <source>Protrusion</source>
        <translation>Protrúzia</translation>
    </message>
    <message>
        <source>Articulator examine</source>
        <translation>Vyšetrenie artikulátorom</translation>
    </message>
    <message>
        <source>Right condyle eminence angle</source>
        <translation>Uhol kĺbového hrbolčeka pravého kondylu</translation>
    </message>
    <message>
        <source>Left condyle eminence angle</source>
        <translation>Uhol kĺbového hrbolčeka ľavého kondylu</translation>
    </message>
    <message>
        <source>XRay picture</source>
        <translation>RTG snímka</translation>
    </message>
    <message>
        <source>Front XRay picture</source>
        <translation>Predná RTG snímka</translation>
    </message>
    <message>
        <source>Show animation</source>
        <translation>Zobraziť animáciu</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>stupňov</translation>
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
        <translation>Rotácia</translation>
    </message>
    <message>
        <source>y</source>
        <translation>y</translation>
    </message>
    <message>
        <source>none</source>
        <translation>žiadne</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ručný</translation>
    </message>
    <message>
        <source>Duzirurud</source>
        <translation>Duzirurud</translation>
    </message>
    <message>
        <source>Opening</source>
        <translation>Otváranie</translation>
    </message>
    <message>
        <source>Laterotrusion</source>
        <translation>Laterotrúzia</translation>
    </message>
    <message>
        <source>Posselt Front</source>
        <translation>Posselt predný</translation>
    </message>
    <message>
        <source>MVC</source>
        <translation>MVC</translation>
    </message>
    <message>
        <source>Chewing Right</source>
        <translation>Žuvanie vpravo</translation>
    </message>
    <message>
        <source>Chewing Left</source>
        <translation>Žuvanie vľavo</translation>
    </message>
    <message>
        <source>Chewing</source>
        <translation>Žuvanie</translation>
    </message>
    <message>
        <source>Unknown examine</source>
        <translation>Neznáme vyšetrenie</translation>
    </message>
    <message>
        <source>The device has no vertex left of the middle: the left condyle point is put at the middle.</source>
        <translation>Zariadenie nemá žiadny vrchol vľavo od stredu: bod ľavého kondylu je umiestnený do stredu.</translation>
    </message>
    <message>
        <source>The device has no vertex right of the middle: the right condyle point is put at the middle.</source>
        <translation>Zariadenie nemá žiadny vrchol vpravo od stredu: bod pravého kondylu je umiestnený do stredu.</translation>
    </message>
    <message>
        <source>The device has no vertex off the middle: both condyle points are put at the middle.</source>
        <translation>Zariadenie nemá žiadny vrchol mimo stredu: oba body kondylov sú umiestnené do stredu.</translation>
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
        <translation>Horná čeľusť</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Dolná čeľusť</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zobraziť</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Vytvoriť</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Creating wafer...</source>
        <translation>Vytváranie chirurgickej dlahy...</translation>
    </message>
    <message>
        <source>Wafer</source>
        <translation>Chirurgická dlaha</translation>
    </message>
    <message>
        <source>Show the wafer first.</source>
        <translation>Najprv zobrazte chirurgickú dlahu.</translation>
    </message>
    <message>
        <source>No tooth but the third molars carries a placed and accepted bracket.</source>
        <translation>Žiadny zub okrem tretích molárov nenesie umiestnený a prijatý zámok.</translation>
    </message>
    <message>
        <source>Creating wafer error</source>
        <translation>Chyba vytvorenia chirurgickej dlahy</translation>
    </message>
    <message>
        <source>Error during wafer creation</source>
        <translation>Chyba pri vytváraní chirurgickej dlahy</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::WhereAddResources</name>
    <message>
        <source>Where to add?</source>
        <translation>Kam pridať?</translation>
    </message>
    <message>
        <source>Main model</source>
        <translation>Hlavný model</translation>
    </message>
    <message>
        <source>Active model</source>
        <translation>Aktívny model</translation>
    </message>
    <message>
        <source>Where do you want to add resources?</source>
        <translation>Kam chcete pridať zdroje?</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::WizardFrame</name>
    <message>
        <source>Accept</source>
        <translation>Prijať</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::YesNoDialog</name>
    <message>
        <source>Yes</source>
        <translation>Áno</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
</context>
<context>
    <name>Zelk::FTP::Downloader</name>
    <message>
        <source>Change dir error</source>
        <translation>Chyba zmeny priečinka</translation>
    </message>
    <message>
        <source>Change dir error (timeout)</source>
        <translation>Chyba zmeny priečinka (vypršal čas)</translation>
    </message>
    <message>
        <source>Can not open file for writing</source>
        <translation>Súbor nemožno otvoriť na zápis</translation>
    </message>
    <message>
        <source>Get file error</source>
        <translation>Chyba získania súboru</translation>
    </message>
    <message>
        <source>Get file error (timeout)</source>
        <translation>Chyba získania súboru (vypršal čas)</translation>
    </message>
    <message>
        <source>Delete file error</source>
        <translation>Chyba vymazania súboru</translation>
    </message>
    <message>
        <source>File delete error (timeout)</source>
        <translation>Chyba vymazania súboru (vypršal čas)</translation>
    </message>
    <message>
        <source>Rename file error</source>
        <translation>Chyba premenovania súboru</translation>
    </message>
</context>
<context>
    <name>Zelk::FTP::FtpClient</name>
    <message>
        <source>Operation aborted</source>
        <translation>Operácia prerušená</translation>
    </message>
    <message>
        <source>No server host given</source>
        <translation>Nebol zadaný hostiteľ servera</translation>
    </message>
    <message>
        <source>The server sent no greeting</source>
        <translation>Server neposlal žiadny pozdrav</translation>
    </message>
    <message>
        <source>Unexpected server greeting: %1</source>
        <translation>Neočakávaný pozdrav servera: %1</translation>
    </message>
    <message>
        <source>Invalid directory name</source>
        <translation>Neplatný názov priečinka</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>Neplatný názov súboru</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Nedostatok pamäte</translation>
    </message>
    <message>
        <source>The target of the download is not open for writing</source>
        <translation>Cieľ sťahovania nie je otvorený na zápis</translation>
    </message>
    <message>
        <source>No source for the upload</source>
        <translation>Žiadny zdroj na nahranie</translation>
    </message>
    <message>
        <source>The source of the upload is not readable</source>
        <translation>Zdroj nahrávania nemožno čítať</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Nepripojené</translation>
    </message>
    <message>
        <source>Could not start the FTP session</source>
        <translation>Reláciu FTP nemožno začať</translation>
    </message>
    <message>
        <source>Could not write the downloaded data: %1</source>
        <translation>Stiahnuté údaje nemožno zapísať: %1</translation>
    </message>
    <message>
        <source>The certificate of the server %1 is not trusted by this system (%2)</source>
        <translation>Certifikát servera %1 nie je v tomto systéme dôveryhodný (%2)</translation>
    </message>
    <message>
        <source>The server did not take the whole upload</source>
        <translation>Server neprijal celé nahrávanie</translation>
    </message>
</context>
<context>
    <name>Zelk::FTP::FtpHandler</name>
    <message>
        <source>connecting to the order server</source>
        <translation>pripájanie k serveru objednávok</translation>
    </message>
    <message>
        <source>logging in to the order server</source>
        <translation>prihlasovanie k serveru objednávok</translation>
    </message>
    <message>
        <source>closing the connection</source>
        <translation>zatváranie spojenia</translation>
    </message>
    <message>
        <source>The order server did not complete the request (%1).</source>
        <translation>Server objednávok nedokončil požiadavku (%1).</translation>
    </message>
    <message>
        <source>The order server did not complete the request (%1): %2</source>
        <translation>Server objednávok nedokončil požiadavku (%1): %2</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Nemožno zapísať %1: %2</translation>
    </message>
    <message>
        <source>Could not read the file to upload: %1</source>
        <translation>Súbor na nahranie nemožno prečítať: %1</translation>
    </message>
    <message>
        <source>The client id and the bar code must be numbers.</source>
        <translation>ID klienta a čiarový kód musia byť čísla.</translation>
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
        <translation>vytváranie %1</translation>
    </message>
    <message>
        <source>downloading %1</source>
        <translation>sťahovanie %1</translation>
    </message>
    <message>
        <source>deleting %1</source>
        <translation>mazanie %1</translation>
    </message>
    <message>
        <source>entering the client directory</source>
        <translation>vstup do priečinka klienta</translation>
    </message>
    <message>
        <source>listing the client directory</source>
        <translation>výpis priečinka klienta</translation>
    </message>
    <message>
        <source>reading order %1</source>
        <translation>čítanie objednávky %1</translation>
    </message>
    <message>
        <source>reading the record of order %1</source>
        <translation>čítanie záznamu objednávky %1</translation>
    </message>
    <message>
        <source>returning to the client directory</source>
        <translation>návrat do priečinka klienta</translation>
    </message>
    <message>
        <source>entering the order directory</source>
        <translation>vstup do priečinka objednávky</translation>
    </message>
    <message>
        <source>listing the order directory</source>
        <translation>výpis priečinka objednávky</translation>
    </message>
    <message>
        <source>renaming %1</source>
        <translation>premenovanie %1</translation>
    </message>
    <message>
        <source>Local or remote file path are empty.</source>
        <translation>Cesta k miestnemu alebo vzdialenému súboru je prázdna.</translation>
    </message>
    <message>
        <source>Local file do not exists.</source>
        <translation>Miestny súbor neexistuje.</translation>
    </message>
    <message>
        <source>Could not remove existing file in temporary directory.</source>
        <translation>Existujúci súbor v dočasnom priečinku nemožno odstrániť.</translation>
    </message>
    <message>
        <source>Could not copy file to temporary directory.</source>
        <translation>Súbor nemožno skopírovať do dočasného priečinka.</translation>
    </message>
    <message>
        <source>uploading %1</source>
        <translation>nahrávanie %1</translation>
    </message>
    <message>
        <source>Could not remove file in temporary directory.</source>
        <translation>Súbor v dočasnom priečinku nemožno odstrániť.</translation>
    </message>
    <message>
        <source>Model is being examined. Contact Halvec&apos;s office for more information.</source>
        <translation>Model sa kontroluje. Pre viac informácií kontaktujte kanceláriu Halvec.</translation>
    </message>
    <message>
        <source>Order for alingers is pending. Contact Halvec&apos;s office for more information.</source>
        <translation>Objednávka alignerov čaká. Pre viac informácií kontaktujte kanceláriu Halvec.</translation>
    </message>
    <message>
        <source>Unrecognized error. Please contact Halvec&apos;s office for more information.</source>
        <translation>Nerozpoznaná chyba. Pre viac informácií kontaktujte kanceláriu Halvec.</translation>
    </message>
    <message>
        <source>reading the order record</source>
        <translation>čítanie záznamu objednávky</translation>
    </message>
    <message>
        <source>Please enter patient&apos;s full name</source>
        <translation>Zadajte celé meno pacienta</translation>
    </message>
    <message>
        <source>The patient&apos;s full name is required.</source>
        <translation>Vyžaduje sa celé meno pacienta.</translation>
    </message>
    <message>
        <source>uploading the order record</source>
        <translation>nahrávanie záznamu objednávky</translation>
    </message>
    <message>
        <source>There is a order pending. Do you want to start new process for this model?</source>
        <translation>Existuje čakajúca objednávka. Chcete pre tento model začať nový proces?</translation>
    </message>
    <message>
        <source>Order already placed. Contact Halvec&apos;s office for more information</source>
        <translation>Objednávka už bola odoslaná. Pre viac informácií kontaktujte kanceláriu Halvec</translation>
    </message>
</context>
<context>
    <name>Zelk::FTP::TransferThread</name>
    <message>
        <source>Server connection error</source>
        <translation>Chyba pripojenia k serveru</translation>
    </message>
    <message>
        <source>Server connection error (timeout)</source>
        <translation>Chyba pripojenia k serveru (vypršal čas)</translation>
    </message>
    <message>
        <source>Server login error (wrong user or password)</source>
        <translation>Chyba prihlásenia k serveru (nesprávny používateľ alebo heslo)</translation>
    </message>
    <message>
        <source>Server login error: %1</source>
        <translation>Chyba prihlásenia k serveru: %1</translation>
    </message>
    <message>
        <source>Server login error (timeout)</source>
        <translation>Chyba prihlásenia k serveru (vypršal čas)</translation>
    </message>
</context>
<context>
    <name>Zelk::FTP::Uploader</name>
    <message>
        <source>Create dir error (timeout)</source>
        <translation>Chyba vytvorenia priečinka (vypršal čas)</translation>
    </message>
    <message>
        <source>Change dir error</source>
        <translation>Chyba zmeny priečinka</translation>
    </message>
    <message>
        <source>Change dir error (timeout)</source>
        <translation>Chyba zmeny priečinka (vypršal čas)</translation>
    </message>
    <message>
        <source>Put file error</source>
        <translation>Chyba odoslania súboru</translation>
    </message>
    <message>
        <source>Put file error (timeout)</source>
        <translation>Chyba odoslania súboru (vypršal čas)</translation>
    </message>
    <message>
        <source>File delete error (timeout)</source>
        <translation>Chyba vymazania súboru (vypršal čas)</translation>
    </message>
    <message>
        <source>File rename error</source>
        <translation>Chyba premenovania súboru</translation>
    </message>
    <message>
        <source>File rename error (timeout)</source>
        <translation>Chyba premenovania súboru (vypršal čas)</translation>
    </message>
</context>
<context>
    <name>Zelk::Implants::ImplantInserter</name>
    <message>
        <source>Implant placing</source>
        <translation>Umiestnenie implantátu</translation>
    </message>
    <message>
        <source>You already have an implant on tooth %1. Are you sure you want to replace it?</source>
        <translation>Na zube %1 už máte implantát. Naozaj ho chcete nahradiť?</translation>
    </message>
</context>
<context>
    <name>Zelk::Utils::APIUtils</name>
    <message>
        <source>Another model is being downloaded.</source>
        <translation>Sťahuje sa iný model.</translation>
    </message>
    <message>
        <source>The order service cannot be reached: %1</source>
        <translation>Služba objednávok nie je dostupná: %1</translation>
    </message>
    <message>
        <source>The order service refused the log-in (HTTP %1).</source>
        <translation>Služba objednávok odmietla prihlásenie (HTTP %1).</translation>
    </message>
    <message>
        <source>the answer is not a list</source>
        <translation>odpoveď nie je zoznam</translation>
    </message>
    <message>
        <source>HTTP %1</source>
        <translation>HTTP %1</translation>
    </message>
    <message>
        <source>The model could not be downloaded: %1</source>
        <translation>Model nemožno stiahnuť: %1</translation>
    </message>
</context>
<context>
    <name>Zelk::Utils::EmailIUtils</name>
    <message>
        <source>Couldn&apos;t open the file

</source>
        <translation>Súbor nemožno otvoriť

</translation>
    </message>
    <message>
        <source>The server closed the connection</source>
        <translation>Server ukončil spojenie</translation>
    </message>
    <message>
        <source>Unexpected reply from SMTP server:

</source>
        <translation>Neočakávaná odpoveď servera SMTP:

</translation>
    </message>
    <message>
        <source>The connection to the mail server is not encrypted</source>
        <translation>Spojenie s poštovým serverom nie je šifrované</translation>
    </message>
    <message>
        <source>Failed to send message</source>
        <translation>Odoslanie správy zlyhalo</translation>
    </message>
    <message>
        <source>The mail server did not answer in time</source>
        <translation>Poštový server neodpovedal včas</translation>
    </message>
</context>
<context>
    <name>Zelk::Utils::HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Pomocník</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Vzadu</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Dopredu</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Obsah</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Hľadať</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Nájsť</translation>
    </message>
    <message>
        <source>Help - %1</source>
        <translation>Pomocník - %1</translation>
    </message>
</context>
</TS>
