<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>AlignersPdfGenerator</name>
    <message>
        <source>Aligners report</source>
        <translation>Aligners report</translation>
    </message>
</context>
<context>
    <name>ArchiveFile</name>
    <message>
        <source>the archive key is not valid</source>
        <translation>the archive key is not valid</translation>
    </message>
    <message>
        <source>the file is too short to be an archive</source>
        <translation>the file is too short to be an archive</translation>
    </message>
    <message>
        <source>the file is not an archive of this program</source>
        <translation>the file is not an archive of this program</translation>
    </message>
    <message>
        <source>the archive is cut short</source>
        <translation>the archive is cut short</translation>
    </message>
    <message>
        <source>the archive is damaged</source>
        <translation>the archive is damaged</translation>
    </message>
    <message>
        <source>the entry is too large</source>
        <translation>the entry is too large</translation>
    </message>
    <message>
        <source>an entry could not be copied</source>
        <translation>an entry could not be copied</translation>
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
        <translation>No attachment library is loaded.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Modifying attachment may influence existing aligners treatment</source>
        <translation>Modifying attachment may influence existing aligners treatment</translation>
    </message>
    <message>
        <source>Don&apos;t show this warning again</source>
        <translation>Don&apos;t show this warning again</translation>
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
        <translation>Centre of the sella turcica, the pituitary fossa of the sphenoid bone</translation>
    </message>
    <message>
        <source>Nasion</source>
        <translation>Nasion</translation>
    </message>
    <message>
        <source>Most anterior point of the frontonasal suture</source>
        <translation>Most anterior point of the frontonasal suture</translation>
    </message>
    <message>
        <source>Subspinale</source>
        <translation>Subspinale</translation>
    </message>
    <message>
        <source>Deepest point of the anterior contour of the maxilla, between the anterior nasal spine and the alveolar crest</source>
        <translation>Deepest point of the anterior contour of the maxilla, between the anterior nasal spine and the alveolar crest</translation>
    </message>
    <message>
        <source>Supramentale</source>
        <translation>Supramentale</translation>
    </message>
    <message>
        <source>Deepest point of the anterior contour of the mandibular symphysis, between the alveolar crest and pogonion</source>
        <translation>Deepest point of the anterior contour of the mandibular symphysis, between the alveolar crest and pogonion</translation>
    </message>
    <message>
        <source>Pogonion</source>
        <translation>Pogonion</translation>
    </message>
    <message>
        <source>Most anterior point of the bony chin</source>
        <translation>Most anterior point of the bony chin</translation>
    </message>
    <message>
        <source>Menton</source>
        <translation>Menton</translation>
    </message>
    <message>
        <source>Lowest point of the mandibular symphysis</source>
        <translation>Lowest point of the mandibular symphysis</translation>
    </message>
    <message>
        <source>Gonion</source>
        <translation>Gonion</translation>
    </message>
    <message>
        <source>Most posterior and inferior point on the angle of the mandible, where the ramus and the lower border meet</source>
        <translation>Most posterior and inferior point on the angle of the mandible, where the ramus and the lower border meet</translation>
    </message>
    <message>
        <source>Gnathion</source>
        <translation>Gnathion</translation>
    </message>
    <message>
        <source>Midway between pogonion and menton on the contour of the chin</source>
        <translation>Midway between pogonion and menton on the contour of the chin</translation>
    </message>
    <message>
        <source>Upper incisor tip</source>
        <translation>Upper incisor tip</translation>
    </message>
    <message>
        <source>Incisal edge of the most prominent upper central incisor</source>
        <translation>Incisal edge of the most prominent upper central incisor</translation>
    </message>
    <message>
        <source>Upper incisor apex</source>
        <translation>Upper incisor apex</translation>
    </message>
    <message>
        <source>Root apex of the same upper central incisor</source>
        <translation>Root apex of the same upper central incisor</translation>
    </message>
    <message>
        <source>Lower incisor tip</source>
        <translation>Lower incisor tip</translation>
    </message>
    <message>
        <source>Incisal edge of the most prominent lower central incisor</source>
        <translation>Incisal edge of the most prominent lower central incisor</translation>
    </message>
    <message>
        <source>Lower incisor apex</source>
        <translation>Lower incisor apex</translation>
    </message>
    <message>
        <source>Root apex of the same lower central incisor</source>
        <translation>Root apex of the same lower central incisor</translation>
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
        <translation>Mandibular plane</translation>
    </message>
    <message>
        <source>Upper incisor axis</source>
        <translation>Upper incisor axis</translation>
    </message>
    <message>
        <source>Lower incisor axis</source>
        <translation>Lower incisor axis</translation>
    </message>
    <message>
        <source>Skeletal</source>
        <translation>Skeletal</translation>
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
        <translation>SN to mandibular plane</translation>
    </message>
    <message>
        <source>Dental</source>
        <translation>Dental</translation>
    </message>
    <message>
        <source>Upper incisor to NA (angle)</source>
        <translation>Upper incisor to NA (angle)</translation>
    </message>
    <message>
        <source>Upper incisor to NA (distance)</source>
        <translation>Upper incisor to NA (distance)</translation>
    </message>
    <message>
        <source>Lower incisor to NB (angle)</source>
        <translation>Lower incisor to NB (angle)</translation>
    </message>
    <message>
        <source>Lower incisor to NB (distance)</source>
        <translation>Lower incisor to NB (distance)</translation>
    </message>
    <message>
        <source>Interincisal angle</source>
        <translation>Interincisal angle</translation>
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
        <translation>No.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Sign</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Standart deviation</source>
        <translation>Standard deviation</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Difference</translation>
    </message>
</context>
<context>
    <name>ContourTabWidget</name>
    <message>
        <source>Teeth segmentation failed!</source>
        <translation>Teeth segmentation failed!</translation>
    </message>
    <message>
        <source>Please check contours on: </source>
        <translation>Please check contours on: </translation>
    </message>
    <message>
        <source>The segmentation found no tooth.</source>
        <translation>The segmentation found no tooth.</translation>
    </message>
    <message>
        <source>the contour crosses itself near the mesial side</source>
        <translation>the contour crosses itself near the mesial side</translation>
    </message>
    <message>
        <source>the contour crosses itself near the distal side</source>
        <translation>the contour crosses itself near the distal side</translation>
    </message>
    <message>
        <source>the contour crosses itself near the buccal side</source>
        <translation>the contour crosses itself near the buccal side</translation>
    </message>
    <message>
        <source>the contour crosses itself near the lingual side</source>
        <translation>the contour crosses itself near the lingual side</translation>
    </message>
    <message>
        <source>the contour cannot be cut into the surface near the mesial side</source>
        <translation>the contour cannot be cut into the surface near the mesial side</translation>
    </message>
    <message>
        <source>the contour cannot be cut into the surface near the distal side</source>
        <translation>the contour cannot be cut into the surface near the distal side</translation>
    </message>
    <message>
        <source>the contour cannot be cut into the surface near the buccal side</source>
        <translation>the contour cannot be cut into the surface near the buccal side</translation>
    </message>
    <message>
        <source>the contour cannot be cut into the surface near the lingual side</source>
        <translation>the contour cannot be cut into the surface near the lingual side</translation>
    </message>
    <message>
        <source>the contour runs onto tooth %1</source>
        <translation>the contour runs onto tooth %1</translation>
    </message>
    <message>
        <source>the contour does not part a crown from the jaw</source>
        <translation>the contour does not part a crown from the jaw</translation>
    </message>
    <message>
        <source>Teeth segmentation</source>
        <translation>Teeth segmentation</translation>
    </message>
    <message>
        <source>Every tooth is cut out, but the sides of these teeth toward their neighbours could not be rebuilt: %1. Look at them in the views before the set-up.</source>
        <translation>Every tooth is cut out, but the sides of these teeth toward their neighbours could not be rebuilt: %1. Look at them in the views before the set-up.</translation>
    </message>
    <message>
        <source>the crown as cut falls into pieces</source>
        <translation>the crown as cut falls into pieces</translation>
    </message>
    <message>
        <source>the crown as cut has a hole in it</source>
        <translation>the crown as cut has a hole in it</translation>
    </message>
    <message>
        <source>the crown as cut strays from the points clicked round it</source>
        <translation>the crown as cut strays from the points clicked round it</translation>
    </message>
    <message>
        <source>These crowns are cut out, but not whole; look at them in the views before the set-up:</source>
        <translation>These crowns are cut out, but not whole; look at them in the views before the set-up:</translation>
    </message>
    <message>
        <source>the contour crosses itself</source>
        <translation>the contour crosses itself</translation>
    </message>
    <message>
        <source>the contour cannot be cut into the surface</source>
        <translation>the contour cannot be cut into the surface</translation>
    </message>
    <message>
        <source>the crown as cut leaves %1% of the surface inside the points clicked round it on the jaw</source>
        <translation>the crown as cut leaves %1% of the surface inside the points clicked round it on the jaw</translation>
    </message>
    <message>
        <source>a hole in the scan %1 mm across beside the contour stops the cut</source>
        <translation>a hole in the scan %1 mm across beside the contour stops the cut</translation>
    </message>
    <message>
        <source>no contour was made from the points picked round it: %1</source>
        <translation>no contour was made from the points picked round it: %1</translation>
    </message>
    <message>
        <source>a hole in the scan %1 mm across by the points picked stops the line; pick the points round the hole</source>
        <translation>a hole in the scan %1 mm across by the points picked stops the line; pick the points round the hole</translation>
    </message>
    <message>
        <source>no way along the jaw from point %1 to point %2; pick a point between them</source>
        <translation>no way along the jaw from point %1 to point %2; pick a point between them</translation>
    </message>
    <message>
        <source>the points picked do not lie round the tooth on the jaw; pick at least 4 points round its foot</source>
        <translation>the points picked do not lie round the tooth on the jaw; pick at least 4 points round its foot</translation>
    </message>
    <message>
        <source>the contour was not created from them</source>
        <translation>the contour was not created from them</translation>
    </message>
    <message>
        <source>the line found was lost smoothing it; pick more points</source>
        <translation>the line found was lost smoothing it; pick more points</translation>
    </message>
    <message>
        <source>The contour of tooth %1 could not be made: %2.</source>
        <translation>The contour of tooth %1 could not be made: %2.</translation>
    </message>
    <message>
        <source>Crowns clicked: %1, crowns cut: %2.</source>
        <translation>Crowns clicked: %1, crowns cut: %2.</translation>
    </message>
</context>
<context>
    <name>CustomPictureWidget</name>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>DesktopProgram</name>
    <message>
        <source>Usage: %1 %2</source>
        <translation>Usage: %1 %2</translation>
    </message>
    <message>
        <source>show this text and end</source>
        <translation>show this text and end</translation>
    </message>
    <message>
        <source>show the version and end</source>
        <translation>show the version and end</translation>
    </message>
    <message>
        <source>The orthodontic planning program.</source>
        <translation>The orthodontic planning program.</translation>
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
        <translation>NEGATIVE</translation>
    </message>
    <message>
        <source>TEMPORARY NEGATIVE</source>
        <translation>TEMPORARY NEGATIVE</translation>
    </message>
    <message>
        <source>NEGATIVE BY DEVICE</source>
        <translation>NEGATIVE BY DEVICE</translation>
    </message>
</context>
<context>
    <name>DicomLoader</name>
    <message>
        <source>it could not be opened</source>
        <translation>it could not be opened</translation>
    </message>
    <message>
        <source>it holds no pixel data</source>
        <translation>it holds no pixel data</translation>
    </message>
    <message>
        <source>it is damaged at byte %1, in or after element %2</source>
        <translation>it is damaged at byte %1, in or after element %2</translation>
    </message>
    <message>
        <source>its element %1 has the unknown value representation &quot;%2&quot;</source>
        <translation>its element %1 has the unknown value representation &quot;%2&quot;</translation>
    </message>
    <message>
        <source>its UID element %1 has an odd length (%2 bytes) and no pad byte after it</source>
        <translation>its UID element %1 has an odd length (%2 bytes) and no pad byte after it</translation>
    </message>
    <message>
        <source>its sequences are nested more than %1 deep</source>
        <translation>its sequences are nested more than %1 deep</translation>
    </message>
    <message>
        <source>a sequence of defined length ends with a delimiter</source>
        <translation>a sequence of defined length ends with a delimiter</translation>
    </message>
    <message>
        <source>an item runs past the end of its sequence</source>
        <translation>an item runs past the end of its sequence</translation>
    </message>
    <message>
        <source>big endian data (transfer syntax %1) is not read</source>
        <translation>big endian data (transfer syntax %1) is not read</translation>
    </message>
    <message>
        <source>deflated data (transfer syntax %1) is not read</source>
        <translation>deflated data (transfer syntax %1) is not read</translation>
    </message>
    <message>
        <source>pixel data</source>
        <translation>pixel data</translation>
    </message>
    <message>
        <source>element %1</source>
        <translation>element %1</translation>
    </message>
    <message>
        <source>it ends early: its %1 gives %2 bytes, the file holds %3 more</source>
        <translation>it ends early: its %1 gives %2 bytes, the file holds %3 more</translation>
    </message>
    <message>
        <source>the pixel data&apos;s compression (transfer syntax %1, %2) is not read</source>
        <translation>the pixel data&apos;s compression (transfer syntax %1, %2) is not read</translation>
    </message>
    <message>
        <source>compressed colour pixels (%1 samples per pixel) are not read</source>
        <translation>compressed colour pixels (%1 samples per pixel) are not read</translation>
    </message>
    <message>
        <source>the photometric interpretation %1 is not read</source>
        <translation>the photometric interpretation %1 is not read</translation>
    </message>
    <message>
        <source>the planar configuration %1 is not read</source>
        <translation>the planar configuration %1 is not read</translation>
    </message>
    <message>
        <source>lossless JPEG pixel data that is not encapsulated is not read</source>
        <translation>lossless JPEG pixel data that is not encapsulated is not read</translation>
    </message>
    <message>
        <source>lossless JPEG pixels of %1 bits are not read</source>
        <translation>lossless JPEG pixels of %1 bits are not read</translation>
    </message>
    <message>
        <source>%1 samples per pixel are not read</source>
        <translation>%1 samples per pixel are not read</translation>
    </message>
    <message>
        <source>%1 bits stored in %2 with %3 samples per pixel are not read</source>
        <translation>%1 bits stored in %2 with %3 samples per pixel are not read</translation>
    </message>
    <message>
        <source>native pixel data of undefined length is not read</source>
        <translation>native pixel data of undefined length is not read</translation>
    </message>
    <message>
        <source>the pixel data holds %1 bytes, %2 are needed for %3 frame(s) of %4 x %5</source>
        <translation>the pixel data holds %1 bytes, %2 are needed for %3 frame(s) of %4 x %5</translation>
    </message>
    <message>
        <source>the compressed pixel data holds no image</source>
        <translation>the compressed pixel data holds no image</translation>
    </message>
    <message>
        <source>the header gives %1 frame(s), the compressed pixel data holds %2</source>
        <translation>the header gives %1 frame(s), the compressed pixel data holds %2</translation>
    </message>
    <message>
        <source>frame %1 of %2 is no lossless JPEG image of %3 x %4</source>
        <translation>frame %1 of %2 is no lossless JPEG image of %3 x %4</translation>
    </message>
    <message>
        <source>it gives no pixel spacing or no image orientation</source>
        <translation>it gives no pixel spacing or no image orientation</translation>
    </message>
    <message>
        <source>no DICOM image that can be read</source>
        <translation>no DICOM image that can be read</translation>
    </message>
    <message>
        <source>no file of its series could be read</source>
        <translation>no file of its series could be read</translation>
    </message>
    <message>
        <source>its pixels could not be read</source>
        <translation>its pixels could not be read</translation>
    </message>
    <message>
        <source>no slice of its series lies in one stack</source>
        <translation>no slice of its series lies in one stack</translation>
    </message>
    <message>
        <source>its position lies more than %1 mm from the origin of the patient&apos;s coordinates</source>
        <translation>its position lies more than %1 mm from the origin of the patient&apos;s coordinates</translation>
    </message>
    <message>
        <source>its image size of %1 x %2 is that of no other slice of its series (%3)</source>
        <translation>its image size of %1 x %2 is that of no other slice of its series (%3)</translation>
    </message>
    <message>
        <source>there is not enough memory for the %1 MB its pixels need</source>
        <translation>there is not enough memory for the %1 MB its pixels need</translation>
    </message>
    <message>
        <source>it is a DICOMDIR, a directory of other files: choose one of the images it lists</source>
        <translation>it is a DICOMDIR, a directory of other files: choose one of the images it lists</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>it is not a file</translation>
    </message>
    <message>
        <source>its row and column directions are not at right angles</source>
        <translation>its row and column directions are not at right angles</translation>
    </message>
    <message>
        <source>its image orientation is not two directions of unit length</source>
        <translation>its image orientation is not two directions of unit length</translation>
    </message>
    <message>
        <source>its slice thickness of %1 mm is more than the %2 mm of any scanner</source>
        <translation>its slice thickness of %1 mm is more than the %2 mm of any scanner</translation>
    </message>
    <message>
        <source>its pixel spacing of %1 mm is more than the %2 mm of any scanner</source>
        <translation>its pixel spacing of %1 mm is more than the %2 mm of any scanner</translation>
    </message>
</context>
<context>
    <name>DoctorInterviewData</name>
    <message>
        <source>Doctor interview</source>
        <translation>Doctor interview</translation>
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
        <translation>Can&apos;t add more vectors or points to this calculation</translation>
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
        <translation>[Subtraction]</translation>
    </message>
    <message>
        <source>[Couple replacement]</source>
        <translation>[Couple replacement]</translation>
    </message>
    <message>
        <source>[Unknown]</source>
        <translation>[Unknown]</translation>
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
        <translation>Moment</translation>
    </message>
    <message>
        <source>Center of resistance</source>
        <translation>Center of resistance</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Difference</translation>
    </message>
    <message>
        <source>First point</source>
        <translation>First point</translation>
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
        <translation>Resultant force</translation>
    </message>
    <message>
        <source>Second point</source>
        <translation>Second point</translation>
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
        <translation>Calculating setup distances</translation>
    </message>
    <message>
        <source>Checking collisions between teeth</source>
        <translation>Checking collisions between teeth</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Attachment</translation>
    </message>
    <message>
        <source>filling holes...</source>
        <translation>filling holes...</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Guide</translation>
    </message>
    <message>
        <source>Tooth: </source>
        <translation>Tooth: </translation>
    </message>
    <message>
        <source>(Phantom)</source>
        <translation>(Phantom)</translation>
    </message>
    <message>
        <source>Point to point</source>
        <translation>Point to point</translation>
    </message>
    <message>
        <source>offset</source>
        <translation>offset</translation>
    </message>
    <message>
        <source>Do you really want remove </source>
        <translation>Do you really want remove </translation>
    </message>
    <message>
        <source>Removing object</source>
        <translation>Removing object</translation>
    </message>
    <message>
        <source>implant</source>
        <translation>implant</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Suspicious points</source>
        <translation>Suspicious points</translation>
    </message>
    <message>
        <source>Checking collisions
between teeth</source>
        <translation>Checking collisions
between teeth</translation>
    </message>
    <message>
        <source>Creating boolean object...</source>
        <translation>Creating boolean object...</translation>
    </message>
    <message>
        <source>Splitting object...</source>
        <translation>Splitting object...</translation>
    </message>
    <message>
        <source>Setup from arch</source>
        <translation>Setup from arch</translation>
    </message>
    <message>
        <source>Setup from brackets</source>
        <translation>Setup from brackets</translation>
    </message>
    <message>
        <source>Upper cliped teeth</source>
        <translation>Upper clipped teeth</translation>
    </message>
    <message>
        <source>Lower cliped teeth</source>
        <translation>Lower clipped teeth</translation>
    </message>
    <message>
        <source>Segment Area</source>
        <translation>Segment Area</translation>
    </message>
    <message>
        <source>Segment</source>
        <translation>Segment</translation>
    </message>
    <message>
        <source>AP Movement</source>
        <translation>AP Movement</translation>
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
        <translation>Root Movement</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Maxilla</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Mandible</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Object</translation>
    </message>
    <message>
        <source>Cutting objects...</source>
        <translation>Cutting objects...</translation>
    </message>
    <message>
        <source>Distance between point %1 and %2 is
    %3 mm on first compared study
    %4 mm on second compared study

Please check if points are picked correctly</source>
        <translation>Distance between point %1 and %2 is
    %3 mm on first compared study
    %4 mm on second compared study

Please check if points are picked correctly</translation>
    </message>
    <message>
        <source>Distance between point %1 and %2 is
    %3 mm on Zelk model
    %4 mm on volume data (DICOM files)

Please check if points are picked correctly</source>
        <translation>Distance between point %1 and %2 is
    %3 mm on Zelk model
    %4 mm on volume data (DICOM files)

Please check if points are picked correctly</translation>
    </message>
    <message>
        <source>Aligner position - </source>
        <translation>Aligner position - </translation>
    </message>
    <message>
        <source>Upper Aligner position - </source>
        <translation>Upper Aligner position - </translation>
    </message>
    <message>
        <source>Lower Aligner position - </source>
        <translation>Lower Aligner position - </translation>
    </message>
    <message>
        <source>Aligner final position</source>
        <translation>Aligner final position</translation>
    </message>
    <message>
        <source>Upper Aligner final position</source>
        <translation>Upper Aligner final position</translation>
    </message>
    <message>
        <source>Lower Aligner final position</source>
        <translation>Lower Aligner final position</translation>
    </message>
    <message>
        <source>Adding cones...</source>
        <translation>Adding cones...</translation>
    </message>
    <message>
        <source>Conturing...</source>
        <translation>Contouring...</translation>
    </message>
    <message>
        <source>Removing small objects...</source>
        <translation>Removing small objects...</translation>
    </message>
    <message>
        <source>Teeth segmentation...</source>
        <translation>Teeth segmentation...</translation>
    </message>
    <message>
        <source>Creating tooth contour...</source>
        <translation>Creating tooth contour...</translation>
    </message>
    <message>
        <source>Initial upper position</source>
        <translation>Initial upper position</translation>
    </message>
    <message>
        <source>Initial lower position</source>
        <translation>Initial lower position</translation>
    </message>
    <message>
        <source>not measured</source>
        <translation>not measured</translation>
    </message>
    <message>
        <source>The bracket of tooth %1 could not be seated on its crown. Take its points again on the crown, or choose another bracket.</source>
        <translation>The bracket of tooth %1 could not be seated on its crown. Take its points again on the crown, or choose another bracket.</translation>
    </message>
    <message>
        <source>The MotionBar of tooth %1 was not placed: the cut across its crown runs only %2 mm from the edge, short of the %3 mm asked. Take the tooth&apos;s points again on the crown&apos;s gingival edge, or lower its Distance to edge.</source>
        <translation>The MotionBar of tooth %1 was not placed: the cut across its crown runs only %2 mm from the edge, short of the %3 mm asked. Take the tooth&apos;s points again on the crown&apos;s gingival edge, or lower its Distance to edge.</translation>
    </message>
    <message>
        <source>The bracket of tooth %1 was not seated: the cut across its crown runs only %2 mm from the edge, short of the %3 mm its bracket asks. Turn the model to the crown&apos;s side (%4) and click its labial and lingual points on the crown&apos;s gingival edge, where it meets the gum, or lower its Distance to edge.</source>
        <translation>The bracket of tooth %1 was not seated: the cut across its crown runs only %2 mm from the edge, short of the %3 mm its bracket asks. Turn the model to the crown&apos;s side (%4) and click its labial and lingual points on the crown&apos;s gingival edge, where it meets the gum, or lower its Distance to edge.</translation>
    </message>
    <message>
        <source>from the biting side, %1</source>
        <translation>from the biting side, %1</translation>
    </message>
    <message>
        <source>its first contact point with a neighbouring tooth</source>
        <translation>its first contact point with a neighbouring tooth</translation>
    </message>
    <message>
        <source>its second contact point with a neighbouring tooth</source>
        <translation>its second contact point with a neighbouring tooth</translation>
    </message>
    <message>
        <source>from the crown&apos;s side, %1</source>
        <translation>from the crown&apos;s side, %1</translation>
    </message>
    <message>
        <source>its labial point on the crown&apos;s gingival edge</source>
        <translation>its labial point on the crown&apos;s gingival edge</translation>
    </message>
    <message>
        <source>the middle of its incisal edge</source>
        <translation>the middle of its incisal edge</translation>
    </message>
    <message>
        <source>its first cusp</source>
        <translation>its first cusp</translation>
    </message>
    <message>
        <source>its second cusp</source>
        <translation>its second cusp</translation>
    </message>
    <message>
        <source>its lingual point on the crown&apos;s gingival edge</source>
        <translation>its lingual point on the crown&apos;s gingival edge</translation>
    </message>
    <message>
        <source>The click of tooth %1 met no surface of the model, and nothing was taken. Take %2, on the crown of %1 itself.</source>
        <translation>The click of tooth %1 met no surface of the model, and nothing was taken. Take %2, on the crown of %1 itself.</translation>
    </message>
    <message>
        <source>The click did not reach the crown of tooth %1, and nothing was taken. Take %2, on the crown of %1 itself.</source>
        <translation>The click did not reach the crown of tooth %1, and nothing was taken. Take %2, on the crown of %1 itself.</translation>
    </message>
    <message>
        <source>The click did not reach the crown of tooth %1: it landed on a neighbour or the gum, and its width was not taken. Take %2, on the crown of %1 itself.</source>
        <translation>The click did not reach the crown of tooth %1: it landed on a neighbour or the gum, and its width was not taken. Take %2, on the crown of %1 itself.</translation>
    </message>
</context>
<context>
    <name>GeometryGroup</name>
    <message>
        <source>Duplicate</source>
        <translation>Duplicate</translation>
    </message>
</context>
<context>
    <name>GeometryJobCheckImplantsSafetyZones</name>
    <message>
        <source>tooth: </source>
        <translation>tooth: </translation>
    </message>
</context>
<context>
    <name>GeometryJobMerger</name>
    <message>
        <source>No geometry loaded</source>
        <translation>No geometry loaded</translation>
    </message>
    <message>
        <source>No named matrices</source>
        <translation>No named matrices</translation>
    </message>
    <message>
        <source>No teeth</source>
        <translation>No teeth</translation>
    </message>
    <message>
        <source>Merging</source>
        <translation>Merging</translation>
    </message>
    <message>
        <source>Merging failed: %1 could not be joined in %2</source>
        <translation>Merging failed: %1 could not be joined in %2</translation>
    </message>
    <message>
        <source> upper - merged</source>
        <translation> upper - merged</translation>
    </message>
    <message>
        <source> lower - merged DONE</source>
        <translation> lower - merged DONE</translation>
    </message>
</context>
<context>
    <name>GeometryObject</name>
    <message>
        <source>Duplicate</source>
        <translation>Duplicate</translation>
    </message>
</context>
<context>
    <name>GeometryObjectImporter</name>
    <message>
        <source>the text STL file cannot be read (%1)</source>
        <translation>the text STL file cannot be read (%1)</translation>
    </message>
    <message>
        <source>not an STL file: no text STL (it does not start with &quot;solid&quot;) nor a binary one (%1)</source>
        <translation>not an STL file: no text STL (it does not start with &quot;solid&quot;) nor a binary one (%1)</translation>
    </message>
    <message>
        <source>the STL file holds no facet</source>
        <translation>the STL file holds no facet</translation>
    </message>
    <message>
        <source>no importer reads files of this suffix</source>
        <translation>no importer reads files of this suffix</translation>
    </message>
    <message>
        <source>the file could not be opened</source>
        <translation>the file could not be opened</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>not a PLY file (it does not start with &quot;ply&quot;)</source>
        <translation>not a PLY file (it does not start with &quot;ply&quot;)</translation>
    </message>
    <message>
        <source>not a VRML 2.0 file (it does not start with &quot;#VRML V2.0&quot;)</source>
        <translation>not a VRML 2.0 file (it does not start with &quot;#VRML V2.0&quot;)</translation>
    </message>
    <message>
        <source>not an OBJ file (it is not text)</source>
        <translation>not an OBJ file (it is not text)</translation>
    </message>
    <message>
        <source>not an STL file: no text STL (%1) nor a binary one (%2)</source>
        <translation>not an STL file: no text STL (%1) nor a binary one (%2)</translation>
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
        <translation>Set leading abutment</translation>
    </message>
    <message>
        <source>Align abutment</source>
        <translation>Align abutment</translation>
    </message>
    <message>
        <source>Export guiding</source>
        <translation>Export guiding</translation>
    </message>
    <message>
        <source>Lock implant</source>
        <translation>Lock implant</translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation>Remove implant</translation>
    </message>
</context>
<context>
    <name>ImplantPropertiesToolbar</name>
    <message>
        <source>Brand</source>
        <translation>Brand</translation>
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
        <translation>Length</translation>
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
        <translation>Gingival length</translation>
    </message>
    <message>
        <source>Crown length</source>
        <translation>Crown length</translation>
    </message>
    <message>
        <source>Guiding type</source>
        <translation>Guiding type</translation>
    </message>
    <message>
        <source>Guiding length</source>
        <translation>Guiding length</translation>
    </message>
    <message>
        <source>Cylinder distance</source>
        <translation>Cylinder distance</translation>
    </message>
    <message>
        <source>Inner diameter</source>
        <translation>Inner diameter</translation>
    </message>
    <message>
        <source>Height above implant</source>
        <translation>Height above implant</translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation>Remove implant</translation>
    </message>
    <message>
        <source>Are you sure you want to remove selected implant?</source>
        <translation>Are you sure you want to remove selected implant?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Can not align selected abutment: top segment angle would be too wide</source>
        <translation>Can not align selected abutment: top segment angle would be too wide</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>Export error</translation>
    </message>
    <message>
        <source>Error during file export</source>
        <translation>Error during file export</translation>
    </message>
    <message>
        <source>Checking safety zones</source>
        <translation>Checking safety zones</translation>
    </message>
    <message>
        <source>Please check distance between</source>
        <translation>Please check distance between</translation>
    </message>
    <message>
        <source>and</source>
        <translation>and</translation>
    </message>
    <message>
        <source>File upload</source>
        <translation>File upload</translation>
    </message>
    <message>
        <source>Nothing was exported: the scene has no model and no implant with a guiding sleeve.</source>
        <translation>Nothing was exported: the scene has no model and no implant with a guiding sleeve.</translation>
    </message>
    <message>
        <source>Objects exported. Do not turn off computer before next message will appear.
Please check you mailbox in next 1 hour</source>
        <translation>Objects exported. Do not turn off computer before next message will appear.
Please check your mailbox in next 1 hour</translation>
    </message>
</context>
<context>
    <name>ImplantsLibraryActionsGenerator</name>
    <message>
        <source>Create new implant</source>
        <translation>Create new implant</translation>
    </message>
    <message>
        <source>Edit implant</source>
        <translation>Edit implant</translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation>Remove implant</translation>
    </message>
    <message>
        <source>Import library</source>
        <translation>Import library</translation>
    </message>
    <message>
        <source>Export library</source>
        <translation>Export library</translation>
    </message>
</context>
<context>
    <name>ImplantsTabActionsGenerator</name>
    <message>
        <source>Add implant</source>
        <translation>Add implant</translation>
    </message>
    <message>
        <source>Open implants library</source>
        <translation>Open implants library</translation>
    </message>
    <message>
        <source>Lock implants</source>
        <translation>Lock implants</translation>
    </message>
    <message>
        <source>Change name</source>
        <translation>Change name</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Change color</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Replace by name</source>
        <translation>Replace by name</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Export visible insert to STL</source>
        <translation>Export visible insert to STL</translation>
    </message>
    <message>
        <source>Import selected implant to library</source>
        <translation>Import selected implant to library</translation>
    </message>
    <message>
        <source>Upload sleeve</source>
        <translation>Upload sleeve</translation>
    </message>
    <message>
        <source>Upload insert</source>
        <translation>Upload insert</translation>
    </message>
    <message>
        <source>Set as maxillary</source>
        <translation>Set as maxillary</translation>
    </message>
    <message>
        <source>Set as mandibular</source>
        <translation>Set as mandibular</translation>
    </message>
    <message>
        <source>Set leading</source>
        <translation>Set leading</translation>
    </message>
    <message>
        <source>Make parallel to leading</source>
        <translation>Make parallel to leading</translation>
    </message>
    <message>
        <source>Set leading (Abutment)</source>
        <translation>Set leading (Abutment)</translation>
    </message>
    <message>
        <source>Make parallel to leading (Abutment)</source>
        <translation>Make parallel to leading (Abutment)</translation>
    </message>
    <message>
        <source>Import scan bodies</source>
        <translation>Import scan bodies</translation>
    </message>
    <message>
        <source>Add scan body</source>
        <translation>Add scan body</translation>
    </message>
    <message>
        <source>Remove scan body</source>
        <translation>Remove scan body</translation>
    </message>
</context>
<context>
    <name>ImportScanBodiesDialog</name>
    <message>
        <source>Import error</source>
        <translation>Import error</translation>
    </message>
    <message>
        <source>Import finished succesfully</source>
        <translation>Import finished successfully</translation>
    </message>
</context>
<context>
    <name>LayerContainer</name>
    <message>
        <source>Creating 3D object</source>
        <translation>Creating 3D object</translation>
    </message>
    <message>
        <source>Updating textures</source>
        <translation>Updating textures</translation>
    </message>
</context>
<context>
    <name>LayerContainerDICOMLoader</name>
    <message>
        <source>frame %1 of %2</source>
        <translation>frame %1 of %2</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> and %1 more</translation>
    </message>
    <message>
        <source>their orientation differs from that of the file&apos;s other frames</source>
        <translation>their orientation differs from that of the file&apos;s other frames</translation>
    </message>
    <message>
        <source>their orientation differs from the chosen slice&apos;s</source>
        <translation>their orientation differs from the chosen slice&apos;s</translation>
    </message>
    <message>
        <source>their pixel spacing differs from the %1 x %2 mm of the file&apos;s other frames</source>
        <translation>their pixel spacing differs from the %1 x %2 mm of the file&apos;s other frames</translation>
    </message>
    <message>
        <source>their pixel spacing differs from the chosen slice&apos;s %1 x %2 mm</source>
        <translation>their pixel spacing differs from the chosen slice&apos;s %1 x %2 mm</translation>
    </message>
    <message>
        <source>%1 of %2 slices of the series were left out: %3 (%4)</source>
        <translation>%1 of %2 slices of the series were left out: %3 (%4)</translation>
    </message>
    <message>
        <source>%1 gives a rescale slope of 0; taken as 1</source>
        <translation>%1 gives a rescale slope of 0; taken as 1</translation>
    </message>
    <message>
        <source>%1 give a rescale slope of 0; taken as 1</source>
        <translation>%1 give a rescale slope of 0; taken as 1</translation>
    </message>
    <message>
        <source>%1 file(s) of the series could not be read and were left out: %2</source>
        <translation>%1 file(s) of the series could not be read and were left out: %2</translation>
    </message>
    <message>
        <source>%1 is a localizer (scout) and was left out; the series of its study beside it was loaded</source>
        <translation>%1 is a localizer (scout) and was left out; the series of its study beside it was loaded</translation>
    </message>
    <message>
        <source>the frames</source>
        <translation>the frames</translation>
    </message>
    <message>
        <source>their instance numbers or names</source>
        <translation>their instance numbers or names</translation>
    </message>
    <message>
        <source>%1 of %2 slices give no position; each was placed by its %3 between its neighbours (%4)</source>
        <translation>%1 of %2 slices give no position; each was placed by its %3 between its neighbours (%4)</translation>
    </message>
    <message>
        <source>frame number</source>
        <translation>frame number</translation>
    </message>
    <message>
        <source>instance number</source>
        <translation>instance number</translation>
    </message>
    <message>
        <source>they give no position, and their frame numbers place them between no two frames that do</source>
        <translation>they give no position, and their frame numbers place them between no two frames that do</translation>
    </message>
    <message>
        <source>they lie off the series&apos; spacing of %1 mm</source>
        <translation>they lie off the series&apos; spacing of %1 mm</translation>
    </message>
    <message>
        <source>they lie more than %1 mm from the rest of the series</source>
        <translation>they lie more than %1 mm from the rest of the series</translation>
    </message>
    <message>
        <source>all %1 slices of the series give one position: they are stacked in the order of %2, as far apart as their slice thickness says</source>
        <translation>all %1 slices of the series give one position: they are stacked in the order of %2, as far apart as their slice thickness says</translation>
    </message>
    <message>
        <source>the order of the slices is not given by the file; they are stacked in the order of its frames, the first at the top</source>
        <translation>the order of the slices is not given by the file; they are stacked in the order of its frames, the first at the top</translation>
    </message>
    <message>
        <source>the order of the slices is not given by the files; they are stacked by instance number, the first at the top</source>
        <translation>the order of the slices is not given by the files; they are stacked by instance number, the first at the top</translation>
    </message>
    <message>
        <source>the order of the slices is not given by the files; they are stacked by file name, the first at the top</source>
        <translation>the order of the slices is not given by the files; they are stacked by file name, the first at the top</translation>
    </message>
    <message>
        <source>%1 slice(s) missing between %2 and %3 (%4 mm apart, the series&apos; spacing is %5 mm) were made from those two, so that distances in the volume stay true</source>
        <translation>%1 slice(s) missing between %2 and %3 (%4 mm apart, the series&apos; spacing is %5 mm) were made from those two, so that distances in the volume stay true</translation>
    </message>
    <message>
        <source>they give no position, and their instance numbers place them between no two slices that do</source>
        <translation>they give no position, and their instance numbers place them between no two slices that do</translation>
    </message>
    <message>
        <source>the chosen slice gives no frame of reference, and not all slices of the series give the same: %1 give another than %2</source>
        <translation>the chosen slice gives no frame of reference, and not all slices of the series give the same: %1 give another than %2</translation>
    </message>
    <message>
        <source>the chosen slice gives no acquisition number, and not all slices of the series give the same: %1 give another than %2</source>
        <translation>the chosen slice gives no acquisition number, and not all slices of the series give the same: %1 give another than %2</translation>
    </message>
    <message>
        <source>they lie in another frame of reference than the chosen slice&apos;s</source>
        <translation>they lie in another frame of reference than the chosen slice&apos;s</translation>
    </message>
    <message>
        <source>their image size differs from the chosen slice&apos;s %1 x %2</source>
        <translation>their image size differs from the chosen slice&apos;s %1 x %2</translation>
    </message>
    <message>
        <source>their position lies more than %1 mm from the origin of the patient&apos;s coordinates</source>
        <translation>their position lies more than %1 mm from the origin of the patient&apos;s coordinates</translation>
    </message>
    <message>
        <source>they are of another acquisition than the chosen slice&apos;s (number %1) over the same part of the patient</source>
        <translation>they are of another acquisition than the chosen slice&apos;s (number %1) over the same part of the patient</translation>
    </message>
    <message>
        <source>each lies where a slice of the chosen slice&apos;s acquisition lies</source>
        <translation>each lies where a slice of the chosen slice&apos;s acquisition lies</translation>
    </message>
    <message>
        <source>each lies where a frame of a lower number lies</source>
        <translation>each lies where a frame of a lower number lies</translation>
    </message>
    <message>
        <source>each lies where a slice of a lower instance number lies</source>
        <translation>each lies where a slice of a lower instance number lies</translation>
    </message>
    <message>
        <source>each lies where another slice lies that comes before it in the files&apos; order</source>
        <translation>each lies where another slice lies that comes before it in the files&apos; order</translation>
    </message>
    <message>
        <source>it lies off its series&apos; spacing of %1 mm, so it is in no volume of the series</source>
        <translation>it lies off its series&apos; spacing of %1 mm, so it is in no volume of the series</translation>
    </message>
    <message>
        <source>%1 of the folder&apos;s entries are not files and were left out: %2</source>
        <translation>%1 of the folder&apos;s entries are not files and were left out: %2</translation>
    </message>
    <message>
        <source>a volume along the patient&apos;s axes that holds its tilted or turned slices would need %1 million voxels, too many for its %2 million pixels</source>
        <translation>a volume along the patient&apos;s axes that holds its tilted or turned slices would need %1 million voxels, too many for its %2 million pixels</translation>
    </message>
    <message>
        <source>the slices were taken with the gantry tilted by %1 degrees; the series was resampled onto the patient&apos;s axes, every voxel where its file says</source>
        <translation>the slices were taken with the gantry tilted by %1 degrees; the series was resampled onto the patient&apos;s axes, every voxel where its file says</translation>
    </message>
    <message>
        <source>the slices are turned %1 degrees from the patient&apos;s axes; the series was resampled onto them, every voxel where its file says</source>
        <translation>the slices are turned %1 degrees from the patient&apos;s axes; the series was resampled onto them, every voxel where its file says</translation>
    </message>
    <message>
        <source>they lie off the line the other slices follow</source>
        <translation>they lie off the line the other slices follow</translation>
    </message>
    <message>
        <source>its slices lie %1 mm apart, more than the %2 mm of any scanner</source>
        <translation>its slices lie %1 mm apart, more than the %2 mm of any scanner</translation>
    </message>
    <message>
        <source>its slices lie along a line %1 degrees off their normal, past the steepest gantry tilt of %2 degrees</source>
        <translation>its slices lie along a line %1 degrees off their normal, past the steepest gantry tilt of %2 degrees</translation>
    </message>
    <message>
        <source>its pixels reach further from the origin of the patient&apos;s coordinates than any scanner</source>
        <translation>its pixels reach further from the origin of the patient&apos;s coordinates than any scanner</translation>
    </message>
</context>
<context>
    <name>LibraryArchive</name>
    <message>
        <source>The library %1 cannot be created: the folder %2 cannot be made.</source>
        <translation>The library %1 cannot be created: the folder %2 cannot be made.</translation>
    </message>
    <message>
        <source>The library %1 cannot be created: %2.</source>
        <translation>The library %1 cannot be created: %2.</translation>
    </message>
    <message>
        <source>The library %1 cannot be opened: %2.</source>
        <translation>The library %1 cannot be opened: %2.</translation>
    </message>
    <message>
        <source>The library %1 is not open.</source>
        <translation>The library %1 is not open.</translation>
    </message>
    <message>
        <source>the catalogue cannot be stored</source>
        <translation>the catalogue cannot be stored</translation>
    </message>
    <message>
        <source>The library %1 cannot be written: %2.</source>
        <translation>The library %1 cannot be written: %2.</translation>
    </message>
</context>
<context>
    <name>MainActionsGenerator</name>
    <message>
        <source>Import DICOM files</source>
        <translation>Import DICOM files</translation>
    </message>
    <message>
        <source>Import XRay file</source>
        <translation>Import XRay file</translation>
    </message>
    <message>
        <source>Save study</source>
        <translation>Save study</translation>
    </message>
    <message>
        <source>Save study as</source>
        <translation>Save study as</translation>
    </message>
    <message>
        <source>Import maxilla 3D model file</source>
        <translation>Import maxilla 3D model file</translation>
    </message>
    <message>
        <source>Import mandible 3D model file</source>
        <translation>Import mandible 3D model file</translation>
    </message>
    <message>
        <source>Import 3D model file</source>
        <translation>Import 3D model file</translation>
    </message>
    <message>
        <source>Create ISO file</source>
        <translation>Create ISO file</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Upload as Zelk model file</source>
        <translation>Upload as Zelk model file</translation>
    </message>
    <message>
        <source>Open study</source>
        <translation>Open study</translation>
    </message>
    <message>
        <source>Open study for comparison</source>
        <translation>Open study for comparison</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Clear history</translation>
    </message>
    <message>
        <source>Show volume</source>
        <translation>Show volume</translation>
    </message>
    <message>
        <source>Show outline</source>
        <translation>Show outline</translation>
    </message>
    <message>
        <source>Show planes</source>
        <translation>Show planes</translation>
    </message>
    <message>
        <source>Show MPI</source>
        <translation>Show MPI</translation>
    </message>
    <message>
        <source>Show good volume quality</source>
        <translation>Show good volume quality</translation>
    </message>
    <message>
        <source>Show 3D objects</source>
        <translation>Show 3D objects</translation>
    </message>
    <message>
        <source>Show occlusion</source>
        <translation>Show occlusion</translation>
    </message>
    <message>
        <source>Update occlusion</source>
        <translation>Update occlusion</translation>
    </message>
    <message>
        <source>Show occlusion contact</source>
        <translation>Show occlusion contact</translation>
    </message>
    <message>
        <source>Show collisions</source>
        <translation>Show collisions</translation>
    </message>
    <message>
        <source>DICOM view</source>
        <translation>DICOM view</translation>
    </message>
    <message>
        <source>Panoramic view</source>
        <translation>Panoramic view</translation>
    </message>
    <message>
        <source>Superimposition view</source>
        <translation>Superimposition view</translation>
    </message>
    <message>
        <source>One view</source>
        <translation>One view</translation>
    </message>
    <message>
        <source>Four views</source>
        <translation>Four views</translation>
    </message>
    <message>
        <source>Two views</source>
        <translation>Two views</translation>
    </message>
    <message>
        <source>Occlusion view</source>
        <translation>Occlusion view</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotate</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Pan</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Single</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Rotate object</source>
        <translation>Rotate object</translation>
    </message>
    <message>
        <source>Pan object</source>
        <translation>Pan object</translation>
    </message>
    <message>
        <source>Scale object</source>
        <translation>Scale object</translation>
    </message>
    <message>
        <source>Pan pivot</source>
        <translation>Pan pivot</translation>
    </message>
    <message>
        <source>Pick point</source>
        <translation>Pick point</translation>
    </message>
    <message>
        <source>Front view</source>
        <translation>Front view</translation>
    </message>
    <message>
        <source>Back view</source>
        <translation>Back view</translation>
    </message>
    <message>
        <source>Left view</source>
        <translation>Left view</translation>
    </message>
    <message>
        <source>Right view</source>
        <translation>Right view</translation>
    </message>
    <message>
        <source>Top view</source>
        <translation>Top view</translation>
    </message>
    <message>
        <source>Bottom view</source>
        <translation>Bottom view</translation>
    </message>
    <message>
        <source>Reset view</source>
        <translation>Reset view</translation>
    </message>
    <message>
        <source>Show / Hide all tabs</source>
        <translation>Show / Hide all tabs</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Send feedback</translation>
    </message>
    <message>
        <source>Swap DICOMs right with left</source>
        <translation>Swap DICOMs right with left</translation>
    </message>
    <message>
        <source>Swap DICOMs head with foot</source>
        <translation>Swap DICOMs head with foot</translation>
    </message>
    <message>
        <source>Swap DICOMs anterior with posterior</source>
        <translation>Swap DICOMs anterior with posterior</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dark</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>Beige</source>
        <translation>Beige</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Grey</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Moon</translation>
    </message>
    <message>
        <source>Open model file</source>
        <translation>Open model file</translation>
    </message>
    <message>
        <source>Open articulator file</source>
        <translation>Open articulator file</translation>
    </message>
    <message>
        <source>Open next model</source>
        <translation>Open next model</translation>
    </message>
    <message>
        <source>Manage models</source>
        <translation>Manage models</translation>
    </message>
    <message>
        <source>Save model file</source>
        <translation>Save model file</translation>
    </message>
    <message>
        <source>Save model file as</source>
        <translation>Save model file as</translation>
    </message>
    <message>
        <source>Open model file for comparison</source>
        <translation>Open model file for comparison</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Show Grid</translation>
    </message>
    <message>
        <source>Hide bases</source>
        <translation>Hide bases</translation>
    </message>
    <message>
        <source>Perspective view</source>
        <translation>Perspective view</translation>
    </message>
    <message>
        <source>Stereo view</source>
        <translation>Stereo view</translation>
    </message>
    <message>
        <source>Show Maxilla</source>
        <translation>Show Maxilla</translation>
    </message>
    <message>
        <source>Show Mandible</source>
        <translation>Show Mandible</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>Horizontal plane</translation>
    </message>
    <message>
        <source>Sagittal plane</source>
        <translation>Sagittal plane</translation>
    </message>
    <message>
        <source>Frontal plane</source>
        <translation>Frontal plane</translation>
    </message>
    <message>
        <source>Move current plane anteriorly (+1)</source>
        <translation>Move current plane anteriorly (+1)</translation>
    </message>
    <message>
        <source>Move current plane anteriorly (+0.1)</source>
        <translation>Move current plane anteriorly (+0.1)</translation>
    </message>
    <message>
        <source>Move current plane posteriorly (+1)</source>
        <translation>Move current plane posteriorly (+1)</translation>
    </message>
    <message>
        <source>Move current plane posteriorly (+0.1)</source>
        <translation>Move current plane posteriorly (+0.1)</translation>
    </message>
    <message>
        <source>Section by current plane</source>
        <translation>Section by current plane</translation>
    </message>
    <message>
        <source>Inverse section</source>
        <translation>Inverse section</translation>
    </message>
    <message>
        <source>Reset section</source>
        <translation>Reset section</translation>
    </message>
    <message>
        <source>Point to point measurement</source>
        <translation>Point to point measurement</translation>
    </message>
    <message>
        <source>Point to plane measurement</source>
        <translation>Point to plane measurement</translation>
    </message>
    <message>
        <source>Angle measurement</source>
        <translation>Angle measurement</translation>
    </message>
    <message>
        <source>Segment measurement</source>
        <translation>Segment measurement</translation>
    </message>
    <message>
        <source>Reference point measurement</source>
        <translation>Reference point measurement</translation>
    </message>
    <message>
        <source>Plane to plane measurement</source>
        <translation>Plane to plane measurement</translation>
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
        <translation>Project on plane</translation>
    </message>
    <message>
        <source>Print measurements</source>
        <translation>Print measurements</translation>
    </message>
    <message>
        <source>Print view</source>
        <translation>Print view</translation>
    </message>
    <message>
        <source>Print view (white background)</source>
        <translation>Print view (white background)</translation>
    </message>
    <message>
        <source>Print model front view 1:1</source>
        <translation>Print model front view 1:1</translation>
    </message>
    <message>
        <source>Print model left view 1:1</source>
        <translation>Print model left view 1:1</translation>
    </message>
    <message>
        <source>Print model right view 1:1</source>
        <translation>Print model right view 1:1</translation>
    </message>
    <message>
        <source>Print model top view 1:1</source>
        <translation>Print model top view 1:1</translation>
    </message>
    <message>
        <source>Print model bottom view 1:1</source>
        <translation>Print model bottom view 1:1</translation>
    </message>
    <message>
        <source>Print occlusion</source>
        <translation>Print occlusion</translation>
    </message>
    <message>
        <source>Print report</source>
        <translation>Print report</translation>
    </message>
    <message>
        <source>Print surgical guide report</source>
        <translation>Print surgical guide report</translation>
    </message>
    <message>
        <source>Print drill guide report</source>
        <translation>Print drill guide report</translation>
    </message>
    <message>
        <source>Import cephalometry</source>
        <translation>Import cephalometry</translation>
    </message>
    <message>
        <source>Export cephalometry</source>
        <translation>Export cephalometry</translation>
    </message>
    <message>
        <source>Delete cephalometry</source>
        <translation>Delete cephalometry</translation>
    </message>
    <message>
        <source>Close application</source>
        <translation>Close application</translation>
    </message>
    <message>
        <source>Close study</source>
        <translation>Close study</translation>
    </message>
    <message>
        <source>Superimpose models</source>
        <translation>Superimpose models</translation>
    </message>
    <message>
        <source>Cancel superimposition</source>
        <translation>Cancel superimposition</translation>
    </message>
    <message>
        <source>Take picture</source>
        <translation>Take picture</translation>
    </message>
    <message>
        <source>Application settings</source>
        <translation>Application settings</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Keyboard shortcuts</translation>
    </message>
    <message>
        <source>Change language</source>
        <translation>Change language</translation>
    </message>
    <message>
        <source>Model information</source>
        <translation>Model information</translation>
    </message>
    <message>
        <source>Lock study</source>
        <translation>Lock study</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Version history</source>
        <translation>Version history</translation>
    </message>
    <message>
        <source>Show default tabs</source>
        <translation>Show default tabs</translation>
    </message>
    <message>
        <source>Reset software GUI</source>
        <translation>Reset software GUI</translation>
    </message>
    <message>
        <source>Generate PDF with six views</source>
        <translation>Generate PDF with six views</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Close model file</source>
        <translation>Close model file</translation>
    </message>
    <message>
        <source>Open model file</source>
        <translation>Open model file</translation>
    </message>
    <message>
        <source>Open next model</source>
        <translation>Open next model</translation>
    </message>
    <message>
        <source>Manage models</source>
        <translation>Manage models</translation>
    </message>
    <message>
        <source>Upload model</source>
        <translation>Upload model</translation>
    </message>
    <message>
        <source>Superimpose models</source>
        <translation>Superimpose models</translation>
    </message>
    <message>
        <source>Cancel superimposition</source>
        <translation>Cancel superimposition</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Revert soft tissue object types</source>
        <translation>Revert soft tissue object types</translation>
    </message>
    <message>
        <source>Export visible objects seperately</source>
        <translation>Export visible objects separately</translation>
    </message>
    <message>
        <source>Open study</source>
        <translation>Open study</translation>
    </message>
    <message>
        <source>Open study for comparison</source>
        <translation>Open study for comparison</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Clear history</translation>
    </message>
    <message>
        <source>Show volume</source>
        <translation>Show volume</translation>
    </message>
    <message>
        <source>Show outline</source>
        <translation>Show outline</translation>
    </message>
    <message>
        <source>Show planes</source>
        <translation>Show planes</translation>
    </message>
    <message>
        <source>Show MPI</source>
        <translation>Show MPI</translation>
    </message>
    <message>
        <source>Show good volume quality</source>
        <translation>Show good volume quality</translation>
    </message>
    <message>
        <source>Show 3D objects</source>
        <translation>Show 3D objects</translation>
    </message>
    <message>
        <source>Show occlusion</source>
        <translation>Show occlusion</translation>
    </message>
    <message>
        <source>Show original colors adjustments</source>
        <translation>Show original colors adjustments</translation>
    </message>
    <message>
        <source>Update occlusion</source>
        <translation>Update occlusion</translation>
    </message>
    <message>
        <source>Show occlusion contact</source>
        <translation>Show occlusion contact</translation>
    </message>
    <message>
        <source>Show collisions</source>
        <translation>Show collisions</translation>
    </message>
    <message>
        <source>Detect collisions</source>
        <translation>Detect collisions</translation>
    </message>
    <message>
        <source>DICOM view</source>
        <translation>DICOM view</translation>
    </message>
    <message>
        <source>Panoramic view</source>
        <translation>Panoramic view</translation>
    </message>
    <message>
        <source>Implant view</source>
        <translation>Implant view</translation>
    </message>
    <message>
        <source>Six views</source>
        <translation>Six views</translation>
    </message>
    <message>
        <source>Custom views</source>
        <translation>Custom views</translation>
    </message>
    <message>
        <source>Superimposition view</source>
        <translation>Superimposition view</translation>
    </message>
    <message>
        <source>One view</source>
        <translation>One view</translation>
    </message>
    <message>
        <source>Four views</source>
        <translation>Four views</translation>
    </message>
    <message>
        <source>Two views</source>
        <translation>Two views</translation>
    </message>
    <message>
        <source>Occlusion view</source>
        <translation>Occlusion view</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotate</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Pan</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Single</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Rotate object</source>
        <translation>Rotate object</translation>
    </message>
    <message>
        <source>Pan object</source>
        <translation>Pan object</translation>
    </message>
    <message>
        <source>Scale object</source>
        <translation>Scale object</translation>
    </message>
    <message>
        <source>Pan pivot</source>
        <translation>Pan pivot</translation>
    </message>
    <message>
        <source>Pick point</source>
        <translation>Pick point</translation>
    </message>
    <message>
        <source>Front view</source>
        <translation>Front view</translation>
    </message>
    <message>
        <source>Back view</source>
        <translation>Back view</translation>
    </message>
    <message>
        <source>Left view</source>
        <translation>Left view</translation>
    </message>
    <message>
        <source>Right view</source>
        <translation>Right view</translation>
    </message>
    <message>
        <source>Top view</source>
        <translation>Top view</translation>
    </message>
    <message>
        <source>Bottom view</source>
        <translation>Bottom view</translation>
    </message>
    <message>
        <source>Reset view</source>
        <translation>Reset view</translation>
    </message>
    <message>
        <source>Show orginal colors</source>
        <translation>Show original colors</translation>
    </message>
    <message>
        <source>Hide not orginal</source>
        <translation>Hide not original</translation>
    </message>
    <message>
        <source>Show/Hide all tabs</source>
        <translation>Show/Hide all tabs</translation>
    </message>
    <message>
        <source>&amp;Account</source>
        <translation>&amp;Account</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Send feedback</translation>
    </message>
    <message>
        <source>Swap DICOMs right with left</source>
        <translation>Swap DICOMs right with left</translation>
    </message>
    <message>
        <source>Swap DICOMs head with foot</source>
        <translation>Swap DICOMs head with foot</translation>
    </message>
    <message>
        <source>Swap DICOMs anterior with posterior</source>
        <translation>Swap DICOMs anterior with posterior</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dark</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>Beige</source>
        <translation>Beige</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Grey</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Moon</translation>
    </message>
    <message>
        <source>Open articulator file</source>
        <translation>Open articulator file</translation>
    </message>
    <message>
        <source>Open model file for comparison</source>
        <translation>Open model file for comparison</translation>
    </message>
    <message>
        <source>Load attachement</source>
        <translation>Load attachment</translation>
    </message>
    <message>
        <source>Load cube</source>
        <translation>Load cube</translation>
    </message>
    <message>
        <source>Load ball</source>
        <translation>Load ball</translation>
    </message>
    <message>
        <source>Load oval</source>
        <translation>Load oval</translation>
    </message>
    <message>
        <source>Load trapezoid</source>
        <translation>Load trapezoid</translation>
    </message>
    <message>
        <source>Merge upper objects</source>
        <translation>Merge upper objects</translation>
    </message>
    <message>
        <source>Merge upper objects from view</source>
        <translation>Merge upper objects from view</translation>
    </message>
    <message>
        <source>Merge lower objects from view</source>
        <translation>Merge lower objects from view</translation>
    </message>
    <message>
        <source>Merge lower objects</source>
        <translation>Merge lower objects</translation>
    </message>
    <message>
        <source>Replace object</source>
        <translation>Replace object</translation>
    </message>
    <message>
        <source>Save model file</source>
        <translation>Save model file</translation>
    </message>
    <message>
        <source>Save model file as</source>
        <translation>Save model file as</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Show Grid</translation>
    </message>
    <message>
        <source>Hide bases</source>
        <translation>Hide bases</translation>
    </message>
    <message>
        <source>Show RTG</source>
        <translation>Show RTG</translation>
    </message>
    <message>
        <source>Hide left side</source>
        <translation>Hide left side</translation>
    </message>
    <message>
        <source>Hide right side</source>
        <translation>Hide right side</translation>
    </message>
    <message>
        <source>Perspective view</source>
        <translation>Perspective view</translation>
    </message>
    <message>
        <source>Stereo view</source>
        <translation>Stereo view</translation>
    </message>
    <message>
        <source>Show Maxilla</source>
        <translation>Show Maxilla</translation>
    </message>
    <message>
        <source>Show both jaws</source>
        <translation>Show both jaws</translation>
    </message>
    <message>
        <source>Show Mandible</source>
        <translation>Show Mandible</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>Horizontal plane</translation>
    </message>
    <message>
        <source>Sagittal plane</source>
        <translation>Sagittal plane</translation>
    </message>
    <message>
        <source>Frontal plane</source>
        <translation>Frontal plane</translation>
    </message>
    <message>
        <source>Move current plane anteriorly (+1)</source>
        <translation>Move current plane anteriorly (+1)</translation>
    </message>
    <message>
        <source>Move current plane anteriorly (+0.1)</source>
        <translation>Move current plane anteriorly (+0.1)</translation>
    </message>
    <message>
        <source>Move current plane posteriorly (+1)</source>
        <translation>Move current plane posteriorly (+1)</translation>
    </message>
    <message>
        <source>Move current plane posteriorly (+0.1)</source>
        <translation>Move current plane posteriorly (+0.1)</translation>
    </message>
    <message>
        <source>Section by current plane</source>
        <translation>Section by current plane</translation>
    </message>
    <message>
        <source>Inverse section</source>
        <translation>Inverse section</translation>
    </message>
    <message>
        <source>Reset section</source>
        <translation>Reset section</translation>
    </message>
    <message>
        <source>Point to point measurement</source>
        <translation>Point to point measurement</translation>
    </message>
    <message>
        <source>Point to plane measurement</source>
        <translation>Point to plane measurement</translation>
    </message>
    <message>
        <source>Angle measurement</source>
        <translation>Angle measurement</translation>
    </message>
    <message>
        <source>Segment measurement</source>
        <translation>Segment measurement</translation>
    </message>
    <message>
        <source>Reference point measurement</source>
        <translation>Reference point measurement</translation>
    </message>
    <message>
        <source>Plane to plane measurement</source>
        <translation>Plane to plane measurement</translation>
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
        <translation>Project on plane</translation>
    </message>
    <message>
        <source>Print measurements</source>
        <translation>Print measurements</translation>
    </message>
    <message>
        <source>Setup superimposition</source>
        <translation>Setup superimposition</translation>
    </message>
    <message>
        <source>Take picture</source>
        <translation>Take picture</translation>
    </message>
    <message>
        <source>Application settings</source>
        <translation>Application settings</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Keyboard shortcuts</translation>
    </message>
    <message>
        <source>Change language</source>
        <translation>Change language</translation>
    </message>
    <message>
        <source>Print view</source>
        <translation>Print view</translation>
    </message>
    <message>
        <source>Print view (white background)</source>
        <translation>Print view (white background)</translation>
    </message>
    <message>
        <source>Print model front view 1:1</source>
        <translation>Print model front view 1:1</translation>
    </message>
    <message>
        <source>Print model left view 1:1</source>
        <translation>Print model left view 1:1</translation>
    </message>
    <message>
        <source>Print model right view 1:1</source>
        <translation>Print model right view 1:1</translation>
    </message>
    <message>
        <source>Print model top view 1:1</source>
        <translation>Print model top view 1:1</translation>
    </message>
    <message>
        <source>Print model bottom view 1:1</source>
        <translation>Print model bottom view 1:1</translation>
    </message>
    <message>
        <source>Print occlusion</source>
        <translation>Print occlusion</translation>
    </message>
    <message>
        <source>Print drill guide report</source>
        <translation>Print drill guide report</translation>
    </message>
    <message>
        <source>Print surgical guide report</source>
        <translation>Print surgical guide report</translation>
    </message>
    <message>
        <source>Teeth segmentation batch</source>
        <translation>Teeth segmentation batch</translation>
    </message>
    <message>
        <source>Model information</source>
        <translation>Model information</translation>
    </message>
    <message>
        <source>Lock study</source>
        <translation>Lock study</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Version history</source>
        <translation>Version history</translation>
    </message>
    <message>
        <source>Show default tabs</source>
        <translation>Show default tabs</translation>
    </message>
    <message>
        <source>Reset software GUI</source>
        <translation>Reset software GUI</translation>
    </message>
    <message>
        <source>Import cefalometry</source>
        <translation>Import cephalometry</translation>
    </message>
    <message>
        <source>Export cefalometry</source>
        <translation>Export cephalometry</translation>
    </message>
    <message>
        <source>Export attachements</source>
        <translation>Export attachments</translation>
    </message>
    <message>
        <source>Delete cefalometry</source>
        <translation>Delete cephalometry</translation>
    </message>
    <message>
        <source>Generate PDF with six views</source>
        <translation>Generate PDF with six views</translation>
    </message>
    <message>
        <source>Open management dialog</source>
        <translation>Open management dialog</translation>
    </message>
    <message>
        <source>Personal information</source>
        <translation>Personal information</translation>
    </message>
    <message>
        <source>New file</source>
        <translation>New file</translation>
    </message>
    <message>
        <source>Instructions for use</source>
        <translation>Instructions for use</translation>
    </message>
    <message>
        <source>Generate XML</source>
        <translation>Generate XML</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Show all</translation>
    </message>
    <message>
        <source>Semi automatic setup</source>
        <translation>Semi automatic setup</translation>
    </message>
    <message>
        <source>Show brackets on wires</source>
        <translation>Show brackets on wires</translation>
    </message>
    <message>
        <source>Hide gingivae</source>
        <translation>Hide gingivae</translation>
    </message>
    <message>
        <source>not a picture in a format the program reads</source>
        <translation>not a picture in a format the program reads</translation>
    </message>
    <message>
        <source>the picture could not be read (%1)</source>
        <translation>the picture could not be read (%1)</translation>
    </message>
    <message>
        <source>Import cephalometry</source>
        <translation>Import cephalometry</translation>
    </message>
    <message>
        <source>Export cephalometry</source>
        <translation>Export cephalometry</translation>
    </message>
    <message>
        <source>Delete cephalometry</source>
        <translation>Delete cephalometry</translation>
    </message>
    <message>
        <source>Show MIP</source>
        <translation>Show MIP</translation>
    </message>
    <message>
        <source>Swap DICOMs top with bottom</source>
        <translation>Swap DICOMs top with bottom</translation>
    </message>
    <message>
        <source>Swap DICOMs front with back</source>
        <translation>Swap DICOMs front with back</translation>
    </message>
    <message>
        <source>Load attachment</source>
        <translation>Load attachment</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Load sphere</source>
        <translation>Load sphere</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Print model 1:1</source>
        <translation>Print model 1:1</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Movement</source>
        <translation>&amp;Movement</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>Current view</source>
        <translation>Current view</translation>
    </message>
    <message>
        <source>Planes</source>
        <translation>Planes</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Section</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Measurements</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>&amp;Skin</source>
        <translation>&amp;Skin</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Window</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>Toolbars</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Manage models</source>
        <translation>&amp;Manage models</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Views</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Models</translation>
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
        <translation>Measurement 16 TO 26</translation>
    </message>
    <message>
        <source>Measurement 14 TO 24</source>
        <translation>Measurement 14 TO 24</translation>
    </message>
    <message>
        <source>Measurement 36 TO 46</source>
        <translation>Measurement 36 TO 46</translation>
    </message>
    <message>
        <source>Measurement 34 TO 44</source>
        <translation>Measurement 34 TO 44</translation>
    </message>
    <message>
        <source>Measurement Lu</source>
        <translation>Measurement Lu</translation>
    </message>
    <message>
        <source>Bolton entire index: %1 %, expected: %2 %, deviation: %3 %</source>
        <translation>Bolton entire index: %1 %, expected: %2 %, deviation: %3 %</translation>
    </message>
    <message>
        <source>Bolton partial index: %1 %, expected: %2 %, deviation: %3 %</source>
        <translation>Bolton partial index: %1 %, expected: %2 %, deviation: %3 %</translation>
    </message>
    <message>
        <source>Lundstrom maxilla S1: %1 mm, S2: %2 mm, S3: %3 mm, S4: %4 mm, S5: %5 mm, S6: %6 mm, discrepancy: %7 mm</source>
        <translation>Lundstrom maxilla S1: %1 mm, S2: %2 mm, S3: %3 mm, S4: %4 mm, S5: %5 mm, S6: %6 mm, discrepancy: %7 mm</translation>
    </message>
    <message>
        <source>Lundstrom mandible S1: %1 mm, S2: %2 mm, S3: %3 mm, S4: %4 mm, S5: %5 mm, S6: %6 mm, discrepancy: %7 mm</source>
        <translation>Lundstrom mandible S1: %1 mm, S2: %2 mm, S3: %3 mm, S4: %4 mm, S5: %5 mm, S6: %6 mm, discrepancy: %7 mm</translation>
    </message>
    <message>
        <source>Tonn: %1 %, expected: %2 %</source>
        <translation>Tonn: %1 %, expected: %2 %</translation>
    </message>
    <message>
        <source>Tonn Maxilla measured %1 mm, expected: %2 mm, deviation: %3 mm</source>
        <translation>Tonn Maxilla measured %1 mm, expected: %2 mm, deviation: %3 mm</translation>
    </message>
    <message>
        <source>Tonn Mandible measured %1 mm, expected: %2 mm, deviation: %3 mm</source>
        <translation>Tonn Mandible measured %1 mm, expected: %2 mm, deviation: %3 mm</translation>
    </message>
    <message>
        <source>Korkhaus maxilla expected: %1 mm, mandible expected: %2 mm</source>
        <translation>Korkhaus maxilla expected: %1 mm, mandible expected: %2 mm</translation>
    </message>
    <message>
        <source>Korkhaus maxilla deviation: %1 mm, mandible deviation: %2 mm</source>
        <translation>Korkhaus maxilla deviation: %1 mm, mandible deviation: %2 mm</translation>
    </message>
    <message>
        <source>Popovich maxilla expected: %1 mm, left side measured: %2 mm, left side deviation: %3 mm, right side measured: %4 mm, right side deviation: %5 mm</source>
        <translation>Popovich maxilla expected: %1 mm, left side measured: %2 mm, left side deviation: %3 mm, right side measured: %4 mm, right side deviation: %5 mm</translation>
    </message>
    <message>
        <source>Popovich mandible expected: %1 mm, left side measured: %2 mm, left side deviation: %3 mm, right side measured: %4 mm, right side deviation: %5 mm</source>
        <translation>Popovich mandible expected: %1 mm, left side measured: %2 mm, left side deviation: %3 mm, right side measured: %4 mm, right side deviation: %5 mm</translation>
    </message>
    <message>
        <source>Pont upper incisors sum: %1 mm, anterior width expected: %2 mm, posterior width expected: %3 mm</source>
        <translation>Pont upper incisors sum: %1 mm, anterior width expected: %2 mm, posterior width expected: %3 mm</translation>
    </message>
    <message>
        <source>Pont maxilla anterior width deviation: %1 mm, posterior width deviation: %2 mm</source>
        <translation>Pont maxilla anterior width deviation: %1 mm, posterior width deviation: %2 mm</translation>
    </message>
    <message>
        <source>Pont mandible anterior width deviation: %1 mm, posterior width deviation: %2 mm</source>
        <translation>Pont mandible anterior width deviation: %1 mm, posterior width deviation: %2 mm</translation>
    </message>
    <message>
        <source>Anterio ratio: %1 %</source>
        <translation>Anterior ratio: %1 %</translation>
    </message>
    <message>
        <source>PARIndex upper right segment:</source>
        <translation>PARIndex upper right segment:</translation>
    </message>
    <message>
        <source>PARIndex upper anterior segment:</source>
        <translation>PARIndex upper anterior segment:</translation>
    </message>
    <message>
        <source>PARIndex upper left segment:</source>
        <translation>PARIndex upper left segment:</translation>
    </message>
    <message>
        <source>PARIndex lower right segment:</source>
        <translation>PARIndex lower right segment:</translation>
    </message>
    <message>
        <source>PARIndex lower anterior segment:</source>
        <translation>PARIndex lower anterior segment:</translation>
    </message>
    <message>
        <source>PARIndex lower left segment:</source>
        <translation>PARIndex lower left segment:</translation>
    </message>
    <message>
        <source>PARIndex right buccal occlusion:</source>
        <translation>PARIndex right buccal occlusion:</translation>
    </message>
    <message>
        <source>PARIndex overjet:</source>
        <translation>PARIndex overjet:</translation>
    </message>
    <message>
        <source>PARIndex overbite:</source>
        <translation>PARIndex overbite:</translation>
    </message>
    <message>
        <source>PARIndex centerline:</source>
        <translation>PARIndex centerline:</translation>
    </message>
    <message>
        <source>PARIndex left buccal occlusion:</source>
        <translation>PARIndex left buccal occlusion:</translation>
    </message>
    <message>
        <source>PARIndex sum:</source>
        <translation>PARIndex sum:</translation>
    </message>
    <message>
        <source>Model files (%1)</source>
        <translation>Model files (%1)</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>SSN:</source>
        <translation>SSN:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Address:</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>City:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Country:</translation>
    </message>
    <message>
        <source>Clinic ID:</source>
        <translation>Clinic ID:</translation>
    </message>
    <message>
        <source>Operator:</source>
        <translation>Operator:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Comment:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>Scan date:</source>
        <translation>Scan date:</translation>
    </message>
    <message>
        <source>Vertical (y) changes relative to the Frankfort Horizontal Plane</source>
        <translation>Vertical (y) changes relative to the Frankfort Horizontal Plane</translation>
    </message>
    <message>
        <source>(positive values towards coronal)</source>
        <translation>(positive values towards coronal)</translation>
    </message>
    <message>
        <source>Sagittal (z) changes relative to the Frontal Plane</source>
        <translation>Sagittal (z) changes relative to the Frontal Plane</translation>
    </message>
    <message>
        <source>(positive values towards anterior)</source>
        <translation>(positive values towards anterior)</translation>
    </message>
    <message>
        <source>Transverse (x) changes relative to the Mid-Sagittal Plane</source>
        <translation>Transverse (x) changes relative to the Mid-Sagittal Plane</translation>
    </message>
    <message>
        <source>(positive values towards left)</source>
        <translation>(positive values towards left)</translation>
    </message>
    <message>
        <source>Vertical (y) distances relative to the Frankfort Horizontal Plane</source>
        <translation>Vertical (y) distances relative to the Frankfort Horizontal Plane</translation>
    </message>
    <message>
        <source>Sagittal (z) distances relative to the Frontal Plane</source>
        <translation>Sagittal (z) distances relative to the Frontal Plane</translation>
    </message>
    <message>
        <source>Transverse (x) distances relative to the Mid-Sagittal Plane</source>
        <translation>Transverse (x) distances relative to the Mid-Sagittal Plane</translation>
    </message>
    <message>
        <source>Objects 3D</source>
        <translation>Objects 3D</translation>
    </message>
    <message>
        <source>Vectors</source>
        <translation>Vectors</translation>
    </message>
    <message>
        <source>Auto setup</source>
        <translation>Auto setup</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>Interview</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Guide</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>the file does not exist</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>it is a folder, not a file</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>it is not a file</translation>
    </message>
    <message>
        <source>no permission to read the file</source>
        <translation>no permission to read the file</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>a file stands where the folder should be</source>
        <translation>a file stands where the folder should be</translation>
    </message>
    <message>
        <source>the folder takes no new files (no permission or a read-only disk)</source>
        <translation>the folder takes no new files (no permission or a read-only disk)</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>the file is read-only</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>the file could not be written</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation>the file could not be read</translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation>Tabs</translation>
    </message>
    <message>
        <source>The image folders are not set.</source>
        <translation>The image folders are not set.</translation>
    </message>
    <message>
        <source>Creating the ISO file was cancelled.</source>
        <translation>Creating the ISO file was cancelled.</translation>
    </message>
    <message>
        <source>The program that writes ISO files (xorriso or genisoimage) is not installed.</source>
        <translation>The program that writes ISO files (xorriso or genisoimage) is not installed.</translation>
    </message>
    <message>
        <source>The program that writes ISO files could not be started.</source>
        <translation>The program that writes ISO files could not be started.</translation>
    </message>
    <message>
        <source>The program that writes ISO files did not finish in time.</source>
        <translation>The program that writes ISO files did not finish in time.</translation>
    </message>
    <message>
        <source>The program that writes ISO files failed (exit code %1).</source>
        <translation>The program that writes ISO files failed (exit code %1).</translation>
    </message>
    <message>
        <source>The ISO file could not be written.</source>
        <translation>The ISO file could not be written.</translation>
    </message>
    <message>
        <source>Bolton entire index: not measured</source>
        <translation>Bolton entire index: not measured</translation>
    </message>
    <message>
        <source>Bolton partial index: not measured</source>
        <translation>Bolton partial index: not measured</translation>
    </message>
    <message>
        <source>Tonn: not measured</source>
        <translation>Tonn: not measured</translation>
    </message>
    <message>
        <source>Aligners</source>
        <translation>Aligners</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analysis</translation>
    </message>
    <message>
        <source>Arches</source>
        <translation>Arches</translation>
    </message>
    <message>
        <source>Articulator</source>
        <translation>Articulator</translation>
    </message>
    <message>
        <source>Begin position</source>
        <translation>Begin position</translation>
    </message>
    <message>
        <source>Cefalometry</source>
        <translation>Cephalometry</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Cephalometry</translation>
    </message>
    <message>
        <source>Clinical card</source>
        <translation>Clinical card</translation>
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
        <translation>Measurement</translation>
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
        <translation>Object 3D</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Pictures</translation>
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
        <translation>Surgery</translation>
    </message>
    <message>
        <source>Wafer</source>
        <translation>Wafer</translation>
    </message>
    <message>
        <source>S%1: %2 mm</source>
        <translation>S%1: %2 mm</translation>
    </message>
    <message>
        <source>S%1: not measured</source>
        <translation>S%1: not measured</translation>
    </message>
    <message>
        <source>Lundstrom maxilla: not measured</source>
        <translation>Lundstrom maxilla: not measured</translation>
    </message>
    <message>
        <source>Lundstrom maxilla %1, discrepancy: not measured</source>
        <translation>Lundstrom maxilla %1, discrepancy: not measured</translation>
    </message>
    <message>
        <source>Lundstrom mandible: not measured</source>
        <translation>Lundstrom mandible: not measured</translation>
    </message>
    <message>
        <source>Lundstrom mandible %1, discrepancy: not measured</source>
        <translation>Lundstrom mandible %1, discrepancy: not measured</translation>
    </message>
    <message>
        <source>Korkhaus: not measured</source>
        <translation>Korkhaus: not measured</translation>
    </message>
    <message>
        <source>Korkhaus maxilla deviation: %1 mm, mandible deviation: not measured</source>
        <translation>Korkhaus maxilla deviation: %1 mm, mandible deviation: not measured</translation>
    </message>
    <message>
        <source>Korkhaus maxilla deviation: not measured, mandible deviation: %1 mm</source>
        <translation>Korkhaus maxilla deviation: not measured, mandible deviation: %1 mm</translation>
    </message>
    <message>
        <source>Korkhaus maxilla and mandible deviation: not measured</source>
        <translation>Korkhaus maxilla and mandible deviation: not measured</translation>
    </message>
    <message>
        <source>Popovich: not measured</source>
        <translation>Popovich: not measured</translation>
    </message>
    <message>
        <source>Popovich maxilla expected: %1 mm, left side measured: %2 mm, left side deviation: %3 mm, right side not measured</source>
        <translation>Popovich maxilla expected: %1 mm, left side measured: %2 mm, left side deviation: %3 mm, right side not measured</translation>
    </message>
    <message>
        <source>Popovich maxilla expected: %1 mm, left side not measured, right side measured: %2 mm, right side deviation: %3 mm</source>
        <translation>Popovich maxilla expected: %1 mm, left side not measured, right side measured: %2 mm, right side deviation: %3 mm</translation>
    </message>
    <message>
        <source>Popovich maxilla expected: %1 mm, left and right sides not measured</source>
        <translation>Popovich maxilla expected: %1 mm, left and right sides not measured</translation>
    </message>
    <message>
        <source>Popovich mandible expected: %1 mm, left side measured: %2 mm, left side deviation: %3 mm, right side not measured</source>
        <translation>Popovich mandible expected: %1 mm, left side measured: %2 mm, left side deviation: %3 mm, right side not measured</translation>
    </message>
    <message>
        <source>Popovich mandible expected: %1 mm, left side not measured, right side measured: %2 mm, right side deviation: %3 mm</source>
        <translation>Popovich mandible expected: %1 mm, left side not measured, right side measured: %2 mm, right side deviation: %3 mm</translation>
    </message>
    <message>
        <source>Popovich mandible expected: %1 mm, left and right sides not measured</source>
        <translation>Popovich mandible expected: %1 mm, left and right sides not measured</translation>
    </message>
    <message>
        <source>Pont: not measured</source>
        <translation>Pont: not measured</translation>
    </message>
    <message>
        <source>Pont maxilla anterior width deviation: %1 mm, posterior width not measured</source>
        <translation>Pont maxilla anterior width deviation: %1 mm, posterior width not measured</translation>
    </message>
    <message>
        <source>Pont maxilla anterior width not measured, posterior width deviation: %1 mm</source>
        <translation>Pont maxilla anterior width not measured, posterior width deviation: %1 mm</translation>
    </message>
    <message>
        <source>Pont maxilla widths: not measured</source>
        <translation>Pont maxilla widths: not measured</translation>
    </message>
    <message>
        <source>Pont mandible anterior width deviation: %1 mm, posterior width not measured</source>
        <translation>Pont mandible anterior width deviation: %1 mm, posterior width not measured</translation>
    </message>
    <message>
        <source>Pont mandible anterior width not measured, posterior width deviation: %1 mm</source>
        <translation>Pont mandible anterior width not measured, posterior width deviation: %1 mm</translation>
    </message>
    <message>
        <source>Pont mandible widths: not measured</source>
        <translation>Pont mandible widths: not measured</translation>
    </message>
    <message>
        <source>Anterio ratio: not measured</source>
        <translation>Anterio ratio: not measured</translation>
    </message>
    <message>
        <source>PARIndex: not measured</source>
        <translation>PARIndex: not measured</translation>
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
        <translation>file too short</translation>
    </message>
    <message>
        <source>file shorter than its facet count</source>
        <translation>file shorter than its facet count</translation>
    </message>
    <message>
        <source>text outside a solid</source>
        <translation>text outside a solid</translation>
    </message>
    <message>
        <source>facet expected</source>
        <translation>facet expected</translation>
    </message>
    <message>
        <source>bad facet normal</source>
        <translation>bad facet normal</translation>
    </message>
    <message>
        <source>outer loop expected</source>
        <translation>outer loop expected</translation>
    </message>
    <message>
        <source>bad vertex</source>
        <translation>bad vertex</translation>
    </message>
    <message>
        <source>facet end expected</source>
        <translation>facet end expected</translation>
    </message>
    <message>
        <source>no solid</source>
        <translation>no solid</translation>
    </message>
</context>
<context>
    <name>Moveable</name>
    <message>
        <source>degrees</source>
        <translation>degrees</translation>
    </message>
    <message>
        <source>Rotation around long-axis: </source>
        <translation>Rotation around long-axis: </translation>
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
        <translation>Initial position</translation>
    </message>
    <message>
        <source>Manual setup</source>
        <translation>Manual setup</translation>
    </message>
</context>
<context>
    <name>NotesTabWidget</name>
    <message>
        <source>Change color</source>
        <translation>Change color</translation>
    </message>
    <message>
        <source>Change note</source>
        <translation>Change note</translation>
    </message>
    <message>
        <source>Add note</source>
        <translation>Add note</translation>
    </message>
    <message>
        <source>Add note region</source>
        <translation>Add note region</translation>
    </message>
    <message>
        <source>Clear note region</source>
        <translation>Clear note region</translation>
    </message>
    <message>
        <source>Remove note</source>
        <translation>Remove note</translation>
    </message>
    <message>
        <source>Add attachement</source>
        <translation>Add attachment</translation>
    </message>
    <message>
        <source>Remove attachement</source>
        <translation>Remove attachment</translation>
    </message>
    <message>
        <source>Print selected note</source>
        <translation>Print selected note</translation>
    </message>
    <message>
        <source>Print all notes</source>
        <translation>Print all notes</translation>
    </message>
    <message>
        <source>Save selected note</source>
        <translation>Save selected note</translation>
    </message>
    <message>
        <source>Save all notes</source>
        <translation>Save all notes</translation>
    </message>
</context>
<context>
    <name>Objects3DTabActionsGenerator</name>
    <message>
        <source>Change object name</source>
        <translation>Change object name</translation>
    </message>
    <message>
        <source>Change object color</source>
        <translation>Change object color</translation>
    </message>
    <message>
        <source>Remove object</source>
        <translation>Remove object</translation>
    </message>
    <message>
        <source>Duplicate object</source>
        <translation>Duplicate object</translation>
    </message>
    <message>
        <source>Reverse object</source>
        <translation>Reverse object</translation>
    </message>
    <message>
        <source>Change group name</source>
        <translation>Change group name</translation>
    </message>
    <message>
        <source>Change group color</source>
        <translation>Change group color</translation>
    </message>
    <message>
        <source>Remove group (ungroup objects)</source>
        <translation>Remove group (ungroup objects)</translation>
    </message>
    <message>
        <source>Duplicate group</source>
        <translation>Duplicate group</translation>
    </message>
    <message>
        <source>Reverse group</source>
        <translation>Reverse group</translation>
    </message>
    <message>
        <source>Export object</source>
        <translation>Export object</translation>
    </message>
    <message>
        <source>Upload object</source>
        <translation>Upload object</translation>
    </message>
    <message>
        <source>Upload object with scan bodies</source>
        <translation>Upload object with scan bodies</translation>
    </message>
    <message>
        <source>Add inserts to object</source>
        <translation>Add inserts to object</translation>
    </message>
    <message>
        <source>Add abutments to object</source>
        <translation>Add abutments to object</translation>
    </message>
    <message>
        <source>Cut holes by implants</source>
        <translation>Cut holes by implants</translation>
    </message>
    <message>
        <source>Cut holes by inserts</source>
        <translation>Cut holes by inserts</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Show all</translation>
    </message>
    <message>
        <source>Hide all</source>
        <translation>Hide all</translation>
    </message>
    <message>
        <source>Create nerve</source>
        <translation>Create nerve</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Properties</translation>
    </message>
</context>
<context>
    <name>OpenResultFile</name>
    <message>
        <source>The file was written to:
%1
It could not be opened here.</source>
        <translation>The file was written to:
%1
It could not be opened here.</translation>
    </message>
    <message>
        <source>The file was written to:
%1
No program on this computer opens files of this type (%2).</source>
        <translation>The file was written to:
%1
No program on this computer opens files of this type (%2).</translation>
    </message>
    <message>
        <source>The file was written to:
%1
in the folder:
%2</source>
        <translation>The file was written to:
%1
in the folder:
%2</translation>
    </message>
</context>
<context>
    <name>PictureInfoDialog</name>
    <message>
        <source>Left_Profile</source>
        <translation>Left_Profile</translation>
    </message>
    <message>
        <source>Left_Semi_Profile</source>
        <translation>Left_Semi_Profile</translation>
    </message>
    <message>
        <source>Anfas</source>
        <translation>En face</translation>
    </message>
    <message>
        <source>Smile</source>
        <translation>Smile</translation>
    </message>
    <message>
        <source>Right_Semi_Profile</source>
        <translation>Right_Semi_Profile</translation>
    </message>
    <message>
        <source>Right_Profile</source>
        <translation>Right_Profile</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Cephalometry</translation>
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
        <translation>Maxilla</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Mandible</translation>
    </message>
    <message>
        <source>Occlusion</source>
        <translation>Occlusion</translation>
    </message>
    <message>
        <source>Right_In_Mounth</source>
        <translation>Right_In_Mouth</translation>
    </message>
    <message>
        <source>Left_In_Mounth</source>
        <translation>Left_In_Mouth</translation>
    </message>
</context>
<context>
    <name>PicturesItemDelegate</name>
    <message>
        <source> [no date]</source>
        <translation> [no date]</translation>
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
        <translation>Set_Me_In_Settings</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>version</source>
        <translation>version</translation>
    </message>
    <message>
        <source>Put off brackets</source>
        <translation>Put off brackets</translation>
    </message>
    <message>
        <source>Save brackets position to XML</source>
        <translation>Save brackets position to XML</translation>
    </message>
    <message>
        <source>Load brackets position from XML</source>
        <translation>Load brackets position from XML</translation>
    </message>
    <message>
        <source>0. Undefined</source>
        <translation>0. Undefined</translation>
    </message>
    <message>
        <source>1. Contact</source>
        <translation>1. Contact</translation>
    </message>
    <message>
        <source>2. Appointed - consultation</source>
        <translation>2. Appointed - consultation</translation>
    </message>
    <message>
        <source>3. Dental treatment</source>
        <translation>3. Dental treatment</translation>
    </message>
    <message>
        <source>4. Appointment diagnosis</source>
        <translation>4. Appointment diagnosis</translation>
    </message>
    <message>
        <source>5. Rejected</source>
        <translation>5. Rejected</translation>
    </message>
    <message>
        <source>6. Qualified</source>
        <translation>6. Qualified</translation>
    </message>
    <message>
        <source>7. Appointment - plan</source>
        <translation>7. Appointment - plan</translation>
    </message>
    <message>
        <source>8. Resignation</source>
        <translation>8. Resignation</translation>
    </message>
    <message>
        <source>9. Signing a contract</source>
        <translation>9. Signing a contract</translation>
    </message>
    <message>
        <source>10. First payment</source>
        <translation>10. First payment</translation>
    </message>
    <message>
        <source>11. Int the course of treatment</source>
        <translation>11. In the course of treatment</translation>
    </message>
    <message>
        <source>12. Retention</source>
        <translation>12. Retention</translation>
    </message>
    <message>
        <source>13. Archival</source>
        <translation>13. Archival</translation>
    </message>
    <message>
        <source>14. Test</source>
        <translation>14. Test</translation>
    </message>
    <message>
        <source>Safety zone is set bellow secure value (%1 mm). We do not recommend to use it. Are you still want to continue?</source>
        <translation>Safety zone is set below secure value (%1 mm). We do not recommend to use it. Are you still want to continue?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Don&apos;t show again.</source>
        <translation>Don&apos;t show again.</translation>
    </message>
    <message>
        <source>Tooth:</source>
        <translation>Tooth:</translation>
    </message>
    <message>
        <source>Finding the best occlusion...</source>
        <translation>Finding the best occlusion...</translation>
    </message>
    <message>
        <source>Creating brackets set...</source>
        <translation>Creating brackets set...</translation>
    </message>
    <message>
        <source>Generating XML...</source>
        <translation>Generating XML...</translation>
    </message>
    <message>
        <source>Generating medical card...</source>
        <translation>Generating medical card...</translation>
    </message>
    <message>
        <source>Exporting model...</source>
        <translation>Exporting model...</translation>
    </message>
    <message>
        <source>Occlusion measurement</source>
        <translation>Occlusion measurement</translation>
    </message>
    <message>
        <source>Right mouse click to pick right condyle point</source>
        <translation>Right mouse click to pick right condyle point</translation>
    </message>
    <message>
        <source>Right mouse click to pick left condyle point</source>
        <translation>Right mouse click to pick left condyle point</translation>
    </message>
    <message>
        <source>Right mouse click to pick contour point</source>
        <translation>Right mouse click to pick contour point</translation>
    </message>
    <message>
        <source>Right mouse click on contour point to add new point</source>
        <translation>Right mouse click on contour point to add new point</translation>
    </message>
    <message>
        <source>Right mouse click on contour point to remove this point</source>
        <translation>Right mouse click on contour point to remove this point</translation>
    </message>
    <message>
        <source>Right mouse click to pick global coordinate system point</source>
        <translation>Right mouse click to pick global coordinate system point</translation>
    </message>
    <message>
        <source>Right mouse click to pick plane point</source>
        <translation>Right mouse click to pick plane point</translation>
    </message>
    <message>
        <source>Right mouse click to pick point for surgery</source>
        <translation>Right mouse click to pick point for surgery</translation>
    </message>
    <message>
        <source>Right mouse click to pick drill guide points</source>
        <translation>Right mouse click to pick drill guide points</translation>
    </message>
    <message>
        <source>Right mouse click to pick guide point</source>
        <translation>Right mouse click to pick guide point</translation>
    </message>
    <message>
        <source>Right mouse click to pick macro measurement point</source>
        <translation>Right mouse click to pick macro measurement point</translation>
    </message>
    <message>
        <source>Right mouse click to add note region</source>
        <translation>Right mouse click to add note region</translation>
    </message>
    <message>
        <source>Right mouse click to pick measurement point</source>
        <translation>Right mouse click to pick measurement point</translation>
    </message>
    <message>
        <source>Right mouse click to pick object to split</source>
        <translation>Right mouse click to pick object to split</translation>
    </message>
    <message>
        <source>Right mouse click to pick symetry point</source>
        <translation>Right mouse click to pick symmetry point</translation>
    </message>
    <message>
        <source>You can&apos;t pick more than one point on the same side of the &apos;y&apos; axis at the same time</source>
        <translation>You can&apos;t pick more than one point on the same side of the &apos;y&apos; axis at the same time</translation>
    </message>
    <message>
        <source>Anterio</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>incomplete</source>
        <translation>incomplete</translation>
    </message>
    <message>
        <source>Bolton</source>
        <translation>Bolton</translation>
    </message>
    <message>
        <source>Cracow analyse</source>
        <translation>Cracow analyse</translation>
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
        <translation>PAR Index</translation>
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
        <translation>Symmetry</translation>
    </message>
    <message>
        <source>Teeth heights</source>
        <translation>Teeth heights</translation>
    </message>
    <message>
        <source>Tonn</source>
        <translation>Tonn</translation>
    </message>
    <message>
        <source>Comparison study</source>
        <translation>Comparison study</translation>
    </message>
    <message>
        <source>Superimposition</source>
        <translation>Superimposition</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Coral</source>
        <translation>Coral</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Grey</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Green</translation>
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
        <translation>Maroon</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Navy</translation>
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
        <translation>Orchid</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Pink</translation>
    </message>
    <message>
        <source>Plum</source>
        <translation>Plum</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Purple</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Silver</translation>
    </message>
    <message>
        <source>Tomato</source>
        <translation>Tomato</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Turquoise</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>Software initialization. Please wait...</source>
        <translation>Software initialization. Please wait...</translation>
    </message>
    <message>
        <source>Application is already running!</source>
        <translation>Application is already running!</translation>
    </message>
    <message>
        <source>Last opened %1</source>
        <translation>Last opened %1</translation>
    </message>
    <message>
        <source>Selected: %1</source>
        <translation>Selected: %1</translation>
    </message>
    <message>
        <source>You have picked %1 point(s)</source>
        <translation>You have picked %1 point(s)</translation>
    </message>
    <message>
        <source>Right mouse click on the model to pick point for superimposition</source>
        <translation>Right mouse click on the model to pick point for superimposition</translation>
    </message>
    <message>
        <source>Right mouse click to pick cephalometry point %1 [ %2 ]</source>
        <translation>Right mouse click to pick cephalometry point %1 [ %2 ]</translation>
    </message>
    <message>
        <source>Collision detected</source>
        <translation>Collision detected</translation>
    </message>
    <message>
        <source>Rotation %4: %1, %5: %2, %6: %3</source>
        <translation>Rotation %4: %1, %5: %2, %6: %3</translation>
    </message>
    <message>
        <source>Panning %4: %1, %5: %2, %6: %3</source>
        <translation>Panning %4: %1, %5: %2, %6: %3</translation>
    </message>
    <message>
        <source>Select point for cut</source>
        <translation>Select point for cut</translation>
    </message>
    <message>
        <source>Input calculation name:</source>
        <translation>Input calculation name:</translation>
    </message>
    <message>
        <source>Calculation type:</source>
        <translation>Calculation type:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>Creating motion set...</source>
        <translation>Creating motion set...</translation>
    </message>
    <message>
        <source>Calculating setup steps...</source>
        <translation>Calculating setup steps...</translation>
    </message>
    <message>
        <source>Analysing model...</source>
        <translation>Analysing model...</translation>
    </message>
    <message>
        <source>Calculating occlusion...</source>
        <translation>Calculating occlusion...</translation>
    </message>
    <message>
        <source>Calculating collisions...</source>
        <translation>Calculating collisions...</translation>
    </message>
    <message>
        <source>Right Condyle</source>
        <translation>Right Condyle</translation>
    </message>
    <message>
        <source>Left Condyle</source>
        <translation>Left Condyle</translation>
    </message>
    <message>
        <source>Incisal Point</source>
        <translation>Incisal Point</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Couple replacement</source>
        <translation>Couple replacement</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Front</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>Horizontal plane</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Overbite</translation>
    </message>
    <message>
        <source>Pick first arch center on incisors</source>
        <translation>Pick first arch center on incisors</translation>
    </message>
    <message>
        <source>Pick second arch center on incisors</source>
        <translation>Pick second arch center on incisors</translation>
    </message>
    <message>
        <source>Plane to plane</source>
        <translation>Plane to plane</translation>
    </message>
    <message>
        <source>Point to plane</source>
        <translation>Point to plane</translation>
    </message>
    <message>
        <source>Reference point</source>
        <translation>Reference point</translation>
    </message>
    <message>
        <source>Sagittal plane</source>
        <translation>Sagittal plane</translation>
    </message>
    <message>
        <source>Substraction</source>
        <translation>Subtraction</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Sum</translation>
    </message>
    <message>
        <source>Virtual articulator protrusion: %1</source>
        <translation>Virtual articulator protrusion: %1</translation>
    </message>
    <message>
        <source>Virtual articulator rotation around condyles: %1</source>
        <translation>Virtual articulator rotation around condyles: %1</translation>
    </message>
    <message>
        <source>Virtual articulator rotation around left condyle: %1</source>
        <translation>Virtual articulator rotation around left condyle: %1</translation>
    </message>
    <message>
        <source>Virtual articulator rotation around right condyle: %1</source>
        <translation>Virtual articulator rotation around right condyle: %1</translation>
    </message>
    <message>
        <source>Pick first side arch point</source>
        <translation>Pick first side arch point</translation>
    </message>
    <message>
        <source>Pick second side arch point</source>
        <translation>Pick second side arch point</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Send model to server!</source>
        <translation>Send model to server!</translation>
    </message>
    <message>
        <source>Unaccept upper brakcets</source>
        <translation>Unaccept upper brackets</translation>
    </message>
    <message>
        <source>Accept upper brakcets</source>
        <translation>Accept upper brackets</translation>
    </message>
    <message>
        <source>Unaccept lower brakcets</source>
        <translation>Unaccept lower brackets</translation>
    </message>
    <message>
        <source>Accept lower brakcets</source>
        <translation>Accept lower brackets</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Generating implant failed!</source>
        <translation>Generating implant failed!</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Objects 3D</source>
        <translation>Objects 3D</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filters</translation>
    </message>
    <message>
        <source>Articulator</source>
        <translation>Articulator</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>Wafer</source>
        <translation>Wafer</translation>
    </message>
    <message>
        <source>Drill guide</source>
        <translation>Drill guide</translation>
    </message>
    <message>
        <source>Surgery</source>
        <translation>Surgery</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Measurements</translation>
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
        <translation>Pictures</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Cephalometry</translation>
    </message>
    <message>
        <source>Missing tooth or tooth does not have all the measurements cause the algorithm will NOT work</source>
        <translation>Missing tooth or tooth does not have all the measurements cause the algorithm will NOT work</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Intermediate</translation>
    </message>
    <message>
        <source>Temporary layout</source>
        <translation>Temporary layout</translation>
    </message>
    <message>
        <source> weeks</source>
        <translation> weeks</translation>
    </message>
    <message>
        <source>Close application</source>
        <translation>Close application</translation>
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
        <translation>Save</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Save All</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Yes to &amp;All</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;o to All</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abort</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignore</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Restore Defaults</translation>
    </message>
</context>
<context>
    <name>Study</name>
    <message>
        <source>Tooth</source>
        <translation>Tooth</translation>
    </message>
    <message>
        <source>cut short or damaged at chunk 0x%1</source>
        <translation>cut short or damaged at chunk 0x%1</translation>
    </message>
    <message>
        <source>not a study file, nor a laboratory model file that could be read</source>
        <translation>not a study file, nor a laboratory model file that could be read</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation>the file could not be read</translation>
    </message>
    <message>
        <source>not a study file</source>
        <translation>not a study file</translation>
    </message>
    <message>
        <source>written by a newer version of the program</source>
        <translation>written by a newer version of the program</translation>
    </message>
    <message>
        <source>a bracket&apos;s slot point is not a position on a model</source>
        <translation>a bracket&apos;s slot point is not a position on a model</translation>
    </message>
    <message>
        <source>Generated</source>
        <translation>Generated</translation>
    </message>
    <message>
        <source>Generated cephalometry picture</source>
        <translation>Generated cephalometry picture</translation>
    </message>
</context>
<context>
    <name>SuperimpositionViewWidget</name>
    <message>
        <source>Show volume left section</source>
        <translation>Show volume left section</translation>
    </message>
    <message>
        <source>Show volume front section</source>
        <translation>Show volume front section</translation>
    </message>
    <message>
        <source>Show volume right section</source>
        <translation>Show volume right section</translation>
    </message>
    <message>
        <source>Superimpose</source>
        <translation>Superimpose</translation>
    </message>
    <message>
        <source>Clear points</source>
        <translation>Clear points</translation>
    </message>
    <message>
        <source>Clear last point on upper view</source>
        <translation>Clear last point on upper view</translation>
    </message>
    <message>
        <source>Clear last point on lower view</source>
        <translation>Clear last point on lower view</translation>
    </message>
    <message>
        <source>Superimpose each part separately</source>
        <translation>Superimpose each part separately</translation>
    </message>
    <message>
        <source>Common transformation</source>
        <translation>Common transformation</translation>
    </message>
</context>
<context>
    <name>ToolBarGenerator</name>
    <message>
        <source>Implant properties</source>
        <translation>Implant properties</translation>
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
        <translation>Edit</translation>
    </message>
    <message>
        <source>EditToolbar</source>
        <translation>EditToolbar</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Views</translation>
    </message>
    <message>
        <source>ViewToolbar</source>
        <translation>ViewToolbar</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>Operations</translation>
    </message>
    <message>
        <source>OperationsToolbar</source>
        <translation>OperationsToolbar</translation>
    </message>
    <message>
        <source>View operations</source>
        <translation>View operations</translation>
    </message>
    <message>
        <source>ViewOperationsToolbar</source>
        <translation>ViewOperationsToolbar</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Visibility</translation>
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
        <translation>Doctor interview</translation>
    </message>
    <message>
        <source>Roth metal brackets</source>
        <translation>Roth metal brackets</translation>
    </message>
    <message>
        <source>Roth self-ligating brackets</source>
        <translation>Roth self-ligating brackets</translation>
    </message>
    <message>
        <source>Roth aesthetic brackets</source>
        <translation>Roth aesthetic brackets</translation>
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
        <translation>Colors adjustments</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not available in this version</source>
        <translation>&quot;%1&quot; is not available in this version</translation>
    </message>
    <message>
        <source>Superimpose models</source>
        <translation>Superimpose models</translation>
    </message>
    <message>
        <source>Cancel the current superimposition before superimposing models again.</source>
        <translation>Cancel the current superimposition before superimposing models again.</translation>
    </message>
    <message>
        <source>Loading error</source>
        <translation>Loading error</translation>
    </message>
    <message>
        <source>Error during memory allocation</source>
        <translation>Error during memory allocation</translation>
    </message>
    <message>
        <source>study.iso</source>
        <translation>study.iso</translation>
    </message>
    <message>
        <source>Pick CD container directory</source>
        <translation>Pick CD container directory</translation>
    </message>
    <message>
        <source>ISO files (*.iso)</source>
        <translation>ISO files (*.iso)</translation>
    </message>
    <message>
        <source>Saving study</source>
        <translation>Saving study</translation>
    </message>
    <message>
        <source>Saving error</source>
        <translation>Saving error</translation>
    </message>
    <message>
        <source>Error during saving study file</source>
        <translation>Error during saving study file</translation>
    </message>
    <message>
        <source>Memory error</source>
        <translation>Memory error</translation>
    </message>
    <message>
        <source>Creating ISO file</source>
        <translation>Creating ISO file</translation>
    </message>
    <message>
        <source>ISO file error</source>
        <translation>ISO file error</translation>
    </message>
    <message>
        <source>Final position</source>
        <translation>Final position</translation>
    </message>
    <message>
        <source>Begin position</source>
        <translation>Begin position</translation>
    </message>
    <message>
        <source>Loading model file</source>
        <translation>Loading model file</translation>
    </message>
    <message>
        <source> : </source>
        <translation> : </translation>
    </message>
    <message>
        <source>Producer</source>
        <translation>Producer</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Implant</source>
        <translation>Implant</translation>
    </message>
    <message>
        <source>Implant diameter</source>
        <translation>Implant diameter</translation>
    </message>
    <message>
        <source>Implant height</source>
        <translation>Implant height</translation>
    </message>
    <message>
        <source>Tool diameter</source>
        <translation>Tool diameter</translation>
    </message>
    <message>
        <source>Height to stopper</source>
        <translation>Height to stopper</translation>
    </message>
    <message>
        <source>Drill guide report</source>
        <translation>Drill guide report</translation>
    </message>
    <message>
        <source>This document is derived from a patient case created in the %1 software and based on information entered by a user of said software. The user of the %1 software is solely responsible for the patient case, and the correctness, completeness and adequacy of all information entered. This document does not constitute advice by the %1 and/or by its affiliates and partners in any specific or general case and does not replace the diagnosis of an appropriately qualified dental specialist. %1 and its affiliates &amp; partners therefore explicitly exclude any liability for direct, consequential, incidental, indirect, punitive or other damages, resulting from or in connection with this document, or any errors or incompleteness in the information entered into the %1 software.</source>
        <translation>This document is derived from a patient case created in the %1 software and based on information entered by a user of said software. The user of the %1 software is solely responsible for the patient case, and the correctness, completeness and adequacy of all information entered. This document does not constitute advice by the %1 and/or by its affiliates and partners in any specific or general case and does not replace the diagnosis of an appropriately qualified dental specialist. %1 and its affiliates &amp; partners therefore explicitly exclude any liability for direct, consequential, incidental, indirect, punitive or other damages, resulting from or in connection with this document, or any errors or incompleteness in the information entered into the %1 software.</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>Client name</translation>
    </message>
    <message>
        <source>Creation date</source>
        <translation>Creation date</translation>
    </message>
    <message>
        <source>Client reference</source>
        <translation>Client reference</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>creators of</source>
        <translation>creators of</translation>
    </message>
    <message>
        <source>DRILLING PROTOCOL</source>
        <translation>DRILLING PROTOCOL</translation>
    </message>
    <message>
        <source>General overview of case</source>
        <translation>General overview of case</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>STL (*.stl)</source>
        <translation>STL (*.stl)</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>Export error</translation>
    </message>
    <message>
        <source>Error during exporting model</source>
        <translation>Error during exporting model</translation>
    </message>
    <message>
        <source>Save XML as</source>
        <translation>Save XML as</translation>
    </message>
    <message>
        <source>XML files (*.xml)</source>
        <translation>XML files (*.xml)</translation>
    </message>
    <message>
        <source>Error during saving XML file</source>
        <translation>Error during saving XML file</translation>
    </message>
    <message>
        <source>Error during exporting objects</source>
        <translation>Error during exporting objects</translation>
    </message>
    <message>
        <source>Export picture</source>
        <translation>Export picture</translation>
    </message>
    <message>
        <source>Cephalometry file (*.xml)</source>
        <translation>Cephalometry file (*.xml)</translation>
    </message>
    <message>
        <source>Error during exporting cephalometry</source>
        <translation>Error during exporting cephalometry</translation>
    </message>
    <message>
        <source>Remove?</source>
        <translation>Remove?</translation>
    </message>
    <message>
        <source>Do you want remove this cephalometry? This action can not be undone!</source>
        <translation>Do you want remove this cephalometry? This action can not be undone!</translation>
    </message>
    <message>
        <source>Remove error</source>
        <translation>Remove error</translation>
    </message>
    <message>
        <source>Error during removing cephalometry</source>
        <translation>Error during removing cephalometry</translation>
    </message>
    <message>
        <source>the folder does not let the file go (no permission)</source>
        <translation>the folder does not let the file go (no permission)</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>the file does not exist</translation>
    </message>
    <message>
        <source>Export attachements</source>
        <translation>Export attachments</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Import DICOM files</source>
        <translation>Import DICOM files</translation>
    </message>
    <message>
        <source>Import XRay file</source>
        <translation>Import XRay file</translation>
    </message>
    <message>
        <source>DICOM Files (*)</source>
        <translation>DICOM Files (*)</translation>
    </message>
    <message>
        <source>it holds no DICOM data set</source>
        <translation>it holds no DICOM data set</translation>
    </message>
    <message>
        <source>Selected file is not valid DICOM file</source>
        <translation>Selected file is not valid DICOM file</translation>
    </message>
    <message>
        <source>Patient: %1 %2
</source>
        <translation>Patient: %1 %2
</translation>
    </message>
    <message>
        <source>Do you want to import all files from directory ?</source>
        <translation>Do you want to import all files from directory ?</translation>
    </message>
    <message>
        <source>Found %1 DICOM files</source>
        <translation>Found %1 DICOM files</translation>
    </message>
    <message>
        <source>Loading DICOMs</source>
        <translation>Loading DICOMs</translation>
    </message>
    <message>
        <source>Error during loading DICOM file(s)</source>
        <translation>Error during loading DICOM file(s)</translation>
    </message>
    <message>
        <source>Loading warning</source>
        <translation>Loading warning</translation>
    </message>
    <message>
        <source>Image files (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</source>
        <translation>Image files (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</translation>
    </message>
    <message>
        <source>Can not open selected image file</source>
        <translation>Can not open selected image file</translation>
    </message>
    <message>
        <source>Pick cefalometry file</source>
        <translation>Pick cephalometry file</translation>
    </message>
    <message>
        <source>Cefalometry files (*.xml)</source>
        <translation>Cephalometry files (*.xml)</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Cephalometry</translation>
    </message>
    <message>
        <source>Cephalometry with that name already exist. Do you want to continue?</source>
        <translation>Cephalometry with that name already exist. Do you want to continue?</translation>
    </message>
    <message>
        <source>Import error</source>
        <translation>Import error</translation>
    </message>
    <message>
        <source>Error during importing cephalometry</source>
        <translation>Error during importing cephalometry</translation>
    </message>
    <message>
        <source>Mail to the laboratory</source>
        <translation>Mail to the laboratory</translation>
    </message>
    <message>
        <source>The mail to the laboratory was not sent: the mail account is not set up.</source>
        <translation>The mail to the laboratory was not sent: the mail account is not set up.</translation>
    </message>
    <message>
        <source>The mail to the laboratory was not sent: %1</source>
        <translation>The mail to the laboratory was not sent: %1</translation>
    </message>
    <message>
        <source>Mesio-distal teeth widths:</source>
        <translation>Mesio-distal teeth widths:</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Tooth %1</translation>
    </message>
    <message>
        <source>Mesio-distal teeth heights:</source>
        <translation>Mesio-distal teeth heights:</translation>
    </message>
    <message>
        <source>Model measurements</source>
        <translation>Model measurements</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Pictures</translation>
    </message>
    <message>
        <source>Objects 3D</source>
        <translation>Objects 3D</translation>
    </message>
    <message>
        <source>Vectors</source>
        <translation>Vectors</translation>
    </message>
    <message>
        <source>Auto setup</source>
        <translation>Auto setup</translation>
    </message>
    <message>
        <source>Articulator</source>
        <translation>Articulator</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analysis</translation>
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
        <translation>Teeth Segmentation</translation>
    </message>
    <message>
        <source>Aligners</source>
        <translation>Aligners</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Arches</source>
        <translation>Arches</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Measurements</translation>
    </message>
    <message>
        <source>Clinical card</source>
        <translation>Clinical card</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>Interview</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Guide</translation>
    </message>
    <message>
        <source>Surgery</source>
        <translation>Surgery</translation>
    </message>
    <message>
        <source>Wafer</source>
        <translation>Wafer</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Print model 1:1</source>
        <translation>Print model 1:1</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>M&amp;ovement</source>
        <translation>M&amp;ovement</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>Current view</source>
        <translation>Current view</translation>
    </message>
    <message>
        <source>&amp;Planes</source>
        <translation>&amp;Planes</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Section</translation>
    </message>
    <message>
        <source>Mea&amp;surements</source>
        <translation>Mea&amp;surements</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>&amp;Skin</source>
        <translation>&amp;Skin</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Window</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>Toolbars</translation>
    </message>
    <message>
        <source>&amp;Manage models</source>
        <translation>&amp;Manage models</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Views</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Models</translation>
    </message>
    <message>
        <source>Object 3D</source>
        <translation>Object 3D</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Measurement</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Setup</translation>
    </message>
    <message>
        <source>Cefalometry</source>
        <translation>Cephalometry</translation>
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
        <translation>Tabs</translation>
    </message>
    <message>
        <source>Open model file</source>
        <translation>Open model file</translation>
    </message>
    <message>
        <source>Model files (*.stl; *.ply)</source>
        <translation>Model files (*.stl; *.ply)</translation>
    </message>
    <message>
        <source>Object replace</source>
        <translation>Object replace</translation>
    </message>
    <message>
        <source>Select object</source>
        <translation>Select object</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Import failed</source>
        <translation>Import failed</translation>
    </message>
    <message>
        <source>Model files (*.stl)</source>
        <translation>Model files (*.stl)</translation>
    </message>
    <message>
        <source>No objects found</source>
        <translation>No objects found</translation>
    </message>
    <message>
        <source>Attachment import</source>
        <translation>Attachment import</translation>
    </message>
    <message>
        <source>Select parent tooth</source>
        <translation>Select parent tooth</translation>
    </message>
    <message>
        <source>Merging upper teeth</source>
        <translation>Merging upper teeth</translation>
    </message>
    <message>
        <source>Merging lower teeth</source>
        <translation>Merging lower teeth</translation>
    </message>
    <message>
        <source>Model files (*.qvr)</source>
        <translation>Model files (*.qvr)</translation>
    </message>
    <message>
        <source>Error during loading model file</source>
        <translation>Error during loading model file</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Error!</translation>
    </message>
    <message>
        <source>You can not add more models to this case</source>
        <translation>You can not add more models to this case</translation>
    </message>
    <message>
        <source>Load model file</source>
        <translation>Load model file</translation>
    </message>
    <message>
        <source>Model files (*.vexa;*.qvr)</source>
        <translation>Model files (*.vexa;*.qvr)</translation>
    </message>
    <message>
        <source>Loading study file</source>
        <translation>Loading study file</translation>
    </message>
    <message>
        <source>Error during loading study file</source>
        <translation>Error during loading study file</translation>
    </message>
    <message>
        <source>Open articulator file</source>
        <translation>Open articulator file</translation>
    </message>
    <message>
        <source>Articulator files (*.txt)</source>
        <translation>Articulator files (*.txt)</translation>
    </message>
    <message>
        <source>Loading articulator file</source>
        <translation>Loading articulator file</translation>
    </message>
    <message>
        <source>Error during loading articulator file</source>
        <translation>Error during loading articulator file</translation>
    </message>
    <message>
        <source>Import STL file</source>
        <translation>Import STL file</translation>
    </message>
    <message>
        <source>Import maxilla STL file</source>
        <translation>Import maxilla STL file</translation>
    </message>
    <message>
        <source>Import mandible STL file</source>
        <translation>Import mandible STL file</translation>
    </message>
    <message>
        <source>Error during importing STL file</source>
        <translation>Error during importing STL file</translation>
    </message>
    <message>
        <source>The model has an upper jaw already. Replace it?</source>
        <translation>The model has an upper jaw already. Replace it?</translation>
    </message>
    <message>
        <source>The model has a lower jaw already. Replace it?</source>
        <translation>The model has a lower jaw already. Replace it?</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>no model is open to take it</source>
        <translation>no model is open to take it</translation>
    </message>
    <message>
        <source>Importing STL file</source>
        <translation>Importing STL file</translation>
    </message>
    <message>
        <source>the file holds no object with faces</source>
        <translation>the file holds no object with faces</translation>
    </message>
    <message>
        <source>Accepting model</source>
        <translation>Accepting model</translation>
    </message>
    <message>
        <source>Accepting this model will result in placing order for alingers.
For mode information contact Halvec&apos;s office.
Are you sure you want to place order?</source>
        <translation>Accepting this model will result in placing order for aligners.
For more information contact Halvec&apos;s office.
Are you sure you want to place order?</translation>
    </message>
    <message>
        <source>The model has no laboratory number.</source>
        <translation>The model has no laboratory number.</translation>
    </message>
    <message>
        <source>Saving model file</source>
        <translation>Saving model file</translation>
    </message>
    <message>
        <source>Error during saving model file(s)</source>
        <translation>Error during saving model file(s)</translation>
    </message>
    <message>
        <source>Uploading study file</source>
        <translation>Uploading study file</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>Order placed successfully.</source>
        <translation>Order placed successfully.</translation>
    </message>
    <message>
        <source>Model 1:1</source>
        <translation>Model 1:1</translation>
    </message>
    <message>
        <source>Model occlusion</source>
        <translation>Model occlusion</translation>
    </message>
    <message>
        <source>view</source>
        <translation>view</translation>
    </message>
    <message>
        <source>Instructions for use</source>
        <translation>Instructions for use</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>File not found: %1</translation>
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
        <translation>CASE</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Save PDF as</source>
        <translation>Save PDF as</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>The PDF file %1 cannot be written.</source>
        <translation>The PDF file %1 cannot be written.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>The picture folder %1 cannot be made; the PDF is written without its pictures.</source>
        <translation>The picture folder %1 cannot be made; the PDF is written without its pictures.</translation>
    </message>
    <message>
        <source>Model files (*.vexa *.qvs *.qvr)</source>
        <translation>Model files (*.vexa *.qvs *.qvr)</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation>the file could not be read</translation>
    </message>
    <message>
        <source>Load study file</source>
        <translation>Load study file</translation>
    </message>
    <message>
        <source>Study files (*.qvs)</source>
        <translation>Study files (*.qvs)</translation>
    </message>
    <message>
        <source>Calculating stripping</source>
        <translation>Calculating stripping</translation>
    </message>
    <message>
        <source>Cutting objects...</source>
        <translation>Cutting objects...</translation>
    </message>
    <message>
        <source>Modified model file</source>
        <translation>Modified model file</translation>
    </message>
    <message>
        <source>Do you want to save model file ?</source>
        <translation>Do you want to save model file ?</translation>
    </message>
    <message>
        <source>New model</source>
        <translation>New model</translation>
    </message>
    <message>
        <source>Study saving</source>
        <translation>Study saving</translation>
    </message>
    <message>
        <source>This file will be saved on your local machine. It will not change on Halvec&apos;s server.</source>
        <translation>This file will be saved on your local machine. It will not change on Halvec&apos;s server.</translation>
    </message>
    <message>
        <source>Save model file as</source>
        <translation>Save model file as</translation>
    </message>
    <message>
        <source>Model file (*.vexa)</source>
        <translation>Model file (*.vexa)</translation>
    </message>
    <message>
        <source>Error during saving model file</source>
        <translation>Error during saving model file</translation>
    </message>
    <message>
        <source>Surgical guide report</source>
        <translation>Surgical guide report</translation>
    </message>
    <message>
        <source> - </source>
        <translation> - </translation>
    </message>
    <message>
        <source>Patient name: </source>
        <translation>Patient name: </translation>
    </message>
    <message>
        <source>Journal number: </source>
        <translation>Journal number: </translation>
    </message>
    <message>
        <source>%1: automatic segmentation is not possible.
Try manually define teeth contours.</source>
        <translation>%1: automatic segmentation is not possible.
Try manually define teeth contours.</translation>
    </message>
    <message>
        <source>%1: teeth segmentation is finished!</source>
        <translation>%1: teeth segmentation is finished!</translation>
    </message>
    <message>
        <source>Preparing semi-pro models...</source>
        <translation>Preparing semi-pro models...</translation>
    </message>
    <message>
        <source>Teeth segmentation batch</source>
        <translation>Teeth segmentation batch</translation>
    </message>
    <message>
        <source>No result was made of these model files:
%1</source>
        <translation>No result was made of these model files:
%1</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Model upload was successful.</source>
        <translation>Model upload was successful.</translation>
    </message>
    <message>
        <source>Uploding study file</source>
        <translation>Uploading study file</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>Client ID</translation>
    </message>
    <message>
        <source>Enter CLIENT ID to which you want to upload this model: </source>
        <translation>Enter CLIENT ID to which you want to upload this model: </translation>
    </message>
    <message>
        <source>Upload this model to the account of client %1?</source>
        <translation>Upload this model to the account of client %1?</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filters</translation>
    </message>
    <message>
        <source>The help pages are not installed. They are expected at:
%1</source>
        <translation>The help pages are not installed. They are expected at:
%1</translation>
    </message>
    <message>
        <source>(positive values towards anterior)</source>
        <translation>(positive values towards anterior)</translation>
    </message>
    <message>
        <source>(positive values towards coronal)</source>
        <translation>(positive values towards coronal)</translation>
    </message>
    <message>
        <source>(positive values towards left)</source>
        <translation>(positive values towards left)</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Address:</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>City:</translation>
    </message>
    <message>
        <source>Clinic ID:</source>
        <translation>Clinic ID:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Comment:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Country:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Date:</translation>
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
        <translation>Operator:</translation>
    </message>
    <message>
        <source>SSN:</source>
        <translation>SSN:</translation>
    </message>
    <message>
        <source>Sagittal (z) changes relative to the Frontal Plane</source>
        <translation>Sagittal (z) changes relative to the Frontal Plane</translation>
    </message>
    <message>
        <source>Sagittal (z) distances relative to the Frontal Plane</source>
        <translation>Sagittal (z) distances relative to the Frontal Plane</translation>
    </message>
    <message>
        <source>Scan date:</source>
        <translation>Scan date:</translation>
    </message>
    <message>
        <source>Transverse (x) changes relative to the Mid-Sagittal Plane</source>
        <translation>Transverse (x) changes relative to the Mid-Sagittal Plane</translation>
    </message>
    <message>
        <source>Transverse (x) distances relative to the Mid-Sagittal Plane</source>
        <translation>Transverse (x) distances relative to the Mid-Sagittal Plane</translation>
    </message>
    <message>
        <source>Vertical (y) changes relative to the Frankfort Horizontal Plane</source>
        <translation>Vertical (y) changes relative to the Frankfort Horizontal Plane</translation>
    </message>
    <message>
        <source>Vertical (y) distances relative to the Frankfort Horizontal Plane</source>
        <translation>Vertical (y) distances relative to the Frankfort Horizontal Plane</translation>
    </message>
    <message>
        <source>The series was loaded with these remarks:</source>
        <translation>The series was loaded with these remarks:</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AboutDialog</name>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AccountDialog</name>
    <message>
        <source>Ordered</source>
        <translation>Ordered</translation>
    </message>
    <message>
        <source>Realized</source>
        <translation>Realized</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>Archived</translation>
    </message>
    <message>
        <source>User Account</source>
        <translation>User Account</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Server unavailable</source>
        <translation>Server unavailable</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Log in</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Remember me</translation>
    </message>
    <message>
        <source>Server available</source>
        <translation>Server available</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Server is unavailable</source>
        <translation>Server is unavailable</translation>
    </message>
    <message>
        <source>Log in failed!</source>
        <translation>Log in failed!</translation>
    </message>
    <message>
        <source>Log in successful!</source>
        <translation>Log in successful!</translation>
    </message>
    <message>
        <source>You are now logged in.</source>
        <translation>You are now logged in.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>3D Models</source>
        <translation>3D Models</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Log out</translation>
    </message>
    <message>
        <source>Order ID</source>
        <translation>Order ID</translation>
    </message>
    <message>
        <source>Patient&apos;s name</source>
        <translation>Patient&apos;s name</translation>
    </message>
    <message>
        <source>Patient&apos;s number</source>
        <translation>Patient&apos;s number</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Created at</source>
        <translation>Created at</translation>
    </message>
    <message>
        <source>The list of orders could not be loaded: %1</source>
        <translation>The list of orders could not be loaded: %1</translation>
    </message>
    <message>
        <source>Selection error</source>
        <translation>Selection error</translation>
    </message>
    <message>
        <source>Please select model to download</source>
        <translation>Please select model to download</translation>
    </message>
    <message>
        <source>Save model as</source>
        <translation>Save model as</translation>
    </message>
    <message>
        <source>Vexa Files</source>
        <translation>Vexa Files</translation>
    </message>
    <message>
        <source>Downloading model</source>
        <translation>Downloading model</translation>
    </message>
    <message>
        <source>Downlaod error</source>
        <translation>Download error</translation>
    </message>
    <message>
        <source>Model was not downloaded properly.</source>
        <translation>Model was not downloaded properly.</translation>
    </message>
    <message>
        <source>Waiting for examination</source>
        <translation>Waiting for examination</translation>
    </message>
    <message>
        <source>Under examination</source>
        <translation>Under examination</translation>
    </message>
    <message>
        <source>Awaiting your verification</source>
        <translation>Awaiting your verification</translation>
    </message>
    <message>
        <source>Aligners</source>
        <translation>Aligners</translation>
    </message>
    <message>
        <source>Model status</source>
        <translation>Model status</translation>
    </message>
    <message>
        <source>Last modified</source>
        <translation>Last modified</translation>
    </message>
    <message>
        <source>Ready only model</source>
        <translation>Ready only model</translation>
    </message>
    <message>
        <source>This model will be downloaded in read only mode.</source>
        <translation>This model will be downloaded in read only mode.</translation>
    </message>
    <message>
        <source>No temporary file can be made in %1: %2</source>
        <translation>No temporary file can be made in %1: %2</translation>
    </message>
    <message>
        <source>Please select model to accept</source>
        <translation>Please select model to accept</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>You can not accept alrady accepted orders. You need to upload this model again to start new order process or contact Halvec in order to regulate this order</source>
        <translation>You can not accept already accepted orders. You need to upload this model again to start new order process or contact Halvec in order to regulate this order</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Accepting this model will result in starting order for aligners in Halvec. 
Are you sure you want to accept?</source>
        <translation>Accepting this model will result in starting order for aligners in Halvec. 
Are you sure you want to accept?</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AdjustmentPictureWidget</name>
    <message>
        <source>Contrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brightness</translation>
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
        <translation>TOOTH</translation>
    </message>
    <message>
        <source>MAX DEVIATION</source>
        <translation>MAX DEVIATION</translation>
    </message>
    <message>
        <source>ROTATION</source>
        <translation>ROTATION</translation>
    </message>
    <message>
        <source>INTR / EXTR</source>
        <translation>INTR / EXTR</translation>
    </message>
    <message>
        <source>No geometry sent to thread</source>
        <translation>No geometry sent to thread</translation>
    </message>
    <message>
        <source>No aligner stages</source>
        <translation>No aligner stages</translation>
    </message>
    <message>
        <source>The aligner report cannot be written to %1.</source>
        <translation>The aligner report cannot be written to %1.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AlignersTabWidget</name>
    <message>
        <source>Upper jaw</source>
        <translation>Upper jaw</translation>
    </message>
    <message>
        <source>Lower jaw</source>
        <translation>Lower jaw</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Both</translation>
    </message>
    <message>
        <source>Accepting aligners</source>
        <translation>Accepting aligners</translation>
    </message>
    <message>
        <source>Print treamtment progress</source>
        <translation>Print treatment progress</translation>
    </message>
    <message>
        <source>Stripping</source>
        <translation>Stripping</translation>
    </message>
    <message>
        <source>Final position</source>
        <translation>Final position</translation>
    </message>
    <message>
        <source>Initial position</source>
        <translation>Initial position</translation>
    </message>
    <message>
        <source>Calculate stripping</source>
        <translation>Calculate stripping</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accept</translation>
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
        <translation>New layout</translation>
    </message>
    <message>
        <source>Remove empty</source>
        <translation>Remove empty</translation>
    </message>
    <message>
        <source>Print PDF</source>
        <translation>Print PDF</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Upper</source>
        <translation>Upper</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Lower</translation>
    </message>
    <message>
        <source>_diagram.pdf</source>
        <translation>_diagram.pdf</translation>
    </message>
    <message>
        <source>Save PDF file as</source>
        <translation>Save PDF file as</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>PDF file (*.pdf)</translation>
    </message>
    <message>
        <source>Name and date</source>
        <translation>Name and date</translation>
    </message>
    <message>
        <source>Case name:</source>
        <translation>Case name:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Calculating aligners distances</source>
        <translation>Calculating aligners distances</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AlignersToothDistancesObject</name>
    <message>
        <source>No geometry loaded</source>
        <translation>No geometry loaded</translation>
    </message>
    <message>
        <source>No aligners</source>
        <translation>No aligners</translation>
    </message>
    <message>
        <source>No teeth</source>
        <translation>No teeth</translation>
    </message>
    <message>
        <source>Calculating step</source>
        <translation>Calculating step</translation>
    </message>
    <message>
        <source>Calculating </source>
        <translation>Calculating </translation>
    </message>
    <message>
        <source> upper step </source>
        <translation> upper step </translation>
    </message>
    <message>
        <source> lower step </source>
        <translation> lower step </translation>
    </message>
    <message>
        <source>Depth measurement failed</source>
        <translation>Depth measurement failed</translation>
    </message>
    <message>
        <source>No setup</source>
        <translation>No setup</translation>
    </message>
    <message>
        <source>Calculating stripping for </source>
        <translation>Calculating stripping for </translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AnalisysTabWidget</name>
    <message>
        <source>Create juxtaposition</source>
        <translation>Create juxtaposition</translation>
    </message>
    <message>
        <source>To start analysing please select tooth on a analysis tab.</source>
        <translation>To start analysing please select tooth on a analysis tab.</translation>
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
        <translation>Anterior ratio [%]</translation>
    </message>
    <message>
        <source>Maxilla space</source>
        <translation>Maxilla space</translation>
    </message>
    <message>
        <source>Teeth width</source>
        <translation>Teeth width</translation>
    </message>
    <message>
        <source>Maxilla leeway</source>
        <translation>Maxilla leeway</translation>
    </message>
    <message>
        <source>Mandible space</source>
        <translation>Mandible space</translation>
    </message>
    <message>
        <source>Mandible leeway</source>
        <translation>Mandible leeway</translation>
    </message>
    <message>
        <source>Build up (+) / Stripping (-)</source>
        <translation>Build up (+) / Stripping (-)</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>Measured</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Expected</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Deviation</translation>
    </message>
    <message>
        <source>Upper incisors sum</source>
        <translation>Upper incisors sum</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Maxilla</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Mandible</translation>
    </message>
    <message>
        <source>Anterior width</source>
        <translation>Anterior width</translation>
    </message>
    <message>
        <source>Posterior width</source>
        <translation>Posterior width</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Right side</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Left side</translation>
    </message>
    <message>
        <source>Lower incisors sum</source>
        <translation>Lower incisors sum</translation>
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
        <translation>Partial index</translation>
    </message>
    <message>
        <source>Exp. index</source>
        <translation>Exp. index</translation>
    </message>
    <message>
        <source>Exp. mandible</source>
        <translation>Exp. mandible</translation>
    </message>
    <message>
        <source>Exp. maxilla</source>
        <translation>Exp. maxilla</translation>
    </message>
    <message>
        <source>Entire index</source>
        <translation>Entire index</translation>
    </message>
    <message>
        <source>Partial analysis:</source>
        <translation>Partial analysis:</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too small&lt;/b&gt; relative to the width of the teeth on the lower jaw of</source>
        <translation>The sum of the &lt;b&gt;upper jaw is too small&lt;/b&gt; relative to the width of the teeth on the lower jaw of</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too big&lt;/b&gt; relative to the width of the teeth on the lower jaw of</source>
        <translation>The sum of the &lt;b&gt;upper jaw is too big&lt;/b&gt; relative to the width of the teeth on the lower jaw of</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too small&lt;/b&gt; relative to the width of the teeth on the upper jaw of</source>
        <translation>The sum of the &lt;b&gt;lower jaw is too small&lt;/b&gt; relative to the width of the teeth on the upper jaw of</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too big&lt;/b&gt; relative to the width of the teeth on the upper jaw of</source>
        <translation>The sum of the &lt;b&gt;lower jaw is too big&lt;/b&gt; relative to the width of the teeth on the upper jaw of</translation>
    </message>
    <message>
        <source>Entire analysis:</source>
        <translation>Entire analysis:</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too small&lt;/b&gt; relative to the total width of the teeth on the lower jaw of</source>
        <translation>The sum of the &lt;b&gt;upper jaw is too small&lt;/b&gt; relative to the total width of the teeth on the lower jaw of</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too big&lt;/b&gt; relative to the total width of the teeth on the lower jaw of</source>
        <translation>The sum of the &lt;b&gt;upper jaw is too big&lt;/b&gt; relative to the total width of the teeth on the lower jaw of</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too small&lt;/b&gt; relative to the total width of the teeth on the upper jaw of</source>
        <translation>The sum of the &lt;b&gt;lower jaw is too small&lt;/b&gt; relative to the total width of the teeth on the upper jaw of</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too big&lt;/b&gt; relative to the total width of the teeth on the upper jaw of</source>
        <translation>The sum of the &lt;b&gt;lower jaw is too big&lt;/b&gt; relative to the total width of the teeth on the upper jaw of</translation>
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
        <translation>Lu (mandible)</translation>
    </message>
    <message>
        <source>Lu (maxilla)</source>
        <translation>Lu (maxilla)</translation>
    </message>
    <message>
        <source>TPW</source>
        <translation>TPW</translation>
    </message>
    <message>
        <source>16-26 Central Fissure</source>
        <translation>16-26 Central Fissure</translation>
    </message>
    <message>
        <source>16 - 26 Mesio Palatal Cusp</source>
        <translation>16 - 26 Mesio Palatal Cusp</translation>
    </message>
    <message>
        <source>Angle One Six - Two Three</source>
        <translation>Angle One Six - Two Three</translation>
    </message>
    <message>
        <source>Angle Two Six - One Three</source>
        <translation>Angle Two Six - One Three</translation>
    </message>
    <message>
        <source>36-46 DB Cusp</source>
        <translation>36-46 DB Cusp</translation>
    </message>
    <message>
        <source>36 - 46 Buccal Crista</source>
        <translation>36 - 46 Buccal Crista</translation>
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
        <translation>current measurement</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Tooth %1</translation>
    </message>
    <message>
        <source>the file cannot be written</source>
        <translation>the file cannot be written</translation>
    </message>
    <message>
        <source>Save analyse PDF as</source>
        <translation>Save analyse PDF as</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>the file cannot be replaced</source>
        <translation>the file cannot be replaced</translation>
    </message>
    <message>
        <source>Saving error</source>
        <translation>Saving error</translation>
    </message>
    <message>
        <source>The report %1 was not written: %2.</source>
        <translation>The report %1 was not written: %2.</translation>
    </message>
    <message>
        <source>Maxilla discrepancy</source>
        <translation>Maxilla discrepancy</translation>
    </message>
    <message>
        <source>Mandible discrepancy</source>
        <translation>Mandible discrepancy</translation>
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
        <translation>Arch discrepancy</translation>
    </message>
    <message>
        <source>[deg]</source>
        <translation>[deg]</translation>
    </message>
    <message>
        <source>Transpalatinal width</source>
        <translation>Transpalatinal width</translation>
    </message>
    <message>
        <source>Transverse Discrepancy</source>
        <translation>Transverse Discrepancy</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Difference</translation>
    </message>
    <message>
        <source>One Six rotation against Two Three</source>
        <translation>One Six rotation against Two Three</translation>
    </message>
    <message>
        <source>Two Six rotation against One Three</source>
        <translation>Two Six rotation against One Three</translation>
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
        <translation>Upper right segment</translation>
    </message>
    <message>
        <source>Upper anterior segment</source>
        <translation>Upper anterior segment</translation>
    </message>
    <message>
        <source>Upper left segment</source>
        <translation>Upper left segment</translation>
    </message>
    <message>
        <source>Lower right segment</source>
        <translation>Lower right segment</translation>
    </message>
    <message>
        <source>Lower anterior segment</source>
        <translation>Lower anterior segment</translation>
    </message>
    <message>
        <source>Lower left segment</source>
        <translation>Lower left segment</translation>
    </message>
    <message>
        <source>Right buccal occlusion</source>
        <translation>Right buccal occlusion</translation>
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
        <translation>Centerline</translation>
    </message>
    <message>
        <source>Left buccal occlusion</source>
        <translation>Left buccal occlusion</translation>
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
        <translation>New axis</translation>
    </message>
    <message>
        <source>Axis from grid</source>
        <translation>Axis from grid</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Show all</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Free</translation>
    </message>
    <message>
        <source>From analysis</source>
        <translation>From analysis</translation>
    </message>
    <message>
        <source>Measured index [%]</source>
        <translation>Measured index [%]</translation>
    </message>
    <message>
        <source>Expected index [%]</source>
        <translation>Expected index [%]</translation>
    </message>
    <message>
        <source>Excess (+)</source>
        <translation>Excess (+)</translation>
    </message>
    <message>
        <source>Lack (-)</source>
        <translation>Lack (-)</translation>
    </message>
    <message>
        <source>BOLTON</source>
        <translation>BOLTON</translation>
    </message>
    <message>
        <source>Partial exp. index</source>
        <translation>Partial exp. index</translation>
    </message>
    <message>
        <source>Partial deviation</source>
        <translation>Partial deviation</translation>
    </message>
    <message>
        <source>Maxilla index</source>
        <translation>Maxilla index</translation>
    </message>
    <message>
        <source>Maxilla exp. index</source>
        <translation>Maxilla exp. index</translation>
    </message>
    <message>
        <source>Maxilla deviation</source>
        <translation>Maxilla deviation</translation>
    </message>
    <message>
        <source>Mandible index</source>
        <translation>Mandible index</translation>
    </message>
    <message>
        <source>Mandible exp. index</source>
        <translation>Mandible exp. index</translation>
    </message>
    <message>
        <source>Mandible deviation</source>
        <translation>Mandible deviation</translation>
    </message>
    <message>
        <source>Entire exp. index</source>
        <translation>Entire exp. index</translation>
    </message>
    <message>
        <source>Entire deviation</source>
        <translation>Entire deviation</translation>
    </message>
    <message>
        <source>TONN</source>
        <translation>TONN</translation>
    </message>
    <message>
        <source>Measured index</source>
        <translation>Measured index</translation>
    </message>
    <message>
        <source>Expected index</source>
        <translation>Expected index</translation>
    </message>
    <message>
        <source>Upper measured</source>
        <translation>Upper measured</translation>
    </message>
    <message>
        <source>Upper expected</source>
        <translation>Upper expected</translation>
    </message>
    <message>
        <source>Upper deviation</source>
        <translation>Upper deviation</translation>
    </message>
    <message>
        <source>Lower measured</source>
        <translation>Lower measured</translation>
    </message>
    <message>
        <source>Lower expected</source>
        <translation>Lower expected</translation>
    </message>
    <message>
        <source>Lower deviation</source>
        <translation>Lower deviation</translation>
    </message>
    <message>
        <source>Anterio ratio</source>
        <translation>Anterior ratio</translation>
    </message>
    <message>
        <source>Maxilla space PC</source>
        <translation>Maxilla space PC</translation>
    </message>
    <message>
        <source>Maxilla space I</source>
        <translation>Maxilla space I</translation>
    </message>
    <message>
        <source>Maxilla space CP</source>
        <translation>Maxilla space CP</translation>
    </message>
    <message>
        <source>Maxilla space Total</source>
        <translation>Maxilla space Total</translation>
    </message>
    <message>
        <source>Maxilla teeth width PC</source>
        <translation>Maxilla teeth width PC</translation>
    </message>
    <message>
        <source>Maxilla teeth width I</source>
        <translation>Maxilla teeth width I</translation>
    </message>
    <message>
        <source>Maxilla teeth width CP</source>
        <translation>Maxilla teeth width CP</translation>
    </message>
    <message>
        <source>Maxilla teeth width Total</source>
        <translation>Maxilla teeth width Total</translation>
    </message>
    <message>
        <source>Maxilla leeway PC</source>
        <translation>Maxilla leeway PC</translation>
    </message>
    <message>
        <source>Maxilla leeway I</source>
        <translation>Maxilla leeway I</translation>
    </message>
    <message>
        <source>Maxilla leeway CP</source>
        <translation>Maxilla leeway CP</translation>
    </message>
    <message>
        <source>Maxilla leeway Total</source>
        <translation>Maxilla leeway Total</translation>
    </message>
    <message>
        <source>Build up / Striping</source>
        <translation>Build up / Stripping</translation>
    </message>
    <message>
        <source>Mandible space PC</source>
        <translation>Mandible space PC</translation>
    </message>
    <message>
        <source>Mandible space I</source>
        <translation>Mandible space I</translation>
    </message>
    <message>
        <source>Mandible space CP</source>
        <translation>Mandible space CP</translation>
    </message>
    <message>
        <source>Mandible space Total</source>
        <translation>Mandible space Total</translation>
    </message>
    <message>
        <source>Mandible teeth width PC</source>
        <translation>Mandible teeth width PC</translation>
    </message>
    <message>
        <source>Mandible teeth width I</source>
        <translation>Mandible teeth width I</translation>
    </message>
    <message>
        <source>Mandible teeth width CP</source>
        <translation>Mandible teeth width CP</translation>
    </message>
    <message>
        <source>Mandible teeth width Total</source>
        <translation>Mandible teeth width Total</translation>
    </message>
    <message>
        <source>Mandible leeway PC</source>
        <translation>Mandible leeway PC</translation>
    </message>
    <message>
        <source>Mandible leeway I</source>
        <translation>Mandible leeway I</translation>
    </message>
    <message>
        <source>Mandible leeway CP</source>
        <translation>Mandible leeway CP</translation>
    </message>
    <message>
        <source>Mandible leeway Total</source>
        <translation>Mandible leeway Total</translation>
    </message>
    <message>
        <source>ANTERIO</source>
        <translation>ANTERIOR</translation>
    </message>
    <message>
        <source>LUNDSTROM</source>
        <translation>LUNDSTROM</translation>
    </message>
    <message>
        <source>Maxilla S1</source>
        <translation>Maxilla S1</translation>
    </message>
    <message>
        <source>Maxilla S2</source>
        <translation>Maxilla S2</translation>
    </message>
    <message>
        <source>Maxilla S3</source>
        <translation>Maxilla S3</translation>
    </message>
    <message>
        <source>Maxilla SUM 123</source>
        <translation>Maxilla SUM 123</translation>
    </message>
    <message>
        <source>Maxilla S4</source>
        <translation>Maxilla S4</translation>
    </message>
    <message>
        <source>Maxilla S5</source>
        <translation>Maxilla S5</translation>
    </message>
    <message>
        <source>Maxilla S6</source>
        <translation>Maxilla S6</translation>
    </message>
    <message>
        <source>Maxilla SUM 456</source>
        <translation>Maxilla SUM 456</translation>
    </message>
    <message>
        <source>Mandible S1</source>
        <translation>Mandible S1</translation>
    </message>
    <message>
        <source>Mandible S2</source>
        <translation>Mandible S2</translation>
    </message>
    <message>
        <source>Mandible S3</source>
        <translation>Mandible S3</translation>
    </message>
    <message>
        <source>Mandible SUM 123</source>
        <translation>Mandible SUM 123</translation>
    </message>
    <message>
        <source>Mandible S4</source>
        <translation>Mandible S4</translation>
    </message>
    <message>
        <source>Mandible S5</source>
        <translation>Mandible S5</translation>
    </message>
    <message>
        <source>Mandible S6</source>
        <translation>Mandible S6</translation>
    </message>
    <message>
        <source>Mandible SUM 456</source>
        <translation>Mandible SUM 456</translation>
    </message>
    <message>
        <source>PONT</source>
        <translation>PONT</translation>
    </message>
    <message>
        <source>Maxilla ant. measured</source>
        <translation>Maxilla ant. measured</translation>
    </message>
    <message>
        <source>Maxilla ant. expected</source>
        <translation>Maxilla ant. expected</translation>
    </message>
    <message>
        <source>Maxilla ant. deviation</source>
        <translation>Maxilla ant. deviation</translation>
    </message>
    <message>
        <source>Maxilla post. measured</source>
        <translation>Maxilla post. measured</translation>
    </message>
    <message>
        <source>Maxilla post. expected</source>
        <translation>Maxilla post. expected</translation>
    </message>
    <message>
        <source>Maxilla post. deviation</source>
        <translation>Maxilla post. deviation</translation>
    </message>
    <message>
        <source>Mandible ant. measured</source>
        <translation>Mandible ant. measured</translation>
    </message>
    <message>
        <source>Mandible ant. expected</source>
        <translation>Mandible ant. expected</translation>
    </message>
    <message>
        <source>Mandible ant. deviation</source>
        <translation>Mandible ant. deviation</translation>
    </message>
    <message>
        <source>Mandible post. measured</source>
        <translation>Mandible post. measured</translation>
    </message>
    <message>
        <source>Mandible post. expected</source>
        <translation>Mandible post. expected</translation>
    </message>
    <message>
        <source>Mandible post. deviation</source>
        <translation>Mandible post. deviation</translation>
    </message>
    <message>
        <source>POPOVICH</source>
        <translation>POPOVICH</translation>
    </message>
    <message>
        <source>Lover incisors sum</source>
        <translation>Lower incisors sum</translation>
    </message>
    <message>
        <source>Maxilla right measured</source>
        <translation>Maxilla right measured</translation>
    </message>
    <message>
        <source>Maxilla right expected</source>
        <translation>Maxilla right expected</translation>
    </message>
    <message>
        <source>Maxilla right deviation</source>
        <translation>Maxilla right deviation</translation>
    </message>
    <message>
        <source>Maxilla left measured</source>
        <translation>Maxilla left measured</translation>
    </message>
    <message>
        <source>Maxilla left expected</source>
        <translation>Maxilla left expected</translation>
    </message>
    <message>
        <source>Maxilla left deviation</source>
        <translation>Maxilla left deviation</translation>
    </message>
    <message>
        <source>Mandible right measured</source>
        <translation>Mandible right measured</translation>
    </message>
    <message>
        <source>Mandible right expected</source>
        <translation>Mandible right expected</translation>
    </message>
    <message>
        <source>Mandible right deviation</source>
        <translation>Mandible right deviation</translation>
    </message>
    <message>
        <source>Mandible left measured</source>
        <translation>Mandible left measured</translation>
    </message>
    <message>
        <source>Mandible left expected</source>
        <translation>Mandible left expected</translation>
    </message>
    <message>
        <source>Mandible left deviation</source>
        <translation>Mandible left deviation</translation>
    </message>
    <message>
        <source>KORKHAUS</source>
        <translation>KORKHAUS</translation>
    </message>
    <message>
        <source>Maxilla measured</source>
        <translation>Maxilla measured</translation>
    </message>
    <message>
        <source>Maxilla expected</source>
        <translation>Maxilla expected</translation>
    </message>
    <message>
        <source>Mandible measured</source>
        <translation>Mandible measured</translation>
    </message>
    <message>
        <source>Mandible expected</source>
        <translation>Mandible expected</translation>
    </message>
    <message>
        <source>PAR INDEX</source>
        <translation>PAR INDEX</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AnalyseSemiProDialog</name>
    <message>
        <source>Analyse result</source>
        <translation>Analyse result</translation>
    </message>
    <message>
        <source>Semi automatic segmentation</source>
        <translation>Semi automatic segmentation</translation>
    </message>
    <message>
        <source>Manual segmentation</source>
        <translation>Manual segmentation</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Automatic segmentation is not possible for this model.
Try manually define teeth contours.</source>
        <translation>Automatic segmentation is not possible for this model.
Try manually define teeth contours.</translation>
    </message>
    <message>
        <source>Choose the mode of segmentation.</source>
        <translation>Choose the mode of segmentation.</translation>
    </message>
    <message>
        <source>Teeth are cliped.
 Go to &apos;Teeth segmentation&apos; to add cones.</source>
        <translation>Teeth are clipped.
 Go to &apos;Teeth segmentation&apos; to add cones.</translation>
    </message>
    <message>
        <source>Teeth semgentation is finished!</source>
        <translation>Teeth segmentation is finished!</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ApplicationSettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colors</translation>
    </message>
    <message>
        <source>Paths</source>
        <translation>Paths</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Pictures</translation>
    </message>
    <message>
        <source>Movement thresholds</source>
        <translation>Movement thresholds</translation>
    </message>
    <message>
        <source> Ok </source>
        <translation> Ok </translation>
    </message>
    <message>
        <source> Cancel </source>
        <translation> Cancel </translation>
    </message>
    <message>
        <source> Reset to defaults </source>
        <translation> Reset to defaults </translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Decimal separator</translation>
    </message>
    <message>
        <source>From operating system</source>
        <translation>From operating system</translation>
    </message>
    <message>
        <source>Dot</source>
        <translation>Dot</translation>
    </message>
    <message>
        <source>Maximum size of added pictures (in pixels)</source>
        <translation>Maximum size of added pictures (in pixels)</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Do not crop pictures</source>
        <translation>Do not crop pictures</translation>
    </message>
    <message>
        <source>Do not apply to RTG</source>
        <translation>Do not apply to RTG</translation>
    </message>
    <message>
        <source>Tooth description format:</source>
        <translation>Tooth description format:</translation>
    </message>
    <message>
        <source>Eyes distance in stereo mode (in mm)</source>
        <translation>Eyes distance in stereo mode (in mm)</translation>
    </message>
    <message>
        <source>Maximum red color value in stereo mode</source>
        <translation>Maximum red color value in stereo mode</translation>
    </message>
    <message>
        <source>Maximum cyan color value in stereo mode</source>
        <translation>Maximum cyan color value in stereo mode</translation>
    </message>
    <message>
        <source>Initial sagittal views rotation (in agles)</source>
        <translation>Initial sagittal views rotation (in angles)</translation>
    </message>
    <message>
        <source>Offset step in after positioning mode</source>
        <translation>Offset step in after positioning mode</translation>
    </message>
    <message>
        <source>Allow only one copy of application running</source>
        <translation>Allow only one copy of application running</translation>
    </message>
    <message>
        <source>Show ruler</source>
        <translation>Show ruler</translation>
    </message>
    <message>
        <source>Show co-ordinate system</source>
        <translation>Show co-ordinate system</translation>
    </message>
    <message>
        <source>Export measurements and analysis to XML file</source>
        <translation>Export measurements and analysis to XML file</translation>
    </message>
    <message>
        <source>Force export occlusion statistics to XML file</source>
        <translation>Force export occlusion statistics to XML file</translation>
    </message>
    <message>
        <source>Display planes at the end of the measurements</source>
        <translation>Display planes at the end of the measurements</translation>
    </message>
    <message>
        <source>Create Par-index segments from teeth measurements</source>
        <translation>Create Par-index segments from teeth measurements</translation>
    </message>
    <message>
        <source>Show shinning models</source>
        <translation>Show shiny models</translation>
    </message>
    <message>
        <source>Show tips</source>
        <translation>Show tips</translation>
    </message>
    <message>
        <source>Set custom widget at startup</source>
        <translation>Set custom widget at startup</translation>
    </message>
    <message>
        <source>Enable mod custom widget</source>
        <translation>Enable mod custom widget</translation>
    </message>
    <message>
        <source>Enable mod tabs</source>
        <translation>Enable mod tabs</translation>
    </message>
    <message>
        <source>Show information about new version at startup</source>
        <translation>Show information about new version at startup</translation>
    </message>
    <message>
        <source>The height of the incisors</source>
        <translation>The height of the incisors</translation>
    </message>
    <message>
        <source>Rotation single step (in degrees)</source>
        <translation>Rotation single step (in degrees)</translation>
    </message>
    <message>
        <source>Translation single step (in mm)</source>
        <translation>Translation single step (in mm)</translation>
    </message>
    <message>
        <source>Soft tissue movement multiplier</source>
        <translation>Soft tissue movement multiplier</translation>
    </message>
    <message>
        <source>Measurement plane size</source>
        <translation>Measurement plane size</translation>
    </message>
    <message>
        <source>Measurement plane transparency</source>
        <translation>Measurement plane transparency</translation>
    </message>
    <message>
        <source>Measurement dot size</source>
        <translation>Measurement dot size</translation>
    </message>
    <message>
        <source>Gizmos handle radius</source>
        <translation>Gizmos handle radius</translation>
    </message>
    <message>
        <source>Custom gizmos design enabled?</source>
        <translation>Custom gizmos design enabled?</translation>
    </message>
    <message>
        <source>Gizmos line length</source>
        <translation>Gizmos line length</translation>
    </message>
    <message>
        <source>Gizmos line width</source>
        <translation>Gizmos line width</translation>
    </message>
    <message>
        <source>Gizmos arrowhead length</source>
        <translation>Gizmos arrowhead length</translation>
    </message>
    <message>
        <source>Gizmos arrowhead width</source>
        <translation>Gizmos arrowhead width</translation>
    </message>
    <message>
        <source>Force unit description:</source>
        <translation>Force unit description:</translation>
    </message>
    <message>
        <source>Always open models from following path</source>
        <translation>Always open models from following path</translation>
    </message>
    <message>
        <source>  Select  </source>
        <translation>  Select  </translation>
    </message>
    <message>
        <source>Use update address location</source>
        <translation>Use update address location</translation>
    </message>
    <message>
        <source>Warning</source>
        <extracomment>Ostrzezenie</extracomment>
        <translation>Warning</translation>
    </message>
    <message>
        <source>To apply settings please restart application</source>
        <translation>To apply settings please restart application</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Background color</translation>
    </message>
    <message>
        <source>Grid color</source>
        <translation>Grid color</translation>
    </message>
    <message>
        <source>Maxilla arch</source>
        <translation>Maxilla arch</translation>
    </message>
    <message>
        <source>Maxilla arch measurements</source>
        <translation>Maxilla arch measurements</translation>
    </message>
    <message>
        <source>Mandible arch</source>
        <translation>Mandible arch</translation>
    </message>
    <message>
        <source>Mandible arch measurements</source>
        <translation>Mandible arch measurements</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Measurements</translation>
    </message>
    <message>
        <source>Active measurement</source>
        <translation>Active measurement</translation>
    </message>
    <message>
        <source>Symetry axis</source>
        <translation>Symmetry axis</translation>
    </message>
    <message>
        <source>Maxilla symetry left</source>
        <translation>Maxilla symmetry left</translation>
    </message>
    <message>
        <source>Maxilla symetry right</source>
        <translation>Maxilla symmetry right</translation>
    </message>
    <message>
        <source>Mandible symetry left</source>
        <translation>Mandible symmetry left</translation>
    </message>
    <message>
        <source>Mandible symetry right</source>
        <translation>Mandible symmetry right</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>Horizontal plane</translation>
    </message>
    <message>
        <source>Active horizontal plane</source>
        <translation>Active horizontal plane</translation>
    </message>
    <message>
        <source>Sagittal plane</source>
        <translation>Sagittal plane</translation>
    </message>
    <message>
        <source>Active sagittal plane</source>
        <translation>Active sagittal plane</translation>
    </message>
    <message>
        <source>Frontal plane</source>
        <translation>Frontal plane</translation>
    </message>
    <message>
        <source>Active frontal plane</source>
        <translation>Active frontal plane</translation>
    </message>
    <message>
        <source>Tooth contour points</source>
        <translation>Tooth contour points</translation>
    </message>
    <message>
        <source>Not finished tooth contours</source>
        <translation>Not finished tooth contours</translation>
    </message>
    <message>
        <source>Tooth contours</source>
        <translation>Tooth contours</translation>
    </message>
    <message>
        <source>Tooth axis</source>
        <translation>Tooth axis</translation>
    </message>
    <message>
        <source>Maxilla arch 3D</source>
        <translation>Maxilla arch 3D</translation>
    </message>
    <message>
        <source>Mandible arch 3D</source>
        <translation>Mandible arch 3D</translation>
    </message>
    <message>
        <source>Arch 3D points 1</source>
        <translation>Arch 3D points 1</translation>
    </message>
    <message>
        <source>Arch 3D points 2</source>
        <translation>Arch 3D points 2</translation>
    </message>
    <message>
        <source>Yellow Brackets Arch</source>
        <translation>Yellow Brackets Arch</translation>
    </message>
    <message>
        <source>Blue Brackets Arch</source>
        <translation>Blue Brackets Arch</translation>
    </message>
    <message>
        <source>Red Brackets Arch</source>
        <translation>Red Brackets Arch</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Attachment</translation>
    </message>
    <message>
        <source>Point of pressure</source>
        <translation>Point of pressure</translation>
    </message>
    <message>
        <source>Other elements</source>
        <translation>Other elements</translation>
    </message>
    <message>
        <source>Basic model</source>
        <extracomment>Basic model</extracomment>
        <translation>Basic model</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Teeth</translation>
    </message>
    <message>
        <source>Gingiva</source>
        <translation>Gingiva</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Pick</source>
        <translation>Pick</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Thickness</translation>
    </message>
    <message>
        <source>Plane size</source>
        <translation>Plane size</translation>
    </message>
    <message>
        <source>XY-plane grid</source>
        <translation>XY-plane grid</translation>
    </message>
    <message>
        <source>YZ-plane grid</source>
        <translation>YZ-plane grid</translation>
    </message>
    <message>
        <source>ZX-plane grid</source>
        <translation>ZX-plane grid</translation>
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
        <translation>Show grid at startup</translation>
    </message>
    <message>
        <source>First additional picture tag</source>
        <translation>First additional picture tag</translation>
    </message>
    <message>
        <source>Second additional picture tag</source>
        <translation>Second additional picture tag</translation>
    </message>
    <message>
        <source>Third additional picture tag</source>
        <translation>Third additional picture tag</translation>
    </message>
    <message>
        <source>Fourth additional picture tag</source>
        <translation>Fourth additional picture tag</translation>
    </message>
    <message>
        <source>Fifth additional picture tag</source>
        <translation>Fifth additional picture tag</translation>
    </message>
    <message>
        <source>Use this tag</source>
        <translation>Use this tag</translation>
    </message>
    <message>
        <source>Pick icon</source>
        <translation>Pick icon</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Critical</translation>
    </message>
    <message>
        <source>Movement</source>
        <translation>Movement</translation>
    </message>
    <message>
        <source>Root Movement</source>
        <translation>Root Movement</translation>
    </message>
    <message>
        <source>A-P Movement</source>
        <translation>A-P Movement</translation>
    </message>
    <message>
        <source>Incisors and canines</source>
        <translation>Incisors and canines</translation>
    </message>
    <message>
        <source>Intrusion warning</source>
        <translation>Intrusion warning</translation>
    </message>
    <message>
        <source>Intrusion critical</source>
        <translation>Intrusion critical</translation>
    </message>
    <message>
        <source>Extrusion warning</source>
        <translation>Extrusion warning</translation>
    </message>
    <message>
        <source>Extrusion critical</source>
        <translation>Extrusion critical</translation>
    </message>
    <message>
        <source>Premolars and molars (Extrusion/Intrusion)</source>
        <translation>Premolars and molars (Extrusion/Intrusion)</translation>
    </message>
    <message>
        <source>Upper central incisors and lower incisors</source>
        <translation>Upper central incisors and lower incisors</translation>
    </message>
    <message>
        <source>Canines and premolars</source>
        <translation>Canines and premolars</translation>
    </message>
    <message>
        <source>Upper lateral incisors</source>
        <translation>Upper lateral incisors</translation>
    </message>
    <message>
        <source>Molars</source>
        <translation>Molars</translation>
    </message>
    <message>
        <source>Select icon to tag</source>
        <translation>Select icon to tag</translation>
    </message>
    <message>
        <source>Image files (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</source>
        <translation>Image files (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>File load error. Format is not recognizable.</source>
        <translation>File load error. Format is not recognizable.</translation>
    </message>
    <message>
        <source>The icon could not be written to %1.</source>
        <translation>The icon could not be written to %1.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ArchesTabWidget</name>
    <message>
        <source>Show brackets</source>
        <translation>Show brackets</translation>
    </message>
    <message>
        <source>Show brackets on wire</source>
        <translation>Show brackets on wire</translation>
    </message>
    <message>
        <source>Show arches in global scope</source>
        <translation>Show arches in global scope</translation>
    </message>
    <message>
        <source>Position maxilla arch</source>
        <translation>Position maxilla arch</translation>
    </message>
    <message>
        <source>Position mandible arch</source>
        <translation>Position mandible arch</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Maxilla</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Mandible</translation>
    </message>
    <message>
        <source>Arch type</source>
        <translation>Arch type</translation>
    </message>
    <message>
        <source>Lock manual changes</source>
        <translation>Lock manual changes</translation>
    </message>
    <message>
        <source>Clipping</source>
        <translation>Clipping</translation>
    </message>
    <message>
        <source>begin</source>
        <translation>begin</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Begin</translation>
    </message>
    <message>
        <source>end</source>
        <translation>end</translation>
    </message>
    <message>
        <source>End</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Scale</translation>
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
        <translation>Arch length</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>From measurements</source>
        <translation>From measurements</translation>
    </message>
    <message>
        <source>Width 3-3</source>
        <translation>Width 3-3</translation>
    </message>
    <message>
        <source>Width 6-6</source>
        <translation>Width 6-6</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Bolton measurements</source>
        <translation>Bolton measurements</translation>
    </message>
    <message>
        <source>Show Bolton measurement</source>
        <translation>Show Bolton measurement</translation>
    </message>
    <message>
        <source>Middle point offset</source>
        <translation>Middle point offset</translation>
    </message>
    <message>
        <source>Display numbers</source>
        <translation>Display numbers</translation>
    </message>
    <message>
        <source>Display measurements</source>
        <translation>Display measurements</translation>
    </message>
    <message>
        <source>Display nothing</source>
        <translation>Display nothing</translation>
    </message>
    <message>
        <source>(UNDEFINED)</source>
        <translation>(UNDEFINED)</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ArticulatorAnimationWidget</name>
    <message>
        <source>Ping - pong</source>
        <translation>Ping - pong</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Loop</translation>
    </message>
    <message>
        <source>Calculate oclusion</source>
        <translation>Calculate occlusion</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Virtual articulator animation</source>
        <translation>Virtual articulator animation</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Minimum value</source>
        <translation>Minimum value</translation>
    </message>
    <message>
        <source>Maximum value</source>
        <translation>Maximum value</translation>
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
        <translation>Rotation around condyles</translation>
    </message>
    <message>
        <source>Rotation around right condyle</source>
        <translation>Rotation around right condyle</translation>
    </message>
    <message>
        <source>Rotation around left condyle</source>
        <translation>Rotation around left condyle</translation>
    </message>
    <message>
        <source>Articulator examine</source>
        <translation>Articulator examine</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>degrees</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AssignToothDialog</name>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AttachmentSelectionDialog</name>
    <message>
        <source>Editing attachment</source>
        <translation>Editing attachment</translation>
    </message>
    <message>
        <source>Attachment selection</source>
        <translation>Attachment selection</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Classic</translation>
    </message>
    <message>
        <source>Recessed</source>
        <translation>Recessed</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Pick type</source>
        <translation>Pick type</translation>
    </message>
    <message>
        <source>Pick shape</source>
        <translation>Pick shape</translation>
    </message>
    <message>
        <source>Pick size</source>
        <translation>Pick size</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Buccal</source>
        <translation>Buccal</translation>
    </message>
    <message>
        <source>Lingual</source>
        <translation>Lingual</translation>
    </message>
    <message>
        <source>Allow free movement</source>
        <translation>Allow free movement</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AutoSetupTabWidget</name>
    <message>
        <source>Create Walla Ridge</source>
        <translation>Create Walla Ridge</translation>
    </message>
    <message>
        <source>AutoSetup</source>
        <translation>AutoSetup</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Warning!</translation>
    </message>
    <message>
        <source>The automatic set-up needs both jaws.</source>
        <translation>The automatic set-up needs both jaws.</translation>
    </message>
    <message>
        <source>Creating brackets set...</source>
        <translation>Creating brackets set...</translation>
    </message>
    <message>
        <source>The lower teeth give no ridge to place them on.</source>
        <translation>The lower teeth give no ridge to place them on.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::BaseViewWidget</name>
    <message>
        <source>Warning!</source>
        <translation>Warning!</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::BracketMesurementsFloatingWindow</name>
    <message>
        <source>Bracket measurement</source>
        <translation>Bracket measurement</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::BracketPositionHelper</name>
    <message>
        <source>Bracket position</source>
        <translation>Bracket position</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>Rotate CW</source>
        <translation>Rotate CW</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Rotate CCW</source>
        <translation>Rotate CCW</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>Move step [mm]</source>
        <translation>Move step [mm]</translation>
    </message>
    <message>
        <source>Rotate step [angles]</source>
        <translation>Rotate step [angles]</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::BracketsTabWidget</name>
    <message>
        <source>Point alignment mode</source>
        <translation>Point alignment mode</translation>
    </message>
    <message>
        <source>Select library</source>
        <translation>Select library</translation>
    </message>
    <message>
        <source>Turn off alignment mode</source>
        <translation>Turn off alignment mode</translation>
    </message>
    <message>
        <source>Save brackets XML as</source>
        <translation>Save brackets XML as</translation>
    </message>
    <message>
        <source>XML files (*.xml)</source>
        <translation>XML files (*.xml)</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>Export error</translation>
    </message>
    <message>
        <source>Error during file export</source>
        <translation>Error during file export</translation>
    </message>
    <message>
        <source>Bracket used in this case:</source>
        <translation>Bracket used in this case:</translation>
    </message>
    <message>
        <source>not seated</source>
        <translation>not seated</translation>
    </message>
    <message>
        <source>Select brackets to:</source>
        <translation>Select brackets to:</translation>
    </message>
    <message>
        <source>From XML</source>
        <translation>From XML</translation>
    </message>
    <message>
        <source>From lib</source>
        <translation>From lib</translation>
    </message>
    <message>
        <source>Keep present</source>
        <translation>Keep present</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Load brackets XML</source>
        <translation>Load brackets XML</translation>
    </message>
    <message>
        <source>Import error</source>
        <translation>Import error</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation>The file %1 cannot be read: %2</translation>
    </message>
    <message>
        <source>Unaccept</source>
        <translation>Unaccept</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accept</translation>
    </message>
    <message>
        <source>Off refine</source>
        <translation>Off refine</translation>
    </message>
    <message>
        <source>On refine</source>
        <translation>On refine</translation>
    </message>
    <message>
        <source>current bracket</source>
        <translation>current bracket</translation>
    </message>
    <message>
        <source>Brackets settings</source>
        <translation>Brackets settings</translation>
    </message>
    <message>
        <source>Apply brackets for all teeth</source>
        <translation>Apply brackets for all teeth</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>General settings</translation>
    </message>
    <message>
        <source>Distance to edge</source>
        <translation>Distance to edge</translation>
    </message>
    <message>
        <source>Use bracket</source>
        <translation>Use bracket</translation>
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
        <translation>Angulation correction:</translation>
    </message>
    <message>
        <source>Catalog no:</source>
        <translation>Catalog no:</translation>
    </message>
    <message>
        <source>Distance to previous: </source>
        <translation>Distance to previous: </translation>
    </message>
    <message>
        <source>Slot play: </source>
        <translation>Slot play: </translation>
    </message>
    <message>
        <source>Reset bracket</source>
        <translation>Reset bracket</translation>
    </message>
    <message>
        <source>Selected set to apply: </source>
        <translation>Selected set to apply: </translation>
    </message>
    <message>
        <source>Apply selected set</source>
        <translation>Apply selected set</translation>
    </message>
    <message>
        <source>Show brackets on wire</source>
        <translation>Show brackets on wire</translation>
    </message>
    <message>
        <source>Show stripping for all teeth</source>
        <translation>Show stripping for all teeth</translation>
    </message>
    <message>
        <source>Check collisions between teeth</source>
        <translation>Check collisions between teeth</translation>
    </message>
    <message>
        <source>Arrangement of teeth on wire</source>
        <translation>Arrangement of teeth on wire</translation>
    </message>
    <message>
        <source>Copy position from another model</source>
        <translation>Copy position from another model</translation>
    </message>
    <message>
        <source>Auto rotate model</source>
        <translation>Auto rotate model</translation>
    </message>
    <message>
        <source>Blue Axis</source>
        <translation>Blue Axis</translation>
    </message>
    <message>
        <source>Yellow Axis</source>
        <translation>Yellow Axis</translation>
    </message>
    <message>
        <source>Red Axis</source>
        <translation>Red Axis</translation>
    </message>
    <message>
        <source>Generate XML</source>
        <translation>Generate XML</translation>
    </message>
    <message>
        <source>Used bracket list</source>
        <translation>Used bracket list</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Warning!</translation>
    </message>
    <message>
        <source>Tooth brackets libraries are not installed. IPA will not work from this reason.</source>
        <translation>Tooth brackets libraries are not installed. IPA will not work from this reason.</translation>
    </message>
    <message>
        <source>Teeth do not have a measurements. IPA will not work from this reason.</source>
        <translation>Teeth do not have a measurements. IPA will not work from this reason.</translation>
    </message>
    <message>
        <source>Checking collisions between teeth</source>
        <translation>Checking collisions between teeth</translation>
    </message>
    <message>
        <source>Can not put brackets on wires because this wires has no permision</source>
        <translation>Can not put brackets on wires because this wires has no permission</translation>
    </message>
    <message>
        <source>Can not put brackets on upper wire because this wire has no permision</source>
        <translation>Can not put brackets on upper wire because this wire has no permission</translation>
    </message>
    <message>
        <source>Can not put brackets on lower wire because this wire has no permision</source>
        <translation>Can not put brackets on lower wire because this wire has no permission</translation>
    </message>
    <message>
        <source>Can not put brackets on wire</source>
        <translation>Can not put brackets on wire</translation>
    </message>
    <message>
        <source>Copy from:</source>
        <translation>Copy from:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Maxilla 1-5 brackets:</source>
        <translation>Maxilla 1-5 brackets:</translation>
    </message>
    <message>
        <source>Maxilla 6-7 brackets:</source>
        <translation>Maxilla 6-7 brackets:</translation>
    </message>
    <message>
        <source>Mandible 1-5 brackets:</source>
        <translation>Mandible 1-5 brackets:</translation>
    </message>
    <message>
        <source>Mandible 6-7 brackets:</source>
        <translation>Mandible 6-7 brackets:</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::CephalometryLiveTable</name>
    <message>
        <source>Cephalometry results</source>
        <translation>Cephalometry results</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Sign</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Expected</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Deviation</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Difference</translation>
    </message>
    <message>
        <source>Diagnosis</source>
        <translation>Diagnosis</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::CephalometryTabWidget</name>
    <message>
        <source>Cephalometry</source>
        <translation>Cephalometry</translation>
    </message>
    <message>
        <source>Can not finish. All points is not clicked</source>
        <translation>Can not finish. All points is not clicked</translation>
    </message>
    <message>
        <source>Cephalometry picture is undefined</source>
        <translation>Cephalometry picture is undefined</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Do you want to add results picture?</source>
        <translation>Do you want to add results picture?</translation>
    </message>
    <message>
        <source>Enter picture name:</source>
        <translation>Enter picture name:</translation>
    </message>
    <message>
        <source>Patient&apos;s name</source>
        <translation>Patient&apos;s name</translation>
    </message>
    <message>
        <source>Please enter patient&apos;s full name</source>
        <translation>Please enter patient&apos;s full name</translation>
    </message>
    <message>
        <source>Model file</source>
        <translation>Model file</translation>
    </message>
    <message>
        <source>Save result</source>
        <translation>Save result</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>CSV file (*.csv)</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>PDF file (*.pdf)</translation>
    </message>
    <message>
        <source>Can not write the result file %1</source>
        <translation>Can not write the result file %1</translation>
    </message>
    <message>
        <source>Open result file</source>
        <translation>Open result file</translation>
    </message>
    <message>
        <source>Do you want to open the result file?</source>
        <translation>Do you want to open the result file?</translation>
    </message>
    <message>
        <source>Cephalometry surgery report</source>
        <translation>Cephalometry surgery report</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>angles</source>
        <translation>angles</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Translation</translation>
    </message>
    <message>
        <source>Start from the beginning</source>
        <translation>Start from the beginning</translation>
    </message>
    <message>
        <source>Reset adjustments</source>
        <translation>Reset adjustments</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Next point</source>
        <translation>Next point</translation>
    </message>
    <message>
        <source>Prev point</source>
        <translation>Prev point</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Compare</translation>
    </message>
    <message>
        <source>Show help picture</source>
        <translation>Show help picture</translation>
    </message>
    <message>
        <source>Show cephalometry point name</source>
        <translation>Show cephalometry point name</translation>
    </message>
    <message>
        <source>Move along line</source>
        <translation>Move along line</translation>
    </message>
    <message>
        <source>Adjustments:</source>
        <translation>Adjustments:</translation>
    </message>
    <message>
        <source>Gamma:</source>
        <translation>Gamma:</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Brightness:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Contrast:</translation>
    </message>
    <message>
        <source>Point size:</source>
        <comment>the same label in Polish</comment>
        <translation>Point size:</translation>
    </message>
    <message>
        <source>Label text size:</source>
        <comment>the same label in Polish</comment>
        <translation>Label text size:</translation>
    </message>
    <message>
        <source>Compare to:</source>
        <translation>Compare to:</translation>
    </message>
    <message>
        <source>Compare with:</source>
        <translation>Compare with:</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>Cephalometry wizard</source>
        <translation>Cephalometry wizard</translation>
    </message>
    <message>
        <source>Compare cephalometries</source>
        <translation>Compare cephalometries</translation>
    </message>
    <message>
        <source>Surgery</source>
        <translation>Surgery</translation>
    </message>
    <message>
        <source>Add new cephalometry</source>
        <translation>Add new cephalometry</translation>
    </message>
    <message>
        <source>Edit cephalometry</source>
        <translation>Edit cephalometry</translation>
    </message>
    <message>
        <source>Draw soft tissue</source>
        <translation>Draw soft tissue</translation>
    </message>
    <message>
        <source>Erase soft tissue</source>
        <translation>Erase soft tissue</translation>
    </message>
    <message>
        <source>Show points</source>
        <translation>Show points</translation>
    </message>
    <message>
        <source>Show lines</source>
        <translation>Show lines</translation>
    </message>
    <message>
        <source>Show soft tisue</source>
        <translation>Show soft tissue</translation>
    </message>
    <message>
        <source>Compare values</source>
        <translation>Compare values</translation>
    </message>
    <message>
        <source>Add help line</source>
        <translation>Add help line</translation>
    </message>
    <message>
        <source>Print report</source>
        <translation>Print report</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Change line name</source>
        <translation>Change line name</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>New name:</translation>
    </message>
    <message>
        <source>Creating cephalometry</source>
        <translation>Creating cephalometry</translation>
    </message>
    <message>
        <source>Can not do cephalometry without set cephalometry image.</source>
        <translation>Can not do cephalometry without set cephalometry image.</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibration</translation>
    </message>
    <message>
        <source>Do you want to calibrate picture? Without calibration linear results of the analysis will be not available</source>
        <translation>Do you want to calibrate picture? Without calibration linear results of the analysis will be not available</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Overwrite</translation>
    </message>
    <message>
        <source>Do you want overwrite present cephalometry that was done on this picture?</source>
        <translation>Do you want overwrite present cephalometry that was done on this picture?</translation>
    </message>
    <message>
        <source>File error</source>
        <translation>File error</translation>
    </message>
    <message>
        <source>Can not load cephalometry file</source>
        <translation>Can not load cephalometry file</translation>
    </message>
    <message>
        <source>Can not load cephalometry due to invalid XML file</source>
        <translation>Can not load cephalometry due to invalid XML file</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>Pick picture</translation>
    </message>
    <message>
        <source> [no date]</source>
        <translation> [no date]</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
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
        <translation>Show all points</translation>
    </message>
    <message>
        <source>Add help picture</source>
        <translation>Add help picture</translation>
    </message>
    <message>
        <source>List of points:</source>
        <translation>List of points:</translation>
    </message>
    <message>
        <source>Prev point</source>
        <translation>Prev point</translation>
    </message>
    <message>
        <source>Next point</source>
        <translation>Next point</translation>
    </message>
    <message>
        <source>Image files (*.jpg)</source>
        <translation>Image files (*.jpg)</translation>
    </message>
    <message>
        <source>Can not read the picture %1</source>
        <translation>Can not read the picture %1</translation>
    </message>
    <message>
        <source>Save cephalometry XML as</source>
        <translation>Save cephalometry XML as</translation>
    </message>
    <message>
        <source>XML files (*.xml)</source>
        <translation>XML files (*.xml)</translation>
    </message>
    <message>
        <source>Saving cephalometry error</source>
        <translation>Saving cephalometry error</translation>
    </message>
    <message>
        <source>Can not save cephalometry file %1: %2</source>
        <translation>Can not save cephalometry file %1: %2</translation>
    </message>
    <message>
        <source>Function name</source>
        <translation>Function name</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Standart value</source>
        <translation>Standard value</translation>
    </message>
    <message>
        <source>Standart deviation</source>
        <translation>Standard deviation</translation>
    </message>
    <message>
        <source>Right angle direction</source>
        <translation>Right angle direction</translation>
    </message>
    <message>
        <source>Add function</source>
        <translation>Add function</translation>
    </message>
    <message>
        <source>Save function</source>
        <translation>Save function</translation>
    </message>
    <message>
        <source>Remove selected function</source>
        <translation>Remove selected function</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>Choose point</source>
        <translation>Choose point</translation>
    </message>
    <message>
        <source>Choose line</source>
        <translation>Choose line</translation>
    </message>
    <message>
        <source>Choose function</source>
        <translation>Choose function</translation>
    </message>
    <message>
        <source>Adding function error</source>
        <translation>Adding function error</translation>
    </message>
    <message>
        <source>Function name is empty</source>
        <translation>Function name is empty</translation>
    </message>
    <message>
        <source>Function symbol is empty</source>
        <translation>Function symbol is empty</translation>
    </message>
    <message>
        <source>Function name is already exists</source>
        <translation>Function name is already exists</translation>
    </message>
    <message>
        <source>Function symbol is already exists</source>
        <translation>Function symbol is already exists</translation>
    </message>
    <message>
        <source>Function deviation is wrong definied. Must be a number different from 0</source>
        <translation>Function deviation is wrong defined. Must be a number different from 0</translation>
    </message>
    <message>
        <source>Function type is not choose</source>
        <translation>Function type is not choose</translation>
    </message>
    <message>
        <source>Function arguments can not be the same</source>
        <translation>Function arguments can not be the same</translation>
    </message>
    <message>
        <source>Function arguments is not choose</source>
        <translation>Function arguments is not choose</translation>
    </message>
    <message>
        <source>Saving function error</source>
        <translation>Saving function error</translation>
    </message>
    <message>
        <source>Function can not sum itself</source>
        <translation>Function can not sum itself</translation>
    </message>
    <message>
        <source>Save function as new</source>
        <translation>Save function as new</translation>
    </message>
    <message>
        <source>Removing function error</source>
        <translation>Removing function error</translation>
    </message>
    <message>
        <source>Function is use in sum of functions!</source>
        <translation>Function is use in sum of functions!</translation>
    </message>
    <message>
        <source>Line name:</source>
        <translation>Line name:</translation>
    </message>
    <message>
        <source>Symbol:</source>
        <translation>Symbol:</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Perpendicular to first point</source>
        <translation>Perpendicular to first point</translation>
    </message>
    <message>
        <source>Do not end line on first point</source>
        <translation>Do not end line on first point</translation>
    </message>
    <message>
        <source>Perpendicular to second point</source>
        <translation>Perpendicular to second point</translation>
    </message>
    <message>
        <source>Do not end line on second point</source>
        <translation>Do not end line on second point</translation>
    </message>
    <message>
        <source>Parallel to X</source>
        <translation>Parallel to X</translation>
    </message>
    <message>
        <source>Parallel to Y</source>
        <translation>Parallel to Y</translation>
    </message>
    <message>
        <source>Hide this line</source>
        <translation>Hide this line</translation>
    </message>
    <message>
        <source>Add line</source>
        <translation>Add line</translation>
    </message>
    <message>
        <source>Save line</source>
        <translation>Save line</translation>
    </message>
    <message>
        <source>Remove selected line</source>
        <translation>Remove selected line</translation>
    </message>
    <message>
        <source>Choose first point</source>
        <translation>Choose first point</translation>
    </message>
    <message>
        <source>Choose second point</source>
        <translation>Choose second point</translation>
    </message>
    <message>
        <source>Adding line error</source>
        <translation>Adding line error</translation>
    </message>
    <message>
        <source>Please select line points</source>
        <translation>Please select line points</translation>
    </message>
    <message>
        <source>Selected line points must be different</source>
        <translation>Selected line points must be different</translation>
    </message>
    <message>
        <source>Line name is empty</source>
        <translation>Line name is empty</translation>
    </message>
    <message>
        <source>Line symbol is empty</source>
        <translation>Line symbol is empty</translation>
    </message>
    <message>
        <source>Save line as new</source>
        <translation>Save line as new</translation>
    </message>
    <message>
        <source>Line symbol already exists</source>
        <translation>Line symbol already exists</translation>
    </message>
    <message>
        <source>Line contains this points already exists : </source>
        <translation>Line contains this points already exists : </translation>
    </message>
    <message>
        <source>Line name already exists</source>
        <translation>Line name already exists</translation>
    </message>
    <message>
        <source>Removing line error</source>
        <translation>Removing line error</translation>
    </message>
    <message>
        <source>Line is use in function!</source>
        <translation>Line is use in function!</translation>
    </message>
    <message>
        <source>Point name</source>
        <translation>Point name</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Project point on line</source>
        <translation>Project point on line</translation>
    </message>
    <message>
        <source>Mid point</source>
        <translation>Mid point</translation>
    </message>
    <message>
        <source>Cross line</source>
        <translation>Cross line</translation>
    </message>
    <message>
        <source>Rotate point</source>
        <translation>Rotate point</translation>
    </message>
    <message>
        <source>Hide this point</source>
        <translation>Hide this point</translation>
    </message>
    <message>
        <source>Add point</source>
        <translation>Add point</translation>
    </message>
    <message>
        <source>Save point</source>
        <translation>Save point</translation>
    </message>
    <message>
        <source>Remove selected point</source>
        <translation>Remove selected point</translation>
    </message>
    <message>
        <source>Chose point to throw</source>
        <translation>Chose point to throw</translation>
    </message>
    <message>
        <source>Chose line to throw</source>
        <translation>Chose line to throw</translation>
    </message>
    <message>
        <source>Chose point to rotate</source>
        <translation>Chose point to rotate</translation>
    </message>
    <message>
        <source>Chose center point</source>
        <translation>Chose center point</translation>
    </message>
    <message>
        <source>Adding point error</source>
        <translation>Adding point error</translation>
    </message>
    <message>
        <source>Point name is empty</source>
        <translation>Point name is empty</translation>
    </message>
    <message>
        <source>Point symbol is empty</source>
        <translation>Point symbol is empty</translation>
    </message>
    <message>
        <source>Point name already exists</source>
        <translation>Point name already exists</translation>
    </message>
    <message>
        <source>Point symbol already exists</source>
        <translation>Point symbol already exists</translation>
    </message>
    <message>
        <source>Choose rotate center point</source>
        <translation>Choose rotate center point</translation>
    </message>
    <message>
        <source>Choose point to rotate</source>
        <translation>Choose point to rotate</translation>
    </message>
    <message>
        <source>Choose line to throw</source>
        <translation>Choose line to throw</translation>
    </message>
    <message>
        <source>Choose point to throw</source>
        <translation>Choose point to throw</translation>
    </message>
    <message>
        <source>Choose first point to midpoint</source>
        <translation>Choose first point to midpoint</translation>
    </message>
    <message>
        <source>Choose second point to midpoint</source>
        <translation>Choose second point to midpoint</translation>
    </message>
    <message>
        <source>Choose first cross line</source>
        <translation>Choose first cross line</translation>
    </message>
    <message>
        <source>Choose second cross line</source>
        <translation>Choose second cross line</translation>
    </message>
    <message>
        <source>Lines can not be the same</source>
        <translation>Lines can not be the same</translation>
    </message>
    <message>
        <source>Save point as new</source>
        <translation>Save point as new</translation>
    </message>
    <message>
        <source>Removing point error</source>
        <translation>Removing point error</translation>
    </message>
    <message>
        <source>Point is use in function!</source>
        <translation>Point is use in function!</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Angle with 2 lines</source>
        <translation>Angle with 2 lines</translation>
    </message>
    <message>
        <source>Angle with 3 points</source>
        <translation>Angle with 3 points</translation>
    </message>
    <message>
        <source>Choose first arg</source>
        <translation>Choose first arg</translation>
    </message>
    <message>
        <source>Choose fourth arg</source>
        <translation>Choose fourth arg</translation>
    </message>
    <message>
        <source>Choose second arg</source>
        <translation>Choose second arg</translation>
    </message>
    <message>
        <source>Choose third arg</source>
        <translation>Choose third arg</translation>
    </message>
    <message>
        <source>Choose type function</source>
        <translation>Choose type function</translation>
    </message>
    <message>
        <source>Default left</source>
        <translation>Default left</translation>
    </message>
    <message>
        <source>Default right</source>
        <translation>Default right</translation>
    </message>
    <message>
        <source>Default rus</source>
        <translation>Default rus</translation>
    </message>
    <message>
        <source>Difference in the length of the sections</source>
        <translation>Difference in the length of the sections</translation>
    </message>
    <message>
        <source>Distance line-line</source>
        <translation>Distance line-line</translation>
    </message>
    <message>
        <source>Distance point-line</source>
        <translation>Distance point-line</translation>
    </message>
    <message>
        <source>Distance point-point</source>
        <translation>Distance point-point</translation>
    </message>
    <message>
        <source>Distance point-point on plane</source>
        <translation>Distance point-point on plane</translation>
    </message>
    <message>
        <source>Edit analyse name</source>
        <translation>Edit analyse name</translation>
    </message>
    <message>
        <source>Edit functions</source>
        <translation>Edit functions</translation>
    </message>
    <message>
        <source>Edit help pictures</source>
        <translation>Edit help pictures</translation>
    </message>
    <message>
        <source>Edit lines</source>
        <translation>Edit lines</translation>
    </message>
    <message>
        <source>Edit points</source>
        <translation>Edit points</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Header</translation>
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
        <translation>Signed angle with 3 points</translation>
    </message>
    <message>
        <source>Signed distance point to line</source>
        <translation>Signed distance point to line</translation>
    </message>
    <message>
        <source>Signed distance point-point on plane with ref point</source>
        <translation>Signed distance point-point on plane with ref point</translation>
    </message>
    <message>
        <source>Sum of functions</source>
        <translation>Sum of functions</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ChooseModelForSuperimpositionDialog</name>
    <message>
        <source>Compare</source>
        <translation>Compare</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Choose models to superimposition</source>
        <translation>Choose models to superimposition</translation>
    </message>
    <message>
        <source>First model</source>
        <translation>First model</translation>
    </message>
    <message>
        <source>Second model</source>
        <translation>Second model</translation>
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
        <translation>Client Account Data</translation>
    </message>
    <message>
        <source>Surgeon</source>
        <translation>Surgeon</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Country</translation>
    </message>
    <message>
        <source>Select Jaw Type</source>
        <translation>Select Jaw Type</translation>
    </message>
    <message>
        <source>Upper jaw</source>
        <translation>Upper jaw</translation>
    </message>
    <message>
        <source>Lower jaw</source>
        <translation>Lower jaw</translation>
    </message>
    <message>
        <source>Verification of Dicom Information</source>
        <translation>Verification of Dicom Information</translation>
    </message>
    <message>
        <source>Patient Name</source>
        <translation>Patient Name</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>First Name</translation>
    </message>
    <message>
        <source>Creation date</source>
        <translation>Creation date</translation>
    </message>
    <message>
        <source>Name - Displayed in the Shell of Shared People</source>
        <translation>Name - Displayed in the Shell of Shared People</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ContourTabWidget</name>
    <message>
        <source>To start defining contours please select tooth on a contour tab.</source>
        <translation>To start defining contours please select tooth on a contour tab.</translation>
    </message>
    <message>
        <source>To change tooth axis please select tooth on a contour tab.
Then clip teeth.</source>
        <translation>To change tooth axis please select tooth on a contour tab.
Then clip teeth.</translation>
    </message>
    <message>
        <source>To change tooth axis please select tooth on a contour tab.
Then add the cones.</source>
        <translation>To change tooth axis please select tooth on a contour tab.
Then add the cones.</translation>
    </message>
    <message>
        <source>Attachment import</source>
        <translation>Attachment import</translation>
    </message>
    <message>
        <source>Select parent tooth</source>
        <translation>Select parent tooth</translation>
    </message>
    <message>
        <source>Aligners</source>
        <translation>Aligners</translation>
    </message>
    <message>
        <source>Open model file</source>
        <translation>Open model file</translation>
    </message>
    <message>
        <source>Model files (*.stl)</source>
        <translation>Model files (*.stl)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>No objects found</source>
        <translation>No objects found</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>All contours are accepted!</source>
        <translation>All contours are accepted!</translation>
    </message>
    <message>
        <source>Contour already created</source>
        <translation>Contour already created</translation>
    </message>
    <message>
        <source>Pick at least 4 points</source>
        <translation>Pick at least 4 points</translation>
    </message>
    <message>
        <source>All contours are ready!</source>
        <translation>All contours are ready!</translation>
    </message>
    <message>
        <source>Create at least 1 contour</source>
        <translation>Create at least 1 contour</translation>
    </message>
    <message>
        <source>Defining other contours will not be possible when you accept existing contours!</source>
        <translation>Defining other contours will not be possible when you accept existing contours!</translation>
    </message>
    <message>
        <source>Finding contours is not possible for this model.
Try using the manual mode.
</source>
        <translation>Finding contours is not possible for this model.
Try using the manual mode.
</translation>
    </message>
    <message>
        <source>Finding contours is ready!</source>
        <translation>Finding contours is ready!</translation>
    </message>
    <message>
        <source>Teeth segmentation is ready!</source>
        <translation>Teeth segmentation is ready!</translation>
    </message>
    <message>
        <source>Arch 3D</source>
        <translation>Arch 3D</translation>
    </message>
    <message>
        <source>Check collisions after move</source>
        <translation>Check collisions after move</translation>
    </message>
    <message>
        <source>Recalculate collisions</source>
        <translation>Recalculate collisions</translation>
    </message>
    <message>
        <source>Move points on plane</source>
        <translation>Move points on plane</translation>
    </message>
    <message>
        <source>Biomehanic</source>
        <translation>Biomechanics</translation>
    </message>
    <message>
        <source>Align view to plane</source>
        <translation>Align view to plane</translation>
    </message>
    <message>
        <source>Soft tissue</source>
        <translation>Soft tissue</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Adjustment</translation>
    </message>
    <message>
        <source>[FRONT] Front-back range</source>
        <translation>[FRONT] Front-back range</translation>
    </message>
    <message>
        <source>[SIDE] Mesial-distal range</source>
        <translation>[SIDE] Mesial-distal range</translation>
    </message>
    <message>
        <source>[DEPTH] range</source>
        <translation>[DEPTH] range</translation>
    </message>
    <message>
        <source>Selected : </source>
        <translation>Selected : </translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Intermediate</translation>
    </message>
    <message>
        <source>Change layout name</source>
        <translation>Change layout name</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>New name:</translation>
    </message>
    <message>
        <source>Copy layout</source>
        <translation>Copy layout</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Setup</translation>
    </message>
    <message>
        <source>Teeth Segmentation</source>
        <translation>Teeth Segmentation</translation>
    </message>
    <message>
        <source>Selected : NONE</source>
        <translation>Selected : NONE</translation>
    </message>
    <message>
        <source>Step 0: Choose segmentation method</source>
        <translation>Step 0: Choose segmentation method</translation>
    </message>
    <message>
        <source>Step 1: Select points on upper teeth</source>
        <translation>Step 1: Select points on upper teeth</translation>
    </message>
    <message>
        <source>Step 2: Select points on lower teeth</source>
        <translation>Step 2: Select points on lower teeth</translation>
    </message>
    <message>
        <source>Step 3: Check contours on upper teeth</source>
        <translation>Step 3: Check contours on upper teeth</translation>
    </message>
    <message>
        <source>Step 4: Check contours on lower teeth</source>
        <translation>Step 4: Check contours on lower teeth</translation>
    </message>
    <message>
        <source>Step 5: Check cones on upper teeth</source>
        <translation>Step 5: Check cones on upper teeth</translation>
    </message>
    <message>
        <source>Step 6: Check cones on lower teeth</source>
        <translation>Step 6: Check cones on lower teeth</translation>
    </message>
    <message>
        <source>Step 7: Finalize</source>
        <translation>Step 7: Finalize</translation>
    </message>
    <message>
        <source> - Select points on upper teeth</source>
        <translation> - Select points on upper teeth</translation>
    </message>
    <message>
        <source> - Select points on lower teeth</source>
        <translation> - Select points on lower teeth</translation>
    </message>
    <message>
        <source> - Check contours on upper teeth</source>
        <translation> - Check contours on upper teeth</translation>
    </message>
    <message>
        <source> - Check contours on lower teeth</source>
        <translation> - Check contours on lower teeth</translation>
    </message>
    <message>
        <source> - Check cones on upper teeth</source>
        <translation> - Check cones on upper teeth</translation>
    </message>
    <message>
        <source> - Check cones on lower teeth</source>
        <translation> - Check cones on lower teeth</translation>
    </message>
    <message>
        <source> - Finalize</source>
        <translation> - Finalize</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Smile simulation</source>
        <translation>Smile simulation</translation>
    </message>
    <message>
        <source>Picture rotation</source>
        <translation>Picture rotation</translation>
    </message>
    <message>
        <source>Picture transparency</source>
        <translation>Picture transparency</translation>
    </message>
    <message>
        <source>Tilt</source>
        <translation>Tilt</translation>
    </message>
    <message>
        <source>Defining teeth contours</source>
        <translation>Defining teeth contours</translation>
    </message>
    <message>
        <source>Clip teeth</source>
        <translation>Clip teeth</translation>
    </message>
    <message>
        <source>Add cones</source>
        <translation>Add cones</translation>
    </message>
    <message>
        <source>Teeth segmentation</source>
        <translation>Teeth segmentation</translation>
    </message>
    <message>
        <source>Change teeth contours</source>
        <translation>Change teeth contours</translation>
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
        <translation>Neighbor&apos;s points to move</translation>
    </message>
    <message>
        <source>Cone size</source>
        <translation>Cone size</translation>
    </message>
    <message>
        <source>Cone rotation</source>
        <translation>Cone rotation</translation>
    </message>
    <message>
        <source>Select tooth:</source>
        <translation>Select tooth:</translation>
    </message>
    <message>
        <source>current tooth </source>
        <translation>current tooth </translation>
    </message>
    <message>
        <source>Create contour</source>
        <translation>Create contour</translation>
    </message>
    <message>
        <source>Remove contour</source>
        <translation>Remove contour</translation>
    </message>
    <message>
        <source>Accept all contours</source>
        <translation>Accept all contours</translation>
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
        <translation>Create layout from brackets on wire</translation>
    </message>
    <message>
        <source>Add intermediate position</source>
        <translation>Add intermediate position</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Tooth</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Teeth</translation>
    </message>
    <message>
        <source>Min deviation</source>
        <translation>Min deviation</translation>
    </message>
    <message>
        <source>Max deviation</source>
        <translation>Max deviation</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Calculate teeth distances</source>
        <translation>Calculate teeth distances</translation>
    </message>
    <message>
        <source>Max move per step</source>
        <translation>Max move per step</translation>
    </message>
    <message>
        <source>Max rotation per step</source>
        <translation>Max rotation per step</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Both</translation>
    </message>
    <message>
        <source>Only upper jaw</source>
        <translation>Only upper jaw</translation>
    </message>
    <message>
        <source>Only lower jaw</source>
        <translation>Only lower jaw</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>Upload setup</source>
        <translation>Upload setup</translation>
    </message>
    <message>
        <source>Upload model to server</source>
        <translation>Upload model to server</translation>
    </message>
    <message>
        <source>Create layout from 3D arch</source>
        <translation>Create layout from 3D arch</translation>
    </message>
    <message>
        <source>Create layout from arch</source>
        <translation>Create layout from arch</translation>
    </message>
    <message>
        <source>Calculate tooth position from</source>
        <translation>Calculate tooth position from</translation>
    </message>
    <message>
        <source>measurements</source>
        <translation>measurements</translation>
    </message>
    <message>
        <source>long axis</source>
        <translation>long axis</translation>
    </message>
    <message>
        <source>Add attachment</source>
        <translation>Add attachment</translation>
    </message>
    <message>
        <source>Screw movement</source>
        <translation>Screw movement</translation>
    </message>
    <message>
        <source>Show plane of rotatnion</source>
        <translation>Show plane of rotation</translation>
    </message>
    <message>
        <source>Show 3D arch</source>
        <translation>Show 3D arch</translation>
    </message>
    <message>
        <source>Show 3D arch in global scope</source>
        <translation>Show 3D arch in global scope</translation>
    </message>
    <message>
        <source>Simulate soft tissue movement</source>
        <translation>Simulate soft tissue movement</translation>
    </message>
    <message>
        <source>Show stripping for all teeth</source>
        <translation>Show stripping for all teeth</translation>
    </message>
    <message>
        <source>Superimpose model</source>
        <translation>Superimpose model</translation>
    </message>
    <message>
        <source>Initial position</source>
        <translation>Initial position</translation>
    </message>
    <message>
        <source>Final position</source>
        <translation>Final position</translation>
    </message>
    <message>
        <source>Edit picture</source>
        <translation>Edit picture</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>Move left</source>
        <translation>Move left</translation>
    </message>
    <message>
        <source>Move right</source>
        <translation>Move right</translation>
    </message>
    <message>
        <source>Move forward</source>
        <translation>Move forward</translation>
    </message>
    <message>
        <source>Move backward</source>
        <translation>Move backward</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Tilt picture</source>
        <translation>Tilt picture</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Tooth %1</translation>
    </message>
    <message>
        <source>Hide gingivae</source>
        <translation>Hide gingivae</translation>
    </message>
    <message>
        <source>Show brackets</source>
        <translation>Show brackets</translation>
    </message>
    <message>
        <source>Show arches</source>
        <translation>Show arches</translation>
    </message>
    <message>
        <source>Show brackets on wires</source>
        <translation>Show brackets on wires</translation>
    </message>
    <message>
        <source>Show only selected tooth</source>
        <translation>Show only selected tooth</translation>
    </message>
    <message>
        <source>Show occlusal plane</source>
        <translation>Show occlusal plane</translation>
    </message>
    <message>
        <source>Show tooth contours</source>
        <translation>Show tooth contours</translation>
    </message>
    <message>
        <source>Automatically update occlusion</source>
        <translation>Automatically update occlusion</translation>
    </message>
    <message>
        <source>Set center of resistance</source>
        <translation>Set center of resistance</translation>
    </message>
    <message>
        <source>Move COR vector</source>
        <translation>Move COR vector</translation>
    </message>
    <message>
        <source>Detect collisions</source>
        <translation>Detect collisions</translation>
    </message>
    <message>
        <source>Cut teeth</source>
        <translation>Cut teeth</translation>
    </message>
    <message>
        <source>Disable attachments</source>
        <translation>Disable attachments</translation>
    </message>
    <message>
        <source>Disable points of pressure</source>
        <translation>Disable points of pressure</translation>
    </message>
    <message>
        <source>Disable other elements</source>
        <translation>Disable other elements</translation>
    </message>
    <message>
        <source>Restrict movement to bone</source>
        <translation>Restrict movement to bone</translation>
    </message>
    <message>
        <source>Rename layout</source>
        <translation>Rename layout</translation>
    </message>
    <message>
        <source>Remove layout</source>
        <translation>Remove layout</translation>
    </message>
    <message>
        <source>Upper jaw</source>
        <translation>Upper jaw</translation>
    </message>
    <message>
        <source>step</source>
        <translation>step</translation>
    </message>
    <message>
        <source>Lower jaw</source>
        <translation>Lower jaw</translation>
    </message>
    <message>
        <source>Setup superimposition</source>
        <translation>Setup superimposition</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibration</translation>
    </message>
    <message>
        <source>Please calibrate picture first.</source>
        <translation>Please calibrate picture first.</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instructions</translation>
    </message>
    <message>
        <source>Right click to place point. Left mouse click over point and drag to move it.</source>
        <translation>Right click to place point. Left mouse click over point and drag to move it.</translation>
    </message>
    <message>
        <source>Zoom in and out using mouse wheel</source>
        <translation>Zoom in and out using mouse wheel</translation>
    </message>
    <message>
        <source>Reset points</source>
        <translation>Reset points</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Only upper jaw : </source>
        <translation>Only upper jaw : </translation>
    </message>
    <message>
        <source> steps</source>
        <translation> steps</translation>
    </message>
    <message>
        <source>Only lower jaw : </source>
        <translation>Only lower jaw : </translation>
    </message>
    <message>
        <source>Both : </source>
        <translation>Both : </translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>No contours</source>
        <translation>No contours</translation>
    </message>
    <message>
        <source>Please define at least one contour</source>
        <translation>Please define at least one contour</translation>
    </message>
    <message>
        <source>Contour creation failed</source>
        <translation>Contour creation failed</translation>
    </message>
    <message>
        <source>Calculating setup distances</source>
        <translation>Calculating setup distances</translation>
    </message>
    <message>
        <source>Teeth segmentation failed!</source>
        <translation>Teeth segmentation failed!</translation>
    </message>
    <message>
        <source>Second maxilla</source>
        <translation>Second maxilla</translation>
    </message>
    <message>
        <source>Second mandible</source>
        <translation>Second mandible</translation>
    </message>
    <message>
        <source>No layout was made: the 3D arch has a place for none of the teeth. It is drawn through the teeth&apos;s measured widths and needs at least three measured teeth on each side of the midline.</source>
        <translation>No layout was made: the 3D arch has a place for none of the teeth. It is drawn through the teeth&apos;s measured widths and needs at least three measured teeth on each side of the midline.</translation>
    </message>
    <message>
        <source>Cancel segmentation</source>
        <translation>Cancel segmentation</translation>
    </message>
    <message>
        <source>Cancel the segmentation? The contours of all teeth will be discarded.</source>
        <translation>Cancel the segmentation? The contours of all teeth will be discarded.</translation>
    </message>
    <message>
        <source>These teeth have no measured brackets; their aligner positions are measured on their own surface:
%1</source>
        <translation>These teeth have no measured brackets; their aligner positions are measured on their own surface:
%1</translation>
    </message>
    <message>
        <source>No contour could be traced from the points of: %1
Pick at least 4 points round the foot of each of these teeth (the upper ones in the previous step), or remove its contour.</source>
        <translation>No contour could be traced from the points of: %1
Pick at least 4 points round the foot of each of these teeth (the upper ones in the previous step), or remove its contour.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::CracowTabWidget</name>
    <message>
        <source>Upper palate</source>
        <translation>Upper palate</translation>
    </message>
    <message>
        <source>Upper 3-3</source>
        <translation>Upper 3-3</translation>
    </message>
    <message>
        <source>Upper 6-6</source>
        <translation>Upper 6-6</translation>
    </message>
    <message>
        <source>Lower palate</source>
        <translation>Lower palate</translation>
    </message>
    <message>
        <source>Lower 3-3</source>
        <translation>Lower 3-3</translation>
    </message>
    <message>
        <source>Lower 6-6</source>
        <translation>Lower 6-6</translation>
    </message>
    <message>
        <source>Upper reference</source>
        <translation>Upper reference</translation>
    </message>
    <message>
        <source>Lower reference</source>
        <translation>Lower reference</translation>
    </message>
    <message>
        <source>Arch length upper</source>
        <translation>Arch length upper</translation>
    </message>
    <message>
        <source>Arch length lower</source>
        <translation>Arch length lower</translation>
    </message>
    <message>
        <source>Width upper 6+6</source>
        <translation>Width upper 6+6</translation>
    </message>
    <message>
        <source>Width upper 3+3</source>
        <translation>Width upper 3+3</translation>
    </message>
    <message>
        <source>Upper length</source>
        <translation>Upper length</translation>
    </message>
    <message>
        <source>Width lower 6+6</source>
        <translation>Width lower 6+6</translation>
    </message>
    <message>
        <source>Width lower 3+3</source>
        <translation>Width lower 3+3</translation>
    </message>
    <message>
        <source>Lower length</source>
        <translation>Lower length</translation>
    </message>
    <message>
        <source>S1:BEFORE</source>
        <translation>S1:BEFORE</translation>
    </message>
    <message>
        <source>S2:AFTER</source>
        <translation>S2:AFTER</translation>
    </message>
    <message>
        <source>DIFF</source>
        <translation>DIFF</translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation>Statistic</translation>
    </message>
    <message>
        <source>Phantom teeth</source>
        <translation>Phantom teeth</translation>
    </message>
    <message>
        <source>Set as value before setup</source>
        <translation>Set as value before setup</translation>
    </message>
    <message>
        <source>Add phantom tooth</source>
        <translation>Add phantom tooth</translation>
    </message>
    <message>
        <source>Choose phantom tooth</source>
        <translation>Choose phantom tooth</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Tooth %1</translation>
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
        <translation>Bottom</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Front</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Set picture</source>
        <translation>Set picture</translation>
    </message>
    <message>
        <source>Set note</source>
        <translation>Set note</translation>
    </message>
    <message>
        <source>Set newest note</source>
        <translation>Set newest note</translation>
    </message>
    <message>
        <source>Set oldest note</source>
        <translation>Set oldest note</translation>
    </message>
    <message>
        <source>Set model</source>
        <translation>Set model</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>Pick picture</translation>
    </message>
    <message>
        <source>Pick note</source>
        <translation>Pick note</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::CutPreviewWindow</name>
    <message>
        <source>Cut preview</source>
        <translation>Cut preview</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::CutTeethFloatingWindow</name>
    <message>
        <source>Cut teeth</source>
        <translation>Cut teeth</translation>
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
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::DBPatientStatusWidget</name>
    <message>
        <source>Patient status</source>
        <translation>Patient status</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::DICOMWidget</name>
    <message>
        <source>Create panoramic view</source>
        <translation>Create panoramic view</translation>
    </message>
    <message>
        <source>Remove point</source>
        <translation>Remove point</translation>
    </message>
    <message>
        <source>Add point before</source>
        <translation>Add point before</translation>
    </message>
    <message>
        <source>Add point after</source>
        <translation>Add point after</translation>
    </message>
    <message>
        <source>Remove all points</source>
        <translation>Remove all points</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Maxilla</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Mandible</translation>
    </message>
    <message>
        <source>Set panoramic curve</source>
        <translation>Set panoramic curve</translation>
    </message>
    <message>
        <source>[mm]</source>
        <translation>[mm]</translation>
    </message>
    <message>
        <source>Th:</source>
        <translation>Th:</translation>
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
        <translation>Value</translation>
    </message>
    <message>
        <source>Hu</source>
        <translation>Hu</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>Sharpen</translation>
    </message>
    <message>
        <source>Panoramic curve</source>
        <translation>Panoramic curve</translation>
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
        <translation>Add implant</translation>
    </message>
    <message>
        <source>Add mandible implant</source>
        <translation>Add mandible implant</translation>
    </message>
    <message>
        <source>Add maxilla implant</source>
        <translation>Add maxilla implant</translation>
    </message>
    <message>
        <source>Finish nerve points</source>
        <translation>Finish nerve points</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::DiagnosticWizard</name>
    <message>
        <source>Crossbite</source>
        <translation>Crossbite</translation>
    </message>
    <message>
        <source>Overhang</source>
        <translation>Overhang</translation>
    </message>
    <message>
        <source>Asymetry</source>
        <translation>Asymmetry</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Overbite</translation>
    </message>
    <message>
        <source>Openbite</source>
        <translation>Openbite</translation>
    </message>
    <message>
        <source>Crossbite front/back</source>
        <translation>Crossbite front/back</translation>
    </message>
    <message>
        <source>Openbite front</source>
        <translation>Openbite front</translation>
    </message>
    <message>
        <source>Present milk teeth</source>
        <translation>Present milk teeth</translation>
    </message>
    <message>
        <source>Ectopic eruption</source>
        <translation>Ectopic eruption</translation>
    </message>
    <message>
        <source>Additional teeth</source>
        <translation>Additional teeth</translation>
    </message>
    <message>
        <source>Delayed teeth eruption</source>
        <translation>Delayed teeth eruption</translation>
    </message>
    <message>
        <source>Ankylosis milk molars</source>
        <translation>Ankylosis milk molars</translation>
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
        <translation>Primary eruption disorder</translation>
    </message>
    <message>
        <source>Traumatic teeth displacement</source>
        <translation>Traumatic teeth displacement</translation>
    </message>
    <message>
        <source>Diagnosis made by:</source>
        <translation>Diagnosis made by:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>Diagnostic</translation>
    </message>
    <message>
        <source>If patient end growth</source>
        <translation>If patient end growth</translation>
    </message>
    <message>
        <source>Front-back</source>
        <translation>Front-back</translation>
    </message>
    <message>
        <source>Class I</source>
        <translation>Class I</translation>
    </message>
    <message>
        <source>Class II, gr. 1</source>
        <translation>Class II, gr. 1</translation>
    </message>
    <message>
        <source>Class II, gr. 2</source>
        <translation>Class II, gr. 2</translation>
    </message>
    <message>
        <source>Class III</source>
        <translation>Class III</translation>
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
        <translation>Transverse</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>skeletal asymetry</source>
        <translation>skeletal asymmetry</translation>
    </message>
    <message>
        <source>dental asymetry</source>
        <translation>dental asymmetry</translation>
    </message>
    <message>
        <source>Lack of permanent teeth</source>
        <translation>Lack of permanent teeth</translation>
    </message>
    <message>
        <source>Different</source>
        <translation>Different</translation>
    </message>
    <message>
        <source>Crowding</source>
        <translation>Crowding</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>YES</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>Only brackets</source>
        <translation>Only brackets</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>Additional</translation>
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
        <translation>Surgery</translation>
    </message>
    <message>
        <source>Bite problems</source>
        <translation>Bite problems</translation>
    </message>
    <message>
        <source>Patient</source>
        <translation>Patient</translation>
    </message>
    <message>
        <source>mature</source>
        <translation>mature</translation>
    </message>
    <message>
        <source>kid</source>
        <translation>kid</translation>
    </message>
    <message>
        <source>Defect</source>
        <translation>Defect</translation>
    </message>
    <message>
        <source>skeletal defect</source>
        <translation>skeletal defect</translation>
    </message>
    <message>
        <source>dental defect</source>
        <translation>dental defect</translation>
    </message>
    <message>
        <source>Additional disease</source>
        <translation>Additional disease</translation>
    </message>
    <message>
        <source>Orthodontic treatment</source>
        <translation>Orthodontic treatment</translation>
    </message>
    <message>
        <source>Additional devices</source>
        <translation>Additional devices</translation>
    </message>
    <message>
        <source>Treatment orto/perio/protet/implant</source>
        <translation>Treatment orto/perio/protet/implant</translation>
    </message>
    <message>
        <source>Necessary surgical treatment</source>
        <translation>Necessary surgical treatment</translation>
    </message>
    <message>
        <source>Orthodontic treatment (camouflage)</source>
        <translation>Orthodontic treatment (camouflage)</translation>
    </message>
    <message>
        <source>Patient end growth</source>
        <translation>Patient end growth</translation>
    </message>
    <message>
        <source>Add diseases (ex. perio, ssz, no many teeth, different) that require specialized treatment</source>
        <translation>Add diseases (ex. perio, ssz, no many teeth, different) that require specialized treatment</translation>
    </message>
    <message>
        <source>Add devices</source>
        <translation>Add devices</translation>
    </message>
    <message>
        <source>Defect type</source>
        <translation>Defect type</translation>
    </message>
    <message>
        <source>Growth affect effects of treatment</source>
        <translation>Growth affect effects of treatment</translation>
    </message>
    <message>
        <source>Necessary surgery</source>
        <translation>Necessary surgery</translation>
    </message>
    <message>
        <source>Orthodontic TreatmentAddDevices (camouflage)</source>
        <translation>Orthodontic treatment, additional devices (camouflage)</translation>
    </message>
    <message>
        <source>Orthopedic treatments / functional necessary</source>
        <translation>Orthopedic treatments / functional necessary</translation>
    </message>
    <message>
        <source>Growth makes it difficult to treatment</source>
        <translation>Growth makes it difficult to treatment</translation>
    </message>
    <message>
        <source>Initial / limited treatment recommended</source>
        <translation>Initial / limited treatment recommended</translation>
    </message>
    <message>
        <source>Observation then orthodontic treatment</source>
        <translation>Observation then orthodontic treatment</translation>
    </message>
    <message>
        <source>Observation then orthodontic treatment (possibly camouflage)</source>
        <translation>Observation then orthodontic treatment (possibly camouflage)</translation>
    </message>
    <message>
        <source>Narrow jaw</source>
        <translation>Narrow jaw</translation>
    </message>
    <message>
        <source>Defects class 3</source>
        <translation>Defects class 3</translation>
    </message>
    <message>
        <source>Defects class 2</source>
        <translation>Defects class 2</translation>
    </message>
    <message>
        <source>Overbite/short face, Openbite/long face</source>
        <translation>Overbite/short face, Openbite/long face</translation>
    </message>
    <message>
        <source>Necessary orthopedic effect</source>
        <translation>Necessary orthopedic effect</translation>
    </message>
    <message>
        <source>Patient age</source>
        <translation>Patient age</translation>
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
        <translation>Age: &lt;11</translation>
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
        <translation>Age: 11-15</translation>
    </message>
    <message>
        <source>Hyrax</source>
        <translation>Hyrax</translation>
    </message>
    <message>
        <source>Palatal implants</source>
        <translation>Palatal implants</translation>
    </message>
    <message>
        <source>Age: &gt; 15</source>
        <translation>Age: &gt; 15</translation>
    </message>
    <message>
        <source>SARPE</source>
        <translation>SARPE</translation>
    </message>
    <message>
        <source>Age is not essential</source>
        <translation>Age is not essential</translation>
    </message>
    <message>
        <source>Patient during puberty</source>
        <translation>Patient during puberty</translation>
    </message>
    <message>
        <source>Puberty was</source>
        <translation>Puberty was</translation>
    </message>
    <message>
        <source>Camuflage posible?</source>
        <translation>Camouflage possible?</translation>
    </message>
    <message>
        <source>No orthopedic effect</source>
        <translation>No orthopedic effect</translation>
    </message>
    <message>
        <source>Correction of anterior crossbite</source>
        <translation>Correction of anterior crossbite</translation>
    </message>
    <message>
        <source>Defect concerns:</source>
        <translation>Defect concerns:</translation>
    </message>
    <message>
        <source>Mx</source>
        <translation>Mx</translation>
    </message>
    <message>
        <source>Mn</source>
        <translation>Mn</translation>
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
        <translation>Age &lt; 10</translation>
    </message>
    <message>
        <source>Face mask</source>
        <translation>Face mask</translation>
    </message>
    <message>
        <source>Age &gt; 10</source>
        <translation>Age &gt; 10</translation>
    </message>
    <message>
        <source>Does anyone in the family had a similar defect?</source>
        <translation>Has anyone in the family had a similar defect?</translation>
    </message>
    <message>
        <source>Had</source>
        <translation>Had</translation>
    </message>
    <message>
        <source>Patient before or on begining puberty?</source>
        <translation>Patient before or at the beginning of puberty?</translation>
    </message>
    <message>
        <source>DIAGNOSIS</source>
        <translation>DIAGNOSIS</translation>
    </message>
    <message>
        <source>TREAT</source>
        <translation>TREAT</translation>
    </message>
    <message>
        <source>NO Treat</source>
        <translation>NO Treat</translation>
    </message>
    <message>
        <source>NO Treat device</source>
        <translation>NO Treat device</translation>
    </message>
    <message>
        <source>NO Treat temporary</source>
        <translation>NO Treat temporary</translation>
    </message>
    <message>
        <source>DIAGNOSIS - camuflage treatment</source>
        <translation>DIAGNOSIS - camouflage treatment</translation>
    </message>
    <message>
        <source>DIAGNOSIS - surgery</source>
        <translation>DIAGNOSIS - surgery</translation>
    </message>
    <message>
        <source>DIAGNOSIS - wait for puberty</source>
        <translation>DIAGNOSIS - wait for puberty</translation>
    </message>
    <message>
        <source>DIAGNOSIS - Adjust the position of the incisors and wait for puberty</source>
        <translation>DIAGNOSIS - Adjust the position of the incisors and wait for puberty</translation>
    </message>
    <message>
        <source>DIAGNOSIS - cure to correct anterior crossbite</source>
        <translation>DIAGNOSIS - cure to correct anterior crossbite</translation>
    </message>
    <message>
        <source>Treat</source>
        <translation>Treat</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Problems</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Age</translation>
    </message>
    <message>
        <source>Mature</source>
        <translation>Mature</translation>
    </message>
    <message>
        <source>No treat</source>
        <translation>No treat</translation>
    </message>
    <message>
        <source>Kid</source>
        <translation>Kid</translation>
    </message>
    <message>
        <source>End growth</source>
        <translation>End growth</translation>
    </message>
    <message>
        <source>Add diseases</source>
        <translation>Add diseases</translation>
    </message>
    <message>
        <source>Treatment effectivnes</source>
        <translation>Treatment effectiveness</translation>
    </message>
    <message>
        <source>Ortophedic treatment</source>
        <translation>Orthopedic treatment</translation>
    </message>
    <message>
        <source>Growth problem</source>
        <translation>Growth problem</translation>
    </message>
    <message>
        <source>Pre treatment</source>
        <translation>Pre treatment</translation>
    </message>
    <message>
        <source>Observation treatment</source>
        <translation>Observation treatment</translation>
    </message>
    <message>
        <source>Age &lt; 11</source>
        <translation>Age &lt; 11</translation>
    </message>
    <message>
        <source>Age 11-15</source>
        <translation>Age 11-15</translation>
    </message>
    <message>
        <source>Age &gt; 15</source>
        <translation>Age &gt; 15</translation>
    </message>
    <message>
        <source>Class 2</source>
        <translation>Class 2</translation>
    </message>
    <message>
        <source>During puberty</source>
        <translation>During puberty</translation>
    </message>
    <message>
        <source>Was prubery</source>
        <translation>Was puberty</translation>
    </message>
    <message>
        <source>Camuflage</source>
        <translation>Camouflage</translation>
    </message>
    <message>
        <source>Class 3</source>
        <translation>Class 3</translation>
    </message>
    <message>
        <source>Mx or Mn</source>
        <translation>Mx or Mn</translation>
    </message>
    <message>
        <source>Is defect in family</source>
        <translation>Is defect in family</translation>
    </message>
    <message>
        <source>Defect in family</source>
        <translation>Defect in family</translation>
    </message>
    <message>
        <source>No defect in family</source>
        <translation>No defect in family</translation>
    </message>
    <message>
        <source>Shortface / longface</source>
        <translation>Shortface / longface</translation>
    </message>
    <message>
        <source>Treat </source>
        <translation>Treat </translation>
    </message>
    <message>
        <source>Puberty</source>
        <translation>Puberty</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::DoctorInterviewWizard</name>
    <message>
        <source>1. Speech</source>
        <translation>1. Speech</translation>
    </message>
    <message>
        <source>Speech correct</source>
        <translation>Speech correct</translation>
    </message>
    <message>
        <source>Spech i	ncorrect</source>
        <translation>Speech incorrect</translation>
    </message>
    <message>
        <source>2. Face proportion</source>
        <translation>2. Face proportion</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Correct</translation>
    </message>
    <message>
        <source>Incorrect</source>
        <translation>Incorrect</translation>
    </message>
    <message>
        <source>3. Gingival smile</source>
        <translation>3. Gingival smile</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>YES</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>4. During smile are lip excessively covers the upper incisors?</source>
        <translation>4. During smile are lip excessively covers the upper incisors?</translation>
    </message>
    <message>
        <source>5. Black corridors</source>
        <translation>5. Black corridors</translation>
    </message>
    <message>
        <source>6. Mandible motion range</source>
        <translation>6. Mandible motion range</translation>
    </message>
    <message>
        <source>In norm</source>
        <translation>In norm</translation>
    </message>
    <message>
        <source>Limited</source>
        <translation>Limited</translation>
    </message>
    <message>
        <source>7. Proportions of teeth</source>
        <translation>7. Proportions of teeth</translation>
    </message>
    <message>
        <source>8. Gingiva construction</source>
        <translation>8. Gingiva construction</translation>
    </message>
    <message>
        <source>Gingiva correct</source>
        <translation>Gingiva correct</translation>
    </message>
    <message>
        <source>Gingiva incorrect</source>
        <translation>Gingiva incorrect</translation>
    </message>
    <message>
        <source>9. Oral hygiene</source>
        <translation>9. Oral hygiene</translation>
    </message>
    <message>
        <source>1 - bad</source>
        <translation>1 - bad</translation>
    </message>
    <message>
        <source>5 - good</source>
        <translation>5 - good</translation>
    </message>
    <message>
        <source>10. Is required professional hygienisation?</source>
        <translation>10. Is required professional hygienisation?</translation>
    </message>
    <message>
        <source>11. Necessary medical treatment</source>
        <translation>11. Necessary medical treatment</translation>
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
        <translation>13. Other notes?</translation>
    </message>
    <message>
        <source>Clinical study</source>
        <translation>Clinical study</translation>
    </message>
    <message>
        <source>4. During smile</source>
        <translation>4. During smile</translation>
    </message>
    <message>
        <source>10. Professional hygienisation</source>
        <translation>10. Professional hygienisation</translation>
    </message>
    <message>
        <source>12. Inflammations</source>
        <translation>12. Inflammations</translation>
    </message>
    <message>
        <source>13. Other notes</source>
        <translation>13. Other notes</translation>
    </message>
    <message>
        <source>14. RTG</source>
        <translation>14. RTG</translation>
    </message>
    <message>
        <source>12. Inflammation</source>
        <translation>12. Inflammation</translation>
    </message>
    <message>
        <source>Pantomogram</source>
        <translation>Pantomogram</translation>
    </message>
    <message>
        <source>Cephalogram</source>
        <translation>Cephalogram</translation>
    </message>
    <message>
        <source>Teeth RTG</source>
        <translation>Teeth RTG</translation>
    </message>
    <message>
        <source>Temporomandibular joints</source>
        <translation>Temporomandibular joints</translation>
    </message>
    <message>
        <source>In close</source>
        <translation>In close</translation>
    </message>
    <message>
        <source>In open</source>
        <translation>In open</translation>
    </message>
    <message>
        <source>Volumetric tomography</source>
        <translation>Volumetric tomography</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Maxilla</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Mandible</translation>
    </message>
    <message>
        <source>Different</source>
        <translation>Different</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::DrillGuideDialog</name>
    <message>
        <source>Drill Guide</source>
        <translation>Drill Guide</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>I have created panoramic curve</source>
        <translation>I have created panoramic curve</translation>
    </message>
    <message>
        <source>Patient name</source>
        <translation>Patient name</translation>
    </message>
    <message>
        <source>Patient info</source>
        <translation>Patient info</translation>
    </message>
    <message>
        <source>Maxilla implants</source>
        <translation>Maxilla implants</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::DrillGuideTabWidget</name>
    <message>
        <source>Pick drill guide region points</source>
        <translation>Pick drill guide region points</translation>
    </message>
    <message>
        <source>Create drill guide</source>
        <translation>Create drill guide</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Thickness</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Inverse direction</source>
        <translation>Inverse direction</translation>
    </message>
    <message>
        <source>Add sleeves</source>
        <translation>Add sleeves</translation>
    </message>
    <message>
        <source>Fill the entire drill guide region</source>
        <translation>Fill the entire drill guide region</translation>
    </message>
    <message>
        <source>Tool diameter</source>
        <translation>Tool diameter</translation>
    </message>
    <message>
        <source>Height to stopper</source>
        <translation>Height to stopper</translation>
    </message>
    <message>
        <source>Show implants</source>
        <translation>Show implants</translation>
    </message>
    <message>
        <source>Show abutments</source>
        <translation>Show abutments</translation>
    </message>
    <message>
        <source>Show inserts</source>
        <translation>Show inserts</translation>
    </message>
    <message>
        <source>Show sleeves</source>
        <translation>Show sleeves</translation>
    </message>
    <message>
        <source>We have noticed that:</source>
        <translation>We have noticed that:</translation>
    </message>
    <message>
        <source>Nerves are not created</source>
        <translation>Nerves are not created</translation>
    </message>
    <message>
        <source>Nerves are hidden</source>
        <translation>Nerves are hidden</translation>
    </message>
    <message>
        <source>Implants are hidden</source>
        <translation>Implants are hidden</translation>
    </message>
    <message>
        <source>Do you still want to create drill guide ?</source>
        <translation>Do you still want to create drill guide ?</translation>
    </message>
    <message>
        <source>Checking safety zones</source>
        <translation>Checking safety zones</translation>
    </message>
    <message>
        <source>Please check distance between</source>
        <translation>Please check distance between</translation>
    </message>
    <message>
        <source>and</source>
        <translation>and</translation>
    </message>
    <message>
        <source>There was a problem during creation of some parts of drill guide</source>
        <translation>There was a problem during creation of some parts of drill guide</translation>
    </message>
    <message>
        <source>Error during creation of drill guide</source>
        <translation>Error during creation of drill guide</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::DynamicInterviewWidget</name>
    <message>
        <source>Interview - READONLY</source>
        <translation>Interview - READONLY</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>Interview</translation>
    </message>
    <message>
        <source>Interview date:</source>
        <translation>Interview date:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ExportCephalometryDialog</name>
    <message>
        <source>Export cephalometry</source>
        <translation>Export cephalometry</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::FTPManagementDialog</name>
    <message>
        <source>FTP Management</source>
        <translation>FTP Management</translation>
    </message>
    <message>
        <source>FTP Tools</source>
        <translation>FTP Tools</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>Client ID</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>Refresh main directory</source>
        <translation>Refresh main directory</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modified</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>BLOCKED for client</source>
        <translation>BLOCKED for client</translation>
    </message>
    <message>
        <source>Sent to client for checking</source>
        <translation>Sent to client for checking</translation>
    </message>
    <message>
        <source>Sent by client</source>
        <translation>Sent by client</translation>
    </message>
    <message>
        <source>Accepted by client</source>
        <translation>Accepted by client</translation>
    </message>
    <message>
        <source>Downloading model</source>
        <translation>Downloading model</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Create directory</source>
        <translation>Create directory</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Block model file</source>
        <translation>Block model file</translation>
    </message>
    <message>
        <source>Block and download model file</source>
        <translation>Block and download model file</translation>
    </message>
    <message>
        <source>Unblock selected model file</source>
        <translation>Unblock selected model file</translation>
    </message>
    <message>
        <source>Delete this file</source>
        <translation>Delete this file</translation>
    </message>
    <message>
        <source>Directory creation</source>
        <translation>Directory creation</translation>
    </message>
    <message>
        <source>Directory name: </source>
        <translation>Directory name: </translation>
    </message>
    <message>
        <source>Save file as</source>
        <translation>Save file as</translation>
    </message>
    <message>
        <source>Delete file</source>
        <translation>Delete file</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot; from the server?</source>
        <translation>Delete &quot;%1&quot; from the server?</translation>
    </message>
    <message>
        <source>Open model</source>
        <translation>Open model</translation>
    </message>
    <message>
        <source>Do you want to open downloaded model?</source>
        <translation>Do you want to open downloaded model?</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::FilterTabWidget</name>
    <message>
        <source>Minimum value</source>
        <translation>Minimum value</translation>
    </message>
    <message>
        <source>Maximum value</source>
        <translation>Maximum value</translation>
    </message>
    <message>
        <source>Predefined</source>
        <translation>Predefined</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>Threshold values</source>
        <translation>Threshold values</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Adjustments</translation>
    </message>
    <message>
        <source>Create 3D object</source>
        <translation>Create 3D object</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>High</source>
        <translation>High</translation>
    </message>
    <message>
        <source>Very high</source>
        <translation>Very high</translation>
    </message>
    <message>
        <source>Very high (3D printer only)</source>
        <translation>Very high (3D printer only)</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Soft tissue</source>
        <translation>Soft tissue</translation>
    </message>
    <message>
        <source>Bones</source>
        <translation>Bones</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Teeth</translation>
    </message>
    <message>
        <source>Create mask</source>
        <translation>Create mask</translation>
    </message>
    <message>
        <source>Create empty mask</source>
        <translation>Create empty mask</translation>
    </message>
    <message>
        <source>Add mask point</source>
        <translation>Add mask point</translation>
    </message>
    <message>
        <source>Remove mask point</source>
        <translation>Remove mask point</translation>
    </message>
    <message>
        <source>Change mask name</source>
        <translation>Change mask name</translation>
    </message>
    <message>
        <source>Change mask color</source>
        <translation>Change mask color</translation>
    </message>
    <message>
        <source>Remove mask</source>
        <translation>Remove mask</translation>
    </message>
    <message>
        <source>Creating 3D object error</source>
        <translation>Creating 3D object error</translation>
    </message>
    <message>
        <source>Not enough memory. Do you want to clear undo history and try again ?</source>
        <translation>Not enough memory. Do you want to clear undo history and try again ?</translation>
    </message>
    <message>
        <source>Not enough memory. Try to use lower quality settings.</source>
        <translation>Not enough memory. Try to use lower quality settings.</translation>
    </message>
    <message>
        <source>Creating the 3D object failed.</source>
        <translation>Creating the 3D object failed.</translation>
    </message>
    <message>
        <source>Volume range </source>
        <translation>Volume range </translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>New name:</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::FindBestOcclustionWidget</name>
    <message>
        <source>Calculate</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Find best occlusion tool</source>
        <translation>Find best occlusion tool</translation>
    </message>
    <message>
        <source>Find best occlusion for object</source>
        <translation>Find best occlusion for object</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Object</translation>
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
        <translation>Use rotation for calculations</translation>
    </message>
    <message>
        <source>Use translation for calculations</source>
        <translation>Use translation for calculations</translation>
    </message>
    <message>
        <source>X-axis rotation</source>
        <translation>X-axis rotation</translation>
    </message>
    <message>
        <source>X-axis translation</source>
        <translation>X-axis translation</translation>
    </message>
    <message>
        <source>Y-axis rotation</source>
        <translation>Y-axis rotation</translation>
    </message>
    <message>
        <source>Y-axis translation</source>
        <translation>Y-axis translation</translation>
    </message>
    <message>
        <source>Z-axis rotation</source>
        <translation>Z-axis rotation</translation>
    </message>
    <message>
        <source>Z-axis translation</source>
        <translation>Z-axis translation</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Steps</translation>
    </message>
    <message>
        <source>Step size (degrees)</source>
        <translation>Step size (degrees)</translation>
    </message>
    <message>
        <source>Step size (mm)</source>
        <translation>Step size (mm)</translation>
    </message>
    <message>
        <source>Required calculation steps: %1 </source>
        <translation>Required calculation steps: %1 </translation>
    </message>
</context>
<context>
    <name>Zelk::Components::GLWidget</name>
    <message>
        <source>Set model</source>
        <translation>Set model</translation>
    </message>
    <message>
        <source>Set note</source>
        <translation>Set note</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>Pick picture</translation>
    </message>
    <message>
        <source>Pick note</source>
        <translation>Pick note</translation>
    </message>
    <message>
        <source>Set minimum tooth distance</source>
        <translation>Set minimum tooth distance</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Distance:</translation>
    </message>
    <message>
        <source>Set tooth distal stripping (-)</source>
        <translation>Set tooth distal stripping (-)</translation>
    </message>
    <message>
        <source>Set tooth mesial stripping (-)</source>
        <translation>Set tooth mesial stripping (-)</translation>
    </message>
    <message>
        <source>Stripping:</source>
        <translation>Stripping:</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accept</translation>
    </message>
    <message>
        <source>CTRL - translate</source>
        <translation>CTRL - translate</translation>
    </message>
    <message>
        <source>SHIFT - rotation</source>
        <translation>SHIFT - rotation</translation>
    </message>
    <message>
        <source>CTRL + SHIFT - rotation around long axis</source>
        <translation>CTRL + SHIFT - rotation around long axis</translation>
    </message>
    <message>
        <source>ALT + M.WHEEL - slow movement</source>
        <translation>ALT + M.WHEEL - slow movement</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Front</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Set minimal tooth distance</source>
        <translation>Set minimal tooth distance</translation>
    </message>
    <message>
        <source>Set newest note</source>
        <translation>Set newest note</translation>
    </message>
    <message>
        <source>Set oldest note</source>
        <translation>Set oldest note</translation>
    </message>
    <message>
        <source>Set picture</source>
        <translation>Set picture</translation>
    </message>
    <message>
        <source>Set tooth distal stripping</source>
        <translation>Set tooth distal stripping</translation>
    </message>
    <message>
        <source>Set tooth mesial stripping</source>
        <translation>Set tooth mesial stripping</translation>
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
        <translation>XY-plane grid</translation>
    </message>
    <message>
        <source>YZ-plane grid</source>
        <translation>YZ-plane grid</translation>
    </message>
    <message>
        <source>ZX-plane grid</source>
        <translation>ZX-plane grid</translation>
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
        <translation>First name</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Last name</translation>
    </message>
    <message>
        <source>PESEL</source>
        <translation>National ID number</translation>
    </message>
    <message>
        <source>ID Card type</source>
        <translation>ID Card type</translation>
    </message>
    <message>
        <source>ID Card number</source>
        <translation>ID Card number</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Quit without saving</source>
        <translation>Quit without saving</translation>
    </message>
    <message>
        <source>Edit guardian</source>
        <translation>Edit guardian</translation>
    </message>
    <message>
        <source>Add new guardian</source>
        <translation>Add new guardian</translation>
    </message>
    <message>
        <source>Confirm quiting</source>
        <translation>Confirm quitting</translation>
    </message>
    <message>
        <source>Are you sure you want to quit without saving?</source>
        <translation>Are you sure you want to quit without saving?</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::GuardianFormDialog</name>
    <message>
        <source>First name: </source>
        <translation>First name: </translation>
    </message>
    <message>
        <source>Last name: </source>
        <translation>Last name: </translation>
    </message>
    <message>
        <source>PESEL: </source>
        <translation>National ID number: </translation>
    </message>
    <message>
        <source>Identity card</source>
        <translation>Identity card</translation>
    </message>
    <message>
        <source>Driver licence</source>
        <translation>Driver licence</translation>
    </message>
    <message>
        <source>Passport</source>
        <translation>Passport</translation>
    </message>
    <message>
        <source>Different</source>
        <comment>Inny rodzaj dokumentu</comment>
        <translation>Different</translation>
    </message>
    <message>
        <source>ID Card type: </source>
        <translation>ID Card type: </translation>
    </message>
    <message>
        <source>What type?: </source>
        <translation>What type?: </translation>
    </message>
    <message>
        <source>ID Card number: </source>
        <translation>ID Card number: </translation>
    </message>
    <message>
        <source>Phone number: </source>
        <translation>Phone number: </translation>
    </message>
    <message>
        <source>E-mail: </source>
        <translation>E-mail: </translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Fill form</source>
        <translation>Fill form</translation>
    </message>
    <message>
        <source>Please fill required fields</source>
        <translation>Please fill required fields</translation>
    </message>
    <message>
        <source>Email error</source>
        <translation>Email error</translation>
    </message>
    <message>
        <source>Email is incorrect. Please check and enter again</source>
        <translation>Email is incorrect. Please check and enter again</translation>
    </message>
    <message>
        <source>Field left empty</source>
        <translation>Field left empty</translation>
    </message>
    <message>
        <source>Do you want add guradian without email?</source>
        <translation>Do you want add guardian without email?</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::GuideTabWidget</name>
    <message>
        <source>1. Import DICOM files</source>
        <translation>1. Import DICOM files</translation>
    </message>
    <message>
        <source>2. Bone filters</source>
        <translation>2. Bone filters</translation>
    </message>
    <message>
        <source>3. Global coordinate system</source>
        <translation>3. Global coordinate system</translation>
    </message>
    <message>
        <source>4. Zelk model</source>
        <translation>4. Zelk model</translation>
    </message>
    <message>
        <source>5. Superimposition</source>
        <translation>5. Superimposition</translation>
    </message>
    <message>
        <source>6. Create 3D objects</source>
        <translation>6. Create 3D objects</translation>
    </message>
    <message>
        <source>7. Surgery</source>
        <translation>7. Surgery</translation>
    </message>
    <message>
        <source>8. Movements</source>
        <translation>8. Movements</translation>
    </message>
    <message>
        <source>9. Wafer</source>
        <translation>9. Wafer</translation>
    </message>
    <message>
        <source>Import DICOM files</source>
        <translation>Import DICOM files</translation>
    </message>
    <message>
        <source>Open Zelk model</source>
        <translation>Open Zelk model</translation>
    </message>
    <message>
        <source>Remove bases</source>
        <translation>Remove bases</translation>
    </message>
    <message>
        <source>Remove invisible (cut) objects</source>
        <translation>Remove invisible (cut) objects</translation>
    </message>
    <message>
        <source>Show Maxilla</source>
        <translation>Show Maxilla</translation>
    </message>
    <message>
        <source>Show Mandible</source>
        <translation>Show Mandible</translation>
    </message>
    <message>
        <source>Split object</source>
        <translation>Split object</translation>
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
        <translation>Add only 3D model</translation>
    </message>
    <message>
        <source>Merge it another model</source>
        <translation>Merge it another model</translation>
    </message>
    <message>
        <source>How to add a new model?</source>
        <translation>How to add a new model?</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImageChoiceWindow</name>
    <message>
        <source>Choose picture</source>
        <translation>Choose picture</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImageWidget</name>
    <message>
        <source>Change thickness</source>
        <translation>Change thickness</translation>
    </message>
    <message>
        <source>Thickness:</source>
        <translation>Thickness:</translation>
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
        <translation>Show density value</translation>
    </message>
    <message>
        <source>Set sharpen factor</source>
        <translation>Set sharpen factor</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImplantReplaceDialog</name>
    <message>
        <source>Replace implant</source>
        <translation>Replace implant</translation>
    </message>
    <message>
        <source>Repalce with</source>
        <translation>Replace with</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImplantsCreatorDialog</name>
    <message>
        <source>Implant creator</source>
        <translation>Implant creator</translation>
    </message>
    <message>
        <source>Producer</source>
        <translation>Producer</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Pick</source>
        <translation>Pick</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Implant</source>
        <translation>Implant</translation>
    </message>
    <message>
        <source>Abutment</source>
        <translation>Abutment</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Show all layers</source>
        <translation>Show all layers</translation>
    </message>
    <message>
        <source>Implant layer</source>
        <translation>Implant layer</translation>
    </message>
    <message>
        <source>Number of segments</source>
        <translation>Number of segments</translation>
    </message>
    <message>
        <source>Bone level offset</source>
        <translation>Bone level offset</translation>
    </message>
    <message>
        <source>Layer offset</source>
        <translation>Layer offset</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Please enter the name of the producer.
</source>
        <translation>Please enter the name of the producer.
</translation>
    </message>
    <message>
        <source>Please enter the name of the line.
</source>
        <translation>Please enter the name of the line.
</translation>
    </message>
    <message>
        <source>Please enter the name of the implant.
</source>
        <translation>Please enter the name of the implant.
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Implant &apos;%1 - %2 - %3&apos; is already in the Implants Library!
Please change the name of the implant.</source>
        <translation>Implant &apos;%1 - %2 - %3&apos; is already in the Implants Library!
Please change the name of the implant.</translation>
    </message>
    <message>
        <source>Implant must have at least one segment.
</source>
        <translation>Implant must have at least one segment.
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
        <translation>Height</translation>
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
        <translation>Implant draw</translation>
    </message>
    <message>
        <source>Total height</source>
        <translation>Total height</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImplantsLibraryDialog</name>
    <message>
        <source>Implants library</source>
        <translation>Implants library</translation>
    </message>
    <message>
        <source>Producer</source>
        <translation>Producer</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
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
        <translation>Abutment</translation>
    </message>
    <message>
        <source>Create new implant</source>
        <translation>Create new implant</translation>
    </message>
    <message>
        <source>Edit implant</source>
        <translation>Edit implant</translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation>Remove implant</translation>
    </message>
    <message>
        <source>Import library</source>
        <translation>Import library</translation>
    </message>
    <message>
        <source>Export library</source>
        <translation>Export library</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Use implant</source>
        <translation>Use implant</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Wax-up</source>
        <translation>Wax-up</translation>
    </message>
    <message>
        <source>Add wax-up</source>
        <translation>Add wax-up</translation>
    </message>
    <message>
        <source>The implants library could not be saved.</source>
        <translation>The implants library could not be saved.</translation>
    </message>
    <message>
        <source>Are you sure to remove selected implant ?</source>
        <translation>Are you sure to remove selected implant ?</translation>
    </message>
    <message>
        <source>Export implants library</source>
        <translation>Export implants library</translation>
    </message>
    <message>
        <source>Export only selected implants [Yes] or export all implants [No] ?</source>
        <translation>Export only selected implants [Yes] or export all implants [No] ?</translation>
    </message>
    <message>
        <source>Implants library (*.il)</source>
        <translation>Implants library (*.il)</translation>
    </message>
    <message>
        <source>The implants library could not be written to %1.</source>
        <translation>The implants library could not be written to %1.</translation>
    </message>
    <message>
        <source>Import finished succesfully</source>
        <translation>Import finished successfully</translation>
    </message>
    <message>
        <source>Imported %1 implants. Skiped %2 implants. Overwritten %3 implants.</source>
        <translation>Imported %1 implants. Skipped %2 implants. Overwritten %3 implants.</translation>
    </message>
    <message>
        <source>Implants library (*.il);;Implants library (*.xml)</source>
        <translation>Implants library (*.il);;Implants library (*.xml)</translation>
    </message>
    <message>
        <source>Import error</source>
        <translation>Import error</translation>
    </message>
    <message>
        <source>Error during importing library</source>
        <translation>Error during importing library</translation>
    </message>
    <message>
        <source>Implant import</source>
        <translation>Implant import</translation>
    </message>
    <message>
        <source>Found %1 implants ready to import</source>
        <translation>Found %1 implants ready to import</translation>
    </message>
    <message>
        <source>Imported %1 implants. Skiped %2 implants. Overwritten %3 implants.
%4 of %5 files could not be imported: %6</source>
        <translation>Imported %1 implants. Skipped %2 implants. Overwritten %3 implants.
%4 of %5 files could not be imported: %6</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImplantsTabWidget</name>
    <message>
        <source>Locked</source>
        <translation>Locked</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Unlocked</translation>
    </message>
    <message>
        <source>THIS DATA IS PROVIDED &quot;AS IS&quot; AND WITHOUT ANY WARRANTIES AS TO PERFORMANCE, ACCURACY OR MERCHANTABILITY. STATEMENTS WHICH THE SELLER&apos;S SALESPERSONS MAY HAVE MADE ABOUT THE DATA DO NOT CONSTITUTE WARRANTIES AND SHALL NOT BE RELIED ON BY THE USER IN DECIDING WHETHER TO USE THE DATA.

THIS DATA IS PROVIDED WITHOUT ANY EXPRESSED OR IMPLIED WARRANTIES WHATSOEVER. BECAUSE OF THE DIVERSITY OF CONDITIONS AND HARDWARE UNDER WHICH THE DATA MAY BE USED, NO WARRANTY OF FITNESS FOR A PARTICULAR PURPOSE IS OFFERED. THE USER IS ADVISED TO TEST THE DATA THOROUGHLY BEFORE RELYING ON IT. THE USER ACCEPTS THE DATA &quot;WITH ALL ITS FAULTS&quot;. THE USER MUST ASSUME THE ENTIRE RISK OF USING THE PROGRAM</source>
        <translation>THIS DATA IS PROVIDED &quot;AS IS&quot; AND WITHOUT ANY WARRANTIES AS TO PERFORMANCE, ACCURACY OR MERCHANTABILITY. STATEMENTS WHICH THE SELLER&apos;S SALESPERSONS MAY HAVE MADE ABOUT THE DATA DO NOT CONSTITUTE WARRANTIES AND SHALL NOT BE RELIED ON BY THE USER IN DECIDING WHETHER TO USE THE DATA.

THIS DATA IS PROVIDED WITHOUT ANY EXPRESSED OR IMPLIED WARRANTIES WHATSOEVER. BECAUSE OF THE DIVERSITY OF CONDITIONS AND HARDWARE UNDER WHICH THE DATA MAY BE USED, NO WARRANTY OF FITNESS FOR A PARTICULAR PURPOSE IS OFFERED. THE USER IS ADVISED TO TEST THE DATA THOROUGHLY BEFORE RELYING ON IT. THE USER ACCEPTS THE DATA &quot;WITH ALL ITS FAULTS&quot;. THE USER MUST ASSUME THE ENTIRE RISK OF USING THE PROGRAM</translation>
    </message>
    <message>
        <source>Show implants</source>
        <translation>Show implants</translation>
    </message>
    <message>
        <source>Show abutments</source>
        <translation>Show abutments</translation>
    </message>
    <message>
        <source>Show inserts</source>
        <translation>Show inserts</translation>
    </message>
    <message>
        <source>Show sleeves</source>
        <translation>Show sleeves</translation>
    </message>
    <message>
        <source>Show implants safety zones</source>
        <translation>Show implants safety zones</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Tooth</translation>
    </message>
    <message>
        <source>Leading</source>
        <translation>Leading</translation>
    </message>
    <message>
        <source>Change name</source>
        <translation>Change name</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>New name:</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Can not align selected abutment: top segment angle would be too wide</source>
        <translation>Can not align selected abutment: top segment angle would be too wide</translation>
    </message>
    <message>
        <source>Implants lock</source>
        <translation>Implants lock</translation>
    </message>
    <message>
        <source>Implants are already locked!</source>
        <translation>Implants are already locked!</translation>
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
        <translation>Crown</translation>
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
        <translation>Show scan bodies</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Generating implant failed!</source>
        <translation>Generating implant failed!</translation>
    </message>
    <message>
        <source>Import implant to library</source>
        <translation>Import implant to library</translation>
    </message>
    <message>
        <source>Implant with that name already exists. Overwrite ?</source>
        <translation>Implant with that name already exists. Overwrite ?</translation>
    </message>
    <message>
        <source>STLX files (*.stlx)</source>
        <translation>STLX files (*.stlx)</translation>
    </message>
    <message>
        <source>Save insert as</source>
        <translation>Save insert as</translation>
    </message>
    <message>
        <source>insert.stlx</source>
        <translation>insert.stlx</translation>
    </message>
    <message>
        <source>Save sleeve as</source>
        <translation>Save sleeve as</translation>
    </message>
    <message>
        <source>sleeve.stlx</source>
        <translation>sleeve.stlx</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>Export error</translation>
    </message>
    <message>
        <source>Can&apos;t export implant</source>
        <translation>Can&apos;t export implant</translation>
    </message>
    <message>
        <source>There is no %1 in implant</source>
        <translation>There is no %1 in implant</translation>
    </message>
    <message>
        <source>insert</source>
        <translation>insert</translation>
    </message>
    <message>
        <source>sleeve</source>
        <translation>sleeve</translation>
    </message>
    <message>
        <source>Error during file export</source>
        <translation>Error during file export</translation>
    </message>
    <message>
        <source>File upload</source>
        <translation>File upload</translation>
    </message>
    <message>
        <source>Object exported. Do not turn off computer before next message will appear.
Please check you mailbox in next 1 hour</source>
        <translation>Object exported. Do not turn off computer before next message will appear.
Please check you mailbox in next 1 hour</translation>
    </message>
    <message>
        <source>Scan bodies import</source>
        <translation>Scan bodies import</translation>
    </message>
    <message>
        <source>Found %1 scan bodies ready to import</source>
        <translation>Found %1 scan bodies ready to import</translation>
    </message>
    <message>
        <source>Error during importing scan bodies</source>
        <translation>Error during importing scan bodies</translation>
    </message>
    <message>
        <source>Imported %1 scan bodies.
Skipped %2 scan bodies.
Overwritten %3 scan bodies.</source>
        <translation>Imported %1 scan bodies.
Skipped %2 scan bodies.
Overwritten %3 scan bodies.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImportImplantsLibraryDialog</name>
    <message>
        <source>Import implants library options</source>
        <translation>Import implants library options</translation>
    </message>
    <message>
        <source>Overwrite library (delete current library and import new library)</source>
        <translation>Overwrite library (delete current library and import new library)</translation>
    </message>
    <message>
        <source>Append library (overwrite existing implants)</source>
        <translation>Append library (overwrite existing implants)</translation>
    </message>
    <message>
        <source>Append library (skip existing implants)</source>
        <translation>Append library (skip existing implants)</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImportScanBodiesDialog</name>
    <message>
        <source>Import scan bodies library options</source>
        <translation>Import scan bodies library options</translation>
    </message>
    <message>
        <source>Overwrite library (delete current library and import new library)</source>
        <translation>Overwrite library (delete current library and import new library)</translation>
    </message>
    <message>
        <source>Append library (overwrite existing scan bodies)</source>
        <translation>Append library (overwrite existing scan bodies)</translation>
    </message>
    <message>
        <source>Append library (skip existing scan bodies)</source>
        <translation>Append library (skip existing scan bodies)</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::InterviewTabWidget</name>
    <message>
        <source>Create interview</source>
        <translation>Create interview</translation>
    </message>
    <message>
        <source>Edit interview</source>
        <translation>Edit interview</translation>
    </message>
    <message>
        <source>Delete interview</source>
        <translation>Delete interview</translation>
    </message>
    <message>
        <source>Doctor interview</source>
        <translation>Doctor interview</translation>
    </message>
    <message>
        <source>Edit clinical study</source>
        <translation>Edit clinical study</translation>
    </message>
    <message>
        <source>Print clinical study</source>
        <translation>Print clinical study</translation>
    </message>
    <message>
        <source>Treatment schedule</source>
        <translation>Treatment schedule</translation>
    </message>
    <message>
        <source>Edit treatment schedule</source>
        <translation>Edit treatment schedule</translation>
    </message>
    <message>
        <source>Print treatment schedule</source>
        <translation>Print treatment schedule</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>Diagnostic</translation>
    </message>
    <message>
        <source>Edit diagnostic</source>
        <translation>Edit diagnostic</translation>
    </message>
    <message>
        <source>Start selected interview</source>
        <translation>Start selected interview</translation>
    </message>
    <message>
        <source>Interviews</source>
        <translation>Interviews</translation>
    </message>
    <message>
        <source>Clinical study</source>
        <translation>Clinical study</translation>
    </message>
    <message>
        <source>Qualification</source>
        <translation>Qualification</translation>
    </message>
    <message>
        <source>Treatment schedules</source>
        <translation>Treatment schedules</translation>
    </message>
    <message>
        <source>New interview</source>
        <translation>New interview</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>Interview</translation>
    </message>
    <message>
        <source>A taken interview is kept with the study and cannot be deleted</source>
        <translation>A taken interview is kept with the study and cannot be deleted</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::InterviewWizard</name>
    <message>
        <source>Interview name:</source>
        <translation>Interview name:</translation>
    </message>
    <message>
        <source>Question:</source>
        <translation>Question:</translation>
    </message>
    <message>
        <source>Template answear</source>
        <translation>Template answer</translation>
    </message>
    <message>
        <source>Add question</source>
        <translation>Add question</translation>
    </message>
    <message>
        <source>Save question</source>
        <translation>Save question</translation>
    </message>
    <message>
        <source>Remove question</source>
        <translation>Remove question</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Save question as new</source>
        <translation>Save question as new</translation>
    </message>
    <message>
        <source>Adding question error</source>
        <translation>Adding question error</translation>
    </message>
    <message>
        <source>Question is empty</source>
        <translation>Question is empty</translation>
    </message>
    <message>
        <source>Saving question error</source>
        <translation>Saving question error</translation>
    </message>
    <message>
        <source>Creating error</source>
        <translation>Creating error</translation>
    </message>
    <message>
        <source>Name is empty</source>
        <translation>Name is empty</translation>
    </message>
    <message>
        <source>Interview exists</source>
        <translation>Interview exists</translation>
    </message>
    <message>
        <source>An interview named &quot;%1&quot; exists already. Replace it?</source>
        <translation>An interview named &quot;%1&quot; exists already. Replace it?</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>Interview</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::LanguageDialog</name>
    <message>
        <source>Change language</source>
        <translation>Change language</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::LockStudyDialog</name>
    <message>
        <source>Lock study information</source>
        <translation>Lock study information</translation>
    </message>
    <message>
        <source>Locked by password</source>
        <translation>Locked by password</translation>
    </message>
    <message>
        <source>Current session lock</source>
        <translation>Current session lock</translation>
    </message>
    <message>
        <source>Implants movements</source>
        <translation>Implants movements</translation>
    </message>
    <message>
        <source>Object movements</source>
        <translation>Object movements</translation>
    </message>
    <message>
        <source>Object grouping</source>
        <translation>Object grouping</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Unlock</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Lock</translation>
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
        <translation>User</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Remember me</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::MacroProgramItemDialog</name>
    <message>
        <source>Macro program measurement</source>
        <translation>Macro program measurement</translation>
    </message>
    <message>
        <source>Macro measurement name</source>
        <translation>Macro measurement name</translation>
    </message>
    <message>
        <source>Macro measurement</source>
        <translation>Macro measurement</translation>
    </message>
    <message>
        <source>Measurement type</source>
        <translation>Measurement type</translation>
    </message>
    <message>
        <source>Point to point measurement</source>
        <translation>Point to point measurement</translation>
    </message>
    <message>
        <source>Angle measurement</source>
        <translation>Angle measurement</translation>
    </message>
    <message>
        <source>Overjet measurement</source>
        <translation>Overjet measurement</translation>
    </message>
    <message>
        <source>Overbite measurement</source>
        <translation>Overbite measurement</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::MeasurementsTabWidget</name>
    <message>
        <source>Change name</source>
        <translation>Change name</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>New name:</translation>
    </message>
    <message>
        <source>XML (*.xml)</source>
        <translation>XML (*.xml)</translation>
    </message>
    <message>
        <source>Macro program</source>
        <translation>Macro program</translation>
    </message>
    <message>
        <source>Add new macro</source>
        <translation>Add new macro</translation>
    </message>
    <message>
        <source>Macro name:</source>
        <translation>Macro name:</translation>
    </message>
    <message>
        <source>Import macro</source>
        <translation>Import macro</translation>
    </message>
    <message>
        <source>No macro programs could be read from the file %1.</source>
        <translation>No macro programs could be read from the file %1.</translation>
    </message>
    <message>
        <source>Export macro</source>
        <translation>Export macro</translation>
    </message>
    <message>
        <source>The macro program could not be written to the file %1.</source>
        <translation>The macro program could not be written to the file %1.</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>Horizontal plane</translation>
    </message>
    <message>
        <source>Sagittal plane</source>
        <translation>Sagittal plane</translation>
    </message>
    <message>
        <source>Frontal plane</source>
        <translation>Frontal plane</translation>
    </message>
    <message>
        <source>Section by current plane</source>
        <translation>Section by current plane</translation>
    </message>
    <message>
        <source>Inverse section</source>
        <translation>Inverse section</translation>
    </message>
    <message>
        <source>Reset section</source>
        <translation>Reset section</translation>
    </message>
    <message>
        <source>Add grid planes</source>
        <translation>Add grid planes</translation>
    </message>
    <message>
        <source>Show brackets</source>
        <translation>Show brackets</translation>
    </message>
    <message>
        <source>Point to point measurement</source>
        <translation>Point to point measurement</translation>
    </message>
    <message>
        <source>Segment measurement</source>
        <translation>Segment measurement</translation>
    </message>
    <message>
        <source>Point to plane measurement</source>
        <translation>Point to plane measurement</translation>
    </message>
    <message>
        <source>Angle measurement</source>
        <translation>Angle measurement</translation>
    </message>
    <message>
        <source>Plane to plane measurement</source>
        <translation>Plane to plane measurement</translation>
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
        <translation>Occlusion measurement</translation>
    </message>
    <message>
        <source>Reference point measurement</source>
        <translation>Reference point measurement</translation>
    </message>
    <message>
        <source>Segment area measurement</source>
        <translation>Segment area measurement</translation>
    </message>
    <message>
        <source>Add guide</source>
        <translation>Add guide</translation>
    </message>
    <message>
        <source>Remove plane</source>
        <translation>Remove plane</translation>
    </message>
    <message>
        <source>Remove all visible planes</source>
        <translation>Remove all visible planes</translation>
    </message>
    <message>
        <source>Set view on plane</source>
        <translation>Set view on plane</translation>
    </message>
    <message>
        <source>Remove measurement</source>
        <translation>Remove measurement</translation>
    </message>
    <message>
        <source>Enable adding new points</source>
        <translation>Enable adding new points</translation>
    </message>
    <message>
        <source>Disable adding new points</source>
        <translation>Disable adding new points</translation>
    </message>
    <message>
        <source>Show section</source>
        <translation>Show section</translation>
    </message>
    <message>
        <source>Remove all visible measurements</source>
        <translation>Remove all visible measurements</translation>
    </message>
    <message>
        <source>Change the projection of the selected measurement to a plane</source>
        <translation>Change the projection of the selected measurement to a plane</translation>
    </message>
    <message>
        <source>Project all measurements onto the plane</source>
        <translation>Project all measurements onto the plane</translation>
    </message>
    <message>
        <source>Do not display any measurements on plane</source>
        <translation>Do not display any measurements on plane</translation>
    </message>
    <message>
        <source>Change guide name</source>
        <translation>Change guide name</translation>
    </message>
    <message>
        <source>Remove guide</source>
        <translation>Remove guide</translation>
    </message>
    <message>
        <source>Remove all visible guides</source>
        <translation>Remove all visible guides</translation>
    </message>
    <message>
        <source>Add macro</source>
        <translation>Add macro</translation>
    </message>
    <message>
        <source>Add macro measurement</source>
        <translation>Add macro measurement</translation>
    </message>
    <message>
        <source>Remove macro</source>
        <translation>Remove macro</translation>
    </message>
    <message>
        <source>Do macro measurement</source>
        <translation>Do macro measurement</translation>
    </message>
    <message>
        <source>Change name and type</source>
        <translation>Change name and type</translation>
    </message>
    <message>
        <source>Update macro measurement position</source>
        <translation>Update macro measurement position</translation>
    </message>
    <message>
        <source>Clear macro measurement points</source>
        <translation>Clear macro measurement points</translation>
    </message>
    <message>
        <source>Remove macro measurement</source>
        <translation>Remove macro measurement</translation>
    </message>
    <message>
        <source>Measurements and planes</source>
        <translation>Measurements and planes</translation>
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
        <translation>Rename</translation>
    </message>
    <message>
        <source>Remove selected</source>
        <translation>Remove selected</translation>
    </message>
    <message>
        <source>Manage models</source>
        <translation>Manage models</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Warning!</translation>
    </message>
    <message>
        <source>This operation will delete all notes and photos. Do you want to continue?</source>
        <translation>This operation will delete all notes and photos. Do you want to continue?</translation>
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
        <translation>Previous</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ModelInfoDialog</name>
    <message>
        <source>Checksum not found</source>
        <translation>Checksum not found</translation>
    </message>
    <message>
        <source>Checksum details</source>
        <translation>Checksum details</translation>
    </message>
    <message>
        <source>Model information</source>
        <translation>Model information</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Modification counter</source>
        <translation>Modification counter</translation>
    </message>
    <message>
        <source>Digital signature</source>
        <translation>Digital signature</translation>
    </message>
    <message>
        <source>Model is original</source>
        <translation>Model is original</translation>
    </message>
    <message>
        <source>Model was modified</source>
        <translation>Model was modified</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::MotionTabWidget</name>
    <message>
        <source>Select library</source>
        <translation>Select library</translation>
    </message>
    <message>
        <source>current MotionBar</source>
        <translation>current MotionBar</translation>
    </message>
    <message>
        <source>Apply selected set</source>
        <translation>Apply selected set</translation>
    </message>
    <message>
        <source>Apply MotionBar</source>
        <translation>Apply MotionBar</translation>
    </message>
    <message>
        <source>Distance to edge</source>
        <translation>Distance to edge</translation>
    </message>
    <message>
        <source>Use MotionBar</source>
        <translation>Use MotionBar</translation>
    </message>
    <message>
        <source>MotionBar settings</source>
        <translation>MotionBar settings</translation>
    </message>
    <message>
        <source>Set: </source>
        <translation>Set: </translation>
    </message>
    <message>
        <source>Type: </source>
        <translation>Type: </translation>
    </message>
    <message>
        <source>Ang. correction:</source>
        <translation>Angulation correction:</translation>
    </message>
    <message>
        <source>Blue Axis</source>
        <translation>Blue Axis</translation>
    </message>
    <message>
        <source>Yellow Axis</source>
        <translation>Yellow Axis</translation>
    </message>
    <message>
        <source>Red Axis</source>
        <translation>Red Axis</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>General settings</translation>
    </message>
    <message>
        <source>Reset MotionBar</source>
        <translation>Reset MotionBar</translation>
    </message>
    <message>
        <source>Auto rotate model</source>
        <translation>Auto rotate model</translation>
    </message>
    <message>
        <source>Catalog no:</source>
        <translation>Catalog no:</translation>
    </message>
    <message>
        <source>Unaccept</source>
        <translation>Unaccept</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accept</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Warning!</translation>
    </message>
    <message>
        <source>Motions libraries are not installed. Motion will not work from this reason.</source>
        <translation>Motions libraries are not installed. Motion will not work from this reason.</translation>
    </message>
    <message>
        <source>Teeth do not have a measurements. Motion will not work from this reason.</source>
        <translation>Teeth do not have a measurements. Motion will not work from this reason.</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Actual</translation>
    </message>
    <message>
        <source>All teeth</source>
        <translation>All teeth</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>MotionBar position: </source>
        <translation>MotionBar position: </translation>
    </message>
    <message>
        <source>One jaw</source>
        <translation>One jaw</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Present</translation>
    </message>
    <message>
        <source>Replace MotionBar on:</source>
        <translation>Replace MotionBar on:</translation>
    </message>
    <message>
        <source>Select MotionBar set to:</source>
        <translation>Select MotionBar set to:</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::NoteInfoDialog</name>
    <message>
        <source>Note information</source>
        <translation>Note information</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Header</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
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
        <translation>User notes</translation>
    </message>
    <message>
        <source>Consultation notes</source>
        <translation>Consultation notes</translation>
    </message>
    <message>
        <source>Doctor note</source>
        <translation>Doctor note</translation>
    </message>
    <message>
        <source>Notes from model directory</source>
        <translation>Notes from model directory</translation>
    </message>
    <message>
        <source>Show notes only from active model</source>
        <translation>Show notes only from active model</translation>
    </message>
    <message>
        <source>Attachements</source>
        <translation>Attachments</translation>
    </message>
    <message>
        <source>[The file is longer than 4 MiB; only its beginning is shown.]</source>
        <translation>[The file is longer than 4 MiB; only its beginning is shown.]</translation>
    </message>
    <message>
        <source>Add note</source>
        <translation>Add note</translation>
    </message>
    <message>
        <source>The model holds 255 notes of this kind already; no note was added.</source>
        <translation>The model holds 255 notes of this kind already; no note was added.</translation>
    </message>
    <message>
        <source>Selected note</source>
        <translation>Selected note</translation>
    </message>
    <message>
        <source>All notes</source>
        <translation>All notes</translation>
    </message>
    <message>
        <source>Save notes as TXT</source>
        <translation>Save notes as TXT</translation>
    </message>
    <message>
        <source>TXT files (*.txt)</source>
        <translation>TXT files (*.txt)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Unable to open selected file to write</source>
        <translation>Unable to open selected file to write</translation>
    </message>
    <message>
        <source>Attachement PDF</source>
        <translation>Attachment PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>Attachement</source>
        <translation>Attachment</translation>
    </message>
    <message>
        <source>Only PDF attachements are opened; &quot;%1&quot; is not one.</source>
        <translation>Only PDF attachments are opened; &quot;%1&quot; is not one.</translation>
    </message>
    <message>
        <source>The attachement &quot;%1&quot; could not be written to &quot;%2&quot;: %3</source>
        <translation>The attachment &quot;%1&quot; could not be written to &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Remove attachement</source>
        <translation>Remove attachment</translation>
    </message>
    <message>
        <source>Do you want remove this attachement? Operation can not be undone!</source>
        <translation>Do you want remove this attachment? Operation can not be undone!</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::Object3DPositionHelper</name>
    <message>
        <source>Object position</source>
        <translation>Object position</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Units</translation>
    </message>
    <message>
        <source>(degrees)</source>
        <translation>(degrees)</translation>
    </message>
    <message>
        <source>(mm)</source>
        <translation>(mm)</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotate</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Translate</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ObjectPropertiesDialog</name>
    <message>
        <source>Invert</source>
        <translation>Invert</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Object propeties</source>
        <translation>Object properties</translation>
    </message>
    <message>
        <source>Object name:</source>
        <translation>Object name:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>Surface:</source>
        <translation>Surface:</translation>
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
        <translation>Number of faces:</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::Objects3DTabWidget</name>
    <message>
        <source>Objects movements lock</source>
        <translation>Objects movements lock</translation>
    </message>
    <message>
        <source>Objects grouping lock</source>
        <translation>Objects grouping lock</translation>
    </message>
    <message>
        <source>Assign object as tooth</source>
        <translation>Assign object as tooth</translation>
    </message>
    <message>
        <source>Create group from selected objects</source>
        <translation>Create group from selected objects</translation>
    </message>
    <message>
        <source>Add phantom tooth</source>
        <translation>Add phantom tooth</translation>
    </message>
    <message>
        <source>Unattach attachments</source>
        <translation>Unattach attachments</translation>
    </message>
    <message>
        <source>Smooth faces above plane</source>
        <translation>Smooth faces above plane</translation>
    </message>
    <message>
        <source>Move object up to first contact</source>
        <translation>Move object up to first contact</translation>
    </message>
    <message>
        <source>Remove small objects</source>
        <translation>Remove small objects</translation>
    </message>
    <message>
        <source>Optimization</source>
        <translation>Optimization</translation>
    </message>
    <message>
        <source>Set nerve diameter</source>
        <translation>Set nerve diameter</translation>
    </message>
    <message>
        <source>Set nerve points</source>
        <translation>Set nerve points</translation>
    </message>
    <message>
        <source>Finish nerve points</source>
        <translation>Finish nerve points</translation>
    </message>
    <message>
        <source>Remove all hidden objects</source>
        <translation>Remove all hidden objects</translation>
    </message>
    <message>
        <source>Show maxilla with teeth only</source>
        <translation>Show maxilla with teeth only</translation>
    </message>
    <message>
        <source>Show mandible with teeth only</source>
        <translation>Show mandible with teeth only</translation>
    </message>
    <message>
        <source>Create group from all visible objects</source>
        <translation>Create group from all visible objects</translation>
    </message>
    <message>
        <source>Create group from visible objects</source>
        <translation>Create group from visible objects</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparency</translation>
    </message>
    <message>
        <source>Roots adjustemnts</source>
        <translation>Root adjustments</translation>
    </message>
    <message>
        <source>Use pivot point transformations</source>
        <translation>Use pivot point transformations</translation>
    </message>
    <message>
        <source>Object rotation</source>
        <translation>Object rotation</translation>
    </message>
    <message>
        <source>Object panning</source>
        <translation>Object panning</translation>
    </message>
    <message>
        <source>Reset transformation</source>
        <translation>Reset transformation</translation>
    </message>
    <message>
        <source>Cut error</source>
        <translation>Cut error</translation>
    </message>
    <message>
        <source>Add error</source>
        <translation>Add error</translation>
    </message>
    <message>
        <source>Error during geometry cut</source>
        <translation>Error during geometry cut</translation>
    </message>
    <message>
        <source>Error during geometry add</source>
        <translation>Error during geometry add</translation>
    </message>
    <message>
        <source>Change object name</source>
        <translation>Change object name</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>New name:</translation>
    </message>
    <message>
        <source>Change group name</source>
        <translation>Change group name</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Group name</translation>
    </message>
    <message>
        <source>Enter new group name : </source>
        <translation>Enter new group name : </translation>
    </message>
    <message>
        <source>%1 is already in the scene.</source>
        <translation>%1 is already in the scene.</translation>
    </message>
    <message>
        <source>Export object</source>
        <translation>Export object</translation>
    </message>
    <message>
        <source>Exporting STL file...</source>
        <translation>Exporting STL file...</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>Export error</translation>
    </message>
    <message>
        <source>Error during file export</source>
        <translation>Error during file export</translation>
    </message>
    <message>
        <source>Confirm upload</source>
        <translation>Confirm upload</translation>
    </message>
    <message>
        <source>Please confirm that you would like to upload &quot;%1&quot;</source>
        <translation>Please confirm that you would like to upload &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Exporting STL file to upload...</source>
        <translation>Exporting STL file to upload...</translation>
    </message>
    <message>
        <source>File upload</source>
        <translation>File upload</translation>
    </message>
    <message>
        <source>Object exported. Do not turn off computer before next message will appear.
Please check you mailbox in next 1 hour</source>
        <translation>Object exported. Do not turn off computer before next message will appear.
Please check you mailbox in next 1 hour</translation>
    </message>
    <message>
        <source>Face treshold:</source>
        <translation>Face threshold:</translation>
    </message>
    <message>
        <source>Change nerve diameter</source>
        <translation>Change nerve diameter</translation>
    </message>
    <message>
        <source>Diameter:</source>
        <translation>Diameter:</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Selected tooth exist. Do you want replace present tooth?</source>
        <translation>Selected tooth exist. Do you want replace present tooth?</translation>
    </message>
    <message>
        <source>Tooth: </source>
        <translation>Tooth: </translation>
    </message>
    <message>
        <source>(Phantom)</source>
        <translation>(Phantom)</translation>
    </message>
    <message>
        <source>The phantom of tooth %1 could not be made.</source>
        <translation>The phantom of tooth %1 could not be made.</translation>
    </message>
    <message>
        <source>Nerve</source>
        <translation>Nerve</translation>
    </message>
    <message>
        <source>Object movements lock</source>
        <translation>Object movements lock</translation>
    </message>
    <message>
        <source>Object grouping lock</source>
        <translation>Object grouping lock</translation>
    </message>
    <message>
        <source>Object movements are already locked!</source>
        <translation>Object movements are already locked!</translation>
    </message>
    <message>
        <source>Object grouping are already locked!</source>
        <translation>Object grouping are already locked!</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::OptimizeDialog</name>
    <message>
        <source>Optimization</source>
        <translation>Optimization</translation>
    </message>
    <message>
        <source>Face treshold:</source>
        <translation>Face threshold:</translation>
    </message>
    <message>
        <source>Min angle:</source>
        <translation>Min angle:</translation>
    </message>
    <message>
        <source>Min triangle edge:</source>
        <translation>Min triangle edge:</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::OrientationTabWidget</name>
    <message>
        <source>Pick orientation points</source>
        <translation>Pick orientation points</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Frankfort plane:</source>
        <translation>Frankfort plane:</translation>
    </message>
    <message>
        <source>Two Porion points</source>
        <translation>Two Porion points</translation>
    </message>
    <message>
        <source>Two Orbitale points</source>
        <translation>Two Orbitale points</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Front</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Natural head positioning</source>
        <translation>Natural head positioning</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PARIndexBuccalOcclusionWidget</name>
    <message>
        <source>PAR Index buccal occlusion</source>
        <translation>PAR Index buccal occlusion</translation>
    </message>
    <message>
        <source>Antero - posterior</source>
        <translation>Antero - posterior</translation>
    </message>
    <message>
        <source>Good interdigitation Class I,II and III</source>
        <translation>Good interdigitation Class I,II and III</translation>
    </message>
    <message>
        <source>Less than half unit discrepancy</source>
        <translation>Less than half unit discrepancy</translation>
    </message>
    <message>
        <source>Half a unit discrepancy (cusp to cusp)</source>
        <translation>Half a unit discrepancy (cusp to cusp)</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>No discrepancy in intercuspation</source>
        <translation>No discrepancy in intercuspation</translation>
    </message>
    <message>
        <source>Lateral open bite on at least two teeth greater than 2mm</source>
        <translation>Lateral open bite on at least two teeth greater than 2mm</translation>
    </message>
    <message>
        <source>Transverse</source>
        <translation>Transverse</translation>
    </message>
    <message>
        <source>No cross-bite</source>
        <translation>No cross-bite</translation>
    </message>
    <message>
        <source>Cross-bite tendency</source>
        <translation>Cross-bite tendency</translation>
    </message>
    <message>
        <source>Single tooth in cross-bite</source>
        <translation>Single tooth in cross-bite</translation>
    </message>
    <message>
        <source>More than one tooth in cross-bite</source>
        <translation>More than one tooth in cross-bite</translation>
    </message>
    <message>
        <source>More than one tooth in scissor bite</source>
        <translation>More than one tooth in scissor bite</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PARIndexCenterlineWidget</name>
    <message>
        <source>PAR Index centerline</source>
        <translation>PAR Index centerline</translation>
    </message>
    <message>
        <source>Centerline</source>
        <translation>Centerline</translation>
    </message>
    <message>
        <source>Coincident and up to one-quarter lower incisor width</source>
        <translation>Coincident and up to one-quarter lower incisor width</translation>
    </message>
    <message>
        <source>One-quarter to one-half lower incisor width</source>
        <translation>One-quarter to one-half lower incisor width</translation>
    </message>
    <message>
        <source>Greater than one-half lower incisor width</source>
        <translation>Greater than one-half lower incisor width</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PARIndexOverbiteWidget</name>
    <message>
        <source>PAR Index overbite</source>
        <translation>PAR Index overbite</translation>
    </message>
    <message>
        <source>Open bite</source>
        <translation>Open bite</translation>
    </message>
    <message>
        <source>No open bite</source>
        <translation>No open bite</translation>
    </message>
    <message>
        <source>From measurement</source>
        <translation>From measurement</translation>
    </message>
    <message>
        <source>Make overbite</source>
        <translation>Make overbite</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Overbite</translation>
    </message>
    <message>
        <source>Less than or equal to one third coverage of the lower incisor</source>
        <translation>Less than or equal to one third coverage of the lower incisor</translation>
    </message>
    <message>
        <source>Greater than one-third, but less than two-thirds coverage of the lower incisor</source>
        <translation>Greater than one-third, but less than two-thirds coverage of the lower incisor</translation>
    </message>
    <message>
        <source>Greater then two-thirds coverage of the lower incisor</source>
        <translation>Greater then two-thirds coverage of the lower incisor</translation>
    </message>
    <message>
        <source>Greater than or equal of full tooth coverage</source>
        <translation>Greater than or equal of full tooth coverage</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Show</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PARIndexOverjetWidget</name>
    <message>
        <source>PAR Index overjet</source>
        <translation>PAR Index overjet</translation>
    </message>
    <message>
        <source>Overjet</source>
        <translation>Overjet</translation>
    </message>
    <message>
        <source>From measurement</source>
        <translation>From measurement</translation>
    </message>
    <message>
        <source>Make overjet</source>
        <translation>Make overjet</translation>
    </message>
    <message>
        <source>Anterior cross bites</source>
        <translation>Anterior cross bites</translation>
    </message>
    <message>
        <source>No discrepancy</source>
        <translation>No discrepancy</translation>
    </message>
    <message>
        <source>One or more teeth edge to edge</source>
        <translation>One or more teeth edge to edge</translation>
    </message>
    <message>
        <source>One single tooth in cross-bite</source>
        <translation>One single tooth in cross-bite</translation>
    </message>
    <message>
        <source>Two teeth in cross-bite</source>
        <translation>Two teeth in cross-bite</translation>
    </message>
    <message>
        <source>More than two teeth in cross-bite</source>
        <translation>More than two teeth in cross-bite</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Show</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PARIndexSegmentSumWidget</name>
    <message>
        <source>PAR Index segment</source>
        <translation>PAR Index segment</translation>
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
        <translation>Maxilla implant positioning</translation>
    </message>
    <message>
        <source>Mandible implant positioning</source>
        <translation>Mandible implant positioning</translation>
    </message>
    <message>
        <source>Change size</source>
        <translation>Change size</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>Th:</source>
        <translation>Th:</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Hu</source>
        <translation>Hu</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>Sharpen</translation>
    </message>
    <message>
        <source>Add implant</source>
        <translation>Add implant</translation>
    </message>
    <message>
        <source>Add mandible implant</source>
        <translation>Add mandible implant</translation>
    </message>
    <message>
        <source>Add maxilla implant</source>
        <translation>Add maxilla implant</translation>
    </message>
    <message>
        <source>Add point after</source>
        <translation>Add point after</translation>
    </message>
    <message>
        <source>Add point before</source>
        <translation>Add point before</translation>
    </message>
    <message>
        <source>Finish nerve points</source>
        <translation>Finish nerve points</translation>
    </message>
    <message>
        <source>Remove point</source>
        <translation>Remove point</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PanoramicWidget</name>
    <message>
        <source>Change thickness</source>
        <translation>Change thickness</translation>
    </message>
    <message>
        <source>Thickness:</source>
        <translation>Thickness:</translation>
    </message>
    <message>
        <source>Change distanse between slices</source>
        <translation>Change distance between slices</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Distance:</translation>
    </message>
    <message>
        <source>Th:</source>
        <translation>Th:</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Sl:</source>
        <translation>Sl:</translation>
    </message>
    <message>
        <source>MPR</source>
        <translation>MPR</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Hu</source>
        <translation>Hu</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>Sharpen</translation>
    </message>
    <message>
        <source>[mm]</source>
        <translation>[mm]</translation>
    </message>
    <message>
        <source>Add implant</source>
        <translation>Add implant</translation>
    </message>
    <message>
        <source>Add mandible implant</source>
        <translation>Add mandible implant</translation>
    </message>
    <message>
        <source>Add maxilla implant</source>
        <translation>Add maxilla implant</translation>
    </message>
    <message>
        <source>Add point after</source>
        <translation>Add point after</translation>
    </message>
    <message>
        <source>Add point before</source>
        <translation>Add point before</translation>
    </message>
    <message>
        <source>Finish nerve points</source>
        <translation>Finish nerve points</translation>
    </message>
    <message>
        <source>Remove point</source>
        <translation>Remove point</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PasswordDialog</name>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Repeat password</source>
        <translation>Repeat password</translation>
    </message>
    <message>
        <source>Password is too short (at least 5 characters)!</source>
        <translation>Password is too short (at least 5 characters)!</translation>
    </message>
    <message>
        <source>Passwords do not match!</source>
        <translation>Passwords do not match!</translation>
    </message>
    <message>
        <source>Password is incorrect!</source>
        <translation>Password is incorrect!</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PersonalInformationDialog</name>
    <message>
        <source>Personal information</source>
        <translation>Personal information</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Surname:</source>
        <translation>Surname:</translation>
    </message>
    <message>
        <source>PESEL:</source>
        <translation>National ID number:</translation>
    </message>
    <message>
        <source>Born</source>
        <translation>Born</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>Place:</source>
        <translation>Place:</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>Phone:</source>
        <translation>Phone:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>Email:</translation>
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
        <translation>Questionnaire no filled yet</translation>
    </message>
    <message>
        <source>Fill data from pool</source>
        <translation>Fill data from pool</translation>
    </message>
    <message>
        <source>Adress</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Street</translation>
    </message>
    <message>
        <source>House</source>
        <translation>House</translation>
    </message>
    <message>
        <source>City</source>
        <translation>City</translation>
    </message>
    <message>
        <source>Post code</source>
        <translation>Post code</translation>
    </message>
    <message>
        <source>Treatment</source>
        <translation>Treatment</translation>
    </message>
    <message>
        <source>Treatment completed</source>
        <translation>Treatment completed</translation>
    </message>
    <message>
        <source>Treatment start</source>
        <translation>Treatment start</translation>
    </message>
    <message>
        <source>Treatment end</source>
        <translation>Treatment end</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>Pick photo from model pictures</source>
        <translation>Pick photo from model pictures</translation>
    </message>
    <message>
        <source>Pick photo from disc</source>
        <translation>Pick photo from disc</translation>
    </message>
    <message>
        <source>Document archive</source>
        <translation>Document archive</translation>
    </message>
    <message>
        <source>Add scan</source>
        <translation>Add scan</translation>
    </message>
    <message>
        <source>Open patient model</source>
        <translation>Open patient model</translation>
    </message>
    <message>
        <source>Guardians</source>
        <translation>Guardians</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Nowy pacjent</source>
        <translation>New patient</translation>
    </message>
    <message>
        <source>Patient:</source>
        <translation>Patient:</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>not set</translation>
    </message>
    <message>
        <source>Quit without saving</source>
        <translation>Quit without saving</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>Pick picture</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Select picture</source>
        <translation>Select picture</translation>
    </message>
    <message>
        <source>Image files (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</source>
        <translation>Image files (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</translation>
    </message>
    <message>
        <source>Add picture to the model</source>
        <translation>Add picture to the model</translation>
    </message>
    <message>
        <source>File load error. Format is not recognizable.</source>
        <translation>File load error. Format is not recognizable.</translation>
    </message>
    <message>
        <source>Please fill at least name and surname fields!</source>
        <translation>Please fill at least name and surname fields!</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Warning!</translation>
    </message>
    <message>
        <source>Do you really want to add this patient without telephone number?</source>
        <translation>Do you really want to add this patient without telephone number?</translation>
    </message>
    <message>
        <source>Confirm quiting</source>
        <translation>Confirm quitting</translation>
    </message>
    <message>
        <source>Are you sure you want to quit without saving?</source>
        <translation>Are you sure you want to quit without saving?</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PhantomToothDialog</name>
    <message>
        <source>Use phantom</source>
        <translation>Use phantom</translation>
    </message>
    <message>
        <source>Use cuboid</source>
        <translation>Use cuboid</translation>
    </message>
    <message>
        <source>Use mirrored</source>
        <translation>Use mirrored</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accept</translation>
    </message>
    <message>
        <source>Choose phantom teeth</source>
        <translation>Choose phantom teeth</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Tooth %1</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PictureInfoDialog</name>
    <message>
        <source>Picture information</source>
        <translation>Picture information</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Prefix</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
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
        <translation>Append name</translation>
    </message>
    <message>
        <source>Allow add predefined name to file name</source>
        <translation>Allow add predefined name to file name</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibrate</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Crop</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotate</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Adjustment</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Cancel all</source>
        <translation>Cancel all</translation>
    </message>
    <message>
        <source>Crop picture</source>
        <translation>Crop picture</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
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
        <translation>Take picture</translation>
    </message>
    <message>
        <source>Add picture</source>
        <translation>Add picture</translation>
    </message>
    <message>
        <source>Export picture</source>
        <translation>Export picture</translation>
    </message>
    <message>
        <source>Export all pictures</source>
        <translation>Export all pictures</translation>
    </message>
    <message>
        <source>Calibrate picture</source>
        <translation>Calibrate picture</translation>
    </message>
    <message>
        <source>Crop picture</source>
        <translation>Crop picture</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotate</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Adjustments</translation>
    </message>
    <message>
        <source>Set as smile design</source>
        <translation>Set as smile design</translation>
    </message>
    <message>
        <source>Set as personal</source>
        <translation>Set as personal</translation>
    </message>
    <message>
        <source>Print picture</source>
        <translation>Print picture</translation>
    </message>
    <message>
        <source>Show external pictures</source>
        <translation>Show external pictures</translation>
    </message>
    <message>
        <source>Show pictures from model directory</source>
        <translation>Show pictures from model directory</translation>
    </message>
    <message>
        <source>Show pictures only from active model</source>
        <translation>Show pictures only from active model</translation>
    </message>
    <message>
        <source>Generate cephalometry picture</source>
        <translation>Generate cephalometry picture</translation>
    </message>
    <message>
        <source>Set as cephalogram</source>
        <translation>Set as cephalogram</translation>
    </message>
    <message>
        <source>Change picture name and description</source>
        <translation>Change picture name and description</translation>
    </message>
    <message>
        <source>Remove picture</source>
        <translation>Remove picture</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Rotate left</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Rotate right</translation>
    </message>
    <message>
        <source>Mirror horizontaly</source>
        <translation>Mirror horizontally</translation>
    </message>
    <message>
        <source>Mirror verticaly</source>
        <translation>Mirror vertically</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>Show as floating window</source>
        <translation>Show as floating window</translation>
    </message>
    <message>
        <source>Compare with model</source>
        <translation>Compare with model</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Foreground</source>
        <translation>Foreground</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Reset picture planes</source>
        <translation>Reset picture planes</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; cannot be a file name: it must not be empty or hold &quot;/&quot;, &quot;\&quot;, &quot;..&quot; or control characters.</source>
        <translation>The name &quot;%1&quot; cannot be a file name: it must not be empty or hold &quot;/&quot;, &quot;\&quot;, &quot;..&quot; or control characters.</translation>
    </message>
    <message>
        <source>Picture name</source>
        <translation>Picture name</translation>
    </message>
    <message>
        <source>Picture already exists</source>
        <translation>Picture already exists</translation>
    </message>
    <message>
        <source>Please change name of the picture</source>
        <translation>Please change name of the picture</translation>
    </message>
    <message>
        <source>The picture file %1 could not be renamed.</source>
        <translation>The picture file %1 could not be renamed.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Do you want delete picture &quot;%1&quot;?</source>
        <translation>Do you want delete picture &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>The picture file %1 could not be removed.</source>
        <translation>The picture file %1 could not be removed.</translation>
    </message>
    <message>
        <source>Selected picture</source>
        <translation>Selected picture</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Apply to new</source>
        <translation>Apply to new</translation>
    </message>
    <message>
        <source>The picture of the view could not be saved to %1.</source>
        <translation>The picture of the view could not be saved to %1.</translation>
    </message>
    <message>
        <source>No temporary file can be made in %1.</source>
        <translation>No temporary file can be made in %1.</translation>
    </message>
    <message>
        <source>Add picture to the model</source>
        <translation>Add picture to the model</translation>
    </message>
    <message>
        <source>File load error</source>
        <translation>File load error</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)</source>
        <translation>Image files (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)</translation>
    </message>
    <message>
        <source>File load error. Format is not recognizable.</source>
        <translation>File load error. Format is not recognizable.</translation>
    </message>
    <message>
        <source>Image files (*.%1)</source>
        <translation>Image files (*.%1)</translation>
    </message>
    <message>
        <source>File save error: %1</source>
        <translation>File save error: %1</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PictureWidget</name>
    <message>
        <source>Head</source>
        <translation>Head</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>Feet</translation>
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
        <translation>Plane to plane measurement</translation>
    </message>
    <message>
        <source>First plane</source>
        <translation>First plane</translation>
    </message>
    <message>
        <source>Second plane</source>
        <translation>Second plane</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ProjectOnPlaneWidget</name>
    <message>
        <source>Project on plane</source>
        <translation>Project on plane</translation>
    </message>
    <message>
        <source>Project measurements on plane</source>
        <translation>Project measurements on plane</translation>
    </message>
    <message>
        <source>Project maxilla teeth measurements on plane</source>
        <translation>Project maxilla teeth measurements on plane</translation>
    </message>
    <message>
        <source>Project mandible teeth measurements on plane</source>
        <translation>Project mandible teeth measurements on plane</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>none</source>
        <translation>none</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::RotatePictureWidget</name>
    <message>
        <source>Rotate</source>
        <translation>Rotate</translation>
    </message>
    <message>
        <source>Crop automaticly</source>
        <translation>Crop automatically</translation>
    </message>
    <message>
        <source>Mirror verticaly</source>
        <translation>Mirror vertically</translation>
    </message>
    <message>
        <source>Mirror horizontaly</source>
        <translation>Mirror horizontally</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Rotate right</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Rotate left</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::RusianCardWizard</name>
    <message>
        <source>Pick photo from model pictures</source>
        <translation>Pick photo from model pictures</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>Pick picture</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::RusianPluginTabWidget</name>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>No cephalometry has been made</source>
        <translation>No cephalometry has been made</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::STLImportDialog</name>
    <message>
        <source>Center 3D geometry</source>
        <translation>Center 3D geometry</translation>
    </message>
    <message>
        <source>Invert 3D geometry</source>
        <translation>Invert 3D geometry</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>STL Import options</source>
        <translation>STL Import options</translation>
    </message>
    <message>
        <source>Select file import options</source>
        <translation>Select file import options</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Scale:</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::SavePrintToFileDialog</name>
    <message>
        <source>File format</source>
        <translation>File format</translation>
    </message>
    <message>
        <source>Save to CSV</source>
        <translation>Save to CSV</translation>
    </message>
    <message>
        <source>Save to PDF</source>
        <translation>Save to PDF</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ScanBodiesLibraryDialog</name>
    <message>
        <source>Scan bodies library</source>
        <translation>Scan bodies library</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Use Scan body</source>
        <translation>Use Scan body</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Scan bodies import</source>
        <translation>Scan bodies import</translation>
    </message>
    <message>
        <source>Found %1 scan bodies ready to import</source>
        <translation>Found %1 scan bodies ready to import</translation>
    </message>
    <message>
        <source>Error during importing library</source>
        <translation>Error during importing library</translation>
    </message>
    <message>
        <source>Imported %1 scan bodies.
Skiped %2 scan bodies.
Overwritten %3 scan bodies.</source>
        <translation>Imported %1 scan bodies.
Skipped %2 scan bodies.
Overwritten %3 scan bodies.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ScrollTextWidget</name>
    <message>
        <source>Edit note</source>
        <translation>Edit note</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::SelectionTabWidget</name>
    <message>
        <source>Selection</source>
        <translation>Selection</translation>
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
        <translation>Clear</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Invert</translation>
    </message>
    <message>
        <source>Brush size:</source>
        <translation>Brush size:</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::SemiAutomaticSetupDialog</name>
    <message>
        <source>Semi automatic setup settings</source>
        <translation>Semi automatic setup settings</translation>
    </message>
    <message>
        <source>Current contour length: </source>
        <translation>Current contour length: </translation>
    </message>
    <message>
        <source>Current width 3-3: </source>
        <translation>Current width 3-3: </translation>
    </message>
    <message>
        <source>Current width 6-6: </source>
        <translation>Current width 6-6: </translation>
    </message>
    <message>
        <source>Current height: </source>
        <translation>Current height: </translation>
    </message>
    <message>
        <source>Current length: </source>
        <translation>Current length: </translation>
    </message>
    <message>
        <source>Upper arch</source>
        <translation>Upper arch</translation>
    </message>
    <message>
        <source>Lower arch</source>
        <translation>Lower arch</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Select brackets library</source>
        <translation>Select brackets library</translation>
    </message>
    <message>
        <source>Brackets</source>
        <translation>Brackets</translation>
    </message>
    <message>
        <source>Please select bracket set for upper arch</source>
        <translation>Please select bracket set for upper arch</translation>
    </message>
    <message>
        <source>Please select bracket set for lower arch</source>
        <translation>Please select bracket set for lower arch</translation>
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
        <translation> User info </translation>
    </message>
    <message>
        <source> Feedback info </source>
        <translation> Feedback info </translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>Email:</translation>
    </message>
    <message>
        <source>Telephone:</source>
        <translation>Telephone:</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>Subject:</translation>
    </message>
    <message>
        <source>Send this feedback also to my email</source>
        <translation>Send this feedback also to my email</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Email error</source>
        <translation>Email error</translation>
    </message>
    <message>
        <source>Email is incorrect. Please check and enter again</source>
        <translation>Email is incorrect. Please check and enter again</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>The mail account is not set up.</source>
        <translation>The mail account is not set up.</translation>
    </message>
    <message>
        <source>Message sent!

</source>
        <translation>Message sent!

</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ShortcutsDialog</name>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Assign</source>
        <translation>Assign</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>Reset to default</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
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
        <translation>Define shortcuts</translation>
    </message>
    <message>
        <source>Assign new shortcut</source>
        <translation>Assign new shortcut</translation>
    </message>
    <message>
        <source>Shortcut for selected operation:</source>
        <translation>Shortcut for selected operation:</translation>
    </message>
    <message>
        <source>New shortcut is already assigned to:</source>
        <translation>New shortcut is already assigned to:</translation>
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
        <translation>Cut 3D object by planes</translation>
    </message>
    <message>
        <source>Cut (inside)</source>
        <translation>Cut (inside)</translation>
    </message>
    <message>
        <source>Cut (outside)</source>
        <translation>Cut (outside)</translation>
    </message>
    <message>
        <source>Cut (upper part)</source>
        <translation>Cut (upper part)</translation>
    </message>
    <message>
        <source>Cut (lower part)</source>
        <translation>Cut (lower part)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>No point of the cutting polygon is picked yet. Pick its points with right clicks in a 3D view.</source>
        <translation>No point of the cutting polygon is picked yet. Pick its points with right clicks in a 3D view.</translation>
    </message>
    <message>
        <source>The edge from the last point back to the first crosses another edge of the polygon. Cancel and pick the points again.</source>
        <translation>The edge from the last point back to the first crosses another edge of the polygon. Cancel and pick the points again.</translation>
    </message>
    <message>
        <source>Check if plane &apos;back&apos; and &apos;front&apos; positions are outside object structure</source>
        <translation>Check if plane &apos;back&apos; and &apos;front&apos; positions are outside object structure</translation>
    </message>
    <message>
        <source>Cutting 3D object error</source>
        <translation>Cutting 3D object error</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::SurgicalGuideDialog</name>
    <message>
        <source>Surgical Guide</source>
        <translation>Surgical Guide</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Patient name</source>
        <translation>Patient name</translation>
    </message>
    <message>
        <source>Journal number</source>
        <translation>Journal number</translation>
    </message>
    <message>
        <source>Virtual surgery plan type</source>
        <translation>Virtual surgery plan type</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Maxilla</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Mandible</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Both</translation>
    </message>
    <message>
        <source>Lower jaw objects</source>
        <translation>Lower jaw objects</translation>
    </message>
    <message>
        <source>Before treatment objects</source>
        <translation>Before treatment objects</translation>
    </message>
    <message>
        <source>After treatment objects</source>
        <translation>After treatment objects</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::TabVisibility</name>
    <message>
        <source>Move tab up</source>
        <translation>Move tab up</translation>
    </message>
    <message>
        <source>Move tab down</source>
        <translation>Move tab down</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::TakePictureDialog</name>
    <message>
        <source>Take picture</source>
        <translation>Take picture</translation>
    </message>
    <message>
        <source>Picture location</source>
        <translation>Picture location</translation>
    </message>
    <message>
        <source>Inside model file</source>
        <translation>Inside model file</translation>
    </message>
    <message>
        <source>In global picture directory</source>
        <translation>In global picture directory</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Keep proportion</source>
        <translation>Keep proportion</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Pixels</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Inches</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>High</source>
        <translation>High</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::TeethSegmentationBatchDialog</name>
    <message>
        <source>Add files</source>
        <translation>Add files</translation>
    </message>
    <message>
        <source>Remove unselected files</source>
        <translation>Remove unselected files</translation>
    </message>
    <message>
        <source>Select none</source>
        <translation>Select none</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Teeth segmentation batch mode</source>
        <translation>Teeth segmentation batch mode</translation>
    </message>
    <message>
        <source>Added files</source>
        <translation>Added files</translation>
    </message>
    <message>
        <source>Adding files to batch mode</source>
        <translation>Adding files to batch mode</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Select all</translation>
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
        <translation>Low quality</translation>
    </message>
    <message>
        <source>Standard quality</source>
        <translation>Standard quality</translation>
    </message>
    <message>
        <source>High quality (requires more VRAM on graphics card)</source>
        <translation>High quality (requires more VRAM on graphics card)</translation>
    </message>
    <message>
        <source>Volume texture quality</source>
        <translation>Volume texture quality</translation>
    </message>
    <message>
        <source>Select quality of volume visualization</source>
        <translation>Select quality of volume visualization</translation>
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
        <translation>Show tips</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ToothChart</name>
    <message>
        <source>Tooth %1</source>
        <translation>Tooth %1</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ToothColorPicker</name>
    <message>
        <source>Tooth color</source>
        <translation>Tooth color</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>Apply to all teeth</source>
        <translation>Apply to all teeth</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Custom color</source>
        <translation>Custom color</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::TreatmentScheduleWizard</name>
    <message>
        <source>Treatment schedule</source>
        <translation>Treatment schedule</translation>
    </message>
    <message>
        <source>1. Main problem</source>
        <translation>1. Main problem</translation>
    </message>
    <message>
        <source>2. Do this person need pre-treatment orthodontic?</source>
        <translation>2. Do this person need pre-treatment orthodontic?</translation>
    </message>
    <message>
        <source>3. Diagnosis</source>
        <translation>3. Diagnosis</translation>
    </message>
    <message>
        <source>4. Treatment schedule</source>
        <translation>4. Treatment schedule</translation>
    </message>
    <message>
        <source>5. Other info</source>
        <translation>5. Other info</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Device name</translation>
    </message>
    <message>
        <source>Device time</source>
        <translation>Device time</translation>
    </message>
    <message>
        <source>Add device</source>
        <translation>Add device</translation>
    </message>
    <message>
        <source>Save device</source>
        <translation>Save device</translation>
    </message>
    <message>
        <source>Remove selected device</source>
        <translation>Remove selected device</translation>
    </message>
    <message>
        <source>Please fill device&apos;s name</source>
        <translation>Please fill device&apos;s name</translation>
    </message>
    <message>
        <source>Add device info</source>
        <translation>Add device info</translation>
    </message>
    <message>
        <source>Wire name</source>
        <translation>Wire name</translation>
    </message>
    <message>
        <source>Wire time</source>
        <translation>Wire time</translation>
    </message>
    <message>
        <source>Add Wire</source>
        <translation>Add Wire</translation>
    </message>
    <message>
        <source>Save Wire</source>
        <translation>Save Wire</translation>
    </message>
    <message>
        <source>Remove selected Wire</source>
        <translation>Remove selected Wire</translation>
    </message>
    <message>
        <source>Please fill wire&apos;s name</source>
        <translation>Please fill wire&apos;s name</translation>
    </message>
    <message>
        <source>Add wire info</source>
        <translation>Add wire info</translation>
    </message>
    <message>
        <source>Treatment name</source>
        <translation>Treatment name</translation>
    </message>
    <message>
        <source>Treatment time</source>
        <translation>Treatment time</translation>
    </message>
    <message>
        <source>Add Treatment</source>
        <translation>Add Treatment</translation>
    </message>
    <message>
        <source>Save Treatment</source>
        <translation>Save Treatment</translation>
    </message>
    <message>
        <source>Remove selected Treatment</source>
        <translation>Remove selected Treatment</translation>
    </message>
    <message>
        <source>Please fill treatment&apos;s name</source>
        <translation>Please fill treatment&apos;s name</translation>
    </message>
    <message>
        <source>Add treatment info</source>
        <translation>Add treatment info</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>YES</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>Treatment goal</source>
        <translation>Treatment goal</translation>
    </message>
    <message>
        <source>Treatment main description</source>
        <translation>Treatment main description</translation>
    </message>
    <message>
        <source>Used brackets</source>
        <translation>Used brackets</translation>
    </message>
    <message>
        <source>Used medical devices</source>
        <translation>Used medical devices</translation>
    </message>
    <message>
        <source>Wires</source>
        <translation>Wires</translation>
    </message>
    <message>
        <source>Visits frequency</source>
        <translation>Visits frequency</translation>
    </message>
    <message>
        <source>Additional treatments</source>
        <translation>Additional treatments</translation>
    </message>
    <message>
        <source>Treatment recomendations</source>
        <translation>Treatment recommendations</translation>
    </message>
    <message>
        <source>Retention recomendations</source>
        <translation>Retention recommendations</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Defined sequences</source>
        <translation>Defined sequences</translation>
    </message>
    <message>
        <source>Add sequence for crowding &lt; 4 mm</source>
        <translation>Add sequence for crowding &lt; 4 mm</translation>
    </message>
    <message>
        <source>Add sequence for crowding &gt; 4 mm</source>
        <translation>Add sequence for crowding &gt; 4 mm</translation>
    </message>
    <message>
        <source>Please enter correct number of weeks</source>
        <translation>Please enter correct number of weeks</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::VectorsTabWidget</name>
    <message>
        <source>Vectors</source>
        <translation>Vectors</translation>
    </message>
    <message>
        <source>Show vector lines</source>
        <translation>Show vector lines</translation>
    </message>
    <message>
        <source>Add new calculation</source>
        <translation>Add new calculation</translation>
    </message>
    <message>
        <source>Add new vector</source>
        <translation>Add new vector</translation>
    </message>
    <message>
        <source>Calculations</source>
        <translation>Calculations</translation>
    </message>
    <message>
        <source>Input vectors</source>
        <translation>Input vectors</translation>
    </message>
    <message>
        <source>Change vector magnitude</source>
        <translation>Change vector magnitude</translation>
    </message>
    <message>
        <source>Align view to plane</source>
        <translation>Align view to plane</translation>
    </message>
    <message>
        <source>Change calculation name</source>
        <translation>Change calculation name</translation>
    </message>
    <message>
        <source>Remove calculation</source>
        <translation>Remove calculation</translation>
    </message>
    <message>
        <source>Make calculation copy</source>
        <translation>Make calculation copy</translation>
    </message>
    <message>
        <source>Show vector coordinates</source>
        <translation>Show vector coordinates</translation>
    </message>
    <message>
        <source>Current selected calculation: </source>
        <translation>Current selected calculation: </translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <source>Add new vector by double click on model</source>
        <translation>Add new vector by double click on model</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Cut by plane</source>
        <translation>Cut by plane</translation>
    </message>
    <message>
        <source>Clear cut</source>
        <translation>Clear cut</translation>
    </message>
    <message>
        <source>Distance to plane from second POA</source>
        <translation>Distance to plane from second POA</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Create new calculation first!</source>
        <translation>Create new calculation first!</translation>
    </message>
    <message>
        <source>Calculation #</source>
        <translation>Calculation #</translation>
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
        <translation>Force:</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>Errir</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Cant add more vectors to this calculation</source>
        <translation>Can&apos;t add more vectors to this calculation</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Calculation</translation>
    </message>
    <message>
        <source>Input calculation name:</source>
        <translation>Input calculation name:</translation>
    </message>
    <message>
        <source>Remove?</source>
        <translation>Remove?</translation>
    </message>
    <message>
        <source>Do you want remove this calculation? This action can not be undone!</source>
        <translation>Do you want remove this calculation? This action can not be undone!</translation>
    </message>
    <message>
        <source>Vector force</source>
        <translation>Vector force</translation>
    </message>
    <message>
        <source>Input new vector force in</source>
        <translation>Input new vector force in</translation>
    </message>
    <message>
        <source>Start point</source>
        <translation>Start point</translation>
    </message>
    <message>
        <source>Vector coordinates</source>
        <translation>Vector coordinates</translation>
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
        <translation>MacOS support</translation>
    </message>
    <message>
        <source>Undo/Redo support in all functions</source>
        <translation>Undo/Redo support in all functions</translation>
    </message>
    <message>
        <source>Teeth segmentation support</source>
        <translation>Teeth segmentation support</translation>
    </message>
    <message>
        <source>Different skins</source>
        <translation>Different skins</translation>
    </message>
    <message>
        <source>Multiple planes support</source>
        <translation>Multiple planes support</translation>
    </message>
    <message>
        <source>Vexaplan version 2.8</source>
        <translation>Vexaplan version 2.8</translation>
    </message>
    <message>
        <source>Adding and calibrating images to the model</source>
        <translation>Adding and calibrating images to the model</translation>
    </message>
    <message>
        <source>Superimposition of condyle points using XRay picture</source>
        <translation>Superimposition of condyle points using XRay picture</translation>
    </message>
    <message>
        <source>1:1 model printouts</source>
        <translation>1:1 model printouts</translation>
    </message>
    <message>
        <source>Changes in STL export</source>
        <translation>Changes in STL export</translation>
    </message>
    <message>
        <source>Vexaplan version 2.6</source>
        <translation>Vexaplan version 2.6</translation>
    </message>
    <message>
        <source>Teeth with brackets placement on arches</source>
        <translation>Teeth with brackets placement on arches</translation>
    </message>
    <message>
        <source>Virtual articulator</source>
        <translation>Virtual articulator</translation>
    </message>
    <message>
        <source>Export to STL</source>
        <translation>Export to STL</translation>
    </message>
    <message>
        <source>Calculation of the best occlusion translation</source>
        <translation>Calculation of the best occlusion translation</translation>
    </message>
    <message>
        <source>Vexaplan version 2.4</source>
        <translation>Vexaplan version 2.4</translation>
    </message>
    <message>
        <source>3 types of grid in all dimensions</source>
        <translation>3 types of grid in all dimensions</translation>
    </message>
    <message>
        <source>Additional text help (guide) to overjet</source>
        <translation>Additional text help (guide) to overjet</translation>
    </message>
    <message>
        <source>Symetry calculated along grid</source>
        <translation>Symmetry calculated along grid</translation>
    </message>
    <message>
        <source>New tab with pictures</source>
        <translation>New tab with pictures</translation>
    </message>
    <message>
        <source>Vexaplan version 2.0</source>
        <translation>Vexaplan version 2.0</translation>
    </message>
    <message>
        <source>PAR-index analysis</source>
        <translation>PAR-index analysis</translation>
    </message>
    <message>
        <source>3D occlusion</source>
        <translation>3D occlusion</translation>
    </message>
    <message>
        <source>&apos;Shadow tooth&apos; with initial position for setup tooth movement</source>
        <translation>&apos;Shadow tooth&apos; with initial position for setup tooth movement</translation>
    </message>
    <message>
        <source>Lock arch position possibility</source>
        <translation>Lock arch position possibility</translation>
    </message>
    <message>
        <source>Vexaplan version 1.6</source>
        <translation>Vexaplan version 1.6</translation>
    </message>
    <message>
        <source>Guides tool</source>
        <translation>Guides tool</translation>
    </message>
    <message>
        <source>New language versions and automatical handling of them</source>
        <translation>New language versions and automatic handling of them</translation>
    </message>
    <message>
        <source>Showing and handling 3D arch</source>
        <translation>Showing and handling 3D arch</translation>
    </message>
    <message>
        <source>Vexaplan version 1.4</source>
        <translation>Vexaplan version 1.4</translation>
    </message>
    <message>
        <source>Arch length measurements</source>
        <translation>Arch length measurements</translation>
    </message>
    <message>
        <source>Ruler (visibility is configurable)</source>
        <translation>Ruler (visibility is configurable)</translation>
    </message>
    <message>
        <source>Configuration of decimal separator</source>
        <translation>Configuration of decimal separator</translation>
    </message>
    <message>
        <source>Vexaplan version 1.2</source>
        <translation>Vexaplan version 1.2</translation>
    </message>
    <message>
        <source>Improved teeth transparency</source>
        <translation>Improved teeth transparency</translation>
    </message>
    <message>
        <source>Right panel possible to hide</source>
        <translation>Right panel possible to hide</translation>
    </message>
    <message>
        <source>Memory of last read model path</source>
        <translation>Memory of last read model path</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Version history</source>
        <translation>Version history</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ViewPictureWidget</name>
    <message>
        <source>View picture</source>
        <translation>View picture</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibrate</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Adjustments</translation>
    </message>
    <message>
        <source>Length [mm]</source>
        <translation>Length [mm]</translation>
    </message>
    <message>
        <source>Set picture as cephalometry</source>
        <translation>Set picture as cephalometry</translation>
    </message>
    <message>
        <source>Nose direction</source>
        <translation>Nose direction</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Mirror vertically</source>
        <translation>Mirror vertically</translation>
    </message>
    <message>
        <source>Mirror horizontally</source>
        <translation>Mirror horizontally</translation>
    </message>
    <message>
        <source>Right mouse click to pick first calibration point</source>
        <translation>Right mouse click to pick first calibration point</translation>
    </message>
    <message>
        <source>Right mouse click to pick second calibration point</source>
        <translation>Right mouse click to pick second calibration point</translation>
    </message>
    <message>
        <source>Set the distance of the points in Length [mm] and press Calibrate</source>
        <translation>Set the distance of the points in Length [mm] and press Calibrate</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibration</translation>
    </message>
    <message>
        <source>The calibrated picture would be larger than a picture may be stored. Pick two points further apart or give a shorter length.</source>
        <translation>The calibrated picture would be larger than a picture may be stored. Pick two points further apart or give a shorter length.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::VirtualArticulatorTabWidget</name>
    <message>
        <source>Pick condyle points</source>
        <translation>Pick condyle points</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Rotation around condyles</source>
        <translation>Rotation around condyles</translation>
    </message>
    <message>
        <source>Rotation around right condyle</source>
        <translation>Rotation around right condyle</translation>
    </message>
    <message>
        <source>Rotation around left condyle</source>
        <translation>Rotation around left condyle</translation>
    </message>
    <message>
        <source>Protrusion</source>
        <translation>Protrusion</translation>
    </message>
    <message>
        <source>Articulator examine</source>
        <translation>Articulator examine</translation>
    </message>
    <message>
        <source>Right condyle eminence angle</source>
        <translation>Right condyle eminence angle</translation>
    </message>
    <message>
        <source>Left condyle eminence angle</source>
        <translation>Left condyle eminence angle</translation>
    </message>
    <message>
        <source>XRay picture</source>
        <translation>XRay picture</translation>
    </message>
    <message>
        <source>Front XRay picture</source>
        <translation>Front XRay picture</translation>
    </message>
    <message>
        <source>Show animation</source>
        <translation>Show animation</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>degrees</translation>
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
        <translation>none</translation>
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
        <translation>Opening</translation>
    </message>
    <message>
        <source>Laterotrusion</source>
        <translation>Laterotrusion</translation>
    </message>
    <message>
        <source>Posselt Front</source>
        <translation>Posselt Front</translation>
    </message>
    <message>
        <source>MVC</source>
        <translation>MVC</translation>
    </message>
    <message>
        <source>Chewing Right</source>
        <translation>Chewing Right</translation>
    </message>
    <message>
        <source>Chewing Left</source>
        <translation>Chewing Left</translation>
    </message>
    <message>
        <source>Chewing</source>
        <translation>Chewing</translation>
    </message>
    <message>
        <source>Unknown examine</source>
        <translation>Unknown examine</translation>
    </message>
    <message>
        <source>The device has no vertex left of the middle: the left condyle point is put at the middle.</source>
        <translation>The device has no vertex left of the middle: the left condyle point is put at the middle.</translation>
    </message>
    <message>
        <source>The device has no vertex right of the middle: the right condyle point is put at the middle.</source>
        <translation>The device has no vertex right of the middle: the right condyle point is put at the middle.</translation>
    </message>
    <message>
        <source>The device has no vertex off the middle: both condyle points are put at the middle.</source>
        <translation>The device has no vertex off the middle: both condyle points are put at the middle.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::WaferTabWidget</name>
    <message>
        <source>Height</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Maxilla</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Mandible</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Creating wafer...</source>
        <translation>Creating wafer...</translation>
    </message>
    <message>
        <source>Wafer</source>
        <translation>Wafer</translation>
    </message>
    <message>
        <source>Show the wafer first.</source>
        <translation>Show the wafer first.</translation>
    </message>
    <message>
        <source>No tooth but the third molars carries a placed and accepted bracket.</source>
        <translation>No tooth but the third molars carries a placed and accepted bracket.</translation>
    </message>
    <message>
        <source>Creating wafer error</source>
        <translation>Creating wafer error</translation>
    </message>
    <message>
        <source>Error during wafer creation</source>
        <translation>Error during wafer creation</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::WhereAddResources</name>
    <message>
        <source>Where to add?</source>
        <translation>Where to add?</translation>
    </message>
    <message>
        <source>Main model</source>
        <translation>Main model</translation>
    </message>
    <message>
        <source>Active model</source>
        <translation>Active model</translation>
    </message>
    <message>
        <source>Where do you want to add resources?</source>
        <translation>Where do you want to add resources?</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::WizardFrame</name>
    <message>
        <source>Accept</source>
        <translation>Accept</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::YesNoDialog</name>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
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
        <translation>Change dir error</translation>
    </message>
    <message>
        <source>Change dir error (timeout)</source>
        <translation>Change dir error (timeout)</translation>
    </message>
    <message>
        <source>Can not open file for writing</source>
        <translation>Can not open file for writing</translation>
    </message>
    <message>
        <source>Get file error</source>
        <translation>Get file error</translation>
    </message>
    <message>
        <source>Get file error (timeout)</source>
        <translation>Get file error (timeout)</translation>
    </message>
    <message>
        <source>Delete file error</source>
        <translation>Delete file error</translation>
    </message>
    <message>
        <source>File delete error (timeout)</source>
        <translation>File delete error (timeout)</translation>
    </message>
    <message>
        <source>Rename file error</source>
        <translation>Rename file error</translation>
    </message>
</context>
<context>
    <name>Zelk::FTP::FtpClient</name>
    <message>
        <source>Operation aborted</source>
        <translation>Operation aborted</translation>
    </message>
    <message>
        <source>No server host given</source>
        <translation>No server host given</translation>
    </message>
    <message>
        <source>The server sent no greeting</source>
        <translation>The server sent no greeting</translation>
    </message>
    <message>
        <source>Unexpected server greeting: %1</source>
        <translation>Unexpected server greeting: %1</translation>
    </message>
    <message>
        <source>Invalid directory name</source>
        <translation>Invalid directory name</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>Invalid file name</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Out of memory</translation>
    </message>
    <message>
        <source>The target of the download is not open for writing</source>
        <translation>The target of the download is not open for writing</translation>
    </message>
    <message>
        <source>No source for the upload</source>
        <translation>No source for the upload</translation>
    </message>
    <message>
        <source>The source of the upload is not readable</source>
        <translation>The source of the upload is not readable</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Not connected</translation>
    </message>
    <message>
        <source>Could not start the FTP session</source>
        <translation>Could not start the FTP session</translation>
    </message>
    <message>
        <source>Could not write the downloaded data: %1</source>
        <translation>Could not write the downloaded data: %1</translation>
    </message>
    <message>
        <source>The certificate of the server %1 is not trusted by this system (%2)</source>
        <translation>The certificate of the server %1 is not trusted by this system (%2)</translation>
    </message>
    <message>
        <source>The server did not take the whole upload</source>
        <translation>The server did not take the whole upload</translation>
    </message>
</context>
<context>
    <name>Zelk::FTP::FtpHandler</name>
    <message>
        <source>connecting to the order server</source>
        <translation>connecting to the order server</translation>
    </message>
    <message>
        <source>logging in to the order server</source>
        <translation>logging in to the order server</translation>
    </message>
    <message>
        <source>closing the connection</source>
        <translation>closing the connection</translation>
    </message>
    <message>
        <source>The order server did not complete the request (%1).</source>
        <translation>The order server did not complete the request (%1).</translation>
    </message>
    <message>
        <source>The order server did not complete the request (%1): %2</source>
        <translation>The order server did not complete the request (%1): %2</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Could not write %1: %2</translation>
    </message>
    <message>
        <source>Could not read the file to upload: %1</source>
        <translation>Could not read the file to upload: %1</translation>
    </message>
    <message>
        <source>The client id and the bar code must be numbers.</source>
        <translation>The client id and the bar code must be numbers.</translation>
    </message>
    <message>
        <source>entering %1</source>
        <translation>entering %1</translation>
    </message>
    <message>
        <source>listing %1</source>
        <translation>listing %1</translation>
    </message>
    <message>
        <source>creating %1</source>
        <translation>creating %1</translation>
    </message>
    <message>
        <source>downloading %1</source>
        <translation>downloading %1</translation>
    </message>
    <message>
        <source>deleting %1</source>
        <translation>deleting %1</translation>
    </message>
    <message>
        <source>entering the client directory</source>
        <translation>entering the client directory</translation>
    </message>
    <message>
        <source>listing the client directory</source>
        <translation>listing the client directory</translation>
    </message>
    <message>
        <source>reading order %1</source>
        <translation>reading order %1</translation>
    </message>
    <message>
        <source>reading the record of order %1</source>
        <translation>reading the record of order %1</translation>
    </message>
    <message>
        <source>returning to the client directory</source>
        <translation>returning to the client directory</translation>
    </message>
    <message>
        <source>entering the order directory</source>
        <translation>entering the order directory</translation>
    </message>
    <message>
        <source>listing the order directory</source>
        <translation>listing the order directory</translation>
    </message>
    <message>
        <source>renaming %1</source>
        <translation>renaming %1</translation>
    </message>
    <message>
        <source>Local or remote file path are empty.</source>
        <translation>Local or remote file path are empty.</translation>
    </message>
    <message>
        <source>Local file do not exists.</source>
        <translation>Local file do not exists.</translation>
    </message>
    <message>
        <source>Could not remove existing file in temporary directory.</source>
        <translation>Could not remove existing file in temporary directory.</translation>
    </message>
    <message>
        <source>Could not copy file to temporary directory.</source>
        <translation>Could not copy file to temporary directory.</translation>
    </message>
    <message>
        <source>uploading %1</source>
        <translation>uploading %1</translation>
    </message>
    <message>
        <source>Could not remove file in temporary directory.</source>
        <translation>Could not remove file in temporary directory.</translation>
    </message>
    <message>
        <source>Model is being examined. Contact Halvec&apos;s office for more information.</source>
        <translation>Model is being examined. Contact Halvec&apos;s office for more information.</translation>
    </message>
    <message>
        <source>Order for alingers is pending. Contact Halvec&apos;s office for more information.</source>
        <translation>Order for aligners is pending. Contact Halvec&apos;s office for more information.</translation>
    </message>
    <message>
        <source>Unrecognized error. Please contact Halvec&apos;s office for more information.</source>
        <translation>Unrecognized error. Please contact Halvec&apos;s office for more information.</translation>
    </message>
    <message>
        <source>reading the order record</source>
        <translation>reading the order record</translation>
    </message>
    <message>
        <source>Please enter patient&apos;s full name</source>
        <translation>Please enter patient&apos;s full name</translation>
    </message>
    <message>
        <source>The patient&apos;s full name is required.</source>
        <translation>The patient&apos;s full name is required.</translation>
    </message>
    <message>
        <source>uploading the order record</source>
        <translation>uploading the order record</translation>
    </message>
    <message>
        <source>There is a order pending. Do you want to start new process for this model?</source>
        <translation>There is a order pending. Do you want to start new process for this model?</translation>
    </message>
    <message>
        <source>Order already placed. Contact Halvec&apos;s office for more information</source>
        <translation>Order already placed. Contact Halvec&apos;s office for more information</translation>
    </message>
</context>
<context>
    <name>Zelk::FTP::TransferThread</name>
    <message>
        <source>Server connection error</source>
        <translation>Server connection error</translation>
    </message>
    <message>
        <source>Server connection error (timeout)</source>
        <translation>Server connection error (timeout)</translation>
    </message>
    <message>
        <source>Server login error (wrong user or password)</source>
        <translation>Server login error (wrong user or password)</translation>
    </message>
    <message>
        <source>Server login error: %1</source>
        <translation>Server login error: %1</translation>
    </message>
    <message>
        <source>Server login error (timeout)</source>
        <translation>Server login error (timeout)</translation>
    </message>
</context>
<context>
    <name>Zelk::FTP::Uploader</name>
    <message>
        <source>Create dir error (timeout)</source>
        <translation>Create dir error (timeout)</translation>
    </message>
    <message>
        <source>Change dir error</source>
        <translation>Change dir error</translation>
    </message>
    <message>
        <source>Change dir error (timeout)</source>
        <translation>Change dir error (timeout)</translation>
    </message>
    <message>
        <source>Put file error</source>
        <translation>Put file error</translation>
    </message>
    <message>
        <source>Put file error (timeout)</source>
        <translation>Put file error (timeout)</translation>
    </message>
    <message>
        <source>File delete error (timeout)</source>
        <translation>File delete error (timeout)</translation>
    </message>
    <message>
        <source>File rename error</source>
        <translation>File rename error</translation>
    </message>
    <message>
        <source>File rename error (timeout)</source>
        <translation>File rename error (timeout)</translation>
    </message>
</context>
<context>
    <name>Zelk::Implants::ImplantInserter</name>
    <message>
        <source>Implant placing</source>
        <translation>Implant placing</translation>
    </message>
    <message>
        <source>You already have an implant on tooth %1. Are you sure you want to replace it?</source>
        <translation>You already have an implant on tooth %1. Are you sure you want to replace it?</translation>
    </message>
</context>
<context>
    <name>Zelk::Utils::APIUtils</name>
    <message>
        <source>Another model is being downloaded.</source>
        <translation>Another model is being downloaded.</translation>
    </message>
    <message>
        <source>The order service cannot be reached: %1</source>
        <translation>The order service cannot be reached: %1</translation>
    </message>
    <message>
        <source>The order service refused the log-in (HTTP %1).</source>
        <translation>The order service refused the log-in (HTTP %1).</translation>
    </message>
    <message>
        <source>the answer is not a list</source>
        <translation>the answer is not a list</translation>
    </message>
    <message>
        <source>HTTP %1</source>
        <translation>HTTP %1</translation>
    </message>
    <message>
        <source>The model could not be downloaded: %1</source>
        <translation>The model could not be downloaded: %1</translation>
    </message>
</context>
<context>
    <name>Zelk::Utils::EmailIUtils</name>
    <message>
        <source>Couldn&apos;t open the file

</source>
        <translation>Couldn&apos;t open the file

</translation>
    </message>
    <message>
        <source>The server closed the connection</source>
        <translation>The server closed the connection</translation>
    </message>
    <message>
        <source>Unexpected reply from SMTP server:

</source>
        <translation>Unexpected reply from SMTP server:

</translation>
    </message>
    <message>
        <source>The connection to the mail server is not encrypted</source>
        <translation>The connection to the mail server is not encrypted</translation>
    </message>
    <message>
        <source>Failed to send message</source>
        <translation>Failed to send message</translation>
    </message>
    <message>
        <source>The mail server did not answer in time</source>
        <translation>The mail server did not answer in time</translation>
    </message>
</context>
<context>
    <name>Zelk::Utils::HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Help - %1</source>
        <translation>Help - %1</translation>
    </message>
</context>
</TS>
