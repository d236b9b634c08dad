<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>MainWindow</name>
    <message><source>&amp;File</source><translation>&amp;Plik</translation></message>
    <message><source>&amp;Edit</source><translation>&amp;Edycja</translation></message>
    <message><source>Undo</source><translation>Cofnij</translation></message>
    <message><source>Load cube</source><translation>Wczytaj sześcian</translation></message>
    <message><source>Show MIP</source><translation>Pokaż MIP</translation></message>
    <message><source>Tabs</source><translation>Zakładki</translation></message>
    <message><source>Edit</source><translation>Edycja</translation></message>
</context>
<context>
    <name>QLabel</name>
    <message><source>version</source><translation>wersja</translation></message>
</context>
</TS>
