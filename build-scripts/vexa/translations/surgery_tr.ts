<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="en">
<context>
    <name>AlignersPdfGenerator</name>
    <message>
        <source>Aligners report</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ArchiveFile</name>
    <message>
        <source>the archive key is not valid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is too short to be an archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is not an archive of this program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the archive is cut short</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the archive is damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the entry is too large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an entry could not be copied</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AttachmentDialogCommands</name>
    <message>
        <source>Attachments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No attachment library is loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modifying attachment may influence existing aligners treatment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t show this warning again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Axis</name>
    <message>
        <source>Sagittal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Axial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coronal</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CephalometryTabWidget</name>
    <message>
        <source>LP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standart deviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Difference</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ContourTabWidget</name>
    <message>
        <source>Teeth segmentation failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check contours on: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The segmentation found no tooth.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CustomPictureWidget</name>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DiagnosticData</name>
    <message>
        <source>Diagnostic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>POSITIVE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NEGATIVE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TEMPORARY NEGATIVE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NEGATIVE BY DEVICE</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DoctorInterviewData</name>
    <message>
        <source>Doctor interview</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GLWidget</name>
    <message>
        <source>Errir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cant add more vectors or points to this calculation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GavartVectors</name>
    <message>
        <source>[Sum]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Substraction]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Couple replacement]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Unknown]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vector 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vector 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center of resistance</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Geometry</name>
    <message>
        <source>Calculating setup distances</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking collisions between teeth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>filling holes...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooth: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Phantom)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point to point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want remove </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removing object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>implant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suspicious points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking collisions
