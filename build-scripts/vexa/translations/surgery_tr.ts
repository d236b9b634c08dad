<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="en">
<context>
    <name>AlignersPdfGenerator</name>
    <message>
        <source>Aligners report</source>
        <translation>Plak raporu</translation>
    </message>
</context>
<context>
    <name>ArchiveFile</name>
    <message>
        <source>the archive key is not valid</source>
        <translation>arşiv anahtarı geçerli değil</translation>
    </message>
    <message>
        <source>the file is too short to be an archive</source>
        <translation>dosya bir arşiv olmak için çok kısa</translation>
    </message>
    <message>
        <source>the file is not an archive of this program</source>
        <translation>dosya bu programın bir arşivi değil</translation>
    </message>
    <message>
        <source>the archive is cut short</source>
        <translation>arşiv kesik</translation>
    </message>
    <message>
        <source>the archive is damaged</source>
        <translation>arşiv hasarlı</translation>
    </message>
    <message>
        <source>the entry is too large</source>
        <translation>kayıt çok büyük</translation>
    </message>
    <message>
        <source>an entry could not be copied</source>
        <translation>bir kayıt kopyalanamadı</translation>
    </message>
</context>
<context>
    <name>AttachmentDialogCommands</name>
    <message>
        <source>Attachments</source>
        <translation>Ataşmanlar</translation>
    </message>
    <message>
        <source>No attachment library is loaded.</source>
        <translation>Hiçbir ataşman kitaplığı yüklenmedi.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>Modifying attachment may influence existing aligners treatment</source>
        <translation>Ataşmanı değiştirmek mevcut plak tedavisini etkileyebilir</translation>
    </message>
    <message>
        <source>Don&apos;t show this warning again</source>
        <translation>Bu uyarıyı bir daha gösterme</translation>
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
        <translation>Aksiyal</translation>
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
        <translation>Sella turcica&apos;nın, sfenoid kemiğin hipofiz çukurunun merkezi</translation>
    </message>
    <message>
        <source>Nasion</source>
        <translation>Nasion</translation>
    </message>
    <message>
        <source>Most anterior point of the frontonasal suture</source>
        <translation>Frontonazal sütürün en ön noktası</translation>
    </message>
    <message>
        <source>Subspinale</source>
        <translation>Subspinale</translation>
    </message>
    <message>
        <source>Deepest point of the anterior contour of the maxilla, between the anterior nasal spine and the alveolar crest</source>
        <translation>Üst çenenin ön konturunun, spina nasalis anterior ile alveoler kret arasındaki en derin noktası</translation>
    </message>
    <message>
        <source>Supramentale</source>
        <translation>Supramentale</translation>
    </message>
    <message>
        <source>Deepest point of the anterior contour of the mandibular symphysis, between the alveolar crest and pogonion</source>
        <translation>Alt çene simfizinin ön konturunun, alveoler kret ile pogonion arasındaki en derin noktası</translation>
    </message>
    <message>
        <source>Pogonion</source>
        <translation>Pogonion</translation>
    </message>
    <message>
        <source>Most anterior point of the bony chin</source>
        <translation>Kemik çenenin en ön noktası</translation>
    </message>
    <message>
        <source>Menton</source>
        <translation>Menton</translation>
    </message>
    <message>
        <source>Lowest point of the mandibular symphysis</source>
        <translation>Alt çene simfizinin en alt noktası</translation>
    </message>
    <message>
        <source>Gonion</source>
        <translation>Gonion</translation>
    </message>
    <message>
        <source>Most posterior and inferior point on the angle of the mandible, where the ramus and the lower border meet</source>
        <translation>Ramus ile alt kenarın birleştiği, alt çene açısının en arka ve en alt noktası</translation>
    </message>
    <message>
        <source>Gnathion</source>
        <translation>Gnathion</translation>
    </message>
    <message>
        <source>Midway between pogonion and menton on the contour of the chin</source>
        <translation>Çene konturunda pogonion ile menton arasının ortası</translation>
    </message>
    <message>
        <source>Upper incisor tip</source>
        <translation>Üst kesici ucu</translation>
    </message>
    <message>
        <source>Incisal edge of the most prominent upper central incisor</source>
        <translation>En önde duran üst santral kesicinin insizal kenarı</translation>
    </message>
    <message>
        <source>Upper incisor apex</source>
        <translation>Üst kesici apeksi</translation>
    </message>
    <message>
        <source>Root apex of the same upper central incisor</source>
        <translation>Aynı üst santral kesicinin kök apeksi</translation>
    </message>
    <message>
        <source>Lower incisor tip</source>
        <translation>Alt kesici ucu</translation>
    </message>
    <message>
        <source>Incisal edge of the most prominent lower central incisor</source>
        <translation>En önde duran alt santral kesicinin insizal kenarı</translation>
    </message>
    <message>
        <source>Lower incisor apex</source>
        <translation>Alt kesici apeksi</translation>
    </message>
    <message>
        <source>Root apex of the same lower central incisor</source>
        <translation>Aynı alt santral kesicinin kök apeksi</translation>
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
        <translation>Mandibular düzlem</translation>
    </message>
    <message>
        <source>Upper incisor axis</source>
        <translation>Üst kesici ekseni</translation>
    </message>
    <message>
        <source>Lower incisor axis</source>
        <translation>Alt kesici ekseni</translation>
    </message>
    <message>
        <source>Skeletal</source>
        <translation>İskeletsel</translation>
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
        <translation>SN ile mandibular düzlem</translation>
    </message>
    <message>
        <source>Dental</source>
        <translation>Dental</translation>
    </message>
    <message>
        <source>Upper incisor to NA (angle)</source>
        <translation>Üst kesici ile NA (açı)</translation>
    </message>
    <message>
        <source>Upper incisor to NA (distance)</source>
        <translation>Üst kesici ile NA (mesafe)</translation>
    </message>
    <message>
        <source>Lower incisor to NB (angle)</source>
        <translation>Alt kesici ile NB (açı)</translation>
    </message>
    <message>
        <source>Lower incisor to NB (distance)</source>
        <translation>Alt kesici ile NB (mesafe)</translation>
    </message>
    <message>
        <source>Interincisal angle</source>
        <translation>İnterinsizal açı</translation>
    </message>
    <message>
        <source>deg</source>
        <translation>der.</translation>
    </message>
</context>
<context>
    <name>CephalometryTabWidget</name>
    <message>
        <source>LP</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>İşaret</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Birim</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Değer</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Standart deviation</source>
        <translation>Standart sapma</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Fark</translation>
    </message>
</context>
<context>
    <name>ContourTabWidget</name>
    <message>
        <source>Teeth segmentation failed!</source>
        <translation>Diş segmentasyonu başarısız oldu!</translation>
    </message>
    <message>
        <source>Please check contours on: </source>
        <translation>Lütfen şu konturları kontrol edin: </translation>
    </message>
    <message>
        <source>The segmentation found no tooth.</source>
        <translation>Segmentasyon hiç diş bulamadı.</translation>
    </message>
    <message>
        <source>the contour crosses itself near the mesial side</source>
        <translation>kontur mezyal taraf yakınında kendisiyle kesişiyor</translation>
    </message>
    <message>
        <source>the contour crosses itself near the distal side</source>
        <translation>kontur distal taraf yakınında kendisiyle kesişiyor</translation>
    </message>
    <message>
        <source>the contour crosses itself near the buccal side</source>
        <translation>kontur bukkal taraf yakınında kendisiyle kesişiyor</translation>
    </message>
    <message>
        <source>the contour crosses itself near the lingual side</source>
        <translation>kontur lingual taraf yakınında kendisiyle kesişiyor</translation>
    </message>
    <message>
        <source>the contour cannot be cut into the surface near the mesial side</source>
        <translation>kontur mezyal taraf yakınında yüzeye kesilemiyor</translation>
    </message>
    <message>
        <source>the contour cannot be cut into the surface near the distal side</source>
        <translation>kontur distal taraf yakınında yüzeye kesilemiyor</translation>
    </message>
    <message>
        <source>the contour cannot be cut into the surface near the buccal side</source>
        <translation>kontur bukkal taraf yakınında yüzeye kesilemiyor</translation>
    </message>
    <message>
        <source>the contour cannot be cut into the surface near the lingual side</source>
        <translation>kontur lingual taraf yakınında yüzeye kesilemiyor</translation>
    </message>
    <message>
        <source>the contour runs onto tooth %1</source>
        <translation>kontur %1 numaralı dişin üzerine taşıyor</translation>
    </message>
    <message>
        <source>the contour does not part a crown from the jaw</source>
        <translation>kontur bir kronu çeneden ayırmıyor</translation>
    </message>
    <message>
        <source>Teeth segmentation</source>
        <translation>Diş segmentasyonu</translation>
    </message>
    <message>
        <source>Every tooth is cut out, but the sides of these teeth toward their neighbours could not be rebuilt: %1. Look at them in the views before the set-up.</source>
        <translation>Tüm dişler kesildi, ancak bu dişlerin komşularına bakan yüzleri yeniden oluşturulamadı: %1. Kurulumdan önce görünümlerde inceleyin.</translation>
    </message>
    <message>
        <source>the crown as cut falls into pieces</source>
        <translation>kesilen kron parçalara ayrılıyor</translation>
    </message>
    <message>
        <source>the crown as cut has a hole in it</source>
        <translation>kesilen kronda bir delik var</translation>
    </message>
    <message>
        <source>These crowns are cut out, but not whole; look at them in the views before the set-up:</source>
        <translation>Bu kronlar kesildi, ancak bütün değil; kurulumdan önce görünümlerde inceleyin:</translation>
    </message>
    <message>
        <source>the contour crosses itself</source>
        <translation>kontur kendisiyle kesişiyor</translation>
    </message>
    <message>
        <source>the contour cannot be cut into the surface</source>
        <translation>kontur yüzeye kesilemiyor</translation>
    </message>
    <message>
        <source>the crown as cut strays from the points clicked round it</source>
        <translation>kesilen kuron etrafına tıklanan noktalardan sapıyor</translation>
    </message>
    <message>
        <source>the crown as cut leaves %1% of the surface inside the points clicked round it on the jaw</source>
        <translation>kesilen kron, etrafına tıklanan noktaların içindeki yüzeyin %%1 kadarını çenede bırakıyor</translation>
    </message>
    <message>
        <source>a hole in the scan %1 mm across beside the contour stops the cut</source>
        <translation>konturun yanında taramadaki %1 mm genişliğindeki bir delik kesmeyi durduruyor</translation>
    </message>
    <message>
        <source>no contour was made from the points picked round it: %1</source>
        <translation>etrafında seçilen noktalardan kontur oluşturulamadı: %1</translation>
    </message>
    <message>
        <source>a hole in the scan %1 mm across by the points picked stops the line; pick the points round the hole</source>
        <translation>seçilen noktaların yanındaki %1 mm genişliğinde tarama deliği çizgiyi kesiyor; noktaları deliğin etrafında seçin</translation>
    </message>
    <message>
        <source>no way along the jaw from point %1 to point %2; pick a point between them</source>
        <translation>çene üzerinde %1. noktadan %2. noktaya yol yok; aralarında bir nokta seçin</translation>
    </message>
    <message>
        <source>the points picked do not lie round the tooth on the jaw; pick at least 4 points round its foot</source>
        <translation>seçilen noktalar çene üzerinde dişin etrafında değil; dişin tabanı etrafında en az 4 nokta seçin</translation>
    </message>
    <message>
        <source>the contour was not created from them</source>
        <translation>kontur bunlardan oluşturulmadı</translation>
    </message>
    <message>
        <source>the line found was lost smoothing it; pick more points</source>
        <translation>bulunan çizgi yumuşatılırken kayboldu; daha fazla nokta seçin</translation>
    </message>
    <message>
        <source>The contour of tooth %1 could not be made: %2.</source>
        <translation>%1 numaralı dişin konturu oluşturulamadı: %2.</translation>
    </message>
    <message>
        <source>Crowns clicked: %1, crowns cut: %2.</source>
        <translation>Seçilen kuronlar: %1, kesilen kuronlar: %2.</translation>
    </message>
</context>
<context>
    <name>CustomPictureWidget</name>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>DesktopProgram</name>
    <message>
        <source>Usage: %1 %2</source>
        <translation>Kullanım: %1 %2</translation>
    </message>
    <message>
        <source>show this text and end</source>
        <translation>bu metni gösterir ve çıkar</translation>
    </message>
    <message>
        <source>show the version and end</source>
        <translation>sürümü gösterir ve çıkar</translation>
    </message>
    <message>
        <source>The orthodontic planning program.</source>
        <translation>Ortodontik planlama programı.</translation>
    </message>
</context>
<context>
    <name>DiagnosticData</name>
    <message>
        <source>Diagnostic</source>
        <translation>Tanı</translation>
    </message>
    <message>
        <source>POSITIVE</source>
        <translation>POZİTİF</translation>
    </message>
    <message>
        <source>NEGATIVE</source>
        <translation>NEGATİF</translation>
    </message>
    <message>
        <source>TEMPORARY NEGATIVE</source>
        <translation>GEÇİCİ NEGATİF</translation>
    </message>
    <message>
        <source>NEGATIVE BY DEVICE</source>
        <translation>APAREY NEDENİYLE NEGATİF</translation>
    </message>
</context>
<context>
    <name>DicomLoader</name>
    <message>
        <source>it could not be opened</source>
        <translation>dosya açılamadı</translation>
    </message>
    <message>
        <source>it holds no pixel data</source>
        <translation>dosya piksel verisi içermiyor</translation>
    </message>
    <message>
        <source>it is damaged at byte %1, in or after element %2</source>
        <translation>dosya %1. baytta, %2 öğesinde ya da sonrasında hasarlı</translation>
    </message>
    <message>
        <source>its element %1 has the unknown value representation &quot;%2&quot;</source>
        <translation>dosyanın %1 öğesi bilinmeyen &quot;%2&quot; değer gösterimine sahip</translation>
    </message>
    <message>
        <source>its UID element %1 has an odd length (%2 bytes) and no pad byte after it</source>
        <translation>dosyanın %1 UID öğesinin uzunluğu tek (%2 bayt) ve ardında dolgu baytı yok</translation>
    </message>
    <message>
        <source>its sequences are nested more than %1 deep</source>
        <translation>dosyanın dizileri %1 düzeyden daha derin iç içe</translation>
    </message>
    <message>
        <source>a sequence of defined length ends with a delimiter</source>
        <translation>tanımlı uzunluktaki bir dizi bir sınırlayıcıyla bitiyor</translation>
    </message>
    <message>
        <source>an item runs past the end of its sequence</source>
        <translation>bir öğe dizisinin sonunu aşıyor</translation>
    </message>
    <message>
        <source>big endian data (transfer syntax %1) is not read</source>
        <translation>big endian veriler (aktarım sözdizimi %1) okunmuyor</translation>
    </message>
    <message>
        <source>deflated data (transfer syntax %1) is not read</source>
        <translation>deflate ile sıkıştırılmış veriler (aktarım sözdizimi %1) okunmuyor</translation>
    </message>
    <message>
        <source>pixel data</source>
        <translation>piksel verisi</translation>
    </message>
    <message>
        <source>element %1</source>
        <translation>%1 öğesi</translation>
    </message>
    <message>
        <source>it ends early: its %1 gives %2 bytes, the file holds %3 more</source>
        <translation>dosya erken bitiyor: %1 için %2 bayt belirtilmiş, dosyada yalnızca %3 bayt kalmış</translation>
    </message>
    <message>
        <source>the pixel data&apos;s compression (transfer syntax %1, %2) is not read</source>
        <translation>piksel verisinin sıkıştırması (aktarım sözdizimi %1, %2) okunmuyor</translation>
    </message>
    <message>
        <source>compressed colour pixels (%1 samples per pixel) are not read</source>
        <translation>sıkıştırılmış renkli pikseller (piksel başına %1 örnek) okunmuyor</translation>
    </message>
    <message>
        <source>the photometric interpretation %1 is not read</source>
        <translation>%1 fotometrik yorumu okunmuyor</translation>
    </message>
    <message>
        <source>the planar configuration %1 is not read</source>
        <translation>%1 düzlemsel yapılandırması okunmuyor</translation>
    </message>
    <message>
        <source>lossless JPEG pixel data that is not encapsulated is not read</source>
        <translation>kapsüllenmemiş kayıpsız JPEG piksel verisi okunmuyor</translation>
    </message>
    <message>
        <source>lossless JPEG pixels of %1 bits are not read</source>
        <translation>%1 bitlik kayıpsız JPEG pikselleri okunmuyor</translation>
    </message>
    <message>
        <source>%1 samples per pixel are not read</source>
        <translation>piksel başına %1 örnek okunmuyor</translation>
    </message>
    <message>
        <source>%1 bits stored in %2 with %3 samples per pixel are not read</source>
        <translation>piksel başına %3 örnekle %2 içinde saklanan %1 bit okunmuyor</translation>
    </message>
    <message>
        <source>native pixel data of undefined length is not read</source>
        <translation>tanımsız uzunluktaki yerel piksel verisi okunmuyor</translation>
    </message>
    <message>
        <source>the pixel data holds %1 bytes, %2 are needed for %3 frame(s) of %4 x %5</source>
        <translation>piksel verisi %1 bayt içeriyor, %4 x %5 boyutunda %3 kare için %2 bayt gerekiyor</translation>
    </message>
    <message>
        <source>the compressed pixel data holds no image</source>
        <translation>sıkıştırılmış piksel verisi hiç görüntü içermiyor</translation>
    </message>
    <message>
        <source>the header gives %1 frame(s), the compressed pixel data holds %2</source>
        <translation>başlık %1 kare belirtiyor, sıkıştırılmış piksel verisi %2 kare içeriyor</translation>
    </message>
    <message>
        <source>frame %1 of %2 is no lossless JPEG image of %3 x %4</source>
        <translation>%2 karenin %1. karesi %3 x %4 boyutunda kayıpsız bir JPEG görüntüsü değil</translation>
    </message>
    <message>
        <source>it gives no pixel spacing or no image orientation</source>
        <translation>dosya piksel aralığını veya görüntü yönünü belirtmiyor</translation>
    </message>
    <message>
        <source>no DICOM image that can be read</source>
        <translation>okunabilen bir DICOM görüntüsü yok</translation>
    </message>
    <message>
        <source>no file of its series could be read</source>
        <translation>serisinin hiçbir dosyası okunamadı</translation>
    </message>
    <message>
        <source>its pixels could not be read</source>
        <translation>dosyanın pikselleri okunamadı</translation>
    </message>
    <message>
        <source>no slice of its series lies in one stack</source>
        <translation>serisinin hiçbir kesiti tek bir yığında bulunmuyor</translation>
    </message>
    <message>
        <source>its position lies more than %1 mm from the origin of the patient&apos;s coordinates</source>
        <translation>konumu hasta koordinatlarının başlangıcından %1 mm&apos;den daha uzakta</translation>
    </message>
    <message>
        <source>its image size of %1 x %2 is that of no other slice of its series (%3)</source>
        <translation>%1 x %2 görüntü boyutu, serisindeki başka hiçbir kesitin boyutu değil (%3)</translation>
    </message>
    <message>
        <source>there is not enough memory for the %1 MB its pixels need</source>
        <translation>piksellerinin gerektirdiği %1 MB için yeterli bellek yok</translation>
    </message>
    <message>
        <source>it is a DICOMDIR, a directory of other files: choose one of the images it lists</source>
        <translation>bu bir DICOMDIR, başka dosyaların dizini: listelediği görüntülerden birini seçin</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>bu bir dosya değil</translation>
    </message>
    <message>
        <source>its row and column directions are not at right angles</source>
        <translation>satır ve sütun yönleri dik açı oluşturmuyor</translation>
    </message>
    <message>
        <source>its image orientation is not two directions of unit length</source>
        <translation>görüntü yönelimi birim uzunlukta iki yönden oluşmuyor</translation>
    </message>
    <message>
        <source>its slice thickness of %1 mm is more than the %2 mm of any scanner</source>
        <translation>%1 mm kesit kalınlığı, herhangi bir tarayıcının %2 mm değerinden fazla</translation>
    </message>
    <message>
        <source>its pixel spacing of %1 mm is more than the %2 mm of any scanner</source>
        <translation>%1 mm piksel aralığı, herhangi bir tarayıcının %2 mm değerinden fazla</translation>
    </message>
</context>
<context>
    <name>DoctorInterviewData</name>
    <message>
        <source>Doctor interview</source>
        <translation>Hekim görüşmesi</translation>
    </message>
</context>
<context>
    <name>GLWidget</name>
    <message>
        <source>Errir</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Cant add more vectors or points to this calculation</source>
        <translation>Bu hesaplamaya daha fazla vektör veya nokta eklenemez</translation>
    </message>
</context>
<context>
    <name>GavartVectors</name>
    <message>
        <source>[Sum]</source>
        <translation>[Toplam]</translation>
    </message>
    <message>
        <source>[Substraction]</source>
        <translation>[Fark]</translation>
    </message>
    <message>
        <source>[Couple replacement]</source>
        <translation>[Kuvvet çifti ile değiştirme]</translation>
    </message>
    <message>
        <source>[Unknown]</source>
        <translation>[Bilinmiyor]</translation>
    </message>
    <message>
        <source>Vector 2</source>
        <translation>Vektör 2</translation>
    </message>
    <message>
        <source>Vector 1</source>
        <translation>Vektör 1</translation>
    </message>
    <message>
        <source>Moment</source>
        <translation>Moment</translation>
    </message>
    <message>
        <source>Center of resistance</source>
        <translation>Direnç merkezi</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Fark</translation>
    </message>
    <message>
        <source>First point</source>
        <translation>Birinci nokta</translation>
    </message>
    <message>
        <source>Minuend</source>
        <translation>Eksilen</translation>
    </message>
    <message>
        <source>Resultant</source>
        <translation>Bileşke</translation>
    </message>
    <message>
        <source>Resultant force</source>
        <translation>Bileşke kuvvet</translation>
    </message>
    <message>
        <source>Second point</source>
        <translation>İkinci nokta</translation>
    </message>
    <message>
        <source>Subtrahend</source>
        <translation>Çıkan</translation>
    </message>
</context>
<context>
    <name>Geometry</name>
    <message>
        <source>Calculating setup distances</source>
        <translation>Kurulum mesafeleri hesaplanıyor</translation>
    </message>
    <message>
        <source>Checking collisions between teeth</source>
        <translation>Dişler arası çakışmalar kontrol ediliyor</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Ataşman</translation>
    </message>
    <message>
        <source>filling holes...</source>
        <translation>delikler dolduruluyor...</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Rehber</translation>
    </message>
    <message>
        <source>Tooth: </source>
        <translation>Diş: </translation>
    </message>
    <message>
        <source>(Phantom)</source>
        <translation>(Hayali)</translation>
    </message>
    <message>
        <source>Point to point</source>
        <translation>Noktadan noktaya</translation>
    </message>
    <message>
        <source>offset</source>
        <translation>kaydırma</translation>
    </message>
    <message>
        <source>Do you really want remove </source>
        <translation>Gerçekten silmek istiyor musunuz: </translation>
    </message>
    <message>
        <source>Removing object</source>
        <translation>Nesne siliniyor</translation>
    </message>
    <message>
        <source>implant</source>
        <translation>implant</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Döndürme</translation>
    </message>
    <message>
        <source>Suspicious points</source>
        <translation>Şüpheli noktalar</translation>
    </message>
    <message>
        <source>Checking collisions
between teeth</source>
        <translation>Dişler arası
çakışmalar kontrol ediliyor</translation>
    </message>
    <message>
        <source>Creating boolean object...</source>
        <translation>Boole nesnesi oluşturuluyor...</translation>
    </message>
    <message>
        <source>Splitting object...</source>
        <translation>Nesne bölünüyor...</translation>
    </message>
    <message>
        <source>Setup from arch</source>
        <translation>Arktan kurulum</translation>
    </message>
    <message>
        <source>Setup from brackets</source>
        <translation>Braketlerden kurulum</translation>
    </message>
    <message>
        <source>Upper cliped teeth</source>
        <translation>Kırpılmış üst dişler</translation>
    </message>
    <message>
        <source>Lower cliped teeth</source>
        <translation>Kırpılmış alt dişler</translation>
    </message>
    <message>
        <source>Segment Area</source>
        <translation>Segment alanı</translation>
    </message>
    <message>
        <source>Segment</source>
        <translation>Segment</translation>
    </message>
    <message>
        <source>AP Movement</source>
        <translation>Ön-arka hareket</translation>
    </message>
    <message>
        <source>Extrusion</source>
        <translation>Ekstrüzyon</translation>
    </message>
    <message>
        <source>Intrusion</source>
        <translation>İntrüzyon</translation>
    </message>
    <message>
        <source>Root Movement</source>
        <translation>Kök hareketi</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Üst çene</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Alt çene</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Nesne</translation>
    </message>
    <message>
        <source>Cutting objects...</source>
        <translation>Nesneler kesiliyor...</translation>
    </message>
    <message>
        <source>Distance between point %1 and %2 is
    %3 mm on first compared study
    %4 mm on second compared study

Please check if points are picked correctly</source>
        <translation>%1 ve %2 noktaları arasındaki mesafe
    birinci karşılaştırılan çalışmada %3 mm
    ikinci karşılaştırılan çalışmada %4 mm

Lütfen noktaların doğru seçilip seçilmediğini kontrol edin</translation>
    </message>
    <message>
        <source>Distance between point %1 and %2 is
    %3 mm on Zelk model
    %4 mm on volume data (DICOM files)

Please check if points are picked correctly</source>
        <translation>%1 ve %2 noktaları arasındaki mesafe
    Zelk modelinde %3 mm
    hacim verisinde (DICOM dosyaları) %4 mm

Lütfen noktaların doğru seçilip seçilmediğini kontrol edin</translation>
    </message>
    <message>
        <source>Aligner position - </source>
        <translation>Plak konumu - </translation>
    </message>
    <message>
        <source>Upper Aligner position - </source>
        <translation>Üst plak konumu - </translation>
    </message>
    <message>
        <source>Lower Aligner position - </source>
        <translation>Alt plak konumu - </translation>
    </message>
    <message>
        <source>Aligner final position</source>
        <translation>Plağın son konumu</translation>
    </message>
    <message>
        <source>Upper Aligner final position</source>
        <translation>Üst plağın son konumu</translation>
    </message>
    <message>
        <source>Lower Aligner final position</source>
        <translation>Alt plağın son konumu</translation>
    </message>
    <message>
        <source>Adding cones...</source>
        <translation>Koniler ekleniyor...</translation>
    </message>
    <message>
        <source>Conturing...</source>
        <translation>Konturlar oluşturuluyor...</translation>
    </message>
    <message>
        <source>Removing small objects...</source>
        <translation>Küçük nesneler kaldırılıyor...</translation>
    </message>
    <message>
        <source>Teeth segmentation...</source>
        <translation>Diş segmentasyonu...</translation>
    </message>
    <message>
        <source>Creating tooth contour...</source>
        <translation>Diş konturu oluşturuluyor...</translation>
    </message>
    <message>
        <source>Initial upper position</source>
        <translation>Üst çene başlangıç konumu</translation>
    </message>
    <message>
        <source>Initial lower position</source>
        <translation>Alt çene başlangıç konumu</translation>
    </message>
    <message>
        <source>not measured</source>
        <translation>ölçülmedi</translation>
    </message>
    <message>
        <source>The bracket of tooth %1 could not be seated on its crown. Take its points again on the crown, or choose another bracket.</source>
        <translation>%1 numaralı dişin braketi kronuna yerleştirilemedi. Noktalarını kron üzerinde yeniden alın veya başka bir braket seçin.</translation>
    </message>
    <message>
        <source>The MotionBar of tooth %1 was not placed: the cut across its crown runs only %2 mm from the edge, short of the %3 mm asked. Take the tooth&apos;s points again on the crown&apos;s gingival edge, or lower its Distance to edge.</source>
        <translation>%1 numaralı dişin MotionBar&apos;ı yerleştirilmedi: kronu boyunca kesit kenardan yalnızca %2 mm uzanıyor, istenen %3 mm&apos;den kısa. Dişin noktalarını kronun dişeti kenarında yeniden alın veya Kenara mesafe değerini düşürün.</translation>
    </message>
    <message>
        <source>The bracket of tooth %1 was not seated: the cut across its crown runs only %2 mm from the edge, short of the %3 mm its bracket asks. Turn the model to the crown&apos;s side (%4) and click its labial and lingual points on the crown&apos;s gingival edge, where it meets the gum, or lower its Distance to edge.</source>
        <translation>%1 numaralı dişin braketi yerleştirilmedi: kronu boyunca kesit kenardan yalnızca %2 mm uzanıyor, braketin istediği %3 mm&apos;den kısa. Modeli kronun yanına çevirin (%4) ve labial ve lingual noktalarını kronun dişetiyle birleştiği dişeti kenarında tıklayın veya Kenara mesafe değerini düşürün.</translation>
    </message>
    <message>
        <source>from the biting side, %1</source>
        <translation>çiğneme yüzeyinden, %1</translation>
    </message>
    <message>
        <source>its first contact point with a neighbouring tooth</source>
        <translation>komşu dişle ilk temas noktası</translation>
    </message>
    <message>
        <source>its second contact point with a neighbouring tooth</source>
        <translation>komşu dişle ikinci temas noktası</translation>
    </message>
    <message>
        <source>from the crown&apos;s side, %1</source>
        <translation>kronun yanından, %1</translation>
    </message>
    <message>
        <source>its labial point on the crown&apos;s gingival edge</source>
        <translation>kronun dişeti kenarındaki labial noktası</translation>
    </message>
    <message>
        <source>the middle of its incisal edge</source>
        <translation>kesici kenarının ortası</translation>
    </message>
    <message>
        <source>its first cusp</source>
        <translation>ilk tüberkülü</translation>
    </message>
    <message>
        <source>its second cusp</source>
        <translation>ikinci tüberkülü</translation>
    </message>
    <message>
        <source>its lingual point on the crown&apos;s gingival edge</source>
        <translation>kronun dişeti kenarındaki lingual noktası</translation>
    </message>
    <message>
        <source>The click of tooth %1 met no surface of the model, and nothing was taken. Take %2, on the crown of %1 itself.</source>
        <translation>%1 numaralı diş için tıklama modelin hiçbir yüzeyine denk gelmedi ve hiçbir şey alınmadı. %2 noktasını doğrudan %1 dişinin kronu üzerinde alın.</translation>
    </message>
    <message>
        <source>The click did not reach the crown of tooth %1, and nothing was taken. Take %2, on the crown of %1 itself.</source>
        <translation>Tıklama %1 numaralı dişin kronuna ulaşmadı ve hiçbir şey alınmadı. %2 noktasını doğrudan %1 dişinin kronu üzerinde alın.</translation>
    </message>
    <message>
        <source>The click did not reach the crown of tooth %1: it landed on a neighbour or the gum, and its width was not taken. Take %2, on the crown of %1 itself.</source>
        <translation>Tıklama %1 numaralı dişin kronuna ulaşmadı: komşu dişe veya dişetine düştü ve genişliği alınmadı. %2 noktasını doğrudan %1 dişinin kronu üzerinde alın.</translation>
    </message>
</context>
<context>
    <name>GeometryGroup</name>
    <message>
        <source>Duplicate</source>
        <translation>Kopya</translation>
    </message>
</context>
<context>
    <name>GeometryJobCheckImplantsSafetyZones</name>
    <message>
        <source>tooth: </source>
        <translation>diş: </translation>
    </message>
</context>
<context>
    <name>GeometryJobMerger</name>
    <message>
        <source>No geometry loaded</source>
        <translation>Geometri yüklenmedi</translation>
    </message>
    <message>
        <source>No named matrices</source>
        <translation>Adlandırılmış matris yok</translation>
    </message>
    <message>
        <source>No teeth</source>
        <translation>Diş yok</translation>
    </message>
    <message>
        <source>Merging</source>
        <translation>Birleştirme</translation>
    </message>
    <message>
        <source>Merging failed: %1 could not be joined in %2</source>
        <translation>Birleştirme başarısız: %1, %2 içinde birleştirilemedi</translation>
    </message>
    <message>
        <source> upper - merged</source>
        <translation> üst - birleştirildi</translation>
    </message>
    <message>
        <source> lower - merged DONE</source>
        <translation> alt - birleştirildi TAMAM</translation>
    </message>
</context>
<context>
    <name>GeometryObject</name>
    <message>
        <source>Duplicate</source>
        <translation>Kopya</translation>
    </message>
</context>
<context>
    <name>GeometryObjectImporter</name>
    <message>
        <source>the text STL file cannot be read (%1)</source>
        <translation>metin STL dosyası okunamıyor (%1)</translation>
    </message>
    <message>
        <source>not an STL file: no text STL (it does not start with &quot;solid&quot;) nor a binary one (%1)</source>
        <translation>bir STL dosyası değil: ne metin STL (&quot;solid&quot; ile başlamıyor) ne de ikili STL (%1)</translation>
    </message>
    <message>
        <source>the STL file holds no facet</source>
        <translation>STL dosyası hiç yüzey içermiyor</translation>
    </message>
    <message>
        <source>no importer reads files of this suffix</source>
        <translation>bu uzantıdaki dosyaları okuyan bir içe aktarıcı yok</translation>
    </message>
    <message>
        <source>the file could not be opened</source>
        <translation>dosya açılamadı</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>dosya boş</translation>
    </message>
    <message>
        <source>not a PLY file (it does not start with &quot;ply&quot;)</source>
        <translation>bir PLY dosyası değil (&quot;ply&quot; ile başlamıyor)</translation>
    </message>
    <message>
        <source>not a VRML 2.0 file (it does not start with &quot;#VRML V2.0&quot;)</source>
        <translation>bir VRML 2.0 dosyası değil (&quot;#VRML V2.0&quot; ile başlamıyor)</translation>
    </message>
    <message>
        <source>not an OBJ file (it is not text)</source>
        <translation>bir OBJ dosyası değil (metin değil)</translation>
    </message>
    <message>
        <source>not an STL file: no text STL (%1) nor a binary one (%2)</source>
        <translation>bir STL dosyası değil: ne metin STL (%1) ne de ikili STL (%2)</translation>
    </message>
</context>
<context>
    <name>ImageWidget</name>
    <message>
        <source>Off</source>
        <translation>Kapalı</translation>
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
        <translation>Öncü abutmanı ayarla</translation>
    </message>
    <message>
        <source>Align abutment</source>
        <translation>Abutmanı hizala</translation>
    </message>
    <message>
        <source>Export guiding</source>
        <translation>Kılavuzu dışa aktar</translation>
    </message>
    <message>
        <source>Lock implant</source>
        <translation>İmplantı kilitle</translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation>İmplantı kaldır</translation>
    </message>
</context>
<context>
    <name>ImplantPropertiesToolbar</name>
    <message>
        <source>Brand</source>
        <translation>Marka</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Çap</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Uzunluk</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Açı</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Döndürme</translation>
    </message>
    <message>
        <source>Gingival length</source>
        <translation>Dişeti uzunluğu</translation>
    </message>
    <message>
        <source>Crown length</source>
        <translation>Kron uzunluğu</translation>
    </message>
    <message>
        <source>Guiding type</source>
        <translation>Kılavuz türü</translation>
    </message>
    <message>
        <source>Guiding length</source>
        <translation>Kılavuz uzunluğu</translation>
    </message>
    <message>
        <source>Cylinder distance</source>
        <translation>Silindir mesafesi</translation>
    </message>
    <message>
        <source>Inner diameter</source>
        <translation>İç çap</translation>
    </message>
    <message>
        <source>Height above implant</source>
        <translation>İmplant üzerindeki yükseklik</translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation>İmplantı kaldır</translation>
    </message>
    <message>
        <source>Are you sure you want to remove selected implant?</source>
        <translation>Seçili implantı kaldırmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>Can not align selected abutment: top segment angle would be too wide</source>
        <translation>Seçili abutman hizalanamıyor: üst segment açısı çok geniş olurdu</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>Dışa aktarma hatası</translation>
    </message>
    <message>
        <source>Error during file export</source>
        <translation>Dosya dışa aktarılırken hata</translation>
    </message>
    <message>
        <source>Checking safety zones</source>
        <translation>Güvenlik bölgeleri kontrol ediliyor</translation>
    </message>
    <message>
        <source>Please check distance between</source>
        <translation>Lütfen şunlar arasındaki mesafeyi kontrol edin:</translation>
    </message>
    <message>
        <source>and</source>
        <translation>ve</translation>
    </message>
    <message>
        <source>File upload</source>
        <translation>Dosya yükleme</translation>
    </message>
    <message>
        <source>Nothing was exported: the scene has no model and no implant with a guiding sleeve.</source>
        <translation>Hiçbir şey dışa aktarılmadı: sahnede model veya kılavuz manşonlu implant yok.</translation>
    </message>
    <message>
        <source>Objects exported. Do not turn off computer before next message will appear.
Please check you mailbox in next 1 hour</source>
        <translation>Nesneler dışa aktarıldı. Bir sonraki ileti görünmeden bilgisayarı kapatmayın.
Lütfen bir saat içinde posta kutunuzu kontrol edin</translation>
    </message>
</context>
<context>
    <name>ImplantsLibraryActionsGenerator</name>
    <message>
        <source>Create new implant</source>
        <translation>Yeni implant oluştur</translation>
    </message>
    <message>
        <source>Edit implant</source>
        <translation>İmplantı düzenle</translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation>İmplantı kaldır</translation>
    </message>
    <message>
        <source>Import library</source>
        <translation>Kitaplığı içe aktar</translation>
    </message>
    <message>
        <source>Export library</source>
        <translation>Kitaplığı dışa aktar</translation>
    </message>
</context>
<context>
    <name>ImplantsTabActionsGenerator</name>
    <message>
        <source>Add implant</source>
        <translation>İmplant ekle</translation>
    </message>
    <message>
        <source>Open implants library</source>
        <translation>İmplant kitaplığını aç</translation>
    </message>
    <message>
        <source>Lock implants</source>
        <translation>İmplantları kilitle</translation>
    </message>
    <message>
        <source>Change name</source>
        <translation>Adı değiştir</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Rengi değiştir</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Değiştir</translation>
    </message>
    <message>
        <source>Replace by name</source>
        <translation>Ada göre değiştir</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Düzenle</translation>
    </message>
    <message>
        <source>Export visible insert to STL</source>
        <translation>Görünür ek parçayı STL olarak dışa aktar</translation>
    </message>
    <message>
        <source>Import selected implant to library</source>
        <translation>Seçili implantı kitaplığa aktar</translation>
    </message>
    <message>
        <source>Upload sleeve</source>
        <translation>Manşonu yükle</translation>
    </message>
    <message>
        <source>Upload insert</source>
        <translation>Ek parçayı yükle</translation>
    </message>
    <message>
        <source>Set as maxillary</source>
        <translation>Üst çene olarak ayarla</translation>
    </message>
    <message>
        <source>Set as mandibular</source>
        <translation>Alt çene olarak ayarla</translation>
    </message>
    <message>
        <source>Set leading</source>
        <translation>Öncü olarak ayarla</translation>
    </message>
    <message>
        <source>Make parallel to leading</source>
        <translation>Öncüye paralel yap</translation>
    </message>
    <message>
        <source>Set leading (Abutment)</source>
        <translation>Öncü olarak ayarla (abutman)</translation>
    </message>
    <message>
        <source>Make parallel to leading (Abutment)</source>
        <translation>Öncüye paralel yap (abutman)</translation>
    </message>
    <message>
        <source>Import scan bodies</source>
        <translation>Tarama gövdelerini içe aktar</translation>
    </message>
    <message>
        <source>Add scan body</source>
        <translation>Tarama gövdesi ekle</translation>
    </message>
    <message>
        <source>Remove scan body</source>
        <translation>Tarama gövdesini kaldır</translation>
    </message>
</context>
<context>
    <name>ImportScanBodiesDialog</name>
    <message>
        <source>Import error</source>
        <translation>İçe aktarma hatası</translation>
    </message>
    <message>
        <source>Import finished succesfully</source>
        <translation>İçe aktarma başarıyla tamamlandı</translation>
    </message>
</context>
<context>
    <name>LayerContainer</name>
    <message>
        <source>Creating 3D object</source>
        <translation>3B nesne oluşturuluyor</translation>
    </message>
    <message>
        <source>Updating textures</source>
        <translation>Dokular güncelleniyor</translation>
    </message>
</context>
<context>
    <name>LayerContainerDICOMLoader</name>
    <message>
        <source>frame %1 of %2</source>
        <translation>%2 dosyasının %1. karesi</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> ve %1 tane daha</translation>
    </message>
    <message>
        <source>their orientation differs from that of the file&apos;s other frames</source>
        <translation>yönelimleri dosyanın diğer karelerininkinden farklı</translation>
    </message>
    <message>
        <source>their orientation differs from the chosen slice&apos;s</source>
        <translation>yönelimleri seçilen kesitinkinden farklı</translation>
    </message>
    <message>
        <source>their pixel spacing differs from the %1 x %2 mm of the file&apos;s other frames</source>
        <translation>piksel aralıkları dosyanın diğer karelerinin %1 x %2 mm değerinden farklı</translation>
    </message>
    <message>
        <source>their pixel spacing differs from the chosen slice&apos;s %1 x %2 mm</source>
        <translation>piksel aralıkları seçilen kesitin %1 x %2 mm değerinden farklı</translation>
    </message>
    <message>
        <source>%1 of %2 slices of the series were left out: %3 (%4)</source>
        <translation>Serinin %2 kesitinden %1 tanesi dışarıda bırakıldı: %3 (%4)</translation>
    </message>
    <message>
        <source>%1 gives a rescale slope of 0; taken as 1</source>
        <translation>%1 yeniden ölçekleme eğimini 0 veriyor; 1 olarak alındı</translation>
    </message>
    <message>
        <source>%1 give a rescale slope of 0; taken as 1</source>
        <translation>%1 yeniden ölçekleme eğimini 0 veriyor; 1 olarak alındı</translation>
    </message>
    <message>
        <source>%1 file(s) of the series could not be read and were left out: %2</source>
        <translation>Serinin %1 dosyası okunamadı ve dışarıda bırakıldı: %2</translation>
    </message>
    <message>
        <source>%1 is a localizer (scout) and was left out; the series of its study beside it was loaded</source>
        <translation>%1 bir konumlandırma görüntüsü (scout) ve dışarıda bırakıldı; yanındaki aynı çalışmanın serisi yüklendi</translation>
    </message>
    <message>
        <source>the frames</source>
        <translation>karelerin</translation>
    </message>
    <message>
        <source>their instance numbers or names</source>
        <translation>örnek numaralarının ya da adlarının</translation>
    </message>
    <message>
        <source>%1 of %2 slices give no position; each was placed by its %3 between its neighbours (%4)</source>
        <translation>%2 kesitten %1 tanesi konum vermiyor; her biri %3 ile komşuları arasına yerleştirildi (%4)</translation>
    </message>
    <message>
        <source>frame number</source>
        <translation>kare numarası</translation>
    </message>
    <message>
        <source>instance number</source>
        <translation>örnek numarası</translation>
    </message>
    <message>
        <source>they give no position, and their frame numbers place them between no two frames that do</source>
        <translation>konum vermiyorlar ve kare numaraları onları konum veren iki karenin arasına yerleştirmiyor</translation>
    </message>
    <message>
        <source>they lie off the series&apos; spacing of %1 mm</source>
        <translation>serinin %1 mm aralığının dışında kalıyorlar</translation>
    </message>
    <message>
        <source>they lie more than %1 mm from the rest of the series</source>
        <translation>serinin geri kalanından %1 mm&apos;den daha uzakta</translation>
    </message>
    <message>
        <source>all %1 slices of the series give one position: they are stacked in the order of %2, as far apart as their slice thickness says</source>
        <translation>serinin %1 kesitinin tümü tek bir konum veriyor: %2 sırasıyla, kesit kalınlıkları kadar aralıkla istiflendi</translation>
    </message>
    <message>
        <source>the order of the slices is not given by the file; they are stacked in the order of its frames, the first at the top</source>
        <translation>kesitlerin sırası dosyada verilmiyor; karelerinin sırasıyla, ilki en üstte olacak şekilde istiflendi</translation>
    </message>
    <message>
        <source>the order of the slices is not given by the files; they are stacked by instance number, the first at the top</source>
        <translation>kesitlerin sırası dosyalarda verilmiyor; örnek numarasına göre, ilki en üstte olacak şekilde istiflendi</translation>
    </message>
    <message>
        <source>the order of the slices is not given by the files; they are stacked by file name, the first at the top</source>
        <translation>kesitlerin sırası dosyalarda verilmiyor; dosya adına göre, ilki en üstte olacak şekilde istiflendi</translation>
    </message>
    <message>
        <source>%1 slice(s) missing between %2 and %3 (%4 mm apart, the series&apos; spacing is %5 mm) were made from those two, so that distances in the volume stay true</source>
        <translation>%2 ile %3 arasındaki %1 eksik kesit (aralarında %4 mm, serinin aralığı %5 mm) bu ikisinden oluşturuldu; böylece hacimdeki mesafeler doğru kalır</translation>
    </message>
    <message>
        <source>they give no position, and their instance numbers place them between no two slices that do</source>
        <translation>konum vermiyorlar ve örnek numaraları onları konum veren iki kesitin arasına yerleştirmiyor</translation>
    </message>
    <message>
        <source>the chosen slice gives no frame of reference, and not all slices of the series give the same: %1 give another than %2</source>
        <translation>seçilen kesit bir referans çerçevesi vermiyor ve serinin tüm kesitleri aynısını vermiyor: %1, %2 dosyasınınkinden başkasını veriyor</translation>
    </message>
    <message>
        <source>the chosen slice gives no acquisition number, and not all slices of the series give the same: %1 give another than %2</source>
        <translation>seçilen kesit bir çekim numarası vermiyor ve serinin tüm kesitleri aynısını vermiyor: %1, %2 dosyasınınkinden başkasını veriyor</translation>
    </message>
    <message>
        <source>they lie in another frame of reference than the chosen slice&apos;s</source>
        <translation>seçilen kesitinkinden başka bir referans çerçevesinde bulunuyorlar</translation>
    </message>
    <message>
        <source>their image size differs from the chosen slice&apos;s %1 x %2</source>
        <translation>görüntü boyutları seçilen kesitin %1 x %2 boyutundan farklı</translation>
    </message>
    <message>
        <source>their position lies more than %1 mm from the origin of the patient&apos;s coordinates</source>
        <translation>konumları hasta koordinatlarının başlangıcından %1 mm&apos;den daha uzakta</translation>
    </message>
    <message>
        <source>they are of another acquisition than the chosen slice&apos;s (number %1) over the same part of the patient</source>
        <translation>hastanın aynı bölümü üzerinde seçilen kesitinkinden (numara %1) başka bir çekime aitler</translation>
    </message>
    <message>
        <source>each lies where a slice of the chosen slice&apos;s acquisition lies</source>
        <translation>her biri seçilen kesitin çekimine ait bir kesitin bulunduğu yerde</translation>
    </message>
    <message>
        <source>each lies where a frame of a lower number lies</source>
        <translation>her biri daha düşük numaralı bir karenin bulunduğu yerde</translation>
    </message>
    <message>
        <source>each lies where a slice of a lower instance number lies</source>
        <translation>her biri daha düşük örnek numaralı bir kesitin bulunduğu yerde</translation>
    </message>
    <message>
        <source>each lies where another slice lies that comes before it in the files&apos; order</source>
        <translation>her biri dosyaların sırasında kendisinden önce gelen başka bir kesitin bulunduğu yerde</translation>
    </message>
    <message>
        <source>it lies off its series&apos; spacing of %1 mm, so it is in no volume of the series</source>
        <translation>serisinin %1 mm aralığının dışında kalıyor, bu yüzden serinin hiçbir hacminde değil</translation>
    </message>
    <message>
        <source>%1 of the folder&apos;s entries are not files and were left out: %2</source>
        <translation>klasörün %1 girdisi dosya değil ve dışarıda bırakıldı: %2</translation>
    </message>
    <message>
        <source>a volume along the patient&apos;s axes that holds its tilted or turned slices would need %1 million voxels, too many for its %2 million pixels</source>
        <translation>hastanın eksenleri boyunca eğik ya da döndürülmüş kesitlerini içeren bir hacim %1 milyon voksel gerektirirdi, %2 milyon pikseli için fazla</translation>
    </message>
    <message>
        <source>the slices were taken with the gantry tilted by %1 degrees; the series was resampled onto the patient&apos;s axes, every voxel where its file says</source>
        <translation>kesitler gantry %1 derece eğikken alındı; seri hastanın eksenlerine yeniden örneklendi, her voksel dosyasının belirttiği yerde</translation>
    </message>
    <message>
        <source>the slices are turned %1 degrees from the patient&apos;s axes; the series was resampled onto them, every voxel where its file says</source>
        <translation>kesitler hastanın eksenlerine göre %1 derece döndürülmüş; seri bu eksenlere yeniden örneklendi, her voksel dosyasının belirttiği yerde</translation>
    </message>
    <message>
        <source>they lie off the line the other slices follow</source>
        <translation>diğer kesitlerin izlediği çizginin dışında kalıyorlar</translation>
    </message>
    <message>
        <source>its slices lie %1 mm apart, more than the %2 mm of any scanner</source>
        <translation>kesitleri birbirinden %1 mm uzakta; bu, herhangi bir tarayıcının %2 mm değerinden fazla</translation>
    </message>
    <message>
        <source>its slices lie along a line %1 degrees off their normal, past the steepest gantry tilt of %2 degrees</source>
        <translation>kesitleri normallerinden %1 derece sapan bir çizgi boyunca uzanıyor; bu, %2 derecelik en dik gantry eğiminin ötesinde</translation>
    </message>
    <message>
        <source>its pixels reach further from the origin of the patient&apos;s coordinates than any scanner</source>
        <translation>pikselleri hasta koordinatlarının başlangıcından herhangi bir tarayıcının ulaşabileceğinden daha uzağa uzanıyor</translation>
    </message>
</context>
<context>
    <name>LibraryArchive</name>
    <message>
        <source>The library %1 cannot be created: the folder %2 cannot be made.</source>
        <translation>%1 kitaplığı oluşturulamıyor: %2 klasörü oluşturulamıyor.</translation>
    </message>
    <message>
        <source>The library %1 cannot be created: %2.</source>
        <translation>%1 kitaplığı oluşturulamıyor: %2.</translation>
    </message>
    <message>
        <source>The library %1 cannot be opened: %2.</source>
        <translation>%1 kitaplığı açılamıyor: %2.</translation>
    </message>
    <message>
        <source>The library %1 is not open.</source>
        <translation>%1 kitaplığı açık değil.</translation>
    </message>
    <message>
        <source>the catalogue cannot be stored</source>
        <translation>katalog saklanamıyor</translation>
    </message>
    <message>
        <source>The library %1 cannot be written: %2.</source>
        <translation>%1 kitaplığı yazılamıyor: %2.</translation>
    </message>
</context>
<context>
    <name>MainActionsGenerator</name>
    <message>
        <source>Import DICOM files</source>
        <translation>DICOM dosyalarını içe aktar</translation>
    </message>
    <message>
        <source>Import XRay file</source>
        <translation>Röntgen dosyasını içe aktar</translation>
    </message>
    <message>
        <source>Save study</source>
        <translation>Çalışmayı kaydet</translation>
    </message>
    <message>
        <source>Save study as</source>
        <translation>Çalışmayı farklı kaydet</translation>
    </message>
    <message>
        <source>Import maxilla 3D model file</source>
        <translation>Üst çene 3B model dosyasını içe aktar</translation>
    </message>
    <message>
        <source>Import mandible 3D model file</source>
        <translation>Alt çene 3B model dosyasını içe aktar</translation>
    </message>
    <message>
        <source>Import 3D model file</source>
        <translation>3B model dosyasını içe aktar</translation>
    </message>
    <message>
        <source>Create ISO file</source>
        <translation>ISO dosyası oluştur</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Dışa aktar</translation>
    </message>
    <message>
        <source>Upload as Zelk model file</source>
        <translation>Zelk model dosyası olarak yükle</translation>
    </message>
    <message>
        <source>Open study</source>
        <translation>Çalışma aç</translation>
    </message>
    <message>
        <source>Open study for comparison</source>
        <translation>Karşılaştırma için çalışma aç</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Geri al</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Yinele</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Geçmişi temizle</translation>
    </message>
    <message>
        <source>Show volume</source>
        <translation>Hacmi göster</translation>
    </message>
    <message>
        <source>Show outline</source>
        <translation>Dış hattı göster</translation>
    </message>
    <message>
        <source>Show planes</source>
        <translation>Düzlemleri göster</translation>
    </message>
    <message>
        <source>Show MPI</source>
        <translation>MPI göster</translation>
    </message>
    <message>
        <source>Show good volume quality</source>
        <translation>Hacmi iyi kalitede göster</translation>
    </message>
    <message>
        <source>Show 3D objects</source>
        <translation>3B nesneleri göster</translation>
    </message>
    <message>
        <source>Show occlusion</source>
        <translation>Oklüzyonu göster</translation>
    </message>
    <message>
        <source>Update occlusion</source>
        <translation>Oklüzyonu güncelle</translation>
    </message>
    <message>
        <source>Show occlusion contact</source>
        <translation>Oklüzal temasları göster</translation>
    </message>
    <message>
        <source>Show collisions</source>
        <translation>Çakışmaları göster</translation>
    </message>
    <message>
        <source>DICOM view</source>
        <translation>DICOM görünümü</translation>
    </message>
    <message>
        <source>Panoramic view</source>
        <translation>Panoramik görünüm</translation>
    </message>
    <message>
        <source>Superimposition view</source>
        <translation>Çakıştırma görünümü</translation>
    </message>
    <message>
        <source>One view</source>
        <translation>Tek görünüm</translation>
    </message>
    <message>
        <source>Four views</source>
        <translation>Dört görünüm</translation>
    </message>
    <message>
        <source>Two views</source>
        <translation>İki görünüm</translation>
    </message>
    <message>
        <source>Occlusion view</source>
        <translation>Oklüzyon görünümü</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Döndür</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Kaydır</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Yakınlaştır</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Tekli</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>Rotate object</source>
        <translation>Nesneyi döndür</translation>
    </message>
    <message>
        <source>Pan object</source>
        <translation>Nesneyi kaydır</translation>
    </message>
    <message>
        <source>Scale object</source>
        <translation>Nesneyi ölçekle</translation>
    </message>
    <message>
        <source>Pan pivot</source>
        <translation>Pivotu kaydır</translation>
    </message>
    <message>
        <source>Pick point</source>
        <translation>Nokta seç</translation>
    </message>
    <message>
        <source>Front view</source>
        <translation>Önden görünüm</translation>
    </message>
    <message>
        <source>Back view</source>
        <translation>Arkadan görünüm</translation>
    </message>
    <message>
        <source>Left view</source>
        <translation>Soldan görünüm</translation>
    </message>
    <message>
        <source>Right view</source>
        <translation>Sağdan görünüm</translation>
    </message>
    <message>
        <source>Top view</source>
        <translation>Üstten görünüm</translation>
    </message>
    <message>
        <source>Bottom view</source>
        <translation>Alttan görünüm</translation>
    </message>
    <message>
        <source>Reset view</source>
        <translation>Görünümü sıfırla</translation>
    </message>
    <message>
        <source>Show / Hide all tabs</source>
        <translation>Tüm sekmeleri göster / gizle</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Geri bildirim gönder</translation>
    </message>
    <message>
        <source>Swap DICOMs right with left</source>
        <translation>DICOM sağ ile solu değiştir</translation>
    </message>
    <message>
        <source>Swap DICOMs head with foot</source>
        <translation>DICOM baş ile ayağı değiştir</translation>
    </message>
    <message>
        <source>Swap DICOMs anterior with posterior</source>
        <translation>DICOM ön ile arkayı değiştir</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Koyu</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Açık</translation>
    </message>
    <message>
        <source>Beige</source>
        <translation>Bej</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Gri</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Ay</translation>
    </message>
    <message>
        <source>Open model file</source>
        <translation>Model dosyası aç</translation>
    </message>
    <message>
        <source>Open articulator file</source>
        <translation>Artikülatör dosyası aç</translation>
    </message>
    <message>
        <source>Open next model</source>
        <translation>Sonraki modeli aç</translation>
    </message>
    <message>
        <source>Manage models</source>
        <translation>Modelleri yönet</translation>
    </message>
    <message>
        <source>Save model file</source>
        <translation>Model dosyasını kaydet</translation>
    </message>
    <message>
        <source>Save model file as</source>
        <translation>Model dosyasını farklı kaydet</translation>
    </message>
    <message>
        <source>Open model file for comparison</source>
        <translation>Karşılaştırma için model dosyası aç</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Izgarayı göster</translation>
    </message>
    <message>
        <source>Hide bases</source>
        <translation>Kaideleri gizle</translation>
    </message>
    <message>
        <source>Perspective view</source>
        <translation>Perspektif görünüm</translation>
    </message>
    <message>
        <source>Stereo view</source>
        <translation>Stereo görünüm</translation>
    </message>
    <message>
        <source>Show Maxilla</source>
        <translation>Üst çeneyi göster</translation>
    </message>
    <message>
        <source>Show Mandible</source>
        <translation>Alt çeneyi göster</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>Yatay düzlem</translation>
    </message>
    <message>
        <source>Sagittal plane</source>
        <translation>Sagital düzlem</translation>
    </message>
    <message>
        <source>Frontal plane</source>
        <translation>Frontal düzlem</translation>
    </message>
    <message>
        <source>Move current plane anteriorly (+1)</source>
        <translation>Geçerli düzlemi öne taşı (+1)</translation>
    </message>
    <message>
        <source>Move current plane anteriorly (+0.1)</source>
        <translation>Geçerli düzlemi öne taşı (+0,1)</translation>
    </message>
    <message>
        <source>Move current plane posteriorly (+1)</source>
        <translation>Geçerli düzlemi arkaya taşı (+1)</translation>
    </message>
    <message>
        <source>Move current plane posteriorly (+0.1)</source>
        <translation>Geçerli düzlemi arkaya taşı (+0,1)</translation>
    </message>
    <message>
        <source>Section by current plane</source>
        <translation>Geçerli düzlemle kesit al</translation>
    </message>
    <message>
        <source>Inverse section</source>
        <translation>Kesiti ters çevir</translation>
    </message>
    <message>
        <source>Reset section</source>
        <translation>Kesiti sıfırla</translation>
    </message>
    <message>
        <source>Point to point measurement</source>
        <translation>Noktadan noktaya ölçüm</translation>
    </message>
    <message>
        <source>Point to plane measurement</source>
        <translation>Noktadan düzleme ölçüm</translation>
    </message>
    <message>
        <source>Angle measurement</source>
        <translation>Açı ölçümü</translation>
    </message>
    <message>
        <source>Segment measurement</source>
        <translation>Segment ölçümü</translation>
    </message>
    <message>
        <source>Reference point measurement</source>
        <translation>Referans noktası ölçümü</translation>
    </message>
    <message>
        <source>Plane to plane measurement</source>
        <translation>Düzlemden düzleme ölçüm</translation>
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
        <translation>Düzleme izdüşür</translation>
    </message>
    <message>
        <source>Print measurements</source>
        <translation>Ölçümleri yazdır</translation>
    </message>
    <message>
        <source>Print view</source>
        <translation>Görünümü yazdır</translation>
    </message>
    <message>
        <source>Print view (white background)</source>
        <translation>Görünümü yazdır (beyaz arka plan)</translation>
    </message>
    <message>
        <source>Print model front view 1:1</source>
        <translation>Modelin önden görünümünü 1:1 yazdır</translation>
    </message>
    <message>
        <source>Print model left view 1:1</source>
        <translation>Modelin soldan görünümünü 1:1 yazdır</translation>
    </message>
    <message>
        <source>Print model right view 1:1</source>
        <translation>Modelin sağdan görünümünü 1:1 yazdır</translation>
    </message>
    <message>
        <source>Print model top view 1:1</source>
        <translation>Modelin üstten görünümünü 1:1 yazdır</translation>
    </message>
    <message>
        <source>Print model bottom view 1:1</source>
        <translation>Modelin alttan görünümünü 1:1 yazdır</translation>
    </message>
    <message>
        <source>Print occlusion</source>
        <translation>Oklüzyonu yazdır</translation>
    </message>
    <message>
        <source>Print report</source>
        <translation>Raporu yazdır</translation>
    </message>
    <message>
        <source>Print surgical guide report</source>
        <translation>Cerrahi rehber raporunu yazdır</translation>
    </message>
    <message>
        <source>Print drill guide report</source>
        <translation>Delme rehberi raporunu yazdır</translation>
    </message>
    <message>
        <source>Import cephalometry</source>
        <translation>Sefalometriyi içe aktar</translation>
    </message>
    <message>
        <source>Export cephalometry</source>
        <translation>Sefalometriyi dışa aktar</translation>
    </message>
    <message>
        <source>Delete cephalometry</source>
        <translation>Sefalometriyi sil</translation>
    </message>
    <message>
        <source>Close application</source>
        <translation>Uygulamayı kapat</translation>
    </message>
    <message>
        <source>Close study</source>
        <translation>Çalışmayı kapat</translation>
    </message>
    <message>
        <source>Superimpose models</source>
        <translation>Modelleri çakıştır</translation>
    </message>
    <message>
        <source>Cancel superimposition</source>
        <translation>Çakıştırmayı iptal et</translation>
    </message>
    <message>
        <source>Take picture</source>
        <translation>Fotoğraf çek</translation>
    </message>
    <message>
        <source>Application settings</source>
        <translation>Uygulama ayarları</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Klavye kısayolları</translation>
    </message>
    <message>
        <source>Change language</source>
        <translation>Dili değiştir</translation>
    </message>
    <message>
        <source>Model information</source>
        <translation>Model bilgileri</translation>
    </message>
    <message>
        <source>Lock study</source>
        <translation>Çalışmayı kilitle</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Version history</source>
        <translation>Sürüm geçmişi</translation>
    </message>
    <message>
        <source>Show default tabs</source>
        <translation>Varsayılan sekmeleri göster</translation>
    </message>
    <message>
        <source>Reset software GUI</source>
        <translation>Yazılım arayüzünü sıfırla</translation>
    </message>
    <message>
        <source>Generate PDF with six views</source>
        <translation>Altı görünümlü PDF oluştur</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Exit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>Close model file</source>
        <translation>Model dosyasını kapat</translation>
    </message>
    <message>
        <source>Open model file</source>
        <translation>Model dosyası aç</translation>
    </message>
    <message>
        <source>Open next model</source>
        <translation>Sonraki modeli aç</translation>
    </message>
    <message>
        <source>Manage models</source>
        <translation>Modelleri yönet</translation>
    </message>
    <message>
        <source>Upload model</source>
        <translation>Modeli yükle</translation>
    </message>
    <message>
        <source>Superimpose models</source>
        <translation>Modelleri çakıştır</translation>
    </message>
    <message>
        <source>Cancel superimposition</source>
        <translation>Çakıştırmayı iptal et</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Dışa aktar</translation>
    </message>
    <message>
        <source>Revert soft tissue object types</source>
        <translation>Yumuşak doku nesne türlerini geri al</translation>
    </message>
    <message>
        <source>Export visible objects seperately</source>
        <translation>Görünür nesneleri ayrı ayrı dışa aktar</translation>
    </message>
    <message>
        <source>Open study</source>
        <translation>Çalışma aç</translation>
    </message>
    <message>
        <source>Open study for comparison</source>
        <translation>Karşılaştırma için çalışma aç</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Geri al</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Yinele</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Geçmişi temizle</translation>
    </message>
    <message>
        <source>Show volume</source>
        <translation>Hacmi göster</translation>
    </message>
    <message>
        <source>Show outline</source>
        <translation>Dış hattı göster</translation>
    </message>
    <message>
        <source>Show planes</source>
        <translation>Düzlemleri göster</translation>
    </message>
    <message>
        <source>Show MPI</source>
        <translation>MPI göster</translation>
    </message>
    <message>
        <source>Show good volume quality</source>
        <translation>Hacmi iyi kalitede göster</translation>
    </message>
    <message>
        <source>Show 3D objects</source>
        <translation>3B nesneleri göster</translation>
    </message>
    <message>
        <source>Show occlusion</source>
        <translation>Oklüzyonu göster</translation>
    </message>
    <message>
        <source>Show original colors adjustments</source>
        <translation>Orijinal renk ayarlarını göster</translation>
    </message>
    <message>
        <source>Update occlusion</source>
        <translation>Oklüzyonu güncelle</translation>
    </message>
    <message>
        <source>Show occlusion contact</source>
        <translation>Oklüzal temasları göster</translation>
    </message>
    <message>
        <source>Show collisions</source>
        <translation>Çakışmaları göster</translation>
    </message>
    <message>
        <source>Detect collisions</source>
        <translation>Çakışmaları algıla</translation>
    </message>
    <message>
        <source>DICOM view</source>
        <translation>DICOM görünümü</translation>
    </message>
    <message>
        <source>Panoramic view</source>
        <translation>Panoramik görünüm</translation>
    </message>
    <message>
        <source>Implant view</source>
        <translation>İmplant görünümü</translation>
    </message>
    <message>
        <source>Six views</source>
        <translation>Altı görünüm</translation>
    </message>
    <message>
        <source>Custom views</source>
        <translation>Özel görünümler</translation>
    </message>
    <message>
        <source>Superimposition view</source>
        <translation>Çakıştırma görünümü</translation>
    </message>
    <message>
        <source>One view</source>
        <translation>Tek görünüm</translation>
    </message>
    <message>
        <source>Four views</source>
        <translation>Dört görünüm</translation>
    </message>
    <message>
        <source>Two views</source>
        <translation>İki görünüm</translation>
    </message>
    <message>
        <source>Occlusion view</source>
        <translation>Oklüzyon görünümü</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Döndür</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Kaydır</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Yakınlaştır</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Tekli</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>Rotate object</source>
        <translation>Nesneyi döndür</translation>
    </message>
    <message>
        <source>Pan object</source>
        <translation>Nesneyi kaydır</translation>
    </message>
    <message>
        <source>Scale object</source>
        <translation>Nesneyi ölçekle</translation>
    </message>
    <message>
        <source>Pan pivot</source>
        <translation>Pivotu kaydır</translation>
    </message>
    <message>
        <source>Pick point</source>
        <translation>Nokta seç</translation>
    </message>
    <message>
        <source>Front view</source>
        <translation>Önden görünüm</translation>
    </message>
    <message>
        <source>Back view</source>
        <translation>Arkadan görünüm</translation>
    </message>
    <message>
        <source>Left view</source>
        <translation>Soldan görünüm</translation>
    </message>
    <message>
        <source>Right view</source>
        <translation>Sağdan görünüm</translation>
    </message>
    <message>
        <source>Top view</source>
        <translation>Üstten görünüm</translation>
    </message>
    <message>
        <source>Bottom view</source>
        <translation>Alttan görünüm</translation>
    </message>
    <message>
        <source>Reset view</source>
        <translation>Görünümü sıfırla</translation>
    </message>
    <message>
        <source>Show orginal colors</source>
        <translation>Orijinal renkleri göster</translation>
    </message>
    <message>
        <source>Hide not orginal</source>
        <translation>Orijinal olmayanı gizle</translation>
    </message>
    <message>
        <source>Show/Hide all tabs</source>
        <translation>Tüm sekmeleri göster/gizle</translation>
    </message>
    <message>
        <source>&amp;Account</source>
        <translation>&amp;Hesap</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Geri bildirim gönder</translation>
    </message>
    <message>
        <source>Swap DICOMs right with left</source>
        <translation>DICOM sağ ile solu değiştir</translation>
    </message>
    <message>
        <source>Swap DICOMs head with foot</source>
        <translation>DICOM baş ile ayağı değiştir</translation>
    </message>
    <message>
        <source>Swap DICOMs anterior with posterior</source>
        <translation>DICOM ön ile arkayı değiştir</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Koyu</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Açık</translation>
    </message>
    <message>
        <source>Beige</source>
        <translation>Bej</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Gri</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Ay</translation>
    </message>
    <message>
        <source>Open articulator file</source>
        <translation>Artikülatör dosyası aç</translation>
    </message>
    <message>
        <source>Open model file for comparison</source>
        <translation>Karşılaştırma için model dosyası aç</translation>
    </message>
    <message>
        <source>Load attachement</source>
        <translation>Ataşman yükle</translation>
    </message>
    <message>
        <source>Load cube</source>
        <translation>Küp yükle</translation>
    </message>
    <message>
        <source>Load ball</source>
        <translation>Küre yükle</translation>
    </message>
    <message>
        <source>Load oval</source>
        <translation>Oval yükle</translation>
    </message>
    <message>
        <source>Load trapezoid</source>
        <translation>Yamuk yükle</translation>
    </message>
    <message>
        <source>Merge upper objects</source>
        <translation>Üst nesneleri birleştir</translation>
    </message>
    <message>
        <source>Merge upper objects from view</source>
        <translation>Görünümdeki üst nesneleri birleştir</translation>
    </message>
    <message>
        <source>Merge lower objects from view</source>
        <translation>Görünümdeki alt nesneleri birleştir</translation>
    </message>
    <message>
        <source>Merge lower objects</source>
        <translation>Alt nesneleri birleştir</translation>
    </message>
    <message>
        <source>Replace object</source>
        <translation>Nesneyi değiştir</translation>
    </message>
    <message>
        <source>Save model file</source>
        <translation>Model dosyasını kaydet</translation>
    </message>
    <message>
        <source>Save model file as</source>
        <translation>Model dosyasını farklı kaydet</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Izgarayı göster</translation>
    </message>
    <message>
        <source>Hide bases</source>
        <translation>Kaideleri gizle</translation>
    </message>
    <message>
        <source>Show RTG</source>
        <translation>Röntgeni göster</translation>
    </message>
    <message>
        <source>Hide left side</source>
        <translation>Sol tarafı gizle</translation>
    </message>
    <message>
        <source>Hide right side</source>
        <translation>Sağ tarafı gizle</translation>
    </message>
    <message>
        <source>Perspective view</source>
        <translation>Perspektif görünüm</translation>
    </message>
    <message>
        <source>Stereo view</source>
        <translation>Stereo görünüm</translation>
    </message>
    <message>
        <source>Show Maxilla</source>
        <translation>Üst çeneyi göster</translation>
    </message>
    <message>
        <source>Show both jaws</source>
        <translation>İki çeneyi göster</translation>
    </message>
    <message>
        <source>Show Mandible</source>
        <translation>Alt çeneyi göster</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>Yatay düzlem</translation>
    </message>
    <message>
        <source>Sagittal plane</source>
        <translation>Sagital düzlem</translation>
    </message>
    <message>
        <source>Frontal plane</source>
        <translation>Frontal düzlem</translation>
    </message>
    <message>
        <source>Move current plane anteriorly (+1)</source>
        <translation>Geçerli düzlemi öne taşı (+1)</translation>
    </message>
    <message>
        <source>Move current plane anteriorly (+0.1)</source>
        <translation>Geçerli düzlemi öne taşı (+0,1)</translation>
    </message>
    <message>
        <source>Move current plane posteriorly (+1)</source>
        <translation>Geçerli düzlemi arkaya taşı (+1)</translation>
    </message>
    <message>
        <source>Move current plane posteriorly (+0.1)</source>
        <translation>Geçerli düzlemi arkaya taşı (+0,1)</translation>
    </message>
    <message>
        <source>Section by current plane</source>
        <translation>Geçerli düzlemle kesit al</translation>
    </message>
    <message>
        <source>Inverse section</source>
        <translation>Kesiti ters çevir</translation>
    </message>
    <message>
        <source>Reset section</source>
        <translation>Kesiti sıfırla</translation>
    </message>
    <message>
        <source>Point to point measurement</source>
        <translation>Noktadan noktaya ölçüm</translation>
    </message>
    <message>
        <source>Point to plane measurement</source>
        <translation>Noktadan düzleme ölçüm</translation>
    </message>
    <message>
        <source>Angle measurement</source>
        <translation>Açı ölçümü</translation>
    </message>
    <message>
        <source>Segment measurement</source>
        <translation>Segment ölçümü</translation>
    </message>
    <message>
        <source>Reference point measurement</source>
        <translation>Referans noktası ölçümü</translation>
    </message>
    <message>
        <source>Plane to plane measurement</source>
        <translation>Düzlemden düzleme ölçüm</translation>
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
        <translation>Düzleme izdüşür</translation>
    </message>
    <message>
        <source>Print measurements</source>
        <translation>Ölçümleri yazdır</translation>
    </message>
    <message>
        <source>Setup superimposition</source>
        <translation>Kurulum çakıştırması</translation>
    </message>
    <message>
        <source>Take picture</source>
        <translation>Fotoğraf çek</translation>
    </message>
    <message>
        <source>Application settings</source>
        <translation>Uygulama ayarları</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Klavye kısayolları</translation>
    </message>
    <message>
        <source>Change language</source>
        <translation>Dili değiştir</translation>
    </message>
    <message>
        <source>Print view</source>
        <translation>Görünümü yazdır</translation>
    </message>
    <message>
        <source>Print view (white background)</source>
        <translation>Görünümü yazdır (beyaz arka plan)</translation>
    </message>
    <message>
        <source>Print model front view 1:1</source>
        <translation>Modelin önden görünümünü 1:1 yazdır</translation>
    </message>
    <message>
        <source>Print model left view 1:1</source>
        <translation>Modelin soldan görünümünü 1:1 yazdır</translation>
    </message>
    <message>
        <source>Print model right view 1:1</source>
        <translation>Modelin sağdan görünümünü 1:1 yazdır</translation>
    </message>
    <message>
        <source>Print model top view 1:1</source>
        <translation>Modelin üstten görünümünü 1:1 yazdır</translation>
    </message>
    <message>
        <source>Print model bottom view 1:1</source>
        <translation>Modelin alttan görünümünü 1:1 yazdır</translation>
    </message>
    <message>
        <source>Print occlusion</source>
        <translation>Oklüzyonu yazdır</translation>
    </message>
    <message>
        <source>Print drill guide report</source>
        <translation>Delme rehberi raporunu yazdır</translation>
    </message>
    <message>
        <source>Print surgical guide report</source>
        <translation>Cerrahi rehber raporunu yazdır</translation>
    </message>
    <message>
        <source>Teeth segmentation batch</source>
        <translation>Toplu diş segmentasyonu</translation>
    </message>
    <message>
        <source>Model information</source>
        <translation>Model bilgileri</translation>
    </message>
    <message>
        <source>Lock study</source>
        <translation>Çalışmayı kilitle</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Version history</source>
        <translation>Sürüm geçmişi</translation>
    </message>
    <message>
        <source>Show default tabs</source>
        <translation>Varsayılan sekmeleri göster</translation>
    </message>
    <message>
        <source>Reset software GUI</source>
        <translation>Yazılım arayüzünü sıfırla</translation>
    </message>
    <message>
        <source>Import cefalometry</source>
        <translation>Sefalometriyi içe aktar</translation>
    </message>
    <message>
        <source>Export cefalometry</source>
        <translation>Sefalometriyi dışa aktar</translation>
    </message>
    <message>
        <source>Export attachements</source>
        <translation>Ataşmanları dışa aktar</translation>
    </message>
    <message>
        <source>Delete cefalometry</source>
        <translation>Sefalometriyi sil</translation>
    </message>
    <message>
        <source>Generate PDF with six views</source>
        <translation>Altı görünümlü PDF oluştur</translation>
    </message>
    <message>
        <source>Open management dialog</source>
        <translation>Yönetim penceresini aç</translation>
    </message>
    <message>
        <source>Personal information</source>
        <translation>Kişisel bilgiler</translation>
    </message>
    <message>
        <source>New file</source>
        <translation>Yeni dosya</translation>
    </message>
    <message>
        <source>Instructions for use</source>
        <translation>Kullanım talimatları</translation>
    </message>
    <message>
        <source>Generate XML</source>
        <translation>XML oluştur</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Tümünü göster</translation>
    </message>
    <message>
        <source>Semi automatic setup</source>
        <translation>Yarı otomatik kurulum</translation>
    </message>
    <message>
        <source>Show brackets on wires</source>
        <translation>Braketleri tellerde göster</translation>
    </message>
    <message>
        <source>Hide gingivae</source>
        <translation>Dişetlerini gizle</translation>
    </message>
    <message>
        <source>not a picture in a format the program reads</source>
        <translation>programın okuduğu biçimde bir resim değil</translation>
    </message>
    <message>
        <source>the picture could not be read (%1)</source>
        <translation>resim okunamadı (%1)</translation>
    </message>
    <message>
        <source>Import cephalometry</source>
        <translation>Sefalometriyi içe aktar</translation>
    </message>
    <message>
        <source>Export cephalometry</source>
        <translation>Sefalometriyi dışa aktar</translation>
    </message>
    <message>
        <source>Delete cephalometry</source>
        <translation>Sefalometriyi sil</translation>
    </message>
    <message>
        <source>Show MIP</source>
        <translation>MIP göster</translation>
    </message>
    <message>
        <source>Swap DICOMs top with bottom</source>
        <translation>DICOM üst ile altı değiştir</translation>
    </message>
    <message>
        <source>Swap DICOMs front with back</source>
        <translation>DICOM ön ile arkayı değiştir</translation>
    </message>
    <message>
        <source>Load attachment</source>
        <translation>Ataşman yükle</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Hesap</translation>
    </message>
    <message>
        <source>Load sphere</source>
        <translation>Küre yükle</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Dosya</translation>
    </message>
    <message>
        <source>Print model 1:1</source>
        <translation>Modeli 1:1 yazdır</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Dü&amp;zen</translation>
    </message>
    <message>
        <source>&amp;Movement</source>
        <translation>&amp;Hareket</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Görünüm</translation>
    </message>
    <message>
        <source>Current view</source>
        <translation>Geçerli görünüm</translation>
    </message>
    <message>
        <source>Planes</source>
        <translation>Düzlemler</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Kesit</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Ölçümler</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Araçlar</translation>
    </message>
    <message>
        <source>&amp;Skin</source>
        <translation>&amp;Tema</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Pencere</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>Araç çubukları</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>&amp;Manage models</source>
        <translation>&amp;Modelleri yönet</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Düzenle</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Görünümler</translation>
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
        <translation>16&apos;dan 26&apos;ya ölçüm</translation>
    </message>
    <message>
        <source>Measurement 14 TO 24</source>
        <translation>14&apos;ten 24&apos;e ölçüm</translation>
    </message>
    <message>
        <source>Measurement 36 TO 46</source>
        <translation>36&apos;dan 46&apos;ya ölçüm</translation>
    </message>
    <message>
        <source>Measurement 34 TO 44</source>
        <translation>34&apos;ten 44&apos;e ölçüm</translation>
    </message>
    <message>
        <source>Measurement Lu</source>
        <translation>Lu ölçümü</translation>
    </message>
    <message>
        <source>Bolton entire index: %1 %, expected: %2 %, deviation: %3 %</source>
        <translation>Bolton toplam indeksi: %1 %, beklenen: %2 %, sapma: %3 %</translation>
    </message>
    <message>
        <source>Bolton partial index: %1 %, expected: %2 %, deviation: %3 %</source>
        <translation>Bolton kısmi indeksi: %1 %, beklenen: %2 %, sapma: %3 %</translation>
    </message>
    <message>
        <source>Lundstrom maxilla S1: %1 mm, S2: %2 mm, S3: %3 mm, S4: %4 mm, S5: %5 mm, S6: %6 mm, discrepancy: %7 mm</source>
        <translation>Lundström üst çene S1: %1 mm, S2: %2 mm, S3: %3 mm, S4: %4 mm, S5: %5 mm, S6: %6 mm, uyumsuzluk: %7 mm</translation>
    </message>
    <message>
        <source>Lundstrom mandible S1: %1 mm, S2: %2 mm, S3: %3 mm, S4: %4 mm, S5: %5 mm, S6: %6 mm, discrepancy: %7 mm</source>
        <translation>Lundström alt çene S1: %1 mm, S2: %2 mm, S3: %3 mm, S4: %4 mm, S5: %5 mm, S6: %6 mm, uyumsuzluk: %7 mm</translation>
    </message>
    <message>
        <source>Tonn: %1 %, expected: %2 %</source>
        <translation>Tonn: %1 %, beklenen: %2 %</translation>
    </message>
    <message>
        <source>Tonn Maxilla measured %1 mm, expected: %2 mm, deviation: %3 mm</source>
        <translation>Tonn üst çene ölçülen %1 mm, beklenen: %2 mm, sapma: %3 mm</translation>
    </message>
    <message>
        <source>Tonn Mandible measured %1 mm, expected: %2 mm, deviation: %3 mm</source>
        <translation>Tonn alt çene ölçülen %1 mm, beklenen: %2 mm, sapma: %3 mm</translation>
    </message>
    <message>
        <source>Korkhaus maxilla expected: %1 mm, mandible expected: %2 mm</source>
        <translation>Korkhaus üst çene beklenen: %1 mm, alt çene beklenen: %2 mm</translation>
    </message>
    <message>
        <source>Korkhaus maxilla deviation: %1 mm, mandible deviation: %2 mm</source>
        <translation>Korkhaus üst çene sapması: %1 mm, alt çene sapması: %2 mm</translation>
    </message>
    <message>
        <source>Popovich maxilla expected: %1 mm, left side measured: %2 mm, left side deviation: %3 mm, right side measured: %4 mm, right side deviation: %5 mm</source>
        <translation>Popovich üst çene beklenen: %1 mm, sol taraf ölçülen: %2 mm, sol taraf sapması: %3 mm, sağ taraf ölçülen: %4 mm, sağ taraf sapması: %5 mm</translation>
    </message>
    <message>
        <source>Popovich mandible expected: %1 mm, left side measured: %2 mm, left side deviation: %3 mm, right side measured: %4 mm, right side deviation: %5 mm</source>
        <translation>Popovich alt çene beklenen: %1 mm, sol taraf ölçülen: %2 mm, sol taraf sapması: %3 mm, sağ taraf ölçülen: %4 mm, sağ taraf sapması: %5 mm</translation>
    </message>
    <message>
        <source>Pont upper incisors sum: %1 mm, anterior width expected: %2 mm, posterior width expected: %3 mm</source>
        <translation>Pont üst kesiciler toplamı: %1 mm, beklenen ön genişlik: %2 mm, beklenen arka genişlik: %3 mm</translation>
    </message>
    <message>
        <source>Pont maxilla anterior width deviation: %1 mm, posterior width deviation: %2 mm</source>
        <translation>Pont üst çene ön genişlik sapması: %1 mm, arka genişlik sapması: %2 mm</translation>
    </message>
    <message>
        <source>Pont mandible anterior width deviation: %1 mm, posterior width deviation: %2 mm</source>
        <translation>Pont alt çene ön genişlik sapması: %1 mm, arka genişlik sapması: %2 mm</translation>
    </message>
    <message>
        <source>Anterio ratio: %1 %</source>
        <translation>Ön oran: %1 %</translation>
    </message>
    <message>
        <source>PARIndex upper right segment:</source>
        <translation>PAR indeksi sağ üst segment:</translation>
    </message>
    <message>
        <source>PARIndex upper anterior segment:</source>
        <translation>PAR indeksi ön üst segment:</translation>
    </message>
    <message>
        <source>PARIndex upper left segment:</source>
        <translation>PAR indeksi sol üst segment:</translation>
    </message>
    <message>
        <source>PARIndex lower right segment:</source>
        <translation>PAR indeksi sağ alt segment:</translation>
    </message>
    <message>
        <source>PARIndex lower anterior segment:</source>
        <translation>PAR indeksi ön alt segment:</translation>
    </message>
    <message>
        <source>PARIndex lower left segment:</source>
        <translation>PAR indeksi sol alt segment:</translation>
    </message>
    <message>
        <source>PARIndex right buccal occlusion:</source>
        <translation>PAR indeksi sağ bukkal oklüzyon:</translation>
    </message>
    <message>
        <source>PARIndex overjet:</source>
        <translation>PAR indeksi overjet:</translation>
    </message>
    <message>
        <source>PARIndex overbite:</source>
        <translation>PAR indeksi overbite:</translation>
    </message>
    <message>
        <source>PARIndex centerline:</source>
        <translation>PAR indeksi orta hat:</translation>
    </message>
    <message>
        <source>PARIndex left buccal occlusion:</source>
        <translation>PAR indeksi sol bukkal oklüzyon:</translation>
    </message>
    <message>
        <source>PARIndex sum:</source>
        <translation>PAR indeksi toplam:</translation>
    </message>
    <message>
        <source>Model files (%1)</source>
        <translation>Model dosyaları (%1)</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>Kimlik:</translation>
    </message>
    <message>
        <source>SSN:</source>
        <translation>Sosyal güvenlik no:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Ad:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adres:</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Şehir:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Ülke:</translation>
    </message>
    <message>
        <source>Clinic ID:</source>
        <translation>Klinik kimliği:</translation>
    </message>
    <message>
        <source>Operator:</source>
        <translation>Operatör:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Yorum:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Tarih:</translation>
    </message>
    <message>
        <source>Scan date:</source>
        <translation>Tarama tarihi:</translation>
    </message>
    <message>
        <source>Vertical (y) changes relative to the Frankfort Horizontal Plane</source>
        <translation>Frankfort yatay düzlemine göre dikey (y) değişiklikler</translation>
    </message>
    <message>
        <source>(positive values towards coronal)</source>
        <translation>(pozitif değerler kronal yönde)</translation>
    </message>
    <message>
        <source>Sagittal (z) changes relative to the Frontal Plane</source>
        <translation>Frontal düzleme göre sagital (z) değişiklikler</translation>
    </message>
    <message>
        <source>(positive values towards anterior)</source>
        <translation>(pozitif değerler ön yönde)</translation>
    </message>
    <message>
        <source>Transverse (x) changes relative to the Mid-Sagittal Plane</source>
        <translation>Orta sagital düzleme göre transversal (x) değişiklikler</translation>
    </message>
    <message>
        <source>(positive values towards left)</source>
        <translation>(pozitif değerler sola doğru)</translation>
    </message>
    <message>
        <source>Vertical (y) distances relative to the Frankfort Horizontal Plane</source>
        <translation>Frankfort yatay düzlemine göre dikey (y) mesafeler</translation>
    </message>
    <message>
        <source>Sagittal (z) distances relative to the Frontal Plane</source>
        <translation>Frontal düzleme göre sagital (z) mesafeler</translation>
    </message>
    <message>
        <source>Transverse (x) distances relative to the Mid-Sagittal Plane</source>
        <translation>Orta sagital düzleme göre transversal (x) mesafeler</translation>
    </message>
    <message>
        <source>Objects 3D</source>
        <translation>3B nesneler</translation>
    </message>
    <message>
        <source>Vectors</source>
        <translation>Vektörler</translation>
    </message>
    <message>
        <source>Auto setup</source>
        <translation>Otomatik kurulum</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>Görüşme</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Rehber</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>dosya yok</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>bu bir klasör, dosya değil</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>bu bir dosya değil</translation>
    </message>
    <message>
        <source>no permission to read the file</source>
        <translation>dosyayı okuma izni yok</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>dosya boş</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>klasör yok</translation>
    </message>
    <message>
        <source>a file stands where the folder should be</source>
        <translation>klasörün olması gereken yerde bir dosya var</translation>
    </message>
    <message>
        <source>the folder takes no new files (no permission or a read-only disk)</source>
        <translation>klasör yeni dosya kabul etmiyor (izin yok veya disk salt okunur)</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>dosya salt okunur</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>dosya yazılamadı</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation>dosya okunamadı</translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation>Sekmeler</translation>
    </message>
    <message>
        <source>The image folders are not set.</source>
        <translation>Resim klasörleri ayarlanmamış.</translation>
    </message>
    <message>
        <source>Creating the ISO file was cancelled.</source>
        <translation>ISO dosyası oluşturma iptal edildi.</translation>
    </message>
    <message>
        <source>The program that writes ISO files (xorriso or genisoimage) is not installed.</source>
        <translation>ISO dosyalarını yazan program (xorriso veya genisoimage) yüklü değil.</translation>
    </message>
    <message>
        <source>The program that writes ISO files could not be started.</source>
        <translation>ISO dosyalarını yazan program başlatılamadı.</translation>
    </message>
    <message>
        <source>The program that writes ISO files did not finish in time.</source>
        <translation>ISO dosyalarını yazan program zamanında bitmedi.</translation>
    </message>
    <message>
        <source>The program that writes ISO files failed (exit code %1).</source>
        <translation>ISO dosyalarını yazan program başarısız oldu (çıkış kodu %1).</translation>
    </message>
    <message>
        <source>The ISO file could not be written.</source>
        <translation>ISO dosyası yazılamadı.</translation>
    </message>
    <message>
        <source>Bolton entire index: not measured</source>
        <translation>Bolton toplam indeksi: ölçülmedi</translation>
    </message>
    <message>
        <source>Bolton partial index: not measured</source>
        <translation>Bolton kısmi indeksi: ölçülmedi</translation>
    </message>
    <message>
        <source>Tonn: not measured</source>
        <translation>Tonn: ölçülmedi</translation>
    </message>
    <message>
        <source>Aligners</source>
        <translation>Plaklar</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analiz</translation>
    </message>
    <message>
        <source>Arches</source>
        <translation>Arklar</translation>
    </message>
    <message>
        <source>Articulator</source>
        <translation>Artikülatör</translation>
    </message>
    <message>
        <source>Begin position</source>
        <translation>Başlangıç konumu</translation>
    </message>
    <message>
        <source>Cefalometry</source>
        <translation>Sefalometri</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Sefalometri</translation>
    </message>
    <message>
        <source>Clinical card</source>
        <translation>Klinik kart</translation>
    </message>
    <message>
        <source>IPA</source>
        <translation>IPA</translation>
    </message>
    <message>
        <source>Implants</source>
        <translation>İmplantlar</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Ölçüm</translation>
    </message>
    <message>
        <source>MotionBar</source>
        <translation>MotionBar</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notlar</translation>
    </message>
    <message>
        <source>Object 3D</source>
        <translation>3B nesne</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Resimler</translation>
    </message>
    <message>
        <source>RUS</source>
        <translation>RUS</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Kurulum</translation>
    </message>
    <message>
        <source>Surgery</source>
        <translation>Cerrahi</translation>
    </message>
    <message>
        <source>Wafer</source>
        <translation>Cerrahi splint</translation>
    </message>
    <message>
        <source>S%1: %2 mm</source>
        <translation>S%1: %2 mm</translation>
    </message>
    <message>
        <source>S%1: not measured</source>
        <translation>S%1: ölçülmedi</translation>
    </message>
    <message>
        <source>Lundstrom maxilla: not measured</source>
        <translation>Lundström üst çene: ölçülmedi</translation>
    </message>
    <message>
        <source>Lundstrom maxilla %1, discrepancy: not measured</source>
        <translation>Lundström üst çene %1, uyumsuzluk: ölçülmedi</translation>
    </message>
    <message>
        <source>Lundstrom mandible: not measured</source>
        <translation>Lundström alt çene: ölçülmedi</translation>
    </message>
    <message>
        <source>Lundstrom mandible %1, discrepancy: not measured</source>
        <translation>Lundström alt çene %1, uyumsuzluk: ölçülmedi</translation>
    </message>
    <message>
        <source>Korkhaus: not measured</source>
        <translation>Korkhaus: ölçülmedi</translation>
    </message>
    <message>
        <source>Korkhaus maxilla deviation: %1 mm, mandible deviation: not measured</source>
        <translation>Korkhaus üst çene sapması: %1 mm, alt çene sapması: ölçülmedi</translation>
    </message>
    <message>
        <source>Korkhaus maxilla deviation: not measured, mandible deviation: %1 mm</source>
        <translation>Korkhaus üst çene sapması: ölçülmedi, alt çene sapması: %1 mm</translation>
    </message>
    <message>
        <source>Korkhaus maxilla and mandible deviation: not measured</source>
        <translation>Korkhaus üst ve alt çene sapması: ölçülmedi</translation>
    </message>
    <message>
        <source>Popovich: not measured</source>
        <translation>Popovich: ölçülmedi</translation>
    </message>
    <message>
        <source>Popovich maxilla expected: %1 mm, left side measured: %2 mm, left side deviation: %3 mm, right side not measured</source>
        <translation>Popovich üst çene beklenen: %1 mm, sol taraf ölçülen: %2 mm, sol taraf sapması: %3 mm, sağ taraf ölçülmedi</translation>
    </message>
    <message>
        <source>Popovich maxilla expected: %1 mm, left side not measured, right side measured: %2 mm, right side deviation: %3 mm</source>
        <translation>Popovich üst çene beklenen: %1 mm, sol taraf ölçülmedi, sağ taraf ölçülen: %2 mm, sağ taraf sapması: %3 mm</translation>
    </message>
    <message>
        <source>Popovich maxilla expected: %1 mm, left and right sides not measured</source>
        <translation>Popovich üst çene beklenen: %1 mm, sol ve sağ taraf ölçülmedi</translation>
    </message>
    <message>
        <source>Popovich mandible expected: %1 mm, left side measured: %2 mm, left side deviation: %3 mm, right side not measured</source>
        <translation>Popovich alt çene beklenen: %1 mm, sol taraf ölçülen: %2 mm, sol taraf sapması: %3 mm, sağ taraf ölçülmedi</translation>
    </message>
    <message>
        <source>Popovich mandible expected: %1 mm, left side not measured, right side measured: %2 mm, right side deviation: %3 mm</source>
        <translation>Popovich alt çene beklenen: %1 mm, sol taraf ölçülmedi, sağ taraf ölçülen: %2 mm, sağ taraf sapması: %3 mm</translation>
    </message>
    <message>
        <source>Popovich mandible expected: %1 mm, left and right sides not measured</source>
        <translation>Popovich alt çene beklenen: %1 mm, sol ve sağ taraf ölçülmedi</translation>
    </message>
    <message>
        <source>Pont: not measured</source>
        <translation>Pont: ölçülmedi</translation>
    </message>
    <message>
        <source>Pont maxilla anterior width deviation: %1 mm, posterior width not measured</source>
        <translation>Pont üst çene ön genişlik sapması: %1 mm, arka genişlik ölçülmedi</translation>
    </message>
    <message>
        <source>Pont maxilla anterior width not measured, posterior width deviation: %1 mm</source>
        <translation>Pont üst çene ön genişlik ölçülmedi, arka genişlik sapması: %1 mm</translation>
    </message>
    <message>
        <source>Pont maxilla widths: not measured</source>
        <translation>Pont üst çene genişlikleri: ölçülmedi</translation>
    </message>
    <message>
        <source>Pont mandible anterior width deviation: %1 mm, posterior width not measured</source>
        <translation>Pont alt çene ön genişlik sapması: %1 mm, arka genişlik ölçülmedi</translation>
    </message>
    <message>
        <source>Pont mandible anterior width not measured, posterior width deviation: %1 mm</source>
        <translation>Pont alt çene ön genişlik ölçülmedi, arka genişlik sapması: %1 mm</translation>
    </message>
    <message>
        <source>Pont mandible widths: not measured</source>
        <translation>Pont alt çene genişlikleri: ölçülmedi</translation>
    </message>
    <message>
        <source>Anterio ratio: not measured</source>
        <translation>Ön oran: ölçülmedi</translation>
    </message>
    <message>
        <source>PARIndex: not measured</source>
        <translation>PAR indeksi: ölçülmedi</translation>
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
        <translation>dosya çok kısa</translation>
    </message>
    <message>
        <source>file shorter than its facet count</source>
        <translation>dosya, yüzey sayısının gerektirdiğinden kısa</translation>
    </message>
    <message>
        <source>text outside a solid</source>
        <translation>&quot;solid&quot; bloğu dışında metin</translation>
    </message>
    <message>
        <source>facet expected</source>
        <translation>&quot;facet&quot; bekleniyordu</translation>
    </message>
    <message>
        <source>bad facet normal</source>
        <translation>geçersiz yüzey normali</translation>
    </message>
    <message>
        <source>outer loop expected</source>
        <translation>&quot;outer loop&quot; bekleniyordu</translation>
    </message>
    <message>
        <source>bad vertex</source>
        <translation>geçersiz köşe</translation>
    </message>
    <message>
        <source>facet end expected</source>
        <translation>yüzey sonu bekleniyordu</translation>
    </message>
    <message>
        <source>no solid</source>
        <translation>&quot;solid&quot; bloğu yok</translation>
    </message>
</context>
<context>
    <name>Moveable</name>
    <message>
        <source>degrees</source>
        <translation>derece</translation>
    </message>
    <message>
        <source>Rotation around long-axis: </source>
        <translation>Uzun eksen etrafında dönme: </translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Öteleme</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Döndürme</translation>
    </message>
</context>
<context>
    <name>NamedMatricesManager</name>
    <message>
        <source>Initial position</source>
        <translation>Başlangıç konumu</translation>
    </message>
    <message>
        <source>Manual setup</source>
        <translation>Elle kurulum</translation>
    </message>
</context>
<context>
    <name>NotesTabWidget</name>
    <message>
        <source>Change color</source>
        <translation>Rengi değiştir</translation>
    </message>
    <message>
        <source>Change note</source>
        <translation>Notu değiştir</translation>
    </message>
    <message>
        <source>Add note</source>
        <translation>Not ekle</translation>
    </message>
    <message>
        <source>Add note region</source>
        <translation>Not bölgesi ekle</translation>
    </message>
    <message>
        <source>Clear note region</source>
        <translation>Not bölgesini temizle</translation>
    </message>
    <message>
        <source>Remove note</source>
        <translation>Notu kaldır</translation>
    </message>
    <message>
        <source>Add attachement</source>
        <translation>Ek ekle</translation>
    </message>
    <message>
        <source>Remove attachement</source>
        <translation>Eki kaldır</translation>
    </message>
    <message>
        <source>Print selected note</source>
        <translation>Seçili notu yazdır</translation>
    </message>
    <message>
        <source>Print all notes</source>
        <translation>Tüm notları yazdır</translation>
    </message>
    <message>
        <source>Save selected note</source>
        <translation>Seçili notu kaydet</translation>
    </message>
    <message>
        <source>Save all notes</source>
        <translation>Tüm notları kaydet</translation>
    </message>
</context>
<context>
    <name>Objects3DTabActionsGenerator</name>
    <message>
        <source>Change object name</source>
        <translation>Nesne adını değiştir</translation>
    </message>
    <message>
        <source>Change object color</source>
        <translation>Nesne rengini değiştir</translation>
    </message>
    <message>
        <source>Remove object</source>
        <translation>Nesneyi kaldır</translation>
    </message>
    <message>
        <source>Duplicate object</source>
        <translation>Nesneyi çoğalt</translation>
    </message>
    <message>
        <source>Reverse object</source>
        <translation>Nesneyi ters çevir</translation>
    </message>
    <message>
        <source>Change group name</source>
        <translation>Grup adını değiştir</translation>
    </message>
    <message>
        <source>Change group color</source>
        <translation>Grup rengini değiştir</translation>
    </message>
    <message>
        <source>Remove group (ungroup objects)</source>
        <translation>Grubu kaldır (nesneleri gruptan çıkar)</translation>
    </message>
    <message>
        <source>Duplicate group</source>
        <translation>Grubu çoğalt</translation>
    </message>
    <message>
        <source>Reverse group</source>
        <translation>Grubu ters çevir</translation>
    </message>
    <message>
        <source>Export object</source>
        <translation>Nesneyi dışa aktar</translation>
    </message>
    <message>
        <source>Upload object</source>
        <translation>Nesneyi yükle</translation>
    </message>
    <message>
        <source>Upload object with scan bodies</source>
        <translation>Nesneyi tarama gövdeleriyle yükle</translation>
    </message>
    <message>
        <source>Add inserts to object</source>
        <translation>Nesneye ek parçalar ekle</translation>
    </message>
    <message>
        <source>Add abutments to object</source>
        <translation>Nesneye abutmanlar ekle</translation>
    </message>
    <message>
        <source>Cut holes by implants</source>
        <translation>İmplantlarla delik aç</translation>
    </message>
    <message>
        <source>Cut holes by inserts</source>
        <translation>Ek parçalarla delik aç</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Tümünü göster</translation>
    </message>
    <message>
        <source>Hide all</source>
        <translation>Tümünü gizle</translation>
    </message>
    <message>
        <source>Create nerve</source>
        <translation>Sinir oluştur</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Özellikler</translation>
    </message>
</context>
<context>
    <name>OpenResultFile</name>
    <message>
        <source>The file was written to:
%1
It could not be opened here.</source>
        <translation>Dosya şuraya yazıldı:
%1
Burada açılamadı.</translation>
    </message>
    <message>
        <source>The file was written to:
%1
No program on this computer opens files of this type (%2).</source>
        <translation>Dosya şuraya yazıldı:
%1
Bu bilgisayarda bu türdeki dosyaları (%2) açan bir program yok.</translation>
    </message>
    <message>
        <source>The file was written to:
%1
in the folder:
%2</source>
        <translation>Dosya şuraya yazıldı:
%1
bulunduğu klasör:
%2</translation>
    </message>
</context>
<context>
    <name>PictureInfoDialog</name>
    <message>
        <source>Left_Profile</source>
        <translation>Sol_profil</translation>
    </message>
    <message>
        <source>Left_Semi_Profile</source>
        <translation>Sol_yarı_profil</translation>
    </message>
    <message>
        <source>Anfas</source>
        <translation>Önden</translation>
    </message>
    <message>
        <source>Smile</source>
        <translation>Gülüş</translation>
    </message>
    <message>
        <source>Right_Semi_Profile</source>
        <translation>Sağ_yarı_profil</translation>
    </message>
    <message>
        <source>Right_Profile</source>
        <translation>Sağ_profil</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Sefalometri</translation>
    </message>
    <message>
        <source>Pantomogram</source>
        <translation>Panoramik röntgen</translation>
    </message>
    <message>
        <source>PA</source>
        <translation>PA</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Üst çene</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Alt çene</translation>
    </message>
    <message>
        <source>Occlusion</source>
        <translation>Oklüzyon</translation>
    </message>
    <message>
        <source>Right_In_Mounth</source>
        <translation>Ağız_içi_sağ</translation>
    </message>
    <message>
        <source>Left_In_Mounth</source>
        <translation>Ağız_içi_sol</translation>
    </message>
</context>
<context>
    <name>PicturesItemDelegate</name>
    <message>
        <source> [no date]</source>
        <translation> [tarih yok]</translation>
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
        <translation>Ayarlarda_belirleyin</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Çizgi</translation>
    </message>
    <message>
        <source>version</source>
        <translation>sürüm</translation>
    </message>
    <message>
        <source>Put off brackets</source>
        <translation>Braketleri çıkar</translation>
    </message>
    <message>
        <source>Save brackets position to XML</source>
        <translation>Braket konumunu XML&apos;e kaydet</translation>
    </message>
    <message>
        <source>Load brackets position from XML</source>
        <translation>Braket konumunu XML&apos;den yükle</translation>
    </message>
    <message>
        <source>0. Undefined</source>
        <translation>0. Tanımsız</translation>
    </message>
    <message>
        <source>1. Contact</source>
        <translation>1. İletişim</translation>
    </message>
    <message>
        <source>2. Appointed - consultation</source>
        <translation>2. Randevu - konsültasyon</translation>
    </message>
    <message>
        <source>3. Dental treatment</source>
        <translation>3. Diş tedavisi</translation>
    </message>
    <message>
        <source>4. Appointment diagnosis</source>
        <translation>4. Randevu - tanı</translation>
    </message>
    <message>
        <source>5. Rejected</source>
        <translation>5. Reddedildi</translation>
    </message>
    <message>
        <source>6. Qualified</source>
        <translation>6. Uygun</translation>
    </message>
    <message>
        <source>7. Appointment - plan</source>
        <translation>7. Randevu - plan</translation>
    </message>
    <message>
        <source>8. Resignation</source>
        <translation>8. Vazgeçme</translation>
    </message>
    <message>
        <source>9. Signing a contract</source>
        <translation>9. Sözleşme imzası</translation>
    </message>
    <message>
        <source>10. First payment</source>
        <translation>10. İlk ödeme</translation>
    </message>
    <message>
        <source>11. Int the course of treatment</source>
        <translation>11. Tedavi sürecinde</translation>
    </message>
    <message>
        <source>12. Retention</source>
        <translation>12. Pekiştirme</translation>
    </message>
    <message>
        <source>13. Archival</source>
        <translation>13. Arşivlendi</translation>
    </message>
    <message>
        <source>14. Test</source>
        <translation>14. Test</translation>
    </message>
    <message>
        <source>Safety zone is set bellow secure value (%1 mm). We do not recommend to use it. Are you still want to continue?</source>
        <translation>Güvenlik bölgesi güvenli değerin altında ayarlı (%1 mm). Kullanmanızı önermiyoruz. Yine de devam etmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>Don&apos;t show again.</source>
        <translation>Bir daha gösterme.</translation>
    </message>
    <message>
        <source>Tooth:</source>
        <translation>Diş:</translation>
    </message>
    <message>
        <source>Finding the best occlusion...</source>
        <translation>En iyi oklüzyon aranıyor...</translation>
    </message>
    <message>
        <source>Creating brackets set...</source>
        <translation>Braket seti oluşturuluyor...</translation>
    </message>
    <message>
        <source>Generating XML...</source>
        <translation>XML oluşturuluyor...</translation>
    </message>
    <message>
        <source>Generating medical card...</source>
        <translation>Tıbbi kart oluşturuluyor...</translation>
    </message>
    <message>
        <source>Exporting model...</source>
        <translation>Model dışa aktarılıyor...</translation>
    </message>
    <message>
        <source>Occlusion measurement</source>
        <translation>Oklüzyon ölçümü</translation>
    </message>
    <message>
        <source>Right mouse click to pick right condyle point</source>
        <translation>Sağ kondil noktasını seçmek için sağ tıklayın</translation>
    </message>
    <message>
        <source>Right mouse click to pick left condyle point</source>
        <translation>Sol kondil noktasını seçmek için sağ tıklayın</translation>
    </message>
    <message>
        <source>Right mouse click to pick contour point</source>
        <translation>Kontur noktası seçmek için sağ tıklayın</translation>
    </message>
    <message>
        <source>Right mouse click on contour point to add new point</source>
        <translation>Yeni nokta eklemek için kontur noktasına sağ tıklayın</translation>
    </message>
    <message>
        <source>Right mouse click on contour point to remove this point</source>
        <translation>Bu noktayı kaldırmak için kontur noktasına sağ tıklayın</translation>
    </message>
    <message>
        <source>Right mouse click to pick global coordinate system point</source>
        <translation>Genel koordinat sistemi noktasını seçmek için sağ tıklayın</translation>
    </message>
    <message>
        <source>Right mouse click to pick plane point</source>
        <translation>Düzlem noktası seçmek için sağ tıklayın</translation>
    </message>
    <message>
        <source>Right mouse click to pick point for surgery</source>
        <translation>Cerrahi için nokta seçmek için sağ tıklayın</translation>
    </message>
    <message>
        <source>Right mouse click to pick drill guide points</source>
        <translation>Delme rehberi noktalarını seçmek için sağ tıklayın</translation>
    </message>
    <message>
        <source>Right mouse click to pick guide point</source>
        <translation>Rehber noktası seçmek için sağ tıklayın</translation>
    </message>
    <message>
        <source>Right mouse click to pick macro measurement point</source>
        <translation>Makro ölçüm noktası seçmek için sağ tıklayın</translation>
    </message>
    <message>
        <source>Right mouse click to add note region</source>
        <translation>Not bölgesi eklemek için sağ tıklayın</translation>
    </message>
    <message>
        <source>Right mouse click to pick measurement point</source>
        <translation>Ölçüm noktası seçmek için sağ tıklayın</translation>
    </message>
    <message>
        <source>Right mouse click to pick object to split</source>
        <translation>Bölünecek nesneyi seçmek için sağ tıklayın</translation>
    </message>
    <message>
        <source>Right mouse click to pick symetry point</source>
        <translation>Simetri noktası seçmek için sağ tıklayın</translation>
    </message>
    <message>
        <source>You can&apos;t pick more than one point on the same side of the &apos;y&apos; axis at the same time</source>
        <translation>&apos;y&apos; ekseninin aynı tarafında aynı anda birden fazla nokta seçemezsiniz</translation>
    </message>
    <message>
        <source>Anterio</source>
        <translation>Ön oran</translation>
    </message>
    <message>
        <source>incomplete</source>
        <translation>eksik</translation>
    </message>
    <message>
        <source>Bolton</source>
        <translation>Bolton</translation>
    </message>
    <message>
        <source>Cracow analyse</source>
        <translation>Krakov analizi</translation>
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
        <translation>PAR indeksi</translation>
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
        <translation>Simetri</translation>
    </message>
    <message>
        <source>Teeth heights</source>
        <translation>Diş yükseklikleri</translation>
    </message>
    <message>
        <source>Tonn</source>
        <translation>Tonn</translation>
    </message>
    <message>
        <source>Comparison study</source>
        <translation>Karşılaştırma çalışması</translation>
    </message>
    <message>
        <source>Superimposition</source>
        <translation>Çakıştırma</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Mavi</translation>
    </message>
    <message>
        <source>Coral</source>
        <translation>Mercan</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Camgöbeği</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Gri</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Yeşil</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Limon yeşili</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Macenta</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Bordo</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Lacivert</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Zeytin</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Turuncu</translation>
    </message>
    <message>
        <source>Orchid</source>
        <translation>Orkide</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Pembe</translation>
    </message>
    <message>
        <source>Plum</source>
        <translation>Erik</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Mor</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Kırmızı</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Gümüş</translation>
    </message>
    <message>
        <source>Tomato</source>
        <translation>Domates</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Turkuaz</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Menekşe</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Sarı</translation>
    </message>
    <message>
        <source>Software initialization. Please wait...</source>
        <translation>Yazılım başlatılıyor. Lütfen bekleyin...</translation>
    </message>
    <message>
        <source>Application is already running!</source>
        <translation>Uygulama zaten çalışıyor!</translation>
    </message>
    <message>
        <source>Last opened %1</source>
        <translation>Son açılan %1</translation>
    </message>
    <message>
        <source>Selected: %1</source>
        <translation>Seçili: %1</translation>
    </message>
    <message>
        <source>You have picked %1 point(s)</source>
        <translation>Seçilen nokta: %1</translation>
    </message>
    <message>
        <source>Right mouse click on the model to pick point for superimposition</source>
        <translation>Çakıştırma noktası seçmek için modele sağ tıklayın</translation>
    </message>
    <message>
        <source>Right mouse click to pick cephalometry point %1 [ %2 ]</source>
        <translation>%1 [ %2 ] sefalometri noktasını seçmek için sağ tıklayın</translation>
    </message>
    <message>
        <source>Collision detected</source>
        <translation>Çakışma algılandı</translation>
    </message>
    <message>
        <source>Rotation %4: %1, %5: %2, %6: %3</source>
        <translation>Dönme %4: %1, %5: %2, %6: %3</translation>
    </message>
    <message>
        <source>Panning %4: %1, %5: %2, %6: %3</source>
        <translation>Kaydırma %4: %1, %5: %2, %6: %3</translation>
    </message>
    <message>
        <source>Select point for cut</source>
        <translation>Kesim noktasını seçin</translation>
    </message>
    <message>
        <source>Input calculation name:</source>
        <translation>Hesaplama adını girin:</translation>
    </message>
    <message>
        <source>Calculation type:</source>
        <translation>Hesaplama türü:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Oluştur</translation>
    </message>
    <message>
        <source>Creating motion set...</source>
        <translation>Hareket seti oluşturuluyor...</translation>
    </message>
    <message>
        <source>Calculating setup steps...</source>
        <translation>Kurulum aşamaları hesaplanıyor...</translation>
    </message>
    <message>
        <source>Analysing model...</source>
        <translation>Model analiz ediliyor...</translation>
    </message>
    <message>
        <source>Calculating occlusion...</source>
        <translation>Oklüzyon hesaplanıyor...</translation>
    </message>
    <message>
        <source>Calculating collisions...</source>
        <translation>Çakışmalar hesaplanıyor...</translation>
    </message>
    <message>
        <source>Right Condyle</source>
        <translation>Sağ kondil</translation>
    </message>
    <message>
        <source>Left Condyle</source>
        <translation>Sol kondil</translation>
    </message>
    <message>
        <source>Incisal Point</source>
        <translation>İnsizal nokta</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Açı</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Arka</translation>
    </message>
    <message>
        <source>Couple replacement</source>
        <translation>Kuvvet çiftiyle değiştirme</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Ön</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>Yatay düzlem</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Yönlendirme</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Overbite</translation>
    </message>
    <message>
        <source>Pick first arch center on incisors</source>
        <translation>Kesiciler üzerinde birinci ark merkezini seçin</translation>
    </message>
    <message>
        <source>Pick second arch center on incisors</source>
        <translation>Kesiciler üzerinde ikinci ark merkezini seçin</translation>
    </message>
    <message>
        <source>Plane to plane</source>
        <translation>Düzlemden düzleme</translation>
    </message>
    <message>
        <source>Point to plane</source>
        <translation>Noktadan düzleme</translation>
    </message>
    <message>
        <source>Reference point</source>
        <translation>Referans noktası</translation>
    </message>
    <message>
        <source>Sagittal plane</source>
        <translation>Sagital düzlem</translation>
    </message>
    <message>
        <source>Substraction</source>
        <translation>Fark</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Toplam</translation>
    </message>
    <message>
        <source>Virtual articulator protrusion: %1</source>
        <translation>Sanal artikülatör protrüzyonu: %1</translation>
    </message>
    <message>
        <source>Virtual articulator rotation around condyles: %1</source>
        <translation>Sanal artikülatörün kondiller etrafında dönüşü: %1</translation>
    </message>
    <message>
        <source>Virtual articulator rotation around left condyle: %1</source>
        <translation>Sanal artikülatörün sol kondil etrafında dönüşü: %1</translation>
    </message>
    <message>
        <source>Virtual articulator rotation around right condyle: %1</source>
        <translation>Sanal artikülatörün sağ kondil etrafında dönüşü: %1</translation>
    </message>
    <message>
        <source>Pick first side arch point</source>
        <translation>Birinci yan ark noktasını seçin</translation>
    </message>
    <message>
        <source>Pick second side arch point</source>
        <translation>İkinci yan ark noktasını seçin</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Send model to server!</source>
        <translation>Modeli sunucuya gönderin!</translation>
    </message>
    <message>
        <source>Unaccept upper brakcets</source>
        <translation>Üst braketlerin kabulünü geri al</translation>
    </message>
    <message>
        <source>Accept upper brakcets</source>
        <translation>Üst braketleri kabul et</translation>
    </message>
    <message>
        <source>Unaccept lower brakcets</source>
        <translation>Alt braketlerin kabulünü geri al</translation>
    </message>
    <message>
        <source>Accept lower brakcets</source>
        <translation>Alt braketleri kabul et</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Generating implant failed!</source>
        <translation>İmplant oluşturma başarısız oldu!</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>Tedarikçi</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Açıklama</translation>
    </message>
    <message>
        <source>Objects 3D</source>
        <translation>3B nesneler</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtreler</translation>
    </message>
    <message>
        <source>Articulator</source>
        <translation>Artikülatör</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Yönlendirme</translation>
    </message>
    <message>
        <source>Wafer</source>
        <translation>Cerrahi splint</translation>
    </message>
    <message>
        <source>Drill guide</source>
        <translation>Delme rehberi</translation>
    </message>
    <message>
        <source>Surgery</source>
        <translation>Cerrahi</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Ölçümler</translation>
    </message>
    <message>
        <source>Implants</source>
        <translation>İmplantlar</translation>
    </message>
    <message>
        <source>Wax-up</source>
        <translation>Wax-up</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Resimler</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Sefalometri</translation>
    </message>
    <message>
        <source>Missing tooth or tooth does not have all the measurements cause the algorithm will NOT work</source>
        <translation>Eksik diş veya tüm ölçümleri olmayan diş var; algoritma ÇALIŞMAYACAK</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Ara</translation>
    </message>
    <message>
        <source>Temporary layout</source>
        <translation>Geçici yerleşim</translation>
    </message>
    <message>
        <source> weeks</source>
        <translation> hafta</translation>
    </message>
    <message>
        <source>Close application</source>
        <translation>Uygulamayı kapat</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Tümünü Kaydet</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Evet</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>&amp;Tümüne Evet</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Hayır</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>&amp;Tümüne Hayır</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>İptal Et</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Yeniden Dene</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Yoksay</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Gözardı Et</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Varsayılanlara Sıfırla</translation>
    </message>
</context>
<context>
    <name>Study</name>
    <message>
        <source>Tooth</source>
        <translation>Diş</translation>
    </message>
    <message>
        <source>cut short or damaged at chunk 0x%1</source>
        <translation>0x%1 bloğunda kesik veya hasarlı</translation>
    </message>
    <message>
        <source>not a study file, nor a laboratory model file that could be read</source>
        <translation>bir çalışma dosyası ya da okunabilen bir laboratuvar modeli dosyası değil</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation>dosya okunamadı</translation>
    </message>
    <message>
        <source>not a study file</source>
        <translation>bir çalışma dosyası değil</translation>
    </message>
    <message>
        <source>written by a newer version of the program</source>
        <translation>programın daha yeni bir sürümüyle yazılmış</translation>
    </message>
    <message>
        <source>a bracket&apos;s slot point is not a position on a model</source>
        <translation>bir braketin slot noktası model üzerinde bir konum değil</translation>
    </message>
    <message>
        <source>Generated</source>
        <translation>Oluşturulan</translation>
    </message>
    <message>
        <source>Generated cephalometry picture</source>
        <translation>Oluşturulan sefalometri görüntüsü</translation>
    </message>
</context>
<context>
    <name>SuperimpositionViewWidget</name>
    <message>
        <source>Show volume left section</source>
        <translation>Hacmin sol kesitini göster</translation>
    </message>
    <message>
        <source>Show volume front section</source>
        <translation>Hacmin ön kesitini göster</translation>
    </message>
    <message>
        <source>Show volume right section</source>
        <translation>Hacmin sağ kesitini göster</translation>
    </message>
    <message>
        <source>Superimpose</source>
        <translation>Çakıştır</translation>
    </message>
    <message>
        <source>Clear points</source>
        <translation>Noktaları temizle</translation>
    </message>
    <message>
        <source>Clear last point on upper view</source>
        <translation>Üst görünümdeki son noktayı temizle</translation>
    </message>
    <message>
        <source>Clear last point on lower view</source>
        <translation>Alt görünümdeki son noktayı temizle</translation>
    </message>
    <message>
        <source>Superimpose each part separately</source>
        <translation>Her parçayı ayrı çakıştır</translation>
    </message>
    <message>
        <source>Common transformation</source>
        <translation>Ortak dönüşüm</translation>
    </message>
</context>
<context>
    <name>ToolBarGenerator</name>
    <message>
        <source>Implant properties</source>
        <translation>İmplant özellikleri</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standart</translation>
    </message>
    <message>
        <source>StandardToolbar</source>
        <translation>StandardToolbar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Düzenle</translation>
    </message>
    <message>
        <source>EditToolbar</source>
        <translation>EditToolbar</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Görünümler</translation>
    </message>
    <message>
        <source>ViewToolbar</source>
        <translation>ViewToolbar</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>İşlemler</translation>
    </message>
    <message>
        <source>OperationsToolbar</source>
        <translation>OperationsToolbar</translation>
    </message>
    <message>
        <source>View operations</source>
        <translation>Görünüm işlemleri</translation>
    </message>
    <message>
        <source>ViewOperationsToolbar</source>
        <translation>ViewOperationsToolbar</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Görünürlük</translation>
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
        <translation>Hekim görüşmesi</translation>
    </message>
    <message>
        <source>Roth metal brackets</source>
        <translation>Roth metal braketler</translation>
    </message>
    <message>
        <source>Roth self-ligating brackets</source>
        <translation>Roth kendinden ligatürlü braketler</translation>
    </message>
    <message>
        <source>Roth aesthetic brackets</source>
        <translation>Roth estetik braketler</translation>
    </message>
</context>
<context>
    <name>Vexa::MainWindow</name>
    <message>
        <source>version</source>
        <translation>sürüm</translation>
    </message>
    <message>
        <source>Colors adjustments</source>
        <translation>Renk ayarları</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gama</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Parlaklık</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not available in this version</source>
        <translation>&quot;%1&quot; bu sürümde kullanılamaz</translation>
    </message>
    <message>
        <source>Superimpose models</source>
        <translation>Modelleri çakıştır</translation>
    </message>
    <message>
        <source>Cancel the current superimposition before superimposing models again.</source>
        <translation>Modelleri yeniden çakıştırmadan önce geçerli çakıştırmayı iptal edin.</translation>
    </message>
    <message>
        <source>Loading error</source>
        <translation>Yükleme hatası</translation>
    </message>
    <message>
        <source>Error during memory allocation</source>
        <translation>Bellek ayırma sırasında hata</translation>
    </message>
    <message>
        <source>study.iso</source>
        <translation>calisma.iso</translation>
    </message>
    <message>
        <source>Pick CD container directory</source>
        <translation>CD kapsayıcı dizinini seçin</translation>
    </message>
    <message>
        <source>ISO files (*.iso)</source>
        <translation>ISO dosyaları (*.iso)</translation>
    </message>
    <message>
        <source>Saving study</source>
        <translation>Çalışma kaydediliyor</translation>
    </message>
    <message>
        <source>Saving error</source>
        <translation>Kaydetme hatası</translation>
    </message>
    <message>
        <source>Error during saving study file</source>
        <translation>Çalışma dosyası kaydedilirken hata</translation>
    </message>
    <message>
        <source>Memory error</source>
        <translation>Bellek hatası</translation>
    </message>
    <message>
        <source>Creating ISO file</source>
        <translation>ISO dosyası oluşturuluyor</translation>
    </message>
    <message>
        <source>ISO file error</source>
        <translation>ISO dosyası hatası</translation>
    </message>
    <message>
        <source>Final position</source>
        <translation>Son konum</translation>
    </message>
    <message>
        <source>Begin position</source>
        <translation>Başlangıç konumu</translation>
    </message>
    <message>
        <source>Loading model file</source>
        <translation>Model dosyası yükleniyor</translation>
    </message>
    <message>
        <source> : </source>
        <translation> : </translation>
    </message>
    <message>
        <source>Producer</source>
        <translation>Üretici</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Çizgi</translation>
    </message>
    <message>
        <source>Implant</source>
        <translation>İmplant</translation>
    </message>
    <message>
        <source>Implant diameter</source>
        <translation>İmplant çapı</translation>
    </message>
    <message>
        <source>Implant height</source>
        <translation>İmplant yüksekliği</translation>
    </message>
    <message>
        <source>Tool diameter</source>
        <translation>Alet çapı</translation>
    </message>
    <message>
        <source>Height to stopper</source>
        <translation>Durdurucuya kadar yükseklik</translation>
    </message>
    <message>
        <source>Drill guide report</source>
        <translation>Delme rehberi raporu</translation>
    </message>
    <message>
        <source>This document is derived from a patient case created in the %1 software and based on information entered by a user of said software. The user of the %1 software is solely responsible for the patient case, and the correctness, completeness and adequacy of all information entered. This document does not constitute advice by the %1 and/or by its affiliates and partners in any specific or general case and does not replace the diagnosis of an appropriately qualified dental specialist. %1 and its affiliates &amp; partners therefore explicitly exclude any liability for direct, consequential, incidental, indirect, punitive or other damages, resulting from or in connection with this document, or any errors or incompleteness in the information entered into the %1 software.</source>
        <translation>Bu belge, %1 yazılımında oluşturulmuş bir hasta vakasından türetilmiştir ve bu yazılımın bir kullanıcısı tarafından girilen bilgilere dayanır. %1 yazılımının kullanıcısı, hasta vakasından ve girilen tüm bilgilerin doğruluğundan, eksiksizliğinden ve uygunluğundan tek başına sorumludur. Bu belge, herhangi bir özel veya genel durumda %1 ve/veya bağlı kuruluşları ile ortaklarının tavsiyesi niteliğinde değildir ve uygun niteliklere sahip bir diş hekimi uzmanının tanısının yerini tutmaz. Bu nedenle %1 ve bağlı kuruluşları ile ortakları, bu belgeden kaynaklanan veya bununla bağlantılı doğrudan, dolaylı, arızi, sonuç olarak ortaya çıkan, cezai veya diğer zararlar ile %1 yazılımına girilen bilgilerdeki hata veya eksikliklerden doğan her türlü sorumluluğu açıkça reddeder.</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>Müşteri adı</translation>
    </message>
    <message>
        <source>Creation date</source>
        <translation>Oluşturma tarihi</translation>
    </message>
    <message>
        <source>Client reference</source>
        <translation>Müşteri referansı</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Sayfa</translation>
    </message>
    <message>
        <source>creators of</source>
        <translation>oluşturanlar:</translation>
    </message>
    <message>
        <source>DRILLING PROTOCOL</source>
        <translation>DELME PROTOKOLÜ</translation>
    </message>
    <message>
        <source>General overview of case</source>
        <translation>Vakanın genel görünümü</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Dışa aktar</translation>
    </message>
    <message>
        <source>STL (*.stl)</source>
        <translation>STL (*.stl)</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>Dışa aktarma hatası</translation>
    </message>
    <message>
        <source>Error during exporting model</source>
        <translation>Model dışa aktarılırken hata</translation>
    </message>
    <message>
        <source>Save XML as</source>
        <translation>XML&apos;i farklı kaydet</translation>
    </message>
    <message>
        <source>XML files (*.xml)</source>
        <translation>XML dosyaları (*.xml)</translation>
    </message>
    <message>
        <source>Error during saving XML file</source>
        <translation>XML dosyası kaydedilirken hata</translation>
    </message>
    <message>
        <source>Error during exporting objects</source>
        <translation>Nesneler dışa aktarılırken hata</translation>
    </message>
    <message>
        <source>Export picture</source>
        <translation>Resmi dışa aktar</translation>
    </message>
    <message>
        <source>Cephalometry file (*.xml)</source>
        <translation>Sefalometri dosyası (*.xml)</translation>
    </message>
    <message>
        <source>Error during exporting cephalometry</source>
        <translation>Sefalometri dışa aktarılırken hata</translation>
    </message>
    <message>
        <source>Remove?</source>
        <translation>Kaldırılsın mı?</translation>
    </message>
    <message>
        <source>Do you want remove this cephalometry? This action can not be undone!</source>
        <translation>Bu sefalometriyi kaldırmak istiyor musunuz? Bu işlem geri alınamaz!</translation>
    </message>
    <message>
        <source>Remove error</source>
        <translation>Kaldırma hatası</translation>
    </message>
    <message>
        <source>Error during removing cephalometry</source>
        <translation>Sefalometri kaldırılırken hata</translation>
    </message>
    <message>
        <source>the folder does not let the file go (no permission)</source>
        <translation>klasör dosyanın çıkarılmasına izin vermiyor (izin yok)</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>dosya yok</translation>
    </message>
    <message>
        <source>Export attachements</source>
        <translation>Ataşmanları dışa aktar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Import DICOM files</source>
        <translation>DICOM dosyalarını içe aktar</translation>
    </message>
    <message>
        <source>Import XRay file</source>
        <translation>Röntgen dosyasını içe aktar</translation>
    </message>
    <message>
        <source>DICOM Files (*)</source>
        <translation>DICOM dosyaları (*)</translation>
    </message>
    <message>
        <source>it holds no DICOM data set</source>
        <translation>hiçbir DICOM veri kümesi içermiyor</translation>
    </message>
    <message>
        <source>Selected file is not valid DICOM file</source>
        <translation>Seçilen dosya geçerli bir DICOM dosyası değil</translation>
    </message>
    <message>
        <source>Patient: %1 %2
</source>
        <translation>Hasta: %1 %2
</translation>
    </message>
    <message>
        <source>Do you want to import all files from directory ?</source>
        <translation>Dizindeki tüm dosyaları içe aktarmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>Found %1 DICOM files</source>
        <translation>%1 DICOM dosyası bulundu</translation>
    </message>
    <message>
        <source>Loading DICOMs</source>
        <translation>DICOM&apos;lar yükleniyor</translation>
    </message>
    <message>
        <source>Error during loading DICOM file(s)</source>
        <translation>DICOM dosyaları yüklenirken hata</translation>
    </message>
    <message>
        <source>Loading warning</source>
        <translation>Yükleme uyarısı</translation>
    </message>
    <message>
        <source>Image files (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</source>
        <translation>Resim dosyaları (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</translation>
    </message>
    <message>
        <source>Can not open selected image file</source>
        <translation>Seçilen resim dosyası açılamıyor</translation>
    </message>
    <message>
        <source>Pick cefalometry file</source>
        <translation>Sefalometri dosyasını seçin</translation>
    </message>
    <message>
        <source>Cefalometry files (*.xml)</source>
        <translation>Sefalometri dosyaları (*.xml)</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Sefalometri</translation>
    </message>
    <message>
        <source>Cephalometry with that name already exist. Do you want to continue?</source>
        <translation>Bu ada sahip bir sefalometri zaten var. Devam etmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Import error</source>
        <translation>İçe aktarma hatası</translation>
    </message>
    <message>
        <source>Error during importing cephalometry</source>
        <translation>Sefalometri içe aktarılırken hata</translation>
    </message>
    <message>
        <source>Mail to the laboratory</source>
        <translation>Laboratuvara e-posta</translation>
    </message>
    <message>
        <source>The mail to the laboratory was not sent: the mail account is not set up.</source>
        <translation>Laboratuvara e-posta gönderilmedi: e-posta hesabı ayarlanmamış.</translation>
    </message>
    <message>
        <source>The mail to the laboratory was not sent: %1</source>
        <translation>Laboratuvara e-posta gönderilmedi: %1</translation>
    </message>
    <message>
        <source>Mesio-distal teeth widths:</source>
        <translation>Dişlerin meziodistal genişlikleri:</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Diş %1</translation>
    </message>
    <message>
        <source>Mesio-distal teeth heights:</source>
        <translation>Dişlerin meziodistal yükseklikleri:</translation>
    </message>
    <message>
        <source>Model measurements</source>
        <translation>Model ölçümleri</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Resimler</translation>
    </message>
    <message>
        <source>Objects 3D</source>
        <translation>3B nesneler</translation>
    </message>
    <message>
        <source>Vectors</source>
        <translation>Vektörler</translation>
    </message>
    <message>
        <source>Auto setup</source>
        <translation>Otomatik kurulum</translation>
    </message>
    <message>
        <source>Articulator</source>
        <translation>Artikülatör</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analiz</translation>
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
        <translation>Diş segmentasyonu</translation>
    </message>
    <message>
        <source>Aligners</source>
        <translation>Plaklar</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notlar</translation>
    </message>
    <message>
        <source>Arches</source>
        <translation>Arklar</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Ölçümler</translation>
    </message>
    <message>
        <source>Clinical card</source>
        <translation>Klinik kart</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>Görüşme</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Rehber</translation>
    </message>
    <message>
        <source>Surgery</source>
        <translation>Cerrahi</translation>
    </message>
    <message>
        <source>Wafer</source>
        <translation>Cerrahi splint</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Dosya</translation>
    </message>
    <message>
        <source>Print model 1:1</source>
        <translation>Modeli 1:1 yazdır</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Dü&amp;zen</translation>
    </message>
    <message>
        <source>M&amp;ovement</source>
        <translation>Ha&amp;reket</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Görünüm</translation>
    </message>
    <message>
        <source>Current view</source>
        <translation>Geçerli görünüm</translation>
    </message>
    <message>
        <source>&amp;Planes</source>
        <translation>Düz&amp;lemler</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Kesit</translation>
    </message>
    <message>
        <source>Mea&amp;surements</source>
        <translation>Ölç&amp;ümler</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Araçlar</translation>
    </message>
    <message>
        <source>&amp;Skin</source>
        <translation>&amp;Tema</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Pencere</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>Araç çubukları</translation>
    </message>
    <message>
        <source>&amp;Manage models</source>
        <translation>&amp;Modelleri yönet</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Düzenle</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Görünümler</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modeller</translation>
    </message>
    <message>
        <source>Object 3D</source>
        <translation>3B nesne</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Ölçüm</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Kurulum</translation>
    </message>
    <message>
        <source>Cefalometry</source>
        <translation>Sefalometri</translation>
    </message>
    <message>
        <source>RUS</source>
        <translation>RUS</translation>
    </message>
    <message>
        <source>Implants</source>
        <translation>İmplantlar</translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation>Sekmeler</translation>
    </message>
    <message>
        <source>Open model file</source>
        <translation>Model dosyası aç</translation>
    </message>
    <message>
        <source>Model files (*.stl; *.ply)</source>
        <translation>Model dosyaları (*.stl; *.ply)</translation>
    </message>
    <message>
        <source>Object replace</source>
        <translation>Nesne değiştirme</translation>
    </message>
    <message>
        <source>Select object</source>
        <translation>Nesne seçin</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Import failed</source>
        <translation>İçe aktarma başarısız</translation>
    </message>
    <message>
        <source>Model files (*.stl)</source>
        <translation>Model dosyaları (*.stl)</translation>
    </message>
    <message>
        <source>No objects found</source>
        <translation>Nesne bulunamadı</translation>
    </message>
    <message>
        <source>Attachment import</source>
        <translation>Ataşman içe aktarma</translation>
    </message>
    <message>
        <source>Select parent tooth</source>
        <translation>Üst dişi seçin</translation>
    </message>
    <message>
        <source>Merging upper teeth</source>
        <translation>Üst dişler birleştiriliyor</translation>
    </message>
    <message>
        <source>Merging lower teeth</source>
        <translation>Alt dişler birleştiriliyor</translation>
    </message>
    <message>
        <source>Model files (*.qvr)</source>
        <translation>Model dosyaları (*.qvr)</translation>
    </message>
    <message>
        <source>Error during loading model file</source>
        <translation>Model dosyası yüklenirken hata</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Hata!</translation>
    </message>
    <message>
        <source>You can not add more models to this case</source>
        <translation>Bu vakaya daha fazla model ekleyemezsiniz</translation>
    </message>
    <message>
        <source>Load model file</source>
        <translation>Model dosyası yükle</translation>
    </message>
    <message>
        <source>Model files (*.vexa;*.qvr)</source>
        <translation>Model dosyaları (*.vexa;*.qvr)</translation>
    </message>
    <message>
        <source>Loading study file</source>
        <translation>Çalışma dosyası yükleniyor</translation>
    </message>
    <message>
        <source>Error during loading study file</source>
        <translation>Çalışma dosyası yüklenirken hata</translation>
    </message>
    <message>
        <source>Open articulator file</source>
        <translation>Artikülatör dosyası aç</translation>
    </message>
    <message>
        <source>Articulator files (*.txt)</source>
        <translation>Artikülatör dosyaları (*.txt)</translation>
    </message>
    <message>
        <source>Loading articulator file</source>
        <translation>Artikülatör dosyası yükleniyor</translation>
    </message>
    <message>
        <source>Error during loading articulator file</source>
        <translation>Artikülatör dosyası yüklenirken hata</translation>
    </message>
    <message>
        <source>Import STL file</source>
        <translation>STL dosyasını içe aktar</translation>
    </message>
    <message>
        <source>Import maxilla STL file</source>
        <translation>Üst çene STL dosyasını içe aktar</translation>
    </message>
    <message>
        <source>Import mandible STL file</source>
        <translation>Alt çene STL dosyasını içe aktar</translation>
    </message>
    <message>
        <source>Error during importing STL file</source>
        <translation>STL dosyası içe aktarılırken hata</translation>
    </message>
    <message>
        <source>The model has an upper jaw already. Replace it?</source>
        <translation>Modelde zaten bir üst çene var. Değiştirilsin mi?</translation>
    </message>
    <message>
        <source>The model has a lower jaw already. Replace it?</source>
        <translation>Modelde zaten bir alt çene var. Değiştirilsin mi?</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>İçe aktar</translation>
    </message>
    <message>
        <source>no model is open to take it</source>
        <translation>onu alacak açık bir model yok</translation>
    </message>
    <message>
        <source>Importing STL file</source>
        <translation>STL dosyası içe aktarılıyor</translation>
    </message>
    <message>
        <source>the file holds no object with faces</source>
        <translation>dosya yüzeyleri olan hiçbir nesne içermiyor</translation>
    </message>
    <message>
        <source>Accepting model</source>
        <translation>Modeli kabul etme</translation>
    </message>
    <message>
        <source>Accepting this model will result in placing order for alingers.
For mode information contact Halvec&apos;s office.
Are you sure you want to place order?</source>
        <translation>Bu modeli kabul etmek plak siparişi verilmesiyle sonuçlanır.
Daha fazla bilgi için Halvec ofisiyle iletişime geçin.
Sipariş vermek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>The model has no laboratory number.</source>
        <translation>Modelin laboratuvar numarası yok.</translation>
    </message>
    <message>
        <source>Saving model file</source>
        <translation>Model dosyası kaydediliyor</translation>
    </message>
    <message>
        <source>Error during saving model file(s)</source>
        <translation>Model dosyaları kaydedilirken hata</translation>
    </message>
    <message>
        <source>Uploading study file</source>
        <translation>Çalışma dosyası yükleniyor</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Yükle</translation>
    </message>
    <message>
        <source>Order placed successfully.</source>
        <translation>Sipariş başarıyla verildi.</translation>
    </message>
    <message>
        <source>Model 1:1</source>
        <translation>Model 1:1</translation>
    </message>
    <message>
        <source>Model occlusion</source>
        <translation>Model oklüzyonu</translation>
    </message>
    <message>
        <source>view</source>
        <translation>görünüm</translation>
    </message>
    <message>
        <source>Instructions for use</source>
        <translation>Kullanım talimatları</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Dosya bulunamadı: %1</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Soru</translation>
    </message>
    <message>
        <source>PATIENT</source>
        <translation>HASTA</translation>
    </message>
    <message>
        <source>CASE</source>
        <translation>VAKA</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Save PDF as</source>
        <translation>PDF&apos;yi farklı kaydet</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF dosyaları (*.pdf)</translation>
    </message>
    <message>
        <source>The PDF file %1 cannot be written.</source>
        <translation>PDF dosyası %1 yazılamıyor.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>The picture folder %1 cannot be made; the PDF is written without its pictures.</source>
        <translation>Resim klasörü %1 oluşturulamıyor; PDF resimleri olmadan yazılıyor.</translation>
    </message>
    <message>
        <source>Model files (*.vexa *.qvs *.qvr)</source>
        <translation>Model dosyaları (*.vexa *.qvs *.qvr)</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation>dosya okunamadı</translation>
    </message>
    <message>
        <source>Load study file</source>
        <translation>Çalışma dosyası yükle</translation>
    </message>
    <message>
        <source>Study files (*.qvs)</source>
        <translation>Çalışma dosyaları (*.qvs)</translation>
    </message>
    <message>
        <source>Calculating stripping</source>
        <translation>Stripping hesaplanıyor</translation>
    </message>
    <message>
        <source>Cutting objects...</source>
        <translation>Nesneler kesiliyor...</translation>
    </message>
    <message>
        <source>Modified model file</source>
        <translation>Değiştirilmiş model dosyası</translation>
    </message>
    <message>
        <source>Do you want to save model file ?</source>
        <translation>Model dosyasını kaydetmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>New model</source>
        <translation>Yeni model</translation>
    </message>
    <message>
        <source>Study saving</source>
        <translation>Çalışma kaydı</translation>
    </message>
    <message>
        <source>This file will be saved on your local machine. It will not change on Halvec&apos;s server.</source>
        <translation>Bu dosya yerel bilgisayarınıza kaydedilecek. Halvec sunucusunda değişmeyecek.</translation>
    </message>
    <message>
        <source>Save model file as</source>
        <translation>Model dosyasını farklı kaydet</translation>
    </message>
    <message>
        <source>Model file (*.vexa)</source>
        <translation>Model dosyası (*.vexa)</translation>
    </message>
    <message>
        <source>Error during saving model file</source>
        <translation>Model dosyası kaydedilirken hata</translation>
    </message>
    <message>
        <source>Surgical guide report</source>
        <translation>Cerrahi rehber raporu</translation>
    </message>
    <message>
        <source> - </source>
        <translation> - </translation>
    </message>
    <message>
        <source>Patient name: </source>
        <translation>Hasta adı: </translation>
    </message>
    <message>
        <source>Journal number: </source>
        <translation>Dosya numarası: </translation>
    </message>
    <message>
        <source>%1: automatic segmentation is not possible.
Try manually define teeth contours.</source>
        <translation>%1: otomatik segmentasyon mümkün değil.
Diş konturlarını elle tanımlamayı deneyin.</translation>
    </message>
    <message>
        <source>%1: teeth segmentation is finished!</source>
        <translation>%1: diş segmentasyonu tamamlandı!</translation>
    </message>
    <message>
        <source>Preparing semi-pro models...</source>
        <translation>Semi-pro modeller hazırlanıyor...</translation>
    </message>
    <message>
        <source>Teeth segmentation batch</source>
        <translation>Toplu diş segmentasyonu</translation>
    </message>
    <message>
        <source>No result was made of these model files:
%1</source>
        <translation>Bu model dosyalarından sonuç elde edilemedi:
%1</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Model upload was successful.</source>
        <translation>Model başarıyla yüklendi.</translation>
    </message>
    <message>
        <source>Uploding study file</source>
        <translation>Çalışma dosyası yükleniyor</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>Müşteri kimliği</translation>
    </message>
    <message>
        <source>Enter CLIENT ID to which you want to upload this model: </source>
        <translation>Bu modeli yüklemek istediğiniz MÜŞTERİ KİMLİĞİNİ girin: </translation>
    </message>
    <message>
        <source>Upload this model to the account of client %1?</source>
        <translation>Bu model %1 müşterisinin hesabına yüklensin mi?</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtreler</translation>
    </message>
    <message>
        <source>The help pages are not installed. They are expected at:
%1</source>
        <translation>Yardım sayfaları yüklü değil. Şurada bekleniyorlar:
%1</translation>
    </message>
    <message>
        <source>(positive values towards anterior)</source>
        <translation>(pozitif değerler ön yönde)</translation>
    </message>
    <message>
        <source>(positive values towards coronal)</source>
        <translation>(pozitif değerler kronal yönde)</translation>
    </message>
    <message>
        <source>(positive values towards left)</source>
        <translation>(pozitif değerler sola doğru)</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adres:</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Şehir:</translation>
    </message>
    <message>
        <source>Clinic ID:</source>
        <translation>Klinik kimliği:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Yorum:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Ülke:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Tarih:</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>Kimlik:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Ad:</translation>
    </message>
    <message>
        <source>Operator:</source>
        <translation>Operatör:</translation>
    </message>
    <message>
        <source>SSN:</source>
        <translation>Sosyal güvenlik no:</translation>
    </message>
    <message>
        <source>Sagittal (z) changes relative to the Frontal Plane</source>
        <translation>Frontal düzleme göre sagital (z) değişiklikler</translation>
    </message>
    <message>
        <source>Sagittal (z) distances relative to the Frontal Plane</source>
        <translation>Frontal düzleme göre sagital (z) mesafeler</translation>
    </message>
    <message>
        <source>Scan date:</source>
        <translation>Tarama tarihi:</translation>
    </message>
    <message>
        <source>Transverse (x) changes relative to the Mid-Sagittal Plane</source>
        <translation>Orta sagital düzleme göre transversal (x) değişiklikler</translation>
    </message>
    <message>
        <source>Transverse (x) distances relative to the Mid-Sagittal Plane</source>
        <translation>Orta sagital düzleme göre transversal (x) mesafeler</translation>
    </message>
    <message>
        <source>Vertical (y) changes relative to the Frankfort Horizontal Plane</source>
        <translation>Frankfort yatay düzlemine göre dikey (y) değişiklikler</translation>
    </message>
    <message>
        <source>Vertical (y) distances relative to the Frankfort Horizontal Plane</source>
        <translation>Frankfort yatay düzlemine göre dikey (y) mesafeler</translation>
    </message>
    <message>
        <source>The series was loaded with these remarks:</source>
        <translation>Seri şu notlarla yüklendi:</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AccountDialog</name>
    <message>
        <source>Ordered</source>
        <translation>Sipariş edildi</translation>
    </message>
    <message>
        <source>Realized</source>
        <translation>Gerçekleştirildi</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>Arşivlendi</translation>
    </message>
    <message>
        <source>User Account</source>
        <translation>Kullanıcı hesabı</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Kullanıcı adı</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>Server unavailable</source>
        <translation>Sunucu kullanılamıyor</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Oturum aç</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Beni hatırla</translation>
    </message>
    <message>
        <source>Server available</source>
        <translation>Sunucu kullanılabilir</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Sunucu</translation>
    </message>
    <message>
        <source>Server is unavailable</source>
        <translation>Sunucu kullanılamıyor</translation>
    </message>
    <message>
        <source>Log in failed!</source>
        <translation>Oturum açma başarısız!</translation>
    </message>
    <message>
        <source>Log in successful!</source>
        <translation>Oturum açma başarılı!</translation>
    </message>
    <message>
        <source>You are now logged in.</source>
        <translation>Artık oturum açtınız.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>3D Models</source>
        <translation>3B modeller</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Göster</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>İndir</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Yenile</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Oturumu kapat</translation>
    </message>
    <message>
        <source>Order ID</source>
        <translation>Sipariş kimliği</translation>
    </message>
    <message>
        <source>Patient&apos;s name</source>
        <translation>Hastanın adı</translation>
    </message>
    <message>
        <source>Patient&apos;s number</source>
        <translation>Hastanın numarası</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Created at</source>
        <translation>Oluşturulma</translation>
    </message>
    <message>
        <source>The list of orders could not be loaded: %1</source>
        <translation>Sipariş listesi yüklenemedi: %1</translation>
    </message>
    <message>
        <source>Selection error</source>
        <translation>Seçim hatası</translation>
    </message>
    <message>
        <source>Please select model to download</source>
        <translation>Lütfen indirilecek modeli seçin</translation>
    </message>
    <message>
        <source>Save model as</source>
        <translation>Modeli farklı kaydet</translation>
    </message>
    <message>
        <source>Vexa Files</source>
        <translation>Vexa dosyaları</translation>
    </message>
    <message>
        <source>Downloading model</source>
        <translation>Model indiriliyor</translation>
    </message>
    <message>
        <source>Downlaod error</source>
        <translation>İndirme hatası</translation>
    </message>
    <message>
        <source>Model was not downloaded properly.</source>
        <translation>Model düzgün indirilmedi.</translation>
    </message>
    <message>
        <source>Waiting for examination</source>
        <translation>İnceleme bekleniyor</translation>
    </message>
    <message>
        <source>Under examination</source>
        <translation>İnceleniyor</translation>
    </message>
    <message>
        <source>Awaiting your verification</source>
        <translation>Doğrulamanız bekleniyor</translation>
    </message>
    <message>
        <source>Aligners</source>
        <translation>Plaklar</translation>
    </message>
    <message>
        <source>Model status</source>
        <translation>Model durumu</translation>
    </message>
    <message>
        <source>Last modified</source>
        <translation>Son değişiklik</translation>
    </message>
    <message>
        <source>Ready only model</source>
        <translation>Salt okunur model</translation>
    </message>
    <message>
        <source>This model will be downloaded in read only mode.</source>
        <translation>Bu model salt okunur modda indirilecek.</translation>
    </message>
    <message>
        <source>No temporary file can be made in %1: %2</source>
        <translation>%1 içinde geçici dosya oluşturulamıyor: %2</translation>
    </message>
    <message>
        <source>Please select model to accept</source>
        <translation>Lütfen kabul edilecek modeli seçin</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>You can not accept alrady accepted orders. You need to upload this model again to start new order process or contact Halvec in order to regulate this order</source>
        <translation>Zaten kabul edilmiş siparişleri kabul edemezsiniz. Yeni bir sipariş süreci başlatmak için bu modeli yeniden yükleyin veya bu siparişi düzenlemek için Halvec ile iletişime geçin</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Sipariş</translation>
    </message>
    <message>
        <source>Accepting this model will result in starting order for aligners in Halvec. 
Are you sure you want to accept?</source>
        <translation>Bu modeli kabul etmek Halvec&apos;te plak siparişini başlatır. 
Kabul etmek istediğinizden emin misiniz?</translation>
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
        <translation>Parlaklık</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gama</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AlignersPdfGenerator</name>
    <message>
        <source>TOOTH</source>
        <translation>DİŞ</translation>
    </message>
    <message>
        <source>MAX DEVIATION</source>
        <translation>MAKS. SAPMA</translation>
    </message>
    <message>
        <source>ROTATION</source>
        <translation>DÖNME</translation>
    </message>
    <message>
        <source>INTR / EXTR</source>
        <translation>İNTR. / EKSTR.</translation>
    </message>
    <message>
        <source>No geometry sent to thread</source>
        <translation>İş parçacığına geometri gönderilmedi</translation>
    </message>
    <message>
        <source>No aligner stages</source>
        <translation>Plak aşaması yok</translation>
    </message>
    <message>
        <source>The aligner report cannot be written to %1.</source>
        <translation>Plak raporu %1 konumuna yazılamıyor.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AlignersTabWidget</name>
    <message>
        <source>Upper jaw</source>
        <translation>Üst çene</translation>
    </message>
    <message>
        <source>Lower jaw</source>
        <translation>Alt çene</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Her ikisi</translation>
    </message>
    <message>
        <source>Accepting aligners</source>
        <translation>Plakların kabulü</translation>
    </message>
    <message>
        <source>Print treamtment progress</source>
        <translation>Tedavi ilerlemesini yazdır</translation>
    </message>
    <message>
        <source>Stripping</source>
        <translation>Stripping</translation>
    </message>
    <message>
        <source>Final position</source>
        <translation>Son konum</translation>
    </message>
    <message>
        <source>Initial position</source>
        <translation>Başlangıç konumu</translation>
    </message>
    <message>
        <source>Calculate stripping</source>
        <translation>Stripping hesapla</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Kabul et</translation>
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
        <translation>Yeni yerleşim</translation>
    </message>
    <message>
        <source>Remove empty</source>
        <translation>Boşları kaldır</translation>
    </message>
    <message>
        <source>Print PDF</source>
        <translation>PDF yazdır</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Aşama</translation>
    </message>
    <message>
        <source>Upper</source>
        <translation>Üst</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>_diagram.pdf</source>
        <translation>_diyagram.pdf</translation>
    </message>
    <message>
        <source>Save PDF file as</source>
        <translation>PDF dosyasını farklı kaydet</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>PDF dosyası (*.pdf)</translation>
    </message>
    <message>
        <source>Name and date</source>
        <translation>Ad ve tarih</translation>
    </message>
    <message>
        <source>Case name:</source>
        <translation>Vaka adı:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Calculating aligners distances</source>
        <translation>Plak mesafeleri hesaplanıyor</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AlignersToothDistancesObject</name>
    <message>
        <source>No geometry loaded</source>
        <translation>Geometri yüklenmedi</translation>
    </message>
    <message>
        <source>No aligners</source>
        <translation>Plak yok</translation>
    </message>
    <message>
        <source>No teeth</source>
        <translation>Diş yok</translation>
    </message>
    <message>
        <source>Calculating step</source>
        <translation>Aşama hesaplanıyor</translation>
    </message>
    <message>
        <source>Calculating </source>
        <translation>Hesaplanıyor </translation>
    </message>
    <message>
        <source> upper step </source>
        <translation> üst aşama </translation>
    </message>
    <message>
        <source> lower step </source>
        <translation> alt aşama </translation>
    </message>
    <message>
        <source>Depth measurement failed</source>
        <translation>Derinlik ölçümü başarısız oldu</translation>
    </message>
    <message>
        <source>No setup</source>
        <translation>Kurulum yok</translation>
    </message>
    <message>
        <source>Calculating stripping for </source>
        <translation>Stripping hesaplanıyor: </translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AnalisysTabWidget</name>
    <message>
        <source>Create juxtaposition</source>
        <translation>Yan yana karşılaştırma oluştur</translation>
    </message>
    <message>
        <source>To start analysing please select tooth on a analysis tab.</source>
        <translation>Analize başlamak için analiz sekmesinde bir diş seçin.</translation>
    </message>
    <message>
        <source> [mm]</source>
        <translation> [mm]</translation>
    </message>
    <message>
        <source>P-C</source>
        <translation>P-K</translation>
    </message>
    <message>
        <source>I</source>
        <translation>K</translation>
    </message>
    <message>
        <source>C-P</source>
        <translation>K-P</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Toplam</translation>
    </message>
    <message>
        <source>Anterio ratio [%]</source>
        <translation>Ön oran [%]</translation>
    </message>
    <message>
        <source>Maxilla space</source>
        <translation>Üst çene alanı</translation>
    </message>
    <message>
        <source>Teeth width</source>
        <translation>Diş genişliği</translation>
    </message>
    <message>
        <source>Maxilla leeway</source>
        <translation>Üst çene leeway alanı</translation>
    </message>
    <message>
        <source>Mandible space</source>
        <translation>Alt çene alanı</translation>
    </message>
    <message>
        <source>Mandible leeway</source>
        <translation>Alt çene leeway alanı</translation>
    </message>
    <message>
        <source>Build up (+) / Stripping (-)</source>
        <translation>Restorasyon (+) / stripping (-)</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>Ölçülen</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Beklenen</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Sapma</translation>
    </message>
    <message>
        <source>Upper incisors sum</source>
        <translation>Üst kesiciler toplamı</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Üst çene</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Alt çene</translation>
    </message>
    <message>
        <source>Anterior width</source>
        <translation>Ön genişlik</translation>
    </message>
    <message>
        <source>Posterior width</source>
        <translation>Arka genişlik</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Sağ taraf</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Sol taraf</translation>
    </message>
    <message>
        <source>Lower incisors sum</source>
        <translation>Alt kesiciler toplamı</translation>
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
        <translation>Kısmi indeks</translation>
    </message>
    <message>
        <source>Exp. index</source>
        <translation>Bekl. indeks</translation>
    </message>
    <message>
        <source>Exp. mandible</source>
        <translation>Bekl. alt çene</translation>
    </message>
    <message>
        <source>Exp. maxilla</source>
        <translation>Bekl. üst çene</translation>
    </message>
    <message>
        <source>Entire index</source>
        <translation>Toplam indeks</translation>
    </message>
    <message>
        <source>Partial analysis:</source>
        <translation>Kısmi analiz:</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too small&lt;/b&gt; relative to the width of the teeth on the lower jaw of</source>
        <translation>&lt;b&gt;Üst çene toplamı&lt;/b&gt;, alt çene dişlerinin genişliğine göre &lt;b&gt;çok küçük&lt;/b&gt;; fark</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too big&lt;/b&gt; relative to the width of the teeth on the lower jaw of</source>
        <translation>&lt;b&gt;Üst çene toplamı&lt;/b&gt;, alt çene dişlerinin genişliğine göre &lt;b&gt;çok büyük&lt;/b&gt;; fark</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too small&lt;/b&gt; relative to the width of the teeth on the upper jaw of</source>
        <translation>&lt;b&gt;Alt çene toplamı&lt;/b&gt;, üst çene dişlerinin genişliğine göre &lt;b&gt;çok küçük&lt;/b&gt;; fark</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too big&lt;/b&gt; relative to the width of the teeth on the upper jaw of</source>
        <translation>&lt;b&gt;Alt çene toplamı&lt;/b&gt;, üst çene dişlerinin genişliğine göre &lt;b&gt;çok büyük&lt;/b&gt;; fark</translation>
    </message>
    <message>
        <source>Entire analysis:</source>
        <translation>Toplam analiz:</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too small&lt;/b&gt; relative to the total width of the teeth on the lower jaw of</source>
        <translation>&lt;b&gt;Üst çene toplamı&lt;/b&gt;, alt çene dişlerinin toplam genişliğine göre &lt;b&gt;çok küçük&lt;/b&gt;; fark</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too big&lt;/b&gt; relative to the total width of the teeth on the lower jaw of</source>
        <translation>&lt;b&gt;Üst çene toplamı&lt;/b&gt;, alt çene dişlerinin toplam genişliğine göre &lt;b&gt;çok büyük&lt;/b&gt;; fark</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too small&lt;/b&gt; relative to the total width of the teeth on the upper jaw of</source>
        <translation>&lt;b&gt;Alt çene toplamı&lt;/b&gt;, üst çene dişlerinin toplam genişliğine göre &lt;b&gt;çok küçük&lt;/b&gt;; fark</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too big&lt;/b&gt; relative to the total width of the teeth on the upper jaw of</source>
        <translation>&lt;b&gt;Alt çene toplamı&lt;/b&gt;, üst çene dişlerinin toplam genişliğine göre &lt;b&gt;çok büyük&lt;/b&gt;; fark</translation>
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
        <translation>Lu (alt çene)</translation>
    </message>
    <message>
        <source>Lu (maxilla)</source>
        <translation>Lu (üst çene)</translation>
    </message>
    <message>
        <source>TPW</source>
        <translation>TPW</translation>
    </message>
    <message>
        <source>16-26 Central Fissure</source>
        <translation>16-26 santral fissür</translation>
    </message>
    <message>
        <source>16 - 26 Mesio Palatal Cusp</source>
        <translation>16 - 26 meziopalatinal tüberkül</translation>
    </message>
    <message>
        <source>Angle One Six - Two Three</source>
        <translation>16 - 23 açısı</translation>
    </message>
    <message>
        <source>Angle Two Six - One Three</source>
        <translation>26 - 13 açısı</translation>
    </message>
    <message>
        <source>36-46 DB Cusp</source>
        <translation>36-46 distobukkal tüberkül</translation>
    </message>
    <message>
        <source>36 - 46 Buccal Crista</source>
        <translation>36 - 46 bukkal sırt</translation>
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
        <translation>geçerli ölçüm</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Diş %1</translation>
    </message>
    <message>
        <source>the file cannot be written</source>
        <translation>dosya yazılamıyor</translation>
    </message>
    <message>
        <source>Save analyse PDF as</source>
        <translation>Analiz PDF&apos;sini farklı kaydet</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF dosyaları (*.pdf)</translation>
    </message>
    <message>
        <source>the file cannot be replaced</source>
        <translation>dosya değiştirilemiyor</translation>
    </message>
    <message>
        <source>Saving error</source>
        <translation>Kaydetme hatası</translation>
    </message>
    <message>
        <source>The report %1 was not written: %2.</source>
        <translation>%1 raporu yazılmadı: %2.</translation>
    </message>
    <message>
        <source>Maxilla discrepancy</source>
        <translation>Üst çene uyumsuzluğu</translation>
    </message>
    <message>
        <source>Mandible discrepancy</source>
        <translation>Alt çene uyumsuzluğu</translation>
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
        <translation>Toplam</translation>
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
        <translation>Ark uyumsuzluğu</translation>
    </message>
    <message>
        <source>[deg]</source>
        <translation>[derece]</translation>
    </message>
    <message>
        <source>Transpalatinal width</source>
        <translation>Transpalatal genişlik</translation>
    </message>
    <message>
        <source>Transverse Discrepancy</source>
        <translation>Transversal uyumsuzluk</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Fark</translation>
    </message>
    <message>
        <source>One Six rotation against Two Three</source>
        <translation>16&apos;nın 23&apos;e göre dönmesi</translation>
    </message>
    <message>
        <source>Two Six rotation against One Three</source>
        <translation>26&apos;nın 13&apos;e göre dönmesi</translation>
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
        <translation>Sağ üst segment</translation>
    </message>
    <message>
        <source>Upper anterior segment</source>
        <translation>Ön üst segment</translation>
    </message>
    <message>
        <source>Upper left segment</source>
        <translation>Sol üst segment</translation>
    </message>
    <message>
        <source>Lower right segment</source>
        <translation>Sağ alt segment</translation>
    </message>
    <message>
        <source>Lower anterior segment</source>
        <translation>Ön alt segment</translation>
    </message>
    <message>
        <source>Lower left segment</source>
        <translation>Sol alt segment</translation>
    </message>
    <message>
        <source>Right buccal occlusion</source>
        <translation>Sağ bukkal oklüzyon</translation>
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
        <translation>Orta hat</translation>
    </message>
    <message>
        <source>Left buccal occlusion</source>
        <translation>Sol bukkal oklüzyon</translation>
    </message>
    <message>
        <source>angle</source>
        <translation>açı</translation>
    </message>
    <message>
        <source> [°]</source>
        <translation> [°]</translation>
    </message>
    <message>
        <source>New axis</source>
        <translation>Yeni eksen</translation>
    </message>
    <message>
        <source>Axis from grid</source>
        <translation>Izgaradan eksen</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Tümünü göster</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Serbest</translation>
    </message>
    <message>
        <source>From analysis</source>
        <translation>Analizden</translation>
    </message>
    <message>
        <source>Measured index [%]</source>
        <translation>Ölçülen indeks [%]</translation>
    </message>
    <message>
        <source>Expected index [%]</source>
        <translation>Beklenen indeks [%]</translation>
    </message>
    <message>
        <source>Excess (+)</source>
        <translation>Fazlalık (+)</translation>
    </message>
    <message>
        <source>Lack (-)</source>
        <translation>Eksiklik (-)</translation>
    </message>
    <message>
        <source>BOLTON</source>
        <translation>BOLTON</translation>
    </message>
    <message>
        <source>Partial exp. index</source>
        <translation>Bkl. kısmi indeks</translation>
    </message>
    <message>
        <source>Partial deviation</source>
        <translation>Kısmi sapma</translation>
    </message>
    <message>
        <source>Maxilla index</source>
        <translation>Üst çene indeksi</translation>
    </message>
    <message>
        <source>Maxilla exp. index</source>
        <translation>Bkl. üst çene indeksi</translation>
    </message>
    <message>
        <source>Maxilla deviation</source>
        <translation>Üst çene sapması</translation>
    </message>
    <message>
        <source>Mandible index</source>
        <translation>Alt çene indeksi</translation>
    </message>
    <message>
        <source>Mandible exp. index</source>
        <translation>Bkl. alt çene indeksi</translation>
    </message>
    <message>
        <source>Mandible deviation</source>
        <translation>Alt çene sapması</translation>
    </message>
    <message>
        <source>Entire exp. index</source>
        <translation>Bkl. toplam indeks</translation>
    </message>
    <message>
        <source>Entire deviation</source>
        <translation>Toplam sapma</translation>
    </message>
    <message>
        <source>TONN</source>
        <translation>TONN</translation>
    </message>
    <message>
        <source>Measured index</source>
        <translation>Ölçülen indeks</translation>
    </message>
    <message>
        <source>Expected index</source>
        <translation>Beklenen indeks</translation>
    </message>
    <message>
        <source>Upper measured</source>
        <translation>Üst ölçülen</translation>
    </message>
    <message>
        <source>Upper expected</source>
        <translation>Üst beklenen</translation>
    </message>
    <message>
        <source>Upper deviation</source>
        <translation>Üst sapma</translation>
    </message>
    <message>
        <source>Lower measured</source>
        <translation>Alt ölçülen</translation>
    </message>
    <message>
        <source>Lower expected</source>
        <translation>Alt beklenen</translation>
    </message>
    <message>
        <source>Lower deviation</source>
        <translation>Alt sapma</translation>
    </message>
    <message>
        <source>Anterio ratio</source>
        <translation>Ön oran</translation>
    </message>
    <message>
        <source>Maxilla space PC</source>
        <translation>Üst çene boşluğu P-C</translation>
    </message>
    <message>
        <source>Maxilla space I</source>
        <translation>Üst çene boşluğu I</translation>
    </message>
    <message>
        <source>Maxilla space CP</source>
        <translation>Üst çene boşluğu C-P</translation>
    </message>
    <message>
        <source>Maxilla space Total</source>
        <translation>Üst çene boşluğu toplam</translation>
    </message>
    <message>
        <source>Maxilla teeth width PC</source>
        <translation>Üst çene diş genişliği P-C</translation>
    </message>
    <message>
        <source>Maxilla teeth width I</source>
        <translation>Üst çene diş genişliği I</translation>
    </message>
    <message>
        <source>Maxilla teeth width CP</source>
        <translation>Üst çene diş genişliği C-P</translation>
    </message>
    <message>
        <source>Maxilla teeth width Total</source>
        <translation>Üst çene diş genişliği toplam</translation>
    </message>
    <message>
        <source>Maxilla leeway PC</source>
        <translation>Üst çene leeway P-C</translation>
    </message>
    <message>
        <source>Maxilla leeway I</source>
        <translation>Üst çene leeway I</translation>
    </message>
    <message>
        <source>Maxilla leeway CP</source>
        <translation>Üst çene leeway C-P</translation>
    </message>
    <message>
        <source>Maxilla leeway Total</source>
        <translation>Üst çene leeway toplam</translation>
    </message>
    <message>
        <source>Build up / Striping</source>
        <translation>Restorasyon / stripping</translation>
    </message>
    <message>
        <source>Mandible space PC</source>
        <translation>Alt çene boşluğu P-C</translation>
    </message>
    <message>
        <source>Mandible space I</source>
        <translation>Alt çene boşluğu I</translation>
    </message>
    <message>
        <source>Mandible space CP</source>
        <translation>Alt çene boşluğu C-P</translation>
    </message>
    <message>
        <source>Mandible space Total</source>
        <translation>Alt çene boşluğu toplam</translation>
    </message>
    <message>
        <source>Mandible teeth width PC</source>
        <translation>Alt çene diş genişliği P-C</translation>
    </message>
    <message>
        <source>Mandible teeth width I</source>
        <translation>Alt çene diş genişliği I</translation>
    </message>
    <message>
        <source>Mandible teeth width CP</source>
        <translation>Alt çene diş genişliği C-P</translation>
    </message>
    <message>
        <source>Mandible teeth width Total</source>
        <translation>Alt çene diş genişliği toplam</translation>
    </message>
    <message>
        <source>Mandible leeway PC</source>
        <translation>Alt çene leeway P-C</translation>
    </message>
    <message>
        <source>Mandible leeway I</source>
        <translation>Alt çene leeway I</translation>
    </message>
    <message>
        <source>Mandible leeway CP</source>
        <translation>Alt çene leeway C-P</translation>
    </message>
    <message>
        <source>Mandible leeway Total</source>
        <translation>Alt çene leeway toplam</translation>
    </message>
    <message>
        <source>ANTERIO</source>
        <translation>ÖN</translation>
    </message>
    <message>
        <source>LUNDSTROM</source>
        <translation>LUNDSTRÖM</translation>
    </message>
    <message>
        <source>Maxilla S1</source>
        <translation>Üst çene S1</translation>
    </message>
    <message>
        <source>Maxilla S2</source>
        <translation>Üst çene S2</translation>
    </message>
    <message>
        <source>Maxilla S3</source>
        <translation>Üst çene S3</translation>
    </message>
    <message>
        <source>Maxilla SUM 123</source>
        <translation>Üst çene TOPLAM 123</translation>
    </message>
    <message>
        <source>Maxilla S4</source>
        <translation>Üst çene S4</translation>
    </message>
    <message>
        <source>Maxilla S5</source>
        <translation>Üst çene S5</translation>
    </message>
    <message>
        <source>Maxilla S6</source>
        <translation>Üst çene S6</translation>
    </message>
    <message>
        <source>Maxilla SUM 456</source>
        <translation>Üst çene TOPLAM 456</translation>
    </message>
    <message>
        <source>Mandible S1</source>
        <translation>Alt çene S1</translation>
    </message>
    <message>
        <source>Mandible S2</source>
        <translation>Alt çene S2</translation>
    </message>
    <message>
        <source>Mandible S3</source>
        <translation>Alt çene S3</translation>
    </message>
    <message>
        <source>Mandible SUM 123</source>
        <translation>Alt çene TOPLAM 123</translation>
    </message>
    <message>
        <source>Mandible S4</source>
        <translation>Alt çene S4</translation>
    </message>
    <message>
        <source>Mandible S5</source>
        <translation>Alt çene S5</translation>
    </message>
    <message>
        <source>Mandible S6</source>
        <translation>Alt çene S6</translation>
    </message>
    <message>
        <source>Mandible SUM 456</source>
        <translation>Alt çene TOPLAM 456</translation>
    </message>
    <message>
        <source>PONT</source>
        <translation>PONT</translation>
    </message>
    <message>
        <source>Maxilla ant. measured</source>
        <translation>Üst çene ön ölçülen</translation>
    </message>
    <message>
        <source>Maxilla ant. expected</source>
        <translation>Üst çene ön beklenen</translation>
    </message>
    <message>
        <source>Maxilla ant. deviation</source>
        <translation>Üst çene ön sapma</translation>
    </message>
    <message>
        <source>Maxilla post. measured</source>
        <translation>Üst çene arka ölçülen</translation>
    </message>
    <message>
        <source>Maxilla post. expected</source>
        <translation>Üst çene arka beklenen</translation>
    </message>
    <message>
        <source>Maxilla post. deviation</source>
        <translation>Üst çene arka sapma</translation>
    </message>
    <message>
        <source>Mandible ant. measured</source>
        <translation>Alt çene ön ölçülen</translation>
    </message>
    <message>
        <source>Mandible ant. expected</source>
        <translation>Alt çene ön beklenen</translation>
    </message>
    <message>
        <source>Mandible ant. deviation</source>
        <translation>Alt çene ön sapma</translation>
    </message>
    <message>
        <source>Mandible post. measured</source>
        <translation>Alt çene arka ölçülen</translation>
    </message>
    <message>
        <source>Mandible post. expected</source>
        <translation>Alt çene arka beklenen</translation>
    </message>
    <message>
        <source>Mandible post. deviation</source>
        <translation>Alt çene arka sapma</translation>
    </message>
    <message>
        <source>POPOVICH</source>
        <translation>POPOVICH</translation>
    </message>
    <message>
        <source>Lover incisors sum</source>
        <translation>Alt kesicilerin toplamı</translation>
    </message>
    <message>
        <source>Maxilla right measured</source>
        <translation>Üst çene sağ ölçülen</translation>
    </message>
    <message>
        <source>Maxilla right expected</source>
        <translation>Üst çene sağ beklenen</translation>
    </message>
    <message>
        <source>Maxilla right deviation</source>
        <translation>Üst çene sağ sapma</translation>
    </message>
    <message>
        <source>Maxilla left measured</source>
        <translation>Üst çene sol ölçülen</translation>
    </message>
    <message>
        <source>Maxilla left expected</source>
        <translation>Üst çene sol beklenen</translation>
    </message>
    <message>
        <source>Maxilla left deviation</source>
        <translation>Üst çene sol sapma</translation>
    </message>
    <message>
        <source>Mandible right measured</source>
        <translation>Alt çene sağ ölçülen</translation>
    </message>
    <message>
        <source>Mandible right expected</source>
        <translation>Alt çene sağ beklenen</translation>
    </message>
    <message>
        <source>Mandible right deviation</source>
        <translation>Alt çene sağ sapma</translation>
    </message>
    <message>
        <source>Mandible left measured</source>
        <translation>Alt çene sol ölçülen</translation>
    </message>
    <message>
        <source>Mandible left expected</source>
        <translation>Alt çene sol beklenen</translation>
    </message>
    <message>
        <source>Mandible left deviation</source>
        <translation>Alt çene sol sapma</translation>
    </message>
    <message>
        <source>KORKHAUS</source>
        <translation>KORKHAUS</translation>
    </message>
    <message>
        <source>Maxilla measured</source>
        <translation>Üst çene ölçülen</translation>
    </message>
    <message>
        <source>Maxilla expected</source>
        <translation>Üst çene beklenen</translation>
    </message>
    <message>
        <source>Mandible measured</source>
        <translation>Alt çene ölçülen</translation>
    </message>
    <message>
        <source>Mandible expected</source>
        <translation>Alt çene beklenen</translation>
    </message>
    <message>
        <source>PAR INDEX</source>
        <translation>PAR İNDEKSİ</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AnalyseSemiProDialog</name>
    <message>
        <source>Analyse result</source>
        <translation>Analiz sonucu</translation>
    </message>
    <message>
        <source>Semi automatic segmentation</source>
        <translation>Yarı otomatik segmentasyon</translation>
    </message>
    <message>
        <source>Manual segmentation</source>
        <translation>Elle segmentasyon</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Automatic segmentation is not possible for this model.
Try manually define teeth contours.</source>
        <translation>Bu model için otomatik segmentasyon mümkün değil.
Diş konturlarını elle tanımlamayı deneyin.</translation>
    </message>
    <message>
        <source>Choose the mode of segmentation.</source>
        <translation>Segmentasyon modunu seçin.</translation>
    </message>
    <message>
        <source>Teeth are cliped.
 Go to &apos;Teeth segmentation&apos; to add cones.</source>
        <translation>Dişler kırpıldı.
 Koni eklemek için &apos;Diş segmentasyonu&apos;na gidin.</translation>
    </message>
    <message>
        <source>Teeth semgentation is finished!</source>
        <translation>Diş segmentasyonu tamamlandı!</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ApplicationSettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Genel</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Renkler</translation>
    </message>
    <message>
        <source>Paths</source>
        <translation>Yollar</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Izgara</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Resimler</translation>
    </message>
    <message>
        <source>Movement thresholds</source>
        <translation>Hareket eşikleri</translation>
    </message>
    <message>
        <source> Ok </source>
        <translation> Tamam </translation>
    </message>
    <message>
        <source> Cancel </source>
        <translation> İptal </translation>
    </message>
    <message>
        <source> Reset to defaults </source>
        <translation> Varsayılanlara sıfırla </translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Ondalık ayırıcı</translation>
    </message>
    <message>
        <source>From operating system</source>
        <translation>İşletim sisteminden</translation>
    </message>
    <message>
        <source>Dot</source>
        <translation>Nokta</translation>
    </message>
    <message>
        <source>Maximum size of added pictures (in pixels)</source>
        <translation>Eklenen resimlerin en büyük boyutu (piksel)</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Genişlik</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Yükseklik</translation>
    </message>
    <message>
        <source>Do not crop pictures</source>
        <translation>Resimleri kırpma</translation>
    </message>
    <message>
        <source>Do not apply to RTG</source>
        <translation>Röntgene uygulama</translation>
    </message>
    <message>
        <source>Tooth description format:</source>
        <translation>Diş açıklaması biçimi:</translation>
    </message>
    <message>
        <source>Eyes distance in stereo mode (in mm)</source>
        <translation>Stereo modda göz mesafesi (mm)</translation>
    </message>
    <message>
        <source>Maximum red color value in stereo mode</source>
        <translation>Stereo modda en yüksek kırmızı değeri</translation>
    </message>
    <message>
        <source>Maximum cyan color value in stereo mode</source>
        <translation>Stereo modda en yüksek camgöbeği değeri</translation>
    </message>
    <message>
        <source>Initial sagittal views rotation (in agles)</source>
        <translation>Sagital görünümlerin başlangıç dönüşü (derece)</translation>
    </message>
    <message>
        <source>Offset step in after positioning mode</source>
        <translation>Konumlandırma sonrası modda kaydırma adımı</translation>
    </message>
    <message>
        <source>Allow only one copy of application running</source>
        <translation>Uygulamanın yalnızca bir kopyasının çalışmasına izin ver</translation>
    </message>
    <message>
        <source>Show ruler</source>
        <translation>Cetveli göster</translation>
    </message>
    <message>
        <source>Show co-ordinate system</source>
        <translation>Koordinat sistemini göster</translation>
    </message>
    <message>
        <source>Export measurements and analysis to XML file</source>
        <translation>Ölçümleri ve analizleri XML dosyasına aktar</translation>
    </message>
    <message>
        <source>Force export occlusion statistics to XML file</source>
        <translation>Oklüzyon istatistiklerini XML dosyasına aktarmaya zorla</translation>
    </message>
    <message>
        <source>Display planes at the end of the measurements</source>
        <translation>Ölçümlerin sonunda düzlemleri göster</translation>
    </message>
    <message>
        <source>Create Par-index segments from teeth measurements</source>
        <translation>PAR indeksi segmentlerini diş ölçümlerinden oluştur</translation>
    </message>
    <message>
        <source>Show shinning models</source>
        <translation>Parlak modelleri göster</translation>
    </message>
    <message>
        <source>Show tips</source>
        <translation>İpuçlarını göster</translation>
    </message>
    <message>
        <source>Set custom widget at startup</source>
        <translation>Başlangıçta özel pencere öğesi ayarla</translation>
    </message>
    <message>
        <source>Enable mod custom widget</source>
        <translation>Özel pencere öğesi modunu etkinleştir</translation>
    </message>
    <message>
        <source>Enable mod tabs</source>
        <translation>Sekme modunu etkinleştir</translation>
    </message>
    <message>
        <source>Show information about new version at startup</source>
        <translation>Başlangıçta yeni sürüm bilgisini göster</translation>
    </message>
    <message>
        <source>The height of the incisors</source>
        <translation>Kesicilerin yüksekliği</translation>
    </message>
    <message>
        <source>Rotation single step (in degrees)</source>
        <translation>Tek dönme adımı (derece)</translation>
    </message>
    <message>
        <source>Translation single step (in mm)</source>
        <translation>Tek öteleme adımı (mm)</translation>
    </message>
    <message>
        <source>Soft tissue movement multiplier</source>
        <translation>Yumuşak doku hareket çarpanı</translation>
    </message>
    <message>
        <source>Measurement plane size</source>
        <translation>Ölçüm düzlemi boyutu</translation>
    </message>
    <message>
        <source>Measurement plane transparency</source>
        <translation>Ölçüm düzlemi saydamlığı</translation>
    </message>
    <message>
        <source>Measurement dot size</source>
        <translation>Ölçüm noktası boyutu</translation>
    </message>
    <message>
        <source>Gizmos handle radius</source>
        <translation>Manipülatör tutamaç yarıçapı</translation>
    </message>
    <message>
        <source>Custom gizmos design enabled?</source>
        <translation>Özel manipülatör tasarımı etkin mi?</translation>
    </message>
    <message>
        <source>Gizmos line length</source>
        <translation>Manipülatör çizgi uzunluğu</translation>
    </message>
    <message>
        <source>Gizmos line width</source>
        <translation>Manipülatör çizgi kalınlığı</translation>
    </message>
    <message>
        <source>Gizmos arrowhead length</source>
        <translation>Manipülatör ok ucu uzunluğu</translation>
    </message>
    <message>
        <source>Gizmos arrowhead width</source>
        <translation>Manipülatör ok ucu genişliği</translation>
    </message>
    <message>
        <source>Force unit description:</source>
        <translation>Kuvvet birimi açıklaması:</translation>
    </message>
    <message>
        <source>Always open models from following path</source>
        <translation>Modelleri her zaman şu yoldan aç</translation>
    </message>
    <message>
        <source>  Select  </source>
        <translation>  Seç  </translation>
    </message>
    <message>
        <source>Use update address location</source>
        <translation>Güncelleme adresini kullan</translation>
    </message>
    <message>
        <source>Warning</source>
        <extracomment>Ostrzezenie</extracomment>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>To apply settings please restart application</source>
        <translation>Ayarları uygulamak için lütfen uygulamayı yeniden başlatın</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Arka plan rengi</translation>
    </message>
    <message>
        <source>Grid color</source>
        <translation>Izgara rengi</translation>
    </message>
    <message>
        <source>Maxilla arch</source>
        <translation>Üst çene arkı</translation>
    </message>
    <message>
        <source>Maxilla arch measurements</source>
        <translation>Üst çene arkı ölçümleri</translation>
    </message>
    <message>
        <source>Mandible arch</source>
        <translation>Alt çene arkı</translation>
    </message>
    <message>
        <source>Mandible arch measurements</source>
        <translation>Alt çene arkı ölçümleri</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Ölçümler</translation>
    </message>
    <message>
        <source>Active measurement</source>
        <translation>Etkin ölçüm</translation>
    </message>
    <message>
        <source>Symetry axis</source>
        <translation>Simetri ekseni</translation>
    </message>
    <message>
        <source>Maxilla symetry left</source>
        <translation>Üst çene simetrisi sol</translation>
    </message>
    <message>
        <source>Maxilla symetry right</source>
        <translation>Üst çene simetrisi sağ</translation>
    </message>
    <message>
        <source>Mandible symetry left</source>
        <translation>Alt çene simetrisi sol</translation>
    </message>
    <message>
        <source>Mandible symetry right</source>
        <translation>Alt çene simetrisi sağ</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>Yatay düzlem</translation>
    </message>
    <message>
        <source>Active horizontal plane</source>
        <translation>Etkin yatay düzlem</translation>
    </message>
    <message>
        <source>Sagittal plane</source>
        <translation>Sagital düzlem</translation>
    </message>
    <message>
        <source>Active sagittal plane</source>
        <translation>Etkin sagital düzlem</translation>
    </message>
    <message>
        <source>Frontal plane</source>
        <translation>Frontal düzlem</translation>
    </message>
    <message>
        <source>Active frontal plane</source>
        <translation>Etkin frontal düzlem</translation>
    </message>
    <message>
        <source>Tooth contour points</source>
        <translation>Diş kontur noktaları</translation>
    </message>
    <message>
        <source>Not finished tooth contours</source>
        <translation>Bitmemiş diş konturları</translation>
    </message>
    <message>
        <source>Tooth contours</source>
        <translation>Diş konturları</translation>
    </message>
    <message>
        <source>Tooth axis</source>
        <translation>Diş ekseni</translation>
    </message>
    <message>
        <source>Maxilla arch 3D</source>
        <translation>Üst çene arkı 3B</translation>
    </message>
    <message>
        <source>Mandible arch 3D</source>
        <translation>Alt çene arkı 3B</translation>
    </message>
    <message>
        <source>Arch 3D points 1</source>
        <translation>3B ark noktaları 1</translation>
    </message>
    <message>
        <source>Arch 3D points 2</source>
        <translation>3B ark noktaları 2</translation>
    </message>
    <message>
        <source>Yellow Brackets Arch</source>
        <translation>Sarı braket arkı</translation>
    </message>
    <message>
        <source>Blue Brackets Arch</source>
        <translation>Mavi braket arkı</translation>
    </message>
    <message>
        <source>Red Brackets Arch</source>
        <translation>Kırmızı braket arkı</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Ataşman</translation>
    </message>
    <message>
        <source>Point of pressure</source>
        <translation>Basınç noktası</translation>
    </message>
    <message>
        <source>Other elements</source>
        <translation>Diğer öğeler</translation>
    </message>
    <message>
        <source>Basic model</source>
        <extracomment>Basic model</extracomment>
        <translation>Temel model</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Dişler</translation>
    </message>
    <message>
        <source>Gingiva</source>
        <translation>Dişeti</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Renk</translation>
    </message>
    <message>
        <source>Pick</source>
        <translation>Seç</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Kalınlık</translation>
    </message>
    <message>
        <source>Plane size</source>
        <translation>Düzlem boyutu</translation>
    </message>
    <message>
        <source>XY-plane grid</source>
        <translation>XY düzlemi ızgarası</translation>
    </message>
    <message>
        <source>YZ-plane grid</source>
        <translation>YZ düzlemi ızgarası</translation>
    </message>
    <message>
        <source>ZX-plane grid</source>
        <translation>ZX düzlemi ızgarası</translation>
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
        <translation>Konum</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Döndürme</translation>
    </message>
    <message>
        <source>Show grid at startup</source>
        <translation>Başlangıçta ızgarayı göster</translation>
    </message>
    <message>
        <source>First additional picture tag</source>
        <translation>Birinci ek resim etiketi</translation>
    </message>
    <message>
        <source>Second additional picture tag</source>
        <translation>İkinci ek resim etiketi</translation>
    </message>
    <message>
        <source>Third additional picture tag</source>
        <translation>Üçüncü ek resim etiketi</translation>
    </message>
    <message>
        <source>Fourth additional picture tag</source>
        <translation>Dördüncü ek resim etiketi</translation>
    </message>
    <message>
        <source>Fifth additional picture tag</source>
        <translation>Beşinci ek resim etiketi</translation>
    </message>
    <message>
        <source>Use this tag</source>
        <translation>Bu etiketi kullan</translation>
    </message>
    <message>
        <source>Pick icon</source>
        <translation>Simge seç</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Kritik</translation>
    </message>
    <message>
        <source>Movement</source>
        <translation>Hareket</translation>
    </message>
    <message>
        <source>Root Movement</source>
        <translation>Kök hareketi</translation>
    </message>
    <message>
        <source>A-P Movement</source>
        <translation>Ön-arka hareket</translation>
    </message>
    <message>
        <source>Incisors and canines</source>
        <translation>Kesiciler ve kaniner</translation>
    </message>
    <message>
        <source>Intrusion warning</source>
        <translation>İntrüzyon uyarısı</translation>
    </message>
    <message>
        <source>Intrusion critical</source>
        <translation>Kritik intrüzyon</translation>
    </message>
    <message>
        <source>Extrusion warning</source>
        <translation>Ekstrüzyon uyarısı</translation>
    </message>
    <message>
        <source>Extrusion critical</source>
        <translation>Kritik ekstrüzyon</translation>
    </message>
    <message>
        <source>Premolars and molars (Extrusion/Intrusion)</source>
        <translation>Premolarlar ve molarlar (ekstrüzyon/intrüzyon)</translation>
    </message>
    <message>
        <source>Upper central incisors and lower incisors</source>
        <translation>Üst santral kesiciler ve alt kesiciler</translation>
    </message>
    <message>
        <source>Canines and premolars</source>
        <translation>Kaniner ve premolarlar</translation>
    </message>
    <message>
        <source>Upper lateral incisors</source>
        <translation>Üst lateral kesiciler</translation>
    </message>
    <message>
        <source>Molars</source>
        <translation>Molarlar</translation>
    </message>
    <message>
        <source>Select icon to tag</source>
        <translation>Etiket simgesini seçin</translation>
    </message>
    <message>
        <source>Image files (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</source>
        <translation>Resim dosyaları (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>File load error. Format is not recognizable.</source>
        <translation>Dosya yükleme hatası. Biçim tanınmıyor.</translation>
    </message>
    <message>
        <source>The icon could not be written to %1.</source>
        <translation>Simge %1 konumuna yazılamadı.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ArchesTabWidget</name>
    <message>
        <source>Show brackets</source>
        <translation>Braketleri göster</translation>
    </message>
    <message>
        <source>Show brackets on wire</source>
        <translation>Braketleri tel üzerinde göster</translation>
    </message>
    <message>
        <source>Show arches in global scope</source>
        <translation>Arkları genel kapsamda göster</translation>
    </message>
    <message>
        <source>Position maxilla arch</source>
        <translation>Üst çene arkını konumlandır</translation>
    </message>
    <message>
        <source>Position mandible arch</source>
        <translation>Alt çene arkını konumlandır</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Üst çene</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Alt çene</translation>
    </message>
    <message>
        <source>Arch type</source>
        <translation>Ark türü</translation>
    </message>
    <message>
        <source>Lock manual changes</source>
        <translation>Elle yapılan değişiklikleri kilitle</translation>
    </message>
    <message>
        <source>Clipping</source>
        <translation>Kırpma</translation>
    </message>
    <message>
        <source>begin</source>
        <translation>başlangıç</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Başlangıç</translation>
    </message>
    <message>
        <source>end</source>
        <translation>bitiş</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Bitiş</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Ölçek</translation>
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
        <translation>Konum</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Döndürme</translation>
    </message>
    <message>
        <source>y</source>
        <translation>y</translation>
    </message>
    <message>
        <source>Arch length</source>
        <translation>Ark uzunluğu</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Uzunluk</translation>
    </message>
    <message>
        <source>From measurements</source>
        <translation>Ölçümlerden</translation>
    </message>
    <message>
        <source>Width 3-3</source>
        <translation>Genişlik 3-3</translation>
    </message>
    <message>
        <source>Width 6-6</source>
        <translation>Genişlik 6-6</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Bolton measurements</source>
        <translation>Bolton ölçümleri</translation>
    </message>
    <message>
        <source>Show Bolton measurement</source>
        <translation>Bolton ölçümünü göster</translation>
    </message>
    <message>
        <source>Middle point offset</source>
        <translation>Orta nokta kaydırması</translation>
    </message>
    <message>
        <source>Display numbers</source>
        <translation>Numaraları göster</translation>
    </message>
    <message>
        <source>Display measurements</source>
        <translation>Ölçümleri göster</translation>
    </message>
    <message>
        <source>Display nothing</source>
        <translation>Hiçbir şey gösterme</translation>
    </message>
    <message>
        <source>(UNDEFINED)</source>
        <translation>(TANIMSIZ)</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ArticulatorAnimationWidget</name>
    <message>
        <source>Ping - pong</source>
        <translation>İleri geri</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Döngü</translation>
    </message>
    <message>
        <source>Calculate oclusion</source>
        <translation>Oklüzyonu hesapla</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Oynat</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Virtual articulator animation</source>
        <translation>Sanal artikülatör animasyonu</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Minimum value</source>
        <translation>En küçük değer</translation>
    </message>
    <message>
        <source>Maximum value</source>
        <translation>En büyük değer</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Aralık</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Protrusion</source>
        <translation>Protrüzyon</translation>
    </message>
    <message>
        <source>Rotation around condyles</source>
        <translation>Kondiller etrafında dönme</translation>
    </message>
    <message>
        <source>Rotation around right condyle</source>
        <translation>Sağ kondil etrafında dönme</translation>
    </message>
    <message>
        <source>Rotation around left condyle</source>
        <translation>Sol kondil etrafında dönme</translation>
    </message>
    <message>
        <source>Articulator examine</source>
        <translation>Artikülatör muayenesi</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>derece</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AssignToothDialog</name>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AttachmentSelectionDialog</name>
    <message>
        <source>Editing attachment</source>
        <translation>Ataşman düzenleme</translation>
    </message>
    <message>
        <source>Attachment selection</source>
        <translation>Ataşman seçimi</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klasik</translation>
    </message>
    <message>
        <source>Recessed</source>
        <translation>Gömülü</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Diğer</translation>
    </message>
    <message>
        <source>Pick type</source>
        <translation>Tür seç</translation>
    </message>
    <message>
        <source>Pick shape</source>
        <translation>Şekil seç</translation>
    </message>
    <message>
        <source>Pick size</source>
        <translation>Boyut seç</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Konum</translation>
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
        <translation>Serbest harekete izin ver</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AutoSetupTabWidget</name>
    <message>
        <source>Create Walla Ridge</source>
        <translation>WALA sırtı oluştur</translation>
    </message>
    <message>
        <source>AutoSetup</source>
        <translation>Otomatik kurulum</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Uyarı!</translation>
    </message>
    <message>
        <source>The automatic set-up needs both jaws.</source>
        <translation>Otomatik kurulum için her iki çene gerekir.</translation>
    </message>
    <message>
        <source>Creating brackets set...</source>
        <translation>Braket seti oluşturuluyor...</translation>
    </message>
    <message>
        <source>The lower teeth give no ridge to place them on.</source>
        <translation>Alt dişler, onları yerleştirecek bir sırt sağlamıyor.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::BaseViewWidget</name>
    <message>
        <source>Warning!</source>
        <translation>Uyarı!</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::BracketMesurementsFloatingWindow</name>
    <message>
        <source>Bracket measurement</source>
        <translation>Braket ölçümü</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::BracketPositionHelper</name>
    <message>
        <source>Bracket position</source>
        <translation>Braket konumu</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Yukarı</translation>
    </message>
    <message>
        <source>Rotate CW</source>
        <translation>Saat yönünde döndür</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Sağ</translation>
    </message>
    <message>
        <source>Rotate CCW</source>
        <translation>Saat yönünün tersine döndür</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Aşağı</translation>
    </message>
    <message>
        <source>Move step [mm]</source>
        <translation>Hareket adımı [mm]</translation>
    </message>
    <message>
        <source>Rotate step [angles]</source>
        <translation>Dönme adımı [derece]</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::BracketsTabWidget</name>
    <message>
        <source>Point alignment mode</source>
        <translation>Nokta hizalama modu</translation>
    </message>
    <message>
        <source>Select library</source>
        <translation>Kitaplık seç</translation>
    </message>
    <message>
        <source>Turn off alignment mode</source>
        <translation>Hizalama modunu kapat</translation>
    </message>
    <message>
        <source>Save brackets XML as</source>
        <translation>Braket XML&apos;ini farklı kaydet</translation>
    </message>
    <message>
        <source>XML files (*.xml)</source>
        <translation>XML dosyaları (*.xml)</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>Dışa aktarma hatası</translation>
    </message>
    <message>
        <source>Error during file export</source>
        <translation>Dosya dışa aktarılırken hata</translation>
    </message>
    <message>
        <source>Bracket used in this case:</source>
        <translation>Bu vakada kullanılan braket:</translation>
    </message>
    <message>
        <source>not seated</source>
        <translation>yerleştirilmedi</translation>
    </message>
    <message>
        <source>Select brackets to:</source>
        <translation>Braketleri şunun için seç:</translation>
    </message>
    <message>
        <source>From XML</source>
        <translation>XML&apos;den</translation>
    </message>
    <message>
        <source>From lib</source>
        <translation>Kitaplıktan</translation>
    </message>
    <message>
        <source>Keep present</source>
        <translation>Mevcutları koru</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Load brackets XML</source>
        <translation>Braket XML&apos;ini yükle</translation>
    </message>
    <message>
        <source>Import error</source>
        <translation>İçe aktarma hatası</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation>%1 dosyası okunamıyor: %2</translation>
    </message>
    <message>
        <source>Unaccept</source>
        <translation>Kabulü geri al</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Kabul et</translation>
    </message>
    <message>
        <source>Off refine</source>
        <translation>İnceltme kapalı</translation>
    </message>
    <message>
        <source>On refine</source>
        <translation>İnceltme açık</translation>
    </message>
    <message>
        <source>current bracket</source>
        <translation>geçerli braket</translation>
    </message>
    <message>
        <source>Brackets settings</source>
        <translation>Braket ayarları</translation>
    </message>
    <message>
        <source>Apply brackets for all teeth</source>
        <translation>Braketleri tüm dişlere uygula</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>Genel ayarlar</translation>
    </message>
    <message>
        <source>Distance to edge</source>
        <translation>Kenara mesafe</translation>
    </message>
    <message>
        <source>Use bracket</source>
        <translation>Braketi kullan</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tür:</translation>
    </message>
    <message>
        <source>Bracket:</source>
        <translation>Braket:</translation>
    </message>
    <message>
        <source>Torque:</source>
        <translation>Tork:</translation>
    </message>
    <message>
        <source>Ang. correction:</source>
        <translation>Angulasyon düzeltmesi:</translation>
    </message>
    <message>
        <source>Catalog no:</source>
        <translation>Katalog no:</translation>
    </message>
    <message>
        <source>Distance to previous: </source>
        <translation>Öncekine mesafe: </translation>
    </message>
    <message>
        <source>Slot play: </source>
        <translation>Slot boşluğu: </translation>
    </message>
    <message>
        <source>Reset bracket</source>
        <translation>Braketi sıfırla</translation>
    </message>
    <message>
        <source>Selected set to apply: </source>
        <translation>Uygulanacak seçili set: </translation>
    </message>
    <message>
        <source>Apply selected set</source>
        <translation>Seçili seti uygula</translation>
    </message>
    <message>
        <source>Show brackets on wire</source>
        <translation>Braketleri tel üzerinde göster</translation>
    </message>
    <message>
        <source>Show stripping for all teeth</source>
        <translation>Tüm dişler için stripping göster</translation>
    </message>
    <message>
        <source>Check collisions between teeth</source>
        <translation>Dişler arası çakışmaları kontrol et</translation>
    </message>
    <message>
        <source>Arrangement of teeth on wire</source>
        <translation>Dişlerin tel üzerinde dizilişi</translation>
    </message>
    <message>
        <source>Copy position from another model</source>
        <translation>Konumu başka bir modelden kopyala</translation>
    </message>
    <message>
        <source>Auto rotate model</source>
        <translation>Modeli otomatik döndür</translation>
    </message>
    <message>
        <source>Blue Axis</source>
        <translation>Mavi eksen</translation>
    </message>
    <message>
        <source>Yellow Axis</source>
        <translation>Sarı eksen</translation>
    </message>
    <message>
        <source>Red Axis</source>
        <translation>Kırmızı eksen</translation>
    </message>
    <message>
        <source>Generate XML</source>
        <translation>XML oluştur</translation>
    </message>
    <message>
        <source>Used bracket list</source>
        <translation>Kullanılan braket listesi</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Uyarı!</translation>
    </message>
    <message>
        <source>Tooth brackets libraries are not installed. IPA will not work from this reason.</source>
        <translation>Diş braketi kitaplıkları yüklü değil. Bu nedenle IPA çalışmayacak.</translation>
    </message>
    <message>
        <source>Teeth do not have a measurements. IPA will not work from this reason.</source>
        <translation>Dişlerin ölçümleri yok. Bu nedenle IPA çalışmayacak.</translation>
    </message>
    <message>
        <source>Checking collisions between teeth</source>
        <translation>Dişler arası çakışmalar kontrol ediliyor</translation>
    </message>
    <message>
        <source>Can not put brackets on wires because this wires has no permision</source>
        <translation>Bu tellerin izni olmadığı için braketler tellere yerleştirilemiyor</translation>
    </message>
    <message>
        <source>Can not put brackets on upper wire because this wire has no permision</source>
        <translation>Bu telin izni olmadığı için braketler üst tele yerleştirilemiyor</translation>
    </message>
    <message>
        <source>Can not put brackets on lower wire because this wire has no permision</source>
        <translation>Bu telin izni olmadığı için braketler alt tele yerleştirilemiyor</translation>
    </message>
    <message>
        <source>Can not put brackets on wire</source>
        <translation>Braketler tele yerleştirilemiyor</translation>
    </message>
    <message>
        <source>Copy from:</source>
        <translation>Şuradan kopyala:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Maxilla 1-5 brackets:</source>
        <translation>Üst çene 1-5 braketleri:</translation>
    </message>
    <message>
        <source>Maxilla 6-7 brackets:</source>
        <translation>Üst çene 6-7 braketleri:</translation>
    </message>
    <message>
        <source>Mandible 1-5 brackets:</source>
        <translation>Alt çene 1-5 braketleri:</translation>
    </message>
    <message>
        <source>Mandible 6-7 brackets:</source>
        <translation>Alt çene 6-7 braketleri:</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::CephalometryLiveTable</name>
    <message>
        <source>Cephalometry results</source>
        <translation>Sefalometri sonuçları</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>İşaret</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Birim</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Değer</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Beklenen</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Sapma</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Fark</translation>
    </message>
    <message>
        <source>Diagnosis</source>
        <translation>Tanı</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::CephalometryTabWidget</name>
    <message>
        <source>Cephalometry</source>
        <translation>Sefalometri</translation>
    </message>
    <message>
        <source>Can not finish. All points is not clicked</source>
        <translation>Bitirilemiyor. Tüm noktalar tıklanmadı</translation>
    </message>
    <message>
        <source>Cephalometry picture is undefined</source>
        <translation>Sefalometri resmi tanımsız</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Sonuçlar</translation>
    </message>
    <message>
        <source>Do you want to add results picture?</source>
        <translation>Sonuç resmini eklemek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Enter picture name:</source>
        <translation>Resim adını girin:</translation>
    </message>
    <message>
        <source>Patient&apos;s name</source>
        <translation>Hastanın adı</translation>
    </message>
    <message>
        <source>Please enter patient&apos;s full name</source>
        <translation>Lütfen hastanın tam adını girin</translation>
    </message>
    <message>
        <source>Model file</source>
        <translation>Model dosyası</translation>
    </message>
    <message>
        <source>Save result</source>
        <translation>Sonucu kaydet</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>CSV dosyası (*.csv)</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>PDF dosyası (*.pdf)</translation>
    </message>
    <message>
        <source>Can not write the result file %1</source>
        <translation>%1 sonuç dosyası yazılamıyor</translation>
    </message>
    <message>
        <source>Open result file</source>
        <translation>Sonuç dosyasını aç</translation>
    </message>
    <message>
        <source>Do you want to open the result file?</source>
        <translation>Sonuç dosyasını açmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>Cephalometry surgery report</source>
        <translation>Sefalometri cerrahi raporu</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Döndürme</translation>
    </message>
    <message>
        <source>angles</source>
        <translation>derece</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Öteleme</translation>
    </message>
    <message>
        <source>Start from the beginning</source>
        <translation>Baştan başla</translation>
    </message>
    <message>
        <source>Reset adjustments</source>
        <translation>Ayarları sıfırla</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Başlat</translation>
    </message>
    <message>
        <source>Next point</source>
        <translation>Sonraki nokta</translation>
    </message>
    <message>
        <source>Prev point</source>
        <translation>Önceki nokta</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Yazdır</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Karşılaştır</translation>
    </message>
    <message>
        <source>Show help picture</source>
        <translation>Yardım resmini göster</translation>
    </message>
    <message>
        <source>Show cephalometry point name</source>
        <translation>Sefalometri noktası adını göster</translation>
    </message>
    <message>
        <source>Move along line</source>
        <translation>Çizgi boyunca taşı</translation>
    </message>
    <message>
        <source>Adjustments:</source>
        <translation>Ayarlar:</translation>
    </message>
    <message>
        <source>Gamma:</source>
        <translation>Gama:</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Parlaklık:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Kontrast:</translation>
    </message>
    <message>
        <source>Point size:</source>
        <comment>the same label in Polish</comment>
        <translation>Nokta boyutu:</translation>
    </message>
    <message>
        <source>Label text size:</source>
        <comment>the same label in Polish</comment>
        <translation>Etiket metni boyutu:</translation>
    </message>
    <message>
        <source>Compare to:</source>
        <translation>Şununla karşılaştır:</translation>
    </message>
    <message>
        <source>Compare with:</source>
        <translation>Şununla karşılaştır:</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Taban</translation>
    </message>
    <message>
        <source>Cephalometry wizard</source>
        <translation>Sefalometri sihirbazı</translation>
    </message>
    <message>
        <source>Compare cephalometries</source>
        <translation>Sefalometrileri karşılaştır</translation>
    </message>
    <message>
        <source>Surgery</source>
        <translation>Cerrahi</translation>
    </message>
    <message>
        <source>Add new cephalometry</source>
        <translation>Yeni sefalometri ekle</translation>
    </message>
    <message>
        <source>Edit cephalometry</source>
        <translation>Sefalometriyi düzenle</translation>
    </message>
    <message>
        <source>Draw soft tissue</source>
        <translation>Yumuşak doku çiz</translation>
    </message>
    <message>
        <source>Erase soft tissue</source>
        <translation>Yumuşak dokuyu sil</translation>
    </message>
    <message>
        <source>Show points</source>
        <translation>Noktaları göster</translation>
    </message>
    <message>
        <source>Show lines</source>
        <translation>Çizgileri göster</translation>
    </message>
    <message>
        <source>Show soft tisue</source>
        <translation>Yumuşak dokuyu göster</translation>
    </message>
    <message>
        <source>Compare values</source>
        <translation>Değerleri karşılaştır</translation>
    </message>
    <message>
        <source>Add help line</source>
        <translation>Yardım çizgisi ekle</translation>
    </message>
    <message>
        <source>Print report</source>
        <translation>Raporu yazdır</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Yeniden adlandır</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Change line name</source>
        <translation>Çizgi adını değiştir</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Yeni ad:</translation>
    </message>
    <message>
        <source>Creating cephalometry</source>
        <translation>Sefalometri oluşturuluyor</translation>
    </message>
    <message>
        <source>Can not do cephalometry without set cephalometry image.</source>
        <translation>Sefalometri resmi ayarlanmadan sefalometri yapılamaz.</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrasyon</translation>
    </message>
    <message>
        <source>Do you want to calibrate picture? Without calibration linear results of the analysis will be not available</source>
        <translation>Resmi kalibre etmek istiyor musunuz? Kalibrasyon olmadan analizin doğrusal sonuçları kullanılamaz</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Üzerine yaz</translation>
    </message>
    <message>
        <source>Do you want overwrite present cephalometry that was done on this picture?</source>
        <translation>Bu resim üzerinde yapılmış mevcut sefalometrinin üzerine yazmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>File error</source>
        <translation>Dosya hatası</translation>
    </message>
    <message>
        <source>Can not load cephalometry file</source>
        <translation>Sefalometri dosyası yüklenemiyor</translation>
    </message>
    <message>
        <source>Can not load cephalometry due to invalid XML file</source>
        <translation>Geçersiz XML dosyası nedeniyle sefalometri yüklenemiyor</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>Resim seç</translation>
    </message>
    <message>
        <source> [no date]</source>
        <translation> [tarih yok]</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::CephalometryWizard</name>
    <message>
        <source>Name:</source>
        <translation>Ad:</translation>
    </message>
    <message>
        <source>Show all points</source>
        <translation>Tüm noktaları göster</translation>
    </message>
    <message>
        <source>Add help picture</source>
        <translation>Yardım resmi ekle</translation>
    </message>
    <message>
        <source>List of points:</source>
        <translation>Nokta listesi:</translation>
    </message>
    <message>
        <source>Prev point</source>
        <translation>Önceki nokta</translation>
    </message>
    <message>
        <source>Next point</source>
        <translation>Sonraki nokta</translation>
    </message>
    <message>
        <source>Image files (*.jpg)</source>
        <translation>Resim dosyaları (*.jpg)</translation>
    </message>
    <message>
        <source>Can not read the picture %1</source>
        <translation>%1 resmi okunamıyor</translation>
    </message>
    <message>
        <source>Save cephalometry XML as</source>
        <translation>Sefalometri XML&apos;ini farklı kaydet</translation>
    </message>
    <message>
        <source>XML files (*.xml)</source>
        <translation>XML dosyaları (*.xml)</translation>
    </message>
    <message>
        <source>Saving cephalometry error</source>
        <translation>Sefalometri kaydetme hatası</translation>
    </message>
    <message>
        <source>Can not save cephalometry file %1: %2</source>
        <translation>%1 sefalometri dosyası kaydedilemiyor: %2</translation>
    </message>
    <message>
        <source>Function name</source>
        <translation>Fonksiyon adı</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Simge</translation>
    </message>
    <message>
        <source>Standart value</source>
        <translation>Standart değer</translation>
    </message>
    <message>
        <source>Standart deviation</source>
        <translation>Standart sapma</translation>
    </message>
    <message>
        <source>Right angle direction</source>
        <translation>Dik açı yönü</translation>
    </message>
    <message>
        <source>Add function</source>
        <translation>Fonksiyon ekle</translation>
    </message>
    <message>
        <source>Save function</source>
        <translation>Fonksiyonu kaydet</translation>
    </message>
    <message>
        <source>Remove selected function</source>
        <translation>Seçili fonksiyonu kaldır</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Yukarı taşı</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Aşağı taşı</translation>
    </message>
    <message>
        <source>Choose point</source>
        <translation>Nokta seç</translation>
    </message>
    <message>
        <source>Choose line</source>
        <translation>Çizgi seç</translation>
    </message>
    <message>
        <source>Choose function</source>
        <translation>Fonksiyon seç</translation>
    </message>
    <message>
        <source>Adding function error</source>
        <translation>Fonksiyon ekleme hatası</translation>
    </message>
    <message>
        <source>Function name is empty</source>
        <translation>Fonksiyon adı boş</translation>
    </message>
    <message>
        <source>Function symbol is empty</source>
        <translation>Fonksiyon simgesi boş</translation>
    </message>
    <message>
        <source>Function name is already exists</source>
        <translation>Fonksiyon adı zaten var</translation>
    </message>
    <message>
        <source>Function symbol is already exists</source>
        <translation>Fonksiyon simgesi zaten var</translation>
    </message>
    <message>
        <source>Function deviation is wrong definied. Must be a number different from 0</source>
        <translation>Fonksiyon sapması yanlış tanımlanmış. 0&apos;dan farklı bir sayı olmalıdır</translation>
    </message>
    <message>
        <source>Function type is not choose</source>
        <translation>Fonksiyon türü seçilmedi</translation>
    </message>
    <message>
        <source>Function arguments can not be the same</source>
        <translation>Fonksiyon bağımsız değişkenleri aynı olamaz</translation>
    </message>
    <message>
        <source>Function arguments is not choose</source>
        <translation>Fonksiyon bağımsız değişkenleri seçilmedi</translation>
    </message>
    <message>
        <source>Saving function error</source>
        <translation>Fonksiyon kaydetme hatası</translation>
    </message>
    <message>
        <source>Function can not sum itself</source>
        <translation>Fonksiyon kendisini toplayamaz</translation>
    </message>
    <message>
        <source>Save function as new</source>
        <translation>Fonksiyonu yeni olarak kaydet</translation>
    </message>
    <message>
        <source>Removing function error</source>
        <translation>Fonksiyon kaldırma hatası</translation>
    </message>
    <message>
        <source>Function is use in sum of functions!</source>
        <translation>Fonksiyon bir fonksiyon toplamında kullanılıyor!</translation>
    </message>
    <message>
        <source>Line name:</source>
        <translation>Çizgi adı:</translation>
    </message>
    <message>
        <source>Symbol:</source>
        <translation>Simge:</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Renk</translation>
    </message>
    <message>
        <source>Perpendicular to first point</source>
        <translation>Birinci noktaya dik</translation>
    </message>
    <message>
        <source>Do not end line on first point</source>
        <translation>Çizgiyi birinci noktada bitirme</translation>
    </message>
    <message>
        <source>Perpendicular to second point</source>
        <translation>İkinci noktaya dik</translation>
    </message>
    <message>
        <source>Do not end line on second point</source>
        <translation>Çizgiyi ikinci noktada bitirme</translation>
    </message>
    <message>
        <source>Parallel to X</source>
        <translation>X&apos;e paralel</translation>
    </message>
    <message>
        <source>Parallel to Y</source>
        <translation>Y&apos;ye paralel</translation>
    </message>
    <message>
        <source>Hide this line</source>
        <translation>Bu çizgiyi gizle</translation>
    </message>
    <message>
        <source>Add line</source>
        <translation>Çizgi ekle</translation>
    </message>
    <message>
        <source>Save line</source>
        <translation>Çizgiyi kaydet</translation>
    </message>
    <message>
        <source>Remove selected line</source>
        <translation>Seçili çizgiyi kaldır</translation>
    </message>
    <message>
        <source>Choose first point</source>
        <translation>Birinci noktayı seçin</translation>
    </message>
    <message>
        <source>Choose second point</source>
        <translation>İkinci noktayı seçin</translation>
    </message>
    <message>
        <source>Adding line error</source>
        <translation>Çizgi ekleme hatası</translation>
    </message>
    <message>
        <source>Please select line points</source>
        <translation>Lütfen çizgi noktalarını seçin</translation>
    </message>
    <message>
        <source>Selected line points must be different</source>
        <translation>Seçilen çizgi noktaları farklı olmalıdır</translation>
    </message>
    <message>
        <source>Line name is empty</source>
        <translation>Çizgi adı boş</translation>
    </message>
    <message>
        <source>Line symbol is empty</source>
        <translation>Çizgi simgesi boş</translation>
    </message>
    <message>
        <source>Save line as new</source>
        <translation>Çizgiyi yeni olarak kaydet</translation>
    </message>
    <message>
        <source>Line symbol already exists</source>
        <translation>Çizgi simgesi zaten var</translation>
    </message>
    <message>
        <source>Line contains this points already exists : </source>
        <translation>Bu noktaları içeren çizgi zaten var : </translation>
    </message>
    <message>
        <source>Line name already exists</source>
        <translation>Çizgi adı zaten var</translation>
    </message>
    <message>
        <source>Removing line error</source>
        <translation>Çizgi kaldırma hatası</translation>
    </message>
    <message>
        <source>Line is use in function!</source>
        <translation>Çizgi bir fonksiyonda kullanılıyor!</translation>
    </message>
    <message>
        <source>Point name</source>
        <translation>Nokta adı</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Açıklama</translation>
    </message>
    <message>
        <source>Project point on line</source>
        <translation>Noktayı çizgiye izdüşür</translation>
    </message>
    <message>
        <source>Mid point</source>
        <translation>Orta nokta</translation>
    </message>
    <message>
        <source>Cross line</source>
        <translation>Çizgi kesişimi</translation>
    </message>
    <message>
        <source>Rotate point</source>
        <translation>Noktayı döndür</translation>
    </message>
    <message>
        <source>Hide this point</source>
        <translation>Bu noktayı gizle</translation>
    </message>
    <message>
        <source>Add point</source>
        <translation>Nokta ekle</translation>
    </message>
    <message>
        <source>Save point</source>
        <translation>Noktayı kaydet</translation>
    </message>
    <message>
        <source>Remove selected point</source>
        <translation>Seçili noktayı kaldır</translation>
    </message>
    <message>
        <source>Chose point to throw</source>
        <translation>İzdüşürülecek noktayı seçin</translation>
    </message>
    <message>
        <source>Chose line to throw</source>
        <translation>İzdüşüm çizgisini seçin</translation>
    </message>
    <message>
        <source>Chose point to rotate</source>
        <translation>Döndürülecek noktayı seçin</translation>
    </message>
    <message>
        <source>Chose center point</source>
        <translation>Merkez noktayı seçin</translation>
    </message>
    <message>
        <source>Adding point error</source>
        <translation>Nokta ekleme hatası</translation>
    </message>
    <message>
        <source>Point name is empty</source>
        <translation>Nokta adı boş</translation>
    </message>
    <message>
        <source>Point symbol is empty</source>
        <translation>Nokta simgesi boş</translation>
    </message>
    <message>
        <source>Point name already exists</source>
        <translation>Nokta adı zaten var</translation>
    </message>
    <message>
        <source>Point symbol already exists</source>
        <translation>Nokta simgesi zaten var</translation>
    </message>
    <message>
        <source>Choose rotate center point</source>
        <translation>Dönme merkezini seçin</translation>
    </message>
    <message>
        <source>Choose point to rotate</source>
        <translation>Döndürülecek noktayı seçin</translation>
    </message>
    <message>
        <source>Choose line to throw</source>
        <translation>İzdüşüm çizgisini seçin</translation>
    </message>
    <message>
        <source>Choose point to throw</source>
        <translation>İzdüşürülecek noktayı seçin</translation>
    </message>
    <message>
        <source>Choose first point to midpoint</source>
        <translation>Orta nokta için birinci noktayı seçin</translation>
    </message>
    <message>
        <source>Choose second point to midpoint</source>
        <translation>Orta nokta için ikinci noktayı seçin</translation>
    </message>
    <message>
        <source>Choose first cross line</source>
        <translation>Birinci kesişim çizgisini seçin</translation>
    </message>
    <message>
        <source>Choose second cross line</source>
        <translation>İkinci kesişim çizgisini seçin</translation>
    </message>
    <message>
        <source>Lines can not be the same</source>
        <translation>Çizgiler aynı olamaz</translation>
    </message>
    <message>
        <source>Save point as new</source>
        <translation>Noktayı yeni olarak kaydet</translation>
    </message>
    <message>
        <source>Removing point error</source>
        <translation>Nokta kaldırma hatası</translation>
    </message>
    <message>
        <source>Point is use in function!</source>
        <translation>Nokta bir fonksiyonda kullanılıyor!</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>Angle with 2 lines</source>
        <translation>2 doğru ile açı</translation>
    </message>
    <message>
        <source>Angle with 3 points</source>
        <translation>3 nokta ile açı</translation>
    </message>
    <message>
        <source>Choose first arg</source>
        <translation>Birinci argümanı seçin</translation>
    </message>
    <message>
        <source>Choose fourth arg</source>
        <translation>Dördüncü argümanı seçin</translation>
    </message>
    <message>
        <source>Choose second arg</source>
        <translation>İkinci argümanı seçin</translation>
    </message>
    <message>
        <source>Choose third arg</source>
        <translation>Üçüncü argümanı seçin</translation>
    </message>
    <message>
        <source>Choose type function</source>
        <translation>Fonksiyon türünü seçin</translation>
    </message>
    <message>
        <source>Default left</source>
        <translation>Varsayılan sol</translation>
    </message>
    <message>
        <source>Default right</source>
        <translation>Varsayılan sağ</translation>
    </message>
    <message>
        <source>Default rus</source>
        <translation>Varsayılan RUS</translation>
    </message>
    <message>
        <source>Difference in the length of the sections</source>
        <translation>Doğru parçalarının uzunluk farkı</translation>
    </message>
    <message>
        <source>Distance line-line</source>
        <translation>Doğru-doğru mesafesi</translation>
    </message>
    <message>
        <source>Distance point-line</source>
        <translation>Nokta-doğru mesafesi</translation>
    </message>
    <message>
        <source>Distance point-point</source>
        <translation>Nokta-nokta mesafesi</translation>
    </message>
    <message>
        <source>Distance point-point on plane</source>
        <translation>Düzlemde nokta-nokta mesafesi</translation>
    </message>
    <message>
        <source>Edit analyse name</source>
        <translation>Analiz adını düzenle</translation>
    </message>
    <message>
        <source>Edit functions</source>
        <translation>Fonksiyonları düzenle</translation>
    </message>
    <message>
        <source>Edit help pictures</source>
        <translation>Yardım resimlerini düzenle</translation>
    </message>
    <message>
        <source>Edit lines</source>
        <translation>Doğruları düzenle</translation>
    </message>
    <message>
        <source>Edit points</source>
        <translation>Noktaları düzenle</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Başlık</translation>
    </message>
    <message>
        <source>Proportion</source>
        <translation>Oran</translation>
    </message>
    <message>
        <source>SWIP</source>
        <translation>SWIP</translation>
    </message>
    <message>
        <source>Signed angle with 3 points</source>
        <translation>3 nokta ile işaretli açı</translation>
    </message>
    <message>
        <source>Signed distance point to line</source>
        <translation>İşaretli nokta-doğru mesafesi</translation>
    </message>
    <message>
        <source>Signed distance point-point on plane with ref point</source>
        <translation>Referans noktalı düzlemde işaretli nokta-nokta mesafesi</translation>
    </message>
    <message>
        <source>Sum of functions</source>
        <translation>Fonksiyonların toplamı</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ChooseModelForSuperimpositionDialog</name>
    <message>
        <source>Compare</source>
        <translation>Karşılaştır</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Choose models to superimposition</source>
        <translation>Çakıştırma için modelleri seçin</translation>
    </message>
    <message>
        <source>First model</source>
        <translation>Birinci model</translation>
    </message>
    <message>
        <source>Second model</source>
        <translation>İkinci model</translation>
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
        <translation>Müşteri hesap verileri</translation>
    </message>
    <message>
        <source>Surgeon</source>
        <translation>Cerrah</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Ülke</translation>
    </message>
    <message>
        <source>Select Jaw Type</source>
        <translation>Çene türünü seçin</translation>
    </message>
    <message>
        <source>Upper jaw</source>
        <translation>Üst çene</translation>
    </message>
    <message>
        <source>Lower jaw</source>
        <translation>Alt çene</translation>
    </message>
    <message>
        <source>Verification of Dicom Information</source>
        <translation>DICOM bilgilerinin doğrulanması</translation>
    </message>
    <message>
        <source>Patient Name</source>
        <translation>Hastanın soyadı</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Creation date</source>
        <translation>Oluşturma tarihi</translation>
    </message>
    <message>
        <source>Name - Displayed in the Shell of Shared People</source>
        <translation>Ad - paylaşılan kişiler kabuğunda görüntülenir</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ContourTabWidget</name>
    <message>
        <source>To start defining contours please select tooth on a contour tab.</source>
        <translation>Kontur tanımlamaya başlamak için kontur sekmesinde bir diş seçin.</translation>
    </message>
    <message>
        <source>To change tooth axis please select tooth on a contour tab.
Then clip teeth.</source>
        <translation>Diş eksenini değiştirmek için kontur sekmesinde bir diş seçin.
Sonra dişleri kırpın.</translation>
    </message>
    <message>
        <source>To change tooth axis please select tooth on a contour tab.
Then add the cones.</source>
        <translation>Diş eksenini değiştirmek için kontur sekmesinde bir diş seçin.
Sonra konileri ekleyin.</translation>
    </message>
    <message>
        <source>Attachment import</source>
        <translation>Ataşman içe aktarma</translation>
    </message>
    <message>
        <source>Select parent tooth</source>
        <translation>Üst dişi seçin</translation>
    </message>
    <message>
        <source>Aligners</source>
        <translation>Plaklar</translation>
    </message>
    <message>
        <source>Open model file</source>
        <translation>Model dosyası aç</translation>
    </message>
    <message>
        <source>Model files (*.stl)</source>
        <translation>Model dosyaları (*.stl)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>No objects found</source>
        <translation>Nesne bulunamadı</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>All contours are accepted!</source>
        <translation>Tüm konturlar kabul edildi!</translation>
    </message>
    <message>
        <source>Contour already created</source>
        <translation>Kontur zaten oluşturuldu</translation>
    </message>
    <message>
        <source>Pick at least 4 points</source>
        <translation>En az 4 nokta seçin</translation>
    </message>
    <message>
        <source>All contours are ready!</source>
        <translation>Tüm konturlar hazır!</translation>
    </message>
    <message>
        <source>Create at least 1 contour</source>
        <translation>En az 1 kontur oluşturun</translation>
    </message>
    <message>
        <source>Defining other contours will not be possible when you accept existing contours!</source>
        <translation>Mevcut konturları kabul ettiğinizde başka kontur tanımlamak mümkün olmayacak!</translation>
    </message>
    <message>
        <source>Finding contours is not possible for this model.
Try using the manual mode.
</source>
        <translation>Bu model için kontur bulmak mümkün değil.
Elle modu deneyin.
</translation>
    </message>
    <message>
        <source>Finding contours is ready!</source>
        <translation>Kontur bulma tamamlandı!</translation>
    </message>
    <message>
        <source>Teeth segmentation is ready!</source>
        <translation>Diş segmentasyonu hazır!</translation>
    </message>
    <message>
        <source>Arch 3D</source>
        <translation>3B ark</translation>
    </message>
    <message>
        <source>Check collisions after move</source>
        <translation>Hareketten sonra çakışmaları kontrol et</translation>
    </message>
    <message>
        <source>Recalculate collisions</source>
        <translation>Çakışmaları yeniden hesapla</translation>
    </message>
    <message>
        <source>Move points on plane</source>
        <translation>Noktaları düzlem üzerinde taşı</translation>
    </message>
    <message>
        <source>Biomehanic</source>
        <translation>Biyomekanik</translation>
    </message>
    <message>
        <source>Align view to plane</source>
        <translation>Görünümü düzleme hizala</translation>
    </message>
    <message>
        <source>Soft tissue</source>
        <translation>Yumuşak doku</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Ayar</translation>
    </message>
    <message>
        <source>[FRONT] Front-back range</source>
        <translation>[ÖN] Ön-arka aralığı</translation>
    </message>
    <message>
        <source>[SIDE] Mesial-distal range</source>
        <translation>[YAN] Meziodistal aralık</translation>
    </message>
    <message>
        <source>[DEPTH] range</source>
        <translation>[DERİNLİK] Aralık</translation>
    </message>
    <message>
        <source>Selected : </source>
        <translation>Seçili : </translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Ara</translation>
    </message>
    <message>
        <source>Change layout name</source>
        <translation>Yerleşim adını değiştir</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Yeni ad:</translation>
    </message>
    <message>
        <source>Copy layout</source>
        <translation>Yerleşimi kopyala</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Kurulum</translation>
    </message>
    <message>
        <source>Teeth Segmentation</source>
        <translation>Diş segmentasyonu</translation>
    </message>
    <message>
        <source>Selected : NONE</source>
        <translation>Seçili : YOK</translation>
    </message>
    <message>
        <source>Step 0: Choose segmentation method</source>
        <translation>Adım 0: Segmentasyon yöntemini seçin</translation>
    </message>
    <message>
        <source>Step 1: Select points on upper teeth</source>
        <translation>Adım 1: Üst dişlerde noktaları seçin</translation>
    </message>
    <message>
        <source>Step 2: Select points on lower teeth</source>
        <translation>Adım 2: Alt dişlerde noktaları seçin</translation>
    </message>
    <message>
        <source>Step 3: Check contours on upper teeth</source>
        <translation>Adım 3: Üst dişlerin konturlarını kontrol edin</translation>
    </message>
    <message>
        <source>Step 4: Check contours on lower teeth</source>
        <translation>Adım 4: Alt dişlerin konturlarını kontrol edin</translation>
    </message>
    <message>
        <source>Step 5: Check cones on upper teeth</source>
        <translation>Adım 5: Üst dişlerin konilerini kontrol edin</translation>
    </message>
    <message>
        <source>Step 6: Check cones on lower teeth</source>
        <translation>Adım 6: Alt dişlerin konilerini kontrol edin</translation>
    </message>
    <message>
        <source>Step 7: Finalize</source>
        <translation>Adım 7: Tamamlama</translation>
    </message>
    <message>
        <source> - Select points on upper teeth</source>
        <translation> - Üst dişlerde noktaları seçin</translation>
    </message>
    <message>
        <source> - Select points on lower teeth</source>
        <translation> - Alt dişlerde noktaları seçin</translation>
    </message>
    <message>
        <source> - Check contours on upper teeth</source>
        <translation> - Üst dişlerin konturlarını kontrol edin</translation>
    </message>
    <message>
        <source> - Check contours on lower teeth</source>
        <translation> - Alt dişlerin konturlarını kontrol edin</translation>
    </message>
    <message>
        <source> - Check cones on upper teeth</source>
        <translation> - Üst dişlerin konilerini kontrol edin</translation>
    </message>
    <message>
        <source> - Check cones on lower teeth</source>
        <translation> - Alt dişlerin konilerini kontrol edin</translation>
    </message>
    <message>
        <source> - Finalize</source>
        <translation> - Tamamlama</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Bitir</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>İleri</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Düzenle</translation>
    </message>
    <message>
        <source>Smile simulation</source>
        <translation>Gülüş simülasyonu</translation>
    </message>
    <message>
        <source>Picture rotation</source>
        <translation>Resim dönüşü</translation>
    </message>
    <message>
        <source>Picture transparency</source>
        <translation>Resim saydamlığı</translation>
    </message>
    <message>
        <source>Tilt</source>
        <translation>Eğim</translation>
    </message>
    <message>
        <source>Defining teeth contours</source>
        <translation>Diş konturlarının tanımlanması</translation>
    </message>
    <message>
        <source>Clip teeth</source>
        <translation>Dişleri kırp</translation>
    </message>
    <message>
        <source>Add cones</source>
        <translation>Koni ekle</translation>
    </message>
    <message>
        <source>Teeth segmentation</source>
        <translation>Diş segmentasyonu</translation>
    </message>
    <message>
        <source>Change teeth contours</source>
        <translation>Diş konturlarını değiştir</translation>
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
        <translation>Taşınacak komşu noktalar</translation>
    </message>
    <message>
        <source>Cone size</source>
        <translation>Koni boyutu</translation>
    </message>
    <message>
        <source>Cone rotation</source>
        <translation>Koni dönüşü</translation>
    </message>
    <message>
        <source>Select tooth:</source>
        <translation>Diş seçin:</translation>
    </message>
    <message>
        <source>current tooth </source>
        <translation>geçerli diş </translation>
    </message>
    <message>
        <source>Create contour</source>
        <translation>Kontur oluştur</translation>
    </message>
    <message>
        <source>Remove contour</source>
        <translation>Konturu kaldır</translation>
    </message>
    <message>
        <source>Accept all contours</source>
        <translation>Tüm konturları kabul et</translation>
    </message>
    <message>
        <source>Aligner</source>
        <translation>Plak</translation>
    </message>
    <message>
        <source>Layout 1</source>
        <translation>Yerleşim 1</translation>
    </message>
    <message>
        <source>Layout 2</source>
        <translation>Yerleşim 2</translation>
    </message>
    <message>
        <source>Create layout from brackets on wire</source>
        <translation>Teldeki braketlerden yerleşim oluştur</translation>
    </message>
    <message>
        <source>Add intermediate position</source>
        <translation>Ara konum ekle</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Diş</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Dişler</translation>
    </message>
    <message>
        <source>Min deviation</source>
        <translation>En az sapma</translation>
    </message>
    <message>
        <source>Max deviation</source>
        <translation>En çok sapma</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Döndürme</translation>
    </message>
    <message>
        <source>Calculate teeth distances</source>
        <translation>Diş mesafelerini hesapla</translation>
    </message>
    <message>
        <source>Max move per step</source>
        <translation>Aşama başına en çok hareket</translation>
    </message>
    <message>
        <source>Max rotation per step</source>
        <translation>Aşama başına en çok dönme</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Her ikisi</translation>
    </message>
    <message>
        <source>Only upper jaw</source>
        <translation>Yalnızca üst çene</translation>
    </message>
    <message>
        <source>Only lower jaw</source>
        <translation>Yalnızca alt çene</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Oluştur</translation>
    </message>
    <message>
        <source>Upload setup</source>
        <translation>Kurulumu yükle</translation>
    </message>
    <message>
        <source>Upload model to server</source>
        <translation>Modeli sunucuya yükle</translation>
    </message>
    <message>
        <source>Create layout from 3D arch</source>
        <translation>3B arktan yerleşim oluştur</translation>
    </message>
    <message>
        <source>Create layout from arch</source>
        <translation>Arktan yerleşim oluştur</translation>
    </message>
    <message>
        <source>Calculate tooth position from</source>
        <translation>Diş konumunu şundan hesapla:</translation>
    </message>
    <message>
        <source>measurements</source>
        <translation>ölçümler</translation>
    </message>
    <message>
        <source>long axis</source>
        <translation>uzun eksen</translation>
    </message>
    <message>
        <source>Add attachment</source>
        <translation>Ataşman ekle</translation>
    </message>
    <message>
        <source>Screw movement</source>
        <translation>Vida hareketi</translation>
    </message>
    <message>
        <source>Show plane of rotatnion</source>
        <translation>Dönme düzlemini göster</translation>
    </message>
    <message>
        <source>Show 3D arch</source>
        <translation>3B arkı göster</translation>
    </message>
    <message>
        <source>Show 3D arch in global scope</source>
        <translation>3B arkı genel kapsamda göster</translation>
    </message>
    <message>
        <source>Simulate soft tissue movement</source>
        <translation>Yumuşak doku hareketini simüle et</translation>
    </message>
    <message>
        <source>Show stripping for all teeth</source>
        <translation>Tüm dişler için stripping göster</translation>
    </message>
    <message>
        <source>Superimpose model</source>
        <translation>Modeli çakıştır</translation>
    </message>
    <message>
        <source>Initial position</source>
        <translation>Başlangıç konumu</translation>
    </message>
    <message>
        <source>Final position</source>
        <translation>Son konum</translation>
    </message>
    <message>
        <source>Edit picture</source>
        <translation>Resmi düzenle</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Yukarı taşı</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Aşağı taşı</translation>
    </message>
    <message>
        <source>Move left</source>
        <translation>Sola taşı</translation>
    </message>
    <message>
        <source>Move right</source>
        <translation>Sağa taşı</translation>
    </message>
    <message>
        <source>Move forward</source>
        <translation>İleri taşı</translation>
    </message>
    <message>
        <source>Move backward</source>
        <translation>Geri taşı</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Yakınlaştır</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Uzaklaştır</translation>
    </message>
    <message>
        <source>Tilt picture</source>
        <translation>Resmi eğ</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Diş %1</translation>
    </message>
    <message>
        <source>Hide gingivae</source>
        <translation>Dişetlerini gizle</translation>
    </message>
    <message>
        <source>Show brackets</source>
        <translation>Braketleri göster</translation>
    </message>
    <message>
        <source>Show arches</source>
        <translation>Arkları göster</translation>
    </message>
    <message>
        <source>Show brackets on wires</source>
        <translation>Braketleri tellerde göster</translation>
    </message>
    <message>
        <source>Show only selected tooth</source>
        <translation>Yalnızca seçili dişi göster</translation>
    </message>
    <message>
        <source>Show occlusal plane</source>
        <translation>Oklüzal düzlemi göster</translation>
    </message>
    <message>
        <source>Show tooth contours</source>
        <translation>Diş konturlarını göster</translation>
    </message>
    <message>
        <source>Automatically update occlusion</source>
        <translation>Oklüzyonu otomatik güncelle</translation>
    </message>
    <message>
        <source>Set center of resistance</source>
        <translation>Direnç merkezini ayarla</translation>
    </message>
    <message>
        <source>Move COR vector</source>
        <translation>Direnç merkezi vektörünü taşı</translation>
    </message>
    <message>
        <source>Detect collisions</source>
        <translation>Çakışmaları algıla</translation>
    </message>
    <message>
        <source>Cut teeth</source>
        <translation>Dişleri kes</translation>
    </message>
    <message>
        <source>Disable attachments</source>
        <translation>Ataşmanları devre dışı bırak</translation>
    </message>
    <message>
        <source>Disable points of pressure</source>
        <translation>Basınç noktalarını devre dışı bırak</translation>
    </message>
    <message>
        <source>Disable other elements</source>
        <translation>Diğer öğeleri devre dışı bırak</translation>
    </message>
    <message>
        <source>Restrict movement to bone</source>
        <translation>Hareketi kemikle sınırla</translation>
    </message>
    <message>
        <source>Rename layout</source>
        <translation>Yerleşimi yeniden adlandır</translation>
    </message>
    <message>
        <source>Remove layout</source>
        <translation>Yerleşimi kaldır</translation>
    </message>
    <message>
        <source>Upper jaw</source>
        <translation>Üst çene</translation>
    </message>
    <message>
        <source>step</source>
        <translation>aşama</translation>
    </message>
    <message>
        <source>Lower jaw</source>
        <translation>Alt çene</translation>
    </message>
    <message>
        <source>Setup superimposition</source>
        <translation>Kurulum çakıştırması</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrasyon</translation>
    </message>
    <message>
        <source>Please calibrate picture first.</source>
        <translation>Lütfen önce resmi kalibre edin.</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Talimatlar</translation>
    </message>
    <message>
        <source>Right click to place point. Left mouse click over point and drag to move it.</source>
        <translation>Nokta yerleştirmek için sağ tıklayın. Taşımak için noktaya sol tıklayıp sürükleyin.</translation>
    </message>
    <message>
        <source>Zoom in and out using mouse wheel</source>
        <translation>Fare tekerleğiyle yakınlaştırıp uzaklaştırın</translation>
    </message>
    <message>
        <source>Reset points</source>
        <translation>Noktaları sıfırla</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Only upper jaw : </source>
        <translation>Yalnızca üst çene : </translation>
    </message>
    <message>
        <source> steps</source>
        <translation> aşama</translation>
    </message>
    <message>
        <source>Only lower jaw : </source>
        <translation>Yalnızca alt çene : </translation>
    </message>
    <message>
        <source>Both : </source>
        <translation>Her ikisi : </translation>
    </message>
    <message>
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>No contours</source>
        <translation>Kontur yok</translation>
    </message>
    <message>
        <source>Please define at least one contour</source>
        <translation>Lütfen en az bir kontur tanımlayın</translation>
    </message>
    <message>
        <source>Contour creation failed</source>
        <translation>Kontur oluşturma başarısız oldu</translation>
    </message>
    <message>
        <source>Calculating setup distances</source>
        <translation>Kurulum mesafeleri hesaplanıyor</translation>
    </message>
    <message>
        <source>Teeth segmentation failed!</source>
        <translation>Diş segmentasyonu başarısız oldu!</translation>
    </message>
    <message>
        <source>Second maxilla</source>
        <translation>İkinci üst çene</translation>
    </message>
    <message>
        <source>Second mandible</source>
        <translation>İkinci alt çene</translation>
    </message>
    <message>
        <source>No layout was made: the 3D arch has a place for none of the teeth. It is drawn through the teeth&apos;s measured widths and needs at least three measured teeth on each side of the midline.</source>
        <translation>Yerleşim oluşturulmadı: 3B ark dişlerin hiçbiri için yer içermiyor. Ark, dişlerin ölçülmüş genişliklerinden geçirilerek çizilir ve orta hattın her iki yanında en az üç ölçülmüş diş gerektirir.</translation>
    </message>
    <message>
        <source>Cancel segmentation</source>
        <translation>Segmentasyonu iptal et</translation>
    </message>
    <message>
        <source>Cancel the segmentation? The contours of all teeth will be discarded.</source>
        <translation>Segmentasyon iptal edilsin mi? Tüm dişlerin konturları silinecek.</translation>
    </message>
    <message>
        <source>These teeth have no measured brackets; their aligner positions are measured on their own surface:
%1</source>
        <translation>Bu dişlerin ölçülmüş braketi yok; plak konumları kendi yüzeylerinde ölçülür:
%1</translation>
    </message>
    <message>
        <source>No contour could be traced from the points of: %1
Pick at least 4 points round the foot of each of these teeth (the upper ones in the previous step), or remove its contour.</source>
        <translation>Şu dişlerin noktalarından kontur çizilemedi: %1
Bu dişlerin her birinin boynu çevresinde en az 4 nokta seçin (üst dişler için önceki adımda) ya da konturunu kaldırın.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::CracowTabWidget</name>
    <message>
        <source>Upper palate</source>
        <translation>Üst damak</translation>
    </message>
    <message>
        <source>Upper 3-3</source>
        <translation>Üst 3-3</translation>
    </message>
    <message>
        <source>Upper 6-6</source>
        <translation>Üst 6-6</translation>
    </message>
    <message>
        <source>Lower palate</source>
        <translation>Alt damak</translation>
    </message>
    <message>
        <source>Lower 3-3</source>
        <translation>Alt 3-3</translation>
    </message>
    <message>
        <source>Lower 6-6</source>
        <translation>Alt 6-6</translation>
    </message>
    <message>
        <source>Upper reference</source>
        <translation>Üst referans</translation>
    </message>
    <message>
        <source>Lower reference</source>
        <translation>Alt referans</translation>
    </message>
    <message>
        <source>Arch length upper</source>
        <translation>Üst ark uzunluğu</translation>
    </message>
    <message>
        <source>Arch length lower</source>
        <translation>Alt ark uzunluğu</translation>
    </message>
    <message>
        <source>Width upper 6+6</source>
        <translation>Üst genişlik 6+6</translation>
    </message>
    <message>
        <source>Width upper 3+3</source>
        <translation>Üst genişlik 3+3</translation>
    </message>
    <message>
        <source>Upper length</source>
        <translation>Üst uzunluk</translation>
    </message>
    <message>
        <source>Width lower 6+6</source>
        <translation>Alt genişlik 6+6</translation>
    </message>
    <message>
        <source>Width lower 3+3</source>
        <translation>Alt genişlik 3+3</translation>
    </message>
    <message>
        <source>Lower length</source>
        <translation>Alt uzunluk</translation>
    </message>
    <message>
        <source>S1:BEFORE</source>
        <translation>S1:ÖNCE</translation>
    </message>
    <message>
        <source>S2:AFTER</source>
        <translation>S2:SONRA</translation>
    </message>
    <message>
        <source>DIFF</source>
        <translation>FARK</translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation>İstatistik</translation>
    </message>
    <message>
        <source>Phantom teeth</source>
        <translation>Hayali dişler</translation>
    </message>
    <message>
        <source>Set as value before setup</source>
        <translation>Kurulum öncesi değer olarak ayarla</translation>
    </message>
    <message>
        <source>Add phantom tooth</source>
        <translation>Hayali diş ekle</translation>
    </message>
    <message>
        <source>Choose phantom tooth</source>
        <translation>Hayali diş seç</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Diş %1</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::CustomViewPaneMenu</name>
    <message>
        <source>Top</source>
        <translation>Üst</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Sağ</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Ön</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Arka</translation>
    </message>
    <message>
        <source>Set picture</source>
        <translation>Resmi ayarla</translation>
    </message>
    <message>
        <source>Set note</source>
        <translation>Notu ayarla</translation>
    </message>
    <message>
        <source>Set newest note</source>
        <translation>En yeni notu ayarla</translation>
    </message>
    <message>
        <source>Set oldest note</source>
        <translation>En eski notu ayarla</translation>
    </message>
    <message>
        <source>Set model</source>
        <translation>Modeli ayarla</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>Resim seç</translation>
    </message>
    <message>
        <source>Pick note</source>
        <translation>Not seç</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::CutPreviewWindow</name>
    <message>
        <source>Cut preview</source>
        <translation>Kesim önizlemesi</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::CutTeethFloatingWindow</name>
    <message>
        <source>Cut teeth</source>
        <translation>Dişleri kes</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::DBPatientStatusDialog</name>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::DBPatientStatusWidget</name>
    <message>
        <source>Patient status</source>
        <translation>Hasta durumu</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::DICOMWidget</name>
    <message>
        <source>Create panoramic view</source>
        <translation>Panoramik görünüm oluştur</translation>
    </message>
    <message>
        <source>Remove point</source>
        <translation>Noktayı kaldır</translation>
    </message>
    <message>
        <source>Add point before</source>
        <translation>Önüne nokta ekle</translation>
    </message>
    <message>
        <source>Add point after</source>
        <translation>Arkasına nokta ekle</translation>
    </message>
    <message>
        <source>Remove all points</source>
        <translation>Tüm noktaları kaldır</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Üst çene</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Alt çene</translation>
    </message>
    <message>
        <source>Set panoramic curve</source>
        <translation>Panoramik eğriyi ayarla</translation>
    </message>
    <message>
        <source>[mm]</source>
        <translation>[mm]</translation>
    </message>
    <message>
        <source>Th:</source>
        <translation>Kal.:</translation>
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
        <translation>Değer</translation>
    </message>
    <message>
        <source>Hu</source>
        <translation>HU</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>Keskinleştir</translation>
    </message>
    <message>
        <source>Panoramic curve</source>
        <translation>Panoramik eğri</translation>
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
        <translation>İmplant ekle</translation>
    </message>
    <message>
        <source>Add mandible implant</source>
        <translation>Alt çene implantı ekle</translation>
    </message>
    <message>
        <source>Add maxilla implant</source>
        <translation>Üst çene implantı ekle</translation>
    </message>
    <message>
        <source>Finish nerve points</source>
        <translation>Sinir noktalarını bitir</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::DiagnosticWizard</name>
    <message>
        <source>Crossbite</source>
        <translation>Çapraz kapanış</translation>
    </message>
    <message>
        <source>Overhang</source>
        <translation>Sarkma</translation>
    </message>
    <message>
        <source>Asymetry</source>
        <translation>Asimetri</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Overbite</translation>
    </message>
    <message>
        <source>Openbite</source>
        <translation>Açık kapanış</translation>
    </message>
    <message>
        <source>Crossbite front/back</source>
        <translation>Ön/arka çapraz kapanış</translation>
    </message>
    <message>
        <source>Openbite front</source>
        <translation>Ön açık kapanış</translation>
    </message>
    <message>
        <source>Present milk teeth</source>
        <translation>Süt dişleri mevcut</translation>
    </message>
    <message>
        <source>Ectopic eruption</source>
        <translation>Ektopik sürme</translation>
    </message>
    <message>
        <source>Additional teeth</source>
        <translation>Süpernümerer dişler</translation>
    </message>
    <message>
        <source>Delayed teeth eruption</source>
        <translation>Gecikmiş diş sürmesi</translation>
    </message>
    <message>
        <source>Ankylosis milk molars</source>
        <translation>Süt azı dişlerinin ankilozu</translation>
    </message>
    <message>
        <source>Diastema</source>
        <translation>Diastema</translation>
    </message>
    <message>
        <source>Transposition</source>
        <translation>Transpozisyon</translation>
    </message>
    <message>
        <source>Primary eruption disorder</source>
        <translation>Birincil sürme bozukluğu</translation>
    </message>
    <message>
        <source>Traumatic teeth displacement</source>
        <translation>Travmatik diş yer değiştirmesi</translation>
    </message>
    <message>
        <source>Diagnosis made by:</source>
        <translation>Tanıyı koyan:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>Tanı</translation>
    </message>
    <message>
        <source>If patient end growth</source>
        <translation>Hasta büyümeyi tamamladıysa</translation>
    </message>
    <message>
        <source>Front-back</source>
        <translation>Ön-arka</translation>
    </message>
    <message>
        <source>Class I</source>
        <translation>Sınıf I</translation>
    </message>
    <message>
        <source>Class II, gr. 1</source>
        <translation>Sınıf II, bölüm 1</translation>
    </message>
    <message>
        <source>Class II, gr. 2</source>
        <translation>Sınıf II, bölüm 2</translation>
    </message>
    <message>
        <source>Class III</source>
        <translation>Sınıf III</translation>
    </message>
    <message>
        <source>skeletal</source>
        <translation>iskeletsel</translation>
    </message>
    <message>
        <source>dental</source>
        <translation>dişsel</translation>
    </message>
    <message>
        <source>Tranverse</source>
        <translation>Transversal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Dikey</translation>
    </message>
    <message>
        <source>skeletal asymetry</source>
        <translation>iskeletsel asimetri</translation>
    </message>
    <message>
        <source>dental asymetry</source>
        <translation>dişsel asimetri</translation>
    </message>
    <message>
        <source>Lack of permanent teeth</source>
        <translation>Daimi diş eksikliği</translation>
    </message>
    <message>
        <source>Different</source>
        <translation>Farklı</translation>
    </message>
    <message>
        <source>Crowding</source>
        <translation>Çapraşıklık</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>EVET</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>HAYIR</translation>
    </message>
    <message>
        <source>Only brackets</source>
        <translation>Yalnızca braketler</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>Ek</translation>
    </message>
    <message>
        <source>Board Bollard</source>
        <translation>Board Bollard</translation>
    </message>
    <message>
        <source>Obserwation</source>
        <translation>Gözlem</translation>
    </message>
    <message>
        <source>Camouflage</source>
        <translation>Kamuflaj</translation>
    </message>
    <message>
        <source>Surgery</source>
        <translation>Cerrahi</translation>
    </message>
    <message>
        <source>Bite problems</source>
        <translation>Kapanış sorunları</translation>
    </message>
    <message>
        <source>Patient</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>mature</source>
        <translation>yetişkin</translation>
    </message>
    <message>
        <source>kid</source>
        <translation>çocuk</translation>
    </message>
    <message>
        <source>Defect</source>
        <translation>Anomali</translation>
    </message>
    <message>
        <source>skeletal defect</source>
        <translation>iskeletsel anomali</translation>
    </message>
    <message>
        <source>dental defect</source>
        <translation>dental anomali</translation>
    </message>
    <message>
        <source>Additional disease</source>
        <translation>Ek hastalık</translation>
    </message>
    <message>
        <source>Orthodontic treatment</source>
        <translation>Ortodontik tedavi</translation>
    </message>
    <message>
        <source>Additional devices</source>
        <translation>Ek apareyler</translation>
    </message>
    <message>
        <source>Treatment orto/perio/protet/implant</source>
        <translation>Orto/perio/protez/implant tedavisi</translation>
    </message>
    <message>
        <source>Necessary surgical treatment</source>
        <translation>Cerrahi tedavi gerekli</translation>
    </message>
    <message>
        <source>Orthodontic treatment (camouflage)</source>
        <translation>Ortodontik tedavi (kamuflaj)</translation>
    </message>
    <message>
        <source>Patient end growth</source>
        <translation>Hastanın büyümesi tamamlandı</translation>
    </message>
    <message>
        <source>Add diseases (ex. perio, ssz, no many teeth, different) that require specialized treatment</source>
        <translation>Uzmanlık tedavisi gerektiren hastalıkları ekleyin (ör. perio, TME, çok sayıda eksik diş, diğer)</translation>
    </message>
    <message>
        <source>Add devices</source>
        <translation>Aparey ekle</translation>
    </message>
    <message>
        <source>Defect type</source>
        <translation>Anomali türü</translation>
    </message>
    <message>
        <source>Growth affect effects of treatment</source>
        <translation>Büyüme tedavinin etkilerini etkiler</translation>
    </message>
    <message>
        <source>Necessary surgery</source>
        <translation>Ameliyat gerekli</translation>
    </message>
    <message>
        <source>Orthodontic TreatmentAddDevices (camouflage)</source>
        <translation>Ortodontik tedavi, ek apareyler (kamuflaj)</translation>
    </message>
    <message>
        <source>Orthopedic treatments / functional necessary</source>
        <translation>Ortopedik / fonksiyonel tedavi gerekli</translation>
    </message>
    <message>
        <source>Growth makes it difficult to treatment</source>
        <translation>Büyüme tedaviyi zorlaştırır</translation>
    </message>
    <message>
        <source>Initial / limited treatment recommended</source>
        <translation>Başlangıç / sınırlı tedavi önerilir</translation>
    </message>
    <message>
        <source>Observation then orthodontic treatment</source>
        <translation>Gözlem, ardından ortodontik tedavi</translation>
    </message>
    <message>
        <source>Observation then orthodontic treatment (possibly camouflage)</source>
        <translation>Gözlem, ardından ortodontik tedavi (muhtemelen kamuflaj)</translation>
    </message>
    <message>
        <source>Narrow jaw</source>
        <translation>Dar çene</translation>
    </message>
    <message>
        <source>Defects class 3</source>
        <translation>Sınıf 3 anomaliler</translation>
    </message>
    <message>
        <source>Defects class 2</source>
        <translation>Sınıf 2 anomaliler</translation>
    </message>
    <message>
        <source>Overbite/short face, Openbite/long face</source>
        <translation>Derin kapanış/kısa yüz, açık kapanış/uzun yüz</translation>
    </message>
    <message>
        <source>Necessary orthopedic effect</source>
        <translation>Ortopedik etki gerekli</translation>
    </message>
    <message>
        <source>Patient age</source>
        <translation>Hastanın yaşı</translation>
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
        <translation>Yaş: &lt;11</translation>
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
        <translation>Yaş: 11-15</translation>
    </message>
    <message>
        <source>Hyrax</source>
        <translation>Hyrax</translation>
    </message>
    <message>
        <source>Palatal implants</source>
        <translation>Palatal implantlar</translation>
    </message>
    <message>
        <source>Age: &gt; 15</source>
        <translation>Yaş: &gt; 15</translation>
    </message>
    <message>
        <source>SARPE</source>
        <translation>SARPE</translation>
    </message>
    <message>
        <source>Age is not essential</source>
        <translation>Yaş önemli değil</translation>
    </message>
    <message>
        <source>Patient during puberty</source>
        <translation>Hasta ergenlik döneminde</translation>
    </message>
    <message>
        <source>Puberty was</source>
        <translation>Ergenlik geçirildi</translation>
    </message>
    <message>
        <source>Camuflage posible?</source>
        <translation>Kamuflaj mümkün mü?</translation>
    </message>
    <message>
        <source>No orthopedic effect</source>
        <translation>Ortopedik etki yok</translation>
    </message>
    <message>
        <source>Correction of anterior crossbite</source>
        <translation>Anterior çapraz kapanışın düzeltilmesi</translation>
    </message>
    <message>
        <source>Defect concerns:</source>
        <translation>Anomali şunu ilgilendiriyor:</translation>
    </message>
    <message>
        <source>Mx</source>
        <translation>Üç</translation>
    </message>
    <message>
        <source>Mn</source>
        <translation>Aç</translation>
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
        <translation>Yaş &lt; 10</translation>
    </message>
    <message>
        <source>Face mask</source>
        <translation>Yüz maskesi</translation>
    </message>
    <message>
        <source>Age &gt; 10</source>
        <translation>Yaş &gt; 10</translation>
    </message>
    <message>
        <source>Does anyone in the family had a similar defect?</source>
        <translation>Ailede benzer bir anomalisi olan oldu mu?</translation>
    </message>
    <message>
        <source>Had</source>
        <translation>Oldu</translation>
    </message>
    <message>
        <source>Patient before or on begining puberty?</source>
        <translation>Hasta ergenlik öncesinde mi yoksa başlangıcında mı?</translation>
    </message>
    <message>
        <source>DIAGNOSIS</source>
        <translation>TANI</translation>
    </message>
    <message>
        <source>TREAT</source>
        <translation>TEDAVİ ET</translation>
    </message>
    <message>
        <source>NO Treat</source>
        <translation>Tedavi ETME</translation>
    </message>
    <message>
        <source>NO Treat device</source>
        <translation>Tedavi ETME, aparey</translation>
    </message>
    <message>
        <source>NO Treat temporary</source>
        <translation>Tedavi ETME, geçici</translation>
    </message>
    <message>
        <source>DIAGNOSIS - camuflage treatment</source>
        <translation>TANI - kamuflaj tedavisi</translation>
    </message>
    <message>
        <source>DIAGNOSIS - surgery</source>
        <translation>TANI - cerrahi</translation>
    </message>
    <message>
        <source>DIAGNOSIS - wait for puberty</source>
        <translation>TANI - ergenliği bekle</translation>
    </message>
    <message>
        <source>DIAGNOSIS - Adjust the position of the incisors and wait for puberty</source>
        <translation>TANI - kesicilerin konumunu düzelt ve ergenliği bekle</translation>
    </message>
    <message>
        <source>DIAGNOSIS - cure to correct anterior crossbite</source>
        <translation>TANI - anterior çapraz kapanışı düzeltme tedavisi</translation>
    </message>
    <message>
        <source>Treat</source>
        <translation>Tedavi et</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Sorunlar</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Yaş</translation>
    </message>
    <message>
        <source>Mature</source>
        <translation>Yetişkin</translation>
    </message>
    <message>
        <source>No treat</source>
        <translation>Tedavi etme</translation>
    </message>
    <message>
        <source>Kid</source>
        <translation>Çocuk</translation>
    </message>
    <message>
        <source>End growth</source>
        <translation>Büyüme tamamlandı</translation>
    </message>
    <message>
        <source>Add diseases</source>
        <translation>Hastalık ekle</translation>
    </message>
    <message>
        <source>Treatment effectivnes</source>
        <translation>Tedavinin etkinliği</translation>
    </message>
    <message>
        <source>Ortophedic treatment</source>
        <translation>Ortopedik tedavi</translation>
    </message>
    <message>
        <source>Growth problem</source>
        <translation>Büyüme sorunu</translation>
    </message>
    <message>
        <source>Pre treatment</source>
        <translation>Ön tedavi</translation>
    </message>
    <message>
        <source>Observation treatment</source>
        <translation>Gözlem</translation>
    </message>
    <message>
        <source>Age &lt; 11</source>
        <translation>Yaş &lt; 11</translation>
    </message>
    <message>
        <source>Age 11-15</source>
        <translation>Yaş 11-15</translation>
    </message>
    <message>
        <source>Age &gt; 15</source>
        <translation>Yaş &gt; 15</translation>
    </message>
    <message>
        <source>Class 2</source>
        <translation>Sınıf 2</translation>
    </message>
    <message>
        <source>During puberty</source>
        <translation>Ergenlik döneminde</translation>
    </message>
    <message>
        <source>Was prubery</source>
        <translation>Ergenlik geçirildi</translation>
    </message>
    <message>
        <source>Camuflage</source>
        <translation>Kamuflaj</translation>
    </message>
    <message>
        <source>Class 3</source>
        <translation>Sınıf 3</translation>
    </message>
    <message>
        <source>Mx or Mn</source>
        <translation>Üç veya Aç</translation>
    </message>
    <message>
        <source>Is defect in family</source>
        <translation>Ailede anomali var mı?</translation>
    </message>
    <message>
        <source>Defect in family</source>
        <translation>Ailede anomali</translation>
    </message>
    <message>
        <source>No defect in family</source>
        <translation>Ailede anomali yok</translation>
    </message>
    <message>
        <source>Shortface / longface</source>
        <translation>Kısa yüz / uzun yüz</translation>
    </message>
    <message>
        <source>Treat </source>
        <translation>Tedavi et </translation>
    </message>
    <message>
        <source>Puberty</source>
        <translation>Ergenlik</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::DoctorInterviewWizard</name>
    <message>
        <source>1. Speech</source>
        <translation>1. Konuşma</translation>
    </message>
    <message>
        <source>Speech correct</source>
        <translation>Konuşma doğru</translation>
    </message>
    <message>
        <source>Spech i	ncorrect</source>
        <translation>Konuşma yanlış</translation>
    </message>
    <message>
        <source>2. Face proportion</source>
        <translation>2. Yüz oranları</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Doğru</translation>
    </message>
    <message>
        <source>Incorrect</source>
        <translation>Yanlış</translation>
    </message>
    <message>
        <source>3. Gingival smile</source>
        <translation>3. Dişeti gülüşü</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>EVET</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>HAYIR</translation>
    </message>
    <message>
        <source>4. During smile are lip excessively covers the upper incisors?</source>
        <translation>4. Gülerken dudak üst kesicileri aşırı örtüyor mu?</translation>
    </message>
    <message>
        <source>5. Black corridors</source>
        <translation>5. Siyah koridorlar</translation>
    </message>
    <message>
        <source>6. Mandible motion range</source>
        <translation>6. Alt çene hareket açıklığı</translation>
    </message>
    <message>
        <source>In norm</source>
        <translation>Normal sınırlarda</translation>
    </message>
    <message>
        <source>Limited</source>
        <translation>Sınırlı</translation>
    </message>
    <message>
        <source>7. Proportions of teeth</source>
        <translation>7. Diş oranları</translation>
    </message>
    <message>
        <source>8. Gingiva construction</source>
        <translation>8. Dişeti yapısı</translation>
    </message>
    <message>
        <source>Gingiva correct</source>
        <translation>Dişeti doğru</translation>
    </message>
    <message>
        <source>Gingiva incorrect</source>
        <translation>Dişeti yanlış</translation>
    </message>
    <message>
        <source>9. Oral hygiene</source>
        <translation>9. Ağız hijyeni</translation>
    </message>
    <message>
        <source>1 - bad</source>
        <translation>1 - kötü</translation>
    </message>
    <message>
        <source>5 - good</source>
        <translation>5 - iyi</translation>
    </message>
    <message>
        <source>10. Is required professional hygienisation?</source>
        <translation>10. Profesyonel temizlik gerekli mi?</translation>
    </message>
    <message>
        <source>11. Necessary medical treatment</source>
        <translation>11. Gerekli tıbbi tedavi</translation>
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
        <translation>13. Diğer notlar?</translation>
    </message>
    <message>
        <source>Clinical study</source>
        <translation>Klinik muayene</translation>
    </message>
    <message>
        <source>4. During smile</source>
        <translation>4. Gülerken</translation>
    </message>
    <message>
        <source>10. Professional hygienisation</source>
        <translation>10. Profesyonel temizlik</translation>
    </message>
    <message>
        <source>12. Inflammations</source>
        <translation>12. İltihaplar</translation>
    </message>
    <message>
        <source>13. Other notes</source>
        <translation>13. Diğer notlar</translation>
    </message>
    <message>
        <source>14. RTG</source>
        <translation>14. Röntgen</translation>
    </message>
    <message>
        <source>12. Inflammation</source>
        <translation>12. İltihap</translation>
    </message>
    <message>
        <source>Pantomogram</source>
        <translation>Panoramik röntgen</translation>
    </message>
    <message>
        <source>Cephalogram</source>
        <translation>Sefalogram</translation>
    </message>
    <message>
        <source>Teeth RTG</source>
        <translation>Diş röntgeni</translation>
    </message>
    <message>
        <source>Temporomandibular joints</source>
        <translation>Temporomandibular eklemler</translation>
    </message>
    <message>
        <source>In close</source>
        <translation>Kapalı ağızda</translation>
    </message>
    <message>
        <source>In open</source>
        <translation>Açık ağızda</translation>
    </message>
    <message>
        <source>Volumetric tomography</source>
        <translation>Hacimsel tomografi</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Üst çene</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Alt çene</translation>
    </message>
    <message>
        <source>Different</source>
        <translation>Farklı</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::DrillGuideDialog</name>
    <message>
        <source>Drill Guide</source>
        <translation>Delme rehberi</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>I have created panoramic curve</source>
        <translation>Panoramik eğriyi oluşturdum</translation>
    </message>
    <message>
        <source>Patient name</source>
        <translation>Hasta adı</translation>
    </message>
    <message>
        <source>Patient info</source>
        <translation>Hasta bilgileri</translation>
    </message>
    <message>
        <source>Maxilla implants</source>
        <translation>Üst çene implantları</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Yazdır</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::DrillGuideTabWidget</name>
    <message>
        <source>Pick drill guide region points</source>
        <translation>Delme rehberi bölgesi noktalarını seçin</translation>
    </message>
    <message>
        <source>Create drill guide</source>
        <translation>Delme rehberi oluştur</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Yükseklik</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Kaydırma</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Kalınlık</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Inverse direction</source>
        <translation>Yönü ters çevir</translation>
    </message>
    <message>
        <source>Add sleeves</source>
        <translation>Manşonlar ekle</translation>
    </message>
    <message>
        <source>Fill the entire drill guide region</source>
        <translation>Delme rehberi bölgesinin tamamını doldur</translation>
    </message>
    <message>
        <source>Tool diameter</source>
        <translation>Alet çapı</translation>
    </message>
    <message>
        <source>Height to stopper</source>
        <translation>Durdurucuya kadar yükseklik</translation>
    </message>
    <message>
        <source>Show implants</source>
        <translation>İmplantları göster</translation>
    </message>
    <message>
        <source>Show abutments</source>
        <translation>Abutmanları göster</translation>
    </message>
    <message>
        <source>Show inserts</source>
        <translation>Ek parçaları göster</translation>
    </message>
    <message>
        <source>Show sleeves</source>
        <translation>Manşonları göster</translation>
    </message>
    <message>
        <source>We have noticed that:</source>
        <translation>Şunları fark ettik:</translation>
    </message>
    <message>
        <source>Nerves are not created</source>
        <translation>Sinirler oluşturulmadı</translation>
    </message>
    <message>
        <source>Nerves are hidden</source>
        <translation>Sinirler gizli</translation>
    </message>
    <message>
        <source>Implants are hidden</source>
        <translation>İmplantlar gizli</translation>
    </message>
    <message>
        <source>Do you still want to create drill guide ?</source>
        <translation>Yine de delme rehberi oluşturmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>Checking safety zones</source>
        <translation>Güvenlik bölgeleri kontrol ediliyor</translation>
    </message>
    <message>
        <source>Please check distance between</source>
        <translation>Lütfen şunlar arasındaki mesafeyi kontrol edin:</translation>
    </message>
    <message>
        <source>and</source>
        <translation>ve</translation>
    </message>
    <message>
        <source>There was a problem during creation of some parts of drill guide</source>
        <translation>Delme rehberinin bazı parçaları oluşturulurken bir sorun oluştu</translation>
    </message>
    <message>
        <source>Error during creation of drill guide</source>
        <translation>Delme rehberi oluşturulurken hata</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::DynamicInterviewWidget</name>
    <message>
        <source>Interview - READONLY</source>
        <translation>Görüşme - SALT OKUNUR</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>Görüşme</translation>
    </message>
    <message>
        <source>Interview date:</source>
        <translation>Görüşme tarihi:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ExportCephalometryDialog</name>
    <message>
        <source>Export cephalometry</source>
        <translation>Sefalometriyi dışa aktar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Dışa aktar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::FTPManagementDialog</name>
    <message>
        <source>FTP Management</source>
        <translation>FTP yönetimi</translation>
    </message>
    <message>
        <source>FTP Tools</source>
        <translation>FTP araçları</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>Müşteri kimliği</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Barkod</translation>
    </message>
    <message>
        <source>Refresh main directory</source>
        <translation>Ana dizini yenile</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Değiştirildi</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Açıklama</translation>
    </message>
    <message>
        <source>BLOCKED for client</source>
        <translation>Müşteri için ENGELLENDİ</translation>
    </message>
    <message>
        <source>Sent to client for checking</source>
        <translation>Kontrol için müşteriye gönderildi</translation>
    </message>
    <message>
        <source>Sent by client</source>
        <translation>Müşteri tarafından gönderildi</translation>
    </message>
    <message>
        <source>Accepted by client</source>
        <translation>Müşteri tarafından kabul edildi</translation>
    </message>
    <message>
        <source>Downloading model</source>
        <translation>Model indiriliyor</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Yenile</translation>
    </message>
    <message>
        <source>Create directory</source>
        <translation>Dizin oluştur</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>İndir</translation>
    </message>
    <message>
        <source>Block model file</source>
        <translation>Model dosyasını engelle</translation>
    </message>
    <message>
        <source>Block and download model file</source>
        <translation>Model dosyasını engelle ve indir</translation>
    </message>
    <message>
        <source>Unblock selected model file</source>
        <translation>Seçili model dosyasının engelini kaldır</translation>
    </message>
    <message>
        <source>Delete this file</source>
        <translation>Bu dosyayı sil</translation>
    </message>
    <message>
        <source>Directory creation</source>
        <translation>Dizin oluşturma</translation>
    </message>
    <message>
        <source>Directory name: </source>
        <translation>Dizin adı: </translation>
    </message>
    <message>
        <source>Save file as</source>
        <translation>Dosyayı farklı kaydet</translation>
    </message>
    <message>
        <source>Delete file</source>
        <translation>Dosyayı sil</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot; from the server?</source>
        <translation>&quot;%1&quot; sunucudan silinsin mi?</translation>
    </message>
    <message>
        <source>Open model</source>
        <translation>Modeli aç</translation>
    </message>
    <message>
        <source>Do you want to open downloaded model?</source>
        <translation>İndirilen modeli açmak istiyor musunuz?</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::FilterTabWidget</name>
    <message>
        <source>Minimum value</source>
        <translation>En küçük değer</translation>
    </message>
    <message>
        <source>Maximum value</source>
        <translation>En büyük değer</translation>
    </message>
    <message>
        <source>Predefined</source>
        <translation>Önceden tanımlı</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Parlaklık</translation>
    </message>
    <message>
        <source>Threshold values</source>
        <translation>Eşik değerleri</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Create 3D object</source>
        <translation>3B nesne oluştur</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Düşük</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Yüksek</translation>
    </message>
    <message>
        <source>Very high</source>
        <translation>Çok yüksek</translation>
    </message>
    <message>
        <source>Very high (3D printer only)</source>
        <translation>Çok yüksek (yalnızca 3B yazıcı)</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Oluştur</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Özel</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>Soft tissue</source>
        <translation>Yumuşak doku</translation>
    </message>
    <message>
        <source>Bones</source>
        <translation>Kemikler</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Dişler</translation>
    </message>
    <message>
        <source>Create mask</source>
        <translation>Maske oluştur</translation>
    </message>
    <message>
        <source>Create empty mask</source>
        <translation>Boş maske oluştur</translation>
    </message>
    <message>
        <source>Add mask point</source>
        <translation>Maske noktası ekle</translation>
    </message>
    <message>
        <source>Remove mask point</source>
        <translation>Maske noktasını kaldır</translation>
    </message>
    <message>
        <source>Change mask name</source>
        <translation>Maske adını değiştir</translation>
    </message>
    <message>
        <source>Change mask color</source>
        <translation>Maske rengini değiştir</translation>
    </message>
    <message>
        <source>Remove mask</source>
        <translation>Maskeyi kaldır</translation>
    </message>
    <message>
        <source>Creating 3D object error</source>
        <translation>3B nesne oluşturma hatası</translation>
    </message>
    <message>
        <source>Not enough memory. Do you want to clear undo history and try again ?</source>
        <translation>Yetersiz bellek. Geri alma geçmişini temizleyip yeniden denemek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Not enough memory. Try to use lower quality settings.</source>
        <translation>Yetersiz bellek. Daha düşük kalite ayarlarını deneyin.</translation>
    </message>
    <message>
        <source>Creating the 3D object failed.</source>
        <translation>3B nesne oluşturma başarısız oldu.</translation>
    </message>
    <message>
        <source>Volume range </source>
        <translation>Hacim aralığı </translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Yeni ad:</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::FindBestOcclustionWidget</name>
    <message>
        <source>Calculate</source>
        <translation>Hesapla</translation>
    </message>
    <message>
        <source>Find best occlusion tool</source>
        <translation>En iyi oklüzyon aracı</translation>
    </message>
    <message>
        <source>Find best occlusion for object</source>
        <translation>Nesne için en iyi oklüzyonu bul</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Nesne</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Döndürme</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Öteleme</translation>
    </message>
    <message>
        <source>Use rotation for calculations</source>
        <translation>Hesaplamalarda dönmeyi kullan</translation>
    </message>
    <message>
        <source>Use translation for calculations</source>
        <translation>Hesaplamalarda ötelemeyi kullan</translation>
    </message>
    <message>
        <source>X-axis rotation</source>
        <translation>X ekseni dönmesi</translation>
    </message>
    <message>
        <source>X-axis translation</source>
        <translation>X ekseni ötelemesi</translation>
    </message>
    <message>
        <source>Y-axis rotation</source>
        <translation>Y ekseni dönmesi</translation>
    </message>
    <message>
        <source>Y-axis translation</source>
        <translation>Y ekseni ötelemesi</translation>
    </message>
    <message>
        <source>Z-axis rotation</source>
        <translation>Z ekseni dönmesi</translation>
    </message>
    <message>
        <source>Z-axis translation</source>
        <translation>Z ekseni ötelemesi</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Adımlar</translation>
    </message>
    <message>
        <source>Step size (degrees)</source>
        <translation>Adım boyutu (derece)</translation>
    </message>
    <message>
        <source>Step size (mm)</source>
        <translation>Adım boyutu (mm)</translation>
    </message>
    <message>
        <source>Required calculation steps: %1 </source>
        <translation>Gerekli hesaplama adımı: %1 </translation>
    </message>
</context>
<context>
    <name>Zelk::Components::GLWidget</name>
    <message>
        <source>Set model</source>
        <translation>Modeli ayarla</translation>
    </message>
    <message>
        <source>Set note</source>
        <translation>Notu ayarla</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>Resim seç</translation>
    </message>
    <message>
        <source>Pick note</source>
        <translation>Not seç</translation>
    </message>
    <message>
        <source>Set minimum tooth distance</source>
        <translation>En az diş mesafesini ayarla</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Mesafe:</translation>
    </message>
    <message>
        <source>Set tooth distal stripping (-)</source>
        <translation>Dişin distal stripping&apos;ini ayarla (-)</translation>
    </message>
    <message>
        <source>Set tooth mesial stripping (-)</source>
        <translation>Dişin mezial stripping&apos;ini ayarla (-)</translation>
    </message>
    <message>
        <source>Stripping:</source>
        <translation>Stripping:</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Kabul et</translation>
    </message>
    <message>
        <source>CTRL - translate</source>
        <translation>CTRL - öteleme</translation>
    </message>
    <message>
        <source>SHIFT - rotation</source>
        <translation>SHIFT - dönme</translation>
    </message>
    <message>
        <source>CTRL + SHIFT - rotation around long axis</source>
        <translation>CTRL + SHIFT - uzun eksen etrafında dönme</translation>
    </message>
    <message>
        <source>ALT + M.WHEEL - slow movement</source>
        <translation>ALT + TEKERLEK - yavaş hareket</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Arka</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Ön</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Sağ</translation>
    </message>
    <message>
        <source>Set minimal tooth distance</source>
        <translation>En küçük diş mesafesini ayarla</translation>
    </message>
    <message>
        <source>Set newest note</source>
        <translation>En yeni notu ayarla</translation>
    </message>
    <message>
        <source>Set oldest note</source>
        <translation>En eski notu ayarla</translation>
    </message>
    <message>
        <source>Set picture</source>
        <translation>Resmi ayarla</translation>
    </message>
    <message>
        <source>Set tooth distal stripping</source>
        <translation>Dişin distal stripping&apos;ini ayarla</translation>
    </message>
    <message>
        <source>Set tooth mesial stripping</source>
        <translation>Dişin mezial stripping&apos;ini ayarla</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Üst</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::GridTabWidget</name>
    <message>
        <source>XY-plane grid</source>
        <translation>XY düzlemi ızgarası</translation>
    </message>
    <message>
        <source>YZ-plane grid</source>
        <translation>YZ düzlemi ızgarası</translation>
    </message>
    <message>
        <source>ZX-plane grid</source>
        <translation>ZX düzlemi ızgarası</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Konum</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Döndürme</translation>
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
        <translation>Ad</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Soyadı</translation>
    </message>
    <message>
        <source>PESEL</source>
        <translation>Kimlik numarası</translation>
    </message>
    <message>
        <source>ID Card type</source>
        <translation>Kimlik belgesi türü</translation>
    </message>
    <message>
        <source>ID Card number</source>
        <translation>Kimlik belgesi numarası</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-posta</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Düzenle</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Çık</translation>
    </message>
    <message>
        <source>Quit without saving</source>
        <translation>Kaydetmeden çık</translation>
    </message>
    <message>
        <source>Edit guardian</source>
        <translation>Veliyi düzenle</translation>
    </message>
    <message>
        <source>Add new guardian</source>
        <translation>Yeni veli ekle</translation>
    </message>
    <message>
        <source>Confirm quiting</source>
        <translation>Çıkışı onayla</translation>
    </message>
    <message>
        <source>Are you sure you want to quit without saving?</source>
        <translation>Kaydetmeden çıkmak istediğinizden emin misiniz?</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::GuardianFormDialog</name>
    <message>
        <source>First name: </source>
        <translation>Ad: </translation>
    </message>
    <message>
        <source>Last name: </source>
        <translation>Soyadı: </translation>
    </message>
    <message>
        <source>PESEL: </source>
        <translation>Kimlik numarası: </translation>
    </message>
    <message>
        <source>Identity card</source>
        <translation>Kimlik kartı</translation>
    </message>
    <message>
        <source>Driver licence</source>
        <translation>Sürücü belgesi</translation>
    </message>
    <message>
        <source>Passport</source>
        <translation>Pasaport</translation>
    </message>
    <message>
        <source>Different</source>
        <comment>Inny rodzaj dokumentu</comment>
        <translation>Farklı</translation>
    </message>
    <message>
        <source>ID Card type: </source>
        <translation>Kimlik belgesi türü: </translation>
    </message>
    <message>
        <source>What type?: </source>
        <translation>Hangi tür?: </translation>
    </message>
    <message>
        <source>ID Card number: </source>
        <translation>Kimlik belgesi numarası: </translation>
    </message>
    <message>
        <source>Phone number: </source>
        <translation>Telefon numarası: </translation>
    </message>
    <message>
        <source>E-mail: </source>
        <translation>E-posta: </translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Çık</translation>
    </message>
    <message>
        <source>Fill form</source>
        <translation>Formu doldur</translation>
    </message>
    <message>
        <source>Please fill required fields</source>
        <translation>Lütfen zorunlu alanları doldurun</translation>
    </message>
    <message>
        <source>Email error</source>
        <translation>E-posta hatası</translation>
    </message>
    <message>
        <source>Email is incorrect. Please check and enter again</source>
        <translation>E-posta yanlış. Lütfen kontrol edip yeniden girin</translation>
    </message>
    <message>
        <source>Field left empty</source>
        <translation>Alan boş bırakıldı</translation>
    </message>
    <message>
        <source>Do you want add guradian without email?</source>
        <translation>Veliyi e-posta olmadan eklemek istiyor musunuz?</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::GuideTabWidget</name>
    <message>
        <source>1. Import DICOM files</source>
        <translation>1. DICOM dosyalarını içe aktar</translation>
    </message>
    <message>
        <source>2. Bone filters</source>
        <translation>2. Kemik filtreleri</translation>
    </message>
    <message>
        <source>3. Global coordinate system</source>
        <translation>3. Genel koordinat sistemi</translation>
    </message>
    <message>
        <source>4. Zelk model</source>
        <translation>4. Zelk modeli</translation>
    </message>
    <message>
        <source>5. Superimposition</source>
        <translation>5. Çakıştırma</translation>
    </message>
    <message>
        <source>6. Create 3D objects</source>
        <translation>6. 3B nesneler oluştur</translation>
    </message>
    <message>
        <source>7. Surgery</source>
        <translation>7. Cerrahi</translation>
    </message>
    <message>
        <source>8. Movements</source>
        <translation>8. Hareketler</translation>
    </message>
    <message>
        <source>9. Wafer</source>
        <translation>9. Cerrahi splint</translation>
    </message>
    <message>
        <source>Import DICOM files</source>
        <translation>DICOM dosyalarını içe aktar</translation>
    </message>
    <message>
        <source>Open Zelk model</source>
        <translation>Zelk modeli aç</translation>
    </message>
    <message>
        <source>Remove bases</source>
        <translation>Kaideleri kaldır</translation>
    </message>
    <message>
        <source>Remove invisible (cut) objects</source>
        <translation>Görünmez (kesilmiş) nesneleri kaldır</translation>
    </message>
    <message>
        <source>Show Maxilla</source>
        <translation>Üst çeneyi göster</translation>
    </message>
    <message>
        <source>Show Mandible</source>
        <translation>Alt çeneyi göster</translation>
    </message>
    <message>
        <source>Split object</source>
        <translation>Nesneyi böl</translation>
    </message>
    <message>
        <source>Oclussion</source>
        <translation>Oklüzyon</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::HowAddNewModelDialog</name>
    <message>
        <source>Add only 3D model</source>
        <translation>Yalnızca 3B model ekle</translation>
    </message>
    <message>
        <source>Merge it another model</source>
        <translation>Başka bir modelle birleştir</translation>
    </message>
    <message>
        <source>How to add a new model?</source>
        <translation>Yeni model nasıl eklenir?</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImageChoiceWindow</name>
    <message>
        <source>Choose picture</source>
        <translation>Resim seç</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImageWidget</name>
    <message>
        <source>Change thickness</source>
        <translation>Kalınlığı değiştir</translation>
    </message>
    <message>
        <source>Thickness:</source>
        <translation>Kalınlık:</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Açık</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>Show density value</source>
        <translation>Yoğunluk değerini göster</translation>
    </message>
    <message>
        <source>Set sharpen factor</source>
        <translation>Keskinleştirme katsayısını ayarla</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImplantReplaceDialog</name>
    <message>
        <source>Replace implant</source>
        <translation>İmplantı değiştir</translation>
    </message>
    <message>
        <source>Repalce with</source>
        <translation>Şununla değiştir</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImplantsCreatorDialog</name>
    <message>
        <source>Implant creator</source>
        <translation>İmplant oluşturucu</translation>
    </message>
    <message>
        <source>Producer</source>
        <translation>Üretici</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Çizgi</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Pick</source>
        <translation>Seç</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Renk</translation>
    </message>
    <message>
        <source>Implant</source>
        <translation>İmplant</translation>
    </message>
    <message>
        <source>Abutment</source>
        <translation>Abutman</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Ek parça</translation>
    </message>
    <message>
        <source>Show all layers</source>
        <translation>Tüm katmanları göster</translation>
    </message>
    <message>
        <source>Implant layer</source>
        <translation>İmplant katmanı</translation>
    </message>
    <message>
        <source>Number of segments</source>
        <translation>Segment sayısı</translation>
    </message>
    <message>
        <source>Bone level offset</source>
        <translation>Kemik seviyesi kaydırması</translation>
    </message>
    <message>
        <source>Layer offset</source>
        <translation>Katman kaydırması</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>Please enter the name of the producer.
</source>
        <translation>Lütfen üreticinin adını girin.
</translation>
    </message>
    <message>
        <source>Please enter the name of the line.
</source>
        <translation>Lütfen serinin adını girin.
</translation>
    </message>
    <message>
        <source>Please enter the name of the implant.
</source>
        <translation>Lütfen implantın adını girin.
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Implant &apos;%1 - %2 - %3&apos; is already in the Implants Library!
Please change the name of the implant.</source>
        <translation>&apos;%1 - %2 - %3&apos; implantı zaten implant kitaplığında!
Lütfen implantın adını değiştirin.</translation>
    </message>
    <message>
        <source>Implant must have at least one segment.
</source>
        <translation>İmplantın en az bir segmenti olmalıdır.
</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImplantsCreatorRenderAreaWidget</name>
    <message>
        <source>Diameter</source>
        <translation>Çap</translation>
    </message>
    <message>
        <source>[mm]</source>
        <translation>[mm]</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Yükseklik</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Açı</translation>
    </message>
    <message>
        <source>[deg]</source>
        <translation>[derece]</translation>
    </message>
    <message>
        <source>Implant draw</source>
        <translation>İmplant çizimi</translation>
    </message>
    <message>
        <source>Total height</source>
        <translation>Toplam yükseklik</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImplantsLibraryDialog</name>
    <message>
        <source>Implants library</source>
        <translation>İmplant kitaplığı</translation>
    </message>
    <message>
        <source>Producer</source>
        <translation>Üretici</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Çizgi</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Uzunluk</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Üst</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Renk</translation>
    </message>
    <message>
        <source>Implant</source>
        <translation>İmplant</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Ek parça</translation>
    </message>
    <message>
        <source>Abutment</source>
        <translation>Abutman</translation>
    </message>
    <message>
        <source>Create new implant</source>
        <translation>Yeni implant oluştur</translation>
    </message>
    <message>
        <source>Edit implant</source>
        <translation>İmplantı düzenle</translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation>İmplantı kaldır</translation>
    </message>
    <message>
        <source>Import library</source>
        <translation>Kitaplığı içe aktar</translation>
    </message>
    <message>
        <source>Export library</source>
        <translation>Kitaplığı dışa aktar</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Use implant</source>
        <translation>İmplantı kullan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Ara</translation>
    </message>
    <message>
        <source>Wax-up</source>
        <translation>Wax-up</translation>
    </message>
    <message>
        <source>Add wax-up</source>
        <translation>Wax-up ekle</translation>
    </message>
    <message>
        <source>The implants library could not be saved.</source>
        <translation>İmplant kitaplığı kaydedilemedi.</translation>
    </message>
    <message>
        <source>Are you sure to remove selected implant ?</source>
        <translation>Seçili implantı kaldırmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Export implants library</source>
        <translation>İmplant kitaplığını dışa aktar</translation>
    </message>
    <message>
        <source>Export only selected implants [Yes] or export all implants [No] ?</source>
        <translation>Yalnızca seçili implantlar [Evet] mı, tüm implantlar [Hayır] mı dışa aktarılsın?</translation>
    </message>
    <message>
        <source>Implants library (*.il)</source>
        <translation>İmplant kitaplığı (*.il)</translation>
    </message>
    <message>
        <source>The implants library could not be written to %1.</source>
        <translation>İmplant kitaplığı %1 konumuna yazılamadı.</translation>
    </message>
    <message>
        <source>Import finished succesfully</source>
        <translation>İçe aktarma başarıyla tamamlandı</translation>
    </message>
    <message>
        <source>Imported %1 implants. Skiped %2 implants. Overwritten %3 implants.</source>
        <translation>%1 implant içe aktarıldı. %2 implant atlandı. %3 implantın üzerine yazıldı.</translation>
    </message>
    <message>
        <source>Implants library (*.il);;Implants library (*.xml)</source>
        <translation>İmplant kitaplığı (*.il);;İmplant kitaplığı (*.xml)</translation>
    </message>
    <message>
        <source>Import error</source>
        <translation>İçe aktarma hatası</translation>
    </message>
    <message>
        <source>Error during importing library</source>
        <translation>Kitaplık içe aktarılırken hata</translation>
    </message>
    <message>
        <source>Implant import</source>
        <translation>İmplant içe aktarma</translation>
    </message>
    <message>
        <source>Found %1 implants ready to import</source>
        <translation>İçe aktarılmaya hazır %1 implant bulundu</translation>
    </message>
    <message>
        <source>Imported %1 implants. Skiped %2 implants. Overwritten %3 implants.
%4 of %5 files could not be imported: %6</source>
        <translation>%1 implant içe aktarıldı. %2 implant atlandı. %3 implantın üzerine yazıldı.
%5 dosyadan %4 tanesi içe aktarılamadı: %6</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImplantsTabWidget</name>
    <message>
        <source>Locked</source>
        <translation>Kilitli</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Kilitsiz</translation>
    </message>
    <message>
        <source>THIS DATA IS PROVIDED &quot;AS IS&quot; AND WITHOUT ANY WARRANTIES AS TO PERFORMANCE, ACCURACY OR MERCHANTABILITY. STATEMENTS WHICH THE SELLER&apos;S SALESPERSONS MAY HAVE MADE ABOUT THE DATA DO NOT CONSTITUTE WARRANTIES AND SHALL NOT BE RELIED ON BY THE USER IN DECIDING WHETHER TO USE THE DATA.

THIS DATA IS PROVIDED WITHOUT ANY EXPRESSED OR IMPLIED WARRANTIES WHATSOEVER. BECAUSE OF THE DIVERSITY OF CONDITIONS AND HARDWARE UNDER WHICH THE DATA MAY BE USED, NO WARRANTY OF FITNESS FOR A PARTICULAR PURPOSE IS OFFERED. THE USER IS ADVISED TO TEST THE DATA THOROUGHLY BEFORE RELYING ON IT. THE USER ACCEPTS THE DATA &quot;WITH ALL ITS FAULTS&quot;. THE USER MUST ASSUME THE ENTIRE RISK OF USING THE PROGRAM</source>
        <translation>BU VERİLER &quot;OLDUĞU GİBİ&quot; VE PERFORMANS, DOĞRULUK VEYA SATILABİLİRLİK KONUSUNDA HİÇBİR GARANTİ OLMAKSIZIN SAĞLANMAKTADIR. SATICILARIN VERİLER HAKKINDA YAPMIŞ OLABİLECEĞİ BEYANLAR GARANTİ NİTELİĞİ TAŞIMAZ VE KULLANICI VERİLERİ KULLANIP KULLANMAMAYA KARAR VERİRKEN BUNLARA GÜVENMEMELİDİR.

BU VERİLER HİÇBİR AÇIK VEYA ZIMNİ GARANTİ OLMAKSIZIN SAĞLANMAKTADIR. VERİLERİN KULLANILABİLECEĞİ KOŞUL VE DONANIMLARIN ÇEŞİTLİLİĞİ NEDENİYLE BELİRLİ BİR AMACA UYGUNLUK GARANTİSİ VERİLMEZ. KULLANICININ VERİLERE GÜVENMEDEN ÖNCE ONLARI AYRINTILI OLARAK TEST ETMESİ ÖNERİLİR. KULLANICI VERİLERİ &quot;TÜM KUSURLARIYLA&quot; KABUL EDER. PROGRAMIN KULLANIMINA İLİŞKİN TÜM RİSK KULLANICIYA AİTTİR</translation>
    </message>
    <message>
        <source>Show implants</source>
        <translation>İmplantları göster</translation>
    </message>
    <message>
        <source>Show abutments</source>
        <translation>Abutmanları göster</translation>
    </message>
    <message>
        <source>Show inserts</source>
        <translation>Ek parçaları göster</translation>
    </message>
    <message>
        <source>Show sleeves</source>
        <translation>Manşonları göster</translation>
    </message>
    <message>
        <source>Show implants safety zones</source>
        <translation>İmplant güvenlik bölgelerini göster</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Diş</translation>
    </message>
    <message>
        <source>Leading</source>
        <translation>Öncü</translation>
    </message>
    <message>
        <source>Change name</source>
        <translation>Adı değiştir</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Yeni ad:</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>Can not align selected abutment: top segment angle would be too wide</source>
        <translation>Seçili abutman hizalanamıyor: üst segment açısı çok geniş olurdu</translation>
    </message>
    <message>
        <source>Implants lock</source>
        <translation>İmplant kilidi</translation>
    </message>
    <message>
        <source>Implants are already locked!</source>
        <translation>İmplantlar zaten kilitli!</translation>
    </message>
    <message>
        <source>Abutment</source>
        <translation>Abutman</translation>
    </message>
    <message>
        <source>Gingival</source>
        <translation>Dişeti</translation>
    </message>
    <message>
        <source>Crown</source>
        <translation>Kron</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Açı</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Döndürme</translation>
    </message>
    <message>
        <source>Scan body</source>
        <translation>Tarama gövdesi</translation>
    </message>
    <message>
        <source>Show scan bodies</source>
        <translation>Tarama gövdelerini göster</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Generating implant failed!</source>
        <translation>İmplant oluşturma başarısız oldu!</translation>
    </message>
    <message>
        <source>Import implant to library</source>
        <translation>İmplantı kitaplığa aktar</translation>
    </message>
    <message>
        <source>Implant with that name already exists. Overwrite ?</source>
        <translation>Bu ada sahip bir implant zaten var. Üzerine yazılsın mı?</translation>
    </message>
    <message>
        <source>STLX files (*.stlx)</source>
        <translation>STLX dosyaları (*.stlx)</translation>
    </message>
    <message>
        <source>Save insert as</source>
        <translation>Ek parçayı farklı kaydet</translation>
    </message>
    <message>
        <source>insert.stlx</source>
        <translation>insert.stlx</translation>
    </message>
    <message>
        <source>Save sleeve as</source>
        <translation>Manşonu farklı kaydet</translation>
    </message>
    <message>
        <source>sleeve.stlx</source>
        <translation>sleeve.stlx</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>Dışa aktarma hatası</translation>
    </message>
    <message>
        <source>Can&apos;t export implant</source>
        <translation>İmplant dışa aktarılamıyor</translation>
    </message>
    <message>
        <source>There is no %1 in implant</source>
        <translation>İmplantta %1 yok</translation>
    </message>
    <message>
        <source>insert</source>
        <translation>ek parça</translation>
    </message>
    <message>
        <source>sleeve</source>
        <translation>manşon</translation>
    </message>
    <message>
        <source>Error during file export</source>
        <translation>Dosya dışa aktarılırken hata</translation>
    </message>
    <message>
        <source>File upload</source>
        <translation>Dosya yükleme</translation>
    </message>
    <message>
        <source>Object exported. Do not turn off computer before next message will appear.
Please check you mailbox in next 1 hour</source>
        <translation>Nesne dışa aktarıldı. Bir sonraki ileti görünene kadar bilgisayarı kapatmayın.
Lütfen bir saat içinde posta kutunuzu kontrol edin</translation>
    </message>
    <message>
        <source>Scan bodies import</source>
        <translation>Tarama gövdesi içe aktarma</translation>
    </message>
    <message>
        <source>Found %1 scan bodies ready to import</source>
        <translation>İçe aktarılmaya hazır %1 tarama gövdesi bulundu</translation>
    </message>
    <message>
        <source>Error during importing scan bodies</source>
        <translation>Tarama gövdeleri içe aktarılırken hata</translation>
    </message>
    <message>
        <source>Imported %1 scan bodies.
Skipped %2 scan bodies.
Overwritten %3 scan bodies.</source>
        <translation>%1 tarama gövdesi içe aktarıldı.
%2 tarama gövdesi atlandı.
%3 tarama gövdesinin üzerine yazıldı.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImportImplantsLibraryDialog</name>
    <message>
        <source>Import implants library options</source>
        <translation>İmplant kitaplığı içe aktarma seçenekleri</translation>
    </message>
    <message>
        <source>Overwrite library (delete current library and import new library)</source>
        <translation>Kitaplığın üzerine yaz (geçerli kitaplığı sil ve yeni kitaplığı içe aktar)</translation>
    </message>
    <message>
        <source>Append library (overwrite existing implants)</source>
        <translation>Kitaplığa ekle (mevcut implantların üzerine yaz)</translation>
    </message>
    <message>
        <source>Append library (skip existing implants)</source>
        <translation>Kitaplığa ekle (mevcut implantları atla)</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImportScanBodiesDialog</name>
    <message>
        <source>Import scan bodies library options</source>
        <translation>Tarama gövdesi kitaplığı içe aktarma seçenekleri</translation>
    </message>
    <message>
        <source>Overwrite library (delete current library and import new library)</source>
        <translation>Kitaplığın üzerine yaz (geçerli kitaplığı sil ve yeni kitaplığı içe aktar)</translation>
    </message>
    <message>
        <source>Append library (overwrite existing scan bodies)</source>
        <translation>Kitaplığa ekle (mevcut tarama gövdelerinin üzerine yaz)</translation>
    </message>
    <message>
        <source>Append library (skip existing scan bodies)</source>
        <translation>Kitaplığa ekle (mevcut tarama gövdelerini atla)</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::InterviewTabWidget</name>
    <message>
        <source>Create interview</source>
        <translation>Görüşme oluştur</translation>
    </message>
    <message>
        <source>Edit interview</source>
        <translation>Görüşmeyi düzenle</translation>
    </message>
    <message>
        <source>Delete interview</source>
        <translation>Görüşmeyi sil</translation>
    </message>
    <message>
        <source>Doctor interview</source>
        <translation>Hekim görüşmesi</translation>
    </message>
    <message>
        <source>Edit clinical study</source>
        <translation>Klinik muayeneyi düzenle</translation>
    </message>
    <message>
        <source>Print clinical study</source>
        <translation>Klinik muayeneyi yazdır</translation>
    </message>
    <message>
        <source>Treatment schedule</source>
        <translation>Tedavi planı</translation>
    </message>
    <message>
        <source>Edit treatment schedule</source>
        <translation>Tedavi planını düzenle</translation>
    </message>
    <message>
        <source>Print treatment schedule</source>
        <translation>Tedavi planını yazdır</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>Tanı</translation>
    </message>
    <message>
        <source>Edit diagnostic</source>
        <translation>Tanıyı düzenle</translation>
    </message>
    <message>
        <source>Start selected interview</source>
        <translation>Seçili görüşmeyi başlat</translation>
    </message>
    <message>
        <source>Interviews</source>
        <translation>Görüşmeler</translation>
    </message>
    <message>
        <source>Clinical study</source>
        <translation>Klinik muayene</translation>
    </message>
    <message>
        <source>Qualification</source>
        <translation>Uygunluk</translation>
    </message>
    <message>
        <source>Treatment schedules</source>
        <translation>Tedavi planları</translation>
    </message>
    <message>
        <source>New interview</source>
        <translation>Yeni görüşme</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>Görüşme</translation>
    </message>
    <message>
        <source>A taken interview is kept with the study and cannot be deleted</source>
        <translation>Yapılmış bir görüşme çalışmayla birlikte saklanır ve silinemez</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::InterviewWizard</name>
    <message>
        <source>Interview name:</source>
        <translation>Görüşme adı:</translation>
    </message>
    <message>
        <source>Question:</source>
        <translation>Soru:</translation>
    </message>
    <message>
        <source>Template answear</source>
        <translation>Şablon yanıt</translation>
    </message>
    <message>
        <source>Add question</source>
        <translation>Soru ekle</translation>
    </message>
    <message>
        <source>Save question</source>
        <translation>Soruyu kaydet</translation>
    </message>
    <message>
        <source>Remove question</source>
        <translation>Soruyu kaldır</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Yukarı taşı</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Aşağı taşı</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Oluştur</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Save question as new</source>
        <translation>Soruyu yeni olarak kaydet</translation>
    </message>
    <message>
        <source>Adding question error</source>
        <translation>Soru ekleme hatası</translation>
    </message>
    <message>
        <source>Question is empty</source>
        <translation>Soru boş</translation>
    </message>
    <message>
        <source>Saving question error</source>
        <translation>Soru kaydetme hatası</translation>
    </message>
    <message>
        <source>Creating error</source>
        <translation>Oluşturma hatası</translation>
    </message>
    <message>
        <source>Name is empty</source>
        <translation>Ad boş</translation>
    </message>
    <message>
        <source>Interview exists</source>
        <translation>Görüşme var</translation>
    </message>
    <message>
        <source>An interview named &quot;%1&quot; exists already. Replace it?</source>
        <translation>&quot;%1&quot; adlı bir görüşme zaten var. Değiştirilsin mi?</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>Görüşme</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::LanguageDialog</name>
    <message>
        <source>Change language</source>
        <translation>Dili değiştir</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::LockStudyDialog</name>
    <message>
        <source>Lock study information</source>
        <translation>Çalışma bilgilerini kilitle</translation>
    </message>
    <message>
        <source>Locked by password</source>
        <translation>Parolayla kilitli</translation>
    </message>
    <message>
        <source>Current session lock</source>
        <translation>Geçerli oturum kilidi</translation>
    </message>
    <message>
        <source>Implants movements</source>
        <translation>İmplant hareketleri</translation>
    </message>
    <message>
        <source>Object movements</source>
        <translation>Nesne hareketleri</translation>
    </message>
    <message>
        <source>Object grouping</source>
        <translation>Nesne gruplama</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Kilidi aç</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Kilitle</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::LoginDialog</name>
    <message>
        <source>Login</source>
        <translation>Kullanıcı adı</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Kullanıcı</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Beni hatırla</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::MacroProgramItemDialog</name>
    <message>
        <source>Macro program measurement</source>
        <translation>Makro program ölçümü</translation>
    </message>
    <message>
        <source>Macro measurement name</source>
        <translation>Makro ölçüm adı</translation>
    </message>
    <message>
        <source>Macro measurement</source>
        <translation>Makro ölçüm</translation>
    </message>
    <message>
        <source>Measurement type</source>
        <translation>Ölçüm türü</translation>
    </message>
    <message>
        <source>Point to point measurement</source>
        <translation>Noktadan noktaya ölçüm</translation>
    </message>
    <message>
        <source>Angle measurement</source>
        <translation>Açı ölçümü</translation>
    </message>
    <message>
        <source>Overjet measurement</source>
        <translation>Overjet ölçümü</translation>
    </message>
    <message>
        <source>Overbite measurement</source>
        <translation>Overbite ölçümü</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::MeasurementsTabWidget</name>
    <message>
        <source>Change name</source>
        <translation>Adı değiştir</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Yeni ad:</translation>
    </message>
    <message>
        <source>XML (*.xml)</source>
        <translation>XML (*.xml)</translation>
    </message>
    <message>
        <source>Macro program</source>
        <translation>Makro program</translation>
    </message>
    <message>
        <source>Add new macro</source>
        <translation>Yeni makro ekle</translation>
    </message>
    <message>
        <source>Macro name:</source>
        <translation>Makro adı:</translation>
    </message>
    <message>
        <source>Import macro</source>
        <translation>Makroyu içe aktar</translation>
    </message>
    <message>
        <source>No macro programs could be read from the file %1.</source>
        <translation>%1 dosyasından hiçbir makro program okunamadı.</translation>
    </message>
    <message>
        <source>Export macro</source>
        <translation>Makroyu dışa aktar</translation>
    </message>
    <message>
        <source>The macro program could not be written to the file %1.</source>
        <translation>Makro program %1 dosyasına yazılamadı.</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>Yatay düzlem</translation>
    </message>
    <message>
        <source>Sagittal plane</source>
        <translation>Sagital düzlem</translation>
    </message>
    <message>
        <source>Frontal plane</source>
        <translation>Frontal düzlem</translation>
    </message>
    <message>
        <source>Section by current plane</source>
        <translation>Geçerli düzlemle kesit al</translation>
    </message>
    <message>
        <source>Inverse section</source>
        <translation>Kesiti ters çevir</translation>
    </message>
    <message>
        <source>Reset section</source>
        <translation>Kesiti sıfırla</translation>
    </message>
    <message>
        <source>Add grid planes</source>
        <translation>Izgara düzlemleri ekle</translation>
    </message>
    <message>
        <source>Show brackets</source>
        <translation>Braketleri göster</translation>
    </message>
    <message>
        <source>Point to point measurement</source>
        <translation>Noktadan noktaya ölçüm</translation>
    </message>
    <message>
        <source>Segment measurement</source>
        <translation>Segment ölçümü</translation>
    </message>
    <message>
        <source>Point to plane measurement</source>
        <translation>Noktadan düzleme ölçüm</translation>
    </message>
    <message>
        <source>Angle measurement</source>
        <translation>Açı ölçümü</translation>
    </message>
    <message>
        <source>Plane to plane measurement</source>
        <translation>Düzlemden düzleme ölçüm</translation>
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
        <translation>Oklüzyon ölçümü</translation>
    </message>
    <message>
        <source>Reference point measurement</source>
        <translation>Referans noktası ölçümü</translation>
    </message>
    <message>
        <source>Segment area measurement</source>
        <translation>Segment alanı ölçümü</translation>
    </message>
    <message>
        <source>Add guide</source>
        <translation>Rehber ekle</translation>
    </message>
    <message>
        <source>Remove plane</source>
        <translation>Düzlemi kaldır</translation>
    </message>
    <message>
        <source>Remove all visible planes</source>
        <translation>Tüm görünür düzlemleri kaldır</translation>
    </message>
    <message>
        <source>Set view on plane</source>
        <translation>Görünümü düzleme ayarla</translation>
    </message>
    <message>
        <source>Remove measurement</source>
        <translation>Ölçümü kaldır</translation>
    </message>
    <message>
        <source>Enable adding new points</source>
        <translation>Yeni nokta eklemeyi etkinleştir</translation>
    </message>
    <message>
        <source>Disable adding new points</source>
        <translation>Yeni nokta eklemeyi devre dışı bırak</translation>
    </message>
    <message>
        <source>Show section</source>
        <translation>Kesiti göster</translation>
    </message>
    <message>
        <source>Remove all visible measurements</source>
        <translation>Tüm görünür ölçümleri kaldır</translation>
    </message>
    <message>
        <source>Change the projection of the selected measurement to a plane</source>
        <translation>Seçili ölçümün izdüşümünü bir düzleme değiştir</translation>
    </message>
    <message>
        <source>Project all measurements onto the plane</source>
        <translation>Tüm ölçümleri düzleme izdüşür</translation>
    </message>
    <message>
        <source>Do not display any measurements on plane</source>
        <translation>Düzlem üzerinde hiçbir ölçüm gösterme</translation>
    </message>
    <message>
        <source>Change guide name</source>
        <translation>Rehber adını değiştir</translation>
    </message>
    <message>
        <source>Remove guide</source>
        <translation>Rehberi kaldır</translation>
    </message>
    <message>
        <source>Remove all visible guides</source>
        <translation>Tüm görünür rehberleri kaldır</translation>
    </message>
    <message>
        <source>Add macro</source>
        <translation>Makro ekle</translation>
    </message>
    <message>
        <source>Add macro measurement</source>
        <translation>Makro ölçüm ekle</translation>
    </message>
    <message>
        <source>Remove macro</source>
        <translation>Makroyu kaldır</translation>
    </message>
    <message>
        <source>Do macro measurement</source>
        <translation>Makro ölçümü yap</translation>
    </message>
    <message>
        <source>Change name and type</source>
        <translation>Adı ve türü değiştir</translation>
    </message>
    <message>
        <source>Update macro measurement position</source>
        <translation>Makro ölçüm konumunu güncelle</translation>
    </message>
    <message>
        <source>Clear macro measurement points</source>
        <translation>Makro ölçüm noktalarını temizle</translation>
    </message>
    <message>
        <source>Remove macro measurement</source>
        <translation>Makro ölçümü kaldır</translation>
    </message>
    <message>
        <source>Measurements and planes</source>
        <translation>Ölçümler ve düzlemler</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Makro</translation>
    </message>
    <message>
        <source>Guides</source>
        <translation>Rehberler</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::MenageModelWidget</name>
    <message>
        <source>Rename</source>
        <translation>Yeniden adlandır</translation>
    </message>
    <message>
        <source>Remove selected</source>
        <translation>Seçilenleri kaldır</translation>
    </message>
    <message>
        <source>Manage models</source>
        <translation>Modelleri yönet</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Uyarı!</translation>
    </message>
    <message>
        <source>This operation will delete all notes and photos. Do you want to continue?</source>
        <translation>Bu işlem tüm notları ve fotoğrafları silecek. Devam etmek istiyor musunuz?</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::MessageWidget</name>
    <message>
        <source>Messages</source>
        <translation>İletiler</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>İleri</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ModelInfoDialog</name>
    <message>
        <source>Checksum not found</source>
        <translation>Sağlama toplamı bulunamadı</translation>
    </message>
    <message>
        <source>Checksum details</source>
        <translation>Sağlama toplamı ayrıntıları</translation>
    </message>
    <message>
        <source>Model information</source>
        <translation>Model bilgileri</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Modification counter</source>
        <translation>Değişiklik sayacı</translation>
    </message>
    <message>
        <source>Digital signature</source>
        <translation>Dijital imza</translation>
    </message>
    <message>
        <source>Model is original</source>
        <translation>Model orijinal</translation>
    </message>
    <message>
        <source>Model was modified</source>
        <translation>Model değiştirildi</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::MotionTabWidget</name>
    <message>
        <source>Select library</source>
        <translation>Kitaplık seç</translation>
    </message>
    <message>
        <source>current MotionBar</source>
        <translation>geçerli MotionBar</translation>
    </message>
    <message>
        <source>Apply selected set</source>
        <translation>Seçili seti uygula</translation>
    </message>
    <message>
        <source>Apply MotionBar</source>
        <translation>MotionBar uygula</translation>
    </message>
    <message>
        <source>Distance to edge</source>
        <translation>Kenara mesafe</translation>
    </message>
    <message>
        <source>Use MotionBar</source>
        <translation>MotionBar kullan</translation>
    </message>
    <message>
        <source>MotionBar settings</source>
        <translation>MotionBar ayarları</translation>
    </message>
    <message>
        <source>Set: </source>
        <translation>Set: </translation>
    </message>
    <message>
        <source>Type: </source>
        <translation>Tür: </translation>
    </message>
    <message>
        <source>Ang. correction:</source>
        <translation>Angulasyon düzeltmesi:</translation>
    </message>
    <message>
        <source>Blue Axis</source>
        <translation>Mavi eksen</translation>
    </message>
    <message>
        <source>Yellow Axis</source>
        <translation>Sarı eksen</translation>
    </message>
    <message>
        <source>Red Axis</source>
        <translation>Kırmızı eksen</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>Genel ayarlar</translation>
    </message>
    <message>
        <source>Reset MotionBar</source>
        <translation>MotionBar sıfırla</translation>
    </message>
    <message>
        <source>Auto rotate model</source>
        <translation>Modeli otomatik döndür</translation>
    </message>
    <message>
        <source>Catalog no:</source>
        <translation>Katalog no:</translation>
    </message>
    <message>
        <source>Unaccept</source>
        <translation>Kabulü geri al</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Kabul et</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Uyarı!</translation>
    </message>
    <message>
        <source>Motions libraries are not installed. Motion will not work from this reason.</source>
        <translation>Hareket kitaplıkları yüklü değil. Bu nedenle Motion çalışmayacak.</translation>
    </message>
    <message>
        <source>Teeth do not have a measurements. Motion will not work from this reason.</source>
        <translation>Dişlerin ölçümleri yok. Bu nedenle Motion çalışmayacak.</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Güncel</translation>
    </message>
    <message>
        <source>All teeth</source>
        <translation>Tüm dişler</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Varsayılan</translation>
    </message>
    <message>
        <source>MotionBar position: </source>
        <translation>MotionBar konumu: </translation>
    </message>
    <message>
        <source>One jaw</source>
        <translation>Tek çene</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Mevcut</translation>
    </message>
    <message>
        <source>Replace MotionBar on:</source>
        <translation>MotionBar&apos;ı şunda değiştir:</translation>
    </message>
    <message>
        <source>Select MotionBar set to:</source>
        <translation>MotionBar setini şunun için seçin:</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::NoteInfoDialog</name>
    <message>
        <source>Note information</source>
        <translation>Not bilgileri</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Başlık</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Not</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::NotesTabWidget</name>
    <message>
        <source>General</source>
        <translation>Genel</translation>
    </message>
    <message>
        <source>User notes</source>
        <translation>Kullanıcı notları</translation>
    </message>
    <message>
        <source>Consultation notes</source>
        <translation>Konsültasyon notları</translation>
    </message>
    <message>
        <source>Doctor note</source>
        <translation>Hekim notu</translation>
    </message>
    <message>
        <source>Notes from model directory</source>
        <translation>Model dizinindeki notlar</translation>
    </message>
    <message>
        <source>Show notes only from active model</source>
        <translation>Yalnızca etkin modelin notlarını göster</translation>
    </message>
    <message>
        <source>Attachements</source>
        <translation>Ekler</translation>
    </message>
    <message>
        <source>[The file is longer than 4 MiB; only its beginning is shown.]</source>
        <translation>[Dosya 4 MiB&apos;den büyük; yalnızca başı gösteriliyor.]</translation>
    </message>
    <message>
        <source>Add note</source>
        <translation>Not ekle</translation>
    </message>
    <message>
        <source>The model holds 255 notes of this kind already; no note was added.</source>
        <translation>Model bu türden zaten 255 not içeriyor; not eklenmedi.</translation>
    </message>
    <message>
        <source>Selected note</source>
        <translation>Seçili not</translation>
    </message>
    <message>
        <source>All notes</source>
        <translation>Tüm notlar</translation>
    </message>
    <message>
        <source>Save notes as TXT</source>
        <translation>Notları TXT olarak kaydet</translation>
    </message>
    <message>
        <source>TXT files (*.txt)</source>
        <translation>TXT dosyaları (*.txt)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Unable to open selected file to write</source>
        <translation>Seçilen dosya yazma için açılamıyor</translation>
    </message>
    <message>
        <source>Attachement PDF</source>
        <translation>PDF eki</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF dosyaları (*.pdf)</translation>
    </message>
    <message>
        <source>Attachement</source>
        <translation>Ek</translation>
    </message>
    <message>
        <source>Only PDF attachements are opened; &quot;%1&quot; is not one.</source>
        <translation>Yalnızca PDF ekleri açılır; &quot;%1&quot; bir PDF değil.</translation>
    </message>
    <message>
        <source>The attachement &quot;%1&quot; could not be written to &quot;%2&quot;: %3</source>
        <translation>&quot;%1&quot; eki &quot;%2&quot; konumuna yazılamadı: %3</translation>
    </message>
    <message>
        <source>Remove attachement</source>
        <translation>Eki kaldır</translation>
    </message>
    <message>
        <source>Do you want remove this attachement? Operation can not be undone!</source>
        <translation>Bu eki kaldırmak istiyor musunuz? İşlem geri alınamaz!</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::Object3DPositionHelper</name>
    <message>
        <source>Object position</source>
        <translation>Nesne konumu</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Birimler</translation>
    </message>
    <message>
        <source>(degrees)</source>
        <translation>(derece)</translation>
    </message>
    <message>
        <source>(mm)</source>
        <translation>(mm)</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Döndür</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Ötele</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ObjectPropertiesDialog</name>
    <message>
        <source>Invert</source>
        <translation>Ters çevir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Object propeties</source>
        <translation>Nesne özellikleri</translation>
    </message>
    <message>
        <source>Object name:</source>
        <translation>Nesne adı:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Renk:</translation>
    </message>
    <message>
        <source>Surface:</source>
        <translation>Yüzey:</translation>
    </message>
    <message>
        <source>mm^2</source>
        <translation>mm^2</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Hacim:</translation>
    </message>
    <message>
        <source>mm^3</source>
        <translation>mm^3</translation>
    </message>
    <message>
        <source>Number of faces:</source>
        <translation>Yüz sayısı:</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::Objects3DTabWidget</name>
    <message>
        <source>Objects movements lock</source>
        <translation>Nesne hareket kilidi</translation>
    </message>
    <message>
        <source>Objects grouping lock</source>
        <translation>Nesne gruplama kilidi</translation>
    </message>
    <message>
        <source>Assign object as tooth</source>
        <translation>Nesneyi diş olarak ata</translation>
    </message>
    <message>
        <source>Create group from selected objects</source>
        <translation>Seçili nesnelerden grup oluştur</translation>
    </message>
    <message>
        <source>Add phantom tooth</source>
        <translation>Hayali diş ekle</translation>
    </message>
    <message>
        <source>Unattach attachments</source>
        <translation>Ataşmanları ayır</translation>
    </message>
    <message>
        <source>Smooth faces above plane</source>
        <translation>Düzlemin üstündeki yüzleri yumuşat</translation>
    </message>
    <message>
        <source>Move object up to first contact</source>
        <translation>Nesneyi ilk temasa kadar yukarı taşı</translation>
    </message>
    <message>
        <source>Remove small objects</source>
        <translation>Küçük nesneleri kaldır</translation>
    </message>
    <message>
        <source>Optimization</source>
        <translation>Optimizasyon</translation>
    </message>
    <message>
        <source>Set nerve diameter</source>
        <translation>Sinir çapını ayarla</translation>
    </message>
    <message>
        <source>Set nerve points</source>
        <translation>Sinir noktalarını ayarla</translation>
    </message>
    <message>
        <source>Finish nerve points</source>
        <translation>Sinir noktalarını bitir</translation>
    </message>
    <message>
        <source>Remove all hidden objects</source>
        <translation>Tüm gizli nesneleri kaldır</translation>
    </message>
    <message>
        <source>Show maxilla with teeth only</source>
        <translation>Üst çeneyi yalnızca dişlerle göster</translation>
    </message>
    <message>
        <source>Show mandible with teeth only</source>
        <translation>Alt çeneyi yalnızca dişlerle göster</translation>
    </message>
    <message>
        <source>Create group from all visible objects</source>
        <translation>Tüm görünür nesnelerden grup oluştur</translation>
    </message>
    <message>
        <source>Create group from visible objects</source>
        <translation>Görünür nesnelerden grup oluştur</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Saydamlık</translation>
    </message>
    <message>
        <source>Roots adjustemnts</source>
        <translation>Kök ayarları</translation>
    </message>
    <message>
        <source>Use pivot point transformations</source>
        <translation>Pivot noktasına göre dönüşümleri kullan</translation>
    </message>
    <message>
        <source>Object rotation</source>
        <translation>Nesne dönmesi</translation>
    </message>
    <message>
        <source>Object panning</source>
        <translation>Nesne kaydırma</translation>
    </message>
    <message>
        <source>Reset transformation</source>
        <translation>Dönüşümü sıfırla</translation>
    </message>
    <message>
        <source>Cut error</source>
        <translation>Kesme hatası</translation>
    </message>
    <message>
        <source>Add error</source>
        <translation>Ekleme hatası</translation>
    </message>
    <message>
        <source>Error during geometry cut</source>
        <translation>Geometri kesilirken hata</translation>
    </message>
    <message>
        <source>Error during geometry add</source>
        <translation>Geometri eklenirken hata</translation>
    </message>
    <message>
        <source>Change object name</source>
        <translation>Nesne adını değiştir</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Yeni ad:</translation>
    </message>
    <message>
        <source>Change group name</source>
        <translation>Grup adını değiştir</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Grup adı</translation>
    </message>
    <message>
        <source>Enter new group name : </source>
        <translation>Yeni grup adını girin : </translation>
    </message>
    <message>
        <source>%1 is already in the scene.</source>
        <translation>%1 zaten sahnede.</translation>
    </message>
    <message>
        <source>Export object</source>
        <translation>Nesneyi dışa aktar</translation>
    </message>
    <message>
        <source>Exporting STL file...</source>
        <translation>STL dosyası dışa aktarılıyor...</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>Dışa aktarma hatası</translation>
    </message>
    <message>
        <source>Error during file export</source>
        <translation>Dosya dışa aktarılırken hata</translation>
    </message>
    <message>
        <source>Confirm upload</source>
        <translation>Yüklemeyi onayla</translation>
    </message>
    <message>
        <source>Please confirm that you would like to upload &quot;%1&quot;</source>
        <translation>Lütfen &quot;%1&quot; öğesini yüklemek istediğinizi onaylayın</translation>
    </message>
    <message>
        <source>Exporting STL file to upload...</source>
        <translation>Yüklenecek STL dosyası dışa aktarılıyor...</translation>
    </message>
    <message>
        <source>File upload</source>
        <translation>Dosya yükleme</translation>
    </message>
    <message>
        <source>Object exported. Do not turn off computer before next message will appear.
Please check you mailbox in next 1 hour</source>
        <translation>Nesne dışa aktarıldı. Bir sonraki ileti görünene kadar bilgisayarı kapatmayın.
Lütfen bir saat içinde posta kutunuzu kontrol edin</translation>
    </message>
    <message>
        <source>Face treshold:</source>
        <translation>Yüz eşiği:</translation>
    </message>
    <message>
        <source>Change nerve diameter</source>
        <translation>Sinir çapını değiştir</translation>
    </message>
    <message>
        <source>Diameter:</source>
        <translation>Çap:</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Değiştir</translation>
    </message>
    <message>
        <source>Selected tooth exist. Do you want replace present tooth?</source>
        <translation>Seçili diş var. Mevcut dişi değiştirmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Tooth: </source>
        <translation>Diş: </translation>
    </message>
    <message>
        <source>(Phantom)</source>
        <translation>(Hayali)</translation>
    </message>
    <message>
        <source>The phantom of tooth %1 could not be made.</source>
        <translation>%1 dişinin hayali dişi oluşturulamadı.</translation>
    </message>
    <message>
        <source>Nerve</source>
        <translation>Sinir</translation>
    </message>
    <message>
        <source>Object movements lock</source>
        <translation>Nesne hareket kilidi</translation>
    </message>
    <message>
        <source>Object grouping lock</source>
        <translation>Nesne gruplama kilidi</translation>
    </message>
    <message>
        <source>Object movements are already locked!</source>
        <translation>Nesne hareketleri zaten kilitli!</translation>
    </message>
    <message>
        <source>Object grouping are already locked!</source>
        <translation>Nesne gruplama zaten kilitli!</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::OptimizeDialog</name>
    <message>
        <source>Optimization</source>
        <translation>Optimizasyon</translation>
    </message>
    <message>
        <source>Face treshold:</source>
        <translation>Yüz eşiği:</translation>
    </message>
    <message>
        <source>Min angle:</source>
        <translation>En küçük açı:</translation>
    </message>
    <message>
        <source>Min triangle edge:</source>
        <translation>En küçük üçgen kenarı:</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::OrientationTabWidget</name>
    <message>
        <source>Pick orientation points</source>
        <translation>Yönlendirme noktalarını seçin</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Frankfort plane:</source>
        <translation>Frankfort düzlemi:</translation>
    </message>
    <message>
        <source>Two Porion points</source>
        <translation>İki Porion noktası</translation>
    </message>
    <message>
        <source>Two Orbitale points</source>
        <translation>İki Orbitale noktası</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Ön</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Sağ</translation>
    </message>
    <message>
        <source>Natural head positioning</source>
        <translation>Doğal baş pozisyonu</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PARIndexBuccalOcclusionWidget</name>
    <message>
        <source>PAR Index buccal occlusion</source>
        <translation>PAR indeksi bukkal oklüzyon</translation>
    </message>
    <message>
        <source>Antero - posterior</source>
        <translation>Ön-arka</translation>
    </message>
    <message>
        <source>Good interdigitation Class I,II and III</source>
        <translation>Sınıf I, II ve III&apos;te iyi interdijitasyon</translation>
    </message>
    <message>
        <source>Less than half unit discrepancy</source>
        <translation>Yarım birimden az uyumsuzluk</translation>
    </message>
    <message>
        <source>Half a unit discrepancy (cusp to cusp)</source>
        <translation>Yarım birim uyumsuzluk (tüberkül tüberküle)</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Dikey</translation>
    </message>
    <message>
        <source>No discrepancy in intercuspation</source>
        <translation>Interküspidasyonda uyumsuzluk yok</translation>
    </message>
    <message>
        <source>Lateral open bite on at least two teeth greater than 2mm</source>
        <translation>En az iki dişte 2 mm&apos;den büyük lateral açık kapanış</translation>
    </message>
    <message>
        <source>Transverse</source>
        <translation>Transversal</translation>
    </message>
    <message>
        <source>No cross-bite</source>
        <translation>Çapraz kapanış yok</translation>
    </message>
    <message>
        <source>Cross-bite tendency</source>
        <translation>Çapraz kapanış eğilimi</translation>
    </message>
    <message>
        <source>Single tooth in cross-bite</source>
        <translation>Tek diş çapraz kapanışta</translation>
    </message>
    <message>
        <source>More than one tooth in cross-bite</source>
        <translation>Birden fazla diş çapraz kapanışta</translation>
    </message>
    <message>
        <source>More than one tooth in scissor bite</source>
        <translation>Birden fazla diş makas kapanışta</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PARIndexCenterlineWidget</name>
    <message>
        <source>PAR Index centerline</source>
        <translation>PAR indeksi orta hat</translation>
    </message>
    <message>
        <source>Centerline</source>
        <translation>Orta hat</translation>
    </message>
    <message>
        <source>Coincident and up to one-quarter lower incisor width</source>
        <translation>Çakışık ve alt kesici genişliğinin dörtte birine kadar</translation>
    </message>
    <message>
        <source>One-quarter to one-half lower incisor width</source>
        <translation>Alt kesici genişliğinin dörtte birinden yarısına kadar</translation>
    </message>
    <message>
        <source>Greater than one-half lower incisor width</source>
        <translation>Alt kesici genişliğinin yarısından fazla</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PARIndexOverbiteWidget</name>
    <message>
        <source>PAR Index overbite</source>
        <translation>PAR indeksi overbite</translation>
    </message>
    <message>
        <source>Open bite</source>
        <translation>Açık kapanış</translation>
    </message>
    <message>
        <source>No open bite</source>
        <translation>Açık kapanış yok</translation>
    </message>
    <message>
        <source>From measurement</source>
        <translation>Ölçümden</translation>
    </message>
    <message>
        <source>Make overbite</source>
        <translation>Overbite yap</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Overbite</translation>
    </message>
    <message>
        <source>Less than or equal to one third coverage of the lower incisor</source>
        <translation>Alt kesicinin üçte birine eşit veya daha az örtülmesi</translation>
    </message>
    <message>
        <source>Greater than one-third, but less than two-thirds coverage of the lower incisor</source>
        <translation>Alt kesicinin üçte birinden fazla ama üçte ikisinden az örtülmesi</translation>
    </message>
    <message>
        <source>Greater then two-thirds coverage of the lower incisor</source>
        <translation>Alt kesicinin üçte ikisinden fazla örtülmesi</translation>
    </message>
    <message>
        <source>Greater than or equal of full tooth coverage</source>
        <translation>Dişin tamamına eşit veya daha fazla örtülme</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Göster</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PARIndexOverjetWidget</name>
    <message>
        <source>PAR Index overjet</source>
        <translation>PAR indeksi overjet</translation>
    </message>
    <message>
        <source>Overjet</source>
        <translation>Overjet</translation>
    </message>
    <message>
        <source>From measurement</source>
        <translation>Ölçümden</translation>
    </message>
    <message>
        <source>Make overjet</source>
        <translation>Overjet yap</translation>
    </message>
    <message>
        <source>Anterior cross bites</source>
        <translation>Ön çapraz kapanışlar</translation>
    </message>
    <message>
        <source>No discrepancy</source>
        <translation>Uyumsuzluk yok</translation>
    </message>
    <message>
        <source>One or more teeth edge to edge</source>
        <translation>Bir veya daha fazla diş başa baş</translation>
    </message>
    <message>
        <source>One single tooth in cross-bite</source>
        <translation>Tek diş çapraz kapanışta</translation>
    </message>
    <message>
        <source>Two teeth in cross-bite</source>
        <translation>İki diş çapraz kapanışta</translation>
    </message>
    <message>
        <source>More than two teeth in cross-bite</source>
        <translation>İkiden fazla diş çapraz kapanışta</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Göster</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PARIndexSegmentSumWidget</name>
    <message>
        <source>PAR Index segment</source>
        <translation>PAR indeksi segment</translation>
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
        <translation>Üst çene implant konumlandırması</translation>
    </message>
    <message>
        <source>Mandible implant positioning</source>
        <translation>Alt çene implant konumlandırması</translation>
    </message>
    <message>
        <source>Change size</source>
        <translation>Boyutu değiştir</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Boyut:</translation>
    </message>
    <message>
        <source>Th:</source>
        <translation>Kal.:</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Değer</translation>
    </message>
    <message>
        <source>Hu</source>
        <translation>HU</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>Keskinleştir</translation>
    </message>
    <message>
        <source>Add implant</source>
        <translation>İmplant ekle</translation>
    </message>
    <message>
        <source>Add mandible implant</source>
        <translation>Alt çene implantı ekle</translation>
    </message>
    <message>
        <source>Add maxilla implant</source>
        <translation>Üst çene implantı ekle</translation>
    </message>
    <message>
        <source>Add point after</source>
        <translation>Arkasına nokta ekle</translation>
    </message>
    <message>
        <source>Add point before</source>
        <translation>Önüne nokta ekle</translation>
    </message>
    <message>
        <source>Finish nerve points</source>
        <translation>Sinir noktalarını bitir</translation>
    </message>
    <message>
        <source>Remove point</source>
        <translation>Noktayı kaldır</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PanoramicWidget</name>
    <message>
        <source>Change thickness</source>
        <translation>Kalınlığı değiştir</translation>
    </message>
    <message>
        <source>Thickness:</source>
        <translation>Kalınlık:</translation>
    </message>
    <message>
        <source>Change distanse between slices</source>
        <translation>Kesitler arası mesafeyi değiştir</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Mesafe:</translation>
    </message>
    <message>
        <source>Th:</source>
        <translation>Kal.:</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Sl:</source>
        <translation>Mes.:</translation>
    </message>
    <message>
        <source>MPR</source>
        <translation>MPR</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Değer</translation>
    </message>
    <message>
        <source>Hu</source>
        <translation>HU</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>Keskinleştir</translation>
    </message>
    <message>
        <source>[mm]</source>
        <translation>[mm]</translation>
    </message>
    <message>
        <source>Add implant</source>
        <translation>İmplant ekle</translation>
    </message>
    <message>
        <source>Add mandible implant</source>
        <translation>Alt çene implantı ekle</translation>
    </message>
    <message>
        <source>Add maxilla implant</source>
        <translation>Üst çene implantı ekle</translation>
    </message>
    <message>
        <source>Add point after</source>
        <translation>Arkasına nokta ekle</translation>
    </message>
    <message>
        <source>Add point before</source>
        <translation>Önüne nokta ekle</translation>
    </message>
    <message>
        <source>Finish nerve points</source>
        <translation>Sinir noktalarını bitir</translation>
    </message>
    <message>
        <source>Remove point</source>
        <translation>Noktayı kaldır</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PasswordDialog</name>
    <message>
        <source>Ok</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>Repeat password</source>
        <translation>Parolayı yinele</translation>
    </message>
    <message>
        <source>Password is too short (at least 5 characters)!</source>
        <translation>Parola çok kısa (en az 5 karakter)!</translation>
    </message>
    <message>
        <source>Passwords do not match!</source>
        <translation>Parolalar eşleşmiyor!</translation>
    </message>
    <message>
        <source>Password is incorrect!</source>
        <translation>Parola yanlış!</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PersonalInformationDialog</name>
    <message>
        <source>Personal information</source>
        <translation>Kişisel bilgiler</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Genel</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Ad:</translation>
    </message>
    <message>
        <source>Surname:</source>
        <translation>Soyadı:</translation>
    </message>
    <message>
        <source>PESEL:</source>
        <translation>Kimlik numarası:</translation>
    </message>
    <message>
        <source>Born</source>
        <translation>Doğum</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Tarih:</translation>
    </message>
    <message>
        <source>Place:</source>
        <translation>Yer:</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>İletişim</translation>
    </message>
    <message>
        <source>Phone:</source>
        <translation>Telefon:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-posta:</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Not</translation>
    </message>
    <message>
        <source>Questionnaire</source>
        <translation>Anket</translation>
    </message>
    <message>
        <source>Questionnaire no filled yet</source>
        <translation>Anket henüz doldurulmadı</translation>
    </message>
    <message>
        <source>Fill data from pool</source>
        <translation>Kayıtlı verilerden doldur</translation>
    </message>
    <message>
        <source>Adress</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Sokak</translation>
    </message>
    <message>
        <source>House</source>
        <translation>Bina no</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Şehir</translation>
    </message>
    <message>
        <source>Post code</source>
        <translation>Posta kodu</translation>
    </message>
    <message>
        <source>Treatment</source>
        <translation>Tedavi</translation>
    </message>
    <message>
        <source>Treatment completed</source>
        <translation>Tedavi tamamlandı</translation>
    </message>
    <message>
        <source>Treatment start</source>
        <translation>Tedavi başlangıcı</translation>
    </message>
    <message>
        <source>Treatment end</source>
        <translation>Tedavi bitişi</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Fotoğraf</translation>
    </message>
    <message>
        <source>Pick photo from model pictures</source>
        <translation>Fotoğrafı model resimlerinden seç</translation>
    </message>
    <message>
        <source>Pick photo from disc</source>
        <translation>Fotoğrafı diskten seç</translation>
    </message>
    <message>
        <source>Document archive</source>
        <translation>Belge arşivi</translation>
    </message>
    <message>
        <source>Add scan</source>
        <translation>Tarama ekle</translation>
    </message>
    <message>
        <source>Open patient model</source>
        <translation>Hasta modelini aç</translation>
    </message>
    <message>
        <source>Guardians</source>
        <translation>Veliler</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Çık</translation>
    </message>
    <message>
        <source>Nowy pacjent</source>
        <translation>Yeni hasta</translation>
    </message>
    <message>
        <source>Patient:</source>
        <translation>Hasta:</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>ayarlanmadı</translation>
    </message>
    <message>
        <source>Quit without saving</source>
        <translation>Kaydetmeden çık</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>Resim seç</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Select picture</source>
        <translation>Resim seç</translation>
    </message>
    <message>
        <source>Image files (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</source>
        <translation>Resim dosyaları (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</translation>
    </message>
    <message>
        <source>Add picture to the model</source>
        <translation>Modele resim ekle</translation>
    </message>
    <message>
        <source>File load error. Format is not recognizable.</source>
        <translation>Dosya yükleme hatası. Biçim tanınmıyor.</translation>
    </message>
    <message>
        <source>Please fill at least name and surname fields!</source>
        <translation>Lütfen en az ad ve soyadı alanlarını doldurun!</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Uyarı!</translation>
    </message>
    <message>
        <source>Do you really want to add this patient without telephone number?</source>
        <translation>Bu hastayı telefon numarası olmadan eklemek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Confirm quiting</source>
        <translation>Çıkışı onayla</translation>
    </message>
    <message>
        <source>Are you sure you want to quit without saving?</source>
        <translation>Kaydetmeden çıkmak istediğinizden emin misiniz?</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PhantomToothDialog</name>
    <message>
        <source>Use phantom</source>
        <translation>Hayali diş kullan</translation>
    </message>
    <message>
        <source>Use cuboid</source>
        <translation>Dikdörtgenler prizması kullan</translation>
    </message>
    <message>
        <source>Use mirrored</source>
        <translation>Aynalananı kullan</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Kabul et</translation>
    </message>
    <message>
        <source>Choose phantom teeth</source>
        <translation>Hayali dişleri seç</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Diş %1</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PictureInfoDialog</name>
    <message>
        <source>Picture information</source>
        <translation>Resim bilgileri</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Önek</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Açıklama</translation>
    </message>
    <message>
        <source>Append name</source>
        <translation>Ad ekle</translation>
    </message>
    <message>
        <source>Allow add predefined name to file name</source>
        <translation>Dosya adına önceden tanımlı ad eklemeye izin ver</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibre et</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Kırp</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Döndür</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Ayar</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Bitir</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>İleri</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Cancel all</source>
        <translation>Tümünü iptal et</translation>
    </message>
    <message>
        <source>Crop picture</source>
        <translation>Resmi kırp</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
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
        <translation>Fotoğraf çek</translation>
    </message>
    <message>
        <source>Add picture</source>
        <translation>Resim ekle</translation>
    </message>
    <message>
        <source>Export picture</source>
        <translation>Resmi dışa aktar</translation>
    </message>
    <message>
        <source>Export all pictures</source>
        <translation>Tüm resimleri dışa aktar</translation>
    </message>
    <message>
        <source>Calibrate picture</source>
        <translation>Resmi kalibre et</translation>
    </message>
    <message>
        <source>Crop picture</source>
        <translation>Resmi kırp</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Döndür</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Set as smile design</source>
        <translation>Gülüş tasarımı olarak ayarla</translation>
    </message>
    <message>
        <source>Set as personal</source>
        <translation>Kişisel olarak ayarla</translation>
    </message>
    <message>
        <source>Print picture</source>
        <translation>Resmi yazdır</translation>
    </message>
    <message>
        <source>Show external pictures</source>
        <translation>Harici resimleri göster</translation>
    </message>
    <message>
        <source>Show pictures from model directory</source>
        <translation>Model dizinindeki resimleri göster</translation>
    </message>
    <message>
        <source>Show pictures only from active model</source>
        <translation>Yalnızca etkin modelin resimlerini göster</translation>
    </message>
    <message>
        <source>Generate cephalometry picture</source>
        <translation>Sefalometri resmi oluştur</translation>
    </message>
    <message>
        <source>Set as cephalogram</source>
        <translation>Sefalogram olarak ayarla</translation>
    </message>
    <message>
        <source>Change picture name and description</source>
        <translation>Resim adını ve açıklamasını değiştir</translation>
    </message>
    <message>
        <source>Remove picture</source>
        <translation>Resmi kaldır</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Sola döndür</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Sağa döndür</translation>
    </message>
    <message>
        <source>Mirror horizontaly</source>
        <translation>Yatay aynala</translation>
    </message>
    <message>
        <source>Mirror verticaly</source>
        <translation>Dikey aynala</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Yukarı taşı</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Aşağı taşı</translation>
    </message>
    <message>
        <source>Show as floating window</source>
        <translation>Kayan pencere olarak göster</translation>
    </message>
    <message>
        <source>Compare with model</source>
        <translation>Modelle karşılaştır</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Arka plan</translation>
    </message>
    <message>
        <source>Foreground</source>
        <translation>Ön plan</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Sağ</translation>
    </message>
    <message>
        <source>Reset picture planes</source>
        <translation>Resim düzlemlerini sıfırla</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; cannot be a file name: it must not be empty or hold &quot;/&quot;, &quot;\&quot;, &quot;..&quot; or control characters.</source>
        <translation>&quot;%1&quot; adı bir dosya adı olamaz: boş olmamalı ve &quot;/&quot;, &quot;\&quot;, &quot;..&quot; veya denetim karakterleri içermemelidir.</translation>
    </message>
    <message>
        <source>Picture name</source>
        <translation>Resim adı</translation>
    </message>
    <message>
        <source>Picture already exists</source>
        <translation>Resim zaten var</translation>
    </message>
    <message>
        <source>Please change name of the picture</source>
        <translation>Lütfen resmin adını değiştirin</translation>
    </message>
    <message>
        <source>The picture file %1 could not be renamed.</source>
        <translation>%1 resim dosyası yeniden adlandırılamadı.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Soru</translation>
    </message>
    <message>
        <source>Do you want delete picture &quot;%1&quot;?</source>
        <translation>&quot;%1&quot; resmini silmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>The picture file %1 could not be removed.</source>
        <translation>%1 resim dosyası kaldırılamadı.</translation>
    </message>
    <message>
        <source>Selected picture</source>
        <translation>Seçili resim</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Apply to new</source>
        <translation>Yenilere uygula</translation>
    </message>
    <message>
        <source>The picture of the view could not be saved to %1.</source>
        <translation>Görünümün resmi %1 konumuna kaydedilemedi.</translation>
    </message>
    <message>
        <source>No temporary file can be made in %1.</source>
        <translation>%1 içinde geçici dosya oluşturulamıyor.</translation>
    </message>
    <message>
        <source>Add picture to the model</source>
        <translation>Modele resim ekle</translation>
    </message>
    <message>
        <source>File load error</source>
        <translation>Dosya yükleme hatası</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)</source>
        <translation>Resim dosyaları (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)</translation>
    </message>
    <message>
        <source>File load error. Format is not recognizable.</source>
        <translation>Dosya yükleme hatası. Biçim tanınmıyor.</translation>
    </message>
    <message>
        <source>Image files (*.%1)</source>
        <translation>Resim dosyaları (*.%1)</translation>
    </message>
    <message>
        <source>File save error: %1</source>
        <translation>Dosya kaydetme hatası: %1</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PictureWidget</name>
    <message>
        <source>Head</source>
        <translation>Baş</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>Ayaklar</translation>
    </message>
    <message>
        <source>Posterior</source>
        <translation>Arka</translation>
    </message>
    <message>
        <source>Anterior</source>
        <translation>Ön</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PlaneToPlaneMeasurementWidget</name>
    <message>
        <source>Plane to plane measurement</source>
        <translation>Düzlemden düzleme ölçüm</translation>
    </message>
    <message>
        <source>First plane</source>
        <translation>Birinci düzlem</translation>
    </message>
    <message>
        <source>Second plane</source>
        <translation>İkinci düzlem</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ProjectOnPlaneWidget</name>
    <message>
        <source>Project on plane</source>
        <translation>Düzleme izdüşür</translation>
    </message>
    <message>
        <source>Project measurements on plane</source>
        <translation>Ölçümleri düzleme izdüşür</translation>
    </message>
    <message>
        <source>Project maxilla teeth measurements on plane</source>
        <translation>Üst çene diş ölçümlerini düzleme izdüşür</translation>
    </message>
    <message>
        <source>Project mandible teeth measurements on plane</source>
        <translation>Alt çene diş ölçümlerini düzleme izdüşür</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>none</source>
        <translation>yok</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::RotatePictureWidget</name>
    <message>
        <source>Rotate</source>
        <translation>Döndür</translation>
    </message>
    <message>
        <source>Crop automaticly</source>
        <translation>Otomatik kırp</translation>
    </message>
    <message>
        <source>Mirror verticaly</source>
        <translation>Dikey aynala</translation>
    </message>
    <message>
        <source>Mirror horizontaly</source>
        <translation>Yatay aynala</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Sağa döndür</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Sola döndür</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::RusianCardWizard</name>
    <message>
        <source>Pick photo from model pictures</source>
        <translation>Fotoğrafı model resimlerinden seç</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>Resim seç</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::RusianPluginTabWidget</name>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>No cephalometry has been made</source>
        <translation>Hiç sefalometri yapılmadı</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::STLImportDialog</name>
    <message>
        <source>Center 3D geometry</source>
        <translation>3B geometriyi ortala</translation>
    </message>
    <message>
        <source>Invert 3D geometry</source>
        <translation>3B geometriyi ters çevir</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>STL Import options</source>
        <translation>STL içe aktarma seçenekleri</translation>
    </message>
    <message>
        <source>Select file import options</source>
        <translation>Dosya içe aktarma seçeneklerini seçin</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Ölçek:</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::SavePrintToFileDialog</name>
    <message>
        <source>File format</source>
        <translation>Dosya biçimi</translation>
    </message>
    <message>
        <source>Save to CSV</source>
        <translation>CSV olarak kaydet</translation>
    </message>
    <message>
        <source>Save to PDF</source>
        <translation>PDF olarak kaydet</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ScanBodiesLibraryDialog</name>
    <message>
        <source>Scan bodies library</source>
        <translation>Tarama gövdesi kitaplığı</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Ara</translation>
    </message>
    <message>
        <source>Use Scan body</source>
        <translation>Tarama gövdesini kullan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Scan bodies import</source>
        <translation>Tarama gövdesi içe aktarma</translation>
    </message>
    <message>
        <source>Found %1 scan bodies ready to import</source>
        <translation>İçe aktarılmaya hazır %1 tarama gövdesi bulundu</translation>
    </message>
    <message>
        <source>Error during importing library</source>
        <translation>Kitaplık içe aktarılırken hata</translation>
    </message>
    <message>
        <source>Imported %1 scan bodies.
Skiped %2 scan bodies.
Overwritten %3 scan bodies.</source>
        <translation>%1 tarama gövdesi içe aktarıldı.
%2 tarama gövdesi atlandı.
%3 tarama gövdesinin üzerine yazıldı.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ScrollTextWidget</name>
    <message>
        <source>Edit note</source>
        <translation>Notu düzenle</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::SelectionTabWidget</name>
    <message>
        <source>Selection</source>
        <translation>Seçim</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Başlat</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Ters çevir</translation>
    </message>
    <message>
        <source>Brush size:</source>
        <translation>Fırça boyutu:</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::SemiAutomaticSetupDialog</name>
    <message>
        <source>Semi automatic setup settings</source>
        <translation>Yarı otomatik kurulum ayarları</translation>
    </message>
    <message>
        <source>Current contour length: </source>
        <translation>Geçerli kontur uzunluğu: </translation>
    </message>
    <message>
        <source>Current width 3-3: </source>
        <translation>Geçerli genişlik 3-3: </translation>
    </message>
    <message>
        <source>Current width 6-6: </source>
        <translation>Geçerli genişlik 6-6: </translation>
    </message>
    <message>
        <source>Current height: </source>
        <translation>Geçerli yükseklik: </translation>
    </message>
    <message>
        <source>Current length: </source>
        <translation>Geçerli uzunluk: </translation>
    </message>
    <message>
        <source>Upper arch</source>
        <translation>Üst ark</translation>
    </message>
    <message>
        <source>Lower arch</source>
        <translation>Alt ark</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Başlat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Select brackets library</source>
        <translation>Braket kitaplığını seç</translation>
    </message>
    <message>
        <source>Brackets</source>
        <translation>Braketler</translation>
    </message>
    <message>
        <source>Please select bracket set for upper arch</source>
        <translation>Lütfen üst ark için braket setini seçin</translation>
    </message>
    <message>
        <source>Please select bracket set for lower arch</source>
        <translation>Lütfen alt ark için braket setini seçin</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::SendFeedbackDialog</name>
    <message>
        <source>Send feedback</source>
        <translation>Geri bildirim gönder</translation>
    </message>
    <message>
        <source> User info </source>
        <translation> Kullanıcı bilgileri </translation>
    </message>
    <message>
        <source> Feedback info </source>
        <translation> Geri bildirim bilgileri </translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Ad:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-posta:</translation>
    </message>
    <message>
        <source>Telephone:</source>
        <translation>Telefon:</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>Konu:</translation>
    </message>
    <message>
        <source>Send this feedback also to my email</source>
        <translation>Bu geri bildirimi e-postama da gönder</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Gönder</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Email error</source>
        <translation>E-posta hatası</translation>
    </message>
    <message>
        <source>Email is incorrect. Please check and enter again</source>
        <translation>E-posta yanlış. Lütfen kontrol edip yeniden girin</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Sunucu</translation>
    </message>
    <message>
        <source>The mail account is not set up.</source>
        <translation>E-posta hesabı ayarlanmamış.</translation>
    </message>
    <message>
        <source>Message sent!

</source>
        <translation>İleti gönderildi!

</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ShortcutsDialog</name>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Assign</source>
        <translation>Ata</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>Varsayılana sıfırla</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Tamam</translation>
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
        <translation>Kısayolları tanımla</translation>
    </message>
    <message>
        <source>Assign new shortcut</source>
        <translation>Yeni kısayol ata</translation>
    </message>
    <message>
        <source>Shortcut for selected operation:</source>
        <translation>Seçili işlemin kısayolu:</translation>
    </message>
    <message>
        <source>New shortcut is already assigned to:</source>
        <translation>Yeni kısayol zaten şuna atanmış:</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ShownModelName</name>
    <message>
        <source>SETUP</source>
        <translation>KURULUM</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::SurgeryTabWidget</name>
    <message>
        <source>Cut 3D object by planes</source>
        <translation>3B nesneyi düzlemlerle kes</translation>
    </message>
    <message>
        <source>Cut (inside)</source>
        <translation>Kes (iç)</translation>
    </message>
    <message>
        <source>Cut (outside)</source>
        <translation>Kes (dış)</translation>
    </message>
    <message>
        <source>Cut (upper part)</source>
        <translation>Kes (üst kısım)</translation>
    </message>
    <message>
        <source>Cut (lower part)</source>
        <translation>Kes (alt kısım)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>No point of the cutting polygon is picked yet. Pick its points with right clicks in a 3D view.</source>
        <translation>Kesme çokgeninin henüz hiçbir noktası seçilmedi. Noktalarını bir 3B görünümde sağ tıklayarak seçin.</translation>
    </message>
    <message>
        <source>The edge from the last point back to the first crosses another edge of the polygon. Cancel and pick the points again.</source>
        <translation>Son noktadan ilk noktaya giden kenar çokgenin başka bir kenarıyla kesişiyor. İptal edip noktaları yeniden seçin.</translation>
    </message>
    <message>
        <source>Check if plane &apos;back&apos; and &apos;front&apos; positions are outside object structure</source>
        <translation>&apos;Arka&apos; ve &apos;ön&apos; düzlem konumlarının nesne yapısının dışında olup olmadığını kontrol edin</translation>
    </message>
    <message>
        <source>Cutting 3D object error</source>
        <translation>3B nesne kesme hatası</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::SurgicalGuideDialog</name>
    <message>
        <source>Surgical Guide</source>
        <translation>Cerrahi rehber</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Patient name</source>
        <translation>Hasta adı</translation>
    </message>
    <message>
        <source>Journal number</source>
        <translation>Dosya numarası</translation>
    </message>
    <message>
        <source>Virtual surgery plan type</source>
        <translation>Sanal cerrahi plan türü</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Üst çene</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Alt çene</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Her ikisi</translation>
    </message>
    <message>
        <source>Lower jaw objects</source>
        <translation>Alt çene nesneleri</translation>
    </message>
    <message>
        <source>Before treatment objects</source>
        <translation>Tedavi öncesi nesneler</translation>
    </message>
    <message>
        <source>After treatment objects</source>
        <translation>Tedavi sonrası nesneler</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Yazdır</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::TabVisibility</name>
    <message>
        <source>Move tab up</source>
        <translation>Sekmeyi yukarı taşı</translation>
    </message>
    <message>
        <source>Move tab down</source>
        <translation>Sekmeyi aşağı taşı</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::TakePictureDialog</name>
    <message>
        <source>Take picture</source>
        <translation>Fotoğraf çek</translation>
    </message>
    <message>
        <source>Picture location</source>
        <translation>Resim konumu</translation>
    </message>
    <message>
        <source>Inside model file</source>
        <translation>Model dosyasının içinde</translation>
    </message>
    <message>
        <source>In global picture directory</source>
        <translation>Genel resim dizininde</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Açıklama</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>Keep proportion</source>
        <translation>Oranı koru</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Piksel</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>İnç</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Genişlik</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Yükseklik</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kalite</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Düşük</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Yüksek</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::TeethSegmentationBatchDialog</name>
    <message>
        <source>Add files</source>
        <translation>Dosya ekle</translation>
    </message>
    <message>
        <source>Remove unselected files</source>
        <translation>Seçilmemiş dosyaları kaldır</translation>
    </message>
    <message>
        <source>Select none</source>
        <translation>Hiçbirini seçme</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Teeth segmentation batch mode</source>
        <translation>Toplu diş segmentasyonu modu</translation>
    </message>
    <message>
        <source>Added files</source>
        <translation>Eklenen dosyalar</translation>
    </message>
    <message>
        <source>Adding files to batch mode</source>
        <translation>Toplu moda dosya ekleniyor</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Tümünü seç</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::TextureQualityDialog</name>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Low quality</source>
        <translation>Düşük kalite</translation>
    </message>
    <message>
        <source>Standard quality</source>
        <translation>Standart kalite</translation>
    </message>
    <message>
        <source>High quality (requires more VRAM on graphics card)</source>
        <translation>Yüksek kalite (ekran kartında daha fazla VRAM gerektirir)</translation>
    </message>
    <message>
        <source>Volume texture quality</source>
        <translation>Hacim dokusu kalitesi</translation>
    </message>
    <message>
        <source>Select quality of volume visualization</source>
        <translation>Hacim görselleştirme kalitesini seçin</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::TipDialog</name>
    <message>
        <source>Tips</source>
        <translation>İpuçları</translation>
    </message>
    <message>
        <source>Show tips</source>
        <translation>İpuçlarını göster</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ToothChart</name>
    <message>
        <source>Tooth %1</source>
        <translation>Diş %1</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ToothColorPicker</name>
    <message>
        <source>Tooth color</source>
        <translation>Diş rengi</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Palet</translation>
    </message>
    <message>
        <source>Apply to all teeth</source>
        <translation>Tüm dişlere uygula</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Custom color</source>
        <translation>Özel renk</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::TreatmentScheduleWizard</name>
    <message>
        <source>Treatment schedule</source>
        <translation>Tedavi planı</translation>
    </message>
    <message>
        <source>1. Main problem</source>
        <translation>1. Ana sorun</translation>
    </message>
    <message>
        <source>2. Do this person need pre-treatment orthodontic?</source>
        <translation>2. Bu kişinin ortodonti öncesi tedaviye ihtiyacı var mı?</translation>
    </message>
    <message>
        <source>3. Diagnosis</source>
        <translation>3. Tanı</translation>
    </message>
    <message>
        <source>4. Treatment schedule</source>
        <translation>4. Tedavi planı</translation>
    </message>
    <message>
        <source>5. Other info</source>
        <translation>5. Diğer bilgiler</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Aparey adı</translation>
    </message>
    <message>
        <source>Device time</source>
        <translation>Aparey süresi</translation>
    </message>
    <message>
        <source>Add device</source>
        <translation>Aparey ekle</translation>
    </message>
    <message>
        <source>Save device</source>
        <translation>Apareyi kaydet</translation>
    </message>
    <message>
        <source>Remove selected device</source>
        <translation>Seçili apareyi kaldır</translation>
    </message>
    <message>
        <source>Please fill device&apos;s name</source>
        <translation>Lütfen aparey adını girin</translation>
    </message>
    <message>
        <source>Add device info</source>
        <translation>Aparey bilgisi ekle</translation>
    </message>
    <message>
        <source>Wire name</source>
        <translation>Tel adı</translation>
    </message>
    <message>
        <source>Wire time</source>
        <translation>Tel süresi</translation>
    </message>
    <message>
        <source>Add Wire</source>
        <translation>Tel ekle</translation>
    </message>
    <message>
        <source>Save Wire</source>
        <translation>Teli kaydet</translation>
    </message>
    <message>
        <source>Remove selected Wire</source>
        <translation>Seçili teli kaldır</translation>
    </message>
    <message>
        <source>Please fill wire&apos;s name</source>
        <translation>Lütfen tel adını girin</translation>
    </message>
    <message>
        <source>Add wire info</source>
        <translation>Tel bilgisi ekle</translation>
    </message>
    <message>
        <source>Treatment name</source>
        <translation>Tedavi adı</translation>
    </message>
    <message>
        <source>Treatment time</source>
        <translation>Tedavi süresi</translation>
    </message>
    <message>
        <source>Add Treatment</source>
        <translation>Tedavi ekle</translation>
    </message>
    <message>
        <source>Save Treatment</source>
        <translation>Tedaviyi kaydet</translation>
    </message>
    <message>
        <source>Remove selected Treatment</source>
        <translation>Seçili tedaviyi kaldır</translation>
    </message>
    <message>
        <source>Please fill treatment&apos;s name</source>
        <translation>Lütfen tedavi adını girin</translation>
    </message>
    <message>
        <source>Add treatment info</source>
        <translation>Tedavi bilgisi ekle</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>EVET</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>HAYIR</translation>
    </message>
    <message>
        <source>Treatment goal</source>
        <translation>Tedavi hedefi</translation>
    </message>
    <message>
        <source>Treatment main description</source>
        <translation>Tedavinin ana açıklaması</translation>
    </message>
    <message>
        <source>Used brackets</source>
        <translation>Kullanılan braketler</translation>
    </message>
    <message>
        <source>Used medical devices</source>
        <translation>Kullanılan tıbbi cihazlar</translation>
    </message>
    <message>
        <source>Wires</source>
        <translation>Teller</translation>
    </message>
    <message>
        <source>Visits frequency</source>
        <translation>Ziyaret sıklığı</translation>
    </message>
    <message>
        <source>Additional treatments</source>
        <translation>Ek tedaviler</translation>
    </message>
    <message>
        <source>Treatment recomendations</source>
        <translation>Tedavi önerileri</translation>
    </message>
    <message>
        <source>Retention recomendations</source>
        <translation>Pekiştirme önerileri</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Açıklama</translation>
    </message>
    <message>
        <source>Defined sequences</source>
        <translation>Tanımlı diziler</translation>
    </message>
    <message>
        <source>Add sequence for crowding &lt; 4 mm</source>
        <translation>Çapraşıklık &lt; 4 mm için dizi ekle</translation>
    </message>
    <message>
        <source>Add sequence for crowding &gt; 4 mm</source>
        <translation>Çapraşıklık &gt; 4 mm için dizi ekle</translation>
    </message>
    <message>
        <source>Please enter correct number of weeks</source>
        <translation>Lütfen doğru hafta sayısını girin</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::VectorsTabWidget</name>
    <message>
        <source>Vectors</source>
        <translation>Vektörler</translation>
    </message>
    <message>
        <source>Show vector lines</source>
        <translation>Vektör çizgilerini göster</translation>
    </message>
    <message>
        <source>Add new calculation</source>
        <translation>Yeni hesaplama ekle</translation>
    </message>
    <message>
        <source>Add new vector</source>
        <translation>Yeni vektör ekle</translation>
    </message>
    <message>
        <source>Calculations</source>
        <translation>Hesaplamalar</translation>
    </message>
    <message>
        <source>Input vectors</source>
        <translation>Giriş vektörleri</translation>
    </message>
    <message>
        <source>Change vector magnitude</source>
        <translation>Vektör büyüklüğünü değiştir</translation>
    </message>
    <message>
        <source>Align view to plane</source>
        <translation>Görünümü düzleme hizala</translation>
    </message>
    <message>
        <source>Change calculation name</source>
        <translation>Hesaplama adını değiştir</translation>
    </message>
    <message>
        <source>Remove calculation</source>
        <translation>Hesaplamayı kaldır</translation>
    </message>
    <message>
        <source>Make calculation copy</source>
        <translation>Hesaplamanın kopyasını oluştur</translation>
    </message>
    <message>
        <source>Show vector coordinates</source>
        <translation>Vektör koordinatlarını göster</translation>
    </message>
    <message>
        <source>Current selected calculation: </source>
        <translation>Geçerli seçili hesaplama: </translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Girişler</translation>
    </message>
    <message>
        <source>Add new vector by double click on model</source>
        <translation>Modele çift tıklayarak yeni vektör ekle</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Sonuçlar</translation>
    </message>
    <message>
        <source>Cut by plane</source>
        <translation>Düzlemle kes</translation>
    </message>
    <message>
        <source>Clear cut</source>
        <translation>Kesimi temizle</translation>
    </message>
    <message>
        <source>Distance to plane from second POA</source>
        <translation>İkinci uygulama noktasından düzleme mesafe</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Create new calculation first!</source>
        <translation>Önce yeni bir hesaplama oluşturun!</translation>
    </message>
    <message>
        <source>Calculation #</source>
        <translation>Hesaplama no</translation>
    </message>
    <message>
        <source>Position </source>
        <translation>Konum </translation>
    </message>
    <message>
        <source>Rotation </source>
        <translation>Dönme </translation>
    </message>
    <message>
        <source>Force:</source>
        <translation>Kuvvet:</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Oluştur</translation>
    </message>
    <message>
        <source>Errir</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Cant add more vectors to this calculation</source>
        <translation>Bu hesaplamaya daha fazla vektör eklenemez</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Hesaplama</translation>
    </message>
    <message>
        <source>Input calculation name:</source>
        <translation>Hesaplama adını girin:</translation>
    </message>
    <message>
        <source>Remove?</source>
        <translation>Kaldırılsın mı?</translation>
    </message>
    <message>
        <source>Do you want remove this calculation? This action can not be undone!</source>
        <translation>Bu hesaplamayı kaldırmak istiyor musunuz? Bu işlem geri alınamaz!</translation>
    </message>
    <message>
        <source>Vector force</source>
        <translation>Vektör kuvveti</translation>
    </message>
    <message>
        <source>Input new vector force in</source>
        <translation>Yeni vektör kuvvetini şu birimde girin:</translation>
    </message>
    <message>
        <source>Start point</source>
        <translation>Başlangıç noktası</translation>
    </message>
    <message>
        <source>Vector coordinates</source>
        <translation>Vektör koordinatları</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::VersionHistoryDialog</name>
    <message>
        <source>Vexaplan version 3.0</source>
        <translation>Vexaplan sürüm 3.0</translation>
    </message>
    <message>
        <source>MacOS support</source>
        <translation>macOS desteği</translation>
    </message>
    <message>
        <source>Undo/Redo support in all functions</source>
        <translation>Tüm işlevlerde geri al/yinele desteği</translation>
    </message>
    <message>
        <source>Teeth segmentation support</source>
        <translation>Diş segmentasyonu desteği</translation>
    </message>
    <message>
        <source>Different skins</source>
        <translation>Farklı temalar</translation>
    </message>
    <message>
        <source>Multiple planes support</source>
        <translation>Çoklu düzlem desteği</translation>
    </message>
    <message>
        <source>Vexaplan version 2.8</source>
        <translation>Vexaplan sürüm 2.8</translation>
    </message>
    <message>
        <source>Adding and calibrating images to the model</source>
        <translation>Modele resim ekleme ve kalibre etme</translation>
    </message>
    <message>
        <source>Superimposition of condyle points using XRay picture</source>
        <translation>Röntgen resmiyle kondil noktalarının çakıştırılması</translation>
    </message>
    <message>
        <source>1:1 model printouts</source>
        <translation>1:1 model çıktıları</translation>
    </message>
    <message>
        <source>Changes in STL export</source>
        <translation>STL dışa aktarmada değişiklikler</translation>
    </message>
    <message>
        <source>Vexaplan version 2.6</source>
        <translation>Vexaplan sürüm 2.6</translation>
    </message>
    <message>
        <source>Teeth with brackets placement on arches</source>
        <translation>Braketli dişlerin arklara yerleştirilmesi</translation>
    </message>
    <message>
        <source>Virtual articulator</source>
        <translation>Sanal artikülatör</translation>
    </message>
    <message>
        <source>Export to STL</source>
        <translation>STL olarak dışa aktarma</translation>
    </message>
    <message>
        <source>Calculation of the best occlusion translation</source>
        <translation>En iyi oklüzyon ötelemesinin hesaplanması</translation>
    </message>
    <message>
        <source>Vexaplan version 2.4</source>
        <translation>Vexaplan sürüm 2.4</translation>
    </message>
    <message>
        <source>3 types of grid in all dimensions</source>
        <translation>Tüm boyutlarda 3 tür ızgara</translation>
    </message>
    <message>
        <source>Additional text help (guide) to overjet</source>
        <translation>Overjet için ek metin yardımı (rehber)</translation>
    </message>
    <message>
        <source>Symetry calculated along grid</source>
        <translation>Izgara boyunca hesaplanan simetri</translation>
    </message>
    <message>
        <source>New tab with pictures</source>
        <translation>Resimler için yeni sekme</translation>
    </message>
    <message>
        <source>Vexaplan version 2.0</source>
        <translation>Vexaplan sürüm 2.0</translation>
    </message>
    <message>
        <source>PAR-index analysis</source>
        <translation>PAR indeksi analizi</translation>
    </message>
    <message>
        <source>3D occlusion</source>
        <translation>3B oklüzyon</translation>
    </message>
    <message>
        <source>&apos;Shadow tooth&apos; with initial position for setup tooth movement</source>
        <translation>Kurulumdaki diş hareketi için başlangıç konumlu &apos;gölge diş&apos;</translation>
    </message>
    <message>
        <source>Lock arch position possibility</source>
        <translation>Ark konumunu kilitleme olanağı</translation>
    </message>
    <message>
        <source>Vexaplan version 1.6</source>
        <translation>Vexaplan sürüm 1.6</translation>
    </message>
    <message>
        <source>Guides tool</source>
        <translation>Rehber aracı</translation>
    </message>
    <message>
        <source>New language versions and automatical handling of them</source>
        <translation>Yeni dil sürümleri ve bunların otomatik işlenmesi</translation>
    </message>
    <message>
        <source>Showing and handling 3D arch</source>
        <translation>3B arkın gösterilmesi ve işlenmesi</translation>
    </message>
    <message>
        <source>Vexaplan version 1.4</source>
        <translation>Vexaplan sürüm 1.4</translation>
    </message>
    <message>
        <source>Arch length measurements</source>
        <translation>Ark uzunluğu ölçümleri</translation>
    </message>
    <message>
        <source>Ruler (visibility is configurable)</source>
        <translation>Cetvel (görünürlüğü yapılandırılabilir)</translation>
    </message>
    <message>
        <source>Configuration of decimal separator</source>
        <translation>Ondalık ayırıcının yapılandırılması</translation>
    </message>
    <message>
        <source>Vexaplan version 1.2</source>
        <translation>Vexaplan sürüm 1.2</translation>
    </message>
    <message>
        <source>Improved teeth transparency</source>
        <translation>İyileştirilmiş diş saydamlığı</translation>
    </message>
    <message>
        <source>Right panel possible to hide</source>
        <translation>Sağ panel gizlenebilir</translation>
    </message>
    <message>
        <source>Memory of last read model path</source>
        <translation>Son okunan model yolunun hatırlanması</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Version history</source>
        <translation>Sürüm geçmişi</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ViewPictureWidget</name>
    <message>
        <source>View picture</source>
        <translation>Resmi görüntüle</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibre et</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Length [mm]</source>
        <translation>Uzunluk [mm]</translation>
    </message>
    <message>
        <source>Set picture as cephalometry</source>
        <translation>Resmi sefalometri olarak ayarla</translation>
    </message>
    <message>
        <source>Nose direction</source>
        <translation>Burun yönü</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Sağ</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Mirror vertically</source>
        <translation>Dikey aynala</translation>
    </message>
    <message>
        <source>Mirror horizontally</source>
        <translation>Yatay aynala</translation>
    </message>
    <message>
        <source>Right mouse click to pick first calibration point</source>
        <translation>Birinci kalibrasyon noktasını seçmek için sağ tıklayın</translation>
    </message>
    <message>
        <source>Right mouse click to pick second calibration point</source>
        <translation>İkinci kalibrasyon noktasını seçmek için sağ tıklayın</translation>
    </message>
    <message>
        <source>Set the distance of the points in Length [mm] and press Calibrate</source>
        <translation>Noktaların mesafesini Uzunluk [mm] alanına girip Kalibre et&apos;e basın</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrasyon</translation>
    </message>
    <message>
        <source>The calibrated picture would be larger than a picture may be stored. Pick two points further apart or give a shorter length.</source>
        <translation>Kalibre edilmiş resim saklanabilecek bir resimden büyük olurdu. Birbirinden daha uzak iki nokta seçin veya daha kısa bir uzunluk girin.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::VirtualArticulatorTabWidget</name>
    <message>
        <source>Pick condyle points</source>
        <translation>Kondil noktalarını seçin</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Rotation around condyles</source>
        <translation>Kondiller etrafında dönme</translation>
    </message>
    <message>
        <source>Rotation around right condyle</source>
        <translation>Sağ kondil etrafında dönme</translation>
    </message>
    <message>
        <source>Rotation around left condyle</source>
        <translation>Sol kondil etrafında dönme</translation>
    </message>
    <message>
        <source>Protrusion</source>
        <translation>Protrüzyon</translation>
    </message>
    <message>
        <source>Articulator examine</source>
        <translation>Artikülatör muayenesi</translation>
    </message>
    <message>
        <source>Right condyle eminence angle</source>
        <translation>Sağ kondil eminens açısı</translation>
    </message>
    <message>
        <source>Left condyle eminence angle</source>
        <translation>Sol kondil eminens açısı</translation>
    </message>
    <message>
        <source>XRay picture</source>
        <translation>Röntgen resmi</translation>
    </message>
    <message>
        <source>Front XRay picture</source>
        <translation>Önden röntgen resmi</translation>
    </message>
    <message>
        <source>Show animation</source>
        <translation>Animasyonu göster</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>derece</translation>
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
        <translation>Döndürme</translation>
    </message>
    <message>
        <source>y</source>
        <translation>y</translation>
    </message>
    <message>
        <source>none</source>
        <translation>yok</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Elle</translation>
    </message>
    <message>
        <source>Duzirurud</source>
        <translation>Duzirurud</translation>
    </message>
    <message>
        <source>Opening</source>
        <translation>Açma</translation>
    </message>
    <message>
        <source>Laterotrusion</source>
        <translation>Laterotrüzyon</translation>
    </message>
    <message>
        <source>Posselt Front</source>
        <translation>Posselt ön</translation>
    </message>
    <message>
        <source>MVC</source>
        <translation>MVC</translation>
    </message>
    <message>
        <source>Chewing Right</source>
        <translation>Sağ çiğneme</translation>
    </message>
    <message>
        <source>Chewing Left</source>
        <translation>Sol çiğneme</translation>
    </message>
    <message>
        <source>Chewing</source>
        <translation>Çiğneme</translation>
    </message>
    <message>
        <source>Unknown examine</source>
        <translation>Bilinmeyen muayene</translation>
    </message>
    <message>
        <source>The device has no vertex left of the middle: the left condyle point is put at the middle.</source>
        <translation>Cihazın ortanın solunda köşesi yok: sol kondil noktası ortaya konuldu.</translation>
    </message>
    <message>
        <source>The device has no vertex right of the middle: the right condyle point is put at the middle.</source>
        <translation>Cihazın ortanın sağında köşesi yok: sağ kondil noktası ortaya konuldu.</translation>
    </message>
    <message>
        <source>The device has no vertex off the middle: both condyle points are put at the middle.</source>
        <translation>Cihazın ortanın dışında köşesi yok: her iki kondil noktası ortaya konuldu.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::WaferTabWidget</name>
    <message>
        <source>Height</source>
        <translation>Yükseklik</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Üst çene</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Alt çene</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Göster</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Oluştur</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Creating wafer...</source>
        <translation>Cerrahi splint oluşturuluyor...</translation>
    </message>
    <message>
        <source>Wafer</source>
        <translation>Cerrahi splint</translation>
    </message>
    <message>
        <source>Show the wafer first.</source>
        <translation>Önce cerrahi splinti gösterin.</translation>
    </message>
    <message>
        <source>No tooth but the third molars carries a placed and accepted bracket.</source>
        <translation>Üçüncü molarlar dışında hiçbir dişte yerleştirilmiş ve kabul edilmiş braket yok.</translation>
    </message>
    <message>
        <source>Creating wafer error</source>
        <translation>Cerrahi splint oluşturma hatası</translation>
    </message>
    <message>
        <source>Error during wafer creation</source>
        <translation>Cerrahi splint oluşturulurken hata</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::WhereAddResources</name>
    <message>
        <source>Where to add?</source>
        <translation>Nereye eklensin?</translation>
    </message>
    <message>
        <source>Main model</source>
        <translation>Ana model</translation>
    </message>
    <message>
        <source>Active model</source>
        <translation>Etkin model</translation>
    </message>
    <message>
        <source>Where do you want to add resources?</source>
        <translation>Kaynakları nereye eklemek istiyorsunuz?</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::WizardFrame</name>
    <message>
        <source>Accept</source>
        <translation>Kabul et</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::YesNoDialog</name>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
</context>
<context>
    <name>Zelk::FTP::Downloader</name>
    <message>
        <source>Change dir error</source>
        <translation>Dizin değiştirme hatası</translation>
    </message>
    <message>
        <source>Change dir error (timeout)</source>
        <translation>Dizin değiştirme hatası (zaman aşımı)</translation>
    </message>
    <message>
        <source>Can not open file for writing</source>
        <translation>Dosya yazma için açılamıyor</translation>
    </message>
    <message>
        <source>Get file error</source>
        <translation>Dosya alma hatası</translation>
    </message>
    <message>
        <source>Get file error (timeout)</source>
        <translation>Dosya alma hatası (zaman aşımı)</translation>
    </message>
    <message>
        <source>Delete file error</source>
        <translation>Dosya silme hatası</translation>
    </message>
    <message>
        <source>File delete error (timeout)</source>
        <translation>Dosya silme hatası (zaman aşımı)</translation>
    </message>
    <message>
        <source>Rename file error</source>
        <translation>Dosya yeniden adlandırma hatası</translation>
    </message>
</context>
<context>
    <name>Zelk::FTP::FtpClient</name>
    <message>
        <source>Operation aborted</source>
        <translation>İşlem durduruldu</translation>
    </message>
    <message>
        <source>No server host given</source>
        <translation>Sunucu adresi verilmedi</translation>
    </message>
    <message>
        <source>The server sent no greeting</source>
        <translation>Sunucu karşılama iletisi göndermedi</translation>
    </message>
    <message>
        <source>Unexpected server greeting: %1</source>
        <translation>Beklenmeyen sunucu karşılaması: %1</translation>
    </message>
    <message>
        <source>Invalid directory name</source>
        <translation>Geçersiz dizin adı</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>Geçersiz dosya adı</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Bellek yetersiz</translation>
    </message>
    <message>
        <source>The target of the download is not open for writing</source>
        <translation>İndirme hedefi yazma için açık değil</translation>
    </message>
    <message>
        <source>No source for the upload</source>
        <translation>Yükleme için kaynak yok</translation>
    </message>
    <message>
        <source>The source of the upload is not readable</source>
        <translation>Yükleme kaynağı okunamıyor</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Bağlı değil</translation>
    </message>
    <message>
        <source>Could not start the FTP session</source>
        <translation>FTP oturumu başlatılamadı</translation>
    </message>
    <message>
        <source>Could not write the downloaded data: %1</source>
        <translation>İndirilen veriler yazılamadı: %1</translation>
    </message>
    <message>
        <source>The certificate of the server %1 is not trusted by this system (%2)</source>
        <translation>%1 sunucusunun sertifikasına bu sistem güvenmiyor (%2)</translation>
    </message>
    <message>
        <source>The server did not take the whole upload</source>
        <translation>Sunucu yüklemenin tamamını almadı</translation>
    </message>
</context>
<context>
    <name>Zelk::FTP::FtpHandler</name>
    <message>
        <source>connecting to the order server</source>
        <translation>sipariş sunucusuna bağlanılıyor</translation>
    </message>
    <message>
        <source>logging in to the order server</source>
        <translation>sipariş sunucusunda oturum açılıyor</translation>
    </message>
    <message>
        <source>closing the connection</source>
        <translation>bağlantı kapatılıyor</translation>
    </message>
    <message>
        <source>The order server did not complete the request (%1).</source>
        <translation>Sipariş sunucusu isteği tamamlamadı (%1).</translation>
    </message>
    <message>
        <source>The order server did not complete the request (%1): %2</source>
        <translation>Sipariş sunucusu isteği tamamlamadı (%1): %2</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>%1 yazılamadı: %2</translation>
    </message>
    <message>
        <source>Could not read the file to upload: %1</source>
        <translation>Yüklenecek dosya okunamadı: %1</translation>
    </message>
    <message>
        <source>The client id and the bar code must be numbers.</source>
        <translation>Müşteri kimliği ve barkod sayı olmalıdır.</translation>
    </message>
    <message>
        <source>entering %1</source>
        <translation>%1 dizinine giriliyor</translation>
    </message>
    <message>
        <source>listing %1</source>
        <translation>%1 listeleniyor</translation>
    </message>
    <message>
        <source>creating %1</source>
        <translation>%1 oluşturuluyor</translation>
    </message>
    <message>
        <source>downloading %1</source>
        <translation>%1 indiriliyor</translation>
    </message>
    <message>
        <source>deleting %1</source>
        <translation>%1 siliniyor</translation>
    </message>
    <message>
        <source>entering the client directory</source>
        <translation>müşteri dizinine giriliyor</translation>
    </message>
    <message>
        <source>listing the client directory</source>
        <translation>müşteri dizini listeleniyor</translation>
    </message>
    <message>
        <source>reading order %1</source>
        <translation>%1 siparişi okunuyor</translation>
    </message>
    <message>
        <source>reading the record of order %1</source>
        <translation>%1 siparişinin kaydı okunuyor</translation>
    </message>
    <message>
        <source>returning to the client directory</source>
        <translation>müşteri dizinine dönülüyor</translation>
    </message>
    <message>
        <source>entering the order directory</source>
        <translation>sipariş dizinine giriliyor</translation>
    </message>
    <message>
        <source>listing the order directory</source>
        <translation>sipariş dizini listeleniyor</translation>
    </message>
    <message>
        <source>renaming %1</source>
        <translation>%1 yeniden adlandırılıyor</translation>
    </message>
    <message>
        <source>Local or remote file path are empty.</source>
        <translation>Yerel veya uzak dosya yolu boş.</translation>
    </message>
    <message>
        <source>Local file do not exists.</source>
        <translation>Yerel dosya yok.</translation>
    </message>
    <message>
        <source>Could not remove existing file in temporary directory.</source>
        <translation>Geçici dizindeki mevcut dosya kaldırılamadı.</translation>
    </message>
    <message>
        <source>Could not copy file to temporary directory.</source>
        <translation>Dosya geçici dizine kopyalanamadı.</translation>
    </message>
    <message>
        <source>uploading %1</source>
        <translation>%1 yükleniyor</translation>
    </message>
    <message>
        <source>Could not remove file in temporary directory.</source>
        <translation>Geçici dizindeki dosya kaldırılamadı.</translation>
    </message>
    <message>
        <source>Model is being examined. Contact Halvec&apos;s office for more information.</source>
        <translation>Model inceleniyor. Daha fazla bilgi için Halvec ofisiyle iletişime geçin.</translation>
    </message>
    <message>
        <source>Order for alingers is pending. Contact Halvec&apos;s office for more information.</source>
        <translation>Plak siparişi beklemede. Daha fazla bilgi için Halvec ofisiyle iletişime geçin.</translation>
    </message>
    <message>
        <source>Unrecognized error. Please contact Halvec&apos;s office for more information.</source>
        <translation>Tanınmayan hata. Daha fazla bilgi için lütfen Halvec ofisiyle iletişime geçin.</translation>
    </message>
    <message>
        <source>reading the order record</source>
        <translation>sipariş kaydı okunuyor</translation>
    </message>
    <message>
        <source>Please enter patient&apos;s full name</source>
        <translation>Lütfen hastanın tam adını girin</translation>
    </message>
    <message>
        <source>The patient&apos;s full name is required.</source>
        <translation>Hastanın tam adı gereklidir.</translation>
    </message>
    <message>
        <source>uploading the order record</source>
        <translation>sipariş kaydı yükleniyor</translation>
    </message>
    <message>
        <source>There is a order pending. Do you want to start new process for this model?</source>
        <translation>Bekleyen bir sipariş var. Bu model için yeni bir süreç başlatmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>Order already placed. Contact Halvec&apos;s office for more information</source>
        <translation>Sipariş zaten verildi. Daha fazla bilgi için Halvec ofisiyle iletişime geçin</translation>
    </message>
</context>
<context>
    <name>Zelk::FTP::TransferThread</name>
    <message>
        <source>Server connection error</source>
        <translation>Sunucu bağlantı hatası</translation>
    </message>
    <message>
        <source>Server connection error (timeout)</source>
        <translation>Sunucu bağlantı hatası (zaman aşımı)</translation>
    </message>
    <message>
        <source>Server login error (wrong user or password)</source>
        <translation>Sunucu oturum açma hatası (yanlış kullanıcı veya parola)</translation>
    </message>
    <message>
        <source>Server login error: %1</source>
        <translation>Sunucu oturum açma hatası: %1</translation>
    </message>
    <message>
        <source>Server login error (timeout)</source>
        <translation>Sunucu oturum açma hatası (zaman aşımı)</translation>
    </message>
</context>
<context>
    <name>Zelk::FTP::Uploader</name>
    <message>
        <source>Create dir error (timeout)</source>
        <translation>Dizin oluşturma hatası (zaman aşımı)</translation>
    </message>
    <message>
        <source>Change dir error</source>
        <translation>Dizin değiştirme hatası</translation>
    </message>
    <message>
        <source>Change dir error (timeout)</source>
        <translation>Dizin değiştirme hatası (zaman aşımı)</translation>
    </message>
    <message>
        <source>Put file error</source>
        <translation>Dosya gönderme hatası</translation>
    </message>
    <message>
        <source>Put file error (timeout)</source>
        <translation>Dosya gönderme hatası (zaman aşımı)</translation>
    </message>
    <message>
        <source>File delete error (timeout)</source>
        <translation>Dosya silme hatası (zaman aşımı)</translation>
    </message>
    <message>
        <source>File rename error</source>
        <translation>Dosya yeniden adlandırma hatası</translation>
    </message>
    <message>
        <source>File rename error (timeout)</source>
        <translation>Dosya yeniden adlandırma hatası (zaman aşımı)</translation>
    </message>
</context>
<context>
    <name>Zelk::Implants::ImplantInserter</name>
    <message>
        <source>Implant placing</source>
        <translation>İmplant yerleştirme</translation>
    </message>
    <message>
        <source>You already have an implant on tooth %1. Are you sure you want to replace it?</source>
        <translation>%1 dişinde zaten bir implant var. Değiştirmek istediğinizden emin misiniz?</translation>
    </message>
</context>
<context>
    <name>Zelk::Utils::APIUtils</name>
    <message>
        <source>Another model is being downloaded.</source>
        <translation>Başka bir model indiriliyor.</translation>
    </message>
    <message>
        <source>The order service cannot be reached: %1</source>
        <translation>Sipariş hizmetine ulaşılamıyor: %1</translation>
    </message>
    <message>
        <source>The order service refused the log-in (HTTP %1).</source>
        <translation>Sipariş hizmeti oturum açmayı reddetti (HTTP %1).</translation>
    </message>
    <message>
        <source>the answer is not a list</source>
        <translation>yanıt bir liste değil</translation>
    </message>
    <message>
        <source>HTTP %1</source>
        <translation>HTTP %1</translation>
    </message>
    <message>
        <source>The model could not be downloaded: %1</source>
        <translation>Model indirilemedi: %1</translation>
    </message>
</context>
<context>
    <name>Zelk::Utils::EmailIUtils</name>
    <message>
        <source>Couldn&apos;t open the file

</source>
        <translation>Dosya açılamadı

</translation>
    </message>
    <message>
        <source>The server closed the connection</source>
        <translation>Sunucu bağlantıyı kapattı</translation>
    </message>
    <message>
        <source>Unexpected reply from SMTP server:

</source>
        <translation>SMTP sunucusundan beklenmeyen yanıt:

</translation>
    </message>
    <message>
        <source>The connection to the mail server is not encrypted</source>
        <translation>E-posta sunucusuyla bağlantı şifreli değil</translation>
    </message>
    <message>
        <source>Failed to send message</source>
        <translation>İleti gönderilemedi</translation>
    </message>
    <message>
        <source>The mail server did not answer in time</source>
        <translation>E-posta sunucusu zamanında yanıt vermedi</translation>
    </message>
</context>
<context>
    <name>Zelk::Utils::HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Arka</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>İleri</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>İçindekiler</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Ara</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Bul</translation>
    </message>
    <message>
        <source>Help - %1</source>
        <translation>Yardım - %1</translation>
    </message>
</context>
</TS>
