<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>AlignersPdfGenerator</name>
    <message>
        <source>Aligners report</source>
        <translation>Отчёт по элайнерам</translation>
    </message>
</context>
<context>
    <name>ArchiveFile</name>
    <message>
        <source>the archive key is not valid</source>
        <translation>ключ архива недействителен</translation>
    </message>
    <message>
        <source>the file is too short to be an archive</source>
        <translation>файл слишком короткий для архива</translation>
    </message>
    <message>
        <source>the file is not an archive of this program</source>
        <translation>файл не является архивом этой программы</translation>
    </message>
    <message>
        <source>the archive is cut short</source>
        <translation>архив обрезан</translation>
    </message>
    <message>
        <source>the archive is damaged</source>
        <translation>архив повреждён</translation>
    </message>
    <message>
        <source>the entry is too large</source>
        <translation>запись слишком велика</translation>
    </message>
    <message>
        <source>an entry could not be copied</source>
        <translation>не удалось скопировать запись</translation>
    </message>
</context>
<context>
    <name>AttachmentDialogCommands</name>
    <message>
        <source>Attachments</source>
        <translation>Аттачменты</translation>
    </message>
    <message>
        <source>No attachment library is loaded.</source>
        <translation>Библиотека аттачментов не загружена.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Modifying attachment may influence existing aligners treatment</source>
        <translation>Изменение аттачмента может повлиять на текущее лечение элайнерами</translation>
    </message>
    <message>
        <source>Don&apos;t show this warning again</source>
        <translation>Больше не показывать это предупреждение</translation>
    </message>
</context>
<context>
    <name>Axis</name>
    <message>
        <source>Sagittal</source>
        <translation>Сагиттальная</translation>
    </message>
    <message>
        <source>Axial</source>
        <translation>Аксиальная</translation>
    </message>
    <message>
        <source>Coronal</source>
        <translation>Корональная</translation>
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
        <translation>Центр турецкого седла, гипофизарной ямки клиновидной кости</translation>
    </message>
    <message>
        <source>Nasion</source>
        <translation>Nasion</translation>
    </message>
    <message>
        <source>Most anterior point of the frontonasal suture</source>
        <translation>Самая передняя точка лобно-носового шва</translation>
    </message>
    <message>
        <source>Subspinale</source>
        <translation>Subspinale</translation>
    </message>
    <message>
        <source>Deepest point of the anterior contour of the maxilla, between the anterior nasal spine and the alveolar crest</source>
        <translation>Самая глубокая точка переднего контура верхней челюсти между передней носовой остью и альвеолярным гребнем</translation>
    </message>
    <message>
        <source>Supramentale</source>
        <translation>Supramentale</translation>
    </message>
    <message>
        <source>Deepest point of the anterior contour of the mandibular symphysis, between the alveolar crest and pogonion</source>
        <translation>Самая глубокая точка переднего контура симфиза нижней челюсти между альвеолярным гребнем и погонионом</translation>
    </message>
    <message>
        <source>Pogonion</source>
        <translation>Pogonion</translation>
    </message>
    <message>
        <source>Most anterior point of the bony chin</source>
        <translation>Самая передняя точка костного подбородка</translation>
    </message>
    <message>
        <source>Menton</source>
        <translation>Menton</translation>
    </message>
    <message>
        <source>Lowest point of the mandibular symphysis</source>
        <translation>Самая нижняя точка симфиза нижней челюсти</translation>
    </message>
    <message>
        <source>Gonion</source>
        <translation>Gonion</translation>
    </message>
    <message>
        <source>Most posterior and inferior point on the angle of the mandible, where the ramus and the lower border meet</source>
        <translation>Самая задняя и нижняя точка угла нижней челюсти, где сходятся ветвь и нижний край</translation>
    </message>
    <message>
        <source>Gnathion</source>
        <translation>Gnathion</translation>
    </message>
    <message>
        <source>Midway between pogonion and menton on the contour of the chin</source>
        <translation>Посередине между погонионом и ментоном на контуре подбородка</translation>
    </message>
    <message>
        <source>Upper incisor tip</source>
        <translation>Режущий край верхнего резца</translation>
    </message>
    <message>
        <source>Incisal edge of the most prominent upper central incisor</source>
        <translation>Режущий край наиболее выступающего верхнего центрального резца</translation>
    </message>
    <message>
        <source>Upper incisor apex</source>
        <translation>Верхушка корня верхнего резца</translation>
    </message>
    <message>
        <source>Root apex of the same upper central incisor</source>
        <translation>Верхушка корня того же верхнего центрального резца</translation>
    </message>
    <message>
        <source>Lower incisor tip</source>
        <translation>Режущий край нижнего резца</translation>
    </message>
    <message>
        <source>Incisal edge of the most prominent lower central incisor</source>
        <translation>Режущий край наиболее выступающего нижнего центрального резца</translation>
    </message>
    <message>
        <source>Lower incisor apex</source>
        <translation>Верхушка корня нижнего резца</translation>
    </message>
    <message>
        <source>Root apex of the same lower central incisor</source>
        <translation>Верхушка корня того же нижнего центрального резца</translation>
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
        <translation>Нижнечелюстная плоскость</translation>
    </message>
    <message>
        <source>Upper incisor axis</source>
        <translation>Ось верхнего резца</translation>
    </message>
    <message>
        <source>Lower incisor axis</source>
        <translation>Ось нижнего резца</translation>
    </message>
    <message>
        <source>Skeletal</source>
        <translation>Скелетные</translation>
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
        <translation>SN к нижнечелюстной плоскости</translation>
    </message>
    <message>
        <source>Dental</source>
        <translation>Зубные</translation>
    </message>
    <message>
        <source>Upper incisor to NA (angle)</source>
        <translation>Верхний резец к NA (угол)</translation>
    </message>
    <message>
        <source>Upper incisor to NA (distance)</source>
        <translation>Верхний резец к NA (расстояние)</translation>
    </message>
    <message>
        <source>Lower incisor to NB (angle)</source>
        <translation>Нижний резец к NB (угол)</translation>
    </message>
    <message>
        <source>Lower incisor to NB (distance)</source>
        <translation>Нижний резец к NB (расстояние)</translation>
    </message>
    <message>
        <source>Interincisal angle</source>
        <translation>Межрезцовый угол</translation>
    </message>
    <message>
        <source>deg</source>
        <translation>град.</translation>
    </message>
</context>
<context>
    <name>CephalometryTabWidget</name>
    <message>
        <source>LP</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Знак</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Единица</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Норма</translation>
    </message>
    <message>
        <source>Standart deviation</source>
        <translation>Стандартное отклонение</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Разница</translation>
    </message>
</context>
<context>
    <name>ContourTabWidget</name>
    <message>
        <source>Teeth segmentation failed!</source>
        <translation>Сегментация зубов не удалась!</translation>
    </message>
    <message>
        <source>Please check contours on: </source>
        <translation>Проверьте контуры на: </translation>
    </message>
    <message>
        <source>The segmentation found no tooth.</source>
        <translation>Сегментация не нашла ни одного зуба.</translation>
    </message>
    <message>
        <source>the contour crosses itself near the mesial side</source>
        <translation>контур пересекает сам себя у мезиальной стороны</translation>
    </message>
    <message>
        <source>the contour crosses itself near the distal side</source>
        <translation>контур пересекает сам себя у дистальной стороны</translation>
    </message>
    <message>
        <source>the contour crosses itself near the buccal side</source>
        <translation>контур пересекает сам себя у щёчной стороны</translation>
    </message>
    <message>
        <source>the contour crosses itself near the lingual side</source>
        <translation>контур пересекает сам себя у язычной стороны</translation>
    </message>
    <message>
        <source>the contour cannot be cut into the surface near the mesial side</source>
        <translation>контур не удаётся вырезать на поверхности у мезиальной стороны</translation>
    </message>
    <message>
        <source>the contour cannot be cut into the surface near the distal side</source>
        <translation>контур не удаётся вырезать на поверхности у дистальной стороны</translation>
    </message>
    <message>
        <source>the contour cannot be cut into the surface near the buccal side</source>
        <translation>контур не удаётся вырезать на поверхности у щёчной стороны</translation>
    </message>
    <message>
        <source>the contour cannot be cut into the surface near the lingual side</source>
        <translation>контур не удаётся вырезать на поверхности у язычной стороны</translation>
    </message>
    <message>
        <source>the contour runs onto tooth %1</source>
        <translation>контур заходит на зуб %1</translation>
    </message>
    <message>
        <source>the contour does not part a crown from the jaw</source>
        <translation>контур не отделяет коронку от челюсти</translation>
    </message>
    <message>
        <source>Teeth segmentation</source>
        <translation>Сегментация зубов</translation>
    </message>
    <message>
        <source>Every tooth is cut out, but the sides of these teeth toward their neighbours could not be rebuilt: %1. Look at them in the views before the set-up.</source>
        <translation>Все зубы вырезаны, но боковые стороны этих зубов со стороны соседей восстановить не удалось: %1. Осмотрите их в видах перед сетапом.</translation>
    </message>
    <message>
        <source>the crown as cut falls into pieces</source>
        <translation>вырезанная коронка распадается на части</translation>
    </message>
    <message>
        <source>the crown as cut has a hole in it</source>
        <translation>в вырезанной коронке есть отверстие</translation>
    </message>
    <message>
        <source>These crowns are cut out, but not whole; look at them in the views before the set-up:</source>
        <translation>Эти коронки вырезаны, но не целы; осмотрите их в видах перед настройкой:</translation>
    </message>
    <message>
        <source>the contour crosses itself</source>
        <translation>контур пересекает сам себя</translation>
    </message>
    <message>
        <source>the contour cannot be cut into the surface</source>
        <translation>контур не удаётся вырезать на поверхности</translation>
    </message>
    <message>
        <source>the crown as cut strays from the points clicked round it</source>
        <translation>вырезанная коронка отходит от точек, отмеченных вокруг неё</translation>
    </message>
    <message>
        <source>the crown as cut leaves %1% of the surface inside the points clicked round it on the jaw</source>
        <translation>вырезанная коронка оставляет на челюсти %1% поверхности внутри точек, отмеченных вокруг неё</translation>
    </message>
    <message>
        <source>a hole in the scan %1 mm across beside the contour stops the cut</source>
        <translation>отверстие в скане размером %1 мм рядом с контуром останавливает вырезание</translation>
    </message>
    <message>
        <source>no contour was made from the points picked round it: %1</source>
        <translation>из точек, выбранных вокруг него, контур не создан: %1</translation>
    </message>
    <message>
        <source>a hole in the scan %1 mm across by the points picked stops the line; pick the points round the hole</source>
        <translation>отверстие в скане диаметром %1 мм у выбранных точек прерывает линию; выберите точки вокруг отверстия</translation>
    </message>
    <message>
        <source>no way along the jaw from point %1 to point %2; pick a point between them</source>
        <translation>нет пути по челюсти от точки %1 до точки %2; выберите точку между ними</translation>
    </message>
    <message>
        <source>the points picked do not lie round the tooth on the jaw; pick at least 4 points round its foot</source>
        <translation>выбранные точки не лежат на челюсти вокруг зуба; выберите не менее 4 точек вокруг его основания</translation>
    </message>
    <message>
        <source>the contour was not created from them</source>
        <translation>контур не был создан из них</translation>
    </message>
    <message>
        <source>the line found was lost smoothing it; pick more points</source>
        <translation>найденная линия потеряна при сглаживании; выберите больше точек</translation>
    </message>
    <message>
        <source>The contour of tooth %1 could not be made: %2.</source>
        <translation>Не удалось создать контур зуба %1: %2.</translation>
    </message>
    <message>
        <source>Crowns clicked: %1, crowns cut: %2.</source>
        <translation>Выбрано коронок: %1, вырезано коронок: %2.</translation>
    </message>
</context>
<context>
    <name>CustomPictureWidget</name>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>DesktopProgram</name>
    <message>
        <source>Usage: %1 %2</source>
        <translation>Использование: %1 %2</translation>
    </message>
    <message>
        <source>show this text and end</source>
        <translation>показать этот текст и завершить работу</translation>
    </message>
    <message>
        <source>show the version and end</source>
        <translation>показать версию и завершить работу</translation>
    </message>
    <message>
        <source>The orthodontic planning program.</source>
        <translation>Программа ортодонтического планирования.</translation>
    </message>
</context>
<context>
    <name>DiagnosticData</name>
    <message>
        <source>Diagnostic</source>
        <translation>Диагностика</translation>
    </message>
    <message>
        <source>POSITIVE</source>
        <translation>ПОЛОЖИТЕЛЬНЫЙ</translation>
    </message>
    <message>
        <source>NEGATIVE</source>
        <translation>ОТРИЦАТЕЛЬНЫЙ</translation>
    </message>
    <message>
        <source>TEMPORARY NEGATIVE</source>
        <translation>ВРЕМЕННО ОТРИЦАТЕЛЬНЫЙ</translation>
    </message>
    <message>
        <source>NEGATIVE BY DEVICE</source>
        <translation>ОТРИЦАТЕЛЬНЫЙ ИЗ-ЗА АППАРАТА</translation>
    </message>
</context>
<context>
    <name>DicomLoader</name>
    <message>
        <source>it could not be opened</source>
        <translation>его не удалось открыть</translation>
    </message>
    <message>
        <source>it holds no pixel data</source>
        <translation>он не содержит пиксельных данных</translation>
    </message>
    <message>
        <source>it is damaged at byte %1, in or after element %2</source>
        <translation>он повреждён на байте %1, в элементе %2 или после него</translation>
    </message>
    <message>
        <source>its element %1 has the unknown value representation &quot;%2&quot;</source>
        <translation>его элемент %1 имеет неизвестное представление значения &quot;%2&quot;</translation>
    </message>
    <message>
        <source>its UID element %1 has an odd length (%2 bytes) and no pad byte after it</source>
        <translation>его элемент UID %1 имеет нечётную длину (%2 байт) и не имеет байта дополнения после себя</translation>
    </message>
    <message>
        <source>its sequences are nested more than %1 deep</source>
        <translation>его последовательности вложены глубже %1 уровней</translation>
    </message>
    <message>
        <source>a sequence of defined length ends with a delimiter</source>
        <translation>последовательность заданной длины заканчивается разделителем</translation>
    </message>
    <message>
        <source>an item runs past the end of its sequence</source>
        <translation>элемент выходит за конец своей последовательности</translation>
    </message>
    <message>
        <source>big endian data (transfer syntax %1) is not read</source>
        <translation>данные big endian (синтаксис передачи %1) не читаются</translation>
    </message>
    <message>
        <source>deflated data (transfer syntax %1) is not read</source>
        <translation>сжатые данные deflate (синтаксис передачи %1) не читаются</translation>
    </message>
    <message>
        <source>pixel data</source>
        <translation>пиксельных данных</translation>
    </message>
    <message>
        <source>element %1</source>
        <translation>элемента %1</translation>
    </message>
    <message>
        <source>it ends early: its %1 gives %2 bytes, the file holds %3 more</source>
        <translation>он заканчивается раньше времени: для %1 указано %2 байт, а в файле осталось %3</translation>
    </message>
    <message>
        <source>the pixel data&apos;s compression (transfer syntax %1, %2) is not read</source>
        <translation>сжатие пиксельных данных (синтаксис передачи %1, %2) не читается</translation>
    </message>
    <message>
        <source>compressed colour pixels (%1 samples per pixel) are not read</source>
        <translation>сжатые цветные пиксели (%1 отсчётов на пиксель) не читаются</translation>
    </message>
    <message>
        <source>the photometric interpretation %1 is not read</source>
        <translation>фотометрическая интерпретация %1 не читается</translation>
    </message>
    <message>
        <source>the planar configuration %1 is not read</source>
        <translation>планарная конфигурация %1 не читается</translation>
    </message>
    <message>
        <source>lossless JPEG pixel data that is not encapsulated is not read</source>
        <translation>пиксельные данные JPEG без потерь, не инкапсулированные, не читаются</translation>
    </message>
    <message>
        <source>lossless JPEG pixels of %1 bits are not read</source>
        <translation>пиксели JPEG без потерь по %1 бит не читаются</translation>
    </message>
    <message>
        <source>%1 samples per pixel are not read</source>
        <translation>%1 отсчётов на пиксель не читаются</translation>
    </message>
    <message>
        <source>%1 bits stored in %2 with %3 samples per pixel are not read</source>
        <translation>%1 хранимых бит в %2 при %3 отсчётах на пиксель не читаются</translation>
    </message>
    <message>
        <source>native pixel data of undefined length is not read</source>
        <translation>нативные пиксельные данные неопределённой длины не читаются</translation>
    </message>
    <message>
        <source>the pixel data holds %1 bytes, %2 are needed for %3 frame(s) of %4 x %5</source>
        <translation>пиксельные данные содержат %1 байт, а для %3 кадр(ов) %4 x %5 нужно %2</translation>
    </message>
    <message>
        <source>the compressed pixel data holds no image</source>
        <translation>сжатые пиксельные данные не содержат изображения</translation>
    </message>
    <message>
        <source>the header gives %1 frame(s), the compressed pixel data holds %2</source>
        <translation>заголовок указывает %1 кадр(ов), а сжатые пиксельные данные содержат %2</translation>
    </message>
    <message>
        <source>frame %1 of %2 is no lossless JPEG image of %3 x %4</source>
        <translation>кадр %1 из %2 не является изображением JPEG без потерь размером %3 x %4</translation>
    </message>
    <message>
        <source>it gives no pixel spacing or no image orientation</source>
        <translation>он не указывает шаг пикселей или ориентацию изображения</translation>
    </message>
    <message>
        <source>no DICOM image that can be read</source>
        <translation>нет изображения DICOM, которое можно прочитать</translation>
    </message>
    <message>
        <source>no file of its series could be read</source>
        <translation>не удалось прочитать ни одного файла его серии</translation>
    </message>
    <message>
        <source>its pixels could not be read</source>
        <translation>не удалось прочитать его пиксели</translation>
    </message>
    <message>
        <source>no slice of its series lies in one stack</source>
        <translation>ни один срез его серии не лежит в одной стопке</translation>
    </message>
    <message>
        <source>its position lies more than %1 mm from the origin of the patient&apos;s coordinates</source>
        <translation>его положение лежит дальше чем на %1 мм от начала координат пациента</translation>
    </message>
    <message>
        <source>its image size of %1 x %2 is that of no other slice of its series (%3)</source>
        <translation>его размер изображения %1 x %2 не имеет ни один другой срез его серии (%3)</translation>
    </message>
    <message>
        <source>there is not enough memory for the %1 MB its pixels need</source>
        <translation>не хватает памяти на %1 МБ, нужных его пикселям</translation>
    </message>
    <message>
        <source>it is a DICOMDIR, a directory of other files: choose one of the images it lists</source>
        <translation>это DICOMDIR, каталог других файлов: выберите одно из изображений, которые он перечисляет</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>это не файл</translation>
    </message>
    <message>
        <source>its row and column directions are not at right angles</source>
        <translation>направления его строк и столбцов не перпендикулярны</translation>
    </message>
    <message>
        <source>its image orientation is not two directions of unit length</source>
        <translation>его ориентация изображения не состоит из двух направлений единичной длины</translation>
    </message>
    <message>
        <source>its slice thickness of %1 mm is more than the %2 mm of any scanner</source>
        <translation>его толщина среза %1 мм больше %2 мм любого сканера</translation>
    </message>
    <message>
        <source>its pixel spacing of %1 mm is more than the %2 mm of any scanner</source>
        <translation>его шаг пикселей %1 мм больше %2 мм любого сканера</translation>
    </message>
</context>
<context>
    <name>DoctorInterviewData</name>
    <message>
        <source>Doctor interview</source>
        <translation>Врачебный опрос</translation>
    </message>
</context>
<context>
    <name>GLWidget</name>
    <message>
        <source>Errir</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Cant add more vectors or points to this calculation</source>
        <translation>В этот расчёт нельзя добавить больше векторов или точек</translation>
    </message>
</context>
<context>
    <name>GavartVectors</name>
    <message>
        <source>[Sum]</source>
        <translation>[Сумма]</translation>
    </message>
    <message>
        <source>[Substraction]</source>
        <translation>[Разность]</translation>
    </message>
    <message>
        <source>[Couple replacement]</source>
        <translation>[Замена парой сил]</translation>
    </message>
    <message>
        <source>[Unknown]</source>
        <translation>[Неизвестно]</translation>
    </message>
    <message>
        <source>Vector 2</source>
        <translation>Вектор 2</translation>
    </message>
    <message>
        <source>Vector 1</source>
        <translation>Вектор 1</translation>
    </message>
    <message>
        <source>Moment</source>
        <translation>Момент</translation>
    </message>
    <message>
        <source>Center of resistance</source>
        <translation>Центр сопротивления</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Разница</translation>
    </message>
    <message>
        <source>First point</source>
        <translation>Первая точка</translation>
    </message>
    <message>
        <source>Minuend</source>
        <translation>Уменьшаемое</translation>
    </message>
    <message>
        <source>Resultant</source>
        <translation>Равнодействующая</translation>
    </message>
    <message>
        <source>Resultant force</source>
        <translation>Равнодействующая сила</translation>
    </message>
    <message>
        <source>Second point</source>
        <translation>Вторая точка</translation>
    </message>
    <message>
        <source>Subtrahend</source>
        <translation>Вычитаемое</translation>
    </message>
</context>
<context>
    <name>Geometry</name>
    <message>
        <source>Calculating setup distances</source>
        <translation>Расчёт расстояний сетапа</translation>
    </message>
    <message>
        <source>Checking collisions between teeth</source>
        <translation>Проверка коллизий между зубами</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Аттачмент</translation>
    </message>
    <message>
        <source>filling holes...</source>
        <translation>заполнение отверстий...</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Направляющая</translation>
    </message>
    <message>
        <source>Tooth: </source>
        <translation>Зуб: </translation>
    </message>
    <message>
        <source>(Phantom)</source>
        <translation>(Фантом)</translation>
    </message>
    <message>
        <source>Point to point</source>
        <translation>Точка к точке</translation>
    </message>
    <message>
        <source>offset</source>
        <translation>смещение</translation>
    </message>
    <message>
        <source>Do you really want remove </source>
        <translation>Вы действительно хотите удалить: </translation>
    </message>
    <message>
        <source>Removing object</source>
        <translation>Удаление объекта</translation>
    </message>
    <message>
        <source>implant</source>
        <translation>имплантат</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Вращение</translation>
    </message>
    <message>
        <source>Suspicious points</source>
        <translation>Подозрительные точки</translation>
    </message>
    <message>
        <source>Checking collisions
between teeth</source>
        <translation>Проверка коллизий
между зубами</translation>
    </message>
    <message>
        <source>Creating boolean object...</source>
        <translation>Создание булевого объекта...</translation>
    </message>
    <message>
        <source>Splitting object...</source>
        <translation>Разделение объекта...</translation>
    </message>
    <message>
        <source>Setup from arch</source>
        <translation>Сетап по дуге</translation>
    </message>
    <message>
        <source>Setup from brackets</source>
        <translation>Сетап по брекетам</translation>
    </message>
    <message>
        <source>Upper cliped teeth</source>
        <translation>Обрезанные верхние зубы</translation>
    </message>
    <message>
        <source>Lower cliped teeth</source>
        <translation>Обрезанные нижние зубы</translation>
    </message>
    <message>
        <source>Segment Area</source>
        <translation>Площадь сегмента</translation>
    </message>
    <message>
        <source>Segment</source>
        <translation>Сегмент</translation>
    </message>
    <message>
        <source>AP Movement</source>
        <translation>Перемещение AP</translation>
    </message>
    <message>
        <source>Extrusion</source>
        <translation>Экструзия</translation>
    </message>
    <message>
        <source>Intrusion</source>
        <translation>Интрузия</translation>
    </message>
    <message>
        <source>Root Movement</source>
        <translation>Перемещение корня</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Верхняя челюсть</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Нижняя челюсть</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Объект</translation>
    </message>
    <message>
        <source>Cutting objects...</source>
        <translation>Разрезание объектов...</translation>
    </message>
    <message>
        <source>Distance between point %1 and %2 is
    %3 mm on first compared study
    %4 mm on second compared study

Please check if points are picked correctly</source>
        <translation>Расстояние между точками %1 и %2 составляет
    %3 мм в первом сравниваемом исследовании
    %4 мм во втором сравниваемом исследовании

Проверьте, правильно ли выбраны точки</translation>
    </message>
    <message>
        <source>Distance between point %1 and %2 is
    %3 mm on Zelk model
    %4 mm on volume data (DICOM files)

Please check if points are picked correctly</source>
        <translation>Расстояние между точками %1 и %2 составляет
    %3 мм на модели Zelk
    %4 мм в объёмных данных (файлы DICOM)

Проверьте, правильно ли выбраны точки</translation>
    </message>
    <message>
        <source>Aligner position - </source>
        <translation>Положение элайнера - </translation>
    </message>
    <message>
        <source>Upper Aligner position - </source>
        <translation>Положение верхнего элайнера - </translation>
    </message>
    <message>
        <source>Lower Aligner position - </source>
        <translation>Положение нижнего элайнера - </translation>
    </message>
    <message>
        <source>Aligner final position</source>
        <translation>Конечное положение элайнера</translation>
    </message>
    <message>
        <source>Upper Aligner final position</source>
        <translation>Конечное положение верхнего элайнера</translation>
    </message>
    <message>
        <source>Lower Aligner final position</source>
        <translation>Конечное положение нижнего элайнера</translation>
    </message>
    <message>
        <source>Adding cones...</source>
        <translation>Добавление конусов...</translation>
    </message>
    <message>
        <source>Conturing...</source>
        <translation>Построение контуров...</translation>
    </message>
    <message>
        <source>Removing small objects...</source>
        <translation>Удаление мелких объектов...</translation>
    </message>
    <message>
        <source>Teeth segmentation...</source>
        <translation>Сегментация зубов...</translation>
    </message>
    <message>
        <source>Creating tooth contour...</source>
        <translation>Создание контура зуба...</translation>
    </message>
    <message>
        <source>Initial upper position</source>
        <translation>Исходное положение верхней челюсти</translation>
    </message>
    <message>
        <source>Initial lower position</source>
        <translation>Исходное положение нижней челюсти</translation>
    </message>
    <message>
        <source>not measured</source>
        <translation>не измерено</translation>
    </message>
    <message>
        <source>The bracket of tooth %1 could not be seated on its crown. Take its points again on the crown, or choose another bracket.</source>
        <translation>Не удалось установить брекет зуба %1 на его коронку. Укажите его точки на коронке заново или выберите другой брекет.</translation>
    </message>
    <message>
        <source>The MotionBar of tooth %1 was not placed: the cut across its crown runs only %2 mm from the edge, short of the %3 mm asked. Take the tooth&apos;s points again on the crown&apos;s gingival edge, or lower its Distance to edge.</source>
        <translation>MotionBar зуба %1 не размещён: сечение его коронки тянется лишь на %2 мм от края, меньше требуемых %3 мм. Укажите точки зуба заново на десневом крае коронки или уменьшите Расстояние до края.</translation>
    </message>
    <message>
        <source>The bracket of tooth %1 was not seated: the cut across its crown runs only %2 mm from the edge, short of the %3 mm its bracket asks. Turn the model to the crown&apos;s side (%4) and click its labial and lingual points on the crown&apos;s gingival edge, where it meets the gum, or lower its Distance to edge.</source>
        <translation>Брекет зуба %1 не установлен: сечение его коронки тянется лишь на %2 мм от края, меньше %3 мм, которые требует брекет. Поверните модель к стороне коронки (%4) и укажите его вестибулярную и язычную точки на десневом крае коронки, там, где она встречается с десной, или уменьшите Расстояние до края.</translation>
    </message>
    <message>
        <source>from the biting side, %1</source>
        <translation>с жевательной стороны, %1</translation>
    </message>
    <message>
        <source>its first contact point with a neighbouring tooth</source>
        <translation>его первую точку контакта с соседним зубом</translation>
    </message>
    <message>
        <source>its second contact point with a neighbouring tooth</source>
        <translation>его вторую точку контакта с соседним зубом</translation>
    </message>
    <message>
        <source>from the crown&apos;s side, %1</source>
        <translation>со стороны коронки, %1</translation>
    </message>
    <message>
        <source>its labial point on the crown&apos;s gingival edge</source>
        <translation>его губную точку на десневом крае коронки</translation>
    </message>
    <message>
        <source>the middle of its incisal edge</source>
        <translation>середину его режущего края</translation>
    </message>
    <message>
        <source>its first cusp</source>
        <translation>его первый бугорок</translation>
    </message>
    <message>
        <source>its second cusp</source>
        <translation>его второй бугорок</translation>
    </message>
    <message>
        <source>its lingual point on the crown&apos;s gingival edge</source>
        <translation>его язычную точку на десневом крае коронки</translation>
    </message>
    <message>
        <source>The click of tooth %1 met no surface of the model, and nothing was taken. Take %2, on the crown of %1 itself.</source>
        <translation>Щелчок для зуба %1 не попал ни на одну поверхность модели, и ничего не взято. Укажите %2, на самой коронке зуба %1.</translation>
    </message>
    <message>
        <source>The click did not reach the crown of tooth %1, and nothing was taken. Take %2, on the crown of %1 itself.</source>
        <translation>Щелчок не попал в коронку зуба %1, и ничего не взято. Укажите %2, на самой коронке зуба %1.</translation>
    </message>
    <message>
        <source>The click did not reach the crown of tooth %1: it landed on a neighbour or the gum, and its width was not taken. Take %2, on the crown of %1 itself.</source>
        <translation>Щелчок не попал в коронку зуба %1: он пришёлся на соседний зуб или десну, и его ширина не взята. Укажите %2, на самой коронке зуба %1.</translation>
    </message>
</context>
<context>
    <name>GeometryGroup</name>
    <message>
        <source>Duplicate</source>
        <translation>Дублировать</translation>
    </message>
</context>
<context>
    <name>GeometryJobCheckImplantsSafetyZones</name>
    <message>
        <source>tooth: </source>
        <translation>зуб: </translation>
    </message>
</context>
<context>
    <name>GeometryJobMerger</name>
    <message>
        <source>No geometry loaded</source>
        <translation>Геометрия не загружена</translation>
    </message>
    <message>
        <source>No named matrices</source>
        <translation>Нет именованных матриц</translation>
    </message>
    <message>
        <source>No teeth</source>
        <translation>Нет зубов</translation>
    </message>
    <message>
        <source>Merging</source>
        <translation>Объединение</translation>
    </message>
    <message>
        <source>Merging failed: %1 could not be joined in %2</source>
        <translation>Объединение не удалось: %1 не удалось присоединить к %2</translation>
    </message>
    <message>
        <source> upper - merged</source>
        <translation> верхняя - объединено</translation>
    </message>
    <message>
        <source> lower - merged DONE</source>
        <translation> нижняя - объединено ГОТОВО</translation>
    </message>
</context>
<context>
    <name>GeometryObject</name>
    <message>
        <source>Duplicate</source>
        <translation>Дублировать</translation>
    </message>
</context>
<context>
    <name>GeometryObjectImporter</name>
    <message>
        <source>the text STL file cannot be read (%1)</source>
        <translation>текстовый файл STL не удаётся прочитать (%1)</translation>
    </message>
    <message>
        <source>not an STL file: no text STL (it does not start with &quot;solid&quot;) nor a binary one (%1)</source>
        <translation>не файл STL: ни текстовый STL (он не начинается с &quot;solid&quot;), ни двоичный (%1)</translation>
    </message>
    <message>
        <source>the STL file holds no facet</source>
        <translation>файл STL не содержит ни одной грани</translation>
    </message>
    <message>
        <source>no importer reads files of this suffix</source>
        <translation>нет импортёра для файлов с таким расширением</translation>
    </message>
    <message>
        <source>the file could not be opened</source>
        <translation>не удалось открыть файл</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>файл пуст</translation>
    </message>
    <message>
        <source>not a PLY file (it does not start with &quot;ply&quot;)</source>
        <translation>не файл PLY (он не начинается с &quot;ply&quot;)</translation>
    </message>
    <message>
        <source>not a VRML 2.0 file (it does not start with &quot;#VRML V2.0&quot;)</source>
        <translation>не файл VRML 2.0 (он не начинается с &quot;#VRML V2.0&quot;)</translation>
    </message>
    <message>
        <source>not an OBJ file (it is not text)</source>
        <translation>не файл OBJ (он не текстовый)</translation>
    </message>
    <message>
        <source>not an STL file: no text STL (%1) nor a binary one (%2)</source>
        <translation>не файл STL: ни текстовый STL (%1), ни двоичный (%2)</translation>
    </message>
</context>
<context>
    <name>ImageWidget</name>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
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
        <translation>Задать ведущий абатмент</translation>
    </message>
    <message>
        <source>Align abutment</source>
        <translation>Выровнять абатмент</translation>
    </message>
    <message>
        <source>Export guiding</source>
        <translation>Экспортировать направляющую</translation>
    </message>
    <message>
        <source>Lock implant</source>
        <translation>Заблокировать имплантат</translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation>Удалить имплантат</translation>
    </message>
</context>
<context>
    <name>ImplantPropertiesToolbar</name>
    <message>
        <source>Brand</source>
        <translation>Марка</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Диаметр</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Длина</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Угол</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Вращение</translation>
    </message>
    <message>
        <source>Gingival length</source>
        <translation>Десневая длина</translation>
    </message>
    <message>
        <source>Crown length</source>
        <translation>Длина коронки</translation>
    </message>
    <message>
        <source>Guiding type</source>
        <translation>Тип направляющей</translation>
    </message>
    <message>
        <source>Guiding length</source>
        <translation>Длина направляющей</translation>
    </message>
    <message>
        <source>Cylinder distance</source>
        <translation>Расстояние до цилиндра</translation>
    </message>
    <message>
        <source>Inner diameter</source>
        <translation>Внутренний диаметр</translation>
    </message>
    <message>
        <source>Height above implant</source>
        <translation>Высота над имплантатом</translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation>Удалить имплантат</translation>
    </message>
    <message>
        <source>Are you sure you want to remove selected implant?</source>
        <translation>Вы уверены, что хотите удалить выбранный имплантат?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Can not align selected abutment: top segment angle would be too wide</source>
        <translation>Не удаётся выровнять выбранный абатмент: угол верхнего сегмента был бы слишком большим</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>Ошибка экспорта</translation>
    </message>
    <message>
        <source>Error during file export</source>
        <translation>Ошибка при экспорте файла</translation>
    </message>
    <message>
        <source>Checking safety zones</source>
        <translation>Проверка зон безопасности</translation>
    </message>
    <message>
        <source>Please check distance between</source>
        <translation>Проверьте расстояние между</translation>
    </message>
    <message>
        <source>and</source>
        <translation>и</translation>
    </message>
    <message>
        <source>File upload</source>
        <translation>Отправка файла</translation>
    </message>
    <message>
        <source>Nothing was exported: the scene has no model and no implant with a guiding sleeve.</source>
        <translation>Ничего не экспортировано: в сцене нет ни модели, ни имплантата с направляющей втулкой.</translation>
    </message>
    <message>
        <source>Objects exported. Do not turn off computer before next message will appear.
Please check you mailbox in next 1 hour</source>
        <translation>Объекты экспортированы. Не выключайте компьютер, пока не появится следующее сообщение.
Проверьте свой почтовый ящик в течение часа</translation>
    </message>
</context>
<context>
    <name>ImplantsLibraryActionsGenerator</name>
    <message>
        <source>Create new implant</source>
        <translation>Создать новый имплантат</translation>
    </message>
    <message>
        <source>Edit implant</source>
        <translation>Редактировать имплантат</translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation>Удалить имплантат</translation>
    </message>
    <message>
        <source>Import library</source>
        <translation>Импортировать библиотеку</translation>
    </message>
    <message>
        <source>Export library</source>
        <translation>Экспортировать библиотеку</translation>
    </message>
</context>
<context>
    <name>ImplantsTabActionsGenerator</name>
    <message>
        <source>Add implant</source>
        <translation>Добавить имплантат</translation>
    </message>
    <message>
        <source>Open implants library</source>
        <translation>Открыть библиотеку имплантатов</translation>
    </message>
    <message>
        <source>Lock implants</source>
        <translation>Заблокировать имплантаты</translation>
    </message>
    <message>
        <source>Change name</source>
        <translation>Изменить название</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Изменить цвет</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>Replace by name</source>
        <translation>Заменить по названию</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Редактировать</translation>
    </message>
    <message>
        <source>Export visible insert to STL</source>
        <translation>Экспортировать видимую вставку в STL</translation>
    </message>
    <message>
        <source>Import selected implant to library</source>
        <translation>Импортировать выбранный имплантат в библиотеку</translation>
    </message>
    <message>
        <source>Upload sleeve</source>
        <translation>Отправить втулку</translation>
    </message>
    <message>
        <source>Upload insert</source>
        <translation>Отправить вставку</translation>
    </message>
    <message>
        <source>Set as maxillary</source>
        <translation>Задать как верхнечелюстной</translation>
    </message>
    <message>
        <source>Set as mandibular</source>
        <translation>Задать как нижнечелюстной</translation>
    </message>
    <message>
        <source>Set leading</source>
        <translation>Задать ведущим</translation>
    </message>
    <message>
        <source>Make parallel to leading</source>
        <translation>Сделать параллельным ведущему</translation>
    </message>
    <message>
        <source>Set leading (Abutment)</source>
        <translation>Задать ведущим (абатмент)</translation>
    </message>
    <message>
        <source>Make parallel to leading (Abutment)</source>
        <translation>Сделать параллельным ведущему (абатмент)</translation>
    </message>
    <message>
        <source>Import scan bodies</source>
        <translation>Импортировать скан-боди</translation>
    </message>
    <message>
        <source>Add scan body</source>
        <translation>Добавить скан-боди</translation>
    </message>
    <message>
        <source>Remove scan body</source>
        <translation>Удалить скан-боди</translation>
    </message>
</context>
<context>
    <name>ImportScanBodiesDialog</name>
    <message>
        <source>Import error</source>
        <translation>Ошибка импорта</translation>
    </message>
    <message>
        <source>Import finished succesfully</source>
        <translation>Импорт успешно завершён</translation>
    </message>
</context>
<context>
    <name>LayerContainer</name>
    <message>
        <source>Creating 3D object</source>
        <translation>Создание 3D-объекта</translation>
    </message>
    <message>
        <source>Updating textures</source>
        <translation>Обновление текстур</translation>
    </message>
</context>
<context>
    <name>LayerContainerDICOMLoader</name>
    <message>
        <source>frame %1 of %2</source>
        <translation>кадр %1 файла %2</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> и ещё %1</translation>
    </message>
    <message>
        <source>their orientation differs from that of the file&apos;s other frames</source>
        <translation>их ориентация отличается от ориентации остальных кадров файла</translation>
    </message>
    <message>
        <source>their orientation differs from the chosen slice&apos;s</source>
        <translation>их ориентация отличается от ориентации выбранного среза</translation>
    </message>
    <message>
        <source>their pixel spacing differs from the %1 x %2 mm of the file&apos;s other frames</source>
        <translation>их шаг пикселей отличается от %1 x %2 мм остальных кадров файла</translation>
    </message>
    <message>
        <source>their pixel spacing differs from the chosen slice&apos;s %1 x %2 mm</source>
        <translation>их шаг пикселей отличается от %1 x %2 мм выбранного среза</translation>
    </message>
    <message>
        <source>%1 of %2 slices of the series were left out: %3 (%4)</source>
        <translation>%1 из %2 срезов серии пропущено: %3 (%4)</translation>
    </message>
    <message>
        <source>%1 gives a rescale slope of 0; taken as 1</source>
        <translation>%1 задаёт наклон пересчёта 0; принят равным 1</translation>
    </message>
    <message>
        <source>%1 give a rescale slope of 0; taken as 1</source>
        <translation>%1 задают наклон пересчёта 0; принят равным 1</translation>
    </message>
    <message>
        <source>%1 file(s) of the series could not be read and were left out: %2</source>
        <translation>%1 файл(ов) серии не удалось прочитать, они пропущены: %2</translation>
    </message>
    <message>
        <source>%1 is a localizer (scout) and was left out; the series of its study beside it was loaded</source>
        <translation>%1 является обзорным снимком (скаутом) и пропущен; загружена серия того же исследования рядом с ним</translation>
    </message>
    <message>
        <source>all %1 slices of the series give one position: they are stacked in the order of %2, as far apart as their slice thickness says</source>
        <translation>все %1 срезов серии указывают одно положение: они сложены в порядке %2, на расстоянии их толщины</translation>
    </message>
    <message>
        <source>the frames</source>
        <translation>кадров</translation>
    </message>
    <message>
        <source>their instance numbers or names</source>
        <translation>их номеров экземпляров или имён</translation>
    </message>
    <message>
        <source>the order of the slices is not given by the file; they are stacked in the order of its frames, the first at the top</source>
        <translation>порядок срезов в файле не задан; они сложены в порядке его кадров, первый сверху</translation>
    </message>
    <message>
        <source>the order of the slices is not given by the files; they are stacked by instance number, the first at the top</source>
        <translation>порядок срезов в файлах не задан; они сложены по номеру экземпляра, первый сверху</translation>
    </message>
    <message>
        <source>the order of the slices is not given by the files; they are stacked by file name, the first at the top</source>
        <translation>порядок срезов в файлах не задан; они сложены по имени файла, первый сверху</translation>
    </message>
    <message>
        <source>%1 slice(s) missing between %2 and %3 (%4 mm apart, the series&apos; spacing is %5 mm) were made from those two, so that distances in the volume stay true</source>
        <translation>%1 недостающих срезов между %2 и %3 (на расстоянии %4 мм, шаг серии %5 мм) построены из этих двух, чтобы расстояния в объёме оставались верными</translation>
    </message>
    <message>
        <source>%1 of %2 slices give no position; each was placed by its %3 between its neighbours (%4)</source>
        <translation>%1 из %2 срезов не указывают положение; каждый размещён по своему %3 между соседями (%4)</translation>
    </message>
    <message>
        <source>frame number</source>
        <translation>номеру кадра</translation>
    </message>
    <message>
        <source>instance number</source>
        <translation>номеру экземпляра</translation>
    </message>
    <message>
        <source>they give no position, and their frame numbers place them between no two frames that do</source>
        <translation>они не указывают положение, и их номера кадров не ставят их между двумя кадрами, которые его указывают</translation>
    </message>
    <message>
        <source>they give no position, and their instance numbers place them between no two slices that do</source>
        <translation>они не указывают положение, и их номера экземпляров не ставят их между двумя срезами, которые его указывают</translation>
    </message>
    <message>
        <source>they lie off the series&apos; spacing of %1 mm</source>
        <translation>они лежат вне шага серии %1 мм</translation>
    </message>
    <message>
        <source>they lie more than %1 mm from the rest of the series</source>
        <translation>они лежат дальше чем на %1 мм от остальной серии</translation>
    </message>
    <message>
        <source>the chosen slice gives no frame of reference, and not all slices of the series give the same: %1 give another than %2</source>
        <translation>выбранный срез не указывает системы отсчёта, и не все срезы серии указывают одну и ту же: %1 указывают другую, чем %2</translation>
    </message>
    <message>
        <source>the chosen slice gives no acquisition number, and not all slices of the series give the same: %1 give another than %2</source>
        <translation>выбранный срез не указывает номера сканирования, и не все срезы серии указывают один и тот же: %1 указывают другой, чем %2</translation>
    </message>
    <message>
        <source>they lie in another frame of reference than the chosen slice&apos;s</source>
        <translation>они лежат в другой системе отсчёта, чем выбранный срез</translation>
    </message>
    <message>
        <source>their image size differs from the chosen slice&apos;s %1 x %2</source>
        <translation>их размер изображения отличается от %1 x %2 выбранного среза</translation>
    </message>
    <message>
        <source>their position lies more than %1 mm from the origin of the patient&apos;s coordinates</source>
        <translation>их положение лежит дальше чем на %1 мм от начала координат пациента</translation>
    </message>
    <message>
        <source>they are of another acquisition than the chosen slice&apos;s (number %1) over the same part of the patient</source>
        <translation>они относятся к другому сканированию, чем выбранный срез (номер %1), над той же частью пациента</translation>
    </message>
    <message>
        <source>each lies where a slice of the chosen slice&apos;s acquisition lies</source>
        <translation>каждый лежит там же, где срез сканирования выбранного среза</translation>
    </message>
    <message>
        <source>each lies where a frame of a lower number lies</source>
        <translation>каждый лежит там же, где кадр с меньшим номером</translation>
    </message>
    <message>
        <source>each lies where a slice of a lower instance number lies</source>
        <translation>каждый лежит там же, где срез с меньшим номером экземпляра</translation>
    </message>
    <message>
        <source>each lies where another slice lies that comes before it in the files&apos; order</source>
        <translation>каждый лежит там же, где другой срез, идущий перед ним в порядке файлов</translation>
    </message>
    <message>
        <source>it lies off its series&apos; spacing of %1 mm, so it is in no volume of the series</source>
        <translation>он лежит вне шага %1 мм своей серии, поэтому не входит ни в один объём серии</translation>
    </message>
    <message>
        <source>%1 of the folder&apos;s entries are not files and were left out: %2</source>
        <translation>%1 элементов папки не являются файлами и были пропущены: %2</translation>
    </message>
    <message>
        <source>a volume along the patient&apos;s axes that holds its tilted or turned slices would need %1 million voxels, too many for its %2 million pixels</source>
        <translation>объёму вдоль осей пациента, вмещающему его наклонённые или повёрнутые срезы, потребовалось бы %1 млн вокселей — слишком много для его %2 млн пикселей</translation>
    </message>
    <message>
        <source>the slices were taken with the gantry tilted by %1 degrees; the series was resampled onto the patient&apos;s axes, every voxel where its file says</source>
        <translation>срезы получены при наклоне гентри на %1 градусов; серия пересчитана на оси пациента, каждый воксель там, где указывает его файл</translation>
    </message>
    <message>
        <source>the slices are turned %1 degrees from the patient&apos;s axes; the series was resampled onto them, every voxel where its file says</source>
        <translation>срезы повёрнуты на %1 градусов относительно осей пациента; серия пересчитана на эти оси, каждый воксель там, где указывает его файл</translation>
    </message>
    <message>
        <source>they lie off the line the other slices follow</source>
        <translation>они лежат вне линии, по которой идут остальные срезы</translation>
    </message>
    <message>
        <source>its slices lie %1 mm apart, more than the %2 mm of any scanner</source>
        <translation>его срезы лежат в %1 мм друг от друга, больше %2 мм любого сканера</translation>
    </message>
    <message>
        <source>its slices lie along a line %1 degrees off their normal, past the steepest gantry tilt of %2 degrees</source>
        <translation>его срезы лежат вдоль линии под углом %1 градусов к их нормали, за пределом самого крутого наклона гантри в %2 градусов</translation>
    </message>
    <message>
        <source>its pixels reach further from the origin of the patient&apos;s coordinates than any scanner</source>
        <translation>его пиксели уходят от начала координат пациента дальше, чем у любого сканера</translation>
    </message>
</context>
<context>
    <name>LibraryArchive</name>
    <message>
        <source>The library %1 cannot be created: the folder %2 cannot be made.</source>
        <translation>Библиотеку %1 не удаётся создать: не удаётся создать папку %2.</translation>
    </message>
    <message>
        <source>The library %1 cannot be created: %2.</source>
        <translation>Библиотеку %1 не удаётся создать: %2.</translation>
    </message>
    <message>
        <source>The library %1 cannot be opened: %2.</source>
        <translation>Библиотеку %1 не удаётся открыть: %2.</translation>
    </message>
    <message>
        <source>The library %1 is not open.</source>
        <translation>Библиотека %1 не открыта.</translation>
    </message>
    <message>
        <source>the catalogue cannot be stored</source>
        <translation>каталог не удаётся сохранить</translation>
    </message>
    <message>
        <source>The library %1 cannot be written: %2.</source>
        <translation>Библиотеку %1 не удаётся записать: %2.</translation>
    </message>
</context>
<context>
    <name>MainActionsGenerator</name>
    <message>
        <source>Import DICOM files</source>
        <translation>Импортировать файлы DICOM</translation>
    </message>
    <message>
        <source>Import XRay file</source>
        <translation>Импортировать рентгеновский файл</translation>
    </message>
    <message>
        <source>Save study</source>
        <translation>Сохранить исследование</translation>
    </message>
    <message>
        <source>Save study as</source>
        <translation>Сохранить исследование как</translation>
    </message>
    <message>
        <source>Import maxilla 3D model file</source>
        <translation>Импортировать файл 3D-модели верхней челюсти</translation>
    </message>
    <message>
        <source>Import mandible 3D model file</source>
        <translation>Импортировать файл 3D-модели нижней челюсти</translation>
    </message>
    <message>
        <source>Import 3D model file</source>
        <translation>Импортировать файл 3D-модели</translation>
    </message>
    <message>
        <source>Create ISO file</source>
        <translation>Создать файл ISO</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Upload as Zelk model file</source>
        <translation>Отправить как файл модели Zelk</translation>
    </message>
    <message>
        <source>Open study</source>
        <translation>Открыть исследование</translation>
    </message>
    <message>
        <source>Open study for comparison</source>
        <translation>Открыть исследование для сравнения</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Очистить историю</translation>
    </message>
    <message>
        <source>Show volume</source>
        <translation>Показать объём</translation>
    </message>
    <message>
        <source>Show outline</source>
        <translation>Показать контур</translation>
    </message>
    <message>
        <source>Show planes</source>
        <translation>Показать плоскости</translation>
    </message>
    <message>
        <source>Show MPI</source>
        <translation>Показать MPI</translation>
    </message>
    <message>
        <source>Show good volume quality</source>
        <translation>Показать объём в хорошем качестве</translation>
    </message>
    <message>
        <source>Show 3D objects</source>
        <translation>Показать 3D-объекты</translation>
    </message>
    <message>
        <source>Show occlusion</source>
        <translation>Показать окклюзию</translation>
    </message>
    <message>
        <source>Update occlusion</source>
        <translation>Обновить окклюзию</translation>
    </message>
    <message>
        <source>Show occlusion contact</source>
        <translation>Показать окклюзионные контакты</translation>
    </message>
    <message>
        <source>Show collisions</source>
        <translation>Показать коллизии</translation>
    </message>
    <message>
        <source>DICOM view</source>
        <translation>Вид DICOM</translation>
    </message>
    <message>
        <source>Panoramic view</source>
        <translation>Панорамный вид</translation>
    </message>
    <message>
        <source>Superimposition view</source>
        <translation>Вид совмещения</translation>
    </message>
    <message>
        <source>One view</source>
        <translation>Один вид</translation>
    </message>
    <message>
        <source>Four views</source>
        <translation>Четыре вида</translation>
    </message>
    <message>
        <source>Two views</source>
        <translation>Два вида</translation>
    </message>
    <message>
        <source>Occlusion view</source>
        <translation>Вид окклюзии</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Вращать</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Сдвигать</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Масштабировать</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Одиночный</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Rotate object</source>
        <translation>Вращать объект</translation>
    </message>
    <message>
        <source>Pan object</source>
        <translation>Сдвигать объект</translation>
    </message>
    <message>
        <source>Scale object</source>
        <translation>Масштабировать объект</translation>
    </message>
    <message>
        <source>Pan pivot</source>
        <translation>Сдвигать точку вращения</translation>
    </message>
    <message>
        <source>Pick point</source>
        <translation>Выбрать точку</translation>
    </message>
    <message>
        <source>Front view</source>
        <translation>Вид спереди</translation>
    </message>
    <message>
        <source>Back view</source>
        <translation>Вид сзади</translation>
    </message>
    <message>
        <source>Left view</source>
        <translation>Вид слева</translation>
    </message>
    <message>
        <source>Right view</source>
        <translation>Вид справа</translation>
    </message>
    <message>
        <source>Top view</source>
        <translation>Вид сверху</translation>
    </message>
    <message>
        <source>Bottom view</source>
        <translation>Вид снизу</translation>
    </message>
    <message>
        <source>Reset view</source>
        <translation>Сбросить вид</translation>
    </message>
    <message>
        <source>Show / Hide all tabs</source>
        <translation>Показать / скрыть все вкладки</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Отправить отзыв</translation>
    </message>
    <message>
        <source>Swap DICOMs right with left</source>
        <translation>Поменять DICOM справа и слева</translation>
    </message>
    <message>
        <source>Swap DICOMs head with foot</source>
        <translation>Поменять DICOM голова и стопы</translation>
    </message>
    <message>
        <source>Swap DICOMs anterior with posterior</source>
        <translation>Поменять DICOM спереди и сзади</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Тёмная</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Светлая</translation>
    </message>
    <message>
        <source>Beige</source>
        <translation>Бежевая</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Серая</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Лунная</translation>
    </message>
    <message>
        <source>Open model file</source>
        <translation>Открыть файл модели</translation>
    </message>
    <message>
        <source>Open articulator file</source>
        <translation>Открыть файл артикулятора</translation>
    </message>
    <message>
        <source>Open next model</source>
        <translation>Открыть следующую модель</translation>
    </message>
    <message>
        <source>Manage models</source>
        <translation>Управление моделями</translation>
    </message>
    <message>
        <source>Save model file</source>
        <translation>Сохранить файл модели</translation>
    </message>
    <message>
        <source>Save model file as</source>
        <translation>Сохранить файл модели как</translation>
    </message>
    <message>
        <source>Open model file for comparison</source>
        <translation>Открыть файл модели для сравнения</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Показать сетку</translation>
    </message>
    <message>
        <source>Hide bases</source>
        <translation>Скрыть цоколи</translation>
    </message>
    <message>
        <source>Perspective view</source>
        <translation>Перспективный вид</translation>
    </message>
    <message>
        <source>Stereo view</source>
        <translation>Стереовид</translation>
    </message>
    <message>
        <source>Show Maxilla</source>
        <translation>Показать верхнюю челюсть</translation>
    </message>
    <message>
        <source>Show Mandible</source>
        <translation>Показать нижнюю челюсть</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>Горизонтальная плоскость</translation>
    </message>
    <message>
        <source>Sagittal plane</source>
        <translation>Сагиттальная плоскость</translation>
    </message>
    <message>
        <source>Frontal plane</source>
        <translation>Фронтальная плоскость</translation>
    </message>
    <message>
        <source>Move current plane anteriorly (+1)</source>
        <translation>Сместить текущую плоскость кпереди (+1)</translation>
    </message>
    <message>
        <source>Move current plane anteriorly (+0.1)</source>
        <translation>Сместить текущую плоскость кпереди (+0.1)</translation>
    </message>
    <message>
        <source>Move current plane posteriorly (+1)</source>
        <translation>Сместить текущую плоскость кзади (+1)</translation>
    </message>
    <message>
        <source>Move current plane posteriorly (+0.1)</source>
        <translation>Сместить текущую плоскость кзади (+0.1)</translation>
    </message>
    <message>
        <source>Section by current plane</source>
        <translation>Сечение текущей плоскостью</translation>
    </message>
    <message>
        <source>Inverse section</source>
        <translation>Обратное сечение</translation>
    </message>
    <message>
        <source>Reset section</source>
        <translation>Сбросить сечение</translation>
    </message>
    <message>
        <source>Point to point measurement</source>
        <translation>Измерение точка к точке</translation>
    </message>
    <message>
        <source>Point to plane measurement</source>
        <translation>Измерение точка к плоскости</translation>
    </message>
    <message>
        <source>Angle measurement</source>
        <translation>Измерение угла</translation>
    </message>
    <message>
        <source>Segment measurement</source>
        <translation>Измерение сегмента</translation>
    </message>
    <message>
        <source>Reference point measurement</source>
        <translation>Измерение до опорной точки</translation>
    </message>
    <message>
        <source>Plane to plane measurement</source>
        <translation>Измерение плоскость к плоскости</translation>
    </message>
    <message>
        <source>Overjet</source>
        <translation>Сагиттальное перекрытие</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Вертикальное перекрытие</translation>
    </message>
    <message>
        <source>Project on plane</source>
        <translation>Проецировать на плоскость</translation>
    </message>
    <message>
        <source>Print measurements</source>
        <translation>Печать измерений</translation>
    </message>
    <message>
        <source>Print view</source>
        <translation>Печать вида</translation>
    </message>
    <message>
        <source>Print view (white background)</source>
        <translation>Печать вида (белый фон)</translation>
    </message>
    <message>
        <source>Print model front view 1:1</source>
        <translation>Печать модели, вид спереди 1:1</translation>
    </message>
    <message>
        <source>Print model left view 1:1</source>
        <translation>Печать модели, вид слева 1:1</translation>
    </message>
    <message>
        <source>Print model right view 1:1</source>
        <translation>Печать модели, вид справа 1:1</translation>
    </message>
    <message>
        <source>Print model top view 1:1</source>
        <translation>Печать модели, вид сверху 1:1</translation>
    </message>
    <message>
        <source>Print model bottom view 1:1</source>
        <translation>Печать модели, вид снизу 1:1</translation>
    </message>
    <message>
        <source>Print occlusion</source>
        <translation>Печать окклюзии</translation>
    </message>
    <message>
        <source>Print report</source>
        <translation>Печать отчёта</translation>
    </message>
    <message>
        <source>Print surgical guide report</source>
        <translation>Печать отчёта хирургического шаблона</translation>
    </message>
    <message>
        <source>Print drill guide report</source>
        <translation>Печать отчёта шаблона для сверления</translation>
    </message>
    <message>
        <source>Import cephalometry</source>
        <translation>Импортировать цефалометрию</translation>
    </message>
    <message>
        <source>Export cephalometry</source>
        <translation>Экспортировать цефалометрию</translation>
    </message>
    <message>
        <source>Delete cephalometry</source>
        <translation>Удалить цефалометрию</translation>
    </message>
    <message>
        <source>Close application</source>
        <translation>Закрыть приложение</translation>
    </message>
    <message>
        <source>Close study</source>
        <translation>Закрыть исследование</translation>
    </message>
    <message>
        <source>Superimpose models</source>
        <translation>Совместить модели</translation>
    </message>
    <message>
        <source>Cancel superimposition</source>
        <translation>Отменить совмещение</translation>
    </message>
    <message>
        <source>Take picture</source>
        <translation>Сделать снимок</translation>
    </message>
    <message>
        <source>Application settings</source>
        <translation>Настройки приложения</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Сочетания клавиш</translation>
    </message>
    <message>
        <source>Change language</source>
        <translation>Сменить язык</translation>
    </message>
    <message>
        <source>Model information</source>
        <translation>Информация о модели</translation>
    </message>
    <message>
        <source>Lock study</source>
        <translation>Заблокировать исследование</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Version history</source>
        <translation>История версий</translation>
    </message>
    <message>
        <source>Show default tabs</source>
        <translation>Показать вкладки по умолчанию</translation>
    </message>
    <message>
        <source>Reset software GUI</source>
        <translation>Сбросить интерфейс программы</translation>
    </message>
    <message>
        <source>Generate PDF with six views</source>
        <translation>Создать PDF с шестью видами</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Close model file</source>
        <translation>Закрыть файл модели</translation>
    </message>
    <message>
        <source>Open model file</source>
        <translation>Открыть файл модели</translation>
    </message>
    <message>
        <source>Open next model</source>
        <translation>Открыть следующую модель</translation>
    </message>
    <message>
        <source>Manage models</source>
        <translation>Управление моделями</translation>
    </message>
    <message>
        <source>Upload model</source>
        <translation>Отправить модель</translation>
    </message>
    <message>
        <source>Superimpose models</source>
        <translation>Совместить модели</translation>
    </message>
    <message>
        <source>Cancel superimposition</source>
        <translation>Отменить совмещение</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Revert soft tissue object types</source>
        <translation>Вернуть типы объектов мягких тканей</translation>
    </message>
    <message>
        <source>Export visible objects seperately</source>
        <translation>Экспортировать видимые объекты по отдельности</translation>
    </message>
    <message>
        <source>Open study</source>
        <translation>Открыть исследование</translation>
    </message>
    <message>
        <source>Open study for comparison</source>
        <translation>Открыть исследование для сравнения</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Очистить историю</translation>
    </message>
    <message>
        <source>Show volume</source>
        <translation>Показать объём</translation>
    </message>
    <message>
        <source>Show outline</source>
        <translation>Показать контур</translation>
    </message>
    <message>
        <source>Show planes</source>
        <translation>Показать плоскости</translation>
    </message>
    <message>
        <source>Show MPI</source>
        <translation>Показать MPI</translation>
    </message>
    <message>
        <source>Show good volume quality</source>
        <translation>Показать объём в хорошем качестве</translation>
    </message>
    <message>
        <source>Show 3D objects</source>
        <translation>Показать 3D-объекты</translation>
    </message>
    <message>
        <source>Show occlusion</source>
        <translation>Показать окклюзию</translation>
    </message>
    <message>
        <source>Show original colors adjustments</source>
        <translation>Показать настройку исходных цветов</translation>
    </message>
    <message>
        <source>Update occlusion</source>
        <translation>Обновить окклюзию</translation>
    </message>
    <message>
        <source>Show occlusion contact</source>
        <translation>Показать окклюзионные контакты</translation>
    </message>
    <message>
        <source>Show collisions</source>
        <translation>Показать коллизии</translation>
    </message>
    <message>
        <source>Detect collisions</source>
        <translation>Обнаружить коллизии</translation>
    </message>
    <message>
        <source>DICOM view</source>
        <translation>Вид DICOM</translation>
    </message>
    <message>
        <source>Panoramic view</source>
        <translation>Панорамный вид</translation>
    </message>
    <message>
        <source>Implant view</source>
        <translation>Вид имплантата</translation>
    </message>
    <message>
        <source>Six views</source>
        <translation>Шесть видов</translation>
    </message>
    <message>
        <source>Custom views</source>
        <translation>Пользовательские виды</translation>
    </message>
    <message>
        <source>Superimposition view</source>
        <translation>Вид совмещения</translation>
    </message>
    <message>
        <source>One view</source>
        <translation>Один вид</translation>
    </message>
    <message>
        <source>Four views</source>
        <translation>Четыре вида</translation>
    </message>
    <message>
        <source>Two views</source>
        <translation>Два вида</translation>
    </message>
    <message>
        <source>Occlusion view</source>
        <translation>Вид окклюзии</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Вращать</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Сдвигать</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Масштабировать</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Одиночный</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Rotate object</source>
        <translation>Вращать объект</translation>
    </message>
    <message>
        <source>Pan object</source>
        <translation>Сдвигать объект</translation>
    </message>
    <message>
        <source>Scale object</source>
        <translation>Масштабировать объект</translation>
    </message>
    <message>
        <source>Pan pivot</source>
        <translation>Сдвигать точку вращения</translation>
    </message>
    <message>
        <source>Pick point</source>
        <translation>Выбрать точку</translation>
    </message>
    <message>
        <source>Front view</source>
        <translation>Вид спереди</translation>
    </message>
    <message>
        <source>Back view</source>
        <translation>Вид сзади</translation>
    </message>
    <message>
        <source>Left view</source>
        <translation>Вид слева</translation>
    </message>
    <message>
        <source>Right view</source>
        <translation>Вид справа</translation>
    </message>
    <message>
        <source>Top view</source>
        <translation>Вид сверху</translation>
    </message>
    <message>
        <source>Bottom view</source>
        <translation>Вид снизу</translation>
    </message>
    <message>
        <source>Reset view</source>
        <translation>Сбросить вид</translation>
    </message>
    <message>
        <source>Show orginal colors</source>
        <translation>Показать исходные цвета</translation>
    </message>
    <message>
        <source>Hide not orginal</source>
        <translation>Скрыть неисходные</translation>
    </message>
    <message>
        <source>Show/Hide all tabs</source>
        <translation>Показать/скрыть все вкладки</translation>
    </message>
    <message>
        <source>&amp;Account</source>
        <translation>У&amp;чётная запись</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Отправить отзыв</translation>
    </message>
    <message>
        <source>Swap DICOMs right with left</source>
        <translation>Поменять DICOM справа и слева</translation>
    </message>
    <message>
        <source>Swap DICOMs head with foot</source>
        <translation>Поменять DICOM голова и стопы</translation>
    </message>
    <message>
        <source>Swap DICOMs anterior with posterior</source>
        <translation>Поменять DICOM спереди и сзади</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Тёмная</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Светлая</translation>
    </message>
    <message>
        <source>Beige</source>
        <translation>Бежевая</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Серая</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Лунная</translation>
    </message>
    <message>
        <source>Open articulator file</source>
        <translation>Открыть файл артикулятора</translation>
    </message>
    <message>
        <source>Open model file for comparison</source>
        <translation>Открыть файл модели для сравнения</translation>
    </message>
    <message>
        <source>Load attachement</source>
        <translation>Загрузить аттачмент</translation>
    </message>
    <message>
        <source>Load cube</source>
        <translation>Загрузить куб</translation>
    </message>
    <message>
        <source>Load ball</source>
        <translation>Загрузить шар</translation>
    </message>
    <message>
        <source>Load oval</source>
        <translation>Загрузить овал</translation>
    </message>
    <message>
        <source>Load trapezoid</source>
        <translation>Загрузить трапецию</translation>
    </message>
    <message>
        <source>Merge upper objects</source>
        <translation>Объединить объекты верхней челюсти</translation>
    </message>
    <message>
        <source>Merge upper objects from view</source>
        <translation>Объединить объекты верхней челюсти из вида</translation>
    </message>
    <message>
        <source>Merge lower objects from view</source>
        <translation>Объединить объекты нижней челюсти из вида</translation>
    </message>
    <message>
        <source>Merge lower objects</source>
        <translation>Объединить объекты нижней челюсти</translation>
    </message>
    <message>
        <source>Replace object</source>
        <translation>Заменить объект</translation>
    </message>
    <message>
        <source>Save model file</source>
        <translation>Сохранить файл модели</translation>
    </message>
    <message>
        <source>Save model file as</source>
        <translation>Сохранить файл модели как</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Показать сетку</translation>
    </message>
    <message>
        <source>Hide bases</source>
        <translation>Скрыть цоколи</translation>
    </message>
    <message>
        <source>Show RTG</source>
        <translation>Показать рентгенограмму</translation>
    </message>
    <message>
        <source>Hide left side</source>
        <translation>Скрыть левую сторону</translation>
    </message>
    <message>
        <source>Hide right side</source>
        <translation>Скрыть правую сторону</translation>
    </message>
    <message>
        <source>Perspective view</source>
        <translation>Перспективный вид</translation>
    </message>
    <message>
        <source>Stereo view</source>
        <translation>Стереовид</translation>
    </message>
    <message>
        <source>Show Maxilla</source>
        <translation>Показать верхнюю челюсть</translation>
    </message>
    <message>
        <source>Show both jaws</source>
        <translation>Показать обе челюсти</translation>
    </message>
    <message>
        <source>Show Mandible</source>
        <translation>Показать нижнюю челюсть</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>Горизонтальная плоскость</translation>
    </message>
    <message>
        <source>Sagittal plane</source>
        <translation>Сагиттальная плоскость</translation>
    </message>
    <message>
        <source>Frontal plane</source>
        <translation>Фронтальная плоскость</translation>
    </message>
    <message>
        <source>Move current plane anteriorly (+1)</source>
        <translation>Сместить текущую плоскость кпереди (+1)</translation>
    </message>
    <message>
        <source>Move current plane anteriorly (+0.1)</source>
        <translation>Сместить текущую плоскость кпереди (+0.1)</translation>
    </message>
    <message>
        <source>Move current plane posteriorly (+1)</source>
        <translation>Сместить текущую плоскость кзади (+1)</translation>
    </message>
    <message>
        <source>Move current plane posteriorly (+0.1)</source>
        <translation>Сместить текущую плоскость кзади (+0.1)</translation>
    </message>
    <message>
        <source>Section by current plane</source>
        <translation>Сечение текущей плоскостью</translation>
    </message>
    <message>
        <source>Inverse section</source>
        <translation>Обратное сечение</translation>
    </message>
    <message>
        <source>Reset section</source>
        <translation>Сбросить сечение</translation>
    </message>
    <message>
        <source>Point to point measurement</source>
        <translation>Измерение точка к точке</translation>
    </message>
    <message>
        <source>Point to plane measurement</source>
        <translation>Измерение точка к плоскости</translation>
    </message>
    <message>
        <source>Angle measurement</source>
        <translation>Измерение угла</translation>
    </message>
    <message>
        <source>Segment measurement</source>
        <translation>Измерение сегмента</translation>
    </message>
    <message>
        <source>Reference point measurement</source>
        <translation>Измерение до опорной точки</translation>
    </message>
    <message>
        <source>Plane to plane measurement</source>
        <translation>Измерение плоскость к плоскости</translation>
    </message>
    <message>
        <source>Overjet</source>
        <translation>Сагиттальное перекрытие</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Вертикальное перекрытие</translation>
    </message>
    <message>
        <source>Project on plane</source>
        <translation>Проецировать на плоскость</translation>
    </message>
    <message>
        <source>Print measurements</source>
        <translation>Печать измерений</translation>
    </message>
    <message>
        <source>Setup superimposition</source>
        <translation>Совмещение сетапа</translation>
    </message>
    <message>
        <source>Take picture</source>
        <translation>Сделать снимок</translation>
    </message>
    <message>
        <source>Application settings</source>
        <translation>Настройки приложения</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Сочетания клавиш</translation>
    </message>
    <message>
        <source>Change language</source>
        <translation>Сменить язык</translation>
    </message>
    <message>
        <source>Print view</source>
        <translation>Печать вида</translation>
    </message>
    <message>
        <source>Print view (white background)</source>
        <translation>Печать вида (белый фон)</translation>
    </message>
    <message>
        <source>Print model front view 1:1</source>
        <translation>Печать модели, вид спереди 1:1</translation>
    </message>
    <message>
        <source>Print model left view 1:1</source>
        <translation>Печать модели, вид слева 1:1</translation>
    </message>
    <message>
        <source>Print model right view 1:1</source>
        <translation>Печать модели, вид справа 1:1</translation>
    </message>
    <message>
        <source>Print model top view 1:1</source>
        <translation>Печать модели, вид сверху 1:1</translation>
    </message>
    <message>
        <source>Print model bottom view 1:1</source>
        <translation>Печать модели, вид снизу 1:1</translation>
    </message>
    <message>
        <source>Print occlusion</source>
        <translation>Печать окклюзии</translation>
    </message>
    <message>
        <source>Print drill guide report</source>
        <translation>Печать отчёта шаблона для сверления</translation>
    </message>
    <message>
        <source>Print surgical guide report</source>
        <translation>Печать отчёта хирургического шаблона</translation>
    </message>
    <message>
        <source>Teeth segmentation batch</source>
        <translation>Пакетная сегментация зубов</translation>
    </message>
    <message>
        <source>Model information</source>
        <translation>Информация о модели</translation>
    </message>
    <message>
        <source>Lock study</source>
        <translation>Заблокировать исследование</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Version history</source>
        <translation>История версий</translation>
    </message>
    <message>
        <source>Show default tabs</source>
        <translation>Показать вкладки по умолчанию</translation>
    </message>
    <message>
        <source>Reset software GUI</source>
        <translation>Сбросить интерфейс программы</translation>
    </message>
    <message>
        <source>Import cefalometry</source>
        <translation>Импортировать цефалометрию</translation>
    </message>
    <message>
        <source>Export cefalometry</source>
        <translation>Экспортировать цефалометрию</translation>
    </message>
    <message>
        <source>Export attachements</source>
        <translation>Экспортировать аттачменты</translation>
    </message>
    <message>
        <source>Delete cefalometry</source>
        <translation>Удалить цефалометрию</translation>
    </message>
    <message>
        <source>Generate PDF with six views</source>
        <translation>Создать PDF с шестью видами</translation>
    </message>
    <message>
        <source>Open management dialog</source>
        <translation>Открыть окно управления</translation>
    </message>
    <message>
        <source>Personal information</source>
        <translation>Личные данные</translation>
    </message>
    <message>
        <source>New file</source>
        <translation>Новый файл</translation>
    </message>
    <message>
        <source>Instructions for use</source>
        <translation>Инструкция по применению</translation>
    </message>
    <message>
        <source>Generate XML</source>
        <translation>Создать XML</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Показать все</translation>
    </message>
    <message>
        <source>Semi automatic setup</source>
        <translation>Полуавтоматический сетап</translation>
    </message>
    <message>
        <source>Show brackets on wires</source>
        <translation>Показать брекеты на дугах</translation>
    </message>
    <message>
        <source>Hide gingivae</source>
        <translation>Скрыть десну</translation>
    </message>
    <message>
        <source>not a picture in a format the program reads</source>
        <translation>не изображение в формате, который читает программа</translation>
    </message>
    <message>
        <source>the picture could not be read (%1)</source>
        <translation>не удалось прочитать изображение (%1)</translation>
    </message>
    <message>
        <source>Import cephalometry</source>
        <translation>Импортировать цефалометрию</translation>
    </message>
    <message>
        <source>Export cephalometry</source>
        <translation>Экспортировать цефалометрию</translation>
    </message>
    <message>
        <source>Delete cephalometry</source>
        <translation>Удалить цефалометрию</translation>
    </message>
    <message>
        <source>Show MIP</source>
        <translation>Показать MIP</translation>
    </message>
    <message>
        <source>Swap DICOMs top with bottom</source>
        <translation>Поменять DICOM сверху и снизу</translation>
    </message>
    <message>
        <source>Swap DICOMs front with back</source>
        <translation>Поменять DICOM спереди и сзади</translation>
    </message>
    <message>
        <source>Load attachment</source>
        <translation>Загрузить аттачмент</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Учётная запись</translation>
    </message>
    <message>
        <source>Load sphere</source>
        <translation>Загрузить сферу</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>Print model 1:1</source>
        <translation>Печать модели 1:1</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Movement</source>
        <translation>&amp;Перемещение</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>Current view</source>
        <translation>Текущий вид</translation>
    </message>
    <message>
        <source>Planes</source>
        <translation>Плоскости</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Сечение</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Измерения</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Инструменты</translation>
    </message>
    <message>
        <source>&amp;Skin</source>
        <translation>&amp;Оформление</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Окно</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>Панели инструментов</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;Manage models</source>
        <translation>&amp;Управление моделями</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Редактировать</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Виды</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Модели</translation>
    </message>
    <message>
        <source>Segment 15-16</source>
        <translation>Сегмент 15-16</translation>
    </message>
    <message>
        <source>Segment 13-14</source>
        <translation>Сегмент 13-14</translation>
    </message>
    <message>
        <source>Segment 11-12</source>
        <translation>Сегмент 11-12</translation>
    </message>
    <message>
        <source>Segment 21-22</source>
        <translation>Сегмент 21-22</translation>
    </message>
    <message>
        <source>Segment 23-24</source>
        <translation>Сегмент 23-24</translation>
    </message>
    <message>
        <source>Segment 25-26</source>
        <translation>Сегмент 25-26</translation>
    </message>
    <message>
        <source>Segment 35-36</source>
        <translation>Сегмент 35-36</translation>
    </message>
    <message>
        <source>Segment 33-34</source>
        <translation>Сегмент 33-34</translation>
    </message>
    <message>
        <source>Segment 31-32</source>
        <translation>Сегмент 31-32</translation>
    </message>
    <message>
        <source>Segment 41-42</source>
        <translation>Сегмент 41-42</translation>
    </message>
    <message>
        <source>Segment 43-44</source>
        <translation>Сегмент 43-44</translation>
    </message>
    <message>
        <source>Segment 45-46</source>
        <translation>Сегмент 45-46</translation>
    </message>
    <message>
        <source>Segment 13-14-15</source>
        <translation>Сегмент 13-14-15</translation>
    </message>
    <message>
        <source>Segment 23-24-25</source>
        <translation>Сегмент 23-24-25</translation>
    </message>
    <message>
        <source>Segment 33-34-35</source>
        <translation>Сегмент 33-34-35</translation>
    </message>
    <message>
        <source>Segment 43-44-45</source>
        <translation>Сегмент 43-44-45</translation>
    </message>
    <message>
        <source>Segment S14-15</source>
        <translation>Сегмент S14-15</translation>
    </message>
    <message>
        <source>Segment S12-13</source>
        <translation>Сегмент S12-13</translation>
    </message>
    <message>
        <source>Segment S21-11</source>
        <translation>Сегмент S21-11</translation>
    </message>
    <message>
        <source>Segment S22-23</source>
        <translation>Сегмент S22-23</translation>
    </message>
    <message>
        <source>Segment S24-25</source>
        <translation>Сегмент S24-25</translation>
    </message>
    <message>
        <source>Segment S34-35</source>
        <translation>Сегмент S34-35</translation>
    </message>
    <message>
        <source>Segment S32-33</source>
        <translation>Сегмент S32-33</translation>
    </message>
    <message>
        <source>Segment S41-31</source>
        <translation>Сегмент S41-31</translation>
    </message>
    <message>
        <source>Segment S42-43</source>
        <translation>Сегмент S42-43</translation>
    </message>
    <message>
        <source>Segment S44-45</source>
        <translation>Сегмент S44-45</translation>
    </message>
    <message>
        <source>Measurement 16 TO 26</source>
        <translation>Измерение 16 – 26</translation>
    </message>
    <message>
        <source>Measurement 14 TO 24</source>
        <translation>Измерение 14 – 24</translation>
    </message>
    <message>
        <source>Measurement 36 TO 46</source>
        <translation>Измерение 36 – 46</translation>
    </message>
    <message>
        <source>Measurement 34 TO 44</source>
        <translation>Измерение 34 – 44</translation>
    </message>
    <message>
        <source>Measurement Lu</source>
        <translation>Измерение Lu</translation>
    </message>
    <message>
        <source>Bolton entire index: %1 %, expected: %2 %, deviation: %3 %</source>
        <translation>Общий индекс Болтона: %1 %, ожидаемый: %2 %, отклонение: %3 %</translation>
    </message>
    <message>
        <source>Bolton partial index: %1 %, expected: %2 %, deviation: %3 %</source>
        <translation>Частичный индекс Болтона: %1 %, ожидаемый: %2 %, отклонение: %3 %</translation>
    </message>
    <message>
        <source>Lundstrom maxilla S1: %1 mm, S2: %2 mm, S3: %3 mm, S4: %4 mm, S5: %5 mm, S6: %6 mm, discrepancy: %7 mm</source>
        <translation>Лундстрём, верхняя челюсть S1: %1 мм, S2: %2 мм, S3: %3 мм, S4: %4 мм, S5: %5 мм, S6: %6 мм, несоответствие: %7 мм</translation>
    </message>
    <message>
        <source>Lundstrom mandible S1: %1 mm, S2: %2 mm, S3: %3 mm, S4: %4 mm, S5: %5 mm, S6: %6 mm, discrepancy: %7 mm</source>
        <translation>Лундстрём, нижняя челюсть S1: %1 мм, S2: %2 мм, S3: %3 мм, S4: %4 мм, S5: %5 мм, S6: %6 мм, несоответствие: %7 мм</translation>
    </message>
    <message>
        <source>Tonn: %1 %, expected: %2 %</source>
        <translation>Тонн: %1 %, ожидаемый: %2 %</translation>
    </message>
    <message>
        <source>Tonn Maxilla measured %1 mm, expected: %2 mm, deviation: %3 mm</source>
        <translation>Тонн, верхняя челюсть: измерено %1 мм, ожидаемо: %2 мм, отклонение: %3 мм</translation>
    </message>
    <message>
        <source>Tonn Mandible measured %1 mm, expected: %2 mm, deviation: %3 mm</source>
        <translation>Тонн, нижняя челюсть: измерено %1 мм, ожидаемо: %2 мм, отклонение: %3 мм</translation>
    </message>
    <message>
        <source>Korkhaus maxilla expected: %1 mm, mandible expected: %2 mm</source>
        <translation>Коркхауз, ожидаемое для верхней челюсти: %1 мм, для нижней челюсти: %2 мм</translation>
    </message>
    <message>
        <source>Korkhaus maxilla deviation: %1 mm, mandible deviation: %2 mm</source>
        <translation>Коркхауз, отклонение верхней челюсти: %1 мм, нижней челюсти: %2 мм</translation>
    </message>
    <message>
        <source>Popovich maxilla expected: %1 mm, left side measured: %2 mm, left side deviation: %3 mm, right side measured: %4 mm, right side deviation: %5 mm</source>
        <translation>Попович, верхняя челюсть, ожидаемо: %1 мм, левая сторона измерено: %2 мм, отклонение слева: %3 мм, правая сторона измерено: %4 мм, отклонение справа: %5 мм</translation>
    </message>
    <message>
        <source>Popovich mandible expected: %1 mm, left side measured: %2 mm, left side deviation: %3 mm, right side measured: %4 mm, right side deviation: %5 mm</source>
        <translation>Попович, нижняя челюсть, ожидаемо: %1 мм, левая сторона измерено: %2 мм, отклонение слева: %3 мм, правая сторона измерено: %4 мм, отклонение справа: %5 мм</translation>
    </message>
    <message>
        <source>Pont upper incisors sum: %1 mm, anterior width expected: %2 mm, posterior width expected: %3 mm</source>
        <translation>Пон, сумма верхних резцов: %1 мм, ожидаемая передняя ширина: %2 мм, ожидаемая задняя ширина: %3 мм</translation>
    </message>
    <message>
        <source>Pont maxilla anterior width deviation: %1 mm, posterior width deviation: %2 mm</source>
        <translation>Пон, верхняя челюсть: отклонение передней ширины: %1 мм, задней ширины: %2 мм</translation>
    </message>
    <message>
        <source>Pont mandible anterior width deviation: %1 mm, posterior width deviation: %2 mm</source>
        <translation>Пон, нижняя челюсть: отклонение передней ширины: %1 мм, задней ширины: %2 мм</translation>
    </message>
    <message>
        <source>Anterio ratio: %1 %</source>
        <translation>Переднее соотношение: %1 %</translation>
    </message>
    <message>
        <source>PARIndex upper right segment:</source>
        <translation>Индекс PAR, верхний правый сегмент:</translation>
    </message>
    <message>
        <source>PARIndex upper anterior segment:</source>
        <translation>Индекс PAR, верхний передний сегмент:</translation>
    </message>
    <message>
        <source>PARIndex upper left segment:</source>
        <translation>Индекс PAR, верхний левый сегмент:</translation>
    </message>
    <message>
        <source>PARIndex lower right segment:</source>
        <translation>Индекс PAR, нижний правый сегмент:</translation>
    </message>
    <message>
        <source>PARIndex lower anterior segment:</source>
        <translation>Индекс PAR, нижний передний сегмент:</translation>
    </message>
    <message>
        <source>PARIndex lower left segment:</source>
        <translation>Индекс PAR, нижний левый сегмент:</translation>
    </message>
    <message>
        <source>PARIndex right buccal occlusion:</source>
        <translation>Индекс PAR, правая щёчная окклюзия:</translation>
    </message>
    <message>
        <source>PARIndex overjet:</source>
        <translation>Индекс PAR, сагиттальное перекрытие:</translation>
    </message>
    <message>
        <source>PARIndex overbite:</source>
        <translation>Индекс PAR, вертикальное перекрытие:</translation>
    </message>
    <message>
        <source>PARIndex centerline:</source>
        <translation>Индекс PAR, средняя линия:</translation>
    </message>
    <message>
        <source>PARIndex left buccal occlusion:</source>
        <translation>Индекс PAR, левая щёчная окклюзия:</translation>
    </message>
    <message>
        <source>PARIndex sum:</source>
        <translation>Индекс PAR, сумма:</translation>
    </message>
    <message>
        <source>Objects 3D</source>
        <translation>3D-объекты</translation>
    </message>
    <message>
        <source>Vectors</source>
        <translation>Векторы</translation>
    </message>
    <message>
        <source>Auto setup</source>
        <translation>Автосетап</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>Опрос</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Руководство</translation>
    </message>
    <message>
        <source>Model files (%1)</source>
        <translation>Файлы моделей (%1)</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>SSN:</source>
        <translation>СНИЛС:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Адрес:</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Город:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Страна:</translation>
    </message>
    <message>
        <source>Clinic ID:</source>
        <translation>ID клиники:</translation>
    </message>
    <message>
        <source>Operator:</source>
        <translation>Оператор:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Комментарий:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Дата:</translation>
    </message>
    <message>
        <source>Scan date:</source>
        <translation>Дата сканирования:</translation>
    </message>
    <message>
        <source>Vertical (y) changes relative to the Frankfort Horizontal Plane</source>
        <translation>Вертикальные (y) изменения относительно франкфуртской горизонтали</translation>
    </message>
    <message>
        <source>(positive values towards coronal)</source>
        <translation>(положительные значения в корональном направлении)</translation>
    </message>
    <message>
        <source>Sagittal (z) changes relative to the Frontal Plane</source>
        <translation>Сагиттальные (z) изменения относительно фронтальной плоскости</translation>
    </message>
    <message>
        <source>(positive values towards anterior)</source>
        <translation>(положительные значения кпереди)</translation>
    </message>
    <message>
        <source>Transverse (x) changes relative to the Mid-Sagittal Plane</source>
        <translation>Трансверсальные (x) изменения относительно срединно-сагиттальной плоскости</translation>
    </message>
    <message>
        <source>(positive values towards left)</source>
        <translation>(положительные значения влево)</translation>
    </message>
    <message>
        <source>Vertical (y) distances relative to the Frankfort Horizontal Plane</source>
        <translation>Вертикальные (y) расстояния относительно франкфуртской горизонтали</translation>
    </message>
    <message>
        <source>Sagittal (z) distances relative to the Frontal Plane</source>
        <translation>Сагиттальные (z) расстояния относительно фронтальной плоскости</translation>
    </message>
    <message>
        <source>Transverse (x) distances relative to the Mid-Sagittal Plane</source>
        <translation>Трансверсальные (x) расстояния относительно срединно-сагиттальной плоскости</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>файл не существует</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>это папка, а не файл</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>это не файл</translation>
    </message>
    <message>
        <source>no permission to read the file</source>
        <translation>нет прав на чтение файла</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>файл пуст</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>папка не существует</translation>
    </message>
    <message>
        <source>a file stands where the folder should be</source>
        <translation>на месте папки находится файл</translation>
    </message>
    <message>
        <source>the folder takes no new files (no permission or a read-only disk)</source>
        <translation>папка не принимает новые файлы (нет прав или диск только для чтения)</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>файл только для чтения</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>не удалось записать файл</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation>не удалось прочитать файл</translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation>Вкладки</translation>
    </message>
    <message>
        <source>The image folders are not set.</source>
        <translation>Папки изображений не заданы.</translation>
    </message>
    <message>
        <source>Creating the ISO file was cancelled.</source>
        <translation>Создание файла ISO отменено.</translation>
    </message>
    <message>
        <source>The program that writes ISO files (xorriso or genisoimage) is not installed.</source>
        <translation>Программа записи файлов ISO (xorriso или genisoimage) не установлена.</translation>
    </message>
    <message>
        <source>The program that writes ISO files could not be started.</source>
        <translation>Не удалось запустить программу записи файлов ISO.</translation>
    </message>
    <message>
        <source>The program that writes ISO files did not finish in time.</source>
        <translation>Программа записи файлов ISO не завершилась вовремя.</translation>
    </message>
    <message>
        <source>The program that writes ISO files failed (exit code %1).</source>
        <translation>Программа записи файлов ISO завершилась с ошибкой (код выхода %1).</translation>
    </message>
    <message>
        <source>The ISO file could not be written.</source>
        <translation>Не удалось записать файл ISO.</translation>
    </message>
    <message>
        <source>Bolton entire index: not measured</source>
        <translation>Общий индекс Болтона: не измерено</translation>
    </message>
    <message>
        <source>Bolton partial index: not measured</source>
        <translation>Частичный индекс Болтона: не измерено</translation>
    </message>
    <message>
        <source>Tonn: not measured</source>
        <translation>Тонн: не измерено</translation>
    </message>
    <message>
        <source>Aligners</source>
        <translation>Элайнеры</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Анализ</translation>
    </message>
    <message>
        <source>Arches</source>
        <translation>Дуги</translation>
    </message>
    <message>
        <source>Articulator</source>
        <translation>Артикулятор</translation>
    </message>
    <message>
        <source>Begin position</source>
        <translation>Начальное положение</translation>
    </message>
    <message>
        <source>Cefalometry</source>
        <translation>Цефалометрия</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Цефалометрия</translation>
    </message>
    <message>
        <source>Clinical card</source>
        <translation>Клиническая карта</translation>
    </message>
    <message>
        <source>IPA</source>
        <translation>IPA</translation>
    </message>
    <message>
        <source>Implants</source>
        <translation>Имплантаты</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Измерение</translation>
    </message>
    <message>
        <source>MotionBar</source>
        <translation>MotionBar</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Заметки</translation>
    </message>
    <message>
        <source>Object 3D</source>
        <translation>3D-объект</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Изображения</translation>
    </message>
    <message>
        <source>RUS</source>
        <translation>RUS</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Сетап</translation>
    </message>
    <message>
        <source>Surgery</source>
        <translation>Хирургия</translation>
    </message>
    <message>
        <source>Wafer</source>
        <translation>Хирургический сплинт</translation>
    </message>
    <message>
        <source>S%1: %2 mm</source>
        <translation>S%1: %2 мм</translation>
    </message>
    <message>
        <source>S%1: not measured</source>
        <translation>S%1: не измерено</translation>
    </message>
    <message>
        <source>Lundstrom maxilla: not measured</source>
        <translation>Лундстрём, верхняя челюсть: не измерено</translation>
    </message>
    <message>
        <source>Lundstrom maxilla %1, discrepancy: not measured</source>
        <translation>Лундстрём, верхняя челюсть %1, несоответствие: не измерено</translation>
    </message>
    <message>
        <source>Lundstrom mandible: not measured</source>
        <translation>Лундстрём, нижняя челюсть: не измерено</translation>
    </message>
    <message>
        <source>Lundstrom mandible %1, discrepancy: not measured</source>
        <translation>Лундстрём, нижняя челюсть %1, несоответствие: не измерено</translation>
    </message>
    <message>
        <source>Korkhaus: not measured</source>
        <translation>Коркхауз: не измерено</translation>
    </message>
    <message>
        <source>Korkhaus maxilla deviation: %1 mm, mandible deviation: not measured</source>
        <translation>Коркхауз, отклонение верхней челюсти: %1 мм, нижней челюсти: не измерено</translation>
    </message>
    <message>
        <source>Korkhaus maxilla deviation: not measured, mandible deviation: %1 mm</source>
        <translation>Коркхауз, отклонение верхней челюсти: не измерено, нижней челюсти: %1 мм</translation>
    </message>
    <message>
        <source>Korkhaus maxilla and mandible deviation: not measured</source>
        <translation>Коркхауз, отклонение верхней и нижней челюсти: не измерено</translation>
    </message>
    <message>
        <source>Popovich: not measured</source>
        <translation>Попович: не измерено</translation>
    </message>
    <message>
        <source>Popovich maxilla expected: %1 mm, left side measured: %2 mm, left side deviation: %3 mm, right side not measured</source>
        <translation>Попович, верхняя челюсть, ожидаемо: %1 мм, левая сторона измерено: %2 мм, отклонение слева: %3 мм, правая сторона не измерена</translation>
    </message>
    <message>
        <source>Popovich maxilla expected: %1 mm, left side not measured, right side measured: %2 mm, right side deviation: %3 mm</source>
        <translation>Попович, верхняя челюсть, ожидаемо: %1 мм, левая сторона не измерена, правая сторона измерено: %2 мм, отклонение справа: %3 мм</translation>
    </message>
    <message>
        <source>Popovich maxilla expected: %1 mm, left and right sides not measured</source>
        <translation>Попович, верхняя челюсть, ожидаемо: %1 мм, левая и правая стороны не измерены</translation>
    </message>
    <message>
        <source>Popovich mandible expected: %1 mm, left side measured: %2 mm, left side deviation: %3 mm, right side not measured</source>
        <translation>Попович, нижняя челюсть, ожидаемо: %1 мм, левая сторона измерено: %2 мм, отклонение слева: %3 мм, правая сторона не измерена</translation>
    </message>
    <message>
        <source>Popovich mandible expected: %1 mm, left side not measured, right side measured: %2 mm, right side deviation: %3 mm</source>
        <translation>Попович, нижняя челюсть, ожидаемо: %1 мм, левая сторона не измерена, правая сторона измерено: %2 мм, отклонение справа: %3 мм</translation>
    </message>
    <message>
        <source>Popovich mandible expected: %1 mm, left and right sides not measured</source>
        <translation>Попович, нижняя челюсть, ожидаемо: %1 мм, левая и правая стороны не измерены</translation>
    </message>
    <message>
        <source>Pont: not measured</source>
        <translation>Пон: не измерено</translation>
    </message>
    <message>
        <source>Pont maxilla anterior width deviation: %1 mm, posterior width not measured</source>
        <translation>Пон, верхняя челюсть: отклонение передней ширины: %1 мм, задняя ширина не измерена</translation>
    </message>
    <message>
        <source>Pont maxilla anterior width not measured, posterior width deviation: %1 mm</source>
        <translation>Пон, верхняя челюсть: передняя ширина не измерена, отклонение задней ширины: %1 мм</translation>
    </message>
    <message>
        <source>Pont maxilla widths: not measured</source>
        <translation>Пон, верхняя челюсть: ширины не измерены</translation>
    </message>
    <message>
        <source>Pont mandible anterior width deviation: %1 mm, posterior width not measured</source>
        <translation>Пон, нижняя челюсть: отклонение передней ширины: %1 мм, задняя ширина не измерена</translation>
    </message>
    <message>
        <source>Pont mandible anterior width not measured, posterior width deviation: %1 mm</source>
        <translation>Пон, нижняя челюсть: передняя ширина не измерена, отклонение задней ширины: %1 мм</translation>
    </message>
    <message>
        <source>Pont mandible widths: not measured</source>
        <translation>Пон, нижняя челюсть: ширины не измерены</translation>
    </message>
    <message>
        <source>Anterio ratio: not measured</source>
        <translation>Переднее соотношение: не измерено</translation>
    </message>
    <message>
        <source>PARIndex: not measured</source>
        <translation>Индекс PAR: не измерено</translation>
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
        <translation>файл слишком короткий</translation>
    </message>
    <message>
        <source>file shorter than its facet count</source>
        <translation>файл короче, чем число его граней</translation>
    </message>
    <message>
        <source>text outside a solid</source>
        <translation>текст вне тела solid</translation>
    </message>
    <message>
        <source>facet expected</source>
        <translation>ожидалась грань</translation>
    </message>
    <message>
        <source>bad facet normal</source>
        <translation>неверная нормаль грани</translation>
    </message>
    <message>
        <source>outer loop expected</source>
        <translation>ожидался outer loop</translation>
    </message>
    <message>
        <source>bad vertex</source>
        <translation>неверная вершина</translation>
    </message>
    <message>
        <source>facet end expected</source>
        <translation>ожидался конец грани</translation>
    </message>
    <message>
        <source>no solid</source>
        <translation>нет тела solid</translation>
    </message>
</context>
<context>
    <name>Moveable</name>
    <message>
        <source>degrees</source>
        <translation>градусов</translation>
    </message>
    <message>
        <source>Rotation around long-axis: </source>
        <translation>Вращение вокруг длинной оси: </translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Перемещение</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Вращение</translation>
    </message>
</context>
<context>
    <name>NamedMatricesManager</name>
    <message>
        <source>Initial position</source>
        <translation>Исходное положение</translation>
    </message>
    <message>
        <source>Manual setup</source>
        <translation>Ручной сетап</translation>
    </message>
</context>
<context>
    <name>NotesTabWidget</name>
    <message>
        <source>Change color</source>
        <translation>Изменить цвет</translation>
    </message>
    <message>
        <source>Change note</source>
        <translation>Изменить заметку</translation>
    </message>
    <message>
        <source>Add note</source>
        <translation>Добавить заметку</translation>
    </message>
    <message>
        <source>Add note region</source>
        <translation>Добавить область заметки</translation>
    </message>
    <message>
        <source>Clear note region</source>
        <translation>Очистить область заметки</translation>
    </message>
    <message>
        <source>Remove note</source>
        <translation>Удалить заметку</translation>
    </message>
    <message>
        <source>Add attachement</source>
        <translation>Добавить вложение</translation>
    </message>
    <message>
        <source>Remove attachement</source>
        <translation>Удалить вложение</translation>
    </message>
    <message>
        <source>Print selected note</source>
        <translation>Печать выбранной заметки</translation>
    </message>
    <message>
        <source>Print all notes</source>
        <translation>Печать всех заметок</translation>
    </message>
    <message>
        <source>Save selected note</source>
        <translation>Сохранить выбранную заметку</translation>
    </message>
    <message>
        <source>Save all notes</source>
        <translation>Сохранить все заметки</translation>
    </message>
</context>
<context>
    <name>Objects3DTabActionsGenerator</name>
    <message>
        <source>Change object name</source>
        <translation>Изменить название объекта</translation>
    </message>
    <message>
        <source>Change object color</source>
        <translation>Изменить цвет объекта</translation>
    </message>
    <message>
        <source>Remove object</source>
        <translation>Удалить объект</translation>
    </message>
    <message>
        <source>Duplicate object</source>
        <translation>Дублировать объект</translation>
    </message>
    <message>
        <source>Reverse object</source>
        <translation>Инвертировать объект</translation>
    </message>
    <message>
        <source>Change group name</source>
        <translation>Изменить название группы</translation>
    </message>
    <message>
        <source>Change group color</source>
        <translation>Изменить цвет группы</translation>
    </message>
    <message>
        <source>Remove group (ungroup objects)</source>
        <translation>Удалить группу (разгруппировать объекты)</translation>
    </message>
    <message>
        <source>Duplicate group</source>
        <translation>Дублировать группу</translation>
    </message>
    <message>
        <source>Reverse group</source>
        <translation>Инвертировать группу</translation>
    </message>
    <message>
        <source>Export object</source>
        <translation>Экспортировать объект</translation>
    </message>
    <message>
        <source>Upload object</source>
        <translation>Отправить объект</translation>
    </message>
    <message>
        <source>Upload object with scan bodies</source>
        <translation>Отправить объект со скан-боди</translation>
    </message>
    <message>
        <source>Add inserts to object</source>
        <translation>Добавить вставки к объекту</translation>
    </message>
    <message>
        <source>Add abutments to object</source>
        <translation>Добавить абатменты к объекту</translation>
    </message>
    <message>
        <source>Cut holes by implants</source>
        <translation>Вырезать отверстия по имплантатам</translation>
    </message>
    <message>
        <source>Cut holes by inserts</source>
        <translation>Вырезать отверстия по вставкам</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Показать все</translation>
    </message>
    <message>
        <source>Hide all</source>
        <translation>Скрыть все</translation>
    </message>
    <message>
        <source>Create nerve</source>
        <translation>Создать нерв</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Свойства</translation>
    </message>
</context>
<context>
    <name>OpenResultFile</name>
    <message>
        <source>The file was written to:
%1
It could not be opened here.</source>
        <translation>Файл записан в:
%1
Здесь его не удалось открыть.</translation>
    </message>
    <message>
        <source>The file was written to:
%1
No program on this computer opens files of this type (%2).</source>
        <translation>Файл записан в:
%1
На этом компьютере нет программы, открывающей файлы этого типа (%2).</translation>
    </message>
    <message>
        <source>The file was written to:
%1
in the folder:
%2</source>
        <translation>Файл записан в:
%1
в папке:
%2</translation>
    </message>
</context>
<context>
    <name>PictureInfoDialog</name>
    <message>
        <source>Left_Profile</source>
        <translation>Профиль_левый</translation>
    </message>
    <message>
        <source>Left_Semi_Profile</source>
        <translation>Полупрофиль_левый</translation>
    </message>
    <message>
        <source>Anfas</source>
        <translation>Анфас</translation>
    </message>
    <message>
        <source>Smile</source>
        <translation>Улыбка</translation>
    </message>
    <message>
        <source>Right_Semi_Profile</source>
        <translation>Полупрофиль_правый</translation>
    </message>
    <message>
        <source>Right_Profile</source>
        <translation>Профиль_правый</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Цефалометрия</translation>
    </message>
    <message>
        <source>Pantomogram</source>
        <translation>Ортопантомограмма</translation>
    </message>
    <message>
        <source>PA</source>
        <translation>PA</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Верхняя челюсть</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Нижняя челюсть</translation>
    </message>
    <message>
        <source>Occlusion</source>
        <translation>Окклюзия</translation>
    </message>
    <message>
        <source>Right_In_Mounth</source>
        <translation>Внутриротовой_правый</translation>
    </message>
    <message>
        <source>Left_In_Mounth</source>
        <translation>Внутриротовой_левый</translation>
    </message>
</context>
<context>
    <name>PicturesItemDelegate</name>
    <message>
        <source> [no date]</source>
        <translation> [без даты]</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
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
        <translation>Задать_в_настройках</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Линия</translation>
    </message>
    <message>
        <source>version</source>
        <translation>версия</translation>
    </message>
    <message>
        <source>Put off brackets</source>
        <translation>Снять брекеты</translation>
    </message>
    <message>
        <source>Save brackets position to XML</source>
        <translation>Сохранить положение брекетов в XML</translation>
    </message>
    <message>
        <source>Load brackets position from XML</source>
        <translation>Загрузить положение брекетов из XML</translation>
    </message>
    <message>
        <source>0. Undefined</source>
        <translation>0. Не определено</translation>
    </message>
    <message>
        <source>1. Contact</source>
        <translation>1. Контакт</translation>
    </message>
    <message>
        <source>2. Appointed - consultation</source>
        <translation>2. Назначено - консультация</translation>
    </message>
    <message>
        <source>3. Dental treatment</source>
        <translation>3. Стоматологическое лечение</translation>
    </message>
    <message>
        <source>4. Appointment diagnosis</source>
        <translation>4. Назначено - диагностика</translation>
    </message>
    <message>
        <source>5. Rejected</source>
        <translation>5. Отказано</translation>
    </message>
    <message>
        <source>6. Qualified</source>
        <translation>6. Квалифицирован</translation>
    </message>
    <message>
        <source>7. Appointment - plan</source>
        <translation>7. Назначено - план</translation>
    </message>
    <message>
        <source>8. Resignation</source>
        <translation>8. Отказ</translation>
    </message>
    <message>
        <source>9. Signing a contract</source>
        <translation>9. Подписание договора</translation>
    </message>
    <message>
        <source>10. First payment</source>
        <translation>10. Первый платёж</translation>
    </message>
    <message>
        <source>11. Int the course of treatment</source>
        <translation>11. В процессе лечения</translation>
    </message>
    <message>
        <source>12. Retention</source>
        <translation>12. Ретенция</translation>
    </message>
    <message>
        <source>13. Archival</source>
        <translation>13. Архив</translation>
    </message>
    <message>
        <source>14. Test</source>
        <translation>14. Тест</translation>
    </message>
    <message>
        <source>Safety zone is set bellow secure value (%1 mm). We do not recommend to use it. Are you still want to continue?</source>
        <translation>Зона безопасности задана ниже безопасного значения (%1 мм). Мы не рекомендуем её использовать. Всё равно продолжить?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Don&apos;t show again.</source>
        <translation>Больше не показывать.</translation>
    </message>
    <message>
        <source>Tooth:</source>
        <translation>Зуб:</translation>
    </message>
    <message>
        <source>Finding the best occlusion...</source>
        <translation>Поиск наилучшей окклюзии...</translation>
    </message>
    <message>
        <source>Creating brackets set...</source>
        <translation>Создание набора брекетов...</translation>
    </message>
    <message>
        <source>Generating XML...</source>
        <translation>Создание XML...</translation>
    </message>
    <message>
        <source>Generating medical card...</source>
        <translation>Создание медицинской карты...</translation>
    </message>
    <message>
        <source>Exporting model...</source>
        <translation>Экспорт модели...</translation>
    </message>
    <message>
        <source>Occlusion measurement</source>
        <translation>Измерение окклюзии</translation>
    </message>
    <message>
        <source>Right mouse click to pick right condyle point</source>
        <translation>Щелчок правой кнопкой мыши — выбрать точку правого мыщелка</translation>
    </message>
    <message>
        <source>Right mouse click to pick left condyle point</source>
        <translation>Щелчок правой кнопкой мыши — выбрать точку левого мыщелка</translation>
    </message>
    <message>
        <source>Right mouse click to pick contour point</source>
        <translation>Щелчок правой кнопкой мыши — выбрать точку контура</translation>
    </message>
    <message>
        <source>Right mouse click on contour point to add new point</source>
        <translation>Щелчок правой кнопкой мыши по точке контура — добавить новую точку</translation>
    </message>
    <message>
        <source>Right mouse click on contour point to remove this point</source>
        <translation>Щелчок правой кнопкой мыши по точке контура — удалить эту точку</translation>
    </message>
    <message>
        <source>Right mouse click to pick global coordinate system point</source>
        <translation>Щелчок правой кнопкой мыши — выбрать точку глобальной системы координат</translation>
    </message>
    <message>
        <source>Right mouse click to pick plane point</source>
        <translation>Щелчок правой кнопкой мыши — выбрать точку плоскости</translation>
    </message>
    <message>
        <source>Right mouse click to pick point for surgery</source>
        <translation>Щелчок правой кнопкой мыши — выбрать точку для хирургии</translation>
    </message>
    <message>
        <source>Right mouse click to pick drill guide points</source>
        <translation>Щелчок правой кнопкой мыши — выбрать точки шаблона для сверления</translation>
    </message>
    <message>
        <source>Right mouse click to pick guide point</source>
        <translation>Щелчок правой кнопкой мыши — выбрать точку направляющей</translation>
    </message>
    <message>
        <source>Right mouse click to pick macro measurement point</source>
        <translation>Щелчок правой кнопкой мыши — выбрать точку макроизмерения</translation>
    </message>
    <message>
        <source>Right mouse click to add note region</source>
        <translation>Щелчок правой кнопкой мыши — добавить область заметки</translation>
    </message>
    <message>
        <source>Right mouse click to pick measurement point</source>
        <translation>Щелчок правой кнопкой мыши — выбрать точку измерения</translation>
    </message>
    <message>
        <source>Right mouse click to pick object to split</source>
        <translation>Щелчок правой кнопкой мыши — выбрать объект для разделения</translation>
    </message>
    <message>
        <source>Right mouse click to pick symetry point</source>
        <translation>Щелчок правой кнопкой мыши — выбрать точку симметрии</translation>
    </message>
    <message>
        <source>You can&apos;t pick more than one point on the same side of the &apos;y&apos; axis at the same time</source>
        <translation>Нельзя одновременно выбрать больше одной точки на одной стороне оси &apos;y&apos;</translation>
    </message>
    <message>
        <source>Right mouse click to pick cephalometry point %1 [ %2 ]</source>
        <translation>Щелчок правой кнопкой мыши — выбрать цефалометрическую точку %1 [ %2 ]</translation>
    </message>
    <message>
        <source>Anterio</source>
        <translation>Передний</translation>
    </message>
    <message>
        <source>incomplete</source>
        <translation>неполный</translation>
    </message>
    <message>
        <source>Bolton</source>
        <translation>Болтон</translation>
    </message>
    <message>
        <source>Cracow analyse</source>
        <translation>Краковский анализ</translation>
    </message>
    <message>
        <source>Korkhaus</source>
        <translation>Коркхауз</translation>
    </message>
    <message>
        <source>Modell</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>PAR Index</source>
        <translation>Индекс PAR</translation>
    </message>
    <message>
        <source>Pont</source>
        <translation>Пон</translation>
    </message>
    <message>
        <source>Popovich</source>
        <translation>Попович</translation>
    </message>
    <message>
        <source>Symetry</source>
        <translation>Симметрия</translation>
    </message>
    <message>
        <source>Teeth heights</source>
        <translation>Высота зубов</translation>
    </message>
    <message>
        <source>Tonn</source>
        <translation>Тонн</translation>
    </message>
    <message>
        <source>Comparison study</source>
        <translation>Исследование для сравнения</translation>
    </message>
    <message>
        <source>Superimposition</source>
        <translation>Совмещение</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Coral</source>
        <translation>Коралловый</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Голубой</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Серая</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Лаймовый</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Пурпурный</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Бордовый</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Тёмно-синий</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Оливковый</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Оранжевый</translation>
    </message>
    <message>
        <source>Orchid</source>
        <translation>Орхидея</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Розовый</translation>
    </message>
    <message>
        <source>Plum</source>
        <translation>Сливовый</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Фиолетовый</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Серебристый</translation>
    </message>
    <message>
        <source>Tomato</source>
        <translation>Томатный</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Бирюзовый</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Лиловый</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Жёлтый</translation>
    </message>
    <message>
        <source>Software initialization. Please wait...</source>
        <translation>Инициализация программы. Подождите...</translation>
    </message>
    <message>
        <source>Application is already running!</source>
        <translation>Приложение уже запущено!</translation>
    </message>
    <message>
        <source>Last opened %1</source>
        <translation>Последнее открытое %1</translation>
    </message>
    <message>
        <source>Selected: %1</source>
        <translation>Выбрано: %1</translation>
    </message>
    <message>
        <source>You have picked %1 point(s)</source>
        <translation>Выбрано точек: %1</translation>
    </message>
    <message>
        <source>Right mouse click on the model to pick point for superimposition</source>
        <translation>Щелчок правой кнопкой мыши по модели — выбрать точку для совмещения</translation>
    </message>
    <message>
        <source>Collision detected</source>
        <translation>Обнаружена коллизия</translation>
    </message>
    <message>
        <source>Rotation %4: %1, %5: %2, %6: %3</source>
        <translation>Вращение %4: %1, %5: %2, %6: %3</translation>
    </message>
    <message>
        <source>Panning %4: %1, %5: %2, %6: %3</source>
        <translation>Сдвиг %4: %1, %5: %2, %6: %3</translation>
    </message>
    <message>
        <source>Select point for cut</source>
        <translation>Выберите точку для разреза</translation>
    </message>
    <message>
        <source>Input calculation name:</source>
        <translation>Введите название расчёта:</translation>
    </message>
    <message>
        <source>Calculation type:</source>
        <translation>Тип расчёта:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Creating motion set...</source>
        <translation>Создание набора движений...</translation>
    </message>
    <message>
        <source>Calculating setup steps...</source>
        <translation>Расчёт шагов сетапа...</translation>
    </message>
    <message>
        <source>Analysing model...</source>
        <translation>Анализ модели...</translation>
    </message>
    <message>
        <source>Calculating occlusion...</source>
        <translation>Расчёт окклюзии...</translation>
    </message>
    <message>
        <source>Calculating collisions...</source>
        <translation>Расчёт коллизий...</translation>
    </message>
    <message>
        <source>Right Condyle</source>
        <translation>Правый мыщелок</translation>
    </message>
    <message>
        <source>Left Condyle</source>
        <translation>Левый мыщелок</translation>
    </message>
    <message>
        <source>Incisal Point</source>
        <translation>Резцовая точка</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Угол</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Сзади</translation>
    </message>
    <message>
        <source>Couple replacement</source>
        <translation>Замена парой сил</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Спереди</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>Горизонтальная плоскость</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Ориентация</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Вертикальное перекрытие</translation>
    </message>
    <message>
        <source>Pick first arch center on incisors</source>
        <translation>Выберите первый центр дуги на резцах</translation>
    </message>
    <message>
        <source>Pick second arch center on incisors</source>
        <translation>Выберите второй центр дуги на резцах</translation>
    </message>
    <message>
        <source>Plane to plane</source>
        <translation>Плоскость к плоскости</translation>
    </message>
    <message>
        <source>Point to plane</source>
        <translation>Точка к плоскости</translation>
    </message>
    <message>
        <source>Reference point</source>
        <translation>Опорная точка</translation>
    </message>
    <message>
        <source>Sagittal plane</source>
        <translation>Сагиттальная плоскость</translation>
    </message>
    <message>
        <source>Substraction</source>
        <translation>Разность</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Сумма</translation>
    </message>
    <message>
        <source>Virtual articulator protrusion: %1</source>
        <translation>Протрузия виртуального артикулятора: %1</translation>
    </message>
    <message>
        <source>Virtual articulator rotation around condyles: %1</source>
        <translation>Вращение виртуального артикулятора вокруг мыщелков: %1</translation>
    </message>
    <message>
        <source>Virtual articulator rotation around left condyle: %1</source>
        <translation>Вращение виртуального артикулятора вокруг левого мыщелка: %1</translation>
    </message>
    <message>
        <source>Virtual articulator rotation around right condyle: %1</source>
        <translation>Вращение виртуального артикулятора вокруг правого мыщелка: %1</translation>
    </message>
    <message>
        <source>Pick first side arch point</source>
        <translation>Выберите первую боковую точку дуги</translation>
    </message>
    <message>
        <source>Pick second side arch point</source>
        <translation>Выберите вторую боковую точку дуги</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Send model to server!</source>
        <translation>Отправить модель на сервер!</translation>
    </message>
    <message>
        <source>Unaccept upper brakcets</source>
        <translation>Не принимать верхние брекеты</translation>
    </message>
    <message>
        <source>Accept upper brakcets</source>
        <translation>Принять верхние брекеты</translation>
    </message>
    <message>
        <source>Unaccept lower brakcets</source>
        <translation>Не принимать нижние брекеты</translation>
    </message>
    <message>
        <source>Accept lower brakcets</source>
        <translation>Принять нижние брекеты</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Generating implant failed!</source>
        <translation>Не удалось создать имплантат!</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>Поставщик</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Objects 3D</source>
        <translation>3D-объекты</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Фильтры</translation>
    </message>
    <message>
        <source>Articulator</source>
        <translation>Артикулятор</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Ориентация</translation>
    </message>
    <message>
        <source>Wafer</source>
        <translation>Хирургический сплинт</translation>
    </message>
    <message>
        <source>Drill guide</source>
        <translation>Шаблон для сверления</translation>
    </message>
    <message>
        <source>Surgery</source>
        <translation>Хирургия</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Измерения</translation>
    </message>
    <message>
        <source>Implants</source>
        <translation>Имплантаты</translation>
    </message>
    <message>
        <source>Wax-up</source>
        <translation>Восковая моделировка</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Изображения</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Цефалометрия</translation>
    </message>
    <message>
        <source>Missing tooth or tooth does not have all the measurements cause the algorithm will NOT work</source>
        <translation>Если зуб отсутствует или у зуба есть не все измерения, алгоритм НЕ будет работать</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Промежуточное</translation>
    </message>
    <message>
        <source>Temporary layout</source>
        <translation>Временная раскладка</translation>
    </message>
    <message>
        <source> weeks</source>
        <translation> нед.</translation>
    </message>
    <message>
        <source>Close application</source>
        <translation>Закрыть приложение</translation>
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
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Сохранить все</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Да для &amp;всех</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Нет</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Н&amp;ет для всех</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Прервать</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Не сохранять</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Восстановить значения по умолчанию</translation>
    </message>
</context>
<context>
    <name>Study</name>
    <message>
        <source>Tooth</source>
        <translation>Зуб</translation>
    </message>
    <message>
        <source>cut short or damaged at chunk 0x%1</source>
        <translation>обрезан или повреждён на блоке 0x%1</translation>
    </message>
    <message>
        <source>not a study file, nor a laboratory model file that could be read</source>
        <translation>не файл исследования и не файл лабораторной модели, который можно прочитать</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation>не удалось прочитать файл</translation>
    </message>
    <message>
        <source>not a study file</source>
        <translation>не файл исследования</translation>
    </message>
    <message>
        <source>written by a newer version of the program</source>
        <translation>записан более новой версией программы</translation>
    </message>
    <message>
        <source>a bracket&apos;s slot point is not a position on a model</source>
        <translation>точка паза брекета не является положением на модели</translation>
    </message>
    <message>
        <source>Generated</source>
        <translation>Сгенерированное</translation>
    </message>
    <message>
        <source>Generated cephalometry picture</source>
        <translation>Сгенерированное цефалометрическое изображение</translation>
    </message>
</context>
<context>
    <name>SuperimpositionViewWidget</name>
    <message>
        <source>Show volume left section</source>
        <translation>Показать левое сечение объёма</translation>
    </message>
    <message>
        <source>Show volume front section</source>
        <translation>Показать переднее сечение объёма</translation>
    </message>
    <message>
        <source>Show volume right section</source>
        <translation>Показать правое сечение объёма</translation>
    </message>
    <message>
        <source>Superimpose</source>
        <translation>Совместить</translation>
    </message>
    <message>
        <source>Clear points</source>
        <translation>Очистить точки</translation>
    </message>
    <message>
        <source>Clear last point on upper view</source>
        <translation>Удалить последнюю точку на верхнем виде</translation>
    </message>
    <message>
        <source>Clear last point on lower view</source>
        <translation>Удалить последнюю точку на нижнем виде</translation>
    </message>
    <message>
        <source>Superimpose each part separately</source>
        <translation>Совмещать каждую часть отдельно</translation>
    </message>
    <message>
        <source>Common transformation</source>
        <translation>Общее преобразование</translation>
    </message>
</context>
<context>
    <name>ToolBarGenerator</name>
    <message>
        <source>Implant properties</source>
        <translation>Свойства имплантата</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Стандартная</translation>
    </message>
    <message>
        <source>StandardToolbar</source>
        <translation>StandardToolbar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Редактировать</translation>
    </message>
    <message>
        <source>EditToolbar</source>
        <translation>EditToolbar</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Виды</translation>
    </message>
    <message>
        <source>ViewToolbar</source>
        <translation>ViewToolbar</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>Операции</translation>
    </message>
    <message>
        <source>OperationsToolbar</source>
        <translation>OperationsToolbar</translation>
    </message>
    <message>
        <source>View operations</source>
        <translation>Операции с видом</translation>
    </message>
    <message>
        <source>ViewOperationsToolbar</source>
        <translation>ViewOperationsToolbar</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Видимость</translation>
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
        <translation>Врачебный опрос</translation>
    </message>
    <message>
        <source>Roth metal brackets</source>
        <translation>Металлические брекеты Roth</translation>
    </message>
    <message>
        <source>Roth self-ligating brackets</source>
        <translation>Самолигирующие брекеты Roth</translation>
    </message>
    <message>
        <source>Roth aesthetic brackets</source>
        <translation>Эстетические брекеты Roth</translation>
    </message>
</context>
<context>
    <name>Vexa::MainWindow</name>
    <message>
        <source>version</source>
        <translation>версия</translation>
    </message>
    <message>
        <source>Colors adjustments</source>
        <translation>Настройка цветов</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Гамма</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Контраст</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not available in this version</source>
        <translation>&quot;%1&quot; недоступно в этой версии</translation>
    </message>
    <message>
        <source>Superimpose models</source>
        <translation>Совместить модели</translation>
    </message>
    <message>
        <source>Cancel the current superimposition before superimposing models again.</source>
        <translation>Отмените текущее совмещение, прежде чем снова совмещать модели.</translation>
    </message>
    <message>
        <source>Loading error</source>
        <translation>Ошибка загрузки</translation>
    </message>
    <message>
        <source>Error during memory allocation</source>
        <translation>Ошибка выделения памяти</translation>
    </message>
    <message>
        <source>study.iso</source>
        <translation>issledovanie.iso</translation>
    </message>
    <message>
        <source>Pick CD container directory</source>
        <translation>Выберите папку для контейнера CD</translation>
    </message>
    <message>
        <source>ISO files (*.iso)</source>
        <translation>Файлы ISO (*.iso)</translation>
    </message>
    <message>
        <source>Saving study</source>
        <translation>Сохранение исследования</translation>
    </message>
    <message>
        <source>Saving error</source>
        <translation>Ошибка сохранения</translation>
    </message>
    <message>
        <source>Error during saving study file</source>
        <translation>Ошибка при сохранении файла исследования</translation>
    </message>
    <message>
        <source>Memory error</source>
        <translation>Ошибка памяти</translation>
    </message>
    <message>
        <source>Creating ISO file</source>
        <translation>Создание файла ISO</translation>
    </message>
    <message>
        <source>ISO file error</source>
        <translation>Ошибка файла ISO</translation>
    </message>
    <message>
        <source>Final position</source>
        <translation>Конечное положение</translation>
    </message>
    <message>
        <source>Begin position</source>
        <translation>Начальное положение</translation>
    </message>
    <message>
        <source>Loading model file</source>
        <translation>Загрузка файла модели</translation>
    </message>
    <message>
        <source> : </source>
        <translation> : </translation>
    </message>
    <message>
        <source>Producer</source>
        <translation>Производитель</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Линия</translation>
    </message>
    <message>
        <source>Implant</source>
        <translation>Имплантат</translation>
    </message>
    <message>
        <source>Implant diameter</source>
        <translation>Диаметр имплантата</translation>
    </message>
    <message>
        <source>Implant height</source>
        <translation>Высота имплантата</translation>
    </message>
    <message>
        <source>Tool diameter</source>
        <translation>Диаметр инструмента</translation>
    </message>
    <message>
        <source>Height to stopper</source>
        <translation>Высота до стоппера</translation>
    </message>
    <message>
        <source>Drill guide report</source>
        <translation>Отчёт шаблона для сверления</translation>
    </message>
    <message>
        <source>This document is derived from a patient case created in the %1 software and based on information entered by a user of said software. The user of the %1 software is solely responsible for the patient case, and the correctness, completeness and adequacy of all information entered. This document does not constitute advice by the %1 and/or by its affiliates and partners in any specific or general case and does not replace the diagnosis of an appropriately qualified dental specialist. %1 and its affiliates &amp; partners therefore explicitly exclude any liability for direct, consequential, incidental, indirect, punitive or other damages, resulting from or in connection with this document, or any errors or incompleteness in the information entered into the %1 software.</source>
        <translation>Этот документ получен из клинического случая, созданного в программе %1, и основан на сведениях, введённых пользователем этой программы. Пользователь программы %1 несёт единоличную ответственность за клинический случай, а также за правильность, полноту и достаточность всех введённых сведений. Этот документ не является консультацией со стороны %1 и/или её аффилированных лиц и партнёров ни в конкретном, ни в общем случае и не заменяет диагноз надлежащим образом квалифицированного стоматолога. Поэтому %1 и её аффилированные лица и партнёры прямо исключают любую ответственность за прямой, косвенный, случайный, опосредованный, штрафной или иной ущерб, возникший из этого документа или в связи с ним, а также из-за любых ошибок или неполноты сведений, введённых в программу %1.</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>Имя клиента</translation>
    </message>
    <message>
        <source>Creation date</source>
        <translation>Дата создания</translation>
    </message>
    <message>
        <source>Client reference</source>
        <translation>Ссылка клиента</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Страница</translation>
    </message>
    <message>
        <source>creators of</source>
        <translation>создатели</translation>
    </message>
    <message>
        <source>DRILLING PROTOCOL</source>
        <translation>ПРОТОКОЛ СВЕРЛЕНИЯ</translation>
    </message>
    <message>
        <source>General overview of case</source>
        <translation>Общий обзор случая</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>STL (*.stl)</source>
        <translation>STL (*.stl)</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>Ошибка экспорта</translation>
    </message>
    <message>
        <source>Error during exporting model</source>
        <translation>Ошибка при экспорте модели</translation>
    </message>
    <message>
        <source>Save XML as</source>
        <translation>Сохранить XML как</translation>
    </message>
    <message>
        <source>XML files (*.xml)</source>
        <translation>Файлы XML (*.xml)</translation>
    </message>
    <message>
        <source>Error during saving XML file</source>
        <translation>Ошибка при сохранении файла XML</translation>
    </message>
    <message>
        <source>Error during exporting objects</source>
        <translation>Ошибка при экспорте объектов</translation>
    </message>
    <message>
        <source>Export picture</source>
        <translation>Экспортировать изображение</translation>
    </message>
    <message>
        <source>Cephalometry file (*.xml)</source>
        <translation>Файл цефалометрии (*.xml)</translation>
    </message>
    <message>
        <source>Error during exporting cephalometry</source>
        <translation>Ошибка при экспорте цефалометрии</translation>
    </message>
    <message>
        <source>Remove?</source>
        <translation>Удалить?</translation>
    </message>
    <message>
        <source>Do you want remove this cephalometry? This action can not be undone!</source>
        <translation>Удалить эту цефалометрию? Это действие нельзя отменить!</translation>
    </message>
    <message>
        <source>Remove error</source>
        <translation>Ошибка удаления</translation>
    </message>
    <message>
        <source>Error during removing cephalometry</source>
        <translation>Ошибка при удалении цефалометрии</translation>
    </message>
    <message>
        <source>the folder does not let the file go (no permission)</source>
        <translation>папка не отпускает файл (нет прав)</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>файл не существует</translation>
    </message>
    <message>
        <source>Export attachements</source>
        <translation>Экспортировать аттачменты</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>The help pages are not installed. They are expected at:
%1</source>
        <translation>Страницы справки не установлены. Ожидаемое расположение:
%1</translation>
    </message>
    <message>
        <source>Import DICOM files</source>
        <translation>Импортировать файлы DICOM</translation>
    </message>
    <message>
        <source>Import XRay file</source>
        <translation>Импортировать рентгеновский файл</translation>
    </message>
    <message>
        <source>DICOM Files (*)</source>
        <translation>Файлы DICOM (*)</translation>
    </message>
    <message>
        <source>it holds no DICOM data set</source>
        <translation>он не содержит набора данных DICOM</translation>
    </message>
    <message>
        <source>Selected file is not valid DICOM file</source>
        <translation>Выбранный файл не является допустимым файлом DICOM</translation>
    </message>
    <message>
        <source>Patient: %1 %2
</source>
        <translation>Пациент: %1 %2
</translation>
    </message>
    <message>
        <source>Do you want to import all files from directory ?</source>
        <translation>Импортировать все файлы из папки?</translation>
    </message>
    <message>
        <source>Found %1 DICOM files</source>
        <translation>Найдено файлов DICOM: %1</translation>
    </message>
    <message>
        <source>Loading DICOMs</source>
        <translation>Загрузка DICOM</translation>
    </message>
    <message>
        <source>Error during loading DICOM file(s)</source>
        <translation>Ошибка при загрузке файла(ов) DICOM</translation>
    </message>
    <message>
        <source>Loading warning</source>
        <translation>Предупреждение при загрузке</translation>
    </message>
    <message>
        <source>Image files (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</source>
        <translation>Файлы изображений (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</translation>
    </message>
    <message>
        <source>Can not open selected image file</source>
        <translation>Не удаётся открыть выбранный файл изображения</translation>
    </message>
    <message>
        <source>Pick cefalometry file</source>
        <translation>Выберите файл цефалометрии</translation>
    </message>
    <message>
        <source>Cefalometry files (*.xml)</source>
        <translation>Файлы цефалометрии (*.xml)</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Цефалометрия</translation>
    </message>
    <message>
        <source>Cephalometry with that name already exist. Do you want to continue?</source>
        <translation>Цефалометрия с таким названием уже существует. Продолжить?</translation>
    </message>
    <message>
        <source>Import error</source>
        <translation>Ошибка импорта</translation>
    </message>
    <message>
        <source>Error during importing cephalometry</source>
        <translation>Ошибка при импорте цефалометрии</translation>
    </message>
    <message>
        <source>Mail to the laboratory</source>
        <translation>Письмо в лабораторию</translation>
    </message>
    <message>
        <source>The mail to the laboratory was not sent: the mail account is not set up.</source>
        <translation>Письмо в лабораторию не отправлено: почтовая учётная запись не настроена.</translation>
    </message>
    <message>
        <source>The mail to the laboratory was not sent: %1</source>
        <translation>Письмо в лабораторию не отправлено: %1</translation>
    </message>
    <message>
        <source>Mesio-distal teeth widths:</source>
        <translation>Мезиодистальные ширины зубов:</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Зуб %1</translation>
    </message>
    <message>
        <source>Mesio-distal teeth heights:</source>
        <translation>Мезиодистальные высоты зубов:</translation>
    </message>
    <message>
        <source>Model measurements</source>
        <translation>Измерения модели</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Изображения</translation>
    </message>
    <message>
        <source>Objects 3D</source>
        <translation>3D-объекты</translation>
    </message>
    <message>
        <source>Vectors</source>
        <translation>Векторы</translation>
    </message>
    <message>
        <source>Auto setup</source>
        <translation>Автосетап</translation>
    </message>
    <message>
        <source>Articulator</source>
        <translation>Артикулятор</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Анализ</translation>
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
        <translation>Сегментация зубов</translation>
    </message>
    <message>
        <source>Aligners</source>
        <translation>Элайнеры</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Заметки</translation>
    </message>
    <message>
        <source>Arches</source>
        <translation>Дуги</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Измерения</translation>
    </message>
    <message>
        <source>Clinical card</source>
        <translation>Клиническая карта</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>Опрос</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Руководство</translation>
    </message>
    <message>
        <source>Surgery</source>
        <translation>Хирургия</translation>
    </message>
    <message>
        <source>Wafer</source>
        <translation>Хирургический сплинт</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>Print model 1:1</source>
        <translation>Печать модели 1:1</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>M&amp;ovement</source>
        <translation>П&amp;еремещение</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>Current view</source>
        <translation>Текущий вид</translation>
    </message>
    <message>
        <source>&amp;Planes</source>
        <translation>П&amp;лоскости</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Сечение</translation>
    </message>
    <message>
        <source>Mea&amp;surements</source>
        <translation>И&amp;змерения</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Инструменты</translation>
    </message>
    <message>
        <source>&amp;Skin</source>
        <translation>&amp;Оформление</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Окно</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>Панели инструментов</translation>
    </message>
    <message>
        <source>&amp;Manage models</source>
        <translation>&amp;Управление моделями</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Редактировать</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Виды</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Модели</translation>
    </message>
    <message>
        <source>Object 3D</source>
        <translation>3D-объект</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Измерение</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Сетап</translation>
    </message>
    <message>
        <source>Cefalometry</source>
        <translation>Цефалометрия</translation>
    </message>
    <message>
        <source>RUS</source>
        <translation>RUS</translation>
    </message>
    <message>
        <source>Implants</source>
        <translation>Имплантаты</translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation>Вкладки</translation>
    </message>
    <message>
        <source>Open model file</source>
        <translation>Открыть файл модели</translation>
    </message>
    <message>
        <source>Model files (*.stl; *.ply)</source>
        <translation>Файлы моделей (*.stl; *.ply)</translation>
    </message>
    <message>
        <source>Object replace</source>
        <translation>Замена объекта</translation>
    </message>
    <message>
        <source>Select object</source>
        <translation>Выберите объект</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Import failed</source>
        <translation>Импорт не удался</translation>
    </message>
    <message>
        <source>Model files (*.stl)</source>
        <translation>Файлы моделей (*.stl)</translation>
    </message>
    <message>
        <source>No objects found</source>
        <translation>Объекты не найдены</translation>
    </message>
    <message>
        <source>Attachment import</source>
        <translation>Импорт аттачмента</translation>
    </message>
    <message>
        <source>Select parent tooth</source>
        <translation>Выберите родительский зуб</translation>
    </message>
    <message>
        <source>Merging upper teeth</source>
        <translation>Объединение верхних зубов</translation>
    </message>
    <message>
        <source>Merging lower teeth</source>
        <translation>Объединение нижних зубов</translation>
    </message>
    <message>
        <source>Model files (*.qvr)</source>
        <translation>Файлы моделей (*.qvr)</translation>
    </message>
    <message>
        <source>Error during loading model file</source>
        <translation>Ошибка при загрузке файла модели</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Ошибка!</translation>
    </message>
    <message>
        <source>You can not add more models to this case</source>
        <translation>В этот случай нельзя добавить больше моделей</translation>
    </message>
    <message>
        <source>Load model file</source>
        <translation>Загрузить файл модели</translation>
    </message>
    <message>
        <source>Model files (*.vexa;*.qvr)</source>
        <translation>Файлы моделей (*.vexa;*.qvr)</translation>
    </message>
    <message>
        <source>Loading study file</source>
        <translation>Загрузка файла исследования</translation>
    </message>
    <message>
        <source>Error during loading study file</source>
        <translation>Ошибка при загрузке файла исследования</translation>
    </message>
    <message>
        <source>Open articulator file</source>
        <translation>Открыть файл артикулятора</translation>
    </message>
    <message>
        <source>Articulator files (*.txt)</source>
        <translation>Файлы артикулятора (*.txt)</translation>
    </message>
    <message>
        <source>Loading articulator file</source>
        <translation>Загрузка файла артикулятора</translation>
    </message>
    <message>
        <source>Error during loading articulator file</source>
        <translation>Ошибка при загрузке файла артикулятора</translation>
    </message>
    <message>
        <source>Import STL file</source>
        <translation>Импортировать файл STL</translation>
    </message>
    <message>
        <source>Import maxilla STL file</source>
        <translation>Импортировать файл STL верхней челюсти</translation>
    </message>
    <message>
        <source>Import mandible STL file</source>
        <translation>Импортировать файл STL нижней челюсти</translation>
    </message>
    <message>
        <source>Error during importing STL file</source>
        <translation>Ошибка при импорте файла STL</translation>
    </message>
    <message>
        <source>The model has an upper jaw already. Replace it?</source>
        <translation>У модели уже есть верхняя челюсть. Заменить её?</translation>
    </message>
    <message>
        <source>The model has a lower jaw already. Replace it?</source>
        <translation>У модели уже есть нижняя челюсть. Заменить её?</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>no model is open to take it</source>
        <translation>нет открытой модели, которая могла бы его принять</translation>
    </message>
    <message>
        <source>Importing STL file</source>
        <translation>Импорт файла STL</translation>
    </message>
    <message>
        <source>the file holds no object with faces</source>
        <translation>файл не содержит объекта с гранями</translation>
    </message>
    <message>
        <source>Accepting model</source>
        <translation>Принятие модели</translation>
    </message>
    <message>
        <source>Accepting this model will result in placing order for alingers.
For mode information contact Halvec&apos;s office.
Are you sure you want to place order?</source>
        <translation>Принятие этой модели означает оформление заказа на элайнеры.
Для получения дополнительной информации обратитесь в офис Halvec.
Вы уверены, что хотите оформить заказ?</translation>
    </message>
    <message>
        <source>The model has no laboratory number.</source>
        <translation>У модели нет лабораторного номера.</translation>
    </message>
    <message>
        <source>Saving model file</source>
        <translation>Сохранение файла модели</translation>
    </message>
    <message>
        <source>Error during saving model file(s)</source>
        <translation>Ошибка при сохранении файла(ов) модели</translation>
    </message>
    <message>
        <source>Uploading study file</source>
        <translation>Отправка файла исследования</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>Order placed successfully.</source>
        <translation>Заказ успешно оформлен.</translation>
    </message>
    <message>
        <source>Model 1:1</source>
        <translation>Модель 1:1</translation>
    </message>
    <message>
        <source>Model occlusion</source>
        <translation>Окклюзия модели</translation>
    </message>
    <message>
        <source>view</source>
        <translation>вид</translation>
    </message>
    <message>
        <source>Instructions for use</source>
        <translation>Инструкция по применению</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Файл не найден: %1</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Вопрос</translation>
    </message>
    <message>
        <source>PATIENT</source>
        <translation>ПАЦИЕНТ</translation>
    </message>
    <message>
        <source>CASE</source>
        <translation>СЛУЧАЙ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Save PDF as</source>
        <translation>Сохранить PDF как</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Файлы PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The PDF file %1 cannot be written.</source>
        <translation>Не удаётся записать файл PDF %1.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>The picture folder %1 cannot be made; the PDF is written without its pictures.</source>
        <translation>Не удаётся создать папку изображений %1; PDF записывается без изображений.</translation>
    </message>
    <message>
        <source>Model files (*.vexa *.qvs *.qvr)</source>
        <translation>Файлы моделей (*.vexa *.qvs *.qvr)</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation>не удалось прочитать файл</translation>
    </message>
    <message>
        <source>Load study file</source>
        <translation>Загрузить файл исследования</translation>
    </message>
    <message>
        <source>Study files (*.qvs)</source>
        <translation>Файлы исследований (*.qvs)</translation>
    </message>
    <message>
        <source>Calculating stripping</source>
        <translation>Расчёт стрипинга</translation>
    </message>
    <message>
        <source>Cutting objects...</source>
        <translation>Разрезание объектов...</translation>
    </message>
    <message>
        <source>Modified model file</source>
        <translation>Изменённый файл модели</translation>
    </message>
    <message>
        <source>Do you want to save model file ?</source>
        <translation>Сохранить файл модели?</translation>
    </message>
    <message>
        <source>New model</source>
        <translation>Новая модель</translation>
    </message>
    <message>
        <source>Study saving</source>
        <translation>Сохранение исследования</translation>
    </message>
    <message>
        <source>This file will be saved on your local machine. It will not change on Halvec&apos;s server.</source>
        <translation>Этот файл будет сохранён на вашем компьютере. На сервере Halvec он не изменится.</translation>
    </message>
    <message>
        <source>Save model file as</source>
        <translation>Сохранить файл модели как</translation>
    </message>
    <message>
        <source>Model file (*.vexa)</source>
        <translation>Файл модели (*.vexa)</translation>
    </message>
    <message>
        <source>Error during saving model file</source>
        <translation>Ошибка при сохранении файла модели</translation>
    </message>
    <message>
        <source>Surgical guide report</source>
        <translation>Отчёт хирургического шаблона</translation>
    </message>
    <message>
        <source> - </source>
        <translation> - </translation>
    </message>
    <message>
        <source>Patient name: </source>
        <translation>Имя пациента: </translation>
    </message>
    <message>
        <source>Journal number: </source>
        <translation>Номер журнала: </translation>
    </message>
    <message>
        <source>%1: automatic segmentation is not possible.
Try manually define teeth contours.</source>
        <translation>%1: автоматическая сегментация невозможна.
Попробуйте задать контуры зубов вручную.</translation>
    </message>
    <message>
        <source>%1: teeth segmentation is finished!</source>
        <translation>%1: сегментация зубов завершена!</translation>
    </message>
    <message>
        <source>Preparing semi-pro models...</source>
        <translation>Подготовка моделей semi-pro...</translation>
    </message>
    <message>
        <source>Teeth segmentation batch</source>
        <translation>Пакетная сегментация зубов</translation>
    </message>
    <message>
        <source>No result was made of these model files:
%1</source>
        <translation>Из этих файлов моделей не получено результата:
%1</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Model upload was successful.</source>
        <translation>Модель успешно отправлена.</translation>
    </message>
    <message>
        <source>Uploding study file</source>
        <translation>Отправка файла исследования</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>ID клиента</translation>
    </message>
    <message>
        <source>Enter CLIENT ID to which you want to upload this model: </source>
        <translation>Введите ID КЛИЕНТА, которому вы хотите отправить эту модель: </translation>
    </message>
    <message>
        <source>Upload this model to the account of client %1?</source>
        <translation>Отправить эту модель в учётную запись клиента %1?</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Фильтры</translation>
    </message>
    <message>
        <source>(positive values towards anterior)</source>
        <translation>(положительные значения кпереди)</translation>
    </message>
    <message>
        <source>(positive values towards coronal)</source>
        <translation>(положительные значения в корональном направлении)</translation>
    </message>
    <message>
        <source>(positive values towards left)</source>
        <translation>(положительные значения влево)</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Адрес:</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Город:</translation>
    </message>
    <message>
        <source>Clinic ID:</source>
        <translation>ID клиники:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Комментарий:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Страна:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Дата:</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Operator:</source>
        <translation>Оператор:</translation>
    </message>
    <message>
        <source>SSN:</source>
        <translation>СНИЛС:</translation>
    </message>
    <message>
        <source>Sagittal (z) changes relative to the Frontal Plane</source>
        <translation>Сагиттальные (z) изменения относительно фронтальной плоскости</translation>
    </message>
    <message>
        <source>Sagittal (z) distances relative to the Frontal Plane</source>
        <translation>Сагиттальные (z) расстояния относительно фронтальной плоскости</translation>
    </message>
    <message>
        <source>Scan date:</source>
        <translation>Дата сканирования:</translation>
    </message>
    <message>
        <source>Transverse (x) changes relative to the Mid-Sagittal Plane</source>
        <translation>Трансверсальные (x) изменения относительно срединно-сагиттальной плоскости</translation>
    </message>
    <message>
        <source>Transverse (x) distances relative to the Mid-Sagittal Plane</source>
        <translation>Трансверсальные (x) расстояния относительно срединно-сагиттальной плоскости</translation>
    </message>
    <message>
        <source>Vertical (y) changes relative to the Frankfort Horizontal Plane</source>
        <translation>Вертикальные (y) изменения относительно франкфуртской горизонтали</translation>
    </message>
    <message>
        <source>Vertical (y) distances relative to the Frankfort Horizontal Plane</source>
        <translation>Вертикальные (y) расстояния относительно франкфуртской горизонтали</translation>
    </message>
    <message>
        <source>The series was loaded with these remarks:</source>
        <translation>Серия загружена со следующими замечаниями:</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AboutDialog</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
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
        <translation>Заказано</translation>
    </message>
    <message>
        <source>Realized</source>
        <translation>Выполнено</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>В архиве</translation>
    </message>
    <message>
        <source>User Account</source>
        <translation>Учётная запись пользователя</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Логин</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Server unavailable</source>
        <translation>Сервер недоступен</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Войти</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Запомнить меня</translation>
    </message>
    <message>
        <source>Server available</source>
        <translation>Сервер доступен</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Сервер</translation>
    </message>
    <message>
        <source>Server is unavailable</source>
        <translation>Сервер недоступен</translation>
    </message>
    <message>
        <source>Log in failed!</source>
        <translation>Вход не удался!</translation>
    </message>
    <message>
        <source>Log in successful!</source>
        <translation>Вход выполнен!</translation>
    </message>
    <message>
        <source>You are now logged in.</source>
        <translation>Вы вошли в систему.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>3D Models</source>
        <translation>3D-модели</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показать</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Скачать</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>Order ID</source>
        <translation>ID заказа</translation>
    </message>
    <message>
        <source>Patient&apos;s name</source>
        <translation>Имя пациента</translation>
    </message>
    <message>
        <source>Patient&apos;s number</source>
        <translation>Номер пациента</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Created at</source>
        <translation>Создано</translation>
    </message>
    <message>
        <source>The list of orders could not be loaded: %1</source>
        <translation>Не удалось загрузить список заказов: %1</translation>
    </message>
    <message>
        <source>Selection error</source>
        <translation>Ошибка выбора</translation>
    </message>
    <message>
        <source>Please select model to download</source>
        <translation>Выберите модель для скачивания</translation>
    </message>
    <message>
        <source>Save model as</source>
        <translation>Сохранить модель как</translation>
    </message>
    <message>
        <source>Vexa Files</source>
        <translation>Файлы Vexa</translation>
    </message>
    <message>
        <source>Downloading model</source>
        <translation>Скачивание модели</translation>
    </message>
    <message>
        <source>Downlaod error</source>
        <translation>Ошибка скачивания</translation>
    </message>
    <message>
        <source>Model was not downloaded properly.</source>
        <translation>Модель скачана неправильно.</translation>
    </message>
    <message>
        <source>Waiting for examination</source>
        <translation>Ожидает проверки</translation>
    </message>
    <message>
        <source>Under examination</source>
        <translation>На проверке</translation>
    </message>
    <message>
        <source>Awaiting your verification</source>
        <translation>Ожидает вашего подтверждения</translation>
    </message>
    <message>
        <source>Aligners</source>
        <translation>Элайнеры</translation>
    </message>
    <message>
        <source>Model status</source>
        <translation>Статус модели</translation>
    </message>
    <message>
        <source>Last modified</source>
        <translation>Последнее изменение</translation>
    </message>
    <message>
        <source>Ready only model</source>
        <translation>Модель только для чтения</translation>
    </message>
    <message>
        <source>This model will be downloaded in read only mode.</source>
        <translation>Эта модель будет скачана в режиме только для чтения.</translation>
    </message>
    <message>
        <source>No temporary file can be made in %1: %2</source>
        <translation>В %1 нельзя создать временный файл: %2</translation>
    </message>
    <message>
        <source>Please select model to accept</source>
        <translation>Выберите модель для принятия</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>You can not accept alrady accepted orders. You need to upload this model again to start new order process or contact Halvec in order to regulate this order</source>
        <translation>Уже принятые заказы нельзя принять повторно. Отправьте эту модель заново, чтобы начать новый заказ, или обратитесь в Halvec, чтобы урегулировать этот заказ</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Заказ</translation>
    </message>
    <message>
        <source>Accepting this model will result in starting order for aligners in Halvec. 
Are you sure you want to accept?</source>
        <translation>Принятие этой модели запускает заказ элайнеров в Halvec. 
Вы уверены, что хотите принять?</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AdjustmentPictureWidget</name>
    <message>
        <source>Contrast</source>
        <translation>Контраст</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Гамма</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AlignersPdfGenerator</name>
    <message>
        <source>TOOTH</source>
        <translation>ЗУБ</translation>
    </message>
    <message>
        <source>MAX DEVIATION</source>
        <translation>МАКС. ОТКЛОНЕНИЕ</translation>
    </message>
    <message>
        <source>ROTATION</source>
        <translation>ВРАЩЕНИЕ</translation>
    </message>
    <message>
        <source>INTR / EXTR</source>
        <translation>ИНТР. / ЭКСТР.</translation>
    </message>
    <message>
        <source>No geometry sent to thread</source>
        <translation>Геометрия не передана в поток</translation>
    </message>
    <message>
        <source>No aligner stages</source>
        <translation>Нет этапов элайнеров</translation>
    </message>
    <message>
        <source>The aligner report cannot be written to %1.</source>
        <translation>Отчёт по элайнерам не удаётся записать в %1.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AlignersTabWidget</name>
    <message>
        <source>Upper jaw</source>
        <translation>Верхняя челюсть</translation>
    </message>
    <message>
        <source>Lower jaw</source>
        <translation>Нижняя челюсть</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Обе</translation>
    </message>
    <message>
        <source>Accepting aligners</source>
        <translation>Принятие элайнеров</translation>
    </message>
    <message>
        <source>Print treamtment progress</source>
        <translation>Печать хода лечения</translation>
    </message>
    <message>
        <source>Stripping</source>
        <translation>Стрипинг</translation>
    </message>
    <message>
        <source>Final position</source>
        <translation>Конечное положение</translation>
    </message>
    <message>
        <source>Initial position</source>
        <translation>Исходное положение</translation>
    </message>
    <message>
        <source>Calculate stripping</source>
        <translation>Рассчитать стрипинг</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Принять</translation>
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
        <translation>Новая раскладка</translation>
    </message>
    <message>
        <source>Remove empty</source>
        <translation>Удалить пустые</translation>
    </message>
    <message>
        <source>Print PDF</source>
        <translation>Печать PDF</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Шаг</translation>
    </message>
    <message>
        <source>Upper</source>
        <translation>Верх</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Низ</translation>
    </message>
    <message>
        <source>_diagram.pdf</source>
        <translation>_diagramma.pdf</translation>
    </message>
    <message>
        <source>Save PDF file as</source>
        <translation>Сохранить файл PDF как</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>Файл PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Name and date</source>
        <translation>Имя и дата</translation>
    </message>
    <message>
        <source>Case name:</source>
        <translation>Название случая:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Calculating aligners distances</source>
        <translation>Расчёт расстояний элайнеров</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AlignersToothDistancesObject</name>
    <message>
        <source>No geometry loaded</source>
        <translation>Геометрия не загружена</translation>
    </message>
    <message>
        <source>No aligners</source>
        <translation>Нет элайнеров</translation>
    </message>
    <message>
        <source>No teeth</source>
        <translation>Нет зубов</translation>
    </message>
    <message>
        <source>Calculating step</source>
        <translation>Расчёт шага</translation>
    </message>
    <message>
        <source>Calculating </source>
        <translation>Расчёт </translation>
    </message>
    <message>
        <source> upper step </source>
        <translation> верхний шаг </translation>
    </message>
    <message>
        <source> lower step </source>
        <translation> нижний шаг </translation>
    </message>
    <message>
        <source>Depth measurement failed</source>
        <translation>Измерение глубины не удалось</translation>
    </message>
    <message>
        <source>No setup</source>
        <translation>Нет сетапа</translation>
    </message>
    <message>
        <source>Calculating stripping for </source>
        <translation>Расчёт стрипинга для </translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AnalisysTabWidget</name>
    <message>
        <source>Create juxtaposition</source>
        <translation>Создать сопоставление</translation>
    </message>
    <message>
        <source>To start analysing please select tooth on a analysis tab.</source>
        <translation>Чтобы начать анализ, выберите зуб на вкладке анализа.</translation>
    </message>
    <message>
        <source> [mm]</source>
        <translation> [мм]</translation>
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
        <translation>Всего</translation>
    </message>
    <message>
        <source>Anterio ratio [%]</source>
        <translation>Переднее соотношение [%]</translation>
    </message>
    <message>
        <source>Maxilla space</source>
        <translation>Место на верхней челюсти</translation>
    </message>
    <message>
        <source>Teeth width</source>
        <translation>Ширина зубов</translation>
    </message>
    <message>
        <source>Maxilla leeway</source>
        <translation>Резерв места на верхней челюсти</translation>
    </message>
    <message>
        <source>Mandible space</source>
        <translation>Место на нижней челюсти</translation>
    </message>
    <message>
        <source>Mandible leeway</source>
        <translation>Резерв места на нижней челюсти</translation>
    </message>
    <message>
        <source>Build up (+) / Stripping (-)</source>
        <translation>Наращивание (+) / стрипинг (-)</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>Измерено</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Ожидаемо</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Отклонение</translation>
    </message>
    <message>
        <source>Upper incisors sum</source>
        <translation>Сумма верхних резцов</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Верхняя челюсть</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Нижняя челюсть</translation>
    </message>
    <message>
        <source>Anterior width</source>
        <translation>Передняя ширина</translation>
    </message>
    <message>
        <source>Posterior width</source>
        <translation>Задняя ширина</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Правая сторона</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Левая сторона</translation>
    </message>
    <message>
        <source>Lower incisors sum</source>
        <translation>Сумма нижних резцов</translation>
    </message>
    <message>
        <source>[%]</source>
        <translation>[%]</translation>
    </message>
    <message>
        <source>[mm]</source>
        <translation>[мм]</translation>
    </message>
    <message>
        <source>Partial index</source>
        <translation>Частичный индекс</translation>
    </message>
    <message>
        <source>Exp. index</source>
        <translation>Ожид. индекс</translation>
    </message>
    <message>
        <source>Exp. mandible</source>
        <translation>Ожид. нижняя челюсть</translation>
    </message>
    <message>
        <source>Exp. maxilla</source>
        <translation>Ожид. верхняя челюсть</translation>
    </message>
    <message>
        <source>Entire index</source>
        <translation>Общий индекс</translation>
    </message>
    <message>
        <source>Partial analysis:</source>
        <translation>Частичный анализ:</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too small&lt;/b&gt; relative to the width of the teeth on the lower jaw of</source>
        <translation>Сумма &lt;b&gt;верхней челюсти слишком мала&lt;/b&gt; относительно ширины зубов нижней челюсти на</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too big&lt;/b&gt; relative to the width of the teeth on the lower jaw of</source>
        <translation>Сумма &lt;b&gt;верхней челюсти слишком велика&lt;/b&gt; относительно ширины зубов нижней челюсти на</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too small&lt;/b&gt; relative to the width of the teeth on the upper jaw of</source>
        <translation>Сумма &lt;b&gt;нижней челюсти слишком мала&lt;/b&gt; относительно ширины зубов верхней челюсти на</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too big&lt;/b&gt; relative to the width of the teeth on the upper jaw of</source>
        <translation>Сумма &lt;b&gt;нижней челюсти слишком велика&lt;/b&gt; относительно ширины зубов верхней челюсти на</translation>
    </message>
    <message>
        <source>Entire analysis:</source>
        <translation>Общий анализ:</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too small&lt;/b&gt; relative to the total width of the teeth on the lower jaw of</source>
        <translation>Сумма &lt;b&gt;верхней челюсти слишком мала&lt;/b&gt; относительно общей ширины зубов нижней челюсти на</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too big&lt;/b&gt; relative to the total width of the teeth on the lower jaw of</source>
        <translation>Сумма &lt;b&gt;верхней челюсти слишком велика&lt;/b&gt; относительно общей ширины зубов нижней челюсти на</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too small&lt;/b&gt; relative to the total width of the teeth on the upper jaw of</source>
        <translation>Сумма &lt;b&gt;нижней челюсти слишком мала&lt;/b&gt; относительно общей ширины зубов верхней челюсти на</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too big&lt;/b&gt; relative to the total width of the teeth on the upper jaw of</source>
        <translation>Сумма &lt;b&gt;нижней челюсти слишком велика&lt;/b&gt; относительно общей ширины зубов верхней челюсти на</translation>
    </message>
    <message>
        <source>Segment S1 (15-16)</source>
        <translation>Сегмент S1 (15-16)</translation>
    </message>
    <message>
        <source>Segment S2 (13-14)</source>
        <translation>Сегмент S2 (13-14)</translation>
    </message>
    <message>
        <source>Segment S3 (11-12)</source>
        <translation>Сегмент S3 (11-12)</translation>
    </message>
    <message>
        <source>Segment S4 (21-22)</source>
        <translation>Сегмент S4 (21-22)</translation>
    </message>
    <message>
        <source>Segment S5 (23-24)</source>
        <translation>Сегмент S5 (23-24)</translation>
    </message>
    <message>
        <source>Segment S6 (25-26)</source>
        <translation>Сегмент S6 (25-26)</translation>
    </message>
    <message>
        <source>Segment S6 (35-36)</source>
        <translation>Сегмент S6 (35-36)</translation>
    </message>
    <message>
        <source>Segment S5 (33-34)</source>
        <translation>Сегмент S5 (33-34)</translation>
    </message>
    <message>
        <source>Segment S4 (31-32)</source>
        <translation>Сегмент S4 (31-32)</translation>
    </message>
    <message>
        <source>Segment S3 (41-42)</source>
        <translation>Сегмент S3 (41-42)</translation>
    </message>
    <message>
        <source>Segment S2 (43-44)</source>
        <translation>Сегмент S2 (43-44)</translation>
    </message>
    <message>
        <source>Segment S1 (45-46)</source>
        <translation>Сегмент S1 (45-46)</translation>
    </message>
    <message>
        <source>Segment 13-14-15</source>
        <translation>Сегмент 13-14-15</translation>
    </message>
    <message>
        <source>Segment 23-24-25</source>
        <translation>Сегмент 23-24-25</translation>
    </message>
    <message>
        <source>Segment 33-34-35</source>
        <translation>Сегмент 33-34-35</translation>
    </message>
    <message>
        <source>Segment 43-44-45</source>
        <translation>Сегмент 43-44-45</translation>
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
        <translation>Lu (нижняя челюсть)</translation>
    </message>
    <message>
        <source>Lu (maxilla)</source>
        <translation>Lu (верхняя челюсть)</translation>
    </message>
    <message>
        <source>TPW</source>
        <translation>TPW</translation>
    </message>
    <message>
        <source>16-26 Central Fissure</source>
        <translation>16-26 центральная фиссура</translation>
    </message>
    <message>
        <source>16 - 26 Mesio Palatal Cusp</source>
        <translation>16 - 26 мезионёбный бугорок</translation>
    </message>
    <message>
        <source>Angle One Six - Two Three</source>
        <translation>Угол 16 - 23</translation>
    </message>
    <message>
        <source>Angle Two Six - One Three</source>
        <translation>Угол 26 - 13</translation>
    </message>
    <message>
        <source>36-46 DB Cusp</source>
        <translation>36-46 дистощёчный бугорок</translation>
    </message>
    <message>
        <source>36 - 46 Buccal Crista</source>
        <translation>36 - 46 щёчный гребень</translation>
    </message>
    <message>
        <source>Segment 15-16</source>
        <translation>Сегмент 15-16</translation>
    </message>
    <message>
        <source>Segment 14-15</source>
        <translation>Сегмент 14-15</translation>
    </message>
    <message>
        <source>Segment 13-14</source>
        <translation>Сегмент 13-14</translation>
    </message>
    <message>
        <source>Segment 12-13</source>
        <translation>Сегмент 12-13</translation>
    </message>
    <message>
        <source>Segment 11-12</source>
        <translation>Сегмент 11-12</translation>
    </message>
    <message>
        <source>Segment 21-11</source>
        <translation>Сегмент 21-11</translation>
    </message>
    <message>
        <source>Segment 21-22</source>
        <translation>Сегмент 21-22</translation>
    </message>
    <message>
        <source>Segment 22-23</source>
        <translation>Сегмент 22-23</translation>
    </message>
    <message>
        <source>Segment 23-24</source>
        <translation>Сегмент 23-24</translation>
    </message>
    <message>
        <source>Segment 24-25</source>
        <translation>Сегмент 24-25</translation>
    </message>
    <message>
        <source>Segment 25-26</source>
        <translation>Сегмент 25-26</translation>
    </message>
    <message>
        <source>Segment 35-36</source>
        <translation>Сегмент 35-36</translation>
    </message>
    <message>
        <source>Segment 34-35</source>
        <translation>Сегмент 34-35</translation>
    </message>
    <message>
        <source>Segment 33-34</source>
        <translation>Сегмент 33-34</translation>
    </message>
    <message>
        <source>Segment 32-33</source>
        <translation>Сегмент 32-33</translation>
    </message>
    <message>
        <source>Segment 31-32</source>
        <translation>Сегмент 31-32</translation>
    </message>
    <message>
        <source>Segment 41-31</source>
        <translation>Сегмент 41-31</translation>
    </message>
    <message>
        <source>Segment 41-42</source>
        <translation>Сегмент 41-42</translation>
    </message>
    <message>
        <source>Segment 42-43</source>
        <translation>Сегмент 42-43</translation>
    </message>
    <message>
        <source>Segment 43-44</source>
        <translation>Сегмент 43-44</translation>
    </message>
    <message>
        <source>Segment 44-45</source>
        <translation>Сегмент 44-45</translation>
    </message>
    <message>
        <source>Segment 45-46</source>
        <translation>Сегмент 45-46</translation>
    </message>
    <message>
        <source>current measurement</source>
        <translation>текущее измерение</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Зуб %1</translation>
    </message>
    <message>
        <source>the file cannot be written</source>
        <translation>не удаётся записать файл</translation>
    </message>
    <message>
        <source>Save analyse PDF as</source>
        <translation>Сохранить PDF анализа как</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Файлы PDF (*.pdf)</translation>
    </message>
    <message>
        <source>the file cannot be replaced</source>
        <translation>не удаётся заменить файл</translation>
    </message>
    <message>
        <source>Saving error</source>
        <translation>Ошибка сохранения</translation>
    </message>
    <message>
        <source>The report %1 was not written: %2.</source>
        <translation>Отчёт %1 не записан: %2.</translation>
    </message>
    <message>
        <source>Maxilla discrepancy</source>
        <translation>Несоответствие на верхней челюсти</translation>
    </message>
    <message>
        <source>Mandible discrepancy</source>
        <translation>Несоответствие на нижней челюсти</translation>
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
        <translation>Сумма</translation>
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
        <translation>Несоответствие дуги</translation>
    </message>
    <message>
        <source>[deg]</source>
        <translation>[град]</translation>
    </message>
    <message>
        <source>Transpalatinal width</source>
        <translation>Трансверсальная ширина неба</translation>
    </message>
    <message>
        <source>Transverse Discrepancy</source>
        <translation>Трансверсальное несоответствие</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Разница</translation>
    </message>
    <message>
        <source>One Six rotation against Two Three</source>
        <translation>Ротация 16 относительно 23</translation>
    </message>
    <message>
        <source>Two Six rotation against One Three</source>
        <translation>Ротация 26 относительно 13</translation>
    </message>
    <message>
        <source>Segment (15-16)</source>
        <translation>Сегмент (15-16)</translation>
    </message>
    <message>
        <source>Segment (14-15)</source>
        <translation>Сегмент (14-15)</translation>
    </message>
    <message>
        <source>Segment (13-14)</source>
        <translation>Сегмент (13-14)</translation>
    </message>
    <message>
        <source>Segment (12-13)</source>
        <translation>Сегмент (12-13)</translation>
    </message>
    <message>
        <source>Segment (11-12)</source>
        <translation>Сегмент (11-12)</translation>
    </message>
    <message>
        <source>Segment (21-11)</source>
        <translation>Сегмент (21-11)</translation>
    </message>
    <message>
        <source>Segment (21-22)</source>
        <translation>Сегмент (21-22)</translation>
    </message>
    <message>
        <source>Segment (22-23)</source>
        <translation>Сегмент (22-23)</translation>
    </message>
    <message>
        <source>Segment (23-24)</source>
        <translation>Сегмент (23-24)</translation>
    </message>
    <message>
        <source>Segment (24-25)</source>
        <translation>Сегмент (24-25)</translation>
    </message>
    <message>
        <source>Segment (25-26)</source>
        <translation>Сегмент (25-26)</translation>
    </message>
    <message>
        <source>Segment (43-44)</source>
        <translation>Сегмент (43-44)</translation>
    </message>
    <message>
        <source>Segment (44-45)</source>
        <translation>Сегмент (44-45)</translation>
    </message>
    <message>
        <source>Segment (45-46)</source>
        <translation>Сегмент (45-46)</translation>
    </message>
    <message>
        <source>Segment (32-33)</source>
        <translation>Сегмент (32-33)</translation>
    </message>
    <message>
        <source>Segment (31-32)</source>
        <translation>Сегмент (31-32)</translation>
    </message>
    <message>
        <source>Segment (41-31)</source>
        <translation>Сегмент (41-31)</translation>
    </message>
    <message>
        <source>Segment (41-42)</source>
        <translation>Сегмент (41-42)</translation>
    </message>
    <message>
        <source>Segment (42-43)</source>
        <translation>Сегмент (42-43)</translation>
    </message>
    <message>
        <source>Segment (35-36)</source>
        <translation>Сегмент (35-36)</translation>
    </message>
    <message>
        <source>Segment (34-35)</source>
        <translation>Сегмент (34-35)</translation>
    </message>
    <message>
        <source>Segment (33-34)</source>
        <translation>Сегмент (33-34)</translation>
    </message>
    <message>
        <source>Upper right segment</source>
        <translation>Верхний правый сегмент</translation>
    </message>
    <message>
        <source>Upper anterior segment</source>
        <translation>Верхний передний сегмент</translation>
    </message>
    <message>
        <source>Upper left segment</source>
        <translation>Верхний левый сегмент</translation>
    </message>
    <message>
        <source>Lower right segment</source>
        <translation>Нижний правый сегмент</translation>
    </message>
    <message>
        <source>Lower anterior segment</source>
        <translation>Нижний передний сегмент</translation>
    </message>
    <message>
        <source>Lower left segment</source>
        <translation>Нижний левый сегмент</translation>
    </message>
    <message>
        <source>Right buccal occlusion</source>
        <translation>Правая щёчная окклюзия</translation>
    </message>
    <message>
        <source>Overjet</source>
        <translation>Сагиттальное перекрытие</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Вертикальное перекрытие</translation>
    </message>
    <message>
        <source>Centerline</source>
        <translation>Средняя линия</translation>
    </message>
    <message>
        <source>Left buccal occlusion</source>
        <translation>Левая щёчная окклюзия</translation>
    </message>
    <message>
        <source>angle</source>
        <translation>угол</translation>
    </message>
    <message>
        <source> [°]</source>
        <translation> [°]</translation>
    </message>
    <message>
        <source>New axis</source>
        <translation>Новая ось</translation>
    </message>
    <message>
        <source>Axis from grid</source>
        <translation>Ось из сетки</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Показать все</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Свободно</translation>
    </message>
    <message>
        <source>From analysis</source>
        <translation>Из анализа</translation>
    </message>
    <message>
        <source>Measured index [%]</source>
        <translation>Измеренный индекс [%]</translation>
    </message>
    <message>
        <source>Expected index [%]</source>
        <translation>Ожидаемый индекс [%]</translation>
    </message>
    <message>
        <source>Excess (+)</source>
        <translation>Избыток (+)</translation>
    </message>
    <message>
        <source>Lack (-)</source>
        <translation>Недостаток (-)</translation>
    </message>
    <message>
        <source>BOLTON</source>
        <translation>БОЛТОН</translation>
    </message>
    <message>
        <source>Partial exp. index</source>
        <translation>Ожид. частичный индекс</translation>
    </message>
    <message>
        <source>Partial deviation</source>
        <translation>Частичное отклонение</translation>
    </message>
    <message>
        <source>Maxilla index</source>
        <translation>Индекс верхней челюсти</translation>
    </message>
    <message>
        <source>Maxilla exp. index</source>
        <translation>Ожид. индекс верхней челюсти</translation>
    </message>
    <message>
        <source>Maxilla deviation</source>
        <translation>Отклонение верхней челюсти</translation>
    </message>
    <message>
        <source>Mandible index</source>
        <translation>Индекс нижней челюсти</translation>
    </message>
    <message>
        <source>Mandible exp. index</source>
        <translation>Ожид. индекс нижней челюсти</translation>
    </message>
    <message>
        <source>Mandible deviation</source>
        <translation>Отклонение нижней челюсти</translation>
    </message>
    <message>
        <source>Entire exp. index</source>
        <translation>Ожид. общий индекс</translation>
    </message>
    <message>
        <source>Entire deviation</source>
        <translation>Общее отклонение</translation>
    </message>
    <message>
        <source>TONN</source>
        <translation>ТОНН</translation>
    </message>
    <message>
        <source>Measured index</source>
        <translation>Измеренный индекс</translation>
    </message>
    <message>
        <source>Expected index</source>
        <translation>Ожидаемый индекс</translation>
    </message>
    <message>
        <source>Upper measured</source>
        <translation>Верх измерено</translation>
    </message>
    <message>
        <source>Upper expected</source>
        <translation>Верх ожидаемо</translation>
    </message>
    <message>
        <source>Upper deviation</source>
        <translation>Верх отклонение</translation>
    </message>
    <message>
        <source>Lower measured</source>
        <translation>Низ измерено</translation>
    </message>
    <message>
        <source>Lower expected</source>
        <translation>Низ ожидаемо</translation>
    </message>
    <message>
        <source>Lower deviation</source>
        <translation>Низ отклонение</translation>
    </message>
    <message>
        <source>Anterio ratio</source>
        <translation>Переднее соотношение</translation>
    </message>
    <message>
        <source>Maxilla space PC</source>
        <translation>Место на верхней челюсти P-C</translation>
    </message>
    <message>
        <source>Maxilla space I</source>
        <translation>Место на верхней челюсти I</translation>
    </message>
    <message>
        <source>Maxilla space CP</source>
        <translation>Место на верхней челюсти C-P</translation>
    </message>
    <message>
        <source>Maxilla space Total</source>
        <translation>Место на верхней челюсти всего</translation>
    </message>
    <message>
        <source>Maxilla teeth width PC</source>
        <translation>Ширина зубов верхней челюсти P-C</translation>
    </message>
    <message>
        <source>Maxilla teeth width I</source>
        <translation>Ширина зубов верхней челюсти I</translation>
    </message>
    <message>
        <source>Maxilla teeth width CP</source>
        <translation>Ширина зубов верхней челюсти C-P</translation>
    </message>
    <message>
        <source>Maxilla teeth width Total</source>
        <translation>Ширина зубов верхней челюсти всего</translation>
    </message>
    <message>
        <source>Maxilla leeway PC</source>
        <translation>Резерв верхней челюсти P-C</translation>
    </message>
    <message>
        <source>Maxilla leeway I</source>
        <translation>Резерв верхней челюсти I</translation>
    </message>
    <message>
        <source>Maxilla leeway CP</source>
        <translation>Резерв верхней челюсти C-P</translation>
    </message>
    <message>
        <source>Maxilla leeway Total</source>
        <translation>Резерв верхней челюсти всего</translation>
    </message>
    <message>
        <source>Build up / Striping</source>
        <translation>Наращивание / стрипинг</translation>
    </message>
    <message>
        <source>Mandible space PC</source>
        <translation>Место на нижней челюсти P-C</translation>
    </message>
    <message>
        <source>Mandible space I</source>
        <translation>Место на нижней челюсти I</translation>
    </message>
    <message>
        <source>Mandible space CP</source>
        <translation>Место на нижней челюсти C-P</translation>
    </message>
    <message>
        <source>Mandible space Total</source>
        <translation>Место на нижней челюсти всего</translation>
    </message>
    <message>
        <source>Mandible teeth width PC</source>
        <translation>Ширина зубов нижней челюсти P-C</translation>
    </message>
    <message>
        <source>Mandible teeth width I</source>
        <translation>Ширина зубов нижней челюсти I</translation>
    </message>
    <message>
        <source>Mandible teeth width CP</source>
        <translation>Ширина зубов нижней челюсти C-P</translation>
    </message>
    <message>
        <source>Mandible teeth width Total</source>
        <translation>Ширина зубов нижней челюсти всего</translation>
    </message>
    <message>
        <source>Mandible leeway PC</source>
        <translation>Резерв нижней челюсти P-C</translation>
    </message>
    <message>
        <source>Mandible leeway I</source>
        <translation>Резерв нижней челюсти I</translation>
    </message>
    <message>
        <source>Mandible leeway CP</source>
        <translation>Резерв нижней челюсти C-P</translation>
    </message>
    <message>
        <source>Mandible leeway Total</source>
        <translation>Резерв нижней челюсти всего</translation>
    </message>
    <message>
        <source>ANTERIO</source>
        <translation>ПЕРЕДНЕЕ</translation>
    </message>
    <message>
        <source>LUNDSTROM</source>
        <translation>ЛУНДСТРЁМ</translation>
    </message>
    <message>
        <source>Maxilla S1</source>
        <translation>Верхняя челюсть S1</translation>
    </message>
    <message>
        <source>Maxilla S2</source>
        <translation>Верхняя челюсть S2</translation>
    </message>
    <message>
        <source>Maxilla S3</source>
        <translation>Верхняя челюсть S3</translation>
    </message>
    <message>
        <source>Maxilla SUM 123</source>
        <translation>Верхняя челюсть СУММА 123</translation>
    </message>
    <message>
        <source>Maxilla S4</source>
        <translation>Верхняя челюсть S4</translation>
    </message>
    <message>
        <source>Maxilla S5</source>
        <translation>Верхняя челюсть S5</translation>
    </message>
    <message>
        <source>Maxilla S6</source>
        <translation>Верхняя челюсть S6</translation>
    </message>
    <message>
        <source>Maxilla SUM 456</source>
        <translation>Верхняя челюсть СУММА 456</translation>
    </message>
    <message>
        <source>Mandible S1</source>
        <translation>Нижняя челюсть S1</translation>
    </message>
    <message>
        <source>Mandible S2</source>
        <translation>Нижняя челюсть S2</translation>
    </message>
    <message>
        <source>Mandible S3</source>
        <translation>Нижняя челюсть S3</translation>
    </message>
    <message>
        <source>Mandible SUM 123</source>
        <translation>Нижняя челюсть СУММА 123</translation>
    </message>
    <message>
        <source>Mandible S4</source>
        <translation>Нижняя челюсть S4</translation>
    </message>
    <message>
        <source>Mandible S5</source>
        <translation>Нижняя челюсть S5</translation>
    </message>
    <message>
        <source>Mandible S6</source>
        <translation>Нижняя челюсть S6</translation>
    </message>
    <message>
        <source>Mandible SUM 456</source>
        <translation>Нижняя челюсть СУММА 456</translation>
    </message>
    <message>
        <source>PONT</source>
        <translation>ПОН</translation>
    </message>
    <message>
        <source>Maxilla ant. measured</source>
        <translation>Верхняя челюсть спереди измерено</translation>
    </message>
    <message>
        <source>Maxilla ant. expected</source>
        <translation>Верхняя челюсть спереди ожидаемо</translation>
    </message>
    <message>
        <source>Maxilla ant. deviation</source>
        <translation>Верхняя челюсть спереди отклонение</translation>
    </message>
    <message>
        <source>Maxilla post. measured</source>
        <translation>Верхняя челюсть сзади измерено</translation>
    </message>
    <message>
        <source>Maxilla post. expected</source>
        <translation>Верхняя челюсть сзади ожидаемо</translation>
    </message>
    <message>
        <source>Maxilla post. deviation</source>
        <translation>Верхняя челюсть сзади отклонение</translation>
    </message>
    <message>
        <source>Mandible ant. measured</source>
        <translation>Нижняя челюсть спереди измерено</translation>
    </message>
    <message>
        <source>Mandible ant. expected</source>
        <translation>Нижняя челюсть спереди ожидаемо</translation>
    </message>
    <message>
        <source>Mandible ant. deviation</source>
        <translation>Нижняя челюсть спереди отклонение</translation>
    </message>
    <message>
        <source>Mandible post. measured</source>
        <translation>Нижняя челюсть сзади измерено</translation>
    </message>
    <message>
        <source>Mandible post. expected</source>
        <translation>Нижняя челюсть сзади ожидаемо</translation>
    </message>
    <message>
        <source>Mandible post. deviation</source>
        <translation>Нижняя челюсть сзади отклонение</translation>
    </message>
    <message>
        <source>POPOVICH</source>
        <translation>ПОПОВИЧ</translation>
    </message>
    <message>
        <source>Lover incisors sum</source>
        <translation>Сумма нижних резцов</translation>
    </message>
    <message>
        <source>Maxilla right measured</source>
        <translation>Верхняя челюсть справа измерено</translation>
    </message>
    <message>
        <source>Maxilla right expected</source>
        <translation>Верхняя челюсть справа ожидаемо</translation>
    </message>
    <message>
        <source>Maxilla right deviation</source>
        <translation>Верхняя челюсть справа отклонение</translation>
    </message>
    <message>
        <source>Maxilla left measured</source>
        <translation>Верхняя челюсть слева измерено</translation>
    </message>
    <message>
        <source>Maxilla left expected</source>
        <translation>Верхняя челюсть слева ожидаемо</translation>
    </message>
    <message>
        <source>Maxilla left deviation</source>
        <translation>Верхняя челюсть слева отклонение</translation>
    </message>
    <message>
        <source>Mandible right measured</source>
        <translation>Нижняя челюсть справа измерено</translation>
    </message>
    <message>
        <source>Mandible right expected</source>
        <translation>Нижняя челюсть справа ожидаемо</translation>
    </message>
    <message>
        <source>Mandible right deviation</source>
        <translation>Нижняя челюсть справа отклонение</translation>
    </message>
    <message>
        <source>Mandible left measured</source>
        <translation>Нижняя челюсть слева измерено</translation>
    </message>
    <message>
        <source>Mandible left expected</source>
        <translation>Нижняя челюсть слева ожидаемо</translation>
    </message>
    <message>
        <source>Mandible left deviation</source>
        <translation>Нижняя челюсть слева отклонение</translation>
    </message>
    <message>
        <source>KORKHAUS</source>
        <translation>КОРКХАУЗ</translation>
    </message>
    <message>
        <source>Maxilla measured</source>
        <translation>Верхняя челюсть измерено</translation>
    </message>
    <message>
        <source>Maxilla expected</source>
        <translation>Верхняя челюсть ожидаемо</translation>
    </message>
    <message>
        <source>Mandible measured</source>
        <translation>Нижняя челюсть измерено</translation>
    </message>
    <message>
        <source>Mandible expected</source>
        <translation>Нижняя челюсть ожидаемо</translation>
    </message>
    <message>
        <source>PAR INDEX</source>
        <translation>ИНДЕКС PAR</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AnalyseSemiProDialog</name>
    <message>
        <source>Analyse result</source>
        <translation>Результат анализа</translation>
    </message>
    <message>
        <source>Semi automatic segmentation</source>
        <translation>Полуавтоматическая сегментация</translation>
    </message>
    <message>
        <source>Manual segmentation</source>
        <translation>Ручная сегментация</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Automatic segmentation is not possible for this model.
Try manually define teeth contours.</source>
        <translation>Автоматическая сегментация этой модели невозможна.
Попробуйте задать контуры зубов вручную.</translation>
    </message>
    <message>
        <source>Choose the mode of segmentation.</source>
        <translation>Выберите режим сегментации.</translation>
    </message>
    <message>
        <source>Teeth are cliped.
 Go to &apos;Teeth segmentation&apos; to add cones.</source>
        <translation>Зубы обрезаны.
 Перейдите в &apos;Сегментация зубов&apos;, чтобы добавить конусы.</translation>
    </message>
    <message>
        <source>Teeth semgentation is finished!</source>
        <translation>Сегментация зубов завершена!</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ApplicationSettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Цвета</translation>
    </message>
    <message>
        <source>Paths</source>
        <translation>Пути</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Сетка</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Изображения</translation>
    </message>
    <message>
        <source>Movement thresholds</source>
        <translation>Пороги перемещения</translation>
    </message>
    <message>
        <source> Ok </source>
        <translation> OK </translation>
    </message>
    <message>
        <source> Cancel </source>
        <translation> Отмена </translation>
    </message>
    <message>
        <source> Reset to defaults </source>
        <translation> Сбросить по умолчанию </translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Десятичный разделитель</translation>
    </message>
    <message>
        <source>From operating system</source>
        <translation>Из операционной системы</translation>
    </message>
    <message>
        <source>Dot</source>
        <translation>Точка</translation>
    </message>
    <message>
        <source>Maximum size of added pictures (in pixels)</source>
        <translation>Максимальный размер добавляемых изображений (в пикселях)</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Высота</translation>
    </message>
    <message>
        <source>Do not crop pictures</source>
        <translation>Не обрезать изображения</translation>
    </message>
    <message>
        <source>Do not apply to RTG</source>
        <translation>Не применять к рентгенограммам</translation>
    </message>
    <message>
        <source>Tooth description format:</source>
        <translation>Формат обозначения зубов:</translation>
    </message>
    <message>
        <source>Eyes distance in stereo mode (in mm)</source>
        <translation>Расстояние между глазами в стереорежиме (в мм)</translation>
    </message>
    <message>
        <source>Maximum red color value in stereo mode</source>
        <translation>Максимальное значение красного в стереорежиме</translation>
    </message>
    <message>
        <source>Maximum cyan color value in stereo mode</source>
        <translation>Максимальное значение голубого в стереорежиме</translation>
    </message>
    <message>
        <source>Initial sagittal views rotation (in agles)</source>
        <translation>Начальный поворот сагиттальных видов (в градусах)</translation>
    </message>
    <message>
        <source>Offset step in after positioning mode</source>
        <translation>Шаг смещения в режиме после позиционирования</translation>
    </message>
    <message>
        <source>Allow only one copy of application running</source>
        <translation>Разрешить только одну запущенную копию приложения</translation>
    </message>
    <message>
        <source>Show ruler</source>
        <translation>Показывать линейку</translation>
    </message>
    <message>
        <source>Show co-ordinate system</source>
        <translation>Показывать систему координат</translation>
    </message>
    <message>
        <source>Export measurements and analysis to XML file</source>
        <translation>Экспортировать измерения и анализ в файл XML</translation>
    </message>
    <message>
        <source>Force export occlusion statistics to XML file</source>
        <translation>Всегда экспортировать статистику окклюзии в файл XML</translation>
    </message>
    <message>
        <source>Display planes at the end of the measurements</source>
        <translation>Показывать плоскости в конце измерений</translation>
    </message>
    <message>
        <source>Create Par-index segments from teeth measurements</source>
        <translation>Создавать сегменты индекса PAR из измерений зубов</translation>
    </message>
    <message>
        <source>Show shinning models</source>
        <translation>Показывать блестящие модели</translation>
    </message>
    <message>
        <source>Show tips</source>
        <translation>Показывать советы</translation>
    </message>
    <message>
        <source>Set custom widget at startup</source>
        <translation>Задать пользовательский виджет при запуске</translation>
    </message>
    <message>
        <source>Enable mod custom widget</source>
        <translation>Включить режим пользовательского виджета</translation>
    </message>
    <message>
        <source>Enable mod tabs</source>
        <translation>Включить режим вкладок</translation>
    </message>
    <message>
        <source>Show information about new version at startup</source>
        <translation>Показывать сведения о новой версии при запуске</translation>
    </message>
    <message>
        <source>The height of the incisors</source>
        <translation>Высота резцов</translation>
    </message>
    <message>
        <source>Rotation single step (in degrees)</source>
        <translation>Одиночный шаг вращения (в градусах)</translation>
    </message>
    <message>
        <source>Translation single step (in mm)</source>
        <translation>Одиночный шаг перемещения (в мм)</translation>
    </message>
    <message>
        <source>Soft tissue movement multiplier</source>
        <translation>Множитель перемещения мягких тканей</translation>
    </message>
    <message>
        <source>Measurement plane size</source>
        <translation>Размер плоскости измерения</translation>
    </message>
    <message>
        <source>Measurement plane transparency</source>
        <translation>Прозрачность плоскости измерения</translation>
    </message>
    <message>
        <source>Measurement dot size</source>
        <translation>Размер точки измерения</translation>
    </message>
    <message>
        <source>Gizmos handle radius</source>
        <translation>Радиус ручки манипуляторов</translation>
    </message>
    <message>
        <source>Custom gizmos design enabled?</source>
        <translation>Включить собственный вид манипуляторов?</translation>
    </message>
    <message>
        <source>Gizmos line length</source>
        <translation>Длина линии манипуляторов</translation>
    </message>
    <message>
        <source>Gizmos line width</source>
        <translation>Толщина линии манипуляторов</translation>
    </message>
    <message>
        <source>Gizmos arrowhead length</source>
        <translation>Длина наконечника стрелки манипуляторов</translation>
    </message>
    <message>
        <source>Gizmos arrowhead width</source>
        <translation>Ширина наконечника стрелки манипуляторов</translation>
    </message>
    <message>
        <source>Force unit description:</source>
        <translation>Обозначение единицы силы:</translation>
    </message>
    <message>
        <source>Always open models from following path</source>
        <translation>Всегда открывать модели из следующего пути</translation>
    </message>
    <message>
        <source>  Select  </source>
        <translation>  Выбрать  </translation>
    </message>
    <message>
        <source>Use update address location</source>
        <translation>Использовать адрес обновлений</translation>
    </message>
    <message>
        <source>Warning</source>
        <extracomment>Ostrzezenie</extracomment>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>To apply settings please restart application</source>
        <translation>Чтобы применить настройки, перезапустите приложение</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Цвет фона</translation>
    </message>
    <message>
        <source>Grid color</source>
        <translation>Цвет сетки</translation>
    </message>
    <message>
        <source>Maxilla arch</source>
        <translation>Верхняя дуга</translation>
    </message>
    <message>
        <source>Maxilla arch measurements</source>
        <translation>Измерения верхней дуги</translation>
    </message>
    <message>
        <source>Mandible arch</source>
        <translation>Нижняя дуга</translation>
    </message>
    <message>
        <source>Mandible arch measurements</source>
        <translation>Измерения нижней дуги</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Измерения</translation>
    </message>
    <message>
        <source>Active measurement</source>
        <translation>Активное измерение</translation>
    </message>
    <message>
        <source>Symetry axis</source>
        <translation>Ось симметрии</translation>
    </message>
    <message>
        <source>Maxilla symetry left</source>
        <translation>Симметрия верхней челюсти слева</translation>
    </message>
    <message>
        <source>Maxilla symetry right</source>
        <translation>Симметрия верхней челюсти справа</translation>
    </message>
    <message>
        <source>Mandible symetry left</source>
        <translation>Симметрия нижней челюсти слева</translation>
    </message>
    <message>
        <source>Mandible symetry right</source>
        <translation>Симметрия нижней челюсти справа</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>Горизонтальная плоскость</translation>
    </message>
    <message>
        <source>Active horizontal plane</source>
        <translation>Активная горизонтальная плоскость</translation>
    </message>
    <message>
        <source>Sagittal plane</source>
        <translation>Сагиттальная плоскость</translation>
    </message>
    <message>
        <source>Active sagittal plane</source>
        <translation>Активная сагиттальная плоскость</translation>
    </message>
    <message>
        <source>Frontal plane</source>
        <translation>Фронтальная плоскость</translation>
    </message>
    <message>
        <source>Active frontal plane</source>
        <translation>Активная фронтальная плоскость</translation>
    </message>
    <message>
        <source>Tooth contour points</source>
        <translation>Точки контура зуба</translation>
    </message>
    <message>
        <source>Not finished tooth contours</source>
        <translation>Незавершённые контуры зубов</translation>
    </message>
    <message>
        <source>Tooth contours</source>
        <translation>Контуры зубов</translation>
    </message>
    <message>
        <source>Tooth axis</source>
        <translation>Ось зуба</translation>
    </message>
    <message>
        <source>Maxilla arch 3D</source>
        <translation>Верхняя дуга 3D</translation>
    </message>
    <message>
        <source>Mandible arch 3D</source>
        <translation>Нижняя дуга 3D</translation>
    </message>
    <message>
        <source>Arch 3D points 1</source>
        <translation>Точки 3D-дуги 1</translation>
    </message>
    <message>
        <source>Arch 3D points 2</source>
        <translation>Точки 3D-дуги 2</translation>
    </message>
    <message>
        <source>Yellow Brackets Arch</source>
        <translation>Жёлтая дуга брекетов</translation>
    </message>
    <message>
        <source>Blue Brackets Arch</source>
        <translation>Синяя дуга брекетов</translation>
    </message>
    <message>
        <source>Red Brackets Arch</source>
        <translation>Красная дуга брекетов</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Аттачмент</translation>
    </message>
    <message>
        <source>Point of pressure</source>
        <translation>Точка давления</translation>
    </message>
    <message>
        <source>Other elements</source>
        <translation>Прочие элементы</translation>
    </message>
    <message>
        <source>Basic model</source>
        <extracomment>Basic model</extracomment>
        <translation>Базовая модель</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Зубы</translation>
    </message>
    <message>
        <source>Gingiva</source>
        <translation>Десна</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Pick</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Толщина</translation>
    </message>
    <message>
        <source>Plane size</source>
        <translation>Размер плоскости</translation>
    </message>
    <message>
        <source>XY-plane grid</source>
        <translation>Сетка в плоскости XY</translation>
    </message>
    <message>
        <source>YZ-plane grid</source>
        <translation>Сетка в плоскости YZ</translation>
    </message>
    <message>
        <source>ZX-plane grid</source>
        <translation>Сетка в плоскости ZX</translation>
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
        <translation>Положение</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Вращение</translation>
    </message>
    <message>
        <source>Show grid at startup</source>
        <translation>Показывать сетку при запуске</translation>
    </message>
    <message>
        <source>First additional picture tag</source>
        <translation>Первая дополнительная метка изображения</translation>
    </message>
    <message>
        <source>Second additional picture tag</source>
        <translation>Вторая дополнительная метка изображения</translation>
    </message>
    <message>
        <source>Third additional picture tag</source>
        <translation>Третья дополнительная метка изображения</translation>
    </message>
    <message>
        <source>Fourth additional picture tag</source>
        <translation>Четвёртая дополнительная метка изображения</translation>
    </message>
    <message>
        <source>Fifth additional picture tag</source>
        <translation>Пятая дополнительная метка изображения</translation>
    </message>
    <message>
        <source>Use this tag</source>
        <translation>Использовать эту метку</translation>
    </message>
    <message>
        <source>Pick icon</source>
        <translation>Выбрать значок</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Критично</translation>
    </message>
    <message>
        <source>Movement</source>
        <translation>Перемещение</translation>
    </message>
    <message>
        <source>Root Movement</source>
        <translation>Перемещение корня</translation>
    </message>
    <message>
        <source>A-P Movement</source>
        <translation>Перемещение A-P</translation>
    </message>
    <message>
        <source>Incisors and canines</source>
        <translation>Резцы и клыки</translation>
    </message>
    <message>
        <source>Intrusion warning</source>
        <translation>Интрузия: предупреждение</translation>
    </message>
    <message>
        <source>Intrusion critical</source>
        <translation>Интрузия: критично</translation>
    </message>
    <message>
        <source>Extrusion warning</source>
        <translation>Экструзия: предупреждение</translation>
    </message>
    <message>
        <source>Extrusion critical</source>
        <translation>Экструзия: критично</translation>
    </message>
    <message>
        <source>Premolars and molars (Extrusion/Intrusion)</source>
        <translation>Премоляры и моляры (экструзия/интрузия)</translation>
    </message>
    <message>
        <source>Upper central incisors and lower incisors</source>
        <translation>Верхние центральные резцы и нижние резцы</translation>
    </message>
    <message>
        <source>Canines and premolars</source>
        <translation>Клыки и премоляры</translation>
    </message>
    <message>
        <source>Upper lateral incisors</source>
        <translation>Верхние боковые резцы</translation>
    </message>
    <message>
        <source>Molars</source>
        <translation>Моляры</translation>
    </message>
    <message>
        <source>Select icon to tag</source>
        <translation>Выберите значок для метки</translation>
    </message>
    <message>
        <source>Image files (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</source>
        <translation>Файлы изображений (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>File load error. Format is not recognizable.</source>
        <translation>Ошибка загрузки файла. Формат не распознан.</translation>
    </message>
    <message>
        <source>The icon could not be written to %1.</source>
        <translation>Не удалось записать значок в %1.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ArchesTabWidget</name>
    <message>
        <source>Show brackets</source>
        <translation>Показать брекеты</translation>
    </message>
    <message>
        <source>Show brackets on wire</source>
        <translation>Показать брекеты на дуге</translation>
    </message>
    <message>
        <source>Show arches in global scope</source>
        <translation>Показать дуги в глобальной системе</translation>
    </message>
    <message>
        <source>Position maxilla arch</source>
        <translation>Позиционировать верхнюю дугу</translation>
    </message>
    <message>
        <source>Position mandible arch</source>
        <translation>Позиционировать нижнюю дугу</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Верхняя челюсть</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Нижняя челюсть</translation>
    </message>
    <message>
        <source>Arch type</source>
        <translation>Тип дуги</translation>
    </message>
    <message>
        <source>Lock manual changes</source>
        <translation>Заблокировать ручные изменения</translation>
    </message>
    <message>
        <source>Clipping</source>
        <translation>Обрезка</translation>
    </message>
    <message>
        <source>begin</source>
        <translation>начало</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Начало</translation>
    </message>
    <message>
        <source>end</source>
        <translation>конец</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Конец</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Масштаб</translation>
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
        <translation>Положение</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Вращение</translation>
    </message>
    <message>
        <source>y</source>
        <translation>y</translation>
    </message>
    <message>
        <source>Arch length</source>
        <translation>Длина дуги</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Длина</translation>
    </message>
    <message>
        <source>From measurements</source>
        <translation>Из измерений</translation>
    </message>
    <message>
        <source>Width 3-3</source>
        <translation>Ширина 3-3</translation>
    </message>
    <message>
        <source>Width 6-6</source>
        <translation>Ширина 6-6</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>мм</translation>
    </message>
    <message>
        <source>Bolton measurements</source>
        <translation>Измерения по Болтону</translation>
    </message>
    <message>
        <source>Show Bolton measurement</source>
        <translation>Показать измерение по Болтону</translation>
    </message>
    <message>
        <source>Middle point offset</source>
        <translation>Смещение средней точки</translation>
    </message>
    <message>
        <source>Display numbers</source>
        <translation>Показывать номера</translation>
    </message>
    <message>
        <source>Display measurements</source>
        <translation>Показывать измерения</translation>
    </message>
    <message>
        <source>Display nothing</source>
        <translation>Ничего не показывать</translation>
    </message>
    <message>
        <source>(UNDEFINED)</source>
        <translation>(НЕ ОПРЕДЕЛЕНО)</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ArticulatorAnimationWidget</name>
    <message>
        <source>Ping - pong</source>
        <translation>Пинг-понг</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Цикл</translation>
    </message>
    <message>
        <source>Calculate oclusion</source>
        <translation>Рассчитать окклюзию</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Воспроизвести</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Virtual articulator animation</source>
        <translation>Анимация виртуального артикулятора</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Minimum value</source>
        <translation>Минимальное значение</translation>
    </message>
    <message>
        <source>Maximum value</source>
        <translation>Максимальное значение</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Интервал</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>мс</translation>
    </message>
    <message>
        <source>Protrusion</source>
        <translation>Протрузия</translation>
    </message>
    <message>
        <source>Rotation around condyles</source>
        <translation>Вращение вокруг мыщелков</translation>
    </message>
    <message>
        <source>Rotation around right condyle</source>
        <translation>Вращение вокруг правого мыщелка</translation>
    </message>
    <message>
        <source>Rotation around left condyle</source>
        <translation>Вращение вокруг левого мыщелка</translation>
    </message>
    <message>
        <source>Articulator examine</source>
        <translation>Исследование на артикуляторе</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>мм</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>градусов</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AssignToothDialog</name>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AttachmentSelectionDialog</name>
    <message>
        <source>Editing attachment</source>
        <translation>Редактирование аттачмента</translation>
    </message>
    <message>
        <source>Attachment selection</source>
        <translation>Выбор аттачмента</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Классический</translation>
    </message>
    <message>
        <source>Recessed</source>
        <translation>Углублённый</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Другой</translation>
    </message>
    <message>
        <source>Pick type</source>
        <translation>Выберите тип</translation>
    </message>
    <message>
        <source>Pick shape</source>
        <translation>Выберите форму</translation>
    </message>
    <message>
        <source>Pick size</source>
        <translation>Выберите размер</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Положение</translation>
    </message>
    <message>
        <source>Buccal</source>
        <translation>Щёчный</translation>
    </message>
    <message>
        <source>Lingual</source>
        <translation>Язычный</translation>
    </message>
    <message>
        <source>Allow free movement</source>
        <translation>Разрешить свободное перемещение</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AutoSetupTabWidget</name>
    <message>
        <source>Create Walla Ridge</source>
        <translation>Создать гребень Walla</translation>
    </message>
    <message>
        <source>AutoSetup</source>
        <translation>Автосетап</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Предупреждение!</translation>
    </message>
    <message>
        <source>The automatic set-up needs both jaws.</source>
        <translation>Автоматическому сетапу нужны обе челюсти.</translation>
    </message>
    <message>
        <source>Creating brackets set...</source>
        <translation>Создание набора брекетов...</translation>
    </message>
    <message>
        <source>The lower teeth give no ridge to place them on.</source>
        <translation>Нижние зубы не дают гребня, на который их можно поставить.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::BaseViewWidget</name>
    <message>
        <source>Warning!</source>
        <translation>Предупреждение!</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::BracketMesurementsFloatingWindow</name>
    <message>
        <source>Bracket measurement</source>
        <translation>Измерение брекета</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::BracketPositionHelper</name>
    <message>
        <source>Bracket position</source>
        <translation>Положение брекета</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Rotate CW</source>
        <translation>Повернуть по часовой</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Влево</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Вправо</translation>
    </message>
    <message>
        <source>Rotate CCW</source>
        <translation>Повернуть против часовой</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Move step [mm]</source>
        <translation>Шаг перемещения [мм]</translation>
    </message>
    <message>
        <source>Rotate step [angles]</source>
        <translation>Шаг поворота [град]</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::BracketsTabWidget</name>
    <message>
        <source>Point alignment mode</source>
        <translation>Режим выравнивания по точкам</translation>
    </message>
    <message>
        <source>Select library</source>
        <translation>Выбрать библиотеку</translation>
    </message>
    <message>
        <source>Turn off alignment mode</source>
        <translation>Выключить режим выравнивания</translation>
    </message>
    <message>
        <source>Save brackets XML as</source>
        <translation>Сохранить XML брекетов как</translation>
    </message>
    <message>
        <source>XML files (*.xml)</source>
        <translation>Файлы XML (*.xml)</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>Ошибка экспорта</translation>
    </message>
    <message>
        <source>Error during file export</source>
        <translation>Ошибка при экспорте файла</translation>
    </message>
    <message>
        <source>Bracket used in this case:</source>
        <translation>Брекет, используемый в этом случае:</translation>
    </message>
    <message>
        <source>not seated</source>
        <translation>не установлен</translation>
    </message>
    <message>
        <source>Maxilla 1-5 brackets:</source>
        <translation>Брекеты верхней челюсти 1-5:</translation>
    </message>
    <message>
        <source>Maxilla 6-7 brackets:</source>
        <translation>Брекеты верхней челюсти 6-7:</translation>
    </message>
    <message>
        <source>Mandible 1-5 brackets:</source>
        <translation>Брекеты нижней челюсти 1-5:</translation>
    </message>
    <message>
        <source>Mandible 6-7 brackets:</source>
        <translation>Брекеты нижней челюсти 6-7:</translation>
    </message>
    <message>
        <source>Select brackets to:</source>
        <translation>Выбрать брекеты для:</translation>
    </message>
    <message>
        <source>From XML</source>
        <translation>Из XML</translation>
    </message>
    <message>
        <source>From lib</source>
        <translation>Из библиотеки</translation>
    </message>
    <message>
        <source>Keep present</source>
        <translation>Оставить текущие</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Load brackets XML</source>
        <translation>Загрузить XML брекетов</translation>
    </message>
    <message>
        <source>Import error</source>
        <translation>Ошибка импорта</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation>Не удаётся прочитать файл %1: %2</translation>
    </message>
    <message>
        <source>Unaccept</source>
        <translation>Не принимать</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Принять</translation>
    </message>
    <message>
        <source>Off refine</source>
        <translation>Уточнение выкл.</translation>
    </message>
    <message>
        <source>On refine</source>
        <translation>Уточнение вкл.</translation>
    </message>
    <message>
        <source>current bracket</source>
        <translation>текущий брекет</translation>
    </message>
    <message>
        <source>Brackets settings</source>
        <translation>Настройки брекетов</translation>
    </message>
    <message>
        <source>Apply brackets for all teeth</source>
        <translation>Применить брекеты ко всем зубам</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>Общие настройки</translation>
    </message>
    <message>
        <source>Distance to edge</source>
        <translation>Расстояние до края</translation>
    </message>
    <message>
        <source>Use bracket</source>
        <translation>Использовать брекет</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Тип:</translation>
    </message>
    <message>
        <source>Bracket:</source>
        <translation>Брекет:</translation>
    </message>
    <message>
        <source>Torque:</source>
        <translation>Торк:</translation>
    </message>
    <message>
        <source>Ang. correction:</source>
        <translation>Коррекция ангуляции:</translation>
    </message>
    <message>
        <source>Catalog no:</source>
        <translation>№ по каталогу:</translation>
    </message>
    <message>
        <source>Distance to previous: </source>
        <translation>Расстояние до предыдущего: </translation>
    </message>
    <message>
        <source>Slot play: </source>
        <translation>Люфт в пазе: </translation>
    </message>
    <message>
        <source>Reset bracket</source>
        <translation>Сбросить брекет</translation>
    </message>
    <message>
        <source>Selected set to apply: </source>
        <translation>Выбранный набор для применения: </translation>
    </message>
    <message>
        <source>Apply selected set</source>
        <translation>Применить выбранный набор</translation>
    </message>
    <message>
        <source>Show brackets on wire</source>
        <translation>Показать брекеты на дуге</translation>
    </message>
    <message>
        <source>Show stripping for all teeth</source>
        <translation>Показать стрипинг для всех зубов</translation>
    </message>
    <message>
        <source>Check collisions between teeth</source>
        <translation>Проверить коллизии между зубами</translation>
    </message>
    <message>
        <source>Arrangement of teeth on wire</source>
        <translation>Расстановка зубов на дуге</translation>
    </message>
    <message>
        <source>Copy position from another model</source>
        <translation>Копировать положение из другой модели</translation>
    </message>
    <message>
        <source>Auto rotate model</source>
        <translation>Автоматически поворачивать модель</translation>
    </message>
    <message>
        <source>Blue Axis</source>
        <translation>Синяя ось</translation>
    </message>
    <message>
        <source>Yellow Axis</source>
        <translation>Жёлтая ось</translation>
    </message>
    <message>
        <source>Red Axis</source>
        <translation>Красная ось</translation>
    </message>
    <message>
        <source>Generate XML</source>
        <translation>Создать XML</translation>
    </message>
    <message>
        <source>Used bracket list</source>
        <translation>Список используемых брекетов</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Предупреждение!</translation>
    </message>
    <message>
        <source>Tooth brackets libraries are not installed. IPA will not work from this reason.</source>
        <translation>Библиотеки брекетов не установлены. Поэтому IPA работать не будет.</translation>
    </message>
    <message>
        <source>Teeth do not have a measurements. IPA will not work from this reason.</source>
        <translation>У зубов нет измерений. Поэтому IPA работать не будет.</translation>
    </message>
    <message>
        <source>Checking collisions between teeth</source>
        <translation>Проверка коллизий между зубами</translation>
    </message>
    <message>
        <source>Can not put brackets on wires because this wires has no permision</source>
        <translation>Нельзя поставить брекеты на дуги, так как у этих дуг нет разрешения</translation>
    </message>
    <message>
        <source>Can not put brackets on upper wire because this wire has no permision</source>
        <translation>Нельзя поставить брекеты на верхнюю дугу, так как у этой дуги нет разрешения</translation>
    </message>
    <message>
        <source>Can not put brackets on lower wire because this wire has no permision</source>
        <translation>Нельзя поставить брекеты на нижнюю дугу, так как у этой дуги нет разрешения</translation>
    </message>
    <message>
        <source>Can not put brackets on wire</source>
        <translation>Нельзя поставить брекеты на дугу</translation>
    </message>
    <message>
        <source>Copy from:</source>
        <translation>Копировать из:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::CephalometryLiveTable</name>
    <message>
        <source>Cephalometry results</source>
        <translation>Результаты цефалометрии</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Знак</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Единица</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Ожидаемо</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Отклонение</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Разница</translation>
    </message>
    <message>
        <source>Diagnosis</source>
        <translation>Диагноз</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::CephalometryTabWidget</name>
    <message>
        <source>Cephalometry</source>
        <translation>Цефалометрия</translation>
    </message>
    <message>
        <source>Can not finish. All points is not clicked</source>
        <translation>Невозможно завершить. Отмечены не все точки</translation>
    </message>
    <message>
        <source>Cephalometry picture is undefined</source>
        <translation>Цефалометрическое изображение не задано</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Результаты</translation>
    </message>
    <message>
        <source>Do you want to add results picture?</source>
        <translation>Добавить изображение результатов?</translation>
    </message>
    <message>
        <source>Enter picture name:</source>
        <translation>Введите название изображения:</translation>
    </message>
    <message>
        <source>Patient&apos;s name</source>
        <translation>Имя пациента</translation>
    </message>
    <message>
        <source>Please enter patient&apos;s full name</source>
        <translation>Введите полное имя пациента</translation>
    </message>
    <message>
        <source>Model file</source>
        <translation>Файл модели</translation>
    </message>
    <message>
        <source>Save result</source>
        <translation>Сохранить результат</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>Файл CSV (*.csv)</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>Файл PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Can not write the result file %1</source>
        <translation>Не удаётся записать файл результатов %1</translation>
    </message>
    <message>
        <source>Open result file</source>
        <translation>Открыть файл результатов</translation>
    </message>
    <message>
        <source>Do you want to open the result file?</source>
        <translation>Открыть файл результатов?</translation>
    </message>
    <message>
        <source>Cephalometry surgery report</source>
        <translation>Цефалометрический хирургический отчёт</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Вращение</translation>
    </message>
    <message>
        <source>angles</source>
        <translation>градусов</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Перемещение</translation>
    </message>
    <message>
        <source>Start from the beginning</source>
        <translation>Начать сначала</translation>
    </message>
    <message>
        <source>Reset adjustments</source>
        <translation>Сбросить настройки</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Начать</translation>
    </message>
    <message>
        <source>Next point</source>
        <translation>Следующая точка</translation>
    </message>
    <message>
        <source>Prev point</source>
        <translation>Предыдущая точка</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Сравнить</translation>
    </message>
    <message>
        <source>Show help picture</source>
        <translation>Показать вспомогательное изображение</translation>
    </message>
    <message>
        <source>Show cephalometry point name</source>
        <translation>Показать название цефалометрической точки</translation>
    </message>
    <message>
        <source>Move along line</source>
        <translation>Перемещать вдоль линии</translation>
    </message>
    <message>
        <source>Adjustments:</source>
        <translation>Настройки:</translation>
    </message>
    <message>
        <source>Gamma:</source>
        <translation>Гамма:</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Яркость:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Контраст:</translation>
    </message>
    <message>
        <source>Point size:</source>
        <comment>the same label in Polish</comment>
        <translation>Размер точки:</translation>
    </message>
    <message>
        <source>Label text size:</source>
        <comment>the same label in Polish</comment>
        <translation>Размер текста подписи:</translation>
    </message>
    <message>
        <source>Compare to:</source>
        <translation>Сравнить с:</translation>
    </message>
    <message>
        <source>Compare with:</source>
        <translation>Сравнить с:</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Основа</translation>
    </message>
    <message>
        <source>Cephalometry wizard</source>
        <translation>Мастер цефалометрии</translation>
    </message>
    <message>
        <source>Compare cephalometries</source>
        <translation>Сравнить цефалометрии</translation>
    </message>
    <message>
        <source>Surgery</source>
        <translation>Хирургия</translation>
    </message>
    <message>
        <source>Add new cephalometry</source>
        <translation>Добавить новую цефалометрию</translation>
    </message>
    <message>
        <source>Edit cephalometry</source>
        <translation>Редактировать цефалометрию</translation>
    </message>
    <message>
        <source>Draw soft tissue</source>
        <translation>Рисовать мягкие ткани</translation>
    </message>
    <message>
        <source>Erase soft tissue</source>
        <translation>Стирать мягкие ткани</translation>
    </message>
    <message>
        <source>Show points</source>
        <translation>Показать точки</translation>
    </message>
    <message>
        <source>Show lines</source>
        <translation>Показать линии</translation>
    </message>
    <message>
        <source>Show soft tisue</source>
        <translation>Показать мягкие ткани</translation>
    </message>
    <message>
        <source>Compare values</source>
        <translation>Сравнить значения</translation>
    </message>
    <message>
        <source>Add help line</source>
        <translation>Добавить вспомогательную линию</translation>
    </message>
    <message>
        <source>Print report</source>
        <translation>Печать отчёта</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Change line name</source>
        <translation>Изменить название линии</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Новое название:</translation>
    </message>
    <message>
        <source>Creating cephalometry</source>
        <translation>Создание цефалометрии</translation>
    </message>
    <message>
        <source>Can not do cephalometry without set cephalometry image.</source>
        <translation>Цефалометрия невозможна без заданного цефалометрического изображения.</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Калибровка</translation>
    </message>
    <message>
        <source>Do you want to calibrate picture? Without calibration linear results of the analysis will be not available</source>
        <translation>Откалибровать изображение? Без калибровки линейные результаты анализа будут недоступны</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Перезаписать</translation>
    </message>
    <message>
        <source>Do you want overwrite present cephalometry that was done on this picture?</source>
        <translation>Перезаписать текущую цефалометрию, выполненную на этом изображении?</translation>
    </message>
    <message>
        <source>File error</source>
        <translation>Ошибка файла</translation>
    </message>
    <message>
        <source>Can not load cephalometry file</source>
        <translation>Не удаётся загрузить файл цефалометрии</translation>
    </message>
    <message>
        <source>Can not load cephalometry due to invalid XML file</source>
        <translation>Не удаётся загрузить цефалометрию из-за недопустимого файла XML</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>Выбрать изображение</translation>
    </message>
    <message>
        <source> [no date]</source>
        <translation> [без даты]</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::CephalometryWizard</name>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Show all points</source>
        <translation>Показать все точки</translation>
    </message>
    <message>
        <source>Add help picture</source>
        <translation>Добавить вспомогательное изображение</translation>
    </message>
    <message>
        <source>List of points:</source>
        <translation>Список точек:</translation>
    </message>
    <message>
        <source>Prev point</source>
        <translation>Предыдущая точка</translation>
    </message>
    <message>
        <source>Next point</source>
        <translation>Следующая точка</translation>
    </message>
    <message>
        <source>Image files (*.jpg)</source>
        <translation>Файлы изображений (*.jpg)</translation>
    </message>
    <message>
        <source>Can not read the picture %1</source>
        <translation>Не удаётся прочитать изображение %1</translation>
    </message>
    <message>
        <source>Save cephalometry XML as</source>
        <translation>Сохранить XML цефалометрии как</translation>
    </message>
    <message>
        <source>XML files (*.xml)</source>
        <translation>Файлы XML (*.xml)</translation>
    </message>
    <message>
        <source>Saving cephalometry error</source>
        <translation>Ошибка сохранения цефалометрии</translation>
    </message>
    <message>
        <source>Can not save cephalometry file %1: %2</source>
        <translation>Не удаётся сохранить файл цефалометрии %1: %2</translation>
    </message>
    <message>
        <source>Function name</source>
        <translation>Название функции</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Символ</translation>
    </message>
    <message>
        <source>Standart value</source>
        <translation>Стандартное значение</translation>
    </message>
    <message>
        <source>Standart deviation</source>
        <translation>Стандартное отклонение</translation>
    </message>
    <message>
        <source>Right angle direction</source>
        <translation>Направление прямого угла</translation>
    </message>
    <message>
        <source>Add function</source>
        <translation>Добавить функцию</translation>
    </message>
    <message>
        <source>Save function</source>
        <translation>Сохранить функцию</translation>
    </message>
    <message>
        <source>Remove selected function</source>
        <translation>Удалить выбранную функцию</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Choose point</source>
        <translation>Выберите точку</translation>
    </message>
    <message>
        <source>Choose line</source>
        <translation>Выберите линию</translation>
    </message>
    <message>
        <source>Choose function</source>
        <translation>Выберите функцию</translation>
    </message>
    <message>
        <source>Adding function error</source>
        <translation>Ошибка добавления функции</translation>
    </message>
    <message>
        <source>Function name is empty</source>
        <translation>Название функции пусто</translation>
    </message>
    <message>
        <source>Function symbol is empty</source>
        <translation>Символ функции пуст</translation>
    </message>
    <message>
        <source>Function name is already exists</source>
        <translation>Функция с таким названием уже существует</translation>
    </message>
    <message>
        <source>Function symbol is already exists</source>
        <translation>Функция с таким символом уже существует</translation>
    </message>
    <message>
        <source>Function deviation is wrong definied. Must be a number different from 0</source>
        <translation>Отклонение функции задано неверно. Оно должно быть числом, отличным от 0</translation>
    </message>
    <message>
        <source>Function type is not choose</source>
        <translation>Тип функции не выбран</translation>
    </message>
    <message>
        <source>Function arguments can not be the same</source>
        <translation>Аргументы функции не могут совпадать</translation>
    </message>
    <message>
        <source>Function arguments is not choose</source>
        <translation>Аргументы функции не выбраны</translation>
    </message>
    <message>
        <source>Saving function error</source>
        <translation>Ошибка сохранения функции</translation>
    </message>
    <message>
        <source>Function can not sum itself</source>
        <translation>Функция не может суммировать саму себя</translation>
    </message>
    <message>
        <source>Save function as new</source>
        <translation>Сохранить функцию как новую</translation>
    </message>
    <message>
        <source>Removing function error</source>
        <translation>Ошибка удаления функции</translation>
    </message>
    <message>
        <source>Function is use in sum of functions!</source>
        <translation>Функция используется в сумме функций!</translation>
    </message>
    <message>
        <source>Line name:</source>
        <translation>Название линии:</translation>
    </message>
    <message>
        <source>Symbol:</source>
        <translation>Символ:</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Perpendicular to first point</source>
        <translation>Перпендикулярно к первой точке</translation>
    </message>
    <message>
        <source>Do not end line on first point</source>
        <translation>Не заканчивать линию на первой точке</translation>
    </message>
    <message>
        <source>Perpendicular to second point</source>
        <translation>Перпендикулярно ко второй точке</translation>
    </message>
    <message>
        <source>Do not end line on second point</source>
        <translation>Не заканчивать линию на второй точке</translation>
    </message>
    <message>
        <source>Parallel to X</source>
        <translation>Параллельно X</translation>
    </message>
    <message>
        <source>Parallel to Y</source>
        <translation>Параллельно Y</translation>
    </message>
    <message>
        <source>Hide this line</source>
        <translation>Скрыть эту линию</translation>
    </message>
    <message>
        <source>Add line</source>
        <translation>Добавить линию</translation>
    </message>
    <message>
        <source>Save line</source>
        <translation>Сохранить линию</translation>
    </message>
    <message>
        <source>Remove selected line</source>
        <translation>Удалить выбранную линию</translation>
    </message>
    <message>
        <source>Choose first point</source>
        <translation>Выберите первую точку</translation>
    </message>
    <message>
        <source>Choose second point</source>
        <translation>Выберите вторую точку</translation>
    </message>
    <message>
        <source>Adding line error</source>
        <translation>Ошибка добавления линии</translation>
    </message>
    <message>
        <source>Please select line points</source>
        <translation>Выберите точки линии</translation>
    </message>
    <message>
        <source>Selected line points must be different</source>
        <translation>Выбранные точки линии должны различаться</translation>
    </message>
    <message>
        <source>Line name is empty</source>
        <translation>Название линии пусто</translation>
    </message>
    <message>
        <source>Line symbol is empty</source>
        <translation>Символ линии пуст</translation>
    </message>
    <message>
        <source>Save line as new</source>
        <translation>Сохранить линию как новую</translation>
    </message>
    <message>
        <source>Line symbol already exists</source>
        <translation>Линия с таким символом уже существует</translation>
    </message>
    <message>
        <source>Line contains this points already exists : </source>
        <translation>Линия с этими точками уже существует: </translation>
    </message>
    <message>
        <source>Line name already exists</source>
        <translation>Линия с таким названием уже существует</translation>
    </message>
    <message>
        <source>Removing line error</source>
        <translation>Ошибка удаления линии</translation>
    </message>
    <message>
        <source>Line is use in function!</source>
        <translation>Линия используется в функции!</translation>
    </message>
    <message>
        <source>Point name</source>
        <translation>Название точки</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Project point on line</source>
        <translation>Проецировать точку на линию</translation>
    </message>
    <message>
        <source>Mid point</source>
        <translation>Средняя точка</translation>
    </message>
    <message>
        <source>Cross line</source>
        <translation>Пересечение линий</translation>
    </message>
    <message>
        <source>Rotate point</source>
        <translation>Повернуть точку</translation>
    </message>
    <message>
        <source>Hide this point</source>
        <translation>Скрыть эту точку</translation>
    </message>
    <message>
        <source>Add point</source>
        <translation>Добавить точку</translation>
    </message>
    <message>
        <source>Save point</source>
        <translation>Сохранить точку</translation>
    </message>
    <message>
        <source>Remove selected point</source>
        <translation>Удалить выбранную точку</translation>
    </message>
    <message>
        <source>Chose point to throw</source>
        <translation>Выберите проецируемую точку</translation>
    </message>
    <message>
        <source>Chose line to throw</source>
        <translation>Выберите линию для проецирования</translation>
    </message>
    <message>
        <source>Chose point to rotate</source>
        <translation>Выберите точку для поворота</translation>
    </message>
    <message>
        <source>Chose center point</source>
        <translation>Выберите центральную точку</translation>
    </message>
    <message>
        <source>Adding point error</source>
        <translation>Ошибка добавления точки</translation>
    </message>
    <message>
        <source>Point name is empty</source>
        <translation>Название точки пусто</translation>
    </message>
    <message>
        <source>Point symbol is empty</source>
        <translation>Символ точки пуст</translation>
    </message>
    <message>
        <source>Point name already exists</source>
        <translation>Точка с таким названием уже существует</translation>
    </message>
    <message>
        <source>Point symbol already exists</source>
        <translation>Точка с таким символом уже существует</translation>
    </message>
    <message>
        <source>Choose rotate center point</source>
        <translation>Выберите центр поворота</translation>
    </message>
    <message>
        <source>Choose point to rotate</source>
        <translation>Выберите точку для поворота</translation>
    </message>
    <message>
        <source>Choose line to throw</source>
        <translation>Выберите линию для проецирования</translation>
    </message>
    <message>
        <source>Choose point to throw</source>
        <translation>Выберите проецируемую точку</translation>
    </message>
    <message>
        <source>Choose first point to midpoint</source>
        <translation>Выберите первую точку для средней точки</translation>
    </message>
    <message>
        <source>Choose second point to midpoint</source>
        <translation>Выберите вторую точку для средней точки</translation>
    </message>
    <message>
        <source>Choose first cross line</source>
        <translation>Выберите первую пересекающую линию</translation>
    </message>
    <message>
        <source>Choose second cross line</source>
        <translation>Выберите вторую пересекающую линию</translation>
    </message>
    <message>
        <source>Lines can not be the same</source>
        <translation>Линии не могут совпадать</translation>
    </message>
    <message>
        <source>Save point as new</source>
        <translation>Сохранить точку как новую</translation>
    </message>
    <message>
        <source>Removing point error</source>
        <translation>Ошибка удаления точки</translation>
    </message>
    <message>
        <source>Point is use in function!</source>
        <translation>Точка используется в функции!</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Angle with 2 lines</source>
        <translation>Угол по 2 линиям</translation>
    </message>
    <message>
        <source>Angle with 3 points</source>
        <translation>Угол по 3 точкам</translation>
    </message>
    <message>
        <source>Choose first arg</source>
        <translation>Выберите первый аргумент</translation>
    </message>
    <message>
        <source>Choose fourth arg</source>
        <translation>Выберите четвёртый аргумент</translation>
    </message>
    <message>
        <source>Choose second arg</source>
        <translation>Выберите второй аргумент</translation>
    </message>
    <message>
        <source>Choose third arg</source>
        <translation>Выберите третий аргумент</translation>
    </message>
    <message>
        <source>Choose type function</source>
        <translation>Выберите тип функции</translation>
    </message>
    <message>
        <source>Default left</source>
        <translation>По умолчанию слева</translation>
    </message>
    <message>
        <source>Default right</source>
        <translation>По умолчанию справа</translation>
    </message>
    <message>
        <source>Default rus</source>
        <translation>По умолчанию RUS</translation>
    </message>
    <message>
        <source>Difference in the length of the sections</source>
        <translation>Разность длин отрезков</translation>
    </message>
    <message>
        <source>Distance line-line</source>
        <translation>Расстояние линия-линия</translation>
    </message>
    <message>
        <source>Distance point-line</source>
        <translation>Расстояние точка-линия</translation>
    </message>
    <message>
        <source>Distance point-point</source>
        <translation>Расстояние точка-точка</translation>
    </message>
    <message>
        <source>Distance point-point on plane</source>
        <translation>Расстояние точка-точка на плоскости</translation>
    </message>
    <message>
        <source>Edit analyse name</source>
        <translation>Изменить название анализа</translation>
    </message>
    <message>
        <source>Edit functions</source>
        <translation>Изменить функции</translation>
    </message>
    <message>
        <source>Edit help pictures</source>
        <translation>Изменить вспомогательные изображения</translation>
    </message>
    <message>
        <source>Edit lines</source>
        <translation>Изменить линии</translation>
    </message>
    <message>
        <source>Edit points</source>
        <translation>Изменить точки</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Заголовок</translation>
    </message>
    <message>
        <source>Proportion</source>
        <translation>Пропорция</translation>
    </message>
    <message>
        <source>SWIP</source>
        <translation>SWIP</translation>
    </message>
    <message>
        <source>Signed angle with 3 points</source>
        <translation>Угол со знаком по 3 точкам</translation>
    </message>
    <message>
        <source>Signed distance point to line</source>
        <translation>Расстояние со знаком от точки до линии</translation>
    </message>
    <message>
        <source>Signed distance point-point on plane with ref point</source>
        <translation>Расстояние со знаком точка-точка на плоскости с опорной точкой</translation>
    </message>
    <message>
        <source>Sum of functions</source>
        <translation>Сумма функций</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ChooseModelForSuperimpositionDialog</name>
    <message>
        <source>Compare</source>
        <translation>Сравнить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Choose models to superimposition</source>
        <translation>Выберите модели для совмещения</translation>
    </message>
    <message>
        <source>First model</source>
        <translation>Первая модель</translation>
    </message>
    <message>
        <source>Second model</source>
        <translation>Вторая модель</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ClientAccountDialog</name>
    <message>
        <source>Client Account Data</source>
        <translation>Данные учётной записи клиента</translation>
    </message>
    <message>
        <source>Surgeon</source>
        <translation>Хирург</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Страна</translation>
    </message>
    <message>
        <source>Select Jaw Type</source>
        <translation>Выберите тип челюсти</translation>
    </message>
    <message>
        <source>Upper jaw</source>
        <translation>Верхняя челюсть</translation>
    </message>
    <message>
        <source>Lower jaw</source>
        <translation>Нижняя челюсть</translation>
    </message>
    <message>
        <source>Verification of Dicom Information</source>
        <translation>Проверка сведений DICOM</translation>
    </message>
    <message>
        <source>Patient Name</source>
        <translation>Имя пациента</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Creation date</source>
        <translation>Дата создания</translation>
    </message>
    <message>
        <source>Name - Displayed in the Shell of Shared People</source>
        <translation>Имя - отображается в списке общих пользователей</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ContourTabWidget</name>
    <message>
        <source>To start defining contours please select tooth on a contour tab.</source>
        <translation>Чтобы начать задавать контуры, выберите зуб на вкладке контуров.</translation>
    </message>
    <message>
        <source>To change tooth axis please select tooth on a contour tab.
Then clip teeth.</source>
        <translation>Чтобы изменить ось зуба, выберите зуб на вкладке контуров.
Затем обрежьте зубы.</translation>
    </message>
    <message>
        <source>To change tooth axis please select tooth on a contour tab.
Then add the cones.</source>
        <translation>Чтобы изменить ось зуба, выберите зуб на вкладке контуров.
Затем добавьте конусы.</translation>
    </message>
    <message>
        <source>Create layout from arch</source>
        <translation>Создать раскладку из дуги</translation>
    </message>
    <message>
        <source>No layout was made: the 3D arch has a place for none of the teeth. It is drawn through the teeth&apos;s measured widths and needs at least three measured teeth on each side of the midline.</source>
        <translation>Раскладка не создана: на 3D-дуге нет места ни для одного зуба. Она проводится через измеренные ширины зубов и требует не менее трёх измеренных зубов с каждой стороны от средней линии.</translation>
    </message>
    <message>
        <source>Attachment import</source>
        <translation>Импорт аттачмента</translation>
    </message>
    <message>
        <source>Select parent tooth</source>
        <translation>Выберите родительский зуб</translation>
    </message>
    <message>
        <source>Aligners</source>
        <translation>Элайнеры</translation>
    </message>
    <message>
        <source>Open model file</source>
        <translation>Открыть файл модели</translation>
    </message>
    <message>
        <source>Model files (*.stl)</source>
        <translation>Файлы моделей (*.stl)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>No objects found</source>
        <translation>Объекты не найдены</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>All contours are accepted!</source>
        <translation>Все контуры приняты!</translation>
    </message>
    <message>
        <source>Contour already created</source>
        <translation>Контур уже создан</translation>
    </message>
    <message>
        <source>Pick at least 4 points</source>
        <translation>Выберите не менее 4 точек</translation>
    </message>
    <message>
        <source>All contours are ready!</source>
        <translation>Все контуры готовы!</translation>
    </message>
    <message>
        <source>Create at least 1 contour</source>
        <translation>Создайте хотя бы 1 контур</translation>
    </message>
    <message>
        <source>Defining other contours will not be possible when you accept existing contours!</source>
        <translation>Если принять существующие контуры, задать другие контуры будет невозможно!</translation>
    </message>
    <message>
        <source>Finding contours is not possible for this model.
Try using the manual mode.
</source>
        <translation>Поиск контуров для этой модели невозможен.
Попробуйте ручной режим.
</translation>
    </message>
    <message>
        <source>Finding contours is ready!</source>
        <translation>Поиск контуров завершён!</translation>
    </message>
    <message>
        <source>Teeth segmentation is ready!</source>
        <translation>Сегментация зубов готова!</translation>
    </message>
    <message>
        <source>Arch 3D</source>
        <translation>3D-дуга</translation>
    </message>
    <message>
        <source>Check collisions after move</source>
        <translation>Проверять коллизии после перемещения</translation>
    </message>
    <message>
        <source>Recalculate collisions</source>
        <translation>Пересчитать коллизии</translation>
    </message>
    <message>
        <source>Move points on plane</source>
        <translation>Перемещать точки по плоскости</translation>
    </message>
    <message>
        <source>Biomehanic</source>
        <translation>Биомеханика</translation>
    </message>
    <message>
        <source>Align view to plane</source>
        <translation>Выровнять вид по плоскости</translation>
    </message>
    <message>
        <source>Soft tissue</source>
        <translation>Мягкие ткани</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Настройка</translation>
    </message>
    <message>
        <source>[FRONT] Front-back range</source>
        <translation>[СПЕРЕДИ] Диапазон вперёд-назад</translation>
    </message>
    <message>
        <source>[SIDE] Mesial-distal range</source>
        <translation>[СБОКУ] Мезиально-дистальный диапазон</translation>
    </message>
    <message>
        <source>[DEPTH] range</source>
        <translation>[ГЛУБИНА] Диапазон</translation>
    </message>
    <message>
        <source>Selected : </source>
        <translation>Выбрано: </translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Промежуточное</translation>
    </message>
    <message>
        <source>Change layout name</source>
        <translation>Изменить название раскладки</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Новое название:</translation>
    </message>
    <message>
        <source>Copy layout</source>
        <translation>Копировать раскладку</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Сетап</translation>
    </message>
    <message>
        <source>Teeth Segmentation</source>
        <translation>Сегментация зубов</translation>
    </message>
    <message>
        <source>Selected : NONE</source>
        <translation>Выбрано: НЕТ</translation>
    </message>
    <message>
        <source>Step 0: Choose segmentation method</source>
        <translation>Шаг 0: выберите метод сегментации</translation>
    </message>
    <message>
        <source>Step 1: Select points on upper teeth</source>
        <translation>Шаг 1: выберите точки на верхних зубах</translation>
    </message>
    <message>
        <source>Step 2: Select points on lower teeth</source>
        <translation>Шаг 2: выберите точки на нижних зубах</translation>
    </message>
    <message>
        <source>Step 3: Check contours on upper teeth</source>
        <translation>Шаг 3: проверьте контуры верхних зубов</translation>
    </message>
    <message>
        <source>Step 4: Check contours on lower teeth</source>
        <translation>Шаг 4: проверьте контуры нижних зубов</translation>
    </message>
    <message>
        <source>Step 5: Check cones on upper teeth</source>
        <translation>Шаг 5: проверьте конусы верхних зубов</translation>
    </message>
    <message>
        <source>Step 6: Check cones on lower teeth</source>
        <translation>Шаг 6: проверьте конусы нижних зубов</translation>
    </message>
    <message>
        <source>Step 7: Finalize</source>
        <translation>Шаг 7: завершение</translation>
    </message>
    <message>
        <source> - Select points on upper teeth</source>
        <translation> - Выберите точки на верхних зубах</translation>
    </message>
    <message>
        <source> - Select points on lower teeth</source>
        <translation> - Выберите точки на нижних зубах</translation>
    </message>
    <message>
        <source> - Check contours on upper teeth</source>
        <translation> - Проверьте контуры верхних зубов</translation>
    </message>
    <message>
        <source> - Check contours on lower teeth</source>
        <translation> - Проверьте контуры нижних зубов</translation>
    </message>
    <message>
        <source> - Check cones on upper teeth</source>
        <translation> - Проверьте конусы верхних зубов</translation>
    </message>
    <message>
        <source> - Check cones on lower teeth</source>
        <translation> - Проверьте конусы нижних зубов</translation>
    </message>
    <message>
        <source> - Finalize</source>
        <translation> - Завершение</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Редактировать</translation>
    </message>
    <message>
        <source>Smile simulation</source>
        <translation>Симуляция улыбки</translation>
    </message>
    <message>
        <source>Picture rotation</source>
        <translation>Поворот изображения</translation>
    </message>
    <message>
        <source>Picture transparency</source>
        <translation>Прозрачность изображения</translation>
    </message>
    <message>
        <source>Tilt</source>
        <translation>Наклон</translation>
    </message>
    <message>
        <source>Defining teeth contours</source>
        <translation>Задание контуров зубов</translation>
    </message>
    <message>
        <source>Clip teeth</source>
        <translation>Обрезать зубы</translation>
    </message>
    <message>
        <source>Add cones</source>
        <translation>Добавить конусы</translation>
    </message>
    <message>
        <source>Teeth segmentation</source>
        <translation>Сегментация зубов</translation>
    </message>
    <message>
        <source>Change teeth contours</source>
        <translation>Изменить контуры зубов</translation>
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
        <translation>Соседние точки для перемещения</translation>
    </message>
    <message>
        <source>Cone size</source>
        <translation>Размер конуса</translation>
    </message>
    <message>
        <source>Cone rotation</source>
        <translation>Поворот конуса</translation>
    </message>
    <message>
        <source>Select tooth:</source>
        <translation>Выберите зуб:</translation>
    </message>
    <message>
        <source>current tooth </source>
        <translation>текущий зуб </translation>
    </message>
    <message>
        <source>Create contour</source>
        <translation>Создать контур</translation>
    </message>
    <message>
        <source>Remove contour</source>
        <translation>Удалить контур</translation>
    </message>
    <message>
        <source>Accept all contours</source>
        <translation>Принять все контуры</translation>
    </message>
    <message>
        <source>Aligner</source>
        <translation>Элайнер</translation>
    </message>
    <message>
        <source>Layout 1</source>
        <translation>Раскладка 1</translation>
    </message>
    <message>
        <source>Layout 2</source>
        <translation>Раскладка 2</translation>
    </message>
    <message>
        <source>Create layout from brackets on wire</source>
        <translation>Создать раскладку из брекетов на дуге</translation>
    </message>
    <message>
        <source>Add intermediate position</source>
        <translation>Добавить промежуточное положение</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Зуб</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Зубы</translation>
    </message>
    <message>
        <source>Min deviation</source>
        <translation>Мин. отклонение</translation>
    </message>
    <message>
        <source>Max deviation</source>
        <translation>Макс. отклонение</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Вращение</translation>
    </message>
    <message>
        <source>Calculate teeth distances</source>
        <translation>Рассчитать расстояния между зубами</translation>
    </message>
    <message>
        <source>Max move per step</source>
        <translation>Макс. перемещение за шаг</translation>
    </message>
    <message>
        <source>Max rotation per step</source>
        <translation>Макс. поворот за шаг</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Обе</translation>
    </message>
    <message>
        <source>Only upper jaw</source>
        <translation>Только верхняя челюсть</translation>
    </message>
    <message>
        <source>Only lower jaw</source>
        <translation>Только нижняя челюсть</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Upload setup</source>
        <translation>Отправить сетап</translation>
    </message>
    <message>
        <source>Upload model to server</source>
        <translation>Отправить модель на сервер</translation>
    </message>
    <message>
        <source>Create layout from 3D arch</source>
        <translation>Создать раскладку из 3D-дуги</translation>
    </message>
    <message>
        <source>Calculate tooth position from</source>
        <translation>Рассчитать положение зуба по</translation>
    </message>
    <message>
        <source>measurements</source>
        <translation>измерениям</translation>
    </message>
    <message>
        <source>long axis</source>
        <translation>длинной оси</translation>
    </message>
    <message>
        <source>Add attachment</source>
        <translation>Добавить аттачмент</translation>
    </message>
    <message>
        <source>Screw movement</source>
        <translation>Винтовое перемещение</translation>
    </message>
    <message>
        <source>Show plane of rotatnion</source>
        <translation>Показать плоскость вращения</translation>
    </message>
    <message>
        <source>Show 3D arch</source>
        <translation>Показать 3D-дугу</translation>
    </message>
    <message>
        <source>Show 3D arch in global scope</source>
        <translation>Показать 3D-дугу в глобальной системе</translation>
    </message>
    <message>
        <source>Simulate soft tissue movement</source>
        <translation>Симулировать перемещение мягких тканей</translation>
    </message>
    <message>
        <source>Show stripping for all teeth</source>
        <translation>Показать стрипинг для всех зубов</translation>
    </message>
    <message>
        <source>Superimpose model</source>
        <translation>Совместить модель</translation>
    </message>
    <message>
        <source>Initial position</source>
        <translation>Исходное положение</translation>
    </message>
    <message>
        <source>Final position</source>
        <translation>Конечное положение</translation>
    </message>
    <message>
        <source>Edit picture</source>
        <translation>Редактировать изображение</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Move left</source>
        <translation>Сдвинуть влево</translation>
    </message>
    <message>
        <source>Move right</source>
        <translation>Сдвинуть вправо</translation>
    </message>
    <message>
        <source>Move forward</source>
        <translation>Сдвинуть вперёд</translation>
    </message>
    <message>
        <source>Move backward</source>
        <translation>Сдвинуть назад</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Tilt picture</source>
        <translation>Наклонить изображение</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Зуб %1</translation>
    </message>
    <message>
        <source>Hide gingivae</source>
        <translation>Скрыть десну</translation>
    </message>
    <message>
        <source>Show brackets</source>
        <translation>Показать брекеты</translation>
    </message>
    <message>
        <source>Show arches</source>
        <translation>Показать дуги</translation>
    </message>
    <message>
        <source>Show brackets on wires</source>
        <translation>Показать брекеты на дугах</translation>
    </message>
    <message>
        <source>Show only selected tooth</source>
        <translation>Показать только выбранный зуб</translation>
    </message>
    <message>
        <source>Show occlusal plane</source>
        <translation>Показать окклюзионную плоскость</translation>
    </message>
    <message>
        <source>Show tooth contours</source>
        <translation>Показать контуры зубов</translation>
    </message>
    <message>
        <source>Automatically update occlusion</source>
        <translation>Автоматически обновлять окклюзию</translation>
    </message>
    <message>
        <source>Set center of resistance</source>
        <translation>Задать центр сопротивления</translation>
    </message>
    <message>
        <source>Move COR vector</source>
        <translation>Сместить вектор ЦС</translation>
    </message>
    <message>
        <source>Detect collisions</source>
        <translation>Обнаружить коллизии</translation>
    </message>
    <message>
        <source>Cut teeth</source>
        <translation>Разрезать зубы</translation>
    </message>
    <message>
        <source>Disable attachments</source>
        <translation>Отключить аттачменты</translation>
    </message>
    <message>
        <source>Disable points of pressure</source>
        <translation>Отключить точки давления</translation>
    </message>
    <message>
        <source>Disable other elements</source>
        <translation>Отключить прочие элементы</translation>
    </message>
    <message>
        <source>Restrict movement to bone</source>
        <translation>Ограничить перемещение костью</translation>
    </message>
    <message>
        <source>Rename layout</source>
        <translation>Переименовать раскладку</translation>
    </message>
    <message>
        <source>Remove layout</source>
        <translation>Удалить раскладку</translation>
    </message>
    <message>
        <source>Upper jaw</source>
        <translation>Верхняя челюсть</translation>
    </message>
    <message>
        <source>step</source>
        <translation>шаг</translation>
    </message>
    <message>
        <source>Lower jaw</source>
        <translation>Нижняя челюсть</translation>
    </message>
    <message>
        <source>Setup superimposition</source>
        <translation>Совмещение сетапа</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Калибровка</translation>
    </message>
    <message>
        <source>Please calibrate picture first.</source>
        <translation>Сначала откалибруйте изображение.</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Инструкция</translation>
    </message>
    <message>
        <source>Right click to place point. Left mouse click over point and drag to move it.</source>
        <translation>Щелчок правой кнопкой ставит точку. Нажмите левую кнопку мыши над точкой и перетащите, чтобы её сдвинуть.</translation>
    </message>
    <message>
        <source>Zoom in and out using mouse wheel</source>
        <translation>Масштабирование колёсиком мыши</translation>
    </message>
    <message>
        <source>Reset points</source>
        <translation>Сбросить точки</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Only upper jaw : </source>
        <translation>Только верхняя челюсть: </translation>
    </message>
    <message>
        <source> steps</source>
        <translation> шагов</translation>
    </message>
    <message>
        <source>Only lower jaw : </source>
        <translation>Только нижняя челюсть: </translation>
    </message>
    <message>
        <source>Both : </source>
        <translation>Обе: </translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>No contours</source>
        <translation>Нет контуров</translation>
    </message>
    <message>
        <source>Please define at least one contour</source>
        <translation>Задайте хотя бы один контур</translation>
    </message>
    <message>
        <source>Contour creation failed</source>
        <translation>Не удалось создать контур</translation>
    </message>
    <message>
        <source>Calculating setup distances</source>
        <translation>Расчёт расстояний сетапа</translation>
    </message>
    <message>
        <source>Teeth segmentation failed!</source>
        <translation>Сегментация зубов не удалась!</translation>
    </message>
    <message>
        <source>Second maxilla</source>
        <translation>Вторая верхняя челюсть</translation>
    </message>
    <message>
        <source>Second mandible</source>
        <translation>Вторая нижняя челюсть</translation>
    </message>
    <message>
        <source>Cancel segmentation</source>
        <translation>Отменить сегментацию</translation>
    </message>
    <message>
        <source>Cancel the segmentation? The contours of all teeth will be discarded.</source>
        <translation>Отменить сегментацию? Контуры всех зубов будут удалены.</translation>
    </message>
    <message>
        <source>These teeth have no measured brackets; their aligner positions are measured on their own surface:
%1</source>
        <translation>У этих зубов нет измеренных брекетов; их положения на элайнерах измеряются по их собственной поверхности:
%1</translation>
    </message>
    <message>
        <source>No contour could be traced from the points of: %1
Pick at least 4 points round the foot of each of these teeth (the upper ones in the previous step), or remove its contour.</source>
        <translation>Не удалось построить контур по точкам: %1
Выберите не менее 4 точек вокруг шейки каждого из этих зубов (верхних — на предыдущем шаге) или удалите его контур.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::CracowTabWidget</name>
    <message>
        <source>Upper palate</source>
        <translation>Верхнее нёбо</translation>
    </message>
    <message>
        <source>Upper 3-3</source>
        <translation>Верх 3-3</translation>
    </message>
    <message>
        <source>Upper 6-6</source>
        <translation>Верх 6-6</translation>
    </message>
    <message>
        <source>Lower palate</source>
        <translation>Нижнее нёбо</translation>
    </message>
    <message>
        <source>Lower 3-3</source>
        <translation>Низ 3-3</translation>
    </message>
    <message>
        <source>Lower 6-6</source>
        <translation>Низ 6-6</translation>
    </message>
    <message>
        <source>Upper reference</source>
        <translation>Верхний ориентир</translation>
    </message>
    <message>
        <source>Lower reference</source>
        <translation>Нижний ориентир</translation>
    </message>
    <message>
        <source>Arch length upper</source>
        <translation>Длина верхней дуги</translation>
    </message>
    <message>
        <source>Arch length lower</source>
        <translation>Длина нижней дуги</translation>
    </message>
    <message>
        <source>Width upper 6+6</source>
        <translation>Ширина верхней 6+6</translation>
    </message>
    <message>
        <source>Width upper 3+3</source>
        <translation>Ширина верхней 3+3</translation>
    </message>
    <message>
        <source>Upper length</source>
        <translation>Длина верхней</translation>
    </message>
    <message>
        <source>Width lower 6+6</source>
        <translation>Ширина нижней 6+6</translation>
    </message>
    <message>
        <source>Width lower 3+3</source>
        <translation>Ширина нижней 3+3</translation>
    </message>
    <message>
        <source>Lower length</source>
        <translation>Длина нижней</translation>
    </message>
    <message>
        <source>S1:BEFORE</source>
        <translation>S1:ДО</translation>
    </message>
    <message>
        <source>S2:AFTER</source>
        <translation>S2:ПОСЛЕ</translation>
    </message>
    <message>
        <source>DIFF</source>
        <translation>РАЗН</translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Phantom teeth</source>
        <translation>Фантомные зубы</translation>
    </message>
    <message>
        <source>Set as value before setup</source>
        <translation>Задать как значение до сетапа</translation>
    </message>
    <message>
        <source>Add phantom tooth</source>
        <translation>Добавить фантомный зуб</translation>
    </message>
    <message>
        <source>Choose phantom tooth</source>
        <translation>Выберите фантомный зуб</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Зуб %1</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::CustomViewPaneMenu</name>
    <message>
        <source>Top</source>
        <translation>Сверху</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Снизу</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Влево</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Вправо</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Спереди</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Сзади</translation>
    </message>
    <message>
        <source>Set picture</source>
        <translation>Задать изображение</translation>
    </message>
    <message>
        <source>Set note</source>
        <translation>Задать заметку</translation>
    </message>
    <message>
        <source>Set newest note</source>
        <translation>Задать новейшую заметку</translation>
    </message>
    <message>
        <source>Set oldest note</source>
        <translation>Задать самую старую заметку</translation>
    </message>
    <message>
        <source>Set model</source>
        <translation>Задать модель</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>Выбрать изображение</translation>
    </message>
    <message>
        <source>Pick note</source>
        <translation>Выбрать заметку</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::CutPreviewWindow</name>
    <message>
        <source>Cut preview</source>
        <translation>Предпросмотр разреза</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::CutTeethFloatingWindow</name>
    <message>
        <source>Cut teeth</source>
        <translation>Разрезать зубы</translation>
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
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::DBPatientStatusWidget</name>
    <message>
        <source>Patient status</source>
        <translation>Статус пациента</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::DICOMWidget</name>
    <message>
        <source>Create panoramic view</source>
        <translation>Создать панорамный вид</translation>
    </message>
    <message>
        <source>Remove point</source>
        <translation>Удалить точку</translation>
    </message>
    <message>
        <source>Add point before</source>
        <translation>Добавить точку перед</translation>
    </message>
    <message>
        <source>Add point after</source>
        <translation>Добавить точку после</translation>
    </message>
    <message>
        <source>Remove all points</source>
        <translation>Удалить все точки</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Верхняя челюсть</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Нижняя челюсть</translation>
    </message>
    <message>
        <source>Set panoramic curve</source>
        <translation>Задать панорамную кривую</translation>
    </message>
    <message>
        <source>[mm]</source>
        <translation>[мм]</translation>
    </message>
    <message>
        <source>Th:</source>
        <translation>Т:</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>мм</translation>
    </message>
    <message>
        <source>MPR</source>
        <translation>MPR</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Hu</source>
        <translation>HU</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>Резкость</translation>
    </message>
    <message>
        <source>Panoramic curve</source>
        <translation>Панорамная кривая</translation>
    </message>
    <message>
        <source>F</source>
        <translation>Н</translation>
    </message>
    <message>
        <source>H</source>
        <translation>Г</translation>
    </message>
    <message>
        <source>L</source>
        <translation>Л</translation>
    </message>
    <message>
        <source>R</source>
        <translation>П</translation>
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
        <translation>Добавить имплантат</translation>
    </message>
    <message>
        <source>Add mandible implant</source>
        <translation>Добавить имплантат нижней челюсти</translation>
    </message>
    <message>
        <source>Add maxilla implant</source>
        <translation>Добавить имплантат верхней челюсти</translation>
    </message>
    <message>
        <source>Finish nerve points</source>
        <translation>Завершить точки нерва</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::DiagnosticWizard</name>
    <message>
        <source>Crossbite</source>
        <translation>Перекрёстный прикус</translation>
    </message>
    <message>
        <source>Overhang</source>
        <translation>Нависание</translation>
    </message>
    <message>
        <source>Asymetry</source>
        <translation>Асимметрия</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Вертикальное перекрытие</translation>
    </message>
    <message>
        <source>Openbite</source>
        <translation>Открытый прикус</translation>
    </message>
    <message>
        <source>Crossbite front/back</source>
        <translation>Перекрёстный прикус спереди/сзади</translation>
    </message>
    <message>
        <source>Openbite front</source>
        <translation>Передний открытый прикус</translation>
    </message>
    <message>
        <source>Present milk teeth</source>
        <translation>Имеются молочные зубы</translation>
    </message>
    <message>
        <source>Ectopic eruption</source>
        <translation>Эктопическое прорезывание</translation>
    </message>
    <message>
        <source>Additional teeth</source>
        <translation>Сверхкомплектные зубы</translation>
    </message>
    <message>
        <source>Delayed teeth eruption</source>
        <translation>Задержка прорезывания зубов</translation>
    </message>
    <message>
        <source>Ankylosis milk molars</source>
        <translation>Анкилоз молочных моляров</translation>
    </message>
    <message>
        <source>Diastema</source>
        <translation>Диастема</translation>
    </message>
    <message>
        <source>Transposition</source>
        <translation>Транспозиция</translation>
    </message>
    <message>
        <source>Primary eruption disorder</source>
        <translation>Первичное нарушение прорезывания</translation>
    </message>
    <message>
        <source>Traumatic teeth displacement</source>
        <translation>Травматическое смещение зубов</translation>
    </message>
    <message>
        <source>Diagnosis made by:</source>
        <translation>Диагноз поставил:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>Диагностика</translation>
    </message>
    <message>
        <source>If patient end growth</source>
        <translation>Если рост пациента завершён</translation>
    </message>
    <message>
        <source>Front-back</source>
        <translation>Вперёд-назад</translation>
    </message>
    <message>
        <source>Class I</source>
        <translation>Класс I</translation>
    </message>
    <message>
        <source>Class II, gr. 1</source>
        <translation>Класс II, подкл. 1</translation>
    </message>
    <message>
        <source>Class II, gr. 2</source>
        <translation>Класс II, подкл. 2</translation>
    </message>
    <message>
        <source>Class III</source>
        <translation>Класс III</translation>
    </message>
    <message>
        <source>skeletal</source>
        <translation>скелетный</translation>
    </message>
    <message>
        <source>dental</source>
        <translation>зубоальвеолярный</translation>
    </message>
    <message>
        <source>Tranverse</source>
        <translation>Трансверсально</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Вертикально</translation>
    </message>
    <message>
        <source>skeletal asymetry</source>
        <translation>скелетная асимметрия</translation>
    </message>
    <message>
        <source>dental asymetry</source>
        <translation>зубоальвеолярная асимметрия</translation>
    </message>
    <message>
        <source>Lack of permanent teeth</source>
        <translation>Отсутствие постоянных зубов</translation>
    </message>
    <message>
        <source>Different</source>
        <translation>Другое</translation>
    </message>
    <message>
        <source>Crowding</source>
        <translation>Скученность</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>ДА</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>НЕТ</translation>
    </message>
    <message>
        <source>Only brackets</source>
        <translation>Только брекеты</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>Дополнительно</translation>
    </message>
    <message>
        <source>Board Bollard</source>
        <translation>Board Bollard</translation>
    </message>
    <message>
        <source>Obserwation</source>
        <translation>Наблюдение</translation>
    </message>
    <message>
        <source>Camouflage</source>
        <translation>Камуфляж</translation>
    </message>
    <message>
        <source>Surgery</source>
        <translation>Хирургия</translation>
    </message>
    <message>
        <source>Bite problems</source>
        <translation>Проблемы прикуса</translation>
    </message>
    <message>
        <source>Patient</source>
        <translation>Пациент</translation>
    </message>
    <message>
        <source>mature</source>
        <translation>взрослый</translation>
    </message>
    <message>
        <source>kid</source>
        <translation>ребёнок</translation>
    </message>
    <message>
        <source>Defect</source>
        <translation>Аномалия</translation>
    </message>
    <message>
        <source>skeletal defect</source>
        <translation>скелетная аномалия</translation>
    </message>
    <message>
        <source>dental defect</source>
        <translation>зубоальвеолярная аномалия</translation>
    </message>
    <message>
        <source>Additional disease</source>
        <translation>Сопутствующее заболевание</translation>
    </message>
    <message>
        <source>Orthodontic treatment</source>
        <translation>Ортодонтическое лечение</translation>
    </message>
    <message>
        <source>Additional devices</source>
        <translation>Дополнительные аппараты</translation>
    </message>
    <message>
        <source>Treatment orto/perio/protet/implant</source>
        <translation>Лечение ортодонтическое/пародонтологическое/ортопедическое/имплантологическое</translation>
    </message>
    <message>
        <source>Necessary surgical treatment</source>
        <translation>Необходимо хирургическое лечение</translation>
    </message>
    <message>
        <source>Orthodontic treatment (camouflage)</source>
        <translation>Ортодонтическое лечение (камуфляж)</translation>
    </message>
    <message>
        <source>Patient end growth</source>
        <translation>Рост пациента завершён</translation>
    </message>
    <message>
        <source>Add diseases (ex. perio, ssz, no many teeth, different) that require specialized treatment</source>
        <translation>Добавьте заболевания (напр. пародонтит, ВНЧС, отсутствие многих зубов, другие), требующие специализированного лечения</translation>
    </message>
    <message>
        <source>Add devices</source>
        <translation>Добавить аппараты</translation>
    </message>
    <message>
        <source>Defect type</source>
        <translation>Тип аномалии</translation>
    </message>
    <message>
        <source>Growth affect effects of treatment</source>
        <translation>Рост влияет на результат лечения</translation>
    </message>
    <message>
        <source>Necessary surgery</source>
        <translation>Необходима операция</translation>
    </message>
    <message>
        <source>Orthodontic TreatmentAddDevices (camouflage)</source>
        <translation>Ортодонтическое лечение, дополнительные аппараты (камуфляж)</translation>
    </message>
    <message>
        <source>Orthopedic treatments / functional necessary</source>
        <translation>Необходимо ортопедическое / функциональное лечение</translation>
    </message>
    <message>
        <source>Growth makes it difficult to treatment</source>
        <translation>Рост затрудняет лечение</translation>
    </message>
    <message>
        <source>Initial / limited treatment recommended</source>
        <translation>Рекомендуется начальное / ограниченное лечение</translation>
    </message>
    <message>
        <source>Observation then orthodontic treatment</source>
        <translation>Наблюдение, затем ортодонтическое лечение</translation>
    </message>
    <message>
        <source>Observation then orthodontic treatment (possibly camouflage)</source>
        <translation>Наблюдение, затем ортодонтическое лечение (возможно, камуфляж)</translation>
    </message>
    <message>
        <source>Narrow jaw</source>
        <translation>Узкая челюсть</translation>
    </message>
    <message>
        <source>Defects class 3</source>
        <translation>Аномалии класса 3</translation>
    </message>
    <message>
        <source>Defects class 2</source>
        <translation>Аномалии класса 2</translation>
    </message>
    <message>
        <source>Overbite/short face, Openbite/long face</source>
        <translation>Глубокий прикус/короткое лицо, открытый прикус/длинное лицо</translation>
    </message>
    <message>
        <source>Necessary orthopedic effect</source>
        <translation>Необходим ортопедический эффект</translation>
    </message>
    <message>
        <source>Patient age</source>
        <translation>Возраст пациента</translation>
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
        <translation>Возраст: &lt;11</translation>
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
        <translation>Возраст: 11-15</translation>
    </message>
    <message>
        <source>Hyrax</source>
        <translation>Hyrax</translation>
    </message>
    <message>
        <source>Palatal implants</source>
        <translation>Нёбные имплантаты</translation>
    </message>
    <message>
        <source>Age: &gt; 15</source>
        <translation>Возраст: &gt; 15</translation>
    </message>
    <message>
        <source>SARPE</source>
        <translation>SARPE</translation>
    </message>
    <message>
        <source>Age is not essential</source>
        <translation>Возраст не важен</translation>
    </message>
    <message>
        <source>Patient during puberty</source>
        <translation>Пациент в пубертатном периоде</translation>
    </message>
    <message>
        <source>Puberty was</source>
        <translation>Пубертат был</translation>
    </message>
    <message>
        <source>Camuflage posible?</source>
        <translation>Камуфляж возможен?</translation>
    </message>
    <message>
        <source>No orthopedic effect</source>
        <translation>Нет ортопедического эффекта</translation>
    </message>
    <message>
        <source>Correction of anterior crossbite</source>
        <translation>Коррекция переднего перекрёстного прикуса</translation>
    </message>
    <message>
        <source>Defect concerns:</source>
        <translation>Аномалия касается:</translation>
    </message>
    <message>
        <source>Mx</source>
        <translation>ВЧ</translation>
    </message>
    <message>
        <source>Mn</source>
        <translation>НЧ</translation>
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
        <translation>Возраст &lt; 10</translation>
    </message>
    <message>
        <source>Face mask</source>
        <translation>Лицевая маска</translation>
    </message>
    <message>
        <source>Age &gt; 10</source>
        <translation>Возраст &gt; 10</translation>
    </message>
    <message>
        <source>Does anyone in the family had a similar defect?</source>
        <translation>Была ли у кого-то в семье похожая аномалия?</translation>
    </message>
    <message>
        <source>Had</source>
        <translation>Была</translation>
    </message>
    <message>
        <source>Patient before or on begining puberty?</source>
        <translation>Пациент до начала или в начале пубертата?</translation>
    </message>
    <message>
        <source>DIAGNOSIS</source>
        <translation>ДИАГНОЗ</translation>
    </message>
    <message>
        <source>TREAT</source>
        <translation>ЛЕЧИТЬ</translation>
    </message>
    <message>
        <source>NO Treat</source>
        <translation>НЕ лечить</translation>
    </message>
    <message>
        <source>NO Treat device</source>
        <translation>НЕ лечить, аппарат</translation>
    </message>
    <message>
        <source>NO Treat temporary</source>
        <translation>НЕ лечить, временно</translation>
    </message>
    <message>
        <source>DIAGNOSIS - camuflage treatment</source>
        <translation>ДИАГНОЗ - камуфляжное лечение</translation>
    </message>
    <message>
        <source>DIAGNOSIS - surgery</source>
        <translation>ДИАГНОЗ - операция</translation>
    </message>
    <message>
        <source>DIAGNOSIS - wait for puberty</source>
        <translation>ДИАГНОЗ - ждать пубертата</translation>
    </message>
    <message>
        <source>DIAGNOSIS - Adjust the position of the incisors and wait for puberty</source>
        <translation>ДИАГНОЗ - скорректировать положение резцов и ждать пубертата</translation>
    </message>
    <message>
        <source>DIAGNOSIS - cure to correct anterior crossbite</source>
        <translation>ДИАГНОЗ - лечение для коррекции переднего перекрёстного прикуса</translation>
    </message>
    <message>
        <source>Treat</source>
        <translation>Лечить</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Проблемы</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Возраст</translation>
    </message>
    <message>
        <source>Mature</source>
        <translation>Взрослый</translation>
    </message>
    <message>
        <source>No treat</source>
        <translation>Не лечить</translation>
    </message>
    <message>
        <source>Kid</source>
        <translation>Ребёнок</translation>
    </message>
    <message>
        <source>End growth</source>
        <translation>Рост завершён</translation>
    </message>
    <message>
        <source>Add diseases</source>
        <translation>Добавить заболевания</translation>
    </message>
    <message>
        <source>Treatment effectivnes</source>
        <translation>Эффективность лечения</translation>
    </message>
    <message>
        <source>Ortophedic treatment</source>
        <translation>Ортопедическое лечение</translation>
    </message>
    <message>
        <source>Growth problem</source>
        <translation>Проблема роста</translation>
    </message>
    <message>
        <source>Pre treatment</source>
        <translation>Предварительное лечение</translation>
    </message>
    <message>
        <source>Observation treatment</source>
        <translation>Наблюдение</translation>
    </message>
    <message>
        <source>Age &lt; 11</source>
        <translation>Возраст &lt; 11</translation>
    </message>
    <message>
        <source>Age 11-15</source>
        <translation>Возраст 11-15</translation>
    </message>
    <message>
        <source>Age &gt; 15</source>
        <translation>Возраст &gt; 15</translation>
    </message>
    <message>
        <source>Class 2</source>
        <translation>Класс 2</translation>
    </message>
    <message>
        <source>During puberty</source>
        <translation>В пубертатном периоде</translation>
    </message>
    <message>
        <source>Was prubery</source>
        <translation>Пубертат был</translation>
    </message>
    <message>
        <source>Camuflage</source>
        <translation>Камуфляж</translation>
    </message>
    <message>
        <source>Class 3</source>
        <translation>Класс 3</translation>
    </message>
    <message>
        <source>Mx or Mn</source>
        <translation>ВЧ или НЧ</translation>
    </message>
    <message>
        <source>Is defect in family</source>
        <translation>Аномалия в семье?</translation>
    </message>
    <message>
        <source>Defect in family</source>
        <translation>Аномалия в семье</translation>
    </message>
    <message>
        <source>No defect in family</source>
        <translation>Нет аномалии в семье</translation>
    </message>
    <message>
        <source>Shortface / longface</source>
        <translation>Короткое лицо / длинное лицо</translation>
    </message>
    <message>
        <source>Treat </source>
        <translation>Лечить </translation>
    </message>
    <message>
        <source>Puberty</source>
        <translation>Пубертат</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::DoctorInterviewWizard</name>
    <message>
        <source>1. Speech</source>
        <translation>1. Речь</translation>
    </message>
    <message>
        <source>Speech correct</source>
        <translation>Речь правильная</translation>
    </message>
    <message>
        <source>Spech i	ncorrect</source>
        <translation>Речь неправильная</translation>
    </message>
    <message>
        <source>2. Face proportion</source>
        <translation>2. Пропорции лица</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Правильные</translation>
    </message>
    <message>
        <source>Incorrect</source>
        <translation>Неправильные</translation>
    </message>
    <message>
        <source>3. Gingival smile</source>
        <translation>3. Десневая улыбка</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>ДА</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>НЕТ</translation>
    </message>
    <message>
        <source>4. During smile are lip excessively covers the upper incisors?</source>
        <translation>4. Чрезмерно ли губа закрывает верхние резцы при улыбке?</translation>
    </message>
    <message>
        <source>5. Black corridors</source>
        <translation>5. Чёрные коридоры</translation>
    </message>
    <message>
        <source>6. Mandible motion range</source>
        <translation>6. Амплитуда движений нижней челюсти</translation>
    </message>
    <message>
        <source>In norm</source>
        <translation>В норме</translation>
    </message>
    <message>
        <source>Limited</source>
        <translation>Ограничена</translation>
    </message>
    <message>
        <source>7. Proportions of teeth</source>
        <translation>7. Пропорции зубов</translation>
    </message>
    <message>
        <source>8. Gingiva construction</source>
        <translation>8. Строение десны</translation>
    </message>
    <message>
        <source>Gingiva correct</source>
        <translation>Десна в норме</translation>
    </message>
    <message>
        <source>Gingiva incorrect</source>
        <translation>Десна не в норме</translation>
    </message>
    <message>
        <source>9. Oral hygiene</source>
        <translation>9. Гигиена полости рта</translation>
    </message>
    <message>
        <source>1 - bad</source>
        <translation>1 - плохая</translation>
    </message>
    <message>
        <source>5 - good</source>
        <translation>5 - хорошая</translation>
    </message>
    <message>
        <source>10. Is required professional hygienisation?</source>
        <translation>10. Требуется ли профессиональная гигиена?</translation>
    </message>
    <message>
        <source>11. Necessary medical treatment</source>
        <translation>11. Необходимое лечение</translation>
    </message>
    <message>
        <source>Gingivitis</source>
        <translation>Гингивит</translation>
    </message>
    <message>
        <source>Periodontitis</source>
        <translation>Пародонтит</translation>
    </message>
    <message>
        <source>13. Other notes?</source>
        <translation>13. Другие замечания?</translation>
    </message>
    <message>
        <source>Clinical study</source>
        <translation>Клиническое обследование</translation>
    </message>
    <message>
        <source>4. During smile</source>
        <translation>4. При улыбке</translation>
    </message>
    <message>
        <source>10. Professional hygienisation</source>
        <translation>10. Профессиональная гигиена</translation>
    </message>
    <message>
        <source>12. Inflammations</source>
        <translation>12. Воспаления</translation>
    </message>
    <message>
        <source>13. Other notes</source>
        <translation>13. Другие замечания</translation>
    </message>
    <message>
        <source>14. RTG</source>
        <translation>14. Рентген</translation>
    </message>
    <message>
        <source>12. Inflammation</source>
        <translation>12. Воспаление</translation>
    </message>
    <message>
        <source>Pantomogram</source>
        <translation>Ортопантомограмма</translation>
    </message>
    <message>
        <source>Cephalogram</source>
        <translation>Телерентгенограмма</translation>
    </message>
    <message>
        <source>Teeth RTG</source>
        <translation>Рентгенограммы зубов</translation>
    </message>
    <message>
        <source>Temporomandibular joints</source>
        <translation>Височно-нижнечелюстные суставы</translation>
    </message>
    <message>
        <source>In close</source>
        <translation>В закрытом положении</translation>
    </message>
    <message>
        <source>In open</source>
        <translation>В открытом положении</translation>
    </message>
    <message>
        <source>Volumetric tomography</source>
        <translation>Объёмная томография</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Верхняя челюсть</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Нижняя челюсть</translation>
    </message>
    <message>
        <source>Different</source>
        <translation>Другое</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::DrillGuideDialog</name>
    <message>
        <source>Drill Guide</source>
        <translation>Шаблон для сверления</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>I have created panoramic curve</source>
        <translation>Я создал панорамную кривую</translation>
    </message>
    <message>
        <source>Patient name</source>
        <translation>Имя пациента</translation>
    </message>
    <message>
        <source>Patient info</source>
        <translation>Сведения о пациенте</translation>
    </message>
    <message>
        <source>Maxilla implants</source>
        <translation>Имплантаты верхней челюсти</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::DrillGuideTabWidget</name>
    <message>
        <source>Pick drill guide region points</source>
        <translation>Выберите точки области шаблона для сверления</translation>
    </message>
    <message>
        <source>Create drill guide</source>
        <translation>Создать шаблон для сверления</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Высота</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Смещение</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Толщина</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Inverse direction</source>
        <translation>Обратное направление</translation>
    </message>
    <message>
        <source>Add sleeves</source>
        <translation>Добавить втулки</translation>
    </message>
    <message>
        <source>Fill the entire drill guide region</source>
        <translation>Заполнить всю область шаблона для сверления</translation>
    </message>
    <message>
        <source>Tool diameter</source>
        <translation>Диаметр инструмента</translation>
    </message>
    <message>
        <source>Height to stopper</source>
        <translation>Высота до стоппера</translation>
    </message>
    <message>
        <source>Show implants</source>
        <translation>Показать имплантаты</translation>
    </message>
    <message>
        <source>Show abutments</source>
        <translation>Показать абатменты</translation>
    </message>
    <message>
        <source>Show inserts</source>
        <translation>Показать вставки</translation>
    </message>
    <message>
        <source>Show sleeves</source>
        <translation>Показать втулки</translation>
    </message>
    <message>
        <source>We have noticed that:</source>
        <translation>Мы заметили, что:</translation>
    </message>
    <message>
        <source>Nerves are not created</source>
        <translation>Нервы не созданы</translation>
    </message>
    <message>
        <source>Nerves are hidden</source>
        <translation>Нервы скрыты</translation>
    </message>
    <message>
        <source>Implants are hidden</source>
        <translation>Имплантаты скрыты</translation>
    </message>
    <message>
        <source>Do you still want to create drill guide ?</source>
        <translation>Всё равно создать шаблон для сверления?</translation>
    </message>
    <message>
        <source>Checking safety zones</source>
        <translation>Проверка зон безопасности</translation>
    </message>
    <message>
        <source>Please check distance between</source>
        <translation>Проверьте расстояние между</translation>
    </message>
    <message>
        <source>and</source>
        <translation>и</translation>
    </message>
    <message>
        <source>There was a problem during creation of some parts of drill guide</source>
        <translation>При создании некоторых частей шаблона для сверления возникла проблема</translation>
    </message>
    <message>
        <source>Error during creation of drill guide</source>
        <translation>Ошибка при создании шаблона для сверления</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::DynamicInterviewWidget</name>
    <message>
        <source>Interview - READONLY</source>
        <translation>Опрос - ТОЛЬКО ЧТЕНИЕ</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>Опрос</translation>
    </message>
    <message>
        <source>Interview date:</source>
        <translation>Дата опроса:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ExportCephalometryDialog</name>
    <message>
        <source>Export cephalometry</source>
        <translation>Экспортировать цефалометрию</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::FTPManagementDialog</name>
    <message>
        <source>FTP Management</source>
        <translation>Управление FTP</translation>
    </message>
    <message>
        <source>FTP Tools</source>
        <translation>Инструменты FTP</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>ID клиента</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Штрихкод</translation>
    </message>
    <message>
        <source>Refresh main directory</source>
        <translation>Обновить главную папку</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Изменено</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>BLOCKED for client</source>
        <translation>ЗАБЛОКИРОВАНО для клиента</translation>
    </message>
    <message>
        <source>Sent to client for checking</source>
        <translation>Отправлено клиенту на проверку</translation>
    </message>
    <message>
        <source>Sent by client</source>
        <translation>Отправлено клиентом</translation>
    </message>
    <message>
        <source>Accepted by client</source>
        <translation>Принято клиентом</translation>
    </message>
    <message>
        <source>Downloading model</source>
        <translation>Скачивание модели</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Create directory</source>
        <translation>Создать папку</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Скачать</translation>
    </message>
    <message>
        <source>Block model file</source>
        <translation>Заблокировать файл модели</translation>
    </message>
    <message>
        <source>Block and download model file</source>
        <translation>Заблокировать и скачать файл модели</translation>
    </message>
    <message>
        <source>Unblock selected model file</source>
        <translation>Разблокировать выбранный файл модели</translation>
    </message>
    <message>
        <source>Delete this file</source>
        <translation>Удалить этот файл</translation>
    </message>
    <message>
        <source>Directory creation</source>
        <translation>Создание папки</translation>
    </message>
    <message>
        <source>Directory name: </source>
        <translation>Название папки: </translation>
    </message>
    <message>
        <source>Save file as</source>
        <translation>Сохранить файл как</translation>
    </message>
    <message>
        <source>Delete file</source>
        <translation>Удалить файл</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot; from the server?</source>
        <translation>Удалить &quot;%1&quot; с сервера?</translation>
    </message>
    <message>
        <source>Open model</source>
        <translation>Открыть модель</translation>
    </message>
    <message>
        <source>Do you want to open downloaded model?</source>
        <translation>Открыть скачанную модель?</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::FilterTabWidget</name>
    <message>
        <source>Minimum value</source>
        <translation>Минимальное значение</translation>
    </message>
    <message>
        <source>Maximum value</source>
        <translation>Максимальное значение</translation>
    </message>
    <message>
        <source>Predefined</source>
        <translation>Предустановки</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Контраст</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>Threshold values</source>
        <translation>Пороговые значения</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Create 3D object</source>
        <translation>Создать 3D-объект</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низкое</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Норма</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Высокое</translation>
    </message>
    <message>
        <source>Very high</source>
        <translation>Очень высокое</translation>
    </message>
    <message>
        <source>Very high (3D printer only)</source>
        <translation>Очень высокое (только для 3D-принтера)</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Пользовательское</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Soft tissue</source>
        <translation>Мягкие ткани</translation>
    </message>
    <message>
        <source>Bones</source>
        <translation>Кости</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Зубы</translation>
    </message>
    <message>
        <source>Create mask</source>
        <translation>Создать маску</translation>
    </message>
    <message>
        <source>Create empty mask</source>
        <translation>Создать пустую маску</translation>
    </message>
    <message>
        <source>Add mask point</source>
        <translation>Добавить точку маски</translation>
    </message>
    <message>
        <source>Remove mask point</source>
        <translation>Удалить точку маски</translation>
    </message>
    <message>
        <source>Change mask name</source>
        <translation>Изменить название маски</translation>
    </message>
    <message>
        <source>Change mask color</source>
        <translation>Изменить цвет маски</translation>
    </message>
    <message>
        <source>Remove mask</source>
        <translation>Удалить маску</translation>
    </message>
    <message>
        <source>Creating 3D object error</source>
        <translation>Ошибка создания 3D-объекта</translation>
    </message>
    <message>
        <source>Not enough memory. Do you want to clear undo history and try again ?</source>
        <translation>Недостаточно памяти. Очистить историю отмены и попробовать снова?</translation>
    </message>
    <message>
        <source>Not enough memory. Try to use lower quality settings.</source>
        <translation>Недостаточно памяти. Попробуйте более низкие настройки качества.</translation>
    </message>
    <message>
        <source>Creating the 3D object failed.</source>
        <translation>Не удалось создать 3D-объект.</translation>
    </message>
    <message>
        <source>Volume range </source>
        <translation>Диапазон объёма </translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Новое название:</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::FindBestOcclustionWidget</name>
    <message>
        <source>Calculate</source>
        <translation>Рассчитать</translation>
    </message>
    <message>
        <source>Find best occlusion tool</source>
        <translation>Инструмент поиска наилучшей окклюзии</translation>
    </message>
    <message>
        <source>Find best occlusion for object</source>
        <translation>Найти наилучшую окклюзию для объекта</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Объект</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Вращение</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Перемещение</translation>
    </message>
    <message>
        <source>Use rotation for calculations</source>
        <translation>Использовать вращение в расчётах</translation>
    </message>
    <message>
        <source>Use translation for calculations</source>
        <translation>Использовать перемещение в расчётах</translation>
    </message>
    <message>
        <source>X-axis rotation</source>
        <translation>Вращение вокруг оси X</translation>
    </message>
    <message>
        <source>X-axis translation</source>
        <translation>Перемещение по оси X</translation>
    </message>
    <message>
        <source>Y-axis rotation</source>
        <translation>Вращение вокруг оси Y</translation>
    </message>
    <message>
        <source>Y-axis translation</source>
        <translation>Перемещение по оси Y</translation>
    </message>
    <message>
        <source>Z-axis rotation</source>
        <translation>Вращение вокруг оси Z</translation>
    </message>
    <message>
        <source>Z-axis translation</source>
        <translation>Перемещение по оси Z</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Шаги</translation>
    </message>
    <message>
        <source>Step size (degrees)</source>
        <translation>Размер шага (градусы)</translation>
    </message>
    <message>
        <source>Step size (mm)</source>
        <translation>Размер шага (мм)</translation>
    </message>
    <message>
        <source>Required calculation steps: %1 </source>
        <translation>Требуемое число шагов расчёта: %1 </translation>
    </message>
</context>
<context>
    <name>Zelk::Components::GLWidget</name>
    <message>
        <source>Set model</source>
        <translation>Задать модель</translation>
    </message>
    <message>
        <source>Set note</source>
        <translation>Задать заметку</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>Выбрать изображение</translation>
    </message>
    <message>
        <source>Pick note</source>
        <translation>Выбрать заметку</translation>
    </message>
    <message>
        <source>Set minimum tooth distance</source>
        <translation>Задать минимальное расстояние до зуба</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Расстояние:</translation>
    </message>
    <message>
        <source>Set tooth distal stripping (-)</source>
        <translation>Задать дистальный стрипинг зуба (-)</translation>
    </message>
    <message>
        <source>Set tooth mesial stripping (-)</source>
        <translation>Задать мезиальный стрипинг зуба (-)</translation>
    </message>
    <message>
        <source>Stripping:</source>
        <translation>Стрипинг:</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Принять</translation>
    </message>
    <message>
        <source>CTRL - translate</source>
        <translation>CTRL - перемещение</translation>
    </message>
    <message>
        <source>SHIFT - rotation</source>
        <translation>SHIFT - вращение</translation>
    </message>
    <message>
        <source>CTRL + SHIFT - rotation around long axis</source>
        <translation>CTRL + SHIFT - вращение вокруг длинной оси</translation>
    </message>
    <message>
        <source>ALT + M.WHEEL - slow movement</source>
        <translation>ALT + КОЛЁСИКО - медленное перемещение</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Сзади</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Снизу</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Спереди</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Влево</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Вправо</translation>
    </message>
    <message>
        <source>Set minimal tooth distance</source>
        <translation>Задать минимальное расстояние до зуба</translation>
    </message>
    <message>
        <source>Set newest note</source>
        <translation>Задать новейшую заметку</translation>
    </message>
    <message>
        <source>Set oldest note</source>
        <translation>Задать самую старую заметку</translation>
    </message>
    <message>
        <source>Set picture</source>
        <translation>Задать изображение</translation>
    </message>
    <message>
        <source>Set tooth distal stripping</source>
        <translation>Задать дистальный стрипинг зуба</translation>
    </message>
    <message>
        <source>Set tooth mesial stripping</source>
        <translation>Задать мезиальный стрипинг зуба</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Сверху</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::GridTabWidget</name>
    <message>
        <source>XY-plane grid</source>
        <translation>Сетка в плоскости XY</translation>
    </message>
    <message>
        <source>YZ-plane grid</source>
        <translation>Сетка в плоскости YZ</translation>
    </message>
    <message>
        <source>ZX-plane grid</source>
        <translation>Сетка в плоскости ZX</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Положение</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Вращение</translation>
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
        <translation>Имя</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Фамилия</translation>
    </message>
    <message>
        <source>PESEL</source>
        <translation>Идентификационный номер</translation>
    </message>
    <message>
        <source>ID Card type</source>
        <translation>Тип документа</translation>
    </message>
    <message>
        <source>ID Card number</source>
        <translation>Номер документа</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Телефон</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>Эл. почта</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Редактировать</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>Quit without saving</source>
        <translation>Выйти без сохранения</translation>
    </message>
    <message>
        <source>Edit guardian</source>
        <translation>Редактировать опекуна</translation>
    </message>
    <message>
        <source>Add new guardian</source>
        <translation>Добавить нового опекуна</translation>
    </message>
    <message>
        <source>Confirm quiting</source>
        <translation>Подтверждение выхода</translation>
    </message>
    <message>
        <source>Are you sure you want to quit without saving?</source>
        <translation>Вы уверены, что хотите выйти без сохранения?</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::GuardianFormDialog</name>
    <message>
        <source>First name: </source>
        <translation>Имя: </translation>
    </message>
    <message>
        <source>Last name: </source>
        <translation>Фамилия: </translation>
    </message>
    <message>
        <source>PESEL: </source>
        <translation>Идентификационный номер: </translation>
    </message>
    <message>
        <source>Identity card</source>
        <translation>Удостоверение личности</translation>
    </message>
    <message>
        <source>Driver licence</source>
        <translation>Водительское удостоверение</translation>
    </message>
    <message>
        <source>Passport</source>
        <translation>Паспорт</translation>
    </message>
    <message>
        <source>Different</source>
        <comment>Inny rodzaj dokumentu</comment>
        <translation>Другое</translation>
    </message>
    <message>
        <source>ID Card type: </source>
        <translation>Тип документа: </translation>
    </message>
    <message>
        <source>What type?: </source>
        <translation>Какой тип?: </translation>
    </message>
    <message>
        <source>ID Card number: </source>
        <translation>Номер документа: </translation>
    </message>
    <message>
        <source>Phone number: </source>
        <translation>Номер телефона: </translation>
    </message>
    <message>
        <source>E-mail: </source>
        <translation>Эл. почта: </translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>Fill form</source>
        <translation>Заполните форму</translation>
    </message>
    <message>
        <source>Please fill required fields</source>
        <translation>Заполните обязательные поля</translation>
    </message>
    <message>
        <source>Email error</source>
        <translation>Ошибка адреса эл. почты</translation>
    </message>
    <message>
        <source>Email is incorrect. Please check and enter again</source>
        <translation>Адрес эл. почты неверен. Проверьте и введите снова</translation>
    </message>
    <message>
        <source>Field left empty</source>
        <translation>Поле не заполнено</translation>
    </message>
    <message>
        <source>Do you want add guradian without email?</source>
        <translation>Добавить опекуна без адреса эл. почты?</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::GuideTabWidget</name>
    <message>
        <source>1. Import DICOM files</source>
        <translation>1. Импорт файлов DICOM</translation>
    </message>
    <message>
        <source>2. Bone filters</source>
        <translation>2. Костные фильтры</translation>
    </message>
    <message>
        <source>3. Global coordinate system</source>
        <translation>3. Глобальная система координат</translation>
    </message>
    <message>
        <source>4. Zelk model</source>
        <translation>4. Модель Zelk</translation>
    </message>
    <message>
        <source>5. Superimposition</source>
        <translation>5. Совмещение</translation>
    </message>
    <message>
        <source>6. Create 3D objects</source>
        <translation>6. Создание 3D-объектов</translation>
    </message>
    <message>
        <source>7. Surgery</source>
        <translation>7. Хирургия</translation>
    </message>
    <message>
        <source>8. Movements</source>
        <translation>8. Перемещения</translation>
    </message>
    <message>
        <source>9. Wafer</source>
        <translation>9. Хирургический сплинт</translation>
    </message>
    <message>
        <source>Import DICOM files</source>
        <translation>Импортировать файлы DICOM</translation>
    </message>
    <message>
        <source>Open Zelk model</source>
        <translation>Открыть модель Zelk</translation>
    </message>
    <message>
        <source>Remove bases</source>
        <translation>Удалить цоколи</translation>
    </message>
    <message>
        <source>Remove invisible (cut) objects</source>
        <translation>Удалить невидимые (отрезанные) объекты</translation>
    </message>
    <message>
        <source>Show Maxilla</source>
        <translation>Показать верхнюю челюсть</translation>
    </message>
    <message>
        <source>Show Mandible</source>
        <translation>Показать нижнюю челюсть</translation>
    </message>
    <message>
        <source>Split object</source>
        <translation>Разделить объект</translation>
    </message>
    <message>
        <source>Oclussion</source>
        <translation>Окклюзия</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::HowAddNewModelDialog</name>
    <message>
        <source>Add only 3D model</source>
        <translation>Добавить только 3D-модель</translation>
    </message>
    <message>
        <source>Merge it another model</source>
        <translation>Объединить с другой моделью</translation>
    </message>
    <message>
        <source>How to add a new model?</source>
        <translation>Как добавить новую модель?</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImageChoiceWindow</name>
    <message>
        <source>Choose picture</source>
        <translation>Выберите изображение</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImageWidget</name>
    <message>
        <source>Change thickness</source>
        <translation>Изменить толщину</translation>
    </message>
    <message>
        <source>Thickness:</source>
        <translation>Толщина:</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>Show density value</source>
        <translation>Показать значение плотности</translation>
    </message>
    <message>
        <source>Set sharpen factor</source>
        <translation>Задать коэффициент резкости</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImplantReplaceDialog</name>
    <message>
        <source>Replace implant</source>
        <translation>Заменить имплантат</translation>
    </message>
    <message>
        <source>Repalce with</source>
        <translation>Заменить на</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImplantsCreatorDialog</name>
    <message>
        <source>Implant creator</source>
        <translation>Конструктор имплантатов</translation>
    </message>
    <message>
        <source>Producer</source>
        <translation>Производитель</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Линия</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Pick</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Implant</source>
        <translation>Имплантат</translation>
    </message>
    <message>
        <source>Abutment</source>
        <translation>Абатмент</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Вставка</translation>
    </message>
    <message>
        <source>Show all layers</source>
        <translation>Показать все слои</translation>
    </message>
    <message>
        <source>Implant layer</source>
        <translation>Слой имплантата</translation>
    </message>
    <message>
        <source>Number of segments</source>
        <translation>Число сегментов</translation>
    </message>
    <message>
        <source>Bone level offset</source>
        <translation>Смещение уровня кости</translation>
    </message>
    <message>
        <source>Layer offset</source>
        <translation>Смещение слоя</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Please enter the name of the producer.
</source>
        <translation>Введите название производителя.
</translation>
    </message>
    <message>
        <source>Please enter the name of the line.
</source>
        <translation>Введите название линейки.
</translation>
    </message>
    <message>
        <source>Please enter the name of the implant.
</source>
        <translation>Введите название имплантата.
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Implant &apos;%1 - %2 - %3&apos; is already in the Implants Library!
Please change the name of the implant.</source>
        <translation>Имплантат &apos;%1 - %2 - %3&apos; уже есть в библиотеке имплантатов!
Измените название имплантата.</translation>
    </message>
    <message>
        <source>Implant must have at least one segment.
</source>
        <translation>У имплантата должен быть хотя бы один сегмент.
</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImplantsCreatorRenderAreaWidget</name>
    <message>
        <source>Diameter</source>
        <translation>Диаметр</translation>
    </message>
    <message>
        <source>[mm]</source>
        <translation>[мм]</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Высота</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Угол</translation>
    </message>
    <message>
        <source>[deg]</source>
        <translation>[град]</translation>
    </message>
    <message>
        <source>Implant draw</source>
        <translation>Чертёж имплантата</translation>
    </message>
    <message>
        <source>Total height</source>
        <translation>Общая высота</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImplantsLibraryDialog</name>
    <message>
        <source>Implants library</source>
        <translation>Библиотека имплантатов</translation>
    </message>
    <message>
        <source>Producer</source>
        <translation>Производитель</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Линия</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Длина</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Сверху</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Снизу</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Implant</source>
        <translation>Имплантат</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Вставка</translation>
    </message>
    <message>
        <source>Abutment</source>
        <translation>Абатмент</translation>
    </message>
    <message>
        <source>Create new implant</source>
        <translation>Создать новый имплантат</translation>
    </message>
    <message>
        <source>Edit implant</source>
        <translation>Редактировать имплантат</translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation>Удалить имплантат</translation>
    </message>
    <message>
        <source>Import library</source>
        <translation>Импортировать библиотеку</translation>
    </message>
    <message>
        <source>Export library</source>
        <translation>Экспортировать библиотеку</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Use implant</source>
        <translation>Использовать имплантат</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Wax-up</source>
        <translation>Восковая моделировка</translation>
    </message>
    <message>
        <source>Add wax-up</source>
        <translation>Добавить восковую моделировку</translation>
    </message>
    <message>
        <source>The implants library could not be saved.</source>
        <translation>Не удалось сохранить библиотеку имплантатов.</translation>
    </message>
    <message>
        <source>Are you sure to remove selected implant ?</source>
        <translation>Вы уверены, что хотите удалить выбранный имплантат?</translation>
    </message>
    <message>
        <source>Export implants library</source>
        <translation>Экспортировать библиотеку имплантатов</translation>
    </message>
    <message>
        <source>Export only selected implants [Yes] or export all implants [No] ?</source>
        <translation>Экспортировать только выбранные имплантаты [Да] или все имплантаты [Нет]?</translation>
    </message>
    <message>
        <source>Implants library (*.il)</source>
        <translation>Библиотека имплантатов (*.il)</translation>
    </message>
    <message>
        <source>The implants library could not be written to %1.</source>
        <translation>Не удалось записать библиотеку имплантатов в %1.</translation>
    </message>
    <message>
        <source>Import finished succesfully</source>
        <translation>Импорт успешно завершён</translation>
    </message>
    <message>
        <source>Imported %1 implants. Skiped %2 implants. Overwritten %3 implants.</source>
        <translation>Импортировано имплантатов: %1. Пропущено: %2. Перезаписано: %3.</translation>
    </message>
    <message>
        <source>Implants library (*.il);;Implants library (*.xml)</source>
        <translation>Библиотека имплантатов (*.il);;Библиотека имплантатов (*.xml)</translation>
    </message>
    <message>
        <source>Import error</source>
        <translation>Ошибка импорта</translation>
    </message>
    <message>
        <source>Error during importing library</source>
        <translation>Ошибка при импорте библиотеки</translation>
    </message>
    <message>
        <source>Implant import</source>
        <translation>Импорт имплантатов</translation>
    </message>
    <message>
        <source>Found %1 implants ready to import</source>
        <translation>Найдено имплантатов для импорта: %1</translation>
    </message>
    <message>
        <source>Imported %1 implants. Skiped %2 implants. Overwritten %3 implants.
%4 of %5 files could not be imported: %6</source>
        <translation>Импортировано имплантатов: %1. Пропущено: %2. Перезаписано: %3.
Не удалось импортировать %4 из %5 файлов: %6</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImplantsTabWidget</name>
    <message>
        <source>Locked</source>
        <translation>Заблокировано</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Разблокировано</translation>
    </message>
    <message>
        <source>THIS DATA IS PROVIDED &quot;AS IS&quot; AND WITHOUT ANY WARRANTIES AS TO PERFORMANCE, ACCURACY OR MERCHANTABILITY. STATEMENTS WHICH THE SELLER&apos;S SALESPERSONS MAY HAVE MADE ABOUT THE DATA DO NOT CONSTITUTE WARRANTIES AND SHALL NOT BE RELIED ON BY THE USER IN DECIDING WHETHER TO USE THE DATA.

THIS DATA IS PROVIDED WITHOUT ANY EXPRESSED OR IMPLIED WARRANTIES WHATSOEVER. BECAUSE OF THE DIVERSITY OF CONDITIONS AND HARDWARE UNDER WHICH THE DATA MAY BE USED, NO WARRANTY OF FITNESS FOR A PARTICULAR PURPOSE IS OFFERED. THE USER IS ADVISED TO TEST THE DATA THOROUGHLY BEFORE RELYING ON IT. THE USER ACCEPTS THE DATA &quot;WITH ALL ITS FAULTS&quot;. THE USER MUST ASSUME THE ENTIRE RISK OF USING THE PROGRAM</source>
        <translation>ЭТИ ДАННЫЕ ПРЕДОСТАВЛЯЮТСЯ «КАК ЕСТЬ» И БЕЗ КАКИХ-ЛИБО ГАРАНТИЙ В ОТНОШЕНИИ ПРОИЗВОДИТЕЛЬНОСТИ, ТОЧНОСТИ ИЛИ ТОВАРНОЙ ПРИГОДНОСТИ. ЗАЯВЛЕНИЯ, КОТОРЫЕ МОГЛИ СДЕЛАТЬ О ДАННЫХ ПРОДАВЦЫ ПОСТАВЩИКА, НЕ ЯВЛЯЮТСЯ ГАРАНТИЯМИ, И ПОЛЬЗОВАТЕЛЬ НЕ ДОЛЖЕН ПОЛАГАТЬСЯ НА НИХ, РЕШАЯ, ИСПОЛЬЗОВАТЬ ЛИ ДАННЫЕ.

ЭТИ ДАННЫЕ ПРЕДОСТАВЛЯЮТСЯ БЕЗ КАКИХ-ЛИБО ЯВНЫХ ИЛИ ПОДРАЗУМЕВАЕМЫХ ГАРАНТИЙ. ИЗ-ЗА РАЗНООБРАЗИЯ УСЛОВИЙ И ОБОРУДОВАНИЯ, ПРИ КОТОРЫХ МОГУТ ИСПОЛЬЗОВАТЬСЯ ДАННЫЕ, НИКАКАЯ ГАРАНТИЯ ПРИГОДНОСТИ ДЛЯ ОПРЕДЕЛЁННОЙ ЦЕЛИ НЕ ПРЕДОСТАВЛЯЕТСЯ. ПОЛЬЗОВАТЕЛЮ РЕКОМЕНДУЕТСЯ ТЩАТЕЛЬНО ПРОВЕРИТЬ ДАННЫЕ, ПРЕЖДЕ ЧЕМ НА НИХ ПОЛАГАТЬСЯ. ПОЛЬЗОВАТЕЛЬ ПРИНИМАЕТ ДАННЫЕ «СО ВСЕМИ ИХ НЕДОСТАТКАМИ». ПОЛЬЗОВАТЕЛЬ ПРИНИМАЕТ НА СЕБЯ ВЕСЬ РИСК ИСПОЛЬЗОВАНИЯ ПРОГРАММЫ</translation>
    </message>
    <message>
        <source>Show implants</source>
        <translation>Показать имплантаты</translation>
    </message>
    <message>
        <source>Show abutments</source>
        <translation>Показать абатменты</translation>
    </message>
    <message>
        <source>Show inserts</source>
        <translation>Показать вставки</translation>
    </message>
    <message>
        <source>Show sleeves</source>
        <translation>Показать втулки</translation>
    </message>
    <message>
        <source>Show implants safety zones</source>
        <translation>Показать зоны безопасности имплантатов</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Зуб</translation>
    </message>
    <message>
        <source>Leading</source>
        <translation>Ведущий</translation>
    </message>
    <message>
        <source>Change name</source>
        <translation>Изменить название</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Новое название:</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Can not align selected abutment: top segment angle would be too wide</source>
        <translation>Не удаётся выровнять выбранный абатмент: угол верхнего сегмента был бы слишком большим</translation>
    </message>
    <message>
        <source>Implants lock</source>
        <translation>Блокировка имплантатов</translation>
    </message>
    <message>
        <source>Implants are already locked!</source>
        <translation>Имплантаты уже заблокированы!</translation>
    </message>
    <message>
        <source>Abutment</source>
        <translation>Абатмент</translation>
    </message>
    <message>
        <source>Gingival</source>
        <translation>Десневой</translation>
    </message>
    <message>
        <source>Crown</source>
        <translation>Коронка</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Угол</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Вращение</translation>
    </message>
    <message>
        <source>Scan body</source>
        <translation>Скан-боди</translation>
    </message>
    <message>
        <source>Show scan bodies</source>
        <translation>Показать скан-боди</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Generating implant failed!</source>
        <translation>Не удалось создать имплантат!</translation>
    </message>
    <message>
        <source>Import implant to library</source>
        <translation>Импортировать имплантат в библиотеку</translation>
    </message>
    <message>
        <source>Implant with that name already exists. Overwrite ?</source>
        <translation>Имплантат с таким названием уже существует. Перезаписать?</translation>
    </message>
    <message>
        <source>STLX files (*.stlx)</source>
        <translation>Файлы STLX (*.stlx)</translation>
    </message>
    <message>
        <source>Save insert as</source>
        <translation>Сохранить вставку как</translation>
    </message>
    <message>
        <source>insert.stlx</source>
        <translation>vstavka.stlx</translation>
    </message>
    <message>
        <source>Save sleeve as</source>
        <translation>Сохранить втулку как</translation>
    </message>
    <message>
        <source>sleeve.stlx</source>
        <translation>vtulka.stlx</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>Ошибка экспорта</translation>
    </message>
    <message>
        <source>Can&apos;t export implant</source>
        <translation>Не удаётся экспортировать имплантат</translation>
    </message>
    <message>
        <source>There is no %1 in implant</source>
        <translation>В имплантате нет: %1</translation>
    </message>
    <message>
        <source>insert</source>
        <translation>вставка</translation>
    </message>
    <message>
        <source>sleeve</source>
        <translation>втулка</translation>
    </message>
    <message>
        <source>Error during file export</source>
        <translation>Ошибка при экспорте файла</translation>
    </message>
    <message>
        <source>File upload</source>
        <translation>Отправка файла</translation>
    </message>
    <message>
        <source>Object exported. Do not turn off computer before next message will appear.
Please check you mailbox in next 1 hour</source>
        <translation>Объект экспортирован. Не выключайте компьютер, пока не появится следующее сообщение.
Проверьте свой почтовый ящик в течение часа</translation>
    </message>
    <message>
        <source>Scan bodies import</source>
        <translation>Импорт скан-боди</translation>
    </message>
    <message>
        <source>Found %1 scan bodies ready to import</source>
        <translation>Найдено скан-боди для импорта: %1</translation>
    </message>
    <message>
        <source>Error during importing scan bodies</source>
        <translation>Ошибка при импорте скан-боди</translation>
    </message>
    <message>
        <source>Imported %1 scan bodies.
Skipped %2 scan bodies.
Overwritten %3 scan bodies.</source>
        <translation>Импортировано скан-боди: %1.
Пропущено: %2.
Перезаписано: %3.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImportImplantsLibraryDialog</name>
    <message>
        <source>Import implants library options</source>
        <translation>Параметры импорта библиотеки имплантатов</translation>
    </message>
    <message>
        <source>Overwrite library (delete current library and import new library)</source>
        <translation>Перезаписать библиотеку (удалить текущую библиотеку и импортировать новую)</translation>
    </message>
    <message>
        <source>Append library (overwrite existing implants)</source>
        <translation>Дополнить библиотеку (перезаписать существующие имплантаты)</translation>
    </message>
    <message>
        <source>Append library (skip existing implants)</source>
        <translation>Дополнить библиотеку (пропустить существующие имплантаты)</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImportScanBodiesDialog</name>
    <message>
        <source>Import scan bodies library options</source>
        <translation>Параметры импорта библиотеки скан-боди</translation>
    </message>
    <message>
        <source>Overwrite library (delete current library and import new library)</source>
        <translation>Перезаписать библиотеку (удалить текущую библиотеку и импортировать новую)</translation>
    </message>
    <message>
        <source>Append library (overwrite existing scan bodies)</source>
        <translation>Дополнить библиотеку (перезаписать существующие скан-боди)</translation>
    </message>
    <message>
        <source>Append library (skip existing scan bodies)</source>
        <translation>Дополнить библиотеку (пропустить существующие скан-боди)</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::InterviewTabWidget</name>
    <message>
        <source>Create interview</source>
        <translation>Создать опрос</translation>
    </message>
    <message>
        <source>Edit interview</source>
        <translation>Редактировать опрос</translation>
    </message>
    <message>
        <source>Delete interview</source>
        <translation>Удалить опрос</translation>
    </message>
    <message>
        <source>Doctor interview</source>
        <translation>Врачебный опрос</translation>
    </message>
    <message>
        <source>Edit clinical study</source>
        <translation>Редактировать клиническое обследование</translation>
    </message>
    <message>
        <source>Print clinical study</source>
        <translation>Печать клинического обследования</translation>
    </message>
    <message>
        <source>Treatment schedule</source>
        <translation>План лечения</translation>
    </message>
    <message>
        <source>Edit treatment schedule</source>
        <translation>Редактировать план лечения</translation>
    </message>
    <message>
        <source>Print treatment schedule</source>
        <translation>Печать плана лечения</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>Диагностика</translation>
    </message>
    <message>
        <source>Edit diagnostic</source>
        <translation>Редактировать диагностику</translation>
    </message>
    <message>
        <source>A taken interview is kept with the study and cannot be deleted</source>
        <translation>Проведённый опрос хранится в исследовании и не может быть удалён</translation>
    </message>
    <message>
        <source>Start selected interview</source>
        <translation>Начать выбранный опрос</translation>
    </message>
    <message>
        <source>Interviews</source>
        <translation>Опросы</translation>
    </message>
    <message>
        <source>Clinical study</source>
        <translation>Клиническое обследование</translation>
    </message>
    <message>
        <source>Qualification</source>
        <translation>Квалификация</translation>
    </message>
    <message>
        <source>Treatment schedules</source>
        <translation>Планы лечения</translation>
    </message>
    <message>
        <source>New interview</source>
        <translation>Новый опрос</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>Опрос</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::InterviewWizard</name>
    <message>
        <source>Interview name:</source>
        <translation>Название опроса:</translation>
    </message>
    <message>
        <source>Question:</source>
        <translation>Вопрос:</translation>
    </message>
    <message>
        <source>Template answear</source>
        <translation>Шаблон ответа</translation>
    </message>
    <message>
        <source>Add question</source>
        <translation>Добавить вопрос</translation>
    </message>
    <message>
        <source>Save question</source>
        <translation>Сохранить вопрос</translation>
    </message>
    <message>
        <source>Remove question</source>
        <translation>Удалить вопрос</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Save question as new</source>
        <translation>Сохранить вопрос как новый</translation>
    </message>
    <message>
        <source>Adding question error</source>
        <translation>Ошибка добавления вопроса</translation>
    </message>
    <message>
        <source>Question is empty</source>
        <translation>Вопрос пуст</translation>
    </message>
    <message>
        <source>Saving question error</source>
        <translation>Ошибка сохранения вопроса</translation>
    </message>
    <message>
        <source>Creating error</source>
        <translation>Ошибка создания</translation>
    </message>
    <message>
        <source>Name is empty</source>
        <translation>Название пусто</translation>
    </message>
    <message>
        <source>Interview exists</source>
        <translation>Опрос существует</translation>
    </message>
    <message>
        <source>An interview named &quot;%1&quot; exists already. Replace it?</source>
        <translation>Опрос с названием &quot;%1&quot; уже существует. Заменить его?</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>Опрос</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::LanguageDialog</name>
    <message>
        <source>Change language</source>
        <translation>Сменить язык</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::LockStudyDialog</name>
    <message>
        <source>Lock study information</source>
        <translation>Сведения о блокировке исследования</translation>
    </message>
    <message>
        <source>Locked by password</source>
        <translation>Заблокировано паролем</translation>
    </message>
    <message>
        <source>Current session lock</source>
        <translation>Блокировка текущего сеанса</translation>
    </message>
    <message>
        <source>Implants movements</source>
        <translation>Перемещения имплантатов</translation>
    </message>
    <message>
        <source>Object movements</source>
        <translation>Перемещения объектов</translation>
    </message>
    <message>
        <source>Object grouping</source>
        <translation>Группировка объектов</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Разблокировать</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Заблокировать</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::LoginDialog</name>
    <message>
        <source>Login</source>
        <translation>Логин</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Пользователь</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Запомнить меня</translation>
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
        <translation>Измерение макропрограммой</translation>
    </message>
    <message>
        <source>Macro measurement name</source>
        <translation>Название макроизмерения</translation>
    </message>
    <message>
        <source>Macro measurement</source>
        <translation>Макроизмерение</translation>
    </message>
    <message>
        <source>Measurement type</source>
        <translation>Тип измерения</translation>
    </message>
    <message>
        <source>Point to point measurement</source>
        <translation>Измерение точка к точке</translation>
    </message>
    <message>
        <source>Angle measurement</source>
        <translation>Измерение угла</translation>
    </message>
    <message>
        <source>Overjet measurement</source>
        <translation>Измерение сагиттального перекрытия</translation>
    </message>
    <message>
        <source>Overbite measurement</source>
        <translation>Измерение вертикального перекрытия</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::MeasurementsTabWidget</name>
    <message>
        <source>Change name</source>
        <translation>Изменить название</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Новое название:</translation>
    </message>
    <message>
        <source>XML (*.xml)</source>
        <translation>XML (*.xml)</translation>
    </message>
    <message>
        <source>Macro program</source>
        <translation>Макропрограмма</translation>
    </message>
    <message>
        <source>Add new macro</source>
        <translation>Добавить новый макрос</translation>
    </message>
    <message>
        <source>Macro name:</source>
        <translation>Название макроса:</translation>
    </message>
    <message>
        <source>Import macro</source>
        <translation>Импортировать макрос</translation>
    </message>
    <message>
        <source>No macro programs could be read from the file %1.</source>
        <translation>Из файла %1 не удалось прочитать ни одной макропрограммы.</translation>
    </message>
    <message>
        <source>Export macro</source>
        <translation>Экспортировать макрос</translation>
    </message>
    <message>
        <source>The macro program could not be written to the file %1.</source>
        <translation>Не удалось записать макропрограмму в файл %1.</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>Горизонтальная плоскость</translation>
    </message>
    <message>
        <source>Sagittal plane</source>
        <translation>Сагиттальная плоскость</translation>
    </message>
    <message>
        <source>Frontal plane</source>
        <translation>Фронтальная плоскость</translation>
    </message>
    <message>
        <source>Section by current plane</source>
        <translation>Сечение текущей плоскостью</translation>
    </message>
    <message>
        <source>Inverse section</source>
        <translation>Обратное сечение</translation>
    </message>
    <message>
        <source>Reset section</source>
        <translation>Сбросить сечение</translation>
    </message>
    <message>
        <source>Add grid planes</source>
        <translation>Добавить плоскости сетки</translation>
    </message>
    <message>
        <source>Show brackets</source>
        <translation>Показать брекеты</translation>
    </message>
    <message>
        <source>Point to point measurement</source>
        <translation>Измерение точка к точке</translation>
    </message>
    <message>
        <source>Segment measurement</source>
        <translation>Измерение сегмента</translation>
    </message>
    <message>
        <source>Point to plane measurement</source>
        <translation>Измерение точка к плоскости</translation>
    </message>
    <message>
        <source>Angle measurement</source>
        <translation>Измерение угла</translation>
    </message>
    <message>
        <source>Plane to plane measurement</source>
        <translation>Измерение плоскость к плоскости</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Вертикальное перекрытие</translation>
    </message>
    <message>
        <source>Overjet</source>
        <translation>Сагиттальное перекрытие</translation>
    </message>
    <message>
        <source>Occlusion measurement</source>
        <translation>Измерение окклюзии</translation>
    </message>
    <message>
        <source>Reference point measurement</source>
        <translation>Измерение до опорной точки</translation>
    </message>
    <message>
        <source>Segment area measurement</source>
        <translation>Измерение площади сегмента</translation>
    </message>
    <message>
        <source>Add guide</source>
        <translation>Добавить направляющую</translation>
    </message>
    <message>
        <source>Remove plane</source>
        <translation>Удалить плоскость</translation>
    </message>
    <message>
        <source>Remove all visible planes</source>
        <translation>Удалить все видимые плоскости</translation>
    </message>
    <message>
        <source>Set view on plane</source>
        <translation>Установить вид на плоскость</translation>
    </message>
    <message>
        <source>Remove measurement</source>
        <translation>Удалить измерение</translation>
    </message>
    <message>
        <source>Enable adding new points</source>
        <translation>Включить добавление новых точек</translation>
    </message>
    <message>
        <source>Disable adding new points</source>
        <translation>Выключить добавление новых точек</translation>
    </message>
    <message>
        <source>Show section</source>
        <translation>Показать сечение</translation>
    </message>
    <message>
        <source>Remove all visible measurements</source>
        <translation>Удалить все видимые измерения</translation>
    </message>
    <message>
        <source>Change the projection of the selected measurement to a plane</source>
        <translation>Изменить проекцию выбранного измерения на плоскость</translation>
    </message>
    <message>
        <source>Project all measurements onto the plane</source>
        <translation>Проецировать все измерения на плоскость</translation>
    </message>
    <message>
        <source>Do not display any measurements on plane</source>
        <translation>Не показывать измерения на плоскости</translation>
    </message>
    <message>
        <source>Change guide name</source>
        <translation>Изменить название направляющей</translation>
    </message>
    <message>
        <source>Remove guide</source>
        <translation>Удалить направляющую</translation>
    </message>
    <message>
        <source>Remove all visible guides</source>
        <translation>Удалить все видимые направляющие</translation>
    </message>
    <message>
        <source>Add macro</source>
        <translation>Добавить макрос</translation>
    </message>
    <message>
        <source>Add macro measurement</source>
        <translation>Добавить макроизмерение</translation>
    </message>
    <message>
        <source>Remove macro</source>
        <translation>Удалить макрос</translation>
    </message>
    <message>
        <source>Do macro measurement</source>
        <translation>Выполнить макроизмерение</translation>
    </message>
    <message>
        <source>Change name and type</source>
        <translation>Изменить название и тип</translation>
    </message>
    <message>
        <source>Update macro measurement position</source>
        <translation>Обновить положение макроизмерения</translation>
    </message>
    <message>
        <source>Clear macro measurement points</source>
        <translation>Очистить точки макроизмерения</translation>
    </message>
    <message>
        <source>Remove macro measurement</source>
        <translation>Удалить макроизмерение</translation>
    </message>
    <message>
        <source>Measurements and planes</source>
        <translation>Измерения и плоскости</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Макрос</translation>
    </message>
    <message>
        <source>Guides</source>
        <translation>Направляющие</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::MenageModelWidget</name>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Remove selected</source>
        <translation>Удалить выбранные</translation>
    </message>
    <message>
        <source>Manage models</source>
        <translation>Управление моделями</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Предупреждение!</translation>
    </message>
    <message>
        <source>This operation will delete all notes and photos. Do you want to continue?</source>
        <translation>Эта операция удалит все заметки и фотографии. Продолжить?</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::MessageWidget</name>
    <message>
        <source>Messages</source>
        <translation>Сообщения</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ModelInfoDialog</name>
    <message>
        <source>Checksum not found</source>
        <translation>Контрольная сумма не найдена</translation>
    </message>
    <message>
        <source>Checksum details</source>
        <translation>Сведения о контрольной сумме</translation>
    </message>
    <message>
        <source>Model information</source>
        <translation>Информация о модели</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>Modification counter</source>
        <translation>Счётчик изменений</translation>
    </message>
    <message>
        <source>Digital signature</source>
        <translation>Цифровая подпись</translation>
    </message>
    <message>
        <source>Model is original</source>
        <translation>Модель оригинальная</translation>
    </message>
    <message>
        <source>Model was modified</source>
        <translation>Модель была изменена</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::MotionTabWidget</name>
    <message>
        <source>Select library</source>
        <translation>Выбрать библиотеку</translation>
    </message>
    <message>
        <source>current MotionBar</source>
        <translation>текущий MotionBar</translation>
    </message>
    <message>
        <source>Apply selected set</source>
        <translation>Применить выбранный набор</translation>
    </message>
    <message>
        <source>Apply MotionBar</source>
        <translation>Применить MotionBar</translation>
    </message>
    <message>
        <source>Distance to edge</source>
        <translation>Расстояние до края</translation>
    </message>
    <message>
        <source>Use MotionBar</source>
        <translation>Использовать MotionBar</translation>
    </message>
    <message>
        <source>MotionBar settings</source>
        <translation>Настройки MotionBar</translation>
    </message>
    <message>
        <source>Set: </source>
        <translation>Набор: </translation>
    </message>
    <message>
        <source>Type: </source>
        <translation>Тип: </translation>
    </message>
    <message>
        <source>Ang. correction:</source>
        <translation>Коррекция ангуляции:</translation>
    </message>
    <message>
        <source>Blue Axis</source>
        <translation>Синяя ось</translation>
    </message>
    <message>
        <source>Yellow Axis</source>
        <translation>Жёлтая ось</translation>
    </message>
    <message>
        <source>Red Axis</source>
        <translation>Красная ось</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>Общие настройки</translation>
    </message>
    <message>
        <source>Reset MotionBar</source>
        <translation>Сбросить MotionBar</translation>
    </message>
    <message>
        <source>Auto rotate model</source>
        <translation>Автоматически поворачивать модель</translation>
    </message>
    <message>
        <source>Catalog no:</source>
        <translation>№ по каталогу:</translation>
    </message>
    <message>
        <source>Unaccept</source>
        <translation>Не принимать</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Принять</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Предупреждение!</translation>
    </message>
    <message>
        <source>Motions libraries are not installed. Motion will not work from this reason.</source>
        <translation>Библиотеки движений не установлены. Поэтому Motion работать не будет.</translation>
    </message>
    <message>
        <source>Teeth do not have a measurements. Motion will not work from this reason.</source>
        <translation>У зубов нет измерений. Поэтому Motion работать не будет.</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Текущий</translation>
    </message>
    <message>
        <source>All teeth</source>
        <translation>Все зубы</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>MotionBar position: </source>
        <translation>Положение MotionBar: </translation>
    </message>
    <message>
        <source>One jaw</source>
        <translation>Одна челюсть</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Имеющийся</translation>
    </message>
    <message>
        <source>Replace MotionBar on:</source>
        <translation>Заменить MotionBar на:</translation>
    </message>
    <message>
        <source>Select MotionBar set to:</source>
        <translation>Выбрать набор MotionBar для:</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::NoteInfoDialog</name>
    <message>
        <source>Note information</source>
        <translation>Сведения о заметке</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Заголовок</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Заметка</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::NotesTabWidget</name>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>User notes</source>
        <translation>Заметки пользователя</translation>
    </message>
    <message>
        <source>Consultation notes</source>
        <translation>Заметки консультации</translation>
    </message>
    <message>
        <source>Doctor note</source>
        <translation>Заметка врача</translation>
    </message>
    <message>
        <source>Notes from model directory</source>
        <translation>Заметки из папки модели</translation>
    </message>
    <message>
        <source>Show notes only from active model</source>
        <translation>Показывать заметки только активной модели</translation>
    </message>
    <message>
        <source>Attachements</source>
        <translation>Вложения</translation>
    </message>
    <message>
        <source>[The file is longer than 4 MiB; only its beginning is shown.]</source>
        <translation>[Файл больше 4 МиБ; показано только его начало.]</translation>
    </message>
    <message>
        <source>Add note</source>
        <translation>Добавить заметку</translation>
    </message>
    <message>
        <source>The model holds 255 notes of this kind already; no note was added.</source>
        <translation>В модели уже 255 заметок этого вида; заметка не добавлена.</translation>
    </message>
    <message>
        <source>Selected note</source>
        <translation>Выбранная заметка</translation>
    </message>
    <message>
        <source>All notes</source>
        <translation>Все заметки</translation>
    </message>
    <message>
        <source>Save notes as TXT</source>
        <translation>Сохранить заметки как TXT</translation>
    </message>
    <message>
        <source>TXT files (*.txt)</source>
        <translation>Файлы TXT (*.txt)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Unable to open selected file to write</source>
        <translation>Не удаётся открыть выбранный файл для записи</translation>
    </message>
    <message>
        <source>Attachement PDF</source>
        <translation>Вложение PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Файлы PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Attachement</source>
        <translation>Вложение</translation>
    </message>
    <message>
        <source>Only PDF attachements are opened; &quot;%1&quot; is not one.</source>
        <translation>Открываются только вложения PDF; &quot;%1&quot; к ним не относится.</translation>
    </message>
    <message>
        <source>The attachement &quot;%1&quot; could not be written to &quot;%2&quot;: %3</source>
        <translation>Вложение &quot;%1&quot; не удалось записать в &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Remove attachement</source>
        <translation>Удалить вложение</translation>
    </message>
    <message>
        <source>Do you want remove this attachement? Operation can not be undone!</source>
        <translation>Удалить это вложение? Операцию нельзя отменить!</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::Object3DPositionHelper</name>
    <message>
        <source>Object position</source>
        <translation>Положение объекта</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Единицы</translation>
    </message>
    <message>
        <source>(degrees)</source>
        <translation>(градусы)</translation>
    </message>
    <message>
        <source>(mm)</source>
        <translation>(мм)</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Вращать</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Переместить</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ObjectPropertiesDialog</name>
    <message>
        <source>Invert</source>
        <translation>Инвертировать</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Object propeties</source>
        <translation>Свойства объекта</translation>
    </message>
    <message>
        <source>Object name:</source>
        <translation>Название объекта:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Цвет:</translation>
    </message>
    <message>
        <source>Surface:</source>
        <translation>Поверхность:</translation>
    </message>
    <message>
        <source>mm^2</source>
        <translation>мм^2</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Объём:</translation>
    </message>
    <message>
        <source>mm^3</source>
        <translation>мм^3</translation>
    </message>
    <message>
        <source>Number of faces:</source>
        <translation>Число граней:</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::Objects3DTabWidget</name>
    <message>
        <source>Objects movements lock</source>
        <translation>Блокировка перемещений объектов</translation>
    </message>
    <message>
        <source>Objects grouping lock</source>
        <translation>Блокировка группировки объектов</translation>
    </message>
    <message>
        <source>Assign object as tooth</source>
        <translation>Назначить объект зубом</translation>
    </message>
    <message>
        <source>Create group from selected objects</source>
        <translation>Создать группу из выбранных объектов</translation>
    </message>
    <message>
        <source>Add phantom tooth</source>
        <translation>Добавить фантомный зуб</translation>
    </message>
    <message>
        <source>Unattach attachments</source>
        <translation>Отсоединить аттачменты</translation>
    </message>
    <message>
        <source>Smooth faces above plane</source>
        <translation>Сгладить грани над плоскостью</translation>
    </message>
    <message>
        <source>Move object up to first contact</source>
        <translation>Поднять объект до первого контакта</translation>
    </message>
    <message>
        <source>Remove small objects</source>
        <translation>Удалить мелкие объекты</translation>
    </message>
    <message>
        <source>Optimization</source>
        <translation>Оптимизация</translation>
    </message>
    <message>
        <source>Set nerve diameter</source>
        <translation>Задать диаметр нерва</translation>
    </message>
    <message>
        <source>Set nerve points</source>
        <translation>Задать точки нерва</translation>
    </message>
    <message>
        <source>Finish nerve points</source>
        <translation>Завершить точки нерва</translation>
    </message>
    <message>
        <source>Remove all hidden objects</source>
        <translation>Удалить все скрытые объекты</translation>
    </message>
    <message>
        <source>Show maxilla with teeth only</source>
        <translation>Показать верхнюю челюсть только с зубами</translation>
    </message>
    <message>
        <source>Show mandible with teeth only</source>
        <translation>Показать нижнюю челюсть только с зубами</translation>
    </message>
    <message>
        <source>Create group from all visible objects</source>
        <translation>Создать группу из всех видимых объектов</translation>
    </message>
    <message>
        <source>Create group from visible objects</source>
        <translation>Создать группу из видимых объектов</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Прозрачность</translation>
    </message>
    <message>
        <source>Roots adjustemnts</source>
        <translation>Настройка корней</translation>
    </message>
    <message>
        <source>Use pivot point transformations</source>
        <translation>Использовать преобразования относительно точки вращения</translation>
    </message>
    <message>
        <source>Object rotation</source>
        <translation>Вращение объекта</translation>
    </message>
    <message>
        <source>Object panning</source>
        <translation>Сдвиг объекта</translation>
    </message>
    <message>
        <source>Reset transformation</source>
        <translation>Сбросить преобразование</translation>
    </message>
    <message>
        <source>Cut error</source>
        <translation>Ошибка разреза</translation>
    </message>
    <message>
        <source>Add error</source>
        <translation>Ошибка добавления</translation>
    </message>
    <message>
        <source>Error during geometry cut</source>
        <translation>Ошибка при разрезании геометрии</translation>
    </message>
    <message>
        <source>Error during geometry add</source>
        <translation>Ошибка при добавлении геометрии</translation>
    </message>
    <message>
        <source>Change object name</source>
        <translation>Изменить название объекта</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Новое название:</translation>
    </message>
    <message>
        <source>Change group name</source>
        <translation>Изменить название группы</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Название группы</translation>
    </message>
    <message>
        <source>Enter new group name : </source>
        <translation>Введите новое название группы: </translation>
    </message>
    <message>
        <source>%1 is already in the scene.</source>
        <translation>%1 уже есть в сцене.</translation>
    </message>
    <message>
        <source>Export object</source>
        <translation>Экспортировать объект</translation>
    </message>
    <message>
        <source>Exporting STL file...</source>
        <translation>Экспорт файла STL...</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>Ошибка экспорта</translation>
    </message>
    <message>
        <source>Error during file export</source>
        <translation>Ошибка при экспорте файла</translation>
    </message>
    <message>
        <source>Confirm upload</source>
        <translation>Подтверждение отправки</translation>
    </message>
    <message>
        <source>Please confirm that you would like to upload &quot;%1&quot;</source>
        <translation>Подтвердите, что хотите отправить &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Exporting STL file to upload...</source>
        <translation>Экспорт файла STL для отправки...</translation>
    </message>
    <message>
        <source>File upload</source>
        <translation>Отправка файла</translation>
    </message>
    <message>
        <source>Object exported. Do not turn off computer before next message will appear.
Please check you mailbox in next 1 hour</source>
        <translation>Объект экспортирован. Не выключайте компьютер, пока не появится следующее сообщение.
Проверьте свой почтовый ящик в течение часа</translation>
    </message>
    <message>
        <source>Face treshold:</source>
        <translation>Порог граней:</translation>
    </message>
    <message>
        <source>Change nerve diameter</source>
        <translation>Изменить диаметр нерва</translation>
    </message>
    <message>
        <source>Diameter:</source>
        <translation>Диаметр:</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>Selected tooth exist. Do you want replace present tooth?</source>
        <translation>Выбранный зуб уже существует. Заменить имеющийся зуб?</translation>
    </message>
    <message>
        <source>Tooth: </source>
        <translation>Зуб: </translation>
    </message>
    <message>
        <source>(Phantom)</source>
        <translation>(Фантом)</translation>
    </message>
    <message>
        <source>The phantom of tooth %1 could not be made.</source>
        <translation>Не удалось создать фантом зуба %1.</translation>
    </message>
    <message>
        <source>Nerve</source>
        <translation>Нерв</translation>
    </message>
    <message>
        <source>Object movements lock</source>
        <translation>Блокировка перемещений объектов</translation>
    </message>
    <message>
        <source>Object grouping lock</source>
        <translation>Блокировка группировки объектов</translation>
    </message>
    <message>
        <source>Object movements are already locked!</source>
        <translation>Перемещения объектов уже заблокированы!</translation>
    </message>
    <message>
        <source>Object grouping are already locked!</source>
        <translation>Группировка объектов уже заблокирована!</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::OptimizeDialog</name>
    <message>
        <source>Optimization</source>
        <translation>Оптимизация</translation>
    </message>
    <message>
        <source>Face treshold:</source>
        <translation>Порог граней:</translation>
    </message>
    <message>
        <source>Min angle:</source>
        <translation>Мин. угол:</translation>
    </message>
    <message>
        <source>Min triangle edge:</source>
        <translation>Мин. ребро треугольника:</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::OrientationTabWidget</name>
    <message>
        <source>Pick orientation points</source>
        <translation>Выбрать точки ориентации</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Frankfort plane:</source>
        <translation>Франкфуртская плоскость:</translation>
    </message>
    <message>
        <source>Two Porion points</source>
        <translation>Две точки порион</translation>
    </message>
    <message>
        <source>Two Orbitale points</source>
        <translation>Две точки орбиталь</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Спереди</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Влево</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Вправо</translation>
    </message>
    <message>
        <source>Natural head positioning</source>
        <translation>Естественное положение головы</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PARIndexBuccalOcclusionWidget</name>
    <message>
        <source>PAR Index buccal occlusion</source>
        <translation>Индекс PAR, щёчная окклюзия</translation>
    </message>
    <message>
        <source>Antero - posterior</source>
        <translation>Переднезадний</translation>
    </message>
    <message>
        <source>Good interdigitation Class I,II and III</source>
        <translation>Хорошая интеркуспидация, класс I, II и III</translation>
    </message>
    <message>
        <source>Less than half unit discrepancy</source>
        <translation>Несоответствие меньше половины единицы</translation>
    </message>
    <message>
        <source>Half a unit discrepancy (cusp to cusp)</source>
        <translation>Несоответствие в половину единицы (бугор к бугру)</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Вертикально</translation>
    </message>
    <message>
        <source>No discrepancy in intercuspation</source>
        <translation>Нет несоответствия в интеркуспидации</translation>
    </message>
    <message>
        <source>Lateral open bite on at least two teeth greater than 2mm</source>
        <translation>Боковой открытый прикус не менее чем на двух зубах больше 2 мм</translation>
    </message>
    <message>
        <source>Transverse</source>
        <translation>Трансверсально</translation>
    </message>
    <message>
        <source>No cross-bite</source>
        <translation>Нет перекрёстного прикуса</translation>
    </message>
    <message>
        <source>Cross-bite tendency</source>
        <translation>Тенденция к перекрёстному прикусу</translation>
    </message>
    <message>
        <source>Single tooth in cross-bite</source>
        <translation>Один зуб в перекрёстном прикусе</translation>
    </message>
    <message>
        <source>More than one tooth in cross-bite</source>
        <translation>Больше одного зуба в перекрёстном прикусе</translation>
    </message>
    <message>
        <source>More than one tooth in scissor bite</source>
        <translation>Больше одного зуба в ножницеобразном прикусе</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PARIndexCenterlineWidget</name>
    <message>
        <source>PAR Index centerline</source>
        <translation>Индекс PAR, средняя линия</translation>
    </message>
    <message>
        <source>Centerline</source>
        <translation>Средняя линия</translation>
    </message>
    <message>
        <source>Coincident and up to one-quarter lower incisor width</source>
        <translation>Совпадает или до четверти ширины нижнего резца</translation>
    </message>
    <message>
        <source>One-quarter to one-half lower incisor width</source>
        <translation>От четверти до половины ширины нижнего резца</translation>
    </message>
    <message>
        <source>Greater than one-half lower incisor width</source>
        <translation>Больше половины ширины нижнего резца</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PARIndexOverbiteWidget</name>
    <message>
        <source>PAR Index overbite</source>
        <translation>Индекс PAR, вертикальное перекрытие</translation>
    </message>
    <message>
        <source>Open bite</source>
        <translation>Открытый прикус</translation>
    </message>
    <message>
        <source>No open bite</source>
        <translation>Нет открытого прикуса</translation>
    </message>
    <message>
        <source>From measurement</source>
        <translation>Из измерения</translation>
    </message>
    <message>
        <source>Make overbite</source>
        <translation>Создать вертикальное перекрытие</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Вертикальное перекрытие</translation>
    </message>
    <message>
        <source>Less than or equal to one third coverage of the lower incisor</source>
        <translation>Перекрытие нижнего резца не больше одной трети</translation>
    </message>
    <message>
        <source>Greater than one-third, but less than two-thirds coverage of the lower incisor</source>
        <translation>Перекрытие нижнего резца больше одной трети, но меньше двух третей</translation>
    </message>
    <message>
        <source>Greater then two-thirds coverage of the lower incisor</source>
        <translation>Перекрытие нижнего резца больше двух третей</translation>
    </message>
    <message>
        <source>Greater than or equal of full tooth coverage</source>
        <translation>Перекрытие на всю коронку зуба или больше</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показать</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PARIndexOverjetWidget</name>
    <message>
        <source>PAR Index overjet</source>
        <translation>Индекс PAR, сагиттальное перекрытие</translation>
    </message>
    <message>
        <source>Overjet</source>
        <translation>Сагиттальное перекрытие</translation>
    </message>
    <message>
        <source>From measurement</source>
        <translation>Из измерения</translation>
    </message>
    <message>
        <source>Make overjet</source>
        <translation>Создать сагиттальное перекрытие</translation>
    </message>
    <message>
        <source>Anterior cross bites</source>
        <translation>Передние перекрёстные прикусы</translation>
    </message>
    <message>
        <source>No discrepancy</source>
        <translation>Нет несоответствия</translation>
    </message>
    <message>
        <source>One or more teeth edge to edge</source>
        <translation>Один или несколько зубов в прямом контакте (край в край)</translation>
    </message>
    <message>
        <source>One single tooth in cross-bite</source>
        <translation>Один зуб в перекрёстном прикусе</translation>
    </message>
    <message>
        <source>Two teeth in cross-bite</source>
        <translation>Два зуба в перекрёстном прикусе</translation>
    </message>
    <message>
        <source>More than two teeth in cross-bite</source>
        <translation>Больше двух зубов в перекрёстном прикусе</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показать</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PARIndexSegmentSumWidget</name>
    <message>
        <source>PAR Index segment</source>
        <translation>Индекс PAR, сегмент</translation>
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
        <translation>Позиционирование имплантатов верхней челюсти</translation>
    </message>
    <message>
        <source>Mandible implant positioning</source>
        <translation>Позиционирование имплантатов нижней челюсти</translation>
    </message>
    <message>
        <source>Change size</source>
        <translation>Изменить размер</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Размер:</translation>
    </message>
    <message>
        <source>Th:</source>
        <translation>Т:</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>мм</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Hu</source>
        <translation>HU</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>Резкость</translation>
    </message>
    <message>
        <source>Add implant</source>
        <translation>Добавить имплантат</translation>
    </message>
    <message>
        <source>Add mandible implant</source>
        <translation>Добавить имплантат нижней челюсти</translation>
    </message>
    <message>
        <source>Add maxilla implant</source>
        <translation>Добавить имплантат верхней челюсти</translation>
    </message>
    <message>
        <source>Add point after</source>
        <translation>Добавить точку после</translation>
    </message>
    <message>
        <source>Add point before</source>
        <translation>Добавить точку перед</translation>
    </message>
    <message>
        <source>Finish nerve points</source>
        <translation>Завершить точки нерва</translation>
    </message>
    <message>
        <source>Remove point</source>
        <translation>Удалить точку</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PanoramicWidget</name>
    <message>
        <source>Change thickness</source>
        <translation>Изменить толщину</translation>
    </message>
    <message>
        <source>Thickness:</source>
        <translation>Толщина:</translation>
    </message>
    <message>
        <source>Change distanse between slices</source>
        <translation>Изменить расстояние между срезами</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Расстояние:</translation>
    </message>
    <message>
        <source>Th:</source>
        <translation>Т:</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>мм</translation>
    </message>
    <message>
        <source>Sl:</source>
        <translation>Ср:</translation>
    </message>
    <message>
        <source>MPR</source>
        <translation>MPR</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Hu</source>
        <translation>HU</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>Резкость</translation>
    </message>
    <message>
        <source>[mm]</source>
        <translation>[мм]</translation>
    </message>
    <message>
        <source>Add implant</source>
        <translation>Добавить имплантат</translation>
    </message>
    <message>
        <source>Add mandible implant</source>
        <translation>Добавить имплантат нижней челюсти</translation>
    </message>
    <message>
        <source>Add maxilla implant</source>
        <translation>Добавить имплантат верхней челюсти</translation>
    </message>
    <message>
        <source>Add point after</source>
        <translation>Добавить точку после</translation>
    </message>
    <message>
        <source>Add point before</source>
        <translation>Добавить точку перед</translation>
    </message>
    <message>
        <source>Finish nerve points</source>
        <translation>Завершить точки нерва</translation>
    </message>
    <message>
        <source>Remove point</source>
        <translation>Удалить точку</translation>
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
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Repeat password</source>
        <translation>Повторите пароль</translation>
    </message>
    <message>
        <source>Password is too short (at least 5 characters)!</source>
        <translation>Пароль слишком короткий (не менее 5 символов)!</translation>
    </message>
    <message>
        <source>Passwords do not match!</source>
        <translation>Пароли не совпадают!</translation>
    </message>
    <message>
        <source>Password is incorrect!</source>
        <translation>Неверный пароль!</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PersonalInformationDialog</name>
    <message>
        <source>Personal information</source>
        <translation>Личные данные</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Surname:</source>
        <translation>Фамилия:</translation>
    </message>
    <message>
        <source>PESEL:</source>
        <translation>Идентификационный номер:</translation>
    </message>
    <message>
        <source>Born</source>
        <translation>Родился</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Дата:</translation>
    </message>
    <message>
        <source>Place:</source>
        <translation>Место:</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Контакты</translation>
    </message>
    <message>
        <source>Phone:</source>
        <translation>Телефон:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>Эл. почта:</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Заметка</translation>
    </message>
    <message>
        <source>Questionnaire</source>
        <translation>Анкета</translation>
    </message>
    <message>
        <source>Questionnaire no filled yet</source>
        <translation>Анкета ещё не заполнена</translation>
    </message>
    <message>
        <source>Fill data from pool</source>
        <translation>Заполнить данными из базы</translation>
    </message>
    <message>
        <source>Adress</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Улица</translation>
    </message>
    <message>
        <source>House</source>
        <translation>Дом</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Город</translation>
    </message>
    <message>
        <source>Post code</source>
        <translation>Почтовый индекс</translation>
    </message>
    <message>
        <source>Treatment</source>
        <translation>Лечение</translation>
    </message>
    <message>
        <source>Treatment completed</source>
        <translation>Лечение завершено</translation>
    </message>
    <message>
        <source>Treatment start</source>
        <translation>Начало лечения</translation>
    </message>
    <message>
        <source>Treatment end</source>
        <translation>Окончание лечения</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Фото</translation>
    </message>
    <message>
        <source>Pick photo from model pictures</source>
        <translation>Выбрать фото из изображений модели</translation>
    </message>
    <message>
        <source>Pick photo from disc</source>
        <translation>Выбрать фото с диска</translation>
    </message>
    <message>
        <source>Document archive</source>
        <translation>Архив документов</translation>
    </message>
    <message>
        <source>Add scan</source>
        <translation>Добавить скан</translation>
    </message>
    <message>
        <source>Open patient model</source>
        <translation>Открыть модель пациента</translation>
    </message>
    <message>
        <source>Guardians</source>
        <translation>Опекуны</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>Nowy pacjent</source>
        <translation>Новый пациент</translation>
    </message>
    <message>
        <source>Patient:</source>
        <translation>Пациент:</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>не задано</translation>
    </message>
    <message>
        <source>Quit without saving</source>
        <translation>Выйти без сохранения</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>Выбрать изображение</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Select picture</source>
        <translation>Выберите изображение</translation>
    </message>
    <message>
        <source>Image files (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</source>
        <translation>Файлы изображений (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</translation>
    </message>
    <message>
        <source>Add picture to the model</source>
        <translation>Добавить изображение к модели</translation>
    </message>
    <message>
        <source>File load error. Format is not recognizable.</source>
        <translation>Ошибка загрузки файла. Формат не распознан.</translation>
    </message>
    <message>
        <source>Please fill at least name and surname fields!</source>
        <translation>Заполните хотя бы поля имени и фамилии!</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Предупреждение!</translation>
    </message>
    <message>
        <source>Do you really want to add this patient without telephone number?</source>
        <translation>Вы действительно хотите добавить этого пациента без номера телефона?</translation>
    </message>
    <message>
        <source>Confirm quiting</source>
        <translation>Подтверждение выхода</translation>
    </message>
    <message>
        <source>Are you sure you want to quit without saving?</source>
        <translation>Вы уверены, что хотите выйти без сохранения?</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PhantomToothDialog</name>
    <message>
        <source>Use phantom</source>
        <translation>Использовать фантом</translation>
    </message>
    <message>
        <source>Use cuboid</source>
        <translation>Использовать параллелепипед</translation>
    </message>
    <message>
        <source>Use mirrored</source>
        <translation>Использовать зеркальный</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Принять</translation>
    </message>
    <message>
        <source>Choose phantom teeth</source>
        <translation>Выберите фантомные зубы</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Зуб %1</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PictureInfoDialog</name>
    <message>
        <source>Picture information</source>
        <translation>Сведения об изображении</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Префикс</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Append name</source>
        <translation>Добавить название</translation>
    </message>
    <message>
        <source>Allow add predefined name to file name</source>
        <translation>Разрешить добавлять стандартное название к имени файла</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Откалибровать</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Обрезать</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Вращать</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Настройка</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Cancel all</source>
        <translation>Отменить все</translation>
    </message>
    <message>
        <source>Crop picture</source>
        <translation>Обрезать изображение</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PictureTabWidget</name>
    <message>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>Take picture</source>
        <translation>Сделать снимок</translation>
    </message>
    <message>
        <source>Add picture</source>
        <translation>Добавить изображение</translation>
    </message>
    <message>
        <source>Export picture</source>
        <translation>Экспортировать изображение</translation>
    </message>
    <message>
        <source>Export all pictures</source>
        <translation>Экспортировать все изображения</translation>
    </message>
    <message>
        <source>Calibrate picture</source>
        <translation>Откалибровать изображение</translation>
    </message>
    <message>
        <source>Crop picture</source>
        <translation>Обрезать изображение</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Вращать</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Set as smile design</source>
        <translation>Задать как дизайн улыбки</translation>
    </message>
    <message>
        <source>Set as personal</source>
        <translation>Задать как личное</translation>
    </message>
    <message>
        <source>Print picture</source>
        <translation>Печать изображения</translation>
    </message>
    <message>
        <source>Show external pictures</source>
        <translation>Показать внешние изображения</translation>
    </message>
    <message>
        <source>Show pictures from model directory</source>
        <translation>Показать изображения из папки модели</translation>
    </message>
    <message>
        <source>Show pictures only from active model</source>
        <translation>Показывать изображения только активной модели</translation>
    </message>
    <message>
        <source>Generate cephalometry picture</source>
        <translation>Создать цефалометрическое изображение</translation>
    </message>
    <message>
        <source>Set as cephalogram</source>
        <translation>Задать как телерентгенограмму</translation>
    </message>
    <message>
        <source>Change picture name and description</source>
        <translation>Изменить название и описание изображения</translation>
    </message>
    <message>
        <source>Remove picture</source>
        <translation>Удалить изображение</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Повернуть влево</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Повернуть вправо</translation>
    </message>
    <message>
        <source>Mirror horizontaly</source>
        <translation>Отразить по горизонтали</translation>
    </message>
    <message>
        <source>Mirror verticaly</source>
        <translation>Отразить по вертикали</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Show as floating window</source>
        <translation>Показать в плавающем окне</translation>
    </message>
    <message>
        <source>Compare with model</source>
        <translation>Сравнить с моделью</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>Foreground</source>
        <translation>Передний план</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Влево</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Вправо</translation>
    </message>
    <message>
        <source>Reset picture planes</source>
        <translation>Сбросить плоскости изображения</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; cannot be a file name: it must not be empty or hold &quot;/&quot;, &quot;\&quot;, &quot;..&quot; or control characters.</source>
        <translation>Название &quot;%1&quot; не может быть именем файла: оно не должно быть пустым или содержать &quot;/&quot;, &quot;\&quot;, &quot;..&quot; или управляющие символы.</translation>
    </message>
    <message>
        <source>Picture name</source>
        <translation>Название изображения</translation>
    </message>
    <message>
        <source>Picture already exists</source>
        <translation>Изображение уже существует</translation>
    </message>
    <message>
        <source>Please change name of the picture</source>
        <translation>Измените название изображения</translation>
    </message>
    <message>
        <source>The picture file %1 could not be renamed.</source>
        <translation>Не удалось переименовать файл изображения %1.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Вопрос</translation>
    </message>
    <message>
        <source>Do you want delete picture &quot;%1&quot;?</source>
        <translation>Удалить изображение &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>The picture file %1 could not be removed.</source>
        <translation>Не удалось удалить файл изображения %1.</translation>
    </message>
    <message>
        <source>Selected picture</source>
        <translation>Выбранное изображение</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Apply to new</source>
        <translation>Применить к новым</translation>
    </message>
    <message>
        <source>The picture of the view could not be saved to %1.</source>
        <translation>Не удалось сохранить изображение вида в %1.</translation>
    </message>
    <message>
        <source>No temporary file can be made in %1.</source>
        <translation>В %1 нельзя создать временный файл.</translation>
    </message>
    <message>
        <source>Add picture to the model</source>
        <translation>Добавить изображение к модели</translation>
    </message>
    <message>
        <source>File load error</source>
        <translation>Ошибка загрузки файла</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)</source>
        <translation>Файлы изображений (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)</translation>
    </message>
    <message>
        <source>File load error. Format is not recognizable.</source>
        <translation>Ошибка загрузки файла. Формат не распознан.</translation>
    </message>
    <message>
        <source>Image files (*.%1)</source>
        <translation>Файлы изображений (*.%1)</translation>
    </message>
    <message>
        <source>File save error: %1</source>
        <translation>Ошибка сохранения файла: %1</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PictureWidget</name>
    <message>
        <source>Head</source>
        <translation>Голова</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>Стопы</translation>
    </message>
    <message>
        <source>Posterior</source>
        <translation>Сзади</translation>
    </message>
    <message>
        <source>Anterior</source>
        <translation>Спереди</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PlaneToPlaneMeasurementWidget</name>
    <message>
        <source>Plane to plane measurement</source>
        <translation>Измерение плоскость к плоскости</translation>
    </message>
    <message>
        <source>First plane</source>
        <translation>Первая плоскость</translation>
    </message>
    <message>
        <source>Second plane</source>
        <translation>Вторая плоскость</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ProjectOnPlaneWidget</name>
    <message>
        <source>Project on plane</source>
        <translation>Проецировать на плоскость</translation>
    </message>
    <message>
        <source>Project measurements on plane</source>
        <translation>Проецировать измерения на плоскость</translation>
    </message>
    <message>
        <source>Project maxilla teeth measurements on plane</source>
        <translation>Проецировать измерения зубов верхней челюсти на плоскость</translation>
    </message>
    <message>
        <source>Project mandible teeth measurements on plane</source>
        <translation>Проецировать измерения зубов нижней челюсти на плоскость</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::RotatePictureWidget</name>
    <message>
        <source>Rotate</source>
        <translation>Вращать</translation>
    </message>
    <message>
        <source>Crop automaticly</source>
        <translation>Обрезать автоматически</translation>
    </message>
    <message>
        <source>Mirror verticaly</source>
        <translation>Отразить по вертикали</translation>
    </message>
    <message>
        <source>Mirror horizontaly</source>
        <translation>Отразить по горизонтали</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Повернуть вправо</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Повернуть влево</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::RusianCardWizard</name>
    <message>
        <source>Pick photo from model pictures</source>
        <translation>Выбрать фото из изображений модели</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>Выбрать изображение</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::RusianPluginTabWidget</name>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>No cephalometry has been made</source>
        <translation>Цефалометрия не выполнена</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::STLImportDialog</name>
    <message>
        <source>Center 3D geometry</source>
        <translation>Центрировать 3D-геометрию</translation>
    </message>
    <message>
        <source>Invert 3D geometry</source>
        <translation>Инвертировать 3D-геометрию</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>STL Import options</source>
        <translation>Параметры импорта STL</translation>
    </message>
    <message>
        <source>Select file import options</source>
        <translation>Выберите параметры импорта файла</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Масштаб:</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::SavePrintToFileDialog</name>
    <message>
        <source>File format</source>
        <translation>Формат файла</translation>
    </message>
    <message>
        <source>Save to CSV</source>
        <translation>Сохранить в CSV</translation>
    </message>
    <message>
        <source>Save to PDF</source>
        <translation>Сохранить в PDF</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ScanBodiesLibraryDialog</name>
    <message>
        <source>Scan bodies library</source>
        <translation>Библиотека скан-боди</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Use Scan body</source>
        <translation>Использовать скан-боди</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Scan bodies import</source>
        <translation>Импорт скан-боди</translation>
    </message>
    <message>
        <source>Found %1 scan bodies ready to import</source>
        <translation>Найдено скан-боди для импорта: %1</translation>
    </message>
    <message>
        <source>Error during importing library</source>
        <translation>Ошибка при импорте библиотеки</translation>
    </message>
    <message>
        <source>Imported %1 scan bodies.
Skiped %2 scan bodies.
Overwritten %3 scan bodies.</source>
        <translation>Импортировано скан-боди: %1.
Пропущено: %2.
Перезаписано: %3.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ScrollTextWidget</name>
    <message>
        <source>Edit note</source>
        <translation>Редактировать заметку</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::SelectionTabWidget</name>
    <message>
        <source>Selection</source>
        <translation>Выделение</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Начать</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Инвертировать</translation>
    </message>
    <message>
        <source>Brush size:</source>
        <translation>Размер кисти:</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::SemiAutomaticSetupDialog</name>
    <message>
        <source>Semi automatic setup settings</source>
        <translation>Настройки полуавтоматического сетапа</translation>
    </message>
    <message>
        <source>Current contour length: </source>
        <translation>Текущая длина контура: </translation>
    </message>
    <message>
        <source>Current width 3-3: </source>
        <translation>Текущая ширина 3-3: </translation>
    </message>
    <message>
        <source>Current width 6-6: </source>
        <translation>Текущая ширина 6-6: </translation>
    </message>
    <message>
        <source>Current height: </source>
        <translation>Текущая высота: </translation>
    </message>
    <message>
        <source>Current length: </source>
        <translation>Текущая длина: </translation>
    </message>
    <message>
        <source>Upper arch</source>
        <translation>Верхняя дуга</translation>
    </message>
    <message>
        <source>Lower arch</source>
        <translation>Нижняя дуга</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Начать</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Select brackets library</source>
        <translation>Выбрать библиотеку брекетов</translation>
    </message>
    <message>
        <source>Brackets</source>
        <translation>Брекеты</translation>
    </message>
    <message>
        <source>Please select bracket set for upper arch</source>
        <translation>Выберите набор брекетов для верхней дуги</translation>
    </message>
    <message>
        <source>Please select bracket set for lower arch</source>
        <translation>Выберите набор брекетов для нижней дуги</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::SendFeedbackDialog</name>
    <message>
        <source>Send feedback</source>
        <translation>Отправить отзыв</translation>
    </message>
    <message>
        <source> User info </source>
        <translation> Сведения о пользователе </translation>
    </message>
    <message>
        <source> Feedback info </source>
        <translation> Сведения об отзыве </translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>Эл. почта:</translation>
    </message>
    <message>
        <source>Telephone:</source>
        <translation>Телефон:</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>Тема:</translation>
    </message>
    <message>
        <source>Send this feedback also to my email</source>
        <translation>Отправить этот отзыв и на мою эл. почту</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Email error</source>
        <translation>Ошибка адреса эл. почты</translation>
    </message>
    <message>
        <source>Email is incorrect. Please check and enter again</source>
        <translation>Адрес эл. почты неверен. Проверьте и введите снова</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Сервер</translation>
    </message>
    <message>
        <source>The mail account is not set up.</source>
        <translation>Почтовая учётная запись не настроена.</translation>
    </message>
    <message>
        <source>Message sent!

</source>
        <translation>Сообщение отправлено!

</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ShortcutsDialog</name>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Assign</source>
        <translation>Назначить</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>Сбросить по умолчанию</translation>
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
        <translation>Задать сочетания клавиш</translation>
    </message>
    <message>
        <source>Assign new shortcut</source>
        <translation>Назначить новое сочетание клавиш</translation>
    </message>
    <message>
        <source>Shortcut for selected operation:</source>
        <translation>Сочетание клавиш для выбранной операции:</translation>
    </message>
    <message>
        <source>New shortcut is already assigned to:</source>
        <translation>Новое сочетание клавиш уже назначено для:</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ShownModelName</name>
    <message>
        <source>SETUP</source>
        <translation>СЕТАП</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::SurgeryTabWidget</name>
    <message>
        <source>Cut 3D object by planes</source>
        <translation>Разрезать 3D-объект плоскостями</translation>
    </message>
    <message>
        <source>Cut (inside)</source>
        <translation>Разрезать (внутри)</translation>
    </message>
    <message>
        <source>Cut (outside)</source>
        <translation>Разрезать (снаружи)</translation>
    </message>
    <message>
        <source>Cut (upper part)</source>
        <translation>Разрезать (верхняя часть)</translation>
    </message>
    <message>
        <source>Cut (lower part)</source>
        <translation>Разрезать (нижняя часть)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>No point of the cutting polygon is picked yet. Pick its points with right clicks in a 3D view.</source>
        <translation>Ещё не выбрана ни одна точка секущего многоугольника. Выберите его точки щелчками правой кнопкой мыши в 3D-виде.</translation>
    </message>
    <message>
        <source>The edge from the last point back to the first crosses another edge of the polygon. Cancel and pick the points again.</source>
        <translation>Ребро от последней точки обратно к первой пересекает другое ребро многоугольника. Отмените и выберите точки заново.</translation>
    </message>
    <message>
        <source>Check if plane &apos;back&apos; and &apos;front&apos; positions are outside object structure</source>
        <translation>Проверьте, находятся ли положения плоскостей &apos;сзади&apos; и &apos;спереди&apos; вне структуры объекта</translation>
    </message>
    <message>
        <source>Cutting 3D object error</source>
        <translation>Ошибка разрезания 3D-объекта</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::SurgicalGuideDialog</name>
    <message>
        <source>Surgical Guide</source>
        <translation>Хирургический шаблон</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Patient name</source>
        <translation>Имя пациента</translation>
    </message>
    <message>
        <source>Journal number</source>
        <translation>Номер журнала</translation>
    </message>
    <message>
        <source>Virtual surgery plan type</source>
        <translation>Тип виртуального плана операции</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Верхняя челюсть</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Нижняя челюсть</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Обе</translation>
    </message>
    <message>
        <source>Lower jaw objects</source>
        <translation>Объекты нижней челюсти</translation>
    </message>
    <message>
        <source>Before treatment objects</source>
        <translation>Объекты до лечения</translation>
    </message>
    <message>
        <source>After treatment objects</source>
        <translation>Объекты после лечения</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::TabVisibility</name>
    <message>
        <source>Move tab up</source>
        <translation>Переместить вкладку вверх</translation>
    </message>
    <message>
        <source>Move tab down</source>
        <translation>Переместить вкладку вниз</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::TakePictureDialog</name>
    <message>
        <source>Take picture</source>
        <translation>Сделать снимок</translation>
    </message>
    <message>
        <source>Picture location</source>
        <translation>Расположение изображения</translation>
    </message>
    <message>
        <source>Inside model file</source>
        <translation>Внутри файла модели</translation>
    </message>
    <message>
        <source>In global picture directory</source>
        <translation>В глобальной папке изображений</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Keep proportion</source>
        <translation>Сохранять пропорции</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Пиксели</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Дюймы</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Высота</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Качество</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низкое</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Высокое</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::TeethSegmentationBatchDialog</name>
    <message>
        <source>Add files</source>
        <translation>Добавить файлы</translation>
    </message>
    <message>
        <source>Remove unselected files</source>
        <translation>Удалить невыбранные файлы</translation>
    </message>
    <message>
        <source>Select none</source>
        <translation>Снять выделение</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Teeth segmentation batch mode</source>
        <translation>Пакетный режим сегментации зубов</translation>
    </message>
    <message>
        <source>Added files</source>
        <translation>Добавленные файлы</translation>
    </message>
    <message>
        <source>Adding files to batch mode</source>
        <translation>Добавление файлов в пакетный режим</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Выбрать все</translation>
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
        <translation>Низкое качество</translation>
    </message>
    <message>
        <source>Standard quality</source>
        <translation>Стандартное качество</translation>
    </message>
    <message>
        <source>High quality (requires more VRAM on graphics card)</source>
        <translation>Высокое качество (требует больше видеопамяти)</translation>
    </message>
    <message>
        <source>Volume texture quality</source>
        <translation>Качество текстуры объёма</translation>
    </message>
    <message>
        <source>Select quality of volume visualization</source>
        <translation>Выберите качество визуализации объёма</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::TipDialog</name>
    <message>
        <source>Tips</source>
        <translation>Советы</translation>
    </message>
    <message>
        <source>Show tips</source>
        <translation>Показывать советы</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ToothChart</name>
    <message>
        <source>Tooth %1</source>
        <translation>Зуб %1</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ToothColorPicker</name>
    <message>
        <source>Tooth color</source>
        <translation>Цвет зуба</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Палитра</translation>
    </message>
    <message>
        <source>Apply to all teeth</source>
        <translation>Применить ко всем зубам</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Custom color</source>
        <translation>Свой цвет</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::TreatmentScheduleWizard</name>
    <message>
        <source>Treatment schedule</source>
        <translation>План лечения</translation>
    </message>
    <message>
        <source>1. Main problem</source>
        <translation>1. Основная проблема</translation>
    </message>
    <message>
        <source>2. Do this person need pre-treatment orthodontic?</source>
        <translation>2. Нужно ли этому человеку предварительное ортодонтическое лечение?</translation>
    </message>
    <message>
        <source>3. Diagnosis</source>
        <translation>3. Диагноз</translation>
    </message>
    <message>
        <source>4. Treatment schedule</source>
        <translation>4. План лечения</translation>
    </message>
    <message>
        <source>5. Other info</source>
        <translation>5. Прочие сведения</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Название аппарата</translation>
    </message>
    <message>
        <source>Device time</source>
        <translation>Время ношения аппарата</translation>
    </message>
    <message>
        <source>Add device</source>
        <translation>Добавить аппарат</translation>
    </message>
    <message>
        <source>Save device</source>
        <translation>Сохранить аппарат</translation>
    </message>
    <message>
        <source>Remove selected device</source>
        <translation>Удалить выбранный аппарат</translation>
    </message>
    <message>
        <source>Please fill device&apos;s name</source>
        <translation>Введите название аппарата</translation>
    </message>
    <message>
        <source>Add device info</source>
        <translation>Добавить сведения об аппарате</translation>
    </message>
    <message>
        <source>Wire name</source>
        <translation>Название дуги</translation>
    </message>
    <message>
        <source>Wire time</source>
        <translation>Время дуги</translation>
    </message>
    <message>
        <source>Add Wire</source>
        <translation>Добавить дугу</translation>
    </message>
    <message>
        <source>Save Wire</source>
        <translation>Сохранить дугу</translation>
    </message>
    <message>
        <source>Remove selected Wire</source>
        <translation>Удалить выбранную дугу</translation>
    </message>
    <message>
        <source>Please fill wire&apos;s name</source>
        <translation>Введите название дуги</translation>
    </message>
    <message>
        <source>Add wire info</source>
        <translation>Добавить сведения о дуге</translation>
    </message>
    <message>
        <source>Treatment name</source>
        <translation>Название лечения</translation>
    </message>
    <message>
        <source>Treatment time</source>
        <translation>Время лечения</translation>
    </message>
    <message>
        <source>Add Treatment</source>
        <translation>Добавить лечение</translation>
    </message>
    <message>
        <source>Save Treatment</source>
        <translation>Сохранить лечение</translation>
    </message>
    <message>
        <source>Remove selected Treatment</source>
        <translation>Удалить выбранное лечение</translation>
    </message>
    <message>
        <source>Please fill treatment&apos;s name</source>
        <translation>Введите название лечения</translation>
    </message>
    <message>
        <source>Add treatment info</source>
        <translation>Добавить сведения о лечении</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>ДА</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>НЕТ</translation>
    </message>
    <message>
        <source>Treatment goal</source>
        <translation>Цель лечения</translation>
    </message>
    <message>
        <source>Treatment main description</source>
        <translation>Основное описание лечения</translation>
    </message>
    <message>
        <source>Used brackets</source>
        <translation>Используемые брекеты</translation>
    </message>
    <message>
        <source>Used medical devices</source>
        <translation>Используемые медицинские изделия</translation>
    </message>
    <message>
        <source>Wires</source>
        <translation>Дуги</translation>
    </message>
    <message>
        <source>Visits frequency</source>
        <translation>Частота визитов</translation>
    </message>
    <message>
        <source>Additional treatments</source>
        <translation>Дополнительное лечение</translation>
    </message>
    <message>
        <source>Treatment recomendations</source>
        <translation>Рекомендации по лечению</translation>
    </message>
    <message>
        <source>Retention recomendations</source>
        <translation>Рекомендации по ретенции</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Defined sequences</source>
        <translation>Заданные последовательности</translation>
    </message>
    <message>
        <source>Add sequence for crowding &lt; 4 mm</source>
        <translation>Добавить последовательность для скученности &lt; 4 мм</translation>
    </message>
    <message>
        <source>Add sequence for crowding &gt; 4 mm</source>
        <translation>Добавить последовательность для скученности &gt; 4 мм</translation>
    </message>
    <message>
        <source>Please enter correct number of weeks</source>
        <translation>Введите правильное число недель</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::VectorsTabWidget</name>
    <message>
        <source>Vectors</source>
        <translation>Векторы</translation>
    </message>
    <message>
        <source>Show vector lines</source>
        <translation>Показать линии векторов</translation>
    </message>
    <message>
        <source>Add new calculation</source>
        <translation>Добавить новый расчёт</translation>
    </message>
    <message>
        <source>Add new vector</source>
        <translation>Добавить новый вектор</translation>
    </message>
    <message>
        <source>Calculations</source>
        <translation>Расчёты</translation>
    </message>
    <message>
        <source>Input vectors</source>
        <translation>Входные векторы</translation>
    </message>
    <message>
        <source>Change vector magnitude</source>
        <translation>Изменить величину вектора</translation>
    </message>
    <message>
        <source>Align view to plane</source>
        <translation>Выровнять вид по плоскости</translation>
    </message>
    <message>
        <source>Change calculation name</source>
        <translation>Изменить название расчёта</translation>
    </message>
    <message>
        <source>Remove calculation</source>
        <translation>Удалить расчёт</translation>
    </message>
    <message>
        <source>Make calculation copy</source>
        <translation>Создать копию расчёта</translation>
    </message>
    <message>
        <source>Show vector coordinates</source>
        <translation>Показать координаты вектора</translation>
    </message>
    <message>
        <source>Current selected calculation: </source>
        <translation>Текущий выбранный расчёт: </translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Входные данные</translation>
    </message>
    <message>
        <source>Add new vector by double click on model</source>
        <translation>Добавить новый вектор двойным щелчком по модели</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Результаты</translation>
    </message>
    <message>
        <source>Cut by plane</source>
        <translation>Разрезать плоскостью</translation>
    </message>
    <message>
        <source>Clear cut</source>
        <translation>Очистить разрез</translation>
    </message>
    <message>
        <source>Distance to plane from second POA</source>
        <translation>Расстояние до плоскости от второй точки приложения силы</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Create new calculation first!</source>
        <translation>Сначала создайте новый расчёт!</translation>
    </message>
    <message>
        <source>Calculation #</source>
        <translation>Расчёт №</translation>
    </message>
    <message>
        <source>Position </source>
        <translation>Положение </translation>
    </message>
    <message>
        <source>Rotation </source>
        <translation>Вращение </translation>
    </message>
    <message>
        <source>Force:</source>
        <translation>Сила:</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Errir</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Cant add more vectors to this calculation</source>
        <translation>В этот расчёт нельзя добавить больше векторов</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Расчёт</translation>
    </message>
    <message>
        <source>Input calculation name:</source>
        <translation>Введите название расчёта:</translation>
    </message>
    <message>
        <source>Remove?</source>
        <translation>Удалить?</translation>
    </message>
    <message>
        <source>Do you want remove this calculation? This action can not be undone!</source>
        <translation>Удалить этот расчёт? Это действие нельзя отменить!</translation>
    </message>
    <message>
        <source>Vector force</source>
        <translation>Сила вектора</translation>
    </message>
    <message>
        <source>Input new vector force in</source>
        <translation>Введите новую силу вектора в</translation>
    </message>
    <message>
        <source>Start point</source>
        <translation>Начальная точка</translation>
    </message>
    <message>
        <source>Vector coordinates</source>
        <translation>Координаты вектора</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::VersionHistoryDialog</name>
    <message>
        <source>Vexaplan version 3.0</source>
        <translation>Vexaplan версия 3.0</translation>
    </message>
    <message>
        <source>MacOS support</source>
        <translation>Поддержка MacOS</translation>
    </message>
    <message>
        <source>Undo/Redo support in all functions</source>
        <translation>Отмена/повтор во всех функциях</translation>
    </message>
    <message>
        <source>Teeth segmentation support</source>
        <translation>Поддержка сегментации зубов</translation>
    </message>
    <message>
        <source>Different skins</source>
        <translation>Разные темы оформления</translation>
    </message>
    <message>
        <source>Multiple planes support</source>
        <translation>Поддержка нескольких плоскостей</translation>
    </message>
    <message>
        <source>Vexaplan version 2.8</source>
        <translation>Vexaplan версия 2.8</translation>
    </message>
    <message>
        <source>Adding and calibrating images to the model</source>
        <translation>Добавление и калибровка изображений модели</translation>
    </message>
    <message>
        <source>Superimposition of condyle points using XRay picture</source>
        <translation>Совмещение точек мыщелков по рентгеновскому снимку</translation>
    </message>
    <message>
        <source>1:1 model printouts</source>
        <translation>Распечатки моделей 1:1</translation>
    </message>
    <message>
        <source>Changes in STL export</source>
        <translation>Изменения в экспорте STL</translation>
    </message>
    <message>
        <source>Vexaplan version 2.6</source>
        <translation>Vexaplan версия 2.6</translation>
    </message>
    <message>
        <source>Teeth with brackets placement on arches</source>
        <translation>Расстановка зубов с брекетами на дугах</translation>
    </message>
    <message>
        <source>Virtual articulator</source>
        <translation>Виртуальный артикулятор</translation>
    </message>
    <message>
        <source>Export to STL</source>
        <translation>Экспорт в STL</translation>
    </message>
    <message>
        <source>Calculation of the best occlusion translation</source>
        <translation>Расчёт перемещения для наилучшей окклюзии</translation>
    </message>
    <message>
        <source>Vexaplan version 2.4</source>
        <translation>Vexaplan версия 2.4</translation>
    </message>
    <message>
        <source>3 types of grid in all dimensions</source>
        <translation>3 типа сетки во всех измерениях</translation>
    </message>
    <message>
        <source>Additional text help (guide) to overjet</source>
        <translation>Дополнительная текстовая подсказка (руководство) к сагиттальному перекрытию</translation>
    </message>
    <message>
        <source>Symetry calculated along grid</source>
        <translation>Симметрия, рассчитываемая по сетке</translation>
    </message>
    <message>
        <source>New tab with pictures</source>
        <translation>Новая вкладка с изображениями</translation>
    </message>
    <message>
        <source>Vexaplan version 2.0</source>
        <translation>Vexaplan версия 2.0</translation>
    </message>
    <message>
        <source>PAR-index analysis</source>
        <translation>Анализ индекса PAR</translation>
    </message>
    <message>
        <source>3D occlusion</source>
        <translation>3D-окклюзия</translation>
    </message>
    <message>
        <source>&apos;Shadow tooth&apos; with initial position for setup tooth movement</source>
        <translation>&apos;Теневой зуб&apos; с исходным положением для перемещения зубов в сетапе</translation>
    </message>
    <message>
        <source>Lock arch position possibility</source>
        <translation>Возможность блокировки положения дуги</translation>
    </message>
    <message>
        <source>Vexaplan version 1.6</source>
        <translation>Vexaplan версия 1.6</translation>
    </message>
    <message>
        <source>Guides tool</source>
        <translation>Инструмент направляющих</translation>
    </message>
    <message>
        <source>New language versions and automatical handling of them</source>
        <translation>Новые языковые версии и их автоматическая обработка</translation>
    </message>
    <message>
        <source>Showing and handling 3D arch</source>
        <translation>Отображение и обработка 3D-дуги</translation>
    </message>
    <message>
        <source>Vexaplan version 1.4</source>
        <translation>Vexaplan версия 1.4</translation>
    </message>
    <message>
        <source>Arch length measurements</source>
        <translation>Измерение длины дуги</translation>
    </message>
    <message>
        <source>Ruler (visibility is configurable)</source>
        <translation>Линейка (видимость настраивается)</translation>
    </message>
    <message>
        <source>Configuration of decimal separator</source>
        <translation>Настройка десятичного разделителя</translation>
    </message>
    <message>
        <source>Vexaplan version 1.2</source>
        <translation>Vexaplan версия 1.2</translation>
    </message>
    <message>
        <source>Improved teeth transparency</source>
        <translation>Улучшенная прозрачность зубов</translation>
    </message>
    <message>
        <source>Right panel possible to hide</source>
        <translation>Возможность скрыть правую панель</translation>
    </message>
    <message>
        <source>Memory of last read model path</source>
        <translation>Запоминание последнего пути к модели</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version history</source>
        <translation>История версий</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ViewPictureWidget</name>
    <message>
        <source>View picture</source>
        <translation>Просмотр изображения</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Откалибровать</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Length [mm]</source>
        <translation>Длина [мм]</translation>
    </message>
    <message>
        <source>Set picture as cephalometry</source>
        <translation>Задать изображение как цефалометрию</translation>
    </message>
    <message>
        <source>Nose direction</source>
        <translation>Направление носа</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Вправо</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Влево</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Mirror vertically</source>
        <translation>Отразить по вертикали</translation>
    </message>
    <message>
        <source>Mirror horizontally</source>
        <translation>Отразить по горизонтали</translation>
    </message>
    <message>
        <source>Right mouse click to pick first calibration point</source>
        <translation>Щелчок правой кнопкой мыши — выбрать первую точку калибровки</translation>
    </message>
    <message>
        <source>Right mouse click to pick second calibration point</source>
        <translation>Щелчок правой кнопкой мыши — выбрать вторую точку калибровки</translation>
    </message>
    <message>
        <source>Set the distance of the points in Length [mm] and press Calibrate</source>
        <translation>Задайте расстояние между точками в поле Длина [мм] и нажмите Откалибровать</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Калибровка</translation>
    </message>
    <message>
        <source>The calibrated picture would be larger than a picture may be stored. Pick two points further apart or give a shorter length.</source>
        <translation>Откалиброванное изображение было бы больше, чем можно сохранить. Выберите две точки дальше друг от друга или задайте меньшую длину.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::VirtualArticulatorTabWidget</name>
    <message>
        <source>Pick condyle points</source>
        <translation>Выбрать точки мыщелков</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Rotation around condyles</source>
        <translation>Вращение вокруг мыщелков</translation>
    </message>
    <message>
        <source>Rotation around right condyle</source>
        <translation>Вращение вокруг правого мыщелка</translation>
    </message>
    <message>
        <source>Rotation around left condyle</source>
        <translation>Вращение вокруг левого мыщелка</translation>
    </message>
    <message>
        <source>Protrusion</source>
        <translation>Протрузия</translation>
    </message>
    <message>
        <source>Articulator examine</source>
        <translation>Исследование на артикуляторе</translation>
    </message>
    <message>
        <source>Right condyle eminence angle</source>
        <translation>Угол суставного бугорка справа</translation>
    </message>
    <message>
        <source>Left condyle eminence angle</source>
        <translation>Угол суставного бугорка слева</translation>
    </message>
    <message>
        <source>XRay picture</source>
        <translation>Рентгеновский снимок</translation>
    </message>
    <message>
        <source>Front XRay picture</source>
        <translation>Фронтальный рентгеновский снимок</translation>
    </message>
    <message>
        <source>Show animation</source>
        <translation>Показать анимацию</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>градусов</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>мм</translation>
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
        <translation>Вращение</translation>
    </message>
    <message>
        <source>y</source>
        <translation>y</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <source>Duzirurud</source>
        <translation>Duzirurud</translation>
    </message>
    <message>
        <source>Opening</source>
        <translation>Открывание</translation>
    </message>
    <message>
        <source>Laterotrusion</source>
        <translation>Латеротрузия</translation>
    </message>
    <message>
        <source>Posselt Front</source>
        <translation>Поссельт спереди</translation>
    </message>
    <message>
        <source>MVC</source>
        <translation>MVC</translation>
    </message>
    <message>
        <source>Chewing Right</source>
        <translation>Жевание справа</translation>
    </message>
    <message>
        <source>Chewing Left</source>
        <translation>Жевание слева</translation>
    </message>
    <message>
        <source>Chewing</source>
        <translation>Жевание</translation>
    </message>
    <message>
        <source>Unknown examine</source>
        <translation>Неизвестное исследование</translation>
    </message>
    <message>
        <source>The device has no vertex left of the middle: the left condyle point is put at the middle.</source>
        <translation>У устройства нет вершины слева от середины: точка левого мыщелка поставлена в середину.</translation>
    </message>
    <message>
        <source>The device has no vertex right of the middle: the right condyle point is put at the middle.</source>
        <translation>У устройства нет вершины справа от середины: точка правого мыщелка поставлена в середину.</translation>
    </message>
    <message>
        <source>The device has no vertex off the middle: both condyle points are put at the middle.</source>
        <translation>У устройства нет вершины вне середины: обе точки мыщелков поставлены в середину.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::WaferTabWidget</name>
    <message>
        <source>Height</source>
        <translation>Высота</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Верхняя челюсть</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Нижняя челюсть</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показать</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Creating wafer...</source>
        <translation>Создание хирургического сплинта...</translation>
    </message>
    <message>
        <source>Wafer</source>
        <translation>Хирургический сплинт</translation>
    </message>
    <message>
        <source>Show the wafer first.</source>
        <translation>Сначала покажите хирургический сплинт.</translation>
    </message>
    <message>
        <source>No tooth but the third molars carries a placed and accepted bracket.</source>
        <translation>Ни один зуб, кроме третьих моляров, не несёт поставленного и принятого брекета.</translation>
    </message>
    <message>
        <source>Creating wafer error</source>
        <translation>Ошибка создания хирургического сплинта</translation>
    </message>
    <message>
        <source>Error during wafer creation</source>
        <translation>Ошибка при создании хирургического сплинта</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::WhereAddResources</name>
    <message>
        <source>Where to add?</source>
        <translation>Куда добавить?</translation>
    </message>
    <message>
        <source>Main model</source>
        <translation>Основная модель</translation>
    </message>
    <message>
        <source>Active model</source>
        <translation>Активная модель</translation>
    </message>
    <message>
        <source>Where do you want to add resources?</source>
        <translation>Куда вы хотите добавить ресурсы?</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::WizardFrame</name>
    <message>
        <source>Accept</source>
        <translation>Принять</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::YesNoDialog</name>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>Zelk::FTP::Downloader</name>
    <message>
        <source>Change dir error</source>
        <translation>Ошибка смены папки</translation>
    </message>
    <message>
        <source>Change dir error (timeout)</source>
        <translation>Ошибка смены папки (тайм-аут)</translation>
    </message>
    <message>
        <source>Can not open file for writing</source>
        <translation>Не удаётся открыть файл для записи</translation>
    </message>
    <message>
        <source>Get file error</source>
        <translation>Ошибка получения файла</translation>
    </message>
    <message>
        <source>Get file error (timeout)</source>
        <translation>Ошибка получения файла (тайм-аут)</translation>
    </message>
    <message>
        <source>Delete file error</source>
        <translation>Ошибка удаления файла</translation>
    </message>
    <message>
        <source>File delete error (timeout)</source>
        <translation>Ошибка удаления файла (тайм-аут)</translation>
    </message>
    <message>
        <source>Rename file error</source>
        <translation>Ошибка переименования файла</translation>
    </message>
</context>
<context>
    <name>Zelk::FTP::FtpClient</name>
    <message>
        <source>Operation aborted</source>
        <translation>Операция прервана</translation>
    </message>
    <message>
        <source>No server host given</source>
        <translation>Не указан сервер</translation>
    </message>
    <message>
        <source>The server sent no greeting</source>
        <translation>Сервер не прислал приветствия</translation>
    </message>
    <message>
        <source>Unexpected server greeting: %1</source>
        <translation>Неожиданное приветствие сервера: %1</translation>
    </message>
    <message>
        <source>Invalid directory name</source>
        <translation>Недопустимое название папки</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>Недопустимое имя файла</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Недостаточно памяти</translation>
    </message>
    <message>
        <source>The target of the download is not open for writing</source>
        <translation>Файл назначения загрузки не открыт для записи</translation>
    </message>
    <message>
        <source>No source for the upload</source>
        <translation>Нет источника для отправки</translation>
    </message>
    <message>
        <source>The source of the upload is not readable</source>
        <translation>Источник для отправки не читается</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Нет соединения</translation>
    </message>
    <message>
        <source>Could not start the FTP session</source>
        <translation>Не удалось начать сеанс FTP</translation>
    </message>
    <message>
        <source>Could not write the downloaded data: %1</source>
        <translation>Не удалось записать скачанные данные: %1</translation>
    </message>
    <message>
        <source>The certificate of the server %1 is not trusted by this system (%2)</source>
        <translation>Сертификат сервера %1 не является доверенным для этой системы (%2)</translation>
    </message>
    <message>
        <source>The server did not take the whole upload</source>
        <translation>Сервер не принял всю загрузку</translation>
    </message>
</context>
<context>
    <name>Zelk::FTP::FtpHandler</name>
    <message>
        <source>connecting to the order server</source>
        <translation>подключение к серверу заказов</translation>
    </message>
    <message>
        <source>logging in to the order server</source>
        <translation>вход на сервер заказов</translation>
    </message>
    <message>
        <source>closing the connection</source>
        <translation>закрытие соединения</translation>
    </message>
    <message>
        <source>The order server did not complete the request (%1).</source>
        <translation>Сервер заказов не выполнил запрос (%1).</translation>
    </message>
    <message>
        <source>The order server did not complete the request (%1): %2</source>
        <translation>Сервер заказов не выполнил запрос (%1): %2</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Не удалось записать %1: %2</translation>
    </message>
    <message>
        <source>Could not read the file to upload: %1</source>
        <translation>Не удалось прочитать файл для отправки: %1</translation>
    </message>
    <message>
        <source>The client id and the bar code must be numbers.</source>
        <translation>ID клиента и штрихкод должны быть числами.</translation>
    </message>
    <message>
        <source>entering %1</source>
        <translation>переход в %1</translation>
    </message>
    <message>
        <source>listing %1</source>
        <translation>получение списка %1</translation>
    </message>
    <message>
        <source>creating %1</source>
        <translation>создание %1</translation>
    </message>
    <message>
        <source>downloading %1</source>
        <translation>скачивание %1</translation>
    </message>
    <message>
        <source>deleting %1</source>
        <translation>удаление %1</translation>
    </message>
    <message>
        <source>entering the client directory</source>
        <translation>переход в папку клиента</translation>
    </message>
    <message>
        <source>listing the client directory</source>
        <translation>получение списка папки клиента</translation>
    </message>
    <message>
        <source>reading order %1</source>
        <translation>чтение заказа %1</translation>
    </message>
    <message>
        <source>reading the record of order %1</source>
        <translation>чтение записи заказа %1</translation>
    </message>
    <message>
        <source>returning to the client directory</source>
        <translation>возврат в папку клиента</translation>
    </message>
    <message>
        <source>entering the order directory</source>
        <translation>переход в папку заказа</translation>
    </message>
    <message>
        <source>listing the order directory</source>
        <translation>получение списка папки заказа</translation>
    </message>
    <message>
        <source>renaming %1</source>
        <translation>переименование %1</translation>
    </message>
    <message>
        <source>Local or remote file path are empty.</source>
        <translation>Локальный или удалённый путь к файлу пуст.</translation>
    </message>
    <message>
        <source>Local file do not exists.</source>
        <translation>Локальный файл не существует.</translation>
    </message>
    <message>
        <source>Could not remove existing file in temporary directory.</source>
        <translation>Не удалось удалить имеющийся файл во временной папке.</translation>
    </message>
    <message>
        <source>Could not copy file to temporary directory.</source>
        <translation>Не удалось скопировать файл во временную папку.</translation>
    </message>
    <message>
        <source>uploading %1</source>
        <translation>отправка %1</translation>
    </message>
    <message>
        <source>Could not remove file in temporary directory.</source>
        <translation>Не удалось удалить файл во временной папке.</translation>
    </message>
    <message>
        <source>Model is being examined. Contact Halvec&apos;s office for more information.</source>
        <translation>Модель на проверке. За дополнительной информацией обратитесь в офис Halvec.</translation>
    </message>
    <message>
        <source>Order for alingers is pending. Contact Halvec&apos;s office for more information.</source>
        <translation>Заказ элайнеров ожидает обработки. За дополнительной информацией обратитесь в офис Halvec.</translation>
    </message>
    <message>
        <source>Unrecognized error. Please contact Halvec&apos;s office for more information.</source>
        <translation>Неизвестная ошибка. За дополнительной информацией обратитесь в офис Halvec.</translation>
    </message>
    <message>
        <source>reading the order record</source>
        <translation>чтение записи заказа</translation>
    </message>
    <message>
        <source>Please enter patient&apos;s full name</source>
        <translation>Введите полное имя пациента</translation>
    </message>
    <message>
        <source>The patient&apos;s full name is required.</source>
        <translation>Требуется полное имя пациента.</translation>
    </message>
    <message>
        <source>uploading the order record</source>
        <translation>отправка записи заказа</translation>
    </message>
    <message>
        <source>There is a order pending. Do you want to start new process for this model?</source>
        <translation>Есть необработанный заказ. Начать новый процесс для этой модели?</translation>
    </message>
    <message>
        <source>Order already placed. Contact Halvec&apos;s office for more information</source>
        <translation>Заказ уже оформлен. За дополнительной информацией обратитесь в офис Halvec</translation>
    </message>
</context>
<context>
    <name>Zelk::FTP::TransferThread</name>
    <message>
        <source>Server connection error</source>
        <translation>Ошибка подключения к серверу</translation>
    </message>
    <message>
        <source>Server connection error (timeout)</source>
        <translation>Ошибка подключения к серверу (тайм-аут)</translation>
    </message>
    <message>
        <source>Server login error (wrong user or password)</source>
        <translation>Ошибка входа на сервер (неверный пользователь или пароль)</translation>
    </message>
    <message>
        <source>Server login error: %1</source>
        <translation>Ошибка входа на сервер: %1</translation>
    </message>
    <message>
        <source>Server login error (timeout)</source>
        <translation>Ошибка входа на сервер (тайм-аут)</translation>
    </message>
</context>
<context>
    <name>Zelk::FTP::Uploader</name>
    <message>
        <source>Create dir error (timeout)</source>
        <translation>Ошибка создания папки (тайм-аут)</translation>
    </message>
    <message>
        <source>Change dir error</source>
        <translation>Ошибка смены папки</translation>
    </message>
    <message>
        <source>Change dir error (timeout)</source>
        <translation>Ошибка смены папки (тайм-аут)</translation>
    </message>
    <message>
        <source>Put file error</source>
        <translation>Ошибка отправки файла</translation>
    </message>
    <message>
        <source>Put file error (timeout)</source>
        <translation>Ошибка отправки файла (тайм-аут)</translation>
    </message>
    <message>
        <source>File delete error (timeout)</source>
        <translation>Ошибка удаления файла (тайм-аут)</translation>
    </message>
    <message>
        <source>File rename error</source>
        <translation>Ошибка переименования файла</translation>
    </message>
    <message>
        <source>File rename error (timeout)</source>
        <translation>Ошибка переименования файла (тайм-аут)</translation>
    </message>
</context>
<context>
    <name>Zelk::Implants::ImplantInserter</name>
    <message>
        <source>Implant placing</source>
        <translation>Установка имплантата</translation>
    </message>
    <message>
        <source>You already have an implant on tooth %1. Are you sure you want to replace it?</source>
        <translation>На зубе %1 уже есть имплантат. Вы уверены, что хотите его заменить?</translation>
    </message>
</context>
<context>
    <name>Zelk::Utils::APIUtils</name>
    <message>
        <source>Another model is being downloaded.</source>
        <translation>Уже скачивается другая модель.</translation>
    </message>
    <message>
        <source>The order service cannot be reached: %1</source>
        <translation>Служба заказов недоступна: %1</translation>
    </message>
    <message>
        <source>The order service refused the log-in (HTTP %1).</source>
        <translation>Служба заказов отклонила вход (HTTP %1).</translation>
    </message>
    <message>
        <source>the answer is not a list</source>
        <translation>ответ не является списком</translation>
    </message>
    <message>
        <source>HTTP %1</source>
        <translation>HTTP %1</translation>
    </message>
    <message>
        <source>The model could not be downloaded: %1</source>
        <translation>Не удалось скачать модель: %1</translation>
    </message>
</context>
<context>
    <name>Zelk::Utils::EmailIUtils</name>
    <message>
        <source>Couldn&apos;t open the file

</source>
        <translation>Не удалось открыть файл

</translation>
    </message>
    <message>
        <source>The server closed the connection</source>
        <translation>Сервер закрыл соединение</translation>
    </message>
    <message>
        <source>Unexpected reply from SMTP server:

</source>
        <translation>Неожиданный ответ SMTP-сервера:

</translation>
    </message>
    <message>
        <source>The connection to the mail server is not encrypted</source>
        <translation>Соединение с почтовым сервером не зашифровано</translation>
    </message>
    <message>
        <source>Failed to send message</source>
        <translation>Не удалось отправить сообщение</translation>
    </message>
    <message>
        <source>The mail server did not answer in time</source>
        <translation>Почтовый сервер не ответил вовремя</translation>
    </message>
</context>
<context>
    <name>Zelk::Utils::HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Вперёд</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Содержание</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>Help - %1</source>
        <translation>Справка - %1</translation>
    </message>
</context>
</TS>
