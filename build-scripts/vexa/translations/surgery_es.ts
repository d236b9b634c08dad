<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>AlignersPdfGenerator</name>
    <message>
        <source>Aligners report</source>
        <translation>Informe de alineadores</translation>
    </message>
</context>
<context>
    <name>ArchiveFile</name>
    <message>
        <source>the archive key is not valid</source>
        <translation>la clave del archivo comprimido no es válida</translation>
    </message>
    <message>
        <source>the file is too short to be an archive</source>
        <translation>el archivo es demasiado corto para ser un archivo comprimido</translation>
    </message>
    <message>
        <source>the file is not an archive of this program</source>
        <translation>el archivo no es un archivo comprimido de este programa</translation>
    </message>
    <message>
        <source>the archive is cut short</source>
        <translation>el archivo comprimido está cortado</translation>
    </message>
    <message>
        <source>the archive is damaged</source>
        <translation>el archivo comprimido está dañado</translation>
    </message>
    <message>
        <source>the entry is too large</source>
        <translation>la entrada es demasiado grande</translation>
    </message>
    <message>
        <source>an entry could not be copied</source>
        <translation>no se pudo copiar una entrada</translation>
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
        <translation>No se ha cargado ninguna biblioteca de attachments.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Modifying attachment may influence existing aligners treatment</source>
        <translation>Modificar el attachment puede influir en el tratamiento con alineadores existente</translation>
    </message>
    <message>
        <source>Don&apos;t show this warning again</source>
        <translation>No volver a mostrar esta advertencia</translation>
    </message>
</context>
<context>
    <name>Axis</name>
    <message>
        <source>Sagittal</source>
        <translation>Sagital</translation>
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
        <translation>Centro de la silla turca, la fosa hipofisaria del esfenoides</translation>
    </message>
    <message>
        <source>Nasion</source>
        <translation>Nasion</translation>
    </message>
    <message>
        <source>Most anterior point of the frontonasal suture</source>
        <translation>Punto más anterior de la sutura frontonasal</translation>
    </message>
    <message>
        <source>Subspinale</source>
        <translation>Subspinale</translation>
    </message>
    <message>
        <source>Deepest point of the anterior contour of the maxilla, between the anterior nasal spine and the alveolar crest</source>
        <translation>Punto más profundo del contorno anterior del maxilar, entre la espina nasal anterior y la cresta alveolar</translation>
    </message>
    <message>
        <source>Supramentale</source>
        <translation>Supramentale</translation>
    </message>
    <message>
        <source>Deepest point of the anterior contour of the mandibular symphysis, between the alveolar crest and pogonion</source>
        <translation>Punto más profundo del contorno anterior de la sínfisis mandibular, entre la cresta alveolar y el pogonion</translation>
    </message>
    <message>
        <source>Pogonion</source>
        <translation>Pogonion</translation>
    </message>
    <message>
        <source>Most anterior point of the bony chin</source>
        <translation>Punto más anterior del mentón óseo</translation>
    </message>
    <message>
        <source>Menton</source>
        <translation>Menton</translation>
    </message>
    <message>
        <source>Lowest point of the mandibular symphysis</source>
        <translation>Punto más bajo de la sínfisis mandibular</translation>
    </message>
    <message>
        <source>Gonion</source>
        <translation>Gonion</translation>
    </message>
    <message>
        <source>Most posterior and inferior point on the angle of the mandible, where the ramus and the lower border meet</source>
        <translation>Punto más posterior e inferior del ángulo mandibular, donde se unen la rama y el borde inferior</translation>
    </message>
    <message>
        <source>Gnathion</source>
        <translation>Gnathion</translation>
    </message>
    <message>
        <source>Midway between pogonion and menton on the contour of the chin</source>
        <translation>A medio camino entre pogonion y menton en el contorno del mentón</translation>
    </message>
    <message>
        <source>Upper incisor tip</source>
        <translation>Borde del incisivo superior</translation>
    </message>
    <message>
        <source>Incisal edge of the most prominent upper central incisor</source>
        <translation>Borde incisal del incisivo central superior más prominente</translation>
    </message>
    <message>
        <source>Upper incisor apex</source>
        <translation>Ápice del incisivo superior</translation>
    </message>
    <message>
        <source>Root apex of the same upper central incisor</source>
        <translation>Ápice radicular del mismo incisivo central superior</translation>
    </message>
    <message>
        <source>Lower incisor tip</source>
        <translation>Borde del incisivo inferior</translation>
    </message>
    <message>
        <source>Incisal edge of the most prominent lower central incisor</source>
        <translation>Borde incisal del incisivo central inferior más prominente</translation>
    </message>
    <message>
        <source>Lower incisor apex</source>
        <translation>Ápice del incisivo inferior</translation>
    </message>
    <message>
        <source>Root apex of the same lower central incisor</source>
        <translation>Ápice radicular del mismo incisivo central inferior</translation>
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
        <translation>Plano mandibular</translation>
    </message>
    <message>
        <source>Upper incisor axis</source>
        <translation>Eje del incisivo superior</translation>
    </message>
    <message>
        <source>Lower incisor axis</source>
        <translation>Eje del incisivo inferior</translation>
    </message>
    <message>
        <source>Skeletal</source>
        <translation>Esqueléticos</translation>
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
        <translation>SN al plano mandibular</translation>
    </message>
    <message>
        <source>Dental</source>
        <translation>Dentales</translation>
    </message>
    <message>
        <source>Upper incisor to NA (angle)</source>
        <translation>Incisivo superior a NA (ángulo)</translation>
    </message>
    <message>
        <source>Upper incisor to NA (distance)</source>
        <translation>Incisivo superior a NA (distancia)</translation>
    </message>
    <message>
        <source>Lower incisor to NB (angle)</source>
        <translation>Incisivo inferior a NB (ángulo)</translation>
    </message>
    <message>
        <source>Lower incisor to NB (distance)</source>
        <translation>Incisivo inferior a NB (distancia)</translation>
    </message>
    <message>
        <source>Interincisal angle</source>
        <translation>Ángulo interincisivo</translation>
    </message>
    <message>
        <source>deg</source>
        <translation>grad.</translation>
    </message>
</context>
<context>
    <name>CephalometryTabWidget</name>
    <message>
        <source>LP</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Signo</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Standart deviation</source>
        <translation>Desviación estándar</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Diferencia</translation>
    </message>
</context>
<context>
    <name>ContourTabWidget</name>
    <message>
        <source>Teeth segmentation failed!</source>
        <translation>¡La segmentación de los dientes ha fallado!</translation>
    </message>
    <message>
        <source>Please check contours on: </source>
        <translation>Compruebe los contornos en: </translation>
    </message>
    <message>
        <source>The segmentation found no tooth.</source>
        <translation>La segmentación no encontró ningún diente.</translation>
    </message>
    <message>
        <source>the contour crosses itself near the mesial side</source>
        <translation>el contorno se cruza consigo mismo cerca del lado mesial</translation>
    </message>
    <message>
        <source>the contour crosses itself near the distal side</source>
        <translation>el contorno se cruza consigo mismo cerca del lado distal</translation>
    </message>
    <message>
        <source>the contour crosses itself near the buccal side</source>
        <translation>el contorno se cruza consigo mismo cerca del lado vestibular</translation>
    </message>
    <message>
        <source>the contour crosses itself near the lingual side</source>
        <translation>el contorno se cruza consigo mismo cerca del lado lingual</translation>
    </message>
    <message>
        <source>the contour cannot be cut into the surface near the mesial side</source>
        <translation>el contorno no se puede cortar en la superficie cerca del lado mesial</translation>
    </message>
    <message>
        <source>the contour cannot be cut into the surface near the distal side</source>
        <translation>el contorno no se puede cortar en la superficie cerca del lado distal</translation>
    </message>
    <message>
        <source>the contour cannot be cut into the surface near the buccal side</source>
        <translation>el contorno no se puede cortar en la superficie cerca del lado vestibular</translation>
    </message>
    <message>
        <source>the contour cannot be cut into the surface near the lingual side</source>
        <translation>el contorno no se puede cortar en la superficie cerca del lado lingual</translation>
    </message>
    <message>
        <source>the contour runs onto tooth %1</source>
        <translation>el contorno invade el diente %1</translation>
    </message>
    <message>
        <source>the contour does not part a crown from the jaw</source>
        <translation>el contorno no separa una corona de la arcada</translation>
    </message>
    <message>
        <source>Teeth segmentation</source>
        <translation>Segmentación de dientes</translation>
    </message>
    <message>
        <source>Every tooth is cut out, but the sides of these teeth toward their neighbours could not be rebuilt: %1. Look at them in the views before the set-up.</source>
        <translation>Todos los dientes están recortados, pero no se pudieron reconstruir los lados de estos dientes hacia sus vecinos: %1. Revíselos en las vistas antes del set-up.</translation>
    </message>
    <message>
        <source>the crown as cut falls into pieces</source>
        <translation>la corona cortada se divide en partes</translation>
    </message>
    <message>
        <source>the crown as cut has a hole in it</source>
        <translation>la corona cortada tiene un agujero</translation>
    </message>
    <message>
        <source>the crown as cut strays from the points clicked round it</source>
        <translation>la corona recortada se aparta de los puntos marcados a su alrededor</translation>
    </message>
    <message>
        <source>These crowns are cut out, but not whole; look at them in the views before the set-up:</source>
        <translation>Estas coronas están cortadas, pero no enteras; revíselas en las vistas antes del set-up:</translation>
    </message>
    <message>
        <source>the contour crosses itself</source>
        <translation>el contorno se cruza consigo mismo</translation>
    </message>
    <message>
        <source>the contour cannot be cut into the surface</source>
        <translation>el contorno no se puede cortar en la superficie</translation>
    </message>
    <message>
        <source>the crown as cut leaves %1% of the surface inside the points clicked round it on the jaw</source>
        <translation>la corona cortada deja en la arcada el %1% de la superficie dentro de los puntos marcados a su alrededor</translation>
    </message>
    <message>
        <source>a hole in the scan %1 mm across beside the contour stops the cut</source>
        <translation>un agujero de %1 mm en el escaneo junto al contorno detiene el corte</translation>
    </message>
    <message>
        <source>no contour was made from the points picked round it: %1</source>
        <translation>no se creó ningún contorno a partir de los puntos elegidos a su alrededor: %1</translation>
    </message>
    <message>
        <source>a hole in the scan %1 mm across by the points picked stops the line; pick the points round the hole</source>
        <translation>un agujero de %1 mm en el escaneo junto a los puntos elegidos interrumpe la línea; elija los puntos alrededor del agujero</translation>
    </message>
    <message>
        <source>no way along the jaw from point %1 to point %2; pick a point between them</source>
        <translation>no hay camino sobre la arcada del punto %1 al punto %2; elija un punto entre ellos</translation>
    </message>
    <message>
        <source>the points picked do not lie round the tooth on the jaw; pick at least 4 points round its foot</source>
        <translation>los puntos elegidos no están sobre la arcada alrededor del diente; elija al menos 4 puntos alrededor de su base</translation>
    </message>
    <message>
        <source>the contour was not created from them</source>
        <translation>el contorno no se creó a partir de ellos</translation>
    </message>
    <message>
        <source>the line found was lost smoothing it; pick more points</source>
        <translation>la línea encontrada se perdió al suavizarla; elija más puntos</translation>
    </message>
    <message>
        <source>The contour of tooth %1 could not be made: %2.</source>
        <translation>No se pudo crear el contorno del diente %1: %2.</translation>
    </message>
    <message>
        <source>Crowns clicked: %1, crowns cut: %2.</source>
        <translation>Coronas marcadas: %1, coronas cortadas: %2.</translation>
    </message>
</context>
<context>
    <name>CustomPictureWidget</name>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>muestra este texto y termina</translation>
    </message>
    <message>
        <source>show the version and end</source>
        <translation>muestra la versión y termina</translation>
    </message>
    <message>
        <source>The orthodontic planning program.</source>
        <translation>El programa de planificación ortodóncica.</translation>
    </message>
</context>
<context>
    <name>DiagnosticData</name>
    <message>
        <source>Diagnostic</source>
        <translation>Diagnóstico</translation>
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
        <translation>TEMPORALMENTE NEGATIVA</translation>
    </message>
    <message>
        <source>NEGATIVE BY DEVICE</source>
        <translation>NEGATIVA POR EL APARATO</translation>
    </message>
</context>
<context>
    <name>DicomLoader</name>
    <message>
        <source>it could not be opened</source>
        <translation>no se pudo abrir</translation>
    </message>
    <message>
        <source>it holds no pixel data</source>
        <translation>no contiene datos de píxeles</translation>
    </message>
    <message>
        <source>it is damaged at byte %1, in or after element %2</source>
        <translation>está dañado en el byte %1, en el elemento %2 o después</translation>
    </message>
    <message>
        <source>its element %1 has the unknown value representation &quot;%2&quot;</source>
        <translation>su elemento %1 tiene la representación de valor desconocida &quot;%2&quot;</translation>
    </message>
    <message>
        <source>its UID element %1 has an odd length (%2 bytes) and no pad byte after it</source>
        <translation>su elemento UID %1 tiene una longitud impar (%2 bytes) y ningún byte de relleno detrás</translation>
    </message>
    <message>
        <source>its sequences are nested more than %1 deep</source>
        <translation>sus secuencias están anidadas a más de %1 niveles</translation>
    </message>
    <message>
        <source>a sequence of defined length ends with a delimiter</source>
        <translation>una secuencia de longitud definida termina con un delimitador</translation>
    </message>
    <message>
        <source>an item runs past the end of its sequence</source>
        <translation>un ítem sobrepasa el final de su secuencia</translation>
    </message>
    <message>
        <source>big endian data (transfer syntax %1) is not read</source>
        <translation>los datos big endian (sintaxis de transferencia %1) no se leen</translation>
    </message>
    <message>
        <source>deflated data (transfer syntax %1) is not read</source>
        <translation>los datos comprimidos deflate (sintaxis de transferencia %1) no se leen</translation>
    </message>
    <message>
        <source>pixel data</source>
        <translation>los datos de píxeles</translation>
    </message>
    <message>
        <source>element %1</source>
        <translation>el elemento %1</translation>
    </message>
    <message>
        <source>it ends early: its %1 gives %2 bytes, the file holds %3 more</source>
        <translation>termina antes de tiempo: para %1 se indican %2 bytes, el archivo solo contiene %3 más</translation>
    </message>
    <message>
        <source>the pixel data&apos;s compression (transfer syntax %1, %2) is not read</source>
        <translation>la compresión de los datos de píxeles (sintaxis de transferencia %1, %2) no se lee</translation>
    </message>
    <message>
        <source>compressed colour pixels (%1 samples per pixel) are not read</source>
        <translation>los píxeles de color comprimidos (%1 muestras por píxel) no se leen</translation>
    </message>
    <message>
        <source>the photometric interpretation %1 is not read</source>
        <translation>la interpretación fotométrica %1 no se lee</translation>
    </message>
    <message>
        <source>the planar configuration %1 is not read</source>
        <translation>la configuración planar %1 no se lee</translation>
    </message>
    <message>
        <source>lossless JPEG pixel data that is not encapsulated is not read</source>
        <translation>los datos de píxeles JPEG sin pérdida no encapsulados no se leen</translation>
    </message>
    <message>
        <source>lossless JPEG pixels of %1 bits are not read</source>
        <translation>los píxeles JPEG sin pérdida de %1 bits no se leen</translation>
    </message>
    <message>
        <source>%1 samples per pixel are not read</source>
        <translation>%1 muestras por píxel no se leen</translation>
    </message>
    <message>
        <source>%1 bits stored in %2 with %3 samples per pixel are not read</source>
        <translation>%1 bits almacenados en %2 con %3 muestras por píxel no se leen</translation>
    </message>
    <message>
        <source>native pixel data of undefined length is not read</source>
        <translation>los datos de píxeles nativos de longitud indefinida no se leen</translation>
    </message>
    <message>
        <source>the pixel data holds %1 bytes, %2 are needed for %3 frame(s) of %4 x %5</source>
        <translation>los datos de píxeles contienen %1 bytes, se necesitan %2 para %3 fotograma(s) de %4 x %5</translation>
    </message>
    <message>
        <source>the compressed pixel data holds no image</source>
        <translation>los datos de píxeles comprimidos no contienen ninguna imagen</translation>
    </message>
    <message>
        <source>the header gives %1 frame(s), the compressed pixel data holds %2</source>
        <translation>la cabecera indica %1 fotograma(s), los datos de píxeles comprimidos contienen %2</translation>
    </message>
    <message>
        <source>frame %1 of %2 is no lossless JPEG image of %3 x %4</source>
        <translation>el fotograma %1 de %2 no es una imagen JPEG sin pérdida de %3 x %4</translation>
    </message>
    <message>
        <source>it gives no pixel spacing or no image orientation</source>
        <translation>no indica el espaciado de píxeles o la orientación de la imagen</translation>
    </message>
    <message>
        <source>no DICOM image that can be read</source>
        <translation>ninguna imagen DICOM que se pueda leer</translation>
    </message>
    <message>
        <source>no file of its series could be read</source>
        <translation>no se pudo leer ningún archivo de su serie</translation>
    </message>
    <message>
        <source>its pixels could not be read</source>
        <translation>no se pudieron leer sus píxeles</translation>
    </message>
    <message>
        <source>no slice of its series lies in one stack</source>
        <translation>ningún corte de su serie está en una misma pila</translation>
    </message>
    <message>
        <source>its position lies more than %1 mm from the origin of the patient&apos;s coordinates</source>
        <translation>su posición está a más de %1 mm del origen de las coordenadas del paciente</translation>
    </message>
    <message>
        <source>its image size of %1 x %2 is that of no other slice of its series (%3)</source>
        <translation>su tamaño de imagen de %1 x %2 no es el de ningún otro corte de su serie (%3)</translation>
    </message>
    <message>
        <source>there is not enough memory for the %1 MB its pixels need</source>
        <translation>no hay memoria suficiente para los %1 MB que necesitan sus píxeles</translation>
    </message>
    <message>
        <source>it is a DICOMDIR, a directory of other files: choose one of the images it lists</source>
        <translation>es un DICOMDIR, un directorio de otros archivos: elija una de las imágenes que enumera</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>no es un archivo</translation>
    </message>
    <message>
        <source>its row and column directions are not at right angles</source>
        <translation>las direcciones de sus filas y columnas no forman ángulo recto</translation>
    </message>
    <message>
        <source>its image orientation is not two directions of unit length</source>
        <translation>su orientación de imagen no está formada por dos direcciones de longitud unidad</translation>
    </message>
    <message>
        <source>its slice thickness of %1 mm is more than the %2 mm of any scanner</source>
        <translation>su grosor de corte de %1 mm supera los %2 mm de cualquier escáner</translation>
    </message>
    <message>
        <source>its pixel spacing of %1 mm is more than the %2 mm of any scanner</source>
        <translation>su espaciado de píxeles de %1 mm supera los %2 mm de cualquier escáner</translation>
    </message>
</context>
<context>
    <name>DoctorInterviewData</name>
    <message>
        <source>Doctor interview</source>
        <translation>Entrevista médica</translation>
    </message>
</context>
<context>
    <name>GLWidget</name>
    <message>
        <source>Errir</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Cant add more vectors or points to this calculation</source>
        <translation>No se pueden añadir más vectores ni puntos a este cálculo</translation>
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
        <translation>[Resta]</translation>
    </message>
    <message>
        <source>[Couple replacement]</source>
        <translation>[Sustitución por un par]</translation>
    </message>
    <message>
        <source>[Unknown]</source>
        <translation>[Desconocido]</translation>
    </message>
    <message>
        <source>Vector 2</source>
        <translation>Vector 2</translation>
    </message>
    <message>
        <source>Vector 1</source>
        <translation>Vector 1</translation>
    </message>
    <message>
        <source>Moment</source>
        <translation>Momento</translation>
    </message>
    <message>
        <source>Center of resistance</source>
        <translation>Centro de resistencia</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Diferencia</translation>
    </message>
    <message>
        <source>First point</source>
        <translation>Primer punto</translation>
    </message>
    <message>
        <source>Minuend</source>
        <translation>Minuendo</translation>
    </message>
    <message>
        <source>Resultant</source>
        <translation>Resultante</translation>
    </message>
    <message>
        <source>Resultant force</source>
        <translation>Fuerza resultante</translation>
    </message>
    <message>
        <source>Second point</source>
        <translation>Segundo punto</translation>
    </message>
    <message>
        <source>Subtrahend</source>
        <translation>Sustraendo</translation>
    </message>
</context>
<context>
    <name>Geometry</name>
    <message>
        <source>Calculating setup distances</source>
        <translation>Calculando las distancias del set-up</translation>
    </message>
    <message>
        <source>Checking collisions between teeth</source>
        <translation>Comprobando colisiones entre dientes</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Attachment</translation>
    </message>
    <message>
        <source>filling holes...</source>
        <translation>rellenando agujeros...</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Guía</translation>
    </message>
    <message>
        <source>Tooth: </source>
        <translation>Diente: </translation>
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
        <translation>desplazamiento</translation>
    </message>
    <message>
        <source>Do you really want remove </source>
        <translation>¿Desea realmente eliminar </translation>
    </message>
    <message>
        <source>Removing object</source>
        <translation>Eliminando el objeto</translation>
    </message>
    <message>
        <source>implant</source>
        <translation>implante</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotación</translation>
    </message>
    <message>
        <source>Suspicious points</source>
        <translation>Puntos sospechosos</translation>
    </message>
    <message>
        <source>Checking collisions
between teeth</source>
        <translation>Comprobando colisiones
entre dientes</translation>
    </message>
    <message>
        <source>Creating boolean object...</source>
        <translation>Creando el objeto booleano...</translation>
    </message>
    <message>
        <source>Splitting object...</source>
        <translation>Dividiendo el objeto...</translation>
    </message>
    <message>
        <source>Setup from arch</source>
        <translation>Set-up desde la arcada</translation>
    </message>
    <message>
        <source>Setup from brackets</source>
        <translation>Set-up desde los brackets</translation>
    </message>
    <message>
        <source>Upper cliped teeth</source>
        <translation>Dientes superiores recortados</translation>
    </message>
    <message>
        <source>Lower cliped teeth</source>
        <translation>Dientes inferiores recortados</translation>
    </message>
    <message>
        <source>Segment Area</source>
        <translation>Área del segmento</translation>
    </message>
    <message>
        <source>Segment</source>
        <translation>Segmento</translation>
    </message>
    <message>
        <source>AP Movement</source>
        <translation>Movimiento AP</translation>
    </message>
    <message>
        <source>Extrusion</source>
        <translation>Extrusión</translation>
    </message>
    <message>
        <source>Intrusion</source>
        <translation>Intrusión</translation>
    </message>
    <message>
        <source>Root Movement</source>
        <translation>Movimiento radicular</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Maxilar</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Mandíbula</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objeto</translation>
    </message>
    <message>
        <source>Cutting objects...</source>
        <translation>Cortando objetos...</translation>
    </message>
    <message>
        <source>Distance between point %1 and %2 is
    %3 mm on first compared study
    %4 mm on second compared study

Please check if points are picked correctly</source>
        <translation>La distancia entre los puntos %1 y %2 es de
    %3 mm en el primer estudio comparado
    %4 mm en el segundo estudio comparado

Compruebe que los puntos estén bien elegidos</translation>
    </message>
    <message>
        <source>Distance between point %1 and %2 is
    %3 mm on Zelk model
    %4 mm on volume data (DICOM files)

Please check if points are picked correctly</source>
        <translation>La distancia entre los puntos %1 y %2 es de
    %3 mm en el modelo Zelk
    %4 mm en los datos del volumen (archivos DICOM)

Compruebe que los puntos estén bien elegidos</translation>
    </message>
    <message>
        <source>Aligner position - </source>
        <translation>Posición del alineador - </translation>
    </message>
    <message>
        <source>Upper Aligner position - </source>
        <translation>Posición del alineador superior - </translation>
    </message>
    <message>
        <source>Lower Aligner position - </source>
        <translation>Posición del alineador inferior - </translation>
    </message>
    <message>
        <source>Aligner final position</source>
        <translation>Posición final del alineador</translation>
    </message>
    <message>
        <source>Upper Aligner final position</source>
        <translation>Posición final del alineador superior</translation>
    </message>
    <message>
        <source>Lower Aligner final position</source>
        <translation>Posición final del alineador inferior</translation>
    </message>
    <message>
        <source>Adding cones...</source>
        <translation>Añadiendo conos...</translation>
    </message>
    <message>
        <source>Conturing...</source>
        <translation>Creando contornos...</translation>
    </message>
    <message>
        <source>Removing small objects...</source>
        <translation>Eliminando objetos pequeños...</translation>
    </message>
    <message>
        <source>Teeth segmentation...</source>
        <translation>Segmentación de dientes...</translation>
    </message>
    <message>
        <source>Creating tooth contour...</source>
        <translation>Creando el contorno del diente...</translation>
    </message>
    <message>
        <source>Initial upper position</source>
        <translation>Posición inicial superior</translation>
    </message>
    <message>
        <source>Initial lower position</source>
        <translation>Posición inicial inferior</translation>
    </message>
    <message>
        <source>not measured</source>
        <translation>no medido</translation>
    </message>
    <message>
        <source>The bracket of tooth %1 could not be seated on its crown. Take its points again on the crown, or choose another bracket.</source>
        <translation>No se pudo colocar el bracket del diente %1 en su corona. Vuelva a tomar sus puntos en la corona o elija otro bracket.</translation>
    </message>
    <message>
        <source>The MotionBar of tooth %1 was not placed: the cut across its crown runs only %2 mm from the edge, short of the %3 mm asked. Take the tooth&apos;s points again on the crown&apos;s gingival edge, or lower its Distance to edge.</source>
        <translation>El MotionBar del diente %1 no se colocó: el corte a través de su corona llega solo a %2 mm del borde, menos que los %3 mm pedidos. Tome de nuevo los puntos del diente en el borde gingival de la corona, o reduzca la Distancia al borde.</translation>
    </message>
    <message>
        <source>The bracket of tooth %1 was not seated: the cut across its crown runs only %2 mm from the edge, short of the %3 mm its bracket asks. Turn the model to the crown&apos;s side (%4) and click its labial and lingual points on the crown&apos;s gingival edge, where it meets the gum, or lower its Distance to edge.</source>
        <translation>El bracket del diente %1 no se colocó: el corte a través de su corona llega solo a %2 mm del borde, menos que los %3 mm que pide el bracket. Gire el modelo hacia el lado de la corona (%4) y haga clic en sus puntos labial y lingual en el borde gingival de la corona, donde se une a la encía, o reduzca la Distancia al borde.</translation>
    </message>
    <message>
        <source>from the biting side, %1</source>
        <translation>desde el lado oclusal, %1</translation>
    </message>
    <message>
        <source>its first contact point with a neighbouring tooth</source>
        <translation>su primer punto de contacto con un diente vecino</translation>
    </message>
    <message>
        <source>its second contact point with a neighbouring tooth</source>
        <translation>su segundo punto de contacto con un diente vecino</translation>
    </message>
    <message>
        <source>from the crown&apos;s side, %1</source>
        <translation>desde el lado de la corona, %1</translation>
    </message>
    <message>
        <source>its labial point on the crown&apos;s gingival edge</source>
        <translation>su punto labial en el borde gingival de la corona</translation>
    </message>
    <message>
        <source>the middle of its incisal edge</source>
        <translation>el centro de su borde incisal</translation>
    </message>
    <message>
        <source>its first cusp</source>
        <translation>su primera cúspide</translation>
    </message>
    <message>
        <source>its second cusp</source>
        <translation>su segunda cúspide</translation>
    </message>
    <message>
        <source>its lingual point on the crown&apos;s gingival edge</source>
        <translation>su punto lingual en el borde gingival de la corona</translation>
    </message>
    <message>
        <source>The click of tooth %1 met no surface of the model, and nothing was taken. Take %2, on the crown of %1 itself.</source>
        <translation>El clic para el diente %1 no encontró ninguna superficie del modelo y no se tomó nada. Tome %2, en la propia corona del diente %1.</translation>
    </message>
    <message>
        <source>The click did not reach the crown of tooth %1, and nothing was taken. Take %2, on the crown of %1 itself.</source>
        <translation>El clic no alcanzó la corona del diente %1 y no se tomó nada. Tome %2, en la propia corona del diente %1.</translation>
    </message>
    <message>
        <source>The click did not reach the crown of tooth %1: it landed on a neighbour or the gum, and its width was not taken. Take %2, on the crown of %1 itself.</source>
        <translation>El clic no alcanzó la corona del diente %1: cayó en un diente vecino o en la encía, y su anchura no se tomó. Tome %2, en la propia corona del diente %1.</translation>
    </message>
</context>
<context>
    <name>GeometryGroup</name>
    <message>
        <source>Duplicate</source>
        <translation>Duplicado</translation>
    </message>
</context>
<context>
    <name>GeometryJobCheckImplantsSafetyZones</name>
    <message>
        <source>tooth: </source>
        <translation>diente: </translation>
    </message>
</context>
<context>
    <name>GeometryJobMerger</name>
    <message>
        <source>No geometry loaded</source>
        <translation>No se cargó ninguna geometría</translation>
    </message>
    <message>
        <source>No named matrices</source>
        <translation>No hay matrices con nombre</translation>
    </message>
    <message>
        <source>No teeth</source>
        <translation>No hay dientes</translation>
    </message>
    <message>
        <source>Merging</source>
        <translation>Unión</translation>
    </message>
    <message>
        <source>Merging failed: %1 could not be joined in %2</source>
        <translation>La unión ha fallado: %1 no se pudo unir en %2</translation>
    </message>
    <message>
        <source> upper - merged</source>
        <translation> superior - unido</translation>
    </message>
    <message>
        <source> lower - merged DONE</source>
        <translation> inferior - unido HECHO</translation>
    </message>
</context>
<context>
    <name>GeometryObject</name>
    <message>
        <source>Duplicate</source>
        <translation>Duplicado</translation>
    </message>
</context>
<context>
    <name>GeometryObjectImporter</name>
    <message>
        <source>the text STL file cannot be read (%1)</source>
        <translation>no se puede leer el archivo STL de texto (%1)</translation>
    </message>
    <message>
        <source>not an STL file: no text STL (it does not start with &quot;solid&quot;) nor a binary one (%1)</source>
        <translation>no es un archivo STL: ni un STL de texto (no empieza por &quot;solid&quot;) ni uno binario (%1)</translation>
    </message>
    <message>
        <source>the STL file holds no facet</source>
        <translation>el archivo STL no contiene ninguna faceta</translation>
    </message>
    <message>
        <source>no importer reads files of this suffix</source>
        <translation>ningún importador lee archivos con esta extensión</translation>
    </message>
    <message>
        <source>the file could not be opened</source>
        <translation>no se pudo abrir el archivo</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <source>not a PLY file (it does not start with &quot;ply&quot;)</source>
        <translation>no es un archivo PLY (no empieza por &quot;ply&quot;)</translation>
    </message>
    <message>
        <source>not a VRML 2.0 file (it does not start with &quot;#VRML V2.0&quot;)</source>
        <translation>no es un archivo VRML 2.0 (no empieza por &quot;#VRML V2.0&quot;)</translation>
    </message>
    <message>
        <source>not an OBJ file (it is not text)</source>
        <translation>no es un archivo OBJ (no es texto)</translation>
    </message>
    <message>
        <source>not an STL file: no text STL (%1) nor a binary one (%2)</source>
        <translation>no es un archivo STL: ni un STL de texto (%1) ni uno binario (%2)</translation>
    </message>
</context>
<context>
    <name>ImageWidget</name>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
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
        <translation>Establecer pilar de referencia</translation>
    </message>
    <message>
        <source>Align abutment</source>
        <translation>Alinear pilar</translation>
    </message>
    <message>
        <source>Export guiding</source>
        <translation>Exportar guiado</translation>
    </message>
    <message>
        <source>Lock implant</source>
        <translation>Bloquear implante</translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation>Eliminar implante</translation>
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
        <translation>Diámetro</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Ángulo</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotación</translation>
    </message>
    <message>
        <source>Gingival length</source>
        <translation>Longitud gingival</translation>
    </message>
    <message>
        <source>Crown length</source>
        <translation>Longitud de la corona</translation>
    </message>
    <message>
        <source>Guiding type</source>
        <translation>Tipo de guiado</translation>
    </message>
    <message>
        <source>Guiding length</source>
        <translation>Longitud de guiado</translation>
    </message>
    <message>
        <source>Cylinder distance</source>
        <translation>Distancia del cilindro</translation>
    </message>
    <message>
        <source>Inner diameter</source>
        <translation>Diámetro interior</translation>
    </message>
    <message>
        <source>Height above implant</source>
        <translation>Altura sobre el implante</translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation>Eliminar implante</translation>
    </message>
    <message>
        <source>Are you sure you want to remove selected implant?</source>
        <translation>¿Está seguro de que desea eliminar el implante seleccionado?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Can not align selected abutment: top segment angle would be too wide</source>
        <translation>No se puede alinear el pilar seleccionado: el ángulo del segmento superior sería demasiado amplio</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>Error de exportación</translation>
    </message>
    <message>
        <source>Error during file export</source>
        <translation>Error al exportar el archivo</translation>
    </message>
    <message>
        <source>Checking safety zones</source>
        <translation>Comprobando las zonas de seguridad</translation>
    </message>
    <message>
        <source>Please check distance between</source>
        <translation>Compruebe la distancia entre</translation>
    </message>
    <message>
        <source>and</source>
        <translation>y</translation>
    </message>
    <message>
        <source>File upload</source>
        <translation>Subida de archivo</translation>
    </message>
    <message>
        <source>Nothing was exported: the scene has no model and no implant with a guiding sleeve.</source>
        <translation>No se exportó nada: la escena no tiene modelo ni implante con casquillo de guiado.</translation>
    </message>
    <message>
        <source>Objects exported. Do not turn off computer before next message will appear.
Please check you mailbox in next 1 hour</source>
        <translation>Objetos exportados. No apague el ordenador hasta que aparezca el siguiente mensaje.
Compruebe su buzón de correo en la próxima hora</translation>
    </message>
</context>
<context>
    <name>ImplantsLibraryActionsGenerator</name>
    <message>
        <source>Create new implant</source>
        <translation>Crear nuevo implante</translation>
    </message>
    <message>
        <source>Edit implant</source>
        <translation>Editar implante</translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation>Eliminar implante</translation>
    </message>
    <message>
        <source>Import library</source>
        <translation>Importar biblioteca</translation>
    </message>
    <message>
        <source>Export library</source>
        <translation>Exportar biblioteca</translation>
    </message>
</context>
<context>
    <name>ImplantsTabActionsGenerator</name>
    <message>
        <source>Add implant</source>
        <translation>Añadir implante</translation>
    </message>
    <message>
        <source>Open implants library</source>
        <translation>Abrir biblioteca de implantes</translation>
    </message>
    <message>
        <source>Lock implants</source>
        <translation>Bloquear implantes</translation>
    </message>
    <message>
        <source>Change name</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Cambiar color</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Sustituir</translation>
    </message>
    <message>
        <source>Replace by name</source>
        <translation>Sustituir por nombre</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Export visible insert to STL</source>
        <translation>Exportar el inserto visible a STL</translation>
    </message>
    <message>
        <source>Import selected implant to library</source>
        <translation>Importar el implante seleccionado a la biblioteca</translation>
    </message>
    <message>
        <source>Upload sleeve</source>
        <translation>Subir casquillo</translation>
    </message>
    <message>
        <source>Upload insert</source>
        <translation>Subir inserto</translation>
    </message>
    <message>
        <source>Set as maxillary</source>
        <translation>Establecer como maxilar</translation>
    </message>
    <message>
        <source>Set as mandibular</source>
        <translation>Establecer como mandibular</translation>
    </message>
    <message>
        <source>Set leading</source>
        <translation>Establecer como referencia</translation>
    </message>
    <message>
        <source>Make parallel to leading</source>
        <translation>Poner paralelo a la referencia</translation>
    </message>
    <message>
        <source>Set leading (Abutment)</source>
        <translation>Establecer como referencia (pilar)</translation>
    </message>
    <message>
        <source>Make parallel to leading (Abutment)</source>
        <translation>Poner paralelo a la referencia (pilar)</translation>
    </message>
    <message>
        <source>Import scan bodies</source>
        <translation>Importar scan bodies</translation>
    </message>
    <message>
        <source>Add scan body</source>
        <translation>Añadir scan body</translation>
    </message>
    <message>
        <source>Remove scan body</source>
        <translation>Eliminar scan body</translation>
    </message>
</context>
<context>
    <name>ImportScanBodiesDialog</name>
    <message>
        <source>Import error</source>
        <translation>Error de importación</translation>
    </message>
    <message>
        <source>Import finished succesfully</source>
        <translation>Importación completada correctamente</translation>
    </message>
</context>
<context>
    <name>LayerContainer</name>
    <message>
        <source>Creating 3D object</source>
        <translation>Creando el objeto 3D</translation>
    </message>
    <message>
        <source>Updating textures</source>
        <translation>Actualizando texturas</translation>
    </message>
</context>
<context>
    <name>LayerContainerDICOMLoader</name>
    <message>
        <source>frame %1 of %2</source>
        <translation>fotograma %1 de %2</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> y %1 más</translation>
    </message>
    <message>
        <source>their orientation differs from that of the file&apos;s other frames</source>
        <translation>su orientación difiere de la de los demás fotogramas del archivo</translation>
    </message>
    <message>
        <source>their orientation differs from the chosen slice&apos;s</source>
        <translation>su orientación difiere de la del corte elegido</translation>
    </message>
    <message>
        <source>their pixel spacing differs from the %1 x %2 mm of the file&apos;s other frames</source>
        <translation>su espaciado de píxeles difiere de los %1 x %2 mm de los demás fotogramas del archivo</translation>
    </message>
    <message>
        <source>their pixel spacing differs from the chosen slice&apos;s %1 x %2 mm</source>
        <translation>su espaciado de píxeles difiere de los %1 x %2 mm del corte elegido</translation>
    </message>
    <message>
        <source>%1 of %2 slices of the series were left out: %3 (%4)</source>
        <translation>%1 de %2 cortes de la serie se dejaron fuera: %3 (%4)</translation>
    </message>
    <message>
        <source>%1 gives a rescale slope of 0; taken as 1</source>
        <translation>%1 da una pendiente de reescalado de 0; se toma como 1</translation>
    </message>
    <message>
        <source>%1 give a rescale slope of 0; taken as 1</source>
        <translation>%1 dan una pendiente de reescalado de 0; se toma como 1</translation>
    </message>
    <message>
        <source>%1 file(s) of the series could not be read and were left out: %2</source>
        <translation>%1 archivo(s) de la serie no se pudieron leer y se dejaron fuera: %2</translation>
    </message>
    <message>
        <source>%1 is a localizer (scout) and was left out; the series of its study beside it was loaded</source>
        <translation>%1 es un localizador (scout) y se dejó fuera; se cargó la serie de su estudio que está al lado</translation>
    </message>
    <message>
        <source>the frames</source>
        <translation>de los fotogramas</translation>
    </message>
    <message>
        <source>their instance numbers or names</source>
        <translation>de sus números de instancia o nombres</translation>
    </message>
    <message>
        <source>%1 of %2 slices give no position; each was placed by its %3 between its neighbours (%4)</source>
        <translation>%1 de %2 cortes no dan posición; cada uno se colocó por su %3 entre sus vecinos (%4)</translation>
    </message>
    <message>
        <source>frame number</source>
        <translation>número de fotograma</translation>
    </message>
    <message>
        <source>instance number</source>
        <translation>número de instancia</translation>
    </message>
    <message>
        <source>they give no position, and their frame numbers place them between no two frames that do</source>
        <translation>no dan posición y sus números de fotograma no los sitúan entre dos fotogramas que la den</translation>
    </message>
    <message>
        <source>they lie off the series&apos; spacing of %1 mm</source>
        <translation>están fuera del espaciado de la serie de %1 mm</translation>
    </message>
    <message>
        <source>they lie more than %1 mm from the rest of the series</source>
        <translation>están a más de %1 mm del resto de la serie</translation>
    </message>
    <message>
        <source>all %1 slices of the series give one position: they are stacked in the order of %2, as far apart as their slice thickness says</source>
        <translation>los %1 cortes de la serie dan una sola posición: se apilan en el orden %2, separados por su grosor de corte</translation>
    </message>
    <message>
        <source>the order of the slices is not given by the file; they are stacked in the order of its frames, the first at the top</source>
        <translation>el archivo no da el orden de los cortes; se apilan en el orden de sus fotogramas, el primero arriba</translation>
    </message>
    <message>
        <source>the order of the slices is not given by the files; they are stacked by instance number, the first at the top</source>
        <translation>los archivos no dan el orden de los cortes; se apilan por número de instancia, el primero arriba</translation>
    </message>
    <message>
        <source>the order of the slices is not given by the files; they are stacked by file name, the first at the top</source>
        <translation>los archivos no dan el orden de los cortes; se apilan por nombre de archivo, el primero arriba</translation>
    </message>
    <message>
        <source>%1 slice(s) missing between %2 and %3 (%4 mm apart, the series&apos; spacing is %5 mm) were made from those two, so that distances in the volume stay true</source>
        <translation>%1 corte(s) que faltaban entre %2 y %3 (a %4 mm, el espaciado de la serie es %5 mm) se hicieron a partir de esos dos, para que las distancias en el volumen sigan siendo exactas</translation>
    </message>
    <message>
        <source>they give no position, and their instance numbers place them between no two slices that do</source>
        <translation>no dan posición y sus números de instancia no los sitúan entre dos cortes que la den</translation>
    </message>
    <message>
        <source>the chosen slice gives no frame of reference, and not all slices of the series give the same: %1 give another than %2</source>
        <translation>el corte elegido no da ningún marco de referencia, y no todos los cortes de la serie dan el mismo: %1 dan otro que %2</translation>
    </message>
    <message>
        <source>the chosen slice gives no acquisition number, and not all slices of the series give the same: %1 give another than %2</source>
        <translation>el corte elegido no da ningún número de adquisición, y no todos los cortes de la serie dan el mismo: %1 dan otro que %2</translation>
    </message>
    <message>
        <source>they lie in another frame of reference than the chosen slice&apos;s</source>
        <translation>están en otro marco de referencia que el corte elegido</translation>
    </message>
    <message>
        <source>their image size differs from the chosen slice&apos;s %1 x %2</source>
        <translation>su tamaño de imagen difiere de los %1 x %2 del corte elegido</translation>
    </message>
    <message>
        <source>their position lies more than %1 mm from the origin of the patient&apos;s coordinates</source>
        <translation>su posición está a más de %1 mm del origen de las coordenadas del paciente</translation>
    </message>
    <message>
        <source>they are of another acquisition than the chosen slice&apos;s (number %1) over the same part of the patient</source>
        <translation>son de otra adquisición que el corte elegido (número %1) sobre la misma parte del paciente</translation>
    </message>
    <message>
        <source>each lies where a slice of the chosen slice&apos;s acquisition lies</source>
        <translation>cada uno está donde está un corte de la adquisición del corte elegido</translation>
    </message>
    <message>
        <source>each lies where a frame of a lower number lies</source>
        <translation>cada uno está donde está un fotograma de un número menor</translation>
    </message>
    <message>
        <source>each lies where a slice of a lower instance number lies</source>
        <translation>cada uno está donde está un corte de un número de instancia menor</translation>
    </message>
    <message>
        <source>each lies where another slice lies that comes before it in the files&apos; order</source>
        <translation>cada uno está donde está otro corte que lo precede en el orden de los archivos</translation>
    </message>
    <message>
        <source>it lies off its series&apos; spacing of %1 mm, so it is in no volume of the series</source>
        <translation>queda fuera del espaciado de %1 mm de su serie, así que no está en ningún volumen de la serie</translation>
    </message>
    <message>
        <source>%1 of the folder&apos;s entries are not files and were left out: %2</source>
        <translation>%1 entradas de la carpeta no son archivos y se omitieron: %2</translation>
    </message>
    <message>
        <source>a volume along the patient&apos;s axes that holds its tilted or turned slices would need %1 million voxels, too many for its %2 million pixels</source>
        <translation>un volumen según los ejes del paciente que contenga sus cortes inclinados o girados necesitaría %1 millones de vóxeles, demasiados para sus %2 millones de píxeles</translation>
    </message>
    <message>
        <source>the slices were taken with the gantry tilted by %1 degrees; the series was resampled onto the patient&apos;s axes, every voxel where its file says</source>
        <translation>los cortes se adquirieron con el gantry inclinado %1 grados; la serie se remuestreó sobre los ejes del paciente, cada vóxel donde indica su archivo</translation>
    </message>
    <message>
        <source>the slices are turned %1 degrees from the patient&apos;s axes; the series was resampled onto them, every voxel where its file says</source>
        <translation>los cortes están girados %1 grados respecto a los ejes del paciente; la serie se remuestreó sobre ellos, cada vóxel donde indica su archivo</translation>
    </message>
    <message>
        <source>they lie off the line the other slices follow</source>
        <translation>quedan fuera de la línea que siguen los demás cortes</translation>
    </message>
    <message>
        <source>its slices lie %1 mm apart, more than the %2 mm of any scanner</source>
        <translation>sus cortes están a %1 mm unos de otros, más que los %2 mm de cualquier escáner</translation>
    </message>
    <message>
        <source>its slices lie along a line %1 degrees off their normal, past the steepest gantry tilt of %2 degrees</source>
        <translation>sus cortes siguen una línea a %1 grados de su normal, más allá de la inclinación del gantry más fuerte de %2 grados</translation>
    </message>
    <message>
        <source>its pixels reach further from the origin of the patient&apos;s coordinates than any scanner</source>
        <translation>sus píxeles llegan más lejos del origen de las coordenadas del paciente que cualquier escáner</translation>
    </message>
</context>
<context>
    <name>LibraryArchive</name>
    <message>
        <source>The library %1 cannot be created: the folder %2 cannot be made.</source>
        <translation>No se puede crear la biblioteca %1: no se puede crear la carpeta %2.</translation>
    </message>
    <message>
        <source>The library %1 cannot be created: %2.</source>
        <translation>No se puede crear la biblioteca %1: %2.</translation>
    </message>
    <message>
        <source>The library %1 cannot be opened: %2.</source>
        <translation>No se puede abrir la biblioteca %1: %2.</translation>
    </message>
    <message>
        <source>The library %1 is not open.</source>
        <translation>La biblioteca %1 no está abierta.</translation>
    </message>
    <message>
        <source>the catalogue cannot be stored</source>
        <translation>no se puede guardar el catálogo</translation>
    </message>
    <message>
        <source>The library %1 cannot be written: %2.</source>
        <translation>No se puede escribir la biblioteca %1: %2.</translation>
    </message>
</context>
<context>
    <name>MainActionsGenerator</name>
    <message>
        <source>Import DICOM files</source>
        <translation>Importar archivos DICOM</translation>
    </message>
    <message>
        <source>Import XRay file</source>
        <translation>Importar archivo de radiografía</translation>
    </message>
    <message>
        <source>Save study</source>
        <translation>Guardar estudio</translation>
    </message>
    <message>
        <source>Save study as</source>
        <translation>Guardar estudio como</translation>
    </message>
    <message>
        <source>Import maxilla 3D model file</source>
        <translation>Importar archivo de modelo 3D maxilar</translation>
    </message>
    <message>
        <source>Import mandible 3D model file</source>
        <translation>Importar archivo de modelo 3D mandibular</translation>
    </message>
    <message>
        <source>Import 3D model file</source>
        <translation>Importar archivo de modelo 3D</translation>
    </message>
    <message>
        <source>Create ISO file</source>
        <translation>Crear archivo ISO</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Upload as Zelk model file</source>
        <translation>Subir como archivo de modelo Zelk</translation>
    </message>
    <message>
        <source>Open study</source>
        <translation>Abrir estudio</translation>
    </message>
    <message>
        <source>Open study for comparison</source>
        <translation>Abrir estudio para comparación</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Borrar historial</translation>
    </message>
    <message>
        <source>Show volume</source>
        <translation>Mostrar volumen</translation>
    </message>
    <message>
        <source>Show outline</source>
        <translation>Mostrar contorno</translation>
    </message>
    <message>
        <source>Show planes</source>
        <translation>Mostrar planos</translation>
    </message>
    <message>
        <source>Show MPI</source>
        <translation>Mostrar MPI</translation>
    </message>
    <message>
        <source>Show good volume quality</source>
        <translation>Mostrar volumen en buena calidad</translation>
    </message>
    <message>
        <source>Show 3D objects</source>
        <translation>Mostrar objetos 3D</translation>
    </message>
    <message>
        <source>Show occlusion</source>
        <translation>Mostrar oclusión</translation>
    </message>
    <message>
        <source>Update occlusion</source>
        <translation>Actualizar oclusión</translation>
    </message>
    <message>
        <source>Show occlusion contact</source>
        <translation>Mostrar contactos oclusales</translation>
    </message>
    <message>
        <source>Show collisions</source>
        <translation>Mostrar colisiones</translation>
    </message>
    <message>
        <source>DICOM view</source>
        <translation>Vista DICOM</translation>
    </message>
    <message>
        <source>Panoramic view</source>
        <translation>Vista panorámica</translation>
    </message>
    <message>
        <source>Superimposition view</source>
        <translation>Vista de superposición</translation>
    </message>
    <message>
        <source>One view</source>
        <translation>Una vista</translation>
    </message>
    <message>
        <source>Four views</source>
        <translation>Cuatro vistas</translation>
    </message>
    <message>
        <source>Two views</source>
        <translation>Dos vistas</translation>
    </message>
    <message>
        <source>Occlusion view</source>
        <translation>Vista de oclusión</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotar</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Desplazar</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Única</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Rotate object</source>
        <translation>Rotar objeto</translation>
    </message>
    <message>
        <source>Pan object</source>
        <translation>Desplazar objeto</translation>
    </message>
    <message>
        <source>Scale object</source>
        <translation>Escalar objeto</translation>
    </message>
    <message>
        <source>Pan pivot</source>
        <translation>Desplazar pivote</translation>
    </message>
    <message>
        <source>Pick point</source>
        <translation>Elegir punto</translation>
    </message>
    <message>
        <source>Front view</source>
        <translation>Vista frontal</translation>
    </message>
    <message>
        <source>Back view</source>
        <translation>Vista posterior</translation>
    </message>
    <message>
        <source>Left view</source>
        <translation>Vista izquierda</translation>
    </message>
    <message>
        <source>Right view</source>
        <translation>Vista derecha</translation>
    </message>
    <message>
        <source>Top view</source>
        <translation>Vista superior</translation>
    </message>
    <message>
        <source>Bottom view</source>
        <translation>Vista inferior</translation>
    </message>
    <message>
        <source>Reset view</source>
        <translation>Restablecer vista</translation>
    </message>
    <message>
        <source>Show / Hide all tabs</source>
        <translation>Mostrar / ocultar todas las pestañas</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Enviar comentarios</translation>
    </message>
    <message>
        <source>Swap DICOMs right with left</source>
        <translation>Intercambiar DICOM derecha con izquierda</translation>
    </message>
    <message>
        <source>Swap DICOMs head with foot</source>
        <translation>Intercambiar DICOM cabeza con pies</translation>
    </message>
    <message>
        <source>Swap DICOMs anterior with posterior</source>
        <translation>Intercambiar DICOM anterior con posterior</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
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
        <translation>Luna</translation>
    </message>
    <message>
        <source>Open model file</source>
        <translation>Abrir archivo de modelo</translation>
    </message>
    <message>
        <source>Open articulator file</source>
        <translation>Abrir archivo de articulador</translation>
    </message>
    <message>
        <source>Open next model</source>
        <translation>Abrir siguiente modelo</translation>
    </message>
    <message>
        <source>Manage models</source>
        <translation>Gestionar modelos</translation>
    </message>
    <message>
        <source>Save model file</source>
        <translation>Guardar archivo de modelo</translation>
    </message>
    <message>
        <source>Save model file as</source>
        <translation>Guardar archivo de modelo como</translation>
    </message>
    <message>
        <source>Open model file for comparison</source>
        <translation>Abrir archivo de modelo para comparación</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Mostrar cuadrícula</translation>
    </message>
    <message>
        <source>Hide bases</source>
        <translation>Ocultar zócalos</translation>
    </message>
    <message>
        <source>Perspective view</source>
        <translation>Vista en perspectiva</translation>
    </message>
    <message>
        <source>Stereo view</source>
        <translation>Vista estéreo</translation>
    </message>
    <message>
        <source>Show Maxilla</source>
        <translation>Mostrar maxilar</translation>
    </message>
    <message>
        <source>Show Mandible</source>
        <translation>Mostrar mandíbula</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>Plano horizontal</translation>
    </message>
    <message>
        <source>Sagittal plane</source>
        <translation>Plano sagital</translation>
    </message>
    <message>
        <source>Frontal plane</source>
        <translation>Plano frontal</translation>
    </message>
    <message>
        <source>Move current plane anteriorly (+1)</source>
        <translation>Mover el plano actual hacia anterior (+1)</translation>
    </message>
    <message>
        <source>Move current plane anteriorly (+0.1)</source>
        <translation>Mover el plano actual hacia anterior (+0,1)</translation>
    </message>
    <message>
        <source>Move current plane posteriorly (+1)</source>
        <translation>Mover el plano actual hacia posterior (+1)</translation>
    </message>
    <message>
        <source>Move current plane posteriorly (+0.1)</source>
        <translation>Mover el plano actual hacia posterior (+0,1)</translation>
    </message>
    <message>
        <source>Section by current plane</source>
        <translation>Sección por el plano actual</translation>
    </message>
    <message>
        <source>Inverse section</source>
        <translation>Invertir sección</translation>
    </message>
    <message>
        <source>Reset section</source>
        <translation>Restablecer sección</translation>
    </message>
    <message>
        <source>Point to point measurement</source>
        <translation>Medición punto a punto</translation>
    </message>
    <message>
        <source>Point to plane measurement</source>
        <translation>Medición punto a plano</translation>
    </message>
    <message>
        <source>Angle measurement</source>
        <translation>Medición de ángulo</translation>
    </message>
    <message>
        <source>Segment measurement</source>
        <translation>Medición de segmento</translation>
    </message>
    <message>
        <source>Reference point measurement</source>
        <translation>Medición de punto de referencia</translation>
    </message>
    <message>
        <source>Plane to plane measurement</source>
        <translation>Medición plano a plano</translation>
    </message>
    <message>
        <source>Overjet</source>
        <translation>Resalte</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Sobremordida</translation>
    </message>
    <message>
        <source>Project on plane</source>
        <translation>Proyectar sobre el plano</translation>
    </message>
    <message>
        <source>Print measurements</source>
        <translation>Imprimir mediciones</translation>
    </message>
    <message>
        <source>Print view</source>
        <translation>Imprimir vista</translation>
    </message>
    <message>
        <source>Print view (white background)</source>
        <translation>Imprimir vista (fondo blanco)</translation>
    </message>
    <message>
        <source>Print model front view 1:1</source>
        <translation>Imprimir vista frontal del modelo 1:1</translation>
    </message>
    <message>
        <source>Print model left view 1:1</source>
        <translation>Imprimir vista izquierda del modelo 1:1</translation>
    </message>
    <message>
        <source>Print model right view 1:1</source>
        <translation>Imprimir vista derecha del modelo 1:1</translation>
    </message>
    <message>
        <source>Print model top view 1:1</source>
        <translation>Imprimir vista superior del modelo 1:1</translation>
    </message>
    <message>
        <source>Print model bottom view 1:1</source>
        <translation>Imprimir vista inferior del modelo 1:1</translation>
    </message>
    <message>
        <source>Print occlusion</source>
        <translation>Imprimir oclusión</translation>
    </message>
    <message>
        <source>Print report</source>
        <translation>Imprimir informe</translation>
    </message>
    <message>
        <source>Print surgical guide report</source>
        <translation>Imprimir informe de la guía quirúrgica</translation>
    </message>
    <message>
        <source>Print drill guide report</source>
        <translation>Imprimir informe de la guía de fresado</translation>
    </message>
    <message>
        <source>Import cephalometry</source>
        <translation>Importar cefalometría</translation>
    </message>
    <message>
        <source>Export cephalometry</source>
        <translation>Exportar cefalometría</translation>
    </message>
    <message>
        <source>Delete cephalometry</source>
        <translation>Eliminar cefalometría</translation>
    </message>
    <message>
        <source>Close application</source>
        <translation>Cerrar aplicación</translation>
    </message>
    <message>
        <source>Close study</source>
        <translation>Cerrar estudio</translation>
    </message>
    <message>
        <source>Superimpose models</source>
        <translation>Superponer modelos</translation>
    </message>
    <message>
        <source>Cancel superimposition</source>
        <translation>Cancelar superposición</translation>
    </message>
    <message>
        <source>Take picture</source>
        <translation>Tomar foto</translation>
    </message>
    <message>
        <source>Application settings</source>
        <translation>Configuración de la aplicación</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>Change language</source>
        <translation>Cambiar idioma</translation>
    </message>
    <message>
        <source>Model information</source>
        <translation>Información del modelo</translation>
    </message>
    <message>
        <source>Lock study</source>
        <translation>Bloquear estudio</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Version history</source>
        <translation>Historial de versiones</translation>
    </message>
    <message>
        <source>Show default tabs</source>
        <translation>Mostrar pestañas predeterminadas</translation>
    </message>
    <message>
        <source>Reset software GUI</source>
        <translation>Restablecer la interfaz del programa</translation>
    </message>
    <message>
        <source>Generate PDF with six views</source>
        <translation>Generar PDF con seis vistas</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Close model file</source>
        <translation>Cerrar archivo de modelo</translation>
    </message>
    <message>
        <source>Open model file</source>
        <translation>Abrir archivo de modelo</translation>
    </message>
    <message>
        <source>Open next model</source>
        <translation>Abrir siguiente modelo</translation>
    </message>
    <message>
        <source>Manage models</source>
        <translation>Gestionar modelos</translation>
    </message>
    <message>
        <source>Upload model</source>
        <translation>Subir modelo</translation>
    </message>
    <message>
        <source>Superimpose models</source>
        <translation>Superponer modelos</translation>
    </message>
    <message>
        <source>Cancel superimposition</source>
        <translation>Cancelar superposición</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Revert soft tissue object types</source>
        <translation>Restablecer tipos de objetos de tejidos blandos</translation>
    </message>
    <message>
        <source>Export visible objects seperately</source>
        <translation>Exportar objetos visibles por separado</translation>
    </message>
    <message>
        <source>Open study</source>
        <translation>Abrir estudio</translation>
    </message>
    <message>
        <source>Open study for comparison</source>
        <translation>Abrir estudio para comparación</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Borrar historial</translation>
    </message>
    <message>
        <source>Show volume</source>
        <translation>Mostrar volumen</translation>
    </message>
    <message>
        <source>Show outline</source>
        <translation>Mostrar contorno</translation>
    </message>
    <message>
        <source>Show planes</source>
        <translation>Mostrar planos</translation>
    </message>
    <message>
        <source>Show MPI</source>
        <translation>Mostrar MPI</translation>
    </message>
    <message>
        <source>Show good volume quality</source>
        <translation>Mostrar volumen en buena calidad</translation>
    </message>
    <message>
        <source>Show 3D objects</source>
        <translation>Mostrar objetos 3D</translation>
    </message>
    <message>
        <source>Show occlusion</source>
        <translation>Mostrar oclusión</translation>
    </message>
    <message>
        <source>Show original colors adjustments</source>
        <translation>Mostrar ajustes de los colores originales</translation>
    </message>
    <message>
        <source>Update occlusion</source>
        <translation>Actualizar oclusión</translation>
    </message>
    <message>
        <source>Show occlusion contact</source>
        <translation>Mostrar contactos oclusales</translation>
    </message>
    <message>
        <source>Show collisions</source>
        <translation>Mostrar colisiones</translation>
    </message>
    <message>
        <source>Detect collisions</source>
        <translation>Detectar colisiones</translation>
    </message>
    <message>
        <source>DICOM view</source>
        <translation>Vista DICOM</translation>
    </message>
    <message>
        <source>Panoramic view</source>
        <translation>Vista panorámica</translation>
    </message>
    <message>
        <source>Implant view</source>
        <translation>Vista de implante</translation>
    </message>
    <message>
        <source>Six views</source>
        <translation>Seis vistas</translation>
    </message>
    <message>
        <source>Custom views</source>
        <translation>Vistas personalizadas</translation>
    </message>
    <message>
        <source>Superimposition view</source>
        <translation>Vista de superposición</translation>
    </message>
    <message>
        <source>One view</source>
        <translation>Una vista</translation>
    </message>
    <message>
        <source>Four views</source>
        <translation>Cuatro vistas</translation>
    </message>
    <message>
        <source>Two views</source>
        <translation>Dos vistas</translation>
    </message>
    <message>
        <source>Occlusion view</source>
        <translation>Vista de oclusión</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotar</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Desplazar</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Única</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Rotate object</source>
        <translation>Rotar objeto</translation>
    </message>
    <message>
        <source>Pan object</source>
        <translation>Desplazar objeto</translation>
    </message>
    <message>
        <source>Scale object</source>
        <translation>Escalar objeto</translation>
    </message>
    <message>
        <source>Pan pivot</source>
        <translation>Desplazar pivote</translation>
    </message>
    <message>
        <source>Pick point</source>
        <translation>Elegir punto</translation>
    </message>
    <message>
        <source>Front view</source>
        <translation>Vista frontal</translation>
    </message>
    <message>
        <source>Back view</source>
        <translation>Vista posterior</translation>
    </message>
    <message>
        <source>Left view</source>
        <translation>Vista izquierda</translation>
    </message>
    <message>
        <source>Right view</source>
        <translation>Vista derecha</translation>
    </message>
    <message>
        <source>Top view</source>
        <translation>Vista superior</translation>
    </message>
    <message>
        <source>Bottom view</source>
        <translation>Vista inferior</translation>
    </message>
    <message>
        <source>Reset view</source>
        <translation>Restablecer vista</translation>
    </message>
    <message>
        <source>Show orginal colors</source>
        <translation>Mostrar colores originales</translation>
    </message>
    <message>
        <source>Hide not orginal</source>
        <translation>Ocultar lo no original</translation>
    </message>
    <message>
        <source>Show/Hide all tabs</source>
        <translation>Mostrar/ocultar todas las pestañas</translation>
    </message>
    <message>
        <source>&amp;Account</source>
        <translation>&amp;Cuenta</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Enviar comentarios</translation>
    </message>
    <message>
        <source>Swap DICOMs right with left</source>
        <translation>Intercambiar DICOM derecha con izquierda</translation>
    </message>
    <message>
        <source>Swap DICOMs head with foot</source>
        <translation>Intercambiar DICOM cabeza con pies</translation>
    </message>
    <message>
        <source>Swap DICOMs anterior with posterior</source>
        <translation>Intercambiar DICOM anterior con posterior</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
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
        <translation>Luna</translation>
    </message>
    <message>
        <source>Open articulator file</source>
        <translation>Abrir archivo de articulador</translation>
    </message>
    <message>
        <source>Open model file for comparison</source>
        <translation>Abrir archivo de modelo para comparación</translation>
    </message>
    <message>
        <source>Load attachement</source>
        <translation>Cargar attachment</translation>
    </message>
    <message>
        <source>Load cube</source>
        <translation>Cargar cubo</translation>
    </message>
    <message>
        <source>Load ball</source>
        <translation>Cargar esfera</translation>
    </message>
    <message>
        <source>Load oval</source>
        <translation>Cargar óvalo</translation>
    </message>
    <message>
        <source>Load trapezoid</source>
        <translation>Cargar trapecio</translation>
    </message>
    <message>
        <source>Merge upper objects</source>
        <translation>Unir objetos superiores</translation>
    </message>
    <message>
        <source>Merge upper objects from view</source>
        <translation>Unir objetos superiores de la vista</translation>
    </message>
    <message>
        <source>Merge lower objects from view</source>
        <translation>Unir objetos inferiores de la vista</translation>
    </message>
    <message>
        <source>Merge lower objects</source>
        <translation>Unir objetos inferiores</translation>
    </message>
    <message>
        <source>Replace object</source>
        <translation>Sustituir objeto</translation>
    </message>
    <message>
        <source>Save model file</source>
        <translation>Guardar archivo de modelo</translation>
    </message>
    <message>
        <source>Save model file as</source>
        <translation>Guardar archivo de modelo como</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Mostrar cuadrícula</translation>
    </message>
    <message>
        <source>Hide bases</source>
        <translation>Ocultar zócalos</translation>
    </message>
    <message>
        <source>Show RTG</source>
        <translation>Mostrar radiografía</translation>
    </message>
    <message>
        <source>Hide left side</source>
        <translation>Ocultar lado izquierdo</translation>
    </message>
    <message>
        <source>Hide right side</source>
        <translation>Ocultar lado derecho</translation>
    </message>
    <message>
        <source>Perspective view</source>
        <translation>Vista en perspectiva</translation>
    </message>
    <message>
        <source>Stereo view</source>
        <translation>Vista estéreo</translation>
    </message>
    <message>
        <source>Show Maxilla</source>
        <translation>Mostrar maxilar</translation>
    </message>
    <message>
        <source>Show both jaws</source>
        <translation>Mostrar ambas arcadas</translation>
    </message>
    <message>
        <source>Show Mandible</source>
        <translation>Mostrar mandíbula</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>Plano horizontal</translation>
    </message>
    <message>
        <source>Sagittal plane</source>
        <translation>Plano sagital</translation>
    </message>
    <message>
        <source>Frontal plane</source>
        <translation>Plano frontal</translation>
    </message>
    <message>
        <source>Move current plane anteriorly (+1)</source>
        <translation>Mover el plano actual hacia anterior (+1)</translation>
    </message>
    <message>
        <source>Move current plane anteriorly (+0.1)</source>
        <translation>Mover el plano actual hacia anterior (+0,1)</translation>
    </message>
    <message>
        <source>Move current plane posteriorly (+1)</source>
        <translation>Mover el plano actual hacia posterior (+1)</translation>
    </message>
    <message>
        <source>Move current plane posteriorly (+0.1)</source>
        <translation>Mover el plano actual hacia posterior (+0,1)</translation>
    </message>
    <message>
        <source>Section by current plane</source>
        <translation>Sección por el plano actual</translation>
    </message>
    <message>
        <source>Inverse section</source>
        <translation>Invertir sección</translation>
    </message>
    <message>
        <source>Reset section</source>
        <translation>Restablecer sección</translation>
    </message>
    <message>
        <source>Point to point measurement</source>
        <translation>Medición punto a punto</translation>
    </message>
    <message>
        <source>Point to plane measurement</source>
        <translation>Medición punto a plano</translation>
    </message>
    <message>
        <source>Angle measurement</source>
        <translation>Medición de ángulo</translation>
    </message>
    <message>
        <source>Segment measurement</source>
        <translation>Medición de segmento</translation>
    </message>
    <message>
        <source>Reference point measurement</source>
        <translation>Medición de punto de referencia</translation>
    </message>
    <message>
        <source>Plane to plane measurement</source>
        <translation>Medición plano a plano</translation>
    </message>
    <message>
        <source>Overjet</source>
        <translation>Resalte</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Sobremordida</translation>
    </message>
    <message>
        <source>Project on plane</source>
        <translation>Proyectar sobre el plano</translation>
    </message>
    <message>
        <source>Print measurements</source>
        <translation>Imprimir mediciones</translation>
    </message>
    <message>
        <source>Setup superimposition</source>
        <translation>Superposición del set-up</translation>
    </message>
    <message>
        <source>Take picture</source>
        <translation>Tomar foto</translation>
    </message>
    <message>
        <source>Application settings</source>
        <translation>Configuración de la aplicación</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>Change language</source>
        <translation>Cambiar idioma</translation>
    </message>
    <message>
        <source>Print view</source>
        <translation>Imprimir vista</translation>
    </message>
    <message>
        <source>Print view (white background)</source>
        <translation>Imprimir vista (fondo blanco)</translation>
    </message>
    <message>
        <source>Print model front view 1:1</source>
        <translation>Imprimir vista frontal del modelo 1:1</translation>
    </message>
    <message>
        <source>Print model left view 1:1</source>
        <translation>Imprimir vista izquierda del modelo 1:1</translation>
    </message>
    <message>
        <source>Print model right view 1:1</source>
        <translation>Imprimir vista derecha del modelo 1:1</translation>
    </message>
    <message>
        <source>Print model top view 1:1</source>
        <translation>Imprimir vista superior del modelo 1:1</translation>
    </message>
    <message>
        <source>Print model bottom view 1:1</source>
        <translation>Imprimir vista inferior del modelo 1:1</translation>
    </message>
    <message>
        <source>Print occlusion</source>
        <translation>Imprimir oclusión</translation>
    </message>
    <message>
        <source>Print drill guide report</source>
        <translation>Imprimir informe de la guía de fresado</translation>
    </message>
    <message>
        <source>Print surgical guide report</source>
        <translation>Imprimir informe de la guía quirúrgica</translation>
    </message>
    <message>
        <source>Teeth segmentation batch</source>
        <translation>Segmentación de dientes por lotes</translation>
    </message>
    <message>
        <source>Model information</source>
        <translation>Información del modelo</translation>
    </message>
    <message>
        <source>Lock study</source>
        <translation>Bloquear estudio</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Version history</source>
        <translation>Historial de versiones</translation>
    </message>
    <message>
        <source>Show default tabs</source>
        <translation>Mostrar pestañas predeterminadas</translation>
    </message>
    <message>
        <source>Reset software GUI</source>
        <translation>Restablecer la interfaz del programa</translation>
    </message>
    <message>
        <source>Import cefalometry</source>
        <translation>Importar cefalometría</translation>
    </message>
    <message>
        <source>Export cefalometry</source>
        <translation>Exportar cefalometría</translation>
    </message>
    <message>
        <source>Export attachements</source>
        <translation>Exportar attachments</translation>
    </message>
    <message>
        <source>Delete cefalometry</source>
        <translation>Eliminar cefalometría</translation>
    </message>
    <message>
        <source>Generate PDF with six views</source>
        <translation>Generar PDF con seis vistas</translation>
    </message>
    <message>
        <source>Open management dialog</source>
        <translation>Abrir ventana de gestión</translation>
    </message>
    <message>
        <source>Personal information</source>
        <translation>Datos personales</translation>
    </message>
    <message>
        <source>New file</source>
        <translation>Nuevo archivo</translation>
    </message>
    <message>
        <source>Instructions for use</source>
        <translation>Instrucciones de uso</translation>
    </message>
    <message>
        <source>Generate XML</source>
        <translation>Generar XML</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Mostrar todo</translation>
    </message>
    <message>
        <source>Semi automatic setup</source>
        <translation>Set-up semiautomático</translation>
    </message>
    <message>
        <source>Show brackets on wires</source>
        <translation>Mostrar brackets sobre los arcos</translation>
    </message>
    <message>
        <source>Hide gingivae</source>
        <translation>Ocultar encías</translation>
    </message>
    <message>
        <source>not a picture in a format the program reads</source>
        <translation>no es una imagen en un formato que el programa lea</translation>
    </message>
    <message>
        <source>the picture could not be read (%1)</source>
        <translation>no se pudo leer la imagen (%1)</translation>
    </message>
    <message>
        <source>Import cephalometry</source>
        <translation>Importar cefalometría</translation>
    </message>
    <message>
        <source>Export cephalometry</source>
        <translation>Exportar cefalometría</translation>
    </message>
    <message>
        <source>Delete cephalometry</source>
        <translation>Eliminar cefalometría</translation>
    </message>
    <message>
        <source>Show MIP</source>
        <translation>Mostrar MIP</translation>
    </message>
    <message>
        <source>Swap DICOMs top with bottom</source>
        <translation>Intercambiar DICOM arriba con abajo</translation>
    </message>
    <message>
        <source>Swap DICOMs front with back</source>
        <translation>Intercambiar DICOM delante con detrás</translation>
    </message>
    <message>
        <source>Load attachment</source>
        <translation>Cargar attachment</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Load sphere</source>
        <translation>Cargar esfera</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Print model 1:1</source>
        <translation>Imprimir modelo 1:1</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Movement</source>
        <translation>&amp;Movimiento</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Current view</source>
        <translation>Vista actual</translation>
    </message>
    <message>
        <source>Planes</source>
        <translation>Planos</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Sección</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Mediciones</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>&amp;Skin</source>
        <translation>&amp;Tema</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Ventana</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>Barras de herramientas</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Manage models</source>
        <translation>&amp;Gestionar modelos</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Vistas</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modelos</translation>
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
        <translation>Medición de 16 A 26</translation>
    </message>
    <message>
        <source>Measurement 14 TO 24</source>
        <translation>Medición de 14 A 24</translation>
    </message>
    <message>
        <source>Measurement 36 TO 46</source>
        <translation>Medición de 36 A 46</translation>
    </message>
    <message>
        <source>Measurement 34 TO 44</source>
        <translation>Medición de 34 A 44</translation>
    </message>
    <message>
        <source>Measurement Lu</source>
        <translation>Medición Lu</translation>
    </message>
    <message>
        <source>Bolton entire index: %1 %, expected: %2 %, deviation: %3 %</source>
        <translation>Índice de Bolton total: %1 %, esperado: %2 %, desviación: %3 %</translation>
    </message>
    <message>
        <source>Bolton partial index: %1 %, expected: %2 %, deviation: %3 %</source>
        <translation>Índice de Bolton anterior: %1 %, esperado: %2 %, desviación: %3 %</translation>
    </message>
    <message>
        <source>Lundstrom maxilla S1: %1 mm, S2: %2 mm, S3: %3 mm, S4: %4 mm, S5: %5 mm, S6: %6 mm, discrepancy: %7 mm</source>
        <translation>Lundström maxilar S1: %1 mm, S2: %2 mm, S3: %3 mm, S4: %4 mm, S5: %5 mm, S6: %6 mm, discrepancia: %7 mm</translation>
    </message>
    <message>
        <source>Lundstrom mandible S1: %1 mm, S2: %2 mm, S3: %3 mm, S4: %4 mm, S5: %5 mm, S6: %6 mm, discrepancy: %7 mm</source>
        <translation>Lundström mandíbula S1: %1 mm, S2: %2 mm, S3: %3 mm, S4: %4 mm, S5: %5 mm, S6: %6 mm, discrepancia: %7 mm</translation>
    </message>
    <message>
        <source>Tonn: %1 %, expected: %2 %</source>
        <translation>Tonn: %1 %, esperado: %2 %</translation>
    </message>
    <message>
        <source>Tonn Maxilla measured %1 mm, expected: %2 mm, deviation: %3 mm</source>
        <translation>Tonn maxilar medido %1 mm, esperado: %2 mm, desviación: %3 mm</translation>
    </message>
    <message>
        <source>Tonn Mandible measured %1 mm, expected: %2 mm, deviation: %3 mm</source>
        <translation>Tonn mandíbula medida %1 mm, esperada: %2 mm, desviación: %3 mm</translation>
    </message>
    <message>
        <source>Korkhaus maxilla expected: %1 mm, mandible expected: %2 mm</source>
        <translation>Korkhaus maxilar esperado: %1 mm, mandíbula esperada: %2 mm</translation>
    </message>
    <message>
        <source>Korkhaus maxilla deviation: %1 mm, mandible deviation: %2 mm</source>
        <translation>Korkhaus desviación maxilar: %1 mm, desviación mandibular: %2 mm</translation>
    </message>
    <message>
        <source>Popovich maxilla expected: %1 mm, left side measured: %2 mm, left side deviation: %3 mm, right side measured: %4 mm, right side deviation: %5 mm</source>
        <translation>Popovich maxilar esperado: %1 mm, lado izquierdo medido: %2 mm, desviación lado izquierdo: %3 mm, lado derecho medido: %4 mm, desviación lado derecho: %5 mm</translation>
    </message>
    <message>
        <source>Popovich mandible expected: %1 mm, left side measured: %2 mm, left side deviation: %3 mm, right side measured: %4 mm, right side deviation: %5 mm</source>
        <translation>Popovich mandíbula esperada: %1 mm, lado izquierdo medido: %2 mm, desviación lado izquierdo: %3 mm, lado derecho medido: %4 mm, desviación lado derecho: %5 mm</translation>
    </message>
    <message>
        <source>Pont upper incisors sum: %1 mm, anterior width expected: %2 mm, posterior width expected: %3 mm</source>
        <translation>Pont suma de incisivos superiores: %1 mm, anchura anterior esperada: %2 mm, anchura posterior esperada: %3 mm</translation>
    </message>
    <message>
        <source>Pont maxilla anterior width deviation: %1 mm, posterior width deviation: %2 mm</source>
        <translation>Pont desviación de la anchura anterior maxilar: %1 mm, desviación de la anchura posterior: %2 mm</translation>
    </message>
    <message>
        <source>Pont mandible anterior width deviation: %1 mm, posterior width deviation: %2 mm</source>
        <translation>Pont desviación de la anchura anterior mandibular: %1 mm, desviación de la anchura posterior: %2 mm</translation>
    </message>
    <message>
        <source>Anterio ratio: %1 %</source>
        <translation>Proporción anterior: %1 %</translation>
    </message>
    <message>
        <source>PARIndex upper right segment:</source>
        <translation>Índice PAR segmento superior derecho:</translation>
    </message>
    <message>
        <source>PARIndex upper anterior segment:</source>
        <translation>Índice PAR segmento superior anterior:</translation>
    </message>
    <message>
        <source>PARIndex upper left segment:</source>
        <translation>Índice PAR segmento superior izquierdo:</translation>
    </message>
    <message>
        <source>PARIndex lower right segment:</source>
        <translation>Índice PAR segmento inferior derecho:</translation>
    </message>
    <message>
        <source>PARIndex lower anterior segment:</source>
        <translation>Índice PAR segmento inferior anterior:</translation>
    </message>
    <message>
        <source>PARIndex lower left segment:</source>
        <translation>Índice PAR segmento inferior izquierdo:</translation>
    </message>
    <message>
        <source>PARIndex right buccal occlusion:</source>
        <translation>Índice PAR oclusión bucal derecha:</translation>
    </message>
    <message>
        <source>PARIndex overjet:</source>
        <translation>Índice PAR resalte:</translation>
    </message>
    <message>
        <source>PARIndex overbite:</source>
        <translation>Índice PAR sobremordida:</translation>
    </message>
    <message>
        <source>PARIndex centerline:</source>
        <translation>Índice PAR línea media:</translation>
    </message>
    <message>
        <source>PARIndex left buccal occlusion:</source>
        <translation>Índice PAR oclusión bucal izquierda:</translation>
    </message>
    <message>
        <source>PARIndex sum:</source>
        <translation>Índice PAR suma:</translation>
    </message>
    <message>
        <source>Model files (%1)</source>
        <translation>Archivos de modelo (%1)</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>SSN:</source>
        <translation>N.º de seguridad social:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Dirección:</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Ciudad:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>País:</translation>
    </message>
    <message>
        <source>Clinic ID:</source>
        <translation>ID de la clínica:</translation>
    </message>
    <message>
        <source>Operator:</source>
        <translation>Operador:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Comentario:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>Scan date:</source>
        <translation>Fecha del escaneo:</translation>
    </message>
    <message>
        <source>Vertical (y) changes relative to the Frankfort Horizontal Plane</source>
        <translation>Cambios verticales (y) respecto al plano de Frankfort</translation>
    </message>
    <message>
        <source>(positive values towards coronal)</source>
        <translation>(valores positivos hacia coronal)</translation>
    </message>
    <message>
        <source>Sagittal (z) changes relative to the Frontal Plane</source>
        <translation>Cambios sagitales (z) respecto al plano frontal</translation>
    </message>
    <message>
        <source>(positive values towards anterior)</source>
        <translation>(valores positivos hacia anterior)</translation>
    </message>
    <message>
        <source>Transverse (x) changes relative to the Mid-Sagittal Plane</source>
        <translation>Cambios transversales (x) respecto al plano sagital medio</translation>
    </message>
    <message>
        <source>(positive values towards left)</source>
        <translation>(valores positivos hacia la izquierda)</translation>
    </message>
    <message>
        <source>Vertical (y) distances relative to the Frankfort Horizontal Plane</source>
        <translation>Distancias verticales (y) respecto al plano de Frankfort</translation>
    </message>
    <message>
        <source>Sagittal (z) distances relative to the Frontal Plane</source>
        <translation>Distancias sagitales (z) respecto al plano frontal</translation>
    </message>
    <message>
        <source>Transverse (x) distances relative to the Mid-Sagittal Plane</source>
        <translation>Distancias transversales (x) respecto al plano sagital medio</translation>
    </message>
    <message>
        <source>Objects 3D</source>
        <translation>Objetos 3D</translation>
    </message>
    <message>
        <source>Vectors</source>
        <translation>Vectores</translation>
    </message>
    <message>
        <source>Auto setup</source>
        <translation>Set-up automático</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>Entrevista</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Guía</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>el archivo no existe</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>no es un archivo</translation>
    </message>
    <message>
        <source>no permission to read the file</source>
        <translation>sin permiso para leer el archivo</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>la carpeta no existe</translation>
    </message>
    <message>
        <source>a file stands where the folder should be</source>
        <translation>hay un archivo donde debería estar la carpeta</translation>
    </message>
    <message>
        <source>the folder takes no new files (no permission or a read-only disk)</source>
        <translation>la carpeta no admite archivos nuevos (sin permiso o disco de solo lectura)</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>el archivo es de solo lectura</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>no se pudo escribir el archivo</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation>no se pudo leer el archivo</translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation>Pestañas</translation>
    </message>
    <message>
        <source>The image folders are not set.</source>
        <translation>Las carpetas de imágenes no están configuradas.</translation>
    </message>
    <message>
        <source>Creating the ISO file was cancelled.</source>
        <translation>Se canceló la creación del archivo ISO.</translation>
    </message>
    <message>
        <source>The program that writes ISO files (xorriso or genisoimage) is not installed.</source>
        <translation>El programa que escribe archivos ISO (xorriso o genisoimage) no está instalado.</translation>
    </message>
    <message>
        <source>The program that writes ISO files could not be started.</source>
        <translation>No se pudo iniciar el programa que escribe archivos ISO.</translation>
    </message>
    <message>
        <source>The program that writes ISO files did not finish in time.</source>
        <translation>El programa que escribe archivos ISO no terminó a tiempo.</translation>
    </message>
    <message>
        <source>The program that writes ISO files failed (exit code %1).</source>
        <translation>El programa que escribe archivos ISO falló (código de salida %1).</translation>
    </message>
    <message>
        <source>The ISO file could not be written.</source>
        <translation>No se pudo escribir el archivo ISO.</translation>
    </message>
    <message>
        <source>Bolton entire index: not measured</source>
        <translation>Índice de Bolton total: no medido</translation>
    </message>
    <message>
        <source>Bolton partial index: not measured</source>
        <translation>Índice de Bolton anterior: no medido</translation>
    </message>
    <message>
        <source>Tonn: not measured</source>
        <translation>Tonn: no medido</translation>
    </message>
    <message>
        <source>Aligners</source>
        <translation>Alineadores</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Análisis</translation>
    </message>
    <message>
        <source>Arches</source>
        <translation>Arcos</translation>
    </message>
    <message>
        <source>Articulator</source>
        <translation>Articulador</translation>
    </message>
    <message>
        <source>Begin position</source>
        <translation>Posición inicial</translation>
    </message>
    <message>
        <source>Cefalometry</source>
        <translation>Cefalometría</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Cefalometría</translation>
    </message>
    <message>
        <source>Clinical card</source>
        <translation>Historia clínica</translation>
    </message>
    <message>
        <source>IPA</source>
        <translation>IPA</translation>
    </message>
    <message>
        <source>Implants</source>
        <translation>Implantes</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Medición</translation>
    </message>
    <message>
        <source>MotionBar</source>
        <translation>MotionBar</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Object 3D</source>
        <translation>Objeto 3D</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Imágenes</translation>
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
        <translation>Cirugía</translation>
    </message>
    <message>
        <source>Wafer</source>
        <translation>Férula quirúrgica</translation>
    </message>
    <message>
        <source>S%1: %2 mm</source>
        <translation>S%1: %2 mm</translation>
    </message>
    <message>
        <source>S%1: not measured</source>
        <translation>S%1: no medido</translation>
    </message>
    <message>
        <source>Lundstrom maxilla: not measured</source>
        <translation>Lundström maxilar: no medido</translation>
    </message>
    <message>
        <source>Lundstrom maxilla %1, discrepancy: not measured</source>
        <translation>Lundström maxilar %1, discrepancia: no medida</translation>
    </message>
    <message>
        <source>Lundstrom mandible: not measured</source>
        <translation>Lundström mandíbula: no medida</translation>
    </message>
    <message>
        <source>Lundstrom mandible %1, discrepancy: not measured</source>
        <translation>Lundström mandíbula %1, discrepancia: no medida</translation>
    </message>
    <message>
        <source>Korkhaus: not measured</source>
        <translation>Korkhaus: no medido</translation>
    </message>
    <message>
        <source>Korkhaus maxilla deviation: %1 mm, mandible deviation: not measured</source>
        <translation>Korkhaus desviación maxilar: %1 mm, desviación mandibular: no medida</translation>
    </message>
    <message>
        <source>Korkhaus maxilla deviation: not measured, mandible deviation: %1 mm</source>
        <translation>Korkhaus desviación maxilar: no medida, desviación mandibular: %1 mm</translation>
    </message>
    <message>
        <source>Korkhaus maxilla and mandible deviation: not measured</source>
        <translation>Korkhaus desviación maxilar y mandibular: no medida</translation>
    </message>
    <message>
        <source>Popovich: not measured</source>
        <translation>Popovich: no medido</translation>
    </message>
    <message>
        <source>Popovich maxilla expected: %1 mm, left side measured: %2 mm, left side deviation: %3 mm, right side not measured</source>
        <translation>Popovich maxilar esperado: %1 mm, lado izquierdo medido: %2 mm, desviación lado izquierdo: %3 mm, lado derecho no medido</translation>
    </message>
    <message>
        <source>Popovich maxilla expected: %1 mm, left side not measured, right side measured: %2 mm, right side deviation: %3 mm</source>
        <translation>Popovich maxilar esperado: %1 mm, lado izquierdo no medido, lado derecho medido: %2 mm, desviación lado derecho: %3 mm</translation>
    </message>
    <message>
        <source>Popovich maxilla expected: %1 mm, left and right sides not measured</source>
        <translation>Popovich maxilar esperado: %1 mm, lados izquierdo y derecho no medidos</translation>
    </message>
    <message>
        <source>Popovich mandible expected: %1 mm, left side measured: %2 mm, left side deviation: %3 mm, right side not measured</source>
        <translation>Popovich mandíbula esperada: %1 mm, lado izquierdo medido: %2 mm, desviación lado izquierdo: %3 mm, lado derecho no medido</translation>
    </message>
    <message>
        <source>Popovich mandible expected: %1 mm, left side not measured, right side measured: %2 mm, right side deviation: %3 mm</source>
        <translation>Popovich mandíbula esperada: %1 mm, lado izquierdo no medido, lado derecho medido: %2 mm, desviación lado derecho: %3 mm</translation>
    </message>
    <message>
        <source>Popovich mandible expected: %1 mm, left and right sides not measured</source>
        <translation>Popovich mandíbula esperada: %1 mm, lados izquierdo y derecho no medidos</translation>
    </message>
    <message>
        <source>Pont: not measured</source>
        <translation>Pont: no medido</translation>
    </message>
    <message>
        <source>Pont maxilla anterior width deviation: %1 mm, posterior width not measured</source>
        <translation>Pont desviación de la anchura anterior maxilar: %1 mm, anchura posterior no medida</translation>
    </message>
    <message>
        <source>Pont maxilla anterior width not measured, posterior width deviation: %1 mm</source>
        <translation>Pont anchura anterior maxilar no medida, desviación de la anchura posterior: %1 mm</translation>
    </message>
    <message>
        <source>Pont maxilla widths: not measured</source>
        <translation>Pont anchuras maxilares: no medidas</translation>
    </message>
    <message>
        <source>Pont mandible anterior width deviation: %1 mm, posterior width not measured</source>
        <translation>Pont desviación de la anchura anterior mandibular: %1 mm, anchura posterior no medida</translation>
    </message>
    <message>
        <source>Pont mandible anterior width not measured, posterior width deviation: %1 mm</source>
        <translation>Pont anchura anterior mandibular no medida, desviación de la anchura posterior: %1 mm</translation>
    </message>
    <message>
        <source>Pont mandible widths: not measured</source>
        <translation>Pont anchuras mandibulares: no medidas</translation>
    </message>
    <message>
        <source>Anterio ratio: not measured</source>
        <translation>Proporción anterior: no medida</translation>
    </message>
    <message>
        <source>PARIndex: not measured</source>
        <translation>Índice PAR: no medido</translation>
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
        <translation>archivo demasiado corto</translation>
    </message>
    <message>
        <source>file shorter than its facet count</source>
        <translation>archivo más corto de lo que exige su número de facetas</translation>
    </message>
    <message>
        <source>text outside a solid</source>
        <translation>texto fuera de un bloque &quot;solid&quot;</translation>
    </message>
    <message>
        <source>facet expected</source>
        <translation>se esperaba &quot;facet&quot;</translation>
    </message>
    <message>
        <source>bad facet normal</source>
        <translation>normal de faceta no válida</translation>
    </message>
    <message>
        <source>outer loop expected</source>
        <translation>se esperaba &quot;outer loop&quot;</translation>
    </message>
    <message>
        <source>bad vertex</source>
        <translation>vértice no válido</translation>
    </message>
    <message>
        <source>facet end expected</source>
        <translation>se esperaba el final de la faceta</translation>
    </message>
    <message>
        <source>no solid</source>
        <translation>ningún bloque &quot;solid&quot;</translation>
    </message>
</context>
<context>
    <name>Moveable</name>
    <message>
        <source>degrees</source>
        <translation>grados</translation>
    </message>
    <message>
        <source>Rotation around long-axis: </source>
        <translation>Rotación alrededor del eje largo: </translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Traslación</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotación</translation>
    </message>
</context>
<context>
    <name>NamedMatricesManager</name>
    <message>
        <source>Initial position</source>
        <translation>Posición inicial</translation>
    </message>
    <message>
        <source>Manual setup</source>
        <translation>Set-up manual</translation>
    </message>
</context>
<context>
    <name>NotesTabWidget</name>
    <message>
        <source>Change color</source>
        <translation>Cambiar color</translation>
    </message>
    <message>
        <source>Change note</source>
        <translation>Cambiar nota</translation>
    </message>
    <message>
        <source>Add note</source>
        <translation>Añadir nota</translation>
    </message>
    <message>
        <source>Add note region</source>
        <translation>Añadir zona de nota</translation>
    </message>
    <message>
        <source>Clear note region</source>
        <translation>Borrar zona de nota</translation>
    </message>
    <message>
        <source>Remove note</source>
        <translation>Eliminar nota</translation>
    </message>
    <message>
        <source>Add attachement</source>
        <translation>Añadir adjunto</translation>
    </message>
    <message>
        <source>Remove attachement</source>
        <translation>Eliminar adjunto</translation>
    </message>
    <message>
        <source>Print selected note</source>
        <translation>Imprimir nota seleccionada</translation>
    </message>
    <message>
        <source>Print all notes</source>
        <translation>Imprimir todas las notas</translation>
    </message>
    <message>
        <source>Save selected note</source>
        <translation>Guardar nota seleccionada</translation>
    </message>
    <message>
        <source>Save all notes</source>
        <translation>Guardar todas las notas</translation>
    </message>
</context>
<context>
    <name>Objects3DTabActionsGenerator</name>
    <message>
        <source>Change object name</source>
        <translation>Cambiar nombre del objeto</translation>
    </message>
    <message>
        <source>Change object color</source>
        <translation>Cambiar color del objeto</translation>
    </message>
    <message>
        <source>Remove object</source>
        <translation>Eliminar objeto</translation>
    </message>
    <message>
        <source>Duplicate object</source>
        <translation>Duplicar objeto</translation>
    </message>
    <message>
        <source>Reverse object</source>
        <translation>Invertir objeto</translation>
    </message>
    <message>
        <source>Change group name</source>
        <translation>Cambiar nombre del grupo</translation>
    </message>
    <message>
        <source>Change group color</source>
        <translation>Cambiar color del grupo</translation>
    </message>
    <message>
        <source>Remove group (ungroup objects)</source>
        <translation>Eliminar grupo (desagrupar objetos)</translation>
    </message>
    <message>
        <source>Duplicate group</source>
        <translation>Duplicar grupo</translation>
    </message>
    <message>
        <source>Reverse group</source>
        <translation>Invertir grupo</translation>
    </message>
    <message>
        <source>Export object</source>
        <translation>Exportar objeto</translation>
    </message>
    <message>
        <source>Upload object</source>
        <translation>Subir objeto</translation>
    </message>
    <message>
        <source>Upload object with scan bodies</source>
        <translation>Subir objeto con scan bodies</translation>
    </message>
    <message>
        <source>Add inserts to object</source>
        <translation>Añadir insertos al objeto</translation>
    </message>
    <message>
        <source>Add abutments to object</source>
        <translation>Añadir pilares al objeto</translation>
    </message>
    <message>
        <source>Cut holes by implants</source>
        <translation>Perforar agujeros con los implantes</translation>
    </message>
    <message>
        <source>Cut holes by inserts</source>
        <translation>Perforar agujeros con los insertos</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Mostrar todo</translation>
    </message>
    <message>
        <source>Hide all</source>
        <translation>Ocultar todo</translation>
    </message>
    <message>
        <source>Create nerve</source>
        <translation>Crear nervio</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
</context>
<context>
    <name>OpenResultFile</name>
    <message>
        <source>The file was written to:
%1
It could not be opened here.</source>
        <translation>El archivo se escribió en:
%1
No se pudo abrir aquí.</translation>
    </message>
    <message>
        <source>The file was written to:
%1
No program on this computer opens files of this type (%2).</source>
        <translation>El archivo se escribió en:
%1
Ningún programa de este ordenador abre archivos de este tipo (%2).</translation>
    </message>
    <message>
        <source>The file was written to:
%1
in the folder:
%2</source>
        <translation>El archivo se escribió en:
%1
en la carpeta:
%2</translation>
    </message>
</context>
<context>
    <name>PictureInfoDialog</name>
    <message>
        <source>Left_Profile</source>
        <translation>Perfil_izquierdo</translation>
    </message>
    <message>
        <source>Left_Semi_Profile</source>
        <translation>Semiperfil_izquierdo</translation>
    </message>
    <message>
        <source>Anfas</source>
        <translation>Frontal</translation>
    </message>
    <message>
        <source>Smile</source>
        <translation>Sonrisa</translation>
    </message>
    <message>
        <source>Right_Semi_Profile</source>
        <translation>Semiperfil_derecho</translation>
    </message>
    <message>
        <source>Right_Profile</source>
        <translation>Perfil_derecho</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Cefalometría</translation>
    </message>
    <message>
        <source>Pantomogram</source>
        <translation>Ortopantomografía</translation>
    </message>
    <message>
        <source>PA</source>
        <translation>PA</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Maxilar</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Mandíbula</translation>
    </message>
    <message>
        <source>Occlusion</source>
        <translation>Oclusión</translation>
    </message>
    <message>
        <source>Right_In_Mounth</source>
        <translation>Intraoral_derecha</translation>
    </message>
    <message>
        <source>Left_In_Mounth</source>
        <translation>Intraoral_izquierda</translation>
    </message>
</context>
<context>
    <name>PicturesItemDelegate</name>
    <message>
        <source> [no date]</source>
        <translation> [sin fecha]</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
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
        <translation>Definir_en_la_configuración</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>version</source>
        <translation>versión</translation>
    </message>
    <message>
        <source>Put off brackets</source>
        <translation>Retirar brackets</translation>
    </message>
    <message>
        <source>Save brackets position to XML</source>
        <translation>Guardar posición de los brackets en XML</translation>
    </message>
    <message>
        <source>Load brackets position from XML</source>
        <translation>Cargar posición de los brackets desde XML</translation>
    </message>
    <message>
        <source>0. Undefined</source>
        <translation>0. No definido</translation>
    </message>
    <message>
        <source>1. Contact</source>
        <translation>1. Contacto</translation>
    </message>
    <message>
        <source>2. Appointed - consultation</source>
        <translation>2. Cita - consulta</translation>
    </message>
    <message>
        <source>3. Dental treatment</source>
        <translation>3. Tratamiento dental</translation>
    </message>
    <message>
        <source>4. Appointment diagnosis</source>
        <translation>4. Cita - diagnóstico</translation>
    </message>
    <message>
        <source>5. Rejected</source>
        <translation>5. Rechazado</translation>
    </message>
    <message>
        <source>6. Qualified</source>
        <translation>6. Apto</translation>
    </message>
    <message>
        <source>7. Appointment - plan</source>
        <translation>7. Cita - plan</translation>
    </message>
    <message>
        <source>8. Resignation</source>
        <translation>8. Renuncia</translation>
    </message>
    <message>
        <source>9. Signing a contract</source>
        <translation>9. Firma del contrato</translation>
    </message>
    <message>
        <source>10. First payment</source>
        <translation>10. Primer pago</translation>
    </message>
    <message>
        <source>11. Int the course of treatment</source>
        <translation>11. En tratamiento</translation>
    </message>
    <message>
        <source>12. Retention</source>
        <translation>12. Retención</translation>
    </message>
    <message>
        <source>13. Archival</source>
        <translation>13. Archivado</translation>
    </message>
    <message>
        <source>14. Test</source>
        <translation>14. Prueba</translation>
    </message>
    <message>
        <source>Safety zone is set bellow secure value (%1 mm). We do not recommend to use it. Are you still want to continue?</source>
        <translation>La zona de seguridad está por debajo del valor seguro (%1 mm). No recomendamos usarla. ¿Desea continuar de todos modos?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Don&apos;t show again.</source>
        <translation>No volver a mostrar.</translation>
    </message>
    <message>
        <source>Tooth:</source>
        <translation>Diente:</translation>
    </message>
    <message>
        <source>Finding the best occlusion...</source>
        <translation>Buscando la mejor oclusión...</translation>
    </message>
    <message>
        <source>Creating brackets set...</source>
        <translation>Creando el juego de brackets...</translation>
    </message>
    <message>
        <source>Generating XML...</source>
        <translation>Generando XML...</translation>
    </message>
    <message>
        <source>Generating medical card...</source>
        <translation>Generando la historia clínica...</translation>
    </message>
    <message>
        <source>Exporting model...</source>
        <translation>Exportando el modelo...</translation>
    </message>
    <message>
        <source>Occlusion measurement</source>
        <translation>Medición de la oclusión</translation>
    </message>
    <message>
        <source>Right mouse click to pick right condyle point</source>
        <translation>Clic derecho para elegir el punto del cóndilo derecho</translation>
    </message>
    <message>
        <source>Right mouse click to pick left condyle point</source>
        <translation>Clic derecho para elegir el punto del cóndilo izquierdo</translation>
    </message>
    <message>
        <source>Right mouse click to pick contour point</source>
        <translation>Clic derecho para elegir un punto del contorno</translation>
    </message>
    <message>
        <source>Right mouse click on contour point to add new point</source>
        <translation>Clic derecho sobre un punto del contorno para añadir un punto nuevo</translation>
    </message>
    <message>
        <source>Right mouse click on contour point to remove this point</source>
        <translation>Clic derecho sobre un punto del contorno para eliminarlo</translation>
    </message>
    <message>
        <source>Right mouse click to pick global coordinate system point</source>
        <translation>Clic derecho para elegir el punto del sistema de coordenadas global</translation>
    </message>
    <message>
        <source>Right mouse click to pick plane point</source>
        <translation>Clic derecho para elegir un punto del plano</translation>
    </message>
    <message>
        <source>Right mouse click to pick point for surgery</source>
        <translation>Clic derecho para elegir un punto para la cirugía</translation>
    </message>
    <message>
        <source>Right mouse click to pick drill guide points</source>
        <translation>Clic derecho para elegir los puntos de la guía de fresado</translation>
    </message>
    <message>
        <source>Right mouse click to pick guide point</source>
        <translation>Clic derecho para elegir un punto de la guía</translation>
    </message>
    <message>
        <source>Right mouse click to pick macro measurement point</source>
        <translation>Clic derecho para elegir un punto de la medición macro</translation>
    </message>
    <message>
        <source>Right mouse click to add note region</source>
        <translation>Clic derecho para añadir una zona de nota</translation>
    </message>
    <message>
        <source>Right mouse click to pick measurement point</source>
        <translation>Clic derecho para elegir un punto de medición</translation>
    </message>
    <message>
        <source>Right mouse click to pick object to split</source>
        <translation>Clic derecho para elegir el objeto que dividir</translation>
    </message>
    <message>
        <source>Right mouse click to pick symetry point</source>
        <translation>Clic derecho para elegir un punto de simetría</translation>
    </message>
    <message>
        <source>You can&apos;t pick more than one point on the same side of the &apos;y&apos; axis at the same time</source>
        <translation>No se puede elegir más de un punto del mismo lado del eje &apos;y&apos; a la vez</translation>
    </message>
    <message>
        <source>Anterio</source>
        <translation>Proporción anterior</translation>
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
        <translation>Análisis de Cracovia</translation>
    </message>
    <message>
        <source>Korkhaus</source>
        <translation>Korkhaus</translation>
    </message>
    <message>
        <source>Modell</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>PAR Index</source>
        <translation>Índice PAR</translation>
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
        <translation>Simetría</translation>
    </message>
    <message>
        <source>Teeth heights</source>
        <translation>Alturas de los dientes</translation>
    </message>
    <message>
        <source>Tonn</source>
        <translation>Tonn</translation>
    </message>
    <message>
        <source>Comparison study</source>
        <translation>Estudio comparativo</translation>
    </message>
    <message>
        <source>Superimposition</source>
        <translation>Superposición</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Coral</source>
        <translation>Coral</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cian</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Lima</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Granate</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Azul marino</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliva</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Naranja</translation>
    </message>
    <message>
        <source>Orchid</source>
        <translation>Orquídea</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Plum</source>
        <translation>Ciruela</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Púrpura</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Plata</translation>
    </message>
    <message>
        <source>Tomato</source>
        <translation>Tomate</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Turquesa</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Violeta</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Software initialization. Please wait...</source>
        <translation>Inicializando el programa. Espere...</translation>
    </message>
    <message>
        <source>Application is already running!</source>
        <translation>¡La aplicación ya se está ejecutando!</translation>
    </message>
    <message>
        <source>Last opened %1</source>
        <translation>Último abierto %1</translation>
    </message>
    <message>
        <source>Selected: %1</source>
        <translation>Seleccionado: %1</translation>
    </message>
    <message>
        <source>You have picked %1 point(s)</source>
        <translation>Puntos elegidos: %1</translation>
    </message>
    <message>
        <source>Right mouse click on the model to pick point for superimposition</source>
        <translation>Clic derecho sobre el modelo para elegir un punto de superposición</translation>
    </message>
    <message>
        <source>Right mouse click to pick cephalometry point %1 [ %2 ]</source>
        <translation>Clic derecho para elegir el punto cefalométrico %1 [ %2 ]</translation>
    </message>
    <message>
        <source>Collision detected</source>
        <translation>Colisión detectada</translation>
    </message>
    <message>
        <source>Rotation %4: %1, %5: %2, %6: %3</source>
        <translation>Rotación %4: %1, %5: %2, %6: %3</translation>
    </message>
    <message>
        <source>Panning %4: %1, %5: %2, %6: %3</source>
        <translation>Desplazamiento %4: %1, %5: %2, %6: %3</translation>
    </message>
    <message>
        <source>Select point for cut</source>
        <translation>Elegir el punto de corte</translation>
    </message>
    <message>
        <source>Input calculation name:</source>
        <translation>Introduzca el nombre del cálculo:</translation>
    </message>
    <message>
        <source>Calculation type:</source>
        <translation>Tipo de cálculo:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Creating motion set...</source>
        <translation>Creando el juego de movimientos...</translation>
    </message>
    <message>
        <source>Calculating setup steps...</source>
        <translation>Calculando las etapas del set-up...</translation>
    </message>
    <message>
        <source>Analysing model...</source>
        <translation>Analizando el modelo...</translation>
    </message>
    <message>
        <source>Calculating occlusion...</source>
        <translation>Calculando la oclusión...</translation>
    </message>
    <message>
        <source>Calculating collisions...</source>
        <translation>Calculando las colisiones...</translation>
    </message>
    <message>
        <source>Right Condyle</source>
        <translation>Cóndilo derecho</translation>
    </message>
    <message>
        <source>Left Condyle</source>
        <translation>Cóndilo izquierdo</translation>
    </message>
    <message>
        <source>Incisal Point</source>
        <translation>Punto incisal</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Ángulo</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Detrás</translation>
    </message>
    <message>
        <source>Couple replacement</source>
        <translation>Sustitución por par de fuerzas</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Delante</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>Plano horizontal</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientación</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Sobremordida</translation>
    </message>
    <message>
        <source>Pick first arch center on incisors</source>
        <translation>Elija el primer centro de la arcada en los incisivos</translation>
    </message>
    <message>
        <source>Pick second arch center on incisors</source>
        <translation>Elija el segundo centro de la arcada en los incisivos</translation>
    </message>
    <message>
        <source>Plane to plane</source>
        <translation>Plano a plano</translation>
    </message>
    <message>
        <source>Point to plane</source>
        <translation>Punto a plano</translation>
    </message>
    <message>
        <source>Reference point</source>
        <translation>Punto de referencia</translation>
    </message>
    <message>
        <source>Sagittal plane</source>
        <translation>Plano sagital</translation>
    </message>
    <message>
        <source>Substraction</source>
        <translation>Diferencia</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Virtual articulator protrusion: %1</source>
        <translation>Protrusión del articulador virtual: %1</translation>
    </message>
    <message>
        <source>Virtual articulator rotation around condyles: %1</source>
        <translation>Rotación del articulador virtual alrededor de los cóndilos: %1</translation>
    </message>
    <message>
        <source>Virtual articulator rotation around left condyle: %1</source>
        <translation>Rotación del articulador virtual alrededor del cóndilo izquierdo: %1</translation>
    </message>
    <message>
        <source>Virtual articulator rotation around right condyle: %1</source>
        <translation>Rotación del articulador virtual alrededor del cóndilo derecho: %1</translation>
    </message>
    <message>
        <source>Pick first side arch point</source>
        <translation>Elija el primer punto lateral de la arcada</translation>
    </message>
    <message>
        <source>Pick second side arch point</source>
        <translation>Elija el segundo punto lateral de la arcada</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Send model to server!</source>
        <translation>¡Envíe el modelo al servidor!</translation>
    </message>
    <message>
        <source>Unaccept upper brakcets</source>
        <translation>Anular la aceptación de los brackets superiores</translation>
    </message>
    <message>
        <source>Accept upper brakcets</source>
        <translation>Aceptar los brackets superiores</translation>
    </message>
    <message>
        <source>Unaccept lower brakcets</source>
        <translation>Anular la aceptación de los brackets inferiores</translation>
    </message>
    <message>
        <source>Accept lower brakcets</source>
        <translation>Aceptar los brackets inferiores</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Generating implant failed!</source>
        <translation>¡La generación del implante ha fallado!</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Objects 3D</source>
        <translation>Objetos 3D</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtros</translation>
    </message>
    <message>
        <source>Articulator</source>
        <translation>Articulador</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientación</translation>
    </message>
    <message>
        <source>Wafer</source>
        <translation>Férula quirúrgica</translation>
    </message>
    <message>
        <source>Drill guide</source>
        <translation>Guía de fresado</translation>
    </message>
    <message>
        <source>Surgery</source>
        <translation>Cirugía</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Mediciones</translation>
    </message>
    <message>
        <source>Implants</source>
        <translation>Implantes</translation>
    </message>
    <message>
        <source>Wax-up</source>
        <translation>Wax-up</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Cefalometría</translation>
    </message>
    <message>
        <source>Missing tooth or tooth does not have all the measurements cause the algorithm will NOT work</source>
        <translation>Falta un diente o el diente no tiene todas las mediciones, por lo que el algoritmo NO funcionará</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Intermedia</translation>
    </message>
    <message>
        <source>Temporary layout</source>
        <translation>Disposición temporal</translation>
    </message>
    <message>
        <source> weeks</source>
        <translation> semanas</translation>
    </message>
    <message>
        <source>Close application</source>
        <translation>Cerrar aplicación</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Guardar todo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Sí a &amp;todo</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;o a todo</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrumpir</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reinicializar</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Restaurar los valores predeterminados</translation>
    </message>
</context>
<context>
    <name>Study</name>
    <message>
        <source>Tooth</source>
        <translation>Diente</translation>
    </message>
    <message>
        <source>cut short or damaged at chunk 0x%1</source>
        <translation>cortado o dañado en el bloque 0x%1</translation>
    </message>
    <message>
        <source>not a study file, nor a laboratory model file that could be read</source>
        <translation>no es un archivo de estudio ni un archivo de modelo de laboratorio que se pueda leer</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation>no se pudo leer el archivo</translation>
    </message>
    <message>
        <source>not a study file</source>
        <translation>no es un archivo de estudio</translation>
    </message>
    <message>
        <source>written by a newer version of the program</source>
        <translation>escrito por una versión más reciente del programa</translation>
    </message>
    <message>
        <source>a bracket&apos;s slot point is not a position on a model</source>
        <translation>el punto de la ranura de un bracket no es una posición sobre un modelo</translation>
    </message>
    <message>
        <source>Generated</source>
        <translation>Generada</translation>
    </message>
    <message>
        <source>Generated cephalometry picture</source>
        <translation>Imagen cefalométrica generada</translation>
    </message>
</context>
<context>
    <name>SuperimpositionViewWidget</name>
    <message>
        <source>Show volume left section</source>
        <translation>Mostrar sección izquierda del volumen</translation>
    </message>
    <message>
        <source>Show volume front section</source>
        <translation>Mostrar sección frontal del volumen</translation>
    </message>
    <message>
        <source>Show volume right section</source>
        <translation>Mostrar sección derecha del volumen</translation>
    </message>
    <message>
        <source>Superimpose</source>
        <translation>Superponer</translation>
    </message>
    <message>
        <source>Clear points</source>
        <translation>Borrar puntos</translation>
    </message>
    <message>
        <source>Clear last point on upper view</source>
        <translation>Borrar el último punto de la vista superior</translation>
    </message>
    <message>
        <source>Clear last point on lower view</source>
        <translation>Borrar el último punto de la vista inferior</translation>
    </message>
    <message>
        <source>Superimpose each part separately</source>
        <translation>Superponer cada parte por separado</translation>
    </message>
    <message>
        <source>Common transformation</source>
        <translation>Transformación común</translation>
    </message>
</context>
<context>
    <name>ToolBarGenerator</name>
    <message>
        <source>Implant properties</source>
        <translation>Propiedades del implante</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>StandardToolbar</source>
        <translation>StandardToolbar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>EditToolbar</source>
        <translation>EditToolbar</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Vistas</translation>
    </message>
    <message>
        <source>ViewToolbar</source>
        <translation>ViewToolbar</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>Operaciones</translation>
    </message>
    <message>
        <source>OperationsToolbar</source>
        <translation>OperationsToolbar</translation>
    </message>
    <message>
        <source>View operations</source>
        <translation>Operaciones de vista</translation>
    </message>
    <message>
        <source>ViewOperationsToolbar</source>
        <translation>ViewOperationsToolbar</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Visibilidad</translation>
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
        <translation>Entrevista médica</translation>
    </message>
    <message>
        <source>Roth metal brackets</source>
        <translation>Brackets metálicos Roth</translation>
    </message>
    <message>
        <source>Roth self-ligating brackets</source>
        <translation>Brackets autoligables Roth</translation>
    </message>
    <message>
        <source>Roth aesthetic brackets</source>
        <translation>Brackets estéticos Roth</translation>
    </message>
</context>
<context>
    <name>Vexa::MainWindow</name>
    <message>
        <source>version</source>
        <translation>versión</translation>
    </message>
    <message>
        <source>Colors adjustments</source>
        <translation>Ajustes de color</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not available in this version</source>
        <translation>«%1» no está disponible en esta versión</translation>
    </message>
    <message>
        <source>Superimpose models</source>
        <translation>Superponer modelos</translation>
    </message>
    <message>
        <source>Cancel the current superimposition before superimposing models again.</source>
        <translation>Cancele la superposición actual antes de volver a superponer los modelos.</translation>
    </message>
    <message>
        <source>Loading error</source>
        <translation>Error de carga</translation>
    </message>
    <message>
        <source>Error during memory allocation</source>
        <translation>Error al asignar memoria</translation>
    </message>
    <message>
        <source>study.iso</source>
        <translation>estudio.iso</translation>
    </message>
    <message>
        <source>Pick CD container directory</source>
        <translation>Elegir la carpeta del contenedor de CD</translation>
    </message>
    <message>
        <source>ISO files (*.iso)</source>
        <translation>Archivos ISO (*.iso)</translation>
    </message>
    <message>
        <source>Saving study</source>
        <translation>Guardando el estudio</translation>
    </message>
    <message>
        <source>Saving error</source>
        <translation>Error al guardar</translation>
    </message>
    <message>
        <source>Error during saving study file</source>
        <translation>Error al guardar el archivo del estudio</translation>
    </message>
    <message>
        <source>Memory error</source>
        <translation>Error de memoria</translation>
    </message>
    <message>
        <source>Creating ISO file</source>
        <translation>Creando el archivo ISO</translation>
    </message>
    <message>
        <source>ISO file error</source>
        <translation>Error del archivo ISO</translation>
    </message>
    <message>
        <source>Final position</source>
        <translation>Posición final</translation>
    </message>
    <message>
        <source>Begin position</source>
        <translation>Posición inicial</translation>
    </message>
    <message>
        <source>Loading model file</source>
        <translation>Cargando el archivo de modelo</translation>
    </message>
    <message>
        <source> : </source>
        <translation> : </translation>
    </message>
    <message>
        <source>Producer</source>
        <translation>Fabricante</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Implant</source>
        <translation>Implante</translation>
    </message>
    <message>
        <source>Implant diameter</source>
        <translation>Diámetro del implante</translation>
    </message>
    <message>
        <source>Implant height</source>
        <translation>Altura del implante</translation>
    </message>
    <message>
        <source>Tool diameter</source>
        <translation>Diámetro de la herramienta</translation>
    </message>
    <message>
        <source>Height to stopper</source>
        <translation>Altura hasta el tope</translation>
    </message>
    <message>
        <source>Drill guide report</source>
        <translation>Informe de la guía de fresado</translation>
    </message>
    <message>
        <source>This document is derived from a patient case created in the %1 software and based on information entered by a user of said software. The user of the %1 software is solely responsible for the patient case, and the correctness, completeness and adequacy of all information entered. This document does not constitute advice by the %1 and/or by its affiliates and partners in any specific or general case and does not replace the diagnosis of an appropriately qualified dental specialist. %1 and its affiliates &amp; partners therefore explicitly exclude any liability for direct, consequential, incidental, indirect, punitive or other damages, resulting from or in connection with this document, or any errors or incompleteness in the information entered into the %1 software.</source>
        <translation>Este documento procede de un caso de paciente creado en el software %1 y se basa en información introducida por un usuario de dicho software. El usuario del software %1 es el único responsable del caso del paciente y de la exactitud, integridad y adecuación de toda la información introducida. Este documento no constituye asesoramiento de %1 ni de sus filiales y socios en ningún caso específico o general y no sustituye el diagnóstico de un especialista dental debidamente cualificado. Por ello, %1 y sus filiales y socios excluyen expresamente toda responsabilidad por daños directos, consecuentes, incidentales, indirectos, punitivos o de otro tipo que resulten de este documento o estén relacionados con él, o de cualquier error o falta de información introducida en el software %1.</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>Nombre del cliente</translation>
    </message>
    <message>
        <source>Creation date</source>
        <translation>Fecha de creación</translation>
    </message>
    <message>
        <source>Client reference</source>
        <translation>Referencia del cliente</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>creators of</source>
        <translation>creadores de</translation>
    </message>
    <message>
        <source>DRILLING PROTOCOL</source>
        <translation>PROTOCOLO DE FRESADO</translation>
    </message>
    <message>
        <source>General overview of case</source>
        <translation>Visión general del caso</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>STL (*.stl)</source>
        <translation>STL (*.stl)</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>Error de exportación</translation>
    </message>
    <message>
        <source>Error during exporting model</source>
        <translation>Error al exportar el modelo</translation>
    </message>
    <message>
        <source>Save XML as</source>
        <translation>Guardar XML como</translation>
    </message>
    <message>
        <source>XML files (*.xml)</source>
        <translation>Archivos XML (*.xml)</translation>
    </message>
    <message>
        <source>Error during saving XML file</source>
        <translation>Error al guardar el archivo XML</translation>
    </message>
    <message>
        <source>Error during exporting objects</source>
        <translation>Error al exportar los objetos</translation>
    </message>
    <message>
        <source>Export picture</source>
        <translation>Exportar imagen</translation>
    </message>
    <message>
        <source>Cephalometry file (*.xml)</source>
        <translation>Archivo de cefalometría (*.xml)</translation>
    </message>
    <message>
        <source>Error during exporting cephalometry</source>
        <translation>Error al exportar la cefalometría</translation>
    </message>
    <message>
        <source>Remove?</source>
        <translation>¿Eliminar?</translation>
    </message>
    <message>
        <source>Do you want remove this cephalometry? This action can not be undone!</source>
        <translation>¿Desea eliminar esta cefalometría? ¡Esta acción no se puede deshacer!</translation>
    </message>
    <message>
        <source>Remove error</source>
        <translation>Error al eliminar</translation>
    </message>
    <message>
        <source>Error during removing cephalometry</source>
        <translation>Error al eliminar la cefalometría</translation>
    </message>
    <message>
        <source>the folder does not let the file go (no permission)</source>
        <translation>la carpeta no permite quitar el archivo (sin permiso)</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>el archivo no existe</translation>
    </message>
    <message>
        <source>Export attachements</source>
        <translation>Exportar attachments</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Import DICOM files</source>
        <translation>Importar archivos DICOM</translation>
    </message>
    <message>
        <source>Import XRay file</source>
        <translation>Importar archivo de radiografía</translation>
    </message>
    <message>
        <source>DICOM Files (*)</source>
        <translation>Archivos DICOM (*)</translation>
    </message>
    <message>
        <source>it holds no DICOM data set</source>
        <translation>no contiene ningún conjunto de datos DICOM</translation>
    </message>
    <message>
        <source>Selected file is not valid DICOM file</source>
        <translation>El archivo seleccionado no es un archivo DICOM válido</translation>
    </message>
    <message>
        <source>Patient: %1 %2
</source>
        <translation>Paciente: %1 %2
</translation>
    </message>
    <message>
        <source>Do you want to import all files from directory ?</source>
        <translation>¿Desea importar todos los archivos de la carpeta?</translation>
    </message>
    <message>
        <source>Found %1 DICOM files</source>
        <translation>Se encontraron %1 archivos DICOM</translation>
    </message>
    <message>
        <source>Loading DICOMs</source>
        <translation>Cargando DICOM</translation>
    </message>
    <message>
        <source>Error during loading DICOM file(s)</source>
        <translation>Error al cargar los archivos DICOM</translation>
    </message>
    <message>
        <source>Loading warning</source>
        <translation>Advertencia de carga</translation>
    </message>
    <message>
        <source>Image files (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</source>
        <translation>Archivos de imagen (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</translation>
    </message>
    <message>
        <source>Can not open selected image file</source>
        <translation>No se puede abrir el archivo de imagen seleccionado</translation>
    </message>
    <message>
        <source>Pick cefalometry file</source>
        <translation>Elegir el archivo de cefalometría</translation>
    </message>
    <message>
        <source>Cefalometry files (*.xml)</source>
        <translation>Archivos de cefalometría (*.xml)</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Cefalometría</translation>
    </message>
    <message>
        <source>Cephalometry with that name already exist. Do you want to continue?</source>
        <translation>Ya existe una cefalometría con ese nombre. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Import error</source>
        <translation>Error de importación</translation>
    </message>
    <message>
        <source>Error during importing cephalometry</source>
        <translation>Error al importar la cefalometría</translation>
    </message>
    <message>
        <source>Mail to the laboratory</source>
        <translation>Correo al laboratorio</translation>
    </message>
    <message>
        <source>The mail to the laboratory was not sent: the mail account is not set up.</source>
        <translation>El correo al laboratorio no se envió: la cuenta de correo no está configurada.</translation>
    </message>
    <message>
        <source>The mail to the laboratory was not sent: %1</source>
        <translation>El correo al laboratorio no se envió: %1</translation>
    </message>
    <message>
        <source>Mesio-distal teeth widths:</source>
        <translation>Anchuras mesiodistales de los dientes:</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Diente %1</translation>
    </message>
    <message>
        <source>Mesio-distal teeth heights:</source>
        <translation>Alturas mesiodistales de los dientes:</translation>
    </message>
    <message>
        <source>Model measurements</source>
        <translation>Mediciones del modelo</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Objects 3D</source>
        <translation>Objetos 3D</translation>
    </message>
    <message>
        <source>Vectors</source>
        <translation>Vectores</translation>
    </message>
    <message>
        <source>Auto setup</source>
        <translation>Set-up automático</translation>
    </message>
    <message>
        <source>Articulator</source>
        <translation>Articulador</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Análisis</translation>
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
        <translation>Segmentación de dientes</translation>
    </message>
    <message>
        <source>Aligners</source>
        <translation>Alineadores</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Arches</source>
        <translation>Arcos</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Mediciones</translation>
    </message>
    <message>
        <source>Clinical card</source>
        <translation>Historia clínica</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>Entrevista</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Guía</translation>
    </message>
    <message>
        <source>Surgery</source>
        <translation>Cirugía</translation>
    </message>
    <message>
        <source>Wafer</source>
        <translation>Férula quirúrgica</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Print model 1:1</source>
        <translation>Imprimir modelo 1:1</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>M&amp;ovement</source>
        <translation>M&amp;ovimiento</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Current view</source>
        <translation>Vista actual</translation>
    </message>
    <message>
        <source>&amp;Planes</source>
        <translation>&amp;Planos</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Sección</translation>
    </message>
    <message>
        <source>Mea&amp;surements</source>
        <translation>Medicione&amp;s</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>&amp;Skin</source>
        <translation>&amp;Tema</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Ve&amp;ntana</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>Barras de herramientas</translation>
    </message>
    <message>
        <source>&amp;Manage models</source>
        <translation>&amp;Gestionar modelos</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Vistas</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modelos</translation>
    </message>
    <message>
        <source>Object 3D</source>
        <translation>Objeto 3D</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Medición</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Set-up</translation>
    </message>
    <message>
        <source>Cefalometry</source>
        <translation>Cefalometría</translation>
    </message>
    <message>
        <source>RUS</source>
        <translation>RUS</translation>
    </message>
    <message>
        <source>Implants</source>
        <translation>Implantes</translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation>Pestañas</translation>
    </message>
    <message>
        <source>Open model file</source>
        <translation>Abrir archivo de modelo</translation>
    </message>
    <message>
        <source>Model files (*.stl; *.ply)</source>
        <translation>Archivos de modelo (*.stl; *.ply)</translation>
    </message>
    <message>
        <source>Object replace</source>
        <translation>Sustitución de objeto</translation>
    </message>
    <message>
        <source>Select object</source>
        <translation>Seleccionar objeto</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Import failed</source>
        <translation>La importación ha fallado</translation>
    </message>
    <message>
        <source>Model files (*.stl)</source>
        <translation>Archivos de modelo (*.stl)</translation>
    </message>
    <message>
        <source>No objects found</source>
        <translation>No se encontraron objetos</translation>
    </message>
    <message>
        <source>Attachment import</source>
        <translation>Importación de attachment</translation>
    </message>
    <message>
        <source>Select parent tooth</source>
        <translation>Seleccionar el diente portador</translation>
    </message>
    <message>
        <source>Merging upper teeth</source>
        <translation>Uniendo los dientes superiores</translation>
    </message>
    <message>
        <source>Merging lower teeth</source>
        <translation>Uniendo los dientes inferiores</translation>
    </message>
    <message>
        <source>Model files (*.qvr)</source>
        <translation>Archivos de modelo (*.qvr)</translation>
    </message>
    <message>
        <source>Error during loading model file</source>
        <translation>Error al cargar el archivo de modelo</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>¡Error!</translation>
    </message>
    <message>
        <source>You can not add more models to this case</source>
        <translation>No se pueden añadir más modelos a este caso</translation>
    </message>
    <message>
        <source>Load model file</source>
        <translation>Cargar archivo de modelo</translation>
    </message>
    <message>
        <source>Model files (*.vexa;*.qvr)</source>
        <translation>Archivos de modelo (*.vexa;*.qvr)</translation>
    </message>
    <message>
        <source>Loading study file</source>
        <translation>Cargando el archivo de estudio</translation>
    </message>
    <message>
        <source>Error during loading study file</source>
        <translation>Error al cargar el archivo de estudio</translation>
    </message>
    <message>
        <source>Open articulator file</source>
        <translation>Abrir archivo de articulador</translation>
    </message>
    <message>
        <source>Articulator files (*.txt)</source>
        <translation>Archivos de articulador (*.txt)</translation>
    </message>
    <message>
        <source>Loading articulator file</source>
        <translation>Cargando el archivo de articulador</translation>
    </message>
    <message>
        <source>Error during loading articulator file</source>
        <translation>Error al cargar el archivo de articulador</translation>
    </message>
    <message>
        <source>Import STL file</source>
        <translation>Importar archivo STL</translation>
    </message>
    <message>
        <source>Import maxilla STL file</source>
        <translation>Importar archivo STL maxilar</translation>
    </message>
    <message>
        <source>Import mandible STL file</source>
        <translation>Importar archivo STL mandibular</translation>
    </message>
    <message>
        <source>Error during importing STL file</source>
        <translation>Error al importar el archivo STL</translation>
    </message>
    <message>
        <source>The model has an upper jaw already. Replace it?</source>
        <translation>El modelo ya tiene una arcada superior. ¿Sustituirla?</translation>
    </message>
    <message>
        <source>The model has a lower jaw already. Replace it?</source>
        <translation>El modelo ya tiene una arcada inferior. ¿Sustituirla?</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>no model is open to take it</source>
        <translation>no hay ningún modelo abierto que lo reciba</translation>
    </message>
    <message>
        <source>Importing STL file</source>
        <translation>Importando el archivo STL</translation>
    </message>
    <message>
        <source>the file holds no object with faces</source>
        <translation>el archivo no contiene ningún objeto con caras</translation>
    </message>
    <message>
        <source>Accepting model</source>
        <translation>Aceptación del modelo</translation>
    </message>
    <message>
        <source>Accepting this model will result in placing order for alingers.
For mode information contact Halvec&apos;s office.
Are you sure you want to place order?</source>
        <translation>Aceptar este modelo supone realizar un pedido de alineadores.
Para más información, contacte con la oficina de Halvec.
¿Está seguro de que desea realizar el pedido?</translation>
    </message>
    <message>
        <source>The model has no laboratory number.</source>
        <translation>El modelo no tiene número de laboratorio.</translation>
    </message>
    <message>
        <source>Saving model file</source>
        <translation>Guardando el archivo de modelo</translation>
    </message>
    <message>
        <source>Error during saving model file(s)</source>
        <translation>Error al guardar los archivos de modelo</translation>
    </message>
    <message>
        <source>Uploading study file</source>
        <translation>Subiendo el archivo de estudio</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Order placed successfully.</source>
        <translation>Pedido realizado correctamente.</translation>
    </message>
    <message>
        <source>Model 1:1</source>
        <translation>Modelo 1:1</translation>
    </message>
    <message>
        <source>Model occlusion</source>
        <translation>Oclusión del modelo</translation>
    </message>
    <message>
        <source>view</source>
        <translation>vista</translation>
    </message>
    <message>
        <source>Instructions for use</source>
        <translation>Instrucciones de uso</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Archivo no encontrado: %1</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>PATIENT</source>
        <translation>PACIENTE</translation>
    </message>
    <message>
        <source>CASE</source>
        <translation>CASO</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save PDF as</source>
        <translation>Guardar PDF como</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The PDF file %1 cannot be written.</source>
        <translation>No se puede escribir el archivo PDF %1.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>The picture folder %1 cannot be made; the PDF is written without its pictures.</source>
        <translation>No se puede crear la carpeta de imágenes %1; el PDF se escribe sin sus imágenes.</translation>
    </message>
    <message>
        <source>Model files (*.vexa *.qvs *.qvr)</source>
        <translation>Archivos de modelo (*.vexa *.qvs *.qvr)</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation>no se pudo leer el archivo</translation>
    </message>
    <message>
        <source>Load study file</source>
        <translation>Cargar archivo de estudio</translation>
    </message>
    <message>
        <source>Study files (*.qvs)</source>
        <translation>Archivos de estudio (*.qvs)</translation>
    </message>
    <message>
        <source>Calculating stripping</source>
        <translation>Calculando el stripping</translation>
    </message>
    <message>
        <source>Cutting objects...</source>
        <translation>Cortando objetos...</translation>
    </message>
    <message>
        <source>Modified model file</source>
        <translation>Archivo de modelo modificado</translation>
    </message>
    <message>
        <source>Do you want to save model file ?</source>
        <translation>¿Desea guardar el archivo de modelo?</translation>
    </message>
    <message>
        <source>New model</source>
        <translation>Nuevo modelo</translation>
    </message>
    <message>
        <source>Study saving</source>
        <translation>Guardado del estudio</translation>
    </message>
    <message>
        <source>This file will be saved on your local machine. It will not change on Halvec&apos;s server.</source>
        <translation>Este archivo se guardará en su equipo local. No cambiará en el servidor de Halvec.</translation>
    </message>
    <message>
        <source>Save model file as</source>
        <translation>Guardar archivo de modelo como</translation>
    </message>
    <message>
        <source>Model file (*.vexa)</source>
        <translation>Archivo de modelo (*.vexa)</translation>
    </message>
    <message>
        <source>Error during saving model file</source>
        <translation>Error al guardar el archivo de modelo</translation>
    </message>
    <message>
        <source>Surgical guide report</source>
        <translation>Informe de la guía quirúrgica</translation>
    </message>
    <message>
        <source> - </source>
        <translation> - </translation>
    </message>
    <message>
        <source>Patient name: </source>
        <translation>Nombre del paciente: </translation>
    </message>
    <message>
        <source>Journal number: </source>
        <translation>Número de historia: </translation>
    </message>
    <message>
        <source>%1: automatic segmentation is not possible.
Try manually define teeth contours.</source>
        <translation>%1: la segmentación automática no es posible.
Intente definir manualmente los contornos de los dientes.</translation>
    </message>
    <message>
        <source>%1: teeth segmentation is finished!</source>
        <translation>%1: ¡la segmentación de los dientes ha terminado!</translation>
    </message>
    <message>
        <source>Preparing semi-pro models...</source>
        <translation>Preparando los modelos semi-pro...</translation>
    </message>
    <message>
        <source>Teeth segmentation batch</source>
        <translation>Segmentación de dientes por lotes</translation>
    </message>
    <message>
        <source>No result was made of these model files:
%1</source>
        <translation>No se obtuvo ningún resultado de estos archivos de modelo:
%1</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Model upload was successful.</source>
        <translation>El modelo se subió correctamente.</translation>
    </message>
    <message>
        <source>Uploding study file</source>
        <translation>Subiendo el archivo de estudio</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>ID de cliente</translation>
    </message>
    <message>
        <source>Enter CLIENT ID to which you want to upload this model: </source>
        <translation>Introduzca el ID DE CLIENTE al que desea subir este modelo: </translation>
    </message>
    <message>
        <source>Upload this model to the account of client %1?</source>
        <translation>¿Subir este modelo a la cuenta del cliente %1?</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtros</translation>
    </message>
    <message>
        <source>The help pages are not installed. They are expected at:
%1</source>
        <translation>Las páginas de ayuda no están instaladas. Se esperan en:
%1</translation>
    </message>
    <message>
        <source>(positive values towards anterior)</source>
        <translation>(valores positivos hacia anterior)</translation>
    </message>
    <message>
        <source>(positive values towards coronal)</source>
        <translation>(valores positivos hacia coronal)</translation>
    </message>
    <message>
        <source>(positive values towards left)</source>
        <translation>(valores positivos hacia la izquierda)</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Dirección:</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Ciudad:</translation>
    </message>
    <message>
        <source>Clinic ID:</source>
        <translation>ID de la clínica:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Comentario:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>País:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Operator:</source>
        <translation>Operador:</translation>
    </message>
    <message>
        <source>SSN:</source>
        <translation>N.º de seguridad social:</translation>
    </message>
    <message>
        <source>Sagittal (z) changes relative to the Frontal Plane</source>
        <translation>Cambios sagitales (z) respecto al plano frontal</translation>
    </message>
    <message>
        <source>Sagittal (z) distances relative to the Frontal Plane</source>
        <translation>Distancias sagitales (z) respecto al plano frontal</translation>
    </message>
    <message>
        <source>Scan date:</source>
        <translation>Fecha del escaneo:</translation>
    </message>
    <message>
        <source>Transverse (x) changes relative to the Mid-Sagittal Plane</source>
        <translation>Cambios transversales (x) respecto al plano sagital medio</translation>
    </message>
    <message>
        <source>Transverse (x) distances relative to the Mid-Sagittal Plane</source>
        <translation>Distancias transversales (x) respecto al plano sagital medio</translation>
    </message>
    <message>
        <source>Vertical (y) changes relative to the Frankfort Horizontal Plane</source>
        <translation>Cambios verticales (y) respecto al plano de Frankfort</translation>
    </message>
    <message>
        <source>Vertical (y) distances relative to the Frankfort Horizontal Plane</source>
        <translation>Distancias verticales (y) respecto al plano de Frankfort</translation>
    </message>
    <message>
        <source>The series was loaded with these remarks:</source>
        <translation>La serie se cargó con estas observaciones:</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AccountDialog</name>
    <message>
        <source>Ordered</source>
        <translation>Pedido</translation>
    </message>
    <message>
        <source>Realized</source>
        <translation>Realizado</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>Archivado</translation>
    </message>
    <message>
        <source>User Account</source>
        <translation>Cuenta de usuario</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Server unavailable</source>
        <translation>Servidor no disponible</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Recordarme</translation>
    </message>
    <message>
        <source>Server available</source>
        <translation>Servidor disponible</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>Server is unavailable</source>
        <translation>El servidor no está disponible</translation>
    </message>
    <message>
        <source>Log in failed!</source>
        <translation>¡El inicio de sesión ha fallado!</translation>
    </message>
    <message>
        <source>Log in successful!</source>
        <translation>¡Sesión iniciada correctamente!</translation>
    </message>
    <message>
        <source>You are now logged in.</source>
        <translation>Ya ha iniciado sesión.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>3D Models</source>
        <translation>Modelos 3D</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>Order ID</source>
        <translation>N.º de pedido</translation>
    </message>
    <message>
        <source>Patient&apos;s name</source>
        <translation>Nombre del paciente</translation>
    </message>
    <message>
        <source>Patient&apos;s number</source>
        <translation>Número del paciente</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Created at</source>
        <translation>Creado el</translation>
    </message>
    <message>
        <source>The list of orders could not be loaded: %1</source>
        <translation>No se pudo cargar la lista de pedidos: %1</translation>
    </message>
    <message>
        <source>Selection error</source>
        <translation>Error de selección</translation>
    </message>
    <message>
        <source>Please select model to download</source>
        <translation>Seleccione el modelo que desea descargar</translation>
    </message>
    <message>
        <source>Save model as</source>
        <translation>Guardar modelo como</translation>
    </message>
    <message>
        <source>Vexa Files</source>
        <translation>Archivos Vexa</translation>
    </message>
    <message>
        <source>Downloading model</source>
        <translation>Descargando el modelo</translation>
    </message>
    <message>
        <source>Downlaod error</source>
        <translation>Error de descarga</translation>
    </message>
    <message>
        <source>Model was not downloaded properly.</source>
        <translation>El modelo no se descargó correctamente.</translation>
    </message>
    <message>
        <source>Waiting for examination</source>
        <translation>En espera de examen</translation>
    </message>
    <message>
        <source>Under examination</source>
        <translation>En examen</translation>
    </message>
    <message>
        <source>Awaiting your verification</source>
        <translation>En espera de su verificación</translation>
    </message>
    <message>
        <source>Aligners</source>
        <translation>Alineadores</translation>
    </message>
    <message>
        <source>Model status</source>
        <translation>Estado del modelo</translation>
    </message>
    <message>
        <source>Last modified</source>
        <translation>Última modificación</translation>
    </message>
    <message>
        <source>Ready only model</source>
        <translation>Modelo de solo lectura</translation>
    </message>
    <message>
        <source>This model will be downloaded in read only mode.</source>
        <translation>Este modelo se descargará en modo de solo lectura.</translation>
    </message>
    <message>
        <source>No temporary file can be made in %1: %2</source>
        <translation>No se puede crear un archivo temporal en %1: %2</translation>
    </message>
    <message>
        <source>Please select model to accept</source>
        <translation>Seleccione el modelo que desea aceptar</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>You can not accept alrady accepted orders. You need to upload this model again to start new order process or contact Halvec in order to regulate this order</source>
        <translation>No puede aceptar pedidos ya aceptados. Vuelva a subir este modelo para iniciar un nuevo pedido o contacte con Halvec para regularizar este pedido</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Pedido</translation>
    </message>
    <message>
        <source>Accepting this model will result in starting order for aligners in Halvec. 
Are you sure you want to accept?</source>
        <translation>Aceptar este modelo inicia el pedido de alineadores en Halvec. 
¿Está seguro de que desea aceptar?</translation>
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
        <translation>Brillo</translation>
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
        <translation>DIENTE</translation>
    </message>
    <message>
        <source>MAX DEVIATION</source>
        <translation>DESVIACIÓN MÁX.</translation>
    </message>
    <message>
        <source>ROTATION</source>
        <translation>ROTACIÓN</translation>
    </message>
    <message>
        <source>INTR / EXTR</source>
        <translation>INTR. / EXTR.</translation>
    </message>
    <message>
        <source>No geometry sent to thread</source>
        <translation>No se envió ninguna geometría al hilo</translation>
    </message>
    <message>
        <source>No aligner stages</source>
        <translation>No hay etapas de alineadores</translation>
    </message>
    <message>
        <source>The aligner report cannot be written to %1.</source>
        <translation>No se puede escribir el informe de alineadores en %1.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AlignersTabWidget</name>
    <message>
        <source>Upper jaw</source>
        <translation>Arcada superior</translation>
    </message>
    <message>
        <source>Lower jaw</source>
        <translation>Arcada inferior</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Ambas</translation>
    </message>
    <message>
        <source>Accepting aligners</source>
        <translation>Aceptación de alineadores</translation>
    </message>
    <message>
        <source>Print treamtment progress</source>
        <translation>Imprimir el progreso del tratamiento</translation>
    </message>
    <message>
        <source>Stripping</source>
        <translation>Stripping</translation>
    </message>
    <message>
        <source>Final position</source>
        <translation>Posición final</translation>
    </message>
    <message>
        <source>Initial position</source>
        <translation>Posición inicial</translation>
    </message>
    <message>
        <source>Calculate stripping</source>
        <translation>Calcular stripping</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceptar</translation>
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
        <translation>Nueva disposición</translation>
    </message>
    <message>
        <source>Remove empty</source>
        <translation>Eliminar vacíos</translation>
    </message>
    <message>
        <source>Print PDF</source>
        <translation>Imprimir PDF</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Etapa</translation>
    </message>
    <message>
        <source>Upper</source>
        <translation>Superior</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Inferior</translation>
    </message>
    <message>
        <source>_diagram.pdf</source>
        <translation>_diagrama.pdf</translation>
    </message>
    <message>
        <source>Save PDF file as</source>
        <translation>Guardar archivo PDF como</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>Archivo PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Name and date</source>
        <translation>Nombre y fecha</translation>
    </message>
    <message>
        <source>Case name:</source>
        <translation>Nombre del caso:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Calculating aligners distances</source>
        <translation>Calculando las distancias de los alineadores</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AlignersToothDistancesObject</name>
    <message>
        <source>No geometry loaded</source>
        <translation>No se cargó ninguna geometría</translation>
    </message>
    <message>
        <source>No aligners</source>
        <translation>No hay alineadores</translation>
    </message>
    <message>
        <source>No teeth</source>
        <translation>No hay dientes</translation>
    </message>
    <message>
        <source>Calculating step</source>
        <translation>Calculando la etapa</translation>
    </message>
    <message>
        <source>Calculating </source>
        <translation>Calculando </translation>
    </message>
    <message>
        <source> upper step </source>
        <translation> etapa superior </translation>
    </message>
    <message>
        <source> lower step </source>
        <translation> etapa inferior </translation>
    </message>
    <message>
        <source>Depth measurement failed</source>
        <translation>La medición de profundidad ha fallado</translation>
    </message>
    <message>
        <source>No setup</source>
        <translation>No hay set-up</translation>
    </message>
    <message>
        <source>Calculating stripping for </source>
        <translation>Calculando el stripping para </translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AnalisysTabWidget</name>
    <message>
        <source>Create juxtaposition</source>
        <translation>Crear yuxtaposición</translation>
    </message>
    <message>
        <source>To start analysing please select tooth on a analysis tab.</source>
        <translation>Para empezar el análisis seleccione un diente en la pestaña de análisis.</translation>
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
        <translation>Proporción anterior [%]</translation>
    </message>
    <message>
        <source>Maxilla space</source>
        <translation>Espacio maxilar</translation>
    </message>
    <message>
        <source>Teeth width</source>
        <translation>Anchura de los dientes</translation>
    </message>
    <message>
        <source>Maxilla leeway</source>
        <translation>Leeway maxilar</translation>
    </message>
    <message>
        <source>Mandible space</source>
        <translation>Espacio mandibular</translation>
    </message>
    <message>
        <source>Mandible leeway</source>
        <translation>Leeway mandibular</translation>
    </message>
    <message>
        <source>Build up (+) / Stripping (-)</source>
        <translation>Reconstrucción (+) / stripping (-)</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>Medido</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Esperado</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Desviación</translation>
    </message>
    <message>
        <source>Upper incisors sum</source>
        <translation>Suma de incisivos superiores</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Maxilar</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Mandíbula</translation>
    </message>
    <message>
        <source>Anterior width</source>
        <translation>Anchura anterior</translation>
    </message>
    <message>
        <source>Posterior width</source>
        <translation>Anchura posterior</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Lado derecho</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Lado izquierdo</translation>
    </message>
    <message>
        <source>Lower incisors sum</source>
        <translation>Suma de incisivos inferiores</translation>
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
        <translation>Índice anterior</translation>
    </message>
    <message>
        <source>Exp. index</source>
        <translation>Índice esperado</translation>
    </message>
    <message>
        <source>Exp. mandible</source>
        <translation>Mandíbula esperada</translation>
    </message>
    <message>
        <source>Exp. maxilla</source>
        <translation>Maxilar esperado</translation>
    </message>
    <message>
        <source>Entire index</source>
        <translation>Índice total</translation>
    </message>
    <message>
        <source>Partial analysis:</source>
        <translation>Análisis anterior:</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too small&lt;/b&gt; relative to the width of the teeth on the lower jaw of</source>
        <translation>La suma de la &lt;b&gt;arcada superior es demasiado pequeña&lt;/b&gt; respecto a la anchura de los dientes de la arcada inferior en</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too big&lt;/b&gt; relative to the width of the teeth on the lower jaw of</source>
        <translation>La suma de la &lt;b&gt;arcada superior es demasiado grande&lt;/b&gt; respecto a la anchura de los dientes de la arcada inferior en</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too small&lt;/b&gt; relative to the width of the teeth on the upper jaw of</source>
        <translation>La suma de la &lt;b&gt;arcada inferior es demasiado pequeña&lt;/b&gt; respecto a la anchura de los dientes de la arcada superior en</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too big&lt;/b&gt; relative to the width of the teeth on the upper jaw of</source>
        <translation>La suma de la &lt;b&gt;arcada inferior es demasiado grande&lt;/b&gt; respecto a la anchura de los dientes de la arcada superior en</translation>
    </message>
    <message>
        <source>Entire analysis:</source>
        <translation>Análisis total:</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too small&lt;/b&gt; relative to the total width of the teeth on the lower jaw of</source>
        <translation>La suma de la &lt;b&gt;arcada superior es demasiado pequeña&lt;/b&gt; respecto a la anchura total de los dientes de la arcada inferior en</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too big&lt;/b&gt; relative to the total width of the teeth on the lower jaw of</source>
        <translation>La suma de la &lt;b&gt;arcada superior es demasiado grande&lt;/b&gt; respecto a la anchura total de los dientes de la arcada inferior en</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too small&lt;/b&gt; relative to the total width of the teeth on the upper jaw of</source>
        <translation>La suma de la &lt;b&gt;arcada inferior es demasiado pequeña&lt;/b&gt; respecto a la anchura total de los dientes de la arcada superior en</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too big&lt;/b&gt; relative to the total width of the teeth on the upper jaw of</source>
        <translation>La suma de la &lt;b&gt;arcada inferior es demasiado grande&lt;/b&gt; respecto a la anchura total de los dientes de la arcada superior en</translation>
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
        <translation>Lu (mandíbula)</translation>
    </message>
    <message>
        <source>Lu (maxilla)</source>
        <translation>Lu (maxilar)</translation>
    </message>
    <message>
        <source>TPW</source>
        <translation>TPW</translation>
    </message>
    <message>
        <source>16-26 Central Fissure</source>
        <translation>16-26 surco central</translation>
    </message>
    <message>
        <source>16 - 26 Mesio Palatal Cusp</source>
        <translation>16 - 26 cúspide mesiopalatina</translation>
    </message>
    <message>
        <source>Angle One Six - Two Three</source>
        <translation>Ángulo 16 - 23</translation>
    </message>
    <message>
        <source>Angle Two Six - One Three</source>
        <translation>Ángulo 26 - 13</translation>
    </message>
    <message>
        <source>36-46 DB Cusp</source>
        <translation>36-46 cúspide distovestibular</translation>
    </message>
    <message>
        <source>36 - 46 Buccal Crista</source>
        <translation>36 - 46 cresta vestibular</translation>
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
        <translation>medición actual</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Diente %1</translation>
    </message>
    <message>
        <source>the file cannot be written</source>
        <translation>no se puede escribir el archivo</translation>
    </message>
    <message>
        <source>Save analyse PDF as</source>
        <translation>Guardar el PDF del análisis como</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>the file cannot be replaced</source>
        <translation>no se puede sustituir el archivo</translation>
    </message>
    <message>
        <source>Saving error</source>
        <translation>Error al guardar</translation>
    </message>
    <message>
        <source>The report %1 was not written: %2.</source>
        <translation>El informe %1 no se escribió: %2.</translation>
    </message>
    <message>
        <source>Maxilla discrepancy</source>
        <translation>Discrepancia maxilar</translation>
    </message>
    <message>
        <source>Mandible discrepancy</source>
        <translation>Discrepancia mandibular</translation>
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
        <translation>Discrepancia de la arcada</translation>
    </message>
    <message>
        <source>[deg]</source>
        <translation>[grados]</translation>
    </message>
    <message>
        <source>Transpalatinal width</source>
        <translation>Anchura transpalatina</translation>
    </message>
    <message>
        <source>Transverse Discrepancy</source>
        <translation>Discrepancia transversal</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Diferencia</translation>
    </message>
    <message>
        <source>One Six rotation against Two Three</source>
        <translation>Rotación del 16 respecto al 23</translation>
    </message>
    <message>
        <source>Two Six rotation against One Three</source>
        <translation>Rotación del 26 respecto al 13</translation>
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
        <translation>Segmento superior derecho</translation>
    </message>
    <message>
        <source>Upper anterior segment</source>
        <translation>Segmento superior anterior</translation>
    </message>
    <message>
        <source>Upper left segment</source>
        <translation>Segmento superior izquierdo</translation>
    </message>
    <message>
        <source>Lower right segment</source>
        <translation>Segmento inferior derecho</translation>
    </message>
    <message>
        <source>Lower anterior segment</source>
        <translation>Segmento inferior anterior</translation>
    </message>
    <message>
        <source>Lower left segment</source>
        <translation>Segmento inferior izquierdo</translation>
    </message>
    <message>
        <source>Right buccal occlusion</source>
        <translation>Oclusión bucal derecha</translation>
    </message>
    <message>
        <source>Overjet</source>
        <translation>Resalte</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Sobremordida</translation>
    </message>
    <message>
        <source>Centerline</source>
        <translation>Línea media</translation>
    </message>
    <message>
        <source>Left buccal occlusion</source>
        <translation>Oclusión bucal izquierda</translation>
    </message>
    <message>
        <source>angle</source>
        <translation>ángulo</translation>
    </message>
    <message>
        <source> [°]</source>
        <translation> [°]</translation>
    </message>
    <message>
        <source>New axis</source>
        <translation>Nuevo eje</translation>
    </message>
    <message>
        <source>Axis from grid</source>
        <translation>Eje desde la cuadrícula</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Mostrar todo</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>From analysis</source>
        <translation>Desde el análisis</translation>
    </message>
    <message>
        <source>Measured index [%]</source>
        <translation>Índice medido [%]</translation>
    </message>
    <message>
        <source>Expected index [%]</source>
        <translation>Índice esperado [%]</translation>
    </message>
    <message>
        <source>Excess (+)</source>
        <translation>Exceso (+)</translation>
    </message>
    <message>
        <source>Lack (-)</source>
        <translation>Falta (-)</translation>
    </message>
    <message>
        <source>BOLTON</source>
        <translation>BOLTON</translation>
    </message>
    <message>
        <source>Partial exp. index</source>
        <translation>Índice parcial esp.</translation>
    </message>
    <message>
        <source>Partial deviation</source>
        <translation>Desviación parcial</translation>
    </message>
    <message>
        <source>Maxilla index</source>
        <translation>Índice maxilar</translation>
    </message>
    <message>
        <source>Maxilla exp. index</source>
        <translation>Índice maxilar esp.</translation>
    </message>
    <message>
        <source>Maxilla deviation</source>
        <translation>Desviación maxilar</translation>
    </message>
    <message>
        <source>Mandible index</source>
        <translation>Índice mandibular</translation>
    </message>
    <message>
        <source>Mandible exp. index</source>
        <translation>Índice mandibular esp.</translation>
    </message>
    <message>
        <source>Mandible deviation</source>
        <translation>Desviación mandibular</translation>
    </message>
    <message>
        <source>Entire exp. index</source>
        <translation>Índice total esp.</translation>
    </message>
    <message>
        <source>Entire deviation</source>
        <translation>Desviación total</translation>
    </message>
    <message>
        <source>TONN</source>
        <translation>TONN</translation>
    </message>
    <message>
        <source>Measured index</source>
        <translation>Índice medido</translation>
    </message>
    <message>
        <source>Expected index</source>
        <translation>Índice esperado</translation>
    </message>
    <message>
        <source>Upper measured</source>
        <translation>Superior medido</translation>
    </message>
    <message>
        <source>Upper expected</source>
        <translation>Superior esperado</translation>
    </message>
    <message>
        <source>Upper deviation</source>
        <translation>Desviación superior</translation>
    </message>
    <message>
        <source>Lower measured</source>
        <translation>Inferior medido</translation>
    </message>
    <message>
        <source>Lower expected</source>
        <translation>Inferior esperado</translation>
    </message>
    <message>
        <source>Lower deviation</source>
        <translation>Desviación inferior</translation>
    </message>
    <message>
        <source>Anterio ratio</source>
        <translation>Relación anterior</translation>
    </message>
    <message>
        <source>Maxilla space PC</source>
        <translation>Espacio maxilar P-C</translation>
    </message>
    <message>
        <source>Maxilla space I</source>
        <translation>Espacio maxilar I</translation>
    </message>
    <message>
        <source>Maxilla space CP</source>
        <translation>Espacio maxilar C-P</translation>
    </message>
    <message>
        <source>Maxilla space Total</source>
        <translation>Espacio maxilar total</translation>
    </message>
    <message>
        <source>Maxilla teeth width PC</source>
        <translation>Anchura dental maxilar P-C</translation>
    </message>
    <message>
        <source>Maxilla teeth width I</source>
        <translation>Anchura dental maxilar I</translation>
    </message>
    <message>
        <source>Maxilla teeth width CP</source>
        <translation>Anchura dental maxilar C-P</translation>
    </message>
    <message>
        <source>Maxilla teeth width Total</source>
        <translation>Anchura dental maxilar total</translation>
    </message>
    <message>
        <source>Maxilla leeway PC</source>
        <translation>Leeway maxilar P-C</translation>
    </message>
    <message>
        <source>Maxilla leeway I</source>
        <translation>Leeway maxilar I</translation>
    </message>
    <message>
        <source>Maxilla leeway CP</source>
        <translation>Leeway maxilar C-P</translation>
    </message>
    <message>
        <source>Maxilla leeway Total</source>
        <translation>Leeway maxilar total</translation>
    </message>
    <message>
        <source>Build up / Striping</source>
        <translation>Reconstrucción / stripping</translation>
    </message>
    <message>
        <source>Mandible space PC</source>
        <translation>Espacio mandibular P-C</translation>
    </message>
    <message>
        <source>Mandible space I</source>
        <translation>Espacio mandibular I</translation>
    </message>
    <message>
        <source>Mandible space CP</source>
        <translation>Espacio mandibular C-P</translation>
    </message>
    <message>
        <source>Mandible space Total</source>
        <translation>Espacio mandibular total</translation>
    </message>
    <message>
        <source>Mandible teeth width PC</source>
        <translation>Anchura dental mandibular P-C</translation>
    </message>
    <message>
        <source>Mandible teeth width I</source>
        <translation>Anchura dental mandibular I</translation>
    </message>
    <message>
        <source>Mandible teeth width CP</source>
        <translation>Anchura dental mandibular C-P</translation>
    </message>
    <message>
        <source>Mandible teeth width Total</source>
        <translation>Anchura dental mandibular total</translation>
    </message>
    <message>
        <source>Mandible leeway PC</source>
        <translation>Leeway mandibular P-C</translation>
    </message>
    <message>
        <source>Mandible leeway I</source>
        <translation>Leeway mandibular I</translation>
    </message>
    <message>
        <source>Mandible leeway CP</source>
        <translation>Leeway mandibular C-P</translation>
    </message>
    <message>
        <source>Mandible leeway Total</source>
        <translation>Leeway mandibular total</translation>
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
        <translation>Maxilar S1</translation>
    </message>
    <message>
        <source>Maxilla S2</source>
        <translation>Maxilar S2</translation>
    </message>
    <message>
        <source>Maxilla S3</source>
        <translation>Maxilar S3</translation>
    </message>
    <message>
        <source>Maxilla SUM 123</source>
        <translation>Maxilar SUMA 123</translation>
    </message>
    <message>
        <source>Maxilla S4</source>
        <translation>Maxilar S4</translation>
    </message>
    <message>
        <source>Maxilla S5</source>
        <translation>Maxilar S5</translation>
    </message>
    <message>
        <source>Maxilla S6</source>
        <translation>Maxilar S6</translation>
    </message>
    <message>
        <source>Maxilla SUM 456</source>
        <translation>Maxilar SUMA 456</translation>
    </message>
    <message>
        <source>Mandible S1</source>
        <translation>Mandíbula S1</translation>
    </message>
    <message>
        <source>Mandible S2</source>
        <translation>Mandíbula S2</translation>
    </message>
    <message>
        <source>Mandible S3</source>
        <translation>Mandíbula S3</translation>
    </message>
    <message>
        <source>Mandible SUM 123</source>
        <translation>Mandíbula SUMA 123</translation>
    </message>
    <message>
        <source>Mandible S4</source>
        <translation>Mandíbula S4</translation>
    </message>
    <message>
        <source>Mandible S5</source>
        <translation>Mandíbula S5</translation>
    </message>
    <message>
        <source>Mandible S6</source>
        <translation>Mandíbula S6</translation>
    </message>
    <message>
        <source>Mandible SUM 456</source>
        <translation>Mandíbula SUMA 456</translation>
    </message>
    <message>
        <source>PONT</source>
        <translation>PONT</translation>
    </message>
    <message>
        <source>Maxilla ant. measured</source>
        <translation>Maxilar ant. medido</translation>
    </message>
    <message>
        <source>Maxilla ant. expected</source>
        <translation>Maxilar ant. esperado</translation>
    </message>
    <message>
        <source>Maxilla ant. deviation</source>
        <translation>Maxilar ant. desviación</translation>
    </message>
    <message>
        <source>Maxilla post. measured</source>
        <translation>Maxilar post. medido</translation>
    </message>
    <message>
        <source>Maxilla post. expected</source>
        <translation>Maxilar post. esperado</translation>
    </message>
    <message>
        <source>Maxilla post. deviation</source>
        <translation>Maxilar post. desviación</translation>
    </message>
    <message>
        <source>Mandible ant. measured</source>
        <translation>Mandíbula ant. medido</translation>
    </message>
    <message>
        <source>Mandible ant. expected</source>
        <translation>Mandíbula ant. esperado</translation>
    </message>
    <message>
        <source>Mandible ant. deviation</source>
        <translation>Mandíbula ant. desviación</translation>
    </message>
    <message>
        <source>Mandible post. measured</source>
        <translation>Mandíbula post. medido</translation>
    </message>
    <message>
        <source>Mandible post. expected</source>
        <translation>Mandíbula post. esperado</translation>
    </message>
    <message>
        <source>Mandible post. deviation</source>
        <translation>Mandíbula post. desviación</translation>
    </message>
    <message>
        <source>POPOVICH</source>
        <translation>POPOVICH</translation>
    </message>
    <message>
        <source>Lover incisors sum</source>
        <translation>Suma de los incisivos inferiores</translation>
    </message>
    <message>
        <source>Maxilla right measured</source>
        <translation>Maxilar derecho medido</translation>
    </message>
    <message>
        <source>Maxilla right expected</source>
        <translation>Maxilar derecho esperado</translation>
    </message>
    <message>
        <source>Maxilla right deviation</source>
        <translation>Maxilar derecho desviación</translation>
    </message>
    <message>
        <source>Maxilla left measured</source>
        <translation>Maxilar izquierdo medido</translation>
    </message>
    <message>
        <source>Maxilla left expected</source>
        <translation>Maxilar izquierdo esperado</translation>
    </message>
    <message>
        <source>Maxilla left deviation</source>
        <translation>Maxilar izquierdo desviación</translation>
    </message>
    <message>
        <source>Mandible right measured</source>
        <translation>Mandíbula derecha medido</translation>
    </message>
    <message>
        <source>Mandible right expected</source>
        <translation>Mandíbula derecha esperado</translation>
    </message>
    <message>
        <source>Mandible right deviation</source>
        <translation>Mandíbula derecha desviación</translation>
    </message>
    <message>
        <source>Mandible left measured</source>
        <translation>Mandíbula izquierda medido</translation>
    </message>
    <message>
        <source>Mandible left expected</source>
        <translation>Mandíbula izquierda esperado</translation>
    </message>
    <message>
        <source>Mandible left deviation</source>
        <translation>Mandíbula izquierda desviación</translation>
    </message>
    <message>
        <source>KORKHAUS</source>
        <translation>KORKHAUS</translation>
    </message>
    <message>
        <source>Maxilla measured</source>
        <translation>Maxilar medido</translation>
    </message>
    <message>
        <source>Maxilla expected</source>
        <translation>Maxilar esperado</translation>
    </message>
    <message>
        <source>Mandible measured</source>
        <translation>Mandíbula medido</translation>
    </message>
    <message>
        <source>Mandible expected</source>
        <translation>Mandíbula esperado</translation>
    </message>
    <message>
        <source>PAR INDEX</source>
        <translation>ÍNDICE PAR</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AnalyseSemiProDialog</name>
    <message>
        <source>Analyse result</source>
        <translation>Resultado del análisis</translation>
    </message>
    <message>
        <source>Semi automatic segmentation</source>
        <translation>Segmentación semiautomática</translation>
    </message>
    <message>
        <source>Manual segmentation</source>
        <translation>Segmentación manual</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Automatic segmentation is not possible for this model.
Try manually define teeth contours.</source>
        <translation>La segmentación automática no es posible para este modelo.
Intente definir manualmente los contornos de los dientes.</translation>
    </message>
    <message>
        <source>Choose the mode of segmentation.</source>
        <translation>Elija el modo de segmentación.</translation>
    </message>
    <message>
        <source>Teeth are cliped.
 Go to &apos;Teeth segmentation&apos; to add cones.</source>
        <translation>Los dientes están recortados.
 Vaya a «Segmentación de dientes» para añadir los conos.</translation>
    </message>
    <message>
        <source>Teeth semgentation is finished!</source>
        <translation>¡La segmentación de los dientes ha terminado!</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ApplicationSettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>Paths</source>
        <translation>Rutas</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Cuadrícula</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Movement thresholds</source>
        <translation>Umbrales de movimiento</translation>
    </message>
    <message>
        <source> Ok </source>
        <translation> Aceptar </translation>
    </message>
    <message>
        <source> Cancel </source>
        <translation> Cancelar </translation>
    </message>
    <message>
        <source> Reset to defaults </source>
        <translation> Restablecer valores predeterminados </translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Separador decimal</translation>
    </message>
    <message>
        <source>From operating system</source>
        <translation>Del sistema operativo</translation>
    </message>
    <message>
        <source>Dot</source>
        <translation>Punto</translation>
    </message>
    <message>
        <source>Maximum size of added pictures (in pixels)</source>
        <translation>Tamaño máximo de las imágenes añadidas (en píxeles)</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Anchura</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Do not crop pictures</source>
        <translation>No recortar las imágenes</translation>
    </message>
    <message>
        <source>Do not apply to RTG</source>
        <translation>No aplicar a las radiografías</translation>
    </message>
    <message>
        <source>Tooth description format:</source>
        <translation>Formato de descripción de los dientes:</translation>
    </message>
    <message>
        <source>Eyes distance in stereo mode (in mm)</source>
        <translation>Distancia entre ojos en modo estéreo (en mm)</translation>
    </message>
    <message>
        <source>Maximum red color value in stereo mode</source>
        <translation>Valor máximo del rojo en modo estéreo</translation>
    </message>
    <message>
        <source>Maximum cyan color value in stereo mode</source>
        <translation>Valor máximo del cian en modo estéreo</translation>
    </message>
    <message>
        <source>Initial sagittal views rotation (in agles)</source>
        <translation>Rotación inicial de las vistas sagitales (en grados)</translation>
    </message>
    <message>
        <source>Offset step in after positioning mode</source>
        <translation>Paso de desplazamiento en modo tras posicionamiento</translation>
    </message>
    <message>
        <source>Allow only one copy of application running</source>
        <translation>Permitir solo una copia de la aplicación en ejecución</translation>
    </message>
    <message>
        <source>Show ruler</source>
        <translation>Mostrar regla</translation>
    </message>
    <message>
        <source>Show co-ordinate system</source>
        <translation>Mostrar sistema de coordenadas</translation>
    </message>
    <message>
        <source>Export measurements and analysis to XML file</source>
        <translation>Exportar mediciones y análisis a un archivo XML</translation>
    </message>
    <message>
        <source>Force export occlusion statistics to XML file</source>
        <translation>Forzar la exportación de las estadísticas de oclusión a un archivo XML</translation>
    </message>
    <message>
        <source>Display planes at the end of the measurements</source>
        <translation>Mostrar los planos al final de las mediciones</translation>
    </message>
    <message>
        <source>Create Par-index segments from teeth measurements</source>
        <translation>Crear los segmentos del índice PAR a partir de las mediciones de los dientes</translation>
    </message>
    <message>
        <source>Show shinning models</source>
        <translation>Mostrar modelos brillantes</translation>
    </message>
    <message>
        <source>Show tips</source>
        <translation>Mostrar consejos</translation>
    </message>
    <message>
        <source>Set custom widget at startup</source>
        <translation>Establecer widget personalizado al inicio</translation>
    </message>
    <message>
        <source>Enable mod custom widget</source>
        <translation>Activar modo de widget personalizado</translation>
    </message>
    <message>
        <source>Enable mod tabs</source>
        <translation>Activar modo de pestañas</translation>
    </message>
    <message>
        <source>Show information about new version at startup</source>
        <translation>Mostrar información sobre la nueva versión al inicio</translation>
    </message>
    <message>
        <source>The height of the incisors</source>
        <translation>Altura de los incisivos</translation>
    </message>
    <message>
        <source>Rotation single step (in degrees)</source>
        <translation>Paso único de rotación (en grados)</translation>
    </message>
    <message>
        <source>Translation single step (in mm)</source>
        <translation>Paso único de traslación (en mm)</translation>
    </message>
    <message>
        <source>Soft tissue movement multiplier</source>
        <translation>Multiplicador del movimiento de tejidos blandos</translation>
    </message>
    <message>
        <source>Measurement plane size</source>
        <translation>Tamaño del plano de medición</translation>
    </message>
    <message>
        <source>Measurement plane transparency</source>
        <translation>Transparencia del plano de medición</translation>
    </message>
    <message>
        <source>Measurement dot size</source>
        <translation>Tamaño del punto de medición</translation>
    </message>
    <message>
        <source>Gizmos handle radius</source>
        <translation>Radio de los tiradores del manipulador</translation>
    </message>
    <message>
        <source>Custom gizmos design enabled?</source>
        <translation>¿Diseño personalizado del manipulador activado?</translation>
    </message>
    <message>
        <source>Gizmos line length</source>
        <translation>Longitud de línea del manipulador</translation>
    </message>
    <message>
        <source>Gizmos line width</source>
        <translation>Grosor de línea del manipulador</translation>
    </message>
    <message>
        <source>Gizmos arrowhead length</source>
        <translation>Longitud de la punta de flecha del manipulador</translation>
    </message>
    <message>
        <source>Gizmos arrowhead width</source>
        <translation>Anchura de la punta de flecha del manipulador</translation>
    </message>
    <message>
        <source>Force unit description:</source>
        <translation>Descripción de la unidad de fuerza:</translation>
    </message>
    <message>
        <source>Always open models from following path</source>
        <translation>Abrir siempre los modelos desde la siguiente ruta</translation>
    </message>
    <message>
        <source>  Select  </source>
        <translation>  Seleccionar  </translation>
    </message>
    <message>
        <source>Use update address location</source>
        <translation>Usar la dirección de actualización</translation>
    </message>
    <message>
        <source>Warning</source>
        <extracomment>Ostrzezenie</extracomment>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>To apply settings please restart application</source>
        <translation>Para aplicar la configuración, reinicie la aplicación</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <source>Grid color</source>
        <translation>Color de la cuadrícula</translation>
    </message>
    <message>
        <source>Maxilla arch</source>
        <translation>Arcada maxilar</translation>
    </message>
    <message>
        <source>Maxilla arch measurements</source>
        <translation>Mediciones de la arcada maxilar</translation>
    </message>
    <message>
        <source>Mandible arch</source>
        <translation>Arcada mandibular</translation>
    </message>
    <message>
        <source>Mandible arch measurements</source>
        <translation>Mediciones de la arcada mandibular</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Mediciones</translation>
    </message>
    <message>
        <source>Active measurement</source>
        <translation>Medición activa</translation>
    </message>
    <message>
        <source>Symetry axis</source>
        <translation>Eje de simetría</translation>
    </message>
    <message>
        <source>Maxilla symetry left</source>
        <translation>Simetría maxilar izquierda</translation>
    </message>
    <message>
        <source>Maxilla symetry right</source>
        <translation>Simetría maxilar derecha</translation>
    </message>
    <message>
        <source>Mandible symetry left</source>
        <translation>Simetría mandibular izquierda</translation>
    </message>
    <message>
        <source>Mandible symetry right</source>
        <translation>Simetría mandibular derecha</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>Plano horizontal</translation>
    </message>
    <message>
        <source>Active horizontal plane</source>
        <translation>Plano horizontal activo</translation>
    </message>
    <message>
        <source>Sagittal plane</source>
        <translation>Plano sagital</translation>
    </message>
    <message>
        <source>Active sagittal plane</source>
        <translation>Plano sagital activo</translation>
    </message>
    <message>
        <source>Frontal plane</source>
        <translation>Plano frontal</translation>
    </message>
    <message>
        <source>Active frontal plane</source>
        <translation>Plano frontal activo</translation>
    </message>
    <message>
        <source>Tooth contour points</source>
        <translation>Puntos del contorno del diente</translation>
    </message>
    <message>
        <source>Not finished tooth contours</source>
        <translation>Contornos de dientes no terminados</translation>
    </message>
    <message>
        <source>Tooth contours</source>
        <translation>Contornos de los dientes</translation>
    </message>
    <message>
        <source>Tooth axis</source>
        <translation>Eje del diente</translation>
    </message>
    <message>
        <source>Maxilla arch 3D</source>
        <translation>Arcada maxilar 3D</translation>
    </message>
    <message>
        <source>Mandible arch 3D</source>
        <translation>Arcada mandibular 3D</translation>
    </message>
    <message>
        <source>Arch 3D points 1</source>
        <translation>Puntos de la arcada 3D 1</translation>
    </message>
    <message>
        <source>Arch 3D points 2</source>
        <translation>Puntos de la arcada 3D 2</translation>
    </message>
    <message>
        <source>Yellow Brackets Arch</source>
        <translation>Arco de brackets amarillo</translation>
    </message>
    <message>
        <source>Blue Brackets Arch</source>
        <translation>Arco de brackets azul</translation>
    </message>
    <message>
        <source>Red Brackets Arch</source>
        <translation>Arco de brackets rojo</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Attachment</translation>
    </message>
    <message>
        <source>Point of pressure</source>
        <translation>Punto de presión</translation>
    </message>
    <message>
        <source>Other elements</source>
        <translation>Otros elementos</translation>
    </message>
    <message>
        <source>Basic model</source>
        <extracomment>Basic model</extracomment>
        <translation>Modelo base</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Dientes</translation>
    </message>
    <message>
        <source>Gingiva</source>
        <translation>Encía</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Pick</source>
        <translation>Elegir</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Grosor</translation>
    </message>
    <message>
        <source>Plane size</source>
        <translation>Tamaño del plano</translation>
    </message>
    <message>
        <source>XY-plane grid</source>
        <translation>Cuadrícula del plano XY</translation>
    </message>
    <message>
        <source>YZ-plane grid</source>
        <translation>Cuadrícula del plano YZ</translation>
    </message>
    <message>
        <source>ZX-plane grid</source>
        <translation>Cuadrícula del plano ZX</translation>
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
        <translation>Posición</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotación</translation>
    </message>
    <message>
        <source>Show grid at startup</source>
        <translation>Mostrar cuadrícula al inicio</translation>
    </message>
    <message>
        <source>First additional picture tag</source>
        <translation>Primera etiqueta adicional de imagen</translation>
    </message>
    <message>
        <source>Second additional picture tag</source>
        <translation>Segunda etiqueta adicional de imagen</translation>
    </message>
    <message>
        <source>Third additional picture tag</source>
        <translation>Tercera etiqueta adicional de imagen</translation>
    </message>
    <message>
        <source>Fourth additional picture tag</source>
        <translation>Cuarta etiqueta adicional de imagen</translation>
    </message>
    <message>
        <source>Fifth additional picture tag</source>
        <translation>Quinta etiqueta adicional de imagen</translation>
    </message>
    <message>
        <source>Use this tag</source>
        <translation>Usar esta etiqueta</translation>
    </message>
    <message>
        <source>Pick icon</source>
        <translation>Elegir icono</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Crítico</translation>
    </message>
    <message>
        <source>Movement</source>
        <translation>Movimiento</translation>
    </message>
    <message>
        <source>Root Movement</source>
        <translation>Movimiento radicular</translation>
    </message>
    <message>
        <source>A-P Movement</source>
        <translation>Movimiento anteroposterior</translation>
    </message>
    <message>
        <source>Incisors and canines</source>
        <translation>Incisivos y caninos</translation>
    </message>
    <message>
        <source>Intrusion warning</source>
        <translation>Advertencia de intrusión</translation>
    </message>
    <message>
        <source>Intrusion critical</source>
        <translation>Intrusión crítica</translation>
    </message>
    <message>
        <source>Extrusion warning</source>
        <translation>Advertencia de extrusión</translation>
    </message>
    <message>
        <source>Extrusion critical</source>
        <translation>Extrusión crítica</translation>
    </message>
    <message>
        <source>Premolars and molars (Extrusion/Intrusion)</source>
        <translation>Premolares y molares (extrusión/intrusión)</translation>
    </message>
    <message>
        <source>Upper central incisors and lower incisors</source>
        <translation>Incisivos centrales superiores e incisivos inferiores</translation>
    </message>
    <message>
        <source>Canines and premolars</source>
        <translation>Caninos y premolares</translation>
    </message>
    <message>
        <source>Upper lateral incisors</source>
        <translation>Incisivos laterales superiores</translation>
    </message>
    <message>
        <source>Molars</source>
        <translation>Molares</translation>
    </message>
    <message>
        <source>Select icon to tag</source>
        <translation>Seleccionar el icono de la etiqueta</translation>
    </message>
    <message>
        <source>Image files (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</source>
        <translation>Archivos de imagen (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>File load error. Format is not recognizable.</source>
        <translation>Error al cargar el archivo. Formato no reconocido.</translation>
    </message>
    <message>
        <source>The icon could not be written to %1.</source>
        <translation>No se pudo escribir el icono en %1.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ArchesTabWidget</name>
    <message>
        <source>Show brackets</source>
        <translation>Mostrar brackets</translation>
    </message>
    <message>
        <source>Show brackets on wire</source>
        <translation>Mostrar brackets sobre el arco</translation>
    </message>
    <message>
        <source>Show arches in global scope</source>
        <translation>Mostrar arcos en el ámbito global</translation>
    </message>
    <message>
        <source>Position maxilla arch</source>
        <translation>Posicionar el arco maxilar</translation>
    </message>
    <message>
        <source>Position mandible arch</source>
        <translation>Posicionar el arco mandibular</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Maxilar</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Mandíbula</translation>
    </message>
    <message>
        <source>Arch type</source>
        <translation>Tipo de arco</translation>
    </message>
    <message>
        <source>Lock manual changes</source>
        <translation>Bloquear cambios manuales</translation>
    </message>
    <message>
        <source>Clipping</source>
        <translation>Recorte</translation>
    </message>
    <message>
        <source>begin</source>
        <translation>inicio</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Inicio</translation>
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
        <translation>Escala</translation>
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
        <translation>Posición</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotación</translation>
    </message>
    <message>
        <source>y</source>
        <translation>y</translation>
    </message>
    <message>
        <source>Arch length</source>
        <translation>Longitud de arcada</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>From measurements</source>
        <translation>Desde las mediciones</translation>
    </message>
    <message>
        <source>Width 3-3</source>
        <translation>Anchura 3-3</translation>
    </message>
    <message>
        <source>Width 6-6</source>
        <translation>Anchura 6-6</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Bolton measurements</source>
        <translation>Mediciones de Bolton</translation>
    </message>
    <message>
        <source>Show Bolton measurement</source>
        <translation>Mostrar la medición de Bolton</translation>
    </message>
    <message>
        <source>Middle point offset</source>
        <translation>Desplazamiento del punto medio</translation>
    </message>
    <message>
        <source>Display numbers</source>
        <translation>Mostrar números</translation>
    </message>
    <message>
        <source>Display measurements</source>
        <translation>Mostrar mediciones</translation>
    </message>
    <message>
        <source>Display nothing</source>
        <translation>No mostrar nada</translation>
    </message>
    <message>
        <source>(UNDEFINED)</source>
        <translation>(NO DEFINIDO)</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ArticulatorAnimationWidget</name>
    <message>
        <source>Ping - pong</source>
        <translation>Ida y vuelta</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Bucle</translation>
    </message>
    <message>
        <source>Calculate oclusion</source>
        <translation>Calcular oclusión</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Virtual articulator animation</source>
        <translation>Animación del articulador virtual</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Minimum value</source>
        <translation>Valor mínimo</translation>
    </message>
    <message>
        <source>Maximum value</source>
        <translation>Valor máximo</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Protrusion</source>
        <translation>Protrusión</translation>
    </message>
    <message>
        <source>Rotation around condyles</source>
        <translation>Rotación alrededor de los cóndilos</translation>
    </message>
    <message>
        <source>Rotation around right condyle</source>
        <translation>Rotación alrededor del cóndilo derecho</translation>
    </message>
    <message>
        <source>Rotation around left condyle</source>
        <translation>Rotación alrededor del cóndilo izquierdo</translation>
    </message>
    <message>
        <source>Articulator examine</source>
        <translation>Examen con articulador</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>grados</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AssignToothDialog</name>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AttachmentSelectionDialog</name>
    <message>
        <source>Editing attachment</source>
        <translation>Edición del attachment</translation>
    </message>
    <message>
        <source>Attachment selection</source>
        <translation>Selección del attachment</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Clásico</translation>
    </message>
    <message>
        <source>Recessed</source>
        <translation>Rebajado</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otro</translation>
    </message>
    <message>
        <source>Pick type</source>
        <translation>Elegir tipo</translation>
    </message>
    <message>
        <source>Pick shape</source>
        <translation>Elegir forma</translation>
    </message>
    <message>
        <source>Pick size</source>
        <translation>Elegir tamaño</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Buccal</source>
        <translation>Vestibular</translation>
    </message>
    <message>
        <source>Lingual</source>
        <translation>Lingual</translation>
    </message>
    <message>
        <source>Allow free movement</source>
        <translation>Permitir movimiento libre</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AutoSetupTabWidget</name>
    <message>
        <source>Create Walla Ridge</source>
        <translation>Crear la cresta WALA</translation>
    </message>
    <message>
        <source>AutoSetup</source>
        <translation>Set-up automático</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>¡Advertencia!</translation>
    </message>
    <message>
        <source>The automatic set-up needs both jaws.</source>
        <translation>El set-up automático necesita ambas arcadas.</translation>
    </message>
    <message>
        <source>Creating brackets set...</source>
        <translation>Creando el juego de brackets...</translation>
    </message>
    <message>
        <source>The lower teeth give no ridge to place them on.</source>
        <translation>Los dientes inferiores no ofrecen ninguna cresta sobre la que colocarlos.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::BaseViewWidget</name>
    <message>
        <source>Warning!</source>
        <translation>¡Advertencia!</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::BracketMesurementsFloatingWindow</name>
    <message>
        <source>Bracket measurement</source>
        <translation>Medición del bracket</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::BracketPositionHelper</name>
    <message>
        <source>Bracket position</source>
        <translation>Posición del bracket</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Rotate CW</source>
        <translation>Rotar en sentido horario</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Rotate CCW</source>
        <translation>Rotar en sentido antihorario</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Move step [mm]</source>
        <translation>Paso de movimiento [mm]</translation>
    </message>
    <message>
        <source>Rotate step [angles]</source>
        <translation>Paso de rotación [grados]</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::BracketsTabWidget</name>
    <message>
        <source>Point alignment mode</source>
        <translation>Modo de alineación de puntos</translation>
    </message>
    <message>
        <source>Select library</source>
        <translation>Seleccionar biblioteca</translation>
    </message>
    <message>
        <source>Turn off alignment mode</source>
        <translation>Desactivar el modo de alineación</translation>
    </message>
    <message>
        <source>Save brackets XML as</source>
        <translation>Guardar XML de brackets como</translation>
    </message>
    <message>
        <source>XML files (*.xml)</source>
        <translation>Archivos XML (*.xml)</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>Error de exportación</translation>
    </message>
    <message>
        <source>Error during file export</source>
        <translation>Error al exportar el archivo</translation>
    </message>
    <message>
        <source>Bracket used in this case:</source>
        <translation>Bracket usado en este caso:</translation>
    </message>
    <message>
        <source>not seated</source>
        <translation>no colocado</translation>
    </message>
    <message>
        <source>Select brackets to:</source>
        <translation>Seleccionar brackets para:</translation>
    </message>
    <message>
        <source>From XML</source>
        <translation>Desde XML</translation>
    </message>
    <message>
        <source>From lib</source>
        <translation>Desde la biblioteca</translation>
    </message>
    <message>
        <source>Keep present</source>
        <translation>Mantener los actuales</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Load brackets XML</source>
        <translation>Cargar XML de brackets</translation>
    </message>
    <message>
        <source>Import error</source>
        <translation>Error de importación</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation>No se puede leer el archivo %1: %2</translation>
    </message>
    <message>
        <source>Unaccept</source>
        <translation>Anular aceptación</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Off refine</source>
        <translation>Refinado desactivado</translation>
    </message>
    <message>
        <source>On refine</source>
        <translation>Refinado activado</translation>
    </message>
    <message>
        <source>current bracket</source>
        <translation>bracket actual</translation>
    </message>
    <message>
        <source>Brackets settings</source>
        <translation>Configuración de brackets</translation>
    </message>
    <message>
        <source>Apply brackets for all teeth</source>
        <translation>Aplicar brackets a todos los dientes</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>Configuración general</translation>
    </message>
    <message>
        <source>Distance to edge</source>
        <translation>Distancia al borde</translation>
    </message>
    <message>
        <source>Use bracket</source>
        <translation>Usar bracket</translation>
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
        <translation>Corrección de angulación:</translation>
    </message>
    <message>
        <source>Catalog no:</source>
        <translation>N.º de catálogo:</translation>
    </message>
    <message>
        <source>Distance to previous: </source>
        <translation>Distancia al anterior: </translation>
    </message>
    <message>
        <source>Slot play: </source>
        <translation>Juego en la ranura: </translation>
    </message>
    <message>
        <source>Reset bracket</source>
        <translation>Restablecer bracket</translation>
    </message>
    <message>
        <source>Selected set to apply: </source>
        <translation>Juego seleccionado para aplicar: </translation>
    </message>
    <message>
        <source>Apply selected set</source>
        <translation>Aplicar el juego seleccionado</translation>
    </message>
    <message>
        <source>Show brackets on wire</source>
        <translation>Mostrar brackets sobre el arco</translation>
    </message>
    <message>
        <source>Show stripping for all teeth</source>
        <translation>Mostrar stripping de todos los dientes</translation>
    </message>
    <message>
        <source>Check collisions between teeth</source>
        <translation>Comprobar colisiones entre dientes</translation>
    </message>
    <message>
        <source>Arrangement of teeth on wire</source>
        <translation>Disposición de los dientes sobre el arco</translation>
    </message>
    <message>
        <source>Copy position from another model</source>
        <translation>Copiar posición de otro modelo</translation>
    </message>
    <message>
        <source>Auto rotate model</source>
        <translation>Rotación automática del modelo</translation>
    </message>
    <message>
        <source>Blue Axis</source>
        <translation>Eje azul</translation>
    </message>
    <message>
        <source>Yellow Axis</source>
        <translation>Eje amarillo</translation>
    </message>
    <message>
        <source>Red Axis</source>
        <translation>Eje rojo</translation>
    </message>
    <message>
        <source>Generate XML</source>
        <translation>Generar XML</translation>
    </message>
    <message>
        <source>Used bracket list</source>
        <translation>Lista de brackets usados</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>¡Advertencia!</translation>
    </message>
    <message>
        <source>Tooth brackets libraries are not installed. IPA will not work from this reason.</source>
        <translation>Las bibliotecas de brackets no están instaladas. Por este motivo IPA no funcionará.</translation>
    </message>
    <message>
        <source>Teeth do not have a measurements. IPA will not work from this reason.</source>
        <translation>Los dientes no tienen mediciones. Por este motivo IPA no funcionará.</translation>
    </message>
    <message>
        <source>Checking collisions between teeth</source>
        <translation>Comprobando colisiones entre dientes</translation>
    </message>
    <message>
        <source>Can not put brackets on wires because this wires has no permision</source>
        <translation>No se pueden colocar brackets sobre los arcos porque estos arcos no tienen permiso</translation>
    </message>
    <message>
        <source>Can not put brackets on upper wire because this wire has no permision</source>
        <translation>No se pueden colocar brackets sobre el arco superior porque este arco no tiene permiso</translation>
    </message>
    <message>
        <source>Can not put brackets on lower wire because this wire has no permision</source>
        <translation>No se pueden colocar brackets sobre el arco inferior porque este arco no tiene permiso</translation>
    </message>
    <message>
        <source>Can not put brackets on wire</source>
        <translation>No se pueden colocar brackets sobre el arco</translation>
    </message>
    <message>
        <source>Copy from:</source>
        <translation>Copiar desde:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Maxilla 1-5 brackets:</source>
        <translation>Brackets maxilares 1-5:</translation>
    </message>
    <message>
        <source>Maxilla 6-7 brackets:</source>
        <translation>Brackets maxilares 6-7:</translation>
    </message>
    <message>
        <source>Mandible 1-5 brackets:</source>
        <translation>Brackets mandibulares 1-5:</translation>
    </message>
    <message>
        <source>Mandible 6-7 brackets:</source>
        <translation>Brackets mandibulares 6-7:</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::CephalometryLiveTable</name>
    <message>
        <source>Cephalometry results</source>
        <translation>Resultados de la cefalometría</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Signo</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Esperado</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Desviación</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Diferencia</translation>
    </message>
    <message>
        <source>Diagnosis</source>
        <translation>Diagnóstico</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::CephalometryTabWidget</name>
    <message>
        <source>Cephalometry</source>
        <translation>Cefalometría</translation>
    </message>
    <message>
        <source>Can not finish. All points is not clicked</source>
        <translation>No se puede terminar. No se han marcado todos los puntos</translation>
    </message>
    <message>
        <source>Cephalometry picture is undefined</source>
        <translation>La imagen cefalométrica no está definida</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Do you want to add results picture?</source>
        <translation>¿Desea añadir la imagen de resultados?</translation>
    </message>
    <message>
        <source>Enter picture name:</source>
        <translation>Introduzca el nombre de la imagen:</translation>
    </message>
    <message>
        <source>Patient&apos;s name</source>
        <translation>Nombre del paciente</translation>
    </message>
    <message>
        <source>Please enter patient&apos;s full name</source>
        <translation>Introduzca el nombre completo del paciente</translation>
    </message>
    <message>
        <source>Model file</source>
        <translation>Archivo de modelo</translation>
    </message>
    <message>
        <source>Save result</source>
        <translation>Guardar resultado</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>Archivo CSV (*.csv)</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>Archivo PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Can not write the result file %1</source>
        <translation>No se puede escribir el archivo de resultados %1</translation>
    </message>
    <message>
        <source>Open result file</source>
        <translation>Abrir archivo de resultados</translation>
    </message>
    <message>
        <source>Do you want to open the result file?</source>
        <translation>¿Desea abrir el archivo de resultados?</translation>
    </message>
    <message>
        <source>Cephalometry surgery report</source>
        <translation>Informe quirúrgico de cefalometría</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotación</translation>
    </message>
    <message>
        <source>angles</source>
        <translation>grados</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Traslación</translation>
    </message>
    <message>
        <source>Start from the beginning</source>
        <translation>Empezar desde el principio</translation>
    </message>
    <message>
        <source>Reset adjustments</source>
        <translation>Restablecer ajustes</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Next point</source>
        <translation>Punto siguiente</translation>
    </message>
    <message>
        <source>Prev point</source>
        <translation>Punto anterior</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparar</translation>
    </message>
    <message>
        <source>Show help picture</source>
        <translation>Mostrar imagen de ayuda</translation>
    </message>
    <message>
        <source>Show cephalometry point name</source>
        <translation>Mostrar nombre del punto cefalométrico</translation>
    </message>
    <message>
        <source>Move along line</source>
        <translation>Mover a lo largo de la línea</translation>
    </message>
    <message>
        <source>Adjustments:</source>
        <translation>Ajustes:</translation>
    </message>
    <message>
        <source>Gamma:</source>
        <translation>Gamma:</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Brillo:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Contraste:</translation>
    </message>
    <message>
        <source>Point size:</source>
        <comment>the same label in Polish</comment>
        <translation>Tamaño del punto:</translation>
    </message>
    <message>
        <source>Label text size:</source>
        <comment>the same label in Polish</comment>
        <translation>Tamaño del texto de las etiquetas:</translation>
    </message>
    <message>
        <source>Compare to:</source>
        <translation>Comparar con:</translation>
    </message>
    <message>
        <source>Compare with:</source>
        <translation>Comparar con:</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>Cephalometry wizard</source>
        <translation>Asistente de cefalometría</translation>
    </message>
    <message>
        <source>Compare cephalometries</source>
        <translation>Comparar cefalometrías</translation>
    </message>
    <message>
        <source>Surgery</source>
        <translation>Cirugía</translation>
    </message>
    <message>
        <source>Add new cephalometry</source>
        <translation>Añadir nueva cefalometría</translation>
    </message>
    <message>
        <source>Edit cephalometry</source>
        <translation>Editar cefalometría</translation>
    </message>
    <message>
        <source>Draw soft tissue</source>
        <translation>Dibujar tejidos blandos</translation>
    </message>
    <message>
        <source>Erase soft tissue</source>
        <translation>Borrar tejidos blandos</translation>
    </message>
    <message>
        <source>Show points</source>
        <translation>Mostrar puntos</translation>
    </message>
    <message>
        <source>Show lines</source>
        <translation>Mostrar líneas</translation>
    </message>
    <message>
        <source>Show soft tisue</source>
        <translation>Mostrar tejidos blandos</translation>
    </message>
    <message>
        <source>Compare values</source>
        <translation>Comparar valores</translation>
    </message>
    <message>
        <source>Add help line</source>
        <translation>Añadir línea de ayuda</translation>
    </message>
    <message>
        <source>Print report</source>
        <translation>Imprimir informe</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Change line name</source>
        <translation>Cambiar nombre de la línea</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nuevo nombre:</translation>
    </message>
    <message>
        <source>Creating cephalometry</source>
        <translation>Creando la cefalometría</translation>
    </message>
    <message>
        <source>Can not do cephalometry without set cephalometry image.</source>
        <translation>No se puede hacer una cefalometría sin una imagen cefalométrica establecida.</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibración</translation>
    </message>
    <message>
        <source>Do you want to calibrate picture? Without calibration linear results of the analysis will be not available</source>
        <translation>¿Desea calibrar la imagen? Sin calibración, los resultados lineales del análisis no estarán disponibles</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Sobrescribir</translation>
    </message>
    <message>
        <source>Do you want overwrite present cephalometry that was done on this picture?</source>
        <translation>¿Desea sobrescribir la cefalometría existente realizada sobre esta imagen?</translation>
    </message>
    <message>
        <source>File error</source>
        <translation>Error de archivo</translation>
    </message>
    <message>
        <source>Can not load cephalometry file</source>
        <translation>No se puede cargar el archivo de cefalometría</translation>
    </message>
    <message>
        <source>Can not load cephalometry due to invalid XML file</source>
        <translation>No se puede cargar la cefalometría: archivo XML no válido</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>Elegir imagen</translation>
    </message>
    <message>
        <source> [no date]</source>
        <translation> [sin fecha]</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::CephalometryWizard</name>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Show all points</source>
        <translation>Mostrar todos los puntos</translation>
    </message>
    <message>
        <source>Add help picture</source>
        <translation>Añadir imagen de ayuda</translation>
    </message>
    <message>
        <source>List of points:</source>
        <translation>Lista de puntos:</translation>
    </message>
    <message>
        <source>Prev point</source>
        <translation>Punto anterior</translation>
    </message>
    <message>
        <source>Next point</source>
        <translation>Punto siguiente</translation>
    </message>
    <message>
        <source>Image files (*.jpg)</source>
        <translation>Archivos de imagen (*.jpg)</translation>
    </message>
    <message>
        <source>Can not read the picture %1</source>
        <translation>No se puede leer la imagen %1</translation>
    </message>
    <message>
        <source>Save cephalometry XML as</source>
        <translation>Guardar XML de cefalometría como</translation>
    </message>
    <message>
        <source>XML files (*.xml)</source>
        <translation>Archivos XML (*.xml)</translation>
    </message>
    <message>
        <source>Saving cephalometry error</source>
        <translation>Error al guardar la cefalometría</translation>
    </message>
    <message>
        <source>Can not save cephalometry file %1: %2</source>
        <translation>No se puede guardar el archivo de cefalometría %1: %2</translation>
    </message>
    <message>
        <source>Function name</source>
        <translation>Nombre de la función</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Símbolo</translation>
    </message>
    <message>
        <source>Standart value</source>
        <translation>Valor estándar</translation>
    </message>
    <message>
        <source>Standart deviation</source>
        <translation>Desviación estándar</translation>
    </message>
    <message>
        <source>Right angle direction</source>
        <translation>Dirección del ángulo recto</translation>
    </message>
    <message>
        <source>Add function</source>
        <translation>Añadir función</translation>
    </message>
    <message>
        <source>Save function</source>
        <translation>Guardar función</translation>
    </message>
    <message>
        <source>Remove selected function</source>
        <translation>Eliminar la función seleccionada</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Choose point</source>
        <translation>Elegir punto</translation>
    </message>
    <message>
        <source>Choose line</source>
        <translation>Elegir línea</translation>
    </message>
    <message>
        <source>Choose function</source>
        <translation>Elegir función</translation>
    </message>
    <message>
        <source>Adding function error</source>
        <translation>Error al añadir la función</translation>
    </message>
    <message>
        <source>Function name is empty</source>
        <translation>El nombre de la función está vacío</translation>
    </message>
    <message>
        <source>Function symbol is empty</source>
        <translation>El símbolo de la función está vacío</translation>
    </message>
    <message>
        <source>Function name is already exists</source>
        <translation>El nombre de la función ya existe</translation>
    </message>
    <message>
        <source>Function symbol is already exists</source>
        <translation>El símbolo de la función ya existe</translation>
    </message>
    <message>
        <source>Function deviation is wrong definied. Must be a number different from 0</source>
        <translation>La desviación de la función está mal definida. Debe ser un número distinto de 0</translation>
    </message>
    <message>
        <source>Function type is not choose</source>
        <translation>No se ha elegido el tipo de función</translation>
    </message>
    <message>
        <source>Function arguments can not be the same</source>
        <translation>Los argumentos de la función no pueden ser iguales</translation>
    </message>
    <message>
        <source>Function arguments is not choose</source>
        <translation>No se han elegido los argumentos de la función</translation>
    </message>
    <message>
        <source>Saving function error</source>
        <translation>Error al guardar la función</translation>
    </message>
    <message>
        <source>Function can not sum itself</source>
        <translation>La función no puede sumarse a sí misma</translation>
    </message>
    <message>
        <source>Save function as new</source>
        <translation>Guardar función como nueva</translation>
    </message>
    <message>
        <source>Removing function error</source>
        <translation>Error al eliminar la función</translation>
    </message>
    <message>
        <source>Function is use in sum of functions!</source>
        <translation>¡La función se usa en una suma de funciones!</translation>
    </message>
    <message>
        <source>Line name:</source>
        <translation>Nombre de la línea:</translation>
    </message>
    <message>
        <source>Symbol:</source>
        <translation>Símbolo:</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Perpendicular to first point</source>
        <translation>Perpendicular al primer punto</translation>
    </message>
    <message>
        <source>Do not end line on first point</source>
        <translation>No terminar la línea en el primer punto</translation>
    </message>
    <message>
        <source>Perpendicular to second point</source>
        <translation>Perpendicular al segundo punto</translation>
    </message>
    <message>
        <source>Do not end line on second point</source>
        <translation>No terminar la línea en el segundo punto</translation>
    </message>
    <message>
        <source>Parallel to X</source>
        <translation>Paralela a X</translation>
    </message>
    <message>
        <source>Parallel to Y</source>
        <translation>Paralela a Y</translation>
    </message>
    <message>
        <source>Hide this line</source>
        <translation>Ocultar esta línea</translation>
    </message>
    <message>
        <source>Add line</source>
        <translation>Añadir línea</translation>
    </message>
    <message>
        <source>Save line</source>
        <translation>Guardar línea</translation>
    </message>
    <message>
        <source>Remove selected line</source>
        <translation>Eliminar la línea seleccionada</translation>
    </message>
    <message>
        <source>Choose first point</source>
        <translation>Elegir el primer punto</translation>
    </message>
    <message>
        <source>Choose second point</source>
        <translation>Elegir el segundo punto</translation>
    </message>
    <message>
        <source>Adding line error</source>
        <translation>Error al añadir la línea</translation>
    </message>
    <message>
        <source>Please select line points</source>
        <translation>Seleccione los puntos de la línea</translation>
    </message>
    <message>
        <source>Selected line points must be different</source>
        <translation>Los puntos seleccionados de la línea deben ser distintos</translation>
    </message>
    <message>
        <source>Line name is empty</source>
        <translation>El nombre de la línea está vacío</translation>
    </message>
    <message>
        <source>Line symbol is empty</source>
        <translation>El símbolo de la línea está vacío</translation>
    </message>
    <message>
        <source>Save line as new</source>
        <translation>Guardar línea como nueva</translation>
    </message>
    <message>
        <source>Line symbol already exists</source>
        <translation>El símbolo de la línea ya existe</translation>
    </message>
    <message>
        <source>Line contains this points already exists : </source>
        <translation>Ya existe una línea con estos puntos : </translation>
    </message>
    <message>
        <source>Line name already exists</source>
        <translation>El nombre de la línea ya existe</translation>
    </message>
    <message>
        <source>Removing line error</source>
        <translation>Error al eliminar la línea</translation>
    </message>
    <message>
        <source>Line is use in function!</source>
        <translation>¡La línea se usa en una función!</translation>
    </message>
    <message>
        <source>Point name</source>
        <translation>Nombre del punto</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Project point on line</source>
        <translation>Proyectar el punto sobre la línea</translation>
    </message>
    <message>
        <source>Mid point</source>
        <translation>Punto medio</translation>
    </message>
    <message>
        <source>Cross line</source>
        <translation>Intersección de líneas</translation>
    </message>
    <message>
        <source>Rotate point</source>
        <translation>Rotar punto</translation>
    </message>
    <message>
        <source>Hide this point</source>
        <translation>Ocultar este punto</translation>
    </message>
    <message>
        <source>Add point</source>
        <translation>Añadir punto</translation>
    </message>
    <message>
        <source>Save point</source>
        <translation>Guardar punto</translation>
    </message>
    <message>
        <source>Remove selected point</source>
        <translation>Eliminar el punto seleccionado</translation>
    </message>
    <message>
        <source>Chose point to throw</source>
        <translation>Elegir el punto que proyectar</translation>
    </message>
    <message>
        <source>Chose line to throw</source>
        <translation>Elegir la línea de proyección</translation>
    </message>
    <message>
        <source>Chose point to rotate</source>
        <translation>Elegir el punto que rotar</translation>
    </message>
    <message>
        <source>Chose center point</source>
        <translation>Elegir el punto central</translation>
    </message>
    <message>
        <source>Adding point error</source>
        <translation>Error al añadir el punto</translation>
    </message>
    <message>
        <source>Point name is empty</source>
        <translation>El nombre del punto está vacío</translation>
    </message>
    <message>
        <source>Point symbol is empty</source>
        <translation>El símbolo del punto está vacío</translation>
    </message>
    <message>
        <source>Point name already exists</source>
        <translation>El nombre del punto ya existe</translation>
    </message>
    <message>
        <source>Point symbol already exists</source>
        <translation>El símbolo del punto ya existe</translation>
    </message>
    <message>
        <source>Choose rotate center point</source>
        <translation>Elegir el centro de rotación</translation>
    </message>
    <message>
        <source>Choose point to rotate</source>
        <translation>Elegir el punto que rotar</translation>
    </message>
    <message>
        <source>Choose line to throw</source>
        <translation>Elegir la línea de proyección</translation>
    </message>
    <message>
        <source>Choose point to throw</source>
        <translation>Elegir el punto que proyectar</translation>
    </message>
    <message>
        <source>Choose first point to midpoint</source>
        <translation>Elegir el primer punto del punto medio</translation>
    </message>
    <message>
        <source>Choose second point to midpoint</source>
        <translation>Elegir el segundo punto del punto medio</translation>
    </message>
    <message>
        <source>Choose first cross line</source>
        <translation>Elegir la primera línea de intersección</translation>
    </message>
    <message>
        <source>Choose second cross line</source>
        <translation>Elegir la segunda línea de intersección</translation>
    </message>
    <message>
        <source>Lines can not be the same</source>
        <translation>Las líneas no pueden ser iguales</translation>
    </message>
    <message>
        <source>Save point as new</source>
        <translation>Guardar punto como nuevo</translation>
    </message>
    <message>
        <source>Removing point error</source>
        <translation>Error al eliminar el punto</translation>
    </message>
    <message>
        <source>Point is use in function!</source>
        <translation>¡El punto se usa en una función!</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Angle with 2 lines</source>
        <translation>Ángulo con 2 líneas</translation>
    </message>
    <message>
        <source>Angle with 3 points</source>
        <translation>Ángulo con 3 puntos</translation>
    </message>
    <message>
        <source>Choose first arg</source>
        <translation>Elija el primer argumento</translation>
    </message>
    <message>
        <source>Choose fourth arg</source>
        <translation>Elija el cuarto argumento</translation>
    </message>
    <message>
        <source>Choose second arg</source>
        <translation>Elija el segundo argumento</translation>
    </message>
    <message>
        <source>Choose third arg</source>
        <translation>Elija el tercer argumento</translation>
    </message>
    <message>
        <source>Choose type function</source>
        <translation>Elija el tipo de función</translation>
    </message>
    <message>
        <source>Default left</source>
        <translation>Predeterminado izquierda</translation>
    </message>
    <message>
        <source>Default right</source>
        <translation>Predeterminado derecha</translation>
    </message>
    <message>
        <source>Default rus</source>
        <translation>Predeterminado RUS</translation>
    </message>
    <message>
        <source>Difference in the length of the sections</source>
        <translation>Diferencia de longitud de los segmentos</translation>
    </message>
    <message>
        <source>Distance line-line</source>
        <translation>Distancia línea-línea</translation>
    </message>
    <message>
        <source>Distance point-line</source>
        <translation>Distancia punto-línea</translation>
    </message>
    <message>
        <source>Distance point-point</source>
        <translation>Distancia punto-punto</translation>
    </message>
    <message>
        <source>Distance point-point on plane</source>
        <translation>Distancia punto-punto en un plano</translation>
    </message>
    <message>
        <source>Edit analyse name</source>
        <translation>Editar nombre del análisis</translation>
    </message>
    <message>
        <source>Edit functions</source>
        <translation>Editar funciones</translation>
    </message>
    <message>
        <source>Edit help pictures</source>
        <translation>Editar imágenes de ayuda</translation>
    </message>
    <message>
        <source>Edit lines</source>
        <translation>Editar líneas</translation>
    </message>
    <message>
        <source>Edit points</source>
        <translation>Editar puntos</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Encabezado</translation>
    </message>
    <message>
        <source>Proportion</source>
        <translation>Proporción</translation>
    </message>
    <message>
        <source>SWIP</source>
        <translation>SWIP</translation>
    </message>
    <message>
        <source>Signed angle with 3 points</source>
        <translation>Ángulo con signo con 3 puntos</translation>
    </message>
    <message>
        <source>Signed distance point to line</source>
        <translation>Distancia con signo punto-línea</translation>
    </message>
    <message>
        <source>Signed distance point-point on plane with ref point</source>
        <translation>Distancia con signo punto-punto en un plano con punto de referencia</translation>
    </message>
    <message>
        <source>Sum of functions</source>
        <translation>Suma de funciones</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ChooseModelForSuperimpositionDialog</name>
    <message>
        <source>Compare</source>
        <translation>Comparar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Choose models to superimposition</source>
        <translation>Elegir los modelos para la superposición</translation>
    </message>
    <message>
        <source>First model</source>
        <translation>Primer modelo</translation>
    </message>
    <message>
        <source>Second model</source>
        <translation>Segundo modelo</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ClientAccountDialog</name>
    <message>
        <source>Client Account Data</source>
        <translation>Datos de la cuenta del cliente</translation>
    </message>
    <message>
        <source>Surgeon</source>
        <translation>Cirujano</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>País</translation>
    </message>
    <message>
        <source>Select Jaw Type</source>
        <translation>Seleccionar el tipo de arcada</translation>
    </message>
    <message>
        <source>Upper jaw</source>
        <translation>Arcada superior</translation>
    </message>
    <message>
        <source>Lower jaw</source>
        <translation>Arcada inferior</translation>
    </message>
    <message>
        <source>Verification of Dicom Information</source>
        <translation>Verificación de la información DICOM</translation>
    </message>
    <message>
        <source>Patient Name</source>
        <translation>Apellido del paciente</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Creation date</source>
        <translation>Fecha de creación</translation>
    </message>
    <message>
        <source>Name - Displayed in the Shell of Shared People</source>
        <translation>Nombre - mostrado en la interfaz de personas compartidas</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ContourTabWidget</name>
    <message>
        <source>To start defining contours please select tooth on a contour tab.</source>
        <translation>Para empezar a definir contornos seleccione un diente en la pestaña de contornos.</translation>
    </message>
    <message>
        <source>To change tooth axis please select tooth on a contour tab.
Then clip teeth.</source>
        <translation>Para cambiar el eje del diente seleccione un diente en la pestaña de contornos.
Después recorte los dientes.</translation>
    </message>
    <message>
        <source>To change tooth axis please select tooth on a contour tab.
Then add the cones.</source>
        <translation>Para cambiar el eje del diente seleccione un diente en la pestaña de contornos.
Después añada los conos.</translation>
    </message>
    <message>
        <source>Attachment import</source>
        <translation>Importación de attachment</translation>
    </message>
    <message>
        <source>Select parent tooth</source>
        <translation>Seleccionar el diente portador</translation>
    </message>
    <message>
        <source>Aligners</source>
        <translation>Alineadores</translation>
    </message>
    <message>
        <source>Open model file</source>
        <translation>Abrir archivo de modelo</translation>
    </message>
    <message>
        <source>Model files (*.stl)</source>
        <translation>Archivos de modelo (*.stl)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>No objects found</source>
        <translation>No se encontraron objetos</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>All contours are accepted!</source>
        <translation>¡Todos los contornos están aceptados!</translation>
    </message>
    <message>
        <source>Contour already created</source>
        <translation>Contorno ya creado</translation>
    </message>
    <message>
        <source>Pick at least 4 points</source>
        <translation>Elija al menos 4 puntos</translation>
    </message>
    <message>
        <source>All contours are ready!</source>
        <translation>¡Todos los contornos están listos!</translation>
    </message>
    <message>
        <source>Create at least 1 contour</source>
        <translation>Cree al menos 1 contorno</translation>
    </message>
    <message>
        <source>Defining other contours will not be possible when you accept existing contours!</source>
        <translation>¡No será posible definir otros contornos cuando acepte los contornos existentes!</translation>
    </message>
    <message>
        <source>Finding contours is not possible for this model.
Try using the manual mode.
</source>
        <translation>La búsqueda de contornos no es posible para este modelo.
Pruebe el modo manual.
</translation>
    </message>
    <message>
        <source>Finding contours is ready!</source>
        <translation>¡La búsqueda de contornos ha terminado!</translation>
    </message>
    <message>
        <source>Teeth segmentation is ready!</source>
        <translation>¡La segmentación de los dientes está lista!</translation>
    </message>
    <message>
        <source>Arch 3D</source>
        <translation>Arcada 3D</translation>
    </message>
    <message>
        <source>Check collisions after move</source>
        <translation>Comprobar colisiones tras el movimiento</translation>
    </message>
    <message>
        <source>Recalculate collisions</source>
        <translation>Recalcular colisiones</translation>
    </message>
    <message>
        <source>Move points on plane</source>
        <translation>Mover los puntos sobre el plano</translation>
    </message>
    <message>
        <source>Biomehanic</source>
        <translation>Biomecánica</translation>
    </message>
    <message>
        <source>Align view to plane</source>
        <translation>Alinear la vista con el plano</translation>
    </message>
    <message>
        <source>Soft tissue</source>
        <translation>Tejidos blandos</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Ajuste</translation>
    </message>
    <message>
        <source>[FRONT] Front-back range</source>
        <translation>[FRENTE] Rango anteroposterior</translation>
    </message>
    <message>
        <source>[SIDE] Mesial-distal range</source>
        <translation>[LADO] Rango mesiodistal</translation>
    </message>
    <message>
        <source>[DEPTH] range</source>
        <translation>[PROFUNDIDAD] Rango</translation>
    </message>
    <message>
        <source>Selected : </source>
        <translation>Seleccionado : </translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Intermedia</translation>
    </message>
    <message>
        <source>Change layout name</source>
        <translation>Cambiar nombre de la disposición</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nuevo nombre:</translation>
    </message>
    <message>
        <source>Copy layout</source>
        <translation>Copiar disposición</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Set-up</translation>
    </message>
    <message>
        <source>Teeth Segmentation</source>
        <translation>Segmentación de dientes</translation>
    </message>
    <message>
        <source>Selected : NONE</source>
        <translation>Seleccionado : NINGUNO</translation>
    </message>
    <message>
        <source>Step 0: Choose segmentation method</source>
        <translation>Paso 0: elegir el método de segmentación</translation>
    </message>
    <message>
        <source>Step 1: Select points on upper teeth</source>
        <translation>Paso 1: elegir puntos en los dientes superiores</translation>
    </message>
    <message>
        <source>Step 2: Select points on lower teeth</source>
        <translation>Paso 2: elegir puntos en los dientes inferiores</translation>
    </message>
    <message>
        <source>Step 3: Check contours on upper teeth</source>
        <translation>Paso 3: comprobar los contornos de los dientes superiores</translation>
    </message>
    <message>
        <source>Step 4: Check contours on lower teeth</source>
        <translation>Paso 4: comprobar los contornos de los dientes inferiores</translation>
    </message>
    <message>
        <source>Step 5: Check cones on upper teeth</source>
        <translation>Paso 5: comprobar los conos de los dientes superiores</translation>
    </message>
    <message>
        <source>Step 6: Check cones on lower teeth</source>
        <translation>Paso 6: comprobar los conos de los dientes inferiores</translation>
    </message>
    <message>
        <source>Step 7: Finalize</source>
        <translation>Paso 7: finalizar</translation>
    </message>
    <message>
        <source> - Select points on upper teeth</source>
        <translation> - Elegir puntos en los dientes superiores</translation>
    </message>
    <message>
        <source> - Select points on lower teeth</source>
        <translation> - Elegir puntos en los dientes inferiores</translation>
    </message>
    <message>
        <source> - Check contours on upper teeth</source>
        <translation> - Comprobar los contornos de los dientes superiores</translation>
    </message>
    <message>
        <source> - Check contours on lower teeth</source>
        <translation> - Comprobar los contornos de los dientes inferiores</translation>
    </message>
    <message>
        <source> - Check cones on upper teeth</source>
        <translation> - Comprobar los conos de los dientes superiores</translation>
    </message>
    <message>
        <source> - Check cones on lower teeth</source>
        <translation> - Comprobar los conos de los dientes inferiores</translation>
    </message>
    <message>
        <source> - Finalize</source>
        <translation> - Finalizar</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Finalizar</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Smile simulation</source>
        <translation>Simulación de la sonrisa</translation>
    </message>
    <message>
        <source>Picture rotation</source>
        <translation>Rotación de la imagen</translation>
    </message>
    <message>
        <source>Picture transparency</source>
        <translation>Transparencia de la imagen</translation>
    </message>
    <message>
        <source>Tilt</source>
        <translation>Inclinación</translation>
    </message>
    <message>
        <source>Defining teeth contours</source>
        <translation>Definición de los contornos de los dientes</translation>
    </message>
    <message>
        <source>Clip teeth</source>
        <translation>Recortar dientes</translation>
    </message>
    <message>
        <source>Add cones</source>
        <translation>Añadir conos</translation>
    </message>
    <message>
        <source>Teeth segmentation</source>
        <translation>Segmentación de dientes</translation>
    </message>
    <message>
        <source>Change teeth contours</source>
        <translation>Cambiar los contornos de los dientes</translation>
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
        <translation>Puntos vecinos que mover</translation>
    </message>
    <message>
        <source>Cone size</source>
        <translation>Tamaño del cono</translation>
    </message>
    <message>
        <source>Cone rotation</source>
        <translation>Rotación del cono</translation>
    </message>
    <message>
        <source>Select tooth:</source>
        <translation>Seleccionar diente:</translation>
    </message>
    <message>
        <source>current tooth </source>
        <translation>diente actual </translation>
    </message>
    <message>
        <source>Create contour</source>
        <translation>Crear contorno</translation>
    </message>
    <message>
        <source>Remove contour</source>
        <translation>Eliminar contorno</translation>
    </message>
    <message>
        <source>Accept all contours</source>
        <translation>Aceptar todos los contornos</translation>
    </message>
    <message>
        <source>Aligner</source>
        <translation>Alineador</translation>
    </message>
    <message>
        <source>Layout 1</source>
        <translation>Disposición 1</translation>
    </message>
    <message>
        <source>Layout 2</source>
        <translation>Disposición 2</translation>
    </message>
    <message>
        <source>Create layout from brackets on wire</source>
        <translation>Crear disposición desde los brackets sobre el arco</translation>
    </message>
    <message>
        <source>Add intermediate position</source>
        <translation>Añadir posición intermedia</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Diente</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Dientes</translation>
    </message>
    <message>
        <source>Min deviation</source>
        <translation>Desviación mín.</translation>
    </message>
    <message>
        <source>Max deviation</source>
        <translation>Desviación máx.</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotación</translation>
    </message>
    <message>
        <source>Calculate teeth distances</source>
        <translation>Calcular distancias de los dientes</translation>
    </message>
    <message>
        <source>Max move per step</source>
        <translation>Movimiento máx. por etapa</translation>
    </message>
    <message>
        <source>Max rotation per step</source>
        <translation>Rotación máx. por etapa</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Ambas</translation>
    </message>
    <message>
        <source>Only upper jaw</source>
        <translation>Solo arcada superior</translation>
    </message>
    <message>
        <source>Only lower jaw</source>
        <translation>Solo arcada inferior</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Upload setup</source>
        <translation>Subir set-up</translation>
    </message>
    <message>
        <source>Upload model to server</source>
        <translation>Subir el modelo al servidor</translation>
    </message>
    <message>
        <source>Create layout from 3D arch</source>
        <translation>Crear disposición desde la arcada 3D</translation>
    </message>
    <message>
        <source>Create layout from arch</source>
        <translation>Crear disposición desde la arcada</translation>
    </message>
    <message>
        <source>Calculate tooth position from</source>
        <translation>Calcular la posición del diente a partir de</translation>
    </message>
    <message>
        <source>measurements</source>
        <translation>mediciones</translation>
    </message>
    <message>
        <source>long axis</source>
        <translation>eje largo</translation>
    </message>
    <message>
        <source>Add attachment</source>
        <translation>Añadir attachment</translation>
    </message>
    <message>
        <source>Screw movement</source>
        <translation>Movimiento helicoidal</translation>
    </message>
    <message>
        <source>Show plane of rotatnion</source>
        <translation>Mostrar plano de rotación</translation>
    </message>
    <message>
        <source>Show 3D arch</source>
        <translation>Mostrar arcada 3D</translation>
    </message>
    <message>
        <source>Show 3D arch in global scope</source>
        <translation>Mostrar arcada 3D en el ámbito global</translation>
    </message>
    <message>
        <source>Simulate soft tissue movement</source>
        <translation>Simular el movimiento de tejidos blandos</translation>
    </message>
    <message>
        <source>Show stripping for all teeth</source>
        <translation>Mostrar stripping de todos los dientes</translation>
    </message>
    <message>
        <source>Superimpose model</source>
        <translation>Superponer modelo</translation>
    </message>
    <message>
        <source>Initial position</source>
        <translation>Posición inicial</translation>
    </message>
    <message>
        <source>Final position</source>
        <translation>Posición final</translation>
    </message>
    <message>
        <source>Edit picture</source>
        <translation>Editar imagen</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Move left</source>
        <translation>Mover a la izquierda</translation>
    </message>
    <message>
        <source>Move right</source>
        <translation>Mover a la derecha</translation>
    </message>
    <message>
        <source>Move forward</source>
        <translation>Mover hacia delante</translation>
    </message>
    <message>
        <source>Move backward</source>
        <translation>Mover hacia atrás</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Tilt picture</source>
        <translation>Inclinar imagen</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Diente %1</translation>
    </message>
    <message>
        <source>Hide gingivae</source>
        <translation>Ocultar encías</translation>
    </message>
    <message>
        <source>Show brackets</source>
        <translation>Mostrar brackets</translation>
    </message>
    <message>
        <source>Show arches</source>
        <translation>Mostrar arcos</translation>
    </message>
    <message>
        <source>Show brackets on wires</source>
        <translation>Mostrar brackets sobre los arcos</translation>
    </message>
    <message>
        <source>Show only selected tooth</source>
        <translation>Mostrar solo el diente seleccionado</translation>
    </message>
    <message>
        <source>Show occlusal plane</source>
        <translation>Mostrar plano oclusal</translation>
    </message>
    <message>
        <source>Show tooth contours</source>
        <translation>Mostrar contornos de los dientes</translation>
    </message>
    <message>
        <source>Automatically update occlusion</source>
        <translation>Actualizar la oclusión automáticamente</translation>
    </message>
    <message>
        <source>Set center of resistance</source>
        <translation>Establecer centro de resistencia</translation>
    </message>
    <message>
        <source>Move COR vector</source>
        <translation>Mover el vector del centro de resistencia</translation>
    </message>
    <message>
        <source>Detect collisions</source>
        <translation>Detectar colisiones</translation>
    </message>
    <message>
        <source>Cut teeth</source>
        <translation>Cortar dientes</translation>
    </message>
    <message>
        <source>Disable attachments</source>
        <translation>Desactivar attachments</translation>
    </message>
    <message>
        <source>Disable points of pressure</source>
        <translation>Desactivar puntos de presión</translation>
    </message>
    <message>
        <source>Disable other elements</source>
        <translation>Desactivar otros elementos</translation>
    </message>
    <message>
        <source>Restrict movement to bone</source>
        <translation>Limitar el movimiento al hueso</translation>
    </message>
    <message>
        <source>Rename layout</source>
        <translation>Renombrar disposición</translation>
    </message>
    <message>
        <source>Remove layout</source>
        <translation>Eliminar disposición</translation>
    </message>
    <message>
        <source>Upper jaw</source>
        <translation>Arcada superior</translation>
    </message>
    <message>
        <source>step</source>
        <translation>etapa</translation>
    </message>
    <message>
        <source>Lower jaw</source>
        <translation>Arcada inferior</translation>
    </message>
    <message>
        <source>Setup superimposition</source>
        <translation>Superposición del set-up</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibración</translation>
    </message>
    <message>
        <source>Please calibrate picture first.</source>
        <translation>Calibre primero la imagen.</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <source>Right click to place point. Left mouse click over point and drag to move it.</source>
        <translation>Clic derecho para colocar un punto. Clic izquierdo sobre el punto y arrastrar para moverlo.</translation>
    </message>
    <message>
        <source>Zoom in and out using mouse wheel</source>
        <translation>Acercar y alejar con la rueda del ratón</translation>
    </message>
    <message>
        <source>Reset points</source>
        <translation>Restablecer puntos</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Only upper jaw : </source>
        <translation>Solo arcada superior : </translation>
    </message>
    <message>
        <source> steps</source>
        <translation> etapas</translation>
    </message>
    <message>
        <source>Only lower jaw : </source>
        <translation>Solo arcada inferior : </translation>
    </message>
    <message>
        <source>Both : </source>
        <translation>Ambas : </translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>No contours</source>
        <translation>Sin contornos</translation>
    </message>
    <message>
        <source>Please define at least one contour</source>
        <translation>Defina al menos un contorno</translation>
    </message>
    <message>
        <source>Contour creation failed</source>
        <translation>La creación del contorno ha fallado</translation>
    </message>
    <message>
        <source>Calculating setup distances</source>
        <translation>Calculando las distancias del set-up</translation>
    </message>
    <message>
        <source>Teeth segmentation failed!</source>
        <translation>¡La segmentación de los dientes ha fallado!</translation>
    </message>
    <message>
        <source>Second maxilla</source>
        <translation>Segundo maxilar</translation>
    </message>
    <message>
        <source>Second mandible</source>
        <translation>Segunda mandíbula</translation>
    </message>
    <message>
        <source>No layout was made: the 3D arch has a place for none of the teeth. It is drawn through the teeth&apos;s measured widths and needs at least three measured teeth on each side of the midline.</source>
        <translation>No se creó ninguna disposición: la arcada 3D no tiene lugar para ninguno de los dientes. Se traza a través de los anchos medidos de los dientes y necesita al menos tres dientes medidos a cada lado de la línea media.</translation>
    </message>
    <message>
        <source>Cancel segmentation</source>
        <translation>Cancelar segmentación</translation>
    </message>
    <message>
        <source>Cancel the segmentation? The contours of all teeth will be discarded.</source>
        <translation>¿Cancelar la segmentación? Se descartarán los contornos de todos los dientes.</translation>
    </message>
    <message>
        <source>These teeth have no measured brackets; their aligner positions are measured on their own surface:
%1</source>
        <translation>Estos dientes no tienen brackets medidos; sus posiciones en los alineadores se miden sobre su propia superficie:
%1</translation>
    </message>
    <message>
        <source>No contour could be traced from the points of: %1
Pick at least 4 points round the foot of each of these teeth (the upper ones in the previous step), or remove its contour.</source>
        <translation>No se pudo trazar ningún contorno a partir de los puntos de: %1
Elija al menos 4 puntos alrededor del cuello de cada uno de estos dientes (los superiores en el paso anterior) o elimine su contorno.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::CracowTabWidget</name>
    <message>
        <source>Upper palate</source>
        <translation>Paladar superior</translation>
    </message>
    <message>
        <source>Upper 3-3</source>
        <translation>Superior 3-3</translation>
    </message>
    <message>
        <source>Upper 6-6</source>
        <translation>Superior 6-6</translation>
    </message>
    <message>
        <source>Lower palate</source>
        <translation>Paladar inferior</translation>
    </message>
    <message>
        <source>Lower 3-3</source>
        <translation>Inferior 3-3</translation>
    </message>
    <message>
        <source>Lower 6-6</source>
        <translation>Inferior 6-6</translation>
    </message>
    <message>
        <source>Upper reference</source>
        <translation>Referencia superior</translation>
    </message>
    <message>
        <source>Lower reference</source>
        <translation>Referencia inferior</translation>
    </message>
    <message>
        <source>Arch length upper</source>
        <translation>Longitud de la arcada superior</translation>
    </message>
    <message>
        <source>Arch length lower</source>
        <translation>Longitud de la arcada inferior</translation>
    </message>
    <message>
        <source>Width upper 6+6</source>
        <translation>Anchura superior 6+6</translation>
    </message>
    <message>
        <source>Width upper 3+3</source>
        <translation>Anchura superior 3+3</translation>
    </message>
    <message>
        <source>Upper length</source>
        <translation>Longitud superior</translation>
    </message>
    <message>
        <source>Width lower 6+6</source>
        <translation>Anchura inferior 6+6</translation>
    </message>
    <message>
        <source>Width lower 3+3</source>
        <translation>Anchura inferior 3+3</translation>
    </message>
    <message>
        <source>Lower length</source>
        <translation>Longitud inferior</translation>
    </message>
    <message>
        <source>S1:BEFORE</source>
        <translation>S1:ANTES</translation>
    </message>
    <message>
        <source>S2:AFTER</source>
        <translation>S2:DESPUÉS</translation>
    </message>
    <message>
        <source>DIFF</source>
        <translation>DIF</translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation>Estadística</translation>
    </message>
    <message>
        <source>Phantom teeth</source>
        <translation>Dientes fantasma</translation>
    </message>
    <message>
        <source>Set as value before setup</source>
        <translation>Establecer como valor antes del set-up</translation>
    </message>
    <message>
        <source>Add phantom tooth</source>
        <translation>Añadir diente fantasma</translation>
    </message>
    <message>
        <source>Choose phantom tooth</source>
        <translation>Elegir diente fantasma</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Diente %1</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::CustomViewPaneMenu</name>
    <message>
        <source>Top</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Delante</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Detrás</translation>
    </message>
    <message>
        <source>Set picture</source>
        <translation>Establecer imagen</translation>
    </message>
    <message>
        <source>Set note</source>
        <translation>Establecer nota</translation>
    </message>
    <message>
        <source>Set newest note</source>
        <translation>Establecer la nota más reciente</translation>
    </message>
    <message>
        <source>Set oldest note</source>
        <translation>Establecer la nota más antigua</translation>
    </message>
    <message>
        <source>Set model</source>
        <translation>Establecer modelo</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>Elegir imagen</translation>
    </message>
    <message>
        <source>Pick note</source>
        <translation>Elegir nota</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::CutPreviewWindow</name>
    <message>
        <source>Cut preview</source>
        <translation>Vista previa del corte</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::CutTeethFloatingWindow</name>
    <message>
        <source>Cut teeth</source>
        <translation>Cortar dientes</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::DBPatientStatusDialog</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::DBPatientStatusWidget</name>
    <message>
        <source>Patient status</source>
        <translation>Estado del paciente</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::DICOMWidget</name>
    <message>
        <source>Create panoramic view</source>
        <translation>Crear vista panorámica</translation>
    </message>
    <message>
        <source>Remove point</source>
        <translation>Eliminar punto</translation>
    </message>
    <message>
        <source>Add point before</source>
        <translation>Añadir punto antes</translation>
    </message>
    <message>
        <source>Add point after</source>
        <translation>Añadir punto después</translation>
    </message>
    <message>
        <source>Remove all points</source>
        <translation>Eliminar todos los puntos</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Maxilar</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Mandíbula</translation>
    </message>
    <message>
        <source>Set panoramic curve</source>
        <translation>Establecer curva panorámica</translation>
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
        <translation>Valor</translation>
    </message>
    <message>
        <source>Hu</source>
        <translation>HU</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>Nitidez</translation>
    </message>
    <message>
        <source>Panoramic curve</source>
        <translation>Curva panorámica</translation>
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
        <translation>Añadir implante</translation>
    </message>
    <message>
        <source>Add mandible implant</source>
        <translation>Añadir implante mandibular</translation>
    </message>
    <message>
        <source>Add maxilla implant</source>
        <translation>Añadir implante maxilar</translation>
    </message>
    <message>
        <source>Finish nerve points</source>
        <translation>Terminar puntos del nervio</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::DiagnosticWizard</name>
    <message>
        <source>Crossbite</source>
        <translation>Mordida cruzada</translation>
    </message>
    <message>
        <source>Overhang</source>
        <translation>Resalte</translation>
    </message>
    <message>
        <source>Asymetry</source>
        <translation>Asimetría</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Sobremordida</translation>
    </message>
    <message>
        <source>Openbite</source>
        <translation>Mordida abierta</translation>
    </message>
    <message>
        <source>Crossbite front/back</source>
        <translation>Mordida cruzada anterior/posterior</translation>
    </message>
    <message>
        <source>Openbite front</source>
        <translation>Mordida abierta anterior</translation>
    </message>
    <message>
        <source>Present milk teeth</source>
        <translation>Dientes temporales presentes</translation>
    </message>
    <message>
        <source>Ectopic eruption</source>
        <translation>Erupción ectópica</translation>
    </message>
    <message>
        <source>Additional teeth</source>
        <translation>Dientes supernumerarios</translation>
    </message>
    <message>
        <source>Delayed teeth eruption</source>
        <translation>Erupción dental retrasada</translation>
    </message>
    <message>
        <source>Ankylosis milk molars</source>
        <translation>Anquilosis de molares temporales</translation>
    </message>
    <message>
        <source>Diastema</source>
        <translation>Diastema</translation>
    </message>
    <message>
        <source>Transposition</source>
        <translation>Transposición</translation>
    </message>
    <message>
        <source>Primary eruption disorder</source>
        <translation>Fallo primario de erupción</translation>
    </message>
    <message>
        <source>Traumatic teeth displacement</source>
        <translation>Desplazamiento dental traumático</translation>
    </message>
    <message>
        <source>Diagnosis made by:</source>
        <translation>Diagnóstico realizado por:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <source>If patient end growth</source>
        <translation>Si el paciente ha terminado el crecimiento</translation>
    </message>
    <message>
        <source>Front-back</source>
        <translation>Anteroposterior</translation>
    </message>
    <message>
        <source>Class I</source>
        <translation>Clase I</translation>
    </message>
    <message>
        <source>Class II, gr. 1</source>
        <translation>Clase II, div. 1</translation>
    </message>
    <message>
        <source>Class II, gr. 2</source>
        <translation>Clase II, div. 2</translation>
    </message>
    <message>
        <source>Class III</source>
        <translation>Clase III</translation>
    </message>
    <message>
        <source>skeletal</source>
        <translation>esquelética</translation>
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
        <translation>Vertical</translation>
    </message>
    <message>
        <source>skeletal asymetry</source>
        <translation>asimetría esquelética</translation>
    </message>
    <message>
        <source>dental asymetry</source>
        <translation>asimetría dental</translation>
    </message>
    <message>
        <source>Lack of permanent teeth</source>
        <translation>Falta de dientes permanentes</translation>
    </message>
    <message>
        <source>Different</source>
        <translation>Otro</translation>
    </message>
    <message>
        <source>Crowding</source>
        <translation>Apiñamiento</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SÍ</translation>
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
        <translation>Adicional</translation>
    </message>
    <message>
        <source>Board Bollard</source>
        <translation>Board Bollard</translation>
    </message>
    <message>
        <source>Obserwation</source>
        <translation>Observación</translation>
    </message>
    <message>
        <source>Camouflage</source>
        <translation>Camuflaje</translation>
    </message>
    <message>
        <source>Surgery</source>
        <translation>Cirugía</translation>
    </message>
    <message>
        <source>Bite problems</source>
        <translation>Problemas de mordida</translation>
    </message>
    <message>
        <source>Patient</source>
        <translation>Paciente</translation>
    </message>
    <message>
        <source>mature</source>
        <translation>adulto</translation>
    </message>
    <message>
        <source>kid</source>
        <translation>niño</translation>
    </message>
    <message>
        <source>Defect</source>
        <translation>Anomalía</translation>
    </message>
    <message>
        <source>skeletal defect</source>
        <translation>anomalía esquelética</translation>
    </message>
    <message>
        <source>dental defect</source>
        <translation>anomalía dental</translation>
    </message>
    <message>
        <source>Additional disease</source>
        <translation>Enfermedad adicional</translation>
    </message>
    <message>
        <source>Orthodontic treatment</source>
        <translation>Tratamiento ortodóncico</translation>
    </message>
    <message>
        <source>Additional devices</source>
        <translation>Aparatos adicionales</translation>
    </message>
    <message>
        <source>Treatment orto/perio/protet/implant</source>
        <translation>Tratamiento orto/perio/prótesis/implantes</translation>
    </message>
    <message>
        <source>Necessary surgical treatment</source>
        <translation>Tratamiento quirúrgico necesario</translation>
    </message>
    <message>
        <source>Orthodontic treatment (camouflage)</source>
        <translation>Tratamiento ortodóncico (camuflaje)</translation>
    </message>
    <message>
        <source>Patient end growth</source>
        <translation>Crecimiento del paciente terminado</translation>
    </message>
    <message>
        <source>Add diseases (ex. perio, ssz, no many teeth, different) that require specialized treatment</source>
        <translation>Añada enfermedades (p. ej. perio, ATM, muchos dientes ausentes, otras) que requieren tratamiento especializado</translation>
    </message>
    <message>
        <source>Add devices</source>
        <translation>Añadir aparatos</translation>
    </message>
    <message>
        <source>Defect type</source>
        <translation>Tipo de anomalía</translation>
    </message>
    <message>
        <source>Growth affect effects of treatment</source>
        <translation>El crecimiento afecta a los efectos del tratamiento</translation>
    </message>
    <message>
        <source>Necessary surgery</source>
        <translation>Cirugía necesaria</translation>
    </message>
    <message>
        <source>Orthodontic TreatmentAddDevices (camouflage)</source>
        <translation>Tratamiento ortodóncico, aparatos adicionales (camuflaje)</translation>
    </message>
    <message>
        <source>Orthopedic treatments / functional necessary</source>
        <translation>Tratamientos ortopédicos / funcionales necesarios</translation>
    </message>
    <message>
        <source>Growth makes it difficult to treatment</source>
        <translation>El crecimiento dificulta el tratamiento</translation>
    </message>
    <message>
        <source>Initial / limited treatment recommended</source>
        <translation>Se recomienda tratamiento inicial / limitado</translation>
    </message>
    <message>
        <source>Observation then orthodontic treatment</source>
        <translation>Observación y después tratamiento ortodóncico</translation>
    </message>
    <message>
        <source>Observation then orthodontic treatment (possibly camouflage)</source>
        <translation>Observación y después tratamiento ortodóncico (posiblemente camuflaje)</translation>
    </message>
    <message>
        <source>Narrow jaw</source>
        <translation>Maxilar estrecho</translation>
    </message>
    <message>
        <source>Defects class 3</source>
        <translation>Anomalías de clase 3</translation>
    </message>
    <message>
        <source>Defects class 2</source>
        <translation>Anomalías de clase 2</translation>
    </message>
    <message>
        <source>Overbite/short face, Openbite/long face</source>
        <translation>Sobremordida/cara corta, mordida abierta/cara larga</translation>
    </message>
    <message>
        <source>Necessary orthopedic effect</source>
        <translation>Efecto ortopédico necesario</translation>
    </message>
    <message>
        <source>Patient age</source>
        <translation>Edad del paciente</translation>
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
        <translation>Edad: &lt;11</translation>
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
        <translation>Edad: 11-15</translation>
    </message>
    <message>
        <source>Hyrax</source>
        <translation>Hyrax</translation>
    </message>
    <message>
        <source>Palatal implants</source>
        <translation>Implantes palatinos</translation>
    </message>
    <message>
        <source>Age: &gt; 15</source>
        <translation>Edad: &gt; 15</translation>
    </message>
    <message>
        <source>SARPE</source>
        <translation>SARPE</translation>
    </message>
    <message>
        <source>Age is not essential</source>
        <translation>La edad no es determinante</translation>
    </message>
    <message>
        <source>Patient during puberty</source>
        <translation>Paciente en la pubertad</translation>
    </message>
    <message>
        <source>Puberty was</source>
        <translation>Pubertad pasada</translation>
    </message>
    <message>
        <source>Camuflage posible?</source>
        <translation>¿Camuflaje posible?</translation>
    </message>
    <message>
        <source>No orthopedic effect</source>
        <translation>Sin efecto ortopédico</translation>
    </message>
    <message>
        <source>Correction of anterior crossbite</source>
        <translation>Corrección de la mordida cruzada anterior</translation>
    </message>
    <message>
        <source>Defect concerns:</source>
        <translation>La anomalía afecta a:</translation>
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
        <translation>Edad &lt; 10</translation>
    </message>
    <message>
        <source>Face mask</source>
        <translation>Máscara facial</translation>
    </message>
    <message>
        <source>Age &gt; 10</source>
        <translation>Edad &gt; 10</translation>
    </message>
    <message>
        <source>Does anyone in the family had a similar defect?</source>
        <translation>¿Alguien en la familia ha tenido una anomalía similar?</translation>
    </message>
    <message>
        <source>Had</source>
        <translation>Ha tenido</translation>
    </message>
    <message>
        <source>Patient before or on begining puberty?</source>
        <translation>¿Paciente antes o al comienzo de la pubertad?</translation>
    </message>
    <message>
        <source>DIAGNOSIS</source>
        <translation>DIAGNÓSTICO</translation>
    </message>
    <message>
        <source>TREAT</source>
        <translation>TRATAR</translation>
    </message>
    <message>
        <source>NO Treat</source>
        <translation>NO tratar</translation>
    </message>
    <message>
        <source>NO Treat device</source>
        <translation>NO tratar, aparato</translation>
    </message>
    <message>
        <source>NO Treat temporary</source>
        <translation>NO tratar, temporal</translation>
    </message>
    <message>
        <source>DIAGNOSIS - camuflage treatment</source>
        <translation>DIAGNÓSTICO - tratamiento de camuflaje</translation>
    </message>
    <message>
        <source>DIAGNOSIS - surgery</source>
        <translation>DIAGNÓSTICO - cirugía</translation>
    </message>
    <message>
        <source>DIAGNOSIS - wait for puberty</source>
        <translation>DIAGNÓSTICO - esperar a la pubertad</translation>
    </message>
    <message>
        <source>DIAGNOSIS - Adjust the position of the incisors and wait for puberty</source>
        <translation>DIAGNÓSTICO - ajustar la posición de los incisivos y esperar a la pubertad</translation>
    </message>
    <message>
        <source>DIAGNOSIS - cure to correct anterior crossbite</source>
        <translation>DIAGNÓSTICO - tratamiento para corregir la mordida cruzada anterior</translation>
    </message>
    <message>
        <source>Treat</source>
        <translation>Tratar</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Problemas</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Edad</translation>
    </message>
    <message>
        <source>Mature</source>
        <translation>Adulto</translation>
    </message>
    <message>
        <source>No treat</source>
        <translation>No tratar</translation>
    </message>
    <message>
        <source>Kid</source>
        <translation>Niño</translation>
    </message>
    <message>
        <source>End growth</source>
        <translation>Crecimiento terminado</translation>
    </message>
    <message>
        <source>Add diseases</source>
        <translation>Añadir enfermedades</translation>
    </message>
    <message>
        <source>Treatment effectivnes</source>
        <translation>Eficacia del tratamiento</translation>
    </message>
    <message>
        <source>Ortophedic treatment</source>
        <translation>Tratamiento ortopédico</translation>
    </message>
    <message>
        <source>Growth problem</source>
        <translation>Problema de crecimiento</translation>
    </message>
    <message>
        <source>Pre treatment</source>
        <translation>Pretratamiento</translation>
    </message>
    <message>
        <source>Observation treatment</source>
        <translation>Observación</translation>
    </message>
    <message>
        <source>Age &lt; 11</source>
        <translation>Edad &lt; 11</translation>
    </message>
    <message>
        <source>Age 11-15</source>
        <translation>Edad 11-15</translation>
    </message>
    <message>
        <source>Age &gt; 15</source>
        <translation>Edad &gt; 15</translation>
    </message>
    <message>
        <source>Class 2</source>
        <translation>Clase 2</translation>
    </message>
    <message>
        <source>During puberty</source>
        <translation>Durante la pubertad</translation>
    </message>
    <message>
        <source>Was prubery</source>
        <translation>Pubertad pasada</translation>
    </message>
    <message>
        <source>Camuflage</source>
        <translation>Camuflaje</translation>
    </message>
    <message>
        <source>Class 3</source>
        <translation>Clase 3</translation>
    </message>
    <message>
        <source>Mx or Mn</source>
        <translation>Mx o Md</translation>
    </message>
    <message>
        <source>Is defect in family</source>
        <translation>¿Anomalía en la familia?</translation>
    </message>
    <message>
        <source>Defect in family</source>
        <translation>Anomalía en la familia</translation>
    </message>
    <message>
        <source>No defect in family</source>
        <translation>Sin anomalía en la familia</translation>
    </message>
    <message>
        <source>Shortface / longface</source>
        <translation>Cara corta / cara larga</translation>
    </message>
    <message>
        <source>Treat </source>
        <translation>Tratar </translation>
    </message>
    <message>
        <source>Puberty</source>
        <translation>Pubertad</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::DoctorInterviewWizard</name>
    <message>
        <source>1. Speech</source>
        <translation>1. Habla</translation>
    </message>
    <message>
        <source>Speech correct</source>
        <translation>Habla correcta</translation>
    </message>
    <message>
        <source>Spech i	ncorrect</source>
        <translation>Habla incorrecta</translation>
    </message>
    <message>
        <source>2. Face proportion</source>
        <translation>2. Proporciones faciales</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Correctas</translation>
    </message>
    <message>
        <source>Incorrect</source>
        <translation>Incorrectas</translation>
    </message>
    <message>
        <source>3. Gingival smile</source>
        <translation>3. Sonrisa gingival</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SÍ</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>4. During smile are lip excessively covers the upper incisors?</source>
        <translation>4. Al sonreír, ¿el labio cubre en exceso los incisivos superiores?</translation>
    </message>
    <message>
        <source>5. Black corridors</source>
        <translation>5. Corredores bucales negros</translation>
    </message>
    <message>
        <source>6. Mandible motion range</source>
        <translation>6. Rango de movimiento mandibular</translation>
    </message>
    <message>
        <source>In norm</source>
        <translation>Dentro de la norma</translation>
    </message>
    <message>
        <source>Limited</source>
        <translation>Limitado</translation>
    </message>
    <message>
        <source>7. Proportions of teeth</source>
        <translation>7. Proporciones de los dientes</translation>
    </message>
    <message>
        <source>8. Gingiva construction</source>
        <translation>8. Arquitectura gingival</translation>
    </message>
    <message>
        <source>Gingiva correct</source>
        <translation>Encía correcta</translation>
    </message>
    <message>
        <source>Gingiva incorrect</source>
        <translation>Encía incorrecta</translation>
    </message>
    <message>
        <source>9. Oral hygiene</source>
        <translation>9. Higiene oral</translation>
    </message>
    <message>
        <source>1 - bad</source>
        <translation>1 - mala</translation>
    </message>
    <message>
        <source>5 - good</source>
        <translation>5 - buena</translation>
    </message>
    <message>
        <source>10. Is required professional hygienisation?</source>
        <translation>10. ¿Se necesita una higiene profesional?</translation>
    </message>
    <message>
        <source>11. Necessary medical treatment</source>
        <translation>11. Tratamiento médico necesario</translation>
    </message>
    <message>
        <source>Gingivitis</source>
        <translation>Gingivitis</translation>
    </message>
    <message>
        <source>Periodontitis</source>
        <translation>Periodontitis</translation>
    </message>
    <message>
        <source>13. Other notes?</source>
        <translation>13. ¿Otras observaciones?</translation>
    </message>
    <message>
        <source>Clinical study</source>
        <translation>Exploración clínica</translation>
    </message>
    <message>
        <source>4. During smile</source>
        <translation>4. Al sonreír</translation>
    </message>
    <message>
        <source>10. Professional hygienisation</source>
        <translation>10. Higiene profesional</translation>
    </message>
    <message>
        <source>12. Inflammations</source>
        <translation>12. Inflamaciones</translation>
    </message>
    <message>
        <source>13. Other notes</source>
        <translation>13. Otras observaciones</translation>
    </message>
    <message>
        <source>14. RTG</source>
        <translation>14. Radiografía</translation>
    </message>
    <message>
        <source>12. Inflammation</source>
        <translation>12. Inflamación</translation>
    </message>
    <message>
        <source>Pantomogram</source>
        <translation>Ortopantomografía</translation>
    </message>
    <message>
        <source>Cephalogram</source>
        <translation>Telerradiografía</translation>
    </message>
    <message>
        <source>Teeth RTG</source>
        <translation>Radiografía dental</translation>
    </message>
    <message>
        <source>Temporomandibular joints</source>
        <translation>Articulaciones temporomandibulares</translation>
    </message>
    <message>
        <source>In close</source>
        <translation>En cierre</translation>
    </message>
    <message>
        <source>In open</source>
        <translation>En apertura</translation>
    </message>
    <message>
        <source>Volumetric tomography</source>
        <translation>Tomografía volumétrica</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Maxilar</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Mandíbula</translation>
    </message>
    <message>
        <source>Different</source>
        <translation>Otro</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::DrillGuideDialog</name>
    <message>
        <source>Drill Guide</source>
        <translation>Guía de fresado</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>I have created panoramic curve</source>
        <translation>He creado la curva panorámica</translation>
    </message>
    <message>
        <source>Patient name</source>
        <translation>Nombre del paciente</translation>
    </message>
    <message>
        <source>Patient info</source>
        <translation>Información del paciente</translation>
    </message>
    <message>
        <source>Maxilla implants</source>
        <translation>Implantes maxilares</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::DrillGuideTabWidget</name>
    <message>
        <source>Pick drill guide region points</source>
        <translation>Elegir los puntos de la zona de la guía de fresado</translation>
    </message>
    <message>
        <source>Create drill guide</source>
        <translation>Crear guía de fresado</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Desplazamiento</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Grosor</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Inverse direction</source>
        <translation>Invertir dirección</translation>
    </message>
    <message>
        <source>Add sleeves</source>
        <translation>Añadir casquillos</translation>
    </message>
    <message>
        <source>Fill the entire drill guide region</source>
        <translation>Rellenar toda la zona de la guía de fresado</translation>
    </message>
    <message>
        <source>Tool diameter</source>
        <translation>Diámetro de la herramienta</translation>
    </message>
    <message>
        <source>Height to stopper</source>
        <translation>Altura hasta el tope</translation>
    </message>
    <message>
        <source>Show implants</source>
        <translation>Mostrar implantes</translation>
    </message>
    <message>
        <source>Show abutments</source>
        <translation>Mostrar pilares</translation>
    </message>
    <message>
        <source>Show inserts</source>
        <translation>Mostrar insertos</translation>
    </message>
    <message>
        <source>Show sleeves</source>
        <translation>Mostrar casquillos</translation>
    </message>
    <message>
        <source>We have noticed that:</source>
        <translation>Hemos observado que:</translation>
    </message>
    <message>
        <source>Nerves are not created</source>
        <translation>Los nervios no están creados</translation>
    </message>
    <message>
        <source>Nerves are hidden</source>
        <translation>Los nervios están ocultos</translation>
    </message>
    <message>
        <source>Implants are hidden</source>
        <translation>Los implantes están ocultos</translation>
    </message>
    <message>
        <source>Do you still want to create drill guide ?</source>
        <translation>¿Desea crear la guía de fresado de todos modos?</translation>
    </message>
    <message>
        <source>Checking safety zones</source>
        <translation>Comprobando las zonas de seguridad</translation>
    </message>
    <message>
        <source>Please check distance between</source>
        <translation>Compruebe la distancia entre</translation>
    </message>
    <message>
        <source>and</source>
        <translation>y</translation>
    </message>
    <message>
        <source>There was a problem during creation of some parts of drill guide</source>
        <translation>Hubo un problema al crear algunas partes de la guía de fresado</translation>
    </message>
    <message>
        <source>Error during creation of drill guide</source>
        <translation>Error al crear la guía de fresado</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::DynamicInterviewWidget</name>
    <message>
        <source>Interview - READONLY</source>
        <translation>Entrevista - SOLO LECTURA</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>Entrevista</translation>
    </message>
    <message>
        <source>Interview date:</source>
        <translation>Fecha de la entrevista:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ExportCephalometryDialog</name>
    <message>
        <source>Export cephalometry</source>
        <translation>Exportar cefalometría</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::FTPManagementDialog</name>
    <message>
        <source>FTP Management</source>
        <translation>Gestión FTP</translation>
    </message>
    <message>
        <source>FTP Tools</source>
        <translation>Herramientas FTP</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>ID de cliente</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Código de barras</translation>
    </message>
    <message>
        <source>Refresh main directory</source>
        <translation>Actualizar la carpeta principal</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modificado</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>BLOCKED for client</source>
        <translation>BLOQUEADO para el cliente</translation>
    </message>
    <message>
        <source>Sent to client for checking</source>
        <translation>Enviado al cliente para revisión</translation>
    </message>
    <message>
        <source>Sent by client</source>
        <translation>Enviado por el cliente</translation>
    </message>
    <message>
        <source>Accepted by client</source>
        <translation>Aceptado por el cliente</translation>
    </message>
    <message>
        <source>Downloading model</source>
        <translation>Descargando el modelo</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Create directory</source>
        <translation>Crear carpeta</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Block model file</source>
        <translation>Bloquear archivo de modelo</translation>
    </message>
    <message>
        <source>Block and download model file</source>
        <translation>Bloquear y descargar archivo de modelo</translation>
    </message>
    <message>
        <source>Unblock selected model file</source>
        <translation>Desbloquear el archivo de modelo seleccionado</translation>
    </message>
    <message>
        <source>Delete this file</source>
        <translation>Eliminar este archivo</translation>
    </message>
    <message>
        <source>Directory creation</source>
        <translation>Creación de carpeta</translation>
    </message>
    <message>
        <source>Directory name: </source>
        <translation>Nombre de la carpeta: </translation>
    </message>
    <message>
        <source>Save file as</source>
        <translation>Guardar archivo como</translation>
    </message>
    <message>
        <source>Delete file</source>
        <translation>Eliminar archivo</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot; from the server?</source>
        <translation>¿Eliminar «%1» del servidor?</translation>
    </message>
    <message>
        <source>Open model</source>
        <translation>Abrir modelo</translation>
    </message>
    <message>
        <source>Do you want to open downloaded model?</source>
        <translation>¿Desea abrir el modelo descargado?</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::FilterTabWidget</name>
    <message>
        <source>Minimum value</source>
        <translation>Valor mínimo</translation>
    </message>
    <message>
        <source>Maximum value</source>
        <translation>Valor máximo</translation>
    </message>
    <message>
        <source>Predefined</source>
        <translation>Predefinido</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>Threshold values</source>
        <translation>Valores de umbral</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Create 3D object</source>
        <translation>Crear objeto 3D</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baja</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Very high</source>
        <translation>Muy alta</translation>
    </message>
    <message>
        <source>Very high (3D printer only)</source>
        <translation>Muy alta (solo impresora 3D)</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizada</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Soft tissue</source>
        <translation>Tejidos blandos</translation>
    </message>
    <message>
        <source>Bones</source>
        <translation>Huesos</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Dientes</translation>
    </message>
    <message>
        <source>Create mask</source>
        <translation>Crear máscara</translation>
    </message>
    <message>
        <source>Create empty mask</source>
        <translation>Crear máscara vacía</translation>
    </message>
    <message>
        <source>Add mask point</source>
        <translation>Añadir punto de máscara</translation>
    </message>
    <message>
        <source>Remove mask point</source>
        <translation>Eliminar punto de máscara</translation>
    </message>
    <message>
        <source>Change mask name</source>
        <translation>Cambiar nombre de la máscara</translation>
    </message>
    <message>
        <source>Change mask color</source>
        <translation>Cambiar color de la máscara</translation>
    </message>
    <message>
        <source>Remove mask</source>
        <translation>Eliminar máscara</translation>
    </message>
    <message>
        <source>Creating 3D object error</source>
        <translation>Error al crear el objeto 3D</translation>
    </message>
    <message>
        <source>Not enough memory. Do you want to clear undo history and try again ?</source>
        <translation>Memoria insuficiente. ¿Desea borrar el historial de deshacer e intentarlo de nuevo?</translation>
    </message>
    <message>
        <source>Not enough memory. Try to use lower quality settings.</source>
        <translation>Memoria insuficiente. Pruebe con ajustes de menor calidad.</translation>
    </message>
    <message>
        <source>Creating the 3D object failed.</source>
        <translation>La creación del objeto 3D ha fallado.</translation>
    </message>
    <message>
        <source>Volume range </source>
        <translation>Rango del volumen </translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nuevo nombre:</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::FindBestOcclustionWidget</name>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Find best occlusion tool</source>
        <translation>Herramienta de mejor oclusión</translation>
    </message>
    <message>
        <source>Find best occlusion for object</source>
        <translation>Buscar la mejor oclusión para el objeto</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objeto</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotación</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Traslación</translation>
    </message>
    <message>
        <source>Use rotation for calculations</source>
        <translation>Usar rotación en los cálculos</translation>
    </message>
    <message>
        <source>Use translation for calculations</source>
        <translation>Usar traslación en los cálculos</translation>
    </message>
    <message>
        <source>X-axis rotation</source>
        <translation>Rotación sobre el eje X</translation>
    </message>
    <message>
        <source>X-axis translation</source>
        <translation>Traslación en el eje X</translation>
    </message>
    <message>
        <source>Y-axis rotation</source>
        <translation>Rotación sobre el eje Y</translation>
    </message>
    <message>
        <source>Y-axis translation</source>
        <translation>Traslación en el eje Y</translation>
    </message>
    <message>
        <source>Z-axis rotation</source>
        <translation>Rotación sobre el eje Z</translation>
    </message>
    <message>
        <source>Z-axis translation</source>
        <translation>Traslación en el eje Z</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Pasos</translation>
    </message>
    <message>
        <source>Step size (degrees)</source>
        <translation>Tamaño del paso (grados)</translation>
    </message>
    <message>
        <source>Step size (mm)</source>
        <translation>Tamaño del paso (mm)</translation>
    </message>
    <message>
        <source>Required calculation steps: %1 </source>
        <translation>Pasos de cálculo necesarios: %1 </translation>
    </message>
</context>
<context>
    <name>Zelk::Components::GLWidget</name>
    <message>
        <source>Set model</source>
        <translation>Establecer modelo</translation>
    </message>
    <message>
        <source>Set note</source>
        <translation>Establecer nota</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>Elegir imagen</translation>
    </message>
    <message>
        <source>Pick note</source>
        <translation>Elegir nota</translation>
    </message>
    <message>
        <source>Set minimum tooth distance</source>
        <translation>Establecer distancia mínima del diente</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Distancia:</translation>
    </message>
    <message>
        <source>Set tooth distal stripping (-)</source>
        <translation>Establecer stripping distal del diente (-)</translation>
    </message>
    <message>
        <source>Set tooth mesial stripping (-)</source>
        <translation>Establecer stripping mesial del diente (-)</translation>
    </message>
    <message>
        <source>Stripping:</source>
        <translation>Stripping:</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>CTRL - translate</source>
        <translation>CTRL - traslación</translation>
    </message>
    <message>
        <source>SHIFT - rotation</source>
        <translation>SHIFT - rotación</translation>
    </message>
    <message>
        <source>CTRL + SHIFT - rotation around long axis</source>
        <translation>CTRL + SHIFT - rotación alrededor del eje largo</translation>
    </message>
    <message>
        <source>ALT + M.WHEEL - slow movement</source>
        <translation>ALT + RUEDA - movimiento lento</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Detrás</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Delante</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Set minimal tooth distance</source>
        <translation>Establecer la distancia mínima del diente</translation>
    </message>
    <message>
        <source>Set newest note</source>
        <translation>Establecer la nota más reciente</translation>
    </message>
    <message>
        <source>Set oldest note</source>
        <translation>Establecer la nota más antigua</translation>
    </message>
    <message>
        <source>Set picture</source>
        <translation>Establecer imagen</translation>
    </message>
    <message>
        <source>Set tooth distal stripping</source>
        <translation>Establecer el stripping distal del diente</translation>
    </message>
    <message>
        <source>Set tooth mesial stripping</source>
        <translation>Establecer el stripping mesial del diente</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Arriba</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::GridTabWidget</name>
    <message>
        <source>XY-plane grid</source>
        <translation>Cuadrícula del plano XY</translation>
    </message>
    <message>
        <source>YZ-plane grid</source>
        <translation>Cuadrícula del plano YZ</translation>
    </message>
    <message>
        <source>ZX-plane grid</source>
        <translation>Cuadrícula del plano ZX</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotación</translation>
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
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Apellido</translation>
    </message>
    <message>
        <source>PESEL</source>
        <translation>N.º de identificación nacional</translation>
    </message>
    <message>
        <source>ID Card type</source>
        <translation>Tipo de documento</translation>
    </message>
    <message>
        <source>ID Card number</source>
        <translation>Número de documento</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Quit without saving</source>
        <translation>Salir sin guardar</translation>
    </message>
    <message>
        <source>Edit guardian</source>
        <translation>Editar tutor</translation>
    </message>
    <message>
        <source>Add new guardian</source>
        <translation>Añadir nuevo tutor</translation>
    </message>
    <message>
        <source>Confirm quiting</source>
        <translation>Confirmar salida</translation>
    </message>
    <message>
        <source>Are you sure you want to quit without saving?</source>
        <translation>¿Está seguro de que desea salir sin guardar?</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::GuardianFormDialog</name>
    <message>
        <source>First name: </source>
        <translation>Nombre: </translation>
    </message>
    <message>
        <source>Last name: </source>
        <translation>Apellido: </translation>
    </message>
    <message>
        <source>PESEL: </source>
        <translation>N.º de identificación nacional: </translation>
    </message>
    <message>
        <source>Identity card</source>
        <translation>Documento de identidad</translation>
    </message>
    <message>
        <source>Driver licence</source>
        <translation>Permiso de conducir</translation>
    </message>
    <message>
        <source>Passport</source>
        <translation>Pasaporte</translation>
    </message>
    <message>
        <source>Different</source>
        <comment>Inny rodzaj dokumentu</comment>
        <translation>Otro</translation>
    </message>
    <message>
        <source>ID Card type: </source>
        <translation>Tipo de documento: </translation>
    </message>
    <message>
        <source>What type?: </source>
        <translation>¿Qué tipo?: </translation>
    </message>
    <message>
        <source>ID Card number: </source>
        <translation>Número de documento: </translation>
    </message>
    <message>
        <source>Phone number: </source>
        <translation>Número de teléfono: </translation>
    </message>
    <message>
        <source>E-mail: </source>
        <translation>Correo electrónico: </translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Fill form</source>
        <translation>Rellenar formulario</translation>
    </message>
    <message>
        <source>Please fill required fields</source>
        <translation>Rellene los campos obligatorios</translation>
    </message>
    <message>
        <source>Email error</source>
        <translation>Error de correo electrónico</translation>
    </message>
    <message>
        <source>Email is incorrect. Please check and enter again</source>
        <translation>El correo electrónico es incorrecto. Compruébelo e introdúzcalo de nuevo</translation>
    </message>
    <message>
        <source>Field left empty</source>
        <translation>Campo vacío</translation>
    </message>
    <message>
        <source>Do you want add guradian without email?</source>
        <translation>¿Desea añadir el tutor sin correo electrónico?</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::GuideTabWidget</name>
    <message>
        <source>1. Import DICOM files</source>
        <translation>1. Importar archivos DICOM</translation>
    </message>
    <message>
        <source>2. Bone filters</source>
        <translation>2. Filtros óseos</translation>
    </message>
    <message>
        <source>3. Global coordinate system</source>
        <translation>3. Sistema de coordenadas global</translation>
    </message>
    <message>
        <source>4. Zelk model</source>
        <translation>4. Modelo Zelk</translation>
    </message>
    <message>
        <source>5. Superimposition</source>
        <translation>5. Superposición</translation>
    </message>
    <message>
        <source>6. Create 3D objects</source>
        <translation>6. Crear objetos 3D</translation>
    </message>
    <message>
        <source>7. Surgery</source>
        <translation>7. Cirugía</translation>
    </message>
    <message>
        <source>8. Movements</source>
        <translation>8. Movimientos</translation>
    </message>
    <message>
        <source>9. Wafer</source>
        <translation>9. Férula quirúrgica</translation>
    </message>
    <message>
        <source>Import DICOM files</source>
        <translation>Importar archivos DICOM</translation>
    </message>
    <message>
        <source>Open Zelk model</source>
        <translation>Abrir modelo Zelk</translation>
    </message>
    <message>
        <source>Remove bases</source>
        <translation>Eliminar zócalos</translation>
    </message>
    <message>
        <source>Remove invisible (cut) objects</source>
        <translation>Eliminar objetos invisibles (cortados)</translation>
    </message>
    <message>
        <source>Show Maxilla</source>
        <translation>Mostrar maxilar</translation>
    </message>
    <message>
        <source>Show Mandible</source>
        <translation>Mostrar mandíbula</translation>
    </message>
    <message>
        <source>Split object</source>
        <translation>Dividir objeto</translation>
    </message>
    <message>
        <source>Oclussion</source>
        <translation>Oclusión</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::HowAddNewModelDialog</name>
    <message>
        <source>Add only 3D model</source>
        <translation>Añadir solo el modelo 3D</translation>
    </message>
    <message>
        <source>Merge it another model</source>
        <translation>Unirlo a otro modelo</translation>
    </message>
    <message>
        <source>How to add a new model?</source>
        <translation>¿Cómo añadir un nuevo modelo?</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImageChoiceWindow</name>
    <message>
        <source>Choose picture</source>
        <translation>Elegir imagen</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImageWidget</name>
    <message>
        <source>Change thickness</source>
        <translation>Cambiar grosor</translation>
    </message>
    <message>
        <source>Thickness:</source>
        <translation>Grosor:</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Show density value</source>
        <translation>Mostrar valor de densidad</translation>
    </message>
    <message>
        <source>Set sharpen factor</source>
        <translation>Establecer factor de nitidez</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImplantReplaceDialog</name>
    <message>
        <source>Replace implant</source>
        <translation>Sustituir implante</translation>
    </message>
    <message>
        <source>Repalce with</source>
        <translation>Sustituir por</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImplantsCreatorDialog</name>
    <message>
        <source>Implant creator</source>
        <translation>Creador de implantes</translation>
    </message>
    <message>
        <source>Producer</source>
        <translation>Fabricante</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Pick</source>
        <translation>Elegir</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Implant</source>
        <translation>Implante</translation>
    </message>
    <message>
        <source>Abutment</source>
        <translation>Pilar</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Inserto</translation>
    </message>
    <message>
        <source>Show all layers</source>
        <translation>Mostrar todas las capas</translation>
    </message>
    <message>
        <source>Implant layer</source>
        <translation>Capa del implante</translation>
    </message>
    <message>
        <source>Number of segments</source>
        <translation>Número de segmentos</translation>
    </message>
    <message>
        <source>Bone level offset</source>
        <translation>Desplazamiento del nivel óseo</translation>
    </message>
    <message>
        <source>Layer offset</source>
        <translation>Desplazamiento de la capa</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Please enter the name of the producer.
</source>
        <translation>Introduzca el nombre del fabricante.
</translation>
    </message>
    <message>
        <source>Please enter the name of the line.
</source>
        <translation>Introduzca el nombre de la línea.
</translation>
    </message>
    <message>
        <source>Please enter the name of the implant.
</source>
        <translation>Introduzca el nombre del implante.
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Implant &apos;%1 - %2 - %3&apos; is already in the Implants Library!
Please change the name of the implant.</source>
        <translation>¡El implante «%1 - %2 - %3» ya está en la biblioteca de implantes!
Cambie el nombre del implante.</translation>
    </message>
    <message>
        <source>Implant must have at least one segment.
</source>
        <translation>El implante debe tener al menos un segmento.
</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImplantsCreatorRenderAreaWidget</name>
    <message>
        <source>Diameter</source>
        <translation>Diámetro</translation>
    </message>
    <message>
        <source>[mm]</source>
        <translation>[mm]</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Ángulo</translation>
    </message>
    <message>
        <source>[deg]</source>
        <translation>[grados]</translation>
    </message>
    <message>
        <source>Implant draw</source>
        <translation>Dibujo del implante</translation>
    </message>
    <message>
        <source>Total height</source>
        <translation>Altura total</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImplantsLibraryDialog</name>
    <message>
        <source>Implants library</source>
        <translation>Biblioteca de implantes</translation>
    </message>
    <message>
        <source>Producer</source>
        <translation>Fabricante</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Implant</source>
        <translation>Implante</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Inserto</translation>
    </message>
    <message>
        <source>Abutment</source>
        <translation>Pilar</translation>
    </message>
    <message>
        <source>Create new implant</source>
        <translation>Crear nuevo implante</translation>
    </message>
    <message>
        <source>Edit implant</source>
        <translation>Editar implante</translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation>Eliminar implante</translation>
    </message>
    <message>
        <source>Import library</source>
        <translation>Importar biblioteca</translation>
    </message>
    <message>
        <source>Export library</source>
        <translation>Exportar biblioteca</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Use implant</source>
        <translation>Usar implante</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Wax-up</source>
        <translation>Wax-up</translation>
    </message>
    <message>
        <source>Add wax-up</source>
        <translation>Añadir wax-up</translation>
    </message>
    <message>
        <source>The implants library could not be saved.</source>
        <translation>No se pudo guardar la biblioteca de implantes.</translation>
    </message>
    <message>
        <source>Are you sure to remove selected implant ?</source>
        <translation>¿Seguro que desea eliminar el implante seleccionado?</translation>
    </message>
    <message>
        <source>Export implants library</source>
        <translation>Exportar biblioteca de implantes</translation>
    </message>
    <message>
        <source>Export only selected implants [Yes] or export all implants [No] ?</source>
        <translation>¿Exportar solo los implantes seleccionados [Sí] o todos los implantes [No]?</translation>
    </message>
    <message>
        <source>Implants library (*.il)</source>
        <translation>Biblioteca de implantes (*.il)</translation>
    </message>
    <message>
        <source>The implants library could not be written to %1.</source>
        <translation>No se pudo escribir la biblioteca de implantes en %1.</translation>
    </message>
    <message>
        <source>Import finished succesfully</source>
        <translation>Importación completada correctamente</translation>
    </message>
    <message>
        <source>Imported %1 implants. Skiped %2 implants. Overwritten %3 implants.</source>
        <translation>Importados %1 implantes. Omitidos %2 implantes. Sobrescritos %3 implantes.</translation>
    </message>
    <message>
        <source>Implants library (*.il);;Implants library (*.xml)</source>
        <translation>Biblioteca de implantes (*.il);;Biblioteca de implantes (*.xml)</translation>
    </message>
    <message>
        <source>Import error</source>
        <translation>Error de importación</translation>
    </message>
    <message>
        <source>Error during importing library</source>
        <translation>Error al importar la biblioteca</translation>
    </message>
    <message>
        <source>Implant import</source>
        <translation>Importación de implantes</translation>
    </message>
    <message>
        <source>Found %1 implants ready to import</source>
        <translation>Se encontraron %1 implantes listos para importar</translation>
    </message>
    <message>
        <source>Imported %1 implants. Skiped %2 implants. Overwritten %3 implants.
%4 of %5 files could not be imported: %6</source>
        <translation>Importados %1 implantes. Omitidos %2 implantes. Sobrescritos %3 implantes.
No se pudieron importar %4 de %5 archivos: %6</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImplantsTabWidget</name>
    <message>
        <source>Locked</source>
        <translation>Bloqueado</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Desbloqueado</translation>
    </message>
    <message>
        <source>THIS DATA IS PROVIDED &quot;AS IS&quot; AND WITHOUT ANY WARRANTIES AS TO PERFORMANCE, ACCURACY OR MERCHANTABILITY. STATEMENTS WHICH THE SELLER&apos;S SALESPERSONS MAY HAVE MADE ABOUT THE DATA DO NOT CONSTITUTE WARRANTIES AND SHALL NOT BE RELIED ON BY THE USER IN DECIDING WHETHER TO USE THE DATA.

THIS DATA IS PROVIDED WITHOUT ANY EXPRESSED OR IMPLIED WARRANTIES WHATSOEVER. BECAUSE OF THE DIVERSITY OF CONDITIONS AND HARDWARE UNDER WHICH THE DATA MAY BE USED, NO WARRANTY OF FITNESS FOR A PARTICULAR PURPOSE IS OFFERED. THE USER IS ADVISED TO TEST THE DATA THOROUGHLY BEFORE RELYING ON IT. THE USER ACCEPTS THE DATA &quot;WITH ALL ITS FAULTS&quot;. THE USER MUST ASSUME THE ENTIRE RISK OF USING THE PROGRAM</source>
        <translation>ESTOS DATOS SE PROPORCIONAN «TAL CUAL» Y SIN NINGUNA GARANTÍA DE RENDIMIENTO, PRECISIÓN O COMERCIABILIDAD. LAS DECLARACIONES QUE LOS VENDEDORES HAYAN PODIDO HACER SOBRE LOS DATOS NO CONSTITUYEN GARANTÍAS Y EL USUARIO NO DEBE CONFIAR EN ELLAS AL DECIDIR SI UTILIZA LOS DATOS.

ESTOS DATOS SE PROPORCIONAN SIN NINGUNA GARANTÍA EXPRESA O IMPLÍCITA. DEBIDO A LA DIVERSIDAD DE CONDICIONES Y DE EQUIPOS CON LOS QUE PUEDEN USARSE LOS DATOS, NO SE OFRECE NINGUNA GARANTÍA DE IDONEIDAD PARA UN FIN DETERMINADO. SE ACONSEJA AL USUARIO PROBAR LOS DATOS A FONDO ANTES DE CONFIAR EN ELLOS. EL USUARIO ACEPTA LOS DATOS «CON TODOS SUS DEFECTOS». EL USUARIO ASUME TODO EL RIESGO DEL USO DEL PROGRAMA</translation>
    </message>
    <message>
        <source>Show implants</source>
        <translation>Mostrar implantes</translation>
    </message>
    <message>
        <source>Show abutments</source>
        <translation>Mostrar pilares</translation>
    </message>
    <message>
        <source>Show inserts</source>
        <translation>Mostrar insertos</translation>
    </message>
    <message>
        <source>Show sleeves</source>
        <translation>Mostrar casquillos</translation>
    </message>
    <message>
        <source>Show implants safety zones</source>
        <translation>Mostrar zonas de seguridad de los implantes</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Diente</translation>
    </message>
    <message>
        <source>Leading</source>
        <translation>Referencia</translation>
    </message>
    <message>
        <source>Change name</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nuevo nombre:</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Can not align selected abutment: top segment angle would be too wide</source>
        <translation>No se puede alinear el pilar seleccionado: el ángulo del segmento superior sería demasiado amplio</translation>
    </message>
    <message>
        <source>Implants lock</source>
        <translation>Bloqueo de implantes</translation>
    </message>
    <message>
        <source>Implants are already locked!</source>
        <translation>¡Los implantes ya están bloqueados!</translation>
    </message>
    <message>
        <source>Abutment</source>
        <translation>Pilar</translation>
    </message>
    <message>
        <source>Gingival</source>
        <translation>Gingival</translation>
    </message>
    <message>
        <source>Crown</source>
        <translation>Corona</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Ángulo</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotación</translation>
    </message>
    <message>
        <source>Scan body</source>
        <translation>Scan body</translation>
    </message>
    <message>
        <source>Show scan bodies</source>
        <translation>Mostrar scan bodies</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Generating implant failed!</source>
        <translation>¡La generación del implante ha fallado!</translation>
    </message>
    <message>
        <source>Import implant to library</source>
        <translation>Importar implante a la biblioteca</translation>
    </message>
    <message>
        <source>Implant with that name already exists. Overwrite ?</source>
        <translation>Ya existe un implante con ese nombre. ¿Sobrescribir?</translation>
    </message>
    <message>
        <source>STLX files (*.stlx)</source>
        <translation>Archivos STLX (*.stlx)</translation>
    </message>
    <message>
        <source>Save insert as</source>
        <translation>Guardar inserto como</translation>
    </message>
    <message>
        <source>insert.stlx</source>
        <translation>inserto.stlx</translation>
    </message>
    <message>
        <source>Save sleeve as</source>
        <translation>Guardar casquillo como</translation>
    </message>
    <message>
        <source>sleeve.stlx</source>
        <translation>casquillo.stlx</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>Error de exportación</translation>
    </message>
    <message>
        <source>Can&apos;t export implant</source>
        <translation>No se puede exportar el implante</translation>
    </message>
    <message>
        <source>There is no %1 in implant</source>
        <translation>No hay %1 en el implante</translation>
    </message>
    <message>
        <source>insert</source>
        <translation>inserto</translation>
    </message>
    <message>
        <source>sleeve</source>
        <translation>casquillo</translation>
    </message>
    <message>
        <source>Error during file export</source>
        <translation>Error al exportar el archivo</translation>
    </message>
    <message>
        <source>File upload</source>
        <translation>Subida de archivo</translation>
    </message>
    <message>
        <source>Object exported. Do not turn off computer before next message will appear.
Please check you mailbox in next 1 hour</source>
        <translation>Objeto exportado. No apague el ordenador antes de que aparezca el siguiente mensaje.
Compruebe su buzón en la próxima hora</translation>
    </message>
    <message>
        <source>Scan bodies import</source>
        <translation>Importación de scan bodies</translation>
    </message>
    <message>
        <source>Found %1 scan bodies ready to import</source>
        <translation>Se encontraron %1 scan bodies listos para importar</translation>
    </message>
    <message>
        <source>Error during importing scan bodies</source>
        <translation>Error al importar los scan bodies</translation>
    </message>
    <message>
        <source>Imported %1 scan bodies.
Skipped %2 scan bodies.
Overwritten %3 scan bodies.</source>
        <translation>Importados %1 scan bodies.
Omitidos %2 scan bodies.
Sobrescritos %3 scan bodies.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImportImplantsLibraryDialog</name>
    <message>
        <source>Import implants library options</source>
        <translation>Opciones de importación de la biblioteca de implantes</translation>
    </message>
    <message>
        <source>Overwrite library (delete current library and import new library)</source>
        <translation>Sobrescribir biblioteca (eliminar la biblioteca actual e importar la nueva)</translation>
    </message>
    <message>
        <source>Append library (overwrite existing implants)</source>
        <translation>Añadir a la biblioteca (sobrescribir los implantes existentes)</translation>
    </message>
    <message>
        <source>Append library (skip existing implants)</source>
        <translation>Añadir a la biblioteca (omitir los implantes existentes)</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImportScanBodiesDialog</name>
    <message>
        <source>Import scan bodies library options</source>
        <translation>Opciones de importación de la biblioteca de scan bodies</translation>
    </message>
    <message>
        <source>Overwrite library (delete current library and import new library)</source>
        <translation>Sobrescribir biblioteca (eliminar la biblioteca actual e importar la nueva)</translation>
    </message>
    <message>
        <source>Append library (overwrite existing scan bodies)</source>
        <translation>Añadir a la biblioteca (sobrescribir los scan bodies existentes)</translation>
    </message>
    <message>
        <source>Append library (skip existing scan bodies)</source>
        <translation>Añadir a la biblioteca (omitir los scan bodies existentes)</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::InterviewTabWidget</name>
    <message>
        <source>Create interview</source>
        <translation>Crear entrevista</translation>
    </message>
    <message>
        <source>Edit interview</source>
        <translation>Editar entrevista</translation>
    </message>
    <message>
        <source>Delete interview</source>
        <translation>Eliminar entrevista</translation>
    </message>
    <message>
        <source>Doctor interview</source>
        <translation>Entrevista médica</translation>
    </message>
    <message>
        <source>Edit clinical study</source>
        <translation>Editar exploración clínica</translation>
    </message>
    <message>
        <source>Print clinical study</source>
        <translation>Imprimir exploración clínica</translation>
    </message>
    <message>
        <source>Treatment schedule</source>
        <translation>Plan de tratamiento</translation>
    </message>
    <message>
        <source>Edit treatment schedule</source>
        <translation>Editar plan de tratamiento</translation>
    </message>
    <message>
        <source>Print treatment schedule</source>
        <translation>Imprimir plan de tratamiento</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <source>Edit diagnostic</source>
        <translation>Editar diagnóstico</translation>
    </message>
    <message>
        <source>Start selected interview</source>
        <translation>Iniciar la entrevista seleccionada</translation>
    </message>
    <message>
        <source>Interviews</source>
        <translation>Entrevistas</translation>
    </message>
    <message>
        <source>Clinical study</source>
        <translation>Exploración clínica</translation>
    </message>
    <message>
        <source>Qualification</source>
        <translation>Calificación</translation>
    </message>
    <message>
        <source>Treatment schedules</source>
        <translation>Planes de tratamiento</translation>
    </message>
    <message>
        <source>New interview</source>
        <translation>Nueva entrevista</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>Entrevista</translation>
    </message>
    <message>
        <source>A taken interview is kept with the study and cannot be deleted</source>
        <translation>Una entrevista realizada se conserva con el estudio y no se puede eliminar</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::InterviewWizard</name>
    <message>
        <source>Interview name:</source>
        <translation>Nombre de la entrevista:</translation>
    </message>
    <message>
        <source>Question:</source>
        <translation>Pregunta:</translation>
    </message>
    <message>
        <source>Template answear</source>
        <translation>Respuesta modelo</translation>
    </message>
    <message>
        <source>Add question</source>
        <translation>Añadir pregunta</translation>
    </message>
    <message>
        <source>Save question</source>
        <translation>Guardar pregunta</translation>
    </message>
    <message>
        <source>Remove question</source>
        <translation>Eliminar pregunta</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save question as new</source>
        <translation>Guardar pregunta como nueva</translation>
    </message>
    <message>
        <source>Adding question error</source>
        <translation>Error al añadir la pregunta</translation>
    </message>
    <message>
        <source>Question is empty</source>
        <translation>La pregunta está vacía</translation>
    </message>
    <message>
        <source>Saving question error</source>
        <translation>Error al guardar la pregunta</translation>
    </message>
    <message>
        <source>Creating error</source>
        <translation>Error de creación</translation>
    </message>
    <message>
        <source>Name is empty</source>
        <translation>El nombre está vacío</translation>
    </message>
    <message>
        <source>Interview exists</source>
        <translation>La entrevista existe</translation>
    </message>
    <message>
        <source>An interview named &quot;%1&quot; exists already. Replace it?</source>
        <translation>Ya existe una entrevista llamada «%1». ¿Sustituirla?</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>Entrevista</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::LanguageDialog</name>
    <message>
        <source>Change language</source>
        <translation>Cambiar idioma</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::LockStudyDialog</name>
    <message>
        <source>Lock study information</source>
        <translation>Bloquear la información del estudio</translation>
    </message>
    <message>
        <source>Locked by password</source>
        <translation>Bloqueado con contraseña</translation>
    </message>
    <message>
        <source>Current session lock</source>
        <translation>Bloqueo de la sesión actual</translation>
    </message>
    <message>
        <source>Implants movements</source>
        <translation>Movimientos de implantes</translation>
    </message>
    <message>
        <source>Object movements</source>
        <translation>Movimientos de objetos</translation>
    </message>
    <message>
        <source>Object grouping</source>
        <translation>Agrupación de objetos</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Desbloquear</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Bloquear</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::LoginDialog</name>
    <message>
        <source>Login</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Recordarme</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::MacroProgramItemDialog</name>
    <message>
        <source>Macro program measurement</source>
        <translation>Medición del programa macro</translation>
    </message>
    <message>
        <source>Macro measurement name</source>
        <translation>Nombre de la medición macro</translation>
    </message>
    <message>
        <source>Macro measurement</source>
        <translation>Medición macro</translation>
    </message>
    <message>
        <source>Measurement type</source>
        <translation>Tipo de medición</translation>
    </message>
    <message>
        <source>Point to point measurement</source>
        <translation>Medición punto a punto</translation>
    </message>
    <message>
        <source>Angle measurement</source>
        <translation>Medición de ángulo</translation>
    </message>
    <message>
        <source>Overjet measurement</source>
        <translation>Medición del resalte</translation>
    </message>
    <message>
        <source>Overbite measurement</source>
        <translation>Medición de la sobremordida</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::MeasurementsTabWidget</name>
    <message>
        <source>Change name</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nuevo nombre:</translation>
    </message>
    <message>
        <source>XML (*.xml)</source>
        <translation>XML (*.xml)</translation>
    </message>
    <message>
        <source>Macro program</source>
        <translation>Programa macro</translation>
    </message>
    <message>
        <source>Add new macro</source>
        <translation>Añadir nueva macro</translation>
    </message>
    <message>
        <source>Macro name:</source>
        <translation>Nombre de la macro:</translation>
    </message>
    <message>
        <source>Import macro</source>
        <translation>Importar macro</translation>
    </message>
    <message>
        <source>No macro programs could be read from the file %1.</source>
        <translation>No se pudo leer ningún programa macro del archivo %1.</translation>
    </message>
    <message>
        <source>Export macro</source>
        <translation>Exportar macro</translation>
    </message>
    <message>
        <source>The macro program could not be written to the file %1.</source>
        <translation>No se pudo escribir el programa macro en el archivo %1.</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>Plano horizontal</translation>
    </message>
    <message>
        <source>Sagittal plane</source>
        <translation>Plano sagital</translation>
    </message>
    <message>
        <source>Frontal plane</source>
        <translation>Plano frontal</translation>
    </message>
    <message>
        <source>Section by current plane</source>
        <translation>Sección por el plano actual</translation>
    </message>
    <message>
        <source>Inverse section</source>
        <translation>Invertir sección</translation>
    </message>
    <message>
        <source>Reset section</source>
        <translation>Restablecer sección</translation>
    </message>
    <message>
        <source>Add grid planes</source>
        <translation>Añadir planos de cuadrícula</translation>
    </message>
    <message>
        <source>Show brackets</source>
        <translation>Mostrar brackets</translation>
    </message>
    <message>
        <source>Point to point measurement</source>
        <translation>Medición punto a punto</translation>
    </message>
    <message>
        <source>Segment measurement</source>
        <translation>Medición de segmento</translation>
    </message>
    <message>
        <source>Point to plane measurement</source>
        <translation>Medición punto a plano</translation>
    </message>
    <message>
        <source>Angle measurement</source>
        <translation>Medición de ángulo</translation>
    </message>
    <message>
        <source>Plane to plane measurement</source>
        <translation>Medición plano a plano</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Sobremordida</translation>
    </message>
    <message>
        <source>Overjet</source>
        <translation>Resalte</translation>
    </message>
    <message>
        <source>Occlusion measurement</source>
        <translation>Medición de la oclusión</translation>
    </message>
    <message>
        <source>Reference point measurement</source>
        <translation>Medición de punto de referencia</translation>
    </message>
    <message>
        <source>Segment area measurement</source>
        <translation>Medición del área del segmento</translation>
    </message>
    <message>
        <source>Add guide</source>
        <translation>Añadir guía</translation>
    </message>
    <message>
        <source>Remove plane</source>
        <translation>Eliminar plano</translation>
    </message>
    <message>
        <source>Remove all visible planes</source>
        <translation>Eliminar todos los planos visibles</translation>
    </message>
    <message>
        <source>Set view on plane</source>
        <translation>Orientar la vista al plano</translation>
    </message>
    <message>
        <source>Remove measurement</source>
        <translation>Eliminar medición</translation>
    </message>
    <message>
        <source>Enable adding new points</source>
        <translation>Activar la adición de nuevos puntos</translation>
    </message>
    <message>
        <source>Disable adding new points</source>
        <translation>Desactivar la adición de nuevos puntos</translation>
    </message>
    <message>
        <source>Show section</source>
        <translation>Mostrar sección</translation>
    </message>
    <message>
        <source>Remove all visible measurements</source>
        <translation>Eliminar todas las mediciones visibles</translation>
    </message>
    <message>
        <source>Change the projection of the selected measurement to a plane</source>
        <translation>Cambiar la proyección de la medición seleccionada a un plano</translation>
    </message>
    <message>
        <source>Project all measurements onto the plane</source>
        <translation>Proyectar todas las mediciones sobre el plano</translation>
    </message>
    <message>
        <source>Do not display any measurements on plane</source>
        <translation>No mostrar mediciones sobre el plano</translation>
    </message>
    <message>
        <source>Change guide name</source>
        <translation>Cambiar nombre de la guía</translation>
    </message>
    <message>
        <source>Remove guide</source>
        <translation>Eliminar guía</translation>
    </message>
    <message>
        <source>Remove all visible guides</source>
        <translation>Eliminar todas las guías visibles</translation>
    </message>
    <message>
        <source>Add macro</source>
        <translation>Añadir macro</translation>
    </message>
    <message>
        <source>Add macro measurement</source>
        <translation>Añadir medición macro</translation>
    </message>
    <message>
        <source>Remove macro</source>
        <translation>Eliminar macro</translation>
    </message>
    <message>
        <source>Do macro measurement</source>
        <translation>Realizar medición macro</translation>
    </message>
    <message>
        <source>Change name and type</source>
        <translation>Cambiar nombre y tipo</translation>
    </message>
    <message>
        <source>Update macro measurement position</source>
        <translation>Actualizar la posición de la medición macro</translation>
    </message>
    <message>
        <source>Clear macro measurement points</source>
        <translation>Borrar los puntos de la medición macro</translation>
    </message>
    <message>
        <source>Remove macro measurement</source>
        <translation>Eliminar medición macro</translation>
    </message>
    <message>
        <source>Measurements and planes</source>
        <translation>Mediciones y planos</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Guides</source>
        <translation>Guías</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::MenageModelWidget</name>
    <message>
        <source>Rename</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>Remove selected</source>
        <translation>Eliminar seleccionados</translation>
    </message>
    <message>
        <source>Manage models</source>
        <translation>Gestionar modelos</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>¡Advertencia!</translation>
    </message>
    <message>
        <source>This operation will delete all notes and photos. Do you want to continue?</source>
        <translation>Esta operación eliminará todas las notas y fotos. ¿Desea continuar?</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::MessageWidget</name>
    <message>
        <source>Messages</source>
        <translation>Mensajes</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ModelInfoDialog</name>
    <message>
        <source>Checksum not found</source>
        <translation>Suma de comprobación no encontrada</translation>
    </message>
    <message>
        <source>Checksum details</source>
        <translation>Detalles de la suma de comprobación</translation>
    </message>
    <message>
        <source>Model information</source>
        <translation>Información del modelo</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Modification counter</source>
        <translation>Contador de modificaciones</translation>
    </message>
    <message>
        <source>Digital signature</source>
        <translation>Firma digital</translation>
    </message>
    <message>
        <source>Model is original</source>
        <translation>El modelo es original</translation>
    </message>
    <message>
        <source>Model was modified</source>
        <translation>El modelo ha sido modificado</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::MotionTabWidget</name>
    <message>
        <source>Select library</source>
        <translation>Seleccionar biblioteca</translation>
    </message>
    <message>
        <source>current MotionBar</source>
        <translation>MotionBar actual</translation>
    </message>
    <message>
        <source>Apply selected set</source>
        <translation>Aplicar el juego seleccionado</translation>
    </message>
    <message>
        <source>Apply MotionBar</source>
        <translation>Aplicar MotionBar</translation>
    </message>
    <message>
        <source>Distance to edge</source>
        <translation>Distancia al borde</translation>
    </message>
    <message>
        <source>Use MotionBar</source>
        <translation>Usar MotionBar</translation>
    </message>
    <message>
        <source>MotionBar settings</source>
        <translation>Configuración de MotionBar</translation>
    </message>
    <message>
        <source>Set: </source>
        <translation>Juego: </translation>
    </message>
    <message>
        <source>Type: </source>
        <translation>Tipo: </translation>
    </message>
    <message>
        <source>Ang. correction:</source>
        <translation>Corrección de angulación:</translation>
    </message>
    <message>
        <source>Blue Axis</source>
        <translation>Eje azul</translation>
    </message>
    <message>
        <source>Yellow Axis</source>
        <translation>Eje amarillo</translation>
    </message>
    <message>
        <source>Red Axis</source>
        <translation>Eje rojo</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>Configuración general</translation>
    </message>
    <message>
        <source>Reset MotionBar</source>
        <translation>Restablecer MotionBar</translation>
    </message>
    <message>
        <source>Auto rotate model</source>
        <translation>Rotación automática del modelo</translation>
    </message>
    <message>
        <source>Catalog no:</source>
        <translation>N.º de catálogo:</translation>
    </message>
    <message>
        <source>Unaccept</source>
        <translation>Anular aceptación</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>¡Advertencia!</translation>
    </message>
    <message>
        <source>Motions libraries are not installed. Motion will not work from this reason.</source>
        <translation>Las bibliotecas de movimientos no están instaladas. Por este motivo Motion no funcionará.</translation>
    </message>
    <message>
        <source>Teeth do not have a measurements. Motion will not work from this reason.</source>
        <translation>Los dientes no tienen mediciones. Por este motivo Motion no funcionará.</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Actual</translation>
    </message>
    <message>
        <source>All teeth</source>
        <translation>Todos los dientes</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>MotionBar position: </source>
        <translation>Posición de MotionBar: </translation>
    </message>
    <message>
        <source>One jaw</source>
        <translation>Una arcada</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Presente</translation>
    </message>
    <message>
        <source>Replace MotionBar on:</source>
        <translation>Reemplazar MotionBar en:</translation>
    </message>
    <message>
        <source>Select MotionBar set to:</source>
        <translation>Seleccionar el conjunto de MotionBar para:</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::NoteInfoDialog</name>
    <message>
        <source>Note information</source>
        <translation>Información de la nota</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Encabezado</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::NotesTabWidget</name>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>User notes</source>
        <translation>Notas del usuario</translation>
    </message>
    <message>
        <source>Consultation notes</source>
        <translation>Notas de la consulta</translation>
    </message>
    <message>
        <source>Doctor note</source>
        <translation>Nota del médico</translation>
    </message>
    <message>
        <source>Notes from model directory</source>
        <translation>Notas de la carpeta del modelo</translation>
    </message>
    <message>
        <source>Show notes only from active model</source>
        <translation>Mostrar solo las notas del modelo activo</translation>
    </message>
    <message>
        <source>Attachements</source>
        <translation>Adjuntos</translation>
    </message>
    <message>
        <source>[The file is longer than 4 MiB; only its beginning is shown.]</source>
        <translation>[El archivo supera 4 MiB; solo se muestra su principio.]</translation>
    </message>
    <message>
        <source>Add note</source>
        <translation>Añadir nota</translation>
    </message>
    <message>
        <source>The model holds 255 notes of this kind already; no note was added.</source>
        <translation>El modelo ya contiene 255 notas de este tipo; no se añadió ninguna nota.</translation>
    </message>
    <message>
        <source>Selected note</source>
        <translation>Nota seleccionada</translation>
    </message>
    <message>
        <source>All notes</source>
        <translation>Todas las notas</translation>
    </message>
    <message>
        <source>Save notes as TXT</source>
        <translation>Guardar notas como TXT</translation>
    </message>
    <message>
        <source>TXT files (*.txt)</source>
        <translation>Archivos TXT (*.txt)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Unable to open selected file to write</source>
        <translation>No se puede abrir el archivo seleccionado para escritura</translation>
    </message>
    <message>
        <source>Attachement PDF</source>
        <translation>Adjunto PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Attachement</source>
        <translation>Adjunto</translation>
    </message>
    <message>
        <source>Only PDF attachements are opened; &quot;%1&quot; is not one.</source>
        <translation>Solo se abren adjuntos PDF; «%1» no lo es.</translation>
    </message>
    <message>
        <source>The attachement &quot;%1&quot; could not be written to &quot;%2&quot;: %3</source>
        <translation>No se pudo escribir el adjunto «%1» en «%2»: %3</translation>
    </message>
    <message>
        <source>Remove attachement</source>
        <translation>Eliminar adjunto</translation>
    </message>
    <message>
        <source>Do you want remove this attachement? Operation can not be undone!</source>
        <translation>¿Desea eliminar este adjunto? ¡La operación no se puede deshacer!</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::Object3DPositionHelper</name>
    <message>
        <source>Object position</source>
        <translation>Posición del objeto</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>(degrees)</source>
        <translation>(grados)</translation>
    </message>
    <message>
        <source>(mm)</source>
        <translation>(mm)</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotar</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Trasladar</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ObjectPropertiesDialog</name>
    <message>
        <source>Invert</source>
        <translation>Invertir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Object propeties</source>
        <translation>Propiedades del objeto</translation>
    </message>
    <message>
        <source>Object name:</source>
        <translation>Nombre del objeto:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Color:</translation>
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
        <translation>Volumen:</translation>
    </message>
    <message>
        <source>mm^3</source>
        <translation>mm^3</translation>
    </message>
    <message>
        <source>Number of faces:</source>
        <translation>Número de caras:</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::Objects3DTabWidget</name>
    <message>
        <source>Objects movements lock</source>
        <translation>Bloqueo de movimientos de objetos</translation>
    </message>
    <message>
        <source>Objects grouping lock</source>
        <translation>Bloqueo de agrupación de objetos</translation>
    </message>
    <message>
        <source>Assign object as tooth</source>
        <translation>Asignar el objeto como diente</translation>
    </message>
    <message>
        <source>Create group from selected objects</source>
        <translation>Crear grupo con los objetos seleccionados</translation>
    </message>
    <message>
        <source>Add phantom tooth</source>
        <translation>Añadir diente fantasma</translation>
    </message>
    <message>
        <source>Unattach attachments</source>
        <translation>Desvincular attachments</translation>
    </message>
    <message>
        <source>Smooth faces above plane</source>
        <translation>Suavizar las caras sobre el plano</translation>
    </message>
    <message>
        <source>Move object up to first contact</source>
        <translation>Subir el objeto hasta el primer contacto</translation>
    </message>
    <message>
        <source>Remove small objects</source>
        <translation>Eliminar objetos pequeños</translation>
    </message>
    <message>
        <source>Optimization</source>
        <translation>Optimización</translation>
    </message>
    <message>
        <source>Set nerve diameter</source>
        <translation>Establecer diámetro del nervio</translation>
    </message>
    <message>
        <source>Set nerve points</source>
        <translation>Establecer puntos del nervio</translation>
    </message>
    <message>
        <source>Finish nerve points</source>
        <translation>Terminar puntos del nervio</translation>
    </message>
    <message>
        <source>Remove all hidden objects</source>
        <translation>Eliminar todos los objetos ocultos</translation>
    </message>
    <message>
        <source>Show maxilla with teeth only</source>
        <translation>Mostrar maxilar solo con los dientes</translation>
    </message>
    <message>
        <source>Show mandible with teeth only</source>
        <translation>Mostrar mandíbula solo con los dientes</translation>
    </message>
    <message>
        <source>Create group from all visible objects</source>
        <translation>Crear grupo con todos los objetos visibles</translation>
    </message>
    <message>
        <source>Create group from visible objects</source>
        <translation>Crear grupo con los objetos visibles</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparencia</translation>
    </message>
    <message>
        <source>Roots adjustemnts</source>
        <translation>Ajustes de las raíces</translation>
    </message>
    <message>
        <source>Use pivot point transformations</source>
        <translation>Usar transformaciones respecto al pivote</translation>
    </message>
    <message>
        <source>Object rotation</source>
        <translation>Rotación del objeto</translation>
    </message>
    <message>
        <source>Object panning</source>
        <translation>Desplazamiento del objeto</translation>
    </message>
    <message>
        <source>Reset transformation</source>
        <translation>Restablecer transformación</translation>
    </message>
    <message>
        <source>Cut error</source>
        <translation>Error de corte</translation>
    </message>
    <message>
        <source>Add error</source>
        <translation>Error al añadir</translation>
    </message>
    <message>
        <source>Error during geometry cut</source>
        <translation>Error al cortar la geometría</translation>
    </message>
    <message>
        <source>Error during geometry add</source>
        <translation>Error al añadir la geometría</translation>
    </message>
    <message>
        <source>Change object name</source>
        <translation>Cambiar nombre del objeto</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nuevo nombre:</translation>
    </message>
    <message>
        <source>Change group name</source>
        <translation>Cambiar nombre del grupo</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Nombre del grupo</translation>
    </message>
    <message>
        <source>Enter new group name : </source>
        <translation>Introduzca el nuevo nombre del grupo : </translation>
    </message>
    <message>
        <source>%1 is already in the scene.</source>
        <translation>%1 ya está en la escena.</translation>
    </message>
    <message>
        <source>Export object</source>
        <translation>Exportar objeto</translation>
    </message>
    <message>
        <source>Exporting STL file...</source>
        <translation>Exportando el archivo STL...</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>Error de exportación</translation>
    </message>
    <message>
        <source>Error during file export</source>
        <translation>Error al exportar el archivo</translation>
    </message>
    <message>
        <source>Confirm upload</source>
        <translation>Confirmar subida</translation>
    </message>
    <message>
        <source>Please confirm that you would like to upload &quot;%1&quot;</source>
        <translation>Confirme que desea subir «%1»</translation>
    </message>
    <message>
        <source>Exporting STL file to upload...</source>
        <translation>Exportando el archivo STL para subir...</translation>
    </message>
    <message>
        <source>File upload</source>
        <translation>Subida de archivo</translation>
    </message>
    <message>
        <source>Object exported. Do not turn off computer before next message will appear.
Please check you mailbox in next 1 hour</source>
        <translation>Objeto exportado. No apague el ordenador antes de que aparezca el siguiente mensaje.
Compruebe su buzón en la próxima hora</translation>
    </message>
    <message>
        <source>Face treshold:</source>
        <translation>Umbral de caras:</translation>
    </message>
    <message>
        <source>Change nerve diameter</source>
        <translation>Cambiar diámetro del nervio</translation>
    </message>
    <message>
        <source>Diameter:</source>
        <translation>Diámetro:</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Sustituir</translation>
    </message>
    <message>
        <source>Selected tooth exist. Do you want replace present tooth?</source>
        <translation>El diente seleccionado existe. ¿Desea sustituir el diente actual?</translation>
    </message>
    <message>
        <source>Tooth: </source>
        <translation>Diente: </translation>
    </message>
    <message>
        <source>(Phantom)</source>
        <translation>(Fantasma)</translation>
    </message>
    <message>
        <source>The phantom of tooth %1 could not be made.</source>
        <translation>No se pudo crear el fantasma del diente %1.</translation>
    </message>
    <message>
        <source>Nerve</source>
        <translation>Nervio</translation>
    </message>
    <message>
        <source>Object movements lock</source>
        <translation>Bloqueo de movimientos del objeto</translation>
    </message>
    <message>
        <source>Object grouping lock</source>
        <translation>Bloqueo de agrupación del objeto</translation>
    </message>
    <message>
        <source>Object movements are already locked!</source>
        <translation>¡Los movimientos de los objetos ya están bloqueados!</translation>
    </message>
    <message>
        <source>Object grouping are already locked!</source>
        <translation>¡La agrupación de objetos ya está bloqueada!</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::OptimizeDialog</name>
    <message>
        <source>Optimization</source>
        <translation>Optimización</translation>
    </message>
    <message>
        <source>Face treshold:</source>
        <translation>Umbral de caras:</translation>
    </message>
    <message>
        <source>Min angle:</source>
        <translation>Ángulo mín.:</translation>
    </message>
    <message>
        <source>Min triangle edge:</source>
        <translation>Arista mín. del triángulo:</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::OrientationTabWidget</name>
    <message>
        <source>Pick orientation points</source>
        <translation>Elegir puntos de orientación</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Frankfort plane:</source>
        <translation>Plano de Frankfort:</translation>
    </message>
    <message>
        <source>Two Porion points</source>
        <translation>Dos puntos Porion</translation>
    </message>
    <message>
        <source>Two Orbitale points</source>
        <translation>Dos puntos Orbitale</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Delante</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Natural head positioning</source>
        <translation>Posición natural de la cabeza</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PARIndexBuccalOcclusionWidget</name>
    <message>
        <source>PAR Index buccal occlusion</source>
        <translation>Índice PAR oclusión bucal</translation>
    </message>
    <message>
        <source>Antero - posterior</source>
        <translation>Anteroposterior</translation>
    </message>
    <message>
        <source>Good interdigitation Class I,II and III</source>
        <translation>Buena intercuspidación clase I, II y III</translation>
    </message>
    <message>
        <source>Less than half unit discrepancy</source>
        <translation>Discrepancia inferior a media unidad</translation>
    </message>
    <message>
        <source>Half a unit discrepancy (cusp to cusp)</source>
        <translation>Discrepancia de media unidad (cúspide a cúspide)</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>No discrepancy in intercuspation</source>
        <translation>Sin discrepancia en la intercuspidación</translation>
    </message>
    <message>
        <source>Lateral open bite on at least two teeth greater than 2mm</source>
        <translation>Mordida abierta lateral en al menos dos dientes mayor de 2 mm</translation>
    </message>
    <message>
        <source>Transverse</source>
        <translation>Transversal</translation>
    </message>
    <message>
        <source>No cross-bite</source>
        <translation>Sin mordida cruzada</translation>
    </message>
    <message>
        <source>Cross-bite tendency</source>
        <translation>Tendencia a mordida cruzada</translation>
    </message>
    <message>
        <source>Single tooth in cross-bite</source>
        <translation>Un solo diente en mordida cruzada</translation>
    </message>
    <message>
        <source>More than one tooth in cross-bite</source>
        <translation>Más de un diente en mordida cruzada</translation>
    </message>
    <message>
        <source>More than one tooth in scissor bite</source>
        <translation>Más de un diente en mordida en tijera</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PARIndexCenterlineWidget</name>
    <message>
        <source>PAR Index centerline</source>
        <translation>Índice PAR línea media</translation>
    </message>
    <message>
        <source>Centerline</source>
        <translation>Línea media</translation>
    </message>
    <message>
        <source>Coincident and up to one-quarter lower incisor width</source>
        <translation>Coincidente y hasta un cuarto de la anchura del incisivo inferior</translation>
    </message>
    <message>
        <source>One-quarter to one-half lower incisor width</source>
        <translation>De un cuarto a la mitad de la anchura del incisivo inferior</translation>
    </message>
    <message>
        <source>Greater than one-half lower incisor width</source>
        <translation>Más de la mitad de la anchura del incisivo inferior</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PARIndexOverbiteWidget</name>
    <message>
        <source>PAR Index overbite</source>
        <translation>Índice PAR sobremordida</translation>
    </message>
    <message>
        <source>Open bite</source>
        <translation>Mordida abierta</translation>
    </message>
    <message>
        <source>No open bite</source>
        <translation>Sin mordida abierta</translation>
    </message>
    <message>
        <source>From measurement</source>
        <translation>Desde la medición</translation>
    </message>
    <message>
        <source>Make overbite</source>
        <translation>Realizar sobremordida</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Sobremordida</translation>
    </message>
    <message>
        <source>Less than or equal to one third coverage of the lower incisor</source>
        <translation>Cobertura del incisivo inferior menor o igual a un tercio</translation>
    </message>
    <message>
        <source>Greater than one-third, but less than two-thirds coverage of the lower incisor</source>
        <translation>Cobertura del incisivo inferior mayor de un tercio pero menor de dos tercios</translation>
    </message>
    <message>
        <source>Greater then two-thirds coverage of the lower incisor</source>
        <translation>Cobertura del incisivo inferior mayor de dos tercios</translation>
    </message>
    <message>
        <source>Greater than or equal of full tooth coverage</source>
        <translation>Cobertura mayor o igual al diente completo</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PARIndexOverjetWidget</name>
    <message>
        <source>PAR Index overjet</source>
        <translation>Índice PAR resalte</translation>
    </message>
    <message>
        <source>Overjet</source>
        <translation>Resalte</translation>
    </message>
    <message>
        <source>From measurement</source>
        <translation>Desde la medición</translation>
    </message>
    <message>
        <source>Make overjet</source>
        <translation>Realizar resalte</translation>
    </message>
    <message>
        <source>Anterior cross bites</source>
        <translation>Mordidas cruzadas anteriores</translation>
    </message>
    <message>
        <source>No discrepancy</source>
        <translation>Sin discrepancia</translation>
    </message>
    <message>
        <source>One or more teeth edge to edge</source>
        <translation>Uno o más dientes borde a borde</translation>
    </message>
    <message>
        <source>One single tooth in cross-bite</source>
        <translation>Un solo diente en mordida cruzada</translation>
    </message>
    <message>
        <source>Two teeth in cross-bite</source>
        <translation>Dos dientes en mordida cruzada</translation>
    </message>
    <message>
        <source>More than two teeth in cross-bite</source>
        <translation>Más de dos dientes en mordida cruzada</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PARIndexSegmentSumWidget</name>
    <message>
        <source>PAR Index segment</source>
        <translation>Índice PAR segmento</translation>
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
        <translation>Posicionamiento de implantes maxilares</translation>
    </message>
    <message>
        <source>Mandible implant positioning</source>
        <translation>Posicionamiento de implantes mandibulares</translation>
    </message>
    <message>
        <source>Change size</source>
        <translation>Cambiar tamaño</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Tamaño:</translation>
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
        <translation>Valor</translation>
    </message>
    <message>
        <source>Hu</source>
        <translation>HU</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>Nitidez</translation>
    </message>
    <message>
        <source>Add implant</source>
        <translation>Añadir implante</translation>
    </message>
    <message>
        <source>Add mandible implant</source>
        <translation>Añadir implante mandibular</translation>
    </message>
    <message>
        <source>Add maxilla implant</source>
        <translation>Añadir implante maxilar</translation>
    </message>
    <message>
        <source>Add point after</source>
        <translation>Añadir punto después</translation>
    </message>
    <message>
        <source>Add point before</source>
        <translation>Añadir punto antes</translation>
    </message>
    <message>
        <source>Finish nerve points</source>
        <translation>Terminar puntos del nervio</translation>
    </message>
    <message>
        <source>Remove point</source>
        <translation>Eliminar punto</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PanoramicWidget</name>
    <message>
        <source>Change thickness</source>
        <translation>Cambiar grosor</translation>
    </message>
    <message>
        <source>Thickness:</source>
        <translation>Grosor:</translation>
    </message>
    <message>
        <source>Change distanse between slices</source>
        <translation>Cambiar la distancia entre cortes</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Distancia:</translation>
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
        <translation>Dist.:</translation>
    </message>
    <message>
        <source>MPR</source>
        <translation>MPR</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Hu</source>
        <translation>HU</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>Nitidez</translation>
    </message>
    <message>
        <source>[mm]</source>
        <translation>[mm]</translation>
    </message>
    <message>
        <source>Add implant</source>
        <translation>Añadir implante</translation>
    </message>
    <message>
        <source>Add mandible implant</source>
        <translation>Añadir implante mandibular</translation>
    </message>
    <message>
        <source>Add maxilla implant</source>
        <translation>Añadir implante maxilar</translation>
    </message>
    <message>
        <source>Add point after</source>
        <translation>Añadir punto después</translation>
    </message>
    <message>
        <source>Add point before</source>
        <translation>Añadir punto antes</translation>
    </message>
    <message>
        <source>Finish nerve points</source>
        <translation>Terminar puntos del nervio</translation>
    </message>
    <message>
        <source>Remove point</source>
        <translation>Eliminar punto</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PasswordDialog</name>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Repeat password</source>
        <translation>Repetir contraseña</translation>
    </message>
    <message>
        <source>Password is too short (at least 5 characters)!</source>
        <translation>¡La contraseña es demasiado corta (al menos 5 caracteres)!</translation>
    </message>
    <message>
        <source>Passwords do not match!</source>
        <translation>¡Las contraseñas no coinciden!</translation>
    </message>
    <message>
        <source>Password is incorrect!</source>
        <translation>¡La contraseña es incorrecta!</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PersonalInformationDialog</name>
    <message>
        <source>Personal information</source>
        <translation>Datos personales</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Surname:</source>
        <translation>Apellido:</translation>
    </message>
    <message>
        <source>PESEL:</source>
        <translation>N.º de identificación nacional:</translation>
    </message>
    <message>
        <source>Born</source>
        <translation>Nacido</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>Place:</source>
        <translation>Lugar:</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contacto</translation>
    </message>
    <message>
        <source>Phone:</source>
        <translation>Teléfono:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>Correo electrónico:</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Questionnaire</source>
        <translation>Cuestionario</translation>
    </message>
    <message>
        <source>Questionnaire no filled yet</source>
        <translation>Cuestionario aún no rellenado</translation>
    </message>
    <message>
        <source>Fill data from pool</source>
        <translation>Rellenar con los datos guardados</translation>
    </message>
    <message>
        <source>Adress</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Calle</translation>
    </message>
    <message>
        <source>House</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ciudad</translation>
    </message>
    <message>
        <source>Post code</source>
        <translation>Código postal</translation>
    </message>
    <message>
        <source>Treatment</source>
        <translation>Tratamiento</translation>
    </message>
    <message>
        <source>Treatment completed</source>
        <translation>Tratamiento completado</translation>
    </message>
    <message>
        <source>Treatment start</source>
        <translation>Inicio del tratamiento</translation>
    </message>
    <message>
        <source>Treatment end</source>
        <translation>Fin del tratamiento</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Pick photo from model pictures</source>
        <translation>Elegir foto de las imágenes del modelo</translation>
    </message>
    <message>
        <source>Pick photo from disc</source>
        <translation>Elegir foto del disco</translation>
    </message>
    <message>
        <source>Document archive</source>
        <translation>Archivo de documentos</translation>
    </message>
    <message>
        <source>Add scan</source>
        <translation>Añadir escaneo</translation>
    </message>
    <message>
        <source>Open patient model</source>
        <translation>Abrir el modelo del paciente</translation>
    </message>
    <message>
        <source>Guardians</source>
        <translation>Tutores</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Nowy pacjent</source>
        <translation>Nuevo paciente</translation>
    </message>
    <message>
        <source>Patient:</source>
        <translation>Paciente:</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>sin definir</translation>
    </message>
    <message>
        <source>Quit without saving</source>
        <translation>Salir sin guardar</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>Elegir imagen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Select picture</source>
        <translation>Seleccionar imagen</translation>
    </message>
    <message>
        <source>Image files (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</source>
        <translation>Archivos de imagen (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</translation>
    </message>
    <message>
        <source>Add picture to the model</source>
        <translation>Añadir imagen al modelo</translation>
    </message>
    <message>
        <source>File load error. Format is not recognizable.</source>
        <translation>Error al cargar el archivo. Formato no reconocido.</translation>
    </message>
    <message>
        <source>Please fill at least name and surname fields!</source>
        <translation>¡Rellene al menos los campos nombre y apellido!</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>¡Advertencia!</translation>
    </message>
    <message>
        <source>Do you really want to add this patient without telephone number?</source>
        <translation>¿Desea realmente añadir este paciente sin número de teléfono?</translation>
    </message>
    <message>
        <source>Confirm quiting</source>
        <translation>Confirmar salida</translation>
    </message>
    <message>
        <source>Are you sure you want to quit without saving?</source>
        <translation>¿Está seguro de que desea salir sin guardar?</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PhantomToothDialog</name>
    <message>
        <source>Use phantom</source>
        <translation>Usar fantasma</translation>
    </message>
    <message>
        <source>Use cuboid</source>
        <translation>Usar paralelepípedo</translation>
    </message>
    <message>
        <source>Use mirrored</source>
        <translation>Usar reflejo</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Choose phantom teeth</source>
        <translation>Elegir dientes fantasma</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Diente %1</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PictureInfoDialog</name>
    <message>
        <source>Picture information</source>
        <translation>Información de la imagen</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Prefijo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Append name</source>
        <translation>Añadir nombre</translation>
    </message>
    <message>
        <source>Allow add predefined name to file name</source>
        <translation>Permitir añadir un nombre predefinido al nombre del archivo</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibrar</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotar</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Ajuste</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Finalizar</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancel all</source>
        <translation>Cancelar todo</translation>
    </message>
    <message>
        <source>Crop picture</source>
        <translation>Recortar imagen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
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
        <translation>Tomar foto</translation>
    </message>
    <message>
        <source>Add picture</source>
        <translation>Añadir imagen</translation>
    </message>
    <message>
        <source>Export picture</source>
        <translation>Exportar imagen</translation>
    </message>
    <message>
        <source>Export all pictures</source>
        <translation>Exportar todas las imágenes</translation>
    </message>
    <message>
        <source>Calibrate picture</source>
        <translation>Calibrar imagen</translation>
    </message>
    <message>
        <source>Crop picture</source>
        <translation>Recortar imagen</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotar</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Set as smile design</source>
        <translation>Establecer como diseño de sonrisa</translation>
    </message>
    <message>
        <source>Set as personal</source>
        <translation>Establecer como personal</translation>
    </message>
    <message>
        <source>Print picture</source>
        <translation>Imprimir imagen</translation>
    </message>
    <message>
        <source>Show external pictures</source>
        <translation>Mostrar imágenes externas</translation>
    </message>
    <message>
        <source>Show pictures from model directory</source>
        <translation>Mostrar imágenes de la carpeta del modelo</translation>
    </message>
    <message>
        <source>Show pictures only from active model</source>
        <translation>Mostrar solo las imágenes del modelo activo</translation>
    </message>
    <message>
        <source>Generate cephalometry picture</source>
        <translation>Generar imagen cefalométrica</translation>
    </message>
    <message>
        <source>Set as cephalogram</source>
        <translation>Establecer como telerradiografía</translation>
    </message>
    <message>
        <source>Change picture name and description</source>
        <translation>Cambiar nombre y descripción de la imagen</translation>
    </message>
    <message>
        <source>Remove picture</source>
        <translation>Eliminar imagen</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Girar a la izquierda</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Girar a la derecha</translation>
    </message>
    <message>
        <source>Mirror horizontaly</source>
        <translation>Reflejar horizontalmente</translation>
    </message>
    <message>
        <source>Mirror verticaly</source>
        <translation>Reflejar verticalmente</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Show as floating window</source>
        <translation>Mostrar como ventana flotante</translation>
    </message>
    <message>
        <source>Compare with model</source>
        <translation>Comparar con el modelo</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Foreground</source>
        <translation>Primer plano</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Reset picture planes</source>
        <translation>Restablecer planos de las imágenes</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; cannot be a file name: it must not be empty or hold &quot;/&quot;, &quot;\&quot;, &quot;..&quot; or control characters.</source>
        <translation>El nombre «%1» no puede ser un nombre de archivo: no debe estar vacío ni contener «/», «\», «..» o caracteres de control.</translation>
    </message>
    <message>
        <source>Picture name</source>
        <translation>Nombre de la imagen</translation>
    </message>
    <message>
        <source>Picture already exists</source>
        <translation>La imagen ya existe</translation>
    </message>
    <message>
        <source>Please change name of the picture</source>
        <translation>Cambie el nombre de la imagen</translation>
    </message>
    <message>
        <source>The picture file %1 could not be renamed.</source>
        <translation>No se pudo renombrar el archivo de imagen %1.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Do you want delete picture &quot;%1&quot;?</source>
        <translation>¿Desea eliminar la imagen «%1»?</translation>
    </message>
    <message>
        <source>The picture file %1 could not be removed.</source>
        <translation>No se pudo eliminar el archivo de imagen %1.</translation>
    </message>
    <message>
        <source>Selected picture</source>
        <translation>Imagen seleccionada</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Apply to new</source>
        <translation>Aplicar a las nuevas</translation>
    </message>
    <message>
        <source>The picture of the view could not be saved to %1.</source>
        <translation>No se pudo guardar la imagen de la vista en %1.</translation>
    </message>
    <message>
        <source>No temporary file can be made in %1.</source>
        <translation>No se puede crear un archivo temporal en %1.</translation>
    </message>
    <message>
        <source>Add picture to the model</source>
        <translation>Añadir imagen al modelo</translation>
    </message>
    <message>
        <source>File load error</source>
        <translation>Error al cargar el archivo</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)</source>
        <translation>Archivos de imagen (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)</translation>
    </message>
    <message>
        <source>File load error. Format is not recognizable.</source>
        <translation>Error al cargar el archivo. Formato no reconocido.</translation>
    </message>
    <message>
        <source>Image files (*.%1)</source>
        <translation>Archivos de imagen (*.%1)</translation>
    </message>
    <message>
        <source>File save error: %1</source>
        <translation>Error al guardar el archivo: %1</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PictureWidget</name>
    <message>
        <source>Head</source>
        <translation>Cabeza</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>Pies</translation>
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
        <translation>Medición plano a plano</translation>
    </message>
    <message>
        <source>First plane</source>
        <translation>Primer plano</translation>
    </message>
    <message>
        <source>Second plane</source>
        <translation>Segundo plano</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ProjectOnPlaneWidget</name>
    <message>
        <source>Project on plane</source>
        <translation>Proyectar sobre el plano</translation>
    </message>
    <message>
        <source>Project measurements on plane</source>
        <translation>Proyectar las mediciones sobre el plano</translation>
    </message>
    <message>
        <source>Project maxilla teeth measurements on plane</source>
        <translation>Proyectar las mediciones de los dientes maxilares sobre el plano</translation>
    </message>
    <message>
        <source>Project mandible teeth measurements on plane</source>
        <translation>Proyectar las mediciones de los dientes mandibulares sobre el plano</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::RotatePictureWidget</name>
    <message>
        <source>Rotate</source>
        <translation>Rotar</translation>
    </message>
    <message>
        <source>Crop automaticly</source>
        <translation>Recortar automáticamente</translation>
    </message>
    <message>
        <source>Mirror verticaly</source>
        <translation>Reflejar verticalmente</translation>
    </message>
    <message>
        <source>Mirror horizontaly</source>
        <translation>Reflejar horizontalmente</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Girar a la derecha</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Girar a la izquierda</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::RusianCardWizard</name>
    <message>
        <source>Pick photo from model pictures</source>
        <translation>Elegir foto de las imágenes del modelo</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>Elegir imagen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::RusianPluginTabWidget</name>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>No cephalometry has been made</source>
        <translation>No se ha realizado ninguna cefalometría</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::STLImportDialog</name>
    <message>
        <source>Center 3D geometry</source>
        <translation>Centrar la geometría 3D</translation>
    </message>
    <message>
        <source>Invert 3D geometry</source>
        <translation>Invertir la geometría 3D</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>STL Import options</source>
        <translation>Opciones de importación STL</translation>
    </message>
    <message>
        <source>Select file import options</source>
        <translation>Seleccione las opciones de importación del archivo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Escala:</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::SavePrintToFileDialog</name>
    <message>
        <source>File format</source>
        <translation>Formato del archivo</translation>
    </message>
    <message>
        <source>Save to CSV</source>
        <translation>Guardar en CSV</translation>
    </message>
    <message>
        <source>Save to PDF</source>
        <translation>Guardar en PDF</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ScanBodiesLibraryDialog</name>
    <message>
        <source>Scan bodies library</source>
        <translation>Biblioteca de scan bodies</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Use Scan body</source>
        <translation>Usar scan body</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Scan bodies import</source>
        <translation>Importación de scan bodies</translation>
    </message>
    <message>
        <source>Found %1 scan bodies ready to import</source>
        <translation>Se encontraron %1 scan bodies listos para importar</translation>
    </message>
    <message>
        <source>Error during importing library</source>
        <translation>Error al importar la biblioteca</translation>
    </message>
    <message>
        <source>Imported %1 scan bodies.
Skiped %2 scan bodies.
Overwritten %3 scan bodies.</source>
        <translation>Importados %1 scan bodies.
Omitidos %2 scan bodies.
Sobrescritos %3 scan bodies.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ScrollTextWidget</name>
    <message>
        <source>Edit note</source>
        <translation>Editar nota</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::SelectionTabWidget</name>
    <message>
        <source>Selection</source>
        <translation>Selección</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Invertir</translation>
    </message>
    <message>
        <source>Brush size:</source>
        <translation>Tamaño del pincel:</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::SemiAutomaticSetupDialog</name>
    <message>
        <source>Semi automatic setup settings</source>
        <translation>Configuración del set-up semiautomático</translation>
    </message>
    <message>
        <source>Current contour length: </source>
        <translation>Longitud actual del contorno: </translation>
    </message>
    <message>
        <source>Current width 3-3: </source>
        <translation>Anchura actual 3-3: </translation>
    </message>
    <message>
        <source>Current width 6-6: </source>
        <translation>Anchura actual 6-6: </translation>
    </message>
    <message>
        <source>Current height: </source>
        <translation>Altura actual: </translation>
    </message>
    <message>
        <source>Current length: </source>
        <translation>Longitud actual: </translation>
    </message>
    <message>
        <source>Upper arch</source>
        <translation>Arcada superior</translation>
    </message>
    <message>
        <source>Lower arch</source>
        <translation>Arcada inferior</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Select brackets library</source>
        <translation>Seleccionar biblioteca de brackets</translation>
    </message>
    <message>
        <source>Brackets</source>
        <translation>Brackets</translation>
    </message>
    <message>
        <source>Please select bracket set for upper arch</source>
        <translation>Seleccione el juego de brackets de la arcada superior</translation>
    </message>
    <message>
        <source>Please select bracket set for lower arch</source>
        <translation>Seleccione el juego de brackets de la arcada inferior</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::SendFeedbackDialog</name>
    <message>
        <source>Send feedback</source>
        <translation>Enviar comentarios</translation>
    </message>
    <message>
        <source> User info </source>
        <translation> Datos del usuario </translation>
    </message>
    <message>
        <source> Feedback info </source>
        <translation> Datos de los comentarios </translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>Correo electrónico:</translation>
    </message>
    <message>
        <source>Telephone:</source>
        <translation>Teléfono:</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>Asunto:</translation>
    </message>
    <message>
        <source>Send this feedback also to my email</source>
        <translation>Enviar también estos comentarios a mi correo</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Email error</source>
        <translation>Error de correo electrónico</translation>
    </message>
    <message>
        <source>Email is incorrect. Please check and enter again</source>
        <translation>El correo electrónico es incorrecto. Compruébelo e introdúzcalo de nuevo</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>The mail account is not set up.</source>
        <translation>La cuenta de correo no está configurada.</translation>
    </message>
    <message>
        <source>Message sent!

</source>
        <translation>¡Mensaje enviado!

</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ShortcutsDialog</name>
    <message>
        <source>Remove</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Assign</source>
        <translation>Asignar</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>Restablecer valor predeterminado</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Mayús</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Define shortcuts</source>
        <translation>Definir atajos</translation>
    </message>
    <message>
        <source>Assign new shortcut</source>
        <translation>Asignar nuevo atajo</translation>
    </message>
    <message>
        <source>Shortcut for selected operation:</source>
        <translation>Atajo de la operación seleccionada:</translation>
    </message>
    <message>
        <source>New shortcut is already assigned to:</source>
        <translation>El nuevo atajo ya está asignado a:</translation>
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
        <translation>Cortar el objeto 3D con planos</translation>
    </message>
    <message>
        <source>Cut (inside)</source>
        <translation>Cortar (interior)</translation>
    </message>
    <message>
        <source>Cut (outside)</source>
        <translation>Cortar (exterior)</translation>
    </message>
    <message>
        <source>Cut (upper part)</source>
        <translation>Cortar (parte superior)</translation>
    </message>
    <message>
        <source>Cut (lower part)</source>
        <translation>Cortar (parte inferior)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>No point of the cutting polygon is picked yet. Pick its points with right clicks in a 3D view.</source>
        <translation>Todavía no se ha elegido ningún punto del polígono de corte. Elija sus puntos con clic derecho en una vista 3D.</translation>
    </message>
    <message>
        <source>The edge from the last point back to the first crosses another edge of the polygon. Cancel and pick the points again.</source>
        <translation>El lado del último punto al primero cruza otro lado del polígono. Cancele y elija los puntos de nuevo.</translation>
    </message>
    <message>
        <source>Check if plane &apos;back&apos; and &apos;front&apos; positions are outside object structure</source>
        <translation>Compruebe que las posiciones de los planos «detrás» y «delante» están fuera de la estructura del objeto</translation>
    </message>
    <message>
        <source>Cutting 3D object error</source>
        <translation>Error al cortar el objeto 3D</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::SurgicalGuideDialog</name>
    <message>
        <source>Surgical Guide</source>
        <translation>Guía quirúrgica</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Patient name</source>
        <translation>Nombre del paciente</translation>
    </message>
    <message>
        <source>Journal number</source>
        <translation>Número de historia</translation>
    </message>
    <message>
        <source>Virtual surgery plan type</source>
        <translation>Tipo de plan de cirugía virtual</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Maxilar</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Mandíbula</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Ambas</translation>
    </message>
    <message>
        <source>Lower jaw objects</source>
        <translation>Objetos de la arcada inferior</translation>
    </message>
    <message>
        <source>Before treatment objects</source>
        <translation>Objetos antes del tratamiento</translation>
    </message>
    <message>
        <source>After treatment objects</source>
        <translation>Objetos después del tratamiento</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::TabVisibility</name>
    <message>
        <source>Move tab up</source>
        <translation>Subir la pestaña</translation>
    </message>
    <message>
        <source>Move tab down</source>
        <translation>Bajar la pestaña</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::TakePictureDialog</name>
    <message>
        <source>Take picture</source>
        <translation>Tomar foto</translation>
    </message>
    <message>
        <source>Picture location</source>
        <translation>Ubicación de las imágenes</translation>
    </message>
    <message>
        <source>Inside model file</source>
        <translation>Dentro del archivo de modelo</translation>
    </message>
    <message>
        <source>In global picture directory</source>
        <translation>En la carpeta global de imágenes</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Keep proportion</source>
        <translation>Mantener proporciones</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>PPP</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Píxeles</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Pulgadas</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Anchura</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baja</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::TeethSegmentationBatchDialog</name>
    <message>
        <source>Add files</source>
        <translation>Añadir archivos</translation>
    </message>
    <message>
        <source>Remove unselected files</source>
        <translation>Eliminar los archivos no seleccionados</translation>
    </message>
    <message>
        <source>Select none</source>
        <translation>No seleccionar nada</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Teeth segmentation batch mode</source>
        <translation>Modo de segmentación de dientes por lotes</translation>
    </message>
    <message>
        <source>Added files</source>
        <translation>Archivos añadidos</translation>
    </message>
    <message>
        <source>Adding files to batch mode</source>
        <translation>Añadiendo archivos al modo por lotes</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleccionar todo</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::TextureQualityDialog</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Low quality</source>
        <translation>Calidad baja</translation>
    </message>
    <message>
        <source>Standard quality</source>
        <translation>Calidad estándar</translation>
    </message>
    <message>
        <source>High quality (requires more VRAM on graphics card)</source>
        <translation>Calidad alta (requiere más VRAM en la tarjeta gráfica)</translation>
    </message>
    <message>
        <source>Volume texture quality</source>
        <translation>Calidad de la textura del volumen</translation>
    </message>
    <message>
        <source>Select quality of volume visualization</source>
        <translation>Seleccione la calidad de visualización del volumen</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::TipDialog</name>
    <message>
        <source>Tips</source>
        <translation>Consejos</translation>
    </message>
    <message>
        <source>Show tips</source>
        <translation>Mostrar consejos</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ToothChart</name>
    <message>
        <source>Tooth %1</source>
        <translation>Diente %1</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ToothColorPicker</name>
    <message>
        <source>Tooth color</source>
        <translation>Color del diente</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Paleta</translation>
    </message>
    <message>
        <source>Apply to all teeth</source>
        <translation>Aplicar a todos los dientes</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Custom color</source>
        <translation>Color personalizado</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::TreatmentScheduleWizard</name>
    <message>
        <source>Treatment schedule</source>
        <translation>Plan de tratamiento</translation>
    </message>
    <message>
        <source>1. Main problem</source>
        <translation>1. Problema principal</translation>
    </message>
    <message>
        <source>2. Do this person need pre-treatment orthodontic?</source>
        <translation>2. ¿Necesita esta persona un tratamiento preortodóncico?</translation>
    </message>
    <message>
        <source>3. Diagnosis</source>
        <translation>3. Diagnóstico</translation>
    </message>
    <message>
        <source>4. Treatment schedule</source>
        <translation>4. Plan de tratamiento</translation>
    </message>
    <message>
        <source>5. Other info</source>
        <translation>5. Otra información</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Nombre del aparato</translation>
    </message>
    <message>
        <source>Device time</source>
        <translation>Tiempo del aparato</translation>
    </message>
    <message>
        <source>Add device</source>
        <translation>Añadir aparato</translation>
    </message>
    <message>
        <source>Save device</source>
        <translation>Guardar aparato</translation>
    </message>
    <message>
        <source>Remove selected device</source>
        <translation>Eliminar el aparato seleccionado</translation>
    </message>
    <message>
        <source>Please fill device&apos;s name</source>
        <translation>Introduzca el nombre del aparato</translation>
    </message>
    <message>
        <source>Add device info</source>
        <translation>Añadir información del aparato</translation>
    </message>
    <message>
        <source>Wire name</source>
        <translation>Nombre del arco</translation>
    </message>
    <message>
        <source>Wire time</source>
        <translation>Tiempo del arco</translation>
    </message>
    <message>
        <source>Add Wire</source>
        <translation>Añadir arco</translation>
    </message>
    <message>
        <source>Save Wire</source>
        <translation>Guardar arco</translation>
    </message>
    <message>
        <source>Remove selected Wire</source>
        <translation>Eliminar el arco seleccionado</translation>
    </message>
    <message>
        <source>Please fill wire&apos;s name</source>
        <translation>Introduzca el nombre del arco</translation>
    </message>
    <message>
        <source>Add wire info</source>
        <translation>Añadir información del arco</translation>
    </message>
    <message>
        <source>Treatment name</source>
        <translation>Nombre del tratamiento</translation>
    </message>
    <message>
        <source>Treatment time</source>
        <translation>Tiempo del tratamiento</translation>
    </message>
    <message>
        <source>Add Treatment</source>
        <translation>Añadir tratamiento</translation>
    </message>
    <message>
        <source>Save Treatment</source>
        <translation>Guardar tratamiento</translation>
    </message>
    <message>
        <source>Remove selected Treatment</source>
        <translation>Eliminar el tratamiento seleccionado</translation>
    </message>
    <message>
        <source>Please fill treatment&apos;s name</source>
        <translation>Introduzca el nombre del tratamiento</translation>
    </message>
    <message>
        <source>Add treatment info</source>
        <translation>Añadir información del tratamiento</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SÍ</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>Treatment goal</source>
        <translation>Objetivo del tratamiento</translation>
    </message>
    <message>
        <source>Treatment main description</source>
        <translation>Descripción principal del tratamiento</translation>
    </message>
    <message>
        <source>Used brackets</source>
        <translation>Brackets usados</translation>
    </message>
    <message>
        <source>Used medical devices</source>
        <translation>Dispositivos médicos usados</translation>
    </message>
    <message>
        <source>Wires</source>
        <translation>Arcos</translation>
    </message>
    <message>
        <source>Visits frequency</source>
        <translation>Frecuencia de visitas</translation>
    </message>
    <message>
        <source>Additional treatments</source>
        <translation>Tratamientos adicionales</translation>
    </message>
    <message>
        <source>Treatment recomendations</source>
        <translation>Recomendaciones de tratamiento</translation>
    </message>
    <message>
        <source>Retention recomendations</source>
        <translation>Recomendaciones de retención</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Defined sequences</source>
        <translation>Secuencias definidas</translation>
    </message>
    <message>
        <source>Add sequence for crowding &lt; 4 mm</source>
        <translation>Añadir secuencia para apiñamiento &lt; 4 mm</translation>
    </message>
    <message>
        <source>Add sequence for crowding &gt; 4 mm</source>
        <translation>Añadir secuencia para apiñamiento &gt; 4 mm</translation>
    </message>
    <message>
        <source>Please enter correct number of weeks</source>
        <translation>Introduzca un número de semanas correcto</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::VectorsTabWidget</name>
    <message>
        <source>Vectors</source>
        <translation>Vectores</translation>
    </message>
    <message>
        <source>Show vector lines</source>
        <translation>Mostrar líneas de vectores</translation>
    </message>
    <message>
        <source>Add new calculation</source>
        <translation>Añadir nuevo cálculo</translation>
    </message>
    <message>
        <source>Add new vector</source>
        <translation>Añadir nuevo vector</translation>
    </message>
    <message>
        <source>Calculations</source>
        <translation>Cálculos</translation>
    </message>
    <message>
        <source>Input vectors</source>
        <translation>Vectores de entrada</translation>
    </message>
    <message>
        <source>Change vector magnitude</source>
        <translation>Cambiar magnitud del vector</translation>
    </message>
    <message>
        <source>Align view to plane</source>
        <translation>Alinear la vista con el plano</translation>
    </message>
    <message>
        <source>Change calculation name</source>
        <translation>Cambiar nombre del cálculo</translation>
    </message>
    <message>
        <source>Remove calculation</source>
        <translation>Eliminar cálculo</translation>
    </message>
    <message>
        <source>Make calculation copy</source>
        <translation>Copiar cálculo</translation>
    </message>
    <message>
        <source>Show vector coordinates</source>
        <translation>Mostrar coordenadas del vector</translation>
    </message>
    <message>
        <source>Current selected calculation: </source>
        <translation>Cálculo seleccionado: </translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Entradas</translation>
    </message>
    <message>
        <source>Add new vector by double click on model</source>
        <translation>Añadir nuevo vector con doble clic en el modelo</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Cut by plane</source>
        <translation>Cortar por plano</translation>
    </message>
    <message>
        <source>Clear cut</source>
        <translation>Borrar corte</translation>
    </message>
    <message>
        <source>Distance to plane from second POA</source>
        <translation>Distancia al plano desde el segundo punto de aplicación</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Create new calculation first!</source>
        <translation>¡Cree primero un nuevo cálculo!</translation>
    </message>
    <message>
        <source>Calculation #</source>
        <translation>Cálculo n.º</translation>
    </message>
    <message>
        <source>Position </source>
        <translation>Posición </translation>
    </message>
    <message>
        <source>Rotation </source>
        <translation>Rotación </translation>
    </message>
    <message>
        <source>Force:</source>
        <translation>Fuerza:</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Errir</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Cant add more vectors to this calculation</source>
        <translation>No se pueden añadir más vectores a este cálculo</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Cálculo</translation>
    </message>
    <message>
        <source>Input calculation name:</source>
        <translation>Introduzca el nombre del cálculo:</translation>
    </message>
    <message>
        <source>Remove?</source>
        <translation>¿Eliminar?</translation>
    </message>
    <message>
        <source>Do you want remove this calculation? This action can not be undone!</source>
        <translation>¿Desea eliminar este cálculo? ¡Esta acción no se puede deshacer!</translation>
    </message>
    <message>
        <source>Vector force</source>
        <translation>Fuerza del vector</translation>
    </message>
    <message>
        <source>Input new vector force in</source>
        <translation>Introduzca la nueva fuerza del vector en</translation>
    </message>
    <message>
        <source>Start point</source>
        <translation>Punto inicial</translation>
    </message>
    <message>
        <source>Vector coordinates</source>
        <translation>Coordenadas del vector</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::VersionHistoryDialog</name>
    <message>
        <source>Vexaplan version 3.0</source>
        <translation>Vexaplan versión 3.0</translation>
    </message>
    <message>
        <source>MacOS support</source>
        <translation>Compatibilidad con macOS</translation>
    </message>
    <message>
        <source>Undo/Redo support in all functions</source>
        <translation>Deshacer/Rehacer en todas las funciones</translation>
    </message>
    <message>
        <source>Teeth segmentation support</source>
        <translation>Compatibilidad con la segmentación de dientes</translation>
    </message>
    <message>
        <source>Different skins</source>
        <translation>Diferentes temas</translation>
    </message>
    <message>
        <source>Multiple planes support</source>
        <translation>Compatibilidad con varios planos</translation>
    </message>
    <message>
        <source>Vexaplan version 2.8</source>
        <translation>Vexaplan versión 2.8</translation>
    </message>
    <message>
        <source>Adding and calibrating images to the model</source>
        <translation>Añadir y calibrar imágenes en el modelo</translation>
    </message>
    <message>
        <source>Superimposition of condyle points using XRay picture</source>
        <translation>Superposición de los puntos condilares mediante radiografía</translation>
    </message>
    <message>
        <source>1:1 model printouts</source>
        <translation>Impresiones de modelos 1:1</translation>
    </message>
    <message>
        <source>Changes in STL export</source>
        <translation>Cambios en la exportación STL</translation>
    </message>
    <message>
        <source>Vexaplan version 2.6</source>
        <translation>Vexaplan versión 2.6</translation>
    </message>
    <message>
        <source>Teeth with brackets placement on arches</source>
        <translation>Colocación de dientes con brackets sobre los arcos</translation>
    </message>
    <message>
        <source>Virtual articulator</source>
        <translation>Articulador virtual</translation>
    </message>
    <message>
        <source>Export to STL</source>
        <translation>Exportación a STL</translation>
    </message>
    <message>
        <source>Calculation of the best occlusion translation</source>
        <translation>Cálculo de la traslación de mejor oclusión</translation>
    </message>
    <message>
        <source>Vexaplan version 2.4</source>
        <translation>Vexaplan versión 2.4</translation>
    </message>
    <message>
        <source>3 types of grid in all dimensions</source>
        <translation>3 tipos de cuadrícula en todas las dimensiones</translation>
    </message>
    <message>
        <source>Additional text help (guide) to overjet</source>
        <translation>Ayuda de texto adicional (guía) para el resalte</translation>
    </message>
    <message>
        <source>Symetry calculated along grid</source>
        <translation>Simetría calculada a lo largo de la cuadrícula</translation>
    </message>
    <message>
        <source>New tab with pictures</source>
        <translation>Nueva pestaña de imágenes</translation>
    </message>
    <message>
        <source>Vexaplan version 2.0</source>
        <translation>Vexaplan versión 2.0</translation>
    </message>
    <message>
        <source>PAR-index analysis</source>
        <translation>Análisis del índice PAR</translation>
    </message>
    <message>
        <source>3D occlusion</source>
        <translation>Oclusión 3D</translation>
    </message>
    <message>
        <source>&apos;Shadow tooth&apos; with initial position for setup tooth movement</source>
        <translation>«Diente sombra» con la posición inicial para el movimiento dental del set-up</translation>
    </message>
    <message>
        <source>Lock arch position possibility</source>
        <translation>Posibilidad de bloquear la posición de la arcada</translation>
    </message>
    <message>
        <source>Vexaplan version 1.6</source>
        <translation>Vexaplan versión 1.6</translation>
    </message>
    <message>
        <source>Guides tool</source>
        <translation>Herramienta de guías</translation>
    </message>
    <message>
        <source>New language versions and automatical handling of them</source>
        <translation>Nuevas versiones de idioma y su gestión automática</translation>
    </message>
    <message>
        <source>Showing and handling 3D arch</source>
        <translation>Visualización y gestión de la arcada 3D</translation>
    </message>
    <message>
        <source>Vexaplan version 1.4</source>
        <translation>Vexaplan versión 1.4</translation>
    </message>
    <message>
        <source>Arch length measurements</source>
        <translation>Mediciones de la longitud de arcada</translation>
    </message>
    <message>
        <source>Ruler (visibility is configurable)</source>
        <translation>Regla (visibilidad configurable)</translation>
    </message>
    <message>
        <source>Configuration of decimal separator</source>
        <translation>Configuración del separador decimal</translation>
    </message>
    <message>
        <source>Vexaplan version 1.2</source>
        <translation>Vexaplan versión 1.2</translation>
    </message>
    <message>
        <source>Improved teeth transparency</source>
        <translation>Transparencia de los dientes mejorada</translation>
    </message>
    <message>
        <source>Right panel possible to hide</source>
        <translation>Panel derecho ocultable</translation>
    </message>
    <message>
        <source>Memory of last read model path</source>
        <translation>Memoria de la última ruta de lectura de modelos</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Version history</source>
        <translation>Historial de versiones</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ViewPictureWidget</name>
    <message>
        <source>View picture</source>
        <translation>Ver imagen</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibrar</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Length [mm]</source>
        <translation>Longitud [mm]</translation>
    </message>
    <message>
        <source>Set picture as cephalometry</source>
        <translation>Establecer la imagen como cefalometría</translation>
    </message>
    <message>
        <source>Nose direction</source>
        <translation>Dirección de la nariz</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Mirror vertically</source>
        <translation>Reflejar verticalmente</translation>
    </message>
    <message>
        <source>Mirror horizontally</source>
        <translation>Reflejar horizontalmente</translation>
    </message>
    <message>
        <source>Right mouse click to pick first calibration point</source>
        <translation>Clic derecho para elegir el primer punto de calibración</translation>
    </message>
    <message>
        <source>Right mouse click to pick second calibration point</source>
        <translation>Clic derecho para elegir el segundo punto de calibración</translation>
    </message>
    <message>
        <source>Set the distance of the points in Length [mm] and press Calibrate</source>
        <translation>Indique la distancia de los puntos en Longitud [mm] y pulse Calibrar</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibración</translation>
    </message>
    <message>
        <source>The calibrated picture would be larger than a picture may be stored. Pick two points further apart or give a shorter length.</source>
        <translation>La imagen calibrada sería mayor de lo que puede guardarse. Elija dos puntos más separados o indique una longitud menor.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::VirtualArticulatorTabWidget</name>
    <message>
        <source>Pick condyle points</source>
        <translation>Elegir los puntos condilares</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Rotation around condyles</source>
        <translation>Rotación alrededor de los cóndilos</translation>
    </message>
    <message>
        <source>Rotation around right condyle</source>
        <translation>Rotación alrededor del cóndilo derecho</translation>
    </message>
    <message>
        <source>Rotation around left condyle</source>
        <translation>Rotación alrededor del cóndilo izquierdo</translation>
    </message>
    <message>
        <source>Protrusion</source>
        <translation>Protrusión</translation>
    </message>
    <message>
        <source>Articulator examine</source>
        <translation>Examen con articulador</translation>
    </message>
    <message>
        <source>Right condyle eminence angle</source>
        <translation>Ángulo de la eminencia del cóndilo derecho</translation>
    </message>
    <message>
        <source>Left condyle eminence angle</source>
        <translation>Ángulo de la eminencia del cóndilo izquierdo</translation>
    </message>
    <message>
        <source>XRay picture</source>
        <translation>Radiografía</translation>
    </message>
    <message>
        <source>Front XRay picture</source>
        <translation>Radiografía frontal</translation>
    </message>
    <message>
        <source>Show animation</source>
        <translation>Mostrar animación</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>grados</translation>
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
        <translation>Rotación</translation>
    </message>
    <message>
        <source>y</source>
        <translation>y</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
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
        <translation>Lateralidad</translation>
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
        <translation>Masticación derecha</translation>
    </message>
    <message>
        <source>Chewing Left</source>
        <translation>Masticación izquierda</translation>
    </message>
    <message>
        <source>Chewing</source>
        <translation>Masticación</translation>
    </message>
    <message>
        <source>Unknown examine</source>
        <translation>Examen desconocido</translation>
    </message>
    <message>
        <source>The device has no vertex left of the middle: the left condyle point is put at the middle.</source>
        <translation>El dispositivo no tiene vértices a la izquierda del centro: el punto del cóndilo izquierdo se coloca en el centro.</translation>
    </message>
    <message>
        <source>The device has no vertex right of the middle: the right condyle point is put at the middle.</source>
        <translation>El dispositivo no tiene vértices a la derecha del centro: el punto del cóndilo derecho se coloca en el centro.</translation>
    </message>
    <message>
        <source>The device has no vertex off the middle: both condyle points are put at the middle.</source>
        <translation>El dispositivo no tiene vértices fuera del centro: ambos puntos condilares se colocan en el centro.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::WaferTabWidget</name>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Maxilar</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Mandíbula</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Creating wafer...</source>
        <translation>Creando la férula quirúrgica...</translation>
    </message>
    <message>
        <source>Wafer</source>
        <translation>Férula quirúrgica</translation>
    </message>
    <message>
        <source>Show the wafer first.</source>
        <translation>Muestre primero la férula quirúrgica.</translation>
    </message>
    <message>
        <source>No tooth but the third molars carries a placed and accepted bracket.</source>
        <translation>Ningún diente salvo los terceros molares lleva un bracket colocado y aceptado.</translation>
    </message>
    <message>
        <source>Creating wafer error</source>
        <translation>Error al crear la férula quirúrgica</translation>
    </message>
    <message>
        <source>Error during wafer creation</source>
        <translation>Error durante la creación de la férula quirúrgica</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::WhereAddResources</name>
    <message>
        <source>Where to add?</source>
        <translation>¿Dónde añadir?</translation>
    </message>
    <message>
        <source>Main model</source>
        <translation>Modelo principal</translation>
    </message>
    <message>
        <source>Active model</source>
        <translation>Modelo activo</translation>
    </message>
    <message>
        <source>Where do you want to add resources?</source>
        <translation>¿Dónde desea añadir los recursos?</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::WizardFrame</name>
    <message>
        <source>Accept</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::YesNoDialog</name>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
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
        <translation>Error al cambiar de carpeta</translation>
    </message>
    <message>
        <source>Change dir error (timeout)</source>
        <translation>Error al cambiar de carpeta (tiempo agotado)</translation>
    </message>
    <message>
        <source>Can not open file for writing</source>
        <translation>No se puede abrir el archivo para escritura</translation>
    </message>
    <message>
        <source>Get file error</source>
        <translation>Error al obtener el archivo</translation>
    </message>
    <message>
        <source>Get file error (timeout)</source>
        <translation>Error al obtener el archivo (tiempo agotado)</translation>
    </message>
    <message>
        <source>Delete file error</source>
        <translation>Error al eliminar el archivo</translation>
    </message>
    <message>
        <source>File delete error (timeout)</source>
        <translation>Error al eliminar el archivo (tiempo agotado)</translation>
    </message>
    <message>
        <source>Rename file error</source>
        <translation>Error al renombrar el archivo</translation>
    </message>
</context>
<context>
    <name>Zelk::FTP::FtpClient</name>
    <message>
        <source>Operation aborted</source>
        <translation>Operación interrumpida</translation>
    </message>
    <message>
        <source>No server host given</source>
        <translation>No se indicó el servidor</translation>
    </message>
    <message>
        <source>The server sent no greeting</source>
        <translation>El servidor no envió ningún saludo</translation>
    </message>
    <message>
        <source>Unexpected server greeting: %1</source>
        <translation>Saludo inesperado del servidor: %1</translation>
    </message>
    <message>
        <source>Invalid directory name</source>
        <translation>Nombre de carpeta no válido</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>Nombre de archivo no válido</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Memoria agotada</translation>
    </message>
    <message>
        <source>The target of the download is not open for writing</source>
        <translation>El destino de la descarga no está abierto para escritura</translation>
    </message>
    <message>
        <source>No source for the upload</source>
        <translation>No hay origen para la subida</translation>
    </message>
    <message>
        <source>The source of the upload is not readable</source>
        <translation>El origen de la subida no se puede leer</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>No conectado</translation>
    </message>
    <message>
        <source>Could not start the FTP session</source>
        <translation>No se pudo iniciar la sesión FTP</translation>
    </message>
    <message>
        <source>Could not write the downloaded data: %1</source>
        <translation>No se pudieron escribir los datos descargados: %1</translation>
    </message>
    <message>
        <source>The certificate of the server %1 is not trusted by this system (%2)</source>
        <translation>El certificado del servidor %1 no es de confianza para este sistema (%2)</translation>
    </message>
    <message>
        <source>The server did not take the whole upload</source>
        <translation>El servidor no recibió toda la subida</translation>
    </message>
</context>
<context>
    <name>Zelk::FTP::FtpHandler</name>
    <message>
        <source>connecting to the order server</source>
        <translation>conectando con el servidor de pedidos</translation>
    </message>
    <message>
        <source>logging in to the order server</source>
        <translation>iniciando sesión en el servidor de pedidos</translation>
    </message>
    <message>
        <source>closing the connection</source>
        <translation>cerrando la conexión</translation>
    </message>
    <message>
        <source>The order server did not complete the request (%1).</source>
        <translation>El servidor de pedidos no completó la solicitud (%1).</translation>
    </message>
    <message>
        <source>The order server did not complete the request (%1): %2</source>
        <translation>El servidor de pedidos no completó la solicitud (%1): %2</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>No se pudo escribir %1: %2</translation>
    </message>
    <message>
        <source>Could not read the file to upload: %1</source>
        <translation>No se pudo leer el archivo que subir: %1</translation>
    </message>
    <message>
        <source>The client id and the bar code must be numbers.</source>
        <translation>El ID de cliente y el código de barras deben ser números.</translation>
    </message>
    <message>
        <source>entering %1</source>
        <translation>entrando en %1</translation>
    </message>
    <message>
        <source>listing %1</source>
        <translation>listando %1</translation>
    </message>
    <message>
        <source>creating %1</source>
        <translation>creando %1</translation>
    </message>
    <message>
        <source>downloading %1</source>
        <translation>descargando %1</translation>
    </message>
    <message>
        <source>deleting %1</source>
        <translation>eliminando %1</translation>
    </message>
    <message>
        <source>entering the client directory</source>
        <translation>entrando en la carpeta del cliente</translation>
    </message>
    <message>
        <source>listing the client directory</source>
        <translation>listando la carpeta del cliente</translation>
    </message>
    <message>
        <source>reading order %1</source>
        <translation>leyendo el pedido %1</translation>
    </message>
    <message>
        <source>reading the record of order %1</source>
        <translation>leyendo el registro del pedido %1</translation>
    </message>
    <message>
        <source>returning to the client directory</source>
        <translation>volviendo a la carpeta del cliente</translation>
    </message>
    <message>
        <source>entering the order directory</source>
        <translation>entrando en la carpeta del pedido</translation>
    </message>
    <message>
        <source>listing the order directory</source>
        <translation>listando la carpeta del pedido</translation>
    </message>
    <message>
        <source>renaming %1</source>
        <translation>renombrando %1</translation>
    </message>
    <message>
        <source>Local or remote file path are empty.</source>
        <translation>La ruta del archivo local o remoto está vacía.</translation>
    </message>
    <message>
        <source>Local file do not exists.</source>
        <translation>El archivo local no existe.</translation>
    </message>
    <message>
        <source>Could not remove existing file in temporary directory.</source>
        <translation>No se pudo eliminar el archivo existente en la carpeta temporal.</translation>
    </message>
    <message>
        <source>Could not copy file to temporary directory.</source>
        <translation>No se pudo copiar el archivo en la carpeta temporal.</translation>
    </message>
    <message>
        <source>uploading %1</source>
        <translation>subiendo %1</translation>
    </message>
    <message>
        <source>Could not remove file in temporary directory.</source>
        <translation>No se pudo eliminar el archivo de la carpeta temporal.</translation>
    </message>
    <message>
        <source>Model is being examined. Contact Halvec&apos;s office for more information.</source>
        <translation>El modelo se está examinando. Contacte con la oficina de Halvec para más información.</translation>
    </message>
    <message>
        <source>Order for alingers is pending. Contact Halvec&apos;s office for more information.</source>
        <translation>El pedido de alineadores está pendiente. Contacte con la oficina de Halvec para más información.</translation>
    </message>
    <message>
        <source>Unrecognized error. Please contact Halvec&apos;s office for more information.</source>
        <translation>Error no reconocido. Contacte con la oficina de Halvec para más información.</translation>
    </message>
    <message>
        <source>reading the order record</source>
        <translation>leyendo el registro del pedido</translation>
    </message>
    <message>
        <source>Please enter patient&apos;s full name</source>
        <translation>Introduzca el nombre completo del paciente</translation>
    </message>
    <message>
        <source>The patient&apos;s full name is required.</source>
        <translation>El nombre completo del paciente es obligatorio.</translation>
    </message>
    <message>
        <source>uploading the order record</source>
        <translation>subiendo el registro del pedido</translation>
    </message>
    <message>
        <source>There is a order pending. Do you want to start new process for this model?</source>
        <translation>Hay un pedido pendiente. ¿Desea iniciar un nuevo proceso para este modelo?</translation>
    </message>
    <message>
        <source>Order already placed. Contact Halvec&apos;s office for more information</source>
        <translation>Pedido ya realizado. Contacte con la oficina de Halvec para más información</translation>
    </message>
</context>
<context>
    <name>Zelk::FTP::TransferThread</name>
    <message>
        <source>Server connection error</source>
        <translation>Error de conexión con el servidor</translation>
    </message>
    <message>
        <source>Server connection error (timeout)</source>
        <translation>Error de conexión con el servidor (tiempo agotado)</translation>
    </message>
    <message>
        <source>Server login error (wrong user or password)</source>
        <translation>Error de inicio de sesión en el servidor (usuario o contraseña incorrectos)</translation>
    </message>
    <message>
        <source>Server login error: %1</source>
        <translation>Error de inicio de sesión en el servidor: %1</translation>
    </message>
    <message>
        <source>Server login error (timeout)</source>
        <translation>Error de inicio de sesión en el servidor (tiempo agotado)</translation>
    </message>
</context>
<context>
    <name>Zelk::FTP::Uploader</name>
    <message>
        <source>Create dir error (timeout)</source>
        <translation>Error al crear la carpeta (tiempo agotado)</translation>
    </message>
    <message>
        <source>Change dir error</source>
        <translation>Error al cambiar de carpeta</translation>
    </message>
    <message>
        <source>Change dir error (timeout)</source>
        <translation>Error al cambiar de carpeta (tiempo agotado)</translation>
    </message>
    <message>
        <source>Put file error</source>
        <translation>Error al enviar el archivo</translation>
    </message>
    <message>
        <source>Put file error (timeout)</source>
        <translation>Error al enviar el archivo (tiempo agotado)</translation>
    </message>
    <message>
        <source>File delete error (timeout)</source>
        <translation>Error al eliminar el archivo (tiempo agotado)</translation>
    </message>
    <message>
        <source>File rename error</source>
        <translation>Error al renombrar el archivo</translation>
    </message>
    <message>
        <source>File rename error (timeout)</source>
        <translation>Error al renombrar el archivo (tiempo agotado)</translation>
    </message>
</context>
<context>
    <name>Zelk::Implants::ImplantInserter</name>
    <message>
        <source>Implant placing</source>
        <translation>Colocación del implante</translation>
    </message>
    <message>
        <source>You already have an implant on tooth %1. Are you sure you want to replace it?</source>
        <translation>Ya tiene un implante en el diente %1. ¿Está seguro de que desea sustituirlo?</translation>
    </message>
</context>
<context>
    <name>Zelk::Utils::APIUtils</name>
    <message>
        <source>Another model is being downloaded.</source>
        <translation>Se está descargando otro modelo.</translation>
    </message>
    <message>
        <source>The order service cannot be reached: %1</source>
        <translation>No se puede acceder al servicio de pedidos: %1</translation>
    </message>
    <message>
        <source>The order service refused the log-in (HTTP %1).</source>
        <translation>El servicio de pedidos rechazó el inicio de sesión (HTTP %1).</translation>
    </message>
    <message>
        <source>the answer is not a list</source>
        <translation>la respuesta no es una lista</translation>
    </message>
    <message>
        <source>HTTP %1</source>
        <translation>HTTP %1</translation>
    </message>
    <message>
        <source>The model could not be downloaded: %1</source>
        <translation>No se pudo descargar el modelo: %1</translation>
    </message>
</context>
<context>
    <name>Zelk::Utils::EmailIUtils</name>
    <message>
        <source>Couldn&apos;t open the file

</source>
        <translation>No se pudo abrir el archivo

</translation>
    </message>
    <message>
        <source>The server closed the connection</source>
        <translation>El servidor cerró la conexión</translation>
    </message>
    <message>
        <source>Unexpected reply from SMTP server:

</source>
        <translation>Respuesta inesperada del servidor SMTP:

</translation>
    </message>
    <message>
        <source>The connection to the mail server is not encrypted</source>
        <translation>La conexión con el servidor de correo no está cifrada</translation>
    </message>
    <message>
        <source>Failed to send message</source>
        <translation>No se pudo enviar el mensaje</translation>
    </message>
    <message>
        <source>The mail server did not answer in time</source>
        <translation>El servidor de correo no respondió a tiempo</translation>
    </message>
</context>
<context>
    <name>Zelk::Utils::HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Detrás</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Help - %1</source>
        <translation>Ayuda - %1</translation>
    </message>
</context>
</TS>
