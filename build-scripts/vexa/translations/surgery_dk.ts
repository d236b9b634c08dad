<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da_DK" sourcelanguage="en">
<context>
    <name>AlignersPdfGenerator</name>
    <message>
        <source>Aligners report</source>
        <translation>Alignerrapport</translation>
    </message>
</context>
<context>
    <name>ArchiveFile</name>
    <message>
        <source>the archive key is not valid</source>
        <translation>arkivnøglen er ugyldig</translation>
    </message>
    <message>
        <source>the file is too short to be an archive</source>
        <translation>filen er for kort til at være et arkiv</translation>
    </message>
    <message>
        <source>the file is not an archive of this program</source>
        <translation>filen er ikke et arkiv fra dette program</translation>
    </message>
    <message>
        <source>the archive is cut short</source>
        <translation>arkivet er afkortet</translation>
    </message>
    <message>
        <source>the archive is damaged</source>
        <translation>arkivet er beskadiget</translation>
    </message>
    <message>
        <source>the entry is too large</source>
        <translation>posten er for stor</translation>
    </message>
    <message>
        <source>an entry could not be copied</source>
        <translation>en post kunne ikke kopieres</translation>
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
        <translation>Intet attachment-bibliotek er indlæst.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advarsel</translation>
    </message>
    <message>
        <source>Modifying attachment may influence existing aligners treatment</source>
        <translation>Ændring af attachment kan påvirke den eksisterende alignerbehandling</translation>
    </message>
    <message>
        <source>Don&apos;t show this warning again</source>
        <translation>Vis ikke denne advarsel igen</translation>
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
        <translation>Aksial</translation>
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
        <translation>Midten af sella turcica, hypofysegruben i kilebenet</translation>
    </message>
    <message>
        <source>Nasion</source>
        <translation>Nasion</translation>
    </message>
    <message>
        <source>Most anterior point of the frontonasal suture</source>
        <translation>Forreste punkt på sutura frontonasalis</translation>
    </message>
    <message>
        <source>Subspinale</source>
        <translation>Subspinale</translation>
    </message>
    <message>
        <source>Deepest point of the anterior contour of the maxilla, between the anterior nasal spine and the alveolar crest</source>
        <translation>Dybeste punkt på overkæbens forreste kontur, mellem spina nasalis anterior og alveolekammen</translation>
    </message>
    <message>
        <source>Supramentale</source>
        <translation>Supramentale</translation>
    </message>
    <message>
        <source>Deepest point of the anterior contour of the mandibular symphysis, between the alveolar crest and pogonion</source>
        <translation>Dybeste punkt på underkæbesymfysens forreste kontur, mellem alveolekammen og pogonion</translation>
    </message>
    <message>
        <source>Pogonion</source>
        <translation>Pogonion</translation>
    </message>
    <message>
        <source>Most anterior point of the bony chin</source>
        <translation>Forreste punkt på den knoglede hage</translation>
    </message>
    <message>
        <source>Menton</source>
        <translation>Menton</translation>
    </message>
    <message>
        <source>Lowest point of the mandibular symphysis</source>
        <translation>Laveste punkt på underkæbesymfysen</translation>
    </message>
    <message>
        <source>Gonion</source>
        <translation>Gonion</translation>
    </message>
    <message>
        <source>Most posterior and inferior point on the angle of the mandible, where the ramus and the lower border meet</source>
        <translation>Bagerste og nederste punkt på kæbevinklen, hvor ramus og den nedre rand mødes</translation>
    </message>
    <message>
        <source>Gnathion</source>
        <translation>Gnathion</translation>
    </message>
    <message>
        <source>Midway between pogonion and menton on the contour of the chin</source>
        <translation>Midt mellem pogonion og menton på hagens kontur</translation>
    </message>
    <message>
        <source>Upper incisor tip</source>
        <translation>Spids af øvre incisiv</translation>
    </message>
    <message>
        <source>Incisal edge of the most prominent upper central incisor</source>
        <translation>Incisalkant af den mest fremtrædende øvre centrale incisiv</translation>
    </message>
    <message>
        <source>Upper incisor apex</source>
        <translation>Apex af øvre incisiv</translation>
    </message>
    <message>
        <source>Root apex of the same upper central incisor</source>
        <translation>Rodspids af samme øvre centrale incisiv</translation>
    </message>
    <message>
        <source>Lower incisor tip</source>
        <translation>Spids af nedre incisiv</translation>
    </message>
    <message>
        <source>Incisal edge of the most prominent lower central incisor</source>
        <translation>Incisalkant af den mest fremtrædende nedre centrale incisiv</translation>
    </message>
    <message>
        <source>Lower incisor apex</source>
        <translation>Apex af nedre incisiv</translation>
    </message>
    <message>
        <source>Root apex of the same lower central incisor</source>
        <translation>Rodspids af samme nedre centrale incisiv</translation>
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
        <translation>Mandibularplan</translation>
    </message>
    <message>
        <source>Upper incisor axis</source>
        <translation>Akse for øvre incisiv</translation>
    </message>
    <message>
        <source>Lower incisor axis</source>
        <translation>Akse for nedre incisiv</translation>
    </message>
    <message>
        <source>Skeletal</source>
        <translation>Skeletale</translation>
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
        <translation>SN til mandibularplanet</translation>
    </message>
    <message>
        <source>Dental</source>
        <translation>Dentale</translation>
    </message>
    <message>
        <source>Upper incisor to NA (angle)</source>
        <translation>Øvre incisiv til NA (vinkel)</translation>
    </message>
    <message>
        <source>Upper incisor to NA (distance)</source>
        <translation>Øvre incisiv til NA (afstand)</translation>
    </message>
    <message>
        <source>Lower incisor to NB (angle)</source>
        <translation>Nedre incisiv til NB (vinkel)</translation>
    </message>
    <message>
        <source>Lower incisor to NB (distance)</source>
        <translation>Nedre incisiv til NB (afstand)</translation>
    </message>
    <message>
        <source>Interincisal angle</source>
        <translation>Interincisalvinkel</translation>
    </message>
    <message>
        <source>deg</source>
        <translation>grader</translation>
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
        <translation>Navn</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Tegn</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Enhed</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Værdi</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Standart deviation</source>
        <translation>Standardafvigelse</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Forskel</translation>
    </message>
</context>
<context>
    <name>ContourTabWidget</name>
    <message>
        <source>Teeth segmentation failed!</source>
        <translation>Tandsegmenteringen mislykkedes!</translation>
    </message>
    <message>
        <source>Please check contours on: </source>
        <translation>Kontrollér konturerne på: </translation>
    </message>
    <message>
        <source>The segmentation found no tooth.</source>
        <translation>Segmenteringen fandt ingen tand.</translation>
    </message>
    <message>
        <source>the contour crosses itself near the mesial side</source>
        <translation>konturen krydser sig selv nær den mesiale side</translation>
    </message>
    <message>
        <source>the contour crosses itself near the distal side</source>
        <translation>konturen krydser sig selv nær den distale side</translation>
    </message>
    <message>
        <source>the contour crosses itself near the buccal side</source>
        <translation>konturen krydser sig selv nær den bukkale side</translation>
    </message>
    <message>
        <source>the contour crosses itself near the lingual side</source>
        <translation>konturen krydser sig selv nær den linguale side</translation>
    </message>
    <message>
        <source>the contour cannot be cut into the surface near the mesial side</source>
        <translation>konturen kan ikke skæres ind i overfladen nær den mesiale side</translation>
    </message>
    <message>
        <source>the contour cannot be cut into the surface near the distal side</source>
        <translation>konturen kan ikke skæres ind i overfladen nær den distale side</translation>
    </message>
    <message>
        <source>the contour cannot be cut into the surface near the buccal side</source>
        <translation>konturen kan ikke skæres ind i overfladen nær den bukkale side</translation>
    </message>
    <message>
        <source>the contour cannot be cut into the surface near the lingual side</source>
        <translation>konturen kan ikke skæres ind i overfladen nær den linguale side</translation>
    </message>
    <message>
        <source>the contour runs onto tooth %1</source>
        <translation>konturen løber ind på tand %1</translation>
    </message>
    <message>
        <source>the contour does not part a crown from the jaw</source>
        <translation>konturen adskiller ikke en krone fra kæben</translation>
    </message>
    <message>
        <source>Teeth segmentation</source>
        <translation>Tandsegmentering</translation>
    </message>
    <message>
        <source>Every tooth is cut out, but the sides of these teeth toward their neighbours could not be rebuilt: %1. Look at them in the views before the set-up.</source>
        <translation>Alle tænder er skåret ud, men disse tænders sider mod nabotænderne kunne ikke genopbygges: %1. Se på dem i visningerne før opstillingen.</translation>
    </message>
    <message>
        <source>the crown as cut falls into pieces</source>
        <translation>den skårne krone falder i stykker</translation>
    </message>
    <message>
        <source>the crown as cut has a hole in it</source>
        <translation>den skårne krone har et hul</translation>
    </message>
    <message>
        <source>the crown as cut strays from the points clicked round it</source>
        <translation>den skårne krone afviger fra de punkter, der er klikket rundt om den</translation>
    </message>
    <message>
        <source>These crowns are cut out, but not whole; look at them in the views before the set-up:</source>
        <translation>Disse kroner er skåret ud, men ikke hele; se på dem i visningerne før opsætningen:</translation>
    </message>
    <message>
        <source>the contour crosses itself</source>
        <translation>konturen krydser sig selv</translation>
    </message>
    <message>
        <source>the contour cannot be cut into the surface</source>
        <translation>konturen kan ikke skæres ind i overfladen</translation>
    </message>
    <message>
        <source>the crown as cut leaves %1% of the surface inside the points clicked round it on the jaw</source>
        <translation>den skårne krone efterlader %1 % af overfladen inden for de punkter, der er klikket rundt om den, på kæben</translation>
    </message>
    <message>
        <source>a hole in the scan %1 mm across beside the contour stops the cut</source>
        <translation>et hul i scanningen på %1 mm ved siden af konturen standser snittet</translation>
    </message>
    <message>
        <source>no contour was made from the points picked round it: %1</source>
        <translation>der blev ikke lavet nogen kontur af punkterne valgt omkring den: %1</translation>
    </message>
    <message>
        <source>a hole in the scan %1 mm across by the points picked stops the line; pick the points round the hole</source>
        <translation>et hul i scanningen på %1 mm ved de valgte punkter afbryder linjen; vælg punkterne omkring hullet</translation>
    </message>
    <message>
        <source>no way along the jaw from point %1 to point %2; pick a point between them</source>
        <translation>ingen vej langs kæben fra punkt %1 til punkt %2; vælg et punkt imellem dem</translation>
    </message>
    <message>
        <source>the points picked do not lie round the tooth on the jaw; pick at least 4 points round its foot</source>
        <translation>de valgte punkter ligger ikke på kæben omkring tanden; vælg mindst 4 punkter omkring dens fod</translation>
    </message>
    <message>
        <source>the contour was not created from them</source>
        <translation>konturen blev ikke oprettet ud fra dem</translation>
    </message>
    <message>
        <source>the line found was lost smoothing it; pick more points</source>
        <translation>den fundne linje gik tabt under udglatningen; vælg flere punkter</translation>
    </message>
    <message>
        <source>The contour of tooth %1 could not be made: %2.</source>
        <translation>Konturen af tand %1 kunne ikke laves: %2.</translation>
    </message>
    <message>
        <source>Crowns clicked: %1, crowns cut: %2.</source>
        <translation>Kroner valgt: %1, kroner skåret: %2.</translation>
    </message>
</context>
<context>
    <name>CustomPictureWidget</name>
    <message>
        <source>Apply</source>
        <translation>Anvend</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annullér</translation>
    </message>
</context>
<context>
    <name>DesktopProgram</name>
    <message>
        <source>Usage: %1 %2</source>
        <translation>Brug: %1 %2</translation>
    </message>
    <message>
        <source>show this text and end</source>
        <translation>vis denne tekst og afslut</translation>
    </message>
    <message>
        <source>show the version and end</source>
        <translation>vis versionen og afslut</translation>
    </message>
    <message>
        <source>The orthodontic planning program.</source>
        <translation>Det ortodontiske planlægningsprogram.</translation>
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
        <translation>MIDLERTIDIGT NEGATIV</translation>
    </message>
    <message>
        <source>NEGATIVE BY DEVICE</source>
        <translation>NEGATIV PGA. APPARAT</translation>
    </message>
</context>
<context>
    <name>DicomLoader</name>
    <message>
        <source>it could not be opened</source>
        <translation>den kunne ikke åbnes</translation>
    </message>
    <message>
        <source>it holds no pixel data</source>
        <translation>den indeholder ingen pixeldata</translation>
    </message>
    <message>
        <source>it is damaged at byte %1, in or after element %2</source>
        <translation>den er beskadiget ved byte %1, i eller efter elementet %2</translation>
    </message>
    <message>
        <source>its element %1 has the unknown value representation &quot;%2&quot;</source>
        <translation>dens element %1 har den ukendte værdirepræsentation &quot;%2&quot;</translation>
    </message>
    <message>
        <source>its UID element %1 has an odd length (%2 bytes) and no pad byte after it</source>
        <translation>dens UID-element %1 har en ulige længde (%2 bytes) og ingen fyldbyte efter sig</translation>
    </message>
    <message>
        <source>its sequences are nested more than %1 deep</source>
        <translation>dens sekvenser er indlejret mere end %1 niveauer dybt</translation>
    </message>
    <message>
        <source>a sequence of defined length ends with a delimiter</source>
        <translation>en sekvens med defineret længde slutter med en afgrænser</translation>
    </message>
    <message>
        <source>an item runs past the end of its sequence</source>
        <translation>et element går ud over slutningen af sin sekvens</translation>
    </message>
    <message>
        <source>big endian data (transfer syntax %1) is not read</source>
        <translation>big endian-data (overførselssyntaks %1) læses ikke</translation>
    </message>
    <message>
        <source>deflated data (transfer syntax %1) is not read</source>
        <translation>deflate-komprimerede data (overførselssyntaks %1) læses ikke</translation>
    </message>
    <message>
        <source>pixel data</source>
        <translation>pixeldataene</translation>
    </message>
    <message>
        <source>element %1</source>
        <translation>elementet %1</translation>
    </message>
    <message>
        <source>it ends early: its %1 gives %2 bytes, the file holds %3 more</source>
        <translation>den slutter for tidligt: for %1 er der angivet %2 bytes, filen indeholder kun %3 mere</translation>
    </message>
    <message>
        <source>the pixel data&apos;s compression (transfer syntax %1, %2) is not read</source>
        <translation>pixeldataenes komprimering (overførselssyntaks %1, %2) læses ikke</translation>
    </message>
    <message>
        <source>compressed colour pixels (%1 samples per pixel) are not read</source>
        <translation>komprimerede farvepixels (%1 samples pr. pixel) læses ikke</translation>
    </message>
    <message>
        <source>the photometric interpretation %1 is not read</source>
        <translation>den fotometriske fortolkning %1 læses ikke</translation>
    </message>
    <message>
        <source>the planar configuration %1 is not read</source>
        <translation>den planare konfiguration %1 læses ikke</translation>
    </message>
    <message>
        <source>lossless JPEG pixel data that is not encapsulated is not read</source>
        <translation>tabsfri JPEG-pixeldata, der ikke er indkapslet, læses ikke</translation>
    </message>
    <message>
        <source>lossless JPEG pixels of %1 bits are not read</source>
        <translation>tabsfri JPEG-pixels på %1 bit læses ikke</translation>
    </message>
    <message>
        <source>%1 samples per pixel are not read</source>
        <translation>%1 samples pr. pixel læses ikke</translation>
    </message>
    <message>
        <source>%1 bits stored in %2 with %3 samples per pixel are not read</source>
        <translation>%1 lagrede bit i %2 med %3 samples pr. pixel læses ikke</translation>
    </message>
    <message>
        <source>native pixel data of undefined length is not read</source>
        <translation>native pixeldata af udefineret længde læses ikke</translation>
    </message>
    <message>
        <source>the pixel data holds %1 bytes, %2 are needed for %3 frame(s) of %4 x %5</source>
        <translation>pixeldataene indeholder %1 bytes, der kræves %2 til %3 billede(r) på %4 x %5</translation>
    </message>
    <message>
        <source>the compressed pixel data holds no image</source>
        <translation>de komprimerede pixeldata indeholder intet billede</translation>
    </message>
    <message>
        <source>the header gives %1 frame(s), the compressed pixel data holds %2</source>
        <translation>headeren angiver %1 billede(r), de komprimerede pixeldata indeholder %2</translation>
    </message>
    <message>
        <source>frame %1 of %2 is no lossless JPEG image of %3 x %4</source>
        <translation>billede %1 af %2 er ikke et tabsfrit JPEG-billede på %3 x %4</translation>
    </message>
    <message>
        <source>it gives no pixel spacing or no image orientation</source>
        <translation>den angiver ingen pixelafstand eller ingen billedorientering</translation>
    </message>
    <message>
        <source>no DICOM image that can be read</source>
        <translation>intet DICOM-billede, der kan læses</translation>
    </message>
    <message>
        <source>no file of its series could be read</source>
        <translation>ingen fil i dens serie kunne læses</translation>
    </message>
    <message>
        <source>its pixels could not be read</source>
        <translation>dens pixels kunne ikke læses</translation>
    </message>
    <message>
        <source>no slice of its series lies in one stack</source>
        <translation>intet snit i dens serie ligger i én stak</translation>
    </message>
    <message>
        <source>its position lies more than %1 mm from the origin of the patient&apos;s coordinates</source>
        <translation>dens position ligger mere end %1 mm fra origo i patientens koordinater</translation>
    </message>
    <message>
        <source>its image size of %1 x %2 is that of no other slice of its series (%3)</source>
        <translation>dens billedstørrelse på %1 x %2 er ikke noget andet snits i dens serie (%3)</translation>
    </message>
    <message>
        <source>there is not enough memory for the %1 MB its pixels need</source>
        <translation>der er ikke hukommelse nok til de %1 MB, som dens pixels kræver</translation>
    </message>
    <message>
        <source>it is a DICOMDIR, a directory of other files: choose one of the images it lists</source>
        <translation>det er en DICOMDIR, en fortegnelse over andre filer: vælg et af de billeder, den nævner</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>det er ikke en fil</translation>
    </message>
    <message>
        <source>its row and column directions are not at right angles</source>
        <translation>dens række- og kolonneretninger står ikke vinkelret på hinanden</translation>
    </message>
    <message>
        <source>its image orientation is not two directions of unit length</source>
        <translation>dens billedorientering er ikke to retninger med længden 1</translation>
    </message>
    <message>
        <source>its slice thickness of %1 mm is more than the %2 mm of any scanner</source>
        <translation>dens snittykkelse på %1 mm er mere end de %2 mm for enhver scanner</translation>
    </message>
    <message>
        <source>its pixel spacing of %1 mm is more than the %2 mm of any scanner</source>
        <translation>dens pixelafstand på %1 mm er mere end de %2 mm for enhver scanner</translation>
    </message>
</context>
<context>
    <name>DoctorInterviewData</name>
    <message>
        <source>Doctor interview</source>
        <translation>Lægesamtale</translation>
    </message>
</context>
<context>
    <name>GLWidget</name>
    <message>
        <source>Errir</source>
        <translation>Fejl</translation>
    </message>
    <message>
        <source>Cant add more vectors or points to this calculation</source>
        <translation>Der kan ikke tilføjes flere vektorer eller punkter til denne beregning</translation>
    </message>
</context>
<context>
    <name>GavartVectors</name>
    <message>
        <source>[Sum]</source>
        <translation>[Sum]</translation>
    </message>
    <message>
        <source>[Substraction]</source>
        <translation>[Differens]</translation>
    </message>
    <message>
        <source>[Couple replacement]</source>
        <translation>[Erstatning med kraftpar]</translation>
    </message>
    <message>
        <source>[Unknown]</source>
        <translation>[Ukendt]</translation>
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
        <translation>Modstandscentrum</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Forskel</translation>
    </message>
    <message>
        <source>First point</source>
        <translation>Første punkt</translation>
    </message>
    <message>
        <source>Minuend</source>
        <translation>Minuend</translation>
    </message>
    <message>
        <source>Resultant</source>
        <translation>Resultant</translation>
    </message>
    <message>
        <source>Resultant force</source>
        <translation>Resulterende kraft</translation>
    </message>
    <message>
        <source>Second point</source>
        <translation>Andet punkt</translation>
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
        <translation>Beregner setup-afstande</translation>
    </message>
    <message>
        <source>Checking collisions between teeth</source>
        <translation>Kontrollerer kollisioner mellem tænder</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Attachment</translation>
    </message>
    <message>
        <source>filling holes...</source>
        <translation>udfylder huller...</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Guide</translation>
    </message>
    <message>
        <source>Tooth: </source>
        <translation>Tand: </translation>
    </message>
    <message>
        <source>(Phantom)</source>
        <translation>(Fantom)</translation>
    </message>
    <message>
        <source>Point to point</source>
        <translation>Punkt til punkt</translation>
    </message>
    <message>
        <source>offset</source>
        <translation>forskydning</translation>
    </message>
    <message>
        <source>Do you really want remove </source>
        <translation>Vil du virkelig fjerne </translation>
    </message>
    <message>
        <source>Removing object</source>
        <translation>Fjerner objekt</translation>
    </message>
    <message>
        <source>implant</source>
        <translation>implantat</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Suspicious points</source>
        <translation>Mistænkelige punkter</translation>
    </message>
    <message>
        <source>Checking collisions
between teeth</source>
        <translation>Kontrollerer kollisioner
mellem tænder</translation>
    </message>
    <message>
        <source>Creating boolean object...</source>
        <translation>Opretter boolesk objekt...</translation>
    </message>
    <message>
        <source>Splitting object...</source>
        <translation>Opdeler objekt...</translation>
    </message>
    <message>
        <source>Setup from arch</source>
        <translation>Setup ud fra buen</translation>
    </message>
    <message>
        <source>Setup from brackets</source>
        <translation>Setup ud fra brackets</translation>
    </message>
    <message>
        <source>Upper cliped teeth</source>
        <translation>Klippede overtænder</translation>
    </message>
    <message>
        <source>Lower cliped teeth</source>
        <translation>Klippede undertænder</translation>
    </message>
    <message>
        <source>Segment Area</source>
        <translation>Segmentareal</translation>
    </message>
    <message>
        <source>Segment</source>
        <translation>Segment</translation>
    </message>
    <message>
        <source>AP Movement</source>
        <translation>AP-bevægelse</translation>
    </message>
    <message>
        <source>Extrusion</source>
        <translation>Ekstrusion</translation>
    </message>
    <message>
        <source>Intrusion</source>
        <translation>Intrusion</translation>
    </message>
    <message>
        <source>Root Movement</source>
        <translation>Rodbevægelse</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Overkæbe</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Underkæbe</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>Cutting objects...</source>
        <translation>Skærer objekter...</translation>
    </message>
    <message>
        <source>Distance between point %1 and %2 is
    %3 mm on first compared study
    %4 mm on second compared study

Please check if points are picked correctly</source>
        <translation>Afstanden mellem punkt %1 og %2 er
    %3 mm i den første sammenlignede undersøgelse
    %4 mm i den anden sammenlignede undersøgelse

Kontroller, at punkterne er valgt korrekt</translation>
    </message>
    <message>
        <source>Distance between point %1 and %2 is
    %3 mm on Zelk model
    %4 mm on volume data (DICOM files)

Please check if points are picked correctly</source>
        <translation>Afstanden mellem punkt %1 og %2 er
    %3 mm på Zelk-modellen
    %4 mm i volumendataene (DICOM-filer)

Kontroller, at punkterne er valgt korrekt</translation>
    </message>
    <message>
        <source>Aligner position - </source>
        <translation>Alignerposition - </translation>
    </message>
    <message>
        <source>Upper Aligner position - </source>
        <translation>Øvre alignerposition - </translation>
    </message>
    <message>
        <source>Lower Aligner position - </source>
        <translation>Nedre alignerposition - </translation>
    </message>
    <message>
        <source>Aligner final position</source>
        <translation>Alignerens slutposition</translation>
    </message>
    <message>
        <source>Upper Aligner final position</source>
        <translation>Øvre alignerens slutposition</translation>
    </message>
    <message>
        <source>Lower Aligner final position</source>
        <translation>Nedre alignerens slutposition</translation>
    </message>
    <message>
        <source>Adding cones...</source>
        <translation>Tilføjer kegler...</translation>
    </message>
    <message>
        <source>Conturing...</source>
        <translation>Opretter konturer...</translation>
    </message>
    <message>
        <source>Removing small objects...</source>
        <translation>Fjerner små objekter...</translation>
    </message>
    <message>
        <source>Teeth segmentation...</source>
        <translation>Tandsegmentering...</translation>
    </message>
    <message>
        <source>Creating tooth contour...</source>
        <translation>Opretter tandkontur...</translation>
    </message>
    <message>
        <source>Initial upper position</source>
        <translation>Startposition, overkæbe</translation>
    </message>
    <message>
        <source>Initial lower position</source>
        <translation>Startposition, underkæbe</translation>
    </message>
    <message>
        <source>not measured</source>
        <translation>ikke målt</translation>
    </message>
    <message>
        <source>The bracket of tooth %1 could not be seated on its crown. Take its points again on the crown, or choose another bracket.</source>
        <translation>Bracketten på tand %1 kunne ikke placeres på dens krone. Tag dens punkter igen på kronen, eller vælg en anden bracket.</translation>
    </message>
    <message>
        <source>The MotionBar of tooth %1 was not placed: the cut across its crown runs only %2 mm from the edge, short of the %3 mm asked. Take the tooth&apos;s points again on the crown&apos;s gingival edge, or lower its Distance to edge.</source>
        <translation>MotionBar på tand %1 blev ikke placeret: snittet gennem dens krone når kun %2 mm fra kanten, mindre end de ønskede %3 mm. Tag tandens punkter igen på kronens gingivale rand, eller sænk Afstand til kant.</translation>
    </message>
    <message>
        <source>The bracket of tooth %1 was not seated: the cut across its crown runs only %2 mm from the edge, short of the %3 mm its bracket asks. Turn the model to the crown&apos;s side (%4) and click its labial and lingual points on the crown&apos;s gingival edge, where it meets the gum, or lower its Distance to edge.</source>
        <translation>Bracketten på tand %1 blev ikke placeret: snittet gennem dens krone når kun %2 mm fra kanten, mindre end de %3 mm bracketten kræver. Drej modellen til kronens side (%4) og klik dens labiale og linguale punkter på kronens gingivale rand, hvor den møder tandkødet, eller sænk Afstand til kant.</translation>
    </message>
    <message>
        <source>from the biting side, %1</source>
        <translation>fra tyggefladen, %1</translation>
    </message>
    <message>
        <source>its first contact point with a neighbouring tooth</source>
        <translation>dens første kontaktpunkt med en nabotand</translation>
    </message>
    <message>
        <source>its second contact point with a neighbouring tooth</source>
        <translation>dens andet kontaktpunkt med en nabotand</translation>
    </message>
    <message>
        <source>from the crown&apos;s side, %1</source>
        <translation>fra kronens side, %1</translation>
    </message>
    <message>
        <source>its labial point on the crown&apos;s gingival edge</source>
        <translation>dens labiale punkt på kronens gingivale kant</translation>
    </message>
    <message>
        <source>the middle of its incisal edge</source>
        <translation>midten af dens incisalkant</translation>
    </message>
    <message>
        <source>its first cusp</source>
        <translation>dens første cusp</translation>
    </message>
    <message>
        <source>its second cusp</source>
        <translation>dens anden cusp</translation>
    </message>
    <message>
        <source>its lingual point on the crown&apos;s gingival edge</source>
        <translation>dens linguale punkt på kronens gingivale kant</translation>
    </message>
    <message>
        <source>The click of tooth %1 met no surface of the model, and nothing was taken. Take %2, on the crown of %1 itself.</source>
        <translation>Klikket for tand %1 ramte ingen overflade på modellen, og intet blev taget. Tag %2, på selve kronen af %1.</translation>
    </message>
    <message>
        <source>The click did not reach the crown of tooth %1, and nothing was taken. Take %2, on the crown of %1 itself.</source>
        <translation>Klikket nåede ikke kronen af tand %1, og intet blev taget. Tag %2, på selve kronen af %1.</translation>
    </message>
    <message>
        <source>The click did not reach the crown of tooth %1: it landed on a neighbour or the gum, and its width was not taken. Take %2, on the crown of %1 itself.</source>
        <translation>Klikket nåede ikke kronen af tand %1: det ramte en nabotand eller tandkødet, og dens bredde blev ikke taget. Tag %2, på selve kronen af %1.</translation>
    </message>
</context>
<context>
    <name>GeometryGroup</name>
    <message>
        <source>Duplicate</source>
        <translation>Kopi</translation>
    </message>
</context>
<context>
    <name>GeometryJobCheckImplantsSafetyZones</name>
    <message>
        <source>tooth: </source>
        <translation>tand: </translation>
    </message>
</context>
<context>
    <name>GeometryJobMerger</name>
    <message>
        <source>No geometry loaded</source>
        <translation>Ingen geometri indlæst</translation>
    </message>
    <message>
        <source>No named matrices</source>
        <translation>Ingen navngivne matricer</translation>
    </message>
    <message>
        <source>No teeth</source>
        <translation>Ingen tænder</translation>
    </message>
    <message>
        <source>Merging</source>
        <translation>Fletning</translation>
    </message>
    <message>
        <source>Merging failed: %1 could not be joined in %2</source>
        <translation>Fletning mislykkedes: %1 kunne ikke sammenføjes i %2</translation>
    </message>
    <message>
        <source> upper - merged</source>
        <translation> øvre - flettet</translation>
    </message>
    <message>
        <source> lower - merged DONE</source>
        <translation> nedre - flettet FÆRDIG</translation>
    </message>
</context>
<context>
    <name>GeometryObject</name>
    <message>
        <source>Duplicate</source>
        <translation>Kopi</translation>
    </message>
</context>
<context>
    <name>GeometryObjectImporter</name>
    <message>
        <source>the text STL file cannot be read (%1)</source>
        <translation>tekst-STL-filen kan ikke læses (%1)</translation>
    </message>
    <message>
        <source>not an STL file: no text STL (it does not start with &quot;solid&quot;) nor a binary one (%1)</source>
        <translation>ikke en STL-fil: hverken en tekst-STL (den begynder ikke med &quot;solid&quot;) eller en binær (%1)</translation>
    </message>
    <message>
        <source>the STL file holds no facet</source>
        <translation>STL-filen indeholder ingen facetter</translation>
    </message>
    <message>
        <source>no importer reads files of this suffix</source>
        <translation>ingen importør læser filer med denne endelse</translation>
    </message>
    <message>
        <source>the file could not be opened</source>
        <translation>filen kunne ikke åbnes</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>filen er tom</translation>
    </message>
    <message>
        <source>not a PLY file (it does not start with &quot;ply&quot;)</source>
        <translation>ikke en PLY-fil (den begynder ikke med &quot;ply&quot;)</translation>
    </message>
    <message>
        <source>not a VRML 2.0 file (it does not start with &quot;#VRML V2.0&quot;)</source>
        <translation>ikke en VRML 2.0-fil (den begynder ikke med &quot;#VRML V2.0&quot;)</translation>
    </message>
    <message>
        <source>not an OBJ file (it is not text)</source>
        <translation>ikke en OBJ-fil (den er ikke tekst)</translation>
    </message>
    <message>
        <source>not an STL file: no text STL (%1) nor a binary one (%2)</source>
        <translation>ikke en STL-fil: hverken en tekst-STL (%1) eller en binær (%2)</translation>
    </message>
</context>
<context>
    <name>ImageWidget</name>
    <message>
        <source>Off</source>
        <translation>Fra</translation>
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
        <translation>Angiv førende abutment</translation>
    </message>
    <message>
        <source>Align abutment</source>
        <translation>Justér abutment</translation>
    </message>
    <message>
        <source>Export guiding</source>
        <translation>Eksportér føring</translation>
    </message>
    <message>
        <source>Lock implant</source>
        <translation>Lås implantat</translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation>Fjern implantat</translation>
    </message>
</context>
<context>
    <name>ImplantPropertiesToolbar</name>
    <message>
        <source>Brand</source>
        <translation>Mærke</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Diameter</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Længde</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Vinkel</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Gingival length</source>
        <translation>Gingival længde</translation>
    </message>
    <message>
        <source>Crown length</source>
        <translation>Kronelængde</translation>
    </message>
    <message>
        <source>Guiding type</source>
        <translation>Føringstype</translation>
    </message>
    <message>
        <source>Guiding length</source>
        <translation>Føringslængde</translation>
    </message>
    <message>
        <source>Cylinder distance</source>
        <translation>Cylinderafstand</translation>
    </message>
    <message>
        <source>Inner diameter</source>
        <translation>Indvendig diameter</translation>
    </message>
    <message>
        <source>Height above implant</source>
        <translation>Højde over implantat</translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation>Fjern implantat</translation>
    </message>
    <message>
        <source>Are you sure you want to remove selected implant?</source>
        <translation>Er du sikker på, at du vil fjerne det valgte implantat?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advarsel</translation>
    </message>
    <message>
        <source>Can not align selected abutment: top segment angle would be too wide</source>
        <translation>Det valgte abutment kan ikke justeres: vinklen på det øverste segment ville blive for stor</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>Eksportfejl</translation>
    </message>
    <message>
        <source>Error during file export</source>
        <translation>Fejl under eksport af fil</translation>
    </message>
    <message>
        <source>Checking safety zones</source>
        <translation>Kontrollerer sikkerhedszoner</translation>
    </message>
    <message>
        <source>Please check distance between</source>
        <translation>Kontrollér afstanden mellem</translation>
    </message>
    <message>
        <source>and</source>
        <translation>og</translation>
    </message>
    <message>
        <source>File upload</source>
        <translation>Filupload</translation>
    </message>
    <message>
        <source>Nothing was exported: the scene has no model and no implant with a guiding sleeve.</source>
        <translation>Intet blev eksporteret: scenen har hverken model eller implantat med føringsbøsning.</translation>
    </message>
    <message>
        <source>Objects exported. Do not turn off computer before next message will appear.
Please check you mailbox in next 1 hour</source>
        <translation>Objekter eksporteret. Sluk ikke computeren, før den næste meddelelse vises.
Tjek din postkasse inden for den næste time</translation>
    </message>
</context>
<context>
    <name>ImplantsLibraryActionsGenerator</name>
    <message>
        <source>Create new implant</source>
        <translation>Opret nyt implantat</translation>
    </message>
    <message>
        <source>Edit implant</source>
        <translation>Redigér implantat</translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation>Fjern implantat</translation>
    </message>
    <message>
        <source>Import library</source>
        <translation>Importér bibliotek</translation>
    </message>
    <message>
        <source>Export library</source>
        <translation>Eksportér bibliotek</translation>
    </message>
</context>
<context>
    <name>ImplantsTabActionsGenerator</name>
    <message>
        <source>Add implant</source>
        <translation>Tilføj implantat</translation>
    </message>
    <message>
        <source>Open implants library</source>
        <translation>Åbn implantatbibliotek</translation>
    </message>
    <message>
        <source>Lock implants</source>
        <translation>Lås implantater</translation>
    </message>
    <message>
        <source>Change name</source>
        <translation>Skift navn</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Skift farve</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Erstat</translation>
    </message>
    <message>
        <source>Replace by name</source>
        <translation>Erstat efter navn</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigér</translation>
    </message>
    <message>
        <source>Export visible insert to STL</source>
        <translation>Eksportér synligt indsats til STL</translation>
    </message>
    <message>
        <source>Import selected implant to library</source>
        <translation>Importér valgt implantat til biblioteket</translation>
    </message>
    <message>
        <source>Upload sleeve</source>
        <translation>Upload bøsning</translation>
    </message>
    <message>
        <source>Upload insert</source>
        <translation>Upload indsats</translation>
    </message>
    <message>
        <source>Set as maxillary</source>
        <translation>Angiv som overkæbe</translation>
    </message>
    <message>
        <source>Set as mandibular</source>
        <translation>Angiv som underkæbe</translation>
    </message>
    <message>
        <source>Set leading</source>
        <translation>Angiv som førende</translation>
    </message>
    <message>
        <source>Make parallel to leading</source>
        <translation>Gør parallel med førende</translation>
    </message>
    <message>
        <source>Set leading (Abutment)</source>
        <translation>Angiv som førende (abutment)</translation>
    </message>
    <message>
        <source>Make parallel to leading (Abutment)</source>
        <translation>Gør parallel med førende (abutment)</translation>
    </message>
    <message>
        <source>Import scan bodies</source>
        <translation>Importér scanbodies</translation>
    </message>
    <message>
        <source>Add scan body</source>
        <translation>Tilføj scanbody</translation>
    </message>
    <message>
        <source>Remove scan body</source>
        <translation>Fjern scanbody</translation>
    </message>
</context>
<context>
    <name>ImportScanBodiesDialog</name>
    <message>
        <source>Import error</source>
        <translation>Importfejl</translation>
    </message>
    <message>
        <source>Import finished succesfully</source>
        <translation>Importen er gennemført</translation>
    </message>
</context>
<context>
    <name>LayerContainer</name>
    <message>
        <source>Creating 3D object</source>
        <translation>Opretter 3D-objekt</translation>
    </message>
    <message>
        <source>Updating textures</source>
        <translation>Opdaterer teksturer</translation>
    </message>
</context>
<context>
    <name>LayerContainerDICOMLoader</name>
    <message>
        <source>frame %1 of %2</source>
        <translation>billede %1 i %2</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> og %1 mere</translation>
    </message>
    <message>
        <source>their orientation differs from that of the file&apos;s other frames</source>
        <translation>deres orientering afviger fra filens øvrige billeders</translation>
    </message>
    <message>
        <source>their orientation differs from the chosen slice&apos;s</source>
        <translation>deres orientering afviger fra det valgte snits</translation>
    </message>
    <message>
        <source>their pixel spacing differs from the %1 x %2 mm of the file&apos;s other frames</source>
        <translation>deres pixelafstand afviger fra de %1 x %2 mm i filens øvrige billeder</translation>
    </message>
    <message>
        <source>their pixel spacing differs from the chosen slice&apos;s %1 x %2 mm</source>
        <translation>deres pixelafstand afviger fra det valgte snits %1 x %2 mm</translation>
    </message>
    <message>
        <source>%1 of %2 slices of the series were left out: %3 (%4)</source>
        <translation>%1 af seriens %2 snit blev udeladt: %3 (%4)</translation>
    </message>
    <message>
        <source>%1 gives a rescale slope of 0; taken as 1</source>
        <translation>%1 angiver en reskaleringshældning på 0; taget som 1</translation>
    </message>
    <message>
        <source>%1 give a rescale slope of 0; taken as 1</source>
        <translation>%1 angiver en reskaleringshældning på 0; taget som 1</translation>
    </message>
    <message>
        <source>%1 file(s) of the series could not be read and were left out: %2</source>
        <translation>%1 fil(er) i serien kunne ikke læses og blev udeladt: %2</translation>
    </message>
    <message>
        <source>%1 is a localizer (scout) and was left out; the series of its study beside it was loaded</source>
        <translation>%1 er en lokalisering (scout) og blev udeladt; serien fra samme undersøgelse ved siden af blev indlæst</translation>
    </message>
    <message>
        <source>the frames</source>
        <translation>billederne</translation>
    </message>
    <message>
        <source>their instance numbers or names</source>
        <translation>deres instansnumre eller navne</translation>
    </message>
    <message>
        <source>%1 of %2 slices give no position; each was placed by its %3 between its neighbours (%4)</source>
        <translation>%1 af %2 snit angiver ingen position; hvert blev placeret efter sit %3 mellem sine naboer (%4)</translation>
    </message>
    <message>
        <source>frame number</source>
        <translation>billednummer</translation>
    </message>
    <message>
        <source>instance number</source>
        <translation>instansnummer</translation>
    </message>
    <message>
        <source>they give no position, and their frame numbers place them between no two frames that do</source>
        <translation>de angiver ingen position, og deres billednumre placerer dem ikke mellem to billeder, der gør</translation>
    </message>
    <message>
        <source>they lie off the series&apos; spacing of %1 mm</source>
        <translation>de ligger uden for seriens afstand på %1 mm</translation>
    </message>
    <message>
        <source>they lie more than %1 mm from the rest of the series</source>
        <translation>de ligger mere end %1 mm fra resten af serien</translation>
    </message>
    <message>
        <source>all %1 slices of the series give one position: they are stacked in the order of %2, as far apart as their slice thickness says</source>
        <translation>alle seriens %1 snit angiver én position: de er stablet i rækkefølgen %2, med snittykkelsen som afstand</translation>
    </message>
    <message>
        <source>the order of the slices is not given by the file; they are stacked in the order of its frames, the first at the top</source>
        <translation>filen angiver ikke snittenes rækkefølge; de er stablet i rækkefølgen af dens billeder, det første øverst</translation>
    </message>
    <message>
        <source>the order of the slices is not given by the files; they are stacked by instance number, the first at the top</source>
        <translation>filerne angiver ikke snittenes rækkefølge; de er stablet efter instansnummer, det første øverst</translation>
    </message>
    <message>
        <source>the order of the slices is not given by the files; they are stacked by file name, the first at the top</source>
        <translation>filerne angiver ikke snittenes rækkefølge; de er stablet efter filnavn, det første øverst</translation>
    </message>
    <message>
        <source>%1 slice(s) missing between %2 and %3 (%4 mm apart, the series&apos; spacing is %5 mm) were made from those two, so that distances in the volume stay true</source>
        <translation>%1 manglende snit mellem %2 og %3 (%4 mm fra hinanden, seriens afstand er %5 mm) blev dannet ud fra de to, så afstande i volumenet forbliver korrekte</translation>
    </message>
    <message>
        <source>they give no position, and their instance numbers place them between no two slices that do</source>
        <translation>de angiver ingen position, og deres instansnumre placerer dem ikke mellem to snit, der gør</translation>
    </message>
    <message>
        <source>the chosen slice gives no frame of reference, and not all slices of the series give the same: %1 give another than %2</source>
        <translation>det valgte snit angiver intet referencesystem, og ikke alle seriens snit angiver det samme: %1 angiver et andet end %2</translation>
    </message>
    <message>
        <source>the chosen slice gives no acquisition number, and not all slices of the series give the same: %1 give another than %2</source>
        <translation>det valgte snit angiver intet optagelsesnummer, og ikke alle seriens snit angiver det samme: %1 angiver et andet end %2</translation>
    </message>
    <message>
        <source>they lie in another frame of reference than the chosen slice&apos;s</source>
        <translation>de ligger i et andet referencesystem end det valgte snit</translation>
    </message>
    <message>
        <source>their image size differs from the chosen slice&apos;s %1 x %2</source>
        <translation>deres billedstørrelse afviger fra det valgte snits %1 x %2</translation>
    </message>
    <message>
        <source>their position lies more than %1 mm from the origin of the patient&apos;s coordinates</source>
        <translation>deres position ligger mere end %1 mm fra origo i patientens koordinater</translation>
    </message>
    <message>
        <source>they are of another acquisition than the chosen slice&apos;s (number %1) over the same part of the patient</source>
        <translation>de hører til en anden optagelse end det valgte snits (nummer %1) over den samme del af patienten</translation>
    </message>
    <message>
        <source>each lies where a slice of the chosen slice&apos;s acquisition lies</source>
        <translation>hvert ligger, hvor et snit fra det valgte snits optagelse ligger</translation>
    </message>
    <message>
        <source>each lies where a frame of a lower number lies</source>
        <translation>hvert ligger, hvor et billede med et lavere nummer ligger</translation>
    </message>
    <message>
        <source>each lies where a slice of a lower instance number lies</source>
        <translation>hvert ligger, hvor et snit med et lavere instansnummer ligger</translation>
    </message>
    <message>
        <source>each lies where another slice lies that comes before it in the files&apos; order</source>
        <translation>hvert ligger, hvor et andet snit ligger, som kommer før det i filernes rækkefølge</translation>
    </message>
    <message>
        <source>it lies off its series&apos; spacing of %1 mm, so it is in no volume of the series</source>
        <translation>den ligger uden for seriens afstand på %1 mm, så den hører ikke til noget volumen i serien</translation>
    </message>
    <message>
        <source>%1 of the folder&apos;s entries are not files and were left out: %2</source>
        <translation>%1 af mappens poster er ikke filer og blev udeladt: %2</translation>
    </message>
    <message>
        <source>a volume along the patient&apos;s axes that holds its tilted or turned slices would need %1 million voxels, too many for its %2 million pixels</source>
        <translation>et volumen langs patientens akser, der rummer dens vippede eller drejede snit, ville kræve %1 millioner voxels, for mange til dens %2 millioner pixels</translation>
    </message>
    <message>
        <source>the slices were taken with the gantry tilted by %1 degrees; the series was resampled onto the patient&apos;s axes, every voxel where its file says</source>
        <translation>snittene blev taget med gantryen vippet %1 grader; serien blev omsamplet til patientens akser, hver voxel hvor dens fil angiver</translation>
    </message>
    <message>
        <source>the slices are turned %1 degrees from the patient&apos;s axes; the series was resampled onto them, every voxel where its file says</source>
        <translation>snittene er drejet %1 grader fra patientens akser; serien blev omsamplet til dem, hver voxel hvor dens fil angiver</translation>
    </message>
    <message>
        <source>they lie off the line the other slices follow</source>
        <translation>de ligger uden for den linje, de andre snit følger</translation>
    </message>
    <message>
        <source>its slices lie %1 mm apart, more than the %2 mm of any scanner</source>
        <translation>dens snit ligger %1 mm fra hinanden, mere end de %2 mm for enhver scanner</translation>
    </message>
    <message>
        <source>its slices lie along a line %1 degrees off their normal, past the steepest gantry tilt of %2 degrees</source>
        <translation>dens snit ligger langs en linje %1 grader fra deres normal, ud over den stejleste gantryhældning på %2 grader</translation>
    </message>
    <message>
        <source>its pixels reach further from the origin of the patient&apos;s coordinates than any scanner</source>
        <translation>dens pixels når længere fra origo for patientens koordinater end nogen scanner</translation>
    </message>
</context>
<context>
    <name>LibraryArchive</name>
    <message>
        <source>The library %1 cannot be created: the folder %2 cannot be made.</source>
        <translation>Biblioteket %1 kan ikke oprettes: mappen %2 kan ikke oprettes.</translation>
    </message>
    <message>
        <source>The library %1 cannot be created: %2.</source>
        <translation>Biblioteket %1 kan ikke oprettes: %2.</translation>
    </message>
    <message>
        <source>The library %1 cannot be opened: %2.</source>
        <translation>Biblioteket %1 kan ikke åbnes: %2.</translation>
    </message>
    <message>
        <source>The library %1 is not open.</source>
        <translation>Biblioteket %1 er ikke åbent.</translation>
    </message>
    <message>
        <source>the catalogue cannot be stored</source>
        <translation>kataloget kan ikke gemmes</translation>
    </message>
    <message>
        <source>The library %1 cannot be written: %2.</source>
        <translation>Biblioteket %1 kan ikke skrives: %2.</translation>
    </message>
</context>
<context>
    <name>MainActionsGenerator</name>
    <message>
        <source>Import DICOM files</source>
        <translation>Importér DICOM-filer</translation>
    </message>
    <message>
        <source>Import XRay file</source>
        <translation>Importér røntgenfil</translation>
    </message>
    <message>
        <source>Save study</source>
        <translation>Gem undersøgelse</translation>
    </message>
    <message>
        <source>Save study as</source>
        <translation>Gem undersøgelse som</translation>
    </message>
    <message>
        <source>Import maxilla 3D model file</source>
        <translation>Importér 3D-modelfil for overkæben</translation>
    </message>
    <message>
        <source>Import mandible 3D model file</source>
        <translation>Importér 3D-modelfil for underkæben</translation>
    </message>
    <message>
        <source>Import 3D model file</source>
        <translation>Importér 3D-modelfil</translation>
    </message>
    <message>
        <source>Create ISO file</source>
        <translation>Opret ISO-fil</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportér</translation>
    </message>
    <message>
        <source>Upload as Zelk model file</source>
        <translation>Upload som Zelk-modelfil</translation>
    </message>
    <message>
        <source>Open study</source>
        <translation>Åbn undersøgelse</translation>
    </message>
    <message>
        <source>Open study for comparison</source>
        <translation>Åbn undersøgelse til sammenligning</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Fortryd</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Gentag</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Ryd historik</translation>
    </message>
    <message>
        <source>Show volume</source>
        <translation>Vis volumen</translation>
    </message>
    <message>
        <source>Show outline</source>
        <translation>Vis omrids</translation>
    </message>
    <message>
        <source>Show planes</source>
        <translation>Vis planer</translation>
    </message>
    <message>
        <source>Show MPI</source>
        <translation>Vis MPI</translation>
    </message>
    <message>
        <source>Show good volume quality</source>
        <translation>Vis volumen i god kvalitet</translation>
    </message>
    <message>
        <source>Show 3D objects</source>
        <translation>Vis 3D-objekter</translation>
    </message>
    <message>
        <source>Show occlusion</source>
        <translation>Vis okklusion</translation>
    </message>
    <message>
        <source>Update occlusion</source>
        <translation>Opdatér okklusion</translation>
    </message>
    <message>
        <source>Show occlusion contact</source>
        <translation>Vis okklusionskontakter</translation>
    </message>
    <message>
        <source>Show collisions</source>
        <translation>Vis kollisioner</translation>
    </message>
    <message>
        <source>DICOM view</source>
        <translation>DICOM-visning</translation>
    </message>
    <message>
        <source>Panoramic view</source>
        <translation>Panoramavisning</translation>
    </message>
    <message>
        <source>Superimposition view</source>
        <translation>Superpositionsvisning</translation>
    </message>
    <message>
        <source>One view</source>
        <translation>Én visning</translation>
    </message>
    <message>
        <source>Four views</source>
        <translation>Fire visninger</translation>
    </message>
    <message>
        <source>Two views</source>
        <translation>To visninger</translation>
    </message>
    <message>
        <source>Occlusion view</source>
        <translation>Okklusionsvisning</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotér</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Panorér</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Enkelt</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Rotate object</source>
        <translation>Rotér objekt</translation>
    </message>
    <message>
        <source>Pan object</source>
        <translation>Panorér objekt</translation>
    </message>
    <message>
        <source>Scale object</source>
        <translation>Skalér objekt</translation>
    </message>
    <message>
        <source>Pan pivot</source>
        <translation>Panorér omdrejningspunkt</translation>
    </message>
    <message>
        <source>Pick point</source>
        <translation>Vælg punkt</translation>
    </message>
    <message>
        <source>Front view</source>
        <translation>Forfra</translation>
    </message>
    <message>
        <source>Back view</source>
        <translation>Bagfra</translation>
    </message>
    <message>
        <source>Left view</source>
        <translation>Fra venstre</translation>
    </message>
    <message>
        <source>Right view</source>
        <translation>Fra højre</translation>
    </message>
    <message>
        <source>Top view</source>
        <translation>Ovenfra</translation>
    </message>
    <message>
        <source>Bottom view</source>
        <translation>Nedefra</translation>
    </message>
    <message>
        <source>Reset view</source>
        <translation>Nulstil visning</translation>
    </message>
    <message>
        <source>Show / Hide all tabs</source>
        <translation>Vis / skjul alle faner</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjælp</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Send feedback</translation>
    </message>
    <message>
        <source>Swap DICOMs right with left</source>
        <translation>Byt DICOM højre og venstre</translation>
    </message>
    <message>
        <source>Swap DICOMs head with foot</source>
        <translation>Byt DICOM hoved og fødder</translation>
    </message>
    <message>
        <source>Swap DICOMs anterior with posterior</source>
        <translation>Byt DICOM forrest og bagerst</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Mørk</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Lys</translation>
    </message>
    <message>
        <source>Beige</source>
        <translation>Beige</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Grå</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Måne</translation>
    </message>
    <message>
        <source>Open model file</source>
        <translation>Åbn modelfil</translation>
    </message>
    <message>
        <source>Open articulator file</source>
        <translation>Åbn artikulatorfil</translation>
    </message>
    <message>
        <source>Open next model</source>
        <translation>Åbn næste model</translation>
    </message>
    <message>
        <source>Manage models</source>
        <translation>Administrér modeller</translation>
    </message>
    <message>
        <source>Save model file</source>
        <translation>Gem modelfil</translation>
    </message>
    <message>
        <source>Save model file as</source>
        <translation>Gem modelfil som</translation>
    </message>
    <message>
        <source>Open model file for comparison</source>
        <translation>Åbn modelfil til sammenligning</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Vis gitter</translation>
    </message>
    <message>
        <source>Hide bases</source>
        <translation>Skjul sokler</translation>
    </message>
    <message>
        <source>Perspective view</source>
        <translation>Perspektivvisning</translation>
    </message>
    <message>
        <source>Stereo view</source>
        <translation>Stereovisning</translation>
    </message>
    <message>
        <source>Show Maxilla</source>
        <translation>Vis overkæbe</translation>
    </message>
    <message>
        <source>Show Mandible</source>
        <translation>Vis underkæbe</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>Horisontalplan</translation>
    </message>
    <message>
        <source>Sagittal plane</source>
        <translation>Sagittalplan</translation>
    </message>
    <message>
        <source>Frontal plane</source>
        <translation>Frontalplan</translation>
    </message>
    <message>
        <source>Move current plane anteriorly (+1)</source>
        <translation>Flyt aktuelt plan fremad (+1)</translation>
    </message>
    <message>
        <source>Move current plane anteriorly (+0.1)</source>
        <translation>Flyt aktuelt plan fremad (+0,1)</translation>
    </message>
    <message>
        <source>Move current plane posteriorly (+1)</source>
        <translation>Flyt aktuelt plan bagud (+1)</translation>
    </message>
    <message>
        <source>Move current plane posteriorly (+0.1)</source>
        <translation>Flyt aktuelt plan bagud (+0,1)</translation>
    </message>
    <message>
        <source>Section by current plane</source>
        <translation>Snit med aktuelt plan</translation>
    </message>
    <message>
        <source>Inverse section</source>
        <translation>Vend snit</translation>
    </message>
    <message>
        <source>Reset section</source>
        <translation>Nulstil snit</translation>
    </message>
    <message>
        <source>Point to point measurement</source>
        <translation>Måling punkt til punkt</translation>
    </message>
    <message>
        <source>Point to plane measurement</source>
        <translation>Måling punkt til plan</translation>
    </message>
    <message>
        <source>Angle measurement</source>
        <translation>Vinkelmåling</translation>
    </message>
    <message>
        <source>Segment measurement</source>
        <translation>Segmentmåling</translation>
    </message>
    <message>
        <source>Reference point measurement</source>
        <translation>Måling af referencepunkt</translation>
    </message>
    <message>
        <source>Plane to plane measurement</source>
        <translation>Måling plan til plan</translation>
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
        <translation>Projicér på plan</translation>
    </message>
    <message>
        <source>Print measurements</source>
        <translation>Udskriv målinger</translation>
    </message>
    <message>
        <source>Print view</source>
        <translation>Udskriv visning</translation>
    </message>
    <message>
        <source>Print view (white background)</source>
        <translation>Udskriv visning (hvid baggrund)</translation>
    </message>
    <message>
        <source>Print model front view 1:1</source>
        <translation>Udskriv modellen forfra 1:1</translation>
    </message>
    <message>
        <source>Print model left view 1:1</source>
        <translation>Udskriv modellen fra venstre 1:1</translation>
    </message>
    <message>
        <source>Print model right view 1:1</source>
        <translation>Udskriv modellen fra højre 1:1</translation>
    </message>
    <message>
        <source>Print model top view 1:1</source>
        <translation>Udskriv modellen ovenfra 1:1</translation>
    </message>
    <message>
        <source>Print model bottom view 1:1</source>
        <translation>Udskriv modellen nedefra 1:1</translation>
    </message>
    <message>
        <source>Print occlusion</source>
        <translation>Udskriv okklusion</translation>
    </message>
    <message>
        <source>Print report</source>
        <translation>Udskriv rapport</translation>
    </message>
    <message>
        <source>Print surgical guide report</source>
        <translation>Udskriv rapport for kirurgisk skabelon</translation>
    </message>
    <message>
        <source>Print drill guide report</source>
        <translation>Udskriv rapport for boreskabelon</translation>
    </message>
    <message>
        <source>Import cephalometry</source>
        <translation>Importér kefalometri</translation>
    </message>
    <message>
        <source>Export cephalometry</source>
        <translation>Eksportér kefalometri</translation>
    </message>
    <message>
        <source>Delete cephalometry</source>
        <translation>Slet kefalometri</translation>
    </message>
    <message>
        <source>Close application</source>
        <translation>Luk programmet</translation>
    </message>
    <message>
        <source>Close study</source>
        <translation>Luk undersøgelse</translation>
    </message>
    <message>
        <source>Superimpose models</source>
        <translation>Superponér modeller</translation>
    </message>
    <message>
        <source>Cancel superimposition</source>
        <translation>Annullér superposition</translation>
    </message>
    <message>
        <source>Take picture</source>
        <translation>Tag billede</translation>
    </message>
    <message>
        <source>Application settings</source>
        <translation>Programindstillinger</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Tastaturgenveje</translation>
    </message>
    <message>
        <source>Change language</source>
        <translation>Skift sprog</translation>
    </message>
    <message>
        <source>Model information</source>
        <translation>Modeloplysninger</translation>
    </message>
    <message>
        <source>Lock study</source>
        <translation>Lås undersøgelse</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Version history</source>
        <translation>Versionshistorik</translation>
    </message>
    <message>
        <source>Show default tabs</source>
        <translation>Vis standardfaner</translation>
    </message>
    <message>
        <source>Reset software GUI</source>
        <translation>Nulstil programmets brugerflade</translation>
    </message>
    <message>
        <source>Generate PDF with six views</source>
        <translation>Generér PDF med seks visninger</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Exit</source>
        <translation>Afslut</translation>
    </message>
    <message>
        <source>Close model file</source>
        <translation>Luk modelfil</translation>
    </message>
    <message>
        <source>Open model file</source>
        <translation>Åbn modelfil</translation>
    </message>
    <message>
        <source>Open next model</source>
        <translation>Åbn næste model</translation>
    </message>
    <message>
        <source>Manage models</source>
        <translation>Administrér modeller</translation>
    </message>
    <message>
        <source>Upload model</source>
        <translation>Upload model</translation>
    </message>
    <message>
        <source>Superimpose models</source>
        <translation>Superponér modeller</translation>
    </message>
    <message>
        <source>Cancel superimposition</source>
        <translation>Annullér superposition</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportér</translation>
    </message>
    <message>
        <source>Revert soft tissue object types</source>
        <translation>Gendan objekttyper for blødt væv</translation>
    </message>
    <message>
        <source>Export visible objects seperately</source>
        <translation>Eksportér synlige objekter hver for sig</translation>
    </message>
    <message>
        <source>Open study</source>
        <translation>Åbn undersøgelse</translation>
    </message>
    <message>
        <source>Open study for comparison</source>
        <translation>Åbn undersøgelse til sammenligning</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Fortryd</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Gentag</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Ryd historik</translation>
    </message>
    <message>
        <source>Show volume</source>
        <translation>Vis volumen</translation>
    </message>
    <message>
        <source>Show outline</source>
        <translation>Vis omrids</translation>
    </message>
    <message>
        <source>Show planes</source>
        <translation>Vis planer</translation>
    </message>
    <message>
        <source>Show MPI</source>
        <translation>Vis MPI</translation>
    </message>
    <message>
        <source>Show good volume quality</source>
        <translation>Vis volumen i god kvalitet</translation>
    </message>
    <message>
        <source>Show 3D objects</source>
        <translation>Vis 3D-objekter</translation>
    </message>
    <message>
        <source>Show occlusion</source>
        <translation>Vis okklusion</translation>
    </message>
    <message>
        <source>Show original colors adjustments</source>
        <translation>Vis justeringer af originale farver</translation>
    </message>
    <message>
        <source>Update occlusion</source>
        <translation>Opdatér okklusion</translation>
    </message>
    <message>
        <source>Show occlusion contact</source>
        <translation>Vis okklusionskontakter</translation>
    </message>
    <message>
        <source>Show collisions</source>
        <translation>Vis kollisioner</translation>
    </message>
    <message>
        <source>Detect collisions</source>
        <translation>Find kollisioner</translation>
    </message>
    <message>
        <source>DICOM view</source>
        <translation>DICOM-visning</translation>
    </message>
    <message>
        <source>Panoramic view</source>
        <translation>Panoramavisning</translation>
    </message>
    <message>
        <source>Implant view</source>
        <translation>Implantatvisning</translation>
    </message>
    <message>
        <source>Six views</source>
        <translation>Seks visninger</translation>
    </message>
    <message>
        <source>Custom views</source>
        <translation>Brugerdefinerede visninger</translation>
    </message>
    <message>
        <source>Superimposition view</source>
        <translation>Superpositionsvisning</translation>
    </message>
    <message>
        <source>One view</source>
        <translation>Én visning</translation>
    </message>
    <message>
        <source>Four views</source>
        <translation>Fire visninger</translation>
    </message>
    <message>
        <source>Two views</source>
        <translation>To visninger</translation>
    </message>
    <message>
        <source>Occlusion view</source>
        <translation>Okklusionsvisning</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotér</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Panorér</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Enkelt</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Rotate object</source>
        <translation>Rotér objekt</translation>
    </message>
    <message>
        <source>Pan object</source>
        <translation>Panorér objekt</translation>
    </message>
    <message>
        <source>Scale object</source>
        <translation>Skalér objekt</translation>
    </message>
    <message>
        <source>Pan pivot</source>
        <translation>Panorér omdrejningspunkt</translation>
    </message>
    <message>
        <source>Pick point</source>
        <translation>Vælg punkt</translation>
    </message>
    <message>
        <source>Front view</source>
        <translation>Forfra</translation>
    </message>
    <message>
        <source>Back view</source>
        <translation>Bagfra</translation>
    </message>
    <message>
        <source>Left view</source>
        <translation>Fra venstre</translation>
    </message>
    <message>
        <source>Right view</source>
        <translation>Fra højre</translation>
    </message>
    <message>
        <source>Top view</source>
        <translation>Ovenfra</translation>
    </message>
    <message>
        <source>Bottom view</source>
        <translation>Nedefra</translation>
    </message>
    <message>
        <source>Reset view</source>
        <translation>Nulstil visning</translation>
    </message>
    <message>
        <source>Show orginal colors</source>
        <translation>Vis originale farver</translation>
    </message>
    <message>
        <source>Hide not orginal</source>
        <translation>Skjul ikke-originale</translation>
    </message>
    <message>
        <source>Show/Hide all tabs</source>
        <translation>Vis/skjul alle faner</translation>
    </message>
    <message>
        <source>&amp;Account</source>
        <translation>K&amp;onto</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjælp</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Send feedback</translation>
    </message>
    <message>
        <source>Swap DICOMs right with left</source>
        <translation>Byt DICOM højre og venstre</translation>
    </message>
    <message>
        <source>Swap DICOMs head with foot</source>
        <translation>Byt DICOM hoved og fødder</translation>
    </message>
    <message>
        <source>Swap DICOMs anterior with posterior</source>
        <translation>Byt DICOM forrest og bagerst</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Mørk</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Lys</translation>
    </message>
    <message>
        <source>Beige</source>
        <translation>Beige</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Grå</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Måne</translation>
    </message>
    <message>
        <source>Open articulator file</source>
        <translation>Åbn artikulatorfil</translation>
    </message>
    <message>
        <source>Open model file for comparison</source>
        <translation>Åbn modelfil til sammenligning</translation>
    </message>
    <message>
        <source>Load attachement</source>
        <translation>Indlæs attachment</translation>
    </message>
    <message>
        <source>Load cube</source>
        <translation>Indlæs terning</translation>
    </message>
    <message>
        <source>Load ball</source>
        <translation>Indlæs kugle</translation>
    </message>
    <message>
        <source>Load oval</source>
        <translation>Indlæs oval</translation>
    </message>
    <message>
        <source>Load trapezoid</source>
        <translation>Indlæs trapez</translation>
    </message>
    <message>
        <source>Merge upper objects</source>
        <translation>Flet øvre objekter</translation>
    </message>
    <message>
        <source>Merge upper objects from view</source>
        <translation>Flet øvre objekter fra visningen</translation>
    </message>
    <message>
        <source>Merge lower objects from view</source>
        <translation>Flet nedre objekter fra visningen</translation>
    </message>
    <message>
        <source>Merge lower objects</source>
        <translation>Flet nedre objekter</translation>
    </message>
    <message>
        <source>Replace object</source>
        <translation>Erstat objekt</translation>
    </message>
    <message>
        <source>Save model file</source>
        <translation>Gem modelfil</translation>
    </message>
    <message>
        <source>Save model file as</source>
        <translation>Gem modelfil som</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Vis gitter</translation>
    </message>
    <message>
        <source>Hide bases</source>
        <translation>Skjul sokler</translation>
    </message>
    <message>
        <source>Show RTG</source>
        <translation>Vis røntgen</translation>
    </message>
    <message>
        <source>Hide left side</source>
        <translation>Skjul venstre side</translation>
    </message>
    <message>
        <source>Hide right side</source>
        <translation>Skjul højre side</translation>
    </message>
    <message>
        <source>Perspective view</source>
        <translation>Perspektivvisning</translation>
    </message>
    <message>
        <source>Stereo view</source>
        <translation>Stereovisning</translation>
    </message>
    <message>
        <source>Show Maxilla</source>
        <translation>Vis overkæbe</translation>
    </message>
    <message>
        <source>Show both jaws</source>
        <translation>Vis begge kæber</translation>
    </message>
    <message>
        <source>Show Mandible</source>
        <translation>Vis underkæbe</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>Horisontalplan</translation>
    </message>
    <message>
        <source>Sagittal plane</source>
        <translation>Sagittalplan</translation>
    </message>
    <message>
        <source>Frontal plane</source>
        <translation>Frontalplan</translation>
    </message>
    <message>
        <source>Move current plane anteriorly (+1)</source>
        <translation>Flyt aktuelt plan fremad (+1)</translation>
    </message>
    <message>
        <source>Move current plane anteriorly (+0.1)</source>
        <translation>Flyt aktuelt plan fremad (+0,1)</translation>
    </message>
    <message>
        <source>Move current plane posteriorly (+1)</source>
        <translation>Flyt aktuelt plan bagud (+1)</translation>
    </message>
    <message>
        <source>Move current plane posteriorly (+0.1)</source>
        <translation>Flyt aktuelt plan bagud (+0,1)</translation>
    </message>
    <message>
        <source>Section by current plane</source>
        <translation>Snit med aktuelt plan</translation>
    </message>
    <message>
        <source>Inverse section</source>
        <translation>Vend snit</translation>
    </message>
    <message>
        <source>Reset section</source>
        <translation>Nulstil snit</translation>
    </message>
    <message>
        <source>Point to point measurement</source>
        <translation>Måling punkt til punkt</translation>
    </message>
    <message>
        <source>Point to plane measurement</source>
        <translation>Måling punkt til plan</translation>
    </message>
    <message>
        <source>Angle measurement</source>
        <translation>Vinkelmåling</translation>
    </message>
    <message>
        <source>Segment measurement</source>
        <translation>Segmentmåling</translation>
    </message>
    <message>
        <source>Reference point measurement</source>
        <translation>Måling af referencepunkt</translation>
    </message>
    <message>
        <source>Plane to plane measurement</source>
        <translation>Måling plan til plan</translation>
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
        <translation>Projicér på plan</translation>
    </message>
    <message>
        <source>Print measurements</source>
        <translation>Udskriv målinger</translation>
    </message>
    <message>
        <source>Setup superimposition</source>
        <translation>Setup-superposition</translation>
    </message>
    <message>
        <source>Take picture</source>
        <translation>Tag billede</translation>
    </message>
    <message>
        <source>Application settings</source>
        <translation>Programindstillinger</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Tastaturgenveje</translation>
    </message>
    <message>
        <source>Change language</source>
        <translation>Skift sprog</translation>
    </message>
    <message>
        <source>Print view</source>
        <translation>Udskriv visning</translation>
    </message>
    <message>
        <source>Print view (white background)</source>
        <translation>Udskriv visning (hvid baggrund)</translation>
    </message>
    <message>
        <source>Print model front view 1:1</source>
        <translation>Udskriv modellen forfra 1:1</translation>
    </message>
    <message>
        <source>Print model left view 1:1</source>
        <translation>Udskriv modellen fra venstre 1:1</translation>
    </message>
    <message>
        <source>Print model right view 1:1</source>
        <translation>Udskriv modellen fra højre 1:1</translation>
    </message>
    <message>
        <source>Print model top view 1:1</source>
        <translation>Udskriv modellen ovenfra 1:1</translation>
    </message>
    <message>
        <source>Print model bottom view 1:1</source>
        <translation>Udskriv modellen nedefra 1:1</translation>
    </message>
    <message>
        <source>Print occlusion</source>
        <translation>Udskriv okklusion</translation>
    </message>
    <message>
        <source>Print drill guide report</source>
        <translation>Udskriv rapport for boreskabelon</translation>
    </message>
    <message>
        <source>Print surgical guide report</source>
        <translation>Udskriv rapport for kirurgisk skabelon</translation>
    </message>
    <message>
        <source>Teeth segmentation batch</source>
        <translation>Batch-tandsegmentering</translation>
    </message>
    <message>
        <source>Model information</source>
        <translation>Modeloplysninger</translation>
    </message>
    <message>
        <source>Lock study</source>
        <translation>Lås undersøgelse</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Version history</source>
        <translation>Versionshistorik</translation>
    </message>
    <message>
        <source>Show default tabs</source>
        <translation>Vis standardfaner</translation>
    </message>
    <message>
        <source>Reset software GUI</source>
        <translation>Nulstil programmets brugerflade</translation>
    </message>
    <message>
        <source>Import cefalometry</source>
        <translation>Importér kefalometri</translation>
    </message>
    <message>
        <source>Export cefalometry</source>
        <translation>Eksportér kefalometri</translation>
    </message>
    <message>
        <source>Export attachements</source>
        <translation>Eksportér attachments</translation>
    </message>
    <message>
        <source>Delete cefalometry</source>
        <translation>Slet kefalometri</translation>
    </message>
    <message>
        <source>Generate PDF with six views</source>
        <translation>Generér PDF med seks visninger</translation>
    </message>
    <message>
        <source>Open management dialog</source>
        <translation>Åbn administrationsvindue</translation>
    </message>
    <message>
        <source>Personal information</source>
        <translation>Personlige oplysninger</translation>
    </message>
    <message>
        <source>New file</source>
        <translation>Ny fil</translation>
    </message>
    <message>
        <source>Instructions for use</source>
        <translation>Brugsanvisning</translation>
    </message>
    <message>
        <source>Generate XML</source>
        <translation>Generér XML</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Vis alle</translation>
    </message>
    <message>
        <source>Semi automatic setup</source>
        <translation>Halvautomatisk setup</translation>
    </message>
    <message>
        <source>Show brackets on wires</source>
        <translation>Vis brackets på buer</translation>
    </message>
    <message>
        <source>Hide gingivae</source>
        <translation>Skjul gingiva</translation>
    </message>
    <message>
        <source>not a picture in a format the program reads</source>
        <translation>ikke et billede i et format, programmet kan læse</translation>
    </message>
    <message>
        <source>the picture could not be read (%1)</source>
        <translation>billedet kunne ikke læses (%1)</translation>
    </message>
    <message>
        <source>Import cephalometry</source>
        <translation>Importér kefalometri</translation>
    </message>
    <message>
        <source>Export cephalometry</source>
        <translation>Eksportér kefalometri</translation>
    </message>
    <message>
        <source>Delete cephalometry</source>
        <translation>Slet kefalometri</translation>
    </message>
    <message>
        <source>Show MIP</source>
        <translation>Vis MIP</translation>
    </message>
    <message>
        <source>Swap DICOMs top with bottom</source>
        <translation>Byt DICOM top og bund</translation>
    </message>
    <message>
        <source>Swap DICOMs front with back</source>
        <translation>Byt DICOM for og bag</translation>
    </message>
    <message>
        <source>Load attachment</source>
        <translation>Indlæs attachment</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Load sphere</source>
        <translation>Indlæs kugle</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fil</translation>
    </message>
    <message>
        <source>Print model 1:1</source>
        <translation>Udskriv model 1:1</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Rediger</translation>
    </message>
    <message>
        <source>&amp;Movement</source>
        <translation>&amp;Bevægelse</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Vis</translation>
    </message>
    <message>
        <source>Current view</source>
        <translation>Aktuel visning</translation>
    </message>
    <message>
        <source>Planes</source>
        <translation>Planer</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Snit</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Målinger</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Værktøjer</translation>
    </message>
    <message>
        <source>&amp;Skin</source>
        <translation>&amp;Tema</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Vindue</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>Værktøjslinjer</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjælp</translation>
    </message>
    <message>
        <source>&amp;Manage models</source>
        <translation>&amp;Administrér modeller</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigér</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Visninger</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modeller</translation>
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
        <translation>Måling 16 TIL 26</translation>
    </message>
    <message>
        <source>Measurement 14 TO 24</source>
        <translation>Måling 14 TIL 24</translation>
    </message>
    <message>
        <source>Measurement 36 TO 46</source>
        <translation>Måling 36 TIL 46</translation>
    </message>
    <message>
        <source>Measurement 34 TO 44</source>
        <translation>Måling 34 TIL 44</translation>
    </message>
    <message>
        <source>Measurement Lu</source>
        <translation>Måling Lu</translation>
    </message>
    <message>
        <source>Bolton entire index: %1 %, expected: %2 %, deviation: %3 %</source>
        <translation>Boltons samlede indeks: %1 %, forventet: %2 %, afvigelse: %3 %</translation>
    </message>
    <message>
        <source>Bolton partial index: %1 %, expected: %2 %, deviation: %3 %</source>
        <translation>Boltons partielle indeks: %1 %, forventet: %2 %, afvigelse: %3 %</translation>
    </message>
    <message>
        <source>Lundstrom maxilla S1: %1 mm, S2: %2 mm, S3: %3 mm, S4: %4 mm, S5: %5 mm, S6: %6 mm, discrepancy: %7 mm</source>
        <translation>Lundström overkæbe S1: %1 mm, S2: %2 mm, S3: %3 mm, S4: %4 mm, S5: %5 mm, S6: %6 mm, uoverensstemmelse: %7 mm</translation>
    </message>
    <message>
        <source>Lundstrom mandible S1: %1 mm, S2: %2 mm, S3: %3 mm, S4: %4 mm, S5: %5 mm, S6: %6 mm, discrepancy: %7 mm</source>
        <translation>Lundström underkæbe S1: %1 mm, S2: %2 mm, S3: %3 mm, S4: %4 mm, S5: %5 mm, S6: %6 mm, uoverensstemmelse: %7 mm</translation>
    </message>
    <message>
        <source>Tonn: %1 %, expected: %2 %</source>
        <translation>Tonn: %1 %, forventet: %2 %</translation>
    </message>
    <message>
        <source>Tonn Maxilla measured %1 mm, expected: %2 mm, deviation: %3 mm</source>
        <translation>Tonn overkæbe målt %1 mm, forventet: %2 mm, afvigelse: %3 mm</translation>
    </message>
    <message>
        <source>Tonn Mandible measured %1 mm, expected: %2 mm, deviation: %3 mm</source>
        <translation>Tonn underkæbe målt %1 mm, forventet: %2 mm, afvigelse: %3 mm</translation>
    </message>
    <message>
        <source>Korkhaus maxilla expected: %1 mm, mandible expected: %2 mm</source>
        <translation>Korkhaus overkæbe forventet: %1 mm, underkæbe forventet: %2 mm</translation>
    </message>
    <message>
        <source>Korkhaus maxilla deviation: %1 mm, mandible deviation: %2 mm</source>
        <translation>Korkhaus afvigelse overkæbe: %1 mm, afvigelse underkæbe: %2 mm</translation>
    </message>
    <message>
        <source>Popovich maxilla expected: %1 mm, left side measured: %2 mm, left side deviation: %3 mm, right side measured: %4 mm, right side deviation: %5 mm</source>
        <translation>Popovich overkæbe forventet: %1 mm, venstre side målt: %2 mm, afvigelse venstre side: %3 mm, højre side målt: %4 mm, afvigelse højre side: %5 mm</translation>
    </message>
    <message>
        <source>Popovich mandible expected: %1 mm, left side measured: %2 mm, left side deviation: %3 mm, right side measured: %4 mm, right side deviation: %5 mm</source>
        <translation>Popovich underkæbe forventet: %1 mm, venstre side målt: %2 mm, afvigelse venstre side: %3 mm, højre side målt: %4 mm, afvigelse højre side: %5 mm</translation>
    </message>
    <message>
        <source>Pont upper incisors sum: %1 mm, anterior width expected: %2 mm, posterior width expected: %3 mm</source>
        <translation>Pont sum af øvre incisiver: %1 mm, forventet forreste bredde: %2 mm, forventet bageste bredde: %3 mm</translation>
    </message>
    <message>
        <source>Pont maxilla anterior width deviation: %1 mm, posterior width deviation: %2 mm</source>
        <translation>Pont afvigelse af forreste bredde i overkæben: %1 mm, afvigelse af bageste bredde: %2 mm</translation>
    </message>
    <message>
        <source>Pont mandible anterior width deviation: %1 mm, posterior width deviation: %2 mm</source>
        <translation>Pont afvigelse af forreste bredde i underkæben: %1 mm, afvigelse af bageste bredde: %2 mm</translation>
    </message>
    <message>
        <source>Anterio ratio: %1 %</source>
        <translation>Forreste forhold: %1 %</translation>
    </message>
    <message>
        <source>PARIndex upper right segment:</source>
        <translation>PAR-indeks øvre højre segment:</translation>
    </message>
    <message>
        <source>PARIndex upper anterior segment:</source>
        <translation>PAR-indeks øvre forreste segment:</translation>
    </message>
    <message>
        <source>PARIndex upper left segment:</source>
        <translation>PAR-indeks øvre venstre segment:</translation>
    </message>
    <message>
        <source>PARIndex lower right segment:</source>
        <translation>PAR-indeks nedre højre segment:</translation>
    </message>
    <message>
        <source>PARIndex lower anterior segment:</source>
        <translation>PAR-indeks nedre forreste segment:</translation>
    </message>
    <message>
        <source>PARIndex lower left segment:</source>
        <translation>PAR-indeks nedre venstre segment:</translation>
    </message>
    <message>
        <source>PARIndex right buccal occlusion:</source>
        <translation>PAR-indeks højre bukkal okklusion:</translation>
    </message>
    <message>
        <source>PARIndex overjet:</source>
        <translation>PAR-indeks overjet:</translation>
    </message>
    <message>
        <source>PARIndex overbite:</source>
        <translation>PAR-indeks overbite:</translation>
    </message>
    <message>
        <source>PARIndex centerline:</source>
        <translation>PAR-indeks midtlinje:</translation>
    </message>
    <message>
        <source>PARIndex left buccal occlusion:</source>
        <translation>PAR-indeks venstre bukkal okklusion:</translation>
    </message>
    <message>
        <source>PARIndex sum:</source>
        <translation>PAR-indeks sum:</translation>
    </message>
    <message>
        <source>Model files (%1)</source>
        <translation>Modelfiler (%1)</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>SSN:</source>
        <translation>CPR-nr.:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Navn:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse:</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>By:</translation>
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
        <translation>Operatør:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Kommentar:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Dato:</translation>
    </message>
    <message>
        <source>Scan date:</source>
        <translation>Scanningsdato:</translation>
    </message>
    <message>
        <source>Vertical (y) changes relative to the Frankfort Horizontal Plane</source>
        <translation>Vertikale (y) ændringer i forhold til Frankfurt-horisontalplanet</translation>
    </message>
    <message>
        <source>(positive values towards coronal)</source>
        <translation>(positive værdier mod koronalt)</translation>
    </message>
    <message>
        <source>Sagittal (z) changes relative to the Frontal Plane</source>
        <translation>Sagittale (z) ændringer i forhold til frontalplanet</translation>
    </message>
    <message>
        <source>(positive values towards anterior)</source>
        <translation>(positive værdier fremad)</translation>
    </message>
    <message>
        <source>Transverse (x) changes relative to the Mid-Sagittal Plane</source>
        <translation>Transversale (x) ændringer i forhold til midtsagittalplanet</translation>
    </message>
    <message>
        <source>(positive values towards left)</source>
        <translation>(positive værdier mod venstre)</translation>
    </message>
    <message>
        <source>Vertical (y) distances relative to the Frankfort Horizontal Plane</source>
        <translation>Vertikale (y) afstande i forhold til Frankfurt-horisontalplanet</translation>
    </message>
    <message>
        <source>Sagittal (z) distances relative to the Frontal Plane</source>
        <translation>Sagittale (z) afstande i forhold til frontalplanet</translation>
    </message>
    <message>
        <source>Transverse (x) distances relative to the Mid-Sagittal Plane</source>
        <translation>Transversale (x) afstande i forhold til midtsagittalplanet</translation>
    </message>
    <message>
        <source>Objects 3D</source>
        <translation>3D-objekter</translation>
    </message>
    <message>
        <source>Vectors</source>
        <translation>Vektorer</translation>
    </message>
    <message>
        <source>Auto setup</source>
        <translation>Automatisk setup</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>Samtale</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Guide</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>filen findes ikke</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>det er en mappe, ikke en fil</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>det er ikke en fil</translation>
    </message>
    <message>
        <source>no permission to read the file</source>
        <translation>ingen tilladelse til at læse filen</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>filen er tom</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>mappen findes ikke</translation>
    </message>
    <message>
        <source>a file stands where the folder should be</source>
        <translation>der står en fil, hvor mappen skulle være</translation>
    </message>
    <message>
        <source>the folder takes no new files (no permission or a read-only disk)</source>
        <translation>mappen tager ikke imod nye filer (ingen tilladelse eller skrivebeskyttet disk)</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>filen er skrivebeskyttet</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>filen kunne ikke skrives</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation>filen kunne ikke læses</translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation>Faner</translation>
    </message>
    <message>
        <source>The image folders are not set.</source>
        <translation>Billedmapperne er ikke angivet.</translation>
    </message>
    <message>
        <source>Creating the ISO file was cancelled.</source>
        <translation>Oprettelsen af ISO-filen blev annulleret.</translation>
    </message>
    <message>
        <source>The program that writes ISO files (xorriso or genisoimage) is not installed.</source>
        <translation>Programmet, der skriver ISO-filer (xorriso eller genisoimage), er ikke installeret.</translation>
    </message>
    <message>
        <source>The program that writes ISO files could not be started.</source>
        <translation>Programmet, der skriver ISO-filer, kunne ikke startes.</translation>
    </message>
    <message>
        <source>The program that writes ISO files did not finish in time.</source>
        <translation>Programmet, der skriver ISO-filer, blev ikke færdigt i tide.</translation>
    </message>
    <message>
        <source>The program that writes ISO files failed (exit code %1).</source>
        <translation>Programmet, der skriver ISO-filer, mislykkedes (afslutningskode %1).</translation>
    </message>
    <message>
        <source>The ISO file could not be written.</source>
        <translation>ISO-filen kunne ikke skrives.</translation>
    </message>
    <message>
        <source>Bolton entire index: not measured</source>
        <translation>Boltons samlede indeks: ikke målt</translation>
    </message>
    <message>
        <source>Bolton partial index: not measured</source>
        <translation>Boltons partielle indeks: ikke målt</translation>
    </message>
    <message>
        <source>Tonn: not measured</source>
        <translation>Tonn: ikke målt</translation>
    </message>
    <message>
        <source>Aligners</source>
        <translation>Alignere</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Arches</source>
        <translation>Buer</translation>
    </message>
    <message>
        <source>Articulator</source>
        <translation>Artikulator</translation>
    </message>
    <message>
        <source>Begin position</source>
        <translation>Startposition</translation>
    </message>
    <message>
        <source>Cefalometry</source>
        <translation>Kefalometri</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Kefalometri</translation>
    </message>
    <message>
        <source>Clinical card</source>
        <translation>Klinisk kort</translation>
    </message>
    <message>
        <source>IPA</source>
        <translation>IPA</translation>
    </message>
    <message>
        <source>Implants</source>
        <translation>Implantater</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Måling</translation>
    </message>
    <message>
        <source>MotionBar</source>
        <translation>MotionBar</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Noter</translation>
    </message>
    <message>
        <source>Object 3D</source>
        <translation>3D-objekt</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Billeder</translation>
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
        <translation>Kirurgi</translation>
    </message>
    <message>
        <source>Wafer</source>
        <translation>Kirurgisk skinne</translation>
    </message>
    <message>
        <source>S%1: %2 mm</source>
        <translation>S%1: %2 mm</translation>
    </message>
    <message>
        <source>S%1: not measured</source>
        <translation>S%1: ikke målt</translation>
    </message>
    <message>
        <source>Lundstrom maxilla: not measured</source>
        <translation>Lundström overkæbe: ikke målt</translation>
    </message>
    <message>
        <source>Lundstrom maxilla %1, discrepancy: not measured</source>
        <translation>Lundström overkæbe %1, uoverensstemmelse: ikke målt</translation>
    </message>
    <message>
        <source>Lundstrom mandible: not measured</source>
        <translation>Lundström underkæbe: ikke målt</translation>
    </message>
    <message>
        <source>Lundstrom mandible %1, discrepancy: not measured</source>
        <translation>Lundström underkæbe %1, uoverensstemmelse: ikke målt</translation>
    </message>
    <message>
        <source>Korkhaus: not measured</source>
        <translation>Korkhaus: ikke målt</translation>
    </message>
    <message>
        <source>Korkhaus maxilla deviation: %1 mm, mandible deviation: not measured</source>
        <translation>Korkhaus afvigelse overkæbe: %1 mm, afvigelse underkæbe: ikke målt</translation>
    </message>
    <message>
        <source>Korkhaus maxilla deviation: not measured, mandible deviation: %1 mm</source>
        <translation>Korkhaus afvigelse overkæbe: ikke målt, afvigelse underkæbe: %1 mm</translation>
    </message>
    <message>
        <source>Korkhaus maxilla and mandible deviation: not measured</source>
        <translation>Korkhaus afvigelse over- og underkæbe: ikke målt</translation>
    </message>
    <message>
        <source>Popovich: not measured</source>
        <translation>Popovich: ikke målt</translation>
    </message>
    <message>
        <source>Popovich maxilla expected: %1 mm, left side measured: %2 mm, left side deviation: %3 mm, right side not measured</source>
        <translation>Popovich overkæbe forventet: %1 mm, venstre side målt: %2 mm, afvigelse venstre side: %3 mm, højre side ikke målt</translation>
    </message>
    <message>
        <source>Popovich maxilla expected: %1 mm, left side not measured, right side measured: %2 mm, right side deviation: %3 mm</source>
        <translation>Popovich overkæbe forventet: %1 mm, venstre side ikke målt, højre side målt: %2 mm, afvigelse højre side: %3 mm</translation>
    </message>
    <message>
        <source>Popovich maxilla expected: %1 mm, left and right sides not measured</source>
        <translation>Popovich overkæbe forventet: %1 mm, venstre og højre side ikke målt</translation>
    </message>
    <message>
        <source>Popovich mandible expected: %1 mm, left side measured: %2 mm, left side deviation: %3 mm, right side not measured</source>
        <translation>Popovich underkæbe forventet: %1 mm, venstre side målt: %2 mm, afvigelse venstre side: %3 mm, højre side ikke målt</translation>
    </message>
    <message>
        <source>Popovich mandible expected: %1 mm, left side not measured, right side measured: %2 mm, right side deviation: %3 mm</source>
        <translation>Popovich underkæbe forventet: %1 mm, venstre side ikke målt, højre side målt: %2 mm, afvigelse højre side: %3 mm</translation>
    </message>
    <message>
        <source>Popovich mandible expected: %1 mm, left and right sides not measured</source>
        <translation>Popovich underkæbe forventet: %1 mm, venstre og højre side ikke målt</translation>
    </message>
    <message>
        <source>Pont: not measured</source>
        <translation>Pont: ikke målt</translation>
    </message>
    <message>
        <source>Pont maxilla anterior width deviation: %1 mm, posterior width not measured</source>
        <translation>Pont afvigelse af forreste bredde i overkæben: %1 mm, bageste bredde ikke målt</translation>
    </message>
    <message>
        <source>Pont maxilla anterior width not measured, posterior width deviation: %1 mm</source>
        <translation>Pont forreste bredde i overkæben ikke målt, afvigelse af bageste bredde: %1 mm</translation>
    </message>
    <message>
        <source>Pont maxilla widths: not measured</source>
        <translation>Pont bredder i overkæben: ikke målt</translation>
    </message>
    <message>
        <source>Pont mandible anterior width deviation: %1 mm, posterior width not measured</source>
        <translation>Pont afvigelse af forreste bredde i underkæben: %1 mm, bageste bredde ikke målt</translation>
    </message>
    <message>
        <source>Pont mandible anterior width not measured, posterior width deviation: %1 mm</source>
        <translation>Pont forreste bredde i underkæben ikke målt, afvigelse af bageste bredde: %1 mm</translation>
    </message>
    <message>
        <source>Pont mandible widths: not measured</source>
        <translation>Pont bredder i underkæben: ikke målt</translation>
    </message>
    <message>
        <source>Anterio ratio: not measured</source>
        <translation>Forreste forhold: ikke målt</translation>
    </message>
    <message>
        <source>PARIndex: not measured</source>
        <translation>PAR-indeks: ikke målt</translation>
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
        <translation>filen er for kort</translation>
    </message>
    <message>
        <source>file shorter than its facet count</source>
        <translation>filen er kortere end dens antal facetter kræver</translation>
    </message>
    <message>
        <source>text outside a solid</source>
        <translation>tekst uden for en &quot;solid&quot;-blok</translation>
    </message>
    <message>
        <source>facet expected</source>
        <translation>&quot;facet&quot; forventet</translation>
    </message>
    <message>
        <source>bad facet normal</source>
        <translation>ugyldig facetnormal</translation>
    </message>
    <message>
        <source>outer loop expected</source>
        <translation>&quot;outer loop&quot; forventet</translation>
    </message>
    <message>
        <source>bad vertex</source>
        <translation>ugyldigt hjørnepunkt</translation>
    </message>
    <message>
        <source>facet end expected</source>
        <translation>facettens slutning forventet</translation>
    </message>
    <message>
        <source>no solid</source>
        <translation>ingen &quot;solid&quot;-blok</translation>
    </message>
</context>
<context>
    <name>Moveable</name>
    <message>
        <source>degrees</source>
        <translation>grader</translation>
    </message>
    <message>
        <source>Rotation around long-axis: </source>
        <translation>Rotation om længdeaksen: </translation>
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
        <translation>Startposition</translation>
    </message>
    <message>
        <source>Manual setup</source>
        <translation>Manuelt setup</translation>
    </message>
</context>
<context>
    <name>NotesTabWidget</name>
    <message>
        <source>Change color</source>
        <translation>Skift farve</translation>
    </message>
    <message>
        <source>Change note</source>
        <translation>Ændr note</translation>
    </message>
    <message>
        <source>Add note</source>
        <translation>Tilføj note</translation>
    </message>
    <message>
        <source>Add note region</source>
        <translation>Tilføj noteområde</translation>
    </message>
    <message>
        <source>Clear note region</source>
        <translation>Ryd noteområde</translation>
    </message>
    <message>
        <source>Remove note</source>
        <translation>Fjern note</translation>
    </message>
    <message>
        <source>Add attachement</source>
        <translation>Tilføj vedhæftning</translation>
    </message>
    <message>
        <source>Remove attachement</source>
        <translation>Fjern vedhæftning</translation>
    </message>
    <message>
        <source>Print selected note</source>
        <translation>Udskriv valgt note</translation>
    </message>
    <message>
        <source>Print all notes</source>
        <translation>Udskriv alle noter</translation>
    </message>
    <message>
        <source>Save selected note</source>
        <translation>Gem valgt note</translation>
    </message>
    <message>
        <source>Save all notes</source>
        <translation>Gem alle noter</translation>
    </message>
</context>
<context>
    <name>Objects3DTabActionsGenerator</name>
    <message>
        <source>Change object name</source>
        <translation>Skift objektnavn</translation>
    </message>
    <message>
        <source>Change object color</source>
        <translation>Skift objektfarve</translation>
    </message>
    <message>
        <source>Remove object</source>
        <translation>Fjern objekt</translation>
    </message>
    <message>
        <source>Duplicate object</source>
        <translation>Duplikér objekt</translation>
    </message>
    <message>
        <source>Reverse object</source>
        <translation>Vend objekt</translation>
    </message>
    <message>
        <source>Change group name</source>
        <translation>Skift gruppenavn</translation>
    </message>
    <message>
        <source>Change group color</source>
        <translation>Skift gruppefarve</translation>
    </message>
    <message>
        <source>Remove group (ungroup objects)</source>
        <translation>Fjern gruppe (ophæv gruppering)</translation>
    </message>
    <message>
        <source>Duplicate group</source>
        <translation>Duplikér gruppe</translation>
    </message>
    <message>
        <source>Reverse group</source>
        <translation>Vend gruppe</translation>
    </message>
    <message>
        <source>Export object</source>
        <translation>Eksportér objekt</translation>
    </message>
    <message>
        <source>Upload object</source>
        <translation>Upload objekt</translation>
    </message>
    <message>
        <source>Upload object with scan bodies</source>
        <translation>Upload objekt med scanbodies</translation>
    </message>
    <message>
        <source>Add inserts to object</source>
        <translation>Tilføj indsatser til objekt</translation>
    </message>
    <message>
        <source>Add abutments to object</source>
        <translation>Tilføj abutments til objekt</translation>
    </message>
    <message>
        <source>Cut holes by implants</source>
        <translation>Skær huller med implantater</translation>
    </message>
    <message>
        <source>Cut holes by inserts</source>
        <translation>Skær huller med indsatser</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Vis alle</translation>
    </message>
    <message>
        <source>Hide all</source>
        <translation>Skjul alle</translation>
    </message>
    <message>
        <source>Create nerve</source>
        <translation>Opret nerve</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Egenskaber</translation>
    </message>
</context>
<context>
    <name>OpenResultFile</name>
    <message>
        <source>The file was written to:
%1
It could not be opened here.</source>
        <translation>Filen blev skrevet til:
%1
Den kunne ikke åbnes her.</translation>
    </message>
    <message>
        <source>The file was written to:
%1
No program on this computer opens files of this type (%2).</source>
        <translation>Filen blev skrevet til:
%1
Intet program på denne computer åbner filer af denne type (%2).</translation>
    </message>
    <message>
        <source>The file was written to:
%1
in the folder:
%2</source>
        <translation>Filen blev skrevet til:
%1
i mappen:
%2</translation>
    </message>
</context>
<context>
    <name>PictureInfoDialog</name>
    <message>
        <source>Left_Profile</source>
        <translation>Profil_venstre</translation>
    </message>
    <message>
        <source>Left_Semi_Profile</source>
        <translation>Halvprofil_venstre</translation>
    </message>
    <message>
        <source>Anfas</source>
        <translation>En_face</translation>
    </message>
    <message>
        <source>Smile</source>
        <translation>Smil</translation>
    </message>
    <message>
        <source>Right_Semi_Profile</source>
        <translation>Halvprofil_højre</translation>
    </message>
    <message>
        <source>Right_Profile</source>
        <translation>Profil_højre</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Kefalometri</translation>
    </message>
    <message>
        <source>Pantomogram</source>
        <translation>Panoramarøntgen</translation>
    </message>
    <message>
        <source>PA</source>
        <translation>PA</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Overkæbe</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Underkæbe</translation>
    </message>
    <message>
        <source>Occlusion</source>
        <translation>Okklusion</translation>
    </message>
    <message>
        <source>Right_In_Mounth</source>
        <translation>Intraoral_højre</translation>
    </message>
    <message>
        <source>Left_In_Mounth</source>
        <translation>Intraoral_venstre</translation>
    </message>
</context>
<context>
    <name>PicturesItemDelegate</name>
    <message>
        <source> [no date]</source>
        <translation> [ingen dato]</translation>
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
        <translation>Angiv_i_indstillinger</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linje</translation>
    </message>
    <message>
        <source>version</source>
        <translation>version</translation>
    </message>
    <message>
        <source>Put off brackets</source>
        <translation>Fjern brackets</translation>
    </message>
    <message>
        <source>Save brackets position to XML</source>
        <translation>Gem bracketposition i XML</translation>
    </message>
    <message>
        <source>Load brackets position from XML</source>
        <translation>Indlæs bracketposition fra XML</translation>
    </message>
    <message>
        <source>0. Undefined</source>
        <translation>0. Udefineret</translation>
    </message>
    <message>
        <source>1. Contact</source>
        <translation>1. Kontakt</translation>
    </message>
    <message>
        <source>2. Appointed - consultation</source>
        <translation>2. Aftale - konsultation</translation>
    </message>
    <message>
        <source>3. Dental treatment</source>
        <translation>3. Tandbehandling</translation>
    </message>
    <message>
        <source>4. Appointment diagnosis</source>
        <translation>4. Aftale - diagnose</translation>
    </message>
    <message>
        <source>5. Rejected</source>
        <translation>5. Afvist</translation>
    </message>
    <message>
        <source>6. Qualified</source>
        <translation>6. Kvalificeret</translation>
    </message>
    <message>
        <source>7. Appointment - plan</source>
        <translation>7. Aftale - plan</translation>
    </message>
    <message>
        <source>8. Resignation</source>
        <translation>8. Fravalg</translation>
    </message>
    <message>
        <source>9. Signing a contract</source>
        <translation>9. Kontraktunderskrift</translation>
    </message>
    <message>
        <source>10. First payment</source>
        <translation>10. Første betaling</translation>
    </message>
    <message>
        <source>11. Int the course of treatment</source>
        <translation>11. I behandling</translation>
    </message>
    <message>
        <source>12. Retention</source>
        <translation>12. Retention</translation>
    </message>
    <message>
        <source>13. Archival</source>
        <translation>13. Arkiveret</translation>
    </message>
    <message>
        <source>14. Test</source>
        <translation>14. Test</translation>
    </message>
    <message>
        <source>Safety zone is set bellow secure value (%1 mm). We do not recommend to use it. Are you still want to continue?</source>
        <translation>Sikkerhedszonen er sat under den sikre værdi (%1 mm). Vi anbefaler ikke at bruge den. Vil du stadig fortsætte?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advarsel</translation>
    </message>
    <message>
        <source>Don&apos;t show again.</source>
        <translation>Vis ikke igen.</translation>
    </message>
    <message>
        <source>Tooth:</source>
        <translation>Tand:</translation>
    </message>
    <message>
        <source>Finding the best occlusion...</source>
        <translation>Finder den bedste okklusion...</translation>
    </message>
    <message>
        <source>Creating brackets set...</source>
        <translation>Opretter bracketsæt...</translation>
    </message>
    <message>
        <source>Generating XML...</source>
        <translation>Genererer XML...</translation>
    </message>
    <message>
        <source>Generating medical card...</source>
        <translation>Genererer journalkort...</translation>
    </message>
    <message>
        <source>Exporting model...</source>
        <translation>Eksporterer model...</translation>
    </message>
    <message>
        <source>Occlusion measurement</source>
        <translation>Okklusionsmåling</translation>
    </message>
    <message>
        <source>Right mouse click to pick right condyle point</source>
        <translation>Højreklik for at vælge punkt på højre kondyl</translation>
    </message>
    <message>
        <source>Right mouse click to pick left condyle point</source>
        <translation>Højreklik for at vælge punkt på venstre kondyl</translation>
    </message>
    <message>
        <source>Right mouse click to pick contour point</source>
        <translation>Højreklik for at vælge konturpunkt</translation>
    </message>
    <message>
        <source>Right mouse click on contour point to add new point</source>
        <translation>Højreklik på konturpunkt for at tilføje nyt punkt</translation>
    </message>
    <message>
        <source>Right mouse click on contour point to remove this point</source>
        <translation>Højreklik på konturpunkt for at fjerne det</translation>
    </message>
    <message>
        <source>Right mouse click to pick global coordinate system point</source>
        <translation>Højreklik for at vælge punkt i det globale koordinatsystem</translation>
    </message>
    <message>
        <source>Right mouse click to pick plane point</source>
        <translation>Højreklik for at vælge planpunkt</translation>
    </message>
    <message>
        <source>Right mouse click to pick point for surgery</source>
        <translation>Højreklik for at vælge punkt til kirurgi</translation>
    </message>
    <message>
        <source>Right mouse click to pick drill guide points</source>
        <translation>Højreklik for at vælge boreskabelonens punkter</translation>
    </message>
    <message>
        <source>Right mouse click to pick guide point</source>
        <translation>Højreklik for at vælge guidepunkt</translation>
    </message>
    <message>
        <source>Right mouse click to pick macro measurement point</source>
        <translation>Højreklik for at vælge punkt til makromåling</translation>
    </message>
    <message>
        <source>Right mouse click to add note region</source>
        <translation>Højreklik for at tilføje noteområde</translation>
    </message>
    <message>
        <source>Right mouse click to pick measurement point</source>
        <translation>Højreklik for at vælge målepunkt</translation>
    </message>
    <message>
        <source>Right mouse click to pick object to split</source>
        <translation>Højreklik for at vælge objekt, der skal opdeles</translation>
    </message>
    <message>
        <source>Right mouse click to pick symetry point</source>
        <translation>Højreklik for at vælge symmetripunkt</translation>
    </message>
    <message>
        <source>You can&apos;t pick more than one point on the same side of the &apos;y&apos; axis at the same time</source>
        <translation>Du kan ikke vælge mere end ét punkt på samme side af &apos;y&apos;-aksen ad gangen</translation>
    </message>
    <message>
        <source>Anterio</source>
        <translation>Forreste forhold</translation>
    </message>
    <message>
        <source>incomplete</source>
        <translation>ufuldstændig</translation>
    </message>
    <message>
        <source>Bolton</source>
        <translation>Bolton</translation>
    </message>
    <message>
        <source>Cracow analyse</source>
        <translation>Krakow-analyse</translation>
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
        <translation>PAR-indeks</translation>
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
        <translation>Symmetri</translation>
    </message>
    <message>
        <source>Teeth heights</source>
        <translation>Tandhøjder</translation>
    </message>
    <message>
        <source>Tonn</source>
        <translation>Tonn</translation>
    </message>
    <message>
        <source>Comparison study</source>
        <translation>Sammenligningsundersøgelse</translation>
    </message>
    <message>
        <source>Superimposition</source>
        <translation>Superposition</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blå</translation>
    </message>
    <message>
        <source>Coral</source>
        <translation>Koral</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Grå</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grøn</translation>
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
        <translation>Rødbrun</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Marineblå</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliven</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Orchid</source>
        <translation>Orkidé</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Lyserød</translation>
    </message>
    <message>
        <source>Plum</source>
        <translation>Blomme</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Lilla</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rød</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Sølv</translation>
    </message>
    <message>
        <source>Tomato</source>
        <translation>Tomat</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Turkis</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gul</translation>
    </message>
    <message>
        <source>Software initialization. Please wait...</source>
        <translation>Programmet startes. Vent venligst...</translation>
    </message>
    <message>
        <source>Application is already running!</source>
        <translation>Programmet kører allerede!</translation>
    </message>
    <message>
        <source>Last opened %1</source>
        <translation>Senest åbnet %1</translation>
    </message>
    <message>
        <source>Selected: %1</source>
        <translation>Valgt: %1</translation>
    </message>
    <message>
        <source>You have picked %1 point(s)</source>
        <translation>Valgte punkter: %1</translation>
    </message>
    <message>
        <source>Right mouse click on the model to pick point for superimposition</source>
        <translation>Højreklik på modellen for at vælge punkt til superposition</translation>
    </message>
    <message>
        <source>Right mouse click to pick cephalometry point %1 [ %2 ]</source>
        <translation>Højreklik for at vælge kefalometripunkt %1 [ %2 ]</translation>
    </message>
    <message>
        <source>Collision detected</source>
        <translation>Kollision fundet</translation>
    </message>
    <message>
        <source>Rotation %4: %1, %5: %2, %6: %3</source>
        <translation>Rotation %4: %1, %5: %2, %6: %3</translation>
    </message>
    <message>
        <source>Panning %4: %1, %5: %2, %6: %3</source>
        <translation>Panorering %4: %1, %5: %2, %6: %3</translation>
    </message>
    <message>
        <source>Select point for cut</source>
        <translation>Vælg punkt til snit</translation>
    </message>
    <message>
        <source>Input calculation name:</source>
        <translation>Indtast beregningens navn:</translation>
    </message>
    <message>
        <source>Calculation type:</source>
        <translation>Beregningstype:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annullér</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Opret</translation>
    </message>
    <message>
        <source>Creating motion set...</source>
        <translation>Opretter bevægelsessæt...</translation>
    </message>
    <message>
        <source>Calculating setup steps...</source>
        <translation>Beregner setup-trin...</translation>
    </message>
    <message>
        <source>Analysing model...</source>
        <translation>Analyserer model...</translation>
    </message>
    <message>
        <source>Calculating occlusion...</source>
        <translation>Beregner okklusion...</translation>
    </message>
    <message>
        <source>Calculating collisions...</source>
        <translation>Beregner kollisioner...</translation>
    </message>
    <message>
        <source>Right Condyle</source>
        <translation>Højre kondyl</translation>
    </message>
    <message>
        <source>Left Condyle</source>
        <translation>Venstre kondyl</translation>
    </message>
    <message>
        <source>Incisal Point</source>
        <translation>Incisalpunkt</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Vinkel</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Bag</translation>
    </message>
    <message>
        <source>Couple replacement</source>
        <translation>Erstatning med kraftpar</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>For</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>Horisontalplan</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientering</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Overbite</translation>
    </message>
    <message>
        <source>Pick first arch center on incisors</source>
        <translation>Vælg første buecentrum på incisiverne</translation>
    </message>
    <message>
        <source>Pick second arch center on incisors</source>
        <translation>Vælg andet buecentrum på incisiverne</translation>
    </message>
    <message>
        <source>Plane to plane</source>
        <translation>Plan til plan</translation>
    </message>
    <message>
        <source>Point to plane</source>
        <translation>Punkt til plan</translation>
    </message>
    <message>
        <source>Reference point</source>
        <translation>Referencepunkt</translation>
    </message>
    <message>
        <source>Sagittal plane</source>
        <translation>Sagittalplan</translation>
    </message>
    <message>
        <source>Substraction</source>
        <translation>Differens</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Sum</translation>
    </message>
    <message>
        <source>Virtual articulator protrusion: %1</source>
        <translation>Virtuel artikulator, protrusion: %1</translation>
    </message>
    <message>
        <source>Virtual articulator rotation around condyles: %1</source>
        <translation>Virtuel artikulator, rotation om kondylerne: %1</translation>
    </message>
    <message>
        <source>Virtual articulator rotation around left condyle: %1</source>
        <translation>Virtuel artikulator, rotation om venstre kondyl: %1</translation>
    </message>
    <message>
        <source>Virtual articulator rotation around right condyle: %1</source>
        <translation>Virtuel artikulator, rotation om højre kondyl: %1</translation>
    </message>
    <message>
        <source>Pick first side arch point</source>
        <translation>Vælg første sidepunkt på buen</translation>
    </message>
    <message>
        <source>Pick second side arch point</source>
        <translation>Vælg andet sidepunkt på buen</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Send model to server!</source>
        <translation>Send modellen til serveren!</translation>
    </message>
    <message>
        <source>Unaccept upper brakcets</source>
        <translation>Fortryd accept af øvre brackets</translation>
    </message>
    <message>
        <source>Accept upper brakcets</source>
        <translation>Acceptér øvre brackets</translation>
    </message>
    <message>
        <source>Unaccept lower brakcets</source>
        <translation>Fortryd accept af nedre brackets</translation>
    </message>
    <message>
        <source>Accept lower brakcets</source>
        <translation>Acceptér nedre brackets</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fejl</translation>
    </message>
    <message>
        <source>Generating implant failed!</source>
        <translation>Oprettelse af implantat mislykkedes!</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>Leverandør</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivelse</translation>
    </message>
    <message>
        <source>Objects 3D</source>
        <translation>3D-objekter</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Articulator</source>
        <translation>Artikulator</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientering</translation>
    </message>
    <message>
        <source>Wafer</source>
        <translation>Kirurgisk skinne</translation>
    </message>
    <message>
        <source>Drill guide</source>
        <translation>Boreskabelon</translation>
    </message>
    <message>
        <source>Surgery</source>
        <translation>Kirurgi</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Målinger</translation>
    </message>
    <message>
        <source>Implants</source>
        <translation>Implantater</translation>
    </message>
    <message>
        <source>Wax-up</source>
        <translation>Wax-up</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Billeder</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Kefalometri</translation>
    </message>
    <message>
        <source>Missing tooth or tooth does not have all the measurements cause the algorithm will NOT work</source>
        <translation>Manglende tand eller tand uden alle målinger, så algoritmen vil IKKE fungere</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Mellemliggende</translation>
    </message>
    <message>
        <source>Temporary layout</source>
        <translation>Midlertidigt layout</translation>
    </message>
    <message>
        <source> weeks</source>
        <translation> uger</translation>
    </message>
    <message>
        <source>Close application</source>
        <translation>Luk programmet</translation>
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
        <translation>Gem</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Gem alle</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Åbn</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Ja til &amp;alle</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nej</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Ne&amp;j til alle</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Afbryd</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Prøv igen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Forkast</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjælp</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anvend</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Nulstil</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Genskab standarder</translation>
    </message>
</context>
<context>
    <name>Study</name>
    <message>
        <source>Tooth</source>
        <translation>Tand</translation>
    </message>
    <message>
        <source>cut short or damaged at chunk 0x%1</source>
        <translation>afkortet eller beskadiget ved blok 0x%1</translation>
    </message>
    <message>
        <source>not a study file, nor a laboratory model file that could be read</source>
        <translation>hverken en undersøgelsesfil eller en laboratoriemodelfil, der kan læses</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation>filen kunne ikke læses</translation>
    </message>
    <message>
        <source>not a study file</source>
        <translation>ikke en undersøgelsesfil</translation>
    </message>
    <message>
        <source>written by a newer version of the program</source>
        <translation>skrevet af en nyere version af programmet</translation>
    </message>
    <message>
        <source>a bracket&apos;s slot point is not a position on a model</source>
        <translation>et bracket-slots punkt er ikke en position på en model</translation>
    </message>
    <message>
        <source>Generated</source>
        <translation>Genereret</translation>
    </message>
    <message>
        <source>Generated cephalometry picture</source>
        <translation>Genereret kefalometrisk billede</translation>
    </message>
</context>
<context>
    <name>SuperimpositionViewWidget</name>
    <message>
        <source>Show volume left section</source>
        <translation>Vis venstre snit af volumen</translation>
    </message>
    <message>
        <source>Show volume front section</source>
        <translation>Vis forreste snit af volumen</translation>
    </message>
    <message>
        <source>Show volume right section</source>
        <translation>Vis højre snit af volumen</translation>
    </message>
    <message>
        <source>Superimpose</source>
        <translation>Superponér</translation>
    </message>
    <message>
        <source>Clear points</source>
        <translation>Ryd punkter</translation>
    </message>
    <message>
        <source>Clear last point on upper view</source>
        <translation>Ryd sidste punkt i øvre visning</translation>
    </message>
    <message>
        <source>Clear last point on lower view</source>
        <translation>Ryd sidste punkt i nedre visning</translation>
    </message>
    <message>
        <source>Superimpose each part separately</source>
        <translation>Superponér hver del for sig</translation>
    </message>
    <message>
        <source>Common transformation</source>
        <translation>Fælles transformation</translation>
    </message>
</context>
<context>
    <name>ToolBarGenerator</name>
    <message>
        <source>Implant properties</source>
        <translation>Implantategenskaber</translation>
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
        <translation>Redigér</translation>
    </message>
    <message>
        <source>EditToolbar</source>
        <translation>EditToolbar</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Visninger</translation>
    </message>
    <message>
        <source>ViewToolbar</source>
        <translation>ViewToolbar</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>Handlinger</translation>
    </message>
    <message>
        <source>OperationsToolbar</source>
        <translation>OperationsToolbar</translation>
    </message>
    <message>
        <source>View operations</source>
        <translation>Visningshandlinger</translation>
    </message>
    <message>
        <source>ViewOperationsToolbar</source>
        <translation>ViewOperationsToolbar</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Synlighed</translation>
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
        <translation>Lægesamtale</translation>
    </message>
    <message>
        <source>Roth metal brackets</source>
        <translation>Roth metalbrackets</translation>
    </message>
    <message>
        <source>Roth self-ligating brackets</source>
        <translation>Roth selvligerende brackets</translation>
    </message>
    <message>
        <source>Roth aesthetic brackets</source>
        <translation>Roth æstetiske brackets</translation>
    </message>
</context>
<context>
    <name>Vexa::MainWindow</name>
    <message>
        <source>version</source>
        <translation>version</translation>
    </message>
    <message>
        <source>Colors adjustments</source>
        <translation>Farvejusteringer</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Lysstyrke</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not available in this version</source>
        <translation>&quot;%1&quot; er ikke tilgængelig i denne version</translation>
    </message>
    <message>
        <source>Superimpose models</source>
        <translation>Superponér modeller</translation>
    </message>
    <message>
        <source>Cancel the current superimposition before superimposing models again.</source>
        <translation>Annullér den aktuelle superposition, før modellerne superponeres igen.</translation>
    </message>
    <message>
        <source>Loading error</source>
        <translation>Indlæsningsfejl</translation>
    </message>
    <message>
        <source>Error during memory allocation</source>
        <translation>Fejl under hukommelsestildeling</translation>
    </message>
    <message>
        <source>study.iso</source>
        <translation>undersoegelse.iso</translation>
    </message>
    <message>
        <source>Pick CD container directory</source>
        <translation>Vælg mappe til CD-beholder</translation>
    </message>
    <message>
        <source>ISO files (*.iso)</source>
        <translation>ISO-filer (*.iso)</translation>
    </message>
    <message>
        <source>Saving study</source>
        <translation>Gemmer undersøgelse</translation>
    </message>
    <message>
        <source>Saving error</source>
        <translation>Fejl ved gemning</translation>
    </message>
    <message>
        <source>Error during saving study file</source>
        <translation>Fejl under gemning af undersøgelsesfil</translation>
    </message>
    <message>
        <source>Memory error</source>
        <translation>Hukommelsesfejl</translation>
    </message>
    <message>
        <source>Creating ISO file</source>
        <translation>Opretter ISO-fil</translation>
    </message>
    <message>
        <source>ISO file error</source>
        <translation>ISO-filfejl</translation>
    </message>
    <message>
        <source>Final position</source>
        <translation>Slutposition</translation>
    </message>
    <message>
        <source>Begin position</source>
        <translation>Startposition</translation>
    </message>
    <message>
        <source>Loading model file</source>
        <translation>Indlæser modelfil</translation>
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
        <translation>Linje</translation>
    </message>
    <message>
        <source>Implant</source>
        <translation>Implantat</translation>
    </message>
    <message>
        <source>Implant diameter</source>
        <translation>Implantatdiameter</translation>
    </message>
    <message>
        <source>Implant height</source>
        <translation>Implantathøjde</translation>
    </message>
    <message>
        <source>Tool diameter</source>
        <translation>Værktøjsdiameter</translation>
    </message>
    <message>
        <source>Height to stopper</source>
        <translation>Højde til stop</translation>
    </message>
    <message>
        <source>Drill guide report</source>
        <translation>Rapport for boreskabelon</translation>
    </message>
    <message>
        <source>This document is derived from a patient case created in the %1 software and based on information entered by a user of said software. The user of the %1 software is solely responsible for the patient case, and the correctness, completeness and adequacy of all information entered. This document does not constitute advice by the %1 and/or by its affiliates and partners in any specific or general case and does not replace the diagnosis of an appropriately qualified dental specialist. %1 and its affiliates &amp; partners therefore explicitly exclude any liability for direct, consequential, incidental, indirect, punitive or other damages, resulting from or in connection with this document, or any errors or incompleteness in the information entered into the %1 software.</source>
        <translation>Dette dokument stammer fra et patienttilfælde oprettet i programmet %1 og bygger på oplysninger indtastet af en bruger af programmet. Brugeren af programmet %1 er eneansvarlig for patienttilfældet og for rigtigheden, fuldstændigheden og egnetheden af alle indtastede oplysninger. Dette dokument udgør ikke rådgivning fra %1 og/eller dets tilknyttede selskaber og partnere i noget specifikt eller generelt tilfælde og erstatter ikke diagnosen fra en behørigt kvalificeret tandlæge. %1 og dets tilknyttede selskaber og partnere fraskriver sig derfor udtrykkeligt ethvert ansvar for direkte tab, følgeskader, hændelige, indirekte, pønale eller andre skader, der følger af eller hænger sammen med dette dokument, eller for fejl eller mangler i de oplysninger, der er indtastet i programmet %1.</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>Kundenavn</translation>
    </message>
    <message>
        <source>Creation date</source>
        <translation>Oprettelsesdato</translation>
    </message>
    <message>
        <source>Client reference</source>
        <translation>Kundereference</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Side</translation>
    </message>
    <message>
        <source>creators of</source>
        <translation>skabere af</translation>
    </message>
    <message>
        <source>DRILLING PROTOCOL</source>
        <translation>BOREPROTOKOL</translation>
    </message>
    <message>
        <source>General overview of case</source>
        <translation>Generel oversigt over tilfældet</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportér</translation>
    </message>
    <message>
        <source>STL (*.stl)</source>
        <translation>STL (*.stl)</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>Eksportfejl</translation>
    </message>
    <message>
        <source>Error during exporting model</source>
        <translation>Fejl under eksport af model</translation>
    </message>
    <message>
        <source>Save XML as</source>
        <translation>Gem XML som</translation>
    </message>
    <message>
        <source>XML files (*.xml)</source>
        <translation>XML-filer (*.xml)</translation>
    </message>
    <message>
        <source>Error during saving XML file</source>
        <translation>Fejl under gemning af XML-fil</translation>
    </message>
    <message>
        <source>Error during exporting objects</source>
        <translation>Fejl under eksport af objekter</translation>
    </message>
    <message>
        <source>Export picture</source>
        <translation>Eksportér billede</translation>
    </message>
    <message>
        <source>Cephalometry file (*.xml)</source>
        <translation>Kefalometrifil (*.xml)</translation>
    </message>
    <message>
        <source>Error during exporting cephalometry</source>
        <translation>Fejl under eksport af kefalometri</translation>
    </message>
    <message>
        <source>Remove?</source>
        <translation>Fjern?</translation>
    </message>
    <message>
        <source>Do you want remove this cephalometry? This action can not be undone!</source>
        <translation>Vil du fjerne denne kefalometri? Handlingen kan ikke fortrydes!</translation>
    </message>
    <message>
        <source>Remove error</source>
        <translation>Fejl ved fjernelse</translation>
    </message>
    <message>
        <source>Error during removing cephalometry</source>
        <translation>Fejl under fjernelse af kefalometri</translation>
    </message>
    <message>
        <source>the folder does not let the file go (no permission)</source>
        <translation>mappen tillader ikke at fjerne filen (ingen tilladelse)</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>filen findes ikke</translation>
    </message>
    <message>
        <source>Export attachements</source>
        <translation>Eksportér attachments</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjælp</translation>
    </message>
    <message>
        <source>Import DICOM files</source>
        <translation>Importér DICOM-filer</translation>
    </message>
    <message>
        <source>Import XRay file</source>
        <translation>Importér røntgenfil</translation>
    </message>
    <message>
        <source>DICOM Files (*)</source>
        <translation>DICOM-filer (*)</translation>
    </message>
    <message>
        <source>it holds no DICOM data set</source>
        <translation>den indeholder intet DICOM-datasæt</translation>
    </message>
    <message>
        <source>Selected file is not valid DICOM file</source>
        <translation>Den valgte fil er ikke en gyldig DICOM-fil</translation>
    </message>
    <message>
        <source>Patient: %1 %2
</source>
        <translation>Patient: %1 %2
</translation>
    </message>
    <message>
        <source>Do you want to import all files from directory ?</source>
        <translation>Vil du importere alle filer fra mappen?</translation>
    </message>
    <message>
        <source>Found %1 DICOM files</source>
        <translation>Fandt %1 DICOM-filer</translation>
    </message>
    <message>
        <source>Loading DICOMs</source>
        <translation>Indlæser DICOM</translation>
    </message>
    <message>
        <source>Error during loading DICOM file(s)</source>
        <translation>Fejl under indlæsning af DICOM-filer</translation>
    </message>
    <message>
        <source>Loading warning</source>
        <translation>Indlæsningsadvarsel</translation>
    </message>
    <message>
        <source>Image files (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</source>
        <translation>Billedfiler (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</translation>
    </message>
    <message>
        <source>Can not open selected image file</source>
        <translation>Den valgte billedfil kan ikke åbnes</translation>
    </message>
    <message>
        <source>Pick cefalometry file</source>
        <translation>Vælg kefalometrifil</translation>
    </message>
    <message>
        <source>Cefalometry files (*.xml)</source>
        <translation>Kefalometrifiler (*.xml)</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Kefalometri</translation>
    </message>
    <message>
        <source>Cephalometry with that name already exist. Do you want to continue?</source>
        <translation>Der findes allerede en kefalometri med det navn. Vil du fortsætte?</translation>
    </message>
    <message>
        <source>Import error</source>
        <translation>Importfejl</translation>
    </message>
    <message>
        <source>Error during importing cephalometry</source>
        <translation>Fejl under import af kefalometri</translation>
    </message>
    <message>
        <source>Mail to the laboratory</source>
        <translation>Mail til laboratoriet</translation>
    </message>
    <message>
        <source>The mail to the laboratory was not sent: the mail account is not set up.</source>
        <translation>Mailen til laboratoriet blev ikke sendt: mailkontoen er ikke sat op.</translation>
    </message>
    <message>
        <source>The mail to the laboratory was not sent: %1</source>
        <translation>Mailen til laboratoriet blev ikke sendt: %1</translation>
    </message>
    <message>
        <source>Mesio-distal teeth widths:</source>
        <translation>Meziodistale tandbredder:</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Tand %1</translation>
    </message>
    <message>
        <source>Mesio-distal teeth heights:</source>
        <translation>Meziodistale tandhøjder:</translation>
    </message>
    <message>
        <source>Model measurements</source>
        <translation>Modelmålinger</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Billeder</translation>
    </message>
    <message>
        <source>Objects 3D</source>
        <translation>3D-objekter</translation>
    </message>
    <message>
        <source>Vectors</source>
        <translation>Vektorer</translation>
    </message>
    <message>
        <source>Auto setup</source>
        <translation>Automatisk setup</translation>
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
        <translation>Tandsegmentering</translation>
    </message>
    <message>
        <source>Aligners</source>
        <translation>Alignere</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Noter</translation>
    </message>
    <message>
        <source>Arches</source>
        <translation>Buer</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Målinger</translation>
    </message>
    <message>
        <source>Clinical card</source>
        <translation>Klinisk kort</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>Samtale</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Guide</translation>
    </message>
    <message>
        <source>Surgery</source>
        <translation>Kirurgi</translation>
    </message>
    <message>
        <source>Wafer</source>
        <translation>Kirurgisk skinne</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fil</translation>
    </message>
    <message>
        <source>Print model 1:1</source>
        <translation>Udskriv model 1:1</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Rediger</translation>
    </message>
    <message>
        <source>M&amp;ovement</source>
        <translation>B&amp;evægelse</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Vis</translation>
    </message>
    <message>
        <source>Current view</source>
        <translation>Aktuel visning</translation>
    </message>
    <message>
        <source>&amp;Planes</source>
        <translation>&amp;Planer</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Snit</translation>
    </message>
    <message>
        <source>Mea&amp;surements</source>
        <translation>Må&amp;linger</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>Vær&amp;ktøjer</translation>
    </message>
    <message>
        <source>&amp;Skin</source>
        <translation>&amp;Tema</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Vin&amp;due</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>Værktøjslinjer</translation>
    </message>
    <message>
        <source>&amp;Manage models</source>
        <translation>&amp;Administrér modeller</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjælp</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigér</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Visninger</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modeller</translation>
    </message>
    <message>
        <source>Object 3D</source>
        <translation>3D-objekt</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Måling</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Setup</translation>
    </message>
    <message>
        <source>Cefalometry</source>
        <translation>Kefalometri</translation>
    </message>
    <message>
        <source>RUS</source>
        <translation>RUS</translation>
    </message>
    <message>
        <source>Implants</source>
        <translation>Implantater</translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation>Faner</translation>
    </message>
    <message>
        <source>Open model file</source>
        <translation>Åbn modelfil</translation>
    </message>
    <message>
        <source>Model files (*.stl; *.ply)</source>
        <translation>Modelfiler (*.stl; *.ply)</translation>
    </message>
    <message>
        <source>Object replace</source>
        <translation>Erstatning af objekt</translation>
    </message>
    <message>
        <source>Select object</source>
        <translation>Vælg objekt</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fejl</translation>
    </message>
    <message>
        <source>Import failed</source>
        <translation>Importen mislykkedes</translation>
    </message>
    <message>
        <source>Model files (*.stl)</source>
        <translation>Modelfiler (*.stl)</translation>
    </message>
    <message>
        <source>No objects found</source>
        <translation>Ingen objekter fundet</translation>
    </message>
    <message>
        <source>Attachment import</source>
        <translation>Import af attachment</translation>
    </message>
    <message>
        <source>Select parent tooth</source>
        <translation>Vælg overordnet tand</translation>
    </message>
    <message>
        <source>Merging upper teeth</source>
        <translation>Fletter øvre tænder</translation>
    </message>
    <message>
        <source>Merging lower teeth</source>
        <translation>Fletter nedre tænder</translation>
    </message>
    <message>
        <source>Model files (*.qvr)</source>
        <translation>Modelfiler (*.qvr)</translation>
    </message>
    <message>
        <source>Error during loading model file</source>
        <translation>Fejl under indlæsning af modelfil</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Fejl!</translation>
    </message>
    <message>
        <source>You can not add more models to this case</source>
        <translation>Du kan ikke tilføje flere modeller til dette tilfælde</translation>
    </message>
    <message>
        <source>Load model file</source>
        <translation>Indlæs modelfil</translation>
    </message>
    <message>
        <source>Model files (*.vexa;*.qvr)</source>
        <translation>Modelfiler (*.vexa;*.qvr)</translation>
    </message>
    <message>
        <source>Loading study file</source>
        <translation>Indlæser undersøgelsesfil</translation>
    </message>
    <message>
        <source>Error during loading study file</source>
        <translation>Fejl under indlæsning af undersøgelsesfil</translation>
    </message>
    <message>
        <source>Open articulator file</source>
        <translation>Åbn artikulatorfil</translation>
    </message>
    <message>
        <source>Articulator files (*.txt)</source>
        <translation>Artikulatorfiler (*.txt)</translation>
    </message>
    <message>
        <source>Loading articulator file</source>
        <translation>Indlæser artikulatorfil</translation>
    </message>
    <message>
        <source>Error during loading articulator file</source>
        <translation>Fejl under indlæsning af artikulatorfil</translation>
    </message>
    <message>
        <source>Import STL file</source>
        <translation>Importér STL-fil</translation>
    </message>
    <message>
        <source>Import maxilla STL file</source>
        <translation>Importér STL-fil for overkæben</translation>
    </message>
    <message>
        <source>Import mandible STL file</source>
        <translation>Importér STL-fil for underkæben</translation>
    </message>
    <message>
        <source>Error during importing STL file</source>
        <translation>Fejl under import af STL-fil</translation>
    </message>
    <message>
        <source>The model has an upper jaw already. Replace it?</source>
        <translation>Modellen har allerede en overkæbe. Erstat den?</translation>
    </message>
    <message>
        <source>The model has a lower jaw already. Replace it?</source>
        <translation>Modellen har allerede en underkæbe. Erstat den?</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importér</translation>
    </message>
    <message>
        <source>no model is open to take it</source>
        <translation>ingen model er åben til at modtage den</translation>
    </message>
    <message>
        <source>Importing STL file</source>
        <translation>Importerer STL-fil</translation>
    </message>
    <message>
        <source>the file holds no object with faces</source>
        <translation>filen indeholder intet objekt med flader</translation>
    </message>
    <message>
        <source>Accepting model</source>
        <translation>Accept af model</translation>
    </message>
    <message>
        <source>Accepting this model will result in placing order for alingers.
For mode information contact Halvec&apos;s office.
Are you sure you want to place order?</source>
        <translation>Accept af denne model medfører bestilling af alignere.
Kontakt Halvecs kontor for flere oplysninger.
Er du sikker på, at du vil bestille?</translation>
    </message>
    <message>
        <source>The model has no laboratory number.</source>
        <translation>Modellen har intet laboratorienummer.</translation>
    </message>
    <message>
        <source>Saving model file</source>
        <translation>Gemmer modelfil</translation>
    </message>
    <message>
        <source>Error during saving model file(s)</source>
        <translation>Fejl under gemning af modelfil(er)</translation>
    </message>
    <message>
        <source>Uploading study file</source>
        <translation>Uploader undersøgelsesfil</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>Order placed successfully.</source>
        <translation>Bestillingen er afgivet.</translation>
    </message>
    <message>
        <source>Model 1:1</source>
        <translation>Model 1:1</translation>
    </message>
    <message>
        <source>Model occlusion</source>
        <translation>Modelokklusion</translation>
    </message>
    <message>
        <source>view</source>
        <translation>visning</translation>
    </message>
    <message>
        <source>Instructions for use</source>
        <translation>Brugsanvisning</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Filen blev ikke fundet: %1</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Spørgsmål</translation>
    </message>
    <message>
        <source>PATIENT</source>
        <translation>PATIENT</translation>
    </message>
    <message>
        <source>CASE</source>
        <translation>TILFÆLDE</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annullér</translation>
    </message>
    <message>
        <source>Save PDF as</source>
        <translation>Gem PDF som</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-filer (*.pdf)</translation>
    </message>
    <message>
        <source>The PDF file %1 cannot be written.</source>
        <translation>PDF-filen %1 kan ikke skrives.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advarsel</translation>
    </message>
    <message>
        <source>The picture folder %1 cannot be made; the PDF is written without its pictures.</source>
        <translation>Billedmappen %1 kan ikke oprettes; PDF&apos;en skrives uden billeder.</translation>
    </message>
    <message>
        <source>Model files (*.vexa *.qvs *.qvr)</source>
        <translation>Modelfiler (*.vexa *.qvs *.qvr)</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation>filen kunne ikke læses</translation>
    </message>
    <message>
        <source>Load study file</source>
        <translation>Indlæs undersøgelsesfil</translation>
    </message>
    <message>
        <source>Study files (*.qvs)</source>
        <translation>Undersøgelsesfiler (*.qvs)</translation>
    </message>
    <message>
        <source>Calculating stripping</source>
        <translation>Beregner stripping</translation>
    </message>
    <message>
        <source>Cutting objects...</source>
        <translation>Skærer objekter...</translation>
    </message>
    <message>
        <source>Modified model file</source>
        <translation>Ændret modelfil</translation>
    </message>
    <message>
        <source>Do you want to save model file ?</source>
        <translation>Vil du gemme modelfilen?</translation>
    </message>
    <message>
        <source>New model</source>
        <translation>Ny model</translation>
    </message>
    <message>
        <source>Study saving</source>
        <translation>Gemning af undersøgelse</translation>
    </message>
    <message>
        <source>This file will be saved on your local machine. It will not change on Halvec&apos;s server.</source>
        <translation>Filen gemmes på din lokale computer. Den ændres ikke på Halvecs server.</translation>
    </message>
    <message>
        <source>Save model file as</source>
        <translation>Gem modelfil som</translation>
    </message>
    <message>
        <source>Model file (*.vexa)</source>
        <translation>Modelfil (*.vexa)</translation>
    </message>
    <message>
        <source>Error during saving model file</source>
        <translation>Fejl under gemning af modelfil</translation>
    </message>
    <message>
        <source>Surgical guide report</source>
        <translation>Rapport for kirurgisk skabelon</translation>
    </message>
    <message>
        <source> - </source>
        <translation> - </translation>
    </message>
    <message>
        <source>Patient name: </source>
        <translation>Patientnavn: </translation>
    </message>
    <message>
        <source>Journal number: </source>
        <translation>Journalnummer: </translation>
    </message>
    <message>
        <source>%1: automatic segmentation is not possible.
Try manually define teeth contours.</source>
        <translation>%1: automatisk segmentering er ikke mulig.
Prøv at definere tandkonturerne manuelt.</translation>
    </message>
    <message>
        <source>%1: teeth segmentation is finished!</source>
        <translation>%1: tandsegmenteringen er færdig!</translation>
    </message>
    <message>
        <source>Preparing semi-pro models...</source>
        <translation>Forbereder semi-pro-modeller...</translation>
    </message>
    <message>
        <source>Teeth segmentation batch</source>
        <translation>Batch-tandsegmentering</translation>
    </message>
    <message>
        <source>No result was made of these model files:
%1</source>
        <translation>Der kom intet resultat ud af disse modelfiler:
%1</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Model upload was successful.</source>
        <translation>Modellen er uploadet.</translation>
    </message>
    <message>
        <source>Uploding study file</source>
        <translation>Uploader undersøgelsesfil</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>Kunde-ID</translation>
    </message>
    <message>
        <source>Enter CLIENT ID to which you want to upload this model: </source>
        <translation>Indtast det KUNDE-ID, som modellen skal uploades til: </translation>
    </message>
    <message>
        <source>Upload this model to the account of client %1?</source>
        <translation>Upload modellen til kunde %1&apos;s konto?</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>The help pages are not installed. They are expected at:
%1</source>
        <translation>Hjælpesiderne er ikke installeret. De forventes her:
%1</translation>
    </message>
    <message>
        <source>(positive values towards anterior)</source>
        <translation>(positive værdier fremad)</translation>
    </message>
    <message>
        <source>(positive values towards coronal)</source>
        <translation>(positive værdier mod koronalt)</translation>
    </message>
    <message>
        <source>(positive values towards left)</source>
        <translation>(positive værdier mod venstre)</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse:</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>By:</translation>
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
        <translation>Dato:</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Navn:</translation>
    </message>
    <message>
        <source>Operator:</source>
        <translation>Operatør:</translation>
    </message>
    <message>
        <source>SSN:</source>
        <translation>CPR-nr.:</translation>
    </message>
    <message>
        <source>Sagittal (z) changes relative to the Frontal Plane</source>
        <translation>Sagittale (z) ændringer i forhold til frontalplanet</translation>
    </message>
    <message>
        <source>Sagittal (z) distances relative to the Frontal Plane</source>
        <translation>Sagittale (z) afstande i forhold til frontalplanet</translation>
    </message>
    <message>
        <source>Scan date:</source>
        <translation>Scanningsdato:</translation>
    </message>
    <message>
        <source>Transverse (x) changes relative to the Mid-Sagittal Plane</source>
        <translation>Transversale (x) ændringer i forhold til midtsagittalplanet</translation>
    </message>
    <message>
        <source>Transverse (x) distances relative to the Mid-Sagittal Plane</source>
        <translation>Transversale (x) afstande i forhold til midtsagittalplanet</translation>
    </message>
    <message>
        <source>Vertical (y) changes relative to the Frankfort Horizontal Plane</source>
        <translation>Vertikale (y) ændringer i forhold til Frankfurt-horisontalplanet</translation>
    </message>
    <message>
        <source>Vertical (y) distances relative to the Frankfort Horizontal Plane</source>
        <translation>Vertikale (y) afstande i forhold til Frankfurt-horisontalplanet</translation>
    </message>
    <message>
        <source>The series was loaded with these remarks:</source>
        <translation>Serien blev indlæst med disse bemærkninger:</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Om</translation>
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
        <translation>Bestilt</translation>
    </message>
    <message>
        <source>Realized</source>
        <translation>Udført</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>Arkiveret</translation>
    </message>
    <message>
        <source>User Account</source>
        <translation>Brugerkonto</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Brugernavn</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Adgangskode</translation>
    </message>
    <message>
        <source>Server unavailable</source>
        <translation>Server ikke tilgængelig</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Log ind</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Husk mig</translation>
    </message>
    <message>
        <source>Server available</source>
        <translation>Server tilgængelig</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Server is unavailable</source>
        <translation>Serveren er ikke tilgængelig</translation>
    </message>
    <message>
        <source>Log in failed!</source>
        <translation>Login mislykkedes!</translation>
    </message>
    <message>
        <source>Log in successful!</source>
        <translation>Login lykkedes!</translation>
    </message>
    <message>
        <source>You are now logged in.</source>
        <translation>Du er nu logget ind.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>3D Models</source>
        <translation>3D-modeller</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Vis</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Hent</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Opdatér</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Log ud</translation>
    </message>
    <message>
        <source>Order ID</source>
        <translation>Ordre-ID</translation>
    </message>
    <message>
        <source>Patient&apos;s name</source>
        <translation>Patientens navn</translation>
    </message>
    <message>
        <source>Patient&apos;s number</source>
        <translation>Patientens nummer</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Created at</source>
        <translation>Oprettet</translation>
    </message>
    <message>
        <source>The list of orders could not be loaded: %1</source>
        <translation>Ordrelisten kunne ikke indlæses: %1</translation>
    </message>
    <message>
        <source>Selection error</source>
        <translation>Valgfejl</translation>
    </message>
    <message>
        <source>Please select model to download</source>
        <translation>Vælg den model, der skal hentes</translation>
    </message>
    <message>
        <source>Save model as</source>
        <translation>Gem model som</translation>
    </message>
    <message>
        <source>Vexa Files</source>
        <translation>Vexa-filer</translation>
    </message>
    <message>
        <source>Downloading model</source>
        <translation>Henter model</translation>
    </message>
    <message>
        <source>Downlaod error</source>
        <translation>Fejl ved hentning</translation>
    </message>
    <message>
        <source>Model was not downloaded properly.</source>
        <translation>Modellen blev ikke hentet korrekt.</translation>
    </message>
    <message>
        <source>Waiting for examination</source>
        <translation>Venter på undersøgelse</translation>
    </message>
    <message>
        <source>Under examination</source>
        <translation>Under undersøgelse</translation>
    </message>
    <message>
        <source>Awaiting your verification</source>
        <translation>Venter på din bekræftelse</translation>
    </message>
    <message>
        <source>Aligners</source>
        <translation>Alignere</translation>
    </message>
    <message>
        <source>Model status</source>
        <translation>Modelstatus</translation>
    </message>
    <message>
        <source>Last modified</source>
        <translation>Senest ændret</translation>
    </message>
    <message>
        <source>Ready only model</source>
        <translation>Skrivebeskyttet model</translation>
    </message>
    <message>
        <source>This model will be downloaded in read only mode.</source>
        <translation>Modellen hentes skrivebeskyttet.</translation>
    </message>
    <message>
        <source>No temporary file can be made in %1: %2</source>
        <translation>Der kan ikke oprettes en midlertidig fil i %1: %2</translation>
    </message>
    <message>
        <source>Please select model to accept</source>
        <translation>Vælg den model, der skal accepteres</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fejl</translation>
    </message>
    <message>
        <source>You can not accept alrady accepted orders. You need to upload this model again to start new order process or contact Halvec in order to regulate this order</source>
        <translation>Du kan ikke acceptere allerede accepterede ordrer. Upload modellen igen for at starte en ny ordre, eller kontakt Halvec om denne ordre</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Ordre</translation>
    </message>
    <message>
        <source>Accepting this model will result in starting order for aligners in Halvec. 
Are you sure you want to accept?</source>
        <translation>Accept af denne model starter bestillingen af alignere hos Halvec. 
Er du sikker på, at du vil acceptere?</translation>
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
        <translation>Lysstyrke</translation>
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
        <translation>TAND</translation>
    </message>
    <message>
        <source>MAX DEVIATION</source>
        <translation>MAKS. AFVIGELSE</translation>
    </message>
    <message>
        <source>ROTATION</source>
        <translation>ROTATION</translation>
    </message>
    <message>
        <source>INTR / EXTR</source>
        <translation>INTR. / EKSTR.</translation>
    </message>
    <message>
        <source>No geometry sent to thread</source>
        <translation>Ingen geometri sendt til tråden</translation>
    </message>
    <message>
        <source>No aligner stages</source>
        <translation>Ingen alignertrin</translation>
    </message>
    <message>
        <source>The aligner report cannot be written to %1.</source>
        <translation>Alignerrapporten kan ikke skrives til %1.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AlignersTabWidget</name>
    <message>
        <source>Upper jaw</source>
        <translation>Overkæbe</translation>
    </message>
    <message>
        <source>Lower jaw</source>
        <translation>Underkæbe</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Begge</translation>
    </message>
    <message>
        <source>Accepting aligners</source>
        <translation>Accept af alignere</translation>
    </message>
    <message>
        <source>Print treamtment progress</source>
        <translation>Udskriv behandlingsforløb</translation>
    </message>
    <message>
        <source>Stripping</source>
        <translation>Stripping</translation>
    </message>
    <message>
        <source>Final position</source>
        <translation>Slutposition</translation>
    </message>
    <message>
        <source>Initial position</source>
        <translation>Startposition</translation>
    </message>
    <message>
        <source>Calculate stripping</source>
        <translation>Beregn stripping</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Acceptér</translation>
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
        <translation>Nyt layout</translation>
    </message>
    <message>
        <source>Remove empty</source>
        <translation>Fjern tomme</translation>
    </message>
    <message>
        <source>Print PDF</source>
        <translation>Udskriv PDF</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Trin</translation>
    </message>
    <message>
        <source>Upper</source>
        <translation>Øvre</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Nedre</translation>
    </message>
    <message>
        <source>_diagram.pdf</source>
        <translation>_diagram.pdf</translation>
    </message>
    <message>
        <source>Save PDF file as</source>
        <translation>Gem PDF-fil som</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>PDF-fil (*.pdf)</translation>
    </message>
    <message>
        <source>Name and date</source>
        <translation>Navn og dato</translation>
    </message>
    <message>
        <source>Case name:</source>
        <translation>Tilfældets navn:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annullér</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fejl</translation>
    </message>
    <message>
        <source>Calculating aligners distances</source>
        <translation>Beregner alignerafstande</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AlignersToothDistancesObject</name>
    <message>
        <source>No geometry loaded</source>
        <translation>Ingen geometri indlæst</translation>
    </message>
    <message>
        <source>No aligners</source>
        <translation>Ingen alignere</translation>
    </message>
    <message>
        <source>No teeth</source>
        <translation>Ingen tænder</translation>
    </message>
    <message>
        <source>Calculating step</source>
        <translation>Beregner trin</translation>
    </message>
    <message>
        <source>Calculating </source>
        <translation>Beregner </translation>
    </message>
    <message>
        <source> upper step </source>
        <translation> øvre trin </translation>
    </message>
    <message>
        <source> lower step </source>
        <translation> nedre trin </translation>
    </message>
    <message>
        <source>Depth measurement failed</source>
        <translation>Dybdemåling mislykkedes</translation>
    </message>
    <message>
        <source>No setup</source>
        <translation>Intet setup</translation>
    </message>
    <message>
        <source>Calculating stripping for </source>
        <translation>Beregner stripping for </translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AnalisysTabWidget</name>
    <message>
        <source>Create juxtaposition</source>
        <translation>Opret sammenstilling</translation>
    </message>
    <message>
        <source>To start analysing please select tooth on a analysis tab.</source>
        <translation>Vælg en tand på analysefanen for at starte analysen.</translation>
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
        <translation>I alt</translation>
    </message>
    <message>
        <source>Anterio ratio [%]</source>
        <translation>Forreste forhold [%]</translation>
    </message>
    <message>
        <source>Maxilla space</source>
        <translation>Plads i overkæben</translation>
    </message>
    <message>
        <source>Teeth width</source>
        <translation>Tandbredde</translation>
    </message>
    <message>
        <source>Maxilla leeway</source>
        <translation>Leeway i overkæben</translation>
    </message>
    <message>
        <source>Mandible space</source>
        <translation>Plads i underkæben</translation>
    </message>
    <message>
        <source>Mandible leeway</source>
        <translation>Leeway i underkæben</translation>
    </message>
    <message>
        <source>Build up (+) / Stripping (-)</source>
        <translation>Opbygning (+) / stripping (-)</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>Målt</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Forventet</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Afvigelse</translation>
    </message>
    <message>
        <source>Upper incisors sum</source>
        <translation>Sum af øvre incisiver</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Overkæbe</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Underkæbe</translation>
    </message>
    <message>
        <source>Anterior width</source>
        <translation>Forreste bredde</translation>
    </message>
    <message>
        <source>Posterior width</source>
        <translation>Bageste bredde</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Højre side</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Venstre side</translation>
    </message>
    <message>
        <source>Lower incisors sum</source>
        <translation>Sum af nedre incisiver</translation>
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
        <translation>Partielt indeks</translation>
    </message>
    <message>
        <source>Exp. index</source>
        <translation>Forv. indeks</translation>
    </message>
    <message>
        <source>Exp. mandible</source>
        <translation>Forv. underkæbe</translation>
    </message>
    <message>
        <source>Exp. maxilla</source>
        <translation>Forv. overkæbe</translation>
    </message>
    <message>
        <source>Entire index</source>
        <translation>Samlet indeks</translation>
    </message>
    <message>
        <source>Partial analysis:</source>
        <translation>Partiel analyse:</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too small&lt;/b&gt; relative to the width of the teeth on the lower jaw of</source>
        <translation>Summen af &lt;b&gt;overkæben er for lille&lt;/b&gt; i forhold til tandbredden i underkæben med</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too big&lt;/b&gt; relative to the width of the teeth on the lower jaw of</source>
        <translation>Summen af &lt;b&gt;overkæben er for stor&lt;/b&gt; i forhold til tandbredden i underkæben med</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too small&lt;/b&gt; relative to the width of the teeth on the upper jaw of</source>
        <translation>Summen af &lt;b&gt;underkæben er for lille&lt;/b&gt; i forhold til tandbredden i overkæben med</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too big&lt;/b&gt; relative to the width of the teeth on the upper jaw of</source>
        <translation>Summen af &lt;b&gt;underkæben er for stor&lt;/b&gt; i forhold til tandbredden i overkæben med</translation>
    </message>
    <message>
        <source>Entire analysis:</source>
        <translation>Samlet analyse:</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too small&lt;/b&gt; relative to the total width of the teeth on the lower jaw of</source>
        <translation>Summen af &lt;b&gt;overkæben er for lille&lt;/b&gt; i forhold til den samlede tandbredde i underkæben med</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too big&lt;/b&gt; relative to the total width of the teeth on the lower jaw of</source>
        <translation>Summen af &lt;b&gt;overkæben er for stor&lt;/b&gt; i forhold til den samlede tandbredde i underkæben med</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too small&lt;/b&gt; relative to the total width of the teeth on the upper jaw of</source>
        <translation>Summen af &lt;b&gt;underkæben er for lille&lt;/b&gt; i forhold til den samlede tandbredde i overkæben med</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too big&lt;/b&gt; relative to the total width of the teeth on the upper jaw of</source>
        <translation>Summen af &lt;b&gt;underkæben er for stor&lt;/b&gt; i forhold til den samlede tandbredde i overkæben med</translation>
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
        <translation>Lu (underkæbe)</translation>
    </message>
    <message>
        <source>Lu (maxilla)</source>
        <translation>Lu (overkæbe)</translation>
    </message>
    <message>
        <source>TPW</source>
        <translation>TPW</translation>
    </message>
    <message>
        <source>16-26 Central Fissure</source>
        <translation>16-26 central fissur</translation>
    </message>
    <message>
        <source>16 - 26 Mesio Palatal Cusp</source>
        <translation>16 - 26 meziopalatinal cusp</translation>
    </message>
    <message>
        <source>Angle One Six - Two Three</source>
        <translation>Vinkel 16 - 23</translation>
    </message>
    <message>
        <source>Angle Two Six - One Three</source>
        <translation>Vinkel 26 - 13</translation>
    </message>
    <message>
        <source>36-46 DB Cusp</source>
        <translation>36-46 distobukkal cusp</translation>
    </message>
    <message>
        <source>36 - 46 Buccal Crista</source>
        <translation>36 - 46 bukkal crista</translation>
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
        <translation>aktuel måling</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Tand %1</translation>
    </message>
    <message>
        <source>the file cannot be written</source>
        <translation>filen kan ikke skrives</translation>
    </message>
    <message>
        <source>Save analyse PDF as</source>
        <translation>Gem analyse-PDF som</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-filer (*.pdf)</translation>
    </message>
    <message>
        <source>the file cannot be replaced</source>
        <translation>filen kan ikke erstattes</translation>
    </message>
    <message>
        <source>Saving error</source>
        <translation>Fejl ved gemning</translation>
    </message>
    <message>
        <source>The report %1 was not written: %2.</source>
        <translation>Rapporten %1 blev ikke skrevet: %2.</translation>
    </message>
    <message>
        <source>Maxilla discrepancy</source>
        <translation>Uoverensstemmelse i overkæben</translation>
    </message>
    <message>
        <source>Mandible discrepancy</source>
        <translation>Uoverensstemmelse i underkæben</translation>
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
        <translation>Sum</translation>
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
        <translation>Uoverensstemmelse i buen</translation>
    </message>
    <message>
        <source>[deg]</source>
        <translation>[grader]</translation>
    </message>
    <message>
        <source>Transpalatinal width</source>
        <translation>Transpalatinal bredde</translation>
    </message>
    <message>
        <source>Transverse Discrepancy</source>
        <translation>Transversal uoverensstemmelse</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Forskel</translation>
    </message>
    <message>
        <source>One Six rotation against Two Three</source>
        <translation>Rotation af 16 mod 23</translation>
    </message>
    <message>
        <source>Two Six rotation against One Three</source>
        <translation>Rotation af 26 mod 13</translation>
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
        <translation>Øvre højre segment</translation>
    </message>
    <message>
        <source>Upper anterior segment</source>
        <translation>Øvre forreste segment</translation>
    </message>
    <message>
        <source>Upper left segment</source>
        <translation>Øvre venstre segment</translation>
    </message>
    <message>
        <source>Lower right segment</source>
        <translation>Nedre højre segment</translation>
    </message>
    <message>
        <source>Lower anterior segment</source>
        <translation>Nedre forreste segment</translation>
    </message>
    <message>
        <source>Lower left segment</source>
        <translation>Nedre venstre segment</translation>
    </message>
    <message>
        <source>Right buccal occlusion</source>
        <translation>Højre bukkal okklusion</translation>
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
        <translation>Midtlinje</translation>
    </message>
    <message>
        <source>Left buccal occlusion</source>
        <translation>Venstre bukkal okklusion</translation>
    </message>
    <message>
        <source>angle</source>
        <translation>vinkel</translation>
    </message>
    <message>
        <source> [°]</source>
        <translation> [°]</translation>
    </message>
    <message>
        <source>New axis</source>
        <translation>Ny akse</translation>
    </message>
    <message>
        <source>Axis from grid</source>
        <translation>Akse fra gitter</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Vis alle</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Fri</translation>
    </message>
    <message>
        <source>From analysis</source>
        <translation>Fra analyse</translation>
    </message>
    <message>
        <source>Measured index [%]</source>
        <translation>Målt indeks [%]</translation>
    </message>
    <message>
        <source>Expected index [%]</source>
        <translation>Forventet indeks [%]</translation>
    </message>
    <message>
        <source>Excess (+)</source>
        <translation>Overskud (+)</translation>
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
        <translation>Forv. delindeks</translation>
    </message>
    <message>
        <source>Partial deviation</source>
        <translation>Delafvigelse</translation>
    </message>
    <message>
        <source>Maxilla index</source>
        <translation>Overkæbeindeks</translation>
    </message>
    <message>
        <source>Maxilla exp. index</source>
        <translation>Forv. overkæbeindeks</translation>
    </message>
    <message>
        <source>Maxilla deviation</source>
        <translation>Overkæbeafvigelse</translation>
    </message>
    <message>
        <source>Mandible index</source>
        <translation>Underkæbeindeks</translation>
    </message>
    <message>
        <source>Mandible exp. index</source>
        <translation>Forv. underkæbeindeks</translation>
    </message>
    <message>
        <source>Mandible deviation</source>
        <translation>Underkæbeafvigelse</translation>
    </message>
    <message>
        <source>Entire exp. index</source>
        <translation>Forv. samlet indeks</translation>
    </message>
    <message>
        <source>Entire deviation</source>
        <translation>Samlet afvigelse</translation>
    </message>
    <message>
        <source>TONN</source>
        <translation>TONN</translation>
    </message>
    <message>
        <source>Measured index</source>
        <translation>Målt indeks</translation>
    </message>
    <message>
        <source>Expected index</source>
        <translation>Forventet indeks</translation>
    </message>
    <message>
        <source>Upper measured</source>
        <translation>Øvre målt</translation>
    </message>
    <message>
        <source>Upper expected</source>
        <translation>Øvre forventet</translation>
    </message>
    <message>
        <source>Upper deviation</source>
        <translation>Øvre afvigelse</translation>
    </message>
    <message>
        <source>Lower measured</source>
        <translation>Nedre målt</translation>
    </message>
    <message>
        <source>Lower expected</source>
        <translation>Nedre forventet</translation>
    </message>
    <message>
        <source>Lower deviation</source>
        <translation>Nedre afvigelse</translation>
    </message>
    <message>
        <source>Anterio ratio</source>
        <translation>Anteriort forhold</translation>
    </message>
    <message>
        <source>Maxilla space PC</source>
        <translation>Plads i overkæben P-C</translation>
    </message>
    <message>
        <source>Maxilla space I</source>
        <translation>Plads i overkæben I</translation>
    </message>
    <message>
        <source>Maxilla space CP</source>
        <translation>Plads i overkæben C-P</translation>
    </message>
    <message>
        <source>Maxilla space Total</source>
        <translation>Plads i overkæben i alt</translation>
    </message>
    <message>
        <source>Maxilla teeth width PC</source>
        <translation>Tandbredde overkæbe P-C</translation>
    </message>
    <message>
        <source>Maxilla teeth width I</source>
        <translation>Tandbredde overkæbe I</translation>
    </message>
    <message>
        <source>Maxilla teeth width CP</source>
        <translation>Tandbredde overkæbe C-P</translation>
    </message>
    <message>
        <source>Maxilla teeth width Total</source>
        <translation>Tandbredde overkæbe i alt</translation>
    </message>
    <message>
        <source>Maxilla leeway PC</source>
        <translation>Leeway overkæbe P-C</translation>
    </message>
    <message>
        <source>Maxilla leeway I</source>
        <translation>Leeway overkæbe I</translation>
    </message>
    <message>
        <source>Maxilla leeway CP</source>
        <translation>Leeway overkæbe C-P</translation>
    </message>
    <message>
        <source>Maxilla leeway Total</source>
        <translation>Leeway overkæbe i alt</translation>
    </message>
    <message>
        <source>Build up / Striping</source>
        <translation>Opbygning / stripping</translation>
    </message>
    <message>
        <source>Mandible space PC</source>
        <translation>Plads i underkæben P-C</translation>
    </message>
    <message>
        <source>Mandible space I</source>
        <translation>Plads i underkæben I</translation>
    </message>
    <message>
        <source>Mandible space CP</source>
        <translation>Plads i underkæben C-P</translation>
    </message>
    <message>
        <source>Mandible space Total</source>
        <translation>Plads i underkæben i alt</translation>
    </message>
    <message>
        <source>Mandible teeth width PC</source>
        <translation>Tandbredde underkæbe P-C</translation>
    </message>
    <message>
        <source>Mandible teeth width I</source>
        <translation>Tandbredde underkæbe I</translation>
    </message>
    <message>
        <source>Mandible teeth width CP</source>
        <translation>Tandbredde underkæbe C-P</translation>
    </message>
    <message>
        <source>Mandible teeth width Total</source>
        <translation>Tandbredde underkæbe i alt</translation>
    </message>
    <message>
        <source>Mandible leeway PC</source>
        <translation>Leeway underkæbe P-C</translation>
    </message>
    <message>
        <source>Mandible leeway I</source>
        <translation>Leeway underkæbe I</translation>
    </message>
    <message>
        <source>Mandible leeway CP</source>
        <translation>Leeway underkæbe C-P</translation>
    </message>
    <message>
        <source>Mandible leeway Total</source>
        <translation>Leeway underkæbe i alt</translation>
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
        <translation>Overkæbe S1</translation>
    </message>
    <message>
        <source>Maxilla S2</source>
        <translation>Overkæbe S2</translation>
    </message>
    <message>
        <source>Maxilla S3</source>
        <translation>Overkæbe S3</translation>
    </message>
    <message>
        <source>Maxilla SUM 123</source>
        <translation>Overkæbe SUM 123</translation>
    </message>
    <message>
        <source>Maxilla S4</source>
        <translation>Overkæbe S4</translation>
    </message>
    <message>
        <source>Maxilla S5</source>
        <translation>Overkæbe S5</translation>
    </message>
    <message>
        <source>Maxilla S6</source>
        <translation>Overkæbe S6</translation>
    </message>
    <message>
        <source>Maxilla SUM 456</source>
        <translation>Overkæbe SUM 456</translation>
    </message>
    <message>
        <source>Mandible S1</source>
        <translation>Underkæbe S1</translation>
    </message>
    <message>
        <source>Mandible S2</source>
        <translation>Underkæbe S2</translation>
    </message>
    <message>
        <source>Mandible S3</source>
        <translation>Underkæbe S3</translation>
    </message>
    <message>
        <source>Mandible SUM 123</source>
        <translation>Underkæbe SUM 123</translation>
    </message>
    <message>
        <source>Mandible S4</source>
        <translation>Underkæbe S4</translation>
    </message>
    <message>
        <source>Mandible S5</source>
        <translation>Underkæbe S5</translation>
    </message>
    <message>
        <source>Mandible S6</source>
        <translation>Underkæbe S6</translation>
    </message>
    <message>
        <source>Mandible SUM 456</source>
        <translation>Underkæbe SUM 456</translation>
    </message>
    <message>
        <source>PONT</source>
        <translation>PONT</translation>
    </message>
    <message>
        <source>Maxilla ant. measured</source>
        <translation>Overkæbe ant. målt</translation>
    </message>
    <message>
        <source>Maxilla ant. expected</source>
        <translation>Overkæbe ant. forventet</translation>
    </message>
    <message>
        <source>Maxilla ant. deviation</source>
        <translation>Overkæbe ant. afvigelse</translation>
    </message>
    <message>
        <source>Maxilla post. measured</source>
        <translation>Overkæbe post. målt</translation>
    </message>
    <message>
        <source>Maxilla post. expected</source>
        <translation>Overkæbe post. forventet</translation>
    </message>
    <message>
        <source>Maxilla post. deviation</source>
        <translation>Overkæbe post. afvigelse</translation>
    </message>
    <message>
        <source>Mandible ant. measured</source>
        <translation>Underkæbe ant. målt</translation>
    </message>
    <message>
        <source>Mandible ant. expected</source>
        <translation>Underkæbe ant. forventet</translation>
    </message>
    <message>
        <source>Mandible ant. deviation</source>
        <translation>Underkæbe ant. afvigelse</translation>
    </message>
    <message>
        <source>Mandible post. measured</source>
        <translation>Underkæbe post. målt</translation>
    </message>
    <message>
        <source>Mandible post. expected</source>
        <translation>Underkæbe post. forventet</translation>
    </message>
    <message>
        <source>Mandible post. deviation</source>
        <translation>Underkæbe post. afvigelse</translation>
    </message>
    <message>
        <source>POPOVICH</source>
        <translation>POPOVICH</translation>
    </message>
    <message>
        <source>Lover incisors sum</source>
        <translation>Sum af nedre incisiver</translation>
    </message>
    <message>
        <source>Maxilla right measured</source>
        <translation>Overkæbe højre målt</translation>
    </message>
    <message>
        <source>Maxilla right expected</source>
        <translation>Overkæbe højre forventet</translation>
    </message>
    <message>
        <source>Maxilla right deviation</source>
        <translation>Overkæbe højre afvigelse</translation>
    </message>
    <message>
        <source>Maxilla left measured</source>
        <translation>Overkæbe venstre målt</translation>
    </message>
    <message>
        <source>Maxilla left expected</source>
        <translation>Overkæbe venstre forventet</translation>
    </message>
    <message>
        <source>Maxilla left deviation</source>
        <translation>Overkæbe venstre afvigelse</translation>
    </message>
    <message>
        <source>Mandible right measured</source>
        <translation>Underkæbe højre målt</translation>
    </message>
    <message>
        <source>Mandible right expected</source>
        <translation>Underkæbe højre forventet</translation>
    </message>
    <message>
        <source>Mandible right deviation</source>
        <translation>Underkæbe højre afvigelse</translation>
    </message>
    <message>
        <source>Mandible left measured</source>
        <translation>Underkæbe venstre målt</translation>
    </message>
    <message>
        <source>Mandible left expected</source>
        <translation>Underkæbe venstre forventet</translation>
    </message>
    <message>
        <source>Mandible left deviation</source>
        <translation>Underkæbe venstre afvigelse</translation>
    </message>
    <message>
        <source>KORKHAUS</source>
        <translation>KORKHAUS</translation>
    </message>
    <message>
        <source>Maxilla measured</source>
        <translation>Overkæbe målt</translation>
    </message>
    <message>
        <source>Maxilla expected</source>
        <translation>Overkæbe forventet</translation>
    </message>
    <message>
        <source>Mandible measured</source>
        <translation>Underkæbe målt</translation>
    </message>
    <message>
        <source>Mandible expected</source>
        <translation>Underkæbe forventet</translation>
    </message>
    <message>
        <source>PAR INDEX</source>
        <translation>PAR-INDEKS</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AnalyseSemiProDialog</name>
    <message>
        <source>Analyse result</source>
        <translation>Analyseresultat</translation>
    </message>
    <message>
        <source>Semi automatic segmentation</source>
        <translation>Halvautomatisk segmentering</translation>
    </message>
    <message>
        <source>Manual segmentation</source>
        <translation>Manuel segmentering</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annullér</translation>
    </message>
    <message>
        <source>Automatic segmentation is not possible for this model.
Try manually define teeth contours.</source>
        <translation>Automatisk segmentering er ikke mulig for denne model.
Prøv at definere tandkonturerne manuelt.</translation>
    </message>
    <message>
        <source>Choose the mode of segmentation.</source>
        <translation>Vælg segmenteringstilstand.</translation>
    </message>
    <message>
        <source>Teeth are cliped.
 Go to &apos;Teeth segmentation&apos; to add cones.</source>
        <translation>Tænderne er klippet.
 Gå til &apos;Tandsegmentering&apos; for at tilføje kegler.</translation>
    </message>
    <message>
        <source>Teeth semgentation is finished!</source>
        <translation>Tandsegmenteringen er færdig!</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ApplicationSettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generelt</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Farver</translation>
    </message>
    <message>
        <source>Paths</source>
        <translation>Stier</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Gitter</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Billeder</translation>
    </message>
    <message>
        <source>Movement thresholds</source>
        <translation>Bevægelsestærskler</translation>
    </message>
    <message>
        <source> Ok </source>
        <translation> OK </translation>
    </message>
    <message>
        <source> Cancel </source>
        <translation> Annullér </translation>
    </message>
    <message>
        <source> Reset to defaults </source>
        <translation> Gendan standard </translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Decimaltegn</translation>
    </message>
    <message>
        <source>From operating system</source>
        <translation>Fra operativsystemet</translation>
    </message>
    <message>
        <source>Dot</source>
        <translation>Punktum</translation>
    </message>
    <message>
        <source>Maximum size of added pictures (in pixels)</source>
        <translation>Maksimal størrelse på tilføjede billeder (i pixel)</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Bredde</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Højde</translation>
    </message>
    <message>
        <source>Do not crop pictures</source>
        <translation>Beskær ikke billeder</translation>
    </message>
    <message>
        <source>Do not apply to RTG</source>
        <translation>Anvend ikke på røntgen</translation>
    </message>
    <message>
        <source>Tooth description format:</source>
        <translation>Format for tandbeskrivelse:</translation>
    </message>
    <message>
        <source>Eyes distance in stereo mode (in mm)</source>
        <translation>Øjenafstand i stereotilstand (i mm)</translation>
    </message>
    <message>
        <source>Maximum red color value in stereo mode</source>
        <translation>Maksimal rødværdi i stereotilstand</translation>
    </message>
    <message>
        <source>Maximum cyan color value in stereo mode</source>
        <translation>Maksimal cyanværdi i stereotilstand</translation>
    </message>
    <message>
        <source>Initial sagittal views rotation (in agles)</source>
        <translation>Startrotation af sagittale visninger (i grader)</translation>
    </message>
    <message>
        <source>Offset step in after positioning mode</source>
        <translation>Forskydningstrin i tilstand efter positionering</translation>
    </message>
    <message>
        <source>Allow only one copy of application running</source>
        <translation>Tillad kun én kørende kopi af programmet</translation>
    </message>
    <message>
        <source>Show ruler</source>
        <translation>Vis lineal</translation>
    </message>
    <message>
        <source>Show co-ordinate system</source>
        <translation>Vis koordinatsystem</translation>
    </message>
    <message>
        <source>Export measurements and analysis to XML file</source>
        <translation>Eksportér målinger og analyser til XML-fil</translation>
    </message>
    <message>
        <source>Force export occlusion statistics to XML file</source>
        <translation>Gennemtving eksport af okklusionsstatistik til XML-fil</translation>
    </message>
    <message>
        <source>Display planes at the end of the measurements</source>
        <translation>Vis planer ved afslutning af målinger</translation>
    </message>
    <message>
        <source>Create Par-index segments from teeth measurements</source>
        <translation>Opret PAR-indekssegmenter ud fra tandmålinger</translation>
    </message>
    <message>
        <source>Show shinning models</source>
        <translation>Vis skinnende modeller</translation>
    </message>
    <message>
        <source>Show tips</source>
        <translation>Vis tips</translation>
    </message>
    <message>
        <source>Set custom widget at startup</source>
        <translation>Angiv brugerdefineret widget ved start</translation>
    </message>
    <message>
        <source>Enable mod custom widget</source>
        <translation>Aktivér brugerdefineret widget-tilstand</translation>
    </message>
    <message>
        <source>Enable mod tabs</source>
        <translation>Aktivér fanetilstand</translation>
    </message>
    <message>
        <source>Show information about new version at startup</source>
        <translation>Vis oplysninger om ny version ved start</translation>
    </message>
    <message>
        <source>The height of the incisors</source>
        <translation>Incisivernes højde</translation>
    </message>
    <message>
        <source>Rotation single step (in degrees)</source>
        <translation>Enkelt rotationstrin (i grader)</translation>
    </message>
    <message>
        <source>Translation single step (in mm)</source>
        <translation>Enkelt translationstrin (i mm)</translation>
    </message>
    <message>
        <source>Soft tissue movement multiplier</source>
        <translation>Multiplikator for blødtvævsbevægelse</translation>
    </message>
    <message>
        <source>Measurement plane size</source>
        <translation>Måleplanets størrelse</translation>
    </message>
    <message>
        <source>Measurement plane transparency</source>
        <translation>Måleplanets gennemsigtighed</translation>
    </message>
    <message>
        <source>Measurement dot size</source>
        <translation>Målepunktets størrelse</translation>
    </message>
    <message>
        <source>Gizmos handle radius</source>
        <translation>Radius for manipulatorens håndtag</translation>
    </message>
    <message>
        <source>Custom gizmos design enabled?</source>
        <translation>Brugerdefineret manipulatordesign aktiveret?</translation>
    </message>
    <message>
        <source>Gizmos line length</source>
        <translation>Manipulatorens linjelængde</translation>
    </message>
    <message>
        <source>Gizmos line width</source>
        <translation>Manipulatorens linjebredde</translation>
    </message>
    <message>
        <source>Gizmos arrowhead length</source>
        <translation>Manipulatorens pilespidslængde</translation>
    </message>
    <message>
        <source>Gizmos arrowhead width</source>
        <translation>Manipulatorens pilespidsbredde</translation>
    </message>
    <message>
        <source>Force unit description:</source>
        <translation>Beskrivelse af kraftenhed:</translation>
    </message>
    <message>
        <source>Always open models from following path</source>
        <translation>Åbn altid modeller fra følgende sti</translation>
    </message>
    <message>
        <source>  Select  </source>
        <translation>  Vælg  </translation>
    </message>
    <message>
        <source>Use update address location</source>
        <translation>Brug opdateringsadresse</translation>
    </message>
    <message>
        <source>Warning</source>
        <extracomment>Ostrzezenie</extracomment>
        <translation>Advarsel</translation>
    </message>
    <message>
        <source>To apply settings please restart application</source>
        <translation>Genstart programmet for at anvende indstillingerne</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Baggrundsfarve</translation>
    </message>
    <message>
        <source>Grid color</source>
        <translation>Gitterfarve</translation>
    </message>
    <message>
        <source>Maxilla arch</source>
        <translation>Overkæbebue</translation>
    </message>
    <message>
        <source>Maxilla arch measurements</source>
        <translation>Målinger af overkæbebuen</translation>
    </message>
    <message>
        <source>Mandible arch</source>
        <translation>Underkæbebue</translation>
    </message>
    <message>
        <source>Mandible arch measurements</source>
        <translation>Målinger af underkæbebuen</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Målinger</translation>
    </message>
    <message>
        <source>Active measurement</source>
        <translation>Aktiv måling</translation>
    </message>
    <message>
        <source>Symetry axis</source>
        <translation>Symmetriakse</translation>
    </message>
    <message>
        <source>Maxilla symetry left</source>
        <translation>Overkæbesymmetri venstre</translation>
    </message>
    <message>
        <source>Maxilla symetry right</source>
        <translation>Overkæbesymmetri højre</translation>
    </message>
    <message>
        <source>Mandible symetry left</source>
        <translation>Underkæbesymmetri venstre</translation>
    </message>
    <message>
        <source>Mandible symetry right</source>
        <translation>Underkæbesymmetri højre</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>Horisontalplan</translation>
    </message>
    <message>
        <source>Active horizontal plane</source>
        <translation>Aktivt horisontalplan</translation>
    </message>
    <message>
        <source>Sagittal plane</source>
        <translation>Sagittalplan</translation>
    </message>
    <message>
        <source>Active sagittal plane</source>
        <translation>Aktivt sagittalplan</translation>
    </message>
    <message>
        <source>Frontal plane</source>
        <translation>Frontalplan</translation>
    </message>
    <message>
        <source>Active frontal plane</source>
        <translation>Aktivt frontalplan</translation>
    </message>
    <message>
        <source>Tooth contour points</source>
        <translation>Tandkonturpunkter</translation>
    </message>
    <message>
        <source>Not finished tooth contours</source>
        <translation>Ufærdige tandkonturer</translation>
    </message>
    <message>
        <source>Tooth contours</source>
        <translation>Tandkonturer</translation>
    </message>
    <message>
        <source>Tooth axis</source>
        <translation>Tandakse</translation>
    </message>
    <message>
        <source>Maxilla arch 3D</source>
        <translation>Overkæbebue 3D</translation>
    </message>
    <message>
        <source>Mandible arch 3D</source>
        <translation>Underkæbebue 3D</translation>
    </message>
    <message>
        <source>Arch 3D points 1</source>
        <translation>3D-buepunkter 1</translation>
    </message>
    <message>
        <source>Arch 3D points 2</source>
        <translation>3D-buepunkter 2</translation>
    </message>
    <message>
        <source>Yellow Brackets Arch</source>
        <translation>Gul bracketbue</translation>
    </message>
    <message>
        <source>Blue Brackets Arch</source>
        <translation>Blå bracketbue</translation>
    </message>
    <message>
        <source>Red Brackets Arch</source>
        <translation>Rød bracketbue</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Attachment</translation>
    </message>
    <message>
        <source>Point of pressure</source>
        <translation>Trykpunkt</translation>
    </message>
    <message>
        <source>Other elements</source>
        <translation>Andre elementer</translation>
    </message>
    <message>
        <source>Basic model</source>
        <extracomment>Basic model</extracomment>
        <translation>Grundmodel</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Tænder</translation>
    </message>
    <message>
        <source>Gingiva</source>
        <translation>Gingiva</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farve</translation>
    </message>
    <message>
        <source>Pick</source>
        <translation>Vælg</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Tykkelse</translation>
    </message>
    <message>
        <source>Plane size</source>
        <translation>Planstørrelse</translation>
    </message>
    <message>
        <source>XY-plane grid</source>
        <translation>Gitter i XY-plan</translation>
    </message>
    <message>
        <source>YZ-plane grid</source>
        <translation>Gitter i YZ-plan</translation>
    </message>
    <message>
        <source>ZX-plane grid</source>
        <translation>Gitter i ZX-plan</translation>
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
        <translation>Vis gitter ved start</translation>
    </message>
    <message>
        <source>First additional picture tag</source>
        <translation>Første ekstra billedmærke</translation>
    </message>
    <message>
        <source>Second additional picture tag</source>
        <translation>Andet ekstra billedmærke</translation>
    </message>
    <message>
        <source>Third additional picture tag</source>
        <translation>Tredje ekstra billedmærke</translation>
    </message>
    <message>
        <source>Fourth additional picture tag</source>
        <translation>Fjerde ekstra billedmærke</translation>
    </message>
    <message>
        <source>Fifth additional picture tag</source>
        <translation>Femte ekstra billedmærke</translation>
    </message>
    <message>
        <source>Use this tag</source>
        <translation>Brug dette mærke</translation>
    </message>
    <message>
        <source>Pick icon</source>
        <translation>Vælg ikon</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Kritisk</translation>
    </message>
    <message>
        <source>Movement</source>
        <translation>Bevægelse</translation>
    </message>
    <message>
        <source>Root Movement</source>
        <translation>Rodbevægelse</translation>
    </message>
    <message>
        <source>A-P Movement</source>
        <translation>Antero-posterior bevægelse</translation>
    </message>
    <message>
        <source>Incisors and canines</source>
        <translation>Incisiver og hjørnetænder</translation>
    </message>
    <message>
        <source>Intrusion warning</source>
        <translation>Advarsel om intrusion</translation>
    </message>
    <message>
        <source>Intrusion critical</source>
        <translation>Kritisk intrusion</translation>
    </message>
    <message>
        <source>Extrusion warning</source>
        <translation>Advarsel om ekstrusion</translation>
    </message>
    <message>
        <source>Extrusion critical</source>
        <translation>Kritisk ekstrusion</translation>
    </message>
    <message>
        <source>Premolars and molars (Extrusion/Intrusion)</source>
        <translation>Præmolarer og molarer (ekstrusion/intrusion)</translation>
    </message>
    <message>
        <source>Upper central incisors and lower incisors</source>
        <translation>Øvre centrale incisiver og nedre incisiver</translation>
    </message>
    <message>
        <source>Canines and premolars</source>
        <translation>Hjørnetænder og præmolarer</translation>
    </message>
    <message>
        <source>Upper lateral incisors</source>
        <translation>Øvre laterale incisiver</translation>
    </message>
    <message>
        <source>Molars</source>
        <translation>Molarer</translation>
    </message>
    <message>
        <source>Select icon to tag</source>
        <translation>Vælg ikon til mærke</translation>
    </message>
    <message>
        <source>Image files (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</source>
        <translation>Billedfiler (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fejl</translation>
    </message>
    <message>
        <source>File load error. Format is not recognizable.</source>
        <translation>Fejl ved indlæsning af fil. Formatet genkendes ikke.</translation>
    </message>
    <message>
        <source>The icon could not be written to %1.</source>
        <translation>Ikonet kunne ikke skrives til %1.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ArchesTabWidget</name>
    <message>
        <source>Show brackets</source>
        <translation>Vis brackets</translation>
    </message>
    <message>
        <source>Show brackets on wire</source>
        <translation>Vis brackets på buen</translation>
    </message>
    <message>
        <source>Show arches in global scope</source>
        <translation>Vis buer i globalt omfang</translation>
    </message>
    <message>
        <source>Position maxilla arch</source>
        <translation>Placér overkæbebuen</translation>
    </message>
    <message>
        <source>Position mandible arch</source>
        <translation>Placér underkæbebuen</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Overkæbe</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Underkæbe</translation>
    </message>
    <message>
        <source>Arch type</source>
        <translation>Buetype</translation>
    </message>
    <message>
        <source>Lock manual changes</source>
        <translation>Lås manuelle ændringer</translation>
    </message>
    <message>
        <source>Clipping</source>
        <translation>Beskæring</translation>
    </message>
    <message>
        <source>begin</source>
        <translation>start</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>end</source>
        <translation>slut</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Slut</translation>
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
        <translation>Buelængde</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Længde</translation>
    </message>
    <message>
        <source>From measurements</source>
        <translation>Fra målinger</translation>
    </message>
    <message>
        <source>Width 3-3</source>
        <translation>Bredde 3-3</translation>
    </message>
    <message>
        <source>Width 6-6</source>
        <translation>Bredde 6-6</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Bolton measurements</source>
        <translation>Bolton-målinger</translation>
    </message>
    <message>
        <source>Show Bolton measurement</source>
        <translation>Vis Bolton-måling</translation>
    </message>
    <message>
        <source>Middle point offset</source>
        <translation>Forskydning af midtpunkt</translation>
    </message>
    <message>
        <source>Display numbers</source>
        <translation>Vis numre</translation>
    </message>
    <message>
        <source>Display measurements</source>
        <translation>Vis målinger</translation>
    </message>
    <message>
        <source>Display nothing</source>
        <translation>Vis intet</translation>
    </message>
    <message>
        <source>(UNDEFINED)</source>
        <translation>(UDEFINERET)</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ArticulatorAnimationWidget</name>
    <message>
        <source>Ping - pong</source>
        <translation>Frem og tilbage</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Løkke</translation>
    </message>
    <message>
        <source>Calculate oclusion</source>
        <translation>Beregn okklusion</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Afspil</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annullér</translation>
    </message>
    <message>
        <source>Virtual articulator animation</source>
        <translation>Animation af virtuel artikulator</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Minimum value</source>
        <translation>Minimumværdi</translation>
    </message>
    <message>
        <source>Maximum value</source>
        <translation>Maksimumværdi</translation>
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
        <translation>Protrusion</translation>
    </message>
    <message>
        <source>Rotation around condyles</source>
        <translation>Rotation om kondylerne</translation>
    </message>
    <message>
        <source>Rotation around right condyle</source>
        <translation>Rotation om højre kondyl</translation>
    </message>
    <message>
        <source>Rotation around left condyle</source>
        <translation>Rotation om venstre kondyl</translation>
    </message>
    <message>
        <source>Articulator examine</source>
        <translation>Artikulatorundersøgelse</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>grader</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AssignToothDialog</name>
    <message>
        <source>Apply</source>
        <translation>Anvend</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annullér</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AttachmentSelectionDialog</name>
    <message>
        <source>Editing attachment</source>
        <translation>Redigering af attachment</translation>
    </message>
    <message>
        <source>Attachment selection</source>
        <translation>Valg af attachment</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klassisk</translation>
    </message>
    <message>
        <source>Recessed</source>
        <translation>Forsænket</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Andet</translation>
    </message>
    <message>
        <source>Pick type</source>
        <translation>Vælg type</translation>
    </message>
    <message>
        <source>Pick shape</source>
        <translation>Vælg form</translation>
    </message>
    <message>
        <source>Pick size</source>
        <translation>Vælg størrelse</translation>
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
        <translation>Tillad fri bevægelse</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annullér</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AutoSetupTabWidget</name>
    <message>
        <source>Create Walla Ridge</source>
        <translation>Opret WALA-kam</translation>
    </message>
    <message>
        <source>AutoSetup</source>
        <translation>Automatisk setup</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Advarsel!</translation>
    </message>
    <message>
        <source>The automatic set-up needs both jaws.</source>
        <translation>Det automatiske setup kræver begge kæber.</translation>
    </message>
    <message>
        <source>Creating brackets set...</source>
        <translation>Opretter bracketsæt...</translation>
    </message>
    <message>
        <source>The lower teeth give no ridge to place them on.</source>
        <translation>De nedre tænder giver ingen kam at placere dem på.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::BaseViewWidget</name>
    <message>
        <source>Warning!</source>
        <translation>Advarsel!</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::BracketMesurementsFloatingWindow</name>
    <message>
        <source>Bracket measurement</source>
        <translation>Bracketmåling</translation>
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
        <translation>Op</translation>
    </message>
    <message>
        <source>Rotate CW</source>
        <translation>Rotér med uret</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Venstre</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Højre</translation>
    </message>
    <message>
        <source>Rotate CCW</source>
        <translation>Rotér mod uret</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Ned</translation>
    </message>
    <message>
        <source>Move step [mm]</source>
        <translation>Flyttetrin [mm]</translation>
    </message>
    <message>
        <source>Rotate step [angles]</source>
        <translation>Rotationstrin [grader]</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::BracketsTabWidget</name>
    <message>
        <source>Point alignment mode</source>
        <translation>Punktjusteringstilstand</translation>
    </message>
    <message>
        <source>Select library</source>
        <translation>Vælg bibliotek</translation>
    </message>
    <message>
        <source>Turn off alignment mode</source>
        <translation>Slå justeringstilstand fra</translation>
    </message>
    <message>
        <source>Save brackets XML as</source>
        <translation>Gem bracket-XML som</translation>
    </message>
    <message>
        <source>XML files (*.xml)</source>
        <translation>XML-filer (*.xml)</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>Eksportfejl</translation>
    </message>
    <message>
        <source>Error during file export</source>
        <translation>Fejl under eksport af fil</translation>
    </message>
    <message>
        <source>Bracket used in this case:</source>
        <translation>Bracket brugt i dette tilfælde:</translation>
    </message>
    <message>
        <source>not seated</source>
        <translation>ikke placeret</translation>
    </message>
    <message>
        <source>Select brackets to:</source>
        <translation>Vælg brackets til:</translation>
    </message>
    <message>
        <source>From XML</source>
        <translation>Fra XML</translation>
    </message>
    <message>
        <source>From lib</source>
        <translation>Fra bibliotek</translation>
    </message>
    <message>
        <source>Keep present</source>
        <translation>Behold nuværende</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anvend</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annullér</translation>
    </message>
    <message>
        <source>Load brackets XML</source>
        <translation>Indlæs bracket-XML</translation>
    </message>
    <message>
        <source>Import error</source>
        <translation>Importfejl</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation>Filen %1 kan ikke læses: %2</translation>
    </message>
    <message>
        <source>Unaccept</source>
        <translation>Fortryd accept</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Acceptér</translation>
    </message>
    <message>
        <source>Off refine</source>
        <translation>Finjustering fra</translation>
    </message>
    <message>
        <source>On refine</source>
        <translation>Finjustering til</translation>
    </message>
    <message>
        <source>current bracket</source>
        <translation>aktuel bracket</translation>
    </message>
    <message>
        <source>Brackets settings</source>
        <translation>Bracketindstillinger</translation>
    </message>
    <message>
        <source>Apply brackets for all teeth</source>
        <translation>Anvend brackets på alle tænder</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>Generelle indstillinger</translation>
    </message>
    <message>
        <source>Distance to edge</source>
        <translation>Afstand til kant</translation>
    </message>
    <message>
        <source>Use bracket</source>
        <translation>Brug bracket</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type:</translation>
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
        <translation>Angulationskorrektion:</translation>
    </message>
    <message>
        <source>Catalog no:</source>
        <translation>Katalognr.:</translation>
    </message>
    <message>
        <source>Distance to previous: </source>
        <translation>Afstand til forrige: </translation>
    </message>
    <message>
        <source>Slot play: </source>
        <translation>Slotspil: </translation>
    </message>
    <message>
        <source>Reset bracket</source>
        <translation>Nulstil bracket</translation>
    </message>
    <message>
        <source>Selected set to apply: </source>
        <translation>Valgt sæt, der skal anvendes: </translation>
    </message>
    <message>
        <source>Apply selected set</source>
        <translation>Anvend valgt sæt</translation>
    </message>
    <message>
        <source>Show brackets on wire</source>
        <translation>Vis brackets på buen</translation>
    </message>
    <message>
        <source>Show stripping for all teeth</source>
        <translation>Vis stripping for alle tænder</translation>
    </message>
    <message>
        <source>Check collisions between teeth</source>
        <translation>Kontrollér kollisioner mellem tænder</translation>
    </message>
    <message>
        <source>Arrangement of teeth on wire</source>
        <translation>Placering af tænder på buen</translation>
    </message>
    <message>
        <source>Copy position from another model</source>
        <translation>Kopiér position fra en anden model</translation>
    </message>
    <message>
        <source>Auto rotate model</source>
        <translation>Rotér modellen automatisk</translation>
    </message>
    <message>
        <source>Blue Axis</source>
        <translation>Blå akse</translation>
    </message>
    <message>
        <source>Yellow Axis</source>
        <translation>Gul akse</translation>
    </message>
    <message>
        <source>Red Axis</source>
        <translation>Rød akse</translation>
    </message>
    <message>
        <source>Generate XML</source>
        <translation>Generér XML</translation>
    </message>
    <message>
        <source>Used bracket list</source>
        <translation>Liste over brugte brackets</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Advarsel!</translation>
    </message>
    <message>
        <source>Tooth brackets libraries are not installed. IPA will not work from this reason.</source>
        <translation>Bracketbiblioteker er ikke installeret. Derfor virker IPA ikke.</translation>
    </message>
    <message>
        <source>Teeth do not have a measurements. IPA will not work from this reason.</source>
        <translation>Tænderne har ingen målinger. Derfor virker IPA ikke.</translation>
    </message>
    <message>
        <source>Checking collisions between teeth</source>
        <translation>Kontrollerer kollisioner mellem tænder</translation>
    </message>
    <message>
        <source>Can not put brackets on wires because this wires has no permision</source>
        <translation>Brackets kan ikke placeres på buerne, fordi disse buer ikke har tilladelse</translation>
    </message>
    <message>
        <source>Can not put brackets on upper wire because this wire has no permision</source>
        <translation>Brackets kan ikke placeres på den øvre bue, fordi buen ikke har tilladelse</translation>
    </message>
    <message>
        <source>Can not put brackets on lower wire because this wire has no permision</source>
        <translation>Brackets kan ikke placeres på den nedre bue, fordi buen ikke har tilladelse</translation>
    </message>
    <message>
        <source>Can not put brackets on wire</source>
        <translation>Brackets kan ikke placeres på buen</translation>
    </message>
    <message>
        <source>Copy from:</source>
        <translation>Kopiér fra:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiér</translation>
    </message>
    <message>
        <source>Maxilla 1-5 brackets:</source>
        <translation>Overkæbe brackets 1-5:</translation>
    </message>
    <message>
        <source>Maxilla 6-7 brackets:</source>
        <translation>Overkæbe brackets 6-7:</translation>
    </message>
    <message>
        <source>Mandible 1-5 brackets:</source>
        <translation>Underkæbe brackets 1-5:</translation>
    </message>
    <message>
        <source>Mandible 6-7 brackets:</source>
        <translation>Underkæbe brackets 6-7:</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::CephalometryLiveTable</name>
    <message>
        <source>Cephalometry results</source>
        <translation>Kefalometriresultater</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Tegn</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Enhed</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Værdi</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Forventet</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Afvigelse</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Forskel</translation>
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
        <translation>Kefalometri</translation>
    </message>
    <message>
        <source>Can not finish. All points is not clicked</source>
        <translation>Kan ikke afslutte. Ikke alle punkter er klikket</translation>
    </message>
    <message>
        <source>Cephalometry picture is undefined</source>
        <translation>Kefalometribilledet er ikke angivet</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultater</translation>
    </message>
    <message>
        <source>Do you want to add results picture?</source>
        <translation>Vil du tilføje resultatbilledet?</translation>
    </message>
    <message>
        <source>Enter picture name:</source>
        <translation>Indtast billednavn:</translation>
    </message>
    <message>
        <source>Patient&apos;s name</source>
        <translation>Patientens navn</translation>
    </message>
    <message>
        <source>Please enter patient&apos;s full name</source>
        <translation>Indtast patientens fulde navn</translation>
    </message>
    <message>
        <source>Model file</source>
        <translation>Modelfil</translation>
    </message>
    <message>
        <source>Save result</source>
        <translation>Gem resultat</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>CSV-fil (*.csv)</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>PDF-fil (*.pdf)</translation>
    </message>
    <message>
        <source>Can not write the result file %1</source>
        <translation>Resultatfilen %1 kan ikke skrives</translation>
    </message>
    <message>
        <source>Open result file</source>
        <translation>Åbn resultatfil</translation>
    </message>
    <message>
        <source>Do you want to open the result file?</source>
        <translation>Vil du åbne resultatfilen?</translation>
    </message>
    <message>
        <source>Cephalometry surgery report</source>
        <translation>Kirurgisk kefalometrirapport</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>angles</source>
        <translation>grader</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Translation</translation>
    </message>
    <message>
        <source>Start from the beginning</source>
        <translation>Start forfra</translation>
    </message>
    <message>
        <source>Reset adjustments</source>
        <translation>Nulstil justeringer</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Next point</source>
        <translation>Næste punkt</translation>
    </message>
    <message>
        <source>Prev point</source>
        <translation>Forrige punkt</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Udskriv</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Sammenlign</translation>
    </message>
    <message>
        <source>Show help picture</source>
        <translation>Vis hjælpebillede</translation>
    </message>
    <message>
        <source>Show cephalometry point name</source>
        <translation>Vis kefalometripunktets navn</translation>
    </message>
    <message>
        <source>Move along line</source>
        <translation>Flyt langs linjen</translation>
    </message>
    <message>
        <source>Adjustments:</source>
        <translation>Justeringer:</translation>
    </message>
    <message>
        <source>Gamma:</source>
        <translation>Gamma:</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Lysstyrke:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Kontrast:</translation>
    </message>
    <message>
        <source>Point size:</source>
        <comment>the same label in Polish</comment>
        <translation>Punktstørrelse:</translation>
    </message>
    <message>
        <source>Label text size:</source>
        <comment>the same label in Polish</comment>
        <translation>Tekststørrelse for etiketter:</translation>
    </message>
    <message>
        <source>Compare to:</source>
        <translation>Sammenlign med:</translation>
    </message>
    <message>
        <source>Compare with:</source>
        <translation>Sammenlign med:</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Basis</translation>
    </message>
    <message>
        <source>Cephalometry wizard</source>
        <translation>Kefalometriguide</translation>
    </message>
    <message>
        <source>Compare cephalometries</source>
        <translation>Sammenlign kefalometrier</translation>
    </message>
    <message>
        <source>Surgery</source>
        <translation>Kirurgi</translation>
    </message>
    <message>
        <source>Add new cephalometry</source>
        <translation>Tilføj ny kefalometri</translation>
    </message>
    <message>
        <source>Edit cephalometry</source>
        <translation>Redigér kefalometri</translation>
    </message>
    <message>
        <source>Draw soft tissue</source>
        <translation>Tegn blødt væv</translation>
    </message>
    <message>
        <source>Erase soft tissue</source>
        <translation>Slet blødt væv</translation>
    </message>
    <message>
        <source>Show points</source>
        <translation>Vis punkter</translation>
    </message>
    <message>
        <source>Show lines</source>
        <translation>Vis linjer</translation>
    </message>
    <message>
        <source>Show soft tisue</source>
        <translation>Vis blødt væv</translation>
    </message>
    <message>
        <source>Compare values</source>
        <translation>Sammenlign værdier</translation>
    </message>
    <message>
        <source>Add help line</source>
        <translation>Tilføj hjælpelinje</translation>
    </message>
    <message>
        <source>Print report</source>
        <translation>Udskriv rapport</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Omdøb</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>Change line name</source>
        <translation>Skift linjenavn</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nyt navn:</translation>
    </message>
    <message>
        <source>Creating cephalometry</source>
        <translation>Opretter kefalometri</translation>
    </message>
    <message>
        <source>Can not do cephalometry without set cephalometry image.</source>
        <translation>Kefalometri kan ikke udføres uden et angivet kefalometribillede.</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrering</translation>
    </message>
    <message>
        <source>Do you want to calibrate picture? Without calibration linear results of the analysis will be not available</source>
        <translation>Vil du kalibrere billedet? Uden kalibrering er analysens lineære resultater ikke tilgængelige</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Overskriv</translation>
    </message>
    <message>
        <source>Do you want overwrite present cephalometry that was done on this picture?</source>
        <translation>Vil du overskrive den eksisterende kefalometri, der er udført på dette billede?</translation>
    </message>
    <message>
        <source>File error</source>
        <translation>Filfejl</translation>
    </message>
    <message>
        <source>Can not load cephalometry file</source>
        <translation>Kefalometrifilen kan ikke indlæses</translation>
    </message>
    <message>
        <source>Can not load cephalometry due to invalid XML file</source>
        <translation>Kefalometrien kan ikke indlæses på grund af ugyldig XML-fil</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>Vælg billede</translation>
    </message>
    <message>
        <source> [no date]</source>
        <translation> [ingen dato]</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anvend</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annullér</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::CephalometryWizard</name>
    <message>
        <source>Name:</source>
        <translation>Navn:</translation>
    </message>
    <message>
        <source>Show all points</source>
        <translation>Vis alle punkter</translation>
    </message>
    <message>
        <source>Add help picture</source>
        <translation>Tilføj hjælpebillede</translation>
    </message>
    <message>
        <source>List of points:</source>
        <translation>Punktliste:</translation>
    </message>
    <message>
        <source>Prev point</source>
        <translation>Forrige punkt</translation>
    </message>
    <message>
        <source>Next point</source>
        <translation>Næste punkt</translation>
    </message>
    <message>
        <source>Image files (*.jpg)</source>
        <translation>Billedfiler (*.jpg)</translation>
    </message>
    <message>
        <source>Can not read the picture %1</source>
        <translation>Billedet %1 kan ikke læses</translation>
    </message>
    <message>
        <source>Save cephalometry XML as</source>
        <translation>Gem kefalometri-XML som</translation>
    </message>
    <message>
        <source>XML files (*.xml)</source>
        <translation>XML-filer (*.xml)</translation>
    </message>
    <message>
        <source>Saving cephalometry error</source>
        <translation>Fejl ved gemning af kefalometri</translation>
    </message>
    <message>
        <source>Can not save cephalometry file %1: %2</source>
        <translation>Kefalometrifilen %1 kan ikke gemmes: %2</translation>
    </message>
    <message>
        <source>Function name</source>
        <translation>Funktionsnavn</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Standart value</source>
        <translation>Standardværdi</translation>
    </message>
    <message>
        <source>Standart deviation</source>
        <translation>Standardafvigelse</translation>
    </message>
    <message>
        <source>Right angle direction</source>
        <translation>Retning for ret vinkel</translation>
    </message>
    <message>
        <source>Add function</source>
        <translation>Tilføj funktion</translation>
    </message>
    <message>
        <source>Save function</source>
        <translation>Gem funktion</translation>
    </message>
    <message>
        <source>Remove selected function</source>
        <translation>Fjern valgt funktion</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Flyt op</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Flyt ned</translation>
    </message>
    <message>
        <source>Choose point</source>
        <translation>Vælg punkt</translation>
    </message>
    <message>
        <source>Choose line</source>
        <translation>Vælg linje</translation>
    </message>
    <message>
        <source>Choose function</source>
        <translation>Vælg funktion</translation>
    </message>
    <message>
        <source>Adding function error</source>
        <translation>Fejl ved tilføjelse af funktion</translation>
    </message>
    <message>
        <source>Function name is empty</source>
        <translation>Funktionsnavnet er tomt</translation>
    </message>
    <message>
        <source>Function symbol is empty</source>
        <translation>Funktionssymbolet er tomt</translation>
    </message>
    <message>
        <source>Function name is already exists</source>
        <translation>Funktionsnavnet findes allerede</translation>
    </message>
    <message>
        <source>Function symbol is already exists</source>
        <translation>Funktionssymbolet findes allerede</translation>
    </message>
    <message>
        <source>Function deviation is wrong definied. Must be a number different from 0</source>
        <translation>Funktionens afvigelse er forkert defineret. Den skal være et tal forskelligt fra 0</translation>
    </message>
    <message>
        <source>Function type is not choose</source>
        <translation>Funktionstypen er ikke valgt</translation>
    </message>
    <message>
        <source>Function arguments can not be the same</source>
        <translation>Funktionens argumenter må ikke være ens</translation>
    </message>
    <message>
        <source>Function arguments is not choose</source>
        <translation>Funktionens argumenter er ikke valgt</translation>
    </message>
    <message>
        <source>Saving function error</source>
        <translation>Fejl ved gemning af funktion</translation>
    </message>
    <message>
        <source>Function can not sum itself</source>
        <translation>Funktionen kan ikke summere sig selv</translation>
    </message>
    <message>
        <source>Save function as new</source>
        <translation>Gem funktion som ny</translation>
    </message>
    <message>
        <source>Removing function error</source>
        <translation>Fejl ved fjernelse af funktion</translation>
    </message>
    <message>
        <source>Function is use in sum of functions!</source>
        <translation>Funktionen bruges i en sum af funktioner!</translation>
    </message>
    <message>
        <source>Line name:</source>
        <translation>Linjenavn:</translation>
    </message>
    <message>
        <source>Symbol:</source>
        <translation>Symbol:</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farve</translation>
    </message>
    <message>
        <source>Perpendicular to first point</source>
        <translation>Vinkelret på første punkt</translation>
    </message>
    <message>
        <source>Do not end line on first point</source>
        <translation>Afslut ikke linjen i første punkt</translation>
    </message>
    <message>
        <source>Perpendicular to second point</source>
        <translation>Vinkelret på andet punkt</translation>
    </message>
    <message>
        <source>Do not end line on second point</source>
        <translation>Afslut ikke linjen i andet punkt</translation>
    </message>
    <message>
        <source>Parallel to X</source>
        <translation>Parallel med X</translation>
    </message>
    <message>
        <source>Parallel to Y</source>
        <translation>Parallel med Y</translation>
    </message>
    <message>
        <source>Hide this line</source>
        <translation>Skjul denne linje</translation>
    </message>
    <message>
        <source>Add line</source>
        <translation>Tilføj linje</translation>
    </message>
    <message>
        <source>Save line</source>
        <translation>Gem linje</translation>
    </message>
    <message>
        <source>Remove selected line</source>
        <translation>Fjern valgt linje</translation>
    </message>
    <message>
        <source>Choose first point</source>
        <translation>Vælg første punkt</translation>
    </message>
    <message>
        <source>Choose second point</source>
        <translation>Vælg andet punkt</translation>
    </message>
    <message>
        <source>Adding line error</source>
        <translation>Fejl ved tilføjelse af linje</translation>
    </message>
    <message>
        <source>Please select line points</source>
        <translation>Vælg linjens punkter</translation>
    </message>
    <message>
        <source>Selected line points must be different</source>
        <translation>Linjens valgte punkter skal være forskellige</translation>
    </message>
    <message>
        <source>Line name is empty</source>
        <translation>Linjenavnet er tomt</translation>
    </message>
    <message>
        <source>Line symbol is empty</source>
        <translation>Linjesymbolet er tomt</translation>
    </message>
    <message>
        <source>Save line as new</source>
        <translation>Gem linje som ny</translation>
    </message>
    <message>
        <source>Line symbol already exists</source>
        <translation>Linjesymbolet findes allerede</translation>
    </message>
    <message>
        <source>Line contains this points already exists : </source>
        <translation>En linje med disse punkter findes allerede : </translation>
    </message>
    <message>
        <source>Line name already exists</source>
        <translation>Linjenavnet findes allerede</translation>
    </message>
    <message>
        <source>Removing line error</source>
        <translation>Fejl ved fjernelse af linje</translation>
    </message>
    <message>
        <source>Line is use in function!</source>
        <translation>Linjen bruges i en funktion!</translation>
    </message>
    <message>
        <source>Point name</source>
        <translation>Punktnavn</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivelse</translation>
    </message>
    <message>
        <source>Project point on line</source>
        <translation>Projicér punkt på linje</translation>
    </message>
    <message>
        <source>Mid point</source>
        <translation>Midtpunkt</translation>
    </message>
    <message>
        <source>Cross line</source>
        <translation>Linjeskæring</translation>
    </message>
    <message>
        <source>Rotate point</source>
        <translation>Rotér punkt</translation>
    </message>
    <message>
        <source>Hide this point</source>
        <translation>Skjul dette punkt</translation>
    </message>
    <message>
        <source>Add point</source>
        <translation>Tilføj punkt</translation>
    </message>
    <message>
        <source>Save point</source>
        <translation>Gem punkt</translation>
    </message>
    <message>
        <source>Remove selected point</source>
        <translation>Fjern valgt punkt</translation>
    </message>
    <message>
        <source>Chose point to throw</source>
        <translation>Vælg punkt, der skal projiceres</translation>
    </message>
    <message>
        <source>Chose line to throw</source>
        <translation>Vælg linje, der skal projiceres på</translation>
    </message>
    <message>
        <source>Chose point to rotate</source>
        <translation>Vælg punkt, der skal roteres</translation>
    </message>
    <message>
        <source>Chose center point</source>
        <translation>Vælg midterpunkt</translation>
    </message>
    <message>
        <source>Adding point error</source>
        <translation>Fejl ved tilføjelse af punkt</translation>
    </message>
    <message>
        <source>Point name is empty</source>
        <translation>Punktnavnet er tomt</translation>
    </message>
    <message>
        <source>Point symbol is empty</source>
        <translation>Punktsymbolet er tomt</translation>
    </message>
    <message>
        <source>Point name already exists</source>
        <translation>Punktnavnet findes allerede</translation>
    </message>
    <message>
        <source>Point symbol already exists</source>
        <translation>Punktsymbolet findes allerede</translation>
    </message>
    <message>
        <source>Choose rotate center point</source>
        <translation>Vælg rotationscentrum</translation>
    </message>
    <message>
        <source>Choose point to rotate</source>
        <translation>Vælg punkt, der skal roteres</translation>
    </message>
    <message>
        <source>Choose line to throw</source>
        <translation>Vælg linje, der skal projiceres på</translation>
    </message>
    <message>
        <source>Choose point to throw</source>
        <translation>Vælg punkt, der skal projiceres</translation>
    </message>
    <message>
        <source>Choose first point to midpoint</source>
        <translation>Vælg første punkt til midtpunkt</translation>
    </message>
    <message>
        <source>Choose second point to midpoint</source>
        <translation>Vælg andet punkt til midtpunkt</translation>
    </message>
    <message>
        <source>Choose first cross line</source>
        <translation>Vælg første skæringslinje</translation>
    </message>
    <message>
        <source>Choose second cross line</source>
        <translation>Vælg anden skæringslinje</translation>
    </message>
    <message>
        <source>Lines can not be the same</source>
        <translation>Linjerne må ikke være ens</translation>
    </message>
    <message>
        <source>Save point as new</source>
        <translation>Gem punkt som nyt</translation>
    </message>
    <message>
        <source>Removing point error</source>
        <translation>Fejl ved fjernelse af punkt</translation>
    </message>
    <message>
        <source>Point is use in function!</source>
        <translation>Punktet bruges i en funktion!</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Angle with 2 lines</source>
        <translation>Vinkel med 2 linjer</translation>
    </message>
    <message>
        <source>Angle with 3 points</source>
        <translation>Vinkel med 3 punkter</translation>
    </message>
    <message>
        <source>Choose first arg</source>
        <translation>Vælg første argument</translation>
    </message>
    <message>
        <source>Choose fourth arg</source>
        <translation>Vælg fjerde argument</translation>
    </message>
    <message>
        <source>Choose second arg</source>
        <translation>Vælg andet argument</translation>
    </message>
    <message>
        <source>Choose third arg</source>
        <translation>Vælg tredje argument</translation>
    </message>
    <message>
        <source>Choose type function</source>
        <translation>Vælg funktionstype</translation>
    </message>
    <message>
        <source>Default left</source>
        <translation>Standard venstre</translation>
    </message>
    <message>
        <source>Default right</source>
        <translation>Standard højre</translation>
    </message>
    <message>
        <source>Default rus</source>
        <translation>Standard RUS</translation>
    </message>
    <message>
        <source>Difference in the length of the sections</source>
        <translation>Længdeforskel mellem linjestykkerne</translation>
    </message>
    <message>
        <source>Distance line-line</source>
        <translation>Afstand linje-linje</translation>
    </message>
    <message>
        <source>Distance point-line</source>
        <translation>Afstand punkt-linje</translation>
    </message>
    <message>
        <source>Distance point-point</source>
        <translation>Afstand punkt-punkt</translation>
    </message>
    <message>
        <source>Distance point-point on plane</source>
        <translation>Afstand punkt-punkt i et plan</translation>
    </message>
    <message>
        <source>Edit analyse name</source>
        <translation>Rediger analysens navn</translation>
    </message>
    <message>
        <source>Edit functions</source>
        <translation>Rediger funktioner</translation>
    </message>
    <message>
        <source>Edit help pictures</source>
        <translation>Rediger hjælpebilleder</translation>
    </message>
    <message>
        <source>Edit lines</source>
        <translation>Rediger linjer</translation>
    </message>
    <message>
        <source>Edit points</source>
        <translation>Rediger punkter</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Overskrift</translation>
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
        <translation>Vinkel med fortegn med 3 punkter</translation>
    </message>
    <message>
        <source>Signed distance point to line</source>
        <translation>Afstand med fortegn punkt-linje</translation>
    </message>
    <message>
        <source>Signed distance point-point on plane with ref point</source>
        <translation>Afstand med fortegn punkt-punkt i et plan med referencepunkt</translation>
    </message>
    <message>
        <source>Sum of functions</source>
        <translation>Sum af funktioner</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ChooseModelForSuperimpositionDialog</name>
    <message>
        <source>Compare</source>
        <translation>Sammenlign</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annullér</translation>
    </message>
    <message>
        <source>Choose models to superimposition</source>
        <translation>Vælg modeller til superposition</translation>
    </message>
    <message>
        <source>First model</source>
        <translation>Første model</translation>
    </message>
    <message>
        <source>Second model</source>
        <translation>Anden model</translation>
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
        <translation>Kundens kontooplysninger</translation>
    </message>
    <message>
        <source>Surgeon</source>
        <translation>Kirurg</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Select Jaw Type</source>
        <translation>Vælg kæbetype</translation>
    </message>
    <message>
        <source>Upper jaw</source>
        <translation>Overkæbe</translation>
    </message>
    <message>
        <source>Lower jaw</source>
        <translation>Underkæbe</translation>
    </message>
    <message>
        <source>Verification of Dicom Information</source>
        <translation>Kontrol af DICOM-oplysninger</translation>
    </message>
    <message>
        <source>Patient Name</source>
        <translation>Patientens efternavn</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Fornavn</translation>
    </message>
    <message>
        <source>Creation date</source>
        <translation>Oprettelsesdato</translation>
    </message>
    <message>
        <source>Name - Displayed in the Shell of Shared People</source>
        <translation>Navn - vises i skallen for delte personer</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ContourTabWidget</name>
    <message>
        <source>To start defining contours please select tooth on a contour tab.</source>
        <translation>Vælg en tand på konturfanen for at begynde at definere konturer.</translation>
    </message>
    <message>
        <source>To change tooth axis please select tooth on a contour tab.
Then clip teeth.</source>
        <translation>Vælg en tand på konturfanen for at ændre tandaksen.
Klip derefter tænderne.</translation>
    </message>
    <message>
        <source>To change tooth axis please select tooth on a contour tab.
Then add the cones.</source>
        <translation>Vælg en tand på konturfanen for at ændre tandaksen.
Tilføj derefter keglerne.</translation>
    </message>
    <message>
        <source>Attachment import</source>
        <translation>Import af attachment</translation>
    </message>
    <message>
        <source>Select parent tooth</source>
        <translation>Vælg overordnet tand</translation>
    </message>
    <message>
        <source>Aligners</source>
        <translation>Alignere</translation>
    </message>
    <message>
        <source>Open model file</source>
        <translation>Åbn modelfil</translation>
    </message>
    <message>
        <source>Model files (*.stl)</source>
        <translation>Modelfiler (*.stl)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fejl</translation>
    </message>
    <message>
        <source>No objects found</source>
        <translation>Ingen objekter fundet</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advarsel</translation>
    </message>
    <message>
        <source>All contours are accepted!</source>
        <translation>Alle konturer er accepteret!</translation>
    </message>
    <message>
        <source>Contour already created</source>
        <translation>Konturen er allerede oprettet</translation>
    </message>
    <message>
        <source>Pick at least 4 points</source>
        <translation>Vælg mindst 4 punkter</translation>
    </message>
    <message>
        <source>All contours are ready!</source>
        <translation>Alle konturer er klar!</translation>
    </message>
    <message>
        <source>Create at least 1 contour</source>
        <translation>Opret mindst 1 kontur</translation>
    </message>
    <message>
        <source>Defining other contours will not be possible when you accept existing contours!</source>
        <translation>Det vil ikke være muligt at definere andre konturer, når du accepterer de eksisterende konturer!</translation>
    </message>
    <message>
        <source>Finding contours is not possible for this model.
Try using the manual mode.
</source>
        <translation>Det er ikke muligt at finde konturer for denne model.
Prøv den manuelle tilstand.
</translation>
    </message>
    <message>
        <source>Finding contours is ready!</source>
        <translation>Konturerne er fundet!</translation>
    </message>
    <message>
        <source>Teeth segmentation is ready!</source>
        <translation>Tandsegmenteringen er klar!</translation>
    </message>
    <message>
        <source>Arch 3D</source>
        <translation>3D-bue</translation>
    </message>
    <message>
        <source>Check collisions after move</source>
        <translation>Kontrollér kollisioner efter flytning</translation>
    </message>
    <message>
        <source>Recalculate collisions</source>
        <translation>Genberegn kollisioner</translation>
    </message>
    <message>
        <source>Move points on plane</source>
        <translation>Flyt punkter på planet</translation>
    </message>
    <message>
        <source>Biomehanic</source>
        <translation>Biomekanik</translation>
    </message>
    <message>
        <source>Align view to plane</source>
        <translation>Justér visningen efter planet</translation>
    </message>
    <message>
        <source>Soft tissue</source>
        <translation>Blødt væv</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Justering</translation>
    </message>
    <message>
        <source>[FRONT] Front-back range</source>
        <translation>[FOR] Interval fremad-bagud</translation>
    </message>
    <message>
        <source>[SIDE] Mesial-distal range</source>
        <translation>[SIDE] Meziodistalt interval</translation>
    </message>
    <message>
        <source>[DEPTH] range</source>
        <translation>[DYBDE] Interval</translation>
    </message>
    <message>
        <source>Selected : </source>
        <translation>Valgt : </translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Nulstil</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Mellemliggende</translation>
    </message>
    <message>
        <source>Change layout name</source>
        <translation>Skift layoutnavn</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nyt navn:</translation>
    </message>
    <message>
        <source>Copy layout</source>
        <translation>Kopiér layout</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Setup</translation>
    </message>
    <message>
        <source>Teeth Segmentation</source>
        <translation>Tandsegmentering</translation>
    </message>
    <message>
        <source>Selected : NONE</source>
        <translation>Valgt : INGEN</translation>
    </message>
    <message>
        <source>Step 0: Choose segmentation method</source>
        <translation>Trin 0: Vælg segmenteringsmetode</translation>
    </message>
    <message>
        <source>Step 1: Select points on upper teeth</source>
        <translation>Trin 1: Vælg punkter på de øvre tænder</translation>
    </message>
    <message>
        <source>Step 2: Select points on lower teeth</source>
        <translation>Trin 2: Vælg punkter på de nedre tænder</translation>
    </message>
    <message>
        <source>Step 3: Check contours on upper teeth</source>
        <translation>Trin 3: Kontrollér konturerne på de øvre tænder</translation>
    </message>
    <message>
        <source>Step 4: Check contours on lower teeth</source>
        <translation>Trin 4: Kontrollér konturerne på de nedre tænder</translation>
    </message>
    <message>
        <source>Step 5: Check cones on upper teeth</source>
        <translation>Trin 5: Kontrollér keglerne på de øvre tænder</translation>
    </message>
    <message>
        <source>Step 6: Check cones on lower teeth</source>
        <translation>Trin 6: Kontrollér keglerne på de nedre tænder</translation>
    </message>
    <message>
        <source>Step 7: Finalize</source>
        <translation>Trin 7: Afslut</translation>
    </message>
    <message>
        <source> - Select points on upper teeth</source>
        <translation> - Vælg punkter på de øvre tænder</translation>
    </message>
    <message>
        <source> - Select points on lower teeth</source>
        <translation> - Vælg punkter på de nedre tænder</translation>
    </message>
    <message>
        <source> - Check contours on upper teeth</source>
        <translation> - Kontrollér konturerne på de øvre tænder</translation>
    </message>
    <message>
        <source> - Check contours on lower teeth</source>
        <translation> - Kontrollér konturerne på de nedre tænder</translation>
    </message>
    <message>
        <source> - Check cones on upper teeth</source>
        <translation> - Kontrollér keglerne på de øvre tænder</translation>
    </message>
    <message>
        <source> - Check cones on lower teeth</source>
        <translation> - Kontrollér keglerne på de nedre tænder</translation>
    </message>
    <message>
        <source> - Finalize</source>
        <translation> - Afslut</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Afslut</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Næste</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Forrige</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annullér</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigér</translation>
    </message>
    <message>
        <source>Smile simulation</source>
        <translation>Smilsimulering</translation>
    </message>
    <message>
        <source>Picture rotation</source>
        <translation>Billedrotation</translation>
    </message>
    <message>
        <source>Picture transparency</source>
        <translation>Billedgennemsigtighed</translation>
    </message>
    <message>
        <source>Tilt</source>
        <translation>Hældning</translation>
    </message>
    <message>
        <source>Defining teeth contours</source>
        <translation>Definition af tandkonturer</translation>
    </message>
    <message>
        <source>Clip teeth</source>
        <translation>Klip tænder</translation>
    </message>
    <message>
        <source>Add cones</source>
        <translation>Tilføj kegler</translation>
    </message>
    <message>
        <source>Teeth segmentation</source>
        <translation>Tandsegmentering</translation>
    </message>
    <message>
        <source>Change teeth contours</source>
        <translation>Ændr tandkonturer</translation>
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
        <translation>Nabopunkter, der skal flyttes</translation>
    </message>
    <message>
        <source>Cone size</source>
        <translation>Keglestørrelse</translation>
    </message>
    <message>
        <source>Cone rotation</source>
        <translation>Keglerotation</translation>
    </message>
    <message>
        <source>Select tooth:</source>
        <translation>Vælg tand:</translation>
    </message>
    <message>
        <source>current tooth </source>
        <translation>aktuel tand </translation>
    </message>
    <message>
        <source>Create contour</source>
        <translation>Opret kontur</translation>
    </message>
    <message>
        <source>Remove contour</source>
        <translation>Fjern kontur</translation>
    </message>
    <message>
        <source>Accept all contours</source>
        <translation>Acceptér alle konturer</translation>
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
        <translation>Opret layout ud fra brackets på buen</translation>
    </message>
    <message>
        <source>Add intermediate position</source>
        <translation>Tilføj mellemposition</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Tand</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Tænder</translation>
    </message>
    <message>
        <source>Min deviation</source>
        <translation>Min. afvigelse</translation>
    </message>
    <message>
        <source>Max deviation</source>
        <translation>Maks. afvigelse</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Calculate teeth distances</source>
        <translation>Beregn tandafstande</translation>
    </message>
    <message>
        <source>Max move per step</source>
        <translation>Maks. bevægelse pr. trin</translation>
    </message>
    <message>
        <source>Max rotation per step</source>
        <translation>Maks. rotation pr. trin</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Begge</translation>
    </message>
    <message>
        <source>Only upper jaw</source>
        <translation>Kun overkæbe</translation>
    </message>
    <message>
        <source>Only lower jaw</source>
        <translation>Kun underkæbe</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Opret</translation>
    </message>
    <message>
        <source>Upload setup</source>
        <translation>Upload setup</translation>
    </message>
    <message>
        <source>Upload model to server</source>
        <translation>Upload model til server</translation>
    </message>
    <message>
        <source>Create layout from 3D arch</source>
        <translation>Opret layout ud fra 3D-bue</translation>
    </message>
    <message>
        <source>Create layout from arch</source>
        <translation>Opret layout ud fra bue</translation>
    </message>
    <message>
        <source>Calculate tooth position from</source>
        <translation>Beregn tandposition ud fra</translation>
    </message>
    <message>
        <source>measurements</source>
        <translation>målinger</translation>
    </message>
    <message>
        <source>long axis</source>
        <translation>længdeakse</translation>
    </message>
    <message>
        <source>Add attachment</source>
        <translation>Tilføj attachment</translation>
    </message>
    <message>
        <source>Screw movement</source>
        <translation>Skruebevægelse</translation>
    </message>
    <message>
        <source>Show plane of rotatnion</source>
        <translation>Vis rotationsplan</translation>
    </message>
    <message>
        <source>Show 3D arch</source>
        <translation>Vis 3D-bue</translation>
    </message>
    <message>
        <source>Show 3D arch in global scope</source>
        <translation>Vis 3D-bue i globalt omfang</translation>
    </message>
    <message>
        <source>Simulate soft tissue movement</source>
        <translation>Simulér blødtvævsbevægelse</translation>
    </message>
    <message>
        <source>Show stripping for all teeth</source>
        <translation>Vis stripping for alle tænder</translation>
    </message>
    <message>
        <source>Superimpose model</source>
        <translation>Superponér model</translation>
    </message>
    <message>
        <source>Initial position</source>
        <translation>Startposition</translation>
    </message>
    <message>
        <source>Final position</source>
        <translation>Slutposition</translation>
    </message>
    <message>
        <source>Edit picture</source>
        <translation>Redigér billede</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Flyt op</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Flyt ned</translation>
    </message>
    <message>
        <source>Move left</source>
        <translation>Flyt til venstre</translation>
    </message>
    <message>
        <source>Move right</source>
        <translation>Flyt til højre</translation>
    </message>
    <message>
        <source>Move forward</source>
        <translation>Flyt fremad</translation>
    </message>
    <message>
        <source>Move backward</source>
        <translation>Flyt bagud</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom ind</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom ud</translation>
    </message>
    <message>
        <source>Tilt picture</source>
        <translation>Hæld billede</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Tand %1</translation>
    </message>
    <message>
        <source>Hide gingivae</source>
        <translation>Skjul gingiva</translation>
    </message>
    <message>
        <source>Show brackets</source>
        <translation>Vis brackets</translation>
    </message>
    <message>
        <source>Show arches</source>
        <translation>Vis buer</translation>
    </message>
    <message>
        <source>Show brackets on wires</source>
        <translation>Vis brackets på buer</translation>
    </message>
    <message>
        <source>Show only selected tooth</source>
        <translation>Vis kun valgt tand</translation>
    </message>
    <message>
        <source>Show occlusal plane</source>
        <translation>Vis okklusionsplan</translation>
    </message>
    <message>
        <source>Show tooth contours</source>
        <translation>Vis tandkonturer</translation>
    </message>
    <message>
        <source>Automatically update occlusion</source>
        <translation>Opdatér okklusion automatisk</translation>
    </message>
    <message>
        <source>Set center of resistance</source>
        <translation>Angiv modstandscentrum</translation>
    </message>
    <message>
        <source>Move COR vector</source>
        <translation>Flyt vektor for modstandscentrum</translation>
    </message>
    <message>
        <source>Detect collisions</source>
        <translation>Find kollisioner</translation>
    </message>
    <message>
        <source>Cut teeth</source>
        <translation>Skær tænder</translation>
    </message>
    <message>
        <source>Disable attachments</source>
        <translation>Deaktivér attachments</translation>
    </message>
    <message>
        <source>Disable points of pressure</source>
        <translation>Deaktivér trykpunkter</translation>
    </message>
    <message>
        <source>Disable other elements</source>
        <translation>Deaktivér andre elementer</translation>
    </message>
    <message>
        <source>Restrict movement to bone</source>
        <translation>Begræns bevægelse til knogle</translation>
    </message>
    <message>
        <source>Rename layout</source>
        <translation>Omdøb layout</translation>
    </message>
    <message>
        <source>Remove layout</source>
        <translation>Fjern layout</translation>
    </message>
    <message>
        <source>Upper jaw</source>
        <translation>Overkæbe</translation>
    </message>
    <message>
        <source>step</source>
        <translation>trin</translation>
    </message>
    <message>
        <source>Lower jaw</source>
        <translation>Underkæbe</translation>
    </message>
    <message>
        <source>Setup superimposition</source>
        <translation>Setup-superposition</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrering</translation>
    </message>
    <message>
        <source>Please calibrate picture first.</source>
        <translation>Kalibrér billedet først.</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Vejledning</translation>
    </message>
    <message>
        <source>Right click to place point. Left mouse click over point and drag to move it.</source>
        <translation>Højreklik for at placere et punkt. Venstreklik på et punkt og træk for at flytte det.</translation>
    </message>
    <message>
        <source>Zoom in and out using mouse wheel</source>
        <translation>Zoom ind og ud med musehjulet</translation>
    </message>
    <message>
        <source>Reset points</source>
        <translation>Nulstil punkter</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Only upper jaw : </source>
        <translation>Kun overkæbe : </translation>
    </message>
    <message>
        <source> steps</source>
        <translation> trin</translation>
    </message>
    <message>
        <source>Only lower jaw : </source>
        <translation>Kun underkæbe : </translation>
    </message>
    <message>
        <source>Both : </source>
        <translation>Begge : </translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>No contours</source>
        <translation>Ingen konturer</translation>
    </message>
    <message>
        <source>Please define at least one contour</source>
        <translation>Definér mindst én kontur</translation>
    </message>
    <message>
        <source>Contour creation failed</source>
        <translation>Oprettelse af kontur mislykkedes</translation>
    </message>
    <message>
        <source>Calculating setup distances</source>
        <translation>Beregner setup-afstande</translation>
    </message>
    <message>
        <source>Teeth segmentation failed!</source>
        <translation>Tandsegmenteringen mislykkedes!</translation>
    </message>
    <message>
        <source>Second maxilla</source>
        <translation>Anden overkæbe</translation>
    </message>
    <message>
        <source>Second mandible</source>
        <translation>Anden underkæbe</translation>
    </message>
    <message>
        <source>No layout was made: the 3D arch has a place for none of the teeth. It is drawn through the teeth&apos;s measured widths and needs at least three measured teeth on each side of the midline.</source>
        <translation>Der blev ikke oprettet noget layout: 3D-buen har ikke plads til nogen af tænderne. Den tegnes gennem tændernes målte bredder og kræver mindst tre målte tænder på hver side af midtlinjen.</translation>
    </message>
    <message>
        <source>Cancel segmentation</source>
        <translation>Annuller segmentering</translation>
    </message>
    <message>
        <source>Cancel the segmentation? The contours of all teeth will be discarded.</source>
        <translation>Annuller segmenteringen? Konturerne af alle tænder kasseres.</translation>
    </message>
    <message>
        <source>These teeth have no measured brackets; their aligner positions are measured on their own surface:
%1</source>
        <translation>Disse tænder har ingen målte brackets; deres positioner i alignerne måles på deres egen overflade:
%1</translation>
    </message>
    <message>
        <source>No contour could be traced from the points of: %1
Pick at least 4 points round the foot of each of these teeth (the upper ones in the previous step), or remove its contour.</source>
        <translation>Der kunne ikke dannes en kontur ud fra punkterne for: %1
Vælg mindst 4 punkter rundt om halsen på hver af disse tænder (de øvre i det forrige trin), eller fjern dens kontur.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::CracowTabWidget</name>
    <message>
        <source>Upper palate</source>
        <translation>Øvre gane</translation>
    </message>
    <message>
        <source>Upper 3-3</source>
        <translation>Øvre 3-3</translation>
    </message>
    <message>
        <source>Upper 6-6</source>
        <translation>Øvre 6-6</translation>
    </message>
    <message>
        <source>Lower palate</source>
        <translation>Nedre gane</translation>
    </message>
    <message>
        <source>Lower 3-3</source>
        <translation>Nedre 3-3</translation>
    </message>
    <message>
        <source>Lower 6-6</source>
        <translation>Nedre 6-6</translation>
    </message>
    <message>
        <source>Upper reference</source>
        <translation>Øvre reference</translation>
    </message>
    <message>
        <source>Lower reference</source>
        <translation>Nedre reference</translation>
    </message>
    <message>
        <source>Arch length upper</source>
        <translation>Øvre buelængde</translation>
    </message>
    <message>
        <source>Arch length lower</source>
        <translation>Nedre buelængde</translation>
    </message>
    <message>
        <source>Width upper 6+6</source>
        <translation>Øvre bredde 6+6</translation>
    </message>
    <message>
        <source>Width upper 3+3</source>
        <translation>Øvre bredde 3+3</translation>
    </message>
    <message>
        <source>Upper length</source>
        <translation>Øvre længde</translation>
    </message>
    <message>
        <source>Width lower 6+6</source>
        <translation>Nedre bredde 6+6</translation>
    </message>
    <message>
        <source>Width lower 3+3</source>
        <translation>Nedre bredde 3+3</translation>
    </message>
    <message>
        <source>Lower length</source>
        <translation>Nedre længde</translation>
    </message>
    <message>
        <source>S1:BEFORE</source>
        <translation>S1:FØR</translation>
    </message>
    <message>
        <source>S2:AFTER</source>
        <translation>S2:EFTER</translation>
    </message>
    <message>
        <source>DIFF</source>
        <translation>FORSKEL</translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Phantom teeth</source>
        <translation>Fantomtænder</translation>
    </message>
    <message>
        <source>Set as value before setup</source>
        <translation>Angiv som værdi før setup</translation>
    </message>
    <message>
        <source>Add phantom tooth</source>
        <translation>Tilføj fantomtand</translation>
    </message>
    <message>
        <source>Choose phantom tooth</source>
        <translation>Vælg fantomtand</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Tand %1</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::CustomViewPaneMenu</name>
    <message>
        <source>Top</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bund</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Venstre</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Højre</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>For</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Bag</translation>
    </message>
    <message>
        <source>Set picture</source>
        <translation>Angiv billede</translation>
    </message>
    <message>
        <source>Set note</source>
        <translation>Angiv note</translation>
    </message>
    <message>
        <source>Set newest note</source>
        <translation>Angiv nyeste note</translation>
    </message>
    <message>
        <source>Set oldest note</source>
        <translation>Angiv ældste note</translation>
    </message>
    <message>
        <source>Set model</source>
        <translation>Angiv model</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>Vælg billede</translation>
    </message>
    <message>
        <source>Pick note</source>
        <translation>Vælg note</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::CutPreviewWindow</name>
    <message>
        <source>Cut preview</source>
        <translation>Forhåndsvisning af snit</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::CutTeethFloatingWindow</name>
    <message>
        <source>Cut teeth</source>
        <translation>Skær tænder</translation>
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
        <translation>Annullér</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::DBPatientStatusWidget</name>
    <message>
        <source>Patient status</source>
        <translation>Patientstatus</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::DICOMWidget</name>
    <message>
        <source>Create panoramic view</source>
        <translation>Opret panoramavisning</translation>
    </message>
    <message>
        <source>Remove point</source>
        <translation>Fjern punkt</translation>
    </message>
    <message>
        <source>Add point before</source>
        <translation>Tilføj punkt før</translation>
    </message>
    <message>
        <source>Add point after</source>
        <translation>Tilføj punkt efter</translation>
    </message>
    <message>
        <source>Remove all points</source>
        <translation>Fjern alle punkter</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Fra</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Overkæbe</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Underkæbe</translation>
    </message>
    <message>
        <source>Set panoramic curve</source>
        <translation>Angiv panoramakurve</translation>
    </message>
    <message>
        <source>[mm]</source>
        <translation>[mm]</translation>
    </message>
    <message>
        <source>Th:</source>
        <translation>Tyk.:</translation>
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
        <translation>Værdi</translation>
    </message>
    <message>
        <source>Hu</source>
        <translation>HU</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>Skærp</translation>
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
        <translation>Tilføj implantat</translation>
    </message>
    <message>
        <source>Add mandible implant</source>
        <translation>Tilføj underkæbeimplantat</translation>
    </message>
    <message>
        <source>Add maxilla implant</source>
        <translation>Tilføj overkæbeimplantat</translation>
    </message>
    <message>
        <source>Finish nerve points</source>
        <translation>Afslut nervepunkter</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::DiagnosticWizard</name>
    <message>
        <source>Crossbite</source>
        <translation>Krydsbid</translation>
    </message>
    <message>
        <source>Overhang</source>
        <translation>Overhang</translation>
    </message>
    <message>
        <source>Asymetry</source>
        <translation>Asymmetri</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Overbite</translation>
    </message>
    <message>
        <source>Openbite</source>
        <translation>Åbent bid</translation>
    </message>
    <message>
        <source>Crossbite front/back</source>
        <translation>Krydsbid fortil/bagtil</translation>
    </message>
    <message>
        <source>Openbite front</source>
        <translation>Åbent bid fortil</translation>
    </message>
    <message>
        <source>Present milk teeth</source>
        <translation>Mælketænder til stede</translation>
    </message>
    <message>
        <source>Ectopic eruption</source>
        <translation>Ektopisk frembrud</translation>
    </message>
    <message>
        <source>Additional teeth</source>
        <translation>Overtallige tænder</translation>
    </message>
    <message>
        <source>Delayed teeth eruption</source>
        <translation>Forsinket tandfrembrud</translation>
    </message>
    <message>
        <source>Ankylosis milk molars</source>
        <translation>Ankylose af mælkemolarer</translation>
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
        <translation>Primær frembrudsforstyrrelse</translation>
    </message>
    <message>
        <source>Traumatic teeth displacement</source>
        <translation>Traumatisk tandforskydning</translation>
    </message>
    <message>
        <source>Diagnosis made by:</source>
        <translation>Diagnose stillet af:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Gem</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>Diagnostik</translation>
    </message>
    <message>
        <source>If patient end growth</source>
        <translation>Hvis patienten er færdigvokset</translation>
    </message>
    <message>
        <source>Front-back</source>
        <translation>Fremad-bagud</translation>
    </message>
    <message>
        <source>Class I</source>
        <translation>Klasse I</translation>
    </message>
    <message>
        <source>Class II, gr. 1</source>
        <translation>Klasse II, div. 1</translation>
    </message>
    <message>
        <source>Class II, gr. 2</source>
        <translation>Klasse II, div. 2</translation>
    </message>
    <message>
        <source>Class III</source>
        <translation>Klasse III</translation>
    </message>
    <message>
        <source>skeletal</source>
        <translation>skeletal</translation>
    </message>
    <message>
        <source>dental</source>
        <translation>dental</translation>
    </message>
    <message>
        <source>Tranverse</source>
        <translation>Transversalt</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertikalt</translation>
    </message>
    <message>
        <source>skeletal asymetry</source>
        <translation>skeletal asymmetri</translation>
    </message>
    <message>
        <source>dental asymetry</source>
        <translation>dental asymmetri</translation>
    </message>
    <message>
        <source>Lack of permanent teeth</source>
        <translation>Manglende permanente tænder</translation>
    </message>
    <message>
        <source>Different</source>
        <translation>Andet</translation>
    </message>
    <message>
        <source>Crowding</source>
        <translation>Trangstilling</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>JA</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NEJ</translation>
    </message>
    <message>
        <source>Only brackets</source>
        <translation>Kun brackets</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>Yderligere</translation>
    </message>
    <message>
        <source>Board Bollard</source>
        <translation>Board Bollard</translation>
    </message>
    <message>
        <source>Obserwation</source>
        <translation>Observation</translation>
    </message>
    <message>
        <source>Camouflage</source>
        <translation>Camouflage</translation>
    </message>
    <message>
        <source>Surgery</source>
        <translation>Kirurgi</translation>
    </message>
    <message>
        <source>Bite problems</source>
        <translation>Bidproblemer</translation>
    </message>
    <message>
        <source>Patient</source>
        <translation>Patient</translation>
    </message>
    <message>
        <source>mature</source>
        <translation>voksen</translation>
    </message>
    <message>
        <source>kid</source>
        <translation>barn</translation>
    </message>
    <message>
        <source>Defect</source>
        <translation>Anomali</translation>
    </message>
    <message>
        <source>skeletal defect</source>
        <translation>skeletal anomali</translation>
    </message>
    <message>
        <source>dental defect</source>
        <translation>dental anomali</translation>
    </message>
    <message>
        <source>Additional disease</source>
        <translation>Yderligere sygdom</translation>
    </message>
    <message>
        <source>Orthodontic treatment</source>
        <translation>Ortodontisk behandling</translation>
    </message>
    <message>
        <source>Additional devices</source>
        <translation>Yderligere apparater</translation>
    </message>
    <message>
        <source>Treatment orto/perio/protet/implant</source>
        <translation>Behandling orto/paro/protetik/implantat</translation>
    </message>
    <message>
        <source>Necessary surgical treatment</source>
        <translation>Kirurgisk behandling nødvendig</translation>
    </message>
    <message>
        <source>Orthodontic treatment (camouflage)</source>
        <translation>Ortodontisk behandling (camouflage)</translation>
    </message>
    <message>
        <source>Patient end growth</source>
        <translation>Patientens vækst er afsluttet</translation>
    </message>
    <message>
        <source>Add diseases (ex. perio, ssz, no many teeth, different) that require specialized treatment</source>
        <translation>Tilføj sygdomme (f.eks. paro, TMD, mange manglende tænder, andet), der kræver specialiseret behandling</translation>
    </message>
    <message>
        <source>Add devices</source>
        <translation>Tilføj apparater</translation>
    </message>
    <message>
        <source>Defect type</source>
        <translation>Anomalitype</translation>
    </message>
    <message>
        <source>Growth affect effects of treatment</source>
        <translation>Væksten påvirker behandlingens virkning</translation>
    </message>
    <message>
        <source>Necessary surgery</source>
        <translation>Operation nødvendig</translation>
    </message>
    <message>
        <source>Orthodontic TreatmentAddDevices (camouflage)</source>
        <translation>Ortodontisk behandling, yderligere apparater (camouflage)</translation>
    </message>
    <message>
        <source>Orthopedic treatments / functional necessary</source>
        <translation>Ortopædisk / funktionel behandling nødvendig</translation>
    </message>
    <message>
        <source>Growth makes it difficult to treatment</source>
        <translation>Væksten vanskeliggør behandlingen</translation>
    </message>
    <message>
        <source>Initial / limited treatment recommended</source>
        <translation>Indledende / begrænset behandling anbefales</translation>
    </message>
    <message>
        <source>Observation then orthodontic treatment</source>
        <translation>Observation, derefter ortodontisk behandling</translation>
    </message>
    <message>
        <source>Observation then orthodontic treatment (possibly camouflage)</source>
        <translation>Observation, derefter ortodontisk behandling (evt. camouflage)</translation>
    </message>
    <message>
        <source>Narrow jaw</source>
        <translation>Smal kæbe</translation>
    </message>
    <message>
        <source>Defects class 3</source>
        <translation>Anomalier klasse 3</translation>
    </message>
    <message>
        <source>Defects class 2</source>
        <translation>Anomalier klasse 2</translation>
    </message>
    <message>
        <source>Overbite/short face, Openbite/long face</source>
        <translation>Dybt bid/kort ansigt, åbent bid/langt ansigt</translation>
    </message>
    <message>
        <source>Necessary orthopedic effect</source>
        <translation>Ortopædisk virkning nødvendig</translation>
    </message>
    <message>
        <source>Patient age</source>
        <translation>Patientens alder</translation>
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
        <translation>Alder: &lt;11</translation>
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
        <translation>Alder: 11-15</translation>
    </message>
    <message>
        <source>Hyrax</source>
        <translation>Hyrax</translation>
    </message>
    <message>
        <source>Palatal implants</source>
        <translation>Palatinale implantater</translation>
    </message>
    <message>
        <source>Age: &gt; 15</source>
        <translation>Alder: &gt; 15</translation>
    </message>
    <message>
        <source>SARPE</source>
        <translation>SARPE</translation>
    </message>
    <message>
        <source>Age is not essential</source>
        <translation>Alderen er uden betydning</translation>
    </message>
    <message>
        <source>Patient during puberty</source>
        <translation>Patient i puberteten</translation>
    </message>
    <message>
        <source>Puberty was</source>
        <translation>Puberteten var</translation>
    </message>
    <message>
        <source>Camuflage posible?</source>
        <translation>Camouflage mulig?</translation>
    </message>
    <message>
        <source>No orthopedic effect</source>
        <translation>Ingen ortopædisk virkning</translation>
    </message>
    <message>
        <source>Correction of anterior crossbite</source>
        <translation>Korrektion af anteriort krydsbid</translation>
    </message>
    <message>
        <source>Defect concerns:</source>
        <translation>Anomalien vedrører:</translation>
    </message>
    <message>
        <source>Mx</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Mn</source>
        <translation>Uk</translation>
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
        <translation>Alder &lt; 10</translation>
    </message>
    <message>
        <source>Face mask</source>
        <translation>Ansigtsmaske</translation>
    </message>
    <message>
        <source>Age &gt; 10</source>
        <translation>Alder &gt; 10</translation>
    </message>
    <message>
        <source>Does anyone in the family had a similar defect?</source>
        <translation>Har nogen i familien haft en lignende anomali?</translation>
    </message>
    <message>
        <source>Had</source>
        <translation>Havde</translation>
    </message>
    <message>
        <source>Patient before or on begining puberty?</source>
        <translation>Patient før eller i begyndelsen af puberteten?</translation>
    </message>
    <message>
        <source>DIAGNOSIS</source>
        <translation>DIAGNOSE</translation>
    </message>
    <message>
        <source>TREAT</source>
        <translation>BEHANDL</translation>
    </message>
    <message>
        <source>NO Treat</source>
        <translation>BEHANDL IKKE</translation>
    </message>
    <message>
        <source>NO Treat device</source>
        <translation>BEHANDL IKKE, apparat</translation>
    </message>
    <message>
        <source>NO Treat temporary</source>
        <translation>BEHANDL IKKE, midlertidigt</translation>
    </message>
    <message>
        <source>DIAGNOSIS - camuflage treatment</source>
        <translation>DIAGNOSE - camouflagebehandling</translation>
    </message>
    <message>
        <source>DIAGNOSIS - surgery</source>
        <translation>DIAGNOSE - operation</translation>
    </message>
    <message>
        <source>DIAGNOSIS - wait for puberty</source>
        <translation>DIAGNOSE - vent på puberteten</translation>
    </message>
    <message>
        <source>DIAGNOSIS - Adjust the position of the incisors and wait for puberty</source>
        <translation>DIAGNOSE - juster incisivernes stilling og vent på puberteten</translation>
    </message>
    <message>
        <source>DIAGNOSIS - cure to correct anterior crossbite</source>
        <translation>DIAGNOSE - behandling til korrektion af anteriort krydsbid</translation>
    </message>
    <message>
        <source>Treat</source>
        <translation>Behandl</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Problemer</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Alder</translation>
    </message>
    <message>
        <source>Mature</source>
        <translation>Voksen</translation>
    </message>
    <message>
        <source>No treat</source>
        <translation>Behandl ikke</translation>
    </message>
    <message>
        <source>Kid</source>
        <translation>Barn</translation>
    </message>
    <message>
        <source>End growth</source>
        <translation>Vækst afsluttet</translation>
    </message>
    <message>
        <source>Add diseases</source>
        <translation>Tilføj sygdomme</translation>
    </message>
    <message>
        <source>Treatment effectivnes</source>
        <translation>Behandlingens effektivitet</translation>
    </message>
    <message>
        <source>Ortophedic treatment</source>
        <translation>Ortopædisk behandling</translation>
    </message>
    <message>
        <source>Growth problem</source>
        <translation>Vækstproblem</translation>
    </message>
    <message>
        <source>Pre treatment</source>
        <translation>Forbehandling</translation>
    </message>
    <message>
        <source>Observation treatment</source>
        <translation>Observation</translation>
    </message>
    <message>
        <source>Age &lt; 11</source>
        <translation>Alder &lt; 11</translation>
    </message>
    <message>
        <source>Age 11-15</source>
        <translation>Alder 11-15</translation>
    </message>
    <message>
        <source>Age &gt; 15</source>
        <translation>Alder &gt; 15</translation>
    </message>
    <message>
        <source>Class 2</source>
        <translation>Klasse 2</translation>
    </message>
    <message>
        <source>During puberty</source>
        <translation>I puberteten</translation>
    </message>
    <message>
        <source>Was prubery</source>
        <translation>Puberteten var</translation>
    </message>
    <message>
        <source>Camuflage</source>
        <translation>Camouflage</translation>
    </message>
    <message>
        <source>Class 3</source>
        <translation>Klasse 3</translation>
    </message>
    <message>
        <source>Mx or Mn</source>
        <translation>Ok eller Uk</translation>
    </message>
    <message>
        <source>Is defect in family</source>
        <translation>Anomali i familien?</translation>
    </message>
    <message>
        <source>Defect in family</source>
        <translation>Anomali i familien</translation>
    </message>
    <message>
        <source>No defect in family</source>
        <translation>Ingen anomali i familien</translation>
    </message>
    <message>
        <source>Shortface / longface</source>
        <translation>Kort ansigt / langt ansigt</translation>
    </message>
    <message>
        <source>Treat </source>
        <translation>Behandl </translation>
    </message>
    <message>
        <source>Puberty</source>
        <translation>Pubertet</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::DoctorInterviewWizard</name>
    <message>
        <source>1. Speech</source>
        <translation>1. Tale</translation>
    </message>
    <message>
        <source>Speech correct</source>
        <translation>Tale korrekt</translation>
    </message>
    <message>
        <source>Spech i	ncorrect</source>
        <translation>Tale ukorrekt</translation>
    </message>
    <message>
        <source>2. Face proportion</source>
        <translation>2. Ansigtsproportioner</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Korrekte</translation>
    </message>
    <message>
        <source>Incorrect</source>
        <translation>Ukorrekte</translation>
    </message>
    <message>
        <source>3. Gingival smile</source>
        <translation>3. Gummysmil</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>JA</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NEJ</translation>
    </message>
    <message>
        <source>4. During smile are lip excessively covers the upper incisors?</source>
        <translation>4. Dækker læben overdrevent de øvre incisiver under smil?</translation>
    </message>
    <message>
        <source>5. Black corridors</source>
        <translation>5. Sorte korridorer</translation>
    </message>
    <message>
        <source>6. Mandible motion range</source>
        <translation>6. Underkæbens bevægelsesudslag</translation>
    </message>
    <message>
        <source>In norm</source>
        <translation>Normalt</translation>
    </message>
    <message>
        <source>Limited</source>
        <translation>Begrænset</translation>
    </message>
    <message>
        <source>7. Proportions of teeth</source>
        <translation>7. Tændernes proportioner</translation>
    </message>
    <message>
        <source>8. Gingiva construction</source>
        <translation>8. Gingivas opbygning</translation>
    </message>
    <message>
        <source>Gingiva correct</source>
        <translation>Gingiva korrekt</translation>
    </message>
    <message>
        <source>Gingiva incorrect</source>
        <translation>Gingiva ukorrekt</translation>
    </message>
    <message>
        <source>9. Oral hygiene</source>
        <translation>9. Mundhygiejne</translation>
    </message>
    <message>
        <source>1 - bad</source>
        <translation>1 - dårlig</translation>
    </message>
    <message>
        <source>5 - good</source>
        <translation>5 - god</translation>
    </message>
    <message>
        <source>10. Is required professional hygienisation?</source>
        <translation>10. Er professionel tandrensning nødvendig?</translation>
    </message>
    <message>
        <source>11. Necessary medical treatment</source>
        <translation>11. Nødvendig behandling</translation>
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
        <translation>13. Andre bemærkninger?</translation>
    </message>
    <message>
        <source>Clinical study</source>
        <translation>Klinisk undersøgelse</translation>
    </message>
    <message>
        <source>4. During smile</source>
        <translation>4. Under smil</translation>
    </message>
    <message>
        <source>10. Professional hygienisation</source>
        <translation>10. Professionel tandrensning</translation>
    </message>
    <message>
        <source>12. Inflammations</source>
        <translation>12. Betændelser</translation>
    </message>
    <message>
        <source>13. Other notes</source>
        <translation>13. Andre bemærkninger</translation>
    </message>
    <message>
        <source>14. RTG</source>
        <translation>14. Røntgen</translation>
    </message>
    <message>
        <source>12. Inflammation</source>
        <translation>12. Betændelse</translation>
    </message>
    <message>
        <source>Pantomogram</source>
        <translation>Panoramarøntgen</translation>
    </message>
    <message>
        <source>Cephalogram</source>
        <translation>Kefalogram</translation>
    </message>
    <message>
        <source>Teeth RTG</source>
        <translation>Tandrøntgen</translation>
    </message>
    <message>
        <source>Temporomandibular joints</source>
        <translation>Kæbeled</translation>
    </message>
    <message>
        <source>In close</source>
        <translation>I sammenbid</translation>
    </message>
    <message>
        <source>In open</source>
        <translation>I gab</translation>
    </message>
    <message>
        <source>Volumetric tomography</source>
        <translation>Volumetrisk tomografi</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Overkæbe</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Underkæbe</translation>
    </message>
    <message>
        <source>Different</source>
        <translation>Andet</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::DrillGuideDialog</name>
    <message>
        <source>Drill Guide</source>
        <translation>Boreskabelon</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>I have created panoramic curve</source>
        <translation>Jeg har oprettet panoramakurven</translation>
    </message>
    <message>
        <source>Patient name</source>
        <translation>Patientnavn</translation>
    </message>
    <message>
        <source>Patient info</source>
        <translation>Patientoplysninger</translation>
    </message>
    <message>
        <source>Maxilla implants</source>
        <translation>Overkæbeimplantater</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annullér</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Udskriv</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::DrillGuideTabWidget</name>
    <message>
        <source>Pick drill guide region points</source>
        <translation>Vælg punkter for boreskabelonens område</translation>
    </message>
    <message>
        <source>Create drill guide</source>
        <translation>Opret boreskabelon</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Højde</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Forskydning</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Tykkelse</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annullér</translation>
    </message>
    <message>
        <source>Inverse direction</source>
        <translation>Vend retning</translation>
    </message>
    <message>
        <source>Add sleeves</source>
        <translation>Tilføj bøsninger</translation>
    </message>
    <message>
        <source>Fill the entire drill guide region</source>
        <translation>Udfyld hele boreskabelonens område</translation>
    </message>
    <message>
        <source>Tool diameter</source>
        <translation>Værktøjsdiameter</translation>
    </message>
    <message>
        <source>Height to stopper</source>
        <translation>Højde til stop</translation>
    </message>
    <message>
        <source>Show implants</source>
        <translation>Vis implantater</translation>
    </message>
    <message>
        <source>Show abutments</source>
        <translation>Vis abutments</translation>
    </message>
    <message>
        <source>Show inserts</source>
        <translation>Vis indsatser</translation>
    </message>
    <message>
        <source>Show sleeves</source>
        <translation>Vis bøsninger</translation>
    </message>
    <message>
        <source>We have noticed that:</source>
        <translation>Vi har bemærket, at:</translation>
    </message>
    <message>
        <source>Nerves are not created</source>
        <translation>Nerverne ikke er oprettet</translation>
    </message>
    <message>
        <source>Nerves are hidden</source>
        <translation>Nerverne er skjult</translation>
    </message>
    <message>
        <source>Implants are hidden</source>
        <translation>Implantaterne er skjult</translation>
    </message>
    <message>
        <source>Do you still want to create drill guide ?</source>
        <translation>Vil du stadig oprette boreskabelonen?</translation>
    </message>
    <message>
        <source>Checking safety zones</source>
        <translation>Kontrollerer sikkerhedszoner</translation>
    </message>
    <message>
        <source>Please check distance between</source>
        <translation>Kontrollér afstanden mellem</translation>
    </message>
    <message>
        <source>and</source>
        <translation>og</translation>
    </message>
    <message>
        <source>There was a problem during creation of some parts of drill guide</source>
        <translation>Der opstod et problem under oprettelse af nogle dele af boreskabelonen</translation>
    </message>
    <message>
        <source>Error during creation of drill guide</source>
        <translation>Fejl under oprettelse af boreskabelon</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::DynamicInterviewWidget</name>
    <message>
        <source>Interview - READONLY</source>
        <translation>Samtale - SKRIVEBESKYTTET</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>Samtale</translation>
    </message>
    <message>
        <source>Interview date:</source>
        <translation>Samtaledato:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annullér</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ExportCephalometryDialog</name>
    <message>
        <source>Export cephalometry</source>
        <translation>Eksportér kefalometri</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportér</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annullér</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::FTPManagementDialog</name>
    <message>
        <source>FTP Management</source>
        <translation>FTP-administration</translation>
    </message>
    <message>
        <source>FTP Tools</source>
        <translation>FTP-værktøjer</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>Kunde-ID</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Stregkode</translation>
    </message>
    <message>
        <source>Refresh main directory</source>
        <translation>Opdatér hovedmappe</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Ændret</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivelse</translation>
    </message>
    <message>
        <source>BLOCKED for client</source>
        <translation>BLOKERET for kunden</translation>
    </message>
    <message>
        <source>Sent to client for checking</source>
        <translation>Sendt til kunden til kontrol</translation>
    </message>
    <message>
        <source>Sent by client</source>
        <translation>Sendt af kunden</translation>
    </message>
    <message>
        <source>Accepted by client</source>
        <translation>Accepteret af kunden</translation>
    </message>
    <message>
        <source>Downloading model</source>
        <translation>Henter model</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Opdatér</translation>
    </message>
    <message>
        <source>Create directory</source>
        <translation>Opret mappe</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Hent</translation>
    </message>
    <message>
        <source>Block model file</source>
        <translation>Blokér modelfil</translation>
    </message>
    <message>
        <source>Block and download model file</source>
        <translation>Blokér og hent modelfil</translation>
    </message>
    <message>
        <source>Unblock selected model file</source>
        <translation>Fjern blokering af valgt modelfil</translation>
    </message>
    <message>
        <source>Delete this file</source>
        <translation>Slet denne fil</translation>
    </message>
    <message>
        <source>Directory creation</source>
        <translation>Oprettelse af mappe</translation>
    </message>
    <message>
        <source>Directory name: </source>
        <translation>Mappenavn: </translation>
    </message>
    <message>
        <source>Save file as</source>
        <translation>Gem fil som</translation>
    </message>
    <message>
        <source>Delete file</source>
        <translation>Slet fil</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot; from the server?</source>
        <translation>Slet &quot;%1&quot; fra serveren?</translation>
    </message>
    <message>
        <source>Open model</source>
        <translation>Åbn model</translation>
    </message>
    <message>
        <source>Do you want to open downloaded model?</source>
        <translation>Vil du åbne den hentede model?</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::FilterTabWidget</name>
    <message>
        <source>Minimum value</source>
        <translation>Minimumværdi</translation>
    </message>
    <message>
        <source>Maximum value</source>
        <translation>Maksimumværdi</translation>
    </message>
    <message>
        <source>Predefined</source>
        <translation>Foruddefineret</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Lysstyrke</translation>
    </message>
    <message>
        <source>Threshold values</source>
        <translation>Tærskelværdier</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Justeringer</translation>
    </message>
    <message>
        <source>Create 3D object</source>
        <translation>Opret 3D-objekt</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Lav</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Høj</translation>
    </message>
    <message>
        <source>Very high</source>
        <translation>Meget høj</translation>
    </message>
    <message>
        <source>Very high (3D printer only)</source>
        <translation>Meget høj (kun 3D-printer)</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Opret</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Brugerdefineret</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Soft tissue</source>
        <translation>Blødt væv</translation>
    </message>
    <message>
        <source>Bones</source>
        <translation>Knogler</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Tænder</translation>
    </message>
    <message>
        <source>Create mask</source>
        <translation>Opret maske</translation>
    </message>
    <message>
        <source>Create empty mask</source>
        <translation>Opret tom maske</translation>
    </message>
    <message>
        <source>Add mask point</source>
        <translation>Tilføj maskepunkt</translation>
    </message>
    <message>
        <source>Remove mask point</source>
        <translation>Fjern maskepunkt</translation>
    </message>
    <message>
        <source>Change mask name</source>
        <translation>Skift maskenavn</translation>
    </message>
    <message>
        <source>Change mask color</source>
        <translation>Skift maskefarve</translation>
    </message>
    <message>
        <source>Remove mask</source>
        <translation>Fjern maske</translation>
    </message>
    <message>
        <source>Creating 3D object error</source>
        <translation>Fejl ved oprettelse af 3D-objekt</translation>
    </message>
    <message>
        <source>Not enough memory. Do you want to clear undo history and try again ?</source>
        <translation>Ikke nok hukommelse. Vil du rydde fortrydhistorikken og prøve igen?</translation>
    </message>
    <message>
        <source>Not enough memory. Try to use lower quality settings.</source>
        <translation>Ikke nok hukommelse. Prøv indstillinger med lavere kvalitet.</translation>
    </message>
    <message>
        <source>Creating the 3D object failed.</source>
        <translation>Oprettelse af 3D-objektet mislykkedes.</translation>
    </message>
    <message>
        <source>Volume range </source>
        <translation>Volumenområde </translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nyt navn:</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::FindBestOcclustionWidget</name>
    <message>
        <source>Calculate</source>
        <translation>Beregn</translation>
    </message>
    <message>
        <source>Find best occlusion tool</source>
        <translation>Værktøj til bedste okklusion</translation>
    </message>
    <message>
        <source>Find best occlusion for object</source>
        <translation>Find bedste okklusion for objektet</translation>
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
        <translation>Brug rotation i beregninger</translation>
    </message>
    <message>
        <source>Use translation for calculations</source>
        <translation>Brug translation i beregninger</translation>
    </message>
    <message>
        <source>X-axis rotation</source>
        <translation>Rotation om X-aksen</translation>
    </message>
    <message>
        <source>X-axis translation</source>
        <translation>Translation langs X-aksen</translation>
    </message>
    <message>
        <source>Y-axis rotation</source>
        <translation>Rotation om Y-aksen</translation>
    </message>
    <message>
        <source>Y-axis translation</source>
        <translation>Translation langs Y-aksen</translation>
    </message>
    <message>
        <source>Z-axis rotation</source>
        <translation>Rotation om Z-aksen</translation>
    </message>
    <message>
        <source>Z-axis translation</source>
        <translation>Translation langs Z-aksen</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Trin</translation>
    </message>
    <message>
        <source>Step size (degrees)</source>
        <translation>Trinstørrelse (grader)</translation>
    </message>
    <message>
        <source>Step size (mm)</source>
        <translation>Trinstørrelse (mm)</translation>
    </message>
    <message>
        <source>Required calculation steps: %1 </source>
        <translation>Nødvendige beregningstrin: %1 </translation>
    </message>
</context>
<context>
    <name>Zelk::Components::GLWidget</name>
    <message>
        <source>Set model</source>
        <translation>Angiv model</translation>
    </message>
    <message>
        <source>Set note</source>
        <translation>Angiv note</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>Vælg billede</translation>
    </message>
    <message>
        <source>Pick note</source>
        <translation>Vælg note</translation>
    </message>
    <message>
        <source>Set minimum tooth distance</source>
        <translation>Angiv mindste tandafstand</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Afstand:</translation>
    </message>
    <message>
        <source>Set tooth distal stripping (-)</source>
        <translation>Angiv tandens distale stripping (-)</translation>
    </message>
    <message>
        <source>Set tooth mesial stripping (-)</source>
        <translation>Angiv tandens meziale stripping (-)</translation>
    </message>
    <message>
        <source>Stripping:</source>
        <translation>Stripping:</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Acceptér</translation>
    </message>
    <message>
        <source>CTRL - translate</source>
        <translation>CTRL - translation</translation>
    </message>
    <message>
        <source>SHIFT - rotation</source>
        <translation>SHIFT - rotation</translation>
    </message>
    <message>
        <source>CTRL + SHIFT - rotation around long axis</source>
        <translation>CTRL + SHIFT - rotation om længdeaksen</translation>
    </message>
    <message>
        <source>ALT + M.WHEEL - slow movement</source>
        <translation>ALT + MUSEHJUL - langsom bevægelse</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Bag</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bund</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>For</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Venstre</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Højre</translation>
    </message>
    <message>
        <source>Set minimal tooth distance</source>
        <translation>Angiv mindste tandafstand</translation>
    </message>
    <message>
        <source>Set newest note</source>
        <translation>Angiv nyeste note</translation>
    </message>
    <message>
        <source>Set oldest note</source>
        <translation>Angiv ældste note</translation>
    </message>
    <message>
        <source>Set picture</source>
        <translation>Angiv billede</translation>
    </message>
    <message>
        <source>Set tooth distal stripping</source>
        <translation>Angiv tandens distale stripping</translation>
    </message>
    <message>
        <source>Set tooth mesial stripping</source>
        <translation>Angiv tandens mesiale stripping</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Top</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::GridTabWidget</name>
    <message>
        <source>XY-plane grid</source>
        <translation>Gitter i XY-plan</translation>
    </message>
    <message>
        <source>YZ-plane grid</source>
        <translation>Gitter i YZ-plan</translation>
    </message>
    <message>
        <source>ZX-plane grid</source>
        <translation>Gitter i ZX-plan</translation>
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
        <translation>Fornavn</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Efternavn</translation>
    </message>
    <message>
        <source>PESEL</source>
        <translation>CPR-nummer</translation>
    </message>
    <message>
        <source>ID Card type</source>
        <translation>ID-kortets type</translation>
    </message>
    <message>
        <source>ID Card number</source>
        <translation>ID-kortets nummer</translation>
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
        <translation>Tilføj</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigér</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Gem</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afslut</translation>
    </message>
    <message>
        <source>Quit without saving</source>
        <translation>Afslut uden at gemme</translation>
    </message>
    <message>
        <source>Edit guardian</source>
        <translation>Redigér værge</translation>
    </message>
    <message>
        <source>Add new guardian</source>
        <translation>Tilføj ny værge</translation>
    </message>
    <message>
        <source>Confirm quiting</source>
        <translation>Bekræft afslutning</translation>
    </message>
    <message>
        <source>Are you sure you want to quit without saving?</source>
        <translation>Er du sikker på, at du vil afslutte uden at gemme?</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::GuardianFormDialog</name>
    <message>
        <source>First name: </source>
        <translation>Fornavn: </translation>
    </message>
    <message>
        <source>Last name: </source>
        <translation>Efternavn: </translation>
    </message>
    <message>
        <source>PESEL: </source>
        <translation>CPR-nummer: </translation>
    </message>
    <message>
        <source>Identity card</source>
        <translation>ID-kort</translation>
    </message>
    <message>
        <source>Driver licence</source>
        <translation>Kørekort</translation>
    </message>
    <message>
        <source>Passport</source>
        <translation>Pas</translation>
    </message>
    <message>
        <source>Different</source>
        <comment>Inny rodzaj dokumentu</comment>
        <translation>Andet</translation>
    </message>
    <message>
        <source>ID Card type: </source>
        <translation>ID-kortets type: </translation>
    </message>
    <message>
        <source>What type?: </source>
        <translation>Hvilken type?: </translation>
    </message>
    <message>
        <source>ID Card number: </source>
        <translation>ID-kortets nummer: </translation>
    </message>
    <message>
        <source>Phone number: </source>
        <translation>Telefonnummer: </translation>
    </message>
    <message>
        <source>E-mail: </source>
        <translation>E-mail: </translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Gem</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afslut</translation>
    </message>
    <message>
        <source>Fill form</source>
        <translation>Udfyld formular</translation>
    </message>
    <message>
        <source>Please fill required fields</source>
        <translation>Udfyld de påkrævede felter</translation>
    </message>
    <message>
        <source>Email error</source>
        <translation>E-mailfejl</translation>
    </message>
    <message>
        <source>Email is incorrect. Please check and enter again</source>
        <translation>E-mailadressen er forkert. Kontrollér og indtast den igen</translation>
    </message>
    <message>
        <source>Field left empty</source>
        <translation>Felt efterladt tomt</translation>
    </message>
    <message>
        <source>Do you want add guradian without email?</source>
        <translation>Vil du tilføje værgen uden e-mail?</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::GuideTabWidget</name>
    <message>
        <source>1. Import DICOM files</source>
        <translation>1. Importér DICOM-filer</translation>
    </message>
    <message>
        <source>2. Bone filters</source>
        <translation>2. Knoglefiltre</translation>
    </message>
    <message>
        <source>3. Global coordinate system</source>
        <translation>3. Globalt koordinatsystem</translation>
    </message>
    <message>
        <source>4. Zelk model</source>
        <translation>4. Zelk-model</translation>
    </message>
    <message>
        <source>5. Superimposition</source>
        <translation>5. Superposition</translation>
    </message>
    <message>
        <source>6. Create 3D objects</source>
        <translation>6. Opret 3D-objekter</translation>
    </message>
    <message>
        <source>7. Surgery</source>
        <translation>7. Kirurgi</translation>
    </message>
    <message>
        <source>8. Movements</source>
        <translation>8. Bevægelser</translation>
    </message>
    <message>
        <source>9. Wafer</source>
        <translation>9. Kirurgisk skinne</translation>
    </message>
    <message>
        <source>Import DICOM files</source>
        <translation>Importér DICOM-filer</translation>
    </message>
    <message>
        <source>Open Zelk model</source>
        <translation>Åbn Zelk-model</translation>
    </message>
    <message>
        <source>Remove bases</source>
        <translation>Fjern sokler</translation>
    </message>
    <message>
        <source>Remove invisible (cut) objects</source>
        <translation>Fjern usynlige (skårne) objekter</translation>
    </message>
    <message>
        <source>Show Maxilla</source>
        <translation>Vis overkæbe</translation>
    </message>
    <message>
        <source>Show Mandible</source>
        <translation>Vis underkæbe</translation>
    </message>
    <message>
        <source>Split object</source>
        <translation>Opdel objekt</translation>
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
        <translation>Tilføj kun 3D-model</translation>
    </message>
    <message>
        <source>Merge it another model</source>
        <translation>Flet den med en anden model</translation>
    </message>
    <message>
        <source>How to add a new model?</source>
        <translation>Hvordan tilføjes en ny model?</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImageChoiceWindow</name>
    <message>
        <source>Choose picture</source>
        <translation>Vælg billede</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImageWidget</name>
    <message>
        <source>Change thickness</source>
        <translation>Ændr tykkelse</translation>
    </message>
    <message>
        <source>Thickness:</source>
        <translation>Tykkelse:</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Til</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Fra</translation>
    </message>
    <message>
        <source>Show density value</source>
        <translation>Vis densitetsværdi</translation>
    </message>
    <message>
        <source>Set sharpen factor</source>
        <translation>Angiv skærpningsfaktor</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImplantReplaceDialog</name>
    <message>
        <source>Replace implant</source>
        <translation>Erstat implantat</translation>
    </message>
    <message>
        <source>Repalce with</source>
        <translation>Erstat med</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annullér</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImplantsCreatorDialog</name>
    <message>
        <source>Implant creator</source>
        <translation>Implantatopretter</translation>
    </message>
    <message>
        <source>Producer</source>
        <translation>Producent</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linje</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Pick</source>
        <translation>Vælg</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farve</translation>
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
        <translation>Indsats</translation>
    </message>
    <message>
        <source>Show all layers</source>
        <translation>Vis alle lag</translation>
    </message>
    <message>
        <source>Implant layer</source>
        <translation>Implantatlag</translation>
    </message>
    <message>
        <source>Number of segments</source>
        <translation>Antal segmenter</translation>
    </message>
    <message>
        <source>Bone level offset</source>
        <translation>Forskydning af knogleniveau</translation>
    </message>
    <message>
        <source>Layer offset</source>
        <translation>Lagforskydning</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Gem</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advarsel</translation>
    </message>
    <message>
        <source>Please enter the name of the producer.
</source>
        <translation>Indtast producentens navn.
</translation>
    </message>
    <message>
        <source>Please enter the name of the line.
</source>
        <translation>Indtast seriens navn.
</translation>
    </message>
    <message>
        <source>Please enter the name of the implant.
</source>
        <translation>Indtast implantatets navn.
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fejl</translation>
    </message>
    <message>
        <source>Implant &apos;%1 - %2 - %3&apos; is already in the Implants Library!
Please change the name of the implant.</source>
        <translation>Implantatet &apos;%1 - %2 - %3&apos; findes allerede i implantatbiblioteket!
Skift implantatets navn.</translation>
    </message>
    <message>
        <source>Implant must have at least one segment.
</source>
        <translation>Implantatet skal have mindst ét segment.
</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImplantsCreatorRenderAreaWidget</name>
    <message>
        <source>Diameter</source>
        <translation>Diameter</translation>
    </message>
    <message>
        <source>[mm]</source>
        <translation>[mm]</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Højde</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Vinkel</translation>
    </message>
    <message>
        <source>[deg]</source>
        <translation>[grader]</translation>
    </message>
    <message>
        <source>Implant draw</source>
        <translation>Implantattegning</translation>
    </message>
    <message>
        <source>Total height</source>
        <translation>Samlet højde</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImplantsLibraryDialog</name>
    <message>
        <source>Implants library</source>
        <translation>Implantatbibliotek</translation>
    </message>
    <message>
        <source>Producer</source>
        <translation>Producent</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linje</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Længde</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bund</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farve</translation>
    </message>
    <message>
        <source>Implant</source>
        <translation>Implantat</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Indsats</translation>
    </message>
    <message>
        <source>Abutment</source>
        <translation>Abutment</translation>
    </message>
    <message>
        <source>Create new implant</source>
        <translation>Opret nyt implantat</translation>
    </message>
    <message>
        <source>Edit implant</source>
        <translation>Redigér implantat</translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation>Fjern implantat</translation>
    </message>
    <message>
        <source>Import library</source>
        <translation>Importér bibliotek</translation>
    </message>
    <message>
        <source>Export library</source>
        <translation>Eksportér bibliotek</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Use implant</source>
        <translation>Brug implantat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annullér</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Søg</translation>
    </message>
    <message>
        <source>Wax-up</source>
        <translation>Wax-up</translation>
    </message>
    <message>
        <source>Add wax-up</source>
        <translation>Tilføj wax-up</translation>
    </message>
    <message>
        <source>The implants library could not be saved.</source>
        <translation>Implantatbiblioteket kunne ikke gemmes.</translation>
    </message>
    <message>
        <source>Are you sure to remove selected implant ?</source>
        <translation>Er du sikker på, at du vil fjerne det valgte implantat?</translation>
    </message>
    <message>
        <source>Export implants library</source>
        <translation>Eksportér implantatbibliotek</translation>
    </message>
    <message>
        <source>Export only selected implants [Yes] or export all implants [No] ?</source>
        <translation>Eksportér kun valgte implantater [Ja] eller alle implantater [Nej]?</translation>
    </message>
    <message>
        <source>Implants library (*.il)</source>
        <translation>Implantatbibliotek (*.il)</translation>
    </message>
    <message>
        <source>The implants library could not be written to %1.</source>
        <translation>Implantatbiblioteket kunne ikke skrives til %1.</translation>
    </message>
    <message>
        <source>Import finished succesfully</source>
        <translation>Importen er gennemført</translation>
    </message>
    <message>
        <source>Imported %1 implants. Skiped %2 implants. Overwritten %3 implants.</source>
        <translation>Importerede %1 implantater. Sprang %2 implantater over. Overskrev %3 implantater.</translation>
    </message>
    <message>
        <source>Implants library (*.il);;Implants library (*.xml)</source>
        <translation>Implantatbibliotek (*.il);;Implantatbibliotek (*.xml)</translation>
    </message>
    <message>
        <source>Import error</source>
        <translation>Importfejl</translation>
    </message>
    <message>
        <source>Error during importing library</source>
        <translation>Fejl under import af bibliotek</translation>
    </message>
    <message>
        <source>Implant import</source>
        <translation>Import af implantater</translation>
    </message>
    <message>
        <source>Found %1 implants ready to import</source>
        <translation>Fandt %1 implantater klar til import</translation>
    </message>
    <message>
        <source>Imported %1 implants. Skiped %2 implants. Overwritten %3 implants.
%4 of %5 files could not be imported: %6</source>
        <translation>Importerede %1 implantater. Sprang %2 implantater over. Overskrev %3 implantater.
%4 af %5 filer kunne ikke importeres: %6</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImplantsTabWidget</name>
    <message>
        <source>Locked</source>
        <translation>Låst</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Ulåst</translation>
    </message>
    <message>
        <source>THIS DATA IS PROVIDED &quot;AS IS&quot; AND WITHOUT ANY WARRANTIES AS TO PERFORMANCE, ACCURACY OR MERCHANTABILITY. STATEMENTS WHICH THE SELLER&apos;S SALESPERSONS MAY HAVE MADE ABOUT THE DATA DO NOT CONSTITUTE WARRANTIES AND SHALL NOT BE RELIED ON BY THE USER IN DECIDING WHETHER TO USE THE DATA.

THIS DATA IS PROVIDED WITHOUT ANY EXPRESSED OR IMPLIED WARRANTIES WHATSOEVER. BECAUSE OF THE DIVERSITY OF CONDITIONS AND HARDWARE UNDER WHICH THE DATA MAY BE USED, NO WARRANTY OF FITNESS FOR A PARTICULAR PURPOSE IS OFFERED. THE USER IS ADVISED TO TEST THE DATA THOROUGHLY BEFORE RELYING ON IT. THE USER ACCEPTS THE DATA &quot;WITH ALL ITS FAULTS&quot;. THE USER MUST ASSUME THE ENTIRE RISK OF USING THE PROGRAM</source>
        <translation>DISSE DATA LEVERES &quot;SOM DE ER&quot; OG UDEN NOGEN GARANTI FOR YDEEVNE, NØJAGTIGHED ELLER SALGBARHED. UDSAGN, SOM SÆLGERENS SÆLGERE MÅTTE HAVE FREMSAT OM DATAENE, UDGØR IKKE GARANTIER, OG BRUGEREN MÅ IKKE FORLADE SIG PÅ DEM VED BESLUTNINGEN OM AT BRUGE DATAENE.

DISSE DATA LEVERES UDEN NOGEN UDTRYKKELIG ELLER UNDERFORSTÅET GARANTI. PÅ GRUND AF DE MANGE FORSKELLIGE FORHOLD OG DEN HARDWARE, DATAENE KAN BRUGES UNDER, GIVES DER INGEN GARANTI FOR EGNETHED TIL ET BESTEMT FORMÅL. BRUGEREN RÅDES TIL AT TESTE DATAENE GRUNDIGT, FØR HAN FORLADER SIG PÅ DEM. BRUGEREN ACCEPTERER DATAENE &quot;MED ALLE DERES FEJL&quot;. BRUGEREN BÆRER HELE RISIKOEN VED BRUG AF PROGRAMMET</translation>
    </message>
    <message>
        <source>Show implants</source>
        <translation>Vis implantater</translation>
    </message>
    <message>
        <source>Show abutments</source>
        <translation>Vis abutments</translation>
    </message>
    <message>
        <source>Show inserts</source>
        <translation>Vis indsatser</translation>
    </message>
    <message>
        <source>Show sleeves</source>
        <translation>Vis bøsninger</translation>
    </message>
    <message>
        <source>Show implants safety zones</source>
        <translation>Vis implantaternes sikkerhedszoner</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Tand</translation>
    </message>
    <message>
        <source>Leading</source>
        <translation>Førende</translation>
    </message>
    <message>
        <source>Change name</source>
        <translation>Skift navn</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nyt navn:</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advarsel</translation>
    </message>
    <message>
        <source>Can not align selected abutment: top segment angle would be too wide</source>
        <translation>Det valgte abutment kan ikke justeres: vinklen på det øverste segment ville blive for stor</translation>
    </message>
    <message>
        <source>Implants lock</source>
        <translation>Implantatlås</translation>
    </message>
    <message>
        <source>Implants are already locked!</source>
        <translation>Implantaterne er allerede låst!</translation>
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
        <translation>Vinkel</translation>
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
        <translation>Vis scanbodies</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fejl</translation>
    </message>
    <message>
        <source>Generating implant failed!</source>
        <translation>Oprettelse af implantat mislykkedes!</translation>
    </message>
    <message>
        <source>Import implant to library</source>
        <translation>Importér implantat til bibliotek</translation>
    </message>
    <message>
        <source>Implant with that name already exists. Overwrite ?</source>
        <translation>Der findes allerede et implantat med det navn. Overskriv?</translation>
    </message>
    <message>
        <source>STLX files (*.stlx)</source>
        <translation>STLX-filer (*.stlx)</translation>
    </message>
    <message>
        <source>Save insert as</source>
        <translation>Gem indsats som</translation>
    </message>
    <message>
        <source>insert.stlx</source>
        <translation>insert.stlx</translation>
    </message>
    <message>
        <source>Save sleeve as</source>
        <translation>Gem bøsning som</translation>
    </message>
    <message>
        <source>sleeve.stlx</source>
        <translation>sleeve.stlx</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>Eksportfejl</translation>
    </message>
    <message>
        <source>Can&apos;t export implant</source>
        <translation>Implantatet kan ikke eksporteres</translation>
    </message>
    <message>
        <source>There is no %1 in implant</source>
        <translation>Der er ingen %1 i implantatet</translation>
    </message>
    <message>
        <source>insert</source>
        <translation>indsats</translation>
    </message>
    <message>
        <source>sleeve</source>
        <translation>bøsning</translation>
    </message>
    <message>
        <source>Error during file export</source>
        <translation>Fejl under eksport af fil</translation>
    </message>
    <message>
        <source>File upload</source>
        <translation>Filupload</translation>
    </message>
    <message>
        <source>Object exported. Do not turn off computer before next message will appear.
Please check you mailbox in next 1 hour</source>
        <translation>Objektet er eksporteret. Sluk ikke computeren, før den næste meddelelse vises.
Tjek din postkasse inden for den næste time</translation>
    </message>
    <message>
        <source>Scan bodies import</source>
        <translation>Import af scanbodies</translation>
    </message>
    <message>
        <source>Found %1 scan bodies ready to import</source>
        <translation>Fandt %1 scanbodies klar til import</translation>
    </message>
    <message>
        <source>Error during importing scan bodies</source>
        <translation>Fejl under import af scanbodies</translation>
    </message>
    <message>
        <source>Imported %1 scan bodies.
Skipped %2 scan bodies.
Overwritten %3 scan bodies.</source>
        <translation>Importerede %1 scanbodies.
Sprang %2 scanbodies over.
Overskrev %3 scanbodies.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImportImplantsLibraryDialog</name>
    <message>
        <source>Import implants library options</source>
        <translation>Importindstillinger for implantatbibliotek</translation>
    </message>
    <message>
        <source>Overwrite library (delete current library and import new library)</source>
        <translation>Overskriv bibliotek (slet det aktuelle bibliotek og importér det nye)</translation>
    </message>
    <message>
        <source>Append library (overwrite existing implants)</source>
        <translation>Tilføj til bibliotek (overskriv eksisterende implantater)</translation>
    </message>
    <message>
        <source>Append library (skip existing implants)</source>
        <translation>Tilføj til bibliotek (spring eksisterende implantater over)</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annullér</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImportScanBodiesDialog</name>
    <message>
        <source>Import scan bodies library options</source>
        <translation>Importindstillinger for scanbody-bibliotek</translation>
    </message>
    <message>
        <source>Overwrite library (delete current library and import new library)</source>
        <translation>Overskriv bibliotek (slet det aktuelle bibliotek og importér det nye)</translation>
    </message>
    <message>
        <source>Append library (overwrite existing scan bodies)</source>
        <translation>Tilføj til bibliotek (overskriv eksisterende scanbodies)</translation>
    </message>
    <message>
        <source>Append library (skip existing scan bodies)</source>
        <translation>Tilføj til bibliotek (spring eksisterende scanbodies over)</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annullér</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::InterviewTabWidget</name>
    <message>
        <source>Create interview</source>
        <translation>Opret samtale</translation>
    </message>
    <message>
        <source>Edit interview</source>
        <translation>Redigér samtale</translation>
    </message>
    <message>
        <source>Delete interview</source>
        <translation>Slet samtale</translation>
    </message>
    <message>
        <source>Doctor interview</source>
        <translation>Lægesamtale</translation>
    </message>
    <message>
        <source>Edit clinical study</source>
        <translation>Redigér klinisk undersøgelse</translation>
    </message>
    <message>
        <source>Print clinical study</source>
        <translation>Udskriv klinisk undersøgelse</translation>
    </message>
    <message>
        <source>Treatment schedule</source>
        <translation>Behandlingsplan</translation>
    </message>
    <message>
        <source>Edit treatment schedule</source>
        <translation>Redigér behandlingsplan</translation>
    </message>
    <message>
        <source>Print treatment schedule</source>
        <translation>Udskriv behandlingsplan</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>Diagnostik</translation>
    </message>
    <message>
        <source>Edit diagnostic</source>
        <translation>Redigér diagnostik</translation>
    </message>
    <message>
        <source>Start selected interview</source>
        <translation>Start valgt samtale</translation>
    </message>
    <message>
        <source>Interviews</source>
        <translation>Samtaler</translation>
    </message>
    <message>
        <source>Clinical study</source>
        <translation>Klinisk undersøgelse</translation>
    </message>
    <message>
        <source>Qualification</source>
        <translation>Visitation</translation>
    </message>
    <message>
        <source>Treatment schedules</source>
        <translation>Behandlingsplaner</translation>
    </message>
    <message>
        <source>New interview</source>
        <translation>Ny samtale</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>Samtale</translation>
    </message>
    <message>
        <source>A taken interview is kept with the study and cannot be deleted</source>
        <translation>En gennemført samtale gemmes med undersøgelsen og kan ikke slettes</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::InterviewWizard</name>
    <message>
        <source>Interview name:</source>
        <translation>Samtalens navn:</translation>
    </message>
    <message>
        <source>Question:</source>
        <translation>Spørgsmål:</translation>
    </message>
    <message>
        <source>Template answear</source>
        <translation>Svarskabelon</translation>
    </message>
    <message>
        <source>Add question</source>
        <translation>Tilføj spørgsmål</translation>
    </message>
    <message>
        <source>Save question</source>
        <translation>Gem spørgsmål</translation>
    </message>
    <message>
        <source>Remove question</source>
        <translation>Fjern spørgsmål</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Flyt op</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Flyt ned</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Opret</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annullér</translation>
    </message>
    <message>
        <source>Save question as new</source>
        <translation>Gem spørgsmål som nyt</translation>
    </message>
    <message>
        <source>Adding question error</source>
        <translation>Fejl ved tilføjelse af spørgsmål</translation>
    </message>
    <message>
        <source>Question is empty</source>
        <translation>Spørgsmålet er tomt</translation>
    </message>
    <message>
        <source>Saving question error</source>
        <translation>Fejl ved gemning af spørgsmål</translation>
    </message>
    <message>
        <source>Creating error</source>
        <translation>Oprettelsesfejl</translation>
    </message>
    <message>
        <source>Name is empty</source>
        <translation>Navnet er tomt</translation>
    </message>
    <message>
        <source>Interview exists</source>
        <translation>Samtalen findes</translation>
    </message>
    <message>
        <source>An interview named &quot;%1&quot; exists already. Replace it?</source>
        <translation>Der findes allerede en samtale med navnet &quot;%1&quot;. Erstat den?</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>Samtale</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::LanguageDialog</name>
    <message>
        <source>Change language</source>
        <translation>Skift sprog</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anvend</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annullér</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::LockStudyDialog</name>
    <message>
        <source>Lock study information</source>
        <translation>Lås undersøgelsesoplysninger</translation>
    </message>
    <message>
        <source>Locked by password</source>
        <translation>Låst med adgangskode</translation>
    </message>
    <message>
        <source>Current session lock</source>
        <translation>Lås for aktuel session</translation>
    </message>
    <message>
        <source>Implants movements</source>
        <translation>Implantatbevægelser</translation>
    </message>
    <message>
        <source>Object movements</source>
        <translation>Objektbevægelser</translation>
    </message>
    <message>
        <source>Object grouping</source>
        <translation>Objektgruppering</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Lås op</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Lås</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::LoginDialog</name>
    <message>
        <source>Login</source>
        <translation>Brugernavn</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Bruger</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Adgangskode</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Husk mig</translation>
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
        <translation>Måling med makroprogram</translation>
    </message>
    <message>
        <source>Macro measurement name</source>
        <translation>Navn på makromåling</translation>
    </message>
    <message>
        <source>Macro measurement</source>
        <translation>Makromåling</translation>
    </message>
    <message>
        <source>Measurement type</source>
        <translation>Målingstype</translation>
    </message>
    <message>
        <source>Point to point measurement</source>
        <translation>Måling punkt til punkt</translation>
    </message>
    <message>
        <source>Angle measurement</source>
        <translation>Vinkelmåling</translation>
    </message>
    <message>
        <source>Overjet measurement</source>
        <translation>Overjet-måling</translation>
    </message>
    <message>
        <source>Overbite measurement</source>
        <translation>Overbite-måling</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annullér</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::MeasurementsTabWidget</name>
    <message>
        <source>Change name</source>
        <translation>Skift navn</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nyt navn:</translation>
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
        <translation>Tilføj ny makro</translation>
    </message>
    <message>
        <source>Macro name:</source>
        <translation>Makronavn:</translation>
    </message>
    <message>
        <source>Import macro</source>
        <translation>Importér makro</translation>
    </message>
    <message>
        <source>No macro programs could be read from the file %1.</source>
        <translation>Ingen makroprogrammer kunne læses fra filen %1.</translation>
    </message>
    <message>
        <source>Export macro</source>
        <translation>Eksportér makro</translation>
    </message>
    <message>
        <source>The macro program could not be written to the file %1.</source>
        <translation>Makroprogrammet kunne ikke skrives til filen %1.</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>Horisontalplan</translation>
    </message>
    <message>
        <source>Sagittal plane</source>
        <translation>Sagittalplan</translation>
    </message>
    <message>
        <source>Frontal plane</source>
        <translation>Frontalplan</translation>
    </message>
    <message>
        <source>Section by current plane</source>
        <translation>Snit med aktuelt plan</translation>
    </message>
    <message>
        <source>Inverse section</source>
        <translation>Vend snit</translation>
    </message>
    <message>
        <source>Reset section</source>
        <translation>Nulstil snit</translation>
    </message>
    <message>
        <source>Add grid planes</source>
        <translation>Tilføj gitterplaner</translation>
    </message>
    <message>
        <source>Show brackets</source>
        <translation>Vis brackets</translation>
    </message>
    <message>
        <source>Point to point measurement</source>
        <translation>Måling punkt til punkt</translation>
    </message>
    <message>
        <source>Segment measurement</source>
        <translation>Segmentmåling</translation>
    </message>
    <message>
        <source>Point to plane measurement</source>
        <translation>Måling punkt til plan</translation>
    </message>
    <message>
        <source>Angle measurement</source>
        <translation>Vinkelmåling</translation>
    </message>
    <message>
        <source>Plane to plane measurement</source>
        <translation>Måling plan til plan</translation>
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
        <translation>Okklusionsmåling</translation>
    </message>
    <message>
        <source>Reference point measurement</source>
        <translation>Måling af referencepunkt</translation>
    </message>
    <message>
        <source>Segment area measurement</source>
        <translation>Måling af segmentareal</translation>
    </message>
    <message>
        <source>Add guide</source>
        <translation>Tilføj guide</translation>
    </message>
    <message>
        <source>Remove plane</source>
        <translation>Fjern plan</translation>
    </message>
    <message>
        <source>Remove all visible planes</source>
        <translation>Fjern alle synlige planer</translation>
    </message>
    <message>
        <source>Set view on plane</source>
        <translation>Indstil visning på plan</translation>
    </message>
    <message>
        <source>Remove measurement</source>
        <translation>Fjern måling</translation>
    </message>
    <message>
        <source>Enable adding new points</source>
        <translation>Aktivér tilføjelse af nye punkter</translation>
    </message>
    <message>
        <source>Disable adding new points</source>
        <translation>Deaktivér tilføjelse af nye punkter</translation>
    </message>
    <message>
        <source>Show section</source>
        <translation>Vis snit</translation>
    </message>
    <message>
        <source>Remove all visible measurements</source>
        <translation>Fjern alle synlige målinger</translation>
    </message>
    <message>
        <source>Change the projection of the selected measurement to a plane</source>
        <translation>Skift projektionen af den valgte måling til et plan</translation>
    </message>
    <message>
        <source>Project all measurements onto the plane</source>
        <translation>Projicér alle målinger på planet</translation>
    </message>
    <message>
        <source>Do not display any measurements on plane</source>
        <translation>Vis ingen målinger på planet</translation>
    </message>
    <message>
        <source>Change guide name</source>
        <translation>Skift guidenavn</translation>
    </message>
    <message>
        <source>Remove guide</source>
        <translation>Fjern guide</translation>
    </message>
    <message>
        <source>Remove all visible guides</source>
        <translation>Fjern alle synlige guider</translation>
    </message>
    <message>
        <source>Add macro</source>
        <translation>Tilføj makro</translation>
    </message>
    <message>
        <source>Add macro measurement</source>
        <translation>Tilføj makromåling</translation>
    </message>
    <message>
        <source>Remove macro</source>
        <translation>Fjern makro</translation>
    </message>
    <message>
        <source>Do macro measurement</source>
        <translation>Udfør makromåling</translation>
    </message>
    <message>
        <source>Change name and type</source>
        <translation>Skift navn og type</translation>
    </message>
    <message>
        <source>Update macro measurement position</source>
        <translation>Opdatér makromålingens position</translation>
    </message>
    <message>
        <source>Clear macro measurement points</source>
        <translation>Ryd makromålingens punkter</translation>
    </message>
    <message>
        <source>Remove macro measurement</source>
        <translation>Fjern makromåling</translation>
    </message>
    <message>
        <source>Measurements and planes</source>
        <translation>Målinger og planer</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Makro</translation>
    </message>
    <message>
        <source>Guides</source>
        <translation>Guider</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::MenageModelWidget</name>
    <message>
        <source>Rename</source>
        <translation>Omdøb</translation>
    </message>
    <message>
        <source>Remove selected</source>
        <translation>Fjern valgte</translation>
    </message>
    <message>
        <source>Manage models</source>
        <translation>Administrér modeller</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Advarsel!</translation>
    </message>
    <message>
        <source>This operation will delete all notes and photos. Do you want to continue?</source>
        <translation>Denne handling sletter alle noter og fotos. Vil du fortsætte?</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::MessageWidget</name>
    <message>
        <source>Messages</source>
        <translation>Meddelelser</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Forrige</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Næste</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ModelInfoDialog</name>
    <message>
        <source>Checksum not found</source>
        <translation>Kontrolsum ikke fundet</translation>
    </message>
    <message>
        <source>Checksum details</source>
        <translation>Detaljer om kontrolsum</translation>
    </message>
    <message>
        <source>Model information</source>
        <translation>Modeloplysninger</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Modification counter</source>
        <translation>Ændringstæller</translation>
    </message>
    <message>
        <source>Digital signature</source>
        <translation>Digital signatur</translation>
    </message>
    <message>
        <source>Model is original</source>
        <translation>Modellen er original</translation>
    </message>
    <message>
        <source>Model was modified</source>
        <translation>Modellen er ændret</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::MotionTabWidget</name>
    <message>
        <source>Select library</source>
        <translation>Vælg bibliotek</translation>
    </message>
    <message>
        <source>current MotionBar</source>
        <translation>aktuel MotionBar</translation>
    </message>
    <message>
        <source>Apply selected set</source>
        <translation>Anvend valgt sæt</translation>
    </message>
    <message>
        <source>Apply MotionBar</source>
        <translation>Anvend MotionBar</translation>
    </message>
    <message>
        <source>Distance to edge</source>
        <translation>Afstand til kant</translation>
    </message>
    <message>
        <source>Use MotionBar</source>
        <translation>Brug MotionBar</translation>
    </message>
    <message>
        <source>MotionBar settings</source>
        <translation>MotionBar-indstillinger</translation>
    </message>
    <message>
        <source>Set: </source>
        <translation>Sæt: </translation>
    </message>
    <message>
        <source>Type: </source>
        <translation>Type: </translation>
    </message>
    <message>
        <source>Ang. correction:</source>
        <translation>Angulationskorrektion:</translation>
    </message>
    <message>
        <source>Blue Axis</source>
        <translation>Blå akse</translation>
    </message>
    <message>
        <source>Yellow Axis</source>
        <translation>Gul akse</translation>
    </message>
    <message>
        <source>Red Axis</source>
        <translation>Rød akse</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>Generelle indstillinger</translation>
    </message>
    <message>
        <source>Reset MotionBar</source>
        <translation>Nulstil MotionBar</translation>
    </message>
    <message>
        <source>Auto rotate model</source>
        <translation>Rotér modellen automatisk</translation>
    </message>
    <message>
        <source>Catalog no:</source>
        <translation>Katalognr.:</translation>
    </message>
    <message>
        <source>Unaccept</source>
        <translation>Fortryd accept</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Acceptér</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fejl</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Advarsel!</translation>
    </message>
    <message>
        <source>Motions libraries are not installed. Motion will not work from this reason.</source>
        <translation>Bevægelsesbiblioteker er ikke installeret. Derfor virker Motion ikke.</translation>
    </message>
    <message>
        <source>Teeth do not have a measurements. Motion will not work from this reason.</source>
        <translation>Tænderne har ingen målinger. Derfor virker Motion ikke.</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Aktuel</translation>
    </message>
    <message>
        <source>All teeth</source>
        <translation>Alle tænder</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anvend</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annullér</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>MotionBar position: </source>
        <translation>MotionBar-position: </translation>
    </message>
    <message>
        <source>One jaw</source>
        <translation>Én kæbe</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Nuværende</translation>
    </message>
    <message>
        <source>Replace MotionBar on:</source>
        <translation>Erstat MotionBar på:</translation>
    </message>
    <message>
        <source>Select MotionBar set to:</source>
        <translation>Vælg MotionBar-sæt til:</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::NoteInfoDialog</name>
    <message>
        <source>Note information</source>
        <translation>Noteoplysninger</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Overskrift</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annullér</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::NotesTabWidget</name>
    <message>
        <source>General</source>
        <translation>Generelt</translation>
    </message>
    <message>
        <source>User notes</source>
        <translation>Brugernoter</translation>
    </message>
    <message>
        <source>Consultation notes</source>
        <translation>Konsultationsnoter</translation>
    </message>
    <message>
        <source>Doctor note</source>
        <translation>Lægens note</translation>
    </message>
    <message>
        <source>Notes from model directory</source>
        <translation>Noter fra modelmappen</translation>
    </message>
    <message>
        <source>Show notes only from active model</source>
        <translation>Vis kun noter fra den aktive model</translation>
    </message>
    <message>
        <source>Attachements</source>
        <translation>Vedhæftninger</translation>
    </message>
    <message>
        <source>[The file is longer than 4 MiB; only its beginning is shown.]</source>
        <translation>[Filen er større end 4 MiB; kun begyndelsen vises.]</translation>
    </message>
    <message>
        <source>Add note</source>
        <translation>Tilføj note</translation>
    </message>
    <message>
        <source>The model holds 255 notes of this kind already; no note was added.</source>
        <translation>Modellen har allerede 255 noter af denne type; ingen note blev tilføjet.</translation>
    </message>
    <message>
        <source>Selected note</source>
        <translation>Valgt note</translation>
    </message>
    <message>
        <source>All notes</source>
        <translation>Alle noter</translation>
    </message>
    <message>
        <source>Save notes as TXT</source>
        <translation>Gem noter som TXT</translation>
    </message>
    <message>
        <source>TXT files (*.txt)</source>
        <translation>TXT-filer (*.txt)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fejl</translation>
    </message>
    <message>
        <source>Unable to open selected file to write</source>
        <translation>Den valgte fil kan ikke åbnes til skrivning</translation>
    </message>
    <message>
        <source>Attachement PDF</source>
        <translation>PDF-vedhæftning</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-filer (*.pdf)</translation>
    </message>
    <message>
        <source>Attachement</source>
        <translation>Vedhæftning</translation>
    </message>
    <message>
        <source>Only PDF attachements are opened; &quot;%1&quot; is not one.</source>
        <translation>Kun PDF-vedhæftninger åbnes; &quot;%1&quot; er ikke en.</translation>
    </message>
    <message>
        <source>The attachement &quot;%1&quot; could not be written to &quot;%2&quot;: %3</source>
        <translation>Vedhæftningen &quot;%1&quot; kunne ikke skrives til &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Remove attachement</source>
        <translation>Fjern vedhæftning</translation>
    </message>
    <message>
        <source>Do you want remove this attachement? Operation can not be undone!</source>
        <translation>Vil du fjerne denne vedhæftning? Handlingen kan ikke fortrydes!</translation>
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
        <translation>Enheder</translation>
    </message>
    <message>
        <source>(degrees)</source>
        <translation>(grader)</translation>
    </message>
    <message>
        <source>(mm)</source>
        <translation>(mm)</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotér</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Flyt</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ObjectPropertiesDialog</name>
    <message>
        <source>Invert</source>
        <translation>Vend</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Object propeties</source>
        <translation>Objektegenskaber</translation>
    </message>
    <message>
        <source>Object name:</source>
        <translation>Objektnavn:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Farve:</translation>
    </message>
    <message>
        <source>Surface:</source>
        <translation>Overflade:</translation>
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
        <translation>Antal flader:</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::Objects3DTabWidget</name>
    <message>
        <source>Objects movements lock</source>
        <translation>Lås for objektbevægelser</translation>
    </message>
    <message>
        <source>Objects grouping lock</source>
        <translation>Lås for objektgruppering</translation>
    </message>
    <message>
        <source>Assign object as tooth</source>
        <translation>Tildel objekt som tand</translation>
    </message>
    <message>
        <source>Create group from selected objects</source>
        <translation>Opret gruppe af valgte objekter</translation>
    </message>
    <message>
        <source>Add phantom tooth</source>
        <translation>Tilføj fantomtand</translation>
    </message>
    <message>
        <source>Unattach attachments</source>
        <translation>Frakobl attachments</translation>
    </message>
    <message>
        <source>Smooth faces above plane</source>
        <translation>Udglat flader over planet</translation>
    </message>
    <message>
        <source>Move object up to first contact</source>
        <translation>Flyt objektet op til første kontakt</translation>
    </message>
    <message>
        <source>Remove small objects</source>
        <translation>Fjern små objekter</translation>
    </message>
    <message>
        <source>Optimization</source>
        <translation>Optimering</translation>
    </message>
    <message>
        <source>Set nerve diameter</source>
        <translation>Angiv nervediameter</translation>
    </message>
    <message>
        <source>Set nerve points</source>
        <translation>Angiv nervepunkter</translation>
    </message>
    <message>
        <source>Finish nerve points</source>
        <translation>Afslut nervepunkter</translation>
    </message>
    <message>
        <source>Remove all hidden objects</source>
        <translation>Fjern alle skjulte objekter</translation>
    </message>
    <message>
        <source>Show maxilla with teeth only</source>
        <translation>Vis kun overkæbe med tænder</translation>
    </message>
    <message>
        <source>Show mandible with teeth only</source>
        <translation>Vis kun underkæbe med tænder</translation>
    </message>
    <message>
        <source>Create group from all visible objects</source>
        <translation>Opret gruppe af alle synlige objekter</translation>
    </message>
    <message>
        <source>Create group from visible objects</source>
        <translation>Opret gruppe af synlige objekter</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Gennemsigtighed</translation>
    </message>
    <message>
        <source>Roots adjustemnts</source>
        <translation>Rodjusteringer</translation>
    </message>
    <message>
        <source>Use pivot point transformations</source>
        <translation>Brug transformationer om omdrejningspunktet</translation>
    </message>
    <message>
        <source>Object rotation</source>
        <translation>Objektrotation</translation>
    </message>
    <message>
        <source>Object panning</source>
        <translation>Objektpanorering</translation>
    </message>
    <message>
        <source>Reset transformation</source>
        <translation>Nulstil transformation</translation>
    </message>
    <message>
        <source>Cut error</source>
        <translation>Snitfejl</translation>
    </message>
    <message>
        <source>Add error</source>
        <translation>Tilføjelsesfejl</translation>
    </message>
    <message>
        <source>Error during geometry cut</source>
        <translation>Fejl under snit i geometri</translation>
    </message>
    <message>
        <source>Error during geometry add</source>
        <translation>Fejl under tilføjelse af geometri</translation>
    </message>
    <message>
        <source>Change object name</source>
        <translation>Skift objektnavn</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nyt navn:</translation>
    </message>
    <message>
        <source>Change group name</source>
        <translation>Skift gruppenavn</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Gruppenavn</translation>
    </message>
    <message>
        <source>Enter new group name : </source>
        <translation>Indtast nyt gruppenavn : </translation>
    </message>
    <message>
        <source>%1 is already in the scene.</source>
        <translation>%1 er allerede i scenen.</translation>
    </message>
    <message>
        <source>Export object</source>
        <translation>Eksportér objekt</translation>
    </message>
    <message>
        <source>Exporting STL file...</source>
        <translation>Eksporterer STL-fil...</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>Eksportfejl</translation>
    </message>
    <message>
        <source>Error during file export</source>
        <translation>Fejl under eksport af fil</translation>
    </message>
    <message>
        <source>Confirm upload</source>
        <translation>Bekræft upload</translation>
    </message>
    <message>
        <source>Please confirm that you would like to upload &quot;%1&quot;</source>
        <translation>Bekræft, at du vil uploade &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Exporting STL file to upload...</source>
        <translation>Eksporterer STL-fil til upload...</translation>
    </message>
    <message>
        <source>File upload</source>
        <translation>Filupload</translation>
    </message>
    <message>
        <source>Object exported. Do not turn off computer before next message will appear.
Please check you mailbox in next 1 hour</source>
        <translation>Objektet er eksporteret. Sluk ikke computeren, før den næste meddelelse vises.
Tjek din postkasse inden for den næste time</translation>
    </message>
    <message>
        <source>Face treshold:</source>
        <translation>Fladetærskel:</translation>
    </message>
    <message>
        <source>Change nerve diameter</source>
        <translation>Ændr nervediameter</translation>
    </message>
    <message>
        <source>Diameter:</source>
        <translation>Diameter:</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Erstat</translation>
    </message>
    <message>
        <source>Selected tooth exist. Do you want replace present tooth?</source>
        <translation>Den valgte tand findes. Vil du erstatte den nuværende tand?</translation>
    </message>
    <message>
        <source>Tooth: </source>
        <translation>Tand: </translation>
    </message>
    <message>
        <source>(Phantom)</source>
        <translation>(Fantom)</translation>
    </message>
    <message>
        <source>The phantom of tooth %1 could not be made.</source>
        <translation>Fantomet for tand %1 kunne ikke oprettes.</translation>
    </message>
    <message>
        <source>Nerve</source>
        <translation>Nerve</translation>
    </message>
    <message>
        <source>Object movements lock</source>
        <translation>Lås for objektbevægelser</translation>
    </message>
    <message>
        <source>Object grouping lock</source>
        <translation>Lås for objektgruppering</translation>
    </message>
    <message>
        <source>Object movements are already locked!</source>
        <translation>Objektbevægelserne er allerede låst!</translation>
    </message>
    <message>
        <source>Object grouping are already locked!</source>
        <translation>Objektgrupperingen er allerede låst!</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::OptimizeDialog</name>
    <message>
        <source>Optimization</source>
        <translation>Optimering</translation>
    </message>
    <message>
        <source>Face treshold:</source>
        <translation>Fladetærskel:</translation>
    </message>
    <message>
        <source>Min angle:</source>
        <translation>Min. vinkel:</translation>
    </message>
    <message>
        <source>Min triangle edge:</source>
        <translation>Min. trekantskant:</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::OrientationTabWidget</name>
    <message>
        <source>Pick orientation points</source>
        <translation>Vælg orienteringspunkter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annullér</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Færdig</translation>
    </message>
    <message>
        <source>Frankfort plane:</source>
        <translation>Frankfurt-plan:</translation>
    </message>
    <message>
        <source>Two Porion points</source>
        <translation>To Porion-punkter</translation>
    </message>
    <message>
        <source>Two Orbitale points</source>
        <translation>To Orbitale-punkter</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>For</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Venstre</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Højre</translation>
    </message>
    <message>
        <source>Natural head positioning</source>
        <translation>Naturlig hovedstilling</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PARIndexBuccalOcclusionWidget</name>
    <message>
        <source>PAR Index buccal occlusion</source>
        <translation>PAR-indeks bukkal okklusion</translation>
    </message>
    <message>
        <source>Antero - posterior</source>
        <translation>Antero-posteriort</translation>
    </message>
    <message>
        <source>Good interdigitation Class I,II and III</source>
        <translation>God interdigitering klasse I, II og III</translation>
    </message>
    <message>
        <source>Less than half unit discrepancy</source>
        <translation>Uoverensstemmelse mindre end en halv enhed</translation>
    </message>
    <message>
        <source>Half a unit discrepancy (cusp to cusp)</source>
        <translation>Uoverensstemmelse på en halv enhed (cusp mod cusp)</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertikalt</translation>
    </message>
    <message>
        <source>No discrepancy in intercuspation</source>
        <translation>Ingen uoverensstemmelse i interkuspidationen</translation>
    </message>
    <message>
        <source>Lateral open bite on at least two teeth greater than 2mm</source>
        <translation>Lateralt åbent bid på mindst to tænder større end 2 mm</translation>
    </message>
    <message>
        <source>Transverse</source>
        <translation>Transversalt</translation>
    </message>
    <message>
        <source>No cross-bite</source>
        <translation>Intet krydsbid</translation>
    </message>
    <message>
        <source>Cross-bite tendency</source>
        <translation>Tendens til krydsbid</translation>
    </message>
    <message>
        <source>Single tooth in cross-bite</source>
        <translation>Én tand i krydsbid</translation>
    </message>
    <message>
        <source>More than one tooth in cross-bite</source>
        <translation>Mere end én tand i krydsbid</translation>
    </message>
    <message>
        <source>More than one tooth in scissor bite</source>
        <translation>Mere end én tand i saksebid</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anvend</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annullér</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PARIndexCenterlineWidget</name>
    <message>
        <source>PAR Index centerline</source>
        <translation>PAR-indeks midtlinje</translation>
    </message>
    <message>
        <source>Centerline</source>
        <translation>Midtlinje</translation>
    </message>
    <message>
        <source>Coincident and up to one-quarter lower incisor width</source>
        <translation>Sammenfaldende og op til en fjerdedel af den nedre incisivs bredde</translation>
    </message>
    <message>
        <source>One-quarter to one-half lower incisor width</source>
        <translation>En fjerdedel til halvdelen af den nedre incisivs bredde</translation>
    </message>
    <message>
        <source>Greater than one-half lower incisor width</source>
        <translation>Mere end halvdelen af den nedre incisivs bredde</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anvend</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annullér</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PARIndexOverbiteWidget</name>
    <message>
        <source>PAR Index overbite</source>
        <translation>PAR-indeks overbite</translation>
    </message>
    <message>
        <source>Open bite</source>
        <translation>Åbent bid</translation>
    </message>
    <message>
        <source>No open bite</source>
        <translation>Intet åbent bid</translation>
    </message>
    <message>
        <source>From measurement</source>
        <translation>Fra måling</translation>
    </message>
    <message>
        <source>Make overbite</source>
        <translation>Udfør overbite</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Overbite</translation>
    </message>
    <message>
        <source>Less than or equal to one third coverage of the lower incisor</source>
        <translation>Dækning af den nedre incisiv på højst en tredjedel</translation>
    </message>
    <message>
        <source>Greater than one-third, but less than two-thirds coverage of the lower incisor</source>
        <translation>Dækning af den nedre incisiv på mere end en tredjedel, men mindre end to tredjedele</translation>
    </message>
    <message>
        <source>Greater then two-thirds coverage of the lower incisor</source>
        <translation>Dækning af den nedre incisiv på mere end to tredjedele</translation>
    </message>
    <message>
        <source>Greater than or equal of full tooth coverage</source>
        <translation>Dækning på mindst hele tanden</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anvend</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annullér</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Vis</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PARIndexOverjetWidget</name>
    <message>
        <source>PAR Index overjet</source>
        <translation>PAR-indeks overjet</translation>
    </message>
    <message>
        <source>Overjet</source>
        <translation>Overjet</translation>
    </message>
    <message>
        <source>From measurement</source>
        <translation>Fra måling</translation>
    </message>
    <message>
        <source>Make overjet</source>
        <translation>Udfør overjet</translation>
    </message>
    <message>
        <source>Anterior cross bites</source>
        <translation>Krydsbid fortil</translation>
    </message>
    <message>
        <source>No discrepancy</source>
        <translation>Ingen uoverensstemmelse</translation>
    </message>
    <message>
        <source>One or more teeth edge to edge</source>
        <translation>En eller flere tænder i kant-mod-kant</translation>
    </message>
    <message>
        <source>One single tooth in cross-bite</source>
        <translation>Én tand i krydsbid</translation>
    </message>
    <message>
        <source>Two teeth in cross-bite</source>
        <translation>To tænder i krydsbid</translation>
    </message>
    <message>
        <source>More than two teeth in cross-bite</source>
        <translation>Mere end to tænder i krydsbid</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anvend</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annullér</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Vis</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PARIndexSegmentSumWidget</name>
    <message>
        <source>PAR Index segment</source>
        <translation>PAR-indeks segment</translation>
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
        <translation>Placering af overkæbeimplantater</translation>
    </message>
    <message>
        <source>Mandible implant positioning</source>
        <translation>Placering af underkæbeimplantater</translation>
    </message>
    <message>
        <source>Change size</source>
        <translation>Skift størrelse</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Størrelse:</translation>
    </message>
    <message>
        <source>Th:</source>
        <translation>Tyk.:</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Værdi</translation>
    </message>
    <message>
        <source>Hu</source>
        <translation>HU</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Fra</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>Skærp</translation>
    </message>
    <message>
        <source>Add implant</source>
        <translation>Tilføj implantat</translation>
    </message>
    <message>
        <source>Add mandible implant</source>
        <translation>Tilføj underkæbeimplantat</translation>
    </message>
    <message>
        <source>Add maxilla implant</source>
        <translation>Tilføj overkæbeimplantat</translation>
    </message>
    <message>
        <source>Add point after</source>
        <translation>Tilføj punkt efter</translation>
    </message>
    <message>
        <source>Add point before</source>
        <translation>Tilføj punkt før</translation>
    </message>
    <message>
        <source>Finish nerve points</source>
        <translation>Afslut nervepunkter</translation>
    </message>
    <message>
        <source>Remove point</source>
        <translation>Fjern punkt</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PanoramicWidget</name>
    <message>
        <source>Change thickness</source>
        <translation>Ændr tykkelse</translation>
    </message>
    <message>
        <source>Thickness:</source>
        <translation>Tykkelse:</translation>
    </message>
    <message>
        <source>Change distanse between slices</source>
        <translation>Skift afstand mellem snit</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Afstand:</translation>
    </message>
    <message>
        <source>Th:</source>
        <translation>Tyk.:</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Sl:</source>
        <translation>Afst.:</translation>
    </message>
    <message>
        <source>MPR</source>
        <translation>MPR</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Værdi</translation>
    </message>
    <message>
        <source>Hu</source>
        <translation>HU</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Fra</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>Skærp</translation>
    </message>
    <message>
        <source>[mm]</source>
        <translation>[mm]</translation>
    </message>
    <message>
        <source>Add implant</source>
        <translation>Tilføj implantat</translation>
    </message>
    <message>
        <source>Add mandible implant</source>
        <translation>Tilføj underkæbeimplantat</translation>
    </message>
    <message>
        <source>Add maxilla implant</source>
        <translation>Tilføj overkæbeimplantat</translation>
    </message>
    <message>
        <source>Add point after</source>
        <translation>Tilføj punkt efter</translation>
    </message>
    <message>
        <source>Add point before</source>
        <translation>Tilføj punkt før</translation>
    </message>
    <message>
        <source>Finish nerve points</source>
        <translation>Afslut nervepunkter</translation>
    </message>
    <message>
        <source>Remove point</source>
        <translation>Fjern punkt</translation>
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
        <translation>Adgangskode</translation>
    </message>
    <message>
        <source>Repeat password</source>
        <translation>Gentag adgangskode</translation>
    </message>
    <message>
        <source>Password is too short (at least 5 characters)!</source>
        <translation>Adgangskoden er for kort (mindst 5 tegn)!</translation>
    </message>
    <message>
        <source>Passwords do not match!</source>
        <translation>Adgangskoderne stemmer ikke overens!</translation>
    </message>
    <message>
        <source>Password is incorrect!</source>
        <translation>Adgangskoden er forkert!</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PersonalInformationDialog</name>
    <message>
        <source>Personal information</source>
        <translation>Personlige oplysninger</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generelt</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Navn:</translation>
    </message>
    <message>
        <source>Surname:</source>
        <translation>Efternavn:</translation>
    </message>
    <message>
        <source>PESEL:</source>
        <translation>CPR-nummer:</translation>
    </message>
    <message>
        <source>Born</source>
        <translation>Født</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Dato:</translation>
    </message>
    <message>
        <source>Place:</source>
        <translation>Sted:</translation>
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
        <translation>Note</translation>
    </message>
    <message>
        <source>Questionnaire</source>
        <translation>Spørgeskema</translation>
    </message>
    <message>
        <source>Questionnaire no filled yet</source>
        <translation>Spørgeskemaet er endnu ikke udfyldt</translation>
    </message>
    <message>
        <source>Fill data from pool</source>
        <translation>Udfyld med gemte data</translation>
    </message>
    <message>
        <source>Adress</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Gade</translation>
    </message>
    <message>
        <source>House</source>
        <translation>Husnummer</translation>
    </message>
    <message>
        <source>City</source>
        <translation>By</translation>
    </message>
    <message>
        <source>Post code</source>
        <translation>Postnummer</translation>
    </message>
    <message>
        <source>Treatment</source>
        <translation>Behandling</translation>
    </message>
    <message>
        <source>Treatment completed</source>
        <translation>Behandling afsluttet</translation>
    </message>
    <message>
        <source>Treatment start</source>
        <translation>Behandlingsstart</translation>
    </message>
    <message>
        <source>Treatment end</source>
        <translation>Behandlingsslut</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Pick photo from model pictures</source>
        <translation>Vælg foto blandt modellens billeder</translation>
    </message>
    <message>
        <source>Pick photo from disc</source>
        <translation>Vælg foto fra disk</translation>
    </message>
    <message>
        <source>Document archive</source>
        <translation>Dokumentarkiv</translation>
    </message>
    <message>
        <source>Add scan</source>
        <translation>Tilføj scanning</translation>
    </message>
    <message>
        <source>Open patient model</source>
        <translation>Åbn patientens model</translation>
    </message>
    <message>
        <source>Guardians</source>
        <translation>Værger</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Gem</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afslut</translation>
    </message>
    <message>
        <source>Nowy pacjent</source>
        <translation>Ny patient</translation>
    </message>
    <message>
        <source>Patient:</source>
        <translation>Patient:</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>ikke angivet</translation>
    </message>
    <message>
        <source>Quit without saving</source>
        <translation>Afslut uden at gemme</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>Vælg billede</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anvend</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annullér</translation>
    </message>
    <message>
        <source>Select picture</source>
        <translation>Vælg billede</translation>
    </message>
    <message>
        <source>Image files (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</source>
        <translation>Billedfiler (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</translation>
    </message>
    <message>
        <source>Add picture to the model</source>
        <translation>Tilføj billede til modellen</translation>
    </message>
    <message>
        <source>File load error. Format is not recognizable.</source>
        <translation>Fejl ved indlæsning af fil. Formatet genkendes ikke.</translation>
    </message>
    <message>
        <source>Please fill at least name and surname fields!</source>
        <translation>Udfyld mindst felterne fornavn og efternavn!</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Advarsel!</translation>
    </message>
    <message>
        <source>Do you really want to add this patient without telephone number?</source>
        <translation>Vil du virkelig tilføje denne patient uden telefonnummer?</translation>
    </message>
    <message>
        <source>Confirm quiting</source>
        <translation>Bekræft afslutning</translation>
    </message>
    <message>
        <source>Are you sure you want to quit without saving?</source>
        <translation>Er du sikker på, at du vil afslutte uden at gemme?</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PhantomToothDialog</name>
    <message>
        <source>Use phantom</source>
        <translation>Brug fantom</translation>
    </message>
    <message>
        <source>Use cuboid</source>
        <translation>Brug kasse</translation>
    </message>
    <message>
        <source>Use mirrored</source>
        <translation>Brug spejlet</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Acceptér</translation>
    </message>
    <message>
        <source>Choose phantom teeth</source>
        <translation>Vælg fantomtænder</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Tand %1</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PictureInfoDialog</name>
    <message>
        <source>Picture information</source>
        <translation>Billedoplysninger</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Præfiks</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivelse</translation>
    </message>
    <message>
        <source>Append name</source>
        <translation>Tilføj navn</translation>
    </message>
    <message>
        <source>Allow add predefined name to file name</source>
        <translation>Tillad tilføjelse af foruddefineret navn til filnavnet</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibrér</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Beskær</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotér</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Justering</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Afslut</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Næste</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annullér</translation>
    </message>
    <message>
        <source>Cancel all</source>
        <translation>Annullér alle</translation>
    </message>
    <message>
        <source>Crop picture</source>
        <translation>Beskær billede</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anvend</translation>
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
        <translation>Tag billede</translation>
    </message>
    <message>
        <source>Add picture</source>
        <translation>Tilføj billede</translation>
    </message>
    <message>
        <source>Export picture</source>
        <translation>Eksportér billede</translation>
    </message>
    <message>
        <source>Export all pictures</source>
        <translation>Eksportér alle billeder</translation>
    </message>
    <message>
        <source>Calibrate picture</source>
        <translation>Kalibrér billede</translation>
    </message>
    <message>
        <source>Crop picture</source>
        <translation>Beskær billede</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotér</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Justeringer</translation>
    </message>
    <message>
        <source>Set as smile design</source>
        <translation>Angiv som smiledesign</translation>
    </message>
    <message>
        <source>Set as personal</source>
        <translation>Angiv som personligt</translation>
    </message>
    <message>
        <source>Print picture</source>
        <translation>Udskriv billede</translation>
    </message>
    <message>
        <source>Show external pictures</source>
        <translation>Vis eksterne billeder</translation>
    </message>
    <message>
        <source>Show pictures from model directory</source>
        <translation>Vis billeder fra modelmappen</translation>
    </message>
    <message>
        <source>Show pictures only from active model</source>
        <translation>Vis kun billeder fra den aktive model</translation>
    </message>
    <message>
        <source>Generate cephalometry picture</source>
        <translation>Generér kefalometribillede</translation>
    </message>
    <message>
        <source>Set as cephalogram</source>
        <translation>Angiv som kefalogram</translation>
    </message>
    <message>
        <source>Change picture name and description</source>
        <translation>Skift billedets navn og beskrivelse</translation>
    </message>
    <message>
        <source>Remove picture</source>
        <translation>Fjern billede</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Rotér til venstre</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Rotér til højre</translation>
    </message>
    <message>
        <source>Mirror horizontaly</source>
        <translation>Spejlvend vandret</translation>
    </message>
    <message>
        <source>Mirror verticaly</source>
        <translation>Spejlvend lodret</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Flyt op</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Flyt ned</translation>
    </message>
    <message>
        <source>Show as floating window</source>
        <translation>Vis som flydende vindue</translation>
    </message>
    <message>
        <source>Compare with model</source>
        <translation>Sammenlign med model</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Baggrund</translation>
    </message>
    <message>
        <source>Foreground</source>
        <translation>Forgrund</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Venstre</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Højre</translation>
    </message>
    <message>
        <source>Reset picture planes</source>
        <translation>Nulstil billedplaner</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; cannot be a file name: it must not be empty or hold &quot;/&quot;, &quot;\&quot;, &quot;..&quot; or control characters.</source>
        <translation>Navnet &quot;%1&quot; kan ikke være et filnavn: det må ikke være tomt eller indeholde &quot;/&quot;, &quot;\&quot;, &quot;..&quot; eller kontroltegn.</translation>
    </message>
    <message>
        <source>Picture name</source>
        <translation>Billednavn</translation>
    </message>
    <message>
        <source>Picture already exists</source>
        <translation>Billedet findes allerede</translation>
    </message>
    <message>
        <source>Please change name of the picture</source>
        <translation>Skift billedets navn</translation>
    </message>
    <message>
        <source>The picture file %1 could not be renamed.</source>
        <translation>Billedfilen %1 kunne ikke omdøbes.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Spørgsmål</translation>
    </message>
    <message>
        <source>Do you want delete picture &quot;%1&quot;?</source>
        <translation>Vil du slette billedet &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>The picture file %1 could not be removed.</source>
        <translation>Billedfilen %1 kunne ikke fjernes.</translation>
    </message>
    <message>
        <source>Selected picture</source>
        <translation>Valgt billede</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anvend</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annullér</translation>
    </message>
    <message>
        <source>Apply to new</source>
        <translation>Anvend på nye</translation>
    </message>
    <message>
        <source>The picture of the view could not be saved to %1.</source>
        <translation>Visningens billede kunne ikke gemmes i %1.</translation>
    </message>
    <message>
        <source>No temporary file can be made in %1.</source>
        <translation>Der kan ikke oprettes en midlertidig fil i %1.</translation>
    </message>
    <message>
        <source>Add picture to the model</source>
        <translation>Tilføj billede til modellen</translation>
    </message>
    <message>
        <source>File load error</source>
        <translation>Fejl ved indlæsning af fil</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)</source>
        <translation>Billedfiler (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)</translation>
    </message>
    <message>
        <source>File load error. Format is not recognizable.</source>
        <translation>Fejl ved indlæsning af fil. Formatet genkendes ikke.</translation>
    </message>
    <message>
        <source>Image files (*.%1)</source>
        <translation>Billedfiler (*.%1)</translation>
    </message>
    <message>
        <source>File save error: %1</source>
        <translation>Fejl ved gemning af fil: %1</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PictureWidget</name>
    <message>
        <source>Head</source>
        <translation>Hoved</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>Fødder</translation>
    </message>
    <message>
        <source>Posterior</source>
        <translation>Bagerst</translation>
    </message>
    <message>
        <source>Anterior</source>
        <translation>Forrest</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PlaneToPlaneMeasurementWidget</name>
    <message>
        <source>Plane to plane measurement</source>
        <translation>Måling plan til plan</translation>
    </message>
    <message>
        <source>First plane</source>
        <translation>Første plan</translation>
    </message>
    <message>
        <source>Second plane</source>
        <translation>Andet plan</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ProjectOnPlaneWidget</name>
    <message>
        <source>Project on plane</source>
        <translation>Projicér på plan</translation>
    </message>
    <message>
        <source>Project measurements on plane</source>
        <translation>Projicér målinger på planet</translation>
    </message>
    <message>
        <source>Project maxilla teeth measurements on plane</source>
        <translation>Projicér overkæbens tandmålinger på planet</translation>
    </message>
    <message>
        <source>Project mandible teeth measurements on plane</source>
        <translation>Projicér underkæbens tandmålinger på planet</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ingen</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::RotatePictureWidget</name>
    <message>
        <source>Rotate</source>
        <translation>Rotér</translation>
    </message>
    <message>
        <source>Crop automaticly</source>
        <translation>Beskær automatisk</translation>
    </message>
    <message>
        <source>Mirror verticaly</source>
        <translation>Spejlvend lodret</translation>
    </message>
    <message>
        <source>Mirror horizontaly</source>
        <translation>Spejlvend vandret</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Rotér til højre</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Rotér til venstre</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::RusianCardWizard</name>
    <message>
        <source>Pick photo from model pictures</source>
        <translation>Vælg foto blandt modellens billeder</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>Vælg billede</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anvend</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annullér</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::RusianPluginTabWidget</name>
    <message>
        <source>Apply</source>
        <translation>Anvend</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annullér</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fejl</translation>
    </message>
    <message>
        <source>No cephalometry has been made</source>
        <translation>Der er ikke udført nogen kefalometri</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::STLImportDialog</name>
    <message>
        <source>Center 3D geometry</source>
        <translation>Centrér 3D-geometri</translation>
    </message>
    <message>
        <source>Invert 3D geometry</source>
        <translation>Vend 3D-geometri</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>STL Import options</source>
        <translation>Importindstillinger for STL</translation>
    </message>
    <message>
        <source>Select file import options</source>
        <translation>Vælg filens importindstillinger</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annullér</translation>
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
        <translation>Filformat</translation>
    </message>
    <message>
        <source>Save to CSV</source>
        <translation>Gem som CSV</translation>
    </message>
    <message>
        <source>Save to PDF</source>
        <translation>Gem som PDF</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ScanBodiesLibraryDialog</name>
    <message>
        <source>Scan bodies library</source>
        <translation>Scanbody-bibliotek</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Søg</translation>
    </message>
    <message>
        <source>Use Scan body</source>
        <translation>Brug scanbody</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annullér</translation>
    </message>
    <message>
        <source>Scan bodies import</source>
        <translation>Import af scanbodies</translation>
    </message>
    <message>
        <source>Found %1 scan bodies ready to import</source>
        <translation>Fandt %1 scanbodies klar til import</translation>
    </message>
    <message>
        <source>Error during importing library</source>
        <translation>Fejl under import af bibliotek</translation>
    </message>
    <message>
        <source>Imported %1 scan bodies.
Skiped %2 scan bodies.
Overwritten %3 scan bodies.</source>
        <translation>Importerede %1 scanbodies.
Sprang %2 scanbodies over.
Overskrev %3 scanbodies.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ScrollTextWidget</name>
    <message>
        <source>Edit note</source>
        <translation>Redigér note</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::SelectionTabWidget</name>
    <message>
        <source>Selection</source>
        <translation>Markering</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Ryd</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Vend</translation>
    </message>
    <message>
        <source>Brush size:</source>
        <translation>Penselstørrelse:</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::SemiAutomaticSetupDialog</name>
    <message>
        <source>Semi automatic setup settings</source>
        <translation>Indstillinger for halvautomatisk setup</translation>
    </message>
    <message>
        <source>Current contour length: </source>
        <translation>Aktuel konturlængde: </translation>
    </message>
    <message>
        <source>Current width 3-3: </source>
        <translation>Aktuel bredde 3-3: </translation>
    </message>
    <message>
        <source>Current width 6-6: </source>
        <translation>Aktuel bredde 6-6: </translation>
    </message>
    <message>
        <source>Current height: </source>
        <translation>Aktuel højde: </translation>
    </message>
    <message>
        <source>Current length: </source>
        <translation>Aktuel længde: </translation>
    </message>
    <message>
        <source>Upper arch</source>
        <translation>Øvre bue</translation>
    </message>
    <message>
        <source>Lower arch</source>
        <translation>Nedre bue</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annullér</translation>
    </message>
    <message>
        <source>Select brackets library</source>
        <translation>Vælg bracketbibliotek</translation>
    </message>
    <message>
        <source>Brackets</source>
        <translation>Brackets</translation>
    </message>
    <message>
        <source>Please select bracket set for upper arch</source>
        <translation>Vælg bracketsæt til den øvre bue</translation>
    </message>
    <message>
        <source>Please select bracket set for lower arch</source>
        <translation>Vælg bracketsæt til den nedre bue</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::SendFeedbackDialog</name>
    <message>
        <source>Send feedback</source>
        <translation>Send feedback</translation>
    </message>
    <message>
        <source> User info </source>
        <translation> Brugeroplysninger </translation>
    </message>
    <message>
        <source> Feedback info </source>
        <translation> Feedbackoplysninger </translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Navn:</translation>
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
        <translation>Emne:</translation>
    </message>
    <message>
        <source>Send this feedback also to my email</source>
        <translation>Send også denne feedback til min e-mail</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annullér</translation>
    </message>
    <message>
        <source>Email error</source>
        <translation>E-mailfejl</translation>
    </message>
    <message>
        <source>Email is incorrect. Please check and enter again</source>
        <translation>E-mailadressen er forkert. Kontrollér og indtast den igen</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>The mail account is not set up.</source>
        <translation>Mailkontoen er ikke sat op.</translation>
    </message>
    <message>
        <source>Message sent!

</source>
        <translation>Meddelelsen er sendt!

</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ShortcutsDialog</name>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>Assign</source>
        <translation>Tildel</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>Gendan standard</translation>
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
        <translation>Skift</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Define shortcuts</source>
        <translation>Definér genveje</translation>
    </message>
    <message>
        <source>Assign new shortcut</source>
        <translation>Tildel ny genvej</translation>
    </message>
    <message>
        <source>Shortcut for selected operation:</source>
        <translation>Genvej til valgt handling:</translation>
    </message>
    <message>
        <source>New shortcut is already assigned to:</source>
        <translation>Den nye genvej er allerede tildelt:</translation>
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
        <translation>Skær 3D-objekt med planer</translation>
    </message>
    <message>
        <source>Cut (inside)</source>
        <translation>Skær (indvendigt)</translation>
    </message>
    <message>
        <source>Cut (outside)</source>
        <translation>Skær (udvendigt)</translation>
    </message>
    <message>
        <source>Cut (upper part)</source>
        <translation>Skær (øvre del)</translation>
    </message>
    <message>
        <source>Cut (lower part)</source>
        <translation>Skær (nedre del)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annullér</translation>
    </message>
    <message>
        <source>No point of the cutting polygon is picked yet. Pick its points with right clicks in a 3D view.</source>
        <translation>Der er endnu ikke valgt noget punkt på snitpolygonen. Vælg punkterne med højreklik i en 3D-visning.</translation>
    </message>
    <message>
        <source>The edge from the last point back to the first crosses another edge of the polygon. Cancel and pick the points again.</source>
        <translation>Kanten fra det sidste punkt tilbage til det første krydser en anden kant af polygonen. Annullér, og vælg punkterne igen.</translation>
    </message>
    <message>
        <source>Check if plane &apos;back&apos; and &apos;front&apos; positions are outside object structure</source>
        <translation>Kontrollér, om planernes positioner &apos;bag&apos; og &apos;for&apos; ligger uden for objektets struktur</translation>
    </message>
    <message>
        <source>Cutting 3D object error</source>
        <translation>Fejl ved snit i 3D-objekt</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::SurgicalGuideDialog</name>
    <message>
        <source>Surgical Guide</source>
        <translation>Kirurgisk skabelon</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Patient name</source>
        <translation>Patientnavn</translation>
    </message>
    <message>
        <source>Journal number</source>
        <translation>Journalnummer</translation>
    </message>
    <message>
        <source>Virtual surgery plan type</source>
        <translation>Type af virtuel operationsplan</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Overkæbe</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Underkæbe</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Begge</translation>
    </message>
    <message>
        <source>Lower jaw objects</source>
        <translation>Underkæbens objekter</translation>
    </message>
    <message>
        <source>Before treatment objects</source>
        <translation>Objekter før behandling</translation>
    </message>
    <message>
        <source>After treatment objects</source>
        <translation>Objekter efter behandling</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annullér</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Udskriv</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::TabVisibility</name>
    <message>
        <source>Move tab up</source>
        <translation>Flyt fanen op</translation>
    </message>
    <message>
        <source>Move tab down</source>
        <translation>Flyt fanen ned</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::TakePictureDialog</name>
    <message>
        <source>Take picture</source>
        <translation>Tag billede</translation>
    </message>
    <message>
        <source>Picture location</source>
        <translation>Billedplacering</translation>
    </message>
    <message>
        <source>Inside model file</source>
        <translation>I modelfilen</translation>
    </message>
    <message>
        <source>In global picture directory</source>
        <translation>I den globale billedmappe</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivelse</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Størrelse</translation>
    </message>
    <message>
        <source>Keep proportion</source>
        <translation>Bevar proportioner</translation>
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
        <translation>Tommer</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Bredde</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Højde</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kvalitet</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Lav</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Høj</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annullér</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::TeethSegmentationBatchDialog</name>
    <message>
        <source>Add files</source>
        <translation>Tilføj filer</translation>
    </message>
    <message>
        <source>Remove unselected files</source>
        <translation>Fjern fravalgte filer</translation>
    </message>
    <message>
        <source>Select none</source>
        <translation>Vælg ingen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annullér</translation>
    </message>
    <message>
        <source>Teeth segmentation batch mode</source>
        <translation>Tilstand for batch-tandsegmentering</translation>
    </message>
    <message>
        <source>Added files</source>
        <translation>Tilføjede filer</translation>
    </message>
    <message>
        <source>Adding files to batch mode</source>
        <translation>Tilføjer filer til batchtilstand</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Vælg alle</translation>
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
        <translation>Lav kvalitet</translation>
    </message>
    <message>
        <source>Standard quality</source>
        <translation>Standardkvalitet</translation>
    </message>
    <message>
        <source>High quality (requires more VRAM on graphics card)</source>
        <translation>Høj kvalitet (kræver mere VRAM på grafikkortet)</translation>
    </message>
    <message>
        <source>Volume texture quality</source>
        <translation>Volumenteksturens kvalitet</translation>
    </message>
    <message>
        <source>Select quality of volume visualization</source>
        <translation>Vælg kvaliteten af volumenvisningen</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::TipDialog</name>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Show tips</source>
        <translation>Vis tips</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ToothChart</name>
    <message>
        <source>Tooth %1</source>
        <translation>Tand %1</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ToothColorPicker</name>
    <message>
        <source>Tooth color</source>
        <translation>Tandfarve</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Palet</translation>
    </message>
    <message>
        <source>Apply to all teeth</source>
        <translation>Anvend på alle tænder</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annullér</translation>
    </message>
    <message>
        <source>Custom color</source>
        <translation>Brugerdefineret farve</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::TreatmentScheduleWizard</name>
    <message>
        <source>Treatment schedule</source>
        <translation>Behandlingsplan</translation>
    </message>
    <message>
        <source>1. Main problem</source>
        <translation>1. Hovedproblem</translation>
    </message>
    <message>
        <source>2. Do this person need pre-treatment orthodontic?</source>
        <translation>2. Har denne person brug for præortodontisk behandling?</translation>
    </message>
    <message>
        <source>3. Diagnosis</source>
        <translation>3. Diagnose</translation>
    </message>
    <message>
        <source>4. Treatment schedule</source>
        <translation>4. Behandlingsplan</translation>
    </message>
    <message>
        <source>5. Other info</source>
        <translation>5. Andre oplysninger</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Apparatets navn</translation>
    </message>
    <message>
        <source>Device time</source>
        <translation>Apparatets tid</translation>
    </message>
    <message>
        <source>Add device</source>
        <translation>Tilføj apparat</translation>
    </message>
    <message>
        <source>Save device</source>
        <translation>Gem apparat</translation>
    </message>
    <message>
        <source>Remove selected device</source>
        <translation>Fjern valgt apparat</translation>
    </message>
    <message>
        <source>Please fill device&apos;s name</source>
        <translation>Udfyld apparatets navn</translation>
    </message>
    <message>
        <source>Add device info</source>
        <translation>Tilføj apparatoplysninger</translation>
    </message>
    <message>
        <source>Wire name</source>
        <translation>Buens navn</translation>
    </message>
    <message>
        <source>Wire time</source>
        <translation>Buens tid</translation>
    </message>
    <message>
        <source>Add Wire</source>
        <translation>Tilføj bue</translation>
    </message>
    <message>
        <source>Save Wire</source>
        <translation>Gem bue</translation>
    </message>
    <message>
        <source>Remove selected Wire</source>
        <translation>Fjern valgt bue</translation>
    </message>
    <message>
        <source>Please fill wire&apos;s name</source>
        <translation>Udfyld buens navn</translation>
    </message>
    <message>
        <source>Add wire info</source>
        <translation>Tilføj bueoplysninger</translation>
    </message>
    <message>
        <source>Treatment name</source>
        <translation>Behandlingens navn</translation>
    </message>
    <message>
        <source>Treatment time</source>
        <translation>Behandlingens tid</translation>
    </message>
    <message>
        <source>Add Treatment</source>
        <translation>Tilføj behandling</translation>
    </message>
    <message>
        <source>Save Treatment</source>
        <translation>Gem behandling</translation>
    </message>
    <message>
        <source>Remove selected Treatment</source>
        <translation>Fjern valgt behandling</translation>
    </message>
    <message>
        <source>Please fill treatment&apos;s name</source>
        <translation>Udfyld behandlingens navn</translation>
    </message>
    <message>
        <source>Add treatment info</source>
        <translation>Tilføj behandlingsoplysninger</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>JA</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NEJ</translation>
    </message>
    <message>
        <source>Treatment goal</source>
        <translation>Behandlingsmål</translation>
    </message>
    <message>
        <source>Treatment main description</source>
        <translation>Hovedbeskrivelse af behandlingen</translation>
    </message>
    <message>
        <source>Used brackets</source>
        <translation>Brugte brackets</translation>
    </message>
    <message>
        <source>Used medical devices</source>
        <translation>Brugte medicinske udstyr</translation>
    </message>
    <message>
        <source>Wires</source>
        <translation>Buer</translation>
    </message>
    <message>
        <source>Visits frequency</source>
        <translation>Besøgshyppighed</translation>
    </message>
    <message>
        <source>Additional treatments</source>
        <translation>Supplerende behandlinger</translation>
    </message>
    <message>
        <source>Treatment recomendations</source>
        <translation>Behandlingsanbefalinger</translation>
    </message>
    <message>
        <source>Retention recomendations</source>
        <translation>Retentionsanbefalinger</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivelse</translation>
    </message>
    <message>
        <source>Defined sequences</source>
        <translation>Definerede sekvenser</translation>
    </message>
    <message>
        <source>Add sequence for crowding &lt; 4 mm</source>
        <translation>Tilføj sekvens for trangstilling &lt; 4 mm</translation>
    </message>
    <message>
        <source>Add sequence for crowding &gt; 4 mm</source>
        <translation>Tilføj sekvens for trangstilling &gt; 4 mm</translation>
    </message>
    <message>
        <source>Please enter correct number of weeks</source>
        <translation>Indtast et korrekt antal uger</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::VectorsTabWidget</name>
    <message>
        <source>Vectors</source>
        <translation>Vektorer</translation>
    </message>
    <message>
        <source>Show vector lines</source>
        <translation>Vis vektorlinjer</translation>
    </message>
    <message>
        <source>Add new calculation</source>
        <translation>Tilføj ny beregning</translation>
    </message>
    <message>
        <source>Add new vector</source>
        <translation>Tilføj ny vektor</translation>
    </message>
    <message>
        <source>Calculations</source>
        <translation>Beregninger</translation>
    </message>
    <message>
        <source>Input vectors</source>
        <translation>Inputvektorer</translation>
    </message>
    <message>
        <source>Change vector magnitude</source>
        <translation>Ændr vektorens størrelse</translation>
    </message>
    <message>
        <source>Align view to plane</source>
        <translation>Justér visningen efter planet</translation>
    </message>
    <message>
        <source>Change calculation name</source>
        <translation>Skift beregningens navn</translation>
    </message>
    <message>
        <source>Remove calculation</source>
        <translation>Fjern beregning</translation>
    </message>
    <message>
        <source>Make calculation copy</source>
        <translation>Lav kopi af beregning</translation>
    </message>
    <message>
        <source>Show vector coordinates</source>
        <translation>Vis vektorkoordinater</translation>
    </message>
    <message>
        <source>Current selected calculation: </source>
        <translation>Aktuelt valgt beregning: </translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Add new vector by double click on model</source>
        <translation>Tilføj ny vektor ved at dobbeltklikke på modellen</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultater</translation>
    </message>
    <message>
        <source>Cut by plane</source>
        <translation>Skær med plan</translation>
    </message>
    <message>
        <source>Clear cut</source>
        <translation>Ryd snit</translation>
    </message>
    <message>
        <source>Distance to plane from second POA</source>
        <translation>Afstand til planet fra det andet angrebspunkt</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fejl</translation>
    </message>
    <message>
        <source>Create new calculation first!</source>
        <translation>Opret først en ny beregning!</translation>
    </message>
    <message>
        <source>Calculation #</source>
        <translation>Beregning nr.</translation>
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
        <translation>Opret</translation>
    </message>
    <message>
        <source>Errir</source>
        <translation>Fejl</translation>
    </message>
    <message>
        <source>Cant add more vectors to this calculation</source>
        <translation>Der kan ikke tilføjes flere vektorer til denne beregning</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Beregning</translation>
    </message>
    <message>
        <source>Input calculation name:</source>
        <translation>Indtast beregningens navn:</translation>
    </message>
    <message>
        <source>Remove?</source>
        <translation>Fjern?</translation>
    </message>
    <message>
        <source>Do you want remove this calculation? This action can not be undone!</source>
        <translation>Vil du fjerne denne beregning? Handlingen kan ikke fortrydes!</translation>
    </message>
    <message>
        <source>Vector force</source>
        <translation>Vektorkraft</translation>
    </message>
    <message>
        <source>Input new vector force in</source>
        <translation>Indtast ny vektorkraft i</translation>
    </message>
    <message>
        <source>Start point</source>
        <translation>Startpunkt</translation>
    </message>
    <message>
        <source>Vector coordinates</source>
        <translation>Vektorkoordinater</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::VersionHistoryDialog</name>
    <message>
        <source>Vexaplan version 3.0</source>
        <translation>Vexaplan version 3.0</translation>
    </message>
    <message>
        <source>MacOS support</source>
        <translation>Understøttelse af macOS</translation>
    </message>
    <message>
        <source>Undo/Redo support in all functions</source>
        <translation>Fortryd/gentag i alle funktioner</translation>
    </message>
    <message>
        <source>Teeth segmentation support</source>
        <translation>Understøttelse af tandsegmentering</translation>
    </message>
    <message>
        <source>Different skins</source>
        <translation>Forskellige temaer</translation>
    </message>
    <message>
        <source>Multiple planes support</source>
        <translation>Understøttelse af flere planer</translation>
    </message>
    <message>
        <source>Vexaplan version 2.8</source>
        <translation>Vexaplan version 2.8</translation>
    </message>
    <message>
        <source>Adding and calibrating images to the model</source>
        <translation>Tilføjelse og kalibrering af billeder i modellen</translation>
    </message>
    <message>
        <source>Superimposition of condyle points using XRay picture</source>
        <translation>Superposition af kondylpunkter ved hjælp af røntgenbillede</translation>
    </message>
    <message>
        <source>1:1 model printouts</source>
        <translation>Udskrifter af modeller 1:1</translation>
    </message>
    <message>
        <source>Changes in STL export</source>
        <translation>Ændringer i STL-eksport</translation>
    </message>
    <message>
        <source>Vexaplan version 2.6</source>
        <translation>Vexaplan version 2.6</translation>
    </message>
    <message>
        <source>Teeth with brackets placement on arches</source>
        <translation>Placering af tænder med brackets på buer</translation>
    </message>
    <message>
        <source>Virtual articulator</source>
        <translation>Virtuel artikulator</translation>
    </message>
    <message>
        <source>Export to STL</source>
        <translation>Eksport til STL</translation>
    </message>
    <message>
        <source>Calculation of the best occlusion translation</source>
        <translation>Beregning af translationen til bedste okklusion</translation>
    </message>
    <message>
        <source>Vexaplan version 2.4</source>
        <translation>Vexaplan version 2.4</translation>
    </message>
    <message>
        <source>3 types of grid in all dimensions</source>
        <translation>3 typer gitter i alle dimensioner</translation>
    </message>
    <message>
        <source>Additional text help (guide) to overjet</source>
        <translation>Ekstra teksthjælp (guide) til overjet</translation>
    </message>
    <message>
        <source>Symetry calculated along grid</source>
        <translation>Symmetri beregnet langs gitteret</translation>
    </message>
    <message>
        <source>New tab with pictures</source>
        <translation>Ny fane med billeder</translation>
    </message>
    <message>
        <source>Vexaplan version 2.0</source>
        <translation>Vexaplan version 2.0</translation>
    </message>
    <message>
        <source>PAR-index analysis</source>
        <translation>Analyse af PAR-indeks</translation>
    </message>
    <message>
        <source>3D occlusion</source>
        <translation>3D-okklusion</translation>
    </message>
    <message>
        <source>&apos;Shadow tooth&apos; with initial position for setup tooth movement</source>
        <translation>&apos;Skyggetand&apos; med startposition til tandbevægelse i setup</translation>
    </message>
    <message>
        <source>Lock arch position possibility</source>
        <translation>Mulighed for at låse buens position</translation>
    </message>
    <message>
        <source>Vexaplan version 1.6</source>
        <translation>Vexaplan version 1.6</translation>
    </message>
    <message>
        <source>Guides tool</source>
        <translation>Guideværktøj</translation>
    </message>
    <message>
        <source>New language versions and automatical handling of them</source>
        <translation>Nye sprogversioner og automatisk håndtering af dem</translation>
    </message>
    <message>
        <source>Showing and handling 3D arch</source>
        <translation>Visning og håndtering af 3D-bue</translation>
    </message>
    <message>
        <source>Vexaplan version 1.4</source>
        <translation>Vexaplan version 1.4</translation>
    </message>
    <message>
        <source>Arch length measurements</source>
        <translation>Målinger af buelængde</translation>
    </message>
    <message>
        <source>Ruler (visibility is configurable)</source>
        <translation>Lineal (synlighed kan konfigureres)</translation>
    </message>
    <message>
        <source>Configuration of decimal separator</source>
        <translation>Konfiguration af decimaltegn</translation>
    </message>
    <message>
        <source>Vexaplan version 1.2</source>
        <translation>Vexaplan version 1.2</translation>
    </message>
    <message>
        <source>Improved teeth transparency</source>
        <translation>Forbedret tandgennemsigtighed</translation>
    </message>
    <message>
        <source>Right panel possible to hide</source>
        <translation>Højre panel kan skjules</translation>
    </message>
    <message>
        <source>Memory of last read model path</source>
        <translation>Husker den senest læste modelsti</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version history</source>
        <translation>Versionshistorik</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ViewPictureWidget</name>
    <message>
        <source>View picture</source>
        <translation>Vis billede</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibrér</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Justeringer</translation>
    </message>
    <message>
        <source>Length [mm]</source>
        <translation>Længde [mm]</translation>
    </message>
    <message>
        <source>Set picture as cephalometry</source>
        <translation>Angiv billedet som kefalometri</translation>
    </message>
    <message>
        <source>Nose direction</source>
        <translation>Næseretning</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Højre</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Venstre</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annullér</translation>
    </message>
    <message>
        <source>Mirror vertically</source>
        <translation>Spejlvend lodret</translation>
    </message>
    <message>
        <source>Mirror horizontally</source>
        <translation>Spejlvend vandret</translation>
    </message>
    <message>
        <source>Right mouse click to pick first calibration point</source>
        <translation>Højreklik for at vælge første kalibreringspunkt</translation>
    </message>
    <message>
        <source>Right mouse click to pick second calibration point</source>
        <translation>Højreklik for at vælge andet kalibreringspunkt</translation>
    </message>
    <message>
        <source>Set the distance of the points in Length [mm] and press Calibrate</source>
        <translation>Angiv punkternes afstand i Længde [mm], og tryk på Kalibrér</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrering</translation>
    </message>
    <message>
        <source>The calibrated picture would be larger than a picture may be stored. Pick two points further apart or give a shorter length.</source>
        <translation>Det kalibrerede billede ville blive større, end et billede kan gemmes. Vælg to punkter længere fra hinanden, eller angiv en kortere længde.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::VirtualArticulatorTabWidget</name>
    <message>
        <source>Pick condyle points</source>
        <translation>Vælg kondylpunkter</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Færdig</translation>
    </message>
    <message>
        <source>Rotation around condyles</source>
        <translation>Rotation om kondylerne</translation>
    </message>
    <message>
        <source>Rotation around right condyle</source>
        <translation>Rotation om højre kondyl</translation>
    </message>
    <message>
        <source>Rotation around left condyle</source>
        <translation>Rotation om venstre kondyl</translation>
    </message>
    <message>
        <source>Protrusion</source>
        <translation>Protrusion</translation>
    </message>
    <message>
        <source>Articulator examine</source>
        <translation>Artikulatorundersøgelse</translation>
    </message>
    <message>
        <source>Right condyle eminence angle</source>
        <translation>Eminensvinkel for højre kondyl</translation>
    </message>
    <message>
        <source>Left condyle eminence angle</source>
        <translation>Eminensvinkel for venstre kondyl</translation>
    </message>
    <message>
        <source>XRay picture</source>
        <translation>Røntgenbillede</translation>
    </message>
    <message>
        <source>Front XRay picture</source>
        <translation>Frontalt røntgenbillede</translation>
    </message>
    <message>
        <source>Show animation</source>
        <translation>Vis animation</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>grader</translation>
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
        <translation>ingen</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Duzirurud</source>
        <translation>Duzirurud</translation>
    </message>
    <message>
        <source>Opening</source>
        <translation>Åbning</translation>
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
        <translation>Tygning højre</translation>
    </message>
    <message>
        <source>Chewing Left</source>
        <translation>Tygning venstre</translation>
    </message>
    <message>
        <source>Chewing</source>
        <translation>Tygning</translation>
    </message>
    <message>
        <source>Unknown examine</source>
        <translation>Ukendt undersøgelse</translation>
    </message>
    <message>
        <source>The device has no vertex left of the middle: the left condyle point is put at the middle.</source>
        <translation>Enheden har intet hjørnepunkt til venstre for midten: venstre kondylpunkt placeres i midten.</translation>
    </message>
    <message>
        <source>The device has no vertex right of the middle: the right condyle point is put at the middle.</source>
        <translation>Enheden har intet hjørnepunkt til højre for midten: højre kondylpunkt placeres i midten.</translation>
    </message>
    <message>
        <source>The device has no vertex off the middle: both condyle points are put at the middle.</source>
        <translation>Enheden har intet hjørnepunkt uden for midten: begge kondylpunkter placeres i midten.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::WaferTabWidget</name>
    <message>
        <source>Height</source>
        <translation>Højde</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Overkæbe</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Underkæbe</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Vis</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Opret</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annullér</translation>
    </message>
    <message>
        <source>Creating wafer...</source>
        <translation>Opretter kirurgisk skinne...</translation>
    </message>
    <message>
        <source>Wafer</source>
        <translation>Kirurgisk skinne</translation>
    </message>
    <message>
        <source>Show the wafer first.</source>
        <translation>Vis først den kirurgiske skinne.</translation>
    </message>
    <message>
        <source>No tooth but the third molars carries a placed and accepted bracket.</source>
        <translation>Ingen tand ud over visdomstænderne bærer en placeret og accepteret bracket.</translation>
    </message>
    <message>
        <source>Creating wafer error</source>
        <translation>Fejl ved oprettelse af kirurgisk skinne</translation>
    </message>
    <message>
        <source>Error during wafer creation</source>
        <translation>Fejl under oprettelse af kirurgisk skinne</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::WhereAddResources</name>
    <message>
        <source>Where to add?</source>
        <translation>Hvor skal der tilføjes?</translation>
    </message>
    <message>
        <source>Main model</source>
        <translation>Hovedmodel</translation>
    </message>
    <message>
        <source>Active model</source>
        <translation>Aktiv model</translation>
    </message>
    <message>
        <source>Where do you want to add resources?</source>
        <translation>Hvor vil du tilføje ressourcer?</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::WizardFrame</name>
    <message>
        <source>Accept</source>
        <translation>Acceptér</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annullér</translation>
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
        <translation>Nej</translation>
    </message>
</context>
<context>
    <name>Zelk::FTP::Downloader</name>
    <message>
        <source>Change dir error</source>
        <translation>Fejl ved skift af mappe</translation>
    </message>
    <message>
        <source>Change dir error (timeout)</source>
        <translation>Fejl ved skift af mappe (timeout)</translation>
    </message>
    <message>
        <source>Can not open file for writing</source>
        <translation>Filen kan ikke åbnes til skrivning</translation>
    </message>
    <message>
        <source>Get file error</source>
        <translation>Fejl ved hentning af fil</translation>
    </message>
    <message>
        <source>Get file error (timeout)</source>
        <translation>Fejl ved hentning af fil (timeout)</translation>
    </message>
    <message>
        <source>Delete file error</source>
        <translation>Fejl ved sletning af fil</translation>
    </message>
    <message>
        <source>File delete error (timeout)</source>
        <translation>Fejl ved sletning af fil (timeout)</translation>
    </message>
    <message>
        <source>Rename file error</source>
        <translation>Fejl ved omdøbning af fil</translation>
    </message>
</context>
<context>
    <name>Zelk::FTP::FtpClient</name>
    <message>
        <source>Operation aborted</source>
        <translation>Handlingen blev afbrudt</translation>
    </message>
    <message>
        <source>No server host given</source>
        <translation>Ingen servervært angivet</translation>
    </message>
    <message>
        <source>The server sent no greeting</source>
        <translation>Serveren sendte ingen velkomst</translation>
    </message>
    <message>
        <source>Unexpected server greeting: %1</source>
        <translation>Uventet velkomst fra serveren: %1</translation>
    </message>
    <message>
        <source>Invalid directory name</source>
        <translation>Ugyldigt mappenavn</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>Ugyldigt filnavn</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Ikke mere hukommelse</translation>
    </message>
    <message>
        <source>The target of the download is not open for writing</source>
        <translation>Målet for hentningen er ikke åbent for skrivning</translation>
    </message>
    <message>
        <source>No source for the upload</source>
        <translation>Ingen kilde til upload</translation>
    </message>
    <message>
        <source>The source of the upload is not readable</source>
        <translation>Kilden til upload kan ikke læses</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Ikke forbundet</translation>
    </message>
    <message>
        <source>Could not start the FTP session</source>
        <translation>FTP-sessionen kunne ikke startes</translation>
    </message>
    <message>
        <source>Could not write the downloaded data: %1</source>
        <translation>De hentede data kunne ikke skrives: %1</translation>
    </message>
    <message>
        <source>The certificate of the server %1 is not trusted by this system (%2)</source>
        <translation>Certifikatet for serveren %1 er ikke betroet af dette system (%2)</translation>
    </message>
    <message>
        <source>The server did not take the whole upload</source>
        <translation>Serveren modtog ikke hele overførslen</translation>
    </message>
</context>
<context>
    <name>Zelk::FTP::FtpHandler</name>
    <message>
        <source>connecting to the order server</source>
        <translation>forbinder til ordreserveren</translation>
    </message>
    <message>
        <source>logging in to the order server</source>
        <translation>logger ind på ordreserveren</translation>
    </message>
    <message>
        <source>closing the connection</source>
        <translation>lukker forbindelsen</translation>
    </message>
    <message>
        <source>The order server did not complete the request (%1).</source>
        <translation>Ordreserveren fuldførte ikke anmodningen (%1).</translation>
    </message>
    <message>
        <source>The order server did not complete the request (%1): %2</source>
        <translation>Ordreserveren fuldførte ikke anmodningen (%1): %2</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>%1 kunne ikke skrives: %2</translation>
    </message>
    <message>
        <source>Could not read the file to upload: %1</source>
        <translation>Filen til upload kunne ikke læses: %1</translation>
    </message>
    <message>
        <source>The client id and the bar code must be numbers.</source>
        <translation>Kunde-ID og stregkode skal være tal.</translation>
    </message>
    <message>
        <source>entering %1</source>
        <translation>går ind i %1</translation>
    </message>
    <message>
        <source>listing %1</source>
        <translation>viser indhold af %1</translation>
    </message>
    <message>
        <source>creating %1</source>
        <translation>opretter %1</translation>
    </message>
    <message>
        <source>downloading %1</source>
        <translation>henter %1</translation>
    </message>
    <message>
        <source>deleting %1</source>
        <translation>sletter %1</translation>
    </message>
    <message>
        <source>entering the client directory</source>
        <translation>går ind i kundemappen</translation>
    </message>
    <message>
        <source>listing the client directory</source>
        <translation>viser indhold af kundemappen</translation>
    </message>
    <message>
        <source>reading order %1</source>
        <translation>læser ordre %1</translation>
    </message>
    <message>
        <source>reading the record of order %1</source>
        <translation>læser posten for ordre %1</translation>
    </message>
    <message>
        <source>returning to the client directory</source>
        <translation>vender tilbage til kundemappen</translation>
    </message>
    <message>
        <source>entering the order directory</source>
        <translation>går ind i ordremappen</translation>
    </message>
    <message>
        <source>listing the order directory</source>
        <translation>viser indhold af ordremappen</translation>
    </message>
    <message>
        <source>renaming %1</source>
        <translation>omdøber %1</translation>
    </message>
    <message>
        <source>Local or remote file path are empty.</source>
        <translation>Lokal eller fjern filsti er tom.</translation>
    </message>
    <message>
        <source>Local file do not exists.</source>
        <translation>Den lokale fil findes ikke.</translation>
    </message>
    <message>
        <source>Could not remove existing file in temporary directory.</source>
        <translation>Den eksisterende fil i den midlertidige mappe kunne ikke fjernes.</translation>
    </message>
    <message>
        <source>Could not copy file to temporary directory.</source>
        <translation>Filen kunne ikke kopieres til den midlertidige mappe.</translation>
    </message>
    <message>
        <source>uploading %1</source>
        <translation>uploader %1</translation>
    </message>
    <message>
        <source>Could not remove file in temporary directory.</source>
        <translation>Filen i den midlertidige mappe kunne ikke fjernes.</translation>
    </message>
    <message>
        <source>Model is being examined. Contact Halvec&apos;s office for more information.</source>
        <translation>Modellen undersøges. Kontakt Halvecs kontor for flere oplysninger.</translation>
    </message>
    <message>
        <source>Order for alingers is pending. Contact Halvec&apos;s office for more information.</source>
        <translation>Ordren på alignere afventer. Kontakt Halvecs kontor for flere oplysninger.</translation>
    </message>
    <message>
        <source>Unrecognized error. Please contact Halvec&apos;s office for more information.</source>
        <translation>Ukendt fejl. Kontakt Halvecs kontor for flere oplysninger.</translation>
    </message>
    <message>
        <source>reading the order record</source>
        <translation>læser ordreposten</translation>
    </message>
    <message>
        <source>Please enter patient&apos;s full name</source>
        <translation>Indtast patientens fulde navn</translation>
    </message>
    <message>
        <source>The patient&apos;s full name is required.</source>
        <translation>Patientens fulde navn er påkrævet.</translation>
    </message>
    <message>
        <source>uploading the order record</source>
        <translation>uploader ordreposten</translation>
    </message>
    <message>
        <source>There is a order pending. Do you want to start new process for this model?</source>
        <translation>Der er en afventende ordre. Vil du starte en ny proces for denne model?</translation>
    </message>
    <message>
        <source>Order already placed. Contact Halvec&apos;s office for more information</source>
        <translation>Ordren er allerede afgivet. Kontakt Halvecs kontor for flere oplysninger</translation>
    </message>
</context>
<context>
    <name>Zelk::FTP::TransferThread</name>
    <message>
        <source>Server connection error</source>
        <translation>Fejl ved forbindelse til server</translation>
    </message>
    <message>
        <source>Server connection error (timeout)</source>
        <translation>Fejl ved forbindelse til server (timeout)</translation>
    </message>
    <message>
        <source>Server login error (wrong user or password)</source>
        <translation>Fejl ved login på server (forkert bruger eller adgangskode)</translation>
    </message>
    <message>
        <source>Server login error: %1</source>
        <translation>Fejl ved login på server: %1</translation>
    </message>
    <message>
        <source>Server login error (timeout)</source>
        <translation>Fejl ved login på server (timeout)</translation>
    </message>
</context>
<context>
    <name>Zelk::FTP::Uploader</name>
    <message>
        <source>Create dir error (timeout)</source>
        <translation>Fejl ved oprettelse af mappe (timeout)</translation>
    </message>
    <message>
        <source>Change dir error</source>
        <translation>Fejl ved skift af mappe</translation>
    </message>
    <message>
        <source>Change dir error (timeout)</source>
        <translation>Fejl ved skift af mappe (timeout)</translation>
    </message>
    <message>
        <source>Put file error</source>
        <translation>Fejl ved afsendelse af fil</translation>
    </message>
    <message>
        <source>Put file error (timeout)</source>
        <translation>Fejl ved afsendelse af fil (timeout)</translation>
    </message>
    <message>
        <source>File delete error (timeout)</source>
        <translation>Fejl ved sletning af fil (timeout)</translation>
    </message>
    <message>
        <source>File rename error</source>
        <translation>Fejl ved omdøbning af fil</translation>
    </message>
    <message>
        <source>File rename error (timeout)</source>
        <translation>Fejl ved omdøbning af fil (timeout)</translation>
    </message>
</context>
<context>
    <name>Zelk::Implants::ImplantInserter</name>
    <message>
        <source>Implant placing</source>
        <translation>Placering af implantat</translation>
    </message>
    <message>
        <source>You already have an implant on tooth %1. Are you sure you want to replace it?</source>
        <translation>Du har allerede et implantat på tand %1. Er du sikker på, at du vil erstatte det?</translation>
    </message>
</context>
<context>
    <name>Zelk::Utils::APIUtils</name>
    <message>
        <source>Another model is being downloaded.</source>
        <translation>En anden model hentes.</translation>
    </message>
    <message>
        <source>The order service cannot be reached: %1</source>
        <translation>Ordretjenesten kan ikke nås: %1</translation>
    </message>
    <message>
        <source>The order service refused the log-in (HTTP %1).</source>
        <translation>Ordretjenesten afviste login (HTTP %1).</translation>
    </message>
    <message>
        <source>the answer is not a list</source>
        <translation>svaret er ikke en liste</translation>
    </message>
    <message>
        <source>HTTP %1</source>
        <translation>HTTP %1</translation>
    </message>
    <message>
        <source>The model could not be downloaded: %1</source>
        <translation>Modellen kunne ikke hentes: %1</translation>
    </message>
</context>
<context>
    <name>Zelk::Utils::EmailIUtils</name>
    <message>
        <source>Couldn&apos;t open the file

</source>
        <translation>Filen kunne ikke åbnes

</translation>
    </message>
    <message>
        <source>The server closed the connection</source>
        <translation>Serveren lukkede forbindelsen</translation>
    </message>
    <message>
        <source>Unexpected reply from SMTP server:

</source>
        <translation>Uventet svar fra SMTP-serveren:

</translation>
    </message>
    <message>
        <source>The connection to the mail server is not encrypted</source>
        <translation>Forbindelsen til mailserveren er ikke krypteret</translation>
    </message>
    <message>
        <source>Failed to send message</source>
        <translation>Meddelelsen kunne ikke sendes</translation>
    </message>
    <message>
        <source>The mail server did not answer in time</source>
        <translation>Mailserveren svarede ikke i tide</translation>
    </message>
</context>
<context>
    <name>Zelk::Utils::HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Hjælp</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Bag</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Frem</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Indhold</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Søg</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Help - %1</source>
        <translation>Hjælp - %1</translation>
    </message>
</context>
</TS>
