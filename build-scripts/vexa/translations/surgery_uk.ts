<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA" sourcelanguage="en">
<context>
    <name>AlignersPdfGenerator</name>
    <message>
        <source>Aligners report</source>
        <translation>Звіт елайнерів</translation>
    </message>
</context>
<context>
    <name>ArchiveFile</name>
    <message>
        <source>the archive key is not valid</source>
        <translation>ключ архіву недійсний</translation>
    </message>
    <message>
        <source>the file is too short to be an archive</source>
        <translation>файл закороткий, щоб бути архівом</translation>
    </message>
    <message>
        <source>the file is not an archive of this program</source>
        <translation>файл не є архівом цієї програми</translation>
    </message>
    <message>
        <source>the archive is cut short</source>
        <translation>архів обрізано</translation>
    </message>
    <message>
        <source>the archive is damaged</source>
        <translation>архів пошкоджено</translation>
    </message>
    <message>
        <source>the entry is too large</source>
        <translation>запис завеликий</translation>
    </message>
    <message>
        <source>an entry could not be copied</source>
        <translation>не вдалося скопіювати запис</translation>
    </message>
</context>
<context>
    <name>AttachmentDialogCommands</name>
    <message>
        <source>Attachments</source>
        <translation>Атачменти</translation>
    </message>
    <message>
        <source>No attachment library is loaded.</source>
        <translation>Бібліотеку атачментів не завантажено.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Попередження</translation>
    </message>
    <message>
        <source>Modifying attachment may influence existing aligners treatment</source>
        <translation>Зміна атачмента може вплинути на наявне лікування елайнерами</translation>
    </message>
    <message>
        <source>Don&apos;t show this warning again</source>
        <translation>Більше не показувати це попередження</translation>
    </message>
</context>
<context>
    <name>Axis</name>
    <message>
        <source>Sagittal</source>
        <translation>Сагітальна</translation>
    </message>
    <message>
        <source>Axial</source>
        <translation>Аксіальна</translation>
    </message>
    <message>
        <source>Coronal</source>
        <translation>Корональна</translation>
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
        <translation>Центр турецького сідла, гіпофізарної ямки клиноподібної кістки</translation>
    </message>
    <message>
        <source>Nasion</source>
        <translation>Nasion</translation>
    </message>
    <message>
        <source>Most anterior point of the frontonasal suture</source>
        <translation>Найбільш передня точка лобово-носового шва</translation>
    </message>
    <message>
        <source>Subspinale</source>
        <translation>Subspinale</translation>
    </message>
    <message>
        <source>Deepest point of the anterior contour of the maxilla, between the anterior nasal spine and the alveolar crest</source>
        <translation>Найглибша точка переднього контуру верхньої щелепи між передньою носовою остю та альвеолярним гребенем</translation>
    </message>
    <message>
        <source>Supramentale</source>
        <translation>Supramentale</translation>
    </message>
    <message>
        <source>Deepest point of the anterior contour of the mandibular symphysis, between the alveolar crest and pogonion</source>
        <translation>Найглибша точка переднього контуру симфізу нижньої щелепи між альвеолярним гребенем і погоніоном</translation>
    </message>
    <message>
        <source>Pogonion</source>
        <translation>Pogonion</translation>
    </message>
    <message>
        <source>Most anterior point of the bony chin</source>
        <translation>Найбільш передня точка кісткового підборіддя</translation>
    </message>
    <message>
        <source>Menton</source>
        <translation>Menton</translation>
    </message>
    <message>
        <source>Lowest point of the mandibular symphysis</source>
        <translation>Найнижча точка симфізу нижньої щелепи</translation>
    </message>
    <message>
        <source>Gonion</source>
        <translation>Gonion</translation>
    </message>
    <message>
        <source>Most posterior and inferior point on the angle of the mandible, where the ramus and the lower border meet</source>
        <translation>Найбільш задня і нижня точка кута нижньої щелепи, де сходяться гілка і нижній край</translation>
    </message>
    <message>
        <source>Gnathion</source>
        <translation>Gnathion</translation>
    </message>
    <message>
        <source>Midway between pogonion and menton on the contour of the chin</source>
        <translation>Посередині між погоніоном і ментоном на контурі підборіддя</translation>
    </message>
    <message>
        <source>Upper incisor tip</source>
        <translation>Різальний край верхнього різця</translation>
    </message>
    <message>
        <source>Incisal edge of the most prominent upper central incisor</source>
        <translation>Різальний край найбільш виступаючого верхнього центрального різця</translation>
    </message>
    <message>
        <source>Upper incisor apex</source>
        <translation>Верхівка кореня верхнього різця</translation>
    </message>
    <message>
        <source>Root apex of the same upper central incisor</source>
        <translation>Верхівка кореня того самого верхнього центрального різця</translation>
    </message>
    <message>
        <source>Lower incisor tip</source>
        <translation>Різальний край нижнього різця</translation>
    </message>
    <message>
        <source>Incisal edge of the most prominent lower central incisor</source>
        <translation>Різальний край найбільш виступаючого нижнього центрального різця</translation>
    </message>
    <message>
        <source>Lower incisor apex</source>
        <translation>Верхівка кореня нижнього різця</translation>
    </message>
    <message>
        <source>Root apex of the same lower central incisor</source>
        <translation>Верхівка кореня того самого нижнього центрального різця</translation>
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
        <translation>Нижньощелепна площина</translation>
    </message>
    <message>
        <source>Upper incisor axis</source>
        <translation>Вісь верхнього різця</translation>
    </message>
    <message>
        <source>Lower incisor axis</source>
        <translation>Вісь нижнього різця</translation>
    </message>
    <message>
        <source>Skeletal</source>
        <translation>Скелетні</translation>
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
        <translation>SN до нижньощелепної площини</translation>
    </message>
    <message>
        <source>Dental</source>
        <translation>Зубні</translation>
    </message>
    <message>
        <source>Upper incisor to NA (angle)</source>
        <translation>Верхній різець до NA (кут)</translation>
    </message>
    <message>
        <source>Upper incisor to NA (distance)</source>
        <translation>Верхній різець до NA (відстань)</translation>
    </message>
    <message>
        <source>Lower incisor to NB (angle)</source>
        <translation>Нижній різець до NB (кут)</translation>
    </message>
    <message>
        <source>Lower incisor to NB (distance)</source>
        <translation>Нижній різець до NB (відстань)</translation>
    </message>
    <message>
        <source>Interincisal angle</source>
        <translation>Міжрізцевий кут</translation>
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
        <translation>Назва</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Знак</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Одиниця</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значення</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Звичайна</translation>
    </message>
    <message>
        <source>Standart deviation</source>
        <translation>Стандартне відхилення</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Різниця</translation>
    </message>
</context>
<context>
    <name>ContourTabWidget</name>
    <message>
        <source>Teeth segmentation failed!</source>
        <translation>Сегментація зубів не вдалася!</translation>
    </message>
    <message>
        <source>Please check contours on: </source>
        <translation>Перевірте контури на: </translation>
    </message>
    <message>
        <source>The segmentation found no tooth.</source>
        <translation>Сегментація не знайшла жодного зуба.</translation>
    </message>
    <message>
        <source>the contour crosses itself near the mesial side</source>
        <translation>контур перетинає сам себе біля мезіального боку</translation>
    </message>
    <message>
        <source>the contour crosses itself near the distal side</source>
        <translation>контур перетинає сам себе біля дистального боку</translation>
    </message>
    <message>
        <source>the contour crosses itself near the buccal side</source>
        <translation>контур перетинає сам себе біля щічного боку</translation>
    </message>
    <message>
        <source>the contour crosses itself near the lingual side</source>
        <translation>контур перетинає сам себе біля язикового боку</translation>
    </message>
    <message>
        <source>the contour cannot be cut into the surface near the mesial side</source>
        <translation>контур не вдається вирізати на поверхні біля мезіального боку</translation>
    </message>
    <message>
        <source>the contour cannot be cut into the surface near the distal side</source>
        <translation>контур не вдається вирізати на поверхні біля дистального боку</translation>
    </message>
    <message>
        <source>the contour cannot be cut into the surface near the buccal side</source>
        <translation>контур не вдається вирізати на поверхні біля щічного боку</translation>
    </message>
    <message>
        <source>the contour cannot be cut into the surface near the lingual side</source>
        <translation>контур не вдається вирізати на поверхні біля язикового боку</translation>
    </message>
    <message>
        <source>the contour runs onto tooth %1</source>
        <translation>контур заходить на зуб %1</translation>
    </message>
    <message>
        <source>the contour does not part a crown from the jaw</source>
        <translation>контур не відокремлює коронку від щелепи</translation>
    </message>
    <message>
        <source>Teeth segmentation</source>
        <translation>Сегментація зубів</translation>
    </message>
    <message>
        <source>Every tooth is cut out, but the sides of these teeth toward their neighbours could not be rebuilt: %1. Look at them in the views before the set-up.</source>
        <translation>Усі зуби вирізано, але бічні сторони цих зубів з боку сусідів не вдалося відновити: %1. Перегляньте їх у видах перед сетапом.</translation>
    </message>
    <message>
        <source>the crown as cut falls into pieces</source>
        <translation>вирізана коронка розпадається на частини</translation>
    </message>
    <message>
        <source>the crown as cut has a hole in it</source>
        <translation>у вирізаній коронці є отвір</translation>
    </message>
    <message>
        <source>These crowns are cut out, but not whole; look at them in the views before the set-up:</source>
        <translation>Ці коронки вирізано, але вони не цілі; перегляньте їх у видах перед налаштуванням:</translation>
    </message>
    <message>
        <source>the contour crosses itself</source>
        <translation>контур перетинає сам себе</translation>
    </message>
    <message>
        <source>the contour cannot be cut into the surface</source>
        <translation>контур не вдається вирізати на поверхні</translation>
    </message>
    <message>
        <source>the crown as cut strays from the points clicked round it</source>
        <translation>вирізана коронка відходить від точок, позначених навколо неї</translation>
    </message>
    <message>
        <source>the crown as cut leaves %1% of the surface inside the points clicked round it on the jaw</source>
        <translation>вирізана коронка залишає на щелепі %1% поверхні всередині точок, позначених навколо неї</translation>
    </message>
    <message>
        <source>a hole in the scan %1 mm across beside the contour stops the cut</source>
        <translation>отвір у скані розміром %1 мм поруч із контуром зупиняє вирізання</translation>
    </message>
    <message>
        <source>no contour was made from the points picked round it: %1</source>
        <translation>з точок, вибраних навколо нього, контур не створено: %1</translation>
    </message>
    <message>
        <source>a hole in the scan %1 mm across by the points picked stops the line; pick the points round the hole</source>
        <translation>отвір у скані діаметром %1 мм біля вибраних точок перериває лінію; виберіть точки навколо отвору</translation>
    </message>
    <message>
        <source>no way along the jaw from point %1 to point %2; pick a point between them</source>
        <translation>немає шляху по щелепі від точки %1 до точки %2; виберіть точку між ними</translation>
    </message>
    <message>
        <source>the points picked do not lie round the tooth on the jaw; pick at least 4 points round its foot</source>
        <translation>вибрані точки не лежать на щелепі навколо зуба; виберіть щонайменше 4 точки навколо його основи</translation>
    </message>
    <message>
        <source>the contour was not created from them</source>
        <translation>контур не було створено з них</translation>
    </message>
    <message>
        <source>the line found was lost smoothing it; pick more points</source>
        <translation>знайдену лінію втрачено під час згладжування; виберіть більше точок</translation>
    </message>
    <message>
        <source>The contour of tooth %1 could not be made: %2.</source>
        <translation>Не вдалося створити контур зуба %1: %2.</translation>
    </message>
    <message>
        <source>Crowns clicked: %1, crowns cut: %2.</source>
        <translation>Вибрано коронок: %1, вирізано коронок: %2.</translation>
    </message>
</context>
<context>
    <name>CustomPictureWidget</name>
    <message>
        <source>Apply</source>
        <translation>Застосувати</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>DesktopProgram</name>
    <message>
        <source>Usage: %1 %2</source>
        <translation>Використання: %1 %2</translation>
    </message>
    <message>
        <source>show this text and end</source>
        <translation>показати цей текст і завершити роботу</translation>
    </message>
    <message>
        <source>show the version and end</source>
        <translation>показати версію і завершити роботу</translation>
    </message>
    <message>
        <source>The orthodontic planning program.</source>
        <translation>Програма ортодонтичного планування.</translation>
    </message>
</context>
<context>
    <name>DiagnosticData</name>
    <message>
        <source>Diagnostic</source>
        <translation>Діагностика</translation>
    </message>
    <message>
        <source>POSITIVE</source>
        <translation>ПОЗИТИВНИЙ</translation>
    </message>
    <message>
        <source>NEGATIVE</source>
        <translation>НЕГАТИВНИЙ</translation>
    </message>
    <message>
        <source>TEMPORARY NEGATIVE</source>
        <translation>ТИМЧАСОВО НЕГАТИВНИЙ</translation>
    </message>
    <message>
        <source>NEGATIVE BY DEVICE</source>
        <translation>НЕГАТИВНИЙ ЧЕРЕЗ АПАРАТ</translation>
    </message>
</context>
<context>
    <name>DicomLoader</name>
    <message>
        <source>it could not be opened</source>
        <translation>його не вдалося відкрити</translation>
    </message>
    <message>
        <source>it holds no pixel data</source>
        <translation>він не містить піксельних даних</translation>
    </message>
    <message>
        <source>it is damaged at byte %1, in or after element %2</source>
        <translation>він пошкоджений на байті %1, в елементі %2 або після нього</translation>
    </message>
    <message>
        <source>its element %1 has the unknown value representation &quot;%2&quot;</source>
        <translation>його елемент %1 має невідоме представлення значення &quot;%2&quot;</translation>
    </message>
    <message>
        <source>its UID element %1 has an odd length (%2 bytes) and no pad byte after it</source>
        <translation>його елемент UID %1 має непарну довжину (%2 байт) і не має байта доповнення після себе</translation>
    </message>
    <message>
        <source>its sequences are nested more than %1 deep</source>
        <translation>його послідовності вкладені глибше ніж на %1 рівнів</translation>
    </message>
    <message>
        <source>a sequence of defined length ends with a delimiter</source>
        <translation>послідовність заданої довжини закінчується роздільником</translation>
    </message>
    <message>
        <source>an item runs past the end of its sequence</source>
        <translation>елемент виходить за кінець своєї послідовності</translation>
    </message>
    <message>
        <source>big endian data (transfer syntax %1) is not read</source>
        <translation>дані big endian (синтаксис передачі %1) не читаються</translation>
    </message>
    <message>
        <source>deflated data (transfer syntax %1) is not read</source>
        <translation>стиснені дані deflate (синтаксис передачі %1) не читаються</translation>
    </message>
    <message>
        <source>pixel data</source>
        <translation>піксельних даних</translation>
    </message>
    <message>
        <source>element %1</source>
        <translation>елемента %1</translation>
    </message>
    <message>
        <source>it ends early: its %1 gives %2 bytes, the file holds %3 more</source>
        <translation>він закінчується зарано: для %1 вказано %2 байт, а у файлі залишилося %3</translation>
    </message>
    <message>
        <source>the pixel data&apos;s compression (transfer syntax %1, %2) is not read</source>
        <translation>стиснення піксельних даних (синтаксис передачі %1, %2) не читається</translation>
    </message>
    <message>
        <source>compressed colour pixels (%1 samples per pixel) are not read</source>
        <translation>стиснені кольорові пікселі (%1 відліків на піксель) не читаються</translation>
    </message>
    <message>
        <source>the photometric interpretation %1 is not read</source>
        <translation>фотометрична інтерпретація %1 не читається</translation>
    </message>
    <message>
        <source>the planar configuration %1 is not read</source>
        <translation>планарна конфігурація %1 не читається</translation>
    </message>
    <message>
        <source>lossless JPEG pixel data that is not encapsulated is not read</source>
        <translation>піксельні дані JPEG без втрат, не інкапсульовані, не читаються</translation>
    </message>
    <message>
        <source>lossless JPEG pixels of %1 bits are not read</source>
        <translation>пікселі JPEG без втрат по %1 біт не читаються</translation>
    </message>
    <message>
        <source>%1 samples per pixel are not read</source>
        <translation>%1 відліків на піксель не читаються</translation>
    </message>
    <message>
        <source>%1 bits stored in %2 with %3 samples per pixel are not read</source>
        <translation>%1 збережених біт у %2 при %3 відліках на піксель не читаються</translation>
    </message>
    <message>
        <source>native pixel data of undefined length is not read</source>
        <translation>нативні піксельні дані невизначеної довжини не читаються</translation>
    </message>
    <message>
        <source>the pixel data holds %1 bytes, %2 are needed for %3 frame(s) of %4 x %5</source>
        <translation>піксельні дані містять %1 байт, а для %3 кадр(ів) %4 x %5 потрібно %2</translation>
    </message>
    <message>
        <source>the compressed pixel data holds no image</source>
        <translation>стиснені піксельні дані не містять зображення</translation>
    </message>
    <message>
        <source>the header gives %1 frame(s), the compressed pixel data holds %2</source>
        <translation>заголовок вказує %1 кадр(ів), а стиснені піксельні дані містять %2</translation>
    </message>
    <message>
        <source>frame %1 of %2 is no lossless JPEG image of %3 x %4</source>
        <translation>кадр %1 з %2 не є зображенням JPEG без втрат розміром %3 x %4</translation>
    </message>
    <message>
        <source>it gives no pixel spacing or no image orientation</source>
        <translation>він не вказує крок пікселів або орієнтацію зображення</translation>
    </message>
    <message>
        <source>no DICOM image that can be read</source>
        <translation>немає зображення DICOM, яке можна прочитати</translation>
    </message>
    <message>
        <source>no file of its series could be read</source>
        <translation>не вдалося прочитати жодного файлу його серії</translation>
    </message>
    <message>
        <source>its pixels could not be read</source>
        <translation>не вдалося прочитати його пікселі</translation>
    </message>
    <message>
        <source>no slice of its series lies in one stack</source>
        <translation>жоден зріз його серії не лежить в одному стосі</translation>
    </message>
    <message>
        <source>its position lies more than %1 mm from the origin of the patient&apos;s coordinates</source>
        <translation>його положення лежить далі ніж %1 мм від початку координат пацієнта</translation>
    </message>
    <message>
        <source>its image size of %1 x %2 is that of no other slice of its series (%3)</source>
        <translation>його розмір зображення %1 x %2 не має жоден інший зріз його серії (%3)</translation>
    </message>
    <message>
        <source>there is not enough memory for the %1 MB its pixels need</source>
        <translation>бракує пам&apos;яті на %1 МБ, потрібних для його пікселів</translation>
    </message>
    <message>
        <source>it is a DICOMDIR, a directory of other files: choose one of the images it lists</source>
        <translation>це DICOMDIR, каталог інших файлів: виберіть одне із зображень, які він перелічує</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>це не файл</translation>
    </message>
    <message>
        <source>its row and column directions are not at right angles</source>
        <translation>напрямки його рядків і стовпців не перпендикулярні</translation>
    </message>
    <message>
        <source>its image orientation is not two directions of unit length</source>
        <translation>його орієнтація зображення не складається з двох напрямків одиничної довжини</translation>
    </message>
    <message>
        <source>its slice thickness of %1 mm is more than the %2 mm of any scanner</source>
        <translation>його товщина зрізу %1 мм більша за %2 мм будь-якого сканера</translation>
    </message>
    <message>
        <source>its pixel spacing of %1 mm is more than the %2 mm of any scanner</source>
        <translation>його крок пікселів %1 мм більший за %2 мм будь-якого сканера</translation>
    </message>
</context>
<context>
    <name>DoctorInterviewData</name>
    <message>
        <source>Doctor interview</source>
        <translation>Лікарське опитування</translation>
    </message>
</context>
<context>
    <name>GLWidget</name>
    <message>
        <source>Errir</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>Cant add more vectors or points to this calculation</source>
        <translation>Неможливо додати більше векторів або точок до цього розрахунку</translation>
    </message>
</context>
<context>
    <name>GavartVectors</name>
    <message>
        <source>[Sum]</source>
        <translation>[Сума]</translation>
    </message>
    <message>
        <source>[Substraction]</source>
        <translation>[Різниця]</translation>
    </message>
    <message>
        <source>[Couple replacement]</source>
        <translation>[Заміна парою сил]</translation>
    </message>
    <message>
        <source>[Unknown]</source>
        <translation>[Невідомо]</translation>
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
        <translation>Центр опору</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Різниця</translation>
    </message>
    <message>
        <source>First point</source>
        <translation>Перша точка</translation>
    </message>
    <message>
        <source>Minuend</source>
        <translation>Зменшуване</translation>
    </message>
    <message>
        <source>Resultant</source>
        <translation>Рівнодійна</translation>
    </message>
    <message>
        <source>Resultant force</source>
        <translation>Рівнодійна сила</translation>
    </message>
    <message>
        <source>Second point</source>
        <translation>Друга точка</translation>
    </message>
    <message>
        <source>Subtrahend</source>
        <translation>Від&apos;ємник</translation>
    </message>
</context>
<context>
    <name>Geometry</name>
    <message>
        <source>Calculating setup distances</source>
        <translation>Розрахунок відстаней сетапу</translation>
    </message>
    <message>
        <source>Checking collisions between teeth</source>
        <translation>Перевірка колізій між зубами</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Атачмент</translation>
    </message>
    <message>
        <source>filling holes...</source>
        <translation>заповнення отворів...</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Гід</translation>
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
        <translation>Точка до точки</translation>
    </message>
    <message>
        <source>offset</source>
        <translation>зміщення</translation>
    </message>
    <message>
        <source>Do you really want remove </source>
        <translation>Ви дійсно хочете видалити </translation>
    </message>
    <message>
        <source>Removing object</source>
        <translation>Видалення об&apos;єкта</translation>
    </message>
    <message>
        <source>implant</source>
        <translation>імплант</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Немає</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Обертання</translation>
    </message>
    <message>
        <source>Suspicious points</source>
        <translation>Підозрілі точки</translation>
    </message>
    <message>
        <source>Checking collisions
between teeth</source>
        <translation>Перевірка колізій
між зубами</translation>
    </message>
    <message>
        <source>Creating boolean object...</source>
        <translation>Створення булевого об&apos;єкта...</translation>
    </message>
    <message>
        <source>Splitting object...</source>
        <translation>Поділ об&apos;єкта...</translation>
    </message>
    <message>
        <source>Setup from arch</source>
        <translation>Сетап за дугою</translation>
    </message>
    <message>
        <source>Setup from brackets</source>
        <translation>Сетап за брекетами</translation>
    </message>
    <message>
        <source>Upper cliped teeth</source>
        <translation>Обрізані верхні зуби</translation>
    </message>
    <message>
        <source>Lower cliped teeth</source>
        <translation>Обрізані нижні зуби</translation>
    </message>
    <message>
        <source>Segment Area</source>
        <translation>Площа сегмента</translation>
    </message>
    <message>
        <source>Segment</source>
        <translation>Сегмент</translation>
    </message>
    <message>
        <source>AP Movement</source>
        <translation>Передньо-задній рух</translation>
    </message>
    <message>
        <source>Extrusion</source>
        <translation>Екструзія</translation>
    </message>
    <message>
        <source>Intrusion</source>
        <translation>Інтрузія</translation>
    </message>
    <message>
        <source>Root Movement</source>
        <translation>Рух кореня</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Верхня щелепа</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Нижня щелепа</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Об&apos;єкт</translation>
    </message>
    <message>
        <source>Cutting objects...</source>
        <translation>Розрізання об&apos;єктів...</translation>
    </message>
    <message>
        <source>Distance between point %1 and %2 is
    %3 mm on first compared study
    %4 mm on second compared study

Please check if points are picked correctly</source>
        <translation>Відстань між точками %1 і %2 становить
    %3 мм у першому порівнюваному дослідженні
    %4 мм у другому порівнюваному дослідженні

Перевірте, чи правильно вибрано точки</translation>
    </message>
    <message>
        <source>Distance between point %1 and %2 is
    %3 mm on Zelk model
    %4 mm on volume data (DICOM files)

Please check if points are picked correctly</source>
        <translation>Відстань між точками %1 і %2 становить
    %3 мм на моделі Zelk
    %4 мм в об&apos;ємних даних (файли DICOM)

Перевірте, чи правильно вибрано точки</translation>
    </message>
    <message>
        <source>Aligner position - </source>
        <translation>Положення елайнера - </translation>
    </message>
    <message>
        <source>Upper Aligner position - </source>
        <translation>Положення верхнього елайнера - </translation>
    </message>
    <message>
        <source>Lower Aligner position - </source>
        <translation>Положення нижнього елайнера - </translation>
    </message>
    <message>
        <source>Aligner final position</source>
        <translation>Кінцеве положення елайнера</translation>
    </message>
    <message>
        <source>Upper Aligner final position</source>
        <translation>Кінцеве положення верхнього елайнера</translation>
    </message>
    <message>
        <source>Lower Aligner final position</source>
        <translation>Кінцеве положення нижнього елайнера</translation>
    </message>
    <message>
        <source>Adding cones...</source>
        <translation>Додавання конусів...</translation>
    </message>
    <message>
        <source>Conturing...</source>
        <translation>Побудова контурів...</translation>
    </message>
    <message>
        <source>Removing small objects...</source>
        <translation>Видалення дрібних об&apos;єктів...</translation>
    </message>
    <message>
        <source>Teeth segmentation...</source>
        <translation>Сегментація зубів...</translation>
    </message>
    <message>
        <source>Creating tooth contour...</source>
        <translation>Створення контуру зуба...</translation>
    </message>
    <message>
        <source>Initial upper position</source>
        <translation>Початкове положення верхньої щелепи</translation>
    </message>
    <message>
        <source>Initial lower position</source>
        <translation>Початкове положення нижньої щелепи</translation>
    </message>
    <message>
        <source>not measured</source>
        <translation>не виміряно</translation>
    </message>
    <message>
        <source>The bracket of tooth %1 could not be seated on its crown. Take its points again on the crown, or choose another bracket.</source>
        <translation>Не вдалося встановити брекет зуба %1 на його коронку. Вкажіть його точки на коронці знову або виберіть інший брекет.</translation>
    </message>
    <message>
        <source>The MotionBar of tooth %1 was not placed: the cut across its crown runs only %2 mm from the edge, short of the %3 mm asked. Take the tooth&apos;s points again on the crown&apos;s gingival edge, or lower its Distance to edge.</source>
        <translation>MotionBar зуба %1 не розміщено: переріз його коронки сягає лише %2 мм від краю, менше за потрібні %3 мм. Вкажіть точки зуба знову на ясенному краї коронки або зменште Відстань до краю.</translation>
    </message>
    <message>
        <source>The bracket of tooth %1 was not seated: the cut across its crown runs only %2 mm from the edge, short of the %3 mm its bracket asks. Turn the model to the crown&apos;s side (%4) and click its labial and lingual points on the crown&apos;s gingival edge, where it meets the gum, or lower its Distance to edge.</source>
        <translation>Брекет зуба %1 не встановлено: переріз його коронки сягає лише %2 мм від краю, менше за %3 мм, яких потребує брекет. Поверніть модель до боку коронки (%4) і вкажіть його вестибулярну та язикову точки на ясенному краї коронки, там, де вона сходиться з яснами, або зменште Відстань до краю.</translation>
    </message>
    <message>
        <source>from the biting side, %1</source>
        <translation>з жувального боку, %1</translation>
    </message>
    <message>
        <source>its first contact point with a neighbouring tooth</source>
        <translation>його першу точку контакту із сусіднім зубом</translation>
    </message>
    <message>
        <source>its second contact point with a neighbouring tooth</source>
        <translation>його другу точку контакту із сусіднім зубом</translation>
    </message>
    <message>
        <source>from the crown&apos;s side, %1</source>
        <translation>з боку коронки, %1</translation>
    </message>
    <message>
        <source>its labial point on the crown&apos;s gingival edge</source>
        <translation>його губну точку на ясеневому краї коронки</translation>
    </message>
    <message>
        <source>the middle of its incisal edge</source>
        <translation>середину його різального краю</translation>
    </message>
    <message>
        <source>its first cusp</source>
        <translation>його перший горбик</translation>
    </message>
    <message>
        <source>its second cusp</source>
        <translation>його другий горбик</translation>
    </message>
    <message>
        <source>its lingual point on the crown&apos;s gingival edge</source>
        <translation>його язикову точку на ясеневому краї коронки</translation>
    </message>
    <message>
        <source>The click of tooth %1 met no surface of the model, and nothing was taken. Take %2, on the crown of %1 itself.</source>
        <translation>Клацання для зуба %1 не влучило в жодну поверхню моделі, і нічого не взято. Вкажіть %2, на самій коронці зуба %1.</translation>
    </message>
    <message>
        <source>The click did not reach the crown of tooth %1, and nothing was taken. Take %2, on the crown of %1 itself.</source>
        <translation>Клацання не влучило в коронку зуба %1, і нічого не взято. Вкажіть %2, на самій коронці зуба %1.</translation>
    </message>
    <message>
        <source>The click did not reach the crown of tooth %1: it landed on a neighbour or the gum, and its width was not taken. Take %2, on the crown of %1 itself.</source>
        <translation>Клацання не влучило в коронку зуба %1: воно припало на сусідній зуб або ясна, і його ширину не взято. Вкажіть %2, на самій коронці зуба %1.</translation>
    </message>
</context>
<context>
    <name>GeometryGroup</name>
    <message>
        <source>Duplicate</source>
        <translation>Дублікат</translation>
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
        <translation>Геометрію не завантажено</translation>
    </message>
    <message>
        <source>No named matrices</source>
        <translation>Немає іменованих матриць</translation>
    </message>
    <message>
        <source>No teeth</source>
        <translation>Немає зубів</translation>
    </message>
    <message>
        <source>Merging</source>
        <translation>Об&apos;єднання</translation>
    </message>
    <message>
        <source>Merging failed: %1 could not be joined in %2</source>
        <translation>Об&apos;єднання не вдалося: %1 не вдалося приєднати в %2</translation>
    </message>
    <message>
        <source> upper - merged</source>
        <translation> верхні - об&apos;єднано</translation>
    </message>
    <message>
        <source> lower - merged DONE</source>
        <translation> нижні - об&apos;єднано ГОТОВО</translation>
    </message>
</context>
<context>
    <name>GeometryObject</name>
    <message>
        <source>Duplicate</source>
        <translation>Дублікат</translation>
    </message>
</context>
<context>
    <name>GeometryObjectImporter</name>
    <message>
        <source>the text STL file cannot be read (%1)</source>
        <translation>не вдається прочитати текстовий файл STL (%1)</translation>
    </message>
    <message>
        <source>not an STL file: no text STL (it does not start with &quot;solid&quot;) nor a binary one (%1)</source>
        <translation>це не файл STL: ні текстовий STL (не починається з &quot;solid&quot;), ні двійковий (%1)</translation>
    </message>
    <message>
        <source>the STL file holds no facet</source>
        <translation>файл STL не містить жодної грані</translation>
    </message>
    <message>
        <source>no importer reads files of this suffix</source>
        <translation>жоден імпортер не читає файли з цим розширенням</translation>
    </message>
    <message>
        <source>the file could not be opened</source>
        <translation>не вдалося відкрити файл</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>файл порожній</translation>
    </message>
    <message>
        <source>not a PLY file (it does not start with &quot;ply&quot;)</source>
        <translation>це не файл PLY (не починається з &quot;ply&quot;)</translation>
    </message>
    <message>
        <source>not a VRML 2.0 file (it does not start with &quot;#VRML V2.0&quot;)</source>
        <translation>це не файл VRML 2.0 (не починається з &quot;#VRML V2.0&quot;)</translation>
    </message>
    <message>
        <source>not an OBJ file (it is not text)</source>
        <translation>це не файл OBJ (це не текст)</translation>
    </message>
    <message>
        <source>not an STL file: no text STL (%1) nor a binary one (%2)</source>
        <translation>це не файл STL: ні текстовий STL (%1), ні двійковий (%2)</translation>
    </message>
</context>
<context>
    <name>ImageWidget</name>
    <message>
        <source>Off</source>
        <translation>Вимк.</translation>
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
        <translation>Встановити провідний абатмент</translation>
    </message>
    <message>
        <source>Align abutment</source>
        <translation>Вирівняти абатмент</translation>
    </message>
    <message>
        <source>Export guiding</source>
        <translation>Експортувати напрямну</translation>
    </message>
    <message>
        <source>Lock implant</source>
        <translation>Заблокувати імплант</translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation>Видалити імплант</translation>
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
        <translation>Діаметр</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Довжина</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Кут</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Обертання</translation>
    </message>
    <message>
        <source>Gingival length</source>
        <translation>Ясенна довжина</translation>
    </message>
    <message>
        <source>Crown length</source>
        <translation>Довжина коронки</translation>
    </message>
    <message>
        <source>Guiding type</source>
        <translation>Тип напрямної</translation>
    </message>
    <message>
        <source>Guiding length</source>
        <translation>Довжина напрямної</translation>
    </message>
    <message>
        <source>Cylinder distance</source>
        <translation>Відстань циліндра</translation>
    </message>
    <message>
        <source>Inner diameter</source>
        <translation>Внутрішній діаметр</translation>
    </message>
    <message>
        <source>Height above implant</source>
        <translation>Висота над імплантом</translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation>Видалити імплант</translation>
    </message>
    <message>
        <source>Are you sure you want to remove selected implant?</source>
        <translation>Ви впевнені, що хочете видалити вибраний імплант?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Попередження</translation>
    </message>
    <message>
        <source>Can not align selected abutment: top segment angle would be too wide</source>
        <translation>Неможливо вирівняти вибраний абатмент: кут верхнього сегмента був би завеликим</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>Помилка експорту</translation>
    </message>
    <message>
        <source>Error during file export</source>
        <translation>Помилка під час експорту файлу</translation>
    </message>
    <message>
        <source>Checking safety zones</source>
        <translation>Перевірка зон безпеки</translation>
    </message>
    <message>
        <source>Please check distance between</source>
        <translation>Перевірте відстань між</translation>
    </message>
    <message>
        <source>and</source>
        <translation>і</translation>
    </message>
    <message>
        <source>File upload</source>
        <translation>Вивантаження файлу</translation>
    </message>
    <message>
        <source>Nothing was exported: the scene has no model and no implant with a guiding sleeve.</source>
        <translation>Нічого не експортовано: сцена не має ні моделі, ні імпланта з напрямною втулкою.</translation>
    </message>
    <message>
        <source>Objects exported. Do not turn off computer before next message will appear.
Please check you mailbox in next 1 hour</source>
        <translation>Об&apos;єкти експортовано. Не вимикайте комп&apos;ютер, доки не з&apos;явиться наступне повідомлення.
Перевірте свою поштову скриньку протягом години</translation>
    </message>
</context>
<context>
    <name>ImplantsLibraryActionsGenerator</name>
    <message>
        <source>Create new implant</source>
        <translation>Створити новий імплант</translation>
    </message>
    <message>
        <source>Edit implant</source>
        <translation>Редагувати імплант</translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation>Видалити імплант</translation>
    </message>
    <message>
        <source>Import library</source>
        <translation>Імпортувати бібліотеку</translation>
    </message>
    <message>
        <source>Export library</source>
        <translation>Експортувати бібліотеку</translation>
    </message>
</context>
<context>
    <name>ImplantsTabActionsGenerator</name>
    <message>
        <source>Add implant</source>
        <translation>Додати імплант</translation>
    </message>
    <message>
        <source>Open implants library</source>
        <translation>Відкрити бібліотеку імплантів</translation>
    </message>
    <message>
        <source>Lock implants</source>
        <translation>Заблокувати імпланти</translation>
    </message>
    <message>
        <source>Change name</source>
        <translation>Змінити назву</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Змінити колір</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Замінити</translation>
    </message>
    <message>
        <source>Replace by name</source>
        <translation>Замінити за назвою</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Редагувати</translation>
    </message>
    <message>
        <source>Export visible insert to STL</source>
        <translation>Експортувати видиму вставку в STL</translation>
    </message>
    <message>
        <source>Import selected implant to library</source>
        <translation>Імпортувати вибраний імплант до бібліотеки</translation>
    </message>
    <message>
        <source>Upload sleeve</source>
        <translation>Вивантажити втулку</translation>
    </message>
    <message>
        <source>Upload insert</source>
        <translation>Вивантажити вставку</translation>
    </message>
    <message>
        <source>Set as maxillary</source>
        <translation>Встановити як верхньощелепний</translation>
    </message>
    <message>
        <source>Set as mandibular</source>
        <translation>Встановити як нижньощелепний</translation>
    </message>
    <message>
        <source>Set leading</source>
        <translation>Встановити як провідний</translation>
    </message>
    <message>
        <source>Make parallel to leading</source>
        <translation>Зробити паралельним провідному</translation>
    </message>
    <message>
        <source>Set leading (Abutment)</source>
        <translation>Встановити як провідний (абатмент)</translation>
    </message>
    <message>
        <source>Make parallel to leading (Abutment)</source>
        <translation>Зробити паралельним провідному (абатмент)</translation>
    </message>
    <message>
        <source>Import scan bodies</source>
        <translation>Імпортувати скан-боді</translation>
    </message>
    <message>
        <source>Add scan body</source>
        <translation>Додати скан-боді</translation>
    </message>
    <message>
        <source>Remove scan body</source>
        <translation>Видалити скан-боді</translation>
    </message>
</context>
<context>
    <name>ImportScanBodiesDialog</name>
    <message>
        <source>Import error</source>
        <translation>Помилка імпорту</translation>
    </message>
    <message>
        <source>Import finished succesfully</source>
        <translation>Імпорт успішно завершено</translation>
    </message>
</context>
<context>
    <name>LayerContainer</name>
    <message>
        <source>Creating 3D object</source>
        <translation>Створення 3D-об&apos;єкта</translation>
    </message>
    <message>
        <source>Updating textures</source>
        <translation>Оновлення текстур</translation>
    </message>
</context>
<context>
    <name>LayerContainerDICOMLoader</name>
    <message>
        <source>frame %1 of %2</source>
        <translation>кадр %1 файлу %2</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> і ще %1</translation>
    </message>
    <message>
        <source>their orientation differs from that of the file&apos;s other frames</source>
        <translation>їхня орієнтація відрізняється від орієнтації інших кадрів файлу</translation>
    </message>
    <message>
        <source>their orientation differs from the chosen slice&apos;s</source>
        <translation>їхня орієнтація відрізняється від орієнтації вибраного зрізу</translation>
    </message>
    <message>
        <source>their pixel spacing differs from the %1 x %2 mm of the file&apos;s other frames</source>
        <translation>їхній крок пікселів відрізняється від %1 x %2 мм інших кадрів файлу</translation>
    </message>
    <message>
        <source>their pixel spacing differs from the chosen slice&apos;s %1 x %2 mm</source>
        <translation>їхній крок пікселів відрізняється від %1 x %2 мм вибраного зрізу</translation>
    </message>
    <message>
        <source>%1 of %2 slices of the series were left out: %3 (%4)</source>
        <translation>%1 з %2 зрізів серії пропущено: %3 (%4)</translation>
    </message>
    <message>
        <source>%1 gives a rescale slope of 0; taken as 1</source>
        <translation>%1 задає нахил перемасштабування 0; прийнято 1</translation>
    </message>
    <message>
        <source>%1 give a rescale slope of 0; taken as 1</source>
        <translation>%1 задають нахил перемасштабування 0; прийнято 1</translation>
    </message>
    <message>
        <source>%1 file(s) of the series could not be read and were left out: %2</source>
        <translation>%1 файл(ів) серії не вдалося прочитати, їх пропущено: %2</translation>
    </message>
    <message>
        <source>%1 is a localizer (scout) and was left out; the series of its study beside it was loaded</source>
        <translation>%1 є локалізатором (скаутом) і його пропущено; завантажено серію того ж дослідження поруч</translation>
    </message>
    <message>
        <source>the frames</source>
        <translation>кадрів</translation>
    </message>
    <message>
        <source>their instance numbers or names</source>
        <translation>їхніх номерів екземплярів або назв</translation>
    </message>
    <message>
        <source>%1 of %2 slices give no position; each was placed by its %3 between its neighbours (%4)</source>
        <translation>%1 з %2 зрізів не мають позиції; кожен розміщено за його %3 між сусідами (%4)</translation>
    </message>
    <message>
        <source>frame number</source>
        <translation>номером кадру</translation>
    </message>
    <message>
        <source>instance number</source>
        <translation>номером екземпляра</translation>
    </message>
    <message>
        <source>they give no position, and their frame numbers place them between no two frames that do</source>
        <translation>вони не мають позиції, і їхні номери кадрів не ставлять їх між двома кадрами, що її мають</translation>
    </message>
    <message>
        <source>they lie off the series&apos; spacing of %1 mm</source>
        <translation>вони лежать поза кроком серії %1 мм</translation>
    </message>
    <message>
        <source>they lie more than %1 mm from the rest of the series</source>
        <translation>вони лежать далі ніж %1 мм від решти серії</translation>
    </message>
    <message>
        <source>all %1 slices of the series give one position: they are stacked in the order of %2, as far apart as their slice thickness says</source>
        <translation>усі %1 зрізів серії мають одну позицію: їх складено в порядку %2, на відстані їхньої товщини</translation>
    </message>
    <message>
        <source>the order of the slices is not given by the file; they are stacked in the order of its frames, the first at the top</source>
        <translation>файл не задає порядок зрізів; їх складено в порядку його кадрів, перший угорі</translation>
    </message>
    <message>
        <source>the order of the slices is not given by the files; they are stacked by instance number, the first at the top</source>
        <translation>файли не задають порядок зрізів; їх складено за номером екземпляра, перший угорі</translation>
    </message>
    <message>
        <source>the order of the slices is not given by the files; they are stacked by file name, the first at the top</source>
        <translation>файли не задають порядок зрізів; їх складено за назвою файлу, перший угорі</translation>
    </message>
    <message>
        <source>%1 slice(s) missing between %2 and %3 (%4 mm apart, the series&apos; spacing is %5 mm) were made from those two, so that distances in the volume stay true</source>
        <translation>%1 відсутніх зрізів між %2 і %3 (на відстані %4 мм, крок серії %5 мм) створено з цих двох, щоб відстані в об&apos;ємі залишалися правильними</translation>
    </message>
    <message>
        <source>they give no position, and their instance numbers place them between no two slices that do</source>
        <translation>вони не мають позиції, і їхні номери екземплярів не ставлять їх між двома зрізами, що її мають</translation>
    </message>
    <message>
        <source>the chosen slice gives no frame of reference, and not all slices of the series give the same: %1 give another than %2</source>
        <translation>вибраний зріз не вказує системи відліку, і не всі зрізи серії вказують ту саму: %1 вказують іншу, ніж %2</translation>
    </message>
    <message>
        <source>the chosen slice gives no acquisition number, and not all slices of the series give the same: %1 give another than %2</source>
        <translation>вибраний зріз не вказує номера сканування, і не всі зрізи серії вказують той самий: %1 вказують інший, ніж %2</translation>
    </message>
    <message>
        <source>they lie in another frame of reference than the chosen slice&apos;s</source>
        <translation>вони лежать в іншій системі відліку, ніж вибраний зріз</translation>
    </message>
    <message>
        <source>their image size differs from the chosen slice&apos;s %1 x %2</source>
        <translation>їхній розмір зображення відрізняється від %1 x %2 вибраного зрізу</translation>
    </message>
    <message>
        <source>their position lies more than %1 mm from the origin of the patient&apos;s coordinates</source>
        <translation>їхнє положення лежить далі ніж %1 мм від початку координат пацієнта</translation>
    </message>
    <message>
        <source>they are of another acquisition than the chosen slice&apos;s (number %1) over the same part of the patient</source>
        <translation>вони належать до іншого сканування, ніж вибраний зріз (номер %1), над тією самою частиною пацієнта</translation>
    </message>
    <message>
        <source>each lies where a slice of the chosen slice&apos;s acquisition lies</source>
        <translation>кожен лежить там, де зріз сканування вибраного зрізу</translation>
    </message>
    <message>
        <source>each lies where a frame of a lower number lies</source>
        <translation>кожен лежить там, де кадр з меншим номером</translation>
    </message>
    <message>
        <source>each lies where a slice of a lower instance number lies</source>
        <translation>кожен лежить там, де зріз з меншим номером екземпляра</translation>
    </message>
    <message>
        <source>each lies where another slice lies that comes before it in the files&apos; order</source>
        <translation>кожен лежить там, де інший зріз, що йде перед ним у порядку файлів</translation>
    </message>
    <message>
        <source>it lies off its series&apos; spacing of %1 mm, so it is in no volume of the series</source>
        <translation>він лежить поза кроком %1 мм своєї серії, тож не належить до жодного об&apos;єму серії</translation>
    </message>
    <message>
        <source>%1 of the folder&apos;s entries are not files and were left out: %2</source>
        <translation>%1 елементів теки не є файлами, і їх пропущено: %2</translation>
    </message>
    <message>
        <source>a volume along the patient&apos;s axes that holds its tilted or turned slices would need %1 million voxels, too many for its %2 million pixels</source>
        <translation>об&apos;єму вздовж осей пацієнта, що вміщує його нахилені або повернуті зрізи, знадобилося б %1 млн вокселів — забагато для його %2 млн пікселів</translation>
    </message>
    <message>
        <source>the slices were taken with the gantry tilted by %1 degrees; the series was resampled onto the patient&apos;s axes, every voxel where its file says</source>
        <translation>зрізи отримано з гентрі, нахиленим на %1 градусів; серію перераховано на осі пацієнта, кожен воксель там, де вказує його файл</translation>
    </message>
    <message>
        <source>the slices are turned %1 degrees from the patient&apos;s axes; the series was resampled onto them, every voxel where its file says</source>
        <translation>зрізи повернуто на %1 градусів відносно осей пацієнта; серію перераховано на ці осі, кожен воксель там, де вказує його файл</translation>
    </message>
    <message>
        <source>they lie off the line the other slices follow</source>
        <translation>вони лежать поза лінією, якою йдуть інші зрізи</translation>
    </message>
    <message>
        <source>its slices lie %1 mm apart, more than the %2 mm of any scanner</source>
        <translation>його зрізи лежать на відстані %1 мм один від одного, більше за %2 мм будь-якого сканера</translation>
    </message>
    <message>
        <source>its slices lie along a line %1 degrees off their normal, past the steepest gantry tilt of %2 degrees</source>
        <translation>його зрізи лежать уздовж лінії під кутом %1 градусів до їхньої нормалі, за межею найкрутішого нахилу гентрі в %2 градусів</translation>
    </message>
    <message>
        <source>its pixels reach further from the origin of the patient&apos;s coordinates than any scanner</source>
        <translation>його пікселі сягають від початку координат пацієнта далі, ніж у будь-якого сканера</translation>
    </message>
</context>
<context>
    <name>LibraryArchive</name>
    <message>
        <source>The library %1 cannot be created: the folder %2 cannot be made.</source>
        <translation>Неможливо створити бібліотеку %1: неможливо створити теку %2.</translation>
    </message>
    <message>
        <source>The library %1 cannot be created: %2.</source>
        <translation>Неможливо створити бібліотеку %1: %2.</translation>
    </message>
    <message>
        <source>The library %1 cannot be opened: %2.</source>
        <translation>Неможливо відкрити бібліотеку %1: %2.</translation>
    </message>
    <message>
        <source>The library %1 is not open.</source>
        <translation>Бібліотеку %1 не відкрито.</translation>
    </message>
    <message>
        <source>the catalogue cannot be stored</source>
        <translation>неможливо зберегти каталог</translation>
    </message>
    <message>
        <source>The library %1 cannot be written: %2.</source>
        <translation>Неможливо записати бібліотеку %1: %2.</translation>
    </message>
</context>
<context>
    <name>MainActionsGenerator</name>
    <message>
        <source>Import DICOM files</source>
        <translation>Імпортувати файли DICOM</translation>
    </message>
    <message>
        <source>Import XRay file</source>
        <translation>Імпортувати рентгенівський файл</translation>
    </message>
    <message>
        <source>Save study</source>
        <translation>Зберегти дослідження</translation>
    </message>
    <message>
        <source>Save study as</source>
        <translation>Зберегти дослідження як</translation>
    </message>
    <message>
        <source>Import maxilla 3D model file</source>
        <translation>Імпортувати файл 3D-моделі верхньої щелепи</translation>
    </message>
    <message>
        <source>Import mandible 3D model file</source>
        <translation>Імпортувати файл 3D-моделі нижньої щелепи</translation>
    </message>
    <message>
        <source>Import 3D model file</source>
        <translation>Імпортувати файл 3D-моделі</translation>
    </message>
    <message>
        <source>Create ISO file</source>
        <translation>Створити файл ISO</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Експорт</translation>
    </message>
    <message>
        <source>Upload as Zelk model file</source>
        <translation>Вивантажити як файл моделі Zelk</translation>
    </message>
    <message>
        <source>Open study</source>
        <translation>Відкрити дослідження</translation>
    </message>
    <message>
        <source>Open study for comparison</source>
        <translation>Відкрити дослідження для порівняння</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторити</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Очистити історію</translation>
    </message>
    <message>
        <source>Show volume</source>
        <translation>Показати об&apos;єм</translation>
    </message>
    <message>
        <source>Show outline</source>
        <translation>Показати контур</translation>
    </message>
    <message>
        <source>Show planes</source>
        <translation>Показати площини</translation>
    </message>
    <message>
        <source>Show MPI</source>
        <translation>Показати MPI</translation>
    </message>
    <message>
        <source>Show good volume quality</source>
        <translation>Показати об&apos;єм у добрій якості</translation>
    </message>
    <message>
        <source>Show 3D objects</source>
        <translation>Показати 3D-об&apos;єкти</translation>
    </message>
    <message>
        <source>Show occlusion</source>
        <translation>Показати оклюзію</translation>
    </message>
    <message>
        <source>Update occlusion</source>
        <translation>Оновити оклюзію</translation>
    </message>
    <message>
        <source>Show occlusion contact</source>
        <translation>Показати оклюзійні контакти</translation>
    </message>
    <message>
        <source>Show collisions</source>
        <translation>Показати колізії</translation>
    </message>
    <message>
        <source>DICOM view</source>
        <translation>Вигляд DICOM</translation>
    </message>
    <message>
        <source>Panoramic view</source>
        <translation>Панорамний вигляд</translation>
    </message>
    <message>
        <source>Superimposition view</source>
        <translation>Вигляд суміщення</translation>
    </message>
    <message>
        <source>One view</source>
        <translation>Один вигляд</translation>
    </message>
    <message>
        <source>Four views</source>
        <translation>Чотири вигляди</translation>
    </message>
    <message>
        <source>Two views</source>
        <translation>Два вигляди</translation>
    </message>
    <message>
        <source>Occlusion view</source>
        <translation>Вигляд оклюзії</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Обертати</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Панорамувати</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Один</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Усі</translation>
    </message>
    <message>
        <source>Rotate object</source>
        <translation>Обертати об&apos;єкт</translation>
    </message>
    <message>
        <source>Pan object</source>
        <translation>Переміщати об&apos;єкт</translation>
    </message>
    <message>
        <source>Scale object</source>
        <translation>Масштабувати об&apos;єкт</translation>
    </message>
    <message>
        <source>Pan pivot</source>
        <translation>Переміщати опорну точку</translation>
    </message>
    <message>
        <source>Pick point</source>
        <translation>Вибрати точку</translation>
    </message>
    <message>
        <source>Front view</source>
        <translation>Вигляд спереду</translation>
    </message>
    <message>
        <source>Back view</source>
        <translation>Вигляд ззаду</translation>
    </message>
    <message>
        <source>Left view</source>
        <translation>Вигляд зліва</translation>
    </message>
    <message>
        <source>Right view</source>
        <translation>Вигляд справа</translation>
    </message>
    <message>
        <source>Top view</source>
        <translation>Вигляд зверху</translation>
    </message>
    <message>
        <source>Bottom view</source>
        <translation>Вигляд знизу</translation>
    </message>
    <message>
        <source>Reset view</source>
        <translation>Скинути вигляд</translation>
    </message>
    <message>
        <source>Show / Hide all tabs</source>
        <translation>Показати / сховати всі вкладки</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Надіслати відгук</translation>
    </message>
    <message>
        <source>Swap DICOMs right with left</source>
        <translation>Поміняти DICOM праворуч і ліворуч</translation>
    </message>
    <message>
        <source>Swap DICOMs head with foot</source>
        <translation>Поміняти DICOM голову і ноги</translation>
    </message>
    <message>
        <source>Swap DICOMs anterior with posterior</source>
        <translation>Поміняти DICOM передню і задню частини</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Темна</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Світла</translation>
    </message>
    <message>
        <source>Beige</source>
        <translation>Бежева</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Сіра</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Місячна</translation>
    </message>
    <message>
        <source>Open model file</source>
        <translation>Відкрити файл моделі</translation>
    </message>
    <message>
        <source>Open articulator file</source>
        <translation>Відкрити файл артикулятора</translation>
    </message>
    <message>
        <source>Open next model</source>
        <translation>Відкрити наступну модель</translation>
    </message>
    <message>
        <source>Manage models</source>
        <translation>Керувати моделями</translation>
    </message>
    <message>
        <source>Save model file</source>
        <translation>Зберегти файл моделі</translation>
    </message>
    <message>
        <source>Save model file as</source>
        <translation>Зберегти файл моделі як</translation>
    </message>
    <message>
        <source>Open model file for comparison</source>
        <translation>Відкрити файл моделі для порівняння</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Показати сітку</translation>
    </message>
    <message>
        <source>Hide bases</source>
        <translation>Сховати цоколі</translation>
    </message>
    <message>
        <source>Perspective view</source>
        <translation>Перспективний вигляд</translation>
    </message>
    <message>
        <source>Stereo view</source>
        <translation>Стереовигляд</translation>
    </message>
    <message>
        <source>Show Maxilla</source>
        <translation>Показати верхню щелепу</translation>
    </message>
    <message>
        <source>Show Mandible</source>
        <translation>Показати нижню щелепу</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>Горизонтальна площина</translation>
    </message>
    <message>
        <source>Sagittal plane</source>
        <translation>Сагітальна площина</translation>
    </message>
    <message>
        <source>Frontal plane</source>
        <translation>Фронтальна площина</translation>
    </message>
    <message>
        <source>Move current plane anteriorly (+1)</source>
        <translation>Посунути поточну площину вперед (+1)</translation>
    </message>
    <message>
        <source>Move current plane anteriorly (+0.1)</source>
        <translation>Посунути поточну площину вперед (+0,1)</translation>
    </message>
    <message>
        <source>Move current plane posteriorly (+1)</source>
        <translation>Посунути поточну площину назад (+1)</translation>
    </message>
    <message>
        <source>Move current plane posteriorly (+0.1)</source>
        <translation>Посунути поточну площину назад (+0,1)</translation>
    </message>
    <message>
        <source>Section by current plane</source>
        <translation>Переріз поточною площиною</translation>
    </message>
    <message>
        <source>Inverse section</source>
        <translation>Інвертувати переріз</translation>
    </message>
    <message>
        <source>Reset section</source>
        <translation>Скинути переріз</translation>
    </message>
    <message>
        <source>Point to point measurement</source>
        <translation>Вимірювання точка–точка</translation>
    </message>
    <message>
        <source>Point to plane measurement</source>
        <translation>Вимірювання точка–площина</translation>
    </message>
    <message>
        <source>Angle measurement</source>
        <translation>Вимірювання кута</translation>
    </message>
    <message>
        <source>Segment measurement</source>
        <translation>Вимірювання відрізка</translation>
    </message>
    <message>
        <source>Reference point measurement</source>
        <translation>Вимірювання опорної точки</translation>
    </message>
    <message>
        <source>Plane to plane measurement</source>
        <translation>Вимірювання площина–площина</translation>
    </message>
    <message>
        <source>Overjet</source>
        <translation>Сагітальне перекриття</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Вертикальне перекриття</translation>
    </message>
    <message>
        <source>Project on plane</source>
        <translation>Спроєктувати на площину</translation>
    </message>
    <message>
        <source>Print measurements</source>
        <translation>Друкувати вимірювання</translation>
    </message>
    <message>
        <source>Print view</source>
        <translation>Друкувати вигляд</translation>
    </message>
    <message>
        <source>Print view (white background)</source>
        <translation>Друкувати вигляд (біле тло)</translation>
    </message>
    <message>
        <source>Print model front view 1:1</source>
        <translation>Друкувати вигляд моделі спереду 1:1</translation>
    </message>
    <message>
        <source>Print model left view 1:1</source>
        <translation>Друкувати вигляд моделі зліва 1:1</translation>
    </message>
    <message>
        <source>Print model right view 1:1</source>
        <translation>Друкувати вигляд моделі справа 1:1</translation>
    </message>
    <message>
        <source>Print model top view 1:1</source>
        <translation>Друкувати вигляд моделі зверху 1:1</translation>
    </message>
    <message>
        <source>Print model bottom view 1:1</source>
        <translation>Друкувати вигляд моделі знизу 1:1</translation>
    </message>
    <message>
        <source>Print occlusion</source>
        <translation>Друкувати оклюзію</translation>
    </message>
    <message>
        <source>Print report</source>
        <translation>Друкувати звіт</translation>
    </message>
    <message>
        <source>Print surgical guide report</source>
        <translation>Друкувати звіт хірургічного шаблону</translation>
    </message>
    <message>
        <source>Print drill guide report</source>
        <translation>Друкувати звіт шаблону для свердління</translation>
    </message>
    <message>
        <source>Import cephalometry</source>
        <translation>Імпортувати цефалометрію</translation>
    </message>
    <message>
        <source>Export cephalometry</source>
        <translation>Експортувати цефалометрію</translation>
    </message>
    <message>
        <source>Delete cephalometry</source>
        <translation>Видалити цефалометрію</translation>
    </message>
    <message>
        <source>Close application</source>
        <translation>Закрити програму</translation>
    </message>
    <message>
        <source>Close study</source>
        <translation>Закрити дослідження</translation>
    </message>
    <message>
        <source>Superimpose models</source>
        <translation>Сумістити моделі</translation>
    </message>
    <message>
        <source>Cancel superimposition</source>
        <translation>Скасувати суміщення</translation>
    </message>
    <message>
        <source>Take picture</source>
        <translation>Зробити знімок</translation>
    </message>
    <message>
        <source>Application settings</source>
        <translation>Налаштування програми</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Комбінації клавіш</translation>
    </message>
    <message>
        <source>Change language</source>
        <translation>Змінити мову</translation>
    </message>
    <message>
        <source>Model information</source>
        <translation>Інформація про модель</translation>
    </message>
    <message>
        <source>Lock study</source>
        <translation>Заблокувати дослідження</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>Version history</source>
        <translation>Історія версій</translation>
    </message>
    <message>
        <source>Show default tabs</source>
        <translation>Показати типові вкладки</translation>
    </message>
    <message>
        <source>Reset software GUI</source>
        <translation>Скинути інтерфейс програми</translation>
    </message>
    <message>
        <source>Generate PDF with six views</source>
        <translation>Створити PDF із шістьма виглядами</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Exit</source>
        <translation>Вихід</translation>
    </message>
    <message>
        <source>Close model file</source>
        <translation>Закрити файл моделі</translation>
    </message>
    <message>
        <source>Open model file</source>
        <translation>Відкрити файл моделі</translation>
    </message>
    <message>
        <source>Open next model</source>
        <translation>Відкрити наступну модель</translation>
    </message>
    <message>
        <source>Manage models</source>
        <translation>Керувати моделями</translation>
    </message>
    <message>
        <source>Upload model</source>
        <translation>Вивантажити модель</translation>
    </message>
    <message>
        <source>Superimpose models</source>
        <translation>Сумістити моделі</translation>
    </message>
    <message>
        <source>Cancel superimposition</source>
        <translation>Скасувати суміщення</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Експорт</translation>
    </message>
    <message>
        <source>Revert soft tissue object types</source>
        <translation>Відновити типи об&apos;єктів м&apos;яких тканин</translation>
    </message>
    <message>
        <source>Export visible objects seperately</source>
        <translation>Експортувати видимі об&apos;єкти окремо</translation>
    </message>
    <message>
        <source>Open study</source>
        <translation>Відкрити дослідження</translation>
    </message>
    <message>
        <source>Open study for comparison</source>
        <translation>Відкрити дослідження для порівняння</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторити</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Очистити історію</translation>
    </message>
    <message>
        <source>Show volume</source>
        <translation>Показати об&apos;єм</translation>
    </message>
    <message>
        <source>Show outline</source>
        <translation>Показати контур</translation>
    </message>
    <message>
        <source>Show planes</source>
        <translation>Показати площини</translation>
    </message>
    <message>
        <source>Show MPI</source>
        <translation>Показати MPI</translation>
    </message>
    <message>
        <source>Show good volume quality</source>
        <translation>Показати об&apos;єм у добрій якості</translation>
    </message>
    <message>
        <source>Show 3D objects</source>
        <translation>Показати 3D-об&apos;єкти</translation>
    </message>
    <message>
        <source>Show occlusion</source>
        <translation>Показати оклюзію</translation>
    </message>
    <message>
        <source>Show original colors adjustments</source>
        <translation>Показати корекції оригінальних кольорів</translation>
    </message>
    <message>
        <source>Update occlusion</source>
        <translation>Оновити оклюзію</translation>
    </message>
    <message>
        <source>Show occlusion contact</source>
        <translation>Показати оклюзійні контакти</translation>
    </message>
    <message>
        <source>Show collisions</source>
        <translation>Показати колізії</translation>
    </message>
    <message>
        <source>Detect collisions</source>
        <translation>Виявити колізії</translation>
    </message>
    <message>
        <source>DICOM view</source>
        <translation>Вигляд DICOM</translation>
    </message>
    <message>
        <source>Panoramic view</source>
        <translation>Панорамний вигляд</translation>
    </message>
    <message>
        <source>Implant view</source>
        <translation>Вигляд імпланта</translation>
    </message>
    <message>
        <source>Six views</source>
        <translation>Шість виглядів</translation>
    </message>
    <message>
        <source>Custom views</source>
        <translation>Власні вигляди</translation>
    </message>
    <message>
        <source>Superimposition view</source>
        <translation>Вигляд суміщення</translation>
    </message>
    <message>
        <source>One view</source>
        <translation>Один вигляд</translation>
    </message>
    <message>
        <source>Four views</source>
        <translation>Чотири вигляди</translation>
    </message>
    <message>
        <source>Two views</source>
        <translation>Два вигляди</translation>
    </message>
    <message>
        <source>Occlusion view</source>
        <translation>Вигляд оклюзії</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Обертати</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Панорамувати</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Один</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Усі</translation>
    </message>
    <message>
        <source>Rotate object</source>
        <translation>Обертати об&apos;єкт</translation>
    </message>
    <message>
        <source>Pan object</source>
        <translation>Переміщати об&apos;єкт</translation>
    </message>
    <message>
        <source>Scale object</source>
        <translation>Масштабувати об&apos;єкт</translation>
    </message>
    <message>
        <source>Pan pivot</source>
        <translation>Переміщати опорну точку</translation>
    </message>
    <message>
        <source>Pick point</source>
        <translation>Вибрати точку</translation>
    </message>
    <message>
        <source>Front view</source>
        <translation>Вигляд спереду</translation>
    </message>
    <message>
        <source>Back view</source>
        <translation>Вигляд ззаду</translation>
    </message>
    <message>
        <source>Left view</source>
        <translation>Вигляд зліва</translation>
    </message>
    <message>
        <source>Right view</source>
        <translation>Вигляд справа</translation>
    </message>
    <message>
        <source>Top view</source>
        <translation>Вигляд зверху</translation>
    </message>
    <message>
        <source>Bottom view</source>
        <translation>Вигляд знизу</translation>
    </message>
    <message>
        <source>Reset view</source>
        <translation>Скинути вигляд</translation>
    </message>
    <message>
        <source>Show orginal colors</source>
        <translation>Показати оригінальні кольори</translation>
    </message>
    <message>
        <source>Hide not orginal</source>
        <translation>Сховати неоригінальні</translation>
    </message>
    <message>
        <source>Show/Hide all tabs</source>
        <translation>Показати/сховати всі вкладки</translation>
    </message>
    <message>
        <source>&amp;Account</source>
        <translation>&amp;Обліковий запис</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Надіслати відгук</translation>
    </message>
    <message>
        <source>Swap DICOMs right with left</source>
        <translation>Поміняти DICOM праворуч і ліворуч</translation>
    </message>
    <message>
        <source>Swap DICOMs head with foot</source>
        <translation>Поміняти DICOM голову і ноги</translation>
    </message>
    <message>
        <source>Swap DICOMs anterior with posterior</source>
        <translation>Поміняти DICOM передню і задню частини</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Темна</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Світла</translation>
    </message>
    <message>
        <source>Beige</source>
        <translation>Бежева</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Сіра</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Місячна</translation>
    </message>
    <message>
        <source>Open articulator file</source>
        <translation>Відкрити файл артикулятора</translation>
    </message>
    <message>
        <source>Open model file for comparison</source>
        <translation>Відкрити файл моделі для порівняння</translation>
    </message>
    <message>
        <source>Load attachement</source>
        <translation>Завантажити атачмент</translation>
    </message>
    <message>
        <source>Load cube</source>
        <translation>Завантажити куб</translation>
    </message>
    <message>
        <source>Load ball</source>
        <translation>Завантажити кулю</translation>
    </message>
    <message>
        <source>Load oval</source>
        <translation>Завантажити овал</translation>
    </message>
    <message>
        <source>Load trapezoid</source>
        <translation>Завантажити трапецію</translation>
    </message>
    <message>
        <source>Merge upper objects</source>
        <translation>Об&apos;єднати верхні об&apos;єкти</translation>
    </message>
    <message>
        <source>Merge upper objects from view</source>
        <translation>Об&apos;єднати верхні об&apos;єкти з вигляду</translation>
    </message>
    <message>
        <source>Merge lower objects from view</source>
        <translation>Об&apos;єднати нижні об&apos;єкти з вигляду</translation>
    </message>
    <message>
        <source>Merge lower objects</source>
        <translation>Об&apos;єднати нижні об&apos;єкти</translation>
    </message>
    <message>
        <source>Replace object</source>
        <translation>Замінити об&apos;єкт</translation>
    </message>
    <message>
        <source>Save model file</source>
        <translation>Зберегти файл моделі</translation>
    </message>
    <message>
        <source>Save model file as</source>
        <translation>Зберегти файл моделі як</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Показати сітку</translation>
    </message>
    <message>
        <source>Hide bases</source>
        <translation>Сховати цоколі</translation>
    </message>
    <message>
        <source>Show RTG</source>
        <translation>Показати рентген</translation>
    </message>
    <message>
        <source>Hide left side</source>
        <translation>Сховати ліву сторону</translation>
    </message>
    <message>
        <source>Hide right side</source>
        <translation>Сховати праву сторону</translation>
    </message>
    <message>
        <source>Perspective view</source>
        <translation>Перспективний вигляд</translation>
    </message>
    <message>
        <source>Stereo view</source>
        <translation>Стереовигляд</translation>
    </message>
    <message>
        <source>Show Maxilla</source>
        <translation>Показати верхню щелепу</translation>
    </message>
    <message>
        <source>Show both jaws</source>
        <translation>Показати обидві щелепи</translation>
    </message>
    <message>
        <source>Show Mandible</source>
        <translation>Показати нижню щелепу</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>Горизонтальна площина</translation>
    </message>
    <message>
        <source>Sagittal plane</source>
        <translation>Сагітальна площина</translation>
    </message>
    <message>
        <source>Frontal plane</source>
        <translation>Фронтальна площина</translation>
    </message>
    <message>
        <source>Move current plane anteriorly (+1)</source>
        <translation>Посунути поточну площину вперед (+1)</translation>
    </message>
    <message>
        <source>Move current plane anteriorly (+0.1)</source>
        <translation>Посунути поточну площину вперед (+0,1)</translation>
    </message>
    <message>
        <source>Move current plane posteriorly (+1)</source>
        <translation>Посунути поточну площину назад (+1)</translation>
    </message>
    <message>
        <source>Move current plane posteriorly (+0.1)</source>
        <translation>Посунути поточну площину назад (+0,1)</translation>
    </message>
    <message>
        <source>Section by current plane</source>
        <translation>Переріз поточною площиною</translation>
    </message>
    <message>
        <source>Inverse section</source>
        <translation>Інвертувати переріз</translation>
    </message>
    <message>
        <source>Reset section</source>
        <translation>Скинути переріз</translation>
    </message>
    <message>
        <source>Point to point measurement</source>
        <translation>Вимірювання точка–точка</translation>
    </message>
    <message>
        <source>Point to plane measurement</source>
        <translation>Вимірювання точка–площина</translation>
    </message>
    <message>
        <source>Angle measurement</source>
        <translation>Вимірювання кута</translation>
    </message>
    <message>
        <source>Segment measurement</source>
        <translation>Вимірювання відрізка</translation>
    </message>
    <message>
        <source>Reference point measurement</source>
        <translation>Вимірювання опорної точки</translation>
    </message>
    <message>
        <source>Plane to plane measurement</source>
        <translation>Вимірювання площина–площина</translation>
    </message>
    <message>
        <source>Overjet</source>
        <translation>Сагітальне перекриття</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Вертикальне перекриття</translation>
    </message>
    <message>
        <source>Project on plane</source>
        <translation>Спроєктувати на площину</translation>
    </message>
    <message>
        <source>Print measurements</source>
        <translation>Друкувати вимірювання</translation>
    </message>
    <message>
        <source>Setup superimposition</source>
        <translation>Суміщення сетапу</translation>
    </message>
    <message>
        <source>Take picture</source>
        <translation>Зробити знімок</translation>
    </message>
    <message>
        <source>Application settings</source>
        <translation>Налаштування програми</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Комбінації клавіш</translation>
    </message>
    <message>
        <source>Change language</source>
        <translation>Змінити мову</translation>
    </message>
    <message>
        <source>Print view</source>
        <translation>Друкувати вигляд</translation>
    </message>
    <message>
        <source>Print view (white background)</source>
        <translation>Друкувати вигляд (біле тло)</translation>
    </message>
    <message>
        <source>Print model front view 1:1</source>
        <translation>Друкувати вигляд моделі спереду 1:1</translation>
    </message>
    <message>
        <source>Print model left view 1:1</source>
        <translation>Друкувати вигляд моделі зліва 1:1</translation>
    </message>
    <message>
        <source>Print model right view 1:1</source>
        <translation>Друкувати вигляд моделі справа 1:1</translation>
    </message>
    <message>
        <source>Print model top view 1:1</source>
        <translation>Друкувати вигляд моделі зверху 1:1</translation>
    </message>
    <message>
        <source>Print model bottom view 1:1</source>
        <translation>Друкувати вигляд моделі знизу 1:1</translation>
    </message>
    <message>
        <source>Print occlusion</source>
        <translation>Друкувати оклюзію</translation>
    </message>
    <message>
        <source>Print drill guide report</source>
        <translation>Друкувати звіт шаблону для свердління</translation>
    </message>
    <message>
        <source>Print surgical guide report</source>
        <translation>Друкувати звіт хірургічного шаблону</translation>
    </message>
    <message>
        <source>Teeth segmentation batch</source>
        <translation>Пакетна сегментація зубів</translation>
    </message>
    <message>
        <source>Model information</source>
        <translation>Інформація про модель</translation>
    </message>
    <message>
        <source>Lock study</source>
        <translation>Заблокувати дослідження</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>Version history</source>
        <translation>Історія версій</translation>
    </message>
    <message>
        <source>Show default tabs</source>
        <translation>Показати типові вкладки</translation>
    </message>
    <message>
        <source>Reset software GUI</source>
        <translation>Скинути інтерфейс програми</translation>
    </message>
    <message>
        <source>Import cefalometry</source>
        <translation>Імпортувати цефалометрію</translation>
    </message>
    <message>
        <source>Export cefalometry</source>
        <translation>Експортувати цефалометрію</translation>
    </message>
    <message>
        <source>Export attachements</source>
        <translation>Експортувати атачменти</translation>
    </message>
    <message>
        <source>Delete cefalometry</source>
        <translation>Видалити цефалометрію</translation>
    </message>
    <message>
        <source>Generate PDF with six views</source>
        <translation>Створити PDF із шістьма виглядами</translation>
    </message>
    <message>
        <source>Open management dialog</source>
        <translation>Відкрити вікно керування</translation>
    </message>
    <message>
        <source>Personal information</source>
        <translation>Особисті дані</translation>
    </message>
    <message>
        <source>New file</source>
        <translation>Новий файл</translation>
    </message>
    <message>
        <source>Instructions for use</source>
        <translation>Інструкція з використання</translation>
    </message>
    <message>
        <source>Generate XML</source>
        <translation>Створити XML</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Показати все</translation>
    </message>
    <message>
        <source>Semi automatic setup</source>
        <translation>Напівавтоматичний сетап</translation>
    </message>
    <message>
        <source>Show brackets on wires</source>
        <translation>Показати брекети на дугах</translation>
    </message>
    <message>
        <source>Hide gingivae</source>
        <translation>Сховати ясна</translation>
    </message>
    <message>
        <source>not a picture in a format the program reads</source>
        <translation>це не зображення у форматі, який читає програма</translation>
    </message>
    <message>
        <source>the picture could not be read (%1)</source>
        <translation>не вдалося прочитати зображення (%1)</translation>
    </message>
    <message>
        <source>Import cephalometry</source>
        <translation>Імпортувати цефалометрію</translation>
    </message>
    <message>
        <source>Export cephalometry</source>
        <translation>Експортувати цефалометрію</translation>
    </message>
    <message>
        <source>Delete cephalometry</source>
        <translation>Видалити цефалометрію</translation>
    </message>
    <message>
        <source>Show MIP</source>
        <translation>Показати MIP</translation>
    </message>
    <message>
        <source>Swap DICOMs top with bottom</source>
        <translation>Поміняти DICOM верх і низ</translation>
    </message>
    <message>
        <source>Swap DICOMs front with back</source>
        <translation>Поміняти DICOM перед і зад</translation>
    </message>
    <message>
        <source>Load attachment</source>
        <translation>Завантажити атачмент</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Обліковий запис</translation>
    </message>
    <message>
        <source>Load sphere</source>
        <translation>Завантажити кулю</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>Print model 1:1</source>
        <translation>Друкувати модель 1:1</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Редагування</translation>
    </message>
    <message>
        <source>&amp;Movement</source>
        <translation>&amp;Рух</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вигляд</translation>
    </message>
    <message>
        <source>Current view</source>
        <translation>Поточний вигляд</translation>
    </message>
    <message>
        <source>Planes</source>
        <translation>Площини</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Переріз</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Вимірювання</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Інструменти</translation>
    </message>
    <message>
        <source>&amp;Skin</source>
        <translation>&amp;Оформлення</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Вікно</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>Панелі інструментів</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Довідка</translation>
    </message>
    <message>
        <source>&amp;Manage models</source>
        <translation>&amp;Керувати моделями</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Редагувати</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Вигляди</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Моделі</translation>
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
        <translation>Вимірювання від 16 ДО 26</translation>
    </message>
    <message>
        <source>Measurement 14 TO 24</source>
        <translation>Вимірювання від 14 ДО 24</translation>
    </message>
    <message>
        <source>Measurement 36 TO 46</source>
        <translation>Вимірювання від 36 ДО 46</translation>
    </message>
    <message>
        <source>Measurement 34 TO 44</source>
        <translation>Вимірювання від 34 ДО 44</translation>
    </message>
    <message>
        <source>Measurement Lu</source>
        <translation>Вимірювання Lu</translation>
    </message>
    <message>
        <source>Bolton entire index: %1 %, expected: %2 %, deviation: %3 %</source>
        <translation>Загальний індекс Болтона: %1 %, очікуваний: %2 %, відхилення: %3 %</translation>
    </message>
    <message>
        <source>Bolton partial index: %1 %, expected: %2 %, deviation: %3 %</source>
        <translation>Частковий індекс Болтона: %1 %, очікуваний: %2 %, відхилення: %3 %</translation>
    </message>
    <message>
        <source>Lundstrom maxilla S1: %1 mm, S2: %2 mm, S3: %3 mm, S4: %4 mm, S5: %5 mm, S6: %6 mm, discrepancy: %7 mm</source>
        <translation>Лундстрем верхня щелепа S1: %1 мм, S2: %2 мм, S3: %3 мм, S4: %4 мм, S5: %5 мм, S6: %6 мм, невідповідність: %7 мм</translation>
    </message>
    <message>
        <source>Lundstrom mandible S1: %1 mm, S2: %2 mm, S3: %3 mm, S4: %4 mm, S5: %5 mm, S6: %6 mm, discrepancy: %7 mm</source>
        <translation>Лундстрем нижня щелепа S1: %1 мм, S2: %2 мм, S3: %3 мм, S4: %4 мм, S5: %5 мм, S6: %6 мм, невідповідність: %7 мм</translation>
    </message>
    <message>
        <source>Tonn: %1 %, expected: %2 %</source>
        <translation>Тонн: %1 %, очікуваний: %2 %</translation>
    </message>
    <message>
        <source>Tonn Maxilla measured %1 mm, expected: %2 mm, deviation: %3 mm</source>
        <translation>Тонн верхня щелепа виміряно %1 мм, очікувано: %2 мм, відхилення: %3 мм</translation>
    </message>
    <message>
        <source>Tonn Mandible measured %1 mm, expected: %2 mm, deviation: %3 mm</source>
        <translation>Тонн нижня щелепа виміряно %1 мм, очікувано: %2 мм, відхилення: %3 мм</translation>
    </message>
    <message>
        <source>Korkhaus maxilla expected: %1 mm, mandible expected: %2 mm</source>
        <translation>Коркгауз верхня щелепа очікувано: %1 мм, нижня щелепа очікувано: %2 мм</translation>
    </message>
    <message>
        <source>Korkhaus maxilla deviation: %1 mm, mandible deviation: %2 mm</source>
        <translation>Коркгауз відхилення верхньої щелепи: %1 мм, відхилення нижньої щелепи: %2 мм</translation>
    </message>
    <message>
        <source>Popovich maxilla expected: %1 mm, left side measured: %2 mm, left side deviation: %3 mm, right side measured: %4 mm, right side deviation: %5 mm</source>
        <translation>Попович верхня щелепа очікувано: %1 мм, ліва сторона виміряно: %2 мм, відхилення лівої сторони: %3 мм, права сторона виміряно: %4 мм, відхилення правої сторони: %5 мм</translation>
    </message>
    <message>
        <source>Popovich mandible expected: %1 mm, left side measured: %2 mm, left side deviation: %3 mm, right side measured: %4 mm, right side deviation: %5 mm</source>
        <translation>Попович нижня щелепа очікувано: %1 мм, ліва сторона виміряно: %2 мм, відхилення лівої сторони: %3 мм, права сторона виміряно: %4 мм, відхилення правої сторони: %5 мм</translation>
    </message>
    <message>
        <source>Pont upper incisors sum: %1 mm, anterior width expected: %2 mm, posterior width expected: %3 mm</source>
        <translation>Понт сума верхніх різців: %1 мм, очікувана передня ширина: %2 мм, очікувана задня ширина: %3 мм</translation>
    </message>
    <message>
        <source>Pont maxilla anterior width deviation: %1 mm, posterior width deviation: %2 mm</source>
        <translation>Понт відхилення передньої ширини верхньої щелепи: %1 мм, відхилення задньої ширини: %2 мм</translation>
    </message>
    <message>
        <source>Pont mandible anterior width deviation: %1 mm, posterior width deviation: %2 mm</source>
        <translation>Понт відхилення передньої ширини нижньої щелепи: %1 мм, відхилення задньої ширини: %2 мм</translation>
    </message>
    <message>
        <source>Anterio ratio: %1 %</source>
        <translation>Переднє співвідношення: %1 %</translation>
    </message>
    <message>
        <source>PARIndex upper right segment:</source>
        <translation>Індекс PAR верхній правий сегмент:</translation>
    </message>
    <message>
        <source>PARIndex upper anterior segment:</source>
        <translation>Індекс PAR верхній передній сегмент:</translation>
    </message>
    <message>
        <source>PARIndex upper left segment:</source>
        <translation>Індекс PAR верхній лівий сегмент:</translation>
    </message>
    <message>
        <source>PARIndex lower right segment:</source>
        <translation>Індекс PAR нижній правий сегмент:</translation>
    </message>
    <message>
        <source>PARIndex lower anterior segment:</source>
        <translation>Індекс PAR нижній передній сегмент:</translation>
    </message>
    <message>
        <source>PARIndex lower left segment:</source>
        <translation>Індекс PAR нижній лівий сегмент:</translation>
    </message>
    <message>
        <source>PARIndex right buccal occlusion:</source>
        <translation>Індекс PAR права бічна оклюзія:</translation>
    </message>
    <message>
        <source>PARIndex overjet:</source>
        <translation>Індекс PAR сагітальне перекриття:</translation>
    </message>
    <message>
        <source>PARIndex overbite:</source>
        <translation>Індекс PAR вертикальне перекриття:</translation>
    </message>
    <message>
        <source>PARIndex centerline:</source>
        <translation>Індекс PAR серединна лінія:</translation>
    </message>
    <message>
        <source>PARIndex left buccal occlusion:</source>
        <translation>Індекс PAR ліва бічна оклюзія:</translation>
    </message>
    <message>
        <source>PARIndex sum:</source>
        <translation>Індекс PAR сума:</translation>
    </message>
    <message>
        <source>Model files (%1)</source>
        <translation>Файли моделей (%1)</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>SSN:</source>
        <translation>Номер соцстрахування:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Ім&apos;я:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Адреса:</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Місто:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Країна:</translation>
    </message>
    <message>
        <source>Clinic ID:</source>
        <translation>ID клініки:</translation>
    </message>
    <message>
        <source>Operator:</source>
        <translation>Оператор:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Коментар:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Дата:</translation>
    </message>
    <message>
        <source>Scan date:</source>
        <translation>Дата сканування:</translation>
    </message>
    <message>
        <source>Vertical (y) changes relative to the Frankfort Horizontal Plane</source>
        <translation>Вертикальні (y) зміни відносно франкфуртської горизонталі</translation>
    </message>
    <message>
        <source>(positive values towards coronal)</source>
        <translation>(додатні значення в коронковому напрямку)</translation>
    </message>
    <message>
        <source>Sagittal (z) changes relative to the Frontal Plane</source>
        <translation>Сагітальні (z) зміни відносно фронтальної площини</translation>
    </message>
    <message>
        <source>(positive values towards anterior)</source>
        <translation>(додатні значення в передньому напрямку)</translation>
    </message>
    <message>
        <source>Transverse (x) changes relative to the Mid-Sagittal Plane</source>
        <translation>Поперечні (x) зміни відносно серединної сагітальної площини</translation>
    </message>
    <message>
        <source>(positive values towards left)</source>
        <translation>(додатні значення вліво)</translation>
    </message>
    <message>
        <source>Vertical (y) distances relative to the Frankfort Horizontal Plane</source>
        <translation>Вертикальні (y) відстані відносно франкфуртської горизонталі</translation>
    </message>
    <message>
        <source>Sagittal (z) distances relative to the Frontal Plane</source>
        <translation>Сагітальні (z) відстані відносно фронтальної площини</translation>
    </message>
    <message>
        <source>Transverse (x) distances relative to the Mid-Sagittal Plane</source>
        <translation>Поперечні (x) відстані відносно серединної сагітальної площини</translation>
    </message>
    <message>
        <source>Objects 3D</source>
        <translation>3D-об&apos;єкти</translation>
    </message>
    <message>
        <source>Vectors</source>
        <translation>Вектори</translation>
    </message>
    <message>
        <source>Auto setup</source>
        <translation>Автосетап</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>Опитування</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Гід</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>файл не існує</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>це тека, а не файл</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>це не файл</translation>
    </message>
    <message>
        <source>no permission to read the file</source>
        <translation>немає дозволу на читання файлу</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>файл порожній</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>тека не існує</translation>
    </message>
    <message>
        <source>a file stands where the folder should be</source>
        <translation>на місці теки стоїть файл</translation>
    </message>
    <message>
        <source>the folder takes no new files (no permission or a read-only disk)</source>
        <translation>тека не приймає нових файлів (немає дозволу або диск лише для читання)</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>файл лише для читання</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>не вдалося записати файл</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation>не вдалося прочитати файл</translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation>Вкладки</translation>
    </message>
    <message>
        <source>The image folders are not set.</source>
        <translation>Теки зображень не задано.</translation>
    </message>
    <message>
        <source>Creating the ISO file was cancelled.</source>
        <translation>Створення файлу ISO скасовано.</translation>
    </message>
    <message>
        <source>The program that writes ISO files (xorriso or genisoimage) is not installed.</source>
        <translation>Програму, що записує файли ISO (xorriso або genisoimage), не встановлено.</translation>
    </message>
    <message>
        <source>The program that writes ISO files could not be started.</source>
        <translation>Не вдалося запустити програму, що записує файли ISO.</translation>
    </message>
    <message>
        <source>The program that writes ISO files did not finish in time.</source>
        <translation>Програма, що записує файли ISO, не завершилася вчасно.</translation>
    </message>
    <message>
        <source>The program that writes ISO files failed (exit code %1).</source>
        <translation>Програма, що записує файли ISO, завершилася з помилкою (код виходу %1).</translation>
    </message>
    <message>
        <source>The ISO file could not be written.</source>
        <translation>Не вдалося записати файл ISO.</translation>
    </message>
    <message>
        <source>Bolton entire index: not measured</source>
        <translation>Загальний індекс Болтона: не виміряно</translation>
    </message>
    <message>
        <source>Bolton partial index: not measured</source>
        <translation>Частковий індекс Болтона: не виміряно</translation>
    </message>
    <message>
        <source>Tonn: not measured</source>
        <translation>Тонн: не виміряно</translation>
    </message>
    <message>
        <source>Aligners</source>
        <translation>Елайнери</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Аналіз</translation>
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
        <translation>Початкове положення</translation>
    </message>
    <message>
        <source>Cefalometry</source>
        <translation>Цефалометрія</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Цефалометрія</translation>
    </message>
    <message>
        <source>Clinical card</source>
        <translation>Клінічна картка</translation>
    </message>
    <message>
        <source>IPA</source>
        <translation>IPA</translation>
    </message>
    <message>
        <source>Implants</source>
        <translation>Імпланти</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Вимірювання</translation>
    </message>
    <message>
        <source>MotionBar</source>
        <translation>MotionBar</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Нотатки</translation>
    </message>
    <message>
        <source>Object 3D</source>
        <translation>3D-об&apos;єкт</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Зображення</translation>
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
        <translation>Хірургія</translation>
    </message>
    <message>
        <source>Wafer</source>
        <translation>Хірургічний сплінт</translation>
    </message>
    <message>
        <source>S%1: %2 mm</source>
        <translation>S%1: %2 мм</translation>
    </message>
    <message>
        <source>S%1: not measured</source>
        <translation>S%1: не виміряно</translation>
    </message>
    <message>
        <source>Lundstrom maxilla: not measured</source>
        <translation>Лундстрем верхня щелепа: не виміряно</translation>
    </message>
    <message>
        <source>Lundstrom maxilla %1, discrepancy: not measured</source>
        <translation>Лундстрем верхня щелепа %1, невідповідність: не виміряно</translation>
    </message>
    <message>
        <source>Lundstrom mandible: not measured</source>
        <translation>Лундстрем нижня щелепа: не виміряно</translation>
    </message>
    <message>
        <source>Lundstrom mandible %1, discrepancy: not measured</source>
        <translation>Лундстрем нижня щелепа %1, невідповідність: не виміряно</translation>
    </message>
    <message>
        <source>Korkhaus: not measured</source>
        <translation>Коркгауз: не виміряно</translation>
    </message>
    <message>
        <source>Korkhaus maxilla deviation: %1 mm, mandible deviation: not measured</source>
        <translation>Коркгауз відхилення верхньої щелепи: %1 мм, відхилення нижньої щелепи: не виміряно</translation>
    </message>
    <message>
        <source>Korkhaus maxilla deviation: not measured, mandible deviation: %1 mm</source>
        <translation>Коркгауз відхилення верхньої щелепи: не виміряно, відхилення нижньої щелепи: %1 мм</translation>
    </message>
    <message>
        <source>Korkhaus maxilla and mandible deviation: not measured</source>
        <translation>Коркгауз відхилення верхньої та нижньої щелеп: не виміряно</translation>
    </message>
    <message>
        <source>Popovich: not measured</source>
        <translation>Попович: не виміряно</translation>
    </message>
    <message>
        <source>Popovich maxilla expected: %1 mm, left side measured: %2 mm, left side deviation: %3 mm, right side not measured</source>
        <translation>Попович верхня щелепа очікувано: %1 мм, ліва сторона виміряно: %2 мм, відхилення лівої сторони: %3 мм, права сторона не виміряна</translation>
    </message>
    <message>
        <source>Popovich maxilla expected: %1 mm, left side not measured, right side measured: %2 mm, right side deviation: %3 mm</source>
        <translation>Попович верхня щелепа очікувано: %1 мм, ліва сторона не виміряна, права сторона виміряно: %2 мм, відхилення правої сторони: %3 мм</translation>
    </message>
    <message>
        <source>Popovich maxilla expected: %1 mm, left and right sides not measured</source>
        <translation>Попович верхня щелепа очікувано: %1 мм, ліва і права сторони не виміряні</translation>
    </message>
    <message>
        <source>Popovich mandible expected: %1 mm, left side measured: %2 mm, left side deviation: %3 mm, right side not measured</source>
        <translation>Попович нижня щелепа очікувано: %1 мм, ліва сторона виміряно: %2 мм, відхилення лівої сторони: %3 мм, права сторона не виміряна</translation>
    </message>
    <message>
        <source>Popovich mandible expected: %1 mm, left side not measured, right side measured: %2 mm, right side deviation: %3 mm</source>
        <translation>Попович нижня щелепа очікувано: %1 мм, ліва сторона не виміряна, права сторона виміряно: %2 мм, відхилення правої сторони: %3 мм</translation>
    </message>
    <message>
        <source>Popovich mandible expected: %1 mm, left and right sides not measured</source>
        <translation>Попович нижня щелепа очікувано: %1 мм, ліва і права сторони не виміряні</translation>
    </message>
    <message>
        <source>Pont: not measured</source>
        <translation>Понт: не виміряно</translation>
    </message>
    <message>
        <source>Pont maxilla anterior width deviation: %1 mm, posterior width not measured</source>
        <translation>Понт відхилення передньої ширини верхньої щелепи: %1 мм, задня ширина не виміряна</translation>
    </message>
    <message>
        <source>Pont maxilla anterior width not measured, posterior width deviation: %1 mm</source>
        <translation>Понт передня ширина верхньої щелепи не виміряна, відхилення задньої ширини: %1 мм</translation>
    </message>
    <message>
        <source>Pont maxilla widths: not measured</source>
        <translation>Понт ширини верхньої щелепи: не виміряно</translation>
    </message>
    <message>
        <source>Pont mandible anterior width deviation: %1 mm, posterior width not measured</source>
        <translation>Понт відхилення передньої ширини нижньої щелепи: %1 мм, задня ширина не виміряна</translation>
    </message>
    <message>
        <source>Pont mandible anterior width not measured, posterior width deviation: %1 mm</source>
        <translation>Понт передня ширина нижньої щелепи не виміряна, відхилення задньої ширини: %1 мм</translation>
    </message>
    <message>
        <source>Pont mandible widths: not measured</source>
        <translation>Понт ширини нижньої щелепи: не виміряно</translation>
    </message>
    <message>
        <source>Anterio ratio: not measured</source>
        <translation>Переднє співвідношення: не виміряно</translation>
    </message>
    <message>
        <source>PARIndex: not measured</source>
        <translation>Індекс PAR: не виміряно</translation>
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
        <translation>файл надто короткий</translation>
    </message>
    <message>
        <source>file shorter than its facet count</source>
        <translation>файл коротший, ніж вимагає кількість його граней</translation>
    </message>
    <message>
        <source>text outside a solid</source>
        <translation>текст поза блоком &quot;solid&quot;</translation>
    </message>
    <message>
        <source>facet expected</source>
        <translation>очікувалося &quot;facet&quot;</translation>
    </message>
    <message>
        <source>bad facet normal</source>
        <translation>хибна нормаль грані</translation>
    </message>
    <message>
        <source>outer loop expected</source>
        <translation>очікувалося &quot;outer loop&quot;</translation>
    </message>
    <message>
        <source>bad vertex</source>
        <translation>хибна вершина</translation>
    </message>
    <message>
        <source>facet end expected</source>
        <translation>очікувався кінець грані</translation>
    </message>
    <message>
        <source>no solid</source>
        <translation>немає блоку &quot;solid&quot;</translation>
    </message>
</context>
<context>
    <name>Moveable</name>
    <message>
        <source>degrees</source>
        <translation>градусів</translation>
    </message>
    <message>
        <source>Rotation around long-axis: </source>
        <translation>Обертання навколо довгої осі: </translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Переміщення</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Обертання</translation>
    </message>
</context>
<context>
    <name>NamedMatricesManager</name>
    <message>
        <source>Initial position</source>
        <translation>Початкове положення</translation>
    </message>
    <message>
        <source>Manual setup</source>
        <translation>Ручний сетап</translation>
    </message>
</context>
<context>
    <name>NotesTabWidget</name>
    <message>
        <source>Change color</source>
        <translation>Змінити колір</translation>
    </message>
    <message>
        <source>Change note</source>
        <translation>Змінити нотатку</translation>
    </message>
    <message>
        <source>Add note</source>
        <translation>Додати нотатку</translation>
    </message>
    <message>
        <source>Add note region</source>
        <translation>Додати область нотатки</translation>
    </message>
    <message>
        <source>Clear note region</source>
        <translation>Очистити область нотатки</translation>
    </message>
    <message>
        <source>Remove note</source>
        <translation>Видалити нотатку</translation>
    </message>
    <message>
        <source>Add attachement</source>
        <translation>Додати вкладення</translation>
    </message>
    <message>
        <source>Remove attachement</source>
        <translation>Видалити вкладення</translation>
    </message>
    <message>
        <source>Print selected note</source>
        <translation>Друкувати вибрану нотатку</translation>
    </message>
    <message>
        <source>Print all notes</source>
        <translation>Друкувати всі нотатки</translation>
    </message>
    <message>
        <source>Save selected note</source>
        <translation>Зберегти вибрану нотатку</translation>
    </message>
    <message>
        <source>Save all notes</source>
        <translation>Зберегти всі нотатки</translation>
    </message>
</context>
<context>
    <name>Objects3DTabActionsGenerator</name>
    <message>
        <source>Change object name</source>
        <translation>Змінити назву об&apos;єкта</translation>
    </message>
    <message>
        <source>Change object color</source>
        <translation>Змінити колір об&apos;єкта</translation>
    </message>
    <message>
        <source>Remove object</source>
        <translation>Видалити об&apos;єкт</translation>
    </message>
    <message>
        <source>Duplicate object</source>
        <translation>Дублювати об&apos;єкт</translation>
    </message>
    <message>
        <source>Reverse object</source>
        <translation>Інвертувати об&apos;єкт</translation>
    </message>
    <message>
        <source>Change group name</source>
        <translation>Змінити назву групи</translation>
    </message>
    <message>
        <source>Change group color</source>
        <translation>Змінити колір групи</translation>
    </message>
    <message>
        <source>Remove group (ungroup objects)</source>
        <translation>Видалити групу (розгрупувати об&apos;єкти)</translation>
    </message>
    <message>
        <source>Duplicate group</source>
        <translation>Дублювати групу</translation>
    </message>
    <message>
        <source>Reverse group</source>
        <translation>Інвертувати групу</translation>
    </message>
    <message>
        <source>Export object</source>
        <translation>Експортувати об&apos;єкт</translation>
    </message>
    <message>
        <source>Upload object</source>
        <translation>Вивантажити об&apos;єкт</translation>
    </message>
    <message>
        <source>Upload object with scan bodies</source>
        <translation>Вивантажити об&apos;єкт зі скан-боді</translation>
    </message>
    <message>
        <source>Add inserts to object</source>
        <translation>Додати вставки до об&apos;єкта</translation>
    </message>
    <message>
        <source>Add abutments to object</source>
        <translation>Додати абатменти до об&apos;єкта</translation>
    </message>
    <message>
        <source>Cut holes by implants</source>
        <translation>Вирізати отвори імплантами</translation>
    </message>
    <message>
        <source>Cut holes by inserts</source>
        <translation>Вирізати отвори вставками</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Показати все</translation>
    </message>
    <message>
        <source>Hide all</source>
        <translation>Сховати все</translation>
    </message>
    <message>
        <source>Create nerve</source>
        <translation>Створити нерв</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Властивості</translation>
    </message>
</context>
<context>
    <name>OpenResultFile</name>
    <message>
        <source>The file was written to:
%1
It could not be opened here.</source>
        <translation>Файл записано в:
%1
Відкрити його тут не вдалося.</translation>
    </message>
    <message>
        <source>The file was written to:
%1
No program on this computer opens files of this type (%2).</source>
        <translation>Файл записано в:
%1
Жодна програма на цьому комп&apos;ютері не відкриває файли цього типу (%2).</translation>
    </message>
    <message>
        <source>The file was written to:
%1
in the folder:
%2</source>
        <translation>Файл записано в:
%1
у папці:
%2</translation>
    </message>
</context>
<context>
    <name>PictureInfoDialog</name>
    <message>
        <source>Left_Profile</source>
        <translation>Профіль_лівий</translation>
    </message>
    <message>
        <source>Left_Semi_Profile</source>
        <translation>Напівпрофіль_лівий</translation>
    </message>
    <message>
        <source>Anfas</source>
        <translation>Анфас</translation>
    </message>
    <message>
        <source>Smile</source>
        <translation>Посмішка</translation>
    </message>
    <message>
        <source>Right_Semi_Profile</source>
        <translation>Напівпрофіль_правий</translation>
    </message>
    <message>
        <source>Right_Profile</source>
        <translation>Профіль_правий</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Цефалометрія</translation>
    </message>
    <message>
        <source>Pantomogram</source>
        <translation>Ортопантомограма</translation>
    </message>
    <message>
        <source>PA</source>
        <translation>PA</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Верхня щелепа</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Нижня щелепа</translation>
    </message>
    <message>
        <source>Occlusion</source>
        <translation>Оклюзія</translation>
    </message>
    <message>
        <source>Right_In_Mounth</source>
        <translation>Внутрішньоротовий_правий</translation>
    </message>
    <message>
        <source>Left_In_Mounth</source>
        <translation>Внутрішньоротовий_лівий</translation>
    </message>
</context>
<context>
    <name>PicturesItemDelegate</name>
    <message>
        <source> [no date]</source>
        <translation> [без дати]</translation>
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
        <translation>Задати_в_налаштуваннях</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Лінія</translation>
    </message>
    <message>
        <source>version</source>
        <translation>версія</translation>
    </message>
    <message>
        <source>Put off brackets</source>
        <translation>Зняти брекети</translation>
    </message>
    <message>
        <source>Save brackets position to XML</source>
        <translation>Зберегти положення брекетів у XML</translation>
    </message>
    <message>
        <source>Load brackets position from XML</source>
        <translation>Завантажити положення брекетів з XML</translation>
    </message>
    <message>
        <source>0. Undefined</source>
        <translation>0. Не визначено</translation>
    </message>
    <message>
        <source>1. Contact</source>
        <translation>1. Контакт</translation>
    </message>
    <message>
        <source>2. Appointed - consultation</source>
        <translation>2. Запис - консультація</translation>
    </message>
    <message>
        <source>3. Dental treatment</source>
        <translation>3. Стоматологічне лікування</translation>
    </message>
    <message>
        <source>4. Appointment diagnosis</source>
        <translation>4. Запис - діагностика</translation>
    </message>
    <message>
        <source>5. Rejected</source>
        <translation>5. Відхилено</translation>
    </message>
    <message>
        <source>6. Qualified</source>
        <translation>6. Кваліфіковано</translation>
    </message>
    <message>
        <source>7. Appointment - plan</source>
        <translation>7. Запис - план</translation>
    </message>
    <message>
        <source>8. Resignation</source>
        <translation>8. Відмова</translation>
    </message>
    <message>
        <source>9. Signing a contract</source>
        <translation>9. Підписання договору</translation>
    </message>
    <message>
        <source>10. First payment</source>
        <translation>10. Перший платіж</translation>
    </message>
    <message>
        <source>11. Int the course of treatment</source>
        <translation>11. У процесі лікування</translation>
    </message>
    <message>
        <source>12. Retention</source>
        <translation>12. Ретенція</translation>
    </message>
    <message>
        <source>13. Archival</source>
        <translation>13. Архівний</translation>
    </message>
    <message>
        <source>14. Test</source>
        <translation>14. Тест</translation>
    </message>
    <message>
        <source>Safety zone is set bellow secure value (%1 mm). We do not recommend to use it. Are you still want to continue?</source>
        <translation>Зону безпеки встановлено нижче безпечного значення (%1 мм). Не рекомендуємо її використовувати. Продовжити все одно?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Попередження</translation>
    </message>
    <message>
        <source>Don&apos;t show again.</source>
        <translation>Більше не показувати.</translation>
    </message>
    <message>
        <source>Tooth:</source>
        <translation>Зуб:</translation>
    </message>
    <message>
        <source>Finding the best occlusion...</source>
        <translation>Пошук найкращої оклюзії...</translation>
    </message>
    <message>
        <source>Creating brackets set...</source>
        <translation>Створення набору брекетів...</translation>
    </message>
    <message>
        <source>Generating XML...</source>
        <translation>Створення XML...</translation>
    </message>
    <message>
        <source>Generating medical card...</source>
        <translation>Створення медичної картки...</translation>
    </message>
    <message>
        <source>Exporting model...</source>
        <translation>Експорт моделі...</translation>
    </message>
    <message>
        <source>Occlusion measurement</source>
        <translation>Вимірювання оклюзії</translation>
    </message>
    <message>
        <source>Right mouse click to pick right condyle point</source>
        <translation>Клацніть правою кнопкою миші, щоб вибрати точку правого виростка</translation>
    </message>
    <message>
        <source>Right mouse click to pick left condyle point</source>
        <translation>Клацніть правою кнопкою миші, щоб вибрати точку лівого виростка</translation>
    </message>
    <message>
        <source>Right mouse click to pick contour point</source>
        <translation>Клацніть правою кнопкою миші, щоб вибрати точку контуру</translation>
    </message>
    <message>
        <source>Right mouse click on contour point to add new point</source>
        <translation>Клацніть правою кнопкою миші на точці контуру, щоб додати нову точку</translation>
    </message>
    <message>
        <source>Right mouse click on contour point to remove this point</source>
        <translation>Клацніть правою кнопкою миші на точці контуру, щоб видалити її</translation>
    </message>
    <message>
        <source>Right mouse click to pick global coordinate system point</source>
        <translation>Клацніть правою кнопкою миші, щоб вибрати точку глобальної системи координат</translation>
    </message>
    <message>
        <source>Right mouse click to pick plane point</source>
        <translation>Клацніть правою кнопкою миші, щоб вибрати точку площини</translation>
    </message>
    <message>
        <source>Right mouse click to pick point for surgery</source>
        <translation>Клацніть правою кнопкою миші, щоб вибрати точку для операції</translation>
    </message>
    <message>
        <source>Right mouse click to pick drill guide points</source>
        <translation>Клацніть правою кнопкою миші, щоб вибрати точки шаблону для свердління</translation>
    </message>
    <message>
        <source>Right mouse click to pick guide point</source>
        <translation>Клацніть правою кнопкою миші, щоб вибрати точку гіда</translation>
    </message>
    <message>
        <source>Right mouse click to pick macro measurement point</source>
        <translation>Клацніть правою кнопкою миші, щоб вибрати точку макровимірювання</translation>
    </message>
    <message>
        <source>Right mouse click to add note region</source>
        <translation>Клацніть правою кнопкою миші, щоб додати область нотатки</translation>
    </message>
    <message>
        <source>Right mouse click to pick measurement point</source>
        <translation>Клацніть правою кнопкою миші, щоб вибрати точку вимірювання</translation>
    </message>
    <message>
        <source>Right mouse click to pick object to split</source>
        <translation>Клацніть правою кнопкою миші, щоб вибрати об&apos;єкт для поділу</translation>
    </message>
    <message>
        <source>Right mouse click to pick symetry point</source>
        <translation>Клацніть правою кнопкою миші, щоб вибрати точку симетрії</translation>
    </message>
    <message>
        <source>You can&apos;t pick more than one point on the same side of the &apos;y&apos; axis at the same time</source>
        <translation>Не можна одночасно вибрати більше однієї точки з одного боку осі &apos;y&apos;</translation>
    </message>
    <message>
        <source>Anterio</source>
        <translation>Переднє співвідношення</translation>
    </message>
    <message>
        <source>incomplete</source>
        <translation>неповний</translation>
    </message>
    <message>
        <source>Bolton</source>
        <translation>Болтон</translation>
    </message>
    <message>
        <source>Cracow analyse</source>
        <translation>Краківський аналіз</translation>
    </message>
    <message>
        <source>Korkhaus</source>
        <translation>Коркгауз</translation>
    </message>
    <message>
        <source>Modell</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>PAR Index</source>
        <translation>Індекс PAR</translation>
    </message>
    <message>
        <source>Pont</source>
        <translation>Понт</translation>
    </message>
    <message>
        <source>Popovich</source>
        <translation>Попович</translation>
    </message>
    <message>
        <source>Symetry</source>
        <translation>Симетрія</translation>
    </message>
    <message>
        <source>Teeth heights</source>
        <translation>Висоти зубів</translation>
    </message>
    <message>
        <source>Tonn</source>
        <translation>Тонн</translation>
    </message>
    <message>
        <source>Comparison study</source>
        <translation>Порівняльне дослідження</translation>
    </message>
    <message>
        <source>Superimposition</source>
        <translation>Суміщення</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синій</translation>
    </message>
    <message>
        <source>Coral</source>
        <translation>Кораловий</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Блакитний</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Сіра</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелений</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Лаймовий</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Пурпуровий</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Бордовий</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Темно-синій</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Оливковий</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Помаранчевий</translation>
    </message>
    <message>
        <source>Orchid</source>
        <translation>Орхідеєвий</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Рожевий</translation>
    </message>
    <message>
        <source>Plum</source>
        <translation>Сливовий</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Фіолетовий</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Червоний</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Срібний</translation>
    </message>
    <message>
        <source>Tomato</source>
        <translation>Томатний</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Бірюзовий</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Бузковий</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Жовтий</translation>
    </message>
    <message>
        <source>Software initialization. Please wait...</source>
        <translation>Ініціалізація програми. Зачекайте...</translation>
    </message>
    <message>
        <source>Application is already running!</source>
        <translation>Програму вже запущено!</translation>
    </message>
    <message>
        <source>Last opened %1</source>
        <translation>Останній відкритий %1</translation>
    </message>
    <message>
        <source>Selected: %1</source>
        <translation>Вибрано: %1</translation>
    </message>
    <message>
        <source>You have picked %1 point(s)</source>
        <translation>Вибрано точок: %1</translation>
    </message>
    <message>
        <source>Right mouse click on the model to pick point for superimposition</source>
        <translation>Клацніть правою кнопкою миші на моделі, щоб вибрати точку для суміщення</translation>
    </message>
    <message>
        <source>Right mouse click to pick cephalometry point %1 [ %2 ]</source>
        <translation>Клацніть правою кнопкою миші, щоб вибрати цефалометричну точку %1 [ %2 ]</translation>
    </message>
    <message>
        <source>Collision detected</source>
        <translation>Виявлено колізію</translation>
    </message>
    <message>
        <source>Rotation %4: %1, %5: %2, %6: %3</source>
        <translation>Обертання %4: %1, %5: %2, %6: %3</translation>
    </message>
    <message>
        <source>Panning %4: %1, %5: %2, %6: %3</source>
        <translation>Переміщення %4: %1, %5: %2, %6: %3</translation>
    </message>
    <message>
        <source>Select point for cut</source>
        <translation>Виберіть точку розрізу</translation>
    </message>
    <message>
        <source>Input calculation name:</source>
        <translation>Введіть назву розрахунку:</translation>
    </message>
    <message>
        <source>Calculation type:</source>
        <translation>Тип розрахунку:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Створити</translation>
    </message>
    <message>
        <source>Creating motion set...</source>
        <translation>Створення набору рухів...</translation>
    </message>
    <message>
        <source>Calculating setup steps...</source>
        <translation>Розрахунок етапів сетапу...</translation>
    </message>
    <message>
        <source>Analysing model...</source>
        <translation>Аналіз моделі...</translation>
    </message>
    <message>
        <source>Calculating occlusion...</source>
        <translation>Розрахунок оклюзії...</translation>
    </message>
    <message>
        <source>Calculating collisions...</source>
        <translation>Розрахунок колізій...</translation>
    </message>
    <message>
        <source>Right Condyle</source>
        <translation>Правий виросток</translation>
    </message>
    <message>
        <source>Left Condyle</source>
        <translation>Лівий виросток</translation>
    </message>
    <message>
        <source>Incisal Point</source>
        <translation>Різцева точка</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Кут</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Зад</translation>
    </message>
    <message>
        <source>Couple replacement</source>
        <translation>Заміна парою сил</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Перед</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>Горизонтальна площина</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Орієнтація</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Вертикальне перекриття</translation>
    </message>
    <message>
        <source>Pick first arch center on incisors</source>
        <translation>Виберіть перший центр дуги на різцях</translation>
    </message>
    <message>
        <source>Pick second arch center on incisors</source>
        <translation>Виберіть другий центр дуги на різцях</translation>
    </message>
    <message>
        <source>Plane to plane</source>
        <translation>Площина до площини</translation>
    </message>
    <message>
        <source>Point to plane</source>
        <translation>Точка до площини</translation>
    </message>
    <message>
        <source>Reference point</source>
        <translation>Опорна точка</translation>
    </message>
    <message>
        <source>Sagittal plane</source>
        <translation>Сагітальна площина</translation>
    </message>
    <message>
        <source>Substraction</source>
        <translation>Різниця</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Сума</translation>
    </message>
    <message>
        <source>Virtual articulator protrusion: %1</source>
        <translation>Протрузія віртуального артикулятора: %1</translation>
    </message>
    <message>
        <source>Virtual articulator rotation around condyles: %1</source>
        <translation>Обертання віртуального артикулятора навколо виростків: %1</translation>
    </message>
    <message>
        <source>Virtual articulator rotation around left condyle: %1</source>
        <translation>Обертання віртуального артикулятора навколо лівого виростка: %1</translation>
    </message>
    <message>
        <source>Virtual articulator rotation around right condyle: %1</source>
        <translation>Обертання віртуального артикулятора навколо правого виростка: %1</translation>
    </message>
    <message>
        <source>Pick first side arch point</source>
        <translation>Виберіть першу бічну точку дуги</translation>
    </message>
    <message>
        <source>Pick second side arch point</source>
        <translation>Виберіть другу бічну точку дуги</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Send model to server!</source>
        <translation>Надішліть модель на сервер!</translation>
    </message>
    <message>
        <source>Unaccept upper brakcets</source>
        <translation>Скасувати прийняття верхніх брекетів</translation>
    </message>
    <message>
        <source>Accept upper brakcets</source>
        <translation>Прийняти верхні брекети</translation>
    </message>
    <message>
        <source>Unaccept lower brakcets</source>
        <translation>Скасувати прийняття нижніх брекетів</translation>
    </message>
    <message>
        <source>Accept lower brakcets</source>
        <translation>Прийняти нижні брекети</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>Generating implant failed!</source>
        <translation>Не вдалося створити імплант!</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>Постачальник</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Опис</translation>
    </message>
    <message>
        <source>Objects 3D</source>
        <translation>3D-об&apos;єкти</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Фільтри</translation>
    </message>
    <message>
        <source>Articulator</source>
        <translation>Артикулятор</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Орієнтація</translation>
    </message>
    <message>
        <source>Wafer</source>
        <translation>Хірургічний сплінт</translation>
    </message>
    <message>
        <source>Drill guide</source>
        <translation>Шаблон для свердління</translation>
    </message>
    <message>
        <source>Surgery</source>
        <translation>Хірургія</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Вимірювання</translation>
    </message>
    <message>
        <source>Implants</source>
        <translation>Імпланти</translation>
    </message>
    <message>
        <source>Wax-up</source>
        <translation>Wax-up</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Зображення</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Цефалометрія</translation>
    </message>
    <message>
        <source>Missing tooth or tooth does not have all the measurements cause the algorithm will NOT work</source>
        <translation>Зуб відсутній або не має всіх вимірювань, тому алгоритм НЕ працюватиме</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Проміжне</translation>
    </message>
    <message>
        <source>Temporary layout</source>
        <translation>Тимчасове розміщення</translation>
    </message>
    <message>
        <source> weeks</source>
        <translation> тиж.</translation>
    </message>
    <message>
        <source>Close application</source>
        <translation>Закрити програму</translation>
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
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Зберегти все</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Відкрити</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>Т&amp;ак</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Так &amp;для всіх</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ні</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Ні для вс&amp;іх</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Перервати</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторити</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ігнорувати</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Відхилити</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Застосувати</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Скинути</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Відновити типово</translation>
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
        <translation>обрізаний або пошкоджений на блоці 0x%1</translation>
    </message>
    <message>
        <source>not a study file, nor a laboratory model file that could be read</source>
        <translation>не файл дослідження і не файл лабораторної моделі, який можна прочитати</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation>не вдалося прочитати файл</translation>
    </message>
    <message>
        <source>not a study file</source>
        <translation>не файл дослідження</translation>
    </message>
    <message>
        <source>written by a newer version of the program</source>
        <translation>записаний новішою версією програми</translation>
    </message>
    <message>
        <source>a bracket&apos;s slot point is not a position on a model</source>
        <translation>точка паза брекета не є положенням на моделі</translation>
    </message>
    <message>
        <source>Generated</source>
        <translation>Згенероване</translation>
    </message>
    <message>
        <source>Generated cephalometry picture</source>
        <translation>Згенероване цефалометричне зображення</translation>
    </message>
</context>
<context>
    <name>SuperimpositionViewWidget</name>
    <message>
        <source>Show volume left section</source>
        <translation>Показати лівий переріз об&apos;єму</translation>
    </message>
    <message>
        <source>Show volume front section</source>
        <translation>Показати передній переріз об&apos;єму</translation>
    </message>
    <message>
        <source>Show volume right section</source>
        <translation>Показати правий переріз об&apos;єму</translation>
    </message>
    <message>
        <source>Superimpose</source>
        <translation>Сумістити</translation>
    </message>
    <message>
        <source>Clear points</source>
        <translation>Очистити точки</translation>
    </message>
    <message>
        <source>Clear last point on upper view</source>
        <translation>Очистити останню точку у верхньому вигляді</translation>
    </message>
    <message>
        <source>Clear last point on lower view</source>
        <translation>Очистити останню точку в нижньому вигляді</translation>
    </message>
    <message>
        <source>Superimpose each part separately</source>
        <translation>Сумістити кожну частину окремо</translation>
    </message>
    <message>
        <source>Common transformation</source>
        <translation>Спільне перетворення</translation>
    </message>
</context>
<context>
    <name>ToolBarGenerator</name>
    <message>
        <source>Implant properties</source>
        <translation>Властивості імпланта</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Стандартна</translation>
    </message>
    <message>
        <source>StandardToolbar</source>
        <translation>StandardToolbar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Редагувати</translation>
    </message>
    <message>
        <source>EditToolbar</source>
        <translation>EditToolbar</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Вигляди</translation>
    </message>
    <message>
        <source>ViewToolbar</source>
        <translation>ViewToolbar</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>Операції</translation>
    </message>
    <message>
        <source>OperationsToolbar</source>
        <translation>OperationsToolbar</translation>
    </message>
    <message>
        <source>View operations</source>
        <translation>Операції вигляду</translation>
    </message>
    <message>
        <source>ViewOperationsToolbar</source>
        <translation>ViewOperationsToolbar</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Видимість</translation>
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
        <translation>Лікарське опитування</translation>
    </message>
    <message>
        <source>Roth metal brackets</source>
        <translation>Металеві брекети Roth</translation>
    </message>
    <message>
        <source>Roth self-ligating brackets</source>
        <translation>Самолігуючі брекети Roth</translation>
    </message>
    <message>
        <source>Roth aesthetic brackets</source>
        <translation>Естетичні брекети Roth</translation>
    </message>
</context>
<context>
    <name>Vexa::MainWindow</name>
    <message>
        <source>version</source>
        <translation>версія</translation>
    </message>
    <message>
        <source>Colors adjustments</source>
        <translation>Корекція кольорів</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Гамма</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Яскравість</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Контраст</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not available in this version</source>
        <translation>«%1» недоступно в цій версії</translation>
    </message>
    <message>
        <source>Superimpose models</source>
        <translation>Сумістити моделі</translation>
    </message>
    <message>
        <source>Cancel the current superimposition before superimposing models again.</source>
        <translation>Скасуйте поточне суміщення, перш ніж знову суміщати моделі.</translation>
    </message>
    <message>
        <source>Loading error</source>
        <translation>Помилка завантаження</translation>
    </message>
    <message>
        <source>Error during memory allocation</source>
        <translation>Помилка виділення пам&apos;яті</translation>
    </message>
    <message>
        <source>study.iso</source>
        <translation>study.iso</translation>
    </message>
    <message>
        <source>Pick CD container directory</source>
        <translation>Виберіть каталог контейнера CD</translation>
    </message>
    <message>
        <source>ISO files (*.iso)</source>
        <translation>Файли ISO (*.iso)</translation>
    </message>
    <message>
        <source>Saving study</source>
        <translation>Збереження дослідження</translation>
    </message>
    <message>
        <source>Saving error</source>
        <translation>Помилка збереження</translation>
    </message>
    <message>
        <source>Error during saving study file</source>
        <translation>Помилка під час збереження файлу дослідження</translation>
    </message>
    <message>
        <source>Memory error</source>
        <translation>Помилка пам&apos;яті</translation>
    </message>
    <message>
        <source>Creating ISO file</source>
        <translation>Створення файлу ISO</translation>
    </message>
    <message>
        <source>ISO file error</source>
        <translation>Помилка файлу ISO</translation>
    </message>
    <message>
        <source>Final position</source>
        <translation>Кінцеве положення</translation>
    </message>
    <message>
        <source>Begin position</source>
        <translation>Початкове положення</translation>
    </message>
    <message>
        <source>Loading model file</source>
        <translation>Завантаження файлу моделі</translation>
    </message>
    <message>
        <source> : </source>
        <translation> : </translation>
    </message>
    <message>
        <source>Producer</source>
        <translation>Виробник</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Лінія</translation>
    </message>
    <message>
        <source>Implant</source>
        <translation>Імплант</translation>
    </message>
    <message>
        <source>Implant diameter</source>
        <translation>Діаметр імпланта</translation>
    </message>
    <message>
        <source>Implant height</source>
        <translation>Висота імпланта</translation>
    </message>
    <message>
        <source>Tool diameter</source>
        <translation>Діаметр інструмента</translation>
    </message>
    <message>
        <source>Height to stopper</source>
        <translation>Висота до обмежувача</translation>
    </message>
    <message>
        <source>Drill guide report</source>
        <translation>Звіт шаблону для свердління</translation>
    </message>
    <message>
        <source>This document is derived from a patient case created in the %1 software and based on information entered by a user of said software. The user of the %1 software is solely responsible for the patient case, and the correctness, completeness and adequacy of all information entered. This document does not constitute advice by the %1 and/or by its affiliates and partners in any specific or general case and does not replace the diagnosis of an appropriately qualified dental specialist. %1 and its affiliates &amp; partners therefore explicitly exclude any liability for direct, consequential, incidental, indirect, punitive or other damages, resulting from or in connection with this document, or any errors or incompleteness in the information entered into the %1 software.</source>
        <translation>Цей документ отримано з випадку пацієнта, створеного в програмі %1, і ґрунтується на інформації, введеній користувачем цієї програми. Користувач програми %1 несе одноосібну відповідальність за випадок пацієнта, а також за правильність, повноту й доречність усієї введеної інформації. Цей документ не є порадою %1 та/або його афілійованих осіб і партнерів у будь-якому конкретному чи загальному випадку й не замінює діагнозу належно кваліфікованого стоматолога. Тому %1 та його афілійовані особи й партнери прямо виключають будь-яку відповідальність за прямі, непрямі, випадкові, опосередковані, штрафні чи інші збитки, що виникають із цього документа або у зв&apos;язку з ним, чи за будь-які помилки або неповноту інформації, введеної в програму %1.</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>Ім&apos;я клієнта</translation>
    </message>
    <message>
        <source>Creation date</source>
        <translation>Дата створення</translation>
    </message>
    <message>
        <source>Client reference</source>
        <translation>Посилання клієнта</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Сторінка</translation>
    </message>
    <message>
        <source>creators of</source>
        <translation>автори</translation>
    </message>
    <message>
        <source>DRILLING PROTOCOL</source>
        <translation>ПРОТОКОЛ СВЕРДЛІННЯ</translation>
    </message>
    <message>
        <source>General overview of case</source>
        <translation>Загальний огляд випадку</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Експорт</translation>
    </message>
    <message>
        <source>STL (*.stl)</source>
        <translation>STL (*.stl)</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>Помилка експорту</translation>
    </message>
    <message>
        <source>Error during exporting model</source>
        <translation>Помилка під час експорту моделі</translation>
    </message>
    <message>
        <source>Save XML as</source>
        <translation>Зберегти XML як</translation>
    </message>
    <message>
        <source>XML files (*.xml)</source>
        <translation>Файли XML (*.xml)</translation>
    </message>
    <message>
        <source>Error during saving XML file</source>
        <translation>Помилка під час збереження файлу XML</translation>
    </message>
    <message>
        <source>Error during exporting objects</source>
        <translation>Помилка під час експорту об&apos;єктів</translation>
    </message>
    <message>
        <source>Export picture</source>
        <translation>Експортувати зображення</translation>
    </message>
    <message>
        <source>Cephalometry file (*.xml)</source>
        <translation>Файл цефалометрії (*.xml)</translation>
    </message>
    <message>
        <source>Error during exporting cephalometry</source>
        <translation>Помилка під час експорту цефалометрії</translation>
    </message>
    <message>
        <source>Remove?</source>
        <translation>Видалити?</translation>
    </message>
    <message>
        <source>Do you want remove this cephalometry? This action can not be undone!</source>
        <translation>Видалити цю цефалометрію? Цю дію не можна скасувати!</translation>
    </message>
    <message>
        <source>Remove error</source>
        <translation>Помилка видалення</translation>
    </message>
    <message>
        <source>Error during removing cephalometry</source>
        <translation>Помилка під час видалення цефалометрії</translation>
    </message>
    <message>
        <source>the folder does not let the file go (no permission)</source>
        <translation>тека не дозволяє прибрати файл (немає дозволу)</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>файл не існує</translation>
    </message>
    <message>
        <source>Export attachements</source>
        <translation>Експортувати атачменти</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>Import DICOM files</source>
        <translation>Імпортувати файли DICOM</translation>
    </message>
    <message>
        <source>Import XRay file</source>
        <translation>Імпортувати рентгенівський файл</translation>
    </message>
    <message>
        <source>DICOM Files (*)</source>
        <translation>Файли DICOM (*)</translation>
    </message>
    <message>
        <source>it holds no DICOM data set</source>
        <translation>він не містить набору даних DICOM</translation>
    </message>
    <message>
        <source>Selected file is not valid DICOM file</source>
        <translation>Вибраний файл не є дійсним файлом DICOM</translation>
    </message>
    <message>
        <source>Patient: %1 %2
</source>
        <translation>Пацієнт: %1 %2
</translation>
    </message>
    <message>
        <source>Do you want to import all files from directory ?</source>
        <translation>Імпортувати всі файли з каталогу?</translation>
    </message>
    <message>
        <source>Found %1 DICOM files</source>
        <translation>Знайдено файлів DICOM: %1</translation>
    </message>
    <message>
        <source>Loading DICOMs</source>
        <translation>Завантаження DICOM</translation>
    </message>
    <message>
        <source>Error during loading DICOM file(s)</source>
        <translation>Помилка під час завантаження файлів DICOM</translation>
    </message>
    <message>
        <source>Loading warning</source>
        <translation>Попередження завантаження</translation>
    </message>
    <message>
        <source>Image files (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</source>
        <translation>Файли зображень (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</translation>
    </message>
    <message>
        <source>Can not open selected image file</source>
        <translation>Не вдається відкрити вибраний файл зображення</translation>
    </message>
    <message>
        <source>Pick cefalometry file</source>
        <translation>Виберіть файл цефалометрії</translation>
    </message>
    <message>
        <source>Cefalometry files (*.xml)</source>
        <translation>Файли цефалометрії (*.xml)</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Цефалометрія</translation>
    </message>
    <message>
        <source>Cephalometry with that name already exist. Do you want to continue?</source>
        <translation>Цефалометрія з такою назвою вже існує. Продовжити?</translation>
    </message>
    <message>
        <source>Import error</source>
        <translation>Помилка імпорту</translation>
    </message>
    <message>
        <source>Error during importing cephalometry</source>
        <translation>Помилка під час імпорту цефалометрії</translation>
    </message>
    <message>
        <source>Mail to the laboratory</source>
        <translation>Лист до лабораторії</translation>
    </message>
    <message>
        <source>The mail to the laboratory was not sent: the mail account is not set up.</source>
        <translation>Лист до лабораторії не надіслано: поштовий обліковий запис не налаштовано.</translation>
    </message>
    <message>
        <source>The mail to the laboratory was not sent: %1</source>
        <translation>Лист до лабораторії не надіслано: %1</translation>
    </message>
    <message>
        <source>Mesio-distal teeth widths:</source>
        <translation>Мезіодистальні ширини зубів:</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Зуб %1</translation>
    </message>
    <message>
        <source>Mesio-distal teeth heights:</source>
        <translation>Мезіодистальні висоти зубів:</translation>
    </message>
    <message>
        <source>Model measurements</source>
        <translation>Вимірювання моделі</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Зображення</translation>
    </message>
    <message>
        <source>Objects 3D</source>
        <translation>3D-об&apos;єкти</translation>
    </message>
    <message>
        <source>Vectors</source>
        <translation>Вектори</translation>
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
        <translation>Аналіз</translation>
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
        <translation>Сегментація зубів</translation>
    </message>
    <message>
        <source>Aligners</source>
        <translation>Елайнери</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Нотатки</translation>
    </message>
    <message>
        <source>Arches</source>
        <translation>Дуги</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Вимірювання</translation>
    </message>
    <message>
        <source>Clinical card</source>
        <translation>Клінічна картка</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>Опитування</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Гід</translation>
    </message>
    <message>
        <source>Surgery</source>
        <translation>Хірургія</translation>
    </message>
    <message>
        <source>Wafer</source>
        <translation>Хірургічний сплінт</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>Print model 1:1</source>
        <translation>Друкувати модель 1:1</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Редагування</translation>
    </message>
    <message>
        <source>M&amp;ovement</source>
        <translation>Р&amp;ух</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вигляд</translation>
    </message>
    <message>
        <source>Current view</source>
        <translation>Поточний вигляд</translation>
    </message>
    <message>
        <source>&amp;Planes</source>
        <translation>&amp;Площини</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Переріз</translation>
    </message>
    <message>
        <source>Mea&amp;surements</source>
        <translation>В&amp;имірювання</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Інструменти</translation>
    </message>
    <message>
        <source>&amp;Skin</source>
        <translation>&amp;Оформлення</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Ві&amp;кно</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>Панелі інструментів</translation>
    </message>
    <message>
        <source>&amp;Manage models</source>
        <translation>К&amp;ерувати моделями</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Довідка</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Редагувати</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Вигляди</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Моделі</translation>
    </message>
    <message>
        <source>Object 3D</source>
        <translation>3D-об&apos;єкт</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Вимірювання</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Сетап</translation>
    </message>
    <message>
        <source>Cefalometry</source>
        <translation>Цефалометрія</translation>
    </message>
    <message>
        <source>RUS</source>
        <translation>RUS</translation>
    </message>
    <message>
        <source>Implants</source>
        <translation>Імпланти</translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation>Вкладки</translation>
    </message>
    <message>
        <source>Open model file</source>
        <translation>Відкрити файл моделі</translation>
    </message>
    <message>
        <source>Model files (*.stl; *.ply)</source>
        <translation>Файли моделей (*.stl; *.ply)</translation>
    </message>
    <message>
        <source>Object replace</source>
        <translation>Заміна об&apos;єкта</translation>
    </message>
    <message>
        <source>Select object</source>
        <translation>Виберіть об&apos;єкт</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>Import failed</source>
        <translation>Імпорт не вдався</translation>
    </message>
    <message>
        <source>Model files (*.stl)</source>
        <translation>Файли моделей (*.stl)</translation>
    </message>
    <message>
        <source>No objects found</source>
        <translation>Об&apos;єктів не знайдено</translation>
    </message>
    <message>
        <source>Attachment import</source>
        <translation>Імпорт атачмента</translation>
    </message>
    <message>
        <source>Select parent tooth</source>
        <translation>Виберіть батьківський зуб</translation>
    </message>
    <message>
        <source>Merging upper teeth</source>
        <translation>Об&apos;єднання верхніх зубів</translation>
    </message>
    <message>
        <source>Merging lower teeth</source>
        <translation>Об&apos;єднання нижніх зубів</translation>
    </message>
    <message>
        <source>Model files (*.qvr)</source>
        <translation>Файли моделей (*.qvr)</translation>
    </message>
    <message>
        <source>Error during loading model file</source>
        <translation>Помилка під час завантаження файлу моделі</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Помилка!</translation>
    </message>
    <message>
        <source>You can not add more models to this case</source>
        <translation>До цього випадку не можна додати більше моделей</translation>
    </message>
    <message>
        <source>Load model file</source>
        <translation>Завантажити файл моделі</translation>
    </message>
    <message>
        <source>Model files (*.vexa;*.qvr)</source>
        <translation>Файли моделей (*.vexa;*.qvr)</translation>
    </message>
    <message>
        <source>Loading study file</source>
        <translation>Завантаження файлу дослідження</translation>
    </message>
    <message>
        <source>Error during loading study file</source>
        <translation>Помилка під час завантаження файлу дослідження</translation>
    </message>
    <message>
        <source>Open articulator file</source>
        <translation>Відкрити файл артикулятора</translation>
    </message>
    <message>
        <source>Articulator files (*.txt)</source>
        <translation>Файли артикулятора (*.txt)</translation>
    </message>
    <message>
        <source>Loading articulator file</source>
        <translation>Завантаження файлу артикулятора</translation>
    </message>
    <message>
        <source>Error during loading articulator file</source>
        <translation>Помилка під час завантаження файлу артикулятора</translation>
    </message>
    <message>
        <source>Import STL file</source>
        <translation>Імпортувати файл STL</translation>
    </message>
    <message>
        <source>Import maxilla STL file</source>
        <translation>Імпортувати файл STL верхньої щелепи</translation>
    </message>
    <message>
        <source>Import mandible STL file</source>
        <translation>Імпортувати файл STL нижньої щелепи</translation>
    </message>
    <message>
        <source>Error during importing STL file</source>
        <translation>Помилка під час імпорту файлу STL</translation>
    </message>
    <message>
        <source>The model has an upper jaw already. Replace it?</source>
        <translation>Модель уже має верхню щелепу. Замінити її?</translation>
    </message>
    <message>
        <source>The model has a lower jaw already. Replace it?</source>
        <translation>Модель уже має нижню щелепу. Замінити її?</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Імпорт</translation>
    </message>
    <message>
        <source>no model is open to take it</source>
        <translation>немає відкритої моделі, щоб прийняти його</translation>
    </message>
    <message>
        <source>Importing STL file</source>
        <translation>Імпорт файлу STL</translation>
    </message>
    <message>
        <source>the file holds no object with faces</source>
        <translation>файл не містить об&apos;єкта з гранями</translation>
    </message>
    <message>
        <source>Accepting model</source>
        <translation>Прийняття моделі</translation>
    </message>
    <message>
        <source>Accepting this model will result in placing order for alingers.
For mode information contact Halvec&apos;s office.
Are you sure you want to place order?</source>
        <translation>Прийняття цієї моделі означає замовлення елайнерів.
Для докладнішої інформації зверніться до офісу Halvec.
Ви впевнені, що хочете зробити замовлення?</translation>
    </message>
    <message>
        <source>The model has no laboratory number.</source>
        <translation>Модель не має лабораторного номера.</translation>
    </message>
    <message>
        <source>Saving model file</source>
        <translation>Збереження файлу моделі</translation>
    </message>
    <message>
        <source>Error during saving model file(s)</source>
        <translation>Помилка під час збереження файлів моделі</translation>
    </message>
    <message>
        <source>Uploading study file</source>
        <translation>Вивантаження файлу дослідження</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Вивантажити</translation>
    </message>
    <message>
        <source>Order placed successfully.</source>
        <translation>Замовлення успішно зроблено.</translation>
    </message>
    <message>
        <source>Model 1:1</source>
        <translation>Модель 1:1</translation>
    </message>
    <message>
        <source>Model occlusion</source>
        <translation>Оклюзія моделі</translation>
    </message>
    <message>
        <source>view</source>
        <translation>вигляд</translation>
    </message>
    <message>
        <source>Instructions for use</source>
        <translation>Інструкція з використання</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Файл не знайдено: %1</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Питання</translation>
    </message>
    <message>
        <source>PATIENT</source>
        <translation>ПАЦІЄНТ</translation>
    </message>
    <message>
        <source>CASE</source>
        <translation>ВИПАДОК</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Save PDF as</source>
        <translation>Зберегти PDF як</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Файли PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The PDF file %1 cannot be written.</source>
        <translation>Не вдається записати файл PDF %1.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Попередження</translation>
    </message>
    <message>
        <source>The picture folder %1 cannot be made; the PDF is written without its pictures.</source>
        <translation>Не вдається створити теку зображень %1; PDF буде записано без зображень.</translation>
    </message>
    <message>
        <source>Model files (*.vexa *.qvs *.qvr)</source>
        <translation>Файли моделей (*.vexa *.qvs *.qvr)</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation>не вдалося прочитати файл</translation>
    </message>
    <message>
        <source>Load study file</source>
        <translation>Завантажити файл дослідження</translation>
    </message>
    <message>
        <source>Study files (*.qvs)</source>
        <translation>Файли досліджень (*.qvs)</translation>
    </message>
    <message>
        <source>Calculating stripping</source>
        <translation>Розрахунок стрипінгу</translation>
    </message>
    <message>
        <source>Cutting objects...</source>
        <translation>Розрізання об&apos;єктів...</translation>
    </message>
    <message>
        <source>Modified model file</source>
        <translation>Змінений файл моделі</translation>
    </message>
    <message>
        <source>Do you want to save model file ?</source>
        <translation>Зберегти файл моделі?</translation>
    </message>
    <message>
        <source>New model</source>
        <translation>Нова модель</translation>
    </message>
    <message>
        <source>Study saving</source>
        <translation>Збереження дослідження</translation>
    </message>
    <message>
        <source>This file will be saved on your local machine. It will not change on Halvec&apos;s server.</source>
        <translation>Цей файл буде збережено на вашому комп&apos;ютері. На сервері Halvec він не зміниться.</translation>
    </message>
    <message>
        <source>Save model file as</source>
        <translation>Зберегти файл моделі як</translation>
    </message>
    <message>
        <source>Model file (*.vexa)</source>
        <translation>Файл моделі (*.vexa)</translation>
    </message>
    <message>
        <source>Error during saving model file</source>
        <translation>Помилка під час збереження файлу моделі</translation>
    </message>
    <message>
        <source>Surgical guide report</source>
        <translation>Звіт хірургічного шаблону</translation>
    </message>
    <message>
        <source> - </source>
        <translation> - </translation>
    </message>
    <message>
        <source>Patient name: </source>
        <translation>Ім&apos;я пацієнта: </translation>
    </message>
    <message>
        <source>Journal number: </source>
        <translation>Номер картки: </translation>
    </message>
    <message>
        <source>%1: automatic segmentation is not possible.
Try manually define teeth contours.</source>
        <translation>%1: автоматична сегментація неможлива.
Спробуйте визначити контури зубів вручну.</translation>
    </message>
    <message>
        <source>%1: teeth segmentation is finished!</source>
        <translation>%1: сегментацію зубів завершено!</translation>
    </message>
    <message>
        <source>Preparing semi-pro models...</source>
        <translation>Підготовка моделей semi-pro...</translation>
    </message>
    <message>
        <source>Teeth segmentation batch</source>
        <translation>Пакетна сегментація зубів</translation>
    </message>
    <message>
        <source>No result was made of these model files:
%1</source>
        <translation>З цих файлів моделей не отримано жодного результату:
%1</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Інформація</translation>
    </message>
    <message>
        <source>Model upload was successful.</source>
        <translation>Модель успішно вивантажено.</translation>
    </message>
    <message>
        <source>Uploding study file</source>
        <translation>Вивантаження файлу дослідження</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>ID клієнта</translation>
    </message>
    <message>
        <source>Enter CLIENT ID to which you want to upload this model: </source>
        <translation>Введіть ID КЛІЄНТА, до якого вивантажити цю модель: </translation>
    </message>
    <message>
        <source>Upload this model to the account of client %1?</source>
        <translation>Вивантажити цю модель до облікового запису клієнта %1?</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Фільтри</translation>
    </message>
    <message>
        <source>The help pages are not installed. They are expected at:
%1</source>
        <translation>Сторінки довідки не встановлено. Очікуються тут:
%1</translation>
    </message>
    <message>
        <source>(positive values towards anterior)</source>
        <translation>(додатні значення в передньому напрямку)</translation>
    </message>
    <message>
        <source>(positive values towards coronal)</source>
        <translation>(додатні значення в коронковому напрямку)</translation>
    </message>
    <message>
        <source>(positive values towards left)</source>
        <translation>(додатні значення вліво)</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Адреса:</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Місто:</translation>
    </message>
    <message>
        <source>Clinic ID:</source>
        <translation>ID клініки:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Коментар:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Країна:</translation>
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
        <translation>Ім&apos;я:</translation>
    </message>
    <message>
        <source>Operator:</source>
        <translation>Оператор:</translation>
    </message>
    <message>
        <source>SSN:</source>
        <translation>Номер соцстрахування:</translation>
    </message>
    <message>
        <source>Sagittal (z) changes relative to the Frontal Plane</source>
        <translation>Сагітальні (z) зміни відносно фронтальної площини</translation>
    </message>
    <message>
        <source>Sagittal (z) distances relative to the Frontal Plane</source>
        <translation>Сагітальні (z) відстані відносно фронтальної площини</translation>
    </message>
    <message>
        <source>Scan date:</source>
        <translation>Дата сканування:</translation>
    </message>
    <message>
        <source>Transverse (x) changes relative to the Mid-Sagittal Plane</source>
        <translation>Поперечні (x) зміни відносно серединної сагітальної площини</translation>
    </message>
    <message>
        <source>Transverse (x) distances relative to the Mid-Sagittal Plane</source>
        <translation>Поперечні (x) відстані відносно серединної сагітальної площини</translation>
    </message>
    <message>
        <source>Vertical (y) changes relative to the Frankfort Horizontal Plane</source>
        <translation>Вертикальні (y) зміни відносно франкфуртської горизонталі</translation>
    </message>
    <message>
        <source>Vertical (y) distances relative to the Frankfort Horizontal Plane</source>
        <translation>Вертикальні (y) відстані відносно франкфуртської горизонталі</translation>
    </message>
    <message>
        <source>The series was loaded with these remarks:</source>
        <translation>Серію завантажено з такими зауваженнями:</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Гаразд</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AccountDialog</name>
    <message>
        <source>Ordered</source>
        <translation>Замовлено</translation>
    </message>
    <message>
        <source>Realized</source>
        <translation>Виконано</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>Архівовано</translation>
    </message>
    <message>
        <source>User Account</source>
        <translation>Обліковий запис користувача</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Логін</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Server unavailable</source>
        <translation>Сервер недоступний</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Увійти</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Запам&apos;ятати мене</translation>
    </message>
    <message>
        <source>Server available</source>
        <translation>Сервер доступний</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Сервер</translation>
    </message>
    <message>
        <source>Server is unavailable</source>
        <translation>Сервер недоступний</translation>
    </message>
    <message>
        <source>Log in failed!</source>
        <translation>Вхід не вдався!</translation>
    </message>
    <message>
        <source>Log in successful!</source>
        <translation>Вхід виконано!</translation>
    </message>
    <message>
        <source>You are now logged in.</source>
        <translation>Ви увійшли в систему.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>3D Models</source>
        <translation>3D-моделі</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показати</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Усі</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Завантажити</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Оновити</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Вийти</translation>
    </message>
    <message>
        <source>Order ID</source>
        <translation>ID замовлення</translation>
    </message>
    <message>
        <source>Patient&apos;s name</source>
        <translation>Ім&apos;я пацієнта</translation>
    </message>
    <message>
        <source>Patient&apos;s number</source>
        <translation>Номер пацієнта</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Created at</source>
        <translation>Створено</translation>
    </message>
    <message>
        <source>The list of orders could not be loaded: %1</source>
        <translation>Не вдалося завантажити список замовлень: %1</translation>
    </message>
    <message>
        <source>Selection error</source>
        <translation>Помилка вибору</translation>
    </message>
    <message>
        <source>Please select model to download</source>
        <translation>Виберіть модель для завантаження</translation>
    </message>
    <message>
        <source>Save model as</source>
        <translation>Зберегти модель як</translation>
    </message>
    <message>
        <source>Vexa Files</source>
        <translation>Файли Vexa</translation>
    </message>
    <message>
        <source>Downloading model</source>
        <translation>Завантаження моделі</translation>
    </message>
    <message>
        <source>Downlaod error</source>
        <translation>Помилка завантаження</translation>
    </message>
    <message>
        <source>Model was not downloaded properly.</source>
        <translation>Модель завантажено неправильно.</translation>
    </message>
    <message>
        <source>Waiting for examination</source>
        <translation>Очікує на перевірку</translation>
    </message>
    <message>
        <source>Under examination</source>
        <translation>На перевірці</translation>
    </message>
    <message>
        <source>Awaiting your verification</source>
        <translation>Очікує на вашу перевірку</translation>
    </message>
    <message>
        <source>Aligners</source>
        <translation>Елайнери</translation>
    </message>
    <message>
        <source>Model status</source>
        <translation>Статус моделі</translation>
    </message>
    <message>
        <source>Last modified</source>
        <translation>Остання зміна</translation>
    </message>
    <message>
        <source>Ready only model</source>
        <translation>Модель лише для читання</translation>
    </message>
    <message>
        <source>This model will be downloaded in read only mode.</source>
        <translation>Цю модель буде завантажено в режимі лише для читання.</translation>
    </message>
    <message>
        <source>No temporary file can be made in %1: %2</source>
        <translation>Не вдається створити тимчасовий файл у %1: %2</translation>
    </message>
    <message>
        <source>Please select model to accept</source>
        <translation>Виберіть модель для прийняття</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>You can not accept alrady accepted orders. You need to upload this model again to start new order process or contact Halvec in order to regulate this order</source>
        <translation>Не можна приймати вже прийняті замовлення. Вивантажте цю модель знову, щоб почати нове замовлення, або зверніться до Halvec щодо цього замовлення</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Замовлення</translation>
    </message>
    <message>
        <source>Accepting this model will result in starting order for aligners in Halvec. 
Are you sure you want to accept?</source>
        <translation>Прийняття цієї моделі розпочне замовлення елайнерів у Halvec. 
Ви впевнені, що хочете прийняти?</translation>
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
        <translation>Яскравість</translation>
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
        <translation>МАКС. ВІДХИЛЕННЯ</translation>
    </message>
    <message>
        <source>ROTATION</source>
        <translation>ОБЕРТАННЯ</translation>
    </message>
    <message>
        <source>INTR / EXTR</source>
        <translation>ІНТР. / ЕКСТР.</translation>
    </message>
    <message>
        <source>No geometry sent to thread</source>
        <translation>До потоку не передано геометрію</translation>
    </message>
    <message>
        <source>No aligner stages</source>
        <translation>Немає етапів елайнерів</translation>
    </message>
    <message>
        <source>The aligner report cannot be written to %1.</source>
        <translation>Не вдається записати звіт елайнерів у %1.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AlignersTabWidget</name>
    <message>
        <source>Upper jaw</source>
        <translation>Верхня щелепа</translation>
    </message>
    <message>
        <source>Lower jaw</source>
        <translation>Нижня щелепа</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Обидві</translation>
    </message>
    <message>
        <source>Accepting aligners</source>
        <translation>Прийняття елайнерів</translation>
    </message>
    <message>
        <source>Print treamtment progress</source>
        <translation>Друкувати перебіг лікування</translation>
    </message>
    <message>
        <source>Stripping</source>
        <translation>Стрипінг</translation>
    </message>
    <message>
        <source>Final position</source>
        <translation>Кінцеве положення</translation>
    </message>
    <message>
        <source>Initial position</source>
        <translation>Початкове положення</translation>
    </message>
    <message>
        <source>Calculate stripping</source>
        <translation>Розрахувати стрипінг</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Прийняти</translation>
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
        <translation>Нове розміщення</translation>
    </message>
    <message>
        <source>Remove empty</source>
        <translation>Видалити порожні</translation>
    </message>
    <message>
        <source>Print PDF</source>
        <translation>Друкувати PDF</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Етап</translation>
    </message>
    <message>
        <source>Upper</source>
        <translation>Верхня</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Нижня</translation>
    </message>
    <message>
        <source>_diagram.pdf</source>
        <translation>_diagram.pdf</translation>
    </message>
    <message>
        <source>Save PDF file as</source>
        <translation>Зберегти файл PDF як</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>Файл PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Name and date</source>
        <translation>Ім&apos;я та дата</translation>
    </message>
    <message>
        <source>Case name:</source>
        <translation>Назва випадку:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>Calculating aligners distances</source>
        <translation>Розрахунок відстаней елайнерів</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AlignersToothDistancesObject</name>
    <message>
        <source>No geometry loaded</source>
        <translation>Геометрію не завантажено</translation>
    </message>
    <message>
        <source>No aligners</source>
        <translation>Немає елайнерів</translation>
    </message>
    <message>
        <source>No teeth</source>
        <translation>Немає зубів</translation>
    </message>
    <message>
        <source>Calculating step</source>
        <translation>Розрахунок етапу</translation>
    </message>
    <message>
        <source>Calculating </source>
        <translation>Розрахунок </translation>
    </message>
    <message>
        <source> upper step </source>
        <translation> верхній етап </translation>
    </message>
    <message>
        <source> lower step </source>
        <translation> нижній етап </translation>
    </message>
    <message>
        <source>Depth measurement failed</source>
        <translation>Вимірювання глибини не вдалося</translation>
    </message>
    <message>
        <source>No setup</source>
        <translation>Немає сетапу</translation>
    </message>
    <message>
        <source>Calculating stripping for </source>
        <translation>Розрахунок стрипінгу для </translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AnalisysTabWidget</name>
    <message>
        <source>Create juxtaposition</source>
        <translation>Створити зіставлення</translation>
    </message>
    <message>
        <source>To start analysing please select tooth on a analysis tab.</source>
        <translation>Щоб почати аналіз, виберіть зуб на вкладці аналізу.</translation>
    </message>
    <message>
        <source> [mm]</source>
        <translation> [мм]</translation>
    </message>
    <message>
        <source>P-C</source>
        <translation>П-І</translation>
    </message>
    <message>
        <source>I</source>
        <translation>Р</translation>
    </message>
    <message>
        <source>C-P</source>
        <translation>І-П</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Разом</translation>
    </message>
    <message>
        <source>Anterio ratio [%]</source>
        <translation>Переднє співвідношення [%]</translation>
    </message>
    <message>
        <source>Maxilla space</source>
        <translation>Місце у верхній щелепі</translation>
    </message>
    <message>
        <source>Teeth width</source>
        <translation>Ширина зубів</translation>
    </message>
    <message>
        <source>Maxilla leeway</source>
        <translation>Резерв місця (leeway) верхньої щелепи</translation>
    </message>
    <message>
        <source>Mandible space</source>
        <translation>Місце в нижній щелепі</translation>
    </message>
    <message>
        <source>Mandible leeway</source>
        <translation>Резерв місця (leeway) нижньої щелепи</translation>
    </message>
    <message>
        <source>Build up (+) / Stripping (-)</source>
        <translation>Нарощення (+) / стрипінг (-)</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>Виміряно</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Очікувано</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Відхилення</translation>
    </message>
    <message>
        <source>Upper incisors sum</source>
        <translation>Сума верхніх різців</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Верхня щелепа</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Нижня щелепа</translation>
    </message>
    <message>
        <source>Anterior width</source>
        <translation>Передня ширина</translation>
    </message>
    <message>
        <source>Posterior width</source>
        <translation>Задня ширина</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Права сторона</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Ліва сторона</translation>
    </message>
    <message>
        <source>Lower incisors sum</source>
        <translation>Сума нижніх різців</translation>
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
        <translation>Частковий індекс</translation>
    </message>
    <message>
        <source>Exp. index</source>
        <translation>Очік. індекс</translation>
    </message>
    <message>
        <source>Exp. mandible</source>
        <translation>Очік. нижня щелепа</translation>
    </message>
    <message>
        <source>Exp. maxilla</source>
        <translation>Очік. верхня щелепа</translation>
    </message>
    <message>
        <source>Entire index</source>
        <translation>Загальний індекс</translation>
    </message>
    <message>
        <source>Partial analysis:</source>
        <translation>Частковий аналіз:</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too small&lt;/b&gt; relative to the width of the teeth on the lower jaw of</source>
        <translation>Сума &lt;b&gt;верхньої щелепи замала&lt;/b&gt; відносно ширини зубів нижньої щелепи на</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too big&lt;/b&gt; relative to the width of the teeth on the lower jaw of</source>
        <translation>Сума &lt;b&gt;верхньої щелепи завелика&lt;/b&gt; відносно ширини зубів нижньої щелепи на</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too small&lt;/b&gt; relative to the width of the teeth on the upper jaw of</source>
        <translation>Сума &lt;b&gt;нижньої щелепи замала&lt;/b&gt; відносно ширини зубів верхньої щелепи на</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too big&lt;/b&gt; relative to the width of the teeth on the upper jaw of</source>
        <translation>Сума &lt;b&gt;нижньої щелепи завелика&lt;/b&gt; відносно ширини зубів верхньої щелепи на</translation>
    </message>
    <message>
        <source>Entire analysis:</source>
        <translation>Загальний аналіз:</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too small&lt;/b&gt; relative to the total width of the teeth on the lower jaw of</source>
        <translation>Сума &lt;b&gt;верхньої щелепи замала&lt;/b&gt; відносно загальної ширини зубів нижньої щелепи на</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too big&lt;/b&gt; relative to the total width of the teeth on the lower jaw of</source>
        <translation>Сума &lt;b&gt;верхньої щелепи завелика&lt;/b&gt; відносно загальної ширини зубів нижньої щелепи на</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too small&lt;/b&gt; relative to the total width of the teeth on the upper jaw of</source>
        <translation>Сума &lt;b&gt;нижньої щелепи замала&lt;/b&gt; відносно загальної ширини зубів верхньої щелепи на</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too big&lt;/b&gt; relative to the total width of the teeth on the upper jaw of</source>
        <translation>Сума &lt;b&gt;нижньої щелепи завелика&lt;/b&gt; відносно загальної ширини зубів верхньої щелепи на</translation>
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
        <translation>Lu (нижня щелепа)</translation>
    </message>
    <message>
        <source>Lu (maxilla)</source>
        <translation>Lu (верхня щелепа)</translation>
    </message>
    <message>
        <source>TPW</source>
        <translation>TPW</translation>
    </message>
    <message>
        <source>16-26 Central Fissure</source>
        <translation>16-26 центральна борозна</translation>
    </message>
    <message>
        <source>16 - 26 Mesio Palatal Cusp</source>
        <translation>16 - 26 мезіопіднебінний горбик</translation>
    </message>
    <message>
        <source>Angle One Six - Two Three</source>
        <translation>Кут 16 - 23</translation>
    </message>
    <message>
        <source>Angle Two Six - One Three</source>
        <translation>Кут 26 - 13</translation>
    </message>
    <message>
        <source>36-46 DB Cusp</source>
        <translation>36-46 дистощічний горбик</translation>
    </message>
    <message>
        <source>36 - 46 Buccal Crista</source>
        <translation>36 - 46 щічний гребінь</translation>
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
        <translation>поточне вимірювання</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Зуб %1</translation>
    </message>
    <message>
        <source>the file cannot be written</source>
        <translation>не вдається записати файл</translation>
    </message>
    <message>
        <source>Save analyse PDF as</source>
        <translation>Зберегти PDF аналізу як</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Файли PDF (*.pdf)</translation>
    </message>
    <message>
        <source>the file cannot be replaced</source>
        <translation>не вдається замінити файл</translation>
    </message>
    <message>
        <source>Saving error</source>
        <translation>Помилка збереження</translation>
    </message>
    <message>
        <source>The report %1 was not written: %2.</source>
        <translation>Звіт %1 не записано: %2.</translation>
    </message>
    <message>
        <source>Maxilla discrepancy</source>
        <translation>Невідповідність верхньої щелепи</translation>
    </message>
    <message>
        <source>Mandible discrepancy</source>
        <translation>Невідповідність нижньої щелепи</translation>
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
        <translation>Сума</translation>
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
        <translation>Невідповідність дуги</translation>
    </message>
    <message>
        <source>[deg]</source>
        <translation>[град]</translation>
    </message>
    <message>
        <source>Transpalatinal width</source>
        <translation>Транспіднебінна ширина</translation>
    </message>
    <message>
        <source>Transverse Discrepancy</source>
        <translation>Поперечна невідповідність</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Різниця</translation>
    </message>
    <message>
        <source>One Six rotation against Two Three</source>
        <translation>Обертання 16 відносно 23</translation>
    </message>
    <message>
        <source>Two Six rotation against One Three</source>
        <translation>Обертання 26 відносно 13</translation>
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
        <translation>Верхній правий сегмент</translation>
    </message>
    <message>
        <source>Upper anterior segment</source>
        <translation>Верхній передній сегмент</translation>
    </message>
    <message>
        <source>Upper left segment</source>
        <translation>Верхній лівий сегмент</translation>
    </message>
    <message>
        <source>Lower right segment</source>
        <translation>Нижній правий сегмент</translation>
    </message>
    <message>
        <source>Lower anterior segment</source>
        <translation>Нижній передній сегмент</translation>
    </message>
    <message>
        <source>Lower left segment</source>
        <translation>Нижній лівий сегмент</translation>
    </message>
    <message>
        <source>Right buccal occlusion</source>
        <translation>Права бічна оклюзія</translation>
    </message>
    <message>
        <source>Overjet</source>
        <translation>Сагітальне перекриття</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Вертикальне перекриття</translation>
    </message>
    <message>
        <source>Centerline</source>
        <translation>Серединна лінія</translation>
    </message>
    <message>
        <source>Left buccal occlusion</source>
        <translation>Ліва бічна оклюзія</translation>
    </message>
    <message>
        <source>angle</source>
        <translation>кут</translation>
    </message>
    <message>
        <source> [°]</source>
        <translation> [°]</translation>
    </message>
    <message>
        <source>New axis</source>
        <translation>Нова вісь</translation>
    </message>
    <message>
        <source>Axis from grid</source>
        <translation>Вісь із сітки</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Показати все</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Вільна</translation>
    </message>
    <message>
        <source>From analysis</source>
        <translation>З аналізу</translation>
    </message>
    <message>
        <source>Measured index [%]</source>
        <translation>Виміряний індекс [%]</translation>
    </message>
    <message>
        <source>Expected index [%]</source>
        <translation>Очікуваний індекс [%]</translation>
    </message>
    <message>
        <source>Excess (+)</source>
        <translation>Надлишок (+)</translation>
    </message>
    <message>
        <source>Lack (-)</source>
        <translation>Нестача (-)</translation>
    </message>
    <message>
        <source>BOLTON</source>
        <translation>БОЛТОН</translation>
    </message>
    <message>
        <source>Partial exp. index</source>
        <translation>Очік. частковий індекс</translation>
    </message>
    <message>
        <source>Partial deviation</source>
        <translation>Часткове відхилення</translation>
    </message>
    <message>
        <source>Maxilla index</source>
        <translation>Індекс верхньої щелепи</translation>
    </message>
    <message>
        <source>Maxilla exp. index</source>
        <translation>Очік. індекс верхньої щелепи</translation>
    </message>
    <message>
        <source>Maxilla deviation</source>
        <translation>Відхилення верхньої щелепи</translation>
    </message>
    <message>
        <source>Mandible index</source>
        <translation>Індекс нижньої щелепи</translation>
    </message>
    <message>
        <source>Mandible exp. index</source>
        <translation>Очік. індекс нижньої щелепи</translation>
    </message>
    <message>
        <source>Mandible deviation</source>
        <translation>Відхилення нижньої щелепи</translation>
    </message>
    <message>
        <source>Entire exp. index</source>
        <translation>Очік. загальний індекс</translation>
    </message>
    <message>
        <source>Entire deviation</source>
        <translation>Загальне відхилення</translation>
    </message>
    <message>
        <source>TONN</source>
        <translation>ТОНН</translation>
    </message>
    <message>
        <source>Measured index</source>
        <translation>Виміряний індекс</translation>
    </message>
    <message>
        <source>Expected index</source>
        <translation>Очікуваний індекс</translation>
    </message>
    <message>
        <source>Upper measured</source>
        <translation>Верх виміряно</translation>
    </message>
    <message>
        <source>Upper expected</source>
        <translation>Верх очікувано</translation>
    </message>
    <message>
        <source>Upper deviation</source>
        <translation>Верх відхилення</translation>
    </message>
    <message>
        <source>Lower measured</source>
        <translation>Низ виміряно</translation>
    </message>
    <message>
        <source>Lower expected</source>
        <translation>Низ очікувано</translation>
    </message>
    <message>
        <source>Lower deviation</source>
        <translation>Низ відхилення</translation>
    </message>
    <message>
        <source>Anterio ratio</source>
        <translation>Переднє співвідношення</translation>
    </message>
    <message>
        <source>Maxilla space PC</source>
        <translation>Місце на верхній щелепі P-C</translation>
    </message>
    <message>
        <source>Maxilla space I</source>
        <translation>Місце на верхній щелепі I</translation>
    </message>
    <message>
        <source>Maxilla space CP</source>
        <translation>Місце на верхній щелепі C-P</translation>
    </message>
    <message>
        <source>Maxilla space Total</source>
        <translation>Місце на верхній щелепі разом</translation>
    </message>
    <message>
        <source>Maxilla teeth width PC</source>
        <translation>Ширина зубів верхньої щелепи P-C</translation>
    </message>
    <message>
        <source>Maxilla teeth width I</source>
        <translation>Ширина зубів верхньої щелепи I</translation>
    </message>
    <message>
        <source>Maxilla teeth width CP</source>
        <translation>Ширина зубів верхньої щелепи C-P</translation>
    </message>
    <message>
        <source>Maxilla teeth width Total</source>
        <translation>Ширина зубів верхньої щелепи разом</translation>
    </message>
    <message>
        <source>Maxilla leeway PC</source>
        <translation>Резерв верхньої щелепи P-C</translation>
    </message>
    <message>
        <source>Maxilla leeway I</source>
        <translation>Резерв верхньої щелепи I</translation>
    </message>
    <message>
        <source>Maxilla leeway CP</source>
        <translation>Резерв верхньої щелепи C-P</translation>
    </message>
    <message>
        <source>Maxilla leeway Total</source>
        <translation>Резерв верхньої щелепи разом</translation>
    </message>
    <message>
        <source>Build up / Striping</source>
        <translation>Нарощування / стрипінг</translation>
    </message>
    <message>
        <source>Mandible space PC</source>
        <translation>Місце на нижній щелепі P-C</translation>
    </message>
    <message>
        <source>Mandible space I</source>
        <translation>Місце на нижній щелепі I</translation>
    </message>
    <message>
        <source>Mandible space CP</source>
        <translation>Місце на нижній щелепі C-P</translation>
    </message>
    <message>
        <source>Mandible space Total</source>
        <translation>Місце на нижній щелепі разом</translation>
    </message>
    <message>
        <source>Mandible teeth width PC</source>
        <translation>Ширина зубів нижньої щелепи P-C</translation>
    </message>
    <message>
        <source>Mandible teeth width I</source>
        <translation>Ширина зубів нижньої щелепи I</translation>
    </message>
    <message>
        <source>Mandible teeth width CP</source>
        <translation>Ширина зубів нижньої щелепи C-P</translation>
    </message>
    <message>
        <source>Mandible teeth width Total</source>
        <translation>Ширина зубів нижньої щелепи разом</translation>
    </message>
    <message>
        <source>Mandible leeway PC</source>
        <translation>Резерв нижньої щелепи P-C</translation>
    </message>
    <message>
        <source>Mandible leeway I</source>
        <translation>Резерв нижньої щелепи I</translation>
    </message>
    <message>
        <source>Mandible leeway CP</source>
        <translation>Резерв нижньої щелепи C-P</translation>
    </message>
    <message>
        <source>Mandible leeway Total</source>
        <translation>Резерв нижньої щелепи разом</translation>
    </message>
    <message>
        <source>ANTERIO</source>
        <translation>ПЕРЕДНЄ</translation>
    </message>
    <message>
        <source>LUNDSTROM</source>
        <translation>ЛУНДСТРЕМ</translation>
    </message>
    <message>
        <source>Maxilla S1</source>
        <translation>Верхня щелепа S1</translation>
    </message>
    <message>
        <source>Maxilla S2</source>
        <translation>Верхня щелепа S2</translation>
    </message>
    <message>
        <source>Maxilla S3</source>
        <translation>Верхня щелепа S3</translation>
    </message>
    <message>
        <source>Maxilla SUM 123</source>
        <translation>Верхня щелепа СУМА 123</translation>
    </message>
    <message>
        <source>Maxilla S4</source>
        <translation>Верхня щелепа S4</translation>
    </message>
    <message>
        <source>Maxilla S5</source>
        <translation>Верхня щелепа S5</translation>
    </message>
    <message>
        <source>Maxilla S6</source>
        <translation>Верхня щелепа S6</translation>
    </message>
    <message>
        <source>Maxilla SUM 456</source>
        <translation>Верхня щелепа СУМА 456</translation>
    </message>
    <message>
        <source>Mandible S1</source>
        <translation>Нижня щелепа S1</translation>
    </message>
    <message>
        <source>Mandible S2</source>
        <translation>Нижня щелепа S2</translation>
    </message>
    <message>
        <source>Mandible S3</source>
        <translation>Нижня щелепа S3</translation>
    </message>
    <message>
        <source>Mandible SUM 123</source>
        <translation>Нижня щелепа СУМА 123</translation>
    </message>
    <message>
        <source>Mandible S4</source>
        <translation>Нижня щелепа S4</translation>
    </message>
    <message>
        <source>Mandible S5</source>
        <translation>Нижня щелепа S5</translation>
    </message>
    <message>
        <source>Mandible S6</source>
        <translation>Нижня щелепа S6</translation>
    </message>
    <message>
        <source>Mandible SUM 456</source>
        <translation>Нижня щелепа СУМА 456</translation>
    </message>
    <message>
        <source>PONT</source>
        <translation>ПОН</translation>
    </message>
    <message>
        <source>Maxilla ant. measured</source>
        <translation>Верхня щелепа спереду виміряно</translation>
    </message>
    <message>
        <source>Maxilla ant. expected</source>
        <translation>Верхня щелепа спереду очікувано</translation>
    </message>
    <message>
        <source>Maxilla ant. deviation</source>
        <translation>Верхня щелепа спереду відхилення</translation>
    </message>
    <message>
        <source>Maxilla post. measured</source>
        <translation>Верхня щелепа ззаду виміряно</translation>
    </message>
    <message>
        <source>Maxilla post. expected</source>
        <translation>Верхня щелепа ззаду очікувано</translation>
    </message>
    <message>
        <source>Maxilla post. deviation</source>
        <translation>Верхня щелепа ззаду відхилення</translation>
    </message>
    <message>
        <source>Mandible ant. measured</source>
        <translation>Нижня щелепа спереду виміряно</translation>
    </message>
    <message>
        <source>Mandible ant. expected</source>
        <translation>Нижня щелепа спереду очікувано</translation>
    </message>
    <message>
        <source>Mandible ant. deviation</source>
        <translation>Нижня щелепа спереду відхилення</translation>
    </message>
    <message>
        <source>Mandible post. measured</source>
        <translation>Нижня щелепа ззаду виміряно</translation>
    </message>
    <message>
        <source>Mandible post. expected</source>
        <translation>Нижня щелепа ззаду очікувано</translation>
    </message>
    <message>
        <source>Mandible post. deviation</source>
        <translation>Нижня щелепа ззаду відхилення</translation>
    </message>
    <message>
        <source>POPOVICH</source>
        <translation>ПОПОВИЧ</translation>
    </message>
    <message>
        <source>Lover incisors sum</source>
        <translation>Сума нижніх різців</translation>
    </message>
    <message>
        <source>Maxilla right measured</source>
        <translation>Верхня щелепа справа виміряно</translation>
    </message>
    <message>
        <source>Maxilla right expected</source>
        <translation>Верхня щелепа справа очікувано</translation>
    </message>
    <message>
        <source>Maxilla right deviation</source>
        <translation>Верхня щелепа справа відхилення</translation>
    </message>
    <message>
        <source>Maxilla left measured</source>
        <translation>Верхня щелепа зліва виміряно</translation>
    </message>
    <message>
        <source>Maxilla left expected</source>
        <translation>Верхня щелепа зліва очікувано</translation>
    </message>
    <message>
        <source>Maxilla left deviation</source>
        <translation>Верхня щелепа зліва відхилення</translation>
    </message>
    <message>
        <source>Mandible right measured</source>
        <translation>Нижня щелепа справа виміряно</translation>
    </message>
    <message>
        <source>Mandible right expected</source>
        <translation>Нижня щелепа справа очікувано</translation>
    </message>
    <message>
        <source>Mandible right deviation</source>
        <translation>Нижня щелепа справа відхилення</translation>
    </message>
    <message>
        <source>Mandible left measured</source>
        <translation>Нижня щелепа зліва виміряно</translation>
    </message>
    <message>
        <source>Mandible left expected</source>
        <translation>Нижня щелепа зліва очікувано</translation>
    </message>
    <message>
        <source>Mandible left deviation</source>
        <translation>Нижня щелепа зліва відхилення</translation>
    </message>
    <message>
        <source>KORKHAUS</source>
        <translation>КОРКХАУЗ</translation>
    </message>
    <message>
        <source>Maxilla measured</source>
        <translation>Верхня щелепа виміряно</translation>
    </message>
    <message>
        <source>Maxilla expected</source>
        <translation>Верхня щелепа очікувано</translation>
    </message>
    <message>
        <source>Mandible measured</source>
        <translation>Нижня щелепа виміряно</translation>
    </message>
    <message>
        <source>Mandible expected</source>
        <translation>Нижня щелепа очікувано</translation>
    </message>
    <message>
        <source>PAR INDEX</source>
        <translation>ІНДЕКС PAR</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AnalyseSemiProDialog</name>
    <message>
        <source>Analyse result</source>
        <translation>Результат аналізу</translation>
    </message>
    <message>
        <source>Semi automatic segmentation</source>
        <translation>Напівавтоматична сегментація</translation>
    </message>
    <message>
        <source>Manual segmentation</source>
        <translation>Ручна сегментація</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Automatic segmentation is not possible for this model.
Try manually define teeth contours.</source>
        <translation>Автоматична сегментація для цієї моделі неможлива.
Спробуйте визначити контури зубів вручну.</translation>
    </message>
    <message>
        <source>Choose the mode of segmentation.</source>
        <translation>Виберіть режим сегментації.</translation>
    </message>
    <message>
        <source>Teeth are cliped.
 Go to &apos;Teeth segmentation&apos; to add cones.</source>
        <translation>Зуби вирізано.
 Перейдіть до «Сегментація зубів», щоб додати конуси.</translation>
    </message>
    <message>
        <source>Teeth semgentation is finished!</source>
        <translation>Сегментацію зубів завершено!</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ApplicationSettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Загальні</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Кольори</translation>
    </message>
    <message>
        <source>Paths</source>
        <translation>Шляхи</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Сітка</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Зображення</translation>
    </message>
    <message>
        <source>Movement thresholds</source>
        <translation>Пороги руху</translation>
    </message>
    <message>
        <source> Ok </source>
        <translation> Гаразд </translation>
    </message>
    <message>
        <source> Cancel </source>
        <translation> Скасувати </translation>
    </message>
    <message>
        <source> Reset to defaults </source>
        <translation> Відновити типові </translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Десятковий роздільник</translation>
    </message>
    <message>
        <source>From operating system</source>
        <translation>З операційної системи</translation>
    </message>
    <message>
        <source>Dot</source>
        <translation>Крапка</translation>
    </message>
    <message>
        <source>Maximum size of added pictures (in pixels)</source>
        <translation>Максимальний розмір доданих зображень (у пікселях)</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Висота</translation>
    </message>
    <message>
        <source>Do not crop pictures</source>
        <translation>Не обрізати зображення</translation>
    </message>
    <message>
        <source>Do not apply to RTG</source>
        <translation>Не застосовувати до рентгенограм</translation>
    </message>
    <message>
        <source>Tooth description format:</source>
        <translation>Формат опису зубів:</translation>
    </message>
    <message>
        <source>Eyes distance in stereo mode (in mm)</source>
        <translation>Відстань між очима в стереорежимі (у мм)</translation>
    </message>
    <message>
        <source>Maximum red color value in stereo mode</source>
        <translation>Максимальне значення червоного в стереорежимі</translation>
    </message>
    <message>
        <source>Maximum cyan color value in stereo mode</source>
        <translation>Максимальне значення блакитного в стереорежимі</translation>
    </message>
    <message>
        <source>Initial sagittal views rotation (in agles)</source>
        <translation>Початкове обертання сагітальних виглядів (у градусах)</translation>
    </message>
    <message>
        <source>Offset step in after positioning mode</source>
        <translation>Крок зміщення в режимі після позиціювання</translation>
    </message>
    <message>
        <source>Allow only one copy of application running</source>
        <translation>Дозволити лише одну запущену копію програми</translation>
    </message>
    <message>
        <source>Show ruler</source>
        <translation>Показати лінійку</translation>
    </message>
    <message>
        <source>Show co-ordinate system</source>
        <translation>Показати систему координат</translation>
    </message>
    <message>
        <source>Export measurements and analysis to XML file</source>
        <translation>Експортувати вимірювання та аналізи у файл XML</translation>
    </message>
    <message>
        <source>Force export occlusion statistics to XML file</source>
        <translation>Примусово експортувати статистику оклюзії у файл XML</translation>
    </message>
    <message>
        <source>Display planes at the end of the measurements</source>
        <translation>Показувати площини наприкінці вимірювань</translation>
    </message>
    <message>
        <source>Create Par-index segments from teeth measurements</source>
        <translation>Створювати сегменти індексу PAR з вимірювань зубів</translation>
    </message>
    <message>
        <source>Show shinning models</source>
        <translation>Показувати блискучі моделі</translation>
    </message>
    <message>
        <source>Show tips</source>
        <translation>Показувати поради</translation>
    </message>
    <message>
        <source>Set custom widget at startup</source>
        <translation>Встановити власний віджет під час запуску</translation>
    </message>
    <message>
        <source>Enable mod custom widget</source>
        <translation>Увімкнути режим власного віджета</translation>
    </message>
    <message>
        <source>Enable mod tabs</source>
        <translation>Увімкнути режим вкладок</translation>
    </message>
    <message>
        <source>Show information about new version at startup</source>
        <translation>Показувати інформацію про нову версію під час запуску</translation>
    </message>
    <message>
        <source>The height of the incisors</source>
        <translation>Висота різців</translation>
    </message>
    <message>
        <source>Rotation single step (in degrees)</source>
        <translation>Одиничний крок обертання (у градусах)</translation>
    </message>
    <message>
        <source>Translation single step (in mm)</source>
        <translation>Одиничний крок переміщення (у мм)</translation>
    </message>
    <message>
        <source>Soft tissue movement multiplier</source>
        <translation>Множник руху м&apos;яких тканин</translation>
    </message>
    <message>
        <source>Measurement plane size</source>
        <translation>Розмір площини вимірювання</translation>
    </message>
    <message>
        <source>Measurement plane transparency</source>
        <translation>Прозорість площини вимірювання</translation>
    </message>
    <message>
        <source>Measurement dot size</source>
        <translation>Розмір точки вимірювання</translation>
    </message>
    <message>
        <source>Gizmos handle radius</source>
        <translation>Радіус ручок маніпулятора</translation>
    </message>
    <message>
        <source>Custom gizmos design enabled?</source>
        <translation>Увімкнути власний вигляд маніпулятора?</translation>
    </message>
    <message>
        <source>Gizmos line length</source>
        <translation>Довжина лінії маніпулятора</translation>
    </message>
    <message>
        <source>Gizmos line width</source>
        <translation>Товщина лінії маніпулятора</translation>
    </message>
    <message>
        <source>Gizmos arrowhead length</source>
        <translation>Довжина вістря стрілки маніпулятора</translation>
    </message>
    <message>
        <source>Gizmos arrowhead width</source>
        <translation>Ширина вістря стрілки маніпулятора</translation>
    </message>
    <message>
        <source>Force unit description:</source>
        <translation>Опис одиниці сили:</translation>
    </message>
    <message>
        <source>Always open models from following path</source>
        <translation>Завжди відкривати моделі з такого шляху</translation>
    </message>
    <message>
        <source>  Select  </source>
        <translation>  Вибрати  </translation>
    </message>
    <message>
        <source>Use update address location</source>
        <translation>Використовувати адресу оновлення</translation>
    </message>
    <message>
        <source>Warning</source>
        <extracomment>Ostrzezenie</extracomment>
        <translation>Попередження</translation>
    </message>
    <message>
        <source>To apply settings please restart application</source>
        <translation>Щоб застосувати налаштування, перезапустіть програму</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Колір тла</translation>
    </message>
    <message>
        <source>Grid color</source>
        <translation>Колір сітки</translation>
    </message>
    <message>
        <source>Maxilla arch</source>
        <translation>Дуга верхньої щелепи</translation>
    </message>
    <message>
        <source>Maxilla arch measurements</source>
        <translation>Вимірювання дуги верхньої щелепи</translation>
    </message>
    <message>
        <source>Mandible arch</source>
        <translation>Дуга нижньої щелепи</translation>
    </message>
    <message>
        <source>Mandible arch measurements</source>
        <translation>Вимірювання дуги нижньої щелепи</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Вимірювання</translation>
    </message>
    <message>
        <source>Active measurement</source>
        <translation>Активне вимірювання</translation>
    </message>
    <message>
        <source>Symetry axis</source>
        <translation>Вісь симетрії</translation>
    </message>
    <message>
        <source>Maxilla symetry left</source>
        <translation>Симетрія верхньої щелепи ліва</translation>
    </message>
    <message>
        <source>Maxilla symetry right</source>
        <translation>Симетрія верхньої щелепи права</translation>
    </message>
    <message>
        <source>Mandible symetry left</source>
        <translation>Симетрія нижньої щелепи ліва</translation>
    </message>
    <message>
        <source>Mandible symetry right</source>
        <translation>Симетрія нижньої щелепи права</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>Горизонтальна площина</translation>
    </message>
    <message>
        <source>Active horizontal plane</source>
        <translation>Активна горизонтальна площина</translation>
    </message>
    <message>
        <source>Sagittal plane</source>
        <translation>Сагітальна площина</translation>
    </message>
    <message>
        <source>Active sagittal plane</source>
        <translation>Активна сагітальна площина</translation>
    </message>
    <message>
        <source>Frontal plane</source>
        <translation>Фронтальна площина</translation>
    </message>
    <message>
        <source>Active frontal plane</source>
        <translation>Активна фронтальна площина</translation>
    </message>
    <message>
        <source>Tooth contour points</source>
        <translation>Точки контуру зуба</translation>
    </message>
    <message>
        <source>Not finished tooth contours</source>
        <translation>Незавершені контури зубів</translation>
    </message>
    <message>
        <source>Tooth contours</source>
        <translation>Контури зубів</translation>
    </message>
    <message>
        <source>Tooth axis</source>
        <translation>Вісь зуба</translation>
    </message>
    <message>
        <source>Maxilla arch 3D</source>
        <translation>Дуга верхньої щелепи 3D</translation>
    </message>
    <message>
        <source>Mandible arch 3D</source>
        <translation>Дуга нижньої щелепи 3D</translation>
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
        <translation>Жовта дуга брекетів</translation>
    </message>
    <message>
        <source>Blue Brackets Arch</source>
        <translation>Синя дуга брекетів</translation>
    </message>
    <message>
        <source>Red Brackets Arch</source>
        <translation>Червона дуга брекетів</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Атачмент</translation>
    </message>
    <message>
        <source>Point of pressure</source>
        <translation>Точка тиску</translation>
    </message>
    <message>
        <source>Other elements</source>
        <translation>Інші елементи</translation>
    </message>
    <message>
        <source>Basic model</source>
        <extracomment>Basic model</extracomment>
        <translation>Базова модель</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Зуби</translation>
    </message>
    <message>
        <source>Gingiva</source>
        <translation>Ясна</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Колір</translation>
    </message>
    <message>
        <source>Pick</source>
        <translation>Вибрати</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Товщина</translation>
    </message>
    <message>
        <source>Plane size</source>
        <translation>Розмір площини</translation>
    </message>
    <message>
        <source>XY-plane grid</source>
        <translation>Сітка площини XY</translation>
    </message>
    <message>
        <source>YZ-plane grid</source>
        <translation>Сітка площини YZ</translation>
    </message>
    <message>
        <source>ZX-plane grid</source>
        <translation>Сітка площини ZX</translation>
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
        <translation>Положення</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Обертання</translation>
    </message>
    <message>
        <source>Show grid at startup</source>
        <translation>Показувати сітку під час запуску</translation>
    </message>
    <message>
        <source>First additional picture tag</source>
        <translation>Перша додаткова мітка зображень</translation>
    </message>
    <message>
        <source>Second additional picture tag</source>
        <translation>Друга додаткова мітка зображень</translation>
    </message>
    <message>
        <source>Third additional picture tag</source>
        <translation>Третя додаткова мітка зображень</translation>
    </message>
    <message>
        <source>Fourth additional picture tag</source>
        <translation>Четверта додаткова мітка зображень</translation>
    </message>
    <message>
        <source>Fifth additional picture tag</source>
        <translation>П&apos;ята додаткова мітка зображень</translation>
    </message>
    <message>
        <source>Use this tag</source>
        <translation>Використовувати цю мітку</translation>
    </message>
    <message>
        <source>Pick icon</source>
        <translation>Вибрати піктограму</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Критичний</translation>
    </message>
    <message>
        <source>Movement</source>
        <translation>Рух</translation>
    </message>
    <message>
        <source>Root Movement</source>
        <translation>Рух кореня</translation>
    </message>
    <message>
        <source>A-P Movement</source>
        <translation>Передньо-задній рух</translation>
    </message>
    <message>
        <source>Incisors and canines</source>
        <translation>Різці та ікла</translation>
    </message>
    <message>
        <source>Intrusion warning</source>
        <translation>Попередження інтрузії</translation>
    </message>
    <message>
        <source>Intrusion critical</source>
        <translation>Критична інтрузія</translation>
    </message>
    <message>
        <source>Extrusion warning</source>
        <translation>Попередження екструзії</translation>
    </message>
    <message>
        <source>Extrusion critical</source>
        <translation>Критична екструзія</translation>
    </message>
    <message>
        <source>Premolars and molars (Extrusion/Intrusion)</source>
        <translation>Премоляри та моляри (екструзія/інтрузія)</translation>
    </message>
    <message>
        <source>Upper central incisors and lower incisors</source>
        <translation>Верхні центральні різці та нижні різці</translation>
    </message>
    <message>
        <source>Canines and premolars</source>
        <translation>Ікла та премоляри</translation>
    </message>
    <message>
        <source>Upper lateral incisors</source>
        <translation>Верхні бічні різці</translation>
    </message>
    <message>
        <source>Molars</source>
        <translation>Моляри</translation>
    </message>
    <message>
        <source>Select icon to tag</source>
        <translation>Виберіть піктограму мітки</translation>
    </message>
    <message>
        <source>Image files (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</source>
        <translation>Файли зображень (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>File load error. Format is not recognizable.</source>
        <translation>Помилка завантаження файлу. Формат не розпізнано.</translation>
    </message>
    <message>
        <source>The icon could not be written to %1.</source>
        <translation>Не вдалося записати піктограму в %1.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ArchesTabWidget</name>
    <message>
        <source>Show brackets</source>
        <translation>Показати брекети</translation>
    </message>
    <message>
        <source>Show brackets on wire</source>
        <translation>Показати брекети на дузі</translation>
    </message>
    <message>
        <source>Show arches in global scope</source>
        <translation>Показати дуги в глобальній системі</translation>
    </message>
    <message>
        <source>Position maxilla arch</source>
        <translation>Позиціювати дугу верхньої щелепи</translation>
    </message>
    <message>
        <source>Position mandible arch</source>
        <translation>Позиціювати дугу нижньої щелепи</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Верхня щелепа</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Нижня щелепа</translation>
    </message>
    <message>
        <source>Arch type</source>
        <translation>Тип дуги</translation>
    </message>
    <message>
        <source>Lock manual changes</source>
        <translation>Заблокувати ручні зміни</translation>
    </message>
    <message>
        <source>Clipping</source>
        <translation>Обрізання</translation>
    </message>
    <message>
        <source>begin</source>
        <translation>початок</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Початок</translation>
    </message>
    <message>
        <source>end</source>
        <translation>кінець</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Кінець</translation>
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
        <translation>Положення</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Обертання</translation>
    </message>
    <message>
        <source>y</source>
        <translation>y</translation>
    </message>
    <message>
        <source>Arch length</source>
        <translation>Довжина дуги</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Довжина</translation>
    </message>
    <message>
        <source>From measurements</source>
        <translation>З вимірювань</translation>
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
        <translation>Вимірювання Болтона</translation>
    </message>
    <message>
        <source>Show Bolton measurement</source>
        <translation>Показати вимірювання Болтона</translation>
    </message>
    <message>
        <source>Middle point offset</source>
        <translation>Зміщення середньої точки</translation>
    </message>
    <message>
        <source>Display numbers</source>
        <translation>Показувати номери</translation>
    </message>
    <message>
        <source>Display measurements</source>
        <translation>Показувати вимірювання</translation>
    </message>
    <message>
        <source>Display nothing</source>
        <translation>Нічого не показувати</translation>
    </message>
    <message>
        <source>(UNDEFINED)</source>
        <translation>(НЕ ВИЗНАЧЕНО)</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ArticulatorAnimationWidget</name>
    <message>
        <source>Ping - pong</source>
        <translation>Туди й назад</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Цикл</translation>
    </message>
    <message>
        <source>Calculate oclusion</source>
        <translation>Розрахувати оклюзію</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Відтворити</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Зупинити</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Virtual articulator animation</source>
        <translation>Анімація віртуального артикулятора</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Minimum value</source>
        <translation>Мінімальне значення</translation>
    </message>
    <message>
        <source>Maximum value</source>
        <translation>Максимальне значення</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Інтервал</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>мс</translation>
    </message>
    <message>
        <source>Protrusion</source>
        <translation>Протрузія</translation>
    </message>
    <message>
        <source>Rotation around condyles</source>
        <translation>Обертання навколо виростків</translation>
    </message>
    <message>
        <source>Rotation around right condyle</source>
        <translation>Обертання навколо правого виростка</translation>
    </message>
    <message>
        <source>Rotation around left condyle</source>
        <translation>Обертання навколо лівого виростка</translation>
    </message>
    <message>
        <source>Articulator examine</source>
        <translation>Дослідження артикулятором</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>мм</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>градусів</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AssignToothDialog</name>
    <message>
        <source>Apply</source>
        <translation>Застосувати</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AttachmentSelectionDialog</name>
    <message>
        <source>Editing attachment</source>
        <translation>Редагування атачмента</translation>
    </message>
    <message>
        <source>Attachment selection</source>
        <translation>Вибір атачмента</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Класичний</translation>
    </message>
    <message>
        <source>Recessed</source>
        <translation>Заглиблений</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Інший</translation>
    </message>
    <message>
        <source>Pick type</source>
        <translation>Вибрати тип</translation>
    </message>
    <message>
        <source>Pick shape</source>
        <translation>Вибрати форму</translation>
    </message>
    <message>
        <source>Pick size</source>
        <translation>Вибрати розмір</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Положення</translation>
    </message>
    <message>
        <source>Buccal</source>
        <translation>Вестибулярний</translation>
    </message>
    <message>
        <source>Lingual</source>
        <translation>Язиковий</translation>
    </message>
    <message>
        <source>Allow free movement</source>
        <translation>Дозволити вільний рух</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AutoSetupTabWidget</name>
    <message>
        <source>Create Walla Ridge</source>
        <translation>Створити гребінь WALA</translation>
    </message>
    <message>
        <source>AutoSetup</source>
        <translation>Автосетап</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Попередження!</translation>
    </message>
    <message>
        <source>The automatic set-up needs both jaws.</source>
        <translation>Автоматичному сетапу потрібні обидві щелепи.</translation>
    </message>
    <message>
        <source>Creating brackets set...</source>
        <translation>Створення набору брекетів...</translation>
    </message>
    <message>
        <source>The lower teeth give no ridge to place them on.</source>
        <translation>Нижні зуби не дають гребеня, на який їх можна поставити.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::BaseViewWidget</name>
    <message>
        <source>Warning!</source>
        <translation>Попередження!</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::BracketMesurementsFloatingWindow</name>
    <message>
        <source>Bracket measurement</source>
        <translation>Вимірювання брекета</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::BracketPositionHelper</name>
    <message>
        <source>Bracket position</source>
        <translation>Положення брекета</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Вгору</translation>
    </message>
    <message>
        <source>Rotate CW</source>
        <translation>Обертати за годинниковою</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Ліворуч</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Праворуч</translation>
    </message>
    <message>
        <source>Rotate CCW</source>
        <translation>Обертати проти годинникової</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Move step [mm]</source>
        <translation>Крок руху [мм]</translation>
    </message>
    <message>
        <source>Rotate step [angles]</source>
        <translation>Крок обертання [градуси]</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::BracketsTabWidget</name>
    <message>
        <source>Point alignment mode</source>
        <translation>Режим вирівнювання точок</translation>
    </message>
    <message>
        <source>Select library</source>
        <translation>Вибрати бібліотеку</translation>
    </message>
    <message>
        <source>Turn off alignment mode</source>
        <translation>Вимкнути режим вирівнювання</translation>
    </message>
    <message>
        <source>Save brackets XML as</source>
        <translation>Зберегти XML брекетів як</translation>
    </message>
    <message>
        <source>XML files (*.xml)</source>
        <translation>Файли XML (*.xml)</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>Помилка експорту</translation>
    </message>
    <message>
        <source>Error during file export</source>
        <translation>Помилка під час експорту файлу</translation>
    </message>
    <message>
        <source>Bracket used in this case:</source>
        <translation>Брекет, використаний у цьому випадку:</translation>
    </message>
    <message>
        <source>not seated</source>
        <translation>не встановлено</translation>
    </message>
    <message>
        <source>Select brackets to:</source>
        <translation>Вибрати брекети для:</translation>
    </message>
    <message>
        <source>From XML</source>
        <translation>З XML</translation>
    </message>
    <message>
        <source>From lib</source>
        <translation>З бібліотеки</translation>
    </message>
    <message>
        <source>Keep present</source>
        <translation>Залишити наявні</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Застосувати</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Load brackets XML</source>
        <translation>Завантажити XML брекетів</translation>
    </message>
    <message>
        <source>Import error</source>
        <translation>Помилка імпорту</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation>Не вдається прочитати файл %1: %2</translation>
    </message>
    <message>
        <source>Unaccept</source>
        <translation>Скасувати прийняття</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Прийняти</translation>
    </message>
    <message>
        <source>Off refine</source>
        <translation>Уточнення вимкнено</translation>
    </message>
    <message>
        <source>On refine</source>
        <translation>Уточнення увімкнено</translation>
    </message>
    <message>
        <source>current bracket</source>
        <translation>поточний брекет</translation>
    </message>
    <message>
        <source>Brackets settings</source>
        <translation>Налаштування брекетів</translation>
    </message>
    <message>
        <source>Apply brackets for all teeth</source>
        <translation>Застосувати брекети до всіх зубів</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>Загальні налаштування</translation>
    </message>
    <message>
        <source>Distance to edge</source>
        <translation>Відстань до краю</translation>
    </message>
    <message>
        <source>Use bracket</source>
        <translation>Використовувати брекет</translation>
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
        <translation>Корекція ангуляції:</translation>
    </message>
    <message>
        <source>Catalog no:</source>
        <translation>Номер за каталогом:</translation>
    </message>
    <message>
        <source>Distance to previous: </source>
        <translation>Відстань до попереднього: </translation>
    </message>
    <message>
        <source>Slot play: </source>
        <translation>Люфт у пазу: </translation>
    </message>
    <message>
        <source>Reset bracket</source>
        <translation>Скинути брекет</translation>
    </message>
    <message>
        <source>Selected set to apply: </source>
        <translation>Вибраний набір для застосування: </translation>
    </message>
    <message>
        <source>Apply selected set</source>
        <translation>Застосувати вибраний набір</translation>
    </message>
    <message>
        <source>Show brackets on wire</source>
        <translation>Показати брекети на дузі</translation>
    </message>
    <message>
        <source>Show stripping for all teeth</source>
        <translation>Показати стрипінг для всіх зубів</translation>
    </message>
    <message>
        <source>Check collisions between teeth</source>
        <translation>Перевірити колізії між зубами</translation>
    </message>
    <message>
        <source>Arrangement of teeth on wire</source>
        <translation>Розміщення зубів на дузі</translation>
    </message>
    <message>
        <source>Copy position from another model</source>
        <translation>Копіювати положення з іншої моделі</translation>
    </message>
    <message>
        <source>Auto rotate model</source>
        <translation>Автоматично обертати модель</translation>
    </message>
    <message>
        <source>Blue Axis</source>
        <translation>Синя вісь</translation>
    </message>
    <message>
        <source>Yellow Axis</source>
        <translation>Жовта вісь</translation>
    </message>
    <message>
        <source>Red Axis</source>
        <translation>Червона вісь</translation>
    </message>
    <message>
        <source>Generate XML</source>
        <translation>Створити XML</translation>
    </message>
    <message>
        <source>Used bracket list</source>
        <translation>Список використаних брекетів</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Попередження!</translation>
    </message>
    <message>
        <source>Tooth brackets libraries are not installed. IPA will not work from this reason.</source>
        <translation>Бібліотеки брекетів не встановлено. Через це IPA не працюватиме.</translation>
    </message>
    <message>
        <source>Teeth do not have a measurements. IPA will not work from this reason.</source>
        <translation>Зуби не мають вимірювань. Через це IPA не працюватиме.</translation>
    </message>
    <message>
        <source>Checking collisions between teeth</source>
        <translation>Перевірка колізій між зубами</translation>
    </message>
    <message>
        <source>Can not put brackets on wires because this wires has no permision</source>
        <translation>Неможливо поставити брекети на дуги, бо ці дуги не мають дозволу</translation>
    </message>
    <message>
        <source>Can not put brackets on upper wire because this wire has no permision</source>
        <translation>Неможливо поставити брекети на верхню дугу, бо ця дуга не має дозволу</translation>
    </message>
    <message>
        <source>Can not put brackets on lower wire because this wire has no permision</source>
        <translation>Неможливо поставити брекети на нижню дугу, бо ця дуга не має дозволу</translation>
    </message>
    <message>
        <source>Can not put brackets on wire</source>
        <translation>Неможливо поставити брекети на дугу</translation>
    </message>
    <message>
        <source>Copy from:</source>
        <translation>Копіювати з:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Maxilla 1-5 brackets:</source>
        <translation>Брекети верхньої щелепи 1-5:</translation>
    </message>
    <message>
        <source>Maxilla 6-7 brackets:</source>
        <translation>Брекети верхньої щелепи 6-7:</translation>
    </message>
    <message>
        <source>Mandible 1-5 brackets:</source>
        <translation>Брекети нижньої щелепи 1-5:</translation>
    </message>
    <message>
        <source>Mandible 6-7 brackets:</source>
        <translation>Брекети нижньої щелепи 6-7:</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::CephalometryLiveTable</name>
    <message>
        <source>Cephalometry results</source>
        <translation>Результати цефалометрії</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Знак</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Одиниця</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значення</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Очікувано</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Відхилення</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Різниця</translation>
    </message>
    <message>
        <source>Diagnosis</source>
        <translation>Діагноз</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::CephalometryTabWidget</name>
    <message>
        <source>Cephalometry</source>
        <translation>Цефалометрія</translation>
    </message>
    <message>
        <source>Can not finish. All points is not clicked</source>
        <translation>Неможливо завершити. Не всі точки позначено</translation>
    </message>
    <message>
        <source>Cephalometry picture is undefined</source>
        <translation>Цефалометричне зображення не визначено</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Результати</translation>
    </message>
    <message>
        <source>Do you want to add results picture?</source>
        <translation>Додати зображення результатів?</translation>
    </message>
    <message>
        <source>Enter picture name:</source>
        <translation>Введіть назву зображення:</translation>
    </message>
    <message>
        <source>Patient&apos;s name</source>
        <translation>Ім&apos;я пацієнта</translation>
    </message>
    <message>
        <source>Please enter patient&apos;s full name</source>
        <translation>Введіть повне ім&apos;я пацієнта</translation>
    </message>
    <message>
        <source>Model file</source>
        <translation>Файл моделі</translation>
    </message>
    <message>
        <source>Save result</source>
        <translation>Зберегти результат</translation>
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
        <translation>Не вдається записати файл результатів %1</translation>
    </message>
    <message>
        <source>Open result file</source>
        <translation>Відкрити файл результатів</translation>
    </message>
    <message>
        <source>Do you want to open the result file?</source>
        <translation>Відкрити файл результатів?</translation>
    </message>
    <message>
        <source>Cephalometry surgery report</source>
        <translation>Хірургічний звіт цефалометрії</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Обертання</translation>
    </message>
    <message>
        <source>angles</source>
        <translation>градуси</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Переміщення</translation>
    </message>
    <message>
        <source>Start from the beginning</source>
        <translation>Почати спочатку</translation>
    </message>
    <message>
        <source>Reset adjustments</source>
        <translation>Скинути корекції</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Почати</translation>
    </message>
    <message>
        <source>Next point</source>
        <translation>Наступна точка</translation>
    </message>
    <message>
        <source>Prev point</source>
        <translation>Попередня точка</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Друкувати</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Порівняти</translation>
    </message>
    <message>
        <source>Show help picture</source>
        <translation>Показати довідкове зображення</translation>
    </message>
    <message>
        <source>Show cephalometry point name</source>
        <translation>Показати назву цефалометричної точки</translation>
    </message>
    <message>
        <source>Move along line</source>
        <translation>Рухати вздовж лінії</translation>
    </message>
    <message>
        <source>Adjustments:</source>
        <translation>Корекції:</translation>
    </message>
    <message>
        <source>Gamma:</source>
        <translation>Гамма:</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Яскравість:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Контраст:</translation>
    </message>
    <message>
        <source>Point size:</source>
        <comment>the same label in Polish</comment>
        <translation>Розмір точки:</translation>
    </message>
    <message>
        <source>Label text size:</source>
        <comment>the same label in Polish</comment>
        <translation>Розмір тексту підписів:</translation>
    </message>
    <message>
        <source>Compare to:</source>
        <translation>Порівняти з:</translation>
    </message>
    <message>
        <source>Compare with:</source>
        <translation>Порівняти з:</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Основа</translation>
    </message>
    <message>
        <source>Cephalometry wizard</source>
        <translation>Майстер цефалометрії</translation>
    </message>
    <message>
        <source>Compare cephalometries</source>
        <translation>Порівняти цефалометрії</translation>
    </message>
    <message>
        <source>Surgery</source>
        <translation>Хірургія</translation>
    </message>
    <message>
        <source>Add new cephalometry</source>
        <translation>Додати нову цефалометрію</translation>
    </message>
    <message>
        <source>Edit cephalometry</source>
        <translation>Редагувати цефалометрію</translation>
    </message>
    <message>
        <source>Draw soft tissue</source>
        <translation>Малювати м&apos;які тканини</translation>
    </message>
    <message>
        <source>Erase soft tissue</source>
        <translation>Стерти м&apos;які тканини</translation>
    </message>
    <message>
        <source>Show points</source>
        <translation>Показати точки</translation>
    </message>
    <message>
        <source>Show lines</source>
        <translation>Показати лінії</translation>
    </message>
    <message>
        <source>Show soft tisue</source>
        <translation>Показати м&apos;які тканини</translation>
    </message>
    <message>
        <source>Compare values</source>
        <translation>Порівняти значення</translation>
    </message>
    <message>
        <source>Add help line</source>
        <translation>Додати допоміжну лінію</translation>
    </message>
    <message>
        <source>Print report</source>
        <translation>Друкувати звіт</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Перейменувати</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Change line name</source>
        <translation>Змінити назву лінії</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Нова назва:</translation>
    </message>
    <message>
        <source>Creating cephalometry</source>
        <translation>Створення цефалометрії</translation>
    </message>
    <message>
        <source>Can not do cephalometry without set cephalometry image.</source>
        <translation>Неможливо виконати цефалометрію без встановленого цефалометричного зображення.</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Калібрування</translation>
    </message>
    <message>
        <source>Do you want to calibrate picture? Without calibration linear results of the analysis will be not available</source>
        <translation>Відкалібрувати зображення? Без калібрування лінійні результати аналізу будуть недоступні</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Перезаписати</translation>
    </message>
    <message>
        <source>Do you want overwrite present cephalometry that was done on this picture?</source>
        <translation>Перезаписати наявну цефалометрію, виконану на цьому зображенні?</translation>
    </message>
    <message>
        <source>File error</source>
        <translation>Помилка файлу</translation>
    </message>
    <message>
        <source>Can not load cephalometry file</source>
        <translation>Не вдається завантажити файл цефалометрії</translation>
    </message>
    <message>
        <source>Can not load cephalometry due to invalid XML file</source>
        <translation>Не вдається завантажити цефалометрію через недійсний файл XML</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>Вибрати зображення</translation>
    </message>
    <message>
        <source> [no date]</source>
        <translation> [без дати]</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Застосувати</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::CephalometryWizard</name>
    <message>
        <source>Name:</source>
        <translation>Ім&apos;я:</translation>
    </message>
    <message>
        <source>Show all points</source>
        <translation>Показати всі точки</translation>
    </message>
    <message>
        <source>Add help picture</source>
        <translation>Додати допоміжне зображення</translation>
    </message>
    <message>
        <source>List of points:</source>
        <translation>Список точок:</translation>
    </message>
    <message>
        <source>Prev point</source>
        <translation>Попередня точка</translation>
    </message>
    <message>
        <source>Next point</source>
        <translation>Наступна точка</translation>
    </message>
    <message>
        <source>Image files (*.jpg)</source>
        <translation>Файли зображень (*.jpg)</translation>
    </message>
    <message>
        <source>Can not read the picture %1</source>
        <translation>Не вдається прочитати зображення %1</translation>
    </message>
    <message>
        <source>Save cephalometry XML as</source>
        <translation>Зберегти XML цефалометрії як</translation>
    </message>
    <message>
        <source>XML files (*.xml)</source>
        <translation>Файли XML (*.xml)</translation>
    </message>
    <message>
        <source>Saving cephalometry error</source>
        <translation>Помилка збереження цефалометрії</translation>
    </message>
    <message>
        <source>Can not save cephalometry file %1: %2</source>
        <translation>Не вдається зберегти файл цефалометрії %1: %2</translation>
    </message>
    <message>
        <source>Function name</source>
        <translation>Назва функції</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Символ</translation>
    </message>
    <message>
        <source>Standart value</source>
        <translation>Стандартне значення</translation>
    </message>
    <message>
        <source>Standart deviation</source>
        <translation>Стандартне відхилення</translation>
    </message>
    <message>
        <source>Right angle direction</source>
        <translation>Напрямок прямого кута</translation>
    </message>
    <message>
        <source>Add function</source>
        <translation>Додати функцію</translation>
    </message>
    <message>
        <source>Save function</source>
        <translation>Зберегти функцію</translation>
    </message>
    <message>
        <source>Remove selected function</source>
        <translation>Видалити вибрану функцію</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Перемістити вгору</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Перемістити вниз</translation>
    </message>
    <message>
        <source>Choose point</source>
        <translation>Вибрати точку</translation>
    </message>
    <message>
        <source>Choose line</source>
        <translation>Вибрати лінію</translation>
    </message>
    <message>
        <source>Choose function</source>
        <translation>Вибрати функцію</translation>
    </message>
    <message>
        <source>Adding function error</source>
        <translation>Помилка додавання функції</translation>
    </message>
    <message>
        <source>Function name is empty</source>
        <translation>Назва функції порожня</translation>
    </message>
    <message>
        <source>Function symbol is empty</source>
        <translation>Символ функції порожній</translation>
    </message>
    <message>
        <source>Function name is already exists</source>
        <translation>Назва функції вже існує</translation>
    </message>
    <message>
        <source>Function symbol is already exists</source>
        <translation>Символ функції вже існує</translation>
    </message>
    <message>
        <source>Function deviation is wrong definied. Must be a number different from 0</source>
        <translation>Відхилення функції визначено неправильно. Це має бути число, відмінне від 0</translation>
    </message>
    <message>
        <source>Function type is not choose</source>
        <translation>Тип функції не вибрано</translation>
    </message>
    <message>
        <source>Function arguments can not be the same</source>
        <translation>Аргументи функції не можуть бути однаковими</translation>
    </message>
    <message>
        <source>Function arguments is not choose</source>
        <translation>Аргументи функції не вибрано</translation>
    </message>
    <message>
        <source>Saving function error</source>
        <translation>Помилка збереження функції</translation>
    </message>
    <message>
        <source>Function can not sum itself</source>
        <translation>Функція не може сумувати саму себе</translation>
    </message>
    <message>
        <source>Save function as new</source>
        <translation>Зберегти функцію як нову</translation>
    </message>
    <message>
        <source>Removing function error</source>
        <translation>Помилка видалення функції</translation>
    </message>
    <message>
        <source>Function is use in sum of functions!</source>
        <translation>Функцію використано в сумі функцій!</translation>
    </message>
    <message>
        <source>Line name:</source>
        <translation>Назва лінії:</translation>
    </message>
    <message>
        <source>Symbol:</source>
        <translation>Символ:</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Колір</translation>
    </message>
    <message>
        <source>Perpendicular to first point</source>
        <translation>Перпендикулярно до першої точки</translation>
    </message>
    <message>
        <source>Do not end line on first point</source>
        <translation>Не закінчувати лінію на першій точці</translation>
    </message>
    <message>
        <source>Perpendicular to second point</source>
        <translation>Перпендикулярно до другої точки</translation>
    </message>
    <message>
        <source>Do not end line on second point</source>
        <translation>Не закінчувати лінію на другій точці</translation>
    </message>
    <message>
        <source>Parallel to X</source>
        <translation>Паралельно до X</translation>
    </message>
    <message>
        <source>Parallel to Y</source>
        <translation>Паралельно до Y</translation>
    </message>
    <message>
        <source>Hide this line</source>
        <translation>Сховати цю лінію</translation>
    </message>
    <message>
        <source>Add line</source>
        <translation>Додати лінію</translation>
    </message>
    <message>
        <source>Save line</source>
        <translation>Зберегти лінію</translation>
    </message>
    <message>
        <source>Remove selected line</source>
        <translation>Видалити вибрану лінію</translation>
    </message>
    <message>
        <source>Choose first point</source>
        <translation>Виберіть першу точку</translation>
    </message>
    <message>
        <source>Choose second point</source>
        <translation>Виберіть другу точку</translation>
    </message>
    <message>
        <source>Adding line error</source>
        <translation>Помилка додавання лінії</translation>
    </message>
    <message>
        <source>Please select line points</source>
        <translation>Виберіть точки лінії</translation>
    </message>
    <message>
        <source>Selected line points must be different</source>
        <translation>Вибрані точки лінії мають бути різними</translation>
    </message>
    <message>
        <source>Line name is empty</source>
        <translation>Назва лінії порожня</translation>
    </message>
    <message>
        <source>Line symbol is empty</source>
        <translation>Символ лінії порожній</translation>
    </message>
    <message>
        <source>Save line as new</source>
        <translation>Зберегти лінію як нову</translation>
    </message>
    <message>
        <source>Line symbol already exists</source>
        <translation>Символ лінії вже існує</translation>
    </message>
    <message>
        <source>Line contains this points already exists : </source>
        <translation>Лінія з цими точками вже існує : </translation>
    </message>
    <message>
        <source>Line name already exists</source>
        <translation>Назва лінії вже існує</translation>
    </message>
    <message>
        <source>Removing line error</source>
        <translation>Помилка видалення лінії</translation>
    </message>
    <message>
        <source>Line is use in function!</source>
        <translation>Лінію використано у функції!</translation>
    </message>
    <message>
        <source>Point name</source>
        <translation>Назва точки</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Опис</translation>
    </message>
    <message>
        <source>Project point on line</source>
        <translation>Спроєктувати точку на лінію</translation>
    </message>
    <message>
        <source>Mid point</source>
        <translation>Середня точка</translation>
    </message>
    <message>
        <source>Cross line</source>
        <translation>Перетин ліній</translation>
    </message>
    <message>
        <source>Rotate point</source>
        <translation>Обернути точку</translation>
    </message>
    <message>
        <source>Hide this point</source>
        <translation>Сховати цю точку</translation>
    </message>
    <message>
        <source>Add point</source>
        <translation>Додати точку</translation>
    </message>
    <message>
        <source>Save point</source>
        <translation>Зберегти точку</translation>
    </message>
    <message>
        <source>Remove selected point</source>
        <translation>Видалити вибрану точку</translation>
    </message>
    <message>
        <source>Chose point to throw</source>
        <translation>Виберіть точку для проєкції</translation>
    </message>
    <message>
        <source>Chose line to throw</source>
        <translation>Виберіть лінію для проєкції</translation>
    </message>
    <message>
        <source>Chose point to rotate</source>
        <translation>Виберіть точку для обертання</translation>
    </message>
    <message>
        <source>Chose center point</source>
        <translation>Виберіть центральну точку</translation>
    </message>
    <message>
        <source>Adding point error</source>
        <translation>Помилка додавання точки</translation>
    </message>
    <message>
        <source>Point name is empty</source>
        <translation>Назва точки порожня</translation>
    </message>
    <message>
        <source>Point symbol is empty</source>
        <translation>Символ точки порожній</translation>
    </message>
    <message>
        <source>Point name already exists</source>
        <translation>Назва точки вже існує</translation>
    </message>
    <message>
        <source>Point symbol already exists</source>
        <translation>Символ точки вже існує</translation>
    </message>
    <message>
        <source>Choose rotate center point</source>
        <translation>Виберіть центр обертання</translation>
    </message>
    <message>
        <source>Choose point to rotate</source>
        <translation>Виберіть точку для обертання</translation>
    </message>
    <message>
        <source>Choose line to throw</source>
        <translation>Виберіть лінію для проєкції</translation>
    </message>
    <message>
        <source>Choose point to throw</source>
        <translation>Виберіть точку для проєкції</translation>
    </message>
    <message>
        <source>Choose first point to midpoint</source>
        <translation>Виберіть першу точку для середньої точки</translation>
    </message>
    <message>
        <source>Choose second point to midpoint</source>
        <translation>Виберіть другу точку для середньої точки</translation>
    </message>
    <message>
        <source>Choose first cross line</source>
        <translation>Виберіть першу лінію перетину</translation>
    </message>
    <message>
        <source>Choose second cross line</source>
        <translation>Виберіть другу лінію перетину</translation>
    </message>
    <message>
        <source>Lines can not be the same</source>
        <translation>Лінії не можуть бути однаковими</translation>
    </message>
    <message>
        <source>Save point as new</source>
        <translation>Зберегти точку як нову</translation>
    </message>
    <message>
        <source>Removing point error</source>
        <translation>Помилка видалення точки</translation>
    </message>
    <message>
        <source>Point is use in function!</source>
        <translation>Точку використано у функції!</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Немає</translation>
    </message>
    <message>
        <source>Angle with 2 lines</source>
        <translation>Кут за 2 лініями</translation>
    </message>
    <message>
        <source>Angle with 3 points</source>
        <translation>Кут за 3 точками</translation>
    </message>
    <message>
        <source>Choose first arg</source>
        <translation>Виберіть перший аргумент</translation>
    </message>
    <message>
        <source>Choose fourth arg</source>
        <translation>Виберіть четвертий аргумент</translation>
    </message>
    <message>
        <source>Choose second arg</source>
        <translation>Виберіть другий аргумент</translation>
    </message>
    <message>
        <source>Choose third arg</source>
        <translation>Виберіть третій аргумент</translation>
    </message>
    <message>
        <source>Choose type function</source>
        <translation>Виберіть тип функції</translation>
    </message>
    <message>
        <source>Default left</source>
        <translation>Типово ліворуч</translation>
    </message>
    <message>
        <source>Default right</source>
        <translation>Типово праворуч</translation>
    </message>
    <message>
        <source>Default rus</source>
        <translation>Типово RUS</translation>
    </message>
    <message>
        <source>Difference in the length of the sections</source>
        <translation>Різниця довжин відрізків</translation>
    </message>
    <message>
        <source>Distance line-line</source>
        <translation>Відстань лінія-лінія</translation>
    </message>
    <message>
        <source>Distance point-line</source>
        <translation>Відстань точка-лінія</translation>
    </message>
    <message>
        <source>Distance point-point</source>
        <translation>Відстань точка-точка</translation>
    </message>
    <message>
        <source>Distance point-point on plane</source>
        <translation>Відстань точка-точка на площині</translation>
    </message>
    <message>
        <source>Edit analyse name</source>
        <translation>Змінити назву аналізу</translation>
    </message>
    <message>
        <source>Edit functions</source>
        <translation>Змінити функції</translation>
    </message>
    <message>
        <source>Edit help pictures</source>
        <translation>Змінити допоміжні зображення</translation>
    </message>
    <message>
        <source>Edit lines</source>
        <translation>Змінити лінії</translation>
    </message>
    <message>
        <source>Edit points</source>
        <translation>Змінити точки</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Заголовок</translation>
    </message>
    <message>
        <source>Proportion</source>
        <translation>Пропорція</translation>
    </message>
    <message>
        <source>SWIP</source>
        <translation>SWIP</translation>
    </message>
    <message>
        <source>Signed angle with 3 points</source>
        <translation>Кут зі знаком за 3 точками</translation>
    </message>
    <message>
        <source>Signed distance point to line</source>
        <translation>Відстань зі знаком від точки до лінії</translation>
    </message>
    <message>
        <source>Signed distance point-point on plane with ref point</source>
        <translation>Відстань зі знаком точка-точка на площині з опорною точкою</translation>
    </message>
    <message>
        <source>Sum of functions</source>
        <translation>Сума функцій</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ChooseModelForSuperimpositionDialog</name>
    <message>
        <source>Compare</source>
        <translation>Порівняти</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Choose models to superimposition</source>
        <translation>Виберіть моделі для суміщення</translation>
    </message>
    <message>
        <source>First model</source>
        <translation>Перша модель</translation>
    </message>
    <message>
        <source>Second model</source>
        <translation>Друга модель</translation>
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
        <translation>Дані облікового запису клієнта</translation>
    </message>
    <message>
        <source>Surgeon</source>
        <translation>Хірург</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Країна</translation>
    </message>
    <message>
        <source>Select Jaw Type</source>
        <translation>Виберіть тип щелепи</translation>
    </message>
    <message>
        <source>Upper jaw</source>
        <translation>Верхня щелепа</translation>
    </message>
    <message>
        <source>Lower jaw</source>
        <translation>Нижня щелепа</translation>
    </message>
    <message>
        <source>Verification of Dicom Information</source>
        <translation>Перевірка інформації DICOM</translation>
    </message>
    <message>
        <source>Patient Name</source>
        <translation>Прізвище пацієнта</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Ім&apos;я</translation>
    </message>
    <message>
        <source>Creation date</source>
        <translation>Дата створення</translation>
    </message>
    <message>
        <source>Name - Displayed in the Shell of Shared People</source>
        <translation>Ім&apos;я - показане в оболонці спільних осіб</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ContourTabWidget</name>
    <message>
        <source>To start defining contours please select tooth on a contour tab.</source>
        <translation>Щоб почати визначати контури, виберіть зуб на вкладці контурів.</translation>
    </message>
    <message>
        <source>To change tooth axis please select tooth on a contour tab.
Then clip teeth.</source>
        <translation>Щоб змінити вісь зуба, виберіть зуб на вкладці контурів.
Потім виріжте зуби.</translation>
    </message>
    <message>
        <source>To change tooth axis please select tooth on a contour tab.
Then add the cones.</source>
        <translation>Щоб змінити вісь зуба, виберіть зуб на вкладці контурів.
Потім додайте конуси.</translation>
    </message>
    <message>
        <source>Attachment import</source>
        <translation>Імпорт атачмента</translation>
    </message>
    <message>
        <source>Select parent tooth</source>
        <translation>Виберіть батьківський зуб</translation>
    </message>
    <message>
        <source>Aligners</source>
        <translation>Елайнери</translation>
    </message>
    <message>
        <source>Open model file</source>
        <translation>Відкрити файл моделі</translation>
    </message>
    <message>
        <source>Model files (*.stl)</source>
        <translation>Файли моделей (*.stl)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>No objects found</source>
        <translation>Об&apos;єктів не знайдено</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Попередження</translation>
    </message>
    <message>
        <source>All contours are accepted!</source>
        <translation>Усі контури прийнято!</translation>
    </message>
    <message>
        <source>Contour already created</source>
        <translation>Контур уже створено</translation>
    </message>
    <message>
        <source>Pick at least 4 points</source>
        <translation>Виберіть щонайменше 4 точки</translation>
    </message>
    <message>
        <source>All contours are ready!</source>
        <translation>Усі контури готові!</translation>
    </message>
    <message>
        <source>Create at least 1 contour</source>
        <translation>Створіть щонайменше 1 контур</translation>
    </message>
    <message>
        <source>Defining other contours will not be possible when you accept existing contours!</source>
        <translation>Після прийняття наявних контурів визначити інші контури буде неможливо!</translation>
    </message>
    <message>
        <source>Finding contours is not possible for this model.
Try using the manual mode.
</source>
        <translation>Пошук контурів для цієї моделі неможливий.
Спробуйте ручний режим.
</translation>
    </message>
    <message>
        <source>Finding contours is ready!</source>
        <translation>Пошук контурів завершено!</translation>
    </message>
    <message>
        <source>Teeth segmentation is ready!</source>
        <translation>Сегментацію зубів готово!</translation>
    </message>
    <message>
        <source>Arch 3D</source>
        <translation>3D-дуга</translation>
    </message>
    <message>
        <source>Check collisions after move</source>
        <translation>Перевіряти колізії після руху</translation>
    </message>
    <message>
        <source>Recalculate collisions</source>
        <translation>Перерахувати колізії</translation>
    </message>
    <message>
        <source>Move points on plane</source>
        <translation>Рухати точки по площині</translation>
    </message>
    <message>
        <source>Biomehanic</source>
        <translation>Біомеханіка</translation>
    </message>
    <message>
        <source>Align view to plane</source>
        <translation>Вирівняти вигляд за площиною</translation>
    </message>
    <message>
        <source>Soft tissue</source>
        <translation>М&apos;які тканини</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Корекція</translation>
    </message>
    <message>
        <source>[FRONT] Front-back range</source>
        <translation>[ПЕРЕД] Передньо-задній діапазон</translation>
    </message>
    <message>
        <source>[SIDE] Mesial-distal range</source>
        <translation>[БІК] Мезіодистальний діапазон</translation>
    </message>
    <message>
        <source>[DEPTH] range</source>
        <translation>[ГЛИБИНА] Діапазон</translation>
    </message>
    <message>
        <source>Selected : </source>
        <translation>Вибрано : </translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Скинути</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Проміжне</translation>
    </message>
    <message>
        <source>Change layout name</source>
        <translation>Змінити назву розміщення</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Нова назва:</translation>
    </message>
    <message>
        <source>Copy layout</source>
        <translation>Копіювати розміщення</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Сетап</translation>
    </message>
    <message>
        <source>Teeth Segmentation</source>
        <translation>Сегментація зубів</translation>
    </message>
    <message>
        <source>Selected : NONE</source>
        <translation>Вибрано : НІЧОГО</translation>
    </message>
    <message>
        <source>Step 0: Choose segmentation method</source>
        <translation>Крок 0: виберіть метод сегментації</translation>
    </message>
    <message>
        <source>Step 1: Select points on upper teeth</source>
        <translation>Крок 1: виберіть точки на верхніх зубах</translation>
    </message>
    <message>
        <source>Step 2: Select points on lower teeth</source>
        <translation>Крок 2: виберіть точки на нижніх зубах</translation>
    </message>
    <message>
        <source>Step 3: Check contours on upper teeth</source>
        <translation>Крок 3: перевірте контури верхніх зубів</translation>
    </message>
    <message>
        <source>Step 4: Check contours on lower teeth</source>
        <translation>Крок 4: перевірте контури нижніх зубів</translation>
    </message>
    <message>
        <source>Step 5: Check cones on upper teeth</source>
        <translation>Крок 5: перевірте конуси верхніх зубів</translation>
    </message>
    <message>
        <source>Step 6: Check cones on lower teeth</source>
        <translation>Крок 6: перевірте конуси нижніх зубів</translation>
    </message>
    <message>
        <source>Step 7: Finalize</source>
        <translation>Крок 7: завершення</translation>
    </message>
    <message>
        <source> - Select points on upper teeth</source>
        <translation> - Виберіть точки на верхніх зубах</translation>
    </message>
    <message>
        <source> - Select points on lower teeth</source>
        <translation> - Виберіть точки на нижніх зубах</translation>
    </message>
    <message>
        <source> - Check contours on upper teeth</source>
        <translation> - Перевірте контури верхніх зубів</translation>
    </message>
    <message>
        <source> - Check contours on lower teeth</source>
        <translation> - Перевірте контури нижніх зубів</translation>
    </message>
    <message>
        <source> - Check cones on upper teeth</source>
        <translation> - Перевірте конуси верхніх зубів</translation>
    </message>
    <message>
        <source> - Check cones on lower teeth</source>
        <translation> - Перевірте конуси нижніх зубів</translation>
    </message>
    <message>
        <source> - Finalize</source>
        <translation> - Завершення</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Завершити</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далі</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Редагувати</translation>
    </message>
    <message>
        <source>Smile simulation</source>
        <translation>Симуляція посмішки</translation>
    </message>
    <message>
        <source>Picture rotation</source>
        <translation>Обертання зображення</translation>
    </message>
    <message>
        <source>Picture transparency</source>
        <translation>Прозорість зображення</translation>
    </message>
    <message>
        <source>Tilt</source>
        <translation>Нахил</translation>
    </message>
    <message>
        <source>Defining teeth contours</source>
        <translation>Визначення контурів зубів</translation>
    </message>
    <message>
        <source>Clip teeth</source>
        <translation>Вирізати зуби</translation>
    </message>
    <message>
        <source>Add cones</source>
        <translation>Додати конуси</translation>
    </message>
    <message>
        <source>Teeth segmentation</source>
        <translation>Сегментація зубів</translation>
    </message>
    <message>
        <source>Change teeth contours</source>
        <translation>Змінити контури зубів</translation>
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
        <translation>Сусідні точки для переміщення</translation>
    </message>
    <message>
        <source>Cone size</source>
        <translation>Розмір конуса</translation>
    </message>
    <message>
        <source>Cone rotation</source>
        <translation>Обертання конуса</translation>
    </message>
    <message>
        <source>Select tooth:</source>
        <translation>Виберіть зуб:</translation>
    </message>
    <message>
        <source>current tooth </source>
        <translation>поточний зуб </translation>
    </message>
    <message>
        <source>Create contour</source>
        <translation>Створити контур</translation>
    </message>
    <message>
        <source>Remove contour</source>
        <translation>Видалити контур</translation>
    </message>
    <message>
        <source>Accept all contours</source>
        <translation>Прийняти всі контури</translation>
    </message>
    <message>
        <source>Aligner</source>
        <translation>Елайнер</translation>
    </message>
    <message>
        <source>Layout 1</source>
        <translation>Розміщення 1</translation>
    </message>
    <message>
        <source>Layout 2</source>
        <translation>Розміщення 2</translation>
    </message>
    <message>
        <source>Create layout from brackets on wire</source>
        <translation>Створити розміщення з брекетів на дузі</translation>
    </message>
    <message>
        <source>Add intermediate position</source>
        <translation>Додати проміжне положення</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Зуб</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Зуби</translation>
    </message>
    <message>
        <source>Min deviation</source>
        <translation>Мін. відхилення</translation>
    </message>
    <message>
        <source>Max deviation</source>
        <translation>Макс. відхилення</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Обертання</translation>
    </message>
    <message>
        <source>Calculate teeth distances</source>
        <translation>Розрахувати відстані зубів</translation>
    </message>
    <message>
        <source>Max move per step</source>
        <translation>Макс. рух за етап</translation>
    </message>
    <message>
        <source>Max rotation per step</source>
        <translation>Макс. обертання за етап</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Обидві</translation>
    </message>
    <message>
        <source>Only upper jaw</source>
        <translation>Лише верхня щелепа</translation>
    </message>
    <message>
        <source>Only lower jaw</source>
        <translation>Лише нижня щелепа</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Створити</translation>
    </message>
    <message>
        <source>Upload setup</source>
        <translation>Вивантажити сетап</translation>
    </message>
    <message>
        <source>Upload model to server</source>
        <translation>Вивантажити модель на сервер</translation>
    </message>
    <message>
        <source>Create layout from 3D arch</source>
        <translation>Створити розміщення з 3D-дуги</translation>
    </message>
    <message>
        <source>Create layout from arch</source>
        <translation>Створити розміщення з дуги</translation>
    </message>
    <message>
        <source>Calculate tooth position from</source>
        <translation>Розрахувати положення зуба з</translation>
    </message>
    <message>
        <source>measurements</source>
        <translation>вимірювань</translation>
    </message>
    <message>
        <source>long axis</source>
        <translation>довгої осі</translation>
    </message>
    <message>
        <source>Add attachment</source>
        <translation>Додати атачмент</translation>
    </message>
    <message>
        <source>Screw movement</source>
        <translation>Гвинтовий рух</translation>
    </message>
    <message>
        <source>Show plane of rotatnion</source>
        <translation>Показати площину обертання</translation>
    </message>
    <message>
        <source>Show 3D arch</source>
        <translation>Показати 3D-дугу</translation>
    </message>
    <message>
        <source>Show 3D arch in global scope</source>
        <translation>Показати 3D-дугу в глобальній системі</translation>
    </message>
    <message>
        <source>Simulate soft tissue movement</source>
        <translation>Симулювати рух м&apos;яких тканин</translation>
    </message>
    <message>
        <source>Show stripping for all teeth</source>
        <translation>Показати стрипінг для всіх зубів</translation>
    </message>
    <message>
        <source>Superimpose model</source>
        <translation>Сумістити модель</translation>
    </message>
    <message>
        <source>Initial position</source>
        <translation>Початкове положення</translation>
    </message>
    <message>
        <source>Final position</source>
        <translation>Кінцеве положення</translation>
    </message>
    <message>
        <source>Edit picture</source>
        <translation>Редагувати зображення</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Перемістити вгору</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Перемістити вниз</translation>
    </message>
    <message>
        <source>Move left</source>
        <translation>Посунути ліворуч</translation>
    </message>
    <message>
        <source>Move right</source>
        <translation>Посунути праворуч</translation>
    </message>
    <message>
        <source>Move forward</source>
        <translation>Посунути вперед</translation>
    </message>
    <message>
        <source>Move backward</source>
        <translation>Посунути назад</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Збільшити</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Зменшити</translation>
    </message>
    <message>
        <source>Tilt picture</source>
        <translation>Нахилити зображення</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Зуб %1</translation>
    </message>
    <message>
        <source>Hide gingivae</source>
        <translation>Сховати ясна</translation>
    </message>
    <message>
        <source>Show brackets</source>
        <translation>Показати брекети</translation>
    </message>
    <message>
        <source>Show arches</source>
        <translation>Показати дуги</translation>
    </message>
    <message>
        <source>Show brackets on wires</source>
        <translation>Показати брекети на дугах</translation>
    </message>
    <message>
        <source>Show only selected tooth</source>
        <translation>Показати лише вибраний зуб</translation>
    </message>
    <message>
        <source>Show occlusal plane</source>
        <translation>Показати оклюзійну площину</translation>
    </message>
    <message>
        <source>Show tooth contours</source>
        <translation>Показати контури зубів</translation>
    </message>
    <message>
        <source>Automatically update occlusion</source>
        <translation>Автоматично оновлювати оклюзію</translation>
    </message>
    <message>
        <source>Set center of resistance</source>
        <translation>Встановити центр опору</translation>
    </message>
    <message>
        <source>Move COR vector</source>
        <translation>Рухати вектор центру опору</translation>
    </message>
    <message>
        <source>Detect collisions</source>
        <translation>Виявити колізії</translation>
    </message>
    <message>
        <source>Cut teeth</source>
        <translation>Розрізати зуби</translation>
    </message>
    <message>
        <source>Disable attachments</source>
        <translation>Вимкнути атачменти</translation>
    </message>
    <message>
        <source>Disable points of pressure</source>
        <translation>Вимкнути точки тиску</translation>
    </message>
    <message>
        <source>Disable other elements</source>
        <translation>Вимкнути інші елементи</translation>
    </message>
    <message>
        <source>Restrict movement to bone</source>
        <translation>Обмежити рух кісткою</translation>
    </message>
    <message>
        <source>Rename layout</source>
        <translation>Перейменувати розміщення</translation>
    </message>
    <message>
        <source>Remove layout</source>
        <translation>Видалити розміщення</translation>
    </message>
    <message>
        <source>Upper jaw</source>
        <translation>Верхня щелепа</translation>
    </message>
    <message>
        <source>step</source>
        <translation>етап</translation>
    </message>
    <message>
        <source>Lower jaw</source>
        <translation>Нижня щелепа</translation>
    </message>
    <message>
        <source>Setup superimposition</source>
        <translation>Суміщення сетапу</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Калібрування</translation>
    </message>
    <message>
        <source>Please calibrate picture first.</source>
        <translation>Спочатку відкалібруйте зображення.</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Інструкції</translation>
    </message>
    <message>
        <source>Right click to place point. Left mouse click over point and drag to move it.</source>
        <translation>Клацніть правою кнопкою, щоб поставити точку. Клацніть лівою кнопкою на точці й перетягніть, щоб перемістити її.</translation>
    </message>
    <message>
        <source>Zoom in and out using mouse wheel</source>
        <translation>Збільшуйте й зменшуйте коліщатком миші</translation>
    </message>
    <message>
        <source>Reset points</source>
        <translation>Скинути точки</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Only upper jaw : </source>
        <translation>Лише верхня щелепа : </translation>
    </message>
    <message>
        <source> steps</source>
        <translation> етапів</translation>
    </message>
    <message>
        <source>Only lower jaw : </source>
        <translation>Лише нижня щелепа : </translation>
    </message>
    <message>
        <source>Both : </source>
        <translation>Обидві : </translation>
    </message>
    <message>
        <source>None</source>
        <translation>Немає</translation>
    </message>
    <message>
        <source>No contours</source>
        <translation>Немає контурів</translation>
    </message>
    <message>
        <source>Please define at least one contour</source>
        <translation>Визначте щонайменше один контур</translation>
    </message>
    <message>
        <source>Contour creation failed</source>
        <translation>Не вдалося створити контур</translation>
    </message>
    <message>
        <source>Calculating setup distances</source>
        <translation>Розрахунок відстаней сетапу</translation>
    </message>
    <message>
        <source>Teeth segmentation failed!</source>
        <translation>Сегментація зубів не вдалася!</translation>
    </message>
    <message>
        <source>Second maxilla</source>
        <translation>Друга верхня щелепа</translation>
    </message>
    <message>
        <source>Second mandible</source>
        <translation>Друга нижня щелепа</translation>
    </message>
    <message>
        <source>No layout was made: the 3D arch has a place for none of the teeth. It is drawn through the teeth&apos;s measured widths and needs at least three measured teeth on each side of the midline.</source>
        <translation>Розміщення не створено: 3D-дуга не має місця для жодного із зубів. Вона будується за виміряними ширинами зубів і потребує щонайменше трьох виміряних зубів з кожного боку від середньої лінії.</translation>
    </message>
    <message>
        <source>Cancel segmentation</source>
        <translation>Скасувати сегментацію</translation>
    </message>
    <message>
        <source>Cancel the segmentation? The contours of all teeth will be discarded.</source>
        <translation>Скасувати сегментацію? Контури всіх зубів буде видалено.</translation>
    </message>
    <message>
        <source>These teeth have no measured brackets; their aligner positions are measured on their own surface:
%1</source>
        <translation>Ці зуби не мають виміряних брекетів; їхні положення на елайнерах вимірюються на їхній власній поверхні:
%1</translation>
    </message>
    <message>
        <source>No contour could be traced from the points of: %1
Pick at least 4 points round the foot of each of these teeth (the upper ones in the previous step), or remove its contour.</source>
        <translation>Не вдалося побудувати контур за точками: %1
Виберіть щонайменше 4 точки навколо шийки кожного з цих зубів (верхніх — на попередньому кроці) або видаліть його контур.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::CracowTabWidget</name>
    <message>
        <source>Upper palate</source>
        <translation>Верхнє піднебіння</translation>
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
        <translation>Нижнє піднебіння</translation>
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
        <translation>Верхня опора</translation>
    </message>
    <message>
        <source>Lower reference</source>
        <translation>Нижня опора</translation>
    </message>
    <message>
        <source>Arch length upper</source>
        <translation>Довжина верхньої дуги</translation>
    </message>
    <message>
        <source>Arch length lower</source>
        <translation>Довжина нижньої дуги</translation>
    </message>
    <message>
        <source>Width upper 6+6</source>
        <translation>Верхня ширина 6+6</translation>
    </message>
    <message>
        <source>Width upper 3+3</source>
        <translation>Верхня ширина 3+3</translation>
    </message>
    <message>
        <source>Upper length</source>
        <translation>Верхня довжина</translation>
    </message>
    <message>
        <source>Width lower 6+6</source>
        <translation>Нижня ширина 6+6</translation>
    </message>
    <message>
        <source>Width lower 3+3</source>
        <translation>Нижня ширина 3+3</translation>
    </message>
    <message>
        <source>Lower length</source>
        <translation>Нижня довжина</translation>
    </message>
    <message>
        <source>S1:BEFORE</source>
        <translation>S1:ДО</translation>
    </message>
    <message>
        <source>S2:AFTER</source>
        <translation>S2:ПІСЛЯ</translation>
    </message>
    <message>
        <source>DIFF</source>
        <translation>РІЗН.</translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Phantom teeth</source>
        <translation>Фантомні зуби</translation>
    </message>
    <message>
        <source>Set as value before setup</source>
        <translation>Встановити як значення до сетапу</translation>
    </message>
    <message>
        <source>Add phantom tooth</source>
        <translation>Додати фантомний зуб</translation>
    </message>
    <message>
        <source>Choose phantom tooth</source>
        <translation>Вибрати фантомний зуб</translation>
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
        <translation>Верх</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Низ</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Ліворуч</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Праворуч</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Перед</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Зад</translation>
    </message>
    <message>
        <source>Set picture</source>
        <translation>Встановити зображення</translation>
    </message>
    <message>
        <source>Set note</source>
        <translation>Встановити нотатку</translation>
    </message>
    <message>
        <source>Set newest note</source>
        <translation>Встановити найновішу нотатку</translation>
    </message>
    <message>
        <source>Set oldest note</source>
        <translation>Встановити найстарішу нотатку</translation>
    </message>
    <message>
        <source>Set model</source>
        <translation>Встановити модель</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>Вибрати зображення</translation>
    </message>
    <message>
        <source>Pick note</source>
        <translation>Вибрати нотатку</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::CutPreviewWindow</name>
    <message>
        <source>Cut preview</source>
        <translation>Попередній перегляд розрізу</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::CutTeethFloatingWindow</name>
    <message>
        <source>Cut teeth</source>
        <translation>Розрізати зуби</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::DBPatientStatusDialog</name>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::DBPatientStatusWidget</name>
    <message>
        <source>Patient status</source>
        <translation>Статус пацієнта</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::DICOMWidget</name>
    <message>
        <source>Create panoramic view</source>
        <translation>Створити панорамний вигляд</translation>
    </message>
    <message>
        <source>Remove point</source>
        <translation>Видалити точку</translation>
    </message>
    <message>
        <source>Add point before</source>
        <translation>Додати точку перед</translation>
    </message>
    <message>
        <source>Add point after</source>
        <translation>Додати точку після</translation>
    </message>
    <message>
        <source>Remove all points</source>
        <translation>Видалити всі точки</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Вимк.</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Верхня щелепа</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Нижня щелепа</translation>
    </message>
    <message>
        <source>Set panoramic curve</source>
        <translation>Встановити панорамну криву</translation>
    </message>
    <message>
        <source>[mm]</source>
        <translation>[мм]</translation>
    </message>
    <message>
        <source>Th:</source>
        <translation>Товщ.:</translation>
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
        <translation>Значення</translation>
    </message>
    <message>
        <source>Hu</source>
        <translation>HU</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>Різкість</translation>
    </message>
    <message>
        <source>Panoramic curve</source>
        <translation>Панорамна крива</translation>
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
        <translation>Додати імплант</translation>
    </message>
    <message>
        <source>Add mandible implant</source>
        <translation>Додати імплантат нижньої щелепи</translation>
    </message>
    <message>
        <source>Add maxilla implant</source>
        <translation>Додати імплантат верхньої щелепи</translation>
    </message>
    <message>
        <source>Finish nerve points</source>
        <translation>Завершити точки нерва</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::DiagnosticWizard</name>
    <message>
        <source>Crossbite</source>
        <translation>Перехресний прикус</translation>
    </message>
    <message>
        <source>Overhang</source>
        <translation>Нависання</translation>
    </message>
    <message>
        <source>Asymetry</source>
        <translation>Асиметрія</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Вертикальне перекриття</translation>
    </message>
    <message>
        <source>Openbite</source>
        <translation>Відкритий прикус</translation>
    </message>
    <message>
        <source>Crossbite front/back</source>
        <translation>Перехресний прикус передній/задній</translation>
    </message>
    <message>
        <source>Openbite front</source>
        <translation>Відкритий прикус передній</translation>
    </message>
    <message>
        <source>Present milk teeth</source>
        <translation>Наявні тимчасові зуби</translation>
    </message>
    <message>
        <source>Ectopic eruption</source>
        <translation>Ектопічне прорізування</translation>
    </message>
    <message>
        <source>Additional teeth</source>
        <translation>Надкомплектні зуби</translation>
    </message>
    <message>
        <source>Delayed teeth eruption</source>
        <translation>Затримка прорізування зубів</translation>
    </message>
    <message>
        <source>Ankylosis milk molars</source>
        <translation>Анкілоз тимчасових молярів</translation>
    </message>
    <message>
        <source>Diastema</source>
        <translation>Діастема</translation>
    </message>
    <message>
        <source>Transposition</source>
        <translation>Транспозиція</translation>
    </message>
    <message>
        <source>Primary eruption disorder</source>
        <translation>Первинне порушення прорізування</translation>
    </message>
    <message>
        <source>Traumatic teeth displacement</source>
        <translation>Травматичне зміщення зубів</translation>
    </message>
    <message>
        <source>Diagnosis made by:</source>
        <translation>Діагноз поставив:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>Діагностика</translation>
    </message>
    <message>
        <source>If patient end growth</source>
        <translation>Якщо пацієнт завершив ріст</translation>
    </message>
    <message>
        <source>Front-back</source>
        <translation>Передньо-задньо</translation>
    </message>
    <message>
        <source>Class I</source>
        <translation>Клас I</translation>
    </message>
    <message>
        <source>Class II, gr. 1</source>
        <translation>Клас II, підклас 1</translation>
    </message>
    <message>
        <source>Class II, gr. 2</source>
        <translation>Клас II, підклас 2</translation>
    </message>
    <message>
        <source>Class III</source>
        <translation>Клас III</translation>
    </message>
    <message>
        <source>skeletal</source>
        <translation>скелетний</translation>
    </message>
    <message>
        <source>dental</source>
        <translation>зубний</translation>
    </message>
    <message>
        <source>Tranverse</source>
        <translation>Поперечно</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Вертикально</translation>
    </message>
    <message>
        <source>skeletal asymetry</source>
        <translation>скелетна асиметрія</translation>
    </message>
    <message>
        <source>dental asymetry</source>
        <translation>зубна асиметрія</translation>
    </message>
    <message>
        <source>Lack of permanent teeth</source>
        <translation>Відсутність постійних зубів</translation>
    </message>
    <message>
        <source>Different</source>
        <translation>Інше</translation>
    </message>
    <message>
        <source>Crowding</source>
        <translation>Скупченість</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>ТАК</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>НІ</translation>
    </message>
    <message>
        <source>Only brackets</source>
        <translation>Тільки брекети</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>Додатково</translation>
    </message>
    <message>
        <source>Board Bollard</source>
        <translation>Board Bollard</translation>
    </message>
    <message>
        <source>Obserwation</source>
        <translation>Спостереження</translation>
    </message>
    <message>
        <source>Camouflage</source>
        <translation>Камуфляж</translation>
    </message>
    <message>
        <source>Surgery</source>
        <translation>Хірургія</translation>
    </message>
    <message>
        <source>Bite problems</source>
        <translation>Проблеми прикусу</translation>
    </message>
    <message>
        <source>Patient</source>
        <translation>Пацієнт</translation>
    </message>
    <message>
        <source>mature</source>
        <translation>дорослий</translation>
    </message>
    <message>
        <source>kid</source>
        <translation>дитина</translation>
    </message>
    <message>
        <source>Defect</source>
        <translation>Аномалія</translation>
    </message>
    <message>
        <source>skeletal defect</source>
        <translation>скелетна аномалія</translation>
    </message>
    <message>
        <source>dental defect</source>
        <translation>зубоальвеолярна аномалія</translation>
    </message>
    <message>
        <source>Additional disease</source>
        <translation>Супутнє захворювання</translation>
    </message>
    <message>
        <source>Orthodontic treatment</source>
        <translation>Ортодонтичне лікування</translation>
    </message>
    <message>
        <source>Additional devices</source>
        <translation>Додаткові апарати</translation>
    </message>
    <message>
        <source>Treatment orto/perio/protet/implant</source>
        <translation>Лікування ортодонтичне/пародонтологічне/ортопедичне/імплантологічне</translation>
    </message>
    <message>
        <source>Necessary surgical treatment</source>
        <translation>Потрібне хірургічне лікування</translation>
    </message>
    <message>
        <source>Orthodontic treatment (camouflage)</source>
        <translation>Ортодонтичне лікування (камуфляж)</translation>
    </message>
    <message>
        <source>Patient end growth</source>
        <translation>Ріст пацієнта завершено</translation>
    </message>
    <message>
        <source>Add diseases (ex. perio, ssz, no many teeth, different) that require specialized treatment</source>
        <translation>Додайте захворювання (напр. пародонтит, СНЩС, відсутність багатьох зубів, інші), що потребують спеціалізованого лікування</translation>
    </message>
    <message>
        <source>Add devices</source>
        <translation>Додати апарати</translation>
    </message>
    <message>
        <source>Defect type</source>
        <translation>Тип аномалії</translation>
    </message>
    <message>
        <source>Growth affect effects of treatment</source>
        <translation>Ріст впливає на результат лікування</translation>
    </message>
    <message>
        <source>Necessary surgery</source>
        <translation>Потрібна операція</translation>
    </message>
    <message>
        <source>Orthodontic TreatmentAddDevices (camouflage)</source>
        <translation>Ортодонтичне лікування, додаткові апарати (камуфляж)</translation>
    </message>
    <message>
        <source>Orthopedic treatments / functional necessary</source>
        <translation>Потрібне ортопедичне / функціональне лікування</translation>
    </message>
    <message>
        <source>Growth makes it difficult to treatment</source>
        <translation>Ріст ускладнює лікування</translation>
    </message>
    <message>
        <source>Initial / limited treatment recommended</source>
        <translation>Рекомендоване початкове / обмежене лікування</translation>
    </message>
    <message>
        <source>Observation then orthodontic treatment</source>
        <translation>Спостереження, потім ортодонтичне лікування</translation>
    </message>
    <message>
        <source>Observation then orthodontic treatment (possibly camouflage)</source>
        <translation>Спостереження, потім ортодонтичне лікування (можливо, камуфляж)</translation>
    </message>
    <message>
        <source>Narrow jaw</source>
        <translation>Вузька щелепа</translation>
    </message>
    <message>
        <source>Defects class 3</source>
        <translation>Аномалії класу 3</translation>
    </message>
    <message>
        <source>Defects class 2</source>
        <translation>Аномалії класу 2</translation>
    </message>
    <message>
        <source>Overbite/short face, Openbite/long face</source>
        <translation>Глибокий прикус/коротке обличчя, відкритий прикус/довге обличчя</translation>
    </message>
    <message>
        <source>Necessary orthopedic effect</source>
        <translation>Потрібен ортопедичний ефект</translation>
    </message>
    <message>
        <source>Patient age</source>
        <translation>Вік пацієнта</translation>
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
        <translation>Вік: &lt;11</translation>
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
        <translation>Вік: 11-15</translation>
    </message>
    <message>
        <source>Hyrax</source>
        <translation>Hyrax</translation>
    </message>
    <message>
        <source>Palatal implants</source>
        <translation>Піднебінні імплантати</translation>
    </message>
    <message>
        <source>Age: &gt; 15</source>
        <translation>Вік: &gt; 15</translation>
    </message>
    <message>
        <source>SARPE</source>
        <translation>SARPE</translation>
    </message>
    <message>
        <source>Age is not essential</source>
        <translation>Вік не важливий</translation>
    </message>
    <message>
        <source>Patient during puberty</source>
        <translation>Пацієнт у пубертатному періоді</translation>
    </message>
    <message>
        <source>Puberty was</source>
        <translation>Пубертат був</translation>
    </message>
    <message>
        <source>Camuflage posible?</source>
        <translation>Камуфляж можливий?</translation>
    </message>
    <message>
        <source>No orthopedic effect</source>
        <translation>Немає ортопедичного ефекту</translation>
    </message>
    <message>
        <source>Correction of anterior crossbite</source>
        <translation>Корекція переднього перехресного прикусу</translation>
    </message>
    <message>
        <source>Defect concerns:</source>
        <translation>Аномалія стосується:</translation>
    </message>
    <message>
        <source>Mx</source>
        <translation>ВЩ</translation>
    </message>
    <message>
        <source>Mn</source>
        <translation>НЩ</translation>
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
        <translation>Вік &lt; 10</translation>
    </message>
    <message>
        <source>Face mask</source>
        <translation>Лицьова маска</translation>
    </message>
    <message>
        <source>Age &gt; 10</source>
        <translation>Вік &gt; 10</translation>
    </message>
    <message>
        <source>Does anyone in the family had a similar defect?</source>
        <translation>Чи мав хтось у родині подібну аномалію?</translation>
    </message>
    <message>
        <source>Had</source>
        <translation>Мав</translation>
    </message>
    <message>
        <source>Patient before or on begining puberty?</source>
        <translation>Пацієнт до або на початку пубертату?</translation>
    </message>
    <message>
        <source>DIAGNOSIS</source>
        <translation>ДІАГНОЗ</translation>
    </message>
    <message>
        <source>TREAT</source>
        <translation>ЛІКУВАТИ</translation>
    </message>
    <message>
        <source>NO Treat</source>
        <translation>НЕ лікувати</translation>
    </message>
    <message>
        <source>NO Treat device</source>
        <translation>НЕ лікувати, апарат</translation>
    </message>
    <message>
        <source>NO Treat temporary</source>
        <translation>НЕ лікувати, тимчасово</translation>
    </message>
    <message>
        <source>DIAGNOSIS - camuflage treatment</source>
        <translation>ДІАГНОЗ - камуфляжне лікування</translation>
    </message>
    <message>
        <source>DIAGNOSIS - surgery</source>
        <translation>ДІАГНОЗ - операція</translation>
    </message>
    <message>
        <source>DIAGNOSIS - wait for puberty</source>
        <translation>ДІАГНОЗ - чекати пубертату</translation>
    </message>
    <message>
        <source>DIAGNOSIS - Adjust the position of the incisors and wait for puberty</source>
        <translation>ДІАГНОЗ - скоригувати положення різців і чекати пубертату</translation>
    </message>
    <message>
        <source>DIAGNOSIS - cure to correct anterior crossbite</source>
        <translation>ДІАГНОЗ - лікування для корекції переднього перехресного прикусу</translation>
    </message>
    <message>
        <source>Treat</source>
        <translation>Лікувати</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Проблеми</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Вік</translation>
    </message>
    <message>
        <source>Mature</source>
        <translation>Дорослий</translation>
    </message>
    <message>
        <source>No treat</source>
        <translation>Не лікувати</translation>
    </message>
    <message>
        <source>Kid</source>
        <translation>Дитина</translation>
    </message>
    <message>
        <source>End growth</source>
        <translation>Ріст завершено</translation>
    </message>
    <message>
        <source>Add diseases</source>
        <translation>Додати захворювання</translation>
    </message>
    <message>
        <source>Treatment effectivnes</source>
        <translation>Ефективність лікування</translation>
    </message>
    <message>
        <source>Ortophedic treatment</source>
        <translation>Ортопедичне лікування</translation>
    </message>
    <message>
        <source>Growth problem</source>
        <translation>Проблема росту</translation>
    </message>
    <message>
        <source>Pre treatment</source>
        <translation>Попереднє лікування</translation>
    </message>
    <message>
        <source>Observation treatment</source>
        <translation>Спостереження</translation>
    </message>
    <message>
        <source>Age &lt; 11</source>
        <translation>Вік &lt; 11</translation>
    </message>
    <message>
        <source>Age 11-15</source>
        <translation>Вік 11-15</translation>
    </message>
    <message>
        <source>Age &gt; 15</source>
        <translation>Вік &gt; 15</translation>
    </message>
    <message>
        <source>Class 2</source>
        <translation>Клас 2</translation>
    </message>
    <message>
        <source>During puberty</source>
        <translation>У пубертатному періоді</translation>
    </message>
    <message>
        <source>Was prubery</source>
        <translation>Пубертат був</translation>
    </message>
    <message>
        <source>Camuflage</source>
        <translation>Камуфляж</translation>
    </message>
    <message>
        <source>Class 3</source>
        <translation>Клас 3</translation>
    </message>
    <message>
        <source>Mx or Mn</source>
        <translation>ВЩ або НЩ</translation>
    </message>
    <message>
        <source>Is defect in family</source>
        <translation>Аномалія в родині?</translation>
    </message>
    <message>
        <source>Defect in family</source>
        <translation>Аномалія в родині</translation>
    </message>
    <message>
        <source>No defect in family</source>
        <translation>Немає аномалії в родині</translation>
    </message>
    <message>
        <source>Shortface / longface</source>
        <translation>Коротке обличчя / довге обличчя</translation>
    </message>
    <message>
        <source>Treat </source>
        <translation>Лікувати </translation>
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
        <translation>1. Мовлення</translation>
    </message>
    <message>
        <source>Speech correct</source>
        <translation>Мовлення правильне</translation>
    </message>
    <message>
        <source>Spech i	ncorrect</source>
        <translation>Мовлення неправильне</translation>
    </message>
    <message>
        <source>2. Face proportion</source>
        <translation>2. Пропорції обличчя</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Правильні</translation>
    </message>
    <message>
        <source>Incorrect</source>
        <translation>Неправильні</translation>
    </message>
    <message>
        <source>3. Gingival smile</source>
        <translation>3. Ясенна посмішка</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>ТАК</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>НІ</translation>
    </message>
    <message>
        <source>4. During smile are lip excessively covers the upper incisors?</source>
        <translation>4. Чи губа під час посмішки надмірно закриває верхні різці?</translation>
    </message>
    <message>
        <source>5. Black corridors</source>
        <translation>5. Темні коридори</translation>
    </message>
    <message>
        <source>6. Mandible motion range</source>
        <translation>6. Обсяг рухів нижньої щелепи</translation>
    </message>
    <message>
        <source>In norm</source>
        <translation>У нормі</translation>
    </message>
    <message>
        <source>Limited</source>
        <translation>Обмежений</translation>
    </message>
    <message>
        <source>7. Proportions of teeth</source>
        <translation>7. Пропорції зубів</translation>
    </message>
    <message>
        <source>8. Gingiva construction</source>
        <translation>8. Будова ясен</translation>
    </message>
    <message>
        <source>Gingiva correct</source>
        <translation>Ясна правильні</translation>
    </message>
    <message>
        <source>Gingiva incorrect</source>
        <translation>Ясна неправильні</translation>
    </message>
    <message>
        <source>9. Oral hygiene</source>
        <translation>9. Гігієна порожнини рота</translation>
    </message>
    <message>
        <source>1 - bad</source>
        <translation>1 - погана</translation>
    </message>
    <message>
        <source>5 - good</source>
        <translation>5 - добра</translation>
    </message>
    <message>
        <source>10. Is required professional hygienisation?</source>
        <translation>10. Чи потрібна професійна гігієна?</translation>
    </message>
    <message>
        <source>11. Necessary medical treatment</source>
        <translation>11. Необхідне лікування</translation>
    </message>
    <message>
        <source>Gingivitis</source>
        <translation>Гінгівіт</translation>
    </message>
    <message>
        <source>Periodontitis</source>
        <translation>Пародонтит</translation>
    </message>
    <message>
        <source>13. Other notes?</source>
        <translation>13. Інші примітки?</translation>
    </message>
    <message>
        <source>Clinical study</source>
        <translation>Клінічне обстеження</translation>
    </message>
    <message>
        <source>4. During smile</source>
        <translation>4. Під час посмішки</translation>
    </message>
    <message>
        <source>10. Professional hygienisation</source>
        <translation>10. Професійна гігієна</translation>
    </message>
    <message>
        <source>12. Inflammations</source>
        <translation>12. Запалення</translation>
    </message>
    <message>
        <source>13. Other notes</source>
        <translation>13. Інші примітки</translation>
    </message>
    <message>
        <source>14. RTG</source>
        <translation>14. Рентген</translation>
    </message>
    <message>
        <source>12. Inflammation</source>
        <translation>12. Запалення</translation>
    </message>
    <message>
        <source>Pantomogram</source>
        <translation>Ортопантомограма</translation>
    </message>
    <message>
        <source>Cephalogram</source>
        <translation>Телерентгенограма</translation>
    </message>
    <message>
        <source>Teeth RTG</source>
        <translation>Рентген зубів</translation>
    </message>
    <message>
        <source>Temporomandibular joints</source>
        <translation>Скронево-нижньощелепні суглоби</translation>
    </message>
    <message>
        <source>In close</source>
        <translation>У змиканні</translation>
    </message>
    <message>
        <source>In open</source>
        <translation>У розкритті</translation>
    </message>
    <message>
        <source>Volumetric tomography</source>
        <translation>Об&apos;ємна томографія</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Верхня щелепа</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Нижня щелепа</translation>
    </message>
    <message>
        <source>Different</source>
        <translation>Інше</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::DrillGuideDialog</name>
    <message>
        <source>Drill Guide</source>
        <translation>Шаблон для свердління</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Інформація</translation>
    </message>
    <message>
        <source>I have created panoramic curve</source>
        <translation>Я створив панорамну криву</translation>
    </message>
    <message>
        <source>Patient name</source>
        <translation>Ім&apos;я пацієнта</translation>
    </message>
    <message>
        <source>Patient info</source>
        <translation>Інформація про пацієнта</translation>
    </message>
    <message>
        <source>Maxilla implants</source>
        <translation>Імпланти верхньої щелепи</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Друкувати</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::DrillGuideTabWidget</name>
    <message>
        <source>Pick drill guide region points</source>
        <translation>Виберіть точки області шаблону для свердління</translation>
    </message>
    <message>
        <source>Create drill guide</source>
        <translation>Створити шаблон для свердління</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Висота</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Зміщення</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Товщина</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Inverse direction</source>
        <translation>Інвертувати напрямок</translation>
    </message>
    <message>
        <source>Add sleeves</source>
        <translation>Додати втулки</translation>
    </message>
    <message>
        <source>Fill the entire drill guide region</source>
        <translation>Заповнити всю область шаблону для свердління</translation>
    </message>
    <message>
        <source>Tool diameter</source>
        <translation>Діаметр інструмента</translation>
    </message>
    <message>
        <source>Height to stopper</source>
        <translation>Висота до обмежувача</translation>
    </message>
    <message>
        <source>Show implants</source>
        <translation>Показати імпланти</translation>
    </message>
    <message>
        <source>Show abutments</source>
        <translation>Показати абатменти</translation>
    </message>
    <message>
        <source>Show inserts</source>
        <translation>Показати вставки</translation>
    </message>
    <message>
        <source>Show sleeves</source>
        <translation>Показати втулки</translation>
    </message>
    <message>
        <source>We have noticed that:</source>
        <translation>Ми помітили, що:</translation>
    </message>
    <message>
        <source>Nerves are not created</source>
        <translation>Нерви не створено</translation>
    </message>
    <message>
        <source>Nerves are hidden</source>
        <translation>Нерви приховано</translation>
    </message>
    <message>
        <source>Implants are hidden</source>
        <translation>Імпланти приховано</translation>
    </message>
    <message>
        <source>Do you still want to create drill guide ?</source>
        <translation>Все одно створити шаблон для свердління?</translation>
    </message>
    <message>
        <source>Checking safety zones</source>
        <translation>Перевірка зон безпеки</translation>
    </message>
    <message>
        <source>Please check distance between</source>
        <translation>Перевірте відстань між</translation>
    </message>
    <message>
        <source>and</source>
        <translation>і</translation>
    </message>
    <message>
        <source>There was a problem during creation of some parts of drill guide</source>
        <translation>Під час створення деяких частин шаблону для свердління виникла проблема</translation>
    </message>
    <message>
        <source>Error during creation of drill guide</source>
        <translation>Помилка під час створення шаблону для свердління</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::DynamicInterviewWidget</name>
    <message>
        <source>Interview - READONLY</source>
        <translation>Опитування - ЛИШЕ ЧИТАННЯ</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>Опитування</translation>
    </message>
    <message>
        <source>Interview date:</source>
        <translation>Дата опитування:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ExportCephalometryDialog</name>
    <message>
        <source>Export cephalometry</source>
        <translation>Експортувати цефалометрію</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Експорт</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::FTPManagementDialog</name>
    <message>
        <source>FTP Management</source>
        <translation>Керування FTP</translation>
    </message>
    <message>
        <source>FTP Tools</source>
        <translation>Інструменти FTP</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>ID клієнта</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Штрихкод</translation>
    </message>
    <message>
        <source>Refresh main directory</source>
        <translation>Оновити головний каталог</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Змінено</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Опис</translation>
    </message>
    <message>
        <source>BLOCKED for client</source>
        <translation>ЗАБЛОКОВАНО для клієнта</translation>
    </message>
    <message>
        <source>Sent to client for checking</source>
        <translation>Надіслано клієнту на перевірку</translation>
    </message>
    <message>
        <source>Sent by client</source>
        <translation>Надіслано клієнтом</translation>
    </message>
    <message>
        <source>Accepted by client</source>
        <translation>Прийнято клієнтом</translation>
    </message>
    <message>
        <source>Downloading model</source>
        <translation>Завантаження моделі</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Оновити</translation>
    </message>
    <message>
        <source>Create directory</source>
        <translation>Створити каталог</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Завантажити</translation>
    </message>
    <message>
        <source>Block model file</source>
        <translation>Заблокувати файл моделі</translation>
    </message>
    <message>
        <source>Block and download model file</source>
        <translation>Заблокувати й завантажити файл моделі</translation>
    </message>
    <message>
        <source>Unblock selected model file</source>
        <translation>Розблокувати вибраний файл моделі</translation>
    </message>
    <message>
        <source>Delete this file</source>
        <translation>Видалити цей файл</translation>
    </message>
    <message>
        <source>Directory creation</source>
        <translation>Створення каталогу</translation>
    </message>
    <message>
        <source>Directory name: </source>
        <translation>Назва каталогу: </translation>
    </message>
    <message>
        <source>Save file as</source>
        <translation>Зберегти файл як</translation>
    </message>
    <message>
        <source>Delete file</source>
        <translation>Видалити файл</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot; from the server?</source>
        <translation>Видалити «%1» із сервера?</translation>
    </message>
    <message>
        <source>Open model</source>
        <translation>Відкрити модель</translation>
    </message>
    <message>
        <source>Do you want to open downloaded model?</source>
        <translation>Відкрити завантажену модель?</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::FilterTabWidget</name>
    <message>
        <source>Minimum value</source>
        <translation>Мінімальне значення</translation>
    </message>
    <message>
        <source>Maximum value</source>
        <translation>Максимальне значення</translation>
    </message>
    <message>
        <source>Predefined</source>
        <translation>Попередньо визначені</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Контраст</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Яскравість</translation>
    </message>
    <message>
        <source>Threshold values</source>
        <translation>Порогові значення</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Корекції</translation>
    </message>
    <message>
        <source>Create 3D object</source>
        <translation>Створити 3D-об&apos;єкт</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низька</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Звичайна</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Висока</translation>
    </message>
    <message>
        <source>Very high</source>
        <translation>Дуже висока</translation>
    </message>
    <message>
        <source>Very high (3D printer only)</source>
        <translation>Дуже висока (лише 3D-принтер)</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Створити</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Власна</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Усі</translation>
    </message>
    <message>
        <source>Soft tissue</source>
        <translation>М&apos;які тканини</translation>
    </message>
    <message>
        <source>Bones</source>
        <translation>Кістки</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Зуби</translation>
    </message>
    <message>
        <source>Create mask</source>
        <translation>Створити маску</translation>
    </message>
    <message>
        <source>Create empty mask</source>
        <translation>Створити порожню маску</translation>
    </message>
    <message>
        <source>Add mask point</source>
        <translation>Додати точку маски</translation>
    </message>
    <message>
        <source>Remove mask point</source>
        <translation>Видалити точку маски</translation>
    </message>
    <message>
        <source>Change mask name</source>
        <translation>Змінити назву маски</translation>
    </message>
    <message>
        <source>Change mask color</source>
        <translation>Змінити колір маски</translation>
    </message>
    <message>
        <source>Remove mask</source>
        <translation>Видалити маску</translation>
    </message>
    <message>
        <source>Creating 3D object error</source>
        <translation>Помилка створення 3D-об&apos;єкта</translation>
    </message>
    <message>
        <source>Not enough memory. Do you want to clear undo history and try again ?</source>
        <translation>Недостатньо пам&apos;яті. Очистити історію скасувань і спробувати знову?</translation>
    </message>
    <message>
        <source>Not enough memory. Try to use lower quality settings.</source>
        <translation>Недостатньо пам&apos;яті. Спробуйте налаштування нижчої якості.</translation>
    </message>
    <message>
        <source>Creating the 3D object failed.</source>
        <translation>Не вдалося створити 3D-об&apos;єкт.</translation>
    </message>
    <message>
        <source>Volume range </source>
        <translation>Діапазон об&apos;єму </translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Нова назва:</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::FindBestOcclustionWidget</name>
    <message>
        <source>Calculate</source>
        <translation>Розрахувати</translation>
    </message>
    <message>
        <source>Find best occlusion tool</source>
        <translation>Інструмент найкращої оклюзії</translation>
    </message>
    <message>
        <source>Find best occlusion for object</source>
        <translation>Знайти найкращу оклюзію для об&apos;єкта</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Об&apos;єкт</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Обертання</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Переміщення</translation>
    </message>
    <message>
        <source>Use rotation for calculations</source>
        <translation>Використовувати обертання в розрахунках</translation>
    </message>
    <message>
        <source>Use translation for calculations</source>
        <translation>Використовувати переміщення в розрахунках</translation>
    </message>
    <message>
        <source>X-axis rotation</source>
        <translation>Обертання навколо осі X</translation>
    </message>
    <message>
        <source>X-axis translation</source>
        <translation>Переміщення вздовж осі X</translation>
    </message>
    <message>
        <source>Y-axis rotation</source>
        <translation>Обертання навколо осі Y</translation>
    </message>
    <message>
        <source>Y-axis translation</source>
        <translation>Переміщення вздовж осі Y</translation>
    </message>
    <message>
        <source>Z-axis rotation</source>
        <translation>Обертання навколо осі Z</translation>
    </message>
    <message>
        <source>Z-axis translation</source>
        <translation>Переміщення вздовж осі Z</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Кроки</translation>
    </message>
    <message>
        <source>Step size (degrees)</source>
        <translation>Розмір кроку (градуси)</translation>
    </message>
    <message>
        <source>Step size (mm)</source>
        <translation>Розмір кроку (мм)</translation>
    </message>
    <message>
        <source>Required calculation steps: %1 </source>
        <translation>Потрібно кроків розрахунку: %1 </translation>
    </message>
</context>
<context>
    <name>Zelk::Components::GLWidget</name>
    <message>
        <source>Set model</source>
        <translation>Встановити модель</translation>
    </message>
    <message>
        <source>Set note</source>
        <translation>Встановити нотатку</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>Вибрати зображення</translation>
    </message>
    <message>
        <source>Pick note</source>
        <translation>Вибрати нотатку</translation>
    </message>
    <message>
        <source>Set minimum tooth distance</source>
        <translation>Встановити мінімальну відстань зуба</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Відстань:</translation>
    </message>
    <message>
        <source>Set tooth distal stripping (-)</source>
        <translation>Встановити дистальний стрипінг зуба (-)</translation>
    </message>
    <message>
        <source>Set tooth mesial stripping (-)</source>
        <translation>Встановити мезіальний стрипінг зуба (-)</translation>
    </message>
    <message>
        <source>Stripping:</source>
        <translation>Стрипінг:</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Прийняти</translation>
    </message>
    <message>
        <source>CTRL - translate</source>
        <translation>CTRL - переміщення</translation>
    </message>
    <message>
        <source>SHIFT - rotation</source>
        <translation>SHIFT - обертання</translation>
    </message>
    <message>
        <source>CTRL + SHIFT - rotation around long axis</source>
        <translation>CTRL + SHIFT - обертання навколо довгої осі</translation>
    </message>
    <message>
        <source>ALT + M.WHEEL - slow movement</source>
        <translation>ALT + КОЛІЩАТКО - повільний рух</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Зад</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Низ</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Перед</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Ліворуч</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Праворуч</translation>
    </message>
    <message>
        <source>Set minimal tooth distance</source>
        <translation>Задати мінімальну відстань до зуба</translation>
    </message>
    <message>
        <source>Set newest note</source>
        <translation>Встановити найновішу нотатку</translation>
    </message>
    <message>
        <source>Set oldest note</source>
        <translation>Встановити найстарішу нотатку</translation>
    </message>
    <message>
        <source>Set picture</source>
        <translation>Встановити зображення</translation>
    </message>
    <message>
        <source>Set tooth distal stripping</source>
        <translation>Задати дистальний стрипінг зуба</translation>
    </message>
    <message>
        <source>Set tooth mesial stripping</source>
        <translation>Задати мезіальний стрипінг зуба</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Верх</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::GridTabWidget</name>
    <message>
        <source>XY-plane grid</source>
        <translation>Сітка площини XY</translation>
    </message>
    <message>
        <source>YZ-plane grid</source>
        <translation>Сітка площини YZ</translation>
    </message>
    <message>
        <source>ZX-plane grid</source>
        <translation>Сітка площини ZX</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Положення</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Обертання</translation>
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
        <translation>Ім&apos;я</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Прізвище</translation>
    </message>
    <message>
        <source>PESEL</source>
        <translation>Ідентифікаційний номер</translation>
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
        <translation>Ел. пошта</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Додати</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Редагувати</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Вийти</translation>
    </message>
    <message>
        <source>Quit without saving</source>
        <translation>Вийти без збереження</translation>
    </message>
    <message>
        <source>Edit guardian</source>
        <translation>Редагувати опікуна</translation>
    </message>
    <message>
        <source>Add new guardian</source>
        <translation>Додати нового опікуна</translation>
    </message>
    <message>
        <source>Confirm quiting</source>
        <translation>Підтвердити вихід</translation>
    </message>
    <message>
        <source>Are you sure you want to quit without saving?</source>
        <translation>Ви впевнені, що хочете вийти без збереження?</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::GuardianFormDialog</name>
    <message>
        <source>First name: </source>
        <translation>Ім&apos;я: </translation>
    </message>
    <message>
        <source>Last name: </source>
        <translation>Прізвище: </translation>
    </message>
    <message>
        <source>PESEL: </source>
        <translation>Ідентифікаційний номер: </translation>
    </message>
    <message>
        <source>Identity card</source>
        <translation>Посвідчення особи</translation>
    </message>
    <message>
        <source>Driver licence</source>
        <translation>Посвідчення водія</translation>
    </message>
    <message>
        <source>Passport</source>
        <translation>Паспорт</translation>
    </message>
    <message>
        <source>Different</source>
        <comment>Inny rodzaj dokumentu</comment>
        <translation>Інше</translation>
    </message>
    <message>
        <source>ID Card type: </source>
        <translation>Тип документа: </translation>
    </message>
    <message>
        <source>What type?: </source>
        <translation>Який тип?: </translation>
    </message>
    <message>
        <source>ID Card number: </source>
        <translation>Номер документа: </translation>
    </message>
    <message>
        <source>Phone number: </source>
        <translation>Номер телефону: </translation>
    </message>
    <message>
        <source>E-mail: </source>
        <translation>Ел. пошта: </translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Вийти</translation>
    </message>
    <message>
        <source>Fill form</source>
        <translation>Заповнити форму</translation>
    </message>
    <message>
        <source>Please fill required fields</source>
        <translation>Заповніть обов&apos;язкові поля</translation>
    </message>
    <message>
        <source>Email error</source>
        <translation>Помилка ел. пошти</translation>
    </message>
    <message>
        <source>Email is incorrect. Please check and enter again</source>
        <translation>Адреса ел. пошти неправильна. Перевірте та введіть знову</translation>
    </message>
    <message>
        <source>Field left empty</source>
        <translation>Поле залишено порожнім</translation>
    </message>
    <message>
        <source>Do you want add guradian without email?</source>
        <translation>Додати опікуна без ел. пошти?</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::GuideTabWidget</name>
    <message>
        <source>1. Import DICOM files</source>
        <translation>1. Імпорт файлів DICOM</translation>
    </message>
    <message>
        <source>2. Bone filters</source>
        <translation>2. Кісткові фільтри</translation>
    </message>
    <message>
        <source>3. Global coordinate system</source>
        <translation>3. Глобальна система координат</translation>
    </message>
    <message>
        <source>4. Zelk model</source>
        <translation>4. Модель Zelk</translation>
    </message>
    <message>
        <source>5. Superimposition</source>
        <translation>5. Суміщення</translation>
    </message>
    <message>
        <source>6. Create 3D objects</source>
        <translation>6. Створення 3D-об&apos;єктів</translation>
    </message>
    <message>
        <source>7. Surgery</source>
        <translation>7. Хірургія</translation>
    </message>
    <message>
        <source>8. Movements</source>
        <translation>8. Рухи</translation>
    </message>
    <message>
        <source>9. Wafer</source>
        <translation>9. Хірургічний сплінт</translation>
    </message>
    <message>
        <source>Import DICOM files</source>
        <translation>Імпортувати файли DICOM</translation>
    </message>
    <message>
        <source>Open Zelk model</source>
        <translation>Відкрити модель Zelk</translation>
    </message>
    <message>
        <source>Remove bases</source>
        <translation>Видалити цоколі</translation>
    </message>
    <message>
        <source>Remove invisible (cut) objects</source>
        <translation>Видалити невидимі (вирізані) об&apos;єкти</translation>
    </message>
    <message>
        <source>Show Maxilla</source>
        <translation>Показати верхню щелепу</translation>
    </message>
    <message>
        <source>Show Mandible</source>
        <translation>Показати нижню щелепу</translation>
    </message>
    <message>
        <source>Split object</source>
        <translation>Розділити об&apos;єкт</translation>
    </message>
    <message>
        <source>Oclussion</source>
        <translation>Оклюзія</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::HowAddNewModelDialog</name>
    <message>
        <source>Add only 3D model</source>
        <translation>Додати лише 3D-модель</translation>
    </message>
    <message>
        <source>Merge it another model</source>
        <translation>Об&apos;єднати з іншою моделлю</translation>
    </message>
    <message>
        <source>How to add a new model?</source>
        <translation>Як додати нову модель?</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImageChoiceWindow</name>
    <message>
        <source>Choose picture</source>
        <translation>Вибрати зображення</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImageWidget</name>
    <message>
        <source>Change thickness</source>
        <translation>Змінити товщину</translation>
    </message>
    <message>
        <source>Thickness:</source>
        <translation>Товщина:</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Увімк.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Вимк.</translation>
    </message>
    <message>
        <source>Show density value</source>
        <translation>Показати значення щільності</translation>
    </message>
    <message>
        <source>Set sharpen factor</source>
        <translation>Встановити коефіцієнт різкості</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImplantReplaceDialog</name>
    <message>
        <source>Replace implant</source>
        <translation>Замінити імплант</translation>
    </message>
    <message>
        <source>Repalce with</source>
        <translation>Замінити на</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImplantsCreatorDialog</name>
    <message>
        <source>Implant creator</source>
        <translation>Конструктор імплантів</translation>
    </message>
    <message>
        <source>Producer</source>
        <translation>Виробник</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Лінія</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>Pick</source>
        <translation>Вибрати</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Колір</translation>
    </message>
    <message>
        <source>Implant</source>
        <translation>Імплант</translation>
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
        <translation>Показати всі шари</translation>
    </message>
    <message>
        <source>Implant layer</source>
        <translation>Шар імпланта</translation>
    </message>
    <message>
        <source>Number of segments</source>
        <translation>Кількість сегментів</translation>
    </message>
    <message>
        <source>Bone level offset</source>
        <translation>Зміщення рівня кістки</translation>
    </message>
    <message>
        <source>Layer offset</source>
        <translation>Зміщення шару</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Попередження</translation>
    </message>
    <message>
        <source>Please enter the name of the producer.
</source>
        <translation>Введіть назву виробника.
</translation>
    </message>
    <message>
        <source>Please enter the name of the line.
</source>
        <translation>Введіть назву лінійки.
</translation>
    </message>
    <message>
        <source>Please enter the name of the implant.
</source>
        <translation>Введіть назву імпланта.
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>Implant &apos;%1 - %2 - %3&apos; is already in the Implants Library!
Please change the name of the implant.</source>
        <translation>Імплант «%1 - %2 - %3» уже є в бібліотеці імплантів!
Змініть назву імпланта.</translation>
    </message>
    <message>
        <source>Implant must have at least one segment.
</source>
        <translation>Імплант повинен мати щонайменше один сегмент.
</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImplantsCreatorRenderAreaWidget</name>
    <message>
        <source>Diameter</source>
        <translation>Діаметр</translation>
    </message>
    <message>
        <source>[mm]</source>
        <translation>[мм]</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Висота</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Кут</translation>
    </message>
    <message>
        <source>[deg]</source>
        <translation>[град]</translation>
    </message>
    <message>
        <source>Implant draw</source>
        <translation>Креслення імпланта</translation>
    </message>
    <message>
        <source>Total height</source>
        <translation>Загальна висота</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImplantsLibraryDialog</name>
    <message>
        <source>Implants library</source>
        <translation>Бібліотека імплантів</translation>
    </message>
    <message>
        <source>Producer</source>
        <translation>Виробник</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Лінія</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Довжина</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Верх</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Низ</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Колір</translation>
    </message>
    <message>
        <source>Implant</source>
        <translation>Імплант</translation>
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
        <translation>Створити новий імплант</translation>
    </message>
    <message>
        <source>Edit implant</source>
        <translation>Редагувати імплант</translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation>Видалити імплант</translation>
    </message>
    <message>
        <source>Import library</source>
        <translation>Імпортувати бібліотеку</translation>
    </message>
    <message>
        <source>Export library</source>
        <translation>Експортувати бібліотеку</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Use implant</source>
        <translation>Використати імплант</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Пошук</translation>
    </message>
    <message>
        <source>Wax-up</source>
        <translation>Wax-up</translation>
    </message>
    <message>
        <source>Add wax-up</source>
        <translation>Додати wax-up</translation>
    </message>
    <message>
        <source>The implants library could not be saved.</source>
        <translation>Не вдалося зберегти бібліотеку імплантів.</translation>
    </message>
    <message>
        <source>Are you sure to remove selected implant ?</source>
        <translation>Ви впевнені, що хочете видалити вибраний імплант?</translation>
    </message>
    <message>
        <source>Export implants library</source>
        <translation>Експортувати бібліотеку імплантів</translation>
    </message>
    <message>
        <source>Export only selected implants [Yes] or export all implants [No] ?</source>
        <translation>Експортувати лише вибрані імпланти [Так] чи всі імпланти [Ні]?</translation>
    </message>
    <message>
        <source>Implants library (*.il)</source>
        <translation>Бібліотека імплантів (*.il)</translation>
    </message>
    <message>
        <source>The implants library could not be written to %1.</source>
        <translation>Не вдалося записати бібліотеку імплантів у %1.</translation>
    </message>
    <message>
        <source>Import finished succesfully</source>
        <translation>Імпорт успішно завершено</translation>
    </message>
    <message>
        <source>Imported %1 implants. Skiped %2 implants. Overwritten %3 implants.</source>
        <translation>Імпортовано імплантів: %1. Пропущено: %2. Перезаписано: %3.</translation>
    </message>
    <message>
        <source>Implants library (*.il);;Implants library (*.xml)</source>
        <translation>Бібліотека імплантів (*.il);;Бібліотека імплантів (*.xml)</translation>
    </message>
    <message>
        <source>Import error</source>
        <translation>Помилка імпорту</translation>
    </message>
    <message>
        <source>Error during importing library</source>
        <translation>Помилка під час імпорту бібліотеки</translation>
    </message>
    <message>
        <source>Implant import</source>
        <translation>Імпорт імплантів</translation>
    </message>
    <message>
        <source>Found %1 implants ready to import</source>
        <translation>Знайдено імплантів, готових до імпорту: %1</translation>
    </message>
    <message>
        <source>Imported %1 implants. Skiped %2 implants. Overwritten %3 implants.
%4 of %5 files could not be imported: %6</source>
        <translation>Імпортовано імплантів: %1. Пропущено: %2. Перезаписано: %3.
Не вдалося імпортувати %4 із %5 файлів: %6</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImplantsTabWidget</name>
    <message>
        <source>Locked</source>
        <translation>Заблоковано</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Розблоковано</translation>
    </message>
    <message>
        <source>THIS DATA IS PROVIDED &quot;AS IS&quot; AND WITHOUT ANY WARRANTIES AS TO PERFORMANCE, ACCURACY OR MERCHANTABILITY. STATEMENTS WHICH THE SELLER&apos;S SALESPERSONS MAY HAVE MADE ABOUT THE DATA DO NOT CONSTITUTE WARRANTIES AND SHALL NOT BE RELIED ON BY THE USER IN DECIDING WHETHER TO USE THE DATA.

THIS DATA IS PROVIDED WITHOUT ANY EXPRESSED OR IMPLIED WARRANTIES WHATSOEVER. BECAUSE OF THE DIVERSITY OF CONDITIONS AND HARDWARE UNDER WHICH THE DATA MAY BE USED, NO WARRANTY OF FITNESS FOR A PARTICULAR PURPOSE IS OFFERED. THE USER IS ADVISED TO TEST THE DATA THOROUGHLY BEFORE RELYING ON IT. THE USER ACCEPTS THE DATA &quot;WITH ALL ITS FAULTS&quot;. THE USER MUST ASSUME THE ENTIRE RISK OF USING THE PROGRAM</source>
        <translation>ЦІ ДАНІ НАДАЮТЬСЯ «ЯК Є» І БЕЗ БУДЬ-ЯКИХ ГАРАНТІЙ ЩОДО ПРОДУКТИВНОСТІ, ТОЧНОСТІ ЧИ ПРИДАТНОСТІ ДО ПРОДАЖУ. ЗАЯВИ, ЯКІ МОГЛИ ЗРОБИТИ ПРОДАВЦІ ЩОДО ДАНИХ, НЕ Є ГАРАНТІЯМИ, І КОРИСТУВАЧ НЕ ПОВИНЕН ПОКЛАДАТИСЯ НА НИХ, ВИРІШУЮЧИ, ЧИ ВИКОРИСТОВУВАТИ ДАНІ.

ЦІ ДАНІ НАДАЮТЬСЯ БЕЗ БУДЬ-ЯКИХ ЯВНИХ ЧИ НЕЯВНИХ ГАРАНТІЙ. ЧЕРЕЗ РІЗНОМАНІТНІСТЬ УМОВ І ОБЛАДНАННЯ, З ЯКИМИ МОЖУТЬ ВИКОРИСТОВУВАТИСЯ ДАНІ, ЖОДНОЇ ГАРАНТІЇ ПРИДАТНОСТІ ДЛЯ ПЕВНОЇ МЕТИ НЕ НАДАЄТЬСЯ. КОРИСТУВАЧЕВІ РЕКОМЕНДУЄТЬСЯ РЕТЕЛЬНО ПЕРЕВІРИТИ ДАНІ, ПЕРШ НІЖ ПОКЛАДАТИСЯ НА НИХ. КОРИСТУВАЧ ПРИЙМАЄ ДАНІ «З УСІМА ЇХНІМИ ВАДАМИ». КОРИСТУВАЧ БЕРЕ НА СЕБЕ ВЕСЬ РИЗИК ВИКОРИСТАННЯ ПРОГРАМИ</translation>
    </message>
    <message>
        <source>Show implants</source>
        <translation>Показати імпланти</translation>
    </message>
    <message>
        <source>Show abutments</source>
        <translation>Показати абатменти</translation>
    </message>
    <message>
        <source>Show inserts</source>
        <translation>Показати вставки</translation>
    </message>
    <message>
        <source>Show sleeves</source>
        <translation>Показати втулки</translation>
    </message>
    <message>
        <source>Show implants safety zones</source>
        <translation>Показати зони безпеки імплантів</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Зуб</translation>
    </message>
    <message>
        <source>Leading</source>
        <translation>Провідний</translation>
    </message>
    <message>
        <source>Change name</source>
        <translation>Змінити назву</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Нова назва:</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Попередження</translation>
    </message>
    <message>
        <source>Can not align selected abutment: top segment angle would be too wide</source>
        <translation>Неможливо вирівняти вибраний абатмент: кут верхнього сегмента був би завеликим</translation>
    </message>
    <message>
        <source>Implants lock</source>
        <translation>Блокування імплантів</translation>
    </message>
    <message>
        <source>Implants are already locked!</source>
        <translation>Імпланти вже заблоковано!</translation>
    </message>
    <message>
        <source>Abutment</source>
        <translation>Абатмент</translation>
    </message>
    <message>
        <source>Gingival</source>
        <translation>Ясенний</translation>
    </message>
    <message>
        <source>Crown</source>
        <translation>Коронка</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Кут</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Обертання</translation>
    </message>
    <message>
        <source>Scan body</source>
        <translation>Скан-боді</translation>
    </message>
    <message>
        <source>Show scan bodies</source>
        <translation>Показати скан-боді</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>Generating implant failed!</source>
        <translation>Не вдалося створити імплант!</translation>
    </message>
    <message>
        <source>Import implant to library</source>
        <translation>Імпортувати імплант до бібліотеки</translation>
    </message>
    <message>
        <source>Implant with that name already exists. Overwrite ?</source>
        <translation>Імплант із такою назвою вже існує. Перезаписати?</translation>
    </message>
    <message>
        <source>STLX files (*.stlx)</source>
        <translation>Файли STLX (*.stlx)</translation>
    </message>
    <message>
        <source>Save insert as</source>
        <translation>Зберегти вставку як</translation>
    </message>
    <message>
        <source>insert.stlx</source>
        <translation>insert.stlx</translation>
    </message>
    <message>
        <source>Save sleeve as</source>
        <translation>Зберегти втулку як</translation>
    </message>
    <message>
        <source>sleeve.stlx</source>
        <translation>sleeve.stlx</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>Помилка експорту</translation>
    </message>
    <message>
        <source>Can&apos;t export implant</source>
        <translation>Неможливо експортувати імплант</translation>
    </message>
    <message>
        <source>There is no %1 in implant</source>
        <translation>В імпланті немає: %1</translation>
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
        <translation>Помилка під час експорту файлу</translation>
    </message>
    <message>
        <source>File upload</source>
        <translation>Вивантаження файлу</translation>
    </message>
    <message>
        <source>Object exported. Do not turn off computer before next message will appear.
Please check you mailbox in next 1 hour</source>
        <translation>Об&apos;єкт експортовано. Не вимикайте комп&apos;ютер, доки не з&apos;явиться наступне повідомлення.
Перевірте поштову скриньку протягом години</translation>
    </message>
    <message>
        <source>Scan bodies import</source>
        <translation>Імпорт скан-боді</translation>
    </message>
    <message>
        <source>Found %1 scan bodies ready to import</source>
        <translation>Знайдено скан-боді, готових до імпорту: %1</translation>
    </message>
    <message>
        <source>Error during importing scan bodies</source>
        <translation>Помилка під час імпорту скан-боді</translation>
    </message>
    <message>
        <source>Imported %1 scan bodies.
Skipped %2 scan bodies.
Overwritten %3 scan bodies.</source>
        <translation>Імпортовано скан-боді: %1.
Пропущено: %2.
Перезаписано: %3.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImportImplantsLibraryDialog</name>
    <message>
        <source>Import implants library options</source>
        <translation>Параметри імпорту бібліотеки імплантів</translation>
    </message>
    <message>
        <source>Overwrite library (delete current library and import new library)</source>
        <translation>Перезаписати бібліотеку (видалити поточну бібліотеку й імпортувати нову)</translation>
    </message>
    <message>
        <source>Append library (overwrite existing implants)</source>
        <translation>Доповнити бібліотеку (перезаписати наявні імпланти)</translation>
    </message>
    <message>
        <source>Append library (skip existing implants)</source>
        <translation>Доповнити бібліотеку (пропустити наявні імпланти)</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImportScanBodiesDialog</name>
    <message>
        <source>Import scan bodies library options</source>
        <translation>Параметри імпорту бібліотеки скан-боді</translation>
    </message>
    <message>
        <source>Overwrite library (delete current library and import new library)</source>
        <translation>Перезаписати бібліотеку (видалити поточну бібліотеку й імпортувати нову)</translation>
    </message>
    <message>
        <source>Append library (overwrite existing scan bodies)</source>
        <translation>Доповнити бібліотеку (перезаписати наявні скан-боді)</translation>
    </message>
    <message>
        <source>Append library (skip existing scan bodies)</source>
        <translation>Доповнити бібліотеку (пропустити наявні скан-боді)</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::InterviewTabWidget</name>
    <message>
        <source>Create interview</source>
        <translation>Створити опитування</translation>
    </message>
    <message>
        <source>Edit interview</source>
        <translation>Редагувати опитування</translation>
    </message>
    <message>
        <source>Delete interview</source>
        <translation>Видалити опитування</translation>
    </message>
    <message>
        <source>Doctor interview</source>
        <translation>Лікарське опитування</translation>
    </message>
    <message>
        <source>Edit clinical study</source>
        <translation>Редагувати клінічне обстеження</translation>
    </message>
    <message>
        <source>Print clinical study</source>
        <translation>Друкувати клінічне обстеження</translation>
    </message>
    <message>
        <source>Treatment schedule</source>
        <translation>План лікування</translation>
    </message>
    <message>
        <source>Edit treatment schedule</source>
        <translation>Редагувати план лікування</translation>
    </message>
    <message>
        <source>Print treatment schedule</source>
        <translation>Друкувати план лікування</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>Діагностика</translation>
    </message>
    <message>
        <source>Edit diagnostic</source>
        <translation>Редагувати діагностику</translation>
    </message>
    <message>
        <source>Start selected interview</source>
        <translation>Почати вибране опитування</translation>
    </message>
    <message>
        <source>Interviews</source>
        <translation>Опитування</translation>
    </message>
    <message>
        <source>Clinical study</source>
        <translation>Клінічне обстеження</translation>
    </message>
    <message>
        <source>Qualification</source>
        <translation>Кваліфікація</translation>
    </message>
    <message>
        <source>Treatment schedules</source>
        <translation>Плани лікування</translation>
    </message>
    <message>
        <source>New interview</source>
        <translation>Нове опитування</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>Опитування</translation>
    </message>
    <message>
        <source>A taken interview is kept with the study and cannot be deleted</source>
        <translation>Проведене опитування зберігається з дослідженням і не може бути видалене</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::InterviewWizard</name>
    <message>
        <source>Interview name:</source>
        <translation>Назва опитування:</translation>
    </message>
    <message>
        <source>Question:</source>
        <translation>Питання:</translation>
    </message>
    <message>
        <source>Template answear</source>
        <translation>Шаблон відповіді</translation>
    </message>
    <message>
        <source>Add question</source>
        <translation>Додати питання</translation>
    </message>
    <message>
        <source>Save question</source>
        <translation>Зберегти питання</translation>
    </message>
    <message>
        <source>Remove question</source>
        <translation>Видалити питання</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Перемістити вгору</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Перемістити вниз</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Створити</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Save question as new</source>
        <translation>Зберегти питання як нове</translation>
    </message>
    <message>
        <source>Adding question error</source>
        <translation>Помилка додавання питання</translation>
    </message>
    <message>
        <source>Question is empty</source>
        <translation>Питання порожнє</translation>
    </message>
    <message>
        <source>Saving question error</source>
        <translation>Помилка збереження питання</translation>
    </message>
    <message>
        <source>Creating error</source>
        <translation>Помилка створення</translation>
    </message>
    <message>
        <source>Name is empty</source>
        <translation>Назва порожня</translation>
    </message>
    <message>
        <source>Interview exists</source>
        <translation>Опитування існує</translation>
    </message>
    <message>
        <source>An interview named &quot;%1&quot; exists already. Replace it?</source>
        <translation>Опитування з назвою «%1» уже існує. Замінити його?</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>Опитування</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::LanguageDialog</name>
    <message>
        <source>Change language</source>
        <translation>Змінити мову</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Застосувати</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::LockStudyDialog</name>
    <message>
        <source>Lock study information</source>
        <translation>Заблокувати інформацію дослідження</translation>
    </message>
    <message>
        <source>Locked by password</source>
        <translation>Заблоковано паролем</translation>
    </message>
    <message>
        <source>Current session lock</source>
        <translation>Блокування поточного сеансу</translation>
    </message>
    <message>
        <source>Implants movements</source>
        <translation>Рухи імплантів</translation>
    </message>
    <message>
        <source>Object movements</source>
        <translation>Рухи об&apos;єктів</translation>
    </message>
    <message>
        <source>Object grouping</source>
        <translation>Групування об&apos;єктів</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Розблокувати</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Заблокувати</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::LoginDialog</name>
    <message>
        <source>Login</source>
        <translation>Логін</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Користувач</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Запам&apos;ятати мене</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Гаразд</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::MacroProgramItemDialog</name>
    <message>
        <source>Macro program measurement</source>
        <translation>Вимірювання макропрограми</translation>
    </message>
    <message>
        <source>Macro measurement name</source>
        <translation>Назва макровимірювання</translation>
    </message>
    <message>
        <source>Macro measurement</source>
        <translation>Макровимірювання</translation>
    </message>
    <message>
        <source>Measurement type</source>
        <translation>Тип вимірювання</translation>
    </message>
    <message>
        <source>Point to point measurement</source>
        <translation>Вимірювання точка–точка</translation>
    </message>
    <message>
        <source>Angle measurement</source>
        <translation>Вимірювання кута</translation>
    </message>
    <message>
        <source>Overjet measurement</source>
        <translation>Вимірювання сагітального перекриття</translation>
    </message>
    <message>
        <source>Overbite measurement</source>
        <translation>Вимірювання вертикального перекриття</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::MeasurementsTabWidget</name>
    <message>
        <source>Change name</source>
        <translation>Змінити назву</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Нова назва:</translation>
    </message>
    <message>
        <source>XML (*.xml)</source>
        <translation>XML (*.xml)</translation>
    </message>
    <message>
        <source>Macro program</source>
        <translation>Макропрограма</translation>
    </message>
    <message>
        <source>Add new macro</source>
        <translation>Додати новий макрос</translation>
    </message>
    <message>
        <source>Macro name:</source>
        <translation>Назва макросу:</translation>
    </message>
    <message>
        <source>Import macro</source>
        <translation>Імпортувати макрос</translation>
    </message>
    <message>
        <source>No macro programs could be read from the file %1.</source>
        <translation>Не вдалося прочитати жодної макропрограми з файлу %1.</translation>
    </message>
    <message>
        <source>Export macro</source>
        <translation>Експортувати макрос</translation>
    </message>
    <message>
        <source>The macro program could not be written to the file %1.</source>
        <translation>Не вдалося записати макропрограму у файл %1.</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>Горизонтальна площина</translation>
    </message>
    <message>
        <source>Sagittal plane</source>
        <translation>Сагітальна площина</translation>
    </message>
    <message>
        <source>Frontal plane</source>
        <translation>Фронтальна площина</translation>
    </message>
    <message>
        <source>Section by current plane</source>
        <translation>Переріз поточною площиною</translation>
    </message>
    <message>
        <source>Inverse section</source>
        <translation>Інвертувати переріз</translation>
    </message>
    <message>
        <source>Reset section</source>
        <translation>Скинути переріз</translation>
    </message>
    <message>
        <source>Add grid planes</source>
        <translation>Додати площини сітки</translation>
    </message>
    <message>
        <source>Show brackets</source>
        <translation>Показати брекети</translation>
    </message>
    <message>
        <source>Point to point measurement</source>
        <translation>Вимірювання точка–точка</translation>
    </message>
    <message>
        <source>Segment measurement</source>
        <translation>Вимірювання відрізка</translation>
    </message>
    <message>
        <source>Point to plane measurement</source>
        <translation>Вимірювання точка–площина</translation>
    </message>
    <message>
        <source>Angle measurement</source>
        <translation>Вимірювання кута</translation>
    </message>
    <message>
        <source>Plane to plane measurement</source>
        <translation>Вимірювання площина–площина</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Вертикальне перекриття</translation>
    </message>
    <message>
        <source>Overjet</source>
        <translation>Сагітальне перекриття</translation>
    </message>
    <message>
        <source>Occlusion measurement</source>
        <translation>Вимірювання оклюзії</translation>
    </message>
    <message>
        <source>Reference point measurement</source>
        <translation>Вимірювання опорної точки</translation>
    </message>
    <message>
        <source>Segment area measurement</source>
        <translation>Вимірювання площі сегмента</translation>
    </message>
    <message>
        <source>Add guide</source>
        <translation>Додати гід</translation>
    </message>
    <message>
        <source>Remove plane</source>
        <translation>Видалити площину</translation>
    </message>
    <message>
        <source>Remove all visible planes</source>
        <translation>Видалити всі видимі площини</translation>
    </message>
    <message>
        <source>Set view on plane</source>
        <translation>Встановити вигляд на площину</translation>
    </message>
    <message>
        <source>Remove measurement</source>
        <translation>Видалити вимірювання</translation>
    </message>
    <message>
        <source>Enable adding new points</source>
        <translation>Увімкнути додавання нових точок</translation>
    </message>
    <message>
        <source>Disable adding new points</source>
        <translation>Вимкнути додавання нових точок</translation>
    </message>
    <message>
        <source>Show section</source>
        <translation>Показати переріз</translation>
    </message>
    <message>
        <source>Remove all visible measurements</source>
        <translation>Видалити всі видимі вимірювання</translation>
    </message>
    <message>
        <source>Change the projection of the selected measurement to a plane</source>
        <translation>Змінити проєкцію вибраного вимірювання на площину</translation>
    </message>
    <message>
        <source>Project all measurements onto the plane</source>
        <translation>Спроєктувати всі вимірювання на площину</translation>
    </message>
    <message>
        <source>Do not display any measurements on plane</source>
        <translation>Не показувати вимірювання на площині</translation>
    </message>
    <message>
        <source>Change guide name</source>
        <translation>Змінити назву гіда</translation>
    </message>
    <message>
        <source>Remove guide</source>
        <translation>Видалити гід</translation>
    </message>
    <message>
        <source>Remove all visible guides</source>
        <translation>Видалити всі видимі гіди</translation>
    </message>
    <message>
        <source>Add macro</source>
        <translation>Додати макрос</translation>
    </message>
    <message>
        <source>Add macro measurement</source>
        <translation>Додати макровимірювання</translation>
    </message>
    <message>
        <source>Remove macro</source>
        <translation>Видалити макрос</translation>
    </message>
    <message>
        <source>Do macro measurement</source>
        <translation>Виконати макровимірювання</translation>
    </message>
    <message>
        <source>Change name and type</source>
        <translation>Змінити назву й тип</translation>
    </message>
    <message>
        <source>Update macro measurement position</source>
        <translation>Оновити положення макровимірювання</translation>
    </message>
    <message>
        <source>Clear macro measurement points</source>
        <translation>Очистити точки макровимірювання</translation>
    </message>
    <message>
        <source>Remove macro measurement</source>
        <translation>Видалити макровимірювання</translation>
    </message>
    <message>
        <source>Measurements and planes</source>
        <translation>Вимірювання та площини</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Макрос</translation>
    </message>
    <message>
        <source>Guides</source>
        <translation>Гіди</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::MenageModelWidget</name>
    <message>
        <source>Rename</source>
        <translation>Перейменувати</translation>
    </message>
    <message>
        <source>Remove selected</source>
        <translation>Видалити вибране</translation>
    </message>
    <message>
        <source>Manage models</source>
        <translation>Керувати моделями</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Попередження!</translation>
    </message>
    <message>
        <source>This operation will delete all notes and photos. Do you want to continue?</source>
        <translation>Ця операція видалить усі нотатки й фото. Продовжити?</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::MessageWidget</name>
    <message>
        <source>Messages</source>
        <translation>Повідомлення</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далі</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ModelInfoDialog</name>
    <message>
        <source>Checksum not found</source>
        <translation>Контрольну суму не знайдено</translation>
    </message>
    <message>
        <source>Checksum details</source>
        <translation>Подробиці контрольної суми</translation>
    </message>
    <message>
        <source>Model information</source>
        <translation>Інформація про модель</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>Modification counter</source>
        <translation>Лічильник змін</translation>
    </message>
    <message>
        <source>Digital signature</source>
        <translation>Цифровий підпис</translation>
    </message>
    <message>
        <source>Model is original</source>
        <translation>Модель оригінальна</translation>
    </message>
    <message>
        <source>Model was modified</source>
        <translation>Модель змінено</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::MotionTabWidget</name>
    <message>
        <source>Select library</source>
        <translation>Вибрати бібліотеку</translation>
    </message>
    <message>
        <source>current MotionBar</source>
        <translation>поточний MotionBar</translation>
    </message>
    <message>
        <source>Apply selected set</source>
        <translation>Застосувати вибраний набір</translation>
    </message>
    <message>
        <source>Apply MotionBar</source>
        <translation>Застосувати MotionBar</translation>
    </message>
    <message>
        <source>Distance to edge</source>
        <translation>Відстань до краю</translation>
    </message>
    <message>
        <source>Use MotionBar</source>
        <translation>Використовувати MotionBar</translation>
    </message>
    <message>
        <source>MotionBar settings</source>
        <translation>Налаштування MotionBar</translation>
    </message>
    <message>
        <source>Set: </source>
        <translation>Набір: </translation>
    </message>
    <message>
        <source>Type: </source>
        <translation>Тип: </translation>
    </message>
    <message>
        <source>Ang. correction:</source>
        <translation>Корекція ангуляції:</translation>
    </message>
    <message>
        <source>Blue Axis</source>
        <translation>Синя вісь</translation>
    </message>
    <message>
        <source>Yellow Axis</source>
        <translation>Жовта вісь</translation>
    </message>
    <message>
        <source>Red Axis</source>
        <translation>Червона вісь</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>Загальні налаштування</translation>
    </message>
    <message>
        <source>Reset MotionBar</source>
        <translation>Скинути MotionBar</translation>
    </message>
    <message>
        <source>Auto rotate model</source>
        <translation>Автоматично обертати модель</translation>
    </message>
    <message>
        <source>Catalog no:</source>
        <translation>Номер за каталогом:</translation>
    </message>
    <message>
        <source>Unaccept</source>
        <translation>Скасувати прийняття</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Прийняти</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Попередження!</translation>
    </message>
    <message>
        <source>Motions libraries are not installed. Motion will not work from this reason.</source>
        <translation>Бібліотеки рухів не встановлено. Через це Motion не працюватиме.</translation>
    </message>
    <message>
        <source>Teeth do not have a measurements. Motion will not work from this reason.</source>
        <translation>Зуби не мають вимірювань. Через це Motion не працюватиме.</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Поточний</translation>
    </message>
    <message>
        <source>All teeth</source>
        <translation>Усі зуби</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Застосувати</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Типовий</translation>
    </message>
    <message>
        <source>MotionBar position: </source>
        <translation>Положення MotionBar: </translation>
    </message>
    <message>
        <source>One jaw</source>
        <translation>Одна щелепа</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Наявний</translation>
    </message>
    <message>
        <source>Replace MotionBar on:</source>
        <translation>Замінити MotionBar на:</translation>
    </message>
    <message>
        <source>Select MotionBar set to:</source>
        <translation>Вибрати набір MotionBar для:</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::NoteInfoDialog</name>
    <message>
        <source>Note information</source>
        <translation>Інформація про нотатку</translation>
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
        <translation>Нотатка</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::NotesTabWidget</name>
    <message>
        <source>General</source>
        <translation>Загальні</translation>
    </message>
    <message>
        <source>User notes</source>
        <translation>Нотатки користувача</translation>
    </message>
    <message>
        <source>Consultation notes</source>
        <translation>Нотатки консультації</translation>
    </message>
    <message>
        <source>Doctor note</source>
        <translation>Нотатка лікаря</translation>
    </message>
    <message>
        <source>Notes from model directory</source>
        <translation>Нотатки з каталогу моделі</translation>
    </message>
    <message>
        <source>Show notes only from active model</source>
        <translation>Показувати нотатки лише активної моделі</translation>
    </message>
    <message>
        <source>Attachements</source>
        <translation>Вкладення</translation>
    </message>
    <message>
        <source>[The file is longer than 4 MiB; only its beginning is shown.]</source>
        <translation>[Файл більший за 4 МіБ; показано лише його початок.]</translation>
    </message>
    <message>
        <source>Add note</source>
        <translation>Додати нотатку</translation>
    </message>
    <message>
        <source>The model holds 255 notes of this kind already; no note was added.</source>
        <translation>Модель уже містить 255 нотаток цього виду; нотатку не додано.</translation>
    </message>
    <message>
        <source>Selected note</source>
        <translation>Вибрана нотатка</translation>
    </message>
    <message>
        <source>All notes</source>
        <translation>Усі нотатки</translation>
    </message>
    <message>
        <source>Save notes as TXT</source>
        <translation>Зберегти нотатки як TXT</translation>
    </message>
    <message>
        <source>TXT files (*.txt)</source>
        <translation>Файли TXT (*.txt)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>Unable to open selected file to write</source>
        <translation>Не вдається відкрити вибраний файл для запису</translation>
    </message>
    <message>
        <source>Attachement PDF</source>
        <translation>Вкладення PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Файли PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Attachement</source>
        <translation>Вкладення</translation>
    </message>
    <message>
        <source>Only PDF attachements are opened; &quot;%1&quot; is not one.</source>
        <translation>Відкриваються лише вкладення PDF; «%1» таким не є.</translation>
    </message>
    <message>
        <source>The attachement &quot;%1&quot; could not be written to &quot;%2&quot;: %3</source>
        <translation>Не вдалося записати вкладення «%1» у «%2»: %3</translation>
    </message>
    <message>
        <source>Remove attachement</source>
        <translation>Видалити вкладення</translation>
    </message>
    <message>
        <source>Do you want remove this attachement? Operation can not be undone!</source>
        <translation>Видалити це вкладення? Операцію не можна скасувати!</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::Object3DPositionHelper</name>
    <message>
        <source>Object position</source>
        <translation>Положення об&apos;єкта</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Одиниці</translation>
    </message>
    <message>
        <source>(degrees)</source>
        <translation>(градуси)</translation>
    </message>
    <message>
        <source>(mm)</source>
        <translation>(мм)</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Обертати</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Перемістити</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ObjectPropertiesDialog</name>
    <message>
        <source>Invert</source>
        <translation>Інвертувати</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Object propeties</source>
        <translation>Властивості об&apos;єкта</translation>
    </message>
    <message>
        <source>Object name:</source>
        <translation>Назва об&apos;єкта:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Колір:</translation>
    </message>
    <message>
        <source>Surface:</source>
        <translation>Поверхня:</translation>
    </message>
    <message>
        <source>mm^2</source>
        <translation>мм^2</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Об&apos;єм:</translation>
    </message>
    <message>
        <source>mm^3</source>
        <translation>мм^3</translation>
    </message>
    <message>
        <source>Number of faces:</source>
        <translation>Кількість граней:</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::Objects3DTabWidget</name>
    <message>
        <source>Objects movements lock</source>
        <translation>Блокування рухів об&apos;єктів</translation>
    </message>
    <message>
        <source>Objects grouping lock</source>
        <translation>Блокування групування об&apos;єктів</translation>
    </message>
    <message>
        <source>Assign object as tooth</source>
        <translation>Призначити об&apos;єкт зубом</translation>
    </message>
    <message>
        <source>Create group from selected objects</source>
        <translation>Створити групу з вибраних об&apos;єктів</translation>
    </message>
    <message>
        <source>Add phantom tooth</source>
        <translation>Додати фантомний зуб</translation>
    </message>
    <message>
        <source>Unattach attachments</source>
        <translation>Від&apos;єднати атачменти</translation>
    </message>
    <message>
        <source>Smooth faces above plane</source>
        <translation>Згладити грані над площиною</translation>
    </message>
    <message>
        <source>Move object up to first contact</source>
        <translation>Підняти об&apos;єкт до першого контакту</translation>
    </message>
    <message>
        <source>Remove small objects</source>
        <translation>Видалити дрібні об&apos;єкти</translation>
    </message>
    <message>
        <source>Optimization</source>
        <translation>Оптимізація</translation>
    </message>
    <message>
        <source>Set nerve diameter</source>
        <translation>Встановити діаметр нерва</translation>
    </message>
    <message>
        <source>Set nerve points</source>
        <translation>Встановити точки нерва</translation>
    </message>
    <message>
        <source>Finish nerve points</source>
        <translation>Завершити точки нерва</translation>
    </message>
    <message>
        <source>Remove all hidden objects</source>
        <translation>Видалити всі приховані об&apos;єкти</translation>
    </message>
    <message>
        <source>Show maxilla with teeth only</source>
        <translation>Показати верхню щелепу лише із зубами</translation>
    </message>
    <message>
        <source>Show mandible with teeth only</source>
        <translation>Показати нижню щелепу лише із зубами</translation>
    </message>
    <message>
        <source>Create group from all visible objects</source>
        <translation>Створити групу з усіх видимих об&apos;єктів</translation>
    </message>
    <message>
        <source>Create group from visible objects</source>
        <translation>Створити групу з видимих об&apos;єктів</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Прозорість</translation>
    </message>
    <message>
        <source>Roots adjustemnts</source>
        <translation>Корекція коренів</translation>
    </message>
    <message>
        <source>Use pivot point transformations</source>
        <translation>Використовувати перетворення відносно опорної точки</translation>
    </message>
    <message>
        <source>Object rotation</source>
        <translation>Обертання об&apos;єкта</translation>
    </message>
    <message>
        <source>Object panning</source>
        <translation>Переміщення об&apos;єкта</translation>
    </message>
    <message>
        <source>Reset transformation</source>
        <translation>Скинути перетворення</translation>
    </message>
    <message>
        <source>Cut error</source>
        <translation>Помилка розрізання</translation>
    </message>
    <message>
        <source>Add error</source>
        <translation>Помилка додавання</translation>
    </message>
    <message>
        <source>Error during geometry cut</source>
        <translation>Помилка під час розрізання геометрії</translation>
    </message>
    <message>
        <source>Error during geometry add</source>
        <translation>Помилка під час додавання геометрії</translation>
    </message>
    <message>
        <source>Change object name</source>
        <translation>Змінити назву об&apos;єкта</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Нова назва:</translation>
    </message>
    <message>
        <source>Change group name</source>
        <translation>Змінити назву групи</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Назва групи</translation>
    </message>
    <message>
        <source>Enter new group name : </source>
        <translation>Введіть нову назву групи : </translation>
    </message>
    <message>
        <source>%1 is already in the scene.</source>
        <translation>%1 уже є на сцені.</translation>
    </message>
    <message>
        <source>Export object</source>
        <translation>Експортувати об&apos;єкт</translation>
    </message>
    <message>
        <source>Exporting STL file...</source>
        <translation>Експорт файлу STL...</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>Помилка експорту</translation>
    </message>
    <message>
        <source>Error during file export</source>
        <translation>Помилка під час експорту файлу</translation>
    </message>
    <message>
        <source>Confirm upload</source>
        <translation>Підтвердити вивантаження</translation>
    </message>
    <message>
        <source>Please confirm that you would like to upload &quot;%1&quot;</source>
        <translation>Підтвердьте, що хочете вивантажити «%1»</translation>
    </message>
    <message>
        <source>Exporting STL file to upload...</source>
        <translation>Експорт файлу STL для вивантаження...</translation>
    </message>
    <message>
        <source>File upload</source>
        <translation>Вивантаження файлу</translation>
    </message>
    <message>
        <source>Object exported. Do not turn off computer before next message will appear.
Please check you mailbox in next 1 hour</source>
        <translation>Об&apos;єкт експортовано. Не вимикайте комп&apos;ютер, доки не з&apos;явиться наступне повідомлення.
Перевірте поштову скриньку протягом години</translation>
    </message>
    <message>
        <source>Face treshold:</source>
        <translation>Поріг граней:</translation>
    </message>
    <message>
        <source>Change nerve diameter</source>
        <translation>Змінити діаметр нерва</translation>
    </message>
    <message>
        <source>Diameter:</source>
        <translation>Діаметр:</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Замінити</translation>
    </message>
    <message>
        <source>Selected tooth exist. Do you want replace present tooth?</source>
        <translation>Вибраний зуб існує. Замінити наявний зуб?</translation>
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
        <translation>Не вдалося створити фантом зуба %1.</translation>
    </message>
    <message>
        <source>Nerve</source>
        <translation>Нерв</translation>
    </message>
    <message>
        <source>Object movements lock</source>
        <translation>Блокування рухів об&apos;єкта</translation>
    </message>
    <message>
        <source>Object grouping lock</source>
        <translation>Блокування групування об&apos;єкта</translation>
    </message>
    <message>
        <source>Object movements are already locked!</source>
        <translation>Рухи об&apos;єктів уже заблоковано!</translation>
    </message>
    <message>
        <source>Object grouping are already locked!</source>
        <translation>Групування об&apos;єктів уже заблоковано!</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::OptimizeDialog</name>
    <message>
        <source>Optimization</source>
        <translation>Оптимізація</translation>
    </message>
    <message>
        <source>Face treshold:</source>
        <translation>Поріг граней:</translation>
    </message>
    <message>
        <source>Min angle:</source>
        <translation>Мін. кут:</translation>
    </message>
    <message>
        <source>Min triangle edge:</source>
        <translation>Мін. ребро трикутника:</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::OrientationTabWidget</name>
    <message>
        <source>Pick orientation points</source>
        <translation>Виберіть точки орієнтації</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Frankfort plane:</source>
        <translation>Франкфуртська площина:</translation>
    </message>
    <message>
        <source>Two Porion points</source>
        <translation>Дві точки Porion</translation>
    </message>
    <message>
        <source>Two Orbitale points</source>
        <translation>Дві точки Orbitale</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Перед</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Ліворуч</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Праворуч</translation>
    </message>
    <message>
        <source>Natural head positioning</source>
        <translation>Природне положення голови</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PARIndexBuccalOcclusionWidget</name>
    <message>
        <source>PAR Index buccal occlusion</source>
        <translation>Індекс PAR бічна оклюзія</translation>
    </message>
    <message>
        <source>Antero - posterior</source>
        <translation>Передньо-задньо</translation>
    </message>
    <message>
        <source>Good interdigitation Class I,II and III</source>
        <translation>Добре змикання класів I, II і III</translation>
    </message>
    <message>
        <source>Less than half unit discrepancy</source>
        <translation>Невідповідність менше половини одиниці</translation>
    </message>
    <message>
        <source>Half a unit discrepancy (cusp to cusp)</source>
        <translation>Невідповідність у половину одиниці (горбик на горбик)</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Вертикально</translation>
    </message>
    <message>
        <source>No discrepancy in intercuspation</source>
        <translation>Немає невідповідності у змиканні</translation>
    </message>
    <message>
        <source>Lateral open bite on at least two teeth greater than 2mm</source>
        <translation>Бічний відкритий прикус щонайменше на двох зубах більше 2 мм</translation>
    </message>
    <message>
        <source>Transverse</source>
        <translation>Поперечно</translation>
    </message>
    <message>
        <source>No cross-bite</source>
        <translation>Немає перехресного прикусу</translation>
    </message>
    <message>
        <source>Cross-bite tendency</source>
        <translation>Тенденція до перехресного прикусу</translation>
    </message>
    <message>
        <source>Single tooth in cross-bite</source>
        <translation>Один зуб у перехресному прикусі</translation>
    </message>
    <message>
        <source>More than one tooth in cross-bite</source>
        <translation>Більше одного зуба в перехресному прикусі</translation>
    </message>
    <message>
        <source>More than one tooth in scissor bite</source>
        <translation>Більше одного зуба в ножицеподібному прикусі</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Застосувати</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PARIndexCenterlineWidget</name>
    <message>
        <source>PAR Index centerline</source>
        <translation>Індекс PAR серединна лінія</translation>
    </message>
    <message>
        <source>Centerline</source>
        <translation>Серединна лінія</translation>
    </message>
    <message>
        <source>Coincident and up to one-quarter lower incisor width</source>
        <translation>Збігається та до чверті ширини нижнього різця</translation>
    </message>
    <message>
        <source>One-quarter to one-half lower incisor width</source>
        <translation>Від чверті до половини ширини нижнього різця</translation>
    </message>
    <message>
        <source>Greater than one-half lower incisor width</source>
        <translation>Більше половини ширини нижнього різця</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Застосувати</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PARIndexOverbiteWidget</name>
    <message>
        <source>PAR Index overbite</source>
        <translation>Індекс PAR вертикальне перекриття</translation>
    </message>
    <message>
        <source>Open bite</source>
        <translation>Відкритий прикус</translation>
    </message>
    <message>
        <source>No open bite</source>
        <translation>Немає відкритого прикусу</translation>
    </message>
    <message>
        <source>From measurement</source>
        <translation>З вимірювання</translation>
    </message>
    <message>
        <source>Make overbite</source>
        <translation>Виконати вертикальне перекриття</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Вертикальне перекриття</translation>
    </message>
    <message>
        <source>Less than or equal to one third coverage of the lower incisor</source>
        <translation>Перекриття нижнього різця менше або дорівнює третині</translation>
    </message>
    <message>
        <source>Greater than one-third, but less than two-thirds coverage of the lower incisor</source>
        <translation>Перекриття нижнього різця більше третини, але менше двох третин</translation>
    </message>
    <message>
        <source>Greater then two-thirds coverage of the lower incisor</source>
        <translation>Перекриття нижнього різця більше двох третин</translation>
    </message>
    <message>
        <source>Greater than or equal of full tooth coverage</source>
        <translation>Перекриття більше або дорівнює повній висоті зуба</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Застосувати</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показати</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PARIndexOverjetWidget</name>
    <message>
        <source>PAR Index overjet</source>
        <translation>Індекс PAR сагітальне перекриття</translation>
    </message>
    <message>
        <source>Overjet</source>
        <translation>Сагітальне перекриття</translation>
    </message>
    <message>
        <source>From measurement</source>
        <translation>З вимірювання</translation>
    </message>
    <message>
        <source>Make overjet</source>
        <translation>Виконати сагітальне перекриття</translation>
    </message>
    <message>
        <source>Anterior cross bites</source>
        <translation>Передні перехресні прикуси</translation>
    </message>
    <message>
        <source>No discrepancy</source>
        <translation>Немає невідповідності</translation>
    </message>
    <message>
        <source>One or more teeth edge to edge</source>
        <translation>Один або кілька зубів у прямому прикусі</translation>
    </message>
    <message>
        <source>One single tooth in cross-bite</source>
        <translation>Один зуб у перехресному прикусі</translation>
    </message>
    <message>
        <source>Two teeth in cross-bite</source>
        <translation>Два зуби в перехресному прикусі</translation>
    </message>
    <message>
        <source>More than two teeth in cross-bite</source>
        <translation>Більше двох зубів у перехресному прикусі</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Застосувати</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показати</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PARIndexSegmentSumWidget</name>
    <message>
        <source>PAR Index segment</source>
        <translation>Індекс PAR сегмент</translation>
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
        <translation>Позиціювання імплантів верхньої щелепи</translation>
    </message>
    <message>
        <source>Mandible implant positioning</source>
        <translation>Позиціювання імплантів нижньої щелепи</translation>
    </message>
    <message>
        <source>Change size</source>
        <translation>Змінити розмір</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Розмір:</translation>
    </message>
    <message>
        <source>Th:</source>
        <translation>Товщ.:</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>мм</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значення</translation>
    </message>
    <message>
        <source>Hu</source>
        <translation>HU</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Вимк.</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>Різкість</translation>
    </message>
    <message>
        <source>Add implant</source>
        <translation>Додати імплант</translation>
    </message>
    <message>
        <source>Add mandible implant</source>
        <translation>Додати імплантат нижньої щелепи</translation>
    </message>
    <message>
        <source>Add maxilla implant</source>
        <translation>Додати імплантат верхньої щелепи</translation>
    </message>
    <message>
        <source>Add point after</source>
        <translation>Додати точку після</translation>
    </message>
    <message>
        <source>Add point before</source>
        <translation>Додати точку перед</translation>
    </message>
    <message>
        <source>Finish nerve points</source>
        <translation>Завершити точки нерва</translation>
    </message>
    <message>
        <source>Remove point</source>
        <translation>Видалити точку</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PanoramicWidget</name>
    <message>
        <source>Change thickness</source>
        <translation>Змінити товщину</translation>
    </message>
    <message>
        <source>Thickness:</source>
        <translation>Товщина:</translation>
    </message>
    <message>
        <source>Change distanse between slices</source>
        <translation>Змінити відстань між зрізами</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Відстань:</translation>
    </message>
    <message>
        <source>Th:</source>
        <translation>Товщ.:</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>мм</translation>
    </message>
    <message>
        <source>Sl:</source>
        <translation>Відст.:</translation>
    </message>
    <message>
        <source>MPR</source>
        <translation>MPR</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значення</translation>
    </message>
    <message>
        <source>Hu</source>
        <translation>HU</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Вимк.</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>Різкість</translation>
    </message>
    <message>
        <source>[mm]</source>
        <translation>[мм]</translation>
    </message>
    <message>
        <source>Add implant</source>
        <translation>Додати імплант</translation>
    </message>
    <message>
        <source>Add mandible implant</source>
        <translation>Додати імплантат нижньої щелепи</translation>
    </message>
    <message>
        <source>Add maxilla implant</source>
        <translation>Додати імплантат верхньої щелепи</translation>
    </message>
    <message>
        <source>Add point after</source>
        <translation>Додати точку після</translation>
    </message>
    <message>
        <source>Add point before</source>
        <translation>Додати точку перед</translation>
    </message>
    <message>
        <source>Finish nerve points</source>
        <translation>Завершити точки нерва</translation>
    </message>
    <message>
        <source>Remove point</source>
        <translation>Видалити точку</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PasswordDialog</name>
    <message>
        <source>Ok</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Repeat password</source>
        <translation>Повторіть пароль</translation>
    </message>
    <message>
        <source>Password is too short (at least 5 characters)!</source>
        <translation>Пароль закороткий (щонайменше 5 символів)!</translation>
    </message>
    <message>
        <source>Passwords do not match!</source>
        <translation>Паролі не збігаються!</translation>
    </message>
    <message>
        <source>Password is incorrect!</source>
        <translation>Пароль неправильний!</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PersonalInformationDialog</name>
    <message>
        <source>Personal information</source>
        <translation>Особисті дані</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Загальні</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Ім&apos;я:</translation>
    </message>
    <message>
        <source>Surname:</source>
        <translation>Прізвище:</translation>
    </message>
    <message>
        <source>PESEL:</source>
        <translation>Ідентифікаційний номер:</translation>
    </message>
    <message>
        <source>Born</source>
        <translation>Народж.</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Дата:</translation>
    </message>
    <message>
        <source>Place:</source>
        <translation>Місце:</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Контакт</translation>
    </message>
    <message>
        <source>Phone:</source>
        <translation>Телефон:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>Ел. пошта:</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Нотатка</translation>
    </message>
    <message>
        <source>Questionnaire</source>
        <translation>Анкета</translation>
    </message>
    <message>
        <source>Questionnaire no filled yet</source>
        <translation>Анкету ще не заповнено</translation>
    </message>
    <message>
        <source>Fill data from pool</source>
        <translation>Заповнити з наявних даних</translation>
    </message>
    <message>
        <source>Adress</source>
        <translation>Адреса</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Вулиця</translation>
    </message>
    <message>
        <source>House</source>
        <translation>Будинок</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Місто</translation>
    </message>
    <message>
        <source>Post code</source>
        <translation>Поштовий індекс</translation>
    </message>
    <message>
        <source>Treatment</source>
        <translation>Лікування</translation>
    </message>
    <message>
        <source>Treatment completed</source>
        <translation>Лікування завершено</translation>
    </message>
    <message>
        <source>Treatment start</source>
        <translation>Початок лікування</translation>
    </message>
    <message>
        <source>Treatment end</source>
        <translation>Кінець лікування</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Фото</translation>
    </message>
    <message>
        <source>Pick photo from model pictures</source>
        <translation>Вибрати фото із зображень моделі</translation>
    </message>
    <message>
        <source>Pick photo from disc</source>
        <translation>Вибрати фото з диска</translation>
    </message>
    <message>
        <source>Document archive</source>
        <translation>Архів документів</translation>
    </message>
    <message>
        <source>Add scan</source>
        <translation>Додати скан</translation>
    </message>
    <message>
        <source>Open patient model</source>
        <translation>Відкрити модель пацієнта</translation>
    </message>
    <message>
        <source>Guardians</source>
        <translation>Опікуни</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Вийти</translation>
    </message>
    <message>
        <source>Nowy pacjent</source>
        <translation>Новий пацієнт</translation>
    </message>
    <message>
        <source>Patient:</source>
        <translation>Пацієнт:</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>не задано</translation>
    </message>
    <message>
        <source>Quit without saving</source>
        <translation>Вийти без збереження</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>Вибрати зображення</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Застосувати</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Select picture</source>
        <translation>Вибрати зображення</translation>
    </message>
    <message>
        <source>Image files (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</source>
        <translation>Файли зображень (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</translation>
    </message>
    <message>
        <source>Add picture to the model</source>
        <translation>Додати зображення до моделі</translation>
    </message>
    <message>
        <source>File load error. Format is not recognizable.</source>
        <translation>Помилка завантаження файлу. Формат не розпізнано.</translation>
    </message>
    <message>
        <source>Please fill at least name and surname fields!</source>
        <translation>Заповніть щонайменше поля імені та прізвища!</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Попередження!</translation>
    </message>
    <message>
        <source>Do you really want to add this patient without telephone number?</source>
        <translation>Ви справді хочете додати цього пацієнта без номера телефону?</translation>
    </message>
    <message>
        <source>Confirm quiting</source>
        <translation>Підтвердити вихід</translation>
    </message>
    <message>
        <source>Are you sure you want to quit without saving?</source>
        <translation>Ви впевнені, що хочете вийти без збереження?</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PhantomToothDialog</name>
    <message>
        <source>Use phantom</source>
        <translation>Використати фантом</translation>
    </message>
    <message>
        <source>Use cuboid</source>
        <translation>Використати паралелепіпед</translation>
    </message>
    <message>
        <source>Use mirrored</source>
        <translation>Використати дзеркальне відображення</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Прийняти</translation>
    </message>
    <message>
        <source>Choose phantom teeth</source>
        <translation>Вибрати фантомні зуби</translation>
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
        <translation>Інформація про зображення</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Префікс</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Опис</translation>
    </message>
    <message>
        <source>Append name</source>
        <translation>Додати назву</translation>
    </message>
    <message>
        <source>Allow add predefined name to file name</source>
        <translation>Дозволити додавати попередньо визначену назву до назви файлу</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Калібрувати</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Обрізати</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Обертати</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Корекція</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Завершити</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далі</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Cancel all</source>
        <translation>Скасувати все</translation>
    </message>
    <message>
        <source>Crop picture</source>
        <translation>Обрізати зображення</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Застосувати</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PictureTabWidget</name>
    <message>
        <source>Filter</source>
        <translation>Фільтр</translation>
    </message>
    <message>
        <source>Take picture</source>
        <translation>Зробити знімок</translation>
    </message>
    <message>
        <source>Add picture</source>
        <translation>Додати зображення</translation>
    </message>
    <message>
        <source>Export picture</source>
        <translation>Експортувати зображення</translation>
    </message>
    <message>
        <source>Export all pictures</source>
        <translation>Експортувати всі зображення</translation>
    </message>
    <message>
        <source>Calibrate picture</source>
        <translation>Калібрувати зображення</translation>
    </message>
    <message>
        <source>Crop picture</source>
        <translation>Обрізати зображення</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Обертати</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Корекції</translation>
    </message>
    <message>
        <source>Set as smile design</source>
        <translation>Встановити як дизайн посмішки</translation>
    </message>
    <message>
        <source>Set as personal</source>
        <translation>Встановити як особисте</translation>
    </message>
    <message>
        <source>Print picture</source>
        <translation>Друкувати зображення</translation>
    </message>
    <message>
        <source>Show external pictures</source>
        <translation>Показати зовнішні зображення</translation>
    </message>
    <message>
        <source>Show pictures from model directory</source>
        <translation>Показати зображення з каталогу моделі</translation>
    </message>
    <message>
        <source>Show pictures only from active model</source>
        <translation>Показувати зображення лише активної моделі</translation>
    </message>
    <message>
        <source>Generate cephalometry picture</source>
        <translation>Створити цефалометричне зображення</translation>
    </message>
    <message>
        <source>Set as cephalogram</source>
        <translation>Встановити як телерентгенограму</translation>
    </message>
    <message>
        <source>Change picture name and description</source>
        <translation>Змінити назву й опис зображення</translation>
    </message>
    <message>
        <source>Remove picture</source>
        <translation>Видалити зображення</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Обернути ліворуч</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Обернути праворуч</translation>
    </message>
    <message>
        <source>Mirror horizontaly</source>
        <translation>Відобразити горизонтально</translation>
    </message>
    <message>
        <source>Mirror verticaly</source>
        <translation>Відобразити вертикально</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Перемістити вгору</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Перемістити вниз</translation>
    </message>
    <message>
        <source>Show as floating window</source>
        <translation>Показати як плаваюче вікно</translation>
    </message>
    <message>
        <source>Compare with model</source>
        <translation>Порівняти з моделлю</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Тло</translation>
    </message>
    <message>
        <source>Foreground</source>
        <translation>Передній план</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Ліворуч</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Праворуч</translation>
    </message>
    <message>
        <source>Reset picture planes</source>
        <translation>Скинути площини зображень</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; cannot be a file name: it must not be empty or hold &quot;/&quot;, &quot;\&quot;, &quot;..&quot; or control characters.</source>
        <translation>Назва «%1» не може бути назвою файлу: вона не повинна бути порожньою чи містити «/», «\», «..» або керівні символи.</translation>
    </message>
    <message>
        <source>Picture name</source>
        <translation>Назва зображення</translation>
    </message>
    <message>
        <source>Picture already exists</source>
        <translation>Зображення вже існує</translation>
    </message>
    <message>
        <source>Please change name of the picture</source>
        <translation>Змініть назву зображення</translation>
    </message>
    <message>
        <source>The picture file %1 could not be renamed.</source>
        <translation>Не вдалося перейменувати файл зображення %1.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Питання</translation>
    </message>
    <message>
        <source>Do you want delete picture &quot;%1&quot;?</source>
        <translation>Видалити зображення «%1»?</translation>
    </message>
    <message>
        <source>The picture file %1 could not be removed.</source>
        <translation>Не вдалося видалити файл зображення %1.</translation>
    </message>
    <message>
        <source>Selected picture</source>
        <translation>Вибране зображення</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Застосувати</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Apply to new</source>
        <translation>Застосувати до нових</translation>
    </message>
    <message>
        <source>The picture of the view could not be saved to %1.</source>
        <translation>Не вдалося зберегти зображення вигляду в %1.</translation>
    </message>
    <message>
        <source>No temporary file can be made in %1.</source>
        <translation>Не вдається створити тимчасовий файл у %1.</translation>
    </message>
    <message>
        <source>Add picture to the model</source>
        <translation>Додати зображення до моделі</translation>
    </message>
    <message>
        <source>File load error</source>
        <translation>Помилка завантаження файлу</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)</source>
        <translation>Файли зображень (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)</translation>
    </message>
    <message>
        <source>File load error. Format is not recognizable.</source>
        <translation>Помилка завантаження файлу. Формат не розпізнано.</translation>
    </message>
    <message>
        <source>Image files (*.%1)</source>
        <translation>Файли зображень (*.%1)</translation>
    </message>
    <message>
        <source>File save error: %1</source>
        <translation>Помилка збереження файлу: %1</translation>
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
        <translation>Ноги</translation>
    </message>
    <message>
        <source>Posterior</source>
        <translation>Задній</translation>
    </message>
    <message>
        <source>Anterior</source>
        <translation>Передній</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PlaneToPlaneMeasurementWidget</name>
    <message>
        <source>Plane to plane measurement</source>
        <translation>Вимірювання площина–площина</translation>
    </message>
    <message>
        <source>First plane</source>
        <translation>Перша площина</translation>
    </message>
    <message>
        <source>Second plane</source>
        <translation>Друга площина</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ProjectOnPlaneWidget</name>
    <message>
        <source>Project on plane</source>
        <translation>Спроєктувати на площину</translation>
    </message>
    <message>
        <source>Project measurements on plane</source>
        <translation>Спроєктувати вимірювання на площину</translation>
    </message>
    <message>
        <source>Project maxilla teeth measurements on plane</source>
        <translation>Спроєктувати вимірювання зубів верхньої щелепи на площину</translation>
    </message>
    <message>
        <source>Project mandible teeth measurements on plane</source>
        <translation>Спроєктувати вимірювання зубів нижньої щелепи на площину</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>none</source>
        <translation>немає</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::RotatePictureWidget</name>
    <message>
        <source>Rotate</source>
        <translation>Обертати</translation>
    </message>
    <message>
        <source>Crop automaticly</source>
        <translation>Обрізати автоматично</translation>
    </message>
    <message>
        <source>Mirror verticaly</source>
        <translation>Відобразити вертикально</translation>
    </message>
    <message>
        <source>Mirror horizontaly</source>
        <translation>Відобразити горизонтально</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Обернути праворуч</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Обернути ліворуч</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::RusianCardWizard</name>
    <message>
        <source>Pick photo from model pictures</source>
        <translation>Вибрати фото із зображень моделі</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>Вибрати зображення</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Застосувати</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::RusianPluginTabWidget</name>
    <message>
        <source>Apply</source>
        <translation>Застосувати</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>No cephalometry has been made</source>
        <translation>Цефалометрію не виконано</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::STLImportDialog</name>
    <message>
        <source>Center 3D geometry</source>
        <translation>Центрувати 3D-геометрію</translation>
    </message>
    <message>
        <source>Invert 3D geometry</source>
        <translation>Інвертувати 3D-геометрію</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>STL Import options</source>
        <translation>Параметри імпорту STL</translation>
    </message>
    <message>
        <source>Select file import options</source>
        <translation>Виберіть параметри імпорту файлу</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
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
        <translation>Формат файлу</translation>
    </message>
    <message>
        <source>Save to CSV</source>
        <translation>Зберегти в CSV</translation>
    </message>
    <message>
        <source>Save to PDF</source>
        <translation>Зберегти в PDF</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ScanBodiesLibraryDialog</name>
    <message>
        <source>Scan bodies library</source>
        <translation>Бібліотека скан-боді</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Пошук</translation>
    </message>
    <message>
        <source>Use Scan body</source>
        <translation>Використати скан-боді</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Scan bodies import</source>
        <translation>Імпорт скан-боді</translation>
    </message>
    <message>
        <source>Found %1 scan bodies ready to import</source>
        <translation>Знайдено скан-боді, готових до імпорту: %1</translation>
    </message>
    <message>
        <source>Error during importing library</source>
        <translation>Помилка під час імпорту бібліотеки</translation>
    </message>
    <message>
        <source>Imported %1 scan bodies.
Skiped %2 scan bodies.
Overwritten %3 scan bodies.</source>
        <translation>Імпортовано скан-боді: %1.
Пропущено: %2.
Перезаписано: %3.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ScrollTextWidget</name>
    <message>
        <source>Edit note</source>
        <translation>Редагувати нотатку</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::SelectionTabWidget</name>
    <message>
        <source>Selection</source>
        <translation>Виділення</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Почати</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Зупинити</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистити</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Інвертувати</translation>
    </message>
    <message>
        <source>Brush size:</source>
        <translation>Розмір пензля:</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::SemiAutomaticSetupDialog</name>
    <message>
        <source>Semi automatic setup settings</source>
        <translation>Налаштування напівавтоматичного сетапу</translation>
    </message>
    <message>
        <source>Current contour length: </source>
        <translation>Поточна довжина контуру: </translation>
    </message>
    <message>
        <source>Current width 3-3: </source>
        <translation>Поточна ширина 3-3: </translation>
    </message>
    <message>
        <source>Current width 6-6: </source>
        <translation>Поточна ширина 6-6: </translation>
    </message>
    <message>
        <source>Current height: </source>
        <translation>Поточна висота: </translation>
    </message>
    <message>
        <source>Current length: </source>
        <translation>Поточна довжина: </translation>
    </message>
    <message>
        <source>Upper arch</source>
        <translation>Верхня дуга</translation>
    </message>
    <message>
        <source>Lower arch</source>
        <translation>Нижня дуга</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Почати</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Select brackets library</source>
        <translation>Вибрати бібліотеку брекетів</translation>
    </message>
    <message>
        <source>Brackets</source>
        <translation>Брекети</translation>
    </message>
    <message>
        <source>Please select bracket set for upper arch</source>
        <translation>Виберіть набір брекетів для верхньої дуги</translation>
    </message>
    <message>
        <source>Please select bracket set for lower arch</source>
        <translation>Виберіть набір брекетів для нижньої дуги</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::SendFeedbackDialog</name>
    <message>
        <source>Send feedback</source>
        <translation>Надіслати відгук</translation>
    </message>
    <message>
        <source> User info </source>
        <translation> Дані користувача </translation>
    </message>
    <message>
        <source> Feedback info </source>
        <translation> Дані відгуку </translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Ім&apos;я:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>Ел. пошта:</translation>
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
        <translation>Надіслати цей відгук також на мою ел. пошту</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Надіслати</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Email error</source>
        <translation>Помилка ел. пошти</translation>
    </message>
    <message>
        <source>Email is incorrect. Please check and enter again</source>
        <translation>Адреса ел. пошти неправильна. Перевірте та введіть знову</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Сервер</translation>
    </message>
    <message>
        <source>The mail account is not set up.</source>
        <translation>Поштовий обліковий запис не налаштовано.</translation>
    </message>
    <message>
        <source>Message sent!

</source>
        <translation>Повідомлення надіслано!

</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ShortcutsDialog</name>
    <message>
        <source>Remove</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Assign</source>
        <translation>Призначити</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>Відновити типове</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Гаразд</translation>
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
        <translation>Визначити комбінації клавіш</translation>
    </message>
    <message>
        <source>Assign new shortcut</source>
        <translation>Призначити нову комбінацію</translation>
    </message>
    <message>
        <source>Shortcut for selected operation:</source>
        <translation>Комбінація для вибраної операції:</translation>
    </message>
    <message>
        <source>New shortcut is already assigned to:</source>
        <translation>Нову комбінацію вже призначено для:</translation>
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
        <translation>Розрізати 3D-об&apos;єкт площинами</translation>
    </message>
    <message>
        <source>Cut (inside)</source>
        <translation>Розрізати (всередині)</translation>
    </message>
    <message>
        <source>Cut (outside)</source>
        <translation>Розрізати (зовні)</translation>
    </message>
    <message>
        <source>Cut (upper part)</source>
        <translation>Розрізати (верхня частина)</translation>
    </message>
    <message>
        <source>Cut (lower part)</source>
        <translation>Розрізати (нижня частина)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>No point of the cutting polygon is picked yet. Pick its points with right clicks in a 3D view.</source>
        <translation>Ще не вибрано жодної точки багатокутника розрізу. Виберіть його точки правою кнопкою у 3D-вигляді.</translation>
    </message>
    <message>
        <source>The edge from the last point back to the first crosses another edge of the polygon. Cancel and pick the points again.</source>
        <translation>Ребро від останньої точки до першої перетинає інше ребро багатокутника. Скасуйте й виберіть точки знову.</translation>
    </message>
    <message>
        <source>Check if plane &apos;back&apos; and &apos;front&apos; positions are outside object structure</source>
        <translation>Перевірте, чи положення площин «задня» і «передня» лежать поза структурою об&apos;єкта</translation>
    </message>
    <message>
        <source>Cutting 3D object error</source>
        <translation>Помилка розрізання 3D-об&apos;єкта</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::SurgicalGuideDialog</name>
    <message>
        <source>Surgical Guide</source>
        <translation>Хірургічний шаблон</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Інформація</translation>
    </message>
    <message>
        <source>Patient name</source>
        <translation>Ім&apos;я пацієнта</translation>
    </message>
    <message>
        <source>Journal number</source>
        <translation>Номер картки</translation>
    </message>
    <message>
        <source>Virtual surgery plan type</source>
        <translation>Тип плану віртуальної операції</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Верхня щелепа</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Нижня щелепа</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Обидві</translation>
    </message>
    <message>
        <source>Lower jaw objects</source>
        <translation>Об&apos;єкти нижньої щелепи</translation>
    </message>
    <message>
        <source>Before treatment objects</source>
        <translation>Об&apos;єкти до лікування</translation>
    </message>
    <message>
        <source>After treatment objects</source>
        <translation>Об&apos;єкти після лікування</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Друкувати</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::TabVisibility</name>
    <message>
        <source>Move tab up</source>
        <translation>Перемістити вкладку вгору</translation>
    </message>
    <message>
        <source>Move tab down</source>
        <translation>Перемістити вкладку вниз</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::TakePictureDialog</name>
    <message>
        <source>Take picture</source>
        <translation>Зробити знімок</translation>
    </message>
    <message>
        <source>Picture location</source>
        <translation>Розташування зображень</translation>
    </message>
    <message>
        <source>Inside model file</source>
        <translation>У файлі моделі</translation>
    </message>
    <message>
        <source>In global picture directory</source>
        <translation>У глобальному каталозі зображень</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Опис</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Розмір</translation>
    </message>
    <message>
        <source>Keep proportion</source>
        <translation>Зберігати пропорції</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Пікселі</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Дюйми</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Висота</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Якість</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низька</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Висока</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::TeethSegmentationBatchDialog</name>
    <message>
        <source>Add files</source>
        <translation>Додати файли</translation>
    </message>
    <message>
        <source>Remove unselected files</source>
        <translation>Видалити невибрані файли</translation>
    </message>
    <message>
        <source>Select none</source>
        <translation>Зняти виділення</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Teeth segmentation batch mode</source>
        <translation>Режим пакетної сегментації зубів</translation>
    </message>
    <message>
        <source>Added files</source>
        <translation>Додані файли</translation>
    </message>
    <message>
        <source>Adding files to batch mode</source>
        <translation>Додавання файлів до пакетного режиму</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Виділити все</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::TextureQualityDialog</name>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Low quality</source>
        <translation>Низька якість</translation>
    </message>
    <message>
        <source>Standard quality</source>
        <translation>Стандартна якість</translation>
    </message>
    <message>
        <source>High quality (requires more VRAM on graphics card)</source>
        <translation>Висока якість (потребує більше VRAM відеокарти)</translation>
    </message>
    <message>
        <source>Volume texture quality</source>
        <translation>Якість текстури об&apos;єму</translation>
    </message>
    <message>
        <source>Select quality of volume visualization</source>
        <translation>Виберіть якість візуалізації об&apos;єму</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::TipDialog</name>
    <message>
        <source>Tips</source>
        <translation>Поради</translation>
    </message>
    <message>
        <source>Show tips</source>
        <translation>Показувати поради</translation>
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
        <translation>Колір зуба</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Палітра</translation>
    </message>
    <message>
        <source>Apply to all teeth</source>
        <translation>Застосувати до всіх зубів</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Custom color</source>
        <translation>Власний колір</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::TreatmentScheduleWizard</name>
    <message>
        <source>Treatment schedule</source>
        <translation>План лікування</translation>
    </message>
    <message>
        <source>1. Main problem</source>
        <translation>1. Основна проблема</translation>
    </message>
    <message>
        <source>2. Do this person need pre-treatment orthodontic?</source>
        <translation>2. Чи потребує ця особа передортодонтичного лікування?</translation>
    </message>
    <message>
        <source>3. Diagnosis</source>
        <translation>3. Діагноз</translation>
    </message>
    <message>
        <source>4. Treatment schedule</source>
        <translation>4. План лікування</translation>
    </message>
    <message>
        <source>5. Other info</source>
        <translation>5. Інша інформація</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Назва апарата</translation>
    </message>
    <message>
        <source>Device time</source>
        <translation>Час апарата</translation>
    </message>
    <message>
        <source>Add device</source>
        <translation>Додати апарат</translation>
    </message>
    <message>
        <source>Save device</source>
        <translation>Зберегти апарат</translation>
    </message>
    <message>
        <source>Remove selected device</source>
        <translation>Видалити вибраний апарат</translation>
    </message>
    <message>
        <source>Please fill device&apos;s name</source>
        <translation>Введіть назву апарата</translation>
    </message>
    <message>
        <source>Add device info</source>
        <translation>Додати інформацію про апарат</translation>
    </message>
    <message>
        <source>Wire name</source>
        <translation>Назва дуги</translation>
    </message>
    <message>
        <source>Wire time</source>
        <translation>Час дуги</translation>
    </message>
    <message>
        <source>Add Wire</source>
        <translation>Додати дугу</translation>
    </message>
    <message>
        <source>Save Wire</source>
        <translation>Зберегти дугу</translation>
    </message>
    <message>
        <source>Remove selected Wire</source>
        <translation>Видалити вибрану дугу</translation>
    </message>
    <message>
        <source>Please fill wire&apos;s name</source>
        <translation>Введіть назву дуги</translation>
    </message>
    <message>
        <source>Add wire info</source>
        <translation>Додати інформацію про дугу</translation>
    </message>
    <message>
        <source>Treatment name</source>
        <translation>Назва лікування</translation>
    </message>
    <message>
        <source>Treatment time</source>
        <translation>Час лікування</translation>
    </message>
    <message>
        <source>Add Treatment</source>
        <translation>Додати лікування</translation>
    </message>
    <message>
        <source>Save Treatment</source>
        <translation>Зберегти лікування</translation>
    </message>
    <message>
        <source>Remove selected Treatment</source>
        <translation>Видалити вибране лікування</translation>
    </message>
    <message>
        <source>Please fill treatment&apos;s name</source>
        <translation>Введіть назву лікування</translation>
    </message>
    <message>
        <source>Add treatment info</source>
        <translation>Додати інформацію про лікування</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>ТАК</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>НІ</translation>
    </message>
    <message>
        <source>Treatment goal</source>
        <translation>Мета лікування</translation>
    </message>
    <message>
        <source>Treatment main description</source>
        <translation>Основний опис лікування</translation>
    </message>
    <message>
        <source>Used brackets</source>
        <translation>Використані брекети</translation>
    </message>
    <message>
        <source>Used medical devices</source>
        <translation>Використані медичні вироби</translation>
    </message>
    <message>
        <source>Wires</source>
        <translation>Дуги</translation>
    </message>
    <message>
        <source>Visits frequency</source>
        <translation>Частота візитів</translation>
    </message>
    <message>
        <source>Additional treatments</source>
        <translation>Додаткові види лікування</translation>
    </message>
    <message>
        <source>Treatment recomendations</source>
        <translation>Рекомендації щодо лікування</translation>
    </message>
    <message>
        <source>Retention recomendations</source>
        <translation>Рекомендації щодо ретенції</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Опис</translation>
    </message>
    <message>
        <source>Defined sequences</source>
        <translation>Визначені послідовності</translation>
    </message>
    <message>
        <source>Add sequence for crowding &lt; 4 mm</source>
        <translation>Додати послідовність для скупченості &lt; 4 мм</translation>
    </message>
    <message>
        <source>Add sequence for crowding &gt; 4 mm</source>
        <translation>Додати послідовність для скупченості &gt; 4 мм</translation>
    </message>
    <message>
        <source>Please enter correct number of weeks</source>
        <translation>Введіть правильну кількість тижнів</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::VectorsTabWidget</name>
    <message>
        <source>Vectors</source>
        <translation>Вектори</translation>
    </message>
    <message>
        <source>Show vector lines</source>
        <translation>Показати лінії векторів</translation>
    </message>
    <message>
        <source>Add new calculation</source>
        <translation>Додати новий розрахунок</translation>
    </message>
    <message>
        <source>Add new vector</source>
        <translation>Додати новий вектор</translation>
    </message>
    <message>
        <source>Calculations</source>
        <translation>Розрахунки</translation>
    </message>
    <message>
        <source>Input vectors</source>
        <translation>Вхідні вектори</translation>
    </message>
    <message>
        <source>Change vector magnitude</source>
        <translation>Змінити величину вектора</translation>
    </message>
    <message>
        <source>Align view to plane</source>
        <translation>Вирівняти вигляд за площиною</translation>
    </message>
    <message>
        <source>Change calculation name</source>
        <translation>Змінити назву розрахунку</translation>
    </message>
    <message>
        <source>Remove calculation</source>
        <translation>Видалити розрахунок</translation>
    </message>
    <message>
        <source>Make calculation copy</source>
        <translation>Створити копію розрахунку</translation>
    </message>
    <message>
        <source>Show vector coordinates</source>
        <translation>Показати координати вектора</translation>
    </message>
    <message>
        <source>Current selected calculation: </source>
        <translation>Поточний вибраний розрахунок: </translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Вхідні дані</translation>
    </message>
    <message>
        <source>Add new vector by double click on model</source>
        <translation>Додати новий вектор подвійним клацанням на моделі</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Результати</translation>
    </message>
    <message>
        <source>Cut by plane</source>
        <translation>Розрізати площиною</translation>
    </message>
    <message>
        <source>Clear cut</source>
        <translation>Очистити розріз</translation>
    </message>
    <message>
        <source>Distance to plane from second POA</source>
        <translation>Відстань до площини від другої точки прикладання</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>Create new calculation first!</source>
        <translation>Спочатку створіть новий розрахунок!</translation>
    </message>
    <message>
        <source>Calculation #</source>
        <translation>Розрахунок №</translation>
    </message>
    <message>
        <source>Position </source>
        <translation>Положення </translation>
    </message>
    <message>
        <source>Rotation </source>
        <translation>Обертання </translation>
    </message>
    <message>
        <source>Force:</source>
        <translation>Сила:</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Створити</translation>
    </message>
    <message>
        <source>Errir</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>Cant add more vectors to this calculation</source>
        <translation>Неможливо додати більше векторів до цього розрахунку</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Розрахунок</translation>
    </message>
    <message>
        <source>Input calculation name:</source>
        <translation>Введіть назву розрахунку:</translation>
    </message>
    <message>
        <source>Remove?</source>
        <translation>Видалити?</translation>
    </message>
    <message>
        <source>Do you want remove this calculation? This action can not be undone!</source>
        <translation>Видалити цей розрахунок? Цю дію не можна скасувати!</translation>
    </message>
    <message>
        <source>Vector force</source>
        <translation>Сила вектора</translation>
    </message>
    <message>
        <source>Input new vector force in</source>
        <translation>Введіть нову силу вектора в</translation>
    </message>
    <message>
        <source>Start point</source>
        <translation>Початкова точка</translation>
    </message>
    <message>
        <source>Vector coordinates</source>
        <translation>Координати вектора</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::VersionHistoryDialog</name>
    <message>
        <source>Vexaplan version 3.0</source>
        <translation>Vexaplan версія 3.0</translation>
    </message>
    <message>
        <source>MacOS support</source>
        <translation>Підтримка macOS</translation>
    </message>
    <message>
        <source>Undo/Redo support in all functions</source>
        <translation>Скасування/повторення в усіх функціях</translation>
    </message>
    <message>
        <source>Teeth segmentation support</source>
        <translation>Підтримка сегментації зубів</translation>
    </message>
    <message>
        <source>Different skins</source>
        <translation>Різні оформлення</translation>
    </message>
    <message>
        <source>Multiple planes support</source>
        <translation>Підтримка кількох площин</translation>
    </message>
    <message>
        <source>Vexaplan version 2.8</source>
        <translation>Vexaplan версія 2.8</translation>
    </message>
    <message>
        <source>Adding and calibrating images to the model</source>
        <translation>Додавання та калібрування зображень у моделі</translation>
    </message>
    <message>
        <source>Superimposition of condyle points using XRay picture</source>
        <translation>Суміщення точок виростків за рентгенівським знімком</translation>
    </message>
    <message>
        <source>1:1 model printouts</source>
        <translation>Друк моделей 1:1</translation>
    </message>
    <message>
        <source>Changes in STL export</source>
        <translation>Зміни в експорті STL</translation>
    </message>
    <message>
        <source>Vexaplan version 2.6</source>
        <translation>Vexaplan версія 2.6</translation>
    </message>
    <message>
        <source>Teeth with brackets placement on arches</source>
        <translation>Розміщення зубів із брекетами на дугах</translation>
    </message>
    <message>
        <source>Virtual articulator</source>
        <translation>Віртуальний артикулятор</translation>
    </message>
    <message>
        <source>Export to STL</source>
        <translation>Експорт у STL</translation>
    </message>
    <message>
        <source>Calculation of the best occlusion translation</source>
        <translation>Розрахунок переміщення для найкращої оклюзії</translation>
    </message>
    <message>
        <source>Vexaplan version 2.4</source>
        <translation>Vexaplan версія 2.4</translation>
    </message>
    <message>
        <source>3 types of grid in all dimensions</source>
        <translation>3 типи сітки в усіх вимірах</translation>
    </message>
    <message>
        <source>Additional text help (guide) to overjet</source>
        <translation>Додаткова текстова довідка (гід) для сагітального перекриття</translation>
    </message>
    <message>
        <source>Symetry calculated along grid</source>
        <translation>Симетрія, розрахована вздовж сітки</translation>
    </message>
    <message>
        <source>New tab with pictures</source>
        <translation>Нова вкладка із зображеннями</translation>
    </message>
    <message>
        <source>Vexaplan version 2.0</source>
        <translation>Vexaplan версія 2.0</translation>
    </message>
    <message>
        <source>PAR-index analysis</source>
        <translation>Аналіз індексу PAR</translation>
    </message>
    <message>
        <source>3D occlusion</source>
        <translation>3D-оклюзія</translation>
    </message>
    <message>
        <source>&apos;Shadow tooth&apos; with initial position for setup tooth movement</source>
        <translation>«Зуб-тінь» із початковим положенням для руху зубів у сетапі</translation>
    </message>
    <message>
        <source>Lock arch position possibility</source>
        <translation>Можливість заблокувати положення дуги</translation>
    </message>
    <message>
        <source>Vexaplan version 1.6</source>
        <translation>Vexaplan версія 1.6</translation>
    </message>
    <message>
        <source>Guides tool</source>
        <translation>Інструмент гідів</translation>
    </message>
    <message>
        <source>New language versions and automatical handling of them</source>
        <translation>Нові мовні версії та їх автоматичне опрацювання</translation>
    </message>
    <message>
        <source>Showing and handling 3D arch</source>
        <translation>Показ і опрацювання 3D-дуги</translation>
    </message>
    <message>
        <source>Vexaplan version 1.4</source>
        <translation>Vexaplan версія 1.4</translation>
    </message>
    <message>
        <source>Arch length measurements</source>
        <translation>Вимірювання довжини дуги</translation>
    </message>
    <message>
        <source>Ruler (visibility is configurable)</source>
        <translation>Лінійка (видимість налаштовується)</translation>
    </message>
    <message>
        <source>Configuration of decimal separator</source>
        <translation>Налаштування десяткового роздільника</translation>
    </message>
    <message>
        <source>Vexaplan version 1.2</source>
        <translation>Vexaplan версія 1.2</translation>
    </message>
    <message>
        <source>Improved teeth transparency</source>
        <translation>Покращена прозорість зубів</translation>
    </message>
    <message>
        <source>Right panel possible to hide</source>
        <translation>Можливість сховати праву панель</translation>
    </message>
    <message>
        <source>Memory of last read model path</source>
        <translation>Запам&apos;ятовування останнього шляху читання моделей</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Version history</source>
        <translation>Історія версій</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ViewPictureWidget</name>
    <message>
        <source>View picture</source>
        <translation>Перегляд зображення</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Калібрувати</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Корекції</translation>
    </message>
    <message>
        <source>Length [mm]</source>
        <translation>Довжина [мм]</translation>
    </message>
    <message>
        <source>Set picture as cephalometry</source>
        <translation>Встановити зображення як цефалометрію</translation>
    </message>
    <message>
        <source>Nose direction</source>
        <translation>Напрямок носа</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Праворуч</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Ліворуч</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Mirror vertically</source>
        <translation>Відобразити вертикально</translation>
    </message>
    <message>
        <source>Mirror horizontally</source>
        <translation>Відобразити горизонтально</translation>
    </message>
    <message>
        <source>Right mouse click to pick first calibration point</source>
        <translation>Клацніть правою кнопкою миші, щоб вибрати першу точку калібрування</translation>
    </message>
    <message>
        <source>Right mouse click to pick second calibration point</source>
        <translation>Клацніть правою кнопкою миші, щоб вибрати другу точку калібрування</translation>
    </message>
    <message>
        <source>Set the distance of the points in Length [mm] and press Calibrate</source>
        <translation>Задайте відстань між точками в полі Довжина [мм] і натисніть Калібрувати</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Калібрування</translation>
    </message>
    <message>
        <source>The calibrated picture would be larger than a picture may be stored. Pick two points further apart or give a shorter length.</source>
        <translation>Відкаліброване зображення було б більшим, ніж можна зберегти. Виберіть дві точки, віддаленіші одна від одної, або задайте меншу довжину.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::VirtualArticulatorTabWidget</name>
    <message>
        <source>Pick condyle points</source>
        <translation>Виберіть точки виростків</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Rotation around condyles</source>
        <translation>Обертання навколо виростків</translation>
    </message>
    <message>
        <source>Rotation around right condyle</source>
        <translation>Обертання навколо правого виростка</translation>
    </message>
    <message>
        <source>Rotation around left condyle</source>
        <translation>Обертання навколо лівого виростка</translation>
    </message>
    <message>
        <source>Protrusion</source>
        <translation>Протрузія</translation>
    </message>
    <message>
        <source>Articulator examine</source>
        <translation>Дослідження артикулятором</translation>
    </message>
    <message>
        <source>Right condyle eminence angle</source>
        <translation>Кут суглобового горбка правого виростка</translation>
    </message>
    <message>
        <source>Left condyle eminence angle</source>
        <translation>Кут суглобового горбка лівого виростка</translation>
    </message>
    <message>
        <source>XRay picture</source>
        <translation>Рентгенівський знімок</translation>
    </message>
    <message>
        <source>Front XRay picture</source>
        <translation>Фронтальний рентгенівський знімок</translation>
    </message>
    <message>
        <source>Show animation</source>
        <translation>Показати анімацію</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>градусів</translation>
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
        <translation>Обертання</translation>
    </message>
    <message>
        <source>y</source>
        <translation>y</translation>
    </message>
    <message>
        <source>none</source>
        <translation>немає</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ручний</translation>
    </message>
    <message>
        <source>Duzirurud</source>
        <translation>Duzirurud</translation>
    </message>
    <message>
        <source>Opening</source>
        <translation>Відкривання</translation>
    </message>
    <message>
        <source>Laterotrusion</source>
        <translation>Латеротрузія</translation>
    </message>
    <message>
        <source>Posselt Front</source>
        <translation>Posselt фронтальний</translation>
    </message>
    <message>
        <source>MVC</source>
        <translation>MVC</translation>
    </message>
    <message>
        <source>Chewing Right</source>
        <translation>Жування праворуч</translation>
    </message>
    <message>
        <source>Chewing Left</source>
        <translation>Жування ліворуч</translation>
    </message>
    <message>
        <source>Chewing</source>
        <translation>Жування</translation>
    </message>
    <message>
        <source>Unknown examine</source>
        <translation>Невідоме дослідження</translation>
    </message>
    <message>
        <source>The device has no vertex left of the middle: the left condyle point is put at the middle.</source>
        <translation>Пристрій не має вершин ліворуч від середини: точку лівого виростка поставлено посередині.</translation>
    </message>
    <message>
        <source>The device has no vertex right of the middle: the right condyle point is put at the middle.</source>
        <translation>Пристрій не має вершин праворуч від середини: точку правого виростка поставлено посередині.</translation>
    </message>
    <message>
        <source>The device has no vertex off the middle: both condyle points are put at the middle.</source>
        <translation>Пристрій не має вершин поза серединою: обидві точки виростків поставлено посередині.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::WaferTabWidget</name>
    <message>
        <source>Height</source>
        <translation>Висота</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Верхня щелепа</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Нижня щелепа</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показати</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Створити</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Creating wafer...</source>
        <translation>Створення хірургічного сплінта...</translation>
    </message>
    <message>
        <source>Wafer</source>
        <translation>Хірургічний сплінт</translation>
    </message>
    <message>
        <source>Show the wafer first.</source>
        <translation>Спочатку покажіть хірургічний сплінт.</translation>
    </message>
    <message>
        <source>No tooth but the third molars carries a placed and accepted bracket.</source>
        <translation>Жоден зуб, окрім третіх молярів, не має поставленого й прийнятого брекета.</translation>
    </message>
    <message>
        <source>Creating wafer error</source>
        <translation>Помилка створення хірургічного сплінта</translation>
    </message>
    <message>
        <source>Error during wafer creation</source>
        <translation>Помилка під час створення хірургічного сплінта</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::WhereAddResources</name>
    <message>
        <source>Where to add?</source>
        <translation>Куди додати?</translation>
    </message>
    <message>
        <source>Main model</source>
        <translation>Основна модель</translation>
    </message>
    <message>
        <source>Active model</source>
        <translation>Активна модель</translation>
    </message>
    <message>
        <source>Where do you want to add resources?</source>
        <translation>Куди ви хочете додати ресурси?</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::WizardFrame</name>
    <message>
        <source>Accept</source>
        <translation>Прийняти</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::YesNoDialog</name>
    <message>
        <source>Yes</source>
        <translation>Так</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ні</translation>
    </message>
</context>
<context>
    <name>Zelk::FTP::Downloader</name>
    <message>
        <source>Change dir error</source>
        <translation>Помилка зміни каталогу</translation>
    </message>
    <message>
        <source>Change dir error (timeout)</source>
        <translation>Помилка зміни каталогу (час вичерпано)</translation>
    </message>
    <message>
        <source>Can not open file for writing</source>
        <translation>Не вдається відкрити файл для запису</translation>
    </message>
    <message>
        <source>Get file error</source>
        <translation>Помилка отримання файлу</translation>
    </message>
    <message>
        <source>Get file error (timeout)</source>
        <translation>Помилка отримання файлу (час вичерпано)</translation>
    </message>
    <message>
        <source>Delete file error</source>
        <translation>Помилка видалення файлу</translation>
    </message>
    <message>
        <source>File delete error (timeout)</source>
        <translation>Помилка видалення файлу (час вичерпано)</translation>
    </message>
    <message>
        <source>Rename file error</source>
        <translation>Помилка перейменування файлу</translation>
    </message>
</context>
<context>
    <name>Zelk::FTP::FtpClient</name>
    <message>
        <source>Operation aborted</source>
        <translation>Операцію перервано</translation>
    </message>
    <message>
        <source>No server host given</source>
        <translation>Не вказано хост сервера</translation>
    </message>
    <message>
        <source>The server sent no greeting</source>
        <translation>Сервер не надіслав привітання</translation>
    </message>
    <message>
        <source>Unexpected server greeting: %1</source>
        <translation>Неочікуване привітання сервера: %1</translation>
    </message>
    <message>
        <source>Invalid directory name</source>
        <translation>Недійсна назва каталогу</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>Недійсна назва файлу</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Бракує пам&apos;яті</translation>
    </message>
    <message>
        <source>The target of the download is not open for writing</source>
        <translation>Ціль завантаження не відкрито для запису</translation>
    </message>
    <message>
        <source>No source for the upload</source>
        <translation>Немає джерела для вивантаження</translation>
    </message>
    <message>
        <source>The source of the upload is not readable</source>
        <translation>Джерело вивантаження неможливо прочитати</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Немає з&apos;єднання</translation>
    </message>
    <message>
        <source>Could not start the FTP session</source>
        <translation>Не вдалося почати сеанс FTP</translation>
    </message>
    <message>
        <source>Could not write the downloaded data: %1</source>
        <translation>Не вдалося записати завантажені дані: %1</translation>
    </message>
    <message>
        <source>The certificate of the server %1 is not trusted by this system (%2)</source>
        <translation>Сертифікат сервера %1 не є довіреним у цій системі (%2)</translation>
    </message>
    <message>
        <source>The server did not take the whole upload</source>
        <translation>Сервер не прийняв усього вивантаження</translation>
    </message>
</context>
<context>
    <name>Zelk::FTP::FtpHandler</name>
    <message>
        <source>connecting to the order server</source>
        <translation>з&apos;єднання із сервером замовлень</translation>
    </message>
    <message>
        <source>logging in to the order server</source>
        <translation>вхід на сервер замовлень</translation>
    </message>
    <message>
        <source>closing the connection</source>
        <translation>закриття з&apos;єднання</translation>
    </message>
    <message>
        <source>The order server did not complete the request (%1).</source>
        <translation>Сервер замовлень не виконав запит (%1).</translation>
    </message>
    <message>
        <source>The order server did not complete the request (%1): %2</source>
        <translation>Сервер замовлень не виконав запит (%1): %2</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Не вдалося записати %1: %2</translation>
    </message>
    <message>
        <source>Could not read the file to upload: %1</source>
        <translation>Не вдалося прочитати файл для вивантаження: %1</translation>
    </message>
    <message>
        <source>The client id and the bar code must be numbers.</source>
        <translation>ID клієнта та штрихкод мають бути числами.</translation>
    </message>
    <message>
        <source>entering %1</source>
        <translation>вхід до %1</translation>
    </message>
    <message>
        <source>listing %1</source>
        <translation>перелік %1</translation>
    </message>
    <message>
        <source>creating %1</source>
        <translation>створення %1</translation>
    </message>
    <message>
        <source>downloading %1</source>
        <translation>завантаження %1</translation>
    </message>
    <message>
        <source>deleting %1</source>
        <translation>видалення %1</translation>
    </message>
    <message>
        <source>entering the client directory</source>
        <translation>вхід до каталогу клієнта</translation>
    </message>
    <message>
        <source>listing the client directory</source>
        <translation>перелік каталогу клієнта</translation>
    </message>
    <message>
        <source>reading order %1</source>
        <translation>читання замовлення %1</translation>
    </message>
    <message>
        <source>reading the record of order %1</source>
        <translation>читання запису замовлення %1</translation>
    </message>
    <message>
        <source>returning to the client directory</source>
        <translation>повернення до каталогу клієнта</translation>
    </message>
    <message>
        <source>entering the order directory</source>
        <translation>вхід до каталогу замовлення</translation>
    </message>
    <message>
        <source>listing the order directory</source>
        <translation>перелік каталогу замовлення</translation>
    </message>
    <message>
        <source>renaming %1</source>
        <translation>перейменування %1</translation>
    </message>
    <message>
        <source>Local or remote file path are empty.</source>
        <translation>Шлях до локального або віддаленого файлу порожній.</translation>
    </message>
    <message>
        <source>Local file do not exists.</source>
        <translation>Локальний файл не існує.</translation>
    </message>
    <message>
        <source>Could not remove existing file in temporary directory.</source>
        <translation>Не вдалося видалити наявний файл у тимчасовому каталозі.</translation>
    </message>
    <message>
        <source>Could not copy file to temporary directory.</source>
        <translation>Не вдалося скопіювати файл у тимчасовий каталог.</translation>
    </message>
    <message>
        <source>uploading %1</source>
        <translation>вивантаження %1</translation>
    </message>
    <message>
        <source>Could not remove file in temporary directory.</source>
        <translation>Не вдалося видалити файл у тимчасовому каталозі.</translation>
    </message>
    <message>
        <source>Model is being examined. Contact Halvec&apos;s office for more information.</source>
        <translation>Модель перевіряється. Для докладнішої інформації зверніться до офісу Halvec.</translation>
    </message>
    <message>
        <source>Order for alingers is pending. Contact Halvec&apos;s office for more information.</source>
        <translation>Замовлення елайнерів очікує. Для докладнішої інформації зверніться до офісу Halvec.</translation>
    </message>
    <message>
        <source>Unrecognized error. Please contact Halvec&apos;s office for more information.</source>
        <translation>Нерозпізнана помилка. Для докладнішої інформації зверніться до офісу Halvec.</translation>
    </message>
    <message>
        <source>reading the order record</source>
        <translation>читання запису замовлення</translation>
    </message>
    <message>
        <source>Please enter patient&apos;s full name</source>
        <translation>Введіть повне ім&apos;я пацієнта</translation>
    </message>
    <message>
        <source>The patient&apos;s full name is required.</source>
        <translation>Потрібне повне ім&apos;я пацієнта.</translation>
    </message>
    <message>
        <source>uploading the order record</source>
        <translation>вивантаження запису замовлення</translation>
    </message>
    <message>
        <source>There is a order pending. Do you want to start new process for this model?</source>
        <translation>Є замовлення, що очікує. Почати новий процес для цієї моделі?</translation>
    </message>
    <message>
        <source>Order already placed. Contact Halvec&apos;s office for more information</source>
        <translation>Замовлення вже зроблено. Для докладнішої інформації зверніться до офісу Halvec</translation>
    </message>
</context>
<context>
    <name>Zelk::FTP::TransferThread</name>
    <message>
        <source>Server connection error</source>
        <translation>Помилка з&apos;єднання із сервером</translation>
    </message>
    <message>
        <source>Server connection error (timeout)</source>
        <translation>Помилка з&apos;єднання із сервером (час вичерпано)</translation>
    </message>
    <message>
        <source>Server login error (wrong user or password)</source>
        <translation>Помилка входу на сервер (неправильний користувач або пароль)</translation>
    </message>
    <message>
        <source>Server login error: %1</source>
        <translation>Помилка входу на сервер: %1</translation>
    </message>
    <message>
        <source>Server login error (timeout)</source>
        <translation>Помилка входу на сервер (час вичерпано)</translation>
    </message>
</context>
<context>
    <name>Zelk::FTP::Uploader</name>
    <message>
        <source>Create dir error (timeout)</source>
        <translation>Помилка створення каталогу (час вичерпано)</translation>
    </message>
    <message>
        <source>Change dir error</source>
        <translation>Помилка зміни каталогу</translation>
    </message>
    <message>
        <source>Change dir error (timeout)</source>
        <translation>Помилка зміни каталогу (час вичерпано)</translation>
    </message>
    <message>
        <source>Put file error</source>
        <translation>Помилка надсилання файлу</translation>
    </message>
    <message>
        <source>Put file error (timeout)</source>
        <translation>Помилка надсилання файлу (час вичерпано)</translation>
    </message>
    <message>
        <source>File delete error (timeout)</source>
        <translation>Помилка видалення файлу (час вичерпано)</translation>
    </message>
    <message>
        <source>File rename error</source>
        <translation>Помилка перейменування файлу</translation>
    </message>
    <message>
        <source>File rename error (timeout)</source>
        <translation>Помилка перейменування файлу (час вичерпано)</translation>
    </message>
</context>
<context>
    <name>Zelk::Implants::ImplantInserter</name>
    <message>
        <source>Implant placing</source>
        <translation>Встановлення імпланта</translation>
    </message>
    <message>
        <source>You already have an implant on tooth %1. Are you sure you want to replace it?</source>
        <translation>На зубі %1 уже є імплант. Ви впевнені, що хочете його замінити?</translation>
    </message>
</context>
<context>
    <name>Zelk::Utils::APIUtils</name>
    <message>
        <source>Another model is being downloaded.</source>
        <translation>Завантажується інша модель.</translation>
    </message>
    <message>
        <source>The order service cannot be reached: %1</source>
        <translation>Служба замовлень недоступна: %1</translation>
    </message>
    <message>
        <source>The order service refused the log-in (HTTP %1).</source>
        <translation>Служба замовлень відмовила у вході (HTTP %1).</translation>
    </message>
    <message>
        <source>the answer is not a list</source>
        <translation>відповідь не є списком</translation>
    </message>
    <message>
        <source>HTTP %1</source>
        <translation>HTTP %1</translation>
    </message>
    <message>
        <source>The model could not be downloaded: %1</source>
        <translation>Не вдалося завантажити модель: %1</translation>
    </message>
</context>
<context>
    <name>Zelk::Utils::EmailIUtils</name>
    <message>
        <source>Couldn&apos;t open the file

</source>
        <translation>Не вдалося відкрити файл

</translation>
    </message>
    <message>
        <source>The server closed the connection</source>
        <translation>Сервер закрив з&apos;єднання</translation>
    </message>
    <message>
        <source>Unexpected reply from SMTP server:

</source>
        <translation>Неочікувана відповідь сервера SMTP:

</translation>
    </message>
    <message>
        <source>The connection to the mail server is not encrypted</source>
        <translation>З&apos;єднання з поштовим сервером не зашифроване</translation>
    </message>
    <message>
        <source>Failed to send message</source>
        <translation>Не вдалося надіслати повідомлення</translation>
    </message>
    <message>
        <source>The mail server did not answer in time</source>
        <translation>Поштовий сервер не відповів вчасно</translation>
    </message>
</context>
<context>
    <name>Zelk::Utils::HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Зад</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Вперед</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Зміст</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Пошук</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Знайти</translation>
    </message>
    <message>
        <source>Help - %1</source>
        <translation>Довідка - %1</translation>
    </message>
</context>
</TS>
