<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>AlignersPdfGenerator</name>
    <message>
        <source>Aligners report</source>
        <translation>Rapport des aligneurs</translation>
    </message>
</context>
<context>
    <name>ArchiveFile</name>
    <message>
        <source>the archive key is not valid</source>
        <translation>la clé de l&apos;archive n&apos;est pas valide</translation>
    </message>
    <message>
        <source>the file is too short to be an archive</source>
        <translation>le fichier est trop court pour être une archive</translation>
    </message>
    <message>
        <source>the file is not an archive of this program</source>
        <translation>le fichier n&apos;est pas une archive de ce programme</translation>
    </message>
    <message>
        <source>the archive is cut short</source>
        <translation>l&apos;archive est tronquée</translation>
    </message>
    <message>
        <source>the archive is damaged</source>
        <translation>l&apos;archive est endommagée</translation>
    </message>
    <message>
        <source>the entry is too large</source>
        <translation>l&apos;entrée est trop grande</translation>
    </message>
    <message>
        <source>an entry could not be copied</source>
        <translation>une entrée n&apos;a pas pu être copiée</translation>
    </message>
</context>
<context>
    <name>AttachmentDialogCommands</name>
    <message>
        <source>Attachments</source>
        <translation>Attachements</translation>
    </message>
    <message>
        <source>No attachment library is loaded.</source>
        <translation>Aucune bibliothèque d&apos;attachements n&apos;est chargée.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Modifying attachment may influence existing aligners treatment</source>
        <translation>La modification de l&apos;attachement peut influencer le traitement par aligneurs existant</translation>
    </message>
    <message>
        <source>Don&apos;t show this warning again</source>
        <translation>Ne plus afficher cet avertissement</translation>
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
        <translation>Coronal</translation>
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
        <translation>Centre de la selle turcique, la fosse hypophysaire du sphénoïde</translation>
    </message>
    <message>
        <source>Nasion</source>
        <translation>Nasion</translation>
    </message>
    <message>
        <source>Most anterior point of the frontonasal suture</source>
        <translation>Point le plus antérieur de la suture frontonasale</translation>
    </message>
    <message>
        <source>Subspinale</source>
        <translation>Subspinale</translation>
    </message>
    <message>
        <source>Deepest point of the anterior contour of the maxilla, between the anterior nasal spine and the alveolar crest</source>
        <translation>Point le plus profond du contour antérieur du maxillaire, entre l&apos;épine nasale antérieure et la crête alvéolaire</translation>
    </message>
    <message>
        <source>Supramentale</source>
        <translation>Supramentale</translation>
    </message>
    <message>
        <source>Deepest point of the anterior contour of the mandibular symphysis, between the alveolar crest and pogonion</source>
        <translation>Point le plus profond du contour antérieur de la symphyse mandibulaire, entre la crête alvéolaire et le pogonion</translation>
    </message>
    <message>
        <source>Pogonion</source>
        <translation>Pogonion</translation>
    </message>
    <message>
        <source>Most anterior point of the bony chin</source>
        <translation>Point le plus antérieur du menton osseux</translation>
    </message>
    <message>
        <source>Menton</source>
        <translation>Menton</translation>
    </message>
    <message>
        <source>Lowest point of the mandibular symphysis</source>
        <translation>Point le plus bas de la symphyse mandibulaire</translation>
    </message>
    <message>
        <source>Gonion</source>
        <translation>Gonion</translation>
    </message>
    <message>
        <source>Most posterior and inferior point on the angle of the mandible, where the ramus and the lower border meet</source>
        <translation>Point le plus postérieur et inférieur de l&apos;angle mandibulaire, là où se rejoignent la branche et le bord inférieur</translation>
    </message>
    <message>
        <source>Gnathion</source>
        <translation>Gnathion</translation>
    </message>
    <message>
        <source>Midway between pogonion and menton on the contour of the chin</source>
        <translation>À mi-chemin entre pogonion et menton sur le contour du menton</translation>
    </message>
    <message>
        <source>Upper incisor tip</source>
        <translation>Bord de l&apos;incisive supérieure</translation>
    </message>
    <message>
        <source>Incisal edge of the most prominent upper central incisor</source>
        <translation>Bord incisif de l&apos;incisive centrale supérieure la plus proéminente</translation>
    </message>
    <message>
        <source>Upper incisor apex</source>
        <translation>Apex de l&apos;incisive supérieure</translation>
    </message>
    <message>
        <source>Root apex of the same upper central incisor</source>
        <translation>Apex radiculaire de la même incisive centrale supérieure</translation>
    </message>
    <message>
        <source>Lower incisor tip</source>
        <translation>Bord de l&apos;incisive inférieure</translation>
    </message>
    <message>
        <source>Incisal edge of the most prominent lower central incisor</source>
        <translation>Bord incisif de l&apos;incisive centrale inférieure la plus proéminente</translation>
    </message>
    <message>
        <source>Lower incisor apex</source>
        <translation>Apex de l&apos;incisive inférieure</translation>
    </message>
    <message>
        <source>Root apex of the same lower central incisor</source>
        <translation>Apex radiculaire de la même incisive centrale inférieure</translation>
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
        <translation>Plan mandibulaire</translation>
    </message>
    <message>
        <source>Upper incisor axis</source>
        <translation>Axe de l&apos;incisive supérieure</translation>
    </message>
    <message>
        <source>Lower incisor axis</source>
        <translation>Axe de l&apos;incisive inférieure</translation>
    </message>
    <message>
        <source>Skeletal</source>
        <translation>Squelettiques</translation>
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
        <translation>SN au plan mandibulaire</translation>
    </message>
    <message>
        <source>Dental</source>
        <translation>Dentaires</translation>
    </message>
    <message>
        <source>Upper incisor to NA (angle)</source>
        <translation>Incisive supérieure à NA (angle)</translation>
    </message>
    <message>
        <source>Upper incisor to NA (distance)</source>
        <translation>Incisive supérieure à NA (distance)</translation>
    </message>
    <message>
        <source>Lower incisor to NB (angle)</source>
        <translation>Incisive inférieure à NB (angle)</translation>
    </message>
    <message>
        <source>Lower incisor to NB (distance)</source>
        <translation>Incisive inférieure à NB (distance)</translation>
    </message>
    <message>
        <source>Interincisal angle</source>
        <translation>Angle interincisif</translation>
    </message>
    <message>
        <source>deg</source>
        <translation>deg</translation>
    </message>
</context>
<context>
    <name>CephalometryTabWidget</name>
    <message>
        <source>LP</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Signe</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Standart deviation</source>
        <translation>Écart type</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Différence</translation>
    </message>
</context>
<context>
    <name>ContourTabWidget</name>
    <message>
        <source>Teeth segmentation failed!</source>
        <translation>La segmentation des dents a échoué !</translation>
    </message>
    <message>
        <source>Please check contours on: </source>
        <translation>Veuillez vérifier les contours sur : </translation>
    </message>
    <message>
        <source>The segmentation found no tooth.</source>
        <translation>La segmentation n&apos;a trouvé aucune dent.</translation>
    </message>
    <message>
        <source>the contour crosses itself near the mesial side</source>
        <translation>le contour se croise lui-même près de la face mésiale</translation>
    </message>
    <message>
        <source>the contour crosses itself near the distal side</source>
        <translation>le contour se croise lui-même près de la face distale</translation>
    </message>
    <message>
        <source>the contour crosses itself near the buccal side</source>
        <translation>le contour se croise lui-même près de la face vestibulaire</translation>
    </message>
    <message>
        <source>the contour crosses itself near the lingual side</source>
        <translation>le contour se croise lui-même près de la face linguale</translation>
    </message>
    <message>
        <source>the contour cannot be cut into the surface near the mesial side</source>
        <translation>le contour ne peut pas être découpé dans la surface près de la face mésiale</translation>
    </message>
    <message>
        <source>the contour cannot be cut into the surface near the distal side</source>
        <translation>le contour ne peut pas être découpé dans la surface près de la face distale</translation>
    </message>
    <message>
        <source>the contour cannot be cut into the surface near the buccal side</source>
        <translation>le contour ne peut pas être découpé dans la surface près de la face vestibulaire</translation>
    </message>
    <message>
        <source>the contour cannot be cut into the surface near the lingual side</source>
        <translation>le contour ne peut pas être découpé dans la surface près de la face linguale</translation>
    </message>
    <message>
        <source>the contour runs onto tooth %1</source>
        <translation>le contour empiète sur la dent %1</translation>
    </message>
    <message>
        <source>the contour does not part a crown from the jaw</source>
        <translation>le contour ne sépare pas une couronne de la mâchoire</translation>
    </message>
    <message>
        <source>Teeth segmentation</source>
        <translation>Segmentation des dents</translation>
    </message>
    <message>
        <source>Every tooth is cut out, but the sides of these teeth toward their neighbours could not be rebuilt: %1. Look at them in the views before the set-up.</source>
        <translation>Toutes les dents sont découpées, mais les faces de ces dents côté voisines n&apos;ont pas pu être reconstruites : %1. Examinez-les dans les vues avant le set-up.</translation>
    </message>
    <message>
        <source>the crown as cut falls into pieces</source>
        <translation>la couronne découpée se divise en morceaux</translation>
    </message>
    <message>
        <source>the crown as cut has a hole in it</source>
        <translation>la couronne découpée présente un trou</translation>
    </message>
    <message>
        <source>the crown as cut strays from the points clicked round it</source>
        <translation>la couronne découpée s’écarte des points cliqués autour d’elle</translation>
    </message>
    <message>
        <source>These crowns are cut out, but not whole; look at them in the views before the set-up:</source>
        <translation>Ces couronnes sont découpées, mais pas entières ; examinez-les dans les vues avant le set-up :</translation>
    </message>
    <message>
        <source>the contour crosses itself</source>
        <translation>le contour se croise lui-même</translation>
    </message>
    <message>
        <source>the contour cannot be cut into the surface</source>
        <translation>le contour ne peut pas être découpé dans la surface</translation>
    </message>
    <message>
        <source>the crown as cut leaves %1% of the surface inside the points clicked round it on the jaw</source>
        <translation>la couronne découpée laisse sur l’arcade %1 % de la surface à l’intérieur des points cliqués autour d’elle</translation>
    </message>
    <message>
        <source>a hole in the scan %1 mm across beside the contour stops the cut</source>
        <translation>un trou de %1 mm dans le scan à côté du contour arrête la découpe</translation>
    </message>
    <message>
        <source>no contour was made from the points picked round it: %1</source>
        <translation>aucun contour n&apos;a été créé à partir des points choisis autour : %1</translation>
    </message>
    <message>
        <source>a hole in the scan %1 mm across by the points picked stops the line; pick the points round the hole</source>
        <translation>un trou de %1 mm dans le scan près des points choisis interrompt la ligne ; choisissez les points autour du trou</translation>
    </message>
    <message>
        <source>no way along the jaw from point %1 to point %2; pick a point between them</source>
        <translation>aucun chemin sur la mâchoire du point %1 au point %2 ; choisissez un point entre eux</translation>
    </message>
    <message>
        <source>the points picked do not lie round the tooth on the jaw; pick at least 4 points round its foot</source>
        <translation>les points choisis ne se trouvent pas sur la mâchoire autour de la dent ; choisissez au moins 4 points autour de son pied</translation>
    </message>
    <message>
        <source>the contour was not created from them</source>
        <translation>le contour n&apos;a pas été créé à partir d&apos;eux</translation>
    </message>
    <message>
        <source>the line found was lost smoothing it; pick more points</source>
        <translation>la ligne trouvée a été perdue lors du lissage ; choisissez plus de points</translation>
    </message>
    <message>
        <source>The contour of tooth %1 could not be made: %2.</source>
        <translation>Le contour de la dent %1 n&apos;a pas pu être créé : %2.</translation>
    </message>
    <message>
        <source>Crowns clicked: %1, crowns cut: %2.</source>
        <translation>Couronnes choisies : %1, couronnes découpées : %2.</translation>
    </message>
</context>
<context>
    <name>CustomPictureWidget</name>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>DesktopProgram</name>
    <message>
        <source>Usage: %1 %2</source>
        <translation>Utilisation : %1 %2</translation>
    </message>
    <message>
        <source>show this text and end</source>
        <translation>affiche ce texte et quitte</translation>
    </message>
    <message>
        <source>show the version and end</source>
        <translation>affiche la version et quitte</translation>
    </message>
    <message>
        <source>The orthodontic planning program.</source>
        <translation>Le programme de planification orthodontique.</translation>
    </message>
</context>
<context>
    <name>DiagnosticData</name>
    <message>
        <source>Diagnostic</source>
        <translation>Diagnostic</translation>
    </message>
    <message>
        <source>POSITIVE</source>
        <translation>POSITIVE</translation>
    </message>
    <message>
        <source>NEGATIVE</source>
        <translation>NÉGATIVE</translation>
    </message>
    <message>
        <source>TEMPORARY NEGATIVE</source>
        <translation>TEMPORAIREMENT NÉGATIVE</translation>
    </message>
    <message>
        <source>NEGATIVE BY DEVICE</source>
        <translation>NÉGATIVE À CAUSE DE L&apos;APPAREIL</translation>
    </message>
</context>
<context>
    <name>DicomLoader</name>
    <message>
        <source>it could not be opened</source>
        <translation>il n&apos;a pas pu être ouvert</translation>
    </message>
    <message>
        <source>it holds no pixel data</source>
        <translation>il ne contient aucune donnée de pixels</translation>
    </message>
    <message>
        <source>it is damaged at byte %1, in or after element %2</source>
        <translation>il est endommagé à l&apos;octet %1, dans l&apos;élément %2 ou après</translation>
    </message>
    <message>
        <source>its element %1 has the unknown value representation &quot;%2&quot;</source>
        <translation>son élément %1 a la représentation de valeur inconnue &quot;%2&quot;</translation>
    </message>
    <message>
        <source>its UID element %1 has an odd length (%2 bytes) and no pad byte after it</source>
        <translation>son élément UID %1 a une longueur impaire (%2 octets) et aucun octet de remplissage après lui</translation>
    </message>
    <message>
        <source>its sequences are nested more than %1 deep</source>
        <translation>ses séquences sont imbriquées sur plus de %1 niveaux</translation>
    </message>
    <message>
        <source>a sequence of defined length ends with a delimiter</source>
        <translation>une séquence de longueur définie se termine par un délimiteur</translation>
    </message>
    <message>
        <source>an item runs past the end of its sequence</source>
        <translation>un item dépasse la fin de sa séquence</translation>
    </message>
    <message>
        <source>big endian data (transfer syntax %1) is not read</source>
        <translation>les données big endian (syntaxe de transfert %1) ne sont pas lues</translation>
    </message>
    <message>
        <source>deflated data (transfer syntax %1) is not read</source>
        <translation>les données compressées deflate (syntaxe de transfert %1) ne sont pas lues</translation>
    </message>
    <message>
        <source>pixel data</source>
        <translation>les données de pixels</translation>
    </message>
    <message>
        <source>element %1</source>
        <translation>l&apos;élément %1</translation>
    </message>
    <message>
        <source>it ends early: its %1 gives %2 bytes, the file holds %3 more</source>
        <translation>il se termine trop tôt : %2 octets sont annoncés pour %1, le fichier n&apos;en contient plus que %3</translation>
    </message>
    <message>
        <source>the pixel data&apos;s compression (transfer syntax %1, %2) is not read</source>
        <translation>la compression des données de pixels (syntaxe de transfert %1, %2) n&apos;est pas lue</translation>
    </message>
    <message>
        <source>compressed colour pixels (%1 samples per pixel) are not read</source>
        <translation>les pixels couleur compressés (%1 échantillons par pixel) ne sont pas lus</translation>
    </message>
    <message>
        <source>the photometric interpretation %1 is not read</source>
        <translation>l&apos;interprétation photométrique %1 n&apos;est pas lue</translation>
    </message>
    <message>
        <source>the planar configuration %1 is not read</source>
        <translation>la configuration planaire %1 n&apos;est pas lue</translation>
    </message>
    <message>
        <source>lossless JPEG pixel data that is not encapsulated is not read</source>
        <translation>les données de pixels JPEG sans perte non encapsulées ne sont pas lues</translation>
    </message>
    <message>
        <source>lossless JPEG pixels of %1 bits are not read</source>
        <translation>les pixels JPEG sans perte de %1 bits ne sont pas lus</translation>
    </message>
    <message>
        <source>%1 samples per pixel are not read</source>
        <translation>%1 échantillons par pixel ne sont pas lus</translation>
    </message>
    <message>
        <source>%1 bits stored in %2 with %3 samples per pixel are not read</source>
        <translation>%1 bits stockés sur %2 avec %3 échantillons par pixel ne sont pas lus</translation>
    </message>
    <message>
        <source>native pixel data of undefined length is not read</source>
        <translation>les données de pixels natives de longueur indéfinie ne sont pas lues</translation>
    </message>
    <message>
        <source>the pixel data holds %1 bytes, %2 are needed for %3 frame(s) of %4 x %5</source>
        <translation>les données de pixels contiennent %1 octets, il en faut %2 pour %3 image(s) de %4 x %5</translation>
    </message>
    <message>
        <source>the compressed pixel data holds no image</source>
        <translation>les données de pixels compressées ne contiennent aucune image</translation>
    </message>
    <message>
        <source>the header gives %1 frame(s), the compressed pixel data holds %2</source>
        <translation>l&apos;en-tête annonce %1 image(s), les données de pixels compressées en contiennent %2</translation>
    </message>
    <message>
        <source>frame %1 of %2 is no lossless JPEG image of %3 x %4</source>
        <translation>l&apos;image %1 sur %2 n&apos;est pas une image JPEG sans perte de %3 x %4</translation>
    </message>
    <message>
        <source>it gives no pixel spacing or no image orientation</source>
        <translation>il n&apos;indique ni l&apos;espacement des pixels ni l&apos;orientation de l&apos;image</translation>
    </message>
    <message>
        <source>no DICOM image that can be read</source>
        <translation>aucune image DICOM lisible</translation>
    </message>
    <message>
        <source>no file of its series could be read</source>
        <translation>aucun fichier de sa série n&apos;a pu être lu</translation>
    </message>
    <message>
        <source>its pixels could not be read</source>
        <translation>ses pixels n&apos;ont pas pu être lus</translation>
    </message>
    <message>
        <source>no slice of its series lies in one stack</source>
        <translation>aucune coupe de sa série ne se trouve dans une même pile</translation>
    </message>
    <message>
        <source>its position lies more than %1 mm from the origin of the patient&apos;s coordinates</source>
        <translation>sa position se trouve à plus de %1 mm de l&apos;origine des coordonnées du patient</translation>
    </message>
    <message>
        <source>its image size of %1 x %2 is that of no other slice of its series (%3)</source>
        <translation>sa taille d&apos;image de %1 x %2 n&apos;est celle d&apos;aucune autre coupe de sa série (%3)</translation>
    </message>
    <message>
        <source>there is not enough memory for the %1 MB its pixels need</source>
        <translation>la mémoire manque pour les %1 Mo dont ses pixels ont besoin</translation>
    </message>
    <message>
        <source>it is a DICOMDIR, a directory of other files: choose one of the images it lists</source>
        <translation>c&apos;est un DICOMDIR, un répertoire d&apos;autres fichiers : choisissez l&apos;une des images qu&apos;il énumère</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>ce n&apos;est pas un fichier</translation>
    </message>
    <message>
        <source>its row and column directions are not at right angles</source>
        <translation>les directions de ses lignes et colonnes ne sont pas perpendiculaires</translation>
    </message>
    <message>
        <source>its image orientation is not two directions of unit length</source>
        <translation>son orientation d&apos;image n&apos;est pas formée de deux directions de longueur unité</translation>
    </message>
    <message>
        <source>its slice thickness of %1 mm is more than the %2 mm of any scanner</source>
        <translation>son épaisseur de coupe de %1 mm dépasse les %2 mm de tout scanner</translation>
    </message>
    <message>
        <source>its pixel spacing of %1 mm is more than the %2 mm of any scanner</source>
        <translation>son espacement des pixels de %1 mm dépasse les %2 mm de tout scanner</translation>
    </message>
</context>
<context>
    <name>DoctorInterviewData</name>
    <message>
        <source>Doctor interview</source>
        <translation>Entretien médical</translation>
    </message>
</context>
<context>
    <name>GLWidget</name>
    <message>
        <source>Errir</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Cant add more vectors or points to this calculation</source>
        <translation>Impossible d&apos;ajouter d&apos;autres vecteurs ou points à ce calcul</translation>
    </message>
</context>
<context>
    <name>GavartVectors</name>
    <message>
        <source>[Sum]</source>
        <translation>[Somme]</translation>
    </message>
    <message>
        <source>[Substraction]</source>
        <translation>[Soustraction]</translation>
    </message>
    <message>
        <source>[Couple replacement]</source>
        <translation>[Remplacement par un couple]</translation>
    </message>
    <message>
        <source>[Unknown]</source>
        <translation>[Inconnu]</translation>
    </message>
    <message>
        <source>Vector 2</source>
        <translation>Vecteur 2</translation>
    </message>
    <message>
        <source>Vector 1</source>
        <translation>Vecteur 1</translation>
    </message>
    <message>
        <source>Moment</source>
        <translation>Moment</translation>
    </message>
    <message>
        <source>Center of resistance</source>
        <translation>Centre de résistance</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Différence</translation>
    </message>
    <message>
        <source>First point</source>
        <translation>Premier point</translation>
    </message>
    <message>
        <source>Minuend</source>
        <translation>Diminuende</translation>
    </message>
    <message>
        <source>Resultant</source>
        <translation>Résultante</translation>
    </message>
    <message>
        <source>Resultant force</source>
        <translation>Force résultante</translation>
    </message>
    <message>
        <source>Second point</source>
        <translation>Deuxième point</translation>
    </message>
    <message>
        <source>Subtrahend</source>
        <translation>Diminuteur</translation>
    </message>
</context>
<context>
    <name>Geometry</name>
    <message>
        <source>Calculating setup distances</source>
        <translation>Calcul des distances du set-up</translation>
    </message>
    <message>
        <source>Checking collisions between teeth</source>
        <translation>Vérification des collisions entre les dents</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Attachement</translation>
    </message>
    <message>
        <source>filling holes...</source>
        <translation>remplissage des trous...</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Guide</translation>
    </message>
    <message>
        <source>Tooth: </source>
        <translation>Dent : </translation>
    </message>
    <message>
        <source>(Phantom)</source>
        <translation>(Fantôme)</translation>
    </message>
    <message>
        <source>Point to point</source>
        <translation>Point à point</translation>
    </message>
    <message>
        <source>offset</source>
        <translation>décalage</translation>
    </message>
    <message>
        <source>Do you really want remove </source>
        <translation>Voulez-vous vraiment supprimer </translation>
    </message>
    <message>
        <source>Removing object</source>
        <translation>Suppression de l&apos;objet</translation>
    </message>
    <message>
        <source>implant</source>
        <translation>implant</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Suspicious points</source>
        <translation>Points suspects</translation>
    </message>
    <message>
        <source>Checking collisions
between teeth</source>
        <translation>Vérification des collisions
entre les dents</translation>
    </message>
    <message>
        <source>Creating boolean object...</source>
        <translation>Création de l&apos;objet booléen...</translation>
    </message>
    <message>
        <source>Splitting object...</source>
        <translation>Division de l&apos;objet...</translation>
    </message>
    <message>
        <source>Setup from arch</source>
        <translation>Set-up à partir de l&apos;arcade</translation>
    </message>
    <message>
        <source>Setup from brackets</source>
        <translation>Set-up à partir des brackets</translation>
    </message>
    <message>
        <source>Upper cliped teeth</source>
        <translation>Dents supérieures découpées</translation>
    </message>
    <message>
        <source>Lower cliped teeth</source>
        <translation>Dents inférieures découpées</translation>
    </message>
    <message>
        <source>Segment Area</source>
        <translation>Surface du segment</translation>
    </message>
    <message>
        <source>Segment</source>
        <translation>Segment</translation>
    </message>
    <message>
        <source>AP Movement</source>
        <translation>Mouvement AP</translation>
    </message>
    <message>
        <source>Extrusion</source>
        <translation>Égression</translation>
    </message>
    <message>
        <source>Intrusion</source>
        <translation>Ingression</translation>
    </message>
    <message>
        <source>Root Movement</source>
        <translation>Mouvement radiculaire</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Maxillaire</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Mandibule</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objet</translation>
    </message>
    <message>
        <source>Cutting objects...</source>
        <translation>Découpe des objets...</translation>
    </message>
    <message>
        <source>Distance between point %1 and %2 is
    %3 mm on first compared study
    %4 mm on second compared study

Please check if points are picked correctly</source>
        <translation>La distance entre les points %1 et %2 est de
    %3 mm dans la première étude comparée
    %4 mm dans la deuxième étude comparée

Vérifiez que les points sont choisis correctement</translation>
    </message>
    <message>
        <source>Distance between point %1 and %2 is
    %3 mm on Zelk model
    %4 mm on volume data (DICOM files)

Please check if points are picked correctly</source>
        <translation>La distance entre les points %1 et %2 est de
    %3 mm sur le modèle Zelk
    %4 mm dans les données du volume (fichiers DICOM)

Vérifiez que les points sont choisis correctement</translation>
    </message>
    <message>
        <source>Aligner position - </source>
        <translation>Position de l&apos;aligneur - </translation>
    </message>
    <message>
        <source>Upper Aligner position - </source>
        <translation>Position de l&apos;aligneur supérieur - </translation>
    </message>
    <message>
        <source>Lower Aligner position - </source>
        <translation>Position de l&apos;aligneur inférieur - </translation>
    </message>
    <message>
        <source>Aligner final position</source>
        <translation>Position finale de l&apos;aligneur</translation>
    </message>
    <message>
        <source>Upper Aligner final position</source>
        <translation>Position finale de l&apos;aligneur supérieur</translation>
    </message>
    <message>
        <source>Lower Aligner final position</source>
        <translation>Position finale de l&apos;aligneur inférieur</translation>
    </message>
    <message>
        <source>Adding cones...</source>
        <translation>Ajout des cônes...</translation>
    </message>
    <message>
        <source>Conturing...</source>
        <translation>Création des contours...</translation>
    </message>
    <message>
        <source>Removing small objects...</source>
        <translation>Suppression des petits objets...</translation>
    </message>
    <message>
        <source>Teeth segmentation...</source>
        <translation>Segmentation des dents...</translation>
    </message>
    <message>
        <source>Creating tooth contour...</source>
        <translation>Création du contour de la dent...</translation>
    </message>
    <message>
        <source>Initial upper position</source>
        <translation>Position initiale supérieure</translation>
    </message>
    <message>
        <source>Initial lower position</source>
        <translation>Position initiale inférieure</translation>
    </message>
    <message>
        <source>not measured</source>
        <translation>non mesuré</translation>
    </message>
    <message>
        <source>The bracket of tooth %1 could not be seated on its crown. Take its points again on the crown, or choose another bracket.</source>
        <translation>L&apos;attache de la dent %1 n&apos;a pas pu être posée sur sa couronne. Reprenez ses points sur la couronne ou choisissez une autre attache.</translation>
    </message>
    <message>
        <source>The MotionBar of tooth %1 was not placed: the cut across its crown runs only %2 mm from the edge, short of the %3 mm asked. Take the tooth&apos;s points again on the crown&apos;s gingival edge, or lower its Distance to edge.</source>
        <translation>Le MotionBar de la dent %1 n&apos;a pas été posé : la coupe de sa couronne ne s&apos;étend qu&apos;à %2 mm du bord, moins que les %3 mm demandés. Reprenez les points de la dent sur le bord gingival de la couronne, ou réduisez la Distance au bord.</translation>
    </message>
    <message>
        <source>The bracket of tooth %1 was not seated: the cut across its crown runs only %2 mm from the edge, short of the %3 mm its bracket asks. Turn the model to the crown&apos;s side (%4) and click its labial and lingual points on the crown&apos;s gingival edge, where it meets the gum, or lower its Distance to edge.</source>
        <translation>L&apos;attache de la dent %1 n&apos;a pas été posée : la coupe de sa couronne ne s&apos;étend qu&apos;à %2 mm du bord, moins que les %3 mm que demande l&apos;attache. Tournez le modèle vers le côté de la couronne (%4) et cliquez ses points labial et lingual sur le bord gingival de la couronne, là où elle rejoint la gencive, ou réduisez la Distance au bord.</translation>
    </message>
    <message>
        <source>from the biting side, %1</source>
        <translation>depuis la face occlusale, %1</translation>
    </message>
    <message>
        <source>its first contact point with a neighbouring tooth</source>
        <translation>son premier point de contact avec une dent voisine</translation>
    </message>
    <message>
        <source>its second contact point with a neighbouring tooth</source>
        <translation>son second point de contact avec une dent voisine</translation>
    </message>
    <message>
        <source>from the crown&apos;s side, %1</source>
        <translation>depuis le côté de la couronne, %1</translation>
    </message>
    <message>
        <source>its labial point on the crown&apos;s gingival edge</source>
        <translation>son point labial sur le bord gingival de la couronne</translation>
    </message>
    <message>
        <source>the middle of its incisal edge</source>
        <translation>le milieu de son bord incisif</translation>
    </message>
    <message>
        <source>its first cusp</source>
        <translation>sa première cuspide</translation>
    </message>
    <message>
        <source>its second cusp</source>
        <translation>sa seconde cuspide</translation>
    </message>
    <message>
        <source>its lingual point on the crown&apos;s gingival edge</source>
        <translation>son point lingual sur le bord gingival de la couronne</translation>
    </message>
    <message>
        <source>The click of tooth %1 met no surface of the model, and nothing was taken. Take %2, on the crown of %1 itself.</source>
        <translation>Le clic pour la dent %1 n&apos;a rencontré aucune surface du modèle, et rien n&apos;a été pris. Prenez %2, sur la couronne même de la dent %1.</translation>
    </message>
    <message>
        <source>The click did not reach the crown of tooth %1, and nothing was taken. Take %2, on the crown of %1 itself.</source>
        <translation>Le clic n&apos;a pas atteint la couronne de la dent %1, et rien n&apos;a été pris. Prenez %2, sur la couronne même de la dent %1.</translation>
    </message>
    <message>
        <source>The click did not reach the crown of tooth %1: it landed on a neighbour or the gum, and its width was not taken. Take %2, on the crown of %1 itself.</source>
        <translation>Le clic n&apos;a pas atteint la couronne de la dent %1 : il est tombé sur une dent voisine ou la gencive, et sa largeur n&apos;a pas été prise. Prenez %2, sur la couronne même de la dent %1.</translation>
    </message>
</context>
<context>
    <name>GeometryGroup</name>
    <message>
        <source>Duplicate</source>
        <translation>Copie</translation>
    </message>
</context>
<context>
    <name>GeometryJobCheckImplantsSafetyZones</name>
    <message>
        <source>tooth: </source>
        <translation>dent : </translation>
    </message>
</context>
<context>
    <name>GeometryJobMerger</name>
    <message>
        <source>No geometry loaded</source>
        <translation>Aucune géométrie chargée</translation>
    </message>
    <message>
        <source>No named matrices</source>
        <translation>Aucune matrice nommée</translation>
    </message>
    <message>
        <source>No teeth</source>
        <translation>Aucune dent</translation>
    </message>
    <message>
        <source>Merging</source>
        <translation>Fusion</translation>
    </message>
    <message>
        <source>Merging failed: %1 could not be joined in %2</source>
        <translation>La fusion a échoué : %1 n&apos;a pas pu être joint dans %2</translation>
    </message>
    <message>
        <source> upper - merged</source>
        <translation> supérieur - fusionné</translation>
    </message>
    <message>
        <source> lower - merged DONE</source>
        <translation> inférieur - fusionné TERMINÉ</translation>
    </message>
</context>
<context>
    <name>GeometryObject</name>
    <message>
        <source>Duplicate</source>
        <translation>Copie</translation>
    </message>
</context>
<context>
    <name>GeometryObjectImporter</name>
    <message>
        <source>the text STL file cannot be read (%1)</source>
        <translation>le fichier STL texte ne peut pas être lu (%1)</translation>
    </message>
    <message>
        <source>not an STL file: no text STL (it does not start with &quot;solid&quot;) nor a binary one (%1)</source>
        <translation>ce n&apos;est pas un fichier STL : ni un STL texte (il ne commence pas par « solid ») ni un STL binaire (%1)</translation>
    </message>
    <message>
        <source>the STL file holds no facet</source>
        <translation>le fichier STL ne contient aucune facette</translation>
    </message>
    <message>
        <source>no importer reads files of this suffix</source>
        <translation>aucun importateur ne lit les fichiers de cette extension</translation>
    </message>
    <message>
        <source>the file could not be opened</source>
        <translation>le fichier n&apos;a pas pu être ouvert</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <source>not a PLY file (it does not start with &quot;ply&quot;)</source>
        <translation>ce n&apos;est pas un fichier PLY (il ne commence pas par « ply »)</translation>
    </message>
    <message>
        <source>not a VRML 2.0 file (it does not start with &quot;#VRML V2.0&quot;)</source>
        <translation>ce n&apos;est pas un fichier VRML 2.0 (il ne commence pas par « #VRML V2.0 »)</translation>
    </message>
    <message>
        <source>not an OBJ file (it is not text)</source>
        <translation>ce n&apos;est pas un fichier OBJ (ce n&apos;est pas du texte)</translation>
    </message>
    <message>
        <source>not an STL file: no text STL (%1) nor a binary one (%2)</source>
        <translation>ce n&apos;est pas un fichier STL : ni un STL texte (%1) ni un STL binaire (%2)</translation>
    </message>
</context>
<context>
    <name>ImageWidget</name>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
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
        <translation>Définir le pilier de référence</translation>
    </message>
    <message>
        <source>Align abutment</source>
        <translation>Aligner le pilier</translation>
    </message>
    <message>
        <source>Export guiding</source>
        <translation>Exporter le guidage</translation>
    </message>
    <message>
        <source>Lock implant</source>
        <translation>Verrouiller l&apos;implant</translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation>Supprimer l&apos;implant</translation>
    </message>
</context>
<context>
    <name>ImplantPropertiesToolbar</name>
    <message>
        <source>Brand</source>
        <translation>Marque</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Diamètre</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Gingival length</source>
        <translation>Longueur gingivale</translation>
    </message>
    <message>
        <source>Crown length</source>
        <translation>Longueur de couronne</translation>
    </message>
    <message>
        <source>Guiding type</source>
        <translation>Type de guidage</translation>
    </message>
    <message>
        <source>Guiding length</source>
        <translation>Longueur de guidage</translation>
    </message>
    <message>
        <source>Cylinder distance</source>
        <translation>Distance du cylindre</translation>
    </message>
    <message>
        <source>Inner diameter</source>
        <translation>Diamètre intérieur</translation>
    </message>
    <message>
        <source>Height above implant</source>
        <translation>Hauteur au-dessus de l&apos;implant</translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation>Supprimer l&apos;implant</translation>
    </message>
    <message>
        <source>Are you sure you want to remove selected implant?</source>
        <translation>Voulez-vous vraiment supprimer l&apos;implant sélectionné ?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Can not align selected abutment: top segment angle would be too wide</source>
        <translation>Impossible d&apos;aligner le pilier sélectionné : l&apos;angle du segment supérieur serait trop large</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>Erreur d&apos;exportation</translation>
    </message>
    <message>
        <source>Error during file export</source>
        <translation>Erreur lors de l&apos;exportation du fichier</translation>
    </message>
    <message>
        <source>Checking safety zones</source>
        <translation>Vérification des zones de sécurité</translation>
    </message>
    <message>
        <source>Please check distance between</source>
        <translation>Veuillez vérifier la distance entre</translation>
    </message>
    <message>
        <source>and</source>
        <translation>et</translation>
    </message>
    <message>
        <source>File upload</source>
        <translation>Envoi de fichier</translation>
    </message>
    <message>
        <source>Nothing was exported: the scene has no model and no implant with a guiding sleeve.</source>
        <translation>Rien n&apos;a été exporté : la scène n&apos;a ni modèle ni implant avec une douille de guidage.</translation>
    </message>
    <message>
        <source>Objects exported. Do not turn off computer before next message will appear.
Please check you mailbox in next 1 hour</source>
        <translation>Objets exportés. N&apos;éteignez pas l&apos;ordinateur avant l&apos;apparition du message suivant.
Vérifiez votre boîte aux lettres dans l&apos;heure qui suit</translation>
    </message>
</context>
<context>
    <name>ImplantsLibraryActionsGenerator</name>
    <message>
        <source>Create new implant</source>
        <translation>Créer un nouvel implant</translation>
    </message>
    <message>
        <source>Edit implant</source>
        <translation>Modifier l&apos;implant</translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation>Supprimer l&apos;implant</translation>
    </message>
    <message>
        <source>Import library</source>
        <translation>Importer une bibliothèque</translation>
    </message>
    <message>
        <source>Export library</source>
        <translation>Exporter la bibliothèque</translation>
    </message>
</context>
<context>
    <name>ImplantsTabActionsGenerator</name>
    <message>
        <source>Add implant</source>
        <translation>Ajouter un implant</translation>
    </message>
    <message>
        <source>Open implants library</source>
        <translation>Ouvrir la bibliothèque d&apos;implants</translation>
    </message>
    <message>
        <source>Lock implants</source>
        <translation>Verrouiller les implants</translation>
    </message>
    <message>
        <source>Change name</source>
        <translation>Changer le nom</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Changer la couleur</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Replace by name</source>
        <translation>Remplacer par nom</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Export visible insert to STL</source>
        <translation>Exporter l&apos;insert visible en STL</translation>
    </message>
    <message>
        <source>Import selected implant to library</source>
        <translation>Importer l&apos;implant sélectionné dans la bibliothèque</translation>
    </message>
    <message>
        <source>Upload sleeve</source>
        <translation>Envoyer la douille</translation>
    </message>
    <message>
        <source>Upload insert</source>
        <translation>Envoyer l&apos;insert</translation>
    </message>
    <message>
        <source>Set as maxillary</source>
        <translation>Définir comme maxillaire</translation>
    </message>
    <message>
        <source>Set as mandibular</source>
        <translation>Définir comme mandibulaire</translation>
    </message>
    <message>
        <source>Set leading</source>
        <translation>Définir comme référence</translation>
    </message>
    <message>
        <source>Make parallel to leading</source>
        <translation>Rendre parallèle à la référence</translation>
    </message>
    <message>
        <source>Set leading (Abutment)</source>
        <translation>Définir comme référence (pilier)</translation>
    </message>
    <message>
        <source>Make parallel to leading (Abutment)</source>
        <translation>Rendre parallèle à la référence (pilier)</translation>
    </message>
    <message>
        <source>Import scan bodies</source>
        <translation>Importer des scan bodies</translation>
    </message>
    <message>
        <source>Add scan body</source>
        <translation>Ajouter un scan body</translation>
    </message>
    <message>
        <source>Remove scan body</source>
        <translation>Supprimer le scan body</translation>
    </message>
</context>
<context>
    <name>ImportScanBodiesDialog</name>
    <message>
        <source>Import error</source>
        <translation>Erreur d&apos;importation</translation>
    </message>
    <message>
        <source>Import finished succesfully</source>
        <translation>Importation réussie</translation>
    </message>
</context>
<context>
    <name>LayerContainer</name>
    <message>
        <source>Creating 3D object</source>
        <translation>Création de l&apos;objet 3D</translation>
    </message>
    <message>
        <source>Updating textures</source>
        <translation>Mise à jour des textures</translation>
    </message>
</context>
<context>
    <name>LayerContainerDICOMLoader</name>
    <message>
        <source>frame %1 of %2</source>
        <translation>trame %1 de %2</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> et %1 de plus</translation>
    </message>
    <message>
        <source>their orientation differs from that of the file&apos;s other frames</source>
        <translation>leur orientation diffère de celle des autres trames du fichier</translation>
    </message>
    <message>
        <source>their orientation differs from the chosen slice&apos;s</source>
        <translation>leur orientation diffère de celle de la coupe choisie</translation>
    </message>
    <message>
        <source>their pixel spacing differs from the %1 x %2 mm of the file&apos;s other frames</source>
        <translation>leur espacement des pixels diffère des %1 x %2 mm des autres trames du fichier</translation>
    </message>
    <message>
        <source>their pixel spacing differs from the chosen slice&apos;s %1 x %2 mm</source>
        <translation>leur espacement des pixels diffère des %1 x %2 mm de la coupe choisie</translation>
    </message>
    <message>
        <source>%1 of %2 slices of the series were left out: %3 (%4)</source>
        <translation>%1 des %2 coupes de la série ont été écartées : %3 (%4)</translation>
    </message>
    <message>
        <source>%1 gives a rescale slope of 0; taken as 1</source>
        <translation>%1 donne une pente de rééchelonnage de 0 ; prise égale à 1</translation>
    </message>
    <message>
        <source>%1 give a rescale slope of 0; taken as 1</source>
        <translation>%1 donnent une pente de rééchelonnage de 0 ; prise égale à 1</translation>
    </message>
    <message>
        <source>%1 file(s) of the series could not be read and were left out: %2</source>
        <translation>%1 fichier(s) de la série n&apos;ont pas pu être lus et ont été écartés : %2</translation>
    </message>
    <message>
        <source>%1 is a localizer (scout) and was left out; the series of its study beside it was loaded</source>
        <translation>%1 est un repérage (scout) et a été écarté ; la série de son étude à côté a été chargée</translation>
    </message>
    <message>
        <source>the frames</source>
        <translation>des trames</translation>
    </message>
    <message>
        <source>their instance numbers or names</source>
        <translation>de leurs numéros d&apos;instance ou de leurs noms</translation>
    </message>
    <message>
        <source>%1 of %2 slices give no position; each was placed by its %3 between its neighbours (%4)</source>
        <translation>%1 des %2 coupes ne donnent pas de position ; chacune a été placée par son %3 entre ses voisines (%4)</translation>
    </message>
    <message>
        <source>frame number</source>
        <translation>numéro de trame</translation>
    </message>
    <message>
        <source>instance number</source>
        <translation>numéro d&apos;instance</translation>
    </message>
    <message>
        <source>they give no position, and their frame numbers place them between no two frames that do</source>
        <translation>elles ne donnent pas de position, et leurs numéros de trame ne les placent entre aucune paire de trames qui en donnent une</translation>
    </message>
    <message>
        <source>they lie off the series&apos; spacing of %1 mm</source>
        <translation>elles sont hors de l&apos;espacement de la série de %1 mm</translation>
    </message>
    <message>
        <source>they lie more than %1 mm from the rest of the series</source>
        <translation>elles sont à plus de %1 mm du reste de la série</translation>
    </message>
    <message>
        <source>all %1 slices of the series give one position: they are stacked in the order of %2, as far apart as their slice thickness says</source>
        <translation>les %1 coupes de la série donnent toutes la même position : elles sont empilées dans l&apos;ordre %2, espacées de leur épaisseur de coupe</translation>
    </message>
    <message>
        <source>the order of the slices is not given by the file; they are stacked in the order of its frames, the first at the top</source>
        <translation>l&apos;ordre des coupes n&apos;est pas donné par le fichier ; elles sont empilées dans l&apos;ordre de ses trames, la première en haut</translation>
    </message>
    <message>
        <source>the order of the slices is not given by the files; they are stacked by instance number, the first at the top</source>
        <translation>l&apos;ordre des coupes n&apos;est pas donné par les fichiers ; elles sont empilées par numéro d&apos;instance, la première en haut</translation>
    </message>
    <message>
        <source>the order of the slices is not given by the files; they are stacked by file name, the first at the top</source>
        <translation>l&apos;ordre des coupes n&apos;est pas donné par les fichiers ; elles sont empilées par nom de fichier, la première en haut</translation>
    </message>
    <message>
        <source>%1 slice(s) missing between %2 and %3 (%4 mm apart, the series&apos; spacing is %5 mm) were made from those two, so that distances in the volume stay true</source>
        <translation>%1 coupe(s) manquante(s) entre %2 et %3 (distantes de %4 mm, l&apos;espacement de la série est de %5 mm) ont été calculées à partir de ces deux coupes, pour que les distances dans le volume restent exactes</translation>
    </message>
    <message>
        <source>they give no position, and their instance numbers place them between no two slices that do</source>
        <translation>elles ne donnent pas de position, et leurs numéros d&apos;instance ne les placent entre aucune paire de coupes qui en donnent une</translation>
    </message>
    <message>
        <source>the chosen slice gives no frame of reference, and not all slices of the series give the same: %1 give another than %2</source>
        <translation>la coupe choisie ne donne pas de référentiel, et les coupes de la série n&apos;en donnent pas toutes le même : %1 en donnent un autre que %2</translation>
    </message>
    <message>
        <source>the chosen slice gives no acquisition number, and not all slices of the series give the same: %1 give another than %2</source>
        <translation>la coupe choisie ne donne pas de numéro d&apos;acquisition, et les coupes de la série n&apos;en donnent pas toutes le même : %1 en donnent un autre que %2</translation>
    </message>
    <message>
        <source>they lie in another frame of reference than the chosen slice&apos;s</source>
        <translation>elles se trouvent dans un autre référentiel que celui de la coupe choisie</translation>
    </message>
    <message>
        <source>their image size differs from the chosen slice&apos;s %1 x %2</source>
        <translation>leur taille d&apos;image diffère des %1 x %2 de la coupe choisie</translation>
    </message>
    <message>
        <source>their position lies more than %1 mm from the origin of the patient&apos;s coordinates</source>
        <translation>leur position se trouve à plus de %1 mm de l&apos;origine des coordonnées du patient</translation>
    </message>
    <message>
        <source>they are of another acquisition than the chosen slice&apos;s (number %1) over the same part of the patient</source>
        <translation>elles appartiennent à une autre acquisition que celle de la coupe choisie (numéro %1) sur la même partie du patient</translation>
    </message>
    <message>
        <source>each lies where a slice of the chosen slice&apos;s acquisition lies</source>
        <translation>chacune se trouve à la place d&apos;une coupe de l&apos;acquisition de la coupe choisie</translation>
    </message>
    <message>
        <source>each lies where a frame of a lower number lies</source>
        <translation>chacune se trouve à la place d&apos;une trame de numéro inférieur</translation>
    </message>
    <message>
        <source>each lies where a slice of a lower instance number lies</source>
        <translation>chacune se trouve à la place d&apos;une coupe de numéro d&apos;instance inférieur</translation>
    </message>
    <message>
        <source>each lies where another slice lies that comes before it in the files&apos; order</source>
        <translation>chacune se trouve à la place d&apos;une autre coupe qui la précède dans l&apos;ordre des fichiers</translation>
    </message>
    <message>
        <source>it lies off its series&apos; spacing of %1 mm, so it is in no volume of the series</source>
        <translation>elle se trouve hors de l&apos;espacement de %1 mm de sa série, elle n&apos;est donc dans aucun volume de la série</translation>
    </message>
    <message>
        <source>%1 of the folder&apos;s entries are not files and were left out: %2</source>
        <translation>%1 entrées du dossier ne sont pas des fichiers et ont été ignorées : %2</translation>
    </message>
    <message>
        <source>a volume along the patient&apos;s axes that holds its tilted or turned slices would need %1 million voxels, too many for its %2 million pixels</source>
        <translation>un volume selon les axes du patient contenant ses coupes inclinées ou tournées nécessiterait %1 millions de voxels, trop pour ses %2 millions de pixels</translation>
    </message>
    <message>
        <source>the slices were taken with the gantry tilted by %1 degrees; the series was resampled onto the patient&apos;s axes, every voxel where its file says</source>
        <translation>les coupes ont été acquises avec le statif incliné de %1 degrés ; la série a été rééchantillonnée sur les axes du patient, chaque voxel là où son fichier l&apos;indique</translation>
    </message>
    <message>
        <source>the slices are turned %1 degrees from the patient&apos;s axes; the series was resampled onto them, every voxel where its file says</source>
        <translation>les coupes sont tournées de %1 degrés par rapport aux axes du patient ; la série a été rééchantillonnée sur ces axes, chaque voxel là où son fichier l&apos;indique</translation>
    </message>
    <message>
        <source>they lie off the line the other slices follow</source>
        <translation>elles se trouvent hors de la ligne que suivent les autres coupes</translation>
    </message>
    <message>
        <source>its slices lie %1 mm apart, more than the %2 mm of any scanner</source>
        <translation>ses coupes sont espacées de %1 mm, plus que les %2 mm de tout scanner</translation>
    </message>
    <message>
        <source>its slices lie along a line %1 degrees off their normal, past the steepest gantry tilt of %2 degrees</source>
        <translation>ses coupes suivent une ligne à %1 degrés de leur normale, au-delà de l&apos;inclinaison de statif la plus forte de %2 degrés</translation>
    </message>
    <message>
        <source>its pixels reach further from the origin of the patient&apos;s coordinates than any scanner</source>
        <translation>ses pixels s&apos;étendent plus loin de l&apos;origine des coordonnées du patient que tout scanner</translation>
    </message>
</context>
<context>
    <name>LibraryArchive</name>
    <message>
        <source>The library %1 cannot be created: the folder %2 cannot be made.</source>
        <translation>La bibliothèque %1 ne peut pas être créée : le dossier %2 ne peut pas être créé.</translation>
    </message>
    <message>
        <source>The library %1 cannot be created: %2.</source>
        <translation>La bibliothèque %1 ne peut pas être créée : %2.</translation>
    </message>
    <message>
        <source>The library %1 cannot be opened: %2.</source>
        <translation>La bibliothèque %1 ne peut pas être ouverte : %2.</translation>
    </message>
    <message>
        <source>The library %1 is not open.</source>
        <translation>La bibliothèque %1 n&apos;est pas ouverte.</translation>
    </message>
    <message>
        <source>the catalogue cannot be stored</source>
        <translation>le catalogue ne peut pas être enregistré</translation>
    </message>
    <message>
        <source>The library %1 cannot be written: %2.</source>
        <translation>La bibliothèque %1 ne peut pas être écrite : %2.</translation>
    </message>
</context>
<context>
    <name>MainActionsGenerator</name>
    <message>
        <source>Import DICOM files</source>
        <translation>Importer des fichiers DICOM</translation>
    </message>
    <message>
        <source>Import XRay file</source>
        <translation>Importer un fichier radiographique</translation>
    </message>
    <message>
        <source>Save study</source>
        <translation>Enregistrer l&apos;étude</translation>
    </message>
    <message>
        <source>Save study as</source>
        <translation>Enregistrer l&apos;étude sous</translation>
    </message>
    <message>
        <source>Import maxilla 3D model file</source>
        <translation>Importer le fichier du modèle 3D maxillaire</translation>
    </message>
    <message>
        <source>Import mandible 3D model file</source>
        <translation>Importer le fichier du modèle 3D mandibulaire</translation>
    </message>
    <message>
        <source>Import 3D model file</source>
        <translation>Importer un fichier de modèle 3D</translation>
    </message>
    <message>
        <source>Create ISO file</source>
        <translation>Créer un fichier ISO</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Upload as Zelk model file</source>
        <translation>Envoyer comme fichier de modèle Zelk</translation>
    </message>
    <message>
        <source>Open study</source>
        <translation>Ouvrir une étude</translation>
    </message>
    <message>
        <source>Open study for comparison</source>
        <translation>Ouvrir une étude pour comparaison</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Effacer l&apos;historique</translation>
    </message>
    <message>
        <source>Show volume</source>
        <translation>Afficher le volume</translation>
    </message>
    <message>
        <source>Show outline</source>
        <translation>Afficher le contour</translation>
    </message>
    <message>
        <source>Show planes</source>
        <translation>Afficher les plans</translation>
    </message>
    <message>
        <source>Show MPI</source>
        <translation>Afficher MPI</translation>
    </message>
    <message>
        <source>Show good volume quality</source>
        <translation>Afficher le volume en bonne qualité</translation>
    </message>
    <message>
        <source>Show 3D objects</source>
        <translation>Afficher les objets 3D</translation>
    </message>
    <message>
        <source>Show occlusion</source>
        <translation>Afficher l&apos;occlusion</translation>
    </message>
    <message>
        <source>Update occlusion</source>
        <translation>Mettre à jour l&apos;occlusion</translation>
    </message>
    <message>
        <source>Show occlusion contact</source>
        <translation>Afficher les contacts occlusaux</translation>
    </message>
    <message>
        <source>Show collisions</source>
        <translation>Afficher les collisions</translation>
    </message>
    <message>
        <source>DICOM view</source>
        <translation>Vue DICOM</translation>
    </message>
    <message>
        <source>Panoramic view</source>
        <translation>Vue panoramique</translation>
    </message>
    <message>
        <source>Superimposition view</source>
        <translation>Vue de superposition</translation>
    </message>
    <message>
        <source>One view</source>
        <translation>Une vue</translation>
    </message>
    <message>
        <source>Four views</source>
        <translation>Quatre vues</translation>
    </message>
    <message>
        <source>Two views</source>
        <translation>Deux vues</translation>
    </message>
    <message>
        <source>Occlusion view</source>
        <translation>Vue d&apos;occlusion</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Unique</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>Rotate object</source>
        <translation>Faire pivoter l&apos;objet</translation>
    </message>
    <message>
        <source>Pan object</source>
        <translation>Déplacer l&apos;objet</translation>
    </message>
    <message>
        <source>Scale object</source>
        <translation>Mettre l&apos;objet à l&apos;échelle</translation>
    </message>
    <message>
        <source>Pan pivot</source>
        <translation>Déplacer le pivot</translation>
    </message>
    <message>
        <source>Pick point</source>
        <translation>Choisir un point</translation>
    </message>
    <message>
        <source>Front view</source>
        <translation>Vue de face</translation>
    </message>
    <message>
        <source>Back view</source>
        <translation>Vue arrière</translation>
    </message>
    <message>
        <source>Left view</source>
        <translation>Vue gauche</translation>
    </message>
    <message>
        <source>Right view</source>
        <translation>Vue droite</translation>
    </message>
    <message>
        <source>Top view</source>
        <translation>Vue de dessus</translation>
    </message>
    <message>
        <source>Bottom view</source>
        <translation>Vue de dessous</translation>
    </message>
    <message>
        <source>Reset view</source>
        <translation>Réinitialiser la vue</translation>
    </message>
    <message>
        <source>Show / Hide all tabs</source>
        <translation>Afficher / masquer tous les onglets</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Envoyer un commentaire</translation>
    </message>
    <message>
        <source>Swap DICOMs right with left</source>
        <translation>Échanger DICOM droite et gauche</translation>
    </message>
    <message>
        <source>Swap DICOMs head with foot</source>
        <translation>Échanger DICOM tête et pieds</translation>
    </message>
    <message>
        <source>Swap DICOMs anterior with posterior</source>
        <translation>Échanger DICOM antérieur et postérieur</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Beige</source>
        <translation>Beige</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Lune</translation>
    </message>
    <message>
        <source>Open model file</source>
        <translation>Ouvrir un fichier de modèle</translation>
    </message>
    <message>
        <source>Open articulator file</source>
        <translation>Ouvrir un fichier d&apos;articulateur</translation>
    </message>
    <message>
        <source>Open next model</source>
        <translation>Ouvrir le modèle suivant</translation>
    </message>
    <message>
        <source>Manage models</source>
        <translation>Gérer les modèles</translation>
    </message>
    <message>
        <source>Save model file</source>
        <translation>Enregistrer le fichier de modèle</translation>
    </message>
    <message>
        <source>Save model file as</source>
        <translation>Enregistrer le fichier de modèle sous</translation>
    </message>
    <message>
        <source>Open model file for comparison</source>
        <translation>Ouvrir un fichier de modèle pour comparaison</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Afficher la grille</translation>
    </message>
    <message>
        <source>Hide bases</source>
        <translation>Masquer les socles</translation>
    </message>
    <message>
        <source>Perspective view</source>
        <translation>Vue en perspective</translation>
    </message>
    <message>
        <source>Stereo view</source>
        <translation>Vue stéréo</translation>
    </message>
    <message>
        <source>Show Maxilla</source>
        <translation>Afficher le maxillaire</translation>
    </message>
    <message>
        <source>Show Mandible</source>
        <translation>Afficher la mandibule</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>Plan horizontal</translation>
    </message>
    <message>
        <source>Sagittal plane</source>
        <translation>Plan sagittal</translation>
    </message>
    <message>
        <source>Frontal plane</source>
        <translation>Plan frontal</translation>
    </message>
    <message>
        <source>Move current plane anteriorly (+1)</source>
        <translation>Avancer le plan courant (+1)</translation>
    </message>
    <message>
        <source>Move current plane anteriorly (+0.1)</source>
        <translation>Avancer le plan courant (+0,1)</translation>
    </message>
    <message>
        <source>Move current plane posteriorly (+1)</source>
        <translation>Reculer le plan courant (+1)</translation>
    </message>
    <message>
        <source>Move current plane posteriorly (+0.1)</source>
        <translation>Reculer le plan courant (+0,1)</translation>
    </message>
    <message>
        <source>Section by current plane</source>
        <translation>Coupe par le plan courant</translation>
    </message>
    <message>
        <source>Inverse section</source>
        <translation>Inverser la coupe</translation>
    </message>
    <message>
        <source>Reset section</source>
        <translation>Réinitialiser la coupe</translation>
    </message>
    <message>
        <source>Point to point measurement</source>
        <translation>Mesure point à point</translation>
    </message>
    <message>
        <source>Point to plane measurement</source>
        <translation>Mesure point à plan</translation>
    </message>
    <message>
        <source>Angle measurement</source>
        <translation>Mesure d&apos;angle</translation>
    </message>
    <message>
        <source>Segment measurement</source>
        <translation>Mesure de segment</translation>
    </message>
    <message>
        <source>Reference point measurement</source>
        <translation>Mesure de point de référence</translation>
    </message>
    <message>
        <source>Plane to plane measurement</source>
        <translation>Mesure plan à plan</translation>
    </message>
    <message>
        <source>Overjet</source>
        <translation>Surplomb</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Recouvrement</translation>
    </message>
    <message>
        <source>Project on plane</source>
        <translation>Projeter sur le plan</translation>
    </message>
    <message>
        <source>Print measurements</source>
        <translation>Imprimer les mesures</translation>
    </message>
    <message>
        <source>Print view</source>
        <translation>Imprimer la vue</translation>
    </message>
    <message>
        <source>Print view (white background)</source>
        <translation>Imprimer la vue (fond blanc)</translation>
    </message>
    <message>
        <source>Print model front view 1:1</source>
        <translation>Imprimer la vue de face du modèle 1:1</translation>
    </message>
    <message>
        <source>Print model left view 1:1</source>
        <translation>Imprimer la vue gauche du modèle 1:1</translation>
    </message>
    <message>
        <source>Print model right view 1:1</source>
        <translation>Imprimer la vue droite du modèle 1:1</translation>
    </message>
    <message>
        <source>Print model top view 1:1</source>
        <translation>Imprimer la vue de dessus du modèle 1:1</translation>
    </message>
    <message>
        <source>Print model bottom view 1:1</source>
        <translation>Imprimer la vue de dessous du modèle 1:1</translation>
    </message>
    <message>
        <source>Print occlusion</source>
        <translation>Imprimer l&apos;occlusion</translation>
    </message>
    <message>
        <source>Print report</source>
        <translation>Imprimer le rapport</translation>
    </message>
    <message>
        <source>Print surgical guide report</source>
        <translation>Imprimer le rapport du guide chirurgical</translation>
    </message>
    <message>
        <source>Print drill guide report</source>
        <translation>Imprimer le rapport du guide de forage</translation>
    </message>
    <message>
        <source>Import cephalometry</source>
        <translation>Importer une céphalométrie</translation>
    </message>
    <message>
        <source>Export cephalometry</source>
        <translation>Exporter la céphalométrie</translation>
    </message>
    <message>
        <source>Delete cephalometry</source>
        <translation>Supprimer la céphalométrie</translation>
    </message>
    <message>
        <source>Close application</source>
        <translation>Fermer l&apos;application</translation>
    </message>
    <message>
        <source>Close study</source>
        <translation>Fermer l&apos;étude</translation>
    </message>
    <message>
        <source>Superimpose models</source>
        <translation>Superposer les modèles</translation>
    </message>
    <message>
        <source>Cancel superimposition</source>
        <translation>Annuler la superposition</translation>
    </message>
    <message>
        <source>Take picture</source>
        <translation>Prendre une photo</translation>
    </message>
    <message>
        <source>Application settings</source>
        <translation>Paramètres de l&apos;application</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>Change language</source>
        <translation>Changer de langue</translation>
    </message>
    <message>
        <source>Model information</source>
        <translation>Informations sur le modèle</translation>
    </message>
    <message>
        <source>Lock study</source>
        <translation>Verrouiller l&apos;étude</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Version history</source>
        <translation>Historique des versions</translation>
    </message>
    <message>
        <source>Show default tabs</source>
        <translation>Afficher les onglets par défaut</translation>
    </message>
    <message>
        <source>Reset software GUI</source>
        <translation>Réinitialiser l&apos;interface du logiciel</translation>
    </message>
    <message>
        <source>Generate PDF with six views</source>
        <translation>Générer un PDF à six vues</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Close model file</source>
        <translation>Fermer le fichier de modèle</translation>
    </message>
    <message>
        <source>Open model file</source>
        <translation>Ouvrir un fichier de modèle</translation>
    </message>
    <message>
        <source>Open next model</source>
        <translation>Ouvrir le modèle suivant</translation>
    </message>
    <message>
        <source>Manage models</source>
        <translation>Gérer les modèles</translation>
    </message>
    <message>
        <source>Upload model</source>
        <translation>Envoyer le modèle</translation>
    </message>
    <message>
        <source>Superimpose models</source>
        <translation>Superposer les modèles</translation>
    </message>
    <message>
        <source>Cancel superimposition</source>
        <translation>Annuler la superposition</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Revert soft tissue object types</source>
        <translation>Rétablir les types d&apos;objets des tissus mous</translation>
    </message>
    <message>
        <source>Export visible objects seperately</source>
        <translation>Exporter les objets visibles séparément</translation>
    </message>
    <message>
        <source>Open study</source>
        <translation>Ouvrir une étude</translation>
    </message>
    <message>
        <source>Open study for comparison</source>
        <translation>Ouvrir une étude pour comparaison</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Effacer l&apos;historique</translation>
    </message>
    <message>
        <source>Show volume</source>
        <translation>Afficher le volume</translation>
    </message>
    <message>
        <source>Show outline</source>
        <translation>Afficher le contour</translation>
    </message>
    <message>
        <source>Show planes</source>
        <translation>Afficher les plans</translation>
    </message>
    <message>
        <source>Show MPI</source>
        <translation>Afficher MPI</translation>
    </message>
    <message>
        <source>Show good volume quality</source>
        <translation>Afficher le volume en bonne qualité</translation>
    </message>
    <message>
        <source>Show 3D objects</source>
        <translation>Afficher les objets 3D</translation>
    </message>
    <message>
        <source>Show occlusion</source>
        <translation>Afficher l&apos;occlusion</translation>
    </message>
    <message>
        <source>Show original colors adjustments</source>
        <translation>Afficher les corrections des couleurs d&apos;origine</translation>
    </message>
    <message>
        <source>Update occlusion</source>
        <translation>Mettre à jour l&apos;occlusion</translation>
    </message>
    <message>
        <source>Show occlusion contact</source>
        <translation>Afficher les contacts occlusaux</translation>
    </message>
    <message>
        <source>Show collisions</source>
        <translation>Afficher les collisions</translation>
    </message>
    <message>
        <source>Detect collisions</source>
        <translation>Détecter les collisions</translation>
    </message>
    <message>
        <source>DICOM view</source>
        <translation>Vue DICOM</translation>
    </message>
    <message>
        <source>Panoramic view</source>
        <translation>Vue panoramique</translation>
    </message>
    <message>
        <source>Implant view</source>
        <translation>Vue implant</translation>
    </message>
    <message>
        <source>Six views</source>
        <translation>Six vues</translation>
    </message>
    <message>
        <source>Custom views</source>
        <translation>Vues personnalisées</translation>
    </message>
    <message>
        <source>Superimposition view</source>
        <translation>Vue de superposition</translation>
    </message>
    <message>
        <source>One view</source>
        <translation>Une vue</translation>
    </message>
    <message>
        <source>Four views</source>
        <translation>Quatre vues</translation>
    </message>
    <message>
        <source>Two views</source>
        <translation>Deux vues</translation>
    </message>
    <message>
        <source>Occlusion view</source>
        <translation>Vue d&apos;occlusion</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Unique</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>Rotate object</source>
        <translation>Faire pivoter l&apos;objet</translation>
    </message>
    <message>
        <source>Pan object</source>
        <translation>Déplacer l&apos;objet</translation>
    </message>
    <message>
        <source>Scale object</source>
        <translation>Mettre l&apos;objet à l&apos;échelle</translation>
    </message>
    <message>
        <source>Pan pivot</source>
        <translation>Déplacer le pivot</translation>
    </message>
    <message>
        <source>Pick point</source>
        <translation>Choisir un point</translation>
    </message>
    <message>
        <source>Front view</source>
        <translation>Vue de face</translation>
    </message>
    <message>
        <source>Back view</source>
        <translation>Vue arrière</translation>
    </message>
    <message>
        <source>Left view</source>
        <translation>Vue gauche</translation>
    </message>
    <message>
        <source>Right view</source>
        <translation>Vue droite</translation>
    </message>
    <message>
        <source>Top view</source>
        <translation>Vue de dessus</translation>
    </message>
    <message>
        <source>Bottom view</source>
        <translation>Vue de dessous</translation>
    </message>
    <message>
        <source>Reset view</source>
        <translation>Réinitialiser la vue</translation>
    </message>
    <message>
        <source>Show orginal colors</source>
        <translation>Afficher les couleurs d&apos;origine</translation>
    </message>
    <message>
        <source>Hide not orginal</source>
        <translation>Masquer ce qui n&apos;est pas d&apos;origine</translation>
    </message>
    <message>
        <source>Show/Hide all tabs</source>
        <translation>Afficher/masquer tous les onglets</translation>
    </message>
    <message>
        <source>&amp;Account</source>
        <translation>&amp;Compte</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Envoyer un commentaire</translation>
    </message>
    <message>
        <source>Swap DICOMs right with left</source>
        <translation>Échanger DICOM droite et gauche</translation>
    </message>
    <message>
        <source>Swap DICOMs head with foot</source>
        <translation>Échanger DICOM tête et pieds</translation>
    </message>
    <message>
        <source>Swap DICOMs anterior with posterior</source>
        <translation>Échanger DICOM antérieur et postérieur</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Beige</source>
        <translation>Beige</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Lune</translation>
    </message>
    <message>
        <source>Open articulator file</source>
        <translation>Ouvrir un fichier d&apos;articulateur</translation>
    </message>
    <message>
        <source>Open model file for comparison</source>
        <translation>Ouvrir un fichier de modèle pour comparaison</translation>
    </message>
    <message>
        <source>Load attachement</source>
        <translation>Charger un attachement</translation>
    </message>
    <message>
        <source>Load cube</source>
        <translation>Charger un cube</translation>
    </message>
    <message>
        <source>Load ball</source>
        <translation>Charger une sphère</translation>
    </message>
    <message>
        <source>Load oval</source>
        <translation>Charger un ovale</translation>
    </message>
    <message>
        <source>Load trapezoid</source>
        <translation>Charger un trapèze</translation>
    </message>
    <message>
        <source>Merge upper objects</source>
        <translation>Fusionner les objets supérieurs</translation>
    </message>
    <message>
        <source>Merge upper objects from view</source>
        <translation>Fusionner les objets supérieurs de la vue</translation>
    </message>
    <message>
        <source>Merge lower objects from view</source>
        <translation>Fusionner les objets inférieurs de la vue</translation>
    </message>
    <message>
        <source>Merge lower objects</source>
        <translation>Fusionner les objets inférieurs</translation>
    </message>
    <message>
        <source>Replace object</source>
        <translation>Remplacer l&apos;objet</translation>
    </message>
    <message>
        <source>Save model file</source>
        <translation>Enregistrer le fichier de modèle</translation>
    </message>
    <message>
        <source>Save model file as</source>
        <translation>Enregistrer le fichier de modèle sous</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Afficher la grille</translation>
    </message>
    <message>
        <source>Hide bases</source>
        <translation>Masquer les socles</translation>
    </message>
    <message>
        <source>Show RTG</source>
        <translation>Afficher la radio</translation>
    </message>
    <message>
        <source>Hide left side</source>
        <translation>Masquer le côté gauche</translation>
    </message>
    <message>
        <source>Hide right side</source>
        <translation>Masquer le côté droit</translation>
    </message>
    <message>
        <source>Perspective view</source>
        <translation>Vue en perspective</translation>
    </message>
    <message>
        <source>Stereo view</source>
        <translation>Vue stéréo</translation>
    </message>
    <message>
        <source>Show Maxilla</source>
        <translation>Afficher le maxillaire</translation>
    </message>
    <message>
        <source>Show both jaws</source>
        <translation>Afficher les deux arcades</translation>
    </message>
    <message>
        <source>Show Mandible</source>
        <translation>Afficher la mandibule</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>Plan horizontal</translation>
    </message>
    <message>
        <source>Sagittal plane</source>
        <translation>Plan sagittal</translation>
    </message>
    <message>
        <source>Frontal plane</source>
        <translation>Plan frontal</translation>
    </message>
    <message>
        <source>Move current plane anteriorly (+1)</source>
        <translation>Avancer le plan courant (+1)</translation>
    </message>
    <message>
        <source>Move current plane anteriorly (+0.1)</source>
        <translation>Avancer le plan courant (+0,1)</translation>
    </message>
    <message>
        <source>Move current plane posteriorly (+1)</source>
        <translation>Reculer le plan courant (+1)</translation>
    </message>
    <message>
        <source>Move current plane posteriorly (+0.1)</source>
        <translation>Reculer le plan courant (+0,1)</translation>
    </message>
    <message>
        <source>Section by current plane</source>
        <translation>Coupe par le plan courant</translation>
    </message>
    <message>
        <source>Inverse section</source>
        <translation>Inverser la coupe</translation>
    </message>
    <message>
        <source>Reset section</source>
        <translation>Réinitialiser la coupe</translation>
    </message>
    <message>
        <source>Point to point measurement</source>
        <translation>Mesure point à point</translation>
    </message>
    <message>
        <source>Point to plane measurement</source>
        <translation>Mesure point à plan</translation>
    </message>
    <message>
        <source>Angle measurement</source>
        <translation>Mesure d&apos;angle</translation>
    </message>
    <message>
        <source>Segment measurement</source>
        <translation>Mesure de segment</translation>
    </message>
    <message>
        <source>Reference point measurement</source>
        <translation>Mesure de point de référence</translation>
    </message>
    <message>
        <source>Plane to plane measurement</source>
        <translation>Mesure plan à plan</translation>
    </message>
    <message>
        <source>Overjet</source>
        <translation>Surplomb</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Recouvrement</translation>
    </message>
    <message>
        <source>Project on plane</source>
        <translation>Projeter sur le plan</translation>
    </message>
    <message>
        <source>Print measurements</source>
        <translation>Imprimer les mesures</translation>
    </message>
    <message>
        <source>Setup superimposition</source>
        <translation>Superposition du set-up</translation>
    </message>
    <message>
        <source>Take picture</source>
        <translation>Prendre une photo</translation>
    </message>
    <message>
        <source>Application settings</source>
        <translation>Paramètres de l&apos;application</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>Change language</source>
        <translation>Changer de langue</translation>
    </message>
    <message>
        <source>Print view</source>
        <translation>Imprimer la vue</translation>
    </message>
    <message>
        <source>Print view (white background)</source>
        <translation>Imprimer la vue (fond blanc)</translation>
    </message>
    <message>
        <source>Print model front view 1:1</source>
        <translation>Imprimer la vue de face du modèle 1:1</translation>
    </message>
    <message>
        <source>Print model left view 1:1</source>
        <translation>Imprimer la vue gauche du modèle 1:1</translation>
    </message>
    <message>
        <source>Print model right view 1:1</source>
        <translation>Imprimer la vue droite du modèle 1:1</translation>
    </message>
    <message>
        <source>Print model top view 1:1</source>
        <translation>Imprimer la vue de dessus du modèle 1:1</translation>
    </message>
    <message>
        <source>Print model bottom view 1:1</source>
        <translation>Imprimer la vue de dessous du modèle 1:1</translation>
    </message>
    <message>
        <source>Print occlusion</source>
        <translation>Imprimer l&apos;occlusion</translation>
    </message>
    <message>
        <source>Print drill guide report</source>
        <translation>Imprimer le rapport du guide de forage</translation>
    </message>
    <message>
        <source>Print surgical guide report</source>
        <translation>Imprimer le rapport du guide chirurgical</translation>
    </message>
    <message>
        <source>Teeth segmentation batch</source>
        <translation>Segmentation des dents par lot</translation>
    </message>
    <message>
        <source>Model information</source>
        <translation>Informations sur le modèle</translation>
    </message>
    <message>
        <source>Lock study</source>
        <translation>Verrouiller l&apos;étude</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Version history</source>
        <translation>Historique des versions</translation>
    </message>
    <message>
        <source>Show default tabs</source>
        <translation>Afficher les onglets par défaut</translation>
    </message>
    <message>
        <source>Reset software GUI</source>
        <translation>Réinitialiser l&apos;interface du logiciel</translation>
    </message>
    <message>
        <source>Import cefalometry</source>
        <translation>Importer une céphalométrie</translation>
    </message>
    <message>
        <source>Export cefalometry</source>
        <translation>Exporter la céphalométrie</translation>
    </message>
    <message>
        <source>Export attachements</source>
        <translation>Exporter les attachements</translation>
    </message>
    <message>
        <source>Delete cefalometry</source>
        <translation>Supprimer la céphalométrie</translation>
    </message>
    <message>
        <source>Generate PDF with six views</source>
        <translation>Générer un PDF à six vues</translation>
    </message>
    <message>
        <source>Open management dialog</source>
        <translation>Ouvrir la fenêtre de gestion</translation>
    </message>
    <message>
        <source>Personal information</source>
        <translation>Informations personnelles</translation>
    </message>
    <message>
        <source>New file</source>
        <translation>Nouveau fichier</translation>
    </message>
    <message>
        <source>Instructions for use</source>
        <translation>Mode d&apos;emploi</translation>
    </message>
    <message>
        <source>Generate XML</source>
        <translation>Générer le XML</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Tout afficher</translation>
    </message>
    <message>
        <source>Semi automatic setup</source>
        <translation>Set-up semi-automatique</translation>
    </message>
    <message>
        <source>Show brackets on wires</source>
        <translation>Afficher les brackets sur les arcs</translation>
    </message>
    <message>
        <source>Hide gingivae</source>
        <translation>Masquer les gencives</translation>
    </message>
    <message>
        <source>not a picture in a format the program reads</source>
        <translation>ce n&apos;est pas une image dans un format que le programme lit</translation>
    </message>
    <message>
        <source>the picture could not be read (%1)</source>
        <translation>l&apos;image n&apos;a pas pu être lue (%1)</translation>
    </message>
    <message>
        <source>Import cephalometry</source>
        <translation>Importer une céphalométrie</translation>
    </message>
    <message>
        <source>Export cephalometry</source>
        <translation>Exporter la céphalométrie</translation>
    </message>
    <message>
        <source>Delete cephalometry</source>
        <translation>Supprimer la céphalométrie</translation>
    </message>
    <message>
        <source>Show MIP</source>
        <translation>Afficher MIP</translation>
    </message>
    <message>
        <source>Swap DICOMs top with bottom</source>
        <translation>Échanger DICOM haut et bas</translation>
    </message>
    <message>
        <source>Swap DICOMs front with back</source>
        <translation>Échanger DICOM avant et arrière</translation>
    </message>
    <message>
        <source>Load attachment</source>
        <translation>Charger un attachement</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message>
        <source>Load sphere</source>
        <translation>Charger une sphère</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Print model 1:1</source>
        <translation>Imprimer le modèle 1:1</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;Movement</source>
        <translation>&amp;Mouvement</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>Current view</source>
        <translation>Vue courante</translation>
    </message>
    <message>
        <source>Planes</source>
        <translation>Plans</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Coupe</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Mesures</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>&amp;Skin</source>
        <translation>&amp;Thème</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenêtre</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>Barres d&apos;outils</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Manage models</source>
        <translation>&amp;Gérer les modèles</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Vues</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modèles</translation>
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
        <translation>Mesure 16 À 26</translation>
    </message>
    <message>
        <source>Measurement 14 TO 24</source>
        <translation>Mesure 14 À 24</translation>
    </message>
    <message>
        <source>Measurement 36 TO 46</source>
        <translation>Mesure 36 À 46</translation>
    </message>
    <message>
        <source>Measurement 34 TO 44</source>
        <translation>Mesure 34 À 44</translation>
    </message>
    <message>
        <source>Measurement Lu</source>
        <translation>Mesure Lu</translation>
    </message>
    <message>
        <source>Bolton entire index: %1 %, expected: %2 %, deviation: %3 %</source>
        <translation>Indice de Bolton global : %1 %, attendu : %2 %, écart : %3 %</translation>
    </message>
    <message>
        <source>Bolton partial index: %1 %, expected: %2 %, deviation: %3 %</source>
        <translation>Indice de Bolton antérieur : %1 %, attendu : %2 %, écart : %3 %</translation>
    </message>
    <message>
        <source>Lundstrom maxilla S1: %1 mm, S2: %2 mm, S3: %3 mm, S4: %4 mm, S5: %5 mm, S6: %6 mm, discrepancy: %7 mm</source>
        <translation>Lundström maxillaire S1 : %1 mm, S2 : %2 mm, S3 : %3 mm, S4 : %4 mm, S5 : %5 mm, S6 : %6 mm, dysharmonie : %7 mm</translation>
    </message>
    <message>
        <source>Lundstrom mandible S1: %1 mm, S2: %2 mm, S3: %3 mm, S4: %4 mm, S5: %5 mm, S6: %6 mm, discrepancy: %7 mm</source>
        <translation>Lundström mandibule S1 : %1 mm, S2 : %2 mm, S3 : %3 mm, S4 : %4 mm, S5 : %5 mm, S6 : %6 mm, dysharmonie : %7 mm</translation>
    </message>
    <message>
        <source>Tonn: %1 %, expected: %2 %</source>
        <translation>Tonn : %1 %, attendu : %2 %</translation>
    </message>
    <message>
        <source>Tonn Maxilla measured %1 mm, expected: %2 mm, deviation: %3 mm</source>
        <translation>Tonn maxillaire mesuré %1 mm, attendu : %2 mm, écart : %3 mm</translation>
    </message>
    <message>
        <source>Tonn Mandible measured %1 mm, expected: %2 mm, deviation: %3 mm</source>
        <translation>Tonn mandibule mesurée %1 mm, attendue : %2 mm, écart : %3 mm</translation>
    </message>
    <message>
        <source>Korkhaus maxilla expected: %1 mm, mandible expected: %2 mm</source>
        <translation>Korkhaus maxillaire attendu : %1 mm, mandibule attendue : %2 mm</translation>
    </message>
    <message>
        <source>Korkhaus maxilla deviation: %1 mm, mandible deviation: %2 mm</source>
        <translation>Korkhaus écart maxillaire : %1 mm, écart mandibulaire : %2 mm</translation>
    </message>
    <message>
        <source>Popovich maxilla expected: %1 mm, left side measured: %2 mm, left side deviation: %3 mm, right side measured: %4 mm, right side deviation: %5 mm</source>
        <translation>Popovich maxillaire attendu : %1 mm, côté gauche mesuré : %2 mm, écart côté gauche : %3 mm, côté droit mesuré : %4 mm, écart côté droit : %5 mm</translation>
    </message>
    <message>
        <source>Popovich mandible expected: %1 mm, left side measured: %2 mm, left side deviation: %3 mm, right side measured: %4 mm, right side deviation: %5 mm</source>
        <translation>Popovich mandibule attendue : %1 mm, côté gauche mesuré : %2 mm, écart côté gauche : %3 mm, côté droit mesuré : %4 mm, écart côté droit : %5 mm</translation>
    </message>
    <message>
        <source>Pont upper incisors sum: %1 mm, anterior width expected: %2 mm, posterior width expected: %3 mm</source>
        <translation>Pont somme des incisives supérieures : %1 mm, largeur antérieure attendue : %2 mm, largeur postérieure attendue : %3 mm</translation>
    </message>
    <message>
        <source>Pont maxilla anterior width deviation: %1 mm, posterior width deviation: %2 mm</source>
        <translation>Pont écart de largeur antérieure maxillaire : %1 mm, écart de largeur postérieure : %2 mm</translation>
    </message>
    <message>
        <source>Pont mandible anterior width deviation: %1 mm, posterior width deviation: %2 mm</source>
        <translation>Pont écart de largeur antérieure mandibulaire : %1 mm, écart de largeur postérieure : %2 mm</translation>
    </message>
    <message>
        <source>Anterio ratio: %1 %</source>
        <translation>Rapport antérieur : %1 %</translation>
    </message>
    <message>
        <source>PARIndex upper right segment:</source>
        <translation>Indice PAR segment supérieur droit :</translation>
    </message>
    <message>
        <source>PARIndex upper anterior segment:</source>
        <translation>Indice PAR segment supérieur antérieur :</translation>
    </message>
    <message>
        <source>PARIndex upper left segment:</source>
        <translation>Indice PAR segment supérieur gauche :</translation>
    </message>
    <message>
        <source>PARIndex lower right segment:</source>
        <translation>Indice PAR segment inférieur droit :</translation>
    </message>
    <message>
        <source>PARIndex lower anterior segment:</source>
        <translation>Indice PAR segment inférieur antérieur :</translation>
    </message>
    <message>
        <source>PARIndex lower left segment:</source>
        <translation>Indice PAR segment inférieur gauche :</translation>
    </message>
    <message>
        <source>PARIndex right buccal occlusion:</source>
        <translation>Indice PAR occlusion vestibulaire droite :</translation>
    </message>
    <message>
        <source>PARIndex overjet:</source>
        <translation>Indice PAR surplomb :</translation>
    </message>
    <message>
        <source>PARIndex overbite:</source>
        <translation>Indice PAR recouvrement :</translation>
    </message>
    <message>
        <source>PARIndex centerline:</source>
        <translation>Indice PAR ligne médiane :</translation>
    </message>
    <message>
        <source>PARIndex left buccal occlusion:</source>
        <translation>Indice PAR occlusion vestibulaire gauche :</translation>
    </message>
    <message>
        <source>PARIndex sum:</source>
        <translation>Indice PAR somme :</translation>
    </message>
    <message>
        <source>Model files (%1)</source>
        <translation>Fichiers de modèle (%1)</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID :</translation>
    </message>
    <message>
        <source>SSN:</source>
        <translation>N° de sécurité sociale :</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse :</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Ville :</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Pays :</translation>
    </message>
    <message>
        <source>Clinic ID:</source>
        <translation>ID de la clinique :</translation>
    </message>
    <message>
        <source>Operator:</source>
        <translation>Opérateur :</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Commentaire :</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Date :</translation>
    </message>
    <message>
        <source>Scan date:</source>
        <translation>Date du scan :</translation>
    </message>
    <message>
        <source>Vertical (y) changes relative to the Frankfort Horizontal Plane</source>
        <translation>Changements verticaux (y) par rapport au plan de Francfort</translation>
    </message>
    <message>
        <source>(positive values towards coronal)</source>
        <translation>(valeurs positives vers coronal)</translation>
    </message>
    <message>
        <source>Sagittal (z) changes relative to the Frontal Plane</source>
        <translation>Changements sagittaux (z) par rapport au plan frontal</translation>
    </message>
    <message>
        <source>(positive values towards anterior)</source>
        <translation>(valeurs positives vers l&apos;avant)</translation>
    </message>
    <message>
        <source>Transverse (x) changes relative to the Mid-Sagittal Plane</source>
        <translation>Changements transversaux (x) par rapport au plan sagittal médian</translation>
    </message>
    <message>
        <source>(positive values towards left)</source>
        <translation>(valeurs positives vers la gauche)</translation>
    </message>
    <message>
        <source>Vertical (y) distances relative to the Frankfort Horizontal Plane</source>
        <translation>Distances verticales (y) par rapport au plan de Francfort</translation>
    </message>
    <message>
        <source>Sagittal (z) distances relative to the Frontal Plane</source>
        <translation>Distances sagittales (z) par rapport au plan frontal</translation>
    </message>
    <message>
        <source>Transverse (x) distances relative to the Mid-Sagittal Plane</source>
        <translation>Distances transversales (x) par rapport au plan sagittal médian</translation>
    </message>
    <message>
        <source>Objects 3D</source>
        <translation>Objets 3D</translation>
    </message>
    <message>
        <source>Vectors</source>
        <translation>Vecteurs</translation>
    </message>
    <message>
        <source>Auto setup</source>
        <translation>Set-up automatique</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>Entretien</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Guide</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>le fichier n&apos;existe pas</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>c&apos;est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>ce n&apos;est pas un fichier</translation>
    </message>
    <message>
        <source>no permission to read the file</source>
        <translation>pas d&apos;autorisation de lecture du fichier</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>le dossier n&apos;existe pas</translation>
    </message>
    <message>
        <source>a file stands where the folder should be</source>
        <translation>un fichier se trouve à la place du dossier</translation>
    </message>
    <message>
        <source>the folder takes no new files (no permission or a read-only disk)</source>
        <translation>le dossier n&apos;accepte pas de nouveaux fichiers (pas d&apos;autorisation ou disque en lecture seule)</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>le fichier est en lecture seule</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>le fichier n&apos;a pas pu être écrit</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation>le fichier n&apos;a pas pu être lu</translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation>Onglets</translation>
    </message>
    <message>
        <source>The image folders are not set.</source>
        <translation>Les dossiers d&apos;images ne sont pas définis.</translation>
    </message>
    <message>
        <source>Creating the ISO file was cancelled.</source>
        <translation>La création du fichier ISO a été annulée.</translation>
    </message>
    <message>
        <source>The program that writes ISO files (xorriso or genisoimage) is not installed.</source>
        <translation>Le programme qui écrit les fichiers ISO (xorriso ou genisoimage) n&apos;est pas installé.</translation>
    </message>
    <message>
        <source>The program that writes ISO files could not be started.</source>
        <translation>Le programme qui écrit les fichiers ISO n&apos;a pas pu être démarré.</translation>
    </message>
    <message>
        <source>The program that writes ISO files did not finish in time.</source>
        <translation>Le programme qui écrit les fichiers ISO n&apos;a pas terminé à temps.</translation>
    </message>
    <message>
        <source>The program that writes ISO files failed (exit code %1).</source>
        <translation>Le programme qui écrit les fichiers ISO a échoué (code de sortie %1).</translation>
    </message>
    <message>
        <source>The ISO file could not be written.</source>
        <translation>Le fichier ISO n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <source>Bolton entire index: not measured</source>
        <translation>Indice de Bolton global : non mesuré</translation>
    </message>
    <message>
        <source>Bolton partial index: not measured</source>
        <translation>Indice de Bolton partiel : non mesuré</translation>
    </message>
    <message>
        <source>Tonn: not measured</source>
        <translation>Tonn : non mesuré</translation>
    </message>
    <message>
        <source>Aligners</source>
        <translation>Aligneurs</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Arches</source>
        <translation>Arcs</translation>
    </message>
    <message>
        <source>Articulator</source>
        <translation>Articulateur</translation>
    </message>
    <message>
        <source>Begin position</source>
        <translation>Position initiale</translation>
    </message>
    <message>
        <source>Cefalometry</source>
        <translation>Céphalométrie</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Céphalométrie</translation>
    </message>
    <message>
        <source>Clinical card</source>
        <translation>Dossier clinique</translation>
    </message>
    <message>
        <source>IPA</source>
        <translation>IPA</translation>
    </message>
    <message>
        <source>Implants</source>
        <translation>Implants</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Mesure</translation>
    </message>
    <message>
        <source>MotionBar</source>
        <translation>MotionBar</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Object 3D</source>
        <translation>Objet 3D</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>RUS</source>
        <translation>RUS</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Set-up</translation>
    </message>
    <message>
        <source>Surgery</source>
        <translation>Chirurgie</translation>
    </message>
    <message>
        <source>Wafer</source>
        <translation>Gouttière chirurgicale</translation>
    </message>
    <message>
        <source>S%1: %2 mm</source>
        <translation>S%1 : %2 mm</translation>
    </message>
    <message>
        <source>S%1: not measured</source>
        <translation>S%1 : non mesuré</translation>
    </message>
    <message>
        <source>Lundstrom maxilla: not measured</source>
        <translation>Lundström maxillaire : non mesuré</translation>
    </message>
    <message>
        <source>Lundstrom maxilla %1, discrepancy: not measured</source>
        <translation>Lundström maxillaire %1, dysharmonie : non mesurée</translation>
    </message>
    <message>
        <source>Lundstrom mandible: not measured</source>
        <translation>Lundström mandibule : non mesurée</translation>
    </message>
    <message>
        <source>Lundstrom mandible %1, discrepancy: not measured</source>
        <translation>Lundström mandibule %1, dysharmonie : non mesurée</translation>
    </message>
    <message>
        <source>Korkhaus: not measured</source>
        <translation>Korkhaus : non mesuré</translation>
    </message>
    <message>
        <source>Korkhaus maxilla deviation: %1 mm, mandible deviation: not measured</source>
        <translation>Korkhaus écart maxillaire : %1 mm, écart mandibulaire : non mesuré</translation>
    </message>
    <message>
        <source>Korkhaus maxilla deviation: not measured, mandible deviation: %1 mm</source>
        <translation>Korkhaus écart maxillaire : non mesuré, écart mandibulaire : %1 mm</translation>
    </message>
    <message>
        <source>Korkhaus maxilla and mandible deviation: not measured</source>
        <translation>Korkhaus écarts maxillaire et mandibulaire : non mesurés</translation>
    </message>
    <message>
        <source>Popovich: not measured</source>
        <translation>Popovich : non mesuré</translation>
    </message>
    <message>
        <source>Popovich maxilla expected: %1 mm, left side measured: %2 mm, left side deviation: %3 mm, right side not measured</source>
        <translation>Popovich maxillaire attendu : %1 mm, côté gauche mesuré : %2 mm, écart côté gauche : %3 mm, côté droit non mesuré</translation>
    </message>
    <message>
        <source>Popovich maxilla expected: %1 mm, left side not measured, right side measured: %2 mm, right side deviation: %3 mm</source>
        <translation>Popovich maxillaire attendu : %1 mm, côté gauche non mesuré, côté droit mesuré : %2 mm, écart côté droit : %3 mm</translation>
    </message>
    <message>
        <source>Popovich maxilla expected: %1 mm, left and right sides not measured</source>
        <translation>Popovich maxillaire attendu : %1 mm, côtés gauche et droit non mesurés</translation>
    </message>
    <message>
        <source>Popovich mandible expected: %1 mm, left side measured: %2 mm, left side deviation: %3 mm, right side not measured</source>
        <translation>Popovich mandibule attendue : %1 mm, côté gauche mesuré : %2 mm, écart côté gauche : %3 mm, côté droit non mesuré</translation>
    </message>
    <message>
        <source>Popovich mandible expected: %1 mm, left side not measured, right side measured: %2 mm, right side deviation: %3 mm</source>
        <translation>Popovich mandibule attendue : %1 mm, côté gauche non mesuré, côté droit mesuré : %2 mm, écart côté droit : %3 mm</translation>
    </message>
    <message>
        <source>Popovich mandible expected: %1 mm, left and right sides not measured</source>
        <translation>Popovich mandibule attendue : %1 mm, côtés gauche et droit non mesurés</translation>
    </message>
    <message>
        <source>Pont: not measured</source>
        <translation>Pont : non mesuré</translation>
    </message>
    <message>
        <source>Pont maxilla anterior width deviation: %1 mm, posterior width not measured</source>
        <translation>Pont écart de largeur antérieure maxillaire : %1 mm, largeur postérieure non mesurée</translation>
    </message>
    <message>
        <source>Pont maxilla anterior width not measured, posterior width deviation: %1 mm</source>
        <translation>Pont largeur antérieure maxillaire non mesurée, écart de largeur postérieure : %1 mm</translation>
    </message>
    <message>
        <source>Pont maxilla widths: not measured</source>
        <translation>Pont largeurs maxillaires : non mesurées</translation>
    </message>
    <message>
        <source>Pont mandible anterior width deviation: %1 mm, posterior width not measured</source>
        <translation>Pont écart de largeur antérieure mandibulaire : %1 mm, largeur postérieure non mesurée</translation>
    </message>
    <message>
        <source>Pont mandible anterior width not measured, posterior width deviation: %1 mm</source>
        <translation>Pont largeur antérieure mandibulaire non mesurée, écart de largeur postérieure : %1 mm</translation>
    </message>
    <message>
        <source>Pont mandible widths: not measured</source>
        <translation>Pont largeurs mandibulaires : non mesurées</translation>
    </message>
    <message>
        <source>Anterio ratio: not measured</source>
        <translation>Rapport antérieur : non mesuré</translation>
    </message>
    <message>
        <source>PARIndex: not measured</source>
        <translation>Indice PAR : non mesuré</translation>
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
        <translation>fichier trop court</translation>
    </message>
    <message>
        <source>file shorter than its facet count</source>
        <translation>fichier plus court que ne l&apos;exige son nombre de facettes</translation>
    </message>
    <message>
        <source>text outside a solid</source>
        <translation>texte en dehors d&apos;un « solid »</translation>
    </message>
    <message>
        <source>facet expected</source>
        <translation>« facet » attendu</translation>
    </message>
    <message>
        <source>bad facet normal</source>
        <translation>normale de facette invalide</translation>
    </message>
    <message>
        <source>outer loop expected</source>
        <translation>« outer loop » attendu</translation>
    </message>
    <message>
        <source>bad vertex</source>
        <translation>sommet invalide</translation>
    </message>
    <message>
        <source>facet end expected</source>
        <translation>fin de facette attendue</translation>
    </message>
    <message>
        <source>no solid</source>
        <translation>aucun « solid »</translation>
    </message>
</context>
<context>
    <name>Moveable</name>
    <message>
        <source>degrees</source>
        <translation>degrés</translation>
    </message>
    <message>
        <source>Rotation around long-axis: </source>
        <translation>Rotation autour du grand axe : </translation>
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
        <translation>Position initiale</translation>
    </message>
    <message>
        <source>Manual setup</source>
        <translation>Set-up manuel</translation>
    </message>
</context>
<context>
    <name>NotesTabWidget</name>
    <message>
        <source>Change color</source>
        <translation>Changer la couleur</translation>
    </message>
    <message>
        <source>Change note</source>
        <translation>Modifier la note</translation>
    </message>
    <message>
        <source>Add note</source>
        <translation>Ajouter une note</translation>
    </message>
    <message>
        <source>Add note region</source>
        <translation>Ajouter une zone de note</translation>
    </message>
    <message>
        <source>Clear note region</source>
        <translation>Effacer la zone de note</translation>
    </message>
    <message>
        <source>Remove note</source>
        <translation>Supprimer la note</translation>
    </message>
    <message>
        <source>Add attachement</source>
        <translation>Ajouter une pièce jointe</translation>
    </message>
    <message>
        <source>Remove attachement</source>
        <translation>Supprimer la pièce jointe</translation>
    </message>
    <message>
        <source>Print selected note</source>
        <translation>Imprimer la note sélectionnée</translation>
    </message>
    <message>
        <source>Print all notes</source>
        <translation>Imprimer toutes les notes</translation>
    </message>
    <message>
        <source>Save selected note</source>
        <translation>Enregistrer la note sélectionnée</translation>
    </message>
    <message>
        <source>Save all notes</source>
        <translation>Enregistrer toutes les notes</translation>
    </message>
</context>
<context>
    <name>Objects3DTabActionsGenerator</name>
    <message>
        <source>Change object name</source>
        <translation>Changer le nom de l&apos;objet</translation>
    </message>
    <message>
        <source>Change object color</source>
        <translation>Changer la couleur de l&apos;objet</translation>
    </message>
    <message>
        <source>Remove object</source>
        <translation>Supprimer l&apos;objet</translation>
    </message>
    <message>
        <source>Duplicate object</source>
        <translation>Dupliquer l&apos;objet</translation>
    </message>
    <message>
        <source>Reverse object</source>
        <translation>Inverser l&apos;objet</translation>
    </message>
    <message>
        <source>Change group name</source>
        <translation>Changer le nom du groupe</translation>
    </message>
    <message>
        <source>Change group color</source>
        <translation>Changer la couleur du groupe</translation>
    </message>
    <message>
        <source>Remove group (ungroup objects)</source>
        <translation>Supprimer le groupe (dégrouper les objets)</translation>
    </message>
    <message>
        <source>Duplicate group</source>
        <translation>Dupliquer le groupe</translation>
    </message>
    <message>
        <source>Reverse group</source>
        <translation>Inverser le groupe</translation>
    </message>
    <message>
        <source>Export object</source>
        <translation>Exporter l&apos;objet</translation>
    </message>
    <message>
        <source>Upload object</source>
        <translation>Envoyer l&apos;objet</translation>
    </message>
    <message>
        <source>Upload object with scan bodies</source>
        <translation>Envoyer l&apos;objet avec les scan bodies</translation>
    </message>
    <message>
        <source>Add inserts to object</source>
        <translation>Ajouter des inserts à l&apos;objet</translation>
    </message>
    <message>
        <source>Add abutments to object</source>
        <translation>Ajouter des piliers à l&apos;objet</translation>
    </message>
    <message>
        <source>Cut holes by implants</source>
        <translation>Percer des trous par les implants</translation>
    </message>
    <message>
        <source>Cut holes by inserts</source>
        <translation>Percer des trous par les inserts</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Tout afficher</translation>
    </message>
    <message>
        <source>Hide all</source>
        <translation>Tout masquer</translation>
    </message>
    <message>
        <source>Create nerve</source>
        <translation>Créer un nerf</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
</context>
<context>
    <name>OpenResultFile</name>
    <message>
        <source>The file was written to:
%1
It could not be opened here.</source>
        <translation>Le fichier a été écrit dans :
%1
Il n&apos;a pas pu être ouvert ici.</translation>
    </message>
    <message>
        <source>The file was written to:
%1
No program on this computer opens files of this type (%2).</source>
        <translation>Le fichier a été écrit dans :
%1
Aucun programme de cet ordinateur n&apos;ouvre les fichiers de ce type (%2).</translation>
    </message>
    <message>
        <source>The file was written to:
%1
in the folder:
%2</source>
        <translation>Le fichier a été écrit dans :
%1
dans le dossier :
%2</translation>
    </message>
</context>
<context>
    <name>PictureInfoDialog</name>
    <message>
        <source>Left_Profile</source>
        <translation>Profil_gauche</translation>
    </message>
    <message>
        <source>Left_Semi_Profile</source>
        <translation>Semi_profil_gauche</translation>
    </message>
    <message>
        <source>Anfas</source>
        <translation>Face</translation>
    </message>
    <message>
        <source>Smile</source>
        <translation>Sourire</translation>
    </message>
    <message>
        <source>Right_Semi_Profile</source>
        <translation>Semi_profil_droit</translation>
    </message>
    <message>
        <source>Right_Profile</source>
        <translation>Profil_droit</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Céphalométrie</translation>
    </message>
    <message>
        <source>Pantomogram</source>
        <translation>Panoramique dentaire</translation>
    </message>
    <message>
        <source>PA</source>
        <translation>PA</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Maxillaire</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Mandibule</translation>
    </message>
    <message>
        <source>Occlusion</source>
        <translation>Occlusion</translation>
    </message>
    <message>
        <source>Right_In_Mounth</source>
        <translation>Intrabuccale_droite</translation>
    </message>
    <message>
        <source>Left_In_Mounth</source>
        <translation>Intrabuccale_gauche</translation>
    </message>
</context>
<context>
    <name>PicturesItemDelegate</name>
    <message>
        <source> [no date]</source>
        <translation> [sans date]</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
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
        <translation>À_définir_dans_les_paramètres</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>version</source>
        <translation>version</translation>
    </message>
    <message>
        <source>Put off brackets</source>
        <translation>Retirer les brackets</translation>
    </message>
    <message>
        <source>Save brackets position to XML</source>
        <translation>Enregistrer la position des brackets en XML</translation>
    </message>
    <message>
        <source>Load brackets position from XML</source>
        <translation>Charger la position des brackets depuis un XML</translation>
    </message>
    <message>
        <source>0. Undefined</source>
        <translation>0. Non défini</translation>
    </message>
    <message>
        <source>1. Contact</source>
        <translation>1. Contact</translation>
    </message>
    <message>
        <source>2. Appointed - consultation</source>
        <translation>2. Rendez-vous - consultation</translation>
    </message>
    <message>
        <source>3. Dental treatment</source>
        <translation>3. Soins dentaires</translation>
    </message>
    <message>
        <source>4. Appointment diagnosis</source>
        <translation>4. Rendez-vous - diagnostic</translation>
    </message>
    <message>
        <source>5. Rejected</source>
        <translation>5. Refusé</translation>
    </message>
    <message>
        <source>6. Qualified</source>
        <translation>6. Qualifié</translation>
    </message>
    <message>
        <source>7. Appointment - plan</source>
        <translation>7. Rendez-vous - plan</translation>
    </message>
    <message>
        <source>8. Resignation</source>
        <translation>8. Abandon</translation>
    </message>
    <message>
        <source>9. Signing a contract</source>
        <translation>9. Signature du contrat</translation>
    </message>
    <message>
        <source>10. First payment</source>
        <translation>10. Premier paiement</translation>
    </message>
    <message>
        <source>11. Int the course of treatment</source>
        <translation>11. En cours de traitement</translation>
    </message>
    <message>
        <source>12. Retention</source>
        <translation>12. Contention</translation>
    </message>
    <message>
        <source>13. Archival</source>
        <translation>13. Archivé</translation>
    </message>
    <message>
        <source>14. Test</source>
        <translation>14. Test</translation>
    </message>
    <message>
        <source>Safety zone is set bellow secure value (%1 mm). We do not recommend to use it. Are you still want to continue?</source>
        <translation>La zone de sécurité est réglée sous la valeur sûre (%1 mm). Nous déconseillons de l&apos;utiliser. Voulez-vous quand même continuer ?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Don&apos;t show again.</source>
        <translation>Ne plus afficher.</translation>
    </message>
    <message>
        <source>Tooth:</source>
        <translation>Dent :</translation>
    </message>
    <message>
        <source>Finding the best occlusion...</source>
        <translation>Recherche de la meilleure occlusion...</translation>
    </message>
    <message>
        <source>Creating brackets set...</source>
        <translation>Création du jeu de brackets...</translation>
    </message>
    <message>
        <source>Generating XML...</source>
        <translation>Génération du XML...</translation>
    </message>
    <message>
        <source>Generating medical card...</source>
        <translation>Génération du dossier médical...</translation>
    </message>
    <message>
        <source>Exporting model...</source>
        <translation>Exportation du modèle...</translation>
    </message>
    <message>
        <source>Occlusion measurement</source>
        <translation>Mesure de l&apos;occlusion</translation>
    </message>
    <message>
        <source>Right mouse click to pick right condyle point</source>
        <translation>Clic droit pour choisir le point du condyle droit</translation>
    </message>
    <message>
        <source>Right mouse click to pick left condyle point</source>
        <translation>Clic droit pour choisir le point du condyle gauche</translation>
    </message>
    <message>
        <source>Right mouse click to pick contour point</source>
        <translation>Clic droit pour choisir un point du contour</translation>
    </message>
    <message>
        <source>Right mouse click on contour point to add new point</source>
        <translation>Clic droit sur un point du contour pour ajouter un nouveau point</translation>
    </message>
    <message>
        <source>Right mouse click on contour point to remove this point</source>
        <translation>Clic droit sur un point du contour pour le supprimer</translation>
    </message>
    <message>
        <source>Right mouse click to pick global coordinate system point</source>
        <translation>Clic droit pour choisir le point du repère global</translation>
    </message>
    <message>
        <source>Right mouse click to pick plane point</source>
        <translation>Clic droit pour choisir un point du plan</translation>
    </message>
    <message>
        <source>Right mouse click to pick point for surgery</source>
        <translation>Clic droit pour choisir un point pour la chirurgie</translation>
    </message>
    <message>
        <source>Right mouse click to pick drill guide points</source>
        <translation>Clic droit pour choisir les points du guide de forage</translation>
    </message>
    <message>
        <source>Right mouse click to pick guide point</source>
        <translation>Clic droit pour choisir un point du guide</translation>
    </message>
    <message>
        <source>Right mouse click to pick macro measurement point</source>
        <translation>Clic droit pour choisir un point de la mesure macro</translation>
    </message>
    <message>
        <source>Right mouse click to add note region</source>
        <translation>Clic droit pour ajouter une zone de note</translation>
    </message>
    <message>
        <source>Right mouse click to pick measurement point</source>
        <translation>Clic droit pour choisir un point de mesure</translation>
    </message>
    <message>
        <source>Right mouse click to pick object to split</source>
        <translation>Clic droit pour choisir l&apos;objet à diviser</translation>
    </message>
    <message>
        <source>Right mouse click to pick symetry point</source>
        <translation>Clic droit pour choisir un point de symétrie</translation>
    </message>
    <message>
        <source>You can&apos;t pick more than one point on the same side of the &apos;y&apos; axis at the same time</source>
        <translation>Vous ne pouvez pas choisir plus d&apos;un point du même côté de l&apos;axe &apos;y&apos; à la fois</translation>
    </message>
    <message>
        <source>Anterio</source>
        <translation>Rapport antérieur</translation>
    </message>
    <message>
        <source>incomplete</source>
        <translation>incomplet</translation>
    </message>
    <message>
        <source>Bolton</source>
        <translation>Bolton</translation>
    </message>
    <message>
        <source>Cracow analyse</source>
        <translation>Analyse de Cracovie</translation>
    </message>
    <message>
        <source>Korkhaus</source>
        <translation>Korkhaus</translation>
    </message>
    <message>
        <source>Modell</source>
        <translation>Modèle</translation>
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
        <translation>Symétrie</translation>
    </message>
    <message>
        <source>Teeth heights</source>
        <translation>Hauteurs des dents</translation>
    </message>
    <message>
        <source>Tonn</source>
        <translation>Tonn</translation>
    </message>
    <message>
        <source>Comparison study</source>
        <translation>Étude de comparaison</translation>
    </message>
    <message>
        <source>Superimposition</source>
        <translation>Superposition</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Coral</source>
        <translation>Corail</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Citron vert</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Bordeaux</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Bleu marine</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Olive</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Orchid</source>
        <translation>Orchidée</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rose</translation>
    </message>
    <message>
        <source>Plum</source>
        <translation>Prune</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Argent</translation>
    </message>
    <message>
        <source>Tomato</source>
        <translation>Tomate</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Turquoise</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Violette</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Software initialization. Please wait...</source>
        <translation>Initialisation du logiciel. Veuillez patienter...</translation>
    </message>
    <message>
        <source>Application is already running!</source>
        <translation>L&apos;application est déjà en cours d&apos;exécution !</translation>
    </message>
    <message>
        <source>Last opened %1</source>
        <translation>Dernier ouvert %1</translation>
    </message>
    <message>
        <source>Selected: %1</source>
        <translation>Sélectionné : %1</translation>
    </message>
    <message>
        <source>You have picked %1 point(s)</source>
        <translation>Points choisis : %1</translation>
    </message>
    <message>
        <source>Right mouse click on the model to pick point for superimposition</source>
        <translation>Clic droit sur le modèle pour choisir un point de superposition</translation>
    </message>
    <message>
        <source>Right mouse click to pick cephalometry point %1 [ %2 ]</source>
        <translation>Clic droit pour choisir le point céphalométrique %1 [ %2 ]</translation>
    </message>
    <message>
        <source>Collision detected</source>
        <translation>Collision détectée</translation>
    </message>
    <message>
        <source>Rotation %4: %1, %5: %2, %6: %3</source>
        <translation>Rotation %4 : %1, %5 : %2, %6 : %3</translation>
    </message>
    <message>
        <source>Panning %4: %1, %5: %2, %6: %3</source>
        <translation>Déplacement %4 : %1, %5 : %2, %6 : %3</translation>
    </message>
    <message>
        <source>Select point for cut</source>
        <translation>Choisir le point de coupe</translation>
    </message>
    <message>
        <source>Input calculation name:</source>
        <translation>Saisissez le nom du calcul :</translation>
    </message>
    <message>
        <source>Calculation type:</source>
        <translation>Type de calcul :</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Creating motion set...</source>
        <translation>Création du jeu de mouvements...</translation>
    </message>
    <message>
        <source>Calculating setup steps...</source>
        <translation>Calcul des étapes du set-up...</translation>
    </message>
    <message>
        <source>Analysing model...</source>
        <translation>Analyse du modèle...</translation>
    </message>
    <message>
        <source>Calculating occlusion...</source>
        <translation>Calcul de l&apos;occlusion...</translation>
    </message>
    <message>
        <source>Calculating collisions...</source>
        <translation>Calcul des collisions...</translation>
    </message>
    <message>
        <source>Right Condyle</source>
        <translation>Condyle droit</translation>
    </message>
    <message>
        <source>Left Condyle</source>
        <translation>Condyle gauche</translation>
    </message>
    <message>
        <source>Incisal Point</source>
        <translation>Point incisif</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Arrière</translation>
    </message>
    <message>
        <source>Couple replacement</source>
        <translation>Remplacement par un couple</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Avant</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>Plan horizontal</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Recouvrement</translation>
    </message>
    <message>
        <source>Pick first arch center on incisors</source>
        <translation>Choisir le premier centre de l&apos;arcade sur les incisives</translation>
    </message>
    <message>
        <source>Pick second arch center on incisors</source>
        <translation>Choisir le deuxième centre de l&apos;arcade sur les incisives</translation>
    </message>
    <message>
        <source>Plane to plane</source>
        <translation>Plan à plan</translation>
    </message>
    <message>
        <source>Point to plane</source>
        <translation>Point à plan</translation>
    </message>
    <message>
        <source>Reference point</source>
        <translation>Point de référence</translation>
    </message>
    <message>
        <source>Sagittal plane</source>
        <translation>Plan sagittal</translation>
    </message>
    <message>
        <source>Substraction</source>
        <translation>Différence</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Somme</translation>
    </message>
    <message>
        <source>Virtual articulator protrusion: %1</source>
        <translation>Propulsion de l&apos;articulateur virtuel : %1</translation>
    </message>
    <message>
        <source>Virtual articulator rotation around condyles: %1</source>
        <translation>Rotation de l&apos;articulateur virtuel autour des condyles : %1</translation>
    </message>
    <message>
        <source>Virtual articulator rotation around left condyle: %1</source>
        <translation>Rotation de l&apos;articulateur virtuel autour du condyle gauche : %1</translation>
    </message>
    <message>
        <source>Virtual articulator rotation around right condyle: %1</source>
        <translation>Rotation de l&apos;articulateur virtuel autour du condyle droit : %1</translation>
    </message>
    <message>
        <source>Pick first side arch point</source>
        <translation>Choisir le premier point latéral de l&apos;arcade</translation>
    </message>
    <message>
        <source>Pick second side arch point</source>
        <translation>Choisir le deuxième point latéral de l&apos;arcade</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Send model to server!</source>
        <translation>Envoyez le modèle au serveur !</translation>
    </message>
    <message>
        <source>Unaccept upper brakcets</source>
        <translation>Annuler l&apos;acceptation des brackets supérieurs</translation>
    </message>
    <message>
        <source>Accept upper brakcets</source>
        <translation>Accepter les brackets supérieurs</translation>
    </message>
    <message>
        <source>Unaccept lower brakcets</source>
        <translation>Annuler l&apos;acceptation des brackets inférieurs</translation>
    </message>
    <message>
        <source>Accept lower brakcets</source>
        <translation>Accepter les brackets inférieurs</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Generating implant failed!</source>
        <translation>La génération de l&apos;implant a échoué !</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>Fournisseur</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Objects 3D</source>
        <translation>Objets 3D</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtres</translation>
    </message>
    <message>
        <source>Articulator</source>
        <translation>Articulateur</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>Wafer</source>
        <translation>Gouttière chirurgicale</translation>
    </message>
    <message>
        <source>Drill guide</source>
        <translation>Guide de forage</translation>
    </message>
    <message>
        <source>Surgery</source>
        <translation>Chirurgie</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Mesures</translation>
    </message>
    <message>
        <source>Implants</source>
        <translation>Implants</translation>
    </message>
    <message>
        <source>Wax-up</source>
        <translation>Wax-up</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Céphalométrie</translation>
    </message>
    <message>
        <source>Missing tooth or tooth does not have all the measurements cause the algorithm will NOT work</source>
        <translation>Dent manquante ou dent sans toutes les mesures : l&apos;algorithme ne fonctionnera PAS</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Intermédiaire</translation>
    </message>
    <message>
        <source>Temporary layout</source>
        <translation>Disposition temporaire</translation>
    </message>
    <message>
        <source> weeks</source>
        <translation> semaines</translation>
    </message>
    <message>
        <source>Close application</source>
        <translation>Fermer l&apos;application</translation>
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
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Tout enregistrer</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Oui à &amp;tout</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Non à to&amp;ut</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Ne pas tenir compte</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Restaurer les valeurs par défaut</translation>
    </message>
</context>
<context>
    <name>Study</name>
    <message>
        <source>Tooth</source>
        <translation>Dent</translation>
    </message>
    <message>
        <source>cut short or damaged at chunk 0x%1</source>
        <translation>tronqué ou endommagé au bloc 0x%1</translation>
    </message>
    <message>
        <source>not a study file, nor a laboratory model file that could be read</source>
        <translation>ce n&apos;est ni un fichier d&apos;étude ni un fichier de modèle de laboratoire lisible</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation>le fichier n&apos;a pas pu être lu</translation>
    </message>
    <message>
        <source>not a study file</source>
        <translation>ce n&apos;est pas un fichier d&apos;étude</translation>
    </message>
    <message>
        <source>written by a newer version of the program</source>
        <translation>écrit par une version plus récente du programme</translation>
    </message>
    <message>
        <source>a bracket&apos;s slot point is not a position on a model</source>
        <translation>le point de fente d&apos;un bracket n&apos;est pas une position sur un modèle</translation>
    </message>
    <message>
        <source>Generated</source>
        <translation>Générée</translation>
    </message>
    <message>
        <source>Generated cephalometry picture</source>
        <translation>Image céphalométrique générée</translation>
    </message>
</context>
<context>
    <name>SuperimpositionViewWidget</name>
    <message>
        <source>Show volume left section</source>
        <translation>Afficher la coupe gauche du volume</translation>
    </message>
    <message>
        <source>Show volume front section</source>
        <translation>Afficher la coupe frontale du volume</translation>
    </message>
    <message>
        <source>Show volume right section</source>
        <translation>Afficher la coupe droite du volume</translation>
    </message>
    <message>
        <source>Superimpose</source>
        <translation>Superposer</translation>
    </message>
    <message>
        <source>Clear points</source>
        <translation>Effacer les points</translation>
    </message>
    <message>
        <source>Clear last point on upper view</source>
        <translation>Effacer le dernier point de la vue supérieure</translation>
    </message>
    <message>
        <source>Clear last point on lower view</source>
        <translation>Effacer le dernier point de la vue inférieure</translation>
    </message>
    <message>
        <source>Superimpose each part separately</source>
        <translation>Superposer chaque partie séparément</translation>
    </message>
    <message>
        <source>Common transformation</source>
        <translation>Transformation commune</translation>
    </message>
</context>
<context>
    <name>ToolBarGenerator</name>
    <message>
        <source>Implant properties</source>
        <translation>Propriétés de l&apos;implant</translation>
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
        <translation>Modifier</translation>
    </message>
    <message>
        <source>EditToolbar</source>
        <translation>EditToolbar</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Vues</translation>
    </message>
    <message>
        <source>ViewToolbar</source>
        <translation>ViewToolbar</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>Opérations</translation>
    </message>
    <message>
        <source>OperationsToolbar</source>
        <translation>OperationsToolbar</translation>
    </message>
    <message>
        <source>View operations</source>
        <translation>Opérations de vue</translation>
    </message>
    <message>
        <source>ViewOperationsToolbar</source>
        <translation>ViewOperationsToolbar</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Visibilité</translation>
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
        <translation>Entretien médical</translation>
    </message>
    <message>
        <source>Roth metal brackets</source>
        <translation>Brackets métalliques Roth</translation>
    </message>
    <message>
        <source>Roth self-ligating brackets</source>
        <translation>Brackets autoligaturants Roth</translation>
    </message>
    <message>
        <source>Roth aesthetic brackets</source>
        <translation>Brackets esthétiques Roth</translation>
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
        <translation>Corrections des couleurs</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not available in this version</source>
        <translation>« %1 » n&apos;est pas disponible dans cette version</translation>
    </message>
    <message>
        <source>Superimpose models</source>
        <translation>Superposer les modèles</translation>
    </message>
    <message>
        <source>Cancel the current superimposition before superimposing models again.</source>
        <translation>Annulez la superposition actuelle avant de superposer à nouveau les modèles.</translation>
    </message>
    <message>
        <source>Loading error</source>
        <translation>Erreur de chargement</translation>
    </message>
    <message>
        <source>Error during memory allocation</source>
        <translation>Erreur lors de l&apos;allocation de mémoire</translation>
    </message>
    <message>
        <source>study.iso</source>
        <translation>etude.iso</translation>
    </message>
    <message>
        <source>Pick CD container directory</source>
        <translation>Choisir le dossier du conteneur CD</translation>
    </message>
    <message>
        <source>ISO files (*.iso)</source>
        <translation>Fichiers ISO (*.iso)</translation>
    </message>
    <message>
        <source>Saving study</source>
        <translation>Enregistrement de l&apos;étude</translation>
    </message>
    <message>
        <source>Saving error</source>
        <translation>Erreur d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Error during saving study file</source>
        <translation>Erreur lors de l&apos;enregistrement du fichier d&apos;étude</translation>
    </message>
    <message>
        <source>Memory error</source>
        <translation>Erreur de mémoire</translation>
    </message>
    <message>
        <source>Creating ISO file</source>
        <translation>Création du fichier ISO</translation>
    </message>
    <message>
        <source>ISO file error</source>
        <translation>Erreur du fichier ISO</translation>
    </message>
    <message>
        <source>Final position</source>
        <translation>Position finale</translation>
    </message>
    <message>
        <source>Begin position</source>
        <translation>Position initiale</translation>
    </message>
    <message>
        <source>Loading model file</source>
        <translation>Chargement du fichier de modèle</translation>
    </message>
    <message>
        <source> : </source>
        <translation> : </translation>
    </message>
    <message>
        <source>Producer</source>
        <translation>Fabricant</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Implant</source>
        <translation>Implant</translation>
    </message>
    <message>
        <source>Implant diameter</source>
        <translation>Diamètre de l&apos;implant</translation>
    </message>
    <message>
        <source>Implant height</source>
        <translation>Hauteur de l&apos;implant</translation>
    </message>
    <message>
        <source>Tool diameter</source>
        <translation>Diamètre de l&apos;outil</translation>
    </message>
    <message>
        <source>Height to stopper</source>
        <translation>Hauteur jusqu&apos;à la butée</translation>
    </message>
    <message>
        <source>Drill guide report</source>
        <translation>Rapport du guide de forage</translation>
    </message>
    <message>
        <source>This document is derived from a patient case created in the %1 software and based on information entered by a user of said software. The user of the %1 software is solely responsible for the patient case, and the correctness, completeness and adequacy of all information entered. This document does not constitute advice by the %1 and/or by its affiliates and partners in any specific or general case and does not replace the diagnosis of an appropriately qualified dental specialist. %1 and its affiliates &amp; partners therefore explicitly exclude any liability for direct, consequential, incidental, indirect, punitive or other damages, resulting from or in connection with this document, or any errors or incompleteness in the information entered into the %1 software.</source>
        <translation>Ce document est issu d&apos;un cas patient créé dans le logiciel %1 et repose sur les informations saisies par un utilisateur de ce logiciel. L&apos;utilisateur du logiciel %1 est seul responsable du cas patient ainsi que de l&apos;exactitude, de l&apos;exhaustivité et de la pertinence de toutes les informations saisies. Ce document ne constitue pas un conseil de %1 et/ou de ses sociétés affiliées et partenaires dans aucun cas particulier ou général et ne remplace pas le diagnostic d&apos;un spécialiste dentaire dûment qualifié. %1 et ses sociétés affiliées et partenaires excluent donc expressément toute responsabilité pour les dommages directs, consécutifs, accessoires, indirects, punitifs ou autres résultant de ce document ou en lien avec celui-ci, ou de toute erreur ou lacune dans les informations saisies dans le logiciel %1.</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>Nom du client</translation>
    </message>
    <message>
        <source>Creation date</source>
        <translation>Date de création</translation>
    </message>
    <message>
        <source>Client reference</source>
        <translation>Référence client</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>creators of</source>
        <translation>créateurs de</translation>
    </message>
    <message>
        <source>DRILLING PROTOCOL</source>
        <translation>PROTOCOLE DE FORAGE</translation>
    </message>
    <message>
        <source>General overview of case</source>
        <translation>Vue d&apos;ensemble du cas</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>STL (*.stl)</source>
        <translation>STL (*.stl)</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>Erreur d&apos;exportation</translation>
    </message>
    <message>
        <source>Error during exporting model</source>
        <translation>Erreur lors de l&apos;exportation du modèle</translation>
    </message>
    <message>
        <source>Save XML as</source>
        <translation>Enregistrer le XML sous</translation>
    </message>
    <message>
        <source>XML files (*.xml)</source>
        <translation>Fichiers XML (*.xml)</translation>
    </message>
    <message>
        <source>Error during saving XML file</source>
        <translation>Erreur lors de l&apos;enregistrement du fichier XML</translation>
    </message>
    <message>
        <source>Error during exporting objects</source>
        <translation>Erreur lors de l&apos;exportation des objets</translation>
    </message>
    <message>
        <source>Export picture</source>
        <translation>Exporter l&apos;image</translation>
    </message>
    <message>
        <source>Cephalometry file (*.xml)</source>
        <translation>Fichier de céphalométrie (*.xml)</translation>
    </message>
    <message>
        <source>Error during exporting cephalometry</source>
        <translation>Erreur lors de l&apos;exportation de la céphalométrie</translation>
    </message>
    <message>
        <source>Remove?</source>
        <translation>Supprimer ?</translation>
    </message>
    <message>
        <source>Do you want remove this cephalometry? This action can not be undone!</source>
        <translation>Voulez-vous supprimer cette céphalométrie ? Cette action est irréversible !</translation>
    </message>
    <message>
        <source>Remove error</source>
        <translation>Erreur de suppression</translation>
    </message>
    <message>
        <source>Error during removing cephalometry</source>
        <translation>Erreur lors de la suppression de la céphalométrie</translation>
    </message>
    <message>
        <source>the folder does not let the file go (no permission)</source>
        <translation>le dossier ne permet pas de retirer le fichier (pas d&apos;autorisation)</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>le fichier n&apos;existe pas</translation>
    </message>
    <message>
        <source>Export attachements</source>
        <translation>Exporter les attachements</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Import DICOM files</source>
        <translation>Importer des fichiers DICOM</translation>
    </message>
    <message>
        <source>Import XRay file</source>
        <translation>Importer un fichier radiographique</translation>
    </message>
    <message>
        <source>DICOM Files (*)</source>
        <translation>Fichiers DICOM (*)</translation>
    </message>
    <message>
        <source>it holds no DICOM data set</source>
        <translation>il ne contient aucun jeu de données DICOM</translation>
    </message>
    <message>
        <source>Selected file is not valid DICOM file</source>
        <translation>Le fichier sélectionné n&apos;est pas un fichier DICOM valide</translation>
    </message>
    <message>
        <source>Patient: %1 %2
</source>
        <translation>Patient : %1 %2
</translation>
    </message>
    <message>
        <source>Do you want to import all files from directory ?</source>
        <translation>Voulez-vous importer tous les fichiers du dossier ?</translation>
    </message>
    <message>
        <source>Found %1 DICOM files</source>
        <translation>%1 fichiers DICOM trouvés</translation>
    </message>
    <message>
        <source>Loading DICOMs</source>
        <translation>Chargement des DICOM</translation>
    </message>
    <message>
        <source>Error during loading DICOM file(s)</source>
        <translation>Erreur lors du chargement des fichiers DICOM</translation>
    </message>
    <message>
        <source>Loading warning</source>
        <translation>Avertissement de chargement</translation>
    </message>
    <message>
        <source>Image files (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</source>
        <translation>Fichiers image (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</translation>
    </message>
    <message>
        <source>Can not open selected image file</source>
        <translation>Impossible d&apos;ouvrir le fichier image sélectionné</translation>
    </message>
    <message>
        <source>Pick cefalometry file</source>
        <translation>Choisir le fichier de céphalométrie</translation>
    </message>
    <message>
        <source>Cefalometry files (*.xml)</source>
        <translation>Fichiers de céphalométrie (*.xml)</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Céphalométrie</translation>
    </message>
    <message>
        <source>Cephalometry with that name already exist. Do you want to continue?</source>
        <translation>Une céphalométrie de ce nom existe déjà. Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>Import error</source>
        <translation>Erreur d&apos;importation</translation>
    </message>
    <message>
        <source>Error during importing cephalometry</source>
        <translation>Erreur lors de l&apos;importation de la céphalométrie</translation>
    </message>
    <message>
        <source>Mail to the laboratory</source>
        <translation>Courriel au laboratoire</translation>
    </message>
    <message>
        <source>The mail to the laboratory was not sent: the mail account is not set up.</source>
        <translation>Le courriel au laboratoire n&apos;a pas été envoyé : le compte de messagerie n&apos;est pas configuré.</translation>
    </message>
    <message>
        <source>The mail to the laboratory was not sent: %1</source>
        <translation>Le courriel au laboratoire n&apos;a pas été envoyé : %1</translation>
    </message>
    <message>
        <source>Mesio-distal teeth widths:</source>
        <translation>Largeurs mésio-distales des dents :</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Dent %1</translation>
    </message>
    <message>
        <source>Mesio-distal teeth heights:</source>
        <translation>Hauteurs mésio-distales des dents :</translation>
    </message>
    <message>
        <source>Model measurements</source>
        <translation>Mesures du modèle</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Objects 3D</source>
        <translation>Objets 3D</translation>
    </message>
    <message>
        <source>Vectors</source>
        <translation>Vecteurs</translation>
    </message>
    <message>
        <source>Auto setup</source>
        <translation>Set-up automatique</translation>
    </message>
    <message>
        <source>Articulator</source>
        <translation>Articulateur</translation>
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
        <translation>Segmentation des dents</translation>
    </message>
    <message>
        <source>Aligners</source>
        <translation>Aligneurs</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Arches</source>
        <translation>Arcs</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Mesures</translation>
    </message>
    <message>
        <source>Clinical card</source>
        <translation>Dossier clinique</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>Entretien</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Guide</translation>
    </message>
    <message>
        <source>Surgery</source>
        <translation>Chirurgie</translation>
    </message>
    <message>
        <source>Wafer</source>
        <translation>Gouttière chirurgicale</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Print model 1:1</source>
        <translation>Imprimer le modèle 1:1</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>M&amp;ovement</source>
        <translation>&amp;Mouvement</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>Current view</source>
        <translation>Vue courante</translation>
    </message>
    <message>
        <source>&amp;Planes</source>
        <translation>&amp;Plans</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Coupe</translation>
    </message>
    <message>
        <source>Mea&amp;surements</source>
        <translation>Me&amp;sures</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>&amp;Skin</source>
        <translation>&amp;Thème</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>F&amp;enêtre</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>Barres d&apos;outils</translation>
    </message>
    <message>
        <source>&amp;Manage models</source>
        <translation>&amp;Gérer les modèles</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Vues</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modèles</translation>
    </message>
    <message>
        <source>Object 3D</source>
        <translation>Objet 3D</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Mesure</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Set-up</translation>
    </message>
    <message>
        <source>Cefalometry</source>
        <translation>Céphalométrie</translation>
    </message>
    <message>
        <source>RUS</source>
        <translation>RUS</translation>
    </message>
    <message>
        <source>Implants</source>
        <translation>Implants</translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation>Onglets</translation>
    </message>
    <message>
        <source>Open model file</source>
        <translation>Ouvrir un fichier de modèle</translation>
    </message>
    <message>
        <source>Model files (*.stl; *.ply)</source>
        <translation>Fichiers de modèle (*.stl; *.ply)</translation>
    </message>
    <message>
        <source>Object replace</source>
        <translation>Remplacement d&apos;objet</translation>
    </message>
    <message>
        <source>Select object</source>
        <translation>Sélectionner un objet</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Import failed</source>
        <translation>L&apos;importation a échoué</translation>
    </message>
    <message>
        <source>Model files (*.stl)</source>
        <translation>Fichiers de modèle (*.stl)</translation>
    </message>
    <message>
        <source>No objects found</source>
        <translation>Aucun objet trouvé</translation>
    </message>
    <message>
        <source>Attachment import</source>
        <translation>Importation d&apos;attachement</translation>
    </message>
    <message>
        <source>Select parent tooth</source>
        <translation>Sélectionner la dent porteuse</translation>
    </message>
    <message>
        <source>Merging upper teeth</source>
        <translation>Fusion des dents supérieures</translation>
    </message>
    <message>
        <source>Merging lower teeth</source>
        <translation>Fusion des dents inférieures</translation>
    </message>
    <message>
        <source>Model files (*.qvr)</source>
        <translation>Fichiers de modèle (*.qvr)</translation>
    </message>
    <message>
        <source>Error during loading model file</source>
        <translation>Erreur lors du chargement du fichier de modèle</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Erreur !</translation>
    </message>
    <message>
        <source>You can not add more models to this case</source>
        <translation>Vous ne pouvez pas ajouter d&apos;autres modèles à ce cas</translation>
    </message>
    <message>
        <source>Load model file</source>
        <translation>Charger un fichier de modèle</translation>
    </message>
    <message>
        <source>Model files (*.vexa;*.qvr)</source>
        <translation>Fichiers de modèle (*.vexa;*.qvr)</translation>
    </message>
    <message>
        <source>Loading study file</source>
        <translation>Chargement du fichier d&apos;étude</translation>
    </message>
    <message>
        <source>Error during loading study file</source>
        <translation>Erreur lors du chargement du fichier d&apos;étude</translation>
    </message>
    <message>
        <source>Open articulator file</source>
        <translation>Ouvrir un fichier d&apos;articulateur</translation>
    </message>
    <message>
        <source>Articulator files (*.txt)</source>
        <translation>Fichiers d&apos;articulateur (*.txt)</translation>
    </message>
    <message>
        <source>Loading articulator file</source>
        <translation>Chargement du fichier d&apos;articulateur</translation>
    </message>
    <message>
        <source>Error during loading articulator file</source>
        <translation>Erreur lors du chargement du fichier d&apos;articulateur</translation>
    </message>
    <message>
        <source>Import STL file</source>
        <translation>Importer un fichier STL</translation>
    </message>
    <message>
        <source>Import maxilla STL file</source>
        <translation>Importer le fichier STL maxillaire</translation>
    </message>
    <message>
        <source>Import mandible STL file</source>
        <translation>Importer le fichier STL mandibulaire</translation>
    </message>
    <message>
        <source>Error during importing STL file</source>
        <translation>Erreur lors de l&apos;importation du fichier STL</translation>
    </message>
    <message>
        <source>The model has an upper jaw already. Replace it?</source>
        <translation>Le modèle a déjà une arcade supérieure. La remplacer ?</translation>
    </message>
    <message>
        <source>The model has a lower jaw already. Replace it?</source>
        <translation>Le modèle a déjà une arcade inférieure. La remplacer ?</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>no model is open to take it</source>
        <translation>aucun modèle n&apos;est ouvert pour le recevoir</translation>
    </message>
    <message>
        <source>Importing STL file</source>
        <translation>Importation du fichier STL</translation>
    </message>
    <message>
        <source>the file holds no object with faces</source>
        <translation>le fichier ne contient aucun objet avec des faces</translation>
    </message>
    <message>
        <source>Accepting model</source>
        <translation>Acceptation du modèle</translation>
    </message>
    <message>
        <source>Accepting this model will result in placing order for alingers.
For mode information contact Halvec&apos;s office.
Are you sure you want to place order?</source>
        <translation>L&apos;acceptation de ce modèle entraîne la commande d&apos;aligneurs.
Pour plus d&apos;informations, contactez le bureau Halvec.
Voulez-vous vraiment passer la commande ?</translation>
    </message>
    <message>
        <source>The model has no laboratory number.</source>
        <translation>Le modèle n&apos;a pas de numéro de laboratoire.</translation>
    </message>
    <message>
        <source>Saving model file</source>
        <translation>Enregistrement du fichier de modèle</translation>
    </message>
    <message>
        <source>Error during saving model file(s)</source>
        <translation>Erreur lors de l&apos;enregistrement des fichiers de modèle</translation>
    </message>
    <message>
        <source>Uploading study file</source>
        <translation>Envoi du fichier d&apos;étude</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Order placed successfully.</source>
        <translation>Commande passée avec succès.</translation>
    </message>
    <message>
        <source>Model 1:1</source>
        <translation>Modèle 1:1</translation>
    </message>
    <message>
        <source>Model occlusion</source>
        <translation>Occlusion du modèle</translation>
    </message>
    <message>
        <source>view</source>
        <translation>vue</translation>
    </message>
    <message>
        <source>Instructions for use</source>
        <translation>Mode d&apos;emploi</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Fichier introuvable : %1</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>PATIENT</source>
        <translation>PATIENT</translation>
    </message>
    <message>
        <source>CASE</source>
        <translation>CAS</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save PDF as</source>
        <translation>Enregistrer le PDF sous</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The PDF file %1 cannot be written.</source>
        <translation>Le fichier PDF %1 ne peut pas être écrit.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>The picture folder %1 cannot be made; the PDF is written without its pictures.</source>
        <translation>Le dossier d&apos;images %1 ne peut pas être créé ; le PDF est écrit sans ses images.</translation>
    </message>
    <message>
        <source>Model files (*.vexa *.qvs *.qvr)</source>
        <translation>Fichiers de modèle (*.vexa *.qvs *.qvr)</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation>le fichier n&apos;a pas pu être lu</translation>
    </message>
    <message>
        <source>Load study file</source>
        <translation>Charger un fichier d&apos;étude</translation>
    </message>
    <message>
        <source>Study files (*.qvs)</source>
        <translation>Fichiers d&apos;étude (*.qvs)</translation>
    </message>
    <message>
        <source>Calculating stripping</source>
        <translation>Calcul du stripping</translation>
    </message>
    <message>
        <source>Cutting objects...</source>
        <translation>Découpe des objets...</translation>
    </message>
    <message>
        <source>Modified model file</source>
        <translation>Fichier de modèle modifié</translation>
    </message>
    <message>
        <source>Do you want to save model file ?</source>
        <translation>Voulez-vous enregistrer le fichier de modèle ?</translation>
    </message>
    <message>
        <source>New model</source>
        <translation>Nouveau modèle</translation>
    </message>
    <message>
        <source>Study saving</source>
        <translation>Enregistrement de l&apos;étude</translation>
    </message>
    <message>
        <source>This file will be saved on your local machine. It will not change on Halvec&apos;s server.</source>
        <translation>Ce fichier sera enregistré sur votre ordinateur local. Il ne changera pas sur le serveur de Halvec.</translation>
    </message>
    <message>
        <source>Save model file as</source>
        <translation>Enregistrer le fichier de modèle sous</translation>
    </message>
    <message>
        <source>Model file (*.vexa)</source>
        <translation>Fichier de modèle (*.vexa)</translation>
    </message>
    <message>
        <source>Error during saving model file</source>
        <translation>Erreur lors de l&apos;enregistrement du fichier de modèle</translation>
    </message>
    <message>
        <source>Surgical guide report</source>
        <translation>Rapport du guide chirurgical</translation>
    </message>
    <message>
        <source> - </source>
        <translation> - </translation>
    </message>
    <message>
        <source>Patient name: </source>
        <translation>Nom du patient : </translation>
    </message>
    <message>
        <source>Journal number: </source>
        <translation>Numéro de dossier : </translation>
    </message>
    <message>
        <source>%1: automatic segmentation is not possible.
Try manually define teeth contours.</source>
        <translation>%1 : la segmentation automatique n&apos;est pas possible.
Essayez de définir manuellement les contours des dents.</translation>
    </message>
    <message>
        <source>%1: teeth segmentation is finished!</source>
        <translation>%1 : la segmentation des dents est terminée !</translation>
    </message>
    <message>
        <source>Preparing semi-pro models...</source>
        <translation>Préparation des modèles semi-pro...</translation>
    </message>
    <message>
        <source>Teeth segmentation batch</source>
        <translation>Segmentation des dents par lot</translation>
    </message>
    <message>
        <source>No result was made of these model files:
%1</source>
        <translation>Aucun résultat n&apos;a été obtenu de ces fichiers de modèle :
%1</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Model upload was successful.</source>
        <translation>Le modèle a été envoyé.</translation>
    </message>
    <message>
        <source>Uploding study file</source>
        <translation>Envoi du fichier d&apos;étude</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>ID client</translation>
    </message>
    <message>
        <source>Enter CLIENT ID to which you want to upload this model: </source>
        <translation>Saisissez l&apos;ID CLIENT vers lequel envoyer ce modèle : </translation>
    </message>
    <message>
        <source>Upload this model to the account of client %1?</source>
        <translation>Envoyer ce modèle sur le compte du client %1 ?</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtres</translation>
    </message>
    <message>
        <source>The help pages are not installed. They are expected at:
%1</source>
        <translation>Les pages d&apos;aide ne sont pas installées. Elles sont attendues ici :
%1</translation>
    </message>
    <message>
        <source>(positive values towards anterior)</source>
        <translation>(valeurs positives vers l&apos;avant)</translation>
    </message>
    <message>
        <source>(positive values towards coronal)</source>
        <translation>(valeurs positives vers coronal)</translation>
    </message>
    <message>
        <source>(positive values towards left)</source>
        <translation>(valeurs positives vers la gauche)</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse :</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Ville :</translation>
    </message>
    <message>
        <source>Clinic ID:</source>
        <translation>ID de la clinique :</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Commentaire :</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Pays :</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Date :</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID :</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Operator:</source>
        <translation>Opérateur :</translation>
    </message>
    <message>
        <source>SSN:</source>
        <translation>N° de sécurité sociale :</translation>
    </message>
    <message>
        <source>Sagittal (z) changes relative to the Frontal Plane</source>
        <translation>Changements sagittaux (z) par rapport au plan frontal</translation>
    </message>
    <message>
        <source>Sagittal (z) distances relative to the Frontal Plane</source>
        <translation>Distances sagittales (z) par rapport au plan frontal</translation>
    </message>
    <message>
        <source>Scan date:</source>
        <translation>Date du scan :</translation>
    </message>
    <message>
        <source>Transverse (x) changes relative to the Mid-Sagittal Plane</source>
        <translation>Changements transversaux (x) par rapport au plan sagittal médian</translation>
    </message>
    <message>
        <source>Transverse (x) distances relative to the Mid-Sagittal Plane</source>
        <translation>Distances transversales (x) par rapport au plan sagittal médian</translation>
    </message>
    <message>
        <source>Vertical (y) changes relative to the Frankfort Horizontal Plane</source>
        <translation>Changements verticaux (y) par rapport au plan de Francfort</translation>
    </message>
    <message>
        <source>Vertical (y) distances relative to the Frankfort Horizontal Plane</source>
        <translation>Distances verticales (y) par rapport au plan de Francfort</translation>
    </message>
    <message>
        <source>The series was loaded with these remarks:</source>
        <translation>La série a été chargée avec ces remarques :</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AboutDialog</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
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
        <translation>Commandé</translation>
    </message>
    <message>
        <source>Realized</source>
        <translation>Réalisé</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>Archivé</translation>
    </message>
    <message>
        <source>User Account</source>
        <translation>Compte utilisateur</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Identifiant</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Server unavailable</source>
        <translation>Serveur indisponible</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Se souvenir de moi</translation>
    </message>
    <message>
        <source>Server available</source>
        <translation>Serveur disponible</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Serveur</translation>
    </message>
    <message>
        <source>Server is unavailable</source>
        <translation>Le serveur est indisponible</translation>
    </message>
    <message>
        <source>Log in failed!</source>
        <translation>La connexion a échoué !</translation>
    </message>
    <message>
        <source>Log in successful!</source>
        <translation>Connexion réussie !</translation>
    </message>
    <message>
        <source>You are now logged in.</source>
        <translation>Vous êtes maintenant connecté.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>3D Models</source>
        <translation>Modèles 3D</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <source>Order ID</source>
        <translation>N° de commande</translation>
    </message>
    <message>
        <source>Patient&apos;s name</source>
        <translation>Nom du patient</translation>
    </message>
    <message>
        <source>Patient&apos;s number</source>
        <translation>Numéro du patient</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statut</translation>
    </message>
    <message>
        <source>Created at</source>
        <translation>Créé le</translation>
    </message>
    <message>
        <source>The list of orders could not be loaded: %1</source>
        <translation>La liste des commandes n&apos;a pas pu être chargée : %1</translation>
    </message>
    <message>
        <source>Selection error</source>
        <translation>Erreur de sélection</translation>
    </message>
    <message>
        <source>Please select model to download</source>
        <translation>Veuillez sélectionner le modèle à télécharger</translation>
    </message>
    <message>
        <source>Save model as</source>
        <translation>Enregistrer le modèle sous</translation>
    </message>
    <message>
        <source>Vexa Files</source>
        <translation>Fichiers Vexa</translation>
    </message>
    <message>
        <source>Downloading model</source>
        <translation>Téléchargement du modèle</translation>
    </message>
    <message>
        <source>Downlaod error</source>
        <translation>Erreur de téléchargement</translation>
    </message>
    <message>
        <source>Model was not downloaded properly.</source>
        <translation>Le modèle n&apos;a pas été téléchargé correctement.</translation>
    </message>
    <message>
        <source>Waiting for examination</source>
        <translation>En attente d&apos;examen</translation>
    </message>
    <message>
        <source>Under examination</source>
        <translation>En cours d&apos;examen</translation>
    </message>
    <message>
        <source>Awaiting your verification</source>
        <translation>En attente de votre vérification</translation>
    </message>
    <message>
        <source>Aligners</source>
        <translation>Aligneurs</translation>
    </message>
    <message>
        <source>Model status</source>
        <translation>Statut du modèle</translation>
    </message>
    <message>
        <source>Last modified</source>
        <translation>Dernière modification</translation>
    </message>
    <message>
        <source>Ready only model</source>
        <translation>Modèle en lecture seule</translation>
    </message>
    <message>
        <source>This model will be downloaded in read only mode.</source>
        <translation>Ce modèle sera téléchargé en lecture seule.</translation>
    </message>
    <message>
        <source>No temporary file can be made in %1: %2</source>
        <translation>Aucun fichier temporaire ne peut être créé dans %1 : %2</translation>
    </message>
    <message>
        <source>Please select model to accept</source>
        <translation>Veuillez sélectionner le modèle à accepter</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>You can not accept alrady accepted orders. You need to upload this model again to start new order process or contact Halvec in order to regulate this order</source>
        <translation>Vous ne pouvez pas accepter des commandes déjà acceptées. Envoyez de nouveau ce modèle pour lancer une nouvelle commande ou contactez Halvec pour régulariser cette commande</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Commande</translation>
    </message>
    <message>
        <source>Accepting this model will result in starting order for aligners in Halvec. 
Are you sure you want to accept?</source>
        <translation>L&apos;acceptation de ce modèle lance la commande d&apos;aligneurs chez Halvec. 
Voulez-vous vraiment accepter ?</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AdjustmentPictureWidget</name>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosité</translation>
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
        <translation>DENT</translation>
    </message>
    <message>
        <source>MAX DEVIATION</source>
        <translation>ÉCART MAX</translation>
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
        <translation>Aucune géométrie envoyée au thread</translation>
    </message>
    <message>
        <source>No aligner stages</source>
        <translation>Aucune étape d&apos;aligneurs</translation>
    </message>
    <message>
        <source>The aligner report cannot be written to %1.</source>
        <translation>Le rapport des aligneurs ne peut pas être écrit dans %1.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AlignersTabWidget</name>
    <message>
        <source>Upper jaw</source>
        <translation>Arcade supérieure</translation>
    </message>
    <message>
        <source>Lower jaw</source>
        <translation>Arcade inférieure</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Les deux</translation>
    </message>
    <message>
        <source>Accepting aligners</source>
        <translation>Acceptation des aligneurs</translation>
    </message>
    <message>
        <source>Print treamtment progress</source>
        <translation>Imprimer l&apos;avancement du traitement</translation>
    </message>
    <message>
        <source>Stripping</source>
        <translation>Stripping</translation>
    </message>
    <message>
        <source>Final position</source>
        <translation>Position finale</translation>
    </message>
    <message>
        <source>Initial position</source>
        <translation>Position initiale</translation>
    </message>
    <message>
        <source>Calculate stripping</source>
        <translation>Calculer le stripping</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accepter</translation>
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
        <translation>Nouvelle disposition</translation>
    </message>
    <message>
        <source>Remove empty</source>
        <translation>Supprimer les vides</translation>
    </message>
    <message>
        <source>Print PDF</source>
        <translation>Imprimer en PDF</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Étape</translation>
    </message>
    <message>
        <source>Upper</source>
        <translation>Supérieur</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Inférieur</translation>
    </message>
    <message>
        <source>_diagram.pdf</source>
        <translation>_diagramme.pdf</translation>
    </message>
    <message>
        <source>Save PDF file as</source>
        <translation>Enregistrer le fichier PDF sous</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>Fichier PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Name and date</source>
        <translation>Nom et date</translation>
    </message>
    <message>
        <source>Case name:</source>
        <translation>Nom du cas :</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Calculating aligners distances</source>
        <translation>Calcul des distances des aligneurs</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AlignersToothDistancesObject</name>
    <message>
        <source>No geometry loaded</source>
        <translation>Aucune géométrie chargée</translation>
    </message>
    <message>
        <source>No aligners</source>
        <translation>Aucun aligneur</translation>
    </message>
    <message>
        <source>No teeth</source>
        <translation>Aucune dent</translation>
    </message>
    <message>
        <source>Calculating step</source>
        <translation>Calcul de l&apos;étape</translation>
    </message>
    <message>
        <source>Calculating </source>
        <translation>Calcul </translation>
    </message>
    <message>
        <source> upper step </source>
        <translation> étape supérieure </translation>
    </message>
    <message>
        <source> lower step </source>
        <translation> étape inférieure </translation>
    </message>
    <message>
        <source>Depth measurement failed</source>
        <translation>La mesure de profondeur a échoué</translation>
    </message>
    <message>
        <source>No setup</source>
        <translation>Aucun set-up</translation>
    </message>
    <message>
        <source>Calculating stripping for </source>
        <translation>Calcul du stripping pour </translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AnalisysTabWidget</name>
    <message>
        <source>Create juxtaposition</source>
        <translation>Créer une juxtaposition</translation>
    </message>
    <message>
        <source>To start analysing please select tooth on a analysis tab.</source>
        <translation>Pour commencer l&apos;analyse, sélectionnez une dent dans l&apos;onglet d&apos;analyse.</translation>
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
        <translation>Total</translation>
    </message>
    <message>
        <source>Anterio ratio [%]</source>
        <translation>Rapport antérieur [%]</translation>
    </message>
    <message>
        <source>Maxilla space</source>
        <translation>Espace maxillaire</translation>
    </message>
    <message>
        <source>Teeth width</source>
        <translation>Largeur des dents</translation>
    </message>
    <message>
        <source>Maxilla leeway</source>
        <translation>Leeway maxillaire</translation>
    </message>
    <message>
        <source>Mandible space</source>
        <translation>Espace mandibulaire</translation>
    </message>
    <message>
        <source>Mandible leeway</source>
        <translation>Leeway mandibulaire</translation>
    </message>
    <message>
        <source>Build up (+) / Stripping (-)</source>
        <translation>Reconstitution (+) / stripping (-)</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>Mesuré</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Attendu</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Écart</translation>
    </message>
    <message>
        <source>Upper incisors sum</source>
        <translation>Somme des incisives supérieures</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Maxillaire</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Mandibule</translation>
    </message>
    <message>
        <source>Anterior width</source>
        <translation>Largeur antérieure</translation>
    </message>
    <message>
        <source>Posterior width</source>
        <translation>Largeur postérieure</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Côté droit</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Côté gauche</translation>
    </message>
    <message>
        <source>Lower incisors sum</source>
        <translation>Somme des incisives inférieures</translation>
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
        <translation>Indice antérieur</translation>
    </message>
    <message>
        <source>Exp. index</source>
        <translation>Indice attendu</translation>
    </message>
    <message>
        <source>Exp. mandible</source>
        <translation>Mandibule attendue</translation>
    </message>
    <message>
        <source>Exp. maxilla</source>
        <translation>Maxillaire attendu</translation>
    </message>
    <message>
        <source>Entire index</source>
        <translation>Indice global</translation>
    </message>
    <message>
        <source>Partial analysis:</source>
        <translation>Analyse antérieure :</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too small&lt;/b&gt; relative to the width of the teeth on the lower jaw of</source>
        <translation>La somme de l&apos;&lt;b&gt;arcade supérieure est trop petite&lt;/b&gt; par rapport à la largeur des dents de l&apos;arcade inférieure de</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too big&lt;/b&gt; relative to the width of the teeth on the lower jaw of</source>
        <translation>La somme de l&apos;&lt;b&gt;arcade supérieure est trop grande&lt;/b&gt; par rapport à la largeur des dents de l&apos;arcade inférieure de</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too small&lt;/b&gt; relative to the width of the teeth on the upper jaw of</source>
        <translation>La somme de l&apos;&lt;b&gt;arcade inférieure est trop petite&lt;/b&gt; par rapport à la largeur des dents de l&apos;arcade supérieure de</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too big&lt;/b&gt; relative to the width of the teeth on the upper jaw of</source>
        <translation>La somme de l&apos;&lt;b&gt;arcade inférieure est trop grande&lt;/b&gt; par rapport à la largeur des dents de l&apos;arcade supérieure de</translation>
    </message>
    <message>
        <source>Entire analysis:</source>
        <translation>Analyse globale :</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too small&lt;/b&gt; relative to the total width of the teeth on the lower jaw of</source>
        <translation>La somme de l&apos;&lt;b&gt;arcade supérieure est trop petite&lt;/b&gt; par rapport à la largeur totale des dents de l&apos;arcade inférieure de</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too big&lt;/b&gt; relative to the total width of the teeth on the lower jaw of</source>
        <translation>La somme de l&apos;&lt;b&gt;arcade supérieure est trop grande&lt;/b&gt; par rapport à la largeur totale des dents de l&apos;arcade inférieure de</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too small&lt;/b&gt; relative to the total width of the teeth on the upper jaw of</source>
        <translation>La somme de l&apos;&lt;b&gt;arcade inférieure est trop petite&lt;/b&gt; par rapport à la largeur totale des dents de l&apos;arcade supérieure de</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too big&lt;/b&gt; relative to the total width of the teeth on the upper jaw of</source>
        <translation>La somme de l&apos;&lt;b&gt;arcade inférieure est trop grande&lt;/b&gt; par rapport à la largeur totale des dents de l&apos;arcade supérieure de</translation>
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
        <translation>Lu (mandibule)</translation>
    </message>
    <message>
        <source>Lu (maxilla)</source>
        <translation>Lu (maxillaire)</translation>
    </message>
    <message>
        <source>TPW</source>
        <translation>TPW</translation>
    </message>
    <message>
        <source>16-26 Central Fissure</source>
        <translation>16-26 sillon central</translation>
    </message>
    <message>
        <source>16 - 26 Mesio Palatal Cusp</source>
        <translation>16 - 26 cuspide mésio-palatine</translation>
    </message>
    <message>
        <source>Angle One Six - Two Three</source>
        <translation>Angle 16 - 23</translation>
    </message>
    <message>
        <source>Angle Two Six - One Three</source>
        <translation>Angle 26 - 13</translation>
    </message>
    <message>
        <source>36-46 DB Cusp</source>
        <translation>36-46 cuspide disto-vestibulaire</translation>
    </message>
    <message>
        <source>36 - 46 Buccal Crista</source>
        <translation>36 - 46 crête vestibulaire</translation>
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
        <translation>mesure courante</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Dent %1</translation>
    </message>
    <message>
        <source>the file cannot be written</source>
        <translation>le fichier ne peut pas être écrit</translation>
    </message>
    <message>
        <source>Save analyse PDF as</source>
        <translation>Enregistrer le PDF de l&apos;analyse sous</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>the file cannot be replaced</source>
        <translation>le fichier ne peut pas être remplacé</translation>
    </message>
    <message>
        <source>Saving error</source>
        <translation>Erreur d&apos;enregistrement</translation>
    </message>
    <message>
        <source>The report %1 was not written: %2.</source>
        <translation>Le rapport %1 n&apos;a pas été écrit : %2.</translation>
    </message>
    <message>
        <source>Maxilla discrepancy</source>
        <translation>Dysharmonie maxillaire</translation>
    </message>
    <message>
        <source>Mandible discrepancy</source>
        <translation>Dysharmonie mandibulaire</translation>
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
        <translation>Somme</translation>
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
        <translation>Dysharmonie de l&apos;arcade</translation>
    </message>
    <message>
        <source>[deg]</source>
        <translation>[deg]</translation>
    </message>
    <message>
        <source>Transpalatinal width</source>
        <translation>Largeur transpalatine</translation>
    </message>
    <message>
        <source>Transverse Discrepancy</source>
        <translation>Dysharmonie transversale</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Différence</translation>
    </message>
    <message>
        <source>One Six rotation against Two Three</source>
        <translation>Rotation de la 16 par rapport à la 23</translation>
    </message>
    <message>
        <source>Two Six rotation against One Three</source>
        <translation>Rotation de la 26 par rapport à la 13</translation>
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
        <translation>Segment supérieur droit</translation>
    </message>
    <message>
        <source>Upper anterior segment</source>
        <translation>Segment supérieur antérieur</translation>
    </message>
    <message>
        <source>Upper left segment</source>
        <translation>Segment supérieur gauche</translation>
    </message>
    <message>
        <source>Lower right segment</source>
        <translation>Segment inférieur droit</translation>
    </message>
    <message>
        <source>Lower anterior segment</source>
        <translation>Segment inférieur antérieur</translation>
    </message>
    <message>
        <source>Lower left segment</source>
        <translation>Segment inférieur gauche</translation>
    </message>
    <message>
        <source>Right buccal occlusion</source>
        <translation>Occlusion vestibulaire droite</translation>
    </message>
    <message>
        <source>Overjet</source>
        <translation>Surplomb</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Recouvrement</translation>
    </message>
    <message>
        <source>Centerline</source>
        <translation>Ligne médiane</translation>
    </message>
    <message>
        <source>Left buccal occlusion</source>
        <translation>Occlusion vestibulaire gauche</translation>
    </message>
    <message>
        <source>angle</source>
        <translation>angle</translation>
    </message>
    <message>
        <source> [°]</source>
        <translation> [°]</translation>
    </message>
    <message>
        <source>New axis</source>
        <translation>Nouvel axe</translation>
    </message>
    <message>
        <source>Axis from grid</source>
        <translation>Axe depuis la grille</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Tout afficher</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>From analysis</source>
        <translation>Depuis l&apos;analyse</translation>
    </message>
    <message>
        <source>Measured index [%]</source>
        <translation>Indice mesuré [%]</translation>
    </message>
    <message>
        <source>Expected index [%]</source>
        <translation>Indice attendu [%]</translation>
    </message>
    <message>
        <source>Excess (+)</source>
        <translation>Excès (+)</translation>
    </message>
    <message>
        <source>Lack (-)</source>
        <translation>Manque (-)</translation>
    </message>
    <message>
        <source>BOLTON</source>
        <translation>BOLTON</translation>
    </message>
    <message>
        <source>Partial exp. index</source>
        <translation>Indice partiel att.</translation>
    </message>
    <message>
        <source>Partial deviation</source>
        <translation>Écart partiel</translation>
    </message>
    <message>
        <source>Maxilla index</source>
        <translation>Indice maxillaire</translation>
    </message>
    <message>
        <source>Maxilla exp. index</source>
        <translation>Indice maxillaire att.</translation>
    </message>
    <message>
        <source>Maxilla deviation</source>
        <translation>Écart maxillaire</translation>
    </message>
    <message>
        <source>Mandible index</source>
        <translation>Indice mandibulaire</translation>
    </message>
    <message>
        <source>Mandible exp. index</source>
        <translation>Indice mandibulaire att.</translation>
    </message>
    <message>
        <source>Mandible deviation</source>
        <translation>Écart mandibulaire</translation>
    </message>
    <message>
        <source>Entire exp. index</source>
        <translation>Indice total att.</translation>
    </message>
    <message>
        <source>Entire deviation</source>
        <translation>Écart total</translation>
    </message>
    <message>
        <source>TONN</source>
        <translation>TONN</translation>
    </message>
    <message>
        <source>Measured index</source>
        <translation>Indice mesuré</translation>
    </message>
    <message>
        <source>Expected index</source>
        <translation>Indice attendu</translation>
    </message>
    <message>
        <source>Upper measured</source>
        <translation>Haut mesuré</translation>
    </message>
    <message>
        <source>Upper expected</source>
        <translation>Haut attendu</translation>
    </message>
    <message>
        <source>Upper deviation</source>
        <translation>Écart haut</translation>
    </message>
    <message>
        <source>Lower measured</source>
        <translation>Bas mesuré</translation>
    </message>
    <message>
        <source>Lower expected</source>
        <translation>Bas attendu</translation>
    </message>
    <message>
        <source>Lower deviation</source>
        <translation>Écart bas</translation>
    </message>
    <message>
        <source>Anterio ratio</source>
        <translation>Rapport antérieur</translation>
    </message>
    <message>
        <source>Maxilla space PC</source>
        <translation>Espace maxillaire P-C</translation>
    </message>
    <message>
        <source>Maxilla space I</source>
        <translation>Espace maxillaire I</translation>
    </message>
    <message>
        <source>Maxilla space CP</source>
        <translation>Espace maxillaire C-P</translation>
    </message>
    <message>
        <source>Maxilla space Total</source>
        <translation>Espace maxillaire total</translation>
    </message>
    <message>
        <source>Maxilla teeth width PC</source>
        <translation>Largeur dentaire maxillaire P-C</translation>
    </message>
    <message>
        <source>Maxilla teeth width I</source>
        <translation>Largeur dentaire maxillaire I</translation>
    </message>
    <message>
        <source>Maxilla teeth width CP</source>
        <translation>Largeur dentaire maxillaire C-P</translation>
    </message>
    <message>
        <source>Maxilla teeth width Total</source>
        <translation>Largeur dentaire maxillaire totale</translation>
    </message>
    <message>
        <source>Maxilla leeway PC</source>
        <translation>Leeway maxillaire P-C</translation>
    </message>
    <message>
        <source>Maxilla leeway I</source>
        <translation>Leeway maxillaire I</translation>
    </message>
    <message>
        <source>Maxilla leeway CP</source>
        <translation>Leeway maxillaire C-P</translation>
    </message>
    <message>
        <source>Maxilla leeway Total</source>
        <translation>Leeway maxillaire total</translation>
    </message>
    <message>
        <source>Build up / Striping</source>
        <translation>Reconstitution / stripping</translation>
    </message>
    <message>
        <source>Mandible space PC</source>
        <translation>Espace mandibulaire P-C</translation>
    </message>
    <message>
        <source>Mandible space I</source>
        <translation>Espace mandibulaire I</translation>
    </message>
    <message>
        <source>Mandible space CP</source>
        <translation>Espace mandibulaire C-P</translation>
    </message>
    <message>
        <source>Mandible space Total</source>
        <translation>Espace mandibulaire total</translation>
    </message>
    <message>
        <source>Mandible teeth width PC</source>
        <translation>Largeur dentaire mandibulaire P-C</translation>
    </message>
    <message>
        <source>Mandible teeth width I</source>
        <translation>Largeur dentaire mandibulaire I</translation>
    </message>
    <message>
        <source>Mandible teeth width CP</source>
        <translation>Largeur dentaire mandibulaire C-P</translation>
    </message>
    <message>
        <source>Mandible teeth width Total</source>
        <translation>Largeur dentaire mandibulaire totale</translation>
    </message>
    <message>
        <source>Mandible leeway PC</source>
        <translation>Leeway mandibulaire P-C</translation>
    </message>
    <message>
        <source>Mandible leeway I</source>
        <translation>Leeway mandibulaire I</translation>
    </message>
    <message>
        <source>Mandible leeway CP</source>
        <translation>Leeway mandibulaire C-P</translation>
    </message>
    <message>
        <source>Mandible leeway Total</source>
        <translation>Leeway mandibulaire total</translation>
    </message>
    <message>
        <source>ANTERIO</source>
        <translation>ANTÉRIEUR</translation>
    </message>
    <message>
        <source>LUNDSTROM</source>
        <translation>LUNDSTRÖM</translation>
    </message>
    <message>
        <source>Maxilla S1</source>
        <translation>Maxillaire S1</translation>
    </message>
    <message>
        <source>Maxilla S2</source>
        <translation>Maxillaire S2</translation>
    </message>
    <message>
        <source>Maxilla S3</source>
        <translation>Maxillaire S3</translation>
    </message>
    <message>
        <source>Maxilla SUM 123</source>
        <translation>Maxillaire SOMME 123</translation>
    </message>
    <message>
        <source>Maxilla S4</source>
        <translation>Maxillaire S4</translation>
    </message>
    <message>
        <source>Maxilla S5</source>
        <translation>Maxillaire S5</translation>
    </message>
    <message>
        <source>Maxilla S6</source>
        <translation>Maxillaire S6</translation>
    </message>
    <message>
        <source>Maxilla SUM 456</source>
        <translation>Maxillaire SOMME 456</translation>
    </message>
    <message>
        <source>Mandible S1</source>
        <translation>Mandibule S1</translation>
    </message>
    <message>
        <source>Mandible S2</source>
        <translation>Mandibule S2</translation>
    </message>
    <message>
        <source>Mandible S3</source>
        <translation>Mandibule S3</translation>
    </message>
    <message>
        <source>Mandible SUM 123</source>
        <translation>Mandibule SOMME 123</translation>
    </message>
    <message>
        <source>Mandible S4</source>
        <translation>Mandibule S4</translation>
    </message>
    <message>
        <source>Mandible S5</source>
        <translation>Mandibule S5</translation>
    </message>
    <message>
        <source>Mandible S6</source>
        <translation>Mandibule S6</translation>
    </message>
    <message>
        <source>Mandible SUM 456</source>
        <translation>Mandibule SOMME 456</translation>
    </message>
    <message>
        <source>PONT</source>
        <translation>PONT</translation>
    </message>
    <message>
        <source>Maxilla ant. measured</source>
        <translation>Maxillaire ant. mesuré</translation>
    </message>
    <message>
        <source>Maxilla ant. expected</source>
        <translation>Maxillaire ant. attendu</translation>
    </message>
    <message>
        <source>Maxilla ant. deviation</source>
        <translation>Maxillaire ant. écart</translation>
    </message>
    <message>
        <source>Maxilla post. measured</source>
        <translation>Maxillaire post. mesuré</translation>
    </message>
    <message>
        <source>Maxilla post. expected</source>
        <translation>Maxillaire post. attendu</translation>
    </message>
    <message>
        <source>Maxilla post. deviation</source>
        <translation>Maxillaire post. écart</translation>
    </message>
    <message>
        <source>Mandible ant. measured</source>
        <translation>Mandibule ant. mesuré</translation>
    </message>
    <message>
        <source>Mandible ant. expected</source>
        <translation>Mandibule ant. attendu</translation>
    </message>
    <message>
        <source>Mandible ant. deviation</source>
        <translation>Mandibule ant. écart</translation>
    </message>
    <message>
        <source>Mandible post. measured</source>
        <translation>Mandibule post. mesuré</translation>
    </message>
    <message>
        <source>Mandible post. expected</source>
        <translation>Mandibule post. attendu</translation>
    </message>
    <message>
        <source>Mandible post. deviation</source>
        <translation>Mandibule post. écart</translation>
    </message>
    <message>
        <source>POPOVICH</source>
        <translation>POPOVICH</translation>
    </message>
    <message>
        <source>Lover incisors sum</source>
        <translation>Somme des incisives inférieures</translation>
    </message>
    <message>
        <source>Maxilla right measured</source>
        <translation>Maxillaire droit mesuré</translation>
    </message>
    <message>
        <source>Maxilla right expected</source>
        <translation>Maxillaire droit attendu</translation>
    </message>
    <message>
        <source>Maxilla right deviation</source>
        <translation>Maxillaire droit écart</translation>
    </message>
    <message>
        <source>Maxilla left measured</source>
        <translation>Maxillaire gauche mesuré</translation>
    </message>
    <message>
        <source>Maxilla left expected</source>
        <translation>Maxillaire gauche attendu</translation>
    </message>
    <message>
        <source>Maxilla left deviation</source>
        <translation>Maxillaire gauche écart</translation>
    </message>
    <message>
        <source>Mandible right measured</source>
        <translation>Mandibule droite mesuré</translation>
    </message>
    <message>
        <source>Mandible right expected</source>
        <translation>Mandibule droite attendu</translation>
    </message>
    <message>
        <source>Mandible right deviation</source>
        <translation>Mandibule droite écart</translation>
    </message>
    <message>
        <source>Mandible left measured</source>
        <translation>Mandibule gauche mesuré</translation>
    </message>
    <message>
        <source>Mandible left expected</source>
        <translation>Mandibule gauche attendu</translation>
    </message>
    <message>
        <source>Mandible left deviation</source>
        <translation>Mandibule gauche écart</translation>
    </message>
    <message>
        <source>KORKHAUS</source>
        <translation>KORKHAUS</translation>
    </message>
    <message>
        <source>Maxilla measured</source>
        <translation>Maxillaire mesuré</translation>
    </message>
    <message>
        <source>Maxilla expected</source>
        <translation>Maxillaire attendu</translation>
    </message>
    <message>
        <source>Mandible measured</source>
        <translation>Mandibule mesuré</translation>
    </message>
    <message>
        <source>Mandible expected</source>
        <translation>Mandibule attendu</translation>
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
        <translation>Résultat de l&apos;analyse</translation>
    </message>
    <message>
        <source>Semi automatic segmentation</source>
        <translation>Segmentation semi-automatique</translation>
    </message>
    <message>
        <source>Manual segmentation</source>
        <translation>Segmentation manuelle</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Automatic segmentation is not possible for this model.
Try manually define teeth contours.</source>
        <translation>La segmentation automatique n&apos;est pas possible pour ce modèle.
Essayez de définir manuellement les contours des dents.</translation>
    </message>
    <message>
        <source>Choose the mode of segmentation.</source>
        <translation>Choisissez le mode de segmentation.</translation>
    </message>
    <message>
        <source>Teeth are cliped.
 Go to &apos;Teeth segmentation&apos; to add cones.</source>
        <translation>Les dents sont découpées.
 Allez dans « Segmentation des dents » pour ajouter les cônes.</translation>
    </message>
    <message>
        <source>Teeth semgentation is finished!</source>
        <translation>La segmentation des dents est terminée !</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ApplicationSettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Paths</source>
        <translation>Chemins</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Movement thresholds</source>
        <translation>Seuils de mouvement</translation>
    </message>
    <message>
        <source> Ok </source>
        <translation> OK </translation>
    </message>
    <message>
        <source> Cancel </source>
        <translation> Annuler </translation>
    </message>
    <message>
        <source> Reset to defaults </source>
        <translation> Rétablir les valeurs par défaut </translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Séparateur décimal</translation>
    </message>
    <message>
        <source>From operating system</source>
        <translation>Du système d&apos;exploitation</translation>
    </message>
    <message>
        <source>Dot</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>Maximum size of added pictures (in pixels)</source>
        <translation>Taille maximale des images ajoutées (en pixels)</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Do not crop pictures</source>
        <translation>Ne pas recadrer les images</translation>
    </message>
    <message>
        <source>Do not apply to RTG</source>
        <translation>Ne pas appliquer aux radios</translation>
    </message>
    <message>
        <source>Tooth description format:</source>
        <translation>Format de description des dents :</translation>
    </message>
    <message>
        <source>Eyes distance in stereo mode (in mm)</source>
        <translation>Écart des yeux en mode stéréo (en mm)</translation>
    </message>
    <message>
        <source>Maximum red color value in stereo mode</source>
        <translation>Valeur maximale du rouge en mode stéréo</translation>
    </message>
    <message>
        <source>Maximum cyan color value in stereo mode</source>
        <translation>Valeur maximale du cyan en mode stéréo</translation>
    </message>
    <message>
        <source>Initial sagittal views rotation (in agles)</source>
        <translation>Rotation initiale des vues sagittales (en degrés)</translation>
    </message>
    <message>
        <source>Offset step in after positioning mode</source>
        <translation>Pas de décalage en mode après positionnement</translation>
    </message>
    <message>
        <source>Allow only one copy of application running</source>
        <translation>N&apos;autoriser qu&apos;une seule instance de l&apos;application</translation>
    </message>
    <message>
        <source>Show ruler</source>
        <translation>Afficher la règle</translation>
    </message>
    <message>
        <source>Show co-ordinate system</source>
        <translation>Afficher le repère</translation>
    </message>
    <message>
        <source>Export measurements and analysis to XML file</source>
        <translation>Exporter les mesures et analyses dans un fichier XML</translation>
    </message>
    <message>
        <source>Force export occlusion statistics to XML file</source>
        <translation>Forcer l&apos;exportation des statistiques d&apos;occlusion dans un fichier XML</translation>
    </message>
    <message>
        <source>Display planes at the end of the measurements</source>
        <translation>Afficher les plans à la fin des mesures</translation>
    </message>
    <message>
        <source>Create Par-index segments from teeth measurements</source>
        <translation>Créer les segments de l&apos;indice PAR à partir des mesures des dents</translation>
    </message>
    <message>
        <source>Show shinning models</source>
        <translation>Afficher des modèles brillants</translation>
    </message>
    <message>
        <source>Show tips</source>
        <translation>Afficher les astuces</translation>
    </message>
    <message>
        <source>Set custom widget at startup</source>
        <translation>Définir un widget personnalisé au démarrage</translation>
    </message>
    <message>
        <source>Enable mod custom widget</source>
        <translation>Activer le mode widget personnalisé</translation>
    </message>
    <message>
        <source>Enable mod tabs</source>
        <translation>Activer le mode onglets</translation>
    </message>
    <message>
        <source>Show information about new version at startup</source>
        <translation>Afficher les informations sur la nouvelle version au démarrage</translation>
    </message>
    <message>
        <source>The height of the incisors</source>
        <translation>Hauteur des incisives</translation>
    </message>
    <message>
        <source>Rotation single step (in degrees)</source>
        <translation>Pas de rotation unique (en degrés)</translation>
    </message>
    <message>
        <source>Translation single step (in mm)</source>
        <translation>Pas de translation unique (en mm)</translation>
    </message>
    <message>
        <source>Soft tissue movement multiplier</source>
        <translation>Multiplicateur du mouvement des tissus mous</translation>
    </message>
    <message>
        <source>Measurement plane size</source>
        <translation>Taille du plan de mesure</translation>
    </message>
    <message>
        <source>Measurement plane transparency</source>
        <translation>Transparence du plan de mesure</translation>
    </message>
    <message>
        <source>Measurement dot size</source>
        <translation>Taille du point de mesure</translation>
    </message>
    <message>
        <source>Gizmos handle radius</source>
        <translation>Rayon des poignées du manipulateur</translation>
    </message>
    <message>
        <source>Custom gizmos design enabled?</source>
        <translation>Apparence personnalisée du manipulateur activée ?</translation>
    </message>
    <message>
        <source>Gizmos line length</source>
        <translation>Longueur de ligne du manipulateur</translation>
    </message>
    <message>
        <source>Gizmos line width</source>
        <translation>Épaisseur de ligne du manipulateur</translation>
    </message>
    <message>
        <source>Gizmos arrowhead length</source>
        <translation>Longueur de la pointe de flèche du manipulateur</translation>
    </message>
    <message>
        <source>Gizmos arrowhead width</source>
        <translation>Largeur de la pointe de flèche du manipulateur</translation>
    </message>
    <message>
        <source>Force unit description:</source>
        <translation>Description de l&apos;unité de force :</translation>
    </message>
    <message>
        <source>Always open models from following path</source>
        <translation>Toujours ouvrir les modèles depuis le chemin suivant</translation>
    </message>
    <message>
        <source>  Select  </source>
        <translation>  Sélectionner  </translation>
    </message>
    <message>
        <source>Use update address location</source>
        <translation>Utiliser l&apos;adresse de mise à jour</translation>
    </message>
    <message>
        <source>Warning</source>
        <extracomment>Ostrzezenie</extracomment>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>To apply settings please restart application</source>
        <translation>Pour appliquer les paramètres, veuillez redémarrer l&apos;application</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Couleur de fond</translation>
    </message>
    <message>
        <source>Grid color</source>
        <translation>Couleur de la grille</translation>
    </message>
    <message>
        <source>Maxilla arch</source>
        <translation>Arcade maxillaire</translation>
    </message>
    <message>
        <source>Maxilla arch measurements</source>
        <translation>Mesures de l&apos;arcade maxillaire</translation>
    </message>
    <message>
        <source>Mandible arch</source>
        <translation>Arcade mandibulaire</translation>
    </message>
    <message>
        <source>Mandible arch measurements</source>
        <translation>Mesures de l&apos;arcade mandibulaire</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Mesures</translation>
    </message>
    <message>
        <source>Active measurement</source>
        <translation>Mesure active</translation>
    </message>
    <message>
        <source>Symetry axis</source>
        <translation>Axe de symétrie</translation>
    </message>
    <message>
        <source>Maxilla symetry left</source>
        <translation>Symétrie maxillaire gauche</translation>
    </message>
    <message>
        <source>Maxilla symetry right</source>
        <translation>Symétrie maxillaire droite</translation>
    </message>
    <message>
        <source>Mandible symetry left</source>
        <translation>Symétrie mandibulaire gauche</translation>
    </message>
    <message>
        <source>Mandible symetry right</source>
        <translation>Symétrie mandibulaire droite</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>Plan horizontal</translation>
    </message>
    <message>
        <source>Active horizontal plane</source>
        <translation>Plan horizontal actif</translation>
    </message>
    <message>
        <source>Sagittal plane</source>
        <translation>Plan sagittal</translation>
    </message>
    <message>
        <source>Active sagittal plane</source>
        <translation>Plan sagittal actif</translation>
    </message>
    <message>
        <source>Frontal plane</source>
        <translation>Plan frontal</translation>
    </message>
    <message>
        <source>Active frontal plane</source>
        <translation>Plan frontal actif</translation>
    </message>
    <message>
        <source>Tooth contour points</source>
        <translation>Points du contour de la dent</translation>
    </message>
    <message>
        <source>Not finished tooth contours</source>
        <translation>Contours de dents non terminés</translation>
    </message>
    <message>
        <source>Tooth contours</source>
        <translation>Contours des dents</translation>
    </message>
    <message>
        <source>Tooth axis</source>
        <translation>Axe de la dent</translation>
    </message>
    <message>
        <source>Maxilla arch 3D</source>
        <translation>Arcade maxillaire 3D</translation>
    </message>
    <message>
        <source>Mandible arch 3D</source>
        <translation>Arcade mandibulaire 3D</translation>
    </message>
    <message>
        <source>Arch 3D points 1</source>
        <translation>Points de l&apos;arcade 3D 1</translation>
    </message>
    <message>
        <source>Arch 3D points 2</source>
        <translation>Points de l&apos;arcade 3D 2</translation>
    </message>
    <message>
        <source>Yellow Brackets Arch</source>
        <translation>Arc de brackets jaune</translation>
    </message>
    <message>
        <source>Blue Brackets Arch</source>
        <translation>Arc de brackets bleu</translation>
    </message>
    <message>
        <source>Red Brackets Arch</source>
        <translation>Arc de brackets rouge</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Attachement</translation>
    </message>
    <message>
        <source>Point of pressure</source>
        <translation>Point de pression</translation>
    </message>
    <message>
        <source>Other elements</source>
        <translation>Autres éléments</translation>
    </message>
    <message>
        <source>Basic model</source>
        <extracomment>Basic model</extracomment>
        <translation>Modèle de base</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Dents</translation>
    </message>
    <message>
        <source>Gingiva</source>
        <translation>Gencive</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Pick</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Épaisseur</translation>
    </message>
    <message>
        <source>Plane size</source>
        <translation>Taille du plan</translation>
    </message>
    <message>
        <source>XY-plane grid</source>
        <translation>Grille du plan XY</translation>
    </message>
    <message>
        <source>YZ-plane grid</source>
        <translation>Grille du plan YZ</translation>
    </message>
    <message>
        <source>ZX-plane grid</source>
        <translation>Grille du plan ZX</translation>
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
        <translation>Afficher la grille au démarrage</translation>
    </message>
    <message>
        <source>First additional picture tag</source>
        <translation>Première étiquette d&apos;image supplémentaire</translation>
    </message>
    <message>
        <source>Second additional picture tag</source>
        <translation>Deuxième étiquette d&apos;image supplémentaire</translation>
    </message>
    <message>
        <source>Third additional picture tag</source>
        <translation>Troisième étiquette d&apos;image supplémentaire</translation>
    </message>
    <message>
        <source>Fourth additional picture tag</source>
        <translation>Quatrième étiquette d&apos;image supplémentaire</translation>
    </message>
    <message>
        <source>Fifth additional picture tag</source>
        <translation>Cinquième étiquette d&apos;image supplémentaire</translation>
    </message>
    <message>
        <source>Use this tag</source>
        <translation>Utiliser cette étiquette</translation>
    </message>
    <message>
        <source>Pick icon</source>
        <translation>Choisir une icône</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Critique</translation>
    </message>
    <message>
        <source>Movement</source>
        <translation>Mouvement</translation>
    </message>
    <message>
        <source>Root Movement</source>
        <translation>Mouvement radiculaire</translation>
    </message>
    <message>
        <source>A-P Movement</source>
        <translation>Mouvement antéro-postérieur</translation>
    </message>
    <message>
        <source>Incisors and canines</source>
        <translation>Incisives et canines</translation>
    </message>
    <message>
        <source>Intrusion warning</source>
        <translation>Avertissement d&apos;ingression</translation>
    </message>
    <message>
        <source>Intrusion critical</source>
        <translation>Ingression critique</translation>
    </message>
    <message>
        <source>Extrusion warning</source>
        <translation>Avertissement d&apos;égression</translation>
    </message>
    <message>
        <source>Extrusion critical</source>
        <translation>Égression critique</translation>
    </message>
    <message>
        <source>Premolars and molars (Extrusion/Intrusion)</source>
        <translation>Prémolaires et molaires (égression/ingression)</translation>
    </message>
    <message>
        <source>Upper central incisors and lower incisors</source>
        <translation>Incisives centrales supérieures et incisives inférieures</translation>
    </message>
    <message>
        <source>Canines and premolars</source>
        <translation>Canines et prémolaires</translation>
    </message>
    <message>
        <source>Upper lateral incisors</source>
        <translation>Incisives latérales supérieures</translation>
    </message>
    <message>
        <source>Molars</source>
        <translation>Molaires</translation>
    </message>
    <message>
        <source>Select icon to tag</source>
        <translation>Sélectionner l&apos;icône de l&apos;étiquette</translation>
    </message>
    <message>
        <source>Image files (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</source>
        <translation>Fichiers image (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>File load error. Format is not recognizable.</source>
        <translation>Erreur de chargement du fichier. Format non reconnu.</translation>
    </message>
    <message>
        <source>The icon could not be written to %1.</source>
        <translation>L&apos;icône n&apos;a pas pu être écrite dans %1.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ArchesTabWidget</name>
    <message>
        <source>Show brackets</source>
        <translation>Afficher les brackets</translation>
    </message>
    <message>
        <source>Show brackets on wire</source>
        <translation>Afficher les brackets sur l&apos;arc</translation>
    </message>
    <message>
        <source>Show arches in global scope</source>
        <translation>Afficher les arcs dans le repère global</translation>
    </message>
    <message>
        <source>Position maxilla arch</source>
        <translation>Positionner l&apos;arc maxillaire</translation>
    </message>
    <message>
        <source>Position mandible arch</source>
        <translation>Positionner l&apos;arc mandibulaire</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Maxillaire</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Mandibule</translation>
    </message>
    <message>
        <source>Arch type</source>
        <translation>Type d&apos;arc</translation>
    </message>
    <message>
        <source>Lock manual changes</source>
        <translation>Verrouiller les modifications manuelles</translation>
    </message>
    <message>
        <source>Clipping</source>
        <translation>Découpe</translation>
    </message>
    <message>
        <source>begin</source>
        <translation>début</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>end</source>
        <translation>fin</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Échelle</translation>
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
        <translation>Longueur d&apos;arcade</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>From measurements</source>
        <translation>Depuis les mesures</translation>
    </message>
    <message>
        <source>Width 3-3</source>
        <translation>Largeur 3-3</translation>
    </message>
    <message>
        <source>Width 6-6</source>
        <translation>Largeur 6-6</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Bolton measurements</source>
        <translation>Mesures de Bolton</translation>
    </message>
    <message>
        <source>Show Bolton measurement</source>
        <translation>Afficher la mesure de Bolton</translation>
    </message>
    <message>
        <source>Middle point offset</source>
        <translation>Décalage du point milieu</translation>
    </message>
    <message>
        <source>Display numbers</source>
        <translation>Afficher les numéros</translation>
    </message>
    <message>
        <source>Display measurements</source>
        <translation>Afficher les mesures</translation>
    </message>
    <message>
        <source>Display nothing</source>
        <translation>Ne rien afficher</translation>
    </message>
    <message>
        <source>(UNDEFINED)</source>
        <translation>(NON DÉFINI)</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ArticulatorAnimationWidget</name>
    <message>
        <source>Ping - pong</source>
        <translation>Aller-retour</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Boucle</translation>
    </message>
    <message>
        <source>Calculate oclusion</source>
        <translation>Calculer l&apos;occlusion</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Virtual articulator animation</source>
        <translation>Animation de l&apos;articulateur virtuel</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Minimum value</source>
        <translation>Valeur minimale</translation>
    </message>
    <message>
        <source>Maximum value</source>
        <translation>Valeur maximale</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervalle</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Protrusion</source>
        <translation>Propulsion</translation>
    </message>
    <message>
        <source>Rotation around condyles</source>
        <translation>Rotation autour des condyles</translation>
    </message>
    <message>
        <source>Rotation around right condyle</source>
        <translation>Rotation autour du condyle droit</translation>
    </message>
    <message>
        <source>Rotation around left condyle</source>
        <translation>Rotation autour du condyle gauche</translation>
    </message>
    <message>
        <source>Articulator examine</source>
        <translation>Examen à l&apos;articulateur</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>degrés</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AssignToothDialog</name>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AttachmentSelectionDialog</name>
    <message>
        <source>Editing attachment</source>
        <translation>Modification de l&apos;attachement</translation>
    </message>
    <message>
        <source>Attachment selection</source>
        <translation>Sélection de l&apos;attachement</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Classique</translation>
    </message>
    <message>
        <source>Recessed</source>
        <translation>En retrait</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autre</translation>
    </message>
    <message>
        <source>Pick type</source>
        <translation>Choisir le type</translation>
    </message>
    <message>
        <source>Pick shape</source>
        <translation>Choisir la forme</translation>
    </message>
    <message>
        <source>Pick size</source>
        <translation>Choisir la taille</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Buccal</source>
        <translation>Vestibulaire</translation>
    </message>
    <message>
        <source>Lingual</source>
        <translation>Lingual</translation>
    </message>
    <message>
        <source>Allow free movement</source>
        <translation>Autoriser le mouvement libre</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AutoSetupTabWidget</name>
    <message>
        <source>Create Walla Ridge</source>
        <translation>Créer la crête WALA</translation>
    </message>
    <message>
        <source>AutoSetup</source>
        <translation>Set-up automatique</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Avertissement !</translation>
    </message>
    <message>
        <source>The automatic set-up needs both jaws.</source>
        <translation>Le set-up automatique nécessite les deux arcades.</translation>
    </message>
    <message>
        <source>Creating brackets set...</source>
        <translation>Création du jeu de brackets...</translation>
    </message>
    <message>
        <source>The lower teeth give no ridge to place them on.</source>
        <translation>Les dents inférieures ne donnent aucune crête sur laquelle les placer.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::BaseViewWidget</name>
    <message>
        <source>Warning!</source>
        <translation>Avertissement !</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::BracketMesurementsFloatingWindow</name>
    <message>
        <source>Bracket measurement</source>
        <translation>Mesure du bracket</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::BracketPositionHelper</name>
    <message>
        <source>Bracket position</source>
        <translation>Position du bracket</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Rotate CW</source>
        <translation>Rotation horaire</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Rotate CCW</source>
        <translation>Rotation antihoraire</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Move step [mm]</source>
        <translation>Pas de déplacement [mm]</translation>
    </message>
    <message>
        <source>Rotate step [angles]</source>
        <translation>Pas de rotation [degrés]</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::BracketsTabWidget</name>
    <message>
        <source>Point alignment mode</source>
        <translation>Mode d&apos;alignement des points</translation>
    </message>
    <message>
        <source>Select library</source>
        <translation>Sélectionner la bibliothèque</translation>
    </message>
    <message>
        <source>Turn off alignment mode</source>
        <translation>Désactiver le mode d&apos;alignement</translation>
    </message>
    <message>
        <source>Save brackets XML as</source>
        <translation>Enregistrer le XML des brackets sous</translation>
    </message>
    <message>
        <source>XML files (*.xml)</source>
        <translation>Fichiers XML (*.xml)</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>Erreur d&apos;exportation</translation>
    </message>
    <message>
        <source>Error during file export</source>
        <translation>Erreur lors de l&apos;exportation du fichier</translation>
    </message>
    <message>
        <source>Bracket used in this case:</source>
        <translation>Bracket utilisé dans ce cas :</translation>
    </message>
    <message>
        <source>not seated</source>
        <translation>non posée</translation>
    </message>
    <message>
        <source>Select brackets to:</source>
        <translation>Sélectionner les brackets pour :</translation>
    </message>
    <message>
        <source>From XML</source>
        <translation>Depuis XML</translation>
    </message>
    <message>
        <source>From lib</source>
        <translation>Depuis la bibliothèque</translation>
    </message>
    <message>
        <source>Keep present</source>
        <translation>Conserver les actuels</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Load brackets XML</source>
        <translation>Charger le XML des brackets</translation>
    </message>
    <message>
        <source>Import error</source>
        <translation>Erreur d&apos;importation</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation>Le fichier %1 ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>Unaccept</source>
        <translation>Annuler l&apos;acceptation</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accepter</translation>
    </message>
    <message>
        <source>Off refine</source>
        <translation>Affinage désactivé</translation>
    </message>
    <message>
        <source>On refine</source>
        <translation>Affinage activé</translation>
    </message>
    <message>
        <source>current bracket</source>
        <translation>bracket courant</translation>
    </message>
    <message>
        <source>Brackets settings</source>
        <translation>Paramètres des brackets</translation>
    </message>
    <message>
        <source>Apply brackets for all teeth</source>
        <translation>Appliquer les brackets à toutes les dents</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>Paramètres généraux</translation>
    </message>
    <message>
        <source>Distance to edge</source>
        <translation>Distance au bord</translation>
    </message>
    <message>
        <source>Use bracket</source>
        <translation>Utiliser le bracket</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type :</translation>
    </message>
    <message>
        <source>Bracket:</source>
        <translation>Bracket :</translation>
    </message>
    <message>
        <source>Torque:</source>
        <translation>Torque :</translation>
    </message>
    <message>
        <source>Ang. correction:</source>
        <translation>Correction d&apos;angulation :</translation>
    </message>
    <message>
        <source>Catalog no:</source>
        <translation>N° de catalogue :</translation>
    </message>
    <message>
        <source>Distance to previous: </source>
        <translation>Distance au précédent : </translation>
    </message>
    <message>
        <source>Slot play: </source>
        <translation>Jeu dans la gorge : </translation>
    </message>
    <message>
        <source>Reset bracket</source>
        <translation>Réinitialiser le bracket</translation>
    </message>
    <message>
        <source>Selected set to apply: </source>
        <translation>Jeu sélectionné à appliquer : </translation>
    </message>
    <message>
        <source>Apply selected set</source>
        <translation>Appliquer le jeu sélectionné</translation>
    </message>
    <message>
        <source>Show brackets on wire</source>
        <translation>Afficher les brackets sur l&apos;arc</translation>
    </message>
    <message>
        <source>Show stripping for all teeth</source>
        <translation>Afficher le stripping de toutes les dents</translation>
    </message>
    <message>
        <source>Check collisions between teeth</source>
        <translation>Vérifier les collisions entre les dents</translation>
    </message>
    <message>
        <source>Arrangement of teeth on wire</source>
        <translation>Disposition des dents sur l&apos;arc</translation>
    </message>
    <message>
        <source>Copy position from another model</source>
        <translation>Copier la position d&apos;un autre modèle</translation>
    </message>
    <message>
        <source>Auto rotate model</source>
        <translation>Rotation automatique du modèle</translation>
    </message>
    <message>
        <source>Blue Axis</source>
        <translation>Axe bleu</translation>
    </message>
    <message>
        <source>Yellow Axis</source>
        <translation>Axe jaune</translation>
    </message>
    <message>
        <source>Red Axis</source>
        <translation>Axe rouge</translation>
    </message>
    <message>
        <source>Generate XML</source>
        <translation>Générer le XML</translation>
    </message>
    <message>
        <source>Used bracket list</source>
        <translation>Liste des brackets utilisés</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Avertissement !</translation>
    </message>
    <message>
        <source>Tooth brackets libraries are not installed. IPA will not work from this reason.</source>
        <translation>Les bibliothèques de brackets ne sont pas installées. Pour cette raison, IPA ne fonctionnera pas.</translation>
    </message>
    <message>
        <source>Teeth do not have a measurements. IPA will not work from this reason.</source>
        <translation>Les dents n&apos;ont pas de mesures. Pour cette raison, IPA ne fonctionnera pas.</translation>
    </message>
    <message>
        <source>Checking collisions between teeth</source>
        <translation>Vérification des collisions entre les dents</translation>
    </message>
    <message>
        <source>Can not put brackets on wires because this wires has no permision</source>
        <translation>Impossible de placer les brackets sur les arcs car ces arcs n&apos;ont pas l&apos;autorisation</translation>
    </message>
    <message>
        <source>Can not put brackets on upper wire because this wire has no permision</source>
        <translation>Impossible de placer les brackets sur l&apos;arc supérieur car cet arc n&apos;a pas l&apos;autorisation</translation>
    </message>
    <message>
        <source>Can not put brackets on lower wire because this wire has no permision</source>
        <translation>Impossible de placer les brackets sur l&apos;arc inférieur car cet arc n&apos;a pas l&apos;autorisation</translation>
    </message>
    <message>
        <source>Can not put brackets on wire</source>
        <translation>Impossible de placer les brackets sur l&apos;arc</translation>
    </message>
    <message>
        <source>Copy from:</source>
        <translation>Copier depuis :</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Maxilla 1-5 brackets:</source>
        <translation>Brackets maxillaires 1-5 :</translation>
    </message>
    <message>
        <source>Maxilla 6-7 brackets:</source>
        <translation>Brackets maxillaires 6-7 :</translation>
    </message>
    <message>
        <source>Mandible 1-5 brackets:</source>
        <translation>Brackets mandibulaires 1-5 :</translation>
    </message>
    <message>
        <source>Mandible 6-7 brackets:</source>
        <translation>Brackets mandibulaires 6-7 :</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::CephalometryLiveTable</name>
    <message>
        <source>Cephalometry results</source>
        <translation>Résultats de la céphalométrie</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Signe</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Attendu</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Écart</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Différence</translation>
    </message>
    <message>
        <source>Diagnosis</source>
        <translation>Diagnostic</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::CephalometryTabWidget</name>
    <message>
        <source>Cephalometry</source>
        <translation>Céphalométrie</translation>
    </message>
    <message>
        <source>Can not finish. All points is not clicked</source>
        <translation>Impossible de terminer. Tous les points n&apos;ont pas été cliqués</translation>
    </message>
    <message>
        <source>Cephalometry picture is undefined</source>
        <translation>L&apos;image céphalométrique n&apos;est pas définie</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>Do you want to add results picture?</source>
        <translation>Voulez-vous ajouter l&apos;image des résultats ?</translation>
    </message>
    <message>
        <source>Enter picture name:</source>
        <translation>Saisissez le nom de l&apos;image :</translation>
    </message>
    <message>
        <source>Patient&apos;s name</source>
        <translation>Nom du patient</translation>
    </message>
    <message>
        <source>Please enter patient&apos;s full name</source>
        <translation>Veuillez saisir le nom complet du patient</translation>
    </message>
    <message>
        <source>Model file</source>
        <translation>Fichier de modèle</translation>
    </message>
    <message>
        <source>Save result</source>
        <translation>Enregistrer le résultat</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>Fichier CSV (*.csv)</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>Fichier PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Can not write the result file %1</source>
        <translation>Impossible d&apos;écrire le fichier de résultats %1</translation>
    </message>
    <message>
        <source>Open result file</source>
        <translation>Ouvrir le fichier de résultats</translation>
    </message>
    <message>
        <source>Do you want to open the result file?</source>
        <translation>Voulez-vous ouvrir le fichier de résultats ?</translation>
    </message>
    <message>
        <source>Cephalometry surgery report</source>
        <translation>Rapport chirurgical de céphalométrie</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>angles</source>
        <translation>degrés</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Translation</translation>
    </message>
    <message>
        <source>Start from the beginning</source>
        <translation>Recommencer depuis le début</translation>
    </message>
    <message>
        <source>Reset adjustments</source>
        <translation>Réinitialiser les corrections</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Next point</source>
        <translation>Point suivant</translation>
    </message>
    <message>
        <source>Prev point</source>
        <translation>Point précédent</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparer</translation>
    </message>
    <message>
        <source>Show help picture</source>
        <translation>Afficher l&apos;image d&apos;aide</translation>
    </message>
    <message>
        <source>Show cephalometry point name</source>
        <translation>Afficher le nom du point céphalométrique</translation>
    </message>
    <message>
        <source>Move along line</source>
        <translation>Déplacer le long de la ligne</translation>
    </message>
    <message>
        <source>Adjustments:</source>
        <translation>Corrections :</translation>
    </message>
    <message>
        <source>Gamma:</source>
        <translation>Gamma :</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Luminosité :</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Contraste :</translation>
    </message>
    <message>
        <source>Point size:</source>
        <comment>the same label in Polish</comment>
        <translation>Taille du point :</translation>
    </message>
    <message>
        <source>Label text size:</source>
        <comment>the same label in Polish</comment>
        <translation>Taille du texte des étiquettes :</translation>
    </message>
    <message>
        <source>Compare to:</source>
        <translation>Comparer à :</translation>
    </message>
    <message>
        <source>Compare with:</source>
        <translation>Comparer avec :</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>Cephalometry wizard</source>
        <translation>Assistant de céphalométrie</translation>
    </message>
    <message>
        <source>Compare cephalometries</source>
        <translation>Comparer des céphalométries</translation>
    </message>
    <message>
        <source>Surgery</source>
        <translation>Chirurgie</translation>
    </message>
    <message>
        <source>Add new cephalometry</source>
        <translation>Ajouter une nouvelle céphalométrie</translation>
    </message>
    <message>
        <source>Edit cephalometry</source>
        <translation>Modifier la céphalométrie</translation>
    </message>
    <message>
        <source>Draw soft tissue</source>
        <translation>Dessiner les tissus mous</translation>
    </message>
    <message>
        <source>Erase soft tissue</source>
        <translation>Effacer les tissus mous</translation>
    </message>
    <message>
        <source>Show points</source>
        <translation>Afficher les points</translation>
    </message>
    <message>
        <source>Show lines</source>
        <translation>Afficher les lignes</translation>
    </message>
    <message>
        <source>Show soft tisue</source>
        <translation>Afficher les tissus mous</translation>
    </message>
    <message>
        <source>Compare values</source>
        <translation>Comparer les valeurs</translation>
    </message>
    <message>
        <source>Add help line</source>
        <translation>Ajouter une ligne d&apos;aide</translation>
    </message>
    <message>
        <source>Print report</source>
        <translation>Imprimer le rapport</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Change line name</source>
        <translation>Changer le nom de la ligne</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nouveau nom :</translation>
    </message>
    <message>
        <source>Creating cephalometry</source>
        <translation>Création de la céphalométrie</translation>
    </message>
    <message>
        <source>Can not do cephalometry without set cephalometry image.</source>
        <translation>Impossible de faire une céphalométrie sans image céphalométrique définie.</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibrage</translation>
    </message>
    <message>
        <source>Do you want to calibrate picture? Without calibration linear results of the analysis will be not available</source>
        <translation>Voulez-vous calibrer l&apos;image ? Sans calibrage, les résultats linéaires de l&apos;analyse ne seront pas disponibles</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Do you want overwrite present cephalometry that was done on this picture?</source>
        <translation>Voulez-vous remplacer la céphalométrie existante réalisée sur cette image ?</translation>
    </message>
    <message>
        <source>File error</source>
        <translation>Erreur de fichier</translation>
    </message>
    <message>
        <source>Can not load cephalometry file</source>
        <translation>Impossible de charger le fichier de céphalométrie</translation>
    </message>
    <message>
        <source>Can not load cephalometry due to invalid XML file</source>
        <translation>Impossible de charger la céphalométrie : fichier XML non valide</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>Choisir une image</translation>
    </message>
    <message>
        <source> [no date]</source>
        <translation> [sans date]</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::CephalometryWizard</name>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Show all points</source>
        <translation>Afficher tous les points</translation>
    </message>
    <message>
        <source>Add help picture</source>
        <translation>Ajouter une image d&apos;aide</translation>
    </message>
    <message>
        <source>List of points:</source>
        <translation>Liste des points :</translation>
    </message>
    <message>
        <source>Prev point</source>
        <translation>Point précédent</translation>
    </message>
    <message>
        <source>Next point</source>
        <translation>Point suivant</translation>
    </message>
    <message>
        <source>Image files (*.jpg)</source>
        <translation>Fichiers image (*.jpg)</translation>
    </message>
    <message>
        <source>Can not read the picture %1</source>
        <translation>Impossible de lire l&apos;image %1</translation>
    </message>
    <message>
        <source>Save cephalometry XML as</source>
        <translation>Enregistrer le XML de céphalométrie sous</translation>
    </message>
    <message>
        <source>XML files (*.xml)</source>
        <translation>Fichiers XML (*.xml)</translation>
    </message>
    <message>
        <source>Saving cephalometry error</source>
        <translation>Erreur d&apos;enregistrement de la céphalométrie</translation>
    </message>
    <message>
        <source>Can not save cephalometry file %1: %2</source>
        <translation>Impossible d&apos;enregistrer le fichier de céphalométrie %1 : %2</translation>
    </message>
    <message>
        <source>Function name</source>
        <translation>Nom de la fonction</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>Standart value</source>
        <translation>Valeur standard</translation>
    </message>
    <message>
        <source>Standart deviation</source>
        <translation>Écart type</translation>
    </message>
    <message>
        <source>Right angle direction</source>
        <translation>Sens de l&apos;angle droit</translation>
    </message>
    <message>
        <source>Add function</source>
        <translation>Ajouter une fonction</translation>
    </message>
    <message>
        <source>Save function</source>
        <translation>Enregistrer la fonction</translation>
    </message>
    <message>
        <source>Remove selected function</source>
        <translation>Supprimer la fonction sélectionnée</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Choose point</source>
        <translation>Choisir un point</translation>
    </message>
    <message>
        <source>Choose line</source>
        <translation>Choisir une ligne</translation>
    </message>
    <message>
        <source>Choose function</source>
        <translation>Choisir une fonction</translation>
    </message>
    <message>
        <source>Adding function error</source>
        <translation>Erreur d&apos;ajout de fonction</translation>
    </message>
    <message>
        <source>Function name is empty</source>
        <translation>Le nom de la fonction est vide</translation>
    </message>
    <message>
        <source>Function symbol is empty</source>
        <translation>Le symbole de la fonction est vide</translation>
    </message>
    <message>
        <source>Function name is already exists</source>
        <translation>Le nom de la fonction existe déjà</translation>
    </message>
    <message>
        <source>Function symbol is already exists</source>
        <translation>Le symbole de la fonction existe déjà</translation>
    </message>
    <message>
        <source>Function deviation is wrong definied. Must be a number different from 0</source>
        <translation>L&apos;écart de la fonction est mal défini. Il doit être un nombre différent de 0</translation>
    </message>
    <message>
        <source>Function type is not choose</source>
        <translation>Le type de fonction n&apos;est pas choisi</translation>
    </message>
    <message>
        <source>Function arguments can not be the same</source>
        <translation>Les arguments de la fonction ne peuvent pas être identiques</translation>
    </message>
    <message>
        <source>Function arguments is not choose</source>
        <translation>Les arguments de la fonction ne sont pas choisis</translation>
    </message>
    <message>
        <source>Saving function error</source>
        <translation>Erreur d&apos;enregistrement de la fonction</translation>
    </message>
    <message>
        <source>Function can not sum itself</source>
        <translation>La fonction ne peut pas s&apos;additionner elle-même</translation>
    </message>
    <message>
        <source>Save function as new</source>
        <translation>Enregistrer la fonction comme nouvelle</translation>
    </message>
    <message>
        <source>Removing function error</source>
        <translation>Erreur de suppression de la fonction</translation>
    </message>
    <message>
        <source>Function is use in sum of functions!</source>
        <translation>La fonction est utilisée dans une somme de fonctions !</translation>
    </message>
    <message>
        <source>Line name:</source>
        <translation>Nom de la ligne :</translation>
    </message>
    <message>
        <source>Symbol:</source>
        <translation>Symbole :</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Perpendicular to first point</source>
        <translation>Perpendiculaire au premier point</translation>
    </message>
    <message>
        <source>Do not end line on first point</source>
        <translation>Ne pas terminer la ligne au premier point</translation>
    </message>
    <message>
        <source>Perpendicular to second point</source>
        <translation>Perpendiculaire au second point</translation>
    </message>
    <message>
        <source>Do not end line on second point</source>
        <translation>Ne pas terminer la ligne au second point</translation>
    </message>
    <message>
        <source>Parallel to X</source>
        <translation>Parallèle à X</translation>
    </message>
    <message>
        <source>Parallel to Y</source>
        <translation>Parallèle à Y</translation>
    </message>
    <message>
        <source>Hide this line</source>
        <translation>Masquer cette ligne</translation>
    </message>
    <message>
        <source>Add line</source>
        <translation>Ajouter une ligne</translation>
    </message>
    <message>
        <source>Save line</source>
        <translation>Enregistrer la ligne</translation>
    </message>
    <message>
        <source>Remove selected line</source>
        <translation>Supprimer la ligne sélectionnée</translation>
    </message>
    <message>
        <source>Choose first point</source>
        <translation>Choisir le premier point</translation>
    </message>
    <message>
        <source>Choose second point</source>
        <translation>Choisir le second point</translation>
    </message>
    <message>
        <source>Adding line error</source>
        <translation>Erreur d&apos;ajout de ligne</translation>
    </message>
    <message>
        <source>Please select line points</source>
        <translation>Veuillez sélectionner les points de la ligne</translation>
    </message>
    <message>
        <source>Selected line points must be different</source>
        <translation>Les points sélectionnés de la ligne doivent être différents</translation>
    </message>
    <message>
        <source>Line name is empty</source>
        <translation>Le nom de la ligne est vide</translation>
    </message>
    <message>
        <source>Line symbol is empty</source>
        <translation>Le symbole de la ligne est vide</translation>
    </message>
    <message>
        <source>Save line as new</source>
        <translation>Enregistrer la ligne comme nouvelle</translation>
    </message>
    <message>
        <source>Line symbol already exists</source>
        <translation>Le symbole de la ligne existe déjà</translation>
    </message>
    <message>
        <source>Line contains this points already exists : </source>
        <translation>Une ligne contenant ces points existe déjà : </translation>
    </message>
    <message>
        <source>Line name already exists</source>
        <translation>Le nom de la ligne existe déjà</translation>
    </message>
    <message>
        <source>Removing line error</source>
        <translation>Erreur de suppression de la ligne</translation>
    </message>
    <message>
        <source>Line is use in function!</source>
        <translation>La ligne est utilisée dans une fonction !</translation>
    </message>
    <message>
        <source>Point name</source>
        <translation>Nom du point</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Project point on line</source>
        <translation>Projeter le point sur la ligne</translation>
    </message>
    <message>
        <source>Mid point</source>
        <translation>Point milieu</translation>
    </message>
    <message>
        <source>Cross line</source>
        <translation>Intersection de lignes</translation>
    </message>
    <message>
        <source>Rotate point</source>
        <translation>Faire pivoter le point</translation>
    </message>
    <message>
        <source>Hide this point</source>
        <translation>Masquer ce point</translation>
    </message>
    <message>
        <source>Add point</source>
        <translation>Ajouter un point</translation>
    </message>
    <message>
        <source>Save point</source>
        <translation>Enregistrer le point</translation>
    </message>
    <message>
        <source>Remove selected point</source>
        <translation>Supprimer le point sélectionné</translation>
    </message>
    <message>
        <source>Chose point to throw</source>
        <translation>Choisir le point à projeter</translation>
    </message>
    <message>
        <source>Chose line to throw</source>
        <translation>Choisir la ligne de projection</translation>
    </message>
    <message>
        <source>Chose point to rotate</source>
        <translation>Choisir le point à faire pivoter</translation>
    </message>
    <message>
        <source>Chose center point</source>
        <translation>Choisir le point central</translation>
    </message>
    <message>
        <source>Adding point error</source>
        <translation>Erreur d&apos;ajout de point</translation>
    </message>
    <message>
        <source>Point name is empty</source>
        <translation>Le nom du point est vide</translation>
    </message>
    <message>
        <source>Point symbol is empty</source>
        <translation>Le symbole du point est vide</translation>
    </message>
    <message>
        <source>Point name already exists</source>
        <translation>Le nom du point existe déjà</translation>
    </message>
    <message>
        <source>Point symbol already exists</source>
        <translation>Le symbole du point existe déjà</translation>
    </message>
    <message>
        <source>Choose rotate center point</source>
        <translation>Choisir le centre de rotation</translation>
    </message>
    <message>
        <source>Choose point to rotate</source>
        <translation>Choisir le point à faire pivoter</translation>
    </message>
    <message>
        <source>Choose line to throw</source>
        <translation>Choisir la ligne de projection</translation>
    </message>
    <message>
        <source>Choose point to throw</source>
        <translation>Choisir le point à projeter</translation>
    </message>
    <message>
        <source>Choose first point to midpoint</source>
        <translation>Choisir le premier point du milieu</translation>
    </message>
    <message>
        <source>Choose second point to midpoint</source>
        <translation>Choisir le second point du milieu</translation>
    </message>
    <message>
        <source>Choose first cross line</source>
        <translation>Choisir la première ligne d&apos;intersection</translation>
    </message>
    <message>
        <source>Choose second cross line</source>
        <translation>Choisir la seconde ligne d&apos;intersection</translation>
    </message>
    <message>
        <source>Lines can not be the same</source>
        <translation>Les lignes ne peuvent pas être identiques</translation>
    </message>
    <message>
        <source>Save point as new</source>
        <translation>Enregistrer le point comme nouveau</translation>
    </message>
    <message>
        <source>Removing point error</source>
        <translation>Erreur de suppression du point</translation>
    </message>
    <message>
        <source>Point is use in function!</source>
        <translation>Le point est utilisé dans une fonction !</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Angle with 2 lines</source>
        <translation>Angle par 2 lignes</translation>
    </message>
    <message>
        <source>Angle with 3 points</source>
        <translation>Angle par 3 points</translation>
    </message>
    <message>
        <source>Choose first arg</source>
        <translation>Choisir le premier argument</translation>
    </message>
    <message>
        <source>Choose fourth arg</source>
        <translation>Choisir le quatrième argument</translation>
    </message>
    <message>
        <source>Choose second arg</source>
        <translation>Choisir le deuxième argument</translation>
    </message>
    <message>
        <source>Choose third arg</source>
        <translation>Choisir le troisième argument</translation>
    </message>
    <message>
        <source>Choose type function</source>
        <translation>Choisir le type de fonction</translation>
    </message>
    <message>
        <source>Default left</source>
        <translation>Par défaut gauche</translation>
    </message>
    <message>
        <source>Default right</source>
        <translation>Par défaut droite</translation>
    </message>
    <message>
        <source>Default rus</source>
        <translation>Par défaut RUS</translation>
    </message>
    <message>
        <source>Difference in the length of the sections</source>
        <translation>Différence de longueur des segments</translation>
    </message>
    <message>
        <source>Distance line-line</source>
        <translation>Distance ligne-ligne</translation>
    </message>
    <message>
        <source>Distance point-line</source>
        <translation>Distance point-ligne</translation>
    </message>
    <message>
        <source>Distance point-point</source>
        <translation>Distance point-point</translation>
    </message>
    <message>
        <source>Distance point-point on plane</source>
        <translation>Distance point-point sur un plan</translation>
    </message>
    <message>
        <source>Edit analyse name</source>
        <translation>Modifier le nom de l&apos;analyse</translation>
    </message>
    <message>
        <source>Edit functions</source>
        <translation>Modifier les fonctions</translation>
    </message>
    <message>
        <source>Edit help pictures</source>
        <translation>Modifier les images d&apos;aide</translation>
    </message>
    <message>
        <source>Edit lines</source>
        <translation>Modifier les lignes</translation>
    </message>
    <message>
        <source>Edit points</source>
        <translation>Modifier les points</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>En-tête</translation>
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
        <translation>Angle signé par 3 points</translation>
    </message>
    <message>
        <source>Signed distance point to line</source>
        <translation>Distance signée point-ligne</translation>
    </message>
    <message>
        <source>Signed distance point-point on plane with ref point</source>
        <translation>Distance signée point-point sur un plan avec point de référence</translation>
    </message>
    <message>
        <source>Sum of functions</source>
        <translation>Somme de fonctions</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ChooseModelForSuperimpositionDialog</name>
    <message>
        <source>Compare</source>
        <translation>Comparer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Choose models to superimposition</source>
        <translation>Choisir les modèles à superposer</translation>
    </message>
    <message>
        <source>First model</source>
        <translation>Premier modèle</translation>
    </message>
    <message>
        <source>Second model</source>
        <translation>Second modèle</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ClientAccountDialog</name>
    <message>
        <source>Client Account Data</source>
        <translation>Données du compte client</translation>
    </message>
    <message>
        <source>Surgeon</source>
        <translation>Chirurgien</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Pays</translation>
    </message>
    <message>
        <source>Select Jaw Type</source>
        <translation>Sélectionner le type d&apos;arcade</translation>
    </message>
    <message>
        <source>Upper jaw</source>
        <translation>Arcade supérieure</translation>
    </message>
    <message>
        <source>Lower jaw</source>
        <translation>Arcade inférieure</translation>
    </message>
    <message>
        <source>Verification of Dicom Information</source>
        <translation>Vérification des informations DICOM</translation>
    </message>
    <message>
        <source>Patient Name</source>
        <translation>Nom du patient</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Creation date</source>
        <translation>Date de création</translation>
    </message>
    <message>
        <source>Name - Displayed in the Shell of Shared People</source>
        <translation>Nom - affiché dans l&apos;interface des personnes partagées</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ContourTabWidget</name>
    <message>
        <source>To start defining contours please select tooth on a contour tab.</source>
        <translation>Pour commencer à définir les contours, sélectionnez une dent dans l&apos;onglet des contours.</translation>
    </message>
    <message>
        <source>To change tooth axis please select tooth on a contour tab.
Then clip teeth.</source>
        <translation>Pour changer l&apos;axe de la dent, sélectionnez une dent dans l&apos;onglet des contours.
Puis découpez les dents.</translation>
    </message>
    <message>
        <source>To change tooth axis please select tooth on a contour tab.
Then add the cones.</source>
        <translation>Pour changer l&apos;axe de la dent, sélectionnez une dent dans l&apos;onglet des contours.
Puis ajoutez les cônes.</translation>
    </message>
    <message>
        <source>Attachment import</source>
        <translation>Importation d&apos;attachement</translation>
    </message>
    <message>
        <source>Select parent tooth</source>
        <translation>Sélectionner la dent porteuse</translation>
    </message>
    <message>
        <source>Aligners</source>
        <translation>Aligneurs</translation>
    </message>
    <message>
        <source>Open model file</source>
        <translation>Ouvrir un fichier de modèle</translation>
    </message>
    <message>
        <source>Model files (*.stl)</source>
        <translation>Fichiers de modèle (*.stl)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>No objects found</source>
        <translation>Aucun objet trouvé</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>All contours are accepted!</source>
        <translation>Tous les contours sont acceptés !</translation>
    </message>
    <message>
        <source>Contour already created</source>
        <translation>Contour déjà créé</translation>
    </message>
    <message>
        <source>Pick at least 4 points</source>
        <translation>Choisissez au moins 4 points</translation>
    </message>
    <message>
        <source>All contours are ready!</source>
        <translation>Tous les contours sont prêts !</translation>
    </message>
    <message>
        <source>Create at least 1 contour</source>
        <translation>Créez au moins 1 contour</translation>
    </message>
    <message>
        <source>Defining other contours will not be possible when you accept existing contours!</source>
        <translation>Il ne sera plus possible de définir d&apos;autres contours une fois les contours existants acceptés !</translation>
    </message>
    <message>
        <source>Finding contours is not possible for this model.
Try using the manual mode.
</source>
        <translation>La recherche des contours n&apos;est pas possible pour ce modèle.
Essayez le mode manuel.
</translation>
    </message>
    <message>
        <source>Finding contours is ready!</source>
        <translation>La recherche des contours est terminée !</translation>
    </message>
    <message>
        <source>Teeth segmentation is ready!</source>
        <translation>La segmentation des dents est prête !</translation>
    </message>
    <message>
        <source>Arch 3D</source>
        <translation>Arcade 3D</translation>
    </message>
    <message>
        <source>Check collisions after move</source>
        <translation>Vérifier les collisions après déplacement</translation>
    </message>
    <message>
        <source>Recalculate collisions</source>
        <translation>Recalculer les collisions</translation>
    </message>
    <message>
        <source>Move points on plane</source>
        <translation>Déplacer les points sur le plan</translation>
    </message>
    <message>
        <source>Biomehanic</source>
        <translation>Biomécanique</translation>
    </message>
    <message>
        <source>Align view to plane</source>
        <translation>Aligner la vue sur le plan</translation>
    </message>
    <message>
        <source>Soft tissue</source>
        <translation>Tissus mous</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Correction</translation>
    </message>
    <message>
        <source>[FRONT] Front-back range</source>
        <translation>[AVANT] Plage antéro-postérieure</translation>
    </message>
    <message>
        <source>[SIDE] Mesial-distal range</source>
        <translation>[CÔTÉ] Plage mésio-distale</translation>
    </message>
    <message>
        <source>[DEPTH] range</source>
        <translation>[PROFONDEUR] Plage</translation>
    </message>
    <message>
        <source>Selected : </source>
        <translation>Sélectionné : </translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Intermédiaire</translation>
    </message>
    <message>
        <source>Change layout name</source>
        <translation>Changer le nom de la disposition</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nouveau nom :</translation>
    </message>
    <message>
        <source>Copy layout</source>
        <translation>Copier la disposition</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Set-up</translation>
    </message>
    <message>
        <source>Teeth Segmentation</source>
        <translation>Segmentation des dents</translation>
    </message>
    <message>
        <source>Selected : NONE</source>
        <translation>Sélectionné : AUCUN</translation>
    </message>
    <message>
        <source>Step 0: Choose segmentation method</source>
        <translation>Étape 0 : choisir la méthode de segmentation</translation>
    </message>
    <message>
        <source>Step 1: Select points on upper teeth</source>
        <translation>Étape 1 : choisir les points sur les dents supérieures</translation>
    </message>
    <message>
        <source>Step 2: Select points on lower teeth</source>
        <translation>Étape 2 : choisir les points sur les dents inférieures</translation>
    </message>
    <message>
        <source>Step 3: Check contours on upper teeth</source>
        <translation>Étape 3 : vérifier les contours des dents supérieures</translation>
    </message>
    <message>
        <source>Step 4: Check contours on lower teeth</source>
        <translation>Étape 4 : vérifier les contours des dents inférieures</translation>
    </message>
    <message>
        <source>Step 5: Check cones on upper teeth</source>
        <translation>Étape 5 : vérifier les cônes des dents supérieures</translation>
    </message>
    <message>
        <source>Step 6: Check cones on lower teeth</source>
        <translation>Étape 6 : vérifier les cônes des dents inférieures</translation>
    </message>
    <message>
        <source>Step 7: Finalize</source>
        <translation>Étape 7 : finaliser</translation>
    </message>
    <message>
        <source> - Select points on upper teeth</source>
        <translation> - Choisir les points sur les dents supérieures</translation>
    </message>
    <message>
        <source> - Select points on lower teeth</source>
        <translation> - Choisir les points sur les dents inférieures</translation>
    </message>
    <message>
        <source> - Check contours on upper teeth</source>
        <translation> - Vérifier les contours des dents supérieures</translation>
    </message>
    <message>
        <source> - Check contours on lower teeth</source>
        <translation> - Vérifier les contours des dents inférieures</translation>
    </message>
    <message>
        <source> - Check cones on upper teeth</source>
        <translation> - Vérifier les cônes des dents supérieures</translation>
    </message>
    <message>
        <source> - Check cones on lower teeth</source>
        <translation> - Vérifier les cônes des dents inférieures</translation>
    </message>
    <message>
        <source> - Finalize</source>
        <translation> - Finaliser</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Smile simulation</source>
        <translation>Simulation du sourire</translation>
    </message>
    <message>
        <source>Picture rotation</source>
        <translation>Rotation de l&apos;image</translation>
    </message>
    <message>
        <source>Picture transparency</source>
        <translation>Transparence de l&apos;image</translation>
    </message>
    <message>
        <source>Tilt</source>
        <translation>Inclinaison</translation>
    </message>
    <message>
        <source>Defining teeth contours</source>
        <translation>Définition des contours des dents</translation>
    </message>
    <message>
        <source>Clip teeth</source>
        <translation>Découper les dents</translation>
    </message>
    <message>
        <source>Add cones</source>
        <translation>Ajouter les cônes</translation>
    </message>
    <message>
        <source>Teeth segmentation</source>
        <translation>Segmentation des dents</translation>
    </message>
    <message>
        <source>Change teeth contours</source>
        <translation>Modifier les contours des dents</translation>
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
        <translation>Points voisins à déplacer</translation>
    </message>
    <message>
        <source>Cone size</source>
        <translation>Taille du cône</translation>
    </message>
    <message>
        <source>Cone rotation</source>
        <translation>Rotation du cône</translation>
    </message>
    <message>
        <source>Select tooth:</source>
        <translation>Sélectionner la dent :</translation>
    </message>
    <message>
        <source>current tooth </source>
        <translation>dent courante </translation>
    </message>
    <message>
        <source>Create contour</source>
        <translation>Créer le contour</translation>
    </message>
    <message>
        <source>Remove contour</source>
        <translation>Supprimer le contour</translation>
    </message>
    <message>
        <source>Accept all contours</source>
        <translation>Accepter tous les contours</translation>
    </message>
    <message>
        <source>Aligner</source>
        <translation>Aligneur</translation>
    </message>
    <message>
        <source>Layout 1</source>
        <translation>Disposition 1</translation>
    </message>
    <message>
        <source>Layout 2</source>
        <translation>Disposition 2</translation>
    </message>
    <message>
        <source>Create layout from brackets on wire</source>
        <translation>Créer une disposition à partir des brackets sur l&apos;arc</translation>
    </message>
    <message>
        <source>Add intermediate position</source>
        <translation>Ajouter une position intermédiaire</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Dent</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Dents</translation>
    </message>
    <message>
        <source>Min deviation</source>
        <translation>Écart min.</translation>
    </message>
    <message>
        <source>Max deviation</source>
        <translation>Écart max.</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Calculate teeth distances</source>
        <translation>Calculer les distances des dents</translation>
    </message>
    <message>
        <source>Max move per step</source>
        <translation>Déplacement max. par étape</translation>
    </message>
    <message>
        <source>Max rotation per step</source>
        <translation>Rotation max. par étape</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Les deux</translation>
    </message>
    <message>
        <source>Only upper jaw</source>
        <translation>Arcade supérieure seule</translation>
    </message>
    <message>
        <source>Only lower jaw</source>
        <translation>Arcade inférieure seule</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Upload setup</source>
        <translation>Envoyer le set-up</translation>
    </message>
    <message>
        <source>Upload model to server</source>
        <translation>Envoyer le modèle au serveur</translation>
    </message>
    <message>
        <source>Create layout from 3D arch</source>
        <translation>Créer une disposition à partir de l&apos;arcade 3D</translation>
    </message>
    <message>
        <source>Create layout from arch</source>
        <translation>Créer une disposition à partir de l&apos;arcade</translation>
    </message>
    <message>
        <source>Calculate tooth position from</source>
        <translation>Calculer la position de la dent à partir de</translation>
    </message>
    <message>
        <source>measurements</source>
        <translation>mesures</translation>
    </message>
    <message>
        <source>long axis</source>
        <translation>grand axe</translation>
    </message>
    <message>
        <source>Add attachment</source>
        <translation>Ajouter un attachement</translation>
    </message>
    <message>
        <source>Screw movement</source>
        <translation>Mouvement hélicoïdal</translation>
    </message>
    <message>
        <source>Show plane of rotatnion</source>
        <translation>Afficher le plan de rotation</translation>
    </message>
    <message>
        <source>Show 3D arch</source>
        <translation>Afficher l&apos;arcade 3D</translation>
    </message>
    <message>
        <source>Show 3D arch in global scope</source>
        <translation>Afficher l&apos;arcade 3D dans le repère global</translation>
    </message>
    <message>
        <source>Simulate soft tissue movement</source>
        <translation>Simuler le mouvement des tissus mous</translation>
    </message>
    <message>
        <source>Show stripping for all teeth</source>
        <translation>Afficher le stripping de toutes les dents</translation>
    </message>
    <message>
        <source>Superimpose model</source>
        <translation>Superposer le modèle</translation>
    </message>
    <message>
        <source>Initial position</source>
        <translation>Position initiale</translation>
    </message>
    <message>
        <source>Final position</source>
        <translation>Position finale</translation>
    </message>
    <message>
        <source>Edit picture</source>
        <translation>Modifier l&apos;image</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Move left</source>
        <translation>Déplacer à gauche</translation>
    </message>
    <message>
        <source>Move right</source>
        <translation>Déplacer à droite</translation>
    </message>
    <message>
        <source>Move forward</source>
        <translation>Déplacer vers l&apos;avant</translation>
    </message>
    <message>
        <source>Move backward</source>
        <translation>Déplacer vers l&apos;arrière</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Tilt picture</source>
        <translation>Incliner l&apos;image</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Dent %1</translation>
    </message>
    <message>
        <source>Hide gingivae</source>
        <translation>Masquer les gencives</translation>
    </message>
    <message>
        <source>Show brackets</source>
        <translation>Afficher les brackets</translation>
    </message>
    <message>
        <source>Show arches</source>
        <translation>Afficher les arcs</translation>
    </message>
    <message>
        <source>Show brackets on wires</source>
        <translation>Afficher les brackets sur les arcs</translation>
    </message>
    <message>
        <source>Show only selected tooth</source>
        <translation>Afficher uniquement la dent sélectionnée</translation>
    </message>
    <message>
        <source>Show occlusal plane</source>
        <translation>Afficher le plan d&apos;occlusion</translation>
    </message>
    <message>
        <source>Show tooth contours</source>
        <translation>Afficher les contours des dents</translation>
    </message>
    <message>
        <source>Automatically update occlusion</source>
        <translation>Mettre à jour l&apos;occlusion automatiquement</translation>
    </message>
    <message>
        <source>Set center of resistance</source>
        <translation>Définir le centre de résistance</translation>
    </message>
    <message>
        <source>Move COR vector</source>
        <translation>Déplacer le vecteur du centre de résistance</translation>
    </message>
    <message>
        <source>Detect collisions</source>
        <translation>Détecter les collisions</translation>
    </message>
    <message>
        <source>Cut teeth</source>
        <translation>Couper les dents</translation>
    </message>
    <message>
        <source>Disable attachments</source>
        <translation>Désactiver les attachements</translation>
    </message>
    <message>
        <source>Disable points of pressure</source>
        <translation>Désactiver les points de pression</translation>
    </message>
    <message>
        <source>Disable other elements</source>
        <translation>Désactiver les autres éléments</translation>
    </message>
    <message>
        <source>Restrict movement to bone</source>
        <translation>Limiter le mouvement à l&apos;os</translation>
    </message>
    <message>
        <source>Rename layout</source>
        <translation>Renommer la disposition</translation>
    </message>
    <message>
        <source>Remove layout</source>
        <translation>Supprimer la disposition</translation>
    </message>
    <message>
        <source>Upper jaw</source>
        <translation>Arcade supérieure</translation>
    </message>
    <message>
        <source>step</source>
        <translation>étape</translation>
    </message>
    <message>
        <source>Lower jaw</source>
        <translation>Arcade inférieure</translation>
    </message>
    <message>
        <source>Setup superimposition</source>
        <translation>Superposition du set-up</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibrage</translation>
    </message>
    <message>
        <source>Please calibrate picture first.</source>
        <translation>Veuillez d&apos;abord calibrer l&apos;image.</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instructions</translation>
    </message>
    <message>
        <source>Right click to place point. Left mouse click over point and drag to move it.</source>
        <translation>Clic droit pour placer un point. Clic gauche sur un point et glisser pour le déplacer.</translation>
    </message>
    <message>
        <source>Zoom in and out using mouse wheel</source>
        <translation>Zoom avant et arrière avec la molette de la souris</translation>
    </message>
    <message>
        <source>Reset points</source>
        <translation>Réinitialiser les points</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Only upper jaw : </source>
        <translation>Arcade supérieure seule : </translation>
    </message>
    <message>
        <source> steps</source>
        <translation> étapes</translation>
    </message>
    <message>
        <source>Only lower jaw : </source>
        <translation>Arcade inférieure seule : </translation>
    </message>
    <message>
        <source>Both : </source>
        <translation>Les deux : </translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>No contours</source>
        <translation>Aucun contour</translation>
    </message>
    <message>
        <source>Please define at least one contour</source>
        <translation>Veuillez définir au moins un contour</translation>
    </message>
    <message>
        <source>Contour creation failed</source>
        <translation>La création du contour a échoué</translation>
    </message>
    <message>
        <source>Calculating setup distances</source>
        <translation>Calcul des distances du set-up</translation>
    </message>
    <message>
        <source>Teeth segmentation failed!</source>
        <translation>La segmentation des dents a échoué !</translation>
    </message>
    <message>
        <source>Second maxilla</source>
        <translation>Second maxillaire</translation>
    </message>
    <message>
        <source>Second mandible</source>
        <translation>Seconde mandibule</translation>
    </message>
    <message>
        <source>No layout was made: the 3D arch has a place for none of the teeth. It is drawn through the teeth&apos;s measured widths and needs at least three measured teeth on each side of the midline.</source>
        <translation>Aucune disposition créée : l&apos;arcade 3D n&apos;a de place pour aucune des dents. Elle est tracée par les largeurs mesurées des dents et demande au moins trois dents mesurées de chaque côté de la ligne médiane.</translation>
    </message>
    <message>
        <source>Cancel segmentation</source>
        <translation>Annuler la segmentation</translation>
    </message>
    <message>
        <source>Cancel the segmentation? The contours of all teeth will be discarded.</source>
        <translation>Annuler la segmentation ? Les contours de toutes les dents seront supprimés.</translation>
    </message>
    <message>
        <source>These teeth have no measured brackets; their aligner positions are measured on their own surface:
%1</source>
        <translation>Ces dents n&apos;ont pas de brackets mesurés ; leurs positions sur les aligneurs sont mesurées sur leur propre surface :
%1</translation>
    </message>
    <message>
        <source>No contour could be traced from the points of: %1
Pick at least 4 points round the foot of each of these teeth (the upper ones in the previous step), or remove its contour.</source>
        <translation>Aucun contour n&apos;a pu être tracé à partir des points de : %1
Choisissez au moins 4 points autour du collet de chacune de ces dents (les supérieures à l&apos;étape précédente), ou supprimez son contour.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::CracowTabWidget</name>
    <message>
        <source>Upper palate</source>
        <translation>Palais supérieur</translation>
    </message>
    <message>
        <source>Upper 3-3</source>
        <translation>Supérieur 3-3</translation>
    </message>
    <message>
        <source>Upper 6-6</source>
        <translation>Supérieur 6-6</translation>
    </message>
    <message>
        <source>Lower palate</source>
        <translation>Palais inférieur</translation>
    </message>
    <message>
        <source>Lower 3-3</source>
        <translation>Inférieur 3-3</translation>
    </message>
    <message>
        <source>Lower 6-6</source>
        <translation>Inférieur 6-6</translation>
    </message>
    <message>
        <source>Upper reference</source>
        <translation>Référence supérieure</translation>
    </message>
    <message>
        <source>Lower reference</source>
        <translation>Référence inférieure</translation>
    </message>
    <message>
        <source>Arch length upper</source>
        <translation>Longueur de l&apos;arcade supérieure</translation>
    </message>
    <message>
        <source>Arch length lower</source>
        <translation>Longueur de l&apos;arcade inférieure</translation>
    </message>
    <message>
        <source>Width upper 6+6</source>
        <translation>Largeur supérieure 6+6</translation>
    </message>
    <message>
        <source>Width upper 3+3</source>
        <translation>Largeur supérieure 3+3</translation>
    </message>
    <message>
        <source>Upper length</source>
        <translation>Longueur supérieure</translation>
    </message>
    <message>
        <source>Width lower 6+6</source>
        <translation>Largeur inférieure 6+6</translation>
    </message>
    <message>
        <source>Width lower 3+3</source>
        <translation>Largeur inférieure 3+3</translation>
    </message>
    <message>
        <source>Lower length</source>
        <translation>Longueur inférieure</translation>
    </message>
    <message>
        <source>S1:BEFORE</source>
        <translation>S1:AVANT</translation>
    </message>
    <message>
        <source>S2:AFTER</source>
        <translation>S2:APRÈS</translation>
    </message>
    <message>
        <source>DIFF</source>
        <translation>DIFF</translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation>Statistique</translation>
    </message>
    <message>
        <source>Phantom teeth</source>
        <translation>Dents fantômes</translation>
    </message>
    <message>
        <source>Set as value before setup</source>
        <translation>Définir comme valeur avant le set-up</translation>
    </message>
    <message>
        <source>Add phantom tooth</source>
        <translation>Ajouter une dent fantôme</translation>
    </message>
    <message>
        <source>Choose phantom tooth</source>
        <translation>Choisir une dent fantôme</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Dent %1</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::CustomViewPaneMenu</name>
    <message>
        <source>Top</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Avant</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Arrière</translation>
    </message>
    <message>
        <source>Set picture</source>
        <translation>Définir l&apos;image</translation>
    </message>
    <message>
        <source>Set note</source>
        <translation>Définir la note</translation>
    </message>
    <message>
        <source>Set newest note</source>
        <translation>Définir la note la plus récente</translation>
    </message>
    <message>
        <source>Set oldest note</source>
        <translation>Définir la note la plus ancienne</translation>
    </message>
    <message>
        <source>Set model</source>
        <translation>Définir le modèle</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>Choisir une image</translation>
    </message>
    <message>
        <source>Pick note</source>
        <translation>Choisir une note</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::CutPreviewWindow</name>
    <message>
        <source>Cut preview</source>
        <translation>Aperçu de la coupe</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::CutTeethFloatingWindow</name>
    <message>
        <source>Cut teeth</source>
        <translation>Couper les dents</translation>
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
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::DBPatientStatusWidget</name>
    <message>
        <source>Patient status</source>
        <translation>Statut du patient</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::DICOMWidget</name>
    <message>
        <source>Create panoramic view</source>
        <translation>Créer une vue panoramique</translation>
    </message>
    <message>
        <source>Remove point</source>
        <translation>Supprimer le point</translation>
    </message>
    <message>
        <source>Add point before</source>
        <translation>Ajouter un point avant</translation>
    </message>
    <message>
        <source>Add point after</source>
        <translation>Ajouter un point après</translation>
    </message>
    <message>
        <source>Remove all points</source>
        <translation>Supprimer tous les points</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Maxillaire</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Mandibule</translation>
    </message>
    <message>
        <source>Set panoramic curve</source>
        <translation>Définir la courbe panoramique</translation>
    </message>
    <message>
        <source>[mm]</source>
        <translation>[mm]</translation>
    </message>
    <message>
        <source>Th:</source>
        <translation>Ép. :</translation>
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
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Hu</source>
        <translation>HU</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>Panoramic curve</source>
        <translation>Courbe panoramique</translation>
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
        <translation>G</translation>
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
        <translation>Ajouter un implant</translation>
    </message>
    <message>
        <source>Add mandible implant</source>
        <translation>Ajouter un implant mandibulaire</translation>
    </message>
    <message>
        <source>Add maxilla implant</source>
        <translation>Ajouter un implant maxillaire</translation>
    </message>
    <message>
        <source>Finish nerve points</source>
        <translation>Terminer les points du nerf</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::DiagnosticWizard</name>
    <message>
        <source>Crossbite</source>
        <translation>Occlusion croisée</translation>
    </message>
    <message>
        <source>Overhang</source>
        <translation>Surplomb</translation>
    </message>
    <message>
        <source>Asymetry</source>
        <translation>Asymétrie</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Recouvrement</translation>
    </message>
    <message>
        <source>Openbite</source>
        <translation>Béance</translation>
    </message>
    <message>
        <source>Crossbite front/back</source>
        <translation>Occlusion croisée antérieure/postérieure</translation>
    </message>
    <message>
        <source>Openbite front</source>
        <translation>Béance antérieure</translation>
    </message>
    <message>
        <source>Present milk teeth</source>
        <translation>Dents temporaires présentes</translation>
    </message>
    <message>
        <source>Ectopic eruption</source>
        <translation>Éruption ectopique</translation>
    </message>
    <message>
        <source>Additional teeth</source>
        <translation>Dents surnuméraires</translation>
    </message>
    <message>
        <source>Delayed teeth eruption</source>
        <translation>Éruption dentaire retardée</translation>
    </message>
    <message>
        <source>Ankylosis milk molars</source>
        <translation>Ankylose des molaires temporaires</translation>
    </message>
    <message>
        <source>Diastema</source>
        <translation>Diastème</translation>
    </message>
    <message>
        <source>Transposition</source>
        <translation>Transposition</translation>
    </message>
    <message>
        <source>Primary eruption disorder</source>
        <translation>Défaut primaire d&apos;éruption</translation>
    </message>
    <message>
        <source>Traumatic teeth displacement</source>
        <translation>Déplacement dentaire traumatique</translation>
    </message>
    <message>
        <source>Diagnosis made by:</source>
        <translation>Diagnostic établi par :</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>Diagnostic</translation>
    </message>
    <message>
        <source>If patient end growth</source>
        <translation>Si le patient a terminé sa croissance</translation>
    </message>
    <message>
        <source>Front-back</source>
        <translation>Antéro-postérieur</translation>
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
        <translation>squelettique</translation>
    </message>
    <message>
        <source>dental</source>
        <translation>dentaire</translation>
    </message>
    <message>
        <source>Tranverse</source>
        <translation>Transversal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>skeletal asymetry</source>
        <translation>asymétrie squelettique</translation>
    </message>
    <message>
        <source>dental asymetry</source>
        <translation>asymétrie dentaire</translation>
    </message>
    <message>
        <source>Lack of permanent teeth</source>
        <translation>Absence de dents permanentes</translation>
    </message>
    <message>
        <source>Different</source>
        <translation>Autre</translation>
    </message>
    <message>
        <source>Crowding</source>
        <translation>Encombrement</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>OUI</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NON</translation>
    </message>
    <message>
        <source>Only brackets</source>
        <translation>Brackets seulement</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>Supplémentaire</translation>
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
        <translation>Chirurgie</translation>
    </message>
    <message>
        <source>Bite problems</source>
        <translation>Problèmes d&apos;occlusion</translation>
    </message>
    <message>
        <source>Patient</source>
        <translation>Patient</translation>
    </message>
    <message>
        <source>mature</source>
        <translation>adulte</translation>
    </message>
    <message>
        <source>kid</source>
        <translation>enfant</translation>
    </message>
    <message>
        <source>Defect</source>
        <translation>Anomalie</translation>
    </message>
    <message>
        <source>skeletal defect</source>
        <translation>anomalie squelettique</translation>
    </message>
    <message>
        <source>dental defect</source>
        <translation>anomalie dentaire</translation>
    </message>
    <message>
        <source>Additional disease</source>
        <translation>Maladie associée</translation>
    </message>
    <message>
        <source>Orthodontic treatment</source>
        <translation>Traitement orthodontique</translation>
    </message>
    <message>
        <source>Additional devices</source>
        <translation>Appareils supplémentaires</translation>
    </message>
    <message>
        <source>Treatment orto/perio/protet/implant</source>
        <translation>Traitement ortho/paro/prothèse/implant</translation>
    </message>
    <message>
        <source>Necessary surgical treatment</source>
        <translation>Traitement chirurgical nécessaire</translation>
    </message>
    <message>
        <source>Orthodontic treatment (camouflage)</source>
        <translation>Traitement orthodontique (camouflage)</translation>
    </message>
    <message>
        <source>Patient end growth</source>
        <translation>Croissance du patient terminée</translation>
    </message>
    <message>
        <source>Add diseases (ex. perio, ssz, no many teeth, different) that require specialized treatment</source>
        <translation>Ajouter les maladies (p. ex. paro, ATM, nombreuses dents manquantes, autre) qui exigent un traitement spécialisé</translation>
    </message>
    <message>
        <source>Add devices</source>
        <translation>Ajouter des appareils</translation>
    </message>
    <message>
        <source>Defect type</source>
        <translation>Type d&apos;anomalie</translation>
    </message>
    <message>
        <source>Growth affect effects of treatment</source>
        <translation>La croissance influe sur les effets du traitement</translation>
    </message>
    <message>
        <source>Necessary surgery</source>
        <translation>Chirurgie nécessaire</translation>
    </message>
    <message>
        <source>Orthodontic TreatmentAddDevices (camouflage)</source>
        <translation>Traitement orthodontique, appareils supplémentaires (camouflage)</translation>
    </message>
    <message>
        <source>Orthopedic treatments / functional necessary</source>
        <translation>Traitements orthopédiques / fonctionnels nécessaires</translation>
    </message>
    <message>
        <source>Growth makes it difficult to treatment</source>
        <translation>La croissance rend le traitement difficile</translation>
    </message>
    <message>
        <source>Initial / limited treatment recommended</source>
        <translation>Traitement initial / limité recommandé</translation>
    </message>
    <message>
        <source>Observation then orthodontic treatment</source>
        <translation>Observation puis traitement orthodontique</translation>
    </message>
    <message>
        <source>Observation then orthodontic treatment (possibly camouflage)</source>
        <translation>Observation puis traitement orthodontique (éventuellement camouflage)</translation>
    </message>
    <message>
        <source>Narrow jaw</source>
        <translation>Mâchoire étroite</translation>
    </message>
    <message>
        <source>Defects class 3</source>
        <translation>Anomalies de classe 3</translation>
    </message>
    <message>
        <source>Defects class 2</source>
        <translation>Anomalies de classe 2</translation>
    </message>
    <message>
        <source>Overbite/short face, Openbite/long face</source>
        <translation>Supraclusion/face courte, béance/face longue</translation>
    </message>
    <message>
        <source>Necessary orthopedic effect</source>
        <translation>Effet orthopédique nécessaire</translation>
    </message>
    <message>
        <source>Patient age</source>
        <translation>Âge du patient</translation>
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
        <translation>Âge : &lt;11</translation>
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
        <translation>Âge : 11-15</translation>
    </message>
    <message>
        <source>Hyrax</source>
        <translation>Hyrax</translation>
    </message>
    <message>
        <source>Palatal implants</source>
        <translation>Implants palatins</translation>
    </message>
    <message>
        <source>Age: &gt; 15</source>
        <translation>Âge : &gt; 15</translation>
    </message>
    <message>
        <source>SARPE</source>
        <translation>SARPE</translation>
    </message>
    <message>
        <source>Age is not essential</source>
        <translation>L&apos;âge n&apos;est pas déterminant</translation>
    </message>
    <message>
        <source>Patient during puberty</source>
        <translation>Patient en puberté</translation>
    </message>
    <message>
        <source>Puberty was</source>
        <translation>Puberté passée</translation>
    </message>
    <message>
        <source>Camuflage posible?</source>
        <translation>Camouflage possible ?</translation>
    </message>
    <message>
        <source>No orthopedic effect</source>
        <translation>Pas d&apos;effet orthopédique</translation>
    </message>
    <message>
        <source>Correction of anterior crossbite</source>
        <translation>Correction de l&apos;occlusion croisée antérieure</translation>
    </message>
    <message>
        <source>Defect concerns:</source>
        <translation>L&apos;anomalie concerne :</translation>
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
        <translation>Âge &lt; 10</translation>
    </message>
    <message>
        <source>Face mask</source>
        <translation>Masque facial</translation>
    </message>
    <message>
        <source>Age &gt; 10</source>
        <translation>Âge &gt; 10</translation>
    </message>
    <message>
        <source>Does anyone in the family had a similar defect?</source>
        <translation>Quelqu&apos;un dans la famille a-t-il eu une anomalie semblable ?</translation>
    </message>
    <message>
        <source>Had</source>
        <translation>A eu</translation>
    </message>
    <message>
        <source>Patient before or on begining puberty?</source>
        <translation>Patient avant ou au début de la puberté ?</translation>
    </message>
    <message>
        <source>DIAGNOSIS</source>
        <translation>DIAGNOSTIC</translation>
    </message>
    <message>
        <source>TREAT</source>
        <translation>TRAITER</translation>
    </message>
    <message>
        <source>NO Treat</source>
        <translation>NE PAS traiter</translation>
    </message>
    <message>
        <source>NO Treat device</source>
        <translation>NE PAS traiter, appareil</translation>
    </message>
    <message>
        <source>NO Treat temporary</source>
        <translation>NE PAS traiter, temporaire</translation>
    </message>
    <message>
        <source>DIAGNOSIS - camuflage treatment</source>
        <translation>DIAGNOSTIC - traitement de camouflage</translation>
    </message>
    <message>
        <source>DIAGNOSIS - surgery</source>
        <translation>DIAGNOSTIC - chirurgie</translation>
    </message>
    <message>
        <source>DIAGNOSIS - wait for puberty</source>
        <translation>DIAGNOSTIC - attendre la puberté</translation>
    </message>
    <message>
        <source>DIAGNOSIS - Adjust the position of the incisors and wait for puberty</source>
        <translation>DIAGNOSTIC - corriger la position des incisives et attendre la puberté</translation>
    </message>
    <message>
        <source>DIAGNOSIS - cure to correct anterior crossbite</source>
        <translation>DIAGNOSTIC - traitement pour corriger l&apos;occlusion croisée antérieure</translation>
    </message>
    <message>
        <source>Treat</source>
        <translation>Traiter</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Problèmes</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Âge</translation>
    </message>
    <message>
        <source>Mature</source>
        <translation>Adulte</translation>
    </message>
    <message>
        <source>No treat</source>
        <translation>Ne pas traiter</translation>
    </message>
    <message>
        <source>Kid</source>
        <translation>Enfant</translation>
    </message>
    <message>
        <source>End growth</source>
        <translation>Croissance terminée</translation>
    </message>
    <message>
        <source>Add diseases</source>
        <translation>Ajouter des maladies</translation>
    </message>
    <message>
        <source>Treatment effectivnes</source>
        <translation>Efficacité du traitement</translation>
    </message>
    <message>
        <source>Ortophedic treatment</source>
        <translation>Traitement orthopédique</translation>
    </message>
    <message>
        <source>Growth problem</source>
        <translation>Problème de croissance</translation>
    </message>
    <message>
        <source>Pre treatment</source>
        <translation>Prétraitement</translation>
    </message>
    <message>
        <source>Observation treatment</source>
        <translation>Observation</translation>
    </message>
    <message>
        <source>Age &lt; 11</source>
        <translation>Âge &lt; 11</translation>
    </message>
    <message>
        <source>Age 11-15</source>
        <translation>Âge 11-15</translation>
    </message>
    <message>
        <source>Age &gt; 15</source>
        <translation>Âge &gt; 15</translation>
    </message>
    <message>
        <source>Class 2</source>
        <translation>Classe 2</translation>
    </message>
    <message>
        <source>During puberty</source>
        <translation>Pendant la puberté</translation>
    </message>
    <message>
        <source>Was prubery</source>
        <translation>Puberté passée</translation>
    </message>
    <message>
        <source>Camuflage</source>
        <translation>Camouflage</translation>
    </message>
    <message>
        <source>Class 3</source>
        <translation>Classe 3</translation>
    </message>
    <message>
        <source>Mx or Mn</source>
        <translation>Mx ou Md</translation>
    </message>
    <message>
        <source>Is defect in family</source>
        <translation>Anomalie dans la famille ?</translation>
    </message>
    <message>
        <source>Defect in family</source>
        <translation>Anomalie dans la famille</translation>
    </message>
    <message>
        <source>No defect in family</source>
        <translation>Pas d&apos;anomalie dans la famille</translation>
    </message>
    <message>
        <source>Shortface / longface</source>
        <translation>Face courte / face longue</translation>
    </message>
    <message>
        <source>Treat </source>
        <translation>Traiter </translation>
    </message>
    <message>
        <source>Puberty</source>
        <translation>Puberté</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::DoctorInterviewWizard</name>
    <message>
        <source>1. Speech</source>
        <translation>1. Élocution</translation>
    </message>
    <message>
        <source>Speech correct</source>
        <translation>Élocution correcte</translation>
    </message>
    <message>
        <source>Spech i	ncorrect</source>
        <translation>Élocution incorrecte</translation>
    </message>
    <message>
        <source>2. Face proportion</source>
        <translation>2. Proportions du visage</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Correctes</translation>
    </message>
    <message>
        <source>Incorrect</source>
        <translation>Incorrectes</translation>
    </message>
    <message>
        <source>3. Gingival smile</source>
        <translation>3. Sourire gingival</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>OUI</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NON</translation>
    </message>
    <message>
        <source>4. During smile are lip excessively covers the upper incisors?</source>
        <translation>4. Pendant le sourire, la lèvre recouvre-t-elle excessivement les incisives supérieures ?</translation>
    </message>
    <message>
        <source>5. Black corridors</source>
        <translation>5. Corridors buccaux noirs</translation>
    </message>
    <message>
        <source>6. Mandible motion range</source>
        <translation>6. Amplitude des mouvements mandibulaires</translation>
    </message>
    <message>
        <source>In norm</source>
        <translation>Dans la norme</translation>
    </message>
    <message>
        <source>Limited</source>
        <translation>Limitée</translation>
    </message>
    <message>
        <source>7. Proportions of teeth</source>
        <translation>7. Proportions des dents</translation>
    </message>
    <message>
        <source>8. Gingiva construction</source>
        <translation>8. Architecture gingivale</translation>
    </message>
    <message>
        <source>Gingiva correct</source>
        <translation>Gencive correcte</translation>
    </message>
    <message>
        <source>Gingiva incorrect</source>
        <translation>Gencive incorrecte</translation>
    </message>
    <message>
        <source>9. Oral hygiene</source>
        <translation>9. Hygiène bucco-dentaire</translation>
    </message>
    <message>
        <source>1 - bad</source>
        <translation>1 - mauvaise</translation>
    </message>
    <message>
        <source>5 - good</source>
        <translation>5 - bonne</translation>
    </message>
    <message>
        <source>10. Is required professional hygienisation?</source>
        <translation>10. Un détartrage professionnel est-il nécessaire ?</translation>
    </message>
    <message>
        <source>11. Necessary medical treatment</source>
        <translation>11. Traitement médical nécessaire</translation>
    </message>
    <message>
        <source>Gingivitis</source>
        <translation>Gingivite</translation>
    </message>
    <message>
        <source>Periodontitis</source>
        <translation>Parodontite</translation>
    </message>
    <message>
        <source>13. Other notes?</source>
        <translation>13. Autres remarques ?</translation>
    </message>
    <message>
        <source>Clinical study</source>
        <translation>Examen clinique</translation>
    </message>
    <message>
        <source>4. During smile</source>
        <translation>4. Pendant le sourire</translation>
    </message>
    <message>
        <source>10. Professional hygienisation</source>
        <translation>10. Détartrage professionnel</translation>
    </message>
    <message>
        <source>12. Inflammations</source>
        <translation>12. Inflammations</translation>
    </message>
    <message>
        <source>13. Other notes</source>
        <translation>13. Autres remarques</translation>
    </message>
    <message>
        <source>14. RTG</source>
        <translation>14. Radio</translation>
    </message>
    <message>
        <source>12. Inflammation</source>
        <translation>12. Inflammation</translation>
    </message>
    <message>
        <source>Pantomogram</source>
        <translation>Panoramique dentaire</translation>
    </message>
    <message>
        <source>Cephalogram</source>
        <translation>Téléradiographie</translation>
    </message>
    <message>
        <source>Teeth RTG</source>
        <translation>Radio des dents</translation>
    </message>
    <message>
        <source>Temporomandibular joints</source>
        <translation>Articulations temporo-mandibulaires</translation>
    </message>
    <message>
        <source>In close</source>
        <translation>Bouche fermée</translation>
    </message>
    <message>
        <source>In open</source>
        <translation>Bouche ouverte</translation>
    </message>
    <message>
        <source>Volumetric tomography</source>
        <translation>Tomographie volumique</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Maxillaire</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Mandibule</translation>
    </message>
    <message>
        <source>Different</source>
        <translation>Autre</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::DrillGuideDialog</name>
    <message>
        <source>Drill Guide</source>
        <translation>Guide de forage</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>I have created panoramic curve</source>
        <translation>J&apos;ai créé la courbe panoramique</translation>
    </message>
    <message>
        <source>Patient name</source>
        <translation>Nom du patient</translation>
    </message>
    <message>
        <source>Patient info</source>
        <translation>Informations sur le patient</translation>
    </message>
    <message>
        <source>Maxilla implants</source>
        <translation>Implants maxillaires</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::DrillGuideTabWidget</name>
    <message>
        <source>Pick drill guide region points</source>
        <translation>Choisir les points de la zone du guide de forage</translation>
    </message>
    <message>
        <source>Create drill guide</source>
        <translation>Créer le guide de forage</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Décalage</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Épaisseur</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Inverse direction</source>
        <translation>Inverser le sens</translation>
    </message>
    <message>
        <source>Add sleeves</source>
        <translation>Ajouter des douilles</translation>
    </message>
    <message>
        <source>Fill the entire drill guide region</source>
        <translation>Remplir toute la zone du guide de forage</translation>
    </message>
    <message>
        <source>Tool diameter</source>
        <translation>Diamètre de l&apos;outil</translation>
    </message>
    <message>
        <source>Height to stopper</source>
        <translation>Hauteur jusqu&apos;à la butée</translation>
    </message>
    <message>
        <source>Show implants</source>
        <translation>Afficher les implants</translation>
    </message>
    <message>
        <source>Show abutments</source>
        <translation>Afficher les piliers</translation>
    </message>
    <message>
        <source>Show inserts</source>
        <translation>Afficher les inserts</translation>
    </message>
    <message>
        <source>Show sleeves</source>
        <translation>Afficher les douilles</translation>
    </message>
    <message>
        <source>We have noticed that:</source>
        <translation>Nous avons remarqué que :</translation>
    </message>
    <message>
        <source>Nerves are not created</source>
        <translation>Les nerfs ne sont pas créés</translation>
    </message>
    <message>
        <source>Nerves are hidden</source>
        <translation>Les nerfs sont masqués</translation>
    </message>
    <message>
        <source>Implants are hidden</source>
        <translation>Les implants sont masqués</translation>
    </message>
    <message>
        <source>Do you still want to create drill guide ?</source>
        <translation>Voulez-vous quand même créer le guide de forage ?</translation>
    </message>
    <message>
        <source>Checking safety zones</source>
        <translation>Vérification des zones de sécurité</translation>
    </message>
    <message>
        <source>Please check distance between</source>
        <translation>Veuillez vérifier la distance entre</translation>
    </message>
    <message>
        <source>and</source>
        <translation>et</translation>
    </message>
    <message>
        <source>There was a problem during creation of some parts of drill guide</source>
        <translation>Un problème est survenu lors de la création de certaines parties du guide de forage</translation>
    </message>
    <message>
        <source>Error during creation of drill guide</source>
        <translation>Erreur lors de la création du guide de forage</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::DynamicInterviewWidget</name>
    <message>
        <source>Interview - READONLY</source>
        <translation>Entretien - LECTURE SEULE</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>Entretien</translation>
    </message>
    <message>
        <source>Interview date:</source>
        <translation>Date de l&apos;entretien :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ExportCephalometryDialog</name>
    <message>
        <source>Export cephalometry</source>
        <translation>Exporter la céphalométrie</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::FTPManagementDialog</name>
    <message>
        <source>FTP Management</source>
        <translation>Gestion FTP</translation>
    </message>
    <message>
        <source>FTP Tools</source>
        <translation>Outils FTP</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>ID client</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Code-barres</translation>
    </message>
    <message>
        <source>Refresh main directory</source>
        <translation>Actualiser le dossier principal</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modifié</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>BLOCKED for client</source>
        <translation>BLOQUÉ pour le client</translation>
    </message>
    <message>
        <source>Sent to client for checking</source>
        <translation>Envoyé au client pour vérification</translation>
    </message>
    <message>
        <source>Sent by client</source>
        <translation>Envoyé par le client</translation>
    </message>
    <message>
        <source>Accepted by client</source>
        <translation>Accepté par le client</translation>
    </message>
    <message>
        <source>Downloading model</source>
        <translation>Téléchargement du modèle</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Create directory</source>
        <translation>Créer un dossier</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Block model file</source>
        <translation>Bloquer le fichier de modèle</translation>
    </message>
    <message>
        <source>Block and download model file</source>
        <translation>Bloquer et télécharger le fichier de modèle</translation>
    </message>
    <message>
        <source>Unblock selected model file</source>
        <translation>Débloquer le fichier de modèle sélectionné</translation>
    </message>
    <message>
        <source>Delete this file</source>
        <translation>Supprimer ce fichier</translation>
    </message>
    <message>
        <source>Directory creation</source>
        <translation>Création de dossier</translation>
    </message>
    <message>
        <source>Directory name: </source>
        <translation>Nom du dossier : </translation>
    </message>
    <message>
        <source>Save file as</source>
        <translation>Enregistrer le fichier sous</translation>
    </message>
    <message>
        <source>Delete file</source>
        <translation>Supprimer le fichier</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot; from the server?</source>
        <translation>Supprimer « %1 » du serveur ?</translation>
    </message>
    <message>
        <source>Open model</source>
        <translation>Ouvrir le modèle</translation>
    </message>
    <message>
        <source>Do you want to open downloaded model?</source>
        <translation>Voulez-vous ouvrir le modèle téléchargé ?</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::FilterTabWidget</name>
    <message>
        <source>Minimum value</source>
        <translation>Valeur minimale</translation>
    </message>
    <message>
        <source>Maximum value</source>
        <translation>Valeur maximale</translation>
    </message>
    <message>
        <source>Predefined</source>
        <translation>Prédéfini</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Threshold values</source>
        <translation>Valeurs de seuil</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Corrections</translation>
    </message>
    <message>
        <source>Create 3D object</source>
        <translation>Créer un objet 3D</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Basse</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Haute</translation>
    </message>
    <message>
        <source>Very high</source>
        <translation>Très haute</translation>
    </message>
    <message>
        <source>Very high (3D printer only)</source>
        <translation>Très haute (imprimante 3D uniquement)</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisée</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>Soft tissue</source>
        <translation>Tissus mous</translation>
    </message>
    <message>
        <source>Bones</source>
        <translation>Os</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Dents</translation>
    </message>
    <message>
        <source>Create mask</source>
        <translation>Créer un masque</translation>
    </message>
    <message>
        <source>Create empty mask</source>
        <translation>Créer un masque vide</translation>
    </message>
    <message>
        <source>Add mask point</source>
        <translation>Ajouter un point de masque</translation>
    </message>
    <message>
        <source>Remove mask point</source>
        <translation>Supprimer le point de masque</translation>
    </message>
    <message>
        <source>Change mask name</source>
        <translation>Changer le nom du masque</translation>
    </message>
    <message>
        <source>Change mask color</source>
        <translation>Changer la couleur du masque</translation>
    </message>
    <message>
        <source>Remove mask</source>
        <translation>Supprimer le masque</translation>
    </message>
    <message>
        <source>Creating 3D object error</source>
        <translation>Erreur de création de l&apos;objet 3D</translation>
    </message>
    <message>
        <source>Not enough memory. Do you want to clear undo history and try again ?</source>
        <translation>Mémoire insuffisante. Voulez-vous effacer l&apos;historique d&apos;annulation et réessayer ?</translation>
    </message>
    <message>
        <source>Not enough memory. Try to use lower quality settings.</source>
        <translation>Mémoire insuffisante. Essayez des paramètres de qualité inférieure.</translation>
    </message>
    <message>
        <source>Creating the 3D object failed.</source>
        <translation>La création de l&apos;objet 3D a échoué.</translation>
    </message>
    <message>
        <source>Volume range </source>
        <translation>Plage du volume </translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nouveau nom :</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::FindBestOcclustionWidget</name>
    <message>
        <source>Calculate</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>Find best occlusion tool</source>
        <translation>Outil de meilleure occlusion</translation>
    </message>
    <message>
        <source>Find best occlusion for object</source>
        <translation>Trouver la meilleure occlusion pour l&apos;objet</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objet</translation>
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
        <translation>Utiliser la rotation dans les calculs</translation>
    </message>
    <message>
        <source>Use translation for calculations</source>
        <translation>Utiliser la translation dans les calculs</translation>
    </message>
    <message>
        <source>X-axis rotation</source>
        <translation>Rotation autour de l&apos;axe X</translation>
    </message>
    <message>
        <source>X-axis translation</source>
        <translation>Translation sur l&apos;axe X</translation>
    </message>
    <message>
        <source>Y-axis rotation</source>
        <translation>Rotation autour de l&apos;axe Y</translation>
    </message>
    <message>
        <source>Y-axis translation</source>
        <translation>Translation sur l&apos;axe Y</translation>
    </message>
    <message>
        <source>Z-axis rotation</source>
        <translation>Rotation autour de l&apos;axe Z</translation>
    </message>
    <message>
        <source>Z-axis translation</source>
        <translation>Translation sur l&apos;axe Z</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Pas</translation>
    </message>
    <message>
        <source>Step size (degrees)</source>
        <translation>Taille du pas (degrés)</translation>
    </message>
    <message>
        <source>Step size (mm)</source>
        <translation>Taille du pas (mm)</translation>
    </message>
    <message>
        <source>Required calculation steps: %1 </source>
        <translation>Pas de calcul nécessaires : %1 </translation>
    </message>
</context>
<context>
    <name>Zelk::Components::GLWidget</name>
    <message>
        <source>Set model</source>
        <translation>Définir le modèle</translation>
    </message>
    <message>
        <source>Set note</source>
        <translation>Définir la note</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>Choisir une image</translation>
    </message>
    <message>
        <source>Pick note</source>
        <translation>Choisir une note</translation>
    </message>
    <message>
        <source>Set minimum tooth distance</source>
        <translation>Définir la distance minimale de la dent</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Distance :</translation>
    </message>
    <message>
        <source>Set tooth distal stripping (-)</source>
        <translation>Définir le stripping distal de la dent (-)</translation>
    </message>
    <message>
        <source>Set tooth mesial stripping (-)</source>
        <translation>Définir le stripping mésial de la dent (-)</translation>
    </message>
    <message>
        <source>Stripping:</source>
        <translation>Stripping :</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accepter</translation>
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
        <translation>CTRL + SHIFT - rotation autour du grand axe</translation>
    </message>
    <message>
        <source>ALT + M.WHEEL - slow movement</source>
        <translation>ALT + MOLETTE - mouvement lent</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Arrière</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Avant</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Set minimal tooth distance</source>
        <translation>Définir la distance minimale de la dent</translation>
    </message>
    <message>
        <source>Set newest note</source>
        <translation>Définir la note la plus récente</translation>
    </message>
    <message>
        <source>Set oldest note</source>
        <translation>Définir la note la plus ancienne</translation>
    </message>
    <message>
        <source>Set picture</source>
        <translation>Définir l&apos;image</translation>
    </message>
    <message>
        <source>Set tooth distal stripping</source>
        <translation>Définir le stripping distal de la dent</translation>
    </message>
    <message>
        <source>Set tooth mesial stripping</source>
        <translation>Définir le stripping mésial de la dent</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Haut</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::GridTabWidget</name>
    <message>
        <source>XY-plane grid</source>
        <translation>Grille du plan XY</translation>
    </message>
    <message>
        <source>YZ-plane grid</source>
        <translation>Grille du plan YZ</translation>
    </message>
    <message>
        <source>ZX-plane grid</source>
        <translation>Grille du plan ZX</translation>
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
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>PESEL</source>
        <translation>N° d&apos;identification national</translation>
    </message>
    <message>
        <source>ID Card type</source>
        <translation>Type de pièce d&apos;identité</translation>
    </message>
    <message>
        <source>ID Card number</source>
        <translation>Numéro de pièce d&apos;identité</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Téléphone</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Quit without saving</source>
        <translation>Quitter sans enregistrer</translation>
    </message>
    <message>
        <source>Edit guardian</source>
        <translation>Modifier le tuteur</translation>
    </message>
    <message>
        <source>Add new guardian</source>
        <translation>Ajouter un nouveau tuteur</translation>
    </message>
    <message>
        <source>Confirm quiting</source>
        <translation>Confirmer la sortie</translation>
    </message>
    <message>
        <source>Are you sure you want to quit without saving?</source>
        <translation>Voulez-vous vraiment quitter sans enregistrer ?</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::GuardianFormDialog</name>
    <message>
        <source>First name: </source>
        <translation>Prénom : </translation>
    </message>
    <message>
        <source>Last name: </source>
        <translation>Nom : </translation>
    </message>
    <message>
        <source>PESEL: </source>
        <translation>N° d&apos;identification national : </translation>
    </message>
    <message>
        <source>Identity card</source>
        <translation>Carte d&apos;identité</translation>
    </message>
    <message>
        <source>Driver licence</source>
        <translation>Permis de conduire</translation>
    </message>
    <message>
        <source>Passport</source>
        <translation>Passeport</translation>
    </message>
    <message>
        <source>Different</source>
        <comment>Inny rodzaj dokumentu</comment>
        <translation>Autre</translation>
    </message>
    <message>
        <source>ID Card type: </source>
        <translation>Type de pièce d&apos;identité : </translation>
    </message>
    <message>
        <source>What type?: </source>
        <translation>Quel type ? : </translation>
    </message>
    <message>
        <source>ID Card number: </source>
        <translation>Numéro de pièce d&apos;identité : </translation>
    </message>
    <message>
        <source>Phone number: </source>
        <translation>Numéro de téléphone : </translation>
    </message>
    <message>
        <source>E-mail: </source>
        <translation>E-mail : </translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Fill form</source>
        <translation>Remplir le formulaire</translation>
    </message>
    <message>
        <source>Please fill required fields</source>
        <translation>Veuillez remplir les champs obligatoires</translation>
    </message>
    <message>
        <source>Email error</source>
        <translation>Erreur d&apos;e-mail</translation>
    </message>
    <message>
        <source>Email is incorrect. Please check and enter again</source>
        <translation>L&apos;e-mail est incorrect. Veuillez le vérifier et le saisir à nouveau</translation>
    </message>
    <message>
        <source>Field left empty</source>
        <translation>Champ laissé vide</translation>
    </message>
    <message>
        <source>Do you want add guradian without email?</source>
        <translation>Voulez-vous ajouter le tuteur sans e-mail ?</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::GuideTabWidget</name>
    <message>
        <source>1. Import DICOM files</source>
        <translation>1. Importer des fichiers DICOM</translation>
    </message>
    <message>
        <source>2. Bone filters</source>
        <translation>2. Filtres osseux</translation>
    </message>
    <message>
        <source>3. Global coordinate system</source>
        <translation>3. Repère global</translation>
    </message>
    <message>
        <source>4. Zelk model</source>
        <translation>4. Modèle Zelk</translation>
    </message>
    <message>
        <source>5. Superimposition</source>
        <translation>5. Superposition</translation>
    </message>
    <message>
        <source>6. Create 3D objects</source>
        <translation>6. Créer des objets 3D</translation>
    </message>
    <message>
        <source>7. Surgery</source>
        <translation>7. Chirurgie</translation>
    </message>
    <message>
        <source>8. Movements</source>
        <translation>8. Mouvements</translation>
    </message>
    <message>
        <source>9. Wafer</source>
        <translation>9. Gouttière chirurgicale</translation>
    </message>
    <message>
        <source>Import DICOM files</source>
        <translation>Importer des fichiers DICOM</translation>
    </message>
    <message>
        <source>Open Zelk model</source>
        <translation>Ouvrir un modèle Zelk</translation>
    </message>
    <message>
        <source>Remove bases</source>
        <translation>Supprimer les socles</translation>
    </message>
    <message>
        <source>Remove invisible (cut) objects</source>
        <translation>Supprimer les objets invisibles (coupés)</translation>
    </message>
    <message>
        <source>Show Maxilla</source>
        <translation>Afficher le maxillaire</translation>
    </message>
    <message>
        <source>Show Mandible</source>
        <translation>Afficher la mandibule</translation>
    </message>
    <message>
        <source>Split object</source>
        <translation>Diviser l&apos;objet</translation>
    </message>
    <message>
        <source>Oclussion</source>
        <translation>Occlusion</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::HowAddNewModelDialog</name>
    <message>
        <source>Add only 3D model</source>
        <translation>Ajouter uniquement le modèle 3D</translation>
    </message>
    <message>
        <source>Merge it another model</source>
        <translation>Le fusionner avec un autre modèle</translation>
    </message>
    <message>
        <source>How to add a new model?</source>
        <translation>Comment ajouter un nouveau modèle ?</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImageChoiceWindow</name>
    <message>
        <source>Choose picture</source>
        <translation>Choisir une image</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImageWidget</name>
    <message>
        <source>Change thickness</source>
        <translation>Changer l&apos;épaisseur</translation>
    </message>
    <message>
        <source>Thickness:</source>
        <translation>Épaisseur :</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Show density value</source>
        <translation>Afficher la valeur de densité</translation>
    </message>
    <message>
        <source>Set sharpen factor</source>
        <translation>Définir le facteur de netteté</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImplantReplaceDialog</name>
    <message>
        <source>Replace implant</source>
        <translation>Remplacer l&apos;implant</translation>
    </message>
    <message>
        <source>Repalce with</source>
        <translation>Remplacer par</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImplantsCreatorDialog</name>
    <message>
        <source>Implant creator</source>
        <translation>Créateur d&apos;implants</translation>
    </message>
    <message>
        <source>Producer</source>
        <translation>Fabricant</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Pick</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Implant</source>
        <translation>Implant</translation>
    </message>
    <message>
        <source>Abutment</source>
        <translation>Pilier</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Show all layers</source>
        <translation>Afficher toutes les couches</translation>
    </message>
    <message>
        <source>Implant layer</source>
        <translation>Couche de l&apos;implant</translation>
    </message>
    <message>
        <source>Number of segments</source>
        <translation>Nombre de segments</translation>
    </message>
    <message>
        <source>Bone level offset</source>
        <translation>Décalage du niveau osseux</translation>
    </message>
    <message>
        <source>Layer offset</source>
        <translation>Décalage de la couche</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Please enter the name of the producer.
</source>
        <translation>Veuillez saisir le nom du fabricant.
</translation>
    </message>
    <message>
        <source>Please enter the name of the line.
</source>
        <translation>Veuillez saisir le nom de la gamme.
</translation>
    </message>
    <message>
        <source>Please enter the name of the implant.
</source>
        <translation>Veuillez saisir le nom de l&apos;implant.
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Implant &apos;%1 - %2 - %3&apos; is already in the Implants Library!
Please change the name of the implant.</source>
        <translation>L&apos;implant « %1 - %2 - %3 » est déjà dans la bibliothèque d&apos;implants !
Veuillez changer le nom de l&apos;implant.</translation>
    </message>
    <message>
        <source>Implant must have at least one segment.
</source>
        <translation>L&apos;implant doit avoir au moins un segment.
</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImplantsCreatorRenderAreaWidget</name>
    <message>
        <source>Diameter</source>
        <translation>Diamètre</translation>
    </message>
    <message>
        <source>[mm]</source>
        <translation>[mm]</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>[deg]</source>
        <translation>[deg]</translation>
    </message>
    <message>
        <source>Implant draw</source>
        <translation>Dessin de l&apos;implant</translation>
    </message>
    <message>
        <source>Total height</source>
        <translation>Hauteur totale</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImplantsLibraryDialog</name>
    <message>
        <source>Implants library</source>
        <translation>Bibliothèque d&apos;implants</translation>
    </message>
    <message>
        <source>Producer</source>
        <translation>Fabricant</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Implant</source>
        <translation>Implant</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Abutment</source>
        <translation>Pilier</translation>
    </message>
    <message>
        <source>Create new implant</source>
        <translation>Créer un nouvel implant</translation>
    </message>
    <message>
        <source>Edit implant</source>
        <translation>Modifier l&apos;implant</translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation>Supprimer l&apos;implant</translation>
    </message>
    <message>
        <source>Import library</source>
        <translation>Importer une bibliothèque</translation>
    </message>
    <message>
        <source>Export library</source>
        <translation>Exporter la bibliothèque</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Use implant</source>
        <translation>Utiliser l&apos;implant</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Wax-up</source>
        <translation>Wax-up</translation>
    </message>
    <message>
        <source>Add wax-up</source>
        <translation>Ajouter un wax-up</translation>
    </message>
    <message>
        <source>The implants library could not be saved.</source>
        <translation>La bibliothèque d&apos;implants n&apos;a pas pu être enregistrée.</translation>
    </message>
    <message>
        <source>Are you sure to remove selected implant ?</source>
        <translation>Voulez-vous vraiment supprimer l&apos;implant sélectionné ?</translation>
    </message>
    <message>
        <source>Export implants library</source>
        <translation>Exporter la bibliothèque d&apos;implants</translation>
    </message>
    <message>
        <source>Export only selected implants [Yes] or export all implants [No] ?</source>
        <translation>Exporter uniquement les implants sélectionnés [Oui] ou tous les implants [Non] ?</translation>
    </message>
    <message>
        <source>Implants library (*.il)</source>
        <translation>Bibliothèque d&apos;implants (*.il)</translation>
    </message>
    <message>
        <source>The implants library could not be written to %1.</source>
        <translation>La bibliothèque d&apos;implants n&apos;a pas pu être écrite dans %1.</translation>
    </message>
    <message>
        <source>Import finished succesfully</source>
        <translation>Importation réussie</translation>
    </message>
    <message>
        <source>Imported %1 implants. Skiped %2 implants. Overwritten %3 implants.</source>
        <translation>%1 implants importés. %2 implants ignorés. %3 implants remplacés.</translation>
    </message>
    <message>
        <source>Implants library (*.il);;Implants library (*.xml)</source>
        <translation>Bibliothèque d&apos;implants (*.il);;Bibliothèque d&apos;implants (*.xml)</translation>
    </message>
    <message>
        <source>Import error</source>
        <translation>Erreur d&apos;importation</translation>
    </message>
    <message>
        <source>Error during importing library</source>
        <translation>Erreur lors de l&apos;importation de la bibliothèque</translation>
    </message>
    <message>
        <source>Implant import</source>
        <translation>Importation d&apos;implants</translation>
    </message>
    <message>
        <source>Found %1 implants ready to import</source>
        <translation>%1 implants prêts à être importés</translation>
    </message>
    <message>
        <source>Imported %1 implants. Skiped %2 implants. Overwritten %3 implants.
%4 of %5 files could not be imported: %6</source>
        <translation>%1 implants importés. %2 implants ignorés. %3 implants remplacés.
%4 fichiers sur %5 n&apos;ont pas pu être importés : %6</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImplantsTabWidget</name>
    <message>
        <source>Locked</source>
        <translation>Verrouillé</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Déverrouillé</translation>
    </message>
    <message>
        <source>THIS DATA IS PROVIDED &quot;AS IS&quot; AND WITHOUT ANY WARRANTIES AS TO PERFORMANCE, ACCURACY OR MERCHANTABILITY. STATEMENTS WHICH THE SELLER&apos;S SALESPERSONS MAY HAVE MADE ABOUT THE DATA DO NOT CONSTITUTE WARRANTIES AND SHALL NOT BE RELIED ON BY THE USER IN DECIDING WHETHER TO USE THE DATA.

THIS DATA IS PROVIDED WITHOUT ANY EXPRESSED OR IMPLIED WARRANTIES WHATSOEVER. BECAUSE OF THE DIVERSITY OF CONDITIONS AND HARDWARE UNDER WHICH THE DATA MAY BE USED, NO WARRANTY OF FITNESS FOR A PARTICULAR PURPOSE IS OFFERED. THE USER IS ADVISED TO TEST THE DATA THOROUGHLY BEFORE RELYING ON IT. THE USER ACCEPTS THE DATA &quot;WITH ALL ITS FAULTS&quot;. THE USER MUST ASSUME THE ENTIRE RISK OF USING THE PROGRAM</source>
        <translation>CES DONNÉES SONT FOURNIES « EN L&apos;ÉTAT » ET SANS AUCUNE GARANTIE DE PERFORMANCE, D&apos;EXACTITUDE OU DE QUALITÉ MARCHANDE. LES DÉCLARATIONS QUE LES VENDEURS ONT PU FAIRE AU SUJET DES DONNÉES NE CONSTITUENT PAS DES GARANTIES ET L&apos;UTILISATEUR NE DOIT PAS S&apos;Y FIER POUR DÉCIDER D&apos;UTILISER LES DONNÉES.

CES DONNÉES SONT FOURNIES SANS AUCUNE GARANTIE EXPRESSE OU IMPLICITE. EN RAISON DE LA DIVERSITÉ DES CONDITIONS ET DU MATÉRIEL DANS LESQUELS LES DONNÉES PEUVENT ÊTRE UTILISÉES, AUCUNE GARANTIE D&apos;ADÉQUATION À UN USAGE PARTICULIER N&apos;EST OFFERTE. IL EST CONSEILLÉ À L&apos;UTILISATEUR DE TESTER SOIGNEUSEMENT LES DONNÉES AVANT DE S&apos;Y FIER. L&apos;UTILISATEUR ACCEPTE LES DONNÉES « AVEC TOUS LEURS DÉFAUTS ». L&apos;UTILISATEUR ASSUME L&apos;ENTIER RISQUE DE L&apos;UTILISATION DU PROGRAMME</translation>
    </message>
    <message>
        <source>Show implants</source>
        <translation>Afficher les implants</translation>
    </message>
    <message>
        <source>Show abutments</source>
        <translation>Afficher les piliers</translation>
    </message>
    <message>
        <source>Show inserts</source>
        <translation>Afficher les inserts</translation>
    </message>
    <message>
        <source>Show sleeves</source>
        <translation>Afficher les douilles</translation>
    </message>
    <message>
        <source>Show implants safety zones</source>
        <translation>Afficher les zones de sécurité des implants</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Dent</translation>
    </message>
    <message>
        <source>Leading</source>
        <translation>Référence</translation>
    </message>
    <message>
        <source>Change name</source>
        <translation>Changer le nom</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nouveau nom :</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Can not align selected abutment: top segment angle would be too wide</source>
        <translation>Impossible d&apos;aligner le pilier sélectionné : l&apos;angle du segment supérieur serait trop large</translation>
    </message>
    <message>
        <source>Implants lock</source>
        <translation>Verrouillage des implants</translation>
    </message>
    <message>
        <source>Implants are already locked!</source>
        <translation>Les implants sont déjà verrouillés !</translation>
    </message>
    <message>
        <source>Abutment</source>
        <translation>Pilier</translation>
    </message>
    <message>
        <source>Gingival</source>
        <translation>Gingival</translation>
    </message>
    <message>
        <source>Crown</source>
        <translation>Couronne</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Scan body</source>
        <translation>Scan body</translation>
    </message>
    <message>
        <source>Show scan bodies</source>
        <translation>Afficher les scan bodies</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Generating implant failed!</source>
        <translation>La génération de l&apos;implant a échoué !</translation>
    </message>
    <message>
        <source>Import implant to library</source>
        <translation>Importer l&apos;implant dans la bibliothèque</translation>
    </message>
    <message>
        <source>Implant with that name already exists. Overwrite ?</source>
        <translation>Un implant de ce nom existe déjà. Le remplacer ?</translation>
    </message>
    <message>
        <source>STLX files (*.stlx)</source>
        <translation>Fichiers STLX (*.stlx)</translation>
    </message>
    <message>
        <source>Save insert as</source>
        <translation>Enregistrer l&apos;insert sous</translation>
    </message>
    <message>
        <source>insert.stlx</source>
        <translation>insert.stlx</translation>
    </message>
    <message>
        <source>Save sleeve as</source>
        <translation>Enregistrer la douille sous</translation>
    </message>
    <message>
        <source>sleeve.stlx</source>
        <translation>douille.stlx</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>Erreur d&apos;exportation</translation>
    </message>
    <message>
        <source>Can&apos;t export implant</source>
        <translation>Impossible d&apos;exporter l&apos;implant</translation>
    </message>
    <message>
        <source>There is no %1 in implant</source>
        <translation>Il n&apos;y a pas de %1 dans l&apos;implant</translation>
    </message>
    <message>
        <source>insert</source>
        <translation>insert</translation>
    </message>
    <message>
        <source>sleeve</source>
        <translation>douille</translation>
    </message>
    <message>
        <source>Error during file export</source>
        <translation>Erreur lors de l&apos;exportation du fichier</translation>
    </message>
    <message>
        <source>File upload</source>
        <translation>Envoi de fichier</translation>
    </message>
    <message>
        <source>Object exported. Do not turn off computer before next message will appear.
Please check you mailbox in next 1 hour</source>
        <translation>Objet exporté. N&apos;éteignez pas l&apos;ordinateur avant l&apos;apparition du message suivant.
Veuillez consulter votre boîte aux lettres dans l&apos;heure qui suit</translation>
    </message>
    <message>
        <source>Scan bodies import</source>
        <translation>Importation de scan bodies</translation>
    </message>
    <message>
        <source>Found %1 scan bodies ready to import</source>
        <translation>%1 scan bodies prêts à être importés</translation>
    </message>
    <message>
        <source>Error during importing scan bodies</source>
        <translation>Erreur lors de l&apos;importation des scan bodies</translation>
    </message>
    <message>
        <source>Imported %1 scan bodies.
Skipped %2 scan bodies.
Overwritten %3 scan bodies.</source>
        <translation>%1 scan bodies importés.
%2 scan bodies ignorés.
%3 scan bodies remplacés.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImportImplantsLibraryDialog</name>
    <message>
        <source>Import implants library options</source>
        <translation>Options d&apos;importation de la bibliothèque d&apos;implants</translation>
    </message>
    <message>
        <source>Overwrite library (delete current library and import new library)</source>
        <translation>Remplacer la bibliothèque (supprimer la bibliothèque actuelle et importer la nouvelle)</translation>
    </message>
    <message>
        <source>Append library (overwrite existing implants)</source>
        <translation>Compléter la bibliothèque (remplacer les implants existants)</translation>
    </message>
    <message>
        <source>Append library (skip existing implants)</source>
        <translation>Compléter la bibliothèque (ignorer les implants existants)</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImportScanBodiesDialog</name>
    <message>
        <source>Import scan bodies library options</source>
        <translation>Options d&apos;importation de la bibliothèque de scan bodies</translation>
    </message>
    <message>
        <source>Overwrite library (delete current library and import new library)</source>
        <translation>Remplacer la bibliothèque (supprimer la bibliothèque actuelle et importer la nouvelle)</translation>
    </message>
    <message>
        <source>Append library (overwrite existing scan bodies)</source>
        <translation>Compléter la bibliothèque (remplacer les scan bodies existants)</translation>
    </message>
    <message>
        <source>Append library (skip existing scan bodies)</source>
        <translation>Compléter la bibliothèque (ignorer les scan bodies existants)</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::InterviewTabWidget</name>
    <message>
        <source>Create interview</source>
        <translation>Créer un entretien</translation>
    </message>
    <message>
        <source>Edit interview</source>
        <translation>Modifier l&apos;entretien</translation>
    </message>
    <message>
        <source>Delete interview</source>
        <translation>Supprimer l&apos;entretien</translation>
    </message>
    <message>
        <source>Doctor interview</source>
        <translation>Entretien médical</translation>
    </message>
    <message>
        <source>Edit clinical study</source>
        <translation>Modifier l&apos;examen clinique</translation>
    </message>
    <message>
        <source>Print clinical study</source>
        <translation>Imprimer l&apos;examen clinique</translation>
    </message>
    <message>
        <source>Treatment schedule</source>
        <translation>Plan de traitement</translation>
    </message>
    <message>
        <source>Edit treatment schedule</source>
        <translation>Modifier le plan de traitement</translation>
    </message>
    <message>
        <source>Print treatment schedule</source>
        <translation>Imprimer le plan de traitement</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>Diagnostic</translation>
    </message>
    <message>
        <source>Edit diagnostic</source>
        <translation>Modifier le diagnostic</translation>
    </message>
    <message>
        <source>Start selected interview</source>
        <translation>Démarrer l&apos;entretien sélectionné</translation>
    </message>
    <message>
        <source>Interviews</source>
        <translation>Entretiens</translation>
    </message>
    <message>
        <source>Clinical study</source>
        <translation>Examen clinique</translation>
    </message>
    <message>
        <source>Qualification</source>
        <translation>Qualification</translation>
    </message>
    <message>
        <source>Treatment schedules</source>
        <translation>Plans de traitement</translation>
    </message>
    <message>
        <source>New interview</source>
        <translation>Nouvel entretien</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>Entretien</translation>
    </message>
    <message>
        <source>A taken interview is kept with the study and cannot be deleted</source>
        <translation>Un entretien réalisé est conservé avec l&apos;étude et ne peut pas être supprimé</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::InterviewWizard</name>
    <message>
        <source>Interview name:</source>
        <translation>Nom de l&apos;entretien :</translation>
    </message>
    <message>
        <source>Question:</source>
        <translation>Question :</translation>
    </message>
    <message>
        <source>Template answear</source>
        <translation>Modèle de réponse</translation>
    </message>
    <message>
        <source>Add question</source>
        <translation>Ajouter une question</translation>
    </message>
    <message>
        <source>Save question</source>
        <translation>Enregistrer la question</translation>
    </message>
    <message>
        <source>Remove question</source>
        <translation>Supprimer la question</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save question as new</source>
        <translation>Enregistrer la question comme nouvelle</translation>
    </message>
    <message>
        <source>Adding question error</source>
        <translation>Erreur d&apos;ajout de question</translation>
    </message>
    <message>
        <source>Question is empty</source>
        <translation>La question est vide</translation>
    </message>
    <message>
        <source>Saving question error</source>
        <translation>Erreur d&apos;enregistrement de la question</translation>
    </message>
    <message>
        <source>Creating error</source>
        <translation>Erreur de création</translation>
    </message>
    <message>
        <source>Name is empty</source>
        <translation>Le nom est vide</translation>
    </message>
    <message>
        <source>Interview exists</source>
        <translation>L&apos;entretien existe</translation>
    </message>
    <message>
        <source>An interview named &quot;%1&quot; exists already. Replace it?</source>
        <translation>Un entretien nommé « %1 » existe déjà. Le remplacer ?</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>Entretien</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::LanguageDialog</name>
    <message>
        <source>Change language</source>
        <translation>Changer de langue</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::LockStudyDialog</name>
    <message>
        <source>Lock study information</source>
        <translation>Verrouiller les informations de l&apos;étude</translation>
    </message>
    <message>
        <source>Locked by password</source>
        <translation>Verrouillé par mot de passe</translation>
    </message>
    <message>
        <source>Current session lock</source>
        <translation>Verrouillage de la session courante</translation>
    </message>
    <message>
        <source>Implants movements</source>
        <translation>Mouvements des implants</translation>
    </message>
    <message>
        <source>Object movements</source>
        <translation>Mouvements des objets</translation>
    </message>
    <message>
        <source>Object grouping</source>
        <translation>Regroupement des objets</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Déverrouiller</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Verrouiller</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::LoginDialog</name>
    <message>
        <source>Login</source>
        <translation>Identifiant</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Se souvenir de moi</translation>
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
        <translation>Mesure du programme macro</translation>
    </message>
    <message>
        <source>Macro measurement name</source>
        <translation>Nom de la mesure macro</translation>
    </message>
    <message>
        <source>Macro measurement</source>
        <translation>Mesure macro</translation>
    </message>
    <message>
        <source>Measurement type</source>
        <translation>Type de mesure</translation>
    </message>
    <message>
        <source>Point to point measurement</source>
        <translation>Mesure point à point</translation>
    </message>
    <message>
        <source>Angle measurement</source>
        <translation>Mesure d&apos;angle</translation>
    </message>
    <message>
        <source>Overjet measurement</source>
        <translation>Mesure du surplomb</translation>
    </message>
    <message>
        <source>Overbite measurement</source>
        <translation>Mesure du recouvrement</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::MeasurementsTabWidget</name>
    <message>
        <source>Change name</source>
        <translation>Changer le nom</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nouveau nom :</translation>
    </message>
    <message>
        <source>XML (*.xml)</source>
        <translation>XML (*.xml)</translation>
    </message>
    <message>
        <source>Macro program</source>
        <translation>Programme macro</translation>
    </message>
    <message>
        <source>Add new macro</source>
        <translation>Ajouter une nouvelle macro</translation>
    </message>
    <message>
        <source>Macro name:</source>
        <translation>Nom de la macro :</translation>
    </message>
    <message>
        <source>Import macro</source>
        <translation>Importer une macro</translation>
    </message>
    <message>
        <source>No macro programs could be read from the file %1.</source>
        <translation>Aucun programme macro n&apos;a pu être lu dans le fichier %1.</translation>
    </message>
    <message>
        <source>Export macro</source>
        <translation>Exporter la macro</translation>
    </message>
    <message>
        <source>The macro program could not be written to the file %1.</source>
        <translation>Le programme macro n&apos;a pas pu être écrit dans le fichier %1.</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>Plan horizontal</translation>
    </message>
    <message>
        <source>Sagittal plane</source>
        <translation>Plan sagittal</translation>
    </message>
    <message>
        <source>Frontal plane</source>
        <translation>Plan frontal</translation>
    </message>
    <message>
        <source>Section by current plane</source>
        <translation>Coupe par le plan courant</translation>
    </message>
    <message>
        <source>Inverse section</source>
        <translation>Inverser la coupe</translation>
    </message>
    <message>
        <source>Reset section</source>
        <translation>Réinitialiser la coupe</translation>
    </message>
    <message>
        <source>Add grid planes</source>
        <translation>Ajouter des plans de grille</translation>
    </message>
    <message>
        <source>Show brackets</source>
        <translation>Afficher les brackets</translation>
    </message>
    <message>
        <source>Point to point measurement</source>
        <translation>Mesure point à point</translation>
    </message>
    <message>
        <source>Segment measurement</source>
        <translation>Mesure de segment</translation>
    </message>
    <message>
        <source>Point to plane measurement</source>
        <translation>Mesure point à plan</translation>
    </message>
    <message>
        <source>Angle measurement</source>
        <translation>Mesure d&apos;angle</translation>
    </message>
    <message>
        <source>Plane to plane measurement</source>
        <translation>Mesure plan à plan</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Recouvrement</translation>
    </message>
    <message>
        <source>Overjet</source>
        <translation>Surplomb</translation>
    </message>
    <message>
        <source>Occlusion measurement</source>
        <translation>Mesure de l&apos;occlusion</translation>
    </message>
    <message>
        <source>Reference point measurement</source>
        <translation>Mesure de point de référence</translation>
    </message>
    <message>
        <source>Segment area measurement</source>
        <translation>Mesure de la surface du segment</translation>
    </message>
    <message>
        <source>Add guide</source>
        <translation>Ajouter un guide</translation>
    </message>
    <message>
        <source>Remove plane</source>
        <translation>Supprimer le plan</translation>
    </message>
    <message>
        <source>Remove all visible planes</source>
        <translation>Supprimer tous les plans visibles</translation>
    </message>
    <message>
        <source>Set view on plane</source>
        <translation>Orienter la vue sur le plan</translation>
    </message>
    <message>
        <source>Remove measurement</source>
        <translation>Supprimer la mesure</translation>
    </message>
    <message>
        <source>Enable adding new points</source>
        <translation>Activer l&apos;ajout de nouveaux points</translation>
    </message>
    <message>
        <source>Disable adding new points</source>
        <translation>Désactiver l&apos;ajout de nouveaux points</translation>
    </message>
    <message>
        <source>Show section</source>
        <translation>Afficher la coupe</translation>
    </message>
    <message>
        <source>Remove all visible measurements</source>
        <translation>Supprimer toutes les mesures visibles</translation>
    </message>
    <message>
        <source>Change the projection of the selected measurement to a plane</source>
        <translation>Changer la projection de la mesure sélectionnée sur un plan</translation>
    </message>
    <message>
        <source>Project all measurements onto the plane</source>
        <translation>Projeter toutes les mesures sur le plan</translation>
    </message>
    <message>
        <source>Do not display any measurements on plane</source>
        <translation>N&apos;afficher aucune mesure sur le plan</translation>
    </message>
    <message>
        <source>Change guide name</source>
        <translation>Changer le nom du guide</translation>
    </message>
    <message>
        <source>Remove guide</source>
        <translation>Supprimer le guide</translation>
    </message>
    <message>
        <source>Remove all visible guides</source>
        <translation>Supprimer tous les guides visibles</translation>
    </message>
    <message>
        <source>Add macro</source>
        <translation>Ajouter une macro</translation>
    </message>
    <message>
        <source>Add macro measurement</source>
        <translation>Ajouter une mesure macro</translation>
    </message>
    <message>
        <source>Remove macro</source>
        <translation>Supprimer la macro</translation>
    </message>
    <message>
        <source>Do macro measurement</source>
        <translation>Effectuer la mesure macro</translation>
    </message>
    <message>
        <source>Change name and type</source>
        <translation>Changer le nom et le type</translation>
    </message>
    <message>
        <source>Update macro measurement position</source>
        <translation>Mettre à jour la position de la mesure macro</translation>
    </message>
    <message>
        <source>Clear macro measurement points</source>
        <translation>Effacer les points de la mesure macro</translation>
    </message>
    <message>
        <source>Remove macro measurement</source>
        <translation>Supprimer la mesure macro</translation>
    </message>
    <message>
        <source>Measurements and planes</source>
        <translation>Mesures et plans</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Guides</source>
        <translation>Guides</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::MenageModelWidget</name>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Remove selected</source>
        <translation>Supprimer la sélection</translation>
    </message>
    <message>
        <source>Manage models</source>
        <translation>Gérer les modèles</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Avertissement !</translation>
    </message>
    <message>
        <source>This operation will delete all notes and photos. Do you want to continue?</source>
        <translation>Cette opération supprimera toutes les notes et photos. Voulez-vous continuer ?</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::MessageWidget</name>
    <message>
        <source>Messages</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ModelInfoDialog</name>
    <message>
        <source>Checksum not found</source>
        <translation>Somme de contrôle introuvable</translation>
    </message>
    <message>
        <source>Checksum details</source>
        <translation>Détails de la somme de contrôle</translation>
    </message>
    <message>
        <source>Model information</source>
        <translation>Informations sur le modèle</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Modification counter</source>
        <translation>Compteur de modifications</translation>
    </message>
    <message>
        <source>Digital signature</source>
        <translation>Signature numérique</translation>
    </message>
    <message>
        <source>Model is original</source>
        <translation>Le modèle est d&apos;origine</translation>
    </message>
    <message>
        <source>Model was modified</source>
        <translation>Le modèle a été modifié</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::MotionTabWidget</name>
    <message>
        <source>Select library</source>
        <translation>Sélectionner la bibliothèque</translation>
    </message>
    <message>
        <source>current MotionBar</source>
        <translation>MotionBar courant</translation>
    </message>
    <message>
        <source>Apply selected set</source>
        <translation>Appliquer le jeu sélectionné</translation>
    </message>
    <message>
        <source>Apply MotionBar</source>
        <translation>Appliquer MotionBar</translation>
    </message>
    <message>
        <source>Distance to edge</source>
        <translation>Distance au bord</translation>
    </message>
    <message>
        <source>Use MotionBar</source>
        <translation>Utiliser MotionBar</translation>
    </message>
    <message>
        <source>MotionBar settings</source>
        <translation>Paramètres MotionBar</translation>
    </message>
    <message>
        <source>Set: </source>
        <translation>Jeu : </translation>
    </message>
    <message>
        <source>Type: </source>
        <translation>Type : </translation>
    </message>
    <message>
        <source>Ang. correction:</source>
        <translation>Correction d&apos;angulation :</translation>
    </message>
    <message>
        <source>Blue Axis</source>
        <translation>Axe bleu</translation>
    </message>
    <message>
        <source>Yellow Axis</source>
        <translation>Axe jaune</translation>
    </message>
    <message>
        <source>Red Axis</source>
        <translation>Axe rouge</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>Paramètres généraux</translation>
    </message>
    <message>
        <source>Reset MotionBar</source>
        <translation>Réinitialiser MotionBar</translation>
    </message>
    <message>
        <source>Auto rotate model</source>
        <translation>Rotation automatique du modèle</translation>
    </message>
    <message>
        <source>Catalog no:</source>
        <translation>N° de catalogue :</translation>
    </message>
    <message>
        <source>Unaccept</source>
        <translation>Annuler l&apos;acceptation</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accepter</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Avertissement !</translation>
    </message>
    <message>
        <source>Motions libraries are not installed. Motion will not work from this reason.</source>
        <translation>Les bibliothèques de mouvements ne sont pas installées. Pour cette raison, Motion ne fonctionnera pas.</translation>
    </message>
    <message>
        <source>Teeth do not have a measurements. Motion will not work from this reason.</source>
        <translation>Les dents n&apos;ont pas de mesures. Pour cette raison, Motion ne fonctionnera pas.</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Actuel</translation>
    </message>
    <message>
        <source>All teeth</source>
        <translation>Toutes les dents</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>MotionBar position: </source>
        <translation>Position de la MotionBar : </translation>
    </message>
    <message>
        <source>One jaw</source>
        <translation>Une arcade</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Présent</translation>
    </message>
    <message>
        <source>Replace MotionBar on:</source>
        <translation>Remplacer la MotionBar sur :</translation>
    </message>
    <message>
        <source>Select MotionBar set to:</source>
        <translation>Choisir le jeu de MotionBar pour :</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::NoteInfoDialog</name>
    <message>
        <source>Note information</source>
        <translation>Informations sur la note</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>En-tête</translation>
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
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::NotesTabWidget</name>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>User notes</source>
        <translation>Notes de l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Consultation notes</source>
        <translation>Notes de consultation</translation>
    </message>
    <message>
        <source>Doctor note</source>
        <translation>Note du médecin</translation>
    </message>
    <message>
        <source>Notes from model directory</source>
        <translation>Notes du dossier du modèle</translation>
    </message>
    <message>
        <source>Show notes only from active model</source>
        <translation>Afficher uniquement les notes du modèle actif</translation>
    </message>
    <message>
        <source>Attachements</source>
        <translation>Pièces jointes</translation>
    </message>
    <message>
        <source>[The file is longer than 4 MiB; only its beginning is shown.]</source>
        <translation>[Le fichier dépasse 4 Mio ; seul son début est affiché.]</translation>
    </message>
    <message>
        <source>Add note</source>
        <translation>Ajouter une note</translation>
    </message>
    <message>
        <source>The model holds 255 notes of this kind already; no note was added.</source>
        <translation>Le modèle contient déjà 255 notes de ce type ; aucune note n&apos;a été ajoutée.</translation>
    </message>
    <message>
        <source>Selected note</source>
        <translation>Note sélectionnée</translation>
    </message>
    <message>
        <source>All notes</source>
        <translation>Toutes les notes</translation>
    </message>
    <message>
        <source>Save notes as TXT</source>
        <translation>Enregistrer les notes en TXT</translation>
    </message>
    <message>
        <source>TXT files (*.txt)</source>
        <translation>Fichiers TXT (*.txt)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Unable to open selected file to write</source>
        <translation>Impossible d&apos;ouvrir le fichier sélectionné en écriture</translation>
    </message>
    <message>
        <source>Attachement PDF</source>
        <translation>Pièce jointe PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Attachement</source>
        <translation>Pièce jointe</translation>
    </message>
    <message>
        <source>Only PDF attachements are opened; &quot;%1&quot; is not one.</source>
        <translation>Seules les pièces jointes PDF sont ouvertes ; « %1 » n&apos;en est pas une.</translation>
    </message>
    <message>
        <source>The attachement &quot;%1&quot; could not be written to &quot;%2&quot;: %3</source>
        <translation>La pièce jointe « %1 » n&apos;a pas pu être écrite dans « %2 » : %3</translation>
    </message>
    <message>
        <source>Remove attachement</source>
        <translation>Supprimer la pièce jointe</translation>
    </message>
    <message>
        <source>Do you want remove this attachement? Operation can not be undone!</source>
        <translation>Voulez-vous supprimer cette pièce jointe ? L&apos;opération est irréversible !</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::Object3DPositionHelper</name>
    <message>
        <source>Object position</source>
        <translation>Position de l&apos;objet</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unités</translation>
    </message>
    <message>
        <source>(degrees)</source>
        <translation>(degrés)</translation>
    </message>
    <message>
        <source>(mm)</source>
        <translation>(mm)</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Translation</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ObjectPropertiesDialog</name>
    <message>
        <source>Invert</source>
        <translation>Inverser</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Object propeties</source>
        <translation>Propriétés de l&apos;objet</translation>
    </message>
    <message>
        <source>Object name:</source>
        <translation>Nom de l&apos;objet :</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Couleur :</translation>
    </message>
    <message>
        <source>Surface:</source>
        <translation>Surface :</translation>
    </message>
    <message>
        <source>mm^2</source>
        <translation>mm^2</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Volume :</translation>
    </message>
    <message>
        <source>mm^3</source>
        <translation>mm^3</translation>
    </message>
    <message>
        <source>Number of faces:</source>
        <translation>Nombre de faces :</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::Objects3DTabWidget</name>
    <message>
        <source>Objects movements lock</source>
        <translation>Verrouillage des mouvements des objets</translation>
    </message>
    <message>
        <source>Objects grouping lock</source>
        <translation>Verrouillage du regroupement des objets</translation>
    </message>
    <message>
        <source>Assign object as tooth</source>
        <translation>Affecter l&apos;objet comme dent</translation>
    </message>
    <message>
        <source>Create group from selected objects</source>
        <translation>Créer un groupe à partir des objets sélectionnés</translation>
    </message>
    <message>
        <source>Add phantom tooth</source>
        <translation>Ajouter une dent fantôme</translation>
    </message>
    <message>
        <source>Unattach attachments</source>
        <translation>Détacher les attachements</translation>
    </message>
    <message>
        <source>Smooth faces above plane</source>
        <translation>Lisser les faces au-dessus du plan</translation>
    </message>
    <message>
        <source>Move object up to first contact</source>
        <translation>Monter l&apos;objet jusqu&apos;au premier contact</translation>
    </message>
    <message>
        <source>Remove small objects</source>
        <translation>Supprimer les petits objets</translation>
    </message>
    <message>
        <source>Optimization</source>
        <translation>Optimisation</translation>
    </message>
    <message>
        <source>Set nerve diameter</source>
        <translation>Définir le diamètre du nerf</translation>
    </message>
    <message>
        <source>Set nerve points</source>
        <translation>Définir les points du nerf</translation>
    </message>
    <message>
        <source>Finish nerve points</source>
        <translation>Terminer les points du nerf</translation>
    </message>
    <message>
        <source>Remove all hidden objects</source>
        <translation>Supprimer tous les objets masqués</translation>
    </message>
    <message>
        <source>Show maxilla with teeth only</source>
        <translation>Afficher le maxillaire avec les dents uniquement</translation>
    </message>
    <message>
        <source>Show mandible with teeth only</source>
        <translation>Afficher la mandibule avec les dents uniquement</translation>
    </message>
    <message>
        <source>Create group from all visible objects</source>
        <translation>Créer un groupe à partir de tous les objets visibles</translation>
    </message>
    <message>
        <source>Create group from visible objects</source>
        <translation>Créer un groupe à partir des objets visibles</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparence</translation>
    </message>
    <message>
        <source>Roots adjustemnts</source>
        <translation>Corrections des racines</translation>
    </message>
    <message>
        <source>Use pivot point transformations</source>
        <translation>Utiliser les transformations autour du pivot</translation>
    </message>
    <message>
        <source>Object rotation</source>
        <translation>Rotation de l&apos;objet</translation>
    </message>
    <message>
        <source>Object panning</source>
        <translation>Déplacement de l&apos;objet</translation>
    </message>
    <message>
        <source>Reset transformation</source>
        <translation>Réinitialiser la transformation</translation>
    </message>
    <message>
        <source>Cut error</source>
        <translation>Erreur de coupe</translation>
    </message>
    <message>
        <source>Add error</source>
        <translation>Erreur d&apos;ajout</translation>
    </message>
    <message>
        <source>Error during geometry cut</source>
        <translation>Erreur lors de la coupe de la géométrie</translation>
    </message>
    <message>
        <source>Error during geometry add</source>
        <translation>Erreur lors de l&apos;ajout de la géométrie</translation>
    </message>
    <message>
        <source>Change object name</source>
        <translation>Changer le nom de l&apos;objet</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nouveau nom :</translation>
    </message>
    <message>
        <source>Change group name</source>
        <translation>Changer le nom du groupe</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Nom du groupe</translation>
    </message>
    <message>
        <source>Enter new group name : </source>
        <translation>Saisissez le nouveau nom du groupe : </translation>
    </message>
    <message>
        <source>%1 is already in the scene.</source>
        <translation>%1 est déjà dans la scène.</translation>
    </message>
    <message>
        <source>Export object</source>
        <translation>Exporter l&apos;objet</translation>
    </message>
    <message>
        <source>Exporting STL file...</source>
        <translation>Exportation du fichier STL...</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>Erreur d&apos;exportation</translation>
    </message>
    <message>
        <source>Error during file export</source>
        <translation>Erreur lors de l&apos;exportation du fichier</translation>
    </message>
    <message>
        <source>Confirm upload</source>
        <translation>Confirmer l&apos;envoi</translation>
    </message>
    <message>
        <source>Please confirm that you would like to upload &quot;%1&quot;</source>
        <translation>Veuillez confirmer que vous souhaitez envoyer « %1 »</translation>
    </message>
    <message>
        <source>Exporting STL file to upload...</source>
        <translation>Exportation du fichier STL à envoyer...</translation>
    </message>
    <message>
        <source>File upload</source>
        <translation>Envoi de fichier</translation>
    </message>
    <message>
        <source>Object exported. Do not turn off computer before next message will appear.
Please check you mailbox in next 1 hour</source>
        <translation>Objet exporté. N&apos;éteignez pas l&apos;ordinateur avant l&apos;apparition du message suivant.
Veuillez consulter votre boîte aux lettres dans l&apos;heure qui suit</translation>
    </message>
    <message>
        <source>Face treshold:</source>
        <translation>Seuil des faces :</translation>
    </message>
    <message>
        <source>Change nerve diameter</source>
        <translation>Changer le diamètre du nerf</translation>
    </message>
    <message>
        <source>Diameter:</source>
        <translation>Diamètre :</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Selected tooth exist. Do you want replace present tooth?</source>
        <translation>La dent sélectionnée existe. Voulez-vous remplacer la dent présente ?</translation>
    </message>
    <message>
        <source>Tooth: </source>
        <translation>Dent : </translation>
    </message>
    <message>
        <source>(Phantom)</source>
        <translation>(Fantôme)</translation>
    </message>
    <message>
        <source>The phantom of tooth %1 could not be made.</source>
        <translation>Le fantôme de la dent %1 n&apos;a pas pu être créé.</translation>
    </message>
    <message>
        <source>Nerve</source>
        <translation>Nerf</translation>
    </message>
    <message>
        <source>Object movements lock</source>
        <translation>Verrouillage des mouvements de l&apos;objet</translation>
    </message>
    <message>
        <source>Object grouping lock</source>
        <translation>Verrouillage du regroupement de l&apos;objet</translation>
    </message>
    <message>
        <source>Object movements are already locked!</source>
        <translation>Les mouvements des objets sont déjà verrouillés !</translation>
    </message>
    <message>
        <source>Object grouping are already locked!</source>
        <translation>Le regroupement des objets est déjà verrouillé !</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::OptimizeDialog</name>
    <message>
        <source>Optimization</source>
        <translation>Optimisation</translation>
    </message>
    <message>
        <source>Face treshold:</source>
        <translation>Seuil des faces :</translation>
    </message>
    <message>
        <source>Min angle:</source>
        <translation>Angle min. :</translation>
    </message>
    <message>
        <source>Min triangle edge:</source>
        <translation>Arête min. du triangle :</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::OrientationTabWidget</name>
    <message>
        <source>Pick orientation points</source>
        <translation>Choisir les points d&apos;orientation</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Frankfort plane:</source>
        <translation>Plan de Francfort :</translation>
    </message>
    <message>
        <source>Two Porion points</source>
        <translation>Deux points Porion</translation>
    </message>
    <message>
        <source>Two Orbitale points</source>
        <translation>Deux points Orbitale</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Avant</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Natural head positioning</source>
        <translation>Position naturelle de la tête</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PARIndexBuccalOcclusionWidget</name>
    <message>
        <source>PAR Index buccal occlusion</source>
        <translation>Indice PAR occlusion vestibulaire</translation>
    </message>
    <message>
        <source>Antero - posterior</source>
        <translation>Antéro-postérieur</translation>
    </message>
    <message>
        <source>Good interdigitation Class I,II and III</source>
        <translation>Bonne intercuspidation classe I, II et III</translation>
    </message>
    <message>
        <source>Less than half unit discrepancy</source>
        <translation>Décalage inférieur à une demi-cuspide</translation>
    </message>
    <message>
        <source>Half a unit discrepancy (cusp to cusp)</source>
        <translation>Décalage d&apos;une demi-cuspide (cuspide à cuspide)</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>No discrepancy in intercuspation</source>
        <translation>Aucun décalage de l&apos;intercuspidation</translation>
    </message>
    <message>
        <source>Lateral open bite on at least two teeth greater than 2mm</source>
        <translation>Béance latérale sur au moins deux dents supérieure à 2 mm</translation>
    </message>
    <message>
        <source>Transverse</source>
        <translation>Transversal</translation>
    </message>
    <message>
        <source>No cross-bite</source>
        <translation>Pas d&apos;occlusion croisée</translation>
    </message>
    <message>
        <source>Cross-bite tendency</source>
        <translation>Tendance à l&apos;occlusion croisée</translation>
    </message>
    <message>
        <source>Single tooth in cross-bite</source>
        <translation>Une seule dent en occlusion croisée</translation>
    </message>
    <message>
        <source>More than one tooth in cross-bite</source>
        <translation>Plus d&apos;une dent en occlusion croisée</translation>
    </message>
    <message>
        <source>More than one tooth in scissor bite</source>
        <translation>Plus d&apos;une dent en occlusion en ciseaux</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PARIndexCenterlineWidget</name>
    <message>
        <source>PAR Index centerline</source>
        <translation>Indice PAR ligne médiane</translation>
    </message>
    <message>
        <source>Centerline</source>
        <translation>Ligne médiane</translation>
    </message>
    <message>
        <source>Coincident and up to one-quarter lower incisor width</source>
        <translation>Coïncidente et jusqu&apos;à un quart de la largeur de l&apos;incisive inférieure</translation>
    </message>
    <message>
        <source>One-quarter to one-half lower incisor width</source>
        <translation>D&apos;un quart à la moitié de la largeur de l&apos;incisive inférieure</translation>
    </message>
    <message>
        <source>Greater than one-half lower incisor width</source>
        <translation>Plus de la moitié de la largeur de l&apos;incisive inférieure</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PARIndexOverbiteWidget</name>
    <message>
        <source>PAR Index overbite</source>
        <translation>Indice PAR recouvrement</translation>
    </message>
    <message>
        <source>Open bite</source>
        <translation>Béance</translation>
    </message>
    <message>
        <source>No open bite</source>
        <translation>Pas de béance</translation>
    </message>
    <message>
        <source>From measurement</source>
        <translation>Depuis la mesure</translation>
    </message>
    <message>
        <source>Make overbite</source>
        <translation>Effectuer le recouvrement</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Recouvrement</translation>
    </message>
    <message>
        <source>Less than or equal to one third coverage of the lower incisor</source>
        <translation>Recouvrement inférieur ou égal au tiers de l&apos;incisive inférieure</translation>
    </message>
    <message>
        <source>Greater than one-third, but less than two-thirds coverage of the lower incisor</source>
        <translation>Recouvrement supérieur au tiers mais inférieur aux deux tiers de l&apos;incisive inférieure</translation>
    </message>
    <message>
        <source>Greater then two-thirds coverage of the lower incisor</source>
        <translation>Recouvrement supérieur aux deux tiers de l&apos;incisive inférieure</translation>
    </message>
    <message>
        <source>Greater than or equal of full tooth coverage</source>
        <translation>Recouvrement supérieur ou égal à la dent entière</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PARIndexOverjetWidget</name>
    <message>
        <source>PAR Index overjet</source>
        <translation>Indice PAR surplomb</translation>
    </message>
    <message>
        <source>Overjet</source>
        <translation>Surplomb</translation>
    </message>
    <message>
        <source>From measurement</source>
        <translation>Depuis la mesure</translation>
    </message>
    <message>
        <source>Make overjet</source>
        <translation>Effectuer le surplomb</translation>
    </message>
    <message>
        <source>Anterior cross bites</source>
        <translation>Occlusions croisées antérieures</translation>
    </message>
    <message>
        <source>No discrepancy</source>
        <translation>Aucun décalage</translation>
    </message>
    <message>
        <source>One or more teeth edge to edge</source>
        <translation>Une ou plusieurs dents en bout à bout</translation>
    </message>
    <message>
        <source>One single tooth in cross-bite</source>
        <translation>Une seule dent en occlusion croisée</translation>
    </message>
    <message>
        <source>Two teeth in cross-bite</source>
        <translation>Deux dents en occlusion croisée</translation>
    </message>
    <message>
        <source>More than two teeth in cross-bite</source>
        <translation>Plus de deux dents en occlusion croisée</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PARIndexSegmentSumWidget</name>
    <message>
        <source>PAR Index segment</source>
        <translation>Indice PAR segment</translation>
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
        <translation>Positionnement des implants maxillaires</translation>
    </message>
    <message>
        <source>Mandible implant positioning</source>
        <translation>Positionnement des implants mandibulaires</translation>
    </message>
    <message>
        <source>Change size</source>
        <translation>Changer la taille</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Taille :</translation>
    </message>
    <message>
        <source>Th:</source>
        <translation>Ép. :</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Hu</source>
        <translation>HU</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>Add implant</source>
        <translation>Ajouter un implant</translation>
    </message>
    <message>
        <source>Add mandible implant</source>
        <translation>Ajouter un implant mandibulaire</translation>
    </message>
    <message>
        <source>Add maxilla implant</source>
        <translation>Ajouter un implant maxillaire</translation>
    </message>
    <message>
        <source>Add point after</source>
        <translation>Ajouter un point après</translation>
    </message>
    <message>
        <source>Add point before</source>
        <translation>Ajouter un point avant</translation>
    </message>
    <message>
        <source>Finish nerve points</source>
        <translation>Terminer les points du nerf</translation>
    </message>
    <message>
        <source>Remove point</source>
        <translation>Supprimer le point</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PanoramicWidget</name>
    <message>
        <source>Change thickness</source>
        <translation>Changer l&apos;épaisseur</translation>
    </message>
    <message>
        <source>Thickness:</source>
        <translation>Épaisseur :</translation>
    </message>
    <message>
        <source>Change distanse between slices</source>
        <translation>Changer la distance entre les coupes</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Distance :</translation>
    </message>
    <message>
        <source>Th:</source>
        <translation>Ép. :</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Sl:</source>
        <translation>Dist. :</translation>
    </message>
    <message>
        <source>MPR</source>
        <translation>MPR</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Hu</source>
        <translation>HU</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>[mm]</source>
        <translation>[mm]</translation>
    </message>
    <message>
        <source>Add implant</source>
        <translation>Ajouter un implant</translation>
    </message>
    <message>
        <source>Add mandible implant</source>
        <translation>Ajouter un implant mandibulaire</translation>
    </message>
    <message>
        <source>Add maxilla implant</source>
        <translation>Ajouter un implant maxillaire</translation>
    </message>
    <message>
        <source>Add point after</source>
        <translation>Ajouter un point après</translation>
    </message>
    <message>
        <source>Add point before</source>
        <translation>Ajouter un point avant</translation>
    </message>
    <message>
        <source>Finish nerve points</source>
        <translation>Terminer les points du nerf</translation>
    </message>
    <message>
        <source>Remove point</source>
        <translation>Supprimer le point</translation>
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
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Repeat password</source>
        <translation>Répéter le mot de passe</translation>
    </message>
    <message>
        <source>Password is too short (at least 5 characters)!</source>
        <translation>Le mot de passe est trop court (au moins 5 caractères) !</translation>
    </message>
    <message>
        <source>Passwords do not match!</source>
        <translation>Les mots de passe ne correspondent pas !</translation>
    </message>
    <message>
        <source>Password is incorrect!</source>
        <translation>Le mot de passe est incorrect !</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PersonalInformationDialog</name>
    <message>
        <source>Personal information</source>
        <translation>Informations personnelles</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Prénom :</translation>
    </message>
    <message>
        <source>Surname:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>PESEL:</source>
        <translation>N° d&apos;identification national :</translation>
    </message>
    <message>
        <source>Born</source>
        <translation>Né(e)</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Date :</translation>
    </message>
    <message>
        <source>Place:</source>
        <translation>Lieu :</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>Phone:</source>
        <translation>Téléphone :</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-mail :</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Questionnaire</source>
        <translation>Questionnaire</translation>
    </message>
    <message>
        <source>Questionnaire no filled yet</source>
        <translation>Questionnaire pas encore rempli</translation>
    </message>
    <message>
        <source>Fill data from pool</source>
        <translation>Remplir à partir du fichier</translation>
    </message>
    <message>
        <source>Adress</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Rue</translation>
    </message>
    <message>
        <source>House</source>
        <translation>Numéro</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ville</translation>
    </message>
    <message>
        <source>Post code</source>
        <translation>Code postal</translation>
    </message>
    <message>
        <source>Treatment</source>
        <translation>Traitement</translation>
    </message>
    <message>
        <source>Treatment completed</source>
        <translation>Traitement terminé</translation>
    </message>
    <message>
        <source>Treatment start</source>
        <translation>Début du traitement</translation>
    </message>
    <message>
        <source>Treatment end</source>
        <translation>Fin du traitement</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>Pick photo from model pictures</source>
        <translation>Choisir la photo parmi les images du modèle</translation>
    </message>
    <message>
        <source>Pick photo from disc</source>
        <translation>Choisir la photo sur le disque</translation>
    </message>
    <message>
        <source>Document archive</source>
        <translation>Archive des documents</translation>
    </message>
    <message>
        <source>Add scan</source>
        <translation>Ajouter un scan</translation>
    </message>
    <message>
        <source>Open patient model</source>
        <translation>Ouvrir le modèle du patient</translation>
    </message>
    <message>
        <source>Guardians</source>
        <translation>Tuteurs</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Nowy pacjent</source>
        <translation>Nouveau patient</translation>
    </message>
    <message>
        <source>Patient:</source>
        <translation>Patient :</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>non défini</translation>
    </message>
    <message>
        <source>Quit without saving</source>
        <translation>Quitter sans enregistrer</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>Choisir une image</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Select picture</source>
        <translation>Sélectionner une image</translation>
    </message>
    <message>
        <source>Image files (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</source>
        <translation>Fichiers image (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</translation>
    </message>
    <message>
        <source>Add picture to the model</source>
        <translation>Ajouter une image au modèle</translation>
    </message>
    <message>
        <source>File load error. Format is not recognizable.</source>
        <translation>Erreur de chargement du fichier. Format non reconnu.</translation>
    </message>
    <message>
        <source>Please fill at least name and surname fields!</source>
        <translation>Veuillez remplir au moins les champs prénom et nom !</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Avertissement !</translation>
    </message>
    <message>
        <source>Do you really want to add this patient without telephone number?</source>
        <translation>Voulez-vous vraiment ajouter ce patient sans numéro de téléphone ?</translation>
    </message>
    <message>
        <source>Confirm quiting</source>
        <translation>Confirmer la sortie</translation>
    </message>
    <message>
        <source>Are you sure you want to quit without saving?</source>
        <translation>Voulez-vous vraiment quitter sans enregistrer ?</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PhantomToothDialog</name>
    <message>
        <source>Use phantom</source>
        <translation>Utiliser le fantôme</translation>
    </message>
    <message>
        <source>Use cuboid</source>
        <translation>Utiliser un parallélépipède</translation>
    </message>
    <message>
        <source>Use mirrored</source>
        <translation>Utiliser le miroir</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accepter</translation>
    </message>
    <message>
        <source>Choose phantom teeth</source>
        <translation>Choisir les dents fantômes</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Dent %1</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PictureInfoDialog</name>
    <message>
        <source>Picture information</source>
        <translation>Informations sur l&apos;image</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Préfixe</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Append name</source>
        <translation>Ajouter le nom</translation>
    </message>
    <message>
        <source>Allow add predefined name to file name</source>
        <translation>Autoriser l&apos;ajout d&apos;un nom prédéfini au nom du fichier</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibrer</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Recadrer</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Correction</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cancel all</source>
        <translation>Tout annuler</translation>
    </message>
    <message>
        <source>Crop picture</source>
        <translation>Recadrer l&apos;image</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PictureTabWidget</name>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Take picture</source>
        <translation>Prendre une photo</translation>
    </message>
    <message>
        <source>Add picture</source>
        <translation>Ajouter une image</translation>
    </message>
    <message>
        <source>Export picture</source>
        <translation>Exporter l&apos;image</translation>
    </message>
    <message>
        <source>Export all pictures</source>
        <translation>Exporter toutes les images</translation>
    </message>
    <message>
        <source>Calibrate picture</source>
        <translation>Calibrer l&apos;image</translation>
    </message>
    <message>
        <source>Crop picture</source>
        <translation>Recadrer l&apos;image</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Corrections</translation>
    </message>
    <message>
        <source>Set as smile design</source>
        <translation>Définir comme smile design</translation>
    </message>
    <message>
        <source>Set as personal</source>
        <translation>Définir comme personnelle</translation>
    </message>
    <message>
        <source>Print picture</source>
        <translation>Imprimer l&apos;image</translation>
    </message>
    <message>
        <source>Show external pictures</source>
        <translation>Afficher les images externes</translation>
    </message>
    <message>
        <source>Show pictures from model directory</source>
        <translation>Afficher les images du dossier du modèle</translation>
    </message>
    <message>
        <source>Show pictures only from active model</source>
        <translation>Afficher uniquement les images du modèle actif</translation>
    </message>
    <message>
        <source>Generate cephalometry picture</source>
        <translation>Générer l&apos;image céphalométrique</translation>
    </message>
    <message>
        <source>Set as cephalogram</source>
        <translation>Définir comme téléradiographie</translation>
    </message>
    <message>
        <source>Change picture name and description</source>
        <translation>Changer le nom et la description de l&apos;image</translation>
    </message>
    <message>
        <source>Remove picture</source>
        <translation>Supprimer l&apos;image</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Pivoter à gauche</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Pivoter à droite</translation>
    </message>
    <message>
        <source>Mirror horizontaly</source>
        <translation>Miroir horizontal</translation>
    </message>
    <message>
        <source>Mirror verticaly</source>
        <translation>Miroir vertical</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Show as floating window</source>
        <translation>Afficher en fenêtre flottante</translation>
    </message>
    <message>
        <source>Compare with model</source>
        <translation>Comparer avec le modèle</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>Foreground</source>
        <translation>Premier plan</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Reset picture planes</source>
        <translation>Réinitialiser les plans des images</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; cannot be a file name: it must not be empty or hold &quot;/&quot;, &quot;\&quot;, &quot;..&quot; or control characters.</source>
        <translation>Le nom « %1 » ne peut pas être un nom de fichier : il ne doit pas être vide ni contenir « / », « \ », « .. » ou des caractères de contrôle.</translation>
    </message>
    <message>
        <source>Picture name</source>
        <translation>Nom de l&apos;image</translation>
    </message>
    <message>
        <source>Picture already exists</source>
        <translation>L&apos;image existe déjà</translation>
    </message>
    <message>
        <source>Please change name of the picture</source>
        <translation>Veuillez changer le nom de l&apos;image</translation>
    </message>
    <message>
        <source>The picture file %1 could not be renamed.</source>
        <translation>Le fichier image %1 n&apos;a pas pu être renommé.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Do you want delete picture &quot;%1&quot;?</source>
        <translation>Voulez-vous supprimer l&apos;image « %1 » ?</translation>
    </message>
    <message>
        <source>The picture file %1 could not be removed.</source>
        <translation>Le fichier image %1 n&apos;a pas pu être supprimé.</translation>
    </message>
    <message>
        <source>Selected picture</source>
        <translation>Image sélectionnée</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Apply to new</source>
        <translation>Appliquer aux nouvelles</translation>
    </message>
    <message>
        <source>The picture of the view could not be saved to %1.</source>
        <translation>L&apos;image de la vue n&apos;a pas pu être enregistrée dans %1.</translation>
    </message>
    <message>
        <source>No temporary file can be made in %1.</source>
        <translation>Aucun fichier temporaire ne peut être créé dans %1.</translation>
    </message>
    <message>
        <source>Add picture to the model</source>
        <translation>Ajouter une image au modèle</translation>
    </message>
    <message>
        <source>File load error</source>
        <translation>Erreur de chargement du fichier</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)</source>
        <translation>Fichiers image (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)</translation>
    </message>
    <message>
        <source>File load error. Format is not recognizable.</source>
        <translation>Erreur de chargement du fichier. Format non reconnu.</translation>
    </message>
    <message>
        <source>Image files (*.%1)</source>
        <translation>Fichiers image (*.%1)</translation>
    </message>
    <message>
        <source>File save error: %1</source>
        <translation>Erreur d&apos;enregistrement du fichier : %1</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PictureWidget</name>
    <message>
        <source>Head</source>
        <translation>Tête</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>Pieds</translation>
    </message>
    <message>
        <source>Posterior</source>
        <translation>Postérieur</translation>
    </message>
    <message>
        <source>Anterior</source>
        <translation>Antérieur</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PlaneToPlaneMeasurementWidget</name>
    <message>
        <source>Plane to plane measurement</source>
        <translation>Mesure plan à plan</translation>
    </message>
    <message>
        <source>First plane</source>
        <translation>Premier plan</translation>
    </message>
    <message>
        <source>Second plane</source>
        <translation>Second plan</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ProjectOnPlaneWidget</name>
    <message>
        <source>Project on plane</source>
        <translation>Projeter sur le plan</translation>
    </message>
    <message>
        <source>Project measurements on plane</source>
        <translation>Projeter les mesures sur le plan</translation>
    </message>
    <message>
        <source>Project maxilla teeth measurements on plane</source>
        <translation>Projeter les mesures des dents maxillaires sur le plan</translation>
    </message>
    <message>
        <source>Project mandible teeth measurements on plane</source>
        <translation>Projeter les mesures des dents mandibulaires sur le plan</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::RotatePictureWidget</name>
    <message>
        <source>Rotate</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Crop automaticly</source>
        <translation>Recadrer automatiquement</translation>
    </message>
    <message>
        <source>Mirror verticaly</source>
        <translation>Miroir vertical</translation>
    </message>
    <message>
        <source>Mirror horizontaly</source>
        <translation>Miroir horizontal</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Pivoter à droite</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Pivoter à gauche</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::RusianCardWizard</name>
    <message>
        <source>Pick photo from model pictures</source>
        <translation>Choisir la photo parmi les images du modèle</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>Choisir une image</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::RusianPluginTabWidget</name>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>No cephalometry has been made</source>
        <translation>Aucune céphalométrie n&apos;a été réalisée</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::STLImportDialog</name>
    <message>
        <source>Center 3D geometry</source>
        <translation>Centrer la géométrie 3D</translation>
    </message>
    <message>
        <source>Invert 3D geometry</source>
        <translation>Inverser la géométrie 3D</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>STL Import options</source>
        <translation>Options d&apos;importation STL</translation>
    </message>
    <message>
        <source>Select file import options</source>
        <translation>Sélectionner les options d&apos;importation du fichier</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Échelle :</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::SavePrintToFileDialog</name>
    <message>
        <source>File format</source>
        <translation>Format du fichier</translation>
    </message>
    <message>
        <source>Save to CSV</source>
        <translation>Enregistrer en CSV</translation>
    </message>
    <message>
        <source>Save to PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ScanBodiesLibraryDialog</name>
    <message>
        <source>Scan bodies library</source>
        <translation>Bibliothèque de scan bodies</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Use Scan body</source>
        <translation>Utiliser le scan body</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Scan bodies import</source>
        <translation>Importation de scan bodies</translation>
    </message>
    <message>
        <source>Found %1 scan bodies ready to import</source>
        <translation>%1 scan bodies prêts à être importés</translation>
    </message>
    <message>
        <source>Error during importing library</source>
        <translation>Erreur lors de l&apos;importation de la bibliothèque</translation>
    </message>
    <message>
        <source>Imported %1 scan bodies.
Skiped %2 scan bodies.
Overwritten %3 scan bodies.</source>
        <translation>%1 scan bodies importés.
%2 scan bodies ignorés.
%3 scan bodies remplacés.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ScrollTextWidget</name>
    <message>
        <source>Edit note</source>
        <translation>Modifier la note</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::SelectionTabWidget</name>
    <message>
        <source>Selection</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Inverser</translation>
    </message>
    <message>
        <source>Brush size:</source>
        <translation>Taille du pinceau :</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::SemiAutomaticSetupDialog</name>
    <message>
        <source>Semi automatic setup settings</source>
        <translation>Paramètres du set-up semi-automatique</translation>
    </message>
    <message>
        <source>Current contour length: </source>
        <translation>Longueur actuelle du contour : </translation>
    </message>
    <message>
        <source>Current width 3-3: </source>
        <translation>Largeur actuelle 3-3 : </translation>
    </message>
    <message>
        <source>Current width 6-6: </source>
        <translation>Largeur actuelle 6-6 : </translation>
    </message>
    <message>
        <source>Current height: </source>
        <translation>Hauteur actuelle : </translation>
    </message>
    <message>
        <source>Current length: </source>
        <translation>Longueur actuelle : </translation>
    </message>
    <message>
        <source>Upper arch</source>
        <translation>Arcade supérieure</translation>
    </message>
    <message>
        <source>Lower arch</source>
        <translation>Arcade inférieure</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Select brackets library</source>
        <translation>Sélectionner la bibliothèque de brackets</translation>
    </message>
    <message>
        <source>Brackets</source>
        <translation>Brackets</translation>
    </message>
    <message>
        <source>Please select bracket set for upper arch</source>
        <translation>Veuillez sélectionner le jeu de brackets de l&apos;arcade supérieure</translation>
    </message>
    <message>
        <source>Please select bracket set for lower arch</source>
        <translation>Veuillez sélectionner le jeu de brackets de l&apos;arcade inférieure</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::SendFeedbackDialog</name>
    <message>
        <source>Send feedback</source>
        <translation>Envoyer un commentaire</translation>
    </message>
    <message>
        <source> User info </source>
        <translation> Informations utilisateur </translation>
    </message>
    <message>
        <source> Feedback info </source>
        <translation> Informations du commentaire </translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-mail :</translation>
    </message>
    <message>
        <source>Telephone:</source>
        <translation>Téléphone :</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>Objet :</translation>
    </message>
    <message>
        <source>Send this feedback also to my email</source>
        <translation>Envoyer aussi ce commentaire à mon e-mail</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Email error</source>
        <translation>Erreur d&apos;e-mail</translation>
    </message>
    <message>
        <source>Email is incorrect. Please check and enter again</source>
        <translation>L&apos;e-mail est incorrect. Veuillez le vérifier et le saisir à nouveau</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Serveur</translation>
    </message>
    <message>
        <source>The mail account is not set up.</source>
        <translation>Le compte de messagerie n&apos;est pas configuré.</translation>
    </message>
    <message>
        <source>Message sent!

</source>
        <translation>Message envoyé !

</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ShortcutsDialog</name>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Assign</source>
        <translation>Affecter</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>Rétablir la valeur par défaut</translation>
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
        <translation>Maj</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Define shortcuts</source>
        <translation>Définir les raccourcis</translation>
    </message>
    <message>
        <source>Assign new shortcut</source>
        <translation>Affecter un nouveau raccourci</translation>
    </message>
    <message>
        <source>Shortcut for selected operation:</source>
        <translation>Raccourci de l&apos;opération sélectionnée :</translation>
    </message>
    <message>
        <source>New shortcut is already assigned to:</source>
        <translation>Le nouveau raccourci est déjà affecté à :</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ShownModelName</name>
    <message>
        <source>SETUP</source>
        <translation>SET-UP</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::SurgeryTabWidget</name>
    <message>
        <source>Cut 3D object by planes</source>
        <translation>Couper l&apos;objet 3D par des plans</translation>
    </message>
    <message>
        <source>Cut (inside)</source>
        <translation>Couper (intérieur)</translation>
    </message>
    <message>
        <source>Cut (outside)</source>
        <translation>Couper (extérieur)</translation>
    </message>
    <message>
        <source>Cut (upper part)</source>
        <translation>Couper (partie supérieure)</translation>
    </message>
    <message>
        <source>Cut (lower part)</source>
        <translation>Couper (partie inférieure)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>No point of the cutting polygon is picked yet. Pick its points with right clicks in a 3D view.</source>
        <translation>Aucun point du polygone de coupe n&apos;est encore choisi. Choisissez ses points par clic droit dans une vue 3D.</translation>
    </message>
    <message>
        <source>The edge from the last point back to the first crosses another edge of the polygon. Cancel and pick the points again.</source>
        <translation>Le côté du dernier point au premier croise un autre côté du polygone. Annulez et choisissez de nouveau les points.</translation>
    </message>
    <message>
        <source>Check if plane &apos;back&apos; and &apos;front&apos; positions are outside object structure</source>
        <translation>Vérifiez que les positions des plans « arrière » et « avant » sont hors de la structure de l&apos;objet</translation>
    </message>
    <message>
        <source>Cutting 3D object error</source>
        <translation>Erreur de coupe de l&apos;objet 3D</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::SurgicalGuideDialog</name>
    <message>
        <source>Surgical Guide</source>
        <translation>Guide chirurgical</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Patient name</source>
        <translation>Nom du patient</translation>
    </message>
    <message>
        <source>Journal number</source>
        <translation>Numéro de dossier</translation>
    </message>
    <message>
        <source>Virtual surgery plan type</source>
        <translation>Type de plan de chirurgie virtuelle</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Maxillaire</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Mandibule</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Les deux</translation>
    </message>
    <message>
        <source>Lower jaw objects</source>
        <translation>Objets de l&apos;arcade inférieure</translation>
    </message>
    <message>
        <source>Before treatment objects</source>
        <translation>Objets avant traitement</translation>
    </message>
    <message>
        <source>After treatment objects</source>
        <translation>Objets après traitement</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::TabVisibility</name>
    <message>
        <source>Move tab up</source>
        <translation>Monter l&apos;onglet</translation>
    </message>
    <message>
        <source>Move tab down</source>
        <translation>Descendre l&apos;onglet</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::TakePictureDialog</name>
    <message>
        <source>Take picture</source>
        <translation>Prendre une photo</translation>
    </message>
    <message>
        <source>Picture location</source>
        <translation>Emplacement des images</translation>
    </message>
    <message>
        <source>Inside model file</source>
        <translation>Dans le fichier de modèle</translation>
    </message>
    <message>
        <source>In global picture directory</source>
        <translation>Dans le dossier global des images</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Keep proportion</source>
        <translation>Conserver les proportions</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>PPP</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Pixels</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Pouces</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Basse</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Haute</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::TeethSegmentationBatchDialog</name>
    <message>
        <source>Add files</source>
        <translation>Ajouter des fichiers</translation>
    </message>
    <message>
        <source>Remove unselected files</source>
        <translation>Supprimer les fichiers non sélectionnés</translation>
    </message>
    <message>
        <source>Select none</source>
        <translation>Ne rien sélectionner</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Teeth segmentation batch mode</source>
        <translation>Mode de segmentation des dents par lot</translation>
    </message>
    <message>
        <source>Added files</source>
        <translation>Fichiers ajoutés</translation>
    </message>
    <message>
        <source>Adding files to batch mode</source>
        <translation>Ajout de fichiers au mode par lot</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Tout sélectionner</translation>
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
        <translation>Qualité basse</translation>
    </message>
    <message>
        <source>Standard quality</source>
        <translation>Qualité standard</translation>
    </message>
    <message>
        <source>High quality (requires more VRAM on graphics card)</source>
        <translation>Qualité haute (nécessite plus de VRAM sur la carte graphique)</translation>
    </message>
    <message>
        <source>Volume texture quality</source>
        <translation>Qualité de la texture du volume</translation>
    </message>
    <message>
        <source>Select quality of volume visualization</source>
        <translation>Sélectionner la qualité de visualisation du volume</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::TipDialog</name>
    <message>
        <source>Tips</source>
        <translation>Astuces</translation>
    </message>
    <message>
        <source>Show tips</source>
        <translation>Afficher les astuces</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ToothChart</name>
    <message>
        <source>Tooth %1</source>
        <translation>Dent %1</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ToothColorPicker</name>
    <message>
        <source>Tooth color</source>
        <translation>Couleur de la dent</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>Apply to all teeth</source>
        <translation>Appliquer à toutes les dents</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Custom color</source>
        <translation>Couleur personnalisée</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::TreatmentScheduleWizard</name>
    <message>
        <source>Treatment schedule</source>
        <translation>Plan de traitement</translation>
    </message>
    <message>
        <source>1. Main problem</source>
        <translation>1. Problème principal</translation>
    </message>
    <message>
        <source>2. Do this person need pre-treatment orthodontic?</source>
        <translation>2. Cette personne a-t-elle besoin d&apos;un traitement pré-orthodontique ?</translation>
    </message>
    <message>
        <source>3. Diagnosis</source>
        <translation>3. Diagnostic</translation>
    </message>
    <message>
        <source>4. Treatment schedule</source>
        <translation>4. Plan de traitement</translation>
    </message>
    <message>
        <source>5. Other info</source>
        <translation>5. Autres informations</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Nom de l&apos;appareil</translation>
    </message>
    <message>
        <source>Device time</source>
        <translation>Durée de l&apos;appareil</translation>
    </message>
    <message>
        <source>Add device</source>
        <translation>Ajouter un appareil</translation>
    </message>
    <message>
        <source>Save device</source>
        <translation>Enregistrer l&apos;appareil</translation>
    </message>
    <message>
        <source>Remove selected device</source>
        <translation>Supprimer l&apos;appareil sélectionné</translation>
    </message>
    <message>
        <source>Please fill device&apos;s name</source>
        <translation>Veuillez saisir le nom de l&apos;appareil</translation>
    </message>
    <message>
        <source>Add device info</source>
        <translation>Ajouter des informations sur l&apos;appareil</translation>
    </message>
    <message>
        <source>Wire name</source>
        <translation>Nom de l&apos;arc</translation>
    </message>
    <message>
        <source>Wire time</source>
        <translation>Durée de l&apos;arc</translation>
    </message>
    <message>
        <source>Add Wire</source>
        <translation>Ajouter un arc</translation>
    </message>
    <message>
        <source>Save Wire</source>
        <translation>Enregistrer l&apos;arc</translation>
    </message>
    <message>
        <source>Remove selected Wire</source>
        <translation>Supprimer l&apos;arc sélectionné</translation>
    </message>
    <message>
        <source>Please fill wire&apos;s name</source>
        <translation>Veuillez saisir le nom de l&apos;arc</translation>
    </message>
    <message>
        <source>Add wire info</source>
        <translation>Ajouter des informations sur l&apos;arc</translation>
    </message>
    <message>
        <source>Treatment name</source>
        <translation>Nom du traitement</translation>
    </message>
    <message>
        <source>Treatment time</source>
        <translation>Durée du traitement</translation>
    </message>
    <message>
        <source>Add Treatment</source>
        <translation>Ajouter un traitement</translation>
    </message>
    <message>
        <source>Save Treatment</source>
        <translation>Enregistrer le traitement</translation>
    </message>
    <message>
        <source>Remove selected Treatment</source>
        <translation>Supprimer le traitement sélectionné</translation>
    </message>
    <message>
        <source>Please fill treatment&apos;s name</source>
        <translation>Veuillez saisir le nom du traitement</translation>
    </message>
    <message>
        <source>Add treatment info</source>
        <translation>Ajouter des informations sur le traitement</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>OUI</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NON</translation>
    </message>
    <message>
        <source>Treatment goal</source>
        <translation>Objectif du traitement</translation>
    </message>
    <message>
        <source>Treatment main description</source>
        <translation>Description principale du traitement</translation>
    </message>
    <message>
        <source>Used brackets</source>
        <translation>Brackets utilisés</translation>
    </message>
    <message>
        <source>Used medical devices</source>
        <translation>Dispositifs médicaux utilisés</translation>
    </message>
    <message>
        <source>Wires</source>
        <translation>Arcs</translation>
    </message>
    <message>
        <source>Visits frequency</source>
        <translation>Fréquence des rendez-vous</translation>
    </message>
    <message>
        <source>Additional treatments</source>
        <translation>Traitements complémentaires</translation>
    </message>
    <message>
        <source>Treatment recomendations</source>
        <translation>Recommandations de traitement</translation>
    </message>
    <message>
        <source>Retention recomendations</source>
        <translation>Recommandations de contention</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Defined sequences</source>
        <translation>Séquences définies</translation>
    </message>
    <message>
        <source>Add sequence for crowding &lt; 4 mm</source>
        <translation>Ajouter une séquence pour encombrement &lt; 4 mm</translation>
    </message>
    <message>
        <source>Add sequence for crowding &gt; 4 mm</source>
        <translation>Ajouter une séquence pour encombrement &gt; 4 mm</translation>
    </message>
    <message>
        <source>Please enter correct number of weeks</source>
        <translation>Veuillez saisir un nombre de semaines correct</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::VectorsTabWidget</name>
    <message>
        <source>Vectors</source>
        <translation>Vecteurs</translation>
    </message>
    <message>
        <source>Show vector lines</source>
        <translation>Afficher les lignes des vecteurs</translation>
    </message>
    <message>
        <source>Add new calculation</source>
        <translation>Ajouter un nouveau calcul</translation>
    </message>
    <message>
        <source>Add new vector</source>
        <translation>Ajouter un nouveau vecteur</translation>
    </message>
    <message>
        <source>Calculations</source>
        <translation>Calculs</translation>
    </message>
    <message>
        <source>Input vectors</source>
        <translation>Vecteurs d&apos;entrée</translation>
    </message>
    <message>
        <source>Change vector magnitude</source>
        <translation>Changer l&apos;intensité du vecteur</translation>
    </message>
    <message>
        <source>Align view to plane</source>
        <translation>Aligner la vue sur le plan</translation>
    </message>
    <message>
        <source>Change calculation name</source>
        <translation>Changer le nom du calcul</translation>
    </message>
    <message>
        <source>Remove calculation</source>
        <translation>Supprimer le calcul</translation>
    </message>
    <message>
        <source>Make calculation copy</source>
        <translation>Copier le calcul</translation>
    </message>
    <message>
        <source>Show vector coordinates</source>
        <translation>Afficher les coordonnées du vecteur</translation>
    </message>
    <message>
        <source>Current selected calculation: </source>
        <translation>Calcul sélectionné : </translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Entrées</translation>
    </message>
    <message>
        <source>Add new vector by double click on model</source>
        <translation>Ajouter un nouveau vecteur par double-clic sur le modèle</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>Cut by plane</source>
        <translation>Couper par le plan</translation>
    </message>
    <message>
        <source>Clear cut</source>
        <translation>Effacer la coupe</translation>
    </message>
    <message>
        <source>Distance to plane from second POA</source>
        <translation>Distance au plan depuis le second point d&apos;application</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Create new calculation first!</source>
        <translation>Créez d&apos;abord un nouveau calcul !</translation>
    </message>
    <message>
        <source>Calculation #</source>
        <translation>Calcul n°</translation>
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
        <translation>Force :</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Errir</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Cant add more vectors to this calculation</source>
        <translation>Impossible d&apos;ajouter d&apos;autres vecteurs à ce calcul</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Calcul</translation>
    </message>
    <message>
        <source>Input calculation name:</source>
        <translation>Saisissez le nom du calcul :</translation>
    </message>
    <message>
        <source>Remove?</source>
        <translation>Supprimer ?</translation>
    </message>
    <message>
        <source>Do you want remove this calculation? This action can not be undone!</source>
        <translation>Voulez-vous supprimer ce calcul ? Cette action est irréversible !</translation>
    </message>
    <message>
        <source>Vector force</source>
        <translation>Force du vecteur</translation>
    </message>
    <message>
        <source>Input new vector force in</source>
        <translation>Saisissez la nouvelle force du vecteur en</translation>
    </message>
    <message>
        <source>Start point</source>
        <translation>Point de départ</translation>
    </message>
    <message>
        <source>Vector coordinates</source>
        <translation>Coordonnées du vecteur</translation>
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
        <translation>Prise en charge de macOS</translation>
    </message>
    <message>
        <source>Undo/Redo support in all functions</source>
        <translation>Annuler/Rétablir dans toutes les fonctions</translation>
    </message>
    <message>
        <source>Teeth segmentation support</source>
        <translation>Prise en charge de la segmentation des dents</translation>
    </message>
    <message>
        <source>Different skins</source>
        <translation>Différents thèmes</translation>
    </message>
    <message>
        <source>Multiple planes support</source>
        <translation>Prise en charge de plusieurs plans</translation>
    </message>
    <message>
        <source>Vexaplan version 2.8</source>
        <translation>Vexaplan version 2.8</translation>
    </message>
    <message>
        <source>Adding and calibrating images to the model</source>
        <translation>Ajout et calibrage d&apos;images dans le modèle</translation>
    </message>
    <message>
        <source>Superimposition of condyle points using XRay picture</source>
        <translation>Superposition des points condyliens à l&apos;aide d&apos;une radiographie</translation>
    </message>
    <message>
        <source>1:1 model printouts</source>
        <translation>Impressions des modèles 1:1</translation>
    </message>
    <message>
        <source>Changes in STL export</source>
        <translation>Modifications de l&apos;export STL</translation>
    </message>
    <message>
        <source>Vexaplan version 2.6</source>
        <translation>Vexaplan version 2.6</translation>
    </message>
    <message>
        <source>Teeth with brackets placement on arches</source>
        <translation>Placement des dents avec brackets sur les arcs</translation>
    </message>
    <message>
        <source>Virtual articulator</source>
        <translation>Articulateur virtuel</translation>
    </message>
    <message>
        <source>Export to STL</source>
        <translation>Export en STL</translation>
    </message>
    <message>
        <source>Calculation of the best occlusion translation</source>
        <translation>Calcul de la translation de meilleure occlusion</translation>
    </message>
    <message>
        <source>Vexaplan version 2.4</source>
        <translation>Vexaplan version 2.4</translation>
    </message>
    <message>
        <source>3 types of grid in all dimensions</source>
        <translation>3 types de grille dans toutes les dimensions</translation>
    </message>
    <message>
        <source>Additional text help (guide) to overjet</source>
        <translation>Aide textuelle supplémentaire (guide) pour le surplomb</translation>
    </message>
    <message>
        <source>Symetry calculated along grid</source>
        <translation>Symétrie calculée le long de la grille</translation>
    </message>
    <message>
        <source>New tab with pictures</source>
        <translation>Nouvel onglet d&apos;images</translation>
    </message>
    <message>
        <source>Vexaplan version 2.0</source>
        <translation>Vexaplan version 2.0</translation>
    </message>
    <message>
        <source>PAR-index analysis</source>
        <translation>Analyse de l&apos;indice PAR</translation>
    </message>
    <message>
        <source>3D occlusion</source>
        <translation>Occlusion 3D</translation>
    </message>
    <message>
        <source>&apos;Shadow tooth&apos; with initial position for setup tooth movement</source>
        <translation>« Dent ombre » avec la position initiale pour le déplacement des dents du set-up</translation>
    </message>
    <message>
        <source>Lock arch position possibility</source>
        <translation>Possibilité de verrouiller la position de l&apos;arcade</translation>
    </message>
    <message>
        <source>Vexaplan version 1.6</source>
        <translation>Vexaplan version 1.6</translation>
    </message>
    <message>
        <source>Guides tool</source>
        <translation>Outil de guides</translation>
    </message>
    <message>
        <source>New language versions and automatical handling of them</source>
        <translation>Nouvelles versions linguistiques et leur gestion automatique</translation>
    </message>
    <message>
        <source>Showing and handling 3D arch</source>
        <translation>Affichage et gestion de l&apos;arcade 3D</translation>
    </message>
    <message>
        <source>Vexaplan version 1.4</source>
        <translation>Vexaplan version 1.4</translation>
    </message>
    <message>
        <source>Arch length measurements</source>
        <translation>Mesures de la longueur d&apos;arcade</translation>
    </message>
    <message>
        <source>Ruler (visibility is configurable)</source>
        <translation>Règle (visibilité configurable)</translation>
    </message>
    <message>
        <source>Configuration of decimal separator</source>
        <translation>Configuration du séparateur décimal</translation>
    </message>
    <message>
        <source>Vexaplan version 1.2</source>
        <translation>Vexaplan version 1.2</translation>
    </message>
    <message>
        <source>Improved teeth transparency</source>
        <translation>Transparence des dents améliorée</translation>
    </message>
    <message>
        <source>Right panel possible to hide</source>
        <translation>Panneau droit masquable</translation>
    </message>
    <message>
        <source>Memory of last read model path</source>
        <translation>Mémorisation du dernier chemin de lecture des modèles</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version history</source>
        <translation>Historique des versions</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ViewPictureWidget</name>
    <message>
        <source>View picture</source>
        <translation>Afficher l&apos;image</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibrer</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Corrections</translation>
    </message>
    <message>
        <source>Length [mm]</source>
        <translation>Longueur [mm]</translation>
    </message>
    <message>
        <source>Set picture as cephalometry</source>
        <translation>Définir l&apos;image comme céphalométrie</translation>
    </message>
    <message>
        <source>Nose direction</source>
        <translation>Direction du nez</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Mirror vertically</source>
        <translation>Miroir vertical</translation>
    </message>
    <message>
        <source>Mirror horizontally</source>
        <translation>Miroir horizontal</translation>
    </message>
    <message>
        <source>Right mouse click to pick first calibration point</source>
        <translation>Clic droit pour choisir le premier point de calibrage</translation>
    </message>
    <message>
        <source>Right mouse click to pick second calibration point</source>
        <translation>Clic droit pour choisir le second point de calibrage</translation>
    </message>
    <message>
        <source>Set the distance of the points in Length [mm] and press Calibrate</source>
        <translation>Indiquez la distance des points dans Longueur [mm] et appuyez sur Calibrer</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibrage</translation>
    </message>
    <message>
        <source>The calibrated picture would be larger than a picture may be stored. Pick two points further apart or give a shorter length.</source>
        <translation>L&apos;image calibrée serait plus grande qu&apos;une image ne peut être enregistrée. Choisissez deux points plus éloignés ou une longueur plus courte.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::VirtualArticulatorTabWidget</name>
    <message>
        <source>Pick condyle points</source>
        <translation>Choisir les points condyliens</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Rotation around condyles</source>
        <translation>Rotation autour des condyles</translation>
    </message>
    <message>
        <source>Rotation around right condyle</source>
        <translation>Rotation autour du condyle droit</translation>
    </message>
    <message>
        <source>Rotation around left condyle</source>
        <translation>Rotation autour du condyle gauche</translation>
    </message>
    <message>
        <source>Protrusion</source>
        <translation>Propulsion</translation>
    </message>
    <message>
        <source>Articulator examine</source>
        <translation>Examen à l&apos;articulateur</translation>
    </message>
    <message>
        <source>Right condyle eminence angle</source>
        <translation>Angle de l&apos;éminence du condyle droit</translation>
    </message>
    <message>
        <source>Left condyle eminence angle</source>
        <translation>Angle de l&apos;éminence du condyle gauche</translation>
    </message>
    <message>
        <source>XRay picture</source>
        <translation>Radiographie</translation>
    </message>
    <message>
        <source>Front XRay picture</source>
        <translation>Radiographie de face</translation>
    </message>
    <message>
        <source>Show animation</source>
        <translation>Afficher l&apos;animation</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>degrés</translation>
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
        <translation>aucun</translation>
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
        <translation>Ouverture</translation>
    </message>
    <message>
        <source>Laterotrusion</source>
        <translation>Latéralité</translation>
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
        <translation>Mastication droite</translation>
    </message>
    <message>
        <source>Chewing Left</source>
        <translation>Mastication gauche</translation>
    </message>
    <message>
        <source>Chewing</source>
        <translation>Mastication</translation>
    </message>
    <message>
        <source>Unknown examine</source>
        <translation>Examen inconnu</translation>
    </message>
    <message>
        <source>The device has no vertex left of the middle: the left condyle point is put at the middle.</source>
        <translation>L&apos;appareil n&apos;a aucun sommet à gauche du milieu : le point du condyle gauche est placé au milieu.</translation>
    </message>
    <message>
        <source>The device has no vertex right of the middle: the right condyle point is put at the middle.</source>
        <translation>L&apos;appareil n&apos;a aucun sommet à droite du milieu : le point du condyle droit est placé au milieu.</translation>
    </message>
    <message>
        <source>The device has no vertex off the middle: both condyle points are put at the middle.</source>
        <translation>L&apos;appareil n&apos;a aucun sommet hors du milieu : les deux points condyliens sont placés au milieu.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::WaferTabWidget</name>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Maxillaire</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Mandibule</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Creating wafer...</source>
        <translation>Création de la gouttière chirurgicale...</translation>
    </message>
    <message>
        <source>Wafer</source>
        <translation>Gouttière chirurgicale</translation>
    </message>
    <message>
        <source>Show the wafer first.</source>
        <translation>Affichez d&apos;abord la gouttière chirurgicale.</translation>
    </message>
    <message>
        <source>No tooth but the third molars carries a placed and accepted bracket.</source>
        <translation>Aucune dent hormis les troisièmes molaires ne porte de bracket placé et accepté.</translation>
    </message>
    <message>
        <source>Creating wafer error</source>
        <translation>Erreur de création de la gouttière chirurgicale</translation>
    </message>
    <message>
        <source>Error during wafer creation</source>
        <translation>Erreur lors de la création de la gouttière chirurgicale</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::WhereAddResources</name>
    <message>
        <source>Where to add?</source>
        <translation>Où ajouter ?</translation>
    </message>
    <message>
        <source>Main model</source>
        <translation>Modèle principal</translation>
    </message>
    <message>
        <source>Active model</source>
        <translation>Modèle actif</translation>
    </message>
    <message>
        <source>Where do you want to add resources?</source>
        <translation>Où voulez-vous ajouter les ressources ?</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::WizardFrame</name>
    <message>
        <source>Accept</source>
        <translation>Accepter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::YesNoDialog</name>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>Zelk::FTP::Downloader</name>
    <message>
        <source>Change dir error</source>
        <translation>Erreur de changement de dossier</translation>
    </message>
    <message>
        <source>Change dir error (timeout)</source>
        <translation>Erreur de changement de dossier (délai dépassé)</translation>
    </message>
    <message>
        <source>Can not open file for writing</source>
        <translation>Impossible d&apos;ouvrir le fichier en écriture</translation>
    </message>
    <message>
        <source>Get file error</source>
        <translation>Erreur de récupération du fichier</translation>
    </message>
    <message>
        <source>Get file error (timeout)</source>
        <translation>Erreur de récupération du fichier (délai dépassé)</translation>
    </message>
    <message>
        <source>Delete file error</source>
        <translation>Erreur de suppression du fichier</translation>
    </message>
    <message>
        <source>File delete error (timeout)</source>
        <translation>Erreur de suppression du fichier (délai dépassé)</translation>
    </message>
    <message>
        <source>Rename file error</source>
        <translation>Erreur de renommage du fichier</translation>
    </message>
</context>
<context>
    <name>Zelk::FTP::FtpClient</name>
    <message>
        <source>Operation aborted</source>
        <translation>Opération interrompue</translation>
    </message>
    <message>
        <source>No server host given</source>
        <translation>Aucun hôte de serveur indiqué</translation>
    </message>
    <message>
        <source>The server sent no greeting</source>
        <translation>Le serveur n&apos;a envoyé aucun message d&apos;accueil</translation>
    </message>
    <message>
        <source>Unexpected server greeting: %1</source>
        <translation>Message d&apos;accueil inattendu du serveur : %1</translation>
    </message>
    <message>
        <source>Invalid directory name</source>
        <translation>Nom de dossier non valide</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>Nom de fichier non valide</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Mémoire épuisée</translation>
    </message>
    <message>
        <source>The target of the download is not open for writing</source>
        <translation>La cible du téléchargement n&apos;est pas ouverte en écriture</translation>
    </message>
    <message>
        <source>No source for the upload</source>
        <translation>Aucune source pour l&apos;envoi</translation>
    </message>
    <message>
        <source>The source of the upload is not readable</source>
        <translation>La source de l&apos;envoi n&apos;est pas lisible</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Non connecté</translation>
    </message>
    <message>
        <source>Could not start the FTP session</source>
        <translation>Impossible de démarrer la session FTP</translation>
    </message>
    <message>
        <source>Could not write the downloaded data: %1</source>
        <translation>Impossible d&apos;écrire les données téléchargées : %1</translation>
    </message>
    <message>
        <source>The certificate of the server %1 is not trusted by this system (%2)</source>
        <translation>Le certificat du serveur %1 n&apos;est pas approuvé par ce système (%2)</translation>
    </message>
    <message>
        <source>The server did not take the whole upload</source>
        <translation>Le serveur n&apos;a pas reçu tout l&apos;envoi</translation>
    </message>
</context>
<context>
    <name>Zelk::FTP::FtpHandler</name>
    <message>
        <source>connecting to the order server</source>
        <translation>connexion au serveur de commandes</translation>
    </message>
    <message>
        <source>logging in to the order server</source>
        <translation>authentification sur le serveur de commandes</translation>
    </message>
    <message>
        <source>closing the connection</source>
        <translation>fermeture de la connexion</translation>
    </message>
    <message>
        <source>The order server did not complete the request (%1).</source>
        <translation>Le serveur de commandes n&apos;a pas terminé la requête (%1).</translation>
    </message>
    <message>
        <source>The order server did not complete the request (%1): %2</source>
        <translation>Le serveur de commandes n&apos;a pas terminé la requête (%1) : %2</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>Could not read the file to upload: %1</source>
        <translation>Impossible de lire le fichier à envoyer : %1</translation>
    </message>
    <message>
        <source>The client id and the bar code must be numbers.</source>
        <translation>L&apos;ID client et le code-barres doivent être des nombres.</translation>
    </message>
    <message>
        <source>entering %1</source>
        <translation>entrée dans %1</translation>
    </message>
    <message>
        <source>listing %1</source>
        <translation>liste de %1</translation>
    </message>
    <message>
        <source>creating %1</source>
        <translation>création de %1</translation>
    </message>
    <message>
        <source>downloading %1</source>
        <translation>téléchargement de %1</translation>
    </message>
    <message>
        <source>deleting %1</source>
        <translation>suppression de %1</translation>
    </message>
    <message>
        <source>entering the client directory</source>
        <translation>entrée dans le dossier du client</translation>
    </message>
    <message>
        <source>listing the client directory</source>
        <translation>liste du dossier du client</translation>
    </message>
    <message>
        <source>reading order %1</source>
        <translation>lecture de la commande %1</translation>
    </message>
    <message>
        <source>reading the record of order %1</source>
        <translation>lecture de la fiche de la commande %1</translation>
    </message>
    <message>
        <source>returning to the client directory</source>
        <translation>retour au dossier du client</translation>
    </message>
    <message>
        <source>entering the order directory</source>
        <translation>entrée dans le dossier de la commande</translation>
    </message>
    <message>
        <source>listing the order directory</source>
        <translation>liste du dossier de la commande</translation>
    </message>
    <message>
        <source>renaming %1</source>
        <translation>renommage de %1</translation>
    </message>
    <message>
        <source>Local or remote file path are empty.</source>
        <translation>Le chemin du fichier local ou distant est vide.</translation>
    </message>
    <message>
        <source>Local file do not exists.</source>
        <translation>Le fichier local n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Could not remove existing file in temporary directory.</source>
        <translation>Impossible de supprimer le fichier existant du dossier temporaire.</translation>
    </message>
    <message>
        <source>Could not copy file to temporary directory.</source>
        <translation>Impossible de copier le fichier dans le dossier temporaire.</translation>
    </message>
    <message>
        <source>uploading %1</source>
        <translation>envoi de %1</translation>
    </message>
    <message>
        <source>Could not remove file in temporary directory.</source>
        <translation>Impossible de supprimer le fichier du dossier temporaire.</translation>
    </message>
    <message>
        <source>Model is being examined. Contact Halvec&apos;s office for more information.</source>
        <translation>Le modèle est en cours d&apos;examen. Contactez le bureau Halvec pour plus d&apos;informations.</translation>
    </message>
    <message>
        <source>Order for alingers is pending. Contact Halvec&apos;s office for more information.</source>
        <translation>La commande d&apos;aligneurs est en attente. Contactez le bureau Halvec pour plus d&apos;informations.</translation>
    </message>
    <message>
        <source>Unrecognized error. Please contact Halvec&apos;s office for more information.</source>
        <translation>Erreur non reconnue. Veuillez contacter le bureau Halvec pour plus d&apos;informations.</translation>
    </message>
    <message>
        <source>reading the order record</source>
        <translation>lecture de la fiche de commande</translation>
    </message>
    <message>
        <source>Please enter patient&apos;s full name</source>
        <translation>Veuillez saisir le nom complet du patient</translation>
    </message>
    <message>
        <source>The patient&apos;s full name is required.</source>
        <translation>Le nom complet du patient est obligatoire.</translation>
    </message>
    <message>
        <source>uploading the order record</source>
        <translation>envoi de la fiche de commande</translation>
    </message>
    <message>
        <source>There is a order pending. Do you want to start new process for this model?</source>
        <translation>Une commande est en attente. Voulez-vous lancer un nouveau processus pour ce modèle ?</translation>
    </message>
    <message>
        <source>Order already placed. Contact Halvec&apos;s office for more information</source>
        <translation>Commande déjà passée. Contactez le bureau Halvec pour plus d&apos;informations</translation>
    </message>
</context>
<context>
    <name>Zelk::FTP::TransferThread</name>
    <message>
        <source>Server connection error</source>
        <translation>Erreur de connexion au serveur</translation>
    </message>
    <message>
        <source>Server connection error (timeout)</source>
        <translation>Erreur de connexion au serveur (délai dépassé)</translation>
    </message>
    <message>
        <source>Server login error (wrong user or password)</source>
        <translation>Erreur d&apos;authentification sur le serveur (utilisateur ou mot de passe incorrect)</translation>
    </message>
    <message>
        <source>Server login error: %1</source>
        <translation>Erreur d&apos;authentification sur le serveur : %1</translation>
    </message>
    <message>
        <source>Server login error (timeout)</source>
        <translation>Erreur d&apos;authentification sur le serveur (délai dépassé)</translation>
    </message>
</context>
<context>
    <name>Zelk::FTP::Uploader</name>
    <message>
        <source>Create dir error (timeout)</source>
        <translation>Erreur de création de dossier (délai dépassé)</translation>
    </message>
    <message>
        <source>Change dir error</source>
        <translation>Erreur de changement de dossier</translation>
    </message>
    <message>
        <source>Change dir error (timeout)</source>
        <translation>Erreur de changement de dossier (délai dépassé)</translation>
    </message>
    <message>
        <source>Put file error</source>
        <translation>Erreur d&apos;envoi du fichier</translation>
    </message>
    <message>
        <source>Put file error (timeout)</source>
        <translation>Erreur d&apos;envoi du fichier (délai dépassé)</translation>
    </message>
    <message>
        <source>File delete error (timeout)</source>
        <translation>Erreur de suppression du fichier (délai dépassé)</translation>
    </message>
    <message>
        <source>File rename error</source>
        <translation>Erreur de renommage du fichier</translation>
    </message>
    <message>
        <source>File rename error (timeout)</source>
        <translation>Erreur de renommage du fichier (délai dépassé)</translation>
    </message>
</context>
<context>
    <name>Zelk::Implants::ImplantInserter</name>
    <message>
        <source>Implant placing</source>
        <translation>Placement de l&apos;implant</translation>
    </message>
    <message>
        <source>You already have an implant on tooth %1. Are you sure you want to replace it?</source>
        <translation>Vous avez déjà un implant sur la dent %1. Voulez-vous vraiment le remplacer ?</translation>
    </message>
</context>
<context>
    <name>Zelk::Utils::APIUtils</name>
    <message>
        <source>Another model is being downloaded.</source>
        <translation>Un autre modèle est en cours de téléchargement.</translation>
    </message>
    <message>
        <source>The order service cannot be reached: %1</source>
        <translation>Le service de commandes est injoignable : %1</translation>
    </message>
    <message>
        <source>The order service refused the log-in (HTTP %1).</source>
        <translation>Le service de commandes a refusé la connexion (HTTP %1).</translation>
    </message>
    <message>
        <source>the answer is not a list</source>
        <translation>la réponse n&apos;est pas une liste</translation>
    </message>
    <message>
        <source>HTTP %1</source>
        <translation>HTTP %1</translation>
    </message>
    <message>
        <source>The model could not be downloaded: %1</source>
        <translation>Le modèle n&apos;a pas pu être téléchargé : %1</translation>
    </message>
</context>
<context>
    <name>Zelk::Utils::EmailIUtils</name>
    <message>
        <source>Couldn&apos;t open the file

</source>
        <translation>Impossible d&apos;ouvrir le fichier

</translation>
    </message>
    <message>
        <source>The server closed the connection</source>
        <translation>Le serveur a fermé la connexion</translation>
    </message>
    <message>
        <source>Unexpected reply from SMTP server:

</source>
        <translation>Réponse inattendue du serveur SMTP :

</translation>
    </message>
    <message>
        <source>The connection to the mail server is not encrypted</source>
        <translation>La connexion au serveur de messagerie n&apos;est pas chiffrée</translation>
    </message>
    <message>
        <source>Failed to send message</source>
        <translation>Échec de l&apos;envoi du message</translation>
    </message>
    <message>
        <source>The mail server did not answer in time</source>
        <translation>Le serveur de messagerie n&apos;a pas répondu à temps</translation>
    </message>
</context>
<context>
    <name>Zelk::Utils::HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Arrière</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Help - %1</source>
        <translation>Aide - %1</translation>
    </message>
</context>
</TS>
