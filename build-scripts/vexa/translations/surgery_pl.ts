<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en">
<context>
    <name>AlignersPdfGenerator</name>
    <message>
        <source>Aligners report</source>
        <translation>Raport nakładek</translation>
    </message>
</context>
<context>
    <name>ArchiveFile</name>
    <message>
        <source>the archive key is not valid</source>
        <translation>klucz archiwum jest nieprawidłowy</translation>
    </message>
    <message>
        <source>the file is too short to be an archive</source>
        <translation>plik jest za krótki, aby był archiwum</translation>
    </message>
    <message>
        <source>the file is not an archive of this program</source>
        <translation>plik nie jest archiwum tego programu</translation>
    </message>
    <message>
        <source>the archive is cut short</source>
        <translation>archiwum jest ucięte</translation>
    </message>
    <message>
        <source>the archive is damaged</source>
        <translation>archiwum jest uszkodzone</translation>
    </message>
    <message>
        <source>the entry is too large</source>
        <translation>wpis jest za duży</translation>
    </message>
    <message>
        <source>an entry could not be copied</source>
        <translation>nie można skopiować wpisu</translation>
    </message>
</context>
<context>
    <name>AttachmentDialogCommands</name>
    <message>
        <source>Attachments</source>
        <translation>Zamki</translation>
    </message>
    <message>
        <source>No attachment library is loaded.</source>
        <translation>Nie wczytano biblioteki zamków.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Modifying attachment may influence existing aligners treatment</source>
        <translation>Zmiana zamka może wpłynąć na istniejące leczenie nakładkami</translation>
    </message>
    <message>
        <source>Don&apos;t show this warning again</source>
        <translation>Nie pokazuj ponownie tego ostrzeżenia</translation>
    </message>
</context>
<context>
    <name>Axis</name>
    <message>
        <source>Sagittal</source>
        <translation>Strzałkowa</translation>
    </message>
    <message>
        <source>Axial</source>
        <translation>Osiowa</translation>
    </message>
    <message>
        <source>Coronal</source>
        <translation>Czołowa</translation>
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
        <translation>Środek siodła tureckiego, dołu przysadki kości klinowej</translation>
    </message>
    <message>
        <source>Nasion</source>
        <translation>Nasion</translation>
    </message>
    <message>
        <source>Most anterior point of the frontonasal suture</source>
        <translation>Najbardziej przedni punkt szwu czołowo-nosowego</translation>
    </message>
    <message>
        <source>Subspinale</source>
        <translation>Subspinale</translation>
    </message>
    <message>
        <source>Deepest point of the anterior contour of the maxilla, between the anterior nasal spine and the alveolar crest</source>
        <translation>Najgłębszy punkt przedniego zarysu szczęki, między kolcem nosowym przednim a grzebieniem wyrostka zębodołowego</translation>
    </message>
    <message>
        <source>Supramentale</source>
        <translation>Supramentale</translation>
    </message>
    <message>
        <source>Deepest point of the anterior contour of the mandibular symphysis, between the alveolar crest and pogonion</source>
        <translation>Najgłębszy punkt przedniego zarysu spojenia żuchwy, między grzebieniem wyrostka zębodołowego a pogonion</translation>
    </message>
    <message>
        <source>Pogonion</source>
        <translation>Pogonion</translation>
    </message>
    <message>
        <source>Most anterior point of the bony chin</source>
        <translation>Najbardziej przedni punkt kostnej bródki</translation>
    </message>
    <message>
        <source>Menton</source>
        <translation>Menton</translation>
    </message>
    <message>
        <source>Lowest point of the mandibular symphysis</source>
        <translation>Najniższy punkt spojenia żuchwy</translation>
    </message>
    <message>
        <source>Gonion</source>
        <translation>Gonion</translation>
    </message>
    <message>
        <source>Most posterior and inferior point on the angle of the mandible, where the ramus and the lower border meet</source>
        <translation>Najbardziej tylny i dolny punkt kąta żuchwy, gdzie spotykają się gałąź i dolny brzeg</translation>
    </message>
    <message>
        <source>Gnathion</source>
        <translation>Gnathion</translation>
    </message>
    <message>
        <source>Midway between pogonion and menton on the contour of the chin</source>
        <translation>W połowie między pogonion a menton na zarysie bródki</translation>
    </message>
    <message>
        <source>Upper incisor tip</source>
        <translation>Brzeg sieczny górnego siekacza</translation>
    </message>
    <message>
        <source>Incisal edge of the most prominent upper central incisor</source>
        <translation>Brzeg sieczny najbardziej wysuniętego górnego siekacza przyśrodkowego</translation>
    </message>
    <message>
        <source>Upper incisor apex</source>
        <translation>Wierzchołek korzenia górnego siekacza</translation>
    </message>
    <message>
        <source>Root apex of the same upper central incisor</source>
        <translation>Wierzchołek korzenia tego samego górnego siekacza przyśrodkowego</translation>
    </message>
    <message>
        <source>Lower incisor tip</source>
        <translation>Brzeg sieczny dolnego siekacza</translation>
    </message>
    <message>
        <source>Incisal edge of the most prominent lower central incisor</source>
        <translation>Brzeg sieczny najbardziej wysuniętego dolnego siekacza przyśrodkowego</translation>
    </message>
    <message>
        <source>Lower incisor apex</source>
        <translation>Wierzchołek korzenia dolnego siekacza</translation>
    </message>
    <message>
        <source>Root apex of the same lower central incisor</source>
        <translation>Wierzchołek korzenia tego samego dolnego siekacza przyśrodkowego</translation>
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
        <translation>Płaszczyzna żuchwy</translation>
    </message>
    <message>
        <source>Upper incisor axis</source>
        <translation>Oś górnego siekacza</translation>
    </message>
    <message>
        <source>Lower incisor axis</source>
        <translation>Oś dolnego siekacza</translation>
    </message>
    <message>
        <source>Skeletal</source>
        <translation>Szkieletowe</translation>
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
        <translation>SN do płaszczyzny żuchwy</translation>
    </message>
    <message>
        <source>Dental</source>
        <translation>Zębowe</translation>
    </message>
    <message>
        <source>Upper incisor to NA (angle)</source>
        <translation>Górny siekacz do NA (kąt)</translation>
    </message>
    <message>
        <source>Upper incisor to NA (distance)</source>
        <translation>Górny siekacz do NA (odległość)</translation>
    </message>
    <message>
        <source>Lower incisor to NB (angle)</source>
        <translation>Dolny siekacz do NB (kąt)</translation>
    </message>
    <message>
        <source>Lower incisor to NB (distance)</source>
        <translation>Dolny siekacz do NB (odległość)</translation>
    </message>
    <message>
        <source>Interincisal angle</source>
        <translation>Kąt międzysieczny</translation>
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
        <translation>Lp.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Znak</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Jednostka</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normalna</translation>
    </message>
    <message>
        <source>Standart deviation</source>
        <translation>Odchylenie standardowe</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Różnica</translation>
    </message>
</context>
<context>
    <name>ContourTabWidget</name>
    <message>
        <source>Teeth segmentation failed!</source>
        <translation>Segmentacja zębów nie powiodła się!</translation>
    </message>
    <message>
        <source>Please check contours on: </source>
        <translation>Sprawdź kontury na: </translation>
    </message>
    <message>
        <source>The segmentation found no tooth.</source>
        <translation>Segmentacja nie znalazła żadnego zęba.</translation>
    </message>
    <message>
        <source>the contour crosses itself near the mesial side</source>
        <translation>kontur przecina się sam ze sobą przy stronie mezjalnej</translation>
    </message>
    <message>
        <source>the contour crosses itself near the distal side</source>
        <translation>kontur przecina się sam ze sobą przy stronie dystalnej</translation>
    </message>
    <message>
        <source>the contour crosses itself near the buccal side</source>
        <translation>kontur przecina się sam ze sobą przy stronie policzkowej</translation>
    </message>
    <message>
        <source>the contour crosses itself near the lingual side</source>
        <translation>kontur przecina się sam ze sobą przy stronie językowej</translation>
    </message>
    <message>
        <source>the contour cannot be cut into the surface near the mesial side</source>
        <translation>konturu nie można wyciąć w powierzchni przy stronie mezjalnej</translation>
    </message>
    <message>
        <source>the contour cannot be cut into the surface near the distal side</source>
        <translation>konturu nie można wyciąć w powierzchni przy stronie dystalnej</translation>
    </message>
    <message>
        <source>the contour cannot be cut into the surface near the buccal side</source>
        <translation>konturu nie można wyciąć w powierzchni przy stronie policzkowej</translation>
    </message>
    <message>
        <source>the contour cannot be cut into the surface near the lingual side</source>
        <translation>konturu nie można wyciąć w powierzchni przy stronie językowej</translation>
    </message>
    <message>
        <source>the contour runs onto tooth %1</source>
        <translation>kontur wchodzi na ząb %1</translation>
    </message>
    <message>
        <source>the contour does not part a crown from the jaw</source>
        <translation>kontur nie oddziela korony od szczęki</translation>
    </message>
    <message>
        <source>Teeth segmentation</source>
        <translation>Segmentacja zębów</translation>
    </message>
    <message>
        <source>Every tooth is cut out, but the sides of these teeth toward their neighbours could not be rebuilt: %1. Look at them in the views before the set-up.</source>
        <translation>Wszystkie zęby zostały wycięte, ale nie udało się odbudować boków tych zębów od strony sąsiadów: %1. Obejrzyj je w widokach przed ustawieniem.</translation>
    </message>
    <message>
        <source>the crown as cut falls into pieces</source>
        <translation>wycięta korona rozpada się na części</translation>
    </message>
    <message>
        <source>the crown as cut has a hole in it</source>
        <translation>wycięta korona ma otwór</translation>
    </message>
    <message>
        <source>the crown as cut strays from the points clicked round it</source>
        <translation>wycięta korona odbiega od punktów klikniętych wokół niej</translation>
    </message>
    <message>
        <source>These crowns are cut out, but not whole; look at them in the views before the set-up:</source>
        <translation>Te korony zostały wycięte, ale nie są całe; obejrzyj je w widokach przed ustawieniem:</translation>
    </message>
    <message>
        <source>the contour crosses itself</source>
        <translation>kontur przecina się sam ze sobą</translation>
    </message>
    <message>
        <source>the contour cannot be cut into the surface</source>
        <translation>konturu nie można wyciąć w powierzchni</translation>
    </message>
    <message>
        <source>the crown as cut leaves %1% of the surface inside the points clicked round it on the jaw</source>
        <translation>wycięta korona zostawia na szczęce %1% powierzchni wewnątrz punktów klikniętych wokół niej</translation>
    </message>
    <message>
        <source>a hole in the scan %1 mm across beside the contour stops the cut</source>
        <translation>otwór w skanie o średnicy %1 mm obok konturu zatrzymuje cięcie</translation>
    </message>
    <message>
        <source>no contour was made from the points picked round it: %1</source>
        <translation>z punktów wskazanych wokół niego nie powstał kontur: %1</translation>
    </message>
    <message>
        <source>a hole in the scan %1 mm across by the points picked stops the line; pick the points round the hole</source>
        <translation>dziura w skanie o średnicy %1 mm przy wskazanych punktach przerywa linię; wskaż punkty wokół dziury</translation>
    </message>
    <message>
        <source>no way along the jaw from point %1 to point %2; pick a point between them</source>
        <translation>brak drogi po szczęce od punktu %1 do punktu %2; wskaż punkt pomiędzy nimi</translation>
    </message>
    <message>
        <source>the points picked do not lie round the tooth on the jaw; pick at least 4 points round its foot</source>
        <translation>wskazane punkty nie leżą na szczęce wokół zęba; wskaż co najmniej 4 punkty wokół jego podstawy</translation>
    </message>
    <message>
        <source>the contour was not created from them</source>
        <translation>kontur nie został z nich utworzony</translation>
    </message>
    <message>
        <source>the line found was lost smoothing it; pick more points</source>
        <translation>znaleziona linia została utracona podczas wygładzania; wskaż więcej punktów</translation>
    </message>
    <message>
        <source>The contour of tooth %1 could not be made: %2.</source>
        <translation>Nie można utworzyć konturu zęba %1: %2.</translation>
    </message>
    <message>
        <source>Crowns clicked: %1, crowns cut: %2.</source>
        <translation>Wskazane korony: %1, wycięte korony: %2.</translation>
    </message>
</context>
<context>
    <name>CustomPictureWidget</name>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>DesktopProgram</name>
    <message>
        <source>Usage: %1 %2</source>
        <translation>Użycie: %1 %2</translation>
    </message>
    <message>
        <source>show this text and end</source>
        <translation>pokaż ten tekst i zakończ</translation>
    </message>
    <message>
        <source>show the version and end</source>
        <translation>pokaż wersję i zakończ</translation>
    </message>
    <message>
        <source>The orthodontic planning program.</source>
        <translation>Program do planowania ortodontycznego.</translation>
    </message>
</context>
<context>
    <name>DiagnosticData</name>
    <message>
        <source>Diagnostic</source>
        <translation>Diagnostyka</translation>
    </message>
    <message>
        <source>POSITIVE</source>
        <translation>POZYTYWNA</translation>
    </message>
    <message>
        <source>NEGATIVE</source>
        <translation>NEGATYWNA</translation>
    </message>
    <message>
        <source>TEMPORARY NEGATIVE</source>
        <translation>CZASOWO NEGATYWNA</translation>
    </message>
    <message>
        <source>NEGATIVE BY DEVICE</source>
        <translation>NEGATYWNA ZE WZGLĘDU NA APARAT</translation>
    </message>
</context>
<context>
    <name>DicomLoader</name>
    <message>
        <source>it could not be opened</source>
        <translation>nie można go otworzyć</translation>
    </message>
    <message>
        <source>it holds no pixel data</source>
        <translation>nie zawiera danych pikseli</translation>
    </message>
    <message>
        <source>it is damaged at byte %1, in or after element %2</source>
        <translation>jest uszkodzony w bajcie %1, w elemencie %2 lub po nim</translation>
    </message>
    <message>
        <source>its element %1 has the unknown value representation &quot;%2&quot;</source>
        <translation>jego element %1 ma nieznaną reprezentację wartości &quot;%2&quot;</translation>
    </message>
    <message>
        <source>its UID element %1 has an odd length (%2 bytes) and no pad byte after it</source>
        <translation>jego element UID %1 ma nieparzystą długość (%2 bajtów) i brak po nim bajtu dopełnienia</translation>
    </message>
    <message>
        <source>its sequences are nested more than %1 deep</source>
        <translation>jego sekwencje są zagnieżdżone głębiej niż %1 poziomów</translation>
    </message>
    <message>
        <source>a sequence of defined length ends with a delimiter</source>
        <translation>sekwencja o określonej długości kończy się ogranicznikiem</translation>
    </message>
    <message>
        <source>an item runs past the end of its sequence</source>
        <translation>element sekwencji wykracza poza jej koniec</translation>
    </message>
    <message>
        <source>big endian data (transfer syntax %1) is not read</source>
        <translation>dane big endian (składnia transferu %1) nie są odczytywane</translation>
    </message>
    <message>
        <source>deflated data (transfer syntax %1) is not read</source>
        <translation>dane skompresowane metodą deflate (składnia transferu %1) nie są odczytywane</translation>
    </message>
    <message>
        <source>pixel data</source>
        <translation>danych pikseli</translation>
    </message>
    <message>
        <source>element %1</source>
        <translation>elementu %1</translation>
    </message>
    <message>
        <source>it ends early: its %1 gives %2 bytes, the file holds %3 more</source>
        <translation>kończy się za wcześnie: dla %1 podano %2 bajtów, a w pliku zostało %3</translation>
    </message>
    <message>
        <source>the pixel data&apos;s compression (transfer syntax %1, %2) is not read</source>
        <translation>kompresja danych pikseli (składnia transferu %1, %2) nie jest odczytywana</translation>
    </message>
    <message>
        <source>compressed colour pixels (%1 samples per pixel) are not read</source>
        <translation>skompresowane piksele kolorowe (%1 próbek na piksel) nie są odczytywane</translation>
    </message>
    <message>
        <source>the photometric interpretation %1 is not read</source>
        <translation>interpretacja fotometryczna %1 nie jest odczytywana</translation>
    </message>
    <message>
        <source>the planar configuration %1 is not read</source>
        <translation>konfiguracja planarna %1 nie jest odczytywana</translation>
    </message>
    <message>
        <source>lossless JPEG pixel data that is not encapsulated is not read</source>
        <translation>dane pikseli bezstratnego JPEG, które nie są enkapsulowane, nie są odczytywane</translation>
    </message>
    <message>
        <source>lossless JPEG pixels of %1 bits are not read</source>
        <translation>piksele bezstratnego JPEG o %1 bitach nie są odczytywane</translation>
    </message>
    <message>
        <source>%1 samples per pixel are not read</source>
        <translation>%1 próbek na piksel nie jest odczytywanych</translation>
    </message>
    <message>
        <source>%1 bits stored in %2 with %3 samples per pixel are not read</source>
        <translation>%1 bitów zapisanych w %2 przy %3 próbkach na piksel nie jest odczytywanych</translation>
    </message>
    <message>
        <source>native pixel data of undefined length is not read</source>
        <translation>natywne dane pikseli o nieokreślonej długości nie są odczytywane</translation>
    </message>
    <message>
        <source>the pixel data holds %1 bytes, %2 are needed for %3 frame(s) of %4 x %5</source>
        <translation>dane pikseli zawierają %1 bajtów, a dla %3 klatek %4 x %5 potrzeba %2</translation>
    </message>
    <message>
        <source>the compressed pixel data holds no image</source>
        <translation>skompresowane dane pikseli nie zawierają obrazu</translation>
    </message>
    <message>
        <source>the header gives %1 frame(s), the compressed pixel data holds %2</source>
        <translation>nagłówek podaje %1 klatek, a skompresowane dane pikseli zawierają %2</translation>
    </message>
    <message>
        <source>frame %1 of %2 is no lossless JPEG image of %3 x %4</source>
        <translation>klatka %1 z %2 nie jest bezstratnym obrazem JPEG %3 x %4</translation>
    </message>
    <message>
        <source>it gives no pixel spacing or no image orientation</source>
        <translation>nie podaje odstępu pikseli lub orientacji obrazu</translation>
    </message>
    <message>
        <source>no DICOM image that can be read</source>
        <translation>brak obrazu DICOM, który można odczytać</translation>
    </message>
    <message>
        <source>no file of its series could be read</source>
        <translation>nie można odczytać żadnego pliku jego serii</translation>
    </message>
    <message>
        <source>its pixels could not be read</source>
        <translation>nie można odczytać jego pikseli</translation>
    </message>
    <message>
        <source>no slice of its series lies in one stack</source>
        <translation>żaden przekrój jego serii nie leży w jednym stosie</translation>
    </message>
    <message>
        <source>its position lies more than %1 mm from the origin of the patient&apos;s coordinates</source>
        <translation>jego położenie leży dalej niż %1 mm od początku współrzędnych pacjenta</translation>
    </message>
    <message>
        <source>its image size of %1 x %2 is that of no other slice of its series (%3)</source>
        <translation>jego rozmiar obrazu %1 x %2 nie jest rozmiarem żadnego innego przekroju jego serii (%3)</translation>
    </message>
    <message>
        <source>there is not enough memory for the %1 MB its pixels need</source>
        <translation>brakuje pamięci na %1 MB, których potrzebują jego piksele</translation>
    </message>
    <message>
        <source>it is a DICOMDIR, a directory of other files: choose one of the images it lists</source>
        <translation>to DICOMDIR, katalog innych plików: wybierz jeden z obrazów, które wymienia</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>to nie jest plik</translation>
    </message>
    <message>
        <source>its row and column directions are not at right angles</source>
        <translation>kierunki jej wierszy i kolumn nie są prostopadłe</translation>
    </message>
    <message>
        <source>its image orientation is not two directions of unit length</source>
        <translation>jej orientacja obrazu nie składa się z dwóch kierunków o długości jednostkowej</translation>
    </message>
    <message>
        <source>its slice thickness of %1 mm is more than the %2 mm of any scanner</source>
        <translation>jej grubość warstwy %1 mm przekracza %2 mm każdego skanera</translation>
    </message>
    <message>
        <source>its pixel spacing of %1 mm is more than the %2 mm of any scanner</source>
        <translation>jej odstęp pikseli %1 mm przekracza %2 mm każdego skanera</translation>
    </message>
</context>
<context>
    <name>DoctorInterviewData</name>
    <message>
        <source>Doctor interview</source>
        <translation>Wywiad lekarski</translation>
    </message>
</context>
<context>
    <name>GLWidget</name>
    <message>
        <source>Errir</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Cant add more vectors or points to this calculation</source>
        <translation>Nie można dodać więcej wektorów ani punktów do tego obliczenia</translation>
    </message>
</context>
<context>
    <name>GavartVectors</name>
    <message>
        <source>[Sum]</source>
        <translation>[Suma]</translation>
    </message>
    <message>
        <source>[Substraction]</source>
        <translation>[Różnica]</translation>
    </message>
    <message>
        <source>[Couple replacement]</source>
        <translation>[Zastąpienie parą sił]</translation>
    </message>
    <message>
        <source>[Unknown]</source>
        <translation>[Nieznane]</translation>
    </message>
    <message>
        <source>Vector 2</source>
        <translation>Wektor 2</translation>
    </message>
    <message>
        <source>Vector 1</source>
        <translation>Wektor 1</translation>
    </message>
    <message>
        <source>Moment</source>
        <translation>Moment</translation>
    </message>
    <message>
        <source>Center of resistance</source>
        <translation>Środek oporu</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Różnica</translation>
    </message>
    <message>
        <source>First point</source>
        <translation>Pierwszy punkt</translation>
    </message>
    <message>
        <source>Minuend</source>
        <translation>Odjemna</translation>
    </message>
    <message>
        <source>Resultant</source>
        <translation>Wypadkowa</translation>
    </message>
    <message>
        <source>Resultant force</source>
        <translation>Siła wypadkowa</translation>
    </message>
    <message>
        <source>Second point</source>
        <translation>Drugi punkt</translation>
    </message>
    <message>
        <source>Subtrahend</source>
        <translation>Odjemnik</translation>
    </message>
</context>
<context>
    <name>Geometry</name>
    <message>
        <source>Calculating setup distances</source>
        <translation>Obliczanie odległości ustawienia</translation>
    </message>
    <message>
        <source>Checking collisions between teeth</source>
        <translation>Sprawdzanie kolizji między zębami</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Zamek</translation>
    </message>
    <message>
        <source>filling holes...</source>
        <translation>wypełnianie otworów...</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Prowadnica</translation>
    </message>
    <message>
        <source>Tooth: </source>
        <translation>Ząb: </translation>
    </message>
    <message>
        <source>(Phantom)</source>
        <translation>(Fantom)</translation>
    </message>
    <message>
        <source>Point to point</source>
        <translation>Punkt do punktu</translation>
    </message>
    <message>
        <source>offset</source>
        <translation>przesunięcie</translation>
    </message>
    <message>
        <source>Do you really want remove </source>
        <translation>Czy na pewno chcesz usunąć </translation>
    </message>
    <message>
        <source>Removing object</source>
        <translation>Usuwanie obiektu</translation>
    </message>
    <message>
        <source>implant</source>
        <translation>implant</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Obrót</translation>
    </message>
    <message>
        <source>Suspicious points</source>
        <translation>Podejrzane punkty</translation>
    </message>
    <message>
        <source>Checking collisions
between teeth</source>
        <translation>Sprawdzanie kolizji
między zębami</translation>
    </message>
    <message>
        <source>Creating boolean object...</source>
        <translation>Tworzenie obiektu logicznego...</translation>
    </message>
    <message>
        <source>Splitting object...</source>
        <translation>Dzielenie obiektu...</translation>
    </message>
    <message>
        <source>Setup from arch</source>
        <translation>Ustawienie z łuku</translation>
    </message>
    <message>
        <source>Setup from brackets</source>
        <translation>Ustawienie z zamków</translation>
    </message>
    <message>
        <source>Upper cliped teeth</source>
        <translation>Przycięte zęby górne</translation>
    </message>
    <message>
        <source>Lower cliped teeth</source>
        <translation>Przycięte zęby dolne</translation>
    </message>
    <message>
        <source>Segment Area</source>
        <translation>Pole segmentu</translation>
    </message>
    <message>
        <source>Segment</source>
        <translation>Segment</translation>
    </message>
    <message>
        <source>AP Movement</source>
        <translation>Ruch przednio-tylny</translation>
    </message>
    <message>
        <source>Extrusion</source>
        <translation>Ekstruzja</translation>
    </message>
    <message>
        <source>Intrusion</source>
        <translation>Intruzja</translation>
    </message>
    <message>
        <source>Root Movement</source>
        <translation>Ruch korzenia</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Szczęka</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Żuchwa</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Obiekt</translation>
    </message>
    <message>
        <source>Cutting objects...</source>
        <translation>Cięcie obiektów...</translation>
    </message>
    <message>
        <source>Distance between point %1 and %2 is
    %3 mm on first compared study
    %4 mm on second compared study

Please check if points are picked correctly</source>
        <translation>Odległość między punktami %1 i %2 wynosi
    %3 mm w pierwszym porównywanym badaniu
    %4 mm w drugim porównywanym badaniu

Sprawdź, czy punkty są wybrane poprawnie</translation>
    </message>
    <message>
        <source>Distance between point %1 and %2 is
    %3 mm on Zelk model
    %4 mm on volume data (DICOM files)

Please check if points are picked correctly</source>
        <translation>Odległość między punktami %1 i %2 wynosi
    %3 mm na modelu Zelk
    %4 mm w danych wolumetrycznych (pliki DICOM)

Sprawdź, czy punkty są wybrane poprawnie</translation>
    </message>
    <message>
        <source>Aligner position - </source>
        <translation>Pozycja nakładki - </translation>
    </message>
    <message>
        <source>Upper Aligner position - </source>
        <translation>Pozycja górnej nakładki - </translation>
    </message>
    <message>
        <source>Lower Aligner position - </source>
        <translation>Pozycja dolnej nakładki - </translation>
    </message>
    <message>
        <source>Aligner final position</source>
        <translation>Końcowa pozycja nakładki</translation>
    </message>
    <message>
        <source>Upper Aligner final position</source>
        <translation>Końcowa pozycja górnej nakładki</translation>
    </message>
    <message>
        <source>Lower Aligner final position</source>
        <translation>Końcowa pozycja dolnej nakładki</translation>
    </message>
    <message>
        <source>Adding cones...</source>
        <translation>Dodawanie stożków...</translation>
    </message>
    <message>
        <source>Conturing...</source>
        <translation>Tworzenie konturów...</translation>
    </message>
    <message>
        <source>Removing small objects...</source>
        <translation>Usuwanie małych obiektów...</translation>
    </message>
    <message>
        <source>Teeth segmentation...</source>
        <translation>Segmentacja zębów...</translation>
    </message>
    <message>
        <source>Creating tooth contour...</source>
        <translation>Tworzenie konturu zęba...</translation>
    </message>
    <message>
        <source>Initial upper position</source>
        <translation>Pozycja początkowa górna</translation>
    </message>
    <message>
        <source>Initial lower position</source>
        <translation>Pozycja początkowa dolna</translation>
    </message>
    <message>
        <source>not measured</source>
        <translation>nie zmierzono</translation>
    </message>
    <message>
        <source>The bracket of tooth %1 could not be seated on its crown. Take its points again on the crown, or choose another bracket.</source>
        <translation>Nie udało się osadzić zamka zęba %1 na jego koronie. Wskaż ponownie jego punkty na koronie lub wybierz inny zamek.</translation>
    </message>
    <message>
        <source>The MotionBar of tooth %1 was not placed: the cut across its crown runs only %2 mm from the edge, short of the %3 mm asked. Take the tooth&apos;s points again on the crown&apos;s gingival edge, or lower its Distance to edge.</source>
        <translation>MotionBar zęba %1 nie został umieszczony: przekrój jego korony sięga tylko %2 mm od brzegu, mniej niż żądane %3 mm. Zaznacz ponownie punkty zęba na brzegu dziąsłowym korony lub zmniejsz Odległość od brzegu.</translation>
    </message>
    <message>
        <source>The bracket of tooth %1 was not seated: the cut across its crown runs only %2 mm from the edge, short of the %3 mm its bracket asks. Turn the model to the crown&apos;s side (%4) and click its labial and lingual points on the crown&apos;s gingival edge, where it meets the gum, or lower its Distance to edge.</source>
        <translation>Zamek zęba %1 nie został osadzony: przekrój jego korony sięga tylko %2 mm od brzegu, mniej niż %3 mm, których wymaga zamek. Obróć model do boku korony (%4) i kliknij jego punkty wargowy i językowy na brzegu dziąsłowym korony, tam gdzie styka się z dziąsłem, lub zmniejsz Odległość od brzegu.</translation>
    </message>
    <message>
        <source>from the biting side, %1</source>
        <translation>od strony żującej, %1</translation>
    </message>
    <message>
        <source>its first contact point with a neighbouring tooth</source>
        <translation>jego pierwszy punkt styku z sąsiednim zębem</translation>
    </message>
    <message>
        <source>its second contact point with a neighbouring tooth</source>
        <translation>jego drugi punkt styku z sąsiednim zębem</translation>
    </message>
    <message>
        <source>from the crown&apos;s side, %1</source>
        <translation>z boku korony, %1</translation>
    </message>
    <message>
        <source>its labial point on the crown&apos;s gingival edge</source>
        <translation>jego punkt wargowy na brzegu dziąsłowym korony</translation>
    </message>
    <message>
        <source>the middle of its incisal edge</source>
        <translation>środek jego brzegu siecznego</translation>
    </message>
    <message>
        <source>its first cusp</source>
        <translation>jego pierwszy guzek</translation>
    </message>
    <message>
        <source>its second cusp</source>
        <translation>jego drugi guzek</translation>
    </message>
    <message>
        <source>its lingual point on the crown&apos;s gingival edge</source>
        <translation>jego punkt językowy na brzegu dziąsłowym korony</translation>
    </message>
    <message>
        <source>The click of tooth %1 met no surface of the model, and nothing was taken. Take %2, on the crown of %1 itself.</source>
        <translation>Kliknięcie dla zęba %1 nie trafiło w żadną powierzchnię modelu i nic nie zostało pobrane. Wskaż %2, na samej koronie zęba %1.</translation>
    </message>
    <message>
        <source>The click did not reach the crown of tooth %1, and nothing was taken. Take %2, on the crown of %1 itself.</source>
        <translation>Kliknięcie nie trafiło w koronę zęba %1 i nic nie zostało pobrane. Wskaż %2, na samej koronie zęba %1.</translation>
    </message>
    <message>
        <source>The click did not reach the crown of tooth %1: it landed on a neighbour or the gum, and its width was not taken. Take %2, on the crown of %1 itself.</source>
        <translation>Kliknięcie nie trafiło w koronę zęba %1: trafiło w sąsiedni ząb lub dziąsło i jego szerokość nie została pobrana. Wskaż %2, na samej koronie zęba %1.</translation>
    </message>
</context>
<context>
    <name>GeometryGroup</name>
    <message>
        <source>Duplicate</source>
        <translation>Duplikat</translation>
    </message>
</context>
<context>
    <name>GeometryJobCheckImplantsSafetyZones</name>
    <message>
        <source>tooth: </source>
        <translation>ząb: </translation>
    </message>
</context>
<context>
    <name>GeometryJobMerger</name>
    <message>
        <source>No geometry loaded</source>
        <translation>Nie wczytano geometrii</translation>
    </message>
    <message>
        <source>No named matrices</source>
        <translation>Brak nazwanych macierzy</translation>
    </message>
    <message>
        <source>No teeth</source>
        <translation>Brak zębów</translation>
    </message>
    <message>
        <source>Merging</source>
        <translation>Scalanie</translation>
    </message>
    <message>
        <source>Merging failed: %1 could not be joined in %2</source>
        <translation>Scalanie nie powiodło się: nie można połączyć %1 w %2</translation>
    </message>
    <message>
        <source> upper - merged</source>
        <translation> górne – scalone</translation>
    </message>
    <message>
        <source> lower - merged DONE</source>
        <translation> dolne – scalone GOTOWE</translation>
    </message>
</context>
<context>
    <name>GeometryObject</name>
    <message>
        <source>Duplicate</source>
        <translation>Duplikat</translation>
    </message>
</context>
<context>
    <name>GeometryObjectImporter</name>
    <message>
        <source>the text STL file cannot be read (%1)</source>
        <translation>nie można odczytać tekstowego pliku STL (%1)</translation>
    </message>
    <message>
        <source>not an STL file: no text STL (it does not start with &quot;solid&quot;) nor a binary one (%1)</source>
        <translation>to nie jest plik STL: ani tekstowy STL (nie zaczyna się od &quot;solid&quot;), ani binarny (%1)</translation>
    </message>
    <message>
        <source>the STL file holds no facet</source>
        <translation>plik STL nie zawiera żadnej ścianki</translation>
    </message>
    <message>
        <source>no importer reads files of this suffix</source>
        <translation>żaden importer nie czyta plików z tym rozszerzeniem</translation>
    </message>
    <message>
        <source>the file could not be opened</source>
        <translation>nie można otworzyć pliku</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>plik jest pusty</translation>
    </message>
    <message>
        <source>not a PLY file (it does not start with &quot;ply&quot;)</source>
        <translation>to nie jest plik PLY (nie zaczyna się od &quot;ply&quot;)</translation>
    </message>
    <message>
        <source>not a VRML 2.0 file (it does not start with &quot;#VRML V2.0&quot;)</source>
        <translation>to nie jest plik VRML 2.0 (nie zaczyna się od &quot;#VRML V2.0&quot;)</translation>
    </message>
    <message>
        <source>not an OBJ file (it is not text)</source>
        <translation>to nie jest plik OBJ (nie jest tekstem)</translation>
    </message>
    <message>
        <source>not an STL file: no text STL (%1) nor a binary one (%2)</source>
        <translation>to nie jest plik STL: ani tekstowy STL (%1), ani binarny (%2)</translation>
    </message>
</context>
<context>
    <name>ImageWidget</name>
    <message>
        <source>Off</source>
        <translation>Wył.</translation>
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
        <translation>Ustaw łącznik wiodący</translation>
    </message>
    <message>
        <source>Align abutment</source>
        <translation>Wyrównaj łącznik</translation>
    </message>
    <message>
        <source>Export guiding</source>
        <translation>Eksportuj prowadzenie</translation>
    </message>
    <message>
        <source>Lock implant</source>
        <translation>Zablokuj implant</translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation>Usuń implant</translation>
    </message>
</context>
<context>
    <name>ImplantPropertiesToolbar</name>
    <message>
        <source>Brand</source>
        <translation>Marka</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Średnica</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Długość</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Kąt</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Obrót</translation>
    </message>
    <message>
        <source>Gingival length</source>
        <translation>Długość dziąsłowa</translation>
    </message>
    <message>
        <source>Crown length</source>
        <translation>Długość korony</translation>
    </message>
    <message>
        <source>Guiding type</source>
        <translation>Typ prowadzenia</translation>
    </message>
    <message>
        <source>Guiding length</source>
        <translation>Długość prowadzenia</translation>
    </message>
    <message>
        <source>Cylinder distance</source>
        <translation>Odległość cylindra</translation>
    </message>
    <message>
        <source>Inner diameter</source>
        <translation>Średnica wewnętrzna</translation>
    </message>
    <message>
        <source>Height above implant</source>
        <translation>Wysokość nad implantem</translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation>Usuń implant</translation>
    </message>
    <message>
        <source>Are you sure you want to remove selected implant?</source>
        <translation>Czy na pewno chcesz usunąć wybrany implant?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Can not align selected abutment: top segment angle would be too wide</source>
        <translation>Nie można wyrównać wybranego łącznika: kąt górnego segmentu byłby zbyt duży</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>Błąd eksportu</translation>
    </message>
    <message>
        <source>Error during file export</source>
        <translation>Błąd podczas eksportu pliku</translation>
    </message>
    <message>
        <source>Checking safety zones</source>
        <translation>Sprawdzanie stref bezpieczeństwa</translation>
    </message>
    <message>
        <source>Please check distance between</source>
        <translation>Sprawdź odległość między</translation>
    </message>
    <message>
        <source>and</source>
        <translation>i</translation>
    </message>
    <message>
        <source>File upload</source>
        <translation>Wysyłanie pliku</translation>
    </message>
    <message>
        <source>Nothing was exported: the scene has no model and no implant with a guiding sleeve.</source>
        <translation>Nic nie wyeksportowano: scena nie zawiera modelu ani implantu z tuleją prowadzącą.</translation>
    </message>
    <message>
        <source>Objects exported. Do not turn off computer before next message will appear.
Please check you mailbox in next 1 hour</source>
        <translation>Obiekty wyeksportowane. Nie wyłączaj komputera, zanim pojawi się następny komunikat.
Sprawdź swoją skrzynkę pocztową w ciągu godziny</translation>
    </message>
</context>
<context>
    <name>ImplantsLibraryActionsGenerator</name>
    <message>
        <source>Create new implant</source>
        <translation>Utwórz nowy implant</translation>
    </message>
    <message>
        <source>Edit implant</source>
        <translation>Edytuj implant</translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation>Usuń implant</translation>
    </message>
    <message>
        <source>Import library</source>
        <translation>Importuj bibliotekę</translation>
    </message>
    <message>
        <source>Export library</source>
        <translation>Eksportuj bibliotekę</translation>
    </message>
</context>
<context>
    <name>ImplantsTabActionsGenerator</name>
    <message>
        <source>Add implant</source>
        <translation>Dodaj implant</translation>
    </message>
    <message>
        <source>Open implants library</source>
        <translation>Otwórz bibliotekę implantów</translation>
    </message>
    <message>
        <source>Lock implants</source>
        <translation>Zablokuj implanty</translation>
    </message>
    <message>
        <source>Change name</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Zmień kolor</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Zastąp</translation>
    </message>
    <message>
        <source>Replace by name</source>
        <translation>Zastąp według nazwy</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Export visible insert to STL</source>
        <translation>Eksportuj widoczną wkładkę do STL</translation>
    </message>
    <message>
        <source>Import selected implant to library</source>
        <translation>Importuj wybrany implant do biblioteki</translation>
    </message>
    <message>
        <source>Upload sleeve</source>
        <translation>Wyślij tuleję</translation>
    </message>
    <message>
        <source>Upload insert</source>
        <translation>Wyślij wkładkę</translation>
    </message>
    <message>
        <source>Set as maxillary</source>
        <translation>Ustaw jako szczękowy</translation>
    </message>
    <message>
        <source>Set as mandibular</source>
        <translation>Ustaw jako żuchwowy</translation>
    </message>
    <message>
        <source>Set leading</source>
        <translation>Ustaw jako wiodący</translation>
    </message>
    <message>
        <source>Make parallel to leading</source>
        <translation>Ustaw równolegle do wiodącego</translation>
    </message>
    <message>
        <source>Set leading (Abutment)</source>
        <translation>Ustaw jako wiodący (łącznik)</translation>
    </message>
    <message>
        <source>Make parallel to leading (Abutment)</source>
        <translation>Ustaw równolegle do wiodącego (łącznik)</translation>
    </message>
    <message>
        <source>Import scan bodies</source>
        <translation>Importuj skanbody</translation>
    </message>
    <message>
        <source>Add scan body</source>
        <translation>Dodaj skanbody</translation>
    </message>
    <message>
        <source>Remove scan body</source>
        <translation>Usuń skanbody</translation>
    </message>
</context>
<context>
    <name>ImportScanBodiesDialog</name>
    <message>
        <source>Import error</source>
        <translation>Błąd importu</translation>
    </message>
    <message>
        <source>Import finished succesfully</source>
        <translation>Import zakończony pomyślnie</translation>
    </message>
</context>
<context>
    <name>LayerContainer</name>
    <message>
        <source>Creating 3D object</source>
        <translation>Tworzenie obiektu 3D</translation>
    </message>
    <message>
        <source>Updating textures</source>
        <translation>Aktualizowanie tekstur</translation>
    </message>
</context>
<context>
    <name>LayerContainerDICOMLoader</name>
    <message>
        <source>frame %1 of %2</source>
        <translation>klatka %1 pliku %2</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> i %1 więcej</translation>
    </message>
    <message>
        <source>their orientation differs from that of the file&apos;s other frames</source>
        <translation>ich orientacja różni się od orientacji pozostałych klatek pliku</translation>
    </message>
    <message>
        <source>their orientation differs from the chosen slice&apos;s</source>
        <translation>ich orientacja różni się od orientacji wybranego przekroju</translation>
    </message>
    <message>
        <source>their pixel spacing differs from the %1 x %2 mm of the file&apos;s other frames</source>
        <translation>ich odstęp pikseli różni się od %1 x %2 mm pozostałych klatek pliku</translation>
    </message>
    <message>
        <source>their pixel spacing differs from the chosen slice&apos;s %1 x %2 mm</source>
        <translation>ich odstęp pikseli różni się od %1 x %2 mm wybranego przekroju</translation>
    </message>
    <message>
        <source>%1 of %2 slices of the series were left out: %3 (%4)</source>
        <translation>%1 z %2 przekrojów serii pominięto: %3 (%4)</translation>
    </message>
    <message>
        <source>%1 gives a rescale slope of 0; taken as 1</source>
        <translation>%1 podaje nachylenie przeskalowania 0; przyjęto 1</translation>
    </message>
    <message>
        <source>%1 give a rescale slope of 0; taken as 1</source>
        <translation>%1 podają nachylenie przeskalowania 0; przyjęto 1</translation>
    </message>
    <message>
        <source>%1 file(s) of the series could not be read and were left out: %2</source>
        <translation>%1 plików serii nie dało się odczytać i pominięto je: %2</translation>
    </message>
    <message>
        <source>%1 is a localizer (scout) and was left out; the series of its study beside it was loaded</source>
        <translation>%1 to obraz lokalizujący (skaut) i pominięto go; wczytano serię jego badania leżącą obok</translation>
    </message>
    <message>
        <source>the frames</source>
        <translation>klatek</translation>
    </message>
    <message>
        <source>their instance numbers or names</source>
        <translation>ich numerów instancji lub nazw</translation>
    </message>
    <message>
        <source>%1 of %2 slices give no position; each was placed by its %3 between its neighbours (%4)</source>
        <translation>%1 z %2 przekrojów nie podaje pozycji; każdy umieszczono według jego %3 między sąsiadami (%4)</translation>
    </message>
    <message>
        <source>frame number</source>
        <translation>numeru klatki</translation>
    </message>
    <message>
        <source>instance number</source>
        <translation>numeru instancji</translation>
    </message>
    <message>
        <source>they give no position, and their frame numbers place them between no two frames that do</source>
        <translation>nie podają pozycji, a ich numery klatek nie umieszczają ich między dwiema klatkami, które ją podają</translation>
    </message>
    <message>
        <source>they lie off the series&apos; spacing of %1 mm</source>
        <translation>leżą poza odstępem serii wynoszącym %1 mm</translation>
    </message>
    <message>
        <source>they lie more than %1 mm from the rest of the series</source>
        <translation>leżą dalej niż %1 mm od reszty serii</translation>
    </message>
    <message>
        <source>all %1 slices of the series give one position: they are stacked in the order of %2, as far apart as their slice thickness says</source>
        <translation>wszystkie %1 przekrojów serii podaje jedną pozycję: ułożono je w kolejności %2, w odstępach równych grubości przekroju</translation>
    </message>
    <message>
        <source>the order of the slices is not given by the file; they are stacked in the order of its frames, the first at the top</source>
        <translation>plik nie podaje kolejności przekrojów; ułożono je w kolejności jego klatek, pierwszy na górze</translation>
    </message>
    <message>
        <source>the order of the slices is not given by the files; they are stacked by instance number, the first at the top</source>
        <translation>pliki nie podają kolejności przekrojów; ułożono je według numeru instancji, pierwszy na górze</translation>
    </message>
    <message>
        <source>the order of the slices is not given by the files; they are stacked by file name, the first at the top</source>
        <translation>pliki nie podają kolejności przekrojów; ułożono je według nazwy pliku, pierwszy na górze</translation>
    </message>
    <message>
        <source>%1 slice(s) missing between %2 and %3 (%4 mm apart, the series&apos; spacing is %5 mm) were made from those two, so that distances in the volume stay true</source>
        <translation>%1 brakujących przekrojów między %2 a %3 (odległymi o %4 mm, odstęp serii wynosi %5 mm) utworzono z tych dwóch, aby odległości w objętości pozostały prawdziwe</translation>
    </message>
    <message>
        <source>they give no position, and their instance numbers place them between no two slices that do</source>
        <translation>nie podają pozycji, a ich numery instancji nie umieszczają ich między dwoma przekrojami, które ją podają</translation>
    </message>
    <message>
        <source>the chosen slice gives no frame of reference, and not all slices of the series give the same: %1 give another than %2</source>
        <translation>wybrany przekrój nie podaje układu odniesienia, a nie wszystkie przekroje serii podają ten sam: %1 podają inny niż %2</translation>
    </message>
    <message>
        <source>the chosen slice gives no acquisition number, and not all slices of the series give the same: %1 give another than %2</source>
        <translation>wybrany przekrój nie podaje numeru akwizycji, a nie wszystkie przekroje serii podają ten sam: %1 podają inny niż %2</translation>
    </message>
    <message>
        <source>they lie in another frame of reference than the chosen slice&apos;s</source>
        <translation>leżą w innym układzie odniesienia niż wybrany przekrój</translation>
    </message>
    <message>
        <source>their image size differs from the chosen slice&apos;s %1 x %2</source>
        <translation>ich rozmiar obrazu różni się od %1 x %2 wybranego przekroju</translation>
    </message>
    <message>
        <source>their position lies more than %1 mm from the origin of the patient&apos;s coordinates</source>
        <translation>ich położenie leży dalej niż %1 mm od początku współrzędnych pacjenta</translation>
    </message>
    <message>
        <source>they are of another acquisition than the chosen slice&apos;s (number %1) over the same part of the patient</source>
        <translation>należą do innej akwizycji niż wybrany przekrój (numer %1) w tej samej części ciała pacjenta</translation>
    </message>
    <message>
        <source>each lies where a slice of the chosen slice&apos;s acquisition lies</source>
        <translation>każdy leży tam, gdzie przekrój akwizycji wybranego przekroju</translation>
    </message>
    <message>
        <source>each lies where a frame of a lower number lies</source>
        <translation>każda leży tam, gdzie klatka o niższym numerze</translation>
    </message>
    <message>
        <source>each lies where a slice of a lower instance number lies</source>
        <translation>każdy leży tam, gdzie przekrój o niższym numerze instancji</translation>
    </message>
    <message>
        <source>each lies where another slice lies that comes before it in the files&apos; order</source>
        <translation>każdy leży tam, gdzie inny przekrój, który poprzedza go w kolejności plików</translation>
    </message>
    <message>
        <source>it lies off its series&apos; spacing of %1 mm, so it is in no volume of the series</source>
        <translation>leży poza odstępem %1 mm swojej serii, więc nie należy do żadnego woluminu serii</translation>
    </message>
    <message>
        <source>%1 of the folder&apos;s entries are not files and were left out: %2</source>
        <translation>%1 pozycji folderu nie jest plikami i zostało pominiętych: %2</translation>
    </message>
    <message>
        <source>a volume along the patient&apos;s axes that holds its tilted or turned slices would need %1 million voxels, too many for its %2 million pixels</source>
        <translation>objętość wzdłuż osi pacjenta obejmująca jej pochylone lub obrócone warstwy wymagałaby %1 mln wokseli, zbyt wiele dla jej %2 mln pikseli</translation>
    </message>
    <message>
        <source>the slices were taken with the gantry tilted by %1 degrees; the series was resampled onto the patient&apos;s axes, every voxel where its file says</source>
        <translation>warstwy wykonano przy gantry pochylonym o %1 stopni; serię przepróbkowano na osie pacjenta, każdy woksel tam, gdzie podaje jego plik</translation>
    </message>
    <message>
        <source>the slices are turned %1 degrees from the patient&apos;s axes; the series was resampled onto them, every voxel where its file says</source>
        <translation>warstwy są obrócone o %1 stopni względem osi pacjenta; serię przepróbkowano na te osie, każdy woksel tam, gdzie podaje jego plik</translation>
    </message>
    <message>
        <source>they lie off the line the other slices follow</source>
        <translation>leżą poza linią, wzdłuż której biegną pozostałe warstwy</translation>
    </message>
    <message>
        <source>its slices lie %1 mm apart, more than the %2 mm of any scanner</source>
        <translation>jej warstwy leżą %1 mm od siebie, więcej niż %2 mm każdego skanera</translation>
    </message>
    <message>
        <source>its slices lie along a line %1 degrees off their normal, past the steepest gantry tilt of %2 degrees</source>
        <translation>jej warstwy leżą wzdłuż linii odchylonej o %1 stopni od ich normalnej, ponad najbardziej strome nachylenie gantry wynoszące %2 stopni</translation>
    </message>
    <message>
        <source>its pixels reach further from the origin of the patient&apos;s coordinates than any scanner</source>
        <translation>jej piksele sięgają dalej od początku układu współrzędnych pacjenta niż jakikolwiek skaner</translation>
    </message>
</context>
<context>
    <name>LibraryArchive</name>
    <message>
        <source>The library %1 cannot be created: the folder %2 cannot be made.</source>
        <translation>Nie można utworzyć biblioteki %1: nie można utworzyć folderu %2.</translation>
    </message>
    <message>
        <source>The library %1 cannot be created: %2.</source>
        <translation>Nie można utworzyć biblioteki %1: %2.</translation>
    </message>
    <message>
        <source>The library %1 cannot be opened: %2.</source>
        <translation>Nie można otworzyć biblioteki %1: %2.</translation>
    </message>
    <message>
        <source>The library %1 is not open.</source>
        <translation>Biblioteka %1 nie jest otwarta.</translation>
    </message>
    <message>
        <source>the catalogue cannot be stored</source>
        <translation>nie można zapisać katalogu</translation>
    </message>
    <message>
        <source>The library %1 cannot be written: %2.</source>
        <translation>Nie można zapisać biblioteki %1: %2.</translation>
    </message>
</context>
<context>
    <name>MainActionsGenerator</name>
    <message>
        <source>Import DICOM files</source>
        <translation>Importuj pliki DICOM</translation>
    </message>
    <message>
        <source>Import XRay file</source>
        <translation>Importuj plik RTG</translation>
    </message>
    <message>
        <source>Save study</source>
        <translation>Zapisz badanie</translation>
    </message>
    <message>
        <source>Save study as</source>
        <translation>Zapisz badanie jako</translation>
    </message>
    <message>
        <source>Import maxilla 3D model file</source>
        <translation>Importuj plik modelu 3D szczęki</translation>
    </message>
    <message>
        <source>Import mandible 3D model file</source>
        <translation>Importuj plik modelu 3D żuchwy</translation>
    </message>
    <message>
        <source>Import 3D model file</source>
        <translation>Importuj plik modelu 3D</translation>
    </message>
    <message>
        <source>Create ISO file</source>
        <translation>Utwórz plik ISO</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Upload as Zelk model file</source>
        <translation>Wyślij jako plik modelu Zelk</translation>
    </message>
    <message>
        <source>Open study</source>
        <translation>Otwórz badanie</translation>
    </message>
    <message>
        <source>Open study for comparison</source>
        <translation>Otwórz badanie do porównania</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Wyczyść historię</translation>
    </message>
    <message>
        <source>Show volume</source>
        <translation>Pokaż objętość</translation>
    </message>
    <message>
        <source>Show outline</source>
        <translation>Pokaż obrys</translation>
    </message>
    <message>
        <source>Show planes</source>
        <translation>Pokaż płaszczyzny</translation>
    </message>
    <message>
        <source>Show MPI</source>
        <translation>Pokaż MPI</translation>
    </message>
    <message>
        <source>Show good volume quality</source>
        <translation>Pokaż objętość w dobrej jakości</translation>
    </message>
    <message>
        <source>Show 3D objects</source>
        <translation>Pokaż obiekty 3D</translation>
    </message>
    <message>
        <source>Show occlusion</source>
        <translation>Pokaż zgryz</translation>
    </message>
    <message>
        <source>Update occlusion</source>
        <translation>Aktualizuj zgryz</translation>
    </message>
    <message>
        <source>Show occlusion contact</source>
        <translation>Pokaż kontakty zgryzowe</translation>
    </message>
    <message>
        <source>Show collisions</source>
        <translation>Pokaż kolizje</translation>
    </message>
    <message>
        <source>DICOM view</source>
        <translation>Widok DICOM</translation>
    </message>
    <message>
        <source>Panoramic view</source>
        <translation>Widok panoramiczny</translation>
    </message>
    <message>
        <source>Superimposition view</source>
        <translation>Widok nałożenia</translation>
    </message>
    <message>
        <source>One view</source>
        <translation>Jeden widok</translation>
    </message>
    <message>
        <source>Four views</source>
        <translation>Cztery widoki</translation>
    </message>
    <message>
        <source>Two views</source>
        <translation>Dwa widoki</translation>
    </message>
    <message>
        <source>Occlusion view</source>
        <translation>Widok zgryzu</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Obróć</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Przesuń</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Powiększ</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Pojedynczy</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Wszystkie</translation>
    </message>
    <message>
        <source>Rotate object</source>
        <translation>Obróć obiekt</translation>
    </message>
    <message>
        <source>Pan object</source>
        <translation>Przesuń obiekt</translation>
    </message>
    <message>
        <source>Scale object</source>
        <translation>Skaluj obiekt</translation>
    </message>
    <message>
        <source>Pan pivot</source>
        <translation>Przesuń punkt obrotu</translation>
    </message>
    <message>
        <source>Pick point</source>
        <translation>Wskaż punkt</translation>
    </message>
    <message>
        <source>Front view</source>
        <translation>Widok z przodu</translation>
    </message>
    <message>
        <source>Back view</source>
        <translation>Widok z tyłu</translation>
    </message>
    <message>
        <source>Left view</source>
        <translation>Widok z lewej</translation>
    </message>
    <message>
        <source>Right view</source>
        <translation>Widok z prawej</translation>
    </message>
    <message>
        <source>Top view</source>
        <translation>Widok z góry</translation>
    </message>
    <message>
        <source>Bottom view</source>
        <translation>Widok z dołu</translation>
    </message>
    <message>
        <source>Reset view</source>
        <translation>Resetuj widok</translation>
    </message>
    <message>
        <source>Show / Hide all tabs</source>
        <translation>Pokaż / ukryj wszystkie zakładki</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Wyślij opinię</translation>
    </message>
    <message>
        <source>Swap DICOMs right with left</source>
        <translation>Zamień DICOM prawą stronę z lewą</translation>
    </message>
    <message>
        <source>Swap DICOMs head with foot</source>
        <translation>Zamień DICOM głowę ze stopami</translation>
    </message>
    <message>
        <source>Swap DICOMs anterior with posterior</source>
        <translation>Zamień DICOM przód z tyłem</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Ciemna</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Jasna</translation>
    </message>
    <message>
        <source>Beige</source>
        <translation>Beżowa</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Szara</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Księżycowa</translation>
    </message>
    <message>
        <source>Open model file</source>
        <translation>Otwórz plik modelu</translation>
    </message>
    <message>
        <source>Open articulator file</source>
        <translation>Otwórz plik artykulatora</translation>
    </message>
    <message>
        <source>Open next model</source>
        <translation>Otwórz następny model</translation>
    </message>
    <message>
        <source>Manage models</source>
        <translation>Zarządzaj modelami</translation>
    </message>
    <message>
        <source>Save model file</source>
        <translation>Zapisz plik modelu</translation>
    </message>
    <message>
        <source>Save model file as</source>
        <translation>Zapisz plik modelu jako</translation>
    </message>
    <message>
        <source>Open model file for comparison</source>
        <translation>Otwórz plik modelu do porównania</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Pokaż siatkę</translation>
    </message>
    <message>
        <source>Hide bases</source>
        <translation>Ukryj cokoły</translation>
    </message>
    <message>
        <source>Perspective view</source>
        <translation>Widok perspektywiczny</translation>
    </message>
    <message>
        <source>Stereo view</source>
        <translation>Widok stereo</translation>
    </message>
    <message>
        <source>Show Maxilla</source>
        <translation>Pokaż szczękę</translation>
    </message>
    <message>
        <source>Show Mandible</source>
        <translation>Pokaż żuchwę</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>Płaszczyzna pozioma</translation>
    </message>
    <message>
        <source>Sagittal plane</source>
        <translation>Płaszczyzna strzałkowa</translation>
    </message>
    <message>
        <source>Frontal plane</source>
        <translation>Płaszczyzna czołowa</translation>
    </message>
    <message>
        <source>Move current plane anteriorly (+1)</source>
        <translation>Przesuń bieżącą płaszczyznę do przodu (+1)</translation>
    </message>
    <message>
        <source>Move current plane anteriorly (+0.1)</source>
        <translation>Przesuń bieżącą płaszczyznę do przodu (+0,1)</translation>
    </message>
    <message>
        <source>Move current plane posteriorly (+1)</source>
        <translation>Przesuń bieżącą płaszczyznę do tyłu (+1)</translation>
    </message>
    <message>
        <source>Move current plane posteriorly (+0.1)</source>
        <translation>Przesuń bieżącą płaszczyznę do tyłu (+0,1)</translation>
    </message>
    <message>
        <source>Section by current plane</source>
        <translation>Przekrój bieżącą płaszczyzną</translation>
    </message>
    <message>
        <source>Inverse section</source>
        <translation>Odwróć przekrój</translation>
    </message>
    <message>
        <source>Reset section</source>
        <translation>Resetuj przekrój</translation>
    </message>
    <message>
        <source>Point to point measurement</source>
        <translation>Pomiar punkt–punkt</translation>
    </message>
    <message>
        <source>Point to plane measurement</source>
        <translation>Pomiar punkt–płaszczyzna</translation>
    </message>
    <message>
        <source>Angle measurement</source>
        <translation>Pomiar kąta</translation>
    </message>
    <message>
        <source>Segment measurement</source>
        <translation>Pomiar odcinka</translation>
    </message>
    <message>
        <source>Reference point measurement</source>
        <translation>Pomiar punktu odniesienia</translation>
    </message>
    <message>
        <source>Plane to plane measurement</source>
        <translation>Pomiar płaszczyzna–płaszczyzna</translation>
    </message>
    <message>
        <source>Overjet</source>
        <translation>Nagryz poziomy</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Nagryz pionowy</translation>
    </message>
    <message>
        <source>Project on plane</source>
        <translation>Rzutuj na płaszczyznę</translation>
    </message>
    <message>
        <source>Print measurements</source>
        <translation>Drukuj pomiary</translation>
    </message>
    <message>
        <source>Print view</source>
        <translation>Drukuj widok</translation>
    </message>
    <message>
        <source>Print view (white background)</source>
        <translation>Drukuj widok (białe tło)</translation>
    </message>
    <message>
        <source>Print model front view 1:1</source>
        <translation>Drukuj widok modelu z przodu 1:1</translation>
    </message>
    <message>
        <source>Print model left view 1:1</source>
        <translation>Drukuj widok modelu z lewej 1:1</translation>
    </message>
    <message>
        <source>Print model right view 1:1</source>
        <translation>Drukuj widok modelu z prawej 1:1</translation>
    </message>
    <message>
        <source>Print model top view 1:1</source>
        <translation>Drukuj widok modelu z góry 1:1</translation>
    </message>
    <message>
        <source>Print model bottom view 1:1</source>
        <translation>Drukuj widok modelu z dołu 1:1</translation>
    </message>
    <message>
        <source>Print occlusion</source>
        <translation>Drukuj zgryz</translation>
    </message>
    <message>
        <source>Print report</source>
        <translation>Drukuj raport</translation>
    </message>
    <message>
        <source>Print surgical guide report</source>
        <translation>Drukuj raport szablonu chirurgicznego</translation>
    </message>
    <message>
        <source>Print drill guide report</source>
        <translation>Drukuj raport szablonu wiertniczego</translation>
    </message>
    <message>
        <source>Import cephalometry</source>
        <translation>Importuj cefalometrię</translation>
    </message>
    <message>
        <source>Export cephalometry</source>
        <translation>Eksportuj cefalometrię</translation>
    </message>
    <message>
        <source>Delete cephalometry</source>
        <translation>Usuń cefalometrię</translation>
    </message>
    <message>
        <source>Close application</source>
        <translation>Zamknij aplikację</translation>
    </message>
    <message>
        <source>Close study</source>
        <translation>Zamknij badanie</translation>
    </message>
    <message>
        <source>Superimpose models</source>
        <translation>Nałóż modele</translation>
    </message>
    <message>
        <source>Cancel superimposition</source>
        <translation>Anuluj nałożenie</translation>
    </message>
    <message>
        <source>Take picture</source>
        <translation>Zrób zdjęcie</translation>
    </message>
    <message>
        <source>Application settings</source>
        <translation>Ustawienia aplikacji</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Skróty klawiszowe</translation>
    </message>
    <message>
        <source>Change language</source>
        <translation>Zmień język</translation>
    </message>
    <message>
        <source>Model information</source>
        <translation>Informacje o modelu</translation>
    </message>
    <message>
        <source>Lock study</source>
        <translation>Zablokuj badanie</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Version history</source>
        <translation>Historia wersji</translation>
    </message>
    <message>
        <source>Show default tabs</source>
        <translation>Pokaż domyślne zakładki</translation>
    </message>
    <message>
        <source>Reset software GUI</source>
        <translation>Resetuj interfejs programu</translation>
    </message>
    <message>
        <source>Generate PDF with six views</source>
        <translation>Generuj PDF z sześcioma widokami</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Close model file</source>
        <translation>Zamknij plik modelu</translation>
    </message>
    <message>
        <source>Open model file</source>
        <translation>Otwórz plik modelu</translation>
    </message>
    <message>
        <source>Open next model</source>
        <translation>Otwórz następny model</translation>
    </message>
    <message>
        <source>Manage models</source>
        <translation>Zarządzaj modelami</translation>
    </message>
    <message>
        <source>Upload model</source>
        <translation>Wyślij model</translation>
    </message>
    <message>
        <source>Superimpose models</source>
        <translation>Nałóż modele</translation>
    </message>
    <message>
        <source>Cancel superimposition</source>
        <translation>Anuluj nałożenie</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Revert soft tissue object types</source>
        <translation>Przywróć typy obiektów tkanek miękkich</translation>
    </message>
    <message>
        <source>Export visible objects seperately</source>
        <translation>Eksportuj widoczne obiekty osobno</translation>
    </message>
    <message>
        <source>Open study</source>
        <translation>Otwórz badanie</translation>
    </message>
    <message>
        <source>Open study for comparison</source>
        <translation>Otwórz badanie do porównania</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Wyczyść historię</translation>
    </message>
    <message>
        <source>Show volume</source>
        <translation>Pokaż objętość</translation>
    </message>
    <message>
        <source>Show outline</source>
        <translation>Pokaż obrys</translation>
    </message>
    <message>
        <source>Show planes</source>
        <translation>Pokaż płaszczyzny</translation>
    </message>
    <message>
        <source>Show MPI</source>
        <translation>Pokaż MPI</translation>
    </message>
    <message>
        <source>Show good volume quality</source>
        <translation>Pokaż objętość w dobrej jakości</translation>
    </message>
    <message>
        <source>Show 3D objects</source>
        <translation>Pokaż obiekty 3D</translation>
    </message>
    <message>
        <source>Show occlusion</source>
        <translation>Pokaż zgryz</translation>
    </message>
    <message>
        <source>Show original colors adjustments</source>
        <translation>Pokaż korekty oryginalnych kolorów</translation>
    </message>
    <message>
        <source>Update occlusion</source>
        <translation>Aktualizuj zgryz</translation>
    </message>
    <message>
        <source>Show occlusion contact</source>
        <translation>Pokaż kontakty zgryzowe</translation>
    </message>
    <message>
        <source>Show collisions</source>
        <translation>Pokaż kolizje</translation>
    </message>
    <message>
        <source>Detect collisions</source>
        <translation>Wykryj kolizje</translation>
    </message>
    <message>
        <source>DICOM view</source>
        <translation>Widok DICOM</translation>
    </message>
    <message>
        <source>Panoramic view</source>
        <translation>Widok panoramiczny</translation>
    </message>
    <message>
        <source>Implant view</source>
        <translation>Widok implantu</translation>
    </message>
    <message>
        <source>Six views</source>
        <translation>Sześć widoków</translation>
    </message>
    <message>
        <source>Custom views</source>
        <translation>Widoki własne</translation>
    </message>
    <message>
        <source>Superimposition view</source>
        <translation>Widok nałożenia</translation>
    </message>
    <message>
        <source>One view</source>
        <translation>Jeden widok</translation>
    </message>
    <message>
        <source>Four views</source>
        <translation>Cztery widoki</translation>
    </message>
    <message>
        <source>Two views</source>
        <translation>Dwa widoki</translation>
    </message>
    <message>
        <source>Occlusion view</source>
        <translation>Widok zgryzu</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Obróć</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Przesuń</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Powiększ</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Pojedynczy</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Wszystkie</translation>
    </message>
    <message>
        <source>Rotate object</source>
        <translation>Obróć obiekt</translation>
    </message>
    <message>
        <source>Pan object</source>
        <translation>Przesuń obiekt</translation>
    </message>
    <message>
        <source>Scale object</source>
        <translation>Skaluj obiekt</translation>
    </message>
    <message>
        <source>Pan pivot</source>
        <translation>Przesuń punkt obrotu</translation>
    </message>
    <message>
        <source>Pick point</source>
        <translation>Wskaż punkt</translation>
    </message>
    <message>
        <source>Front view</source>
        <translation>Widok z przodu</translation>
    </message>
    <message>
        <source>Back view</source>
        <translation>Widok z tyłu</translation>
    </message>
    <message>
        <source>Left view</source>
        <translation>Widok z lewej</translation>
    </message>
    <message>
        <source>Right view</source>
        <translation>Widok z prawej</translation>
    </message>
    <message>
        <source>Top view</source>
        <translation>Widok z góry</translation>
    </message>
    <message>
        <source>Bottom view</source>
        <translation>Widok z dołu</translation>
    </message>
    <message>
        <source>Reset view</source>
        <translation>Resetuj widok</translation>
    </message>
    <message>
        <source>Show orginal colors</source>
        <translation>Pokaż oryginalne kolory</translation>
    </message>
    <message>
        <source>Hide not orginal</source>
        <translation>Ukryj nieoryginalne</translation>
    </message>
    <message>
        <source>Show/Hide all tabs</source>
        <translation>Pokaż/ukryj wszystkie zakładki</translation>
    </message>
    <message>
        <source>&amp;Account</source>
        <translation>&amp;Konto</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Wyślij opinię</translation>
    </message>
    <message>
        <source>Swap DICOMs right with left</source>
        <translation>Zamień DICOM prawą stronę z lewą</translation>
    </message>
    <message>
        <source>Swap DICOMs head with foot</source>
        <translation>Zamień DICOM głowę ze stopami</translation>
    </message>
    <message>
        <source>Swap DICOMs anterior with posterior</source>
        <translation>Zamień DICOM przód z tyłem</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Ciemna</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Jasna</translation>
    </message>
    <message>
        <source>Beige</source>
        <translation>Beżowa</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Szara</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Księżycowa</translation>
    </message>
    <message>
        <source>Open articulator file</source>
        <translation>Otwórz plik artykulatora</translation>
    </message>
    <message>
        <source>Open model file for comparison</source>
        <translation>Otwórz plik modelu do porównania</translation>
    </message>
    <message>
        <source>Load attachement</source>
        <translation>Wczytaj zamek</translation>
    </message>
    <message>
        <source>Load cube</source>
        <translation>Wczytaj sześcian</translation>
    </message>
    <message>
        <source>Load ball</source>
        <translation>Wczytaj kulę</translation>
    </message>
    <message>
        <source>Load oval</source>
        <translation>Wczytaj owal</translation>
    </message>
    <message>
        <source>Load trapezoid</source>
        <translation>Wczytaj trapez</translation>
    </message>
    <message>
        <source>Merge upper objects</source>
        <translation>Scal obiekty górne</translation>
    </message>
    <message>
        <source>Merge upper objects from view</source>
        <translation>Scal obiekty górne z widoku</translation>
    </message>
    <message>
        <source>Merge lower objects from view</source>
        <translation>Scal obiekty dolne z widoku</translation>
    </message>
    <message>
        <source>Merge lower objects</source>
        <translation>Scal obiekty dolne</translation>
    </message>
    <message>
        <source>Replace object</source>
        <translation>Zastąp obiekt</translation>
    </message>
    <message>
        <source>Save model file</source>
        <translation>Zapisz plik modelu</translation>
    </message>
    <message>
        <source>Save model file as</source>
        <translation>Zapisz plik modelu jako</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Pokaż siatkę</translation>
    </message>
    <message>
        <source>Hide bases</source>
        <translation>Ukryj cokoły</translation>
    </message>
    <message>
        <source>Show RTG</source>
        <translation>Pokaż RTG</translation>
    </message>
    <message>
        <source>Hide left side</source>
        <translation>Ukryj lewą stronę</translation>
    </message>
    <message>
        <source>Hide right side</source>
        <translation>Ukryj prawą stronę</translation>
    </message>
    <message>
        <source>Perspective view</source>
        <translation>Widok perspektywiczny</translation>
    </message>
    <message>
        <source>Stereo view</source>
        <translation>Widok stereo</translation>
    </message>
    <message>
        <source>Show Maxilla</source>
        <translation>Pokaż szczękę</translation>
    </message>
    <message>
        <source>Show both jaws</source>
        <translation>Pokaż obie szczęki</translation>
    </message>
    <message>
        <source>Show Mandible</source>
        <translation>Pokaż żuchwę</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>Płaszczyzna pozioma</translation>
    </message>
    <message>
        <source>Sagittal plane</source>
        <translation>Płaszczyzna strzałkowa</translation>
    </message>
    <message>
        <source>Frontal plane</source>
        <translation>Płaszczyzna czołowa</translation>
    </message>
    <message>
        <source>Move current plane anteriorly (+1)</source>
        <translation>Przesuń bieżącą płaszczyznę do przodu (+1)</translation>
    </message>
    <message>
        <source>Move current plane anteriorly (+0.1)</source>
        <translation>Przesuń bieżącą płaszczyznę do przodu (+0,1)</translation>
    </message>
    <message>
        <source>Move current plane posteriorly (+1)</source>
        <translation>Przesuń bieżącą płaszczyznę do tyłu (+1)</translation>
    </message>
    <message>
        <source>Move current plane posteriorly (+0.1)</source>
        <translation>Przesuń bieżącą płaszczyznę do tyłu (+0,1)</translation>
    </message>
    <message>
        <source>Section by current plane</source>
        <translation>Przekrój bieżącą płaszczyzną</translation>
    </message>
    <message>
        <source>Inverse section</source>
        <translation>Odwróć przekrój</translation>
    </message>
    <message>
        <source>Reset section</source>
        <translation>Resetuj przekrój</translation>
    </message>
    <message>
        <source>Point to point measurement</source>
        <translation>Pomiar punkt–punkt</translation>
    </message>
    <message>
        <source>Point to plane measurement</source>
        <translation>Pomiar punkt–płaszczyzna</translation>
    </message>
    <message>
        <source>Angle measurement</source>
        <translation>Pomiar kąta</translation>
    </message>
    <message>
        <source>Segment measurement</source>
        <translation>Pomiar odcinka</translation>
    </message>
    <message>
        <source>Reference point measurement</source>
        <translation>Pomiar punktu odniesienia</translation>
    </message>
    <message>
        <source>Plane to plane measurement</source>
        <translation>Pomiar płaszczyzna–płaszczyzna</translation>
    </message>
    <message>
        <source>Overjet</source>
        <translation>Nagryz poziomy</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Nagryz pionowy</translation>
    </message>
    <message>
        <source>Project on plane</source>
        <translation>Rzutuj na płaszczyznę</translation>
    </message>
    <message>
        <source>Print measurements</source>
        <translation>Drukuj pomiary</translation>
    </message>
    <message>
        <source>Setup superimposition</source>
        <translation>Nałożenie ustawienia</translation>
    </message>
    <message>
        <source>Take picture</source>
        <translation>Zrób zdjęcie</translation>
    </message>
    <message>
        <source>Application settings</source>
        <translation>Ustawienia aplikacji</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Skróty klawiszowe</translation>
    </message>
    <message>
        <source>Change language</source>
        <translation>Zmień język</translation>
    </message>
    <message>
        <source>Print view</source>
        <translation>Drukuj widok</translation>
    </message>
    <message>
        <source>Print view (white background)</source>
        <translation>Drukuj widok (białe tło)</translation>
    </message>
    <message>
        <source>Print model front view 1:1</source>
        <translation>Drukuj widok modelu z przodu 1:1</translation>
    </message>
    <message>
        <source>Print model left view 1:1</source>
        <translation>Drukuj widok modelu z lewej 1:1</translation>
    </message>
    <message>
        <source>Print model right view 1:1</source>
        <translation>Drukuj widok modelu z prawej 1:1</translation>
    </message>
    <message>
        <source>Print model top view 1:1</source>
        <translation>Drukuj widok modelu z góry 1:1</translation>
    </message>
    <message>
        <source>Print model bottom view 1:1</source>
        <translation>Drukuj widok modelu z dołu 1:1</translation>
    </message>
    <message>
        <source>Print occlusion</source>
        <translation>Drukuj zgryz</translation>
    </message>
    <message>
        <source>Print drill guide report</source>
        <translation>Drukuj raport szablonu wiertniczego</translation>
    </message>
    <message>
        <source>Print surgical guide report</source>
        <translation>Drukuj raport szablonu chirurgicznego</translation>
    </message>
    <message>
        <source>Teeth segmentation batch</source>
        <translation>Wsadowa segmentacja zębów</translation>
    </message>
    <message>
        <source>Model information</source>
        <translation>Informacje o modelu</translation>
    </message>
    <message>
        <source>Lock study</source>
        <translation>Zablokuj badanie</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Version history</source>
        <translation>Historia wersji</translation>
    </message>
    <message>
        <source>Show default tabs</source>
        <translation>Pokaż domyślne zakładki</translation>
    </message>
    <message>
        <source>Reset software GUI</source>
        <translation>Resetuj interfejs programu</translation>
    </message>
    <message>
        <source>Import cefalometry</source>
        <translation>Importuj cefalometrię</translation>
    </message>
    <message>
        <source>Export cefalometry</source>
        <translation>Eksportuj cefalometrię</translation>
    </message>
    <message>
        <source>Export attachements</source>
        <translation>Eksportuj zamki</translation>
    </message>
    <message>
        <source>Delete cefalometry</source>
        <translation>Usuń cefalometrię</translation>
    </message>
    <message>
        <source>Generate PDF with six views</source>
        <translation>Generuj PDF z sześcioma widokami</translation>
    </message>
    <message>
        <source>Open management dialog</source>
        <translation>Otwórz okno zarządzania</translation>
    </message>
    <message>
        <source>Personal information</source>
        <translation>Dane osobowe</translation>
    </message>
    <message>
        <source>New file</source>
        <translation>Nowy plik</translation>
    </message>
    <message>
        <source>Instructions for use</source>
        <translation>Instrukcja użytkowania</translation>
    </message>
    <message>
        <source>Generate XML</source>
        <translation>Generuj XML</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Pokaż wszystko</translation>
    </message>
    <message>
        <source>Semi automatic setup</source>
        <translation>Półautomatyczne ustawienie</translation>
    </message>
    <message>
        <source>Show brackets on wires</source>
        <translation>Pokaż zamki na łukach</translation>
    </message>
    <message>
        <source>Hide gingivae</source>
        <translation>Ukryj dziąsła</translation>
    </message>
    <message>
        <source>not a picture in a format the program reads</source>
        <translation>to nie jest obraz w formacie, który program odczytuje</translation>
    </message>
    <message>
        <source>the picture could not be read (%1)</source>
        <translation>nie można odczytać obrazu (%1)</translation>
    </message>
    <message>
        <source>Import cephalometry</source>
        <translation>Importuj cefalometrię</translation>
    </message>
    <message>
        <source>Export cephalometry</source>
        <translation>Eksportuj cefalometrię</translation>
    </message>
    <message>
        <source>Delete cephalometry</source>
        <translation>Usuń cefalometrię</translation>
    </message>
    <message>
        <source>Show MIP</source>
        <translation>Pokaż MIP</translation>
    </message>
    <message>
        <source>Swap DICOMs top with bottom</source>
        <translation>Zamień DICOM górę z dołem</translation>
    </message>
    <message>
        <source>Swap DICOMs front with back</source>
        <translation>Zamień DICOM przód z tyłem</translation>
    </message>
    <message>
        <source>Load attachment</source>
        <translation>Wczytaj zamek</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Load sphere</source>
        <translation>Wczytaj kulę</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>Print model 1:1</source>
        <translation>Drukuj model 1:1</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>&amp;Movement</source>
        <translation>&amp;Ruch</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Widok</translation>
    </message>
    <message>
        <source>Current view</source>
        <translation>Bieżący widok</translation>
    </message>
    <message>
        <source>Planes</source>
        <translation>Płaszczyzny</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Przekrój</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Pomiary</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Narzędzia</translation>
    </message>
    <message>
        <source>&amp;Skin</source>
        <translation>&amp;Skórka</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Okno</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>Paski narzędzi</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;Manage models</source>
        <translation>&amp;Zarządzaj modelami</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Widoki</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modele</translation>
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
        <translation>Pomiar 16 DO 26</translation>
    </message>
    <message>
        <source>Measurement 14 TO 24</source>
        <translation>Pomiar 14 DO 24</translation>
    </message>
    <message>
        <source>Measurement 36 TO 46</source>
        <translation>Pomiar 36 DO 46</translation>
    </message>
    <message>
        <source>Measurement 34 TO 44</source>
        <translation>Pomiar 34 DO 44</translation>
    </message>
    <message>
        <source>Measurement Lu</source>
        <translation>Pomiar Lu</translation>
    </message>
    <message>
        <source>Bolton entire index: %1 %, expected: %2 %, deviation: %3 %</source>
        <translation>Całkowity wskaźnik Boltona: %1 %, oczekiwany: %2 %, odchylenie: %3 %</translation>
    </message>
    <message>
        <source>Bolton partial index: %1 %, expected: %2 %, deviation: %3 %</source>
        <translation>Częściowy wskaźnik Boltona: %1 %, oczekiwany: %2 %, odchylenie: %3 %</translation>
    </message>
    <message>
        <source>Lundstrom maxilla S1: %1 mm, S2: %2 mm, S3: %3 mm, S4: %4 mm, S5: %5 mm, S6: %6 mm, discrepancy: %7 mm</source>
        <translation>Lundström szczęka S1: %1 mm, S2: %2 mm, S3: %3 mm, S4: %4 mm, S5: %5 mm, S6: %6 mm, niedobór: %7 mm</translation>
    </message>
    <message>
        <source>Lundstrom mandible S1: %1 mm, S2: %2 mm, S3: %3 mm, S4: %4 mm, S5: %5 mm, S6: %6 mm, discrepancy: %7 mm</source>
        <translation>Lundström żuchwa S1: %1 mm, S2: %2 mm, S3: %3 mm, S4: %4 mm, S5: %5 mm, S6: %6 mm, niedobór: %7 mm</translation>
    </message>
    <message>
        <source>Tonn: %1 %, expected: %2 %</source>
        <translation>Tonn: %1 %, oczekiwany: %2 %</translation>
    </message>
    <message>
        <source>Tonn Maxilla measured %1 mm, expected: %2 mm, deviation: %3 mm</source>
        <translation>Tonn szczęka zmierzona %1 mm, oczekiwana: %2 mm, odchylenie: %3 mm</translation>
    </message>
    <message>
        <source>Tonn Mandible measured %1 mm, expected: %2 mm, deviation: %3 mm</source>
        <translation>Tonn żuchwa zmierzona %1 mm, oczekiwana: %2 mm, odchylenie: %3 mm</translation>
    </message>
    <message>
        <source>Korkhaus maxilla expected: %1 mm, mandible expected: %2 mm</source>
        <translation>Korkhaus szczęka oczekiwana: %1 mm, żuchwa oczekiwana: %2 mm</translation>
    </message>
    <message>
        <source>Korkhaus maxilla deviation: %1 mm, mandible deviation: %2 mm</source>
        <translation>Korkhaus odchylenie szczęki: %1 mm, odchylenie żuchwy: %2 mm</translation>
    </message>
    <message>
        <source>Popovich maxilla expected: %1 mm, left side measured: %2 mm, left side deviation: %3 mm, right side measured: %4 mm, right side deviation: %5 mm</source>
        <translation>Popovich szczęka oczekiwana: %1 mm, strona lewa zmierzona: %2 mm, odchylenie strony lewej: %3 mm, strona prawa zmierzona: %4 mm, odchylenie strony prawej: %5 mm</translation>
    </message>
    <message>
        <source>Popovich mandible expected: %1 mm, left side measured: %2 mm, left side deviation: %3 mm, right side measured: %4 mm, right side deviation: %5 mm</source>
        <translation>Popovich żuchwa oczekiwana: %1 mm, strona lewa zmierzona: %2 mm, odchylenie strony lewej: %3 mm, strona prawa zmierzona: %4 mm, odchylenie strony prawej: %5 mm</translation>
    </message>
    <message>
        <source>Pont upper incisors sum: %1 mm, anterior width expected: %2 mm, posterior width expected: %3 mm</source>
        <translation>Pont suma górnych siekaczy: %1 mm, oczekiwana szerokość przednia: %2 mm, oczekiwana szerokość tylna: %3 mm</translation>
    </message>
    <message>
        <source>Pont maxilla anterior width deviation: %1 mm, posterior width deviation: %2 mm</source>
        <translation>Pont odchylenie szerokości przedniej szczęki: %1 mm, odchylenie szerokości tylnej: %2 mm</translation>
    </message>
    <message>
        <source>Pont mandible anterior width deviation: %1 mm, posterior width deviation: %2 mm</source>
        <translation>Pont odchylenie szerokości przedniej żuchwy: %1 mm, odchylenie szerokości tylnej: %2 mm</translation>
    </message>
    <message>
        <source>Anterio ratio: %1 %</source>
        <translation>Wskaźnik przedni: %1 %</translation>
    </message>
    <message>
        <source>PARIndex upper right segment:</source>
        <translation>Wskaźnik PAR górny prawy segment:</translation>
    </message>
    <message>
        <source>PARIndex upper anterior segment:</source>
        <translation>Wskaźnik PAR górny przedni segment:</translation>
    </message>
    <message>
        <source>PARIndex upper left segment:</source>
        <translation>Wskaźnik PAR górny lewy segment:</translation>
    </message>
    <message>
        <source>PARIndex lower right segment:</source>
        <translation>Wskaźnik PAR dolny prawy segment:</translation>
    </message>
    <message>
        <source>PARIndex lower anterior segment:</source>
        <translation>Wskaźnik PAR dolny przedni segment:</translation>
    </message>
    <message>
        <source>PARIndex lower left segment:</source>
        <translation>Wskaźnik PAR dolny lewy segment:</translation>
    </message>
    <message>
        <source>PARIndex right buccal occlusion:</source>
        <translation>Wskaźnik PAR prawy zgryz boczny:</translation>
    </message>
    <message>
        <source>PARIndex overjet:</source>
        <translation>Wskaźnik PAR nagryz poziomy:</translation>
    </message>
    <message>
        <source>PARIndex overbite:</source>
        <translation>Wskaźnik PAR nagryz pionowy:</translation>
    </message>
    <message>
        <source>PARIndex centerline:</source>
        <translation>Wskaźnik PAR linia pośrodkowa:</translation>
    </message>
    <message>
        <source>PARIndex left buccal occlusion:</source>
        <translation>Wskaźnik PAR lewy zgryz boczny:</translation>
    </message>
    <message>
        <source>PARIndex sum:</source>
        <translation>Wskaźnik PAR suma:</translation>
    </message>
    <message>
        <source>Model files (%1)</source>
        <translation>Pliki modeli (%1)</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>SSN:</source>
        <translation>Nr ubezpieczenia:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Imię i nazwisko:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adres:</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Miasto:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Kraj:</translation>
    </message>
    <message>
        <source>Clinic ID:</source>
        <translation>ID kliniki:</translation>
    </message>
    <message>
        <source>Operator:</source>
        <translation>Operator:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Komentarz:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Scan date:</source>
        <translation>Data skanu:</translation>
    </message>
    <message>
        <source>Vertical (y) changes relative to the Frankfort Horizontal Plane</source>
        <translation>Zmiany pionowe (y) względem płaszczyzny frankfurckiej</translation>
    </message>
    <message>
        <source>(positive values towards coronal)</source>
        <translation>(wartości dodatnie w kierunku koronowym)</translation>
    </message>
    <message>
        <source>Sagittal (z) changes relative to the Frontal Plane</source>
        <translation>Zmiany strzałkowe (z) względem płaszczyzny czołowej</translation>
    </message>
    <message>
        <source>(positive values towards anterior)</source>
        <translation>(wartości dodatnie w kierunku przednim)</translation>
    </message>
    <message>
        <source>Transverse (x) changes relative to the Mid-Sagittal Plane</source>
        <translation>Zmiany poprzeczne (x) względem płaszczyzny pośrodkowej</translation>
    </message>
    <message>
        <source>(positive values towards left)</source>
        <translation>(wartości dodatnie w kierunku lewym)</translation>
    </message>
    <message>
        <source>Vertical (y) distances relative to the Frankfort Horizontal Plane</source>
        <translation>Odległości pionowe (y) względem płaszczyzny frankfurckiej</translation>
    </message>
    <message>
        <source>Sagittal (z) distances relative to the Frontal Plane</source>
        <translation>Odległości strzałkowe (z) względem płaszczyzny czołowej</translation>
    </message>
    <message>
        <source>Transverse (x) distances relative to the Mid-Sagittal Plane</source>
        <translation>Odległości poprzeczne (x) względem płaszczyzny pośrodkowej</translation>
    </message>
    <message>
        <source>Objects 3D</source>
        <translation>Obiekty 3D</translation>
    </message>
    <message>
        <source>Vectors</source>
        <translation>Wektory</translation>
    </message>
    <message>
        <source>Auto setup</source>
        <translation>Autoustawienie</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>Wywiad</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Prowadnica</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>plik nie istnieje</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>to jest folder, a nie plik</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>to nie jest plik</translation>
    </message>
    <message>
        <source>no permission to read the file</source>
        <translation>brak uprawnień do odczytu pliku</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>plik jest pusty</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>folder nie istnieje</translation>
    </message>
    <message>
        <source>a file stands where the folder should be</source>
        <translation>w miejscu folderu znajduje się plik</translation>
    </message>
    <message>
        <source>the folder takes no new files (no permission or a read-only disk)</source>
        <translation>folder nie przyjmuje nowych plików (brak uprawnień lub dysk tylko do odczytu)</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>plik jest tylko do odczytu</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>nie można zapisać pliku</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation>nie można odczytać pliku</translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation>Zakładki</translation>
    </message>
    <message>
        <source>The image folders are not set.</source>
        <translation>Foldery obrazów nie są ustawione.</translation>
    </message>
    <message>
        <source>Creating the ISO file was cancelled.</source>
        <translation>Tworzenie pliku ISO zostało anulowane.</translation>
    </message>
    <message>
        <source>The program that writes ISO files (xorriso or genisoimage) is not installed.</source>
        <translation>Program zapisujący pliki ISO (xorriso lub genisoimage) nie jest zainstalowany.</translation>
    </message>
    <message>
        <source>The program that writes ISO files could not be started.</source>
        <translation>Nie można uruchomić programu zapisującego pliki ISO.</translation>
    </message>
    <message>
        <source>The program that writes ISO files did not finish in time.</source>
        <translation>Program zapisujący pliki ISO nie zakończył pracy na czas.</translation>
    </message>
    <message>
        <source>The program that writes ISO files failed (exit code %1).</source>
        <translation>Program zapisujący pliki ISO zakończył się błędem (kod wyjścia %1).</translation>
    </message>
    <message>
        <source>The ISO file could not be written.</source>
        <translation>Nie można zapisać pliku ISO.</translation>
    </message>
    <message>
        <source>Bolton entire index: not measured</source>
        <translation>Całkowity wskaźnik Boltona: nie zmierzono</translation>
    </message>
    <message>
        <source>Bolton partial index: not measured</source>
        <translation>Częściowy wskaźnik Boltona: nie zmierzono</translation>
    </message>
    <message>
        <source>Tonn: not measured</source>
        <translation>Tonn: nie zmierzono</translation>
    </message>
    <message>
        <source>Aligners</source>
        <translation>Nakładki</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analiza</translation>
    </message>
    <message>
        <source>Arches</source>
        <translation>Łuki</translation>
    </message>
    <message>
        <source>Articulator</source>
        <translation>Artykulator</translation>
    </message>
    <message>
        <source>Begin position</source>
        <translation>Pozycja początkowa</translation>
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
        <translation>Karta kliniczna</translation>
    </message>
    <message>
        <source>IPA</source>
        <translation>IPA</translation>
    </message>
    <message>
        <source>Implants</source>
        <translation>Implanty</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Pomiar</translation>
    </message>
    <message>
        <source>MotionBar</source>
        <translation>Aparat MotionBar</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notatki</translation>
    </message>
    <message>
        <source>Object 3D</source>
        <translation>Obiekt 3D</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Zdjęcia</translation>
    </message>
    <message>
        <source>RUS</source>
        <translation>RUS</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Ustawienie</translation>
    </message>
    <message>
        <source>Surgery</source>
        <translation>Chirurgia</translation>
    </message>
    <message>
        <source>Wafer</source>
        <translation>Płytka zgryzowa</translation>
    </message>
    <message>
        <source>S%1: %2 mm</source>
        <translation>S%1: %2 mm</translation>
    </message>
    <message>
        <source>S%1: not measured</source>
        <translation>S%1: nie zmierzono</translation>
    </message>
    <message>
        <source>Lundstrom maxilla: not measured</source>
        <translation>Lundström szczęka: nie zmierzono</translation>
    </message>
    <message>
        <source>Lundstrom maxilla %1, discrepancy: not measured</source>
        <translation>Lundström szczęka %1, niedobór: nie zmierzono</translation>
    </message>
    <message>
        <source>Lundstrom mandible: not measured</source>
        <translation>Lundström żuchwa: nie zmierzono</translation>
    </message>
    <message>
        <source>Lundstrom mandible %1, discrepancy: not measured</source>
        <translation>Lundström żuchwa %1, niedobór: nie zmierzono</translation>
    </message>
    <message>
        <source>Korkhaus: not measured</source>
        <translation>Korkhaus: nie zmierzono</translation>
    </message>
    <message>
        <source>Korkhaus maxilla deviation: %1 mm, mandible deviation: not measured</source>
        <translation>Korkhaus odchylenie szczęki: %1 mm, odchylenie żuchwy: nie zmierzono</translation>
    </message>
    <message>
        <source>Korkhaus maxilla deviation: not measured, mandible deviation: %1 mm</source>
        <translation>Korkhaus odchylenie szczęki: nie zmierzono, odchylenie żuchwy: %1 mm</translation>
    </message>
    <message>
        <source>Korkhaus maxilla and mandible deviation: not measured</source>
        <translation>Korkhaus odchylenie szczęki i żuchwy: nie zmierzono</translation>
    </message>
    <message>
        <source>Popovich: not measured</source>
        <translation>Popovich: nie zmierzono</translation>
    </message>
    <message>
        <source>Popovich maxilla expected: %1 mm, left side measured: %2 mm, left side deviation: %3 mm, right side not measured</source>
        <translation>Popovich szczęka oczekiwana: %1 mm, strona lewa zmierzona: %2 mm, odchylenie strony lewej: %3 mm, strona prawa niezmierzona</translation>
    </message>
    <message>
        <source>Popovich maxilla expected: %1 mm, left side not measured, right side measured: %2 mm, right side deviation: %3 mm</source>
        <translation>Popovich szczęka oczekiwana: %1 mm, strona lewa niezmierzona, strona prawa zmierzona: %2 mm, odchylenie strony prawej: %3 mm</translation>
    </message>
    <message>
        <source>Popovich maxilla expected: %1 mm, left and right sides not measured</source>
        <translation>Popovich szczęka oczekiwana: %1 mm, strona lewa i prawa niezmierzone</translation>
    </message>
    <message>
        <source>Popovich mandible expected: %1 mm, left side measured: %2 mm, left side deviation: %3 mm, right side not measured</source>
        <translation>Popovich żuchwa oczekiwana: %1 mm, strona lewa zmierzona: %2 mm, odchylenie strony lewej: %3 mm, strona prawa niezmierzona</translation>
    </message>
    <message>
        <source>Popovich mandible expected: %1 mm, left side not measured, right side measured: %2 mm, right side deviation: %3 mm</source>
        <translation>Popovich żuchwa oczekiwana: %1 mm, strona lewa niezmierzona, strona prawa zmierzona: %2 mm, odchylenie strony prawej: %3 mm</translation>
    </message>
    <message>
        <source>Popovich mandible expected: %1 mm, left and right sides not measured</source>
        <translation>Popovich żuchwa oczekiwana: %1 mm, strona lewa i prawa niezmierzone</translation>
    </message>
    <message>
        <source>Pont: not measured</source>
        <translation>Pont: nie zmierzono</translation>
    </message>
    <message>
        <source>Pont maxilla anterior width deviation: %1 mm, posterior width not measured</source>
        <translation>Pont odchylenie szerokości przedniej szczęki: %1 mm, szerokość tylna niezmierzona</translation>
    </message>
    <message>
        <source>Pont maxilla anterior width not measured, posterior width deviation: %1 mm</source>
        <translation>Pont szerokość przednia szczęki niezmierzona, odchylenie szerokości tylnej: %1 mm</translation>
    </message>
    <message>
        <source>Pont maxilla widths: not measured</source>
        <translation>Pont szerokości szczęki: nie zmierzono</translation>
    </message>
    <message>
        <source>Pont mandible anterior width deviation: %1 mm, posterior width not measured</source>
        <translation>Pont odchylenie szerokości przedniej żuchwy: %1 mm, szerokość tylna niezmierzona</translation>
    </message>
    <message>
        <source>Pont mandible anterior width not measured, posterior width deviation: %1 mm</source>
        <translation>Pont szerokość przednia żuchwy niezmierzona, odchylenie szerokości tylnej: %1 mm</translation>
    </message>
    <message>
        <source>Pont mandible widths: not measured</source>
        <translation>Pont szerokości żuchwy: nie zmierzono</translation>
    </message>
    <message>
        <source>Anterio ratio: not measured</source>
        <translation>Wskaźnik przedni: nie zmierzono</translation>
    </message>
    <message>
        <source>PARIndex: not measured</source>
        <translation>Wskaźnik PAR: nie zmierzono</translation>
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
        <translation>plik za krótki</translation>
    </message>
    <message>
        <source>file shorter than its facet count</source>
        <translation>plik krótszy, niż wymaga liczba jego ścianek</translation>
    </message>
    <message>
        <source>text outside a solid</source>
        <translation>tekst poza blokiem &quot;solid&quot;</translation>
    </message>
    <message>
        <source>facet expected</source>
        <translation>oczekiwano &quot;facet&quot;</translation>
    </message>
    <message>
        <source>bad facet normal</source>
        <translation>błędna normalna ścianki</translation>
    </message>
    <message>
        <source>outer loop expected</source>
        <translation>oczekiwano &quot;outer loop&quot;</translation>
    </message>
    <message>
        <source>bad vertex</source>
        <translation>błędny wierzchołek</translation>
    </message>
    <message>
        <source>facet end expected</source>
        <translation>oczekiwano końca ścianki</translation>
    </message>
    <message>
        <source>no solid</source>
        <translation>brak bloku &quot;solid&quot;</translation>
    </message>
</context>
<context>
    <name>Moveable</name>
    <message>
        <source>degrees</source>
        <translation>stopni</translation>
    </message>
    <message>
        <source>Rotation around long-axis: </source>
        <translation>Obrót wokół osi długiej: </translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Przesunięcie</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Obrót</translation>
    </message>
</context>
<context>
    <name>NamedMatricesManager</name>
    <message>
        <source>Initial position</source>
        <translation>Pozycja początkowa</translation>
    </message>
    <message>
        <source>Manual setup</source>
        <translation>Ustawienie ręczne</translation>
    </message>
</context>
<context>
    <name>NotesTabWidget</name>
    <message>
        <source>Change color</source>
        <translation>Zmień kolor</translation>
    </message>
    <message>
        <source>Change note</source>
        <translation>Zmień notatkę</translation>
    </message>
    <message>
        <source>Add note</source>
        <translation>Dodaj notatkę</translation>
    </message>
    <message>
        <source>Add note region</source>
        <translation>Dodaj obszar notatki</translation>
    </message>
    <message>
        <source>Clear note region</source>
        <translation>Wyczyść obszar notatki</translation>
    </message>
    <message>
        <source>Remove note</source>
        <translation>Usuń notatkę</translation>
    </message>
    <message>
        <source>Add attachement</source>
        <translation>Dodaj załącznik</translation>
    </message>
    <message>
        <source>Remove attachement</source>
        <translation>Usuń załącznik</translation>
    </message>
    <message>
        <source>Print selected note</source>
        <translation>Drukuj wybraną notatkę</translation>
    </message>
    <message>
        <source>Print all notes</source>
        <translation>Drukuj wszystkie notatki</translation>
    </message>
    <message>
        <source>Save selected note</source>
        <translation>Zapisz wybraną notatkę</translation>
    </message>
    <message>
        <source>Save all notes</source>
        <translation>Zapisz wszystkie notatki</translation>
    </message>
</context>
<context>
    <name>Objects3DTabActionsGenerator</name>
    <message>
        <source>Change object name</source>
        <translation>Zmień nazwę obiektu</translation>
    </message>
    <message>
        <source>Change object color</source>
        <translation>Zmień kolor obiektu</translation>
    </message>
    <message>
        <source>Remove object</source>
        <translation>Usuń obiekt</translation>
    </message>
    <message>
        <source>Duplicate object</source>
        <translation>Duplikuj obiekt</translation>
    </message>
    <message>
        <source>Reverse object</source>
        <translation>Odwróć obiekt</translation>
    </message>
    <message>
        <source>Change group name</source>
        <translation>Zmień nazwę grupy</translation>
    </message>
    <message>
        <source>Change group color</source>
        <translation>Zmień kolor grupy</translation>
    </message>
    <message>
        <source>Remove group (ungroup objects)</source>
        <translation>Usuń grupę (rozgrupuj obiekty)</translation>
    </message>
    <message>
        <source>Duplicate group</source>
        <translation>Duplikuj grupę</translation>
    </message>
    <message>
        <source>Reverse group</source>
        <translation>Odwróć grupę</translation>
    </message>
    <message>
        <source>Export object</source>
        <translation>Eksportuj obiekt</translation>
    </message>
    <message>
        <source>Upload object</source>
        <translation>Wyślij obiekt</translation>
    </message>
    <message>
        <source>Upload object with scan bodies</source>
        <translation>Wyślij obiekt ze skanbodami</translation>
    </message>
    <message>
        <source>Add inserts to object</source>
        <translation>Dodaj wkładki do obiektu</translation>
    </message>
    <message>
        <source>Add abutments to object</source>
        <translation>Dodaj łączniki do obiektu</translation>
    </message>
    <message>
        <source>Cut holes by implants</source>
        <translation>Wytnij otwory implantami</translation>
    </message>
    <message>
        <source>Cut holes by inserts</source>
        <translation>Wytnij otwory wkładkami</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Pokaż wszystko</translation>
    </message>
    <message>
        <source>Hide all</source>
        <translation>Ukryj wszystko</translation>
    </message>
    <message>
        <source>Create nerve</source>
        <translation>Utwórz nerw</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Właściwości</translation>
    </message>
</context>
<context>
    <name>OpenResultFile</name>
    <message>
        <source>The file was written to:
%1
It could not be opened here.</source>
        <translation>Plik został zapisany w:
%1
Nie można go tu otworzyć.</translation>
    </message>
    <message>
        <source>The file was written to:
%1
No program on this computer opens files of this type (%2).</source>
        <translation>Plik został zapisany w:
%1
Żaden program na tym komputerze nie otwiera plików tego typu (%2).</translation>
    </message>
    <message>
        <source>The file was written to:
%1
in the folder:
%2</source>
        <translation>Plik został zapisany w:
%1
w folderze:
%2</translation>
    </message>
</context>
<context>
    <name>PictureInfoDialog</name>
    <message>
        <source>Left_Profile</source>
        <translation>Profil_lewy</translation>
    </message>
    <message>
        <source>Left_Semi_Profile</source>
        <translation>Półprofil_lewy</translation>
    </message>
    <message>
        <source>Anfas</source>
        <translation>En_face</translation>
    </message>
    <message>
        <source>Smile</source>
        <translation>Uśmiech</translation>
    </message>
    <message>
        <source>Right_Semi_Profile</source>
        <translation>Półprofil_prawy</translation>
    </message>
    <message>
        <source>Right_Profile</source>
        <translation>Profil_prawy</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Cefalometria</translation>
    </message>
    <message>
        <source>Pantomogram</source>
        <translation>Pantomogram</translation>
    </message>
    <message>
        <source>PA</source>
        <translation>PA</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Szczęka</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Żuchwa</translation>
    </message>
    <message>
        <source>Occlusion</source>
        <translation>Zgryz</translation>
    </message>
    <message>
        <source>Right_In_Mounth</source>
        <translation>Wewnątrzustne_prawe</translation>
    </message>
    <message>
        <source>Left_In_Mounth</source>
        <translation>Wewnątrzustne_lewe</translation>
    </message>
</context>
<context>
    <name>PicturesItemDelegate</name>
    <message>
        <source> [no date]</source>
        <translation> [brak daty]</translation>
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
        <translation>Ustaw_w_ustawieniach</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linia</translation>
    </message>
    <message>
        <source>version</source>
        <translation>wersja</translation>
    </message>
    <message>
        <source>Put off brackets</source>
        <translation>Zdejmij zamki</translation>
    </message>
    <message>
        <source>Save brackets position to XML</source>
        <translation>Zapisz położenie zamków do XML</translation>
    </message>
    <message>
        <source>Load brackets position from XML</source>
        <translation>Wczytaj położenie zamków z XML</translation>
    </message>
    <message>
        <source>0. Undefined</source>
        <translation>0. Nieokreślony</translation>
    </message>
    <message>
        <source>1. Contact</source>
        <translation>1. Kontakt</translation>
    </message>
    <message>
        <source>2. Appointed - consultation</source>
        <translation>2. Umówiony – konsultacja</translation>
    </message>
    <message>
        <source>3. Dental treatment</source>
        <translation>3. Leczenie stomatologiczne</translation>
    </message>
    <message>
        <source>4. Appointment diagnosis</source>
        <translation>4. Wizyta diagnostyczna</translation>
    </message>
    <message>
        <source>5. Rejected</source>
        <translation>5. Odrzucony</translation>
    </message>
    <message>
        <source>6. Qualified</source>
        <translation>6. Zakwalifikowany</translation>
    </message>
    <message>
        <source>7. Appointment - plan</source>
        <translation>7. Wizyta – plan</translation>
    </message>
    <message>
        <source>8. Resignation</source>
        <translation>8. Rezygnacja</translation>
    </message>
    <message>
        <source>9. Signing a contract</source>
        <translation>9. Podpisanie umowy</translation>
    </message>
    <message>
        <source>10. First payment</source>
        <translation>10. Pierwsza płatność</translation>
    </message>
    <message>
        <source>11. Int the course of treatment</source>
        <translation>11. W trakcie leczenia</translation>
    </message>
    <message>
        <source>12. Retention</source>
        <translation>12. Retencja</translation>
    </message>
    <message>
        <source>13. Archival</source>
        <translation>13. Archiwalny</translation>
    </message>
    <message>
        <source>14. Test</source>
        <translation>14. Test</translation>
    </message>
    <message>
        <source>Safety zone is set bellow secure value (%1 mm). We do not recommend to use it. Are you still want to continue?</source>
        <translation>Strefa bezpieczeństwa jest ustawiona poniżej bezpiecznej wartości (%1 mm). Nie zalecamy jej używania. Czy nadal chcesz kontynuować?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Don&apos;t show again.</source>
        <translation>Nie pokazuj ponownie.</translation>
    </message>
    <message>
        <source>Tooth:</source>
        <translation>Ząb:</translation>
    </message>
    <message>
        <source>Finding the best occlusion...</source>
        <translation>Wyszukiwanie najlepszego zgryzu...</translation>
    </message>
    <message>
        <source>Creating brackets set...</source>
        <translation>Tworzenie zestawu zamków...</translation>
    </message>
    <message>
        <source>Generating XML...</source>
        <translation>Generowanie XML...</translation>
    </message>
    <message>
        <source>Generating medical card...</source>
        <translation>Generowanie karty medycznej...</translation>
    </message>
    <message>
        <source>Exporting model...</source>
        <translation>Eksportowanie modelu...</translation>
    </message>
    <message>
        <source>Occlusion measurement</source>
        <translation>Pomiar zgryzu</translation>
    </message>
    <message>
        <source>Right mouse click to pick right condyle point</source>
        <translation>Kliknij prawym przyciskiem myszy, aby wskazać punkt prawego kłykcia</translation>
    </message>
    <message>
        <source>Right mouse click to pick left condyle point</source>
        <translation>Kliknij prawym przyciskiem myszy, aby wskazać punkt lewego kłykcia</translation>
    </message>
    <message>
        <source>Right mouse click to pick contour point</source>
        <translation>Kliknij prawym przyciskiem myszy, aby wskazać punkt konturu</translation>
    </message>
    <message>
        <source>Right mouse click on contour point to add new point</source>
        <translation>Kliknij prawym przyciskiem myszy punkt konturu, aby dodać nowy punkt</translation>
    </message>
    <message>
        <source>Right mouse click on contour point to remove this point</source>
        <translation>Kliknij prawym przyciskiem myszy punkt konturu, aby go usunąć</translation>
    </message>
    <message>
        <source>Right mouse click to pick global coordinate system point</source>
        <translation>Kliknij prawym przyciskiem myszy, aby wskazać punkt globalnego układu współrzędnych</translation>
    </message>
    <message>
        <source>Right mouse click to pick plane point</source>
        <translation>Kliknij prawym przyciskiem myszy, aby wskazać punkt płaszczyzny</translation>
    </message>
    <message>
        <source>Right mouse click to pick point for surgery</source>
        <translation>Kliknij prawym przyciskiem myszy, aby wskazać punkt do zabiegu</translation>
    </message>
    <message>
        <source>Right mouse click to pick drill guide points</source>
        <translation>Kliknij prawym przyciskiem myszy, aby wskazać punkty szablonu wiertniczego</translation>
    </message>
    <message>
        <source>Right mouse click to pick guide point</source>
        <translation>Kliknij prawym przyciskiem myszy, aby wskazać punkt prowadnicy</translation>
    </message>
    <message>
        <source>Right mouse click to pick macro measurement point</source>
        <translation>Kliknij prawym przyciskiem myszy, aby wskazać punkt pomiaru makro</translation>
    </message>
    <message>
        <source>Right mouse click to add note region</source>
        <translation>Kliknij prawym przyciskiem myszy, aby dodać obszar notatki</translation>
    </message>
    <message>
        <source>Right mouse click to pick measurement point</source>
        <translation>Kliknij prawym przyciskiem myszy, aby wskazać punkt pomiaru</translation>
    </message>
    <message>
        <source>Right mouse click to pick object to split</source>
        <translation>Kliknij prawym przyciskiem myszy, aby wskazać obiekt do podziału</translation>
    </message>
    <message>
        <source>Right mouse click to pick symetry point</source>
        <translation>Kliknij prawym przyciskiem myszy, aby wskazać punkt symetrii</translation>
    </message>
    <message>
        <source>You can&apos;t pick more than one point on the same side of the &apos;y&apos; axis at the same time</source>
        <translation>Nie można jednocześnie wskazać więcej niż jednego punktu po tej samej stronie osi „y”</translation>
    </message>
    <message>
        <source>Anterio</source>
        <translation>Wskaźnik przedni</translation>
    </message>
    <message>
        <source>incomplete</source>
        <translation>niekompletny</translation>
    </message>
    <message>
        <source>Bolton</source>
        <translation>Bolton</translation>
    </message>
    <message>
        <source>Cracow analyse</source>
        <translation>Analiza krakowska</translation>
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
        <translation>Wskaźnik PAR</translation>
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
        <translation>Wysokości zębów</translation>
    </message>
    <message>
        <source>Tonn</source>
        <translation>Tonn</translation>
    </message>
    <message>
        <source>Comparison study</source>
        <translation>Badanie porównawcze</translation>
    </message>
    <message>
        <source>Superimposition</source>
        <translation>Nałożenie</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Niebieski</translation>
    </message>
    <message>
        <source>Coral</source>
        <translation>Koralowy</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyjan</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Szara</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zielony</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Limonkowy</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Purpurowy</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Kasztanowy</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Granatowy</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliwkowy</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Pomarańczowy</translation>
    </message>
    <message>
        <source>Orchid</source>
        <translation>Orchideowy</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Różowy</translation>
    </message>
    <message>
        <source>Plum</source>
        <translation>Śliwkowy</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Fioletowy</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Czerwony</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Srebrny</translation>
    </message>
    <message>
        <source>Tomato</source>
        <translation>Pomidorowy</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Turkusowy</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Fiołkowy</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Żółty</translation>
    </message>
    <message>
        <source>Software initialization. Please wait...</source>
        <translation>Inicjalizacja programu. Proszę czekać...</translation>
    </message>
    <message>
        <source>Application is already running!</source>
        <translation>Aplikacja jest już uruchomiona!</translation>
    </message>
    <message>
        <source>Last opened %1</source>
        <translation>Ostatnio otwarty %1</translation>
    </message>
    <message>
        <source>Selected: %1</source>
        <translation>Wybrano: %1</translation>
    </message>
    <message>
        <source>You have picked %1 point(s)</source>
        <translation>Wskazano punktów: %1</translation>
    </message>
    <message>
        <source>Right mouse click on the model to pick point for superimposition</source>
        <translation>Kliknij prawym przyciskiem myszy model, aby wskazać punkt do nałożenia</translation>
    </message>
    <message>
        <source>Right mouse click to pick cephalometry point %1 [ %2 ]</source>
        <translation>Kliknij prawym przyciskiem myszy, aby wskazać punkt cefalometryczny %1 [ %2 ]</translation>
    </message>
    <message>
        <source>Collision detected</source>
        <translation>Wykryto kolizję</translation>
    </message>
    <message>
        <source>Rotation %4: %1, %5: %2, %6: %3</source>
        <translation>Obrót %4: %1, %5: %2, %6: %3</translation>
    </message>
    <message>
        <source>Panning %4: %1, %5: %2, %6: %3</source>
        <translation>Przesunięcie %4: %1, %5: %2, %6: %3</translation>
    </message>
    <message>
        <source>Select point for cut</source>
        <translation>Wskaż punkt cięcia</translation>
    </message>
    <message>
        <source>Input calculation name:</source>
        <translation>Podaj nazwę obliczenia:</translation>
    </message>
    <message>
        <source>Calculation type:</source>
        <translation>Typ obliczenia:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Utwórz</translation>
    </message>
    <message>
        <source>Creating motion set...</source>
        <translation>Tworzenie zestawu ruchów...</translation>
    </message>
    <message>
        <source>Calculating setup steps...</source>
        <translation>Obliczanie etapów ustawienia...</translation>
    </message>
    <message>
        <source>Analysing model...</source>
        <translation>Analizowanie modelu...</translation>
    </message>
    <message>
        <source>Calculating occlusion...</source>
        <translation>Obliczanie zgryzu...</translation>
    </message>
    <message>
        <source>Calculating collisions...</source>
        <translation>Obliczanie kolizji...</translation>
    </message>
    <message>
        <source>Right Condyle</source>
        <translation>Prawy kłykieć</translation>
    </message>
    <message>
        <source>Left Condyle</source>
        <translation>Lewy kłykieć</translation>
    </message>
    <message>
        <source>Incisal Point</source>
        <translation>Punkt sieczny</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Kąt</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Couple replacement</source>
        <translation>Zastąpienie parą sił</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Przód</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>Płaszczyzna pozioma</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientacja</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Nagryz pionowy</translation>
    </message>
    <message>
        <source>Pick first arch center on incisors</source>
        <translation>Wskaż pierwszy środek łuku na siekaczach</translation>
    </message>
    <message>
        <source>Pick second arch center on incisors</source>
        <translation>Wskaż drugi środek łuku na siekaczach</translation>
    </message>
    <message>
        <source>Plane to plane</source>
        <translation>Płaszczyzna do płaszczyzny</translation>
    </message>
    <message>
        <source>Point to plane</source>
        <translation>Punkt do płaszczyzny</translation>
    </message>
    <message>
        <source>Reference point</source>
        <translation>Punkt odniesienia</translation>
    </message>
    <message>
        <source>Sagittal plane</source>
        <translation>Płaszczyzna strzałkowa</translation>
    </message>
    <message>
        <source>Substraction</source>
        <translation>Różnica</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Virtual articulator protrusion: %1</source>
        <translation>Protruzja wirtualnego artykulatora: %1</translation>
    </message>
    <message>
        <source>Virtual articulator rotation around condyles: %1</source>
        <translation>Obrót wirtualnego artykulatora wokół kłykci: %1</translation>
    </message>
    <message>
        <source>Virtual articulator rotation around left condyle: %1</source>
        <translation>Obrót wirtualnego artykulatora wokół lewego kłykcia: %1</translation>
    </message>
    <message>
        <source>Virtual articulator rotation around right condyle: %1</source>
        <translation>Obrót wirtualnego artykulatora wokół prawego kłykcia: %1</translation>
    </message>
    <message>
        <source>Pick first side arch point</source>
        <translation>Wskaż pierwszy boczny punkt łuku</translation>
    </message>
    <message>
        <source>Pick second side arch point</source>
        <translation>Wskaż drugi boczny punkt łuku</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Send model to server!</source>
        <translation>Wyślij model na serwer!</translation>
    </message>
    <message>
        <source>Unaccept upper brakcets</source>
        <translation>Cofnij akceptację górnych zamków</translation>
    </message>
    <message>
        <source>Accept upper brakcets</source>
        <translation>Akceptuj górne zamki</translation>
    </message>
    <message>
        <source>Unaccept lower brakcets</source>
        <translation>Cofnij akceptację dolnych zamków</translation>
    </message>
    <message>
        <source>Accept lower brakcets</source>
        <translation>Akceptuj dolne zamki</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Generating implant failed!</source>
        <translation>Generowanie implantu nie powiodło się!</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>Dostawca</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Objects 3D</source>
        <translation>Obiekty 3D</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtry</translation>
    </message>
    <message>
        <source>Articulator</source>
        <translation>Artykulator</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientacja</translation>
    </message>
    <message>
        <source>Wafer</source>
        <translation>Płytka zgryzowa</translation>
    </message>
    <message>
        <source>Drill guide</source>
        <translation>Szablon wiertniczy</translation>
    </message>
    <message>
        <source>Surgery</source>
        <translation>Chirurgia</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Pomiary</translation>
    </message>
    <message>
        <source>Implants</source>
        <translation>Implanty</translation>
    </message>
    <message>
        <source>Wax-up</source>
        <translation>Wax-up</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Zdjęcia</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Cefalometria</translation>
    </message>
    <message>
        <source>Missing tooth or tooth does not have all the measurements cause the algorithm will NOT work</source>
        <translation>Brakuje zęba lub ząb nie ma wszystkich pomiarów, przez co algorytm NIE zadziała</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Pośredni</translation>
    </message>
    <message>
        <source>Temporary layout</source>
        <translation>Układ tymczasowy</translation>
    </message>
    <message>
        <source> weeks</source>
        <translation> tyg.</translation>
    </message>
    <message>
        <source>Close application</source>
        <translation>Zamknij aplikację</translation>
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
        <translation>Zachowaj</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Zachowaj wszystko</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Tak</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Ta&amp;k dla wszystkich</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nie</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Ni&amp;e dla wszystkich</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Przerwij</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Zignoruj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Odrzuć</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zresetuj</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Przywróć domyślne</translation>
    </message>
</context>
<context>
    <name>Study</name>
    <message>
        <source>Tooth</source>
        <translation>Ząb</translation>
    </message>
    <message>
        <source>cut short or damaged at chunk 0x%1</source>
        <translation>ucięty lub uszkodzony w bloku 0x%1</translation>
    </message>
    <message>
        <source>not a study file, nor a laboratory model file that could be read</source>
        <translation>to nie jest plik badania ani plik modelu laboratoryjnego, który można odczytać</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation>nie można odczytać pliku</translation>
    </message>
    <message>
        <source>not a study file</source>
        <translation>to nie jest plik badania</translation>
    </message>
    <message>
        <source>written by a newer version of the program</source>
        <translation>zapisany przez nowszą wersję programu</translation>
    </message>
    <message>
        <source>a bracket&apos;s slot point is not a position on a model</source>
        <translation>punkt szczeliny zamka nie jest położeniem na modelu</translation>
    </message>
    <message>
        <source>Generated</source>
        <translation>Wygenerowane</translation>
    </message>
    <message>
        <source>Generated cephalometry picture</source>
        <translation>Wygenerowane zdjęcie cefalometryczne</translation>
    </message>
</context>
<context>
    <name>SuperimpositionViewWidget</name>
    <message>
        <source>Show volume left section</source>
        <translation>Pokaż lewy przekrój objętości</translation>
    </message>
    <message>
        <source>Show volume front section</source>
        <translation>Pokaż przedni przekrój objętości</translation>
    </message>
    <message>
        <source>Show volume right section</source>
        <translation>Pokaż prawy przekrój objętości</translation>
    </message>
    <message>
        <source>Superimpose</source>
        <translation>Nałóż</translation>
    </message>
    <message>
        <source>Clear points</source>
        <translation>Wyczyść punkty</translation>
    </message>
    <message>
        <source>Clear last point on upper view</source>
        <translation>Wyczyść ostatni punkt w widoku górnym</translation>
    </message>
    <message>
        <source>Clear last point on lower view</source>
        <translation>Wyczyść ostatni punkt w widoku dolnym</translation>
    </message>
    <message>
        <source>Superimpose each part separately</source>
        <translation>Nałóż każdą część osobno</translation>
    </message>
    <message>
        <source>Common transformation</source>
        <translation>Wspólne przekształcenie</translation>
    </message>
</context>
<context>
    <name>ToolBarGenerator</name>
    <message>
        <source>Implant properties</source>
        <translation>Właściwości implantu</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standardowy</translation>
    </message>
    <message>
        <source>StandardToolbar</source>
        <translation>StandardToolbar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>EditToolbar</source>
        <translation>EditToolbar</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Widoki</translation>
    </message>
    <message>
        <source>ViewToolbar</source>
        <translation>ViewToolbar</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>Operacje</translation>
    </message>
    <message>
        <source>OperationsToolbar</source>
        <translation>OperationsToolbar</translation>
    </message>
    <message>
        <source>View operations</source>
        <translation>Operacje widoku</translation>
    </message>
    <message>
        <source>ViewOperationsToolbar</source>
        <translation>ViewOperationsToolbar</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Widoczność</translation>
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
        <translation>Wywiad lekarski</translation>
    </message>
    <message>
        <source>Roth metal brackets</source>
        <translation>Metalowe zamki Roth</translation>
    </message>
    <message>
        <source>Roth self-ligating brackets</source>
        <translation>Samoligaturujące zamki Roth</translation>
    </message>
    <message>
        <source>Roth aesthetic brackets</source>
        <translation>Estetyczne zamki Roth</translation>
    </message>
</context>
<context>
    <name>Vexa::MainWindow</name>
    <message>
        <source>version</source>
        <translation>wersja</translation>
    </message>
    <message>
        <source>Colors adjustments</source>
        <translation>Korekty kolorów</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Jasność</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not available in this version</source>
        <translation>„%1” nie jest dostępne w tej wersji</translation>
    </message>
    <message>
        <source>Superimpose models</source>
        <translation>Nałóż modele</translation>
    </message>
    <message>
        <source>Cancel the current superimposition before superimposing models again.</source>
        <translation>Anuluj bieżące nałożenie przed ponownym nałożeniem modeli.</translation>
    </message>
    <message>
        <source>Loading error</source>
        <translation>Błąd wczytywania</translation>
    </message>
    <message>
        <source>Error during memory allocation</source>
        <translation>Błąd przydziału pamięci</translation>
    </message>
    <message>
        <source>study.iso</source>
        <translation>badanie.iso</translation>
    </message>
    <message>
        <source>Pick CD container directory</source>
        <translation>Wybierz katalog kontenera CD</translation>
    </message>
    <message>
        <source>ISO files (*.iso)</source>
        <translation>Pliki ISO (*.iso)</translation>
    </message>
    <message>
        <source>Saving study</source>
        <translation>Zapisywanie badania</translation>
    </message>
    <message>
        <source>Saving error</source>
        <translation>Błąd zapisu</translation>
    </message>
    <message>
        <source>Error during saving study file</source>
        <translation>Błąd podczas zapisywania pliku badania</translation>
    </message>
    <message>
        <source>Memory error</source>
        <translation>Błąd pamięci</translation>
    </message>
    <message>
        <source>Creating ISO file</source>
        <translation>Tworzenie pliku ISO</translation>
    </message>
    <message>
        <source>ISO file error</source>
        <translation>Błąd pliku ISO</translation>
    </message>
    <message>
        <source>Final position</source>
        <translation>Pozycja końcowa</translation>
    </message>
    <message>
        <source>Begin position</source>
        <translation>Pozycja początkowa</translation>
    </message>
    <message>
        <source>Loading model file</source>
        <translation>Wczytywanie pliku modelu</translation>
    </message>
    <message>
        <source> : </source>
        <translation> : </translation>
    </message>
    <message>
        <source>Producer</source>
        <translation>Producent</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linia</translation>
    </message>
    <message>
        <source>Implant</source>
        <translation>Implant</translation>
    </message>
    <message>
        <source>Implant diameter</source>
        <translation>Średnica implantu</translation>
    </message>
    <message>
        <source>Implant height</source>
        <translation>Wysokość implantu</translation>
    </message>
    <message>
        <source>Tool diameter</source>
        <translation>Średnica narzędzia</translation>
    </message>
    <message>
        <source>Height to stopper</source>
        <translation>Wysokość do ogranicznika</translation>
    </message>
    <message>
        <source>Drill guide report</source>
        <translation>Raport szablonu wiertniczego</translation>
    </message>
    <message>
        <source>This document is derived from a patient case created in the %1 software and based on information entered by a user of said software. The user of the %1 software is solely responsible for the patient case, and the correctness, completeness and adequacy of all information entered. This document does not constitute advice by the %1 and/or by its affiliates and partners in any specific or general case and does not replace the diagnosis of an appropriately qualified dental specialist. %1 and its affiliates &amp; partners therefore explicitly exclude any liability for direct, consequential, incidental, indirect, punitive or other damages, resulting from or in connection with this document, or any errors or incompleteness in the information entered into the %1 software.</source>
        <translation>Ten dokument pochodzi z przypadku pacjenta utworzonego w oprogramowaniu %1 i opiera się na informacjach wprowadzonych przez użytkownika tego oprogramowania. Użytkownik oprogramowania %1 ponosi wyłączną odpowiedzialność za przypadek pacjenta oraz za poprawność, kompletność i adekwatność wszystkich wprowadzonych informacji. Niniejszy dokument nie stanowi porady %1 ani jego podmiotów powiązanych i partnerów w żadnym konkretnym ani ogólnym przypadku i nie zastępuje diagnozy odpowiednio wykwalifikowanego specjalisty stomatologa. %1 oraz jego podmioty powiązane i partnerzy wyraźnie wyłączają zatem wszelką odpowiedzialność za szkody bezpośrednie, następcze, przypadkowe, pośrednie, karne lub inne, wynikające z tego dokumentu lub z nim związane, ani za jakiekolwiek błędy lub braki w informacjach wprowadzonych do oprogramowania %1.</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>Nazwa klienta</translation>
    </message>
    <message>
        <source>Creation date</source>
        <translation>Data utworzenia</translation>
    </message>
    <message>
        <source>Client reference</source>
        <translation>Numer referencyjny klienta</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Strona</translation>
    </message>
    <message>
        <source>creators of</source>
        <translation>twórcy programu</translation>
    </message>
    <message>
        <source>DRILLING PROTOCOL</source>
        <translation>PROTOKÓŁ WIERCENIA</translation>
    </message>
    <message>
        <source>General overview of case</source>
        <translation>Ogólny przegląd przypadku</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>STL (*.stl)</source>
        <translation>STL (*.stl)</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>Błąd eksportu</translation>
    </message>
    <message>
        <source>Error during exporting model</source>
        <translation>Błąd podczas eksportowania modelu</translation>
    </message>
    <message>
        <source>Save XML as</source>
        <translation>Zapisz XML jako</translation>
    </message>
    <message>
        <source>XML files (*.xml)</source>
        <translation>Pliki XML (*.xml)</translation>
    </message>
    <message>
        <source>Error during saving XML file</source>
        <translation>Błąd podczas zapisywania pliku XML</translation>
    </message>
    <message>
        <source>Error during exporting objects</source>
        <translation>Błąd podczas eksportowania obiektów</translation>
    </message>
    <message>
        <source>Export picture</source>
        <translation>Eksportuj obraz</translation>
    </message>
    <message>
        <source>Cephalometry file (*.xml)</source>
        <translation>Plik cefalometrii (*.xml)</translation>
    </message>
    <message>
        <source>Error during exporting cephalometry</source>
        <translation>Błąd podczas eksportowania cefalometrii</translation>
    </message>
    <message>
        <source>Remove?</source>
        <translation>Usunąć?</translation>
    </message>
    <message>
        <source>Do you want remove this cephalometry? This action can not be undone!</source>
        <translation>Czy chcesz usunąć tę cefalometrię? Tej operacji nie można cofnąć!</translation>
    </message>
    <message>
        <source>Remove error</source>
        <translation>Błąd usuwania</translation>
    </message>
    <message>
        <source>Error during removing cephalometry</source>
        <translation>Błąd podczas usuwania cefalometrii</translation>
    </message>
    <message>
        <source>the folder does not let the file go (no permission)</source>
        <translation>folder nie pozwala usunąć pliku (brak uprawnień)</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>plik nie istnieje</translation>
    </message>
    <message>
        <source>Export attachements</source>
        <translation>Eksportuj zamki</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Import DICOM files</source>
        <translation>Importuj pliki DICOM</translation>
    </message>
    <message>
        <source>Import XRay file</source>
        <translation>Importuj plik RTG</translation>
    </message>
    <message>
        <source>DICOM Files (*)</source>
        <translation>Pliki DICOM (*)</translation>
    </message>
    <message>
        <source>it holds no DICOM data set</source>
        <translation>nie zawiera zbioru danych DICOM</translation>
    </message>
    <message>
        <source>Selected file is not valid DICOM file</source>
        <translation>Wybrany plik nie jest prawidłowym plikiem DICOM</translation>
    </message>
    <message>
        <source>Patient: %1 %2
</source>
        <translation>Pacjent: %1 %2
</translation>
    </message>
    <message>
        <source>Do you want to import all files from directory ?</source>
        <translation>Czy chcesz zaimportować wszystkie pliki z katalogu?</translation>
    </message>
    <message>
        <source>Found %1 DICOM files</source>
        <translation>Znaleziono %1 plików DICOM</translation>
    </message>
    <message>
        <source>Loading DICOMs</source>
        <translation>Wczytywanie plików DICOM</translation>
    </message>
    <message>
        <source>Error during loading DICOM file(s)</source>
        <translation>Błąd podczas wczytywania plików DICOM</translation>
    </message>
    <message>
        <source>Loading warning</source>
        <translation>Ostrzeżenie wczytywania</translation>
    </message>
    <message>
        <source>Image files (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</source>
        <translation>Pliki obrazów (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</translation>
    </message>
    <message>
        <source>Can not open selected image file</source>
        <translation>Nie można otworzyć wybranego pliku obrazu</translation>
    </message>
    <message>
        <source>Pick cefalometry file</source>
        <translation>Wybierz plik cefalometrii</translation>
    </message>
    <message>
        <source>Cefalometry files (*.xml)</source>
        <translation>Pliki cefalometrii (*.xml)</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Cefalometria</translation>
    </message>
    <message>
        <source>Cephalometry with that name already exist. Do you want to continue?</source>
        <translation>Cefalometria o tej nazwie już istnieje. Czy chcesz kontynuować?</translation>
    </message>
    <message>
        <source>Import error</source>
        <translation>Błąd importu</translation>
    </message>
    <message>
        <source>Error during importing cephalometry</source>
        <translation>Błąd podczas importowania cefalometrii</translation>
    </message>
    <message>
        <source>Mail to the laboratory</source>
        <translation>Wiadomość do laboratorium</translation>
    </message>
    <message>
        <source>The mail to the laboratory was not sent: the mail account is not set up.</source>
        <translation>Wiadomość do laboratorium nie została wysłana: konto pocztowe nie jest skonfigurowane.</translation>
    </message>
    <message>
        <source>The mail to the laboratory was not sent: %1</source>
        <translation>Wiadomość do laboratorium nie została wysłana: %1</translation>
    </message>
    <message>
        <source>Mesio-distal teeth widths:</source>
        <translation>Szerokości mezjalno-dystalne zębów:</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Ząb %1</translation>
    </message>
    <message>
        <source>Mesio-distal teeth heights:</source>
        <translation>Wysokości mezjalno-dystalne zębów:</translation>
    </message>
    <message>
        <source>Model measurements</source>
        <translation>Pomiary modelu</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Zdjęcia</translation>
    </message>
    <message>
        <source>Objects 3D</source>
        <translation>Obiekty 3D</translation>
    </message>
    <message>
        <source>Vectors</source>
        <translation>Wektory</translation>
    </message>
    <message>
        <source>Auto setup</source>
        <translation>Autoustawienie</translation>
    </message>
    <message>
        <source>Articulator</source>
        <translation>Artykulator</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analiza</translation>
    </message>
    <message>
        <source>IPA</source>
        <translation>IPA</translation>
    </message>
    <message>
        <source>MotionBar</source>
        <translation>Aparat MotionBar</translation>
    </message>
    <message>
        <source>Teeth Segmentation</source>
        <translation>Segmentacja zębów</translation>
    </message>
    <message>
        <source>Aligners</source>
        <translation>Nakładki</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notatki</translation>
    </message>
    <message>
        <source>Arches</source>
        <translation>Łuki</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Pomiary</translation>
    </message>
    <message>
        <source>Clinical card</source>
        <translation>Karta kliniczna</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>Wywiad</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Prowadnica</translation>
    </message>
    <message>
        <source>Surgery</source>
        <translation>Chirurgia</translation>
    </message>
    <message>
        <source>Wafer</source>
        <translation>Płytka zgryzowa</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>Print model 1:1</source>
        <translation>Drukuj model 1:1</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>M&amp;ovement</source>
        <translation>R&amp;uch</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Widok</translation>
    </message>
    <message>
        <source>Current view</source>
        <translation>Bieżący widok</translation>
    </message>
    <message>
        <source>&amp;Planes</source>
        <translation>Pł&amp;aszczyzny</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Przekrój</translation>
    </message>
    <message>
        <source>Mea&amp;surements</source>
        <translation>Pomia&amp;ry</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Narzędzia</translation>
    </message>
    <message>
        <source>&amp;Skin</source>
        <translation>&amp;Skórka</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Okno</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>Paski narzędzi</translation>
    </message>
    <message>
        <source>&amp;Manage models</source>
        <translation>&amp;Zarządzaj modelami</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Widoki</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modele</translation>
    </message>
    <message>
        <source>Object 3D</source>
        <translation>Obiekt 3D</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Pomiar</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Ustawienie</translation>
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
        <translation>Implanty</translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation>Zakładki</translation>
    </message>
    <message>
        <source>Open model file</source>
        <translation>Otwórz plik modelu</translation>
    </message>
    <message>
        <source>Model files (*.stl; *.ply)</source>
        <translation>Pliki modeli (*.stl; *.ply)</translation>
    </message>
    <message>
        <source>Object replace</source>
        <translation>Zastąpienie obiektu</translation>
    </message>
    <message>
        <source>Select object</source>
        <translation>Wybierz obiekt</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Import failed</source>
        <translation>Import nie powiódł się</translation>
    </message>
    <message>
        <source>Model files (*.stl)</source>
        <translation>Pliki modeli (*.stl)</translation>
    </message>
    <message>
        <source>No objects found</source>
        <translation>Nie znaleziono obiektów</translation>
    </message>
    <message>
        <source>Attachment import</source>
        <translation>Import zamka</translation>
    </message>
    <message>
        <source>Select parent tooth</source>
        <translation>Wybierz ząb nadrzędny</translation>
    </message>
    <message>
        <source>Merging upper teeth</source>
        <translation>Scalanie zębów górnych</translation>
    </message>
    <message>
        <source>Merging lower teeth</source>
        <translation>Scalanie zębów dolnych</translation>
    </message>
    <message>
        <source>Model files (*.qvr)</source>
        <translation>Pliki modeli (*.qvr)</translation>
    </message>
    <message>
        <source>Error during loading model file</source>
        <translation>Błąd podczas wczytywania pliku modelu</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Błąd!</translation>
    </message>
    <message>
        <source>You can not add more models to this case</source>
        <translation>Nie można dodać więcej modeli do tego przypadku</translation>
    </message>
    <message>
        <source>Load model file</source>
        <translation>Wczytaj plik modelu</translation>
    </message>
    <message>
        <source>Model files (*.vexa;*.qvr)</source>
        <translation>Pliki modeli (*.vexa;*.qvr)</translation>
    </message>
    <message>
        <source>Loading study file</source>
        <translation>Wczytywanie pliku badania</translation>
    </message>
    <message>
        <source>Error during loading study file</source>
        <translation>Błąd podczas wczytywania pliku badania</translation>
    </message>
    <message>
        <source>Open articulator file</source>
        <translation>Otwórz plik artykulatora</translation>
    </message>
    <message>
        <source>Articulator files (*.txt)</source>
        <translation>Pliki artykulatora (*.txt)</translation>
    </message>
    <message>
        <source>Loading articulator file</source>
        <translation>Wczytywanie pliku artykulatora</translation>
    </message>
    <message>
        <source>Error during loading articulator file</source>
        <translation>Błąd podczas wczytywania pliku artykulatora</translation>
    </message>
    <message>
        <source>Import STL file</source>
        <translation>Importuj plik STL</translation>
    </message>
    <message>
        <source>Import maxilla STL file</source>
        <translation>Importuj plik STL szczęki</translation>
    </message>
    <message>
        <source>Import mandible STL file</source>
        <translation>Importuj plik STL żuchwy</translation>
    </message>
    <message>
        <source>Error during importing STL file</source>
        <translation>Błąd podczas importowania pliku STL</translation>
    </message>
    <message>
        <source>The model has an upper jaw already. Replace it?</source>
        <translation>Model ma już szczękę. Zastąpić ją?</translation>
    </message>
    <message>
        <source>The model has a lower jaw already. Replace it?</source>
        <translation>Model ma już żuchwę. Zastąpić ją?</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importuj</translation>
    </message>
    <message>
        <source>no model is open to take it</source>
        <translation>żaden model nie jest otwarty, aby go przyjąć</translation>
    </message>
    <message>
        <source>Importing STL file</source>
        <translation>Importowanie pliku STL</translation>
    </message>
    <message>
        <source>the file holds no object with faces</source>
        <translation>plik nie zawiera obiektu ze ścianami</translation>
    </message>
    <message>
        <source>Accepting model</source>
        <translation>Akceptacja modelu</translation>
    </message>
    <message>
        <source>Accepting this model will result in placing order for alingers.
For mode information contact Halvec&apos;s office.
Are you sure you want to place order?</source>
        <translation>Akceptacja tego modelu spowoduje złożenie zamówienia na nakładki.
Aby uzyskać więcej informacji, skontaktuj się z biurem Halvec.
Czy na pewno chcesz złożyć zamówienie?</translation>
    </message>
    <message>
        <source>The model has no laboratory number.</source>
        <translation>Model nie ma numeru laboratoryjnego.</translation>
    </message>
    <message>
        <source>Saving model file</source>
        <translation>Zapisywanie pliku modelu</translation>
    </message>
    <message>
        <source>Error during saving model file(s)</source>
        <translation>Błąd podczas zapisywania plików modelu</translation>
    </message>
    <message>
        <source>Uploading study file</source>
        <translation>Wysyłanie pliku badania</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Order placed successfully.</source>
        <translation>Zamówienie zostało złożone.</translation>
    </message>
    <message>
        <source>Model 1:1</source>
        <translation>Model 1:1</translation>
    </message>
    <message>
        <source>Model occlusion</source>
        <translation>Zgryz modelu</translation>
    </message>
    <message>
        <source>view</source>
        <translation>widok</translation>
    </message>
    <message>
        <source>Instructions for use</source>
        <translation>Instrukcja użytkowania</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Nie znaleziono pliku: %1</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pytanie</translation>
    </message>
    <message>
        <source>PATIENT</source>
        <translation>PACJENT</translation>
    </message>
    <message>
        <source>CASE</source>
        <translation>PRZYPADEK</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Save PDF as</source>
        <translation>Zapisz PDF jako</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Pliki PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The PDF file %1 cannot be written.</source>
        <translation>Nie można zapisać pliku PDF %1.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>The picture folder %1 cannot be made; the PDF is written without its pictures.</source>
        <translation>Nie można utworzyć folderu obrazów %1; PDF zostanie zapisany bez obrazów.</translation>
    </message>
    <message>
        <source>Model files (*.vexa *.qvs *.qvr)</source>
        <translation>Pliki modeli (*.vexa *.qvs *.qvr)</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation>nie można odczytać pliku</translation>
    </message>
    <message>
        <source>Load study file</source>
        <translation>Wczytaj plik badania</translation>
    </message>
    <message>
        <source>Study files (*.qvs)</source>
        <translation>Pliki badań (*.qvs)</translation>
    </message>
    <message>
        <source>Calculating stripping</source>
        <translation>Obliczanie strippingu</translation>
    </message>
    <message>
        <source>Cutting objects...</source>
        <translation>Cięcie obiektów...</translation>
    </message>
    <message>
        <source>Modified model file</source>
        <translation>Zmieniony plik modelu</translation>
    </message>
    <message>
        <source>Do you want to save model file ?</source>
        <translation>Czy chcesz zapisać plik modelu?</translation>
    </message>
    <message>
        <source>New model</source>
        <translation>Nowy model</translation>
    </message>
    <message>
        <source>Study saving</source>
        <translation>Zapisywanie badania</translation>
    </message>
    <message>
        <source>This file will be saved on your local machine. It will not change on Halvec&apos;s server.</source>
        <translation>Ten plik zostanie zapisany na komputerze lokalnym. Nie zmieni się na serwerze Halvec.</translation>
    </message>
    <message>
        <source>Save model file as</source>
        <translation>Zapisz plik modelu jako</translation>
    </message>
    <message>
        <source>Model file (*.vexa)</source>
        <translation>Plik modelu (*.vexa)</translation>
    </message>
    <message>
        <source>Error during saving model file</source>
        <translation>Błąd podczas zapisywania pliku modelu</translation>
    </message>
    <message>
        <source>Surgical guide report</source>
        <translation>Raport szablonu chirurgicznego</translation>
    </message>
    <message>
        <source> - </source>
        <translation> - </translation>
    </message>
    <message>
        <source>Patient name: </source>
        <translation>Imię i nazwisko pacjenta: </translation>
    </message>
    <message>
        <source>Journal number: </source>
        <translation>Numer dziennika: </translation>
    </message>
    <message>
        <source>%1: automatic segmentation is not possible.
Try manually define teeth contours.</source>
        <translation>%1: automatyczna segmentacja nie jest możliwa.
Spróbuj ręcznie określić kontury zębów.</translation>
    </message>
    <message>
        <source>%1: teeth segmentation is finished!</source>
        <translation>%1: segmentacja zębów zakończona!</translation>
    </message>
    <message>
        <source>Preparing semi-pro models...</source>
        <translation>Przygotowywanie modeli semi-pro...</translation>
    </message>
    <message>
        <source>Teeth segmentation batch</source>
        <translation>Wsadowa segmentacja zębów</translation>
    </message>
    <message>
        <source>No result was made of these model files:
%1</source>
        <translation>Z tych plików modeli nie powstał żaden wynik:
%1</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>Model upload was successful.</source>
        <translation>Model został wysłany.</translation>
    </message>
    <message>
        <source>Uploding study file</source>
        <translation>Wysyłanie pliku badania</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>ID klienta</translation>
    </message>
    <message>
        <source>Enter CLIENT ID to which you want to upload this model: </source>
        <translation>Podaj ID KLIENTA, do którego chcesz wysłać ten model: </translation>
    </message>
    <message>
        <source>Upload this model to the account of client %1?</source>
        <translation>Wysłać ten model na konto klienta %1?</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtry</translation>
    </message>
    <message>
        <source>The help pages are not installed. They are expected at:
%1</source>
        <translation>Strony pomocy nie są zainstalowane. Oczekiwano ich w:
%1</translation>
    </message>
    <message>
        <source>(positive values towards anterior)</source>
        <translation>(wartości dodatnie w kierunku przednim)</translation>
    </message>
    <message>
        <source>(positive values towards coronal)</source>
        <translation>(wartości dodatnie w kierunku koronowym)</translation>
    </message>
    <message>
        <source>(positive values towards left)</source>
        <translation>(wartości dodatnie w kierunku lewym)</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adres:</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Miasto:</translation>
    </message>
    <message>
        <source>Clinic ID:</source>
        <translation>ID kliniki:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Komentarz:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Kraj:</translation>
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
        <translation>Imię i nazwisko:</translation>
    </message>
    <message>
        <source>Operator:</source>
        <translation>Operator:</translation>
    </message>
    <message>
        <source>SSN:</source>
        <translation>Nr ubezpieczenia:</translation>
    </message>
    <message>
        <source>Sagittal (z) changes relative to the Frontal Plane</source>
        <translation>Zmiany strzałkowe (z) względem płaszczyzny czołowej</translation>
    </message>
    <message>
        <source>Sagittal (z) distances relative to the Frontal Plane</source>
        <translation>Odległości strzałkowe (z) względem płaszczyzny czołowej</translation>
    </message>
    <message>
        <source>Scan date:</source>
        <translation>Data skanu:</translation>
    </message>
    <message>
        <source>Transverse (x) changes relative to the Mid-Sagittal Plane</source>
        <translation>Zmiany poprzeczne (x) względem płaszczyzny pośrodkowej</translation>
    </message>
    <message>
        <source>Transverse (x) distances relative to the Mid-Sagittal Plane</source>
        <translation>Odległości poprzeczne (x) względem płaszczyzny pośrodkowej</translation>
    </message>
    <message>
        <source>Vertical (y) changes relative to the Frankfort Horizontal Plane</source>
        <translation>Zmiany pionowe (y) względem płaszczyzny frankfurckiej</translation>
    </message>
    <message>
        <source>Vertical (y) distances relative to the Frankfort Horizontal Plane</source>
        <translation>Odległości pionowe (y) względem płaszczyzny frankfurckiej</translation>
    </message>
    <message>
        <source>The series was loaded with these remarks:</source>
        <translation>Seria została wczytana z tymi uwagami:</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AboutDialog</name>
    <message>
        <source>About</source>
        <translation>O programie</translation>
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
        <translation>Zamówiony</translation>
    </message>
    <message>
        <source>Realized</source>
        <translation>Zrealizowany</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>Zarchiwizowany</translation>
    </message>
    <message>
        <source>User Account</source>
        <translation>Konto użytkownika</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Server unavailable</source>
        <translation>Serwer niedostępny</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Zaloguj</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Zapamiętaj mnie</translation>
    </message>
    <message>
        <source>Server available</source>
        <translation>Serwer dostępny</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Serwer</translation>
    </message>
    <message>
        <source>Server is unavailable</source>
        <translation>Serwer jest niedostępny</translation>
    </message>
    <message>
        <source>Log in failed!</source>
        <translation>Logowanie nie powiodło się!</translation>
    </message>
    <message>
        <source>Log in successful!</source>
        <translation>Zalogowano!</translation>
    </message>
    <message>
        <source>You are now logged in.</source>
        <translation>Jesteś teraz zalogowany.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>3D Models</source>
        <translation>Modele 3D</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Pokaż</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Wszystkie</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Wyloguj</translation>
    </message>
    <message>
        <source>Order ID</source>
        <translation>ID zamówienia</translation>
    </message>
    <message>
        <source>Patient&apos;s name</source>
        <translation>Imię i nazwisko pacjenta</translation>
    </message>
    <message>
        <source>Patient&apos;s number</source>
        <translation>Numer pacjenta</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Created at</source>
        <translation>Utworzono</translation>
    </message>
    <message>
        <source>The list of orders could not be loaded: %1</source>
        <translation>Nie można wczytać listy zamówień: %1</translation>
    </message>
    <message>
        <source>Selection error</source>
        <translation>Błąd wyboru</translation>
    </message>
    <message>
        <source>Please select model to download</source>
        <translation>Wybierz model do pobrania</translation>
    </message>
    <message>
        <source>Save model as</source>
        <translation>Zapisz model jako</translation>
    </message>
    <message>
        <source>Vexa Files</source>
        <translation>Pliki Vexa</translation>
    </message>
    <message>
        <source>Downloading model</source>
        <translation>Pobieranie modelu</translation>
    </message>
    <message>
        <source>Downlaod error</source>
        <translation>Błąd pobierania</translation>
    </message>
    <message>
        <source>Model was not downloaded properly.</source>
        <translation>Model nie został poprawnie pobrany.</translation>
    </message>
    <message>
        <source>Waiting for examination</source>
        <translation>Oczekuje na sprawdzenie</translation>
    </message>
    <message>
        <source>Under examination</source>
        <translation>W trakcie sprawdzania</translation>
    </message>
    <message>
        <source>Awaiting your verification</source>
        <translation>Oczekuje na Twoją weryfikację</translation>
    </message>
    <message>
        <source>Aligners</source>
        <translation>Nakładki</translation>
    </message>
    <message>
        <source>Model status</source>
        <translation>Status modelu</translation>
    </message>
    <message>
        <source>Last modified</source>
        <translation>Ostatnia zmiana</translation>
    </message>
    <message>
        <source>Ready only model</source>
        <translation>Model tylko do odczytu</translation>
    </message>
    <message>
        <source>This model will be downloaded in read only mode.</source>
        <translation>Ten model zostanie pobrany w trybie tylko do odczytu.</translation>
    </message>
    <message>
        <source>No temporary file can be made in %1: %2</source>
        <translation>Nie można utworzyć pliku tymczasowego w %1: %2</translation>
    </message>
    <message>
        <source>Please select model to accept</source>
        <translation>Wybierz model do akceptacji</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>You can not accept alrady accepted orders. You need to upload this model again to start new order process or contact Halvec in order to regulate this order</source>
        <translation>Nie można zaakceptować już zaakceptowanych zamówień. Wyślij ten model ponownie, aby rozpocząć nowe zamówienie, lub skontaktuj się z Halvec w sprawie tego zamówienia</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Zamówienie</translation>
    </message>
    <message>
        <source>Accepting this model will result in starting order for aligners in Halvec. 
Are you sure you want to accept?</source>
        <translation>Akceptacja tego modelu rozpocznie zamówienie nakładek w Halvec. 
Czy na pewno chcesz zaakceptować?</translation>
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
        <translation>Jasność</translation>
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
        <translation>ZĄB</translation>
    </message>
    <message>
        <source>MAX DEVIATION</source>
        <translation>MAKS. ODCHYLENIE</translation>
    </message>
    <message>
        <source>ROTATION</source>
        <translation>ROTACJA</translation>
    </message>
    <message>
        <source>INTR / EXTR</source>
        <translation>INTR. / EKSTR.</translation>
    </message>
    <message>
        <source>No geometry sent to thread</source>
        <translation>Nie przekazano geometrii do wątku</translation>
    </message>
    <message>
        <source>No aligner stages</source>
        <translation>Brak etapów nakładek</translation>
    </message>
    <message>
        <source>The aligner report cannot be written to %1.</source>
        <translation>Nie można zapisać raportu nakładek do %1.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AlignersTabWidget</name>
    <message>
        <source>Upper jaw</source>
        <translation>Szczęka</translation>
    </message>
    <message>
        <source>Lower jaw</source>
        <translation>Żuchwa</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Obie</translation>
    </message>
    <message>
        <source>Accepting aligners</source>
        <translation>Akceptacja nakładek</translation>
    </message>
    <message>
        <source>Print treamtment progress</source>
        <translation>Drukuj postęp leczenia</translation>
    </message>
    <message>
        <source>Stripping</source>
        <translation>Stripping</translation>
    </message>
    <message>
        <source>Final position</source>
        <translation>Pozycja końcowa</translation>
    </message>
    <message>
        <source>Initial position</source>
        <translation>Pozycja początkowa</translation>
    </message>
    <message>
        <source>Calculate stripping</source>
        <translation>Oblicz stripping</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Akceptuj</translation>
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
        <translation>Nowy układ</translation>
    </message>
    <message>
        <source>Remove empty</source>
        <translation>Usuń puste</translation>
    </message>
    <message>
        <source>Print PDF</source>
        <translation>Drukuj PDF</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Etap</translation>
    </message>
    <message>
        <source>Upper</source>
        <translation>Górny</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Dolny</translation>
    </message>
    <message>
        <source>_diagram.pdf</source>
        <translation>_diagram.pdf</translation>
    </message>
    <message>
        <source>Save PDF file as</source>
        <translation>Zapisz plik PDF jako</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>Plik PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Name and date</source>
        <translation>Nazwa i data</translation>
    </message>
    <message>
        <source>Case name:</source>
        <translation>Nazwa przypadku:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Calculating aligners distances</source>
        <translation>Obliczanie odległości nakładek</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AlignersToothDistancesObject</name>
    <message>
        <source>No geometry loaded</source>
        <translation>Nie wczytano geometrii</translation>
    </message>
    <message>
        <source>No aligners</source>
        <translation>Brak nakładek</translation>
    </message>
    <message>
        <source>No teeth</source>
        <translation>Brak zębów</translation>
    </message>
    <message>
        <source>Calculating step</source>
        <translation>Obliczanie etapu</translation>
    </message>
    <message>
        <source>Calculating </source>
        <translation>Obliczanie </translation>
    </message>
    <message>
        <source> upper step </source>
        <translation> etap górny </translation>
    </message>
    <message>
        <source> lower step </source>
        <translation> etap dolny </translation>
    </message>
    <message>
        <source>Depth measurement failed</source>
        <translation>Pomiar głębokości nie powiódł się</translation>
    </message>
    <message>
        <source>No setup</source>
        <translation>Brak ustawienia</translation>
    </message>
    <message>
        <source>Calculating stripping for </source>
        <translation>Obliczanie strippingu dla </translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AnalisysTabWidget</name>
    <message>
        <source>Create juxtaposition</source>
        <translation>Utwórz zestawienie</translation>
    </message>
    <message>
        <source>To start analysing please select tooth on a analysis tab.</source>
        <translation>Aby rozpocząć analizę, wybierz ząb na zakładce analizy.</translation>
    </message>
    <message>
        <source> [mm]</source>
        <translation> [mm]</translation>
    </message>
    <message>
        <source>P-C</source>
        <translation>P-K</translation>
    </message>
    <message>
        <source>I</source>
        <translation>S</translation>
    </message>
    <message>
        <source>C-P</source>
        <translation>K-P</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Razem</translation>
    </message>
    <message>
        <source>Anterio ratio [%]</source>
        <translation>Wskaźnik przedni [%]</translation>
    </message>
    <message>
        <source>Maxilla space</source>
        <translation>Miejsce w szczęce</translation>
    </message>
    <message>
        <source>Teeth width</source>
        <translation>Szerokość zębów</translation>
    </message>
    <message>
        <source>Maxilla leeway</source>
        <translation>Rezerwa w szczęce (leeway)</translation>
    </message>
    <message>
        <source>Mandible space</source>
        <translation>Miejsce w żuchwie</translation>
    </message>
    <message>
        <source>Mandible leeway</source>
        <translation>Rezerwa w żuchwie (leeway)</translation>
    </message>
    <message>
        <source>Build up (+) / Stripping (-)</source>
        <translation>Odbudowa (+) / stripping (-)</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>Zmierzone</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Oczekiwane</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Odchylenie</translation>
    </message>
    <message>
        <source>Upper incisors sum</source>
        <translation>Suma górnych siekaczy</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Szczęka</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Żuchwa</translation>
    </message>
    <message>
        <source>Anterior width</source>
        <translation>Szerokość przednia</translation>
    </message>
    <message>
        <source>Posterior width</source>
        <translation>Szerokość tylna</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Strona prawa</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Strona lewa</translation>
    </message>
    <message>
        <source>Lower incisors sum</source>
        <translation>Suma dolnych siekaczy</translation>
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
        <translation>Wskaźnik częściowy</translation>
    </message>
    <message>
        <source>Exp. index</source>
        <translation>Wsk. oczekiwany</translation>
    </message>
    <message>
        <source>Exp. mandible</source>
        <translation>Oczek. żuchwa</translation>
    </message>
    <message>
        <source>Exp. maxilla</source>
        <translation>Oczek. szczęka</translation>
    </message>
    <message>
        <source>Entire index</source>
        <translation>Wskaźnik całkowity</translation>
    </message>
    <message>
        <source>Partial analysis:</source>
        <translation>Analiza częściowa:</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too small&lt;/b&gt; relative to the width of the teeth on the lower jaw of</source>
        <translation>Suma &lt;b&gt;szczęki jest zbyt mała&lt;/b&gt; w stosunku do szerokości zębów żuchwy o</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too big&lt;/b&gt; relative to the width of the teeth on the lower jaw of</source>
        <translation>Suma &lt;b&gt;szczęki jest zbyt duża&lt;/b&gt; w stosunku do szerokości zębów żuchwy o</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too small&lt;/b&gt; relative to the width of the teeth on the upper jaw of</source>
        <translation>Suma &lt;b&gt;żuchwy jest zbyt mała&lt;/b&gt; w stosunku do szerokości zębów szczęki o</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too big&lt;/b&gt; relative to the width of the teeth on the upper jaw of</source>
        <translation>Suma &lt;b&gt;żuchwy jest zbyt duża&lt;/b&gt; w stosunku do szerokości zębów szczęki o</translation>
    </message>
    <message>
        <source>Entire analysis:</source>
        <translation>Analiza całkowita:</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too small&lt;/b&gt; relative to the total width of the teeth on the lower jaw of</source>
        <translation>Suma &lt;b&gt;szczęki jest zbyt mała&lt;/b&gt; w stosunku do całkowitej szerokości zębów żuchwy o</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too big&lt;/b&gt; relative to the total width of the teeth on the lower jaw of</source>
        <translation>Suma &lt;b&gt;szczęki jest zbyt duża&lt;/b&gt; w stosunku do całkowitej szerokości zębów żuchwy o</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too small&lt;/b&gt; relative to the total width of the teeth on the upper jaw of</source>
        <translation>Suma &lt;b&gt;żuchwy jest zbyt mała&lt;/b&gt; w stosunku do całkowitej szerokości zębów szczęki o</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too big&lt;/b&gt; relative to the total width of the teeth on the upper jaw of</source>
        <translation>Suma &lt;b&gt;żuchwy jest zbyt duża&lt;/b&gt; w stosunku do całkowitej szerokości zębów szczęki o</translation>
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
        <translation>Lu (żuchwa)</translation>
    </message>
    <message>
        <source>Lu (maxilla)</source>
        <translation>Lu (szczęka)</translation>
    </message>
    <message>
        <source>TPW</source>
        <translation>TPW</translation>
    </message>
    <message>
        <source>16-26 Central Fissure</source>
        <translation>16-26 bruzda środkowa</translation>
    </message>
    <message>
        <source>16 - 26 Mesio Palatal Cusp</source>
        <translation>16 - 26 guzek przyśrodkowo-podniebienny</translation>
    </message>
    <message>
        <source>Angle One Six - Two Three</source>
        <translation>Kąt 16 - 23</translation>
    </message>
    <message>
        <source>Angle Two Six - One Three</source>
        <translation>Kąt 26 - 13</translation>
    </message>
    <message>
        <source>36-46 DB Cusp</source>
        <translation>36-46 guzek dystalno-policzkowy</translation>
    </message>
    <message>
        <source>36 - 46 Buccal Crista</source>
        <translation>36 - 46 grzebień policzkowy</translation>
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
        <translation>bieżący pomiar</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Ząb %1</translation>
    </message>
    <message>
        <source>the file cannot be written</source>
        <translation>nie można zapisać pliku</translation>
    </message>
    <message>
        <source>Save analyse PDF as</source>
        <translation>Zapisz PDF analizy jako</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Pliki PDF (*.pdf)</translation>
    </message>
    <message>
        <source>the file cannot be replaced</source>
        <translation>nie można zastąpić pliku</translation>
    </message>
    <message>
        <source>Saving error</source>
        <translation>Błąd zapisu</translation>
    </message>
    <message>
        <source>The report %1 was not written: %2.</source>
        <translation>Raport %1 nie został zapisany: %2.</translation>
    </message>
    <message>
        <source>Maxilla discrepancy</source>
        <translation>Niedobór miejsca w szczęce</translation>
    </message>
    <message>
        <source>Mandible discrepancy</source>
        <translation>Niedobór miejsca w żuchwie</translation>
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
        <translation>Suma</translation>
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
        <translation>Niedobór miejsca w łuku</translation>
    </message>
    <message>
        <source>[deg]</source>
        <translation>[st.]</translation>
    </message>
    <message>
        <source>Transpalatinal width</source>
        <translation>Szerokość przezpodniebienna</translation>
    </message>
    <message>
        <source>Transverse Discrepancy</source>
        <translation>Niezgodność poprzeczna</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Różnica</translation>
    </message>
    <message>
        <source>One Six rotation against Two Three</source>
        <translation>Rotacja 16 względem 23</translation>
    </message>
    <message>
        <source>Two Six rotation against One Three</source>
        <translation>Rotacja 26 względem 13</translation>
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
        <translation>Górny prawy segment</translation>
    </message>
    <message>
        <source>Upper anterior segment</source>
        <translation>Górny przedni segment</translation>
    </message>
    <message>
        <source>Upper left segment</source>
        <translation>Górny lewy segment</translation>
    </message>
    <message>
        <source>Lower right segment</source>
        <translation>Dolny prawy segment</translation>
    </message>
    <message>
        <source>Lower anterior segment</source>
        <translation>Dolny przedni segment</translation>
    </message>
    <message>
        <source>Lower left segment</source>
        <translation>Dolny lewy segment</translation>
    </message>
    <message>
        <source>Right buccal occlusion</source>
        <translation>Prawy zgryz boczny</translation>
    </message>
    <message>
        <source>Overjet</source>
        <translation>Nagryz poziomy</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Nagryz pionowy</translation>
    </message>
    <message>
        <source>Centerline</source>
        <translation>Linia pośrodkowa</translation>
    </message>
    <message>
        <source>Left buccal occlusion</source>
        <translation>Lewy zgryz boczny</translation>
    </message>
    <message>
        <source>angle</source>
        <translation>kąt</translation>
    </message>
    <message>
        <source> [°]</source>
        <translation> [°]</translation>
    </message>
    <message>
        <source>New axis</source>
        <translation>Nowa oś</translation>
    </message>
    <message>
        <source>Axis from grid</source>
        <translation>Oś z siatki</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Pokaż wszystko</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Dowolna</translation>
    </message>
    <message>
        <source>From analysis</source>
        <translation>Z analizy</translation>
    </message>
    <message>
        <source>Measured index [%]</source>
        <translation>Wskaźnik zmierzony [%]</translation>
    </message>
    <message>
        <source>Expected index [%]</source>
        <translation>Wskaźnik oczekiwany [%]</translation>
    </message>
    <message>
        <source>Excess (+)</source>
        <translation>Nadmiar (+)</translation>
    </message>
    <message>
        <source>Lack (-)</source>
        <translation>Niedobór (-)</translation>
    </message>
    <message>
        <source>BOLTON</source>
        <translation>BOLTON</translation>
    </message>
    <message>
        <source>Partial exp. index</source>
        <translation>Oczek. indeks częściowy</translation>
    </message>
    <message>
        <source>Partial deviation</source>
        <translation>Odchylenie częściowe</translation>
    </message>
    <message>
        <source>Maxilla index</source>
        <translation>Indeks szczęki</translation>
    </message>
    <message>
        <source>Maxilla exp. index</source>
        <translation>Oczek. indeks szczęki</translation>
    </message>
    <message>
        <source>Maxilla deviation</source>
        <translation>Odchylenie szczęki</translation>
    </message>
    <message>
        <source>Mandible index</source>
        <translation>Indeks żuchwy</translation>
    </message>
    <message>
        <source>Mandible exp. index</source>
        <translation>Oczek. indeks żuchwy</translation>
    </message>
    <message>
        <source>Mandible deviation</source>
        <translation>Odchylenie żuchwy</translation>
    </message>
    <message>
        <source>Entire exp. index</source>
        <translation>Oczek. indeks całkowity</translation>
    </message>
    <message>
        <source>Entire deviation</source>
        <translation>Odchylenie całkowite</translation>
    </message>
    <message>
        <source>TONN</source>
        <translation>TONN</translation>
    </message>
    <message>
        <source>Measured index</source>
        <translation>Indeks zmierzony</translation>
    </message>
    <message>
        <source>Expected index</source>
        <translation>Indeks oczekiwany</translation>
    </message>
    <message>
        <source>Upper measured</source>
        <translation>Góra zmierzone</translation>
    </message>
    <message>
        <source>Upper expected</source>
        <translation>Góra oczekiwane</translation>
    </message>
    <message>
        <source>Upper deviation</source>
        <translation>Góra odchylenie</translation>
    </message>
    <message>
        <source>Lower measured</source>
        <translation>Dół zmierzone</translation>
    </message>
    <message>
        <source>Lower expected</source>
        <translation>Dół oczekiwane</translation>
    </message>
    <message>
        <source>Lower deviation</source>
        <translation>Dół odchylenie</translation>
    </message>
    <message>
        <source>Anterio ratio</source>
        <translation>Stosunek przedni</translation>
    </message>
    <message>
        <source>Maxilla space PC</source>
        <translation>Miejsce w szczęce P-C</translation>
    </message>
    <message>
        <source>Maxilla space I</source>
        <translation>Miejsce w szczęce I</translation>
    </message>
    <message>
        <source>Maxilla space CP</source>
        <translation>Miejsce w szczęce C-P</translation>
    </message>
    <message>
        <source>Maxilla space Total</source>
        <translation>Miejsce w szczęce razem</translation>
    </message>
    <message>
        <source>Maxilla teeth width PC</source>
        <translation>Szerokość zębów szczęki P-C</translation>
    </message>
    <message>
        <source>Maxilla teeth width I</source>
        <translation>Szerokość zębów szczęki I</translation>
    </message>
    <message>
        <source>Maxilla teeth width CP</source>
        <translation>Szerokość zębów szczęki C-P</translation>
    </message>
    <message>
        <source>Maxilla teeth width Total</source>
        <translation>Szerokość zębów szczęki razem</translation>
    </message>
    <message>
        <source>Maxilla leeway PC</source>
        <translation>Leeway szczęki P-C</translation>
    </message>
    <message>
        <source>Maxilla leeway I</source>
        <translation>Leeway szczęki I</translation>
    </message>
    <message>
        <source>Maxilla leeway CP</source>
        <translation>Leeway szczęki C-P</translation>
    </message>
    <message>
        <source>Maxilla leeway Total</source>
        <translation>Leeway szczęki razem</translation>
    </message>
    <message>
        <source>Build up / Striping</source>
        <translation>Odbudowa / stripping</translation>
    </message>
    <message>
        <source>Mandible space PC</source>
        <translation>Miejsce w żuchwie P-C</translation>
    </message>
    <message>
        <source>Mandible space I</source>
        <translation>Miejsce w żuchwie I</translation>
    </message>
    <message>
        <source>Mandible space CP</source>
        <translation>Miejsce w żuchwie C-P</translation>
    </message>
    <message>
        <source>Mandible space Total</source>
        <translation>Miejsce w żuchwie razem</translation>
    </message>
    <message>
        <source>Mandible teeth width PC</source>
        <translation>Szerokość zębów żuchwy P-C</translation>
    </message>
    <message>
        <source>Mandible teeth width I</source>
        <translation>Szerokość zębów żuchwy I</translation>
    </message>
    <message>
        <source>Mandible teeth width CP</source>
        <translation>Szerokość zębów żuchwy C-P</translation>
    </message>
    <message>
        <source>Mandible teeth width Total</source>
        <translation>Szerokość zębów żuchwy razem</translation>
    </message>
    <message>
        <source>Mandible leeway PC</source>
        <translation>Leeway żuchwy P-C</translation>
    </message>
    <message>
        <source>Mandible leeway I</source>
        <translation>Leeway żuchwy I</translation>
    </message>
    <message>
        <source>Mandible leeway CP</source>
        <translation>Leeway żuchwy C-P</translation>
    </message>
    <message>
        <source>Mandible leeway Total</source>
        <translation>Leeway żuchwy razem</translation>
    </message>
    <message>
        <source>ANTERIO</source>
        <translation>PRZEDNI</translation>
    </message>
    <message>
        <source>LUNDSTROM</source>
        <translation>LUNDSTRÖM</translation>
    </message>
    <message>
        <source>Maxilla S1</source>
        <translation>Szczęka S1</translation>
    </message>
    <message>
        <source>Maxilla S2</source>
        <translation>Szczęka S2</translation>
    </message>
    <message>
        <source>Maxilla S3</source>
        <translation>Szczęka S3</translation>
    </message>
    <message>
        <source>Maxilla SUM 123</source>
        <translation>Szczęka SUMA 123</translation>
    </message>
    <message>
        <source>Maxilla S4</source>
        <translation>Szczęka S4</translation>
    </message>
    <message>
        <source>Maxilla S5</source>
        <translation>Szczęka S5</translation>
    </message>
    <message>
        <source>Maxilla S6</source>
        <translation>Szczęka S6</translation>
    </message>
    <message>
        <source>Maxilla SUM 456</source>
        <translation>Szczęka SUMA 456</translation>
    </message>
    <message>
        <source>Mandible S1</source>
        <translation>Żuchwa S1</translation>
    </message>
    <message>
        <source>Mandible S2</source>
        <translation>Żuchwa S2</translation>
    </message>
    <message>
        <source>Mandible S3</source>
        <translation>Żuchwa S3</translation>
    </message>
    <message>
        <source>Mandible SUM 123</source>
        <translation>Żuchwa SUMA 123</translation>
    </message>
    <message>
        <source>Mandible S4</source>
        <translation>Żuchwa S4</translation>
    </message>
    <message>
        <source>Mandible S5</source>
        <translation>Żuchwa S5</translation>
    </message>
    <message>
        <source>Mandible S6</source>
        <translation>Żuchwa S6</translation>
    </message>
    <message>
        <source>Mandible SUM 456</source>
        <translation>Żuchwa SUMA 456</translation>
    </message>
    <message>
        <source>PONT</source>
        <translation>PONT</translation>
    </message>
    <message>
        <source>Maxilla ant. measured</source>
        <translation>Szczęka przód zmierzone</translation>
    </message>
    <message>
        <source>Maxilla ant. expected</source>
        <translation>Szczęka przód oczekiwane</translation>
    </message>
    <message>
        <source>Maxilla ant. deviation</source>
        <translation>Szczęka przód odchylenie</translation>
    </message>
    <message>
        <source>Maxilla post. measured</source>
        <translation>Szczęka tył zmierzone</translation>
    </message>
    <message>
        <source>Maxilla post. expected</source>
        <translation>Szczęka tył oczekiwane</translation>
    </message>
    <message>
        <source>Maxilla post. deviation</source>
        <translation>Szczęka tył odchylenie</translation>
    </message>
    <message>
        <source>Mandible ant. measured</source>
        <translation>Żuchwa przód zmierzone</translation>
    </message>
    <message>
        <source>Mandible ant. expected</source>
        <translation>Żuchwa przód oczekiwane</translation>
    </message>
    <message>
        <source>Mandible ant. deviation</source>
        <translation>Żuchwa przód odchylenie</translation>
    </message>
    <message>
        <source>Mandible post. measured</source>
        <translation>Żuchwa tył zmierzone</translation>
    </message>
    <message>
        <source>Mandible post. expected</source>
        <translation>Żuchwa tył oczekiwane</translation>
    </message>
    <message>
        <source>Mandible post. deviation</source>
        <translation>Żuchwa tył odchylenie</translation>
    </message>
    <message>
        <source>POPOVICH</source>
        <translation>POPOVICH</translation>
    </message>
    <message>
        <source>Lover incisors sum</source>
        <translation>Suma dolnych siekaczy</translation>
    </message>
    <message>
        <source>Maxilla right measured</source>
        <translation>Szczęka prawa zmierzone</translation>
    </message>
    <message>
        <source>Maxilla right expected</source>
        <translation>Szczęka prawa oczekiwane</translation>
    </message>
    <message>
        <source>Maxilla right deviation</source>
        <translation>Szczęka prawa odchylenie</translation>
    </message>
    <message>
        <source>Maxilla left measured</source>
        <translation>Szczęka lewa zmierzone</translation>
    </message>
    <message>
        <source>Maxilla left expected</source>
        <translation>Szczęka lewa oczekiwane</translation>
    </message>
    <message>
        <source>Maxilla left deviation</source>
        <translation>Szczęka lewa odchylenie</translation>
    </message>
    <message>
        <source>Mandible right measured</source>
        <translation>Żuchwa prawa zmierzone</translation>
    </message>
    <message>
        <source>Mandible right expected</source>
        <translation>Żuchwa prawa oczekiwane</translation>
    </message>
    <message>
        <source>Mandible right deviation</source>
        <translation>Żuchwa prawa odchylenie</translation>
    </message>
    <message>
        <source>Mandible left measured</source>
        <translation>Żuchwa lewa zmierzone</translation>
    </message>
    <message>
        <source>Mandible left expected</source>
        <translation>Żuchwa lewa oczekiwane</translation>
    </message>
    <message>
        <source>Mandible left deviation</source>
        <translation>Żuchwa lewa odchylenie</translation>
    </message>
    <message>
        <source>KORKHAUS</source>
        <translation>KORKHAUS</translation>
    </message>
    <message>
        <source>Maxilla measured</source>
        <translation>Szczęka zmierzone</translation>
    </message>
    <message>
        <source>Maxilla expected</source>
        <translation>Szczęka oczekiwane</translation>
    </message>
    <message>
        <source>Mandible measured</source>
        <translation>Żuchwa zmierzone</translation>
    </message>
    <message>
        <source>Mandible expected</source>
        <translation>Żuchwa oczekiwane</translation>
    </message>
    <message>
        <source>PAR INDEX</source>
        <translation>INDEKS PAR</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AnalyseSemiProDialog</name>
    <message>
        <source>Analyse result</source>
        <translation>Wynik analizy</translation>
    </message>
    <message>
        <source>Semi automatic segmentation</source>
        <translation>Półautomatyczna segmentacja</translation>
    </message>
    <message>
        <source>Manual segmentation</source>
        <translation>Ręczna segmentacja</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Automatic segmentation is not possible for this model.
Try manually define teeth contours.</source>
        <translation>Automatyczna segmentacja nie jest możliwa dla tego modelu.
Spróbuj ręcznie określić kontury zębów.</translation>
    </message>
    <message>
        <source>Choose the mode of segmentation.</source>
        <translation>Wybierz tryb segmentacji.</translation>
    </message>
    <message>
        <source>Teeth are cliped.
 Go to &apos;Teeth segmentation&apos; to add cones.</source>
        <translation>Zęby są wycięte.
 Przejdź do „Segmentacja zębów”, aby dodać stożki.</translation>
    </message>
    <message>
        <source>Teeth semgentation is finished!</source>
        <translation>Segmentacja zębów zakończona!</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ApplicationSettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Kolory</translation>
    </message>
    <message>
        <source>Paths</source>
        <translation>Ścieżki</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Siatka</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Zdjęcia</translation>
    </message>
    <message>
        <source>Movement thresholds</source>
        <translation>Progi ruchu</translation>
    </message>
    <message>
        <source> Ok </source>
        <translation> OK </translation>
    </message>
    <message>
        <source> Cancel </source>
        <translation> Anuluj </translation>
    </message>
    <message>
        <source> Reset to defaults </source>
        <translation> Przywróć domyślne </translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Separator dziesiętny</translation>
    </message>
    <message>
        <source>From operating system</source>
        <translation>Z systemu operacyjnego</translation>
    </message>
    <message>
        <source>Dot</source>
        <translation>Kropka</translation>
    </message>
    <message>
        <source>Maximum size of added pictures (in pixels)</source>
        <translation>Maksymalny rozmiar dodawanych zdjęć (w pikselach)</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Szerokość</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Wysokość</translation>
    </message>
    <message>
        <source>Do not crop pictures</source>
        <translation>Nie kadruj zdjęć</translation>
    </message>
    <message>
        <source>Do not apply to RTG</source>
        <translation>Nie stosuj do RTG</translation>
    </message>
    <message>
        <source>Tooth description format:</source>
        <translation>Format opisu zębów:</translation>
    </message>
    <message>
        <source>Eyes distance in stereo mode (in mm)</source>
        <translation>Rozstaw oczu w trybie stereo (w mm)</translation>
    </message>
    <message>
        <source>Maximum red color value in stereo mode</source>
        <translation>Maksymalna wartość koloru czerwonego w trybie stereo</translation>
    </message>
    <message>
        <source>Maximum cyan color value in stereo mode</source>
        <translation>Maksymalna wartość koloru cyjan w trybie stereo</translation>
    </message>
    <message>
        <source>Initial sagittal views rotation (in agles)</source>
        <translation>Początkowy obrót widoków strzałkowych (w stopniach)</translation>
    </message>
    <message>
        <source>Offset step in after positioning mode</source>
        <translation>Krok przesunięcia w trybie po pozycjonowaniu</translation>
    </message>
    <message>
        <source>Allow only one copy of application running</source>
        <translation>Zezwalaj na uruchomienie tylko jednej kopii aplikacji</translation>
    </message>
    <message>
        <source>Show ruler</source>
        <translation>Pokaż linijkę</translation>
    </message>
    <message>
        <source>Show co-ordinate system</source>
        <translation>Pokaż układ współrzędnych</translation>
    </message>
    <message>
        <source>Export measurements and analysis to XML file</source>
        <translation>Eksportuj pomiary i analizy do pliku XML</translation>
    </message>
    <message>
        <source>Force export occlusion statistics to XML file</source>
        <translation>Wymuś eksport statystyk zgryzu do pliku XML</translation>
    </message>
    <message>
        <source>Display planes at the end of the measurements</source>
        <translation>Wyświetlaj płaszczyzny po zakończeniu pomiarów</translation>
    </message>
    <message>
        <source>Create Par-index segments from teeth measurements</source>
        <translation>Twórz segmenty wskaźnika PAR z pomiarów zębów</translation>
    </message>
    <message>
        <source>Show shinning models</source>
        <translation>Pokaż błyszczące modele</translation>
    </message>
    <message>
        <source>Show tips</source>
        <translation>Pokaż wskazówki</translation>
    </message>
    <message>
        <source>Set custom widget at startup</source>
        <translation>Ustaw własny widżet przy starcie</translation>
    </message>
    <message>
        <source>Enable mod custom widget</source>
        <translation>Włącz tryb własnego widżetu</translation>
    </message>
    <message>
        <source>Enable mod tabs</source>
        <translation>Włącz tryb zakładek</translation>
    </message>
    <message>
        <source>Show information about new version at startup</source>
        <translation>Pokaż informację o nowej wersji przy starcie</translation>
    </message>
    <message>
        <source>The height of the incisors</source>
        <translation>Wysokość siekaczy</translation>
    </message>
    <message>
        <source>Rotation single step (in degrees)</source>
        <translation>Pojedynczy krok obrotu (w stopniach)</translation>
    </message>
    <message>
        <source>Translation single step (in mm)</source>
        <translation>Pojedynczy krok przesunięcia (w mm)</translation>
    </message>
    <message>
        <source>Soft tissue movement multiplier</source>
        <translation>Mnożnik ruchu tkanek miękkich</translation>
    </message>
    <message>
        <source>Measurement plane size</source>
        <translation>Rozmiar płaszczyzny pomiarowej</translation>
    </message>
    <message>
        <source>Measurement plane transparency</source>
        <translation>Przezroczystość płaszczyzny pomiarowej</translation>
    </message>
    <message>
        <source>Measurement dot size</source>
        <translation>Rozmiar punktu pomiarowego</translation>
    </message>
    <message>
        <source>Gizmos handle radius</source>
        <translation>Promień uchwytów manipulatora</translation>
    </message>
    <message>
        <source>Custom gizmos design enabled?</source>
        <translation>Włączyć własny wygląd manipulatorów?</translation>
    </message>
    <message>
        <source>Gizmos line length</source>
        <translation>Długość linii manipulatora</translation>
    </message>
    <message>
        <source>Gizmos line width</source>
        <translation>Szerokość linii manipulatora</translation>
    </message>
    <message>
        <source>Gizmos arrowhead length</source>
        <translation>Długość grotu strzałki manipulatora</translation>
    </message>
    <message>
        <source>Gizmos arrowhead width</source>
        <translation>Szerokość grotu strzałki manipulatora</translation>
    </message>
    <message>
        <source>Force unit description:</source>
        <translation>Opis jednostki siły:</translation>
    </message>
    <message>
        <source>Always open models from following path</source>
        <translation>Zawsze otwieraj modele z następującej ścieżki</translation>
    </message>
    <message>
        <source>  Select  </source>
        <translation>  Wybierz  </translation>
    </message>
    <message>
        <source>Use update address location</source>
        <translation>Użyj adresu aktualizacji</translation>
    </message>
    <message>
        <source>Warning</source>
        <extracomment>Ostrzezenie</extracomment>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>To apply settings please restart application</source>
        <translation>Aby zastosować ustawienia, uruchom ponownie aplikację</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Kolor tła</translation>
    </message>
    <message>
        <source>Grid color</source>
        <translation>Kolor siatki</translation>
    </message>
    <message>
        <source>Maxilla arch</source>
        <translation>Łuk szczęki</translation>
    </message>
    <message>
        <source>Maxilla arch measurements</source>
        <translation>Pomiary łuku szczęki</translation>
    </message>
    <message>
        <source>Mandible arch</source>
        <translation>Łuk żuchwy</translation>
    </message>
    <message>
        <source>Mandible arch measurements</source>
        <translation>Pomiary łuku żuchwy</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Pomiary</translation>
    </message>
    <message>
        <source>Active measurement</source>
        <translation>Aktywny pomiar</translation>
    </message>
    <message>
        <source>Symetry axis</source>
        <translation>Oś symetrii</translation>
    </message>
    <message>
        <source>Maxilla symetry left</source>
        <translation>Symetria szczęki lewa</translation>
    </message>
    <message>
        <source>Maxilla symetry right</source>
        <translation>Symetria szczęki prawa</translation>
    </message>
    <message>
        <source>Mandible symetry left</source>
        <translation>Symetria żuchwy lewa</translation>
    </message>
    <message>
        <source>Mandible symetry right</source>
        <translation>Symetria żuchwy prawa</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>Płaszczyzna pozioma</translation>
    </message>
    <message>
        <source>Active horizontal plane</source>
        <translation>Aktywna płaszczyzna pozioma</translation>
    </message>
    <message>
        <source>Sagittal plane</source>
        <translation>Płaszczyzna strzałkowa</translation>
    </message>
    <message>
        <source>Active sagittal plane</source>
        <translation>Aktywna płaszczyzna strzałkowa</translation>
    </message>
    <message>
        <source>Frontal plane</source>
        <translation>Płaszczyzna czołowa</translation>
    </message>
    <message>
        <source>Active frontal plane</source>
        <translation>Aktywna płaszczyzna czołowa</translation>
    </message>
    <message>
        <source>Tooth contour points</source>
        <translation>Punkty konturu zęba</translation>
    </message>
    <message>
        <source>Not finished tooth contours</source>
        <translation>Niedokończone kontury zębów</translation>
    </message>
    <message>
        <source>Tooth contours</source>
        <translation>Kontury zębów</translation>
    </message>
    <message>
        <source>Tooth axis</source>
        <translation>Oś zęba</translation>
    </message>
    <message>
        <source>Maxilla arch 3D</source>
        <translation>Łuk szczęki 3D</translation>
    </message>
    <message>
        <source>Mandible arch 3D</source>
        <translation>Łuk żuchwy 3D</translation>
    </message>
    <message>
        <source>Arch 3D points 1</source>
        <translation>Punkty łuku 3D 1</translation>
    </message>
    <message>
        <source>Arch 3D points 2</source>
        <translation>Punkty łuku 3D 2</translation>
    </message>
    <message>
        <source>Yellow Brackets Arch</source>
        <translation>Żółty łuk zamków</translation>
    </message>
    <message>
        <source>Blue Brackets Arch</source>
        <translation>Niebieski łuk zamków</translation>
    </message>
    <message>
        <source>Red Brackets Arch</source>
        <translation>Czerwony łuk zamków</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Zamek</translation>
    </message>
    <message>
        <source>Point of pressure</source>
        <translation>Punkt nacisku</translation>
    </message>
    <message>
        <source>Other elements</source>
        <translation>Inne elementy</translation>
    </message>
    <message>
        <source>Basic model</source>
        <extracomment>Basic model</extracomment>
        <translation>Model podstawowy</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Zęby</translation>
    </message>
    <message>
        <source>Gingiva</source>
        <translation>Dziąsło</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>Pick</source>
        <translation>Wybierz</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Grubość</translation>
    </message>
    <message>
        <source>Plane size</source>
        <translation>Rozmiar płaszczyzny</translation>
    </message>
    <message>
        <source>XY-plane grid</source>
        <translation>Siatka płaszczyzny XY</translation>
    </message>
    <message>
        <source>YZ-plane grid</source>
        <translation>Siatka płaszczyzny YZ</translation>
    </message>
    <message>
        <source>ZX-plane grid</source>
        <translation>Siatka płaszczyzny ZX</translation>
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
        <translation>Położenie</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Obrót</translation>
    </message>
    <message>
        <source>Show grid at startup</source>
        <translation>Pokaż siatkę przy starcie</translation>
    </message>
    <message>
        <source>First additional picture tag</source>
        <translation>Pierwszy dodatkowy znacznik zdjęcia</translation>
    </message>
    <message>
        <source>Second additional picture tag</source>
        <translation>Drugi dodatkowy znacznik zdjęcia</translation>
    </message>
    <message>
        <source>Third additional picture tag</source>
        <translation>Trzeci dodatkowy znacznik zdjęcia</translation>
    </message>
    <message>
        <source>Fourth additional picture tag</source>
        <translation>Czwarty dodatkowy znacznik zdjęcia</translation>
    </message>
    <message>
        <source>Fifth additional picture tag</source>
        <translation>Piąty dodatkowy znacznik zdjęcia</translation>
    </message>
    <message>
        <source>Use this tag</source>
        <translation>Użyj tego znacznika</translation>
    </message>
    <message>
        <source>Pick icon</source>
        <translation>Wybierz ikonę</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Krytyczny</translation>
    </message>
    <message>
        <source>Movement</source>
        <translation>Ruch</translation>
    </message>
    <message>
        <source>Root Movement</source>
        <translation>Ruch korzenia</translation>
    </message>
    <message>
        <source>A-P Movement</source>
        <translation>Ruch przednio-tylny</translation>
    </message>
    <message>
        <source>Incisors and canines</source>
        <translation>Siekacze i kły</translation>
    </message>
    <message>
        <source>Intrusion warning</source>
        <translation>Ostrzeżenie intruzji</translation>
    </message>
    <message>
        <source>Intrusion critical</source>
        <translation>Intruzja krytyczna</translation>
    </message>
    <message>
        <source>Extrusion warning</source>
        <translation>Ostrzeżenie ekstruzji</translation>
    </message>
    <message>
        <source>Extrusion critical</source>
        <translation>Ekstruzja krytyczna</translation>
    </message>
    <message>
        <source>Premolars and molars (Extrusion/Intrusion)</source>
        <translation>Przedtrzonowce i trzonowce (ekstruzja/intruzja)</translation>
    </message>
    <message>
        <source>Upper central incisors and lower incisors</source>
        <translation>Górne siekacze przyśrodkowe i dolne siekacze</translation>
    </message>
    <message>
        <source>Canines and premolars</source>
        <translation>Kły i przedtrzonowce</translation>
    </message>
    <message>
        <source>Upper lateral incisors</source>
        <translation>Górne siekacze boczne</translation>
    </message>
    <message>
        <source>Molars</source>
        <translation>Trzonowce</translation>
    </message>
    <message>
        <source>Select icon to tag</source>
        <translation>Wybierz ikonę znacznika</translation>
    </message>
    <message>
        <source>Image files (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</source>
        <translation>Pliki obrazów (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>File load error. Format is not recognizable.</source>
        <translation>Błąd wczytywania pliku. Nie rozpoznano formatu.</translation>
    </message>
    <message>
        <source>The icon could not be written to %1.</source>
        <translation>Nie można zapisać ikony do %1.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ArchesTabWidget</name>
    <message>
        <source>Show brackets</source>
        <translation>Pokaż zamki</translation>
    </message>
    <message>
        <source>Show brackets on wire</source>
        <translation>Pokaż zamki na łuku</translation>
    </message>
    <message>
        <source>Show arches in global scope</source>
        <translation>Pokaż łuki w zakresie globalnym</translation>
    </message>
    <message>
        <source>Position maxilla arch</source>
        <translation>Ustaw łuk szczęki</translation>
    </message>
    <message>
        <source>Position mandible arch</source>
        <translation>Ustaw łuk żuchwy</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Szczęka</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Żuchwa</translation>
    </message>
    <message>
        <source>Arch type</source>
        <translation>Typ łuku</translation>
    </message>
    <message>
        <source>Lock manual changes</source>
        <translation>Zablokuj zmiany ręczne</translation>
    </message>
    <message>
        <source>Clipping</source>
        <translation>Przycinanie</translation>
    </message>
    <message>
        <source>begin</source>
        <translation>początek</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Początek</translation>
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
        <translation>Skala</translation>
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
        <translation>Położenie</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Obrót</translation>
    </message>
    <message>
        <source>y</source>
        <translation>y</translation>
    </message>
    <message>
        <source>Arch length</source>
        <translation>Długość łuku</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Długość</translation>
    </message>
    <message>
        <source>From measurements</source>
        <translation>Z pomiarów</translation>
    </message>
    <message>
        <source>Width 3-3</source>
        <translation>Szerokość 3-3</translation>
    </message>
    <message>
        <source>Width 6-6</source>
        <translation>Szerokość 6-6</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Bolton measurements</source>
        <translation>Pomiary Boltona</translation>
    </message>
    <message>
        <source>Show Bolton measurement</source>
        <translation>Pokaż pomiar Boltona</translation>
    </message>
    <message>
        <source>Middle point offset</source>
        <translation>Przesunięcie punktu środkowego</translation>
    </message>
    <message>
        <source>Display numbers</source>
        <translation>Wyświetlaj numery</translation>
    </message>
    <message>
        <source>Display measurements</source>
        <translation>Wyświetlaj pomiary</translation>
    </message>
    <message>
        <source>Display nothing</source>
        <translation>Nic nie wyświetlaj</translation>
    </message>
    <message>
        <source>(UNDEFINED)</source>
        <translation>(NIEOKREŚLONY)</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ArticulatorAnimationWidget</name>
    <message>
        <source>Ping - pong</source>
        <translation>Tam i z powrotem</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Pętla</translation>
    </message>
    <message>
        <source>Calculate oclusion</source>
        <translation>Oblicz zgryz</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Virtual articulator animation</source>
        <translation>Animacja wirtualnego artykulatora</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Minimum value</source>
        <translation>Wartość minimalna</translation>
    </message>
    <message>
        <source>Maximum value</source>
        <translation>Wartość maksymalna</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Interwał</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Protrusion</source>
        <translation>Protruzja</translation>
    </message>
    <message>
        <source>Rotation around condyles</source>
        <translation>Obrót wokół kłykci</translation>
    </message>
    <message>
        <source>Rotation around right condyle</source>
        <translation>Obrót wokół prawego kłykcia</translation>
    </message>
    <message>
        <source>Rotation around left condyle</source>
        <translation>Obrót wokół lewego kłykcia</translation>
    </message>
    <message>
        <source>Articulator examine</source>
        <translation>Badanie artykulatora</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>stopni</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AssignToothDialog</name>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AttachmentSelectionDialog</name>
    <message>
        <source>Editing attachment</source>
        <translation>Edycja zamka</translation>
    </message>
    <message>
        <source>Attachment selection</source>
        <translation>Wybór zamka</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klasyczny</translation>
    </message>
    <message>
        <source>Recessed</source>
        <translation>Wgłębiony</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Inny</translation>
    </message>
    <message>
        <source>Pick type</source>
        <translation>Wybierz typ</translation>
    </message>
    <message>
        <source>Pick shape</source>
        <translation>Wybierz kształt</translation>
    </message>
    <message>
        <source>Pick size</source>
        <translation>Wybierz rozmiar</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Położenie</translation>
    </message>
    <message>
        <source>Buccal</source>
        <translation>Policzkowy</translation>
    </message>
    <message>
        <source>Lingual</source>
        <translation>Językowy</translation>
    </message>
    <message>
        <source>Allow free movement</source>
        <translation>Zezwól na swobodny ruch</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AutoSetupTabWidget</name>
    <message>
        <source>Create Walla Ridge</source>
        <translation>Utwórz grzbiet WALA</translation>
    </message>
    <message>
        <source>AutoSetup</source>
        <translation>Autoustawienie</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Ostrzeżenie!</translation>
    </message>
    <message>
        <source>The automatic set-up needs both jaws.</source>
        <translation>Automatyczne ustawienie wymaga obu szczęk.</translation>
    </message>
    <message>
        <source>Creating brackets set...</source>
        <translation>Tworzenie zestawu zamków...</translation>
    </message>
    <message>
        <source>The lower teeth give no ridge to place them on.</source>
        <translation>Zęby dolne nie wyznaczają grzbietu, na którym można je ustawić.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::BaseViewWidget</name>
    <message>
        <source>Warning!</source>
        <translation>Ostrzeżenie!</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::BracketMesurementsFloatingWindow</name>
    <message>
        <source>Bracket measurement</source>
        <translation>Pomiar zamka</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::BracketPositionHelper</name>
    <message>
        <source>Bracket position</source>
        <translation>Położenie zamka</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>W górę</translation>
    </message>
    <message>
        <source>Rotate CW</source>
        <translation>Obróć w prawo</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>W lewo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>W prawo</translation>
    </message>
    <message>
        <source>Rotate CCW</source>
        <translation>Obróć w lewo</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>W dół</translation>
    </message>
    <message>
        <source>Move step [mm]</source>
        <translation>Krok ruchu [mm]</translation>
    </message>
    <message>
        <source>Rotate step [angles]</source>
        <translation>Krok obrotu [stopnie]</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::BracketsTabWidget</name>
    <message>
        <source>Point alignment mode</source>
        <translation>Tryb wyrównania punktów</translation>
    </message>
    <message>
        <source>Select library</source>
        <translation>Wybierz bibliotekę</translation>
    </message>
    <message>
        <source>Turn off alignment mode</source>
        <translation>Wyłącz tryb wyrównania</translation>
    </message>
    <message>
        <source>Save brackets XML as</source>
        <translation>Zapisz XML zamków jako</translation>
    </message>
    <message>
        <source>XML files (*.xml)</source>
        <translation>Pliki XML (*.xml)</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>Błąd eksportu</translation>
    </message>
    <message>
        <source>Error during file export</source>
        <translation>Błąd podczas eksportu pliku</translation>
    </message>
    <message>
        <source>Bracket used in this case:</source>
        <translation>Zamek użyty w tym przypadku:</translation>
    </message>
    <message>
        <source>not seated</source>
        <translation>nieosadzony</translation>
    </message>
    <message>
        <source>Select brackets to:</source>
        <translation>Wybierz zamki do:</translation>
    </message>
    <message>
        <source>From XML</source>
        <translation>Z XML</translation>
    </message>
    <message>
        <source>From lib</source>
        <translation>Z biblioteki</translation>
    </message>
    <message>
        <source>Keep present</source>
        <translation>Zachowaj obecne</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Load brackets XML</source>
        <translation>Wczytaj XML zamków</translation>
    </message>
    <message>
        <source>Import error</source>
        <translation>Błąd importu</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation>Nie można odczytać pliku %1: %2</translation>
    </message>
    <message>
        <source>Unaccept</source>
        <translation>Cofnij akceptację</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Akceptuj</translation>
    </message>
    <message>
        <source>Off refine</source>
        <translation>Wyłącz dopracowanie</translation>
    </message>
    <message>
        <source>On refine</source>
        <translation>Włącz dopracowanie</translation>
    </message>
    <message>
        <source>current bracket</source>
        <translation>bieżący zamek</translation>
    </message>
    <message>
        <source>Brackets settings</source>
        <translation>Ustawienia zamków</translation>
    </message>
    <message>
        <source>Apply brackets for all teeth</source>
        <translation>Zastosuj zamki dla wszystkich zębów</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>Ustawienia ogólne</translation>
    </message>
    <message>
        <source>Distance to edge</source>
        <translation>Odległość od brzegu</translation>
    </message>
    <message>
        <source>Use bracket</source>
        <translation>Użyj zamka</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Bracket:</source>
        <translation>Zamek:</translation>
    </message>
    <message>
        <source>Torque:</source>
        <translation>Torque:</translation>
    </message>
    <message>
        <source>Ang. correction:</source>
        <translation>Korekta angulacji:</translation>
    </message>
    <message>
        <source>Catalog no:</source>
        <translation>Nr katalogowy:</translation>
    </message>
    <message>
        <source>Distance to previous: </source>
        <translation>Odległość do poprzedniego: </translation>
    </message>
    <message>
        <source>Slot play: </source>
        <translation>Luz w slocie: </translation>
    </message>
    <message>
        <source>Reset bracket</source>
        <translation>Resetuj zamek</translation>
    </message>
    <message>
        <source>Selected set to apply: </source>
        <translation>Wybrany zestaw do zastosowania: </translation>
    </message>
    <message>
        <source>Apply selected set</source>
        <translation>Zastosuj wybrany zestaw</translation>
    </message>
    <message>
        <source>Show brackets on wire</source>
        <translation>Pokaż zamki na łuku</translation>
    </message>
    <message>
        <source>Show stripping for all teeth</source>
        <translation>Pokaż stripping dla wszystkich zębów</translation>
    </message>
    <message>
        <source>Check collisions between teeth</source>
        <translation>Sprawdź kolizje między zębami</translation>
    </message>
    <message>
        <source>Arrangement of teeth on wire</source>
        <translation>Ustawienie zębów na łuku</translation>
    </message>
    <message>
        <source>Copy position from another model</source>
        <translation>Kopiuj położenie z innego modelu</translation>
    </message>
    <message>
        <source>Auto rotate model</source>
        <translation>Automatyczny obrót modelu</translation>
    </message>
    <message>
        <source>Blue Axis</source>
        <translation>Niebieska oś</translation>
    </message>
    <message>
        <source>Yellow Axis</source>
        <translation>Żółta oś</translation>
    </message>
    <message>
        <source>Red Axis</source>
        <translation>Czerwona oś</translation>
    </message>
    <message>
        <source>Generate XML</source>
        <translation>Generuj XML</translation>
    </message>
    <message>
        <source>Used bracket list</source>
        <translation>Lista użytych zamków</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Ostrzeżenie!</translation>
    </message>
    <message>
        <source>Tooth brackets libraries are not installed. IPA will not work from this reason.</source>
        <translation>Biblioteki zamków nie są zainstalowane. Z tego powodu IPA nie będzie działać.</translation>
    </message>
    <message>
        <source>Teeth do not have a measurements. IPA will not work from this reason.</source>
        <translation>Zęby nie mają pomiarów. Z tego powodu IPA nie będzie działać.</translation>
    </message>
    <message>
        <source>Checking collisions between teeth</source>
        <translation>Sprawdzanie kolizji między zębami</translation>
    </message>
    <message>
        <source>Can not put brackets on wires because this wires has no permision</source>
        <translation>Nie można umieścić zamków na łukach, ponieważ te łuki nie mają uprawnień</translation>
    </message>
    <message>
        <source>Can not put brackets on upper wire because this wire has no permision</source>
        <translation>Nie można umieścić zamków na górnym łuku, ponieważ ten łuk nie ma uprawnień</translation>
    </message>
    <message>
        <source>Can not put brackets on lower wire because this wire has no permision</source>
        <translation>Nie można umieścić zamków na dolnym łuku, ponieważ ten łuk nie ma uprawnień</translation>
    </message>
    <message>
        <source>Can not put brackets on wire</source>
        <translation>Nie można umieścić zamków na łuku</translation>
    </message>
    <message>
        <source>Copy from:</source>
        <translation>Kopiuj z:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Maxilla 1-5 brackets:</source>
        <translation>Zamki szczęki 1-5:</translation>
    </message>
    <message>
        <source>Maxilla 6-7 brackets:</source>
        <translation>Zamki szczęki 6-7:</translation>
    </message>
    <message>
        <source>Mandible 1-5 brackets:</source>
        <translation>Zamki żuchwy 1-5:</translation>
    </message>
    <message>
        <source>Mandible 6-7 brackets:</source>
        <translation>Zamki żuchwy 6-7:</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::CephalometryLiveTable</name>
    <message>
        <source>Cephalometry results</source>
        <translation>Wyniki cefalometrii</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Znak</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Jednostka</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Oczekiwane</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Odchylenie</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Różnica</translation>
    </message>
    <message>
        <source>Diagnosis</source>
        <translation>Diagnoza</translation>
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
        <translation>Nie można zakończyć. Nie wskazano wszystkich punktów</translation>
    </message>
    <message>
        <source>Cephalometry picture is undefined</source>
        <translation>Obraz cefalometrii nie jest określony</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Wyniki</translation>
    </message>
    <message>
        <source>Do you want to add results picture?</source>
        <translation>Czy chcesz dodać obraz wyników?</translation>
    </message>
    <message>
        <source>Enter picture name:</source>
        <translation>Podaj nazwę obrazu:</translation>
    </message>
    <message>
        <source>Patient&apos;s name</source>
        <translation>Imię i nazwisko pacjenta</translation>
    </message>
    <message>
        <source>Please enter patient&apos;s full name</source>
        <translation>Podaj imię i nazwisko pacjenta</translation>
    </message>
    <message>
        <source>Model file</source>
        <translation>Plik modelu</translation>
    </message>
    <message>
        <source>Save result</source>
        <translation>Zapisz wynik</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>Plik CSV (*.csv)</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>Plik PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Can not write the result file %1</source>
        <translation>Nie można zapisać pliku wyników %1</translation>
    </message>
    <message>
        <source>Open result file</source>
        <translation>Otwórz plik wyników</translation>
    </message>
    <message>
        <source>Do you want to open the result file?</source>
        <translation>Czy chcesz otworzyć plik wyników?</translation>
    </message>
    <message>
        <source>Cephalometry surgery report</source>
        <translation>Raport chirurgiczny cefalometrii</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Obrót</translation>
    </message>
    <message>
        <source>angles</source>
        <translation>stopnie</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Przesunięcie</translation>
    </message>
    <message>
        <source>Start from the beginning</source>
        <translation>Zacznij od początku</translation>
    </message>
    <message>
        <source>Reset adjustments</source>
        <translation>Resetuj korekty</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Next point</source>
        <translation>Następny punkt</translation>
    </message>
    <message>
        <source>Prev point</source>
        <translation>Poprzedni punkt</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Porównaj</translation>
    </message>
    <message>
        <source>Show help picture</source>
        <translation>Pokaż obraz pomocniczy</translation>
    </message>
    <message>
        <source>Show cephalometry point name</source>
        <translation>Pokaż nazwę punktu cefalometrycznego</translation>
    </message>
    <message>
        <source>Move along line</source>
        <translation>Przesuń wzdłuż linii</translation>
    </message>
    <message>
        <source>Adjustments:</source>
        <translation>Korekty:</translation>
    </message>
    <message>
        <source>Gamma:</source>
        <translation>Gamma:</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Jasność:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Kontrast:</translation>
    </message>
    <message>
        <source>Point size:</source>
        <comment>the same label in Polish</comment>
        <translation>Rozmiar punktu:</translation>
    </message>
    <message>
        <source>Label text size:</source>
        <comment>the same label in Polish</comment>
        <translation>Rozmiar tekstu etykiety:</translation>
    </message>
    <message>
        <source>Compare to:</source>
        <translation>Porównaj z:</translation>
    </message>
    <message>
        <source>Compare with:</source>
        <translation>Porównaj z:</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Baza</translation>
    </message>
    <message>
        <source>Cephalometry wizard</source>
        <translation>Kreator cefalometrii</translation>
    </message>
    <message>
        <source>Compare cephalometries</source>
        <translation>Porównaj cefalometrie</translation>
    </message>
    <message>
        <source>Surgery</source>
        <translation>Chirurgia</translation>
    </message>
    <message>
        <source>Add new cephalometry</source>
        <translation>Dodaj nową cefalometrię</translation>
    </message>
    <message>
        <source>Edit cephalometry</source>
        <translation>Edytuj cefalometrię</translation>
    </message>
    <message>
        <source>Draw soft tissue</source>
        <translation>Rysuj tkanki miękkie</translation>
    </message>
    <message>
        <source>Erase soft tissue</source>
        <translation>Wymaż tkanki miękkie</translation>
    </message>
    <message>
        <source>Show points</source>
        <translation>Pokaż punkty</translation>
    </message>
    <message>
        <source>Show lines</source>
        <translation>Pokaż linie</translation>
    </message>
    <message>
        <source>Show soft tisue</source>
        <translation>Pokaż tkanki miękkie</translation>
    </message>
    <message>
        <source>Compare values</source>
        <translation>Porównaj wartości</translation>
    </message>
    <message>
        <source>Add help line</source>
        <translation>Dodaj linię pomocniczą</translation>
    </message>
    <message>
        <source>Print report</source>
        <translation>Drukuj raport</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Change line name</source>
        <translation>Zmień nazwę linii</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nowa nazwa:</translation>
    </message>
    <message>
        <source>Creating cephalometry</source>
        <translation>Tworzenie cefalometrii</translation>
    </message>
    <message>
        <source>Can not do cephalometry without set cephalometry image.</source>
        <translation>Nie można wykonać cefalometrii bez ustawionego obrazu cefalometrycznego.</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibracja</translation>
    </message>
    <message>
        <source>Do you want to calibrate picture? Without calibration linear results of the analysis will be not available</source>
        <translation>Czy chcesz skalibrować obraz? Bez kalibracji liniowe wyniki analizy nie będą dostępne</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Zastąp</translation>
    </message>
    <message>
        <source>Do you want overwrite present cephalometry that was done on this picture?</source>
        <translation>Czy chcesz zastąpić obecną cefalometrię wykonaną na tym obrazie?</translation>
    </message>
    <message>
        <source>File error</source>
        <translation>Błąd pliku</translation>
    </message>
    <message>
        <source>Can not load cephalometry file</source>
        <translation>Nie można wczytać pliku cefalometrii</translation>
    </message>
    <message>
        <source>Can not load cephalometry due to invalid XML file</source>
        <translation>Nie można wczytać cefalometrii z powodu nieprawidłowego pliku XML</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>Wybierz obraz</translation>
    </message>
    <message>
        <source> [no date]</source>
        <translation> [brak daty]</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::CephalometryWizard</name>
    <message>
        <source>Name:</source>
        <translation>Nazwa:</translation>
    </message>
    <message>
        <source>Show all points</source>
        <translation>Pokaż wszystkie punkty</translation>
    </message>
    <message>
        <source>Add help picture</source>
        <translation>Dodaj obraz pomocniczy</translation>
    </message>
    <message>
        <source>List of points:</source>
        <translation>Lista punktów:</translation>
    </message>
    <message>
        <source>Prev point</source>
        <translation>Poprzedni punkt</translation>
    </message>
    <message>
        <source>Next point</source>
        <translation>Następny punkt</translation>
    </message>
    <message>
        <source>Image files (*.jpg)</source>
        <translation>Pliki obrazów (*.jpg)</translation>
    </message>
    <message>
        <source>Can not read the picture %1</source>
        <translation>Nie można odczytać obrazu %1</translation>
    </message>
    <message>
        <source>Save cephalometry XML as</source>
        <translation>Zapisz XML cefalometrii jako</translation>
    </message>
    <message>
        <source>XML files (*.xml)</source>
        <translation>Pliki XML (*.xml)</translation>
    </message>
    <message>
        <source>Saving cephalometry error</source>
        <translation>Błąd zapisu cefalometrii</translation>
    </message>
    <message>
        <source>Can not save cephalometry file %1: %2</source>
        <translation>Nie można zapisać pliku cefalometrii %1: %2</translation>
    </message>
    <message>
        <source>Function name</source>
        <translation>Nazwa funkcji</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Standart value</source>
        <translation>Wartość standardowa</translation>
    </message>
    <message>
        <source>Standart deviation</source>
        <translation>Odchylenie standardowe</translation>
    </message>
    <message>
        <source>Right angle direction</source>
        <translation>Kierunek kąta prostego</translation>
    </message>
    <message>
        <source>Add function</source>
        <translation>Dodaj funkcję</translation>
    </message>
    <message>
        <source>Save function</source>
        <translation>Zapisz funkcję</translation>
    </message>
    <message>
        <source>Remove selected function</source>
        <translation>Usuń wybraną funkcję</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Przesuń w górę</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Przesuń w dół</translation>
    </message>
    <message>
        <source>Choose point</source>
        <translation>Wybierz punkt</translation>
    </message>
    <message>
        <source>Choose line</source>
        <translation>Wybierz linię</translation>
    </message>
    <message>
        <source>Choose function</source>
        <translation>Wybierz funkcję</translation>
    </message>
    <message>
        <source>Adding function error</source>
        <translation>Błąd dodawania funkcji</translation>
    </message>
    <message>
        <source>Function name is empty</source>
        <translation>Nazwa funkcji jest pusta</translation>
    </message>
    <message>
        <source>Function symbol is empty</source>
        <translation>Symbol funkcji jest pusty</translation>
    </message>
    <message>
        <source>Function name is already exists</source>
        <translation>Nazwa funkcji już istnieje</translation>
    </message>
    <message>
        <source>Function symbol is already exists</source>
        <translation>Symbol funkcji już istnieje</translation>
    </message>
    <message>
        <source>Function deviation is wrong definied. Must be a number different from 0</source>
        <translation>Odchylenie funkcji jest źle określone. Musi być liczbą różną od 0</translation>
    </message>
    <message>
        <source>Function type is not choose</source>
        <translation>Nie wybrano typu funkcji</translation>
    </message>
    <message>
        <source>Function arguments can not be the same</source>
        <translation>Argumenty funkcji nie mogą być takie same</translation>
    </message>
    <message>
        <source>Function arguments is not choose</source>
        <translation>Nie wybrano argumentów funkcji</translation>
    </message>
    <message>
        <source>Saving function error</source>
        <translation>Błąd zapisu funkcji</translation>
    </message>
    <message>
        <source>Function can not sum itself</source>
        <translation>Funkcja nie może sumować samej siebie</translation>
    </message>
    <message>
        <source>Save function as new</source>
        <translation>Zapisz funkcję jako nową</translation>
    </message>
    <message>
        <source>Removing function error</source>
        <translation>Błąd usuwania funkcji</translation>
    </message>
    <message>
        <source>Function is use in sum of functions!</source>
        <translation>Funkcja jest używana w sumie funkcji!</translation>
    </message>
    <message>
        <source>Line name:</source>
        <translation>Nazwa linii:</translation>
    </message>
    <message>
        <source>Symbol:</source>
        <translation>Symbol:</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>Perpendicular to first point</source>
        <translation>Prostopadła do pierwszego punktu</translation>
    </message>
    <message>
        <source>Do not end line on first point</source>
        <translation>Nie kończ linii na pierwszym punkcie</translation>
    </message>
    <message>
        <source>Perpendicular to second point</source>
        <translation>Prostopadła do drugiego punktu</translation>
    </message>
    <message>
        <source>Do not end line on second point</source>
        <translation>Nie kończ linii na drugim punkcie</translation>
    </message>
    <message>
        <source>Parallel to X</source>
        <translation>Równoległa do X</translation>
    </message>
    <message>
        <source>Parallel to Y</source>
        <translation>Równoległa do Y</translation>
    </message>
    <message>
        <source>Hide this line</source>
        <translation>Ukryj tę linię</translation>
    </message>
    <message>
        <source>Add line</source>
        <translation>Dodaj linię</translation>
    </message>
    <message>
        <source>Save line</source>
        <translation>Zapisz linię</translation>
    </message>
    <message>
        <source>Remove selected line</source>
        <translation>Usuń wybraną linię</translation>
    </message>
    <message>
        <source>Choose first point</source>
        <translation>Wybierz pierwszy punkt</translation>
    </message>
    <message>
        <source>Choose second point</source>
        <translation>Wybierz drugi punkt</translation>
    </message>
    <message>
        <source>Adding line error</source>
        <translation>Błąd dodawania linii</translation>
    </message>
    <message>
        <source>Please select line points</source>
        <translation>Wybierz punkty linii</translation>
    </message>
    <message>
        <source>Selected line points must be different</source>
        <translation>Wybrane punkty linii muszą być różne</translation>
    </message>
    <message>
        <source>Line name is empty</source>
        <translation>Nazwa linii jest pusta</translation>
    </message>
    <message>
        <source>Line symbol is empty</source>
        <translation>Symbol linii jest pusty</translation>
    </message>
    <message>
        <source>Save line as new</source>
        <translation>Zapisz linię jako nową</translation>
    </message>
    <message>
        <source>Line symbol already exists</source>
        <translation>Symbol linii już istnieje</translation>
    </message>
    <message>
        <source>Line contains this points already exists : </source>
        <translation>Linia zawierająca te punkty już istnieje : </translation>
    </message>
    <message>
        <source>Line name already exists</source>
        <translation>Nazwa linii już istnieje</translation>
    </message>
    <message>
        <source>Removing line error</source>
        <translation>Błąd usuwania linii</translation>
    </message>
    <message>
        <source>Line is use in function!</source>
        <translation>Linia jest używana w funkcji!</translation>
    </message>
    <message>
        <source>Point name</source>
        <translation>Nazwa punktu</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Project point on line</source>
        <translation>Rzutuj punkt na linię</translation>
    </message>
    <message>
        <source>Mid point</source>
        <translation>Punkt środkowy</translation>
    </message>
    <message>
        <source>Cross line</source>
        <translation>Przecięcie linii</translation>
    </message>
    <message>
        <source>Rotate point</source>
        <translation>Obróć punkt</translation>
    </message>
    <message>
        <source>Hide this point</source>
        <translation>Ukryj ten punkt</translation>
    </message>
    <message>
        <source>Add point</source>
        <translation>Dodaj punkt</translation>
    </message>
    <message>
        <source>Save point</source>
        <translation>Zapisz punkt</translation>
    </message>
    <message>
        <source>Remove selected point</source>
        <translation>Usuń wybrany punkt</translation>
    </message>
    <message>
        <source>Chose point to throw</source>
        <translation>Wybierz punkt do rzutowania</translation>
    </message>
    <message>
        <source>Chose line to throw</source>
        <translation>Wybierz linię do rzutowania</translation>
    </message>
    <message>
        <source>Chose point to rotate</source>
        <translation>Wybierz punkt do obrotu</translation>
    </message>
    <message>
        <source>Chose center point</source>
        <translation>Wybierz punkt środkowy</translation>
    </message>
    <message>
        <source>Adding point error</source>
        <translation>Błąd dodawania punktu</translation>
    </message>
    <message>
        <source>Point name is empty</source>
        <translation>Nazwa punktu jest pusta</translation>
    </message>
    <message>
        <source>Point symbol is empty</source>
        <translation>Symbol punktu jest pusty</translation>
    </message>
    <message>
        <source>Point name already exists</source>
        <translation>Nazwa punktu już istnieje</translation>
    </message>
    <message>
        <source>Point symbol already exists</source>
        <translation>Symbol punktu już istnieje</translation>
    </message>
    <message>
        <source>Choose rotate center point</source>
        <translation>Wybierz środek obrotu</translation>
    </message>
    <message>
        <source>Choose point to rotate</source>
        <translation>Wybierz punkt do obrotu</translation>
    </message>
    <message>
        <source>Choose line to throw</source>
        <translation>Wybierz linię do rzutowania</translation>
    </message>
    <message>
        <source>Choose point to throw</source>
        <translation>Wybierz punkt do rzutowania</translation>
    </message>
    <message>
        <source>Choose first point to midpoint</source>
        <translation>Wybierz pierwszy punkt do punktu środkowego</translation>
    </message>
    <message>
        <source>Choose second point to midpoint</source>
        <translation>Wybierz drugi punkt do punktu środkowego</translation>
    </message>
    <message>
        <source>Choose first cross line</source>
        <translation>Wybierz pierwszą linię przecięcia</translation>
    </message>
    <message>
        <source>Choose second cross line</source>
        <translation>Wybierz drugą linię przecięcia</translation>
    </message>
    <message>
        <source>Lines can not be the same</source>
        <translation>Linie nie mogą być takie same</translation>
    </message>
    <message>
        <source>Save point as new</source>
        <translation>Zapisz punkt jako nowy</translation>
    </message>
    <message>
        <source>Removing point error</source>
        <translation>Błąd usuwania punktu</translation>
    </message>
    <message>
        <source>Point is use in function!</source>
        <translation>Punkt jest używany w funkcji!</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Angle with 2 lines</source>
        <translation>Kąt z 2 linii</translation>
    </message>
    <message>
        <source>Angle with 3 points</source>
        <translation>Kąt z 3 punktów</translation>
    </message>
    <message>
        <source>Choose first arg</source>
        <translation>Wybierz pierwszy argument</translation>
    </message>
    <message>
        <source>Choose fourth arg</source>
        <translation>Wybierz czwarty argument</translation>
    </message>
    <message>
        <source>Choose second arg</source>
        <translation>Wybierz drugi argument</translation>
    </message>
    <message>
        <source>Choose third arg</source>
        <translation>Wybierz trzeci argument</translation>
    </message>
    <message>
        <source>Choose type function</source>
        <translation>Wybierz typ funkcji</translation>
    </message>
    <message>
        <source>Default left</source>
        <translation>Domyślnie lewa</translation>
    </message>
    <message>
        <source>Default right</source>
        <translation>Domyślnie prawa</translation>
    </message>
    <message>
        <source>Default rus</source>
        <translation>Domyślnie RUS</translation>
    </message>
    <message>
        <source>Difference in the length of the sections</source>
        <translation>Różnica długości odcinków</translation>
    </message>
    <message>
        <source>Distance line-line</source>
        <translation>Odległość linia-linia</translation>
    </message>
    <message>
        <source>Distance point-line</source>
        <translation>Odległość punkt-linia</translation>
    </message>
    <message>
        <source>Distance point-point</source>
        <translation>Odległość punkt-punkt</translation>
    </message>
    <message>
        <source>Distance point-point on plane</source>
        <translation>Odległość punkt-punkt na płaszczyźnie</translation>
    </message>
    <message>
        <source>Edit analyse name</source>
        <translation>Edytuj nazwę analizy</translation>
    </message>
    <message>
        <source>Edit functions</source>
        <translation>Edytuj funkcje</translation>
    </message>
    <message>
        <source>Edit help pictures</source>
        <translation>Edytuj obrazy pomocnicze</translation>
    </message>
    <message>
        <source>Edit lines</source>
        <translation>Edytuj linie</translation>
    </message>
    <message>
        <source>Edit points</source>
        <translation>Edytuj punkty</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Nagłówek</translation>
    </message>
    <message>
        <source>Proportion</source>
        <translation>Proporcja</translation>
    </message>
    <message>
        <source>SWIP</source>
        <translation>SWIP</translation>
    </message>
    <message>
        <source>Signed angle with 3 points</source>
        <translation>Kąt ze znakiem z 3 punktów</translation>
    </message>
    <message>
        <source>Signed distance point to line</source>
        <translation>Odległość ze znakiem punktu od linii</translation>
    </message>
    <message>
        <source>Signed distance point-point on plane with ref point</source>
        <translation>Odległość ze znakiem punkt-punkt na płaszczyźnie z punktem odniesienia</translation>
    </message>
    <message>
        <source>Sum of functions</source>
        <translation>Suma funkcji</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ChooseModelForSuperimpositionDialog</name>
    <message>
        <source>Compare</source>
        <translation>Porównaj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Choose models to superimposition</source>
        <translation>Wybierz modele do nałożenia</translation>
    </message>
    <message>
        <source>First model</source>
        <translation>Pierwszy model</translation>
    </message>
    <message>
        <source>Second model</source>
        <translation>Drugi model</translation>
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
        <translation>Dane konta klienta</translation>
    </message>
    <message>
        <source>Surgeon</source>
        <translation>Chirurg</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Kraj</translation>
    </message>
    <message>
        <source>Select Jaw Type</source>
        <translation>Wybierz typ szczęki</translation>
    </message>
    <message>
        <source>Upper jaw</source>
        <translation>Szczęka</translation>
    </message>
    <message>
        <source>Lower jaw</source>
        <translation>Żuchwa</translation>
    </message>
    <message>
        <source>Verification of Dicom Information</source>
        <translation>Weryfikacja informacji DICOM</translation>
    </message>
    <message>
        <source>Patient Name</source>
        <translation>Nazwisko pacjenta</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Imię</translation>
    </message>
    <message>
        <source>Creation date</source>
        <translation>Data utworzenia</translation>
    </message>
    <message>
        <source>Name - Displayed in the Shell of Shared People</source>
        <translation>Nazwa – wyświetlana w powłoce wspólnych osób</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ContourTabWidget</name>
    <message>
        <source>To start defining contours please select tooth on a contour tab.</source>
        <translation>Aby rozpocząć określanie konturów, wybierz ząb na zakładce konturów.</translation>
    </message>
    <message>
        <source>To change tooth axis please select tooth on a contour tab.
Then clip teeth.</source>
        <translation>Aby zmienić oś zęba, wybierz ząb na zakładce konturów.
Następnie wytnij zęby.</translation>
    </message>
    <message>
        <source>To change tooth axis please select tooth on a contour tab.
Then add the cones.</source>
        <translation>Aby zmienić oś zęba, wybierz ząb na zakładce konturów.
Następnie dodaj stożki.</translation>
    </message>
    <message>
        <source>Attachment import</source>
        <translation>Import zamka</translation>
    </message>
    <message>
        <source>Select parent tooth</source>
        <translation>Wybierz ząb nadrzędny</translation>
    </message>
    <message>
        <source>Aligners</source>
        <translation>Nakładki</translation>
    </message>
    <message>
        <source>Open model file</source>
        <translation>Otwórz plik modelu</translation>
    </message>
    <message>
        <source>Model files (*.stl)</source>
        <translation>Pliki modeli (*.stl)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>No objects found</source>
        <translation>Nie znaleziono obiektów</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>All contours are accepted!</source>
        <translation>Wszystkie kontury zaakceptowane!</translation>
    </message>
    <message>
        <source>Contour already created</source>
        <translation>Kontur już utworzony</translation>
    </message>
    <message>
        <source>Pick at least 4 points</source>
        <translation>Wskaż co najmniej 4 punkty</translation>
    </message>
    <message>
        <source>All contours are ready!</source>
        <translation>Wszystkie kontury gotowe!</translation>
    </message>
    <message>
        <source>Create at least 1 contour</source>
        <translation>Utwórz co najmniej 1 kontur</translation>
    </message>
    <message>
        <source>Defining other contours will not be possible when you accept existing contours!</source>
        <translation>Po zaakceptowaniu istniejących konturów określanie kolejnych nie będzie możliwe!</translation>
    </message>
    <message>
        <source>Finding contours is not possible for this model.
Try using the manual mode.
</source>
        <translation>Wyszukiwanie konturów nie jest możliwe dla tego modelu.
Spróbuj trybu ręcznego.
</translation>
    </message>
    <message>
        <source>Finding contours is ready!</source>
        <translation>Wyszukiwanie konturów zakończone!</translation>
    </message>
    <message>
        <source>Teeth segmentation is ready!</source>
        <translation>Segmentacja zębów gotowa!</translation>
    </message>
    <message>
        <source>Arch 3D</source>
        <translation>Łuk 3D</translation>
    </message>
    <message>
        <source>Check collisions after move</source>
        <translation>Sprawdzaj kolizje po ruchu</translation>
    </message>
    <message>
        <source>Recalculate collisions</source>
        <translation>Przelicz kolizje</translation>
    </message>
    <message>
        <source>Move points on plane</source>
        <translation>Przesuwaj punkty po płaszczyźnie</translation>
    </message>
    <message>
        <source>Biomehanic</source>
        <translation>Biomechanika</translation>
    </message>
    <message>
        <source>Align view to plane</source>
        <translation>Wyrównaj widok do płaszczyzny</translation>
    </message>
    <message>
        <source>Soft tissue</source>
        <translation>Tkanki miękkie</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Korekta</translation>
    </message>
    <message>
        <source>[FRONT] Front-back range</source>
        <translation>[PRZÓD] Zakres przód–tył</translation>
    </message>
    <message>
        <source>[SIDE] Mesial-distal range</source>
        <translation>[BOK] Zakres mezjalno-dystalny</translation>
    </message>
    <message>
        <source>[DEPTH] range</source>
        <translation>[GŁĘBOKOŚĆ] Zakres</translation>
    </message>
    <message>
        <source>Selected : </source>
        <translation>Wybrano : </translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Pośredni</translation>
    </message>
    <message>
        <source>Change layout name</source>
        <translation>Zmień nazwę układu</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nowa nazwa:</translation>
    </message>
    <message>
        <source>Copy layout</source>
        <translation>Kopiuj układ</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Ustawienie</translation>
    </message>
    <message>
        <source>Teeth Segmentation</source>
        <translation>Segmentacja zębów</translation>
    </message>
    <message>
        <source>Selected : NONE</source>
        <translation>Wybrano : BRAK</translation>
    </message>
    <message>
        <source>Step 0: Choose segmentation method</source>
        <translation>Krok 0: Wybierz metodę segmentacji</translation>
    </message>
    <message>
        <source>Step 1: Select points on upper teeth</source>
        <translation>Krok 1: Wskaż punkty na zębach górnych</translation>
    </message>
    <message>
        <source>Step 2: Select points on lower teeth</source>
        <translation>Krok 2: Wskaż punkty na zębach dolnych</translation>
    </message>
    <message>
        <source>Step 3: Check contours on upper teeth</source>
        <translation>Krok 3: Sprawdź kontury zębów górnych</translation>
    </message>
    <message>
        <source>Step 4: Check contours on lower teeth</source>
        <translation>Krok 4: Sprawdź kontury zębów dolnych</translation>
    </message>
    <message>
        <source>Step 5: Check cones on upper teeth</source>
        <translation>Krok 5: Sprawdź stożki zębów górnych</translation>
    </message>
    <message>
        <source>Step 6: Check cones on lower teeth</source>
        <translation>Krok 6: Sprawdź stożki zębów dolnych</translation>
    </message>
    <message>
        <source>Step 7: Finalize</source>
        <translation>Krok 7: Zakończ</translation>
    </message>
    <message>
        <source> - Select points on upper teeth</source>
        <translation> - Wskaż punkty na zębach górnych</translation>
    </message>
    <message>
        <source> - Select points on lower teeth</source>
        <translation> - Wskaż punkty na zębach dolnych</translation>
    </message>
    <message>
        <source> - Check contours on upper teeth</source>
        <translation> - Sprawdź kontury zębów górnych</translation>
    </message>
    <message>
        <source> - Check contours on lower teeth</source>
        <translation> - Sprawdź kontury zębów dolnych</translation>
    </message>
    <message>
        <source> - Check cones on upper teeth</source>
        <translation> - Sprawdź stożki zębów górnych</translation>
    </message>
    <message>
        <source> - Check cones on lower teeth</source>
        <translation> - Sprawdź stożki zębów dolnych</translation>
    </message>
    <message>
        <source> - Finalize</source>
        <translation> - Zakończ</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Smile simulation</source>
        <translation>Symulacja uśmiechu</translation>
    </message>
    <message>
        <source>Picture rotation</source>
        <translation>Obrót zdjęcia</translation>
    </message>
    <message>
        <source>Picture transparency</source>
        <translation>Przezroczystość zdjęcia</translation>
    </message>
    <message>
        <source>Tilt</source>
        <translation>Pochylenie</translation>
    </message>
    <message>
        <source>Defining teeth contours</source>
        <translation>Określanie konturów zębów</translation>
    </message>
    <message>
        <source>Clip teeth</source>
        <translation>Wytnij zęby</translation>
    </message>
    <message>
        <source>Add cones</source>
        <translation>Dodaj stożki</translation>
    </message>
    <message>
        <source>Teeth segmentation</source>
        <translation>Segmentacja zębów</translation>
    </message>
    <message>
        <source>Change teeth contours</source>
        <translation>Zmień kontury zębów</translation>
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
        <translation>Punkty sąsiednie do przesunięcia</translation>
    </message>
    <message>
        <source>Cone size</source>
        <translation>Rozmiar stożka</translation>
    </message>
    <message>
        <source>Cone rotation</source>
        <translation>Obrót stożka</translation>
    </message>
    <message>
        <source>Select tooth:</source>
        <translation>Wybierz ząb:</translation>
    </message>
    <message>
        <source>current tooth </source>
        <translation>bieżący ząb </translation>
    </message>
    <message>
        <source>Create contour</source>
        <translation>Utwórz kontur</translation>
    </message>
    <message>
        <source>Remove contour</source>
        <translation>Usuń kontur</translation>
    </message>
    <message>
        <source>Accept all contours</source>
        <translation>Akceptuj wszystkie kontury</translation>
    </message>
    <message>
        <source>Aligner</source>
        <translation>Nakładka</translation>
    </message>
    <message>
        <source>Layout 1</source>
        <translation>Układ 1</translation>
    </message>
    <message>
        <source>Layout 2</source>
        <translation>Układ 2</translation>
    </message>
    <message>
        <source>Create layout from brackets on wire</source>
        <translation>Utwórz układ z zamków na łuku</translation>
    </message>
    <message>
        <source>Add intermediate position</source>
        <translation>Dodaj pozycję pośrednią</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Ząb</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Zęby</translation>
    </message>
    <message>
        <source>Min deviation</source>
        <translation>Min. odchylenie</translation>
    </message>
    <message>
        <source>Max deviation</source>
        <translation>Maks. odchylenie</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Obrót</translation>
    </message>
    <message>
        <source>Calculate teeth distances</source>
        <translation>Oblicz odległości zębów</translation>
    </message>
    <message>
        <source>Max move per step</source>
        <translation>Maks. ruch na etap</translation>
    </message>
    <message>
        <source>Max rotation per step</source>
        <translation>Maks. obrót na etap</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Obie</translation>
    </message>
    <message>
        <source>Only upper jaw</source>
        <translation>Tylko szczęka</translation>
    </message>
    <message>
        <source>Only lower jaw</source>
        <translation>Tylko żuchwa</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Utwórz</translation>
    </message>
    <message>
        <source>Upload setup</source>
        <translation>Wyślij ustawienie</translation>
    </message>
    <message>
        <source>Upload model to server</source>
        <translation>Wyślij model na serwer</translation>
    </message>
    <message>
        <source>Create layout from 3D arch</source>
        <translation>Utwórz układ z łuku 3D</translation>
    </message>
    <message>
        <source>Create layout from arch</source>
        <translation>Utwórz układ z łuku</translation>
    </message>
    <message>
        <source>Calculate tooth position from</source>
        <translation>Oblicz położenie zęba z</translation>
    </message>
    <message>
        <source>measurements</source>
        <translation>pomiarów</translation>
    </message>
    <message>
        <source>long axis</source>
        <translation>osi długiej</translation>
    </message>
    <message>
        <source>Add attachment</source>
        <translation>Dodaj zamek</translation>
    </message>
    <message>
        <source>Screw movement</source>
        <translation>Ruch śrubowy</translation>
    </message>
    <message>
        <source>Show plane of rotatnion</source>
        <translation>Pokaż płaszczyznę obrotu</translation>
    </message>
    <message>
        <source>Show 3D arch</source>
        <translation>Pokaż łuk 3D</translation>
    </message>
    <message>
        <source>Show 3D arch in global scope</source>
        <translation>Pokaż łuk 3D w zakresie globalnym</translation>
    </message>
    <message>
        <source>Simulate soft tissue movement</source>
        <translation>Symuluj ruch tkanek miękkich</translation>
    </message>
    <message>
        <source>Show stripping for all teeth</source>
        <translation>Pokaż stripping dla wszystkich zębów</translation>
    </message>
    <message>
        <source>Superimpose model</source>
        <translation>Nałóż model</translation>
    </message>
    <message>
        <source>Initial position</source>
        <translation>Pozycja początkowa</translation>
    </message>
    <message>
        <source>Final position</source>
        <translation>Pozycja końcowa</translation>
    </message>
    <message>
        <source>Edit picture</source>
        <translation>Edytuj zdjęcie</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Przesuń w górę</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Przesuń w dół</translation>
    </message>
    <message>
        <source>Move left</source>
        <translation>Przesuń w lewo</translation>
    </message>
    <message>
        <source>Move right</source>
        <translation>Przesuń w prawo</translation>
    </message>
    <message>
        <source>Move forward</source>
        <translation>Przesuń do przodu</translation>
    </message>
    <message>
        <source>Move backward</source>
        <translation>Przesuń do tyłu</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Powiększ</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Pomniejsz</translation>
    </message>
    <message>
        <source>Tilt picture</source>
        <translation>Pochyl zdjęcie</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Ząb %1</translation>
    </message>
    <message>
        <source>Hide gingivae</source>
        <translation>Ukryj dziąsła</translation>
    </message>
    <message>
        <source>Show brackets</source>
        <translation>Pokaż zamki</translation>
    </message>
    <message>
        <source>Show arches</source>
        <translation>Pokaż łuki</translation>
    </message>
    <message>
        <source>Show brackets on wires</source>
        <translation>Pokaż zamki na łukach</translation>
    </message>
    <message>
        <source>Show only selected tooth</source>
        <translation>Pokaż tylko wybrany ząb</translation>
    </message>
    <message>
        <source>Show occlusal plane</source>
        <translation>Pokaż płaszczyznę zgryzu</translation>
    </message>
    <message>
        <source>Show tooth contours</source>
        <translation>Pokaż kontury zębów</translation>
    </message>
    <message>
        <source>Automatically update occlusion</source>
        <translation>Automatycznie aktualizuj zgryz</translation>
    </message>
    <message>
        <source>Set center of resistance</source>
        <translation>Ustaw środek oporu</translation>
    </message>
    <message>
        <source>Move COR vector</source>
        <translation>Przesuń wektor środka oporu</translation>
    </message>
    <message>
        <source>Detect collisions</source>
        <translation>Wykryj kolizje</translation>
    </message>
    <message>
        <source>Cut teeth</source>
        <translation>Wytnij zęby</translation>
    </message>
    <message>
        <source>Disable attachments</source>
        <translation>Wyłącz zamki</translation>
    </message>
    <message>
        <source>Disable points of pressure</source>
        <translation>Wyłącz punkty nacisku</translation>
    </message>
    <message>
        <source>Disable other elements</source>
        <translation>Wyłącz inne elementy</translation>
    </message>
    <message>
        <source>Restrict movement to bone</source>
        <translation>Ogranicz ruch do kości</translation>
    </message>
    <message>
        <source>Rename layout</source>
        <translation>Zmień nazwę układu</translation>
    </message>
    <message>
        <source>Remove layout</source>
        <translation>Usuń układ</translation>
    </message>
    <message>
        <source>Upper jaw</source>
        <translation>Szczęka</translation>
    </message>
    <message>
        <source>step</source>
        <translation>etap</translation>
    </message>
    <message>
        <source>Lower jaw</source>
        <translation>Żuchwa</translation>
    </message>
    <message>
        <source>Setup superimposition</source>
        <translation>Nałożenie ustawienia</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibracja</translation>
    </message>
    <message>
        <source>Please calibrate picture first.</source>
        <translation>Najpierw skalibruj zdjęcie.</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instrukcje</translation>
    </message>
    <message>
        <source>Right click to place point. Left mouse click over point and drag to move it.</source>
        <translation>Kliknij prawym przyciskiem, aby umieścić punkt. Kliknij punkt lewym przyciskiem i przeciągnij, aby go przesunąć.</translation>
    </message>
    <message>
        <source>Zoom in and out using mouse wheel</source>
        <translation>Powiększaj i pomniejszaj kółkiem myszy</translation>
    </message>
    <message>
        <source>Reset points</source>
        <translation>Resetuj punkty</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Only upper jaw : </source>
        <translation>Tylko szczęka : </translation>
    </message>
    <message>
        <source> steps</source>
        <translation> etapów</translation>
    </message>
    <message>
        <source>Only lower jaw : </source>
        <translation>Tylko żuchwa : </translation>
    </message>
    <message>
        <source>Both : </source>
        <translation>Obie : </translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>No contours</source>
        <translation>Brak konturów</translation>
    </message>
    <message>
        <source>Please define at least one contour</source>
        <translation>Określ co najmniej jeden kontur</translation>
    </message>
    <message>
        <source>Contour creation failed</source>
        <translation>Tworzenie konturu nie powiodło się</translation>
    </message>
    <message>
        <source>Calculating setup distances</source>
        <translation>Obliczanie odległości ustawienia</translation>
    </message>
    <message>
        <source>Teeth segmentation failed!</source>
        <translation>Segmentacja zębów nie powiodła się!</translation>
    </message>
    <message>
        <source>Second maxilla</source>
        <translation>Druga szczęka</translation>
    </message>
    <message>
        <source>Second mandible</source>
        <translation>Druga żuchwa</translation>
    </message>
    <message>
        <source>No layout was made: the 3D arch has a place for none of the teeth. It is drawn through the teeth&apos;s measured widths and needs at least three measured teeth on each side of the midline.</source>
        <translation>Nie utworzono układu: łuk 3D nie ma miejsca dla żadnego z zębów. Łuk jest wyznaczany przez zmierzone szerokości zębów i wymaga co najmniej trzech zmierzonych zębów po każdej stronie linii pośrodkowej.</translation>
    </message>
    <message>
        <source>Cancel segmentation</source>
        <translation>Anuluj segmentację</translation>
    </message>
    <message>
        <source>Cancel the segmentation? The contours of all teeth will be discarded.</source>
        <translation>Anulować segmentację? Kontury wszystkich zębów zostaną usunięte.</translation>
    </message>
    <message>
        <source>These teeth have no measured brackets; their aligner positions are measured on their own surface:
%1</source>
        <translation>Te zęby nie mają zmierzonych zamków; ich położenie na nakładkach jest mierzone na ich własnej powierzchni:
%1</translation>
    </message>
    <message>
        <source>No contour could be traced from the points of: %1
Pick at least 4 points round the foot of each of these teeth (the upper ones in the previous step), or remove its contour.</source>
        <translation>Nie udało się wyznaczyć konturu z punktów zębów: %1
Wskaż co najmniej 4 punkty wokół szyjki każdego z tych zębów (górnych w poprzednim kroku) albo usuń jego kontur.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::CracowTabWidget</name>
    <message>
        <source>Upper palate</source>
        <translation>Podniebienie górne</translation>
    </message>
    <message>
        <source>Upper 3-3</source>
        <translation>Górne 3-3</translation>
    </message>
    <message>
        <source>Upper 6-6</source>
        <translation>Górne 6-6</translation>
    </message>
    <message>
        <source>Lower palate</source>
        <translation>Podniebienie dolne</translation>
    </message>
    <message>
        <source>Lower 3-3</source>
        <translation>Dolne 3-3</translation>
    </message>
    <message>
        <source>Lower 6-6</source>
        <translation>Dolne 6-6</translation>
    </message>
    <message>
        <source>Upper reference</source>
        <translation>Odniesienie górne</translation>
    </message>
    <message>
        <source>Lower reference</source>
        <translation>Odniesienie dolne</translation>
    </message>
    <message>
        <source>Arch length upper</source>
        <translation>Długość łuku górnego</translation>
    </message>
    <message>
        <source>Arch length lower</source>
        <translation>Długość łuku dolnego</translation>
    </message>
    <message>
        <source>Width upper 6+6</source>
        <translation>Szerokość górna 6+6</translation>
    </message>
    <message>
        <source>Width upper 3+3</source>
        <translation>Szerokość górna 3+3</translation>
    </message>
    <message>
        <source>Upper length</source>
        <translation>Długość górna</translation>
    </message>
    <message>
        <source>Width lower 6+6</source>
        <translation>Szerokość dolna 6+6</translation>
    </message>
    <message>
        <source>Width lower 3+3</source>
        <translation>Szerokość dolna 3+3</translation>
    </message>
    <message>
        <source>Lower length</source>
        <translation>Długość dolna</translation>
    </message>
    <message>
        <source>S1:BEFORE</source>
        <translation>S1:PRZED</translation>
    </message>
    <message>
        <source>S2:AFTER</source>
        <translation>S2:PO</translation>
    </message>
    <message>
        <source>DIFF</source>
        <translation>RÓŻN.</translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation>Statystyka</translation>
    </message>
    <message>
        <source>Phantom teeth</source>
        <translation>Zęby fantomowe</translation>
    </message>
    <message>
        <source>Set as value before setup</source>
        <translation>Ustaw jako wartość przed ustawieniem</translation>
    </message>
    <message>
        <source>Add phantom tooth</source>
        <translation>Dodaj ząb fantomowy</translation>
    </message>
    <message>
        <source>Choose phantom tooth</source>
        <translation>Wybierz ząb fantomowy</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Ząb %1</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::CustomViewPaneMenu</name>
    <message>
        <source>Top</source>
        <translation>Góra</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Dół</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>W lewo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>W prawo</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Przód</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Set picture</source>
        <translation>Ustaw zdjęcie</translation>
    </message>
    <message>
        <source>Set note</source>
        <translation>Ustaw notatkę</translation>
    </message>
    <message>
        <source>Set newest note</source>
        <translation>Ustaw najnowszą notatkę</translation>
    </message>
    <message>
        <source>Set oldest note</source>
        <translation>Ustaw najstarszą notatkę</translation>
    </message>
    <message>
        <source>Set model</source>
        <translation>Ustaw model</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>Wybierz obraz</translation>
    </message>
    <message>
        <source>Pick note</source>
        <translation>Wybierz notatkę</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::CutPreviewWindow</name>
    <message>
        <source>Cut preview</source>
        <translation>Podgląd cięcia</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::CutTeethFloatingWindow</name>
    <message>
        <source>Cut teeth</source>
        <translation>Wytnij zęby</translation>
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
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::DBPatientStatusWidget</name>
    <message>
        <source>Patient status</source>
        <translation>Status pacjenta</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::DICOMWidget</name>
    <message>
        <source>Create panoramic view</source>
        <translation>Utwórz widok panoramiczny</translation>
    </message>
    <message>
        <source>Remove point</source>
        <translation>Usuń punkt</translation>
    </message>
    <message>
        <source>Add point before</source>
        <translation>Dodaj punkt przed</translation>
    </message>
    <message>
        <source>Add point after</source>
        <translation>Dodaj punkt po</translation>
    </message>
    <message>
        <source>Remove all points</source>
        <translation>Usuń wszystkie punkty</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wył.</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Szczęka</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Żuchwa</translation>
    </message>
    <message>
        <source>Set panoramic curve</source>
        <translation>Ustaw krzywą panoramiczną</translation>
    </message>
    <message>
        <source>[mm]</source>
        <translation>[mm]</translation>
    </message>
    <message>
        <source>Th:</source>
        <translation>Gr.:</translation>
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
        <translation>Wartość</translation>
    </message>
    <message>
        <source>Hu</source>
        <translation>HU</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>Wyostrz</translation>
    </message>
    <message>
        <source>Panoramic curve</source>
        <translation>Krzywa panoramiczna</translation>
    </message>
    <message>
        <source>F</source>
        <translation>S</translation>
    </message>
    <message>
        <source>H</source>
        <translation>G</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>R</source>
        <translation>P</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>P</source>
        <translation>T</translation>
    </message>
    <message>
        <source>Add implant</source>
        <translation>Dodaj implant</translation>
    </message>
    <message>
        <source>Add mandible implant</source>
        <translation>Dodaj implant żuchwy</translation>
    </message>
    <message>
        <source>Add maxilla implant</source>
        <translation>Dodaj implant szczęki</translation>
    </message>
    <message>
        <source>Finish nerve points</source>
        <translation>Zakończ punkty nerwu</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::DiagnosticWizard</name>
    <message>
        <source>Crossbite</source>
        <translation>Zgryz krzyżowy</translation>
    </message>
    <message>
        <source>Overhang</source>
        <translation>Nagryz</translation>
    </message>
    <message>
        <source>Asymetry</source>
        <translation>Asymetria</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Nagryz pionowy</translation>
    </message>
    <message>
        <source>Openbite</source>
        <translation>Zgryz otwarty</translation>
    </message>
    <message>
        <source>Crossbite front/back</source>
        <translation>Zgryz krzyżowy przedni/tylny</translation>
    </message>
    <message>
        <source>Openbite front</source>
        <translation>Zgryz otwarty przedni</translation>
    </message>
    <message>
        <source>Present milk teeth</source>
        <translation>Obecne zęby mleczne</translation>
    </message>
    <message>
        <source>Ectopic eruption</source>
        <translation>Wyrzynanie ektopowe</translation>
    </message>
    <message>
        <source>Additional teeth</source>
        <translation>Zęby nadliczbowe</translation>
    </message>
    <message>
        <source>Delayed teeth eruption</source>
        <translation>Opóźnione wyrzynanie zębów</translation>
    </message>
    <message>
        <source>Ankylosis milk molars</source>
        <translation>Ankyloza trzonowców mlecznych</translation>
    </message>
    <message>
        <source>Diastema</source>
        <translation>Diastema</translation>
    </message>
    <message>
        <source>Transposition</source>
        <translation>Transpozycja</translation>
    </message>
    <message>
        <source>Primary eruption disorder</source>
        <translation>Pierwotne zaburzenie wyrzynania</translation>
    </message>
    <message>
        <source>Traumatic teeth displacement</source>
        <translation>Urazowe przemieszczenie zębów</translation>
    </message>
    <message>
        <source>Diagnosis made by:</source>
        <translation>Diagnozę postawił:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>Diagnostyka</translation>
    </message>
    <message>
        <source>If patient end growth</source>
        <translation>Jeśli pacjent zakończył wzrost</translation>
    </message>
    <message>
        <source>Front-back</source>
        <translation>Przód–tył</translation>
    </message>
    <message>
        <source>Class I</source>
        <translation>Klasa I</translation>
    </message>
    <message>
        <source>Class II, gr. 1</source>
        <translation>Klasa II, gr. 1</translation>
    </message>
    <message>
        <source>Class II, gr. 2</source>
        <translation>Klasa II, gr. 2</translation>
    </message>
    <message>
        <source>Class III</source>
        <translation>Klasa III</translation>
    </message>
    <message>
        <source>skeletal</source>
        <translation>szkieletowa</translation>
    </message>
    <message>
        <source>dental</source>
        <translation>zębowa</translation>
    </message>
    <message>
        <source>Tranverse</source>
        <translation>Poprzecznie</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Pionowo</translation>
    </message>
    <message>
        <source>skeletal asymetry</source>
        <translation>asymetria szkieletowa</translation>
    </message>
    <message>
        <source>dental asymetry</source>
        <translation>asymetria zębowa</translation>
    </message>
    <message>
        <source>Lack of permanent teeth</source>
        <translation>Brak zębów stałych</translation>
    </message>
    <message>
        <source>Different</source>
        <translation>Inne</translation>
    </message>
    <message>
        <source>Crowding</source>
        <translation>Stłoczenie</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>TAK</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NIE</translation>
    </message>
    <message>
        <source>Only brackets</source>
        <translation>Tylko zamki</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>Dodatkowe</translation>
    </message>
    <message>
        <source>Board Bollard</source>
        <translation>Board Bollard</translation>
    </message>
    <message>
        <source>Obserwation</source>
        <translation>Obserwacja</translation>
    </message>
    <message>
        <source>Camouflage</source>
        <translation>Kamuflaż</translation>
    </message>
    <message>
        <source>Surgery</source>
        <translation>Chirurgia</translation>
    </message>
    <message>
        <source>Bite problems</source>
        <translation>Problemy zgryzowe</translation>
    </message>
    <message>
        <source>Patient</source>
        <translation>Pacjent</translation>
    </message>
    <message>
        <source>mature</source>
        <translation>dorosły</translation>
    </message>
    <message>
        <source>kid</source>
        <translation>dziecko</translation>
    </message>
    <message>
        <source>Defect</source>
        <translation>Wada</translation>
    </message>
    <message>
        <source>skeletal defect</source>
        <translation>wada szkieletowa</translation>
    </message>
    <message>
        <source>dental defect</source>
        <translation>wada zębowa</translation>
    </message>
    <message>
        <source>Additional disease</source>
        <translation>Choroba dodatkowa</translation>
    </message>
    <message>
        <source>Orthodontic treatment</source>
        <translation>Leczenie ortodontyczne</translation>
    </message>
    <message>
        <source>Additional devices</source>
        <translation>Aparaty dodatkowe</translation>
    </message>
    <message>
        <source>Treatment orto/perio/protet/implant</source>
        <translation>Leczenie orto/perio/protetyka/implanty</translation>
    </message>
    <message>
        <source>Necessary surgical treatment</source>
        <translation>Konieczne leczenie chirurgiczne</translation>
    </message>
    <message>
        <source>Orthodontic treatment (camouflage)</source>
        <translation>Leczenie ortodontyczne (kamuflaż)</translation>
    </message>
    <message>
        <source>Patient end growth</source>
        <translation>Pacjent zakończył wzrost</translation>
    </message>
    <message>
        <source>Add diseases (ex. perio, ssz, no many teeth, different) that require specialized treatment</source>
        <translation>Dodaj choroby (np. perio, SSŻ, brak wielu zębów, inne), które wymagają leczenia specjalistycznego</translation>
    </message>
    <message>
        <source>Add devices</source>
        <translation>Dodaj aparaty</translation>
    </message>
    <message>
        <source>Defect type</source>
        <translation>Typ wady</translation>
    </message>
    <message>
        <source>Growth affect effects of treatment</source>
        <translation>Wzrost wpływa na efekty leczenia</translation>
    </message>
    <message>
        <source>Necessary surgery</source>
        <translation>Konieczna operacja</translation>
    </message>
    <message>
        <source>Orthodontic TreatmentAddDevices (camouflage)</source>
        <translation>Leczenie ortodontyczne, aparaty dodatkowe (kamuflaż)</translation>
    </message>
    <message>
        <source>Orthopedic treatments / functional necessary</source>
        <translation>Konieczne leczenie ortopedyczne / czynnościowe</translation>
    </message>
    <message>
        <source>Growth makes it difficult to treatment</source>
        <translation>Wzrost utrudnia leczenie</translation>
    </message>
    <message>
        <source>Initial / limited treatment recommended</source>
        <translation>Zalecane leczenie wstępne / ograniczone</translation>
    </message>
    <message>
        <source>Observation then orthodontic treatment</source>
        <translation>Obserwacja, potem leczenie ortodontyczne</translation>
    </message>
    <message>
        <source>Observation then orthodontic treatment (possibly camouflage)</source>
        <translation>Obserwacja, potem leczenie ortodontyczne (ewentualnie kamuflaż)</translation>
    </message>
    <message>
        <source>Narrow jaw</source>
        <translation>Wąska szczęka</translation>
    </message>
    <message>
        <source>Defects class 3</source>
        <translation>Wady klasy 3</translation>
    </message>
    <message>
        <source>Defects class 2</source>
        <translation>Wady klasy 2</translation>
    </message>
    <message>
        <source>Overbite/short face, Openbite/long face</source>
        <translation>Zgryz głęboki/krótka twarz, zgryz otwarty/długa twarz</translation>
    </message>
    <message>
        <source>Necessary orthopedic effect</source>
        <translation>Konieczny efekt ortopedyczny</translation>
    </message>
    <message>
        <source>Patient age</source>
        <translation>Wiek pacjenta</translation>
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
        <translation>Wiek: &lt;11</translation>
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
        <translation>Wiek: 11-15</translation>
    </message>
    <message>
        <source>Hyrax</source>
        <translation>Hyrax</translation>
    </message>
    <message>
        <source>Palatal implants</source>
        <translation>Implanty podniebienne</translation>
    </message>
    <message>
        <source>Age: &gt; 15</source>
        <translation>Wiek: &gt; 15</translation>
    </message>
    <message>
        <source>SARPE</source>
        <translation>SARPE</translation>
    </message>
    <message>
        <source>Age is not essential</source>
        <translation>Wiek nie ma znaczenia</translation>
    </message>
    <message>
        <source>Patient during puberty</source>
        <translation>Pacjent w okresie dojrzewania</translation>
    </message>
    <message>
        <source>Puberty was</source>
        <translation>Dojrzewanie było</translation>
    </message>
    <message>
        <source>Camuflage posible?</source>
        <translation>Kamuflaż możliwy?</translation>
    </message>
    <message>
        <source>No orthopedic effect</source>
        <translation>Brak efektu ortopedycznego</translation>
    </message>
    <message>
        <source>Correction of anterior crossbite</source>
        <translation>Korekta zgryzu krzyżowego przedniego</translation>
    </message>
    <message>
        <source>Defect concerns:</source>
        <translation>Wada dotyczy:</translation>
    </message>
    <message>
        <source>Mx</source>
        <translation>Sz</translation>
    </message>
    <message>
        <source>Mn</source>
        <translation>Ż</translation>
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
        <translation>Wiek &lt; 10</translation>
    </message>
    <message>
        <source>Face mask</source>
        <translation>Maska twarzowa</translation>
    </message>
    <message>
        <source>Age &gt; 10</source>
        <translation>Wiek &gt; 10</translation>
    </message>
    <message>
        <source>Does anyone in the family had a similar defect?</source>
        <translation>Czy ktoś w rodzinie miał podobną wadę?</translation>
    </message>
    <message>
        <source>Had</source>
        <translation>Miał</translation>
    </message>
    <message>
        <source>Patient before or on begining puberty?</source>
        <translation>Pacjent przed lub na początku dojrzewania?</translation>
    </message>
    <message>
        <source>DIAGNOSIS</source>
        <translation>DIAGNOZA</translation>
    </message>
    <message>
        <source>TREAT</source>
        <translation>LECZYĆ</translation>
    </message>
    <message>
        <source>NO Treat</source>
        <translation>NIE leczyć</translation>
    </message>
    <message>
        <source>NO Treat device</source>
        <translation>NIE leczyć, aparat</translation>
    </message>
    <message>
        <source>NO Treat temporary</source>
        <translation>NIE leczyć, czasowo</translation>
    </message>
    <message>
        <source>DIAGNOSIS - camuflage treatment</source>
        <translation>DIAGNOZA - leczenie kamuflujące</translation>
    </message>
    <message>
        <source>DIAGNOSIS - surgery</source>
        <translation>DIAGNOZA - operacja</translation>
    </message>
    <message>
        <source>DIAGNOSIS - wait for puberty</source>
        <translation>DIAGNOZA - czekać na okres dojrzewania</translation>
    </message>
    <message>
        <source>DIAGNOSIS - Adjust the position of the incisors and wait for puberty</source>
        <translation>DIAGNOZA - skorygować ustawienie siekaczy i czekać na okres dojrzewania</translation>
    </message>
    <message>
        <source>DIAGNOSIS - cure to correct anterior crossbite</source>
        <translation>DIAGNOZA - leczenie korygujące zgryz krzyżowy przedni</translation>
    </message>
    <message>
        <source>Treat</source>
        <translation>Leczyć</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Problemy</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Wiek</translation>
    </message>
    <message>
        <source>Mature</source>
        <translation>Dorosły</translation>
    </message>
    <message>
        <source>No treat</source>
        <translation>Nie leczyć</translation>
    </message>
    <message>
        <source>Kid</source>
        <translation>Dziecko</translation>
    </message>
    <message>
        <source>End growth</source>
        <translation>Wzrost zakończony</translation>
    </message>
    <message>
        <source>Add diseases</source>
        <translation>Dodaj choroby</translation>
    </message>
    <message>
        <source>Treatment effectivnes</source>
        <translation>Skuteczność leczenia</translation>
    </message>
    <message>
        <source>Ortophedic treatment</source>
        <translation>Leczenie ortopedyczne</translation>
    </message>
    <message>
        <source>Growth problem</source>
        <translation>Problem wzrostu</translation>
    </message>
    <message>
        <source>Pre treatment</source>
        <translation>Leczenie wstępne</translation>
    </message>
    <message>
        <source>Observation treatment</source>
        <translation>Obserwacja</translation>
    </message>
    <message>
        <source>Age &lt; 11</source>
        <translation>Wiek &lt; 11</translation>
    </message>
    <message>
        <source>Age 11-15</source>
        <translation>Wiek 11-15</translation>
    </message>
    <message>
        <source>Age &gt; 15</source>
        <translation>Wiek &gt; 15</translation>
    </message>
    <message>
        <source>Class 2</source>
        <translation>Klasa 2</translation>
    </message>
    <message>
        <source>During puberty</source>
        <translation>W okresie dojrzewania</translation>
    </message>
    <message>
        <source>Was prubery</source>
        <translation>Dojrzewanie było</translation>
    </message>
    <message>
        <source>Camuflage</source>
        <translation>Kamuflaż</translation>
    </message>
    <message>
        <source>Class 3</source>
        <translation>Klasa 3</translation>
    </message>
    <message>
        <source>Mx or Mn</source>
        <translation>Sz lub Ż</translation>
    </message>
    <message>
        <source>Is defect in family</source>
        <translation>Wada w rodzinie?</translation>
    </message>
    <message>
        <source>Defect in family</source>
        <translation>Wada w rodzinie</translation>
    </message>
    <message>
        <source>No defect in family</source>
        <translation>Brak wady w rodzinie</translation>
    </message>
    <message>
        <source>Shortface / longface</source>
        <translation>Krótka twarz / długa twarz</translation>
    </message>
    <message>
        <source>Treat </source>
        <translation>Leczyć </translation>
    </message>
    <message>
        <source>Puberty</source>
        <translation>Dojrzewanie</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::DoctorInterviewWizard</name>
    <message>
        <source>1. Speech</source>
        <translation>1. Mowa</translation>
    </message>
    <message>
        <source>Speech correct</source>
        <translation>Mowa prawidłowa</translation>
    </message>
    <message>
        <source>Spech i	ncorrect</source>
        <translation>Mowa nieprawidłowa</translation>
    </message>
    <message>
        <source>2. Face proportion</source>
        <translation>2. Proporcje twarzy</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Prawidłowe</translation>
    </message>
    <message>
        <source>Incorrect</source>
        <translation>Nieprawidłowe</translation>
    </message>
    <message>
        <source>3. Gingival smile</source>
        <translation>3. Uśmiech dziąsłowy</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>TAK</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NIE</translation>
    </message>
    <message>
        <source>4. During smile are lip excessively covers the upper incisors?</source>
        <translation>4. Czy podczas uśmiechu warga nadmiernie zakrywa górne siekacze?</translation>
    </message>
    <message>
        <source>5. Black corridors</source>
        <translation>5. Czarne korytarze</translation>
    </message>
    <message>
        <source>6. Mandible motion range</source>
        <translation>6. Zakres ruchów żuchwy</translation>
    </message>
    <message>
        <source>In norm</source>
        <translation>W normie</translation>
    </message>
    <message>
        <source>Limited</source>
        <translation>Ograniczony</translation>
    </message>
    <message>
        <source>7. Proportions of teeth</source>
        <translation>7. Proporcje zębów</translation>
    </message>
    <message>
        <source>8. Gingiva construction</source>
        <translation>8. Budowa dziąseł</translation>
    </message>
    <message>
        <source>Gingiva correct</source>
        <translation>Dziąsła prawidłowe</translation>
    </message>
    <message>
        <source>Gingiva incorrect</source>
        <translation>Dziąsła nieprawidłowe</translation>
    </message>
    <message>
        <source>9. Oral hygiene</source>
        <translation>9. Higiena jamy ustnej</translation>
    </message>
    <message>
        <source>1 - bad</source>
        <translation>1 - zła</translation>
    </message>
    <message>
        <source>5 - good</source>
        <translation>5 - dobra</translation>
    </message>
    <message>
        <source>10. Is required professional hygienisation?</source>
        <translation>10. Czy wymagana jest profesjonalna higienizacja?</translation>
    </message>
    <message>
        <source>11. Necessary medical treatment</source>
        <translation>11. Niezbędne leczenie</translation>
    </message>
    <message>
        <source>Gingivitis</source>
        <translation>Zapalenie dziąseł</translation>
    </message>
    <message>
        <source>Periodontitis</source>
        <translation>Zapalenie przyzębia</translation>
    </message>
    <message>
        <source>13. Other notes?</source>
        <translation>13. Inne uwagi?</translation>
    </message>
    <message>
        <source>Clinical study</source>
        <translation>Badanie kliniczne</translation>
    </message>
    <message>
        <source>4. During smile</source>
        <translation>4. Podczas uśmiechu</translation>
    </message>
    <message>
        <source>10. Professional hygienisation</source>
        <translation>10. Profesjonalna higienizacja</translation>
    </message>
    <message>
        <source>12. Inflammations</source>
        <translation>12. Stany zapalne</translation>
    </message>
    <message>
        <source>13. Other notes</source>
        <translation>13. Inne uwagi</translation>
    </message>
    <message>
        <source>14. RTG</source>
        <translation>14. RTG</translation>
    </message>
    <message>
        <source>12. Inflammation</source>
        <translation>12. Stan zapalny</translation>
    </message>
    <message>
        <source>Pantomogram</source>
        <translation>Pantomogram</translation>
    </message>
    <message>
        <source>Cephalogram</source>
        <translation>Cefalogram</translation>
    </message>
    <message>
        <source>Teeth RTG</source>
        <translation>RTG zębów</translation>
    </message>
    <message>
        <source>Temporomandibular joints</source>
        <translation>Stawy skroniowo-żuchwowe</translation>
    </message>
    <message>
        <source>In close</source>
        <translation>W zwarciu</translation>
    </message>
    <message>
        <source>In open</source>
        <translation>W rozwarciu</translation>
    </message>
    <message>
        <source>Volumetric tomography</source>
        <translation>Tomografia wolumetryczna</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Szczęka</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Żuchwa</translation>
    </message>
    <message>
        <source>Different</source>
        <translation>Inne</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::DrillGuideDialog</name>
    <message>
        <source>Drill Guide</source>
        <translation>Szablon wiertniczy</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>I have created panoramic curve</source>
        <translation>Utworzyłem krzywą panoramiczną</translation>
    </message>
    <message>
        <source>Patient name</source>
        <translation>Imię i nazwisko pacjenta</translation>
    </message>
    <message>
        <source>Patient info</source>
        <translation>Informacje o pacjencie</translation>
    </message>
    <message>
        <source>Maxilla implants</source>
        <translation>Implanty szczęki</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::DrillGuideTabWidget</name>
    <message>
        <source>Pick drill guide region points</source>
        <translation>Wskaż punkty obszaru szablonu wiertniczego</translation>
    </message>
    <message>
        <source>Create drill guide</source>
        <translation>Utwórz szablon wiertniczy</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Wysokość</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Przesunięcie</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Grubość</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Inverse direction</source>
        <translation>Odwróć kierunek</translation>
    </message>
    <message>
        <source>Add sleeves</source>
        <translation>Dodaj tuleje</translation>
    </message>
    <message>
        <source>Fill the entire drill guide region</source>
        <translation>Wypełnij cały obszar szablonu wiertniczego</translation>
    </message>
    <message>
        <source>Tool diameter</source>
        <translation>Średnica narzędzia</translation>
    </message>
    <message>
        <source>Height to stopper</source>
        <translation>Wysokość do ogranicznika</translation>
    </message>
    <message>
        <source>Show implants</source>
        <translation>Pokaż implanty</translation>
    </message>
    <message>
        <source>Show abutments</source>
        <translation>Pokaż łączniki</translation>
    </message>
    <message>
        <source>Show inserts</source>
        <translation>Pokaż wkładki</translation>
    </message>
    <message>
        <source>Show sleeves</source>
        <translation>Pokaż tuleje</translation>
    </message>
    <message>
        <source>We have noticed that:</source>
        <translation>Zauważyliśmy, że:</translation>
    </message>
    <message>
        <source>Nerves are not created</source>
        <translation>Nerwy nie są utworzone</translation>
    </message>
    <message>
        <source>Nerves are hidden</source>
        <translation>Nerwy są ukryte</translation>
    </message>
    <message>
        <source>Implants are hidden</source>
        <translation>Implanty są ukryte</translation>
    </message>
    <message>
        <source>Do you still want to create drill guide ?</source>
        <translation>Czy nadal chcesz utworzyć szablon wiertniczy?</translation>
    </message>
    <message>
        <source>Checking safety zones</source>
        <translation>Sprawdzanie stref bezpieczeństwa</translation>
    </message>
    <message>
        <source>Please check distance between</source>
        <translation>Sprawdź odległość między</translation>
    </message>
    <message>
        <source>and</source>
        <translation>i</translation>
    </message>
    <message>
        <source>There was a problem during creation of some parts of drill guide</source>
        <translation>Wystąpił problem podczas tworzenia niektórych części szablonu wiertniczego</translation>
    </message>
    <message>
        <source>Error during creation of drill guide</source>
        <translation>Błąd podczas tworzenia szablonu wiertniczego</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::DynamicInterviewWidget</name>
    <message>
        <source>Interview - READONLY</source>
        <translation>Wywiad – TYLKO DO ODCZYTU</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>Wywiad</translation>
    </message>
    <message>
        <source>Interview date:</source>
        <translation>Data wywiadu:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ExportCephalometryDialog</name>
    <message>
        <source>Export cephalometry</source>
        <translation>Eksportuj cefalometrię</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::FTPManagementDialog</name>
    <message>
        <source>FTP Management</source>
        <translation>Zarządzanie FTP</translation>
    </message>
    <message>
        <source>FTP Tools</source>
        <translation>Narzędzia FTP</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>ID klienta</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Kod kreskowy</translation>
    </message>
    <message>
        <source>Refresh main directory</source>
        <translation>Odśwież katalog główny</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Zmieniony</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>BLOCKED for client</source>
        <translation>ZABLOKOWANY dla klienta</translation>
    </message>
    <message>
        <source>Sent to client for checking</source>
        <translation>Wysłany do klienta do sprawdzenia</translation>
    </message>
    <message>
        <source>Sent by client</source>
        <translation>Wysłany przez klienta</translation>
    </message>
    <message>
        <source>Accepted by client</source>
        <translation>Zaakceptowany przez klienta</translation>
    </message>
    <message>
        <source>Downloading model</source>
        <translation>Pobieranie modelu</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Create directory</source>
        <translation>Utwórz katalog</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>Block model file</source>
        <translation>Zablokuj plik modelu</translation>
    </message>
    <message>
        <source>Block and download model file</source>
        <translation>Zablokuj i pobierz plik modelu</translation>
    </message>
    <message>
        <source>Unblock selected model file</source>
        <translation>Odblokuj wybrany plik modelu</translation>
    </message>
    <message>
        <source>Delete this file</source>
        <translation>Usuń ten plik</translation>
    </message>
    <message>
        <source>Directory creation</source>
        <translation>Tworzenie katalogu</translation>
    </message>
    <message>
        <source>Directory name: </source>
        <translation>Nazwa katalogu: </translation>
    </message>
    <message>
        <source>Save file as</source>
        <translation>Zapisz plik jako</translation>
    </message>
    <message>
        <source>Delete file</source>
        <translation>Usuń plik</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot; from the server?</source>
        <translation>Usunąć „%1” z serwera?</translation>
    </message>
    <message>
        <source>Open model</source>
        <translation>Otwórz model</translation>
    </message>
    <message>
        <source>Do you want to open downloaded model?</source>
        <translation>Czy chcesz otworzyć pobrany model?</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::FilterTabWidget</name>
    <message>
        <source>Minimum value</source>
        <translation>Wartość minimalna</translation>
    </message>
    <message>
        <source>Maximum value</source>
        <translation>Wartość maksymalna</translation>
    </message>
    <message>
        <source>Predefined</source>
        <translation>Predefiniowane</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Jasność</translation>
    </message>
    <message>
        <source>Threshold values</source>
        <translation>Wartości progowe</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Korekty</translation>
    </message>
    <message>
        <source>Create 3D object</source>
        <translation>Utwórz obiekt 3D</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niska</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normalna</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Wysoka</translation>
    </message>
    <message>
        <source>Very high</source>
        <translation>Bardzo wysoka</translation>
    </message>
    <message>
        <source>Very high (3D printer only)</source>
        <translation>Bardzo wysoka (tylko drukarka 3D)</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Utwórz</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Własna</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Wszystkie</translation>
    </message>
    <message>
        <source>Soft tissue</source>
        <translation>Tkanki miękkie</translation>
    </message>
    <message>
        <source>Bones</source>
        <translation>Kości</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Zęby</translation>
    </message>
    <message>
        <source>Create mask</source>
        <translation>Utwórz maskę</translation>
    </message>
    <message>
        <source>Create empty mask</source>
        <translation>Utwórz pustą maskę</translation>
    </message>
    <message>
        <source>Add mask point</source>
        <translation>Dodaj punkt maski</translation>
    </message>
    <message>
        <source>Remove mask point</source>
        <translation>Usuń punkt maski</translation>
    </message>
    <message>
        <source>Change mask name</source>
        <translation>Zmień nazwę maski</translation>
    </message>
    <message>
        <source>Change mask color</source>
        <translation>Zmień kolor maski</translation>
    </message>
    <message>
        <source>Remove mask</source>
        <translation>Usuń maskę</translation>
    </message>
    <message>
        <source>Creating 3D object error</source>
        <translation>Błąd tworzenia obiektu 3D</translation>
    </message>
    <message>
        <source>Not enough memory. Do you want to clear undo history and try again ?</source>
        <translation>Za mało pamięci. Czy chcesz wyczyścić historię cofania i spróbować ponownie?</translation>
    </message>
    <message>
        <source>Not enough memory. Try to use lower quality settings.</source>
        <translation>Za mało pamięci. Spróbuj użyć ustawień niższej jakości.</translation>
    </message>
    <message>
        <source>Creating the 3D object failed.</source>
        <translation>Tworzenie obiektu 3D nie powiodło się.</translation>
    </message>
    <message>
        <source>Volume range </source>
        <translation>Zakres objętości </translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nowa nazwa:</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::FindBestOcclustionWidget</name>
    <message>
        <source>Calculate</source>
        <translation>Oblicz</translation>
    </message>
    <message>
        <source>Find best occlusion tool</source>
        <translation>Narzędzie najlepszego zgryzu</translation>
    </message>
    <message>
        <source>Find best occlusion for object</source>
        <translation>Znajdź najlepszy zgryz dla obiektu</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Obiekt</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Obrót</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Przesunięcie</translation>
    </message>
    <message>
        <source>Use rotation for calculations</source>
        <translation>Uwzględniaj obrót w obliczeniach</translation>
    </message>
    <message>
        <source>Use translation for calculations</source>
        <translation>Uwzględniaj przesunięcie w obliczeniach</translation>
    </message>
    <message>
        <source>X-axis rotation</source>
        <translation>Obrót wokół osi X</translation>
    </message>
    <message>
        <source>X-axis translation</source>
        <translation>Przesunięcie wzdłuż osi X</translation>
    </message>
    <message>
        <source>Y-axis rotation</source>
        <translation>Obrót wokół osi Y</translation>
    </message>
    <message>
        <source>Y-axis translation</source>
        <translation>Przesunięcie wzdłuż osi Y</translation>
    </message>
    <message>
        <source>Z-axis rotation</source>
        <translation>Obrót wokół osi Z</translation>
    </message>
    <message>
        <source>Z-axis translation</source>
        <translation>Przesunięcie wzdłuż osi Z</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Kroki</translation>
    </message>
    <message>
        <source>Step size (degrees)</source>
        <translation>Rozmiar kroku (stopnie)</translation>
    </message>
    <message>
        <source>Step size (mm)</source>
        <translation>Rozmiar kroku (mm)</translation>
    </message>
    <message>
        <source>Required calculation steps: %1 </source>
        <translation>Wymagane kroki obliczeń: %1 </translation>
    </message>
</context>
<context>
    <name>Zelk::Components::GLWidget</name>
    <message>
        <source>Set model</source>
        <translation>Ustaw model</translation>
    </message>
    <message>
        <source>Set note</source>
        <translation>Ustaw notatkę</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>Wybierz obraz</translation>
    </message>
    <message>
        <source>Pick note</source>
        <translation>Wybierz notatkę</translation>
    </message>
    <message>
        <source>Set minimum tooth distance</source>
        <translation>Ustaw minimalną odległość zęba</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Odległość:</translation>
    </message>
    <message>
        <source>Set tooth distal stripping (-)</source>
        <translation>Ustaw stripping dystalny zęba (-)</translation>
    </message>
    <message>
        <source>Set tooth mesial stripping (-)</source>
        <translation>Ustaw stripping mezjalny zęba (-)</translation>
    </message>
    <message>
        <source>Stripping:</source>
        <translation>Stripping:</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Akceptuj</translation>
    </message>
    <message>
        <source>CTRL - translate</source>
        <translation>CTRL – przesunięcie</translation>
    </message>
    <message>
        <source>SHIFT - rotation</source>
        <translation>SHIFT – obrót</translation>
    </message>
    <message>
        <source>CTRL + SHIFT - rotation around long axis</source>
        <translation>CTRL + SHIFT – obrót wokół osi długiej</translation>
    </message>
    <message>
        <source>ALT + M.WHEEL - slow movement</source>
        <translation>ALT + KÓŁKO – powolny ruch</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Dół</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Przód</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>W lewo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>W prawo</translation>
    </message>
    <message>
        <source>Set minimal tooth distance</source>
        <translation>Ustaw minimalną odległość zęba</translation>
    </message>
    <message>
        <source>Set newest note</source>
        <translation>Ustaw najnowszą notatkę</translation>
    </message>
    <message>
        <source>Set oldest note</source>
        <translation>Ustaw najstarszą notatkę</translation>
    </message>
    <message>
        <source>Set picture</source>
        <translation>Ustaw zdjęcie</translation>
    </message>
    <message>
        <source>Set tooth distal stripping</source>
        <translation>Ustaw dystalny stripping zęba</translation>
    </message>
    <message>
        <source>Set tooth mesial stripping</source>
        <translation>Ustaw mezjalny stripping zęba</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Góra</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::GridTabWidget</name>
    <message>
        <source>XY-plane grid</source>
        <translation>Siatka płaszczyzny XY</translation>
    </message>
    <message>
        <source>YZ-plane grid</source>
        <translation>Siatka płaszczyzny YZ</translation>
    </message>
    <message>
        <source>ZX-plane grid</source>
        <translation>Siatka płaszczyzny ZX</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Położenie</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Obrót</translation>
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
        <translation>Imię</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Nazwisko</translation>
    </message>
    <message>
        <source>PESEL</source>
        <translation>PESEL</translation>
    </message>
    <message>
        <source>ID Card type</source>
        <translation>Rodzaj dokumentu</translation>
    </message>
    <message>
        <source>ID Card number</source>
        <translation>Numer dokumentu</translation>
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
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Wyjdź</translation>
    </message>
    <message>
        <source>Quit without saving</source>
        <translation>Wyjdź bez zapisywania</translation>
    </message>
    <message>
        <source>Edit guardian</source>
        <translation>Edytuj opiekuna</translation>
    </message>
    <message>
        <source>Add new guardian</source>
        <translation>Dodaj nowego opiekuna</translation>
    </message>
    <message>
        <source>Confirm quiting</source>
        <translation>Potwierdź wyjście</translation>
    </message>
    <message>
        <source>Are you sure you want to quit without saving?</source>
        <translation>Czy na pewno chcesz wyjść bez zapisywania?</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::GuardianFormDialog</name>
    <message>
        <source>First name: </source>
        <translation>Imię: </translation>
    </message>
    <message>
        <source>Last name: </source>
        <translation>Nazwisko: </translation>
    </message>
    <message>
        <source>PESEL: </source>
        <translation>PESEL: </translation>
    </message>
    <message>
        <source>Identity card</source>
        <translation>Dowód osobisty</translation>
    </message>
    <message>
        <source>Driver licence</source>
        <translation>Prawo jazdy</translation>
    </message>
    <message>
        <source>Passport</source>
        <translation>Paszport</translation>
    </message>
    <message>
        <source>Different</source>
        <comment>Inny rodzaj dokumentu</comment>
        <translation>Inne</translation>
    </message>
    <message>
        <source>ID Card type: </source>
        <translation>Rodzaj dokumentu: </translation>
    </message>
    <message>
        <source>What type?: </source>
        <translation>Jaki rodzaj?: </translation>
    </message>
    <message>
        <source>ID Card number: </source>
        <translation>Numer dokumentu: </translation>
    </message>
    <message>
        <source>Phone number: </source>
        <translation>Numer telefonu: </translation>
    </message>
    <message>
        <source>E-mail: </source>
        <translation>E-mail: </translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Wyjdź</translation>
    </message>
    <message>
        <source>Fill form</source>
        <translation>Wypełnij formularz</translation>
    </message>
    <message>
        <source>Please fill required fields</source>
        <translation>Wypełnij wymagane pola</translation>
    </message>
    <message>
        <source>Email error</source>
        <translation>Błąd adresu e-mail</translation>
    </message>
    <message>
        <source>Email is incorrect. Please check and enter again</source>
        <translation>Adres e-mail jest nieprawidłowy. Sprawdź go i wpisz ponownie</translation>
    </message>
    <message>
        <source>Field left empty</source>
        <translation>Pole pozostawione puste</translation>
    </message>
    <message>
        <source>Do you want add guradian without email?</source>
        <translation>Czy chcesz dodać opiekuna bez adresu e-mail?</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::GuideTabWidget</name>
    <message>
        <source>1. Import DICOM files</source>
        <translation>1. Import plików DICOM</translation>
    </message>
    <message>
        <source>2. Bone filters</source>
        <translation>2. Filtry kości</translation>
    </message>
    <message>
        <source>3. Global coordinate system</source>
        <translation>3. Globalny układ współrzędnych</translation>
    </message>
    <message>
        <source>4. Zelk model</source>
        <translation>4. Model Zelk</translation>
    </message>
    <message>
        <source>5. Superimposition</source>
        <translation>5. Nałożenie</translation>
    </message>
    <message>
        <source>6. Create 3D objects</source>
        <translation>6. Tworzenie obiektów 3D</translation>
    </message>
    <message>
        <source>7. Surgery</source>
        <translation>7. Chirurgia</translation>
    </message>
    <message>
        <source>8. Movements</source>
        <translation>8. Ruchy</translation>
    </message>
    <message>
        <source>9. Wafer</source>
        <translation>9. Płytka zgryzowa</translation>
    </message>
    <message>
        <source>Import DICOM files</source>
        <translation>Importuj pliki DICOM</translation>
    </message>
    <message>
        <source>Open Zelk model</source>
        <translation>Otwórz model Zelk</translation>
    </message>
    <message>
        <source>Remove bases</source>
        <translation>Usuń cokoły</translation>
    </message>
    <message>
        <source>Remove invisible (cut) objects</source>
        <translation>Usuń niewidoczne (wycięte) obiekty</translation>
    </message>
    <message>
        <source>Show Maxilla</source>
        <translation>Pokaż szczękę</translation>
    </message>
    <message>
        <source>Show Mandible</source>
        <translation>Pokaż żuchwę</translation>
    </message>
    <message>
        <source>Split object</source>
        <translation>Podziel obiekt</translation>
    </message>
    <message>
        <source>Oclussion</source>
        <translation>Zgryz</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::HowAddNewModelDialog</name>
    <message>
        <source>Add only 3D model</source>
        <translation>Dodaj tylko model 3D</translation>
    </message>
    <message>
        <source>Merge it another model</source>
        <translation>Scal z innym modelem</translation>
    </message>
    <message>
        <source>How to add a new model?</source>
        <translation>Jak dodać nowy model?</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImageChoiceWindow</name>
    <message>
        <source>Choose picture</source>
        <translation>Wybierz zdjęcie</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImageWidget</name>
    <message>
        <source>Change thickness</source>
        <translation>Zmień grubość</translation>
    </message>
    <message>
        <source>Thickness:</source>
        <translation>Grubość:</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Wł.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wył.</translation>
    </message>
    <message>
        <source>Show density value</source>
        <translation>Pokaż wartość gęstości</translation>
    </message>
    <message>
        <source>Set sharpen factor</source>
        <translation>Ustaw współczynnik wyostrzenia</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImplantReplaceDialog</name>
    <message>
        <source>Replace implant</source>
        <translation>Zastąp implant</translation>
    </message>
    <message>
        <source>Repalce with</source>
        <translation>Zastąp przez</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImplantsCreatorDialog</name>
    <message>
        <source>Implant creator</source>
        <translation>Kreator implantów</translation>
    </message>
    <message>
        <source>Producer</source>
        <translation>Producent</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linia</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Pick</source>
        <translation>Wybierz</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>Implant</source>
        <translation>Implant</translation>
    </message>
    <message>
        <source>Abutment</source>
        <translation>Łącznik</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Wkładka</translation>
    </message>
    <message>
        <source>Show all layers</source>
        <translation>Pokaż wszystkie warstwy</translation>
    </message>
    <message>
        <source>Implant layer</source>
        <translation>Warstwa implantu</translation>
    </message>
    <message>
        <source>Number of segments</source>
        <translation>Liczba segmentów</translation>
    </message>
    <message>
        <source>Bone level offset</source>
        <translation>Przesunięcie poziomu kości</translation>
    </message>
    <message>
        <source>Layer offset</source>
        <translation>Przesunięcie warstwy</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Please enter the name of the producer.
</source>
        <translation>Podaj nazwę producenta.
</translation>
    </message>
    <message>
        <source>Please enter the name of the line.
</source>
        <translation>Podaj nazwę linii.
</translation>
    </message>
    <message>
        <source>Please enter the name of the implant.
</source>
        <translation>Podaj nazwę implantu.
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Implant &apos;%1 - %2 - %3&apos; is already in the Implants Library!
Please change the name of the implant.</source>
        <translation>Implant „%1 - %2 - %3” jest już w bibliotece implantów!
Zmień nazwę implantu.</translation>
    </message>
    <message>
        <source>Implant must have at least one segment.
</source>
        <translation>Implant musi mieć co najmniej jeden segment.
</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImplantsCreatorRenderAreaWidget</name>
    <message>
        <source>Diameter</source>
        <translation>Średnica</translation>
    </message>
    <message>
        <source>[mm]</source>
        <translation>[mm]</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Wysokość</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Kąt</translation>
    </message>
    <message>
        <source>[deg]</source>
        <translation>[st.]</translation>
    </message>
    <message>
        <source>Implant draw</source>
        <translation>Rysunek implantu</translation>
    </message>
    <message>
        <source>Total height</source>
        <translation>Wysokość całkowita</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImplantsLibraryDialog</name>
    <message>
        <source>Implants library</source>
        <translation>Biblioteka implantów</translation>
    </message>
    <message>
        <source>Producer</source>
        <translation>Producent</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linia</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Długość</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Góra</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Dół</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>Implant</source>
        <translation>Implant</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Wkładka</translation>
    </message>
    <message>
        <source>Abutment</source>
        <translation>Łącznik</translation>
    </message>
    <message>
        <source>Create new implant</source>
        <translation>Utwórz nowy implant</translation>
    </message>
    <message>
        <source>Edit implant</source>
        <translation>Edytuj implant</translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation>Usuń implant</translation>
    </message>
    <message>
        <source>Import library</source>
        <translation>Importuj bibliotekę</translation>
    </message>
    <message>
        <source>Export library</source>
        <translation>Eksportuj bibliotekę</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Use implant</source>
        <translation>Użyj implantu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Wax-up</source>
        <translation>Wax-up</translation>
    </message>
    <message>
        <source>Add wax-up</source>
        <translation>Dodaj wax-up</translation>
    </message>
    <message>
        <source>The implants library could not be saved.</source>
        <translation>Nie można zapisać biblioteki implantów.</translation>
    </message>
    <message>
        <source>Are you sure to remove selected implant ?</source>
        <translation>Czy na pewno usunąć wybrany implant?</translation>
    </message>
    <message>
        <source>Export implants library</source>
        <translation>Eksportuj bibliotekę implantów</translation>
    </message>
    <message>
        <source>Export only selected implants [Yes] or export all implants [No] ?</source>
        <translation>Eksportować tylko wybrane implanty [Tak] czy wszystkie implanty [Nie]?</translation>
    </message>
    <message>
        <source>Implants library (*.il)</source>
        <translation>Biblioteka implantów (*.il)</translation>
    </message>
    <message>
        <source>The implants library could not be written to %1.</source>
        <translation>Nie można zapisać biblioteki implantów do %1.</translation>
    </message>
    <message>
        <source>Import finished succesfully</source>
        <translation>Import zakończony pomyślnie</translation>
    </message>
    <message>
        <source>Imported %1 implants. Skiped %2 implants. Overwritten %3 implants.</source>
        <translation>Zaimportowano %1 implantów. Pominięto %2 implantów. Zastąpiono %3 implantów.</translation>
    </message>
    <message>
        <source>Implants library (*.il);;Implants library (*.xml)</source>
        <translation>Biblioteka implantów (*.il);;Biblioteka implantów (*.xml)</translation>
    </message>
    <message>
        <source>Import error</source>
        <translation>Błąd importu</translation>
    </message>
    <message>
        <source>Error during importing library</source>
        <translation>Błąd podczas importowania biblioteki</translation>
    </message>
    <message>
        <source>Implant import</source>
        <translation>Import implantów</translation>
    </message>
    <message>
        <source>Found %1 implants ready to import</source>
        <translation>Znaleziono %1 implantów gotowych do importu</translation>
    </message>
    <message>
        <source>Imported %1 implants. Skiped %2 implants. Overwritten %3 implants.
%4 of %5 files could not be imported: %6</source>
        <translation>Zaimportowano %1 implantów. Pominięto %2 implantów. Zastąpiono %3 implantów.
%4 z %5 plików nie można było zaimportować: %6</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImplantsTabWidget</name>
    <message>
        <source>Locked</source>
        <translation>Zablokowany</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Odblokowany</translation>
    </message>
    <message>
        <source>THIS DATA IS PROVIDED &quot;AS IS&quot; AND WITHOUT ANY WARRANTIES AS TO PERFORMANCE, ACCURACY OR MERCHANTABILITY. STATEMENTS WHICH THE SELLER&apos;S SALESPERSONS MAY HAVE MADE ABOUT THE DATA DO NOT CONSTITUTE WARRANTIES AND SHALL NOT BE RELIED ON BY THE USER IN DECIDING WHETHER TO USE THE DATA.

THIS DATA IS PROVIDED WITHOUT ANY EXPRESSED OR IMPLIED WARRANTIES WHATSOEVER. BECAUSE OF THE DIVERSITY OF CONDITIONS AND HARDWARE UNDER WHICH THE DATA MAY BE USED, NO WARRANTY OF FITNESS FOR A PARTICULAR PURPOSE IS OFFERED. THE USER IS ADVISED TO TEST THE DATA THOROUGHLY BEFORE RELYING ON IT. THE USER ACCEPTS THE DATA &quot;WITH ALL ITS FAULTS&quot;. THE USER MUST ASSUME THE ENTIRE RISK OF USING THE PROGRAM</source>
        <translation>TE DANE SĄ DOSTARCZANE „TAK JAK SĄ” I BEZ JAKICHKOLWIEK GWARANCJI DOTYCZĄCYCH DZIAŁANIA, DOKŁADNOŚCI LUB PRZYDATNOŚCI HANDLOWEJ. OŚWIADCZENIA, KTÓRE MOGLI ZŁOŻYĆ SPRZEDAWCY, NIE STANOWIĄ GWARANCJI I UŻYTKOWNIK NIE POWINIEN NA NICH POLEGAĆ, DECYDUJĄC O UŻYCIU DANYCH.

TE DANE SĄ DOSTARCZANE BEZ JAKICHKOLWIEK GWARANCJI WYRAŹNYCH LUB DOROZUMIANYCH. ZE WZGLĘDU NA RÓŻNORODNOŚĆ WARUNKÓW I SPRZĘTU, W KTÓRYCH DANE MOGĄ BYĆ UŻYWANE, NIE UDZIELA SIĘ GWARANCJI PRZYDATNOŚCI DO OKREŚLONEGO CELU. UŻYTKOWNIKOWI ZALECA SIĘ DOKŁADNE PRZETESTOWANIE DANYCH PRZED POLEGANIEM NA NICH. UŻYTKOWNIK AKCEPTUJE DANE „ZE WSZYSTKIMI ICH WADAMI”. UŻYTKOWNIK PONOSI CAŁE RYZYKO KORZYSTANIA Z PROGRAMU</translation>
    </message>
    <message>
        <source>Show implants</source>
        <translation>Pokaż implanty</translation>
    </message>
    <message>
        <source>Show abutments</source>
        <translation>Pokaż łączniki</translation>
    </message>
    <message>
        <source>Show inserts</source>
        <translation>Pokaż wkładki</translation>
    </message>
    <message>
        <source>Show sleeves</source>
        <translation>Pokaż tuleje</translation>
    </message>
    <message>
        <source>Show implants safety zones</source>
        <translation>Pokaż strefy bezpieczeństwa implantów</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Ząb</translation>
    </message>
    <message>
        <source>Leading</source>
        <translation>Wiodący</translation>
    </message>
    <message>
        <source>Change name</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nowa nazwa:</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Can not align selected abutment: top segment angle would be too wide</source>
        <translation>Nie można wyrównać wybranego łącznika: kąt górnego segmentu byłby zbyt duży</translation>
    </message>
    <message>
        <source>Implants lock</source>
        <translation>Blokada implantów</translation>
    </message>
    <message>
        <source>Implants are already locked!</source>
        <translation>Implanty są już zablokowane!</translation>
    </message>
    <message>
        <source>Abutment</source>
        <translation>Łącznik</translation>
    </message>
    <message>
        <source>Gingival</source>
        <translation>Dziąsłowy</translation>
    </message>
    <message>
        <source>Crown</source>
        <translation>Korona</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Kąt</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Obrót</translation>
    </message>
    <message>
        <source>Scan body</source>
        <translation>Skanbody</translation>
    </message>
    <message>
        <source>Show scan bodies</source>
        <translation>Pokaż skanbody</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Generating implant failed!</source>
        <translation>Generowanie implantu nie powiodło się!</translation>
    </message>
    <message>
        <source>Import implant to library</source>
        <translation>Importuj implant do biblioteki</translation>
    </message>
    <message>
        <source>Implant with that name already exists. Overwrite ?</source>
        <translation>Implant o tej nazwie już istnieje. Zastąpić?</translation>
    </message>
    <message>
        <source>STLX files (*.stlx)</source>
        <translation>Pliki STLX (*.stlx)</translation>
    </message>
    <message>
        <source>Save insert as</source>
        <translation>Zapisz wkładkę jako</translation>
    </message>
    <message>
        <source>insert.stlx</source>
        <translation>wkladka.stlx</translation>
    </message>
    <message>
        <source>Save sleeve as</source>
        <translation>Zapisz tuleję jako</translation>
    </message>
    <message>
        <source>sleeve.stlx</source>
        <translation>tuleja.stlx</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>Błąd eksportu</translation>
    </message>
    <message>
        <source>Can&apos;t export implant</source>
        <translation>Nie można wyeksportować implantu</translation>
    </message>
    <message>
        <source>There is no %1 in implant</source>
        <translation>W implancie nie ma elementu: %1</translation>
    </message>
    <message>
        <source>insert</source>
        <translation>wkładka</translation>
    </message>
    <message>
        <source>sleeve</source>
        <translation>tuleja</translation>
    </message>
    <message>
        <source>Error during file export</source>
        <translation>Błąd podczas eksportu pliku</translation>
    </message>
    <message>
        <source>File upload</source>
        <translation>Wysyłanie pliku</translation>
    </message>
    <message>
        <source>Object exported. Do not turn off computer before next message will appear.
Please check you mailbox in next 1 hour</source>
        <translation>Obiekt wyeksportowany. Nie wyłączaj komputera przed pojawieniem się kolejnego komunikatu.
Sprawdź skrzynkę pocztową w ciągu najbliższej godziny</translation>
    </message>
    <message>
        <source>Scan bodies import</source>
        <translation>Import skanbodów</translation>
    </message>
    <message>
        <source>Found %1 scan bodies ready to import</source>
        <translation>Znaleziono %1 skanbodów gotowych do importu</translation>
    </message>
    <message>
        <source>Error during importing scan bodies</source>
        <translation>Błąd podczas importowania skanbodów</translation>
    </message>
    <message>
        <source>Imported %1 scan bodies.
Skipped %2 scan bodies.
Overwritten %3 scan bodies.</source>
        <translation>Zaimportowano %1 skanbodów.
Pominięto %2 skanbodów.
Zastąpiono %3 skanbodów.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImportImplantsLibraryDialog</name>
    <message>
        <source>Import implants library options</source>
        <translation>Opcje importu biblioteki implantów</translation>
    </message>
    <message>
        <source>Overwrite library (delete current library and import new library)</source>
        <translation>Zastąp bibliotekę (usuń bieżącą bibliotekę i zaimportuj nową)</translation>
    </message>
    <message>
        <source>Append library (overwrite existing implants)</source>
        <translation>Dołącz bibliotekę (zastąp istniejące implanty)</translation>
    </message>
    <message>
        <source>Append library (skip existing implants)</source>
        <translation>Dołącz bibliotekę (pomiń istniejące implanty)</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImportScanBodiesDialog</name>
    <message>
        <source>Import scan bodies library options</source>
        <translation>Opcje importu biblioteki skanbodów</translation>
    </message>
    <message>
        <source>Overwrite library (delete current library and import new library)</source>
        <translation>Zastąp bibliotekę (usuń bieżącą bibliotekę i zaimportuj nową)</translation>
    </message>
    <message>
        <source>Append library (overwrite existing scan bodies)</source>
        <translation>Dołącz bibliotekę (zastąp istniejące skanbody)</translation>
    </message>
    <message>
        <source>Append library (skip existing scan bodies)</source>
        <translation>Dołącz bibliotekę (pomiń istniejące skanbody)</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::InterviewTabWidget</name>
    <message>
        <source>Create interview</source>
        <translation>Utwórz wywiad</translation>
    </message>
    <message>
        <source>Edit interview</source>
        <translation>Edytuj wywiad</translation>
    </message>
    <message>
        <source>Delete interview</source>
        <translation>Usuń wywiad</translation>
    </message>
    <message>
        <source>Doctor interview</source>
        <translation>Wywiad lekarski</translation>
    </message>
    <message>
        <source>Edit clinical study</source>
        <translation>Edytuj badanie kliniczne</translation>
    </message>
    <message>
        <source>Print clinical study</source>
        <translation>Drukuj badanie kliniczne</translation>
    </message>
    <message>
        <source>Treatment schedule</source>
        <translation>Plan leczenia</translation>
    </message>
    <message>
        <source>Edit treatment schedule</source>
        <translation>Edytuj plan leczenia</translation>
    </message>
    <message>
        <source>Print treatment schedule</source>
        <translation>Drukuj plan leczenia</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>Diagnostyka</translation>
    </message>
    <message>
        <source>Edit diagnostic</source>
        <translation>Edytuj diagnostykę</translation>
    </message>
    <message>
        <source>Start selected interview</source>
        <translation>Rozpocznij wybrany wywiad</translation>
    </message>
    <message>
        <source>Interviews</source>
        <translation>Wywiady</translation>
    </message>
    <message>
        <source>Clinical study</source>
        <translation>Badanie kliniczne</translation>
    </message>
    <message>
        <source>Qualification</source>
        <translation>Kwalifikacja</translation>
    </message>
    <message>
        <source>Treatment schedules</source>
        <translation>Plany leczenia</translation>
    </message>
    <message>
        <source>New interview</source>
        <translation>Nowy wywiad</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>Wywiad</translation>
    </message>
    <message>
        <source>A taken interview is kept with the study and cannot be deleted</source>
        <translation>Przeprowadzony wywiad jest przechowywany z badaniem i nie można go usunąć</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::InterviewWizard</name>
    <message>
        <source>Interview name:</source>
        <translation>Nazwa wywiadu:</translation>
    </message>
    <message>
        <source>Question:</source>
        <translation>Pytanie:</translation>
    </message>
    <message>
        <source>Template answear</source>
        <translation>Szablon odpowiedzi</translation>
    </message>
    <message>
        <source>Add question</source>
        <translation>Dodaj pytanie</translation>
    </message>
    <message>
        <source>Save question</source>
        <translation>Zapisz pytanie</translation>
    </message>
    <message>
        <source>Remove question</source>
        <translation>Usuń pytanie</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Przesuń w górę</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Przesuń w dół</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Utwórz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Save question as new</source>
        <translation>Zapisz pytanie jako nowe</translation>
    </message>
    <message>
        <source>Adding question error</source>
        <translation>Błąd dodawania pytania</translation>
    </message>
    <message>
        <source>Question is empty</source>
        <translation>Pytanie jest puste</translation>
    </message>
    <message>
        <source>Saving question error</source>
        <translation>Błąd zapisu pytania</translation>
    </message>
    <message>
        <source>Creating error</source>
        <translation>Błąd tworzenia</translation>
    </message>
    <message>
        <source>Name is empty</source>
        <translation>Nazwa jest pusta</translation>
    </message>
    <message>
        <source>Interview exists</source>
        <translation>Wywiad istnieje</translation>
    </message>
    <message>
        <source>An interview named &quot;%1&quot; exists already. Replace it?</source>
        <translation>Wywiad o nazwie „%1” już istnieje. Zastąpić go?</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>Wywiad</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::LanguageDialog</name>
    <message>
        <source>Change language</source>
        <translation>Zmień język</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::LockStudyDialog</name>
    <message>
        <source>Lock study information</source>
        <translation>Zablokuj informacje o badaniu</translation>
    </message>
    <message>
        <source>Locked by password</source>
        <translation>Zablokowane hasłem</translation>
    </message>
    <message>
        <source>Current session lock</source>
        <translation>Blokada bieżącej sesji</translation>
    </message>
    <message>
        <source>Implants movements</source>
        <translation>Ruchy implantów</translation>
    </message>
    <message>
        <source>Object movements</source>
        <translation>Ruchy obiektów</translation>
    </message>
    <message>
        <source>Object grouping</source>
        <translation>Grupowanie obiektów</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Odblokuj</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Zablokuj</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::LoginDialog</name>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Użytkownik</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Zapamiętaj mnie</translation>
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
        <translation>Pomiar programu makro</translation>
    </message>
    <message>
        <source>Macro measurement name</source>
        <translation>Nazwa pomiaru makro</translation>
    </message>
    <message>
        <source>Macro measurement</source>
        <translation>Pomiar makro</translation>
    </message>
    <message>
        <source>Measurement type</source>
        <translation>Typ pomiaru</translation>
    </message>
    <message>
        <source>Point to point measurement</source>
        <translation>Pomiar punkt–punkt</translation>
    </message>
    <message>
        <source>Angle measurement</source>
        <translation>Pomiar kąta</translation>
    </message>
    <message>
        <source>Overjet measurement</source>
        <translation>Pomiar nagryzu poziomego</translation>
    </message>
    <message>
        <source>Overbite measurement</source>
        <translation>Pomiar nagryzu pionowego</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::MeasurementsTabWidget</name>
    <message>
        <source>Change name</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nowa nazwa:</translation>
    </message>
    <message>
        <source>XML (*.xml)</source>
        <translation>XML (*.xml)</translation>
    </message>
    <message>
        <source>Macro program</source>
        <translation>Program makro</translation>
    </message>
    <message>
        <source>Add new macro</source>
        <translation>Dodaj nowe makro</translation>
    </message>
    <message>
        <source>Macro name:</source>
        <translation>Nazwa makra:</translation>
    </message>
    <message>
        <source>Import macro</source>
        <translation>Importuj makro</translation>
    </message>
    <message>
        <source>No macro programs could be read from the file %1.</source>
        <translation>Nie można odczytać żadnych programów makro z pliku %1.</translation>
    </message>
    <message>
        <source>Export macro</source>
        <translation>Eksportuj makro</translation>
    </message>
    <message>
        <source>The macro program could not be written to the file %1.</source>
        <translation>Nie można zapisać programu makro do pliku %1.</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>Płaszczyzna pozioma</translation>
    </message>
    <message>
        <source>Sagittal plane</source>
        <translation>Płaszczyzna strzałkowa</translation>
    </message>
    <message>
        <source>Frontal plane</source>
        <translation>Płaszczyzna czołowa</translation>
    </message>
    <message>
        <source>Section by current plane</source>
        <translation>Przekrój bieżącą płaszczyzną</translation>
    </message>
    <message>
        <source>Inverse section</source>
        <translation>Odwróć przekrój</translation>
    </message>
    <message>
        <source>Reset section</source>
        <translation>Resetuj przekrój</translation>
    </message>
    <message>
        <source>Add grid planes</source>
        <translation>Dodaj płaszczyzny siatki</translation>
    </message>
    <message>
        <source>Show brackets</source>
        <translation>Pokaż zamki</translation>
    </message>
    <message>
        <source>Point to point measurement</source>
        <translation>Pomiar punkt–punkt</translation>
    </message>
    <message>
        <source>Segment measurement</source>
        <translation>Pomiar odcinka</translation>
    </message>
    <message>
        <source>Point to plane measurement</source>
        <translation>Pomiar punkt–płaszczyzna</translation>
    </message>
    <message>
        <source>Angle measurement</source>
        <translation>Pomiar kąta</translation>
    </message>
    <message>
        <source>Plane to plane measurement</source>
        <translation>Pomiar płaszczyzna–płaszczyzna</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Nagryz pionowy</translation>
    </message>
    <message>
        <source>Overjet</source>
        <translation>Nagryz poziomy</translation>
    </message>
    <message>
        <source>Occlusion measurement</source>
        <translation>Pomiar zgryzu</translation>
    </message>
    <message>
        <source>Reference point measurement</source>
        <translation>Pomiar punktu odniesienia</translation>
    </message>
    <message>
        <source>Segment area measurement</source>
        <translation>Pomiar pola segmentu</translation>
    </message>
    <message>
        <source>Add guide</source>
        <translation>Dodaj prowadnicę</translation>
    </message>
    <message>
        <source>Remove plane</source>
        <translation>Usuń płaszczyznę</translation>
    </message>
    <message>
        <source>Remove all visible planes</source>
        <translation>Usuń wszystkie widoczne płaszczyzny</translation>
    </message>
    <message>
        <source>Set view on plane</source>
        <translation>Ustaw widok na płaszczyznę</translation>
    </message>
    <message>
        <source>Remove measurement</source>
        <translation>Usuń pomiar</translation>
    </message>
    <message>
        <source>Enable adding new points</source>
        <translation>Włącz dodawanie nowych punktów</translation>
    </message>
    <message>
        <source>Disable adding new points</source>
        <translation>Wyłącz dodawanie nowych punktów</translation>
    </message>
    <message>
        <source>Show section</source>
        <translation>Pokaż przekrój</translation>
    </message>
    <message>
        <source>Remove all visible measurements</source>
        <translation>Usuń wszystkie widoczne pomiary</translation>
    </message>
    <message>
        <source>Change the projection of the selected measurement to a plane</source>
        <translation>Zmień rzutowanie wybranego pomiaru na płaszczyznę</translation>
    </message>
    <message>
        <source>Project all measurements onto the plane</source>
        <translation>Rzutuj wszystkie pomiary na płaszczyznę</translation>
    </message>
    <message>
        <source>Do not display any measurements on plane</source>
        <translation>Nie wyświetlaj pomiarów na płaszczyźnie</translation>
    </message>
    <message>
        <source>Change guide name</source>
        <translation>Zmień nazwę prowadnicy</translation>
    </message>
    <message>
        <source>Remove guide</source>
        <translation>Usuń prowadnicę</translation>
    </message>
    <message>
        <source>Remove all visible guides</source>
        <translation>Usuń wszystkie widoczne prowadnice</translation>
    </message>
    <message>
        <source>Add macro</source>
        <translation>Dodaj makro</translation>
    </message>
    <message>
        <source>Add macro measurement</source>
        <translation>Dodaj pomiar makro</translation>
    </message>
    <message>
        <source>Remove macro</source>
        <translation>Usuń makro</translation>
    </message>
    <message>
        <source>Do macro measurement</source>
        <translation>Wykonaj pomiar makro</translation>
    </message>
    <message>
        <source>Change name and type</source>
        <translation>Zmień nazwę i typ</translation>
    </message>
    <message>
        <source>Update macro measurement position</source>
        <translation>Aktualizuj położenie pomiaru makro</translation>
    </message>
    <message>
        <source>Clear macro measurement points</source>
        <translation>Wyczyść punkty pomiaru makro</translation>
    </message>
    <message>
        <source>Remove macro measurement</source>
        <translation>Usuń pomiar makro</translation>
    </message>
    <message>
        <source>Measurements and planes</source>
        <translation>Pomiary i płaszczyzny</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Makro</translation>
    </message>
    <message>
        <source>Guides</source>
        <translation>Prowadnice</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::MenageModelWidget</name>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Remove selected</source>
        <translation>Usuń wybrane</translation>
    </message>
    <message>
        <source>Manage models</source>
        <translation>Zarządzaj modelami</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Ostrzeżenie!</translation>
    </message>
    <message>
        <source>This operation will delete all notes and photos. Do you want to continue?</source>
        <translation>Ta operacja usunie wszystkie notatki i zdjęcia. Czy chcesz kontynuować?</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::MessageWidget</name>
    <message>
        <source>Messages</source>
        <translation>Wiadomości</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ModelInfoDialog</name>
    <message>
        <source>Checksum not found</source>
        <translation>Nie znaleziono sumy kontrolnej</translation>
    </message>
    <message>
        <source>Checksum details</source>
        <translation>Szczegóły sumy kontrolnej</translation>
    </message>
    <message>
        <source>Model information</source>
        <translation>Informacje o modelu</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Modification counter</source>
        <translation>Licznik modyfikacji</translation>
    </message>
    <message>
        <source>Digital signature</source>
        <translation>Podpis cyfrowy</translation>
    </message>
    <message>
        <source>Model is original</source>
        <translation>Model jest oryginalny</translation>
    </message>
    <message>
        <source>Model was modified</source>
        <translation>Model został zmieniony</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::MotionTabWidget</name>
    <message>
        <source>Select library</source>
        <translation>Wybierz bibliotekę</translation>
    </message>
    <message>
        <source>current MotionBar</source>
        <translation>bieżący MotionBar</translation>
    </message>
    <message>
        <source>Apply selected set</source>
        <translation>Zastosuj wybrany zestaw</translation>
    </message>
    <message>
        <source>Apply MotionBar</source>
        <translation>Zastosuj MotionBar</translation>
    </message>
    <message>
        <source>Distance to edge</source>
        <translation>Odległość od brzegu</translation>
    </message>
    <message>
        <source>Use MotionBar</source>
        <translation>Użyj MotionBar</translation>
    </message>
    <message>
        <source>MotionBar settings</source>
        <translation>Ustawienia MotionBar</translation>
    </message>
    <message>
        <source>Set: </source>
        <translation>Zestaw: </translation>
    </message>
    <message>
        <source>Type: </source>
        <translation>Typ: </translation>
    </message>
    <message>
        <source>Ang. correction:</source>
        <translation>Korekta angulacji:</translation>
    </message>
    <message>
        <source>Blue Axis</source>
        <translation>Niebieska oś</translation>
    </message>
    <message>
        <source>Yellow Axis</source>
        <translation>Żółta oś</translation>
    </message>
    <message>
        <source>Red Axis</source>
        <translation>Czerwona oś</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>Ustawienia ogólne</translation>
    </message>
    <message>
        <source>Reset MotionBar</source>
        <translation>Resetuj MotionBar</translation>
    </message>
    <message>
        <source>Auto rotate model</source>
        <translation>Automatyczny obrót modelu</translation>
    </message>
    <message>
        <source>Catalog no:</source>
        <translation>Nr katalogowy:</translation>
    </message>
    <message>
        <source>Unaccept</source>
        <translation>Cofnij akceptację</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Akceptuj</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Ostrzeżenie!</translation>
    </message>
    <message>
        <source>Motions libraries are not installed. Motion will not work from this reason.</source>
        <translation>Biblioteki ruchów nie są zainstalowane. Z tego powodu ruch nie będzie działać.</translation>
    </message>
    <message>
        <source>Teeth do not have a measurements. Motion will not work from this reason.</source>
        <translation>Zęby nie mają pomiarów. Z tego powodu ruch nie będzie działać.</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Bieżący</translation>
    </message>
    <message>
        <source>All teeth</source>
        <translation>Wszystkie zęby</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślny</translation>
    </message>
    <message>
        <source>MotionBar position: </source>
        <translation>Pozycja MotionBar: </translation>
    </message>
    <message>
        <source>One jaw</source>
        <translation>Jeden łuk</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Obecny</translation>
    </message>
    <message>
        <source>Replace MotionBar on:</source>
        <translation>Zastąp MotionBar na:</translation>
    </message>
    <message>
        <source>Select MotionBar set to:</source>
        <translation>Wybierz zestaw MotionBar dla:</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::NoteInfoDialog</name>
    <message>
        <source>Note information</source>
        <translation>Informacje o notatce</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Nagłówek</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notatka</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::NotesTabWidget</name>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>User notes</source>
        <translation>Notatki użytkownika</translation>
    </message>
    <message>
        <source>Consultation notes</source>
        <translation>Notatki z konsultacji</translation>
    </message>
    <message>
        <source>Doctor note</source>
        <translation>Notatka lekarza</translation>
    </message>
    <message>
        <source>Notes from model directory</source>
        <translation>Notatki z katalogu modelu</translation>
    </message>
    <message>
        <source>Show notes only from active model</source>
        <translation>Pokaż notatki tylko z aktywnego modelu</translation>
    </message>
    <message>
        <source>Attachements</source>
        <translation>Załączniki</translation>
    </message>
    <message>
        <source>[The file is longer than 4 MiB; only its beginning is shown.]</source>
        <translation>[Plik jest większy niż 4 MiB; pokazano tylko jego początek.]</translation>
    </message>
    <message>
        <source>Add note</source>
        <translation>Dodaj notatkę</translation>
    </message>
    <message>
        <source>The model holds 255 notes of this kind already; no note was added.</source>
        <translation>Model zawiera już 255 notatek tego rodzaju; nie dodano notatki.</translation>
    </message>
    <message>
        <source>Selected note</source>
        <translation>Wybrana notatka</translation>
    </message>
    <message>
        <source>All notes</source>
        <translation>Wszystkie notatki</translation>
    </message>
    <message>
        <source>Save notes as TXT</source>
        <translation>Zapisz notatki jako TXT</translation>
    </message>
    <message>
        <source>TXT files (*.txt)</source>
        <translation>Pliki TXT (*.txt)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Unable to open selected file to write</source>
        <translation>Nie można otworzyć wybranego pliku do zapisu</translation>
    </message>
    <message>
        <source>Attachement PDF</source>
        <translation>Załącznik PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Pliki PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Attachement</source>
        <translation>Załącznik</translation>
    </message>
    <message>
        <source>Only PDF attachements are opened; &quot;%1&quot; is not one.</source>
        <translation>Otwierane są tylko załączniki PDF; „%1” nim nie jest.</translation>
    </message>
    <message>
        <source>The attachement &quot;%1&quot; could not be written to &quot;%2&quot;: %3</source>
        <translation>Nie można zapisać załącznika „%1” do „%2”: %3</translation>
    </message>
    <message>
        <source>Remove attachement</source>
        <translation>Usuń załącznik</translation>
    </message>
    <message>
        <source>Do you want remove this attachement? Operation can not be undone!</source>
        <translation>Czy chcesz usunąć ten załącznik? Tej operacji nie można cofnąć!</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::Object3DPositionHelper</name>
    <message>
        <source>Object position</source>
        <translation>Położenie obiektu</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Jednostki</translation>
    </message>
    <message>
        <source>(degrees)</source>
        <translation>(stopnie)</translation>
    </message>
    <message>
        <source>(mm)</source>
        <translation>(mm)</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Obróć</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Przesuń</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ObjectPropertiesDialog</name>
    <message>
        <source>Invert</source>
        <translation>Odwróć</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Object propeties</source>
        <translation>Właściwości obiektu</translation>
    </message>
    <message>
        <source>Object name:</source>
        <translation>Nazwa obiektu:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Kolor:</translation>
    </message>
    <message>
        <source>Surface:</source>
        <translation>Powierzchnia:</translation>
    </message>
    <message>
        <source>mm^2</source>
        <translation>mm^2</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Objętość:</translation>
    </message>
    <message>
        <source>mm^3</source>
        <translation>mm^3</translation>
    </message>
    <message>
        <source>Number of faces:</source>
        <translation>Liczba ścian:</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::Objects3DTabWidget</name>
    <message>
        <source>Objects movements lock</source>
        <translation>Blokada ruchów obiektów</translation>
    </message>
    <message>
        <source>Objects grouping lock</source>
        <translation>Blokada grupowania obiektów</translation>
    </message>
    <message>
        <source>Assign object as tooth</source>
        <translation>Przypisz obiekt jako ząb</translation>
    </message>
    <message>
        <source>Create group from selected objects</source>
        <translation>Utwórz grupę z wybranych obiektów</translation>
    </message>
    <message>
        <source>Add phantom tooth</source>
        <translation>Dodaj ząb fantomowy</translation>
    </message>
    <message>
        <source>Unattach attachments</source>
        <translation>Odłącz zamki</translation>
    </message>
    <message>
        <source>Smooth faces above plane</source>
        <translation>Wygładź ściany nad płaszczyzną</translation>
    </message>
    <message>
        <source>Move object up to first contact</source>
        <translation>Przesuń obiekt w górę do pierwszego kontaktu</translation>
    </message>
    <message>
        <source>Remove small objects</source>
        <translation>Usuń małe obiekty</translation>
    </message>
    <message>
        <source>Optimization</source>
        <translation>Optymalizacja</translation>
    </message>
    <message>
        <source>Set nerve diameter</source>
        <translation>Ustaw średnicę nerwu</translation>
    </message>
    <message>
        <source>Set nerve points</source>
        <translation>Ustaw punkty nerwu</translation>
    </message>
    <message>
        <source>Finish nerve points</source>
        <translation>Zakończ punkty nerwu</translation>
    </message>
    <message>
        <source>Remove all hidden objects</source>
        <translation>Usuń wszystkie ukryte obiekty</translation>
    </message>
    <message>
        <source>Show maxilla with teeth only</source>
        <translation>Pokaż szczękę tylko z zębami</translation>
    </message>
    <message>
        <source>Show mandible with teeth only</source>
        <translation>Pokaż żuchwę tylko z zębami</translation>
    </message>
    <message>
        <source>Create group from all visible objects</source>
        <translation>Utwórz grupę ze wszystkich widocznych obiektów</translation>
    </message>
    <message>
        <source>Create group from visible objects</source>
        <translation>Utwórz grupę z widocznych obiektów</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Przezroczystość</translation>
    </message>
    <message>
        <source>Roots adjustemnts</source>
        <translation>Korekty korzeni</translation>
    </message>
    <message>
        <source>Use pivot point transformations</source>
        <translation>Użyj przekształceń względem punktu obrotu</translation>
    </message>
    <message>
        <source>Object rotation</source>
        <translation>Obrót obiektu</translation>
    </message>
    <message>
        <source>Object panning</source>
        <translation>Przesuwanie obiektu</translation>
    </message>
    <message>
        <source>Reset transformation</source>
        <translation>Resetuj przekształcenie</translation>
    </message>
    <message>
        <source>Cut error</source>
        <translation>Błąd cięcia</translation>
    </message>
    <message>
        <source>Add error</source>
        <translation>Błąd dodawania</translation>
    </message>
    <message>
        <source>Error during geometry cut</source>
        <translation>Błąd podczas cięcia geometrii</translation>
    </message>
    <message>
        <source>Error during geometry add</source>
        <translation>Błąd podczas dodawania geometrii</translation>
    </message>
    <message>
        <source>Change object name</source>
        <translation>Zmień nazwę obiektu</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nowa nazwa:</translation>
    </message>
    <message>
        <source>Change group name</source>
        <translation>Zmień nazwę grupy</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Nazwa grupy</translation>
    </message>
    <message>
        <source>Enter new group name : </source>
        <translation>Podaj nową nazwę grupy : </translation>
    </message>
    <message>
        <source>%1 is already in the scene.</source>
        <translation>%1 jest już w scenie.</translation>
    </message>
    <message>
        <source>Export object</source>
        <translation>Eksportuj obiekt</translation>
    </message>
    <message>
        <source>Exporting STL file...</source>
        <translation>Eksportowanie pliku STL...</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>Błąd eksportu</translation>
    </message>
    <message>
        <source>Error during file export</source>
        <translation>Błąd podczas eksportu pliku</translation>
    </message>
    <message>
        <source>Confirm upload</source>
        <translation>Potwierdź wysyłanie</translation>
    </message>
    <message>
        <source>Please confirm that you would like to upload &quot;%1&quot;</source>
        <translation>Potwierdź, że chcesz wysłać „%1”</translation>
    </message>
    <message>
        <source>Exporting STL file to upload...</source>
        <translation>Eksportowanie pliku STL do wysłania...</translation>
    </message>
    <message>
        <source>File upload</source>
        <translation>Wysyłanie pliku</translation>
    </message>
    <message>
        <source>Object exported. Do not turn off computer before next message will appear.
Please check you mailbox in next 1 hour</source>
        <translation>Obiekt wyeksportowany. Nie wyłączaj komputera przed pojawieniem się kolejnego komunikatu.
Sprawdź skrzynkę pocztową w ciągu najbliższej godziny</translation>
    </message>
    <message>
        <source>Face treshold:</source>
        <translation>Próg ścian:</translation>
    </message>
    <message>
        <source>Change nerve diameter</source>
        <translation>Zmień średnicę nerwu</translation>
    </message>
    <message>
        <source>Diameter:</source>
        <translation>Średnica:</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Zastąp</translation>
    </message>
    <message>
        <source>Selected tooth exist. Do you want replace present tooth?</source>
        <translation>Wybrany ząb istnieje. Czy chcesz zastąpić obecny ząb?</translation>
    </message>
    <message>
        <source>Tooth: </source>
        <translation>Ząb: </translation>
    </message>
    <message>
        <source>(Phantom)</source>
        <translation>(Fantom)</translation>
    </message>
    <message>
        <source>The phantom of tooth %1 could not be made.</source>
        <translation>Nie można utworzyć fantomu zęba %1.</translation>
    </message>
    <message>
        <source>Nerve</source>
        <translation>Nerw</translation>
    </message>
    <message>
        <source>Object movements lock</source>
        <translation>Blokada ruchów obiektu</translation>
    </message>
    <message>
        <source>Object grouping lock</source>
        <translation>Blokada grupowania obiektu</translation>
    </message>
    <message>
        <source>Object movements are already locked!</source>
        <translation>Ruchy obiektów są już zablokowane!</translation>
    </message>
    <message>
        <source>Object grouping are already locked!</source>
        <translation>Grupowanie obiektów jest już zablokowane!</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::OptimizeDialog</name>
    <message>
        <source>Optimization</source>
        <translation>Optymalizacja</translation>
    </message>
    <message>
        <source>Face treshold:</source>
        <translation>Próg ścian:</translation>
    </message>
    <message>
        <source>Min angle:</source>
        <translation>Min. kąt:</translation>
    </message>
    <message>
        <source>Min triangle edge:</source>
        <translation>Min. krawędź trójkąta:</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::OrientationTabWidget</name>
    <message>
        <source>Pick orientation points</source>
        <translation>Wskaż punkty orientacji</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Frankfort plane:</source>
        <translation>Płaszczyzna frankfurcka:</translation>
    </message>
    <message>
        <source>Two Porion points</source>
        <translation>Dwa punkty Porion</translation>
    </message>
    <message>
        <source>Two Orbitale points</source>
        <translation>Dwa punkty Orbitale</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Przód</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>W lewo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>W prawo</translation>
    </message>
    <message>
        <source>Natural head positioning</source>
        <translation>Naturalne ułożenie głowy</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PARIndexBuccalOcclusionWidget</name>
    <message>
        <source>PAR Index buccal occlusion</source>
        <translation>Wskaźnik PAR zgryz boczny</translation>
    </message>
    <message>
        <source>Antero - posterior</source>
        <translation>Przednio-tylnie</translation>
    </message>
    <message>
        <source>Good interdigitation Class I,II and III</source>
        <translation>Dobre zazębienie klasy I, II i III</translation>
    </message>
    <message>
        <source>Less than half unit discrepancy</source>
        <translation>Niezgodność mniejsza niż pół jednostki</translation>
    </message>
    <message>
        <source>Half a unit discrepancy (cusp to cusp)</source>
        <translation>Niezgodność pół jednostki (guzek na guzek)</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Pionowo</translation>
    </message>
    <message>
        <source>No discrepancy in intercuspation</source>
        <translation>Brak niezgodności w zaguzkowaniu</translation>
    </message>
    <message>
        <source>Lateral open bite on at least two teeth greater than 2mm</source>
        <translation>Boczny zgryz otwarty na co najmniej dwóch zębach większy niż 2 mm</translation>
    </message>
    <message>
        <source>Transverse</source>
        <translation>Poprzecznie</translation>
    </message>
    <message>
        <source>No cross-bite</source>
        <translation>Brak zgryzu krzyżowego</translation>
    </message>
    <message>
        <source>Cross-bite tendency</source>
        <translation>Tendencja do zgryzu krzyżowego</translation>
    </message>
    <message>
        <source>Single tooth in cross-bite</source>
        <translation>Pojedynczy ząb w zgryzie krzyżowym</translation>
    </message>
    <message>
        <source>More than one tooth in cross-bite</source>
        <translation>Więcej niż jeden ząb w zgryzie krzyżowym</translation>
    </message>
    <message>
        <source>More than one tooth in scissor bite</source>
        <translation>Więcej niż jeden ząb w zgryzie przewieszonym</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PARIndexCenterlineWidget</name>
    <message>
        <source>PAR Index centerline</source>
        <translation>Wskaźnik PAR linia pośrodkowa</translation>
    </message>
    <message>
        <source>Centerline</source>
        <translation>Linia pośrodkowa</translation>
    </message>
    <message>
        <source>Coincident and up to one-quarter lower incisor width</source>
        <translation>Zgodna lub do jednej czwartej szerokości dolnego siekacza</translation>
    </message>
    <message>
        <source>One-quarter to one-half lower incisor width</source>
        <translation>Od jednej czwartej do połowy szerokości dolnego siekacza</translation>
    </message>
    <message>
        <source>Greater than one-half lower incisor width</source>
        <translation>Więcej niż połowa szerokości dolnego siekacza</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PARIndexOverbiteWidget</name>
    <message>
        <source>PAR Index overbite</source>
        <translation>Wskaźnik PAR nagryz pionowy</translation>
    </message>
    <message>
        <source>Open bite</source>
        <translation>Zgryz otwarty</translation>
    </message>
    <message>
        <source>No open bite</source>
        <translation>Brak zgryzu otwartego</translation>
    </message>
    <message>
        <source>From measurement</source>
        <translation>Z pomiaru</translation>
    </message>
    <message>
        <source>Make overbite</source>
        <translation>Wykonaj nagryz pionowy</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Nagryz pionowy</translation>
    </message>
    <message>
        <source>Less than or equal to one third coverage of the lower incisor</source>
        <translation>Pokrycie dolnego siekacza mniejsze lub równe jednej trzeciej</translation>
    </message>
    <message>
        <source>Greater than one-third, but less than two-thirds coverage of the lower incisor</source>
        <translation>Pokrycie dolnego siekacza większe niż jedna trzecia, ale mniejsze niż dwie trzecie</translation>
    </message>
    <message>
        <source>Greater then two-thirds coverage of the lower incisor</source>
        <translation>Pokrycie dolnego siekacza większe niż dwie trzecie</translation>
    </message>
    <message>
        <source>Greater than or equal of full tooth coverage</source>
        <translation>Pokrycie większe lub równe całej wysokości zęba</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Pokaż</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PARIndexOverjetWidget</name>
    <message>
        <source>PAR Index overjet</source>
        <translation>Wskaźnik PAR nagryz poziomy</translation>
    </message>
    <message>
        <source>Overjet</source>
        <translation>Nagryz poziomy</translation>
    </message>
    <message>
        <source>From measurement</source>
        <translation>Z pomiaru</translation>
    </message>
    <message>
        <source>Make overjet</source>
        <translation>Wykonaj nagryz poziomy</translation>
    </message>
    <message>
        <source>Anterior cross bites</source>
        <translation>Przednie zgryzy krzyżowe</translation>
    </message>
    <message>
        <source>No discrepancy</source>
        <translation>Brak niezgodności</translation>
    </message>
    <message>
        <source>One or more teeth edge to edge</source>
        <translation>Jeden lub więcej zębów w zgryzie na styk</translation>
    </message>
    <message>
        <source>One single tooth in cross-bite</source>
        <translation>Jeden ząb w zgryzie krzyżowym</translation>
    </message>
    <message>
        <source>Two teeth in cross-bite</source>
        <translation>Dwa zęby w zgryzie krzyżowym</translation>
    </message>
    <message>
        <source>More than two teeth in cross-bite</source>
        <translation>Więcej niż dwa zęby w zgryzie krzyżowym</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Pokaż</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PARIndexSegmentSumWidget</name>
    <message>
        <source>PAR Index segment</source>
        <translation>Wskaźnik PAR segment</translation>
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
        <translation>Pozycjonowanie implantów szczęki</translation>
    </message>
    <message>
        <source>Mandible implant positioning</source>
        <translation>Pozycjonowanie implantów żuchwy</translation>
    </message>
    <message>
        <source>Change size</source>
        <translation>Zmień rozmiar</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Rozmiar:</translation>
    </message>
    <message>
        <source>Th:</source>
        <translation>Gr.:</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
    <message>
        <source>Hu</source>
        <translation>HU</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wył.</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>Wyostrz</translation>
    </message>
    <message>
        <source>Add implant</source>
        <translation>Dodaj implant</translation>
    </message>
    <message>
        <source>Add mandible implant</source>
        <translation>Dodaj implant żuchwy</translation>
    </message>
    <message>
        <source>Add maxilla implant</source>
        <translation>Dodaj implant szczęki</translation>
    </message>
    <message>
        <source>Add point after</source>
        <translation>Dodaj punkt po</translation>
    </message>
    <message>
        <source>Add point before</source>
        <translation>Dodaj punkt przed</translation>
    </message>
    <message>
        <source>Finish nerve points</source>
        <translation>Zakończ punkty nerwu</translation>
    </message>
    <message>
        <source>Remove point</source>
        <translation>Usuń punkt</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PanoramicWidget</name>
    <message>
        <source>Change thickness</source>
        <translation>Zmień grubość</translation>
    </message>
    <message>
        <source>Thickness:</source>
        <translation>Grubość:</translation>
    </message>
    <message>
        <source>Change distanse between slices</source>
        <translation>Zmień odległość między przekrojami</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Odległość:</translation>
    </message>
    <message>
        <source>Th:</source>
        <translation>Gr.:</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Sl:</source>
        <translation>Odl.:</translation>
    </message>
    <message>
        <source>MPR</source>
        <translation>MPR</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
    <message>
        <source>Hu</source>
        <translation>HU</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wył.</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>Wyostrz</translation>
    </message>
    <message>
        <source>[mm]</source>
        <translation>[mm]</translation>
    </message>
    <message>
        <source>Add implant</source>
        <translation>Dodaj implant</translation>
    </message>
    <message>
        <source>Add mandible implant</source>
        <translation>Dodaj implant żuchwy</translation>
    </message>
    <message>
        <source>Add maxilla implant</source>
        <translation>Dodaj implant szczęki</translation>
    </message>
    <message>
        <source>Add point after</source>
        <translation>Dodaj punkt po</translation>
    </message>
    <message>
        <source>Add point before</source>
        <translation>Dodaj punkt przed</translation>
    </message>
    <message>
        <source>Finish nerve points</source>
        <translation>Zakończ punkty nerwu</translation>
    </message>
    <message>
        <source>Remove point</source>
        <translation>Usuń punkt</translation>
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
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Repeat password</source>
        <translation>Powtórz hasło</translation>
    </message>
    <message>
        <source>Password is too short (at least 5 characters)!</source>
        <translation>Hasło jest za krótkie (co najmniej 5 znaków)!</translation>
    </message>
    <message>
        <source>Passwords do not match!</source>
        <translation>Hasła nie są zgodne!</translation>
    </message>
    <message>
        <source>Password is incorrect!</source>
        <translation>Hasło jest nieprawidłowe!</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PersonalInformationDialog</name>
    <message>
        <source>Personal information</source>
        <translation>Dane osobowe</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Imię:</translation>
    </message>
    <message>
        <source>Surname:</source>
        <translation>Nazwisko:</translation>
    </message>
    <message>
        <source>PESEL:</source>
        <translation>PESEL:</translation>
    </message>
    <message>
        <source>Born</source>
        <translation>Urodzony</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Place:</source>
        <translation>Miejsce:</translation>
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
        <translation>Notatka</translation>
    </message>
    <message>
        <source>Questionnaire</source>
        <translation>Ankieta</translation>
    </message>
    <message>
        <source>Questionnaire no filled yet</source>
        <translation>Ankieta jeszcze niewypełniona</translation>
    </message>
    <message>
        <source>Fill data from pool</source>
        <translation>Wypełnij danymi z puli</translation>
    </message>
    <message>
        <source>Adress</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Ulica</translation>
    </message>
    <message>
        <source>House</source>
        <translation>Numer domu</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Miasto</translation>
    </message>
    <message>
        <source>Post code</source>
        <translation>Kod pocztowy</translation>
    </message>
    <message>
        <source>Treatment</source>
        <translation>Leczenie</translation>
    </message>
    <message>
        <source>Treatment completed</source>
        <translation>Leczenie zakończone</translation>
    </message>
    <message>
        <source>Treatment start</source>
        <translation>Początek leczenia</translation>
    </message>
    <message>
        <source>Treatment end</source>
        <translation>Koniec leczenia</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Zdjęcie</translation>
    </message>
    <message>
        <source>Pick photo from model pictures</source>
        <translation>Wybierz zdjęcie ze zdjęć modelu</translation>
    </message>
    <message>
        <source>Pick photo from disc</source>
        <translation>Wybierz zdjęcie z dysku</translation>
    </message>
    <message>
        <source>Document archive</source>
        <translation>Archiwum dokumentów</translation>
    </message>
    <message>
        <source>Add scan</source>
        <translation>Dodaj skan</translation>
    </message>
    <message>
        <source>Open patient model</source>
        <translation>Otwórz model pacjenta</translation>
    </message>
    <message>
        <source>Guardians</source>
        <translation>Opiekunowie</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Wyjdź</translation>
    </message>
    <message>
        <source>Nowy pacjent</source>
        <translation>Nowy pacjent</translation>
    </message>
    <message>
        <source>Patient:</source>
        <translation>Pacjent:</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>nie ustawiono</translation>
    </message>
    <message>
        <source>Quit without saving</source>
        <translation>Wyjdź bez zapisywania</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>Wybierz obraz</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Select picture</source>
        <translation>Wybierz zdjęcie</translation>
    </message>
    <message>
        <source>Image files (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</source>
        <translation>Pliki obrazów (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</translation>
    </message>
    <message>
        <source>Add picture to the model</source>
        <translation>Dodaj zdjęcie do modelu</translation>
    </message>
    <message>
        <source>File load error. Format is not recognizable.</source>
        <translation>Błąd wczytywania pliku. Nie rozpoznano formatu.</translation>
    </message>
    <message>
        <source>Please fill at least name and surname fields!</source>
        <translation>Wypełnij co najmniej pola imię i nazwisko!</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Ostrzeżenie!</translation>
    </message>
    <message>
        <source>Do you really want to add this patient without telephone number?</source>
        <translation>Czy na pewno chcesz dodać tego pacjenta bez numeru telefonu?</translation>
    </message>
    <message>
        <source>Confirm quiting</source>
        <translation>Potwierdź wyjście</translation>
    </message>
    <message>
        <source>Are you sure you want to quit without saving?</source>
        <translation>Czy na pewno chcesz wyjść bez zapisywania?</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PhantomToothDialog</name>
    <message>
        <source>Use phantom</source>
        <translation>Użyj fantomu</translation>
    </message>
    <message>
        <source>Use cuboid</source>
        <translation>Użyj prostopadłościanu</translation>
    </message>
    <message>
        <source>Use mirrored</source>
        <translation>Użyj odbicia lustrzanego</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Akceptuj</translation>
    </message>
    <message>
        <source>Choose phantom teeth</source>
        <translation>Wybierz zęby fantomowe</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Ząb %1</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PictureInfoDialog</name>
    <message>
        <source>Picture information</source>
        <translation>Informacje o zdjęciu</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Prefiks</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Append name</source>
        <translation>Dołącz nazwę</translation>
    </message>
    <message>
        <source>Allow add predefined name to file name</source>
        <translation>Zezwól na dodanie predefiniowanej nazwy do nazwy pliku</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibruj</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Kadruj</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Obróć</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Korekta</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Cancel all</source>
        <translation>Anuluj wszystko</translation>
    </message>
    <message>
        <source>Crop picture</source>
        <translation>Kadruj zdjęcie</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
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
        <translation>Zrób zdjęcie</translation>
    </message>
    <message>
        <source>Add picture</source>
        <translation>Dodaj zdjęcie</translation>
    </message>
    <message>
        <source>Export picture</source>
        <translation>Eksportuj obraz</translation>
    </message>
    <message>
        <source>Export all pictures</source>
        <translation>Eksportuj wszystkie zdjęcia</translation>
    </message>
    <message>
        <source>Calibrate picture</source>
        <translation>Kalibruj zdjęcie</translation>
    </message>
    <message>
        <source>Crop picture</source>
        <translation>Kadruj zdjęcie</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Obróć</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Korekty</translation>
    </message>
    <message>
        <source>Set as smile design</source>
        <translation>Ustaw jako projekt uśmiechu</translation>
    </message>
    <message>
        <source>Set as personal</source>
        <translation>Ustaw jako osobiste</translation>
    </message>
    <message>
        <source>Print picture</source>
        <translation>Drukuj zdjęcie</translation>
    </message>
    <message>
        <source>Show external pictures</source>
        <translation>Pokaż zdjęcia zewnętrzne</translation>
    </message>
    <message>
        <source>Show pictures from model directory</source>
        <translation>Pokaż zdjęcia z katalogu modelu</translation>
    </message>
    <message>
        <source>Show pictures only from active model</source>
        <translation>Pokaż zdjęcia tylko z aktywnego modelu</translation>
    </message>
    <message>
        <source>Generate cephalometry picture</source>
        <translation>Generuj obraz cefalometryczny</translation>
    </message>
    <message>
        <source>Set as cephalogram</source>
        <translation>Ustaw jako cefalogram</translation>
    </message>
    <message>
        <source>Change picture name and description</source>
        <translation>Zmień nazwę i opis zdjęcia</translation>
    </message>
    <message>
        <source>Remove picture</source>
        <translation>Usuń zdjęcie</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Obróć w lewo</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Obróć w prawo</translation>
    </message>
    <message>
        <source>Mirror horizontaly</source>
        <translation>Odbij poziomo</translation>
    </message>
    <message>
        <source>Mirror verticaly</source>
        <translation>Odbij pionowo</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Przesuń w górę</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Przesuń w dół</translation>
    </message>
    <message>
        <source>Show as floating window</source>
        <translation>Pokaż jako okno pływające</translation>
    </message>
    <message>
        <source>Compare with model</source>
        <translation>Porównaj z modelem</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Tło</translation>
    </message>
    <message>
        <source>Foreground</source>
        <translation>Pierwszy plan</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>W lewo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>W prawo</translation>
    </message>
    <message>
        <source>Reset picture planes</source>
        <translation>Resetuj płaszczyzny zdjęć</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; cannot be a file name: it must not be empty or hold &quot;/&quot;, &quot;\&quot;, &quot;..&quot; or control characters.</source>
        <translation>Nazwa „%1” nie może być nazwą pliku: nie może być pusta ani zawierać „/”, „\”, „..” ani znaków sterujących.</translation>
    </message>
    <message>
        <source>Picture name</source>
        <translation>Nazwa zdjęcia</translation>
    </message>
    <message>
        <source>Picture already exists</source>
        <translation>Zdjęcie już istnieje</translation>
    </message>
    <message>
        <source>Please change name of the picture</source>
        <translation>Zmień nazwę zdjęcia</translation>
    </message>
    <message>
        <source>The picture file %1 could not be renamed.</source>
        <translation>Nie można zmienić nazwy pliku zdjęcia %1.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pytanie</translation>
    </message>
    <message>
        <source>Do you want delete picture &quot;%1&quot;?</source>
        <translation>Czy chcesz usunąć zdjęcie „%1”?</translation>
    </message>
    <message>
        <source>The picture file %1 could not be removed.</source>
        <translation>Nie można usunąć pliku zdjęcia %1.</translation>
    </message>
    <message>
        <source>Selected picture</source>
        <translation>Wybrane zdjęcie</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Apply to new</source>
        <translation>Zastosuj do nowych</translation>
    </message>
    <message>
        <source>The picture of the view could not be saved to %1.</source>
        <translation>Nie można zapisać obrazu widoku do %1.</translation>
    </message>
    <message>
        <source>No temporary file can be made in %1.</source>
        <translation>Nie można utworzyć pliku tymczasowego w %1.</translation>
    </message>
    <message>
        <source>Add picture to the model</source>
        <translation>Dodaj zdjęcie do modelu</translation>
    </message>
    <message>
        <source>File load error</source>
        <translation>Błąd wczytywania pliku</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)</source>
        <translation>Pliki obrazów (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)</translation>
    </message>
    <message>
        <source>File load error. Format is not recognizable.</source>
        <translation>Błąd wczytywania pliku. Nie rozpoznano formatu.</translation>
    </message>
    <message>
        <source>Image files (*.%1)</source>
        <translation>Pliki obrazów (*.%1)</translation>
    </message>
    <message>
        <source>File save error: %1</source>
        <translation>Błąd zapisu pliku: %1</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PictureWidget</name>
    <message>
        <source>Head</source>
        <translation>Głowa</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>Stopy</translation>
    </message>
    <message>
        <source>Posterior</source>
        <translation>Tył</translation>
    </message>
    <message>
        <source>Anterior</source>
        <translation>Przód</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PlaneToPlaneMeasurementWidget</name>
    <message>
        <source>Plane to plane measurement</source>
        <translation>Pomiar płaszczyzna–płaszczyzna</translation>
    </message>
    <message>
        <source>First plane</source>
        <translation>Pierwsza płaszczyzna</translation>
    </message>
    <message>
        <source>Second plane</source>
        <translation>Druga płaszczyzna</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ProjectOnPlaneWidget</name>
    <message>
        <source>Project on plane</source>
        <translation>Rzutuj na płaszczyznę</translation>
    </message>
    <message>
        <source>Project measurements on plane</source>
        <translation>Rzutuj pomiary na płaszczyznę</translation>
    </message>
    <message>
        <source>Project maxilla teeth measurements on plane</source>
        <translation>Rzutuj pomiary zębów szczęki na płaszczyznę</translation>
    </message>
    <message>
        <source>Project mandible teeth measurements on plane</source>
        <translation>Rzutuj pomiary zębów żuchwy na płaszczyznę</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>none</source>
        <translation>brak</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::RotatePictureWidget</name>
    <message>
        <source>Rotate</source>
        <translation>Obróć</translation>
    </message>
    <message>
        <source>Crop automaticly</source>
        <translation>Kadruj automatycznie</translation>
    </message>
    <message>
        <source>Mirror verticaly</source>
        <translation>Odbij pionowo</translation>
    </message>
    <message>
        <source>Mirror horizontaly</source>
        <translation>Odbij poziomo</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Obróć w prawo</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Obróć w lewo</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::RusianCardWizard</name>
    <message>
        <source>Pick photo from model pictures</source>
        <translation>Wybierz zdjęcie ze zdjęć modelu</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>Wybierz obraz</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::RusianPluginTabWidget</name>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>No cephalometry has been made</source>
        <translation>Nie wykonano cefalometrii</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::STLImportDialog</name>
    <message>
        <source>Center 3D geometry</source>
        <translation>Wyśrodkuj geometrię 3D</translation>
    </message>
    <message>
        <source>Invert 3D geometry</source>
        <translation>Odwróć geometrię 3D</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>STL Import options</source>
        <translation>Opcje importu STL</translation>
    </message>
    <message>
        <source>Select file import options</source>
        <translation>Wybierz opcje importu pliku</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Skala:</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::SavePrintToFileDialog</name>
    <message>
        <source>File format</source>
        <translation>Format pliku</translation>
    </message>
    <message>
        <source>Save to CSV</source>
        <translation>Zapisz do CSV</translation>
    </message>
    <message>
        <source>Save to PDF</source>
        <translation>Zapisz do PDF</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ScanBodiesLibraryDialog</name>
    <message>
        <source>Scan bodies library</source>
        <translation>Biblioteka skanbodów</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Use Scan body</source>
        <translation>Użyj skanbody</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Scan bodies import</source>
        <translation>Import skanbodów</translation>
    </message>
    <message>
        <source>Found %1 scan bodies ready to import</source>
        <translation>Znaleziono %1 skanbodów gotowych do importu</translation>
    </message>
    <message>
        <source>Error during importing library</source>
        <translation>Błąd podczas importowania biblioteki</translation>
    </message>
    <message>
        <source>Imported %1 scan bodies.
Skiped %2 scan bodies.
Overwritten %3 scan bodies.</source>
        <translation>Zaimportowano %1 skanbodów.
Pominięto %2 skanbodów.
Zastąpiono %3 skanbodów.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ScrollTextWidget</name>
    <message>
        <source>Edit note</source>
        <translation>Edytuj notatkę</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::SelectionTabWidget</name>
    <message>
        <source>Selection</source>
        <translation>Zaznaczenie</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Odwróć</translation>
    </message>
    <message>
        <source>Brush size:</source>
        <translation>Rozmiar pędzla:</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::SemiAutomaticSetupDialog</name>
    <message>
        <source>Semi automatic setup settings</source>
        <translation>Ustawienia półautomatycznego ustawienia</translation>
    </message>
    <message>
        <source>Current contour length: </source>
        <translation>Bieżąca długość konturu: </translation>
    </message>
    <message>
        <source>Current width 3-3: </source>
        <translation>Bieżąca szerokość 3-3: </translation>
    </message>
    <message>
        <source>Current width 6-6: </source>
        <translation>Bieżąca szerokość 6-6: </translation>
    </message>
    <message>
        <source>Current height: </source>
        <translation>Bieżąca wysokość: </translation>
    </message>
    <message>
        <source>Current length: </source>
        <translation>Bieżąca długość: </translation>
    </message>
    <message>
        <source>Upper arch</source>
        <translation>Łuk górny</translation>
    </message>
    <message>
        <source>Lower arch</source>
        <translation>Łuk dolny</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Select brackets library</source>
        <translation>Wybierz bibliotekę zamków</translation>
    </message>
    <message>
        <source>Brackets</source>
        <translation>Zamki</translation>
    </message>
    <message>
        <source>Please select bracket set for upper arch</source>
        <translation>Wybierz zestaw zamków dla łuku górnego</translation>
    </message>
    <message>
        <source>Please select bracket set for lower arch</source>
        <translation>Wybierz zestaw zamków dla łuku dolnego</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::SendFeedbackDialog</name>
    <message>
        <source>Send feedback</source>
        <translation>Wyślij opinię</translation>
    </message>
    <message>
        <source> User info </source>
        <translation> Dane użytkownika </translation>
    </message>
    <message>
        <source> Feedback info </source>
        <translation> Treść opinii </translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Imię i nazwisko:</translation>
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
        <translation>Temat:</translation>
    </message>
    <message>
        <source>Send this feedback also to my email</source>
        <translation>Wyślij tę opinię także na mój adres e-mail</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Email error</source>
        <translation>Błąd adresu e-mail</translation>
    </message>
    <message>
        <source>Email is incorrect. Please check and enter again</source>
        <translation>Adres e-mail jest nieprawidłowy. Sprawdź go i wpisz ponownie</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Serwer</translation>
    </message>
    <message>
        <source>The mail account is not set up.</source>
        <translation>Konto pocztowe nie jest skonfigurowane.</translation>
    </message>
    <message>
        <source>Message sent!

</source>
        <translation>Wiadomość wysłana!

</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ShortcutsDialog</name>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Assign</source>
        <translation>Przypisz</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>Przywróć domyślne</translation>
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
        <translation>Zdefiniuj skróty</translation>
    </message>
    <message>
        <source>Assign new shortcut</source>
        <translation>Przypisz nowy skrót</translation>
    </message>
    <message>
        <source>Shortcut for selected operation:</source>
        <translation>Skrót dla wybranej operacji:</translation>
    </message>
    <message>
        <source>New shortcut is already assigned to:</source>
        <translation>Nowy skrót jest już przypisany do:</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ShownModelName</name>
    <message>
        <source>SETUP</source>
        <translation>USTAWIENIE</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::SurgeryTabWidget</name>
    <message>
        <source>Cut 3D object by planes</source>
        <translation>Wytnij obiekt 3D płaszczyznami</translation>
    </message>
    <message>
        <source>Cut (inside)</source>
        <translation>Wytnij (wewnątrz)</translation>
    </message>
    <message>
        <source>Cut (outside)</source>
        <translation>Wytnij (na zewnątrz)</translation>
    </message>
    <message>
        <source>Cut (upper part)</source>
        <translation>Wytnij (część górna)</translation>
    </message>
    <message>
        <source>Cut (lower part)</source>
        <translation>Wytnij (część dolna)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>No point of the cutting polygon is picked yet. Pick its points with right clicks in a 3D view.</source>
        <translation>Nie wskazano jeszcze żadnego punktu wielokąta cięcia. Wskaż jego punkty prawym przyciskiem w widoku 3D.</translation>
    </message>
    <message>
        <source>The edge from the last point back to the first crosses another edge of the polygon. Cancel and pick the points again.</source>
        <translation>Krawędź od ostatniego punktu do pierwszego przecina inną krawędź wielokąta. Anuluj i wskaż punkty ponownie.</translation>
    </message>
    <message>
        <source>Check if plane &apos;back&apos; and &apos;front&apos; positions are outside object structure</source>
        <translation>Sprawdź, czy położenia płaszczyzn „tył” i „przód” są poza strukturą obiektu</translation>
    </message>
    <message>
        <source>Cutting 3D object error</source>
        <translation>Błąd cięcia obiektu 3D</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::SurgicalGuideDialog</name>
    <message>
        <source>Surgical Guide</source>
        <translation>Szablon chirurgiczny</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>Patient name</source>
        <translation>Imię i nazwisko pacjenta</translation>
    </message>
    <message>
        <source>Journal number</source>
        <translation>Numer dziennika</translation>
    </message>
    <message>
        <source>Virtual surgery plan type</source>
        <translation>Typ planu wirtualnego zabiegu</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Szczęka</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Żuchwa</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Obie</translation>
    </message>
    <message>
        <source>Lower jaw objects</source>
        <translation>Obiekty żuchwy</translation>
    </message>
    <message>
        <source>Before treatment objects</source>
        <translation>Obiekty przed leczeniem</translation>
    </message>
    <message>
        <source>After treatment objects</source>
        <translation>Obiekty po leczeniu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::TabVisibility</name>
    <message>
        <source>Move tab up</source>
        <translation>Przesuń zakładkę w górę</translation>
    </message>
    <message>
        <source>Move tab down</source>
        <translation>Przesuń zakładkę w dół</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::TakePictureDialog</name>
    <message>
        <source>Take picture</source>
        <translation>Zrób zdjęcie</translation>
    </message>
    <message>
        <source>Picture location</source>
        <translation>Lokalizacja zdjęć</translation>
    </message>
    <message>
        <source>Inside model file</source>
        <translation>Wewnątrz pliku modelu</translation>
    </message>
    <message>
        <source>In global picture directory</source>
        <translation>W globalnym katalogu zdjęć</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Keep proportion</source>
        <translation>Zachowaj proporcje</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Piksele</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Cale</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Szerokość</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Wysokość</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Jakość</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niska</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Wysoka</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::TeethSegmentationBatchDialog</name>
    <message>
        <source>Add files</source>
        <translation>Dodaj pliki</translation>
    </message>
    <message>
        <source>Remove unselected files</source>
        <translation>Usuń niewybrane pliki</translation>
    </message>
    <message>
        <source>Select none</source>
        <translation>Odznacz wszystko</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Teeth segmentation batch mode</source>
        <translation>Tryb wsadowej segmentacji zębów</translation>
    </message>
    <message>
        <source>Added files</source>
        <translation>Dodane pliki</translation>
    </message>
    <message>
        <source>Adding files to batch mode</source>
        <translation>Dodawanie plików do trybu wsadowego</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Zaznacz wszystko</translation>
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
        <translation>Niska jakość</translation>
    </message>
    <message>
        <source>Standard quality</source>
        <translation>Standardowa jakość</translation>
    </message>
    <message>
        <source>High quality (requires more VRAM on graphics card)</source>
        <translation>Wysoka jakość (wymaga więcej pamięci VRAM karty graficznej)</translation>
    </message>
    <message>
        <source>Volume texture quality</source>
        <translation>Jakość tekstury objętości</translation>
    </message>
    <message>
        <source>Select quality of volume visualization</source>
        <translation>Wybierz jakość wizualizacji objętości</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::TipDialog</name>
    <message>
        <source>Tips</source>
        <translation>Wskazówki</translation>
    </message>
    <message>
        <source>Show tips</source>
        <translation>Pokaż wskazówki</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ToothChart</name>
    <message>
        <source>Tooth %1</source>
        <translation>Ząb %1</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ToothColorPicker</name>
    <message>
        <source>Tooth color</source>
        <translation>Kolor zęba</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Paleta</translation>
    </message>
    <message>
        <source>Apply to all teeth</source>
        <translation>Zastosuj do wszystkich zębów</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Custom color</source>
        <translation>Kolor własny</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::TreatmentScheduleWizard</name>
    <message>
        <source>Treatment schedule</source>
        <translation>Plan leczenia</translation>
    </message>
    <message>
        <source>1. Main problem</source>
        <translation>1. Główny problem</translation>
    </message>
    <message>
        <source>2. Do this person need pre-treatment orthodontic?</source>
        <translation>2. Czy ta osoba wymaga leczenia przedortodontycznego?</translation>
    </message>
    <message>
        <source>3. Diagnosis</source>
        <translation>3. Diagnoza</translation>
    </message>
    <message>
        <source>4. Treatment schedule</source>
        <translation>4. Plan leczenia</translation>
    </message>
    <message>
        <source>5. Other info</source>
        <translation>5. Inne informacje</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Nazwa aparatu</translation>
    </message>
    <message>
        <source>Device time</source>
        <translation>Czas noszenia aparatu</translation>
    </message>
    <message>
        <source>Add device</source>
        <translation>Dodaj aparat</translation>
    </message>
    <message>
        <source>Save device</source>
        <translation>Zapisz aparat</translation>
    </message>
    <message>
        <source>Remove selected device</source>
        <translation>Usuń wybrany aparat</translation>
    </message>
    <message>
        <source>Please fill device&apos;s name</source>
        <translation>Podaj nazwę aparatu</translation>
    </message>
    <message>
        <source>Add device info</source>
        <translation>Dodaj informacje o aparacie</translation>
    </message>
    <message>
        <source>Wire name</source>
        <translation>Nazwa łuku</translation>
    </message>
    <message>
        <source>Wire time</source>
        <translation>Czas łuku</translation>
    </message>
    <message>
        <source>Add Wire</source>
        <translation>Dodaj łuk</translation>
    </message>
    <message>
        <source>Save Wire</source>
        <translation>Zapisz łuk</translation>
    </message>
    <message>
        <source>Remove selected Wire</source>
        <translation>Usuń wybrany łuk</translation>
    </message>
    <message>
        <source>Please fill wire&apos;s name</source>
        <translation>Podaj nazwę łuku</translation>
    </message>
    <message>
        <source>Add wire info</source>
        <translation>Dodaj informacje o łuku</translation>
    </message>
    <message>
        <source>Treatment name</source>
        <translation>Nazwa leczenia</translation>
    </message>
    <message>
        <source>Treatment time</source>
        <translation>Czas leczenia</translation>
    </message>
    <message>
        <source>Add Treatment</source>
        <translation>Dodaj leczenie</translation>
    </message>
    <message>
        <source>Save Treatment</source>
        <translation>Zapisz leczenie</translation>
    </message>
    <message>
        <source>Remove selected Treatment</source>
        <translation>Usuń wybrane leczenie</translation>
    </message>
    <message>
        <source>Please fill treatment&apos;s name</source>
        <translation>Podaj nazwę leczenia</translation>
    </message>
    <message>
        <source>Add treatment info</source>
        <translation>Dodaj informacje o leczeniu</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>TAK</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NIE</translation>
    </message>
    <message>
        <source>Treatment goal</source>
        <translation>Cel leczenia</translation>
    </message>
    <message>
        <source>Treatment main description</source>
        <translation>Główny opis leczenia</translation>
    </message>
    <message>
        <source>Used brackets</source>
        <translation>Użyte zamki</translation>
    </message>
    <message>
        <source>Used medical devices</source>
        <translation>Użyte aparaty medyczne</translation>
    </message>
    <message>
        <source>Wires</source>
        <translation>Łuki</translation>
    </message>
    <message>
        <source>Visits frequency</source>
        <translation>Częstotliwość wizyt</translation>
    </message>
    <message>
        <source>Additional treatments</source>
        <translation>Leczenie dodatkowe</translation>
    </message>
    <message>
        <source>Treatment recomendations</source>
        <translation>Zalecenia dotyczące leczenia</translation>
    </message>
    <message>
        <source>Retention recomendations</source>
        <translation>Zalecenia dotyczące retencji</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Defined sequences</source>
        <translation>Zdefiniowane sekwencje</translation>
    </message>
    <message>
        <source>Add sequence for crowding &lt; 4 mm</source>
        <translation>Dodaj sekwencję dla stłoczenia &lt; 4 mm</translation>
    </message>
    <message>
        <source>Add sequence for crowding &gt; 4 mm</source>
        <translation>Dodaj sekwencję dla stłoczenia &gt; 4 mm</translation>
    </message>
    <message>
        <source>Please enter correct number of weeks</source>
        <translation>Podaj prawidłową liczbę tygodni</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::VectorsTabWidget</name>
    <message>
        <source>Vectors</source>
        <translation>Wektory</translation>
    </message>
    <message>
        <source>Show vector lines</source>
        <translation>Pokaż linie wektorów</translation>
    </message>
    <message>
        <source>Add new calculation</source>
        <translation>Dodaj nowe obliczenie</translation>
    </message>
    <message>
        <source>Add new vector</source>
        <translation>Dodaj nowy wektor</translation>
    </message>
    <message>
        <source>Calculations</source>
        <translation>Obliczenia</translation>
    </message>
    <message>
        <source>Input vectors</source>
        <translation>Wektory wejściowe</translation>
    </message>
    <message>
        <source>Change vector magnitude</source>
        <translation>Zmień wartość wektora</translation>
    </message>
    <message>
        <source>Align view to plane</source>
        <translation>Wyrównaj widok do płaszczyzny</translation>
    </message>
    <message>
        <source>Change calculation name</source>
        <translation>Zmień nazwę obliczenia</translation>
    </message>
    <message>
        <source>Remove calculation</source>
        <translation>Usuń obliczenie</translation>
    </message>
    <message>
        <source>Make calculation copy</source>
        <translation>Utwórz kopię obliczenia</translation>
    </message>
    <message>
        <source>Show vector coordinates</source>
        <translation>Pokaż współrzędne wektora</translation>
    </message>
    <message>
        <source>Current selected calculation: </source>
        <translation>Bieżące wybrane obliczenie: </translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Dane wejściowe</translation>
    </message>
    <message>
        <source>Add new vector by double click on model</source>
        <translation>Dodaj nowy wektor podwójnym kliknięciem na modelu</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Wyniki</translation>
    </message>
    <message>
        <source>Cut by plane</source>
        <translation>Wytnij płaszczyzną</translation>
    </message>
    <message>
        <source>Clear cut</source>
        <translation>Wyczyść cięcie</translation>
    </message>
    <message>
        <source>Distance to plane from second POA</source>
        <translation>Odległość do płaszczyzny od drugiego punktu przyłożenia</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Create new calculation first!</source>
        <translation>Najpierw utwórz nowe obliczenie!</translation>
    </message>
    <message>
        <source>Calculation #</source>
        <translation>Obliczenie nr</translation>
    </message>
    <message>
        <source>Position </source>
        <translation>Położenie </translation>
    </message>
    <message>
        <source>Rotation </source>
        <translation>Obrót </translation>
    </message>
    <message>
        <source>Force:</source>
        <translation>Siła:</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Utwórz</translation>
    </message>
    <message>
        <source>Errir</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Cant add more vectors to this calculation</source>
        <translation>Nie można dodać więcej wektorów do tego obliczenia</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Obliczenie</translation>
    </message>
    <message>
        <source>Input calculation name:</source>
        <translation>Podaj nazwę obliczenia:</translation>
    </message>
    <message>
        <source>Remove?</source>
        <translation>Usunąć?</translation>
    </message>
    <message>
        <source>Do you want remove this calculation? This action can not be undone!</source>
        <translation>Czy chcesz usunąć to obliczenie? Tej operacji nie można cofnąć!</translation>
    </message>
    <message>
        <source>Vector force</source>
        <translation>Siła wektora</translation>
    </message>
    <message>
        <source>Input new vector force in</source>
        <translation>Podaj nową siłę wektora w</translation>
    </message>
    <message>
        <source>Start point</source>
        <translation>Punkt początkowy</translation>
    </message>
    <message>
        <source>Vector coordinates</source>
        <translation>Współrzędne wektora</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::VersionHistoryDialog</name>
    <message>
        <source>Vexaplan version 3.0</source>
        <translation>Vexaplan wersja 3.0</translation>
    </message>
    <message>
        <source>MacOS support</source>
        <translation>Obsługa systemu macOS</translation>
    </message>
    <message>
        <source>Undo/Redo support in all functions</source>
        <translation>Cofanie/ponawianie we wszystkich funkcjach</translation>
    </message>
    <message>
        <source>Teeth segmentation support</source>
        <translation>Obsługa segmentacji zębów</translation>
    </message>
    <message>
        <source>Different skins</source>
        <translation>Różne skórki</translation>
    </message>
    <message>
        <source>Multiple planes support</source>
        <translation>Obsługa wielu płaszczyzn</translation>
    </message>
    <message>
        <source>Vexaplan version 2.8</source>
        <translation>Vexaplan wersja 2.8</translation>
    </message>
    <message>
        <source>Adding and calibrating images to the model</source>
        <translation>Dodawanie i kalibracja zdjęć w modelu</translation>
    </message>
    <message>
        <source>Superimposition of condyle points using XRay picture</source>
        <translation>Nałożenie punktów kłykci na podstawie zdjęcia RTG</translation>
    </message>
    <message>
        <source>1:1 model printouts</source>
        <translation>Wydruki modeli 1:1</translation>
    </message>
    <message>
        <source>Changes in STL export</source>
        <translation>Zmiany w eksporcie STL</translation>
    </message>
    <message>
        <source>Vexaplan version 2.6</source>
        <translation>Vexaplan wersja 2.6</translation>
    </message>
    <message>
        <source>Teeth with brackets placement on arches</source>
        <translation>Rozmieszczenie zębów z zamkami na łukach</translation>
    </message>
    <message>
        <source>Virtual articulator</source>
        <translation>Wirtualny artykulator</translation>
    </message>
    <message>
        <source>Export to STL</source>
        <translation>Eksport do STL</translation>
    </message>
    <message>
        <source>Calculation of the best occlusion translation</source>
        <translation>Obliczanie przesunięcia najlepszego zgryzu</translation>
    </message>
    <message>
        <source>Vexaplan version 2.4</source>
        <translation>Vexaplan wersja 2.4</translation>
    </message>
    <message>
        <source>3 types of grid in all dimensions</source>
        <translation>3 rodzaje siatki we wszystkich wymiarach</translation>
    </message>
    <message>
        <source>Additional text help (guide) to overjet</source>
        <translation>Dodatkowa pomoc tekstowa (prowadnica) dla nagryzu poziomego</translation>
    </message>
    <message>
        <source>Symetry calculated along grid</source>
        <translation>Symetria obliczana wzdłuż siatki</translation>
    </message>
    <message>
        <source>New tab with pictures</source>
        <translation>Nowa zakładka ze zdjęciami</translation>
    </message>
    <message>
        <source>Vexaplan version 2.0</source>
        <translation>Vexaplan wersja 2.0</translation>
    </message>
    <message>
        <source>PAR-index analysis</source>
        <translation>Analiza wskaźnika PAR</translation>
    </message>
    <message>
        <source>3D occlusion</source>
        <translation>Zgryz 3D</translation>
    </message>
    <message>
        <source>&apos;Shadow tooth&apos; with initial position for setup tooth movement</source>
        <translation>„Ząb cień” z pozycją początkową dla ruchu zębów w ustawieniu</translation>
    </message>
    <message>
        <source>Lock arch position possibility</source>
        <translation>Możliwość zablokowania położenia łuku</translation>
    </message>
    <message>
        <source>Vexaplan version 1.6</source>
        <translation>Vexaplan wersja 1.6</translation>
    </message>
    <message>
        <source>Guides tool</source>
        <translation>Narzędzie prowadnic</translation>
    </message>
    <message>
        <source>New language versions and automatical handling of them</source>
        <translation>Nowe wersje językowe i ich automatyczna obsługa</translation>
    </message>
    <message>
        <source>Showing and handling 3D arch</source>
        <translation>Wyświetlanie i obsługa łuku 3D</translation>
    </message>
    <message>
        <source>Vexaplan version 1.4</source>
        <translation>Vexaplan wersja 1.4</translation>
    </message>
    <message>
        <source>Arch length measurements</source>
        <translation>Pomiary długości łuku</translation>
    </message>
    <message>
        <source>Ruler (visibility is configurable)</source>
        <translation>Linijka (widoczność konfigurowalna)</translation>
    </message>
    <message>
        <source>Configuration of decimal separator</source>
        <translation>Konfiguracja separatora dziesiętnego</translation>
    </message>
    <message>
        <source>Vexaplan version 1.2</source>
        <translation>Vexaplan wersja 1.2</translation>
    </message>
    <message>
        <source>Improved teeth transparency</source>
        <translation>Ulepszona przezroczystość zębów</translation>
    </message>
    <message>
        <source>Right panel possible to hide</source>
        <translation>Możliwość ukrycia prawego panelu</translation>
    </message>
    <message>
        <source>Memory of last read model path</source>
        <translation>Zapamiętywanie ostatniej ścieżki odczytu modelu</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version history</source>
        <translation>Historia wersji</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ViewPictureWidget</name>
    <message>
        <source>View picture</source>
        <translation>Podgląd zdjęcia</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibruj</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Korekty</translation>
    </message>
    <message>
        <source>Length [mm]</source>
        <translation>Długość [mm]</translation>
    </message>
    <message>
        <source>Set picture as cephalometry</source>
        <translation>Ustaw zdjęcie jako cefalometrię</translation>
    </message>
    <message>
        <source>Nose direction</source>
        <translation>Kierunek nosa</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>W prawo</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>W lewo</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Mirror vertically</source>
        <translation>Odbij pionowo</translation>
    </message>
    <message>
        <source>Mirror horizontally</source>
        <translation>Odbij poziomo</translation>
    </message>
    <message>
        <source>Right mouse click to pick first calibration point</source>
        <translation>Kliknij prawym przyciskiem myszy, aby wskazać pierwszy punkt kalibracji</translation>
    </message>
    <message>
        <source>Right mouse click to pick second calibration point</source>
        <translation>Kliknij prawym przyciskiem myszy, aby wskazać drugi punkt kalibracji</translation>
    </message>
    <message>
        <source>Set the distance of the points in Length [mm] and press Calibrate</source>
        <translation>Ustaw odległość punktów w polu Długość [mm] i naciśnij Kalibruj</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibracja</translation>
    </message>
    <message>
        <source>The calibrated picture would be larger than a picture may be stored. Pick two points further apart or give a shorter length.</source>
        <translation>Skalibrowane zdjęcie byłoby większe, niż można zapisać. Wskaż dwa punkty bardziej od siebie oddalone lub podaj mniejszą długość.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::VirtualArticulatorTabWidget</name>
    <message>
        <source>Pick condyle points</source>
        <translation>Wskaż punkty kłykci</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Rotation around condyles</source>
        <translation>Obrót wokół kłykci</translation>
    </message>
    <message>
        <source>Rotation around right condyle</source>
        <translation>Obrót wokół prawego kłykcia</translation>
    </message>
    <message>
        <source>Rotation around left condyle</source>
        <translation>Obrót wokół lewego kłykcia</translation>
    </message>
    <message>
        <source>Protrusion</source>
        <translation>Protruzja</translation>
    </message>
    <message>
        <source>Articulator examine</source>
        <translation>Badanie artykulatora</translation>
    </message>
    <message>
        <source>Right condyle eminence angle</source>
        <translation>Kąt guzka stawowego prawego kłykcia</translation>
    </message>
    <message>
        <source>Left condyle eminence angle</source>
        <translation>Kąt guzka stawowego lewego kłykcia</translation>
    </message>
    <message>
        <source>XRay picture</source>
        <translation>Zdjęcie RTG</translation>
    </message>
    <message>
        <source>Front XRay picture</source>
        <translation>Przednie zdjęcie RTG</translation>
    </message>
    <message>
        <source>Show animation</source>
        <translation>Pokaż animację</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>stopni</translation>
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
        <translation>Obrót</translation>
    </message>
    <message>
        <source>y</source>
        <translation>y</translation>
    </message>
    <message>
        <source>none</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ręczny</translation>
    </message>
    <message>
        <source>Duzirurud</source>
        <translation>Duzirurud</translation>
    </message>
    <message>
        <source>Opening</source>
        <translation>Otwieranie</translation>
    </message>
    <message>
        <source>Laterotrusion</source>
        <translation>Laterotruzja</translation>
    </message>
    <message>
        <source>Posselt Front</source>
        <translation>Posselt przedni</translation>
    </message>
    <message>
        <source>MVC</source>
        <translation>MVC</translation>
    </message>
    <message>
        <source>Chewing Right</source>
        <translation>Żucie po prawej</translation>
    </message>
    <message>
        <source>Chewing Left</source>
        <translation>Żucie po lewej</translation>
    </message>
    <message>
        <source>Chewing</source>
        <translation>Żucie</translation>
    </message>
    <message>
        <source>Unknown examine</source>
        <translation>Nieznane badanie</translation>
    </message>
    <message>
        <source>The device has no vertex left of the middle: the left condyle point is put at the middle.</source>
        <translation>Urządzenie nie ma wierzchołka na lewo od środka: punkt lewego kłykcia umieszczono na środku.</translation>
    </message>
    <message>
        <source>The device has no vertex right of the middle: the right condyle point is put at the middle.</source>
        <translation>Urządzenie nie ma wierzchołka na prawo od środka: punkt prawego kłykcia umieszczono na środku.</translation>
    </message>
    <message>
        <source>The device has no vertex off the middle: both condyle points are put at the middle.</source>
        <translation>Urządzenie nie ma wierzchołka poza środkiem: oba punkty kłykci umieszczono na środku.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::WaferTabWidget</name>
    <message>
        <source>Height</source>
        <translation>Wysokość</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Szczęka</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Żuchwa</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Pokaż</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Utwórz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Creating wafer...</source>
        <translation>Tworzenie płytki zgryzowej...</translation>
    </message>
    <message>
        <source>Wafer</source>
        <translation>Płytka zgryzowa</translation>
    </message>
    <message>
        <source>Show the wafer first.</source>
        <translation>Najpierw pokaż płytkę zgryzową.</translation>
    </message>
    <message>
        <source>No tooth but the third molars carries a placed and accepted bracket.</source>
        <translation>Żaden ząb poza trzecimi trzonowcami nie ma umieszczonego i zaakceptowanego zamka.</translation>
    </message>
    <message>
        <source>Creating wafer error</source>
        <translation>Błąd tworzenia płytki zgryzowej</translation>
    </message>
    <message>
        <source>Error during wafer creation</source>
        <translation>Błąd podczas tworzenia płytki zgryzowej</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::WhereAddResources</name>
    <message>
        <source>Where to add?</source>
        <translation>Gdzie dodać?</translation>
    </message>
    <message>
        <source>Main model</source>
        <translation>Model główny</translation>
    </message>
    <message>
        <source>Active model</source>
        <translation>Aktywny model</translation>
    </message>
    <message>
        <source>Where do you want to add resources?</source>
        <translation>Gdzie chcesz dodać zasoby?</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::WizardFrame</name>
    <message>
        <source>Accept</source>
        <translation>Akceptuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::YesNoDialog</name>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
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
        <translation>Błąd zmiany katalogu</translation>
    </message>
    <message>
        <source>Change dir error (timeout)</source>
        <translation>Błąd zmiany katalogu (przekroczony czas)</translation>
    </message>
    <message>
        <source>Can not open file for writing</source>
        <translation>Nie można otworzyć pliku do zapisu</translation>
    </message>
    <message>
        <source>Get file error</source>
        <translation>Błąd pobierania pliku</translation>
    </message>
    <message>
        <source>Get file error (timeout)</source>
        <translation>Błąd pobierania pliku (przekroczony czas)</translation>
    </message>
    <message>
        <source>Delete file error</source>
        <translation>Błąd usuwania pliku</translation>
    </message>
    <message>
        <source>File delete error (timeout)</source>
        <translation>Błąd usuwania pliku (przekroczony czas)</translation>
    </message>
    <message>
        <source>Rename file error</source>
        <translation>Błąd zmiany nazwy pliku</translation>
    </message>
</context>
<context>
    <name>Zelk::FTP::FtpClient</name>
    <message>
        <source>Operation aborted</source>
        <translation>Operacja przerwana</translation>
    </message>
    <message>
        <source>No server host given</source>
        <translation>Nie podano hosta serwera</translation>
    </message>
    <message>
        <source>The server sent no greeting</source>
        <translation>Serwer nie wysłał powitania</translation>
    </message>
    <message>
        <source>Unexpected server greeting: %1</source>
        <translation>Nieoczekiwane powitanie serwera: %1</translation>
    </message>
    <message>
        <source>Invalid directory name</source>
        <translation>Nieprawidłowa nazwa katalogu</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>Nieprawidłowa nazwa pliku</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Brak pamięci</translation>
    </message>
    <message>
        <source>The target of the download is not open for writing</source>
        <translation>Cel pobierania nie jest otwarty do zapisu</translation>
    </message>
    <message>
        <source>No source for the upload</source>
        <translation>Brak źródła do wysłania</translation>
    </message>
    <message>
        <source>The source of the upload is not readable</source>
        <translation>Źródła wysyłania nie można odczytać</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Brak połączenia</translation>
    </message>
    <message>
        <source>Could not start the FTP session</source>
        <translation>Nie można rozpocząć sesji FTP</translation>
    </message>
    <message>
        <source>Could not write the downloaded data: %1</source>
        <translation>Nie można zapisać pobranych danych: %1</translation>
    </message>
    <message>
        <source>The certificate of the server %1 is not trusted by this system (%2)</source>
        <translation>Certyfikat serwera %1 nie jest zaufany w tym systemie (%2)</translation>
    </message>
    <message>
        <source>The server did not take the whole upload</source>
        <translation>Serwer nie przyjął całego wysyłanego pliku</translation>
    </message>
</context>
<context>
    <name>Zelk::FTP::FtpHandler</name>
    <message>
        <source>connecting to the order server</source>
        <translation>łączenie z serwerem zamówień</translation>
    </message>
    <message>
        <source>logging in to the order server</source>
        <translation>logowanie do serwera zamówień</translation>
    </message>
    <message>
        <source>closing the connection</source>
        <translation>zamykanie połączenia</translation>
    </message>
    <message>
        <source>The order server did not complete the request (%1).</source>
        <translation>Serwer zamówień nie zrealizował żądania (%1).</translation>
    </message>
    <message>
        <source>The order server did not complete the request (%1): %2</source>
        <translation>Serwer zamówień nie zrealizował żądania (%1): %2</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>Could not read the file to upload: %1</source>
        <translation>Nie można odczytać pliku do wysłania: %1</translation>
    </message>
    <message>
        <source>The client id and the bar code must be numbers.</source>
        <translation>ID klienta i kod kreskowy muszą być liczbami.</translation>
    </message>
    <message>
        <source>entering %1</source>
        <translation>wchodzenie do %1</translation>
    </message>
    <message>
        <source>listing %1</source>
        <translation>wyświetlanie zawartości %1</translation>
    </message>
    <message>
        <source>creating %1</source>
        <translation>tworzenie %1</translation>
    </message>
    <message>
        <source>downloading %1</source>
        <translation>pobieranie %1</translation>
    </message>
    <message>
        <source>deleting %1</source>
        <translation>usuwanie %1</translation>
    </message>
    <message>
        <source>entering the client directory</source>
        <translation>wchodzenie do katalogu klienta</translation>
    </message>
    <message>
        <source>listing the client directory</source>
        <translation>wyświetlanie zawartości katalogu klienta</translation>
    </message>
    <message>
        <source>reading order %1</source>
        <translation>odczyt zamówienia %1</translation>
    </message>
    <message>
        <source>reading the record of order %1</source>
        <translation>odczyt rekordu zamówienia %1</translation>
    </message>
    <message>
        <source>returning to the client directory</source>
        <translation>powrót do katalogu klienta</translation>
    </message>
    <message>
        <source>entering the order directory</source>
        <translation>wchodzenie do katalogu zamówienia</translation>
    </message>
    <message>
        <source>listing the order directory</source>
        <translation>wyświetlanie zawartości katalogu zamówienia</translation>
    </message>
    <message>
        <source>renaming %1</source>
        <translation>zmiana nazwy %1</translation>
    </message>
    <message>
        <source>Local or remote file path are empty.</source>
        <translation>Lokalna lub zdalna ścieżka pliku jest pusta.</translation>
    </message>
    <message>
        <source>Local file do not exists.</source>
        <translation>Plik lokalny nie istnieje.</translation>
    </message>
    <message>
        <source>Could not remove existing file in temporary directory.</source>
        <translation>Nie można usunąć istniejącego pliku w katalogu tymczasowym.</translation>
    </message>
    <message>
        <source>Could not copy file to temporary directory.</source>
        <translation>Nie można skopiować pliku do katalogu tymczasowego.</translation>
    </message>
    <message>
        <source>uploading %1</source>
        <translation>wysyłanie %1</translation>
    </message>
    <message>
        <source>Could not remove file in temporary directory.</source>
        <translation>Nie można usunąć pliku w katalogu tymczasowym.</translation>
    </message>
    <message>
        <source>Model is being examined. Contact Halvec&apos;s office for more information.</source>
        <translation>Model jest sprawdzany. Aby uzyskać więcej informacji, skontaktuj się z biurem Halvec.</translation>
    </message>
    <message>
        <source>Order for alingers is pending. Contact Halvec&apos;s office for more information.</source>
        <translation>Zamówienie nakładek oczekuje. Aby uzyskać więcej informacji, skontaktuj się z biurem Halvec.</translation>
    </message>
    <message>
        <source>Unrecognized error. Please contact Halvec&apos;s office for more information.</source>
        <translation>Nierozpoznany błąd. Aby uzyskać więcej informacji, skontaktuj się z biurem Halvec.</translation>
    </message>
    <message>
        <source>reading the order record</source>
        <translation>odczyt rekordu zamówienia</translation>
    </message>
    <message>
        <source>Please enter patient&apos;s full name</source>
        <translation>Podaj imię i nazwisko pacjenta</translation>
    </message>
    <message>
        <source>The patient&apos;s full name is required.</source>
        <translation>Wymagane jest imię i nazwisko pacjenta.</translation>
    </message>
    <message>
        <source>uploading the order record</source>
        <translation>wysyłanie rekordu zamówienia</translation>
    </message>
    <message>
        <source>There is a order pending. Do you want to start new process for this model?</source>
        <translation>Istnieje oczekujące zamówienie. Czy chcesz rozpocząć nowy proces dla tego modelu?</translation>
    </message>
    <message>
        <source>Order already placed. Contact Halvec&apos;s office for more information</source>
        <translation>Zamówienie już złożone. Aby uzyskać więcej informacji, skontaktuj się z biurem Halvec</translation>
    </message>
</context>
<context>
    <name>Zelk::FTP::TransferThread</name>
    <message>
        <source>Server connection error</source>
        <translation>Błąd połączenia z serwerem</translation>
    </message>
    <message>
        <source>Server connection error (timeout)</source>
        <translation>Błąd połączenia z serwerem (przekroczony czas)</translation>
    </message>
    <message>
        <source>Server login error (wrong user or password)</source>
        <translation>Błąd logowania do serwera (nieprawidłowy użytkownik lub hasło)</translation>
    </message>
    <message>
        <source>Server login error: %1</source>
        <translation>Błąd logowania do serwera: %1</translation>
    </message>
    <message>
        <source>Server login error (timeout)</source>
        <translation>Błąd logowania do serwera (przekroczony czas)</translation>
    </message>
</context>
<context>
    <name>Zelk::FTP::Uploader</name>
    <message>
        <source>Create dir error (timeout)</source>
        <translation>Błąd tworzenia katalogu (przekroczony czas)</translation>
    </message>
    <message>
        <source>Change dir error</source>
        <translation>Błąd zmiany katalogu</translation>
    </message>
    <message>
        <source>Change dir error (timeout)</source>
        <translation>Błąd zmiany katalogu (przekroczony czas)</translation>
    </message>
    <message>
        <source>Put file error</source>
        <translation>Błąd wysyłania pliku</translation>
    </message>
    <message>
        <source>Put file error (timeout)</source>
        <translation>Błąd wysyłania pliku (przekroczony czas)</translation>
    </message>
    <message>
        <source>File delete error (timeout)</source>
        <translation>Błąd usuwania pliku (przekroczony czas)</translation>
    </message>
    <message>
        <source>File rename error</source>
        <translation>Błąd zmiany nazwy pliku</translation>
    </message>
    <message>
        <source>File rename error (timeout)</source>
        <translation>Błąd zmiany nazwy pliku (przekroczony czas)</translation>
    </message>
</context>
<context>
    <name>Zelk::Implants::ImplantInserter</name>
    <message>
        <source>Implant placing</source>
        <translation>Umieszczanie implantu</translation>
    </message>
    <message>
        <source>You already have an implant on tooth %1. Are you sure you want to replace it?</source>
        <translation>Na zębie %1 jest już implant. Czy na pewno chcesz go zastąpić?</translation>
    </message>
</context>
<context>
    <name>Zelk::Utils::APIUtils</name>
    <message>
        <source>Another model is being downloaded.</source>
        <translation>Trwa pobieranie innego modelu.</translation>
    </message>
    <message>
        <source>The order service cannot be reached: %1</source>
        <translation>Nie można połączyć się z usługą zamówień: %1</translation>
    </message>
    <message>
        <source>The order service refused the log-in (HTTP %1).</source>
        <translation>Usługa zamówień odrzuciła logowanie (HTTP %1).</translation>
    </message>
    <message>
        <source>the answer is not a list</source>
        <translation>odpowiedź nie jest listą</translation>
    </message>
    <message>
        <source>HTTP %1</source>
        <translation>HTTP %1</translation>
    </message>
    <message>
        <source>The model could not be downloaded: %1</source>
        <translation>Nie można pobrać modelu: %1</translation>
    </message>
</context>
<context>
    <name>Zelk::Utils::EmailIUtils</name>
    <message>
        <source>Couldn&apos;t open the file

</source>
        <translation>Nie można otworzyć pliku

</translation>
    </message>
    <message>
        <source>The server closed the connection</source>
        <translation>Serwer zamknął połączenie</translation>
    </message>
    <message>
        <source>Unexpected reply from SMTP server:

</source>
        <translation>Nieoczekiwana odpowiedź serwera SMTP:

</translation>
    </message>
    <message>
        <source>The connection to the mail server is not encrypted</source>
        <translation>Połączenie z serwerem poczty nie jest szyfrowane</translation>
    </message>
    <message>
        <source>Failed to send message</source>
        <translation>Nie udało się wysłać wiadomości</translation>
    </message>
    <message>
        <source>The mail server did not answer in time</source>
        <translation>Serwer poczty nie odpowiedział na czas</translation>
    </message>
</context>
<context>
    <name>Zelk::Utils::HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Spis treści</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Znajdź</translation>
    </message>
    <message>
        <source>Help - %1</source>
        <translation>Pomoc - %1</translation>
    </message>
</context>
</TS>
