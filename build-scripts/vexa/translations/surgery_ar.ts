<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>AlignersPdfGenerator</name>
    <message>
        <source>Aligners report</source>
        <translation>تقرير المصففات</translation>
    </message>
</context>
<context>
    <name>ArchiveFile</name>
    <message>
        <source>the archive key is not valid</source>
        <translation>مفتاح الأرشيف غير صالح</translation>
    </message>
    <message>
        <source>the file is too short to be an archive</source>
        <translation>الملف أقصر من أن يكون أرشيفًا</translation>
    </message>
    <message>
        <source>the file is not an archive of this program</source>
        <translation>الملف ليس أرشيفًا لهذا البرنامج</translation>
    </message>
    <message>
        <source>the archive is cut short</source>
        <translation>الأرشيف مقطوع</translation>
    </message>
    <message>
        <source>the archive is damaged</source>
        <translation>الأرشيف تالف</translation>
    </message>
    <message>
        <source>the entry is too large</source>
        <translation>المدخل كبير جدًا</translation>
    </message>
    <message>
        <source>an entry could not be copied</source>
        <translation>تعذر نسخ مدخل</translation>
    </message>
</context>
<context>
    <name>AttachmentDialogCommands</name>
    <message>
        <source>Attachments</source>
        <translation>الملحقات</translation>
    </message>
    <message>
        <source>No attachment library is loaded.</source>
        <translation>لم يتم تحميل مكتبة الملحقات.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>Modifying attachment may influence existing aligners treatment</source>
        <translation>قد يؤثر تعديل الملحق على علاج المصففات الحالي</translation>
    </message>
    <message>
        <source>Don&apos;t show this warning again</source>
        <translation>لا تعرض هذا التحذير مرة أخرى</translation>
    </message>
</context>
<context>
    <name>Axis</name>
    <message>
        <source>Sagittal</source>
        <translation>سهمي</translation>
    </message>
    <message>
        <source>Axial</source>
        <translation>محوري</translation>
    </message>
    <message>
        <source>Coronal</source>
        <translation>إكليلي</translation>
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
        <translation>مركز السرج التركي، الحفرة النخامية في العظم الوتدي</translation>
    </message>
    <message>
        <source>Nasion</source>
        <translation>Nasion</translation>
    </message>
    <message>
        <source>Most anterior point of the frontonasal suture</source>
        <translation>النقطة الأكثر أمامية من الدرز الجبهي الأنفي</translation>
    </message>
    <message>
        <source>Subspinale</source>
        <translation>Subspinale</translation>
    </message>
    <message>
        <source>Deepest point of the anterior contour of the maxilla, between the anterior nasal spine and the alveolar crest</source>
        <translation>أعمق نقطة في المحيط الأمامي للفك العلوي، بين الشوكة الأنفية الأمامية والحافة السنخية</translation>
    </message>
    <message>
        <source>Supramentale</source>
        <translation>Supramentale</translation>
    </message>
    <message>
        <source>Deepest point of the anterior contour of the mandibular symphysis, between the alveolar crest and pogonion</source>
        <translation>أعمق نقطة في المحيط الأمامي لارتفاق الفك السفلي، بين الحافة السنخية ونقطة البوغونيون</translation>
    </message>
    <message>
        <source>Pogonion</source>
        <translation>Pogonion</translation>
    </message>
    <message>
        <source>Most anterior point of the bony chin</source>
        <translation>النقطة الأكثر أمامية من الذقن العظمية</translation>
    </message>
    <message>
        <source>Menton</source>
        <translation>Menton</translation>
    </message>
    <message>
        <source>Lowest point of the mandibular symphysis</source>
        <translation>أدنى نقطة في ارتفاق الفك السفلي</translation>
    </message>
    <message>
        <source>Gonion</source>
        <translation>Gonion</translation>
    </message>
    <message>
        <source>Most posterior and inferior point on the angle of the mandible, where the ramus and the lower border meet</source>
        <translation>النقطة الأكثر خلفية وسفلية على زاوية الفك السفلي، حيث يلتقي الرأد بالحافة السفلية</translation>
    </message>
    <message>
        <source>Gnathion</source>
        <translation>Gnathion</translation>
    </message>
    <message>
        <source>Midway between pogonion and menton on the contour of the chin</source>
        <translation>في منتصف المسافة بين البوغونيون والمنتون على محيط الذقن</translation>
    </message>
    <message>
        <source>Upper incisor tip</source>
        <translation>حافة القاطعة العلوية</translation>
    </message>
    <message>
        <source>Incisal edge of the most prominent upper central incisor</source>
        <translation>الحافة القاطعة للقاطعة المركزية العلوية الأكثر بروزًا</translation>
    </message>
    <message>
        <source>Upper incisor apex</source>
        <translation>ذروة القاطعة العلوية</translation>
    </message>
    <message>
        <source>Root apex of the same upper central incisor</source>
        <translation>ذروة جذر القاطعة المركزية العلوية نفسها</translation>
    </message>
    <message>
        <source>Lower incisor tip</source>
        <translation>حافة القاطعة السفلية</translation>
    </message>
    <message>
        <source>Incisal edge of the most prominent lower central incisor</source>
        <translation>الحافة القاطعة للقاطعة المركزية السفلية الأكثر بروزًا</translation>
    </message>
    <message>
        <source>Lower incisor apex</source>
        <translation>ذروة القاطعة السفلية</translation>
    </message>
    <message>
        <source>Root apex of the same lower central incisor</source>
        <translation>ذروة جذر القاطعة المركزية السفلية نفسها</translation>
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
        <translation>المستوى الفكي السفلي</translation>
    </message>
    <message>
        <source>Upper incisor axis</source>
        <translation>محور القاطعة العلوية</translation>
    </message>
    <message>
        <source>Lower incisor axis</source>
        <translation>محور القاطعة السفلية</translation>
    </message>
    <message>
        <source>Skeletal</source>
        <translation>هيكلية</translation>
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
        <translation>SN إلى المستوى الفكي السفلي</translation>
    </message>
    <message>
        <source>Dental</source>
        <translation>سنية</translation>
    </message>
    <message>
        <source>Upper incisor to NA (angle)</source>
        <translation>القاطعة العلوية إلى NA (زاوية)</translation>
    </message>
    <message>
        <source>Upper incisor to NA (distance)</source>
        <translation>القاطعة العلوية إلى NA (مسافة)</translation>
    </message>
    <message>
        <source>Lower incisor to NB (angle)</source>
        <translation>القاطعة السفلية إلى NB (زاوية)</translation>
    </message>
    <message>
        <source>Lower incisor to NB (distance)</source>
        <translation>القاطعة السفلية إلى NB (مسافة)</translation>
    </message>
    <message>
        <source>Interincisal angle</source>
        <translation>الزاوية بين القاطعتين</translation>
    </message>
    <message>
        <source>deg</source>
        <translation>درجة</translation>
    </message>
</context>
<context>
    <name>CephalometryTabWidget</name>
    <message>
        <source>LP</source>
        <translation>الرقم</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>الرمز</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>الوحدة</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>القيمة</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>عادية</translation>
    </message>
    <message>
        <source>Standart deviation</source>
        <translation>الانحراف المعياري</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>الفرق</translation>
    </message>
</context>
<context>
    <name>ContourTabWidget</name>
    <message>
        <source>Teeth segmentation failed!</source>
        <translation>فشل تقسيم الأسنان!</translation>
    </message>
    <message>
        <source>Please check contours on: </source>
        <translation>يرجى التحقق من المحيطات على: </translation>
    </message>
    <message>
        <source>The segmentation found no tooth.</source>
        <translation>لم يعثر التقسيم على أي سن.</translation>
    </message>
    <message>
        <source>the contour crosses itself near the mesial side</source>
        <translation>يتقاطع المحيط مع نفسه قرب الجانب الإنسي</translation>
    </message>
    <message>
        <source>the contour crosses itself near the distal side</source>
        <translation>يتقاطع المحيط مع نفسه قرب الجانب الوحشي</translation>
    </message>
    <message>
        <source>the contour crosses itself near the buccal side</source>
        <translation>يتقاطع المحيط مع نفسه قرب الجانب الدهليزي</translation>
    </message>
    <message>
        <source>the contour crosses itself near the lingual side</source>
        <translation>يتقاطع المحيط مع نفسه قرب الجانب اللساني</translation>
    </message>
    <message>
        <source>the contour cannot be cut into the surface near the mesial side</source>
        <translation>لا يمكن قطع المحيط في السطح قرب الجانب الإنسي</translation>
    </message>
    <message>
        <source>the contour cannot be cut into the surface near the distal side</source>
        <translation>لا يمكن قطع المحيط في السطح قرب الجانب الوحشي</translation>
    </message>
    <message>
        <source>the contour cannot be cut into the surface near the buccal side</source>
        <translation>لا يمكن قطع المحيط في السطح قرب الجانب الدهليزي</translation>
    </message>
    <message>
        <source>the contour cannot be cut into the surface near the lingual side</source>
        <translation>لا يمكن قطع المحيط في السطح قرب الجانب اللساني</translation>
    </message>
    <message>
        <source>the contour runs onto tooth %1</source>
        <translation>يمتد المحيط على السن %1</translation>
    </message>
    <message>
        <source>the contour does not part a crown from the jaw</source>
        <translation>لا يفصل المحيط تاجًا عن الفك</translation>
    </message>
    <message>
        <source>Teeth segmentation</source>
        <translation>تقسيم الأسنان</translation>
    </message>
    <message>
        <source>Every tooth is cut out, but the sides of these teeth toward their neighbours could not be rebuilt: %1. Look at them in the views before the set-up.</source>
        <translation>تم قص كل الأسنان، لكن تعذّرت إعادة بناء جوانب هذه الأسنان المواجهة لجيرانها: %1. افحصها في العروض قبل الإعداد.</translation>
    </message>
    <message>
        <source>the crown as cut falls into pieces</source>
        <translation>التاج المقطوع يتفكك إلى أجزاء</translation>
    </message>
    <message>
        <source>the crown as cut has a hole in it</source>
        <translation>في التاج المقطوع ثقب</translation>
    </message>
    <message>
        <source>These crowns are cut out, but not whole; look at them in the views before the set-up:</source>
        <translation>قُطعت هذه التيجان، لكنها ليست كاملة؛ افحصها في المناظر قبل الإعداد:</translation>
    </message>
    <message>
        <source>the contour crosses itself</source>
        <translation>يتقاطع المحيط مع نفسه</translation>
    </message>
    <message>
        <source>the contour cannot be cut into the surface</source>
        <translation>لا يمكن قطع المحيط في السطح</translation>
    </message>
    <message>
        <source>the crown as cut strays from the points clicked round it</source>
        <translation>التاج كما قُطع يبتعد عن النقاط المنقورة حوله</translation>
    </message>
    <message>
        <source>the crown as cut leaves %1% of the surface inside the points clicked round it on the jaw</source>
        <translation>التاج كما قُطع يترك على الفك %1% من السطح داخل النقاط المنقورة حوله</translation>
    </message>
    <message>
        <source>a hole in the scan %1 mm across beside the contour stops the cut</source>
        <translation>ثقب في المسح عرضه %1 مم بجانب المحيط يوقف القطع</translation>
    </message>
    <message>
        <source>no contour was made from the points picked round it: %1</source>
        <translation>لم يتم إنشاء أي محيط من النقاط المحددة حوله: %1</translation>
    </message>
    <message>
        <source>a hole in the scan %1 mm across by the points picked stops the line; pick the points round the hole</source>
        <translation>ثقب في المسح بعرض %1 مم بجانب النقاط المحددة يقطع الخط؛ حدد النقاط حول الثقب</translation>
    </message>
    <message>
        <source>no way along the jaw from point %1 to point %2; pick a point between them</source>
        <translation>لا يوجد مسار على الفك من النقطة %1 إلى النقطة %2؛ حدد نقطة بينهما</translation>
    </message>
    <message>
        <source>the points picked do not lie round the tooth on the jaw; pick at least 4 points round its foot</source>
        <translation>النقاط المحددة لا تقع على الفك حول السن؛ حدد 4 نقاط على الأقل حول قاعدته</translation>
    </message>
    <message>
        <source>the contour was not created from them</source>
        <translation>لم يتم إنشاء المحيط منها</translation>
    </message>
    <message>
        <source>the line found was lost smoothing it; pick more points</source>
        <translation>فُقد الخط الذي تم العثور عليه أثناء التنعيم؛ حدد المزيد من النقاط</translation>
    </message>
    <message>
        <source>The contour of tooth %1 could not be made: %2.</source>
        <translation>تعذر إنشاء محيط السن %1: %2.</translation>
    </message>
    <message>
        <source>Crowns clicked: %1, crowns cut: %2.</source>
        <translation>التيجان المحددة: %1، التيجان المقطوعة: %2.</translation>
    </message>
</context>
<context>
    <name>CustomPictureWidget</name>
    <message>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>DesktopProgram</name>
    <message>
        <source>Usage: %1 %2</source>
        <translation>الاستخدام: %1 %2</translation>
    </message>
    <message>
        <source>show this text and end</source>
        <translation>إظهار هذا النص والخروج</translation>
    </message>
    <message>
        <source>show the version and end</source>
        <translation>إظهار الإصدار والخروج</translation>
    </message>
    <message>
        <source>The orthodontic planning program.</source>
        <translation>برنامج التخطيط التقويمي.</translation>
    </message>
</context>
<context>
    <name>DiagnosticData</name>
    <message>
        <source>Diagnostic</source>
        <translation>التشخيص</translation>
    </message>
    <message>
        <source>POSITIVE</source>
        <translation>إيجابي</translation>
    </message>
    <message>
        <source>NEGATIVE</source>
        <translation>سلبي</translation>
    </message>
    <message>
        <source>TEMPORARY NEGATIVE</source>
        <translation>سلبي مؤقتًا</translation>
    </message>
    <message>
        <source>NEGATIVE BY DEVICE</source>
        <translation>سلبي بسبب الجهاز</translation>
    </message>
</context>
<context>
    <name>DicomLoader</name>
    <message>
        <source>it could not be opened</source>
        <translation>تعذر فتحه</translation>
    </message>
    <message>
        <source>it holds no pixel data</source>
        <translation>لا يحتوي على بيانات بكسل</translation>
    </message>
    <message>
        <source>it is damaged at byte %1, in or after element %2</source>
        <translation>تالف عند البايت %1، في العنصر %2 أو بعده</translation>
    </message>
    <message>
        <source>its element %1 has the unknown value representation &quot;%2&quot;</source>
        <translation>عنصره %1 له تمثيل قيمة غير معروف &quot;%2&quot;</translation>
    </message>
    <message>
        <source>its UID element %1 has an odd length (%2 bytes) and no pad byte after it</source>
        <translation>عنصر UID %1 فيه طوله فردي (%2 بايت) ولا يليه بايت حشو</translation>
    </message>
    <message>
        <source>its sequences are nested more than %1 deep</source>
        <translation>تسلسلاته متداخلة بعمق يزيد على %1 مستويات</translation>
    </message>
    <message>
        <source>a sequence of defined length ends with a delimiter</source>
        <translation>تسلسل محدد الطول ينتهي بمحدد</translation>
    </message>
    <message>
        <source>an item runs past the end of its sequence</source>
        <translation>عنصر يتجاوز نهاية تسلسله</translation>
    </message>
    <message>
        <source>big endian data (transfer syntax %1) is not read</source>
        <translation>بيانات big endian (صيغة النقل %1) لا تُقرأ</translation>
    </message>
    <message>
        <source>deflated data (transfer syntax %1) is not read</source>
        <translation>البيانات المضغوطة بطريقة deflate (صيغة النقل %1) لا تُقرأ</translation>
    </message>
    <message>
        <source>pixel data</source>
        <translation>بيانات البكسل</translation>
    </message>
    <message>
        <source>element %1</source>
        <translation>العنصر %1</translation>
    </message>
    <message>
        <source>it ends early: its %1 gives %2 bytes, the file holds %3 more</source>
        <translation>ينتهي مبكرًا: يذكر %1 أن طوله %2 بايت، والملف لا يحتوي إلا على %3 بايت أخرى</translation>
    </message>
    <message>
        <source>the pixel data&apos;s compression (transfer syntax %1, %2) is not read</source>
        <translation>ضغط بيانات البكسل (صيغة النقل %1، %2) لا يُقرأ</translation>
    </message>
    <message>
        <source>compressed colour pixels (%1 samples per pixel) are not read</source>
        <translation>البكسلات الملونة المضغوطة (%1 عينات لكل بكسل) لا تُقرأ</translation>
    </message>
    <message>
        <source>the photometric interpretation %1 is not read</source>
        <translation>التفسير الضوئي %1 لا يُقرأ</translation>
    </message>
    <message>
        <source>the planar configuration %1 is not read</source>
        <translation>التكوين المستوي %1 لا يُقرأ</translation>
    </message>
    <message>
        <source>lossless JPEG pixel data that is not encapsulated is not read</source>
        <translation>بيانات بكسل JPEG بدون فقد غير المغلفة لا تُقرأ</translation>
    </message>
    <message>
        <source>lossless JPEG pixels of %1 bits are not read</source>
        <translation>بكسلات JPEG بدون فقد ذات %1 بت لا تُقرأ</translation>
    </message>
    <message>
        <source>%1 samples per pixel are not read</source>
        <translation>%1 عينات لكل بكسل لا تُقرأ</translation>
    </message>
    <message>
        <source>%1 bits stored in %2 with %3 samples per pixel are not read</source>
        <translation>%1 بت مخزنة في %2 مع %3 عينات لكل بكسل لا تُقرأ</translation>
    </message>
    <message>
        <source>native pixel data of undefined length is not read</source>
        <translation>بيانات البكسل الأصلية غير محددة الطول لا تُقرأ</translation>
    </message>
    <message>
        <source>the pixel data holds %1 bytes, %2 are needed for %3 frame(s) of %4 x %5</source>
        <translation>بيانات البكسل تحتوي على %1 بايت، ويلزم %2 لـ %3 إطار بحجم %4 x %5</translation>
    </message>
    <message>
        <source>the compressed pixel data holds no image</source>
        <translation>بيانات البكسل المضغوطة لا تحتوي على أي صورة</translation>
    </message>
    <message>
        <source>the header gives %1 frame(s), the compressed pixel data holds %2</source>
        <translation>الترويسة تذكر %1 إطار، وبيانات البكسل المضغوطة تحتوي على %2</translation>
    </message>
    <message>
        <source>frame %1 of %2 is no lossless JPEG image of %3 x %4</source>
        <translation>الإطار %1 من %2 ليس صورة JPEG بدون فقد بحجم %3 x %4</translation>
    </message>
    <message>
        <source>it gives no pixel spacing or no image orientation</source>
        <translation>لا يذكر تباعد البكسلات أو اتجاه الصورة</translation>
    </message>
    <message>
        <source>no DICOM image that can be read</source>
        <translation>لا توجد صورة DICOM يمكن قراءتها</translation>
    </message>
    <message>
        <source>no file of its series could be read</source>
        <translation>تعذرت قراءة أي ملف من سلسلته</translation>
    </message>
    <message>
        <source>its pixels could not be read</source>
        <translation>تعذرت قراءة بكسلاته</translation>
    </message>
    <message>
        <source>no slice of its series lies in one stack</source>
        <translation>لا تقع أي شريحة من سلسلته في كومة واحدة</translation>
    </message>
    <message>
        <source>its position lies more than %1 mm from the origin of the patient&apos;s coordinates</source>
        <translation>يبعد موضعه أكثر من %1 مم عن أصل إحداثيات المريض</translation>
    </message>
    <message>
        <source>its image size of %1 x %2 is that of no other slice of its series (%3)</source>
        <translation>حجم صورته %1 x %2 ليس حجم أي شريحة أخرى من سلسلته (%3)</translation>
    </message>
    <message>
        <source>there is not enough memory for the %1 MB its pixels need</source>
        <translation>لا توجد ذاكرة كافية لـ %1 ميغابايت تحتاجها وحداته الصورية</translation>
    </message>
    <message>
        <source>it is a DICOMDIR, a directory of other files: choose one of the images it lists</source>
        <translation>إنه DICOMDIR، دليل لملفات أخرى: اختر إحدى الصور التي يسردها</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>إنه ليس ملفًا</translation>
    </message>
    <message>
        <source>its row and column directions are not at right angles</source>
        <translation>اتجاهات صفوفه وأعمدته ليست متعامدة</translation>
    </message>
    <message>
        <source>its image orientation is not two directions of unit length</source>
        <translation>اتجاه صورته ليس اتجاهين بطول الوحدة</translation>
    </message>
    <message>
        <source>its slice thickness of %1 mm is more than the %2 mm of any scanner</source>
        <translation>سماكة شريحته البالغة %1 مم أكبر من %2 مم لأي ماسح</translation>
    </message>
    <message>
        <source>its pixel spacing of %1 mm is more than the %2 mm of any scanner</source>
        <translation>تباعد بكسلاته البالغ %1 مم أكبر من %2 مم لأي ماسح</translation>
    </message>
</context>
<context>
    <name>DoctorInterviewData</name>
    <message>
        <source>Doctor interview</source>
        <translation>مقابلة الطبيب</translation>
    </message>
</context>
<context>
    <name>GLWidget</name>
    <message>
        <source>Errir</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Cant add more vectors or points to this calculation</source>
        <translation>لا يمكن إضافة المزيد من المتجهات أو النقاط إلى هذا الحساب</translation>
    </message>
</context>
<context>
    <name>GavartVectors</name>
    <message>
        <source>[Sum]</source>
        <translation>[مجموع]</translation>
    </message>
    <message>
        <source>[Substraction]</source>
        <translation>[طرح]</translation>
    </message>
    <message>
        <source>[Couple replacement]</source>
        <translation>[استبدال بمزدوجة]</translation>
    </message>
    <message>
        <source>[Unknown]</source>
        <translation>[غير معروف]</translation>
    </message>
    <message>
        <source>Vector 2</source>
        <translation>المتجه 2</translation>
    </message>
    <message>
        <source>Vector 1</source>
        <translation>المتجه 1</translation>
    </message>
    <message>
        <source>Moment</source>
        <translation>العزم</translation>
    </message>
    <message>
        <source>Center of resistance</source>
        <translation>مركز المقاومة</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>الفرق</translation>
    </message>
    <message>
        <source>First point</source>
        <translation>النقطة الأولى</translation>
    </message>
    <message>
        <source>Minuend</source>
        <translation>المطروح منه</translation>
    </message>
    <message>
        <source>Resultant</source>
        <translation>المحصلة</translation>
    </message>
    <message>
        <source>Resultant force</source>
        <translation>القوة المحصلة</translation>
    </message>
    <message>
        <source>Second point</source>
        <translation>النقطة الثانية</translation>
    </message>
    <message>
        <source>Subtrahend</source>
        <translation>المطروح</translation>
    </message>
</context>
<context>
    <name>Geometry</name>
    <message>
        <source>Calculating setup distances</source>
        <translation>حساب مسافات الإعداد</translation>
    </message>
    <message>
        <source>Checking collisions between teeth</source>
        <translation>التحقق من التصادمات بين الأسنان</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>ملحق</translation>
    </message>
    <message>
        <source>filling holes...</source>
        <translation>ملء الثقوب...</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>الدليل</translation>
    </message>
    <message>
        <source>Tooth: </source>
        <translation>السن: </translation>
    </message>
    <message>
        <source>(Phantom)</source>
        <translation>(وهمي)</translation>
    </message>
    <message>
        <source>Point to point</source>
        <translation>نقطة إلى نقطة</translation>
    </message>
    <message>
        <source>offset</source>
        <translation>إزاحة</translation>
    </message>
    <message>
        <source>Do you really want remove </source>
        <translation>هل تريد حقًا إزالة </translation>
    </message>
    <message>
        <source>Removing object</source>
        <translation>إزالة الكائن</translation>
    </message>
    <message>
        <source>implant</source>
        <translation>زرعة</translation>
    </message>
    <message>
        <source>None</source>
        <translation>لا شيء</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>دوران</translation>
    </message>
    <message>
        <source>Suspicious points</source>
        <translation>نقاط مشبوهة</translation>
    </message>
    <message>
        <source>Checking collisions
between teeth</source>
        <translation>التحقق من التصادمات
بين الأسنان</translation>
    </message>
    <message>
        <source>Creating boolean object...</source>
        <translation>إنشاء كائن منطقي...</translation>
    </message>
    <message>
        <source>Splitting object...</source>
        <translation>تقسيم الكائن...</translation>
    </message>
    <message>
        <source>Setup from arch</source>
        <translation>إعداد من القوس</translation>
    </message>
    <message>
        <source>Setup from brackets</source>
        <translation>إعداد من الحاصرات</translation>
    </message>
    <message>
        <source>Upper cliped teeth</source>
        <translation>الأسنان العلوية المقصوصة</translation>
    </message>
    <message>
        <source>Lower cliped teeth</source>
        <translation>الأسنان السفلية المقصوصة</translation>
    </message>
    <message>
        <source>Segment Area</source>
        <translation>مساحة القطعة</translation>
    </message>
    <message>
        <source>Segment</source>
        <translation>القطعة</translation>
    </message>
    <message>
        <source>AP Movement</source>
        <translation>حركة أمامية خلفية</translation>
    </message>
    <message>
        <source>Extrusion</source>
        <translation>البزوغ</translation>
    </message>
    <message>
        <source>Intrusion</source>
        <translation>الغرز</translation>
    </message>
    <message>
        <source>Root Movement</source>
        <translation>حركة الجذر</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>الفك العلوي</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>الفك السفلي</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>الكائن</translation>
    </message>
    <message>
        <source>Cutting objects...</source>
        <translation>قطع الكائنات...</translation>
    </message>
    <message>
        <source>Distance between point %1 and %2 is
    %3 mm on first compared study
    %4 mm on second compared study

Please check if points are picked correctly</source>
        <translation>المسافة بين النقطتين %1 و%2 هي
    %3 مم في الدراسة المقارنة الأولى
    %4 مم في الدراسة المقارنة الثانية

يرجى التحقق من اختيار النقاط بشكل صحيح</translation>
    </message>
    <message>
        <source>Distance between point %1 and %2 is
    %3 mm on Zelk model
    %4 mm on volume data (DICOM files)

Please check if points are picked correctly</source>
        <translation>المسافة بين النقطتين %1 و%2 هي
    %3 مم على نموذج Zelk
    %4 مم في بيانات الحجم (ملفات DICOM)

يرجى التحقق من اختيار النقاط بشكل صحيح</translation>
    </message>
    <message>
        <source>Aligner position - </source>
        <translation>وضع المصفف - </translation>
    </message>
    <message>
        <source>Upper Aligner position - </source>
        <translation>وضع المصفف العلوي - </translation>
    </message>
    <message>
        <source>Lower Aligner position - </source>
        <translation>وضع المصفف السفلي - </translation>
    </message>
    <message>
        <source>Aligner final position</source>
        <translation>الوضع النهائي للمصفف</translation>
    </message>
    <message>
        <source>Upper Aligner final position</source>
        <translation>الوضع النهائي للمصفف العلوي</translation>
    </message>
    <message>
        <source>Lower Aligner final position</source>
        <translation>الوضع النهائي للمصفف السفلي</translation>
    </message>
    <message>
        <source>Adding cones...</source>
        <translation>جارٍ إضافة المخاريط...</translation>
    </message>
    <message>
        <source>Conturing...</source>
        <translation>جارٍ إنشاء المحيطات...</translation>
    </message>
    <message>
        <source>Removing small objects...</source>
        <translation>جارٍ إزالة الكائنات الصغيرة...</translation>
    </message>
    <message>
        <source>Teeth segmentation...</source>
        <translation>تجزئة الأسنان...</translation>
    </message>
    <message>
        <source>Creating tooth contour...</source>
        <translation>جارٍ إنشاء محيط السن...</translation>
    </message>
    <message>
        <source>Initial upper position</source>
        <translation>الوضع الابتدائي العلوي</translation>
    </message>
    <message>
        <source>Initial lower position</source>
        <translation>الوضع الابتدائي السفلي</translation>
    </message>
    <message>
        <source>not measured</source>
        <translation>لم يُقَس</translation>
    </message>
    <message>
        <source>The bracket of tooth %1 could not be seated on its crown. Take its points again on the crown, or choose another bracket.</source>
        <translation>تعذّر تثبيت حاصرة السن %1 على تاجه. خذ نقاطه مجددًا على التاج أو اختر حاصرة أخرى.</translation>
    </message>
    <message>
        <source>The MotionBar of tooth %1 was not placed: the cut across its crown runs only %2 mm from the edge, short of the %3 mm asked. Take the tooth&apos;s points again on the crown&apos;s gingival edge, or lower its Distance to edge.</source>
        <translation>لم يُوضع MotionBar السن %1: المقطع عبر تاجه يمتد %2 مم فقط من الحافة، أقل من %3 مم المطلوبة. خذ نقاط السن مرة أخرى على الحافة اللثوية للتاج، أو خفّض المسافة إلى الحافة.</translation>
    </message>
    <message>
        <source>The bracket of tooth %1 was not seated: the cut across its crown runs only %2 mm from the edge, short of the %3 mm its bracket asks. Turn the model to the crown&apos;s side (%4) and click its labial and lingual points on the crown&apos;s gingival edge, where it meets the gum, or lower its Distance to edge.</source>
        <translation>لم تُثبَّت حاصرة السن %1: المقطع عبر تاجه يمتد %2 مم فقط من الحافة، أقل من %3 مم التي تطلبها الحاصرة. أدِر النموذج إلى جانب التاج (%4) وانقر نقطتيه الشفوية واللسانية على الحافة اللثوية للتاج حيث تلتقي باللثة، أو خفّض المسافة إلى الحافة.</translation>
    </message>
    <message>
        <source>from the biting side, %1</source>
        <translation>من جهة العض، %1</translation>
    </message>
    <message>
        <source>its first contact point with a neighbouring tooth</source>
        <translation>نقطة تماسه الأولى مع سن مجاورة</translation>
    </message>
    <message>
        <source>its second contact point with a neighbouring tooth</source>
        <translation>نقطة تماسه الثانية مع سن مجاورة</translation>
    </message>
    <message>
        <source>from the crown&apos;s side, %1</source>
        <translation>من جانب التاج، %1</translation>
    </message>
    <message>
        <source>its labial point on the crown&apos;s gingival edge</source>
        <translation>نقطته الشفوية على الحافة اللثوية للتاج</translation>
    </message>
    <message>
        <source>the middle of its incisal edge</source>
        <translation>منتصف حافته القاطعة</translation>
    </message>
    <message>
        <source>its first cusp</source>
        <translation>حدبته الأولى</translation>
    </message>
    <message>
        <source>its second cusp</source>
        <translation>حدبته الثانية</translation>
    </message>
    <message>
        <source>its lingual point on the crown&apos;s gingival edge</source>
        <translation>نقطته اللسانية على الحافة اللثوية للتاج</translation>
    </message>
    <message>
        <source>The click of tooth %1 met no surface of the model, and nothing was taken. Take %2, on the crown of %1 itself.</source>
        <translation>لم تصب النقرة للسن %1 أي سطح من النموذج، ولم يؤخذ شيء. خذ %2، على تاج السن %1 نفسه.</translation>
    </message>
    <message>
        <source>The click did not reach the crown of tooth %1, and nothing was taken. Take %2, on the crown of %1 itself.</source>
        <translation>لم تصل النقرة إلى تاج السن %1، ولم يؤخذ شيء. خذ %2، على تاج السن %1 نفسه.</translation>
    </message>
    <message>
        <source>The click did not reach the crown of tooth %1: it landed on a neighbour or the gum, and its width was not taken. Take %2, on the crown of %1 itself.</source>
        <translation>لم تصل النقرة إلى تاج السن %1: وقعت على سن مجاورة أو على اللثة، ولم يؤخذ عرضه. خذ %2، على تاج السن %1 نفسه.</translation>
    </message>
</context>
<context>
    <name>GeometryGroup</name>
    <message>
        <source>Duplicate</source>
        <translation>نسخة مكررة</translation>
    </message>
</context>
<context>
    <name>GeometryJobCheckImplantsSafetyZones</name>
    <message>
        <source>tooth: </source>
        <translation>السن: </translation>
    </message>
</context>
<context>
    <name>GeometryJobMerger</name>
    <message>
        <source>No geometry loaded</source>
        <translation>لم يتم تحميل أي هندسة</translation>
    </message>
    <message>
        <source>No named matrices</source>
        <translation>لا توجد مصفوفات مسماة</translation>
    </message>
    <message>
        <source>No teeth</source>
        <translation>لا توجد أسنان</translation>
    </message>
    <message>
        <source>Merging</source>
        <translation>الدمج</translation>
    </message>
    <message>
        <source>Merging failed: %1 could not be joined in %2</source>
        <translation>فشل الدمج: تعذر ضم %1 في %2</translation>
    </message>
    <message>
        <source> upper - merged</source>
        <translation> العلوي - مدموج</translation>
    </message>
    <message>
        <source> lower - merged DONE</source>
        <translation> السفلي - مدموج تم</translation>
    </message>
</context>
<context>
    <name>GeometryObject</name>
    <message>
        <source>Duplicate</source>
        <translation>نسخة مكررة</translation>
    </message>
</context>
<context>
    <name>GeometryObjectImporter</name>
    <message>
        <source>the text STL file cannot be read (%1)</source>
        <translation>تعذرت قراءة ملف STL النصي (%1)</translation>
    </message>
    <message>
        <source>not an STL file: no text STL (it does not start with &quot;solid&quot;) nor a binary one (%1)</source>
        <translation>ليس ملف STL: ليس ملف STL نصيًا (لا يبدأ بـ &quot;solid&quot;) ولا ثنائيًا (%1)</translation>
    </message>
    <message>
        <source>the STL file holds no facet</source>
        <translation>لا يحتوي ملف STL على أي وجه</translation>
    </message>
    <message>
        <source>no importer reads files of this suffix</source>
        <translation>لا يوجد مستورد يقرأ الملفات ذات هذا الامتداد</translation>
    </message>
    <message>
        <source>the file could not be opened</source>
        <translation>تعذر فتح الملف</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>الملف فارغ</translation>
    </message>
    <message>
        <source>not a PLY file (it does not start with &quot;ply&quot;)</source>
        <translation>ليس ملف PLY (لا يبدأ بـ &quot;ply&quot;)</translation>
    </message>
    <message>
        <source>not a VRML 2.0 file (it does not start with &quot;#VRML V2.0&quot;)</source>
        <translation>ليس ملف VRML 2.0 (لا يبدأ بـ &quot;#VRML V2.0&quot;)</translation>
    </message>
    <message>
        <source>not an OBJ file (it is not text)</source>
        <translation>ليس ملف OBJ (ليس نصًا)</translation>
    </message>
    <message>
        <source>not an STL file: no text STL (%1) nor a binary one (%2)</source>
        <translation>ليس ملف STL: ليس ملف STL نصيًا (%1) ولا ثنائيًا (%2)</translation>
    </message>
</context>
<context>
    <name>ImageWidget</name>
    <message>
        <source>Off</source>
        <translation>إيقاف</translation>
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
        <translation>تعيين الدعامة الرئيسية</translation>
    </message>
    <message>
        <source>Align abutment</source>
        <translation>محاذاة الدعامة</translation>
    </message>
    <message>
        <source>Export guiding</source>
        <translation>تصدير التوجيه</translation>
    </message>
    <message>
        <source>Lock implant</source>
        <translation>قفل الزرعة</translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation>إزالة الزرعة</translation>
    </message>
</context>
<context>
    <name>ImplantPropertiesToolbar</name>
    <message>
        <source>Brand</source>
        <translation>العلامة التجارية</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>القطر</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>الطول</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>الزاوية</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>دوران</translation>
    </message>
    <message>
        <source>Gingival length</source>
        <translation>الطول اللثوي</translation>
    </message>
    <message>
        <source>Crown length</source>
        <translation>طول التاج</translation>
    </message>
    <message>
        <source>Guiding type</source>
        <translation>نوع التوجيه</translation>
    </message>
    <message>
        <source>Guiding length</source>
        <translation>طول التوجيه</translation>
    </message>
    <message>
        <source>Cylinder distance</source>
        <translation>مسافة الأسطوانة</translation>
    </message>
    <message>
        <source>Inner diameter</source>
        <translation>القطر الداخلي</translation>
    </message>
    <message>
        <source>Height above implant</source>
        <translation>الارتفاع فوق الزرعة</translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation>إزالة الزرعة</translation>
    </message>
    <message>
        <source>Are you sure you want to remove selected implant?</source>
        <translation>هل أنت متأكد أنك تريد إزالة الزرعة المحددة؟</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>Can not align selected abutment: top segment angle would be too wide</source>
        <translation>لا يمكن محاذاة الدعامة المحددة: ستكون زاوية القطعة العلوية واسعة جدًا</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>خطأ في التصدير</translation>
    </message>
    <message>
        <source>Error during file export</source>
        <translation>خطأ أثناء تصدير الملف</translation>
    </message>
    <message>
        <source>Checking safety zones</source>
        <translation>التحقق من مناطق الأمان</translation>
    </message>
    <message>
        <source>Please check distance between</source>
        <translation>يرجى التحقق من المسافة بين</translation>
    </message>
    <message>
        <source>and</source>
        <translation>و</translation>
    </message>
    <message>
        <source>File upload</source>
        <translation>رفع الملف</translation>
    </message>
    <message>
        <source>Nothing was exported: the scene has no model and no implant with a guiding sleeve.</source>
        <translation>لم يُصدَّر شيء: لا يحتوي المشهد على نموذج ولا على زرعة ذات جلبة توجيه.</translation>
    </message>
    <message>
        <source>Objects exported. Do not turn off computer before next message will appear.
Please check you mailbox in next 1 hour</source>
        <translation>تم تصدير الكائنات. لا تطفئ الحاسوب قبل ظهور الرسالة التالية.
يرجى التحقق من بريدك خلال الساعة القادمة</translation>
    </message>
</context>
<context>
    <name>ImplantsLibraryActionsGenerator</name>
    <message>
        <source>Create new implant</source>
        <translation>إنشاء زرعة جديدة</translation>
    </message>
    <message>
        <source>Edit implant</source>
        <translation>تحرير الزرعة</translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation>إزالة الزرعة</translation>
    </message>
    <message>
        <source>Import library</source>
        <translation>استيراد مكتبة</translation>
    </message>
    <message>
        <source>Export library</source>
        <translation>تصدير مكتبة</translation>
    </message>
</context>
<context>
    <name>ImplantsTabActionsGenerator</name>
    <message>
        <source>Add implant</source>
        <translation>إضافة زرعة</translation>
    </message>
    <message>
        <source>Open implants library</source>
        <translation>فتح مكتبة الزرعات</translation>
    </message>
    <message>
        <source>Lock implants</source>
        <translation>قفل الزرعات</translation>
    </message>
    <message>
        <source>Change name</source>
        <translation>تغيير الاسم</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>تغيير اللون</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>استبدال</translation>
    </message>
    <message>
        <source>Replace by name</source>
        <translation>استبدال حسب الاسم</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>Export visible insert to STL</source>
        <translation>تصدير القطعة المُدخلة المرئية إلى STL</translation>
    </message>
    <message>
        <source>Import selected implant to library</source>
        <translation>استيراد الزرعة المحددة إلى المكتبة</translation>
    </message>
    <message>
        <source>Upload sleeve</source>
        <translation>رفع الجلبة</translation>
    </message>
    <message>
        <source>Upload insert</source>
        <translation>رفع القطعة المُدخلة</translation>
    </message>
    <message>
        <source>Set as maxillary</source>
        <translation>تعيين كفك علوي</translation>
    </message>
    <message>
        <source>Set as mandibular</source>
        <translation>تعيين كفك سفلي</translation>
    </message>
    <message>
        <source>Set leading</source>
        <translation>تعيين كرئيسي</translation>
    </message>
    <message>
        <source>Make parallel to leading</source>
        <translation>جعلها موازية للرئيسية</translation>
    </message>
    <message>
        <source>Set leading (Abutment)</source>
        <translation>تعيين كرئيسي (دعامة)</translation>
    </message>
    <message>
        <source>Make parallel to leading (Abutment)</source>
        <translation>جعلها موازية للرئيسية (دعامة)</translation>
    </message>
    <message>
        <source>Import scan bodies</source>
        <translation>استيراد أجسام المسح</translation>
    </message>
    <message>
        <source>Add scan body</source>
        <translation>إضافة جسم مسح</translation>
    </message>
    <message>
        <source>Remove scan body</source>
        <translation>إزالة جسم المسح</translation>
    </message>
</context>
<context>
    <name>ImportScanBodiesDialog</name>
    <message>
        <source>Import error</source>
        <translation>خطأ في الاستيراد</translation>
    </message>
    <message>
        <source>Import finished succesfully</source>
        <translation>اكتمل الاستيراد بنجاح</translation>
    </message>
</context>
<context>
    <name>LayerContainer</name>
    <message>
        <source>Creating 3D object</source>
        <translation>إنشاء كائن ثلاثي الأبعاد</translation>
    </message>
    <message>
        <source>Updating textures</source>
        <translation>تحديث الأنسجة</translation>
    </message>
</context>
<context>
    <name>LayerContainerDICOMLoader</name>
    <message>
        <source>frame %1 of %2</source>
        <translation>الإطار %1 من %2</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> و%1 أخرى</translation>
    </message>
    <message>
        <source>their orientation differs from that of the file&apos;s other frames</source>
        <translation>يختلف اتجاهها عن اتجاه بقية إطارات الملف</translation>
    </message>
    <message>
        <source>their orientation differs from the chosen slice&apos;s</source>
        <translation>يختلف اتجاهها عن اتجاه الشريحة المختارة</translation>
    </message>
    <message>
        <source>their pixel spacing differs from the %1 x %2 mm of the file&apos;s other frames</source>
        <translation>يختلف تباعد بكسلاتها عن %1 x %2 مم لبقية إطارات الملف</translation>
    </message>
    <message>
        <source>their pixel spacing differs from the chosen slice&apos;s %1 x %2 mm</source>
        <translation>يختلف تباعد بكسلاتها عن %1 x %2 مم للشريحة المختارة</translation>
    </message>
    <message>
        <source>%1 of %2 slices of the series were left out: %3 (%4)</source>
        <translation>استُبعدت %1 من %2 شرائح السلسلة: %3 (%4)</translation>
    </message>
    <message>
        <source>%1 gives a rescale slope of 0; taken as 1</source>
        <translation>يعطي %1 ميل إعادة قياس يساوي 0؛ أُخذ على أنه 1</translation>
    </message>
    <message>
        <source>%1 give a rescale slope of 0; taken as 1</source>
        <translation>تعطي %1 ميل إعادة قياس يساوي 0؛ أُخذ على أنه 1</translation>
    </message>
    <message>
        <source>%1 file(s) of the series could not be read and were left out: %2</source>
        <translation>تعذّرت قراءة %1 ملف من السلسلة فاستُبعدت: %2</translation>
    </message>
    <message>
        <source>%1 is a localizer (scout) and was left out; the series of its study beside it was loaded</source>
        <translation>%1 صورة تحديد موضع (استطلاعية) فاستُبعدت؛ وحُمّلت سلسلة الدراسة نفسها المجاورة لها</translation>
    </message>
    <message>
        <source>the frames</source>
        <translation>الإطارات</translation>
    </message>
    <message>
        <source>their instance numbers or names</source>
        <translation>أرقام نسخها أو أسمائها</translation>
    </message>
    <message>
        <source>%1 of %2 slices give no position; each was placed by its %3 between its neighbours (%4)</source>
        <translation>%1 من %2 شرائح لا تعطي موضعًا؛ وُضعت كل منها حسب %3 بين جاراتها (%4)</translation>
    </message>
    <message>
        <source>frame number</source>
        <translation>رقم الإطار</translation>
    </message>
    <message>
        <source>instance number</source>
        <translation>رقم النسخة</translation>
    </message>
    <message>
        <source>they give no position, and their frame numbers place them between no two frames that do</source>
        <translation>لا تعطي موضعًا، ولا تضعها أرقام إطاراتها بين إطارين يعطيان موضعًا</translation>
    </message>
    <message>
        <source>they lie off the series&apos; spacing of %1 mm</source>
        <translation>تقع خارج تباعد السلسلة البالغ %1 مم</translation>
    </message>
    <message>
        <source>they lie more than %1 mm from the rest of the series</source>
        <translation>تبعد أكثر من %1 مم عن بقية السلسلة</translation>
    </message>
    <message>
        <source>all %1 slices of the series give one position: they are stacked in the order of %2, as far apart as their slice thickness says</source>
        <translation>تعطي جميع شرائح السلسلة الـ%1 موضعًا واحدًا: رُصّت بترتيب %2، متباعدة بقدر سماكة الشريحة</translation>
    </message>
    <message>
        <source>the order of the slices is not given by the file; they are stacked in the order of its frames, the first at the top</source>
        <translation>لا يعطي الملف ترتيب الشرائح؛ رُصّت بترتيب إطاراته، والأولى في الأعلى</translation>
    </message>
    <message>
        <source>the order of the slices is not given by the files; they are stacked by instance number, the first at the top</source>
        <translation>لا تعطي الملفات ترتيب الشرائح؛ رُصّت حسب رقم النسخة، والأولى في الأعلى</translation>
    </message>
    <message>
        <source>the order of the slices is not given by the files; they are stacked by file name, the first at the top</source>
        <translation>لا تعطي الملفات ترتيب الشرائح؛ رُصّت حسب اسم الملف، والأولى في الأعلى</translation>
    </message>
    <message>
        <source>%1 slice(s) missing between %2 and %3 (%4 mm apart, the series&apos; spacing is %5 mm) were made from those two, so that distances in the volume stay true</source>
        <translation>أُنشئت %1 شريحة مفقودة بين %2 و%3 (بينهما %4 مم، وتباعد السلسلة %5 مم) من هاتين الشريحتين، لتبقى المسافات في الحجم صحيحة</translation>
    </message>
    <message>
        <source>they give no position, and their instance numbers place them between no two slices that do</source>
        <translation>لا تعطي موضعًا، ولا تضعها أرقام نسخها بين شريحتين تعطيان موضعًا</translation>
    </message>
    <message>
        <source>the chosen slice gives no frame of reference, and not all slices of the series give the same: %1 give another than %2</source>
        <translation>لا تحدد الشريحة المختارة إطارًا مرجعيًا، ولا تحدد كل شرائح السلسلة الإطار نفسه: %1 تحدد إطارًا غير إطار %2</translation>
    </message>
    <message>
        <source>the chosen slice gives no acquisition number, and not all slices of the series give the same: %1 give another than %2</source>
        <translation>لا تحدد الشريحة المختارة رقم اقتناء، ولا تحدد كل شرائح السلسلة الرقم نفسه: %1 تحدد رقمًا غير رقم %2</translation>
    </message>
    <message>
        <source>they lie in another frame of reference than the chosen slice&apos;s</source>
        <translation>تقع في إطار مرجعي غير إطار الشريحة المختارة</translation>
    </message>
    <message>
        <source>their image size differs from the chosen slice&apos;s %1 x %2</source>
        <translation>يختلف حجم صورتها عن %1 x %2 للشريحة المختارة</translation>
    </message>
    <message>
        <source>their position lies more than %1 mm from the origin of the patient&apos;s coordinates</source>
        <translation>يبعد موضعها أكثر من %1 مم عن أصل إحداثيات المريض</translation>
    </message>
    <message>
        <source>they are of another acquisition than the chosen slice&apos;s (number %1) over the same part of the patient</source>
        <translation>تنتمي إلى اقتناء غير اقتناء الشريحة المختارة (رقم %1) على الجزء نفسه من المريض</translation>
    </message>
    <message>
        <source>each lies where a slice of the chosen slice&apos;s acquisition lies</source>
        <translation>تقع كل منها حيث تقع شريحة من اقتناء الشريحة المختارة</translation>
    </message>
    <message>
        <source>each lies where a frame of a lower number lies</source>
        <translation>يقع كل منها حيث يقع إطار ذو رقم أصغر</translation>
    </message>
    <message>
        <source>each lies where a slice of a lower instance number lies</source>
        <translation>تقع كل منها حيث تقع شريحة ذات رقم مثيل أصغر</translation>
    </message>
    <message>
        <source>each lies where another slice lies that comes before it in the files&apos; order</source>
        <translation>تقع كل منها حيث تقع شريحة أخرى تسبقها في ترتيب الملفات</translation>
    </message>
    <message>
        <source>it lies off its series&apos; spacing of %1 mm, so it is in no volume of the series</source>
        <translation>يقع خارج تباعد سلسلته البالغ %1 مم، لذا لا ينتمي إلى أي حجم من السلسلة</translation>
    </message>
    <message>
        <source>%1 of the folder&apos;s entries are not files and were left out: %2</source>
        <translation>%1 من عناصر المجلد ليست ملفات وتم استبعادها: %2</translation>
    </message>
    <message>
        <source>a volume along the patient&apos;s axes that holds its tilted or turned slices would need %1 million voxels, too many for its %2 million pixels</source>
        <translation>سيحتاج حجم على محاور المريض يضم شرائحه المائلة أو المدوّرة إلى %1 مليون فوكسل، وهذا كثير جدًا على %2 مليون بكسل فيه</translation>
    </message>
    <message>
        <source>the slices were taken with the gantry tilted by %1 degrees; the series was resampled onto the patient&apos;s axes, every voxel where its file says</source>
        <translation>التُقطت الشرائح مع إمالة الجسر الدوّار بمقدار %1 درجة؛ أُعيد أخذ عينات السلسلة على محاور المريض، وكل فوكسل حيث يقول ملفه</translation>
    </message>
    <message>
        <source>the slices are turned %1 degrees from the patient&apos;s axes; the series was resampled onto them, every voxel where its file says</source>
        <translation>الشرائح مدوّرة بمقدار %1 درجة عن محاور المريض؛ أُعيد أخذ عينات السلسلة عليها، وكل فوكسل حيث يقول ملفه</translation>
    </message>
    <message>
        <source>they lie off the line the other slices follow</source>
        <translation>تقع خارج الخط الذي تتبعه الشرائح الأخرى</translation>
    </message>
    <message>
        <source>its slices lie %1 mm apart, more than the %2 mm of any scanner</source>
        <translation>تتباعد شرائحه %1 مم، أكثر من %2 مم لأي ماسح</translation>
    </message>
    <message>
        <source>its slices lie along a line %1 degrees off their normal, past the steepest gantry tilt of %2 degrees</source>
        <translation>تقع شرائحه على خط يميل %1 درجة عن عمودها، بما يتجاوز أشد ميل للجسر البالغ %2 درجة</translation>
    </message>
    <message>
        <source>its pixels reach further from the origin of the patient&apos;s coordinates than any scanner</source>
        <translation>تمتد بكسلاته أبعد عن أصل إحداثيات المريض من أي ماسح</translation>
    </message>
</context>
<context>
    <name>LibraryArchive</name>
    <message>
        <source>The library %1 cannot be created: the folder %2 cannot be made.</source>
        <translation>لا يمكن إنشاء المكتبة %1: لا يمكن إنشاء المجلد %2.</translation>
    </message>
    <message>
        <source>The library %1 cannot be created: %2.</source>
        <translation>لا يمكن إنشاء المكتبة %1: %2.</translation>
    </message>
    <message>
        <source>The library %1 cannot be opened: %2.</source>
        <translation>لا يمكن فتح المكتبة %1: %2.</translation>
    </message>
    <message>
        <source>The library %1 is not open.</source>
        <translation>المكتبة %1 غير مفتوحة.</translation>
    </message>
    <message>
        <source>the catalogue cannot be stored</source>
        <translation>لا يمكن تخزين الفهرس</translation>
    </message>
    <message>
        <source>The library %1 cannot be written: %2.</source>
        <translation>لا يمكن كتابة المكتبة %1: %2.</translation>
    </message>
</context>
<context>
    <name>MainActionsGenerator</name>
    <message>
        <source>Import DICOM files</source>
        <translation>استيراد ملفات DICOM</translation>
    </message>
    <message>
        <source>Import XRay file</source>
        <translation>استيراد ملف أشعة</translation>
    </message>
    <message>
        <source>Save study</source>
        <translation>حفظ الدراسة</translation>
    </message>
    <message>
        <source>Save study as</source>
        <translation>حفظ الدراسة باسم</translation>
    </message>
    <message>
        <source>Import maxilla 3D model file</source>
        <translation>استيراد ملف نموذج ثلاثي الأبعاد للفك العلوي</translation>
    </message>
    <message>
        <source>Import mandible 3D model file</source>
        <translation>استيراد ملف نموذج ثلاثي الأبعاد للفك السفلي</translation>
    </message>
    <message>
        <source>Import 3D model file</source>
        <translation>استيراد ملف نموذج ثلاثي الأبعاد</translation>
    </message>
    <message>
        <source>Create ISO file</source>
        <translation>إنشاء ملف ISO</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Upload as Zelk model file</source>
        <translation>رفع كملف نموذج Zelk</translation>
    </message>
    <message>
        <source>Open study</source>
        <translation>فتح دراسة</translation>
    </message>
    <message>
        <source>Open study for comparison</source>
        <translation>فتح دراسة للمقارنة</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>إعادة</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>مسح السجل</translation>
    </message>
    <message>
        <source>Show volume</source>
        <translation>إظهار الحجم</translation>
    </message>
    <message>
        <source>Show outline</source>
        <translation>إظهار المخطط</translation>
    </message>
    <message>
        <source>Show planes</source>
        <translation>إظهار المستويات</translation>
    </message>
    <message>
        <source>Show MPI</source>
        <translation>إظهار MPI</translation>
    </message>
    <message>
        <source>Show good volume quality</source>
        <translation>إظهار الحجم بجودة جيدة</translation>
    </message>
    <message>
        <source>Show 3D objects</source>
        <translation>إظهار الكائنات ثلاثية الأبعاد</translation>
    </message>
    <message>
        <source>Show occlusion</source>
        <translation>إظهار الإطباق</translation>
    </message>
    <message>
        <source>Update occlusion</source>
        <translation>تحديث الإطباق</translation>
    </message>
    <message>
        <source>Show occlusion contact</source>
        <translation>إظهار تماس الإطباق</translation>
    </message>
    <message>
        <source>Show collisions</source>
        <translation>إظهار التصادمات</translation>
    </message>
    <message>
        <source>DICOM view</source>
        <translation>عرض DICOM</translation>
    </message>
    <message>
        <source>Panoramic view</source>
        <translation>عرض بانورامي</translation>
    </message>
    <message>
        <source>Superimposition view</source>
        <translation>عرض التراكب</translation>
    </message>
    <message>
        <source>One view</source>
        <translation>عرض واحد</translation>
    </message>
    <message>
        <source>Four views</source>
        <translation>أربعة عروض</translation>
    </message>
    <message>
        <source>Two views</source>
        <translation>عرضان</translation>
    </message>
    <message>
        <source>Occlusion view</source>
        <translation>عرض الإطباق</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>تدوير</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>تحريك</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>تكبير</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>مفرد</translation>
    </message>
    <message>
        <source>All</source>
        <translation>الكل</translation>
    </message>
    <message>
        <source>Rotate object</source>
        <translation>تدوير الكائن</translation>
    </message>
    <message>
        <source>Pan object</source>
        <translation>تحريك الكائن</translation>
    </message>
    <message>
        <source>Scale object</source>
        <translation>تحجيم الكائن</translation>
    </message>
    <message>
        <source>Pan pivot</source>
        <translation>تحريك المحور</translation>
    </message>
    <message>
        <source>Pick point</source>
        <translation>اختيار نقطة</translation>
    </message>
    <message>
        <source>Front view</source>
        <translation>عرض أمامي</translation>
    </message>
    <message>
        <source>Back view</source>
        <translation>عرض خلفي</translation>
    </message>
    <message>
        <source>Left view</source>
        <translation>عرض أيسر</translation>
    </message>
    <message>
        <source>Right view</source>
        <translation>عرض أيمن</translation>
    </message>
    <message>
        <source>Top view</source>
        <translation>عرض علوي</translation>
    </message>
    <message>
        <source>Bottom view</source>
        <translation>عرض سفلي</translation>
    </message>
    <message>
        <source>Reset view</source>
        <translation>إعادة تعيين العرض</translation>
    </message>
    <message>
        <source>Show / Hide all tabs</source>
        <translation>إظهار / إخفاء كل علامات التبويب</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>إرسال ملاحظات</translation>
    </message>
    <message>
        <source>Swap DICOMs right with left</source>
        <translation>تبديل DICOM اليمين مع اليسار</translation>
    </message>
    <message>
        <source>Swap DICOMs head with foot</source>
        <translation>تبديل DICOM الرأس مع القدمين</translation>
    </message>
    <message>
        <source>Swap DICOMs anterior with posterior</source>
        <translation>تبديل DICOM الأمامي مع الخلفي</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>داكن</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>فاتح</translation>
    </message>
    <message>
        <source>Beige</source>
        <translation>بيج</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>رمادي</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>قمر</translation>
    </message>
    <message>
        <source>Open model file</source>
        <translation>فتح ملف نموذج</translation>
    </message>
    <message>
        <source>Open articulator file</source>
        <translation>فتح ملف المفصل</translation>
    </message>
    <message>
        <source>Open next model</source>
        <translation>فتح النموذج التالي</translation>
    </message>
    <message>
        <source>Manage models</source>
        <translation>إدارة النماذج</translation>
    </message>
    <message>
        <source>Save model file</source>
        <translation>حفظ ملف النموذج</translation>
    </message>
    <message>
        <source>Save model file as</source>
        <translation>حفظ ملف النموذج باسم</translation>
    </message>
    <message>
        <source>Open model file for comparison</source>
        <translation>فتح ملف نموذج للمقارنة</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>إظهار الشبكة</translation>
    </message>
    <message>
        <source>Hide bases</source>
        <translation>إخفاء القواعد</translation>
    </message>
    <message>
        <source>Perspective view</source>
        <translation>عرض منظوري</translation>
    </message>
    <message>
        <source>Stereo view</source>
        <translation>عرض مجسم</translation>
    </message>
    <message>
        <source>Show Maxilla</source>
        <translation>إظهار الفك العلوي</translation>
    </message>
    <message>
        <source>Show Mandible</source>
        <translation>إظهار الفك السفلي</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>المستوى الأفقي</translation>
    </message>
    <message>
        <source>Sagittal plane</source>
        <translation>المستوى السهمي</translation>
    </message>
    <message>
        <source>Frontal plane</source>
        <translation>المستوى الجبهي</translation>
    </message>
    <message>
        <source>Move current plane anteriorly (+1)</source>
        <translation>تحريك المستوى الحالي للأمام (+1)</translation>
    </message>
    <message>
        <source>Move current plane anteriorly (+0.1)</source>
        <translation>تحريك المستوى الحالي للأمام (+0.1)</translation>
    </message>
    <message>
        <source>Move current plane posteriorly (+1)</source>
        <translation>تحريك المستوى الحالي للخلف (+1)</translation>
    </message>
    <message>
        <source>Move current plane posteriorly (+0.1)</source>
        <translation>تحريك المستوى الحالي للخلف (+0.1)</translation>
    </message>
    <message>
        <source>Section by current plane</source>
        <translation>مقطع بالمستوى الحالي</translation>
    </message>
    <message>
        <source>Inverse section</source>
        <translation>عكس المقطع</translation>
    </message>
    <message>
        <source>Reset section</source>
        <translation>إعادة تعيين المقطع</translation>
    </message>
    <message>
        <source>Point to point measurement</source>
        <translation>قياس نقطة إلى نقطة</translation>
    </message>
    <message>
        <source>Point to plane measurement</source>
        <translation>قياس نقطة إلى مستوى</translation>
    </message>
    <message>
        <source>Angle measurement</source>
        <translation>قياس الزاوية</translation>
    </message>
    <message>
        <source>Segment measurement</source>
        <translation>قياس القطعة</translation>
    </message>
    <message>
        <source>Reference point measurement</source>
        <translation>قياس النقطة المرجعية</translation>
    </message>
    <message>
        <source>Plane to plane measurement</source>
        <translation>قياس مستوى إلى مستوى</translation>
    </message>
    <message>
        <source>Overjet</source>
        <translation>البروز الأفقي</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>التراكب العمودي</translation>
    </message>
    <message>
        <source>Project on plane</source>
        <translation>إسقاط على المستوى</translation>
    </message>
    <message>
        <source>Print measurements</source>
        <translation>طباعة القياسات</translation>
    </message>
    <message>
        <source>Print view</source>
        <translation>طباعة العرض</translation>
    </message>
    <message>
        <source>Print view (white background)</source>
        <translation>طباعة العرض (خلفية بيضاء)</translation>
    </message>
    <message>
        <source>Print model front view 1:1</source>
        <translation>طباعة العرض الأمامي للنموذج 1:1</translation>
    </message>
    <message>
        <source>Print model left view 1:1</source>
        <translation>طباعة العرض الأيسر للنموذج 1:1</translation>
    </message>
    <message>
        <source>Print model right view 1:1</source>
        <translation>طباعة العرض الأيمن للنموذج 1:1</translation>
    </message>
    <message>
        <source>Print model top view 1:1</source>
        <translation>طباعة العرض العلوي للنموذج 1:1</translation>
    </message>
    <message>
        <source>Print model bottom view 1:1</source>
        <translation>طباعة العرض السفلي للنموذج 1:1</translation>
    </message>
    <message>
        <source>Print occlusion</source>
        <translation>طباعة الإطباق</translation>
    </message>
    <message>
        <source>Print report</source>
        <translation>طباعة التقرير</translation>
    </message>
    <message>
        <source>Print surgical guide report</source>
        <translation>طباعة تقرير الدليل الجراحي</translation>
    </message>
    <message>
        <source>Print drill guide report</source>
        <translation>طباعة تقرير دليل الحفر</translation>
    </message>
    <message>
        <source>Import cephalometry</source>
        <translation>استيراد قياس الرأس</translation>
    </message>
    <message>
        <source>Export cephalometry</source>
        <translation>تصدير قياس الرأس</translation>
    </message>
    <message>
        <source>Delete cephalometry</source>
        <translation>حذف قياس الرأس</translation>
    </message>
    <message>
        <source>Close application</source>
        <translation>إغلاق التطبيق</translation>
    </message>
    <message>
        <source>Close study</source>
        <translation>إغلاق الدراسة</translation>
    </message>
    <message>
        <source>Superimpose models</source>
        <translation>تراكب النماذج</translation>
    </message>
    <message>
        <source>Cancel superimposition</source>
        <translation>إلغاء التراكب</translation>
    </message>
    <message>
        <source>Take picture</source>
        <translation>التقاط صورة</translation>
    </message>
    <message>
        <source>Application settings</source>
        <translation>إعدادات التطبيق</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>اختصارات لوحة المفاتيح</translation>
    </message>
    <message>
        <source>Change language</source>
        <translation>تغيير اللغة</translation>
    </message>
    <message>
        <source>Model information</source>
        <translation>معلومات النموذج</translation>
    </message>
    <message>
        <source>Lock study</source>
        <translation>قفل الدراسة</translation>
    </message>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>Version history</source>
        <translation>سجل الإصدارات</translation>
    </message>
    <message>
        <source>Show default tabs</source>
        <translation>إظهار علامات التبويب الافتراضية</translation>
    </message>
    <message>
        <source>Reset software GUI</source>
        <translation>إعادة تعيين واجهة البرنامج</translation>
    </message>
    <message>
        <source>Generate PDF with six views</source>
        <translation>إنشاء PDF بستة عروض</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Close model file</source>
        <translation>إغلاق ملف النموذج</translation>
    </message>
    <message>
        <source>Open model file</source>
        <translation>فتح ملف نموذج</translation>
    </message>
    <message>
        <source>Open next model</source>
        <translation>فتح النموذج التالي</translation>
    </message>
    <message>
        <source>Manage models</source>
        <translation>إدارة النماذج</translation>
    </message>
    <message>
        <source>Upload model</source>
        <translation>رفع النموذج</translation>
    </message>
    <message>
        <source>Superimpose models</source>
        <translation>تراكب النماذج</translation>
    </message>
    <message>
        <source>Cancel superimposition</source>
        <translation>إلغاء التراكب</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Revert soft tissue object types</source>
        <translation>استعادة أنواع كائنات الأنسجة الرخوة</translation>
    </message>
    <message>
        <source>Export visible objects seperately</source>
        <translation>تصدير الكائنات المرئية بشكل منفصل</translation>
    </message>
    <message>
        <source>Open study</source>
        <translation>فتح دراسة</translation>
    </message>
    <message>
        <source>Open study for comparison</source>
        <translation>فتح دراسة للمقارنة</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>إعادة</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>مسح السجل</translation>
    </message>
    <message>
        <source>Show volume</source>
        <translation>إظهار الحجم</translation>
    </message>
    <message>
        <source>Show outline</source>
        <translation>إظهار المخطط</translation>
    </message>
    <message>
        <source>Show planes</source>
        <translation>إظهار المستويات</translation>
    </message>
    <message>
        <source>Show MPI</source>
        <translation>إظهار MPI</translation>
    </message>
    <message>
        <source>Show good volume quality</source>
        <translation>إظهار الحجم بجودة جيدة</translation>
    </message>
    <message>
        <source>Show 3D objects</source>
        <translation>إظهار الكائنات ثلاثية الأبعاد</translation>
    </message>
    <message>
        <source>Show occlusion</source>
        <translation>إظهار الإطباق</translation>
    </message>
    <message>
        <source>Show original colors adjustments</source>
        <translation>إظهار تعديلات الألوان الأصلية</translation>
    </message>
    <message>
        <source>Update occlusion</source>
        <translation>تحديث الإطباق</translation>
    </message>
    <message>
        <source>Show occlusion contact</source>
        <translation>إظهار تماس الإطباق</translation>
    </message>
    <message>
        <source>Show collisions</source>
        <translation>إظهار التصادمات</translation>
    </message>
    <message>
        <source>Detect collisions</source>
        <translation>كشف التصادمات</translation>
    </message>
    <message>
        <source>DICOM view</source>
        <translation>عرض DICOM</translation>
    </message>
    <message>
        <source>Panoramic view</source>
        <translation>عرض بانورامي</translation>
    </message>
    <message>
        <source>Implant view</source>
        <translation>عرض الزرعة</translation>
    </message>
    <message>
        <source>Six views</source>
        <translation>ستة عروض</translation>
    </message>
    <message>
        <source>Custom views</source>
        <translation>عروض مخصصة</translation>
    </message>
    <message>
        <source>Superimposition view</source>
        <translation>عرض التراكب</translation>
    </message>
    <message>
        <source>One view</source>
        <translation>عرض واحد</translation>
    </message>
    <message>
        <source>Four views</source>
        <translation>أربعة عروض</translation>
    </message>
    <message>
        <source>Two views</source>
        <translation>عرضان</translation>
    </message>
    <message>
        <source>Occlusion view</source>
        <translation>عرض الإطباق</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>تدوير</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>تحريك</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>تكبير</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>مفرد</translation>
    </message>
    <message>
        <source>All</source>
        <translation>الكل</translation>
    </message>
    <message>
        <source>Rotate object</source>
        <translation>تدوير الكائن</translation>
    </message>
    <message>
        <source>Pan object</source>
        <translation>تحريك الكائن</translation>
    </message>
    <message>
        <source>Scale object</source>
        <translation>تحجيم الكائن</translation>
    </message>
    <message>
        <source>Pan pivot</source>
        <translation>تحريك المحور</translation>
    </message>
    <message>
        <source>Pick point</source>
        <translation>اختيار نقطة</translation>
    </message>
    <message>
        <source>Front view</source>
        <translation>عرض أمامي</translation>
    </message>
    <message>
        <source>Back view</source>
        <translation>عرض خلفي</translation>
    </message>
    <message>
        <source>Left view</source>
        <translation>عرض أيسر</translation>
    </message>
    <message>
        <source>Right view</source>
        <translation>عرض أيمن</translation>
    </message>
    <message>
        <source>Top view</source>
        <translation>عرض علوي</translation>
    </message>
    <message>
        <source>Bottom view</source>
        <translation>عرض سفلي</translation>
    </message>
    <message>
        <source>Reset view</source>
        <translation>إعادة تعيين العرض</translation>
    </message>
    <message>
        <source>Show orginal colors</source>
        <translation>إظهار الألوان الأصلية</translation>
    </message>
    <message>
        <source>Hide not orginal</source>
        <translation>إخفاء غير الأصلي</translation>
    </message>
    <message>
        <source>Show/Hide all tabs</source>
        <translation>إظهار/إخفاء كل علامات التبويب</translation>
    </message>
    <message>
        <source>&amp;Account</source>
        <translation>ا&amp;لحساب</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>إرسال ملاحظات</translation>
    </message>
    <message>
        <source>Swap DICOMs right with left</source>
        <translation>تبديل DICOM اليمين مع اليسار</translation>
    </message>
    <message>
        <source>Swap DICOMs head with foot</source>
        <translation>تبديل DICOM الرأس مع القدمين</translation>
    </message>
    <message>
        <source>Swap DICOMs anterior with posterior</source>
        <translation>تبديل DICOM الأمامي مع الخلفي</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>داكن</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>فاتح</translation>
    </message>
    <message>
        <source>Beige</source>
        <translation>بيج</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>رمادي</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>قمر</translation>
    </message>
    <message>
        <source>Open articulator file</source>
        <translation>فتح ملف المفصل</translation>
    </message>
    <message>
        <source>Open model file for comparison</source>
        <translation>فتح ملف نموذج للمقارنة</translation>
    </message>
    <message>
        <source>Load attachement</source>
        <translation>تحميل ملحق</translation>
    </message>
    <message>
        <source>Load cube</source>
        <translation>تحميل مكعب</translation>
    </message>
    <message>
        <source>Load ball</source>
        <translation>تحميل كرة</translation>
    </message>
    <message>
        <source>Load oval</source>
        <translation>تحميل بيضاوي</translation>
    </message>
    <message>
        <source>Load trapezoid</source>
        <translation>تحميل شبه منحرف</translation>
    </message>
    <message>
        <source>Merge upper objects</source>
        <translation>دمج الكائنات العلوية</translation>
    </message>
    <message>
        <source>Merge upper objects from view</source>
        <translation>دمج الكائنات العلوية من العرض</translation>
    </message>
    <message>
        <source>Merge lower objects from view</source>
        <translation>دمج الكائنات السفلية من العرض</translation>
    </message>
    <message>
        <source>Merge lower objects</source>
        <translation>دمج الكائنات السفلية</translation>
    </message>
    <message>
        <source>Replace object</source>
        <translation>استبدال الكائن</translation>
    </message>
    <message>
        <source>Save model file</source>
        <translation>حفظ ملف النموذج</translation>
    </message>
    <message>
        <source>Save model file as</source>
        <translation>حفظ ملف النموذج باسم</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>إظهار الشبكة</translation>
    </message>
    <message>
        <source>Hide bases</source>
        <translation>إخفاء القواعد</translation>
    </message>
    <message>
        <source>Show RTG</source>
        <translation>إظهار الأشعة</translation>
    </message>
    <message>
        <source>Hide left side</source>
        <translation>إخفاء الجانب الأيسر</translation>
    </message>
    <message>
        <source>Hide right side</source>
        <translation>إخفاء الجانب الأيمن</translation>
    </message>
    <message>
        <source>Perspective view</source>
        <translation>عرض منظوري</translation>
    </message>
    <message>
        <source>Stereo view</source>
        <translation>عرض مجسم</translation>
    </message>
    <message>
        <source>Show Maxilla</source>
        <translation>إظهار الفك العلوي</translation>
    </message>
    <message>
        <source>Show both jaws</source>
        <translation>إظهار الفكين</translation>
    </message>
    <message>
        <source>Show Mandible</source>
        <translation>إظهار الفك السفلي</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>المستوى الأفقي</translation>
    </message>
    <message>
        <source>Sagittal plane</source>
        <translation>المستوى السهمي</translation>
    </message>
    <message>
        <source>Frontal plane</source>
        <translation>المستوى الجبهي</translation>
    </message>
    <message>
        <source>Move current plane anteriorly (+1)</source>
        <translation>تحريك المستوى الحالي للأمام (+1)</translation>
    </message>
    <message>
        <source>Move current plane anteriorly (+0.1)</source>
        <translation>تحريك المستوى الحالي للأمام (+0.1)</translation>
    </message>
    <message>
        <source>Move current plane posteriorly (+1)</source>
        <translation>تحريك المستوى الحالي للخلف (+1)</translation>
    </message>
    <message>
        <source>Move current plane posteriorly (+0.1)</source>
        <translation>تحريك المستوى الحالي للخلف (+0.1)</translation>
    </message>
    <message>
        <source>Section by current plane</source>
        <translation>مقطع بالمستوى الحالي</translation>
    </message>
    <message>
        <source>Inverse section</source>
        <translation>عكس المقطع</translation>
    </message>
    <message>
        <source>Reset section</source>
        <translation>إعادة تعيين المقطع</translation>
    </message>
    <message>
        <source>Point to point measurement</source>
        <translation>قياس نقطة إلى نقطة</translation>
    </message>
    <message>
        <source>Point to plane measurement</source>
        <translation>قياس نقطة إلى مستوى</translation>
    </message>
    <message>
        <source>Angle measurement</source>
        <translation>قياس الزاوية</translation>
    </message>
    <message>
        <source>Segment measurement</source>
        <translation>قياس القطعة</translation>
    </message>
    <message>
        <source>Reference point measurement</source>
        <translation>قياس النقطة المرجعية</translation>
    </message>
    <message>
        <source>Plane to plane measurement</source>
        <translation>قياس مستوى إلى مستوى</translation>
    </message>
    <message>
        <source>Overjet</source>
        <translation>البروز الأفقي</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>التراكب العمودي</translation>
    </message>
    <message>
        <source>Project on plane</source>
        <translation>إسقاط على المستوى</translation>
    </message>
    <message>
        <source>Print measurements</source>
        <translation>طباعة القياسات</translation>
    </message>
    <message>
        <source>Setup superimposition</source>
        <translation>تراكب الإعداد</translation>
    </message>
    <message>
        <source>Take picture</source>
        <translation>التقاط صورة</translation>
    </message>
    <message>
        <source>Application settings</source>
        <translation>إعدادات التطبيق</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>اختصارات لوحة المفاتيح</translation>
    </message>
    <message>
        <source>Change language</source>
        <translation>تغيير اللغة</translation>
    </message>
    <message>
        <source>Print view</source>
        <translation>طباعة العرض</translation>
    </message>
    <message>
        <source>Print view (white background)</source>
        <translation>طباعة العرض (خلفية بيضاء)</translation>
    </message>
    <message>
        <source>Print model front view 1:1</source>
        <translation>طباعة العرض الأمامي للنموذج 1:1</translation>
    </message>
    <message>
        <source>Print model left view 1:1</source>
        <translation>طباعة العرض الأيسر للنموذج 1:1</translation>
    </message>
    <message>
        <source>Print model right view 1:1</source>
        <translation>طباعة العرض الأيمن للنموذج 1:1</translation>
    </message>
    <message>
        <source>Print model top view 1:1</source>
        <translation>طباعة العرض العلوي للنموذج 1:1</translation>
    </message>
    <message>
        <source>Print model bottom view 1:1</source>
        <translation>طباعة العرض السفلي للنموذج 1:1</translation>
    </message>
    <message>
        <source>Print occlusion</source>
        <translation>طباعة الإطباق</translation>
    </message>
    <message>
        <source>Print drill guide report</source>
        <translation>طباعة تقرير دليل الحفر</translation>
    </message>
    <message>
        <source>Print surgical guide report</source>
        <translation>طباعة تقرير الدليل الجراحي</translation>
    </message>
    <message>
        <source>Teeth segmentation batch</source>
        <translation>تقسيم الأسنان دفعة واحدة</translation>
    </message>
    <message>
        <source>Model information</source>
        <translation>معلومات النموذج</translation>
    </message>
    <message>
        <source>Lock study</source>
        <translation>قفل الدراسة</translation>
    </message>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>Version history</source>
        <translation>سجل الإصدارات</translation>
    </message>
    <message>
        <source>Show default tabs</source>
        <translation>إظهار علامات التبويب الافتراضية</translation>
    </message>
    <message>
        <source>Reset software GUI</source>
        <translation>إعادة تعيين واجهة البرنامج</translation>
    </message>
    <message>
        <source>Import cefalometry</source>
        <translation>استيراد قياس الرأس</translation>
    </message>
    <message>
        <source>Export cefalometry</source>
        <translation>تصدير قياس الرأس</translation>
    </message>
    <message>
        <source>Export attachements</source>
        <translation>تصدير الملحقات</translation>
    </message>
    <message>
        <source>Delete cefalometry</source>
        <translation>حذف قياس الرأس</translation>
    </message>
    <message>
        <source>Generate PDF with six views</source>
        <translation>إنشاء PDF بستة عروض</translation>
    </message>
    <message>
        <source>Open management dialog</source>
        <translation>فتح نافذة الإدارة</translation>
    </message>
    <message>
        <source>Personal information</source>
        <translation>المعلومات الشخصية</translation>
    </message>
    <message>
        <source>New file</source>
        <translation>ملف جديد</translation>
    </message>
    <message>
        <source>Instructions for use</source>
        <translation>تعليمات الاستخدام</translation>
    </message>
    <message>
        <source>Generate XML</source>
        <translation>إنشاء XML</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>إظهار الكل</translation>
    </message>
    <message>
        <source>Semi automatic setup</source>
        <translation>إعداد شبه تلقائي</translation>
    </message>
    <message>
        <source>Show brackets on wires</source>
        <translation>إظهار الحاصرات على الأسلاك</translation>
    </message>
    <message>
        <source>Hide gingivae</source>
        <translation>إخفاء اللثة</translation>
    </message>
    <message>
        <source>not a picture in a format the program reads</source>
        <translation>ليست صورة بتنسيق يقرؤه البرنامج</translation>
    </message>
    <message>
        <source>the picture could not be read (%1)</source>
        <translation>تعذرت قراءة الصورة (%1)</translation>
    </message>
    <message>
        <source>Import cephalometry</source>
        <translation>استيراد قياس الرأس</translation>
    </message>
    <message>
        <source>Export cephalometry</source>
        <translation>تصدير قياس الرأس</translation>
    </message>
    <message>
        <source>Delete cephalometry</source>
        <translation>حذف قياس الرأس</translation>
    </message>
    <message>
        <source>Show MIP</source>
        <translation>إظهار MIP</translation>
    </message>
    <message>
        <source>Swap DICOMs top with bottom</source>
        <translation>تبديل DICOM الأعلى مع الأسفل</translation>
    </message>
    <message>
        <source>Swap DICOMs front with back</source>
        <translation>تبديل DICOM الأمامي مع الخلفي</translation>
    </message>
    <message>
        <source>Load attachment</source>
        <translation>تحميل ملحق</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>الحساب</translation>
    </message>
    <message>
        <source>Load sphere</source>
        <translation>تحميل كرة</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;ملف</translation>
    </message>
    <message>
        <source>Print model 1:1</source>
        <translation>طباعة النموذج 1:1</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;تحرير</translation>
    </message>
    <message>
        <source>&amp;Movement</source>
        <translation>ال&amp;حركة</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;عرض</translation>
    </message>
    <message>
        <source>Current view</source>
        <translation>العرض الحالي</translation>
    </message>
    <message>
        <source>Planes</source>
        <translation>المستويات</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>المقطع</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>القياسات</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;أدوات</translation>
    </message>
    <message>
        <source>&amp;Skin</source>
        <translation>ال&amp;مظهر</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>نافذة</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>أشرطة الأدوات</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>م&amp;ساعدة</translation>
    </message>
    <message>
        <source>&amp;Manage models</source>
        <translation>إ&amp;دارة النماذج</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>العروض</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>النماذج</translation>
    </message>
    <message>
        <source>Segment 15-16</source>
        <translation>القطعة 15-16</translation>
    </message>
    <message>
        <source>Segment 13-14</source>
        <translation>القطعة 13-14</translation>
    </message>
    <message>
        <source>Segment 11-12</source>
        <translation>القطعة 11-12</translation>
    </message>
    <message>
        <source>Segment 21-22</source>
        <translation>القطعة 21-22</translation>
    </message>
    <message>
        <source>Segment 23-24</source>
        <translation>القطعة 23-24</translation>
    </message>
    <message>
        <source>Segment 25-26</source>
        <translation>القطعة 25-26</translation>
    </message>
    <message>
        <source>Segment 35-36</source>
        <translation>القطعة 35-36</translation>
    </message>
    <message>
        <source>Segment 33-34</source>
        <translation>القطعة 33-34</translation>
    </message>
    <message>
        <source>Segment 31-32</source>
        <translation>القطعة 31-32</translation>
    </message>
    <message>
        <source>Segment 41-42</source>
        <translation>القطعة 41-42</translation>
    </message>
    <message>
        <source>Segment 43-44</source>
        <translation>القطعة 43-44</translation>
    </message>
    <message>
        <source>Segment 45-46</source>
        <translation>القطعة 45-46</translation>
    </message>
    <message>
        <source>Segment 13-14-15</source>
        <translation>القطعة 13-14-15</translation>
    </message>
    <message>
        <source>Segment 23-24-25</source>
        <translation>القطعة 23-24-25</translation>
    </message>
    <message>
        <source>Segment 33-34-35</source>
        <translation>القطعة 33-34-35</translation>
    </message>
    <message>
        <source>Segment 43-44-45</source>
        <translation>القطعة 43-44-45</translation>
    </message>
    <message>
        <source>Segment S14-15</source>
        <translation>القطعة S14-15</translation>
    </message>
    <message>
        <source>Segment S12-13</source>
        <translation>القطعة S12-13</translation>
    </message>
    <message>
        <source>Segment S21-11</source>
        <translation>القطعة S21-11</translation>
    </message>
    <message>
        <source>Segment S22-23</source>
        <translation>القطعة S22-23</translation>
    </message>
    <message>
        <source>Segment S24-25</source>
        <translation>القطعة S24-25</translation>
    </message>
    <message>
        <source>Segment S34-35</source>
        <translation>القطعة S34-35</translation>
    </message>
    <message>
        <source>Segment S32-33</source>
        <translation>القطعة S32-33</translation>
    </message>
    <message>
        <source>Segment S41-31</source>
        <translation>القطعة S41-31</translation>
    </message>
    <message>
        <source>Segment S42-43</source>
        <translation>القطعة S42-43</translation>
    </message>
    <message>
        <source>Segment S44-45</source>
        <translation>القطعة S44-45</translation>
    </message>
    <message>
        <source>Measurement 16 TO 26</source>
        <translation>القياس من 16 إلى 26</translation>
    </message>
    <message>
        <source>Measurement 14 TO 24</source>
        <translation>القياس من 14 إلى 24</translation>
    </message>
    <message>
        <source>Measurement 36 TO 46</source>
        <translation>القياس من 36 إلى 46</translation>
    </message>
    <message>
        <source>Measurement 34 TO 44</source>
        <translation>القياس من 34 إلى 44</translation>
    </message>
    <message>
        <source>Measurement Lu</source>
        <translation>قياس Lu</translation>
    </message>
    <message>
        <source>Bolton entire index: %1 %, expected: %2 %, deviation: %3 %</source>
        <translation>مؤشر بولتون الكلي: %1 %، المتوقع: %2 %، الانحراف: %3 %</translation>
    </message>
    <message>
        <source>Bolton partial index: %1 %, expected: %2 %, deviation: %3 %</source>
        <translation>مؤشر بولتون الجزئي: %1 %، المتوقع: %2 %، الانحراف: %3 %</translation>
    </message>
    <message>
        <source>Lundstrom maxilla S1: %1 mm, S2: %2 mm, S3: %3 mm, S4: %4 mm, S5: %5 mm, S6: %6 mm, discrepancy: %7 mm</source>
        <translation>لوندستروم الفك العلوي S1: %1 مم، S2: %2 مم، S3: %3 مم، S4: %4 مم، S5: %5 مم، S6: %6 مم، التباين: %7 مم</translation>
    </message>
    <message>
        <source>Lundstrom mandible S1: %1 mm, S2: %2 mm, S3: %3 mm, S4: %4 mm, S5: %5 mm, S6: %6 mm, discrepancy: %7 mm</source>
        <translation>لوندستروم الفك السفلي S1: %1 مم، S2: %2 مم، S3: %3 مم، S4: %4 مم، S5: %5 مم، S6: %6 مم، التباين: %7 مم</translation>
    </message>
    <message>
        <source>Tonn: %1 %, expected: %2 %</source>
        <translation>تون: %1 %، المتوقع: %2 %</translation>
    </message>
    <message>
        <source>Tonn Maxilla measured %1 mm, expected: %2 mm, deviation: %3 mm</source>
        <translation>تون الفك العلوي المقيس %1 مم، المتوقع: %2 مم، الانحراف: %3 مم</translation>
    </message>
    <message>
        <source>Tonn Mandible measured %1 mm, expected: %2 mm, deviation: %3 mm</source>
        <translation>تون الفك السفلي المقيس %1 مم، المتوقع: %2 مم، الانحراف: %3 مم</translation>
    </message>
    <message>
        <source>Korkhaus maxilla expected: %1 mm, mandible expected: %2 mm</source>
        <translation>كورخاوس الفك العلوي المتوقع: %1 مم، الفك السفلي المتوقع: %2 مم</translation>
    </message>
    <message>
        <source>Korkhaus maxilla deviation: %1 mm, mandible deviation: %2 mm</source>
        <translation>كورخاوس انحراف الفك العلوي: %1 مم، انحراف الفك السفلي: %2 مم</translation>
    </message>
    <message>
        <source>Popovich maxilla expected: %1 mm, left side measured: %2 mm, left side deviation: %3 mm, right side measured: %4 mm, right side deviation: %5 mm</source>
        <translation>بوبوفيتش الفك العلوي المتوقع: %1 مم، الجانب الأيسر المقيس: %2 مم، انحراف الجانب الأيسر: %3 مم، الجانب الأيمن المقيس: %4 مم، انحراف الجانب الأيمن: %5 مم</translation>
    </message>
    <message>
        <source>Popovich mandible expected: %1 mm, left side measured: %2 mm, left side deviation: %3 mm, right side measured: %4 mm, right side deviation: %5 mm</source>
        <translation>بوبوفيتش الفك السفلي المتوقع: %1 مم، الجانب الأيسر المقيس: %2 مم، انحراف الجانب الأيسر: %3 مم، الجانب الأيمن المقيس: %4 مم، انحراف الجانب الأيمن: %5 مم</translation>
    </message>
    <message>
        <source>Pont upper incisors sum: %1 mm, anterior width expected: %2 mm, posterior width expected: %3 mm</source>
        <translation>بونت مجموع القواطع العلوية: %1 مم، العرض الأمامي المتوقع: %2 مم، العرض الخلفي المتوقع: %3 مم</translation>
    </message>
    <message>
        <source>Pont maxilla anterior width deviation: %1 mm, posterior width deviation: %2 mm</source>
        <translation>بونت انحراف العرض الأمامي للفك العلوي: %1 مم، انحراف العرض الخلفي: %2 مم</translation>
    </message>
    <message>
        <source>Pont mandible anterior width deviation: %1 mm, posterior width deviation: %2 mm</source>
        <translation>بونت انحراف العرض الأمامي للفك السفلي: %1 مم، انحراف العرض الخلفي: %2 مم</translation>
    </message>
    <message>
        <source>Anterio ratio: %1 %</source>
        <translation>النسبة الأمامية: %1 %</translation>
    </message>
    <message>
        <source>PARIndex upper right segment:</source>
        <translation>مؤشر PAR القطعة العلوية اليمنى:</translation>
    </message>
    <message>
        <source>PARIndex upper anterior segment:</source>
        <translation>مؤشر PAR القطعة العلوية الأمامية:</translation>
    </message>
    <message>
        <source>PARIndex upper left segment:</source>
        <translation>مؤشر PAR القطعة العلوية اليسرى:</translation>
    </message>
    <message>
        <source>PARIndex lower right segment:</source>
        <translation>مؤشر PAR القطعة السفلية اليمنى:</translation>
    </message>
    <message>
        <source>PARIndex lower anterior segment:</source>
        <translation>مؤشر PAR القطعة السفلية الأمامية:</translation>
    </message>
    <message>
        <source>PARIndex lower left segment:</source>
        <translation>مؤشر PAR القطعة السفلية اليسرى:</translation>
    </message>
    <message>
        <source>PARIndex right buccal occlusion:</source>
        <translation>مؤشر PAR الإطباق الخلفي الأيمن:</translation>
    </message>
    <message>
        <source>PARIndex overjet:</source>
        <translation>مؤشر PAR البروز الأفقي:</translation>
    </message>
    <message>
        <source>PARIndex overbite:</source>
        <translation>مؤشر PAR التراكب العمودي:</translation>
    </message>
    <message>
        <source>PARIndex centerline:</source>
        <translation>مؤشر PAR الخط المتوسط:</translation>
    </message>
    <message>
        <source>PARIndex left buccal occlusion:</source>
        <translation>مؤشر PAR الإطباق الخلفي الأيسر:</translation>
    </message>
    <message>
        <source>PARIndex sum:</source>
        <translation>مؤشر PAR المجموع:</translation>
    </message>
    <message>
        <source>Model files (%1)</source>
        <translation>ملفات النماذج (%1)</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>المعرّف:</translation>
    </message>
    <message>
        <source>SSN:</source>
        <translation>رقم الضمان الاجتماعي:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>الاسم:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>العنوان:</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>المدينة:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>البلد:</translation>
    </message>
    <message>
        <source>Clinic ID:</source>
        <translation>معرّف العيادة:</translation>
    </message>
    <message>
        <source>Operator:</source>
        <translation>المشغّل:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>تعليق:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>التاريخ:</translation>
    </message>
    <message>
        <source>Scan date:</source>
        <translation>تاريخ المسح:</translation>
    </message>
    <message>
        <source>Vertical (y) changes relative to the Frankfort Horizontal Plane</source>
        <translation>التغيرات العمودية (y) بالنسبة لمستوى فرانكفورت الأفقي</translation>
    </message>
    <message>
        <source>(positive values towards coronal)</source>
        <translation>(القيم الموجبة باتجاه التاجي)</translation>
    </message>
    <message>
        <source>Sagittal (z) changes relative to the Frontal Plane</source>
        <translation>التغيرات السهمية (z) بالنسبة للمستوى الجبهي</translation>
    </message>
    <message>
        <source>(positive values towards anterior)</source>
        <translation>(القيم الموجبة باتجاه الأمام)</translation>
    </message>
    <message>
        <source>Transverse (x) changes relative to the Mid-Sagittal Plane</source>
        <translation>التغيرات العرضية (x) بالنسبة للمستوى السهمي المتوسط</translation>
    </message>
    <message>
        <source>(positive values towards left)</source>
        <translation>(القيم الموجبة باتجاه اليسار)</translation>
    </message>
    <message>
        <source>Vertical (y) distances relative to the Frankfort Horizontal Plane</source>
        <translation>المسافات العمودية (y) بالنسبة لمستوى فرانكفورت الأفقي</translation>
    </message>
    <message>
        <source>Sagittal (z) distances relative to the Frontal Plane</source>
        <translation>المسافات السهمية (z) بالنسبة للمستوى الجبهي</translation>
    </message>
    <message>
        <source>Transverse (x) distances relative to the Mid-Sagittal Plane</source>
        <translation>المسافات العرضية (x) بالنسبة للمستوى السهمي المتوسط</translation>
    </message>
    <message>
        <source>Objects 3D</source>
        <translation>الكائنات ثلاثية الأبعاد</translation>
    </message>
    <message>
        <source>Vectors</source>
        <translation>المتجهات</translation>
    </message>
    <message>
        <source>Auto setup</source>
        <translation>الإعداد التلقائي</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>المقابلة</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>الدليل</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>الملف غير موجود</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>إنه مجلد وليس ملفًا</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>إنه ليس ملفًا</translation>
    </message>
    <message>
        <source>no permission to read the file</source>
        <translation>لا توجد صلاحية لقراءة الملف</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>الملف فارغ</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>المجلد غير موجود</translation>
    </message>
    <message>
        <source>a file stands where the folder should be</source>
        <translation>يوجد ملف في مكان المجلد</translation>
    </message>
    <message>
        <source>the folder takes no new files (no permission or a read-only disk)</source>
        <translation>لا يقبل المجلد ملفات جديدة (لا توجد صلاحية أو القرص للقراءة فقط)</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>الملف للقراءة فقط</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>تعذرت كتابة الملف</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation>تعذرت قراءة الملف</translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation>علامات التبويب</translation>
    </message>
    <message>
        <source>The image folders are not set.</source>
        <translation>مجلدات الصور غير محددة.</translation>
    </message>
    <message>
        <source>Creating the ISO file was cancelled.</source>
        <translation>أُلغي إنشاء ملف ISO.</translation>
    </message>
    <message>
        <source>The program that writes ISO files (xorriso or genisoimage) is not installed.</source>
        <translation>البرنامج الذي يكتب ملفات ISO (xorriso أو genisoimage) غير مثبت.</translation>
    </message>
    <message>
        <source>The program that writes ISO files could not be started.</source>
        <translation>تعذر تشغيل البرنامج الذي يكتب ملفات ISO.</translation>
    </message>
    <message>
        <source>The program that writes ISO files did not finish in time.</source>
        <translation>لم ينته البرنامج الذي يكتب ملفات ISO في الوقت المحدد.</translation>
    </message>
    <message>
        <source>The program that writes ISO files failed (exit code %1).</source>
        <translation>فشل البرنامج الذي يكتب ملفات ISO (رمز الخروج %1).</translation>
    </message>
    <message>
        <source>The ISO file could not be written.</source>
        <translation>تعذرت كتابة ملف ISO.</translation>
    </message>
    <message>
        <source>Bolton entire index: not measured</source>
        <translation>مؤشر بولتون الكلي: لم يُقَس</translation>
    </message>
    <message>
        <source>Bolton partial index: not measured</source>
        <translation>مؤشر بولتون الجزئي: لم يُقَس</translation>
    </message>
    <message>
        <source>Tonn: not measured</source>
        <translation>تون: لم يُقَس</translation>
    </message>
    <message>
        <source>Aligners</source>
        <translation>المصففات</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>التحليل</translation>
    </message>
    <message>
        <source>Arches</source>
        <translation>الأقواس</translation>
    </message>
    <message>
        <source>Articulator</source>
        <translation>المفصل</translation>
    </message>
    <message>
        <source>Begin position</source>
        <translation>الوضع الابتدائي</translation>
    </message>
    <message>
        <source>Cefalometry</source>
        <translation>قياس الرأس</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>قياس الرأس</translation>
    </message>
    <message>
        <source>Clinical card</source>
        <translation>البطاقة السريرية</translation>
    </message>
    <message>
        <source>IPA</source>
        <translation>IPA</translation>
    </message>
    <message>
        <source>Implants</source>
        <translation>الزرعات</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>القياس</translation>
    </message>
    <message>
        <source>MotionBar</source>
        <translation>MotionBar</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>الملاحظات</translation>
    </message>
    <message>
        <source>Object 3D</source>
        <translation>كائن ثلاثي الأبعاد</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>الصور</translation>
    </message>
    <message>
        <source>RUS</source>
        <translation>RUS</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>الإعداد</translation>
    </message>
    <message>
        <source>Surgery</source>
        <translation>الجراحة</translation>
    </message>
    <message>
        <source>Wafer</source>
        <translation>الجبيرة الجراحية</translation>
    </message>
    <message>
        <source>S%1: %2 mm</source>
        <translation>S%1: %2 مم</translation>
    </message>
    <message>
        <source>S%1: not measured</source>
        <translation>S%1: لم يُقَس</translation>
    </message>
    <message>
        <source>Lundstrom maxilla: not measured</source>
        <translation>لوندستروم الفك العلوي: لم يُقَس</translation>
    </message>
    <message>
        <source>Lundstrom maxilla %1, discrepancy: not measured</source>
        <translation>لوندستروم الفك العلوي %1، التباين: لم يُقَس</translation>
    </message>
    <message>
        <source>Lundstrom mandible: not measured</source>
        <translation>لوندستروم الفك السفلي: لم يُقَس</translation>
    </message>
    <message>
        <source>Lundstrom mandible %1, discrepancy: not measured</source>
        <translation>لوندستروم الفك السفلي %1، التباين: لم يُقَس</translation>
    </message>
    <message>
        <source>Korkhaus: not measured</source>
        <translation>كورخاوس: لم يُقَس</translation>
    </message>
    <message>
        <source>Korkhaus maxilla deviation: %1 mm, mandible deviation: not measured</source>
        <translation>كورخاوس انحراف الفك العلوي: %1 مم، انحراف الفك السفلي: لم يُقَس</translation>
    </message>
    <message>
        <source>Korkhaus maxilla deviation: not measured, mandible deviation: %1 mm</source>
        <translation>كورخاوس انحراف الفك العلوي: لم يُقَس، انحراف الفك السفلي: %1 مم</translation>
    </message>
    <message>
        <source>Korkhaus maxilla and mandible deviation: not measured</source>
        <translation>كورخاوس انحراف الفكين العلوي والسفلي: لم يُقَس</translation>
    </message>
    <message>
        <source>Popovich: not measured</source>
        <translation>بوبوفيتش: لم يُقَس</translation>
    </message>
    <message>
        <source>Popovich maxilla expected: %1 mm, left side measured: %2 mm, left side deviation: %3 mm, right side not measured</source>
        <translation>بوبوفيتش الفك العلوي المتوقع: %1 مم، الجانب الأيسر المقيس: %2 مم، انحراف الجانب الأيسر: %3 مم، الجانب الأيمن لم يُقَس</translation>
    </message>
    <message>
        <source>Popovich maxilla expected: %1 mm, left side not measured, right side measured: %2 mm, right side deviation: %3 mm</source>
        <translation>بوبوفيتش الفك العلوي المتوقع: %1 مم، الجانب الأيسر لم يُقَس، الجانب الأيمن المقيس: %2 مم، انحراف الجانب الأيمن: %3 مم</translation>
    </message>
    <message>
        <source>Popovich maxilla expected: %1 mm, left and right sides not measured</source>
        <translation>بوبوفيتش الفك العلوي المتوقع: %1 مم، الجانبان الأيسر والأيمن لم يُقاسا</translation>
    </message>
    <message>
        <source>Popovich mandible expected: %1 mm, left side measured: %2 mm, left side deviation: %3 mm, right side not measured</source>
        <translation>بوبوفيتش الفك السفلي المتوقع: %1 مم، الجانب الأيسر المقيس: %2 مم، انحراف الجانب الأيسر: %3 مم، الجانب الأيمن لم يُقَس</translation>
    </message>
    <message>
        <source>Popovich mandible expected: %1 mm, left side not measured, right side measured: %2 mm, right side deviation: %3 mm</source>
        <translation>بوبوفيتش الفك السفلي المتوقع: %1 مم، الجانب الأيسر لم يُقَس، الجانب الأيمن المقيس: %2 مم، انحراف الجانب الأيمن: %3 مم</translation>
    </message>
    <message>
        <source>Popovich mandible expected: %1 mm, left and right sides not measured</source>
        <translation>بوبوفيتش الفك السفلي المتوقع: %1 مم، الجانبان الأيسر والأيمن لم يُقاسا</translation>
    </message>
    <message>
        <source>Pont: not measured</source>
        <translation>بونت: لم يُقَس</translation>
    </message>
    <message>
        <source>Pont maxilla anterior width deviation: %1 mm, posterior width not measured</source>
        <translation>بونت انحراف العرض الأمامي للفك العلوي: %1 مم، العرض الخلفي لم يُقَس</translation>
    </message>
    <message>
        <source>Pont maxilla anterior width not measured, posterior width deviation: %1 mm</source>
        <translation>بونت العرض الأمامي للفك العلوي لم يُقَس، انحراف العرض الخلفي: %1 مم</translation>
    </message>
    <message>
        <source>Pont maxilla widths: not measured</source>
        <translation>بونت عروض الفك العلوي: لم تُقَس</translation>
    </message>
    <message>
        <source>Pont mandible anterior width deviation: %1 mm, posterior width not measured</source>
        <translation>بونت انحراف العرض الأمامي للفك السفلي: %1 مم، العرض الخلفي لم يُقَس</translation>
    </message>
    <message>
        <source>Pont mandible anterior width not measured, posterior width deviation: %1 mm</source>
        <translation>بونت العرض الأمامي للفك السفلي لم يُقَس، انحراف العرض الخلفي: %1 مم</translation>
    </message>
    <message>
        <source>Pont mandible widths: not measured</source>
        <translation>بونت عروض الفك السفلي: لم تُقَس</translation>
    </message>
    <message>
        <source>Anterio ratio: not measured</source>
        <translation>النسبة الأمامية: لم تُقَس</translation>
    </message>
    <message>
        <source>PARIndex: not measured</source>
        <translation>مؤشر PAR: لم يُقَس</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1، %2</translation>
    </message>
</context>
<context>
    <name>MeshReader</name>
    <message>
        <source>file too short</source>
        <translation>الملف قصير جدًا</translation>
    </message>
    <message>
        <source>file shorter than its facet count</source>
        <translation>الملف أقصر مما يتطلبه عدد وجوهه</translation>
    </message>
    <message>
        <source>text outside a solid</source>
        <translation>نص خارج كتلة &quot;solid&quot;</translation>
    </message>
    <message>
        <source>facet expected</source>
        <translation>متوقع &quot;facet&quot;</translation>
    </message>
    <message>
        <source>bad facet normal</source>
        <translation>متجه عمودي غير صالح للوجه</translation>
    </message>
    <message>
        <source>outer loop expected</source>
        <translation>متوقع &quot;outer loop&quot;</translation>
    </message>
    <message>
        <source>bad vertex</source>
        <translation>رأس غير صالح</translation>
    </message>
    <message>
        <source>facet end expected</source>
        <translation>متوقع نهاية الوجه</translation>
    </message>
    <message>
        <source>no solid</source>
        <translation>لا توجد كتلة &quot;solid&quot;</translation>
    </message>
</context>
<context>
    <name>Moveable</name>
    <message>
        <source>degrees</source>
        <translation>درجات</translation>
    </message>
    <message>
        <source>Rotation around long-axis: </source>
        <translation>الدوران حول المحور الطولي: </translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>الإزاحة</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>دوران</translation>
    </message>
</context>
<context>
    <name>NamedMatricesManager</name>
    <message>
        <source>Initial position</source>
        <translation>الوضع الابتدائي</translation>
    </message>
    <message>
        <source>Manual setup</source>
        <translation>إعداد يدوي</translation>
    </message>
</context>
<context>
    <name>NotesTabWidget</name>
    <message>
        <source>Change color</source>
        <translation>تغيير اللون</translation>
    </message>
    <message>
        <source>Change note</source>
        <translation>تغيير الملاحظة</translation>
    </message>
    <message>
        <source>Add note</source>
        <translation>إضافة ملاحظة</translation>
    </message>
    <message>
        <source>Add note region</source>
        <translation>إضافة منطقة ملاحظة</translation>
    </message>
    <message>
        <source>Clear note region</source>
        <translation>مسح منطقة الملاحظة</translation>
    </message>
    <message>
        <source>Remove note</source>
        <translation>إزالة الملاحظة</translation>
    </message>
    <message>
        <source>Add attachement</source>
        <translation>إضافة مرفق</translation>
    </message>
    <message>
        <source>Remove attachement</source>
        <translation>إزالة المرفق</translation>
    </message>
    <message>
        <source>Print selected note</source>
        <translation>طباعة الملاحظة المحددة</translation>
    </message>
    <message>
        <source>Print all notes</source>
        <translation>طباعة كل الملاحظات</translation>
    </message>
    <message>
        <source>Save selected note</source>
        <translation>حفظ الملاحظة المحددة</translation>
    </message>
    <message>
        <source>Save all notes</source>
        <translation>حفظ كل الملاحظات</translation>
    </message>
</context>
<context>
    <name>Objects3DTabActionsGenerator</name>
    <message>
        <source>Change object name</source>
        <translation>تغيير اسم الكائن</translation>
    </message>
    <message>
        <source>Change object color</source>
        <translation>تغيير لون الكائن</translation>
    </message>
    <message>
        <source>Remove object</source>
        <translation>إزالة الكائن</translation>
    </message>
    <message>
        <source>Duplicate object</source>
        <translation>تكرار الكائن</translation>
    </message>
    <message>
        <source>Reverse object</source>
        <translation>عكس الكائن</translation>
    </message>
    <message>
        <source>Change group name</source>
        <translation>تغيير اسم المجموعة</translation>
    </message>
    <message>
        <source>Change group color</source>
        <translation>تغيير لون المجموعة</translation>
    </message>
    <message>
        <source>Remove group (ungroup objects)</source>
        <translation>إزالة المجموعة (فك تجميع الكائنات)</translation>
    </message>
    <message>
        <source>Duplicate group</source>
        <translation>تكرار المجموعة</translation>
    </message>
    <message>
        <source>Reverse group</source>
        <translation>عكس المجموعة</translation>
    </message>
    <message>
        <source>Export object</source>
        <translation>تصدير الكائن</translation>
    </message>
    <message>
        <source>Upload object</source>
        <translation>رفع الكائن</translation>
    </message>
    <message>
        <source>Upload object with scan bodies</source>
        <translation>رفع الكائن مع أجسام المسح</translation>
    </message>
    <message>
        <source>Add inserts to object</source>
        <translation>إضافة قطع مُدخلة إلى الكائن</translation>
    </message>
    <message>
        <source>Add abutments to object</source>
        <translation>إضافة دعامات إلى الكائن</translation>
    </message>
    <message>
        <source>Cut holes by implants</source>
        <translation>قطع ثقوب بالزرعات</translation>
    </message>
    <message>
        <source>Cut holes by inserts</source>
        <translation>قطع ثقوب بالقطع المُدخلة</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>إظهار الكل</translation>
    </message>
    <message>
        <source>Hide all</source>
        <translation>إخفاء الكل</translation>
    </message>
    <message>
        <source>Create nerve</source>
        <translation>إنشاء عصب</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>الخصائص</translation>
    </message>
</context>
<context>
    <name>OpenResultFile</name>
    <message>
        <source>The file was written to:
%1
It could not be opened here.</source>
        <translation>كُتب الملف في:
%1
تعذر فتحه هنا.</translation>
    </message>
    <message>
        <source>The file was written to:
%1
No program on this computer opens files of this type (%2).</source>
        <translation>كُتب الملف في:
%1
لا يوجد برنامج على هذا الحاسوب يفتح ملفات من هذا النوع (%2).</translation>
    </message>
    <message>
        <source>The file was written to:
%1
in the folder:
%2</source>
        <translation>كُتب الملف في:
%1
في المجلد:
%2</translation>
    </message>
</context>
<context>
    <name>PictureInfoDialog</name>
    <message>
        <source>Left_Profile</source>
        <translation>الجانب_الأيسر</translation>
    </message>
    <message>
        <source>Left_Semi_Profile</source>
        <translation>نصف_جانبي_أيسر</translation>
    </message>
    <message>
        <source>Anfas</source>
        <translation>أمامي</translation>
    </message>
    <message>
        <source>Smile</source>
        <translation>ابتسامة</translation>
    </message>
    <message>
        <source>Right_Semi_Profile</source>
        <translation>نصف_جانبي_أيمن</translation>
    </message>
    <message>
        <source>Right_Profile</source>
        <translation>الجانب_الأيمن</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>قياس الرأس</translation>
    </message>
    <message>
        <source>Pantomogram</source>
        <translation>صورة بانورامية</translation>
    </message>
    <message>
        <source>PA</source>
        <translation>PA</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>الفك العلوي</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>الفك السفلي</translation>
    </message>
    <message>
        <source>Occlusion</source>
        <translation>الإطباق</translation>
    </message>
    <message>
        <source>Right_In_Mounth</source>
        <translation>داخل_الفم_يمين</translation>
    </message>
    <message>
        <source>Left_In_Mounth</source>
        <translation>داخل_الفم_يسار</translation>
    </message>
</context>
<context>
    <name>PicturesItemDelegate</name>
    <message>
        <source> [no date]</source>
        <translation> [بلا تاريخ]</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>النموذج</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>QLabel</name>
    <message>
        <source>Set_Me_In_Settings</source>
        <translation>حدد_في_الإعدادات</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>خط</translation>
    </message>
    <message>
        <source>version</source>
        <translation>الإصدار</translation>
    </message>
    <message>
        <source>Put off brackets</source>
        <translation>إزالة الحاصرات</translation>
    </message>
    <message>
        <source>Save brackets position to XML</source>
        <translation>حفظ موضع الحاصرات إلى XML</translation>
    </message>
    <message>
        <source>Load brackets position from XML</source>
        <translation>تحميل موضع الحاصرات من XML</translation>
    </message>
    <message>
        <source>0. Undefined</source>
        <translation>0. غير محدد</translation>
    </message>
    <message>
        <source>1. Contact</source>
        <translation>1. اتصال</translation>
    </message>
    <message>
        <source>2. Appointed - consultation</source>
        <translation>2. موعد - استشارة</translation>
    </message>
    <message>
        <source>3. Dental treatment</source>
        <translation>3. علاج الأسنان</translation>
    </message>
    <message>
        <source>4. Appointment diagnosis</source>
        <translation>4. موعد - تشخيص</translation>
    </message>
    <message>
        <source>5. Rejected</source>
        <translation>5. مرفوض</translation>
    </message>
    <message>
        <source>6. Qualified</source>
        <translation>6. مؤهل</translation>
    </message>
    <message>
        <source>7. Appointment - plan</source>
        <translation>7. موعد - خطة</translation>
    </message>
    <message>
        <source>8. Resignation</source>
        <translation>8. انسحاب</translation>
    </message>
    <message>
        <source>9. Signing a contract</source>
        <translation>9. توقيع العقد</translation>
    </message>
    <message>
        <source>10. First payment</source>
        <translation>10. الدفعة الأولى</translation>
    </message>
    <message>
        <source>11. Int the course of treatment</source>
        <translation>11. قيد العلاج</translation>
    </message>
    <message>
        <source>12. Retention</source>
        <translation>12. التثبيت</translation>
    </message>
    <message>
        <source>13. Archival</source>
        <translation>13. مؤرشف</translation>
    </message>
    <message>
        <source>14. Test</source>
        <translation>14. اختبار</translation>
    </message>
    <message>
        <source>Safety zone is set bellow secure value (%1 mm). We do not recommend to use it. Are you still want to continue?</source>
        <translation>تم ضبط منطقة الأمان أقل من القيمة الآمنة (%1 مم). لا نوصي باستخدامها. هل ما زلت تريد المتابعة؟</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>Don&apos;t show again.</source>
        <translation>لا تعرض مرة أخرى.</translation>
    </message>
    <message>
        <source>Tooth:</source>
        <translation>السن:</translation>
    </message>
    <message>
        <source>Finding the best occlusion...</source>
        <translation>البحث عن أفضل إطباق...</translation>
    </message>
    <message>
        <source>Creating brackets set...</source>
        <translation>إنشاء مجموعة الحاصرات...</translation>
    </message>
    <message>
        <source>Generating XML...</source>
        <translation>إنشاء XML...</translation>
    </message>
    <message>
        <source>Generating medical card...</source>
        <translation>إنشاء البطاقة الطبية...</translation>
    </message>
    <message>
        <source>Exporting model...</source>
        <translation>تصدير النموذج...</translation>
    </message>
    <message>
        <source>Occlusion measurement</source>
        <translation>قياس الإطباق</translation>
    </message>
    <message>
        <source>Right mouse click to pick right condyle point</source>
        <translation>انقر بزر الفأرة الأيمن لاختيار نقطة اللقمة اليمنى</translation>
    </message>
    <message>
        <source>Right mouse click to pick left condyle point</source>
        <translation>انقر بزر الفأرة الأيمن لاختيار نقطة اللقمة اليسرى</translation>
    </message>
    <message>
        <source>Right mouse click to pick contour point</source>
        <translation>انقر بزر الفأرة الأيمن لاختيار نقطة المحيط</translation>
    </message>
    <message>
        <source>Right mouse click on contour point to add new point</source>
        <translation>انقر بزر الفأرة الأيمن على نقطة المحيط لإضافة نقطة جديدة</translation>
    </message>
    <message>
        <source>Right mouse click on contour point to remove this point</source>
        <translation>انقر بزر الفأرة الأيمن على نقطة المحيط لإزالتها</translation>
    </message>
    <message>
        <source>Right mouse click to pick global coordinate system point</source>
        <translation>انقر بزر الفأرة الأيمن لاختيار نقطة نظام الإحداثيات العام</translation>
    </message>
    <message>
        <source>Right mouse click to pick plane point</source>
        <translation>انقر بزر الفأرة الأيمن لاختيار نقطة المستوى</translation>
    </message>
    <message>
        <source>Right mouse click to pick point for surgery</source>
        <translation>انقر بزر الفأرة الأيمن لاختيار نقطة للجراحة</translation>
    </message>
    <message>
        <source>Right mouse click to pick drill guide points</source>
        <translation>انقر بزر الفأرة الأيمن لاختيار نقاط دليل الحفر</translation>
    </message>
    <message>
        <source>Right mouse click to pick guide point</source>
        <translation>انقر بزر الفأرة الأيمن لاختيار نقطة الدليل</translation>
    </message>
    <message>
        <source>Right mouse click to pick macro measurement point</source>
        <translation>انقر بزر الفأرة الأيمن لاختيار نقطة القياس الماكرو</translation>
    </message>
    <message>
        <source>Right mouse click to add note region</source>
        <translation>انقر بزر الفأرة الأيمن لإضافة منطقة ملاحظة</translation>
    </message>
    <message>
        <source>Right mouse click to pick measurement point</source>
        <translation>انقر بزر الفأرة الأيمن لاختيار نقطة القياس</translation>
    </message>
    <message>
        <source>Right mouse click to pick object to split</source>
        <translation>انقر بزر الفأرة الأيمن لاختيار الكائن المراد تقسيمه</translation>
    </message>
    <message>
        <source>Right mouse click to pick symetry point</source>
        <translation>انقر بزر الفأرة الأيمن لاختيار نقطة التناظر</translation>
    </message>
    <message>
        <source>You can&apos;t pick more than one point on the same side of the &apos;y&apos; axis at the same time</source>
        <translation>لا يمكنك اختيار أكثر من نقطة واحدة على الجانب نفسه من المحور &apos;y&apos; في الوقت نفسه</translation>
    </message>
    <message>
        <source>Anterio</source>
        <translation>النسبة الأمامية</translation>
    </message>
    <message>
        <source>incomplete</source>
        <translation>غير مكتمل</translation>
    </message>
    <message>
        <source>Bolton</source>
        <translation>بولتون</translation>
    </message>
    <message>
        <source>Cracow analyse</source>
        <translation>تحليل كراكوف</translation>
    </message>
    <message>
        <source>Korkhaus</source>
        <translation>كورخاوس</translation>
    </message>
    <message>
        <source>Modell</source>
        <translation>النموذج</translation>
    </message>
    <message>
        <source>PAR Index</source>
        <translation>مؤشر PAR</translation>
    </message>
    <message>
        <source>Pont</source>
        <translation>بونت</translation>
    </message>
    <message>
        <source>Popovich</source>
        <translation>بوبوفيتش</translation>
    </message>
    <message>
        <source>Symetry</source>
        <translation>التناظر</translation>
    </message>
    <message>
        <source>Teeth heights</source>
        <translation>ارتفاعات الأسنان</translation>
    </message>
    <message>
        <source>Tonn</source>
        <translation>تون</translation>
    </message>
    <message>
        <source>Comparison study</source>
        <translation>دراسة مقارنة</translation>
    </message>
    <message>
        <source>Superimposition</source>
        <translation>التراكب</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>أزرق</translation>
    </message>
    <message>
        <source>Coral</source>
        <translation>مرجاني</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>سماوي</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>رمادي</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>أخضر</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>ليموني</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>أرجواني</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>كستنائي</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>كحلي</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>زيتوني</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>برتقالي</translation>
    </message>
    <message>
        <source>Orchid</source>
        <translation>سحلبي</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>وردي</translation>
    </message>
    <message>
        <source>Plum</source>
        <translation>برقوقي</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>بنفسجي</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>أحمر</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>فضي</translation>
    </message>
    <message>
        <source>Tomato</source>
        <translation>طماطمي</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>فيروزي</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>بنفسجي فاتح</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>أصفر</translation>
    </message>
    <message>
        <source>Software initialization. Please wait...</source>
        <translation>تهيئة البرنامج. يرجى الانتظار...</translation>
    </message>
    <message>
        <source>Application is already running!</source>
        <translation>التطبيق قيد التشغيل بالفعل!</translation>
    </message>
    <message>
        <source>Last opened %1</source>
        <translation>آخر ما فُتح %1</translation>
    </message>
    <message>
        <source>Selected: %1</source>
        <translation>المحدد: %1</translation>
    </message>
    <message>
        <source>You have picked %1 point(s)</source>
        <translation>النقاط المختارة: %1</translation>
    </message>
    <message>
        <source>Right mouse click on the model to pick point for superimposition</source>
        <translation>انقر بزر الفأرة الأيمن على النموذج لاختيار نقطة للتراكب</translation>
    </message>
    <message>
        <source>Right mouse click to pick cephalometry point %1 [ %2 ]</source>
        <translation>انقر بزر الفأرة الأيمن لاختيار نقطة قياس الرأس %1 [ %2 ]</translation>
    </message>
    <message>
        <source>Collision detected</source>
        <translation>تم اكتشاف تصادم</translation>
    </message>
    <message>
        <source>Rotation %4: %1, %5: %2, %6: %3</source>
        <translation>الدوران %4: %1، %5: %2، %6: %3</translation>
    </message>
    <message>
        <source>Panning %4: %1, %5: %2, %6: %3</source>
        <translation>التحريك %4: %1، %5: %2، %6: %3</translation>
    </message>
    <message>
        <source>Select point for cut</source>
        <translation>اختر نقطة القطع</translation>
    </message>
    <message>
        <source>Input calculation name:</source>
        <translation>أدخل اسم الحساب:</translation>
    </message>
    <message>
        <source>Calculation type:</source>
        <translation>نوع الحساب:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>إنشاء</translation>
    </message>
    <message>
        <source>Creating motion set...</source>
        <translation>إنشاء مجموعة الحركة...</translation>
    </message>
    <message>
        <source>Calculating setup steps...</source>
        <translation>حساب مراحل الإعداد...</translation>
    </message>
    <message>
        <source>Analysing model...</source>
        <translation>تحليل النموذج...</translation>
    </message>
    <message>
        <source>Calculating occlusion...</source>
        <translation>جارٍ حساب الإطباق...</translation>
    </message>
    <message>
        <source>Calculating collisions...</source>
        <translation>جارٍ حساب التصادمات...</translation>
    </message>
    <message>
        <source>Right Condyle</source>
        <translation>اللقمة اليمنى</translation>
    </message>
    <message>
        <source>Left Condyle</source>
        <translation>اللقمة اليسرى</translation>
    </message>
    <message>
        <source>Incisal Point</source>
        <translation>النقطة القاطعة</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>الزاوية</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Couple replacement</source>
        <translation>الاستبدال بمزدوجة قوى</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>أمام</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>المستوى الأفقي</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>الاتجاه</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>التراكب العمودي</translation>
    </message>
    <message>
        <source>Pick first arch center on incisors</source>
        <translation>اختر المركز الأول للقوس على القواطع</translation>
    </message>
    <message>
        <source>Pick second arch center on incisors</source>
        <translation>اختر المركز الثاني للقوس على القواطع</translation>
    </message>
    <message>
        <source>Plane to plane</source>
        <translation>مستوى إلى مستوى</translation>
    </message>
    <message>
        <source>Point to plane</source>
        <translation>نقطة إلى مستوى</translation>
    </message>
    <message>
        <source>Reference point</source>
        <translation>نقطة مرجعية</translation>
    </message>
    <message>
        <source>Sagittal plane</source>
        <translation>المستوى السهمي</translation>
    </message>
    <message>
        <source>Substraction</source>
        <translation>الفرق</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>المجموع</translation>
    </message>
    <message>
        <source>Virtual articulator protrusion: %1</source>
        <translation>بروز المفصّل الافتراضي: %1</translation>
    </message>
    <message>
        <source>Virtual articulator rotation around condyles: %1</source>
        <translation>دوران المفصّل الافتراضي حول اللقمتين: %1</translation>
    </message>
    <message>
        <source>Virtual articulator rotation around left condyle: %1</source>
        <translation>دوران المفصّل الافتراضي حول اللقمة اليسرى: %1</translation>
    </message>
    <message>
        <source>Virtual articulator rotation around right condyle: %1</source>
        <translation>دوران المفصّل الافتراضي حول اللقمة اليمنى: %1</translation>
    </message>
    <message>
        <source>Pick first side arch point</source>
        <translation>اختر النقطة الجانبية الأولى للقوس</translation>
    </message>
    <message>
        <source>Pick second side arch point</source>
        <translation>اختر النقطة الجانبية الثانية للقوس</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Send model to server!</source>
        <translation>أرسل النموذج إلى الخادم!</translation>
    </message>
    <message>
        <source>Unaccept upper brakcets</source>
        <translation>إلغاء قبول الحاصرات العلوية</translation>
    </message>
    <message>
        <source>Accept upper brakcets</source>
        <translation>قبول الحاصرات العلوية</translation>
    </message>
    <message>
        <source>Unaccept lower brakcets</source>
        <translation>إلغاء قبول الحاصرات السفلية</translation>
    </message>
    <message>
        <source>Accept lower brakcets</source>
        <translation>قبول الحاصرات السفلية</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Generating implant failed!</source>
        <translation>فشل إنشاء الزرعة!</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>المورّد</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <source>Objects 3D</source>
        <translation>الكائنات ثلاثية الأبعاد</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>المرشحات</translation>
    </message>
    <message>
        <source>Articulator</source>
        <translation>المفصل</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>الاتجاه</translation>
    </message>
    <message>
        <source>Wafer</source>
        <translation>الجبيرة الجراحية</translation>
    </message>
    <message>
        <source>Drill guide</source>
        <translation>دليل الحفر</translation>
    </message>
    <message>
        <source>Surgery</source>
        <translation>الجراحة</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>القياسات</translation>
    </message>
    <message>
        <source>Implants</source>
        <translation>الزرعات</translation>
    </message>
    <message>
        <source>Wax-up</source>
        <translation>Wax-up</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>الصور</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>قياس الرأس</translation>
    </message>
    <message>
        <source>Missing tooth or tooth does not have all the measurements cause the algorithm will NOT work</source>
        <translation>سن مفقود أو سن لا يحتوي على كل القياسات، لذا لن تعمل الخوارزمية</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>وسيط</translation>
    </message>
    <message>
        <source>Temporary layout</source>
        <translation>تخطيط مؤقت</translation>
    </message>
    <message>
        <source> weeks</source>
        <translation> أسابيع</translation>
    </message>
    <message>
        <source>Close application</source>
        <translation>إغلاق التطبيق</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>احفظ</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>احفظ الكلّ</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>افتح</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;نعم</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>ن&amp;عم للكلّ</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;لا</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>لا لل&amp;كلّ</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>أجهض</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>حاول مجدّدًا</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>تجاهل</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>أغلق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ألغِ</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>ارفض</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>طبّق</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>صفّر</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>استعد الافتراضيّات</translation>
    </message>
</context>
<context>
    <name>Study</name>
    <message>
        <source>Tooth</source>
        <translation>السن</translation>
    </message>
    <message>
        <source>cut short or damaged at chunk 0x%1</source>
        <translation>مقطوع أو تالف عند الكتلة 0x%1</translation>
    </message>
    <message>
        <source>not a study file, nor a laboratory model file that could be read</source>
        <translation>ليس ملف دراسة ولا ملف نموذج مختبر يمكن قراءته</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation>تعذرت قراءة الملف</translation>
    </message>
    <message>
        <source>not a study file</source>
        <translation>ليس ملف دراسة</translation>
    </message>
    <message>
        <source>written by a newer version of the program</source>
        <translation>مكتوب بإصدار أحدث من البرنامج</translation>
    </message>
    <message>
        <source>a bracket&apos;s slot point is not a position on a model</source>
        <translation>نقطة شق الحاصرة ليست موضعًا على النموذج</translation>
    </message>
    <message>
        <source>Generated</source>
        <translation>مُولَّدة</translation>
    </message>
    <message>
        <source>Generated cephalometry picture</source>
        <translation>صورة قياس رأسي مُولَّدة</translation>
    </message>
</context>
<context>
    <name>SuperimpositionViewWidget</name>
    <message>
        <source>Show volume left section</source>
        <translation>إظهار المقطع الأيسر للحجم</translation>
    </message>
    <message>
        <source>Show volume front section</source>
        <translation>إظهار المقطع الأمامي للحجم</translation>
    </message>
    <message>
        <source>Show volume right section</source>
        <translation>إظهار المقطع الأيمن للحجم</translation>
    </message>
    <message>
        <source>Superimpose</source>
        <translation>تراكب</translation>
    </message>
    <message>
        <source>Clear points</source>
        <translation>مسح النقاط</translation>
    </message>
    <message>
        <source>Clear last point on upper view</source>
        <translation>مسح آخر نقطة في العرض العلوي</translation>
    </message>
    <message>
        <source>Clear last point on lower view</source>
        <translation>مسح آخر نقطة في العرض السفلي</translation>
    </message>
    <message>
        <source>Superimpose each part separately</source>
        <translation>تراكب كل جزء على حدة</translation>
    </message>
    <message>
        <source>Common transformation</source>
        <translation>تحويل مشترك</translation>
    </message>
</context>
<context>
    <name>ToolBarGenerator</name>
    <message>
        <source>Implant properties</source>
        <translation>خصائص الزرعة</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>قياسي</translation>
    </message>
    <message>
        <source>StandardToolbar</source>
        <translation>StandardToolbar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>EditToolbar</source>
        <translation>EditToolbar</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>العروض</translation>
    </message>
    <message>
        <source>ViewToolbar</source>
        <translation>ViewToolbar</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>العمليات</translation>
    </message>
    <message>
        <source>OperationsToolbar</source>
        <translation>OperationsToolbar</translation>
    </message>
    <message>
        <source>View operations</source>
        <translation>عمليات العرض</translation>
    </message>
    <message>
        <source>ViewOperationsToolbar</source>
        <translation>ViewOperationsToolbar</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>الرؤية</translation>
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
        <translation>مقابلة الطبيب</translation>
    </message>
    <message>
        <source>Roth metal brackets</source>
        <translation>حاصرات Roth معدنية</translation>
    </message>
    <message>
        <source>Roth self-ligating brackets</source>
        <translation>حاصرات Roth ذاتية الربط</translation>
    </message>
    <message>
        <source>Roth aesthetic brackets</source>
        <translation>حاصرات Roth تجميلية</translation>
    </message>
</context>
<context>
    <name>Vexa::MainWindow</name>
    <message>
        <source>version</source>
        <translation>الإصدار</translation>
    </message>
    <message>
        <source>Colors adjustments</source>
        <translation>تعديلات الألوان</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>غاما</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>السطوع</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>التباين</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not available in this version</source>
        <translation>&quot;%1&quot; غير متاح في هذا الإصدار</translation>
    </message>
    <message>
        <source>Superimpose models</source>
        <translation>تراكب النماذج</translation>
    </message>
    <message>
        <source>Cancel the current superimposition before superimposing models again.</source>
        <translation>ألغِ التراكب الحالي قبل تراكب النماذج مرة أخرى.</translation>
    </message>
    <message>
        <source>Loading error</source>
        <translation>خطأ في التحميل</translation>
    </message>
    <message>
        <source>Error during memory allocation</source>
        <translation>خطأ أثناء تخصيص الذاكرة</translation>
    </message>
    <message>
        <source>study.iso</source>
        <translation>study.iso</translation>
    </message>
    <message>
        <source>Pick CD container directory</source>
        <translation>اختر مجلد حاوية القرص</translation>
    </message>
    <message>
        <source>ISO files (*.iso)</source>
        <translation>ملفات ISO (*.iso)</translation>
    </message>
    <message>
        <source>Saving study</source>
        <translation>حفظ الدراسة</translation>
    </message>
    <message>
        <source>Saving error</source>
        <translation>خطأ في الحفظ</translation>
    </message>
    <message>
        <source>Error during saving study file</source>
        <translation>خطأ أثناء حفظ ملف الدراسة</translation>
    </message>
    <message>
        <source>Memory error</source>
        <translation>خطأ في الذاكرة</translation>
    </message>
    <message>
        <source>Creating ISO file</source>
        <translation>إنشاء ملف ISO</translation>
    </message>
    <message>
        <source>ISO file error</source>
        <translation>خطأ في ملف ISO</translation>
    </message>
    <message>
        <source>Final position</source>
        <translation>الوضع النهائي</translation>
    </message>
    <message>
        <source>Begin position</source>
        <translation>الوضع الابتدائي</translation>
    </message>
    <message>
        <source>Loading model file</source>
        <translation>تحميل ملف النموذج</translation>
    </message>
    <message>
        <source> : </source>
        <translation> : </translation>
    </message>
    <message>
        <source>Producer</source>
        <translation>المنتج</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>خط</translation>
    </message>
    <message>
        <source>Implant</source>
        <translation>الزرعة</translation>
    </message>
    <message>
        <source>Implant diameter</source>
        <translation>قطر الزرعة</translation>
    </message>
    <message>
        <source>Implant height</source>
        <translation>ارتفاع الزرعة</translation>
    </message>
    <message>
        <source>Tool diameter</source>
        <translation>قطر الأداة</translation>
    </message>
    <message>
        <source>Height to stopper</source>
        <translation>الارتفاع حتى المصد</translation>
    </message>
    <message>
        <source>Drill guide report</source>
        <translation>تقرير دليل الحفر</translation>
    </message>
    <message>
        <source>This document is derived from a patient case created in the %1 software and based on information entered by a user of said software. The user of the %1 software is solely responsible for the patient case, and the correctness, completeness and adequacy of all information entered. This document does not constitute advice by the %1 and/or by its affiliates and partners in any specific or general case and does not replace the diagnosis of an appropriately qualified dental specialist. %1 and its affiliates &amp; partners therefore explicitly exclude any liability for direct, consequential, incidental, indirect, punitive or other damages, resulting from or in connection with this document, or any errors or incompleteness in the information entered into the %1 software.</source>
        <translation>هذا المستند مستمد من حالة مريض أُنشئت في برنامج %1 ويستند إلى معلومات أدخلها مستخدم لهذا البرنامج. مستخدم برنامج %1 هو المسؤول الوحيد عن حالة المريض وعن صحة جميع المعلومات المدخلة واكتمالها وملاءمتها. لا يشكل هذا المستند استشارة من %1 و/أو الشركات التابعة له وشركائه في أي حالة محددة أو عامة، ولا يحل محل تشخيص أخصائي أسنان مؤهل على النحو المناسب. لذلك يستبعد %1 والشركات التابعة له وشركاؤه صراحةً أي مسؤولية عن الأضرار المباشرة أو التبعية أو العرضية أو غير المباشرة أو التأديبية أو غيرها الناتجة عن هذا المستند أو المتعلقة به، أو عن أي أخطاء أو نقص في المعلومات المدخلة في برنامج %1.</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>اسم العميل</translation>
    </message>
    <message>
        <source>Creation date</source>
        <translation>تاريخ الإنشاء</translation>
    </message>
    <message>
        <source>Client reference</source>
        <translation>مرجع العميل</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>الصفحة</translation>
    </message>
    <message>
        <source>creators of</source>
        <translation>صانعو</translation>
    </message>
    <message>
        <source>DRILLING PROTOCOL</source>
        <translation>بروتوكول الحفر</translation>
    </message>
    <message>
        <source>General overview of case</source>
        <translation>نظرة عامة على الحالة</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>STL (*.stl)</source>
        <translation>STL (*.stl)</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>خطأ في التصدير</translation>
    </message>
    <message>
        <source>Error during exporting model</source>
        <translation>خطأ أثناء تصدير النموذج</translation>
    </message>
    <message>
        <source>Save XML as</source>
        <translation>حفظ XML باسم</translation>
    </message>
    <message>
        <source>XML files (*.xml)</source>
        <translation>ملفات XML (*.xml)</translation>
    </message>
    <message>
        <source>Error during saving XML file</source>
        <translation>خطأ أثناء حفظ ملف XML</translation>
    </message>
    <message>
        <source>Error during exporting objects</source>
        <translation>خطأ أثناء تصدير الكائنات</translation>
    </message>
    <message>
        <source>Export picture</source>
        <translation>تصدير الصورة</translation>
    </message>
    <message>
        <source>Cephalometry file (*.xml)</source>
        <translation>ملف قياس الرأس (*.xml)</translation>
    </message>
    <message>
        <source>Error during exporting cephalometry</source>
        <translation>خطأ أثناء تصدير قياس الرأس</translation>
    </message>
    <message>
        <source>Remove?</source>
        <translation>إزالة؟</translation>
    </message>
    <message>
        <source>Do you want remove this cephalometry? This action can not be undone!</source>
        <translation>هل تريد إزالة قياس الرأس هذا؟ لا يمكن التراجع عن هذا الإجراء!</translation>
    </message>
    <message>
        <source>Remove error</source>
        <translation>خطأ في الإزالة</translation>
    </message>
    <message>
        <source>Error during removing cephalometry</source>
        <translation>خطأ أثناء إزالة قياس الرأس</translation>
    </message>
    <message>
        <source>the folder does not let the file go (no permission)</source>
        <translation>لا يسمح المجلد بإزالة الملف (لا توجد صلاحية)</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>الملف غير موجود</translation>
    </message>
    <message>
        <source>Export attachements</source>
        <translation>تصدير الملحقات</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>Import DICOM files</source>
        <translation>استيراد ملفات DICOM</translation>
    </message>
    <message>
        <source>Import XRay file</source>
        <translation>استيراد ملف أشعة</translation>
    </message>
    <message>
        <source>DICOM Files (*)</source>
        <translation>ملفات DICOM (*)</translation>
    </message>
    <message>
        <source>it holds no DICOM data set</source>
        <translation>لا يحتوي على مجموعة بيانات DICOM</translation>
    </message>
    <message>
        <source>Selected file is not valid DICOM file</source>
        <translation>الملف المحدد ليس ملف DICOM صالحًا</translation>
    </message>
    <message>
        <source>Patient: %1 %2
</source>
        <translation>المريض: %1 %2
</translation>
    </message>
    <message>
        <source>Do you want to import all files from directory ?</source>
        <translation>هل تريد استيراد كل الملفات من المجلد؟</translation>
    </message>
    <message>
        <source>Found %1 DICOM files</source>
        <translation>تم العثور على %1 من ملفات DICOM</translation>
    </message>
    <message>
        <source>Loading DICOMs</source>
        <translation>تحميل ملفات DICOM</translation>
    </message>
    <message>
        <source>Error during loading DICOM file(s)</source>
        <translation>خطأ أثناء تحميل ملفات DICOM</translation>
    </message>
    <message>
        <source>Loading warning</source>
        <translation>تحذير التحميل</translation>
    </message>
    <message>
        <source>Image files (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</source>
        <translation>ملفات الصور (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</translation>
    </message>
    <message>
        <source>Can not open selected image file</source>
        <translation>لا يمكن فتح ملف الصورة المحدد</translation>
    </message>
    <message>
        <source>Pick cefalometry file</source>
        <translation>اختر ملف قياس الرأس</translation>
    </message>
    <message>
        <source>Cefalometry files (*.xml)</source>
        <translation>ملفات قياس الرأس (*.xml)</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>قياس الرأس</translation>
    </message>
    <message>
        <source>Cephalometry with that name already exist. Do you want to continue?</source>
        <translation>يوجد قياس رأس بهذا الاسم بالفعل. هل تريد المتابعة؟</translation>
    </message>
    <message>
        <source>Import error</source>
        <translation>خطأ في الاستيراد</translation>
    </message>
    <message>
        <source>Error during importing cephalometry</source>
        <translation>خطأ أثناء استيراد قياس الرأس</translation>
    </message>
    <message>
        <source>Mail to the laboratory</source>
        <translation>بريد إلى المختبر</translation>
    </message>
    <message>
        <source>The mail to the laboratory was not sent: the mail account is not set up.</source>
        <translation>لم يُرسل البريد إلى المختبر: حساب البريد غير مُعد.</translation>
    </message>
    <message>
        <source>The mail to the laboratory was not sent: %1</source>
        <translation>لم يُرسل البريد إلى المختبر: %1</translation>
    </message>
    <message>
        <source>Mesio-distal teeth widths:</source>
        <translation>العروض الإنسية الوحشية للأسنان:</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>السن %1</translation>
    </message>
    <message>
        <source>Mesio-distal teeth heights:</source>
        <translation>الارتفاعات الإنسية الوحشية للأسنان:</translation>
    </message>
    <message>
        <source>Model measurements</source>
        <translation>قياسات النموذج</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>الصور</translation>
    </message>
    <message>
        <source>Objects 3D</source>
        <translation>الكائنات ثلاثية الأبعاد</translation>
    </message>
    <message>
        <source>Vectors</source>
        <translation>المتجهات</translation>
    </message>
    <message>
        <source>Auto setup</source>
        <translation>الإعداد التلقائي</translation>
    </message>
    <message>
        <source>Articulator</source>
        <translation>المفصل</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>التحليل</translation>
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
        <translation>تقسيم الأسنان</translation>
    </message>
    <message>
        <source>Aligners</source>
        <translation>المصففات</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>الملاحظات</translation>
    </message>
    <message>
        <source>Arches</source>
        <translation>الأقواس</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>القياسات</translation>
    </message>
    <message>
        <source>Clinical card</source>
        <translation>البطاقة السريرية</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>المقابلة</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>الدليل</translation>
    </message>
    <message>
        <source>Surgery</source>
        <translation>الجراحة</translation>
    </message>
    <message>
        <source>Wafer</source>
        <translation>الجبيرة الجراحية</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;ملف</translation>
    </message>
    <message>
        <source>Print model 1:1</source>
        <translation>طباعة النموذج 1:1</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;تحرير</translation>
    </message>
    <message>
        <source>M&amp;ovement</source>
        <translation>ال&amp;حركة</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;عرض</translation>
    </message>
    <message>
        <source>Current view</source>
        <translation>العرض الحالي</translation>
    </message>
    <message>
        <source>&amp;Planes</source>
        <translation>&amp;المستويات</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>المقطع</translation>
    </message>
    <message>
        <source>Mea&amp;surements</source>
        <translation>ال&amp;قياسات</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;أدوات</translation>
    </message>
    <message>
        <source>&amp;Skin</source>
        <translation>ال&amp;مظهر</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;نافذة</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>أشرطة الأدوات</translation>
    </message>
    <message>
        <source>&amp;Manage models</source>
        <translation>إ&amp;دارة النماذج</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>م&amp;ساعدة</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>العروض</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>النماذج</translation>
    </message>
    <message>
        <source>Object 3D</source>
        <translation>كائن ثلاثي الأبعاد</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>القياس</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>الإعداد</translation>
    </message>
    <message>
        <source>Cefalometry</source>
        <translation>قياس الرأس</translation>
    </message>
    <message>
        <source>RUS</source>
        <translation>RUS</translation>
    </message>
    <message>
        <source>Implants</source>
        <translation>الزرعات</translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation>علامات التبويب</translation>
    </message>
    <message>
        <source>Open model file</source>
        <translation>فتح ملف نموذج</translation>
    </message>
    <message>
        <source>Model files (*.stl; *.ply)</source>
        <translation>ملفات النماذج (*.stl; *.ply)</translation>
    </message>
    <message>
        <source>Object replace</source>
        <translation>استبدال الكائن</translation>
    </message>
    <message>
        <source>Select object</source>
        <translation>اختر كائنًا</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Import failed</source>
        <translation>فشل الاستيراد</translation>
    </message>
    <message>
        <source>Model files (*.stl)</source>
        <translation>ملفات النماذج (*.stl)</translation>
    </message>
    <message>
        <source>No objects found</source>
        <translation>لم يتم العثور على كائنات</translation>
    </message>
    <message>
        <source>Attachment import</source>
        <translation>استيراد الملحق</translation>
    </message>
    <message>
        <source>Select parent tooth</source>
        <translation>اختر السن الأصلي</translation>
    </message>
    <message>
        <source>Merging upper teeth</source>
        <translation>دمج الأسنان العلوية</translation>
    </message>
    <message>
        <source>Merging lower teeth</source>
        <translation>دمج الأسنان السفلية</translation>
    </message>
    <message>
        <source>Model files (*.qvr)</source>
        <translation>ملفات النماذج (*.qvr)</translation>
    </message>
    <message>
        <source>Error during loading model file</source>
        <translation>خطأ أثناء تحميل ملف النموذج</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>خطأ!</translation>
    </message>
    <message>
        <source>You can not add more models to this case</source>
        <translation>لا يمكنك إضافة المزيد من النماذج إلى هذه الحالة</translation>
    </message>
    <message>
        <source>Load model file</source>
        <translation>تحميل ملف نموذج</translation>
    </message>
    <message>
        <source>Model files (*.vexa;*.qvr)</source>
        <translation>ملفات النماذج (*.vexa;*.qvr)</translation>
    </message>
    <message>
        <source>Loading study file</source>
        <translation>تحميل ملف الدراسة</translation>
    </message>
    <message>
        <source>Error during loading study file</source>
        <translation>خطأ أثناء تحميل ملف الدراسة</translation>
    </message>
    <message>
        <source>Open articulator file</source>
        <translation>فتح ملف المفصل</translation>
    </message>
    <message>
        <source>Articulator files (*.txt)</source>
        <translation>ملفات المفصل (*.txt)</translation>
    </message>
    <message>
        <source>Loading articulator file</source>
        <translation>تحميل ملف المفصل</translation>
    </message>
    <message>
        <source>Error during loading articulator file</source>
        <translation>خطأ أثناء تحميل ملف المفصل</translation>
    </message>
    <message>
        <source>Import STL file</source>
        <translation>استيراد ملف STL</translation>
    </message>
    <message>
        <source>Import maxilla STL file</source>
        <translation>استيراد ملف STL للفك العلوي</translation>
    </message>
    <message>
        <source>Import mandible STL file</source>
        <translation>استيراد ملف STL للفك السفلي</translation>
    </message>
    <message>
        <source>Error during importing STL file</source>
        <translation>خطأ أثناء استيراد ملف STL</translation>
    </message>
    <message>
        <source>The model has an upper jaw already. Replace it?</source>
        <translation>يحتوي النموذج على فك علوي بالفعل. هل تريد استبداله؟</translation>
    </message>
    <message>
        <source>The model has a lower jaw already. Replace it?</source>
        <translation>يحتوي النموذج على فك سفلي بالفعل. هل تريد استبداله؟</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>استيراد</translation>
    </message>
    <message>
        <source>no model is open to take it</source>
        <translation>لا يوجد نموذج مفتوح لاستقباله</translation>
    </message>
    <message>
        <source>Importing STL file</source>
        <translation>استيراد ملف STL</translation>
    </message>
    <message>
        <source>the file holds no object with faces</source>
        <translation>لا يحتوي الملف على كائن ذي أوجه</translation>
    </message>
    <message>
        <source>Accepting model</source>
        <translation>قبول النموذج</translation>
    </message>
    <message>
        <source>Accepting this model will result in placing order for alingers.
For mode information contact Halvec&apos;s office.
Are you sure you want to place order?</source>
        <translation>سيؤدي قبول هذا النموذج إلى تقديم طلب المصففات.
لمزيد من المعلومات اتصل بمكتب Halvec.
هل أنت متأكد أنك تريد تقديم الطلب؟</translation>
    </message>
    <message>
        <source>The model has no laboratory number.</source>
        <translation>ليس للنموذج رقم مختبر.</translation>
    </message>
    <message>
        <source>Saving model file</source>
        <translation>حفظ ملف النموذج</translation>
    </message>
    <message>
        <source>Error during saving model file(s)</source>
        <translation>خطأ أثناء حفظ ملفات النموذج</translation>
    </message>
    <message>
        <source>Uploading study file</source>
        <translation>رفع ملف الدراسة</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>رفع</translation>
    </message>
    <message>
        <source>Order placed successfully.</source>
        <translation>تم تقديم الطلب بنجاح.</translation>
    </message>
    <message>
        <source>Model 1:1</source>
        <translation>النموذج 1:1</translation>
    </message>
    <message>
        <source>Model occlusion</source>
        <translation>إطباق النموذج</translation>
    </message>
    <message>
        <source>view</source>
        <translation>عرض</translation>
    </message>
    <message>
        <source>Instructions for use</source>
        <translation>تعليمات الاستخدام</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>الملف غير موجود: %1</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>سؤال</translation>
    </message>
    <message>
        <source>PATIENT</source>
        <translation>المريض</translation>
    </message>
    <message>
        <source>CASE</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Save PDF as</source>
        <translation>حفظ PDF باسم</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>ملفات PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The PDF file %1 cannot be written.</source>
        <translation>لا يمكن كتابة ملف PDF %1.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>The picture folder %1 cannot be made; the PDF is written without its pictures.</source>
        <translation>لا يمكن إنشاء مجلد الصور %1؛ سيُكتب ملف PDF دون صوره.</translation>
    </message>
    <message>
        <source>Model files (*.vexa *.qvs *.qvr)</source>
        <translation>ملفات النماذج (*.vexa *.qvs *.qvr)</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation>تعذرت قراءة الملف</translation>
    </message>
    <message>
        <source>Load study file</source>
        <translation>تحميل ملف دراسة</translation>
    </message>
    <message>
        <source>Study files (*.qvs)</source>
        <translation>ملفات الدراسات (*.qvs)</translation>
    </message>
    <message>
        <source>Calculating stripping</source>
        <translation>حساب تقليم المينا</translation>
    </message>
    <message>
        <source>Cutting objects...</source>
        <translation>قطع الكائنات...</translation>
    </message>
    <message>
        <source>Modified model file</source>
        <translation>ملف نموذج معدّل</translation>
    </message>
    <message>
        <source>Do you want to save model file ?</source>
        <translation>هل تريد حفظ ملف النموذج؟</translation>
    </message>
    <message>
        <source>New model</source>
        <translation>نموذج جديد</translation>
    </message>
    <message>
        <source>Study saving</source>
        <translation>حفظ الدراسة</translation>
    </message>
    <message>
        <source>This file will be saved on your local machine. It will not change on Halvec&apos;s server.</source>
        <translation>سيُحفظ هذا الملف على جهازك المحلي. لن يتغير على خادم Halvec.</translation>
    </message>
    <message>
        <source>Save model file as</source>
        <translation>حفظ ملف النموذج باسم</translation>
    </message>
    <message>
        <source>Model file (*.vexa)</source>
        <translation>ملف النموذج (*.vexa)</translation>
    </message>
    <message>
        <source>Error during saving model file</source>
        <translation>خطأ أثناء حفظ ملف النموذج</translation>
    </message>
    <message>
        <source>Surgical guide report</source>
        <translation>تقرير الدليل الجراحي</translation>
    </message>
    <message>
        <source> - </source>
        <translation> - </translation>
    </message>
    <message>
        <source>Patient name: </source>
        <translation>اسم المريض: </translation>
    </message>
    <message>
        <source>Journal number: </source>
        <translation>رقم السجل: </translation>
    </message>
    <message>
        <source>%1: automatic segmentation is not possible.
Try manually define teeth contours.</source>
        <translation>%1: التقسيم التلقائي غير ممكن.
حاول تحديد محيطات الأسنان يدويًا.</translation>
    </message>
    <message>
        <source>%1: teeth segmentation is finished!</source>
        <translation>%1: انتهى تقسيم الأسنان!</translation>
    </message>
    <message>
        <source>Preparing semi-pro models...</source>
        <translation>تحضير نماذج semi-pro...</translation>
    </message>
    <message>
        <source>Teeth segmentation batch</source>
        <translation>تقسيم الأسنان دفعة واحدة</translation>
    </message>
    <message>
        <source>No result was made of these model files:
%1</source>
        <translation>لم تنتج أي نتيجة من ملفات النماذج هذه:
%1</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>Model upload was successful.</source>
        <translation>تم رفع النموذج بنجاح.</translation>
    </message>
    <message>
        <source>Uploding study file</source>
        <translation>رفع ملف الدراسة</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>معرّف العميل</translation>
    </message>
    <message>
        <source>Enter CLIENT ID to which you want to upload this model: </source>
        <translation>أدخل معرّف العميل الذي تريد رفع هذا النموذج إليه: </translation>
    </message>
    <message>
        <source>Upload this model to the account of client %1?</source>
        <translation>هل تريد رفع هذا النموذج إلى حساب العميل %1؟</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>المرشحات</translation>
    </message>
    <message>
        <source>The help pages are not installed. They are expected at:
%1</source>
        <translation>صفحات المساعدة غير مثبتة. يُتوقع وجودها في:
%1</translation>
    </message>
    <message>
        <source>(positive values towards anterior)</source>
        <translation>(القيم الموجبة باتجاه الأمام)</translation>
    </message>
    <message>
        <source>(positive values towards coronal)</source>
        <translation>(القيم الموجبة باتجاه التاجي)</translation>
    </message>
    <message>
        <source>(positive values towards left)</source>
        <translation>(القيم الموجبة باتجاه اليسار)</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>العنوان:</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>المدينة:</translation>
    </message>
    <message>
        <source>Clinic ID:</source>
        <translation>معرّف العيادة:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>تعليق:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>البلد:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>التاريخ:</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>المعرّف:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>الاسم:</translation>
    </message>
    <message>
        <source>Operator:</source>
        <translation>المشغّل:</translation>
    </message>
    <message>
        <source>SSN:</source>
        <translation>رقم الضمان الاجتماعي:</translation>
    </message>
    <message>
        <source>Sagittal (z) changes relative to the Frontal Plane</source>
        <translation>التغيرات السهمية (z) بالنسبة للمستوى الجبهي</translation>
    </message>
    <message>
        <source>Sagittal (z) distances relative to the Frontal Plane</source>
        <translation>المسافات السهمية (z) بالنسبة للمستوى الجبهي</translation>
    </message>
    <message>
        <source>Scan date:</source>
        <translation>تاريخ المسح:</translation>
    </message>
    <message>
        <source>Transverse (x) changes relative to the Mid-Sagittal Plane</source>
        <translation>التغيرات العرضية (x) بالنسبة للمستوى السهمي المتوسط</translation>
    </message>
    <message>
        <source>Transverse (x) distances relative to the Mid-Sagittal Plane</source>
        <translation>المسافات العرضية (x) بالنسبة للمستوى السهمي المتوسط</translation>
    </message>
    <message>
        <source>Vertical (y) changes relative to the Frankfort Horizontal Plane</source>
        <translation>التغيرات العمودية (y) بالنسبة لمستوى فرانكفورت الأفقي</translation>
    </message>
    <message>
        <source>Vertical (y) distances relative to the Frankfort Horizontal Plane</source>
        <translation>المسافات العمودية (y) بالنسبة لمستوى فرانكفورت الأفقي</translation>
    </message>
    <message>
        <source>The series was loaded with these remarks:</source>
        <translation>تم تحميل السلسلة مع هذه الملاحظات:</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AboutDialog</name>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AccountDialog</name>
    <message>
        <source>Ordered</source>
        <translation>مطلوب</translation>
    </message>
    <message>
        <source>Realized</source>
        <translation>منفذ</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>مؤرشف</translation>
    </message>
    <message>
        <source>User Account</source>
        <translation>حساب المستخدم</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>اسم المستخدم</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>Server unavailable</source>
        <translation>الخادم غير متاح</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>تسجيل الدخول</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>تذكرني</translation>
    </message>
    <message>
        <source>Server available</source>
        <translation>الخادم متاح</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>الخادم</translation>
    </message>
    <message>
        <source>Server is unavailable</source>
        <translation>الخادم غير متاح</translation>
    </message>
    <message>
        <source>Log in failed!</source>
        <translation>فشل تسجيل الدخول!</translation>
    </message>
    <message>
        <source>Log in successful!</source>
        <translation>تم تسجيل الدخول بنجاح!</translation>
    </message>
    <message>
        <source>You are now logged in.</source>
        <translation>أنت الآن مسجل الدخول.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>3D Models</source>
        <translation>النماذج ثلاثية الأبعاد</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>إظهار</translation>
    </message>
    <message>
        <source>All</source>
        <translation>الكل</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>تنزيل</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>تسجيل الخروج</translation>
    </message>
    <message>
        <source>Order ID</source>
        <translation>رقم الطلب</translation>
    </message>
    <message>
        <source>Patient&apos;s name</source>
        <translation>اسم المريض</translation>
    </message>
    <message>
        <source>Patient&apos;s number</source>
        <translation>رقم المريض</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>Created at</source>
        <translation>تاريخ الإنشاء</translation>
    </message>
    <message>
        <source>The list of orders could not be loaded: %1</source>
        <translation>تعذر تحميل قائمة الطلبات: %1</translation>
    </message>
    <message>
        <source>Selection error</source>
        <translation>خطأ في التحديد</translation>
    </message>
    <message>
        <source>Please select model to download</source>
        <translation>يرجى اختيار نموذج للتنزيل</translation>
    </message>
    <message>
        <source>Save model as</source>
        <translation>حفظ النموذج باسم</translation>
    </message>
    <message>
        <source>Vexa Files</source>
        <translation>ملفات Vexa</translation>
    </message>
    <message>
        <source>Downloading model</source>
        <translation>تنزيل النموذج</translation>
    </message>
    <message>
        <source>Downlaod error</source>
        <translation>خطأ في التنزيل</translation>
    </message>
    <message>
        <source>Model was not downloaded properly.</source>
        <translation>لم يُنزَّل النموذج بشكل صحيح.</translation>
    </message>
    <message>
        <source>Waiting for examination</source>
        <translation>في انتظار الفحص</translation>
    </message>
    <message>
        <source>Under examination</source>
        <translation>قيد الفحص</translation>
    </message>
    <message>
        <source>Awaiting your verification</source>
        <translation>في انتظار تحققك</translation>
    </message>
    <message>
        <source>Aligners</source>
        <translation>المصففات</translation>
    </message>
    <message>
        <source>Model status</source>
        <translation>حالة النموذج</translation>
    </message>
    <message>
        <source>Last modified</source>
        <translation>آخر تعديل</translation>
    </message>
    <message>
        <source>Ready only model</source>
        <translation>نموذج للقراءة فقط</translation>
    </message>
    <message>
        <source>This model will be downloaded in read only mode.</source>
        <translation>سيُنزَّل هذا النموذج في وضع القراءة فقط.</translation>
    </message>
    <message>
        <source>No temporary file can be made in %1: %2</source>
        <translation>لا يمكن إنشاء ملف مؤقت في %1: %2</translation>
    </message>
    <message>
        <source>Please select model to accept</source>
        <translation>يرجى اختيار نموذج للقبول</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>You can not accept alrady accepted orders. You need to upload this model again to start new order process or contact Halvec in order to regulate this order</source>
        <translation>لا يمكنك قبول طلبات مقبولة مسبقًا. ارفع هذا النموذج مرة أخرى لبدء طلب جديد أو اتصل بـ Halvec لتسوية هذا الطلب</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>الطلب</translation>
    </message>
    <message>
        <source>Accepting this model will result in starting order for aligners in Halvec. 
Are you sure you want to accept?</source>
        <translation>سيؤدي قبول هذا النموذج إلى بدء طلب المصففات لدى Halvec. 
هل أنت متأكد أنك تريد القبول؟</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AdjustmentPictureWidget</name>
    <message>
        <source>Contrast</source>
        <translation>التباين</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>السطوع</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>غاما</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AlignersPdfGenerator</name>
    <message>
        <source>TOOTH</source>
        <translation>السن</translation>
    </message>
    <message>
        <source>MAX DEVIATION</source>
        <translation>أقصى انحراف</translation>
    </message>
    <message>
        <source>ROTATION</source>
        <translation>الدوران</translation>
    </message>
    <message>
        <source>INTR / EXTR</source>
        <translation>غرز / بزوغ</translation>
    </message>
    <message>
        <source>No geometry sent to thread</source>
        <translation>لم تُرسَل أي هندسة إلى الخيط</translation>
    </message>
    <message>
        <source>No aligner stages</source>
        <translation>لا توجد مراحل للمصففات</translation>
    </message>
    <message>
        <source>The aligner report cannot be written to %1.</source>
        <translation>لا يمكن كتابة تقرير المصففات إلى %1.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AlignersTabWidget</name>
    <message>
        <source>Upper jaw</source>
        <translation>الفك العلوي</translation>
    </message>
    <message>
        <source>Lower jaw</source>
        <translation>الفك السفلي</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>كلاهما</translation>
    </message>
    <message>
        <source>Accepting aligners</source>
        <translation>قبول المصففات</translation>
    </message>
    <message>
        <source>Print treamtment progress</source>
        <translation>طباعة تقدم العلاج</translation>
    </message>
    <message>
        <source>Stripping</source>
        <translation>تقليم المينا</translation>
    </message>
    <message>
        <source>Final position</source>
        <translation>الوضع النهائي</translation>
    </message>
    <message>
        <source>Initial position</source>
        <translation>الوضع الابتدائي</translation>
    </message>
    <message>
        <source>Calculate stripping</source>
        <translation>حساب تقليم المينا</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>قبول</translation>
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
        <translation>تخطيط جديد</translation>
    </message>
    <message>
        <source>Remove empty</source>
        <translation>إزالة الفارغ</translation>
    </message>
    <message>
        <source>Print PDF</source>
        <translation>طباعة PDF</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>المرحلة</translation>
    </message>
    <message>
        <source>Upper</source>
        <translation>علوي</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>سفلي</translation>
    </message>
    <message>
        <source>_diagram.pdf</source>
        <translation>_diagram.pdf</translation>
    </message>
    <message>
        <source>Save PDF file as</source>
        <translation>حفظ ملف PDF باسم</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>ملف PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Name and date</source>
        <translation>الاسم والتاريخ</translation>
    </message>
    <message>
        <source>Case name:</source>
        <translation>اسم الحالة:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Calculating aligners distances</source>
        <translation>حساب مسافات المصففات</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AlignersToothDistancesObject</name>
    <message>
        <source>No geometry loaded</source>
        <translation>لم يتم تحميل أي هندسة</translation>
    </message>
    <message>
        <source>No aligners</source>
        <translation>لا توجد مصففات</translation>
    </message>
    <message>
        <source>No teeth</source>
        <translation>لا توجد أسنان</translation>
    </message>
    <message>
        <source>Calculating step</source>
        <translation>حساب المرحلة</translation>
    </message>
    <message>
        <source>Calculating </source>
        <translation>حساب </translation>
    </message>
    <message>
        <source> upper step </source>
        <translation> المرحلة العلوية </translation>
    </message>
    <message>
        <source> lower step </source>
        <translation> المرحلة السفلية </translation>
    </message>
    <message>
        <source>Depth measurement failed</source>
        <translation>فشل قياس العمق</translation>
    </message>
    <message>
        <source>No setup</source>
        <translation>لا يوجد إعداد</translation>
    </message>
    <message>
        <source>Calculating stripping for </source>
        <translation>حساب تقليم المينا لـ </translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AnalisysTabWidget</name>
    <message>
        <source>Create juxtaposition</source>
        <translation>إنشاء مقارنة جنبًا إلى جنب</translation>
    </message>
    <message>
        <source>To start analysing please select tooth on a analysis tab.</source>
        <translation>لبدء التحليل يرجى اختيار سن في علامة تبويب التحليل.</translation>
    </message>
    <message>
        <source> [mm]</source>
        <translation> [مم]</translation>
    </message>
    <message>
        <source>P-C</source>
        <translation>ض-ن</translation>
    </message>
    <message>
        <source>I</source>
        <translation>ق</translation>
    </message>
    <message>
        <source>C-P</source>
        <translation>ن-ض</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>الإجمالي</translation>
    </message>
    <message>
        <source>Anterio ratio [%]</source>
        <translation>النسبة الأمامية [%]</translation>
    </message>
    <message>
        <source>Maxilla space</source>
        <translation>المسافة في الفك العلوي</translation>
    </message>
    <message>
        <source>Teeth width</source>
        <translation>عرض الأسنان</translation>
    </message>
    <message>
        <source>Maxilla leeway</source>
        <translation>مسافة Leeway في الفك العلوي</translation>
    </message>
    <message>
        <source>Mandible space</source>
        <translation>المسافة في الفك السفلي</translation>
    </message>
    <message>
        <source>Mandible leeway</source>
        <translation>مسافة Leeway في الفك السفلي</translation>
    </message>
    <message>
        <source>Build up (+) / Stripping (-)</source>
        <translation>بناء (+) / تقليم المينا (-)</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>المقيس</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>المتوقع</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>الانحراف</translation>
    </message>
    <message>
        <source>Upper incisors sum</source>
        <translation>مجموع القواطع العلوية</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>الفك العلوي</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>الفك السفلي</translation>
    </message>
    <message>
        <source>Anterior width</source>
        <translation>العرض الأمامي</translation>
    </message>
    <message>
        <source>Posterior width</source>
        <translation>العرض الخلفي</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>الجانب الأيمن</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>الجانب الأيسر</translation>
    </message>
    <message>
        <source>Lower incisors sum</source>
        <translation>مجموع القواطع السفلية</translation>
    </message>
    <message>
        <source>[%]</source>
        <translation>[%]</translation>
    </message>
    <message>
        <source>[mm]</source>
        <translation>[مم]</translation>
    </message>
    <message>
        <source>Partial index</source>
        <translation>المؤشر الجزئي</translation>
    </message>
    <message>
        <source>Exp. index</source>
        <translation>المؤشر المتوقع</translation>
    </message>
    <message>
        <source>Exp. mandible</source>
        <translation>الفك السفلي المتوقع</translation>
    </message>
    <message>
        <source>Exp. maxilla</source>
        <translation>الفك العلوي المتوقع</translation>
    </message>
    <message>
        <source>Entire index</source>
        <translation>المؤشر الكلي</translation>
    </message>
    <message>
        <source>Partial analysis:</source>
        <translation>التحليل الجزئي:</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too small&lt;/b&gt; relative to the width of the teeth on the lower jaw of</source>
        <translation>مجموع &lt;b&gt;الفك العلوي صغير جدًا&lt;/b&gt; بالنسبة لعرض أسنان الفك السفلي بمقدار</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too big&lt;/b&gt; relative to the width of the teeth on the lower jaw of</source>
        <translation>مجموع &lt;b&gt;الفك العلوي كبير جدًا&lt;/b&gt; بالنسبة لعرض أسنان الفك السفلي بمقدار</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too small&lt;/b&gt; relative to the width of the teeth on the upper jaw of</source>
        <translation>مجموع &lt;b&gt;الفك السفلي صغير جدًا&lt;/b&gt; بالنسبة لعرض أسنان الفك العلوي بمقدار</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too big&lt;/b&gt; relative to the width of the teeth on the upper jaw of</source>
        <translation>مجموع &lt;b&gt;الفك السفلي كبير جدًا&lt;/b&gt; بالنسبة لعرض أسنان الفك العلوي بمقدار</translation>
    </message>
    <message>
        <source>Entire analysis:</source>
        <translation>التحليل الكلي:</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too small&lt;/b&gt; relative to the total width of the teeth on the lower jaw of</source>
        <translation>مجموع &lt;b&gt;الفك العلوي صغير جدًا&lt;/b&gt; بالنسبة للعرض الكلي لأسنان الفك السفلي بمقدار</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too big&lt;/b&gt; relative to the total width of the teeth on the lower jaw of</source>
        <translation>مجموع &lt;b&gt;الفك العلوي كبير جدًا&lt;/b&gt; بالنسبة للعرض الكلي لأسنان الفك السفلي بمقدار</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too small&lt;/b&gt; relative to the total width of the teeth on the upper jaw of</source>
        <translation>مجموع &lt;b&gt;الفك السفلي صغير جدًا&lt;/b&gt; بالنسبة للعرض الكلي لأسنان الفك العلوي بمقدار</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too big&lt;/b&gt; relative to the total width of the teeth on the upper jaw of</source>
        <translation>مجموع &lt;b&gt;الفك السفلي كبير جدًا&lt;/b&gt; بالنسبة للعرض الكلي لأسنان الفك العلوي بمقدار</translation>
    </message>
    <message>
        <source>Segment S1 (15-16)</source>
        <translation>القطعة S1 (15-16)</translation>
    </message>
    <message>
        <source>Segment S2 (13-14)</source>
        <translation>القطعة S2 (13-14)</translation>
    </message>
    <message>
        <source>Segment S3 (11-12)</source>
        <translation>القطعة S3 (11-12)</translation>
    </message>
    <message>
        <source>Segment S4 (21-22)</source>
        <translation>القطعة S4 (21-22)</translation>
    </message>
    <message>
        <source>Segment S5 (23-24)</source>
        <translation>القطعة S5 (23-24)</translation>
    </message>
    <message>
        <source>Segment S6 (25-26)</source>
        <translation>القطعة S6 (25-26)</translation>
    </message>
    <message>
        <source>Segment S6 (35-36)</source>
        <translation>القطعة S6 (35-36)</translation>
    </message>
    <message>
        <source>Segment S5 (33-34)</source>
        <translation>القطعة S5 (33-34)</translation>
    </message>
    <message>
        <source>Segment S4 (31-32)</source>
        <translation>القطعة S4 (31-32)</translation>
    </message>
    <message>
        <source>Segment S3 (41-42)</source>
        <translation>القطعة S3 (41-42)</translation>
    </message>
    <message>
        <source>Segment S2 (43-44)</source>
        <translation>القطعة S2 (43-44)</translation>
    </message>
    <message>
        <source>Segment S1 (45-46)</source>
        <translation>القطعة S1 (45-46)</translation>
    </message>
    <message>
        <source>Segment 13-14-15</source>
        <translation>القطعة 13-14-15</translation>
    </message>
    <message>
        <source>Segment 23-24-25</source>
        <translation>القطعة 23-24-25</translation>
    </message>
    <message>
        <source>Segment 33-34-35</source>
        <translation>القطعة 33-34-35</translation>
    </message>
    <message>
        <source>Segment 43-44-45</source>
        <translation>القطعة 43-44-45</translation>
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
        <translation>Lu (الفك السفلي)</translation>
    </message>
    <message>
        <source>Lu (maxilla)</source>
        <translation>Lu (الفك العلوي)</translation>
    </message>
    <message>
        <source>TPW</source>
        <translation>TPW</translation>
    </message>
    <message>
        <source>16-26 Central Fissure</source>
        <translation>16-26 الأخدود المركزي</translation>
    </message>
    <message>
        <source>16 - 26 Mesio Palatal Cusp</source>
        <translation>16 - 26 الحدبة الإنسية الحنكية</translation>
    </message>
    <message>
        <source>Angle One Six - Two Three</source>
        <translation>زاوية 16 - 23</translation>
    </message>
    <message>
        <source>Angle Two Six - One Three</source>
        <translation>زاوية 26 - 13</translation>
    </message>
    <message>
        <source>36-46 DB Cusp</source>
        <translation>36-46 الحدبة الوحشية الدهليزية</translation>
    </message>
    <message>
        <source>36 - 46 Buccal Crista</source>
        <translation>36 - 46 الحافة الدهليزية</translation>
    </message>
    <message>
        <source>Segment 15-16</source>
        <translation>القطعة 15-16</translation>
    </message>
    <message>
        <source>Segment 14-15</source>
        <translation>القطعة 14-15</translation>
    </message>
    <message>
        <source>Segment 13-14</source>
        <translation>القطعة 13-14</translation>
    </message>
    <message>
        <source>Segment 12-13</source>
        <translation>القطعة 12-13</translation>
    </message>
    <message>
        <source>Segment 11-12</source>
        <translation>القطعة 11-12</translation>
    </message>
    <message>
        <source>Segment 21-11</source>
        <translation>القطعة 21-11</translation>
    </message>
    <message>
        <source>Segment 21-22</source>
        <translation>القطعة 21-22</translation>
    </message>
    <message>
        <source>Segment 22-23</source>
        <translation>القطعة 22-23</translation>
    </message>
    <message>
        <source>Segment 23-24</source>
        <translation>القطعة 23-24</translation>
    </message>
    <message>
        <source>Segment 24-25</source>
        <translation>القطعة 24-25</translation>
    </message>
    <message>
        <source>Segment 25-26</source>
        <translation>القطعة 25-26</translation>
    </message>
    <message>
        <source>Segment 35-36</source>
        <translation>القطعة 35-36</translation>
    </message>
    <message>
        <source>Segment 34-35</source>
        <translation>القطعة 34-35</translation>
    </message>
    <message>
        <source>Segment 33-34</source>
        <translation>القطعة 33-34</translation>
    </message>
    <message>
        <source>Segment 32-33</source>
        <translation>القطعة 32-33</translation>
    </message>
    <message>
        <source>Segment 31-32</source>
        <translation>القطعة 31-32</translation>
    </message>
    <message>
        <source>Segment 41-31</source>
        <translation>القطعة 41-31</translation>
    </message>
    <message>
        <source>Segment 41-42</source>
        <translation>القطعة 41-42</translation>
    </message>
    <message>
        <source>Segment 42-43</source>
        <translation>القطعة 42-43</translation>
    </message>
    <message>
        <source>Segment 43-44</source>
        <translation>القطعة 43-44</translation>
    </message>
    <message>
        <source>Segment 44-45</source>
        <translation>القطعة 44-45</translation>
    </message>
    <message>
        <source>Segment 45-46</source>
        <translation>القطعة 45-46</translation>
    </message>
    <message>
        <source>current measurement</source>
        <translation>القياس الحالي</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>السن %1</translation>
    </message>
    <message>
        <source>the file cannot be written</source>
        <translation>لا يمكن كتابة الملف</translation>
    </message>
    <message>
        <source>Save analyse PDF as</source>
        <translation>حفظ PDF التحليل باسم</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>ملفات PDF (*.pdf)</translation>
    </message>
    <message>
        <source>the file cannot be replaced</source>
        <translation>لا يمكن استبدال الملف</translation>
    </message>
    <message>
        <source>Saving error</source>
        <translation>خطأ في الحفظ</translation>
    </message>
    <message>
        <source>The report %1 was not written: %2.</source>
        <translation>لم يُكتب التقرير %1: %2.</translation>
    </message>
    <message>
        <source>Maxilla discrepancy</source>
        <translation>تباين الفك العلوي</translation>
    </message>
    <message>
        <source>Mandible discrepancy</source>
        <translation>تباين الفك السفلي</translation>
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
        <translation>المجموع</translation>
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
        <translation>تباين القوس</translation>
    </message>
    <message>
        <source>[deg]</source>
        <translation>[درجة]</translation>
    </message>
    <message>
        <source>Transpalatinal width</source>
        <translation>العرض عبر الحنك</translation>
    </message>
    <message>
        <source>Transverse Discrepancy</source>
        <translation>التباين العرضي</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>الفرق</translation>
    </message>
    <message>
        <source>One Six rotation against Two Three</source>
        <translation>دوران 16 مقابل 23</translation>
    </message>
    <message>
        <source>Two Six rotation against One Three</source>
        <translation>دوران 26 مقابل 13</translation>
    </message>
    <message>
        <source>Segment (15-16)</source>
        <translation>القطعة (15-16)</translation>
    </message>
    <message>
        <source>Segment (14-15)</source>
        <translation>القطعة (14-15)</translation>
    </message>
    <message>
        <source>Segment (13-14)</source>
        <translation>القطعة (13-14)</translation>
    </message>
    <message>
        <source>Segment (12-13)</source>
        <translation>القطعة (12-13)</translation>
    </message>
    <message>
        <source>Segment (11-12)</source>
        <translation>القطعة (11-12)</translation>
    </message>
    <message>
        <source>Segment (21-11)</source>
        <translation>القطعة (21-11)</translation>
    </message>
    <message>
        <source>Segment (21-22)</source>
        <translation>القطعة (21-22)</translation>
    </message>
    <message>
        <source>Segment (22-23)</source>
        <translation>القطعة (22-23)</translation>
    </message>
    <message>
        <source>Segment (23-24)</source>
        <translation>القطعة (23-24)</translation>
    </message>
    <message>
        <source>Segment (24-25)</source>
        <translation>القطعة (24-25)</translation>
    </message>
    <message>
        <source>Segment (25-26)</source>
        <translation>القطعة (25-26)</translation>
    </message>
    <message>
        <source>Segment (43-44)</source>
        <translation>القطعة (43-44)</translation>
    </message>
    <message>
        <source>Segment (44-45)</source>
        <translation>القطعة (44-45)</translation>
    </message>
    <message>
        <source>Segment (45-46)</source>
        <translation>القطعة (45-46)</translation>
    </message>
    <message>
        <source>Segment (32-33)</source>
        <translation>القطعة (32-33)</translation>
    </message>
    <message>
        <source>Segment (31-32)</source>
        <translation>القطعة (31-32)</translation>
    </message>
    <message>
        <source>Segment (41-31)</source>
        <translation>القطعة (41-31)</translation>
    </message>
    <message>
        <source>Segment (41-42)</source>
        <translation>القطعة (41-42)</translation>
    </message>
    <message>
        <source>Segment (42-43)</source>
        <translation>القطعة (42-43)</translation>
    </message>
    <message>
        <source>Segment (35-36)</source>
        <translation>القطعة (35-36)</translation>
    </message>
    <message>
        <source>Segment (34-35)</source>
        <translation>القطعة (34-35)</translation>
    </message>
    <message>
        <source>Segment (33-34)</source>
        <translation>القطعة (33-34)</translation>
    </message>
    <message>
        <source>Upper right segment</source>
        <translation>القطعة العلوية اليمنى</translation>
    </message>
    <message>
        <source>Upper anterior segment</source>
        <translation>القطعة العلوية الأمامية</translation>
    </message>
    <message>
        <source>Upper left segment</source>
        <translation>القطعة العلوية اليسرى</translation>
    </message>
    <message>
        <source>Lower right segment</source>
        <translation>القطعة السفلية اليمنى</translation>
    </message>
    <message>
        <source>Lower anterior segment</source>
        <translation>القطعة السفلية الأمامية</translation>
    </message>
    <message>
        <source>Lower left segment</source>
        <translation>القطعة السفلية اليسرى</translation>
    </message>
    <message>
        <source>Right buccal occlusion</source>
        <translation>الإطباق الخلفي الأيمن</translation>
    </message>
    <message>
        <source>Overjet</source>
        <translation>البروز الأفقي</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>التراكب العمودي</translation>
    </message>
    <message>
        <source>Centerline</source>
        <translation>الخط المتوسط</translation>
    </message>
    <message>
        <source>Left buccal occlusion</source>
        <translation>الإطباق الخلفي الأيسر</translation>
    </message>
    <message>
        <source>angle</source>
        <translation>زاوية</translation>
    </message>
    <message>
        <source> [°]</source>
        <translation> [°]</translation>
    </message>
    <message>
        <source>New axis</source>
        <translation>محور جديد</translation>
    </message>
    <message>
        <source>Axis from grid</source>
        <translation>محور من الشبكة</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>إظهار الكل</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>حر</translation>
    </message>
    <message>
        <source>From analysis</source>
        <translation>من التحليل</translation>
    </message>
    <message>
        <source>Measured index [%]</source>
        <translation>المؤشر المقيس [%]</translation>
    </message>
    <message>
        <source>Expected index [%]</source>
        <translation>المؤشر المتوقع [%]</translation>
    </message>
    <message>
        <source>Excess (+)</source>
        <translation>زيادة (+)</translation>
    </message>
    <message>
        <source>Lack (-)</source>
        <translation>نقص (-)</translation>
    </message>
    <message>
        <source>BOLTON</source>
        <translation>BOLTON</translation>
    </message>
    <message>
        <source>Partial exp. index</source>
        <translation>المؤشر الجزئي المتوقع</translation>
    </message>
    <message>
        <source>Partial deviation</source>
        <translation>الانحراف الجزئي</translation>
    </message>
    <message>
        <source>Maxilla index</source>
        <translation>مؤشر الفك العلوي</translation>
    </message>
    <message>
        <source>Maxilla exp. index</source>
        <translation>مؤشر الفك العلوي المتوقع</translation>
    </message>
    <message>
        <source>Maxilla deviation</source>
        <translation>انحراف الفك العلوي</translation>
    </message>
    <message>
        <source>Mandible index</source>
        <translation>مؤشر الفك السفلي</translation>
    </message>
    <message>
        <source>Mandible exp. index</source>
        <translation>مؤشر الفك السفلي المتوقع</translation>
    </message>
    <message>
        <source>Mandible deviation</source>
        <translation>انحراف الفك السفلي</translation>
    </message>
    <message>
        <source>Entire exp. index</source>
        <translation>المؤشر الكلي المتوقع</translation>
    </message>
    <message>
        <source>Entire deviation</source>
        <translation>الانحراف الكلي</translation>
    </message>
    <message>
        <source>TONN</source>
        <translation>TONN</translation>
    </message>
    <message>
        <source>Measured index</source>
        <translation>المؤشر المقيس</translation>
    </message>
    <message>
        <source>Expected index</source>
        <translation>المؤشر المتوقع</translation>
    </message>
    <message>
        <source>Upper measured</source>
        <translation>العلوي المقيس</translation>
    </message>
    <message>
        <source>Upper expected</source>
        <translation>العلوي المتوقع</translation>
    </message>
    <message>
        <source>Upper deviation</source>
        <translation>انحراف العلوي</translation>
    </message>
    <message>
        <source>Lower measured</source>
        <translation>السفلي المقيس</translation>
    </message>
    <message>
        <source>Lower expected</source>
        <translation>السفلي المتوقع</translation>
    </message>
    <message>
        <source>Lower deviation</source>
        <translation>انحراف السفلي</translation>
    </message>
    <message>
        <source>Anterio ratio</source>
        <translation>النسبة الأمامية</translation>
    </message>
    <message>
        <source>Maxilla space PC</source>
        <translation>مسافة الفك العلوي P-C</translation>
    </message>
    <message>
        <source>Maxilla space I</source>
        <translation>مسافة الفك العلوي I</translation>
    </message>
    <message>
        <source>Maxilla space CP</source>
        <translation>مسافة الفك العلوي C-P</translation>
    </message>
    <message>
        <source>Maxilla space Total</source>
        <translation>مسافة الفك العلوي الإجمالية</translation>
    </message>
    <message>
        <source>Maxilla teeth width PC</source>
        <translation>عرض أسنان الفك العلوي P-C</translation>
    </message>
    <message>
        <source>Maxilla teeth width I</source>
        <translation>عرض أسنان الفك العلوي I</translation>
    </message>
    <message>
        <source>Maxilla teeth width CP</source>
        <translation>عرض أسنان الفك العلوي C-P</translation>
    </message>
    <message>
        <source>Maxilla teeth width Total</source>
        <translation>عرض أسنان الفك العلوي الإجمالي</translation>
    </message>
    <message>
        <source>Maxilla leeway PC</source>
        <translation>Leeway الفك العلوي P-C</translation>
    </message>
    <message>
        <source>Maxilla leeway I</source>
        <translation>Leeway الفك العلوي I</translation>
    </message>
    <message>
        <source>Maxilla leeway CP</source>
        <translation>Leeway الفك العلوي C-P</translation>
    </message>
    <message>
        <source>Maxilla leeway Total</source>
        <translation>Leeway الفك العلوي الإجمالي</translation>
    </message>
    <message>
        <source>Build up / Striping</source>
        <translation>البناء / تقليم المينا</translation>
    </message>
    <message>
        <source>Mandible space PC</source>
        <translation>مسافة الفك السفلي P-C</translation>
    </message>
    <message>
        <source>Mandible space I</source>
        <translation>مسافة الفك السفلي I</translation>
    </message>
    <message>
        <source>Mandible space CP</source>
        <translation>مسافة الفك السفلي C-P</translation>
    </message>
    <message>
        <source>Mandible space Total</source>
        <translation>مسافة الفك السفلي الإجمالية</translation>
    </message>
    <message>
        <source>Mandible teeth width PC</source>
        <translation>عرض أسنان الفك السفلي P-C</translation>
    </message>
    <message>
        <source>Mandible teeth width I</source>
        <translation>عرض أسنان الفك السفلي I</translation>
    </message>
    <message>
        <source>Mandible teeth width CP</source>
        <translation>عرض أسنان الفك السفلي C-P</translation>
    </message>
    <message>
        <source>Mandible teeth width Total</source>
        <translation>عرض أسنان الفك السفلي الإجمالي</translation>
    </message>
    <message>
        <source>Mandible leeway PC</source>
        <translation>Leeway الفك السفلي P-C</translation>
    </message>
    <message>
        <source>Mandible leeway I</source>
        <translation>Leeway الفك السفلي I</translation>
    </message>
    <message>
        <source>Mandible leeway CP</source>
        <translation>Leeway الفك السفلي C-P</translation>
    </message>
    <message>
        <source>Mandible leeway Total</source>
        <translation>Leeway الفك السفلي الإجمالي</translation>
    </message>
    <message>
        <source>ANTERIO</source>
        <translation>الأمامي</translation>
    </message>
    <message>
        <source>LUNDSTROM</source>
        <translation>LUNDSTRÖM</translation>
    </message>
    <message>
        <source>Maxilla S1</source>
        <translation>الفك العلوي S1</translation>
    </message>
    <message>
        <source>Maxilla S2</source>
        <translation>الفك العلوي S2</translation>
    </message>
    <message>
        <source>Maxilla S3</source>
        <translation>الفك العلوي S3</translation>
    </message>
    <message>
        <source>Maxilla SUM 123</source>
        <translation>الفك العلوي المجموع 123</translation>
    </message>
    <message>
        <source>Maxilla S4</source>
        <translation>الفك العلوي S4</translation>
    </message>
    <message>
        <source>Maxilla S5</source>
        <translation>الفك العلوي S5</translation>
    </message>
    <message>
        <source>Maxilla S6</source>
        <translation>الفك العلوي S6</translation>
    </message>
    <message>
        <source>Maxilla SUM 456</source>
        <translation>الفك العلوي المجموع 456</translation>
    </message>
    <message>
        <source>Mandible S1</source>
        <translation>الفك السفلي S1</translation>
    </message>
    <message>
        <source>Mandible S2</source>
        <translation>الفك السفلي S2</translation>
    </message>
    <message>
        <source>Mandible S3</source>
        <translation>الفك السفلي S3</translation>
    </message>
    <message>
        <source>Mandible SUM 123</source>
        <translation>الفك السفلي المجموع 123</translation>
    </message>
    <message>
        <source>Mandible S4</source>
        <translation>الفك السفلي S4</translation>
    </message>
    <message>
        <source>Mandible S5</source>
        <translation>الفك السفلي S5</translation>
    </message>
    <message>
        <source>Mandible S6</source>
        <translation>الفك السفلي S6</translation>
    </message>
    <message>
        <source>Mandible SUM 456</source>
        <translation>الفك السفلي المجموع 456</translation>
    </message>
    <message>
        <source>PONT</source>
        <translation>PONT</translation>
    </message>
    <message>
        <source>Maxilla ant. measured</source>
        <translation>الفك العلوي الأمامي المقيس</translation>
    </message>
    <message>
        <source>Maxilla ant. expected</source>
        <translation>الفك العلوي الأمامي المتوقع</translation>
    </message>
    <message>
        <source>Maxilla ant. deviation</source>
        <translation>الفك العلوي الأمامي الانحراف</translation>
    </message>
    <message>
        <source>Maxilla post. measured</source>
        <translation>الفك العلوي الخلفي المقيس</translation>
    </message>
    <message>
        <source>Maxilla post. expected</source>
        <translation>الفك العلوي الخلفي المتوقع</translation>
    </message>
    <message>
        <source>Maxilla post. deviation</source>
        <translation>الفك العلوي الخلفي الانحراف</translation>
    </message>
    <message>
        <source>Mandible ant. measured</source>
        <translation>الفك السفلي الأمامي المقيس</translation>
    </message>
    <message>
        <source>Mandible ant. expected</source>
        <translation>الفك السفلي الأمامي المتوقع</translation>
    </message>
    <message>
        <source>Mandible ant. deviation</source>
        <translation>الفك السفلي الأمامي الانحراف</translation>
    </message>
    <message>
        <source>Mandible post. measured</source>
        <translation>الفك السفلي الخلفي المقيس</translation>
    </message>
    <message>
        <source>Mandible post. expected</source>
        <translation>الفك السفلي الخلفي المتوقع</translation>
    </message>
    <message>
        <source>Mandible post. deviation</source>
        <translation>الفك السفلي الخلفي الانحراف</translation>
    </message>
    <message>
        <source>POPOVICH</source>
        <translation>POPOVICH</translation>
    </message>
    <message>
        <source>Lover incisors sum</source>
        <translation>مجموع القواطع السفلية</translation>
    </message>
    <message>
        <source>Maxilla right measured</source>
        <translation>الفك العلوي الأيمن المقيس</translation>
    </message>
    <message>
        <source>Maxilla right expected</source>
        <translation>الفك العلوي الأيمن المتوقع</translation>
    </message>
    <message>
        <source>Maxilla right deviation</source>
        <translation>الفك العلوي الأيمن الانحراف</translation>
    </message>
    <message>
        <source>Maxilla left measured</source>
        <translation>الفك العلوي الأيسر المقيس</translation>
    </message>
    <message>
        <source>Maxilla left expected</source>
        <translation>الفك العلوي الأيسر المتوقع</translation>
    </message>
    <message>
        <source>Maxilla left deviation</source>
        <translation>الفك العلوي الأيسر الانحراف</translation>
    </message>
    <message>
        <source>Mandible right measured</source>
        <translation>الفك السفلي الأيمن المقيس</translation>
    </message>
    <message>
        <source>Mandible right expected</source>
        <translation>الفك السفلي الأيمن المتوقع</translation>
    </message>
    <message>
        <source>Mandible right deviation</source>
        <translation>الفك السفلي الأيمن الانحراف</translation>
    </message>
    <message>
        <source>Mandible left measured</source>
        <translation>الفك السفلي الأيسر المقيس</translation>
    </message>
    <message>
        <source>Mandible left expected</source>
        <translation>الفك السفلي الأيسر المتوقع</translation>
    </message>
    <message>
        <source>Mandible left deviation</source>
        <translation>الفك السفلي الأيسر الانحراف</translation>
    </message>
    <message>
        <source>KORKHAUS</source>
        <translation>KORKHAUS</translation>
    </message>
    <message>
        <source>Maxilla measured</source>
        <translation>الفك العلوي المقيس</translation>
    </message>
    <message>
        <source>Maxilla expected</source>
        <translation>الفك العلوي المتوقع</translation>
    </message>
    <message>
        <source>Mandible measured</source>
        <translation>الفك السفلي المقيس</translation>
    </message>
    <message>
        <source>Mandible expected</source>
        <translation>الفك السفلي المتوقع</translation>
    </message>
    <message>
        <source>PAR INDEX</source>
        <translation>مؤشر PAR</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AnalyseSemiProDialog</name>
    <message>
        <source>Analyse result</source>
        <translation>نتيجة التحليل</translation>
    </message>
    <message>
        <source>Semi automatic segmentation</source>
        <translation>تقسيم شبه تلقائي</translation>
    </message>
    <message>
        <source>Manual segmentation</source>
        <translation>تقسيم يدوي</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Automatic segmentation is not possible for this model.
Try manually define teeth contours.</source>
        <translation>التقسيم التلقائي غير ممكن لهذا النموذج.
حاول تحديد محيطات الأسنان يدويًا.</translation>
    </message>
    <message>
        <source>Choose the mode of segmentation.</source>
        <translation>اختر وضع التقسيم.</translation>
    </message>
    <message>
        <source>Teeth are cliped.
 Go to &apos;Teeth segmentation&apos; to add cones.</source>
        <translation>الأسنان مقصوصة.
 انتقل إلى &apos;تقسيم الأسنان&apos; لإضافة المخاريط.</translation>
    </message>
    <message>
        <source>Teeth semgentation is finished!</source>
        <translation>انتهى تقسيم الأسنان!</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ApplicationSettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>General</source>
        <translation>عام</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>الألوان</translation>
    </message>
    <message>
        <source>Paths</source>
        <translation>المسارات</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>الشبكة</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>الصور</translation>
    </message>
    <message>
        <source>Movement thresholds</source>
        <translation>عتبات الحركة</translation>
    </message>
    <message>
        <source> Ok </source>
        <translation> موافق </translation>
    </message>
    <message>
        <source> Cancel </source>
        <translation> إلغاء </translation>
    </message>
    <message>
        <source> Reset to defaults </source>
        <translation> استعادة الافتراضي </translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>الفاصل العشري</translation>
    </message>
    <message>
        <source>From operating system</source>
        <translation>من نظام التشغيل</translation>
    </message>
    <message>
        <source>Dot</source>
        <translation>نقطة</translation>
    </message>
    <message>
        <source>Maximum size of added pictures (in pixels)</source>
        <translation>الحجم الأقصى للصور المضافة (بالبكسل)</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>العرض</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>الارتفاع</translation>
    </message>
    <message>
        <source>Do not crop pictures</source>
        <translation>عدم اقتصاص الصور</translation>
    </message>
    <message>
        <source>Do not apply to RTG</source>
        <translation>عدم التطبيق على الأشعة</translation>
    </message>
    <message>
        <source>Tooth description format:</source>
        <translation>تنسيق وصف الأسنان:</translation>
    </message>
    <message>
        <source>Eyes distance in stereo mode (in mm)</source>
        <translation>المسافة بين العينين في الوضع المجسم (بالمم)</translation>
    </message>
    <message>
        <source>Maximum red color value in stereo mode</source>
        <translation>القيمة القصوى للون الأحمر في الوضع المجسم</translation>
    </message>
    <message>
        <source>Maximum cyan color value in stereo mode</source>
        <translation>القيمة القصوى للون السماوي في الوضع المجسم</translation>
    </message>
    <message>
        <source>Initial sagittal views rotation (in agles)</source>
        <translation>الدوران الأولي للعروض السهمية (بالدرجات)</translation>
    </message>
    <message>
        <source>Offset step in after positioning mode</source>
        <translation>خطوة الإزاحة في وضع ما بعد التموضع</translation>
    </message>
    <message>
        <source>Allow only one copy of application running</source>
        <translation>السماح بتشغيل نسخة واحدة فقط من التطبيق</translation>
    </message>
    <message>
        <source>Show ruler</source>
        <translation>إظهار المسطرة</translation>
    </message>
    <message>
        <source>Show co-ordinate system</source>
        <translation>إظهار نظام الإحداثيات</translation>
    </message>
    <message>
        <source>Export measurements and analysis to XML file</source>
        <translation>تصدير القياسات والتحليلات إلى ملف XML</translation>
    </message>
    <message>
        <source>Force export occlusion statistics to XML file</source>
        <translation>فرض تصدير إحصاءات الإطباق إلى ملف XML</translation>
    </message>
    <message>
        <source>Display planes at the end of the measurements</source>
        <translation>عرض المستويات في نهاية القياسات</translation>
    </message>
    <message>
        <source>Create Par-index segments from teeth measurements</source>
        <translation>إنشاء قطع مؤشر PAR من قياسات الأسنان</translation>
    </message>
    <message>
        <source>Show shinning models</source>
        <translation>إظهار النماذج اللامعة</translation>
    </message>
    <message>
        <source>Show tips</source>
        <translation>إظهار التلميحات</translation>
    </message>
    <message>
        <source>Set custom widget at startup</source>
        <translation>تعيين عنصر واجهة مخصص عند البدء</translation>
    </message>
    <message>
        <source>Enable mod custom widget</source>
        <translation>تمكين وضع عنصر الواجهة المخصص</translation>
    </message>
    <message>
        <source>Enable mod tabs</source>
        <translation>تمكين وضع علامات التبويب</translation>
    </message>
    <message>
        <source>Show information about new version at startup</source>
        <translation>إظهار معلومات الإصدار الجديد عند البدء</translation>
    </message>
    <message>
        <source>The height of the incisors</source>
        <translation>ارتفاع القواطع</translation>
    </message>
    <message>
        <source>Rotation single step (in degrees)</source>
        <translation>خطوة الدوران المفردة (بالدرجات)</translation>
    </message>
    <message>
        <source>Translation single step (in mm)</source>
        <translation>خطوة الإزاحة المفردة (بالمم)</translation>
    </message>
    <message>
        <source>Soft tissue movement multiplier</source>
        <translation>معامل حركة الأنسجة الرخوة</translation>
    </message>
    <message>
        <source>Measurement plane size</source>
        <translation>حجم مستوى القياس</translation>
    </message>
    <message>
        <source>Measurement plane transparency</source>
        <translation>شفافية مستوى القياس</translation>
    </message>
    <message>
        <source>Measurement dot size</source>
        <translation>حجم نقطة القياس</translation>
    </message>
    <message>
        <source>Gizmos handle radius</source>
        <translation>نصف قطر مقابض أداة التحويل</translation>
    </message>
    <message>
        <source>Custom gizmos design enabled?</source>
        <translation>تمكين التصميم المخصص لأداة التحويل؟</translation>
    </message>
    <message>
        <source>Gizmos line length</source>
        <translation>طول خط أداة التحويل</translation>
    </message>
    <message>
        <source>Gizmos line width</source>
        <translation>عرض خط أداة التحويل</translation>
    </message>
    <message>
        <source>Gizmos arrowhead length</source>
        <translation>طول رأس سهم أداة التحويل</translation>
    </message>
    <message>
        <source>Gizmos arrowhead width</source>
        <translation>عرض رأس سهم أداة التحويل</translation>
    </message>
    <message>
        <source>Force unit description:</source>
        <translation>وصف وحدة القوة:</translation>
    </message>
    <message>
        <source>Always open models from following path</source>
        <translation>افتح النماذج دائمًا من المسار التالي</translation>
    </message>
    <message>
        <source>  Select  </source>
        <translation>  اختيار  </translation>
    </message>
    <message>
        <source>Use update address location</source>
        <translation>استخدام عنوان التحديث</translation>
    </message>
    <message>
        <source>Warning</source>
        <extracomment>Ostrzezenie</extracomment>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>To apply settings please restart application</source>
        <translation>لتطبيق الإعدادات يرجى إعادة تشغيل التطبيق</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>لون الخلفية</translation>
    </message>
    <message>
        <source>Grid color</source>
        <translation>لون الشبكة</translation>
    </message>
    <message>
        <source>Maxilla arch</source>
        <translation>قوس الفك العلوي</translation>
    </message>
    <message>
        <source>Maxilla arch measurements</source>
        <translation>قياسات قوس الفك العلوي</translation>
    </message>
    <message>
        <source>Mandible arch</source>
        <translation>قوس الفك السفلي</translation>
    </message>
    <message>
        <source>Mandible arch measurements</source>
        <translation>قياسات قوس الفك السفلي</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>القياسات</translation>
    </message>
    <message>
        <source>Active measurement</source>
        <translation>القياس النشط</translation>
    </message>
    <message>
        <source>Symetry axis</source>
        <translation>محور التناظر</translation>
    </message>
    <message>
        <source>Maxilla symetry left</source>
        <translation>تناظر الفك العلوي الأيسر</translation>
    </message>
    <message>
        <source>Maxilla symetry right</source>
        <translation>تناظر الفك العلوي الأيمن</translation>
    </message>
    <message>
        <source>Mandible symetry left</source>
        <translation>تناظر الفك السفلي الأيسر</translation>
    </message>
    <message>
        <source>Mandible symetry right</source>
        <translation>تناظر الفك السفلي الأيمن</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>المستوى الأفقي</translation>
    </message>
    <message>
        <source>Active horizontal plane</source>
        <translation>المستوى الأفقي النشط</translation>
    </message>
    <message>
        <source>Sagittal plane</source>
        <translation>المستوى السهمي</translation>
    </message>
    <message>
        <source>Active sagittal plane</source>
        <translation>المستوى السهمي النشط</translation>
    </message>
    <message>
        <source>Frontal plane</source>
        <translation>المستوى الجبهي</translation>
    </message>
    <message>
        <source>Active frontal plane</source>
        <translation>المستوى الجبهي النشط</translation>
    </message>
    <message>
        <source>Tooth contour points</source>
        <translation>نقاط محيط السن</translation>
    </message>
    <message>
        <source>Not finished tooth contours</source>
        <translation>محيطات الأسنان غير المكتملة</translation>
    </message>
    <message>
        <source>Tooth contours</source>
        <translation>محيطات الأسنان</translation>
    </message>
    <message>
        <source>Tooth axis</source>
        <translation>محور السن</translation>
    </message>
    <message>
        <source>Maxilla arch 3D</source>
        <translation>قوس الفك العلوي ثلاثي الأبعاد</translation>
    </message>
    <message>
        <source>Mandible arch 3D</source>
        <translation>قوس الفك السفلي ثلاثي الأبعاد</translation>
    </message>
    <message>
        <source>Arch 3D points 1</source>
        <translation>نقاط القوس ثلاثي الأبعاد 1</translation>
    </message>
    <message>
        <source>Arch 3D points 2</source>
        <translation>نقاط القوس ثلاثي الأبعاد 2</translation>
    </message>
    <message>
        <source>Yellow Brackets Arch</source>
        <translation>قوس الحاصرات الأصفر</translation>
    </message>
    <message>
        <source>Blue Brackets Arch</source>
        <translation>قوس الحاصرات الأزرق</translation>
    </message>
    <message>
        <source>Red Brackets Arch</source>
        <translation>قوس الحاصرات الأحمر</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>ملحق</translation>
    </message>
    <message>
        <source>Point of pressure</source>
        <translation>نقطة الضغط</translation>
    </message>
    <message>
        <source>Other elements</source>
        <translation>عناصر أخرى</translation>
    </message>
    <message>
        <source>Basic model</source>
        <extracomment>Basic model</extracomment>
        <translation>النموذج الأساسي</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>الأسنان</translation>
    </message>
    <message>
        <source>Gingiva</source>
        <translation>اللثة</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>اللون</translation>
    </message>
    <message>
        <source>Pick</source>
        <translation>اختيار</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>السماكة</translation>
    </message>
    <message>
        <source>Plane size</source>
        <translation>حجم المستوى</translation>
    </message>
    <message>
        <source>XY-plane grid</source>
        <translation>شبكة المستوى XY</translation>
    </message>
    <message>
        <source>YZ-plane grid</source>
        <translation>شبكة المستوى YZ</translation>
    </message>
    <message>
        <source>ZX-plane grid</source>
        <translation>شبكة المستوى ZX</translation>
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
        <translation>الموضع</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>دوران</translation>
    </message>
    <message>
        <source>Show grid at startup</source>
        <translation>إظهار الشبكة عند البدء</translation>
    </message>
    <message>
        <source>First additional picture tag</source>
        <translation>الوسم الإضافي الأول للصور</translation>
    </message>
    <message>
        <source>Second additional picture tag</source>
        <translation>الوسم الإضافي الثاني للصور</translation>
    </message>
    <message>
        <source>Third additional picture tag</source>
        <translation>الوسم الإضافي الثالث للصور</translation>
    </message>
    <message>
        <source>Fourth additional picture tag</source>
        <translation>الوسم الإضافي الرابع للصور</translation>
    </message>
    <message>
        <source>Fifth additional picture tag</source>
        <translation>الوسم الإضافي الخامس للصور</translation>
    </message>
    <message>
        <source>Use this tag</source>
        <translation>استخدام هذا الوسم</translation>
    </message>
    <message>
        <source>Pick icon</source>
        <translation>اختيار أيقونة</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>حرج</translation>
    </message>
    <message>
        <source>Movement</source>
        <translation>الحركة</translation>
    </message>
    <message>
        <source>Root Movement</source>
        <translation>حركة الجذر</translation>
    </message>
    <message>
        <source>A-P Movement</source>
        <translation>حركة أمامية خلفية</translation>
    </message>
    <message>
        <source>Incisors and canines</source>
        <translation>القواطع والأنياب</translation>
    </message>
    <message>
        <source>Intrusion warning</source>
        <translation>تحذير الغرز</translation>
    </message>
    <message>
        <source>Intrusion critical</source>
        <translation>غرز حرج</translation>
    </message>
    <message>
        <source>Extrusion warning</source>
        <translation>تحذير البزوغ</translation>
    </message>
    <message>
        <source>Extrusion critical</source>
        <translation>بزوغ حرج</translation>
    </message>
    <message>
        <source>Premolars and molars (Extrusion/Intrusion)</source>
        <translation>الضواحك والأرحاء (بزوغ/غرز)</translation>
    </message>
    <message>
        <source>Upper central incisors and lower incisors</source>
        <translation>القواطع المركزية العلوية والقواطع السفلية</translation>
    </message>
    <message>
        <source>Canines and premolars</source>
        <translation>الأنياب والضواحك</translation>
    </message>
    <message>
        <source>Upper lateral incisors</source>
        <translation>القواطع الجانبية العلوية</translation>
    </message>
    <message>
        <source>Molars</source>
        <translation>الأرحاء</translation>
    </message>
    <message>
        <source>Select icon to tag</source>
        <translation>اختر أيقونة الوسم</translation>
    </message>
    <message>
        <source>Image files (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</source>
        <translation>ملفات الصور (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>File load error. Format is not recognizable.</source>
        <translation>خطأ في تحميل الملف. التنسيق غير معروف.</translation>
    </message>
    <message>
        <source>The icon could not be written to %1.</source>
        <translation>تعذرت كتابة الأيقونة إلى %1.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ArchesTabWidget</name>
    <message>
        <source>Show brackets</source>
        <translation>إظهار الحاصرات</translation>
    </message>
    <message>
        <source>Show brackets on wire</source>
        <translation>إظهار الحاصرات على السلك</translation>
    </message>
    <message>
        <source>Show arches in global scope</source>
        <translation>إظهار الأقواس في النطاق العام</translation>
    </message>
    <message>
        <source>Position maxilla arch</source>
        <translation>تموضع قوس الفك العلوي</translation>
    </message>
    <message>
        <source>Position mandible arch</source>
        <translation>تموضع قوس الفك السفلي</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>الفك العلوي</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>الفك السفلي</translation>
    </message>
    <message>
        <source>Arch type</source>
        <translation>نوع القوس</translation>
    </message>
    <message>
        <source>Lock manual changes</source>
        <translation>قفل التغييرات اليدوية</translation>
    </message>
    <message>
        <source>Clipping</source>
        <translation>القص</translation>
    </message>
    <message>
        <source>begin</source>
        <translation>بداية</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>البداية</translation>
    </message>
    <message>
        <source>end</source>
        <translation>نهاية</translation>
    </message>
    <message>
        <source>End</source>
        <translation>النهاية</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>المقياس</translation>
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
        <translation>الموضع</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>دوران</translation>
    </message>
    <message>
        <source>y</source>
        <translation>y</translation>
    </message>
    <message>
        <source>Arch length</source>
        <translation>طول القوس</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>الطول</translation>
    </message>
    <message>
        <source>From measurements</source>
        <translation>من القياسات</translation>
    </message>
    <message>
        <source>Width 3-3</source>
        <translation>العرض 3-3</translation>
    </message>
    <message>
        <source>Width 6-6</source>
        <translation>العرض 6-6</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>مم</translation>
    </message>
    <message>
        <source>Bolton measurements</source>
        <translation>قياسات بولتون</translation>
    </message>
    <message>
        <source>Show Bolton measurement</source>
        <translation>إظهار قياس بولتون</translation>
    </message>
    <message>
        <source>Middle point offset</source>
        <translation>إزاحة النقطة الوسطى</translation>
    </message>
    <message>
        <source>Display numbers</source>
        <translation>عرض الأرقام</translation>
    </message>
    <message>
        <source>Display measurements</source>
        <translation>عرض القياسات</translation>
    </message>
    <message>
        <source>Display nothing</source>
        <translation>عدم عرض شيء</translation>
    </message>
    <message>
        <source>(UNDEFINED)</source>
        <translation>(غير محدد)</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ArticulatorAnimationWidget</name>
    <message>
        <source>Ping - pong</source>
        <translation>ذهابًا وإيابًا</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>حلقة</translation>
    </message>
    <message>
        <source>Calculate oclusion</source>
        <translation>حساب الإطباق</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Virtual articulator animation</source>
        <translation>حركة المفصل الافتراضي</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>Minimum value</source>
        <translation>القيمة الدنيا</translation>
    </message>
    <message>
        <source>Maximum value</source>
        <translation>القيمة القصوى</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>الفاصل الزمني</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>مللي ثانية</translation>
    </message>
    <message>
        <source>Protrusion</source>
        <translation>البروز الأمامي</translation>
    </message>
    <message>
        <source>Rotation around condyles</source>
        <translation>الدوران حول اللقمتين</translation>
    </message>
    <message>
        <source>Rotation around right condyle</source>
        <translation>الدوران حول اللقمة اليمنى</translation>
    </message>
    <message>
        <source>Rotation around left condyle</source>
        <translation>الدوران حول اللقمة اليسرى</translation>
    </message>
    <message>
        <source>Articulator examine</source>
        <translation>فحص المفصل</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>مم</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>درجات</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AssignToothDialog</name>
    <message>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AttachmentSelectionDialog</name>
    <message>
        <source>Editing attachment</source>
        <translation>تحرير الملحق</translation>
    </message>
    <message>
        <source>Attachment selection</source>
        <translation>اختيار الملحق</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>كلاسيكي</translation>
    </message>
    <message>
        <source>Recessed</source>
        <translation>غائر</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>آخر</translation>
    </message>
    <message>
        <source>Pick type</source>
        <translation>اختيار النوع</translation>
    </message>
    <message>
        <source>Pick shape</source>
        <translation>اختيار الشكل</translation>
    </message>
    <message>
        <source>Pick size</source>
        <translation>اختيار الحجم</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>الموضع</translation>
    </message>
    <message>
        <source>Buccal</source>
        <translation>دهليزي</translation>
    </message>
    <message>
        <source>Lingual</source>
        <translation>لساني</translation>
    </message>
    <message>
        <source>Allow free movement</source>
        <translation>السماح بالحركة الحرة</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AutoSetupTabWidget</name>
    <message>
        <source>Create Walla Ridge</source>
        <translation>إنشاء حافة WALA</translation>
    </message>
    <message>
        <source>AutoSetup</source>
        <translation>الإعداد التلقائي</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>تحذير!</translation>
    </message>
    <message>
        <source>The automatic set-up needs both jaws.</source>
        <translation>يحتاج الإعداد التلقائي إلى الفكين.</translation>
    </message>
    <message>
        <source>Creating brackets set...</source>
        <translation>إنشاء مجموعة الحاصرات...</translation>
    </message>
    <message>
        <source>The lower teeth give no ridge to place them on.</source>
        <translation>لا تعطي الأسنان السفلية حافة لوضعها عليها.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::BaseViewWidget</name>
    <message>
        <source>Warning!</source>
        <translation>تحذير!</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::BracketMesurementsFloatingWindow</name>
    <message>
        <source>Bracket measurement</source>
        <translation>قياس الحاصرة</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::BracketPositionHelper</name>
    <message>
        <source>Bracket position</source>
        <translation>موضع الحاصرة</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>أعلى</translation>
    </message>
    <message>
        <source>Rotate CW</source>
        <translation>تدوير مع عقارب الساعة</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>يسار</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>يمين</translation>
    </message>
    <message>
        <source>Rotate CCW</source>
        <translation>تدوير عكس عقارب الساعة</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>أسفل</translation>
    </message>
    <message>
        <source>Move step [mm]</source>
        <translation>خطوة الحركة [مم]</translation>
    </message>
    <message>
        <source>Rotate step [angles]</source>
        <translation>خطوة الدوران [درجات]</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::BracketsTabWidget</name>
    <message>
        <source>Point alignment mode</source>
        <translation>وضع محاذاة النقاط</translation>
    </message>
    <message>
        <source>Select library</source>
        <translation>اختيار المكتبة</translation>
    </message>
    <message>
        <source>Turn off alignment mode</source>
        <translation>إيقاف وضع المحاذاة</translation>
    </message>
    <message>
        <source>Save brackets XML as</source>
        <translation>حفظ XML الحاصرات باسم</translation>
    </message>
    <message>
        <source>XML files (*.xml)</source>
        <translation>ملفات XML (*.xml)</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>خطأ في التصدير</translation>
    </message>
    <message>
        <source>Error during file export</source>
        <translation>خطأ أثناء تصدير الملف</translation>
    </message>
    <message>
        <source>Bracket used in this case:</source>
        <translation>الحاصرة المستخدمة في هذه الحالة:</translation>
    </message>
    <message>
        <source>not seated</source>
        <translation>غير مثبّتة</translation>
    </message>
    <message>
        <source>Select brackets to:</source>
        <translation>اختر الحاصرات لـ:</translation>
    </message>
    <message>
        <source>From XML</source>
        <translation>من XML</translation>
    </message>
    <message>
        <source>From lib</source>
        <translation>من المكتبة</translation>
    </message>
    <message>
        <source>Keep present</source>
        <translation>الإبقاء على الحالي</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Load brackets XML</source>
        <translation>تحميل XML الحاصرات</translation>
    </message>
    <message>
        <source>Import error</source>
        <translation>خطأ في الاستيراد</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation>تعذرت قراءة الملف %1: %2</translation>
    </message>
    <message>
        <source>Unaccept</source>
        <translation>إلغاء القبول</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>قبول</translation>
    </message>
    <message>
        <source>Off refine</source>
        <translation>إيقاف التحسين</translation>
    </message>
    <message>
        <source>On refine</source>
        <translation>تشغيل التحسين</translation>
    </message>
    <message>
        <source>current bracket</source>
        <translation>الحاصرة الحالية</translation>
    </message>
    <message>
        <source>Brackets settings</source>
        <translation>إعدادات الحاصرات</translation>
    </message>
    <message>
        <source>Apply brackets for all teeth</source>
        <translation>تطبيق الحاصرات على كل الأسنان</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>الإعدادات العامة</translation>
    </message>
    <message>
        <source>Distance to edge</source>
        <translation>المسافة إلى الحافة</translation>
    </message>
    <message>
        <source>Use bracket</source>
        <translation>استخدام الحاصرة</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>النوع:</translation>
    </message>
    <message>
        <source>Bracket:</source>
        <translation>الحاصرة:</translation>
    </message>
    <message>
        <source>Torque:</source>
        <translation>العزم:</translation>
    </message>
    <message>
        <source>Ang. correction:</source>
        <translation>تصحيح الميلان:</translation>
    </message>
    <message>
        <source>Catalog no:</source>
        <translation>رقم الكتالوج:</translation>
    </message>
    <message>
        <source>Distance to previous: </source>
        <translation>المسافة إلى السابق: </translation>
    </message>
    <message>
        <source>Slot play: </source>
        <translation>خلوص الشق: </translation>
    </message>
    <message>
        <source>Reset bracket</source>
        <translation>إعادة تعيين الحاصرة</translation>
    </message>
    <message>
        <source>Selected set to apply: </source>
        <translation>المجموعة المحددة للتطبيق: </translation>
    </message>
    <message>
        <source>Apply selected set</source>
        <translation>تطبيق المجموعة المحددة</translation>
    </message>
    <message>
        <source>Show brackets on wire</source>
        <translation>إظهار الحاصرات على السلك</translation>
    </message>
    <message>
        <source>Show stripping for all teeth</source>
        <translation>إظهار تقليم المينا لكل الأسنان</translation>
    </message>
    <message>
        <source>Check collisions between teeth</source>
        <translation>التحقق من التصادمات بين الأسنان</translation>
    </message>
    <message>
        <source>Arrangement of teeth on wire</source>
        <translation>ترتيب الأسنان على السلك</translation>
    </message>
    <message>
        <source>Copy position from another model</source>
        <translation>نسخ الموضع من نموذج آخر</translation>
    </message>
    <message>
        <source>Auto rotate model</source>
        <translation>تدوير النموذج تلقائيًا</translation>
    </message>
    <message>
        <source>Blue Axis</source>
        <translation>المحور الأزرق</translation>
    </message>
    <message>
        <source>Yellow Axis</source>
        <translation>المحور الأصفر</translation>
    </message>
    <message>
        <source>Red Axis</source>
        <translation>المحور الأحمر</translation>
    </message>
    <message>
        <source>Generate XML</source>
        <translation>إنشاء XML</translation>
    </message>
    <message>
        <source>Used bracket list</source>
        <translation>قائمة الحاصرات المستخدمة</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>تحذير!</translation>
    </message>
    <message>
        <source>Tooth brackets libraries are not installed. IPA will not work from this reason.</source>
        <translation>مكتبات الحاصرات غير مثبتة. لهذا السبب لن يعمل IPA.</translation>
    </message>
    <message>
        <source>Teeth do not have a measurements. IPA will not work from this reason.</source>
        <translation>ليس للأسنان قياسات. لهذا السبب لن يعمل IPA.</translation>
    </message>
    <message>
        <source>Checking collisions between teeth</source>
        <translation>التحقق من التصادمات بين الأسنان</translation>
    </message>
    <message>
        <source>Can not put brackets on wires because this wires has no permision</source>
        <translation>لا يمكن وضع الحاصرات على الأسلاك لأن هذه الأسلاك ليس لها إذن</translation>
    </message>
    <message>
        <source>Can not put brackets on upper wire because this wire has no permision</source>
        <translation>لا يمكن وضع الحاصرات على السلك العلوي لأن هذا السلك ليس له إذن</translation>
    </message>
    <message>
        <source>Can not put brackets on lower wire because this wire has no permision</source>
        <translation>لا يمكن وضع الحاصرات على السلك السفلي لأن هذا السلك ليس له إذن</translation>
    </message>
    <message>
        <source>Can not put brackets on wire</source>
        <translation>لا يمكن وضع الحاصرات على السلك</translation>
    </message>
    <message>
        <source>Copy from:</source>
        <translation>نسخ من:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Maxilla 1-5 brackets:</source>
        <translation>حاصرات الفك العلوي 1-5:</translation>
    </message>
    <message>
        <source>Maxilla 6-7 brackets:</source>
        <translation>حاصرات الفك العلوي 6-7:</translation>
    </message>
    <message>
        <source>Mandible 1-5 brackets:</source>
        <translation>حاصرات الفك السفلي 1-5:</translation>
    </message>
    <message>
        <source>Mandible 6-7 brackets:</source>
        <translation>حاصرات الفك السفلي 6-7:</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::CephalometryLiveTable</name>
    <message>
        <source>Cephalometry results</source>
        <translation>نتائج قياس الرأس</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>الرمز</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>الوحدة</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>القيمة</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>المتوقع</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>الانحراف</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>الفرق</translation>
    </message>
    <message>
        <source>Diagnosis</source>
        <translation>التشخيص</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::CephalometryTabWidget</name>
    <message>
        <source>Cephalometry</source>
        <translation>قياس الرأس</translation>
    </message>
    <message>
        <source>Can not finish. All points is not clicked</source>
        <translation>لا يمكن الإنهاء. لم يتم النقر على كل النقاط</translation>
    </message>
    <message>
        <source>Cephalometry picture is undefined</source>
        <translation>صورة قياس الرأس غير محددة</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>النتائج</translation>
    </message>
    <message>
        <source>Do you want to add results picture?</source>
        <translation>هل تريد إضافة صورة النتائج؟</translation>
    </message>
    <message>
        <source>Enter picture name:</source>
        <translation>أدخل اسم الصورة:</translation>
    </message>
    <message>
        <source>Patient&apos;s name</source>
        <translation>اسم المريض</translation>
    </message>
    <message>
        <source>Please enter patient&apos;s full name</source>
        <translation>يرجى إدخال الاسم الكامل للمريض</translation>
    </message>
    <message>
        <source>Model file</source>
        <translation>ملف النموذج</translation>
    </message>
    <message>
        <source>Save result</source>
        <translation>حفظ النتيجة</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>ملف CSV (*.csv)</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>ملف PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Can not write the result file %1</source>
        <translation>لا يمكن كتابة ملف النتائج %1</translation>
    </message>
    <message>
        <source>Open result file</source>
        <translation>فتح ملف النتائج</translation>
    </message>
    <message>
        <source>Do you want to open the result file?</source>
        <translation>هل تريد فتح ملف النتائج؟</translation>
    </message>
    <message>
        <source>Cephalometry surgery report</source>
        <translation>تقرير جراحة قياس الرأس</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>دوران</translation>
    </message>
    <message>
        <source>angles</source>
        <translation>درجات</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>الإزاحة</translation>
    </message>
    <message>
        <source>Start from the beginning</source>
        <translation>البدء من البداية</translation>
    </message>
    <message>
        <source>Reset adjustments</source>
        <translation>إعادة تعيين التعديلات</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>بدء</translation>
    </message>
    <message>
        <source>Next point</source>
        <translation>النقطة التالية</translation>
    </message>
    <message>
        <source>Prev point</source>
        <translation>النقطة السابقة</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>مقارنة</translation>
    </message>
    <message>
        <source>Show help picture</source>
        <translation>إظهار صورة المساعدة</translation>
    </message>
    <message>
        <source>Show cephalometry point name</source>
        <translation>إظهار اسم نقطة قياس الرأس</translation>
    </message>
    <message>
        <source>Move along line</source>
        <translation>التحريك على طول الخط</translation>
    </message>
    <message>
        <source>Adjustments:</source>
        <translation>التعديلات:</translation>
    </message>
    <message>
        <source>Gamma:</source>
        <translation>غاما:</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>السطوع:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>التباين:</translation>
    </message>
    <message>
        <source>Point size:</source>
        <comment>the same label in Polish</comment>
        <translation>حجم النقطة:</translation>
    </message>
    <message>
        <source>Label text size:</source>
        <comment>the same label in Polish</comment>
        <translation>حجم نص التسمية:</translation>
    </message>
    <message>
        <source>Compare to:</source>
        <translation>مقارنة بـ:</translation>
    </message>
    <message>
        <source>Compare with:</source>
        <translation>مقارنة مع:</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>الأساس</translation>
    </message>
    <message>
        <source>Cephalometry wizard</source>
        <translation>معالج قياس الرأس</translation>
    </message>
    <message>
        <source>Compare cephalometries</source>
        <translation>مقارنة قياسات الرأس</translation>
    </message>
    <message>
        <source>Surgery</source>
        <translation>الجراحة</translation>
    </message>
    <message>
        <source>Add new cephalometry</source>
        <translation>إضافة قياس رأس جديد</translation>
    </message>
    <message>
        <source>Edit cephalometry</source>
        <translation>تحرير قياس الرأس</translation>
    </message>
    <message>
        <source>Draw soft tissue</source>
        <translation>رسم الأنسجة الرخوة</translation>
    </message>
    <message>
        <source>Erase soft tissue</source>
        <translation>مسح الأنسجة الرخوة</translation>
    </message>
    <message>
        <source>Show points</source>
        <translation>إظهار النقاط</translation>
    </message>
    <message>
        <source>Show lines</source>
        <translation>إظهار الخطوط</translation>
    </message>
    <message>
        <source>Show soft tisue</source>
        <translation>إظهار الأنسجة الرخوة</translation>
    </message>
    <message>
        <source>Compare values</source>
        <translation>مقارنة القيم</translation>
    </message>
    <message>
        <source>Add help line</source>
        <translation>إضافة خط مساعد</translation>
    </message>
    <message>
        <source>Print report</source>
        <translation>طباعة التقرير</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>إعادة تسمية</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>Change line name</source>
        <translation>تغيير اسم الخط</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>الاسم الجديد:</translation>
    </message>
    <message>
        <source>Creating cephalometry</source>
        <translation>إنشاء قياس الرأس</translation>
    </message>
    <message>
        <source>Can not do cephalometry without set cephalometry image.</source>
        <translation>لا يمكن إجراء قياس الرأس دون تعيين صورة قياس الرأس.</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>المعايرة</translation>
    </message>
    <message>
        <source>Do you want to calibrate picture? Without calibration linear results of the analysis will be not available</source>
        <translation>هل تريد معايرة الصورة؟ بدون المعايرة لن تتوفر النتائج الخطية للتحليل</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>استبدال</translation>
    </message>
    <message>
        <source>Do you want overwrite present cephalometry that was done on this picture?</source>
        <translation>هل تريد استبدال قياس الرأس الحالي الذي أُجري على هذه الصورة؟</translation>
    </message>
    <message>
        <source>File error</source>
        <translation>خطأ في الملف</translation>
    </message>
    <message>
        <source>Can not load cephalometry file</source>
        <translation>لا يمكن تحميل ملف قياس الرأس</translation>
    </message>
    <message>
        <source>Can not load cephalometry due to invalid XML file</source>
        <translation>لا يمكن تحميل قياس الرأس بسبب ملف XML غير صالح</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>اختيار صورة</translation>
    </message>
    <message>
        <source> [no date]</source>
        <translation> [بلا تاريخ]</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::CephalometryWizard</name>
    <message>
        <source>Name:</source>
        <translation>الاسم:</translation>
    </message>
    <message>
        <source>Show all points</source>
        <translation>إظهار كل النقاط</translation>
    </message>
    <message>
        <source>Add help picture</source>
        <translation>إضافة صورة مساعدة</translation>
    </message>
    <message>
        <source>List of points:</source>
        <translation>قائمة النقاط:</translation>
    </message>
    <message>
        <source>Prev point</source>
        <translation>النقطة السابقة</translation>
    </message>
    <message>
        <source>Next point</source>
        <translation>النقطة التالية</translation>
    </message>
    <message>
        <source>Image files (*.jpg)</source>
        <translation>ملفات الصور (*.jpg)</translation>
    </message>
    <message>
        <source>Can not read the picture %1</source>
        <translation>تعذرت قراءة الصورة %1</translation>
    </message>
    <message>
        <source>Save cephalometry XML as</source>
        <translation>حفظ XML قياس الرأس باسم</translation>
    </message>
    <message>
        <source>XML files (*.xml)</source>
        <translation>ملفات XML (*.xml)</translation>
    </message>
    <message>
        <source>Saving cephalometry error</source>
        <translation>خطأ في حفظ قياس الرأس</translation>
    </message>
    <message>
        <source>Can not save cephalometry file %1: %2</source>
        <translation>لا يمكن حفظ ملف قياس الرأس %1: %2</translation>
    </message>
    <message>
        <source>Function name</source>
        <translation>اسم الدالة</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>الرمز</translation>
    </message>
    <message>
        <source>Standart value</source>
        <translation>القيمة القياسية</translation>
    </message>
    <message>
        <source>Standart deviation</source>
        <translation>الانحراف المعياري</translation>
    </message>
    <message>
        <source>Right angle direction</source>
        <translation>اتجاه الزاوية القائمة</translation>
    </message>
    <message>
        <source>Add function</source>
        <translation>إضافة دالة</translation>
    </message>
    <message>
        <source>Save function</source>
        <translation>حفظ الدالة</translation>
    </message>
    <message>
        <source>Remove selected function</source>
        <translation>إزالة الدالة المحددة</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>تحريك لأعلى</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>تحريك لأسفل</translation>
    </message>
    <message>
        <source>Choose point</source>
        <translation>اختيار نقطة</translation>
    </message>
    <message>
        <source>Choose line</source>
        <translation>اختيار خط</translation>
    </message>
    <message>
        <source>Choose function</source>
        <translation>اختيار دالة</translation>
    </message>
    <message>
        <source>Adding function error</source>
        <translation>خطأ في إضافة الدالة</translation>
    </message>
    <message>
        <source>Function name is empty</source>
        <translation>اسم الدالة فارغ</translation>
    </message>
    <message>
        <source>Function symbol is empty</source>
        <translation>رمز الدالة فارغ</translation>
    </message>
    <message>
        <source>Function name is already exists</source>
        <translation>اسم الدالة موجود بالفعل</translation>
    </message>
    <message>
        <source>Function symbol is already exists</source>
        <translation>رمز الدالة موجود بالفعل</translation>
    </message>
    <message>
        <source>Function deviation is wrong definied. Must be a number different from 0</source>
        <translation>انحراف الدالة معرّف بشكل خاطئ. يجب أن يكون رقمًا مختلفًا عن 0</translation>
    </message>
    <message>
        <source>Function type is not choose</source>
        <translation>لم يُختر نوع الدالة</translation>
    </message>
    <message>
        <source>Function arguments can not be the same</source>
        <translation>لا يمكن أن تكون وسائط الدالة متطابقة</translation>
    </message>
    <message>
        <source>Function arguments is not choose</source>
        <translation>لم تُختر وسائط الدالة</translation>
    </message>
    <message>
        <source>Saving function error</source>
        <translation>خطأ في حفظ الدالة</translation>
    </message>
    <message>
        <source>Function can not sum itself</source>
        <translation>لا يمكن للدالة أن تجمع نفسها</translation>
    </message>
    <message>
        <source>Save function as new</source>
        <translation>حفظ الدالة كجديدة</translation>
    </message>
    <message>
        <source>Removing function error</source>
        <translation>خطأ في إزالة الدالة</translation>
    </message>
    <message>
        <source>Function is use in sum of functions!</source>
        <translation>الدالة مستخدمة في مجموع دوال!</translation>
    </message>
    <message>
        <source>Line name:</source>
        <translation>اسم الخط:</translation>
    </message>
    <message>
        <source>Symbol:</source>
        <translation>الرمز:</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>اللون</translation>
    </message>
    <message>
        <source>Perpendicular to first point</source>
        <translation>عمودي على النقطة الأولى</translation>
    </message>
    <message>
        <source>Do not end line on first point</source>
        <translation>عدم إنهاء الخط عند النقطة الأولى</translation>
    </message>
    <message>
        <source>Perpendicular to second point</source>
        <translation>عمودي على النقطة الثانية</translation>
    </message>
    <message>
        <source>Do not end line on second point</source>
        <translation>عدم إنهاء الخط عند النقطة الثانية</translation>
    </message>
    <message>
        <source>Parallel to X</source>
        <translation>موازٍ لـ X</translation>
    </message>
    <message>
        <source>Parallel to Y</source>
        <translation>موازٍ لـ Y</translation>
    </message>
    <message>
        <source>Hide this line</source>
        <translation>إخفاء هذا الخط</translation>
    </message>
    <message>
        <source>Add line</source>
        <translation>إضافة خط</translation>
    </message>
    <message>
        <source>Save line</source>
        <translation>حفظ الخط</translation>
    </message>
    <message>
        <source>Remove selected line</source>
        <translation>إزالة الخط المحدد</translation>
    </message>
    <message>
        <source>Choose first point</source>
        <translation>اختر النقطة الأولى</translation>
    </message>
    <message>
        <source>Choose second point</source>
        <translation>اختر النقطة الثانية</translation>
    </message>
    <message>
        <source>Adding line error</source>
        <translation>خطأ في إضافة الخط</translation>
    </message>
    <message>
        <source>Please select line points</source>
        <translation>يرجى اختيار نقاط الخط</translation>
    </message>
    <message>
        <source>Selected line points must be different</source>
        <translation>يجب أن تكون نقاط الخط المحددة مختلفة</translation>
    </message>
    <message>
        <source>Line name is empty</source>
        <translation>اسم الخط فارغ</translation>
    </message>
    <message>
        <source>Line symbol is empty</source>
        <translation>رمز الخط فارغ</translation>
    </message>
    <message>
        <source>Save line as new</source>
        <translation>حفظ الخط كجديد</translation>
    </message>
    <message>
        <source>Line symbol already exists</source>
        <translation>رمز الخط موجود بالفعل</translation>
    </message>
    <message>
        <source>Line contains this points already exists : </source>
        <translation>يوجد بالفعل خط يحتوي هذه النقاط : </translation>
    </message>
    <message>
        <source>Line name already exists</source>
        <translation>اسم الخط موجود بالفعل</translation>
    </message>
    <message>
        <source>Removing line error</source>
        <translation>خطأ في إزالة الخط</translation>
    </message>
    <message>
        <source>Line is use in function!</source>
        <translation>الخط مستخدم في دالة!</translation>
    </message>
    <message>
        <source>Point name</source>
        <translation>اسم النقطة</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <source>Project point on line</source>
        <translation>إسقاط النقطة على الخط</translation>
    </message>
    <message>
        <source>Mid point</source>
        <translation>نقطة المنتصف</translation>
    </message>
    <message>
        <source>Cross line</source>
        <translation>تقاطع الخطوط</translation>
    </message>
    <message>
        <source>Rotate point</source>
        <translation>تدوير النقطة</translation>
    </message>
    <message>
        <source>Hide this point</source>
        <translation>إخفاء هذه النقطة</translation>
    </message>
    <message>
        <source>Add point</source>
        <translation>إضافة نقطة</translation>
    </message>
    <message>
        <source>Save point</source>
        <translation>حفظ النقطة</translation>
    </message>
    <message>
        <source>Remove selected point</source>
        <translation>إزالة النقطة المحددة</translation>
    </message>
    <message>
        <source>Chose point to throw</source>
        <translation>اختر نقطة للإسقاط</translation>
    </message>
    <message>
        <source>Chose line to throw</source>
        <translation>اختر خطًا للإسقاط عليه</translation>
    </message>
    <message>
        <source>Chose point to rotate</source>
        <translation>اختر نقطة للتدوير</translation>
    </message>
    <message>
        <source>Chose center point</source>
        <translation>اختر النقطة المركزية</translation>
    </message>
    <message>
        <source>Adding point error</source>
        <translation>خطأ في إضافة النقطة</translation>
    </message>
    <message>
        <source>Point name is empty</source>
        <translation>اسم النقطة فارغ</translation>
    </message>
    <message>
        <source>Point symbol is empty</source>
        <translation>رمز النقطة فارغ</translation>
    </message>
    <message>
        <source>Point name already exists</source>
        <translation>اسم النقطة موجود بالفعل</translation>
    </message>
    <message>
        <source>Point symbol already exists</source>
        <translation>رمز النقطة موجود بالفعل</translation>
    </message>
    <message>
        <source>Choose rotate center point</source>
        <translation>اختر مركز الدوران</translation>
    </message>
    <message>
        <source>Choose point to rotate</source>
        <translation>اختر نقطة للتدوير</translation>
    </message>
    <message>
        <source>Choose line to throw</source>
        <translation>اختر خطًا للإسقاط عليه</translation>
    </message>
    <message>
        <source>Choose point to throw</source>
        <translation>اختر نقطة للإسقاط</translation>
    </message>
    <message>
        <source>Choose first point to midpoint</source>
        <translation>اختر النقطة الأولى لنقطة المنتصف</translation>
    </message>
    <message>
        <source>Choose second point to midpoint</source>
        <translation>اختر النقطة الثانية لنقطة المنتصف</translation>
    </message>
    <message>
        <source>Choose first cross line</source>
        <translation>اختر خط التقاطع الأول</translation>
    </message>
    <message>
        <source>Choose second cross line</source>
        <translation>اختر خط التقاطع الثاني</translation>
    </message>
    <message>
        <source>Lines can not be the same</source>
        <translation>لا يمكن أن تكون الخطوط متطابقة</translation>
    </message>
    <message>
        <source>Save point as new</source>
        <translation>حفظ النقطة كجديدة</translation>
    </message>
    <message>
        <source>Removing point error</source>
        <translation>خطأ في إزالة النقطة</translation>
    </message>
    <message>
        <source>Point is use in function!</source>
        <translation>النقطة مستخدمة في دالة!</translation>
    </message>
    <message>
        <source>None</source>
        <translation>لا شيء</translation>
    </message>
    <message>
        <source>Angle with 2 lines</source>
        <translation>زاوية بخطين</translation>
    </message>
    <message>
        <source>Angle with 3 points</source>
        <translation>زاوية بثلاث نقاط</translation>
    </message>
    <message>
        <source>Choose first arg</source>
        <translation>اختر الوسيط الأول</translation>
    </message>
    <message>
        <source>Choose fourth arg</source>
        <translation>اختر الوسيط الرابع</translation>
    </message>
    <message>
        <source>Choose second arg</source>
        <translation>اختر الوسيط الثاني</translation>
    </message>
    <message>
        <source>Choose third arg</source>
        <translation>اختر الوسيط الثالث</translation>
    </message>
    <message>
        <source>Choose type function</source>
        <translation>اختر نوع الدالة</translation>
    </message>
    <message>
        <source>Default left</source>
        <translation>الافتراضي يسار</translation>
    </message>
    <message>
        <source>Default right</source>
        <translation>الافتراضي يمين</translation>
    </message>
    <message>
        <source>Default rus</source>
        <translation>الافتراضي RUS</translation>
    </message>
    <message>
        <source>Difference in the length of the sections</source>
        <translation>فرق أطوال القطع</translation>
    </message>
    <message>
        <source>Distance line-line</source>
        <translation>المسافة خط-خط</translation>
    </message>
    <message>
        <source>Distance point-line</source>
        <translation>المسافة نقطة-خط</translation>
    </message>
    <message>
        <source>Distance point-point</source>
        <translation>المسافة نقطة-نقطة</translation>
    </message>
    <message>
        <source>Distance point-point on plane</source>
        <translation>المسافة نقطة-نقطة على مستوى</translation>
    </message>
    <message>
        <source>Edit analyse name</source>
        <translation>تحرير اسم التحليل</translation>
    </message>
    <message>
        <source>Edit functions</source>
        <translation>تحرير الدوال</translation>
    </message>
    <message>
        <source>Edit help pictures</source>
        <translation>تحرير صور المساعدة</translation>
    </message>
    <message>
        <source>Edit lines</source>
        <translation>تحرير الخطوط</translation>
    </message>
    <message>
        <source>Edit points</source>
        <translation>تحرير النقاط</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>Proportion</source>
        <translation>النسبة</translation>
    </message>
    <message>
        <source>SWIP</source>
        <translation>SWIP</translation>
    </message>
    <message>
        <source>Signed angle with 3 points</source>
        <translation>زاوية بإشارة بثلاث نقاط</translation>
    </message>
    <message>
        <source>Signed distance point to line</source>
        <translation>مسافة بإشارة من نقطة إلى خط</translation>
    </message>
    <message>
        <source>Signed distance point-point on plane with ref point</source>
        <translation>مسافة بإشارة نقطة-نقطة على مستوى مع نقطة مرجعية</translation>
    </message>
    <message>
        <source>Sum of functions</source>
        <translation>مجموع الدوال</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ChooseModelForSuperimpositionDialog</name>
    <message>
        <source>Compare</source>
        <translation>مقارنة</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Choose models to superimposition</source>
        <translation>اختر النماذج للتراكب</translation>
    </message>
    <message>
        <source>First model</source>
        <translation>النموذج الأول</translation>
    </message>
    <message>
        <source>Second model</source>
        <translation>النموذج الثاني</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>النموذج</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ClientAccountDialog</name>
    <message>
        <source>Client Account Data</source>
        <translation>بيانات حساب العميل</translation>
    </message>
    <message>
        <source>Surgeon</source>
        <translation>الجراح</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>البلد</translation>
    </message>
    <message>
        <source>Select Jaw Type</source>
        <translation>اختر نوع الفك</translation>
    </message>
    <message>
        <source>Upper jaw</source>
        <translation>الفك العلوي</translation>
    </message>
    <message>
        <source>Lower jaw</source>
        <translation>الفك السفلي</translation>
    </message>
    <message>
        <source>Verification of Dicom Information</source>
        <translation>التحقق من معلومات DICOM</translation>
    </message>
    <message>
        <source>Patient Name</source>
        <translation>اسم عائلة المريض</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>الاسم الأول</translation>
    </message>
    <message>
        <source>Creation date</source>
        <translation>تاريخ الإنشاء</translation>
    </message>
    <message>
        <source>Name - Displayed in the Shell of Shared People</source>
        <translation>الاسم - يُعرض في واجهة الأشخاص المشتركين</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ContourTabWidget</name>
    <message>
        <source>To start defining contours please select tooth on a contour tab.</source>
        <translation>لبدء تحديد المحيطات يرجى اختيار سن في علامة تبويب المحيطات.</translation>
    </message>
    <message>
        <source>To change tooth axis please select tooth on a contour tab.
Then clip teeth.</source>
        <translation>لتغيير محور السن يرجى اختيار سن في علامة تبويب المحيطات.
ثم قص الأسنان.</translation>
    </message>
    <message>
        <source>To change tooth axis please select tooth on a contour tab.
Then add the cones.</source>
        <translation>لتغيير محور السن يرجى اختيار سن في علامة تبويب المحيطات.
ثم أضف المخاريط.</translation>
    </message>
    <message>
        <source>Attachment import</source>
        <translation>استيراد الملحق</translation>
    </message>
    <message>
        <source>Select parent tooth</source>
        <translation>اختر السن الأصلي</translation>
    </message>
    <message>
        <source>Aligners</source>
        <translation>المصففات</translation>
    </message>
    <message>
        <source>Open model file</source>
        <translation>فتح ملف نموذج</translation>
    </message>
    <message>
        <source>Model files (*.stl)</source>
        <translation>ملفات النماذج (*.stl)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>No objects found</source>
        <translation>لم يتم العثور على كائنات</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>All contours are accepted!</source>
        <translation>تم قبول كل المحيطات!</translation>
    </message>
    <message>
        <source>Contour already created</source>
        <translation>المحيط منشأ بالفعل</translation>
    </message>
    <message>
        <source>Pick at least 4 points</source>
        <translation>اختر 4 نقاط على الأقل</translation>
    </message>
    <message>
        <source>All contours are ready!</source>
        <translation>كل المحيطات جاهزة!</translation>
    </message>
    <message>
        <source>Create at least 1 contour</source>
        <translation>أنشئ محيطًا واحدًا على الأقل</translation>
    </message>
    <message>
        <source>Defining other contours will not be possible when you accept existing contours!</source>
        <translation>لن يكون تحديد محيطات أخرى ممكنًا عند قبول المحيطات الحالية!</translation>
    </message>
    <message>
        <source>Finding contours is not possible for this model.
Try using the manual mode.
</source>
        <translation>العثور على المحيطات غير ممكن لهذا النموذج.
حاول استخدام الوضع اليدوي.
</translation>
    </message>
    <message>
        <source>Finding contours is ready!</source>
        <translation>اكتمل العثور على المحيطات!</translation>
    </message>
    <message>
        <source>Teeth segmentation is ready!</source>
        <translation>تقسيم الأسنان جاهز!</translation>
    </message>
    <message>
        <source>Arch 3D</source>
        <translation>القوس ثلاثي الأبعاد</translation>
    </message>
    <message>
        <source>Check collisions after move</source>
        <translation>التحقق من التصادمات بعد التحريك</translation>
    </message>
    <message>
        <source>Recalculate collisions</source>
        <translation>إعادة حساب التصادمات</translation>
    </message>
    <message>
        <source>Move points on plane</source>
        <translation>تحريك النقاط على المستوى</translation>
    </message>
    <message>
        <source>Biomehanic</source>
        <translation>الميكانيكا الحيوية</translation>
    </message>
    <message>
        <source>Align view to plane</source>
        <translation>محاذاة العرض مع المستوى</translation>
    </message>
    <message>
        <source>Soft tissue</source>
        <translation>الأنسجة الرخوة</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>التعديل</translation>
    </message>
    <message>
        <source>[FRONT] Front-back range</source>
        <translation>[أمامي] النطاق الأمامي الخلفي</translation>
    </message>
    <message>
        <source>[SIDE] Mesial-distal range</source>
        <translation>[جانبي] النطاق الإنسي الوحشي</translation>
    </message>
    <message>
        <source>[DEPTH] range</source>
        <translation>[العمق] النطاق</translation>
    </message>
    <message>
        <source>Selected : </source>
        <translation>المحدد : </translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>إعادة تعيين</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>وسيط</translation>
    </message>
    <message>
        <source>Change layout name</source>
        <translation>تغيير اسم التخطيط</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>الاسم الجديد:</translation>
    </message>
    <message>
        <source>Copy layout</source>
        <translation>نسخ التخطيط</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>الإعداد</translation>
    </message>
    <message>
        <source>Teeth Segmentation</source>
        <translation>تقسيم الأسنان</translation>
    </message>
    <message>
        <source>Selected : NONE</source>
        <translation>المحدد : لا شيء</translation>
    </message>
    <message>
        <source>Step 0: Choose segmentation method</source>
        <translation>الخطوة 0: اختر طريقة التقسيم</translation>
    </message>
    <message>
        <source>Step 1: Select points on upper teeth</source>
        <translation>الخطوة 1: اختر النقاط على الأسنان العلوية</translation>
    </message>
    <message>
        <source>Step 2: Select points on lower teeth</source>
        <translation>الخطوة 2: اختر النقاط على الأسنان السفلية</translation>
    </message>
    <message>
        <source>Step 3: Check contours on upper teeth</source>
        <translation>الخطوة 3: تحقق من محيطات الأسنان العلوية</translation>
    </message>
    <message>
        <source>Step 4: Check contours on lower teeth</source>
        <translation>الخطوة 4: تحقق من محيطات الأسنان السفلية</translation>
    </message>
    <message>
        <source>Step 5: Check cones on upper teeth</source>
        <translation>الخطوة 5: تحقق من مخاريط الأسنان العلوية</translation>
    </message>
    <message>
        <source>Step 6: Check cones on lower teeth</source>
        <translation>الخطوة 6: تحقق من مخاريط الأسنان السفلية</translation>
    </message>
    <message>
        <source>Step 7: Finalize</source>
        <translation>الخطوة 7: الإنهاء</translation>
    </message>
    <message>
        <source> - Select points on upper teeth</source>
        <translation> - اختر النقاط على الأسنان العلوية</translation>
    </message>
    <message>
        <source> - Select points on lower teeth</source>
        <translation> - اختر النقاط على الأسنان السفلية</translation>
    </message>
    <message>
        <source> - Check contours on upper teeth</source>
        <translation> - تحقق من محيطات الأسنان العلوية</translation>
    </message>
    <message>
        <source> - Check contours on lower teeth</source>
        <translation> - تحقق من محيطات الأسنان السفلية</translation>
    </message>
    <message>
        <source> - Check cones on upper teeth</source>
        <translation> - تحقق من مخاريط الأسنان العلوية</translation>
    </message>
    <message>
        <source> - Check cones on lower teeth</source>
        <translation> - تحقق من مخاريط الأسنان السفلية</translation>
    </message>
    <message>
        <source> - Finalize</source>
        <translation> - الإنهاء</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>إنهاء</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>السابق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>Smile simulation</source>
        <translation>محاكاة الابتسامة</translation>
    </message>
    <message>
        <source>Picture rotation</source>
        <translation>دوران الصورة</translation>
    </message>
    <message>
        <source>Picture transparency</source>
        <translation>شفافية الصورة</translation>
    </message>
    <message>
        <source>Tilt</source>
        <translation>الإمالة</translation>
    </message>
    <message>
        <source>Defining teeth contours</source>
        <translation>تحديد محيطات الأسنان</translation>
    </message>
    <message>
        <source>Clip teeth</source>
        <translation>قص الأسنان</translation>
    </message>
    <message>
        <source>Add cones</source>
        <translation>إضافة المخاريط</translation>
    </message>
    <message>
        <source>Teeth segmentation</source>
        <translation>تقسيم الأسنان</translation>
    </message>
    <message>
        <source>Change teeth contours</source>
        <translation>تغيير محيطات الأسنان</translation>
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
        <translation>النقاط المجاورة للتحريك</translation>
    </message>
    <message>
        <source>Cone size</source>
        <translation>حجم المخروط</translation>
    </message>
    <message>
        <source>Cone rotation</source>
        <translation>دوران المخروط</translation>
    </message>
    <message>
        <source>Select tooth:</source>
        <translation>اختر السن:</translation>
    </message>
    <message>
        <source>current tooth </source>
        <translation>السن الحالي </translation>
    </message>
    <message>
        <source>Create contour</source>
        <translation>إنشاء محيط</translation>
    </message>
    <message>
        <source>Remove contour</source>
        <translation>إزالة المحيط</translation>
    </message>
    <message>
        <source>Accept all contours</source>
        <translation>قبول كل المحيطات</translation>
    </message>
    <message>
        <source>Aligner</source>
        <translation>المصفف</translation>
    </message>
    <message>
        <source>Layout 1</source>
        <translation>التخطيط 1</translation>
    </message>
    <message>
        <source>Layout 2</source>
        <translation>التخطيط 2</translation>
    </message>
    <message>
        <source>Create layout from brackets on wire</source>
        <translation>إنشاء تخطيط من الحاصرات على السلك</translation>
    </message>
    <message>
        <source>Add intermediate position</source>
        <translation>إضافة وضع وسيط</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>السن</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>الأسنان</translation>
    </message>
    <message>
        <source>Min deviation</source>
        <translation>أدنى انحراف</translation>
    </message>
    <message>
        <source>Max deviation</source>
        <translation>أقصى انحراف</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>دوران</translation>
    </message>
    <message>
        <source>Calculate teeth distances</source>
        <translation>حساب مسافات الأسنان</translation>
    </message>
    <message>
        <source>Max move per step</source>
        <translation>أقصى حركة لكل مرحلة</translation>
    </message>
    <message>
        <source>Max rotation per step</source>
        <translation>أقصى دوران لكل مرحلة</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>كلاهما</translation>
    </message>
    <message>
        <source>Only upper jaw</source>
        <translation>الفك العلوي فقط</translation>
    </message>
    <message>
        <source>Only lower jaw</source>
        <translation>الفك السفلي فقط</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>إنشاء</translation>
    </message>
    <message>
        <source>Upload setup</source>
        <translation>رفع الإعداد</translation>
    </message>
    <message>
        <source>Upload model to server</source>
        <translation>رفع النموذج إلى الخادم</translation>
    </message>
    <message>
        <source>Create layout from 3D arch</source>
        <translation>إنشاء تخطيط من القوس ثلاثي الأبعاد</translation>
    </message>
    <message>
        <source>Create layout from arch</source>
        <translation>إنشاء تخطيط من القوس</translation>
    </message>
    <message>
        <source>Calculate tooth position from</source>
        <translation>حساب موضع السن من</translation>
    </message>
    <message>
        <source>measurements</source>
        <translation>القياسات</translation>
    </message>
    <message>
        <source>long axis</source>
        <translation>المحور الطولي</translation>
    </message>
    <message>
        <source>Add attachment</source>
        <translation>إضافة ملحق</translation>
    </message>
    <message>
        <source>Screw movement</source>
        <translation>حركة لولبية</translation>
    </message>
    <message>
        <source>Show plane of rotatnion</source>
        <translation>إظهار مستوى الدوران</translation>
    </message>
    <message>
        <source>Show 3D arch</source>
        <translation>إظهار القوس ثلاثي الأبعاد</translation>
    </message>
    <message>
        <source>Show 3D arch in global scope</source>
        <translation>إظهار القوس ثلاثي الأبعاد في النطاق العام</translation>
    </message>
    <message>
        <source>Simulate soft tissue movement</source>
        <translation>محاكاة حركة الأنسجة الرخوة</translation>
    </message>
    <message>
        <source>Show stripping for all teeth</source>
        <translation>إظهار تقليم المينا لكل الأسنان</translation>
    </message>
    <message>
        <source>Superimpose model</source>
        <translation>تراكب النموذج</translation>
    </message>
    <message>
        <source>Initial position</source>
        <translation>الوضع الابتدائي</translation>
    </message>
    <message>
        <source>Final position</source>
        <translation>الوضع النهائي</translation>
    </message>
    <message>
        <source>Edit picture</source>
        <translation>تحرير الصورة</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>تحريك لأعلى</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>تحريك لأسفل</translation>
    </message>
    <message>
        <source>Move left</source>
        <translation>تحريك لليسار</translation>
    </message>
    <message>
        <source>Move right</source>
        <translation>تحريك لليمين</translation>
    </message>
    <message>
        <source>Move forward</source>
        <translation>تحريك للأمام</translation>
    </message>
    <message>
        <source>Move backward</source>
        <translation>تحريك للخلف</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>تكبير</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>تصغير</translation>
    </message>
    <message>
        <source>Tilt picture</source>
        <translation>إمالة الصورة</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>السن %1</translation>
    </message>
    <message>
        <source>Hide gingivae</source>
        <translation>إخفاء اللثة</translation>
    </message>
    <message>
        <source>Show brackets</source>
        <translation>إظهار الحاصرات</translation>
    </message>
    <message>
        <source>Show arches</source>
        <translation>إظهار الأقواس</translation>
    </message>
    <message>
        <source>Show brackets on wires</source>
        <translation>إظهار الحاصرات على الأسلاك</translation>
    </message>
    <message>
        <source>Show only selected tooth</source>
        <translation>إظهار السن المحدد فقط</translation>
    </message>
    <message>
        <source>Show occlusal plane</source>
        <translation>إظهار مستوى الإطباق</translation>
    </message>
    <message>
        <source>Show tooth contours</source>
        <translation>إظهار محيطات الأسنان</translation>
    </message>
    <message>
        <source>Automatically update occlusion</source>
        <translation>تحديث الإطباق تلقائيًا</translation>
    </message>
    <message>
        <source>Set center of resistance</source>
        <translation>تعيين مركز المقاومة</translation>
    </message>
    <message>
        <source>Move COR vector</source>
        <translation>تحريك متجه مركز المقاومة</translation>
    </message>
    <message>
        <source>Detect collisions</source>
        <translation>كشف التصادمات</translation>
    </message>
    <message>
        <source>Cut teeth</source>
        <translation>قطع الأسنان</translation>
    </message>
    <message>
        <source>Disable attachments</source>
        <translation>تعطيل الملحقات</translation>
    </message>
    <message>
        <source>Disable points of pressure</source>
        <translation>تعطيل نقاط الضغط</translation>
    </message>
    <message>
        <source>Disable other elements</source>
        <translation>تعطيل العناصر الأخرى</translation>
    </message>
    <message>
        <source>Restrict movement to bone</source>
        <translation>تقييد الحركة ضمن العظم</translation>
    </message>
    <message>
        <source>Rename layout</source>
        <translation>إعادة تسمية التخطيط</translation>
    </message>
    <message>
        <source>Remove layout</source>
        <translation>إزالة التخطيط</translation>
    </message>
    <message>
        <source>Upper jaw</source>
        <translation>الفك العلوي</translation>
    </message>
    <message>
        <source>step</source>
        <translation>مرحلة</translation>
    </message>
    <message>
        <source>Lower jaw</source>
        <translation>الفك السفلي</translation>
    </message>
    <message>
        <source>Setup superimposition</source>
        <translation>تراكب الإعداد</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>المعايرة</translation>
    </message>
    <message>
        <source>Please calibrate picture first.</source>
        <translation>يرجى معايرة الصورة أولًا.</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>التعليمات</translation>
    </message>
    <message>
        <source>Right click to place point. Left mouse click over point and drag to move it.</source>
        <translation>انقر بالزر الأيمن لوضع نقطة. انقر بالزر الأيسر على النقطة واسحب لتحريكها.</translation>
    </message>
    <message>
        <source>Zoom in and out using mouse wheel</source>
        <translation>كبّر وصغّر باستخدام عجلة الفأرة</translation>
    </message>
    <message>
        <source>Reset points</source>
        <translation>إعادة تعيين النقاط</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Only upper jaw : </source>
        <translation>الفك العلوي فقط : </translation>
    </message>
    <message>
        <source> steps</source>
        <translation> مراحل</translation>
    </message>
    <message>
        <source>Only lower jaw : </source>
        <translation>الفك السفلي فقط : </translation>
    </message>
    <message>
        <source>Both : </source>
        <translation>كلاهما : </translation>
    </message>
    <message>
        <source>None</source>
        <translation>لا شيء</translation>
    </message>
    <message>
        <source>No contours</source>
        <translation>لا توجد محيطات</translation>
    </message>
    <message>
        <source>Please define at least one contour</source>
        <translation>يرجى تحديد محيط واحد على الأقل</translation>
    </message>
    <message>
        <source>Contour creation failed</source>
        <translation>فشل إنشاء المحيط</translation>
    </message>
    <message>
        <source>Calculating setup distances</source>
        <translation>حساب مسافات الإعداد</translation>
    </message>
    <message>
        <source>Teeth segmentation failed!</source>
        <translation>فشل تقسيم الأسنان!</translation>
    </message>
    <message>
        <source>Second maxilla</source>
        <translation>الفك العلوي الثاني</translation>
    </message>
    <message>
        <source>Second mandible</source>
        <translation>الفك السفلي الثاني</translation>
    </message>
    <message>
        <source>No layout was made: the 3D arch has a place for none of the teeth. It is drawn through the teeth&apos;s measured widths and needs at least three measured teeth on each side of the midline.</source>
        <translation>لم يتم إنشاء أي تخطيط: لا يحتوي القوس ثلاثي الأبعاد على مكان لأي من الأسنان. يُرسم القوس عبر عروض الأسنان المقاسة ويحتاج إلى ثلاثة أسنان مقاسة على الأقل على كل جانب من خط المنتصف.</translation>
    </message>
    <message>
        <source>Cancel segmentation</source>
        <translation>إلغاء التجزئة</translation>
    </message>
    <message>
        <source>Cancel the segmentation? The contours of all teeth will be discarded.</source>
        <translation>هل تريد إلغاء التجزئة؟ سيتم تجاهل حدود جميع الأسنان.</translation>
    </message>
    <message>
        <source>These teeth have no measured brackets; their aligner positions are measured on their own surface:
%1</source>
        <translation>لا توجد لهذه الأسنان حاصرات مقيسة؛ تُقاس مواضعها في المصففات على سطحها الخاص:
%1</translation>
    </message>
    <message>
        <source>No contour could be traced from the points of: %1
Pick at least 4 points round the foot of each of these teeth (the upper ones in the previous step), or remove its contour.</source>
        <translation>تعذّر رسم محيط من نقاط: %1
اختر 4 نقاط على الأقل حول قاعدة كل سن من هذه الأسنان (العلوية منها في الخطوة السابقة)، أو احذف محيطه.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::CracowTabWidget</name>
    <message>
        <source>Upper palate</source>
        <translation>الحنك العلوي</translation>
    </message>
    <message>
        <source>Upper 3-3</source>
        <translation>العلوي 3-3</translation>
    </message>
    <message>
        <source>Upper 6-6</source>
        <translation>العلوي 6-6</translation>
    </message>
    <message>
        <source>Lower palate</source>
        <translation>الحنك السفلي</translation>
    </message>
    <message>
        <source>Lower 3-3</source>
        <translation>السفلي 3-3</translation>
    </message>
    <message>
        <source>Lower 6-6</source>
        <translation>السفلي 6-6</translation>
    </message>
    <message>
        <source>Upper reference</source>
        <translation>المرجع العلوي</translation>
    </message>
    <message>
        <source>Lower reference</source>
        <translation>المرجع السفلي</translation>
    </message>
    <message>
        <source>Arch length upper</source>
        <translation>طول القوس العلوي</translation>
    </message>
    <message>
        <source>Arch length lower</source>
        <translation>طول القوس السفلي</translation>
    </message>
    <message>
        <source>Width upper 6+6</source>
        <translation>العرض العلوي 6+6</translation>
    </message>
    <message>
        <source>Width upper 3+3</source>
        <translation>العرض العلوي 3+3</translation>
    </message>
    <message>
        <source>Upper length</source>
        <translation>الطول العلوي</translation>
    </message>
    <message>
        <source>Width lower 6+6</source>
        <translation>العرض السفلي 6+6</translation>
    </message>
    <message>
        <source>Width lower 3+3</source>
        <translation>العرض السفلي 3+3</translation>
    </message>
    <message>
        <source>Lower length</source>
        <translation>الطول السفلي</translation>
    </message>
    <message>
        <source>S1:BEFORE</source>
        <translation>S1:قبل</translation>
    </message>
    <message>
        <source>S2:AFTER</source>
        <translation>S2:بعد</translation>
    </message>
    <message>
        <source>DIFF</source>
        <translation>الفرق</translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation>الإحصاء</translation>
    </message>
    <message>
        <source>Phantom teeth</source>
        <translation>الأسنان الوهمية</translation>
    </message>
    <message>
        <source>Set as value before setup</source>
        <translation>تعيين كقيمة قبل الإعداد</translation>
    </message>
    <message>
        <source>Add phantom tooth</source>
        <translation>إضافة سن وهمي</translation>
    </message>
    <message>
        <source>Choose phantom tooth</source>
        <translation>اختيار سن وهمي</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>السن %1</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::CustomViewPaneMenu</name>
    <message>
        <source>Top</source>
        <translation>أعلى</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>أسفل</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>يسار</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>يمين</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>أمام</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Set picture</source>
        <translation>تعيين الصورة</translation>
    </message>
    <message>
        <source>Set note</source>
        <translation>تعيين الملاحظة</translation>
    </message>
    <message>
        <source>Set newest note</source>
        <translation>تعيين أحدث ملاحظة</translation>
    </message>
    <message>
        <source>Set oldest note</source>
        <translation>تعيين أقدم ملاحظة</translation>
    </message>
    <message>
        <source>Set model</source>
        <translation>تعيين النموذج</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>اختيار صورة</translation>
    </message>
    <message>
        <source>Pick note</source>
        <translation>اختيار ملاحظة</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::CutPreviewWindow</name>
    <message>
        <source>Cut preview</source>
        <translation>معاينة القطع</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::CutTeethFloatingWindow</name>
    <message>
        <source>Cut teeth</source>
        <translation>قطع الأسنان</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::DBPatientStatusDialog</name>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::DBPatientStatusWidget</name>
    <message>
        <source>Patient status</source>
        <translation>حالة المريض</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::DICOMWidget</name>
    <message>
        <source>Create panoramic view</source>
        <translation>إنشاء عرض بانورامي</translation>
    </message>
    <message>
        <source>Remove point</source>
        <translation>إزالة النقطة</translation>
    </message>
    <message>
        <source>Add point before</source>
        <translation>إضافة نقطة قبل</translation>
    </message>
    <message>
        <source>Add point after</source>
        <translation>إضافة نقطة بعد</translation>
    </message>
    <message>
        <source>Remove all points</source>
        <translation>إزالة كل النقاط</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>الفك العلوي</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>الفك السفلي</translation>
    </message>
    <message>
        <source>Set panoramic curve</source>
        <translation>تعيين المنحنى البانورامي</translation>
    </message>
    <message>
        <source>[mm]</source>
        <translation>[مم]</translation>
    </message>
    <message>
        <source>Th:</source>
        <translation>السماكة:</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>مم</translation>
    </message>
    <message>
        <source>MPR</source>
        <translation>MPR</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>القيمة</translation>
    </message>
    <message>
        <source>Hu</source>
        <translation>HU</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>زيادة الحدة</translation>
    </message>
    <message>
        <source>Panoramic curve</source>
        <translation>المنحنى البانورامي</translation>
    </message>
    <message>
        <source>F</source>
        <translation>ق</translation>
    </message>
    <message>
        <source>H</source>
        <translation>ر</translation>
    </message>
    <message>
        <source>L</source>
        <translation>ي</translation>
    </message>
    <message>
        <source>R</source>
        <translation>م</translation>
    </message>
    <message>
        <source>A</source>
        <translation>أ</translation>
    </message>
    <message>
        <source>P</source>
        <translation>خ</translation>
    </message>
    <message>
        <source>Add implant</source>
        <translation>إضافة زرعة</translation>
    </message>
    <message>
        <source>Add mandible implant</source>
        <translation>إضافة غرسة للفك السفلي</translation>
    </message>
    <message>
        <source>Add maxilla implant</source>
        <translation>إضافة غرسة للفك العلوي</translation>
    </message>
    <message>
        <source>Finish nerve points</source>
        <translation>إنهاء نقاط العصب</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::DiagnosticWizard</name>
    <message>
        <source>Crossbite</source>
        <translation>عضة معكوسة</translation>
    </message>
    <message>
        <source>Overhang</source>
        <translation>بروز</translation>
    </message>
    <message>
        <source>Asymetry</source>
        <translation>عدم التناظر</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>التراكب العمودي</translation>
    </message>
    <message>
        <source>Openbite</source>
        <translation>عضة مفتوحة</translation>
    </message>
    <message>
        <source>Crossbite front/back</source>
        <translation>عضة معكوسة أمامية/خلفية</translation>
    </message>
    <message>
        <source>Openbite front</source>
        <translation>عضة مفتوحة أمامية</translation>
    </message>
    <message>
        <source>Present milk teeth</source>
        <translation>وجود أسنان لبنية</translation>
    </message>
    <message>
        <source>Ectopic eruption</source>
        <translation>بزوغ منتبذ</translation>
    </message>
    <message>
        <source>Additional teeth</source>
        <translation>أسنان زائدة</translation>
    </message>
    <message>
        <source>Delayed teeth eruption</source>
        <translation>تأخر بزوغ الأسنان</translation>
    </message>
    <message>
        <source>Ankylosis milk molars</source>
        <translation>التصاق الأرحاء اللبنية</translation>
    </message>
    <message>
        <source>Diastema</source>
        <translation>فرجة</translation>
    </message>
    <message>
        <source>Transposition</source>
        <translation>تبادل موضع الأسنان</translation>
    </message>
    <message>
        <source>Primary eruption disorder</source>
        <translation>اضطراب البزوغ الأولي</translation>
    </message>
    <message>
        <source>Traumatic teeth displacement</source>
        <translation>انزياح الأسنان الرضحي</translation>
    </message>
    <message>
        <source>Diagnosis made by:</source>
        <translation>أجرى التشخيص:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>التشخيص</translation>
    </message>
    <message>
        <source>If patient end growth</source>
        <translation>إذا انتهى نمو المريض</translation>
    </message>
    <message>
        <source>Front-back</source>
        <translation>أمامي-خلفي</translation>
    </message>
    <message>
        <source>Class I</source>
        <translation>الصنف الأول</translation>
    </message>
    <message>
        <source>Class II, gr. 1</source>
        <translation>الصنف الثاني، النوع 1</translation>
    </message>
    <message>
        <source>Class II, gr. 2</source>
        <translation>الصنف الثاني، النوع 2</translation>
    </message>
    <message>
        <source>Class III</source>
        <translation>الصنف الثالث</translation>
    </message>
    <message>
        <source>skeletal</source>
        <translation>هيكلي</translation>
    </message>
    <message>
        <source>dental</source>
        <translation>سني</translation>
    </message>
    <message>
        <source>Tranverse</source>
        <translation>عرضي</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>عمودي</translation>
    </message>
    <message>
        <source>skeletal asymetry</source>
        <translation>عدم تناظر هيكلي</translation>
    </message>
    <message>
        <source>dental asymetry</source>
        <translation>عدم تناظر سني</translation>
    </message>
    <message>
        <source>Lack of permanent teeth</source>
        <translation>نقص الأسنان الدائمة</translation>
    </message>
    <message>
        <source>Different</source>
        <translation>مختلف</translation>
    </message>
    <message>
        <source>Crowding</source>
        <translation>الازدحام</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>Only brackets</source>
        <translation>الحاصرات فقط</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>إضافي</translation>
    </message>
    <message>
        <source>Board Bollard</source>
        <translation>Board Bollard</translation>
    </message>
    <message>
        <source>Obserwation</source>
        <translation>المراقبة</translation>
    </message>
    <message>
        <source>Camouflage</source>
        <translation>التمويه</translation>
    </message>
    <message>
        <source>Surgery</source>
        <translation>الجراحة</translation>
    </message>
    <message>
        <source>Bite problems</source>
        <translation>مشكلات العضة</translation>
    </message>
    <message>
        <source>Patient</source>
        <translation>المريض</translation>
    </message>
    <message>
        <source>mature</source>
        <translation>بالغ</translation>
    </message>
    <message>
        <source>kid</source>
        <translation>طفل</translation>
    </message>
    <message>
        <source>Defect</source>
        <translation>العيب</translation>
    </message>
    <message>
        <source>skeletal defect</source>
        <translation>عيب هيكلي</translation>
    </message>
    <message>
        <source>dental defect</source>
        <translation>عيب سني</translation>
    </message>
    <message>
        <source>Additional disease</source>
        <translation>مرض مصاحب</translation>
    </message>
    <message>
        <source>Orthodontic treatment</source>
        <translation>علاج تقويمي</translation>
    </message>
    <message>
        <source>Additional devices</source>
        <translation>أجهزة إضافية</translation>
    </message>
    <message>
        <source>Treatment orto/perio/protet/implant</source>
        <translation>علاج تقويمي/لثوي/تعويضي/غرسات</translation>
    </message>
    <message>
        <source>Necessary surgical treatment</source>
        <translation>علاج جراحي ضروري</translation>
    </message>
    <message>
        <source>Orthodontic treatment (camouflage)</source>
        <translation>علاج تقويمي (تمويه)</translation>
    </message>
    <message>
        <source>Patient end growth</source>
        <translation>اكتمل نمو المريض</translation>
    </message>
    <message>
        <source>Add diseases (ex. perio, ssz, no many teeth, different) that require specialized treatment</source>
        <translation>أضف الأمراض (مثل أمراض اللثة، المفصل الفكي الصدغي، فقد أسنان كثيرة، غير ذلك) التي تتطلب علاجًا متخصصًا</translation>
    </message>
    <message>
        <source>Add devices</source>
        <translation>إضافة أجهزة</translation>
    </message>
    <message>
        <source>Defect type</source>
        <translation>نوع العيب</translation>
    </message>
    <message>
        <source>Growth affect effects of treatment</source>
        <translation>النمو يؤثر في نتائج العلاج</translation>
    </message>
    <message>
        <source>Necessary surgery</source>
        <translation>الجراحة ضرورية</translation>
    </message>
    <message>
        <source>Orthodontic TreatmentAddDevices (camouflage)</source>
        <translation>علاج تقويمي، أجهزة إضافية (تمويه)</translation>
    </message>
    <message>
        <source>Orthopedic treatments / functional necessary</source>
        <translation>علاجات تقويمية فكية / وظيفية ضرورية</translation>
    </message>
    <message>
        <source>Growth makes it difficult to treatment</source>
        <translation>النمو يصعّب العلاج</translation>
    </message>
    <message>
        <source>Initial / limited treatment recommended</source>
        <translation>يوصى بعلاج أولي / محدود</translation>
    </message>
    <message>
        <source>Observation then orthodontic treatment</source>
        <translation>المراقبة ثم العلاج التقويمي</translation>
    </message>
    <message>
        <source>Observation then orthodontic treatment (possibly camouflage)</source>
        <translation>المراقبة ثم العلاج التقويمي (ربما التمويه)</translation>
    </message>
    <message>
        <source>Narrow jaw</source>
        <translation>فك ضيق</translation>
    </message>
    <message>
        <source>Defects class 3</source>
        <translation>عيوب الصنف 3</translation>
    </message>
    <message>
        <source>Defects class 2</source>
        <translation>عيوب الصنف 2</translation>
    </message>
    <message>
        <source>Overbite/short face, Openbite/long face</source>
        <translation>عضة عميقة/وجه قصير، عضة مفتوحة/وجه طويل</translation>
    </message>
    <message>
        <source>Necessary orthopedic effect</source>
        <translation>تأثير تقويمي فكي ضروري</translation>
    </message>
    <message>
        <source>Patient age</source>
        <translation>عمر المريض</translation>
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
        <translation>العمر: &lt;11</translation>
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
        <translation>العمر: 11-15</translation>
    </message>
    <message>
        <source>Hyrax</source>
        <translation>Hyrax</translation>
    </message>
    <message>
        <source>Palatal implants</source>
        <translation>غرسات حنكية</translation>
    </message>
    <message>
        <source>Age: &gt; 15</source>
        <translation>العمر: &gt; 15</translation>
    </message>
    <message>
        <source>SARPE</source>
        <translation>SARPE</translation>
    </message>
    <message>
        <source>Age is not essential</source>
        <translation>العمر غير مهم</translation>
    </message>
    <message>
        <source>Patient during puberty</source>
        <translation>المريض في مرحلة البلوغ</translation>
    </message>
    <message>
        <source>Puberty was</source>
        <translation>مرّ بالبلوغ</translation>
    </message>
    <message>
        <source>Camuflage posible?</source>
        <translation>هل التمويه ممكن؟</translation>
    </message>
    <message>
        <source>No orthopedic effect</source>
        <translation>لا تأثير تقويمي فكي</translation>
    </message>
    <message>
        <source>Correction of anterior crossbite</source>
        <translation>تصحيح العضة المعكوسة الأمامية</translation>
    </message>
    <message>
        <source>Defect concerns:</source>
        <translation>العيب يخص:</translation>
    </message>
    <message>
        <source>Mx</source>
        <translation>ع</translation>
    </message>
    <message>
        <source>Mn</source>
        <translation>س</translation>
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
        <translation>العمر &lt; 10</translation>
    </message>
    <message>
        <source>Face mask</source>
        <translation>قناع الوجه</translation>
    </message>
    <message>
        <source>Age &gt; 10</source>
        <translation>العمر &gt; 10</translation>
    </message>
    <message>
        <source>Does anyone in the family had a similar defect?</source>
        <translation>هل كان لدى أحد في العائلة عيب مشابه؟</translation>
    </message>
    <message>
        <source>Had</source>
        <translation>كان لديه</translation>
    </message>
    <message>
        <source>Patient before or on begining puberty?</source>
        <translation>هل المريض قبل البلوغ أو في بدايته؟</translation>
    </message>
    <message>
        <source>DIAGNOSIS</source>
        <translation>التشخيص</translation>
    </message>
    <message>
        <source>TREAT</source>
        <translation>علاج</translation>
    </message>
    <message>
        <source>NO Treat</source>
        <translation>لا علاج</translation>
    </message>
    <message>
        <source>NO Treat device</source>
        <translation>لا علاج، جهاز</translation>
    </message>
    <message>
        <source>NO Treat temporary</source>
        <translation>لا علاج، مؤقتًا</translation>
    </message>
    <message>
        <source>DIAGNOSIS - camuflage treatment</source>
        <translation>التشخيص - علاج بالتمويه</translation>
    </message>
    <message>
        <source>DIAGNOSIS - surgery</source>
        <translation>التشخيص - جراحة</translation>
    </message>
    <message>
        <source>DIAGNOSIS - wait for puberty</source>
        <translation>التشخيص - انتظار البلوغ</translation>
    </message>
    <message>
        <source>DIAGNOSIS - Adjust the position of the incisors and wait for puberty</source>
        <translation>التشخيص - تعديل وضع القواطع وانتظار البلوغ</translation>
    </message>
    <message>
        <source>DIAGNOSIS - cure to correct anterior crossbite</source>
        <translation>التشخيص - علاج لتصحيح العضة المعكوسة الأمامية</translation>
    </message>
    <message>
        <source>Treat</source>
        <translation>علاج</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>المشكلات</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>العمر</translation>
    </message>
    <message>
        <source>Mature</source>
        <translation>بالغ</translation>
    </message>
    <message>
        <source>No treat</source>
        <translation>لا علاج</translation>
    </message>
    <message>
        <source>Kid</source>
        <translation>طفل</translation>
    </message>
    <message>
        <source>End growth</source>
        <translation>اكتمل النمو</translation>
    </message>
    <message>
        <source>Add diseases</source>
        <translation>إضافة أمراض</translation>
    </message>
    <message>
        <source>Treatment effectivnes</source>
        <translation>فعالية العلاج</translation>
    </message>
    <message>
        <source>Ortophedic treatment</source>
        <translation>علاج تقويمي فكي</translation>
    </message>
    <message>
        <source>Growth problem</source>
        <translation>مشكلة نمو</translation>
    </message>
    <message>
        <source>Pre treatment</source>
        <translation>علاج تمهيدي</translation>
    </message>
    <message>
        <source>Observation treatment</source>
        <translation>المراقبة</translation>
    </message>
    <message>
        <source>Age &lt; 11</source>
        <translation>العمر &lt; 11</translation>
    </message>
    <message>
        <source>Age 11-15</source>
        <translation>العمر 11-15</translation>
    </message>
    <message>
        <source>Age &gt; 15</source>
        <translation>العمر &gt; 15</translation>
    </message>
    <message>
        <source>Class 2</source>
        <translation>الصنف 2</translation>
    </message>
    <message>
        <source>During puberty</source>
        <translation>في مرحلة البلوغ</translation>
    </message>
    <message>
        <source>Was prubery</source>
        <translation>مرّ بالبلوغ</translation>
    </message>
    <message>
        <source>Camuflage</source>
        <translation>التمويه</translation>
    </message>
    <message>
        <source>Class 3</source>
        <translation>الصنف 3</translation>
    </message>
    <message>
        <source>Mx or Mn</source>
        <translation>ع أو س</translation>
    </message>
    <message>
        <source>Is defect in family</source>
        <translation>هل يوجد عيب في العائلة؟</translation>
    </message>
    <message>
        <source>Defect in family</source>
        <translation>عيب في العائلة</translation>
    </message>
    <message>
        <source>No defect in family</source>
        <translation>لا عيب في العائلة</translation>
    </message>
    <message>
        <source>Shortface / longface</source>
        <translation>وجه قصير / وجه طويل</translation>
    </message>
    <message>
        <source>Treat </source>
        <translation>علاج </translation>
    </message>
    <message>
        <source>Puberty</source>
        <translation>البلوغ</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::DoctorInterviewWizard</name>
    <message>
        <source>1. Speech</source>
        <translation>1. الكلام</translation>
    </message>
    <message>
        <source>Speech correct</source>
        <translation>الكلام سليم</translation>
    </message>
    <message>
        <source>Spech i	ncorrect</source>
        <translation>الكلام غير سليم</translation>
    </message>
    <message>
        <source>2. Face proportion</source>
        <translation>2. تناسب الوجه</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>سليم</translation>
    </message>
    <message>
        <source>Incorrect</source>
        <translation>غير سليم</translation>
    </message>
    <message>
        <source>3. Gingival smile</source>
        <translation>3. الابتسامة اللثوية</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>4. During smile are lip excessively covers the upper incisors?</source>
        <translation>4. هل تغطي الشفة القواطع العلوية بشكل مفرط أثناء الابتسامة؟</translation>
    </message>
    <message>
        <source>5. Black corridors</source>
        <translation>5. الممرات الدهليزية المظلمة</translation>
    </message>
    <message>
        <source>6. Mandible motion range</source>
        <translation>6. مدى حركة الفك السفلي</translation>
    </message>
    <message>
        <source>In norm</source>
        <translation>ضمن الطبيعي</translation>
    </message>
    <message>
        <source>Limited</source>
        <translation>محدود</translation>
    </message>
    <message>
        <source>7. Proportions of teeth</source>
        <translation>7. تناسب الأسنان</translation>
    </message>
    <message>
        <source>8. Gingiva construction</source>
        <translation>8. بنية اللثة</translation>
    </message>
    <message>
        <source>Gingiva correct</source>
        <translation>اللثة سليمة</translation>
    </message>
    <message>
        <source>Gingiva incorrect</source>
        <translation>اللثة غير سليمة</translation>
    </message>
    <message>
        <source>9. Oral hygiene</source>
        <translation>9. نظافة الفم</translation>
    </message>
    <message>
        <source>1 - bad</source>
        <translation>1 - سيئة</translation>
    </message>
    <message>
        <source>5 - good</source>
        <translation>5 - جيدة</translation>
    </message>
    <message>
        <source>10. Is required professional hygienisation?</source>
        <translation>10. هل يلزم تنظيف احترافي؟</translation>
    </message>
    <message>
        <source>11. Necessary medical treatment</source>
        <translation>11. العلاج الطبي اللازم</translation>
    </message>
    <message>
        <source>Gingivitis</source>
        <translation>التهاب اللثة</translation>
    </message>
    <message>
        <source>Periodontitis</source>
        <translation>التهاب دواعم السن</translation>
    </message>
    <message>
        <source>13. Other notes?</source>
        <translation>13. ملاحظات أخرى؟</translation>
    </message>
    <message>
        <source>Clinical study</source>
        <translation>الدراسة السريرية</translation>
    </message>
    <message>
        <source>4. During smile</source>
        <translation>4. أثناء الابتسامة</translation>
    </message>
    <message>
        <source>10. Professional hygienisation</source>
        <translation>10. التنظيف الاحترافي</translation>
    </message>
    <message>
        <source>12. Inflammations</source>
        <translation>12. الالتهابات</translation>
    </message>
    <message>
        <source>13. Other notes</source>
        <translation>13. ملاحظات أخرى</translation>
    </message>
    <message>
        <source>14. RTG</source>
        <translation>14. الأشعة</translation>
    </message>
    <message>
        <source>12. Inflammation</source>
        <translation>12. الالتهاب</translation>
    </message>
    <message>
        <source>Pantomogram</source>
        <translation>صورة بانورامية</translation>
    </message>
    <message>
        <source>Cephalogram</source>
        <translation>صورة الرأس الجانبية</translation>
    </message>
    <message>
        <source>Teeth RTG</source>
        <translation>أشعة الأسنان</translation>
    </message>
    <message>
        <source>Temporomandibular joints</source>
        <translation>المفاصل الصدغية الفكية</translation>
    </message>
    <message>
        <source>In close</source>
        <translation>في الإغلاق</translation>
    </message>
    <message>
        <source>In open</source>
        <translation>في الفتح</translation>
    </message>
    <message>
        <source>Volumetric tomography</source>
        <translation>التصوير المقطعي الحجمي</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>الفك العلوي</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>الفك السفلي</translation>
    </message>
    <message>
        <source>Different</source>
        <translation>مختلف</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::DrillGuideDialog</name>
    <message>
        <source>Drill Guide</source>
        <translation>دليل الحفر</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>I have created panoramic curve</source>
        <translation>لقد أنشأت المنحنى البانورامي</translation>
    </message>
    <message>
        <source>Patient name</source>
        <translation>اسم المريض</translation>
    </message>
    <message>
        <source>Patient info</source>
        <translation>معلومات المريض</translation>
    </message>
    <message>
        <source>Maxilla implants</source>
        <translation>زرعات الفك العلوي</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::DrillGuideTabWidget</name>
    <message>
        <source>Pick drill guide region points</source>
        <translation>اختر نقاط منطقة دليل الحفر</translation>
    </message>
    <message>
        <source>Create drill guide</source>
        <translation>إنشاء دليل الحفر</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>الارتفاع</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>الإزاحة</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>السماكة</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Inverse direction</source>
        <translation>عكس الاتجاه</translation>
    </message>
    <message>
        <source>Add sleeves</source>
        <translation>إضافة الجلبات</translation>
    </message>
    <message>
        <source>Fill the entire drill guide region</source>
        <translation>ملء منطقة دليل الحفر بالكامل</translation>
    </message>
    <message>
        <source>Tool diameter</source>
        <translation>قطر الأداة</translation>
    </message>
    <message>
        <source>Height to stopper</source>
        <translation>الارتفاع حتى المصد</translation>
    </message>
    <message>
        <source>Show implants</source>
        <translation>إظهار الزرعات</translation>
    </message>
    <message>
        <source>Show abutments</source>
        <translation>إظهار الدعامات</translation>
    </message>
    <message>
        <source>Show inserts</source>
        <translation>إظهار القطع المُدخلة</translation>
    </message>
    <message>
        <source>Show sleeves</source>
        <translation>إظهار الجلبات</translation>
    </message>
    <message>
        <source>We have noticed that:</source>
        <translation>لاحظنا ما يلي:</translation>
    </message>
    <message>
        <source>Nerves are not created</source>
        <translation>لم يتم إنشاء الأعصاب</translation>
    </message>
    <message>
        <source>Nerves are hidden</source>
        <translation>الأعصاب مخفية</translation>
    </message>
    <message>
        <source>Implants are hidden</source>
        <translation>الزرعات مخفية</translation>
    </message>
    <message>
        <source>Do you still want to create drill guide ?</source>
        <translation>هل ما زلت تريد إنشاء دليل الحفر؟</translation>
    </message>
    <message>
        <source>Checking safety zones</source>
        <translation>التحقق من مناطق الأمان</translation>
    </message>
    <message>
        <source>Please check distance between</source>
        <translation>يرجى التحقق من المسافة بين</translation>
    </message>
    <message>
        <source>and</source>
        <translation>و</translation>
    </message>
    <message>
        <source>There was a problem during creation of some parts of drill guide</source>
        <translation>حدثت مشكلة أثناء إنشاء بعض أجزاء دليل الحفر</translation>
    </message>
    <message>
        <source>Error during creation of drill guide</source>
        <translation>خطأ أثناء إنشاء دليل الحفر</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::DynamicInterviewWidget</name>
    <message>
        <source>Interview - READONLY</source>
        <translation>المقابلة - للقراءة فقط</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>المقابلة</translation>
    </message>
    <message>
        <source>Interview date:</source>
        <translation>تاريخ المقابلة:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ExportCephalometryDialog</name>
    <message>
        <source>Export cephalometry</source>
        <translation>تصدير قياس الرأس</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::FTPManagementDialog</name>
    <message>
        <source>FTP Management</source>
        <translation>إدارة FTP</translation>
    </message>
    <message>
        <source>FTP Tools</source>
        <translation>أدوات FTP</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>معرّف العميل</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>الرمز الشريطي</translation>
    </message>
    <message>
        <source>Refresh main directory</source>
        <translation>تحديث المجلد الرئيسي</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>معدّل</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <source>BLOCKED for client</source>
        <translation>محظور على العميل</translation>
    </message>
    <message>
        <source>Sent to client for checking</source>
        <translation>أُرسل إلى العميل للمراجعة</translation>
    </message>
    <message>
        <source>Sent by client</source>
        <translation>أرسله العميل</translation>
    </message>
    <message>
        <source>Accepted by client</source>
        <translation>قبله العميل</translation>
    </message>
    <message>
        <source>Downloading model</source>
        <translation>تنزيل النموذج</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Create directory</source>
        <translation>إنشاء مجلد</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>تنزيل</translation>
    </message>
    <message>
        <source>Block model file</source>
        <translation>حظر ملف النموذج</translation>
    </message>
    <message>
        <source>Block and download model file</source>
        <translation>حظر ملف النموذج وتنزيله</translation>
    </message>
    <message>
        <source>Unblock selected model file</source>
        <translation>إلغاء حظر ملف النموذج المحدد</translation>
    </message>
    <message>
        <source>Delete this file</source>
        <translation>حذف هذا الملف</translation>
    </message>
    <message>
        <source>Directory creation</source>
        <translation>إنشاء مجلد</translation>
    </message>
    <message>
        <source>Directory name: </source>
        <translation>اسم المجلد: </translation>
    </message>
    <message>
        <source>Save file as</source>
        <translation>حفظ الملف باسم</translation>
    </message>
    <message>
        <source>Delete file</source>
        <translation>حذف الملف</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot; from the server?</source>
        <translation>حذف &quot;%1&quot; من الخادم؟</translation>
    </message>
    <message>
        <source>Open model</source>
        <translation>فتح النموذج</translation>
    </message>
    <message>
        <source>Do you want to open downloaded model?</source>
        <translation>هل تريد فتح النموذج الذي تم تنزيله؟</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::FilterTabWidget</name>
    <message>
        <source>Minimum value</source>
        <translation>القيمة الدنيا</translation>
    </message>
    <message>
        <source>Maximum value</source>
        <translation>القيمة القصوى</translation>
    </message>
    <message>
        <source>Predefined</source>
        <translation>محدد مسبقًا</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>التباين</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>السطوع</translation>
    </message>
    <message>
        <source>Threshold values</source>
        <translation>قيم العتبة</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>التعديلات</translation>
    </message>
    <message>
        <source>Create 3D object</source>
        <translation>إنشاء كائن ثلاثي الأبعاد</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>منخفضة</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>عادية</translation>
    </message>
    <message>
        <source>High</source>
        <translation>عالية</translation>
    </message>
    <message>
        <source>Very high</source>
        <translation>عالية جدًا</translation>
    </message>
    <message>
        <source>Very high (3D printer only)</source>
        <translation>عالية جدًا (للطابعة ثلاثية الأبعاد فقط)</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>إنشاء</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>مخصصة</translation>
    </message>
    <message>
        <source>All</source>
        <translation>الكل</translation>
    </message>
    <message>
        <source>Soft tissue</source>
        <translation>الأنسجة الرخوة</translation>
    </message>
    <message>
        <source>Bones</source>
        <translation>العظام</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>الأسنان</translation>
    </message>
    <message>
        <source>Create mask</source>
        <translation>إنشاء قناع</translation>
    </message>
    <message>
        <source>Create empty mask</source>
        <translation>إنشاء قناع فارغ</translation>
    </message>
    <message>
        <source>Add mask point</source>
        <translation>إضافة نقطة قناع</translation>
    </message>
    <message>
        <source>Remove mask point</source>
        <translation>إزالة نقطة القناع</translation>
    </message>
    <message>
        <source>Change mask name</source>
        <translation>تغيير اسم القناع</translation>
    </message>
    <message>
        <source>Change mask color</source>
        <translation>تغيير لون القناع</translation>
    </message>
    <message>
        <source>Remove mask</source>
        <translation>إزالة القناع</translation>
    </message>
    <message>
        <source>Creating 3D object error</source>
        <translation>خطأ في إنشاء الكائن ثلاثي الأبعاد</translation>
    </message>
    <message>
        <source>Not enough memory. Do you want to clear undo history and try again ?</source>
        <translation>الذاكرة غير كافية. هل تريد مسح سجل التراجع والمحاولة مرة أخرى؟</translation>
    </message>
    <message>
        <source>Not enough memory. Try to use lower quality settings.</source>
        <translation>الذاكرة غير كافية. حاول استخدام إعدادات جودة أقل.</translation>
    </message>
    <message>
        <source>Creating the 3D object failed.</source>
        <translation>فشل إنشاء الكائن ثلاثي الأبعاد.</translation>
    </message>
    <message>
        <source>Volume range </source>
        <translation>نطاق الحجم </translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>الاسم الجديد:</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::FindBestOcclustionWidget</name>
    <message>
        <source>Calculate</source>
        <translation>حساب</translation>
    </message>
    <message>
        <source>Find best occlusion tool</source>
        <translation>أداة أفضل إطباق</translation>
    </message>
    <message>
        <source>Find best occlusion for object</source>
        <translation>البحث عن أفضل إطباق للكائن</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>الكائن</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>دوران</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>الإزاحة</translation>
    </message>
    <message>
        <source>Use rotation for calculations</source>
        <translation>استخدام الدوران في الحسابات</translation>
    </message>
    <message>
        <source>Use translation for calculations</source>
        <translation>استخدام الإزاحة في الحسابات</translation>
    </message>
    <message>
        <source>X-axis rotation</source>
        <translation>الدوران حول المحور X</translation>
    </message>
    <message>
        <source>X-axis translation</source>
        <translation>الإزاحة على المحور X</translation>
    </message>
    <message>
        <source>Y-axis rotation</source>
        <translation>الدوران حول المحور Y</translation>
    </message>
    <message>
        <source>Y-axis translation</source>
        <translation>الإزاحة على المحور Y</translation>
    </message>
    <message>
        <source>Z-axis rotation</source>
        <translation>الدوران حول المحور Z</translation>
    </message>
    <message>
        <source>Z-axis translation</source>
        <translation>الإزاحة على المحور Z</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>الخطوات</translation>
    </message>
    <message>
        <source>Step size (degrees)</source>
        <translation>حجم الخطوة (درجات)</translation>
    </message>
    <message>
        <source>Step size (mm)</source>
        <translation>حجم الخطوة (مم)</translation>
    </message>
    <message>
        <source>Required calculation steps: %1 </source>
        <translation>خطوات الحساب المطلوبة: %1 </translation>
    </message>
</context>
<context>
    <name>Zelk::Components::GLWidget</name>
    <message>
        <source>Set model</source>
        <translation>تعيين النموذج</translation>
    </message>
    <message>
        <source>Set note</source>
        <translation>تعيين الملاحظة</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>اختيار صورة</translation>
    </message>
    <message>
        <source>Pick note</source>
        <translation>اختيار ملاحظة</translation>
    </message>
    <message>
        <source>Set minimum tooth distance</source>
        <translation>تعيين أدنى مسافة للسن</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>المسافة:</translation>
    </message>
    <message>
        <source>Set tooth distal stripping (-)</source>
        <translation>تعيين تقليم المينا الوحشي للسن (-)</translation>
    </message>
    <message>
        <source>Set tooth mesial stripping (-)</source>
        <translation>تعيين تقليم المينا الإنسي للسن (-)</translation>
    </message>
    <message>
        <source>Stripping:</source>
        <translation>تقليم المينا:</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>قبول</translation>
    </message>
    <message>
        <source>CTRL - translate</source>
        <translation>CTRL - إزاحة</translation>
    </message>
    <message>
        <source>SHIFT - rotation</source>
        <translation>SHIFT - دوران</translation>
    </message>
    <message>
        <source>CTRL + SHIFT - rotation around long axis</source>
        <translation>CTRL + SHIFT - دوران حول المحور الطولي</translation>
    </message>
    <message>
        <source>ALT + M.WHEEL - slow movement</source>
        <translation>ALT + عجلة الفأرة - حركة بطيئة</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>أسفل</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>أمام</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>يسار</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>يمين</translation>
    </message>
    <message>
        <source>Set minimal tooth distance</source>
        <translation>تعيين أدنى مسافة للسن</translation>
    </message>
    <message>
        <source>Set newest note</source>
        <translation>تعيين أحدث ملاحظة</translation>
    </message>
    <message>
        <source>Set oldest note</source>
        <translation>تعيين أقدم ملاحظة</translation>
    </message>
    <message>
        <source>Set picture</source>
        <translation>تعيين الصورة</translation>
    </message>
    <message>
        <source>Set tooth distal stripping</source>
        <translation>تعيين تقليم المينا البعيد للسن</translation>
    </message>
    <message>
        <source>Set tooth mesial stripping</source>
        <translation>تعيين تقليم المينا القريب للسن</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>أعلى</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::GridTabWidget</name>
    <message>
        <source>XY-plane grid</source>
        <translation>شبكة المستوى XY</translation>
    </message>
    <message>
        <source>YZ-plane grid</source>
        <translation>شبكة المستوى YZ</translation>
    </message>
    <message>
        <source>ZX-plane grid</source>
        <translation>شبكة المستوى ZX</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>الموضع</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>دوران</translation>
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
        <translation>الاسم الأول</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>اسم العائلة</translation>
    </message>
    <message>
        <source>PESEL</source>
        <translation>الرقم الوطني</translation>
    </message>
    <message>
        <source>ID Card type</source>
        <translation>نوع الهوية</translation>
    </message>
    <message>
        <source>ID Card number</source>
        <translation>رقم الهوية</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>الهاتف</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>البريد الإلكتروني</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Quit without saving</source>
        <translation>خروج دون حفظ</translation>
    </message>
    <message>
        <source>Edit guardian</source>
        <translation>تحرير ولي الأمر</translation>
    </message>
    <message>
        <source>Add new guardian</source>
        <translation>إضافة ولي أمر جديد</translation>
    </message>
    <message>
        <source>Confirm quiting</source>
        <translation>تأكيد الخروج</translation>
    </message>
    <message>
        <source>Are you sure you want to quit without saving?</source>
        <translation>هل أنت متأكد أنك تريد الخروج دون حفظ؟</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::GuardianFormDialog</name>
    <message>
        <source>First name: </source>
        <translation>الاسم الأول: </translation>
    </message>
    <message>
        <source>Last name: </source>
        <translation>اسم العائلة: </translation>
    </message>
    <message>
        <source>PESEL: </source>
        <translation>الرقم الوطني: </translation>
    </message>
    <message>
        <source>Identity card</source>
        <translation>بطاقة الهوية</translation>
    </message>
    <message>
        <source>Driver licence</source>
        <translation>رخصة القيادة</translation>
    </message>
    <message>
        <source>Passport</source>
        <translation>جواز السفر</translation>
    </message>
    <message>
        <source>Different</source>
        <comment>Inny rodzaj dokumentu</comment>
        <translation>مختلف</translation>
    </message>
    <message>
        <source>ID Card type: </source>
        <translation>نوع الهوية: </translation>
    </message>
    <message>
        <source>What type?: </source>
        <translation>أي نوع؟: </translation>
    </message>
    <message>
        <source>ID Card number: </source>
        <translation>رقم الهوية: </translation>
    </message>
    <message>
        <source>Phone number: </source>
        <translation>رقم الهاتف: </translation>
    </message>
    <message>
        <source>E-mail: </source>
        <translation>البريد الإلكتروني: </translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Fill form</source>
        <translation>ملء النموذج</translation>
    </message>
    <message>
        <source>Please fill required fields</source>
        <translation>يرجى ملء الحقول المطلوبة</translation>
    </message>
    <message>
        <source>Email error</source>
        <translation>خطأ في البريد الإلكتروني</translation>
    </message>
    <message>
        <source>Email is incorrect. Please check and enter again</source>
        <translation>البريد الإلكتروني غير صحيح. يرجى التحقق وإدخاله مرة أخرى</translation>
    </message>
    <message>
        <source>Field left empty</source>
        <translation>حقل متروك فارغًا</translation>
    </message>
    <message>
        <source>Do you want add guradian without email?</source>
        <translation>هل تريد إضافة ولي الأمر دون بريد إلكتروني؟</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::GuideTabWidget</name>
    <message>
        <source>1. Import DICOM files</source>
        <translation>1. استيراد ملفات DICOM</translation>
    </message>
    <message>
        <source>2. Bone filters</source>
        <translation>2. مرشحات العظم</translation>
    </message>
    <message>
        <source>3. Global coordinate system</source>
        <translation>3. نظام الإحداثيات العام</translation>
    </message>
    <message>
        <source>4. Zelk model</source>
        <translation>4. نموذج Zelk</translation>
    </message>
    <message>
        <source>5. Superimposition</source>
        <translation>5. التراكب</translation>
    </message>
    <message>
        <source>6. Create 3D objects</source>
        <translation>6. إنشاء كائنات ثلاثية الأبعاد</translation>
    </message>
    <message>
        <source>7. Surgery</source>
        <translation>7. الجراحة</translation>
    </message>
    <message>
        <source>8. Movements</source>
        <translation>8. الحركات</translation>
    </message>
    <message>
        <source>9. Wafer</source>
        <translation>9. الجبيرة الجراحية</translation>
    </message>
    <message>
        <source>Import DICOM files</source>
        <translation>استيراد ملفات DICOM</translation>
    </message>
    <message>
        <source>Open Zelk model</source>
        <translation>فتح نموذج Zelk</translation>
    </message>
    <message>
        <source>Remove bases</source>
        <translation>إزالة القواعد</translation>
    </message>
    <message>
        <source>Remove invisible (cut) objects</source>
        <translation>إزالة الكائنات غير المرئية (المقطوعة)</translation>
    </message>
    <message>
        <source>Show Maxilla</source>
        <translation>إظهار الفك العلوي</translation>
    </message>
    <message>
        <source>Show Mandible</source>
        <translation>إظهار الفك السفلي</translation>
    </message>
    <message>
        <source>Split object</source>
        <translation>تقسيم الكائن</translation>
    </message>
    <message>
        <source>Oclussion</source>
        <translation>الإطباق</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::HowAddNewModelDialog</name>
    <message>
        <source>Add only 3D model</source>
        <translation>إضافة النموذج ثلاثي الأبعاد فقط</translation>
    </message>
    <message>
        <source>Merge it another model</source>
        <translation>دمجه مع نموذج آخر</translation>
    </message>
    <message>
        <source>How to add a new model?</source>
        <translation>كيف تضيف نموذجًا جديدًا؟</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImageChoiceWindow</name>
    <message>
        <source>Choose picture</source>
        <translation>اختيار صورة</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImageWidget</name>
    <message>
        <source>Change thickness</source>
        <translation>تغيير السماكة</translation>
    </message>
    <message>
        <source>Thickness:</source>
        <translation>السماكة:</translation>
    </message>
    <message>
        <source>On</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Show density value</source>
        <translation>إظهار قيمة الكثافة</translation>
    </message>
    <message>
        <source>Set sharpen factor</source>
        <translation>تعيين عامل زيادة الحدة</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImplantReplaceDialog</name>
    <message>
        <source>Replace implant</source>
        <translation>استبدال الزرعة</translation>
    </message>
    <message>
        <source>Repalce with</source>
        <translation>استبدال بـ</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImplantsCreatorDialog</name>
    <message>
        <source>Implant creator</source>
        <translation>منشئ الزرعات</translation>
    </message>
    <message>
        <source>Producer</source>
        <translation>المنتج</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>خط</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Pick</source>
        <translation>اختيار</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>اللون</translation>
    </message>
    <message>
        <source>Implant</source>
        <translation>الزرعة</translation>
    </message>
    <message>
        <source>Abutment</source>
        <translation>الدعامة</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>القطعة المُدخلة</translation>
    </message>
    <message>
        <source>Show all layers</source>
        <translation>إظهار كل الطبقات</translation>
    </message>
    <message>
        <source>Implant layer</source>
        <translation>طبقة الزرعة</translation>
    </message>
    <message>
        <source>Number of segments</source>
        <translation>عدد القطع</translation>
    </message>
    <message>
        <source>Bone level offset</source>
        <translation>إزاحة مستوى العظم</translation>
    </message>
    <message>
        <source>Layer offset</source>
        <translation>إزاحة الطبقة</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>Please enter the name of the producer.
</source>
        <translation>يرجى إدخال اسم المنتج.
</translation>
    </message>
    <message>
        <source>Please enter the name of the line.
</source>
        <translation>يرجى إدخال اسم الخط.
</translation>
    </message>
    <message>
        <source>Please enter the name of the implant.
</source>
        <translation>يرجى إدخال اسم الزرعة.
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Implant &apos;%1 - %2 - %3&apos; is already in the Implants Library!
Please change the name of the implant.</source>
        <translation>الزرعة &apos;%1 - %2 - %3&apos; موجودة بالفعل في مكتبة الزرعات!
يرجى تغيير اسم الزرعة.</translation>
    </message>
    <message>
        <source>Implant must have at least one segment.
</source>
        <translation>يجب أن تحتوي الزرعة على قطعة واحدة على الأقل.
</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImplantsCreatorRenderAreaWidget</name>
    <message>
        <source>Diameter</source>
        <translation>القطر</translation>
    </message>
    <message>
        <source>[mm]</source>
        <translation>[مم]</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>الارتفاع</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>الزاوية</translation>
    </message>
    <message>
        <source>[deg]</source>
        <translation>[درجة]</translation>
    </message>
    <message>
        <source>Implant draw</source>
        <translation>رسم الزرعة</translation>
    </message>
    <message>
        <source>Total height</source>
        <translation>الارتفاع الكلي</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImplantsLibraryDialog</name>
    <message>
        <source>Implants library</source>
        <translation>مكتبة الزرعات</translation>
    </message>
    <message>
        <source>Producer</source>
        <translation>المنتج</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>خط</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>النموذج</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>الطول</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>أعلى</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>أسفل</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>اللون</translation>
    </message>
    <message>
        <source>Implant</source>
        <translation>الزرعة</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>القطعة المُدخلة</translation>
    </message>
    <message>
        <source>Abutment</source>
        <translation>الدعامة</translation>
    </message>
    <message>
        <source>Create new implant</source>
        <translation>إنشاء زرعة جديدة</translation>
    </message>
    <message>
        <source>Edit implant</source>
        <translation>تحرير الزرعة</translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation>إزالة الزرعة</translation>
    </message>
    <message>
        <source>Import library</source>
        <translation>استيراد مكتبة</translation>
    </message>
    <message>
        <source>Export library</source>
        <translation>تصدير مكتبة</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Use implant</source>
        <translation>استخدام الزرعة</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>Wax-up</source>
        <translation>Wax-up</translation>
    </message>
    <message>
        <source>Add wax-up</source>
        <translation>إضافة wax-up</translation>
    </message>
    <message>
        <source>The implants library could not be saved.</source>
        <translation>تعذر حفظ مكتبة الزرعات.</translation>
    </message>
    <message>
        <source>Are you sure to remove selected implant ?</source>
        <translation>هل أنت متأكد من إزالة الزرعة المحددة؟</translation>
    </message>
    <message>
        <source>Export implants library</source>
        <translation>تصدير مكتبة الزرعات</translation>
    </message>
    <message>
        <source>Export only selected implants [Yes] or export all implants [No] ?</source>
        <translation>تصدير الزرعات المحددة فقط [نعم] أم تصدير كل الزرعات [لا]؟</translation>
    </message>
    <message>
        <source>Implants library (*.il)</source>
        <translation>مكتبة الزرعات (*.il)</translation>
    </message>
    <message>
        <source>The implants library could not be written to %1.</source>
        <translation>تعذرت كتابة مكتبة الزرعات إلى %1.</translation>
    </message>
    <message>
        <source>Import finished succesfully</source>
        <translation>اكتمل الاستيراد بنجاح</translation>
    </message>
    <message>
        <source>Imported %1 implants. Skiped %2 implants. Overwritten %3 implants.</source>
        <translation>تم استيراد %1 زرعة. تم تخطي %2 زرعة. تم استبدال %3 زرعة.</translation>
    </message>
    <message>
        <source>Implants library (*.il);;Implants library (*.xml)</source>
        <translation>مكتبة الزرعات (*.il);;مكتبة الزرعات (*.xml)</translation>
    </message>
    <message>
        <source>Import error</source>
        <translation>خطأ في الاستيراد</translation>
    </message>
    <message>
        <source>Error during importing library</source>
        <translation>خطأ أثناء استيراد المكتبة</translation>
    </message>
    <message>
        <source>Implant import</source>
        <translation>استيراد الزرعات</translation>
    </message>
    <message>
        <source>Found %1 implants ready to import</source>
        <translation>تم العثور على %1 زرعة جاهزة للاستيراد</translation>
    </message>
    <message>
        <source>Imported %1 implants. Skiped %2 implants. Overwritten %3 implants.
%4 of %5 files could not be imported: %6</source>
        <translation>تم استيراد %1 زرعة. تم تخطي %2 زرعة. تم استبدال %3 زرعة.
تعذر استيراد %4 من %5 ملفات: %6</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImplantsTabWidget</name>
    <message>
        <source>Locked</source>
        <translation>مقفل</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>غير مقفل</translation>
    </message>
    <message>
        <source>THIS DATA IS PROVIDED &quot;AS IS&quot; AND WITHOUT ANY WARRANTIES AS TO PERFORMANCE, ACCURACY OR MERCHANTABILITY. STATEMENTS WHICH THE SELLER&apos;S SALESPERSONS MAY HAVE MADE ABOUT THE DATA DO NOT CONSTITUTE WARRANTIES AND SHALL NOT BE RELIED ON BY THE USER IN DECIDING WHETHER TO USE THE DATA.

THIS DATA IS PROVIDED WITHOUT ANY EXPRESSED OR IMPLIED WARRANTIES WHATSOEVER. BECAUSE OF THE DIVERSITY OF CONDITIONS AND HARDWARE UNDER WHICH THE DATA MAY BE USED, NO WARRANTY OF FITNESS FOR A PARTICULAR PURPOSE IS OFFERED. THE USER IS ADVISED TO TEST THE DATA THOROUGHLY BEFORE RELYING ON IT. THE USER ACCEPTS THE DATA &quot;WITH ALL ITS FAULTS&quot;. THE USER MUST ASSUME THE ENTIRE RISK OF USING THE PROGRAM</source>
        <translation>تُقدَّم هذه البيانات &quot;كما هي&quot; ودون أي ضمانات تتعلق بالأداء أو الدقة أو القابلية للتسويق. لا تشكل البيانات التي قد يكون مندوبو مبيعات البائع قد أدلوا بها حول البيانات ضمانات، ولا يجوز للمستخدم الاعتماد عليها عند تقرير استخدام البيانات.

تُقدَّم هذه البيانات دون أي ضمانات صريحة أو ضمنية على الإطلاق. نظرًا لتنوع الظروف والأجهزة التي قد تُستخدم فيها البيانات، لا يُقدَّم أي ضمان للملاءمة لغرض معين. يُنصح المستخدم باختبار البيانات جيدًا قبل الاعتماد عليها. يقبل المستخدم البيانات &quot;بكل عيوبها&quot;. يتحمل المستخدم كامل المخاطر الناتجة عن استخدام البرنامج</translation>
    </message>
    <message>
        <source>Show implants</source>
        <translation>إظهار الزرعات</translation>
    </message>
    <message>
        <source>Show abutments</source>
        <translation>إظهار الدعامات</translation>
    </message>
    <message>
        <source>Show inserts</source>
        <translation>إظهار القطع المُدخلة</translation>
    </message>
    <message>
        <source>Show sleeves</source>
        <translation>إظهار الجلبات</translation>
    </message>
    <message>
        <source>Show implants safety zones</source>
        <translation>إظهار مناطق أمان الزرعات</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>السن</translation>
    </message>
    <message>
        <source>Leading</source>
        <translation>رئيسي</translation>
    </message>
    <message>
        <source>Change name</source>
        <translation>تغيير الاسم</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>الاسم الجديد:</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>Can not align selected abutment: top segment angle would be too wide</source>
        <translation>لا يمكن محاذاة الدعامة المحددة: ستكون زاوية القطعة العلوية واسعة جدًا</translation>
    </message>
    <message>
        <source>Implants lock</source>
        <translation>قفل الزرعات</translation>
    </message>
    <message>
        <source>Implants are already locked!</source>
        <translation>الزرعات مقفلة بالفعل!</translation>
    </message>
    <message>
        <source>Abutment</source>
        <translation>الدعامة</translation>
    </message>
    <message>
        <source>Gingival</source>
        <translation>لثوي</translation>
    </message>
    <message>
        <source>Crown</source>
        <translation>التاج</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>الزاوية</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>دوران</translation>
    </message>
    <message>
        <source>Scan body</source>
        <translation>جسم المسح</translation>
    </message>
    <message>
        <source>Show scan bodies</source>
        <translation>إظهار أجسام المسح</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Generating implant failed!</source>
        <translation>فشل إنشاء الزرعة!</translation>
    </message>
    <message>
        <source>Import implant to library</source>
        <translation>استيراد الزرعة إلى المكتبة</translation>
    </message>
    <message>
        <source>Implant with that name already exists. Overwrite ?</source>
        <translation>توجد زرعة بهذا الاسم بالفعل. هل تريد الاستبدال؟</translation>
    </message>
    <message>
        <source>STLX files (*.stlx)</source>
        <translation>ملفات STLX (*.stlx)</translation>
    </message>
    <message>
        <source>Save insert as</source>
        <translation>حفظ القطعة المُدخلة باسم</translation>
    </message>
    <message>
        <source>insert.stlx</source>
        <translation>insert.stlx</translation>
    </message>
    <message>
        <source>Save sleeve as</source>
        <translation>حفظ الجلبة باسم</translation>
    </message>
    <message>
        <source>sleeve.stlx</source>
        <translation>sleeve.stlx</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>خطأ في التصدير</translation>
    </message>
    <message>
        <source>Can&apos;t export implant</source>
        <translation>لا يمكن تصدير الزرعة</translation>
    </message>
    <message>
        <source>There is no %1 in implant</source>
        <translation>لا يوجد %1 في الزرعة</translation>
    </message>
    <message>
        <source>insert</source>
        <translation>قطعة مُدخلة</translation>
    </message>
    <message>
        <source>sleeve</source>
        <translation>جلبة</translation>
    </message>
    <message>
        <source>Error during file export</source>
        <translation>خطأ أثناء تصدير الملف</translation>
    </message>
    <message>
        <source>File upload</source>
        <translation>رفع الملف</translation>
    </message>
    <message>
        <source>Object exported. Do not turn off computer before next message will appear.
Please check you mailbox in next 1 hour</source>
        <translation>تم تصدير الكائن. لا تطفئ الحاسوب قبل ظهور الرسالة التالية.
يرجى التحقق من بريدك خلال الساعة القادمة</translation>
    </message>
    <message>
        <source>Scan bodies import</source>
        <translation>استيراد أجسام المسح</translation>
    </message>
    <message>
        <source>Found %1 scan bodies ready to import</source>
        <translation>تم العثور على %1 جسم مسح جاهز للاستيراد</translation>
    </message>
    <message>
        <source>Error during importing scan bodies</source>
        <translation>خطأ أثناء استيراد أجسام المسح</translation>
    </message>
    <message>
        <source>Imported %1 scan bodies.
Skipped %2 scan bodies.
Overwritten %3 scan bodies.</source>
        <translation>تم استيراد %1 جسم مسح.
تم تخطي %2 جسم مسح.
تم استبدال %3 جسم مسح.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImportImplantsLibraryDialog</name>
    <message>
        <source>Import implants library options</source>
        <translation>خيارات استيراد مكتبة الزرعات</translation>
    </message>
    <message>
        <source>Overwrite library (delete current library and import new library)</source>
        <translation>استبدال المكتبة (حذف المكتبة الحالية واستيراد مكتبة جديدة)</translation>
    </message>
    <message>
        <source>Append library (overwrite existing implants)</source>
        <translation>إلحاق بالمكتبة (استبدال الزرعات الموجودة)</translation>
    </message>
    <message>
        <source>Append library (skip existing implants)</source>
        <translation>إلحاق بالمكتبة (تخطي الزرعات الموجودة)</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImportScanBodiesDialog</name>
    <message>
        <source>Import scan bodies library options</source>
        <translation>خيارات استيراد مكتبة أجسام المسح</translation>
    </message>
    <message>
        <source>Overwrite library (delete current library and import new library)</source>
        <translation>استبدال المكتبة (حذف المكتبة الحالية واستيراد مكتبة جديدة)</translation>
    </message>
    <message>
        <source>Append library (overwrite existing scan bodies)</source>
        <translation>إلحاق بالمكتبة (استبدال أجسام المسح الموجودة)</translation>
    </message>
    <message>
        <source>Append library (skip existing scan bodies)</source>
        <translation>إلحاق بالمكتبة (تخطي أجسام المسح الموجودة)</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::InterviewTabWidget</name>
    <message>
        <source>Create interview</source>
        <translation>إنشاء مقابلة</translation>
    </message>
    <message>
        <source>Edit interview</source>
        <translation>تحرير المقابلة</translation>
    </message>
    <message>
        <source>Delete interview</source>
        <translation>حذف المقابلة</translation>
    </message>
    <message>
        <source>Doctor interview</source>
        <translation>مقابلة الطبيب</translation>
    </message>
    <message>
        <source>Edit clinical study</source>
        <translation>تحرير الدراسة السريرية</translation>
    </message>
    <message>
        <source>Print clinical study</source>
        <translation>طباعة الدراسة السريرية</translation>
    </message>
    <message>
        <source>Treatment schedule</source>
        <translation>خطة العلاج</translation>
    </message>
    <message>
        <source>Edit treatment schedule</source>
        <translation>تحرير خطة العلاج</translation>
    </message>
    <message>
        <source>Print treatment schedule</source>
        <translation>طباعة خطة العلاج</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>التشخيص</translation>
    </message>
    <message>
        <source>Edit diagnostic</source>
        <translation>تحرير التشخيص</translation>
    </message>
    <message>
        <source>Start selected interview</source>
        <translation>بدء المقابلة المحددة</translation>
    </message>
    <message>
        <source>Interviews</source>
        <translation>المقابلات</translation>
    </message>
    <message>
        <source>Clinical study</source>
        <translation>الدراسة السريرية</translation>
    </message>
    <message>
        <source>Qualification</source>
        <translation>التأهيل</translation>
    </message>
    <message>
        <source>Treatment schedules</source>
        <translation>خطط العلاج</translation>
    </message>
    <message>
        <source>New interview</source>
        <translation>مقابلة جديدة</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>المقابلة</translation>
    </message>
    <message>
        <source>A taken interview is kept with the study and cannot be deleted</source>
        <translation>تُحفظ المقابلة المُجراة مع الدراسة ولا يمكن حذفها</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::InterviewWizard</name>
    <message>
        <source>Interview name:</source>
        <translation>اسم المقابلة:</translation>
    </message>
    <message>
        <source>Question:</source>
        <translation>السؤال:</translation>
    </message>
    <message>
        <source>Template answear</source>
        <translation>نموذج الإجابة</translation>
    </message>
    <message>
        <source>Add question</source>
        <translation>إضافة سؤال</translation>
    </message>
    <message>
        <source>Save question</source>
        <translation>حفظ السؤال</translation>
    </message>
    <message>
        <source>Remove question</source>
        <translation>إزالة السؤال</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>تحريك لأعلى</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>تحريك لأسفل</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>إنشاء</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Save question as new</source>
        <translation>حفظ السؤال كجديد</translation>
    </message>
    <message>
        <source>Adding question error</source>
        <translation>خطأ في إضافة السؤال</translation>
    </message>
    <message>
        <source>Question is empty</source>
        <translation>السؤال فارغ</translation>
    </message>
    <message>
        <source>Saving question error</source>
        <translation>خطأ في حفظ السؤال</translation>
    </message>
    <message>
        <source>Creating error</source>
        <translation>خطأ في الإنشاء</translation>
    </message>
    <message>
        <source>Name is empty</source>
        <translation>الاسم فارغ</translation>
    </message>
    <message>
        <source>Interview exists</source>
        <translation>المقابلة موجودة</translation>
    </message>
    <message>
        <source>An interview named &quot;%1&quot; exists already. Replace it?</source>
        <translation>توجد مقابلة باسم &quot;%1&quot; بالفعل. هل تريد استبدالها؟</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>المقابلة</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::LanguageDialog</name>
    <message>
        <source>Change language</source>
        <translation>تغيير اللغة</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::LockStudyDialog</name>
    <message>
        <source>Lock study information</source>
        <translation>قفل معلومات الدراسة</translation>
    </message>
    <message>
        <source>Locked by password</source>
        <translation>مقفل بكلمة مرور</translation>
    </message>
    <message>
        <source>Current session lock</source>
        <translation>قفل الجلسة الحالية</translation>
    </message>
    <message>
        <source>Implants movements</source>
        <translation>حركات الزرعات</translation>
    </message>
    <message>
        <source>Object movements</source>
        <translation>حركات الكائنات</translation>
    </message>
    <message>
        <source>Object grouping</source>
        <translation>تجميع الكائنات</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>إلغاء القفل</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>قفل</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::LoginDialog</name>
    <message>
        <source>Login</source>
        <translation>اسم المستخدم</translation>
    </message>
    <message>
        <source>User</source>
        <translation>المستخدم</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>تذكرني</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::MacroProgramItemDialog</name>
    <message>
        <source>Macro program measurement</source>
        <translation>قياس البرنامج الماكرو</translation>
    </message>
    <message>
        <source>Macro measurement name</source>
        <translation>اسم القياس الماكرو</translation>
    </message>
    <message>
        <source>Macro measurement</source>
        <translation>القياس الماكرو</translation>
    </message>
    <message>
        <source>Measurement type</source>
        <translation>نوع القياس</translation>
    </message>
    <message>
        <source>Point to point measurement</source>
        <translation>قياس نقطة إلى نقطة</translation>
    </message>
    <message>
        <source>Angle measurement</source>
        <translation>قياس الزاوية</translation>
    </message>
    <message>
        <source>Overjet measurement</source>
        <translation>قياس البروز الأفقي</translation>
    </message>
    <message>
        <source>Overbite measurement</source>
        <translation>قياس التراكب العمودي</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::MeasurementsTabWidget</name>
    <message>
        <source>Change name</source>
        <translation>تغيير الاسم</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>الاسم الجديد:</translation>
    </message>
    <message>
        <source>XML (*.xml)</source>
        <translation>XML (*.xml)</translation>
    </message>
    <message>
        <source>Macro program</source>
        <translation>البرنامج الماكرو</translation>
    </message>
    <message>
        <source>Add new macro</source>
        <translation>إضافة ماكرو جديد</translation>
    </message>
    <message>
        <source>Macro name:</source>
        <translation>اسم الماكرو:</translation>
    </message>
    <message>
        <source>Import macro</source>
        <translation>استيراد ماكرو</translation>
    </message>
    <message>
        <source>No macro programs could be read from the file %1.</source>
        <translation>تعذرت قراءة أي برامج ماكرو من الملف %1.</translation>
    </message>
    <message>
        <source>Export macro</source>
        <translation>تصدير ماكرو</translation>
    </message>
    <message>
        <source>The macro program could not be written to the file %1.</source>
        <translation>تعذرت كتابة البرنامج الماكرو إلى الملف %1.</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>المستوى الأفقي</translation>
    </message>
    <message>
        <source>Sagittal plane</source>
        <translation>المستوى السهمي</translation>
    </message>
    <message>
        <source>Frontal plane</source>
        <translation>المستوى الجبهي</translation>
    </message>
    <message>
        <source>Section by current plane</source>
        <translation>مقطع بالمستوى الحالي</translation>
    </message>
    <message>
        <source>Inverse section</source>
        <translation>عكس المقطع</translation>
    </message>
    <message>
        <source>Reset section</source>
        <translation>إعادة تعيين المقطع</translation>
    </message>
    <message>
        <source>Add grid planes</source>
        <translation>إضافة مستويات الشبكة</translation>
    </message>
    <message>
        <source>Show brackets</source>
        <translation>إظهار الحاصرات</translation>
    </message>
    <message>
        <source>Point to point measurement</source>
        <translation>قياس نقطة إلى نقطة</translation>
    </message>
    <message>
        <source>Segment measurement</source>
        <translation>قياس القطعة</translation>
    </message>
    <message>
        <source>Point to plane measurement</source>
        <translation>قياس نقطة إلى مستوى</translation>
    </message>
    <message>
        <source>Angle measurement</source>
        <translation>قياس الزاوية</translation>
    </message>
    <message>
        <source>Plane to plane measurement</source>
        <translation>قياس مستوى إلى مستوى</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>التراكب العمودي</translation>
    </message>
    <message>
        <source>Overjet</source>
        <translation>البروز الأفقي</translation>
    </message>
    <message>
        <source>Occlusion measurement</source>
        <translation>قياس الإطباق</translation>
    </message>
    <message>
        <source>Reference point measurement</source>
        <translation>قياس النقطة المرجعية</translation>
    </message>
    <message>
        <source>Segment area measurement</source>
        <translation>قياس مساحة القطعة</translation>
    </message>
    <message>
        <source>Add guide</source>
        <translation>إضافة دليل</translation>
    </message>
    <message>
        <source>Remove plane</source>
        <translation>إزالة المستوى</translation>
    </message>
    <message>
        <source>Remove all visible planes</source>
        <translation>إزالة كل المستويات المرئية</translation>
    </message>
    <message>
        <source>Set view on plane</source>
        <translation>تعيين العرض على المستوى</translation>
    </message>
    <message>
        <source>Remove measurement</source>
        <translation>إزالة القياس</translation>
    </message>
    <message>
        <source>Enable adding new points</source>
        <translation>تمكين إضافة نقاط جديدة</translation>
    </message>
    <message>
        <source>Disable adding new points</source>
        <translation>تعطيل إضافة نقاط جديدة</translation>
    </message>
    <message>
        <source>Show section</source>
        <translation>إظهار المقطع</translation>
    </message>
    <message>
        <source>Remove all visible measurements</source>
        <translation>إزالة كل القياسات المرئية</translation>
    </message>
    <message>
        <source>Change the projection of the selected measurement to a plane</source>
        <translation>تغيير إسقاط القياس المحدد إلى مستوى</translation>
    </message>
    <message>
        <source>Project all measurements onto the plane</source>
        <translation>إسقاط كل القياسات على المستوى</translation>
    </message>
    <message>
        <source>Do not display any measurements on plane</source>
        <translation>عدم عرض أي قياسات على المستوى</translation>
    </message>
    <message>
        <source>Change guide name</source>
        <translation>تغيير اسم الدليل</translation>
    </message>
    <message>
        <source>Remove guide</source>
        <translation>إزالة الدليل</translation>
    </message>
    <message>
        <source>Remove all visible guides</source>
        <translation>إزالة كل الأدلة المرئية</translation>
    </message>
    <message>
        <source>Add macro</source>
        <translation>إضافة ماكرو</translation>
    </message>
    <message>
        <source>Add macro measurement</source>
        <translation>إضافة قياس ماكرو</translation>
    </message>
    <message>
        <source>Remove macro</source>
        <translation>إزالة الماكرو</translation>
    </message>
    <message>
        <source>Do macro measurement</source>
        <translation>تنفيذ القياس الماكرو</translation>
    </message>
    <message>
        <source>Change name and type</source>
        <translation>تغيير الاسم والنوع</translation>
    </message>
    <message>
        <source>Update macro measurement position</source>
        <translation>تحديث موضع القياس الماكرو</translation>
    </message>
    <message>
        <source>Clear macro measurement points</source>
        <translation>مسح نقاط القياس الماكرو</translation>
    </message>
    <message>
        <source>Remove macro measurement</source>
        <translation>إزالة القياس الماكرو</translation>
    </message>
    <message>
        <source>Measurements and planes</source>
        <translation>القياسات والمستويات</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>ماكرو</translation>
    </message>
    <message>
        <source>Guides</source>
        <translation>الأدلة</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::MenageModelWidget</name>
    <message>
        <source>Rename</source>
        <translation>إعادة تسمية</translation>
    </message>
    <message>
        <source>Remove selected</source>
        <translation>إزالة المحدد</translation>
    </message>
    <message>
        <source>Manage models</source>
        <translation>إدارة النماذج</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>النموذج</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>تحذير!</translation>
    </message>
    <message>
        <source>This operation will delete all notes and photos. Do you want to continue?</source>
        <translation>ستحذف هذه العملية كل الملاحظات والصور. هل تريد المتابعة؟</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::MessageWidget</name>
    <message>
        <source>Messages</source>
        <translation>الرسائل</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>السابق</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ModelInfoDialog</name>
    <message>
        <source>Checksum not found</source>
        <translation>لم يُعثر على المجموع الاختباري</translation>
    </message>
    <message>
        <source>Checksum details</source>
        <translation>تفاصيل المجموع الاختباري</translation>
    </message>
    <message>
        <source>Model information</source>
        <translation>معلومات النموذج</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>النموذج</translation>
    </message>
    <message>
        <source>Modification counter</source>
        <translation>عداد التعديلات</translation>
    </message>
    <message>
        <source>Digital signature</source>
        <translation>التوقيع الرقمي</translation>
    </message>
    <message>
        <source>Model is original</source>
        <translation>النموذج أصلي</translation>
    </message>
    <message>
        <source>Model was modified</source>
        <translation>تم تعديل النموذج</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::MotionTabWidget</name>
    <message>
        <source>Select library</source>
        <translation>اختيار المكتبة</translation>
    </message>
    <message>
        <source>current MotionBar</source>
        <translation>MotionBar الحالي</translation>
    </message>
    <message>
        <source>Apply selected set</source>
        <translation>تطبيق المجموعة المحددة</translation>
    </message>
    <message>
        <source>Apply MotionBar</source>
        <translation>تطبيق MotionBar</translation>
    </message>
    <message>
        <source>Distance to edge</source>
        <translation>المسافة إلى الحافة</translation>
    </message>
    <message>
        <source>Use MotionBar</source>
        <translation>استخدام MotionBar</translation>
    </message>
    <message>
        <source>MotionBar settings</source>
        <translation>إعدادات MotionBar</translation>
    </message>
    <message>
        <source>Set: </source>
        <translation>المجموعة: </translation>
    </message>
    <message>
        <source>Type: </source>
        <translation>النوع: </translation>
    </message>
    <message>
        <source>Ang. correction:</source>
        <translation>تصحيح الميلان:</translation>
    </message>
    <message>
        <source>Blue Axis</source>
        <translation>المحور الأزرق</translation>
    </message>
    <message>
        <source>Yellow Axis</source>
        <translation>المحور الأصفر</translation>
    </message>
    <message>
        <source>Red Axis</source>
        <translation>المحور الأحمر</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>الإعدادات العامة</translation>
    </message>
    <message>
        <source>Reset MotionBar</source>
        <translation>إعادة تعيين MotionBar</translation>
    </message>
    <message>
        <source>Auto rotate model</source>
        <translation>تدوير النموذج تلقائيًا</translation>
    </message>
    <message>
        <source>Catalog no:</source>
        <translation>رقم الكتالوج:</translation>
    </message>
    <message>
        <source>Unaccept</source>
        <translation>إلغاء القبول</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>قبول</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>تحذير!</translation>
    </message>
    <message>
        <source>Motions libraries are not installed. Motion will not work from this reason.</source>
        <translation>مكتبات الحركة غير مثبتة. لهذا السبب لن تعمل الحركة.</translation>
    </message>
    <message>
        <source>Teeth do not have a measurements. Motion will not work from this reason.</source>
        <translation>ليس للأسنان قياسات. لهذا السبب لن تعمل الحركة.</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>الحالي</translation>
    </message>
    <message>
        <source>All teeth</source>
        <translation>كل الأسنان</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>الافتراضي</translation>
    </message>
    <message>
        <source>MotionBar position: </source>
        <translation>موضع MotionBar: </translation>
    </message>
    <message>
        <source>One jaw</source>
        <translation>فك واحد</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>الموجود</translation>
    </message>
    <message>
        <source>Replace MotionBar on:</source>
        <translation>استبدال MotionBar على:</translation>
    </message>
    <message>
        <source>Select MotionBar set to:</source>
        <translation>اختر مجموعة MotionBar لـ:</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::NoteInfoDialog</name>
    <message>
        <source>Note information</source>
        <translation>معلومات الملاحظة</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>الملاحظة</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::NotesTabWidget</name>
    <message>
        <source>General</source>
        <translation>عام</translation>
    </message>
    <message>
        <source>User notes</source>
        <translation>ملاحظات المستخدم</translation>
    </message>
    <message>
        <source>Consultation notes</source>
        <translation>ملاحظات الاستشارة</translation>
    </message>
    <message>
        <source>Doctor note</source>
        <translation>ملاحظة الطبيب</translation>
    </message>
    <message>
        <source>Notes from model directory</source>
        <translation>ملاحظات من مجلد النموذج</translation>
    </message>
    <message>
        <source>Show notes only from active model</source>
        <translation>إظهار الملاحظات من النموذج النشط فقط</translation>
    </message>
    <message>
        <source>Attachements</source>
        <translation>المرفقات</translation>
    </message>
    <message>
        <source>[The file is longer than 4 MiB; only its beginning is shown.]</source>
        <translation>[الملف أكبر من 4 ميبيبايت؛ يُعرض بدايته فقط.]</translation>
    </message>
    <message>
        <source>Add note</source>
        <translation>إضافة ملاحظة</translation>
    </message>
    <message>
        <source>The model holds 255 notes of this kind already; no note was added.</source>
        <translation>يحتوي النموذج بالفعل على 255 ملاحظة من هذا النوع؛ لم تُضف أي ملاحظة.</translation>
    </message>
    <message>
        <source>Selected note</source>
        <translation>الملاحظة المحددة</translation>
    </message>
    <message>
        <source>All notes</source>
        <translation>كل الملاحظات</translation>
    </message>
    <message>
        <source>Save notes as TXT</source>
        <translation>حفظ الملاحظات كملف TXT</translation>
    </message>
    <message>
        <source>TXT files (*.txt)</source>
        <translation>ملفات TXT (*.txt)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Unable to open selected file to write</source>
        <translation>تعذر فتح الملف المحدد للكتابة</translation>
    </message>
    <message>
        <source>Attachement PDF</source>
        <translation>مرفق PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>ملفات PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Attachement</source>
        <translation>مرفق</translation>
    </message>
    <message>
        <source>Only PDF attachements are opened; &quot;%1&quot; is not one.</source>
        <translation>تُفتح مرفقات PDF فقط؛ &quot;%1&quot; ليس منها.</translation>
    </message>
    <message>
        <source>The attachement &quot;%1&quot; could not be written to &quot;%2&quot;: %3</source>
        <translation>تعذرت كتابة المرفق &quot;%1&quot; إلى &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Remove attachement</source>
        <translation>إزالة المرفق</translation>
    </message>
    <message>
        <source>Do you want remove this attachement? Operation can not be undone!</source>
        <translation>هل تريد إزالة هذا المرفق؟ لا يمكن التراجع عن العملية!</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::Object3DPositionHelper</name>
    <message>
        <source>Object position</source>
        <translation>موضع الكائن</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>الوحدات</translation>
    </message>
    <message>
        <source>(degrees)</source>
        <translation>(درجات)</translation>
    </message>
    <message>
        <source>(mm)</source>
        <translation>(مم)</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>تدوير</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>إزاحة</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ObjectPropertiesDialog</name>
    <message>
        <source>Invert</source>
        <translation>عكس</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Object propeties</source>
        <translation>خصائص الكائن</translation>
    </message>
    <message>
        <source>Object name:</source>
        <translation>اسم الكائن:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>اللون:</translation>
    </message>
    <message>
        <source>Surface:</source>
        <translation>السطح:</translation>
    </message>
    <message>
        <source>mm^2</source>
        <translation>مم^2</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>الحجم:</translation>
    </message>
    <message>
        <source>mm^3</source>
        <translation>مم^3</translation>
    </message>
    <message>
        <source>Number of faces:</source>
        <translation>عدد الأوجه:</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::Objects3DTabWidget</name>
    <message>
        <source>Objects movements lock</source>
        <translation>قفل حركات الكائنات</translation>
    </message>
    <message>
        <source>Objects grouping lock</source>
        <translation>قفل تجميع الكائنات</translation>
    </message>
    <message>
        <source>Assign object as tooth</source>
        <translation>تعيين الكائن كسن</translation>
    </message>
    <message>
        <source>Create group from selected objects</source>
        <translation>إنشاء مجموعة من الكائنات المحددة</translation>
    </message>
    <message>
        <source>Add phantom tooth</source>
        <translation>إضافة سن وهمي</translation>
    </message>
    <message>
        <source>Unattach attachments</source>
        <translation>فصل الملحقات</translation>
    </message>
    <message>
        <source>Smooth faces above plane</source>
        <translation>تنعيم الأوجه فوق المستوى</translation>
    </message>
    <message>
        <source>Move object up to first contact</source>
        <translation>تحريك الكائن لأعلى حتى أول تماس</translation>
    </message>
    <message>
        <source>Remove small objects</source>
        <translation>إزالة الكائنات الصغيرة</translation>
    </message>
    <message>
        <source>Optimization</source>
        <translation>التحسين</translation>
    </message>
    <message>
        <source>Set nerve diameter</source>
        <translation>تعيين قطر العصب</translation>
    </message>
    <message>
        <source>Set nerve points</source>
        <translation>تعيين نقاط العصب</translation>
    </message>
    <message>
        <source>Finish nerve points</source>
        <translation>إنهاء نقاط العصب</translation>
    </message>
    <message>
        <source>Remove all hidden objects</source>
        <translation>إزالة كل الكائنات المخفية</translation>
    </message>
    <message>
        <source>Show maxilla with teeth only</source>
        <translation>إظهار الفك العلوي مع الأسنان فقط</translation>
    </message>
    <message>
        <source>Show mandible with teeth only</source>
        <translation>إظهار الفك السفلي مع الأسنان فقط</translation>
    </message>
    <message>
        <source>Create group from all visible objects</source>
        <translation>إنشاء مجموعة من كل الكائنات المرئية</translation>
    </message>
    <message>
        <source>Create group from visible objects</source>
        <translation>إنشاء مجموعة من الكائنات المرئية</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>الشفافية</translation>
    </message>
    <message>
        <source>Roots adjustemnts</source>
        <translation>تعديلات الجذور</translation>
    </message>
    <message>
        <source>Use pivot point transformations</source>
        <translation>استخدام التحويلات حول المحور</translation>
    </message>
    <message>
        <source>Object rotation</source>
        <translation>دوران الكائن</translation>
    </message>
    <message>
        <source>Object panning</source>
        <translation>تحريك الكائن</translation>
    </message>
    <message>
        <source>Reset transformation</source>
        <translation>إعادة تعيين التحويل</translation>
    </message>
    <message>
        <source>Cut error</source>
        <translation>خطأ في القطع</translation>
    </message>
    <message>
        <source>Add error</source>
        <translation>خطأ في الإضافة</translation>
    </message>
    <message>
        <source>Error during geometry cut</source>
        <translation>خطأ أثناء قطع الهندسة</translation>
    </message>
    <message>
        <source>Error during geometry add</source>
        <translation>خطأ أثناء إضافة الهندسة</translation>
    </message>
    <message>
        <source>Change object name</source>
        <translation>تغيير اسم الكائن</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>الاسم الجديد:</translation>
    </message>
    <message>
        <source>Change group name</source>
        <translation>تغيير اسم المجموعة</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>اسم المجموعة</translation>
    </message>
    <message>
        <source>Enter new group name : </source>
        <translation>أدخل اسم المجموعة الجديد : </translation>
    </message>
    <message>
        <source>%1 is already in the scene.</source>
        <translation>%1 موجود بالفعل في المشهد.</translation>
    </message>
    <message>
        <source>Export object</source>
        <translation>تصدير الكائن</translation>
    </message>
    <message>
        <source>Exporting STL file...</source>
        <translation>تصدير ملف STL...</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>خطأ في التصدير</translation>
    </message>
    <message>
        <source>Error during file export</source>
        <translation>خطأ أثناء تصدير الملف</translation>
    </message>
    <message>
        <source>Confirm upload</source>
        <translation>تأكيد الرفع</translation>
    </message>
    <message>
        <source>Please confirm that you would like to upload &quot;%1&quot;</source>
        <translation>يرجى تأكيد رغبتك في رفع &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Exporting STL file to upload...</source>
        <translation>تصدير ملف STL للرفع...</translation>
    </message>
    <message>
        <source>File upload</source>
        <translation>رفع الملف</translation>
    </message>
    <message>
        <source>Object exported. Do not turn off computer before next message will appear.
Please check you mailbox in next 1 hour</source>
        <translation>تم تصدير الكائن. لا تطفئ الحاسوب قبل ظهور الرسالة التالية.
يرجى التحقق من بريدك خلال الساعة القادمة</translation>
    </message>
    <message>
        <source>Face treshold:</source>
        <translation>عتبة الأوجه:</translation>
    </message>
    <message>
        <source>Change nerve diameter</source>
        <translation>تغيير قطر العصب</translation>
    </message>
    <message>
        <source>Diameter:</source>
        <translation>القطر:</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>استبدال</translation>
    </message>
    <message>
        <source>Selected tooth exist. Do you want replace present tooth?</source>
        <translation>السن المحدد موجود. هل تريد استبدال السن الحالي؟</translation>
    </message>
    <message>
        <source>Tooth: </source>
        <translation>السن: </translation>
    </message>
    <message>
        <source>(Phantom)</source>
        <translation>(وهمي)</translation>
    </message>
    <message>
        <source>The phantom of tooth %1 could not be made.</source>
        <translation>تعذر إنشاء السن الوهمي %1.</translation>
    </message>
    <message>
        <source>Nerve</source>
        <translation>العصب</translation>
    </message>
    <message>
        <source>Object movements lock</source>
        <translation>قفل حركات الكائن</translation>
    </message>
    <message>
        <source>Object grouping lock</source>
        <translation>قفل تجميع الكائن</translation>
    </message>
    <message>
        <source>Object movements are already locked!</source>
        <translation>حركات الكائنات مقفلة بالفعل!</translation>
    </message>
    <message>
        <source>Object grouping are already locked!</source>
        <translation>تجميع الكائنات مقفل بالفعل!</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::OptimizeDialog</name>
    <message>
        <source>Optimization</source>
        <translation>التحسين</translation>
    </message>
    <message>
        <source>Face treshold:</source>
        <translation>عتبة الأوجه:</translation>
    </message>
    <message>
        <source>Min angle:</source>
        <translation>أدنى زاوية:</translation>
    </message>
    <message>
        <source>Min triangle edge:</source>
        <translation>أدنى حافة مثلث:</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::OrientationTabWidget</name>
    <message>
        <source>Pick orientation points</source>
        <translation>اختر نقاط الاتجاه</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>Frankfort plane:</source>
        <translation>مستوى فرانكفورت:</translation>
    </message>
    <message>
        <source>Two Porion points</source>
        <translation>نقطتا Porion</translation>
    </message>
    <message>
        <source>Two Orbitale points</source>
        <translation>نقطتا Orbitale</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>أمام</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>يسار</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>يمين</translation>
    </message>
    <message>
        <source>Natural head positioning</source>
        <translation>الوضع الطبيعي للرأس</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PARIndexBuccalOcclusionWidget</name>
    <message>
        <source>PAR Index buccal occlusion</source>
        <translation>مؤشر PAR الإطباق الخلفي</translation>
    </message>
    <message>
        <source>Antero - posterior</source>
        <translation>أمامي - خلفي</translation>
    </message>
    <message>
        <source>Good interdigitation Class I,II and III</source>
        <translation>تشابك جيد من الصنف الأول والثاني والثالث</translation>
    </message>
    <message>
        <source>Less than half unit discrepancy</source>
        <translation>تباين أقل من نصف وحدة</translation>
    </message>
    <message>
        <source>Half a unit discrepancy (cusp to cusp)</source>
        <translation>تباين نصف وحدة (حدبة على حدبة)</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>عمودي</translation>
    </message>
    <message>
        <source>No discrepancy in intercuspation</source>
        <translation>لا تباين في التشابك</translation>
    </message>
    <message>
        <source>Lateral open bite on at least two teeth greater than 2mm</source>
        <translation>عضة مفتوحة جانبية على سنين على الأقل أكبر من 2 مم</translation>
    </message>
    <message>
        <source>Transverse</source>
        <translation>عرضي</translation>
    </message>
    <message>
        <source>No cross-bite</source>
        <translation>لا توجد عضة معكوسة</translation>
    </message>
    <message>
        <source>Cross-bite tendency</source>
        <translation>ميل إلى العضة المعكوسة</translation>
    </message>
    <message>
        <source>Single tooth in cross-bite</source>
        <translation>سن واحد في عضة معكوسة</translation>
    </message>
    <message>
        <source>More than one tooth in cross-bite</source>
        <translation>أكثر من سن واحد في عضة معكوسة</translation>
    </message>
    <message>
        <source>More than one tooth in scissor bite</source>
        <translation>أكثر من سن واحد في عضة مقصية</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PARIndexCenterlineWidget</name>
    <message>
        <source>PAR Index centerline</source>
        <translation>مؤشر PAR الخط المتوسط</translation>
    </message>
    <message>
        <source>Centerline</source>
        <translation>الخط المتوسط</translation>
    </message>
    <message>
        <source>Coincident and up to one-quarter lower incisor width</source>
        <translation>متطابق وحتى ربع عرض القاطع السفلي</translation>
    </message>
    <message>
        <source>One-quarter to one-half lower incisor width</source>
        <translation>من ربع إلى نصف عرض القاطع السفلي</translation>
    </message>
    <message>
        <source>Greater than one-half lower incisor width</source>
        <translation>أكثر من نصف عرض القاطع السفلي</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PARIndexOverbiteWidget</name>
    <message>
        <source>PAR Index overbite</source>
        <translation>مؤشر PAR التراكب العمودي</translation>
    </message>
    <message>
        <source>Open bite</source>
        <translation>عضة مفتوحة</translation>
    </message>
    <message>
        <source>No open bite</source>
        <translation>لا توجد عضة مفتوحة</translation>
    </message>
    <message>
        <source>From measurement</source>
        <translation>من القياس</translation>
    </message>
    <message>
        <source>Make overbite</source>
        <translation>إجراء التراكب العمودي</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>التراكب العمودي</translation>
    </message>
    <message>
        <source>Less than or equal to one third coverage of the lower incisor</source>
        <translation>تغطية أقل من أو تساوي ثلث القاطع السفلي</translation>
    </message>
    <message>
        <source>Greater than one-third, but less than two-thirds coverage of the lower incisor</source>
        <translation>تغطية أكبر من الثلث لكن أقل من ثلثي القاطع السفلي</translation>
    </message>
    <message>
        <source>Greater then two-thirds coverage of the lower incisor</source>
        <translation>تغطية أكبر من ثلثي القاطع السفلي</translation>
    </message>
    <message>
        <source>Greater than or equal of full tooth coverage</source>
        <translation>تغطية أكبر من أو تساوي السن بالكامل</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>إظهار</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PARIndexOverjetWidget</name>
    <message>
        <source>PAR Index overjet</source>
        <translation>مؤشر PAR البروز الأفقي</translation>
    </message>
    <message>
        <source>Overjet</source>
        <translation>البروز الأفقي</translation>
    </message>
    <message>
        <source>From measurement</source>
        <translation>من القياس</translation>
    </message>
    <message>
        <source>Make overjet</source>
        <translation>إجراء البروز الأفقي</translation>
    </message>
    <message>
        <source>Anterior cross bites</source>
        <translation>العضات المعكوسة الأمامية</translation>
    </message>
    <message>
        <source>No discrepancy</source>
        <translation>لا يوجد تباين</translation>
    </message>
    <message>
        <source>One or more teeth edge to edge</source>
        <translation>سن واحد أو أكثر حافة على حافة</translation>
    </message>
    <message>
        <source>One single tooth in cross-bite</source>
        <translation>سن واحد في عضة معكوسة</translation>
    </message>
    <message>
        <source>Two teeth in cross-bite</source>
        <translation>سنان في عضة معكوسة</translation>
    </message>
    <message>
        <source>More than two teeth in cross-bite</source>
        <translation>أكثر من سنين في عضة معكوسة</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>إظهار</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PARIndexSegmentSumWidget</name>
    <message>
        <source>PAR Index segment</source>
        <translation>مؤشر PAR القطعة</translation>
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
        <translation>تموضع زرعات الفك العلوي</translation>
    </message>
    <message>
        <source>Mandible implant positioning</source>
        <translation>تموضع زرعات الفك السفلي</translation>
    </message>
    <message>
        <source>Change size</source>
        <translation>تغيير الحجم</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>الحجم:</translation>
    </message>
    <message>
        <source>Th:</source>
        <translation>السماكة:</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>مم</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>القيمة</translation>
    </message>
    <message>
        <source>Hu</source>
        <translation>HU</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>زيادة الحدة</translation>
    </message>
    <message>
        <source>Add implant</source>
        <translation>إضافة زرعة</translation>
    </message>
    <message>
        <source>Add mandible implant</source>
        <translation>إضافة غرسة للفك السفلي</translation>
    </message>
    <message>
        <source>Add maxilla implant</source>
        <translation>إضافة غرسة للفك العلوي</translation>
    </message>
    <message>
        <source>Add point after</source>
        <translation>إضافة نقطة بعد</translation>
    </message>
    <message>
        <source>Add point before</source>
        <translation>إضافة نقطة قبل</translation>
    </message>
    <message>
        <source>Finish nerve points</source>
        <translation>إنهاء نقاط العصب</translation>
    </message>
    <message>
        <source>Remove point</source>
        <translation>إزالة النقطة</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PanoramicWidget</name>
    <message>
        <source>Change thickness</source>
        <translation>تغيير السماكة</translation>
    </message>
    <message>
        <source>Thickness:</source>
        <translation>السماكة:</translation>
    </message>
    <message>
        <source>Change distanse between slices</source>
        <translation>تغيير المسافة بين الشرائح</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>المسافة:</translation>
    </message>
    <message>
        <source>Th:</source>
        <translation>السماكة:</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>مم</translation>
    </message>
    <message>
        <source>Sl:</source>
        <translation>المسافة:</translation>
    </message>
    <message>
        <source>MPR</source>
        <translation>MPR</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>القيمة</translation>
    </message>
    <message>
        <source>Hu</source>
        <translation>HU</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>زيادة الحدة</translation>
    </message>
    <message>
        <source>[mm]</source>
        <translation>[مم]</translation>
    </message>
    <message>
        <source>Add implant</source>
        <translation>إضافة زرعة</translation>
    </message>
    <message>
        <source>Add mandible implant</source>
        <translation>إضافة غرسة للفك السفلي</translation>
    </message>
    <message>
        <source>Add maxilla implant</source>
        <translation>إضافة غرسة للفك العلوي</translation>
    </message>
    <message>
        <source>Add point after</source>
        <translation>إضافة نقطة بعد</translation>
    </message>
    <message>
        <source>Add point before</source>
        <translation>إضافة نقطة قبل</translation>
    </message>
    <message>
        <source>Finish nerve points</source>
        <translation>إنهاء نقاط العصب</translation>
    </message>
    <message>
        <source>Remove point</source>
        <translation>إزالة النقطة</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PasswordDialog</name>
    <message>
        <source>Ok</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>Repeat password</source>
        <translation>تكرار كلمة المرور</translation>
    </message>
    <message>
        <source>Password is too short (at least 5 characters)!</source>
        <translation>كلمة المرور قصيرة جدًا (5 أحرف على الأقل)!</translation>
    </message>
    <message>
        <source>Passwords do not match!</source>
        <translation>كلمتا المرور غير متطابقتين!</translation>
    </message>
    <message>
        <source>Password is incorrect!</source>
        <translation>كلمة المرور غير صحيحة!</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PersonalInformationDialog</name>
    <message>
        <source>Personal information</source>
        <translation>المعلومات الشخصية</translation>
    </message>
    <message>
        <source>General</source>
        <translation>عام</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>الاسم:</translation>
    </message>
    <message>
        <source>Surname:</source>
        <translation>اسم العائلة:</translation>
    </message>
    <message>
        <source>PESEL:</source>
        <translation>الرقم الوطني:</translation>
    </message>
    <message>
        <source>Born</source>
        <translation>تاريخ الميلاد</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>التاريخ:</translation>
    </message>
    <message>
        <source>Place:</source>
        <translation>المكان:</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>الاتصال</translation>
    </message>
    <message>
        <source>Phone:</source>
        <translation>الهاتف:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>البريد الإلكتروني:</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>الملاحظة</translation>
    </message>
    <message>
        <source>Questionnaire</source>
        <translation>الاستبيان</translation>
    </message>
    <message>
        <source>Questionnaire no filled yet</source>
        <translation>لم يُملأ الاستبيان بعد</translation>
    </message>
    <message>
        <source>Fill data from pool</source>
        <translation>ملء البيانات من المخزون</translation>
    </message>
    <message>
        <source>Adress</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>الشارع</translation>
    </message>
    <message>
        <source>House</source>
        <translation>رقم المنزل</translation>
    </message>
    <message>
        <source>City</source>
        <translation>المدينة</translation>
    </message>
    <message>
        <source>Post code</source>
        <translation>الرمز البريدي</translation>
    </message>
    <message>
        <source>Treatment</source>
        <translation>العلاج</translation>
    </message>
    <message>
        <source>Treatment completed</source>
        <translation>اكتمل العلاج</translation>
    </message>
    <message>
        <source>Treatment start</source>
        <translation>بداية العلاج</translation>
    </message>
    <message>
        <source>Treatment end</source>
        <translation>نهاية العلاج</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>الصورة</translation>
    </message>
    <message>
        <source>Pick photo from model pictures</source>
        <translation>اختيار صورة من صور النموذج</translation>
    </message>
    <message>
        <source>Pick photo from disc</source>
        <translation>اختيار صورة من القرص</translation>
    </message>
    <message>
        <source>Document archive</source>
        <translation>أرشيف المستندات</translation>
    </message>
    <message>
        <source>Add scan</source>
        <translation>إضافة مسح ضوئي</translation>
    </message>
    <message>
        <source>Open patient model</source>
        <translation>فتح نموذج المريض</translation>
    </message>
    <message>
        <source>Guardians</source>
        <translation>أولياء الأمور</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Nowy pacjent</source>
        <translation>مريض جديد</translation>
    </message>
    <message>
        <source>Patient:</source>
        <translation>المريض:</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>غير محدد</translation>
    </message>
    <message>
        <source>Quit without saving</source>
        <translation>خروج دون حفظ</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>اختيار صورة</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Select picture</source>
        <translation>اختيار صورة</translation>
    </message>
    <message>
        <source>Image files (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</source>
        <translation>ملفات الصور (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</translation>
    </message>
    <message>
        <source>Add picture to the model</source>
        <translation>إضافة صورة إلى النموذج</translation>
    </message>
    <message>
        <source>File load error. Format is not recognizable.</source>
        <translation>خطأ في تحميل الملف. التنسيق غير معروف.</translation>
    </message>
    <message>
        <source>Please fill at least name and surname fields!</source>
        <translation>يرجى ملء حقلي الاسم واسم العائلة على الأقل!</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>تحذير!</translation>
    </message>
    <message>
        <source>Do you really want to add this patient without telephone number?</source>
        <translation>هل تريد حقًا إضافة هذا المريض دون رقم هاتف؟</translation>
    </message>
    <message>
        <source>Confirm quiting</source>
        <translation>تأكيد الخروج</translation>
    </message>
    <message>
        <source>Are you sure you want to quit without saving?</source>
        <translation>هل أنت متأكد أنك تريد الخروج دون حفظ؟</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PhantomToothDialog</name>
    <message>
        <source>Use phantom</source>
        <translation>استخدام سن وهمي</translation>
    </message>
    <message>
        <source>Use cuboid</source>
        <translation>استخدام متوازي مستطيلات</translation>
    </message>
    <message>
        <source>Use mirrored</source>
        <translation>استخدام الانعكاس</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>قبول</translation>
    </message>
    <message>
        <source>Choose phantom teeth</source>
        <translation>اختيار الأسنان الوهمية</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>السن %1</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PictureInfoDialog</name>
    <message>
        <source>Picture information</source>
        <translation>معلومات الصورة</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>البادئة</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <source>Append name</source>
        <translation>إلحاق الاسم</translation>
    </message>
    <message>
        <source>Allow add predefined name to file name</source>
        <translation>السماح بإضافة اسم محدد مسبقًا إلى اسم الملف</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>معايرة</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>اقتصاص</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>تدوير</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>التعديل</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>إنهاء</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Cancel all</source>
        <translation>إلغاء الكل</translation>
    </message>
    <message>
        <source>Crop picture</source>
        <translation>اقتصاص الصورة</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PictureTabWidget</name>
    <message>
        <source>Filter</source>
        <translation>المرشح</translation>
    </message>
    <message>
        <source>Take picture</source>
        <translation>التقاط صورة</translation>
    </message>
    <message>
        <source>Add picture</source>
        <translation>إضافة صورة</translation>
    </message>
    <message>
        <source>Export picture</source>
        <translation>تصدير الصورة</translation>
    </message>
    <message>
        <source>Export all pictures</source>
        <translation>تصدير كل الصور</translation>
    </message>
    <message>
        <source>Calibrate picture</source>
        <translation>معايرة الصورة</translation>
    </message>
    <message>
        <source>Crop picture</source>
        <translation>اقتصاص الصورة</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>تدوير</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>التعديلات</translation>
    </message>
    <message>
        <source>Set as smile design</source>
        <translation>تعيين كتصميم ابتسامة</translation>
    </message>
    <message>
        <source>Set as personal</source>
        <translation>تعيين كشخصية</translation>
    </message>
    <message>
        <source>Print picture</source>
        <translation>طباعة الصورة</translation>
    </message>
    <message>
        <source>Show external pictures</source>
        <translation>إظهار الصور الخارجية</translation>
    </message>
    <message>
        <source>Show pictures from model directory</source>
        <translation>إظهار الصور من مجلد النموذج</translation>
    </message>
    <message>
        <source>Show pictures only from active model</source>
        <translation>إظهار الصور من النموذج النشط فقط</translation>
    </message>
    <message>
        <source>Generate cephalometry picture</source>
        <translation>إنشاء صورة قياس الرأس</translation>
    </message>
    <message>
        <source>Set as cephalogram</source>
        <translation>تعيين كصورة رأس جانبية</translation>
    </message>
    <message>
        <source>Change picture name and description</source>
        <translation>تغيير اسم الصورة ووصفها</translation>
    </message>
    <message>
        <source>Remove picture</source>
        <translation>إزالة الصورة</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>تدوير لليسار</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>تدوير لليمين</translation>
    </message>
    <message>
        <source>Mirror horizontaly</source>
        <translation>عكس أفقيًا</translation>
    </message>
    <message>
        <source>Mirror verticaly</source>
        <translation>عكس عموديًا</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>تحريك لأعلى</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>تحريك لأسفل</translation>
    </message>
    <message>
        <source>Show as floating window</source>
        <translation>إظهار كنافذة عائمة</translation>
    </message>
    <message>
        <source>Compare with model</source>
        <translation>مقارنة مع النموذج</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>الخلفية</translation>
    </message>
    <message>
        <source>Foreground</source>
        <translation>المقدمة</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>يسار</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>يمين</translation>
    </message>
    <message>
        <source>Reset picture planes</source>
        <translation>إعادة تعيين مستويات الصور</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; cannot be a file name: it must not be empty or hold &quot;/&quot;, &quot;\&quot;, &quot;..&quot; or control characters.</source>
        <translation>لا يمكن أن يكون الاسم &quot;%1&quot; اسم ملف: يجب ألا يكون فارغًا أو يحتوي على &quot;/&quot; أو &quot;\&quot; أو &quot;..&quot; أو أحرف تحكم.</translation>
    </message>
    <message>
        <source>Picture name</source>
        <translation>اسم الصورة</translation>
    </message>
    <message>
        <source>Picture already exists</source>
        <translation>الصورة موجودة بالفعل</translation>
    </message>
    <message>
        <source>Please change name of the picture</source>
        <translation>يرجى تغيير اسم الصورة</translation>
    </message>
    <message>
        <source>The picture file %1 could not be renamed.</source>
        <translation>تعذرت إعادة تسمية ملف الصورة %1.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>سؤال</translation>
    </message>
    <message>
        <source>Do you want delete picture &quot;%1&quot;?</source>
        <translation>هل تريد حذف الصورة &quot;%1&quot;؟</translation>
    </message>
    <message>
        <source>The picture file %1 could not be removed.</source>
        <translation>تعذرت إزالة ملف الصورة %1.</translation>
    </message>
    <message>
        <source>Selected picture</source>
        <translation>الصورة المحددة</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Apply to new</source>
        <translation>تطبيق على الجديد</translation>
    </message>
    <message>
        <source>The picture of the view could not be saved to %1.</source>
        <translation>تعذر حفظ صورة العرض إلى %1.</translation>
    </message>
    <message>
        <source>No temporary file can be made in %1.</source>
        <translation>لا يمكن إنشاء ملف مؤقت في %1.</translation>
    </message>
    <message>
        <source>Add picture to the model</source>
        <translation>إضافة صورة إلى النموذج</translation>
    </message>
    <message>
        <source>File load error</source>
        <translation>خطأ في تحميل الملف</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)</source>
        <translation>ملفات الصور (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)</translation>
    </message>
    <message>
        <source>File load error. Format is not recognizable.</source>
        <translation>خطأ في تحميل الملف. التنسيق غير معروف.</translation>
    </message>
    <message>
        <source>Image files (*.%1)</source>
        <translation>ملفات الصور (*.%1)</translation>
    </message>
    <message>
        <source>File save error: %1</source>
        <translation>خطأ في حفظ الملف: %1</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PictureWidget</name>
    <message>
        <source>Head</source>
        <translation>الرأس</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>القدمان</translation>
    </message>
    <message>
        <source>Posterior</source>
        <translation>خلفي</translation>
    </message>
    <message>
        <source>Anterior</source>
        <translation>أمامي</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PlaneToPlaneMeasurementWidget</name>
    <message>
        <source>Plane to plane measurement</source>
        <translation>قياس مستوى إلى مستوى</translation>
    </message>
    <message>
        <source>First plane</source>
        <translation>المستوى الأول</translation>
    </message>
    <message>
        <source>Second plane</source>
        <translation>المستوى الثاني</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ProjectOnPlaneWidget</name>
    <message>
        <source>Project on plane</source>
        <translation>إسقاط على المستوى</translation>
    </message>
    <message>
        <source>Project measurements on plane</source>
        <translation>إسقاط القياسات على المستوى</translation>
    </message>
    <message>
        <source>Project maxilla teeth measurements on plane</source>
        <translation>إسقاط قياسات أسنان الفك العلوي على المستوى</translation>
    </message>
    <message>
        <source>Project mandible teeth measurements on plane</source>
        <translation>إسقاط قياسات أسنان الفك السفلي على المستوى</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>none</source>
        <translation>لا شيء</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::RotatePictureWidget</name>
    <message>
        <source>Rotate</source>
        <translation>تدوير</translation>
    </message>
    <message>
        <source>Crop automaticly</source>
        <translation>اقتصاص تلقائي</translation>
    </message>
    <message>
        <source>Mirror verticaly</source>
        <translation>عكس عموديًا</translation>
    </message>
    <message>
        <source>Mirror horizontaly</source>
        <translation>عكس أفقيًا</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>تدوير لليمين</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>تدوير لليسار</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::RusianCardWizard</name>
    <message>
        <source>Pick photo from model pictures</source>
        <translation>اختيار صورة من صور النموذج</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>اختيار صورة</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::RusianPluginTabWidget</name>
    <message>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>No cephalometry has been made</source>
        <translation>لم يُجرَ أي قياس رأس</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::STLImportDialog</name>
    <message>
        <source>Center 3D geometry</source>
        <translation>توسيط الهندسة ثلاثية الأبعاد</translation>
    </message>
    <message>
        <source>Invert 3D geometry</source>
        <translation>عكس الهندسة ثلاثية الأبعاد</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>STL Import options</source>
        <translation>خيارات استيراد STL</translation>
    </message>
    <message>
        <source>Select file import options</source>
        <translation>اختر خيارات استيراد الملف</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>المقياس:</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::SavePrintToFileDialog</name>
    <message>
        <source>File format</source>
        <translation>تنسيق الملف</translation>
    </message>
    <message>
        <source>Save to CSV</source>
        <translation>حفظ إلى CSV</translation>
    </message>
    <message>
        <source>Save to PDF</source>
        <translation>حفظ إلى PDF</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ScanBodiesLibraryDialog</name>
    <message>
        <source>Scan bodies library</source>
        <translation>مكتبة أجسام المسح</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>Use Scan body</source>
        <translation>استخدام جسم المسح</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Scan bodies import</source>
        <translation>استيراد أجسام المسح</translation>
    </message>
    <message>
        <source>Found %1 scan bodies ready to import</source>
        <translation>تم العثور على %1 جسم مسح جاهز للاستيراد</translation>
    </message>
    <message>
        <source>Error during importing library</source>
        <translation>خطأ أثناء استيراد المكتبة</translation>
    </message>
    <message>
        <source>Imported %1 scan bodies.
Skiped %2 scan bodies.
Overwritten %3 scan bodies.</source>
        <translation>تم استيراد %1 جسم مسح.
تم تخطي %2 جسم مسح.
تم استبدال %3 جسم مسح.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ScrollTextWidget</name>
    <message>
        <source>Edit note</source>
        <translation>تحرير الملاحظة</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::SelectionTabWidget</name>
    <message>
        <source>Selection</source>
        <translation>التحديد</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>بدء</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>عكس</translation>
    </message>
    <message>
        <source>Brush size:</source>
        <translation>حجم الفرشاة:</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::SemiAutomaticSetupDialog</name>
    <message>
        <source>Semi automatic setup settings</source>
        <translation>إعدادات الإعداد شبه التلقائي</translation>
    </message>
    <message>
        <source>Current contour length: </source>
        <translation>طول المحيط الحالي: </translation>
    </message>
    <message>
        <source>Current width 3-3: </source>
        <translation>العرض الحالي 3-3: </translation>
    </message>
    <message>
        <source>Current width 6-6: </source>
        <translation>العرض الحالي 6-6: </translation>
    </message>
    <message>
        <source>Current height: </source>
        <translation>الارتفاع الحالي: </translation>
    </message>
    <message>
        <source>Current length: </source>
        <translation>الطول الحالي: </translation>
    </message>
    <message>
        <source>Upper arch</source>
        <translation>القوس العلوي</translation>
    </message>
    <message>
        <source>Lower arch</source>
        <translation>القوس السفلي</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>بدء</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Select brackets library</source>
        <translation>اختيار مكتبة الحاصرات</translation>
    </message>
    <message>
        <source>Brackets</source>
        <translation>الحاصرات</translation>
    </message>
    <message>
        <source>Please select bracket set for upper arch</source>
        <translation>يرجى اختيار مجموعة الحاصرات للقوس العلوي</translation>
    </message>
    <message>
        <source>Please select bracket set for lower arch</source>
        <translation>يرجى اختيار مجموعة الحاصرات للقوس السفلي</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::SendFeedbackDialog</name>
    <message>
        <source>Send feedback</source>
        <translation>إرسال ملاحظات</translation>
    </message>
    <message>
        <source> User info </source>
        <translation> معلومات المستخدم </translation>
    </message>
    <message>
        <source> Feedback info </source>
        <translation> معلومات الملاحظات </translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>الاسم:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>البريد الإلكتروني:</translation>
    </message>
    <message>
        <source>Telephone:</source>
        <translation>الهاتف:</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>الموضوع:</translation>
    </message>
    <message>
        <source>Send this feedback also to my email</source>
        <translation>إرسال هذه الملاحظات إلى بريدي الإلكتروني أيضًا</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>إرسال</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Email error</source>
        <translation>خطأ في البريد الإلكتروني</translation>
    </message>
    <message>
        <source>Email is incorrect. Please check and enter again</source>
        <translation>البريد الإلكتروني غير صحيح. يرجى التحقق وإدخاله مرة أخرى</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>الخادم</translation>
    </message>
    <message>
        <source>The mail account is not set up.</source>
        <translation>حساب البريد غير مُعد.</translation>
    </message>
    <message>
        <source>Message sent!

</source>
        <translation>تم إرسال الرسالة!

</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ShortcutsDialog</name>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>Assign</source>
        <translation>تعيين</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>استعادة الافتراضي</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>موافق</translation>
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
        <translation>تحديد الاختصارات</translation>
    </message>
    <message>
        <source>Assign new shortcut</source>
        <translation>تعيين اختصار جديد</translation>
    </message>
    <message>
        <source>Shortcut for selected operation:</source>
        <translation>اختصار العملية المحددة:</translation>
    </message>
    <message>
        <source>New shortcut is already assigned to:</source>
        <translation>الاختصار الجديد معيّن بالفعل إلى:</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ShownModelName</name>
    <message>
        <source>SETUP</source>
        <translation>الإعداد</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::SurgeryTabWidget</name>
    <message>
        <source>Cut 3D object by planes</source>
        <translation>قطع الكائن ثلاثي الأبعاد بالمستويات</translation>
    </message>
    <message>
        <source>Cut (inside)</source>
        <translation>قطع (الداخل)</translation>
    </message>
    <message>
        <source>Cut (outside)</source>
        <translation>قطع (الخارج)</translation>
    </message>
    <message>
        <source>Cut (upper part)</source>
        <translation>قطع (الجزء العلوي)</translation>
    </message>
    <message>
        <source>Cut (lower part)</source>
        <translation>قطع (الجزء السفلي)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>No point of the cutting polygon is picked yet. Pick its points with right clicks in a 3D view.</source>
        <translation>لم تُختر أي نقطة من مضلع القطع بعد. اختر نقاطه بالنقر بالزر الأيمن في عرض ثلاثي الأبعاد.</translation>
    </message>
    <message>
        <source>The edge from the last point back to the first crosses another edge of the polygon. Cancel and pick the points again.</source>
        <translation>الضلع من النقطة الأخيرة إلى الأولى يتقاطع مع ضلع آخر من المضلع. ألغِ واختر النقاط مرة أخرى.</translation>
    </message>
    <message>
        <source>Check if plane &apos;back&apos; and &apos;front&apos; positions are outside object structure</source>
        <translation>تحقق من أن مواضع المستويين &apos;الخلفي&apos; و&apos;الأمامي&apos; خارج بنية الكائن</translation>
    </message>
    <message>
        <source>Cutting 3D object error</source>
        <translation>خطأ في قطع الكائن ثلاثي الأبعاد</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::SurgicalGuideDialog</name>
    <message>
        <source>Surgical Guide</source>
        <translation>الدليل الجراحي</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>Patient name</source>
        <translation>اسم المريض</translation>
    </message>
    <message>
        <source>Journal number</source>
        <translation>رقم السجل</translation>
    </message>
    <message>
        <source>Virtual surgery plan type</source>
        <translation>نوع خطة الجراحة الافتراضية</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>الفك العلوي</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>الفك السفلي</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>كلاهما</translation>
    </message>
    <message>
        <source>Lower jaw objects</source>
        <translation>كائنات الفك السفلي</translation>
    </message>
    <message>
        <source>Before treatment objects</source>
        <translation>الكائنات قبل العلاج</translation>
    </message>
    <message>
        <source>After treatment objects</source>
        <translation>الكائنات بعد العلاج</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::TabVisibility</name>
    <message>
        <source>Move tab up</source>
        <translation>تحريك علامة التبويب لأعلى</translation>
    </message>
    <message>
        <source>Move tab down</source>
        <translation>تحريك علامة التبويب لأسفل</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::TakePictureDialog</name>
    <message>
        <source>Take picture</source>
        <translation>التقاط صورة</translation>
    </message>
    <message>
        <source>Picture location</source>
        <translation>موقع الصور</translation>
    </message>
    <message>
        <source>Inside model file</source>
        <translation>داخل ملف النموذج</translation>
    </message>
    <message>
        <source>In global picture directory</source>
        <translation>في مجلد الصور العام</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Keep proportion</source>
        <translation>الحفاظ على التناسب</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>بكسل</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>بوصة</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>العرض</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>الارتفاع</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>الجودة</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>منخفضة</translation>
    </message>
    <message>
        <source>High</source>
        <translation>عالية</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::TeethSegmentationBatchDialog</name>
    <message>
        <source>Add files</source>
        <translation>إضافة ملفات</translation>
    </message>
    <message>
        <source>Remove unselected files</source>
        <translation>إزالة الملفات غير المحددة</translation>
    </message>
    <message>
        <source>Select none</source>
        <translation>إلغاء تحديد الكل</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Teeth segmentation batch mode</source>
        <translation>وضع تقسيم الأسنان دفعة واحدة</translation>
    </message>
    <message>
        <source>Added files</source>
        <translation>الملفات المضافة</translation>
    </message>
    <message>
        <source>Adding files to batch mode</source>
        <translation>إضافة ملفات إلى وضع الدفعة</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>تحديد الكل</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::TextureQualityDialog</name>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Low quality</source>
        <translation>جودة منخفضة</translation>
    </message>
    <message>
        <source>Standard quality</source>
        <translation>جودة قياسية</translation>
    </message>
    <message>
        <source>High quality (requires more VRAM on graphics card)</source>
        <translation>جودة عالية (تتطلب ذاكرة VRAM أكبر على بطاقة الرسوميات)</translation>
    </message>
    <message>
        <source>Volume texture quality</source>
        <translation>جودة نسيج الحجم</translation>
    </message>
    <message>
        <source>Select quality of volume visualization</source>
        <translation>اختر جودة عرض الحجم</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::TipDialog</name>
    <message>
        <source>Tips</source>
        <translation>تلميحات</translation>
    </message>
    <message>
        <source>Show tips</source>
        <translation>إظهار التلميحات</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ToothChart</name>
    <message>
        <source>Tooth %1</source>
        <translation>السن %1</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ToothColorPicker</name>
    <message>
        <source>Tooth color</source>
        <translation>لون السن</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>لوحة الألوان</translation>
    </message>
    <message>
        <source>Apply to all teeth</source>
        <translation>تطبيق على كل الأسنان</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Custom color</source>
        <translation>لون مخصص</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::TreatmentScheduleWizard</name>
    <message>
        <source>Treatment schedule</source>
        <translation>خطة العلاج</translation>
    </message>
    <message>
        <source>1. Main problem</source>
        <translation>1. المشكلة الرئيسية</translation>
    </message>
    <message>
        <source>2. Do this person need pre-treatment orthodontic?</source>
        <translation>2. هل يحتاج هذا الشخص إلى علاج ما قبل التقويم؟</translation>
    </message>
    <message>
        <source>3. Diagnosis</source>
        <translation>3. التشخيص</translation>
    </message>
    <message>
        <source>4. Treatment schedule</source>
        <translation>4. خطة العلاج</translation>
    </message>
    <message>
        <source>5. Other info</source>
        <translation>5. معلومات أخرى</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>اسم الجهاز</translation>
    </message>
    <message>
        <source>Device time</source>
        <translation>مدة الجهاز</translation>
    </message>
    <message>
        <source>Add device</source>
        <translation>إضافة جهاز</translation>
    </message>
    <message>
        <source>Save device</source>
        <translation>حفظ الجهاز</translation>
    </message>
    <message>
        <source>Remove selected device</source>
        <translation>إزالة الجهاز المحدد</translation>
    </message>
    <message>
        <source>Please fill device&apos;s name</source>
        <translation>يرجى إدخال اسم الجهاز</translation>
    </message>
    <message>
        <source>Add device info</source>
        <translation>إضافة معلومات الجهاز</translation>
    </message>
    <message>
        <source>Wire name</source>
        <translation>اسم السلك</translation>
    </message>
    <message>
        <source>Wire time</source>
        <translation>مدة السلك</translation>
    </message>
    <message>
        <source>Add Wire</source>
        <translation>إضافة سلك</translation>
    </message>
    <message>
        <source>Save Wire</source>
        <translation>حفظ السلك</translation>
    </message>
    <message>
        <source>Remove selected Wire</source>
        <translation>إزالة السلك المحدد</translation>
    </message>
    <message>
        <source>Please fill wire&apos;s name</source>
        <translation>يرجى إدخال اسم السلك</translation>
    </message>
    <message>
        <source>Add wire info</source>
        <translation>إضافة معلومات السلك</translation>
    </message>
    <message>
        <source>Treatment name</source>
        <translation>اسم العلاج</translation>
    </message>
    <message>
        <source>Treatment time</source>
        <translation>مدة العلاج</translation>
    </message>
    <message>
        <source>Add Treatment</source>
        <translation>إضافة علاج</translation>
    </message>
    <message>
        <source>Save Treatment</source>
        <translation>حفظ العلاج</translation>
    </message>
    <message>
        <source>Remove selected Treatment</source>
        <translation>إزالة العلاج المحدد</translation>
    </message>
    <message>
        <source>Please fill treatment&apos;s name</source>
        <translation>يرجى إدخال اسم العلاج</translation>
    </message>
    <message>
        <source>Add treatment info</source>
        <translation>إضافة معلومات العلاج</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>Treatment goal</source>
        <translation>هدف العلاج</translation>
    </message>
    <message>
        <source>Treatment main description</source>
        <translation>الوصف الرئيسي للعلاج</translation>
    </message>
    <message>
        <source>Used brackets</source>
        <translation>الحاصرات المستخدمة</translation>
    </message>
    <message>
        <source>Used medical devices</source>
        <translation>الأجهزة الطبية المستخدمة</translation>
    </message>
    <message>
        <source>Wires</source>
        <translation>الأسلاك</translation>
    </message>
    <message>
        <source>Visits frequency</source>
        <translation>تكرار الزيارات</translation>
    </message>
    <message>
        <source>Additional treatments</source>
        <translation>العلاجات الإضافية</translation>
    </message>
    <message>
        <source>Treatment recomendations</source>
        <translation>توصيات العلاج</translation>
    </message>
    <message>
        <source>Retention recomendations</source>
        <translation>توصيات التثبيت</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <source>Defined sequences</source>
        <translation>التسلسلات المحددة</translation>
    </message>
    <message>
        <source>Add sequence for crowding &lt; 4 mm</source>
        <translation>إضافة تسلسل للازدحام &lt; 4 مم</translation>
    </message>
    <message>
        <source>Add sequence for crowding &gt; 4 mm</source>
        <translation>إضافة تسلسل للازدحام &gt; 4 مم</translation>
    </message>
    <message>
        <source>Please enter correct number of weeks</source>
        <translation>يرجى إدخال عدد صحيح من الأسابيع</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::VectorsTabWidget</name>
    <message>
        <source>Vectors</source>
        <translation>المتجهات</translation>
    </message>
    <message>
        <source>Show vector lines</source>
        <translation>إظهار خطوط المتجهات</translation>
    </message>
    <message>
        <source>Add new calculation</source>
        <translation>إضافة حساب جديد</translation>
    </message>
    <message>
        <source>Add new vector</source>
        <translation>إضافة متجه جديد</translation>
    </message>
    <message>
        <source>Calculations</source>
        <translation>الحسابات</translation>
    </message>
    <message>
        <source>Input vectors</source>
        <translation>متجهات الإدخال</translation>
    </message>
    <message>
        <source>Change vector magnitude</source>
        <translation>تغيير مقدار المتجه</translation>
    </message>
    <message>
        <source>Align view to plane</source>
        <translation>محاذاة العرض مع المستوى</translation>
    </message>
    <message>
        <source>Change calculation name</source>
        <translation>تغيير اسم الحساب</translation>
    </message>
    <message>
        <source>Remove calculation</source>
        <translation>إزالة الحساب</translation>
    </message>
    <message>
        <source>Make calculation copy</source>
        <translation>إنشاء نسخة من الحساب</translation>
    </message>
    <message>
        <source>Show vector coordinates</source>
        <translation>إظهار إحداثيات المتجه</translation>
    </message>
    <message>
        <source>Current selected calculation: </source>
        <translation>الحساب المحدد حاليًا: </translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>المدخلات</translation>
    </message>
    <message>
        <source>Add new vector by double click on model</source>
        <translation>إضافة متجه جديد بالنقر المزدوج على النموذج</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>النتائج</translation>
    </message>
    <message>
        <source>Cut by plane</source>
        <translation>قطع بالمستوى</translation>
    </message>
    <message>
        <source>Clear cut</source>
        <translation>مسح القطع</translation>
    </message>
    <message>
        <source>Distance to plane from second POA</source>
        <translation>المسافة إلى المستوى من نقطة التطبيق الثانية</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Create new calculation first!</source>
        <translation>أنشئ حسابًا جديدًا أولًا!</translation>
    </message>
    <message>
        <source>Calculation #</source>
        <translation>الحساب رقم</translation>
    </message>
    <message>
        <source>Position </source>
        <translation>الموضع </translation>
    </message>
    <message>
        <source>Rotation </source>
        <translation>الدوران </translation>
    </message>
    <message>
        <source>Force:</source>
        <translation>القوة:</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>إنشاء</translation>
    </message>
    <message>
        <source>Errir</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Cant add more vectors to this calculation</source>
        <translation>لا يمكن إضافة المزيد من المتجهات إلى هذا الحساب</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>الحساب</translation>
    </message>
    <message>
        <source>Input calculation name:</source>
        <translation>أدخل اسم الحساب:</translation>
    </message>
    <message>
        <source>Remove?</source>
        <translation>إزالة؟</translation>
    </message>
    <message>
        <source>Do you want remove this calculation? This action can not be undone!</source>
        <translation>هل تريد إزالة هذا الحساب؟ لا يمكن التراجع عن هذا الإجراء!</translation>
    </message>
    <message>
        <source>Vector force</source>
        <translation>قوة المتجه</translation>
    </message>
    <message>
        <source>Input new vector force in</source>
        <translation>أدخل قوة المتجه الجديدة بـ</translation>
    </message>
    <message>
        <source>Start point</source>
        <translation>نقطة البداية</translation>
    </message>
    <message>
        <source>Vector coordinates</source>
        <translation>إحداثيات المتجه</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::VersionHistoryDialog</name>
    <message>
        <source>Vexaplan version 3.0</source>
        <translation>Vexaplan الإصدار 3.0</translation>
    </message>
    <message>
        <source>MacOS support</source>
        <translation>دعم macOS</translation>
    </message>
    <message>
        <source>Undo/Redo support in all functions</source>
        <translation>دعم التراجع/الإعادة في كل الوظائف</translation>
    </message>
    <message>
        <source>Teeth segmentation support</source>
        <translation>دعم تقسيم الأسنان</translation>
    </message>
    <message>
        <source>Different skins</source>
        <translation>مظاهر مختلفة</translation>
    </message>
    <message>
        <source>Multiple planes support</source>
        <translation>دعم المستويات المتعددة</translation>
    </message>
    <message>
        <source>Vexaplan version 2.8</source>
        <translation>Vexaplan الإصدار 2.8</translation>
    </message>
    <message>
        <source>Adding and calibrating images to the model</source>
        <translation>إضافة الصور إلى النموذج ومعايرتها</translation>
    </message>
    <message>
        <source>Superimposition of condyle points using XRay picture</source>
        <translation>تراكب نقاط اللقمة باستخدام صورة الأشعة</translation>
    </message>
    <message>
        <source>1:1 model printouts</source>
        <translation>طباعة النماذج 1:1</translation>
    </message>
    <message>
        <source>Changes in STL export</source>
        <translation>تغييرات في تصدير STL</translation>
    </message>
    <message>
        <source>Vexaplan version 2.6</source>
        <translation>Vexaplan الإصدار 2.6</translation>
    </message>
    <message>
        <source>Teeth with brackets placement on arches</source>
        <translation>وضع الأسنان ذات الحاصرات على الأقواس</translation>
    </message>
    <message>
        <source>Virtual articulator</source>
        <translation>المفصل الافتراضي</translation>
    </message>
    <message>
        <source>Export to STL</source>
        <translation>التصدير إلى STL</translation>
    </message>
    <message>
        <source>Calculation of the best occlusion translation</source>
        <translation>حساب إزاحة أفضل إطباق</translation>
    </message>
    <message>
        <source>Vexaplan version 2.4</source>
        <translation>Vexaplan الإصدار 2.4</translation>
    </message>
    <message>
        <source>3 types of grid in all dimensions</source>
        <translation>3 أنواع من الشبكة في كل الأبعاد</translation>
    </message>
    <message>
        <source>Additional text help (guide) to overjet</source>
        <translation>مساعدة نصية إضافية (دليل) للبروز الأفقي</translation>
    </message>
    <message>
        <source>Symetry calculated along grid</source>
        <translation>التناظر محسوب على طول الشبكة</translation>
    </message>
    <message>
        <source>New tab with pictures</source>
        <translation>علامة تبويب جديدة للصور</translation>
    </message>
    <message>
        <source>Vexaplan version 2.0</source>
        <translation>Vexaplan الإصدار 2.0</translation>
    </message>
    <message>
        <source>PAR-index analysis</source>
        <translation>تحليل مؤشر PAR</translation>
    </message>
    <message>
        <source>3D occlusion</source>
        <translation>الإطباق ثلاثي الأبعاد</translation>
    </message>
    <message>
        <source>&apos;Shadow tooth&apos; with initial position for setup tooth movement</source>
        <translation>&apos;السن الظل&apos; مع الوضع الابتدائي لحركة الأسنان في الإعداد</translation>
    </message>
    <message>
        <source>Lock arch position possibility</source>
        <translation>إمكانية قفل موضع القوس</translation>
    </message>
    <message>
        <source>Vexaplan version 1.6</source>
        <translation>Vexaplan الإصدار 1.6</translation>
    </message>
    <message>
        <source>Guides tool</source>
        <translation>أداة الأدلة</translation>
    </message>
    <message>
        <source>New language versions and automatical handling of them</source>
        <translation>إصدارات لغوية جديدة ومعالجتها تلقائيًا</translation>
    </message>
    <message>
        <source>Showing and handling 3D arch</source>
        <translation>عرض القوس ثلاثي الأبعاد ومعالجته</translation>
    </message>
    <message>
        <source>Vexaplan version 1.4</source>
        <translation>Vexaplan الإصدار 1.4</translation>
    </message>
    <message>
        <source>Arch length measurements</source>
        <translation>قياسات طول القوس</translation>
    </message>
    <message>
        <source>Ruler (visibility is configurable)</source>
        <translation>المسطرة (الظهور قابل للتهيئة)</translation>
    </message>
    <message>
        <source>Configuration of decimal separator</source>
        <translation>تهيئة الفاصل العشري</translation>
    </message>
    <message>
        <source>Vexaplan version 1.2</source>
        <translation>Vexaplan الإصدار 1.2</translation>
    </message>
    <message>
        <source>Improved teeth transparency</source>
        <translation>تحسين شفافية الأسنان</translation>
    </message>
    <message>
        <source>Right panel possible to hide</source>
        <translation>إمكانية إخفاء اللوحة اليمنى</translation>
    </message>
    <message>
        <source>Memory of last read model path</source>
        <translation>تذكر آخر مسار لقراءة النماذج</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Version history</source>
        <translation>سجل الإصدارات</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ViewPictureWidget</name>
    <message>
        <source>View picture</source>
        <translation>عرض الصورة</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>معايرة</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>التعديلات</translation>
    </message>
    <message>
        <source>Length [mm]</source>
        <translation>الطول [مم]</translation>
    </message>
    <message>
        <source>Set picture as cephalometry</source>
        <translation>تعيين الصورة كقياس رأس</translation>
    </message>
    <message>
        <source>Nose direction</source>
        <translation>اتجاه الأنف</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>يمين</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>يسار</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Mirror vertically</source>
        <translation>عكس عموديًا</translation>
    </message>
    <message>
        <source>Mirror horizontally</source>
        <translation>عكس أفقيًا</translation>
    </message>
    <message>
        <source>Right mouse click to pick first calibration point</source>
        <translation>انقر بزر الفأرة الأيمن لاختيار نقطة المعايرة الأولى</translation>
    </message>
    <message>
        <source>Right mouse click to pick second calibration point</source>
        <translation>انقر بزر الفأرة الأيمن لاختيار نقطة المعايرة الثانية</translation>
    </message>
    <message>
        <source>Set the distance of the points in Length [mm] and press Calibrate</source>
        <translation>حدد المسافة بين النقاط في الطول [مم] واضغط معايرة</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>المعايرة</translation>
    </message>
    <message>
        <source>The calibrated picture would be larger than a picture may be stored. Pick two points further apart or give a shorter length.</source>
        <translation>ستكون الصورة المعايرة أكبر مما يمكن تخزينه. اختر نقطتين أبعد عن بعضهما أو أدخل طولًا أقصر.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::VirtualArticulatorTabWidget</name>
    <message>
        <source>Pick condyle points</source>
        <translation>اختر نقاط اللقمتين</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>Rotation around condyles</source>
        <translation>الدوران حول اللقمتين</translation>
    </message>
    <message>
        <source>Rotation around right condyle</source>
        <translation>الدوران حول اللقمة اليمنى</translation>
    </message>
    <message>
        <source>Rotation around left condyle</source>
        <translation>الدوران حول اللقمة اليسرى</translation>
    </message>
    <message>
        <source>Protrusion</source>
        <translation>البروز الأمامي</translation>
    </message>
    <message>
        <source>Articulator examine</source>
        <translation>فحص المفصل</translation>
    </message>
    <message>
        <source>Right condyle eminence angle</source>
        <translation>زاوية البروز المفصلي للقمة اليمنى</translation>
    </message>
    <message>
        <source>Left condyle eminence angle</source>
        <translation>زاوية البروز المفصلي للقمة اليسرى</translation>
    </message>
    <message>
        <source>XRay picture</source>
        <translation>صورة الأشعة</translation>
    </message>
    <message>
        <source>Front XRay picture</source>
        <translation>صورة الأشعة الأمامية</translation>
    </message>
    <message>
        <source>Show animation</source>
        <translation>إظهار الحركة</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>درجات</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>مم</translation>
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
        <translation>دوران</translation>
    </message>
    <message>
        <source>y</source>
        <translation>y</translation>
    </message>
    <message>
        <source>none</source>
        <translation>لا شيء</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>يدوي</translation>
    </message>
    <message>
        <source>Duzirurud</source>
        <translation>Duzirurud</translation>
    </message>
    <message>
        <source>Opening</source>
        <translation>الفتح</translation>
    </message>
    <message>
        <source>Laterotrusion</source>
        <translation>الحركة الجانبية</translation>
    </message>
    <message>
        <source>Posselt Front</source>
        <translation>Posselt أمامي</translation>
    </message>
    <message>
        <source>MVC</source>
        <translation>MVC</translation>
    </message>
    <message>
        <source>Chewing Right</source>
        <translation>المضغ يمينًا</translation>
    </message>
    <message>
        <source>Chewing Left</source>
        <translation>المضغ يسارًا</translation>
    </message>
    <message>
        <source>Chewing</source>
        <translation>المضغ</translation>
    </message>
    <message>
        <source>Unknown examine</source>
        <translation>فحص غير معروف</translation>
    </message>
    <message>
        <source>The device has no vertex left of the middle: the left condyle point is put at the middle.</source>
        <translation>ليس للجهاز رأس على يسار المنتصف: وُضعت نقطة اللقمة اليسرى في المنتصف.</translation>
    </message>
    <message>
        <source>The device has no vertex right of the middle: the right condyle point is put at the middle.</source>
        <translation>ليس للجهاز رأس على يمين المنتصف: وُضعت نقطة اللقمة اليمنى في المنتصف.</translation>
    </message>
    <message>
        <source>The device has no vertex off the middle: both condyle points are put at the middle.</source>
        <translation>ليس للجهاز رأس خارج المنتصف: وُضعت نقطتا اللقمتين في المنتصف.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::WaferTabWidget</name>
    <message>
        <source>Height</source>
        <translation>الارتفاع</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>الفك العلوي</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>الفك السفلي</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>إظهار</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>إنشاء</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Creating wafer...</source>
        <translation>إنشاء الجبيرة الجراحية...</translation>
    </message>
    <message>
        <source>Wafer</source>
        <translation>الجبيرة الجراحية</translation>
    </message>
    <message>
        <source>Show the wafer first.</source>
        <translation>أظهر الجبيرة الجراحية أولًا.</translation>
    </message>
    <message>
        <source>No tooth but the third molars carries a placed and accepted bracket.</source>
        <translation>لا يحمل أي سن باستثناء الأرحاء الثالثة حاصرة موضوعة ومقبولة.</translation>
    </message>
    <message>
        <source>Creating wafer error</source>
        <translation>خطأ في إنشاء الجبيرة الجراحية</translation>
    </message>
    <message>
        <source>Error during wafer creation</source>
        <translation>خطأ أثناء إنشاء الجبيرة الجراحية</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::WhereAddResources</name>
    <message>
        <source>Where to add?</source>
        <translation>أين تتم الإضافة؟</translation>
    </message>
    <message>
        <source>Main model</source>
        <translation>النموذج الرئيسي</translation>
    </message>
    <message>
        <source>Active model</source>
        <translation>النموذج النشط</translation>
    </message>
    <message>
        <source>Where do you want to add resources?</source>
        <translation>أين تريد إضافة الموارد؟</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::WizardFrame</name>
    <message>
        <source>Accept</source>
        <translation>قبول</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::YesNoDialog</name>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
</context>
<context>
    <name>Zelk::FTP::Downloader</name>
    <message>
        <source>Change dir error</source>
        <translation>خطأ في تغيير المجلد</translation>
    </message>
    <message>
        <source>Change dir error (timeout)</source>
        <translation>خطأ في تغيير المجلد (انتهت المهلة)</translation>
    </message>
    <message>
        <source>Can not open file for writing</source>
        <translation>لا يمكن فتح الملف للكتابة</translation>
    </message>
    <message>
        <source>Get file error</source>
        <translation>خطأ في جلب الملف</translation>
    </message>
    <message>
        <source>Get file error (timeout)</source>
        <translation>خطأ في جلب الملف (انتهت المهلة)</translation>
    </message>
    <message>
        <source>Delete file error</source>
        <translation>خطأ في حذف الملف</translation>
    </message>
    <message>
        <source>File delete error (timeout)</source>
        <translation>خطأ في حذف الملف (انتهت المهلة)</translation>
    </message>
    <message>
        <source>Rename file error</source>
        <translation>خطأ في إعادة تسمية الملف</translation>
    </message>
</context>
<context>
    <name>Zelk::FTP::FtpClient</name>
    <message>
        <source>Operation aborted</source>
        <translation>أُلغيت العملية</translation>
    </message>
    <message>
        <source>No server host given</source>
        <translation>لم يُحدد مضيف الخادم</translation>
    </message>
    <message>
        <source>The server sent no greeting</source>
        <translation>لم يرسل الخادم أي تحية</translation>
    </message>
    <message>
        <source>Unexpected server greeting: %1</source>
        <translation>تحية غير متوقعة من الخادم: %1</translation>
    </message>
    <message>
        <source>Invalid directory name</source>
        <translation>اسم مجلد غير صالح</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>اسم ملف غير صالح</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>نفدت الذاكرة</translation>
    </message>
    <message>
        <source>The target of the download is not open for writing</source>
        <translation>وجهة التنزيل غير مفتوحة للكتابة</translation>
    </message>
    <message>
        <source>No source for the upload</source>
        <translation>لا يوجد مصدر للرفع</translation>
    </message>
    <message>
        <source>The source of the upload is not readable</source>
        <translation>مصدر الرفع غير قابل للقراءة</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>غير متصل</translation>
    </message>
    <message>
        <source>Could not start the FTP session</source>
        <translation>تعذر بدء جلسة FTP</translation>
    </message>
    <message>
        <source>Could not write the downloaded data: %1</source>
        <translation>تعذرت كتابة البيانات المنزلة: %1</translation>
    </message>
    <message>
        <source>The certificate of the server %1 is not trusted by this system (%2)</source>
        <translation>شهادة الخادم %1 غير موثوقة في هذا النظام (%2)</translation>
    </message>
    <message>
        <source>The server did not take the whole upload</source>
        <translation>لم يستقبل الخادم الملف المرفوع كاملاً</translation>
    </message>
</context>
<context>
    <name>Zelk::FTP::FtpHandler</name>
    <message>
        <source>connecting to the order server</source>
        <translation>الاتصال بخادم الطلبات</translation>
    </message>
    <message>
        <source>logging in to the order server</source>
        <translation>تسجيل الدخول إلى خادم الطلبات</translation>
    </message>
    <message>
        <source>closing the connection</source>
        <translation>إغلاق الاتصال</translation>
    </message>
    <message>
        <source>The order server did not complete the request (%1).</source>
        <translation>لم يُكمل خادم الطلبات الطلب (%1).</translation>
    </message>
    <message>
        <source>The order server did not complete the request (%1): %2</source>
        <translation>لم يُكمل خادم الطلبات الطلب (%1): %2</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>تعذرت كتابة %1: %2</translation>
    </message>
    <message>
        <source>Could not read the file to upload: %1</source>
        <translation>تعذرت قراءة الملف المراد رفعه: %1</translation>
    </message>
    <message>
        <source>The client id and the bar code must be numbers.</source>
        <translation>يجب أن يكون معرّف العميل والرمز الشريطي أرقامًا.</translation>
    </message>
    <message>
        <source>entering %1</source>
        <translation>الدخول إلى %1</translation>
    </message>
    <message>
        <source>listing %1</source>
        <translation>سرد %1</translation>
    </message>
    <message>
        <source>creating %1</source>
        <translation>إنشاء %1</translation>
    </message>
    <message>
        <source>downloading %1</source>
        <translation>تنزيل %1</translation>
    </message>
    <message>
        <source>deleting %1</source>
        <translation>حذف %1</translation>
    </message>
    <message>
        <source>entering the client directory</source>
        <translation>الدخول إلى مجلد العميل</translation>
    </message>
    <message>
        <source>listing the client directory</source>
        <translation>سرد مجلد العميل</translation>
    </message>
    <message>
        <source>reading order %1</source>
        <translation>قراءة الطلب %1</translation>
    </message>
    <message>
        <source>reading the record of order %1</source>
        <translation>قراءة سجل الطلب %1</translation>
    </message>
    <message>
        <source>returning to the client directory</source>
        <translation>العودة إلى مجلد العميل</translation>
    </message>
    <message>
        <source>entering the order directory</source>
        <translation>الدخول إلى مجلد الطلب</translation>
    </message>
    <message>
        <source>listing the order directory</source>
        <translation>سرد مجلد الطلب</translation>
    </message>
    <message>
        <source>renaming %1</source>
        <translation>إعادة تسمية %1</translation>
    </message>
    <message>
        <source>Local or remote file path are empty.</source>
        <translation>مسار الملف المحلي أو البعيد فارغ.</translation>
    </message>
    <message>
        <source>Local file do not exists.</source>
        <translation>الملف المحلي غير موجود.</translation>
    </message>
    <message>
        <source>Could not remove existing file in temporary directory.</source>
        <translation>تعذرت إزالة الملف الموجود في المجلد المؤقت.</translation>
    </message>
    <message>
        <source>Could not copy file to temporary directory.</source>
        <translation>تعذر نسخ الملف إلى المجلد المؤقت.</translation>
    </message>
    <message>
        <source>uploading %1</source>
        <translation>رفع %1</translation>
    </message>
    <message>
        <source>Could not remove file in temporary directory.</source>
        <translation>تعذرت إزالة الملف في المجلد المؤقت.</translation>
    </message>
    <message>
        <source>Model is being examined. Contact Halvec&apos;s office for more information.</source>
        <translation>النموذج قيد الفحص. اتصل بمكتب Halvec لمزيد من المعلومات.</translation>
    </message>
    <message>
        <source>Order for alingers is pending. Contact Halvec&apos;s office for more information.</source>
        <translation>طلب المصففات معلّق. اتصل بمكتب Halvec لمزيد من المعلومات.</translation>
    </message>
    <message>
        <source>Unrecognized error. Please contact Halvec&apos;s office for more information.</source>
        <translation>خطأ غير معروف. يرجى الاتصال بمكتب Halvec لمزيد من المعلومات.</translation>
    </message>
    <message>
        <source>reading the order record</source>
        <translation>قراءة سجل الطلب</translation>
    </message>
    <message>
        <source>Please enter patient&apos;s full name</source>
        <translation>يرجى إدخال الاسم الكامل للمريض</translation>
    </message>
    <message>
        <source>The patient&apos;s full name is required.</source>
        <translation>الاسم الكامل للمريض مطلوب.</translation>
    </message>
    <message>
        <source>uploading the order record</source>
        <translation>رفع سجل الطلب</translation>
    </message>
    <message>
        <source>There is a order pending. Do you want to start new process for this model?</source>
        <translation>يوجد طلب معلّق. هل تريد بدء عملية جديدة لهذا النموذج؟</translation>
    </message>
    <message>
        <source>Order already placed. Contact Halvec&apos;s office for more information</source>
        <translation>تم تقديم الطلب بالفعل. اتصل بمكتب Halvec لمزيد من المعلومات</translation>
    </message>
</context>
<context>
    <name>Zelk::FTP::TransferThread</name>
    <message>
        <source>Server connection error</source>
        <translation>خطأ في الاتصال بالخادم</translation>
    </message>
    <message>
        <source>Server connection error (timeout)</source>
        <translation>خطأ في الاتصال بالخادم (انتهت المهلة)</translation>
    </message>
    <message>
        <source>Server login error (wrong user or password)</source>
        <translation>خطأ في تسجيل الدخول إلى الخادم (مستخدم أو كلمة مرور خاطئة)</translation>
    </message>
    <message>
        <source>Server login error: %1</source>
        <translation>خطأ في تسجيل الدخول إلى الخادم: %1</translation>
    </message>
    <message>
        <source>Server login error (timeout)</source>
        <translation>خطأ في تسجيل الدخول إلى الخادم (انتهت المهلة)</translation>
    </message>
</context>
<context>
    <name>Zelk::FTP::Uploader</name>
    <message>
        <source>Create dir error (timeout)</source>
        <translation>خطأ في إنشاء المجلد (انتهت المهلة)</translation>
    </message>
    <message>
        <source>Change dir error</source>
        <translation>خطأ في تغيير المجلد</translation>
    </message>
    <message>
        <source>Change dir error (timeout)</source>
        <translation>خطأ في تغيير المجلد (انتهت المهلة)</translation>
    </message>
    <message>
        <source>Put file error</source>
        <translation>خطأ في إرسال الملف</translation>
    </message>
    <message>
        <source>Put file error (timeout)</source>
        <translation>خطأ في إرسال الملف (انتهت المهلة)</translation>
    </message>
    <message>
        <source>File delete error (timeout)</source>
        <translation>خطأ في حذف الملف (انتهت المهلة)</translation>
    </message>
    <message>
        <source>File rename error</source>
        <translation>خطأ في إعادة تسمية الملف</translation>
    </message>
    <message>
        <source>File rename error (timeout)</source>
        <translation>خطأ في إعادة تسمية الملف (انتهت المهلة)</translation>
    </message>
</context>
<context>
    <name>Zelk::Implants::ImplantInserter</name>
    <message>
        <source>Implant placing</source>
        <translation>وضع الزرعة</translation>
    </message>
    <message>
        <source>You already have an implant on tooth %1. Are you sure you want to replace it?</source>
        <translation>لديك بالفعل زرعة على السن %1. هل أنت متأكد أنك تريد استبدالها؟</translation>
    </message>
</context>
<context>
    <name>Zelk::Utils::APIUtils</name>
    <message>
        <source>Another model is being downloaded.</source>
        <translation>يجري تنزيل نموذج آخر.</translation>
    </message>
    <message>
        <source>The order service cannot be reached: %1</source>
        <translation>لا يمكن الوصول إلى خدمة الطلبات: %1</translation>
    </message>
    <message>
        <source>The order service refused the log-in (HTTP %1).</source>
        <translation>رفضت خدمة الطلبات تسجيل الدخول (HTTP %1).</translation>
    </message>
    <message>
        <source>the answer is not a list</source>
        <translation>الإجابة ليست قائمة</translation>
    </message>
    <message>
        <source>HTTP %1</source>
        <translation>HTTP %1</translation>
    </message>
    <message>
        <source>The model could not be downloaded: %1</source>
        <translation>تعذر تنزيل النموذج: %1</translation>
    </message>
</context>
<context>
    <name>Zelk::Utils::EmailIUtils</name>
    <message>
        <source>Couldn&apos;t open the file

</source>
        <translation>تعذر فتح الملف

</translation>
    </message>
    <message>
        <source>The server closed the connection</source>
        <translation>أغلق الخادم الاتصال</translation>
    </message>
    <message>
        <source>Unexpected reply from SMTP server:

</source>
        <translation>رد غير متوقع من خادم SMTP:

</translation>
    </message>
    <message>
        <source>The connection to the mail server is not encrypted</source>
        <translation>الاتصال بخادم البريد غير مشفر</translation>
    </message>
    <message>
        <source>Failed to send message</source>
        <translation>فشل إرسال الرسالة</translation>
    </message>
    <message>
        <source>The mail server did not answer in time</source>
        <translation>لم يستجب خادم البريد في الوقت المحدد</translation>
    </message>
</context>
<context>
    <name>Zelk::Utils::HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>تقدم</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>المحتويات</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>العثور</translation>
    </message>
    <message>
        <source>Help - %1</source>
        <translation>مساعدة - %1</translation>
    </message>
</context>
</TS>
