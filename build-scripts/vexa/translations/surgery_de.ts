<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>AlignersPdfGenerator</name>
    <message>
        <source>Aligners report</source>
        <translation>Aligner-Bericht</translation>
    </message>
</context>
<context>
    <name>ArchiveFile</name>
    <message>
        <source>the archive key is not valid</source>
        <translation>der Archivschlüssel ist ungültig</translation>
    </message>
    <message>
        <source>the file is too short to be an archive</source>
        <translation>die Datei ist zu kurz für ein Archiv</translation>
    </message>
    <message>
        <source>the file is not an archive of this program</source>
        <translation>die Datei ist kein Archiv dieses Programms</translation>
    </message>
    <message>
        <source>the archive is cut short</source>
        <translation>das Archiv ist abgeschnitten</translation>
    </message>
    <message>
        <source>the archive is damaged</source>
        <translation>das Archiv ist beschädigt</translation>
    </message>
    <message>
        <source>the entry is too large</source>
        <translation>der Eintrag ist zu groß</translation>
    </message>
    <message>
        <source>an entry could not be copied</source>
        <translation>ein Eintrag konnte nicht kopiert werden</translation>
    </message>
</context>
<context>
    <name>AttachmentDialogCommands</name>
    <message>
        <source>Attachments</source>
        <translation>Attachments</translation>
    </message>
    <message>
        <source>No attachment library is loaded.</source>
        <translation>Es ist keine Attachment-Bibliothek geladen.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Modifying attachment may influence existing aligners treatment</source>
        <translation>Das Ändern des Attachments kann eine bestehende Aligner-Behandlung beeinflussen</translation>
    </message>
    <message>
        <source>Don&apos;t show this warning again</source>
        <translation>Diese Warnung nicht mehr anzeigen</translation>
    </message>
</context>
<context>
    <name>Axis</name>
    <message>
        <source>Sagittal</source>
        <translation>Sagittal</translation>
    </message>
    <message>
        <source>Axial</source>
        <translation>Axial</translation>
    </message>
    <message>
        <source>Coronal</source>
        <translation>Koronal</translation>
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
        <translation>Mittelpunkt der Sella turcica, der Hypophysengrube des Keilbeins</translation>
    </message>
    <message>
        <source>Nasion</source>
        <translation>Nasion</translation>
    </message>
    <message>
        <source>Most anterior point of the frontonasal suture</source>
        <translation>Vorderster Punkt der Sutura frontonasalis</translation>
    </message>
    <message>
        <source>Subspinale</source>
        <translation>Subspinale</translation>
    </message>
    <message>
        <source>Deepest point of the anterior contour of the maxilla, between the anterior nasal spine and the alveolar crest</source>
        <translation>Tiefster Punkt der vorderen Kontur des Oberkiefers, zwischen Spina nasalis anterior und Alveolarkamm</translation>
    </message>
    <message>
        <source>Supramentale</source>
        <translation>Supramentale</translation>
    </message>
    <message>
        <source>Deepest point of the anterior contour of the mandibular symphysis, between the alveolar crest and pogonion</source>
        <translation>Tiefster Punkt der vorderen Kontur der Unterkiefersymphyse, zwischen Alveolarkamm und Pogonion</translation>
    </message>
    <message>
        <source>Pogonion</source>
        <translation>Pogonion</translation>
    </message>
    <message>
        <source>Most anterior point of the bony chin</source>
        <translation>Vorderster Punkt des knöchernen Kinns</translation>
    </message>
    <message>
        <source>Menton</source>
        <translation>Menton</translation>
    </message>
    <message>
        <source>Lowest point of the mandibular symphysis</source>
        <translation>Tiefster Punkt der Unterkiefersymphyse</translation>
    </message>
    <message>
        <source>Gonion</source>
        <translation>Gonion</translation>
    </message>
    <message>
        <source>Most posterior and inferior point on the angle of the mandible, where the ramus and the lower border meet</source>
        <translation>Hinterster und unterster Punkt am Kieferwinkel, wo Ramus und Unterrand zusammentreffen</translation>
    </message>
    <message>
        <source>Gnathion</source>
        <translation>Gnathion</translation>
    </message>
    <message>
        <source>Midway between pogonion and menton on the contour of the chin</source>
        <translation>In der Mitte zwischen Pogonion und Menton auf der Kinnkontur</translation>
    </message>
    <message>
        <source>Upper incisor tip</source>
        <translation>Spitze des oberen Schneidezahns</translation>
    </message>
    <message>
        <source>Incisal edge of the most prominent upper central incisor</source>
        <translation>Schneidekante des am weitesten vorstehenden oberen mittleren Schneidezahns</translation>
    </message>
    <message>
        <source>Upper incisor apex</source>
        <translation>Apex des oberen Schneidezahns</translation>
    </message>
    <message>
        <source>Root apex of the same upper central incisor</source>
        <translation>Wurzelspitze desselben oberen mittleren Schneidezahns</translation>
    </message>
    <message>
        <source>Lower incisor tip</source>
        <translation>Spitze des unteren Schneidezahns</translation>
    </message>
    <message>
        <source>Incisal edge of the most prominent lower central incisor</source>
        <translation>Schneidekante des am weitesten vorstehenden unteren mittleren Schneidezahns</translation>
    </message>
    <message>
        <source>Lower incisor apex</source>
        <translation>Apex des unteren Schneidezahns</translation>
    </message>
    <message>
        <source>Root apex of the same lower central incisor</source>
        <translation>Wurzelspitze desselben unteren mittleren Schneidezahns</translation>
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
        <translation>Mandibularebene</translation>
    </message>
    <message>
        <source>Upper incisor axis</source>
        <translation>Achse des oberen Schneidezahns</translation>
    </message>
    <message>
        <source>Lower incisor axis</source>
        <translation>Achse des unteren Schneidezahns</translation>
    </message>
    <message>
        <source>Skeletal</source>
        <translation>Skelettal</translation>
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
        <translation>SN zur Mandibularebene</translation>
    </message>
    <message>
        <source>Dental</source>
        <translation>Dental</translation>
    </message>
    <message>
        <source>Upper incisor to NA (angle)</source>
        <translation>Oberer Schneidezahn zu NA (Winkel)</translation>
    </message>
    <message>
        <source>Upper incisor to NA (distance)</source>
        <translation>Oberer Schneidezahn zu NA (Abstand)</translation>
    </message>
    <message>
        <source>Lower incisor to NB (angle)</source>
        <translation>Unterer Schneidezahn zu NB (Winkel)</translation>
    </message>
    <message>
        <source>Lower incisor to NB (distance)</source>
        <translation>Unterer Schneidezahn zu NB (Abstand)</translation>
    </message>
    <message>
        <source>Interincisal angle</source>
        <translation>Interinzisalwinkel</translation>
    </message>
    <message>
        <source>deg</source>
        <translation>Grad</translation>
    </message>
</context>
<context>
    <name>CephalometryTabWidget</name>
    <message>
        <source>LP</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Zeichen</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Standart deviation</source>
        <translation>Standardabweichung</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Differenz</translation>
    </message>
</context>
<context>
    <name>ContourTabWidget</name>
    <message>
        <source>Teeth segmentation failed!</source>
        <translation>Zahnsegmentierung fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Please check contours on: </source>
        <translation>Bitte prüfen Sie die Konturen an: </translation>
    </message>
    <message>
        <source>The segmentation found no tooth.</source>
        <translation>Die Segmentierung hat keinen Zahn gefunden.</translation>
    </message>
    <message>
        <source>the contour crosses itself near the mesial side</source>
        <translation>die Kontur kreuzt sich selbst nahe der mesialen Seite</translation>
    </message>
    <message>
        <source>the contour crosses itself near the distal side</source>
        <translation>die Kontur kreuzt sich selbst nahe der distalen Seite</translation>
    </message>
    <message>
        <source>the contour crosses itself near the buccal side</source>
        <translation>die Kontur kreuzt sich selbst nahe der bukkalen Seite</translation>
    </message>
    <message>
        <source>the contour crosses itself near the lingual side</source>
        <translation>die Kontur kreuzt sich selbst nahe der lingualen Seite</translation>
    </message>
    <message>
        <source>the contour cannot be cut into the surface near the mesial side</source>
        <translation>die Kontur kann nahe der mesialen Seite nicht in die Oberfläche geschnitten werden</translation>
    </message>
    <message>
        <source>the contour cannot be cut into the surface near the distal side</source>
        <translation>die Kontur kann nahe der distalen Seite nicht in die Oberfläche geschnitten werden</translation>
    </message>
    <message>
        <source>the contour cannot be cut into the surface near the buccal side</source>
        <translation>die Kontur kann nahe der bukkalen Seite nicht in die Oberfläche geschnitten werden</translation>
    </message>
    <message>
        <source>the contour cannot be cut into the surface near the lingual side</source>
        <translation>die Kontur kann nahe der lingualen Seite nicht in die Oberfläche geschnitten werden</translation>
    </message>
    <message>
        <source>the contour runs onto tooth %1</source>
        <translation>die Kontur läuft auf Zahn %1</translation>
    </message>
    <message>
        <source>the contour does not part a crown from the jaw</source>
        <translation>die Kontur trennt keine Krone vom Kiefer</translation>
    </message>
    <message>
        <source>Teeth segmentation</source>
        <translation>Zahnsegmentierung</translation>
    </message>
    <message>
        <source>Every tooth is cut out, but the sides of these teeth toward their neighbours could not be rebuilt: %1. Look at them in the views before the set-up.</source>
        <translation>Alle Zähne sind ausgeschnitten, aber die Seiten dieser Zähne zu ihren Nachbarn konnten nicht wiederhergestellt werden: %1. Sehen Sie sie sich vor dem Set-up in den Ansichten an.</translation>
    </message>
    <message>
        <source>the crown as cut falls into pieces</source>
        <translation>die geschnittene Krone zerfällt in Teile</translation>
    </message>
    <message>
        <source>the crown as cut has a hole in it</source>
        <translation>die geschnittene Krone hat ein Loch</translation>
    </message>
    <message>
        <source>the crown as cut strays from the points clicked round it</source>
        <translation>die geschnittene Krone weicht von den um sie geklickten Punkten ab</translation>
    </message>
    <message>
        <source>These crowns are cut out, but not whole; look at them in the views before the set-up:</source>
        <translation>Diese Kronen sind ausgeschnitten, aber nicht ganz; sehen Sie sie vor dem Setup in den Ansichten an:</translation>
    </message>
    <message>
        <source>the contour crosses itself</source>
        <translation>die Kontur kreuzt sich selbst</translation>
    </message>
    <message>
        <source>the contour cannot be cut into the surface</source>
        <translation>die Kontur kann nicht in die Oberfläche geschnitten werden</translation>
    </message>
    <message>
        <source>the crown as cut leaves %1% of the surface inside the points clicked round it on the jaw</source>
        <translation>die geschnittene Krone lässt %1 % der Fläche innerhalb der um sie geklickten Punkte auf dem Kiefer</translation>
    </message>
    <message>
        <source>a hole in the scan %1 mm across beside the contour stops the cut</source>
        <translation>ein Loch von %1 mm im Scan neben der Kontur hält den Schnitt auf</translation>
    </message>
    <message>
        <source>no contour was made from the points picked round it: %1</source>
        <translation>aus den um ihn gewählten Punkten entstand keine Kontur: %1</translation>
    </message>
    <message>
        <source>a hole in the scan %1 mm across by the points picked stops the line; pick the points round the hole</source>
        <translation>ein Loch im Scan von %1 mm bei den gewählten Punkten unterbricht die Linie; wählen Sie die Punkte um das Loch</translation>
    </message>
    <message>
        <source>no way along the jaw from point %1 to point %2; pick a point between them</source>
        <translation>kein Weg über den Kiefer von Punkt %1 zu Punkt %2; wählen Sie einen Punkt dazwischen</translation>
    </message>
    <message>
        <source>the points picked do not lie round the tooth on the jaw; pick at least 4 points round its foot</source>
        <translation>die gewählten Punkte liegen nicht um den Zahn auf dem Kiefer; wählen Sie mindestens 4 Punkte um seinen Fuß</translation>
    </message>
    <message>
        <source>the contour was not created from them</source>
        <translation>die Kontur wurde nicht aus ihnen erstellt</translation>
    </message>
    <message>
        <source>the line found was lost smoothing it; pick more points</source>
        <translation>die gefundene Linie ging beim Glätten verloren; wählen Sie mehr Punkte</translation>
    </message>
    <message>
        <source>The contour of tooth %1 could not be made: %2.</source>
        <translation>Die Kontur des Zahns %1 konnte nicht erstellt werden: %2.</translation>
    </message>
    <message>
        <source>Crowns clicked: %1, crowns cut: %2.</source>
        <translation>Gewählte Kronen: %1, ausgeschnittene Kronen: %2.</translation>
    </message>
</context>
<context>
    <name>CustomPictureWidget</name>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>DesktopProgram</name>
    <message>
        <source>Usage: %1 %2</source>
        <translation>Aufruf: %1 %2</translation>
    </message>
    <message>
        <source>show this text and end</source>
        <translation>diesen Text anzeigen und beenden</translation>
    </message>
    <message>
        <source>show the version and end</source>
        <translation>die Version anzeigen und beenden</translation>
    </message>
    <message>
        <source>The orthodontic planning program.</source>
        <translation>Das kieferorthopädische Planungsprogramm.</translation>
    </message>
</context>
<context>
    <name>DiagnosticData</name>
    <message>
        <source>Diagnostic</source>
        <translation>Diagnostik</translation>
    </message>
    <message>
        <source>POSITIVE</source>
        <translation>POSITIV</translation>
    </message>
    <message>
        <source>NEGATIVE</source>
        <translation>NEGATIV</translation>
    </message>
    <message>
        <source>TEMPORARY NEGATIVE</source>
        <translation>VORÜBERGEHEND NEGATIV</translation>
    </message>
    <message>
        <source>NEGATIVE BY DEVICE</source>
        <translation>NEGATIV DURCH GERÄT</translation>
    </message>
</context>
<context>
    <name>DicomLoader</name>
    <message>
        <source>it could not be opened</source>
        <translation>sie konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>it holds no pixel data</source>
        <translation>sie enthält keine Pixeldaten</translation>
    </message>
    <message>
        <source>it is damaged at byte %1, in or after element %2</source>
        <translation>sie ist bei Byte %1 beschädigt, in oder nach dem Element %2</translation>
    </message>
    <message>
        <source>its element %1 has the unknown value representation &quot;%2&quot;</source>
        <translation>ihr Element %1 hat die unbekannte Wertdarstellung &quot;%2&quot;</translation>
    </message>
    <message>
        <source>its UID element %1 has an odd length (%2 bytes) and no pad byte after it</source>
        <translation>ihr UID-Element %1 hat eine ungerade Länge (%2 Bytes) und kein Füllbyte danach</translation>
    </message>
    <message>
        <source>its sequences are nested more than %1 deep</source>
        <translation>ihre Sequenzen sind tiefer als %1 Ebenen verschachtelt</translation>
    </message>
    <message>
        <source>a sequence of defined length ends with a delimiter</source>
        <translation>eine Sequenz definierter Länge endet mit einem Begrenzer</translation>
    </message>
    <message>
        <source>an item runs past the end of its sequence</source>
        <translation>ein Item reicht über das Ende seiner Sequenz hinaus</translation>
    </message>
    <message>
        <source>big endian data (transfer syntax %1) is not read</source>
        <translation>Big-Endian-Daten (Transfersyntax %1) werden nicht gelesen</translation>
    </message>
    <message>
        <source>deflated data (transfer syntax %1) is not read</source>
        <translation>komprimierte Datensätze (Deflate, Transfersyntax %1) werden nicht gelesen</translation>
    </message>
    <message>
        <source>pixel data</source>
        <translation>die Pixeldaten</translation>
    </message>
    <message>
        <source>element %1</source>
        <translation>das Element %1</translation>
    </message>
    <message>
        <source>it ends early: its %1 gives %2 bytes, the file holds %3 more</source>
        <translation>sie endet zu früh: für %1 sind %2 Bytes angegeben, die Datei enthält nur noch %3</translation>
    </message>
    <message>
        <source>the pixel data&apos;s compression (transfer syntax %1, %2) is not read</source>
        <translation>die Kompression der Pixeldaten (Transfersyntax %1, %2) wird nicht gelesen</translation>
    </message>
    <message>
        <source>compressed colour pixels (%1 samples per pixel) are not read</source>
        <translation>komprimierte Farbpixel (%1 Samples pro Pixel) werden nicht gelesen</translation>
    </message>
    <message>
        <source>the photometric interpretation %1 is not read</source>
        <translation>die photometrische Interpretation %1 wird nicht gelesen</translation>
    </message>
    <message>
        <source>the planar configuration %1 is not read</source>
        <translation>die planare Konfiguration %1 wird nicht gelesen</translation>
    </message>
    <message>
        <source>lossless JPEG pixel data that is not encapsulated is not read</source>
        <translation>verlustfreie JPEG-Pixeldaten, die nicht gekapselt sind, werden nicht gelesen</translation>
    </message>
    <message>
        <source>lossless JPEG pixels of %1 bits are not read</source>
        <translation>verlustfreie JPEG-Pixel mit %1 Bit werden nicht gelesen</translation>
    </message>
    <message>
        <source>%1 samples per pixel are not read</source>
        <translation>%1 Samples pro Pixel werden nicht gelesen</translation>
    </message>
    <message>
        <source>%1 bits stored in %2 with %3 samples per pixel are not read</source>
        <translation>%1 gespeicherte Bit in %2 mit %3 Samples pro Pixel werden nicht gelesen</translation>
    </message>
    <message>
        <source>native pixel data of undefined length is not read</source>
        <translation>native Pixeldaten undefinierter Länge werden nicht gelesen</translation>
    </message>
    <message>
        <source>the pixel data holds %1 bytes, %2 are needed for %3 frame(s) of %4 x %5</source>
        <translation>die Pixeldaten enthalten %1 Bytes, %2 werden für %3 Bild(er) zu %4 x %5 benötigt</translation>
    </message>
    <message>
        <source>the compressed pixel data holds no image</source>
        <translation>die komprimierten Pixeldaten enthalten kein Bild</translation>
    </message>
    <message>
        <source>the header gives %1 frame(s), the compressed pixel data holds %2</source>
        <translation>der Header gibt %1 Bild(er) an, die komprimierten Pixeldaten enthalten %2</translation>
    </message>
    <message>
        <source>frame %1 of %2 is no lossless JPEG image of %3 x %4</source>
        <translation>Bild %1 von %2 ist kein verlustfreies JPEG-Bild zu %3 x %4</translation>
    </message>
    <message>
        <source>it gives no pixel spacing or no image orientation</source>
        <translation>sie gibt keinen Pixelabstand oder keine Bildausrichtung an</translation>
    </message>
    <message>
        <source>no DICOM image that can be read</source>
        <translation>kein DICOM-Bild, das gelesen werden kann</translation>
    </message>
    <message>
        <source>no file of its series could be read</source>
        <translation>keine Datei ihrer Serie konnte gelesen werden</translation>
    </message>
    <message>
        <source>its pixels could not be read</source>
        <translation>ihre Pixel konnten nicht gelesen werden</translation>
    </message>
    <message>
        <source>no slice of its series lies in one stack</source>
        <translation>keine Schicht ihrer Serie liegt in einem gemeinsamen Stapel</translation>
    </message>
    <message>
        <source>its position lies more than %1 mm from the origin of the patient&apos;s coordinates</source>
        <translation>ihre Position liegt mehr als %1 mm vom Ursprung der Patientenkoordinaten entfernt</translation>
    </message>
    <message>
        <source>its image size of %1 x %2 is that of no other slice of its series (%3)</source>
        <translation>ihre Bildgröße von %1 x %2 hat keine andere Schicht ihrer Serie (%3)</translation>
    </message>
    <message>
        <source>there is not enough memory for the %1 MB its pixels need</source>
        <translation>der Speicher reicht nicht für die %1 MB, die seine Pixel brauchen</translation>
    </message>
    <message>
        <source>it is a DICOMDIR, a directory of other files: choose one of the images it lists</source>
        <translation>es ist ein DICOMDIR, ein Verzeichnis anderer Dateien: wählen Sie eines der Bilder, die es aufführt</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>es ist keine Datei</translation>
    </message>
    <message>
        <source>its row and column directions are not at right angles</source>
        <translation>ihre Zeilen- und Spaltenrichtungen stehen nicht rechtwinklig zueinander</translation>
    </message>
    <message>
        <source>its image orientation is not two directions of unit length</source>
        <translation>ihre Bildausrichtung besteht nicht aus zwei Richtungen der Länge 1</translation>
    </message>
    <message>
        <source>its slice thickness of %1 mm is more than the %2 mm of any scanner</source>
        <translation>ihre Schichtdicke von %1 mm ist größer als die %2 mm jedes Scanners</translation>
    </message>
    <message>
        <source>its pixel spacing of %1 mm is more than the %2 mm of any scanner</source>
        <translation>ihr Pixelabstand von %1 mm ist größer als die %2 mm jedes Scanners</translation>
    </message>
</context>
<context>
    <name>DoctorInterviewData</name>
    <message>
        <source>Doctor interview</source>
        <translation>Anamnesegespräch</translation>
    </message>
</context>
<context>
    <name>GLWidget</name>
    <message>
        <source>Errir</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Cant add more vectors or points to this calculation</source>
        <translation>Dieser Berechnung können keine weiteren Vektoren oder Punkte hinzugefügt werden</translation>
    </message>
</context>
<context>
    <name>GavartVectors</name>
    <message>
        <source>[Sum]</source>
        <translation>[Summe]</translation>
    </message>
    <message>
        <source>[Substraction]</source>
        <translation>[Differenz]</translation>
    </message>
    <message>
        <source>[Couple replacement]</source>
        <translation>[Ersatz durch Kräftepaar]</translation>
    </message>
    <message>
        <source>[Unknown]</source>
        <translation>[Unbekannt]</translation>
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
        <translation>Widerstandszentrum</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Differenz</translation>
    </message>
    <message>
        <source>First point</source>
        <translation>Erster Punkt</translation>
    </message>
    <message>
        <source>Minuend</source>
        <translation>Minuend</translation>
    </message>
    <message>
        <source>Resultant</source>
        <translation>Resultierende</translation>
    </message>
    <message>
        <source>Resultant force</source>
        <translation>Resultierende Kraft</translation>
    </message>
    <message>
        <source>Second point</source>
        <translation>Zweiter Punkt</translation>
    </message>
    <message>
        <source>Subtrahend</source>
        <translation>Subtrahend</translation>
    </message>
</context>
<context>
    <name>Geometry</name>
    <message>
        <source>Calculating setup distances</source>
        <translation>Setup-Abstände werden berechnet</translation>
    </message>
    <message>
        <source>Checking collisions between teeth</source>
        <translation>Kollisionen zwischen Zähnen werden geprüft</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Attachment</translation>
    </message>
    <message>
        <source>filling holes...</source>
        <translation>Löcher werden gefüllt...</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Hilfslinie</translation>
    </message>
    <message>
        <source>Tooth: </source>
        <translation>Zahn: </translation>
    </message>
    <message>
        <source>(Phantom)</source>
        <translation>(Phantom)</translation>
    </message>
    <message>
        <source>Point to point</source>
        <translation>Punkt zu Punkt</translation>
    </message>
    <message>
        <source>offset</source>
        <translation>Versatz</translation>
    </message>
    <message>
        <source>Do you really want remove </source>
        <translation>Möchten Sie wirklich entfernen: </translation>
    </message>
    <message>
        <source>Removing object</source>
        <translation>Objekt wird entfernt</translation>
    </message>
    <message>
        <source>implant</source>
        <translation>Implantat</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Suspicious points</source>
        <translation>Verdächtige Punkte</translation>
    </message>
    <message>
        <source>Checking collisions
between teeth</source>
        <translation>Kollisionen zwischen
Zähnen werden geprüft</translation>
    </message>
    <message>
        <source>Creating boolean object...</source>
        <translation>Boolesches Objekt wird erstellt...</translation>
    </message>
    <message>
        <source>Splitting object...</source>
        <translation>Objekt wird geteilt...</translation>
    </message>
    <message>
        <source>Setup from arch</source>
        <translation>Setup aus dem Bogen</translation>
    </message>
    <message>
        <source>Setup from brackets</source>
        <translation>Setup aus den Brackets</translation>
    </message>
    <message>
        <source>Upper cliped teeth</source>
        <translation>Beschnittene obere Zähne</translation>
    </message>
    <message>
        <source>Lower cliped teeth</source>
        <translation>Beschnittene untere Zähne</translation>
    </message>
    <message>
        <source>Segment Area</source>
        <translation>Segmentfläche</translation>
    </message>
    <message>
        <source>Segment</source>
        <translation>Segment</translation>
    </message>
    <message>
        <source>AP Movement</source>
        <translation>AP-Bewegung</translation>
    </message>
    <message>
        <source>Extrusion</source>
        <translation>Extrusion</translation>
    </message>
    <message>
        <source>Intrusion</source>
        <translation>Intrusion</translation>
    </message>
    <message>
        <source>Root Movement</source>
        <translation>Wurzelbewegung</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Oberkiefer</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Unterkiefer</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>Cutting objects...</source>
        <translation>Objekte werden geschnitten...</translation>
    </message>
    <message>
        <source>Distance between point %1 and %2 is
    %3 mm on first compared study
    %4 mm on second compared study

Please check if points are picked correctly</source>
        <translation>Der Abstand zwischen Punkt %1 und %2 beträgt
    %3 mm in der ersten verglichenen Studie
    %4 mm in der zweiten verglichenen Studie

Bitte prüfen Sie, ob die Punkte richtig gewählt sind</translation>
    </message>
    <message>
        <source>Distance between point %1 and %2 is
    %3 mm on Zelk model
    %4 mm on volume data (DICOM files)

Please check if points are picked correctly</source>
        <translation>Der Abstand zwischen Punkt %1 und %2 beträgt
    %3 mm am Zelk-Modell
    %4 mm in den Volumendaten (DICOM-Dateien)

Bitte prüfen Sie, ob die Punkte richtig gewählt sind</translation>
    </message>
    <message>
        <source>Aligner position - </source>
        <translation>Aligner-Position - </translation>
    </message>
    <message>
        <source>Upper Aligner position - </source>
        <translation>Obere Aligner-Position - </translation>
    </message>
    <message>
        <source>Lower Aligner position - </source>
        <translation>Untere Aligner-Position - </translation>
    </message>
    <message>
        <source>Aligner final position</source>
        <translation>Aligner-Endposition</translation>
    </message>
    <message>
        <source>Upper Aligner final position</source>
        <translation>Obere Aligner-Endposition</translation>
    </message>
    <message>
        <source>Lower Aligner final position</source>
        <translation>Untere Aligner-Endposition</translation>
    </message>
    <message>
        <source>Adding cones...</source>
        <translation>Kegel werden hinzugefügt...</translation>
    </message>
    <message>
        <source>Conturing...</source>
        <translation>Konturen werden erstellt...</translation>
    </message>
    <message>
        <source>Removing small objects...</source>
        <translation>Kleine Objekte werden entfernt...</translation>
    </message>
    <message>
        <source>Teeth segmentation...</source>
        <translation>Zahnsegmentierung...</translation>
    </message>
    <message>
        <source>Creating tooth contour...</source>
        <translation>Zahnkontur wird erstellt...</translation>
    </message>
    <message>
        <source>Initial upper position</source>
        <translation>Ausgangsposition oben</translation>
    </message>
    <message>
        <source>Initial lower position</source>
        <translation>Ausgangsposition unten</translation>
    </message>
    <message>
        <source>not measured</source>
        <translation>nicht gemessen</translation>
    </message>
    <message>
        <source>The bracket of tooth %1 could not be seated on its crown. Take its points again on the crown, or choose another bracket.</source>
        <translation>Das Bracket von Zahn %1 konnte nicht auf seine Krone gesetzt werden. Setzen Sie seine Punkte erneut auf der Krone oder wählen Sie ein anderes Bracket.</translation>
    </message>
    <message>
        <source>The MotionBar of tooth %1 was not placed: the cut across its crown runs only %2 mm from the edge, short of the %3 mm asked. Take the tooth&apos;s points again on the crown&apos;s gingival edge, or lower its Distance to edge.</source>
        <translation>Der MotionBar von Zahn %1 wurde nicht gesetzt: Der Schnitt durch seine Krone reicht nur %2 mm von der Kante, weniger als die verlangten %3 mm. Nehmen Sie die Punkte des Zahns erneut am gingivalen Rand der Krone, oder verringern Sie den Abstand zur Kante.</translation>
    </message>
    <message>
        <source>The bracket of tooth %1 was not seated: the cut across its crown runs only %2 mm from the edge, short of the %3 mm its bracket asks. Turn the model to the crown&apos;s side (%4) and click its labial and lingual points on the crown&apos;s gingival edge, where it meets the gum, or lower its Distance to edge.</source>
        <translation>Das Bracket von Zahn %1 wurde nicht gesetzt: Der Schnitt durch seine Krone reicht nur %2 mm von der Kante, weniger als die %3 mm, die das Bracket verlangt. Drehen Sie das Modell zur Seite der Krone (%4) und klicken Sie seine labialen und lingualen Punkte am gingivalen Rand der Krone, wo sie auf das Zahnfleisch trifft, oder verringern Sie den Abstand zur Kante.</translation>
    </message>
    <message>
        <source>from the biting side, %1</source>
        <translation>von der Kauseite, %1</translation>
    </message>
    <message>
        <source>its first contact point with a neighbouring tooth</source>
        <translation>seinen ersten Kontaktpunkt mit einem Nachbarzahn</translation>
    </message>
    <message>
        <source>its second contact point with a neighbouring tooth</source>
        <translation>seinen zweiten Kontaktpunkt mit einem Nachbarzahn</translation>
    </message>
    <message>
        <source>from the crown&apos;s side, %1</source>
        <translation>von der Seite der Krone, %1</translation>
    </message>
    <message>
        <source>its labial point on the crown&apos;s gingival edge</source>
        <translation>seinen labialen Punkt am gingivalen Rand der Krone</translation>
    </message>
    <message>
        <source>the middle of its incisal edge</source>
        <translation>die Mitte seiner Schneidekante</translation>
    </message>
    <message>
        <source>its first cusp</source>
        <translation>seinen ersten Höcker</translation>
    </message>
    <message>
        <source>its second cusp</source>
        <translation>seinen zweiten Höcker</translation>
    </message>
    <message>
        <source>its lingual point on the crown&apos;s gingival edge</source>
        <translation>seinen lingualen Punkt am gingivalen Rand der Krone</translation>
    </message>
    <message>
        <source>The click of tooth %1 met no surface of the model, and nothing was taken. Take %2, on the crown of %1 itself.</source>
        <translation>Der Klick für Zahn %1 traf keine Oberfläche des Modells, und nichts wurde übernommen. Setzen Sie %2, auf der Krone von %1 selbst.</translation>
    </message>
    <message>
        <source>The click did not reach the crown of tooth %1, and nothing was taken. Take %2, on the crown of %1 itself.</source>
        <translation>Der Klick erreichte die Krone von Zahn %1 nicht, und nichts wurde übernommen. Setzen Sie %2, auf der Krone von %1 selbst.</translation>
    </message>
    <message>
        <source>The click did not reach the crown of tooth %1: it landed on a neighbour or the gum, and its width was not taken. Take %2, on the crown of %1 itself.</source>
        <translation>Der Klick erreichte die Krone von Zahn %1 nicht: Er traf einen Nachbarzahn oder das Zahnfleisch, und seine Breite wurde nicht übernommen. Setzen Sie %2, auf der Krone von %1 selbst.</translation>
    </message>
</context>
<context>
    <name>GeometryGroup</name>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
</context>
<context>
    <name>GeometryJobCheckImplantsSafetyZones</name>
    <message>
        <source>tooth: </source>
        <translation>Zahn: </translation>
    </message>
</context>
<context>
    <name>GeometryJobMerger</name>
    <message>
        <source>No geometry loaded</source>
        <translation>Keine Geometrie geladen</translation>
    </message>
    <message>
        <source>No named matrices</source>
        <translation>Keine benannten Matrizen</translation>
    </message>
    <message>
        <source>No teeth</source>
        <translation>Keine Zähne</translation>
    </message>
    <message>
        <source>Merging</source>
        <translation>Zusammenführen</translation>
    </message>
    <message>
        <source>Merging failed: %1 could not be joined in %2</source>
        <translation>Zusammenführen fehlgeschlagen: %1 konnte nicht in %2 eingefügt werden</translation>
    </message>
    <message>
        <source> upper - merged</source>
        <translation> Oberkiefer - zusammengeführt</translation>
    </message>
    <message>
        <source> lower - merged DONE</source>
        <translation> Unterkiefer - zusammengeführt FERTIG</translation>
    </message>
</context>
<context>
    <name>GeometryObject</name>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
</context>
<context>
    <name>GeometryObjectImporter</name>
    <message>
        <source>the text STL file cannot be read (%1)</source>
        <translation>die Text-STL-Datei kann nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>not an STL file: no text STL (it does not start with &quot;solid&quot;) nor a binary one (%1)</source>
        <translation>keine STL-Datei: weder Text-STL (sie beginnt nicht mit &quot;solid&quot;) noch binäre STL (%1)</translation>
    </message>
    <message>
        <source>the STL file holds no facet</source>
        <translation>die STL-Datei enthält keine Facette</translation>
    </message>
    <message>
        <source>no importer reads files of this suffix</source>
        <translation>kein Importer liest Dateien mit dieser Endung</translation>
    </message>
    <message>
        <source>the file could not be opened</source>
        <translation>die Datei konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>not a PLY file (it does not start with &quot;ply&quot;)</source>
        <translation>keine PLY-Datei (sie beginnt nicht mit &quot;ply&quot;)</translation>
    </message>
    <message>
        <source>not a VRML 2.0 file (it does not start with &quot;#VRML V2.0&quot;)</source>
        <translation>keine VRML-2.0-Datei (sie beginnt nicht mit &quot;#VRML V2.0&quot;)</translation>
    </message>
    <message>
        <source>not an OBJ file (it is not text)</source>
        <translation>keine OBJ-Datei (sie ist kein Text)</translation>
    </message>
    <message>
        <source>not an STL file: no text STL (%1) nor a binary one (%2)</source>
        <translation>keine STL-Datei: weder Text-STL (%1) noch binäre STL (%2)</translation>
    </message>
</context>
<context>
    <name>ImageWidget</name>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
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
        <translation>Führendes Abutment festlegen</translation>
    </message>
    <message>
        <source>Align abutment</source>
        <translation>Abutment ausrichten</translation>
    </message>
    <message>
        <source>Export guiding</source>
        <translation>Führung exportieren</translation>
    </message>
    <message>
        <source>Lock implant</source>
        <translation>Implantat sperren</translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation>Implantat entfernen</translation>
    </message>
</context>
<context>
    <name>ImplantPropertiesToolbar</name>
    <message>
        <source>Brand</source>
        <translation>Marke</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Durchmesser</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Gingival length</source>
        <translation>Gingivale Länge</translation>
    </message>
    <message>
        <source>Crown length</source>
        <translation>Kronenlänge</translation>
    </message>
    <message>
        <source>Guiding type</source>
        <translation>Führungstyp</translation>
    </message>
    <message>
        <source>Guiding length</source>
        <translation>Führungslänge</translation>
    </message>
    <message>
        <source>Cylinder distance</source>
        <translation>Zylinderabstand</translation>
    </message>
    <message>
        <source>Inner diameter</source>
        <translation>Innendurchmesser</translation>
    </message>
    <message>
        <source>Height above implant</source>
        <translation>Höhe über dem Implantat</translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation>Implantat entfernen</translation>
    </message>
    <message>
        <source>Are you sure you want to remove selected implant?</source>
        <translation>Möchten Sie das ausgewählte Implantat wirklich entfernen?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Can not align selected abutment: top segment angle would be too wide</source>
        <translation>Das ausgewählte Abutment kann nicht ausgerichtet werden: der Winkel des oberen Segments wäre zu groß</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>Exportfehler</translation>
    </message>
    <message>
        <source>Error during file export</source>
        <translation>Fehler beim Exportieren der Datei</translation>
    </message>
    <message>
        <source>Checking safety zones</source>
        <translation>Sicherheitszonen werden geprüft</translation>
    </message>
    <message>
        <source>Please check distance between</source>
        <translation>Bitte prüfen Sie den Abstand zwischen</translation>
    </message>
    <message>
        <source>and</source>
        <translation>und</translation>
    </message>
    <message>
        <source>File upload</source>
        <translation>Datei-Upload</translation>
    </message>
    <message>
        <source>Nothing was exported: the scene has no model and no implant with a guiding sleeve.</source>
        <translation>Nichts wurde exportiert: die Szene enthält weder ein Modell noch ein Implantat mit Führungshülse.</translation>
    </message>
    <message>
        <source>Objects exported. Do not turn off computer before next message will appear.
Please check you mailbox in next 1 hour</source>
        <translation>Objekte exportiert. Schalten Sie den Computer nicht aus, bevor die nächste Meldung erscheint.
Bitte prüfen Sie in der nächsten Stunde Ihr Postfach</translation>
    </message>
</context>
<context>
    <name>ImplantsLibraryActionsGenerator</name>
    <message>
        <source>Create new implant</source>
        <translation>Neues Implantat erstellen</translation>
    </message>
    <message>
        <source>Edit implant</source>
        <translation>Implantat bearbeiten</translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation>Implantat entfernen</translation>
    </message>
    <message>
        <source>Import library</source>
        <translation>Bibliothek importieren</translation>
    </message>
    <message>
        <source>Export library</source>
        <translation>Bibliothek exportieren</translation>
    </message>
</context>
<context>
    <name>ImplantsTabActionsGenerator</name>
    <message>
        <source>Add implant</source>
        <translation>Implantat hinzufügen</translation>
    </message>
    <message>
        <source>Open implants library</source>
        <translation>Implantatbibliothek öffnen</translation>
    </message>
    <message>
        <source>Lock implants</source>
        <translation>Implantate sperren</translation>
    </message>
    <message>
        <source>Change name</source>
        <translation>Namen ändern</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Farbe ändern</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Replace by name</source>
        <translation>Nach Namen ersetzen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Export visible insert to STL</source>
        <translation>Sichtbaren Einsatz als STL exportieren</translation>
    </message>
    <message>
        <source>Import selected implant to library</source>
        <translation>Ausgewähltes Implantat in die Bibliothek importieren</translation>
    </message>
    <message>
        <source>Upload sleeve</source>
        <translation>Hülse hochladen</translation>
    </message>
    <message>
        <source>Upload insert</source>
        <translation>Einsatz hochladen</translation>
    </message>
    <message>
        <source>Set as maxillary</source>
        <translation>Als Oberkiefer festlegen</translation>
    </message>
    <message>
        <source>Set as mandibular</source>
        <translation>Als Unterkiefer festlegen</translation>
    </message>
    <message>
        <source>Set leading</source>
        <translation>Als führend festlegen</translation>
    </message>
    <message>
        <source>Make parallel to leading</source>
        <translation>Parallel zum führenden ausrichten</translation>
    </message>
    <message>
        <source>Set leading (Abutment)</source>
        <translation>Als führend festlegen (Abutment)</translation>
    </message>
    <message>
        <source>Make parallel to leading (Abutment)</source>
        <translation>Parallel zum führenden ausrichten (Abutment)</translation>
    </message>
    <message>
        <source>Import scan bodies</source>
        <translation>Scanbodys importieren</translation>
    </message>
    <message>
        <source>Add scan body</source>
        <translation>Scanbody hinzufügen</translation>
    </message>
    <message>
        <source>Remove scan body</source>
        <translation>Scanbody entfernen</translation>
    </message>
</context>
<context>
    <name>ImportScanBodiesDialog</name>
    <message>
        <source>Import error</source>
        <translation>Importfehler</translation>
    </message>
    <message>
        <source>Import finished succesfully</source>
        <translation>Import erfolgreich abgeschlossen</translation>
    </message>
</context>
<context>
    <name>LayerContainer</name>
    <message>
        <source>Creating 3D object</source>
        <translation>3D-Objekt wird erstellt</translation>
    </message>
    <message>
        <source>Updating textures</source>
        <translation>Texturen werden aktualisiert</translation>
    </message>
</context>
<context>
    <name>LayerContainerDICOMLoader</name>
    <message>
        <source>frame %1 of %2</source>
        <translation>Bild %1 von %2</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> und %1 weitere</translation>
    </message>
    <message>
        <source>their orientation differs from that of the file&apos;s other frames</source>
        <translation>ihre Ausrichtung weicht von der der übrigen Bilder der Datei ab</translation>
    </message>
    <message>
        <source>their orientation differs from the chosen slice&apos;s</source>
        <translation>ihre Ausrichtung weicht von der der gewählten Schicht ab</translation>
    </message>
    <message>
        <source>their pixel spacing differs from the %1 x %2 mm of the file&apos;s other frames</source>
        <translation>ihr Pixelabstand weicht von den %1 x %2 mm der übrigen Bilder der Datei ab</translation>
    </message>
    <message>
        <source>their pixel spacing differs from the chosen slice&apos;s %1 x %2 mm</source>
        <translation>ihr Pixelabstand weicht von den %1 x %2 mm der gewählten Schicht ab</translation>
    </message>
    <message>
        <source>%1 of %2 slices of the series were left out: %3 (%4)</source>
        <translation>%1 von %2 Schichten der Serie wurden ausgelassen: %3 (%4)</translation>
    </message>
    <message>
        <source>%1 gives a rescale slope of 0; taken as 1</source>
        <translation>%1 gibt eine Rescale-Steigung von 0 an; als 1 genommen</translation>
    </message>
    <message>
        <source>%1 give a rescale slope of 0; taken as 1</source>
        <translation>%1 geben eine Rescale-Steigung von 0 an; als 1 genommen</translation>
    </message>
    <message>
        <source>%1 file(s) of the series could not be read and were left out: %2</source>
        <translation>%1 Datei(en) der Serie konnten nicht gelesen werden und wurden ausgelassen: %2</translation>
    </message>
    <message>
        <source>%1 is a localizer (scout) and was left out; the series of its study beside it was loaded</source>
        <translation>%1 ist ein Übersichtsbild (Scout) und wurde ausgelassen; die Serie derselben Studie daneben wurde geladen</translation>
    </message>
    <message>
        <source>all %1 slices of the series give one position: they are stacked in the order of %2, as far apart as their slice thickness says</source>
        <translation>alle %1 Schichten der Serie geben dieselbe Position an: sie sind in der Reihenfolge %2 gestapelt, im Abstand ihrer Schichtdicke</translation>
    </message>
    <message>
        <source>the frames</source>
        <translation>der Bilder</translation>
    </message>
    <message>
        <source>their instance numbers or names</source>
        <translation>ihrer Instanznummern oder Namen</translation>
    </message>
    <message>
        <source>the order of the slices is not given by the file; they are stacked in the order of its frames, the first at the top</source>
        <translation>die Reihenfolge der Schichten ist in der Datei nicht angegeben; sie sind in der Reihenfolge ihrer Bilder gestapelt, die erste oben</translation>
    </message>
    <message>
        <source>the order of the slices is not given by the files; they are stacked by instance number, the first at the top</source>
        <translation>die Reihenfolge der Schichten ist in den Dateien nicht angegeben; sie sind nach Instanznummer gestapelt, die erste oben</translation>
    </message>
    <message>
        <source>the order of the slices is not given by the files; they are stacked by file name, the first at the top</source>
        <translation>die Reihenfolge der Schichten ist in den Dateien nicht angegeben; sie sind nach Dateiname gestapelt, die erste oben</translation>
    </message>
    <message>
        <source>%1 slice(s) missing between %2 and %3 (%4 mm apart, the series&apos; spacing is %5 mm) were made from those two, so that distances in the volume stay true</source>
        <translation>%1 fehlende Schicht(en) zwischen %2 und %3 (%4 mm auseinander, der Abstand der Serie ist %5 mm) wurden aus diesen beiden erzeugt, damit Abstände im Volumen stimmen</translation>
    </message>
    <message>
        <source>%1 of %2 slices give no position; each was placed by its %3 between its neighbours (%4)</source>
        <translation>%1 von %2 Schichten geben keine Position an; jede wurde nach ihrer %3 zwischen ihre Nachbarn gelegt (%4)</translation>
    </message>
    <message>
        <source>frame number</source>
        <translation>Bildnummer</translation>
    </message>
    <message>
        <source>instance number</source>
        <translation>Instanznummer</translation>
    </message>
    <message>
        <source>they give no position, and their frame numbers place them between no two frames that do</source>
        <translation>sie geben keine Position an, und ihre Bildnummern legen sie zwischen keine zwei Bilder, die eine angeben</translation>
    </message>
    <message>
        <source>they give no position, and their instance numbers place them between no two slices that do</source>
        <translation>sie geben keine Position an, und ihre Instanznummern legen sie zwischen keine zwei Schichten, die eine angeben</translation>
    </message>
    <message>
        <source>they lie off the series&apos; spacing of %1 mm</source>
        <translation>sie liegen außerhalb des Serienabstands von %1 mm</translation>
    </message>
    <message>
        <source>they lie more than %1 mm from the rest of the series</source>
        <translation>sie liegen mehr als %1 mm vom Rest der Serie entfernt</translation>
    </message>
    <message>
        <source>the chosen slice gives no frame of reference, and not all slices of the series give the same: %1 give another than %2</source>
        <translation>die gewählte Schicht gibt kein Bezugssystem an, und nicht alle Schichten der Serie geben dasselbe an: %1 geben ein anderes an als %2</translation>
    </message>
    <message>
        <source>the chosen slice gives no acquisition number, and not all slices of the series give the same: %1 give another than %2</source>
        <translation>die gewählte Schicht gibt keine Aufnahmenummer an, und nicht alle Schichten der Serie geben dieselbe an: %1 geben eine andere an als %2</translation>
    </message>
    <message>
        <source>they lie in another frame of reference than the chosen slice&apos;s</source>
        <translation>sie liegen in einem anderen Bezugssystem als die gewählte Schicht</translation>
    </message>
    <message>
        <source>their image size differs from the chosen slice&apos;s %1 x %2</source>
        <translation>ihre Bildgröße weicht von den %1 x %2 der gewählten Schicht ab</translation>
    </message>
    <message>
        <source>their position lies more than %1 mm from the origin of the patient&apos;s coordinates</source>
        <translation>ihre Position liegt mehr als %1 mm vom Ursprung der Patientenkoordinaten entfernt</translation>
    </message>
    <message>
        <source>they are of another acquisition than the chosen slice&apos;s (number %1) over the same part of the patient</source>
        <translation>sie gehören zu einer anderen Aufnahme als die gewählte Schicht (Nummer %1) über denselben Teil des Patienten</translation>
    </message>
    <message>
        <source>each lies where a slice of the chosen slice&apos;s acquisition lies</source>
        <translation>jede liegt dort, wo eine Schicht aus der Aufnahme der gewählten Schicht liegt</translation>
    </message>
    <message>
        <source>each lies where a frame of a lower number lies</source>
        <translation>jedes liegt dort, wo ein Bild mit niedrigerer Nummer liegt</translation>
    </message>
    <message>
        <source>each lies where a slice of a lower instance number lies</source>
        <translation>jede liegt dort, wo eine Schicht mit niedrigerer Instanznummer liegt</translation>
    </message>
    <message>
        <source>each lies where another slice lies that comes before it in the files&apos; order</source>
        <translation>jede liegt dort, wo eine andere Schicht liegt, die in der Reihenfolge der Dateien vor ihr kommt</translation>
    </message>
    <message>
        <source>it lies off its series&apos; spacing of %1 mm, so it is in no volume of the series</source>
        <translation>sie liegt außerhalb des Schichtabstands ihrer Serie von %1 mm und gehört daher zu keinem Volumen der Serie</translation>
    </message>
    <message>
        <source>%1 of the folder&apos;s entries are not files and were left out: %2</source>
        <translation>%1 der Einträge des Ordners sind keine Dateien und wurden ausgelassen: %2</translation>
    </message>
    <message>
        <source>a volume along the patient&apos;s axes that holds its tilted or turned slices would need %1 million voxels, too many for its %2 million pixels</source>
        <translation>ein Volumen entlang der Patientenachsen, das seine gekippten oder gedrehten Schichten fasst, bräuchte %1 Millionen Voxel, zu viele für seine %2 Millionen Pixel</translation>
    </message>
    <message>
        <source>the slices were taken with the gantry tilted by %1 degrees; the series was resampled onto the patient&apos;s axes, every voxel where its file says</source>
        <translation>die Schichten wurden mit um %1 Grad gekippter Gantry aufgenommen; die Serie wurde auf die Patientenachsen umgerechnet, jedes Voxel dort, wo seine Datei es angibt</translation>
    </message>
    <message>
        <source>the slices are turned %1 degrees from the patient&apos;s axes; the series was resampled onto them, every voxel where its file says</source>
        <translation>die Schichten sind um %1 Grad gegen die Patientenachsen gedreht; die Serie wurde auf sie umgerechnet, jedes Voxel dort, wo seine Datei es angibt</translation>
    </message>
    <message>
        <source>they lie off the line the other slices follow</source>
        <translation>sie liegen abseits der Linie, der die anderen Schichten folgen</translation>
    </message>
    <message>
        <source>its slices lie %1 mm apart, more than the %2 mm of any scanner</source>
        <translation>ihre Schichten liegen %1 mm auseinander, mehr als die %2 mm jedes Scanners</translation>
    </message>
    <message>
        <source>its slices lie along a line %1 degrees off their normal, past the steepest gantry tilt of %2 degrees</source>
        <translation>ihre Schichten liegen auf einer Linie %1 Grad neben ihrer Normalen, jenseits der steilsten Gantry-Neigung von %2 Grad</translation>
    </message>
    <message>
        <source>its pixels reach further from the origin of the patient&apos;s coordinates than any scanner</source>
        <translation>ihre Pixel reichen weiter vom Ursprung der Patientenkoordinaten weg als jeder Scanner</translation>
    </message>
</context>
<context>
    <name>LibraryArchive</name>
    <message>
        <source>The library %1 cannot be created: the folder %2 cannot be made.</source>
        <translation>Die Bibliothek %1 kann nicht erstellt werden: der Ordner %2 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The library %1 cannot be created: %2.</source>
        <translation>Die Bibliothek %1 kann nicht erstellt werden: %2.</translation>
    </message>
    <message>
        <source>The library %1 cannot be opened: %2.</source>
        <translation>Die Bibliothek %1 kann nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>The library %1 is not open.</source>
        <translation>Die Bibliothek %1 ist nicht geöffnet.</translation>
    </message>
    <message>
        <source>the catalogue cannot be stored</source>
        <translation>der Katalog kann nicht gespeichert werden</translation>
    </message>
    <message>
        <source>The library %1 cannot be written: %2.</source>
        <translation>Die Bibliothek %1 kann nicht geschrieben werden: %2.</translation>
    </message>
</context>
<context>
    <name>MainActionsGenerator</name>
    <message>
        <source>Import DICOM files</source>
        <translation>DICOM-Dateien importieren</translation>
    </message>
    <message>
        <source>Import XRay file</source>
        <translation>Röntgendatei importieren</translation>
    </message>
    <message>
        <source>Save study</source>
        <translation>Studie speichern</translation>
    </message>
    <message>
        <source>Save study as</source>
        <translation>Studie speichern unter</translation>
    </message>
    <message>
        <source>Import maxilla 3D model file</source>
        <translation>3D-Modelldatei des Oberkiefers importieren</translation>
    </message>
    <message>
        <source>Import mandible 3D model file</source>
        <translation>3D-Modelldatei des Unterkiefers importieren</translation>
    </message>
    <message>
        <source>Import 3D model file</source>
        <translation>3D-Modelldatei importieren</translation>
    </message>
    <message>
        <source>Create ISO file</source>
        <translation>ISO-Datei erstellen</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Upload as Zelk model file</source>
        <translation>Als Zelk-Modelldatei hochladen</translation>
    </message>
    <message>
        <source>Open study</source>
        <translation>Studie öffnen</translation>
    </message>
    <message>
        <source>Open study for comparison</source>
        <translation>Studie zum Vergleich öffnen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Verlauf löschen</translation>
    </message>
    <message>
        <source>Show volume</source>
        <translation>Volumen anzeigen</translation>
    </message>
    <message>
        <source>Show outline</source>
        <translation>Umriss anzeigen</translation>
    </message>
    <message>
        <source>Show planes</source>
        <translation>Ebenen anzeigen</translation>
    </message>
    <message>
        <source>Show MPI</source>
        <translation>MPI anzeigen</translation>
    </message>
    <message>
        <source>Show good volume quality</source>
        <translation>Gute Volumenqualität anzeigen</translation>
    </message>
    <message>
        <source>Show 3D objects</source>
        <translation>3D-Objekte anzeigen</translation>
    </message>
    <message>
        <source>Show occlusion</source>
        <translation>Okklusion anzeigen</translation>
    </message>
    <message>
        <source>Update occlusion</source>
        <translation>Okklusion aktualisieren</translation>
    </message>
    <message>
        <source>Show occlusion contact</source>
        <translation>Okklusionskontakte anzeigen</translation>
    </message>
    <message>
        <source>Show collisions</source>
        <translation>Kollisionen anzeigen</translation>
    </message>
    <message>
        <source>DICOM view</source>
        <translation>DICOM-Ansicht</translation>
    </message>
    <message>
        <source>Panoramic view</source>
        <translation>Panoramaansicht</translation>
    </message>
    <message>
        <source>Superimposition view</source>
        <translation>Überlagerungsansicht</translation>
    </message>
    <message>
        <source>One view</source>
        <translation>Eine Ansicht</translation>
    </message>
    <message>
        <source>Four views</source>
        <translation>Vier Ansichten</translation>
    </message>
    <message>
        <source>Two views</source>
        <translation>Zwei Ansichten</translation>
    </message>
    <message>
        <source>Occlusion view</source>
        <translation>Okklusionsansicht</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoomen</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Einzeln</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Rotate object</source>
        <translation>Objekt drehen</translation>
    </message>
    <message>
        <source>Pan object</source>
        <translation>Objekt verschieben</translation>
    </message>
    <message>
        <source>Scale object</source>
        <translation>Objekt skalieren</translation>
    </message>
    <message>
        <source>Pan pivot</source>
        <translation>Drehpunkt verschieben</translation>
    </message>
    <message>
        <source>Pick point</source>
        <translation>Punkt wählen</translation>
    </message>
    <message>
        <source>Front view</source>
        <translation>Ansicht von vorn</translation>
    </message>
    <message>
        <source>Back view</source>
        <translation>Ansicht von hinten</translation>
    </message>
    <message>
        <source>Left view</source>
        <translation>Ansicht von links</translation>
    </message>
    <message>
        <source>Right view</source>
        <translation>Ansicht von rechts</translation>
    </message>
    <message>
        <source>Top view</source>
        <translation>Ansicht von oben</translation>
    </message>
    <message>
        <source>Bottom view</source>
        <translation>Ansicht von unten</translation>
    </message>
    <message>
        <source>Reset view</source>
        <translation>Ansicht zurücksetzen</translation>
    </message>
    <message>
        <source>Show / Hide all tabs</source>
        <translation>Alle Registerkarten ein-/ausblenden</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Feedback senden</translation>
    </message>
    <message>
        <source>Swap DICOMs right with left</source>
        <translation>DICOMs rechts mit links tauschen</translation>
    </message>
    <message>
        <source>Swap DICOMs head with foot</source>
        <translation>DICOMs Kopf mit Fuß tauschen</translation>
    </message>
    <message>
        <source>Swap DICOMs anterior with posterior</source>
        <translation>DICOMs anterior mit posterior tauschen</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Beige</source>
        <translation>Beige</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Mond</translation>
    </message>
    <message>
        <source>Open model file</source>
        <translation>Modelldatei öffnen</translation>
    </message>
    <message>
        <source>Open articulator file</source>
        <translation>Artikulatordatei öffnen</translation>
    </message>
    <message>
        <source>Open next model</source>
        <translation>Nächstes Modell öffnen</translation>
    </message>
    <message>
        <source>Manage models</source>
        <translation>Modelle verwalten</translation>
    </message>
    <message>
        <source>Save model file</source>
        <translation>Modelldatei speichern</translation>
    </message>
    <message>
        <source>Save model file as</source>
        <translation>Modelldatei speichern unter</translation>
    </message>
    <message>
        <source>Open model file for comparison</source>
        <translation>Modelldatei zum Vergleich öffnen</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Raster anzeigen</translation>
    </message>
    <message>
        <source>Hide bases</source>
        <translation>Sockel ausblenden</translation>
    </message>
    <message>
        <source>Perspective view</source>
        <translation>Perspektivische Ansicht</translation>
    </message>
    <message>
        <source>Stereo view</source>
        <translation>Stereoansicht</translation>
    </message>
    <message>
        <source>Show Maxilla</source>
        <translation>Oberkiefer anzeigen</translation>
    </message>
    <message>
        <source>Show Mandible</source>
        <translation>Unterkiefer anzeigen</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>Horizontalebene</translation>
    </message>
    <message>
        <source>Sagittal plane</source>
        <translation>Sagittalebene</translation>
    </message>
    <message>
        <source>Frontal plane</source>
        <translation>Frontalebene</translation>
    </message>
    <message>
        <source>Move current plane anteriorly (+1)</source>
        <translation>Aktuelle Ebene nach anterior verschieben (+1)</translation>
    </message>
    <message>
        <source>Move current plane anteriorly (+0.1)</source>
        <translation>Aktuelle Ebene nach anterior verschieben (+0.1)</translation>
    </message>
    <message>
        <source>Move current plane posteriorly (+1)</source>
        <translation>Aktuelle Ebene nach posterior verschieben (+1)</translation>
    </message>
    <message>
        <source>Move current plane posteriorly (+0.1)</source>
        <translation>Aktuelle Ebene nach posterior verschieben (+0.1)</translation>
    </message>
    <message>
        <source>Section by current plane</source>
        <translation>Schnitt durch aktuelle Ebene</translation>
    </message>
    <message>
        <source>Inverse section</source>
        <translation>Schnitt umkehren</translation>
    </message>
    <message>
        <source>Reset section</source>
        <translation>Schnitt zurücksetzen</translation>
    </message>
    <message>
        <source>Point to point measurement</source>
        <translation>Messung Punkt zu Punkt</translation>
    </message>
    <message>
        <source>Point to plane measurement</source>
        <translation>Messung Punkt zu Ebene</translation>
    </message>
    <message>
        <source>Angle measurement</source>
        <translation>Winkelmessung</translation>
    </message>
    <message>
        <source>Segment measurement</source>
        <translation>Segmentmessung</translation>
    </message>
    <message>
        <source>Reference point measurement</source>
        <translation>Messung zum Referenzpunkt</translation>
    </message>
    <message>
        <source>Plane to plane measurement</source>
        <translation>Messung Ebene zu Ebene</translation>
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
        <translation>Auf Ebene projizieren</translation>
    </message>
    <message>
        <source>Print measurements</source>
        <translation>Messungen drucken</translation>
    </message>
    <message>
        <source>Print view</source>
        <translation>Ansicht drucken</translation>
    </message>
    <message>
        <source>Print view (white background)</source>
        <translation>Ansicht drucken (weißer Hintergrund)</translation>
    </message>
    <message>
        <source>Print model front view 1:1</source>
        <translation>Modell-Frontansicht 1:1 drucken</translation>
    </message>
    <message>
        <source>Print model left view 1:1</source>
        <translation>Modell-Ansicht von links 1:1 drucken</translation>
    </message>
    <message>
        <source>Print model right view 1:1</source>
        <translation>Modell-Ansicht von rechts 1:1 drucken</translation>
    </message>
    <message>
        <source>Print model top view 1:1</source>
        <translation>Modell-Ansicht von oben 1:1 drucken</translation>
    </message>
    <message>
        <source>Print model bottom view 1:1</source>
        <translation>Modell-Ansicht von unten 1:1 drucken</translation>
    </message>
    <message>
        <source>Print occlusion</source>
        <translation>Okklusion drucken</translation>
    </message>
    <message>
        <source>Print report</source>
        <translation>Bericht drucken</translation>
    </message>
    <message>
        <source>Print surgical guide report</source>
        <translation>Bericht der chirurgischen Schablone drucken</translation>
    </message>
    <message>
        <source>Print drill guide report</source>
        <translation>Bericht der Bohrschablone drucken</translation>
    </message>
    <message>
        <source>Import cephalometry</source>
        <translation>Kephalometrie importieren</translation>
    </message>
    <message>
        <source>Export cephalometry</source>
        <translation>Kephalometrie exportieren</translation>
    </message>
    <message>
        <source>Delete cephalometry</source>
        <translation>Kephalometrie löschen</translation>
    </message>
    <message>
        <source>Close application</source>
        <translation>Anwendung schließen</translation>
    </message>
    <message>
        <source>Close study</source>
        <translation>Studie schließen</translation>
    </message>
    <message>
        <source>Superimpose models</source>
        <translation>Modelle überlagern</translation>
    </message>
    <message>
        <source>Cancel superimposition</source>
        <translation>Überlagerung abbrechen</translation>
    </message>
    <message>
        <source>Take picture</source>
        <translation>Bild aufnehmen</translation>
    </message>
    <message>
        <source>Application settings</source>
        <translation>Anwendungseinstellungen</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Change language</source>
        <translation>Sprache ändern</translation>
    </message>
    <message>
        <source>Model information</source>
        <translation>Modellinformationen</translation>
    </message>
    <message>
        <source>Lock study</source>
        <translation>Studie sperren</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Version history</source>
        <translation>Versionsverlauf</translation>
    </message>
    <message>
        <source>Show default tabs</source>
        <translation>Standard-Registerkarten anzeigen</translation>
    </message>
    <message>
        <source>Reset software GUI</source>
        <translation>Programmoberfläche zurücksetzen</translation>
    </message>
    <message>
        <source>Generate PDF with six views</source>
        <translation>PDF mit sechs Ansichten erstellen</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Close model file</source>
        <translation>Modelldatei schließen</translation>
    </message>
    <message>
        <source>Open model file</source>
        <translation>Modelldatei öffnen</translation>
    </message>
    <message>
        <source>Open next model</source>
        <translation>Nächstes Modell öffnen</translation>
    </message>
    <message>
        <source>Manage models</source>
        <translation>Modelle verwalten</translation>
    </message>
    <message>
        <source>Upload model</source>
        <translation>Modell hochladen</translation>
    </message>
    <message>
        <source>Superimpose models</source>
        <translation>Modelle überlagern</translation>
    </message>
    <message>
        <source>Cancel superimposition</source>
        <translation>Überlagerung abbrechen</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Revert soft tissue object types</source>
        <translation>Weichgewebe-Objekttypen zurücksetzen</translation>
    </message>
    <message>
        <source>Export visible objects seperately</source>
        <translation>Sichtbare Objekte einzeln exportieren</translation>
    </message>
    <message>
        <source>Open study</source>
        <translation>Studie öffnen</translation>
    </message>
    <message>
        <source>Open study for comparison</source>
        <translation>Studie zum Vergleich öffnen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Verlauf löschen</translation>
    </message>
    <message>
        <source>Show volume</source>
        <translation>Volumen anzeigen</translation>
    </message>
    <message>
        <source>Show outline</source>
        <translation>Umriss anzeigen</translation>
    </message>
    <message>
        <source>Show planes</source>
        <translation>Ebenen anzeigen</translation>
    </message>
    <message>
        <source>Show MPI</source>
        <translation>MPI anzeigen</translation>
    </message>
    <message>
        <source>Show good volume quality</source>
        <translation>Gute Volumenqualität anzeigen</translation>
    </message>
    <message>
        <source>Show 3D objects</source>
        <translation>3D-Objekte anzeigen</translation>
    </message>
    <message>
        <source>Show occlusion</source>
        <translation>Okklusion anzeigen</translation>
    </message>
    <message>
        <source>Show original colors adjustments</source>
        <translation>Anpassungen der Originalfarben anzeigen</translation>
    </message>
    <message>
        <source>Update occlusion</source>
        <translation>Okklusion aktualisieren</translation>
    </message>
    <message>
        <source>Show occlusion contact</source>
        <translation>Okklusionskontakte anzeigen</translation>
    </message>
    <message>
        <source>Show collisions</source>
        <translation>Kollisionen anzeigen</translation>
    </message>
    <message>
        <source>Detect collisions</source>
        <translation>Kollisionen erkennen</translation>
    </message>
    <message>
        <source>DICOM view</source>
        <translation>DICOM-Ansicht</translation>
    </message>
    <message>
        <source>Panoramic view</source>
        <translation>Panoramaansicht</translation>
    </message>
    <message>
        <source>Implant view</source>
        <translation>Implantatansicht</translation>
    </message>
    <message>
        <source>Six views</source>
        <translation>Sechs Ansichten</translation>
    </message>
    <message>
        <source>Custom views</source>
        <translation>Benutzerdefinierte Ansichten</translation>
    </message>
    <message>
        <source>Superimposition view</source>
        <translation>Überlagerungsansicht</translation>
    </message>
    <message>
        <source>One view</source>
        <translation>Eine Ansicht</translation>
    </message>
    <message>
        <source>Four views</source>
        <translation>Vier Ansichten</translation>
    </message>
    <message>
        <source>Two views</source>
        <translation>Zwei Ansichten</translation>
    </message>
    <message>
        <source>Occlusion view</source>
        <translation>Okklusionsansicht</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoomen</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Einzeln</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Rotate object</source>
        <translation>Objekt drehen</translation>
    </message>
    <message>
        <source>Pan object</source>
        <translation>Objekt verschieben</translation>
    </message>
    <message>
        <source>Scale object</source>
        <translation>Objekt skalieren</translation>
    </message>
    <message>
        <source>Pan pivot</source>
        <translation>Drehpunkt verschieben</translation>
    </message>
    <message>
        <source>Pick point</source>
        <translation>Punkt wählen</translation>
    </message>
    <message>
        <source>Front view</source>
        <translation>Ansicht von vorn</translation>
    </message>
    <message>
        <source>Back view</source>
        <translation>Ansicht von hinten</translation>
    </message>
    <message>
        <source>Left view</source>
        <translation>Ansicht von links</translation>
    </message>
    <message>
        <source>Right view</source>
        <translation>Ansicht von rechts</translation>
    </message>
    <message>
        <source>Top view</source>
        <translation>Ansicht von oben</translation>
    </message>
    <message>
        <source>Bottom view</source>
        <translation>Ansicht von unten</translation>
    </message>
    <message>
        <source>Reset view</source>
        <translation>Ansicht zurücksetzen</translation>
    </message>
    <message>
        <source>Show orginal colors</source>
        <translation>Originalfarben anzeigen</translation>
    </message>
    <message>
        <source>Hide not orginal</source>
        <translation>Nicht-Originale ausblenden</translation>
    </message>
    <message>
        <source>Show/Hide all tabs</source>
        <translation>Alle Registerkarten ein-/ausblenden</translation>
    </message>
    <message>
        <source>&amp;Account</source>
        <translation>&amp;Konto</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Feedback senden</translation>
    </message>
    <message>
        <source>Swap DICOMs right with left</source>
        <translation>DICOMs rechts mit links tauschen</translation>
    </message>
    <message>
        <source>Swap DICOMs head with foot</source>
        <translation>DICOMs Kopf mit Fuß tauschen</translation>
    </message>
    <message>
        <source>Swap DICOMs anterior with posterior</source>
        <translation>DICOMs anterior mit posterior tauschen</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Beige</source>
        <translation>Beige</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Mond</translation>
    </message>
    <message>
        <source>Open articulator file</source>
        <translation>Artikulatordatei öffnen</translation>
    </message>
    <message>
        <source>Open model file for comparison</source>
        <translation>Modelldatei zum Vergleich öffnen</translation>
    </message>
    <message>
        <source>Load attachement</source>
        <translation>Attachment laden</translation>
    </message>
    <message>
        <source>Load cube</source>
        <translation>Würfel laden</translation>
    </message>
    <message>
        <source>Load ball</source>
        <translation>Kugel laden</translation>
    </message>
    <message>
        <source>Load oval</source>
        <translation>Oval laden</translation>
    </message>
    <message>
        <source>Load trapezoid</source>
        <translation>Trapez laden</translation>
    </message>
    <message>
        <source>Merge upper objects</source>
        <translation>Oberkieferobjekte zusammenführen</translation>
    </message>
    <message>
        <source>Merge upper objects from view</source>
        <translation>Oberkieferobjekte aus der Ansicht zusammenführen</translation>
    </message>
    <message>
        <source>Merge lower objects from view</source>
        <translation>Unterkieferobjekte aus der Ansicht zusammenführen</translation>
    </message>
    <message>
        <source>Merge lower objects</source>
        <translation>Unterkieferobjekte zusammenführen</translation>
    </message>
    <message>
        <source>Replace object</source>
        <translation>Objekt ersetzen</translation>
    </message>
    <message>
        <source>Save model file</source>
        <translation>Modelldatei speichern</translation>
    </message>
    <message>
        <source>Save model file as</source>
        <translation>Modelldatei speichern unter</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Raster anzeigen</translation>
    </message>
    <message>
        <source>Hide bases</source>
        <translation>Sockel ausblenden</translation>
    </message>
    <message>
        <source>Show RTG</source>
        <translation>Röntgenbild anzeigen</translation>
    </message>
    <message>
        <source>Hide left side</source>
        <translation>Linke Seite ausblenden</translation>
    </message>
    <message>
        <source>Hide right side</source>
        <translation>Rechte Seite ausblenden</translation>
    </message>
    <message>
        <source>Perspective view</source>
        <translation>Perspektivische Ansicht</translation>
    </message>
    <message>
        <source>Stereo view</source>
        <translation>Stereoansicht</translation>
    </message>
    <message>
        <source>Show Maxilla</source>
        <translation>Oberkiefer anzeigen</translation>
    </message>
    <message>
        <source>Show both jaws</source>
        <translation>Beide Kiefer anzeigen</translation>
    </message>
    <message>
        <source>Show Mandible</source>
        <translation>Unterkiefer anzeigen</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>Horizontalebene</translation>
    </message>
    <message>
        <source>Sagittal plane</source>
        <translation>Sagittalebene</translation>
    </message>
    <message>
        <source>Frontal plane</source>
        <translation>Frontalebene</translation>
    </message>
    <message>
        <source>Move current plane anteriorly (+1)</source>
        <translation>Aktuelle Ebene nach anterior verschieben (+1)</translation>
    </message>
    <message>
        <source>Move current plane anteriorly (+0.1)</source>
        <translation>Aktuelle Ebene nach anterior verschieben (+0.1)</translation>
    </message>
    <message>
        <source>Move current plane posteriorly (+1)</source>
        <translation>Aktuelle Ebene nach posterior verschieben (+1)</translation>
    </message>
    <message>
        <source>Move current plane posteriorly (+0.1)</source>
        <translation>Aktuelle Ebene nach posterior verschieben (+0.1)</translation>
    </message>
    <message>
        <source>Section by current plane</source>
        <translation>Schnitt durch aktuelle Ebene</translation>
    </message>
    <message>
        <source>Inverse section</source>
        <translation>Schnitt umkehren</translation>
    </message>
    <message>
        <source>Reset section</source>
        <translation>Schnitt zurücksetzen</translation>
    </message>
    <message>
        <source>Point to point measurement</source>
        <translation>Messung Punkt zu Punkt</translation>
    </message>
    <message>
        <source>Point to plane measurement</source>
        <translation>Messung Punkt zu Ebene</translation>
    </message>
    <message>
        <source>Angle measurement</source>
        <translation>Winkelmessung</translation>
    </message>
    <message>
        <source>Segment measurement</source>
        <translation>Segmentmessung</translation>
    </message>
    <message>
        <source>Reference point measurement</source>
        <translation>Messung zum Referenzpunkt</translation>
    </message>
    <message>
        <source>Plane to plane measurement</source>
        <translation>Messung Ebene zu Ebene</translation>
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
        <translation>Auf Ebene projizieren</translation>
    </message>
    <message>
        <source>Print measurements</source>
        <translation>Messungen drucken</translation>
    </message>
    <message>
        <source>Setup superimposition</source>
        <translation>Setup-Überlagerung</translation>
    </message>
    <message>
        <source>Take picture</source>
        <translation>Bild aufnehmen</translation>
    </message>
    <message>
        <source>Application settings</source>
        <translation>Anwendungseinstellungen</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Change language</source>
        <translation>Sprache ändern</translation>
    </message>
    <message>
        <source>Print view</source>
        <translation>Ansicht drucken</translation>
    </message>
    <message>
        <source>Print view (white background)</source>
        <translation>Ansicht drucken (weißer Hintergrund)</translation>
    </message>
    <message>
        <source>Print model front view 1:1</source>
        <translation>Modell-Frontansicht 1:1 drucken</translation>
    </message>
    <message>
        <source>Print model left view 1:1</source>
        <translation>Modell-Ansicht von links 1:1 drucken</translation>
    </message>
    <message>
        <source>Print model right view 1:1</source>
        <translation>Modell-Ansicht von rechts 1:1 drucken</translation>
    </message>
    <message>
        <source>Print model top view 1:1</source>
        <translation>Modell-Ansicht von oben 1:1 drucken</translation>
    </message>
    <message>
        <source>Print model bottom view 1:1</source>
        <translation>Modell-Ansicht von unten 1:1 drucken</translation>
    </message>
    <message>
        <source>Print occlusion</source>
        <translation>Okklusion drucken</translation>
    </message>
    <message>
        <source>Print drill guide report</source>
        <translation>Bericht der Bohrschablone drucken</translation>
    </message>
    <message>
        <source>Print surgical guide report</source>
        <translation>Bericht der chirurgischen Schablone drucken</translation>
    </message>
    <message>
        <source>Teeth segmentation batch</source>
        <translation>Zahnsegmentierung als Stapel</translation>
    </message>
    <message>
        <source>Model information</source>
        <translation>Modellinformationen</translation>
    </message>
    <message>
        <source>Lock study</source>
        <translation>Studie sperren</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Version history</source>
        <translation>Versionsverlauf</translation>
    </message>
    <message>
        <source>Show default tabs</source>
        <translation>Standard-Registerkarten anzeigen</translation>
    </message>
    <message>
        <source>Reset software GUI</source>
        <translation>Programmoberfläche zurücksetzen</translation>
    </message>
    <message>
        <source>Import cefalometry</source>
        <translation>Kephalometrie importieren</translation>
    </message>
    <message>
        <source>Export cefalometry</source>
        <translation>Kephalometrie exportieren</translation>
    </message>
    <message>
        <source>Export attachements</source>
        <translation>Attachments exportieren</translation>
    </message>
    <message>
        <source>Delete cefalometry</source>
        <translation>Kephalometrie löschen</translation>
    </message>
    <message>
        <source>Generate PDF with six views</source>
        <translation>PDF mit sechs Ansichten erstellen</translation>
    </message>
    <message>
        <source>Open management dialog</source>
        <translation>Verwaltungsdialog öffnen</translation>
    </message>
    <message>
        <source>Personal information</source>
        <translation>Persönliche Daten</translation>
    </message>
    <message>
        <source>New file</source>
        <translation>Neue Datei</translation>
    </message>
    <message>
        <source>Instructions for use</source>
        <translation>Gebrauchsanweisung</translation>
    </message>
    <message>
        <source>Generate XML</source>
        <translation>XML erzeugen</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Alle anzeigen</translation>
    </message>
    <message>
        <source>Semi automatic setup</source>
        <translation>Halbautomatisches Setup</translation>
    </message>
    <message>
        <source>Show brackets on wires</source>
        <translation>Brackets auf Bögen anzeigen</translation>
    </message>
    <message>
        <source>Hide gingivae</source>
        <translation>Gingiva ausblenden</translation>
    </message>
    <message>
        <source>not a picture in a format the program reads</source>
        <translation>kein Bild in einem Format, das das Programm liest</translation>
    </message>
    <message>
        <source>the picture could not be read (%1)</source>
        <translation>das Bild konnte nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>Import cephalometry</source>
        <translation>Kephalometrie importieren</translation>
    </message>
    <message>
        <source>Export cephalometry</source>
        <translation>Kephalometrie exportieren</translation>
    </message>
    <message>
        <source>Delete cephalometry</source>
        <translation>Kephalometrie löschen</translation>
    </message>
    <message>
        <source>Show MIP</source>
        <translation>MIP anzeigen</translation>
    </message>
    <message>
        <source>Swap DICOMs top with bottom</source>
        <translation>DICOMs oben mit unten tauschen</translation>
    </message>
    <message>
        <source>Swap DICOMs front with back</source>
        <translation>DICOMs vorn mit hinten tauschen</translation>
    </message>
    <message>
        <source>Load attachment</source>
        <translation>Attachment laden</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Load sphere</source>
        <translation>Kugel laden</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Print model 1:1</source>
        <translation>Modell 1:1 drucken</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Movement</source>
        <translation>Be&amp;wegung</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Current view</source>
        <translation>Aktuelle Ansicht</translation>
    </message>
    <message>
        <source>Planes</source>
        <translation>Ebenen</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Schnitt</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Messungen</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Werkzeuge</translation>
    </message>
    <message>
        <source>&amp;Skin</source>
        <translation>&amp;Design</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>Symbolleisten</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Manage models</source>
        <translation>Modelle &amp;verwalten</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Ansichten</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modelle</translation>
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
        <translation>Messung 16 BIS 26</translation>
    </message>
    <message>
        <source>Measurement 14 TO 24</source>
        <translation>Messung 14 BIS 24</translation>
    </message>
    <message>
        <source>Measurement 36 TO 46</source>
        <translation>Messung 36 BIS 46</translation>
    </message>
    <message>
        <source>Measurement 34 TO 44</source>
        <translation>Messung 34 BIS 44</translation>
    </message>
    <message>
        <source>Measurement Lu</source>
        <translation>Messung Lu</translation>
    </message>
    <message>
        <source>Bolton entire index: %1 %, expected: %2 %, deviation: %3 %</source>
        <translation>Bolton-Gesamtindex: %1 %, erwartet: %2 %, Abweichung: %3 %</translation>
    </message>
    <message>
        <source>Bolton partial index: %1 %, expected: %2 %, deviation: %3 %</source>
        <translation>Bolton-Teilindex: %1 %, erwartet: %2 %, Abweichung: %3 %</translation>
    </message>
    <message>
        <source>Lundstrom maxilla S1: %1 mm, S2: %2 mm, S3: %3 mm, S4: %4 mm, S5: %5 mm, S6: %6 mm, discrepancy: %7 mm</source>
        <translation>Lundström Oberkiefer S1: %1 mm, S2: %2 mm, S3: %3 mm, S4: %4 mm, S5: %5 mm, S6: %6 mm, Diskrepanz: %7 mm</translation>
    </message>
    <message>
        <source>Lundstrom mandible S1: %1 mm, S2: %2 mm, S3: %3 mm, S4: %4 mm, S5: %5 mm, S6: %6 mm, discrepancy: %7 mm</source>
        <translation>Lundström Unterkiefer S1: %1 mm, S2: %2 mm, S3: %3 mm, S4: %4 mm, S5: %5 mm, S6: %6 mm, Diskrepanz: %7 mm</translation>
    </message>
    <message>
        <source>Tonn: %1 %, expected: %2 %</source>
        <translation>Tonn: %1 %, erwartet: %2 %</translation>
    </message>
    <message>
        <source>Tonn Maxilla measured %1 mm, expected: %2 mm, deviation: %3 mm</source>
        <translation>Tonn Oberkiefer gemessen %1 mm, erwartet: %2 mm, Abweichung: %3 mm</translation>
    </message>
    <message>
        <source>Tonn Mandible measured %1 mm, expected: %2 mm, deviation: %3 mm</source>
        <translation>Tonn Unterkiefer gemessen %1 mm, erwartet: %2 mm, Abweichung: %3 mm</translation>
    </message>
    <message>
        <source>Korkhaus maxilla expected: %1 mm, mandible expected: %2 mm</source>
        <translation>Korkhaus Oberkiefer erwartet: %1 mm, Unterkiefer erwartet: %2 mm</translation>
    </message>
    <message>
        <source>Korkhaus maxilla deviation: %1 mm, mandible deviation: %2 mm</source>
        <translation>Korkhaus Oberkiefer Abweichung: %1 mm, Unterkiefer Abweichung: %2 mm</translation>
    </message>
    <message>
        <source>Popovich maxilla expected: %1 mm, left side measured: %2 mm, left side deviation: %3 mm, right side measured: %4 mm, right side deviation: %5 mm</source>
        <translation>Popovich Oberkiefer erwartet: %1 mm, linke Seite gemessen: %2 mm, Abweichung links: %3 mm, rechte Seite gemessen: %4 mm, Abweichung rechts: %5 mm</translation>
    </message>
    <message>
        <source>Popovich mandible expected: %1 mm, left side measured: %2 mm, left side deviation: %3 mm, right side measured: %4 mm, right side deviation: %5 mm</source>
        <translation>Popovich Unterkiefer erwartet: %1 mm, linke Seite gemessen: %2 mm, Abweichung links: %3 mm, rechte Seite gemessen: %4 mm, Abweichung rechts: %5 mm</translation>
    </message>
    <message>
        <source>Pont upper incisors sum: %1 mm, anterior width expected: %2 mm, posterior width expected: %3 mm</source>
        <translation>Pont Summe der oberen Schneidezähne: %1 mm, erwartete vordere Breite: %2 mm, erwartete hintere Breite: %3 mm</translation>
    </message>
    <message>
        <source>Pont maxilla anterior width deviation: %1 mm, posterior width deviation: %2 mm</source>
        <translation>Pont Oberkiefer Abweichung vordere Breite: %1 mm, Abweichung hintere Breite: %2 mm</translation>
    </message>
    <message>
        <source>Pont mandible anterior width deviation: %1 mm, posterior width deviation: %2 mm</source>
        <translation>Pont Unterkiefer Abweichung vordere Breite: %1 mm, Abweichung hintere Breite: %2 mm</translation>
    </message>
    <message>
        <source>Anterio ratio: %1 %</source>
        <translation>Anteriores Verhältnis: %1 %</translation>
    </message>
    <message>
        <source>PARIndex upper right segment:</source>
        <translation>PAR-Index oberes rechtes Segment:</translation>
    </message>
    <message>
        <source>PARIndex upper anterior segment:</source>
        <translation>PAR-Index oberes anteriores Segment:</translation>
    </message>
    <message>
        <source>PARIndex upper left segment:</source>
        <translation>PAR-Index oberes linkes Segment:</translation>
    </message>
    <message>
        <source>PARIndex lower right segment:</source>
        <translation>PAR-Index unteres rechtes Segment:</translation>
    </message>
    <message>
        <source>PARIndex lower anterior segment:</source>
        <translation>PAR-Index unteres anteriores Segment:</translation>
    </message>
    <message>
        <source>PARIndex lower left segment:</source>
        <translation>PAR-Index unteres linkes Segment:</translation>
    </message>
    <message>
        <source>PARIndex right buccal occlusion:</source>
        <translation>PAR-Index rechte bukkale Okklusion:</translation>
    </message>
    <message>
        <source>PARIndex overjet:</source>
        <translation>PAR-Index Overjet:</translation>
    </message>
    <message>
        <source>PARIndex overbite:</source>
        <translation>PAR-Index Overbite:</translation>
    </message>
    <message>
        <source>PARIndex centerline:</source>
        <translation>PAR-Index Mittellinie:</translation>
    </message>
    <message>
        <source>PARIndex left buccal occlusion:</source>
        <translation>PAR-Index linke bukkale Okklusion:</translation>
    </message>
    <message>
        <source>PARIndex sum:</source>
        <translation>PAR-Index Summe:</translation>
    </message>
    <message>
        <source>Objects 3D</source>
        <translation>3D-Objekte</translation>
    </message>
    <message>
        <source>Vectors</source>
        <translation>Vektoren</translation>
    </message>
    <message>
        <source>Auto setup</source>
        <translation>Auto-Setup</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>Anamnese</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Leitfaden</translation>
    </message>
    <message>
        <source>Model files (%1)</source>
        <translation>Modelldateien (%1)</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>SSN:</source>
        <translation>Sozialversicherungsnr.:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse:</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Ort:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Land:</translation>
    </message>
    <message>
        <source>Clinic ID:</source>
        <translation>Klinik-ID:</translation>
    </message>
    <message>
        <source>Operator:</source>
        <translation>Bediener:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Kommentar:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Scan date:</source>
        <translation>Scandatum:</translation>
    </message>
    <message>
        <source>Vertical (y) changes relative to the Frankfort Horizontal Plane</source>
        <translation>Vertikale (y) Änderungen relativ zur Frankfurter Horizontalen</translation>
    </message>
    <message>
        <source>(positive values towards coronal)</source>
        <translation>(positive Werte nach koronal)</translation>
    </message>
    <message>
        <source>Sagittal (z) changes relative to the Frontal Plane</source>
        <translation>Sagittale (z) Änderungen relativ zur Frontalebene</translation>
    </message>
    <message>
        <source>(positive values towards anterior)</source>
        <translation>(positive Werte nach anterior)</translation>
    </message>
    <message>
        <source>Transverse (x) changes relative to the Mid-Sagittal Plane</source>
        <translation>Transversale (x) Änderungen relativ zur Mediansagittalebene</translation>
    </message>
    <message>
        <source>(positive values towards left)</source>
        <translation>(positive Werte nach links)</translation>
    </message>
    <message>
        <source>Vertical (y) distances relative to the Frankfort Horizontal Plane</source>
        <translation>Vertikale (y) Abstände relativ zur Frankfurter Horizontalen</translation>
    </message>
    <message>
        <source>Sagittal (z) distances relative to the Frontal Plane</source>
        <translation>Sagittale (z) Abstände relativ zur Frontalebene</translation>
    </message>
    <message>
        <source>Transverse (x) distances relative to the Mid-Sagittal Plane</source>
        <translation>Transversale (x) Abstände relativ zur Mediansagittalebene</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>die Datei existiert nicht</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>es ist keine Datei</translation>
    </message>
    <message>
        <source>no permission to read the file</source>
        <translation>keine Berechtigung, die Datei zu lesen</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>der Ordner existiert nicht</translation>
    </message>
    <message>
        <source>a file stands where the folder should be</source>
        <translation>an der Stelle des Ordners steht eine Datei</translation>
    </message>
    <message>
        <source>the folder takes no new files (no permission or a read-only disk)</source>
        <translation>der Ordner nimmt keine neuen Dateien an (keine Berechtigung oder schreibgeschütztes Laufwerk)</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>die Datei konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation>die Datei konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation>Registerkarten</translation>
    </message>
    <message>
        <source>The image folders are not set.</source>
        <translation>Die Bildordner sind nicht festgelegt.</translation>
    </message>
    <message>
        <source>Creating the ISO file was cancelled.</source>
        <translation>Das Erstellen der ISO-Datei wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The program that writes ISO files (xorriso or genisoimage) is not installed.</source>
        <translation>Das Programm, das ISO-Dateien schreibt (xorriso oder genisoimage), ist nicht installiert.</translation>
    </message>
    <message>
        <source>The program that writes ISO files could not be started.</source>
        <translation>Das Programm, das ISO-Dateien schreibt, konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>The program that writes ISO files did not finish in time.</source>
        <translation>Das Programm, das ISO-Dateien schreibt, wurde nicht rechtzeitig fertig.</translation>
    </message>
    <message>
        <source>The program that writes ISO files failed (exit code %1).</source>
        <translation>Das Programm, das ISO-Dateien schreibt, ist fehlgeschlagen (Exit-Code %1).</translation>
    </message>
    <message>
        <source>The ISO file could not be written.</source>
        <translation>Die ISO-Datei konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Bolton entire index: not measured</source>
        <translation>Bolton-Gesamtindex: nicht gemessen</translation>
    </message>
    <message>
        <source>Bolton partial index: not measured</source>
        <translation>Bolton-Teilindex: nicht gemessen</translation>
    </message>
    <message>
        <source>Tonn: not measured</source>
        <translation>Tonn: nicht gemessen</translation>
    </message>
    <message>
        <source>Aligners</source>
        <translation>Aligner</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Arches</source>
        <translation>Zahnbögen</translation>
    </message>
    <message>
        <source>Articulator</source>
        <translation>Artikulator</translation>
    </message>
    <message>
        <source>Begin position</source>
        <translation>Anfangsposition</translation>
    </message>
    <message>
        <source>Cefalometry</source>
        <translation>Kephalometrie</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Kephalometrie</translation>
    </message>
    <message>
        <source>Clinical card</source>
        <translation>Patientenkarte</translation>
    </message>
    <message>
        <source>IPA</source>
        <translation>IPA</translation>
    </message>
    <message>
        <source>Implants</source>
        <translation>Implantate</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Messung</translation>
    </message>
    <message>
        <source>MotionBar</source>
        <translation>MotionBar</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Object 3D</source>
        <translation>3D-Objekt</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Bilder</translation>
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
        <translation>Splint</translation>
    </message>
    <message>
        <source>S%1: %2 mm</source>
        <translation>S%1: %2 mm</translation>
    </message>
    <message>
        <source>S%1: not measured</source>
        <translation>S%1: nicht gemessen</translation>
    </message>
    <message>
        <source>Lundstrom maxilla: not measured</source>
        <translation>Lundström Oberkiefer: nicht gemessen</translation>
    </message>
    <message>
        <source>Lundstrom maxilla %1, discrepancy: not measured</source>
        <translation>Lundström Oberkiefer %1, Diskrepanz: nicht gemessen</translation>
    </message>
    <message>
        <source>Lundstrom mandible: not measured</source>
        <translation>Lundström Unterkiefer: nicht gemessen</translation>
    </message>
    <message>
        <source>Lundstrom mandible %1, discrepancy: not measured</source>
        <translation>Lundström Unterkiefer %1, Diskrepanz: nicht gemessen</translation>
    </message>
    <message>
        <source>Korkhaus: not measured</source>
        <translation>Korkhaus: nicht gemessen</translation>
    </message>
    <message>
        <source>Korkhaus maxilla deviation: %1 mm, mandible deviation: not measured</source>
        <translation>Korkhaus Oberkiefer Abweichung: %1 mm, Unterkiefer Abweichung: nicht gemessen</translation>
    </message>
    <message>
        <source>Korkhaus maxilla deviation: not measured, mandible deviation: %1 mm</source>
        <translation>Korkhaus Oberkiefer Abweichung: nicht gemessen, Unterkiefer Abweichung: %1 mm</translation>
    </message>
    <message>
        <source>Korkhaus maxilla and mandible deviation: not measured</source>
        <translation>Korkhaus Abweichung Ober- und Unterkiefer: nicht gemessen</translation>
    </message>
    <message>
        <source>Popovich: not measured</source>
        <translation>Popovich: nicht gemessen</translation>
    </message>
    <message>
        <source>Popovich maxilla expected: %1 mm, left side measured: %2 mm, left side deviation: %3 mm, right side not measured</source>
        <translation>Popovich Oberkiefer erwartet: %1 mm, linke Seite gemessen: %2 mm, Abweichung links: %3 mm, rechte Seite nicht gemessen</translation>
    </message>
    <message>
        <source>Popovich maxilla expected: %1 mm, left side not measured, right side measured: %2 mm, right side deviation: %3 mm</source>
        <translation>Popovich Oberkiefer erwartet: %1 mm, linke Seite nicht gemessen, rechte Seite gemessen: %2 mm, Abweichung rechts: %3 mm</translation>
    </message>
    <message>
        <source>Popovich maxilla expected: %1 mm, left and right sides not measured</source>
        <translation>Popovich Oberkiefer erwartet: %1 mm, linke und rechte Seite nicht gemessen</translation>
    </message>
    <message>
        <source>Popovich mandible expected: %1 mm, left side measured: %2 mm, left side deviation: %3 mm, right side not measured</source>
        <translation>Popovich Unterkiefer erwartet: %1 mm, linke Seite gemessen: %2 mm, Abweichung links: %3 mm, rechte Seite nicht gemessen</translation>
    </message>
    <message>
        <source>Popovich mandible expected: %1 mm, left side not measured, right side measured: %2 mm, right side deviation: %3 mm</source>
        <translation>Popovich Unterkiefer erwartet: %1 mm, linke Seite nicht gemessen, rechte Seite gemessen: %2 mm, Abweichung rechts: %3 mm</translation>
    </message>
    <message>
        <source>Popovich mandible expected: %1 mm, left and right sides not measured</source>
        <translation>Popovich Unterkiefer erwartet: %1 mm, linke und rechte Seite nicht gemessen</translation>
    </message>
    <message>
        <source>Pont: not measured</source>
        <translation>Pont: nicht gemessen</translation>
    </message>
    <message>
        <source>Pont maxilla anterior width deviation: %1 mm, posterior width not measured</source>
        <translation>Pont Oberkiefer Abweichung vordere Breite: %1 mm, hintere Breite nicht gemessen</translation>
    </message>
    <message>
        <source>Pont maxilla anterior width not measured, posterior width deviation: %1 mm</source>
        <translation>Pont Oberkiefer vordere Breite nicht gemessen, Abweichung hintere Breite: %1 mm</translation>
    </message>
    <message>
        <source>Pont maxilla widths: not measured</source>
        <translation>Pont Oberkiefer Breiten: nicht gemessen</translation>
    </message>
    <message>
        <source>Pont mandible anterior width deviation: %1 mm, posterior width not measured</source>
        <translation>Pont Unterkiefer Abweichung vordere Breite: %1 mm, hintere Breite nicht gemessen</translation>
    </message>
    <message>
        <source>Pont mandible anterior width not measured, posterior width deviation: %1 mm</source>
        <translation>Pont Unterkiefer vordere Breite nicht gemessen, Abweichung hintere Breite: %1 mm</translation>
    </message>
    <message>
        <source>Pont mandible widths: not measured</source>
        <translation>Pont Unterkiefer Breiten: nicht gemessen</translation>
    </message>
    <message>
        <source>Anterio ratio: not measured</source>
        <translation>Anteriores Verhältnis: nicht gemessen</translation>
    </message>
    <message>
        <source>PARIndex: not measured</source>
        <translation>PAR-Index: nicht gemessen</translation>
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
        <translation>Datei zu kurz</translation>
    </message>
    <message>
        <source>file shorter than its facet count</source>
        <translation>Datei kürzer als ihre Facettenanzahl</translation>
    </message>
    <message>
        <source>text outside a solid</source>
        <translation>Text außerhalb eines Solids</translation>
    </message>
    <message>
        <source>facet expected</source>
        <translation>Facette erwartet</translation>
    </message>
    <message>
        <source>bad facet normal</source>
        <translation>ungültige Facettennormale</translation>
    </message>
    <message>
        <source>outer loop expected</source>
        <translation>äußere Schleife erwartet</translation>
    </message>
    <message>
        <source>bad vertex</source>
        <translation>ungültiger Eckpunkt</translation>
    </message>
    <message>
        <source>facet end expected</source>
        <translation>Facettenende erwartet</translation>
    </message>
    <message>
        <source>no solid</source>
        <translation>kein Solid</translation>
    </message>
</context>
<context>
    <name>Moveable</name>
    <message>
        <source>degrees</source>
        <translation>Grad</translation>
    </message>
    <message>
        <source>Rotation around long-axis: </source>
        <translation>Rotation um die Längsachse: </translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Translation</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
</context>
<context>
    <name>NamedMatricesManager</name>
    <message>
        <source>Initial position</source>
        <translation>Ausgangsposition</translation>
    </message>
    <message>
        <source>Manual setup</source>
        <translation>Manuelles Setup</translation>
    </message>
</context>
<context>
    <name>NotesTabWidget</name>
    <message>
        <source>Change color</source>
        <translation>Farbe ändern</translation>
    </message>
    <message>
        <source>Change note</source>
        <translation>Notiz ändern</translation>
    </message>
    <message>
        <source>Add note</source>
        <translation>Notiz hinzufügen</translation>
    </message>
    <message>
        <source>Add note region</source>
        <translation>Notizbereich hinzufügen</translation>
    </message>
    <message>
        <source>Clear note region</source>
        <translation>Notizbereich löschen</translation>
    </message>
    <message>
        <source>Remove note</source>
        <translation>Notiz entfernen</translation>
    </message>
    <message>
        <source>Add attachement</source>
        <translation>Anhang hinzufügen</translation>
    </message>
    <message>
        <source>Remove attachement</source>
        <translation>Anhang entfernen</translation>
    </message>
    <message>
        <source>Print selected note</source>
        <translation>Ausgewählte Notiz drucken</translation>
    </message>
    <message>
        <source>Print all notes</source>
        <translation>Alle Notizen drucken</translation>
    </message>
    <message>
        <source>Save selected note</source>
        <translation>Ausgewählte Notiz speichern</translation>
    </message>
    <message>
        <source>Save all notes</source>
        <translation>Alle Notizen speichern</translation>
    </message>
</context>
<context>
    <name>Objects3DTabActionsGenerator</name>
    <message>
        <source>Change object name</source>
        <translation>Objektnamen ändern</translation>
    </message>
    <message>
        <source>Change object color</source>
        <translation>Objektfarbe ändern</translation>
    </message>
    <message>
        <source>Remove object</source>
        <translation>Objekt entfernen</translation>
    </message>
    <message>
        <source>Duplicate object</source>
        <translation>Objekt duplizieren</translation>
    </message>
    <message>
        <source>Reverse object</source>
        <translation>Objekt umkehren</translation>
    </message>
    <message>
        <source>Change group name</source>
        <translation>Gruppennamen ändern</translation>
    </message>
    <message>
        <source>Change group color</source>
        <translation>Gruppenfarbe ändern</translation>
    </message>
    <message>
        <source>Remove group (ungroup objects)</source>
        <translation>Gruppe entfernen (Objekte aus der Gruppe lösen)</translation>
    </message>
    <message>
        <source>Duplicate group</source>
        <translation>Gruppe duplizieren</translation>
    </message>
    <message>
        <source>Reverse group</source>
        <translation>Gruppe umkehren</translation>
    </message>
    <message>
        <source>Export object</source>
        <translation>Objekt exportieren</translation>
    </message>
    <message>
        <source>Upload object</source>
        <translation>Objekt hochladen</translation>
    </message>
    <message>
        <source>Upload object with scan bodies</source>
        <translation>Objekt mit Scanbodys hochladen</translation>
    </message>
    <message>
        <source>Add inserts to object</source>
        <translation>Einsätze zum Objekt hinzufügen</translation>
    </message>
    <message>
        <source>Add abutments to object</source>
        <translation>Abutments zum Objekt hinzufügen</translation>
    </message>
    <message>
        <source>Cut holes by implants</source>
        <translation>Löcher für Implantate schneiden</translation>
    </message>
    <message>
        <source>Cut holes by inserts</source>
        <translation>Löcher für Einsätze schneiden</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Alle anzeigen</translation>
    </message>
    <message>
        <source>Hide all</source>
        <translation>Alle ausblenden</translation>
    </message>
    <message>
        <source>Create nerve</source>
        <translation>Nerv erstellen</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
</context>
<context>
    <name>OpenResultFile</name>
    <message>
        <source>The file was written to:
%1
It could not be opened here.</source>
        <translation>Die Datei wurde geschrieben nach:
%1
Sie konnte hier nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The file was written to:
%1
No program on this computer opens files of this type (%2).</source>
        <translation>Die Datei wurde geschrieben nach:
%1
Kein Programm auf diesem Computer öffnet Dateien dieses Typs (%2).</translation>
    </message>
    <message>
        <source>The file was written to:
%1
in the folder:
%2</source>
        <translation>Die Datei wurde geschrieben nach:
%1
im Ordner:
%2</translation>
    </message>
</context>
<context>
    <name>PictureInfoDialog</name>
    <message>
        <source>Left_Profile</source>
        <translation>Profil_links</translation>
    </message>
    <message>
        <source>Left_Semi_Profile</source>
        <translation>Halbprofil_links</translation>
    </message>
    <message>
        <source>Anfas</source>
        <translation>En_face</translation>
    </message>
    <message>
        <source>Smile</source>
        <translation>Lächeln</translation>
    </message>
    <message>
        <source>Right_Semi_Profile</source>
        <translation>Halbprofil_rechts</translation>
    </message>
    <message>
        <source>Right_Profile</source>
        <translation>Profil_rechts</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Kephalometrie</translation>
    </message>
    <message>
        <source>Pantomogram</source>
        <translation>Panoramaaufnahme</translation>
    </message>
    <message>
        <source>PA</source>
        <translation>PA</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Oberkiefer</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Unterkiefer</translation>
    </message>
    <message>
        <source>Occlusion</source>
        <translation>Okklusion</translation>
    </message>
    <message>
        <source>Right_In_Mounth</source>
        <translation>Intraoral_rechts</translation>
    </message>
    <message>
        <source>Left_In_Mounth</source>
        <translation>Intraoral_links</translation>
    </message>
</context>
<context>
    <name>PicturesItemDelegate</name>
    <message>
        <source> [no date]</source>
        <translation> [kein Datum]</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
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
        <translation>In_den_Einstellungen_festlegen</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Put off brackets</source>
        <translation>Brackets entfernen</translation>
    </message>
    <message>
        <source>Save brackets position to XML</source>
        <translation>Bracketposition als XML speichern</translation>
    </message>
    <message>
        <source>Load brackets position from XML</source>
        <translation>Bracketposition aus XML laden</translation>
    </message>
    <message>
        <source>0. Undefined</source>
        <translation>0. Undefiniert</translation>
    </message>
    <message>
        <source>1. Contact</source>
        <translation>1. Kontakt</translation>
    </message>
    <message>
        <source>2. Appointed - consultation</source>
        <translation>2. Termin - Beratung</translation>
    </message>
    <message>
        <source>3. Dental treatment</source>
        <translation>3. Zahnbehandlung</translation>
    </message>
    <message>
        <source>4. Appointment diagnosis</source>
        <translation>4. Termin - Diagnose</translation>
    </message>
    <message>
        <source>5. Rejected</source>
        <translation>5. Abgelehnt</translation>
    </message>
    <message>
        <source>6. Qualified</source>
        <translation>6. Qualifiziert</translation>
    </message>
    <message>
        <source>7. Appointment - plan</source>
        <translation>7. Termin - Plan</translation>
    </message>
    <message>
        <source>8. Resignation</source>
        <translation>8. Rücktritt</translation>
    </message>
    <message>
        <source>9. Signing a contract</source>
        <translation>9. Vertragsunterzeichnung</translation>
    </message>
    <message>
        <source>10. First payment</source>
        <translation>10. Erste Zahlung</translation>
    </message>
    <message>
        <source>11. Int the course of treatment</source>
        <translation>11. In Behandlung</translation>
    </message>
    <message>
        <source>12. Retention</source>
        <translation>12. Retention</translation>
    </message>
    <message>
        <source>13. Archival</source>
        <translation>13. Archiviert</translation>
    </message>
    <message>
        <source>14. Test</source>
        <translation>14. Test</translation>
    </message>
    <message>
        <source>Safety zone is set bellow secure value (%1 mm). We do not recommend to use it. Are you still want to continue?</source>
        <translation>Die Sicherheitszone liegt unter dem sicheren Wert (%1 mm). Wir raten davon ab. Möchten Sie trotzdem fortfahren?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Don&apos;t show again.</source>
        <translation>Nicht mehr anzeigen.</translation>
    </message>
    <message>
        <source>Tooth:</source>
        <translation>Zahn:</translation>
    </message>
    <message>
        <source>Finding the best occlusion...</source>
        <translation>Beste Okklusion wird gesucht...</translation>
    </message>
    <message>
        <source>Creating brackets set...</source>
        <translation>Bracketsatz wird erstellt...</translation>
    </message>
    <message>
        <source>Generating XML...</source>
        <translation>XML wird erzeugt...</translation>
    </message>
    <message>
        <source>Generating medical card...</source>
        <translation>Patientenkarte wird erzeugt...</translation>
    </message>
    <message>
        <source>Exporting model...</source>
        <translation>Modell wird exportiert...</translation>
    </message>
    <message>
        <source>Occlusion measurement</source>
        <translation>Okklusionsmessung</translation>
    </message>
    <message>
        <source>Right mouse click to pick right condyle point</source>
        <translation>Rechtsklick, um den rechten Kondylenpunkt zu wählen</translation>
    </message>
    <message>
        <source>Right mouse click to pick left condyle point</source>
        <translation>Rechtsklick, um den linken Kondylenpunkt zu wählen</translation>
    </message>
    <message>
        <source>Right mouse click to pick contour point</source>
        <translation>Rechtsklick, um einen Konturpunkt zu wählen</translation>
    </message>
    <message>
        <source>Right mouse click on contour point to add new point</source>
        <translation>Rechtsklick auf einen Konturpunkt, um einen neuen Punkt hinzuzufügen</translation>
    </message>
    <message>
        <source>Right mouse click on contour point to remove this point</source>
        <translation>Rechtsklick auf einen Konturpunkt, um diesen Punkt zu entfernen</translation>
    </message>
    <message>
        <source>Right mouse click to pick global coordinate system point</source>
        <translation>Rechtsklick, um einen Punkt des globalen Koordinatensystems zu wählen</translation>
    </message>
    <message>
        <source>Right mouse click to pick plane point</source>
        <translation>Rechtsklick, um einen Ebenenpunkt zu wählen</translation>
    </message>
    <message>
        <source>Right mouse click to pick point for surgery</source>
        <translation>Rechtsklick, um einen Punkt für die Chirurgie zu wählen</translation>
    </message>
    <message>
        <source>Right mouse click to pick drill guide points</source>
        <translation>Rechtsklick, um Punkte der Bohrschablone zu wählen</translation>
    </message>
    <message>
        <source>Right mouse click to pick guide point</source>
        <translation>Rechtsklick, um einen Schablonenpunkt zu wählen</translation>
    </message>
    <message>
        <source>Right mouse click to pick macro measurement point</source>
        <translation>Rechtsklick, um einen Makro-Messpunkt zu wählen</translation>
    </message>
    <message>
        <source>Right mouse click to add note region</source>
        <translation>Rechtsklick, um einen Notizbereich hinzuzufügen</translation>
    </message>
    <message>
        <source>Right mouse click to pick measurement point</source>
        <translation>Rechtsklick, um einen Messpunkt zu wählen</translation>
    </message>
    <message>
        <source>Right mouse click to pick object to split</source>
        <translation>Rechtsklick, um das zu teilende Objekt zu wählen</translation>
    </message>
    <message>
        <source>Right mouse click to pick symetry point</source>
        <translation>Rechtsklick, um einen Symmetriepunkt zu wählen</translation>
    </message>
    <message>
        <source>You can&apos;t pick more than one point on the same side of the &apos;y&apos; axis at the same time</source>
        <translation>Sie können nicht gleichzeitig mehr als einen Punkt auf derselben Seite der &apos;y&apos;-Achse wählen</translation>
    </message>
    <message>
        <source>Right mouse click to pick cephalometry point %1 [ %2 ]</source>
        <translation>Rechtsklick, um den kephalometrischen Punkt %1 [ %2 ] zu wählen</translation>
    </message>
    <message>
        <source>Anterio</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>incomplete</source>
        <translation>unvollständig</translation>
    </message>
    <message>
        <source>Bolton</source>
        <translation>Bolton</translation>
    </message>
    <message>
        <source>Cracow analyse</source>
        <translation>Krakauer Analyse</translation>
    </message>
    <message>
        <source>Korkhaus</source>
        <translation>Korkhaus</translation>
    </message>
    <message>
        <source>Modell</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>PAR Index</source>
        <translation>PAR-Index</translation>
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
        <translation>Symmetrie</translation>
    </message>
    <message>
        <source>Teeth heights</source>
        <translation>Zahnhöhen</translation>
    </message>
    <message>
        <source>Tonn</source>
        <translation>Tonn</translation>
    </message>
    <message>
        <source>Comparison study</source>
        <translation>Vergleichsstudie</translation>
    </message>
    <message>
        <source>Superimposition</source>
        <translation>Überlagerung</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Coral</source>
        <translation>Koralle</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Limette</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Kastanienbraun</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Marineblau</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliv</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Orchid</source>
        <translation>Orchidee</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Plum</source>
        <translation>Pflaume</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Lila</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Silber</translation>
    </message>
    <message>
        <source>Tomato</source>
        <translation>Tomate</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Türkis</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Software initialization. Please wait...</source>
        <translation>Programm wird initialisiert. Bitte warten...</translation>
    </message>
    <message>
        <source>Application is already running!</source>
        <translation>Die Anwendung läuft bereits!</translation>
    </message>
    <message>
        <source>Last opened %1</source>
        <translation>Zuletzt geöffnet %1</translation>
    </message>
    <message>
        <source>Selected: %1</source>
        <translation>Ausgewählt: %1</translation>
    </message>
    <message>
        <source>You have picked %1 point(s)</source>
        <translation>Sie haben %1 Punkt(e) gewählt</translation>
    </message>
    <message>
        <source>Right mouse click on the model to pick point for superimposition</source>
        <translation>Rechtsklick auf das Modell, um einen Punkt für die Überlagerung zu wählen</translation>
    </message>
    <message>
        <source>Collision detected</source>
        <translation>Kollision erkannt</translation>
    </message>
    <message>
        <source>Rotation %4: %1, %5: %2, %6: %3</source>
        <translation>Rotation %4: %1, %5: %2, %6: %3</translation>
    </message>
    <message>
        <source>Panning %4: %1, %5: %2, %6: %3</source>
        <translation>Verschiebung %4: %1, %5: %2, %6: %3</translation>
    </message>
    <message>
        <source>Select point for cut</source>
        <translation>Punkt für den Schnitt wählen</translation>
    </message>
    <message>
        <source>Input calculation name:</source>
        <translation>Namen der Berechnung eingeben:</translation>
    </message>
    <message>
        <source>Calculation type:</source>
        <translation>Berechnungstyp:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Creating motion set...</source>
        <translation>Bewegungssatz wird erstellt...</translation>
    </message>
    <message>
        <source>Calculating setup steps...</source>
        <translation>Setup-Schritte werden berechnet...</translation>
    </message>
    <message>
        <source>Analysing model...</source>
        <translation>Modell wird analysiert...</translation>
    </message>
    <message>
        <source>Calculating occlusion...</source>
        <translation>Okklusion wird berechnet...</translation>
    </message>
    <message>
        <source>Calculating collisions...</source>
        <translation>Kollisionen werden berechnet...</translation>
    </message>
    <message>
        <source>Right Condyle</source>
        <translation>Rechter Kondylus</translation>
    </message>
    <message>
        <source>Left Condyle</source>
        <translation>Linker Kondylus</translation>
    </message>
    <message>
        <source>Incisal Point</source>
        <translation>Inzisalpunkt</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Hinten</translation>
    </message>
    <message>
        <source>Couple replacement</source>
        <translation>Ersatz durch Kräftepaar</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Vorn</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>Horizontalebene</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Overbite</translation>
    </message>
    <message>
        <source>Pick first arch center on incisors</source>
        <translation>Ersten Bogenmittelpunkt an den Schneidezähnen wählen</translation>
    </message>
    <message>
        <source>Pick second arch center on incisors</source>
        <translation>Zweiten Bogenmittelpunkt an den Schneidezähnen wählen</translation>
    </message>
    <message>
        <source>Plane to plane</source>
        <translation>Ebene zu Ebene</translation>
    </message>
    <message>
        <source>Point to plane</source>
        <translation>Punkt zu Ebene</translation>
    </message>
    <message>
        <source>Reference point</source>
        <translation>Referenzpunkt</translation>
    </message>
    <message>
        <source>Sagittal plane</source>
        <translation>Sagittalebene</translation>
    </message>
    <message>
        <source>Substraction</source>
        <translation>Differenz</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Virtual articulator protrusion: %1</source>
        <translation>Protrusion des virtuellen Artikulators: %1</translation>
    </message>
    <message>
        <source>Virtual articulator rotation around condyles: %1</source>
        <translation>Rotation des virtuellen Artikulators um die Kondylen: %1</translation>
    </message>
    <message>
        <source>Virtual articulator rotation around left condyle: %1</source>
        <translation>Rotation des virtuellen Artikulators um den linken Kondylus: %1</translation>
    </message>
    <message>
        <source>Virtual articulator rotation around right condyle: %1</source>
        <translation>Rotation des virtuellen Artikulators um den rechten Kondylus: %1</translation>
    </message>
    <message>
        <source>Pick first side arch point</source>
        <translation>Ersten seitlichen Bogenpunkt wählen</translation>
    </message>
    <message>
        <source>Pick second side arch point</source>
        <translation>Zweiten seitlichen Bogenpunkt wählen</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Send model to server!</source>
        <translation>Modell an den Server senden!</translation>
    </message>
    <message>
        <source>Unaccept upper brakcets</source>
        <translation>Obere Brackets nicht akzeptieren</translation>
    </message>
    <message>
        <source>Accept upper brakcets</source>
        <translation>Obere Brackets akzeptieren</translation>
    </message>
    <message>
        <source>Unaccept lower brakcets</source>
        <translation>Untere Brackets nicht akzeptieren</translation>
    </message>
    <message>
        <source>Accept lower brakcets</source>
        <translation>Untere Brackets akzeptieren</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Generating implant failed!</source>
        <translation>Erzeugen des Implantats fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>Lieferant</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Objects 3D</source>
        <translation>3D-Objekte</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Articulator</source>
        <translation>Artikulator</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Wafer</source>
        <translation>Splint</translation>
    </message>
    <message>
        <source>Drill guide</source>
        <translation>Bohrschablone</translation>
    </message>
    <message>
        <source>Surgery</source>
        <translation>Chirurgie</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Messungen</translation>
    </message>
    <message>
        <source>Implants</source>
        <translation>Implantate</translation>
    </message>
    <message>
        <source>Wax-up</source>
        <translation>Wax-up</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Kephalometrie</translation>
    </message>
    <message>
        <source>Missing tooth or tooth does not have all the measurements cause the algorithm will NOT work</source>
        <translation>Fehlt ein Zahn oder hat ein Zahn nicht alle Messungen, funktioniert der Algorithmus NICHT</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Zwischenstufe</translation>
    </message>
    <message>
        <source>Temporary layout</source>
        <translation>Vorläufiges Layout</translation>
    </message>
    <message>
        <source> weeks</source>
        <translation> Wochen</translation>
    </message>
    <message>
        <source>Close application</source>
        <translation>Anwendung schließen</translation>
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
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Alle speichern</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Ja, &amp;alle</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;ein, keine</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Standardwerte wiederherstellen</translation>
    </message>
</context>
<context>
    <name>Study</name>
    <message>
        <source>Tooth</source>
        <translation>Zahn</translation>
    </message>
    <message>
        <source>cut short or damaged at chunk 0x%1</source>
        <translation>abgeschnitten oder beschädigt bei Chunk 0x%1</translation>
    </message>
    <message>
        <source>not a study file, nor a laboratory model file that could be read</source>
        <translation>keine Studiendatei und keine lesbare Labormodelldatei</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation>die Datei konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>not a study file</source>
        <translation>keine Studiendatei</translation>
    </message>
    <message>
        <source>written by a newer version of the program</source>
        <translation>von einer neueren Version des Programms geschrieben</translation>
    </message>
    <message>
        <source>a bracket&apos;s slot point is not a position on a model</source>
        <translation>der Slotpunkt eines Brackets ist keine Position auf einem Modell</translation>
    </message>
    <message>
        <source>Generated</source>
        <translation>Erzeugt</translation>
    </message>
    <message>
        <source>Generated cephalometry picture</source>
        <translation>Erzeugtes Kephalometrie-Bild</translation>
    </message>
</context>
<context>
    <name>SuperimpositionViewWidget</name>
    <message>
        <source>Show volume left section</source>
        <translation>Linken Volumenschnitt anzeigen</translation>
    </message>
    <message>
        <source>Show volume front section</source>
        <translation>Vorderen Volumenschnitt anzeigen</translation>
    </message>
    <message>
        <source>Show volume right section</source>
        <translation>Rechten Volumenschnitt anzeigen</translation>
    </message>
    <message>
        <source>Superimpose</source>
        <translation>Überlagern</translation>
    </message>
    <message>
        <source>Clear points</source>
        <translation>Punkte löschen</translation>
    </message>
    <message>
        <source>Clear last point on upper view</source>
        <translation>Letzten Punkt in der oberen Ansicht löschen</translation>
    </message>
    <message>
        <source>Clear last point on lower view</source>
        <translation>Letzten Punkt in der unteren Ansicht löschen</translation>
    </message>
    <message>
        <source>Superimpose each part separately</source>
        <translation>Jeden Teil einzeln überlagern</translation>
    </message>
    <message>
        <source>Common transformation</source>
        <translation>Gemeinsame Transformation</translation>
    </message>
</context>
<context>
    <name>ToolBarGenerator</name>
    <message>
        <source>Implant properties</source>
        <translation>Implantateigenschaften</translation>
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
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>EditToolbar</source>
        <translation>EditToolbar</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Ansichten</translation>
    </message>
    <message>
        <source>ViewToolbar</source>
        <translation>ViewToolbar</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>Operationen</translation>
    </message>
    <message>
        <source>OperationsToolbar</source>
        <translation>OperationsToolbar</translation>
    </message>
    <message>
        <source>View operations</source>
        <translation>Ansichtsoperationen</translation>
    </message>
    <message>
        <source>ViewOperationsToolbar</source>
        <translation>ViewOperationsToolbar</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Sichtbarkeit</translation>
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
        <translation>Anamnesegespräch</translation>
    </message>
    <message>
        <source>Roth metal brackets</source>
        <translation>Roth-Metallbrackets</translation>
    </message>
    <message>
        <source>Roth self-ligating brackets</source>
        <translation>Roth-selbstligierende Brackets</translation>
    </message>
    <message>
        <source>Roth aesthetic brackets</source>
        <translation>Roth-Keramikbrackets</translation>
    </message>
</context>
<context>
    <name>Vexa::MainWindow</name>
    <message>
        <source>version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Colors adjustments</source>
        <translation>Farbanpassungen</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not available in this version</source>
        <translation>&quot;%1&quot; ist in dieser Version nicht verfügbar</translation>
    </message>
    <message>
        <source>Superimpose models</source>
        <translation>Modelle überlagern</translation>
    </message>
    <message>
        <source>Cancel the current superimposition before superimposing models again.</source>
        <translation>Brechen Sie die aktuelle Überlagerung ab, bevor Sie Modelle erneut überlagern.</translation>
    </message>
    <message>
        <source>Loading error</source>
        <translation>Ladefehler</translation>
    </message>
    <message>
        <source>Error during memory allocation</source>
        <translation>Fehler bei der Speicherzuweisung</translation>
    </message>
    <message>
        <source>study.iso</source>
        <translation>studie.iso</translation>
    </message>
    <message>
        <source>Pick CD container directory</source>
        <translation>Ordner für den CD-Container wählen</translation>
    </message>
    <message>
        <source>ISO files (*.iso)</source>
        <translation>ISO-Dateien (*.iso)</translation>
    </message>
    <message>
        <source>Saving study</source>
        <translation>Studie wird gespeichert</translation>
    </message>
    <message>
        <source>Saving error</source>
        <translation>Speicherfehler</translation>
    </message>
    <message>
        <source>Error during saving study file</source>
        <translation>Fehler beim Speichern der Studiendatei</translation>
    </message>
    <message>
        <source>Memory error</source>
        <translation>Speicherfehler (Arbeitsspeicher)</translation>
    </message>
    <message>
        <source>Creating ISO file</source>
        <translation>ISO-Datei wird erstellt</translation>
    </message>
    <message>
        <source>ISO file error</source>
        <translation>ISO-Dateifehler</translation>
    </message>
    <message>
        <source>Final position</source>
        <translation>Endposition</translation>
    </message>
    <message>
        <source>Begin position</source>
        <translation>Anfangsposition</translation>
    </message>
    <message>
        <source>Loading model file</source>
        <translation>Modelldatei wird geladen</translation>
    </message>
    <message>
        <source> : </source>
        <translation> : </translation>
    </message>
    <message>
        <source>Producer</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Implant</source>
        <translation>Implantat</translation>
    </message>
    <message>
        <source>Implant diameter</source>
        <translation>Implantatdurchmesser</translation>
    </message>
    <message>
        <source>Implant height</source>
        <translation>Implantathöhe</translation>
    </message>
    <message>
        <source>Tool diameter</source>
        <translation>Werkzeugdurchmesser</translation>
    </message>
    <message>
        <source>Height to stopper</source>
        <translation>Höhe bis zum Stopper</translation>
    </message>
    <message>
        <source>Drill guide report</source>
        <translation>Bericht der Bohrschablone</translation>
    </message>
    <message>
        <source>This document is derived from a patient case created in the %1 software and based on information entered by a user of said software. The user of the %1 software is solely responsible for the patient case, and the correctness, completeness and adequacy of all information entered. This document does not constitute advice by the %1 and/or by its affiliates and partners in any specific or general case and does not replace the diagnosis of an appropriately qualified dental specialist. %1 and its affiliates &amp; partners therefore explicitly exclude any liability for direct, consequential, incidental, indirect, punitive or other damages, resulting from or in connection with this document, or any errors or incompleteness in the information entered into the %1 software.</source>
        <translation>Dieses Dokument stammt aus einem Patientenfall, der in der Software %1 erstellt wurde, und beruht auf Angaben eines Benutzers dieser Software. Der Benutzer der Software %1 trägt die alleinige Verantwortung für den Patientenfall sowie für die Richtigkeit, Vollständigkeit und Angemessenheit aller eingegebenen Angaben. Dieses Dokument stellt weder im Einzelfall noch allgemein eine Beratung durch %1 und/oder seine verbundenen Unternehmen und Partner dar und ersetzt nicht die Diagnose eines entsprechend qualifizierten zahnmedizinischen Facharztes. %1 und seine verbundenen Unternehmen &amp; Partner schließen daher ausdrücklich jede Haftung für direkte, Folge-, Neben-, indirekte, Straf- oder sonstige Schäden aus, die aus diesem Dokument oder im Zusammenhang damit oder aus Fehlern oder Unvollständigkeiten der in die Software %1 eingegebenen Angaben entstehen.</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>Kundenname</translation>
    </message>
    <message>
        <source>Creation date</source>
        <translation>Erstellungsdatum</translation>
    </message>
    <message>
        <source>Client reference</source>
        <translation>Kundenreferenz</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>creators of</source>
        <translation>Ersteller von</translation>
    </message>
    <message>
        <source>DRILLING PROTOCOL</source>
        <translation>BOHRPROTOKOLL</translation>
    </message>
    <message>
        <source>General overview of case</source>
        <translation>Allgemeine Übersicht des Falls</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>STL (*.stl)</source>
        <translation>STL (*.stl)</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>Exportfehler</translation>
    </message>
    <message>
        <source>Error during exporting model</source>
        <translation>Fehler beim Exportieren des Modells</translation>
    </message>
    <message>
        <source>Save XML as</source>
        <translation>XML speichern unter</translation>
    </message>
    <message>
        <source>XML files (*.xml)</source>
        <translation>XML-Dateien (*.xml)</translation>
    </message>
    <message>
        <source>Error during saving XML file</source>
        <translation>Fehler beim Speichern der XML-Datei</translation>
    </message>
    <message>
        <source>Error during exporting objects</source>
        <translation>Fehler beim Exportieren der Objekte</translation>
    </message>
    <message>
        <source>Export picture</source>
        <translation>Bild exportieren</translation>
    </message>
    <message>
        <source>Cephalometry file (*.xml)</source>
        <translation>Kephalometrie-Datei (*.xml)</translation>
    </message>
    <message>
        <source>Error during exporting cephalometry</source>
        <translation>Fehler beim Exportieren der Kephalometrie</translation>
    </message>
    <message>
        <source>Remove?</source>
        <translation>Entfernen?</translation>
    </message>
    <message>
        <source>Do you want remove this cephalometry? This action can not be undone!</source>
        <translation>Möchten Sie diese Kephalometrie entfernen? Dies kann nicht rückgängig gemacht werden!</translation>
    </message>
    <message>
        <source>Remove error</source>
        <translation>Fehler beim Entfernen</translation>
    </message>
    <message>
        <source>Error during removing cephalometry</source>
        <translation>Fehler beim Entfernen der Kephalometrie</translation>
    </message>
    <message>
        <source>the folder does not let the file go (no permission)</source>
        <translation>der Ordner gibt die Datei nicht frei (keine Berechtigung)</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>die Datei existiert nicht</translation>
    </message>
    <message>
        <source>Export attachements</source>
        <translation>Attachments exportieren</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>The help pages are not installed. They are expected at:
%1</source>
        <translation>Die Hilfeseiten sind nicht installiert. Sie werden erwartet unter:
%1</translation>
    </message>
    <message>
        <source>Import DICOM files</source>
        <translation>DICOM-Dateien importieren</translation>
    </message>
    <message>
        <source>Import XRay file</source>
        <translation>Röntgendatei importieren</translation>
    </message>
    <message>
        <source>DICOM Files (*)</source>
        <translation>DICOM-Dateien (*)</translation>
    </message>
    <message>
        <source>it holds no DICOM data set</source>
        <translation>sie enthält keinen DICOM-Datensatz</translation>
    </message>
    <message>
        <source>Selected file is not valid DICOM file</source>
        <translation>Die gewählte Datei ist keine gültige DICOM-Datei</translation>
    </message>
    <message>
        <source>Patient: %1 %2
</source>
        <translation>Patient: %1 %2
</translation>
    </message>
    <message>
        <source>Do you want to import all files from directory ?</source>
        <translation>Möchten Sie alle Dateien aus dem Ordner importieren?</translation>
    </message>
    <message>
        <source>Found %1 DICOM files</source>
        <translation>%1 DICOM-Dateien gefunden</translation>
    </message>
    <message>
        <source>Loading DICOMs</source>
        <translation>DICOMs werden geladen</translation>
    </message>
    <message>
        <source>Error during loading DICOM file(s)</source>
        <translation>Fehler beim Laden der DICOM-Datei(en)</translation>
    </message>
    <message>
        <source>Loading warning</source>
        <translation>Ladewarnung</translation>
    </message>
    <message>
        <source>Image files (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</source>
        <translation>Bilddateien (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</translation>
    </message>
    <message>
        <source>Can not open selected image file</source>
        <translation>Die gewählte Bilddatei kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Pick cefalometry file</source>
        <translation>Kephalometrie-Datei wählen</translation>
    </message>
    <message>
        <source>Cefalometry files (*.xml)</source>
        <translation>Kephalometrie-Dateien (*.xml)</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Kephalometrie</translation>
    </message>
    <message>
        <source>Cephalometry with that name already exist. Do you want to continue?</source>
        <translation>Eine Kephalometrie mit diesem Namen existiert bereits. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Import error</source>
        <translation>Importfehler</translation>
    </message>
    <message>
        <source>Error during importing cephalometry</source>
        <translation>Fehler beim Importieren der Kephalometrie</translation>
    </message>
    <message>
        <source>Mail to the laboratory</source>
        <translation>Mail an das Labor</translation>
    </message>
    <message>
        <source>The mail to the laboratory was not sent: the mail account is not set up.</source>
        <translation>Die Mail an das Labor wurde nicht gesendet: das Mailkonto ist nicht eingerichtet.</translation>
    </message>
    <message>
        <source>The mail to the laboratory was not sent: %1</source>
        <translation>Die Mail an das Labor wurde nicht gesendet: %1</translation>
    </message>
    <message>
        <source>Mesio-distal teeth widths:</source>
        <translation>Mesiodistale Zahnbreiten:</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Zahn %1</translation>
    </message>
    <message>
        <source>Mesio-distal teeth heights:</source>
        <translation>Mesiodistale Zahnhöhen:</translation>
    </message>
    <message>
        <source>Model measurements</source>
        <translation>Modellmessungen</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Objects 3D</source>
        <translation>3D-Objekte</translation>
    </message>
    <message>
        <source>Vectors</source>
        <translation>Vektoren</translation>
    </message>
    <message>
        <source>Auto setup</source>
        <translation>Auto-Setup</translation>
    </message>
    <message>
        <source>Articulator</source>
        <translation>Artikulator</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analyse</translation>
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
        <translation>Zahnsegmentierung</translation>
    </message>
    <message>
        <source>Aligners</source>
        <translation>Aligner</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Arches</source>
        <translation>Zahnbögen</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Messungen</translation>
    </message>
    <message>
        <source>Clinical card</source>
        <translation>Patientenkarte</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>Anamnese</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Leitfaden</translation>
    </message>
    <message>
        <source>Surgery</source>
        <translation>Chirurgie</translation>
    </message>
    <message>
        <source>Wafer</source>
        <translation>Splint</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Print model 1:1</source>
        <translation>Modell 1:1 drucken</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>M&amp;ovement</source>
        <translation>B&amp;ewegung</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Current view</source>
        <translation>Aktuelle Ansicht</translation>
    </message>
    <message>
        <source>&amp;Planes</source>
        <translation>Ebe&amp;nen</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Schnitt</translation>
    </message>
    <message>
        <source>Mea&amp;surements</source>
        <translation>&amp;Messungen</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Werkzeuge</translation>
    </message>
    <message>
        <source>&amp;Skin</source>
        <translation>&amp;Design</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>Symbolleisten</translation>
    </message>
    <message>
        <source>&amp;Manage models</source>
        <translation>Modelle &amp;verwalten</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Ansichten</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modelle</translation>
    </message>
    <message>
        <source>Object 3D</source>
        <translation>3D-Objekt</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Messung</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Setup</translation>
    </message>
    <message>
        <source>Cefalometry</source>
        <translation>Kephalometrie</translation>
    </message>
    <message>
        <source>RUS</source>
        <translation>RUS</translation>
    </message>
    <message>
        <source>Implants</source>
        <translation>Implantate</translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation>Registerkarten</translation>
    </message>
    <message>
        <source>Open model file</source>
        <translation>Modelldatei öffnen</translation>
    </message>
    <message>
        <source>Model files (*.stl; *.ply)</source>
        <translation>Modelldateien (*.stl; *.ply)</translation>
    </message>
    <message>
        <source>Object replace</source>
        <translation>Objekt ersetzen</translation>
    </message>
    <message>
        <source>Select object</source>
        <translation>Objekt wählen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Import failed</source>
        <translation>Import fehlgeschlagen</translation>
    </message>
    <message>
        <source>Model files (*.stl)</source>
        <translation>Modelldateien (*.stl)</translation>
    </message>
    <message>
        <source>No objects found</source>
        <translation>Keine Objekte gefunden</translation>
    </message>
    <message>
        <source>Attachment import</source>
        <translation>Attachment-Import</translation>
    </message>
    <message>
        <source>Select parent tooth</source>
        <translation>Übergeordneten Zahn wählen</translation>
    </message>
    <message>
        <source>Merging upper teeth</source>
        <translation>Obere Zähne werden zusammengeführt</translation>
    </message>
    <message>
        <source>Merging lower teeth</source>
        <translation>Untere Zähne werden zusammengeführt</translation>
    </message>
    <message>
        <source>Model files (*.qvr)</source>
        <translation>Modelldateien (*.qvr)</translation>
    </message>
    <message>
        <source>Error during loading model file</source>
        <translation>Fehler beim Laden der Modelldatei</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Fehler!</translation>
    </message>
    <message>
        <source>You can not add more models to this case</source>
        <translation>Sie können diesem Fall keine weiteren Modelle hinzufügen</translation>
    </message>
    <message>
        <source>Load model file</source>
        <translation>Modelldatei laden</translation>
    </message>
    <message>
        <source>Model files (*.vexa;*.qvr)</source>
        <translation>Modelldateien (*.vexa;*.qvr)</translation>
    </message>
    <message>
        <source>Loading study file</source>
        <translation>Studiendatei wird geladen</translation>
    </message>
    <message>
        <source>Error during loading study file</source>
        <translation>Fehler beim Laden der Studiendatei</translation>
    </message>
    <message>
        <source>Open articulator file</source>
        <translation>Artikulatordatei öffnen</translation>
    </message>
    <message>
        <source>Articulator files (*.txt)</source>
        <translation>Artikulatordateien (*.txt)</translation>
    </message>
    <message>
        <source>Loading articulator file</source>
        <translation>Artikulatordatei wird geladen</translation>
    </message>
    <message>
        <source>Error during loading articulator file</source>
        <translation>Fehler beim Laden der Artikulatordatei</translation>
    </message>
    <message>
        <source>Import STL file</source>
        <translation>STL-Datei importieren</translation>
    </message>
    <message>
        <source>Import maxilla STL file</source>
        <translation>STL-Datei des Oberkiefers importieren</translation>
    </message>
    <message>
        <source>Import mandible STL file</source>
        <translation>STL-Datei des Unterkiefers importieren</translation>
    </message>
    <message>
        <source>Error during importing STL file</source>
        <translation>Fehler beim Importieren der STL-Datei</translation>
    </message>
    <message>
        <source>The model has an upper jaw already. Replace it?</source>
        <translation>Das Modell hat bereits einen Oberkiefer. Ersetzen?</translation>
    </message>
    <message>
        <source>The model has a lower jaw already. Replace it?</source>
        <translation>Das Modell hat bereits einen Unterkiefer. Ersetzen?</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>no model is open to take it</source>
        <translation>es ist kein Modell geöffnet, das sie aufnehmen kann</translation>
    </message>
    <message>
        <source>Importing STL file</source>
        <translation>STL-Datei wird importiert</translation>
    </message>
    <message>
        <source>the file holds no object with faces</source>
        <translation>die Datei enthält kein Objekt mit Flächen</translation>
    </message>
    <message>
        <source>Accepting model</source>
        <translation>Modell annehmen</translation>
    </message>
    <message>
        <source>Accepting this model will result in placing order for alingers.
For mode information contact Halvec&apos;s office.
Are you sure you want to place order?</source>
        <translation>Wenn Sie dieses Modell annehmen, wird eine Bestellung von Alignern aufgegeben.
Weitere Informationen erhalten Sie bei Halvec.
Möchten Sie die Bestellung wirklich aufgeben?</translation>
    </message>
    <message>
        <source>The model has no laboratory number.</source>
        <translation>Das Modell hat keine Labornummer.</translation>
    </message>
    <message>
        <source>Saving model file</source>
        <translation>Modelldatei wird gespeichert</translation>
    </message>
    <message>
        <source>Error during saving model file(s)</source>
        <translation>Fehler beim Speichern der Modelldatei(en)</translation>
    </message>
    <message>
        <source>Uploading study file</source>
        <translation>Studiendatei wird hochgeladen</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Hochladen</translation>
    </message>
    <message>
        <source>Order placed successfully.</source>
        <translation>Bestellung erfolgreich aufgegeben.</translation>
    </message>
    <message>
        <source>Model 1:1</source>
        <translation>Modell 1:1</translation>
    </message>
    <message>
        <source>Model occlusion</source>
        <translation>Modellokklusion</translation>
    </message>
    <message>
        <source>view</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Instructions for use</source>
        <translation>Gebrauchsanweisung</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Datei nicht gefunden: %1</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>PATIENT</source>
        <translation>PATIENT</translation>
    </message>
    <message>
        <source>CASE</source>
        <translation>FALL</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save PDF as</source>
        <translation>PDF speichern unter</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>The PDF file %1 cannot be written.</source>
        <translation>Die PDF-Datei %1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>The picture folder %1 cannot be made; the PDF is written without its pictures.</source>
        <translation>Der Bildordner %1 kann nicht angelegt werden; das PDF wird ohne seine Bilder geschrieben.</translation>
    </message>
    <message>
        <source>Model files (*.vexa *.qvs *.qvr)</source>
        <translation>Modelldateien (*.vexa *.qvs *.qvr)</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation>die Datei konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>Load study file</source>
        <translation>Studiendatei laden</translation>
    </message>
    <message>
        <source>Study files (*.qvs)</source>
        <translation>Studiendateien (*.qvs)</translation>
    </message>
    <message>
        <source>Calculating stripping</source>
        <translation>Stripping wird berechnet</translation>
    </message>
    <message>
        <source>Cutting objects...</source>
        <translation>Objekte werden geschnitten...</translation>
    </message>
    <message>
        <source>Modified model file</source>
        <translation>Geänderte Modelldatei</translation>
    </message>
    <message>
        <source>Do you want to save model file ?</source>
        <translation>Möchten Sie die Modelldatei speichern?</translation>
    </message>
    <message>
        <source>New model</source>
        <translation>Neues Modell</translation>
    </message>
    <message>
        <source>Study saving</source>
        <translation>Studie speichern</translation>
    </message>
    <message>
        <source>This file will be saved on your local machine. It will not change on Halvec&apos;s server.</source>
        <translation>Diese Datei wird auf Ihrem lokalen Computer gespeichert. Auf dem Server von Halvec ändert sie sich nicht.</translation>
    </message>
    <message>
        <source>Save model file as</source>
        <translation>Modelldatei speichern unter</translation>
    </message>
    <message>
        <source>Model file (*.vexa)</source>
        <translation>Modelldatei (*.vexa)</translation>
    </message>
    <message>
        <source>Error during saving model file</source>
        <translation>Fehler beim Speichern der Modelldatei</translation>
    </message>
    <message>
        <source>Surgical guide report</source>
        <translation>Bericht der chirurgischen Schablone</translation>
    </message>
    <message>
        <source> - </source>
        <translation> - </translation>
    </message>
    <message>
        <source>Patient name: </source>
        <translation>Name des Patienten: </translation>
    </message>
    <message>
        <source>Journal number: </source>
        <translation>Journalnummer: </translation>
    </message>
    <message>
        <source>%1: automatic segmentation is not possible.
Try manually define teeth contours.</source>
        <translation>%1: automatische Segmentierung ist nicht möglich.
Versuchen Sie, die Zahnkonturen manuell festzulegen.</translation>
    </message>
    <message>
        <source>%1: teeth segmentation is finished!</source>
        <translation>%1: Zahnsegmentierung ist abgeschlossen!</translation>
    </message>
    <message>
        <source>Preparing semi-pro models...</source>
        <translation>Semi-Pro-Modelle werden vorbereitet...</translation>
    </message>
    <message>
        <source>Teeth segmentation batch</source>
        <translation>Zahnsegmentierung als Stapel</translation>
    </message>
    <message>
        <source>No result was made of these model files:
%1</source>
        <translation>Aus diesen Modelldateien wurde kein Ergebnis erstellt:
%1</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Model upload was successful.</source>
        <translation>Das Modell wurde erfolgreich hochgeladen.</translation>
    </message>
    <message>
        <source>Uploding study file</source>
        <translation>Studiendatei wird hochgeladen</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>Kunden-ID</translation>
    </message>
    <message>
        <source>Enter CLIENT ID to which you want to upload this model: </source>
        <translation>Geben Sie die KUNDEN-ID ein, zu der Sie dieses Modell hochladen möchten: </translation>
    </message>
    <message>
        <source>Upload this model to the account of client %1?</source>
        <translation>Dieses Modell in das Konto des Kunden %1 hochladen?</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>(positive values towards anterior)</source>
        <translation>(positive Werte nach anterior)</translation>
    </message>
    <message>
        <source>(positive values towards coronal)</source>
        <translation>(positive Werte nach koronal)</translation>
    </message>
    <message>
        <source>(positive values towards left)</source>
        <translation>(positive Werte nach links)</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse:</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Ort:</translation>
    </message>
    <message>
        <source>Clinic ID:</source>
        <translation>Klinik-ID:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Kommentar:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Land:</translation>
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
        <translation>Name:</translation>
    </message>
    <message>
        <source>Operator:</source>
        <translation>Bediener:</translation>
    </message>
    <message>
        <source>SSN:</source>
        <translation>Sozialversicherungsnr.:</translation>
    </message>
    <message>
        <source>Sagittal (z) changes relative to the Frontal Plane</source>
        <translation>Sagittale (z) Änderungen relativ zur Frontalebene</translation>
    </message>
    <message>
        <source>Sagittal (z) distances relative to the Frontal Plane</source>
        <translation>Sagittale (z) Abstände relativ zur Frontalebene</translation>
    </message>
    <message>
        <source>Scan date:</source>
        <translation>Scandatum:</translation>
    </message>
    <message>
        <source>Transverse (x) changes relative to the Mid-Sagittal Plane</source>
        <translation>Transversale (x) Änderungen relativ zur Mediansagittalebene</translation>
    </message>
    <message>
        <source>Transverse (x) distances relative to the Mid-Sagittal Plane</source>
        <translation>Transversale (x) Abstände relativ zur Mediansagittalebene</translation>
    </message>
    <message>
        <source>Vertical (y) changes relative to the Frankfort Horizontal Plane</source>
        <translation>Vertikale (y) Änderungen relativ zur Frankfurter Horizontalen</translation>
    </message>
    <message>
        <source>Vertical (y) distances relative to the Frankfort Horizontal Plane</source>
        <translation>Vertikale (y) Abstände relativ zur Frankfurter Horizontalen</translation>
    </message>
    <message>
        <source>The series was loaded with these remarks:</source>
        <translation>Die Serie wurde mit diesen Hinweisen geladen:</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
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
        <translation>Bestellt</translation>
    </message>
    <message>
        <source>Realized</source>
        <translation>Ausgeführt</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>Archiviert</translation>
    </message>
    <message>
        <source>User Account</source>
        <translation>Benutzerkonto</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmeldename</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Server unavailable</source>
        <translation>Server nicht erreichbar</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Angemeldet bleiben</translation>
    </message>
    <message>
        <source>Server available</source>
        <translation>Server erreichbar</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Server is unavailable</source>
        <translation>Der Server ist nicht erreichbar</translation>
    </message>
    <message>
        <source>Log in failed!</source>
        <translation>Anmeldung fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Log in successful!</source>
        <translation>Anmeldung erfolgreich!</translation>
    </message>
    <message>
        <source>You are now logged in.</source>
        <translation>Sie sind jetzt angemeldet.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>3D Models</source>
        <translation>3D-Modelle</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Order ID</source>
        <translation>Bestell-ID</translation>
    </message>
    <message>
        <source>Patient&apos;s name</source>
        <translation>Name des Patienten</translation>
    </message>
    <message>
        <source>Patient&apos;s number</source>
        <translation>Nummer des Patienten</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Created at</source>
        <translation>Erstellt am</translation>
    </message>
    <message>
        <source>The list of orders could not be loaded: %1</source>
        <translation>Die Bestellliste konnte nicht geladen werden: %1</translation>
    </message>
    <message>
        <source>Selection error</source>
        <translation>Auswahlfehler</translation>
    </message>
    <message>
        <source>Please select model to download</source>
        <translation>Bitte wählen Sie das herunterzuladende Modell</translation>
    </message>
    <message>
        <source>Save model as</source>
        <translation>Modell speichern unter</translation>
    </message>
    <message>
        <source>Vexa Files</source>
        <translation>Vexa-Dateien</translation>
    </message>
    <message>
        <source>Downloading model</source>
        <translation>Modell wird heruntergeladen</translation>
    </message>
    <message>
        <source>Downlaod error</source>
        <translation>Fehler beim Herunterladen</translation>
    </message>
    <message>
        <source>Model was not downloaded properly.</source>
        <translation>Das Modell wurde nicht korrekt heruntergeladen.</translation>
    </message>
    <message>
        <source>Waiting for examination</source>
        <translation>Wartet auf Prüfung</translation>
    </message>
    <message>
        <source>Under examination</source>
        <translation>Wird geprüft</translation>
    </message>
    <message>
        <source>Awaiting your verification</source>
        <translation>Wartet auf Ihre Bestätigung</translation>
    </message>
    <message>
        <source>Aligners</source>
        <translation>Aligner</translation>
    </message>
    <message>
        <source>Model status</source>
        <translation>Modellstatus</translation>
    </message>
    <message>
        <source>Last modified</source>
        <translation>Zuletzt geändert</translation>
    </message>
    <message>
        <source>Ready only model</source>
        <translation>Schreibgeschütztes Modell</translation>
    </message>
    <message>
        <source>This model will be downloaded in read only mode.</source>
        <translation>Dieses Modell wird schreibgeschützt heruntergeladen.</translation>
    </message>
    <message>
        <source>No temporary file can be made in %1: %2</source>
        <translation>In %1 kann keine temporäre Datei angelegt werden: %2</translation>
    </message>
    <message>
        <source>Please select model to accept</source>
        <translation>Bitte wählen Sie das anzunehmende Modell</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>You can not accept alrady accepted orders. You need to upload this model again to start new order process or contact Halvec in order to regulate this order</source>
        <translation>Bereits angenommene Bestellungen können nicht erneut angenommen werden. Laden Sie dieses Modell erneut hoch, um eine neue Bestellung zu beginnen, oder wenden Sie sich an Halvec, um diese Bestellung zu klären</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Bestellung</translation>
    </message>
    <message>
        <source>Accepting this model will result in starting order for aligners in Halvec. 
Are you sure you want to accept?</source>
        <translation>Wenn Sie dieses Modell annehmen, wird bei Halvec eine Bestellung von Alignern gestartet. 
Möchten Sie es wirklich annehmen?</translation>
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
        <translation>Helligkeit</translation>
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
        <translation>ZAHN</translation>
    </message>
    <message>
        <source>MAX DEVIATION</source>
        <translation>MAX. ABWEICHUNG</translation>
    </message>
    <message>
        <source>ROTATION</source>
        <translation>ROTATION</translation>
    </message>
    <message>
        <source>INTR / EXTR</source>
        <translation>INTR. / EXTR.</translation>
    </message>
    <message>
        <source>No geometry sent to thread</source>
        <translation>Keine Geometrie an den Thread übergeben</translation>
    </message>
    <message>
        <source>No aligner stages</source>
        <translation>Keine Aligner-Stufen</translation>
    </message>
    <message>
        <source>The aligner report cannot be written to %1.</source>
        <translation>Der Aligner-Bericht kann nicht nach %1 geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AlignersTabWidget</name>
    <message>
        <source>Upper jaw</source>
        <translation>Oberkiefer</translation>
    </message>
    <message>
        <source>Lower jaw</source>
        <translation>Unterkiefer</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Beide</translation>
    </message>
    <message>
        <source>Accepting aligners</source>
        <translation>Aligner annehmen</translation>
    </message>
    <message>
        <source>Print treamtment progress</source>
        <translation>Behandlungsfortschritt drucken</translation>
    </message>
    <message>
        <source>Stripping</source>
        <translation>Stripping</translation>
    </message>
    <message>
        <source>Final position</source>
        <translation>Endposition</translation>
    </message>
    <message>
        <source>Initial position</source>
        <translation>Ausgangsposition</translation>
    </message>
    <message>
        <source>Calculate stripping</source>
        <translation>Stripping berechnen</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Annehmen</translation>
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
        <translation>Neues Layout</translation>
    </message>
    <message>
        <source>Remove empty</source>
        <translation>Leere entfernen</translation>
    </message>
    <message>
        <source>Print PDF</source>
        <translation>PDF drucken</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>Upper</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>_diagram.pdf</source>
        <translation>_diagramm.pdf</translation>
    </message>
    <message>
        <source>Save PDF file as</source>
        <translation>PDF-Datei speichern unter</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>PDF-Datei (*.pdf)</translation>
    </message>
    <message>
        <source>Name and date</source>
        <translation>Name und Datum</translation>
    </message>
    <message>
        <source>Case name:</source>
        <translation>Name des Falls:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Calculating aligners distances</source>
        <translation>Aligner-Abstände werden berechnet</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AlignersToothDistancesObject</name>
    <message>
        <source>No geometry loaded</source>
        <translation>Keine Geometrie geladen</translation>
    </message>
    <message>
        <source>No aligners</source>
        <translation>Keine Aligner</translation>
    </message>
    <message>
        <source>No teeth</source>
        <translation>Keine Zähne</translation>
    </message>
    <message>
        <source>Calculating step</source>
        <translation>Schritt wird berechnet</translation>
    </message>
    <message>
        <source>Calculating </source>
        <translation>Berechnung von </translation>
    </message>
    <message>
        <source> upper step </source>
        <translation> oberer Schritt </translation>
    </message>
    <message>
        <source> lower step </source>
        <translation> unterer Schritt </translation>
    </message>
    <message>
        <source>Depth measurement failed</source>
        <translation>Tiefenmessung fehlgeschlagen</translation>
    </message>
    <message>
        <source>No setup</source>
        <translation>Kein Setup</translation>
    </message>
    <message>
        <source>Calculating stripping for </source>
        <translation>Stripping wird berechnet für </translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AnalisysTabWidget</name>
    <message>
        <source>Create juxtaposition</source>
        <translation>Gegenüberstellung erstellen</translation>
    </message>
    <message>
        <source>To start analysing please select tooth on a analysis tab.</source>
        <translation>Um mit der Analyse zu beginnen, wählen Sie bitte einen Zahn auf einer Analyse-Registerkarte.</translation>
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
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Anterio ratio [%]</source>
        <translation>Anteriores Verhältnis [%]</translation>
    </message>
    <message>
        <source>Maxilla space</source>
        <translation>Platz im Oberkiefer</translation>
    </message>
    <message>
        <source>Teeth width</source>
        <translation>Zahnbreite</translation>
    </message>
    <message>
        <source>Maxilla leeway</source>
        <translation>Leeway im Oberkiefer</translation>
    </message>
    <message>
        <source>Mandible space</source>
        <translation>Platz im Unterkiefer</translation>
    </message>
    <message>
        <source>Mandible leeway</source>
        <translation>Leeway im Unterkiefer</translation>
    </message>
    <message>
        <source>Build up (+) / Stripping (-)</source>
        <translation>Aufbau (+) / Stripping (-)</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>Gemessen</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Erwartet</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Abweichung</translation>
    </message>
    <message>
        <source>Upper incisors sum</source>
        <translation>Summe der oberen Schneidezähne</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Oberkiefer</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Unterkiefer</translation>
    </message>
    <message>
        <source>Anterior width</source>
        <translation>Vordere Breite</translation>
    </message>
    <message>
        <source>Posterior width</source>
        <translation>Hintere Breite</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Rechte Seite</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Linke Seite</translation>
    </message>
    <message>
        <source>Lower incisors sum</source>
        <translation>Summe der unteren Schneidezähne</translation>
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
        <translation>Teilindex</translation>
    </message>
    <message>
        <source>Exp. index</source>
        <translation>Erw. Index</translation>
    </message>
    <message>
        <source>Exp. mandible</source>
        <translation>Erw. Unterkiefer</translation>
    </message>
    <message>
        <source>Exp. maxilla</source>
        <translation>Erw. Oberkiefer</translation>
    </message>
    <message>
        <source>Entire index</source>
        <translation>Gesamtindex</translation>
    </message>
    <message>
        <source>Partial analysis:</source>
        <translation>Teilanalyse:</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too small&lt;/b&gt; relative to the width of the teeth on the lower jaw of</source>
        <translation>Die Summe des &lt;b&gt;Oberkiefers ist zu klein&lt;/b&gt; im Verhältnis zur Breite der Zähne des Unterkiefers um</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too big&lt;/b&gt; relative to the width of the teeth on the lower jaw of</source>
        <translation>Die Summe des &lt;b&gt;Oberkiefers ist zu groß&lt;/b&gt; im Verhältnis zur Breite der Zähne des Unterkiefers um</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too small&lt;/b&gt; relative to the width of the teeth on the upper jaw of</source>
        <translation>Die Summe des &lt;b&gt;Unterkiefers ist zu klein&lt;/b&gt; im Verhältnis zur Breite der Zähne des Oberkiefers um</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too big&lt;/b&gt; relative to the width of the teeth on the upper jaw of</source>
        <translation>Die Summe des &lt;b&gt;Unterkiefers ist zu groß&lt;/b&gt; im Verhältnis zur Breite der Zähne des Oberkiefers um</translation>
    </message>
    <message>
        <source>Entire analysis:</source>
        <translation>Gesamtanalyse:</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too small&lt;/b&gt; relative to the total width of the teeth on the lower jaw of</source>
        <translation>Die Summe des &lt;b&gt;Oberkiefers ist zu klein&lt;/b&gt; im Verhältnis zur Gesamtbreite der Zähne des Unterkiefers um</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too big&lt;/b&gt; relative to the total width of the teeth on the lower jaw of</source>
        <translation>Die Summe des &lt;b&gt;Oberkiefers ist zu groß&lt;/b&gt; im Verhältnis zur Gesamtbreite der Zähne des Unterkiefers um</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too small&lt;/b&gt; relative to the total width of the teeth on the upper jaw of</source>
        <translation>Die Summe des &lt;b&gt;Unterkiefers ist zu klein&lt;/b&gt; im Verhältnis zur Gesamtbreite der Zähne des Oberkiefers um</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too big&lt;/b&gt; relative to the total width of the teeth on the upper jaw of</source>
        <translation>Die Summe des &lt;b&gt;Unterkiefers ist zu groß&lt;/b&gt; im Verhältnis zur Gesamtbreite der Zähne des Oberkiefers um</translation>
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
        <translation>Lu (Unterkiefer)</translation>
    </message>
    <message>
        <source>Lu (maxilla)</source>
        <translation>Lu (Oberkiefer)</translation>
    </message>
    <message>
        <source>TPW</source>
        <translation>TPW</translation>
    </message>
    <message>
        <source>16-26 Central Fissure</source>
        <translation>16-26 Zentralfissur</translation>
    </message>
    <message>
        <source>16 - 26 Mesio Palatal Cusp</source>
        <translation>16 - 26 mesiopalatinaler Höcker</translation>
    </message>
    <message>
        <source>Angle One Six - Two Three</source>
        <translation>Winkel Eins Sechs - Zwei Drei</translation>
    </message>
    <message>
        <source>Angle Two Six - One Three</source>
        <translation>Winkel Zwei Sechs - Eins Drei</translation>
    </message>
    <message>
        <source>36-46 DB Cusp</source>
        <translation>36-46 distobukkaler Höcker</translation>
    </message>
    <message>
        <source>36 - 46 Buccal Crista</source>
        <translation>36 - 46 bukkale Crista</translation>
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
        <translation>aktuelle Messung</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Zahn %1</translation>
    </message>
    <message>
        <source>the file cannot be written</source>
        <translation>die Datei kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Save analyse PDF as</source>
        <translation>Analyse-PDF speichern unter</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>the file cannot be replaced</source>
        <translation>die Datei kann nicht ersetzt werden</translation>
    </message>
    <message>
        <source>Saving error</source>
        <translation>Speicherfehler</translation>
    </message>
    <message>
        <source>The report %1 was not written: %2.</source>
        <translation>Der Bericht %1 wurde nicht geschrieben: %2.</translation>
    </message>
    <message>
        <source>Maxilla discrepancy</source>
        <translation>Diskrepanz im Oberkiefer</translation>
    </message>
    <message>
        <source>Mandible discrepancy</source>
        <translation>Diskrepanz im Unterkiefer</translation>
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
        <translation>Summe</translation>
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
        <translation>Bogendiskrepanz</translation>
    </message>
    <message>
        <source>[deg]</source>
        <translation>[Grad]</translation>
    </message>
    <message>
        <source>Transpalatinal width</source>
        <translation>Transpalatinale Breite</translation>
    </message>
    <message>
        <source>Transverse Discrepancy</source>
        <translation>Transversale Diskrepanz</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Differenz</translation>
    </message>
    <message>
        <source>One Six rotation against Two Three</source>
        <translation>Rotation Eins Sechs gegen Zwei Drei</translation>
    </message>
    <message>
        <source>Two Six rotation against One Three</source>
        <translation>Rotation Zwei Sechs gegen Eins Drei</translation>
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
        <translation>Oberes rechtes Segment</translation>
    </message>
    <message>
        <source>Upper anterior segment</source>
        <translation>Oberes anteriores Segment</translation>
    </message>
    <message>
        <source>Upper left segment</source>
        <translation>Oberes linkes Segment</translation>
    </message>
    <message>
        <source>Lower right segment</source>
        <translation>Unteres rechtes Segment</translation>
    </message>
    <message>
        <source>Lower anterior segment</source>
        <translation>Unteres anteriores Segment</translation>
    </message>
    <message>
        <source>Lower left segment</source>
        <translation>Unteres linkes Segment</translation>
    </message>
    <message>
        <source>Right buccal occlusion</source>
        <translation>Rechte bukkale Okklusion</translation>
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
        <translation>Mittellinie</translation>
    </message>
    <message>
        <source>Left buccal occlusion</source>
        <translation>Linke bukkale Okklusion</translation>
    </message>
    <message>
        <source>angle</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source> [°]</source>
        <translation> [°]</translation>
    </message>
    <message>
        <source>New axis</source>
        <translation>Neue Achse</translation>
    </message>
    <message>
        <source>Axis from grid</source>
        <translation>Achse aus dem Raster</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Alle anzeigen</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Frei</translation>
    </message>
    <message>
        <source>From analysis</source>
        <translation>Aus der Analyse</translation>
    </message>
    <message>
        <source>Measured index [%]</source>
        <translation>Gemessener Index [%]</translation>
    </message>
    <message>
        <source>Expected index [%]</source>
        <translation>Erwarteter Index [%]</translation>
    </message>
    <message>
        <source>Excess (+)</source>
        <translation>Überschuss (+)</translation>
    </message>
    <message>
        <source>Lack (-)</source>
        <translation>Mangel (-)</translation>
    </message>
    <message>
        <source>BOLTON</source>
        <translation>BOLTON</translation>
    </message>
    <message>
        <source>Partial exp. index</source>
        <translation>Erw. Teilindex</translation>
    </message>
    <message>
        <source>Partial deviation</source>
        <translation>Teilabweichung</translation>
    </message>
    <message>
        <source>Maxilla index</source>
        <translation>Oberkieferindex</translation>
    </message>
    <message>
        <source>Maxilla exp. index</source>
        <translation>Erw. Oberkieferindex</translation>
    </message>
    <message>
        <source>Maxilla deviation</source>
        <translation>Abweichung Oberkiefer</translation>
    </message>
    <message>
        <source>Mandible index</source>
        <translation>Unterkieferindex</translation>
    </message>
    <message>
        <source>Mandible exp. index</source>
        <translation>Erw. Unterkieferindex</translation>
    </message>
    <message>
        <source>Mandible deviation</source>
        <translation>Abweichung Unterkiefer</translation>
    </message>
    <message>
        <source>Entire exp. index</source>
        <translation>Erw. Gesamtindex</translation>
    </message>
    <message>
        <source>Entire deviation</source>
        <translation>Gesamtabweichung</translation>
    </message>
    <message>
        <source>TONN</source>
        <translation>TONN</translation>
    </message>
    <message>
        <source>Measured index</source>
        <translation>Gemessener Index</translation>
    </message>
    <message>
        <source>Expected index</source>
        <translation>Erwarteter Index</translation>
    </message>
    <message>
        <source>Upper measured</source>
        <translation>Oben gemessen</translation>
    </message>
    <message>
        <source>Upper expected</source>
        <translation>Oben erwartet</translation>
    </message>
    <message>
        <source>Upper deviation</source>
        <translation>Abweichung oben</translation>
    </message>
    <message>
        <source>Lower measured</source>
        <translation>Unten gemessen</translation>
    </message>
    <message>
        <source>Lower expected</source>
        <translation>Unten erwartet</translation>
    </message>
    <message>
        <source>Lower deviation</source>
        <translation>Abweichung unten</translation>
    </message>
    <message>
        <source>Anterio ratio</source>
        <translation>Anteriores Verhältnis</translation>
    </message>
    <message>
        <source>Maxilla space PC</source>
        <translation>Platz Oberkiefer P-C</translation>
    </message>
    <message>
        <source>Maxilla space I</source>
        <translation>Platz Oberkiefer I</translation>
    </message>
    <message>
        <source>Maxilla space CP</source>
        <translation>Platz Oberkiefer C-P</translation>
    </message>
    <message>
        <source>Maxilla space Total</source>
        <translation>Platz Oberkiefer gesamt</translation>
    </message>
    <message>
        <source>Maxilla teeth width PC</source>
        <translation>Zahnbreite Oberkiefer P-C</translation>
    </message>
    <message>
        <source>Maxilla teeth width I</source>
        <translation>Zahnbreite Oberkiefer I</translation>
    </message>
    <message>
        <source>Maxilla teeth width CP</source>
        <translation>Zahnbreite Oberkiefer C-P</translation>
    </message>
    <message>
        <source>Maxilla teeth width Total</source>
        <translation>Zahnbreite Oberkiefer gesamt</translation>
    </message>
    <message>
        <source>Maxilla leeway PC</source>
        <translation>Leeway Oberkiefer P-C</translation>
    </message>
    <message>
        <source>Maxilla leeway I</source>
        <translation>Leeway Oberkiefer I</translation>
    </message>
    <message>
        <source>Maxilla leeway CP</source>
        <translation>Leeway Oberkiefer C-P</translation>
    </message>
    <message>
        <source>Maxilla leeway Total</source>
        <translation>Leeway Oberkiefer gesamt</translation>
    </message>
    <message>
        <source>Build up / Striping</source>
        <translation>Aufbau / Stripping</translation>
    </message>
    <message>
        <source>Mandible space PC</source>
        <translation>Platz Unterkiefer P-C</translation>
    </message>
    <message>
        <source>Mandible space I</source>
        <translation>Platz Unterkiefer I</translation>
    </message>
    <message>
        <source>Mandible space CP</source>
        <translation>Platz Unterkiefer C-P</translation>
    </message>
    <message>
        <source>Mandible space Total</source>
        <translation>Platz Unterkiefer gesamt</translation>
    </message>
    <message>
        <source>Mandible teeth width PC</source>
        <translation>Zahnbreite Unterkiefer P-C</translation>
    </message>
    <message>
        <source>Mandible teeth width I</source>
        <translation>Zahnbreite Unterkiefer I</translation>
    </message>
    <message>
        <source>Mandible teeth width CP</source>
        <translation>Zahnbreite Unterkiefer C-P</translation>
    </message>
    <message>
        <source>Mandible teeth width Total</source>
        <translation>Zahnbreite Unterkiefer gesamt</translation>
    </message>
    <message>
        <source>Mandible leeway PC</source>
        <translation>Leeway Unterkiefer P-C</translation>
    </message>
    <message>
        <source>Mandible leeway I</source>
        <translation>Leeway Unterkiefer I</translation>
    </message>
    <message>
        <source>Mandible leeway CP</source>
        <translation>Leeway Unterkiefer C-P</translation>
    </message>
    <message>
        <source>Mandible leeway Total</source>
        <translation>Leeway Unterkiefer gesamt</translation>
    </message>
    <message>
        <source>ANTERIO</source>
        <translation>ANTERIOR</translation>
    </message>
    <message>
        <source>LUNDSTROM</source>
        <translation>LUNDSTRÖM</translation>
    </message>
    <message>
        <source>Maxilla S1</source>
        <translation>Oberkiefer S1</translation>
    </message>
    <message>
        <source>Maxilla S2</source>
        <translation>Oberkiefer S2</translation>
    </message>
    <message>
        <source>Maxilla S3</source>
        <translation>Oberkiefer S3</translation>
    </message>
    <message>
        <source>Maxilla SUM 123</source>
        <translation>Oberkiefer SUMME 123</translation>
    </message>
    <message>
        <source>Maxilla S4</source>
        <translation>Oberkiefer S4</translation>
    </message>
    <message>
        <source>Maxilla S5</source>
        <translation>Oberkiefer S5</translation>
    </message>
    <message>
        <source>Maxilla S6</source>
        <translation>Oberkiefer S6</translation>
    </message>
    <message>
        <source>Maxilla SUM 456</source>
        <translation>Oberkiefer SUMME 456</translation>
    </message>
    <message>
        <source>Mandible S1</source>
        <translation>Unterkiefer S1</translation>
    </message>
    <message>
        <source>Mandible S2</source>
        <translation>Unterkiefer S2</translation>
    </message>
    <message>
        <source>Mandible S3</source>
        <translation>Unterkiefer S3</translation>
    </message>
    <message>
        <source>Mandible SUM 123</source>
        <translation>Unterkiefer SUMME 123</translation>
    </message>
    <message>
        <source>Mandible S4</source>
        <translation>Unterkiefer S4</translation>
    </message>
    <message>
        <source>Mandible S5</source>
        <translation>Unterkiefer S5</translation>
    </message>
    <message>
        <source>Mandible S6</source>
        <translation>Unterkiefer S6</translation>
    </message>
    <message>
        <source>Mandible SUM 456</source>
        <translation>Unterkiefer SUMME 456</translation>
    </message>
    <message>
        <source>PONT</source>
        <translation>PONT</translation>
    </message>
    <message>
        <source>Maxilla ant. measured</source>
        <translation>Oberkiefer vorn gemessen</translation>
    </message>
    <message>
        <source>Maxilla ant. expected</source>
        <translation>Oberkiefer vorn erwartet</translation>
    </message>
    <message>
        <source>Maxilla ant. deviation</source>
        <translation>Oberkiefer vorn Abweichung</translation>
    </message>
    <message>
        <source>Maxilla post. measured</source>
        <translation>Oberkiefer hinten gemessen</translation>
    </message>
    <message>
        <source>Maxilla post. expected</source>
        <translation>Oberkiefer hinten erwartet</translation>
    </message>
    <message>
        <source>Maxilla post. deviation</source>
        <translation>Oberkiefer hinten Abweichung</translation>
    </message>
    <message>
        <source>Mandible ant. measured</source>
        <translation>Unterkiefer vorn gemessen</translation>
    </message>
    <message>
        <source>Mandible ant. expected</source>
        <translation>Unterkiefer vorn erwartet</translation>
    </message>
    <message>
        <source>Mandible ant. deviation</source>
        <translation>Unterkiefer vorn Abweichung</translation>
    </message>
    <message>
        <source>Mandible post. measured</source>
        <translation>Unterkiefer hinten gemessen</translation>
    </message>
    <message>
        <source>Mandible post. expected</source>
        <translation>Unterkiefer hinten erwartet</translation>
    </message>
    <message>
        <source>Mandible post. deviation</source>
        <translation>Unterkiefer hinten Abweichung</translation>
    </message>
    <message>
        <source>POPOVICH</source>
        <translation>POPOVICH</translation>
    </message>
    <message>
        <source>Lover incisors sum</source>
        <translation>Summe der unteren Schneidezähne</translation>
    </message>
    <message>
        <source>Maxilla right measured</source>
        <translation>Oberkiefer rechts gemessen</translation>
    </message>
    <message>
        <source>Maxilla right expected</source>
        <translation>Oberkiefer rechts erwartet</translation>
    </message>
    <message>
        <source>Maxilla right deviation</source>
        <translation>Oberkiefer rechts Abweichung</translation>
    </message>
    <message>
        <source>Maxilla left measured</source>
        <translation>Oberkiefer links gemessen</translation>
    </message>
    <message>
        <source>Maxilla left expected</source>
        <translation>Oberkiefer links erwartet</translation>
    </message>
    <message>
        <source>Maxilla left deviation</source>
        <translation>Oberkiefer links Abweichung</translation>
    </message>
    <message>
        <source>Mandible right measured</source>
        <translation>Unterkiefer rechts gemessen</translation>
    </message>
    <message>
        <source>Mandible right expected</source>
        <translation>Unterkiefer rechts erwartet</translation>
    </message>
    <message>
        <source>Mandible right deviation</source>
        <translation>Unterkiefer rechts Abweichung</translation>
    </message>
    <message>
        <source>Mandible left measured</source>
        <translation>Unterkiefer links gemessen</translation>
    </message>
    <message>
        <source>Mandible left expected</source>
        <translation>Unterkiefer links erwartet</translation>
    </message>
    <message>
        <source>Mandible left deviation</source>
        <translation>Unterkiefer links Abweichung</translation>
    </message>
    <message>
        <source>KORKHAUS</source>
        <translation>KORKHAUS</translation>
    </message>
    <message>
        <source>Maxilla measured</source>
        <translation>Oberkiefer gemessen</translation>
    </message>
    <message>
        <source>Maxilla expected</source>
        <translation>Oberkiefer erwartet</translation>
    </message>
    <message>
        <source>Mandible measured</source>
        <translation>Unterkiefer gemessen</translation>
    </message>
    <message>
        <source>Mandible expected</source>
        <translation>Unterkiefer erwartet</translation>
    </message>
    <message>
        <source>PAR INDEX</source>
        <translation>PAR-INDEX</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AnalyseSemiProDialog</name>
    <message>
        <source>Analyse result</source>
        <translation>Analyseergebnis</translation>
    </message>
    <message>
        <source>Semi automatic segmentation</source>
        <translation>Halbautomatische Segmentierung</translation>
    </message>
    <message>
        <source>Manual segmentation</source>
        <translation>Manuelle Segmentierung</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Automatic segmentation is not possible for this model.
Try manually define teeth contours.</source>
        <translation>Für dieses Modell ist keine automatische Segmentierung möglich.
Versuchen Sie, die Zahnkonturen manuell festzulegen.</translation>
    </message>
    <message>
        <source>Choose the mode of segmentation.</source>
        <translation>Wählen Sie die Art der Segmentierung.</translation>
    </message>
    <message>
        <source>Teeth are cliped.
 Go to &apos;Teeth segmentation&apos; to add cones.</source>
        <translation>Die Zähne sind beschnitten.
 Gehen Sie zu &apos;Zahnsegmentierung&apos;, um Kegel hinzuzufügen.</translation>
    </message>
    <message>
        <source>Teeth semgentation is finished!</source>
        <translation>Die Zahnsegmentierung ist abgeschlossen!</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ApplicationSettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Paths</source>
        <translation>Pfade</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Movement thresholds</source>
        <translation>Bewegungsschwellen</translation>
    </message>
    <message>
        <source> Ok </source>
        <translation> OK </translation>
    </message>
    <message>
        <source> Cancel </source>
        <translation> Abbrechen </translation>
    </message>
    <message>
        <source> Reset to defaults </source>
        <translation> Standardwerte wiederherstellen </translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Dezimaltrennzeichen</translation>
    </message>
    <message>
        <source>From operating system</source>
        <translation>Vom Betriebssystem</translation>
    </message>
    <message>
        <source>Dot</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>Maximum size of added pictures (in pixels)</source>
        <translation>Maximale Größe hinzugefügter Bilder (in Pixeln)</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Do not crop pictures</source>
        <translation>Bilder nicht zuschneiden</translation>
    </message>
    <message>
        <source>Do not apply to RTG</source>
        <translation>Nicht auf Röntgenbilder anwenden</translation>
    </message>
    <message>
        <source>Tooth description format:</source>
        <translation>Format der Zahnbezeichnung:</translation>
    </message>
    <message>
        <source>Eyes distance in stereo mode (in mm)</source>
        <translation>Augenabstand im Stereomodus (in mm)</translation>
    </message>
    <message>
        <source>Maximum red color value in stereo mode</source>
        <translation>Maximaler Rotwert im Stereomodus</translation>
    </message>
    <message>
        <source>Maximum cyan color value in stereo mode</source>
        <translation>Maximaler Cyanwert im Stereomodus</translation>
    </message>
    <message>
        <source>Initial sagittal views rotation (in agles)</source>
        <translation>Anfängliche Drehung der Sagittalansichten (in Grad)</translation>
    </message>
    <message>
        <source>Offset step in after positioning mode</source>
        <translation>Versatzschritt im Nachpositionierungsmodus</translation>
    </message>
    <message>
        <source>Allow only one copy of application running</source>
        <translation>Nur eine laufende Kopie der Anwendung zulassen</translation>
    </message>
    <message>
        <source>Show ruler</source>
        <translation>Lineal anzeigen</translation>
    </message>
    <message>
        <source>Show co-ordinate system</source>
        <translation>Koordinatensystem anzeigen</translation>
    </message>
    <message>
        <source>Export measurements and analysis to XML file</source>
        <translation>Messungen und Analyse in XML-Datei exportieren</translation>
    </message>
    <message>
        <source>Force export occlusion statistics to XML file</source>
        <translation>Okklusionsstatistik immer in XML-Datei exportieren</translation>
    </message>
    <message>
        <source>Display planes at the end of the measurements</source>
        <translation>Ebenen am Ende der Messungen anzeigen</translation>
    </message>
    <message>
        <source>Create Par-index segments from teeth measurements</source>
        <translation>PAR-Index-Segmente aus den Zahnmessungen erstellen</translation>
    </message>
    <message>
        <source>Show shinning models</source>
        <translation>Glänzende Modelle anzeigen</translation>
    </message>
    <message>
        <source>Show tips</source>
        <translation>Tipps anzeigen</translation>
    </message>
    <message>
        <source>Set custom widget at startup</source>
        <translation>Benutzerdefiniertes Widget beim Start festlegen</translation>
    </message>
    <message>
        <source>Enable mod custom widget</source>
        <translation>Modus benutzerdefiniertes Widget aktivieren</translation>
    </message>
    <message>
        <source>Enable mod tabs</source>
        <translation>Modus Registerkarten aktivieren</translation>
    </message>
    <message>
        <source>Show information about new version at startup</source>
        <translation>Beim Start Informationen über eine neue Version anzeigen</translation>
    </message>
    <message>
        <source>The height of the incisors</source>
        <translation>Höhe der Schneidezähne</translation>
    </message>
    <message>
        <source>Rotation single step (in degrees)</source>
        <translation>Einzelschritt der Rotation (in Grad)</translation>
    </message>
    <message>
        <source>Translation single step (in mm)</source>
        <translation>Einzelschritt der Translation (in mm)</translation>
    </message>
    <message>
        <source>Soft tissue movement multiplier</source>
        <translation>Multiplikator der Weichgewebebewegung</translation>
    </message>
    <message>
        <source>Measurement plane size</source>
        <translation>Größe der Messebene</translation>
    </message>
    <message>
        <source>Measurement plane transparency</source>
        <translation>Transparenz der Messebene</translation>
    </message>
    <message>
        <source>Measurement dot size</source>
        <translation>Größe der Messpunkte</translation>
    </message>
    <message>
        <source>Gizmos handle radius</source>
        <translation>Griffradius der Gizmos</translation>
    </message>
    <message>
        <source>Custom gizmos design enabled?</source>
        <translation>Eigenes Gizmo-Design aktiviert?</translation>
    </message>
    <message>
        <source>Gizmos line length</source>
        <translation>Linienlänge der Gizmos</translation>
    </message>
    <message>
        <source>Gizmos line width</source>
        <translation>Linienbreite der Gizmos</translation>
    </message>
    <message>
        <source>Gizmos arrowhead length</source>
        <translation>Pfeilspitzenlänge der Gizmos</translation>
    </message>
    <message>
        <source>Gizmos arrowhead width</source>
        <translation>Pfeilspitzenbreite der Gizmos</translation>
    </message>
    <message>
        <source>Force unit description:</source>
        <translation>Bezeichnung der Krafteinheit:</translation>
    </message>
    <message>
        <source>Always open models from following path</source>
        <translation>Modelle immer aus folgendem Pfad öffnen</translation>
    </message>
    <message>
        <source>  Select  </source>
        <translation>  Wählen  </translation>
    </message>
    <message>
        <source>Use update address location</source>
        <translation>Update-Adresse verwenden</translation>
    </message>
    <message>
        <source>Warning</source>
        <extracomment>Ostrzezenie</extracomment>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>To apply settings please restart application</source>
        <translation>Bitte starten Sie die Anwendung neu, um die Einstellungen zu übernehmen</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Grid color</source>
        <translation>Rasterfarbe</translation>
    </message>
    <message>
        <source>Maxilla arch</source>
        <translation>Oberkieferbogen</translation>
    </message>
    <message>
        <source>Maxilla arch measurements</source>
        <translation>Messungen des Oberkieferbogens</translation>
    </message>
    <message>
        <source>Mandible arch</source>
        <translation>Unterkieferbogen</translation>
    </message>
    <message>
        <source>Mandible arch measurements</source>
        <translation>Messungen des Unterkieferbogens</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Messungen</translation>
    </message>
    <message>
        <source>Active measurement</source>
        <translation>Aktive Messung</translation>
    </message>
    <message>
        <source>Symetry axis</source>
        <translation>Symmetrieachse</translation>
    </message>
    <message>
        <source>Maxilla symetry left</source>
        <translation>Symmetrie Oberkiefer links</translation>
    </message>
    <message>
        <source>Maxilla symetry right</source>
        <translation>Symmetrie Oberkiefer rechts</translation>
    </message>
    <message>
        <source>Mandible symetry left</source>
        <translation>Symmetrie Unterkiefer links</translation>
    </message>
    <message>
        <source>Mandible symetry right</source>
        <translation>Symmetrie Unterkiefer rechts</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>Horizontalebene</translation>
    </message>
    <message>
        <source>Active horizontal plane</source>
        <translation>Aktive Horizontalebene</translation>
    </message>
    <message>
        <source>Sagittal plane</source>
        <translation>Sagittalebene</translation>
    </message>
    <message>
        <source>Active sagittal plane</source>
        <translation>Aktive Sagittalebene</translation>
    </message>
    <message>
        <source>Frontal plane</source>
        <translation>Frontalebene</translation>
    </message>
    <message>
        <source>Active frontal plane</source>
        <translation>Aktive Frontalebene</translation>
    </message>
    <message>
        <source>Tooth contour points</source>
        <translation>Zahnkonturpunkte</translation>
    </message>
    <message>
        <source>Not finished tooth contours</source>
        <translation>Nicht fertige Zahnkonturen</translation>
    </message>
    <message>
        <source>Tooth contours</source>
        <translation>Zahnkonturen</translation>
    </message>
    <message>
        <source>Tooth axis</source>
        <translation>Zahnachse</translation>
    </message>
    <message>
        <source>Maxilla arch 3D</source>
        <translation>Oberkieferbogen 3D</translation>
    </message>
    <message>
        <source>Mandible arch 3D</source>
        <translation>Unterkieferbogen 3D</translation>
    </message>
    <message>
        <source>Arch 3D points 1</source>
        <translation>Bogen-3D-Punkte 1</translation>
    </message>
    <message>
        <source>Arch 3D points 2</source>
        <translation>Bogen-3D-Punkte 2</translation>
    </message>
    <message>
        <source>Yellow Brackets Arch</source>
        <translation>Gelber Bracketbogen</translation>
    </message>
    <message>
        <source>Blue Brackets Arch</source>
        <translation>Blauer Bracketbogen</translation>
    </message>
    <message>
        <source>Red Brackets Arch</source>
        <translation>Roter Bracketbogen</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Attachment</translation>
    </message>
    <message>
        <source>Point of pressure</source>
        <translation>Druckpunkt</translation>
    </message>
    <message>
        <source>Other elements</source>
        <translation>Weitere Elemente</translation>
    </message>
    <message>
        <source>Basic model</source>
        <extracomment>Basic model</extracomment>
        <translation>Grundmodell</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Zähne</translation>
    </message>
    <message>
        <source>Gingiva</source>
        <translation>Gingiva</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Pick</source>
        <translation>Wählen</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Dicke</translation>
    </message>
    <message>
        <source>Plane size</source>
        <translation>Ebenengröße</translation>
    </message>
    <message>
        <source>XY-plane grid</source>
        <translation>Raster XY-Ebene</translation>
    </message>
    <message>
        <source>YZ-plane grid</source>
        <translation>Raster YZ-Ebene</translation>
    </message>
    <message>
        <source>ZX-plane grid</source>
        <translation>Raster ZX-Ebene</translation>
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
        <translation>Position</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Show grid at startup</source>
        <translation>Raster beim Start anzeigen</translation>
    </message>
    <message>
        <source>First additional picture tag</source>
        <translation>Erster zusätzlicher Bild-Tag</translation>
    </message>
    <message>
        <source>Second additional picture tag</source>
        <translation>Zweiter zusätzlicher Bild-Tag</translation>
    </message>
    <message>
        <source>Third additional picture tag</source>
        <translation>Dritter zusätzlicher Bild-Tag</translation>
    </message>
    <message>
        <source>Fourth additional picture tag</source>
        <translation>Vierter zusätzlicher Bild-Tag</translation>
    </message>
    <message>
        <source>Fifth additional picture tag</source>
        <translation>Fünfter zusätzlicher Bild-Tag</translation>
    </message>
    <message>
        <source>Use this tag</source>
        <translation>Diesen Tag verwenden</translation>
    </message>
    <message>
        <source>Pick icon</source>
        <translation>Symbol wählen</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Kritisch</translation>
    </message>
    <message>
        <source>Movement</source>
        <translation>Bewegung</translation>
    </message>
    <message>
        <source>Root Movement</source>
        <translation>Wurzelbewegung</translation>
    </message>
    <message>
        <source>A-P Movement</source>
        <translation>A-P-Bewegung</translation>
    </message>
    <message>
        <source>Incisors and canines</source>
        <translation>Schneide- und Eckzähne</translation>
    </message>
    <message>
        <source>Intrusion warning</source>
        <translation>Intrusion Warnung</translation>
    </message>
    <message>
        <source>Intrusion critical</source>
        <translation>Intrusion kritisch</translation>
    </message>
    <message>
        <source>Extrusion warning</source>
        <translation>Extrusion Warnung</translation>
    </message>
    <message>
        <source>Extrusion critical</source>
        <translation>Extrusion kritisch</translation>
    </message>
    <message>
        <source>Premolars and molars (Extrusion/Intrusion)</source>
        <translation>Prämolaren und Molaren (Extrusion/Intrusion)</translation>
    </message>
    <message>
        <source>Upper central incisors and lower incisors</source>
        <translation>Obere mittlere Schneidezähne und untere Schneidezähne</translation>
    </message>
    <message>
        <source>Canines and premolars</source>
        <translation>Eckzähne und Prämolaren</translation>
    </message>
    <message>
        <source>Upper lateral incisors</source>
        <translation>Obere seitliche Schneidezähne</translation>
    </message>
    <message>
        <source>Molars</source>
        <translation>Molaren</translation>
    </message>
    <message>
        <source>Select icon to tag</source>
        <translation>Symbol für den Tag wählen</translation>
    </message>
    <message>
        <source>Image files (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</source>
        <translation>Bilddateien (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>File load error. Format is not recognizable.</source>
        <translation>Fehler beim Laden der Datei. Das Format ist nicht erkennbar.</translation>
    </message>
    <message>
        <source>The icon could not be written to %1.</source>
        <translation>Das Symbol konnte nicht nach %1 geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ArchesTabWidget</name>
    <message>
        <source>Show brackets</source>
        <translation>Brackets anzeigen</translation>
    </message>
    <message>
        <source>Show brackets on wire</source>
        <translation>Brackets auf dem Bogen anzeigen</translation>
    </message>
    <message>
        <source>Show arches in global scope</source>
        <translation>Bögen im globalen Bereich anzeigen</translation>
    </message>
    <message>
        <source>Position maxilla arch</source>
        <translation>Oberkieferbogen positionieren</translation>
    </message>
    <message>
        <source>Position mandible arch</source>
        <translation>Unterkieferbogen positionieren</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Oberkiefer</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Unterkiefer</translation>
    </message>
    <message>
        <source>Arch type</source>
        <translation>Bogentyp</translation>
    </message>
    <message>
        <source>Lock manual changes</source>
        <translation>Manuelle Änderungen sperren</translation>
    </message>
    <message>
        <source>Clipping</source>
        <translation>Beschneiden</translation>
    </message>
    <message>
        <source>begin</source>
        <translation>Anfang</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Anfang</translation>
    </message>
    <message>
        <source>end</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Skalierung</translation>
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
        <translation>Position</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>y</source>
        <translation>y</translation>
    </message>
    <message>
        <source>Arch length</source>
        <translation>Bogenlänge</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>From measurements</source>
        <translation>Aus den Messungen</translation>
    </message>
    <message>
        <source>Width 3-3</source>
        <translation>Breite 3-3</translation>
    </message>
    <message>
        <source>Width 6-6</source>
        <translation>Breite 6-6</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Bolton measurements</source>
        <translation>Bolton-Messungen</translation>
    </message>
    <message>
        <source>Show Bolton measurement</source>
        <translation>Bolton-Messung anzeigen</translation>
    </message>
    <message>
        <source>Middle point offset</source>
        <translation>Versatz des Mittelpunkts</translation>
    </message>
    <message>
        <source>Display numbers</source>
        <translation>Nummern anzeigen</translation>
    </message>
    <message>
        <source>Display measurements</source>
        <translation>Messungen anzeigen</translation>
    </message>
    <message>
        <source>Display nothing</source>
        <translation>Nichts anzeigen</translation>
    </message>
    <message>
        <source>(UNDEFINED)</source>
        <translation>(UNDEFINIERT)</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ArticulatorAnimationWidget</name>
    <message>
        <source>Ping - pong</source>
        <translation>Ping-Pong</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Schleife</translation>
    </message>
    <message>
        <source>Calculate oclusion</source>
        <translation>Okklusion berechnen</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Virtual articulator animation</source>
        <translation>Animation des virtuellen Artikulators</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Minimum value</source>
        <translation>Minimalwert</translation>
    </message>
    <message>
        <source>Maximum value</source>
        <translation>Maximalwert</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervall</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Protrusion</source>
        <translation>Protrusion</translation>
    </message>
    <message>
        <source>Rotation around condyles</source>
        <translation>Rotation um die Kondylen</translation>
    </message>
    <message>
        <source>Rotation around right condyle</source>
        <translation>Rotation um den rechten Kondylus</translation>
    </message>
    <message>
        <source>Rotation around left condyle</source>
        <translation>Rotation um den linken Kondylus</translation>
    </message>
    <message>
        <source>Articulator examine</source>
        <translation>Artikulatorprüfung</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>Grad</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AssignToothDialog</name>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AttachmentSelectionDialog</name>
    <message>
        <source>Editing attachment</source>
        <translation>Attachment bearbeiten</translation>
    </message>
    <message>
        <source>Attachment selection</source>
        <translation>Attachment-Auswahl</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klassisch</translation>
    </message>
    <message>
        <source>Recessed</source>
        <translation>Vertieft</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Andere</translation>
    </message>
    <message>
        <source>Pick type</source>
        <translation>Typ wählen</translation>
    </message>
    <message>
        <source>Pick shape</source>
        <translation>Form wählen</translation>
    </message>
    <message>
        <source>Pick size</source>
        <translation>Größe wählen</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Buccal</source>
        <translation>Bukkal</translation>
    </message>
    <message>
        <source>Lingual</source>
        <translation>Lingual</translation>
    </message>
    <message>
        <source>Allow free movement</source>
        <translation>Freie Bewegung zulassen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AutoSetupTabWidget</name>
    <message>
        <source>Create Walla Ridge</source>
        <translation>Walla-Ridge erstellen</translation>
    </message>
    <message>
        <source>AutoSetup</source>
        <translation>Auto-Setup</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Warnung!</translation>
    </message>
    <message>
        <source>The automatic set-up needs both jaws.</source>
        <translation>Das automatische Setup benötigt beide Kiefer.</translation>
    </message>
    <message>
        <source>Creating brackets set...</source>
        <translation>Bracketsatz wird erstellt...</translation>
    </message>
    <message>
        <source>The lower teeth give no ridge to place them on.</source>
        <translation>Die unteren Zähne ergeben keinen Kamm, auf dem sie platziert werden können.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::BaseViewWidget</name>
    <message>
        <source>Warning!</source>
        <translation>Warnung!</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::BracketMesurementsFloatingWindow</name>
    <message>
        <source>Bracket measurement</source>
        <translation>Bracketmessung</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::BracketPositionHelper</name>
    <message>
        <source>Bracket position</source>
        <translation>Bracketposition</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Rotate CW</source>
        <translation>Im Uhrzeigersinn drehen</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Rotate CCW</source>
        <translation>Gegen den Uhrzeigersinn drehen</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Move step [mm]</source>
        <translation>Verschiebeschritt [mm]</translation>
    </message>
    <message>
        <source>Rotate step [angles]</source>
        <translation>Drehschritt [Grad]</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::BracketsTabWidget</name>
    <message>
        <source>Point alignment mode</source>
        <translation>Punktausrichtungsmodus</translation>
    </message>
    <message>
        <source>Select library</source>
        <translation>Bibliothek wählen</translation>
    </message>
    <message>
        <source>Turn off alignment mode</source>
        <translation>Ausrichtungsmodus ausschalten</translation>
    </message>
    <message>
        <source>Save brackets XML as</source>
        <translation>Bracket-XML speichern unter</translation>
    </message>
    <message>
        <source>XML files (*.xml)</source>
        <translation>XML-Dateien (*.xml)</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>Exportfehler</translation>
    </message>
    <message>
        <source>Error during file export</source>
        <translation>Fehler beim Exportieren der Datei</translation>
    </message>
    <message>
        <source>Bracket used in this case:</source>
        <translation>In diesem Fall verwendetes Bracket:</translation>
    </message>
    <message>
        <source>not seated</source>
        <translation>nicht gesetzt</translation>
    </message>
    <message>
        <source>Maxilla 1-5 brackets:</source>
        <translation>Oberkiefer Brackets 1-5:</translation>
    </message>
    <message>
        <source>Maxilla 6-7 brackets:</source>
        <translation>Oberkiefer Brackets 6-7:</translation>
    </message>
    <message>
        <source>Mandible 1-5 brackets:</source>
        <translation>Unterkiefer Brackets 1-5:</translation>
    </message>
    <message>
        <source>Mandible 6-7 brackets:</source>
        <translation>Unterkiefer Brackets 6-7:</translation>
    </message>
    <message>
        <source>Select brackets to:</source>
        <translation>Brackets wählen für:</translation>
    </message>
    <message>
        <source>From XML</source>
        <translation>Aus XML</translation>
    </message>
    <message>
        <source>From lib</source>
        <translation>Aus Bibliothek</translation>
    </message>
    <message>
        <source>Keep present</source>
        <translation>Vorhandene behalten</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Load brackets XML</source>
        <translation>Bracket-XML laden</translation>
    </message>
    <message>
        <source>Import error</source>
        <translation>Importfehler</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation>Die Datei %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Unaccept</source>
        <translation>Nicht akzeptieren</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Annehmen</translation>
    </message>
    <message>
        <source>Off refine</source>
        <translation>Verfeinerung aus</translation>
    </message>
    <message>
        <source>On refine</source>
        <translation>Verfeinerung ein</translation>
    </message>
    <message>
        <source>current bracket</source>
        <translation>aktuelles Bracket</translation>
    </message>
    <message>
        <source>Brackets settings</source>
        <translation>Bracket-Einstellungen</translation>
    </message>
    <message>
        <source>Apply brackets for all teeth</source>
        <translation>Brackets auf alle Zähne anwenden</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>Allgemeine Einstellungen</translation>
    </message>
    <message>
        <source>Distance to edge</source>
        <translation>Abstand zur Kante</translation>
    </message>
    <message>
        <source>Use bracket</source>
        <translation>Bracket verwenden</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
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
        <translation>Angulationskorrektur:</translation>
    </message>
    <message>
        <source>Catalog no:</source>
        <translation>Katalognr.:</translation>
    </message>
    <message>
        <source>Distance to previous: </source>
        <translation>Abstand zum vorherigen: </translation>
    </message>
    <message>
        <source>Slot play: </source>
        <translation>Slot-Spiel: </translation>
    </message>
    <message>
        <source>Reset bracket</source>
        <translation>Bracket zurücksetzen</translation>
    </message>
    <message>
        <source>Selected set to apply: </source>
        <translation>Ausgewählter Satz zum Anwenden: </translation>
    </message>
    <message>
        <source>Apply selected set</source>
        <translation>Ausgewählten Satz anwenden</translation>
    </message>
    <message>
        <source>Show brackets on wire</source>
        <translation>Brackets auf dem Bogen anzeigen</translation>
    </message>
    <message>
        <source>Show stripping for all teeth</source>
        <translation>Stripping für alle Zähne anzeigen</translation>
    </message>
    <message>
        <source>Check collisions between teeth</source>
        <translation>Kollisionen zwischen Zähnen prüfen</translation>
    </message>
    <message>
        <source>Arrangement of teeth on wire</source>
        <translation>Anordnung der Zähne auf dem Bogen</translation>
    </message>
    <message>
        <source>Copy position from another model</source>
        <translation>Position von einem anderen Modell kopieren</translation>
    </message>
    <message>
        <source>Auto rotate model</source>
        <translation>Modell automatisch drehen</translation>
    </message>
    <message>
        <source>Blue Axis</source>
        <translation>Blaue Achse</translation>
    </message>
    <message>
        <source>Yellow Axis</source>
        <translation>Gelbe Achse</translation>
    </message>
    <message>
        <source>Red Axis</source>
        <translation>Rote Achse</translation>
    </message>
    <message>
        <source>Generate XML</source>
        <translation>XML erzeugen</translation>
    </message>
    <message>
        <source>Used bracket list</source>
        <translation>Liste der verwendeten Brackets</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Warnung!</translation>
    </message>
    <message>
        <source>Tooth brackets libraries are not installed. IPA will not work from this reason.</source>
        <translation>Die Bracketbibliotheken sind nicht installiert. IPA funktioniert deshalb nicht.</translation>
    </message>
    <message>
        <source>Teeth do not have a measurements. IPA will not work from this reason.</source>
        <translation>Die Zähne haben keine Messungen. IPA funktioniert deshalb nicht.</translation>
    </message>
    <message>
        <source>Checking collisions between teeth</source>
        <translation>Kollisionen zwischen Zähnen werden geprüft</translation>
    </message>
    <message>
        <source>Can not put brackets on wires because this wires has no permision</source>
        <translation>Brackets können nicht auf die Bögen gesetzt werden, weil diese Bögen keine Berechtigung haben</translation>
    </message>
    <message>
        <source>Can not put brackets on upper wire because this wire has no permision</source>
        <translation>Brackets können nicht auf den oberen Bogen gesetzt werden, weil dieser Bogen keine Berechtigung hat</translation>
    </message>
    <message>
        <source>Can not put brackets on lower wire because this wire has no permision</source>
        <translation>Brackets können nicht auf den unteren Bogen gesetzt werden, weil dieser Bogen keine Berechtigung hat</translation>
    </message>
    <message>
        <source>Can not put brackets on wire</source>
        <translation>Brackets können nicht auf den Bogen gesetzt werden</translation>
    </message>
    <message>
        <source>Copy from:</source>
        <translation>Kopieren von:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::CephalometryLiveTable</name>
    <message>
        <source>Cephalometry results</source>
        <translation>Kephalometrische Ergebnisse</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Zeichen</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Erwartet</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Abweichung</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Differenz</translation>
    </message>
    <message>
        <source>Diagnosis</source>
        <translation>Diagnose</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::CephalometryTabWidget</name>
    <message>
        <source>Cephalometry</source>
        <translation>Kephalometrie</translation>
    </message>
    <message>
        <source>Can not finish. All points is not clicked</source>
        <translation>Abschluss nicht möglich. Es wurden nicht alle Punkte angeklickt</translation>
    </message>
    <message>
        <source>Cephalometry picture is undefined</source>
        <translation>Das kephalometrische Bild ist nicht festgelegt</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Do you want to add results picture?</source>
        <translation>Möchten Sie ein Ergebnisbild hinzufügen?</translation>
    </message>
    <message>
        <source>Enter picture name:</source>
        <translation>Bildnamen eingeben:</translation>
    </message>
    <message>
        <source>Patient&apos;s name</source>
        <translation>Name des Patienten</translation>
    </message>
    <message>
        <source>Please enter patient&apos;s full name</source>
        <translation>Bitte geben Sie den vollständigen Namen des Patienten ein</translation>
    </message>
    <message>
        <source>Model file</source>
        <translation>Modelldatei</translation>
    </message>
    <message>
        <source>Save result</source>
        <translation>Ergebnis speichern</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>CSV-Datei (*.csv)</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>PDF-Datei (*.pdf)</translation>
    </message>
    <message>
        <source>Can not write the result file %1</source>
        <translation>Die Ergebnisdatei %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Open result file</source>
        <translation>Ergebnisdatei öffnen</translation>
    </message>
    <message>
        <source>Do you want to open the result file?</source>
        <translation>Möchten Sie die Ergebnisdatei öffnen?</translation>
    </message>
    <message>
        <source>Cephalometry surgery report</source>
        <translation>Kephalometrischer Chirurgiebericht</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>angles</source>
        <translation>Grad</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Translation</translation>
    </message>
    <message>
        <source>Start from the beginning</source>
        <translation>Von vorn beginnen</translation>
    </message>
    <message>
        <source>Reset adjustments</source>
        <translation>Anpassungen zurücksetzen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Next point</source>
        <translation>Nächster Punkt</translation>
    </message>
    <message>
        <source>Prev point</source>
        <translation>Vorheriger Punkt</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Vergleichen</translation>
    </message>
    <message>
        <source>Show help picture</source>
        <translation>Hilfebild anzeigen</translation>
    </message>
    <message>
        <source>Show cephalometry point name</source>
        <translation>Namen des kephalometrischen Punkts anzeigen</translation>
    </message>
    <message>
        <source>Move along line</source>
        <translation>Entlang der Linie verschieben</translation>
    </message>
    <message>
        <source>Adjustments:</source>
        <translation>Anpassungen:</translation>
    </message>
    <message>
        <source>Gamma:</source>
        <translation>Gamma:</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Helligkeit:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Kontrast:</translation>
    </message>
    <message>
        <source>Point size:</source>
        <comment>the same label in Polish</comment>
        <translation>Punktgröße:</translation>
    </message>
    <message>
        <source>Label text size:</source>
        <comment>the same label in Polish</comment>
        <translation>Schriftgröße der Beschriftung:</translation>
    </message>
    <message>
        <source>Compare to:</source>
        <translation>Vergleichen mit:</translation>
    </message>
    <message>
        <source>Compare with:</source>
        <translation>Vergleichen mit:</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Basis</translation>
    </message>
    <message>
        <source>Cephalometry wizard</source>
        <translation>Kephalometrie-Assistent</translation>
    </message>
    <message>
        <source>Compare cephalometries</source>
        <translation>Kephalometrien vergleichen</translation>
    </message>
    <message>
        <source>Surgery</source>
        <translation>Chirurgie</translation>
    </message>
    <message>
        <source>Add new cephalometry</source>
        <translation>Neue Kephalometrie hinzufügen</translation>
    </message>
    <message>
        <source>Edit cephalometry</source>
        <translation>Kephalometrie bearbeiten</translation>
    </message>
    <message>
        <source>Draw soft tissue</source>
        <translation>Weichgewebe zeichnen</translation>
    </message>
    <message>
        <source>Erase soft tissue</source>
        <translation>Weichgewebe radieren</translation>
    </message>
    <message>
        <source>Show points</source>
        <translation>Punkte anzeigen</translation>
    </message>
    <message>
        <source>Show lines</source>
        <translation>Linien anzeigen</translation>
    </message>
    <message>
        <source>Show soft tisue</source>
        <translation>Weichgewebe anzeigen</translation>
    </message>
    <message>
        <source>Compare values</source>
        <translation>Werte vergleichen</translation>
    </message>
    <message>
        <source>Add help line</source>
        <translation>Hilfslinie hinzufügen</translation>
    </message>
    <message>
        <source>Print report</source>
        <translation>Bericht drucken</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Change line name</source>
        <translation>Linienname ändern</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Neuer Name:</translation>
    </message>
    <message>
        <source>Creating cephalometry</source>
        <translation>Kephalometrie wird erstellt</translation>
    </message>
    <message>
        <source>Can not do cephalometry without set cephalometry image.</source>
        <translation>Ohne festgelegtes kephalometrisches Bild ist keine Kephalometrie möglich.</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>Do you want to calibrate picture? Without calibration linear results of the analysis will be not available</source>
        <translation>Möchten Sie das Bild kalibrieren? Ohne Kalibrierung sind die linearen Ergebnisse der Analyse nicht verfügbar</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <source>Do you want overwrite present cephalometry that was done on this picture?</source>
        <translation>Möchten Sie die vorhandene Kephalometrie auf diesem Bild überschreiben?</translation>
    </message>
    <message>
        <source>File error</source>
        <translation>Dateifehler</translation>
    </message>
    <message>
        <source>Can not load cephalometry file</source>
        <translation>Die Kephalometrie-Datei kann nicht geladen werden</translation>
    </message>
    <message>
        <source>Can not load cephalometry due to invalid XML file</source>
        <translation>Die Kephalometrie kann wegen einer ungültigen XML-Datei nicht geladen werden</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>Bild wählen</translation>
    </message>
    <message>
        <source> [no date]</source>
        <translation> [kein Datum]</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::CephalometryWizard</name>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Show all points</source>
        <translation>Alle Punkte anzeigen</translation>
    </message>
    <message>
        <source>Add help picture</source>
        <translation>Hilfebild hinzufügen</translation>
    </message>
    <message>
        <source>List of points:</source>
        <translation>Liste der Punkte:</translation>
    </message>
    <message>
        <source>Prev point</source>
        <translation>Vorheriger Punkt</translation>
    </message>
    <message>
        <source>Next point</source>
        <translation>Nächster Punkt</translation>
    </message>
    <message>
        <source>Image files (*.jpg)</source>
        <translation>Bilddateien (*.jpg)</translation>
    </message>
    <message>
        <source>Can not read the picture %1</source>
        <translation>Das Bild %1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Save cephalometry XML as</source>
        <translation>Kephalometrie-XML speichern unter</translation>
    </message>
    <message>
        <source>XML files (*.xml)</source>
        <translation>XML-Dateien (*.xml)</translation>
    </message>
    <message>
        <source>Saving cephalometry error</source>
        <translation>Fehler beim Speichern der Kephalometrie</translation>
    </message>
    <message>
        <source>Can not save cephalometry file %1: %2</source>
        <translation>Die Kephalometrie-Datei %1 kann nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Function name</source>
        <translation>Funktionsname</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Standart value</source>
        <translation>Standardwert</translation>
    </message>
    <message>
        <source>Standart deviation</source>
        <translation>Standardabweichung</translation>
    </message>
    <message>
        <source>Right angle direction</source>
        <translation>Richtung des rechten Winkels</translation>
    </message>
    <message>
        <source>Add function</source>
        <translation>Funktion hinzufügen</translation>
    </message>
    <message>
        <source>Save function</source>
        <translation>Funktion speichern</translation>
    </message>
    <message>
        <source>Remove selected function</source>
        <translation>Ausgewählte Funktion entfernen</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Choose point</source>
        <translation>Punkt wählen</translation>
    </message>
    <message>
        <source>Choose line</source>
        <translation>Linie wählen</translation>
    </message>
    <message>
        <source>Choose function</source>
        <translation>Funktion wählen</translation>
    </message>
    <message>
        <source>Adding function error</source>
        <translation>Fehler beim Hinzufügen der Funktion</translation>
    </message>
    <message>
        <source>Function name is empty</source>
        <translation>Der Funktionsname ist leer</translation>
    </message>
    <message>
        <source>Function symbol is empty</source>
        <translation>Das Funktionssymbol ist leer</translation>
    </message>
    <message>
        <source>Function name is already exists</source>
        <translation>Der Funktionsname existiert bereits</translation>
    </message>
    <message>
        <source>Function symbol is already exists</source>
        <translation>Das Funktionssymbol existiert bereits</translation>
    </message>
    <message>
        <source>Function deviation is wrong definied. Must be a number different from 0</source>
        <translation>Die Abweichung der Funktion ist falsch definiert. Sie muss eine Zahl ungleich 0 sein</translation>
    </message>
    <message>
        <source>Function type is not choose</source>
        <translation>Der Funktionstyp ist nicht gewählt</translation>
    </message>
    <message>
        <source>Function arguments can not be the same</source>
        <translation>Die Argumente der Funktion dürfen nicht gleich sein</translation>
    </message>
    <message>
        <source>Function arguments is not choose</source>
        <translation>Die Argumente der Funktion sind nicht gewählt</translation>
    </message>
    <message>
        <source>Saving function error</source>
        <translation>Fehler beim Speichern der Funktion</translation>
    </message>
    <message>
        <source>Function can not sum itself</source>
        <translation>Eine Funktion kann sich nicht selbst summieren</translation>
    </message>
    <message>
        <source>Save function as new</source>
        <translation>Funktion als neue speichern</translation>
    </message>
    <message>
        <source>Removing function error</source>
        <translation>Fehler beim Entfernen der Funktion</translation>
    </message>
    <message>
        <source>Function is use in sum of functions!</source>
        <translation>Die Funktion wird in einer Summe von Funktionen verwendet!</translation>
    </message>
    <message>
        <source>Line name:</source>
        <translation>Linienname:</translation>
    </message>
    <message>
        <source>Symbol:</source>
        <translation>Symbol:</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Perpendicular to first point</source>
        <translation>Senkrecht zum ersten Punkt</translation>
    </message>
    <message>
        <source>Do not end line on first point</source>
        <translation>Linie nicht am ersten Punkt enden lassen</translation>
    </message>
    <message>
        <source>Perpendicular to second point</source>
        <translation>Senkrecht zum zweiten Punkt</translation>
    </message>
    <message>
        <source>Do not end line on second point</source>
        <translation>Linie nicht am zweiten Punkt enden lassen</translation>
    </message>
    <message>
        <source>Parallel to X</source>
        <translation>Parallel zu X</translation>
    </message>
    <message>
        <source>Parallel to Y</source>
        <translation>Parallel zu Y</translation>
    </message>
    <message>
        <source>Hide this line</source>
        <translation>Diese Linie ausblenden</translation>
    </message>
    <message>
        <source>Add line</source>
        <translation>Linie hinzufügen</translation>
    </message>
    <message>
        <source>Save line</source>
        <translation>Linie speichern</translation>
    </message>
    <message>
        <source>Remove selected line</source>
        <translation>Ausgewählte Linie entfernen</translation>
    </message>
    <message>
        <source>Choose first point</source>
        <translation>Ersten Punkt wählen</translation>
    </message>
    <message>
        <source>Choose second point</source>
        <translation>Zweiten Punkt wählen</translation>
    </message>
    <message>
        <source>Adding line error</source>
        <translation>Fehler beim Hinzufügen der Linie</translation>
    </message>
    <message>
        <source>Please select line points</source>
        <translation>Bitte wählen Sie die Punkte der Linie</translation>
    </message>
    <message>
        <source>Selected line points must be different</source>
        <translation>Die gewählten Punkte der Linie müssen verschieden sein</translation>
    </message>
    <message>
        <source>Line name is empty</source>
        <translation>Der Linienname ist leer</translation>
    </message>
    <message>
        <source>Line symbol is empty</source>
        <translation>Das Liniensymbol ist leer</translation>
    </message>
    <message>
        <source>Save line as new</source>
        <translation>Linie als neue speichern</translation>
    </message>
    <message>
        <source>Line symbol already exists</source>
        <translation>Das Liniensymbol existiert bereits</translation>
    </message>
    <message>
        <source>Line contains this points already exists : </source>
        <translation>Eine Linie mit diesen Punkten existiert bereits: </translation>
    </message>
    <message>
        <source>Line name already exists</source>
        <translation>Der Linienname existiert bereits</translation>
    </message>
    <message>
        <source>Removing line error</source>
        <translation>Fehler beim Entfernen der Linie</translation>
    </message>
    <message>
        <source>Line is use in function!</source>
        <translation>Die Linie wird in einer Funktion verwendet!</translation>
    </message>
    <message>
        <source>Point name</source>
        <translation>Punktname</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Project point on line</source>
        <translation>Punkt auf Linie projizieren</translation>
    </message>
    <message>
        <source>Mid point</source>
        <translation>Mittelpunkt</translation>
    </message>
    <message>
        <source>Cross line</source>
        <translation>Schnittlinie</translation>
    </message>
    <message>
        <source>Rotate point</source>
        <translation>Punkt drehen</translation>
    </message>
    <message>
        <source>Hide this point</source>
        <translation>Diesen Punkt ausblenden</translation>
    </message>
    <message>
        <source>Add point</source>
        <translation>Punkt hinzufügen</translation>
    </message>
    <message>
        <source>Save point</source>
        <translation>Punkt speichern</translation>
    </message>
    <message>
        <source>Remove selected point</source>
        <translation>Ausgewählten Punkt entfernen</translation>
    </message>
    <message>
        <source>Chose point to throw</source>
        <translation>Zu projizierenden Punkt wählen</translation>
    </message>
    <message>
        <source>Chose line to throw</source>
        <translation>Linie für die Projektion wählen</translation>
    </message>
    <message>
        <source>Chose point to rotate</source>
        <translation>Zu drehenden Punkt wählen</translation>
    </message>
    <message>
        <source>Chose center point</source>
        <translation>Mittelpunkt wählen</translation>
    </message>
    <message>
        <source>Adding point error</source>
        <translation>Fehler beim Hinzufügen des Punkts</translation>
    </message>
    <message>
        <source>Point name is empty</source>
        <translation>Der Punktname ist leer</translation>
    </message>
    <message>
        <source>Point symbol is empty</source>
        <translation>Das Punktsymbol ist leer</translation>
    </message>
    <message>
        <source>Point name already exists</source>
        <translation>Der Punktname existiert bereits</translation>
    </message>
    <message>
        <source>Point symbol already exists</source>
        <translation>Das Punktsymbol existiert bereits</translation>
    </message>
    <message>
        <source>Choose rotate center point</source>
        <translation>Drehmittelpunkt wählen</translation>
    </message>
    <message>
        <source>Choose point to rotate</source>
        <translation>Zu drehenden Punkt wählen</translation>
    </message>
    <message>
        <source>Choose line to throw</source>
        <translation>Linie für die Projektion wählen</translation>
    </message>
    <message>
        <source>Choose point to throw</source>
        <translation>Zu projizierenden Punkt wählen</translation>
    </message>
    <message>
        <source>Choose first point to midpoint</source>
        <translation>Ersten Punkt für den Mittelpunkt wählen</translation>
    </message>
    <message>
        <source>Choose second point to midpoint</source>
        <translation>Zweiten Punkt für den Mittelpunkt wählen</translation>
    </message>
    <message>
        <source>Choose first cross line</source>
        <translation>Erste Schnittlinie wählen</translation>
    </message>
    <message>
        <source>Choose second cross line</source>
        <translation>Zweite Schnittlinie wählen</translation>
    </message>
    <message>
        <source>Lines can not be the same</source>
        <translation>Die Linien dürfen nicht gleich sein</translation>
    </message>
    <message>
        <source>Save point as new</source>
        <translation>Punkt als neuen speichern</translation>
    </message>
    <message>
        <source>Removing point error</source>
        <translation>Fehler beim Entfernen des Punkts</translation>
    </message>
    <message>
        <source>Point is use in function!</source>
        <translation>Der Punkt wird in einer Funktion verwendet!</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Angle with 2 lines</source>
        <translation>Winkel aus 2 Linien</translation>
    </message>
    <message>
        <source>Angle with 3 points</source>
        <translation>Winkel aus 3 Punkten</translation>
    </message>
    <message>
        <source>Choose first arg</source>
        <translation>Erstes Argument wählen</translation>
    </message>
    <message>
        <source>Choose fourth arg</source>
        <translation>Viertes Argument wählen</translation>
    </message>
    <message>
        <source>Choose second arg</source>
        <translation>Zweites Argument wählen</translation>
    </message>
    <message>
        <source>Choose third arg</source>
        <translation>Drittes Argument wählen</translation>
    </message>
    <message>
        <source>Choose type function</source>
        <translation>Funktionstyp wählen</translation>
    </message>
    <message>
        <source>Default left</source>
        <translation>Standard links</translation>
    </message>
    <message>
        <source>Default right</source>
        <translation>Standard rechts</translation>
    </message>
    <message>
        <source>Default rus</source>
        <translation>Standard RUS</translation>
    </message>
    <message>
        <source>Difference in the length of the sections</source>
        <translation>Längendifferenz der Strecken</translation>
    </message>
    <message>
        <source>Distance line-line</source>
        <translation>Abstand Linie-Linie</translation>
    </message>
    <message>
        <source>Distance point-line</source>
        <translation>Abstand Punkt-Linie</translation>
    </message>
    <message>
        <source>Distance point-point</source>
        <translation>Abstand Punkt-Punkt</translation>
    </message>
    <message>
        <source>Distance point-point on plane</source>
        <translation>Abstand Punkt-Punkt auf einer Ebene</translation>
    </message>
    <message>
        <source>Edit analyse name</source>
        <translation>Analysenamen bearbeiten</translation>
    </message>
    <message>
        <source>Edit functions</source>
        <translation>Funktionen bearbeiten</translation>
    </message>
    <message>
        <source>Edit help pictures</source>
        <translation>Hilfebilder bearbeiten</translation>
    </message>
    <message>
        <source>Edit lines</source>
        <translation>Linien bearbeiten</translation>
    </message>
    <message>
        <source>Edit points</source>
        <translation>Punkte bearbeiten</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Überschrift</translation>
    </message>
    <message>
        <source>Proportion</source>
        <translation>Proportion</translation>
    </message>
    <message>
        <source>SWIP</source>
        <translation>SWIP</translation>
    </message>
    <message>
        <source>Signed angle with 3 points</source>
        <translation>Vorzeichenbehafteter Winkel aus 3 Punkten</translation>
    </message>
    <message>
        <source>Signed distance point to line</source>
        <translation>Vorzeichenbehafteter Abstand Punkt-Linie</translation>
    </message>
    <message>
        <source>Signed distance point-point on plane with ref point</source>
        <translation>Vorzeichenbehafteter Abstand Punkt-Punkt auf einer Ebene mit Referenzpunkt</translation>
    </message>
    <message>
        <source>Sum of functions</source>
        <translation>Summe von Funktionen</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ChooseModelForSuperimpositionDialog</name>
    <message>
        <source>Compare</source>
        <translation>Vergleichen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Choose models to superimposition</source>
        <translation>Modelle zur Überlagerung wählen</translation>
    </message>
    <message>
        <source>First model</source>
        <translation>Erstes Modell</translation>
    </message>
    <message>
        <source>Second model</source>
        <translation>Zweites Modell</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ClientAccountDialog</name>
    <message>
        <source>Client Account Data</source>
        <translation>Kundenkontodaten</translation>
    </message>
    <message>
        <source>Surgeon</source>
        <translation>Chirurg</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Select Jaw Type</source>
        <translation>Kiefertyp wählen</translation>
    </message>
    <message>
        <source>Upper jaw</source>
        <translation>Oberkiefer</translation>
    </message>
    <message>
        <source>Lower jaw</source>
        <translation>Unterkiefer</translation>
    </message>
    <message>
        <source>Verification of Dicom Information</source>
        <translation>Überprüfung der DICOM-Informationen</translation>
    </message>
    <message>
        <source>Patient Name</source>
        <translation>Name des Patienten</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Creation date</source>
        <translation>Erstellungsdatum</translation>
    </message>
    <message>
        <source>Name - Displayed in the Shell of Shared People</source>
        <translation>Name - angezeigt in der Liste der geteilten Personen</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ContourTabWidget</name>
    <message>
        <source>To start defining contours please select tooth on a contour tab.</source>
        <translation>Um mit dem Festlegen der Konturen zu beginnen, wählen Sie bitte einen Zahn auf einer Kontur-Registerkarte.</translation>
    </message>
    <message>
        <source>To change tooth axis please select tooth on a contour tab.
Then clip teeth.</source>
        <translation>Um die Zahnachse zu ändern, wählen Sie bitte einen Zahn auf einer Kontur-Registerkarte.
Beschneiden Sie dann die Zähne.</translation>
    </message>
    <message>
        <source>To change tooth axis please select tooth on a contour tab.
Then add the cones.</source>
        <translation>Um die Zahnachse zu ändern, wählen Sie bitte einen Zahn auf einer Kontur-Registerkarte.
Fügen Sie dann die Kegel hinzu.</translation>
    </message>
    <message>
        <source>Create layout from arch</source>
        <translation>Layout aus Bogen erstellen</translation>
    </message>
    <message>
        <source>No layout was made: the 3D arch has a place for none of the teeth. It is drawn through the teeth&apos;s measured widths and needs at least three measured teeth on each side of the midline.</source>
        <translation>Es wurde kein Layout erstellt: der 3D-Bogen bietet keinem der Zähne Platz. Er wird durch die gemessenen Zahnbreiten gezogen und braucht mindestens drei gemessene Zähne auf jeder Seite der Mittellinie.</translation>
    </message>
    <message>
        <source>Attachment import</source>
        <translation>Attachment-Import</translation>
    </message>
    <message>
        <source>Select parent tooth</source>
        <translation>Übergeordneten Zahn wählen</translation>
    </message>
    <message>
        <source>Aligners</source>
        <translation>Aligner</translation>
    </message>
    <message>
        <source>Open model file</source>
        <translation>Modelldatei öffnen</translation>
    </message>
    <message>
        <source>Model files (*.stl)</source>
        <translation>Modelldateien (*.stl)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>No objects found</source>
        <translation>Keine Objekte gefunden</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>All contours are accepted!</source>
        <translation>Alle Konturen sind akzeptiert!</translation>
    </message>
    <message>
        <source>Contour already created</source>
        <translation>Kontur bereits erstellt</translation>
    </message>
    <message>
        <source>Pick at least 4 points</source>
        <translation>Wählen Sie mindestens 4 Punkte</translation>
    </message>
    <message>
        <source>All contours are ready!</source>
        <translation>Alle Konturen sind fertig!</translation>
    </message>
    <message>
        <source>Create at least 1 contour</source>
        <translation>Erstellen Sie mindestens 1 Kontur</translation>
    </message>
    <message>
        <source>Defining other contours will not be possible when you accept existing contours!</source>
        <translation>Wenn Sie die vorhandenen Konturen akzeptieren, können keine weiteren Konturen festgelegt werden!</translation>
    </message>
    <message>
        <source>Finding contours is not possible for this model.
Try using the manual mode.
</source>
        <translation>Für dieses Modell ist das Finden der Konturen nicht möglich.
Versuchen Sie den manuellen Modus.
</translation>
    </message>
    <message>
        <source>Finding contours is ready!</source>
        <translation>Das Finden der Konturen ist abgeschlossen!</translation>
    </message>
    <message>
        <source>Teeth segmentation is ready!</source>
        <translation>Die Zahnsegmentierung ist fertig!</translation>
    </message>
    <message>
        <source>Arch 3D</source>
        <translation>3D-Bogen</translation>
    </message>
    <message>
        <source>Check collisions after move</source>
        <translation>Kollisionen nach dem Verschieben prüfen</translation>
    </message>
    <message>
        <source>Recalculate collisions</source>
        <translation>Kollisionen neu berechnen</translation>
    </message>
    <message>
        <source>Move points on plane</source>
        <translation>Punkte auf der Ebene verschieben</translation>
    </message>
    <message>
        <source>Biomehanic</source>
        <translation>Biomechanik</translation>
    </message>
    <message>
        <source>Align view to plane</source>
        <translation>Ansicht an der Ebene ausrichten</translation>
    </message>
    <message>
        <source>Soft tissue</source>
        <translation>Weichgewebe</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Anpassung</translation>
    </message>
    <message>
        <source>[FRONT] Front-back range</source>
        <translation>[FRONT] Bereich vorn-hinten</translation>
    </message>
    <message>
        <source>[SIDE] Mesial-distal range</source>
        <translation>[SEITE] Bereich mesial-distal</translation>
    </message>
    <message>
        <source>[DEPTH] range</source>
        <translation>[TIEFE] Bereich</translation>
    </message>
    <message>
        <source>Selected : </source>
        <translation>Ausgewählt: </translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Zwischenstufe</translation>
    </message>
    <message>
        <source>Change layout name</source>
        <translation>Layoutnamen ändern</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Neuer Name:</translation>
    </message>
    <message>
        <source>Copy layout</source>
        <translation>Layout kopieren</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Setup</translation>
    </message>
    <message>
        <source>Teeth Segmentation</source>
        <translation>Zahnsegmentierung</translation>
    </message>
    <message>
        <source>Selected : NONE</source>
        <translation>Ausgewählt: KEINE</translation>
    </message>
    <message>
        <source>Step 0: Choose segmentation method</source>
        <translation>Schritt 0: Segmentierungsmethode wählen</translation>
    </message>
    <message>
        <source>Step 1: Select points on upper teeth</source>
        <translation>Schritt 1: Punkte auf den oberen Zähnen wählen</translation>
    </message>
    <message>
        <source>Step 2: Select points on lower teeth</source>
        <translation>Schritt 2: Punkte auf den unteren Zähnen wählen</translation>
    </message>
    <message>
        <source>Step 3: Check contours on upper teeth</source>
        <translation>Schritt 3: Konturen der oberen Zähne prüfen</translation>
    </message>
    <message>
        <source>Step 4: Check contours on lower teeth</source>
        <translation>Schritt 4: Konturen der unteren Zähne prüfen</translation>
    </message>
    <message>
        <source>Step 5: Check cones on upper teeth</source>
        <translation>Schritt 5: Kegel der oberen Zähne prüfen</translation>
    </message>
    <message>
        <source>Step 6: Check cones on lower teeth</source>
        <translation>Schritt 6: Kegel der unteren Zähne prüfen</translation>
    </message>
    <message>
        <source>Step 7: Finalize</source>
        <translation>Schritt 7: Abschließen</translation>
    </message>
    <message>
        <source> - Select points on upper teeth</source>
        <translation> - Punkte auf den oberen Zähnen wählen</translation>
    </message>
    <message>
        <source> - Select points on lower teeth</source>
        <translation> - Punkte auf den unteren Zähnen wählen</translation>
    </message>
    <message>
        <source> - Check contours on upper teeth</source>
        <translation> - Konturen der oberen Zähne prüfen</translation>
    </message>
    <message>
        <source> - Check contours on lower teeth</source>
        <translation> - Konturen der unteren Zähne prüfen</translation>
    </message>
    <message>
        <source> - Check cones on upper teeth</source>
        <translation> - Kegel der oberen Zähne prüfen</translation>
    </message>
    <message>
        <source> - Check cones on lower teeth</source>
        <translation> - Kegel der unteren Zähne prüfen</translation>
    </message>
    <message>
        <source> - Finalize</source>
        <translation> - Abschließen</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fertigstellen</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Smile simulation</source>
        <translation>Lächelsimulation</translation>
    </message>
    <message>
        <source>Picture rotation</source>
        <translation>Bilddrehung</translation>
    </message>
    <message>
        <source>Picture transparency</source>
        <translation>Bildtransparenz</translation>
    </message>
    <message>
        <source>Tilt</source>
        <translation>Neigung</translation>
    </message>
    <message>
        <source>Defining teeth contours</source>
        <translation>Zahnkonturen festlegen</translation>
    </message>
    <message>
        <source>Clip teeth</source>
        <translation>Zähne beschneiden</translation>
    </message>
    <message>
        <source>Add cones</source>
        <translation>Kegel hinzufügen</translation>
    </message>
    <message>
        <source>Teeth segmentation</source>
        <translation>Zahnsegmentierung</translation>
    </message>
    <message>
        <source>Change teeth contours</source>
        <translation>Zahnkonturen ändern</translation>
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
        <translation>Zu verschiebende Nachbarpunkte</translation>
    </message>
    <message>
        <source>Cone size</source>
        <translation>Kegelgröße</translation>
    </message>
    <message>
        <source>Cone rotation</source>
        <translation>Kegeldrehung</translation>
    </message>
    <message>
        <source>Select tooth:</source>
        <translation>Zahn wählen:</translation>
    </message>
    <message>
        <source>current tooth </source>
        <translation>aktueller Zahn </translation>
    </message>
    <message>
        <source>Create contour</source>
        <translation>Kontur erstellen</translation>
    </message>
    <message>
        <source>Remove contour</source>
        <translation>Kontur entfernen</translation>
    </message>
    <message>
        <source>Accept all contours</source>
        <translation>Alle Konturen akzeptieren</translation>
    </message>
    <message>
        <source>Aligner</source>
        <translation>Aligner</translation>
    </message>
    <message>
        <source>Layout 1</source>
        <translation>Layout 1</translation>
    </message>
    <message>
        <source>Layout 2</source>
        <translation>Layout 2</translation>
    </message>
    <message>
        <source>Create layout from brackets on wire</source>
        <translation>Layout aus Brackets auf dem Bogen erstellen</translation>
    </message>
    <message>
        <source>Add intermediate position</source>
        <translation>Zwischenposition hinzufügen</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Zahn</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Zähne</translation>
    </message>
    <message>
        <source>Min deviation</source>
        <translation>Min. Abweichung</translation>
    </message>
    <message>
        <source>Max deviation</source>
        <translation>Max. Abweichung</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Calculate teeth distances</source>
        <translation>Zahnabstände berechnen</translation>
    </message>
    <message>
        <source>Max move per step</source>
        <translation>Max. Verschiebung pro Schritt</translation>
    </message>
    <message>
        <source>Max rotation per step</source>
        <translation>Max. Drehung pro Schritt</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Beide</translation>
    </message>
    <message>
        <source>Only upper jaw</source>
        <translation>Nur Oberkiefer</translation>
    </message>
    <message>
        <source>Only lower jaw</source>
        <translation>Nur Unterkiefer</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Upload setup</source>
        <translation>Setup hochladen</translation>
    </message>
    <message>
        <source>Upload model to server</source>
        <translation>Modell auf den Server hochladen</translation>
    </message>
    <message>
        <source>Create layout from 3D arch</source>
        <translation>Layout aus 3D-Bogen erstellen</translation>
    </message>
    <message>
        <source>Calculate tooth position from</source>
        <translation>Zahnposition berechnen aus</translation>
    </message>
    <message>
        <source>measurements</source>
        <translation>Messungen</translation>
    </message>
    <message>
        <source>long axis</source>
        <translation>Längsachse</translation>
    </message>
    <message>
        <source>Add attachment</source>
        <translation>Attachment hinzufügen</translation>
    </message>
    <message>
        <source>Screw movement</source>
        <translation>Schraubbewegung</translation>
    </message>
    <message>
        <source>Show plane of rotatnion</source>
        <translation>Rotationsebene anzeigen</translation>
    </message>
    <message>
        <source>Show 3D arch</source>
        <translation>3D-Bogen anzeigen</translation>
    </message>
    <message>
        <source>Show 3D arch in global scope</source>
        <translation>3D-Bogen im globalen Bereich anzeigen</translation>
    </message>
    <message>
        <source>Simulate soft tissue movement</source>
        <translation>Weichgewebebewegung simulieren</translation>
    </message>
    <message>
        <source>Show stripping for all teeth</source>
        <translation>Stripping für alle Zähne anzeigen</translation>
    </message>
    <message>
        <source>Superimpose model</source>
        <translation>Modell überlagern</translation>
    </message>
    <message>
        <source>Initial position</source>
        <translation>Ausgangsposition</translation>
    </message>
    <message>
        <source>Final position</source>
        <translation>Endposition</translation>
    </message>
    <message>
        <source>Edit picture</source>
        <translation>Bild bearbeiten</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Move left</source>
        <translation>Nach links</translation>
    </message>
    <message>
        <source>Move right</source>
        <translation>Nach rechts</translation>
    </message>
    <message>
        <source>Move forward</source>
        <translation>Nach vorn</translation>
    </message>
    <message>
        <source>Move backward</source>
        <translation>Nach hinten</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Tilt picture</source>
        <translation>Bild neigen</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Zahn %1</translation>
    </message>
    <message>
        <source>Hide gingivae</source>
        <translation>Gingiva ausblenden</translation>
    </message>
    <message>
        <source>Show brackets</source>
        <translation>Brackets anzeigen</translation>
    </message>
    <message>
        <source>Show arches</source>
        <translation>Bögen anzeigen</translation>
    </message>
    <message>
        <source>Show brackets on wires</source>
        <translation>Brackets auf Bögen anzeigen</translation>
    </message>
    <message>
        <source>Show only selected tooth</source>
        <translation>Nur ausgewählten Zahn anzeigen</translation>
    </message>
    <message>
        <source>Show occlusal plane</source>
        <translation>Okklusionsebene anzeigen</translation>
    </message>
    <message>
        <source>Show tooth contours</source>
        <translation>Zahnkonturen anzeigen</translation>
    </message>
    <message>
        <source>Automatically update occlusion</source>
        <translation>Okklusion automatisch aktualisieren</translation>
    </message>
    <message>
        <source>Set center of resistance</source>
        <translation>Widerstandszentrum festlegen</translation>
    </message>
    <message>
        <source>Move COR vector</source>
        <translation>WZ-Vektor verschieben</translation>
    </message>
    <message>
        <source>Detect collisions</source>
        <translation>Kollisionen erkennen</translation>
    </message>
    <message>
        <source>Cut teeth</source>
        <translation>Zähne schneiden</translation>
    </message>
    <message>
        <source>Disable attachments</source>
        <translation>Attachments deaktivieren</translation>
    </message>
    <message>
        <source>Disable points of pressure</source>
        <translation>Druckpunkte deaktivieren</translation>
    </message>
    <message>
        <source>Disable other elements</source>
        <translation>Weitere Elemente deaktivieren</translation>
    </message>
    <message>
        <source>Restrict movement to bone</source>
        <translation>Bewegung auf den Knochen beschränken</translation>
    </message>
    <message>
        <source>Rename layout</source>
        <translation>Layout umbenennen</translation>
    </message>
    <message>
        <source>Remove layout</source>
        <translation>Layout entfernen</translation>
    </message>
    <message>
        <source>Upper jaw</source>
        <translation>Oberkiefer</translation>
    </message>
    <message>
        <source>step</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>Lower jaw</source>
        <translation>Unterkiefer</translation>
    </message>
    <message>
        <source>Setup superimposition</source>
        <translation>Setup-Überlagerung</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>Please calibrate picture first.</source>
        <translation>Bitte kalibrieren Sie zuerst das Bild.</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>Right click to place point. Left mouse click over point and drag to move it.</source>
        <translation>Rechtsklick setzt einen Punkt. Linke Maustaste über einem Punkt gedrückt halten und ziehen, um ihn zu verschieben.</translation>
    </message>
    <message>
        <source>Zoom in and out using mouse wheel</source>
        <translation>Mit dem Mausrad vergrößern und verkleinern</translation>
    </message>
    <message>
        <source>Reset points</source>
        <translation>Punkte zurücksetzen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Only upper jaw : </source>
        <translation>Nur Oberkiefer: </translation>
    </message>
    <message>
        <source> steps</source>
        <translation> Schritte</translation>
    </message>
    <message>
        <source>Only lower jaw : </source>
        <translation>Nur Unterkiefer: </translation>
    </message>
    <message>
        <source>Both : </source>
        <translation>Beide: </translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>No contours</source>
        <translation>Keine Konturen</translation>
    </message>
    <message>
        <source>Please define at least one contour</source>
        <translation>Bitte legen Sie mindestens eine Kontur fest</translation>
    </message>
    <message>
        <source>Contour creation failed</source>
        <translation>Erstellen der Kontur fehlgeschlagen</translation>
    </message>
    <message>
        <source>Calculating setup distances</source>
        <translation>Setup-Abstände werden berechnet</translation>
    </message>
    <message>
        <source>Teeth segmentation failed!</source>
        <translation>Zahnsegmentierung fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Second maxilla</source>
        <translation>Zweiter Oberkiefer</translation>
    </message>
    <message>
        <source>Second mandible</source>
        <translation>Zweiter Unterkiefer</translation>
    </message>
    <message>
        <source>Cancel segmentation</source>
        <translation>Segmentierung abbrechen</translation>
    </message>
    <message>
        <source>Cancel the segmentation? The contours of all teeth will be discarded.</source>
        <translation>Segmentierung abbrechen? Die Konturen aller Zähne werden verworfen.</translation>
    </message>
    <message>
        <source>These teeth have no measured brackets; their aligner positions are measured on their own surface:
%1</source>
        <translation>Diese Zähne haben keine gemessenen Brackets; ihre Aligner-Positionen werden an ihrer eigenen Oberfläche gemessen:
%1</translation>
    </message>
    <message>
        <source>No contour could be traced from the points of: %1
Pick at least 4 points round the foot of each of these teeth (the upper ones in the previous step), or remove its contour.</source>
        <translation>Aus den Punkten dieser Zähne konnte keine Kontur erstellt werden: %1
Wählen Sie um den Zahnhals jedes dieser Zähne mindestens 4 Punkte (die oberen im vorigen Schritt) oder entfernen Sie seine Kontur.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::CracowTabWidget</name>
    <message>
        <source>Upper palate</source>
        <translation>Oberer Gaumen</translation>
    </message>
    <message>
        <source>Upper 3-3</source>
        <translation>Oben 3-3</translation>
    </message>
    <message>
        <source>Upper 6-6</source>
        <translation>Oben 6-6</translation>
    </message>
    <message>
        <source>Lower palate</source>
        <translation>Unterer Gaumen</translation>
    </message>
    <message>
        <source>Lower 3-3</source>
        <translation>Unten 3-3</translation>
    </message>
    <message>
        <source>Lower 6-6</source>
        <translation>Unten 6-6</translation>
    </message>
    <message>
        <source>Upper reference</source>
        <translation>Obere Referenz</translation>
    </message>
    <message>
        <source>Lower reference</source>
        <translation>Untere Referenz</translation>
    </message>
    <message>
        <source>Arch length upper</source>
        <translation>Bogenlänge oben</translation>
    </message>
    <message>
        <source>Arch length lower</source>
        <translation>Bogenlänge unten</translation>
    </message>
    <message>
        <source>Width upper 6+6</source>
        <translation>Breite oben 6+6</translation>
    </message>
    <message>
        <source>Width upper 3+3</source>
        <translation>Breite oben 3+3</translation>
    </message>
    <message>
        <source>Upper length</source>
        <translation>Länge oben</translation>
    </message>
    <message>
        <source>Width lower 6+6</source>
        <translation>Breite unten 6+6</translation>
    </message>
    <message>
        <source>Width lower 3+3</source>
        <translation>Breite unten 3+3</translation>
    </message>
    <message>
        <source>Lower length</source>
        <translation>Länge unten</translation>
    </message>
    <message>
        <source>S1:BEFORE</source>
        <translation>S1:VORHER</translation>
    </message>
    <message>
        <source>S2:AFTER</source>
        <translation>S2:NACHHER</translation>
    </message>
    <message>
        <source>DIFF</source>
        <translation>DIFF</translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Phantom teeth</source>
        <translation>Phantomzähne</translation>
    </message>
    <message>
        <source>Set as value before setup</source>
        <translation>Als Wert vor dem Setup festlegen</translation>
    </message>
    <message>
        <source>Add phantom tooth</source>
        <translation>Phantomzahn hinzufügen</translation>
    </message>
    <message>
        <source>Choose phantom tooth</source>
        <translation>Phantomzahn wählen</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Zahn %1</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::CustomViewPaneMenu</name>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Vorn</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Hinten</translation>
    </message>
    <message>
        <source>Set picture</source>
        <translation>Bild festlegen</translation>
    </message>
    <message>
        <source>Set note</source>
        <translation>Notiz festlegen</translation>
    </message>
    <message>
        <source>Set newest note</source>
        <translation>Neueste Notiz festlegen</translation>
    </message>
    <message>
        <source>Set oldest note</source>
        <translation>Älteste Notiz festlegen</translation>
    </message>
    <message>
        <source>Set model</source>
        <translation>Modell festlegen</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>Bild wählen</translation>
    </message>
    <message>
        <source>Pick note</source>
        <translation>Notiz wählen</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::CutPreviewWindow</name>
    <message>
        <source>Cut preview</source>
        <translation>Schnittvorschau</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::CutTeethFloatingWindow</name>
    <message>
        <source>Cut teeth</source>
        <translation>Zähne schneiden</translation>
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
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::DBPatientStatusWidget</name>
    <message>
        <source>Patient status</source>
        <translation>Patientenstatus</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::DICOMWidget</name>
    <message>
        <source>Create panoramic view</source>
        <translation>Panoramaansicht erstellen</translation>
    </message>
    <message>
        <source>Remove point</source>
        <translation>Punkt entfernen</translation>
    </message>
    <message>
        <source>Add point before</source>
        <translation>Punkt davor hinzufügen</translation>
    </message>
    <message>
        <source>Add point after</source>
        <translation>Punkt danach hinzufügen</translation>
    </message>
    <message>
        <source>Remove all points</source>
        <translation>Alle Punkte entfernen</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Oberkiefer</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Unterkiefer</translation>
    </message>
    <message>
        <source>Set panoramic curve</source>
        <translation>Panoramakurve festlegen</translation>
    </message>
    <message>
        <source>[mm]</source>
        <translation>[mm]</translation>
    </message>
    <message>
        <source>Th:</source>
        <translation>Di:</translation>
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
        <translation>Wert</translation>
    </message>
    <message>
        <source>Hu</source>
        <translation>Hu</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>Schärfen</translation>
    </message>
    <message>
        <source>Panoramic curve</source>
        <translation>Panoramakurve</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>H</source>
        <translation>K</translation>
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
        <translation>Implantat hinzufügen</translation>
    </message>
    <message>
        <source>Add mandible implant</source>
        <translation>Unterkieferimplantat hinzufügen</translation>
    </message>
    <message>
        <source>Add maxilla implant</source>
        <translation>Oberkieferimplantat hinzufügen</translation>
    </message>
    <message>
        <source>Finish nerve points</source>
        <translation>Nervenpunkte abschließen</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::DiagnosticWizard</name>
    <message>
        <source>Crossbite</source>
        <translation>Kreuzbiss</translation>
    </message>
    <message>
        <source>Overhang</source>
        <translation>Überhang</translation>
    </message>
    <message>
        <source>Asymetry</source>
        <translation>Asymmetrie</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Overbite</translation>
    </message>
    <message>
        <source>Openbite</source>
        <translation>Offener Biss</translation>
    </message>
    <message>
        <source>Crossbite front/back</source>
        <translation>Kreuzbiss vorn/hinten</translation>
    </message>
    <message>
        <source>Openbite front</source>
        <translation>Frontal offener Biss</translation>
    </message>
    <message>
        <source>Present milk teeth</source>
        <translation>Vorhandene Milchzähne</translation>
    </message>
    <message>
        <source>Ectopic eruption</source>
        <translation>Ektopischer Durchbruch</translation>
    </message>
    <message>
        <source>Additional teeth</source>
        <translation>Überzählige Zähne</translation>
    </message>
    <message>
        <source>Delayed teeth eruption</source>
        <translation>Verzögerter Zahndurchbruch</translation>
    </message>
    <message>
        <source>Ankylosis milk molars</source>
        <translation>Ankylose der Milchmolaren</translation>
    </message>
    <message>
        <source>Diastema</source>
        <translation>Diastema</translation>
    </message>
    <message>
        <source>Transposition</source>
        <translation>Transposition</translation>
    </message>
    <message>
        <source>Primary eruption disorder</source>
        <translation>Primäre Durchbruchsstörung</translation>
    </message>
    <message>
        <source>Traumatic teeth displacement</source>
        <translation>Traumatische Zahnverlagerung</translation>
    </message>
    <message>
        <source>Diagnosis made by:</source>
        <translation>Diagnose gestellt von:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>Diagnostik</translation>
    </message>
    <message>
        <source>If patient end growth</source>
        <translation>Wenn das Wachstum des Patienten abgeschlossen ist</translation>
    </message>
    <message>
        <source>Front-back</source>
        <translation>Vorn-hinten</translation>
    </message>
    <message>
        <source>Class I</source>
        <translation>Klasse I</translation>
    </message>
    <message>
        <source>Class II, gr. 1</source>
        <translation>Klasse II, Gr. 1</translation>
    </message>
    <message>
        <source>Class II, gr. 2</source>
        <translation>Klasse II, Gr. 2</translation>
    </message>
    <message>
        <source>Class III</source>
        <translation>Klasse III</translation>
    </message>
    <message>
        <source>skeletal</source>
        <translation>skelettal</translation>
    </message>
    <message>
        <source>dental</source>
        <translation>dental</translation>
    </message>
    <message>
        <source>Tranverse</source>
        <translation>Transversal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertikal</translation>
    </message>
    <message>
        <source>skeletal asymetry</source>
        <translation>skelettale Asymmetrie</translation>
    </message>
    <message>
        <source>dental asymetry</source>
        <translation>dentale Asymmetrie</translation>
    </message>
    <message>
        <source>Lack of permanent teeth</source>
        <translation>Fehlen bleibender Zähne</translation>
    </message>
    <message>
        <source>Different</source>
        <translation>Anderes</translation>
    </message>
    <message>
        <source>Crowding</source>
        <translation>Engstand</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>JA</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NEIN</translation>
    </message>
    <message>
        <source>Only brackets</source>
        <translation>Nur Brackets</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>Zusätzlich</translation>
    </message>
    <message>
        <source>Board Bollard</source>
        <translation>Board Bollard</translation>
    </message>
    <message>
        <source>Obserwation</source>
        <translation>Beobachtung</translation>
    </message>
    <message>
        <source>Camouflage</source>
        <translation>Kamouflage</translation>
    </message>
    <message>
        <source>Surgery</source>
        <translation>Chirurgie</translation>
    </message>
    <message>
        <source>Bite problems</source>
        <translation>Bissprobleme</translation>
    </message>
    <message>
        <source>Patient</source>
        <translation>Patient</translation>
    </message>
    <message>
        <source>mature</source>
        <translation>erwachsen</translation>
    </message>
    <message>
        <source>kid</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Defect</source>
        <translation>Anomalie</translation>
    </message>
    <message>
        <source>skeletal defect</source>
        <translation>skelettale Anomalie</translation>
    </message>
    <message>
        <source>dental defect</source>
        <translation>dentale Anomalie</translation>
    </message>
    <message>
        <source>Additional disease</source>
        <translation>Zusätzliche Erkrankung</translation>
    </message>
    <message>
        <source>Orthodontic treatment</source>
        <translation>Kieferorthopädische Behandlung</translation>
    </message>
    <message>
        <source>Additional devices</source>
        <translation>Zusätzliche Geräte</translation>
    </message>
    <message>
        <source>Treatment orto/perio/protet/implant</source>
        <translation>Behandlung Kieferorthopädie/Parodontologie/Prothetik/Implantologie</translation>
    </message>
    <message>
        <source>Necessary surgical treatment</source>
        <translation>Chirurgische Behandlung notwendig</translation>
    </message>
    <message>
        <source>Orthodontic treatment (camouflage)</source>
        <translation>Kieferorthopädische Behandlung (Kamouflage)</translation>
    </message>
    <message>
        <source>Patient end growth</source>
        <translation>Wachstum des Patienten abgeschlossen</translation>
    </message>
    <message>
        <source>Add diseases (ex. perio, ssz, no many teeth, different) that require specialized treatment</source>
        <translation>Erkrankungen hinzufügen (z. B. Parodontitis, Kiefergelenk, viele fehlende Zähne, andere), die eine spezialisierte Behandlung erfordern</translation>
    </message>
    <message>
        <source>Add devices</source>
        <translation>Geräte hinzufügen</translation>
    </message>
    <message>
        <source>Defect type</source>
        <translation>Art der Anomalie</translation>
    </message>
    <message>
        <source>Growth affect effects of treatment</source>
        <translation>Das Wachstum beeinflusst die Wirkung der Behandlung</translation>
    </message>
    <message>
        <source>Necessary surgery</source>
        <translation>Operation notwendig</translation>
    </message>
    <message>
        <source>Orthodontic TreatmentAddDevices (camouflage)</source>
        <translation>Kieferorthopädische Behandlung, zusätzliche Geräte (Kamouflage)</translation>
    </message>
    <message>
        <source>Orthopedic treatments / functional necessary</source>
        <translation>Orthopädische / funktionelle Behandlung notwendig</translation>
    </message>
    <message>
        <source>Growth makes it difficult to treatment</source>
        <translation>Das Wachstum erschwert die Behandlung</translation>
    </message>
    <message>
        <source>Initial / limited treatment recommended</source>
        <translation>Initiale / begrenzte Behandlung empfohlen</translation>
    </message>
    <message>
        <source>Observation then orthodontic treatment</source>
        <translation>Beobachtung, dann kieferorthopädische Behandlung</translation>
    </message>
    <message>
        <source>Observation then orthodontic treatment (possibly camouflage)</source>
        <translation>Beobachtung, dann kieferorthopädische Behandlung (eventuell Kamouflage)</translation>
    </message>
    <message>
        <source>Narrow jaw</source>
        <translation>Schmaler Kiefer</translation>
    </message>
    <message>
        <source>Defects class 3</source>
        <translation>Anomalien Klasse 3</translation>
    </message>
    <message>
        <source>Defects class 2</source>
        <translation>Anomalien Klasse 2</translation>
    </message>
    <message>
        <source>Overbite/short face, Openbite/long face</source>
        <translation>Tiefbiss/kurzes Gesicht, offener Biss/langes Gesicht</translation>
    </message>
    <message>
        <source>Necessary orthopedic effect</source>
        <translation>Orthopädische Wirkung notwendig</translation>
    </message>
    <message>
        <source>Patient age</source>
        <translation>Alter des Patienten</translation>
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
        <translation>Alter: &lt;11</translation>
    </message>
    <message>
        <source>Quad-helix</source>
        <translation>Quad-Helix</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Board</translation>
    </message>
    <message>
        <source>Age: 11-15</source>
        <translation>Alter: 11-15</translation>
    </message>
    <message>
        <source>Hyrax</source>
        <translation>Hyrax</translation>
    </message>
    <message>
        <source>Palatal implants</source>
        <translation>Gaumenimplantate</translation>
    </message>
    <message>
        <source>Age: &gt; 15</source>
        <translation>Alter: &gt; 15</translation>
    </message>
    <message>
        <source>SARPE</source>
        <translation>SARPE</translation>
    </message>
    <message>
        <source>Age is not essential</source>
        <translation>Alter ist unwesentlich</translation>
    </message>
    <message>
        <source>Patient during puberty</source>
        <translation>Patient in der Pubertät</translation>
    </message>
    <message>
        <source>Puberty was</source>
        <translation>Pubertät war</translation>
    </message>
    <message>
        <source>Camuflage posible?</source>
        <translation>Kamouflage möglich?</translation>
    </message>
    <message>
        <source>No orthopedic effect</source>
        <translation>Keine orthopädische Wirkung</translation>
    </message>
    <message>
        <source>Correction of anterior crossbite</source>
        <translation>Korrektur des frontalen Kreuzbisses</translation>
    </message>
    <message>
        <source>Defect concerns:</source>
        <translation>Die Anomalie betrifft:</translation>
    </message>
    <message>
        <source>Mx</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Mn</source>
        <translation>UK</translation>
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
        <translation>Alter &lt; 10</translation>
    </message>
    <message>
        <source>Face mask</source>
        <translation>Gesichtsmaske</translation>
    </message>
    <message>
        <source>Age &gt; 10</source>
        <translation>Alter &gt; 10</translation>
    </message>
    <message>
        <source>Does anyone in the family had a similar defect?</source>
        <translation>Hatte jemand in der Familie eine ähnliche Anomalie?</translation>
    </message>
    <message>
        <source>Had</source>
        <translation>Hatte</translation>
    </message>
    <message>
        <source>Patient before or on begining puberty?</source>
        <translation>Patient vor oder am Beginn der Pubertät?</translation>
    </message>
    <message>
        <source>DIAGNOSIS</source>
        <translation>DIAGNOSE</translation>
    </message>
    <message>
        <source>TREAT</source>
        <translation>BEHANDELN</translation>
    </message>
    <message>
        <source>NO Treat</source>
        <translation>NICHT behandeln</translation>
    </message>
    <message>
        <source>NO Treat device</source>
        <translation>NICHT behandeln, Gerät</translation>
    </message>
    <message>
        <source>NO Treat temporary</source>
        <translation>NICHT behandeln, vorübergehend</translation>
    </message>
    <message>
        <source>DIAGNOSIS - camuflage treatment</source>
        <translation>DIAGNOSE - Kamouflage-Behandlung</translation>
    </message>
    <message>
        <source>DIAGNOSIS - surgery</source>
        <translation>DIAGNOSE - Operation</translation>
    </message>
    <message>
        <source>DIAGNOSIS - wait for puberty</source>
        <translation>DIAGNOSE - auf die Pubertät warten</translation>
    </message>
    <message>
        <source>DIAGNOSIS - Adjust the position of the incisors and wait for puberty</source>
        <translation>DIAGNOSE - Stellung der Schneidezähne korrigieren und auf die Pubertät warten</translation>
    </message>
    <message>
        <source>DIAGNOSIS - cure to correct anterior crossbite</source>
        <translation>DIAGNOSE - Behandlung zur Korrektur des frontalen Kreuzbisses</translation>
    </message>
    <message>
        <source>Treat</source>
        <translation>Behandeln</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Probleme</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Alter</translation>
    </message>
    <message>
        <source>Mature</source>
        <translation>Erwachsen</translation>
    </message>
    <message>
        <source>No treat</source>
        <translation>Nicht behandeln</translation>
    </message>
    <message>
        <source>Kid</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>End growth</source>
        <translation>Wachstum abgeschlossen</translation>
    </message>
    <message>
        <source>Add diseases</source>
        <translation>Erkrankungen hinzufügen</translation>
    </message>
    <message>
        <source>Treatment effectivnes</source>
        <translation>Wirksamkeit der Behandlung</translation>
    </message>
    <message>
        <source>Ortophedic treatment</source>
        <translation>Orthopädische Behandlung</translation>
    </message>
    <message>
        <source>Growth problem</source>
        <translation>Wachstumsproblem</translation>
    </message>
    <message>
        <source>Pre treatment</source>
        <translation>Vorbehandlung</translation>
    </message>
    <message>
        <source>Observation treatment</source>
        <translation>Beobachtung</translation>
    </message>
    <message>
        <source>Age &lt; 11</source>
        <translation>Alter &lt; 11</translation>
    </message>
    <message>
        <source>Age 11-15</source>
        <translation>Alter 11-15</translation>
    </message>
    <message>
        <source>Age &gt; 15</source>
        <translation>Alter &gt; 15</translation>
    </message>
    <message>
        <source>Class 2</source>
        <translation>Klasse 2</translation>
    </message>
    <message>
        <source>During puberty</source>
        <translation>In der Pubertät</translation>
    </message>
    <message>
        <source>Was prubery</source>
        <translation>Pubertät war</translation>
    </message>
    <message>
        <source>Camuflage</source>
        <translation>Kamouflage</translation>
    </message>
    <message>
        <source>Class 3</source>
        <translation>Klasse 3</translation>
    </message>
    <message>
        <source>Mx or Mn</source>
        <translation>OK oder UK</translation>
    </message>
    <message>
        <source>Is defect in family</source>
        <translation>Anomalie in der Familie?</translation>
    </message>
    <message>
        <source>Defect in family</source>
        <translation>Anomalie in der Familie</translation>
    </message>
    <message>
        <source>No defect in family</source>
        <translation>Keine Anomalie in der Familie</translation>
    </message>
    <message>
        <source>Shortface / longface</source>
        <translation>Kurzes Gesicht / langes Gesicht</translation>
    </message>
    <message>
        <source>Treat </source>
        <translation>Behandeln </translation>
    </message>
    <message>
        <source>Puberty</source>
        <translation>Pubertät</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::DoctorInterviewWizard</name>
    <message>
        <source>1. Speech</source>
        <translation>1. Sprache</translation>
    </message>
    <message>
        <source>Speech correct</source>
        <translation>Sprache korrekt</translation>
    </message>
    <message>
        <source>Spech i	ncorrect</source>
        <translation>Sprache fehlerhaft</translation>
    </message>
    <message>
        <source>2. Face proportion</source>
        <translation>2. Gesichtsproportionen</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Korrekt</translation>
    </message>
    <message>
        <source>Incorrect</source>
        <translation>Fehlerhaft</translation>
    </message>
    <message>
        <source>3. Gingival smile</source>
        <translation>3. Gingivales Lächeln</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>JA</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NEIN</translation>
    </message>
    <message>
        <source>4. During smile are lip excessively covers the upper incisors?</source>
        <translation>4. Bedeckt die Lippe beim Lächeln die oberen Schneidezähne übermäßig?</translation>
    </message>
    <message>
        <source>5. Black corridors</source>
        <translation>5. Schwarze Korridore</translation>
    </message>
    <message>
        <source>6. Mandible motion range</source>
        <translation>6. Bewegungsumfang des Unterkiefers</translation>
    </message>
    <message>
        <source>In norm</source>
        <translation>Im Normbereich</translation>
    </message>
    <message>
        <source>Limited</source>
        <translation>Eingeschränkt</translation>
    </message>
    <message>
        <source>7. Proportions of teeth</source>
        <translation>7. Zahnproportionen</translation>
    </message>
    <message>
        <source>8. Gingiva construction</source>
        <translation>8. Aufbau der Gingiva</translation>
    </message>
    <message>
        <source>Gingiva correct</source>
        <translation>Gingiva korrekt</translation>
    </message>
    <message>
        <source>Gingiva incorrect</source>
        <translation>Gingiva fehlerhaft</translation>
    </message>
    <message>
        <source>9. Oral hygiene</source>
        <translation>9. Mundhygiene</translation>
    </message>
    <message>
        <source>1 - bad</source>
        <translation>1 - schlecht</translation>
    </message>
    <message>
        <source>5 - good</source>
        <translation>5 - gut</translation>
    </message>
    <message>
        <source>10. Is required professional hygienisation?</source>
        <translation>10. Ist eine professionelle Zahnreinigung erforderlich?</translation>
    </message>
    <message>
        <source>11. Necessary medical treatment</source>
        <translation>11. Notwendige medizinische Behandlung</translation>
    </message>
    <message>
        <source>Gingivitis</source>
        <translation>Gingivitis</translation>
    </message>
    <message>
        <source>Periodontitis</source>
        <translation>Parodontitis</translation>
    </message>
    <message>
        <source>13. Other notes?</source>
        <translation>13. Weitere Anmerkungen?</translation>
    </message>
    <message>
        <source>Clinical study</source>
        <translation>Klinische Untersuchung</translation>
    </message>
    <message>
        <source>4. During smile</source>
        <translation>4. Beim Lächeln</translation>
    </message>
    <message>
        <source>10. Professional hygienisation</source>
        <translation>10. Professionelle Zahnreinigung</translation>
    </message>
    <message>
        <source>12. Inflammations</source>
        <translation>12. Entzündungen</translation>
    </message>
    <message>
        <source>13. Other notes</source>
        <translation>13. Weitere Anmerkungen</translation>
    </message>
    <message>
        <source>14. RTG</source>
        <translation>14. Röntgen</translation>
    </message>
    <message>
        <source>12. Inflammation</source>
        <translation>12. Entzündung</translation>
    </message>
    <message>
        <source>Pantomogram</source>
        <translation>Panoramaaufnahme</translation>
    </message>
    <message>
        <source>Cephalogram</source>
        <translation>Fernröntgenseitenbild</translation>
    </message>
    <message>
        <source>Teeth RTG</source>
        <translation>Zahnröntgen</translation>
    </message>
    <message>
        <source>Temporomandibular joints</source>
        <translation>Kiefergelenke</translation>
    </message>
    <message>
        <source>In close</source>
        <translation>Geschlossen</translation>
    </message>
    <message>
        <source>In open</source>
        <translation>Geöffnet</translation>
    </message>
    <message>
        <source>Volumetric tomography</source>
        <translation>Volumentomographie</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Oberkiefer</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Unterkiefer</translation>
    </message>
    <message>
        <source>Different</source>
        <translation>Anderes</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::DrillGuideDialog</name>
    <message>
        <source>Drill Guide</source>
        <translation>Bohrschablone</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>I have created panoramic curve</source>
        <translation>Ich habe eine Panoramakurve erstellt</translation>
    </message>
    <message>
        <source>Patient name</source>
        <translation>Name des Patienten</translation>
    </message>
    <message>
        <source>Patient info</source>
        <translation>Patienteninformationen</translation>
    </message>
    <message>
        <source>Maxilla implants</source>
        <translation>Implantate im Oberkiefer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::DrillGuideTabWidget</name>
    <message>
        <source>Pick drill guide region points</source>
        <translation>Punkte des Bohrschablonenbereichs wählen</translation>
    </message>
    <message>
        <source>Create drill guide</source>
        <translation>Bohrschablone erstellen</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Versatz</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Dicke</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Inverse direction</source>
        <translation>Richtung umkehren</translation>
    </message>
    <message>
        <source>Add sleeves</source>
        <translation>Hülsen hinzufügen</translation>
    </message>
    <message>
        <source>Fill the entire drill guide region</source>
        <translation>Den gesamten Bohrschablonenbereich füllen</translation>
    </message>
    <message>
        <source>Tool diameter</source>
        <translation>Werkzeugdurchmesser</translation>
    </message>
    <message>
        <source>Height to stopper</source>
        <translation>Höhe bis zum Stopper</translation>
    </message>
    <message>
        <source>Show implants</source>
        <translation>Implantate anzeigen</translation>
    </message>
    <message>
        <source>Show abutments</source>
        <translation>Abutments anzeigen</translation>
    </message>
    <message>
        <source>Show inserts</source>
        <translation>Einsätze anzeigen</translation>
    </message>
    <message>
        <source>Show sleeves</source>
        <translation>Hülsen anzeigen</translation>
    </message>
    <message>
        <source>We have noticed that:</source>
        <translation>Wir haben festgestellt:</translation>
    </message>
    <message>
        <source>Nerves are not created</source>
        <translation>Nerven sind nicht erstellt</translation>
    </message>
    <message>
        <source>Nerves are hidden</source>
        <translation>Nerven sind ausgeblendet</translation>
    </message>
    <message>
        <source>Implants are hidden</source>
        <translation>Implantate sind ausgeblendet</translation>
    </message>
    <message>
        <source>Do you still want to create drill guide ?</source>
        <translation>Möchten Sie die Bohrschablone trotzdem erstellen?</translation>
    </message>
    <message>
        <source>Checking safety zones</source>
        <translation>Sicherheitszonen werden geprüft</translation>
    </message>
    <message>
        <source>Please check distance between</source>
        <translation>Bitte prüfen Sie den Abstand zwischen</translation>
    </message>
    <message>
        <source>and</source>
        <translation>und</translation>
    </message>
    <message>
        <source>There was a problem during creation of some parts of drill guide</source>
        <translation>Beim Erstellen einiger Teile der Bohrschablone ist ein Problem aufgetreten</translation>
    </message>
    <message>
        <source>Error during creation of drill guide</source>
        <translation>Fehler beim Erstellen der Bohrschablone</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::DynamicInterviewWidget</name>
    <message>
        <source>Interview - READONLY</source>
        <translation>Anamnese - SCHREIBGESCHÜTZT</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>Anamnese</translation>
    </message>
    <message>
        <source>Interview date:</source>
        <translation>Datum der Anamnese:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ExportCephalometryDialog</name>
    <message>
        <source>Export cephalometry</source>
        <translation>Kephalometrie exportieren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::FTPManagementDialog</name>
    <message>
        <source>FTP Management</source>
        <translation>FTP-Verwaltung</translation>
    </message>
    <message>
        <source>FTP Tools</source>
        <translation>FTP-Werkzeuge</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>Kunden-ID</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>Refresh main directory</source>
        <translation>Hauptordner aktualisieren</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>BLOCKED for client</source>
        <translation>Für den Kunden GESPERRT</translation>
    </message>
    <message>
        <source>Sent to client for checking</source>
        <translation>Zur Prüfung an den Kunden gesendet</translation>
    </message>
    <message>
        <source>Sent by client</source>
        <translation>Vom Kunden gesendet</translation>
    </message>
    <message>
        <source>Accepted by client</source>
        <translation>Vom Kunden angenommen</translation>
    </message>
    <message>
        <source>Downloading model</source>
        <translation>Modell wird heruntergeladen</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Create directory</source>
        <translation>Ordner erstellen</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Block model file</source>
        <translation>Modelldatei sperren</translation>
    </message>
    <message>
        <source>Block and download model file</source>
        <translation>Modelldatei sperren und herunterladen</translation>
    </message>
    <message>
        <source>Unblock selected model file</source>
        <translation>Ausgewählte Modelldatei entsperren</translation>
    </message>
    <message>
        <source>Delete this file</source>
        <translation>Diese Datei löschen</translation>
    </message>
    <message>
        <source>Directory creation</source>
        <translation>Ordner erstellen</translation>
    </message>
    <message>
        <source>Directory name: </source>
        <translation>Ordnername: </translation>
    </message>
    <message>
        <source>Save file as</source>
        <translation>Datei speichern unter</translation>
    </message>
    <message>
        <source>Delete file</source>
        <translation>Datei löschen</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot; from the server?</source>
        <translation>&quot;%1&quot; vom Server löschen?</translation>
    </message>
    <message>
        <source>Open model</source>
        <translation>Modell öffnen</translation>
    </message>
    <message>
        <source>Do you want to open downloaded model?</source>
        <translation>Möchten Sie das heruntergeladene Modell öffnen?</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::FilterTabWidget</name>
    <message>
        <source>Minimum value</source>
        <translation>Minimalwert</translation>
    </message>
    <message>
        <source>Maximum value</source>
        <translation>Maximalwert</translation>
    </message>
    <message>
        <source>Predefined</source>
        <translation>Vordefiniert</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Threshold values</source>
        <translation>Schwellenwerte</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Anpassungen</translation>
    </message>
    <message>
        <source>Create 3D object</source>
        <translation>3D-Objekt erstellen</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Very high</source>
        <translation>Sehr hoch</translation>
    </message>
    <message>
        <source>Very high (3D printer only)</source>
        <translation>Sehr hoch (nur 3D-Drucker)</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Soft tissue</source>
        <translation>Weichgewebe</translation>
    </message>
    <message>
        <source>Bones</source>
        <translation>Knochen</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Zähne</translation>
    </message>
    <message>
        <source>Create mask</source>
        <translation>Maske erstellen</translation>
    </message>
    <message>
        <source>Create empty mask</source>
        <translation>Leere Maske erstellen</translation>
    </message>
    <message>
        <source>Add mask point</source>
        <translation>Maskenpunkt hinzufügen</translation>
    </message>
    <message>
        <source>Remove mask point</source>
        <translation>Maskenpunkt entfernen</translation>
    </message>
    <message>
        <source>Change mask name</source>
        <translation>Maskennamen ändern</translation>
    </message>
    <message>
        <source>Change mask color</source>
        <translation>Maskenfarbe ändern</translation>
    </message>
    <message>
        <source>Remove mask</source>
        <translation>Maske entfernen</translation>
    </message>
    <message>
        <source>Creating 3D object error</source>
        <translation>Fehler beim Erstellen des 3D-Objekts</translation>
    </message>
    <message>
        <source>Not enough memory. Do you want to clear undo history and try again ?</source>
        <translation>Nicht genügend Arbeitsspeicher. Möchten Sie den Rückgängig-Verlauf löschen und es erneut versuchen?</translation>
    </message>
    <message>
        <source>Not enough memory. Try to use lower quality settings.</source>
        <translation>Nicht genügend Arbeitsspeicher. Versuchen Sie niedrigere Qualitätseinstellungen.</translation>
    </message>
    <message>
        <source>Creating the 3D object failed.</source>
        <translation>Das Erstellen des 3D-Objekts ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Volume range </source>
        <translation>Volumenbereich </translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Neuer Name:</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::FindBestOcclustionWidget</name>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Find best occlusion tool</source>
        <translation>Werkzeug für die beste Okklusion</translation>
    </message>
    <message>
        <source>Find best occlusion for object</source>
        <translation>Beste Okklusion für das Objekt finden</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Translation</translation>
    </message>
    <message>
        <source>Use rotation for calculations</source>
        <translation>Rotation für die Berechnung verwenden</translation>
    </message>
    <message>
        <source>Use translation for calculations</source>
        <translation>Translation für die Berechnung verwenden</translation>
    </message>
    <message>
        <source>X-axis rotation</source>
        <translation>Rotation um die X-Achse</translation>
    </message>
    <message>
        <source>X-axis translation</source>
        <translation>Translation entlang der X-Achse</translation>
    </message>
    <message>
        <source>Y-axis rotation</source>
        <translation>Rotation um die Y-Achse</translation>
    </message>
    <message>
        <source>Y-axis translation</source>
        <translation>Translation entlang der Y-Achse</translation>
    </message>
    <message>
        <source>Z-axis rotation</source>
        <translation>Rotation um die Z-Achse</translation>
    </message>
    <message>
        <source>Z-axis translation</source>
        <translation>Translation entlang der Z-Achse</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Schritte</translation>
    </message>
    <message>
        <source>Step size (degrees)</source>
        <translation>Schrittweite (Grad)</translation>
    </message>
    <message>
        <source>Step size (mm)</source>
        <translation>Schrittweite (mm)</translation>
    </message>
    <message>
        <source>Required calculation steps: %1 </source>
        <translation>Erforderliche Berechnungsschritte: %1 </translation>
    </message>
</context>
<context>
    <name>Zelk::Components::GLWidget</name>
    <message>
        <source>Set model</source>
        <translation>Modell festlegen</translation>
    </message>
    <message>
        <source>Set note</source>
        <translation>Notiz festlegen</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>Bild wählen</translation>
    </message>
    <message>
        <source>Pick note</source>
        <translation>Notiz wählen</translation>
    </message>
    <message>
        <source>Set minimum tooth distance</source>
        <translation>Minimalen Zahnabstand festlegen</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Abstand:</translation>
    </message>
    <message>
        <source>Set tooth distal stripping (-)</source>
        <translation>Distales Stripping des Zahns festlegen (-)</translation>
    </message>
    <message>
        <source>Set tooth mesial stripping (-)</source>
        <translation>Mesiales Stripping des Zahns festlegen (-)</translation>
    </message>
    <message>
        <source>Stripping:</source>
        <translation>Stripping:</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Annehmen</translation>
    </message>
    <message>
        <source>CTRL - translate</source>
        <translation>STRG - verschieben</translation>
    </message>
    <message>
        <source>SHIFT - rotation</source>
        <translation>UMSCHALT - drehen</translation>
    </message>
    <message>
        <source>CTRL + SHIFT - rotation around long axis</source>
        <translation>STRG + UMSCHALT - Drehung um die Längsachse</translation>
    </message>
    <message>
        <source>ALT + M.WHEEL - slow movement</source>
        <translation>ALT + MAUSRAD - langsame Bewegung</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Hinten</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Vorn</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Set minimal tooth distance</source>
        <translation>Minimalen Zahnabstand festlegen</translation>
    </message>
    <message>
        <source>Set newest note</source>
        <translation>Neueste Notiz festlegen</translation>
    </message>
    <message>
        <source>Set oldest note</source>
        <translation>Älteste Notiz festlegen</translation>
    </message>
    <message>
        <source>Set picture</source>
        <translation>Bild festlegen</translation>
    </message>
    <message>
        <source>Set tooth distal stripping</source>
        <translation>Distales Stripping des Zahns festlegen</translation>
    </message>
    <message>
        <source>Set tooth mesial stripping</source>
        <translation>Mesiales Stripping des Zahns festlegen</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::GridTabWidget</name>
    <message>
        <source>XY-plane grid</source>
        <translation>Raster XY-Ebene</translation>
    </message>
    <message>
        <source>YZ-plane grid</source>
        <translation>Raster YZ-Ebene</translation>
    </message>
    <message>
        <source>ZX-plane grid</source>
        <translation>Raster ZX-Ebene</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotation</translation>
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
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>PESEL</source>
        <translation>Nationale Identifikationsnummer</translation>
    </message>
    <message>
        <source>ID Card type</source>
        <translation>Ausweisart</translation>
    </message>
    <message>
        <source>ID Card number</source>
        <translation>Ausweisnummer</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Quit without saving</source>
        <translation>Ohne Speichern beenden</translation>
    </message>
    <message>
        <source>Edit guardian</source>
        <translation>Erziehungsberechtigten bearbeiten</translation>
    </message>
    <message>
        <source>Add new guardian</source>
        <translation>Neuen Erziehungsberechtigten hinzufügen</translation>
    </message>
    <message>
        <source>Confirm quiting</source>
        <translation>Beenden bestätigen</translation>
    </message>
    <message>
        <source>Are you sure you want to quit without saving?</source>
        <translation>Möchten Sie wirklich ohne Speichern beenden?</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::GuardianFormDialog</name>
    <message>
        <source>First name: </source>
        <translation>Vorname: </translation>
    </message>
    <message>
        <source>Last name: </source>
        <translation>Nachname: </translation>
    </message>
    <message>
        <source>PESEL: </source>
        <translation>Nationale Identifikationsnummer: </translation>
    </message>
    <message>
        <source>Identity card</source>
        <translation>Personalausweis</translation>
    </message>
    <message>
        <source>Driver licence</source>
        <translation>Führerschein</translation>
    </message>
    <message>
        <source>Passport</source>
        <translation>Reisepass</translation>
    </message>
    <message>
        <source>Different</source>
        <comment>Inny rodzaj dokumentu</comment>
        <translation>Anderes</translation>
    </message>
    <message>
        <source>ID Card type: </source>
        <translation>Ausweisart: </translation>
    </message>
    <message>
        <source>What type?: </source>
        <translation>Welche Art?: </translation>
    </message>
    <message>
        <source>ID Card number: </source>
        <translation>Ausweisnummer: </translation>
    </message>
    <message>
        <source>Phone number: </source>
        <translation>Telefonnummer: </translation>
    </message>
    <message>
        <source>E-mail: </source>
        <translation>E-Mail: </translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Fill form</source>
        <translation>Formular ausfüllen</translation>
    </message>
    <message>
        <source>Please fill required fields</source>
        <translation>Bitte füllen Sie die Pflichtfelder aus</translation>
    </message>
    <message>
        <source>Email error</source>
        <translation>E-Mail-Fehler</translation>
    </message>
    <message>
        <source>Email is incorrect. Please check and enter again</source>
        <translation>Die E-Mail-Adresse ist fehlerhaft. Bitte prüfen und erneut eingeben</translation>
    </message>
    <message>
        <source>Field left empty</source>
        <translation>Feld leer gelassen</translation>
    </message>
    <message>
        <source>Do you want add guradian without email?</source>
        <translation>Möchten Sie den Erziehungsberechtigten ohne E-Mail hinzufügen?</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::GuideTabWidget</name>
    <message>
        <source>1. Import DICOM files</source>
        <translation>1. DICOM-Dateien importieren</translation>
    </message>
    <message>
        <source>2. Bone filters</source>
        <translation>2. Knochenfilter</translation>
    </message>
    <message>
        <source>3. Global coordinate system</source>
        <translation>3. Globales Koordinatensystem</translation>
    </message>
    <message>
        <source>4. Zelk model</source>
        <translation>4. Zelk-Modell</translation>
    </message>
    <message>
        <source>5. Superimposition</source>
        <translation>5. Überlagerung</translation>
    </message>
    <message>
        <source>6. Create 3D objects</source>
        <translation>6. 3D-Objekte erstellen</translation>
    </message>
    <message>
        <source>7. Surgery</source>
        <translation>7. Chirurgie</translation>
    </message>
    <message>
        <source>8. Movements</source>
        <translation>8. Bewegungen</translation>
    </message>
    <message>
        <source>9. Wafer</source>
        <translation>9. Splint</translation>
    </message>
    <message>
        <source>Import DICOM files</source>
        <translation>DICOM-Dateien importieren</translation>
    </message>
    <message>
        <source>Open Zelk model</source>
        <translation>Zelk-Modell öffnen</translation>
    </message>
    <message>
        <source>Remove bases</source>
        <translation>Sockel entfernen</translation>
    </message>
    <message>
        <source>Remove invisible (cut) objects</source>
        <translation>Unsichtbare (geschnittene) Objekte entfernen</translation>
    </message>
    <message>
        <source>Show Maxilla</source>
        <translation>Oberkiefer anzeigen</translation>
    </message>
    <message>
        <source>Show Mandible</source>
        <translation>Unterkiefer anzeigen</translation>
    </message>
    <message>
        <source>Split object</source>
        <translation>Objekt teilen</translation>
    </message>
    <message>
        <source>Oclussion</source>
        <translation>Okklusion</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::HowAddNewModelDialog</name>
    <message>
        <source>Add only 3D model</source>
        <translation>Nur 3D-Modell hinzufügen</translation>
    </message>
    <message>
        <source>Merge it another model</source>
        <translation>Mit einem anderen Modell zusammenführen</translation>
    </message>
    <message>
        <source>How to add a new model?</source>
        <translation>Wie soll ein neues Modell hinzugefügt werden?</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImageChoiceWindow</name>
    <message>
        <source>Choose picture</source>
        <translation>Bild wählen</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImageWidget</name>
    <message>
        <source>Change thickness</source>
        <translation>Dicke ändern</translation>
    </message>
    <message>
        <source>Thickness:</source>
        <translation>Dicke:</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Show density value</source>
        <translation>Dichtewert anzeigen</translation>
    </message>
    <message>
        <source>Set sharpen factor</source>
        <translation>Schärfungsfaktor festlegen</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImplantReplaceDialog</name>
    <message>
        <source>Replace implant</source>
        <translation>Implantat ersetzen</translation>
    </message>
    <message>
        <source>Repalce with</source>
        <translation>Ersetzen durch</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImplantsCreatorDialog</name>
    <message>
        <source>Implant creator</source>
        <translation>Implantat-Editor</translation>
    </message>
    <message>
        <source>Producer</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Pick</source>
        <translation>Wählen</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Implant</source>
        <translation>Implantat</translation>
    </message>
    <message>
        <source>Abutment</source>
        <translation>Abutment</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Einsatz</translation>
    </message>
    <message>
        <source>Show all layers</source>
        <translation>Alle Schichten anzeigen</translation>
    </message>
    <message>
        <source>Implant layer</source>
        <translation>Implantatschicht</translation>
    </message>
    <message>
        <source>Number of segments</source>
        <translation>Anzahl der Segmente</translation>
    </message>
    <message>
        <source>Bone level offset</source>
        <translation>Versatz zum Knochenniveau</translation>
    </message>
    <message>
        <source>Layer offset</source>
        <translation>Schichtversatz</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Please enter the name of the producer.
</source>
        <translation>Bitte geben Sie den Namen des Herstellers ein.
</translation>
    </message>
    <message>
        <source>Please enter the name of the line.
</source>
        <translation>Bitte geben Sie den Namen der Linie ein.
</translation>
    </message>
    <message>
        <source>Please enter the name of the implant.
</source>
        <translation>Bitte geben Sie den Namen des Implantats ein.
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Implant &apos;%1 - %2 - %3&apos; is already in the Implants Library!
Please change the name of the implant.</source>
        <translation>Das Implantat &apos;%1 - %2 - %3&apos; ist bereits in der Implantatbibliothek!
Bitte ändern Sie den Namen des Implantats.</translation>
    </message>
    <message>
        <source>Implant must have at least one segment.
</source>
        <translation>Ein Implantat muss mindestens ein Segment haben.
</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImplantsCreatorRenderAreaWidget</name>
    <message>
        <source>Diameter</source>
        <translation>Durchmesser</translation>
    </message>
    <message>
        <source>[mm]</source>
        <translation>[mm]</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>[deg]</source>
        <translation>[Grad]</translation>
    </message>
    <message>
        <source>Implant draw</source>
        <translation>Implantatzeichnung</translation>
    </message>
    <message>
        <source>Total height</source>
        <translation>Gesamthöhe</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImplantsLibraryDialog</name>
    <message>
        <source>Implants library</source>
        <translation>Implantatbibliothek</translation>
    </message>
    <message>
        <source>Producer</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Implant</source>
        <translation>Implantat</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Einsatz</translation>
    </message>
    <message>
        <source>Abutment</source>
        <translation>Abutment</translation>
    </message>
    <message>
        <source>Create new implant</source>
        <translation>Neues Implantat erstellen</translation>
    </message>
    <message>
        <source>Edit implant</source>
        <translation>Implantat bearbeiten</translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation>Implantat entfernen</translation>
    </message>
    <message>
        <source>Import library</source>
        <translation>Bibliothek importieren</translation>
    </message>
    <message>
        <source>Export library</source>
        <translation>Bibliothek exportieren</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Use implant</source>
        <translation>Implantat verwenden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Wax-up</source>
        <translation>Wax-up</translation>
    </message>
    <message>
        <source>Add wax-up</source>
        <translation>Wax-up hinzufügen</translation>
    </message>
    <message>
        <source>The implants library could not be saved.</source>
        <translation>Die Implantatbibliothek konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Are you sure to remove selected implant ?</source>
        <translation>Möchten Sie das ausgewählte Implantat wirklich entfernen?</translation>
    </message>
    <message>
        <source>Export implants library</source>
        <translation>Implantatbibliothek exportieren</translation>
    </message>
    <message>
        <source>Export only selected implants [Yes] or export all implants [No] ?</source>
        <translation>Nur ausgewählte Implantate exportieren [Ja] oder alle Implantate exportieren [Nein]?</translation>
    </message>
    <message>
        <source>Implants library (*.il)</source>
        <translation>Implantatbibliothek (*.il)</translation>
    </message>
    <message>
        <source>The implants library could not be written to %1.</source>
        <translation>Die Implantatbibliothek konnte nicht nach %1 geschrieben werden.</translation>
    </message>
    <message>
        <source>Import finished succesfully</source>
        <translation>Import erfolgreich abgeschlossen</translation>
    </message>
    <message>
        <source>Imported %1 implants. Skiped %2 implants. Overwritten %3 implants.</source>
        <translation>%1 Implantate importiert. %2 Implantate übersprungen. %3 Implantate überschrieben.</translation>
    </message>
    <message>
        <source>Implants library (*.il);;Implants library (*.xml)</source>
        <translation>Implantatbibliothek (*.il);;Implantatbibliothek (*.xml)</translation>
    </message>
    <message>
        <source>Import error</source>
        <translation>Importfehler</translation>
    </message>
    <message>
        <source>Error during importing library</source>
        <translation>Fehler beim Importieren der Bibliothek</translation>
    </message>
    <message>
        <source>Implant import</source>
        <translation>Implantatimport</translation>
    </message>
    <message>
        <source>Found %1 implants ready to import</source>
        <translation>%1 Implantate zum Import bereit gefunden</translation>
    </message>
    <message>
        <source>Imported %1 implants. Skiped %2 implants. Overwritten %3 implants.
%4 of %5 files could not be imported: %6</source>
        <translation>%1 Implantate importiert. %2 Implantate übersprungen. %3 Implantate überschrieben.
%4 von %5 Dateien konnten nicht importiert werden: %6</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImplantsTabWidget</name>
    <message>
        <source>Locked</source>
        <translation>Gesperrt</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Entsperrt</translation>
    </message>
    <message>
        <source>THIS DATA IS PROVIDED &quot;AS IS&quot; AND WITHOUT ANY WARRANTIES AS TO PERFORMANCE, ACCURACY OR MERCHANTABILITY. STATEMENTS WHICH THE SELLER&apos;S SALESPERSONS MAY HAVE MADE ABOUT THE DATA DO NOT CONSTITUTE WARRANTIES AND SHALL NOT BE RELIED ON BY THE USER IN DECIDING WHETHER TO USE THE DATA.

THIS DATA IS PROVIDED WITHOUT ANY EXPRESSED OR IMPLIED WARRANTIES WHATSOEVER. BECAUSE OF THE DIVERSITY OF CONDITIONS AND HARDWARE UNDER WHICH THE DATA MAY BE USED, NO WARRANTY OF FITNESS FOR A PARTICULAR PURPOSE IS OFFERED. THE USER IS ADVISED TO TEST THE DATA THOROUGHLY BEFORE RELYING ON IT. THE USER ACCEPTS THE DATA &quot;WITH ALL ITS FAULTS&quot;. THE USER MUST ASSUME THE ENTIRE RISK OF USING THE PROGRAM</source>
        <translation>DIESE DATEN WERDEN &quot;WIE BESEHEN&quot; UND OHNE JEDE GEWÄHRLEISTUNG HINSICHTLICH LEISTUNG, GENAUIGKEIT ODER MARKTGÄNGIGKEIT BEREITGESTELLT. AUSSAGEN, DIE VERKÄUFER DES ANBIETERS ÜBER DIE DATEN GEMACHT HABEN MÖGEN, STELLEN KEINE GEWÄHRLEISTUNG DAR, UND DER BENUTZER DARF SICH BEI DER ENTSCHEIDUNG, OB ER DIE DATEN VERWENDET, NICHT AUF SIE VERLASSEN.

DIESE DATEN WERDEN OHNE JEDE AUSDRÜCKLICHE ODER STILLSCHWEIGENDE GEWÄHRLEISTUNG BEREITGESTELLT. WEGEN DER VIELFALT DER BEDINGUNGEN UND DER HARDWARE, UNTER DENEN DIE DATEN VERWENDET WERDEN KÖNNEN, WIRD KEINE GEWÄHRLEISTUNG DER EIGNUNG FÜR EINEN BESTIMMTEN ZWECK ÜBERNOMMEN. DEM BENUTZER WIRD EMPFOHLEN, DIE DATEN GRÜNDLICH ZU PRÜFEN, BEVOR ER SICH AUF SIE VERLÄSST. DER BENUTZER AKZEPTIERT DIE DATEN &quot;MIT ALLEN IHREN MÄNGELN&quot;. DER BENUTZER TRÄGT DAS GESAMTE RISIKO DER NUTZUNG DES PROGRAMMS</translation>
    </message>
    <message>
        <source>Show implants</source>
        <translation>Implantate anzeigen</translation>
    </message>
    <message>
        <source>Show abutments</source>
        <translation>Abutments anzeigen</translation>
    </message>
    <message>
        <source>Show inserts</source>
        <translation>Einsätze anzeigen</translation>
    </message>
    <message>
        <source>Show sleeves</source>
        <translation>Hülsen anzeigen</translation>
    </message>
    <message>
        <source>Show implants safety zones</source>
        <translation>Sicherheitszonen der Implantate anzeigen</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Zahn</translation>
    </message>
    <message>
        <source>Leading</source>
        <translation>Führend</translation>
    </message>
    <message>
        <source>Change name</source>
        <translation>Namen ändern</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Neuer Name:</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Can not align selected abutment: top segment angle would be too wide</source>
        <translation>Das ausgewählte Abutment kann nicht ausgerichtet werden: der Winkel des oberen Segments wäre zu groß</translation>
    </message>
    <message>
        <source>Implants lock</source>
        <translation>Implantatsperre</translation>
    </message>
    <message>
        <source>Implants are already locked!</source>
        <translation>Die Implantate sind bereits gesperrt!</translation>
    </message>
    <message>
        <source>Abutment</source>
        <translation>Abutment</translation>
    </message>
    <message>
        <source>Gingival</source>
        <translation>Gingival</translation>
    </message>
    <message>
        <source>Crown</source>
        <translation>Krone</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Scan body</source>
        <translation>Scanbody</translation>
    </message>
    <message>
        <source>Show scan bodies</source>
        <translation>Scanbodys anzeigen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Generating implant failed!</source>
        <translation>Erzeugen des Implantats fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Import implant to library</source>
        <translation>Implantat in die Bibliothek importieren</translation>
    </message>
    <message>
        <source>Implant with that name already exists. Overwrite ?</source>
        <translation>Ein Implantat mit diesem Namen existiert bereits. Überschreiben?</translation>
    </message>
    <message>
        <source>STLX files (*.stlx)</source>
        <translation>STLX-Dateien (*.stlx)</translation>
    </message>
    <message>
        <source>Save insert as</source>
        <translation>Einsatz speichern unter</translation>
    </message>
    <message>
        <source>insert.stlx</source>
        <translation>einsatz.stlx</translation>
    </message>
    <message>
        <source>Save sleeve as</source>
        <translation>Hülse speichern unter</translation>
    </message>
    <message>
        <source>sleeve.stlx</source>
        <translation>huelse.stlx</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>Exportfehler</translation>
    </message>
    <message>
        <source>Can&apos;t export implant</source>
        <translation>Implantat kann nicht exportiert werden</translation>
    </message>
    <message>
        <source>There is no %1 in implant</source>
        <translation>Im Implantat gibt es kein %1</translation>
    </message>
    <message>
        <source>insert</source>
        <translation>Einsatz</translation>
    </message>
    <message>
        <source>sleeve</source>
        <translation>Hülse</translation>
    </message>
    <message>
        <source>Error during file export</source>
        <translation>Fehler beim Exportieren der Datei</translation>
    </message>
    <message>
        <source>File upload</source>
        <translation>Datei-Upload</translation>
    </message>
    <message>
        <source>Object exported. Do not turn off computer before next message will appear.
Please check you mailbox in next 1 hour</source>
        <translation>Objekt exportiert. Schalten Sie den Computer nicht aus, bevor die nächste Meldung erscheint.
Bitte prüfen Sie in der nächsten Stunde Ihr Postfach</translation>
    </message>
    <message>
        <source>Scan bodies import</source>
        <translation>Import von Scanbodys</translation>
    </message>
    <message>
        <source>Found %1 scan bodies ready to import</source>
        <translation>%1 Scanbodys zum Import bereit gefunden</translation>
    </message>
    <message>
        <source>Error during importing scan bodies</source>
        <translation>Fehler beim Importieren der Scanbodys</translation>
    </message>
    <message>
        <source>Imported %1 scan bodies.
Skipped %2 scan bodies.
Overwritten %3 scan bodies.</source>
        <translation>%1 Scanbodys importiert.
%2 Scanbodys übersprungen.
%3 Scanbodys überschrieben.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImportImplantsLibraryDialog</name>
    <message>
        <source>Import implants library options</source>
        <translation>Optionen für den Import der Implantatbibliothek</translation>
    </message>
    <message>
        <source>Overwrite library (delete current library and import new library)</source>
        <translation>Bibliothek überschreiben (aktuelle Bibliothek löschen und neue importieren)</translation>
    </message>
    <message>
        <source>Append library (overwrite existing implants)</source>
        <translation>Bibliothek ergänzen (vorhandene Implantate überschreiben)</translation>
    </message>
    <message>
        <source>Append library (skip existing implants)</source>
        <translation>Bibliothek ergänzen (vorhandene Implantate überspringen)</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImportScanBodiesDialog</name>
    <message>
        <source>Import scan bodies library options</source>
        <translation>Optionen für den Import der Scanbody-Bibliothek</translation>
    </message>
    <message>
        <source>Overwrite library (delete current library and import new library)</source>
        <translation>Bibliothek überschreiben (aktuelle Bibliothek löschen und neue importieren)</translation>
    </message>
    <message>
        <source>Append library (overwrite existing scan bodies)</source>
        <translation>Bibliothek ergänzen (vorhandene Scanbodys überschreiben)</translation>
    </message>
    <message>
        <source>Append library (skip existing scan bodies)</source>
        <translation>Bibliothek ergänzen (vorhandene Scanbodys überspringen)</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::InterviewTabWidget</name>
    <message>
        <source>Create interview</source>
        <translation>Anamnese erstellen</translation>
    </message>
    <message>
        <source>Edit interview</source>
        <translation>Anamnese bearbeiten</translation>
    </message>
    <message>
        <source>Delete interview</source>
        <translation>Anamnese löschen</translation>
    </message>
    <message>
        <source>Doctor interview</source>
        <translation>Anamnesegespräch</translation>
    </message>
    <message>
        <source>Edit clinical study</source>
        <translation>Klinische Untersuchung bearbeiten</translation>
    </message>
    <message>
        <source>Print clinical study</source>
        <translation>Klinische Untersuchung drucken</translation>
    </message>
    <message>
        <source>Treatment schedule</source>
        <translation>Behandlungsplan</translation>
    </message>
    <message>
        <source>Edit treatment schedule</source>
        <translation>Behandlungsplan bearbeiten</translation>
    </message>
    <message>
        <source>Print treatment schedule</source>
        <translation>Behandlungsplan drucken</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>Diagnostik</translation>
    </message>
    <message>
        <source>Edit diagnostic</source>
        <translation>Diagnostik bearbeiten</translation>
    </message>
    <message>
        <source>A taken interview is kept with the study and cannot be deleted</source>
        <translation>Eine erhobene Anamnese bleibt bei der Studie und kann nicht gelöscht werden</translation>
    </message>
    <message>
        <source>Start selected interview</source>
        <translation>Ausgewählte Anamnese starten</translation>
    </message>
    <message>
        <source>Interviews</source>
        <translation>Anamnesen</translation>
    </message>
    <message>
        <source>Clinical study</source>
        <translation>Klinische Untersuchung</translation>
    </message>
    <message>
        <source>Qualification</source>
        <translation>Qualifikation</translation>
    </message>
    <message>
        <source>Treatment schedules</source>
        <translation>Behandlungspläne</translation>
    </message>
    <message>
        <source>New interview</source>
        <translation>Neue Anamnese</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>Anamnese</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::InterviewWizard</name>
    <message>
        <source>Interview name:</source>
        <translation>Name der Anamnese:</translation>
    </message>
    <message>
        <source>Question:</source>
        <translation>Frage:</translation>
    </message>
    <message>
        <source>Template answear</source>
        <translation>Vorlagenantwort</translation>
    </message>
    <message>
        <source>Add question</source>
        <translation>Frage hinzufügen</translation>
    </message>
    <message>
        <source>Save question</source>
        <translation>Frage speichern</translation>
    </message>
    <message>
        <source>Remove question</source>
        <translation>Frage entfernen</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save question as new</source>
        <translation>Frage als neue speichern</translation>
    </message>
    <message>
        <source>Adding question error</source>
        <translation>Fehler beim Hinzufügen der Frage</translation>
    </message>
    <message>
        <source>Question is empty</source>
        <translation>Die Frage ist leer</translation>
    </message>
    <message>
        <source>Saving question error</source>
        <translation>Fehler beim Speichern der Frage</translation>
    </message>
    <message>
        <source>Creating error</source>
        <translation>Fehler beim Erstellen</translation>
    </message>
    <message>
        <source>Name is empty</source>
        <translation>Der Name ist leer</translation>
    </message>
    <message>
        <source>Interview exists</source>
        <translation>Anamnese existiert</translation>
    </message>
    <message>
        <source>An interview named &quot;%1&quot; exists already. Replace it?</source>
        <translation>Eine Anamnese namens &quot;%1&quot; existiert bereits. Ersetzen?</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>Anamnese</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::LanguageDialog</name>
    <message>
        <source>Change language</source>
        <translation>Sprache ändern</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::LockStudyDialog</name>
    <message>
        <source>Lock study information</source>
        <translation>Informationen zur Studiensperre</translation>
    </message>
    <message>
        <source>Locked by password</source>
        <translation>Mit Passwort gesperrt</translation>
    </message>
    <message>
        <source>Current session lock</source>
        <translation>Sperre der aktuellen Sitzung</translation>
    </message>
    <message>
        <source>Implants movements</source>
        <translation>Implantatbewegungen</translation>
    </message>
    <message>
        <source>Object movements</source>
        <translation>Objektbewegungen</translation>
    </message>
    <message>
        <source>Object grouping</source>
        <translation>Objektgruppierung</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Entsperren</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Sperren</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::LoginDialog</name>
    <message>
        <source>Login</source>
        <translation>Anmeldename</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Angemeldet bleiben</translation>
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
        <translation>Messung per Makroprogramm</translation>
    </message>
    <message>
        <source>Macro measurement name</source>
        <translation>Name der Makromessung</translation>
    </message>
    <message>
        <source>Macro measurement</source>
        <translation>Makromessung</translation>
    </message>
    <message>
        <source>Measurement type</source>
        <translation>Messungstyp</translation>
    </message>
    <message>
        <source>Point to point measurement</source>
        <translation>Messung Punkt zu Punkt</translation>
    </message>
    <message>
        <source>Angle measurement</source>
        <translation>Winkelmessung</translation>
    </message>
    <message>
        <source>Overjet measurement</source>
        <translation>Overjet-Messung</translation>
    </message>
    <message>
        <source>Overbite measurement</source>
        <translation>Overbite-Messung</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::MeasurementsTabWidget</name>
    <message>
        <source>Change name</source>
        <translation>Namen ändern</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Neuer Name:</translation>
    </message>
    <message>
        <source>XML (*.xml)</source>
        <translation>XML (*.xml)</translation>
    </message>
    <message>
        <source>Macro program</source>
        <translation>Makroprogramm</translation>
    </message>
    <message>
        <source>Add new macro</source>
        <translation>Neues Makro hinzufügen</translation>
    </message>
    <message>
        <source>Macro name:</source>
        <translation>Makroname:</translation>
    </message>
    <message>
        <source>Import macro</source>
        <translation>Makro importieren</translation>
    </message>
    <message>
        <source>No macro programs could be read from the file %1.</source>
        <translation>Aus der Datei %1 konnten keine Makroprogramme gelesen werden.</translation>
    </message>
    <message>
        <source>Export macro</source>
        <translation>Makro exportieren</translation>
    </message>
    <message>
        <source>The macro program could not be written to the file %1.</source>
        <translation>Das Makroprogramm konnte nicht in die Datei %1 geschrieben werden.</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>Horizontalebene</translation>
    </message>
    <message>
        <source>Sagittal plane</source>
        <translation>Sagittalebene</translation>
    </message>
    <message>
        <source>Frontal plane</source>
        <translation>Frontalebene</translation>
    </message>
    <message>
        <source>Section by current plane</source>
        <translation>Schnitt durch aktuelle Ebene</translation>
    </message>
    <message>
        <source>Inverse section</source>
        <translation>Schnitt umkehren</translation>
    </message>
    <message>
        <source>Reset section</source>
        <translation>Schnitt zurücksetzen</translation>
    </message>
    <message>
        <source>Add grid planes</source>
        <translation>Rasterebenen hinzufügen</translation>
    </message>
    <message>
        <source>Show brackets</source>
        <translation>Brackets anzeigen</translation>
    </message>
    <message>
        <source>Point to point measurement</source>
        <translation>Messung Punkt zu Punkt</translation>
    </message>
    <message>
        <source>Segment measurement</source>
        <translation>Segmentmessung</translation>
    </message>
    <message>
        <source>Point to plane measurement</source>
        <translation>Messung Punkt zu Ebene</translation>
    </message>
    <message>
        <source>Angle measurement</source>
        <translation>Winkelmessung</translation>
    </message>
    <message>
        <source>Plane to plane measurement</source>
        <translation>Messung Ebene zu Ebene</translation>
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
        <translation>Okklusionsmessung</translation>
    </message>
    <message>
        <source>Reference point measurement</source>
        <translation>Messung zum Referenzpunkt</translation>
    </message>
    <message>
        <source>Segment area measurement</source>
        <translation>Messung der Segmentfläche</translation>
    </message>
    <message>
        <source>Add guide</source>
        <translation>Hilfslinie hinzufügen</translation>
    </message>
    <message>
        <source>Remove plane</source>
        <translation>Ebene entfernen</translation>
    </message>
    <message>
        <source>Remove all visible planes</source>
        <translation>Alle sichtbaren Ebenen entfernen</translation>
    </message>
    <message>
        <source>Set view on plane</source>
        <translation>Ansicht auf Ebene ausrichten</translation>
    </message>
    <message>
        <source>Remove measurement</source>
        <translation>Messung entfernen</translation>
    </message>
    <message>
        <source>Enable adding new points</source>
        <translation>Hinzufügen neuer Punkte aktivieren</translation>
    </message>
    <message>
        <source>Disable adding new points</source>
        <translation>Hinzufügen neuer Punkte deaktivieren</translation>
    </message>
    <message>
        <source>Show section</source>
        <translation>Schnitt anzeigen</translation>
    </message>
    <message>
        <source>Remove all visible measurements</source>
        <translation>Alle sichtbaren Messungen entfernen</translation>
    </message>
    <message>
        <source>Change the projection of the selected measurement to a plane</source>
        <translation>Projektion der ausgewählten Messung auf eine Ebene ändern</translation>
    </message>
    <message>
        <source>Project all measurements onto the plane</source>
        <translation>Alle Messungen auf die Ebene projizieren</translation>
    </message>
    <message>
        <source>Do not display any measurements on plane</source>
        <translation>Keine Messungen auf der Ebene anzeigen</translation>
    </message>
    <message>
        <source>Change guide name</source>
        <translation>Namen der Hilfslinie ändern</translation>
    </message>
    <message>
        <source>Remove guide</source>
        <translation>Hilfslinie entfernen</translation>
    </message>
    <message>
        <source>Remove all visible guides</source>
        <translation>Alle sichtbaren Hilfslinien entfernen</translation>
    </message>
    <message>
        <source>Add macro</source>
        <translation>Makro hinzufügen</translation>
    </message>
    <message>
        <source>Add macro measurement</source>
        <translation>Makromessung hinzufügen</translation>
    </message>
    <message>
        <source>Remove macro</source>
        <translation>Makro entfernen</translation>
    </message>
    <message>
        <source>Do macro measurement</source>
        <translation>Makromessung ausführen</translation>
    </message>
    <message>
        <source>Change name and type</source>
        <translation>Name und Typ ändern</translation>
    </message>
    <message>
        <source>Update macro measurement position</source>
        <translation>Position der Makromessung aktualisieren</translation>
    </message>
    <message>
        <source>Clear macro measurement points</source>
        <translation>Punkte der Makromessung löschen</translation>
    </message>
    <message>
        <source>Remove macro measurement</source>
        <translation>Makromessung entfernen</translation>
    </message>
    <message>
        <source>Measurements and planes</source>
        <translation>Messungen und Ebenen</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Makro</translation>
    </message>
    <message>
        <source>Guides</source>
        <translation>Hilfslinien</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::MenageModelWidget</name>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Remove selected</source>
        <translation>Ausgewählte entfernen</translation>
    </message>
    <message>
        <source>Manage models</source>
        <translation>Modelle verwalten</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Warnung!</translation>
    </message>
    <message>
        <source>This operation will delete all notes and photos. Do you want to continue?</source>
        <translation>Dieser Vorgang löscht alle Notizen und Fotos. Möchten Sie fortfahren?</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::MessageWidget</name>
    <message>
        <source>Messages</source>
        <translation>Nachrichten</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ModelInfoDialog</name>
    <message>
        <source>Checksum not found</source>
        <translation>Prüfsumme nicht gefunden</translation>
    </message>
    <message>
        <source>Checksum details</source>
        <translation>Details der Prüfsumme</translation>
    </message>
    <message>
        <source>Model information</source>
        <translation>Modellinformationen</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Modification counter</source>
        <translation>Änderungszähler</translation>
    </message>
    <message>
        <source>Digital signature</source>
        <translation>Digitale Signatur</translation>
    </message>
    <message>
        <source>Model is original</source>
        <translation>Das Modell ist original</translation>
    </message>
    <message>
        <source>Model was modified</source>
        <translation>Das Modell wurde geändert</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::MotionTabWidget</name>
    <message>
        <source>Select library</source>
        <translation>Bibliothek wählen</translation>
    </message>
    <message>
        <source>current MotionBar</source>
        <translation>aktuelle MotionBar</translation>
    </message>
    <message>
        <source>Apply selected set</source>
        <translation>Ausgewählten Satz anwenden</translation>
    </message>
    <message>
        <source>Apply MotionBar</source>
        <translation>MotionBar anwenden</translation>
    </message>
    <message>
        <source>Distance to edge</source>
        <translation>Abstand zur Kante</translation>
    </message>
    <message>
        <source>Use MotionBar</source>
        <translation>MotionBar verwenden</translation>
    </message>
    <message>
        <source>MotionBar settings</source>
        <translation>MotionBar-Einstellungen</translation>
    </message>
    <message>
        <source>Set: </source>
        <translation>Satz: </translation>
    </message>
    <message>
        <source>Type: </source>
        <translation>Typ: </translation>
    </message>
    <message>
        <source>Ang. correction:</source>
        <translation>Angulationskorrektur:</translation>
    </message>
    <message>
        <source>Blue Axis</source>
        <translation>Blaue Achse</translation>
    </message>
    <message>
        <source>Yellow Axis</source>
        <translation>Gelbe Achse</translation>
    </message>
    <message>
        <source>Red Axis</source>
        <translation>Rote Achse</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>Allgemeine Einstellungen</translation>
    </message>
    <message>
        <source>Reset MotionBar</source>
        <translation>MotionBar zurücksetzen</translation>
    </message>
    <message>
        <source>Auto rotate model</source>
        <translation>Modell automatisch drehen</translation>
    </message>
    <message>
        <source>Catalog no:</source>
        <translation>Katalognr.:</translation>
    </message>
    <message>
        <source>Unaccept</source>
        <translation>Nicht akzeptieren</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Annehmen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Warnung!</translation>
    </message>
    <message>
        <source>Motions libraries are not installed. Motion will not work from this reason.</source>
        <translation>Die Bewegungsbibliotheken sind nicht installiert. Motion funktioniert deshalb nicht.</translation>
    </message>
    <message>
        <source>Teeth do not have a measurements. Motion will not work from this reason.</source>
        <translation>Die Zähne haben keine Messungen. Motion funktioniert deshalb nicht.</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Aktuell</translation>
    </message>
    <message>
        <source>All teeth</source>
        <translation>Alle Zähne</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>MotionBar position: </source>
        <translation>MotionBar-Position: </translation>
    </message>
    <message>
        <source>One jaw</source>
        <translation>Ein Kiefer</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Vorhanden</translation>
    </message>
    <message>
        <source>Replace MotionBar on:</source>
        <translation>MotionBar ersetzen auf:</translation>
    </message>
    <message>
        <source>Select MotionBar set to:</source>
        <translation>MotionBar-Satz wählen für:</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::NoteInfoDialog</name>
    <message>
        <source>Note information</source>
        <translation>Notizinformationen</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Überschrift</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::NotesTabWidget</name>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>User notes</source>
        <translation>Benutzernotizen</translation>
    </message>
    <message>
        <source>Consultation notes</source>
        <translation>Beratungsnotizen</translation>
    </message>
    <message>
        <source>Doctor note</source>
        <translation>Arztnotiz</translation>
    </message>
    <message>
        <source>Notes from model directory</source>
        <translation>Notizen aus dem Modellordner</translation>
    </message>
    <message>
        <source>Show notes only from active model</source>
        <translation>Nur Notizen des aktiven Modells anzeigen</translation>
    </message>
    <message>
        <source>Attachements</source>
        <translation>Anhänge</translation>
    </message>
    <message>
        <source>[The file is longer than 4 MiB; only its beginning is shown.]</source>
        <translation>[Die Datei ist größer als 4 MiB; nur ihr Anfang wird angezeigt.]</translation>
    </message>
    <message>
        <source>Add note</source>
        <translation>Notiz hinzufügen</translation>
    </message>
    <message>
        <source>The model holds 255 notes of this kind already; no note was added.</source>
        <translation>Das Modell enthält bereits 255 Notizen dieser Art; es wurde keine Notiz hinzugefügt.</translation>
    </message>
    <message>
        <source>Selected note</source>
        <translation>Ausgewählte Notiz</translation>
    </message>
    <message>
        <source>All notes</source>
        <translation>Alle Notizen</translation>
    </message>
    <message>
        <source>Save notes as TXT</source>
        <translation>Notizen als TXT speichern</translation>
    </message>
    <message>
        <source>TXT files (*.txt)</source>
        <translation>TXT-Dateien (*.txt)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Unable to open selected file to write</source>
        <translation>Die gewählte Datei kann nicht zum Schreiben geöffnet werden</translation>
    </message>
    <message>
        <source>Attachement PDF</source>
        <translation>PDF-Anhang</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>Attachement</source>
        <translation>Anhang</translation>
    </message>
    <message>
        <source>Only PDF attachements are opened; &quot;%1&quot; is not one.</source>
        <translation>Nur PDF-Anhänge werden geöffnet; &quot;%1&quot; ist keiner.</translation>
    </message>
    <message>
        <source>The attachement &quot;%1&quot; could not be written to &quot;%2&quot;: %3</source>
        <translation>Der Anhang &quot;%1&quot; konnte nicht nach &quot;%2&quot; geschrieben werden: %3</translation>
    </message>
    <message>
        <source>Remove attachement</source>
        <translation>Anhang entfernen</translation>
    </message>
    <message>
        <source>Do you want remove this attachement? Operation can not be undone!</source>
        <translation>Möchten Sie diesen Anhang entfernen? Dies kann nicht rückgängig gemacht werden!</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::Object3DPositionHelper</name>
    <message>
        <source>Object position</source>
        <translation>Objektposition</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Einheiten</translation>
    </message>
    <message>
        <source>(degrees)</source>
        <translation>(Grad)</translation>
    </message>
    <message>
        <source>(mm)</source>
        <translation>(mm)</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Verschieben</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ObjectPropertiesDialog</name>
    <message>
        <source>Invert</source>
        <translation>Umkehren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Object propeties</source>
        <translation>Objekteigenschaften</translation>
    </message>
    <message>
        <source>Object name:</source>
        <translation>Objektname:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Farbe:</translation>
    </message>
    <message>
        <source>Surface:</source>
        <translation>Oberfläche:</translation>
    </message>
    <message>
        <source>mm^2</source>
        <translation>mm^2</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Volumen:</translation>
    </message>
    <message>
        <source>mm^3</source>
        <translation>mm^3</translation>
    </message>
    <message>
        <source>Number of faces:</source>
        <translation>Anzahl der Flächen:</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::Objects3DTabWidget</name>
    <message>
        <source>Objects movements lock</source>
        <translation>Sperre der Objektbewegungen</translation>
    </message>
    <message>
        <source>Objects grouping lock</source>
        <translation>Sperre der Objektgruppierung</translation>
    </message>
    <message>
        <source>Assign object as tooth</source>
        <translation>Objekt als Zahn zuordnen</translation>
    </message>
    <message>
        <source>Create group from selected objects</source>
        <translation>Gruppe aus ausgewählten Objekten erstellen</translation>
    </message>
    <message>
        <source>Add phantom tooth</source>
        <translation>Phantomzahn hinzufügen</translation>
    </message>
    <message>
        <source>Unattach attachments</source>
        <translation>Attachments lösen</translation>
    </message>
    <message>
        <source>Smooth faces above plane</source>
        <translation>Flächen oberhalb der Ebene glätten</translation>
    </message>
    <message>
        <source>Move object up to first contact</source>
        <translation>Objekt bis zum ersten Kontakt nach oben bewegen</translation>
    </message>
    <message>
        <source>Remove small objects</source>
        <translation>Kleine Objekte entfernen</translation>
    </message>
    <message>
        <source>Optimization</source>
        <translation>Optimierung</translation>
    </message>
    <message>
        <source>Set nerve diameter</source>
        <translation>Nervendurchmesser festlegen</translation>
    </message>
    <message>
        <source>Set nerve points</source>
        <translation>Nervenpunkte festlegen</translation>
    </message>
    <message>
        <source>Finish nerve points</source>
        <translation>Nervenpunkte abschließen</translation>
    </message>
    <message>
        <source>Remove all hidden objects</source>
        <translation>Alle ausgeblendeten Objekte entfernen</translation>
    </message>
    <message>
        <source>Show maxilla with teeth only</source>
        <translation>Nur Oberkiefer mit Zähnen anzeigen</translation>
    </message>
    <message>
        <source>Show mandible with teeth only</source>
        <translation>Nur Unterkiefer mit Zähnen anzeigen</translation>
    </message>
    <message>
        <source>Create group from all visible objects</source>
        <translation>Gruppe aus allen sichtbaren Objekten erstellen</translation>
    </message>
    <message>
        <source>Create group from visible objects</source>
        <translation>Gruppe aus sichtbaren Objekten erstellen</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparenz</translation>
    </message>
    <message>
        <source>Roots adjustemnts</source>
        <translation>Wurzelanpassungen</translation>
    </message>
    <message>
        <source>Use pivot point transformations</source>
        <translation>Transformationen um den Drehpunkt verwenden</translation>
    </message>
    <message>
        <source>Object rotation</source>
        <translation>Objektdrehung</translation>
    </message>
    <message>
        <source>Object panning</source>
        <translation>Objektverschiebung</translation>
    </message>
    <message>
        <source>Reset transformation</source>
        <translation>Transformation zurücksetzen</translation>
    </message>
    <message>
        <source>Cut error</source>
        <translation>Schnittfehler</translation>
    </message>
    <message>
        <source>Add error</source>
        <translation>Fehler beim Hinzufügen</translation>
    </message>
    <message>
        <source>Error during geometry cut</source>
        <translation>Fehler beim Schneiden der Geometrie</translation>
    </message>
    <message>
        <source>Error during geometry add</source>
        <translation>Fehler beim Hinzufügen der Geometrie</translation>
    </message>
    <message>
        <source>Change object name</source>
        <translation>Objektnamen ändern</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Neuer Name:</translation>
    </message>
    <message>
        <source>Change group name</source>
        <translation>Gruppennamen ändern</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Gruppenname</translation>
    </message>
    <message>
        <source>Enter new group name : </source>
        <translation>Neuen Gruppennamen eingeben: </translation>
    </message>
    <message>
        <source>%1 is already in the scene.</source>
        <translation>%1 ist bereits in der Szene.</translation>
    </message>
    <message>
        <source>Export object</source>
        <translation>Objekt exportieren</translation>
    </message>
    <message>
        <source>Exporting STL file...</source>
        <translation>STL-Datei wird exportiert...</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>Exportfehler</translation>
    </message>
    <message>
        <source>Error during file export</source>
        <translation>Fehler beim Exportieren der Datei</translation>
    </message>
    <message>
        <source>Confirm upload</source>
        <translation>Hochladen bestätigen</translation>
    </message>
    <message>
        <source>Please confirm that you would like to upload &quot;%1&quot;</source>
        <translation>Bitte bestätigen Sie, dass Sie &quot;%1&quot; hochladen möchten</translation>
    </message>
    <message>
        <source>Exporting STL file to upload...</source>
        <translation>STL-Datei wird zum Hochladen exportiert...</translation>
    </message>
    <message>
        <source>File upload</source>
        <translation>Datei-Upload</translation>
    </message>
    <message>
        <source>Object exported. Do not turn off computer before next message will appear.
Please check you mailbox in next 1 hour</source>
        <translation>Objekt exportiert. Schalten Sie den Computer nicht aus, bevor die nächste Meldung erscheint.
Bitte prüfen Sie in der nächsten Stunde Ihr Postfach</translation>
    </message>
    <message>
        <source>Face treshold:</source>
        <translation>Flächenschwelle:</translation>
    </message>
    <message>
        <source>Change nerve diameter</source>
        <translation>Nervendurchmesser ändern</translation>
    </message>
    <message>
        <source>Diameter:</source>
        <translation>Durchmesser:</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Selected tooth exist. Do you want replace present tooth?</source>
        <translation>Der gewählte Zahn existiert bereits. Möchten Sie den vorhandenen Zahn ersetzen?</translation>
    </message>
    <message>
        <source>Tooth: </source>
        <translation>Zahn: </translation>
    </message>
    <message>
        <source>(Phantom)</source>
        <translation>(Phantom)</translation>
    </message>
    <message>
        <source>The phantom of tooth %1 could not be made.</source>
        <translation>Das Phantom des Zahns %1 konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Nerve</source>
        <translation>Nerv</translation>
    </message>
    <message>
        <source>Object movements lock</source>
        <translation>Sperre der Objektbewegungen</translation>
    </message>
    <message>
        <source>Object grouping lock</source>
        <translation>Sperre der Objektgruppierung</translation>
    </message>
    <message>
        <source>Object movements are already locked!</source>
        <translation>Die Objektbewegungen sind bereits gesperrt!</translation>
    </message>
    <message>
        <source>Object grouping are already locked!</source>
        <translation>Die Objektgruppierung ist bereits gesperrt!</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::OptimizeDialog</name>
    <message>
        <source>Optimization</source>
        <translation>Optimierung</translation>
    </message>
    <message>
        <source>Face treshold:</source>
        <translation>Flächenschwelle:</translation>
    </message>
    <message>
        <source>Min angle:</source>
        <translation>Min. Winkel:</translation>
    </message>
    <message>
        <source>Min triangle edge:</source>
        <translation>Min. Dreieckskante:</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::OrientationTabWidget</name>
    <message>
        <source>Pick orientation points</source>
        <translation>Orientierungspunkte wählen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Frankfort plane:</source>
        <translation>Frankfurter Horizontale:</translation>
    </message>
    <message>
        <source>Two Porion points</source>
        <translation>Zwei Porion-Punkte</translation>
    </message>
    <message>
        <source>Two Orbitale points</source>
        <translation>Zwei Orbitale-Punkte</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Vorn</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Natural head positioning</source>
        <translation>Natürliche Kopfhaltung</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PARIndexBuccalOcclusionWidget</name>
    <message>
        <source>PAR Index buccal occlusion</source>
        <translation>PAR-Index bukkale Okklusion</translation>
    </message>
    <message>
        <source>Antero - posterior</source>
        <translation>Anteroposterior</translation>
    </message>
    <message>
        <source>Good interdigitation Class I,II and III</source>
        <translation>Gute Verzahnung Klasse I, II und III</translation>
    </message>
    <message>
        <source>Less than half unit discrepancy</source>
        <translation>Diskrepanz kleiner als eine halbe Einheit</translation>
    </message>
    <message>
        <source>Half a unit discrepancy (cusp to cusp)</source>
        <translation>Diskrepanz von einer halben Einheit (Höcker auf Höcker)</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertikal</translation>
    </message>
    <message>
        <source>No discrepancy in intercuspation</source>
        <translation>Keine Diskrepanz in der Interkuspidation</translation>
    </message>
    <message>
        <source>Lateral open bite on at least two teeth greater than 2mm</source>
        <translation>Seitlich offener Biss an mindestens zwei Zähnen größer als 2 mm</translation>
    </message>
    <message>
        <source>Transverse</source>
        <translation>Transversal</translation>
    </message>
    <message>
        <source>No cross-bite</source>
        <translation>Kein Kreuzbiss</translation>
    </message>
    <message>
        <source>Cross-bite tendency</source>
        <translation>Neigung zum Kreuzbiss</translation>
    </message>
    <message>
        <source>Single tooth in cross-bite</source>
        <translation>Einzelner Zahn im Kreuzbiss</translation>
    </message>
    <message>
        <source>More than one tooth in cross-bite</source>
        <translation>Mehr als ein Zahn im Kreuzbiss</translation>
    </message>
    <message>
        <source>More than one tooth in scissor bite</source>
        <translation>Mehr als ein Zahn in Scherenbiss</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PARIndexCenterlineWidget</name>
    <message>
        <source>PAR Index centerline</source>
        <translation>PAR-Index Mittellinie</translation>
    </message>
    <message>
        <source>Centerline</source>
        <translation>Mittellinie</translation>
    </message>
    <message>
        <source>Coincident and up to one-quarter lower incisor width</source>
        <translation>Übereinstimmend und bis zu einem Viertel der Breite eines unteren Schneidezahns</translation>
    </message>
    <message>
        <source>One-quarter to one-half lower incisor width</source>
        <translation>Ein Viertel bis die Hälfte der Breite eines unteren Schneidezahns</translation>
    </message>
    <message>
        <source>Greater than one-half lower incisor width</source>
        <translation>Mehr als die Hälfte der Breite eines unteren Schneidezahns</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PARIndexOverbiteWidget</name>
    <message>
        <source>PAR Index overbite</source>
        <translation>PAR-Index Overbite</translation>
    </message>
    <message>
        <source>Open bite</source>
        <translation>Offener Biss</translation>
    </message>
    <message>
        <source>No open bite</source>
        <translation>Kein offener Biss</translation>
    </message>
    <message>
        <source>From measurement</source>
        <translation>Aus der Messung</translation>
    </message>
    <message>
        <source>Make overbite</source>
        <translation>Overbite erstellen</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Overbite</translation>
    </message>
    <message>
        <source>Less than or equal to one third coverage of the lower incisor</source>
        <translation>Überdeckung des unteren Schneidezahns bis einschließlich einem Drittel</translation>
    </message>
    <message>
        <source>Greater than one-third, but less than two-thirds coverage of the lower incisor</source>
        <translation>Überdeckung des unteren Schneidezahns mehr als ein Drittel, aber weniger als zwei Drittel</translation>
    </message>
    <message>
        <source>Greater then two-thirds coverage of the lower incisor</source>
        <translation>Überdeckung des unteren Schneidezahns mehr als zwei Drittel</translation>
    </message>
    <message>
        <source>Greater than or equal of full tooth coverage</source>
        <translation>Überdeckung des ganzen Zahns oder mehr</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PARIndexOverjetWidget</name>
    <message>
        <source>PAR Index overjet</source>
        <translation>PAR-Index Overjet</translation>
    </message>
    <message>
        <source>Overjet</source>
        <translation>Overjet</translation>
    </message>
    <message>
        <source>From measurement</source>
        <translation>Aus der Messung</translation>
    </message>
    <message>
        <source>Make overjet</source>
        <translation>Overjet erstellen</translation>
    </message>
    <message>
        <source>Anterior cross bites</source>
        <translation>Frontale Kreuzbisse</translation>
    </message>
    <message>
        <source>No discrepancy</source>
        <translation>Keine Diskrepanz</translation>
    </message>
    <message>
        <source>One or more teeth edge to edge</source>
        <translation>Ein oder mehrere Zähne im Kopfbiss</translation>
    </message>
    <message>
        <source>One single tooth in cross-bite</source>
        <translation>Ein einzelner Zahn im Kreuzbiss</translation>
    </message>
    <message>
        <source>Two teeth in cross-bite</source>
        <translation>Zwei Zähne im Kreuzbiss</translation>
    </message>
    <message>
        <source>More than two teeth in cross-bite</source>
        <translation>Mehr als zwei Zähne im Kreuzbiss</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PARIndexSegmentSumWidget</name>
    <message>
        <source>PAR Index segment</source>
        <translation>PAR-Index Segment</translation>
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
        <translation>Implantatpositionierung im Oberkiefer</translation>
    </message>
    <message>
        <source>Mandible implant positioning</source>
        <translation>Implantatpositionierung im Unterkiefer</translation>
    </message>
    <message>
        <source>Change size</source>
        <translation>Größe ändern</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>Th:</source>
        <translation>Di:</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Hu</source>
        <translation>Hu</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>Schärfen</translation>
    </message>
    <message>
        <source>Add implant</source>
        <translation>Implantat hinzufügen</translation>
    </message>
    <message>
        <source>Add mandible implant</source>
        <translation>Unterkieferimplantat hinzufügen</translation>
    </message>
    <message>
        <source>Add maxilla implant</source>
        <translation>Oberkieferimplantat hinzufügen</translation>
    </message>
    <message>
        <source>Add point after</source>
        <translation>Punkt danach hinzufügen</translation>
    </message>
    <message>
        <source>Add point before</source>
        <translation>Punkt davor hinzufügen</translation>
    </message>
    <message>
        <source>Finish nerve points</source>
        <translation>Nervenpunkte abschließen</translation>
    </message>
    <message>
        <source>Remove point</source>
        <translation>Punkt entfernen</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PanoramicWidget</name>
    <message>
        <source>Change thickness</source>
        <translation>Dicke ändern</translation>
    </message>
    <message>
        <source>Thickness:</source>
        <translation>Dicke:</translation>
    </message>
    <message>
        <source>Change distanse between slices</source>
        <translation>Abstand zwischen den Schichten ändern</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Abstand:</translation>
    </message>
    <message>
        <source>Th:</source>
        <translation>Di:</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Sl:</source>
        <translation>Ab:</translation>
    </message>
    <message>
        <source>MPR</source>
        <translation>MPR</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Hu</source>
        <translation>Hu</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>Schärfen</translation>
    </message>
    <message>
        <source>[mm]</source>
        <translation>[mm]</translation>
    </message>
    <message>
        <source>Add implant</source>
        <translation>Implantat hinzufügen</translation>
    </message>
    <message>
        <source>Add mandible implant</source>
        <translation>Unterkieferimplantat hinzufügen</translation>
    </message>
    <message>
        <source>Add maxilla implant</source>
        <translation>Oberkieferimplantat hinzufügen</translation>
    </message>
    <message>
        <source>Add point after</source>
        <translation>Punkt danach hinzufügen</translation>
    </message>
    <message>
        <source>Add point before</source>
        <translation>Punkt davor hinzufügen</translation>
    </message>
    <message>
        <source>Finish nerve points</source>
        <translation>Nervenpunkte abschließen</translation>
    </message>
    <message>
        <source>Remove point</source>
        <translation>Punkt entfernen</translation>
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
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Repeat password</source>
        <translation>Passwort wiederholen</translation>
    </message>
    <message>
        <source>Password is too short (at least 5 characters)!</source>
        <translation>Das Passwort ist zu kurz (mindestens 5 Zeichen)!</translation>
    </message>
    <message>
        <source>Passwords do not match!</source>
        <translation>Die Passwörter stimmen nicht überein!</translation>
    </message>
    <message>
        <source>Password is incorrect!</source>
        <translation>Das Passwort ist falsch!</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PersonalInformationDialog</name>
    <message>
        <source>Personal information</source>
        <translation>Persönliche Daten</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Vorname:</translation>
    </message>
    <message>
        <source>Surname:</source>
        <translation>Nachname:</translation>
    </message>
    <message>
        <source>PESEL:</source>
        <translation>Nationale Identifikationsnummer:</translation>
    </message>
    <message>
        <source>Born</source>
        <translation>Geboren</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Place:</source>
        <translation>Ort:</translation>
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
        <translation>E-Mail:</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Questionnaire</source>
        <translation>Fragebogen</translation>
    </message>
    <message>
        <source>Questionnaire no filled yet</source>
        <translation>Fragebogen noch nicht ausgefüllt</translation>
    </message>
    <message>
        <source>Fill data from pool</source>
        <translation>Daten aus dem Bestand übernehmen</translation>
    </message>
    <message>
        <source>Adress</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Straße</translation>
    </message>
    <message>
        <source>House</source>
        <translation>Hausnummer</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Post code</source>
        <translation>Postleitzahl</translation>
    </message>
    <message>
        <source>Treatment</source>
        <translation>Behandlung</translation>
    </message>
    <message>
        <source>Treatment completed</source>
        <translation>Behandlung abgeschlossen</translation>
    </message>
    <message>
        <source>Treatment start</source>
        <translation>Behandlungsbeginn</translation>
    </message>
    <message>
        <source>Treatment end</source>
        <translation>Behandlungsende</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Pick photo from model pictures</source>
        <translation>Foto aus den Modellbildern wählen</translation>
    </message>
    <message>
        <source>Pick photo from disc</source>
        <translation>Foto vom Datenträger wählen</translation>
    </message>
    <message>
        <source>Document archive</source>
        <translation>Dokumentenarchiv</translation>
    </message>
    <message>
        <source>Add scan</source>
        <translation>Scan hinzufügen</translation>
    </message>
    <message>
        <source>Open patient model</source>
        <translation>Patientenmodell öffnen</translation>
    </message>
    <message>
        <source>Guardians</source>
        <translation>Erziehungsberechtigte</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Nowy pacjent</source>
        <translation>Neuer Patient</translation>
    </message>
    <message>
        <source>Patient:</source>
        <translation>Patient:</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>nicht festgelegt</translation>
    </message>
    <message>
        <source>Quit without saving</source>
        <translation>Ohne Speichern beenden</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>Bild wählen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Select picture</source>
        <translation>Bild wählen</translation>
    </message>
    <message>
        <source>Image files (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</source>
        <translation>Bilddateien (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</translation>
    </message>
    <message>
        <source>Add picture to the model</source>
        <translation>Bild zum Modell hinzufügen</translation>
    </message>
    <message>
        <source>File load error. Format is not recognizable.</source>
        <translation>Fehler beim Laden der Datei. Das Format ist nicht erkennbar.</translation>
    </message>
    <message>
        <source>Please fill at least name and surname fields!</source>
        <translation>Bitte füllen Sie mindestens die Felder Vorname und Nachname aus!</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Warnung!</translation>
    </message>
    <message>
        <source>Do you really want to add this patient without telephone number?</source>
        <translation>Möchten Sie diesen Patienten wirklich ohne Telefonnummer hinzufügen?</translation>
    </message>
    <message>
        <source>Confirm quiting</source>
        <translation>Beenden bestätigen</translation>
    </message>
    <message>
        <source>Are you sure you want to quit without saving?</source>
        <translation>Möchten Sie wirklich ohne Speichern beenden?</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PhantomToothDialog</name>
    <message>
        <source>Use phantom</source>
        <translation>Phantom verwenden</translation>
    </message>
    <message>
        <source>Use cuboid</source>
        <translation>Quader verwenden</translation>
    </message>
    <message>
        <source>Use mirrored</source>
        <translation>Gespiegelt verwenden</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Annehmen</translation>
    </message>
    <message>
        <source>Choose phantom teeth</source>
        <translation>Phantomzähne wählen</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Zahn %1</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PictureInfoDialog</name>
    <message>
        <source>Picture information</source>
        <translation>Bildinformationen</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Präfix</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Append name</source>
        <translation>Namen anhängen</translation>
    </message>
    <message>
        <source>Allow add predefined name to file name</source>
        <translation>Vordefinierten Namen an den Dateinamen anhängen</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibrieren</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Zuschneiden</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Anpassung</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fertigstellen</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cancel all</source>
        <translation>Alle abbrechen</translation>
    </message>
    <message>
        <source>Crop picture</source>
        <translation>Bild zuschneiden</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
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
        <translation>Bild aufnehmen</translation>
    </message>
    <message>
        <source>Add picture</source>
        <translation>Bild hinzufügen</translation>
    </message>
    <message>
        <source>Export picture</source>
        <translation>Bild exportieren</translation>
    </message>
    <message>
        <source>Export all pictures</source>
        <translation>Alle Bilder exportieren</translation>
    </message>
    <message>
        <source>Calibrate picture</source>
        <translation>Bild kalibrieren</translation>
    </message>
    <message>
        <source>Crop picture</source>
        <translation>Bild zuschneiden</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Anpassungen</translation>
    </message>
    <message>
        <source>Set as smile design</source>
        <translation>Als Smile Design festlegen</translation>
    </message>
    <message>
        <source>Set as personal</source>
        <translation>Als persönlich festlegen</translation>
    </message>
    <message>
        <source>Print picture</source>
        <translation>Bild drucken</translation>
    </message>
    <message>
        <source>Show external pictures</source>
        <translation>Externe Bilder anzeigen</translation>
    </message>
    <message>
        <source>Show pictures from model directory</source>
        <translation>Bilder aus dem Modellordner anzeigen</translation>
    </message>
    <message>
        <source>Show pictures only from active model</source>
        <translation>Nur Bilder des aktiven Modells anzeigen</translation>
    </message>
    <message>
        <source>Generate cephalometry picture</source>
        <translation>Kephalometrisches Bild erzeugen</translation>
    </message>
    <message>
        <source>Set as cephalogram</source>
        <translation>Als Fernröntgenseitenbild festlegen</translation>
    </message>
    <message>
        <source>Change picture name and description</source>
        <translation>Bildnamen und Beschreibung ändern</translation>
    </message>
    <message>
        <source>Remove picture</source>
        <translation>Bild entfernen</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Nach links drehen</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Nach rechts drehen</translation>
    </message>
    <message>
        <source>Mirror horizontaly</source>
        <translation>Horizontal spiegeln</translation>
    </message>
    <message>
        <source>Mirror verticaly</source>
        <translation>Vertikal spiegeln</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Show as floating window</source>
        <translation>Als schwebendes Fenster anzeigen</translation>
    </message>
    <message>
        <source>Compare with model</source>
        <translation>Mit dem Modell vergleichen</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Foreground</source>
        <translation>Vordergrund</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Reset picture planes</source>
        <translation>Bildebenen zurücksetzen</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; cannot be a file name: it must not be empty or hold &quot;/&quot;, &quot;\&quot;, &quot;..&quot; or control characters.</source>
        <translation>Der Name &quot;%1&quot; kann kein Dateiname sein: er darf nicht leer sein und weder &quot;/&quot;, &quot;\&quot;, &quot;..&quot; noch Steuerzeichen enthalten.</translation>
    </message>
    <message>
        <source>Picture name</source>
        <translation>Bildname</translation>
    </message>
    <message>
        <source>Picture already exists</source>
        <translation>Das Bild existiert bereits</translation>
    </message>
    <message>
        <source>Please change name of the picture</source>
        <translation>Bitte ändern Sie den Namen des Bildes</translation>
    </message>
    <message>
        <source>The picture file %1 could not be renamed.</source>
        <translation>Die Bilddatei %1 konnte nicht umbenannt werden.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Do you want delete picture &quot;%1&quot;?</source>
        <translation>Möchten Sie das Bild &quot;%1&quot; löschen?</translation>
    </message>
    <message>
        <source>The picture file %1 could not be removed.</source>
        <translation>Die Bilddatei %1 konnte nicht entfernt werden.</translation>
    </message>
    <message>
        <source>Selected picture</source>
        <translation>Ausgewähltes Bild</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Apply to new</source>
        <translation>Auf neue anwenden</translation>
    </message>
    <message>
        <source>The picture of the view could not be saved to %1.</source>
        <translation>Das Bild der Ansicht konnte nicht nach %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>No temporary file can be made in %1.</source>
        <translation>In %1 kann keine temporäre Datei angelegt werden.</translation>
    </message>
    <message>
        <source>Add picture to the model</source>
        <translation>Bild zum Modell hinzufügen</translation>
    </message>
    <message>
        <source>File load error</source>
        <translation>Fehler beim Laden der Datei</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)</source>
        <translation>Bilddateien (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)</translation>
    </message>
    <message>
        <source>File load error. Format is not recognizable.</source>
        <translation>Fehler beim Laden der Datei. Das Format ist nicht erkennbar.</translation>
    </message>
    <message>
        <source>Image files (*.%1)</source>
        <translation>Bilddateien (*.%1)</translation>
    </message>
    <message>
        <source>File save error: %1</source>
        <translation>Fehler beim Speichern der Datei: %1</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PictureWidget</name>
    <message>
        <source>Head</source>
        <translation>Kopf</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>Füße</translation>
    </message>
    <message>
        <source>Posterior</source>
        <translation>Posterior</translation>
    </message>
    <message>
        <source>Anterior</source>
        <translation>Anterior</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PlaneToPlaneMeasurementWidget</name>
    <message>
        <source>Plane to plane measurement</source>
        <translation>Messung Ebene zu Ebene</translation>
    </message>
    <message>
        <source>First plane</source>
        <translation>Erste Ebene</translation>
    </message>
    <message>
        <source>Second plane</source>
        <translation>Zweite Ebene</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ProjectOnPlaneWidget</name>
    <message>
        <source>Project on plane</source>
        <translation>Auf Ebene projizieren</translation>
    </message>
    <message>
        <source>Project measurements on plane</source>
        <translation>Messungen auf die Ebene projizieren</translation>
    </message>
    <message>
        <source>Project maxilla teeth measurements on plane</source>
        <translation>Zahnmessungen des Oberkiefers auf die Ebene projizieren</translation>
    </message>
    <message>
        <source>Project mandible teeth measurements on plane</source>
        <translation>Zahnmessungen des Unterkiefers auf die Ebene projizieren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::RotatePictureWidget</name>
    <message>
        <source>Rotate</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>Crop automaticly</source>
        <translation>Automatisch zuschneiden</translation>
    </message>
    <message>
        <source>Mirror verticaly</source>
        <translation>Vertikal spiegeln</translation>
    </message>
    <message>
        <source>Mirror horizontaly</source>
        <translation>Horizontal spiegeln</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Nach rechts drehen</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Nach links drehen</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::RusianCardWizard</name>
    <message>
        <source>Pick photo from model pictures</source>
        <translation>Foto aus den Modellbildern wählen</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>Bild wählen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::RusianPluginTabWidget</name>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>No cephalometry has been made</source>
        <translation>Es wurde keine Kephalometrie erstellt</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::STLImportDialog</name>
    <message>
        <source>Center 3D geometry</source>
        <translation>3D-Geometrie zentrieren</translation>
    </message>
    <message>
        <source>Invert 3D geometry</source>
        <translation>3D-Geometrie umkehren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>STL Import options</source>
        <translation>STL-Importoptionen</translation>
    </message>
    <message>
        <source>Select file import options</source>
        <translation>Importoptionen der Datei wählen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Skalierung:</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::SavePrintToFileDialog</name>
    <message>
        <source>File format</source>
        <translation>Dateiformat</translation>
    </message>
    <message>
        <source>Save to CSV</source>
        <translation>Als CSV speichern</translation>
    </message>
    <message>
        <source>Save to PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ScanBodiesLibraryDialog</name>
    <message>
        <source>Scan bodies library</source>
        <translation>Scanbody-Bibliothek</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Use Scan body</source>
        <translation>Scanbody verwenden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Scan bodies import</source>
        <translation>Import von Scanbodys</translation>
    </message>
    <message>
        <source>Found %1 scan bodies ready to import</source>
        <translation>%1 Scanbodys zum Import bereit gefunden</translation>
    </message>
    <message>
        <source>Error during importing library</source>
        <translation>Fehler beim Importieren der Bibliothek</translation>
    </message>
    <message>
        <source>Imported %1 scan bodies.
Skiped %2 scan bodies.
Overwritten %3 scan bodies.</source>
        <translation>%1 Scanbodys importiert.
%2 Scanbodys übersprungen.
%3 Scanbodys überschrieben.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ScrollTextWidget</name>
    <message>
        <source>Edit note</source>
        <translation>Notiz bearbeiten</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::SelectionTabWidget</name>
    <message>
        <source>Selection</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Umkehren</translation>
    </message>
    <message>
        <source>Brush size:</source>
        <translation>Pinselgröße:</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::SemiAutomaticSetupDialog</name>
    <message>
        <source>Semi automatic setup settings</source>
        <translation>Einstellungen des halbautomatischen Setups</translation>
    </message>
    <message>
        <source>Current contour length: </source>
        <translation>Aktuelle Konturlänge: </translation>
    </message>
    <message>
        <source>Current width 3-3: </source>
        <translation>Aktuelle Breite 3-3: </translation>
    </message>
    <message>
        <source>Current width 6-6: </source>
        <translation>Aktuelle Breite 6-6: </translation>
    </message>
    <message>
        <source>Current height: </source>
        <translation>Aktuelle Höhe: </translation>
    </message>
    <message>
        <source>Current length: </source>
        <translation>Aktuelle Länge: </translation>
    </message>
    <message>
        <source>Upper arch</source>
        <translation>Oberer Bogen</translation>
    </message>
    <message>
        <source>Lower arch</source>
        <translation>Unterer Bogen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Select brackets library</source>
        <translation>Bracketbibliothek wählen</translation>
    </message>
    <message>
        <source>Brackets</source>
        <translation>Brackets</translation>
    </message>
    <message>
        <source>Please select bracket set for upper arch</source>
        <translation>Bitte wählen Sie den Bracketsatz für den oberen Bogen</translation>
    </message>
    <message>
        <source>Please select bracket set for lower arch</source>
        <translation>Bitte wählen Sie den Bracketsatz für den unteren Bogen</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::SendFeedbackDialog</name>
    <message>
        <source>Send feedback</source>
        <translation>Feedback senden</translation>
    </message>
    <message>
        <source> User info </source>
        <translation> Benutzerinformationen </translation>
    </message>
    <message>
        <source> Feedback info </source>
        <translation> Feedback-Informationen </translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-Mail:</translation>
    </message>
    <message>
        <source>Telephone:</source>
        <translation>Telefon:</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>Betreff:</translation>
    </message>
    <message>
        <source>Send this feedback also to my email</source>
        <translation>Dieses Feedback auch an meine E-Mail senden</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Email error</source>
        <translation>E-Mail-Fehler</translation>
    </message>
    <message>
        <source>Email is incorrect. Please check and enter again</source>
        <translation>Die E-Mail-Adresse ist fehlerhaft. Bitte prüfen und erneut eingeben</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>The mail account is not set up.</source>
        <translation>Das Mailkonto ist nicht eingerichtet.</translation>
    </message>
    <message>
        <source>Message sent!

</source>
        <translation>Nachricht gesendet!

</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ShortcutsDialog</name>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Assign</source>
        <translation>Zuweisen</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>Auf Standard zurücksetzen</translation>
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
        <translation>Umschalt</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Strg</translation>
    </message>
    <message>
        <source>Define shortcuts</source>
        <translation>Tastenkürzel festlegen</translation>
    </message>
    <message>
        <source>Assign new shortcut</source>
        <translation>Neues Tastenkürzel zuweisen</translation>
    </message>
    <message>
        <source>Shortcut for selected operation:</source>
        <translation>Tastenkürzel für den ausgewählten Vorgang:</translation>
    </message>
    <message>
        <source>New shortcut is already assigned to:</source>
        <translation>Das neue Tastenkürzel ist bereits zugewiesen an:</translation>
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
        <translation>3D-Objekt mit Ebenen schneiden</translation>
    </message>
    <message>
        <source>Cut (inside)</source>
        <translation>Schneiden (innen)</translation>
    </message>
    <message>
        <source>Cut (outside)</source>
        <translation>Schneiden (außen)</translation>
    </message>
    <message>
        <source>Cut (upper part)</source>
        <translation>Schneiden (oberer Teil)</translation>
    </message>
    <message>
        <source>Cut (lower part)</source>
        <translation>Schneiden (unterer Teil)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>No point of the cutting polygon is picked yet. Pick its points with right clicks in a 3D view.</source>
        <translation>Es ist noch kein Punkt des Schnittpolygons gewählt. Wählen Sie seine Punkte mit Rechtsklicks in einer 3D-Ansicht.</translation>
    </message>
    <message>
        <source>The edge from the last point back to the first crosses another edge of the polygon. Cancel and pick the points again.</source>
        <translation>Die Kante vom letzten Punkt zurück zum ersten kreuzt eine andere Kante des Polygons. Brechen Sie ab und wählen Sie die Punkte erneut.</translation>
    </message>
    <message>
        <source>Check if plane &apos;back&apos; and &apos;front&apos; positions are outside object structure</source>
        <translation>Prüfen Sie, ob die Positionen der Ebenen &apos;hinten&apos; und &apos;vorn&apos; außerhalb der Objektstruktur liegen</translation>
    </message>
    <message>
        <source>Cutting 3D object error</source>
        <translation>Fehler beim Schneiden des 3D-Objekts</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::SurgicalGuideDialog</name>
    <message>
        <source>Surgical Guide</source>
        <translation>Chirurgische Schablone</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Patient name</source>
        <translation>Name des Patienten</translation>
    </message>
    <message>
        <source>Journal number</source>
        <translation>Journalnummer</translation>
    </message>
    <message>
        <source>Virtual surgery plan type</source>
        <translation>Art des virtuellen Operationsplans</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Oberkiefer</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Unterkiefer</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Beide</translation>
    </message>
    <message>
        <source>Lower jaw objects</source>
        <translation>Objekte des Unterkiefers</translation>
    </message>
    <message>
        <source>Before treatment objects</source>
        <translation>Objekte vor der Behandlung</translation>
    </message>
    <message>
        <source>After treatment objects</source>
        <translation>Objekte nach der Behandlung</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::TabVisibility</name>
    <message>
        <source>Move tab up</source>
        <translation>Registerkarte nach oben</translation>
    </message>
    <message>
        <source>Move tab down</source>
        <translation>Registerkarte nach unten</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::TakePictureDialog</name>
    <message>
        <source>Take picture</source>
        <translation>Bild aufnehmen</translation>
    </message>
    <message>
        <source>Picture location</source>
        <translation>Speicherort des Bildes</translation>
    </message>
    <message>
        <source>Inside model file</source>
        <translation>In der Modelldatei</translation>
    </message>
    <message>
        <source>In global picture directory</source>
        <translation>Im globalen Bildordner</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Keep proportion</source>
        <translation>Proportionen beibehalten</translation>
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
        <translation>Zoll</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::TeethSegmentationBatchDialog</name>
    <message>
        <source>Add files</source>
        <translation>Dateien hinzufügen</translation>
    </message>
    <message>
        <source>Remove unselected files</source>
        <translation>Nicht ausgewählte Dateien entfernen</translation>
    </message>
    <message>
        <source>Select none</source>
        <translation>Keine auswählen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Teeth segmentation batch mode</source>
        <translation>Stapelmodus der Zahnsegmentierung</translation>
    </message>
    <message>
        <source>Added files</source>
        <translation>Hinzugefügte Dateien</translation>
    </message>
    <message>
        <source>Adding files to batch mode</source>
        <translation>Dateien werden zum Stapelmodus hinzugefügt</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alle auswählen</translation>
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
        <translation>Niedrige Qualität</translation>
    </message>
    <message>
        <source>Standard quality</source>
        <translation>Standardqualität</translation>
    </message>
    <message>
        <source>High quality (requires more VRAM on graphics card)</source>
        <translation>Hohe Qualität (benötigt mehr Grafikspeicher)</translation>
    </message>
    <message>
        <source>Volume texture quality</source>
        <translation>Qualität der Volumentextur</translation>
    </message>
    <message>
        <source>Select quality of volume visualization</source>
        <translation>Qualität der Volumendarstellung wählen</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::TipDialog</name>
    <message>
        <source>Tips</source>
        <translation>Tipps</translation>
    </message>
    <message>
        <source>Show tips</source>
        <translation>Tipps anzeigen</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ToothChart</name>
    <message>
        <source>Tooth %1</source>
        <translation>Zahn %1</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ToothColorPicker</name>
    <message>
        <source>Tooth color</source>
        <translation>Zahnfarbe</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>Apply to all teeth</source>
        <translation>Auf alle Zähne anwenden</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Custom color</source>
        <translation>Eigene Farbe</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::TreatmentScheduleWizard</name>
    <message>
        <source>Treatment schedule</source>
        <translation>Behandlungsplan</translation>
    </message>
    <message>
        <source>1. Main problem</source>
        <translation>1. Hauptproblem</translation>
    </message>
    <message>
        <source>2. Do this person need pre-treatment orthodontic?</source>
        <translation>2. Braucht diese Person eine kieferorthopädische Vorbehandlung?</translation>
    </message>
    <message>
        <source>3. Diagnosis</source>
        <translation>3. Diagnose</translation>
    </message>
    <message>
        <source>4. Treatment schedule</source>
        <translation>4. Behandlungsplan</translation>
    </message>
    <message>
        <source>5. Other info</source>
        <translation>5. Weitere Informationen</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Gerätename</translation>
    </message>
    <message>
        <source>Device time</source>
        <translation>Tragezeit des Geräts</translation>
    </message>
    <message>
        <source>Add device</source>
        <translation>Gerät hinzufügen</translation>
    </message>
    <message>
        <source>Save device</source>
        <translation>Gerät speichern</translation>
    </message>
    <message>
        <source>Remove selected device</source>
        <translation>Ausgewähltes Gerät entfernen</translation>
    </message>
    <message>
        <source>Please fill device&apos;s name</source>
        <translation>Bitte geben Sie den Namen des Geräts ein</translation>
    </message>
    <message>
        <source>Add device info</source>
        <translation>Geräteinformationen hinzufügen</translation>
    </message>
    <message>
        <source>Wire name</source>
        <translation>Bogenname</translation>
    </message>
    <message>
        <source>Wire time</source>
        <translation>Bogendauer</translation>
    </message>
    <message>
        <source>Add Wire</source>
        <translation>Bogen hinzufügen</translation>
    </message>
    <message>
        <source>Save Wire</source>
        <translation>Bogen speichern</translation>
    </message>
    <message>
        <source>Remove selected Wire</source>
        <translation>Ausgewählten Bogen entfernen</translation>
    </message>
    <message>
        <source>Please fill wire&apos;s name</source>
        <translation>Bitte geben Sie den Namen des Bogens ein</translation>
    </message>
    <message>
        <source>Add wire info</source>
        <translation>Bogeninformationen hinzufügen</translation>
    </message>
    <message>
        <source>Treatment name</source>
        <translation>Name der Behandlung</translation>
    </message>
    <message>
        <source>Treatment time</source>
        <translation>Behandlungsdauer</translation>
    </message>
    <message>
        <source>Add Treatment</source>
        <translation>Behandlung hinzufügen</translation>
    </message>
    <message>
        <source>Save Treatment</source>
        <translation>Behandlung speichern</translation>
    </message>
    <message>
        <source>Remove selected Treatment</source>
        <translation>Ausgewählte Behandlung entfernen</translation>
    </message>
    <message>
        <source>Please fill treatment&apos;s name</source>
        <translation>Bitte geben Sie den Namen der Behandlung ein</translation>
    </message>
    <message>
        <source>Add treatment info</source>
        <translation>Behandlungsinformationen hinzufügen</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>JA</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NEIN</translation>
    </message>
    <message>
        <source>Treatment goal</source>
        <translation>Behandlungsziel</translation>
    </message>
    <message>
        <source>Treatment main description</source>
        <translation>Hauptbeschreibung der Behandlung</translation>
    </message>
    <message>
        <source>Used brackets</source>
        <translation>Verwendete Brackets</translation>
    </message>
    <message>
        <source>Used medical devices</source>
        <translation>Verwendete Medizinprodukte</translation>
    </message>
    <message>
        <source>Wires</source>
        <translation>Bögen</translation>
    </message>
    <message>
        <source>Visits frequency</source>
        <translation>Häufigkeit der Besuche</translation>
    </message>
    <message>
        <source>Additional treatments</source>
        <translation>Zusätzliche Behandlungen</translation>
    </message>
    <message>
        <source>Treatment recomendations</source>
        <translation>Behandlungsempfehlungen</translation>
    </message>
    <message>
        <source>Retention recomendations</source>
        <translation>Retentionsempfehlungen</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Defined sequences</source>
        <translation>Festgelegte Sequenzen</translation>
    </message>
    <message>
        <source>Add sequence for crowding &lt; 4 mm</source>
        <translation>Sequenz für Engstand &lt; 4 mm hinzufügen</translation>
    </message>
    <message>
        <source>Add sequence for crowding &gt; 4 mm</source>
        <translation>Sequenz für Engstand &gt; 4 mm hinzufügen</translation>
    </message>
    <message>
        <source>Please enter correct number of weeks</source>
        <translation>Bitte geben Sie eine korrekte Anzahl von Wochen ein</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::VectorsTabWidget</name>
    <message>
        <source>Vectors</source>
        <translation>Vektoren</translation>
    </message>
    <message>
        <source>Show vector lines</source>
        <translation>Vektorlinien anzeigen</translation>
    </message>
    <message>
        <source>Add new calculation</source>
        <translation>Neue Berechnung hinzufügen</translation>
    </message>
    <message>
        <source>Add new vector</source>
        <translation>Neuen Vektor hinzufügen</translation>
    </message>
    <message>
        <source>Calculations</source>
        <translation>Berechnungen</translation>
    </message>
    <message>
        <source>Input vectors</source>
        <translation>Eingabevektoren</translation>
    </message>
    <message>
        <source>Change vector magnitude</source>
        <translation>Vektorbetrag ändern</translation>
    </message>
    <message>
        <source>Align view to plane</source>
        <translation>Ansicht an der Ebene ausrichten</translation>
    </message>
    <message>
        <source>Change calculation name</source>
        <translation>Namen der Berechnung ändern</translation>
    </message>
    <message>
        <source>Remove calculation</source>
        <translation>Berechnung entfernen</translation>
    </message>
    <message>
        <source>Make calculation copy</source>
        <translation>Kopie der Berechnung erstellen</translation>
    </message>
    <message>
        <source>Show vector coordinates</source>
        <translation>Vektorkoordinaten anzeigen</translation>
    </message>
    <message>
        <source>Current selected calculation: </source>
        <translation>Aktuell ausgewählte Berechnung: </translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Eingaben</translation>
    </message>
    <message>
        <source>Add new vector by double click on model</source>
        <translation>Neuen Vektor per Doppelklick auf das Modell hinzufügen</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Cut by plane</source>
        <translation>Mit Ebene schneiden</translation>
    </message>
    <message>
        <source>Clear cut</source>
        <translation>Schnitt löschen</translation>
    </message>
    <message>
        <source>Distance to plane from second POA</source>
        <translation>Abstand zur Ebene vom zweiten Kraftangriffspunkt</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Create new calculation first!</source>
        <translation>Erstellen Sie zuerst eine neue Berechnung!</translation>
    </message>
    <message>
        <source>Calculation #</source>
        <translation>Berechnung Nr.</translation>
    </message>
    <message>
        <source>Position </source>
        <translation>Position </translation>
    </message>
    <message>
        <source>Rotation </source>
        <translation>Rotation </translation>
    </message>
    <message>
        <source>Force:</source>
        <translation>Kraft:</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Errir</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Cant add more vectors to this calculation</source>
        <translation>Dieser Berechnung können keine weiteren Vektoren hinzugefügt werden</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Berechnung</translation>
    </message>
    <message>
        <source>Input calculation name:</source>
        <translation>Namen der Berechnung eingeben:</translation>
    </message>
    <message>
        <source>Remove?</source>
        <translation>Entfernen?</translation>
    </message>
    <message>
        <source>Do you want remove this calculation? This action can not be undone!</source>
        <translation>Möchten Sie diese Berechnung entfernen? Dies kann nicht rückgängig gemacht werden!</translation>
    </message>
    <message>
        <source>Vector force</source>
        <translation>Vektorkraft</translation>
    </message>
    <message>
        <source>Input new vector force in</source>
        <translation>Neue Vektorkraft eingeben in</translation>
    </message>
    <message>
        <source>Start point</source>
        <translation>Startpunkt</translation>
    </message>
    <message>
        <source>Vector coordinates</source>
        <translation>Vektorkoordinaten</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::VersionHistoryDialog</name>
    <message>
        <source>Vexaplan version 3.0</source>
        <translation>Vexaplan Version 3.0</translation>
    </message>
    <message>
        <source>MacOS support</source>
        <translation>Unterstützung für MacOS</translation>
    </message>
    <message>
        <source>Undo/Redo support in all functions</source>
        <translation>Rückgängig/Wiederherstellen in allen Funktionen</translation>
    </message>
    <message>
        <source>Teeth segmentation support</source>
        <translation>Unterstützung der Zahnsegmentierung</translation>
    </message>
    <message>
        <source>Different skins</source>
        <translation>Verschiedene Designs</translation>
    </message>
    <message>
        <source>Multiple planes support</source>
        <translation>Unterstützung mehrerer Ebenen</translation>
    </message>
    <message>
        <source>Vexaplan version 2.8</source>
        <translation>Vexaplan Version 2.8</translation>
    </message>
    <message>
        <source>Adding and calibrating images to the model</source>
        <translation>Hinzufügen und Kalibrieren von Bildern zum Modell</translation>
    </message>
    <message>
        <source>Superimposition of condyle points using XRay picture</source>
        <translation>Überlagerung der Kondylenpunkte anhand eines Röntgenbildes</translation>
    </message>
    <message>
        <source>1:1 model printouts</source>
        <translation>Modellausdrucke 1:1</translation>
    </message>
    <message>
        <source>Changes in STL export</source>
        <translation>Änderungen beim STL-Export</translation>
    </message>
    <message>
        <source>Vexaplan version 2.6</source>
        <translation>Vexaplan Version 2.6</translation>
    </message>
    <message>
        <source>Teeth with brackets placement on arches</source>
        <translation>Platzierung der Zähne mit Brackets auf Bögen</translation>
    </message>
    <message>
        <source>Virtual articulator</source>
        <translation>Virtueller Artikulator</translation>
    </message>
    <message>
        <source>Export to STL</source>
        <translation>Export nach STL</translation>
    </message>
    <message>
        <source>Calculation of the best occlusion translation</source>
        <translation>Berechnung der Translation für die beste Okklusion</translation>
    </message>
    <message>
        <source>Vexaplan version 2.4</source>
        <translation>Vexaplan Version 2.4</translation>
    </message>
    <message>
        <source>3 types of grid in all dimensions</source>
        <translation>3 Rasterarten in allen Dimensionen</translation>
    </message>
    <message>
        <source>Additional text help (guide) to overjet</source>
        <translation>Zusätzliche Texthilfe (Anleitung) zum Overjet</translation>
    </message>
    <message>
        <source>Symetry calculated along grid</source>
        <translation>Symmetrie entlang des Rasters berechnet</translation>
    </message>
    <message>
        <source>New tab with pictures</source>
        <translation>Neue Registerkarte mit Bildern</translation>
    </message>
    <message>
        <source>Vexaplan version 2.0</source>
        <translation>Vexaplan Version 2.0</translation>
    </message>
    <message>
        <source>PAR-index analysis</source>
        <translation>PAR-Index-Analyse</translation>
    </message>
    <message>
        <source>3D occlusion</source>
        <translation>3D-Okklusion</translation>
    </message>
    <message>
        <source>&apos;Shadow tooth&apos; with initial position for setup tooth movement</source>
        <translation>&apos;Schattenzahn&apos; mit Ausgangsposition für die Zahnbewegung im Setup</translation>
    </message>
    <message>
        <source>Lock arch position possibility</source>
        <translation>Möglichkeit, die Bogenposition zu sperren</translation>
    </message>
    <message>
        <source>Vexaplan version 1.6</source>
        <translation>Vexaplan Version 1.6</translation>
    </message>
    <message>
        <source>Guides tool</source>
        <translation>Werkzeug für Hilfslinien</translation>
    </message>
    <message>
        <source>New language versions and automatical handling of them</source>
        <translation>Neue Sprachversionen und ihre automatische Verwaltung</translation>
    </message>
    <message>
        <source>Showing and handling 3D arch</source>
        <translation>Anzeigen und Bearbeiten des 3D-Bogens</translation>
    </message>
    <message>
        <source>Vexaplan version 1.4</source>
        <translation>Vexaplan Version 1.4</translation>
    </message>
    <message>
        <source>Arch length measurements</source>
        <translation>Messung der Bogenlänge</translation>
    </message>
    <message>
        <source>Ruler (visibility is configurable)</source>
        <translation>Lineal (Sichtbarkeit einstellbar)</translation>
    </message>
    <message>
        <source>Configuration of decimal separator</source>
        <translation>Einstellung des Dezimaltrennzeichens</translation>
    </message>
    <message>
        <source>Vexaplan version 1.2</source>
        <translation>Vexaplan Version 1.2</translation>
    </message>
    <message>
        <source>Improved teeth transparency</source>
        <translation>Verbesserte Transparenz der Zähne</translation>
    </message>
    <message>
        <source>Right panel possible to hide</source>
        <translation>Rechte Leiste ausblendbar</translation>
    </message>
    <message>
        <source>Memory of last read model path</source>
        <translation>Speichern des zuletzt gelesenen Modellpfads</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version history</source>
        <translation>Versionsverlauf</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ViewPictureWidget</name>
    <message>
        <source>View picture</source>
        <translation>Bild ansehen</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibrieren</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Anpassungen</translation>
    </message>
    <message>
        <source>Length [mm]</source>
        <translation>Länge [mm]</translation>
    </message>
    <message>
        <source>Set picture as cephalometry</source>
        <translation>Bild als Kephalometrie festlegen</translation>
    </message>
    <message>
        <source>Nose direction</source>
        <translation>Richtung der Nase</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Mirror vertically</source>
        <translation>Vertikal spiegeln</translation>
    </message>
    <message>
        <source>Mirror horizontally</source>
        <translation>Horizontal spiegeln</translation>
    </message>
    <message>
        <source>Right mouse click to pick first calibration point</source>
        <translation>Rechtsklick, um den ersten Kalibrierpunkt zu wählen</translation>
    </message>
    <message>
        <source>Right mouse click to pick second calibration point</source>
        <translation>Rechtsklick, um den zweiten Kalibrierpunkt zu wählen</translation>
    </message>
    <message>
        <source>Set the distance of the points in Length [mm] and press Calibrate</source>
        <translation>Geben Sie den Abstand der Punkte in Länge [mm] ein und drücken Sie Kalibrieren</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>The calibrated picture would be larger than a picture may be stored. Pick two points further apart or give a shorter length.</source>
        <translation>Das kalibrierte Bild wäre größer, als ein Bild gespeichert werden kann. Wählen Sie zwei weiter entfernte Punkte oder geben Sie eine kürzere Länge an.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::VirtualArticulatorTabWidget</name>
    <message>
        <source>Pick condyle points</source>
        <translation>Kondylenpunkte wählen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Rotation around condyles</source>
        <translation>Rotation um die Kondylen</translation>
    </message>
    <message>
        <source>Rotation around right condyle</source>
        <translation>Rotation um den rechten Kondylus</translation>
    </message>
    <message>
        <source>Rotation around left condyle</source>
        <translation>Rotation um den linken Kondylus</translation>
    </message>
    <message>
        <source>Protrusion</source>
        <translation>Protrusion</translation>
    </message>
    <message>
        <source>Articulator examine</source>
        <translation>Artikulatorprüfung</translation>
    </message>
    <message>
        <source>Right condyle eminence angle</source>
        <translation>Eminenzwinkel des rechten Kondylus</translation>
    </message>
    <message>
        <source>Left condyle eminence angle</source>
        <translation>Eminenzwinkel des linken Kondylus</translation>
    </message>
    <message>
        <source>XRay picture</source>
        <translation>Röntgenbild</translation>
    </message>
    <message>
        <source>Front XRay picture</source>
        <translation>Frontales Röntgenbild</translation>
    </message>
    <message>
        <source>Show animation</source>
        <translation>Animation anzeigen</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>Grad</translation>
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
        <translation>Rotation</translation>
    </message>
    <message>
        <source>y</source>
        <translation>y</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Duzirurud</source>
        <translation>Duzirurud</translation>
    </message>
    <message>
        <source>Opening</source>
        <translation>Öffnung</translation>
    </message>
    <message>
        <source>Laterotrusion</source>
        <translation>Laterotrusion</translation>
    </message>
    <message>
        <source>Posselt Front</source>
        <translation>Posselt frontal</translation>
    </message>
    <message>
        <source>MVC</source>
        <translation>MVC</translation>
    </message>
    <message>
        <source>Chewing Right</source>
        <translation>Kauen rechts</translation>
    </message>
    <message>
        <source>Chewing Left</source>
        <translation>Kauen links</translation>
    </message>
    <message>
        <source>Chewing</source>
        <translation>Kauen</translation>
    </message>
    <message>
        <source>Unknown examine</source>
        <translation>Unbekannte Untersuchung</translation>
    </message>
    <message>
        <source>The device has no vertex left of the middle: the left condyle point is put at the middle.</source>
        <translation>Das Gerät hat keinen Eckpunkt links der Mitte: der linke Kondylenpunkt wird in die Mitte gesetzt.</translation>
    </message>
    <message>
        <source>The device has no vertex right of the middle: the right condyle point is put at the middle.</source>
        <translation>Das Gerät hat keinen Eckpunkt rechts der Mitte: der rechte Kondylenpunkt wird in die Mitte gesetzt.</translation>
    </message>
    <message>
        <source>The device has no vertex off the middle: both condyle points are put at the middle.</source>
        <translation>Das Gerät hat keinen Eckpunkt außerhalb der Mitte: beide Kondylenpunkte werden in die Mitte gesetzt.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::WaferTabWidget</name>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Oberkiefer</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Unterkiefer</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Creating wafer...</source>
        <translation>Splint wird erstellt...</translation>
    </message>
    <message>
        <source>Wafer</source>
        <translation>Splint</translation>
    </message>
    <message>
        <source>Show the wafer first.</source>
        <translation>Zeigen Sie zuerst den Splint an.</translation>
    </message>
    <message>
        <source>No tooth but the third molars carries a placed and accepted bracket.</source>
        <translation>Kein Zahn außer den dritten Molaren trägt ein platziertes und akzeptiertes Bracket.</translation>
    </message>
    <message>
        <source>Creating wafer error</source>
        <translation>Fehler beim Erstellen des Splints</translation>
    </message>
    <message>
        <source>Error during wafer creation</source>
        <translation>Fehler bei der Erstellung des Splints</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::WhereAddResources</name>
    <message>
        <source>Where to add?</source>
        <translation>Wo hinzufügen?</translation>
    </message>
    <message>
        <source>Main model</source>
        <translation>Hauptmodell</translation>
    </message>
    <message>
        <source>Active model</source>
        <translation>Aktives Modell</translation>
    </message>
    <message>
        <source>Where do you want to add resources?</source>
        <translation>Wo möchten Sie die Ressourcen hinzufügen?</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::WizardFrame</name>
    <message>
        <source>Accept</source>
        <translation>Annehmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::YesNoDialog</name>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>Zelk::FTP::Downloader</name>
    <message>
        <source>Change dir error</source>
        <translation>Fehler beim Wechseln des Ordners</translation>
    </message>
    <message>
        <source>Change dir error (timeout)</source>
        <translation>Fehler beim Wechseln des Ordners (Zeitüberschreitung)</translation>
    </message>
    <message>
        <source>Can not open file for writing</source>
        <translation>Die Datei kann nicht zum Schreiben geöffnet werden</translation>
    </message>
    <message>
        <source>Get file error</source>
        <translation>Fehler beim Abrufen der Datei</translation>
    </message>
    <message>
        <source>Get file error (timeout)</source>
        <translation>Fehler beim Abrufen der Datei (Zeitüberschreitung)</translation>
    </message>
    <message>
        <source>Delete file error</source>
        <translation>Fehler beim Löschen der Datei</translation>
    </message>
    <message>
        <source>File delete error (timeout)</source>
        <translation>Fehler beim Löschen der Datei (Zeitüberschreitung)</translation>
    </message>
    <message>
        <source>Rename file error</source>
        <translation>Fehler beim Umbenennen der Datei</translation>
    </message>
</context>
<context>
    <name>Zelk::FTP::FtpClient</name>
    <message>
        <source>Operation aborted</source>
        <translation>Vorgang abgebrochen</translation>
    </message>
    <message>
        <source>No server host given</source>
        <translation>Kein Serverhost angegeben</translation>
    </message>
    <message>
        <source>The server sent no greeting</source>
        <translation>Der Server hat keine Begrüßung gesendet</translation>
    </message>
    <message>
        <source>Unexpected server greeting: %1</source>
        <translation>Unerwartete Begrüßung des Servers: %1</translation>
    </message>
    <message>
        <source>Invalid directory name</source>
        <translation>Ungültiger Ordnername</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>Ungültiger Dateiname</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Nicht genügend Arbeitsspeicher</translation>
    </message>
    <message>
        <source>The target of the download is not open for writing</source>
        <translation>Das Ziel des Downloads ist nicht zum Schreiben geöffnet</translation>
    </message>
    <message>
        <source>No source for the upload</source>
        <translation>Keine Quelle für den Upload</translation>
    </message>
    <message>
        <source>The source of the upload is not readable</source>
        <translation>Die Quelle des Uploads ist nicht lesbar</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>Could not start the FTP session</source>
        <translation>Die FTP-Sitzung konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>Could not write the downloaded data: %1</source>
        <translation>Die heruntergeladenen Daten konnten nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>The certificate of the server %1 is not trusted by this system (%2)</source>
        <translation>Das Zertifikat des Servers %1 wird von diesem System nicht als vertrauenswürdig eingestuft (%2)</translation>
    </message>
    <message>
        <source>The server did not take the whole upload</source>
        <translation>Der Server hat den Upload nicht vollständig angenommen</translation>
    </message>
</context>
<context>
    <name>Zelk::FTP::FtpHandler</name>
    <message>
        <source>connecting to the order server</source>
        <translation>Verbindung zum Bestellserver</translation>
    </message>
    <message>
        <source>logging in to the order server</source>
        <translation>Anmeldung am Bestellserver</translation>
    </message>
    <message>
        <source>closing the connection</source>
        <translation>Schließen der Verbindung</translation>
    </message>
    <message>
        <source>The order server did not complete the request (%1).</source>
        <translation>Der Bestellserver hat die Anfrage nicht abgeschlossen (%1).</translation>
    </message>
    <message>
        <source>The order server did not complete the request (%1): %2</source>
        <translation>Der Bestellserver hat die Anfrage nicht abgeschlossen (%1): %2</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Could not read the file to upload: %1</source>
        <translation>Die hochzuladende Datei konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>The client id and the bar code must be numbers.</source>
        <translation>Die Kunden-ID und der Barcode müssen Zahlen sein.</translation>
    </message>
    <message>
        <source>entering %1</source>
        <translation>Wechsel nach %1</translation>
    </message>
    <message>
        <source>listing %1</source>
        <translation>Auflisten von %1</translation>
    </message>
    <message>
        <source>creating %1</source>
        <translation>Erstellen von %1</translation>
    </message>
    <message>
        <source>downloading %1</source>
        <translation>Herunterladen von %1</translation>
    </message>
    <message>
        <source>deleting %1</source>
        <translation>Löschen von %1</translation>
    </message>
    <message>
        <source>entering the client directory</source>
        <translation>Wechsel in den Kundenordner</translation>
    </message>
    <message>
        <source>listing the client directory</source>
        <translation>Auflisten des Kundenordners</translation>
    </message>
    <message>
        <source>reading order %1</source>
        <translation>Lesen der Bestellung %1</translation>
    </message>
    <message>
        <source>reading the record of order %1</source>
        <translation>Lesen des Datensatzes der Bestellung %1</translation>
    </message>
    <message>
        <source>returning to the client directory</source>
        <translation>Rückkehr in den Kundenordner</translation>
    </message>
    <message>
        <source>entering the order directory</source>
        <translation>Wechsel in den Bestellordner</translation>
    </message>
    <message>
        <source>listing the order directory</source>
        <translation>Auflisten des Bestellordners</translation>
    </message>
    <message>
        <source>renaming %1</source>
        <translation>Umbenennen von %1</translation>
    </message>
    <message>
        <source>Local or remote file path are empty.</source>
        <translation>Lokaler oder entfernter Dateipfad ist leer.</translation>
    </message>
    <message>
        <source>Local file do not exists.</source>
        <translation>Die lokale Datei existiert nicht.</translation>
    </message>
    <message>
        <source>Could not remove existing file in temporary directory.</source>
        <translation>Die vorhandene Datei im temporären Ordner konnte nicht entfernt werden.</translation>
    </message>
    <message>
        <source>Could not copy file to temporary directory.</source>
        <translation>Die Datei konnte nicht in den temporären Ordner kopiert werden.</translation>
    </message>
    <message>
        <source>uploading %1</source>
        <translation>Hochladen von %1</translation>
    </message>
    <message>
        <source>Could not remove file in temporary directory.</source>
        <translation>Die Datei im temporären Ordner konnte nicht entfernt werden.</translation>
    </message>
    <message>
        <source>Model is being examined. Contact Halvec&apos;s office for more information.</source>
        <translation>Das Modell wird geprüft. Weitere Informationen erhalten Sie bei Halvec.</translation>
    </message>
    <message>
        <source>Order for alingers is pending. Contact Halvec&apos;s office for more information.</source>
        <translation>Die Bestellung von Alignern ist in Bearbeitung. Weitere Informationen erhalten Sie bei Halvec.</translation>
    </message>
    <message>
        <source>Unrecognized error. Please contact Halvec&apos;s office for more information.</source>
        <translation>Unbekannter Fehler. Bitte wenden Sie sich für weitere Informationen an Halvec.</translation>
    </message>
    <message>
        <source>reading the order record</source>
        <translation>Lesen des Bestelldatensatzes</translation>
    </message>
    <message>
        <source>Please enter patient&apos;s full name</source>
        <translation>Bitte geben Sie den vollständigen Namen des Patienten ein</translation>
    </message>
    <message>
        <source>The patient&apos;s full name is required.</source>
        <translation>Der vollständige Name des Patienten ist erforderlich.</translation>
    </message>
    <message>
        <source>uploading the order record</source>
        <translation>Hochladen des Bestelldatensatzes</translation>
    </message>
    <message>
        <source>There is a order pending. Do you want to start new process for this model?</source>
        <translation>Es gibt eine offene Bestellung. Möchten Sie für dieses Modell einen neuen Vorgang beginnen?</translation>
    </message>
    <message>
        <source>Order already placed. Contact Halvec&apos;s office for more information</source>
        <translation>Die Bestellung wurde bereits aufgegeben. Weitere Informationen erhalten Sie bei Halvec</translation>
    </message>
</context>
<context>
    <name>Zelk::FTP::TransferThread</name>
    <message>
        <source>Server connection error</source>
        <translation>Fehler bei der Serververbindung</translation>
    </message>
    <message>
        <source>Server connection error (timeout)</source>
        <translation>Fehler bei der Serververbindung (Zeitüberschreitung)</translation>
    </message>
    <message>
        <source>Server login error (wrong user or password)</source>
        <translation>Fehler bei der Anmeldung am Server (falscher Benutzer oder falsches Passwort)</translation>
    </message>
    <message>
        <source>Server login error: %1</source>
        <translation>Fehler bei der Anmeldung am Server: %1</translation>
    </message>
    <message>
        <source>Server login error (timeout)</source>
        <translation>Fehler bei der Anmeldung am Server (Zeitüberschreitung)</translation>
    </message>
</context>
<context>
    <name>Zelk::FTP::Uploader</name>
    <message>
        <source>Create dir error (timeout)</source>
        <translation>Fehler beim Erstellen des Ordners (Zeitüberschreitung)</translation>
    </message>
    <message>
        <source>Change dir error</source>
        <translation>Fehler beim Wechseln des Ordners</translation>
    </message>
    <message>
        <source>Change dir error (timeout)</source>
        <translation>Fehler beim Wechseln des Ordners (Zeitüberschreitung)</translation>
    </message>
    <message>
        <source>Put file error</source>
        <translation>Fehler beim Hochladen der Datei</translation>
    </message>
    <message>
        <source>Put file error (timeout)</source>
        <translation>Fehler beim Hochladen der Datei (Zeitüberschreitung)</translation>
    </message>
    <message>
        <source>File delete error (timeout)</source>
        <translation>Fehler beim Löschen der Datei (Zeitüberschreitung)</translation>
    </message>
    <message>
        <source>File rename error</source>
        <translation>Fehler beim Umbenennen der Datei</translation>
    </message>
    <message>
        <source>File rename error (timeout)</source>
        <translation>Fehler beim Umbenennen der Datei (Zeitüberschreitung)</translation>
    </message>
</context>
<context>
    <name>Zelk::Implants::ImplantInserter</name>
    <message>
        <source>Implant placing</source>
        <translation>Implantat wird platziert</translation>
    </message>
    <message>
        <source>You already have an implant on tooth %1. Are you sure you want to replace it?</source>
        <translation>Am Zahn %1 gibt es bereits ein Implantat. Möchten Sie es wirklich ersetzen?</translation>
    </message>
</context>
<context>
    <name>Zelk::Utils::APIUtils</name>
    <message>
        <source>Another model is being downloaded.</source>
        <translation>Ein anderes Modell wird gerade heruntergeladen.</translation>
    </message>
    <message>
        <source>The order service cannot be reached: %1</source>
        <translation>Der Bestelldienst ist nicht erreichbar: %1</translation>
    </message>
    <message>
        <source>The order service refused the log-in (HTTP %1).</source>
        <translation>Der Bestelldienst hat die Anmeldung abgelehnt (HTTP %1).</translation>
    </message>
    <message>
        <source>the answer is not a list</source>
        <translation>die Antwort ist keine Liste</translation>
    </message>
    <message>
        <source>HTTP %1</source>
        <translation>HTTP %1</translation>
    </message>
    <message>
        <source>The model could not be downloaded: %1</source>
        <translation>Das Modell konnte nicht heruntergeladen werden: %1</translation>
    </message>
</context>
<context>
    <name>Zelk::Utils::EmailIUtils</name>
    <message>
        <source>Couldn&apos;t open the file

</source>
        <translation>Die Datei konnte nicht geöffnet werden

</translation>
    </message>
    <message>
        <source>The server closed the connection</source>
        <translation>Der Server hat die Verbindung geschlossen</translation>
    </message>
    <message>
        <source>Unexpected reply from SMTP server:

</source>
        <translation>Unerwartete Antwort des SMTP-Servers:

</translation>
    </message>
    <message>
        <source>The connection to the mail server is not encrypted</source>
        <translation>Die Verbindung zum Mailserver ist nicht verschlüsselt</translation>
    </message>
    <message>
        <source>Failed to send message</source>
        <translation>Die Nachricht konnte nicht gesendet werden</translation>
    </message>
    <message>
        <source>The mail server did not answer in time</source>
        <translation>Der Mailserver hat nicht rechtzeitig geantwortet</translation>
    </message>
</context>
<context>
    <name>Zelk::Utils::HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Help - %1</source>
        <translation>Hilfe - %1</translation>
    </message>
</context>
</TS>