between teeth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating boolean object...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Splitting object...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeometryGroup</name>
    <message>
        <source>Duplicate</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeometryJobCheckImplantsSafetyZones</name>
    <message>
        <source>tooth: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeometryJobMerger</name>
    <message>
        <source>No geometry loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No named matrices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No teeth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merging failed: %1 could not be joined in %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> upper - merged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> lower - merged DONE</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeometryObject</name>
    <message>
        <source>Duplicate</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImplantPropertiesActionsGenerator</name>
    <message>
        <source>Set leading abutment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align abutment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export guiding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock implant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImplantPropertiesToolbar</name>
    <message>
        <source>Brand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gingival length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crown length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guiding type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guiding length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cylinder distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inner diameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height above implant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to remove selected implant?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not align selected abutment: top segment angle would be too wide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error during file export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking safety zones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check distance between</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was exported: the scene has no model and no implant with a guiding sleeve.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImplantsLibraryActionsGenerator</name>
    <message>
        <source>Create new implant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit implant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export library</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImplantsTabActionsGenerator</name>
    <message>
        <source>Add implant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open implants library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock implants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace by name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export visible insert to STL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import selected implant to library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload sleeve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload insert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set as maxillary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set as mandibular</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set leading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make parallel to leading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set leading (Abutment)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make parallel to leading (Abutment)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import scan bodies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add scan body</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove scan body</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportScanBodiesDialog</name>
    <message>
        <source>Import error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import finished succesfully</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LayerContainer</name>
    <message>
        <source>Creating 3D object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updating textures</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LibraryArchive</name>
    <message>
        <source>The library %1 cannot be created: the folder %2 cannot be made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The library %1 cannot be created: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The library %1 cannot be opened: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The library %1 is not open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the catalogue cannot be stored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The library %1 cannot be written: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainActionsGenerator</name>
    <message>
        <source>Import DICOM files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import XRay file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save study</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save study as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import maxilla 3D model file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import mandible 3D model file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import 3D model file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create ISO file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload as Zelk model file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open study</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open study for comparison</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show outline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show planes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show MPI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show good volume quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show 3D objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show occlusion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update occlusion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show occlusion contact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show collisions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DICOM view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panoramic view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Superimposition view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four views</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two views</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Occlusion view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pan object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pan pivot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Front view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show / Hide all tabs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap DICOMs right with left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap DICOMs head with foot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap DICOMs anterior with posterior</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beige</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open model file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open articulator file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open next model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage models</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save model file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save model file as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open model file for comparison</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide bases</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perspective view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stereo view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Maxilla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Mandible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sagittal plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frontal plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move current plane anteriorly (+1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move current plane anteriorly (+0.1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move current plane posteriorly (+1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move current plane posteriorly (+0.1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Section by current plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverse section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point to point measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point to plane measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference point measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plane to plane measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overjet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project on plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print measurements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print view (white background)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print model front view 1:1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print model left view 1:1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print model right view 1:1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print model top view 1:1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print model bottom view 1:1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print occlusion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print surgical guide report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print drill guide report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import cephalometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export cephalometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete cephalometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close study</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Superimpose models</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel superimposition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock study</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show default tabs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset software GUI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate PDF with six views</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close model file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open model file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open next model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage models</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Superimpose models</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel superimposition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Revert soft tissue object types</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export visible objects seperately</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open study</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open study for comparison</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show outline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show planes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show MPI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show good volume quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show 3D objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show occlusion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show original colors adjustments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update occlusion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show occlusion contact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show collisions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detect collisions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DICOM view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panoramic view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Implant view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Six views</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom views</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Superimposition view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four views</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two views</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Occlusion view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pan object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pan pivot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Front view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show orginal colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide not orginal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show/Hide all tabs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap DICOMs right with left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap DICOMs head with foot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap DICOMs anterior with posterior</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beige</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open articulator file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open model file for comparison</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load attachement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load cube</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load ball</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load oval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load trapezoid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge upper objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge upper objects from view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge lower objects from view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge lower objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save model file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save model file as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide bases</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show RTG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide left side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide right side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perspective view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stereo view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Maxilla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show both jaws</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Mandible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sagittal plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frontal plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move current plane anteriorly (+1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move current plane anteriorly (+0.1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move current plane posteriorly (+1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move current plane posteriorly (+0.1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Section by current plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverse section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point to point measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point to plane measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference point measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plane to plane measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overjet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project on plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print measurements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup superimposition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print view (white background)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print model front view 1:1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print model left view 1:1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print model right view 1:1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print model top view 1:1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print model bottom view 1:1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print occlusion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print drill guide report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print surgical guide report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teeth segmentation batch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock study</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show default tabs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset software GUI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import cefalometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export cefalometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export attachements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete cefalometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate PDF with six views</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open management dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Personal information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instructions for use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate XML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Semi automatic setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show brackets on wires</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide gingivae</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a picture in a format the program reads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the picture could not be read (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import cephalometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export cephalometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete cephalometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show MIP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap DICOMs top with bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap DICOMs front with back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load attachment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load sphere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print model 1:1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Movement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Planes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Skin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Manage models</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Views</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Models</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment 15-16</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment 13-14</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment 11-12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment 21-22</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment 23-24</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment 25-26</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment 35-36</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment 33-34</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment 31-32</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment 41-42</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment 43-44</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment 45-46</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment 13-14-15</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment 23-24-25</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment 33-34-35</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment 43-44-45</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment S14-15</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment S12-13</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment S21-11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment S22-23</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment S24-25</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment S34-35</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment S32-33</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment S41-31</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment S42-43</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment S44-45</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement 16 TO 26</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement 14 TO 24</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement 36 TO 46</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement 34 TO 44</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement Lu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bolton entire index: %1 %, expected: %2 %, deviation: %3 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bolton partial index: %1 %, expected: %2 %, deviation: %3 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lundstrom maxilla S1: %1 mm, S2: %2 mm, S3: %3 mm, S4: %4 mm, S5: %5 mm, S6: %6 mm, discrepancy: %7 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lundstrom mandible S1: %1 mm, S2: %2 mm, S3: %3 mm, S4: %4 mm, S5: %5 mm, S6: %6 mm, discrepancy: %7 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonn: %1 %, expected: %2 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonn Maxilla measured %1 mm, expected: %2 mm, deviation: %3 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonn Mandible measured %1 mm, expected: %2 mm, deviation: %3 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korkhaus maxilla expected: %1 mm, mandible expected: %2 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korkhaus maxilla deviation: %1 mm, mandible deviation: %2 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Popovich maxilla expected: %1 mm, left side measured: %2 mm, left side deviation: %3 mm, right side measured: %4 mm, right side deviation: %5 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Popovich mandible expected: %1 mm, left side measured: %2 mm, left side deviation: %3 mm, right side measured: %4 mm, right side deviation: %5 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pont upper incisors sum: %1 mm, anterior width expected: %2 mm, posterior width expected: %3 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pont maxilla anterior width deviation: %1 mm, posterior width deviation: %2 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pont mandible anterior width deviation: %1 mm, posterior width deviation: %2 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anterio ratio: %1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PARIndex upper right segment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PARIndex upper anterior segment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PARIndex upper left segment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PARIndex lower right segment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PARIndex lower anterior segment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PARIndex lower left segment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PARIndex right buccal occlusion:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PARIndex overjet:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PARIndex overbite:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PARIndex centerline:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PARIndex left buccal occlusion:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PARIndex sum:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model files (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSN:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>City:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Country:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clinic ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operator:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical (y) changes relative to the Frankfort Horizontal Plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(positive values towards coronal)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sagittal (z) changes relative to the Frontal Plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(positive values towards anterior)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transverse (x) changes relative to the Mid-Sagittal Plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(positive values towards left)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical (y) distances relative to the Frankfort Horizontal Plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sagittal (z) distances relative to the Frontal Plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transverse (x) distances relative to the Mid-Sagittal Plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Objects 3D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vectors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no permission to read the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a file stands where the folder should be</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder takes no new files (no permission or a read-only disk)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The image folders are not set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating the ISO file was cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program that writes ISO files (xorriso or genisoimage) is not installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program that writes ISO files could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program that writes ISO files did not finish in time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program that writes ISO files failed (exit code %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ISO file could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Moveable</name>
    <message>
        <source>degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotation around long-axis: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NamedMatricesManager</name>
    <message>
        <source>Initial position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual setup</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NotesTabWidget</name>
    <message>
        <source>Change color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add note region</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear note region</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add attachement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove attachement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print selected note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print all notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save selected note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save all notes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Objects3DTabActionsGenerator</name>
    <message>
        <source>Change object name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change object color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverse object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change group name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change group color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove group (ungroup objects)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverse group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload object with scan bodies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add inserts to object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add abutments to object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut holes by implants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut holes by inserts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create nerve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Properties</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OpenResultFile</name>
    <message>
        <source>The file was written to:
%1
It could not be opened here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file was written to:
%1
No program on this computer opens files of this type (%2).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PictureInfoDialog</name>
    <message>
        <source>Left_Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left_Semi_Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anfas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right_Semi_Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right_Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pantomogram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Occlusion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right_In_Mounth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left_In_Mounth</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PicturesItemDelegate</name>
    <message>
        <source> [no date]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QLabel</name>
    <message>
        <source>Set_Me_In_Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put off brackets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save brackets position to XML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load brackets position from XML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0. Undefined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. Contact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. Appointed - consultation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3. Dental treatment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4. Appointment diagnosis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5. Rejected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6. Qualified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7. Appointment - plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8. Resignation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9. Signing a contract</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10. First payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>11. Int the course of treatment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12. Retention</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>13. Archival</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>14. Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Safety zone is set bellow secure value (%1 mm). We do not recommend to use it. Are you still want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t show again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooth:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finding the best occlusion...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating brackets set...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generating XML...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generating medical card...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporting model...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Occlusion measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right mouse click to pick right condyle point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right mouse click to pick left condyle point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right mouse click to pick contour point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right mouse click on contour point to add new point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right mouse click on contour point to remove this point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right mouse click to pick global coordinate system point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right mouse click to pick plane point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right mouse click to pick point for surgery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right mouse click to pick drill guide points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right mouse click to pick guide point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right mouse click to pick macro measurement point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right mouse click to add note region</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right mouse click to pick measurement point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right mouse click to pick object to split</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right mouse click to pick symetry point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can&apos;t pick more than one point on the same side of the &apos;y&apos; axis at the same time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anterio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>incomplete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bolton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cracow analyse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korkhaus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PAR Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pont</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Popovich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symetry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teeth heights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comparison study</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Superimposition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coral</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Navy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Olive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orchid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Silver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tomato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Violet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software initialization. Please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application is already running!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last opened %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have picked %1 point(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right mouse click on the model to pick point for superimposition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right mouse click to pick cephalometry point %1 [ %2 ]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collision detected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotation %4: %1, %5: %2, %6: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panning %4: %1, %5: %2, %6: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select point for cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input calculation name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculation type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating motion set...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculating setup steps...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analysing model...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Send model to server!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unaccept upper brakcets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accept upper brakcets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unaccept lower brakcets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accept lower brakcets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generating implant failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Objects 3D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Articulator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wafer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drill guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surgery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Implants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wax-up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing tooth or tooth does not have all the measurements cause the algorithm will NOT work</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temporary layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> weeks</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Study</name>
    <message>
        <source>Tooth</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SuperimpositionViewWidget</name>
    <message>
        <source>Show volume left section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show volume front section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show volume right section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Superimpose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear last point on upper view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear last point on lower view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Superimpose each part separately</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Common transformation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ToolBarGenerator</name>
    <message>
        <source>Implant properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StandardToolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EditToolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Views</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ViewToolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OperationsToolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View operations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ViewOperationsToolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VisibilityToolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ImplantPropertiesToolbar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TreatmentScheduleData</name>
    <message>
        <source>Doctor interview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roth metal brackets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roth self-ligating brackets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roth aesthetic brackets</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Vexa::MainWindow</name>
    <message>
        <source>version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colors adjustments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not available in this version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Superimpose models</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel the current superimposition before superimposing models again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error during memory allocation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>study.iso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick CD container directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ISO files (*.iso)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving study</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error during saving study file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating ISO file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ISO file error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Final position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Begin position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading model file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Producer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Implant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Implant diameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Implant height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tool diameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height to stopper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drill guide report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This document is derived from a patient case created in the %1 software and based on information entered by a user of said software. The user of the %1 software is solely responsible for the patient case, and the correctness, completeness and adequacy of all information entered. This document does not constitute advice by the %1 and/or by its affiliates and partners in any specific or general case and does not replace the diagnosis of an appropriately qualified dental specialist. %1 and its affiliates &amp; partners therefore explicitly exclude any liability for direct, consequential, incidental, indirect, punitive or other damages, resulting from or in connection with this document, or any errors or incompleteness in the information entered into the %1 software.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Client name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creation date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Client reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>creators of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DRILLING PROTOCOL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General overview of case</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STL (*.stl)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error during exporting model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save XML as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XML files (*.xml)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error during saving XML file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error during exporting objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cephalometry file (*.xml)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error during exporting cephalometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want remove this cephalometry? This action can not be undone!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error during removing cephalometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder does not let the file go (no permission)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export attachements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import DICOM files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import XRay file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DICOM Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds no DICOM data set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected file is not valid DICOM file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patient: %1 %2
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to import all files from directory ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Found %1 DICOM files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading DICOMs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error during loading DICOM file(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image files (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not open selected image file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick cefalometry file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cefalometry files (*.xml)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cephalometry with that name already exist. Do you want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error during importing cephalometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mail to the laboratory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mail to the laboratory was not sent: the mail account is not set up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mail to the laboratory was not sent: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mesio-distal teeth widths:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mesio-distal teeth heights:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model measurements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Objects 3D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vectors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Articulator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MotionBar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teeth Segmentation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aligners</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clinical card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surgery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wafer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print model 1:1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M&amp;ovement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Planes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mea&amp;surements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Skin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Manage models</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Views</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Models</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object 3D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cefalometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RUS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Implants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open model file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model files (*.stl; *.ply)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model files (*.stl)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No objects found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attachment import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select parent tooth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merging upper teeth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merging lower teeth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model files (*.qvr)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error during loading model file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can not add more models to this case</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load model file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model files (*.vexa;*.qvr)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading study file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error during loading study file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open articulator file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Articulator files (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading articulator file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error during loading articulator file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import STL file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import maxilla STL file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import mandible STL file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error during importing STL file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The model has an upper jaw already. Replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The model has a lower jaw already. Replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no model is open to take it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importing STL file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file holds no object with faces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accepting model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accepting this model will result in placing order for alingers.
For mode information contact Halvec&apos;s office.
Are you sure you want to place order?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The model has no laboratory number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving model file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error during saving model file(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uploading study file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order placed successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model 1:1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model occlusion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instructions for use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PATIENT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CASE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save PDF as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PDF file %1 cannot be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture folder %1 cannot be made; the PDF is written without its pictures.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model files (*.vexa *.qvs *.qvr)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load study file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Study files (*.qvs)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculating stripping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cutting objects...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modified model file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to save model file ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Study saving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file will be saved on your local machine. It will not change on Halvec&apos;s server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save model file as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model file (*.vexa)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error during saving model file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surgical guide report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patient name: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Journal number: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: automatic segmentation is not possible.
Try manually define teeth contours.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: teeth segmentation is finished!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparing semi-pro models...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teeth segmentation batch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No result was made of these model files:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model upload was successful.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uploding study file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter CLIENT ID to which you want to upload this model: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload this model to the account of client %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The help pages are not installed. They are expected at:
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AboutDialog</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AccountDialog</name>
    <message>
        <source>Ordered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Realized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archived</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server is unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log in failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log in successful!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are now logged in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3D Models</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patient&apos;s name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patient&apos;s number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Created at</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list of orders could not be loaded: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selection error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select model to download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save model as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vexa Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downlaod error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model was not downloaded properly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for examination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Under examination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Awaiting your verification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aligners</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last modified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready only model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This model will be downloaded in read only mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No temporary file can be made in %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select model to accept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can not accept alrady accepted orders. You need to upload this model again to start new order process or contact Halvec in order to regulate this order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accepting this model will result in starting order for aligners in Halvec. 
Are you sure you want to accept?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AdjustmentPictureWidget</name>
    <message>
        <source>Contrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AlignersPdfGenerator</name>
    <message>
        <source>TOOTH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAX DEVIATION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ROTATION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INTR / EXTR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No geometry sent to thread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No aligner stages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The aligner report cannot be written to %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AlignersTabWidget</name>
    <message>
        <source>Upper jaw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower jaw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Both</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accepting aligners</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print treamtment progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stripping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Final position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate stripping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>_diagram.pdf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save PDF file as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name and date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Case name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculating aligners distances</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AlignersToothDistancesObject</name>
    <message>
        <source>No geometry loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No aligners</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No teeth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculating step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculating </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> upper step </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> lower step </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Depth measurement failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculating stripping for </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AnalisysTabWidget</name>
    <message>
        <source>Create juxtaposition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To start analysing please select tooth on a analysis tab.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> [mm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P-C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C-P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anterio ratio [%]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maxilla space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teeth width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maxilla leeway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandible space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandible leeway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build up (+) / Stripping (-)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper incisors sum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anterior width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Posterior width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower incisors sum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[%]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[mm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partial index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exp. index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exp. mandible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exp. maxilla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entire index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partial analysis:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too small&lt;/b&gt; relative to the width of the teeth on the lower jaw of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too big&lt;/b&gt; relative to the width of the teeth on the lower jaw of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too small&lt;/b&gt; relative to the width of the teeth on the upper jaw of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too big&lt;/b&gt; relative to the width of the teeth on the upper jaw of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entire analysis:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too small&lt;/b&gt; relative to the total width of the teeth on the lower jaw of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too big&lt;/b&gt; relative to the total width of the teeth on the lower jaw of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too small&lt;/b&gt; relative to the total width of the teeth on the upper jaw of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too big&lt;/b&gt; relative to the total width of the teeth on the upper jaw of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment S1 (15-16)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment S2 (13-14)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment S3 (11-12)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment S4 (21-22)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment S5 (23-24)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment S6 (25-26)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment S6 (35-36)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment S5 (33-34)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment S4 (31-32)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment S3 (41-42)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment S2 (43-44)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment S1 (45-46)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment 13-14-15</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment 23-24-25</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment 33-34-35</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment 43-44-45</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16-26</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>14-24</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>34-44</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>36-46</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lu (mandible)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lu (maxilla)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TPW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16-26 Central Fissure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16 - 26 Mesio Palatal Cusp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle One Six - Two Three</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle Two Six - One Three</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>36-46 DB Cusp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>36 - 46 Buccal Crista</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment 15-16</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment 14-15</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment 13-14</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment 12-13</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment 11-12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment 21-11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment 21-22</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment 22-23</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment 23-24</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment 24-25</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment 25-26</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment 35-36</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment 34-35</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment 33-34</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment 32-33</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment 31-32</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment 41-31</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment 41-42</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment 42-43</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment 43-44</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment 44-45</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment 45-46</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>current measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file cannot be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save analyse PDF as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file cannot be replaced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report %1 was not written: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maxilla discrepancy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandible discrepancy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arch discrepancy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[deg]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transpalatinal width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transverse Discrepancy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Difference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One Six rotation against Two Three</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two Six rotation against One Three</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment (15-16)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment (14-15)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment (13-14)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment (12-13)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment (11-12)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment (21-11)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment (21-22)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment (22-23)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment (23-24)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment (24-25)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment (25-26)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment (43-44)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment (44-45)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment (45-46)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment (32-33)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment (31-32)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment (41-31)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment (41-42)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment (42-43)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment (35-36)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment (34-35)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment (33-34)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper right segment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper anterior segment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper left segment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower right segment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower anterior segment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower left segment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right buccal occlusion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overjet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centerline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left buccal occlusion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> [°]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Axis from grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measured index [%]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expected index [%]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excess (+)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lack (-)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AnalyseSemiProDialog</name>
    <message>
        <source>Analyse result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Semi automatic segmentation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual segmentation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic segmentation is not possible for this model.
Try manually define teeth contours.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the mode of segmentation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teeth are cliped.
 Go to &apos;Teeth segmentation&apos; to add cones.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teeth semgentation is finished!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ApplicationSettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Movement thresholds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Ok </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Cancel </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Reset to defaults </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From operating system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum size of added pictures (in pixels)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not crop pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not apply to RTG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooth description format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eyes distance in stereo mode (in mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum red color value in stereo mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum cyan color value in stereo mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial sagittal views rotation (in agles)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset step in after positioning mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow only one copy of application running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show ruler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show co-ordinate system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export measurements and analysis to XML file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Force export occlusion statistics to XML file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display planes at the end of the measurements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Par-index segments from teeth measurements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show shinning models</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show tips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set custom widget at startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable mod custom widget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable mod tabs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show information about new version at startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The height of the incisors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotation single step (in degrees)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translation single step (in mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soft tissue movement multiplier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement plane size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement plane transparency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement dot size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gizmos handle radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom gizmos design enabled?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gizmos line length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gizmos line width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gizmos arrowhead length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gizmos arrowhead width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Force unit description:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always open models from following path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Select  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use update address location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <extracomment>Ostrzezenie</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To apply settings please restart application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maxilla arch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maxilla arch measurements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandible arch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandible arch measurements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symetry axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maxilla symetry left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maxilla symetry right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandible symetry left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandible symetry right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active horizontal plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sagittal plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active sagittal plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frontal plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active frontal plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooth contour points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not finished tooth contours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooth contours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooth axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maxilla arch 3D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandible arch 3D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arch 3D points 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arch 3D points 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow Brackets Arch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue Brackets Arch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red Brackets Arch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point of pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other elements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic model</source>
        <extracomment>Basic model</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gingiva</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plane size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XY-plane grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YZ-plane grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZX-plane grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show grid at startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First additional picture tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second additional picture tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Third additional picture tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fourth additional picture tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fifth additional picture tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use this tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Critical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Movement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Root Movement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A-P Movement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incisors and canines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intrusion warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intrusion critical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extrusion warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extrusion critical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Premolars and molars (Extrusion/Intrusion)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper central incisors and lower incisors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Canines and premolars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper lateral incisors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Molars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select icon to tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image files (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File load error. Format is not recognizable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The icon could not be written to %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ArchesTabWidget</name>
    <message>
        <source>Show brackets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show brackets on wire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show arches in global scope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position maxilla arch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position mandible arch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arch type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock manual changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clipping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>begin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Begin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arch length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From measurements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width 3-3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width 6-6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bolton measurements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Bolton measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle point offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display measurements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(UNDEFINED)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ArticulatorAnimationWidget</name>
    <message>
        <source>Ping - pong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate oclusion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Virtual articulator animation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protrusion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotation around condyles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotation around right condyle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotation around left condyle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Articulator examine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>degrees</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AssignToothDialog</name>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AttachmentSelectionDialog</name>
    <message>
        <source>Editing attachment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attachment selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recessed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick shape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buccal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lingual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow free movement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AutoSetupTabWidget</name>
    <message>
        <source>Create Walla Ridge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AutoSetup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The automatic set-up needs both jaws.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating brackets set...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lower teeth give no ridge to place them on.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::BracketMesurementsFloatingWindow</name>
    <message>
        <source>Bracket measurement</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::BracketPositionHelper</name>
    <message>
        <source>Bracket position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate CW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate CCW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move step [mm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate step [angles]</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::BracketsTabWidget</name>
    <message>
        <source>Point alignment mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn off alignment mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save brackets XML as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XML files (*.xml)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error during file export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bracket used in this case:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select brackets to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From XML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From lib</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep present</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load brackets XML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unaccept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off refine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On refine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>current bracket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brackets settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply brackets for all teeth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance to edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use bracket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bracket:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Torque:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ang. correction:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Catalog no:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance to previous: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slot play: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset bracket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected set to apply: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply selected set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show brackets on wire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show stripping for all teeth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check collisions between teeth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrangement of teeth on wire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy position from another model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto rotate model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue Axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow Axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red Axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate XML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used bracket list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooth brackets libraries are not installed. IPA will not work from this reason.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teeth do not have a measurements. IPA will not work from this reason.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking collisions between teeth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not put brackets on wires because this wires has no permision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not put brackets on upper wire because this wire has no permision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not put brackets on lower wire because this wire has no permision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not put brackets on wire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy from:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maxilla 1-5 brackets:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maxilla 6-7 brackets:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandible 1-5 brackets:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandible 6-7 brackets:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::CephalometryLiveTable</name>
    <message>
        <source>Cephalometry results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Difference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagnosis</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::CephalometryTabWidget</name>
    <message>
        <source>Cephalometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not finish. All points is not clicked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cephalometry picture is undefined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to add results picture?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter picture name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patient&apos;s name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter patient&apos;s full name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not write the result file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open result file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to open the result file?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cephalometry surgery report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>angles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start from the beginning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset adjustments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prev point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show help picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show cephalometry point name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move along line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjustments:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gamma:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point size:</source>
        <comment>the same label in Polish</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label text size:</source>
        <comment>the same label in Polish</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare with:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cephalometry wizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare cephalometries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surgery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add new cephalometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit cephalometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw soft tissue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erase soft tissue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show soft tisue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add help line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change line name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating cephalometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not do cephalometry without set cephalometry image.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to calibrate picture? Without calibration linear results of the analysis will be not available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want overwrite present cephalometry that was done on this picture?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not load cephalometry file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not load cephalometry due to invalid XML file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> [no date]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::CephalometryWizard</name>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show all points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add help picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List of points:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prev point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image files (*.jpg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not read the picture %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save cephalometry XML as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XML files (*.xml)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving cephalometry error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not save cephalometry file %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Function name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standart value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standart deviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right angle direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove selected function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adding function error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Function name is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Function symbol is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Function name is already exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Function symbol is already exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Function deviation is wrong definied. Must be a number different from 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Function type is not choose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Function arguments can not be the same</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Function arguments is not choose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving function error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Function can not sum itself</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save function as new</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removing function error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Function is use in sum of functions!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbol:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perpendicular to first point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not end line on first point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perpendicular to second point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not end line on second point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parallel to X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parallel to Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide this line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove selected line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose first point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose second point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adding line error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select line points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected line points must be different</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line name is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line symbol is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save line as new</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line symbol already exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line contains this points already exists : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line name already exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removing line error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line is use in function!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project point on line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mid point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cross line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide this point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove selected point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chose point to throw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chose line to throw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chose point to rotate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chose center point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adding point error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point name is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point symbol is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point name already exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point symbol already exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose rotate center point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose point to rotate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose line to throw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose point to throw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose first point to midpoint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose second point to midpoint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose first cross line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose second cross line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lines can not be the same</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save point as new</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removing point error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point is use in function!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ChooseModelForSuperimpositionDialog</name>
    <message>
        <source>Compare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose models to superimposition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ClientAccountDialog</name>
    <message>
        <source>Client Account Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surgeon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Country</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Jaw Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper jaw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower jaw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verification of Dicom Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patient Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creation date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name - Displayed in the Shell of Shared People</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ContourTabWidget</name>
    <message>
        <source>To start defining contours please select tooth on a contour tab.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To change tooth axis please select tooth on a contour tab.
Then clip teeth.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To change tooth axis please select tooth on a contour tab.
Then add the cones.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attachment import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select parent tooth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aligners</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These teeth have no measured brackets; their aligner positions follow their own box:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open model file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model files (*.stl)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No objects found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All contours are accepted!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contour already created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick at least 4 points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please pick more points.
Contour creation failed! </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All contours are ready!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create at least 1 contour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defining other contours will not be possible when you accept existing contours!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finding contours is not possible for this model.
Try using the manual mode.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finding contours is ready!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teeth segmentation is ready!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arch 3D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check collisions after move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recalculate collisions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move points on plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Biomehanic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align view to plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soft tissue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[FRONT] Front-back range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[SIDE] Mesial-distal range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[DEPTH] range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change layout name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teeth Segmentation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected : NONE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 0: Choose segmentation method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 1: Select points on upper teeth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 2: Select points on lower teeth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 3: Check contours on upper teeth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 4: Check contours on lower teeth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 5: Check cones on upper teeth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 6: Check cones on lower teeth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 7: Finalize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Select points on upper teeth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Select points on lower teeth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Check contours on upper teeth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Check contours on lower teeth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Check cones on upper teeth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Check cones on lower teeth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Finalize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smile simulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture transparency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tilt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defining teeth contours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clip teeth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add cones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teeth segmentation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change teeth contours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neighbor`s points to move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cone size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cone rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select tooth:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>current tooth </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create contour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove contour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accept all contours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aligner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layout 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layout 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create layout from brackets on wire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add intermediate position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min deviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max deviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate teeth distances</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max move per step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max rotation per step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Both</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only upper jaw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only lower jaw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload model to server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create layout from 3D arch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create layout from arch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate tooth position from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>measurements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>long axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add attachment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screw movement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show plane of rotatnion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show 3D arch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show 3D arch in global scope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulate soft tissue movement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show stripping for all teeth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Superimpose model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Final position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move backward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tilt picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide gingivae</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show brackets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show arches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show brackets on wires</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show only selected tooth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show occlusal plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show tooth contours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatically update occlusion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set center of resistance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move COR vector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detect collisions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut teeth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable attachments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable points of pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable other elements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restrict movement to bone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper jaw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower jaw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup superimposition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please calibrate picture first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right click to place point. Left mouse click over point and drag to move it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom in and out using mouse wheel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only upper jaw : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> steps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only lower jaw : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Both : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No contours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please define at least one contour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contour creation failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculating setup distances</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teeth segmentation failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second maxilla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second mandible</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::CracowTabWidget</name>
    <message>
        <source>Upper palate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper 3-3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper 6-6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower palate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower 3-3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower 6-6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arch length upper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arch length lower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width upper 6+6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width upper 3+3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width lower 6+6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width lower 3+3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S1:BEFORE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S2:AFTER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DIFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phantom teeth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set as value before setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add phantom tooth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose phantom tooth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::CustomViewPaneMenu</name>
    <message>
        <source>Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set newest note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set oldest note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick note</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::CutPreviewWindow</name>
    <message>
        <source>Cut preview</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::CutTeethFloatingWindow</name>
    <message>
        <source>Cut teeth</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::DBPatientStatusDialog</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::DBPatientStatusWidget</name>
    <message>
        <source>Patient status</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::DICOMWidget</name>
    <message>
        <source>Create panoramic view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add point before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add point after</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove all points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set panoramic curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[mm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Th:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MPR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panoramic curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::DiagnosticWizard</name>
    <message>
        <source>Crossbite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overhang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asymetry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Openbite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crossbite front/back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Openbite front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Present milk teeth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ectopic eruption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additional teeth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delayed teeth eruption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ankylosis milk molars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diastema</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transposition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Primary eruption disorder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Traumatic teeth displacement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagnosis made by:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If patient end growth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Front-back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class II, gr. 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class II, gr. 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class III</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>skeletal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dental</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tranverse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>skeletal asymetry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dental asymetry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lack of permanent teeth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Different</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crowding</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::DoctorInterviewWizard</name>
    <message>
        <source>1. Speech</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speech correct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spech i	ncorrect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. Face proportion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3. Gingival smile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4. During smile are lip excessively covers the upper incisors?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5. Black corridors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6. Mandible motion range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In norm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limited</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7. Proportions of teeth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8. Gingiva construction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gingiva correct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gingiva incorrect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9. Oral hygiene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 - bad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 - good</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10. Is required professional hygienisation?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>11. Necessary medical treatment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gingivitis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Periodontitis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>13. Other notes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clinical study</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4. During smile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10. Professional hygienisation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12. Inflammations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>13. Other notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>14. RTG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12. Inflammation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pantomogram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cephalogram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teeth RTG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temporomandibular joints</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volumetric tomography</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Different</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::DrillGuideDialog</name>
    <message>
        <source>Drill Guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I have created panoramic curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patient name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patient info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maxilla implants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::DrillGuideTabWidget</name>
    <message>
        <source>Pick drill guide region points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create drill guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverse direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add sleeves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill the entire drill guide region</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tool diameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height to stopper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show implants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show abutments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show inserts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show sleeves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We have noticed that:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nerves are not created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nerves are hidden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Implants are hidden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you still want to create drill guide ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking safety zones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check distance between</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There was a problem during creation of some parts of drill guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error during creation of drill guide</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::DynamicInterviewWidget</name>
    <message>
        <source>Interview - READONLY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interview date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ExportCephalometryDialog</name>
    <message>
        <source>Export cephalometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::FTPManagementDialog</name>
    <message>
        <source>FTP Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh main directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BLOCKED for client</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sent to client for checking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sent by client</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accepted by client</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block model file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block and download model file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unblock selected model file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete this file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directory creation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directory name: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save file as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot; from the server?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to open downloaded model?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::FilterTabWidget</name>
    <message>
        <source>Minimum value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Predefined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Threshold values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create 3D object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Very high</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Very high (3D printer only)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soft tissue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create empty mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add mask point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove mask point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change mask name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change mask color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating 3D object error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough memory. Do you want to clear undo history and try again ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough memory. Try to use lower quality settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating the 3D object failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume range </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New name:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::FindBestOcclustionWidget</name>
    <message>
        <source>Calculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find best occlusion tool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find best occlusion for object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use rotation for calculations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use translation for calculations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X-axis rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X-axis translation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y-axis rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y-axis translation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z-axis rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z-axis translation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step size (degrees)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step size (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Required calculation steps: %1 </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::GLWidget</name>
    <message>
        <source>Set model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set minimum tooth distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set tooth distal stripping (-)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set tooth mesial stripping (-)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stripping:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CTRL - translate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SHIFT - rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CTRL + SHIFT - rotation around long axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ALT + M.WHEEL - slow movement</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::GridTabWidget</name>
    <message>
        <source>XY-plane grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YZ-plane grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZX-plane grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>z</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::GuardialListDialog</name>
    <message>
        <source>First name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PESEL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID Card type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID Card number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit without saving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit guardian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add new guardian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm quiting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to quit without saving?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::GuardianFormDialog</name>
    <message>
        <source>First name: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last name: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PESEL: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identity card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Driver licence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passport</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Different</source>
        <comment>Inny rodzaj dokumentu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID Card type: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What type?: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID Card number: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone number: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mail: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please fill required fields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email is incorrect. Please check and enter again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field left empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want add guradian without email?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::GuideTabWidget</name>
    <message>
        <source>1. Import DICOM files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. Bone filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3. Global coordinate system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4. Zelk model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5. Superimposition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6. Create 3D objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7. Surgery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8. Movements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9. Wafer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import DICOM files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Zelk model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove bases</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove invisible (cut) objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Maxilla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Mandible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oclussion</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::HowAddNewModelDialog</name>
    <message>
        <source>Add only 3D model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge it another model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to add a new model?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImageChoiceWindow</name>
    <message>
        <source>Choose picture</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImageWidget</name>
    <message>
        <source>Change thickness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thickness:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show density value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set sharpen factor</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImplantReplaceDialog</name>
    <message>
        <source>Replace implant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repalce with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImplantsCreatorDialog</name>
    <message>
        <source>Implant creator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Producer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Implant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abutment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show all layers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Implant layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of segments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bone level offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the name of the producer.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the name of the line.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the name of the implant.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Implant &apos;%1 - %2 - %3&apos; is already in the Implants Library!
Please change the name of the implant.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Implant must have at least one segment.
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImplantsCreatorRenderAreaWidget</name>
    <message>
        <source>Diameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[mm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[deg]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Implant draw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total height</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImplantsLibraryDialog</name>
    <message>
        <source>Implants library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Producer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Implant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abutment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create new implant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit implant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use implant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wax-up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add wax-up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The implants library could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to remove selected implant ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export implants library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export only selected implants [Yes] or export all implants [No] ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Implants library (*.il)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The implants library could not be written to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import finished succesfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imported %1 implants. Skiped %2 implants. Overwritten %3 implants.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Implants library (*.il);;Implants library (*.xml)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error during importing library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Implant import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Found %1 implants ready to import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imported %1 implants. Skiped %2 implants. Overwritten %3 implants.
%4 of %5 files could not be imported: %6</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImplantsTabWidget</name>
    <message>
        <source>Locked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>THIS DATA IS PROVIDED &quot;AS IS&quot; AND WITHOUT ANY WARRANTIES AS TO PERFORMANCE, ACCURACY OR MERCHANTABILITY. STATEMENTS WHICH THE SELLER&apos;S SALESPERSONS MAY HAVE MADE ABOUT THE DATA DO NOT CONSTITUTE WARRANTIES AND SHALL NOT BE RELIED ON BY THE USER IN DECIDING WHETHER TO USE THE DATA.

THIS DATA IS PROVIDED WITHOUT ANY EXPRESSED OR IMPLIED WARRANTIES WHATSOEVER. BECAUSE OF THE DIVERSITY OF CONDITIONS AND HARDWARE UNDER WHICH THE DATA MAY BE USED, NO WARRANTY OF FITNESS FOR A PARTICULAR PURPOSE IS OFFERED. THE USER IS ADVISED TO TEST THE DATA THOROUGHLY BEFORE RELYING ON IT. THE USER ACCEPTS THE DATA &quot;WITH ALL ITS FAULTS&quot;. THE USER MUST ASSUME THE ENTIRE RISK OF USING THE PROGRAM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show implants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show abutments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show inserts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show sleeves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show implants safety zones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not align selected abutment: top segment angle would be too wide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Implants lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Implants are already locked!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abutment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gingival</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan body</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show scan bodies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generating implant failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import implant to library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Implant with that name already exists. Overwrite ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STLX files (*.stlx)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save insert as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>insert.stlx</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save sleeve as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sleeve.stlx</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t export implant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no %1 in implant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>insert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sleeve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error during file export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object exported. Do not turn off computer before next message will appear.
Please check you mailbox in next 1 hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan bodies import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Found %1 scan bodies ready to import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error during importing scan bodies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imported %1 scan bodies.
Skipped %2 scan bodies.
Overwritten %3 scan bodies.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImportImplantsLibraryDialog</name>
    <message>
        <source>Import implants library options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overwrite library (delete current library and import new library)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Append library (overwrite existing implants)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Append library (skip existing implants)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImportScanBodiesDialog</name>
    <message>
        <source>Import scan bodies library options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overwrite library (delete current library and import new library)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Append library (overwrite existing scan bodies)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Append library (skip existing scan bodies)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::InterviewTabWidget</name>
    <message>
        <source>Create interview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit interview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete interview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doctor interview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit clinical study</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print clinical study</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Treatment schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit treatment schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print treatment schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit diagnostic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start selected interview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interviews</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clinical study</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qualification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Treatment schedules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New interview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A taken interview is kept with the study and cannot be deleted</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::InterviewWizard</name>
    <message>
        <source>Interview name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template answear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save question as new</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adding question error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving question error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interview exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An interview named &quot;%1&quot; exists already. Replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interview</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::LanguageDialog</name>
    <message>
        <source>Change language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::LockStudyDialog</name>
    <message>
        <source>Lock study information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locked by password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current session lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Implants movements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object movements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object grouping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::LoginDialog</name>
    <message>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::MacroProgramItemDialog</name>
    <message>
        <source>Macro program measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Macro measurement name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Macro measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point to point measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overjet measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overbite measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::MeasurementsTabWidget</name>
    <message>
        <source>Change name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XML (*.xml)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Macro program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add new macro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Macro name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import macro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No macro programs could be read from the file %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export macro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The macro program could not be written to the file %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sagittal plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frontal plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Section by current plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverse section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add grid planes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show brackets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point to point measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point to plane measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plane to plane measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overjet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Occlusion measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference point measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment area measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove all visible planes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set view on plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable adding new points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable adding new points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove all visible measurements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the projection of the selected measurement to a plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project all measurements onto the plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not display any measurements on plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change guide name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove all visible guides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add macro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add macro measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove macro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do macro measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change name and type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update macro measurement position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear macro measurement points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove macro measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurements and planes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Macro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guides</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::MenageModelWidget</name>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage models</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This operation will delete all notes and photos. Do you want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::MessageWidget</name>
    <message>
        <source>Messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ModelInfoDialog</name>
    <message>
        <source>Checksum not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checksum details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modification counter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digital signature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model is original</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model was modified</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::MotionTabWidget</name>
    <message>
        <source>Select library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>current MotionBar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply selected set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply MotionBar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance to edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use MotionBar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MotionBar settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ang. correction:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue Axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow Axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red Axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset MotionBar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto rotate model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Catalog no:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unaccept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motions libraries are not installed. Motion will not work from this reason.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teeth do not have a measurements. Motion will not work from this reason.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::NoteInfoDialog</name>
    <message>
        <source>Note information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::NotesTabWidget</name>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consultation notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doctor note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes from model directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show notes only from active model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attachements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[The file is longer than 4 MiB; only its beginning is shown.]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The model holds 255 notes of this kind already; no note was added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save notes as TXT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TXT files (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open selected file to write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attachement PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attachement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only PDF attachements are opened; &quot;%1&quot; is not one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The attachement &quot;%1&quot; could not be written to &quot;%2&quot;: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove attachement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want remove this attachement? Operation can not be undone!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::Object3DPositionHelper</name>
    <message>
        <source>Object position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(degrees)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translate</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ObjectPropertiesDialog</name>
    <message>
        <source>Invert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object propeties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surface:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mm^2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mm^3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of faces:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::Objects3DTabWidget</name>
    <message>
        <source>Objects movements lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Objects grouping lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assign object as tooth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create group from selected objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add phantom tooth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unattach attachments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smooth faces above plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move object up to first contact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove small objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set nerve diameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set nerve points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish nerve points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove all hidden objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show maxilla with teeth only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show mandible with teeth only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create group from all visible objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create group from visible objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roots adjustemnts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use pivot point transformations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object panning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset transformation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error during geometry cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error during geometry add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change object name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change group name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter new group name : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is already in the scene.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporting STL file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error during file export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please confirm that you would like to upload &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporting STL file to upload...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object exported. Do not turn off computer before next message will appear.
Please check you mailbox in next 1 hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Face treshold:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change nerve diameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diameter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected tooth exist. Do you want replace present tooth?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooth: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Phantom)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The phantom of tooth %1 could not be made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nerve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object movements lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object grouping lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object movements are already locked!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object grouping are already locked!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::OptimizeDialog</name>
    <message>
        <source>Optimization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Face treshold:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min angle:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min triangle edge:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::OrientationTabWidget</name>
    <message>
        <source>Pick orientation points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frankfort plane:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two Porion points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two Orbitale points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Natural head positioning</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PARIndexBuccalOcclusionWidget</name>
    <message>
        <source>PAR Index buccal occlusion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antero - posterior</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Good interdigitation Class I,II and III</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Less than half unit discrepancy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Half a unit discrepancy (cusp to cusp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No discrepancy in intercuspation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lateral open bite on at least two teeth greater than 2mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transverse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No cross-bite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cross-bite tendency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single tooth in cross-bite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More than one tooth in cross-bite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More than one tooth in scissor bite</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PARIndexCenterlineWidget</name>
    <message>
        <source>PAR Index centerline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centerline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coincident and up to one-quarter lower incisor width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One-quarter to one-half lower incisor width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greater than one-half lower incisor width</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PARIndexOverbiteWidget</name>
    <message>
        <source>PAR Index overbite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open bite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No open bite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make overbite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Less than or equal to one third coverage of the lower incisor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greater than one-third, but less than two-thirds coverage of the lower incisor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greater then two-thirds coverage of the lower incisor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greater than or equal of full tooth coverage</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PARIndexOverjetWidget</name>
    <message>
        <source>PAR Index overjet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overjet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make overjet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anterior cross bites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No discrepancy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One or more teeth edge to edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One single tooth in cross-bite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two teeth in cross-bite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More than two teeth in cross-bite</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PARIndexSegmentSumWidget</name>
    <message>
        <source>PAR Index segment</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PanoramicSlicesWidget</name>
    <message>
        <source>1 x 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 x 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 x 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 x 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maxilla implant positioning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandible implant positioning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Th:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PanoramicWidget</name>
    <message>
        <source>Change thickness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thickness:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change distanse between slices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Th:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sl:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MPR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[mm]</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PasswordDialog</name>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password is too short (at least 5 characters)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passwords do not match!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password is incorrect!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PersonalInformationDialog</name>
    <message>
        <source>Personal information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surname:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PESEL:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Born</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Questionnaire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Questionnaire no filled yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill data from pool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Street</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>House</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>City</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Post code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Treatment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Treatment completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Treatment start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Treatment end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick photo from model pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick photo from disc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Document archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open patient model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guardians</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nowy pacjent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patient:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit without saving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image files (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add picture to the model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File load error. Format is not recognizable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please fill at least name and surname fields!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to add this patient without telephone number?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm quiting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to quit without saving?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PhantomToothDialog</name>
    <message>
        <source>Use phantom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use cuboid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use mirrored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose phantom teeth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PictureInfoDialog</name>
    <message>
        <source>Picture information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Append name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow add predefined name to file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crop picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PictureTabWidget</name>
    <message>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export all pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibrate picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crop picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set as smile design</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set as personal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show external pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show pictures from model directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show pictures only from active model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate cephalometry picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set as cephalogram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change picture name and description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirror horizontaly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirror verticaly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show as floating window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare with model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Foreground</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset picture planes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; cannot be a file name: it must not be empty or hold &quot;/&quot;, &quot;\&quot;, &quot;..&quot; or control characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture already exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please change name of the picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture file %1 could not be renamed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want delete picture &quot;%1&quot;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture file %1 could not be removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply to new</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture of the view could not be saved to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No temporary file can be made in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add picture to the model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File load error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File load error. Format is not recognizable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image files (*.%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File save error: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PictureWidget</name>
    <message>
        <source>Head</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Posterior</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anterior</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PlaneToPlaneMeasurementWidget</name>
    <message>
        <source>Plane to plane measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second plane</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ProjectOnPlaneWidget</name>
    <message>
        <source>Project on plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project measurements on plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project maxilla teeth measurements on plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project mandible teeth measurements on plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::RotatePictureWidget</name>
    <message>
        <source>Rotate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crop automaticly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirror verticaly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirror horizontaly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::RusianCardWizard</name>
    <message>
        <source>Pick photo from model pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::RusianPluginTabWidget</name>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No cephalometry has been made</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::STLImportDialog</name>
    <message>
        <source>Center 3D geometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invert 3D geometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STL Import options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select file import options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::SavePrintToFileDialog</name>
    <message>
        <source>File format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to PDF</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ScanBodiesLibraryDialog</name>
    <message>
        <source>Scan bodies library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Scan body</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan bodies import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Found %1 scan bodies ready to import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error during importing library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imported %1 scan bodies.
Skiped %2 scan bodies.
Overwritten %3 scan bodies.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ScrollTextWidget</name>
    <message>
        <source>Edit note</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::SelectionTabWidget</name>
    <message>
        <source>Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brush size:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::SemiAutomaticSetupDialog</name>
    <message>
        <source>Semi automatic setup settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current contour length: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current width 3-3: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current width 6-6: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current height: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current length: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper arch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower arch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select brackets library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brackets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select bracket set for upper arch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select bracket set for lower arch</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::SendFeedbackDialog</name>
    <message>
        <source>Send feedback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> User info </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Feedback info </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telephone:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send this feedback also to my email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email is incorrect. Please check and enter again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mail account is not set up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message sent!

</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ShortcutsDialog</name>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Define shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assign new shortcut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortcut for selected operation:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New shortcut is already assigned to:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::SurgeryTabWidget</name>
    <message>
        <source>Cut 3D object by planes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut (inside)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut (outside)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut (upper part)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut (lower part)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No point of the cutting polygon is picked yet. Pick its points with right clicks in a 3D view.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The edge from the last point back to the first crosses another edge of the polygon. Cancel and pick the points again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check if plane &apos;back&apos; and &apos;front&apos; positions are outside object structure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cutting 3D object error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::SurgicalGuideDialog</name>
    <message>
        <source>Surgical Guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patient name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Journal number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Virtual surgery plan type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Both</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower jaw objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before treatment objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After treatment objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::TabVisibility</name>
    <message>
        <source>Move tab up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move tab down</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::TakePictureDialog</name>
    <message>
        <source>Take picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inside model file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In global picture directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep proportion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DPI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::TeethSegmentationBatchDialog</name>
    <message>
        <source>Add files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove unselected files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teeth segmentation batch mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adding files to batch mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select all</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::TextureQualityDialog</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High quality (requires more VRAM on graphics card)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume texture quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select quality of volume visualization</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::TipDialog</name>
    <message>
        <source>Tips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show tips</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ToothChart</name>
    <message>
        <source>Tooth %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ToothColorPicker</name>
    <message>
        <source>Tooth color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply to all teeth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom color</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::TreatmentScheduleWizard</name>
    <message>
        <source>Treatment schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. Main problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. Do this person need pre-treatment orthodontic?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3. Diagnosis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4. Treatment schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5. Other info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove selected device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please fill device&apos;s name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add device info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wire name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wire time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Wire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Wire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove selected Wire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please fill wire&apos;s name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add wire info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Treatment name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Treatment time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Treatment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Treatment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove selected Treatment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please fill treatment&apos;s name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add treatment info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Treatment goal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Treatment main description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used brackets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used medical devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wires</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visits frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additional treatments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Treatment recomendations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retention recomendations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defined sequences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add sequence for crowding &lt; 4 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add sequence for crowding &gt; 4 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter correct number of weeks</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::VectorsTabWidget</name>
    <message>
        <source>Vectors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show vector lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add new calculation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add new vector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input vectors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change vector magnitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align view to plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change calculation name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove calculation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make calculation copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show vector coordinates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current selected calculation: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add new vector by double click on model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut by plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance to plane from second POA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create new calculation first!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculation #</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotation </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Force:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cant add more vectors to this calculation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input calculation name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want remove this calculation? This action can not be undone!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vector force</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input new vector force in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vector coordinates</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::VersionHistoryDialog</name>
    <message>
        <source>Vexaplan version 3.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MacOS support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo/Redo support in all functions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teeth segmentation support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Different skins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiple planes support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vexaplan version 2.8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adding and calibrating images to the model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Superimposition of condyle points using XRay picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1:1 model printouts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changes in STL export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vexaplan version 2.6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teeth with brackets placement on arches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Virtual articulator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export to STL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculation of the best occlusion translation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vexaplan version 2.4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 types of grid in all dimensions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additional text help (guide) to overjet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symetry calculated along grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New tab with pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vexaplan version 2.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PAR-index analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3D occlusion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;Shadow tooth&apos; with initial position for setup tooth movement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock arch position possibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vexaplan version 1.6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guides tool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New language versions and automatical handling of them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Showing and handling 3D arch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vexaplan version 1.4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arch length measurements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ruler (visibility is configurable)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration of decimal separator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vexaplan version 1.2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Improved teeth transparency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right panel possible to hide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory of last read model path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version history</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ViewPictureWidget</name>
    <message>
        <source>View picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length [mm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set picture as cephalometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nose direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirror vertically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirror horizontally</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right mouse click to pick first calibration point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right mouse click to pick second calibration point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the distance of the points in Length [mm] and press Calibrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The calibrated picture would be larger than a picture may be stored. Pick two points further apart or give a shorter length.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::VirtualArticulatorTabWidget</name>
    <message>
        <source>Pick condyle points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotation around condyles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotation around right condyle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotation around left condyle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protrusion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Articulator examine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right condyle eminence angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left condyle eminence angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XRay picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Front XRay picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show animation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duzirurud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opening</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Laterotrusion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Posselt Front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MVC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chewing Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chewing Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chewing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown examine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device has no vertex left of the middle: the left condyle point is put at the middle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device has no vertex right of the middle: the right condyle point is put at the middle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device has no vertex off the middle: both condyle points are put at the middle.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::WaferTabWidget</name>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating wafer...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wafer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the wafer first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No tooth but the third molars carries a placed and accepted bracket.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating wafer error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error during wafer creation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::WhereAddResources</name>
    <message>
        <source>Where to add?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where do you want to add resources?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::WizardFrame</name>
    <message>
        <source>Accept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Components::YesNoDialog</name>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::FTP::Downloader</name>
    <message>
        <source>Change dir error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change dir error (timeout)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not open file for writing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get file error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get file error (timeout)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete file error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File delete error (timeout)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename file error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::FTP::FtpClient</name>
    <message>
        <source>Operation aborted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No server host given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server sent no greeting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected server greeting: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid directory name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The target of the download is not open for writing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No source for the upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The source of the upload is not readable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not start the FTP session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not write the downloaded data: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::FTP::FtpHandler</name>
    <message>
        <source>connecting to the order server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>logging in to the order server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>closing the connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The order server did not complete the request (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The order server did not complete the request (%1): %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not read the file to upload: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The client id and the bar code must be numbers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>entering %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>listing %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>creating %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>downloading %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>deleting %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>entering the client directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>listing the client directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reading order %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reading the record of order %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>returning to the client directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>entering the order directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>listing the order directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>renaming %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local or remote file path are empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local file do not exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not remove existing file in temporary directory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not copy file to temporary directory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>uploading %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not remove file in temporary directory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model is being examined. Contact Halvec&apos;s office for more information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order for alingers is pending. Contact Halvec&apos;s office for more information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unrecognized error. Please contact Halvec&apos;s office for more information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reading the order record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter patient&apos;s full name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The patient&apos;s full name is required.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>uploading the order record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is a order pending. Do you want to start new process for this model?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order already placed. Contact Halvec&apos;s office for more information</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::FTP::TransferThread</name>
    <message>
        <source>Server connection error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server connection error (timeout)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server login error (wrong user or password)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server login error: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server login error (timeout)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::FTP::Uploader</name>
    <message>
        <source>Create dir error (timeout)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change dir error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change dir error (timeout)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put file error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put file error (timeout)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File delete error (timeout)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File rename error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File rename error (timeout)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Implants::ImplantInserter</name>
    <message>
        <source>Implant placing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You already have an implant on tooth %1. Are you sure you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Utils::APIUtils</name>
    <message>
        <source>Another model is being downloaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The order service cannot be reached: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The order service refused the log-in (HTTP %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the answer is not a list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The model could not be downloaded: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Utils::EmailIUtils</name>
    <message>
        <source>Couldn&apos;t open the file

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server closed the connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected reply from SMTP server:

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection to the mail server is not encrypted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to send message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mail server did not answer in time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zelk::Utils::HelpWindow</name>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help - %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
